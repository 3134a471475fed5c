/*
 * Answers a POST on the service's path with the reply scripted for the operation named in its
 * SOAPAction header. A test hands replies to responde, and atende checks the action, then the
 * token, and only then looks the reply up and shapes it through resultado, falha or envelope. The
 * map between the two is guarded by a mutex, as calls are served on the server's threads. A reply
 * is not used up by a call: it holds until responde replaces it.
 */
#pragma once
// A loopback stand-in for the Apisul trip-monitoring service (WCF, SOAP 1.1): it checks the
// SOAP action and the access token of every call and answers the replies a test scripted per
// operation: a result, a reply without its result element, a fault, or no answer at all.

#include "tests/support/fakehttp/FakeHttpServer.h"

#include <map>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

namespace talvo::test {

class FakeSMP {
public:
    static constexpr const char* Caminho = "/ApisulLog.Integracao.SMP.svc";
    static constexpr const char* Servico = "http://tempuri.org/";
    static constexpr const char* Retorno = "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno";
    static constexpr const char* Base = "http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno";
    static constexpr const char* Modelo = "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo";

    // The default is a result with empty content. The content is put into the envelope as it
    // stands, so it must already be valid XML.
    struct Resposta {
        // Desvio: a 307 to the address in conteudo; Cortada: the reply cut in the middle;
        // Enorme: an envelope opened and 30 MB that never close it.
        enum Tipo { Resultado, SemResultado, Falha, SemResposta, Atraso, Desvio, Cortada, Enorme } tipo = Resultado;
        std::string conteudo; // the result element's content (Resultado, Cortada), the fault text or the address
        // Read only for Atraso; with another tipo it has no effect.
        int atrasoMs = 0;
    };

    explicit FakeSMP(int token) : token_(token)
    {
        server_.on("POST", Caminho, [this](const FakeRequest& r) { return atende(r); });
    }

    std::string url() const { return server_.url(Caminho); }
    FakeHttpServer& server() { return server_; }

    void responde(const std::string& operacao, Resposta resposta)
    {
        std::lock_guard<std::mutex> l(mutex_);
        respostas_[operacao] = std::move(resposta);
    }

    // The result of a RetornoMensagemModelo reply: "b:" is the reply base's namespace, "a:"
    // the reply's own.
    static std::string mensagens(const char* elemento, const std::vector<std::pair<int, std::string>>& lista)
    {
        // With the pair 5 and "x" the list holds one RetornoMensagem with Codigo 5 and Mensagem x;
        // an empty list gives just the outer pair of tags. The text is not escaped here.
        std::string s = std::string("<b:") + elemento + ">";
        for (const auto& [codigo, texto] : lista)
            s += "<b:RetornoMensagem><b:Codigo>" + std::to_string(codigo) + "</b:Codigo><b:Mensagem>" + texto
                + "</b:Mensagem></b:RetornoMensagem>";
        return s + "</b:" + elemento + ">";
    }

private:
    FakeReply atende(const FakeRequest& r)
    {
        // The quotes around the action are optional, and the captured last part is the operation's
        // name, the key used by responde.
        static const std::regex acao("^\"?http://tempuri\\.org/ISMP/(\\w+)\"?$");
        std::smatch m;
        const std::string soapAction = r.header("SOAPAction");
        if (!std::regex_match(soapAction, m, acao))
            return falha("a:ActionNotSupported", "A ação '" + soapAction + "' não é conhecida pelo serviço.");
        const std::string operacao = m[1];
        // Accepts the token under any namespace prefix or none, since the prefix is the client's
        // choice.
        static const std::regex tokenRe("<(?:\\w+:)?token>(-?\\d+)</(?:\\w+:)?token>");
        std::smatch t;
        // The order matters: t[1] is converted only after a match. A wrong token is answered as an
        // ordinary result with TransacaoOk false, not as a fault, so the client has to read the
        // result to notice it.
        if (!std::regex_search(r.body, t, tokenRe) || std::stoi(t[1]) != token_)
            return resultado(operacao, "<b:MensagensErro><b:RetornoMensagem><b:Codigo>401</b:Codigo><b:Mensagem>Token "
                                       "de acesso inválido</b:Mensagem></b:RetornoMensagem></b:MensagensErro>"
                                       "<b:TransacaoOk>false</b:TransacaoOk>");
        Resposta resposta;
        {
            std::lock_guard<std::mutex> l(mutex_);
            const auto it = respostas_.find(operacao);
            // An operation nobody scripted gives a fault that names it, so a forgotten responde is
            // easy to tell from a real result.
            if (it == respostas_.end())
                return falha("s:Client", "Operação " + operacao + " sem resposta preparada");
            // Copied under the lock, so the reply can be built after the mutex is released even if
            // the test replaces it meanwhile.
            resposta = it->second;
        }
        switch (resposta.tipo) {
        case Resposta::Resultado:
            return resultado(operacao, resposta.conteudo);
        case Resposta::SemResultado:
            return envelope("<" + operacao + "Response xmlns=\"" + Servico + "\"/>");
        case Resposta::Falha:
            return falha("s:Server", resposta.conteudo);
        case Resposta::SemResposta: {
            FakeReply f;
            f.dropConnection = true;
            return f;
        }
        case Resposta::Desvio: {
            FakeReply f = FakeReply::text(307, "");
            f.headers.emplace_back("Location", resposta.conteudo);
            return f;
        }
        case Resposta::Cortada: {
            FakeReply f = resultado(operacao, resposta.conteudo);
            // Half of a complete envelope always lacks its closing tags, so the XML cannot be
            // parsed to the end.
            f.body.resize(f.body.size() / 2);
            return f;
        }
        case Resposta::Enorme: {
            FakeReply f = FakeReply::text(200, "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>",
                                          "text/xml; charset=utf-8");
            f.fillerBytes = 30ull * 1024 * 1024;
            return f;
        }
        case Resposta::Atraso: {
            FakeReply f = resultado(operacao, resposta.conteudo);
            f.delayMs = resposta.atrasoMs;
            return f;
        }
        }
        // Not reached for the listed values, as each case returns; it gives the function a value
        // on the remaining path.
        return {};
    }

    static FakeReply envelope(const std::string& corpo, int status = 200)
    {
        return FakeReply::text(status,
                               "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + corpo
                                   + "</s:Body></s:Envelope>",
                               "text/xml; charset=utf-8");
    }

    static FakeReply resultado(const std::string& operacao, const std::string& conteudo)
    {
        // The prefixes a, b, c and i are declared on the Result element, which is why scripted
        // content may use them without declaring them.
        return envelope("<" + operacao + "Response xmlns=\"" + Servico + "\"><" + operacao + "Result xmlns:a=\""
                        + Retorno + "\" xmlns:b=\"" + Base + "\" xmlns:c=\"" + Modelo
                        + "\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" + conteudo + "</" + operacao
                        + "Result></" + operacao + "Response>");
    }

    static FakeReply falha(const std::string& codigo, const std::string& texto)
    {
        // SOAP 1.1 over HTTP sends faults with status 500, so the client must read the body of an
        // error reply as well.
        return envelope("<s:Fault><faultcode>" + codigo + "</faultcode><faultstring xml:lang=\"pt-BR\">" + texto
                            + "</faultstring></s:Fault>",
                        500);
    }

    int token_;
    std::mutex mutex_;
    std::map<std::string, Resposta> respostas_;
    FakeHttpServer server_; // last: its threads stop before the replies go
};

} // namespace talvo::test
