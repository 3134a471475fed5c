// The bank-slip registration client against a loopback HTTPS fake of the service, on the
// receivables fixture: titles 1 and 2 unregistered, both with a stored slip, title 4
// registered already (left out of every send), title 6 without a stored slip, account 5
// of remittance kind "PB" with its slip observation.

#include "finance/receivables/slips/FMXUtils.h"
#include "finance/receivables/slips/U_PlugBoleto.h"
#include "finance/receivables/slips/U_PlugBoletoMemo.h"

#include "platform/boleto/Titulo.h"
#include "platform/format/ConvertError.h"
#include "platform/format/Windows1252.h"
#include "tests/finance/ReceivablesFixture.h"
#include "tests/support/fakehttp/FakeHttpServer.h"
#include "tests/support/fakehttp/TestCertificates.h"
#include "tests/support/fakeplugboleto/FakePlugBoleto.h"

#include <QDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QFile>
#include <QProcess>

namespace talvo::test {
namespace {

using finance::MemoPlugBoleto;

const char* const kToken = "0123456789abcdef0123456789abcdef";

struct MemoGravado : MemoPlugBoleto {
    QStringList linhas;
    void EscreveMensagem(const QString& texto, const QColor& cor) override
    {
        linhas << (cor == QColor(Qt::red) ? QStringLiteral("R:") : QStringLiteral("G:")) + texto;
    }
};

const TestCertificates& certificados()
{
    static const TestCertificates c = TestCertificates::generate(tempDir() + "/plugboleto_certs");
    return c;
}

std::string sucesso(const std::string& id)
{
    return R"({"_status":"sucesso","_dados":{"_sucesso":[{"idintegracao":")" + id + R"(","situacao":"SALVO"}],"_falha":[]}})";
}

std::string falha(const std::string& dados)
{
    return R"({"_dados":{"_sucesso":[],"_falha":[{"_dados":)" + dados
        + R"(,"_erro":{"erros":{"CedenteContaNumero":"Campo obrigatório"}}}]}})";
}

class PlugBoleto : public ReceivablesFixture {
protected:
    void SetUp() override
    {
        ReceivablesFixture::SetUp();
        exec("INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, tipo_remessa, observacao_boleto) "
             "VALUES (5, 1, 'PB', 'Não receber após o vencimento. Multa de R$ <valor_multa> após o vencimento')");
        exec("DROP SEQUENCE talvo_fin.sq_titulo_receber_boleto");
        exec("CREATE SEQUENCE talvo_fin.sq_titulo_receber_boleto START WITH 3");
        exec("UPDATE talvo_fin.titulo_receber SET valor = 1234.5, numero_titulo_banco = '000123' WHERE sequencial_titulo_receber = 1");
        exec("UPDATE talvo_fin.titulo_receber SET numero_titulo_banco = '000124' WHERE sequencial_titulo_receber = 2");
        exec("UPDATE talvo_fin.titulo_receber SET id_integracao_plugboleto = 'JA-REGISTRADO' WHERE sequencial_titulo_receber = 4");
        finance::ConfiguracaoPlugBoleto cfg;
        cfg.baseProducao = QString::fromStdString(producao.baseUrl());
        cfg.baseHomologacao = QString::fromStdString(fake.baseUrl());
        cfg.baseApiProducao = QString::fromStdString(producao.baseUrl());
        cfg.baseApiHomologacao = QString::fromStdString(fake.baseUrl()) + QStringLiteral("/banco");
        cfg.cnpjSh = QStringLiteral("11222333000144");
        cfg.tokenSh = QString::fromLatin1(kToken);
        cfg.cnpjCedente = QStringLiteral("99888777000166");
        cfg.http.tls.caFile = QString::fromStdString(certificados().caCert);
        cfg.http.totalTimeoutMs = 60000;
        finance::DefineConfiguracaoPlugBoleto(cfg);
        observacao.SetDatabase(db.get());
        observacao.SQL().setLines({"SELECT OBSERVACAO_BOLETO FROM TALVO_FIN.CONTA_CORRENTE",
                                   " WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRENTE_DEFAULT"});
    }

    // The titles as the slip window delivers them; `extra` adds columns (CNPJ, conta_homologada),
    // `encargos` gives the rebate, fine and protest columns the observation reads.
    void abreTitulos(const QString& chaves, const QString& extra = {},
                     const QString& encargos = QStringLiteral("0 DESCONTO_ABATIMENTO, 3.5 VALOR_MULTA, 0 DIAS_PROTESTO"),
                     const QString& banco = QStringLiteral("'001'"))
    {
        titulos.Close();
        titulos.SetDatabase(db.get());
        titulos.SQL().setLines({"SELECT T.SEQUENCIAL_TITULO_RECEBER, T.ID_INTEGRACAO_PLUGBOLETO, T.NUMERO_TITULO_BANCO,",
                                "       T.NUMERO_TITULO, T.VALOR, " + banco + " CODIGO_BANCO, 'ÁGUA ÁRVORE água ção' NOME_CLIENTE,",
                                "       TO_DATE('05/03/2026', 'DD/MM/YYYY') DATA_EMISSAO,",
                                "       TO_DATE('05/04/2026', 'DD/MM/YYYY') DATA_VENCIMENTO, '2,00' MULTA,",
                                "       'Brasil' \"SacadoEnderecoPais\", 'true' \"hibrido\", 5 SEQ_CONTA_CORRENTE_DEFAULT,",
                                "       " + encargos + extra,
                                "  FROM TALVO_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER IN (" + chaves + ")",
                                " ORDER BY T.SEQUENCIAL_TITULO_RECEBER"});
        titulos.Open();
    }

    QString logs() { return rows("SELECT sequencial_titulo_receber, resultado, mensagem FROM talvo_fin.historico_plugboleto ORDER BY id_historico_plugboleto"); }

    FakeHttpServer fake{FakeTlsOptions{certificados().serverCert, certificados().serverKey, {}, false}};
    FakeHttpServer producao{FakeTlsOptions{certificados().serverCert, certificados().serverKey, {}, false}};
    db::Query titulos;
    db::Query observacao;
    ui::testing::ScriptedAnswerer respostas;
};

TEST(FMXUtils, TextRoutines)
{
    EXPECT_EQ(finance::TFMXUtils::ReplaceHexToString(QStringLiteral("caf\\u00e9 \\u00e9")), QStringLiteral("café é"));
    EXPECT_EQ(finance::TFMXUtils::ReplaceHexToString(QStringLiteral("x\\u0141y")), QStringLiteral("xAy"));
    EXPECT_THROW(finance::TFMXUtils::ReplaceHexToString(QStringLiteral("a\\u00g1")), format::ConvertError);
    EXPECT_EQ(finance::TFMXUtils::RemoveAcento(QStringLiteral("Ação Ünica")), QStringLiteral("Acao Unica"));
    EXPECT_EQ(finance::TFMXUtils::RemoveAcento(QStringLiteral("plain ASCII 1.")), QStringLiteral("plain ASCII 1."));
    EXPECT_EQ(finance::TFMXUtils::ReplaceCommaText(QStringLiteral("\"a\",\"b\"")), QStringLiteral("a,b"));
}

TEST(PlugBoletoLista, SlipListHasItsMembersInOrder)
{
    const auto& l = finance::ListaCamposBoleto();
    ASSERT_EQ(l.size(), 59);
    EXPECT_EQ(l[0].mapa.NomeColunaAPI(), QStringLiteral("TituloLocalPagamento"));
    EXPECT_EQ(l[22].mapa.NomeColunaAPI(), QStringLiteral("TituloValor"));
    EXPECT_EQ(l[22].mapa.TipoDoCampoJSON(), finance::tpMoney);
    EXPECT_EQ(l[37].mapa.NomeColunaAPI(), QStringLiteral("titulocodprotesto"));
    EXPECT_EQ(l[58].mapa.NomeColunaAPI(), QStringLiteral("hibrido"));
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const auto& i) { return i.chave.isEmpty(); }), 26);
    EXPECT_EQ(finance::ListaCamposCedente().size(), 11);
    EXPECT_EQ(finance::ListaCamposConta().size(), 10);
    EXPECT_EQ(finance::ListaCamposConvenio().size(), 15);
}

TEST(PlugBoletoLista, MessageLinesAreSentencesCutAndPlain)
{
    EXPECT_EQ(finance::LinhasMensagemBoleto(QStringLiteral("Sem ponto")), QStringList(8, QString()));
    const QString longa = QString(80, u'x') + QStringLiteral(". Segunda\r\n frase.");
    EXPECT_EQ(finance::LinhasMensagemBoleto(longa).mid(0, 3),
              (QStringList{QString(70, u'x'), QStringLiteral("Segunda frase."), QString()}));
}

TEST_F(PlugBoleto, RegistrationBodyHeadersAndStoredId)
{
    fake.on("POST", "/api/v1/boletos/lote", [](const FakeRequest& r) {
        return FakeReply::json(200, sucesso(r.body.find("000123") != std::string::npos ? "ID-1" : "ID-2"));
    });
    abreTitulos("1, 4");
    MemoGravado memo;
    finance::EnviarBoletosPlugBoleto(titulos, observacao, &memo);

    ASSERT_EQ(fake.requestCount(), 1u) << "the registered title 4 is never sent again";
    const FakeRequest r = fake.lastRequest();
    const QString esperado = QStringLiteral(
        R"([{"TituloLocalPagamento":"","CedenteContaNumero":"","CedenteContaNumeroDV":"","CedenteConvenioNumero":"",)"
        R"("CedenteContaCodigoBanco":"001","SacadoCPFCNPJ":"","SacadoEmail":"","SacadoEnderecoNumero":"",)"
        R"("SacadoEnderecoBairro":"","SacadoEnderecoCep":"","SacadoEnderecoCidade":"","SacadoEnderecoComplemento":"",)"
        R"("SacadoEnderecoLogradouro":"","SacadoEnderecoPais":"Brasil","SacadoEnderecoUf":"",)"
        R"("SacadoNome":"AGUA ARVORE água ção","SacadoTelefone":"","SacadoCelular":"","TituloDataEmissao":"05/03/2026",)"
        R"("TituloDataVencimento":"05/04/2026","TituloNossoNumero":"000123","TituloNumeroDocumento":"1001",)"
        R"("TituloValor":"1.234,50","TituloAceite":"","TituloDocEspecie":"","TituloCodDesconto":"","TituloDataDesconto":"",)"
        R"("TituloValorDescontoTaxa":"","TituloCodDesconto2":"","TituloDataDesconto2":"","TituloValorDescontoTaxa2":"",)"
        R"("TituloCodigoJuros":"","TituloDataJuros":"","TituloValorJuros":"","TituloCodigoMulta":"","TituloDataMulta":"",)"
        R"("TituloValorMultaTaxa":"2,00","titulocodprotesto":"","TituloPrazoProtesto":"0","TituloCodBaixaDevolucao":"",)"
        R"("TituloPrazoBaixa":"","TituloSacadorAvalista":"","TituloSacadorAvalistaEndereco":"",)"
        R"("TituloSacadorAvalistaCidade":"","TituloSacadorAvalistaCEP":"","TituloSacadorAvalistaUF":"",)"
        R"("TituloInscricaoSacadorAvalista":"","TituloEmissaoBoleto":"","TituloCategoria":"","TituloPostagemBoleto":"",)"
        R"("TituloCodEmissaoBloqueto":"","TituloOutrosAcrescimos":"","TituloInformacoesAdicionais":"",)"
        R"("TituloInstrucoes":"","TituloParcela":"","TituloVariacaoCarteira":"","TituloCodigoReferencia":"",)"
        R"("TituloTipoCobranca":"","hibrido":true,"TituloMensagem01":"Nao receber apos o vencimento."}])");
    EXPECT_EQ(QByteArray::fromStdString(r.body), format::toWindows1252(esperado));
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    EXPECT_EQ(r.header("cnpj-sh"), "11222333000144");
    EXPECT_EQ(r.header("token-sh"), kToken);
    EXPECT_EQ(r.header("cnpj-cedente"), "99888777000166") << "no CNPJ column: the configured payee";
    EXPECT_FALSE(r.hasHeader("Authorization"));
    EXPECT_TRUE(r.tls);
    EXPECT_EQ(producao.requestCount(), 0u) << "no conta_homologada column: homologation";

    EXPECT_EQ(rows("SELECT id_integracao_plugboleto, tipo_remessa FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 1"),
              QStringLiteral("ID-1|PB"));
    EXPECT_EQ(memo.linhas, QStringList{QStringLiteral("G:Boleto com título nosso número 000123 foi incluído.")});
    EXPECT_EQ(logs(), QStringLiteral("1|Sucesso|Boleto com título nosso número 000123 foi incluído."));
    EXPECT_FALSE(rows("SELECT json_envio || json_retorno FROM talvo_fin.historico_plugboleto").contains(QLatin1String(kToken)));
}

// An operation goes to one environment with one payee, those of its first row; titles
// that would go elsewhere are refused before any request.
TEST_F(PlugBoleto, OneEnvironmentAndPayeePerOperation)
{
    exec("UPDATE talvo_fin.titulo_receber SET id_integracao_plugboleto = 'ID-6' WHERE sequencial_titulo_receber = 6");
    producao.on("POST", "/api/v1/boletos/lote", FakeReply::json(200, sucesso("P-1")));
    fake.on("POST", "/api/v1/boletos/lote", FakeReply::json(200, sucesso("H-1")));
    const auto recusa = [](const char* titulos) {
        return QStringLiteral("Nenhum boleto foi enviado: o ambiente ou o cedente dos títulos %1 difere do título 1, o "
                              "primeiro da operação. Envie-os em outra operação.")
            .arg(QLatin1String(titulos));
    };
    struct Caso {
        const char* nome;
        QString chaves;
        QString ambiente;  // conta_homologada by title
        QString cedente;   // CNPJ by title
        QString erro;
        std::size_t emProducao, emHomologacao;
        QString ids;       // of titles 1, 2 afterwards
    };
    const QString todosProducao = QStringLiteral("'1'");
    const QString mesmoCedente = QStringLiteral("'11111111000111'");
    const QString ambiente2 = QStringLiteral("DECODE(T.SEQUENCIAL_TITULO_RECEBER, 2, '0', '1')");
    const QString cedente2 = QStringLiteral("DECODE(T.SEQUENCIAL_TITULO_RECEBER, 2, '22222222000122', '11111111000111')");
    const QString ambiente6 = QStringLiteral("DECODE(T.SEQUENCIAL_TITULO_RECEBER, 6, '0', '1')");
    const std::vector<Caso> casos{
        {"one environment and payee", "1, 2", todosProducao, mesmoCedente, "", 2, 0, "P-1;P-1"},
        {"second title in homologation", "1, 2", ambiente2, mesmoCedente, recusa("2"), 0, 0, "NULL;NULL"},
        {"second title of another payee", "1, 2", todosProducao, cedente2, recusa("2"), 0, 0, "NULL;NULL"},
        {"two titles differ", "1, 2, 3", ambiente2, QStringLiteral("DECODE(T.SEQUENCIAL_TITULO_RECEBER, 3, '3', '11111111000111')"),
         recusa("2, 3"), 0, 0, "NULL;NULL"},
        {"a registered title is not sent", "1, 2, 6", ambiente6, mesmoCedente, "", 2, 0, "P-1;P-1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec("UPDATE talvo_fin.titulo_receber SET id_integracao_plugboleto = NULL WHERE sequencial_titulo_receber IN (1, 2)");
        exec("DELETE FROM talvo_fin.historico_plugboleto");
        const std::size_t p0 = producao.requestCount(), h0 = fake.requestCount();
        abreTitulos(c.chaves, ", " + c.ambiente + " \"conta_homologada\", " + c.cedente + " CNPJ");
        QString erro;
        try {
            finance::EnviarBoletosPlugBoleto(titulos, observacao, nullptr);
        } catch (const finance::PlugBoletoError& e) {
            erro = e.texto();
        }
        EXPECT_EQ(erro, c.erro);
        EXPECT_EQ(producao.requestCount() - p0, c.emProducao);
        EXPECT_EQ(fake.requestCount() - h0, c.emHomologacao);
        if (c.emProducao) {
            EXPECT_EQ(producao.lastRequest().header("cnpj-cedente"), "11111111000111");
        }
        EXPECT_EQ(rows("SELECT id_integracao_plugboleto FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber IN (1, 2) "
                       "ORDER BY sequencial_titulo_receber"),
                  c.ids);
        if (!c.erro.isEmpty()) {
            EXPECT_EQ(logs(), QString()) << "refused before any exchange";
        }
    }

    // The consult and the batch PDF of registered titles follow the same rule.
    exec("UPDATE talvo_fin.titulo_receber SET id_integracao_plugboleto = 'ID-' || sequencial_titulo_receber "
         "WHERE sequencial_titulo_receber IN (1, 2)");
    exec("DELETE FROM talvo_fin.historico_plugboleto");
    const std::size_t antes = producao.requestCount() + fake.requestCount();
    abreTitulos("1, 2", ", " + ambiente2 + " \"conta_homologada\", " + mesmoCedente + " CNPJ");
    QString erro;
    try {
        finance::ConsultarBoletoPlugBoleto(titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), {});
    } catch (const finance::PlugBoletoError& e) {
        erro = e.texto();
    }
    EXPECT_EQ(erro, recusa("2"));
    erro.clear();
    try {
        finance::SolicitarPdfBoletosPlugBoleto(titulos, QStringLiteral("Open"), nullptr, {});
    } catch (const finance::PlugBoletoError& e) {
        erro = e.texto();
    }
    EXPECT_EQ(erro, recusa("2"));
    EXPECT_EQ(producao.requestCount() + fake.requestCount(), antes);
    EXPECT_EQ(logs(), QString());
}

// The account's observation with every placeholder the registration fills, as message lines.
TEST_F(PlugBoleto, ObservationPlaceholdersOfTheMessageLines)
{
    exec("UPDATE talvo_fin.conta_corrente SET observacao_boleto = 'A<valor abatimento>. Multa R$ <valor_multa>. "
         "Protesto: <dias protesto>. Cliente <codigo cliente>.' WHERE sequencial_conta_corrente = 5");
    struct Caso {
        const char* nome;
        const char* encargos;
        QStringList linhas;
    };
    const std::vector<Caso> casos{
        {"nothing to grant", "0 DESCONTO_ABATIMENTO, 0 VALOR_MULTA, 0 DIAS_PROTESTO",
         {"A.", "Multa R$ 0,00.", "Protesto: .", "Cliente ."}},
        {"rebate, fine and protest", "80 DESCONTO_ABATIMENTO, 3.5 VALOR_MULTA, 5 DIAS_PROTESTO",
         {"A Conceder Abatimento de R$80,00 sobre o Valor do Titulo.", "Multa R$ 3,50.",
          "Protesto: Sujeito a Protesto apos 5 dias do Vencimento.", "Cliente ."}},
        // the thousands point ends a sentence as any other point does
        {"thousands", "1234.5 DESCONTO_ABATIMENTO, 1234.5 VALOR_MULTA, 30 DIAS_PROTESTO",
         {"A Conceder Abatimento de R$1.", "234,50 sobre o Valor do Titulo.", "Multa R$ 1234,50.",
          "Protesto: Sujeito a Protesto apos 30 dias do Vencimento.", "Cliente ."}},
        {"negative rebate and protest", "-5 DESCONTO_ABATIMENTO, 0 VALOR_MULTA, -1 DIAS_PROTESTO",
         {"A.", "Multa R$ 0,00.", "Protesto: .", "Cliente ."}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        abreTitulos("1", {}, QString::fromLatin1(c.encargos));
        const json::Json boletos = json::parse(finance::MontaJsonBoletos(&titulos, finance::ListaCamposBoleto(), observacao));
        ASSERT_EQ(boletos.size(), 1u);
        QStringList linhas;
        for (int i = 1; i <= 8; ++i) {
            const std::string membro = QStringLiteral("TituloMensagem%1").arg(i, 2, 10, QLatin1Char('0')).toStdString();
            if (boletos[0].contains(membro))
                linhas << json::text(boletos[0][membro]);
        }
        EXPECT_EQ(linhas, c.linhas);
    }
}

struct CasoResposta {
    const char* nome;
    FakeReply resposta;
    bool comMemo;
    QString idGravado;     // of title 1 afterwards ("NULL": none)
    QStringList memo;      // lines written to the memo
    QString erro;          // error raised ("" none)
    int caixas;            // warning boxes shown
    QString log;           // the log row of title 1
    QString idAntes = {};  // of title 1 before the send (null when empty)
};

TEST_F(PlugBoleto, RepliesOfTheRegistration)
{
    const QString nn = QStringLiteral("000123");
    const std::vector<CasoResposta> casos{
        {"falha com id", FakeReply::json(200, falha(R"({"idintegracao":"F-1"})")), true, "F-1", {}, "", 0,
         "1|Erro|\"CedenteContaNumero\":\"Campo obrigatório\""},
        {"falha sem id", FakeReply::json(200, falha("{}")), true, "NULL",
         {"R:Ocorreu um erro:\"CedenteContaNumero\":\"Campo obrigatório\""}, "", 0,
         "1|Erro|\"CedenteContaNumero\":\"Campo obrigatório\""},
        {"400 memo", FakeReply::json(400, R"({"erro":"x"})"), true, "NULL",
         {"R:Boleto com o título nosso número 000123 não foi incluído. \nVerifique os campos Cedente Conta Número, "
          "Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios. "},
         "", 0, "1|Erro|{\"erro\":\"x\"}"},
        {"400 caixa", FakeReply::json(400, R"({"erro":"x"})"), false, "NULL", {}, "", 1, "1|Erro|{\"erro\":\"x\"}"},
        {"403 memo", FakeReply::json(403, "proibido"), true, "NULL",
         {"R:Boleto com título nosso número 000123 não foi incluído. \nNúmero do Banco, Conta e/ou Dígito Verificador Inválidos. "},
         "", 0, "1|Erro|proibido"},
        {"500 sem memo", FakeReply::json(500, "falhou"), false, "NULL", {},
         "Boleto com título nosso número 000123 não foi incluído. \nHTTP 500: falhou", 0, "1|Erro|falhou"},
        {"202 sem erro", FakeReply::json(202, "{}"), true, "NULL",
         {"R:Boleto com título nosso número 000123 não foi incluído. \nResposta inesperada do serviço de boletos (HTTP 202)"},
         "", 0, "1|Erro|Resposta inesperada do serviço de boletos (HTTP 202)"},
        {"json malformado", FakeReply::json(200, "{\"_dados\":"), true, "NULL", {},
         "Resposta inválida do serviço de boletos: {\"_dados\":", 0,
         "1|Erro|Resposta inválida do serviço de boletos: {\"_dados\":"},
        {"id em branco", FakeReply::json(200, sucesso("ID-B")), true, "ID-B",
         {"G:Boleto com título nosso número 000123 foi incluído."}, "", 0,
         "1|Sucesso|Boleto com título nosso número 000123 foi incluído.", "  "},
        {"já registrado", FakeReply::json(200, sucesso("ID-N")), true, "ID-X", {}, "", 0, "", "ID-X"},
    };
    for (const CasoResposta& c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM talvo_fin.historico_plugboleto");
        exec("UPDATE talvo_fin.titulo_receber SET id_integracao_plugboleto = "
             + (c.idAntes.isEmpty() ? QStringLiteral("NULL") : "'" + c.idAntes + "'") + " WHERE sequencial_titulo_receber = 1");
        fake.on("POST", "/api/v1/boletos/lote", c.resposta);
        for (int i = 0; i < c.caixas; ++i)
            respostas.answerMessage(ui::mrOk);
        const std::size_t caixasAntes = respostas.messages().size();
        abreTitulos("1");
        MemoGravado memo;
        QString erro;
        try {
            finance::EnviarBoletosPlugBoleto(titulos, observacao, c.comMemo ? &memo : nullptr);
        } catch (const finance::PlugBoletoError& e) {
            erro = e.texto();
        }
        EXPECT_EQ(erro, c.erro);
        EXPECT_EQ(memo.linhas, c.memo);
        EXPECT_EQ(int(respostas.messages().size() - caixasAntes), c.caixas);
        EXPECT_EQ(rows("SELECT id_integracao_plugboleto FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 1"),
                  c.idGravado);
        EXPECT_EQ(logs(), c.log);
    }
    EXPECT_EQ(respostas.messages().back().text,
              QStringLiteral(" Boleto 000123 não Gerado, Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou "
                             "Cedente Convenio Número. Campos Obrigatórios."));
    (void)nn;
}

TEST_F(PlugBoleto, FailureEndingTheRunShowsTheLinesCollectedBefore)
{
    fake.on("POST", "/api/v1/boletos/lote", [](const FakeRequest& r) {
        if (r.body.find("000123") != std::string::npos)
            return FakeReply::json(200, sucesso("ID-1"));
        FakeReply lenta = FakeReply::json(200, sucesso("ID-2"));
        lenta.delayMs = 5000;
        return lenta;
    });
    finance::ConfiguracaoPlugBoleto cfg = finance::ConfiguracaoAtualPlugBoleto();
    cfg.http.totalTimeoutMs = 500;
    finance::DefineConfiguracaoPlugBoleto(cfg);
    abreTitulos("1, 2");
    QString erro;
    try {
        finance::EnviarBoletosPlugBoleto(titulos, observacao, nullptr);
    } catch (const finance::PlugBoletoError& e) {
        erro = e.texto();
    }
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Boleto com título nosso número 000123 foi incluído.\n"))) << erro.toStdString();
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber, resultado FROM talvo_fin.historico_plugboleto ORDER BY 1"),
              QStringLiteral("1|Sucesso;2|Erro"));
}

// ---- consult, PDF and discard

const std::string kPdf = "%PDF-1.4 boleto";

TEST_F(PlugBoleto, ConsultStoresThePdfByMode)
{
    exec("UPDATE talvo_fin.titulo_receber SET id_integracao_plugboleto = 'ID-1' WHERE sequencial_titulo_receber = 1");
    exec("UPDATE talvo_fin.titulo_receber SET id_integracao_plugboleto = 'ID-6' WHERE sequencial_titulo_receber = 6");
    fake.on("GET", "/api/v1/boletos", FakeReply::json(200, R"({"_dados":[{"situacao":"EMITIDO","idintegracao":"X"}]})"));
    fake.on("POST", "/api/v1/boletos/impressao/lote", FakeReply::json(200, R"({"_dados":{"protocolo":"PROT9"}})"));
    fake.on("GET", "/banco/api/v1/boletos/impressao/lote/PROT9", FakeReply::text(200, kPdf, "application/pdf"));
    // Title 1 already has a stored slip (fixture row 1): E-DOC leaves it alone.
    abreTitulos("1, 3, 6");
    finance::ConsultarBoletoPlugBoleto(titulos, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
    const QString nome = QStringLiteral("pb_%1_ID-6.pdf").arg(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber, nome_arquivo, origem, valor_boleto FROM talvo_fin.titulo_receber_boleto "
                   "WHERE id_titulo_receber_boleto > 2"),
              QStringLiteral("6|%1|A|150,5").arg(nome));
    EXPECT_EQ(rows("SELECT resultado FROM talvo_fin.historico_plugboleto ORDER BY 1"), QStringLiteral("Sucesso;Sucesso"))
        << "title 3 has no id: no entry";
    const auto pedidos = fake.requests();
    const auto pdf = std::find_if(pedidos.begin(), pedidos.end(), [](const FakeRequest& r) { return r.method == "POST"; });
    ASSERT_NE(pdf, pedidos.end());
    EXPECT_EQ(pdf->body, R"({"TipoImpressao":0,"Boletos":["ID-1"]})");
    EXPECT_EQ(pedidos[0].query, "IdIntegracao=ID-1");

    exec("UPDATE talvo_fin.titulo_receber SET id_integracao_plugboleto = 'ID-2' WHERE sequencial_titulo_receber = 2");
    abreTitulos("2");
    finance::ConsultarBoletoPlugBoleto(titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"),
                                       QStringLiteral("reimpressão"));
    EXPECT_EQ(rows("SELECT COUNT(*), MIN(origem), MAX(justificativa) FROM talvo_fin.titulo_receber_boleto "
                   "WHERE sequencial_titulo_receber = 2 AND origem = 'M'"),
              QStringLiteral("1|M|reimpressão"));
    EXPECT_EQ(rows("SELECT boleto_impresso FROM talvo_fin.titulo_receber_boleto WHERE origem = 'M'"),
              QString::fromStdString(kPdf));
}

TEST_F(PlugBoleto, ConsultErrorsEndTheTitle)
{
    exec("UPDATE talvo_fin.titulo_receber SET id_integracao_plugboleto = 'ID-2' WHERE sequencial_titulo_receber = 2");
    struct Caso {
        const char* nome;
        std::string pedidoPdf;
        FakeReply download;
        QString erro;
        QString log;
    };
    const std::vector<Caso> casos{
        {"processando sem pdf", R"({"_dados":{"protocolo":"P1","situacao":"PROCESSANDO"}})",
         FakeReply::json(200, R"({"status":"PROCESSANDO"})"), "Impressão em processamento", "2|Erro|Impressão em processamento"},
        {"sem _dados", R"({"x":1})", FakeReply::text(200, kPdf, "application/pdf"),
         "Atenção boleto não processado! Objeto _dados não encontrado",
         "2|Erro|Atenção boleto não processado! Objeto _dados não encontrado"},
        {"download 500", R"({"_dados":{"protocolo":"P1"}})", FakeReply::text(500, "caiu"), "HTTP 500: caiu", "2|Erro|HTTP 500: caiu"},
    };
    fake.on("GET", "/api/v1/boletos", FakeReply::json(200, R"({"_dados":[{"situacao":"EMITIDO","idintegracao":"ID-2"}]})"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM talvo_fin.historico_plugboleto");
        fake.on("POST", "/api/v1/boletos/impressao/lote", FakeReply::json(200, c.pedidoPdf));
        fake.on("GET", "/banco/api/v1/boletos/impressao/lote/P1", c.download);
        abreTitulos("2");
        QString erro;
        try {
            finance::ConsultarBoletoPlugBoleto(titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), {});
        } catch (const finance::PlugBoletoError& e) {
            erro = e.texto();
        }
        EXPECT_EQ(erro, c.erro);
        EXPECT_EQ(logs(), c.log);
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 2"),
                  QStringLiteral("1")) << "only the fixture's row";
    }
}

TEST_F(PlugBoleto, SlipInFailureIsDiscardedAndMayBeRegisteredAgain)
{
    exec("UPDATE talvo_fin.titulo_receber SET id_integracao_plugboleto = 'ID-2' WHERE sequencial_titulo_receber = 2");
    fake.on("GET", "/api/v1/boletos",
            FakeReply::json(200, R"({"_dados":[{"situacao":"FALHA","idintegracao":"ID-2","motivo":"Conta inexistente"}]})"));
    fake.on("POST", "/api/v1/boletos/impressao/lote", FakeReply::json(200, R"({"_dados":{"situacao":"FALHA"}})"));
    fake.on("POST", "/api/v1/boletos/descarta/lote", FakeReply::json(200, R"({"_status":"sucesso"})"));
    respostas.answerMessage(ui::mrOk);
    abreTitulos("2");
    QString erro;
    try {
        finance::ConsultarBoletoPlugBoleto(titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), {});
    } catch (const finance::PlugBoletoError& e) {
        erro = e.texto();
    }
    EXPECT_EQ(erro, QStringLiteral("Conta inexistente"));
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text,
              QStringLiteral("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."));
    EXPECT_EQ(fake.lastRequest().body, R"(["ID-2"])");
    EXPECT_EQ(rows("SELECT id_integracao_plugboleto FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 2"),
              QStringLiteral("NULL"));
    EXPECT_EQ(logs(), QStringLiteral("2|Erro|Conta inexistente"));
}

TEST_F(PlugBoleto, BatchPdf)
{
    exec("UPDATE talvo_fin.titulo_receber SET id_integracao_plugboleto = 'ID-1' WHERE sequencial_titulo_receber = 1");
    exec("UPDATE talvo_fin.titulo_receber SET id_integracao_plugboleto = 'ID-2' WHERE sequencial_titulo_receber = 2");
    QStringList entregues;
    finance::DefineEntregaPdfPlugBoleto([&](const QString& a) { entregues << "print:" + a; return true; },
                                        [&](const QString& a) { entregues << "open:" + a; return true; });
    const QString pasta = QString::fromStdString(tempDir()) + QStringLiteral("/plugboleto_lote/");
    QDir().mkpath(pasta);
    abreTitulos("1, 2, 3");
    fake.on("GET", "/api/v1/boletos", FakeReply::json(200, R"({"_dados":[{"situacao":"EMITIDO","idintegracao":"ID-1"},)"
                                                          R"({"situacao":"EMITIDO","idintegracao":"ID-2"}]})"));
    fake.on("POST", "/api/v1/boletos/impressao/lote", FakeReply::json(200, R"({"_dados":{"protocolo":"L1"}})"));
    fake.on("GET", "/banco/api/v1/boletos/impressao/lote/L1", FakeReply::text(200, kPdf, "application/pdf"));
    finance::SolicitarPdfBoletosPlugBoleto(titulos, QStringLiteral("Open"), nullptr, pasta);
    EXPECT_EQ(entregues, QStringList{"open:" + pasta + "MERVANEPlugBoleto.pdf"});
    EXPECT_EQ(fake.requests()[0].query, "IdIntegracao=ID-1,ID-2");
    EXPECT_EQ(fake.requests()[1].body, R"({"TipoImpressao":0,"Boletos":["ID-1","ID-2"]})");

    // A body that is no PDF never reaches the desktop.
    fake.on("GET", "/banco/api/v1/boletos/impressao/lote/L1", FakeReply::text(200, "<html>erro</html>", "text/html"));
    EXPECT_THROW(finance::SolicitarPdfBoletosPlugBoleto(titulos, QStringLiteral("Print"), nullptr, pasta), finance::PlugBoletoError);
    EXPECT_EQ(entregues.size(), 1);

    // 404: warning and the caller's action stops; 500: ends quietly.
    fake.on("POST", "/api/v1/boletos/impressao/lote", FakeReply::json(404, "{}"));
    respostas.answerMessage(ui::mrOk);
    EXPECT_THROW(finance::SolicitarPdfBoletosPlugBoleto(titulos, QStringLiteral("Print"), nullptr, pasta), ui::SilentAbort);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. "));
    fake.on("POST", "/api/v1/boletos/impressao/lote", FakeReply::json(500, "{}"));
    EXPECT_NO_THROW(finance::SolicitarPdfBoletosPlugBoleto(titulos, QStringLiteral("Print"), nullptr, pasta));
    EXPECT_EQ(entregues.size(), 1);
    finance::DefineEntregaPdfPlugBoleto([](const QString&) { return true; }, [](const QString&) { return true; });
}

TEST_F(PlugBoleto, PlainHttpBaseIsRefused)
{
    finance::ConfiguracaoPlugBoleto cfg = finance::ConfiguracaoAtualPlugBoleto();
    cfg.baseHomologacao = QStringLiteral("http://127.0.0.1:1");
    finance::DefineConfiguracaoPlugBoleto(cfg);
    abreTitulos("1");
    try {
        finance::EnviarBoletosPlugBoleto(titulos, observacao, nullptr);
        ADD_FAILURE() << "no error";
    } catch (const finance::PlugBoletoError& e) {
        EXPECT_EQ(e.texto(), QStringLiteral("O endereço do serviço de boletos deve usar HTTPS: \"http://127.0.0.1:1\""));
    }
}

// ---- against the service fake that keeps its slips

class PlugBoletoServico : public PlugBoleto {
protected:
    void SetUp() override
    {
        PlugBoleto::SetUp();
        finance::ConfiguracaoPlugBoleto cfg = finance::ConfiguracaoAtualPlugBoleto();
        cfg.baseHomologacao = QString::fromStdString(servico.base());
        cfg.baseApiHomologacao = QString::fromStdString(servico.baseApi());
        finance::DefineConfiguracaoPlugBoleto(cfg);
    }

    QString consulta(const char* chaves)
    {
        abreTitulos(QString::fromLatin1(chaves));
        try {
            finance::ConsultarBoletoPlugBoleto(titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), {});
        } catch (const finance::PlugBoletoError& e) {
            return e.texto();
        }
        return {};
    }

    QString idDe(int titulo)
    {
        return rows(QStringLiteral("SELECT id_integracao_plugboleto FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = %1")
                        .arg(titulo));
    }

    FakePlugBoleto servico{certificados()};
};

TEST_F(PlugBoletoServico, RegisterConsultDiscardAndRegisterAgain)
{
    abreTitulos("1, 6");
    MemoGravado memo;
    finance::EnviarBoletosPlugBoleto(titulos, observacao, &memo);
    EXPECT_EQ(idDe(1), QStringLiteral("PB1"));
    EXPECT_EQ(idDe(6), QStringLiteral("PB2"));

    EXPECT_EQ(consulta("1, 6"), QString());
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber, boleto_impresso FROM talvo_fin.titulo_receber_boleto "
                   "WHERE id_titulo_receber_boleto > 2 ORDER BY 1"),
              QStringLiteral("1|%1;6|%1").arg(QString::fromStdString(FakePlugBoleto::pdf())));

    servico.marcaFalha("PB2", "Convenio nao cadastrado");
    respostas.answerMessage(ui::mrOk);
    EXPECT_EQ(consulta("6"), QStringLiteral("Convenio nao cadastrado"));
    EXPECT_TRUE(servico.descartado("PB2"));
    EXPECT_EQ(idDe(6), QStringLiteral("NULL"));

    abreTitulos("6");
    finance::EnviarBoletosPlugBoleto(titulos, observacao, &memo);
    EXPECT_EQ(idDe(6), QStringLiteral("PB3")) << "a discarded slip is registered anew";
}

// The PDF the service hands back for an account it knows is the bank's slip of the title:
// its text holds the digitable line the slip layer builds from the same title, the payee
// as registered, and the payer, the fine and the messages of the registration request.
TEST_F(PlugBoletoServico, TheStoredSlipOfAKnownAccountShowsTheTitlesDigitableLine)
{
    servico.cadastraConta("237", "0012345", {"0456", "7", "09", "FRIGORIFICO CEDENTE LTDA"});
    exec("UPDATE talvo_fin.titulo_receber SET numero_titulo_banco = '123456789012' WHERE sequencial_titulo_receber = 6");
    abreTitulos("1, 6", QStringLiteral(", '0012345' CONTA_CORRENTE_DEFAULT, '6' DIGITO_CONTA_CORRENTE_DEFAULT"),
                QStringLiteral("0 DESCONTO_ABATIMENTO, 3.5 VALOR_MULTA, 0 DIAS_PROTESTO"), QStringLiteral("'237'"));
    finance::EnviarBoletosPlugBoleto(titulos, observacao, nullptr);
    ASSERT_EQ(idDe(1), QStringLiteral("PB1"));
    EXPECT_EQ(consulta("1"), QString());

    boleto::TgbTitulo titulo;
    titulo.Cedente.ContaBancaria.Banco.Codigo = QStringLiteral("237");
    titulo.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("0456");
    titulo.Cedente.ContaBancaria.DigitoAgencia = QStringLiteral("7");
    titulo.Cedente.ContaBancaria.NumeroConta = QStringLiteral("0012345");
    titulo.Cedente.ContaBancaria.DigitoConta = QStringLiteral("6");
    titulo.Carteira = QStringLiteral("09");
    titulo.NossoNumero = QStringLiteral("000123");
    titulo.DataVencimento = QDate(2026, 4, 5);
    titulo.ValorDocumento = 1234.5;
    const QString linha = titulo.CodigoBarra().LinhaDigitavel;

    db::Query q;
    q.SetDatabase(db.get());
    q.SQL().setLines({"SELECT BOLETO_IMPRESSO FROM TALVO_FIN.TITULO_RECEBER_BOLETO",
                      " WHERE SEQUENCIAL_TITULO_RECEBER = 1 AND ID_TITULO_RECEBER_BOLETO > 2"});
    q.Open();
    ASSERT_FALSE(q.IsEmpty());
    const QString arquivo = QString::fromStdString(tempDir()) + QStringLiteral("/boleto_registrado.pdf");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(q.FieldByName(QStringLiteral("BOLETO_IMPRESSO"))->AsBytes());
    f.close();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {arquivo, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils) is needed";
    const QString texto = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(linha)) << linha.toStdString() << " not in:\n" << texto.toStdString();
    for (const QString& parte : {QStringLiteral("FRIGORIFICO CEDENTE LTDA"), QStringLiteral("AGUA ARVORE água ção"),
                                 QStringLiteral("Após o vencimento cobrar multa de 2,00%."),
                                 QStringLiteral("Nao receber apos o vencimento.")})
        EXPECT_TRUE(texto.contains(parte)) << parte.toStdString() << " not in:\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("BENEFICIARIO DE TESTE")));

    // an our number longer than the bank's gives no slip: the service refuses its PDF
    ASSERT_EQ(idDe(6), QStringLiteral("PB2"));
    EXPECT_EQ(consulta("6"), QStringLiteral("HTTP 400: {\"_status\":\"erro\",\"_mensagem\":\"NossoNumero \\\"123456789012\\\" "
                                            "longo demais: o banco 237 aceita no máximo 11 dígitos.\"}"));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 6"), QStringLiteral("0"));
}

TEST_F(PlugBoletoServico, ConsultFailuresOnDemand)
{
    abreTitulos("6");
    finance::EnviarBoletosPlugBoleto(titulos, observacao, nullptr);
    using C = FakePlugBoleto::Chamada;
    using F = FakePlugBoleto::Falha;
    const std::vector<std::tuple<const char*, C, F, QString>> casos{
        {"consulta 401", C::Consulta, F::Http401, "HTTP 401: {\"_status\":\"erro\",\"_mensagem\":\"Não autorizado\"}"},
        {"consulta malformada", C::Consulta, F::JsonMalformado, "Resposta inválida do serviço de boletos: {\"_dados\":{\"_sucesso\":["},
        {"pdf 500", C::SolicitaPdf, F::Http500, "HTTP 500: {\"_status\":\"erro\",\"_mensagem\":\"Erro interno\"}"},
        {"processando", C::SolicitaPdf, F::Processando, "Impressão em processamento"},
        {"nao pdf", C::BaixaPdf, F::NaoPdf, "O serviço de boletos não devolveu o PDF do boleto."},
    };
    for (const auto& [nome, chamada, falha, erro] : casos) {
        SCOPED_TRACE(nome);
        servico.falha(chamada, falha);
        EXPECT_EQ(consulta("6"), erro);
        servico.falha(chamada, F::Nenhuma);
    }
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 6"), QStringLiteral("0"));
    EXPECT_EQ(consulta("6"), QString());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 6"), QStringLiteral("1"));

    finance::ConfiguracaoPlugBoleto cfg = finance::ConfiguracaoAtualPlugBoleto();
    cfg.http.totalTimeoutMs = 500;
    finance::DefineConfiguracaoPlugBoleto(cfg);
    servico.falha(C::Consulta, F::TempoEsgotado);
    EXPECT_FALSE(consulta("6").isEmpty());
    EXPECT_EQ(rows("SELECT resultado FROM talvo_fin.historico_plugboleto ORDER BY id_historico_plugboleto DESC").section(u';', 0, 0),
              QStringLiteral("Erro"));
}

TEST(PlugBoletoMemo, LinesKeepTheirColourAndColouredOnesAreBold)
{
    QTextEdit memo;
    finance::MemoTextEdit m(memo);
    m.EscreveMensagem(QStringLiteral("erro"), QColor(Qt::red));
    m.EscreveMensagem(QStringLiteral("normal"), QColor(Qt::black));
    ASSERT_EQ(memo.document()->blockCount(), 2);
    const QTextCharFormat primeiro = memo.document()->firstBlock().begin().fragment().charFormat();
    const QTextCharFormat segundo = memo.document()->lastBlock().begin().fragment().charFormat();
    EXPECT_EQ(memo.document()->firstBlock().text(), QStringLiteral("erro"));
    EXPECT_EQ(primeiro.foreground().color(), QColor(Qt::red));
    EXPECT_EQ(primeiro.fontWeight(), QFont::Bold);
    EXPECT_EQ(memo.document()->lastBlock().text(), QStringLiteral("normal"));
    EXPECT_EQ(segundo.fontWeight(), QFont::Normal);
}

} // namespace
} // namespace talvo::test
