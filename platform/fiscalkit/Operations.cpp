// The components' operations at the tax authority: what goes out, where, and which files
// the kit keeps. The windows read the returned reply texts with their own readers.

#include "platform/fiscalkit/Components.h"

#include "platform/fiscalkit/Convert.h"
#include "platform/fiscalkit/KitError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimeZone>

#include <set>

namespace talvo::fiscalkit {

namespace {

// The three namespaces serve both the requests and the kept ...Proc files. A kept file must use
// the namespace of its document kind, because the wrapper, the stored document and the protocol
// are joined as plain text and read back as one XML.
const char* const NFeNs = "http://www.portalfiscal.inf.br/nfe";
const char* const CTeNs = "http://www.portalfiscal.inf.br/cte";
const char* const MDFeNs = "http://www.portalfiscal.inf.br/mdfe";
// Put in front of texts written to disk and of the documents sent for authorisation. Texts pass
// through withoutDeclaration before they are embedded, since XML allows a declaration at the very
// start of a document and nowhere else.
const char* const Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
const char* const VerAplic = "TALVO-KIT 1.0";

// The letter's condition of use, fixed by the NF-e event layout.
const char* const CondicaoUsoCCe =
    "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de "
    "1970 e pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o "
    "erro nao esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: base de "
    "calculo, aliquota, diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao de "
    "dados cadastrais que implique mudanca do remetente ou do destinatario; III - a data de emissao ou de saida.";

// Authorised (100, 150) or denied (110, 205, 301, 302, 303): the document gets its ...Proc.
bool keepsProc(const QString& cStat)
{
    // Any other code, such as the kit's own 999 or 124, gives no ...Proc file.
    static const std::set<QString> codes = {"100", "150", "110", "205", "301", "302", "303"};
    return codes.count(cStat) > 0;
}

// Decides two things: whether an event reply is worth a procEvento file, and whether sendEpec may
// turn the answer into 124 with a protocol. A reply with another code still goes back to the
// caller, but nothing is filed for it.
bool eventRegistered(const QString& cStat)
{
    return cStat == QLatin1String("135") || cStat == QLatin1String("136") || cStat == QLatin1String("155");
}

// Escapes &, <, > and the double quote, so free text from a window, such as a justification with
// "A & B", cannot break the XML built around it.
QString esc(const QString& text)
{
    return text.toHtmlEscaped();
}

// Builds one element with its value escaped. Both values go into a single arg call, which fills
// all markers in one pass, so a value holding "%1" stays as typed. The name is not escaped and
// must be a valid element name.
QString tag(const char* name, const QString& value)
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(name), esc(value));
}

// The issuer's CNPJ inside a key may hold letters (the alphanumeric CNPJ); each character
// counts c - '0' in the digit.
bool isValidKey(const QString& key)
{
    // 6 + 12 + 26 makes the 44 characters of a key. Letters are allowed at indexes 6 to 17, the
    // first twelve characters of the CNPJ; the CNPJ's own two check digits and the rest stay
    // numeric. This also guarantees that index 43 exists and is a digit before the next step reads
    // it.
    static const QRegularExpression shape(QStringLiteral("^[0-9]{6}[0-9A-Z]{12}[0-9]{26}$"));
    if (!shape.match(key).hasMatch())
        return false;
    // The last character must equal the check digit computed over the first 43.
    return accessKeyDigit(key.left(43).toStdString()) == key.at(43).digitValue();
}

// Writes a UTC offset in the form the layouts expect. The sign is taken apart first so that the
// division works on a positive number: -10800 seconds gives 180 minutes and "-03:00", 0 gives
// "+00:00", 19800 gives "+05:30".
QString offsetText(int seconds)
{
    const int minutes = std::abs(seconds) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(seconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Local clock time with the machine's own offset. The offset comes from the same QDateTime as the
// text, so both agree even around a change to or from daylight saving time.
QString nowWithOffset()
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + offsetText(now.offsetFromUtc());
}

// Trims the text and cuts a leading XML declaration, so the rest can be placed inside another
// document or get the kit's own declaration. A declaration without its closing "?>" is left in
// place.
QString withoutDeclaration(const QString& xml)
{
    QString t = xml.trimmed();
    if (t.startsWith(QLatin1String("<?xml"))) {
        const qsizetype end = t.indexOf(QLatin1String("?>"));
        if (end >= 0)
            t = t.mid(end + 2);
    }
    return t;
}

// The elements named name in a text the kit made (no nesting of them).
QStringList slices(const QString& xml, const QString& name)
{
    QStringList out;
    const QString close = QStringLiteral("</") + name + QLatin1Char('>');
    qsizetype from = 0;
    while (true) {
        qsizetype start = xml.indexOf(QLatin1Char('<') + name, from);
        if (start < 0)
            break;
        const qsizetype after = start + name.size() + 1;
        // The name must end here, at a space or ">". When looking for "NFe", a "<NFeProc>" also
        // matches the search above, but its next character is "P", so the search moves on behind
        // it. Without this check a longer name would be cut as if it were the wanted one.
        if (after < xml.size() && xml.at(after) != QLatin1Char(' ') && xml.at(after) != QLatin1Char('>')) {
            from = after;
            continue;
        }
        const qsizetype end = xml.indexOf(close, after);
        // An opening tag without its closing tag ends the search; the slices found so far are
        // still returned.
        if (end < 0)
            break;
        out << xml.mid(start, end + close.size() - start);
        from = end + close.size();
    }
    return out;
}

// Reads the access key from the document's Id attribute, for example Id="NFe..." with prefix
// "NFe". No match gives an empty string, which callers that pass the result to checkedKey turn
// into an error.
QString idKey(const QString& xml, const char* prefix)
{
    const QRegularExpression re(QStringLiteral("Id=\"%1(\\d{44})\"").arg(QLatin1String(prefix)));
    const QRegularExpressionMatch m = re.match(xml);
    return m.hasMatch() ? m.captured(1) : QString();
}

xml::Document parseText(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return xml::Document::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

// Throws unless the value is made of minLength to maxLength digits. It does not trim, so callers
// hand over trimmed text; what is the field's name as the user will read it in the message.
void requireDigits(const QString& value, int minLength, int maxLength, const QString& what)
{
    const QRegularExpression re(QStringLiteral("^\\d{%1,%2}$").arg(minLength).arg(maxLength));
    if (!re.match(value).hasMatch())
        throw KitError(QStringLiteral("%1 inválido: \"%2\".").arg(what, value));
}

// The kit's own answer for a document issued offline, as the windows read a registration.
QString offlineReply(const char* root, const char* ns, const char* version, const char* prot, const char* keyName,
                     const QString& key, int tpAmb)
{
    const QString motivo =
        QStringLiteral("Emissao em contingencia REGISTRADA no emissor (999): envie o documento quando a SEFAZ voltar");
    const QString uf = key.left(2);
    return QStringLiteral("<%1 xmlns=\"%2\" versao=\"%3\"><tpAmb>%4</tpAmb><cUF>%5</cUF><verAplic>%6</verAplic>"
                          "<cStat>999</cStat><xMotivo>%7</xMotivo><%8 versao=\"%3\"><infProt><tpAmb>%4</tpAmb>"
                          "<verAplic>%6</verAplic><%9>%10</%9><dhRecbto>%11</dhRecbto><cStat>999</cStat>"
                          "<xMotivo>%7</xMotivo></infProt></%8></%1>")
        .arg(QLatin1String(root), QLatin1String(ns), QLatin1String(version))
        .arg(tpAmb)
        .arg(uf, QLatin1String(VerAplic), motivo, QLatin1String(prot), QLatin1String(keyName), key, nowWithOffset());
}

} // namespace

// Joins a date and time with a zone offset without converting anything. An offset already in the
// text wins: "2024-05-01T10:00:00-02:00" is kept whatever zone says, while "2024-05-01T10:00:00"
// with zone "-03:00" becomes "2024-05-01T10:00:00-03:00". With neither, it throws, so an event
// never goes out without an offset.
QString eventDateTime(const QString& dateTime, const QString& zone)
{
    static const QRegularExpression head(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}$"));
    static const QRegularExpression offset(QStringLiteral("^[+-]\\d{2}:\\d{2}$"));
    const QString text = dateTime.trimmed();
    // Nineteen characters are the length of yyyy-mm-ddThh:mm:ss; whatever follows is looked at as
    // a possible offset.
    const QString base = text.left(19);
    if (!head.match(base).hasMatch())
        throw KitError(QStringLiteral("Data e hora do evento inválida: \"%1\" (esperado aaaa-mm-ddThh:nn:ss).").arg(dateTime));
    const QString tail = text.mid(19).trimmed();
    if (offset.match(tail).hasMatch())
        return base + tail;
    if (offset.match(zone.trimmed()).hasMatch())
        return base + zone.trimmed();
    throw KitError(QStringLiteral("Fuso horário do evento inválido: \"%1\" (esperado -03:00).").arg(zone));
}

// ---------------------------------------------------------------------------------------
// Common

QString KitComponent::normalAuthorizer() const
{
    if (UF.trimmed().isEmpty())
        throw KitError(QStringLiteral("UF do componente %1 não informada.").arg(QLatin1String(m_kind)));
    const auto v = Servidores().value(QLatin1String(m_section), QStringLiteral("Autorizador.") + UF.trimmed());
    return v && !v->isEmpty() ? *v : UF.trimmed();
}

// Chooses where to ask about documents and where to send events on them. The three SVC modes use
// the contingency authoriser itself; all other modes, EPEC included, go to the state's normal
// authoriser even though modeAuthorizer may name a different one.
QString KitComponent::queryAuthorizer() const
{
    if (ModoOperacao == moSVCAN || ModoOperacao == moSVCRS || ModoOperacao == moSVCSP)
        return modeAuthorizer();
    return normalAuthorizer();
}

// Looks up the address under "<authorizer>.<service>" in the component's section, so each name
// that modeAuthorizer can return needs entries in the servers file for the services called on it.
// A missing or empty entry throws here, before anything is sent, and the message names the file to
// complete.
SefazEndpoint KitComponent::endpoint(const QString& authorizer, const SefazService& service) const
{
    const IniFile& servers = Servidores();
    const auto url = servers.value(QLatin1String(m_section), authorizer + QLatin1Char('.') + QLatin1String(service.name));
    if (!url || url->isEmpty())
        throw KitError(QStringLiteral("Serviço %1 do autorizador %2 (%3) não configurado no arquivo de servidores %4.")
                           .arg(QLatin1String(service.name), authorizer, QLatin1String(m_kind), servers.path()));
    return {*url, authorizer};
}

// The numeric state code that the messages and the call itself carry. It throws for a state not in
// LocalList, so an empty cUF never reaches a request.
QString KitComponent::cUF() const
{
    const QString code = LocalList.value(UF.trimmed());
    if (code.isEmpty())
        throw KitError(QStringLiteral("UF \"%1\" sem código IBGE.").arg(UF));
    return code;
}

// An empty folder stands for diagnostics being off.
QString KitComponent::logFolder() const
{
    return DiagnosticMode ? DiretorioLog() : QString();
}

// The common way out to the authority for the operations below. The endpoint and the state code
// are resolved here, so UF must be set even in modes such as SVC-AN or EPEC, where the
// authoriser's name does not depend on it.
SefazReply KitComponent::call(const SefazService& service, const QString& authorizer, const std::string& document) const
{
    checkDesign();
    return callSefaz(service, endpoint(authorizer, service), document, cUF(), Conexao(),
                     {CaminhoCertificado, SenhaCertificado}, logFolder());
}

// Returns the trimmed key, and callers must go on with that result, because the key later becomes
// part of element text, event Ids and file names. The message shows the text as it was given.
QString KitComponent::checkedKey(const QString& key, const char* what)
{
    const QString k = key.trimmed();
    if (!isValidKey(k))
        throw KitError(QStringLiteral("%1 inválida: \"%2\".").arg(QLatin1String(what), key));
    return k;
}

// Reads back a document the kit stored when sending it. Missing, unreadable or larger than 64 MiB
// all give an empty string, which callers take as "nothing held". The name is appended directly,
// so DiretorioEnviados() must end with a separator.
QString KitComponent::heldDocument(const QString& fileName) const
{
    QFile f(DiretorioEnviados() + fileName);
    if (!f.exists() || f.size() > 64 * 1024 * 1024 || !f.open(QIODevice::ReadOnly))
        return {};
    return withoutDeclaration(QString::fromUtf8(f.readAll()));
}

// Creates the folder if needed and writes the text as UTF-8. QSaveFile writes to a temporary file
// and puts it in place at commit, so a failed write leaves an earlier file of the same name
// intact. A failure throws, which stops a send operation that has not yet stored its document.
void KitComponent::keepFile(const QString& folder, const QString& name, const QString& text)
{
    QDir().mkpath(folder);
    QSaveFile f(QDir(folder).filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0 || !f.commit())
        throw KitError(QStringLiteral("Não foi possível gravar o arquivo %1 em %2.").arg(name, folder));
}

namespace {

// The schema the authority checks an event or voiding message against.
QString eventSchema(const std::string& xml)
{
    const auto has = [&](const char* s) { return xml.find(s) != std::string::npos; };
    if (has("<inutNFe "))
        return QStringLiteral("inutNFe_v4.00.xsd");
    if (has("<eventoCTe "))
        return QStringLiteral("eventoCTe_v4.00.xsd");
    if (has("<eventoMDFe "))
        return QStringLiteral("eventoMDFe_v3.00.xsd");
    if (has("<tpEvento>110111<"))
        return QStringLiteral("envEventoCancNFe_v1.00.xsd");
    if (has("<tpEvento>110110<"))
        return QStringLiteral("envCCe_v1.00.xsd");
    if (has("<tpEvento>110140<"))
        return QStringLiteral("envEPEC_v1.00.xsd");
    return QStringLiteral("envEvento_v1.00.xsd");
}

} // namespace

// The schema is picked from the message itself, so a new kind of event needs its own case in
// eventSchema before it can go through here; an unknown NF-e event gets the general envEvento
// schema.
std::string KitComponent::signEvent(const std::string& xml) const
{
    return signChecked(xml, eventSchema(xml));
}

// ---------------------------------------------------------------------------------------
// NF-e and NFC-e

QString KitNFeFamily::modeAuthorizer() const
{
    switch (ModoOperacao) {
    case moSVCAN: return QStringLiteral("SVC-AN");
    case moSVCRS: return QStringLiteral("SVC-RS");
    case moEPEC: return QStringLiteral("EPEC");
    default: return normalAuthorizer();
    }
}

// Builds the nfeProc from the note stored at sending time and the protocol just received. It does
// nothing if the protocol is for another key, if its status does not call for a ...Proc, or if the
// note is not held here. The key is checked again because ConsultarRecibo takes it from the reply,
// and it becomes a file name.
void KitNFeFamily::keepAuthorised(const QString& key, const xml::Element& protNFe) const
{
    if (!isValidKey(key) || findText(protNFe, "chNFe") != key || !keepsProc(findText(protNFe, "cStat")))
        return;
    const QString held = heldDocument(key + QStringLiteral("-nfe.xml"));
    if (held.isEmpty())
        return;
    // The held text is inserted unchanged, without its declaration, so the note's signature still
    // fits. Running this again for the same key replaces the file.
    keepFile(DiretorioXmlDestinatario(), key + QStringLiteral("-nfe.xml"),
             QLatin1String(Declaration) + QStringLiteral("<nfeProc xmlns=\"%1\" versao=\"4.00\">").arg(QLatin1String(NFeNs))
                 + held + elementXml(protNFe) + QStringLiteral("</nfeProc>"));
}

// Besides returning the answer, the query files the nfeProc when the reply holds a matching
// protocol. This makes it the way to complete a note whose reply to the sending was lost, provided
// the note is still in the sent folder.
QString KitNFeFamily::ConsultarNF(const QString& aChave)
{
    const QString key = checkedKey(aChave, "Chave de acesso");
    const QString doc = QStringLiteral("<consSitNFe xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><xServ>CONSULTAR</xServ>"
                                       "<chNFe>%3</chNFe></consSitNFe>")
                            .arg(QLatin1String(NFeNs))
                            .arg(tpAmb())
                            .arg(key);
    const SefazReply r = call(services::NFeConsultaProtocolo, queryAuthorizer(), doc.toStdString());
    const xml::Element* ret = r.ret();
    if (const xml::Element* prot = ret->childNamed("protNFe"))
        keepAuthorised(key, *prot);
    return elementXml(*ret);
}

// Asks the authoriser that the current mode sends to, not the one used for queries: in EPEC mode
// this is the status of EPEC.
QString KitNFeFamily::StatusDoServico()
{
    const QString doc = QStringLiteral("<consStatServ xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><cUF>%3</cUF>"
                                       "<xServ>STATUS</xServ></consStatServ>")
                            .arg(QLatin1String(NFeNs))
                            .arg(tpAmb())
                            .arg(cUF());
    const SefazReply r = call(services::NFeStatusServico, modeAuthorizer(), doc.toStdString());
    return elementXml(*r.ret());
}

// Builds, signs and sends one NF-e event, and files it when it is registered. key must already be
// checked and dhEvento must carry its offset. An empty keepAs means no file is kept. The whole
// result is returned, so callers look for retEvento inside it.
QString KitNFeFamily::sendEvent(const QString& key, const QString& cOrgao, const QString& dhEvento,
                                const QString& tpEvento, int sequence, const QString& lote, const QString& detail,
                                const QString& keepAs, const QString& authorizer)
{
    requireDigits(lote, 1, 15, QStringLiteral("Lote do evento"));
    requireDigits(cOrgao, 2, 2, QStringLiteral("Órgão do evento"));
    if (sequence < 1 || sequence > 20)
        throw KitError(QStringLiteral("Sequência do evento inválida: %1.").arg(sequence));
    // The Id is "ID", the event type, the key and the sequence in two digits: type 110111 with
    // sequence 1 gives "ID110111", the 44 characters, then "01". That is 54 characters in all. The
    // nSeqEvento element below carries the same number without padding.
    const QString id = QStringLiteral("ID") + tpEvento + key + QStringLiteral("%1").arg(sequence, 2, 10, QLatin1Char('0'));
    // detail is filled in last on purpose. It holds text typed by the user, and a later arg call
    // would treat something like "%1" in it as a marker. The CNPJ is taken from the key, 14
    // characters from index 6.
    const QString xml =
        QStringLiteral("<envEvento xmlns=\"%1\" versao=\"1.00\"><idLote>%2</idLote><evento versao=\"1.00\">"
                       "<infEvento Id=\"%3\"><cOrgao>%4</cOrgao><tpAmb>%5</tpAmb><CNPJ>%6</CNPJ><chNFe>%7</chNFe>"
                       "<dhEvento>%8</dhEvento><tpEvento>%9</tpEvento><nSeqEvento>%10</nSeqEvento>"
                       "<verEvento>1.00</verEvento>%11</infEvento></evento></envEvento>")
            .arg(QLatin1String(NFeNs), lote, id, cOrgao)
            .arg(tpAmb())
            .arg(key.mid(6, 14), key, dhEvento, tpEvento)
            .arg(sequence)
            .arg(detail);
    const QString signedXml = QString::fromStdString(signEvent(xml.toStdString()));
    const SefazReply r = call(services::NFeRecepcaoEvento, authorizer, signedXml.toStdString());
    // The batch reply has a status of its own, so the event's status and key are read inside
    // retEvento. The file is written only if the answer is for this key.
    const xml::Element* retEvento = findElement(*r.result, "retEvento");
    if (!keepAs.isEmpty() && retEvento && eventRegistered(findText(*retEvento, "cStat"))
        && findText(*retEvento, "chNFe") == key) {
        // The signed evento is cut out of the text that was sent, leaving the batch wrapper
        // behind, so the stored signature covers the same characters.
        const QStringList evento = slices(signedXml, QStringLiteral("evento"));
        if (!evento.isEmpty())
            keepFile(DiretorioXmlDestinatario(), key + keepAs,
                     QLatin1String(Declaration)
                         + QStringLiteral("<procEventoNFe xmlns=\"%1\" versao=\"1.00\">").arg(QLatin1String(NFeNs))
                         + evento.first() + elementXml(*retEvento) + QStringLiteral("</procEventoNFe>"));
    }
    return elementXml(*r.result);
}

// Cancels a note under its 15-digit authorisation protocol. The event's authority is the state in
// the key's first two characters, and it is sent where queries go, so in EPEC mode it reaches the
// normal authoriser. A registered event is kept as "<key>-caneve.xml".
QString KitNFeFamily::cancelar(const QString& aChave, const QString& aProtocolo, const QString& aJustificativa,
                               const QString& aDataHoraEvento, int aSequencia, const QString& aFusoHorario,
                               const QString& aLote)
{
    const QString key = checkedKey(aChave, "Chave de acesso");
    requireDigits(aProtocolo.trimmed(), 15, 15, QStringLiteral("Protocolo de autorização"));
    const QString detail = QStringLiteral("<detEvento versao=\"1.00\"><descEvento>Cancelamento</descEvento>%1%2</detEvento>")
                               .arg(tag("nProt", aProtocolo.trimmed()), tag("xJust", aJustificativa.trimmed()));
    return sendEvent(key, key.left(2), eventDateTime(aDataHoraEvento, aFusoHorario), QStringLiteral("110111"),
                     aSequencia, aLote.trimmed(), detail, QStringLiteral("-caneve.xml"), queryAuthorizer());
}

QString KitNFe::CancelarNFeEvento(const QString& aChave, const QString& aProtocolo, const QString& aJustificativa,
                                  const QString& aDataHoraEvento, int aSequenciaEvento, const QString& aFusoHorario,
                                  const QString& aLote)
{
    return cancelar(aChave, aProtocolo, aJustificativa, aDataHoraEvento, aSequenciaEvento, aFusoHorario, aLote);
}

// Sends a correction letter. The length limits apply to the trimmed text, before escaping, so an
// "&" counts as one character. The kept file's name carries no sequence: a later letter for the
// same note replaces the earlier file.
QString KitNFe::EnviarCCe(const QString& aNotaID, const QString& aTextoCorrecao, const QString& aDataHoraEvento,
                          const QString& aOrgao, const QString& aIdLote, int aSequenciaEvento,
                          const QString& aFusoHorario)
{
    const QString key = checkedKey(aNotaID, "Chave de acesso");
    const QString text = aTextoCorrecao.trimmed();
    if (text.size() < 15 || text.size() > 1000)
        throw KitError(QStringLiteral("A correção deve ter de 15 a 1000 caracteres."));
    const QString detail =
        QStringLiteral("<detEvento versao=\"1.00\"><descEvento>Carta de Correcao</descEvento>%1%2</detEvento>")
            .arg(tag("xCorrecao", text), tag("xCondUso", QLatin1String(CondicaoUsoCCe)));
    // Without an explicit authority, the state in the key is used, so a key starting with 35 gives
    // cOrgao 35.
    const QString orgao = aOrgao.trimmed().isEmpty() ? key.left(2) : aOrgao.trimmed();
    return sendEvent(key, orgao, eventDateTime(aDataHoraEvento, aFusoHorario), QStringLiteral("110110"),
                     aSequenciaEvento, aIdLote.trimmed(), detail, QStringLiteral("-cce.xml"), queryAuthorizer());
}

// Voids a range of note numbers that will not be used. The input is checked first because the same
// values appear twice in the message, in the Id and in the elements, and the two must agree. Equal
// first and last numbers void a single one.
QString KitNFe::InutilizarNF(const QString& aId, int aAno, const QString& aCNPJCPF, const QString& aModelo,
                             const QString& aSerie, const QString& aNFIni, const QString& aNFFin,
                             const QString& aJustificativa)
{
    (void)aId;  // the Id is made from the other arguments, as the layout defines it
    if (aAno < 0)
        throw KitError(QStringLiteral("Ano da inutilização inválido: %1.").arg(aAno));
    // The window hands the year over as a number: 2009 arrives as 9.
    const QString ano = QStringLiteral("%1").arg(aAno % 100, 2, 10, QLatin1Char('0'));
    const QString cnpj = aCNPJCPF.trimmed();
    static const QRegularExpression cnpjShape(QStringLiteral("^[0-9A-Z]{12}[0-9]{2}$"));
    if (!cnpjShape.match(cnpj).hasMatch())
        throw KitError(QStringLiteral("CNPJ da inutilização inválido: \"%1\".").arg(cnpj));
    requireDigits(aModelo.trimmed(), 2, 2, QStringLiteral("Modelo da inutilização"));
    requireDigits(aSerie.trimmed(), 1, 3, QStringLiteral("Série da inutilização"));
    requireDigits(aNFIni.trimmed(), 1, 9, QStringLiteral("Número inicial da inutilização"));
    requireDigits(aNFFin.trimmed(), 1, 9, QStringLiteral("Número final da inutilização"));
    const qint64 first = aNFIni.trimmed().toLongLong();
    const qint64 last = aNFFin.trimmed().toLongLong();
    if (first < 1 || last < first)
        throw KitError(QStringLiteral("Faixa de inutilização inválida: %1 a %2.").arg(first).arg(last));
    // Drops leading zeros for the serie element, while the Id below pads it again: "007" goes out
    // as 7 in the element and as 007 in the Id.
    const QString serie = QString::number(aSerie.trimmed().toInt());
    // The Id has fixed widths: state 2, year 2, CNPJ 14, model 2, series 3 and both numbers 9
    // each, 41 characters after "ID". State 35, year 24, model 55, series 1 and notes 10 to 12
    // give ID3524, the CNPJ, then 55, 001, 000000010 and 000000012.
    const QString id = QStringLiteral("ID") + cUF() + ano + cnpj + aModelo.trimmed()
        + QStringLiteral("%1").arg(serie.toInt(), 3, 10, QLatin1Char('0'))
        + QStringLiteral("%1").arg(first, 9, 10, QLatin1Char('0')) + QStringLiteral("%1").arg(last, 9, 10, QLatin1Char('0'));
    const QString xml = QStringLiteral("<inutNFe xmlns=\"%1\" versao=\"4.00\"><infInut Id=\"%2\"><tpAmb>%3</tpAmb>"
                                       "<xServ>INUTILIZAR</xServ><cUF>%4</cUF><ano>%5</ano><CNPJ>%6</CNPJ><mod>%7</mod>"
                                       "<serie>%8</serie><nNFIni>%9</nNFIni><nNFFin>%10</nNFFin>%11</infInut></inutNFe>")
                            .arg(QLatin1String(NFeNs), id)
                            .arg(tpAmb())
                            .arg(cUF(), ano, cnpj, aModelo.trimmed(), serie)
                            .arg(first)
                            .arg(last)
                            .arg(tag("xJust", aJustificativa.trimmed()));
    const SefazReply r = call(services::NFeInutilizacao, queryAuthorizer(), signEvent(xml.toStdString()));
    return elementXml(*r.ret());
}

// Stores the notes of a batch, then sends it as it stands or hands it to sendEpec. The reply
// carries a receipt number, not the notes' results; those come later through ConsultarRecibo.
QString KitNFe::EnviarNF(const QString& aLote, const QString& aXml, int aModoEnvio)
{
    if (aModoEnvio != 0)
        throw KitError(QStringLiteral("Modo de envio %1 não suportado: o kit envia lotes assíncronos (0).").arg(aModoEnvio));
    requireDigits(aLote.trimmed(), 1, 15, QStringLiteral("Número do lote"));
    // The batch goes out under the number the caller gives; the notes' signatures do not cover it.
    QString batch = withoutDeclaration(aXml);
    batch.replace(QRegularExpression(QStringLiteral("<idLote>\\d*</idLote>")),
                  QStringLiteral("<idLote>") + aLote.trimmed() + QStringLiteral("</idLote>"));
    const QStringList notes = slices(batch, QStringLiteral("NFe"));
    if (notes.isEmpty())
        throw KitError(QStringLiteral("Lote sem NF-e para enviar."));
    // The notes are stored before anything is sent. keepAuthorised needs these files to build the
    // nfeProc, and they remain if the connection breaks during the call. A note with an invalid
    // key stops the whole batch before it leaves.
    for (const QString& note : notes) {
        const QString key = checkedKey(idKey(note, "NFe"), "Chave de acesso da NF-e do lote");
        keepFile(DiretorioEnviados(), key + QStringLiteral("-nfe.xml"), QLatin1String(Declaration) + note);
    }
    if (ModoOperacao == moEPEC && !m_ignorarModo)
        return sendEpec(batch.toStdString());
    // With m_ignorarModo set, the batch goes to the state's normal authoriser whatever the
    // operating mode is, and the EPEC branch above is skipped as well.
    const QString authorizer = m_ignorarModo || ModoOperacao == moEPEC ? normalAuthorizer() : modeAuthorizer();
    const SefazReply r = call(services::NFeAutorizacao, authorizer, QLatin1String(Declaration).latin1() + batch.toStdString());
    // Remembers who issued the receipt, since the mode may have changed by the time
    // ConsultarRecibo asks for it, and the receipt must be looked up where the batch was sent. A
    // refused batch has no nRec and leaves no entry.
    const QString nRec = findText(*r.ret(), "nRec");
    if (!nRec.isEmpty())
        m_receiptAuthorizer.insert(nRec, authorizer);
    return elementXml(*r.ret());
}

// Sends one EPEC event per note, then packs the answers as if a normal batch had been processed.
// The protocols go into a local receipt file, and the caller gets a 103 reply with that receipt's
// number, so the same send-then-ask sequence works in EPEC mode.
QString KitNFe::sendEpec(const std::string& signedBatch)
{
    const QStringList notes = slices(QString::fromStdString(signedBatch), QStringLiteral("NFe"));
    const QString now = nowWithOffset();
    QString prots;
    for (const QString& note : notes) {
        const QString key = idKey(note, "NFe");
        const xml::Document doc = parseText(note);
        const xml::Element& nfe = *doc.root();
        const xml::Element* dest = findElement(nfe, "dest");
        const xml::Element* tot = findElement(nfe, "ICMSTot");
        const xml::Element* emitente = findElement(nfe, "emit");
        // The event repeats data of the recipient, the issuer and the totals, so a note without
        // one of these groups cannot be described and is refused.
        if (!dest || !tot || !emitente)
            throw KitError(QStringLiteral("NF-e %1 sem destinatário ou totais: não pode ir em EPEC.").arg(key));
        QString destId;
        // Takes the first identifier present, in this order, and keeps its element name. If none
        // is found, the element is left out.
        for (const char* n : {"CNPJ", "CPF", "idEstrangeiro"})
            if (const xml::Element* e = dest->childNamed(n)) {
                destId = tag(n, e->qtext());
                break;
            }
        const xml::Element* ieDest = dest->childNamed("IE");
        const QString dhEmi = findText(nfe, "dhEmi");
        // The order of the elements is part of the event layout: inside dest come UF, the
        // identifier, IE, then vNF, vICMS and vST. IE is omitted when the note has none, instead
        // of being sent empty.
        const QString detail =
            QStringLiteral("<detEvento versao=\"1.00\"><descEvento>EPEC</descEvento><cOrgaoAutor>%1</cOrgaoAutor>"
                           "<tpAutor>1</tpAutor><verAplic>%2</verAplic>%3%4%5<dest>%6%7%8%9%10%11</dest></detEvento>")
                .arg(key.left(2), QLatin1String(VerAplic), tag("dhEmi", dhEmi), tag("tpNF", findText(nfe, "tpNF")),
                     tag("IE", findText(*emitente, "IE")), tag("UF", findText(*dest, "UF")), destId,
                     ieDest ? tag("IE", ieDest->qtext()) : QString(), tag("vNF", findText(*tot, "vNF")))
                .arg(tag("vICMS", findText(*tot, "vICMS")), tag("vST", findText(*tot, "vST")));
        // The event's time in the zone the note was issued in.
        const QString zone = dhEmi.mid(19);
        static const QRegularExpression offset(QStringLiteral("^([+-])(\\d{2}):(\\d{2})$"));
        const QRegularExpressionMatch m = offset.match(zone);
        if (!m.hasMatch())
            throw KitError(QStringLiteral("NF-e %1 com data de emissão sem fuso horário: não pode ir em EPEC.").arg(key));
        // Turns the note's offset into seconds, so that UTC plus this value shows the clock of
        // that zone. "-03:00" gives -(3 * 3600 + 0) = -10800, and 15:30 UTC is written as 12:30
        // with "-03:00" behind it. The machine's own zone plays no part.
        const int seconds = (m.captured(1) == QLatin1String("-") ? -1 : 1) * (m.captured(2).toInt() * 3600 + m.captured(3).toInt() * 60);
        const QString dhEvento = QDateTime::currentDateTimeUtc().addSecs(seconds).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + zone;
        // cOrgao is fixed at 91 here instead of the key's state, and the empty keepAs means no
        // procEvento file is written; the answer is kept in the local receipt instead.
        const QString reply = sendEvent(key, QStringLiteral("91"), dhEvento, QStringLiteral("110140"), 1,
                                        QStringLiteral("1"), detail, QString(), QStringLiteral("EPEC"));
        const xml::Document r = parseText(reply);
        const xml::Element* info = findElement(*r.root(), "retEvento");
        if (!info)
            throw KitError(QStringLiteral("Resposta do EPEC da NF-e %1 sem retEvento.").arg(key));
        QString cStat = findText(*info, "cStat");
        QString motivo = findText(*info, "xMotivo");
        QString nProt;
        // A registered event is rewritten as the status 124 of an EPEC receipt and gets its
        // protocol number. Any other answer keeps its own code and reason and has no nProt, so the
        // caller can tell the two apart. Since 124 is not in keepsProc, this does not count as an
        // authorisation.
        if (eventRegistered(cStat)) {
            cStat = QStringLiteral("124");
            motivo = QStringLiteral("124 - EPEC recebido pelo Sistema de Contingencia Eletronica");
            nProt = tag("nProt", findText(*info, "nProt"));
        }
        prots += QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>%1</tpAmb><verAplic>%2</verAplic>%3%4%5%6%7"
                                "</infProt></protNFe>")
                     .arg(tpAmb())
                     .arg(QLatin1String(VerAplic), tag("chNFe", key), tag("dhRecbto", findText(*info, "dhRegEvento")),
                          nProt, tag("cStat", cStat), tag("xMotivo", motivo));
    }
    QString nRec;
    // Makes a receipt number of 15 digits, the longest ConsultarRecibo accepts: "9", date and time
    // in 12 digits, and a two-digit counter. 1 May 2024 at 12:30:05 gives 924050112300500. If that
    // file exists, the counter goes up and the clock is read again, so after 100 taken numbers the
    // loop goes on until the next second.
    for (int n = 0;; ++n) {
        nRec = QStringLiteral("9") + QDateTime::currentDateTime().toString(QStringLiteral("yyMMddHHmmss"))
            + QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0'));
        if (!QFile::exists(DiretorioEnviados() + nRec + QStringLiteral("-epec.xml")))
            break;
    }
    const QString head = QStringLiteral("<tpAmb>%1</tpAmb><verAplic>%2</verAplic>").arg(tpAmb()).arg(QLatin1String(VerAplic));
    // The file is a complete retConsReciNFe with status 104. It must be written before the receipt
    // number is returned, because ConsultarRecibo finds the answer by that name.
    keepFile(DiretorioEnviados(), nRec + QStringLiteral("-epec.xml"),
             QLatin1String(Declaration)
                 + QStringLiteral("<retConsReciNFe xmlns=\"%1\" versao=\"4.00\">%2<nRec>%3</nRec><cStat>104</cStat>"
                                  "<xMotivo>Lote processado</xMotivo><cUF>%4</cUF><dhRecbto>%5</dhRecbto>%6</retConsReciNFe>")
                       .arg(QLatin1String(NFeNs), head, nRec, cUF(), now, prots));
    return QStringLiteral("<retEnviNFe xmlns=\"%1\" versao=\"4.00\">%2<cStat>103</cStat><xMotivo>Lote recebido com sucesso"
                          "</xMotivo><cUF>%3</cUF><dhRecbto>%4</dhRecbto><infRec><nRec>%5</nRec><tMed>1</tMed></infRec>"
                          "</retEnviNFe>")
        .arg(QLatin1String(NFeNs), head, cUF(), now, nRec);
}

// Returns a batch's result. A receipt made by sendEpec is answered from its file without a call;
// any other goes to the authoriser remembered by EnviarNF, or to the query authoriser if the
// receipt is not in that map.
QString KitNFe::ConsultarRecibo(const QString& aRecibo)
{
    const QString nRec = aRecibo.trimmed();
    requireDigits(nRec, 1, 15, QStringLiteral("Número do recibo"));
    const QString epec = heldDocument(nRec + QStringLiteral("-epec.xml"));
    if (!epec.isEmpty())
        return epec;
    const QString doc = QStringLiteral("<consReciNFe xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><nRec>%3</nRec></consReciNFe>")
                            .arg(QLatin1String(NFeNs))
                            .arg(tpAmb())
                            .arg(nRec);
    const SefazReply r = call(services::NFeRetAutorizacao, m_receiptAuthorizer.value(nRec, queryAuthorizer()),
                              doc.toStdString());
    // A batch can hold several notes, so each protocol is filed under its own key. Those that were
    // refused are passed over by keepAuthorised.
    for (const xml::Element* c : r.ret()->children())
        if (c->name() == "protNFe")
            keepAuthorised(findText(*c, "chNFe"), *c);
    return elementXml(*r.ret());
}

// ---------------------------------------------------------------------------------------
// CT-e

QString KitCTe::modeAuthorizer() const
{
    switch (ModoOperacao) {
    case moSVCSP: return QStringLiteral("SVC-SP");
    case moSVCRS: return QStringLiteral("SVC-RS");
    case moFSDA: return QStringLiteral("FS-DA");
    case moEPEC: return QStringLiteral("EPEC");
    case moNFF: return QStringLiteral("NFF");
    default: return normalAuthorizer();
    }
}

// Joins the stored CT-e and its protocol as cteProc, under the same conditions as for NF-e. The
// result goes to the folder of the service taker, DiretorioXmlTomadorServico().
void KitCTe::keepAuthorised(const QString& key, const xml::Element& protCTe) const
{
    if (!isValidKey(key) || findText(protCTe, "chCTe") != key || !keepsProc(findText(protCTe, "cStat")))
        return;
    const QString held = heldDocument(key + QStringLiteral("-cte.xml"));
    if (held.isEmpty())
        return;
    keepFile(DiretorioXmlTomadorServico(), key + QStringLiteral("-cte.xml"),
             QLatin1String(Declaration) + QStringLiteral("<cteProc xmlns=\"%1\" versao=\"4.00\">").arg(QLatin1String(CTeNs))
                 + held + elementXml(protCTe) + QStringLiteral("</cteProc>"));
}

// Sends a single CT-e and gets its result in the same reply, so there is no receipt to follow. The
// document is stored first, in offline mode too, so that a later query can still complete it with
// its protocol.
QString KitCTe::EnviarCTSincrono(const QString& aXML)
{
    const QString doc = withoutDeclaration(aXML);
    const QString key = checkedKey(idKey(doc, "CTe"), "Chave de acesso do CT-e");
    keepFile(DiretorioEnviados(), key + QStringLiteral("-cte.xml"), QLatin1String(Declaration) + doc);
    // In FS-DA mode nothing is sent. The caller gets the local 999 answer, and the document waits
    // in the sent folder.
    if (ModoOperacao == moFSDA)
        return offlineReply("retCTe", CTeNs, "4.00", "protCTe", "chCTe", key, tpAmb());
    const SefazReply r = call(services::CTeRecepcaoSinc, modeAuthorizer(), QLatin1String(Declaration).latin1() + doc.toStdString());
    if (const xml::Element* prot = r.ret()->childNamed("protCTe"))
        keepAuthorised(key, *prot);
    return elementXml(*r.ret());
}

QString KitCTe::ConsultarCT(const QString& aChave)
{
    const QString key = checkedKey(aChave, "Chave de acesso");
    const QString doc = QStringLiteral("<consSitCTe xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><xServ>CONSULTAR</xServ>"
                                       "<chCTe>%3</chCTe></consSitCTe>")
                            .arg(QLatin1String(CTeNs))
                            .arg(tpAmb())
                            .arg(key);
    const SefazReply r = call(services::CTeConsulta, queryAuthorizer(), doc.toStdString());
    if (const xml::Element* prot = r.ret()->childNamed("protCTe"))
        keepAuthorised(key, *prot);
    return elementXml(*r.ret());
}

// Cancels a CT-e. Unlike the NF-e event, this message has no batch wrapper, the sequence takes
// three digits in the Id, and the reply is returned without keeping a file.
QString KitCTe::CancelarCTEvento(const QString& aChaveCTe, const QString& aNumProtocolo, const QString& aJustificativa,
                                 const QString& aDataHoraEvento, const QString& aSequenciaEvento)
{
    const QString key = checkedKey(aChaveCTe, "Chave de acesso");
    requireDigits(aNumProtocolo.trimmed(), 15, 15, QStringLiteral("Protocolo de autorização"));
    requireDigits(aSequenciaEvento.trimmed(), 1, 3, QStringLiteral("Sequência do evento"));
    const int seq = aSequenciaEvento.trimmed().toInt();
    // The markers %2 and %1 may appear more than once or out of order; they are filled by number.
    // Sequence "1" becomes "001" in the Id and 1 in nSeqEvento. The zone passed to eventDateTime
    // is empty, so aDataHoraEvento must bring its own offset, or the call throws.
    const QString xml =
        QStringLiteral("<eventoCTe xmlns=\"%1\" versao=\"4.00\"><infEvento Id=\"ID110111%2%3\"><cOrgao>%4</cOrgao>"
                       "<tpAmb>%5</tpAmb><CNPJ>%6</CNPJ><chCTe>%2</chCTe><dhEvento>%7</dhEvento><tpEvento>110111</tpEvento>"
                       "<nSeqEvento>%8</nSeqEvento><detEvento versaoEvento=\"4.00\"><evCancCTe><descEvento>Cancelamento"
                       "</descEvento>%9%10</evCancCTe></detEvento></infEvento></eventoCTe>")
            .arg(QLatin1String(CTeNs), key, QStringLiteral("%1").arg(seq, 3, 10, QLatin1Char('0')), key.left(2))
            .arg(tpAmb())
            .arg(key.mid(6, 14), eventDateTime(aDataHoraEvento, QString()))
            .arg(seq)
            .arg(tag("nProt", aNumProtocolo.trimmed()), tag("xJust", aJustificativa.trimmed()));
    const SefazReply r = call(services::CTeRecepcaoEvento, queryAuthorizer(), signEvent(xml.toStdString()));
    return elementXml(*r.ret());
}

QString KitCTe::StatusDoServico()
{
    const QString doc = QStringLiteral("<consStatServCTe xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><cUF>%3</cUF>"
                                       "<xServ>STATUS</xServ></consStatServCTe>")
                            .arg(QLatin1String(CTeNs))
                            .arg(tpAmb())
                            .arg(cUF());
    // The reply is a temporary that lives until the end of this statement, so the element must be
    // turned into text within the same expression.
    return elementXml(*call(services::CTeStatusServico, modeAuthorizer(), doc.toStdString()).ret());
}

// ---------------------------------------------------------------------------------------
// MDF-e

QString KitMDFe::modeAuthorizer() const
{
    return ModoOperacao == moContingencia ? QStringLiteral("Contingencia") : normalAuthorizer();
}

// Same conditions as for NF-e and CT-e, with mdfeProc version 3.00 as the wrapper. It shares the
// NF-e's recipient folder; the "-mdfe.xml" ending tells the files apart.
void KitMDFe::keepAuthorised(const QString& key, const xml::Element& protMDFe) const
{
    if (!isValidKey(key) || findText(protMDFe, "chMDFe") != key || !keepsProc(findText(protMDFe, "cStat")))
        return;
    const QString held = heldDocument(key + QStringLiteral("-mdfe.xml"));
    if (held.isEmpty())
        return;
    keepFile(DiretorioXmlDestinatario(), key + QStringLiteral("-mdfe.xml"),
             QLatin1String(Declaration) + QStringLiteral("<mdfeProc xmlns=\"%1\" versao=\"3.00\">").arg(QLatin1String(MDFeNs))
                 + held + elementXml(protMDFe) + QStringLiteral("</mdfeProc>"));
}

// Stores the manifest, then sends it and files the mdfeProc if the reply brings a matching
// protocol. In contingency it stops after storing and returns the local 999 answer.
QString KitMDFe::EnviarMDFeSincrono(const QString& aXmlMDFe)
{
    const QString doc = withoutDeclaration(aXmlMDFe);
    const QString key = checkedKey(idKey(doc, "MDFe"), "Chave de acesso do MDF-e");
    keepFile(DiretorioEnviados(), key + QStringLiteral("-mdfe.xml"), QLatin1String(Declaration) + doc);
    if (ModoOperacao == moContingencia)
        return offlineReply("retMDFe", MDFeNs, "3.00", "protMDFe", "chMDFe", key, tpAmb());
    const SefazReply r = call(services::MDFeRecepcaoSinc, modeAuthorizer(), QLatin1String(Declaration).latin1() + doc.toStdString());
    if (const xml::Element* prot = r.ret()->childNamed("protMDFe"))
        keepAuthorised(key, *prot);
    return elementXml(*r.ret());
}

// The query goes to the normal authoriser in contingency as well. Like the NF-e query, it can
// complete a stored manifest whose protocol did not arrive at sending time.
QString KitMDFe::ConsultarMDFe(const QString& aChaveMDFe)
{
    const QString key = checkedKey(aChaveMDFe, "Chave de acesso");
    const QString doc = QStringLiteral("<consSitMDFe xmlns=\"%1\" versao=\"3.00\"><tpAmb>%2</tpAmb><xServ>CONSULTAR</xServ>"
                                       "<chMDFe>%3</chMDFe></consSitMDFe>")
                            .arg(QLatin1String(MDFeNs))
                            .arg(tpAmb())
                            .arg(key);
    const SefazReply r = call(services::MDFeConsulta, normalAuthorizer(), doc.toStdString());
    if (const xml::Element* prot = r.ret()->childNamed("protMDFe"))
        keepAuthorised(key, *prot);
    return elementXml(*r.ret());
}

// Builds, signs, sends and files one MDF-e event. key must be checked and dhEvento must have its
// offset. The sequence has one to three digits and is padded to three in the Id: "2" gives "002"
// there and 2 in nSeqEvento.
QString KitMDFe::sendEvent(const QString& key, const QString& dhEvento, const QString& tpEvento,
                           const QString& sequence, const QString& detail, const QString& keepAs)
{
    requireDigits(sequence.trimmed(), 1, 3, QStringLiteral("Sequência do evento"));
    const int seq = sequence.trimmed().toInt();
    // detail comes last for the same reason as in the NF-e event: a percent sign followed by a
    // digit in the user's text must not be taken for a marker.
    const QString xml =
        QStringLiteral("<eventoMDFe xmlns=\"%1\" versao=\"3.00\"><infEvento Id=\"ID%2%3%4\"><cOrgao>%5</cOrgao>"
                       "<tpAmb>%6</tpAmb><CNPJ>%7</CNPJ><chMDFe>%3</chMDFe><dhEvento>%8</dhEvento><tpEvento>%2</tpEvento>"
                       "<nSeqEvento>%9</nSeqEvento><detEvento versaoEvento=\"3.00\">%10</detEvento></infEvento></eventoMDFe>")
            .arg(QLatin1String(MDFeNs), tpEvento, key, QStringLiteral("%1").arg(seq, 3, 10, QLatin1Char('0')), key.left(2))
            .arg(tpAmb())
            .arg(key.mid(6, 14), dhEvento)
            .arg(seq)
            .arg(detail);
    const QString signedXml = QString::fromStdString(signEvent(xml.toStdString()));
    const SefazReply r = call(services::MDFeRecepcaoEvento, normalAuthorizer(), signedXml.toStdString());
    const xml::Element* ret = r.ret();
    // The reply has no batch around it, so status and key are read from its root. The file is
    // written only for a registered event on this key.
    if (eventRegistered(findText(*ret, "cStat")) && findText(*ret, "chMDFe") == key)
        keepFile(DiretorioXmlDestinatario(), key + keepAs,
                 QLatin1String(Declaration)
                     + QStringLiteral("<procEventoMDFe xmlns=\"%1\" versao=\"3.00\">").arg(QLatin1String(MDFeNs))
                     + withoutDeclaration(signedXml) + elementXml(*ret) + QStringLiteral("</procEventoMDFe>"));
    return elementXml(*ret);
}

// Closes a manifest at its destination. The checks cover the form of the values: a 15-digit
// protocol, a date as yyyy-mm-dd, a two-digit state and a seven-digit municipality code.
// aFusoHorario counts only when aDHEvento has no offset of its own.
QString KitMDFe::EncerrarMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aDHEvento,
                              const QString& aSequenciaEvento, const QString& aDataEncerramento,
                              const QString& aCodUFEncerramento, const QString& aCodMunicipioEncerramento,
                              const QString& aFusoHorario, const QString& aEncPorTerceiro)
{
    const QString key = checkedKey(aChaveMDFe, "Chave de acesso");
    requireDigits(aNumProtocolo.trimmed(), 15, 15, QStringLiteral("Protocolo de autorização"));
    static const QRegularExpression date(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!date.match(aDataEncerramento.trimmed()).hasMatch())
        throw KitError(QStringLiteral("Data de encerramento inválida: \"%1\" (esperado aaaa-mm-dd).").arg(aDataEncerramento));
    requireDigits(aCodUFEncerramento.trimmed(), 2, 2, QStringLiteral("UF de encerramento"));
    requireDigits(aCodMunicipioEncerramento.trimmed(), 7, 7, QStringLiteral("Município de encerramento"));
    // The element is sent only for "1". Any other value, "0" included, leaves it out.
    const QString terceiro = aEncPorTerceiro.trimmed() == QLatin1String("1")
        ? QStringLiteral("<indEncPorTerceiro>1</indEncPorTerceiro>")
        : QString();
    const QString detail = QStringLiteral("<evEncMDFe><descEvento>Encerramento</descEvento>%1%2%3%4%5</evEncMDFe>")
                               .arg(tag("nProt", aNumProtocolo.trimmed()), tag("dtEnc", aDataEncerramento.trimmed()),
                                    tag("cUF", aCodUFEncerramento.trimmed()),
                                    tag("cMun", aCodMunicipioEncerramento.trimmed()), terceiro);
    return sendEvent(key, eventDateTime(aDHEvento, aFusoHorario), QStringLiteral("110112"), aSequenciaEvento, detail,
                     QStringLiteral("-enceve.xml"));
}

// Differs from the closing in its event type, 110111, and in the ending of the kept file, so both
// events of one manifest can lie side by side.
QString KitMDFe::CancelarMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aJustificativa,
                              const QString& aDHEvento, const QString& aSequenciaEvento, const QString& aFusoHorario)
{
    const QString key = checkedKey(aChaveMDFe, "Chave de acesso");
    requireDigits(aNumProtocolo.trimmed(), 15, 15, QStringLiteral("Protocolo de autorização"));
    const QString detail = QStringLiteral("<evCancMDFe><descEvento>Cancelamento</descEvento>%1%2</evCancMDFe>")
                               .arg(tag("nProt", aNumProtocolo.trimmed()), tag("xJust", aJustificativa.trimmed()));
    return sendEvent(key, eventDateTime(aDHEvento, aFusoHorario), QStringLiteral("110111"), aSequenciaEvento, detail,
                     QStringLiteral("-caneve.xml"));
}

// The message itself has no cUF, but call() still asks for the state code, so UF must be set here
// too.
QString KitMDFe::StatusDoServicoMDFe()
{
    const QString doc = QStringLiteral("<consStatServMDFe xmlns=\"%1\" versao=\"3.00\"><tpAmb>%2</tpAmb>"
                                       "<xServ>STATUS</xServ></consStatServMDFe>")
                            .arg(QLatin1String(MDFeNs))
                            .arg(tpAmb());
    return elementXml(*call(services::MDFeStatusServico, modeAuthorizer(), doc.toStdString()).ret());
}

} // namespace talvo::fiscalkit
