#pragma once
// Trip monitoring over SOAP for the companies of layout "R": a dispatched romaneio goes to
// the Ravex service as a trip, and is cancelled there when its invoices are cancelled. The
// romaneio row keeps a copy of the last request and reply (never the password), the trip
// id and the monitoring status.

#include <QColor>
#include <QString>

class QTextEdit;

namespace talvo::soap {
class TRemotable;
}
namespace talvo::integrations::ravex {
class Viagem;
}

namespace talvo::integrations {

// Names the operation element of the stored copies.
enum class TServico { ImportarViagem, CancelarViagem };

// Time-out of each call to the service, in milliseconds; 0: the transport's default.
inline int tempoLimiteMonitoramentoMs = 0;

// Sends the romaneio as a trip. The three texts are emptied and the code set to -1 once the
// company's parameters are read; the code is the reply's Id and the message "<Id> - <text>"
// (or the failure). With gravar the romaneio row is updated with the exchange.
void EnviarViagemMonitoramento(double sequencialRomaneio, double codigoEmpresa, bool gravar, QString& xmlEnvio,
                               QString& xmlRetorno, int& codigoRetorno, QString& mensagemRetorno);

// Cancels the trip idViagem of the romaneio (given as text); with gravar and an accepted
// cancel the romaneio is marked "C".
void CancelarViagemMonitoramento(int idViagem, const QString& romaneio, const QString& cnpj, double codigoEmpresa,
                                 bool gravar, QString& xmlRetorno, int& codigoRetorno, QString& mensagemRetorno);

// One line of the calling window's log in the colour given (bold unless black), shown at once.
void ExibirLogMonitoramento(QTextEdit* log, const QString& linha, const QColor& cor);

// The steps of the send, for the callers' tests.
void CarregarViagemRomaneio(ravex::Viagem& viagem, double sequencialRomaneio);
QString GerarEnvelopeXML(const soap::TRemotable& objeto, const QString& login, const QString& senha,
                         const QString& nameSpace, bool retorno, TServico servico);
void GravarEnvioMonitoramento(const QString& xmlEnvio, const QString& xmlRetorno, int codigoRetorno,
                              double sequencialRomaneio);
void GravarCancelamentoMonitoramento(int codigoRetorno, double sequencialRomaneio);

} // namespace talvo::integrations
