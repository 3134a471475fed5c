#pragma once
// The host's certificate window as patchmod's certificate layouts read it: its edits,
// check boxes and the values it keeps during a print run are fields of the form; its
// datasets and printers go by component name. The layouts refuse any other window.

#include "platform/plugin/PrintForm.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace talvo::db {
class Query;
}
namespace talvo::textprint {
class TRDprint;
}

namespace talvo::layouts::certificados2 {

inline const QString kJanelaCertificado = QStringLiteral("F_CertificadoInspecao");
inline const QString kJanelaCertificadoAvulsa = QStringLiteral("F_CertificadoInspecaoAvulsa");

// The certificate window behind the address an export receives; another window (the
// stand-alone one included) raises before anything is read, printed or stamped.
plugin::PrintForm& janelaCertificado(void* variavel);
plugin::PrintForm& janelaCertificadoAvulsa(void* variavel);

QString texto(const plugin::PrintForm& janela, const QString& nome);
double numero(const plugin::PrintForm& janela, const QString& nome);
bool marcado(const plugin::PrintForm& janela, const QString& nome);
// A date edit: invalid when no date is typed.
QDate data(const plugin::PrintForm& janela, const QString& nome);
// A time edit: 00:00 when none is typed.
QTime hora(const plugin::PrintForm& janela, const QString& nome);

db::Query& itens(const plugin::PrintForm& janela);   // Q_ItensCertificado
db::Query& empresa(const plugin::PrintForm& janela); // Q_Empresa
textprint::TRDprint& impressora(const plugin::PrintForm& janela, const QString& nome = QStringLiteral("RDprint1"));

// A column of the items dataset's current row.
QString coluna(const plugin::PrintForm& janela, const QString& nome);
double colunaNumero(const plugin::PrintForm& janela, const QString& nome);

} // namespace talvo::layouts::certificados2
