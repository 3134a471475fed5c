#pragma once
// A fake of the manager service that stands beside a till's SAT, on 127.0.0.1: it answers
// the SAT paths (nfce/envia, nfce/consultaoffline?consulta=sat, nfce/cancela, nfce/imprime)
// in delimited lines from a simulated device. Send: protocol, key, code, message.
// Consult: key, id, code, model, date (yyyy-MM-dd), time, number, series, kind, message,
// end. Cancel: protocol, code, message. A path can be made to answer a text of the test's
// own instead, once.

#include "platform/sat/Sat.h"
#include "tests/support/fakehttp/FakeHttpServer.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <mutex>

namespace talvo::test {

class FakeSatManager {
public:
    explicit FakeSatManager(QString delimitador = QStringLiteral("|"));

    FakeHttpServer& servidor() { return server_; }
    std::uint16_t porta() const { return server_.port(); }

    // The device behind the service (lock-free: set it up before the calls).
    sat::SatSimulado& dispositivo() { return sat_; }
    // The next reply of the operation ("nfce/envia", "nfce/consultaoffline", ...) is this text.
    void responder(const QString& operacao, const QString& texto);
    void setCookieExigido(const QString& cookie); // empty: any
    // The TX2 texts received and the keys whose cancellation was asked, in order.
    QStringList textosRecebidos() const;
    QStringList cancelamentos() const;
    // Every GET target of nfce/imprime, in order.
    QStringList impressoes() const;

    static QString decodificar(const std::string& corpo);

private:
    FakeReply responder(const FakeRequest& r);

    FakeHttpServer server_;
    QString d_;
    mutable std::mutex m_;
    sat::SatSimulado sat_;
    QMap<QString, QString> respostas_;
    QString cookieExigido_;
    QStringList textos_;
    QStringList cancelamentos_;
    QStringList impressoes_;
};

} // namespace talvo::test
