/*
 * Plays the document manager's HTTP interface and the tax authority behind it, for tests. A posted
 * text is converted, signed and checked against the schema, then against the authority's rules;
 * the outcome is kept by access key and read back by later queries. Tests seed outcomes, scripted
 * answers, exceptions and delays through the setters and read what arrived through the getters.
 * The maps and lists are shared under m_, which responder and the public accessors lock and the
 * inner helpers expect to be held already. Business refusals travel as text with status 200, not
 * as HTTP errors.
 */
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <optional>

#include "platform/fiscalkit/Certificate.h"
#include "platform/fiscalkit/Components.h"
#include "platform/fiscalkit/Convert.h"
#include "platform/fiscalkit/KitError.h"
#include "platform/fiscalkit/SchemaRoot.h"
#include "platform/fiscalkit/Signer.h"
#include "tests/support/faketax/AuthorityRules.h"

#include <QByteArray>
#include <cstdio>
#include <vector>
#include <QDateTime>
#include <QDir>
#include <QUrlQuery>
#include <QProcess>
#include <QTemporaryDir>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QUrl>

#include <stdexcept>

namespace talvo::test {

namespace {

// Decodes form encoding. The plus signs become spaces before the percent codes are decoded, so an
// encoded plus survives: "a+b%2Bc" gives "a b+c". In the opposite order both would end as spaces.
QString pct(const std::string& s)
{
    QByteArray b = QByteArray::fromStdString(s);
    b.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(b));
}

// A one-page PDF that PDF tools read (a merge needs a real one), naming the file asked for.
std::string pdfMinimo(const std::string& nome)
{
    // The requested name goes into a PDF comment line, so a test can find it in the bytes while
    // readers ignore it. It comes before the objects, and the offsets below are measured with it
    // in place.
    std::string pdf = "%PDF-1.4\n% " + nome + "\n";
    const char* objetos[] = {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                             "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>"};
    std::vector<std::size_t> posicoes;
    for (int i = 0; i < 3; ++i) {
        // Offsets are taken before the object is appended, since the cross-reference table must
        // point at the first byte of "1 0 obj" and its fellows.
        posicoes.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 4\n0000000000 65535 f \n";
    for (std::size_t p : posicoes) {
        char linha[32];
        // A cross-reference entry has to be exactly 20 bytes: ten digits, a space, five digits, a
        // space, the letter n, a space and the newline. Dropping the space before the newline
        // would shift the entries after it.
        std::snprintf(linha, sizeof linha, "%010zu 00000 n \n", p);
        pdf += linha;
    }
    // Size is 4 because the free object 0 counts along with the three written above. startxref
    // holds the byte offset of the table itself, taken before the table was appended.
    pdf += "trailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

// One name=value line of a blob body (the URL-encoded lines of a form text).
QString decodificarBlob(const std::string& corpo, const QString& campo)
{
    // The body is decoded as a whole and then cut into lines, because the line breaks themselves
    // arrive encoded: "NInicial=12%0D%0ANFinal=15" asked for NInicial gives "12". The first
    // matching line wins, the name is case-sensitive, and an absent name gives an empty string.
    for (const QString& linha : pct(corpo).split(QStringLiteral("\r\n")))
        if (linha.startsWith(campo + QLatin1Char('=')))
            return linha.mid(campo.size() + 1);
    return {};
}

FakeReply texto(const QString& corpo)
{
    // Exceptions and rejections pass through here too, so a client has to read the body to tell
    // success from failure.
    return FakeReply::text(200, corpo.toStdString(), "text/plain; charset=utf-8");
}

// The manager's own A1 (made once per process with openssl): it signs what it sends.
const fiscalkit::A1Certificate& certificado()
{
    // The folder and the certificate are function statics: they are made on the first call and
    // shared by later ones. If the lambda throws, the certificate stays uninitialised and the next
    // call runs openssl again.
    static QTemporaryDir pasta;
    static const QString senha = QStringLiteral("gerenciador");
    static const fiscalkit::A1Certificate a1 = [] {
        const QString chave = pasta.filePath(QStringLiteral("a1.key")), cert = pasta.filePath(QStringLiteral("a1.crt")),
                      pfx = pasta.filePath(QStringLiteral("a1.pfx"));
        const QList<QStringList> passos = {
            {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", chave, "-out", cert, "-days", "400", "-subj",
             "/CN=GERENCIADOR DE TESTE:12345678000190"},
            {"pkcs12", "-export", "-inkey", chave, "-in", cert, "-out", pfx, "-passout", "pass:" + senha},
        };
        // The steps must run in this order, as the second reads the key and certificate that the
        // first writes. A program that does not start, takes over 60 seconds or exits with an
        // error throws, with openssl's output in the message.
        for (const QStringList& args : passos) {
            QProcess p;
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start(QStringLiteral("openssl"), args);
            if (!p.waitForFinished(60000) || p.exitCode() != 0)
                throw std::runtime_error("openssl: " + p.readAll().toStdString());
        }
        return fiscalkit::A1Certificate::open(pfx, senha);
    }();
    return a1;
}

// Each note of a signed batch, with the batch's namespace.
QStringList notas(const QString& lote)
{
    QStringList r;
    // The trailing space in the search text demands a tag with attributes, so a bare "<NFe>" is
    // not picked up. The notes come out in document order, which receberLote relies on to pair
    // them with their keys.
    for (int de = lote.indexOf(QStringLiteral("<NFe ")); de >= 0; de = lote.indexOf(QStringLiteral("<NFe "), de + 1)) {
        const int ate = lote.indexOf(QStringLiteral("</NFe>"), de);
        if (ate < 0)
            break;
        // The 6 is the length of "</NFe>", so the closing tag is part of the slice. A note without
        // a closing tag ends the search above.
        r << lote.mid(de, ate + 6 - de);
    }
    return r;
}

QString falhaEsquema(const QString& xml, const char* esquema, const char* pasta = "/nfe/")
{
    // An empty result means that the XML is valid, and the callers branch on isEmpty. A KitError
    // becomes its text; other exceptions pass through to the caller.
    try {
        fiscalkit::validateXml(xml.toStdString(), fiscalkit::schemaRoot() + pasta + esquema);
    } catch (const fiscalkit::KitError& e) {
        return e.text();
    }
    return {};
}

// The fields of a form body, each name and value decoded.
QMap<QString, QString> camposForm(const std::string& corpo)
{
    QMap<QString, QString> r;
    // The body is split before decoding, so an encoded separator stays inside its value:
    // "a=1%262&b=x=y" gives a as "1&2" and b as "x=y". When a name comes twice, the last one wins
    // here, while campoForm returns the first.
    for (const QString& par : QString::fromStdString(corpo).split(u'&', Qt::SkipEmptyParts))
        r[pct(par.section(u'=', 0, 0).toStdString())] = pct(par.section(u'=', 1).toStdString());
    return r;
}

QString escapaXml(QString s)
{
    // The ampersand has to be replaced first. Done last, it would escape the other entities again
    // and turn "&lt;" into "&amp;lt;".
    return s.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
}

QString digitos(const QString& s, int largura)
{
    // Pads on the left with zeros but does not cut: with width 3, "7" gives "007", an empty text
    // "000", and "1234" stays "1234". Too long a value therefore reaches the schema check as it
    // was posted.
    return s.trimmed().rightJustified(largura, u'0');
}

// The event's date-time as the authority takes it: the posted one (a server date or an ISO
// text) with its time zone, or now at -03:00.
QString dataHoraEvento(const QString& dada, const QString& fuso)
{
    const QString tz = fuso.trimmed().isEmpty() ? QStringLiteral("-03:00") : fuso.trimmed();
    // With no date posted, the time is worked out from UTC minus three hours, so it agrees with
    // the literal offset whatever the machine's time zone is. The fuso argument plays no part in
    // this branch.
    if (dada.trimmed().isEmpty())
        return QDateTime::currentDateTimeUtc().addSecs(-3 * 3600).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
            + QStringLiteral("-03:00");
    for (const char* f : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy", "yyyy-MM-ddTHH:mm:ss"}) {
        // Cutting to 19 characters drops a zone that came with an ISO text:
        // "2026-12-18T10:15:00-02:00" is read as "2026-12-18T10:15:00" and gets the offset from
        // fuso. A date without a time gives midnight.
        const QDateTime d = QDateTime::fromString(dada.trimmed().left(19), QString::fromLatin1(f));
        if (d.isValid())
            return d.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + tz;
    }
    // A text in none of these formats goes into the event unchanged, where the schema check judges
    // it.
    return dada;
}

// The fixed conditions of use of a correction letter, as the schema lists them.
const char* const CondicoesCCe =
    "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de 1970 e "
    "pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o erro nao esteja "
    "relacionado com: I - as variaveis que determinam o valor do imposto tais como: base de calculo, aliquota, "
    "diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao de dados cadastrais que "
    "implique mudanca do remetente ou do destinatario; III - a data de emissao ou de saida.";

// The event handlers below pair this text with code 215, whatever the schema error was. The detail
// stays in falhaEsquema of the recorded event.
const QString RejeicaoEsquemaEvento = QStringLiteral("Rejeição: Falha no schema XML");

} // namespace

// The manager's signing certificate, for the events of the other files of the fake.
const fiscalkit::A1Certificate& certificadoGerenciador()
{
    return certificado();
}

QList<EventoManager> FakeEdocManager::eventos() const
{
    // Hands out a copy made under the lock, so the caller can walk through the list while further
    // requests are answered. The other getters work the same way.
    std::lock_guard l(m_);
    return eventosRecebidos_;
}

// The manager builds the authority's event from the posted fields, signs it and checks it
// against the event's schema, as it does before it sends. detalhe is the inside of detEvento.
EventoManager FakeEdocManager::receberEvento(const QString& tipo, const QString& chave, const QString& detalhe,
                                             const QString& dhEvento, const QString& sequencia, const QString& lote,
                                             bool cte)
{
    // Takes no lock, because responder already holds m_ when it calls here. m_ is a plain
    // std::mutex, so locking it again on the same thread would be an error.
    EventoManager e;
    e.tipo = tipo;
    e.chave = chave;
    const QString seq = sequencia.trimmed().isEmpty() ? QStringLiteral("1") : sequencia.trimmed();
    // The Id is made of the event type, the key and the padded sequence, two digits for an NF-e
    // and three for a CT-e: sequence "1" ends the Id in "01" or "001", while nSeqEvento below
    // keeps "1". The state code and the issuer's CNPJ are cut from the key, at offsets 0 and 6.
    // The arg call with several strings replaces the markers in one pass, so a percent sign in a
    // posted value is not taken for a marker.
    const QString inf = QStringLiteral("<infEvento Id=\"ID%1%2%3\"><cOrgao>%4</cOrgao><tpAmb>2</tpAmb><CNPJ>%5</CNPJ>")
                            .arg(tipo, escapaXml(chave), seq.rightJustified(cte ? 3 : 2, u'0'), escapaXml(chave.left(2)),
                                 escapaXml(chave.mid(6, 14)))
        + (cte ? QStringLiteral("<chCTe>") : QStringLiteral("<chNFe>")) + escapaXml(chave)
        + (cte ? QStringLiteral("</chCTe>") : QStringLiteral("</chNFe>")) + QStringLiteral("<dhEvento>") + escapaXml(dhEvento)
        + QStringLiteral("</dhEvento><tpEvento>") + tipo + QStringLiteral("</tpEvento><nSeqEvento>") + escapaXml(seq)
        + QStringLiteral("</nSeqEvento>") + (cte ? QString() : QStringLiteral("<verEvento>1.00</verEvento>"))
        + (cte ? QStringLiteral("<detEvento versaoEvento=\"4.00\">") : QStringLiteral("<detEvento versao=\"1.00\">"))
        + detalhe + QStringLiteral("</detEvento></infEvento>");
    // The two document families have different envelopes: the CT-e event is the root element,
    // while the NF-e event sits inside a batch, whose number falls back to "1" when none was
    // posted.
    const QString xml = cte
        ? QStringLiteral("<eventoCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">") + inf
            + QStringLiteral("</eventoCTe>")
        : QStringLiteral("<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>")
            + (lote.trimmed().isEmpty() ? QStringLiteral("1") : escapaXml(lote.trimmed()))
            + QStringLiteral("</idLote><evento versao=\"1.00\">") + inf + QStringLiteral("</evento></envEvento>");
    // If signing throws, e.xml stays empty and the error's text goes into falhaEsquema. Callers
    // therefore treat a signing error like a schema failure.
    try {
        e.xml = QString::fromStdString(fiscalkit::signXml(xml.toStdString(), certificado()));
        if (cte) {
            // The envelope is checked first, and the cancellation detail only when that passes.
            // The detail is rebuilt with its own namespace declaration, because as a document of
            // its own it no longer inherits the one on eventoCTe.
            e.falhaEsquema = falhaEsquema(e.xml, "eventoCTe_v4.00.xsd", "/cte/");
            // detEvento is not checked by the envelope: the cancellation has its own schema.
            if (e.falhaEsquema.isEmpty())
                e.falhaEsquema = falhaEsquema(QStringLiteral("<evCancCTe xmlns=\"http://www.portalfiscal.inf.br/cte\"")
                                                  + detalhe.section(QStringLiteral("<evCancCTe"), 1),
                                              "evCancCTe_v4.00.xsd", "/cte/");
        } else {
            // Type 110111 is the cancellation; any other type is checked as a correction letter. A
            // new NF-e event type needs its own schema chosen here.
            e.falhaEsquema = falhaEsquema(e.xml, tipo == QLatin1String("110111") ? "envEventoCancNFe_v1.00.xsd" : "envCCe_v1.00.xsd");
        }
    } catch (const fiscalkit::KitError& erro) {
        e.falhaEsquema = erro.text();
    }
    // The event is recorded whether it passed or failed, so a test can read the XML and the schema
    // error of a refused one.
    eventosRecebidos_ << e;
    return e;
}

// Sets a queue of answers for one full path, such as "/ManagerAPIWeb/nfe/inutiliza". Each request
// there uses up one, and when the queue is empty the normal checks decide again. A second call
// replaces what is left of the queue.
void FakeEdocManager::respostasInutilizacao(const QString& caminho, const QStringList& respostas)
{
    std::lock_guard l(m_);
    respostasInut_[caminho] = respostas;
}

QList<QMap<QString, QString>> FakeEdocManager::cancelamentosNFCe() const
{
    // Includes posts that were refused afterwards, since nfce/cancela records the fields before it
    // looks up the key.
    std::lock_guard l(m_);
    return cancelamentosNFCe_;
}

void FakeEdocManager::manterAutorizadaAoCancelar(bool manter)
{
    // When on, nfce/cancela still answers that the event was registered but leaves the document as
    // AUTORIZADA, so a test can see what a client does when the later query disagrees. The NF-e
    // and CT-e cancellations do not read this flag.
    std::lock_guard l(m_);
    manterAutorizadaAoCancelar_ = manter;
}

QList<InutilizacaoManager> FakeEdocManager::inutilizacoes() const
{
    std::lock_guard l(m_);
    return inutilizacoes_;
}

// The manager builds the authority's request from the posted fields, signs it and checks it
// against the schema first; a failure comes back as the authority's schema rejection.
FakeReply FakeEdocManager::receberInutilizacao(const QString& caminho, const std::string& corpo)
{
    // Expects m_ to be held by the caller. The order of the steps decides the answer: build and
    // sign, check the schema, record the request, use a scripted answer if there is one, and then
    // refuse on schema, on CNPJ or on the range.
    InutilizacaoManager inut;
    inut.caminho = caminho;
    inut.campos = camposForm(corpo);
    const bool cte = caminho.startsWith(QStringLiteral("/ManagerAPIWeb/cte/"));
    // This is a reference, not a copy. The "arquivo." entries added below show through it, and the
    // range built near the end reads them that way.
    const auto& c = inut.campos;
    QString xml;
    if (cte) {
        // The CT-e fields come again inside "arquivo", encoded by the window before the post.
        QMap<QString, QString> arquivo;
        for (const QString& linha : pct(c.value(QStringLiteral("arquivo")).toStdString()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            arquivo[linha.section(u'=', 0, 0)] = linha.section(u'=', 1);
        // The prefix keeps the inner CT-e fields apart from outer fields of the same name, and
        // lets a test check both sets in one map.
        for (auto i = arquivo.cbegin(); i != arquivo.cend(); ++i)
            inut.campos[QStringLiteral("arquivo.") + i.key()] = i.value();
        // The Id takes padded values while the elements below take the serie and numbers as
        // posted, so a badly formed field can still fail the schema. Serie "1" and numbers 5 to 7
        // end the Id in "001000000005000000007". Unlike the NF-e Id further down, this one carries
        // no year.
        const QString id = QStringLiteral("ID35") + digitos(arquivo.value("cnpj"), 14) + QStringLiteral("57")
            + digitos(arquivo.value("Serie"), 3) + digitos(arquivo.value("CTIni"), 9) + digitos(arquivo.value("CTFin"), 9);
        xml = QStringLiteral("<inutCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><infInut Id=\"%1\">"
                             "<tpAmb>2</tpAmb><xServ>INUTILIZAR</xServ><cUF>35</cUF><ano>%2</ano><CNPJ>%3</CNPJ><mod>57</mod>"
                             "<serie>%4</serie><nCTIni>%5</nCTIni><nCTFin>%6</nCTFin><xJust>%7</xJust></infInut></inutCTe>")
                  .arg(id, digitos(arquivo.value("Ano"), 2), escapaXml(arquivo.value("cnpj")), escapaXml(arquivo.value("Serie")),
                       escapaXml(arquivo.value("CTIni")), escapaXml(arquivo.value("CTFin")),
                       escapaXml(arquivo.value("Justificativa")));
    } else if (caminho.startsWith(QStringLiteral("/ManagerAPIWeb/nfe/")) || caminho.startsWith(QStringLiteral("/ManagerAPIWeb/nfce/"))) {
        // Model 65 is the consumer note and 55 the ordinary one. They share the schema and the
        // layout, and differ here in the path and in this code.
        const QString modelo = caminho.startsWith(QStringLiteral("/ManagerAPIWeb/nfce/")) ? QStringLiteral("65") : QStringLiteral("55");
        const QString id = QStringLiteral("ID35") + digitos(c.value("Ano"), 2) + digitos(c.value("CNPJ"), 14)
            + modelo + digitos(c.value("Serie"), 3) + digitos(c.value("NFIni"), 9) + digitos(c.value("NFFin"), 9);
        // The markers are matched by number and not by position, so %8 can stand before %4: the
        // model is simply the eighth argument.
        xml = QStringLiteral("<inutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><infInut Id=\"%1\">"
                             "<tpAmb>2</tpAmb><xServ>INUTILIZAR</xServ><cUF>35</cUF><ano>%2</ano><CNPJ>%3</CNPJ><mod>%8</mod>"
                             "<serie>%4</serie><nNFIni>%5</nNFIni><nNFFin>%6</nNFFin><xJust>%7</xJust></infInut></inutNFe>")
                  .arg(id, digitos(c.value("Ano"), 2), escapaXml(c.value("CNPJ")), escapaXml(c.value("Serie")),
                       escapaXml(c.value("NFIni")), escapaXml(c.value("NFFin")), escapaXml(c.value("Justificativa")), modelo);
    }
    // The service notes go to the city hall, which has no voiding schema here.
    if (!xml.isEmpty()) try {
        // Service notes do not get here: their xml is empty, which also skips the CNPJ and range
        // checks further down, so they end in the approval.
        inut.xml = QString::fromStdString(fiscalkit::signXml(xml.toStdString(), certificado()));
        inut.falhaEsquema = cte ? falhaEsquema(inut.xml, "inutCTe_v4.00.xsd", "/cte/") : falhaEsquema(inut.xml, "inutNFe_v4.00.xsd");
    } catch (const fiscalkit::KitError& e) {
        inut.falhaEsquema = e.text();
    }
    // Recorded before an answer is chosen, so inutilizacoes() also lists the requests that are
    // refused.
    inutilizacoes_ << inut;
    // A scripted answer wins even over a schema failure. As the method returns here, no range is
    // stored for it, not even when the scripted text is an approval.
    if (!respostasInut_.value(caminho).isEmpty())
        return texto(respostasInut_[caminho].takeFirst());
    if (!inut.falhaEsquema.isEmpty())
        return texto(QStringLiteral("REJEICAO|225|Rejeição: Falha no Schema XML da inutilização"));
    // Past the schema, the authority refuses an issuer whose CNPJ digits are wrong.
    const QString cnpj = cte ? inut.campos.value(QStringLiteral("arquivo.cnpj")) : c.value(QStringLiteral("CNPJ"));
    if (!xml.isEmpty() && !talvo::test::validCnpj(cnpj.toStdString()))
        return texto(QStringLiteral("REJEICAO|207|Rejeição: CNPJ do emitente inválido"));
    if (!xml.isEmpty()) {
        // The values are padded as they are in an access key, because numeroInutilizado compares
        // them directly with slices of a key. Serie "1" has to be stored as "001" to match.
        FaixaInutilizada faixa;
        faixa.cnpj = digitos(cnpj, 14);
        faixa.modelo = cte ? QStringLiteral("57")
            : caminho.startsWith(QStringLiteral("/ManagerAPIWeb/nfce/")) ? QStringLiteral("65")
                                                                         : QStringLiteral("55");
        faixa.serie = digitos(cte ? c.value(QStringLiteral("arquivo.Serie")) : c.value(QStringLiteral("Serie")), 3);
        faixa.inicio = (cte ? c.value(QStringLiteral("arquivo.CTIni")) : c.value(QStringLiteral("NFIni"))).trimmed().toLongLong();
        faixa.fim = (cte ? c.value(QStringLiteral("arquivo.CTFin")) : c.value(QStringLiteral("NFFin"))).trimmed().toLongLong();
        // Checked before the new range is stored, or the range would overlap with itself. A
        // refusal gives the code and the reason, joined by the bar this operation uses in place of
        // d_.
        const QStringList recusa = recusaInutilizacao(faixa.cnpj, faixa.modelo, faixa.serie, faixa.inicio, faixa.fim);
        if (!recusa.isEmpty())
            return texto(QStringLiteral("REJEICAO|") + recusa.join(u'|'));
        faixasInutilizadas_ << faixa;
    }
    // The counter is padded to five digits, so the first approval gives the protocol
    // "135260000000001". It runs across the document kinds, which keeps the protocols apart.
    return texto(QStringLiteral("1352600000%1|102|Inutilização de número homologado").arg(++protocolosInut_, 5, 10, QLatin1Char('0')));
}

QStringList FakeEdocManager::recusaEvento(const QString& chave, const QString& modelo, const QString& documento) const
{
    const std::string k = chave.toStdString();
    // The pattern fixes the length and the characters before the check digit is worked out: 6
    // digits, 12 letters or digits, then 26 digits, 44 in total. keyDigit takes the first 43
    // characters and the result must equal the last one.
    if (chave.size() != 44 || !QRegularExpression(QStringLiteral("^[0-9]{6}[0-9A-Z]{12}[0-9]{26}$")).match(chave).hasMatch()
        || keyDigit(std::string_view(k).substr(0, 43)) != chave.at(43).digitValue())
        return {QStringLiteral("236"), QStringLiteral("Rejeição: Chave de Acesso com dígito verificador inválido")};
    // The lookup may find nothing, so the test for cend() must stay ahead of the first use of d. A
    // document of another model counts as unknown: an NF-e key sent to the CT-e cancellation gives
    // 217, even though the key is stored.
    const auto d = documentos_.constFind(chave);
    if (chave.mid(20, 2) != modelo || d == documentos_.cend() || d->situacao == QLatin1String("REJEITADA"))
        return {QStringLiteral("217"), QStringLiteral("Rejeição: %1 não consta na base de dados da SEFAZ").arg(documento)};
    if (d->situacao == QLatin1String("CANCELADA"))
        return {QStringLiteral("218"), QStringLiteral("Rejeição: %1 já está %2 na base de dados da SEFAZ")
                                           .arg(documento, documento == QLatin1String("CT-e") ? QStringLiteral("cancelado")
                                                                                              : QStringLiteral("cancelada"))};
    if (d->situacao == QLatin1String("DENEGADA"))
        return {QStringLiteral("205"), QStringLiteral("Rejeição: %1 está denegada na base de dados da SEFAZ").arg(documento)};
    // A state not named above, such as one still being processed, also counts as not registered.
    // What gets past this line is authorised, and the empty list returned below means that there
    // is no refusal.
    if (d->situacao != QLatin1String("AUTORIZADA"))
        return {QStringLiteral("217"), QStringLiteral("Rejeição: %1 não consta na base de dados da SEFAZ").arg(documento)};
    return {};
}

bool FakeEdocManager::eventoRepetido(const QString& chave, const QString& tipo, const QString& sequencia) const
{
    // The sequence is compared as a number, so "01" and "1" are the same event. registrarEvento
    // normalises in the same way, and the two have to stay in step.
    return sequenciasEventos_.value(chave + tipo).contains(QString::number(sequencia.trimmed().toInt()));
}

void FakeEdocManager::registrarEvento(const QString& chave, const QString& tipo, const QString& sequencia)
{
    // The set is kept per key and event type, so a correction letter and another kind of event on
    // the same document do not share their sequences.
    sequenciasEventos_[chave + tipo].insert(QString::number(sequencia.trimmed().toInt()));
}

QStringList FakeEdocManager::recusaInutilizacao(const QString& cnpj, const QString& modelo, const QString& serie, qint64 inicio,
                                                qint64 fim) const
{
    // The checks run from the request alone, to the ranges already voided, to the documents
    // received. An inverted range has to stop here, as the overlap test below assumes that inicio
    // is not above fim.
    if (inicio > fim)
        return {QStringLiteral("224"), QStringLiteral("Rejeição: A faixa inicial é maior que a faixa final")};
    // Two ranges overlap when each one starts no later than the other ends. With 10 to 20 voided,
    // 20 to 25 is refused because they share number 20, and 21 to 25 passes.
    const QString emitente = digitos(cnpj, 14), s = digitos(serie, 3);
    for (const FaixaInutilizada& f : faixasInutilizadas_)
        if (f.cnpj == emitente && f.modelo == modelo && f.serie == s && inicio <= f.fim && f.inicio <= fim)
            return {QStringLiteral("256"), QStringLiteral("Rejeição: Uma NF-e da faixa já está inutilizada na Base de dados da SEFAZ")};
    // Looks for a document whose number lies in the range. The key holds the issuer at offset 6,
    // the model at 20, the serie at 22 and the nine-digit number at 25. A rejected document does
    // not use up its number, so it is passed over.
    for (auto d = documentos_.cbegin(); d != documentos_.cend(); ++d) {
        const QString& k = d.key();
        if (k.size() != 44 || d->situacao == QLatin1String("REJEITADA") || k.mid(6, 14) != emitente || k.mid(20, 2) != modelo
            || k.mid(22, 3) != s)
            continue;
        const qint64 n = k.mid(25, 9).toLongLong();
        if (n >= inicio && n <= fim)
            return {QStringLiteral("241"), QStringLiteral("Rejeição: Um número da faixa já foi utilizado")};
    }
    return {};
}

bool FakeEdocManager::numeroInutilizado(const QString& chave) const
{
    // The key's number is compared as an integer, with both ends of the range included. Issuer,
    // model and serie are compared as text, in the padded form that receberInutilizacao stores.
    const qint64 n = chave.mid(25, 9).toLongLong();
    for (const FaixaInutilizada& f : faixasInutilizadas_)
        if (f.cnpj == chave.mid(6, 14) && f.modelo == chave.mid(20, 2) && f.serie == chave.mid(22, 3) && n >= f.inicio && n <= f.fim)
            return true;
    return false;
}

FakeEdocManager::FakeEdocManager(QString delimitador)
    : d_(std::move(delimitador))
{
    // The lambda keeps a pointer to this object, so the object must stay at the same address for
    // as long as the server can call it.
    server_.setFallback([this](const FakeRequest& r) { return responder(r); });
}

void FakeEdocManager::definir(const QString& chave, const DocumentoManager& documento)
{
    // Sets the outcome for a key, replacing an earlier one. Done before the note is sent, it wins
    // over the checks: receberLote leaves a document that is already there as it is.
    std::lock_guard l(m_);
    documentos_[chave] = documento;
}

void FakeEdocManager::anteriores(const QString& chave, const QStringList& linhas)
{
    // These lines are given back by nfce/consulta, after the line of the current document, and
    // only if that key has a current document.
    std::lock_guard l(m_);
    anteriores_[chave] = linhas;
}

void FakeEdocManager::excecao(const QString& caminho, const QString& classe, const QString& texto)
{
    std::lock_guard l(m_);
    // The path is the full one, with "/ManagerAPIWeb/" in front. The exception is tested before
    // the operation runs, so the request changes no document, and it stays in force for later
    // requests to that path.
    excecoes_[caminho] = QStringLiteral("EXCEPTION") + d_ + classe + d_ + texto;
}

void FakeEdocManager::respostaEmailNFe(const QString& resposta)
{
    std::lock_guard l(m_);
    respostaEmailNFe_ = resposta;
}

void FakeEdocManager::atraso(const QString& caminho, int ms)
{
    std::lock_guard l(m_);
    // The delay belongs to the full path. responder copies it into the reply, so the lock is not
    // held for that time by the code here.
    atrasos_[caminho] = ms;
}

void FakeEdocManager::respostaLote(const QStringList& linhas)
{
    // A non-empty list replaces the computed lines of an NF-e batch query. For a CT-e batch query
    // it is the whole answer, as that branch does not look into lotes_.
    std::lock_guard l(m_);
    respostaLote_ = linhas;
}

QString FakeEdocManager::modo() const
{
    std::lock_guard l(m_);
    return modo_;
}

void FakeEdocManager::setVencimentoCertificado(const QString& resposta)
{
    std::lock_guard<std::mutex> l(m_);
    vencimentoCertificado_ = resposta;
}

void FakeEdocManager::setModo(const QString& modo)
{
    // One mode serves the NF-e, NFC-e and CT-e status answers as well as GetConfig, and a request
    // with "Modo=" changes the same field.
    std::lock_guard l(m_);
    modo_ = modo;
}

void FakeEdocManager::setNumeracaoAutomatica(bool ligada)
{
    std::lock_guard l(m_);
    numeracaoAutomatica_ = ligada;
}

void FakeEdocManager::setCookieExigido(const QString& cookie)
{
    // Compared with the whole Cookie header, not with one cookie in it. While this is empty the
    // check is off. The files under "/arquivos/" are answered before it and need no cookie.
    std::lock_guard l(m_);
    cookieExigido_ = cookie;
}

QMap<QString, QStringList> FakeEdocManager::lotes() const
{
    std::lock_guard l(m_);
    return lotes_;
}

DocumentoManager FakeEdocManager::documentoNoLote(const QString& lote, const QString& chave) const
{
    // The same note can have two outcomes: sent in batch 1 and authorised, then sent again in
    // batch 2, it shows the duplicate refusal for batch 2 and its own state for batch 1.
    std::lock_guard l(m_);
    const QMap<QString, DocumentoManager> repetidas = repetidasLote_.value(lote);
    return repetidas.contains(chave) ? repetidas.value(chave) : documentos_.value(chave);
}

DocumentoManager FakeEdocManager::documento(const QString& chave) const
{
    // A key without a document gives one whose first field is set to an empty string, where
    // documentoNoLote gives a default one. Looking it up does not create an entry.
    std::lock_guard l(m_);
    return documentos_.contains(chave) ? documentos_.value(chave) : DocumentoManager{QString()};
}

QString FakeEdocManager::enviar(const QString& tx2)
{
    // Takes the same way as a posted batch, without the cookie check, the set exceptions and the
    // delays. The lock is taken here because receberLote expects it to be held.
    std::lock_guard l(m_);
    return QString::fromStdString(receberLote(tx2).body);
}

FakeReply FakeEdocManager::naoEncontrada(const QString& chave) const
{
    // The exception layout has three fields: the marker, the class name and the message. The class
    // differs between NF-e and CT-e, which is why the CT-e handlers have a method of their own.
    return texto(QStringLiteral("EXCEPTION") + d_ + QStringLiteral("EspdManNFeHandleNotFoundException") + d_
                 + QStringLiteral("Nenhum documento encontrado para a chave ") + chave);
}

FakeReply FakeEdocManager::naoEncontradaCTe(const QString& chave) const
{
    return texto(QStringLiteral("EXCEPTION") + d_ + QStringLiteral("EspdManCTeHandleNotFoundException") + d_
                 + QStringLiteral("Nenhum documento encontrado para a chave ") + chave);
}

CTeRecebido FakeEdocManager::receberCTe(const QString& tx2)
{
    // Converts and signs one CT-e and checks it, without storing anything. A KitError from the
    // conversion or the signing goes up to cte/envia, which turns it into an exception answer.
    fiscalkit::ConvertOptions opcoes;
    opcoes.removeAccents = QString::fromUtf8(fiscalkit::AcentosPadrao);
    for (const QString& linha : tx2.split(QStringLiteral("\r\n")))
        if (linha.startsWith(QStringLiteral("tpAmb_17="), Qt::CaseInsensitive))
            opcoes.tpAmb = linha.mid(9).toInt();
    opcoes.qrCodeBase = [](const std::string&) { return std::string("https://nfe.fazenda.sp.gov.br/CTeConsulta/qrCode"); };
    // The key's signature for the QR code is just the key in Base64, so the same key gives the
    // same text on each run.
    opcoes.signKey = [](const std::string& chave) {
        return std::string(QByteArray::fromStdString(chave).toBase64().constData());
    };
    CTeRecebido r;
    r.xml = QString::fromStdString(fiscalkit::signXml(fiscalkit::convertCTe(tx2, opcoes), certificado()));
    // The key is read back from the signed XML, as the 44 characters that follow Id="CTe, so it is
    // the one the conversion really wrote.
    r.chave = r.xml.section(QStringLiteral("Id=\"CTe"), 1).left(44);
    r.falhaEsquema = falhaEsquema(r.xml, "cte_v4.00.xsd", "/cte/");
    // The road part has a schema of its own and is checked as a separate document, hence the new
    // root with the namespace. The 6 skips "<rodo>" and the 7 takes in "</rodo>". It is looked at
    // only if the main check passed, so the first failure is the one reported.
    const int de = r.xml.indexOf(QStringLiteral("<rodo>")), ate = r.xml.indexOf(QStringLiteral("</rodo>"));
    if (r.falhaEsquema.isEmpty() && de >= 0 && ate > de)
        r.falhaEsquema = falhaEsquema(QStringLiteral("<rodo xmlns=\"http://www.portalfiscal.inf.br/cte\">")
                                          + r.xml.mid(de + 6, ate + 7 - de - 6),
                                      "cteModalRodoviario_v4.00.xsd", "/cte/");
    return r;
}

QStringList FakeEdocManager::enviosCTe() const
{
    std::lock_guard l(m_);
    return enviosCTe_;
}

FakeReply FakeEdocManager::receberLote(const QString& tx2)
{
    // Expects m_ to be held by the caller. The answer says that the batch was received, not that
    // its notes were authorised: that is read later by a query for the batch number, or for a key.
    QString lote;
    for (const QString& linha : tx2.split(QStringLiteral("\r\n")))
        if (linha.startsWith(QStringLiteral("NumLote=")))
            lote = linha.mid(8);
    if (lote.isEmpty())
        return texto(QStringLiteral("EXCEPTION") + d_ + QStringLiteral("EspdManLoteException") + d_
                     + QStringLiteral("Número do lote não informado"));
    fiscalkit::NFeBatch convertido;
    QString assinado;
    // Conversion and signing cover the whole batch. If either fails, the method returns before
    // storing anything, so neither the batch nor its notes can be queried.
    try {
        fiscalkit::ConvertOptions opcoes;
        opcoes.removeAccents = QString::fromUtf8(fiscalkit::AcentosPadrao);
        convertido = fiscalkit::convertNFeBatch(tx2, opcoes);
        assinado = QString::fromStdString(fiscalkit::signXml(convertido.xml, certificado()));
    } catch (const fiscalkit::KitError& e) {
        return texto(QStringLiteral("EXCEPTION") + d_ + QStringLiteral("EspdManTx2Exception") + d_ + e.text());
    }
    const QStringList xmls = notas(assinado);
    QStringList chaves;
    // Notes and keys are paired by position. Should fewer notes than keys be found, value() gives
    // an empty text where direct indexing would fail.
    for (std::size_t i = 0; i < convertido.keys.size(); ++i) {
        const QString chave = QString::fromStdString(convertido.keys[i]);
        chaves << chave;
        if (documentos_.contains(chave)) {
            // A note the manager sent before: the authority refuses the repeat, the note stays as it is.
            if (recebidas_.contains(chave) && documentos_[chave].situacao != QLatin1String("REJEITADA")) {
                // The refusal is written on a copy and filed under the batch number. The document
                // in documentos_ keeps its authorisation, and a query by key goes on showing it.
                DocumentoManager repetida = documentos_[chave];
                repetida.situacao = QStringLiteral("REJEITADA");
                repetida.cstat = QStringLiteral("204");
                repetida.motivo = QStringLiteral("Rejeição: Duplicidade de NF-e");
                repetidasLote_[lote][chave] = repetida;
            }
            continue; // otherwise the outcome the test set
        }
        // Marks the key as received by the manager. That sets it apart from an outcome made by
        // definir, whose first sending must not count as a duplicate.
        recebidas_ << chave;
        DocumentoManager d;
        d.xml = xmls.value(int(i));
        // The note is checked alone first and then the batch as a whole. A fault in the envelope
        // or in a neighbouring note therefore rejects this note too, even though it is valid by
        // itself.
        d.falhaEsquema = falhaEsquema(xmls.value(int(i)), "nfe_v4.00.xsd");
        if (d.falhaEsquema.isEmpty())
            d.falhaEsquema = falhaEsquema(assinado, "enviNFe_v4.00.xsd");
        // The first refusal decides: schema, the authority's own checks, a voided number, then the
        // same number under another key. A note that passes them keeps the default values of
        // DocumentoManager as its outcome.
        if (!d.falhaEsquema.isEmpty()) {
            d.situacao = QStringLiteral("REJEITADA");
            d.cstat = QStringLiteral("225");
            d.motivo = QStringLiteral("Rejeição: Falha no Schema XML da NFe");
        } else if (const Refusal recusa = checkDocument(d.xml.toStdString()); recusa.refused()) {
            // Past the schema, the authority's own checks: the manager reports its refusal.
            d.situacao = QStringLiteral("REJEITADA");
            d.cstat = QString::fromStdString(recusa.cStat);
            d.motivo = QStringLiteral("Rejeição: ") + QString::fromStdString(recusa.reason);
        } else if (numeroInutilizado(chave)) {
            d.situacao = QStringLiteral("REJEITADA");
            d.cstat = QStringLiteral("206");
            d.motivo = QStringLiteral("Rejeição: NF-e já está inutilizada na Base de dados da SEFAZ");
        } else {
            // The same state, issuer, model, series and number under another key.
            for (auto o = documentos_.cbegin(); o != documentos_.cend(); ++o)
                if (o.value().situacao != QLatin1String("REJEITADA") && o.key().size() == 44
                    && o.key().left(2) + o.key().mid(6, 28) == chave.left(2) + chave.mid(6, 28)) {
                    // The match leaves out the year and month and what follows the number.
                    // Characters 0 and 1 are the state, and the 28 from offset 6 are issuer (14),
                    // model (2), serie (3) and number (9). Rejected documents are not compared, so
                    // a note can be sent again with another key after a rejection.
                    d.situacao = QStringLiteral("REJEITADA");
                    d.cstat = QStringLiteral("539");
                    d.motivo = QStringLiteral("Rejeição: Duplicidade de NF-e, com diferença na Chave de Acesso [chNFe:%1]").arg(o.key());
                    break;
                }
        }
        // Stored after the search above, or the note would be compared with itself. Later notes of
        // the same batch do see it, so two notes with one number are caught within a single batch.
        documentos_[chave] = d;
    }
    // Repeated notes and those with a preset outcome are in the list too, so the batch query
    // returns a line for each. Using a batch number again replaces its list.
    lotes_[lote] = chaves;
    return texto(QStringLiteral("OK") + d_ + lote);
}

QStringList FakeEdocManager::descartadas() const
{
    std::lock_guard l(m_);
    return descartadas_;
}

QStringList FakeEdocManager::resolvidas() const
{
    std::lock_guard l(m_);
    return resolvidas_;
}

QString FakeEdocManager::decodificar(const std::string& corpoForm, const QString& campo)
{
    // The field has to open the body, and the rest of the body is its value, raw ampersands
    // included. That suits a long document text; campoForm is the one for ordinary fields, where
    // an ampersand ends the value.
    const QString prefixo = campo + QStringLiteral("=");
    const QString corpo = QString::fromStdString(corpoForm);
    if (!corpo.startsWith(prefixo))
        return {};
    return pct(corpo.mid(prefixo.size()).toStdString());
}

QString FakeEdocManager::linhaConsulta(const QString& chave, bool comXml, const DocumentoManager* noLote) const
{
    // A batch's own outcome, when given, takes the place of the stored document. A raw line set by
    // the test then goes out as it is, without the columns built below.
    const DocumentoManager doc = noLote ? *noLote : documentos_.value(chave);
    if (!doc.linhaCrua.isEmpty())
        return doc.linhaCrua;
    // Without a protocol of its own, a document gets "1" and the last part of its key up to the
    // check digit but one, 14 characters from offset 25. The other handlers build the same value,
    // so query, XML and cancellation agree.
    const QString protocolo = doc.protocolo.isEmpty() ? QStringLiteral("1") + chave.mid(25, 14) : doc.protocolo;
    // Going through a number drops the leading zeros: "000000123" in the key is shown as "123".
    const QString numero = doc.numero.isEmpty() ? QString::number(chave.mid(25, 9).toLongLong()) : doc.numero;
    const bool autorizada = doc.situacao == QLatin1String("AUTORIZADA");
    // A reader finds the values by position, so the twelve columns are there in every state and
    // unused ones stay empty. The cancellation protocol is the original one with its first digit
    // replaced by 9.
    QStringList campos{protocolo,
                       chave,
                       doc.cstat,
                       doc.motivo,
                       doc.situacao,
                       autorizada ? QStringLiteral("S") : QStringLiteral("N"),
                       QString(),
                       doc.situacao == QLatin1String("CANCELADA") ? QStringLiteral("18/12/2026 11:00:00") : QString(),
                       autorizada ? doc.dataAutorizacao : QString(),
                       numero,
                       doc.serie,
                       doc.situacao == QLatin1String("CANCELADA") ? QStringLiteral("9") + protocolo.mid(1) : QString()};
    // The XML makes a thirteenth column, present when the caller asks for it, the document allows
    // it and it is authorised. A reader has to accept lines of both lengths.
    if (comXml && doc.comXml && autorizada)
        campos << QStringLiteral("<![CDATA[") + processada(chave, protocolo) + QStringLiteral("]]>");
    return campos.join(d_);
}

// The authorised note with its protocol; a key the test set without sending has only its key.
QString FakeEdocManager::processada(const QString& chave, const QString& protocolo) const
{
    const DocumentoManager doc = documentos_.value(chave);
    if (doc.xml.isEmpty())
        return QStringLiteral("<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe") + chave
            + QStringLiteral("\"/></NFe><protNFe><infProt><nProt>") + protocolo
            + QStringLiteral("</nProt></infProt></protNFe></nfeProc>");
    // The digest is taken from the note's signature, so the protocol refers to the very note it is
    // wrapped with.
    const QString digest = doc.xml.section(QStringLiteral("<DigestValue>"), 1).section(QStringLiteral("</DigestValue>"), 0, 0);
    return QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">") + doc.xml
        + QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>MANAGER-TESTE</verAplic><chNFe>") + chave
        + QStringLiteral("</chNFe><dhRecbto>2026-12-18T10:15:00-03:00</dhRecbto><nProt>") + protocolo
        + QStringLiteral("</nProt><digVal>") + digest + QStringLiteral("</digVal><cStat>100</cStat><xMotivo>")
        + doc.motivo + QStringLiteral("</xMotivo></infProt></protNFe></nfeProc>");
}

void FakeEdocManager::definirEventos(const QString& chave, const QStringList& linhas)
{
    // Given back by nfe/consulta when the filter is on chavenota and the view is TspdVWEventos. A
    // key without lines here gets "Nenhum registro encontrado".
    std::lock_guard l(m_);
    eventos_[chave] = linhas;
}

void FakeEdocManager::respostasCCe(const QStringList& respostas)
{
    // Used up one for each letter, but only by letters that pass the schema, the document's state
    // and the duplicate check. A refused letter leaves the queue as it was.
    std::lock_guard l(m_);
    respostasCCe_ = respostas;
}

QList<QMap<QString, QString>> FakeEdocManager::cartasCCe() const
{
    std::lock_guard l(m_);
    return cartasCCe_;
}

QList<QMap<QString, QString>> FakeEdocManager::condutoresMDFe() const
{
    std::lock_guard l(m_);
    return condutoresMDFe_;
}

QStringList FakeEdocManager::corposCondutoresMDFe() const
{
    std::lock_guard l(m_);
    return corposCondutoresMDFe_;
}

QString FakeEdocManager::campoForm(const std::string& corpoForm, const QString& campo)
{
    // Names are compared before decoding, and the first match is returned. An absent field and an
    // empty one both give an empty string.
    for (const QString& par : QString::fromStdString(corpoForm).split(u'&'))
        if (par.section(u'=', 0, 0) == campo)
            return pct(par.section(u'=', 1).toStdString());
    return {};
}

FakeReply FakeEdocManager::responder(const FakeRequest& r)
{
    const QString caminho = QString::fromStdString(r.path);
    const QString consulta = pct(r.query);
    // The delay is read under a short lock of its own, and applied at the end to whichever reply
    // was chosen.
    int espera = 0;
    {
        std::lock_guard l(m_);
        espera = atrasos_.value(caminho);
    }
    // The reply is built in a lambda, so that its many returns lead to one place and release the
    // lock on the way. The lock spans the whole operation, and the helpers called from here rely
    // on that.
    FakeReply resposta = [&]() -> FakeReply {
        std::lock_guard l(m_);
        // The address given out by the print operations leads here. danfe may supply the
        // document's real page; otherwise a minimal PDF with the path in it is sent.
        if (caminho.startsWith(QStringLiteral("/arquivos/")) && caminho.endsWith(QStringLiteral(".pdf"))) {
            if (auto pdf = danfe(caminho))
                return *pdf;
            return FakeReply::text(200, pdfMinimo(caminho.toStdString()), "application/pdf");
        }
        // The number in the XML comes from the file name: 10 skips "/arquivos/" and 4 drops
        // ".xml", so "/arquivos/57.xml" answers with Numero 57. nfse/exportaxml builds such an
        // address.
        if (caminho.startsWith(QStringLiteral("/arquivos/")) && caminho.endsWith(QStringLiteral(".xml")))
            return FakeReply::text(200, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ConsultarNfseResposta><Numero>"
                                            + caminho.mid(10).chopped(4).toStdString()
                                            + "</Numero><Servico>Abate e desossa de bovinos \xC3\xA0 fa\xC3\xA7\xC3\xA3o</Servico>"
                                              "</ConsultarNfseResposta>",
                                   "text/xml");
        if (!caminho.startsWith(QStringLiteral("/ManagerAPIWeb/")))
            return FakeReply::text(404, "Not Found");
        // The login is checked before the set exceptions and the operations, so a request without
        // the right cookie leaves no trace in the recorded lists.
        if (!cookieExigido_.isEmpty() && QString::fromStdString(r.header("Cookie")) != cookieExigido_)
            return texto(QStringLiteral("EXCEPTION") + d_ + QStringLiteral("EspdManAuthException") + d_
                         + QStringLiteral("Usuário ou senha inválidos"));
        if (excecoes_.contains(caminho))
            return texto(excecoes_.value(caminho));
        // The 15 is the length of "/ManagerAPIWeb/", which leaves an operation such as
        // "nfe/envia".
        const QString op = caminho.mid(15);
        // The partial handlers return an empty optional for an operation that is not theirs. Those
        // called here come before the branches below and win over them, so the order matters when
        // an operation is added.
        if (std::optional<FakeReply> impressao = responderImpressao(op, consulta))
            return *impressao;
        if (auto documento = responderDocumentos(op, consulta, r.body))
            return *documento;
        if (auto mdfe = responderMDFeEventos(op, consulta, r))
            return *mdfe;
        if (op == QLatin1String("nfe/envia")) {
            // This one operation carries two things: a correction letter when DOCUMENTO is "CCE",
            // and a batch of notes in the other cases.
            if (campoForm(r.body, QStringLiteral("DOCUMENTO")) == QLatin1String("CCE")) {
                QMap<QString, QString> carta;
                for (const QString& nome : {"DOCUMENTO", "chavenota", "dhEvento", "orgao", "SeqEvento", "correcao", "lote",
                                            "fuso", "arquivo"})
                    carta[nome] = campoForm(r.body, nome);
                cartasCCe_ << carta;
                // The event is built and recorded before the refusals, so eventos() also shows
                // letters that are refused afterwards.
                const EventoManager e = receberEvento(
                    QStringLiteral("110110"), carta.value("chavenota"),
                    QStringLiteral("<descEvento>Carta de Correcao</descEvento><xCorrecao>") + escapaXml(carta.value("correcao"))
                        + QStringLiteral("</xCorrecao><xCondUso>") + QString::fromLatin1(CondicoesCCe)
                        + QStringLiteral("</xCondUso>"),
                    dataHoraEvento(carta.value("dhEvento"), carta.value("fuso")), carta.value("SeqEvento"),
                    carta.value("lote"));
                const QString rejeitada = QStringLiteral("REJEITADA") + d_ + carta.value("SeqEvento") + d_;
                if (!e.falhaEsquema.isEmpty())
                    return texto(rejeitada + QStringLiteral("215") + d_ + RejeicaoEsquemaEvento);
                const QString chave = carta.value("chavenota");
                // The order follows the authority's: schema first, then key and state of the note,
                // then a repeated sequence. A scripted answer comes last and cannot hide these
                // refusals.
                if (const QStringList recusa = recusaEvento(chave, QStringLiteral("55"), QStringLiteral("NF-e")); !recusa.isEmpty())
                    return texto(rejeitada + recusa.join(d_));
                if (eventoRepetido(chave, QStringLiteral("110110"), carta.value("SeqEvento")))
                    return texto(rejeitada + QStringLiteral("573") + d_ + QStringLiteral("Rejeição: Duplicidade de Evento"));
                if (!respostasCCe_.isEmpty()) {
                    const QString dada = respostasCCe_.takeFirst();
                    // The sequence is taken only if the scripted answer is an authorisation. After
                    // a scripted rejection the same sequence can be sent again without being
                    // refused as a duplicate.
                    if (dada.startsWith(QStringLiteral("AUTORIZADA")))
                        registrarEvento(chave, QStringLiteral("110110"), carta.value("SeqEvento"));
                    return texto(dada);
                }
                registrarEvento(chave, QStringLiteral("110110"), carta.value("SeqEvento"));
                return texto(QStringLiteral("AUTORIZADA") + d_ + QStringLiteral("35026120000") + carta.value("SeqEvento")
                             + d_ + QStringLiteral("Evento registrado e vinculado a NF-e") + d_
                             + QStringLiteral("Carta de Correcao ") + carta.value("SeqEvento"));
            }
            return receberLote(decodificar(r.body, QStringLiteral("arquivo")));
        }
        if (op == QLatin1String("nfce/envia"))
            return receberLote(decodificar(r.body, QStringLiteral("arquivo")));
        if (op == QLatin1String("nfce/consulta")) {
            // By key (the XML recovery adds "+and+situacao=AUTORIZADA"); nothing for a key never received.
            const QString filtro = consulta.section(QStringLiteral("Filtro=chave="), 1).section(u'&', 0, 0);
            // The key ends at the first space or plus sign. The query is already decoded, so a
            // plain "+and+" has become spaces, while an encoded plus is still there as a plus.
            const QString chave = filtro.section(u' ', 0, 0).section(u'+', 0, 0);
            // An unknown key gets an empty answer here, where nfe/consulta answers with an
            // exception.
            if (!documentos_.contains(chave))
                return texto(QString());
            const DocumentoManager doc = documentos_.value(chave);
            // The request for the XML alone is served for an authorised document and gets an empty
            // text in other states. The line delimiter mark stands inside the CDATA section, after
            // the XML.
            if (consulta.contains(QStringLiteral("Campos=xmldestinatario&"))) {
                if (doc.situacao != QLatin1String("AUTORIZADA"))
                    return texto(QString());
                const QString protocolo = doc.protocolo.isEmpty() ? QStringLiteral("1") + chave.mid(25, 14) : doc.protocolo;
                return texto(QStringLiteral("<![CDATA[") + processada(chave, protocolo) + QStringLiteral("\\\\linedelimiter]]>"));
            }
            // Newest first: the earlier documents the test set for the key follow the current one.
            QStringList linhas{linhaConsulta(chave, true)};
            linhas << anteriores_.value(chave);
            if (consulta.contains(QStringLiteral("limite=1")))
                linhas = linhas.mid(0, 1);
            return texto(linhas.join(QStringLiteral("\r\n")));
        }
        if (op == QLatin1String("nfce/resolve") || op == QLatin1String("nfce/descarta")) {
            const QString chave = decodificar(r.body, QStringLiteral("chaveNota"));
            if (!documentos_.contains(chave))
                return texto(QStringLiteral("EXCEPTION") + d_ + QStringLiteral("EspdManNFCeHandleNotFoundException") + d_
                             + QStringLiteral("Nenhum documento encontrado para a chave ") + chave);
            // Discarding is just noted for the test: the document stays and can still be queried.
            if (op == QLatin1String("nfce/descarta")) {
                descartadas_ << chave;
                return texto(QStringLiteral("OK") + d_ + QStringLiteral("Documento descartado"));
            }
            resolvidas_ << chave;
            DocumentoManager& d = documentos_[chave];
            // Resolving moves the document to the state prepared in aposResolver, if there is one.
            // An authorisation brings its code 100 and its text along; another state keeps the
            // code and reason it had.
            if (!d.aposResolver.isEmpty()) {
                d.situacao = d.aposResolver;
                d.cstat = d.situacao == QLatin1String("AUTORIZADA") ? QStringLiteral("100") : d.cstat;
                d.motivo = d.situacao == QLatin1String("AUTORIZADA") ? QStringLiteral("Autorizado o uso da NF-e") : d.motivo;
            }
            return texto(QStringLiteral("Resolvido: situação ") + d.situacao);
        }
        if (op == QLatin1String("nfce/imprime")) {
            // The key is taken from behind "chavenota=", 10 characters long, up to the next
            // ampersand. Both names are matched in any case.
            if (consulta.contains(QStringLiteral("url=1"), Qt::CaseInsensitive))
                return texto(QString::fromStdString(server_.baseUrl()) + QStringLiteral("/arquivos/")
                             + consulta.mid(consulta.indexOf(QStringLiteral("chavenota="), 0, Qt::CaseInsensitive) + 10).section(u'&', 0, 0)
                             + QStringLiteral(".pdf"));
            return texto(QStringLiteral("Impresso"));
        }
        if (op == QLatin1String("printmanager"))
            return texto(QStringLiteral("OK") + d_ + QStringLiteral("Enviado ao gerenciador de impressão"));
        if (op == QLatin1String("nfce/email"))
            return texto(QStringLiteral("E-mail enviado com sucesso"));
        if (op == QLatin1String("nfe/consulta")) {
            const int f = consulta.indexOf(QStringLiteral("Filtro="));
            // The filter runs to the end of the query, further parameters included. The branches
            // go from the special forms to the general one: the two kinds of "chave=" query start
            // alike, so the one with the named columns has to be tried first.
            const QString filtro = f < 0 ? QString() : consulta.mid(f + 7);
            QStringList linhas;
            if (filtro.startsWith(QStringLiteral("lote="))) {
                if (!respostaLote_.isEmpty())
                    linhas = respostaLote_;
                else
                    for (const QString& chave : lotes_.value(filtro.mid(5))) {
                        // A note repeated in this batch shows its duplicate refusal. The pointer
                        // passed on refers to this local copy, which outlives the call.
                        const QMap<QString, DocumentoManager> repetidas = repetidasLote_.value(filtro.mid(5));
                        const auto repetida = repetidas.constFind(chave);
                        linhas << linhaConsulta(chave, true, repetida != repetidas.cend() ? &*repetida : nullptr);
                    }
            } else if (filtro.startsWith(QStringLiteral("chavenota="))
                       && consulta.contains(QStringLiteral("Visao=TspdVWEventos"))) {
                linhas = eventos_.value(filtro.mid(10), {QStringLiteral("Nenhum registro encontrado")});
            } else if (filtro.startsWith(QStringLiteral("chave="))
                       && consulta.contains(QStringLiteral("Campos=nprotenvio,chave,motivo,situacao"))) {
                const QString chave = filtro.mid(6);
                if (!documentos_.contains(chave))
                    return naoEncontrada(chave);
                const DocumentoManager doc = documentos_.value(chave);
                // This view has its own six columns, in the order of the field list asked for, and
                // not the twelve of linhaConsulta.
                linhas << QStringList{QStringLiteral("1") + chave.mid(25, 14), chave, doc.motivo, doc.situacao,
                                      QStringLiteral("N"), QString()}
                              .join(d_);
            } else if (filtro.startsWith(QStringLiteral("chave="))) {
                const QString chave = filtro.mid(6).section(u'&', 0, 0);
                if (!documentos_.contains(chave))
                    return naoEncontrada(chave);
                // The cancellation's XML is answered for a known key whatever its state is.
                if (consulta.contains(QStringLiteral("Campos=xmlcancdestinatario")))
                    linhas << QStringLiteral("<procEventoNFe><chNFe>") + chave + QStringLiteral("</chNFe></procEventoNFe>");
                else
                    linhas << linhaConsulta(chave, false);
            }
            return texto(linhas.join(QStringLiteral("\r\n")));
        }
        if (op == QLatin1String("nfe/xml")) {
            const QString chave = consulta.section(QStringLiteral("ChaveNota="), 1);
            if (!documentos_.contains(chave))
                return naoEncontrada(chave);
            const DocumentoManager& d = documentos_[chave];
            // The bare XML, without CDATA or delimiters. ChaveNota has to be the last parameter,
            // since all that follows it is taken as the key.
            return texto(processada(chave, d.protocolo.isEmpty() ? QStringLiteral("1") + chave.mid(25, 14) : d.protocolo));
        }
        if (op == QLatin1String("nfe/resolve") || op == QLatin1String("nfe/descarta")) {
            const QString chave = decodificar(r.body, QStringLiteral("chaveNota"));
            if (!documentos_.contains(chave))
                return naoEncontrada(chave);
            if (op == QLatin1String("nfe/descarta")) {
                descartadas_ << chave;
                return texto(QStringLiteral("OK") + d_ + QStringLiteral("Documento descartado"));
            }
            resolvidas_ << chave;
            // Unlike nfce/resolve, this does not move the document to another state: it answers
            // with the current line.
            return texto(linhaConsulta(chave, false));
        }
        if (op == QLatin1String("nfce/cancela")) {
            // The coupon's cancellation event, built from the posted fields and checked.
            const QString chave = campoForm(r.body, QStringLiteral("ChaveNota"));
            cancelamentosNFCe_ << camposForm(r.body);
            if (!documentos_.contains(chave))
                return naoEncontrada(chave);
            DocumentoManager& d = documentos_[chave];
            // The reply opens with the delimiter, so the protocol field in front is empty and the
            // code stays in second place, as in the approval below.
            if (d.situacao != QLatin1String("AUTORIZADA"))
                return texto(d_ + QStringLiteral("217") + d_ + QStringLiteral("Rejeição: NFC-e não consta na base de dados da SEFAZ"));
            const QString protocolo = d.protocolo.isEmpty() ? QStringLiteral("1") + chave.mid(25, 14) : d.protocolo;
            // The justification goes into the event as posted, so one that is too short is refused
            // by the schema and not by a rule written here. The document changes state only after
            // that check.
            const EventoManager e = receberEvento(
                QStringLiteral("110111"), chave,
                QStringLiteral("<descEvento>Cancelamento</descEvento><nProt>") + escapaXml(protocolo)
                    + QStringLiteral("</nProt><xJust>") + escapaXml(campoForm(r.body, QStringLiteral("Justificativa")))
                    + QStringLiteral("</xJust>"),
                dataHoraEvento(QString(), QString()), QStringLiteral("1"), QString());
            if (!e.falhaEsquema.isEmpty())
                return texto(d_ + QStringLiteral("215") + d_ + RejeicaoEsquemaEvento);
            if (!manterAutorizadaAoCancelar_) {
                d.situacao = QStringLiteral("CANCELADA");
                d.cstat = QStringLiteral("101");
                d.motivo = QStringLiteral("Cancelamento de NF-e homologado");
            }
            // Four characters of the key complete the protocol, which makes 15 digits and lets it
            // differ from document to document.
            return texto(QStringLiteral("13526000009") + chave.mid(34, 4) + d_ + QStringLiteral("135") + d_
                         + QStringLiteral("Evento registrado e vinculado a NF-e"));
        }
        if (op == QLatin1String("nfce/inutiliza"))
            return receberInutilizacao(caminho, r.body);
        if (op == QLatin1String("nfe/cancela")) {
            const QString chave = QString::fromStdString(r.body).section(QStringLiteral("ChaveNota="), 1).section(u'&', 0, 0);
            if (!documentos_.contains(chave))
                return naoEncontrada(chave);
            DocumentoManager& d = documentos_[chave];
            // Has to come before the general test below, which a cancelled note would fail too and
            // so get 217 instead of 218. Refusals here also begin with "OK": the code in the
            // second field tells them from an approval.
            if (d.situacao == QLatin1String("CANCELADA"))
                return texto(QStringLiteral("OK") + d_ + QStringLiteral("218") + d_
                             + QStringLiteral("Rejeição: NF-e já está cancelada na base de dados da SEFAZ"));
            if (d.situacao != QLatin1String("AUTORIZADA"))
                return texto(QStringLiteral("OK") + d_ + QStringLiteral("217") + d_
                             + QStringLiteral("Rejeição: NF-e não consta na base de dados da SEFAZ"));
            const QString protocolo = d.protocolo.isEmpty() ? QStringLiteral("1") + chave.mid(25, 14) : d.protocolo;
            const EventoManager e = receberEvento(
                QStringLiteral("110111"), chave,
                QStringLiteral("<descEvento>Cancelamento</descEvento><nProt>") + escapaXml(protocolo)
                    + QStringLiteral("</nProt><xJust>") + escapaXml(campoForm(r.body, QStringLiteral("Justificativa")))
                    + QStringLiteral("</xJust>"),
                dataHoraEvento(QString(), QString()), QStringLiteral("1"), QString());
            if (!e.falhaEsquema.isEmpty())
                return texto(QStringLiteral("OK") + d_ + QStringLiteral("215") + d_ + RejeicaoEsquemaEvento);
            d.situacao = QStringLiteral("CANCELADA");
            d.cstat = QStringLiteral("101");
            d.motivo = QStringLiteral("Cancelamento de NF-e homologado");
            return texto(QStringLiteral("OK") + d_ + QStringLiteral("135") + d_
                         + QStringLiteral("Evento registrado e vinculado a NF-e"));
        }
        if (op == QLatin1String("cte/envia")) {
            const QString arquivo = decodificar(r.body, QStringLiteral("arquivo"));
            enviosCTe_ << arquivo;
            // a CT-e of the one-per-request layout is checked as the authority would; the batch
            // layouts before 4.00 have no schema here
            const QStringList linhas = arquivo.split(QStringLiteral("\r\n"));
            // The layout is recognised by whole lines, in any case. A batch text is recorded in
            // enviosCTe_ and acknowledged, but makes no document.
            if (linhas.contains(QStringLiteral("incluirCTe"), Qt::CaseInsensitive)
                && !linhas.contains(QStringLiteral("incluirenviCTe"), Qt::CaseInsensitive)) {
                CTeRecebido c;
                try {
                    c = receberCTe(arquivo);
                } catch (const fiscalkit::KitError& e) {
                    return texto(QStringLiteral("EXCEPTION") + d_ + QStringLiteral("EspdManTx2Exception") + d_ + e.text());
                }
                // Has to be read before the next line, because operator[] creates the entry and
                // the key would then look like one the test had set.
                const bool definido = documentos_.contains(c.chave); // the outcome the test set
                DocumentoManager& d = documentos_[c.chave];
                // A document set by the test has no XML until it is sent. It gets the signed one
                // here and keeps its outcome, and cte/xml can then return it.
                if (d.xml.isEmpty())
                    d.xml = c.xml;
                // For a key set by the test neither refusal applies: definido is tested in both
                // branches. As with the notes, the schema decides before the authority's own
                // checks.
                if (!definido && !c.falhaEsquema.isEmpty()) {
                    d.situacao = QStringLiteral("REJEITADA");
                    d.cstat = QStringLiteral("225");
                    d.motivo = QStringLiteral("Rejeição: Falha no Schema XML do CTe");
                    d.falhaEsquema = c.falhaEsquema;
                } else if (const Refusal recusa = checkDocument(c.xml.toStdString()); !definido && recusa.refused()) {
                    d.situacao = QStringLiteral("REJEITADA");
                    d.cstat = QString::fromStdString(recusa.cStat);
                    d.motivo = QStringLiteral("Rejeição: ") + QString::fromStdString(recusa.reason);
                }
            }
            // Says that the document arrived, also for one just marked as rejected. The client
            // learns the outcome from cte/consulta.
            return texto(QStringLiteral("OK") + d_ + QStringLiteral("Documento recebido"));
        }
        if (op == QLatin1String("cte/consulta")) {
            const int f = consulta.indexOf(QStringLiteral("Filtro="));
            const QString filtro = f < 0 ? QString() : consulta.mid(f + 7);
            if (filtro.startsWith(QStringLiteral("lote=")))
                return texto(respostaLote_.join(QStringLiteral("\r\n")));
            // Whatever the filter's field name is, the text after its first equals sign is taken
            // as the key.
            const QString chave = filtro.section(u'=', 1);
            if (!documentos_.contains(chave))
                return naoEncontradaCTe(chave);
            if (consulta.contains(QStringLiteral("Campos=xmlctecancelamento")))
                return texto(QStringLiteral("<![CDATA[<procEventoCTe><chCTe>") + chave
                             + QStringLiteral("</chCTe></procEventoCTe>]]>"));
            return texto(linhaConsulta(chave, false));
        }
        if (op == QLatin1String("cte/xml")) {
            const QString chave = consulta.section(QStringLiteral("ChaveNota="), 1);
            if (!documentos_.contains(chave))
                return naoEncontradaCTe(chave);
            const DocumentoManager& d = documentos_[chave];
            // A document set without XML is answered with a short one that holds just its key.
            return texto(d.xml.isEmpty() ? QStringLiteral("<cteProc><chCTe>") + chave + QStringLiteral("</chCTe></cteProc>")
                                         : d.xml);
        }
        if (op == QLatin1String("cte/resolve") || op == QLatin1String("cte/descarta")) {
            const QString chave = decodificar(r.body, QStringLiteral("chaveNota"));
            if (!documentos_.contains(chave))
                return naoEncontradaCTe(chave);
            if (op == QLatin1String("cte/descarta")) {
                descartadas_ << chave;
                return texto(QStringLiteral("OK") + d_ + QStringLiteral("Documento descartado"));
            }
            resolvidas_ << chave;
            return texto(linhaConsulta(chave, false));
        }
        if (op == QLatin1String("cte/status"))
            return texto(QStringLiteral("AMBIENTE=2 - Homologação\r\nMODOATUAL=") + modo_
                         + QStringLiteral("\r\nSCAN=107|Serviço em Operação\r\nNORMAL=107|Serviço em Operação\r\n"
                                          "[Estatística]\r\nTempoMedio=1"));
        if (op == QLatin1String("cte/cancela")) {
            const QString chave = QString::fromStdString(r.body).section(QStringLiteral("ChaveNota="), 1).section(u'&', 0, 0);
            // Refused before the event is built, so such a cancellation does not appear in
            // eventos(). The NF-e cancellation also tests the state first, but does not check the
            // key's digits.
            if (const QStringList recusa = recusaEvento(chave, QStringLiteral("57"), QStringLiteral("CT-e")); !recusa.isEmpty())
                return texto(QStringLiteral("OK") + d_ + recusa.join(d_));
            // The detail is wrapped in evCancCTe because receberEvento cuts it out by that name
            // for its second schema check. The protocol is derived from the key, not read from the
            // document.
            const EventoManager e = receberEvento(
                QStringLiteral("110111"), chave,
                QStringLiteral("<evCancCTe><descEvento>Cancelamento</descEvento><nProt>1") + escapaXml(chave.mid(25, 14))
                    + QStringLiteral("</nProt><xJust>") + escapaXml(campoForm(r.body, QStringLiteral("Justificativa")))
                    + QStringLiteral("</xJust></evCancCTe>"),
                dataHoraEvento(QString(), campoForm(r.body, QStringLiteral("fuso"))), QStringLiteral("1"), QString(), true);
            if (!e.falhaEsquema.isEmpty())
                return texto(QStringLiteral("OK") + d_ + QStringLiteral("215") + d_ + RejeicaoEsquemaEvento);
            DocumentoManager& d = documentos_[chave];
            d.situacao = QStringLiteral("CANCELADA");
            d.cstat = QStringLiteral("101");
            d.motivo = QStringLiteral("Cancelamento de CT-e homologado");
            return texto(QStringLiteral("OK") + d_ + QStringLiteral("135") + d_
                         + QStringLiteral("Evento registrado e vinculado a NF-e"));
        }
        // Placed before the nfse branches below, which are reached because responderNFSe returns
        // nothing for the operations it does not know.
        if (auto nfse = responderNFSe(op, consulta, r.body))
            return *nfse;
        if (auto mdfe = responderMDFe(op, consulta, r.body))
            return *mdfe;
        // Accepts the cancellation without checking, recording or changing anything: an RPS keeps
        // the state the test gave it.
        if (op == QLatin1String("nfse/cancela"))
            return texto(QStringLiteral("OK") + d_ + QStringLiteral("135") + d_
                         + QStringLiteral("Evento registrado e vinculado a NF-e"));
        if (op == QLatin1String("nfe/inutiliza") || op == QLatin1String("nfse/inutiliza")
            || op == QLatin1String("cte/inutiliza"))
            return receberInutilizacao(caminho, r.body);
        if (op == QLatin1String("nfe/imprime")) {
            // url=1: the address of the document's PDF; printer mode: printed, nothing to read.
            if (consulta.contains(QStringLiteral("url=1")))
                return texto(QString::fromStdString(server_.baseUrl()) + QStringLiteral("/arquivos/")
                             + consulta.section(QStringLiteral("ChaveNota="), 1).section(u'&', 0, 0)
                             + QStringLiteral(".pdf"));
            return texto(QStringLiteral("OK"));
        }
        if (op == QLatin1String("nfe/email"))
            return texto(respostaEmailNFe_);
        if (op == QLatin1String("nfe/status") || op == QLatin1String("nfce/status"))
            return texto(QStringLiteral("AMBIENTE=2 - Homologação\r\nMODOATUAL=") + modo_
                         + QStringLiteral("\r\nSCAN=107|Serviço em Operação\r\nNORMAL=107|Serviço em Operação\r\n"
                                          "[Estatística]\r\nTempoMedio=1"));
        // Matches the operation under any document kind, and they share one mode. What is wanted
        // is told by how the query begins, in any case; another query gets a plain OK.
        if (op.endsWith(QLatin1String("/modo"))) {
            if (consulta.startsWith(QStringLiteral("GETVENCIMENTOCERTIFICADO"), Qt::CaseInsensitive))
                return texto(vencimentoCertificado_);
            if (consulta.startsWith(QStringLiteral("GetConfig"), Qt::CaseInsensitive))
                return texto(QStringLiteral("NumeroAutomatico=") + (numeracaoAutomatica_ ? QStringLiteral("1") : QStringLiteral("0"))
                             + QStringLiteral("\r\nMODOOPERACAO=") + modo_ + QStringLiteral("\r\nAMBIENTE=2"));
            if (consulta.startsWith(QStringLiteral("Modo="), Qt::CaseInsensitive)) {
                // The 5 is the length of "Modo=". The new mode shows at once in the status and
                // GetConfig answers.
                modo_ = consulta.mid(5);
                return texto(QStringLiteral("OK") + d_ + QStringLiteral(" Modo alterado para ") + modo_);
            }
            return texto(QStringLiteral("OK"));
        }
        if (op == QLatin1String("nfse/exportaxml"))
            return texto(QString::fromStdString(server_.baseUrl()) + QStringLiteral("/arquivos/")
                         + decodificarBlob(r.body, QStringLiteral("NInicial")) + QStringLiteral(".xml"));
        // url=1 (any case): the address of the document's PDF; printer mode: printed, nothing to read.
        if (op == QLatin1String("nfse/imprime") || op == QLatin1String("cte/imprime")) {
            // The parameter url is matched in any case, but the document's name has to be written
            // exactly, ChaveNota for a CT-e and NumRPS for a service note.
            const QUrlQuery q(consulta);
            QString url, nome;
            for (const auto& [k, v] : q.queryItems(QUrl::FullyDecoded)) {
                if (k.compare(QLatin1String("url"), Qt::CaseInsensitive) == 0)
                    url = v;
                if (k == QLatin1String(op == QLatin1String("cte/imprime") ? "ChaveNota" : "NumRPS"))
                    nome = v;
            }
            if (url == QLatin1String("1"))
                return texto(QString::fromStdString(server_.baseUrl()) + QStringLiteral("/arquivos/") + nome
                             + QStringLiteral(".pdf"));
            return texto(QStringLiteral("OK"));
        }
        // An operation that no branch took is an HTTP error and not an exception text, so a
        // mistyped address stands out in a test.
        return FakeReply::text(404, "Not Found");
    }();
    resposta.delayMs = espera;
    return resposta;
}

void FakeEdocManager::definirRps(const QString& id, const RpsManager& rps)
{
    std::lock_guard l(m_);
    // Prepares an RPS under its integration id. A later nfse/envia with that id fills in a missing
    // handle and number and keeps the status given here.
    rps_[id] = rps;
}

RpsManager FakeEdocManager::rps(const QString& id) const
{
    std::lock_guard l(m_);
    return rps_.value(id);
}

void FakeEdocManager::respostaEnvioNFSe(const QStringList& linhas)
{
    // Replaces the lines of the answer to nfse/envia, and nothing else: the RPS in the text are
    // still read and stored.
    std::lock_guard l(m_);
    respostaEnvioNFSe_ = linhas;
}

QStringList FakeEdocManager::lotesNFSe() const
{
    std::lock_guard l(m_);
    return lotesNFSe_;
}

QList<QMap<QString, QString>> FakeEdocManager::resolucoesNFSe() const
{
    std::lock_guard l(m_);
    return resolucoesNFSe_;
}

QList<QMap<QString, QString>> FakeEdocManager::descartesNFSe() const
{
    std::lock_guard l(m_);
    return descartesNFSe_;
}

QList<QMap<QString, QString>> FakeEdocManager::emailsNFSe() const
{
    std::lock_guard l(m_);
    return emailsNFSe_;
}

QStringList FakeEdocManager::consultasNFSe() const
{
    std::lock_guard l(m_);
    return consultasNFSe_;
}

// The consult line in the field order the manager answers: protocol, integration id, the
// city's code, the reason, the status, mail sent, addresses, cancellation date,
// authorisation date, RPS number, series, cancellation protocol.
QString FakeEdocManager::linhaRps(const QString& id) const
{
    const RpsManager r = rps_.value(id);
    // An authorised RPS without a protocol gets one from its number, so number 57 gives "NFSE57".
    // In other states the field stays empty.
    const QString protocolo = r.protocolo.isEmpty() && r.situacao == QLatin1String("AUTORIZADA")
                                  ? QStringLiteral("NFSE") + r.nrps : r.protocolo;
    return QStringList{protocolo, id, QStringLiteral("100"), r.motivo, r.situacao, QStringLiteral("0"), QString(),
                       r.dataCancelamento, r.dataAutorizacao, r.nrps, r.serie, r.protocoloCancelamento}
        .join(d_);
}

std::optional<FakeReply> FakeEdocManager::responderNFSe(const QString& op, const QString& consulta, const std::string& corpo)
{
    // Decodes the form when called, so operations that do not need the fields skip the work.
    auto campos = [&] {
        QMap<QString, QString> c;
        for (const QString& par : QString::fromStdString(corpo).split(u'&'))
            c[par.section(u'=', 0, 0)] = pct(par.section(u'=', 1).toStdString());
        return c;
    };
    if (op == QLatin1String("nfse/envia")) {
        const QString lote = decodificar(corpo, QStringLiteral("arquivo"));
        lotesNFSe_ << lote;
        QStringList linhas;
        QStringList rps;
        // Collects lines from INCLUIRRPS to SALVARRPS and handles one RPS at each SALVARRPS. Lines
        // ahead of the first INCLUIRRPS are dropped by the clear, and the two markers remain part
        // of the stored text.
        for (const QString& l : lote.split(QStringLiteral("\r\n"))) {
            if (l == QLatin1String("INCLUIRRPS"))
                rps.clear();
            rps << l;
            if (l != QLatin1String("SALVARRPS"))
                continue;
            // Takes the value of the first line that bears one of the names, in any case. The
            // alternatives exist because the layouts name the same field differently.
            auto valor = [&](const QStringList& nomes) {
                for (const QString& x : rps)
                    for (const QString& n : nomes)
                        if (x.startsWith(n + u'=', Qt::CaseInsensitive))
                            return x.mid(n.size() + 1);
                return QString();
            };
            const QString id = valor({QStringLiteral("idIntegracao")});
            // An RPS made of a goods note (model 55) carries no municipal service code: the
            // city's layout requires it, and the manager refuses the RPS.
            if (!valor({QStringLiteral("NumeroRps")}).isEmpty()
                && valor({QStringLiteral("CodigoTributacaoMunicipio")}).isEmpty()) {
                // The refusal takes this RPS's line in the answer and stores nothing for it. The
                // other RPS of the same batch are still handled.
                linhas << QStringLiteral("EXCEPTION") + d_ + QStringLiteral("EspdManTx2Exception") + d_
                              + QStringLiteral("RPS ") + id
                              + QStringLiteral(": o campo CodigoTributacaoMunicipio é obrigatório; a nota não é de serviço.");
                continue;
            }
            RpsManager& r = rps_[id];
            // A handle is given once and kept, so sending the same id again answers with the same
            // one. New ones count up: H1, H2 and so on.
            if (r.handle.isEmpty())
                r.handle = QStringLiteral("H") + QString::number(++handles_);
            // A number that is already there is kept, while the serie below is overwritten by
            // whatever is sent, unless nothing is sent.
            if (r.nrps.isEmpty())
                r.nrps = valor({QStringLiteral("NumeroRps"), QStringLiteral("Numerort")});
            const QString serie = valor({QStringLiteral("SerieRps"), QStringLiteral("codigoseriert")});
            if (!serie.isEmpty())
                r.serie = serie;
            r.tx2 = rps.join(QStringLiteral("\r\n"));
            linhas << r.handle + d_ + QStringLiteral("RPS recebido");
        }
        if (!respostaEnvioNFSe_.isEmpty())
            linhas = respostaEnvioNFSe_;
        return texto(linhas.join(QStringLiteral("\r\n")));
    }
    if (op == QLatin1String("nfse/resolve")) {
        resolucoesNFSe_ << campos();
        return texto(QStringLiteral("OK"));
    }
    if (op == QLatin1String("nfse/descarta")) {
        descartesNFSe_ << campos();
        return texto(QStringLiteral("OK") + d_ + QStringLiteral("Descartado"));
    }
    if (op == QLatin1String("nfse/email")) {
        // the whole form text arrives encoded as one piece
        QMap<QString, QString> c;
        for (const QString& l : pct(corpo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            c[l.section(u'=', 0, 0)] = l.section(u'=', 1);
        emailsNFSe_ << c;
        return texto(QStringLiteral("OK,Email enviado"));
    }
    if (op != QLatin1String("nfse/consulta"))
        return std::nullopt;
    // Recorded before the search, so a test can also see queries that found nothing.
    consultasNFSe_ << consulta;
    const QString filtro = consulta.section(QStringLiteral("Filtro="), 1);
    QMap<QString, QString> f;
    // The filter is cut at " and ", so its terms are joined: "nrps=57 and serie=1" needs both to
    // match. Names are put in lower case for the lookups below; values are compared exactly.
    for (const QString& termo : filtro.split(QStringLiteral(" and ")))
        f[termo.section(u'=', 0, 0).toLower()] = termo.section(u'=', 1);
    QStringList achados;
    for (auto it = rps_.cbegin(); it != rps_.cend(); ++it) {
        const RpsManager& r = it.value();
        // With a handle in the filter, only the RPS with that handle passes. Without one, an RPS
        // marked soHandle is hidden, so it can be found by its handle alone.
        if (f.contains(QStringLiteral("handle")) ? r.handle != f.value(QStringLiteral("handle")) : r.soHandle)
            continue;
        // An RPS marked foraDaIntegracao is not found by its id unless the filter names a cnpj as
        // well.
        if (f.contains(QStringLiteral("idintegracao"))
            && (it.key() != f.value(QStringLiteral("idintegracao")) || (r.foraDaIntegracao && !f.contains(QStringLiteral("cnpj")))))
            continue;
        // Number and serie are compared together: a filter with a number and no serie matches just
        // an RPS whose serie is empty.
        if (f.contains(QStringLiteral("nrps"))
            && (r.nrps != f.value(QStringLiteral("nrps")) || r.serie != f.value(QStringLiteral("serie"))))
            continue;
        // An RPS without a cnpj of its own matches whichever one is asked for, so a test need not
        // set it.
        if (f.contains(QStringLiteral("cnpj")) && !r.cnpj.isEmpty() && r.cnpj != f.value(QStringLiteral("cnpj")))
            continue;
        achados << it.key();
    }
    if (achados.isEmpty())
        return texto(QStringLiteral("Nenhum registro encontrado"));
    // This form of the query wants a single handle, so the first match is answered and further
    // ones are left out.
    if (consulta.contains(QStringLiteral("Campos=handle&")))
        return texto(rps_.value(achados.first()).handle);
    QStringList linhas;
    for (const QString& id : achados)
        linhas << linhaRps(id);
    return texto(linhas.join(QStringLiteral("\r\n")));
}

} // namespace talvo::test
