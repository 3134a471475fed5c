/*
 * Plays the insurer's SOAP service for tests: one POST route parses the request, records it and
 * answers with an envelope. The answer kind is taken from a queue the test fills beforehand, and
 * an empty queue means a normal registration. The queue and the list of recorded calls share one
 * mutex, so a test may script and inspect while requests arrive. Replies are composed in UTF-8 and
 * converted to Latin-1 only at the end, to agree with the encoding they declare.
 */
#include "tests/support/fakeinsurer/FakeInsurer.h"

#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>

namespace talvo::test {

namespace {

// Works character by character in a single pass, so the ampersands it inserts are not escaped
// again: "<A>" becomes "&lt;A&gt;".
std::string escapa(const std::string& s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Returns the text of the first element with this exact tag, or an empty string when there is
// none. The pattern matches only an element without attributes, prefix or children:
// "<serie>1</serie>" gives "1".
std::string campo(const std::string& xml, const char* tag)
{
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(QString::fromLatin1(tag)));
    const QRegularExpressionMatch m = re.match(QString::fromStdString(xml));
    return m.hasMatch() ? m.captured(1).toStdString() : std::string();
}

// The replies announce ISO-8859-1, so "ç", two bytes in UTF-8 (C3 A7), has to leave as the single
// byte E7.
std::string latin1(const std::string& utf8)
{
    const QByteArray b = QString::fromStdString(utf8).toLatin1();
    return std::string(b.constData(), std::size_t(b.size()));
}

} // namespace

FakeInsurer::FakeInsurer()
{
    instalar();
}

FakeInsurer::FakeInsurer(const FakeTlsOptions& tls) : server_(tls)
{
    instalar();
}

void FakeInsurer::instalar()
{
    server_.on("POST", "/index.soap", [this](const FakeRequest& r) { return atender(r); });
}

// Replaces whatever was still queued instead of adding to it; an empty list therefore restores the
// default answer.
void FakeInsurer::responder(std::initializer_list<Resposta> respostas)
{
    std::lock_guard<std::mutex> l(mutex_);
    fila_.assign(respostas.begin(), respostas.end());
}

std::vector<FakeInsurer::Chamada> FakeInsurer::chamadas() const
{
    std::lock_guard<std::mutex> l(mutex_);
    return chamadas_;
}

// The text is UTF-8 although its prolog names ISO-8859-1; atender converts it before sending, and
// a direct caller gets the unconverted string. Falha yields an empty Response, since atender
// answers that kind with a SOAP fault before getting here.
std::string FakeInsurer::retorno(Resposta r, const std::string& numero, const std::string& serie,
                                 const std::string& cnpj, const std::string& protocolo)
{
    const std::string doc = "<NUMDOC>" + numero + "</NUMDOC><SERIEDOC>" + serie + "</SERIEDOC><FILIALDOC>1</FILIALDOC>"
                            "<CNPJEMISSOR>" + cnpj + "</CNPJEMISSOR>";
    const std::string prot = "<PROTOCOLO><DATA>18/12/2026</DATA><HORA>14:25:36</HORA><PROTOCOLONUMERO>" + protocolo
                             + "</PROTOCOLONUMERO></PROTOCOLO>";
    std::string corpo;
    switch (r) {
    case Resposta::Averbado: corpo = "<AVERBADO>" + doc + prot + "</AVERBADO>"; break;
    case Resposta::Teste: corpo = "<TESTE>" + doc + prot + "</TESTE>"; break;
    case Resposta::SemData:
        corpo = "<AVERBADO>" + doc + "<PROTOCOLO><PROTOCOLONUMERO>" + protocolo + "</PROTOCOLONUMERO></PROTOCOLO></AVERBADO>";
        break;
    case Resposta::Erro:
        corpo = "<ERRO>" + doc + "<ERRODETALHE><CODIGO>702</CODIGO><VALORENVIADO>950000,00</VALORENVIADO>"
                "<VALORESPERADO>500000,00</VALORESPERADO><LIMITE>500000,00</LIMITE>"
                "<DESCCOMPLETA>Valor da mercadoria acima do limite da apólice</DESCCOMPLETA></ERRODETALHE></ERRO>";
        break;
    // Here the protocol sits inside ERRODETALHE, unlike a successful registration, where it
    // follows the document data directly.
    case Resposta::JaAverbado:
        corpo = "<ERRO>" + doc + "<ERRODETALHE><CODIGO>001</CODIGO><DESCCOMPLETA>Documento já averbado</DESCCOMPLETA>"
                + prot + "</ERRODETALHE></ERRO>";
        break;
    case Resposta::Falha: break;
    }
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Response>" + corpo + "</Response>";
}

FakeReply FakeInsurer::atender(const FakeRequest& r)
{
    Chamada c;
    c.corpo = r.body;
    c.soapAction = r.header("SOAPAction");
    // The size check keeps front() and back() away from an empty string when the header is absent.
    if (c.soapAction.size() >= 2 && c.soapAction.front() == '"' && c.soapAction.back() == '"')
        c.soapAction = c.soapAction.substr(1, c.soapAction.size() - 2);
    c.contentType = r.header("Content-Type");
    // the Body's first element is the call; its children the arguments
    QXmlStreamReader leitor(QByteArray::fromStdString(r.body));
    // Counts open elements: Envelope is 1, Body 2, the call 3 and its arguments 4.
    int nivel = 0;
    int nivelChamada = -1;
    QString argumento;
    // Malformed XML also ends the loop, so such a request is still recorded and answered with the
    // fields read up to the error.
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (leitor.isStartElement()) {
            ++nivel;
            if (nivelChamada < 0 && nivel == 3) {
                nivelChamada = nivel;
                c.operacao = leitor.name().toString().toStdString();
            } else if (nivelChamada > 0 && nivel == nivelChamada + 1) {
                argumento = leitor.name().toString();
                const std::string valor = leitor.readElementText().toStdString();
                // readElementText has already consumed the closing tag, so the loop will not see
                // it. Without this step the next argument would count as level 5 and be skipped.
                --nivel;
                if (argumento == QLatin1String("usuario"))
                    c.usuario = valor;
                else if (argumento == QLatin1String("senha"))
                    c.senha = valor;
                else if (argumento == QLatin1String("codatm"))
                    c.codatm = valor;
                else if (argumento == QLatin1String("xmlCTe") || argumento == QLatin1String("xmlNFe"))
                    c.xml = valor;
            }
        } else if (leitor.isEndElement()) {
            --nivel;
        }
    }
    Resposta resposta = Resposta::Averbado;
    {
        // Recording the call and taking its answer under one lock keeps both in the same order
        // when requests overlap.
        std::lock_guard<std::mutex> l(mutex_);
        chamadas_.push_back(c);
        if (!fila_.empty()) {
            resposta = fila_.front();
            fila_.pop_front();
        }
    }
    const std::string envelope0 =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\""
        " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
        " SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body>";
    const std::string envelope1 = "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
    const std::string tipo = "text/xml; charset=ISO-8859-1";
    if (resposta == Resposta::Falha) {
        FakeReply f = FakeReply::text(500, latin1(envelope0 + "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>"
                                                  "<faultstring>Servidor de averbação indisponível</faultstring>"
                                                  "</SOAP-ENV:Fault>" + envelope1),
                                      tipo);
        return f;
    }
    // the CT-e (or its cancellation event) names the document
    const std::string numero = campo(c.xml, "nCT").empty() ? campo(c.xml, "nCTe") : campo(c.xml, "nCT");
    const std::string serie = campo(c.xml, "serie");
    const std::string cnpj = campo(c.xml, "CNPJ");
    // With the default prefix, document 15 gets protocol "9912000015". The prefix is read outside
    // the lock, so set it before requests start.
    const std::string texto = retorno(resposta, numero, serie, cnpj, protocoloPrefixo + numero);
    // The provider's XML travels as a string inside the SOAP element, hence the escaping; the
    // client has to parse twice, first the envelope and then this text.
    const std::string corpo = envelope0 + "<ns1:" + c.operacao + "Response xmlns:ns1=\"urn:ATMWebSvr\">"
                              "<Response xsi:type=\"xsd:string\">" + escapa(texto) + "</Response></ns1:"
                              + c.operacao + "Response>" + envelope1;
    return FakeReply::text(200, latin1(corpo), tipo);
}

} // namespace talvo::test
