/*
 * Prints the returns in a single pass over one open query. imprime sets up the printer and opens
 * the query, and devolucao then writes one page from the current row: heading, item rows,
 * observation rows, totals and referenced invoices. The query cursor is the shared state: the
 * accessors read its current row and devolucao moves it on at the end, which is what lets the loop
 * in imprime finish. The row and the row count go by reference into itens and come back to
 * devolucao, which checks the count against the limit.
 */
#include "layouts/return/U_Impressao_Nota_Devolucao_Lisbarro.h"

#include "layouts/return/DevolucaoFrame.h"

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

// Keeps the context and the printer by reference, so both must outlive it. The query pointer is
// null until imprime opens it, and the other methods dereference it, so none of them may run
// earlier.
class DevolucaoLisbarro {
public:
    DevolucaoLisbarro(plugin::ReturnNotesContext& contexto, TRDprint& rd)
        : contexto_(contexto)
        , rd_(rd)
    {
    }

    void imprime()
    {
        // A false result returns before the query is opened, so there is nothing to read or close.
        if (!IniciaTrabalho(rd_, contexto_, Inicio::Setup, {86, 160, Oito, S20cpp}))
            return;
        devolucoes_ = AbreDevolucoes({}, LePropriedade(contexto_.idPropriedadeRural()));
        while (!devolucoes_->Eof())
            ImprimeDocumento(rd_, [this] { devolucao(); });
        devolucoes_->Close();
        rd_.Fechar();
    }

private:
    QString texto(const char* campo) const { return Texto(*devolucoes_, campo); }
    double valor(const char* campo) const { return Valor(*devolucoes_, campo); }
    // Hands the field over as a QVariant, so a key reaches a query parameter without a detour
    // through text or a floating-point number.
    QVariant bruto(const char* campo) const { return devolucoes_->FieldByName(QString::fromLatin1(campo))->Value(); }

    void devolucao()
    {
        const double numero = valor("NOTA_ENTRADA");
        cabecalho(numero);
        // Rows are raised before they are printed, so the first one used is 29. The extra step
        // after itens leaves a blank row: three products take rows 29 to 31 and the first
        // observation line goes on row 33. That blank is not counted in linhas.
        int linha = 28, linhas = 0;
        itens(linha, linhas);
        ++linha;
        // Cuts the joined text into pieces of 133: 300 characters give rows of 133, 133 and 34.
        // Shortening resto on each turn ends the loop, and an empty text prints no row.
        for (QString resto = frame::JuntaLinhas(texto("OBSERVACOES")).trimmed(); !resto.isEmpty(); resto.remove(0, 133)) {
            ++linha;
            ++linhas;
            rd_.Imp(linha, 22, resto.left(133));
        }
        // Item rows and observation pieces count together: 18 and 2 make 20 and pass, one more
        // brings the message. The test stands before the totals and the number update, neither of
        // which belongs to a return over the limit.
        if (linhas > kLimite) {
            ui::MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), ui::mtInformation, {ui::mbOK});
            ui::Abort();
        }
        fechamento();
        ImprimeNotasReferenciadas(rd_, bruto("ID_DEVOLUCAO_CLIENTE"), 72, 12, 78);
        // No number is drawn for this form: the one stored is the entry note's, as printed in the
        // heading.
        if (PendenteImpressao(texto("SITUACAO_DEVOLUCAO")))
            NumeroDevolucao().atualiza(numero, bruto("CODIGO_EMPRESA"), bruto("ID_DEVOLUCAO_CLIENTE"));
        // Moves on last, because everything above reads the current return. The page feed waits
        // for a further return, so the job does not end on an empty page.
        devolucoes_->Next();
        if (!devolucoes_->Eof())
            rd_.Novapagina();
    }

    void cabecalho(double numero)
    {
        rd_.ImpF(6, 113, format::FormatFloat(QStringLiteral("000000"), numero), expandido);
        rd_.Imp(14, 12, texto("DESCRICAO_NATUREZA_OPERACAO").left(40));
        rd_.Imp(14, 56, texto("CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(18, 12, texto("RAZAO_SOCIAL_CLIENTE"));
        rd_.Imp(18, 101, DocumentoCliente(texto("TIPO_PESSOA"), texto("CGC_CLIENTE")));
        rd_.Imp(18, 140, texto("DATA_EMISSAO"));
        rd_.Imp(20, 12, texto("ENDERECO_CLIENTE"));
        rd_.Imp(20, 83, texto("BAIRRO_CLIENTE"));
        rd_.Imp(20, 112, texto("CEP_CLIENTE"));
        rd_.Imp(20, 140, texto("DATA_ENTRADA"));
        rd_.Imp(23, 12, texto("CIDADE_CLIENTE"));
        rd_.Imp(23, 65, texto("FONE_CLIENTE"));
        rd_.Imp(23, 91, texto("UF_CLIENTE"));
        rd_.Imp(23, 98, texto("INSCRICAO_ESTADUAL_CLIENTE"));
    }

    void itens(int& linha, int& linhas)
    {
        auto itens = ConsultaPropria(SqlItensComDescontos());
        itens->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->SetValue(bruto("ID_DEVOLUCAO_CLIENTE"));
        itens->Open();
        const auto campo = [&itens](const char* nome) { return itens->FieldByName(QString::fromLatin1(nome)); };
        const auto mascara = [](const char* m, double v, int largura) {
            return AlinhaDireita(format::FormatFloat(QString::fromLatin1(m), v), largura);
        };
        for (itens->First(); !itens->Eof(); itens->Next()) {
            ++linha;
            ++linhas;
            // Nulls tell the rows apart: a product code marks an item, neither code nor
            // observation a discount, an observation without a code a text row. A discount of zero
            // still takes a row for its description but prints no amount.
            if (!campo("CODIGO_PRODUTO")->IsNull()) {
                rd_.Imp(linha, 12, mascara("#######", campo("CODIGO_PRODUTO")->AsFloat(), 7));
                rd_.Imp(linha, 22, campo("DESCRICAO_PRODUTO")->AsString().left(40));
                rd_.Imp(linha, 73, mascara("00#.###", campo("QUANTIDADE")->AsFloat(), 7));
                rd_.Imp(linha, 85, campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
                rd_.Imp(linha, 91, campo("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
                rd_.Imp(linha, 96, mascara("#,###,###.000", campo("PESO")->AsFloat(), 7));
                rd_.Imp(linha, 109, mascara("###,###,##0.00", campo("VALOR_UNITARIO")->AsFloat(), 10));
                rd_.Imp(linha, 133, mascara("###,###,##0.00", campo("VALOR_TOTAL_PRODUTO")->AsFloat(), 10));
                rd_.Imp(linha, 147, format::FormatFloat(QStringLiteral("#0.0"), campo("ALIQUOTA_ICMS")->AsFloat()));
            } else if (campo("OBSERVACAO")->IsNull()) {
                rd_.Imp(linha, 22, campo("DESCRICAO_PRODUTO")->AsString().left(40));
                if (campo("VALOR_DESCONTO")->AsFloat() > 0)
                    rd_.Imp(linha, 133, mascara("#,0.00;0", campo("VALOR_DESCONTO")->AsFloat(), 10));
            } else {
                ImprimeObservacao(rd_, campo("OBSERVACAO")->AsString(), linha, 8);
            }
        }
    }

    void fechamento()
    {
        const auto montante = [this](const char* campo) { return format::FormatFloat(kValor, valor(campo)); };
        const QString zero = QStringLiteral("0,00");
        rd_.Imp(57, 23, montante("BASE_ICMS"));
        rd_.Imp(57, 52, montante("IMPOSTO_ICMS"));
        rd_.Imp(57, 83, zero);
        rd_.Imp(57, 111, zero);
        rd_.Imp(57, 141, montante("TOTAL_PRODUTOS"));
        rd_.Imp(59, 23, montante("FRETE"));
        rd_.Imp(59, 52, zero);
        rd_.Imp(59, 83, montante("DESPESAS_ACESSORIAS"));
        rd_.Imp(59, 111, montante("VALOR_TOTAL_IPI"));
        rd_.Imp(59, 141, montante("VALOR_TOTAL"));
        rd_.Imp(63, 12, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(63, 93, texto("TIPO_FRETE"));
        rd_.ImpF(63, 100, texto("PLACA_VEICULO"), comp12);
        rd_.Imp(63, 126, texto("CGC_TRANSPORTADORA"));
        rd_.Imp(65, 12, texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(65, 85, texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(65, 118, texto("UF_TRANSPORTADORA"));
        rd_.Imp(65, 124, texto("INSCRICAO_ESTADUAL_TRANSP"));
        rd_.Imp(68, 15, texto("QUANTIDADE_VOLUMES"));
        rd_.Imp(68, 38, texto("ESPECIE_VOLUMES"));
        const QString peso = QStringLiteral("#,##0.000");
        rd_.Imp(68, 120, frame::PreencheEsquerda(format::FormatFloat(peso, valor("PESO_BRUTO")), 9));
        rd_.Imp(68, 141, frame::PreencheEsquerda(format::FormatFloat(peso, valor("PESO_LIQUIDO")), 9));
    }

    plugin::ReturnNotesContext& contexto_;
    TRDprint& rd_;
    std::unique_ptr<db::Query> devolucoes_;
};

} // namespace

void ImprimeNotaDevolucaoLisbarro(void* /*owner*/, void* printer)
{
    auto& contexto = ContextoDevolucao();
    DevolucaoLisbarro(contexto, ComponenteDevolucao(printer)).imprime();
}

} // namespace talvo::layouts
