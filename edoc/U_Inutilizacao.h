#pragma once
// Number-range voiding of NF-e, NFS-e and CT-e: the entry check, the call to the document
// manager (or, for NF-e of a company in native mode, to the native window), the reply
// rules and the row written once the voiding was accepted. The two voiding windows hold
// one Inutilizacao each and show what it says; nothing here owns a widget.

#include "edoc/U_eDocManager.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace talvo::db {
class Database;
}

namespace talvo::edoc {

// What the native window's voiding answers.
struct ResultadoInutilizacao {
    QString codigoRetorno;
    QString descricaoRetorno;
    QString protocolo;
    QString xml;
};

// The voiding operation of the native window; it registers itself while it lives.
class IInutilizarNFe {
public:
    virtual ~IInutilizarNFe() = default;
    virtual ResultadoInutilizacao InutilizarNFe(int aAno, const QString& aCNPJCPF, const QString& aModelo,
                                                const QString& aSerie, const QString& aNFIni, const QString& aNFFin,
                                                const QString& aJustificativa) = 0;
};
void registrarInutilizarNFe(IInutilizarNFe* janela);
IInutilizarNFe* inutilizarNFeRegistrado();

enum class TipoInutilizacao { NFe, NFSe, CTe };

// The voiding's own HTTP client: cookies allowed, every name and value of a posted form
// encoded by the client, the manager's cookie line (credentials checked as the manager
// window checks them) and the manager window's time-outs.
class ClienteInutilizacao {
public:
    ClienteInutilizacao();
    ~ClienteInutilizacao();

    QString ServerURL;
    int tempoConexaoMs = 15000;
    int tempoTotalMs = 300000;

    void configurar(const QString& host, const QString& porta, const QString& cnpj, const QString& grupo,
                    const QString& usuario, const QString& senha);
    QString postForm(const QString& caminho, const CamposForm& campos);
    // The form body as it goes on the wire.
    static QByteArray corpoForm(const CamposForm& campos);

private:
    QString cookie_;
    std::unique_ptr<net::HttpClient> http_;
};

// Reply rules of the voiding (validaException): throws ErroManager with the reply after
// its second comma unless the reply is an accepted voiding.
void validaExceptionInutilizacao(const QString& retorno);
// An accepted reply read (validaRetornoInutilizacao): the protocol and the message.
struct RetornoInutilizacao {
    QString protocolo;
    QString mensagem;
};
RetornoInutilizacao lerRetornoInutilizacao(const QString& retorno, TipoInutilizacao tipo);

// The row being typed in the window.
struct EntradaInutilizacao {
    QVariant serie;
    QVariant numeroInicial;
    QVariant numeroFinal;
    QString motivo;
    QVariant idEntidadeEmit;      // CT-e only
    int indicadorOperacao = 1;    // NF-e and NFS-e: 0 entrada, 1 saída
};

// The first entry failure, in the order the window checks them; nullopt when the entry
// may be sent. aviso: shown as a warning rather than an error.
struct FalhaEntrada {
    QString texto;
    bool aviso = false;
};
std::optional<FalhaEntrada> verificaEntrada(const EntradaInutilizacao& e, TipoInutilizacao tipo);

class Inutilizacao {
public:
    // A null database: the plug-in's "Data_Base", found by name.
    Inutilizacao(db::Database* banco, TipoInutilizacao tipo);
    ~Inutilizacao();

    TipoInutilizacao tipo() const { return tipo_; }
    ClienteInutilizacao& cliente() { return cliente_; }

    EntradaInutilizacao entrada;
    QVariant codigoEmpresa; // the current company, or the CT-e window's chosen company
    bool semEmpresa = false; // CT-e: the company has no carrier of its own, the row is stored without it

    // Checks the entry and runs the voiding; every message is shown here. True when the
    // voiding was accepted and its row saved (the entry is then cleared for a new row).
    bool inutiliza();

    // The protocol and message of the last accepted reply.
    QString protocolo() const { return protocolo_; }
    QString retorno() const { return retorno_; }
    // The id of the last row saved.
    QVariant idGravado() const { return idGravado_; }

    // The history of accepted voidings the window lists (NF-e and NFS-e by company and
    // kind, CT-e by issuer), newest first.
    static QString sqlHistorico(TipoInutilizacao tipo);

private:
    void enviaInutilizacao(const QString& ini, const QString& fin, const QVariant& empresa, const QString& serie,
                           const QString& motivo);
    void enviaNFe(const QString& ini, const QString& fin, const QVariant& empresa, const QString& serie,
                  const QString& motivo);
    void enviaCTe(const QString& ini, const QString& fin, const QVariant& empresa, const QString& serie,
                  const QString& motivo);
    void aceitar(const QString& retornoManager);
    QVariant gravar(const QString& protocolo);
    void gravaXMLInutilizacao(const QVariant& id, const QString& xml);

    db::Database* banco_;
    TipoInutilizacao tipo_;
    ClienteInutilizacao cliente_;
    QString protocolo_;
    QString retorno_;
    QVariant idGravado_;
};

} // namespace talvo::edoc
