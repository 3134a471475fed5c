// The NF-e batch of the native window against the fake authority: the selection checks,
// one batch of fifty notes, the receipt queries on a driven clock, the receipt and the
// authorised XML stored, protocols of other keys ignored, rejection, and the single-note
// send of an EPEC note.

#include "tests/edoc/native/EdocNativoFixture.h"

#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/native/U_eDoc_Nativo_NFe.h"
#include "edoc/native/U_eDoc_Nativo_NFeEnvio.h"
#include "platform/report/Report.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/edoc/AuthorityFixture.h"
#include "edoc/U_Inutilizacao.h"

using namespace talvo;
using namespace talvo::edoc;
using talvo::test::JanelaEdocNativo;
namespace kit = talvo::edoc::test;

namespace {

class EnvioNFe : public JanelaEdocNativo {
protected:
    void SetUp() override
    {
        JanelaEdocNativo::SetUp();
        kit::freshStart();
        kit::configure(nfe, kit::install().nfeConfig);
        retorno = std::make_unique<edoc::nativo::RetornoNFeNativo>(db.get());
        envio = std::make_unique<edoc::nativo::EnvioNFeNativo>(nfe, *retorno, db.get());
        auto registra = [this](const QString& t, const QColor& c) { log << t + QStringLiteral(" ") + c.name(); };
        retorno->exibirLog = registra;
        envio->exibirLog = registra;
        envio->mensagem = [this](const QString& t, bool) { mensagens << t; };
        envio->modoAtual = [this] { return modo; };
        envio->esperar = [this](int ms) { esperas << ms; };
        envio->montarTX2NFe = [this](int id) { return kit::nfeTx2(id, tpEmis); };
        retorno->transmitirNFeUnica = [this](int id) { return envio->transmitirNFeUnica(id); };
        modo.descricao = QStringLiteral("Normal");
    }
    // Notes 1400.. of company 2 in typing with the kit fixture's keys, under key 1.
    std::vector<NotaSelecionada> notas(int quantas, int primeiro = 1400)
    {
        std::vector<NotaSelecionada> r;
        for (int n = primeiro; n < primeiro + quantas; ++n) {
            executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, especie, "
                                   "serie, numero_documento, situacao, forma_emissao, chave_acesso) VALUES (%1, 2, 1, 'NFE', "
                                   "'1', %1, 'D', '1', '%2')")
                        .arg(n)
                        .arg(kit::nfeKey(n, tpEmis)));
            executa(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (1, %1)").arg(n));
            NotaSelecionada s;
            s.id_nota_fiscal = n;
            s.situacao = QStringLiteral("D");
            s.forma_emissao = QStringLiteral("1");
            r.push_back(s);
        }
        return r;
    }
    QString situacoes(int primeiro, int ultimo)
    {
        return valor(QStringLiteral("SELECT LISTAGG(situacao || forma_emissao || NVL2(numero_recibo, 'R', '-') || "
                                    "NVL2(arquivo_nfe, 'X', '-') || NVL2(numero_protocolo, 'N', '-'), ',') WITHIN GROUP "
                                    "(ORDER BY id_nota_fiscal) FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN %1 AND %2")
                         .arg(primeiro)
                         .arg(ultimo))
            .toString();
    }
    int envios() const
    {
        int n = 0;
        for (const auto& r : kit::fake().requests())
            n += r.service == "NFeAutorizacao4";
        return n;
    }
    fiscalkit::KitNFe nfe;
    std::unique_ptr<edoc::nativo::RetornoNFeNativo> retorno;
    std::unique_ptr<edoc::nativo::EnvioNFeNativo> envio;
    TFormaEmissao modo;
    int tpEmis = 1;
    QStringList log, mensagens;
    QList<int> esperas;
};

} // namespace

TEST_F(EnvioNFe, SelectionChecks)
{
    EXPECT_FALSE(envio->validarSelecaoNFe({}, QStringLiteral("E")));
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")});

    auto sel = notas(51);
    mensagens.clear();
    EXPECT_FALSE(envio->validarSelecaoNFe(sel, QStringLiteral("E")));
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s")});
    sel.pop_back();
    mensagens.clear();
    EXPECT_TRUE(envio->validarSelecaoNFe(sel, QStringLiteral("E")));
    EXPECT_TRUE(mensagens.isEmpty());

    // one note in processing among notes in typing
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 1420"));
    EXPECT_FALSE(envio->validarSelecaoNFe(sel, QStringLiteral("E")));
    EXPECT_FALSE(envio->validarSelecaoNFe(sel, QStringLiteral("R")));
    EXPECT_EQ(mensagens, (QStringList{QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\r"
                                                     "Utilize o botão resolver caso tenha NFe em Processamento."),
                                      QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!\r"
                                                     "Utilize o botão enviar caso tenha NFe em Digitação.")}));
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 1420"));
    mensagens.clear();
    modo = TFormaEmissao{6, QStringLiteral("SVC-AN"), QStringLiteral(" ")};
    EXPECT_FALSE(envio->validarSelecaoNFe(sel, QStringLiteral("E")));
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ")});
    // a note in the wrong status and no reason: both are said
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 1420"));
    mensagens.clear();
    EXPECT_FALSE(envio->validarSelecaoNFe(sel, QStringLiteral("E")));
    EXPECT_EQ(mensagens, (QStringList{QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\r"
                                                     "Utilize o botão resolver caso tenha NFe em Processamento."),
                                      QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ")}));
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 1420"));
    EXPECT_EQ(situacoes(1400, 1450).count(QStringLiteral("D1---")), 51) << "nothing written by a refusal";
    EXPECT_EQ(envios(), 0);
}

TEST_F(EnvioNFe, FiftyNotesGoInOneBatchAndAreAuthorisedAtTheFirstQuery)
{
    auto sel = notas(50);
    const TRetornoManager r = envio->transmitirLoteNFe(sel);
    EXPECT_EQ(envios(), 1);
    EXPECT_EQ(esperas, QList<int>{5000});
    EXPECT_EQ(situacoes(1400, 1449), QStringList(50, QStringLiteral("A1RXN")).join(','));
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.numero_documento, "000001449");
    EXPECT_EQ(log.first(), "Montando lote de envio NFe... #000000");
    EXPECT_EQ(log[1], "NFe 1400 adicionado ao lote. #000000");
    EXPECT_EQ(log[51], "Enviando Lote...aguardando retorno da SEFAZ #000000");
    EXPECT_EQ(log[52], "Processando retorno... #000000");
    EXPECT_EQ(log[53], "NFe: 000001400 : Autorizado o uso da NF-e #008000");
    EXPECT_EQ(log.size(), 103);
    EXPECT_TRUE(valor(QStringLiteral("SELECT arquivo_nfe FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 1400"))
                    .toString()
                    .contains(QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe")));
}

// A note in the normal form takes the window's mode; one already in another form keeps it.
TEST_F(EnvioNFe, ANoteAlreadyInAnotherFormKeepsIt)
{
    auto sel = notas(2);
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET forma_emissao = '5' WHERE id_nota_fiscal = 1401"));
    sel[1].forma_emissao = QStringLiteral("5");
    modo = TFormaEmissao{1, QStringLiteral("Normal"), {}};
    envio->transmitirLoteNFe(sel);
    EXPECT_EQ(situacoes(1400, 1401), "A1RXN,A5RXN");
}

TEST_F(EnvioNFe, ReceiptQueriesFollowTheClock)
{
    struct Caso {
        const char* nome;
        int emProcessamento;
        int tentativas;
        QList<int> esperas;
        const char* situacao;
    };
    const Caso casos[] = {
        {"105 then 104", 1, 2, {5000, 3000}, "A1RXN"},
        {"105 to the end", 5, 2, {5000, 3000, 3000}, "P1R--"},
        {"no further query", 1, 0, {5000}, "P1R--"},
    };
    int primeiro = 1400;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        kit::fake().setProcessingQueries(c.emProcessamento);
        envio->FIntervaloConsultaSefaz = 3000;
        envio->FNumeroTentativas = c.tentativas;
        esperas.clear();
        log.clear();
        auto sel = notas(1, primeiro);
        envio->transmitirLoteNFe(sel);
        EXPECT_EQ(esperas, c.esperas);
        EXPECT_EQ(situacoes(primeiro, primeiro), c.situacao);
        if (c.situacao[0] == 'P')
            EXPECT_EQ(log.last(), "Lote em processamento #000000");
        ++primeiro;
        kit::fake().setProcessingQueries(0);
    }
}

TEST_F(EnvioNFe, RejectionsAndProtocolsOfOtherKeys)
{
    // a rejected note goes back to typing and to normal emission, without its XML
    modo = TFormaEmissao{6, QStringLiteral("SVC-AN"), QStringLiteral("SEFAZ FORA DO AR")};
    kit::fake().answer("NFeAutorizacao4", kit::TaxAnswer::Rejected);
    auto sel = notas(1, 1400);
    envio->transmitirLoteNFe(sel);
    EXPECT_EQ(situacoes(1400, 1400), "D1R--");
    EXPECT_EQ(log.last(), "NFe: 000001400 : Código 225  Rejeicao: Falha no Schema XML da NFe #ff0000");

    // a protocol naming another key changes nothing
    modo = TFormaEmissao{1, QStringLiteral("Normal"), {}};
    kit::fake().answer("NFeAutorizacao4", kit::TaxAnswer::OtherKey);
    auto outra = notas(1, 1401);
    log.clear();
    envio->transmitirLoteNFe(outra);
    EXPECT_EQ(situacoes(1401, 1401), "P1R--");
    EXPECT_EQ(log.last(), "Processando retorno... #000000");
}

TEST_F(EnvioNFe, AnEpecNoteIsSentAgainIgnoringTheKitsMode)
{
    tpEmis = 4;
    notas(1, 1400);
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P', forma_emissao = '4' WHERE id_nota_fiscal = 1400"));
    // the EPEC registration of the resolve re-sends the note at once
    TRetornoManager registro;
    registro.chaveAcesso = kit::nfeKey(1400, 4);
    registro.situacao = QStringLiteral("124");
    registro.descricaoSituacao = QStringLiteral("124 - EPEC recebido");
    modo = TFormaEmissao{4, QStringLiteral("EPEC"), QStringLiteral("SEFAZ FORA DO AR")};
    nfe.SetModoOperacao(fiscalkit::moEPEC);
    retorno->aplicarSituacaoNFe(retorno->converterRetornoNFe(1400, registro, QStringLiteral("EPEC")), true);
    EXPECT_EQ(situacoes(1400, 1400), "A4RXN");
    const auto pedidos = kit::fake().requests();
    ASSERT_FALSE(pedidos.empty());
    EXPECT_EQ(pedidos.front().service, "NFeAutorizacao4");
    EXPECT_NE(pedidos.front().authorizer, "EPEC");
    EXPECT_EQ(log.first(), "Envio NFe... #000000");
    EXPECT_EQ(log.last(), "NFe: 000001400 : Autorizado o uso da NF-e #008000");
}

namespace {

class ResolveNFe : public EnvioNFe {
protected:
    void SetUp() override
    {
        EnvioNFe::SetUp();
        envio->confirmar = [this](const QString& p) {
            perguntas << p;
            return resposta;
        };
        envio->atualizarSelecao = [this] { ++atualizacoes; };
        envio->FNumeroTentativas = 0;
    }
    QStringList perguntas;
    bool resposta = true;
    int atualizacoes = 0;
};

const QString kPergunta = QStringLiteral("Deseja resolver todos os documentos em \"Processamento\" deste mesmo Lote/Recibo?");

} // namespace

TEST_F(ResolveNFe, AWholeBatchByItsReceiptWhenTheUserSaysYes)
{
    kit::fake().setProcessingQueries(1);
    auto sel = notas(2);
    envio->transmitirLoteNFe(sel);
    ASSERT_EQ(situacoes(1400, 1401), "P1R--,P1R--");
    // a note whose XML file is already stored keeps it
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET arquivo_nfe = 'guardado' WHERE id_nota_fiscal = 1401"));
    log.clear();
    envio->resolverNFeFacade({sel.front()});
    EXPECT_EQ(perguntas, QStringList{kPergunta});
    EXPECT_EQ(situacoes(1400, 1401), "A1RXN,A1RXN");
    EXPECT_EQ(valor(QStringLiteral("SELECT arquivo_nfe FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 1401")).toString(),
              "guardado");
    EXPECT_EQ(log, (QStringList{"Processando retorno... #000000", "NFe: 000001400 : Autorizado o uso da NF-e #008000",
                                "Processando retorno... #000000", "NFe: 000001401 : Autorizado o uso da NF-e #008000"}));
    EXPECT_EQ(atualizacoes, 1);
}

// A note alone on a receipt the authority has processed is resolved by its key, without the
// whole-batch question.
TEST_F(ResolveNFe, ANoteAloneOnAProcessedReceiptIsResolvedByKeyWithoutAQuestion)
{
    kit::fake().setProcessingQueries(1);
    auto sel = notas(1);
    envio->transmitirLoteNFe(sel);
    ASSERT_EQ(situacoes(1400, 1400), "P1R--");
    log.clear();
    envio->resolverNFeFacade(sel);
    EXPECT_TRUE(perguntas.isEmpty()) << perguntas.join(u'|').toStdString();
    EXPECT_EQ(situacoes(1400, 1400), "A1RXN");
    EXPECT_EQ(log, (QStringList{"Consultando NFe ... #000000", "Processando retorno... #000000",
                                "NFe: 000001400 : Autorizado o uso da NF-e #008000", " #000000"}));
}

// A note of the receipt that left processing meanwhile is not touched by the whole-batch resolve.
TEST_F(ResolveNFe, AWholeBatchLeavesANoteAlreadyOutOfProcessingAlone)
{
    kit::fake().setProcessingQueries(1);
    auto sel = notas(2);
    envio->transmitirLoteNFe(sel);
    ASSERT_EQ(situacoes(1400, 1401), "P1R--,P1R--");
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 1401"));
    log.clear();
    envio->resolverNFeFacade({sel.front()});
    EXPECT_EQ(perguntas, QStringList{kPergunta});
    EXPECT_EQ(situacoes(1400, 1401), "A1RXN,D1R--");
    EXPECT_EQ(log, (QStringList{"Processando retorno... #000000", "NFe: 000001400 : Autorizado o uso da NF-e #008000"}));
}

TEST_F(ResolveNFe, NoToTheBatchResolvesOnlyTheSelectedNotesByKey)
{
    kit::fake().setProcessingQueries(1);
    auto sel = notas(2);
    envio->transmitirLoteNFe(sel);
    resposta = false;
    log.clear();
    envio->resolverNFeFacade({sel.front()});
    EXPECT_EQ(perguntas, QStringList{kPergunta});
    EXPECT_EQ(situacoes(1400, 1401), "A1RXN,P1R--");
    EXPECT_EQ(log, (QStringList{"Consultando NFe ... #000000", "Processando retorno... #000000",
                                "NFe: 000001400 : Autorizado o uso da NF-e #008000", " #000000"}));
}

// The resolve runs in the normal mode and in mode 3; any other mode refuses and changes nothing.
TEST_F(ResolveNFe, RunsOnlyInTheNormalModeAndMode3)
{
    auto sel = notas(1);
    kit::fake().authorise(kit::nfeKey(1400).toStdString(), "nfe");
    const struct {
        TFormaEmissao modo;
        const char* mensagem;
        const char* situacao;
    } casos[] = {
        {TFormaEmissao{6, QStringLiteral("SVC-AN"), {}}, "Atenção! Somente é possível utilizar o Resolve no modo Normal!", "P1---"},
        {TFormaEmissao{2, QStringLiteral("FS-DA"), {}}, "Atenção! Somente é possível utilizar o Resolve no modo Normal!", "P1---"},
        {TFormaEmissao{3, QStringLiteral("SCAN"), {}}, "", "A1--N"},
        {TFormaEmissao{1, QStringLiteral("Normal"), {}}, "", "A1--N"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo.codigo);
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P', arquivo_nfe = NULL, numero_protocolo = NULL "
                               "WHERE id_nota_fiscal = 1400"));
        mensagens.clear();
        modo = c.modo;
        envio->resolverNFeFacade(sel);
        EXPECT_EQ(mensagens.join(u'|').toStdString(), c.mensagem);
        EXPECT_EQ(situacoes(1400, 1400).toStdString(), c.situacao);
    }
}

TEST_F(ResolveNFe, NoteByNote)
{
    // a note alone on its receipt asks nothing; one without a key goes back to typing;
    // a note the authority does not know is rejected; a mode other than normal refuses
    auto sel = notas(3);
    // the third note was sent, so the kit keeps its authorised file; its XML is stored
    // (marked here), and the resolve keeps the stored one
    std::vector<NotaSelecionada> enviada{sel[2]};
    envio->transmitirLoteNFe(enviada);
    EXPECT_TRUE(valor(QStringLiteral("SELECT arquivo_nfe FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 1402"))
                    .toString()
                    .contains(QStringLiteral("<nfeProc")))
        << "the kit's file is in place";
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P', numero_recibo = '351000000000001' "
                           "WHERE id_nota_fiscal = 1400"));
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P', chave_acesso = NULL WHERE id_nota_fiscal = 1401"));
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P', arquivo_nfe = 'guardado', numero_recibo = NULL, "
                           "numero_protocolo = NULL WHERE id_nota_fiscal = 1402"));
    kit::fake().authorise(kit::nfeKey(1400).toStdString(), "nfe");
    log.clear();

    modo = TFormaEmissao{6, QStringLiteral("SVC-AN"), QStringLiteral("x")};
    envio->resolverNFeFacade(sel);
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!")});
    EXPECT_EQ(situacoes(1400, 1402), "P1R--,P1---,P1-X-");

    modo = TFormaEmissao{1, QStringLiteral("Normal"), {}};
    mensagens.clear();
    envio->resolverNFeFacade(sel);
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_EQ(situacoes(1400, 1402), "A1R-N,D1---,A1-XN");
    EXPECT_EQ(valor(QStringLiteral("SELECT arquivo_nfe FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 1402")).toString(),
              "guardado");
    EXPECT_TRUE(log.contains("Resolvendo NFe... #000000"));
    EXPECT_TRUE(log.contains("NFe Resolvida!! #000000"));

    // a note still in processing at the authority stays so
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 1401"));
    log.clear();
    TRetornoManager r = retorno->converterProtocoloNFe(TRetornoManager{0, {}, {}, kit::nfeKey(1401), {}, {}, {}, {}, {}, "105",
                                                                        "Lote em processamento"},
                                                        1401);
    envio->aplicarConsultaNFe(1401, kit::nfeKey(1401), r);
    EXPECT_EQ(situacoes(1401, 1401), "P1---");
    EXPECT_EQ(log, (QStringList{"Setando parâmetros ... #000000", "Resolvendo NFe... #000000", "Processando retorno... #000000",
                                "NFe: 000001401 : Código 105  Lote em processamento #ff0000"}));
}

TEST_F(ResolveNFe, AFailingQueryEndsTheLoopRefreshesAndLogsInRed)
{
    auto sel = notas(2);
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal IN (1400, 1401)"));
    kit::fake().authorise(kit::nfeKey(1401).toStdString(), "nfe");
    // the kit refuses the first note's key before asking
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET chave_acesso = '3524051234567800019555001000001400187654321X' "
                           "WHERE id_nota_fiscal = 1400"));
    envio->resolverNFeFacade(sel);
    EXPECT_EQ(situacoes(1400, 1401), "P1---,P1---");
    EXPECT_EQ(log, (QStringList{"Consultando NFe ... #000000",
                                "Chave de acesso inválida: \"3524051234567800019555001000001400187654321X\". #ff0000"}));
    EXPECT_EQ(atualizacoes, 2);
}

namespace {

class CancelamentoNFe : public EnvioNFe {
protected:
    void SetUp() override
    {
        EnvioNFe::SetUp();
        retorno->resposta.justificativa = QStringLiteral("Pedido cancelado pelo cliente antes da entrega");
        retorno->resposta.cancelamento_nota = true;
        envio->aposCancelamento = [this](int id) { cancelados << id; };
    }
    // Note 1400 authorised here and at the authority, with outgoing note 109 behind it.
    void autorizada()
    {
        notas(1, 1400);
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A', numero_protocolo = '135240000000001' "
                               "WHERE id_nota_fiscal = 1400"));
        executa(QStringLiteral("UPDATE talvo_mat.nota_saida SET id_nota_fiscal = 1400, situacao = 'I', data_cancelamento = NULL "
                               "WHERE sequencial_nota_saida = 109"));
        kit::fake().authorise(kit::nfeKey(1400).toStdString(), "nfe", "135240000000001");
    }
    QString estado()
    {
        return valor(QStringLiteral("SELECT nf.situacao || '|' || NVL(nf.numero_protocolo_cancelamento, '-') || '|' || "
                                    "NVL2(nf.xml_cancelamento, 'X', '-') || '|' || NVL(nf.justificativa_cancelamento, '-') || '|' || "
                                    "ns.situacao FROM talvo_nfe.nota_fiscal nf, talvo_mat.nota_saida ns "
                                    "WHERE nf.id_nota_fiscal = 1400 AND ns.sequencial_nota_saida = 109"))
            .toString();
    }
    int eventos() const
    {
        int n = 0;
        for (const auto& r : kit::fake().requests())
            n += r.service == "NFeRecepcaoEvento4";
        return n;
    }
    QList<int> cancelados;
};

} // namespace

TEST_F(CancelamentoNFe, SelectionRefusalsInOrder)
{
    auto sel = notas(2);
    sel[0].numero_documento = QStringLiteral("1400");
    sel[1].numero_documento = QStringLiteral("1401");
    for (auto& n : sel)
        n.situacao = QStringLiteral("A");
    using C = edoc::nativo::EnvioNFeNativo::ChecagemCancelamento;
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        C checagem;
        QString mensagem;
    };
    const Caso casos[] = {
        {"not authorised", [&] { sel[1].situacao = QStringLiteral("D"); sel[0].situacao = QStringLiteral("P"); }, C{3, true, true},
         QStringLiteral("Não é permitido o cancelamento da(s) nota(s) 1400,1401 pois somente é permitido o cancelamento de "
                        "notas fiscais Autorizadas! ")},
        {"SCAN note in normal mode", [&] { sel[0].situacao = sel[1].situacao = QStringLiteral("A"); sel[1].forma_emissao = QStringLiteral("3"); },
         C{1, true, true},
         QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida "
                        "em Contigência SCAN ")},
        {"slaughter closed", [] {}, C{3, true, true},
         QStringLiteral("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso "
                        "seja necessário reabra a apuração.!")},
        {"tax guide", [] {}, C{3, false, true},
         QStringLiteral("Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de "
                        "Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir "
                        "com o cancelamento.")},
        {"nothing selected", [&] { sel.clear(); }, C{3, true, true},
         QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        mensagens.clear();
        QString saida;
        EXPECT_FALSE(envio->verificaSelecaoCancelamento(sel, c.checagem, saida));
        EXPECT_EQ(mensagens, QStringList{c.mensagem});
    }
    auto ok = notas(1, 1410);
    ok[0].situacao = QStringLiteral("A");
    QString saida;
    mensagens.clear();
    EXPECT_TRUE(envio->verificaSelecaoCancelamento(ok, C{1, false, false}, saida));
    EXPECT_EQ(saida, "1");
    EXPECT_TRUE(mensagens.isEmpty());
}

TEST_F(CancelamentoNFe, TheAuthoritysCancellationReversesTheNoteOnce)
{
    autorizada();
    envio->cancelarNFe(1400, true);
    EXPECT_EQ(eventos(), 1);
    const QString s = estado();
    EXPECT_TRUE(s.startsWith("C|")) << s.toStdString();
    EXPECT_TRUE(s.endsWith("|X|Pedido cancelado pelo cliente antes da entrega|C")) << s.toStdString();
    EXPECT_NE(s.section('|', 1, 1), "-");
    EXPECT_EQ(cancelados, QList<int>{1400});
    EXPECT_EQ(log.mid(0, 3), (QStringList{"Configurando Cancelamento... #000000", "Carregando dados Cancelamento... #000000",
                                          "Recebendo Retorno... #000000"}));
    EXPECT_EQ(log.last().right(8), " #008000");
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(CancelamentoNFe, ARejectedEventRollsBackAndLeavesTheNoteInProcessing)
{
    autorizada();
    kit::fake().answer("NFeRecepcaoEvento4", kit::TaxAnswer::EventRejected);
    envio->cancelarNFe(1400, true);
    EXPECT_EQ(estado(), "P|-|-|-|I");
    EXPECT_TRUE(cancelados.isEmpty());
    EXPECT_EQ(log.last().right(8), " #ff0000");
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(CancelamentoNFe, AFailedQueryAfterAnAcceptedEventStillCancels)
{
    autorizada();
    kit::fake().answer("NFeConsultaProtocolo4", kit::TaxAnswer::Http500);
    envio->cancelarNFe(1400, true);
    const QString s = estado();
    EXPECT_TRUE(s.startsWith("C|")) << s.toStdString();
    EXPECT_NE(s.section('|', 1, 1), "-");
    EXPECT_EQ(cancelados, QList<int>{1400});
    // the event's registration time, stamped by the authority in its own zone: within a
    // day of now (not the day's date, which differs from the machine's around midnight)
    EXPECT_EQ(valor(QStringLiteral("SELECT CASE WHEN ABS(data_cancelamento - SYSDATE) < 1 THEN 1 ELSE 0 END "
                                   "FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 1400")).toInt(),
              1);
}

TEST_F(CancelamentoNFe, RefusalsOfOneNoteAndTheDatabaseOnlyCancellation)
{
    autorizada();
    // linked to an MDF-e still authorised
    executa(QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_nota_fiscal) VALUES (1, 600, 1400)"));
    executa(QStringLiteral("UPDATE talvo_fis.mdfe SET situacao_mdfe = 'A' WHERE id_mdfe = 600"));
    envio->cancelarNFe(1400, true);
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].startsWith(QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um "
                                                       "MDFe que está com a situação \"")));
    EXPECT_TRUE(mensagens[0].endsWith(QStringLiteral("\"!")));
    // a closed MDF-e does not hold the note; a company without NF-e never asks the authority
    executa(QStringLiteral("UPDATE talvo_fis.mdfe SET situacao_mdfe = 'C' WHERE id_mdfe = 600"));
    envio->cancelarNotaSemNFe(1400);
    EXPECT_EQ(eventos(), 0);
    EXPECT_EQ(estado().section('|', 0, 0), "C");
    EXPECT_EQ(estado().section('|', 4, 4), "C");
    mensagens.clear();
    envio->cancelarNFe(1400, true);
    EXPECT_EQ(mensagens,
              QStringList{QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!")});
    EXPECT_EQ(eventos(), 0);
}

TEST_F(CancelamentoNFe, VoidingARange)
{
    const TRetornoManager r = envio->InutilizarNFe(24, QStringLiteral("12345678000195"), QStringLiteral("55"),
                                                   QStringLiteral("1"), QStringLiteral("1500"), QStringLiteral("1510"),
                                                   QStringLiteral("Numeracao pulada por falha do sistema"));
    EXPECT_EQ(r.codigoRetorno, "102");
    EXPECT_FALSE(r.protocolo.isEmpty());
}

TEST_F(CancelamentoNFe, TheVoidingWindowReachesTheLivingNativeWindow)
{
    {
        edoc::TF_eDoc_Nativo& w = janela();
        kit::configure(w.spdNFe, kit::install().nfeConfig);
        ASSERT_NE(inutilizarNFeRegistrado(), nullptr);
        const ResultadoInutilizacao r = inutilizarNFeRegistrado()->InutilizarNFe(
            24, QStringLiteral("12345678000195"), QStringLiteral("55"), QStringLiteral("1"), QStringLiteral("1600"),
            QStringLiteral("1601"), QStringLiteral("Numeracao pulada por falha do sistema"));
        EXPECT_EQ(r.codigoRetorno, "102");
    }
    janela_.reset();
    EXPECT_EQ(inutilizarNFeRegistrado(), nullptr);
}

namespace {

// The window's NF-e send, its kit on the fake authority.
class EnvioNFeJanela : public EnvioNFe {};

} // namespace

// After the send the pallet voucher of the selection's note is previewed; a note without
// pallets previews nothing.
TEST_F(EnvioNFeJanela, ASendPreviewsTheNotesPalletVoucher)
{
    notas(1);
    executa(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, "
                           "serie, id_nota_fiscal) VALUES (98400, 1400, 1, 2, '1', 1400)"));
    executa(QStringLiteral("INSERT INTO talvo_ven.vale_pallet (id_vale_pallet, sequencial_nota_saida, quantidade_pallet) "
                           "VALUES (98400, 98400, 7)"));
    QStringList vistos;
    QString pagina;
    report::Report::setScreenHandler([&](report::Report& r) {
        vistos << r.name;
        pagina = r.generate().textDump();
    });
    struct Volta {
        ~Volta() { report::Report::setScreenHandler(report::Report::ScreenHandler()); }
    } volta;
    // the slips after the send are other tests'
    const auto boletos = std::exchange(passosNativos().gerenciarBoletosFaturamento, nullptr);
    struct VoltaBoletos {
        std::function<void(TF_eDoc_Nativo&, db::Query*)> passo;
        ~VoltaBoletos() { passosNativos().gerenciarBoletosFaturamento = passo; }
    } voltaBoletos{boletos};
    TF_eDoc_Nativo& w = janela();
    kit::configure(w.spdNFe, kit::install().nfeConfig);
    ui::testing::ScriptedAnswerer respostas;
    nativo::NFeNativa nfe(w);
    nfe.envio.montarTX2NFe = [this](int id) { return kit::nfeTx2(id, tpEmis); };
    nfe.envio.esperar = [](int) {};
    // the mails after the send select again from the window's tabs; they are other tests'
    nfe.envio.aposEnvio = [] {};
    w.Q_NFeSelecionada->Close();
    w.Q_NFeSelecionada->Open();
    nfe.enviarNFeFacade(w.Q_NFeSelecionada);
    EXPECT_EQ(situacoes(1400, 1400), "A1RXN");
    EXPECT_EQ(vistos, QStringList{QStringLiteral("ValePallet")});
    EXPECT_TRUE(pagina.contains(QStringLiteral("ppDBTextNota \"1400\""))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("ppDBTextQuantidade \"7\""))) << pagina.toStdString();
    EXPECT_TRUE(respostas.messages().empty());
}
