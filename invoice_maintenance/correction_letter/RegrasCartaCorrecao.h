#pragma once
// What the correction-letter windows decide without a window: the cleaning of the typed
// correction, the document manager's replies, the request bodies, the sequence number of
// the next letter and the recording of a registered letter.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace talvo::invoice_maintenance {

// Letters, digits and the blank stay, and the signs "<>!@#$%¨&*()_-+={}[]?;:,.|/*"~^´`";
// "ç"/"Ç" become "c"/"C", a carriage return two blanks; line feeds, tabs, apostrophes and
// other signs go.
QString removeCaracteresEnter(const QString& texto);

// A manager reply holding "EXCEPTION": the text after its second delimiter.
class ErroManagerCCe : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// Raises ErroManagerCCe when the reply holds "EXCEPTION" (the delimiter empty: the whole reply).
void validaException(const QString& retorno, const QString& delimitador);

// One manager reply read: the status word, the reason, the protocol, the message and the
// rest of the reply, which the window logs.
struct RetornoCCe {
    QString status;
    QString motivo;
    QString protocolo;
    QString mensagem;
    QString restante;
};
// tipo "C": the consultation (two fields skipped, reason, status); "T": the transmission
// ("AUTORIZADA", protocol, message, rest; or a refusal's word, a field, its code, rest).
// "Nenhum registro encontrado" anywhere: that reason and nothing else.
RetornoCCe validaRetorno(const QString& retorno, const QString& tipo, const QString& delimitador);

// The form body of the transmission: each value URL-encoded, the pairs joined by "&"; the
// last field, "arquivo", is the encoding of all the others as name=value lines.
struct CamposCCe {
    QString chavenota;
    QDateTime dhEvento;
    QString orgao;
    int SeqEvento = 0;
    QString correcao;
    QString fuso;
};
QByteArray corpoEnvioCCe(const CamposCCe& campos);
// The e-mail request of one recipient: its fields, each value encoded, as lines encoded once
// more into the body's only line.
QByteArray corpoEmailCCe(const QString& email, const QString& chave);

// The manager's printers, from their names separated by ";": each trimmed, empty ones left out.
QStringList ListaImpressoras(const QString& impressoras);

// The sequence number of the invoice's next letter: the highest stored one + 1, and never
// below `minimo` (a number the authority asked to raise after a duplicate).
int ProximoEventoCCe(double idNotaFiscal, int minimo);

// A registered letter in one transaction: the row, then its protocol. A failure of the
// protocol's update alone leaves the letter recorded and is returned; any other failure rolls
// back and is raised.
struct CartaRegistrada {
    double id = 0;
    QString erroProtocolo;
};
CartaRegistrada RegistraCCe(double idNotaFiscal, const QString& texto, int sequencial, const QString& xml,
                            const QString& protocolo);

} // namespace talvo::invoice_maintenance
