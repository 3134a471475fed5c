#pragma once
// A fake of the cargo insurer's registration provider on 127.0.0.1: the RPC/encoded SOAP
// service at "/index.soap" that answers averbaCTe/averbaCTe20 with its XML reply as a text.
// Each call takes the next scripted answer (registered, test, refused, already registered
// "001", a SOAP fault), the default being registered. The CT-e's number, series and
// issuer come from the XML it received; the protocol is the prefix and the number.

#include "tests/support/fakehttp/FakeHttpServer.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace talvo::test {

class FakeInsurer {
public:
    enum class Resposta { Averbado, Teste, Erro, JaAverbado, SemData, Falha };

    struct Chamada {
        std::string operacao;      // element name of the call
        std::string usuario, senha, codatm, xml;
        std::string soapAction;    // header, unquoted
        std::string contentType;
        std::string corpo;         // raw request bytes
    };

    FakeInsurer();
    explicit FakeInsurer(const FakeTlsOptions& tls);

    void responder(std::initializer_list<Resposta> respostas);
    std::vector<Chamada> chamadas() const;
    std::string baseUrl() const { return server_.baseUrl(); }

    // Reply texts by kind, as the provider writes them (also for parser tests).
    static std::string retorno(Resposta r, const std::string& numero, const std::string& serie,
                               const std::string& cnpj, const std::string& protocolo);

    std::string protocoloPrefixo = "99120000";

private:
    void instalar();
    FakeReply atender(const FakeRequest& r);

    FakeHttpServer server_;
    mutable std::mutex mutex_;
    std::deque<Resposta> fila_;
    std::vector<Chamada> chamadas_;
};

} // namespace talvo::test
