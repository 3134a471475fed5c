#include "layouts/return/DevolucaoMonteivaTransporte.h"

#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Casteno.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Morvale.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/HostContexts.h"
#include "platform/ui/Guard.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");
const QString kComentario = QStringLiteral("/*PRG #7956*/ ");
constexpr int kLarguraObservacao = 141;

QString preenche(const char* m, double v, int largura)
{
    return frame::PreencheEsquerda(format::FormatFloat(QString::fromLatin1(m), v), largura);
}

QStringList sqlItens()
{
    QStringList uniao = SqlItensComDescontos();
    uniao.removeLast(); // ordered by description below
    uniao[0].replace(0, 7, QStringLiteral("SELECT ") + kComentario);
    QStringList sql{QStringLiteral("SELECT I.*,"), QStringLiteral("COUNT(1) Over() QTD_ITENS"), QStringLiteral("FROM(")};
    sql << uniao << QStringLiteral(") I") << QStringLiteral("ORDER BY DESCRICAO_PRODUTO, ID_DEVOLUCAO_CLIENTE_NOTA");
    return sql;
}

class DevolucaoMonteivaTransporte {
public:
    DevolucaoMonteivaTransporte(plugin::ReturnNotesContext& contexto, TRDprint& rd, const FormaMonteivaTransporte& f)
        : contexto_(contexto)
        , rd_(rd)
        , f_(f)
    {
    }

    void imprime()
    {
        if (!IniciaTrabalho(rd_, contexto_, Inicio::Setup, {88, 165, Oito, S20cpp}))
            return;
        VarianteDevolucao variante;
        variante.horaEntrada = true;
        variante.tipoNota = true;
        variante.substituicao = true;
        variante.comentario = kComentario;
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
    QString numero() const { return format::FormatFloat(QStringLiteral("000000"), valor("NOTA_ENTRADA")); }

    void devolucao()
    {
        ImprimeCabecalho();
        itens_ = ConsultaPropria(sqlItens());
        itens_->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->SetValue(bruto("ID_DEVOLUCAO_CLIENTE"));
        itens_->Open();
        linhasPagina_ = 0;
        processadas_ = 0;
        total_ = 0;
        const QString observacoes = frame::JuntaLinhas(texto("OBSERVACOES")).trimmed();
        linhasObservacao_ = int((observacoes.size() + kLarguraObservacao - 1) / kLarguraObservacao);
        for (itens_->First(); !itens_->Eof(); itens_->Next()) {
            ++linha_;
            ++processadas_;
            ++linhasPagina_;
            VerificaQuebraPagina();
            item();
        }
        // The note's observations follow the last item row, past the page check.
        if (!itens_->IsEmpty())
            for (QString resto = observacoes; !resto.isEmpty(); resto.remove(0, kLarguraObservacao))
                rd_.Imp(++linha_, f_.colunaObservacao, resto.left(kLarguraObservacao));
        fechamento();
        imp(f_.numeroFinal, numero());
        ImprimeNotasReferenciadas(rd_, bruto("ID_DEVOLUCAO_CLIENTE"), f_.referencias, 3, f_.ultimaReferencia,
                                  kComentario);
        if (PendenteImpressao(texto("SITUACAO_DEVOLUCAO")))
            NumeroDevolucao().atualiza(valor("NOTA_ENTRADA"), bruto("CODIGO_EMPRESA"), bruto("ID_DEVOLUCAO_CLIENTE"),
                                       kComentario);
        itens_.reset();
        devolucoes_->Next();
        if (!devolucoes_->Eof())
            rd_.Novapagina();
    }

    void ImprimeCabecalho()
    {
        imp(f_.numero, numero(), expandido);
        imp(f_.xx, QStringLiteral("XX"));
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
        imp(f_.numeroRodape, numero(), expandido);
        linha_ = f_.linhaCabecalho;
    }

    void PreencheAsteriscos()
    {
        for (const Asteriscos& a : f_.asteriscos)
            rd_.Imp(a.linha, a.coluna, QString::fromLatin1(a.texto));
    }

    // A full page, or a last row whose note observations would not fit below it, moves
    // the row to a new page with the running total carried.
    void VerificaQuebraPagina()
    {
        const bool ultima = itens_->FieldByName(QStringLiteral("QTD_ITENS"))->AsInteger() == processadas_;
        if (linhasPagina_ <= f_.limite && !(ultima && linhasPagina_ + linhasObservacao_ > f_.limite))
            return;
        const QString total = format::FormatFloat(QStringLiteral("##,###,##0.00"), total_);
        rd_.Imp(linha_, 10, QStringLiteral("A TRANSPORTAR....           ") + total);
        PreencheAsteriscos();
        rd_.Novapagina();
        ImprimeCabecalho();
        ++linha_;
        rd_.Imp(linha_, 10, QStringLiteral("DE TRANSPORTE....           ") + total);
        linhasPagina_ = 2;
        ++linha_;
    }

    void item()
    {
        const auto campo = [this](const char* nome) { return itens_->FieldByName(QString::fromLatin1(nome)); };
        const int* c = f_.produto;
        if (!campo("CODIGO_PRODUTO")->IsNull()) {
            rd_.Imp(linha_, c[0], preenche("#######", campo("CODIGO_PRODUTO")->AsFloat(), 7));
            rd_.Imp(linha_, c[1], campo("DESCRICAO_PRODUTO")->AsString().left(40));
            rd_.Imp(linha_, c[2], preenche("00#.###", campo("QUANTIDADE")->AsFloat(), 8));
            rd_.Imp(linha_, c[3], campo("CLASSIFICACAO_FISCAL")->AsString().left(5));
            rd_.Imp(linha_, c[4], campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
            rd_.Imp(linha_, c[5], campo("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
            rd_.Imp(linha_, c[6], preenche("#,###,###.000", campo("PESO")->AsFloat(), 10));
            rd_.Imp(linha_, c[7], preenche("###,###,##0.00", campo("VALOR_UNITARIO")->AsFloat(), 10));
            rd_.Imp(linha_, c[8], preenche("###,###,##0.00", campo("VALOR_TOTAL_PRODUTO")->AsFloat(), 10));
            rd_.Imp(linha_, c[9], format::FormatFloat(QStringLiteral("#0.0"), campo("ALIQUOTA_ICMS")->AsFloat()));
            total_ += campo("VALOR_TOTAL_PRODUTO")->AsFloat();
        } else if (campo("OBSERVACAO")->IsNull()) {
            rd_.Imp(linha_, f_.descontoTexto, campo("DESCRICAO_PRODUTO")->AsString().left(40));
            if (campo("VALOR_DESCONTO")->AsFloat() > 0)
                rd_.Imp(linha_, 135,
                        AlinhaDireita(format::FormatFloat(QStringLiteral("#,0.00;0"), campo("VALOR_DESCONTO")->AsFloat()), 10));
        } else {
            ImprimeObservacao(campo("OBSERVACAO")->AsString());
        }
    }

    // The observation printer of the frame, with a page check before each further piece;
    // the pieces fill page lines but are not rows of the query.
    void ImprimeObservacao(const QString& texto)
    {
        QString resto = frame::RemoveAcentos(texto);
        if (!resto.contains(QChar(13))) {
            rd_.Imp(linha_, 8, resto);
            return;
        }
        for (bool primeira = true; !resto.isEmpty(); primeira = false) {
            if (!primeira) {
                ++linhasPagina_;
                VerificaQuebraPagina();
            }
            const qsizetype p = resto.indexOf(QChar(13)) + 1;
            const QString semAvanco = frame::SubstituiTexto(resto, QString(QChar(10)), QString());
            if (p > 0) {
                rd_.Imp(linha_, 8, semAvanco.left(p));
                resto = semAvanco.mid(p);
                ++linha_;
            } else {
                rd_.Imp(linha_, 8, semAvanco);
                resto.clear();
            }
        }
    }

    void fechamento()
    {
        const auto montante = [this](const char* campo) { return format::FormatFloat(kValor, valor(campo)); };
        const int l1 = f_.linhaTotais1, l2 = f_.linhaTotais2;
        rd_.Imp(l1, f_.totais1[0], montante("BASE_ICMS"));
        rd_.Imp(l1, f_.totais1[1], montante("IMPOSTO_ICMS"));
        rd_.Imp(l1, f_.totais1[2], montante("BASE_ICMS_SUBSTITUICAO"));
        rd_.Imp(l1, f_.totais1[3], montante("IMPOSTO_ICMS_SUBSTITUICAO"));
        rd_.Imp(l1, f_.totais1[4], montante("TOTAL_PRODUTOS"));
        rd_.Imp(l2, f_.totais2[0], montante("FRETE"));
        rd_.Imp(l2, f_.totais2[1], QStringLiteral("0,00"));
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
        imp(f_.pesoBruto, preenche("#,##0.000", valor("PESO_BRUTO"), 9));
        imp(f_.pesoLiquido, preenche("#,##0.000", valor("PESO_LIQUIDO"), 9));
    }

    plugin::ReturnNotesContext& contexto_;
    TRDprint& rd_;
    const FormaMonteivaTransporte& f_;
    std::unique_ptr<db::Query> devolucoes_, itens_;
    int linha_ = 0, linhasPagina_ = 0, processadas_ = 0, linhasObservacao_ = 0;
    double total_ = 0;
};

} // namespace

void ImprimeDevolucaoMonteivaTransporte(void* owner, void* printer, const FormaMonteivaTransporte& forma)
{
    auto& contexto = ContextoDevolucao();
    const int empresa = int(EmpresaDevolucaoCorrente(contexto, true, kComentario));
    if (empresa == 4 || empresa == 5) {
        if (empresa == 4)
            ImprimeNotaDevolucaoMonteivaMorvale(owner, printer);
        else
            ImprimeNotaDevolucaoMonteivaCasteno(owner, printer);
        ui::Abort();
    }
    DevolucaoMonteivaTransporte(contexto, ComponenteDevolucao(printer), forma).imprime();
}

} // namespace talvo::layouts
