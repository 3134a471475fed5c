// The slip dialog of one title over the receivables fixture: routing by the account's
// remittance kind and the button, the base date and justification checks, the bank
// number made before registration, batch mode turning every refusal into an
// inconsistency of the title, and the e-mail button. The engine and the registration
// client are recorded; the titles query of the service runs for real.

#include "finance/receivables/slips/U_EdocImpressaoBoleto.h"
#include "finance/receivables/slips/U_PlugBoleto.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "platform/dataaware/Controls.h"
#include "tests/finance/ReceivablesFixture.h"
#include "tests/support/fakeplugboleto/FakePlugBoleto.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QPlainTextEdit>

namespace talvo::test {
namespace {

using namespace finance;
using ui::testing::ScriptedAnswerer;

// Adds bank accounts of three remittance kinds to the seed data and replaces the actions behind
// the dialog with lambdas that append one line each to chamadas. A test clicks a button and
// compares that list, which proves both which actions ran and in what order. The flags below
// decide what the replaced actions return or throw.
class JanelaBoleto : public ReceivablesFixture {
protected:
    // The base SetUp has to run first: the updates below change titles and parameters that it
    // inserts.
    void SetUp() override
    {
        ReceivablesFixture::SetUp();
        exec("INSERT INTO talvo_fin.banco (codigo_banco, nome, sequencial_conta_corrente, local_pagamento) "
             "VALUES (1, 'BANCO UM', 5, 'PAGAVEL EM QUALQUER BANCO')");
        exec("INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, numero_conta, digito, tipo_remessa) "
             "VALUES (5, 1, 1, '12345', '6', 'PB')");
        exec("INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, numero_conta, tipo_remessa) "
             "VALUES (6, 1, 1, '22222', 'PM')");
        exec("INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, numero_conta, tipo_remessa) "
             "VALUES (7, 1, 1, '33333', 'CN')");
        // Species 2 carries a bank and an agreement id of its own, unlike species 1 from the base
        // fixture. Title 2 is moved to it below, which is what sends that title to the service.
        exec("INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, id_convenio_plugboleto) "
             "VALUES (2, 'BOLETO REGISTRADO', 'CO', 1, 'CONV-9')");
        // Covers the pair of species 1 and account 5, so of the titles set up below title 1 alone
        // meets it. That is why its registration shows homologada=1 and those of titles 2 and 4
        // show an empty value.
        exec("INSERT INTO talvo_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente, homologado) "
             "VALUES (1, 1, 5, 1)");
        exec("UPDATE talvo_fin.parametros SET enviar_email_boleto = 1 WHERE codigo_empresa = 1");
        // 1: account PB; 2: account CN with a species of the service; 4: account PM; 6: no account.
        exec("UPDATE talvo_fin.titulo_receber SET codigo_banco = 1, sequencial_conta_corrente = 5 WHERE sequencial_titulo_receber = 1");
        exec("UPDATE talvo_fin.titulo_receber SET codigo_banco = 1, sequencial_conta_corrente = 7, id_especie_cobranca = 2 "
             "WHERE sequencial_titulo_receber = 2");
        // Title 4 gets a bank number in place of the fixture's single point, so a test can see
        // that an existing number is kept.
        exec("UPDATE talvo_fin.titulo_receber SET codigo_banco = 1, sequencial_conta_corrente = 6, numero_titulo_banco = '000777' "
             "WHERE sequencial_titulo_receber = 4");
        exec("UPDATE talvo_fin.titulo_receber SET codigo_banco = 1, sequencial_conta_corrente = 7 WHERE sequencial_titulo_receber = 5");
        // A reference to the shared set of actions, not a copy: the assignments below take effect
        // for the dialog and last until TearDown resets them.
        AcoesBoletoTitulo& a = AcoesBoleto();
        // The base date is recorded as days from today, or as a dash when it is invalid. Viewing
        // title 5 with option 0 and today's date gives: gera V 0 0 Cliente pediu 2a via
        // imprimir=0.
        a.gerarBoleto = [this](TF_eDocImpressaoBoleto& e, const QString& op, int opcao, const QDate& base, const QString& just) {
            chamadas << QStringLiteral("gera %1 %2 %3 %4 imprimir=%5")
                            .arg(op)
                            .arg(opcao)
                            .arg(base.isValid() ? QString::number(hoje.daysTo(base)) : QStringLiteral("-"))
                            .arg(just)
                            .arg(e.Imprimir);
            // Thrown after the call is recorded, so a failing generation still leaves its line in
            // chamadas.
            if (falhaLocal)
                throw std::runtime_error("Conta corrente sem convênio.");
            return geraBoleto;
        };
        a.imprimeBoletoGerado = [this](TF_eDocImpressaoBoleto&, double t, bool v) {
            chamadas << QStringLiteral("mostra %1 %2").arg(t).arg(v ? "V" : "I");
            return true;
        };
        a.gerarNotificacao = [this](TF_eDocImpressaoBoleto&, double t) {
            chamadas << QStringLiteral("notifica %1").arg(t);
            return notifica;
        };
        // Reads the fields of the two queries that the dialog hands over, so the expected line
        // also checks what those queries selected. The arg form with several strings replaces all
        // markers in one pass, so a percent sign in a field is not taken for a marker.
        a.enviar = [this](db::Query& t, db::Query& o) {
            chamadas << QStringLiteral("registra %1 nn=%2 banco=%3 conta=%4 homologada=%5 hibrido=%6 obs=%7")
                            .arg(t.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString(),
                                 t.FieldByName("NUMERO_TITULO_BANCO")->AsString(), t.FieldByName("CODIGO_BANCO")->AsString(),
                                 t.FieldByName("CONTA_CORRENTE_DEFAULT")->AsString(),
                                 t.FieldByName("conta_homologada")->AsString(), t.FieldByName("hibrido")->AsString(),
                                 o.FieldByName("OBSERVACAO_BOLETO")->AsString());
        };
        a.consultar = [this](db::Query& s, const QString& modo, const QString& just) {
            chamadas << QStringLiteral("consulta %1 %2 %3 cnpj=%4")
                            .arg(s.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString(), modo, just,
                                 s.FieldByName("CNPJ")->AsString());
        };
        a.imprimePdf = [this](db::Query& s) { chamadas << "pdf " + s.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString(); };
        a.recarregaBoletosDetalhe = [this] { chamadas << QStringLiteral("recarrega"); };
    }

    // The actions capture this fixture, so the defaults must be back before the test object goes
    // away.
    void TearDown() override
    {
        AcoesBoletoPadrao();
        ReceivablesFixture::TearDown();
    }

    // The default text has 20 characters and passes the minimum of ten that the dialog asks for;
    // the tests pass curta, with five, to be refused.
    void preenche(TF_Titulo_Receber_Novo_Detalhe_Boleto& j, const QString& justificativa = QStringLiteral("Cliente pediu 2a via"))
    {
        j.mmJustificativa->setPlainText(justificativa);
    }

    // Lists the whole table, including the row that the base fixture inserts for title 2 unless
    // the test deletes it.
    QString inconsistencias()
    {
        return rows("SELECT sequencial_titulo_receber, descricao FROM talvo_fin.titulo_receb_inconsistencia "
                    "ORDER BY id_titulo_receb_inconsistencia");
    }

    // One line per recorded action, in call order. Tests with several cases clear it between them
    // or compare the accumulated list.
    QStringList chamadas;
    // This flag and the two below are read when an action runs, not when it is installed, so a
    // test can change them between two clicks.
    bool geraBoleto = true;
    bool falhaLocal = false;
    bool notifica = true;
};

TEST_F(JanelaBoleto, RoutesByRemittanceKindAndButton)
{
    struct Caso {
        int titulo;
        bool visualiza;
        QStringList esperado;
    };
    const QString j = QStringLiteral("Cliente pediu 2a via");
    // Each case gives the title, the button (true for view) and the full list of actions expected.
    // The view cases of the service ask for TITULOS_RECEBER and end by showing the slip; the print
    // case of title 4 asks for FINANCEIRO and takes the PDF instead.
    const std::vector<Caso> casos = {
        // "PB": registered for viewing, generated locally for printing.
        {1, true,
         {"registra 1 nn=1 banco=001 conta=12345 homologada=1 hibrido=true obs=", "consulta 1 TITULOS_RECEBER " + j + " cnpj=11.111.111/0001-11",
          "recarrega", "mostra 1 V"}},
        {1, false, {"gera I 0 0 " + j + " imprimir=1"}},
        // A species of the service routes as "PB" whatever the account's kind.
        {2, true, {"registra 2 nn=1 banco=001 conta=33333 homologada= hibrido=true obs=", "consulta 2 TITULOS_RECEBER " + j + " cnpj=11.111.111/0001-11",
                   "recarrega", "mostra 2 V"}},
        // "PM" prints through the service's PDF, its bank number kept.
        {4, false, {"registra 4 nn=000777 banco=001 conta=22222 homologada= hibrido=true obs=", "consulta 4 FINANCEIRO " + j + " cnpj=11.111.111/0001-11",
                    "pdf 4", "recarrega"}},
        // Another kind, or no account: local.
        {5, true, {"gera V 0 0 " + j + " imprimir=0"}},
        {6, true, {"gera V 0 0 " + j + " imprimir=0"}},
    };
    for (const Caso& c : casos) {
        // Title and button in one number: 21 is title 2 viewed, 10 is title 1 printed.
        SCOPED_TRACE(c.titulo * 10 + c.visualiza);
        // Titles 1 and 2 draw their number from the same bank. Setting its counter back to zero
        // lets both cases expect nn=1, whatever ran before.
        exec("UPDATE talvo_fin.banco SET numero_boleto = 0");
        chamadas.clear();
        // A new dialog for each case, because a dialog remembers the slip it generated and would
        // show that one again.
        TF_Titulo_Receber_Novo_Detalhe_Boleto janela;
        janela.setSequencialTitulo(c.titulo);
        janela.show();
        preenche(janela);
        (c.visualiza ? janela.B_Visualiza : janela.B_Imprime)->click();
        EXPECT_EQ(chamadas, c.esperado);
        // After a completed run the value option is locked; a refusal leaves it enabled, as the
        // next tests check.
        EXPECT_FALSE(janela.opcaoValorHabilitada());
    }
    // rows joins several rows with semicolons, so a bare 6 also proves that the six dialogs leave
    // a single row under key 10.
    EXPECT_EQ(rows("SELECT numero FROM talvo.clausula_in WHERE chave = 10"), "6");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Title 5 takes the local route. The first click generates with V; the second, on the same dialog,
// skips generation and shows the existing slip with I.
TEST_F(JanelaBoleto, TheSecondLocalPrintReusesTheSlipItGenerated)
{
    TF_Titulo_Receber_Novo_Detalhe_Boleto janela;
    janela.setSequencialTitulo(5);
    janela.show();
    preenche(janela);
    janela.B_Visualiza->click();
    janela.B_Imprime->click();
    EXPECT_EQ(chamadas, QStringList({"gera V 0 0 Cliente pediu 2a via imprimir=0", "mostra 5 I"}));
    EXPECT_TRUE(janela.getNovoBoletoGerado());
}

TEST_F(JanelaBoleto, BaseDateAndJustificationAreAskedForUnlessLocked)
{
    // Answers are queued ahead of the click that raises the message, one for each message
    // expected.
    ScriptedAnswerer respostas;
    TF_Titulo_Receber_Novo_Detalhe_Boleto janela;
    janela.setSequencialTitulo(6);
    janela.show();
    // An invalid QDate stands for an empty base date. The justification is valid here, so the date
    // check is the one that refuses.
    janela.setDataBase(QDate());
    preenche(janela);
    respostas.answerMessage(ui::mrOk);
    janela.B_Visualiza->click();
    janela.setDataBase(hoje);
    preenche(janela, QStringLiteral("curta"));
    respostas.answerMessage(ui::mrOk);
    janela.B_Imprime->click();
    // An ASSERT, because the lines below index the list and must not run on a shorter one.
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("ATENÇÃO: É necessário informar a Data Base. Por favor verifique."));
    EXPECT_EQ(respostas.messages()[1].text,
              QStringLiteral("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."));
    // Both refusals come before any action, so nothing may have been recorded, and the option
    // stays open for a new try.
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_TRUE(janela.opcaoValorHabilitada());

    // Locked by the sales parameter: no date, no justification asked for.
    janela.habilitaOpcaoValorDocumento(true);
    EXPECT_TRUE(janela.edtDataBase->isReadOnly());
    EXPECT_FALSE(janela.dataBase().isValid());
    EXPECT_FALSE(janela.opcaoValorHabilitada());
    // No answer is queued here: the click must go through with an empty date and the five
    // characters still in the field. The dash in the expected line is that empty date.
    janela.B_Visualiza->click();
    EXPECT_EQ(chamadas, QStringList({"gera V 0 - curta imprimir=0"}));
    // Unlocking fills the date with today again, whereas HabilitaDesabilitaComponentes(false)
    // below empties it and disables the justification.
    janela.habilitaOpcaoValorDocumento(false);
    EXPECT_EQ(janela.dataBase(), hoje);
    EXPECT_FALSE(janela.edtDataBase->isReadOnly());
    janela.HabilitaDesabilitaComponentes(false);
    EXPECT_FALSE(janela.mmJustificativa->isEnabled());
    EXPECT_FALSE(janela.dataBase().isValid());
}

TEST_F(JanelaBoleto, UpdatedValueTakesTheLaterOfTodayAndTheOriginalDueDate)
{
    struct Caso {
        int titulo; // title 1 falls due in 10 days, title 2 fell due 5 days ago
        int diasBase; // base date typed after the option, from today
        int diasEsperados;
        QString recusa;
    };
    // Title 1 is due in 10 days, later than today, so the option proposes day 10; 9 is refused
    // against the due date and 12 accepted. Title 2 was due 5 days ago, so today wins with day 0,
    // and -1 is refused against the current date.
    const std::vector<Caso> casos = {
        {1, 9, 10, "A Data Base não pode ser menor que a data de vencimento!"},
        {2, -1, 0, "A Data Base não pode ser menor que a data corrente!"},
        {1, 12, 10, {}},
    };
    for (const Caso& c : casos) {
        // Title times 100 plus the typed offset: 109, 199 and 112 for the three cases.
        SCOPED_TRACE(c.titulo * 100 + c.diasBase);
        // Account 7 with species 1 is the combination that routes locally. Without it these titles
        // would go to registration, and the expected gera line would not appear.
        exec(QStringLiteral("UPDATE talvo_fin.titulo_receber SET sequencial_conta_corrente = 7, id_especie_cobranca = 1 "
                            "WHERE sequencial_titulo_receber = %1").arg(c.titulo));
        chamadas.clear();
        ScriptedAnswerer respostas;
        TF_Titulo_Receber_Novo_Detalhe_Boleto janela;
        janela.setSequencialTitulo(c.titulo);
        janela.show();
        preenche(janela);
        janela.setOpcaoValor(2);
        // Called directly after the option is set, since this handler is what proposes the base
        // date. The date typed by the test must come after it, or it would be overwritten.
        janela.rdgValorDocumentoClick();
        EXPECT_EQ(hoje.daysTo(janela.dataBase()), c.diasEsperados);
        janela.setDataBase(hoje.addDays(c.diasBase));
        // An answer is queued for the refused cases alone; the accepted one must show no message
        // at all.
        if (!c.recusa.isEmpty())
            respostas.answerMessage(ui::mrOk);
        janela.B_Visualiza->click();
        if (c.recusa.isEmpty()) {
            EXPECT_EQ(chamadas, QStringList({QStringLiteral("gera V 2 %1 Cliente pediu 2a via imprimir=0").arg(c.diasBase)}));
            EXPECT_TRUE(respostas.messages().empty());
        } else {
            EXPECT_TRUE(chamadas.isEmpty());
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0].text, c.recusa);
        }
    }
}

TEST_F(JanelaBoleto, AFailingBankNumberStopsTheRegistration)
{
    // Title 2's bank is gone: its number cannot be made, so nothing is registered.
    exec("UPDATE talvo_fin.titulo_receber SET codigo_banco = NULL WHERE sequencial_titulo_receber = 2");
    // The species has a bank of its own, so clearing the title's bank alone would leave one to
    // take the number from.
    exec("UPDATE talvo_fin.especie_cobranca SET codigo_banco = NULL WHERE id_especie_cobranca = 2");
    ScriptedAnswerer respostas;
    TF_Titulo_Receber_Novo_Detalhe_Boleto janela;
    janela.setSequencialTitulo(2);
    janela.show();
    preenche(janela);
    respostas.answerMessage(ui::mrOk);
    janela.B_Visualiza->click();
    EXPECT_TRUE(chamadas.isEmpty()) << chamadas.join('\n').toStdString();
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Título sem banco: não é possível gerar o nosso número."));
    // The single point is the value the fixture inserts: the failed attempt must not have written
    // a number.
    EXPECT_EQ(rows("SELECT numero_titulo_banco FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 2"), ".");
    EXPECT_TRUE(janela.opcaoValorHabilitada());

    // In a slip run the same failure is the title's inconsistency, and the dialog closes.
    exec("DELETE FROM talvo_fin.titulo_receb_inconsistencia");
    TF_Titulo_Receber_Novo_Detalhe_Boleto lote;
    lote.setSequencialTitulo(2);
    // Set before the click, as it decides whether a failure becomes a message or a row in the
    // inconsistency table.
    lote.ImpressaoBoletoPelaTelaTituloReceber = true;
    lote.show();
    preenche(lote);
    lote.B_Visualiza->click();
    EXPECT_FALSE(lote.isVisible());
    EXPECT_TRUE(chamadas.isEmpty());
    // Still the one message of the first dialog: the batch run adds none, and no answer was queued
    // for it.
    EXPECT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(inconsistencias(), QStringLiteral("2|Título sem banco: não é possível gerar o nosso número."));
}

TEST_F(JanelaBoleto, BatchModeRecordsRefusalsAsInconsistenciesAndCloses)
{
    exec("DELETE FROM talvo_fin.titulo_receb_inconsistencia");
    // The dialog passes its choices and the homologation flag to the open titles window and its
    // detail, so both must exist before the first case.
    TF_Titulo_Receber_Novo lista;
    lista.show();
    // The global pointer must name the detail that belongs to this window; otherwise the flag
    // checked in the loop would be read from another object.
    ASSERT_EQ(F_Titulo_Receber_Novo_Detalhe, lista.F_Detalhe);
    TF_Titulo_Receber_Novo_Detalhe& detalhe = *lista.F_Detalhe;
    struct Caso {
        int titulo;
        QString justificativa;
        bool falha;
        int avisos;
    };
    // A short justification warns and leaves the title unprinted; an error of the
    // generation is written for the title; neither raises.
    ScriptedAnswerer respostas;
    // The failing case sits between the other two, so the last one also shows that a failure does
    // not carry over to the next title.
    for (const Caso& c : std::vector<Caso>{{5, "curta", false, 1}, {6, "Cliente pediu 2a via", true, 0}, {5, "Cliente pediu 2a via", false, 0}}) {
        falhaLocal = c.falha;
        if (c.avisos)
            respostas.answerMessage(ui::mrOk);
        TF_Titulo_Receber_Novo_Detalhe_Boleto janela;
        janela.setSequencialTitulo(c.titulo);
        janela.ImpressaoBoletoPelaTelaTituloReceber = true;
        janela.show();
        preenche(janela, c.justificativa);
        // Sets the engine's flag by hand. The dialog is expected to copy it to the detail window,
        // true for title 6 and back to false for the last case.
        janela.F_eDocImpressaoBoleto->VDivergenciaHomologacao = c.falha;
        janela.B_Imprime->click();
        // The warned dialog stays open so the text can be corrected; the other two close, after an
        // error as after a success.
        EXPECT_EQ(janela.isVisible(), c.avisos > 0);
        if (!c.avisos)
            EXPECT_EQ(detalhe.vErroHomologacao, c.falha);
    }
    EXPECT_EQ(respostas.messages().size(), 1u);
    // Two lines for three cases: the short justification is refused before generation, while the
    // failing call is recorded before it throws.
    EXPECT_EQ(chamadas, QStringList({"gera I 0 0 Cliente pediu 2a via imprimir=1", "gera I 0 0 Cliente pediu 2a via imprimir=1"}));
    EXPECT_EQ(inconsistencias(), QStringLiteral("6|Conta corrente sem convênio."));
    // The choices the titles window replays for the next titles.
    EXPECT_EQ(lista.ImprimeVisualiza, "I");
    // These are the values of the last case, which is also the last dialog to get past the checks.
    EXPECT_EQ(lista.ImpressaoBoletoDataBase, hoje);
    EXPECT_EQ(lista.ImpressaoBoletoJustificativa, "Cliente pediu 2a via");
    EXPECT_EQ(lista.ImpressaoBoletoValorDocumento, 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(JanelaBoleto, EmailButtonFollowsTheCompanyParameterAndGeneratesOnce)
{
    ScriptedAnswerer respostas;
    {
        // Title 4 belongs to company 2, whose parameter is switched off here; title 5 below
        // belongs to company 1, for which SetUp switched it on.
        exec("UPDATE talvo_fin.parametros SET enviar_email_boleto = 0 WHERE codigo_empresa = 2");
        TF_Titulo_Receber_Novo_Detalhe_Boleto janela;
        janela.setSequencialTitulo(4);
        janela.show();
        EXPECT_FALSE(janela.B_Envia->Visible());
        EXPECT_FALSE(janela.B_Envia->Enabled());
    }
    TF_Titulo_Receber_Novo_Detalhe_Boleto janela;
    janela.setSequencialTitulo(5);
    janela.show();
    EXPECT_TRUE(janela.B_Envia->Visible());
    preenche(janela, QStringLiteral("curta"));
    respostas.answerMessage(ui::mrOk);
    janela.B_Envia->click();
    preenche(janela);
    // The second click generates the slip but its notification fails. The third finds the slip
    // already made and repeats the notification alone.
    notifica = false;
    respostas.answerMessage(ui::mrOk);
    janela.B_Envia->click();
    notifica = true;
    respostas.answerMessage(ui::mrOk);
    janela.B_Envia->click();
    QStringList textos;
    for (const auto& m : respostas.messages())
        textos << m.text;
    EXPECT_EQ(textos, QStringList({"ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.",
                                   "Falha ao gerar Notificação de Envio de E-mail.",
                                   "Notificação de Envio de E-mail gerado com sucesso!"}));
    // One generation and two notifications for three clicks: the first click stopped at the
    // justification and left no line.
    EXPECT_EQ(chamadas, QStringList({"gera N 0 0 Cliente pediu 2a via imprimir=1", "notifica 5", "notifica 5"}));
}

TEST_F(JanelaBoleto, TheServiceQueryDeliversTheValueOfTheOption)
{
    // Title 1: 100.00, due in 10 days; option 0 the value, option 2 the updated value at the base date.
    TF_Titulo_Receber_Novo_Detalhe_Boleto janela;
    janela.setSequencialTitulo(1);
    // The dialog's own query is used without showing the dialog, so the statement is tested apart
    // from the buttons.
    db::Query& q = *janela.Q_ParametrosPlugBoleto;
    for (int opcao : {0, 1}) {
        // Closed before the parameters change, so that Open runs the statement again with the new
        // values.
        q.Close();
        q.ParamByName("TITULO_RECEBER")->SetAsFloat(1);
        q.ParamByName("OPCAO_VALOR")->SetAsFloat(opcao);
        q.ParamByName("DATA_BASE")->SetValue(hoje);
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1);
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR")->AsFloat(), 100.0);
        EXPECT_EQ(q.FieldByName("LOCAL_PAGAMENTO")->AsString(), "PAGAVEL EM QUALQUER BANCO");
        EXPECT_EQ(q.FieldByName("SacadoEnderecoPais")->AsString(), "Brasil");
    }
    // A written-off title gives no row.
    q.Close();
    // Title 3 has a settlement date. The option and the base date keep the values of the last
    // round, so the title is what changes.
    q.ParamByName("TITULO_RECEBER")->SetAsFloat(3);
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
}

// Generated on the first call and then shared by the tests of the process, which avoids making new
// keys for each. The fake server and the client settings must use the same set, or the TLS
// handshake would fail.
const TestCertificates& certificados()
{
    static const TestCertificates c = TestCertificates::generate(tempDir() + "/boleto_janela_certs");
    return c;
}

// The registration path with the real client against the loopback fake of the service.
class JanelaBoletoServico : public JanelaBoleto {
protected:
    void SetUp() override
    {
        JanelaBoleto::SetUp();
        // The configuration is global to the process, so the current one is saved here and put
        // back in TearDown.
        anterior = ConfiguracaoAtualPlugBoleto();
        ConfiguracaoPlugBoleto cfg;
        // Production and homologation addresses both point to the fake server, so no request
        // leaves the machine whichever environment is chosen.
        cfg.baseProducao = cfg.baseHomologacao = QString::fromStdString(servico.base());
        cfg.baseApiProducao = cfg.baseApiHomologacao = QString::fromStdString(servico.baseApi());
        cfg.cnpjSh = QStringLiteral("11222333000144");
        cfg.tokenSh = QStringLiteral("0123456789abcdef");
        cfg.cnpjCedente = QStringLiteral("99888777000166");
        // The fake's certificate is signed by a test authority that the system does not know; the
        // client needs this file to accept it.
        cfg.http.tls.caFile = QString::fromStdString(certificados().caCert);
        cfg.http.totalTimeoutMs = 60000;
        DefineConfiguracaoPlugBoleto(cfg);
        // A copy, not a reference: the next call resets the shared set and would wipe the
        // recorders. Generation and display are then put back, while registration and consultation
        // keep their real actions.
        const AcoesBoletoTitulo gravadas = AcoesBoleto();
        AcoesBoletoPadrao();
        AcoesBoleto().imprimeBoletoGerado = gravadas.imprimeBoletoGerado;
        AcoesBoleto().gerarBoleto = gravadas.gerarBoleto;
    }
    void TearDown() override
    {
        DefineConfiguracaoPlugBoleto(anterior);
        JanelaBoleto::TearDown();
    }

    ConfiguracaoPlugBoleto anterior;
    // Built with the fixture object, before SetUp runs, so its addresses are ready when the
    // configuration is filled in. Each test gets a new server with no registrations.
    FakePlugBoleto servico{certificados()};
};

TEST_F(JanelaBoletoServico, ViewRegistersConsultsAndStoresTheSlipOfTheTitle)
{
    // The base fixture stores a slip for title 1; with that row gone, the query below returns just
    // the one this run creates.
    exec("DELETE FROM talvo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 1");
    TF_Titulo_Receber_Novo_Detalhe_Boleto janela;
    janela.setSequencialTitulo(1);
    janela.show();
    preenche(janela);
    janela.B_Visualiza->click();
    EXPECT_EQ(servico.registrados(), std::vector<std::string>{"PB1"});
    // The id given by the service and the bank number made before registration are both stored on
    // the title: PB1 and 1.
    EXPECT_EQ(rows("SELECT id_integracao_plugboleto, numero_titulo_banco FROM talvo_fin.titulo_receber "
                   "WHERE sequencial_titulo_receber = 1"),
              "PB1|1");
    EXPECT_EQ(rows("SELECT origem, justificativa, valor_boleto FROM talvo_fin.titulo_receber_boleto "
                   "WHERE sequencial_titulo_receber = 1"),
              "M|Cliente pediu 2a via|100");
    // Registration and consultation do not appear because the real client runs them; the display
    // is still recorded.
    EXPECT_EQ(chamadas, QStringList({"mostra 1 V"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(JanelaBoletoServico, ARefusedRegistrationIsAnErrorBoxOrTheTitlesInconsistency)
{
    // Makes the fake answer the inclusion request with HTTP 500 in both rounds, so the same
    // failure is seen alone and in batch.
    servico.falha(FakePlugBoleto::Chamada::Inclusao, FakePlugBoleto::Falha::Http500);
    // Both rounds use title 1 and expect number 1 in the text, so the number made in the first
    // round has to be kept for the second.
    for (bool lote : {false, true}) {
        SCOPED_TRACE(lote);
        exec("DELETE FROM talvo_fin.titulo_receb_inconsistencia");
        ScriptedAnswerer respostas;
        if (!lote)
            respostas.answerMessage(ui::mrOk);
        TF_Titulo_Receber_Novo_Detalhe_Boleto janela;
        janela.setSequencialTitulo(1);
        janela.ImpressaoBoletoPelaTelaTituloReceber = lote;
        janela.show();
        preenche(janela);
        janela.B_Visualiza->click();
        EXPECT_TRUE(chamadas.isEmpty());
        EXPECT_EQ(janela.isVisible(), !lote);
        // Takes the text from the table in batch and from the message box otherwise. The check for
        // an empty list turns a missing message into a failed comparison instead of a read past
        // the end.
        const QString texto = lote ? rows("SELECT descricao FROM talvo_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = 1")
                                   : (respostas.messages().empty() ? QString() : respostas.messages()[0].text);
        EXPECT_EQ(texto, QStringLiteral("Boleto com título nosso número 1 não foi incluído. \n"
                                        "HTTP 500: {\"_status\":\"erro\",\"_mensagem\":\"Erro interno\"}"));
        EXPECT_EQ(respostas.messages().size(), lote ? 0u : 1u);
    }
}

// The dialog's picture for the documentation: TALVO_DOCS_RECEIVABLES names the folder.
TEST_F(JanelaBoleto, PictureForTheDocumentation)
{
    // Without the variable the test is skipped, so a normal run writes no file.
    const QString pasta = qEnvironmentVariable("TALVO_DOCS_RECEIVABLES");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TALVO_DOCS_RECEIVABLES not set";
    TF_Titulo_Receber_Novo_Detalhe_Boleto janela;
    janela.setSequencialTitulo(1);
    janela.show();
    janela.mmJustificativa->setPlainText(QStringLiteral("Cliente pediu segunda via com novo vencimento"));
    // Lets pending layout and paint events run before the window is grabbed.
    QApplication::processEvents();
    ASSERT_TRUE(janela.grab().save(pasta + QStringLiteral("/TF_Titulo_Receber_Novo_Detalhe_Boleto.png")));
}

} // namespace
} // namespace talvo::test
