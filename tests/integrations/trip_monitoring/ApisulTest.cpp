// The trip-monitoring window of an Apisul company over the demo: load 32 of company 32 (two
// customers, a carrier, a driver and a tracked truck) sent as an SMP, looked up and cancelled
// against a loopback SMP service.

#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

#include "integrations/soap_contracts/UnidadesSOAP.h"
#include "edoc/U_eDocServicos.h"
#include "edoc/U_eDocServicosExternos.h"
#include "platform/dataaware/RichEdit.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/integrations/IntegrationsFixture.h"
#include "tests/integrations/soap_contracts/FakeSMP.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTextBlock>
#include <QTextDocument>

namespace talvo::integrations::test {
namespace {

using talvo::test::FakeSMP;
using Resposta = FakeSMP::Resposta;

// The send test searches the logged request for these digits to show that the token was masked.
// Data of the demo load containing 4321 would make that check fail.
constexpr int Token = 4321;

// Adds a fake SMP service to the database fixture. The tests prepare a reply, press a button's
// handler, then compare the progress lines, the load's row, the log rows and the request that
// arrived.
class ApisulTest : public IntegrationsFixture {
protected:
    void SetUp() override
    {
        // Set ahead of the base SetUp, so that the flag is in place when that runs.
        demo = true;
        IntegrationsFixture::SetUp();
        // A skip raised in the base SetUp merely returns from that function, so this one must look
        // for it and stop by itself.
        if (IsSkipped())
            return; // no test server: the fixture skipped
        RegistraUnidadesSOAP();
        QSettings().setValue(QStringLiteral("soap/ISMP/url"), QString::fromStdString(fake.url()));
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown after a skipped SetUp too. Removing a key that was not set
        // does nothing, so no check is needed.
        QSettings().remove(QStringLiteral("soap/ISMP/url"));
        IntegrationsFixture::TearDown();
    }

    // Gives a window ready for one button press. Tests take a new one for each action, so its
    // progress lines start afresh, and the caller owns it.
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> janela()
    {
        auto w = std::make_unique<TF_IntegracaoMonitoramentoViagens>();
        // A plain pointer that owns nothing: it refers to the latest window made here, and the
        // returned unique_ptr has to be kept while the handlers run.
        F_IntegracaoMonitoramentoViagens = w.get();
        w->vCodigoEmpresa = 32;
        w->vSequencialRomaneio = 32;
        // Long enough for an ordinary reply. The time-out cases lower it after this function
        // returns, since a value set earlier would be overwritten here.
        w->tempoLimiteMs = 20000;
        // The handler is called directly, once the company and the load are set.
        w->FormShow(nullptr);
        return w;
    }

    // The progress lines with their colour: P black, V red, G green, A blue.
    static std::vector<std::string> linhas(TF_IntegracaoMonitoramentoViagens& w)
    {
        std::vector<std::string> out;
        for (QTextBlock b = w.memoRetorno->document()->begin(); b.isValid(); b = b.next()) {
            // A block without text has no fragment to take a colour from, and blank lines are no
            // progress messages.
            if (b.text().isEmpty())
                continue;
            // The first fragment decides for the whole line, so a line of several colours is
            // reported by the one it starts with.
            const QColor c = b.begin().fragment().charFormat().foreground().color();
            // An invalid QColor means that no colour was set and counts as black. A colour outside
            // the four gives "?", which fails the comparison and still shows the line's text.
            const char* cor = c == QColor(Qt::red)        ? "V"
                : c == QColor(Qt::darkGreen)              ? "G"
                : c == QColor(Qt::blue)                   ? "A"
                : c == QColor(Qt::black) || c == QColor() ? "P"
                                                          : "?";
            out.push_back(std::string(cor) + " " + b.text().toStdString());
        }
        return out;
    }

    // rows joins the columns with "|" and writes NULL for an empty one, so a registered load reads
    // 7|1234/2025 and a load without an SMP reads NULL|NULL.
    std::string romaneio() { return rows("select status_monitoramento, id_integracao_apisul from talvo_ven.romaneio where sequencial_romaneio = 32"); }
    // Ordered by id, so the rows come in the order they were written. They are joined with ";",
    // which is how the expected strings spell a failure that is logged twice.
    std::string logs()
    {
        return rows("select identificador, chave, situacao, resolve_integracao from talvo_mat.integracao_log "
                    "order by id_integracao_log");
    }

    // Builds the content of a successful reply. The numbers come in as ready XML, so that a case
    // can leave them out.
    static std::string insereOk(const std::vector<std::pair<int, std::string>>& sucesso,
                                const std::vector<std::pair<int, std::string>>& avisos, const std::string& numeros)
    {
        // The parentheses around each conditional are needed, since + binds tighter than ?:. An
        // empty list leaves its element out altogether instead of sending an empty one.
        return "<b:TransacaoOk>true</b:TransacaoOk>" + (sucesso.empty() ? "" : FakeSMP::mensagens("MensagensSucesso", sucesso))
            + (avisos.empty() ? "" : FakeSMP::mensagens("MensagensAviso", avisos)) + numeros;
    }

    FakeSMP fake{Token};
};

std::string golden(const std::string& zona)
{
    QFile f(QString::fromStdString(talvo::test::sourceDir() + "/tests/integrations/trip_monitoring/smp_romaneio32.xml"));
    // An ASSERT cannot be used in a function that returns a value, so a missing file is reported
    // here and the code goes on.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    std::string s = f.readAll().trimmed().toStdString();
    // 6 is the length of @ZONA@. One occurrence is replaced, the first, and a file without the
    // mark makes replace throw. An empty zone simply removes the mark.
    s.replace(s.find("@ZONA@"), 6, zona);
    return s;
}

// Cuts the operation element out of the request, tags included, so the envelope around it plays no
// part in the comparison with the file.
std::string operacaoInsere(const std::string& pedido)
{
    const auto i = pedido.find("<InsereSMP ");
    const auto f = pedido.find("</InsereSMP>");
    // 12 is the length of </InsereSMP>, which keeps the closing tag in the result. If either tag
    // is missing the entire request is returned, and the failed comparison shows it.
    return i == std::string::npos || f == std::string::npos ? pedido : pedido.substr(i, f + 12 - i);
}

TEST_F(ApisulTest, TheDemoLoadTravelsAsTheSMPOfItsTable)
{
    struct Caso {
        // Goes into the SQL text as it stands, so the quotes belong to the value and NULL is
        // written without them.
        const char* fuso; // of the company's state, MS
        std::string zona;
    };
    // The same load is sent twice: with an offset in the state's row the date ends in -04:00, and
    // without one it has no suffix at all.
    for (const Caso& c : {Caso{"'-04:00'", "-04:00"}, Caso{"NULL", ""}}) {
        SCOPED_TRACE(c.fuso);
        exec(std::string("UPDATE talvo_mat.estado SET fuso_horario = ") + c.fuso + " WHERE uf = 'MS'");
        // The first turn registers an SMP on the load, and a load that has one is not sent again,
        // so both columns must be cleared each time.
        exec("UPDATE talvo_ven.romaneio SET status_monitoramento = NULL, id_integracao_apisul = NULL "
             "WHERE sequencial_romaneio = 32");
        fake.responde("InsereSMP", {Resposta::Resultado, insereOk({{1, "SMP incluída"}}, {}, "<a:AnoSMP>2025</a:AnoSMP><a:NumeroSMP>1234</a:NumeroSMP>")});
        auto w = janela();
        w->btn_EnviaClick(nullptr);
        const std::string enviado = fake.server().lastRequest().body;
        EXPECT_EQ(operacaoInsere(enviado), golden(c.zona));
        // The window shows the request exactly as it went out, envelope included.
        EXPECT_EQ(w->mmRequest->toPlainText().toStdString(), enviado);
        // The id is the reply's number and year joined with "/": NumeroSMP 1234 and AnoSMP 2025
        // give 1234/2025. The status becomes 7 along with it.
        EXPECT_EQ(romaneio(), "7|1234/2025");
    }
}

// Runs one send for each kind of answer and checks the same five results each time: lines, load,
// billed flag, log rows and the masked token.
TEST_F(ApisulTest, SendOutcomes)
{
    const std::string numeros = "<a:AnoSMP>2025</a:AnoSMP><a:NumeroSMP>1234</a:NumeroSMP>";
    // These lines appear before the answer matters, so they open the list in each case, failures
    // included.
    const std::vector<std::string> inicio = {"P Executando Autenticação", "P Enviando Romaneio:32"};
    struct Caso {
        const char* nome;
        Resposta resposta;
        std::vector<std::string> linhas; // after the two opening lines
        std::string romaneio;
        bool faturada;
        std::string logs;
        // The default keeps the rows short. The time-out case gives 400, against a reply held back
        // for 15000.
        int tempoLimiteMs = 20000;
    };
    const std::string abortado = "V Erro: Operation aborted";
    // A second server on its own port, the target of the redirect. It answers whatever it is
    // asked, so a redirect that was followed would be counted instead of failing unnoticed.
    talvo::test::FakeHttpServer alheio;
    alheio.on("*", "*", talvo::test::FakeReply::text(200, "", "text/xml"));
    // The tail shared by the failures where no usable reply arrived. These leave two identical
    // rows, whereas a refusal by the service leaves one, marked Cliente.
    const std::string servidor = "|32|Integração Pendente (Servidor)|1";
    // The number in the reply decides whether the load is registered, not the messages: without
    // one the status stays NULL and the trip unbilled, though the window still prints SMP Inserido
    // and logs a completed integration. A refusal prints its errors and stops there. Faults, lost,
    // late, redirected or malformed answers print the error followed by the abort line.
    const Caso casos[] = {
        {"success", {Resposta::Resultado, insereOk({{1, "SMP incluída"}, {2, "Rota calculada"}}, {{5, "Rastreador sem posição"}}, numeros)},
         {"G Código: 1 - SMP incluída", "G Código: 2 - Rota calculada", "A Código: 5 - Rastreador sem posição", "G SMP Inserido"},
         "7|1234/2025", true, "InsereSMP INCLUSÃO|32|Integração Concluida|0"},
        {"a number without a success message still registers the SMP",
         {Resposta::Resultado, insereOk({}, {}, numeros)}, {"G SMP Inserido"}, "7|1234/2025", true,
         "InsereSMP INCLUSÃO|32|Integração Concluida|0"},
        {"neither message nor number", {Resposta::Resultado, insereOk({}, {}, "")}, {"G SMP Inserido"}, "NULL|NULL",
         false, "InsereSMP INCLUSÃO|32|Integração Concluida|0"},
        {"refused", {Resposta::Resultado, FakeSMP::mensagens("MensagensErro", {{10, "Placa inválida"}, {11, "Motorista sem CNH"}}) + "<b:TransacaoOk>false</b:TransacaoOk>"},
         {"V Código: 10 - Mensagem: Placa inválida", "V Código: 11 - Mensagem: Motorista sem CNH"}, "NULL|NULL", false,
         "InsereSMP INCLUSÃO|32|Integração Pendente (Cliente)|1"},
        {"fault", {Resposta::Falha, "Erro interno do serviço SMP"}, {"V Erro: Erro interno do serviço SMP", abortado},
         "NULL|NULL", false, "InsereSMP INCLUSÃO" + servidor + ";InsereSMP INCLUSÃO" + servidor},
        {"no result element", {Resposta::SemResultado, ""}, {"V Erro: Resposta do serviço SMP sem resultado", abortado},
         "NULL|NULL", false, "InsereSMP INCLUSÃO" + servidor + ";InsereSMP INCLUSÃO" + servidor},
        {"no answer", {Resposta::SemResposta, ""}, {"V Erro: Connection Closed Gracefully.", abortado},
         "NULL|NULL", false, "InsereSMP INCLUSÃO" + servidor + ";InsereSMP INCLUSÃO" + servidor},
        {"time-out", {Resposta::Atraso, insereOk({{1, "tarde demais"}}, {}, numeros), 15000}, {"V Erro: Read timed out.", abortado},
         "NULL|NULL", false, "InsereSMP INCLUSÃO" + servidor + ";InsereSMP INCLUSÃO" + servidor, 400},
        {"sent to another port", {Resposta::Desvio, alheio.url("/SMP.svc")},
         {"V Erro: Redirecionamento para outro endereço recusado: " + alheio.url("/SMP.svc"), abortado}, "NULL|NULL",
         false, "InsereSMP INCLUSÃO" + servidor + ";InsereSMP INCLUSÃO" + servidor},
        {"cut off", {Resposta::Cortada, insereOk({{1, "SMP incluída"}}, {}, numeros)},
         {"V Erro: Resposta inválida do serviço SOAP: XML inválido (linha 1): AttValue: ' expected", abortado},
         "NULL|NULL", false, "InsereSMP INCLUSÃO" + servidor + ";InsereSMP INCLUSÃO" + servidor},
        {"30 MB that never closes", {Resposta::Enorme, ""},
         {"V Erro: Resposta inválida do serviço SOAP: XML inválido (linha 1): Extra content at the end of the document",
          abortado}, "NULL|NULL", false,
         "InsereSMP INCLUSÃO" + servidor + ";InsereSMP INCLUSÃO" + servidor},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Empties the log, so that the expected rows and the single row read further down belong
        // to this case.
        exec("DELETE FROM talvo_mat.integracao_log");
        // A case that succeeded leaves an SMP on the load, which would stop the next send before
        // it reached the service.
        exec("UPDATE talvo_ven.romaneio SET status_monitoramento = NULL, id_integracao_apisul = NULL "
             "WHERE sequencial_romaneio = 32");
        fake.responde("InsereSMP", c.resposta);
        auto w = janela();
        // Has to follow janela(), which sets its own limit.
        w->tempoLimiteMs = c.tempoLimiteMs;
        w->btn_EnviaClick(nullptr);
        std::vector<std::string> esperadas = inicio;
        esperadas.insert(esperadas.end(), c.linhas.begin(), c.linhas.end());
        EXPECT_EQ(linhas(*w), esperadas);
        EXPECT_EQ(romaneio(), c.romaneio);
        // True in the cases that registered a number and false in the others, including the one
        // that prints SMP Inserido without having received one.
        EXPECT_EQ(w->vViagemFaturada, c.faturada);
        EXPECT_EQ(logs(), c.logs);
        // The request is logged without the access token.
        const std::string envio = rows("select json_envio from talvo_mat.integracao_log where rownum = 1");
        // Checked for failed sends as well: the request is logged with its token masked whether or
        // not an answer came.
        EXPECT_NE(envio.find("<token>********</token>"), std::string::npos) << envio;
        // Searches for the bare digits, so the token would be found outside its element too.
        EXPECT_EQ(envio.find("4321"), std::string::npos) << envio;
    }
    // Checked after the loop, so it covers all the cases: the redirect is refused before the other
    // server receives anything.
    EXPECT_EQ(alheio.requestCount(), 0u);
}

// Both ids block a send, even the one without a "/". For a search or a cancellation the id must
// also split into number and year.
TEST_F(ApisulTest, ALoadWithAnSMPIsNotSentAgain)
{
    struct Caso {
        const char* id;
        std::string envia, busca;
    };
    // Without "/" the whole id reads as the year and the number is missing.
    for (const Caso& c : {Caso{"55/2025", "G Romaneio já possui SMP", ""},
                          Caso{"555", "G Romaneio já possui SMP", "A Romaneio não possui SMP, necessita ser enviado"}}) {
        SCOPED_TRACE(c.id);
        exec(std::string("UPDATE talvo_ven.romaneio SET status_monitoramento = '7', id_integracao_apisul = '") + c.id
             + "' WHERE sequencial_romaneio = 32");
        // The fake counts across turns, so the count is reset for the check that nothing was sent.
        fake.server().clearRequests();
        auto w = janela();
        // The refusal comes from the load's own row: the line announcing the send is missing and
        // no request goes out.
        w->btn_EnviaClick(nullptr);
        EXPECT_EQ(linhas(*w), (std::vector<std::string>{"P Executando Autenticação", c.envia}));
        EXPECT_EQ(fake.server().requestCount(), 0u);
        // A complete id such as 55/2025 can be searched for, which SearchAndCancellation covers.
        // The rest of the turn is for the id that lacks a number.
        if (c.busca.empty())
            continue;
        auto b = janela();
        b->btnCorrigeClick(nullptr);
        EXPECT_EQ(linhas(*b), (std::vector<std::string>{"P Executando Autenticação", c.busca}));
        auto k = janela();
        // Has to exist before the click, since the cancellation asks for confirmation. The answer
        // is yes, so what stops it is the missing number and not the user.
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrYes);
        k->btnCancelaClick(nullptr);
        EXPECT_EQ(linhas(*k), (std::vector<std::string>{"P Executando Autenticação", c.busca}));
        EXPECT_EQ(fake.server().requestCount(), 0u);
        // Neither the search nor the cancellation repairs or clears the malformed id.
        EXPECT_EQ(romaneio(), std::string("7|") + c.id);
    }
}

// Both actions start from a load registered as 1234/2025 and run through one table, where cancela
// chooses the button and the operation to prepare.
TEST_F(ApisulTest, SearchAndCancellation)
{
    struct Caso {
        const char* nome;
        bool cancela; // else search
        Resposta resposta;
        std::vector<std::string> linhas; // after the opening lines
        std::string romaneio, logs;
        int tempoLimiteMs = 20000;
    };
    // Ends inside the Status element, so each case adds the status text and the closing tags, as
    // in busca + "Cancelada</c:Status></a:SMP>".
    const std::string busca = "<b:TransacaoOk>true</b:TransacaoOk><a:SMP><c:NumeroSMP>1234</c:NumeroSMP><c:Status>";
    talvo::test::FakeHttpServer alheio;
    alheio.on("*", "*", talvo::test::FakeReply::text(200, "", "text/xml"));
    // The message names the target address, and the fake's port is known at run time, so the text
    // is built here.
    const std::string recusado = "V Erro: Redirecionamento para outro endereço recusado: " + alheio.url("/SMP.svc");
    // A status of Cancelada or Recusada frees the load for another send, giving 0|NULL, while Em
    // andamento leaves it as it was. A cancellation does the same when SMPCancelada is true; when
    // it is false nothing is printed or logged. Failures keep the load's id and log two rows, the
    // second marked ERRO DESCONHECIDO, and their abort line is black, where the send's is red.
    const Caso casos[] = {
        {"found cancelled", false, {Resposta::Resultado, busca + "Cancelada</c:Status></a:SMP>"},
         {"G Cancelada", "A Executando update para reutilização do SMP", "G Update concluído"}, "0|NULL",
         "BuscaSMP INCLUSÃO|32|Integração Concluida|0"},
        {"found refused", false, {Resposta::Resultado, busca + "Recusada</c:Status></a:SMP>"},
         {"G Recusada", "A Executando update para reutilização do SMP", "G Update concluído"}, "0|NULL",
         "BuscaSMP INCLUSÃO|32|Integração Concluida|0"},
        {"found running", false, {Resposta::Resultado, busca + "Em andamento</c:Status></a:SMP>"}, {"G Em andamento"},
         "7|1234/2025", "BuscaSMP INCLUSÃO|32|Integração Concluida|0"},
        {"search refused", false, {Resposta::Resultado, FakeSMP::mensagens("MensagensErro", {{404, "SMP não encontrada"}}) + "<b:TransacaoOk>false</b:TransacaoOk>"},
         {"V Código: 404 - Mensagem: SMP não encontrada"}, "7|1234/2025", "BuscaSMP INCLUSÃO|32|Integração Pendente (Cliente)|1"},
        {"search fault", false, {Resposta::Falha, "SMP fora do ar"}, {"V Erro: SMP fora do ar", "P Operation aborted"},
         "7|1234/2025", "BuscaSMP INCLUSÃO|32|Integração Pendente (Servidor)|1;INCLUSÃO|32|ERRO DESCONHECIDO|1"},
        {"cancelled", true, {Resposta::Resultado, "<b:TransacaoOk>true</b:TransacaoOk><a:SMPCancelada>true</a:SMPCancelada>"},
         {"G Cancelamento SMP Concluído"}, "0|NULL", "CancelamentoSMP INCLUSÃO|32|Integração Concluida|0"},
        {"not cancelled", true, {Resposta::Resultado, "<b:TransacaoOk>true</b:TransacaoOk><a:SMPCancelada>false</a:SMPCancelada>"},
         {}, "7|1234/2025", ""},
        {"cancellation refused", true, {Resposta::Resultado, FakeSMP::mensagens("MensagensErro", {{7, "SMP já finalizada"}}) + "<b:TransacaoOk>false</b:TransacaoOk>"},
         {"V Código: 7 - Mensagem: SMP já finalizada"}, "7|1234/2025", "CancelamentoSMP INCLUSÃO|32|Integração Pendente (Cliente)|1"},
        // A failed cancellation is logged as the provider's refusal (400), as the search's is as 500.
        {"cancellation fault", true, {Resposta::Falha, "SMP fora do ar"}, {"V Erro: SMP fora do ar", "P Operation aborted"},
         "7|1234/2025", "CancelamentoSMP INCLUSÃO|32|Integração Pendente (Cliente)|1;INCLUSÃO|32|ERRO DESCONHECIDO|1"},
        // a late answer, past the time-out, counts for nothing: a cancelled SMP found too late is no cancellation
        {"search unanswered", false, {Resposta::Atraso, busca + "Cancelada</c:Status></a:SMP>", 2500}, {"V Erro: Read timed out.", "P Operation aborted"},
         "7|1234/2025", "BuscaSMP INCLUSÃO|32|Integração Pendente (Servidor)|1;INCLUSÃO|32|ERRO DESCONHECIDO|1", 400},
        {"cancellation unanswered", true,
         {Resposta::Atraso, "<b:TransacaoOk>true</b:TransacaoOk><a:SMPCancelada>true</a:SMPCancelada>", 2500}, {"V Erro: Read timed out.", "P Operation aborted"},
         "7|1234/2025", "CancelamentoSMP INCLUSÃO|32|Integração Pendente (Cliente)|1;INCLUSÃO|32|ERRO DESCONHECIDO|1", 400},
        {"search sent to another port", false, {Resposta::Desvio, alheio.url("/SMP.svc")}, {recusado, "P Operation aborted"},
         "7|1234/2025", "BuscaSMP INCLUSÃO|32|Integração Pendente (Servidor)|1;INCLUSÃO|32|ERRO DESCONHECIDO|1"},
        {"cancellation sent to another port", true, {Resposta::Desvio, alheio.url("/SMP.svc")},
         {recusado, "P Operation aborted"}, "7|1234/2025", "CancelamentoSMP INCLUSÃO|32|Integração Pendente (Cliente)|1;INCLUSÃO|32|ERRO DESCONHECIDO|1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM talvo_mat.integracao_log");
        // Restores the registered state, because a case that freed the load would leave nothing to
        // search for or cancel.
        exec("UPDATE talvo_ven.romaneio SET status_monitoramento = '7', id_integracao_apisul = '1234/2025' "
             "WHERE sequencial_romaneio = 32");
        // Just the operation about to be called gets a reply.
        fake.responde(c.cancela ? "CancelaSMP" : "BuscaSMP", c.resposta);
        auto w = janela();
        w->tempoLimiteMs = c.tempoLimiteMs;
        std::vector<std::string> esperadas{"P Executando Autenticação"};
        if (c.cancela) {
            // Lives in this block, which covers the click that asks for confirmation. The search
            // in the other branch gets no scripted answer.
            ui::testing::ScriptedAnswerer respostas;
            respostas.answerMessage(ui::mrYes);
            w->btnCancelaClick(nullptr);
            esperadas.push_back("P Cancelando Romaneio:32");
        } else {
            w->btnCorrigeClick(nullptr);
            esperadas.push_back("P Iniciando Busca Romaneio:32");
        }
        // What the case lists comes after the two opening lines. For "not cancelled" it lists
        // nothing, so the opening lines are all there is.
        esperadas.insert(esperadas.end(), c.linhas.begin(), c.linhas.end());
        EXPECT_EQ(linhas(*w), esperadas);
        EXPECT_EQ(romaneio(), c.romaneio);
        EXPECT_EQ(logs(), c.logs);
        // Checked in failures too, since the request went out before the answer went wrong.
        const talvo::test::FakeRequest pedido = fake.server().lastRequest();
        // The stored 1234/2025 is split at the "/": the part before it goes out as NumeroSMP and
        // the part after it as AnoSMP, with the year first in the XML.
        EXPECT_NE(pedido.body.find("<ns1:AnoSMP>2025</ns1:AnoSMP><ns1:NumeroSMP>1234</ns1:NumeroSMP>"), std::string::npos)
            << pedido.body;
    }
    // Neither the search nor the cancellation followed its redirect.
    EXPECT_EQ(alheio.requestCount(), 0u);
}

// The document window's hand-over: a registered SMP is reported as a completed send (the
// window now says the trip was billed), a refused one as an error with the progress text.
TEST_F(ApisulTest, DocumentWindowReportsTheSMPOutcome)
{
    // These three statements prepare the data for the hand-over: company 32 uses trip monitoring,
    // the load's invoices have status I, and the load's number is in clausula_in.
    exec("UPDATE talvo_ven.parametros SET utiliza_monitoramento_viagem = 1 WHERE codigo_empresa = 32");
    exec("UPDATE talvo_mat.nota_saida SET situacao = 'I' WHERE sequencial_romaneio = 32");
    exec("INSERT INTO talvo.clausula_in (chave, numero) VALUES (14, 32)");
    // as the libraries bind them when loaded
    edoc::criarMonitoramentoViagem = criarJanelaMonitoramentoViagem;
    // These hooks are global function pointers, and edoc reaches the monitoring window through
    // them without naming its class.
    edoc::criarViagemMonitoramentoSoap = criarClienteViagemMonitoramentoSoap;
    struct Caso {
        const char* nome;
        std::string resultado;
        std::string romaneio;
        std::vector<std::string> linhas; // each logged text's lines, "/" between texts
    };
    // The first two texts that are logged, the second being a single space, joined with "/" as the
    // loop below does.
    const std::string inicio = "Iniciando Integração/ /";
    // The progress text follows the outcome. For a registered SMP the completion message is a text
    // of its own, so a "/" stands between them; for a refusal the progress is part of the error
    // text, right after "Erro: ".
    const Caso casos[] = {
        {"registered", insereOk({{1, "SMP incluída"}}, {}, "<a:AnoSMP>2025</a:AnoSMP><a:NumeroSMP>1234</a:NumeroSMP>"),
         "7|1234/2025",
         {inicio + "Envio da Integração Concluída!/Executando Autenticação", "Enviando Romaneio:32",
          "Código: 1 - SMP incluída", "SMP Inserido"}},
        {"refused", FakeSMP::mensagens("MensagensErro", {{10, "Placa inválida"}}) + "<b:TransacaoOk>false</b:TransacaoOk>",
         "NULL|NULL",
         {inicio + "Erro: Executando Autenticação", "Enviando Romaneio:32", "Código: 10 - Mensagem: Placa inválida"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The registered case leaves an SMP on the load, and the refused case needs it unsent.
        exec("UPDATE talvo_ven.romaneio SET status_monitoramento = NULL, id_integracao_apisul = NULL "
             "WHERE sequencial_romaneio = 32");
        fake.responde("InsereSMP", {Resposta::Resultado, c.resultado});
        // The callback below fills this list by reference, and it is read after
        // enviarMonitoramentoViagem has returned.
        QStringList textos;
        // Takes the load, a factory for the window and a callback for each logged text. The colour
        // passed to the callback is not checked here.
        edoc::enviarMonitoramentoViagem(
            32,
            [] {
                // Goes through the hook and not the constructor, so the binding is tested as well.
                // The wrapper exists to set the time-out before the window is used.
                auto j = edoc::criarMonitoramentoViagem();
                // The hook returns a base type, so the limit is reached through a cast. It would
                // yield null for another class and is dereferenced at once, so the hook must make
                // this window.
                dynamic_cast<TF_IntegracaoMonitoramentoViagens*>(j.get())->tempoLimiteMs = 20000;
                return j;
            },
            [&](const QString& t, const QColor&) { textos << t; });
        EXPECT_EQ(romaneio(), c.romaneio);
        std::vector<std::string> lidas;
        // Joining with "/" marks where one text ends, and splitting at line breaks then gives
        // single lines. So the first expected line holds several short texts and the start of the
        // progress text, while the later ones are the rest of that text. Empty lines are dropped.
        for (const QString& l : textos.join(u'/').split(u'\n', Qt::SkipEmptyParts))
            lidas.push_back(l.toStdString());
        EXPECT_EQ(lidas, c.linhas);
    }
    // The pointer is global and outlives the test, so it is cleared to keep later tests from
    // opening this window through it.
    edoc::criarMonitoramentoViagem = nullptr;
}

} // namespace
} // namespace talvo::integrations::test
