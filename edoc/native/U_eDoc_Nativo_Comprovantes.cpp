// The delivery receipts and the stub list of the native window, on the trip core's reports.

#include "edoc/native/U_eDoc_Nativo.h"

#include "edoc/U_eDocViagem.h"
#include "edoc/U_eDoc_Impressao_Comprovantes.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

namespace talvo::edoc {

namespace {

// When the window has an enviarRelatorio callback, it takes the report over completely. Otherwise
// visualiza picks screen or printer, and the print dialog is skipped because that choice has
// already been made.
void enviarComprovante(TF_eDoc_Nativo& janela, report::Report& relatorio, bool visualiza)
{
    if (janela.enviarRelatorio) {
        janela.enviarRelatorio(relatorio, visualiza);
        return;
    }
    relatorio.deviceType = visualiza ? report::DeviceType::Screen : report::DeviceType::Printer;
    relatorio.showPrintDialog = false;
    relatorio.print();
}

} // namespace

int TF_eDoc_Nativo::GeraDocSemValidadeFiscal(int id_nota_fiscal)
{
    return geraDocSemValidadeFiscal(id_nota_fiscal);
}

// Checks the selected notes, narrows the selection to those that pass, then asks what to print.
// Both outputs read the narrowed selection.
void TF_eDoc_Nativo::btnComprovanteClick(QObject*)
{
    try {
        db::Query* selecao = selecionarNFe();
        if (selecao->IsEmpty()) {
            ui::MessageDlg(QStringLiteral("Nenhum Documento Selecionado para Impressão do Comprovante!"), ui::mtWarning, {ui::mbOK});
            return;
        }
        const std::vector<NotaComprovante> notas = lerNotasComprovante(*selecao);
        // Each note is checked alone to learn which ones pass; the check of the whole list further
        // down gives the text for the user. With three notes and one refused, aptas holds two ids.
        std::vector<double> aptas;
        for (const NotaComprovante& n : notas)
            if (verificaNotasComprovante({n}).isEmpty())
                aptas.push_back(n.idNotaFiscal);
        const QString recusa = verificaNotasComprovante(notas);
        if (!recusa.isEmpty()) {
            // When no note passes, the refusal is shown alone and nothing is printed.
            if (aptas.empty()) {
                ui::MessageDlg(recusa, ui::mtWarning, {ui::mbOK});
                return;
            }
            // the others are printed, as the warning says: the selection keeps only them
            ui::MessageDlg(recusa + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!"), ui::mtWarning, {ui::mbOK});
            // Key 1 is rewritten with the accepted ids, and the query must then be closed and
            // reopened to see them. Otherwise it would still hold the refused notes.
            frame::LimpaClausulaIn(1);
            for (double id : aptas)
                frame::InsereClausulaIn(1, id);
            Q_NFeSelecionada->Close();
            Q_NFeSelecionada->Open();
        }
        frame::LimpaClausulaIn(13);
        // The dialog receives one callback for the receipts and one for the stub list, and each is
        // told whether to preview or print.
        TF_eDoc_Impressao_Comprovantes::perguntar(
            this, [this](bool visualiza) { imprimeComprovante(13, visualiza); },
            [this](bool visualiza) { ImprimeRelacaoCanhotos(visualiza); });
    } catch (const std::exception& e) {
        // the receipts never stop the window, but what went wrong is shown
        if (!dynamic_cast<const ui::SilentAbort*>(&e))
            exibirLog(QString::fromUtf8(e.what()), kCorLogErro);
    }
}

// The report is built on first use and kept by the window. The payment receipt option is read
// again on each call and set before the data is loaded.
void TF_eDoc_Nativo::imprimeComprovante(int linhas, bool Visualiza)
{
    if (!relatorioComprovante_)
        relatorioComprovante_ = std::make_shared<RelatorioComprovante>();
    relatorioComprovante_->imprimeReciboPagamento = imprimeReciboPagamento(Q_ParametrosVendas);
    relatorioComprovante_->carregar(lerQuebrasComprovante(linhas));
    enviarComprovante(*this, relatorioComprovante_->ppComprovante, Visualiza);
}

void TF_eDoc_Nativo::ImprimeRelacaoCanhotos(bool Visualiza)
{
    // Reads Q_NFeSelecionada, so after a partial refusal the list covers just the accepted notes.
    // No rows means no report at all.
    const std::vector<QVariantMap> linhas = lerCanhotos(*Q_NFeSelecionada);
    if (linhas.empty())
        return;
    if (!relatorioCanhotos_)
        relatorioCanhotos_ = std::make_shared<RelatorioCanhotos>();
    relatorioCanhotos_->carregar(linhas);
    enviarComprovante(*this, relatorioCanhotos_->ppCanhotos, Visualiza);
}

} // namespace talvo::edoc
