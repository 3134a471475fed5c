// The fake manager's MDF-e service: send, consults by key (status fields, XML, cancellation
// XML), resolve, discard, service status and mode switch.

#include "tests/support/fakeedoc/FakeEdocManager.h"

#include "platform/fiscalkit/Certificate.h"
#include "platform/fiscalkit/Components.h"
#include "platform/fiscalkit/Convert.h"
#include "platform/fiscalkit/KitError.h"
#include "platform/fiscalkit/SchemaRoot.h"
#include "platform/fiscalkit/Signer.h"
#include "tests/support/faketax/AuthorityRules.h"

#include <QByteArray>

#include <stdexcept>

namespace talvo::test {

// The manager's signing certificate (FakeEdocManager.cpp).
const fiscalkit::A1Certificate& certificadoGerenciador();

namespace {

// Decodes one form-encoded piece. Plus signs become spaces before the percent escapes are undone,
// so an escaped plus survives: "a%2Bb+c" gives "a+b c". In the other order both would end as
// spaces.
QString decodificado(const std::string& s)
{
    QByteArray b = QByteArray::fromStdString(s);
    b.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(b));
}

// Returns the first field whose decoded name matches exactly, case included. The body is cut at &
// and = while still encoded, so an escaped & inside a value cannot split it. A missing field and
// an empty one both come back empty.
QString campo(const std::string& corpo, const QString& nome)
{
    for (const QString& par : QString::fromStdString(corpo).split(u'&', Qt::SkipEmptyParts))
        if (decodificado(par.section(u'=', 0, 0).toStdString()) == nome)
            return decodificado(par.section(u'=', 1).toStdString());
    return {};
}

// Errors travel with status 200 too, so a client can tell them from success only by the text of
// the body.
FakeReply texto(const QString& corpo)
{
    return FakeReply::text(200, corpo.toStdString(), "text/plain; charset=utf-8");
}

// Turns the validator's KitError into its text, so an empty result means the XML fits the schema.
// Other exceptions pass through.
QString falhaEsquemaMDFe(const QString& xml, const char* esquema)
{
    try {
        fiscalkit::validateXml(xml.toStdString(), fiscalkit::schemaRoot() + "/mdfe/" + esquema);
    } catch (const fiscalkit::KitError& e) {
        return e.text();
    }
    return {};
}

// Takes one manifest from tx2 to signed XML and checks it. A schema failure is kept in the result,
// while a KitError from converting or signing leaves the method and is answered by responderMDFe.
MDFeRecebido receberUm(const QString& tx2)
{
    fiscalkit::ConvertOptions opcoes;
    opcoes.removeAccents = QString::fromUtf8(fiscalkit::AcentosPadrao);
    MDFeRecebido r;
    // The environment and the batch number are read from the raw lines first, because the options
    // must be complete before convertMDFe runs.
    for (const QString& linha : tx2.split(QStringLiteral("\r\n"))) {
        if (linha.startsWith(QStringLiteral("tpAmb_6="), Qt::CaseInsensitive))
            opcoes.tpAmb = linha.mid(8).toInt();
        if (linha.startsWith(QStringLiteral("idLote="), Qt::CaseInsensitive))
            r.lote = linha.mid(7);
    }
    opcoes.qrCodeBase = [](const std::string&) { return std::string("https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"); };
    // Answers with the Base64 of the text it is given, so the same key yields the same value on
    // every run.
    opcoes.signKey = [](const std::string& chave) { return std::string(QByteArray::fromStdString(chave).toBase64().constData()); };
    r.xml = QString::fromStdString(fiscalkit::signXml(fiscalkit::convertMDFe(tx2, opcoes), certificadoGerenciador()));
    // The key is the 44 characters after Id="MDFe in the signed XML, so it is the one the
    // converter wrote and not one read from the tx2 lines.
    r.chave = r.xml.section(QStringLiteral("Id=\"MDFe"), 1).left(44);
    r.falhaEsquema = falhaEsquemaMDFe(r.xml, "mdfe_v3.00.xsd");
    const int de = r.xml.indexOf(QStringLiteral("<rodo>")), ate = r.xml.indexOf(QStringLiteral("</rodo>"));
    // The road block gets a second check against its own schema, only when the first passed, so
    // the first failure text is not overwritten. Cut out of the document it loses the inherited
    // namespace, hence the rebuilt opening tag. With de = 100 and ate = 150, mid(106, 51) takes
    // the 44 characters of content and the 7 of the closing tag.
    if (r.falhaEsquema.isEmpty() && de >= 0 && ate > de)
        r.falhaEsquema = falhaEsquemaMDFe(QStringLiteral("<rodo xmlns=\"http://www.portalfiscal.inf.br/mdfe\">")
                                              + r.xml.mid(de + 6, ate + 7 - de - 6),
                                          "mdfeModalRodoviario_v3.00.xsd");
    return r;
}

} // namespace

// Works on its argument alone and records nothing. If one manifest fails to convert, the KitError
// ends the whole batch and no list is returned.
QList<MDFeRecebido> FakeEdocManager::receberMDFe(const QString& lote)
{
    // the batch holds one "incluirenviMDFe" part per manifest after its "Formato=tx2" line
    QList<MDFeRecebido> r;
    QStringList atual;
    // Each part gets the format line back, because receberUm converts it as a complete tx2 text.
    // The check for an empty list keeps the first marker from producing a manifest out of nothing.
    const auto fechar = [&] {
        if (!atual.isEmpty())
            r << receberUm(QStringLiteral("Formato=tx2\r\n") + atual.join(QStringLiteral("\r\n")));
        atual.clear();
    };
    for (const QString& linha : lote.split(QStringLiteral("\r\n"))) {
        // The open part is closed before the marker is appended, so the marker becomes the first
        // line of the part it starts.
        if (linha.compare(QStringLiteral("incluirenviMDFe"), Qt::CaseInsensitive) == 0)
            fechar();
        if (linha.compare(QStringLiteral("Formato=tx2"), Qt::CaseInsensitive) != 0)
            atual << linha;
    }
    // No marker follows the last manifest, so it has to be closed here or it would be lost.
    fechar();
    return r;
}

// Holds the manifests that were converted, schema failures and repeated sends included. The list
// is copied while the lock is held.
QList<MDFeRecebido> FakeEdocManager::mdfesRecebidos() const
{
    std::lock_guard l(m_);
    return mdfesRecebidos_;
}

// Holds the batch texts as decoded from the post, including those whose conversion failed and
// which therefore add nothing to mdfesRecebidos.
QStringList FakeEdocManager::enviosMDFe() const
{
    std::lock_guard l(m_);
    return enviosMDFe_;
}

// Each entry is the operation, a question mark and the query; the mark is there even when the
// query is empty.
QStringList FakeEdocManager::pedidosMDFe() const
{
    std::lock_guard l(m_);
    return pedidosMDFe_;
}

// Lists the keys of resolve requests that found a document, in order and with repeats.
QStringList FakeEdocManager::resolvidasMDFe() const
{
    std::lock_guard l(m_);
    return resolvidasMDFe_;
}

// Replaces only the text answered to a send; the manifests are still recorded and judged. It stays
// in force for later sends until an empty list brings the computed lines back.
void FakeEdocManager::respostaEnvioMDFe(const QStringList& linhas)
{
    std::lock_guard l(m_);
    respostaEnvioMDFe_ = linhas;
}

// The text is stored as given, and sending compares it with "Normal" exactly, so any other
// spelling counts as contingency.
void FakeEdocManager::setModoMDFe(const QString& modo)
{
    std::lock_guard l(m_);
    modoMDFe_ = modo;
}

// The value wins over what campoMDFe would work out, even when it is empty. The name is matched
// without regard to case, the key exactly. It creates no document, so a consult for an unknown key
// still fails.
void FakeEdocManager::definirCampoMDFe(const QString& chave, const QString& campo, const QString& valor)
{
    std::lock_guard l(m_);
    camposMDFe_[chave][campo.toLower()] = valor;
}

// Looks for a value set by definirCampoMDFe first, then derives one from the document. An unknown
// name gives an empty string, which keeps the positions in a joined reply. It takes no lock of its
// own.
QString FakeEdocManager::campoMDFe(const QString& chave, const QString& nome) const
{
    const QString n = nome.toLower();
    if (camposMDFe_.value(chave).contains(n))
        return camposMDFe_.value(chave).value(n);
    const DocumentoManager d = documentos_.value(chave);
    // A cancelled or closed manifest was authorised before, so it still shows its protocol and
    // authorisation date.
    const bool autorizada = d.situacao == QLatin1String("AUTORIZADA") || d.situacao == QLatin1String("CANCELADA")
        || d.situacao == QLatin1String("ENCERRADA");
    // Without a stored protocol, one is made of "9" and the 14 key characters from position 25, so
    // it is 15 long and stable for each key.
    if (n == QLatin1String("nprotenvio"))
        return !autorizada ? QString() : d.protocolo.isEmpty() ? QStringLiteral("9") + chave.mid(25, 14) : d.protocolo;
    if (n == QLatin1String("chave"))
        return chave;
    if (n == QLatin1String("cstat"))
        return d.cstat;
    if (n == QLatin1String("motivo"))
        return d.motivo;
    if (n == QLatin1String("situacao"))
        return d.situacao;
    if (n == QLatin1String("envemail"))
        return QStringLiteral("N");
    if (n == QLatin1String("dtautorizacao"))
        return autorizada ? d.dataAutorizacao : QString();
    // The number is taken from nine key digits and passes through an integer to drop the zeros on
    // the left: "000000123" gives "123".
    if (n == QLatin1String("nmdf"))
        return d.numero.isEmpty() ? QString::number(chave.mid(25, 9).toLongLong()) : d.numero;
    if (n == QLatin1String("serie"))
        return d.serie;
    // The batch number is the text between the first <idLote> and the next tag of the stored XML;
    // it is empty when there is no XML or no such tag.
    if (n == QLatin1String("nlote"))
        return d.xml.isEmpty() ? QString() : d.xml.section(QStringLiteral("<idLote>"), 1).section(u'<', 0, 0);
    return {};
}

// An empty optional means the request is not answered here and is left to the caller. Like
// campoMDFe, it takes no lock itself.
std::optional<FakeReply> FakeEdocManager::responderMDFe(const QString& op, const QString& consulta, const std::string& corpo)
{
    // Driver inclusion is left out before anything is recorded, so it does not appear in
    // pedidosMDFe; responderMDFeEventos answers it.
    if (!op.startsWith(QStringLiteral("mdfe/")) || op == QLatin1String("mdfe/inccond"))
        return std::nullopt;
    // Recorded before the operation is examined, so requests this method then declines are listed
    // as well.
    pedidosMDFe_ << op + u'?' + consulta;
    const auto naoEncontrada = [this](const QString& chave) {
        return texto(QStringLiteral("EXCEPTION") + d_ + QStringLiteral("EspdManMDFeHandleNotFoundException") + d_
                     + QStringLiteral("Nenhum documento encontrado para a chave ") + chave);
    };
    if (op == QLatin1String("mdfe/status"))
        return texto(QStringLiteral("AMBIENTE=2 - Homologação|MODOATUAL=") + modoMDFe_
                     + QStringLiteral("|NORMAL=107|Serviço em Operação|[Estatística]|TempoMedio=1"));
    if (op == QLatin1String("mdfe/modo")) {
        if (!consulta.startsWith(QStringLiteral("Modo="), Qt::CaseInsensitive))
            return std::nullopt;
        // Anything but NORMAL, in any case, switches to contingency: "Modo=normal" stores "Normal"
        // and "Modo=abc" stores "Contingencia".
        const QString pedido = consulta.mid(5).toUpper();
        modoMDFe_ = pedido == QLatin1String("NORMAL") ? QStringLiteral("Normal") : QStringLiteral("Contingencia");
        return texto(QStringLiteral("OK") + d_ + QStringLiteral(" Modo alterado para ") + modoMDFe_);
    }
    if (op == QLatin1String("mdfe/envia")) {
        const QString arquivo = campo(corpo, QStringLiteral("arquivo"));
        // Recorded before conversion, so a batch that cannot be converted is still visible to the
        // test.
        enviosMDFe_ << arquivo;
        QList<MDFeRecebido> recebidos;
        try {
            recebidos = receberMDFe(arquivo);
        } catch (const fiscalkit::KitError& e) {
            // Nothing has been stored yet at this point, so one bad manifest refuses the batch
            // without leaving documents behind.
            return texto(QStringLiteral("EXCEPTION") + d_ + QStringLiteral("EspdManTx2Exception") + d_ + e.text());
        }
        const bool contingencia = modoMDFe_ != QLatin1String("Normal");
        QStringList linhas;
        for (const MDFeRecebido& m : recebidos) {
            mdfesRecebidos_ << m;
            // Must be read before the next line, since operator[] creates the entry and the key
            // would then look known. A key sent twice also counts as known, so it keeps its first
            // outcome and XML.
            const bool definido = documentos_.contains(m.chave); // the outcome the test set
            DocumentoManager& d = documentos_[m.chave];
            if (d.xml.isEmpty())
                d.xml = m.xml;
            if (!definido) {
                d.motivo = QStringLiteral("Autorizado o uso do MDF-e");
                // The order decides the outcome: schema first, then the authority's rules, and
                // contingency only for a manifest that passed both. An accepted one keeps the
                // situation and status a new DocumentoManager starts with.
                if (!m.falhaEsquema.isEmpty()) {
                    d.situacao = QStringLiteral("REJEITADA");
                    d.cstat = QStringLiteral("225");
                    d.motivo = QStringLiteral("Rejeição: Falha no Schema XML do MDFe");
                    d.falhaEsquema = m.falhaEsquema;
                } else if (const Refusal recusa = checkDocument(m.xml.toStdString()); recusa.refused()) {
                    d.situacao = QStringLiteral("REJEITADA");
                    d.cstat = QString::fromStdString(recusa.cStat);
                    d.motivo = QStringLiteral("Rejeição: ") + QString::fromStdString(recusa.reason);
                } else if (contingencia) {
                    d.situacao = QStringLiteral("REGISTRADA");
                    d.cstat = QStringLiteral("999");
                    d.motivo = QStringLiteral("MDFe registrado em contingência");
                }
            }
            // The line acknowledges receipt whatever the outcome; a rejection shows only when the
            // key is consulted. In contingency the key comes first, otherwise the batch number
            // does.
            linhas << (contingencia ? m.chave + d_ + QStringLiteral("999") + d_ + QStringLiteral("Documento registrado em CONTINGÊNCIA")
                                    : m.lote + d_ + m.chave + d_ + QStringLiteral("Documento recebido"));
        }
        if (!respostaEnvioMDFe_.isEmpty())
            linhas = respostaEnvioMDFe_;
        return texto(linhas.join(QStringLiteral("\r\n")));
    }
    if (op == QLatin1String("mdfe/consulta")) {
        const QString chave = consulta.section(QStringLiteral("Filtro=chave="), 1).section(u'&', 0, 0);
        const QString campos = consulta.section(QStringLiteral("Campos="), 1).section(u'&', 0, 0);
        if (!documentos_.contains(chave))
            return naoEncontrada(chave);
        const DocumentoManager d = documentos_.value(chave);
        // The XML is returned only when it is the sole field asked for; inside a list the name
        // goes to campoMDFe like the others.
        if (campos == QLatin1String("xml"))
            return texto(d.xml);
        if (campos == QLatin1String("xmlcancdestinatario"))
            return texto(d.situacao != QLatin1String("CANCELADA")
                             ? QString()
                             : QStringLiteral("<![CDATA[<procCancMDFe><chMDFe>") + chave
                                   + QStringLiteral("</chMDFe></procCancMDFe>]]>"));
        QStringList valores;
        // Values follow the order requested. "situacao,foo,serie" gives three positions with the
        // middle one empty, unless the test set foo.
        for (const QString& nome : campos.split(u','))
            valores << campoMDFe(chave, nome);
        return texto(valores.join(d_));
    }
    if (op == QLatin1String("mdfe/resolve") || op == QLatin1String("mdfe/descarta")) {
        const QString chave = campo(corpo, QStringLiteral("chaveNota"));
        if (!documentos_.contains(chave))
            return naoEncontrada(chave);
        if (op == QLatin1String("mdfe/descarta")) {
            // Discarding only notes the key: the document stays and can still be consulted.
            descartadas_ << chave;
            return texto(QStringLiteral("OK") + d_ + QStringLiteral("Documento descartado"));
        }
        resolvidasMDFe_ << chave;
        DocumentoManager& d = documentos_[chave];
        // The new situation is set before the values are gathered, so the reply already shows it.
        // Status and reason are left as they were.
        if (!d.aposResolver.isEmpty())
            d.situacao = d.aposResolver;
        QStringList valores;
        for (const char* nome : {"nprotenvio", "chave", "cstat", "motivo", "situacao"})
            valores << campoMDFe(chave, QString::fromLatin1(nome));
        return texto(valores.join(d_));
    }
    return std::nullopt;
}

} // namespace talvo::test
