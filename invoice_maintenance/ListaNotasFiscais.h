#pragma once
// What the invoice maintenance list decides without a window: its statements, the change
// history check, the documents of an export and how their files are written.

#include <QString>
#include <QStringList>

#include <vector>

namespace talvo::invoice_maintenance {

// The list statement: every invoice of :EMPRESA issued between :DATA_INICIAL and
// :DATA_FINAL whose situation letter is under key 0 of TALVO.CLAUSULA_IN, returns once
// (under "Devolução") and the others as they were issued. The grid's form adds the
// access key and the order's agent and keeps only invoices with an access key.
QStringList SqlNotasFiscais(bool grade);
// UPD_MainTable's modify statement (the detail editor's save).
QStringList SqlAlteraNotaSaida();

// True when the invoice has rows in its change history.
bool ExisteHistorico(double sequencialNotaSaida);

// One invoice of an export (ids under key 22).
struct DocumentoExportado {
    QString xml;
    QString chave_acesso;
    int tipo_componente = 0; // 1: NFC-e
};
std::vector<DocumentoExportado> DocumentosExportacao();

// Writes an invoice's XML in the encoding its declaration names (UTF-8 when it names
// none), every line ended by CR LF; raises std::runtime_error when the file cannot be written.
void GravaXmlDocumento(const QString& arquivo, const QString& xml);

// The user's own temporary folder for files handed to other programs; empty when it
// cannot be made.
QString PastaTemporaria();

} // namespace talvo::invoice_maintenance
