#include "layouts/return/DevolucaoTremora.h"

#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/HostContexts.h"

#include <cmath>

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");
constexpr int kLinhasPagina = 13;

QString mascara(const char* m, double v, int largura)
{
    return AlinhaDireita(format::FormatFloat(QString::fromLatin1(m), v), largura);
}

// Products, discounts and up to three 130-character slices of each returned invoice's
// body observation, by product code and item.
QStringList sqlItens(const FormaTremora& f)
{
    const QString ipi = f.empresa6 ? QStringLiteral("0 VALOR_IPI, 0 ALIQUOTA_IPI, ") : QString();
    QStringList sql{
        QStringLiteral("SELECT ") + (f.comentario.isEmpty() ? QString() : f.comentario + u' ')
            + QStringLiteral("DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM ID_DEVOLUCAO_CLIENTE_ITEM,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA, DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE, DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.CODIGO_ALMOXARIFADO, DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_CONTA_CORRENTE,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.PESO, DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_CONTA_CORRENTE_CANC,"),
        QStringLiteral("       DECODE(PRODUTO.CODIGO_UNIDADE_MEDIDA, 'KG', DEVOLUCAO_CLIENTE_ITEM.PESO * "
                       "DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO, DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * "
                       "DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO,"),
        QStringLiteral("       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO, PRODUTO.CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("       PRODUTO.CLASSIFICACAO_FISCAL, ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA,"),
        f.empresa6 ? QStringLiteral("       DECODE(ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113, 1, "
                                    "DECODE(CLIENTE_NOTA.REGIME_RICMS_DECRETO_49113, 1, ITEM_GRUPO_ICMS.OBSERVACAO, NULL), "
                                    "ITEM_GRUPO_ICMS.OBSERVACAO) OBSERVACAO,")
                   : QStringLiteral("       ITEM_GRUPO_ICMS.OBSERVACAO,"),
        QStringLiteral("       PRODUTO.EMBALAGEM, ITEM_SAIDA_PRODUTO.DESCONTO, ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS,"),
    };
    if (f.empresa6)
        sql << QStringLiteral("       ITEM_SAIDA_PRODUTO.VALOR_IPI, PRODUTO.ALIQUOTA_IPI,");
    sql << QStringLiteral("       NOTA_SAIDA.NOTA_SAIDA, 0 VALOR_DESCONTO");
    sql << JuncoesItensDevolucao();
    sql << QStringLiteral("UNION ALL")
        << QStringLiteral("SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL,")
        << QStringLiteral("       DECODE(NSD.TIPO,'PR', 'DESCONTO PROMOCIONAL.....:  ','CO', 'DESCONTO CONCEDIDO.......:  ')"
                          "||TRIM(TO_CHAR(NSD.PERCENTUAL,'990.00'))||'%',")
        << QStringLiteral("       NULL, NULL, NULL, NULL, NULL, 0, 0, ") + ipi + QStringLiteral("0, NSD.VALOR")
        << QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA_DESCONTO NSD,")
        << QStringLiteral("       TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN")
        << QStringLiteral(" WHERE NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA")
        << QStringLiteral("   AND NSD.TIPO                  <> 'ES'")
        << QStringLiteral("   AND DCN.ID_DEVOLUCAO_CLIENTE  = :ID_DEVOLUCAO_CLIENTE");
    const struct {
        int inicio;
        const char* condicao;
    } fatias[] = {{1, ""}, {131, "   AND LENGTH(N.OBSERVACOES_CORPO) > 130"}, {261, "   AND LENGTH(N.OBSERVACOES_CORPO) > 260"}};
    for (const auto& fatia : fatias) {
        sql << QStringLiteral("UNION ALL")
            << QStringLiteral("SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL,")
            << QStringLiteral("       SUBSTR(N.OBSERVACOES_CORPO,%1,130), NULL, 0, 0, ").arg(fatia.inicio) + ipi
                   + QStringLiteral("0, 0")
            << QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N,")
            << QStringLiteral("       TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN")
            << QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA")
            << QStringLiteral("   AND DCN.ID_DEVOLUCAO_CLIENTE  = :ID_DEVOLUCAO_CLIENTE")
            << QStringLiteral("   AND N.OBSERVACOES_CORPO IS NOT NULL");
        if (*fatia.condicao)
            sql << QString::fromLatin1(fatia.condicao);
    }
    sql << QStringLiteral("ORDER BY 11, 1");
    return sql;
}

class DevolucaoTremora {
public:
    DevolucaoTremora(plugin::ReturnNotesContext& contexto, TRDprint& rd, const FormaTremora& f)
        : contexto_(contexto)
        , rd_(rd)
        , f_(f)
    {
    }

    void imprime()
    {
        Geometria geometria{66, f_.colunas, Seis, S20cpp};
        geometria.alarga = true;
        if (!IniciaTrabalho(rd_, contexto_, Inicio::Dialogo, geometria))
            return;
        VarianteDevolucao variante;
        variante.observacaoDevolucao = true;
        variante.comentario = f_.comentario;
        devolucoes_ = AbreDevolucoes(variante, LePropriedade(contexto_.idPropriedadeRural()));
        while (!devolucoes_->Eof())
            ImprimeDocumento(rd_, [this] { devolucao(); });
        devolucoes_->Close();
        rd_.Fechar();
    }

private:
    QString texto(const char* campo) const { return Texto(*devolucoes_, campo); }
    double valor(const char* campo) const { return Valor(*devolucoes_, campo); }
    QVariant bruto(const char* campo) const { return devolucoes_->FieldByName(QString::fromLatin1(campo))->Value(); }
    void imp(const CelulaForm& c, const QString& t, TFonte estilo = {})
    {
        if (c.linha > 0)
            rd_.ImpF(c.linha, c.coluna, t, estilo);
    }
    static QString duasCasas(double n) { return format::FormatFloat(QStringLiteral("00"), n); }

    void devolucao()
    {
        // A drawn number stays locked to the update's commit; a return left without its
        // update gives it back.
        NumeroDevolucao numeracao;
        numero_ = valor("NOTA_ENTRADA");
        // A series-6 return keeps its printed number apart from its entry note's, so a
        // printed one prints again with the number on its form and writes nothing.
        bool reimpressao = false;
        if (f_.serie6) {
            reimpressao = !PendenteImpressao(texto("SITUACAO_DEVOLUCAO"));
            const QVariant controla = frame::ValorConfiguracao(QStringLiteral("controla_formulario"));
            if (reimpressao)
                numero_ = NumeroDevolucao::impresso(bruto("ID_DEVOLUCAO_CLIENTE")).value_or(numero_);
            else if (!controla.isNull() && controla.toDouble() == 0 && texto("SITUACAO_DEVOLUCAO") != u"I")
                numero_ = numeracao.sorteiaSerie6(bruto("CODIGO_EMPRESA"), bruto("ID_DEVOLUCAO_CLIENTE"));
        }
        textoNumero_ = format::FormatFloat(QStringLiteral("000000"), numero_);
        cabecalho();
        itens();
        fechamento();
        auto notas = AbreNotasReferenciadas(bruto("ID_DEVOLUCAO_CLIENTE"),
                                            f_.comentario.isEmpty() ? QString() : f_.comentario + u' ');
        if (paginas_ > 1)
            imp(f_.folha, QStringLiteral("Folha ") + duasCasas(paginas_) + QStringLiteral(" / ") + duasCasas(paginas_));
        if (!notas->IsEmpty()) {
            rd_.Imp(53, 23, QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
            for (int linha = 54; linha <= 57 && !notas->Eof(); ++linha, notas->Next())
                rd_.Imp(linha, 23,
                        QStringLiteral("NOTA FISCAL Nro. ") + Texto(*notas, "NOTA_SAIDA") + QStringLiteral(" EMITIDA EM: ")
                            + Texto(*notas, "DATA_EMISSAO"));
        }
        imp(f_.numeroRodape, textoNumero_, expandido);
        if (!reimpressao && PendenteImpressao(texto("SITUACAO")))
            numeracao.atualiza(numero_, bruto("CODIGO_EMPRESA"), bruto("ID_DEVOLUCAO_CLIENTE"));
        else
            // Printed without its update: the drawn number is on the form all the same.
            numeracao.conclui();
        devolucoes_->Next();
        if (!devolucoes_->Eof())
            rd_.Novapagina();
    }

    void cabecalho()
    {
        imp(f_.xx, QStringLiteral("XX"));
        imp(f_.numero, textoNumero_, expandido);
        imp(f_.naturezaTexto, texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        imp(f_.naturezaCodigo, texto("CODIGO_NATUREZA_OPERACAO"));
        imp(f_.nome, texto("RAZAO_SOCIAL_CLIENTE"));
        imp(f_.documento, DocumentoCliente(texto("TIPO_PESSOA"), texto("CGC_CLIENTE")));
        imp(f_.emissao, texto("DATA_EMISSAO"));
        imp(f_.endereco, texto("ENDERECO_CLIENTE"));
        imp(f_.bairro, texto("BAIRRO_CLIENTE"));
        imp(f_.cep, texto("CEP_CLIENTE"));
        imp(f_.entrada, texto("DATA_ENTRADA"));
        imp(f_.cidade, texto("CIDADE_CLIENTE"));
        imp(f_.fone, texto("FONE_CLIENTE"));
        imp(f_.uf, texto("UF_CLIENTE"));
        imp(f_.inscricao, texto("INSCRICAO_ESTADUAL_CLIENTE"));
    }

    void itens()
    {
        auto itens = ConsultaPropria(sqlItens(f_));
        itens->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->SetValue(bruto("ID_DEVOLUCAO_CLIENTE"));
        itens->Open();
        int linhas = 0;
        for (itens->First(); !itens->Eof(); itens->Next())
            ++linhas;
        itens->First();
        paginas_ = std::ceil(double(linhas) / kLinhasPagina);
        double restantes = paginas_, folha = 0, total = 0;
        bool transporta = false;
        int marcaLinha = 0, naPagina = 0;
        int linha = f_.linhaInicial;
        for (; !itens->Eof(); itens->Next()) {
            ++linha;
            // The carried total opens the page once there is one to carry.
            if (transporta && total > 0) {
                rd_.Imp(linha, 10, QStringLiteral("DE TRANSPORTE .....  ") + format::FormatFloat(QStringLiteral("###,##0.00"), total));
                marcaLinha = 1;
                transporta = false;
                ++linha;
            }
            ++naPagina;
            item(*itens, linha);
            total += Valor(*itens, "VALOR_TOTAL_PRODUTO");
            if (naPagina > kLinhasPagina - marcaLinha && linhas > kLinhasPagina) {
                transporta = true;
                ++linha;
                rd_.Imp(linha, 28,
                        QStringLiteral("A TRANSPORTAR....    ") + format::FormatFloat(QStringLiteral("##,###,##0.00"), total));
                if (restantes != 0) {
                    ++folha;
                    continuacao(folha);
                    rd_.Novapagina();
                    cabecalho();
                    linha = f_.linhaQuebra;
                    --restantes;
                    naPagina = 0;
                }
            }
        }
    }

    void item(const db::Query& itens, int& linha)
    {
        const auto campo = [&itens](const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)); };
        const int* c = f_.produto;
        if (!campo("CODIGO_PRODUTO")->IsNull()) {
            rd_.Imp(linha, c[0], mascara("#######", campo("CODIGO_PRODUTO")->AsFloat(), 7));
            rd_.Imp(linha, c[1], campo("DESCRICAO_PRODUTO")->AsString().left(40));
            if (c[2] > 0)
                rd_.Imp(linha, c[2], mascara("#,###,###.000", campo("PESO")->AsFloat(), 12));
            rd_.Imp(linha, c[3], campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
            rd_.Imp(linha, c[4], campo("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
            rd_.Imp(linha, c[5], mascara("00#.###", campo("QUANTIDADE")->AsFloat(), 7));
            rd_.Imp(linha, c[6], mascara("###,###,##0.00", campo("VALOR_UNITARIO")->AsFloat(), 10));
            rd_.Imp(linha, c[7], mascara("###,###,##0.00", campo("VALOR_TOTAL_PRODUTO")->AsFloat(), 10));
            rd_.Imp(linha, c[8], format::FormatFloat(f_.mascaraAliquota, campo("ALIQUOTA_ICMS")->AsFloat()));
            if (c[9] > 0)
                rd_.Imp(linha, c[9], format::FormatFloat(QStringLiteral("#0"), campo("ALIQUOTA_IPI")->AsFloat()));
            if (c[10] > 0)
                rd_.Imp(linha, c[10], format::FormatFloat(kValor, campo("VALOR_IPI")->AsFloat()));
        } else if (!campo("OBSERVACAO")->IsNull()) {
            // However many lines it takes, it is one row of the page.
            ImprimeObservacao(rd_, campo("OBSERVACAO")->AsString(), linha, 2);
        } else {
            rd_.Imp(linha, 12, campo("DESCRICAO_PRODUTO")->AsString().left(40));
            if (campo("VALOR_DESCONTO")->AsFloat() > 0)
                rd_.Imp(linha, 120, mascara("#,0.00;0", campo("VALOR_DESCONTO")->AsFloat(), 10));
        }
    }

    void continuacao(double folha)
    {
        imp(f_.autorizacao, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        for (const Asteriscos& a : f_.asteriscos)
            rd_.Imp(a.linha, a.coluna, QString::fromLatin1(a.texto));
        imp(f_.folha, QStringLiteral("Folha ") + duasCasas(folha) + QStringLiteral(" / ") + duasCasas(paginas_)
                          + QStringLiteral(" - Continua..."));
        imp(f_.numeroRodape, textoNumero_, expandido);
    }

    void fechamento()
    {
        const auto montante = [this](const char* campo) { return format::FormatFloat(kValor, valor(campo)); };
        const QString zero = QStringLiteral("0,00");
        const int l1 = f_.linhaTotais1, l2 = f_.linhaTotais2;
        rd_.Imp(l1, 12, montante("BASE_ICMS"));
        rd_.Imp(l1, 44, montante("IMPOSTO_ICMS"));
        rd_.Imp(l1, 80, zero);
        rd_.Imp(l1, 110, zero);
        rd_.Imp(l1, 138, montante("TOTAL_PRODUTOS"));
        rd_.Imp(l2, 12, montante("FRETE"));
        rd_.Imp(l2, 44, zero);
        rd_.Imp(l2, 80, montante("DESPESAS_ACESSORIAS"));
        rd_.Imp(l2, 110, montante("VALOR_TOTAL_IPI"));
        rd_.Imp(l2, 138, montante("VALOR_TOTAL"));
        imp(f_.transportadora, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        imp(f_.tipoFrete, texto("TIPO_FRETE"));
        imp(f_.placa, texto("PLACA_VEICULO"), comp12);
        imp(f_.cgcTransportadora, texto("CGC_TRANSPORTADORA"));
        imp(f_.enderecoTransp, texto("ENDERECO_TRANSPORTADORA"));
        imp(f_.cidadeTransp, texto("CIDADE_TRANSPORTADORA"));
        imp(f_.ufTransp, texto("UF_TRANSPORTADORA"));
        imp(f_.inscricaoTransp, texto("INSCRICAO_ESTADUAL_TRANSP"));
        imp(f_.volumes, texto("QUANTIDADE_VOLUMES"));
        imp(f_.especie, texto("ESPECIE_VOLUMES"));
        const QString peso = QStringLiteral("#,##0.000");
        imp(f_.pesoBruto, frame::PreencheEsquerda(format::FormatFloat(peso, valor("PESO_BRUTO")), 9));
        imp(f_.pesoLiquido, frame::PreencheEsquerda(format::FormatFloat(peso, valor("PESO_LIQUIDO")), 9));
        imp(f_.marca, QStringLiteral("TREMORA"));
    }

    plugin::ReturnNotesContext& contexto_;
    TRDprint& rd_;
    const FormaTremora& f_;
    std::unique_ptr<db::Query> devolucoes_;
    double numero_ = 0, paginas_ = 0;
    QString textoNumero_;
};

} // namespace

void ImprimeDevolucaoTremora(void* printer, const FormaTremora& forma)
{
    auto& contexto = ContextoDevolucao();
    DevolucaoTremora(contexto, ComponenteDevolucao(printer), forma).imprime();
}

} // namespace talvo::layouts
