#pragma once
// A fake document manager on 127.0.0.1: answers the /ManagerAPIWeb/ paths of the
// manager-mode window in the manager's reply layouts. A sent batch is converted with the
// fiscal kit, signed and checked against the authority's schema, as the manager does before
// it sends; it is remembered by its number with the access keys of its notes. Each key
// answers the outcome the test set for it; otherwise a note that fails the schema is
// rejected (225), one the authority refuses past its schema (tests/support/faketax/
// AuthorityRules.h: CNPJ digits, totals, CFOP against the destination) rejected with the
// authority's code, and a sound one authorised. A cancellation turns an authorised key into a
// cancelled one; a key the manager never received answers its handle-not-found exception.
// The cancellation and correction-letter events it builds from what it receives are signed
// and checked against their schemas too; one the schema refuses answers 215.
// Paths can be made to answer an "EXCEPTION" reply, to hang, or to answer a line of the
// test's own.

#include "tests/support/fakehttp/FakeHttpServer.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>

namespace talvo::test {

struct DocumentoManager {
    QString situacao = QStringLiteral("AUTORIZADA"); // the manager's word
    QString cstat = QStringLiteral("100");
    QString motivo = QStringLiteral("Autorizado o uso da NF-e");
    QString protocolo;                                // empty: made up from the key
    QString dataAutorizacao = QStringLiteral("18/12/2026 10:15:00");
    QString numero;
    QString serie = QStringLiteral("1");
    bool comXml = true;                               // the batch consult carries the XML
    QString linhaCrua;                                // answered instead of the built line
    QString falhaEsquema;                             // the validator's message of a rejected note
    QString xml;                                      // the signed note, when the manager received it
    QString aposResolver;                             // nfce/resolve moves the document to this word
};

// An event the manager built from a cancellation or a correction letter it received, signed,
// and the validator's message when the authority's schema refused it.
struct EventoManager {
    QString tipo;  // "110111" cancellation, "110110" correction letter
    QString chave;
    QString xml;
    QString falhaEsquema;
};

// A number-range voiding as the manager received it: its path, the form fields decoded
// (the CT-e "arquivo" once more), and the signed inutNFe or inutCTe built from them.
struct InutilizacaoManager {
    QString caminho;
    QMap<QString, QString> campos;
    QString xml;
    QString falhaEsquema;
};

// A CT-e as the manager takes it from cte/envia: converted from its TX2, signed, and checked
// against the CT-e 4.00 schema and its road modal's; falhaEsquema is the validator's message.
struct CTeRecebido {
    QString chave;
    QString xml;
    QString falhaEsquema;
};

// An RPS as the NFS-e service holds it, by its integration id (the note's id).
struct RpsManager {
    QString handle;
    QString nrps;
    QString serie = QStringLiteral("1");
    QString situacao = QStringLiteral("AUTORIZADA"); // the manager's word, or a letter
    QString motivo = QStringLiteral("RPS convertido em NFS-e");
    QString protocolo;
    QString dataAutorizacao = QStringLiteral("18/12/2026 10:15:00");
    QString dataCancelamento;
    QString protocoloCancelamento;
    QString cnpj;
    // Only the handle is known: consults by integration id or by number find nothing.
    bool soHandle = false;
    // The consult by integration id finds nothing; by number it does.
    bool foraDaIntegracao = false;
    QString tx2; // the RPS lines as received
};

// An MDF-e as the manager takes it from mdfe/envia: one manifest of the batch converted from
// its TX2, signed, and checked against the MDF-e 3.00 schema and its road modal's.
struct MDFeRecebido {
    QString chave;
    QString lote;
    QString xml;
    QString falhaEsquema;
};

class FakeEdocManager {
public:
    // Converts, signs and checks one CT-e text (a conversion error is raised as KitError).
    static CTeRecebido receberCTe(const QString& tx2);

    explicit FakeEdocManager(QString delimitador = QStringLiteral("|"));

    FakeHttpServer& servidor() { return server_; }
    std::uint16_t porta() const { return server_.port(); }

    // Outcome of a key in the consults that follow.
    void definir(const QString& chave, const DocumentoManager& documento);
    // nfce/consulta: older documents of the key, answered after the current one.
    void anteriores(const QString& chave, const QStringList& linhas);
    // The path (without query) answers "EXCEPTION" + delimiter + classe + delimiter + texto.
    void excecao(const QString& caminho, const QString& classe, const QString& texto);
    // The path waits this long before answering.
    void atraso(const QString& caminho, int ms);
    // The batch consult answers these lines instead of one per key of the batch.
    void respostaLote(const QStringList& linhas);
    // What nfe/email answers ("E-mail enviado com sucesso" unless set).
    void respostaEmailNFe(const QString& resposta);

    QString modo() const;
    void setModo(const QString& modo);
    void setNumeracaoAutomatica(bool ligada);
    // The reply of <kind>/modo?GETVENCIMENTOCERTIFICADO (the expiry date-time, or empty).
    void setVencimentoCertificado(const QString& resposta);
    void setCookieExigido(const QString& cookie); // empty: any
    // The events view of a key (nfe/consulta with Visao=TspdVWEventos): these lines, or
    // "Nenhum registro encontrado" when none were set.
    void definirEventos(const QString& chave, const QStringList& linhas);
    // Correction letters (nfe/envia with DOCUMENTO=CCE): the next sends answer these lines in
    // order; when none is left a letter is authorised with a protocol of its own.
    void respostasCCe(const QStringList& respostas);
    // The fields of every letter received, decoded, in order.
    QList<QMap<QString, QString>> cartasCCe() const;
    // One field of a form body ("a=1&b=2"), decoded.
    static QString campoForm(const std::string& corpoForm, const QString& campo);

    // Voidings (nfe/, nfse/ and cte/inutiliza): the next replies of that path, in order,
    // instead of the built one; and every voiding received.
    void respostasInutilizacao(const QString& caminho, const QStringList& respostas);
    QList<InutilizacaoManager> inutilizacoes() const;
    // Coupon cancellations (nfce/cancela): the fields of each post; with `manter` the event is
    // registered but the coupon stays authorised at the manager.
    QList<QMap<QString, QString>> cancelamentosNFCe() const;
    void manterAutorizadaAoCancelar(bool manter);

    // MDF-e driver events (mdfe/inccond): the fields of each post, decoded, in order.
    QList<QMap<QString, QString>> condutoresMDFe() const;
    // The raw form bodies of those posts.
    QStringList corposCondutoresMDFe() const;

    // Cancellation events and correction letters received, in order.
    QList<EventoManager> eventos() const;

    // Batches received: number -> keys in order.
    QMap<QString, QStringList> lotes() const;
    // The TX2 batch as nfe/envia receives it; the reply text.
    QString enviar(const QString& tx2);
    // What the manager knows of a key (empty situacao: never received nor set).
    DocumentoManager documento(const QString& chave) const;
    // The key's answer in one batch: the refusal of a note the batch sent again, or documento.
    DocumentoManager documentoNoLote(const QString& lote, const QString& chave) const;
    // Keys discarded and resolved, in order.
    QStringList descartadas() const;
    QStringList resolvidas() const;
    // The CT-e sends (cte/envia), the "arquivo" field decoded, in order. A CT-e key answers
    // what the test set for it; the batch consult answers respostaLote.
    QStringList enviosCTe() const;

    // NFS-e service. A sent batch registers every RPS under its integration id with a new
    // handle and answers one line per RPS (handle, delimiter, "RPS recebido"), or these lines.
    void definirRps(const QString& idIntegracao, const RpsManager& rps);
    RpsManager rps(const QString& idIntegracao) const;
    void respostaEnvioNFSe(const QStringList& linhas);
    // What nfse/envia, resolve, descarta and email received, decoded, in order (a mail's
    // fields are its form lines; the resolve's and discard's their form fields).
    QStringList lotesNFSe() const;
    QList<QMap<QString, QString>> resolucoesNFSe() const;
    QList<QMap<QString, QString>> descartesNFSe() const;
    QList<QMap<QString, QString>> emailsNFSe() const;
    // Every nfse/consulta query as received (decoded), in order.
    QStringList consultasNFSe() const;

    // CT-e mails (cte/email) and NFS-e XML exports (nfse/exportaxml): their fields, decoded, in order.
    QList<QMap<QString, QString>> emailsCTe() const;
    QList<QMap<QString, QString>> exportacoesNFSe() const;

    // The TX2 text of a sent batch (body decoded).
    static QString decodificar(const std::string& corpoForm, const QString& campo);

    // ---- MDF-e. A sound manifest of mdfe/envia is authorised (in contingency mode registered),
    // one the schema refuses is rejected (225), unless the test set its key with definir. The
    // consults answer the fields their request names, in that order.
    static QList<MDFeRecebido> receberMDFe(const QString& lote);
    QList<MDFeRecebido> mdfesRecebidos() const;
    // The "arquivo" field of each mdfe/envia, decoded, in order.
    QStringList enviosMDFe() const;
    // Every MDF-e request as op + "?" + query (decoded), in order.
    QStringList pedidosMDFe() const;
    QStringList resolvidasMDFe() const;
    // mdfe/envia answers these lines instead of one per manifest.
    void respostaEnvioMDFe(const QStringList& linhas);
    // The MDF-e service's mode word in the status ("Normal" unless set or switched).
    void setModoMDFe(const QString& modo);
    // One consult field of a key, by its request name (dtencerramento, nprotenc, ...).
    void definirCampoMDFe(const QString& chave, const QString& campo, const QString& valor);

private:
    std::optional<FakeReply> responderMDFe(const QString& op, const QString& consulta, const std::string& corpo);
    QString campoMDFe(const QString& chave, const QString& campo) const;
    QList<MDFeRecebido> mdfesRecebidos_;
    QStringList enviosMDFe_;
    QStringList pedidosMDFe_;
    QStringList resolvidasMDFe_;
    QStringList respostaEnvioMDFe_;
    QString modoMDFe_ = QStringLiteral("Normal");
    QMap<QString, QMap<QString, QString>> camposMDFe_;

public:
    // Printing (<kind>/imprime): every query received, decoded, in order; a key whose
    // print answers this text instead of "OK"; a key whose url=1 reply names this address;
    // mdfe/imprime answers like cte/imprime. The PDF an NF-e's address names is the note's
    // DANFE, drawn by the fiscal kit (a key the manager holds no note of gets a blank page).
    QStringList impressoes() const;
    void falhaImpressao(const QString& chave, const QString& resposta);
    void enderecoImpressao(const QString& chave, const QString& endereco);

private:
    std::optional<FakeReply> responderImpressao(const QString& op, const QString& consulta);
    // The DANFE of a /arquivos/<key>.pdf the manager holds the note of.
    std::optional<FakeReply> danfe(const QString& caminho) const;
    QStringList impressoes_;
    QMap<QString, QString> falhasImpressao_;
    QMap<QString, QString> enderecosImpressao_;
    FakeReply responder(const FakeRequest& r);
    // doc: the key's answer in one batch, when it differs from the document the manager holds.
    QString linhaConsulta(const QString& chave, bool comXml, const DocumentoManager* doc = nullptr) const;
    QString processada(const QString& chave, const QString& protocolo) const;
    FakeReply receberLote(const QString& tx2);
    FakeReply naoEncontrada(const QString& chave) const;
    FakeReply naoEncontradaCTe(const QString& chave) const;
    FakeReply receberInutilizacao(const QString& caminho, const std::string& corpo);
    // The authority's refusal of an event on a key (code and text), before its own checks:
    // a wrong check digit, a key of another kind, a document it never received, one cancelled
    // or not authorised; empty when the key may take the event.
    QStringList recusaEvento(const QString& chave, const QString& modelo, const QString& documento) const;
    // An event's sequence of its type already registered for the key.
    bool eventoRepetido(const QString& chave, const QString& tipo, const QString& sequencia) const;
    void registrarEvento(const QString& chave, const QString& tipo, const QString& sequencia);
    // The authority's refusal of a voiding (code and text), or empty: a reversed range, a number
    // of the range already used, a range that overlaps one voided before.
    QStringList recusaInutilizacao(const QString& cnpj, const QString& modelo, const QString& serie, qint64 inicio,
                                   qint64 fim) const;
    // A number of a range voided before (the authority refuses a note sent with it).
    bool numeroInutilizado(const QString& chave) const;
    EventoManager receberEvento(const QString& tipo, const QString& chave, const QString& detalhe,
                                const QString& dhEvento, const QString& sequencia, const QString& lote,
                                bool cte = false);

    FakeHttpServer server_;
    QString d_;
    mutable std::mutex m_;
    QMap<QString, DocumentoManager> documentos_;
    QMap<QString, QString> excecoes_;
    QMap<QString, QStringList> anteriores_;
    QMap<QString, int> atrasos_;
    QStringList respostaLote_;
    QMap<QString, QStringList> lotes_;
    // The keys a batch sent again: the authority's refusal of the repeat, by batch and key.
    QMap<QString, QMap<QString, DocumentoManager>> repetidasLote_;
    QSet<QString> recebidas_; // keys received in a batch (not only set by the test)
    QStringList descartadas_;
    QStringList resolvidas_;
    QStringList enviosCTe_;
    QString modo_ = QStringLiteral("NORMAL");
    bool numeracaoAutomatica_ = false;
    QString vencimentoCertificado_;
    QString respostaEmailNFe_ = QStringLiteral("E-mail enviado com sucesso");
    QString cookieExigido_;
    QMap<QString, QStringList> eventos_;
    QStringList respostasCCe_;
    QList<QMap<QString, QString>> cartasCCe_;
    QMap<QString, QStringList> respostasInut_;
    QList<InutilizacaoManager> inutilizacoes_;
    QList<QMap<QString, QString>> cancelamentosNFCe_;
    QList<QMap<QString, QString>> condutoresMDFe_;
    QStringList corposCondutoresMDFe_;
    bool manterAutorizadaAoCancelar_ = false;
    QList<EventoManager> eventosRecebidos_;
    int protocolosInut_ = 0;
    // The events registered, by key and type, with their sequences.
    QMap<QString, QSet<QString>> sequenciasEventos_;
    struct FaixaInutilizada {
        QString cnpj, modelo, serie;
        qint64 inicio = 0, fim = 0;
    };
    QList<FaixaInutilizada> faixasInutilizadas_;
    std::optional<FakeReply> responderNFSe(const QString& op, const QString& consulta, const std::string& corpo);
    QString linhaRps(const QString& id) const;
    // Cancellation XML, CT-e mail and NFS-e export (FakeEdocManagerDocumentos.cpp).
    std::optional<FakeReply> responderDocumentos(const QString& op, const QString& consulta, const std::string& corpo);
    QList<QMap<QString, QString>> emailsCTe_;
    QList<QMap<QString, QString>> exportacoesNFSe_;
    QMap<QString, RpsManager> rps_;
    QStringList respostaEnvioNFSe_;
    QStringList lotesNFSe_;
    QList<QMap<QString, QString>> resolucoesNFSe_;
    QList<QMap<QString, QString>> descartesNFSe_;
    QList<QMap<QString, QString>> emailsNFSe_;
    QStringList consultasNFSe_;
    int handles_ = 0;

public:
    // MDF-e events and services (mdfe/cancela, encerra, inccond, email, xml). Each event is
    // built from the posted fields, signed and checked against eventoMDFe and its own
    // detail's schema; a refused one answers 215 and changes nothing.
    struct EncerramentoMDFe {
        QString data;      // dd/mm/yyyy hh:mm:ss of the event
        QString protocolo;
    };
    EncerramentoMDFe encerramentoMDFe(const QString& chave) const;
    QList<EventoManager> eventosMDFe() const;
    // The fields of every mdfe/cancela and mdfe/encerra post, decoded; the lines of every
    // mdfe/email post, decoded; the keys mdfe/xml handed out.
    QList<QMap<QString, QString>> cancelamentosMDFe() const;
    QList<QMap<QString, QString>> encerramentosMDFe() const;
    QList<QMap<QString, QString>> emailsMDFe() const;
    QStringList xmlsMDFe() const;

private:
    std::optional<FakeReply> responderMDFeEventos(const QString& op, const QString& consulta, const FakeRequest& r);
    EventoManager receberEventoMDFe(const QString& tipo, const QString& chave, const QString& dhEvento, const QString& detalhe,
                                    const char* esquemaDetalhe);
    QMap<QString, EncerramentoMDFe> encerramentosMDFeChave_;
    QList<EventoManager> eventosMDFe_;
    QList<QMap<QString, QString>> cancelamentosMDFe_;
    QList<QMap<QString, QString>> encerramentosMDFe_;
    QList<QMap<QString, QString>> emailsMDFe_;
    QStringList xmlsMDFe_;
};

} // namespace talvo::test
