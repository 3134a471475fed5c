/*
 * Supplies the fake tax authority, the kit installation and the documents shared by the tests,
 * together with checks on how documents are refused or answered. One authority and one
 * installation live for the whole process, so state carries over between tests until freshStart
 * clears it. Document builders start from the kit's fixtures or from finished XML, replace parts
 * of the 44-digit access key and count its last digit again. The checks run a send through the kit
 * or hand a document straight to the authority's rules, then compare code and reason.
 */
#include "tests/edoc/AuthorityFixture.h"

#include "platform/fiscalkit/Convert.h"
#include "platform/fiscalkit/KitError.h"
#include "tests/support/TestPaths.h"
#include "tests/support/faketax/AuthorityRules.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

#include <gtest/gtest.h>

namespace talvo::edoc::test {

// Constructed at the first call and shared from then on. install() calls it while building its own
// static, so the authority is complete before the installation and is destroyed after it.
FakeTaxAuthority& fake()
{
    static FakeTaxAuthority f(talvo::test::tempDir());
    return f;
}

const TaxInstall& install()
{
    // Written once, at the first call; later calls return the same folders and certificate, which
    // is why freshStart empties folders and does not write a new installation.
    static const TaxInstall t = fake().writeInstall(talvo::test::tempDir(), ReplyTimeoutMs, 262144);
    return t;
}

void freshStart()
{
    for (const char* kind : {"nfe", "nfce", "cte", "mdfe"})
        QDir(QString::fromStdString(install().dir + "/" + kind)).removeRecursively();
    fake().reset();
    // Three times the installation's reply time-out, 18000 ms against 6000 ms, so an answer held
    // back this long comes after the kit has stopped waiting.
    fake().setTimeoutDelayMs(ReplyTimeoutMs * 3);
}

// The company and certificate are assigned after LoadConfig, so these values stand whatever the
// settings file holds. The CNPJ is the one nfeKey writes into its keys; changing one without the
// other would make the sender and the key disagree.
void configure(fiscalkit::KitComponent& c, const std::string& settingsFile)
{
    c.AtualizarArquivoServidores = false;
    c.LoadConfig(QString::fromStdString(settingsFile));
    c.CNPJ = QStringLiteral("12345678000195");
    c.UF = QStringLiteral("SP");
    c.CaminhoCertificado = QString::fromStdString(install().a1);
    c.SenhaCertificado = QString::fromStdString(install().a1Password);
}

// Returns an empty string both for a file that cannot be opened and for an empty one, so callers
// can't tell the two apart. The file is opened without text translation, which keeps the "\r\n"
// that replaceLine splits on.
QString readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

bool fileExists(const QString& path)
{
    return QFile::exists(path);
}

// Gives bare names, not paths, sorted by name so that tests can compare whole lists; a folder that
// does not exist gives an empty list.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QString kitFixture(const QString& name)
{
    const QString text = readFile(QString::fromStdString(talvo::test::sourceDir()) + "/tests/platform/fiscalkit/fixtures/" + name);
    if (text.isEmpty())
        throw std::runtime_error("missing fixture " + name.toStdString());
    return text;
}

namespace {

// Replaces the first line that starts with prefix and leaves later matches alone. The replacement
// may itself hold "\r\n" and so grow into several lines, as nfeTx2 does for the contingency
// fields. A missing line throws, so a changed fixture can't pass unnoticed.
QString replaceLine(const QString& tx2, const QString& prefix, const QString& replacement)
{
    QStringList lines = tx2.split(QStringLiteral("\r\n"));
    for (QString& l : lines)
        if (l.startsWith(prefix)) {
            l = replacement;
            return lines.join(QStringLiteral("\r\n"));
        }
    throw std::runtime_error("no line " + prefix.toStdString());
}

} // namespace

// The fixed part has 25 digits: state 35, month 2405, the CNPJ, model 55 and series 001. Nine
// digits of number, one of tpEmis and the eight of 87654321 make 43, and accessKeyDigit gives the
// 44th. Number 7 with tpEmis 1 continues as 000000007, 1, 87654321. A number above nine digits or
// a two-digit tpEmis would break the length.
QString nfeKey(int number, int tpEmis)
{
    const std::string first43 = "3524051234567800019555001" + QStringLiteral("%1").arg(number, 9, 10, QLatin1Char('0')).toStdString()
        + std::to_string(tpEmis) + "87654321";
    return QString::fromStdString(first43) + QString::number(fiscalkit::accessKeyDigit(first43));
}

// The key, the number and the check digit have to change together, since each repeats part of the
// others. The fixture's remaining fields are kept, so they must agree with the fixed parts of
// nfeKey.
QString nfeTx2(int number, int tpEmis, bool ignorarModo)
{
    const QString key = nfeKey(number, tpEmis);
    QString tx2 = kitFixture(QStringLiteral("nfe.tx2"));
    tx2 = replaceLine(tx2, QStringLiteral("ID_A03="), QStringLiteral("ID_A03=NFe") + key);
    tx2 = replaceLine(tx2, QStringLiteral("NNF_B08="), QStringLiteral("NNF_B08=") + QString::number(number));
    tx2 = replaceLine(tx2, QStringLiteral("cDV_B23="), QStringLiteral("cDV_B23=") + key.right(1));
    // One replaced line becomes three, because a form other than 1 also carries the time and the
    // reason of the contingency. With form 1 the fixture's own line stays.
    if (tpEmis != 1)
        tx2 = replaceLine(tx2, QStringLiteral("tpEmis_B22="),
                          QStringLiteral("tpEmis_B22=%1\r\ndhCont_B28=2024-05-10T08:00:00-03:00\r\n"
                                         "xJust_B29=SEFAZ DE AUTORIZACAO FORA DO AR")
                              .arg(tpEmis));
    if (ignorarModo)
        tx2 = QStringLiteral("ignorarmodo=true\r\n") + tx2;
    return tx2;
}

// The new key is 6 digits of the old one, the 14 of cnpj and 23 from position 20, 43 in all, so
// cnpj must have exactly 14 digits. Only the Id attribute is rewritten; a signature's reference to
// the old key would stay, so a signed document has to be signed again.
QString reissued(QString xml, const QString& prefix, const QString& cnpj)
{
    const QString marker = QStringLiteral("Id=\"") + prefix;
    const qsizetype at = xml.indexOf(marker);
    if (at < 0)
        throw std::runtime_error("no Id " + prefix.toStdString());
    const QString key = xml.mid(at + marker.size(), 44);
    const std::string first43 = (key.left(6) + cnpj + key.mid(20, 23)).toStdString();
    const QString digit = QString::number(fiscalkit::accessKeyDigit(first43));
    xml.replace(marker + key, marker + QString::fromStdString(first43) + digit);
    // key is a copy of the old key, so its last digit still finds the old cDV after the Id has
    // changed.
    xml.replace(QStringLiteral("<cDV>") + key.right(1) + QStringLiteral("</cDV>"), QStringLiteral("<cDV>") + digit + QStringLiteral("</cDV>"));
    // Matches only when CNPJ directly follows the emit tag; otherwise the replacement does nothing
    // and raises no error.
    xml.replace(QStringLiteral("<emit><CNPJ>") + key.mid(6, 14) + QStringLiteral("</CNPJ>"),
                QStringLiteral("<emit><CNPJ>") + cnpj + QStringLiteral("</CNPJ>"));
    return xml;
}

// Unlike reissued, it leaves the field that the digits stand for untouched, so key and content can
// be made to disagree. With at 2 and a four-digit part, 2 + 4 + 37 digits make the 43 that are
// counted; at plus the length of part must not pass 43.
QString rekeyed(QString xml, const QString& prefix, int at, const QString& part)
{
    const QString marker = QStringLiteral("Id=\"") + prefix;
    const qsizetype from = xml.indexOf(marker);
    if (from < 0)
        throw std::runtime_error("no Id " + prefix.toStdString());
    const QString key = xml.mid(from + marker.size(), 44);
    const std::string first43 = (key.left(at) + part + key.mid(at + part.size(), 43 - at - part.size())).toStdString();
    const QString digit = QString::number(fiscalkit::accessKeyDigit(first43));
    xml.replace(marker + key, marker + QString::fromStdString(first43) + digit);
    xml.replace(QStringLiteral("<cDV>") + key.right(1) + QStringLiteral("</cDV>"), QStringLiteral("<cDV>") + digit + QStringLiteral("</cDV>"));
    return xml;
}

namespace {
// The result is still labelled UTC but reads as the time at -03:00. At 01:00 UTC on 1 June it
// gives 22:00 on 31 May, and because dateAhead and monthAhead share it, the date and the key's
// month (2405) change over at the same moment.
QDateTime aheadBy(int days) { return QDateTime::currentDateTimeUtc().addDays(days).addSecs(-3 * 3600); }
} // namespace

QString dateAhead(int days) { return aheadBy(days).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral("-03:00"); }
QString monthAhead(int days) { return aheadBy(days).toString(QStringLiteral("yyMM")); }
QString clockAhead(int seconds)
{
    return QDateTime::currentDateTimeUtc().addSecs(seconds - 3 * 3600).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// The returned function keeps a reference to kit, which must outlive it, but its own copy of
// changes.
std::function<std::string(const std::string&)> resigned(const fiscalkit::KitComponent& kit,
                                                        std::vector<std::pair<std::string, std::string>> changes)
{
    return [&kit, changes](const std::string& doc) {
        QString d = QString::fromStdString(doc);
        // The inverted greediness stops at the first closing tag, and the blank after the name
        // keeps SignatureValue and SignatureMethod from matching as the start. The old signature
        // has to go before AssinarXml adds the new one.
        d.remove(QRegularExpression(QStringLiteral("<Signature .*</Signature>"),
                                    QRegularExpression::DotMatchesEverythingOption | QRegularExpression::InvertedGreedinessOption));
        // Each change works on the result of the one before, so their order matters. A pattern
        // that matches nothing fails the test, but the document is still signed and returned.
        for (const auto& [from, to] : changes) {
            const QRegularExpression pattern(QString::fromStdString(from), QRegularExpression::DotMatchesEverythingOption);
            EXPECT_TRUE(d.contains(pattern)) << from;
            d.replace(pattern, QString::fromStdString(to));
        }
        return kit.AssinarXml(d).toStdString();
    };
}

// Catches KitError alone; any other exception passes through to the test.
QString errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const fiscalkit::KitError& e) {
        return e.text();
    }
    return QStringLiteral("(no error)");
}

// Needs an authority with no recorded requests, as after freshStart: a request left from earlier
// would look as if the kit had sent this document. The last checks apply the rules directly,
// without a send.
void expectWrongDigitRefused(const std::function<void()>& send, const QString& document, const QString& message)
{
    EXPECT_EQ(errorOf(send), message);
    EXPECT_TRUE(fake().requests().empty());
    const talvo::test::Refusal refusal = talvo::test::checkDocument(document.toStdString());
    EXPECT_EQ(refusal.cStat, "253");
    EXPECT_EQ(refusal.reason, "Digito Verificador da chave de acesso composta invalido");
}

void expectPartiesRefused(const QString& unsignedXml, std::initializer_list<PartyRefusal> parties)
{
    for (const PartyRefusal& p : parties) {
        SCOPED_TRACE(p.name);
        // A missing text ends the whole function, so the parties after it go unchecked. The
        // replacement below works on a copy, so each party is judged on the otherwise unchanged
        // document.
        ASSERT_TRUE(unsignedXml.contains(QLatin1String(p.from)));
        const talvo::test::Refusal r =
            talvo::test::checkDocument(QString(unsignedXml).replace(QLatin1String(p.from), QLatin1String(p.to)).toStdString());
        EXPECT_EQ(r.cStat, p.cStat);
        EXPECT_EQ(r.reason, p.reason);
    }
}

void expectSyncAnswers(const std::vector<SendCase>& cases, const std::function<QString()>& authorise,
                       const std::function<QString(const QString&)>& send)
{
    for (const SendCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes before authorise, so the first protocol belongs to this case's authority
        // and nothing from the case before can affect the answer.
        freshStart();
        const QString firstProt = c.soundFirst ? authorise() : QString();
        const TRetornoManager r = LerRetornoEnvioLote(send(c.signedXml));
        EXPECT_EQ(r.situacao, c.cStat);
        // arg fills the lowest-numbered marker, so reason may hold "%2" but no "%1" beside it.
        EXPECT_EQ(r.descricaoSituacao, c.reason.contains(QLatin1String("%2")) ? c.reason.arg(firstProt) : c.reason);
    }
}

// The alterations capture from and to by value, because the returned functions outlive the call.
// Cases with an empty alter must be tested before use: calling an empty std::function throws.
std::vector<Tampering> tamperings(const std::string& from, const std::string& to, bool namesProtocol, const QString& soundStat,
                                  const QString& soundReason)
{
    const QString signatureRefused = QStringLiteral("Rejeicao: Assinatura difere do calculado");
    std::vector<Tampering> cases = {
        {"the sound one", {}, false, soundStat, soundReason},
        {"altered after signing",
         [from, to](const std::string& doc) {
             std::string d = doc;
             const std::size_t at = d.find(from);
             EXPECT_NE(at, std::string::npos) << from;
             return at == std::string::npos ? d : d.replace(at, from.size(), to);
         },
         false, QStringLiteral("297"), signatureRefused},
        {"its SignatureValue altered",
         [](const std::string& doc) {
             std::string d = doc;
             const std::size_t at = d.find("<SignatureValue>");
             EXPECT_NE(at, std::string::npos);
             if (at != std::string::npos) {
                 // The opening tag is 16 characters long, so this is the first character of the
                 // Base64 value. Swapping A for B, and anything else for A, changes it in every
                 // case and keeps the text valid Base64.
                 char& c = d[at + 16];
                 c = c == 'A' ? 'B' : 'A';
             }
             return d;
         },
         false, QStringLiteral("297"), signatureRefused},
    };
    if (namesProtocol)
        cases.push_back({"naming another document's protocol", {}, true, QStringLiteral("222"),
                         QStringLiteral("Rejeicao: Protocolo de Autorizacao de Uso difere do cadastrado")});
    return cases;
}

} // namespace talvo::edoc::test
