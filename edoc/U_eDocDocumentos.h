#pragma once
// The financial documents of the manager window's NF-e selection (Documentos button):
// the trade bills by the configured layout, the bank slips of the local route, the
// credit voucher of a return and the list of delivery receipts still pending for the
// load lists' customers. Widget-free but for the slip window it drives: the window hands
// over its selection, its tab and its buttons.

#include "edoc/DuplicataConsultas.h"
#include "edoc/U_eDocEnvio.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace talvo::db {
class Database;
class Query;
} // namespace talvo::db
namespace talvo::report {
class Report;
}
namespace talvo::framework {
class RelatorioDataSet;
}
namespace talvo::finance {
class TF_eDocImpressaoBoleto;
}

namespace talvo::edoc {

class BoletosPlugBoleto;

// The warning that refuses printing the documents of these notes: only authorised ones, or
// ones in typing or processing issued in a contingency form; empty when they may print.
QString verificaSelecaoAutorizada(const std::vector<NotaSelecionada>& selecao);

class DocumentosFinanceiros {
public:
    explicit DocumentosFinanceiros(BoletosPlugBoleto& boletos, db::Database* banco = nullptr);
    ~DocumentosFinanceiros();

    // What the window tells: whether a CT-e, trip or MDF-e tab is shown, that tab's
    // document print, its buttons, its NF-e selection (reopened) and the selection's notes.
    std::function<bool()> abaTransporte;
    std::function<void()> documentosTransporte;
    std::function<void(bool habilitar)> habilitaBotoes;
    std::function<db::Query*()> selecionarNFe;
    std::function<std::vector<NotaSelecionada>(db::Query*)> notasSelecionadas;
    // The company's line of business and the configured trade-bill layout; the database's
    // by default.
    std::function<QString(double empresa)> ramoAtividade;
    std::function<QString()> layoutDuplicata;
    // The slip window of one run and its generation (view, send, not only the line).
    std::function<std::unique_ptr<finance::TF_eDocImpressaoBoleto>()> criarJanelaBoletos;
    std::function<bool(finance::TF_eDocImpressaoBoleto&)> gerarBoletos;

    void btnDocumentosClick();

    // The three per-plant trade-bill layouts; unset, or answering false (no such print
    // routine), gives the error box and the run goes on.
    std::function<bool(const QString& layout)> imprimeDuplicataPlanta;
    // The pallet voucher of the last selected note after the pending receipts (the native
    // window's documents); its errors never stop the click.
    bool imprimeValePallet = false;
    // The pallet voucher of a note on screen, when it has pallets; its errors are dropped.
    void valePallet(double idNotaFiscal);
    // After a send: the voucher of the selection's first note (the selection as the slip
    // step left it).
    void valePalletAposEnvio(db::Query* selecao);

    // The SQL the configured trade-bill routine would read from the window.
    QString sql_impressao_duplicata;

    // The notes' return vouchers (:ID_NOTAFISCAL) and the pending delivery receipts of the
    // customers of the load lists of key 14.
    std::unique_ptr<db::Query> QVoucher;
    std::unique_ptr<db::Query> Q_Relatorio;
    std::unique_ptr<report::Report> ppVoucher;
    std::unique_ptr<report::Report> ppRelatorio;
    // The pallet voucher of a note (:P_ID_NOTA_FISCAL).
    std::unique_ptr<db::Query> Q_ValePallet;
    std::unique_ptr<report::Report> ValePallet;
    ConsultasDuplicata duplicatas;

private:
    void documentosNFe();
    void documentosSelecao();
    void escolheSqlDuplicata();
    // On screen; the caller's error handling applies.
    static void visualiza(report::Report& relatorio);

    BoletosPlugBoleto& boletos_;
    db::Database* banco_;
    QObject dono_;
    std::unique_ptr<framework::RelatorioDataSet> fonteVoucher_;
    std::unique_ptr<framework::RelatorioDataSet> fonteRelatorio_;
    std::unique_ptr<framework::RelatorioDataSet> fontePallet_;
    double notaVerificada_ = 0;
};

// The two report layouts, reading the sources "ppDBVoucher" and "ppDBRelatorio".
std::unique_ptr<report::Report> RelatorioVoucher();
std::unique_ptr<report::Report> RelatorioCanhotosPendentes();
// "Vale Palete PBR", reading the source "ppDBValePallet".
std::unique_ptr<report::Report> RelatorioValePallet();

} // namespace talvo::edoc
