#pragma once
// The conference DACTE of the CT-e the authority does not know yet, shared by the manager
// window and the native window: the statements (the CT-e under key 5 or, hand-made ones,
// under key 25; their documents, service components with the 'TARIFA' line and vehicles),
// the two reports and their band events. No widgets: the windows hand over their database,
// the logo and the page counter, and show the report.

#include "platform/report/DataSource.h"
#include "platform/report/Report.h"

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace talvo::db {
class Database;
}

namespace talvo::edoc {

// Q_DacteConferencia (parameter MANUAL: 0 reads key 5, 1 key 25), Q_DocDacte,
// Q_ServicoDacte and Q_DacteTransportador (parameter ID_CTE).
QStringList ConsultaDacteConferencia();
QStringList ConsultaDocDacte();
QStringList ConsultaServicoDacte();
QStringList ConsultaDacteTransportador();

struct DadosDacteConferencia {
    report::MemoryDataSource ctes;        // Q_DacteConferencia
    report::MemoryDataSource documentos;  // Q_DocDacte of the CT-e being printed
    report::MemoryDataSource servicos;    // Q_ServicoDacte of the CT-e being printed
    report::MemoryDataSource veiculos;    // Q_DacteTransportador of the CT-e being printed
    // Reopens one of the three detail statements for a CT-e into its rows.
    std::function<void(report::MemoryDataSource& destino, const QStringList& sql, const QVariant& idCte)> reabrir;
    // The window's page counter, reset by its preview; counts the headers printed.
    int* contadorPagina = nullptr;
    // The company logo, asked once per report (the image's tag marks it loaded).
    std::function<QImage()> logotipo;
    bool vazio() const { return ctes.rowCount() == 0; }

    QVariant idDocumentos_, idServicos_;
};

// Opens a statement with its parameters into rows, field names upper-case.
void carregarLinhas(db::Database& banco, report::MemoryDataSource& destino, const QStringList& sql,
                    const QVariantMap& parametros = {});

// Opens Q_DacteConferencia for MANUAL and wires the detail statements to the same
// database; false when no CT-e is there.
bool carregarDacteConferencia(db::Database& banco, int manual, DadosDacteConferencia& dados);

// The logo event of the window's reports: a visible image whose tag is 0 gets the logo
// once (tag 1); a hidden or loaded one is left alone; a failing logo is ignored.
void carregarLogotipoUmaVez(report::ImageComponent* imagem, const std::function<QImage()>& logotipo);

// A document line shows its description and the issuer's CNPJ without an NF-e key,
// the key line with one.
void linhaDocumentoDacte(report::Band& banda, bool temChave);

// DacteConferencia (normal CT-e) and ppRCT (hand-made CT-e) over the same rows; the rows
// must outlive the report.
std::unique_ptr<report::Report> DacteConferencia(DadosDacteConferencia& dados);
std::unique_ptr<report::Report> ppRCT(DadosDacteConferencia& dados);

// The two reports of a window and their rows, built once and kept while the window lives,
// so each logo is loaded only the first time.
struct ConferenciaDacte {
    DadosDacteConferencia dados;
    std::unique_ptr<report::Report> normal;
    std::unique_ptr<report::Report> manual;
};
// The window's own (a child object of `janela`, made on first use).
ConferenciaDacte& conferenciaDacteDe(QObject* janela);

// Opens the statement for MANUAL and, with rows, shows the report on screen (manual 0:
// DacteConferencia, 1: ppRCT) with the buttons off during the preview; false without rows.
bool mostrarDacteConferencia(db::Database& banco, int manual, ConferenciaDacte& conferencia, int& contadorPagina,
                             const std::function<QImage()>& logotipo, const std::function<void(bool)>& habilitaBotoes);

} // namespace talvo::edoc
