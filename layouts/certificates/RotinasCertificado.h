#pragma once
// What the certificate and transit-guide layouts share: reading the print-parameter
// window through the form interface, the window's own routines (the consignee and
// destination check, the line-break cleaner, the edible check) and the five lower
// blocks of the pages. Each works on the form as an interface, so it runs the same in
// the library's window and in the host's copy of it.

#include "platform/plugin/PrintForm.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace talvo::textprint {
class TRDprint;
}
namespace talvo::db {
class Query;
}

namespace talvo::layouts::certificates {

// The form behind the address a layout export receives.
plugin::PrintForm& formaCertificado(void* formVariable);

// The window's parts, by their component names.
QString textoCampo(const plugin::PrintForm& forma, const QString& nome);
double numeroCampo(const plugin::PrintForm& forma, const QString& nome);
db::Query& relatorio(const plugin::PrintForm& forma);
textprint::TRDprint& impressora(const plugin::PrintForm& forma);

// Cell texts the layouts share.
QString pesoFormatado(double peso);              // ",0.000" padded on the left to 15
QString quantidadeFormatada(double quantidade);  // ",0.00" padded on the left to 10
QString grausCertificado(const plugin::PrintForm& forma);   // edGrau1, a blank, edGrau2
QString viasCertificado(const plugin::PrintForm& forma);    // edVias with "00"
QTime horaLacre(const plugin::PrintForm& forma);            // 00:00 when not typed
QString horaLacreTexto(const plugin::PrintForm& forma);     // long time format
QString diaTexto(const QDate& data);                        // "DD"
QString anoTexto(const QDate& data, bool quatroDigitos);    // "YYYY" or "YY"
// Lines of a memo text as the memo counts them (a last line break opens no line).
int linhasMemo(const QString& texto);

// Copies the current row's consignee and destination into the window and, once per
// window, decides whether the blocks print "DIVERSOS".
void VerificaDiversos(plugin::PrintForm& forma);
// Line breaks within the trimmed length become blanks; the rest stays as it is.
QString RemoveChar(const QString& Line);
// The edible check of the window's invoice: the first COMESTIVEL of its products.
// No product row: the message and a silent abort.
int VerificaProdutoComestivelNaoComestivel(const plugin::PrintForm& forma);
// The same check as a layout runs it, with its own first SQL line.
int ComestivelDaNota(const plugin::PrintForm& forma, const QString& primeiraLinha);

// Lower blocks of the second set of layouts, printed at the window's job.
void ImprimeTotaisCertificadoSanitario(plugin::PrintForm& forma);
void ImprimeTotaisCertificadoSanitarioOrvinha(plugin::PrintForm& forma);
void ImprimeTotaisGuiaTransitoOrvinha(plugin::PrintForm& forma);
void ImprimeTotaisGuiaTransitoRudessa(plugin::PrintForm& forma);
void ImprimeTotaisGuiaTransitoBruvena(plugin::PrintForm& forma);

} // namespace talvo::layouts::certificates
