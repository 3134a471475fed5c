/*
 * Prints customer returns on a fixed grid, one page for each record of the query. After the job is
 * set up, every return goes through the same sequence: header, items, observations, limit check,
 * totals, referenced invoices and number update. These steps read the record the query stands on,
 * which is why moving to the next one comes last. The running row and the line count pass by
 * reference through the item step into the observations, and the count decides whether the return
 * is completed or aborted.
 */
#include "layouts/return/U_ImpressaoNotaDevolucaoPintavo.h"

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

// Items begin on row 26, so twenty counted lines and the blank separator reach row 46 at most,
// above the totals on row 58. Rows added by an item observation come on top of that.
constexpr int kLimite = 20;
const QString kValor = QStringLiteral("###,###,##0.00");

// Keeps the context and the print component by reference, so both must outlive the object. The
// returns query belongs to it and is released with it, also when an exception ends the run.
class DevolucaoPintavo {
public:
    DevolucaoPintavo(plugin::ReturnNotesContext& contexto, TRDprint& rd)
        : contexto_(contexto)
        , rd_(rd)
    {
    }

    void imprime()
    {
        // A set-up the user cancels ends the run before anything is printed or stored.
        if (!IniciaTrabalho(rd_, contexto_, Inicio::Setup, {86, 160, Oito, S20cpp}))
            return;
        // The loop only tests for the end, since devolucao does the moving. With no returns the
        // job is opened and closed without a document.
        devolucoes_ = AbreDevolucoes({}, LePropriedade(contexto_.idPropriedadeRural()));
        while (!devolucoes_->Eof())
            ImprimeDocumento(rd_, [this] { devolucao(); });
        devolucoes_->Close();
        rd_.Fechar();
    }

private:
    QString texto(const char* campo) const { return Texto(*devolucoes_, campo); }
    double valor(const char* campo) const { return Valor(*devolucoes_, campo); }
    QVariant bruto(const char* campo) const
    {
        return devolucoes_->FieldByName(QString::fromLatin1(campo))->Value();
    }

    void devolucao()
    {
        const double numero = valor("NOTA_ENTRADA");
        cabecalho(numero);
        int linha = 25, linhas = 0;
        itens(linha, linhas);
        ++linha;
        // 133 characters from column 22 end on column 154, inside the 160-column page. Strips
        // count like items: 18 items and 270 characters make 18 + 3 = 21 lines, one over the
        // limit, and the return is refused.
        for (QString resto = frame::JuntaLinhas(texto("OBSERVACOES")).trimmed(); !resto.isEmpty(); resto.remove(0, 133)) {
            ++linha;
            ++linhas;
            rd_.Imp(linha, 22, resto.left(133));
        }
        // The guard drops this return's page and closes the job; earlier returns keep their update.
        if (linhas > kLimite) {
            ui::MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), ui::mtInformation, {ui::mbOK});
            ui::Abort();
        }
        totais();
        // Looks the invoices up by the current return's id, so it has to run before Next.
        ImprimeNotasReferenciadas(rd_, bruto("ID_DEVOLUCAO_CLIENTE"), 74, 12, 85);
        // Storing comes after the last printing step, so an exception in the totals or the
        // referenced invoices leaves the return's number unstored.
        if (PendenteImpressao(texto("SITUACAO_DEVOLUCAO")))
            NumeroDevolucao().atualiza(numero, bruto("CODIGO_EMPRESA"), bruto("ID_DEVOLUCAO_CLIENTE"));
        devolucoes_->Next();
        if (!devolucoes_->Eof())
            rd_.Novapagina();
    }

    void cabecalho(double numero)
    {
        rd_.ImpF(1, 127, format::FormatFloat(QStringLiteral("000000"), numero), expandido);
        rd_.Imp(11, 12, texto("DESCRICAO_NATUREZA_OPERACAO").left(40));
        rd_.Imp(11, 59, texto("CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(15, 12, texto("RAZAO_SOCIAL_CLIENTE"));
        rd_.Imp(15, 114, DocumentoCliente(texto("TIPO_PESSOA"), texto("CGC_CLIENTE")));
        rd_.Imp(15, 149, texto("DATA_EMISSAO"));
        rd_.Imp(17, 12, texto("ENDERECO_CLIENTE"));
        rd_.Imp(17, 89, texto("BAIRRO_CLIENTE"));
        rd_.Imp(17, 121, texto("CEP_CLIENTE"));
        rd_.Imp(17, 149, texto("DATA_ENTRADA"));
        rd_.Imp(20, 12, texto("CIDADE_CLIENTE"));
        rd_.Imp(20, 66, texto("FONE_CLIENTE"));
        rd_.Imp(20, 98, texto("UF_CLIENTE"));
        rd_.Imp(20, 106, texto("INSCRICAO_ESTADUAL_CLIENTE"));
    }

    void itens(int& linha, int& linhas)
    {
        auto itens = ConsultaPropria(SqlItensComDescontos());
        itens->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->SetValue(bruto("ID_DEVOLUCAO_CLIENTE"));
        itens->Open();
        const auto campo = [&itens](const char* nome) { return itens->FieldByName(QString::fromLatin1(nome)); };
        // Formats a field of the current item and aligns it to the given width, so amounts share
        // their right edge: width 10 from column 124 ends on column 133.
        const auto numero = [&campo](const char* mascara, const char* nome, int largura) {
            return AlinhaDireita(format::FormatFloat(QString::fromLatin1(mascara), campo(nome)->AsFloat()), largura);
        };
        for (itens->First(); !itens->Eof(); itens->Next()) {
            ++linha;
            ++linhas;
            if (!campo("CODIGO_PRODUTO")->IsNull()) {
                rd_.Imp(linha, 11, numero("#######", "CODIGO_PRODUTO", 7));
                rd_.Imp(linha, 21, campo("DESCRICAO_PRODUTO")->AsString().left(40));
                rd_.Imp(linha, 79, numero("00#.###", "QUANTIDADE", 7));
                rd_.Imp(linha, 91, campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
                rd_.Imp(linha, 99, campo("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
                rd_.Imp(linha, 109, numero("#,###,###.000", "PESO", 7));
                rd_.Imp(linha, 124, numero("###,###,##0.00", "VALOR_UNITARIO", 10));
                rd_.Imp(linha, 145, numero("###,###,##0.00", "VALOR_TOTAL_PRODUTO", 10));
                rd_.Imp(linha, 157, format::FormatFloat(QStringLiteral("#0.0"), campo("ALIQUOTA_ICMS")->AsFloat()));
            } else if (campo("OBSERVACAO")->IsNull()) {
                rd_.Imp(linha, 20, campo("DESCRICAO_PRODUTO")->AsString().left(40));
                // A discount of zero or less leaves the description alone on its row, with no
                // amount beside it.
                if (campo("VALOR_DESCONTO")->AsFloat() > 0)
                    rd_.Imp(linha, 133, numero("#,0.00;0", "VALOR_DESCONTO", 10));
            } else {
                // linhas has risen by one for this record and is not passed on, so a long
                // observation still counts as a single line against kLimite.
                ImprimeObservacao(rd_, campo("OBSERVACAO")->AsString(), linha, 8);
            }
        }
    }

    void totais()
    {
        const auto montante = [this](const char* campo) { return format::FormatFloat(kValor, valor(campo)); };
        // Goes into the two cells before the product total and the one after FRETE, for which no
        // field is read. Its decimal comma is plain text and does not pass through FormatFloat.
        const QString zero = QStringLiteral("0,00");
        rd_.Imp(58, 23, montante("BASE_ICMS"));
        rd_.Imp(58, 52, montante("IMPOSTO_ICMS"));
        rd_.Imp(58, 83, zero);
        rd_.Imp(58, 111, zero);
        rd_.Imp(58, 141, montante("TOTAL_PRODUTOS"));
        rd_.Imp(61, 23, montante("FRETE"));
        rd_.Imp(61, 52, zero);
        rd_.Imp(61, 83, montante("DESPESAS_ACESSORIAS"));
        rd_.Imp(61, 111, montante("VALOR_TOTAL_IPI"));
        rd_.Imp(61, 141, montante("VALOR_TOTAL"));
        rd_.Imp(65, 12, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(65, 102, texto("TIPO_FRETE"));
        rd_.ImpF(65, 107, texto("PLACA_VEICULO"), comp12);
        rd_.Imp(65, 133, texto("CGC_TRANSPORTADORA"));
        rd_.Imp(67, 12, texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(67, 87, texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(67, 128, texto("UF_TRANSPORTADORA"));
        rd_.Imp(67, 133, texto("INSCRICAO_ESTADUAL_TRANSP"));
        rd_.Imp(70, 15, texto("QUANTIDADE_VOLUMES"));
        rd_.Imp(70, 28, texto("ESPECIE_VOLUMES"));
        const QString peso = QStringLiteral("#,##0.000");
        rd_.Imp(70, 120, frame::PreencheEsquerda(format::FormatFloat(peso, valor("PESO_BRUTO")), 9));
        rd_.Imp(70, 141, frame::PreencheEsquerda(format::FormatFloat(peso, valor("PESO_LIQUIDO")), 9));
    }

    plugin::ReturnNotesContext& contexto_;
    TRDprint& rd_;
    std::unique_ptr<db::Query> devolucoes_;
};

} // namespace

// The form object is a temporary: its query is released when this single statement ends. owner is
// not used, since the data comes through the registered context.
void ImprimeNotaDevolucaoPintavo(void* /*owner*/, void* printer)
{
    auto& contexto = ContextoDevolucao();
    DevolucaoPintavo(contexto, ComponenteDevolucao(printer)).imprime();
}

} // namespace talvo::layouts
