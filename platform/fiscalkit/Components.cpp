/*
 * Holds the set-up, conversion and signing steps shared by the four document kinds, with each kind
 * supplying its name, settings section, manual version and permitted modes. LoadConfig fills the
 * folders, connection limits and server file paths that the accessors later need. Converters check
 * the design settings and pass options whose callbacks look up QR-code addresses and sign on
 * demand. Signing then goes through signChecked, which signs, measures and optionally validates
 * against schemas. The public settings can change at any moment, so they are read again at each
 * use.
 */
#include "platform/fiscalkit/Components.h"

#include "platform/fiscalkit/Convert.h"
#include "platform/fiscalkit/KitError.h"
#include "platform/fiscalkit/SchemaRoot.h"
#include "platform/fiscalkit/Signer.h"

#include <QDir>
#include <QFileInfo>

namespace talvo::fiscalkit {

// The header's extern declaration gives this constant external linkage. The bytes are UTF-8 and
// are decoded as such in the KitComponent constructor.
const char* const AcentosPadrao = "áéíóúàèìòùâêîôûäëïöüãõñçÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇºª";

namespace {

// Maps state letters to codes. options() searches it backwards, from code to letters, so the codes
// must stay unique.
QMap<QString, QString> ibgeStates()
{
    const char* const pairs[][2] = {
        {"AC", "12"}, {"AL", "27"}, {"AP", "16"}, {"AM", "13"}, {"BA", "29"}, {"CE", "23"}, {"DF", "53"},
        {"ES", "32"}, {"GO", "52"}, {"MA", "21"}, {"MT", "51"}, {"MS", "50"}, {"MG", "31"}, {"PA", "15"},
        {"PB", "25"}, {"PR", "41"}, {"PE", "26"}, {"PI", "22"}, {"RJ", "33"}, {"RN", "24"}, {"RS", "43"},
        {"RO", "11"}, {"RR", "14"}, {"SC", "42"}, {"SP", "35"}, {"SE", "28"}, {"TO", "17"},
    };
    QMap<QString, QString> m;
    for (const auto& p : pairs)
        m.insert(QString::fromLatin1(p[0]), QString::fromLatin1(p[1]));
    return m;
}

const char* versionName(TVersaoManual v)
{
    switch (v) {
    case vm60: return "vm60";
    case vm300: return "vm300";
    case vm30a: return "vm30a";
    }
    return "?";
}

// NFC-e shares the NF-e schemas.
QString schemaFolder(const char* section)
{
    const QString s = QString::fromLatin1(section).toLower();
    return s == QLatin1String("nfce") ? QStringLiteral("nfe") : s;
}

// The road modal inside a CT-e's or MDF-e's infModal has a schema of its own, which the
// document's schema leaves unchecked: the authority checks both.
struct ModalSchema {
    // Compared with the schema file name given to signChecked; a row applies only on an exact
    // match.
    const char* document;
    const char* modal;
    const char* ns;
};
const ModalSchema ModalSchemas[] = {
    {"cte_v4.00.xsd", "cteModalRodoviario_v4.00.xsd", "http://www.portalfiscal.inf.br/cte"},
    {"mdfe_v3.00.xsd", "mdfeModalRodoviario_v3.00.xsd", "http://www.portalfiscal.inf.br/mdfe"},
};

// The detEvento of a CT-e or MDF-e event is open in the envelope's schema; the authority
// checks it against the schema of its tpEvento.
struct EventDetailSchema {
    const char* envelope;
    // Not unique by itself: 110111 appears for both CT-e and MDF-e, so the envelope has to match
    // too.
    const char* tpEvento;
    const char* schema;
    const char* ns;
};
const EventDetailSchema EventDetailSchemas[] = {
    {"eventoCTe_v4.00.xsd", "110111", "evCancCTe_v4.00.xsd", "http://www.portalfiscal.inf.br/cte"},
    {"eventoCTe_v4.00.xsd", "110110", "evCCeCTe_v4.00.xsd", "http://www.portalfiscal.inf.br/cte"},
    {"eventoMDFe_v3.00.xsd", "110111", "evCancMDFe_v3.00.xsd", "http://www.portalfiscal.inf.br/mdfe"},
    {"eventoMDFe_v3.00.xsd", "110112", "evEncMDFe_v3.00.xsd", "http://www.portalfiscal.inf.br/mdfe"},
    {"eventoMDFe_v3.00.xsd", "110114", "evIncCondutorMDFe_v3.00.xsd", "http://www.portalfiscal.inf.br/mdfe"},
};

// Stops on a missing schema file before validation starts, so the message can name the path.
void checkSchema(const std::string& xml, const QString& xsd)
{
    if (!QFileInfo(xsd).isFile())
        throw KitError(QStringLiteral("Esquema %1 não encontrado; o XML não foi validado.").arg(xsd));
    validateXml(xml, QFile::encodeName(xsd).toStdString());
}

// The element inside detEvento, standing alone in the namespace it takes from the event.
std::string eventDetail(const std::string& xml, const char* ns)
{
    // The search leaves out the closing bracket so that a detEvento with attributes is found too;
    // the content starts after the next bracket. Without a separate closing tag the result is
    // empty.
    const std::size_t open = xml.find("<detEvento");
    const std::size_t start = open == std::string::npos ? open : xml.find('>', open);
    const std::size_t end = xml.find("</detEvento>");
    if (start == std::string::npos || end == std::string::npos || end < start)
        return {};
    std::string inner = xml.substr(start + 1, end - start - 1);
    // The element name ends at the first space, slash or closing bracket. For an opening evCancCTe
    // tag without attributes that is position 10, where the namespace attribute is inserted.
    const std::size_t nameEnd = inner.find_first_of(" />");
    const std::size_t tagEnd = inner.find('>');
    if (inner.empty() || inner[0] != '<' || nameEnd == std::string::npos || tagEnd == std::string::npos)
        return inner;
    // Looks only inside the opening tag. A namespace already declared there is kept, because a
    // second xmlns attribute would make the XML malformed.
    if (inner.substr(0, tagEnd).find("xmlns=") == std::string::npos)
        inner.insert(nameEnd, std::string(" xmlns=\"") + ns + "\"");
    return inner;
}

} // namespace

// The kind and section pointers are stored, not copied, so they must outlive the component; the
// derived classes pass literals. VersaoManual starts equal to m_versao, and checkDesign detects a
// later change.
KitComponent::KitComponent(const char* kind, const char* configSection, TVersaoManual versao)
    : VersaoManual(versao)
    , CaracteresRemoverAcentos(QString::fromUtf8(AcentosPadrao))
    , LocalList(ibgeStates())
    , m_kind(kind)
    , m_section(configSection)
    , m_versao(versao)
{
}

KitComponent::~KitComponent() = default;

// Guards the public fields, which callers can assign directly. LoadConfig and the converters call
// it first, so a mode written straight into ModoOperacao, bypassing SetModoOperacao, is still
// refused there.
void KitComponent::checkDesign() const
{
    if (VersaoManual != m_versao)
        throw KitError(QStringLiteral("VersaoManual %1 não suportada pelo componente %2; use %3.")
                           .arg(QLatin1String(versionName(VersaoManual)), QLatin1String(m_kind),
                                QLatin1String(versionName(m_versao))));
    if (MaxSizeLoteEnvio <= 0)
        throw KitError(QStringLiteral("MaxSizeLoteEnvio deve ser maior que zero."));
    if (!allows(ModoOperacao))
        throw KitError(QStringLiteral("Modo de operação %1 não existe para %2.")
                           .arg(int(ModoOperacao))
                           .arg(QLatin1String(m_kind)));
}

// Values are read into locals and assigned only after the reading has succeeded, so a bad settings
// file leaves the previous configuration in force.
void KitComponent::LoadConfig(const QString& path)
{
    if (AtualizarArquivoServidores)
        throw KitError(QStringLiteral("AtualizarArquivoServidores não é suportado: os servidores vêm do arquivo configurado."));
    checkDesign();
    IniFile ini = IniFile::read(path);
    const QString kit = QStringLiteral("Kit");
    const QString pastas = QStringLiteral("Pastas");
    const QString com = QStringLiteral("Comunicacao");
    const TAmbiente ambiente = ini.requiredInt(kit, QStringLiteral("Ambiente"), 1, 2) == 1 ? akProducao : akHomologacao;
    const QString prod = ini.requiredPath(kit, QStringLiteral("ServidoresProducao"));
    const QString homolog = ini.requiredPath(kit, QStringLiteral("ServidoresHomologacao"));
    const QString destinatario = ini.requiredPath(pastas, QStringLiteral("XmlDestinatario"));
    const QString templates = ini.requiredPath(pastas, QStringLiteral("Templates"));
    // This folder may be omitted, unlike the others. The default is the schema root plus the
    // lower-cased section, with NFCe mapped to nfe.
    const QString esquemas = ini.value(pastas, QStringLiteral("Esquemas"))
        ? ini.requiredPath(pastas, QStringLiteral("Esquemas"))
        : QString::fromStdString(schemaRoot()) + u'/' + schemaFolder(m_section);
    const QString enviados = ini.requiredPath(pastas, QStringLiteral("Enviados"));
    const QString log = ini.requiredPath(pastas, QStringLiteral("Log"));
    KitConnection c;
    c.caBundle = ini.requiredPath(com, QStringLiteral("CertificadosCA"));
    c.connectTimeoutMs = ini.requiredInt(com, QStringLiteral("TempoConexao"), 1, 600000);
    c.replyTimeoutMs = ini.requiredInt(com, QStringLiteral("TempoResposta"), 1, 600000);
    // From 1 KiB to 256 MiB; the upper bound, 268435456, still fits an int.
    c.maxReplyBytes = ini.requiredInt(com, QStringLiteral("TamanhoMaximoResposta"), 1024, 256 * 1024 * 1024);
    // Must stay the last step that reads settings: KitCTe stores its folder directly in a member
    // here, so a failure in a later read would leave the configuration half replaced.
    loadKindSettings(ini);

    Ambiente = ambiente;
    m_servidoresProducao = prod;
    m_servidoresHomologacao = homolog;
    m_xmlDestinatario = destinatario;
    m_templates = templates;
    m_esquemas = esquemas;
    m_enviados = enviados;
    m_log = log;
    m_conexao = c;
    // Servidores() compares only the environment, so without this reset a new file path for the
    // same environment would keep serving the old list.
    m_servidores.reset();
    // A value in m_config is what requireLoaded() takes as proof of a completed load.
    m_config = std::move(ini);
}

void KitComponent::requireLoaded() const
{
    if (!m_config)
        throw KitError(QStringLiteral("Componente %1 sem configuração (LoadConfig não foi chamado).")
                           .arg(QLatin1String(m_kind)));
}

// A refused mode leaves the current one unchanged.
void KitComponent::SetModoOperacao(TModoOperacao modo)
{
    if (!allows(modo))
        throw KitError(QStringLiteral("Modo de operação %1 não existe para %2.").arg(int(modo)).arg(QLatin1String(m_kind)));
    ModoOperacao = modo;
}

// The file is opened again on each call, so a changed path or password takes effect at once.
QDateTime KitComponent::VencimentoCertificado() const
{
    return A1Certificate::open(CaminhoCertificado, SenhaCertificado).notAfter();
}

// Reports a missing LoadConfig before a missing folder. The slash is added only when absent:
// /a/log becomes /a/log/, while /a/log/ stays as it is. The key serves only the message.
QString KitComponent::folder(const std::optional<QString>& f, const char* key) const
{
    requireLoaded();
    if (!f)
        throw KitError(QStringLiteral("Pasta %1 não configurada.").arg(QLatin1String(key)));
    return f->endsWith(QLatin1Char('/')) ? *f : *f + QLatin1Char('/');
}

QString KitComponent::DiretorioXmlDestinatario() const { return folder(m_xmlDestinatario, "XmlDestinatario"); }
QString KitComponent::DiretorioTemplates() const { return folder(m_templates, "Templates"); }
QString KitComponent::DiretorioEsquemas() const { return folder(m_esquemas, "Esquemas"); }
QString KitComponent::DiretorioEnviados() const { return folder(m_enviados, "Enviados"); }
QString KitComponent::DiretorioLog() const { return folder(m_log, "Log"); }

const KitConnection& KitComponent::Conexao() const
{
    requireLoaded();
    return m_conexao;
}

// Reads the servers file on first use and again when Ambiente has changed since the last read. The
// cache members are mutable because this is a const method. Do not keep the returned reference
// across LoadConfig, which destroys the cached object.
const IniFile& KitComponent::Servidores() const
{
    requireLoaded();
    if (!m_servidores || m_servidoresAmbiente != Ambiente) {
        m_servidores = IniFile::read(Ambiente == akProducao ? m_servidoresProducao : m_servidoresHomologacao);
        // Recorded only after a successful read, so a failed switch of environment is tried again
        // on the next call.
        m_servidoresAmbiente = Ambiente;
    }
    return *m_servidores;
}

// Both callbacks capture this, so the options must not outlive the component. The servers file and
// the certificate are opened only if a callback runs, so conversions that need neither work
// without them.
ConvertOptions KitComponent::options() const
{
    ConvertOptions o;
    o.tpAmb = tpAmb();
    o.removeAccents = CaracteresRemoverAcentos;
    const QString section = QLatin1String(m_section);
    o.qrCodeBase = [this, section](const std::string& cUF) {
        // Code 35 gives SP, so QRCode.SP is tried first and the general QRCode next. An empty
        // value counts as absent in both lookups.
        const QString uf = LocalList.key(QString::fromStdString(cUF));
        const IniFile& servers = Servidores();
        if (!uf.isEmpty())
            if (auto v = servers.value(section, QStringLiteral("QRCode.") + uf); v && !v->isEmpty())
                return v->toStdString();
        if (auto v = servers.value(section, QStringLiteral("QRCode")); v && !v->isEmpty())
            return v->toStdString();
        // Reached when neither lookup gave an address. It asks for the state's own key, or for the
        // raw code when LocalList does not know it, such as QRCode.99.
        return servers.required(section, QStringLiteral("QRCode.") + (uf.isEmpty() ? QString::fromStdString(cUF) : uf))
            .toStdString();
    };
    o.signKey = [this](const std::string& key) {
        return A1Certificate::open(CaminhoCertificado, SenhaCertificado).signSha1Base64(key);
    };
    return o;
}

// The order matters: the size and schema checks apply to the signed text, because the signature
// adds bytes and is part of what the schema describes.
std::string KitComponent::signChecked(const std::string& xml, const QString& schemaFile) const
{
    const A1Certificate certificate = A1Certificate::open(CaminhoCertificado, SenhaCertificado);
    std::string signedXml = signXml(xml, certificate);
    // Widened before multiplying so that a large setting cannot overflow int. The default of 500
    // allows 512000 bytes. The message rounds up, so 512001 bytes are reported as 501 KB rather
    // than as equal to the limit.
    const qint64 limit = qint64(MaxSizeLoteEnvio) * 1024;
    if (qint64(signedXml.size()) > limit)
        throw KitError(QStringLiteral("O XML assinado tem %1 KB, acima do limite de %2 KB (MaxSizeLoteEnvio).")
                           .arg((qint64(signedXml.size()) + 1023) / 1024)
                           .arg(MaxSizeLoteEnvio));
    if (ValidarEsquemaAntesEnvio) {
        // A missing schema is a failed check, never a pass.
        checkSchema(signedXml, DiretorioEsquemas() + schemaFile);
        for (const ModalSchema& m : ModalSchemas) {
            // Matches the bare tag, without attributes. A document without that exact pair skips
            // the modal check.
            const std::size_t from = signedXml.find("<rodo>"), to = signedXml.find("</rodo>");
            if (schemaFile != QLatin1String(m.document) || from == std::string::npos || to == std::string::npos || to < from)
                continue;
            // Replaces the 6-character opening tag with one carrying the namespace, and keeps the
            // 7-character closing tag. With from 100 and to 150, the copy takes 51 characters
            // starting at 106.
            checkSchema("<rodo xmlns=\"" + std::string(m.ns) + "\">" + signedXml.substr(from + 6, to + 7 - from - 6),
                        DiretorioEsquemas() + QLatin1String(m.modal));
        }
        // An event type without a row here is validated against its envelope only.
        for (const EventDetailSchema& d : EventDetailSchemas)
            if (schemaFile == QLatin1String(d.envelope)
                && signedXml.find(std::string("<tpEvento>") + d.tpEvento + "</tpEvento>") != std::string::npos)
                checkSchema(eventDetail(signedXml, d.ns), DiretorioEsquemas() + QLatin1String(d.schema));
    }
    return signedXml;
}

// Signs without the size limit or the schema checks of signChecked, and needs no loaded
// configuration.
QString KitComponent::AssinarXml(const QString& xml) const
{
    const A1Certificate certificate = A1Certificate::open(CaminhoCertificado, SenhaCertificado);
    return QString::fromStdString(signXml(xml.toStdString(), certificate));
}

KitNFe::KitNFe()
    : KitNFeFamily("NF-e", "NFe", vm60)
{
}

// Consulted by both SetModoOperacao and checkDesign, so a mode added here becomes available to
// each of them.
bool KitNFe::allows(TModoOperacao modo) const
{
    return modo == moNormal || modo == moSVCAN || modo == moSVCRS || modo == moEPEC;
}

QString KitNFe::ConverterLoteParaXml(const QString& aLote, TLoteKind aTipo, int aOpcao, const QString& aLayout)
{
    // Each argument has a single accepted value. Others are refused instead of ignored, so a
    // caller cannot get a different layout from the one requested.
    if (aTipo != lkTXTDataSet)
        throw KitError(QStringLiteral("Tipo de lote %1 não suportado; o kit lê lkTXTDataSet.").arg(int(aTipo)));
    if (aOpcao != 0)
        throw KitError(QStringLiteral("Opção de conversão %1 não suportada.").arg(aOpcao));
    if (aLayout != QLatin1String("pl_009o"))
        throw KitError(QStringLiteral("Leiaute %1 não suportado; o kit gera pl_009o (NF-e 4.00).").arg(aLayout));
    checkDesign();
    const NFeBatch batch = convertNFeBatch(aLote, options());
    // Remembered for IgnorarModo(). A conversion that throws leaves the flag of the previous
    // batch.
    m_ignorarModo = batch.ignoreMode;
    return QString::fromStdString(batch.xml);
}

QString KitNFe::AssinarNota(const QString& aXml) const
{
    return QString::fromStdString(signChecked(aXml.toStdString(), QStringLiteral("enviNFe_v4.00.xsd")));
}

// Has its own NFCe section in the servers file although its schema folder is the one NF-e uses.
KitNFCe::KitNFCe()
    : KitNFeFamily("NFC-e", "NFCe", vm60)
{
}

bool KitNFCe::allows(TModoOperacao modo) const { return modo == moNormal; }

KitCTe::KitCTe()
    : KitComponent("CT-e", "CTe", vm300)
{
}

bool KitCTe::allows(TModoOperacao modo) const
{
    return modo == moNormal || modo == moFSDA || modo == moSVCSP || modo == moSVCRS || modo == moEPEC || modo == moNFF;
}

// LoadConfig calls this before it assigns the common values, so a missing XmlTomadorServico entry
// makes the whole load fail.
void KitCTe::loadKindSettings(const IniFile& ini)
{
    m_tomador = ini.requiredPath(QStringLiteral("Pastas"), QStringLiteral("XmlTomadorServico"));
}

QString KitCTe::DiretorioXmlTomadorServico() const { return folder(m_tomador, "XmlTomadorServico"); }

QString KitCTe::GerarXMLporTX2(const QString& aTX2File) const
{
    checkDesign();
    return QString::fromStdString(convertCTe(aTX2File, options()));
}

// The caller's text is replaced only once signing and checks have passed; on a throw it still
// holds the unsigned document.
QString KitCTe::AssinarCT(QString& aXML) const
{
    aXML = QString::fromStdString(signChecked(aXML.toStdString(), QStringLiteral("cte_v4.00.xsd")));
    return aXML;
}

KitMDFe::KitMDFe()
    : KitComponent("MDF-e", "MDFe", vm30a)
{
    // Replaces the base defaults: the limit becomes 2097152 bytes, and the main, modal and event
    // schema checks run only if the caller turns validation on.
    MaxSizeLoteEnvio = 2048;
    ValidarEsquemaAntesEnvio = false;
}

bool KitMDFe::allows(TModoOperacao modo) const { return modo == moNormal || modo == moContingencia; }

// Repeats the design check because the public settings may have changed since LoadConfig.
QString KitMDFe::ConverterTx2ParaXml(const QString& aTx2) const
{
    checkDesign();
    return QString::fromStdString(convertMDFe(aTx2, options()));
}

QString KitMDFe::AssinarMDFe(const QString& aXmlMDFe) const
{
    // This name must equal the one in ModalSchemas, or the road modal would go unchecked when
    // validation is on.
    return QString::fromStdString(signChecked(aXmlMDFe.toStdString(), QStringLiteral("mdfe_v3.00.xsd")));
}

} // namespace talvo::fiscalkit
