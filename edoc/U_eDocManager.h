#pragma once
// The document manager's HTTP protocol as the manager-mode window speaks it: the
// connection (address, cookie line, delimiter) taken from the company's parameters,
// the error rule of the replies, the readers of the consult, status and mode replies,
// and the calls of the NF-e and NFS-e operations. No widgets: the window owns one
// ManagerEdoc and shows what it returns.

#include "edoc/U_ControleTipoDocumento.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>

namespace talvo::net {
class HttpClient;
}

namespace talvo::edoc {

// An error of the manager or of the way to it; the text is what the user reads.
class ErroManager : public std::runtime_error {
public:
    explicit ErroManager(const QString& texto);
    QString texto() const { return texto_; }

private:
    QString texto_;
};

// The company's CNPJ as the manager takes it: digits and letters, upper case, so an
// alphanumeric CNPJ stays whole instead of becoming another company's number.
QString cnpjManager(const QString& cnpj);

// The value of the manager's cookie (without "Cookie: "): the cnpj (cnpjManager) and the
// credentials. Throws ErroManager when a credential holds ; & = CR or LF.
QString cookieManager(QString cnpj, const QString& grupo, const QString& usuario, const QString& senha);

// The tab the window shows: the reply readers differ on a few of them.
enum class AbaEdoc { NFe, Romaneio, OrdemCompra, CTe, Viagem, NFSe, MDFe, DFe };

// Columns of Q_Parametros the connection needs (Null stays an invalid QVariant).
struct ParametrosManager {
    QVariant edoc_usuario;
    QVariant edoc_host;
    QVariant edoc_porta;
    QVariant edoc_grupo;
    QVariant edoc_senha;
    QVariant edoc_delimitador;
    QVariant cnpj;
};

// What a service-status reply says (validarStatus).
struct StatusServico {
    QString ambiente;
    QString modo;          // the current mode as the manager wrote it
    int itemModo = -1;     // item of the mode combo: 0 Normal, 1 FS-DA, 2 SVC, 3 EPEC; -1 unchanged
    QString scan;
    QString sefaz;
};

// Field list of a form post, in order, values as they go on the wire.
using CamposForm = QList<QPair<QString, QString>>;

class ManagerEdoc {
public:
    ManagerEdoc();
    ~ManagerEdoc();

    // Connection state (configurarManager). Throws ErroManager with the message of the
    // first missing parameter, or when a credential would break the cookie line.
    void configurar(const ParametrosManager& parametros, const QVariant& cnpj = QVariant());

    QString ServerURL;
    QString delimitador;
    // The single request header line after configuration ("Cookie: ...").
    QString linhaCookie() const { return cookie_.isEmpty() ? QString() : QStringLiteral("Cookie: ") + cookie_; }

    // Every request waits at most this long; a 50-note batch fits well inside.
    int tempoConexaoMs = 15000;
    int tempoTotalMs = 300000;

    // Plain requests: the reply body as text. Transport failures, time-outs and HTTP
    // errors are thrown as ErroManager with a clear text.
    QString get(const QString& caminho);
    QString postForm(const QString& caminho, const CamposForm& campos);
    // A blob: one body line, CodificaURL of the name=value lines joined by CR LF.
    QString postBlob(const QString& caminho, const QStringList& linhas);
    // The body is CodificaURL of the text as it stands.
    QString postTexto(const QString& caminho, const QString& texto);

    // The operations of the NF-e and NFS-e workflows.
    QString nfeEnvia(const QString& tx2);
    QString nfeConsultaLote(const QString& lote);
    QString nfeConsultaChave(const QString& chave);
    QString nfeConsultaXmlCancelamento(const QString& chave);
    QString nfeXml(const QString& chave);
    QString nfeResolve(const QString& chave);
    QString nfeDescarta(const QString& chave);
    QString nfeCancela(const QString& chave, const QString& justificativa, const QString& cnpj, const QString& grupo);
    QString nfseCancela(const QString& nomeCidade, const QString& serieRps, const QString& numRps,
                        const QString& idIntegracao, const QString& cnpj, const QString& grupo);
    QString cteCancela(const QString& chave, const QString& justificativa, const QString& fuso, const QString& cnpj,
                       const QString& grupo);
    QString nfeEmail(const QString& destinatario, const QString& chave, const QString& cco, const QString& cc,
                     const QString& assunto, const QString& texto, const QString& anexaPdf);
    QString nfeStatus();
    QString nfeModo(const QString& modo);
    QString nfseExportaXml(const QString& dtInicial, const QString& dtFinal, const QString& nInicial,
                           const QString& nFinal, const QString& tipo, const QString& nomeCidade, const QString& url,
                           const QString& cnpj);
    // nfe/modo?GetConfig=1: the value NumeroAutomatico of its name=value lines.
    QString numeracaoAutomatica(const QString& tipo);

    // Error rule of the replies (validaException) and its quiet form.
    void validaException(const QString& retorno) const;
    static bool validaExceptionSemRetornarExcecao(const QString& retorno);

    // Test hook and log: every exchange's path (never the cookie).
    std::function<void(const QString& metodo, const QString& caminho)> aoRequisitar;

private:
    QString enviar(const QString& metodo, const QString& caminho, const QByteArray& corpo, const QString& tipo);

    QString cookie_;
    std::unique_ptr<net::HttpClient> http_;
};

// The mode texts as the manager wants them ("FS-DA" -> "FSDA" ...).
QString textoModoManager(const QString& modo);

// One consult line (lerRetornoConsulta). descricao maps a status letter to its text
// (talvo_nfe.descricao_situacao); a failure is thrown as ErroManager with the prefix
// "O Manager eDoc encontrou problemas" while the record keeps what was read.
using DescricaoSituacao = std::function<QString(const QString& situacao)>;
void lerRetornoConsulta(const QString& linha, TRetornoManager& retorno, double id, const QString& delimitador,
                        AbaEdoc aba, const DescricaoSituacao& descricao);

// The recipient XML of a consult line's tail: the first 9 characters dropped, cut just
// after the closing tag.
QString extrairXmlProcessado(const QString& resto, const QString& fechamento);

// A service-status reply (validarStatus).
StatusServico lerStatusServico(const QString& retorno);

// Pieces of the manager's key=value replies. The text before the marker (empty when it
// is missing); everything after the marker and `pular` characters more (the text as it is
// when missing); "|" and ";" blanked and the text trimmed.
QString textoAte(const QString& s, const QString& marcador);
QString textoDepois(const QString& s, const QString& marcador, int pular = 0);
QString textoLimpo(QString s);

// The text of a mode-change reply after the first delimiter, trimmed (validarModo).
QString textoRetornoModo(const QString& retorno, const QString& delimitador);

} // namespace talvo::edoc
