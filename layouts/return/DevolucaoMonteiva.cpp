#include "layouts/return/DevolucaoMonteiva.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/HostContexts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

constexpr int kLimite = 20;
const QString kValor = QStringLiteral("###,###,##0.00");

QString mascara(const char* m, double v, int largura)
{
    return AlinhaDireita(format::FormatFloat(QString::fromLatin1(m), v), largura);
}

class DevolucaoMonteiva {
public:
    DevolucaoMonteiva(plugin::ReturnNotesContext& contexto, TRDprint& rd, const FormaMonteiva& f)
        : contexto_(contexto)
        , rd_(rd)
        , f_(f)
    {
    }

    void imprime()
    {
        if (!IniciaTrabalho(rd_, contexto_, Inicio::Setup, f_.geometria))
            return;
        VarianteDevolucao variante;
        variante.horaEntrada = true;
        variante.tipoNota = true;
        variante.substituicao = f_.substituicao;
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

    void devolucao()
    {
        const double numero = valor("NOTA_ENTRADA");
        const QString textoNumero = format::FormatFloat(QStringLiteral("000000"), numero);
        cabecalho(textoNumero);
        auto itens = ConsultaPropria(sqlItens());
        itens->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->SetValue(bruto("ID_DEVOLUCAO_CLIENTE"));
        itens->Open();
        int linha = f_.linhaInicial, linhas = 0;
        for (itens->First(); !itens->Eof(); itens->Next()) {
            ++linha;
            ++linhas;
            item(*itens, linha);
        }
        ++linha;
        for (QString resto = frame::JuntaLinhas(texto("OBSERVACOES")).trimmed(); !resto.isEmpty();
             resto.remove(0, f_.larguraObservacao)) {
            ++linha;
            ++linhas;
            rd_.Imp(linha, f_.colunaObservacao, resto.left(f_.larguraObservacao));
        }
        if (linhas > kLimite) {
            ui::MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), ui::mtInformation, {ui::mbOK});
            ui::Abort();
        }
        fechamento();
        ImprimeNotasReferenciadas(rd_, bruto("ID_DEVOLUCAO_CLIENTE"), f_.referencias, f_.colunaReferencias,
                                  f_.ultimaReferencia, f_.comentario.isEmpty() ? QString() : f_.comentario + u' ');
        imp(f_.numeroRodape, textoNumero, expandido);
        if (f_.segundaLista > 0) {
            linha = f_.segundaLista;
            for (itens->First(); !itens->Eof(); itens->Next()) {
                ++linha;
                if (!itens->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull())
                    segundaLista(*itens, linha);
            }
        }
        if (PendenteImpressao(texto("SITUACAO_DEVOLUCAO")))
            NumeroDevolucao().atualiza(numero, bruto("CODIGO_EMPRESA"), bruto("ID_DEVOLUCAO_CLIENTE"), f_.comentario);
        devolucoes_->Next();
        if (!devolucoes_->Eof())
            rd_.Novapagina();
    }

    QStringList sqlItens() const
    {
        QStringList sql = SqlItensComDescontos();
        if (!f_.comentario.isEmpty())
            sql[0].replace(0, 7, QStringLiteral("SELECT ") + f_.comentario + u' ');
        return sql;
    }

    void cabecalho(const QString& numero)
    {
        imp(f_.xx, QStringLiteral("XX"));
        imp(f_.numero, numero, expandido);
        imp(f_.naturezaTexto, texto("DESCRICAO_NATUREZA_OPERACAO").left(40), f_.estiloNatureza);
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
        imp(f_.hora, texto("HORA_ENTRADA"));
    }

    void item(const db::Query& itens, int& linha)
    {
        const auto campo = [&itens](const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)); };
        const int* c = f_.produto;
        if (!campo("CODIGO_PRODUTO")->IsNull()) {
            rd_.Imp(linha, c[0], mascara("#######", campo("CODIGO_PRODUTO")->AsFloat(), 7));
            rd_.Imp(linha, c[1], campo("DESCRICAO_PRODUTO")->AsString().left(40));
            rd_.Imp(linha, c[2], mascara("00#.###", campo("QUANTIDADE")->AsFloat(), 7));
            if (c[3] > 0)
                rd_.Imp(linha, c[3], campo("CLASSIFICACAO_FISCAL")->AsString().left(5));
            rd_.Imp(linha, c[4], campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
            rd_.Imp(linha, c[5], campo("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
            rd_.Imp(linha, c[6], mascara("#,###,###.000", campo("PESO")->AsFloat(), 7));
            rd_.Imp(linha, c[7], mascara("###,###,##0.00", campo("VALOR_UNITARIO")->AsFloat(), 10));
            rd_.Imp(linha, c[8], mascara("###,###,##0.00", campo("VALOR_TOTAL_PRODUTO")->AsFloat(), 10));
            rd_.Imp(linha, c[9], format::FormatFloat(QStringLiteral("#0.0"), campo("ALIQUOTA_ICMS")->AsFloat()));
        } else if (campo("OBSERVACAO")->IsNull()) {
            rd_.Imp(linha, f_.descontoTexto, campo("DESCRICAO_PRODUTO")->AsString().left(40));
            if (campo("VALOR_DESCONTO")->AsFloat() > 0)
                rd_.Imp(linha, f_.descontoValor, mascara("#,0.00;0", campo("VALOR_DESCONTO")->AsFloat(), 10));
        } else {
            // Its further pieces move the line but are not counted against the limit.
            ImprimeObservacao(rd_, campo("OBSERVACAO")->AsString(), linha, f_.observacaoItem);
        }
    }

    void segundaLista(const db::Query& itens, int linha)
    {
        const auto campo = [&itens](const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)); };
        rd_.Imp(linha, 9, mascara("#######", campo("CODIGO_PRODUTO")->AsFloat(), 7));
        rd_.Imp(linha, 17, campo("DESCRICAO_PRODUTO")->AsString().left(40));
        rd_.Imp(linha, 101, mascara("#,###,###.000", campo("PESO")->AsFloat(), 7));
        rd_.Imp(linha, 108, mascara("###,###,##0.00", campo("VALOR_UNITARIO")->AsFloat(), 10));
        rd_.Imp(linha, 122, mascara("###,###,##0.00", campo("VALOR_TOTAL_PRODUTO")->AsFloat(), 10));
    }

    void fechamento()
    {
        const auto montante = [this](const char* campo) { return format::FormatFloat(kValor, valor(campo)); };
        const QString zero = QStringLiteral("0,00");
        const int l1 = f_.linhaTotais1, l2 = f_.linhaTotais2;
        rd_.Imp(l1, f_.totais1[0], montante("BASE_ICMS"));
        rd_.Imp(l1, f_.totais1[1], montante("IMPOSTO_ICMS"));
        rd_.Imp(l1, f_.totais1[2], f_.substituicao ? montante("BASE_ICMS_SUBSTITUICAO") : zero);
        rd_.Imp(l1, f_.totais1[3], f_.substituicao ? montante("IMPOSTO_ICMS_SUBSTITUICAO") : zero);
        rd_.Imp(l1, f_.totais1[4], montante("TOTAL_PRODUTOS"));
        rd_.Imp(l2, f_.totais2[0], montante("FRETE"));
        rd_.Imp(l2, f_.totais2[1], zero);
        rd_.Imp(l2, f_.totais2[2], montante("DESPESAS_ACESSORIAS"));
        rd_.Imp(l2, f_.totais2[3], montante("VALOR_TOTAL_IPI"));
        rd_.Imp(l2, f_.totais2[4], montante("VALOR_TOTAL"));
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
    }

    plugin::ReturnNotesContext& contexto_;
    TRDprint& rd_;
    const FormaMonteiva& f_;
    std::unique_ptr<db::Query> devolucoes_;
};

} // namespace

void ImprimeDevolucaoMonteiva(void* printer, const FormaMonteiva& forma)
{
    auto& contexto = ContextoDevolucao();
    DevolucaoMonteiva(contexto, ComponenteDevolucao(printer), forma).imprime();
}

} // namespace talvo::layouts
