#pragma once
// The decisions of the native document window that need no widget: the billing-date
// control, the emission-mode lists per state and what each entry stamps on a note, the
// certificate notice, the service-status line and the window's nfeConfig.ini keys.

#include "edoc/U_eDocTipos.h"
#include "platform/fiscalkit/Components.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace talvo::edoc {

// The refusal of a note against the billing date chosen in the calling window; empty when
// the note may go. `existe` false: no control row for that date and company.
QString validaDataFaturamento(bool existe, const QString& situacaoControle, const QDate& saida,
                              const QString& saidaTexto, const QDate& faturamento, const QString& faturamentoTexto);

// The NF-e modes of a state: "Normal", its SVC ("SVC-AN" or "SVC-RS", none for a state of
// neither list), "EPEC". `rotuloScan` gets the second status line's caption when there is an SVC.
QStringList modosNFe(const QString& uf, QString* rotuloScan = nullptr);
// The CT-e modes: "Normal", "FS-DA", the state's SVC ("SVC-SP" or "SVC-RS"), "EPEC", "NFF".
QStringList modosCTe(const QString& uf, QString* rotuloScan = nullptr);
// The contingency authority of a state for status queries; moNormal when it has none.
fiscalkit::TModoOperacao svcNFe(const QString& uf);
fiscalkit::TModoOperacao svcCTe(const QString& uf);

// What an entry of the mode list stamps: read from its text (a disabled entry keeps its
// name before " (Desabilitado)"), never from its position, since the SVC entry sits where
// the lists once had FS-DA.
TFormaEmissao formaEmissaoNFe(const QString& entrada);
TFormaEmissao formaEmissaoCTe(const QString& entrada);
TFormaEmissao formaEmissaoMDFe(const QString& entrada);
// The kit mode a mode description switches to; `atual` for a description with none.
fiscalkit::TModoOperacao modoKitNFe(const QString& descricao, fiscalkit::TModoOperacao atual);
fiscalkit::TModoOperacao modoKitCTe(const QString& descricao, fiscalkit::TModoOperacao atual);
fiscalkit::TModoOperacao modoKitMDFe(const QString& descricao, fiscalkit::TModoOperacao atual);

// "Faltam n Dia(s)..." and the like for `dias` left against the notice period; empty when
// the certificate is not near its expiry.
QString avisoVencimentoCertificado(int dias, int diasNotificacao);

// The status line of a service reply: cStat 107 is "Serviço em operação", anything else
// the reply's reason.
QString textoStatusServico(const TRetornoManager& retorno);

// [NFe] of the window's nfeConfig.ini: the pause between receipt queries and their
// number; a missing or empty key reads as its default and is written back. A value that
// is not a number throws std::invalid_argument.
struct ConfigConsultaNFe {
    int IntervaloConsulta = 5000;
    int NumeroTentativas = 2;
};
ConfigConsultaNFe lerConfigConsultaNFe(const QString& arquivo);

// The printer remembered in eDOC.ini ([NFe] Printer); empty when there is none.
QString lerImpressoraEdoc(const QString& arquivo);
void gravarImpressoraEdoc(const QString& arquivo, const QString& impressora);

} // namespace talvo::edoc
