#pragma once
// Paper invoices of the companies that do not issue NF-e, shared by the manager-mode
// window and the native window: the selection check, the print of each selected note
// with the layout stored for its category (the pipelines RBpp_NotaFiscal and
// RBpp_ItemNota over Q_NotaFiscal and Q_ItemNota), the mark 'A' after each printed
// note, the cancellation of one printed note and the enabling rule of the paper panel.
// Each window keeps its own panel and hands in what needs a widget.

#include "framework/RelatorioDataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace talvo::db {
class Database;
}
namespace talvo::report {
class Report;
}

namespace talvo::edoc {

// Q_NotaFiscal, Q_ItemNota and ppQ_Reports of the paper print.
QStringList sqlNotaFiscalPapel();
QStringList sqlItemNotaPapel();
QStringList sqlLayoutPapel();

// The paper panel's buttons after habilitaControlesImpressao(habilitar, habilitarCasoException),
// "Formulário" only while the load-list tab is the active page.
struct BotoesPapel {
    bool cancelaIntegral = false;
    bool cancelaFormulario = false;
    bool documentos = false;
    bool comprovante = false;
};
BotoesPapel habilitacaoBotoesPapel(bool habilitar, bool habilitarCasoException, bool abaRomaneioAtiva);

// The paper form the layouts are drawn for, on the current printer ("Custom", 18 x 18 cm).
// Set by the invoice-layout area (the form registry lives there); unset: nothing is done.
extern std::function<void(const QString& nome, int largura, int altura)> definirFormularioPapel;
// Puts the current printer's form on a print job; unset: the printer's own paper.
extern std::function<void(QPrinter& impressora)> aplicarFormularioPapel;

class NotaPapel {
public:
    explicit NotaPapel(db::Database* banco = nullptr);
    ~NotaPapel();

    db::Query Q_NotaFiscal;
    db::Query Q_ItemNota;
    db::Query ppQ_Reports;
    // The report of the note being printed and its two pipelines; kept until the next note.
    std::unique_ptr<report::Report> CurrentReport;
    std::unique_ptr<framework::RelatorioDataSet> RBpp_NotaFiscal;
    std::unique_ptr<framework::RelatorioDataSet> RBpp_ItemNota;

    // The window's parts. The number dialog (TF_eDocValidaNumeroNota) answers whether the
    // user typed the expected number; the user's preferred printer (trimmed IMPRESSORA);
    // the job once the print dialog was answered (unset: the printer the user chose).
    std::function<bool(double numeroEsperado)> confirmarNumero;
    std::function<QString()> impressoraPreferida;
    std::function<bool(report::Report& relatorio, const ui::PrintChoice& escolha)> enviar;

    // The selection (ID_NOTA_FISCAL, SITUACAO) may be printed: warnings as the windows show them.
    bool verificaSelecaoImpressao(db::Query* selecao);
    // Prints the selected notes in their order, each marked 'A' once it went to the
    // printer. A refusal, a missing layout, a closed print dialog or a failure ends the
    // run at that note; the notes before it stay printed. False when it ended early.
    bool imprimeNotaLayout(db::Query* selecao);
    void AtribuiPropriedadesImpressora();
    void CriaNovoReport();
    void removePipelinesNotaFiscal();
    void criaPipelinesNotaFiscal(int idNotaFiscal);
    void Q_NotaFiscalAfterScroll();
    void setarSituacaoNotaImpressa(int idNotaFiscal);
    // The print itself, with the report tool's dialog; false when the user closed it.
    bool imprimirRelatorio(report::Report& relatorio);

    // One printed note's cancellation; `cancelarNotaPacote` is the window's call of the
    // database package (note, cancellation date) and `confirmado` the dialog's answer.
    db::Query Q_cancelamento;
    void cancelaNotaImpressa(int idNotaFiscal, bool confirmado,
                             const std::function<void(int idNotaFiscal, const QDateTime& data)>& cancelarNotaPacote,
                             bool pais5860);

private:
    db::Database* banco() const;
    db::Database* banco_;
};

} // namespace talvo::edoc
