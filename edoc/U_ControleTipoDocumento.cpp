/*
 * Reads the tax authority's replies into flat records, sets up the kit components and converts the
 * dates and times exchanged. The readers share one path: the reply is parsed, the children of its
 * root are matched by name and their texts copied, and the reply's lines are kept beside the
 * values. A blank reply gives a default record, while one that cannot be parsed raises
 * ErroRetornoSefaz. The component set-up takes its values from the shared company parameters, so
 * those must be loaded before a Configurar function runs.
 */
#include "edoc/U_ControleTipoDocumento.h"

#include "platform/xml/Xml.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <functional>
#include <optional>

namespace talvo::edoc {

namespace {

// Replies are small; a deep or huge one is broken or hostile.
xml::ReadLimits replyLimits()
{
    // Applied in load, so the limits hold for the replies of all the readers.
    xml::ReadLimits l;
    l.maxBytes = 64u * 1024u * 1024u;
    l.maxDepth = 64;
    return l;
}

// The parsed reply, or nothing when the text holds no element at all.
std::optional<xml::Document> load(const QString& retorno)
{
    // A blank reply is no error: the readers return their record untouched, with XML empty too.
    if (retorno.trimmed().isEmpty())
        return std::nullopt;
    // The parser gets a view into this array, so the array needs a name and must outlive the call.
    const QByteArray bytes = retorno.toUtf8();
    try {
        return xml::Document::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())), replyLimits());
    } catch (const xml::Error& e) {
        // Parser errors are turned into the readers' own exception type, so a caller has one type
        // to catch for a bad reply.
        throw ErroRetornoSefaz(std::string("Retorno da SEFAZ inválido: ") + e.what());
    }
}

// Splits on line feeds and drops one carriage return per line, so both line-ending styles give the
// same list. Empty lines are kept, and a text that ends in a line feed yields a last empty entry.
QStringList lines(const QString& retorno)
{
    QStringList out = retorno.split(QLatin1Char('\n'));
    for (QString& l : out)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return out;
}

bool is(const xml::Element* e, const char* name)
{
    return e->name() == name;
}

// For elements a reader cannot do without. The result points into the parsed document and is valid
// no longer than that document.
const xml::Element& required(const xml::Element& parent, const char* name)
{
    const xml::Element* e = parent.childNamed(name);
    if (!e)
        throw ErroRetornoSefaz(std::string("Retorno da SEFAZ sem o elemento ") + name + " em " + parent.name() + ".");
    return *e;
}

// Visits direct children in document order, without descending. A return inside the callback ends
// the work on that child alone, as continue would in a loop.
void eachChild(const xml::Element& e, const std::function<void(const xml::Element&)>& f)
{
    for (const xml::Element* c : e.children())
        f(*c);
}

// The authorisation protocol of NF-e, CT-e or MDF-e: the children of its first child.
void readProt(const xml::Element& prot, const char* keyName, TRetornoManager& r)
{
    // The first child is taken whatever its name. A protocol without children leaves the record as
    // it was, and so does a missing field.
    const xml::Element* inf = prot.firstChild();
    if (!inf)
        return;
    eachChild(*inf, [&](const xml::Element& c) {
        if (c.name() == keyName)
            r.chaveAcesso = c.qtext();
        else if (is(&c, "nProt"))
            r.protocolo = c.qtext();
        else if (is(&c, "dhRecbto"))
            r.dataAutorizacao = ConverteDataHoraSefaz(c.qtext());
    });
}

// The events of a procEvento...: only the types given are read.
void readEvents(const xml::Element& proc, const char* retName, const char* keyName, TRetornoManager& r)
{
    eachChild(proc, [&](const xml::Element& ret) {
        if (ret.name() != retName)
            return;
        const xml::Element* inf = ret.firstChild();
        if (!inf)
            return;
        // An event without its type cannot be sorted into cancellation or closing, so its absence
        // raises instead of being skipped.
        const QString tp = required(*inf, "tpEvento").qtext();
        const bool cancel = tp == QLatin1String("110111");
        // Code 110112 counts as a closing just for MDF-e; under the other reply names the event is
        // passed over. The string_view makes this a comparison of characters, not of pointers.
        const bool closing = tp == QLatin1String("110112") && std::string_view(retName) == "retEventoMDFe";
        if (!cancel && !closing)
            return;
        // Protocol and date go to the cancellation or the closing fields by event type, so a reply
        // with both events keeps both. Of two events of the same type, the later one in the
        // document wins.
        eachChild(*inf, [&](const xml::Element& c) {
            if (c.name() == keyName)
                r.chaveAcesso = c.qtext();
            else if (is(&c, "nProt"))
                (cancel ? r.protocoloCancelamento : r.protocoloEncerramento) = c.qtext();
            else if (is(&c, "dhRegEvento"))
                (cancel ? r.dataCancelamento : r.dataEncerramento) = ConverteDataHoraSefaz(c.qtext());
        });
    });
}

QString configPath(const QString& pasta, const char* file)
{
    return QDir(pasta).filePath(QLatin1String(file));
}

// Works for each kit component that has these members. The result tells whether the component was
// set up; on false it has not been touched.
template <class Component>
bool configure(Component& c, const QString& path)
{
    // The native window writes its own [NFe] keys into nfeConfig.ini and creates the file
    // when it is missing: a file without the kit's section is no kit installation.
    if (!QFileInfo::exists(path) || !QSettings(path, QSettings::IniFormat).childGroups().contains(QStringLiteral("Kit")))
        return false;
    // Set ahead of LoadConfig so that the flag is already off while the file is being loaded.
    c.AtualizarArquivoServidores = false;
    c.LoadConfig(path);
    // Assigned after the load, so the company's identity and certificate replace whatever the file
    // gave for these four properties.
    const TParametrosEdoc& p = ParametrosEdoc();
    c.CNPJ = p.CNPJ;
    c.UF = p.UF;
    c.CaminhoCertificado = p.CaminhoCertificado;
    c.SenhaCertificado = p.SenhaCertificado;
    return true;
}

// The company's logo on the component's print settings, when it has one.
template <class Settings>
void logotipo(bool configurado, Settings& s)
{
    // Without a configured component or a logo path, the print settings keep the logo they had.
    if (configurado && !ParametrosEdoc().arquivo_logo.isEmpty())
        s.LogotipoEmitente = ParametrosEdoc().arquivo_logo;
}

} // namespace

// One object, created on the first call and handed out by reference: whoever loads the parameters
// writes into the same set that configure and logotipo read.
TParametrosEdoc& ParametrosEdoc()
{
    static TParametrosEdoc parametros;
    return parametros;
}

// Takes a number, while the readers keep cStat as text, so the caller converts it. A text that
// QString::toInt cannot read becomes 0, which falls to "D" like any code not listed; 100 gives "A"
// and 101 gives "C".
QString RetornaSituacaoCStat(int cStat)
{
    switch (cStat) {
    case 1: case 100: case 138: return QStringLiteral("A");
    case 3: case 101: case 135: case 151: return QStringLiteral("C");
    case 103: case 104: case 105: case 204: case 501: return QStringLiteral("P");
    case 110: return QStringLiteral("G");
    case 132: return QStringLiteral("E");
    case 656: return QStringLiteral("X");
    default: return QStringLiteral("D");
    }
}

// Needs the application object to exist, since Qt works the folder out from it. As a default
// argument it is evaluated anew at each call.
QString PastaConfiguracaoEdoc()
{
    return QCoreApplication::applicationDirPath();
}

// The inner call runs first: configure loads the file, and its result decides whether logotipo may
// set the logo. The three functions below follow the same pattern with their own file and print
// settings.
void ConfigurarSpdNFe(fiscalkit::KitNFe& spdNFe, const QString& pasta)
{
    logotipo(configure(spdNFe, configPath(pasta, "nfeConfig.ini")), spdNFe.DanfeSettings);
}

void ConfigurarSpdCTe(fiscalkit::KitCTe& spdCTe, const QString& pasta)
{
    logotipo(configure(spdCTe, configPath(pasta, "cteConfig.ini")), spdCTe.DacteSettings);
}

void ConfigurarSpdMDFe(fiscalkit::KitMDFe& spdMDFe, const QString& pasta)
{
    logotipo(configure(spdMDFe, configPath(pasta, "mdfeConfig.ini")), spdMDFe.DAMDFESettings);
}

void ConfigurarSpdNFCe(fiscalkit::KitNFCe& spdNFCe, const QString& pasta)
{
    logotipo(configure(spdNFCe, configPath(pasta, "nfceConfig.ini")), spdNFCe.DanfceSettings);
}

// Here xMotivo goes to descricaoRetorno, whereas the batch and document readers put it in
// descricaoSituacao; callers must pick the field by reader.
TRetornoManager LerRetornoStatusServico(const QString& retorno)
{
    TRetornoManager r;
    const auto doc = load(retorno);
    if (!doc)
        return r;
    eachChild(*doc->root(), [&](const xml::Element& c) {
        if (is(&c, "xMotivo"))
            r.descricaoRetorno = c.qtext();
        else if (is(&c, "cStat"))
            r.situacao = c.qtext();
    });
    r.XML = lines(retorno);
    return r;
}

// Takes the batch's receipt when the reply has one, or the protocol when the reply already carries
// it.
TRetornoManager LerRetornoEnvioLote(const QString& retorno)
{
    TRetornoManager r;
    const auto doc = load(retorno);
    if (!doc)
        return r;
    const xml::Element& root = *doc->root();
    eachChild(root, [&](const xml::Element& c) {
        // Looked up by name on the root, so their position does not matter. Being inside the loop,
        // the check raises for a root that has children but lacks one of the two; a root without
        // children passes with empty fields.
        r.descricaoSituacao = required(root, "xMotivo").qtext();
        r.situacao = required(root, "cStat").qtext();
        if (is(&c, "infRec")) {
            if (const xml::Element* n = c.childNamed("nRec"))
                r.recibo = n->qtext();
        } else if (is(&c, "protMDFe")) {
            // readProt does not read the protocol's own cStat, so situacao keeps the code of the
            // batch.
            readProt(c, "chMDFe", r);
        } else if (is(&c, "protCTe")) {
            readProt(c, "chCTe", r);
        }
    });
    r.XML = lines(retorno);
    return r;
}

// Collects the document's state, its authorisation and its later events in one record. Fields are
// overwritten in document order, so where two elements feed the same field the last one stands.
TRetornoManager LerRetornoConsultaDocumento(const QString& retorno)
{
    TRetornoManager r;
    const auto doc = load(retorno);
    if (!doc)
        return r;
    eachChild(*doc->root(), [&](const xml::Element& c) {
        if (is(&c, "cStat")) {
            r.situacao = c.qtext();
        } else if (is(&c, "xMotivo")) {
            r.descricaoSituacao = c.qtext();
        } else if (is(&c, "protNFe")) {
            readProt(c, "chNFe", r);
        } else if (is(&c, "protMDFe")) {
            readProt(c, "chMDFe", r);
        } else if (is(&c, "protCTe")) {
            readProt(c, "chCTe", r);
        } else if (is(&c, "retCancNFe")) {
            // The cancellation has its own protocol and date fields, so the authorisation read
            // from protNFe survives beside it.
            if (const xml::Element* inf = c.firstChild())
                eachChild(*inf, [&](const xml::Element& d) {
                    if (is(&d, "chNFe"))
                        r.chaveAcesso = d.qtext();
                    else if (is(&d, "nProt"))
                        r.protocoloCancelamento = d.qtext();
                    else if (is(&d, "dhRecbto"))
                        r.dataCancelamento = ConverteDataHoraSefaz(d.qtext());
                });
        } else if (is(&c, "procEventoNFe")) {
            readEvents(c, "retEvento", "chNFe", r);
        } else if (is(&c, "procEventoCTe")) {
            readEvents(c, "retEventoCTe", "chCTe", r);
        } else if (is(&c, "procEventoMDFe")) {
            readEvents(c, "retEventoMDFe", "chMDFe", r);
        } else if (is(&c, "retEnvEvento")) {
            // The event's code and reason replace those of the root when they come later: a root
            // cStat of 100 followed by an event cStat of 135 leaves "135" in situacao.
            eachChild(c, [&](const xml::Element& ret) {
                if (!is(&ret, "retEvento") || !ret.firstChild())
                    return;
                eachChild(*ret.firstChild(), [&](const xml::Element& d) {
                    if (is(&d, "cStat"))
                        r.situacao = d.qtext();
                    else if (is(&d, "xMotivo"))
                        r.descricaoSituacao = d.qtext();
                    else if (is(&d, "chNFe"))
                        r.chaveAcesso = d.qtext();
                    else if (is(&d, "nProt"))
                        r.protocoloCancelamento = d.qtext();
                    else if (is(&d, "dhRegEvento"))
                        r.dataCancelamento = ConverteDataHoraSefaz(d.qtext());
                });
            });
        }
    });
    r.XML = lines(retorno);
    return r;
}

// The outer record holds the batch's code and reason, and each protNFe entry those of one
// document. A batch code therefore says nothing about a single document.
TRetornoRecibo LerRetornoConsultaRecibo(const QString& retorno, int quantidadeNotas)
{
    TRetornoRecibo r;
    const auto doc = load(retorno);
    if (!doc)
        return r;
    // Sized after the blank check, so a blank reply returns an empty array, not quantidadeNotas
    // entries; callers must check the size before indexing. A negative count is taken as 0.
    r.protNFe.resize(std::size_t(std::max(0, quantidadeNotas)));
    std::size_t next = 0;
    const QStringList xml = lines(retorno);
    eachChild(*doc->root(), [&](const xml::Element& c) {
        if (is(&c, "nRec")) {
            r.nRec = c.qtext();
        } else if (is(&c, "cStat")) {
            r.cStat = c.qtext();
        } else if (is(&c, "dhRecbto")) {
            r.dhRecbto = ConverteDataHoraSefaz(c.qtext());
        } else if (is(&c, "xMotivo")) {
            r.xMotivo = c.qtext();
        } else if (is(&c, "protNFe")) {
            // More protocols than the caller expects are left out: the array keeps its length.
            if (next >= r.protNFe.size())
                return;
            // Slots are filled in reply order, not matched by key, and a protocol without children
            // still uses one up. With 3 expected and 2 received, the third entry keeps its
            // defaults. The reference stays valid because the array is not resized again.
            TRetornoManager& p = r.protNFe[next++];
            if (const xml::Element* inf = c.firstChild())
                eachChild(*inf, [&](const xml::Element& d) {
                    if (is(&d, "chNFe"))
                        p.chaveAcesso = d.qtext();
                    else if (is(&d, "cStat"))
                        p.situacao = d.qtext();
                    else if (is(&d, "nProt"))
                        p.protocolo = d.qtext();
                    else if (is(&d, "dhRecbto"))
                        p.dataAutorizacao = ConverteDataHoraSefaz(d.qtext());
                    else if (is(&d, "xMotivo"))
                        p.descricaoSituacao = d.qtext();
                });
            p.XML = xml;
        }
    });
    return r;
}

// Handles three reply layouts: events wrapped in retEnvEvento, a bare infEvento, and a retEvento
// directly under the root. In all three, nProt and dhRegEvento go to the cancellation fields and
// the event type is not read, so the caller has to know which event it sent.
TRetornoManager LerRetornoEvento(const QString& retorno)
{
    TRetornoManager r;
    const auto doc = load(retorno);
    if (!doc)
        return r;
    eachChild(*doc->root(), [&](const xml::Element& c) {
        if (is(&c, "retEnvEvento")) {
            eachChild(c, [&](const xml::Element& ret) {
                if (!is(&ret, "retEvento") || !ret.firstChild())
                    return;
                // In this layout the event's code goes to codigoRetorno and its reason to
                // descricaoRetorno. An xEvento is appended to the reason read so far, "Reason" and
                // "Event" giving "Reason. Event", which relies on xMotivo coming first.
                eachChild(*ret.firstChild(), [&](const xml::Element& d) {
                    if (is(&d, "chNFe"))
                        r.chaveAcesso = d.qtext();
                    else if (is(&d, "cStat"))
                        r.codigoRetorno = d.qtext();
                    else if (is(&d, "nProt"))
                        r.protocoloCancelamento = d.qtext();
                    else if (is(&d, "dhRegEvento"))
                        r.dataCancelamento = ConverteDataHoraSefaz(d.qtext());
                    else if (is(&d, "xMotivo"))
                        r.descricaoRetorno = d.qtext();
                    else if (is(&d, "xEvento"))
                        r.descricaoRetorno = r.descricaoRetorno + QStringLiteral(". ") + d.qtext();
                });
            });
        } else if (is(&c, "infEvento")) {
            // The fields sit directly in infEvento, one level higher than in the wrapped layout.
            // Code and reason go to situacao and descricaoSituacao.
            eachChild(c, [&](const xml::Element& d) {
                if (is(&d, "chCTe") || is(&d, "chMDFe"))
                    r.chaveAcesso = d.qtext();
                else if (is(&d, "nProt"))
                    r.protocoloCancelamento = d.qtext();
                else if (is(&d, "cStat"))
                    r.situacao = d.qtext();
                else if (is(&d, "dhRegEvento"))
                    r.dataCancelamento = ConverteDataHoraSefaz(d.qtext());
                else if (is(&d, "xMotivo"))
                    r.descricaoSituacao = d.qtext();
            });
        } else if (is(&c, "retEvento")) {
            // Here descricaoSituacao keeps the plain reason, and the text joined with xEvento goes
            // to descricaoRetorno, which stays empty when there is no xEvento.
            if (const xml::Element* inf = c.firstChild())
                eachChild(*inf, [&](const xml::Element& d) {
                    if (is(&d, "chNFe"))
                        r.chaveAcesso = d.qtext();
                    else if (is(&d, "cStat"))
                        r.situacao = d.qtext();
                    else if (is(&d, "nProt"))
                        r.protocoloCancelamento = d.qtext();
                    else if (is(&d, "dhRegEvento"))
                        r.dataCancelamento = ConverteDataHoraSefaz(d.qtext());
                    else if (is(&d, "xMotivo"))
                        r.descricaoSituacao = d.qtext();
                    else if (is(&d, "xEvento"))
                        r.descricaoRetorno = r.descricaoSituacao + QStringLiteral(". ") + d.qtext();
                });
        }
    });
    r.XML = lines(retorno);
    return r;
}

// Reads just the infInut block under the root. Its code lands in codigoRetorno, not in situacao,
// and its receipt time in dataAutorizacao.
TRetornoManager LerRetornoInutilizacao(const QString& retorno)
{
    TRetornoManager r;
    const auto doc = load(retorno);
    if (!doc)
        return r;
    eachChild(*doc->root(), [&](const xml::Element& c) {
        if (!is(&c, "infInut"))
            return;
        eachChild(c, [&](const xml::Element& d) {
            if (is(&d, "cStat"))
                r.codigoRetorno = d.qtext();
            else if (is(&d, "dhRecbto"))
                r.dataAutorizacao = ConverteDataHoraSefaz(d.qtext());
            else if (is(&d, "xMotivo"))
                r.descricaoRetorno = d.qtext();
            else if (is(&d, "nProt"))
                r.protocolo = d.qtext();
        });
    });
    r.XML = lines(retorno);
    return r;
}

QString ConverteDataHoraSefaz(const QString& dataHora)
{
    // Nineteen characters cover date and time to the second; a fraction or zone after them is
    // dropped without conversion, so 14:00 written with -03:00 stays 14:00.
    QString s = dataHora.left(19);
    s.replace(QLatin1Char('T'), QLatin1Char(' '));
    // Picks by fixed position: day at 8, month at 5, year at 0, time at 11. Nothing is validated,
    // and an empty input still yields the two slashes and the space.
    return s.mid(8, 2) + QLatin1Char('/') + s.mid(5, 2) + QLatin1Char('/') + s.mid(0, 4) + QLatin1Char(' ') + s.mid(11, 8);
}

// The suffix is appended as given and does not shift the time, so the value must already be in
// that zone, for instance through NoFusoHorario with the same text. An invalid date-time leaves
// just the suffix.
QString FormataDataHoraSefaz(const QDateTime& dataHora, const QString& sufixo)
{
    return dataHora.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + sufixo;
}

QDateTime NoFusoHorario(const QDateTime& dataHora, const QString& fuso)
{
    // The whole text must be a sign, two digits, a colon and two digits. "Z" or "-0400" does not
    // match, and the time then comes back unchanged.
    static const QRegularExpression deslocamento(QStringLiteral("^([+-])(\\d{2}):(\\d{2})$"));
    const QRegularExpressionMatch m = deslocamento.match(fuso.trimmed());
    if (!m.hasMatch())
        return dataHora;
    const int segundos = m.captured(2).toInt() * 3600 + m.captured(3).toInt() * 60;
    // The sign applies to hours and minutes together: "-03:30" is 3 * 3600 + 30 * 60 = 12600, so
    // -12600 seconds. The instant stays the same and its clock reading changes: 15:00 UTC with
    // "-04:00" reads 11:00.
    return dataHora.toOffsetFromUtc(m.captured(1) == QLatin1String("-") ? -segundos : segundos);
}

QString ExtrairEntreTags(const QString& texto, const QString& abertura, const QString& fechamento)
{
    const qsizetype a = texto.indexOf(abertura);
    if (a < 0)
        return {};
    const qsizetype b = texto.indexOf(fechamento);
    // The extra 1 skips the bracket that ends the opening tag, so abertura is passed without it.
    // For "[a]xyz[/a]" with "[a" and "[/a", a is 0, start is 3, b is 6 and the length 3 gives
    // "xyz".
    const qsizetype start = a + abertura.size() + 1;
    const qsizetype length = b - start;
    // The closing text is searched from the beginning, so one that stands before the opening makes
    // the length negative. That case and a missing closing text both give an empty result.
    if (b < 0 || length < 0)
        return {};
    return texto.mid(start, length);
}

} // namespace talvo::edoc
