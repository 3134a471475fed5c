#pragma once
// A fake of the bank-slip registration service on 127.0.0.1 over HTTPS: it keeps the
// slips it registered and answers the five calls of the client (inclusion, consult, PDF
// request, PDF download under the bank-collection prefix, discard) as the service does.
// Each call can be made to fail on demand. A slip of an account registered with the
// service (agency, wallet and payee, as the provider keeps them) is printed as the bank
// lays it out from the registration request (payer, fine, interest, discount and the
// request's messages), its digitable line and bar code built by the product's own slip
// layer; a slip of an account it does not know gets a fixed test PDF.

#include "tests/support/fakehttp/FakeHttpServer.h"
#include "tests/support/fakehttp/TestCertificates.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>
#include <string>

namespace talvo::test {

class FakePlugBoleto {
public:
    enum class Chamada { Inclusao, Consulta, SolicitaPdf, BaixaPdf, Descarte };
    enum class Falha {
        Nenhuma,
        Http400, Http401, Http403, Http404, Http500,
        FalhaBoleto,     // inclusion: a "_falha" without id; PDF request: "FALHA" (the slip in failure)
        Processando,     // PDF request answered "PROCESSANDO"; its download is not ready (no PDF)
        JsonMalformado,
        NaoPdf,          // download: an HTML page
        TempoEsgotado    // answers after 20 s: the client's time-out must be shorter
    };

    explicit FakePlugBoleto(const TestCertificates& certificados);

    // Registration service and bank-collection API bases (the API is a prefix of the same server).
    std::string base() const { return m_servidor.baseUrl(); }
    std::string baseApi() const { return m_servidor.baseUrl() + "/banco"; }

    struct Conta {
        std::string agencia;
        std::string digitoAgencia;
        std::string carteira;
        std::string beneficiario; // the payee's name as registered with the service
    };
    // The account (bank code and number, as the slips name them) as registered with the service.
    void cadastraConta(const std::string& banco, const std::string& numeroConta, const Conta& conta);

    void falha(Chamada chamada, Falha f);
    // A registered slip in failure: its consult reports "FALHA" with that reason.
    void marcaFalha(const std::string& id, const std::string& motivo);
    bool descartado(const std::string& id) const;
    // Ids registered so far, in order.
    std::vector<std::string> registrados() const;
    static const std::string& pdf();

    FakeHttpServer& servidor() { return m_servidor; }

private:
    struct Boleto {
        std::string situacao = "EMITIDO";
        std::string motivo;
        bool descartado = false;
        std::string banco, conta, digitoConta, nossoNumero, numeroDocumento, vencimento, valor;
        std::string cnpjCedente; // the payee of the request
        // the payer and the charges the request states
        std::string sacado, cpfCnpjSacado, logradouro, numero, bairro, cidade, uf, cep;
        std::string codigoMulta, multa, codigoJuros, juros, dataDesconto, descontoTaxa;
        std::vector<std::string> mensagens; // TituloMensagem01, 02, ...
    };
    std::string pdfDe(const std::vector<std::string>& ids) const;
    FakeReply responde(Chamada chamada, const FakeRequest& r);
    std::optional<FakeReply> falhaDe(Chamada chamada);

    FakeHttpServer m_servidor;
    mutable std::mutex m_mutex;
    std::map<Chamada, Falha> m_falhas;
    std::vector<std::string> m_ordem;
    std::map<std::string, Boleto> m_boletos;
    std::set<std::string> m_processando; // protocols whose download is not ready
    std::map<std::string, std::vector<std::string>> m_pedidos; // protocol -> slips asked for
    std::map<std::pair<std::string, std::string>, Conta> m_contas;
    int m_protocolo = 0;
};

} // namespace talvo::test
