/*
 * Simulates the slip service over HTTPS with state that lasts as long as the object: an inclusion
 * stores slips under new ids, and the consult, PDF and discard calls look them up again. Printing
 * takes two steps, a request that returns a protocol and a download that resolves the protocol to
 * its slips. All routes pass through one dispatcher, which holds the mutex for the whole call,
 * checks the identification headers and applies general failures before the call's own logic.
 * Tests steer it by setting failures per call or per slip, and by registering accounts so that a
 * real slip is laid out.
 */
#include "tests/support/fakeplugboleto/FakePlugBoleto.h"

#include "platform/boleto/Titulo.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>

#include <cmath>
#include <sstream>

namespace talvo::test {

using nlohmann::ordered_json;

namespace {

// The client sends its bodies in Windows-1252; the letters it uses are those of Latin-1.
std::string utf8DoAnsi(const std::string& ansi)
{
    // Each byte from 0x80 up becomes two: "ç" is E7 and turns into C3 A7. The JSON parser needs
    // this, as it rejects text that is not valid UTF-8.
    std::string out;
    for (unsigned char c : ansi) {
        if (c < 0x80) {
            out += char(c);
        } else {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Missing members give an empty string, and values that are not strings give their JSON text, so a
// numeric 237 reads as "237".
std::string texto(const ordered_json& b, const char* membro)
{
    const auto it = b.find(membro);
    if (it == b.end())
        return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// Codes are compared without their zeros on the left: "237" and "0237" are one bank.
std::string semZeros(const std::string& codigo)
{
    // A code made only of zeros becomes empty, the same key as a missing code.
    const auto i = codigo.find_first_not_of('0');
    return i == std::string::npos ? std::string() : codigo.substr(i);
}

// Keeps the first ten characters, so a time after the date is ignored, then tries slashes and
// dashes. If neither fits, the result is an invalid QDate.
QDate dataDe(const std::string& d)
{
    const QString t = QString::fromStdString(d).left(10);
    QDate r = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    return r.isValid() ? r : QDate::fromString(t, QStringLiteral("dd-MM-yyyy"));
}

// "1.234,50" as the client formats its amounts.
double valorDe(const std::string& v)
{
    QString t = QString::fromStdString(v);
    // The order matters: thousands dots go first, then the comma becomes the decimal point, so
    // "1.234,50" turns into 1234.50. Swapping the steps would delete the decimal point too. Text
    // that is not a number gives 0, which pdfDe treats as no charge.
    t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

} // namespace

void FakePlugBoleto::cadastraConta(const std::string& banco, const std::string& numeroConta, const Conta& conta)
{
    std::lock_guard lock(m_mutex);
    // The key must be normalised exactly as in pdfDe, or the lookup there misses and the fixed PDF
    // is returned. Registering the same account again replaces its data.
    m_contas[{semZeros(banco), semZeros(numeroConta)}] = conta;
}

// The first slip of the request laid out by the product's slip layer, as the provider
// prints a registered title.
std::string FakePlugBoleto::pdfDe(const std::vector<std::string>& ids) const
{
    // The caller already holds m_mutex, which is not recursive, so this method must not lock it.
    // No ids, an unknown slip or an unregistered account each fall back to the fixed PDF; further
    // ids after the first are ignored.
    if (ids.empty())
        return pdf();
    const auto b = m_boletos.find(ids.front());
    if (b == m_boletos.end())
        return pdf();
    const Boleto& s = b->second;
    const auto c = m_contas.find({semZeros(s.banco), semZeros(s.conta)});
    if (c == m_contas.end())
        return pdf();
    boleto::TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.Codigo = QString::fromStdString(s.banco);
    t.Cedente.ContaBancaria.CodigoAgencia = QString::fromStdString(c->second.agencia);
    t.Cedente.ContaBancaria.DigitoAgencia = QString::fromStdString(c->second.digitoAgencia);
    t.Cedente.ContaBancaria.NumeroConta = QString::fromStdString(s.conta);
    t.Cedente.ContaBancaria.DigitoConta = QString::fromStdString(s.digitoConta);
    const auto q = [](const std::string& v) { return QString::fromStdString(v); };
    t.Cedente.Nome = q(c->second.beneficiario);
    t.Cedente.NumeroCPFCGC = q(s.cnpjCedente);
    t.Sacado.Nome = q(s.sacado);
    t.Sacado.NumeroCPFCGC = q(s.cpfCnpjSacado);
    // Eleven characters are the length of a bare CPF, an individual's number; any other length is
    // treated as a company.
    t.Sacado.TipoInscricao = s.cpfCnpjSacado.size() == 11 ? boleto::tiPessoaFisica : boleto::tiPessoaJuridica;
    t.Sacado.Endereco.Rua = s.numero.empty() ? q(s.logradouro) : q(s.logradouro + ", " + s.numero);
    t.Sacado.Endereco.Bairro = q(s.bairro);
    t.Sacado.Endereco.Cidade = q(s.cidade);
    t.Sacado.Endereco.Estado = q(s.uf);
    t.Sacado.Endereco.CEP = q(s.cep);
    for (const std::string& m : s.mensagens)
        t.Instrucoes << q(m);
    // the charges as the request states them: code 1 an amount, any other a percentage
    if (valorDe(s.multa) > 0)
        t.Instrucoes << (s.codigoMulta == "1"
                             ? QStringLiteral("Após o vencimento cobrar multa de R$ %1.").arg(q(s.multa))
                             : QStringLiteral("Após o vencimento cobrar multa de %1%.").arg(q(s.multa)));
    // Unlike the fine, interest in money is not written as an instruction: it goes into
    // ValorMoraJuros for the slip layer to handle. Only code "2" is stated as a monthly
    // percentage.
    if (valorDe(s.juros) > 0) {
        if (s.codigoJuros == "2")
            t.Instrucoes << QStringLiteral("Após o vencimento cobrar juros de %1% ao mês.").arg(q(s.juros));
        else
            t.ValorMoraJuros = valorDe(s.juros);
    }
    if (valorDe(s.descontoTaxa) > 0) {
        // The discount arrives as a percentage and the slip needs money, rounded to cents:
        // 1.234,50 at 2,5 gives 3086.25, rounded to 3086, hence 30.86.
        t.ValorDesconto = std::round(valorDe(s.valor) * valorDe(s.descontoTaxa)) / 100.0;
        t.DataDesconto = dataDe(s.dataDesconto);
    }
    t.Carteira = QString::fromStdString(c->second.carteira);
    t.NossoNumero = QString::fromStdString(s.nossoNumero);
    t.NumeroDocumento = QString::fromStdString(s.numeroDocumento);
    t.DataVencimento = dataDe(s.vencimento);
    t.DataDocumento = QDate::currentDate();
    t.DataProcessamento = QDateTime::currentDateTime();
    t.ValorDocumento = valorDe(s.valor);
    QStringList instrucoes;
    // The slip layer writes a file and returns its path; the content is read back and the file
    // removed so that downloads leave nothing behind. If it cannot be opened, the result is empty.
    const QString caminho = t.GerarPDF(QStringLiteral("X"), QString(), instrucoes);
    QFile f(caminho);
    std::string conteudo;
    if (f.open(QIODevice::ReadOnly))
        conteudo = f.readAll().toStdString();
    f.close();
    QFile::remove(caminho);
    return conteudo;
}

FakePlugBoleto::FakePlugBoleto(const TestCertificates& c)
    : m_servidor(FakeTlsOptions{c.serverCert, c.serverKey, {}, false})
{
    // The handlers capture this, so the object has to stay at its address; its mutex member
    // already rules out copying and moving.
    m_servidor.on("POST", "/api/v1/boletos/lote", [this](const FakeRequest& r) { return responde(Chamada::Inclusao, r); });
    m_servidor.on("GET", "/api/v1/boletos", [this](const FakeRequest& r) { return responde(Chamada::Consulta, r); });
    m_servidor.on("POST", "/api/v1/boletos/impressao/lote", [this](const FakeRequest& r) { return responde(Chamada::SolicitaPdf, r); });
    // The /banco prefix is the one baseApi() adds, and the wildcard stands for the protocol.
    m_servidor.on("GET", "/banco/api/v1/boletos/impressao/lote/*", [this](const FakeRequest& r) { return responde(Chamada::BaixaPdf, r); });
    m_servidor.on("POST", "/api/v1/boletos/descarta/lote", [this](const FakeRequest& r) { return responde(Chamada::Descarte, r); });
}

const std::string& FakePlugBoleto::pdf()
{
    static const std::string p = "%PDF-1.4\n% boleto de teste\n%%EOF\n";
    return p;
}

// The setting is not used up by a request: it stays in force for that call until replaced, with
// Nenhuma to restore normal answers.
void FakePlugBoleto::falha(Chamada chamada, Falha f)
{
    std::lock_guard lock(m_mutex);
    m_falhas[chamada] = f;
}

void FakePlugBoleto::marcaFalha(const std::string& id, const std::string& motivo)
{
    std::lock_guard lock(m_mutex);
    // Indexing creates the slip if the id is unknown, yet registrados() will not list it. An
    // inclusion that later receives this id keeps the failure, since it does not reset situacao.
    m_boletos[id].situacao = "FALHA";
    m_boletos[id].motivo = motivo;
}

bool FakePlugBoleto::descartado(const std::string& id) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_boletos.find(id);
    // A discarded slip keeps its entry, which is what lets this tell it apart from an id that was
    // never registered: both lookups succeed only for the former.
    return it != m_boletos.end() && it->second.descartado;
}

std::vector<std::string> FakePlugBoleto::registrados() const
{
    std::lock_guard lock(m_mutex);
    return m_ordem;
}

// The failures every call can be given; the ones that mean something of the service's
// own (FALHA, PROCESSANDO, no PDF) are answered by the call itself.
std::optional<FakeReply> FakePlugBoleto::falhaDe(Chamada chamada)
{
    const auto it = m_falhas.find(chamada);
    const Falha f = it == m_falhas.end() ? Falha::Nenhuma : it->second;
    switch (f) {
    case Falha::Http400: return FakeReply::json(400, R"({"_status":"erro","_mensagem":"Requisição inválida"})");
    case Falha::Http401: return FakeReply::json(401, R"({"_status":"erro","_mensagem":"Não autorizado"})");
    case Falha::Http403: return FakeReply::json(403, R"({"_status":"erro","_mensagem":"Proibido"})");
    case Falha::Http404: return FakeReply::json(404, R"({"_status":"erro","_mensagem":"Não encontrado"})");
    case Falha::Http500: return FakeReply::json(500, R"({"_status":"erro","_mensagem":"Erro interno"})");
    // The status is 200 and the JSON is cut short on purpose, so only the client's parser can
    // notice the failure.
    case Falha::JsonMalformado: return FakeReply::json(200, R"({"_dados":{"_sucesso":[)");
    case Falha::TempoEsgotado: {
        FakeReply r = FakeReply::json(200, "{}");
        r.delayMs = 20000;
        return r;
    }
    default: return std::nullopt;
    }
}

FakeReply FakePlugBoleto::responde(Chamada chamada, const FakeRequest& r)
{
    // Held until the reply is built, which is why falhaDe and pdfDe read the shared maps without
    // locking.
    std::lock_guard lock(m_mutex);
    // This comes before the scripted failures, so a request lacking either header gets 401
    // whatever failure was set.
    if (r.header("token-sh").empty() || r.header("cnpj-sh").empty())
        return FakeReply::json(401, R"({"_status":"erro","_mensagem":"Software house não identificada"})");
    if (auto f = falhaDe(chamada))
        return *f;
    const auto it = m_falhas.find(chamada);
    const Falha pedida = it == m_falhas.end() ? Falha::Nenhuma : it->second;
    switch (chamada) {
    case Chamada::Inclusao: {
        // With exceptions turned off, a parse error gives a discarded value, tested on the next
        // line.
        const ordered_json corpo = ordered_json::parse(utf8DoAnsi(r.body), nullptr, false);
        if (corpo.is_discarded() || !corpo.is_array())
            return FakeReply::json(400, R"({"_status":"erro","_mensagem":"JSON inválido"})");
        ordered_json sucesso = ordered_json::array(), falha = ordered_json::array();
        for (const auto& b : corpo) {
            // Every slip of the batch is refused without an id, and nothing is stored. The HTTP
            // status stays 200, so the client has to look into "_falha".
            if (pedida == Falha::FalhaBoleto) {
                falha.push_back({{"_dados", ordered_json::object()},
                                 {"_erro", {{"erros", {{"CedenteContaNumero", "Campo obrigatório"}}}}}});
                continue;
            }
            // Ids follow the count of registered slips, starting at PB1. Discards do not shrink
            // m_ordem, so an id is not handed out twice.
            const std::string id = "PB" + std::to_string(m_ordem.size() + 1);
            m_ordem.push_back(id);
            Boleto& novo = m_boletos[id];
            novo.banco = texto(b, "CedenteContaCodigoBanco");
            novo.conta = texto(b, "CedenteContaNumero");
            novo.digitoConta = texto(b, "CedenteContaNumeroDV");
            novo.nossoNumero = texto(b, "TituloNossoNumero");
            novo.numeroDocumento = texto(b, "TituloNumeroDocumento");
            novo.vencimento = texto(b, "TituloDataVencimento");
            novo.valor = texto(b, "TituloValor");
            novo.cnpjCedente = r.header("cnpj-cedente");
            novo.sacado = texto(b, "SacadoNome");
            novo.cpfCnpjSacado = texto(b, "SacadoCPFCNPJ");
            novo.logradouro = texto(b, "SacadoEnderecoLogradouro");
            novo.numero = texto(b, "SacadoEnderecoNumero");
            novo.bairro = texto(b, "SacadoEnderecoBairro");
            novo.cidade = texto(b, "SacadoEnderecoCidade");
            novo.uf = texto(b, "SacadoEnderecoUf");
            novo.cep = texto(b, "SacadoEnderecoCep");
            novo.codigoMulta = texto(b, "TituloCodigoMulta");
            novo.multa = texto(b, "TituloValorMultaTaxa");
            novo.codigoJuros = texto(b, "TituloCodigoJuros");
            novo.juros = texto(b, "TituloValorJuros");
            novo.dataDesconto = texto(b, "TituloDataDesconto");
            novo.descontoTaxa = texto(b, "TituloValorDescontoTaxa");
            // ordered_json keeps members as they were sent, so the messages are printed in the
            // request's order. Empty ones are dropped.
            for (const auto& [chave, valor] : b.items())
                if (chave.rfind("TituloMensagem", 0) == 0 && valor.is_string() && !valor.get<std::string>().empty())
                    novo.mensagens.push_back(valor.get<std::string>());
            sucesso.push_back({{"idintegracao", id}, {"situacao", "SALVO"},
                               {"TituloNossoNumero", b.value("TituloNossoNumero", "")}});
        }
        return FakeReply::json(200, ordered_json{{"_status", "sucesso"}, {"_dados", {{"_sucesso", sucesso}, {"_falha", falha}}}}.dump());
    }
    case Chamada::Consulta: {
        // Takes what follows the first "=": a value of "PB1,PB2" yields two ids. Without "=" the
        // list is empty, and so is the answer.
        std::string ids = r.query.substr(r.query.find('=') == std::string::npos ? r.query.size() : r.query.find('=') + 1);
        ordered_json dados = ordered_json::array();
        std::stringstream s(ids);
        for (std::string id; std::getline(s, id, ',');) {
            const auto b = m_boletos.find(id);
            // Unknown and discarded slips are left out silently; the client sees fewer entries
            // than it asked for, not an error.
            if (b == m_boletos.end() || b->second.descartado)
                continue;
            ordered_json e{{"idintegracao", id}, {"situacao", b->second.situacao}};
            if (b->second.situacao == "FALHA")
                e["motivo"] = b->second.motivo;
            dados.push_back(e);
        }
        return FakeReply::json(200, ordered_json{{"_status", "sucesso"}, {"_dados", dados}}.dump());
    }
    case Chamada::SolicitaPdf: {
        const ordered_json corpo = ordered_json::parse(utf8DoAnsi(r.body), nullptr, false);
        // One slip marked as failed is enough to refuse the whole request, and this is settled
        // before a protocol is issued. The count() test comes first so that indexing does not
        // create slips for unknown ids.
        bool emFalha = pedida == Falha::FalhaBoleto;
        if (!corpo.is_discarded() && corpo.contains("Boletos"))
            for (const auto& id : corpo["Boletos"])
                if (id.is_string() && m_boletos.count(id.get<std::string>())
                    && m_boletos[id.get<std::string>()].situacao == "FALHA")
                    emFalha = true;
        if (emFalha)
            return FakeReply::json(200, R"({"_status":"erro","_dados":{"situacao":"FALHA"}})");
        const std::string protocolo = "PROT" + std::to_string(++m_protocolo);
        if (!corpo.is_discarded() && corpo.contains("Boletos"))
            for (const auto& id : corpo["Boletos"])
                if (id.is_string())
                    m_pedidos[protocolo].push_back(id.get<std::string>());
        ordered_json dados{{"protocolo", protocolo}};
        if (pedida == Falha::Processando) {
            dados["situacao"] = "PROCESSANDO";
            // The protocol is remembered as pending and not removed later, so its download stays
            // unready even after the failure set for this call is cleared.
            m_processando.insert(protocolo);
        }
        return FakeReply::json(200, ordered_json{{"_status", "sucesso"}, {"_dados", dados}}.dump());
    }
    case Chamada::BaixaPdf: {
        const std::string protocolo = r.path.substr(r.path.rfind('/') + 1);
        if (pedida == Falha::Processando || m_processando.count(protocolo))
            return FakeReply::json(200, R"({"_status":"sucesso","_dados":{"situacao":"PROCESSANDO"}})");
        if (pedida == Falha::NaoPdf)
            return FakeReply::html(200, "<html><body>Erro</body></html>");
        const auto pedido = m_pedidos.find(protocolo);
        std::string conteudo;
        try {
            // A protocol with no recorded slips passes an empty list, which gives the fixed PDF.
            conteudo = pdfDe(pedido == m_pedidos.end() ? std::vector<std::string>{} : pedido->second);
        } catch (const std::exception& e) {
            // what the layer cannot lay out the provider cannot print either
            return FakeReply::json(400, ordered_json{{"_status", "erro"}, {"_mensagem", e.what()}}.dump());
        }
        return FakeReply::text(200, conteudo, "application/pdf");
    }
    case Chamada::Descarte: {
        const ordered_json corpo = ordered_json::parse(utf8DoAnsi(r.body), nullptr, false);
        if (corpo.is_discarded() || !corpo.is_array())
            return FakeReply::json(400, R"({"_status":"erro","_mensagem":"JSON inválido"})");
        // Ids that are not registered are ignored and the call still succeeds. The slip is only
        // flagged, so registrados() goes on listing it.
        for (const auto& id : corpo)
            if (id.is_string() && m_boletos.count(id.get<std::string>()))
                m_boletos[id.get<std::string>()].descartado = true;
        return FakeReply::json(200, R"({"_status":"sucesso","_dados":{"_sucesso":[]}})");
    }
    }
    return FakeReply::json(404, "{}");
}

} // namespace talvo::test
