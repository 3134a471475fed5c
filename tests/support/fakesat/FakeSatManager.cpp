/*
 * Imitates a local fiscal manager that answers in plain text with delimited fields, handing sales,
 * queries and cancellations to the simulated device in sat_. One fallback handler receives the
 * requests and branches on the path. Under the manager's prefix it checks the cookie, records
 * prints and sales, uses a scripted reply if there is one, and otherwise computes the answer. One
 * mutex covers the handler and the methods through which tests set replies and read the records.
 */
#include "tests/support/fakesat/FakeSatManager.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QUrl>

namespace talvo::test {

namespace {

FakeReply texto(const QString& t)
{
    return FakeReply::text(200, t.toStdString());
}

} // namespace

FakeSatManager::FakeSatManager(QString delimitador) : d_(std::move(delimitador))
{
    server_.setFallback([this](const FakeRequest& r) { return responder(r); });
}

void FakeSatManager::responder(const QString& operacao, const QString& t)
{
    std::lock_guard l(m_);
    // Holds one pending reply per operation; setting another before it is used replaces it.
    respostas_[operacao] = t;
}

void FakeSatManager::setCookieExigido(const QString& cookie)
{
    std::lock_guard l(m_);
    cookieExigido_ = cookie;
}

QStringList FakeSatManager::textosRecebidos() const
{
    std::lock_guard l(m_);
    return textos_;
}

QStringList FakeSatManager::cancelamentos() const
{
    std::lock_guard l(m_);
    return cancelamentos_;
}

QStringList FakeSatManager::impressoes() const
{
    std::lock_guard l(m_);
    return impressoes_;
}

QString FakeSatManager::decodificar(const std::string& corpo)
{
    QByteArray b = QByteArray::fromStdString(corpo);
    // Plus signs must become spaces before percent-decoding, or an encoded plus would be lost:
    // "a+b%2Bc" gives "a b+c".
    b.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(b));
}

FakeReply FakeSatManager::responder(const FakeRequest& r)
{
    const QString caminho = QString::fromStdString(r.path);
    const QString consulta = QString::fromStdString(r.query);
    std::lock_guard l(m_);
    // Serves the links handed out by the print operation; it precedes the cookie check, so no
    // login is needed here.
    if (caminho.startsWith(QStringLiteral("/arquivos/")) && caminho.endsWith(QStringLiteral(".pdf")))
        return FakeReply::text(200, "%PDF-1.4\n% extrato " + caminho.toStdString() + "\n%%EOF\n", "application/pdf");
    if (!caminho.startsWith(QStringLiteral("/ManagerAPIWeb/")))
        return FakeReply::text(404, "Not Found");
    // 15 is the length of "/ManagerAPIWeb/", so "/ManagerAPIWeb/nfce/envia" leaves "nfce/envia".
    // Change both together.
    const QString op = caminho.mid(15);
    // The whole Cookie header must equal the expected text; an empty expectation turns the check
    // off. Refusal comes as an EXCEPTION text with status 200, not as an HTTP error.
    if (!cookieExigido_.isEmpty() && QString::fromStdString(r.header("Cookie")) != cookieExigido_)
        return texto(QStringLiteral("EXCEPTION") + d_ + QStringLiteral("EspdManAuthException") + d_
                     + QStringLiteral("Usuário ou senha inválidos"));
    // Prints and sales are recorded before the scripted reply is looked up, so they show even when
    // the answer is scripted. A cancellation is recorded further down, only when it is really
    // processed.
    if (op == QLatin1String("nfce/imprime"))
        impressoes_ << QString::fromStdString(r.target);
    if (op == QLatin1String("nfce/envia"))
        textos_ << decodificar(r.body);
    // take() removes the reply, so it serves a single request and the next one gets the computed
    // answer.
    if (respostas_.contains(op))
        return texto(respostas_.take(op));

    if (op == QLatin1String("nfce/envia")) {
        const QString tx2 = textos_.last();
        // Multiline mode lets the anchors match at each line of the text. The capture may include
        // the carriage return of a CRLF ending, which trimmed() removes.
        const QString id = QRegularExpression(QStringLiteral("(?m)^IdIntegracao=(.*)\\r?$")).match(tx2).captured(1).trimmed();
        const sat::VendaSat v = sat_.enviarDadosVenda(id, tx2);
        return texto(v.protocolo + d_ + v.chave + d_ + v.codigo + d_ + v.mensagem);
    }
    if (op == QLatin1String("nfce/consultaoffline")) {
        // Cuts out the value between the filter name and the next "&":
        // "filtro=idintegracao=77&x=1" gives "77".
        const QString id = consulta.section(QStringLiteral("filtro=idintegracao="), 1).section(u'&', 0, 0);
        const auto v = sat_.consultar(id);
        if (!v)
            return texto(QStringLiteral("Nenhum registro foi encontrado para o filtro idintegracao=") + id);
        return texto(v->chave + d_ + v->idIntegracao + d_ + v->codigo + d_ + QStringLiteral("59") + d_
                     + v->data.toString(QStringLiteral("yyyy-MM-dd")) + d_ + v->hora.toString(QStringLiteral("HH:mm:ss")) + d_
                     + v->numero + d_ + v->chave.mid(22, 9) + d_ + QStringLiteral("CFe-SAT") + d_ + v->mensagem + d_
                     + QStringLiteral("FIM"));
    }
    if (op == QLatin1String("nfce/cancela")) {
        const QString corpo = decodificar(r.body);
        // Everything after "chavenota=" is taken as the key, so it has to be the last field of the
        // body.
        const QString chave = corpo.section(QStringLiteral("chavenota="), 1).trimmed();
        cancelamentos_ << chave;
        const sat::VendaSat v = sat_.cancelarVenda(chave);
        return texto(v.protocolo + d_ + v.codigo + d_ + v.mensagem);
    }
    if (op == QLatin1String("nfce/imprime")) {
        // With Url=1 the client gets an address on this same server, which the PDF branch at the
        // top then answers.
        if (consulta.contains(QStringLiteral("Url=1"))) {
            const QString chave = consulta.section(QStringLiteral("ChaveNota="), 1).section(u'&', 0, 0);
            return texto(QString::fromStdString(server_.baseUrl()) + QStringLiteral("/arquivos/") + chave + QStringLiteral(".pdf"));
        }
        return texto(QStringLiteral("Impresso"));
    }
    return FakeReply::text(404, "Not Found");
}

} // namespace talvo::test
