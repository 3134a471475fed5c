// The settlement window in returns mode and on its own, with its title detail: the
// type check, a direct settlement posting what the detail left, a whole return, the
// settled list with its reversal and change of accounts, and the session's work rows.

#include "finance/receivables/settlement/RegrasLiquidacao.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Cheque.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "platform/serial/SetupDialog.h"
#include "tests/finance/ReceivablesFixture.h"
#include "tests/finance/settlement/OutraSessao.h"
#include "tests/platform/serial/FakeSerialDevice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace talvo::test {
namespace {

using namespace finance;
using ui::testing::ScriptedAnswerer;

// The contrast of a palette's text on its field colour (1 to 21; 4.5 reads well).
double contraste(const QPalette& p, QPalette::ColorGroup g)
{
    const auto luz = [](const QColor& c) {
        const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double a = luz(p.color(g, QPalette::Text)), b = luz(p.color(g, QPalette::Base));
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

class JanelaLiquidacao : public ReceivablesFixture {
protected:
    void SetUp() override
    {
        ReceivablesFixture::SetUp();
        for (const char* sql : {
                 "INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (2, 'A VISTA', 'D', 1)",
                 "INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (5, 'PAGAR', 'D', 0)",
                 "INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (6, 'RESTRITA', 'D', 1)",
                 "INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (8, 'PERMUTA', 'X', 1)",
                 "INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (9, 'CANCELA', 'N', 1)",
                 "UPDATE talvo_fin.tipo_baixa SET receber = 1 WHERE codigo_tipo_baixa = 1",
                 "INSERT INTO talvo_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) VALUES (6, 'OUTRO')",
                 "INSERT INTO talvo_fis.conta_contabil (conta, codigo_empresa, descricao, codigo_conta_contabil) VALUES (3301, 1, 'JUROS', 501)",
                 "INSERT INTO talvo_fis.conta_contabil (conta, codigo_empresa, descricao, codigo_conta_contabil) VALUES (3302, 1, 'MULTAS', 502)",
                 "INSERT INTO talvo_fis.conta_contabil (conta, codigo_empresa, descricao, codigo_conta_contabil) VALUES (4401, 1, 'DESCONTOS', 601)",
                 "UPDATE talvo_fin.parametros SET rec_acrescimo1 = 501, rec_desconto1 = 601, rec_acrescimo1_multa = 1, "
                 "rec_acrescimo1_mora = 1, rec_desconto1_abatimento = 1, rec_acrescimo1_permite_conta = 1, "
                 "rec_acrescimo1_permite_valor = 1, rec_acrescimo2_permite_valor = 1, rec_acrescimo2_permite_conta = 1, "
                 "rec_desconto1_permite_valor = 1, rec_desconto1_permite_conta = 1 WHERE codigo_empresa = 1",
                 "UPDATE talvo_fin.titulo_receber SET multa = 2, mora_diaria = 0.1, abatimento = 10 "
                 "WHERE sequencial_titulo_receber = 2",
                 "UPDATE talvo_rh.funcionario SET cancelar_liquidacao = 1",
                 "INSERT INTO talvo_fin.banco (codigo_banco, nome) VALUES (341, 'BANCO TRES')",
                 "INSERT INTO talvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (1, 341, '0501', 'CENTRO')",
                 "INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, nome, "
                 "numero_conta, ativa, sequencial_agencia) VALUES (11, 341, 1, 'MOVIMENTO', '12345-6', 1, 1)",
                 "INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, nome, "
                 "numero_conta, ativa, sequencial_agencia) VALUES (12, 341, 1, 'ENCERRADA', '777-0', 0, 1)",
                 "INSERT INTO talvo_fin.historico_bancario (codigo_historico, descricao, codigo_especie_movimento, "
                 "permite_alterar_especie) VALUES (40, 'RECEBIMENTO DE TITULOS', 'DEP', 0)",
                 "UPDATE talvo_fin.tipo_baixa SET sequencial_conta_corrente = 11, codigo_historico_bancario = 40, "
                 "permite_alterar_historico = 0 WHERE codigo_tipo_baixa = 1",
                 "UPDATE talvo_fis.empresa SET codigo_historico_recebimento = 40 WHERE codigo_empresa = 1",
                 "INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, sequencial_conta_corrente, "
                 "permite_alterar_conta) VALUES (3, 'CHEQUE PRE', 'C', 1, 11, 0)",
             })
            exec(sql);
    }

    // The open titles the window lists.
    static QString abertos(TF_Recebimento_Titulo& w)
    {
        return w.Q_Titulo_Aberto->Active() ? chaves(*w.Q_Titulo_Aberto, "SEQUENCIAL_TITULO_RECEBER") : QStringLiteral("-");
    }

    // The window on its own, listing customer 1's open titles.
    static void abreCliente1(TF_Recebimento_Titulo& w)
    {
        w.FormShow(&w);
        w.Edit2->SetText("1");
        w.b_executa->click();
        ASSERT_EQ(abertos(w), "1,3,5,6");
    }

    static void vaiPara(TF_Recebimento_Titulo& w, int titulo)
    {
        ASSERT_TRUE(w.Q_Titulo_Aberto->Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), titulo));
    }

    static void tipo(TF_Recebimento_Titulo& w, int codigo)
    {
        w.Edit3->SetText(QString::number(codigo));
        w.Edit3Exit();
    }

    static void poe(TF_Recebimento_Titulo_Banco_Detalhe& d, const char* campo, const QVariant& v)
    {
        db::Query* q = d.MainTable;
        q->FieldByName(QString::fromLatin1(campo))->SetValue(v);
    }
};

TEST_F(JanelaLiquidacao, TheTypeCheckEnablesSettlingOnlyForAUsableTypeOfTheSixLetters)
{
    struct Caso {
        int codigo;
        bool habilita;
        bool mensagem;
        const char* descricao;
    } casos[] = {
        {2, true, false, "A VISTA"},  {1, true, false, "BANCARIA"}, {5, false, false, ""},
        {6, false, false, ""},        {77, false, false, ""},       {8, false, true, "PERMUTA"},
        {0, false, false, ""},
    };
    TF_Recebimento_Titulo w;
    for (const Caso& c : casos) {
        ScriptedAnswerer respostas;
        if (c.mensagem)
            respostas.answerMessage(ui::mrOk);
        w.Edit3->SetText(QString::number(c.codigo));
        ui::guarded(&w, [&] { w.Edit3Exit(); });
        EXPECT_EQ(w.b_baixar->Enabled(), c.habilita) << c.codigo;
        EXPECT_EQ(w.Label4->text(), QString::fromLatin1(c.descricao)) << c.codigo;
        ASSERT_EQ(respostas.messages().size(), c.mensagem ? 1u : 0u) << c.codigo;
        if (c.mensagem)
            EXPECT_EQ(respostas.messages()[0].text,
                      "Tipo de baixa inválida !\nSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', "
                      "'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'.");
    }
    tipo(w, 1);
    EXPECT_TRUE(w.DBGrid3->Options() & dataaware::dgMultiSelect);
    tipo(w, 2);
    EXPECT_FALSE(w.DBGrid3->Options() & dataaware::dgMultiSelect);
}

TEST_F(JanelaLiquidacao, InReturnsModeACashSettlementPostsWhatTheDetailLeftAndTheReversalIsCommitted)
{
    // The settled list looks at the local company of the open title that stays.
    exec("UPDATE talvo_fin.titulo_receber SET codigo_empresa_local = 1 WHERE sequencial_titulo_receber = 4");
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Recebimento_Titulo>([&](TF_Recebimento_Titulo& w) {
        EXPECT_TRUE(w.devolucao);
        EXPECT_EQ(w.Edit2->Text(), "2");
        EXPECT_EQ(w.Label2->text(), "BETA, FILIAL SUL");
        EXPECT_FALSE(w.ComboBox1->isEnabled());
        EXPECT_FALSE(w.DataBase->isEnabled());
        EXPECT_EQ(abertos(w), "2,4");
        EXPECT_TRUE(w.b_detalhes->Enabled());
        tipo(w, 2);
        vaiPara(w, 2);
        // Left with Sair: nothing is written.
        respostas.driveModal<TF_Recebimento_Titulo_Banco_Detalhe>([&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
            EXPECT_TRUE(d.VuvoduDBDateTimeEdit1->isEnabled());
            // the gross holds the rebate the first discount takes
            EXPECT_EQ(d.DBEdit1->text(), "200,00");
            // the net, disabled while the gross is typed, stays legible
            EXPECT_FALSE(d.DBEdit6->isEnabled());
            EXPECT_GE(contraste(d.DBEdit6->palette(), QPalette::Disabled), 4.5);
            poe(d, "DESCONTO1", 0);
            d.B_Sair->click();
        });
        w.b_baixar->click();
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.recebimento_fatura"), "0");
        EXPECT_EQ(abertos(w), "2,4");

        vaiPara(w, 2);
        respostas.driveModal<TF_Recebimento_Titulo_Banco_Detalhe>([&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
            EXPECT_EQ(d.Label22->text(), "JUROS");
            EXPECT_EQ(d.Label2->text(), "DESCONTOS");
            poe(d, "DESCONTO1", 0);
            poe(d, "ACRESCIMO2", 1.25);
            poe(d, "OBSERVACAO", QStringLiteral("PAGO NO CAIXA"));
            // An addition without its account stops Grava.
            respostas.answerMessage(ui::mrOk);
            d.B_Grava->click();
            EXPECT_EQ(d.Tag, 0);
            EXPECT_TRUE(d.isVisible());
            poe(d, "CONTA_CA2", 3302);
            d.B_Grava->click();
            EXPECT_EQ(d.Tag, 1);
        });
        w.b_baixar->click();
        EXPECT_EQ(rows("SELECT sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, "
                       "acrescimo2, desconto1, desconto2, conta_acrescimo1, conta_acrescimo2, conta_desconto1, observacao, "
                       "TO_CHAR(data, 'HH24:MI') FROM talvo_fin.recebimento_fatura"),
                  "2|2|200|203,75|2,5|1,25|0|0|501|502|NULL|PAGO NO CAIXA|00:00");
        EXPECT_EQ(abertos(w), "4");
        EXPECT_FALSE(db->InTransaction());

        // Tab 2 finds the settlement of today by itself.
        w.PageControl1->setCurrentIndex(1);
        ASSERT_TRUE(w.Q_Baixa->Active());
        ASSERT_EQ(w.Q_Baixa->RecordCount(), 1);
        EXPECT_EQ(w.Q_Baixa->FieldByName("DOCUMENTO")->AsString(), "1002");
        EXPECT_EQ(w.Label_Valor_Total->text(), "203,75");
        EXPECT_EQ(w.Label_Quantidade->text(), "1");
        EXPECT_TRUE(w.b_cancelar->Enabled());
        EXPECT_TRUE(w.b_modifica->Enabled());
        EXPECT_FALSE(w.SpeedButton2->Enabled());
        EXPECT_FALSE(w.B_Imprime->Visible());
        EXPECT_EQ(w.DBGrid2->GetDataSource()->DataSet(), w.Q_Recebimento_Fatura);

        // Change of accounts: the values stay, the accounts are written.
        respostas.driveModal<TF_Recebimento_Titulo_Banco_Detalhe>([&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
            EXPECT_TRUE(d.DBEdit1->ReadOnly());
            EXPECT_TRUE(d.DBEdit9->ReadOnly());
            EXPECT_EQ(d.Label1->text(), "MULTAS");
            poe(d, "CONTA_CA1", 3302);
            d.B_Grava->click();
        });
        w.b_modifica->click();
        EXPECT_EQ(rows("SELECT valor_liquido, conta_acrescimo1, conta_acrescimo2 FROM talvo_fin.recebimento_fatura"),
                  "203,75|502|502");
        EXPECT_FALSE(db->InTransaction());

        respostas.answerMessage(ui::mrNo);
        w.b_cancelar->click();
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.recebimento_fatura"), "1");
        respostas.answerMessage(ui::mrYes);
        w.b_cancelar->click();
        EXPECT_FALSE(db->InTransaction());
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.recebimento_fatura"), "0");
        EXPECT_EQ(abertos(w), "2,4");
        EXPECT_TRUE(w.Q_Baixa->IsEmpty());
        EXPECT_FALSE(w.b_cancelar->Enabled());
        EXPECT_FALSE(w.b_modifica->Enabled());

        // A bank settlement cancelled afterwards rolls back its own work only.
        w.PageControl1->setCurrentIndex(0);
        tipo(w, 1);
        vaiPara(w, 2);
        w.DBGrid3->SelectedRows().SetCurrentRowSelected(true);
        respostas.driveModal<TF_Recebimento_Titulo_Banco>([&](TF_Recebimento_Titulo_Banco& b) { b.B_Cancela->click(); });
        w.b_baixar->click();
        EXPECT_FALSE(db->InTransaction());
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.recebimento_fatura"), "0");
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.movimento_bancario"), "0");
        EXPECT_EQ(abertos(w), "2,4");
        w.B_Sair->click();
    });
    AbreLiquidacaoDevolucao(nullptr, 2, QStringLiteral("BETA, FILIAL SUL"), false,
                            liquidacao::SqlTituloAberto().join(u'\n'));
    EXPECT_EQ(F_Recebimento_Titulo, nullptr);
    EXPECT_EQ(respostas.pendingSteps(), 0u);
    ASSERT_EQ(respostas.messages().size(), 3u);
    EXPECT_EQ(respostas.messages()[0].text, "Falta Conta Acréscimo 2 !");
    EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Error);
    EXPECT_EQ(respostas.messages()[1].text, "Deseja Realmente Cancelar a Baixa ?");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Another desktop settles the title while the detail is open here: Grava's posting is
// refused with the title named, and the open list no longer shows the title.
TEST_F(JanelaLiquidacao, ACashSettlementOfATitleAnotherDesktopSettledMeanwhileIsRefused)
{
    TF_Recebimento_Titulo w;
    ASSERT_NO_FATAL_FAILURE(abreCliente1(w));
    tipo(w, 2);
    vaiPara(w, 1);
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Recebimento_Titulo_Banco_Detalhe>([&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
        ASSERT_NO_FATAL_FAILURE(LiquidaEmOutraSessao(*db, 1, 2, hoje));
        d.B_Grava->click();
    });
    w.b_baixar->click();
    EXPECT_EQ(respostas.pendingSteps(), 0u);
    EXPECT_EQ(errors, QStringList{"ATENÇÃO: O valor bruto da baixa (100,00) é maior que o valor em aberto do título 1001 "
                                  "(0,00) !"});
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber, valor_bruto FROM talvo_fin.recebimento_fatura"), "1|100");
    EXPECT_EQ(abertos(w), "3,5,6");
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(JanelaLiquidacao, ABankSettlementRecordsOneMovementForTheMarkedTitlesOrNothing)
{
    TF_Recebimento_Titulo w;
    ASSERT_NO_FATAL_FAILURE(abreCliente1(w));
    tipo(w, 1);
    for (int t : {1, 6}) {
        vaiPara(w, t);
        w.DBGrid3->SelectedRows().SetCurrentRowSelected(true);
    }
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Recebimento_Titulo_Banco>([&](TF_Recebimento_Titulo_Banco& b) {
        EXPECT_EQ(b.Edit7->Text(), "DIVERSOS");
        EXPECT_EQ(b.Label9->text(), "250,50");
        EXPECT_EQ(b.Edit3->Text(), "12345-6");
        EXPECT_EQ(b.Edit5->Text(), "40");
        EXPECT_TRUE(b.Edit5->ReadOnly());
        EXPECT_FALSE(b.b_historico->Enabled());
        EXPECT_EQ(b.Edit6->Text(), "DEP");
        EXPECT_EQ(b.Label13->text(), "RECEBIMENTO DE TITULOS");
        // An inactive account stops OK.
        b.Edit3->SetText("777-0");
        respostas.answerMessage(ui::mrOk);
        b.B_OK->click();
        EXPECT_TRUE(b.isVisible());
        // A history that is no number fails the recording: nothing stays.
        b.Edit3->SetText("12345-6");
        b.Edit5->SetText("4X");
        b.B_OK->click();
        EXPECT_TRUE(b.isVisible());
        EXPECT_FALSE(db->InTransaction());
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.movimento_bancario"), "0");
        b.Edit5->SetText("40");
        b.DateEdit1->setDate(hoje.addDays(-1));
        b.B_OK->click();
    });
    w.b_baixar->click();
    EXPECT_EQ(respostas.pendingSteps(), 0u);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, "Número de Conta Corrente Inválido !");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "'4X' is not a valid integer value");
    EXPECT_EQ(rows("SELECT codigo_empresa, sequencial_conta_corrente, codigo_historico, codigo_especie_movimento, "
                   "documento, origem, valor, TO_CHAR(data, 'DD/MM/YYYY') FROM talvo_fin.movimento_bancario"),
              QStringLiteral("1|11|40|DEP|DIVERSOS|R|250,5|%1").arg(hoje.addDays(-1).toString("dd/MM/yyyy")));
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber, valor_liquido, conta_acrescimo1, conta_desconto1, "
                   "TO_CHAR(data, 'DD/MM/YYYY') FROM talvo_fin.recebimento_titulo ORDER BY 1"),
              QStringLiteral("1|100|0|0|%1;6|150,5|0|0|%1").arg(hoje.addDays(-1).toString("dd/MM/yyyy")));
    EXPECT_EQ(abertos(w), "3,5");
    EXPECT_FALSE(db->InTransaction());

    // The movement is listed on the day it was recorded; one title leaves it, then
    // the whole movement is reversed.
    w.PageControl1->setCurrentIndex(1);
    w.VuvoduDateTimeEdit1->setDate(hoje.addDays(-1));
    w.SpeedButton1->click();
    ASSERT_EQ(w.Q_Baixa->RecordCount(), 1);
    EXPECT_EQ(w.Q_Baixa->FieldByName("ESPECIE")->AsString(), "DEP");
    EXPECT_EQ(w.Q_Baixa->FieldByName("DESCRICAO_HISTORICO")->AsString(), "RECEBIMENTO DE TITULOS");
    EXPECT_EQ(w.DBGrid2->GetDataSource()->DataSet(), w.Q_Recebimento);
    EXPECT_TRUE(w.SpeedButton2->Enabled());
    ASSERT_TRUE(w.Q_Recebimento->Locate("SEQUENCIAL_TITULO_RECEBER", 6));
    w.SpeedButton2->click();
    EXPECT_EQ(rows("SELECT valor FROM talvo_fin.movimento_bancario"), "100");
    EXPECT_EQ(abertos(w), "3,5,6");
    respostas.answerMessage(ui::mrYes);
    w.b_cancelar->click();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.movimento_bancario"), "0");
    EXPECT_EQ(abertos(w), "1,3,5,6");
    EXPECT_FALSE(db->InTransaction());

    // A later bank window left with Cancel undoes nothing of it.
    tipo(w, 1);
    vaiPara(w, 1);
    respostas.driveModal<TF_Recebimento_Titulo_Banco>([&](TF_Recebimento_Titulo_Banco& b) {
        EXPECT_EQ(b.Edit7->Text(), "1001");
        b.B_Cancela->click();
    });
    w.b_baixar->click();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.movimento_bancario"), "0");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.recebimento_titulo"), "0");
    EXPECT_EQ(abertos(w), "1,3,5,6");
}

// The cheque window of a settlement of the titles, with each cheque typed in the
// cheque detail and saved, then `fim` run on the cheque window.
void chequesDe(ScriptedAnswerer& respostas, std::vector<double> valores,
               std::function<void(TF_Recebimento_Titulo_Cheque&)> fim, QStringList* iniciais = nullptr)
{
    respostas.driveModal<TF_Recebimento_Titulo_Cheque>([&respostas, valores, fim, iniciais](TF_Recebimento_Titulo_Cheque& c) {
        EXPECT_EQ(c.Edit3->Text(), "12345-6");
        EXPECT_TRUE(c.Edit3->ReadOnly());
        EXPECT_EQ(c.Label12->text(), "MOVIMENTO");
        int n = 0;
        for (double v : valores) {
            respostas.driveModal<TF_Recebimento_Titulo_Cheque_Detalhe>([&, v](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
                db::Query* q = d.MainTable;
                if (iniciais)
                    *iniciais << q->FieldByName("VALOR")->AsString();
                q->FieldByName("CODIGO_BANCO")->SetAsInteger(341);
                q->FieldByName("CODIGO_AGENCIA")->SetAsString("0501");
                q->FieldByName("NUMERO_CONTA")->SetAsString("88001");
                q->FieldByName("NUMERO_CHEQUE")->SetAsString(QString::number(70 + ++n));
                q->FieldByName("VENCIMENTO")->SetValue(QDateTime(QDate::currentDate().addDays(30 * n), QTime(0, 0)));
                q->FieldByName("VALOR")->SetAsFloat(v);
                d.B_Grava->click();
            });
            c.SpeedButton1->click();
        }
        fim(c);
    });
}

TEST_F(JanelaLiquidacao, ThreeChequesPayOneTitleOnceTheyAddUpAndCancelTakesTheCheques)
{
    TF_Recebimento_Titulo w;
    w.FormShow(&w);
    w.Edit2->SetText("1");
    w.b_executa->click();
    tipo(w, 3);
    vaiPara(w, 1);
    ScriptedAnswerer respostas;
    QStringList iniciais;
    chequesDe(
        respostas, {40, 30, 29.99},
        [&](TF_Recebimento_Titulo_Cheque& c) {
            EXPECT_EQ(c.lbTotalCheque->text(), "99,99");
            EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.cheque_pre WHERE sequencial_conta_corrente = 11"), "3");
            respostas.answerMessage(ui::mrOk);
            c.B_OK->click();
            EXPECT_TRUE(c.isVisible());
            EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.recebimento_titulo_cheque"), "0");
            ASSERT_TRUE(w.Q_Cheque_Pre->Locate("NUMERO_CHEQUE", "73"));
            respostas.driveModal<TF_Recebimento_Titulo_Cheque_Detalhe>([&](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
                d.MainTable->FieldByName("VALOR")->SetAsFloat(30);
                d.B_Grava->click();
            });
            c.SpeedButton2->click();
            c.B_OK->click();
        },
        &iniciais);
    w.b_baixar->click();
    EXPECT_EQ(respostas.pendingSteps(), 0u);
    EXPECT_EQ(iniciais, (QStringList{"100", "", ""}));
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text,
              "Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\rProcessamento Cancelado.");
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber, valor_liquido, conta_acrescimo1 FROM talvo_fin.recebimento_titulo_cheque"),
              "1|100|0");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.link_recebimento_cheque"), "3");
    EXPECT_EQ(rows("SELECT numero_cheque, valor, codigo_cliente, tipo_pessoa, numero_cobranca, sequencial_agencia "
                   "FROM talvo_fin.cheque_pre ORDER BY 1"),
              "71|40|1|F|0|1;72|30|1|F|0|1;73|30|1|F|0|1");
    EXPECT_EQ(abertos(w), "3,5,6");
    EXPECT_FALSE(db->InTransaction());

    // Two titles, one cheque: the second is refused; Cancel takes the saved cheque away.
    vaiPara(w, 6);
    w.DBGrid3->SelectedRows().SetCurrentRowSelected(true);
    vaiPara(w, 3);
    w.DBGrid3->SelectedRows().SetCurrentRowSelected(true);
    iniciais.clear();
    chequesDe(
        respostas, {450.5},
        [&](TF_Recebimento_Titulo_Cheque& c) {
            EXPECT_FALSE(c.SpeedButton1->Enabled());
            EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.cheque_pre"), "4");
            c.B_Cancela->click();
        },
        &iniciais);
    w.b_baixar->click();
    EXPECT_EQ(iniciais, QStringList{"450,5"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.cheque_pre"), "3");
    EXPECT_EQ(abertos(w), "3,5,6");
    EXPECT_FALSE(db->InTransaction());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(JanelaLiquidacao, AWholeReturnSettlesWithZeroValuesAndNoAccounts)
{
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Recebimento_Titulo>([&](TF_Recebimento_Titulo& w) {
        tipo(w, 9);
        vaiPara(w, 2);
        respostas.driveModal<TF_Recebimento_Titulo_Banco_Detalhe>(
            [&](TF_Recebimento_Titulo_Banco_Detalhe& d) { d.B_Grava->click(); });
        w.b_baixar->click();
        w.B_Sair->click();
    });
    AbreLiquidacaoDevolucao(nullptr, 2, QStringLiteral("BETA"), true, liquidacao::SqlTituloAberto().join(u'\n'));
    EXPECT_EQ(rows("SELECT codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, desconto1, conta_acrescimo1, "
                   "conta_desconto1 FROM talvo_fin.recebimento_fatura"),
              "9|0|0|0|0|NULL|NULL");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(JanelaLiquidacao, OnItsOwnTheWindowSearchesByCriterionAndACustomerWithoutTitlesDisablesDetails)
{
    TF_Recebimento_Titulo w;
    w.FormShow(&w);
    struct Caso {
        liquidacao::Criterio c;
        std::function<void()> preenche;
        const char* esperado;
    } casos[] = {
        {liquidacao::Criterio::Chave, [&] { w.Edit1->SetText("4"); }, "4"},
        {liquidacao::Criterio::NumeroTitulo, [&] { w.Edit4->SetText("1001"); }, "1"},
        {liquidacao::Criterio::Cliente, [&] { w.Edit2->SetText("1"); w.Edit_Mes->SetText("0"); }, "1,3,5,6"},
        {liquidacao::Criterio::Cliente, [&] { w.Edit2->SetText("3"); }, ""},
        {liquidacao::Criterio::Periodo,
         [&] {
             w.VuvoduDateTimeEdit3->setDate(hoje.addDays(-5));
             w.VuvoduDateTimeEdit4->setDate(hoje);
         },
         "2,3,6"},
    };
    for (const Caso& c : casos) {
        w.ComboBox1->SetItemIndex(int(c.c));
        c.preenche();
        w.b_executa->click();
        EXPECT_EQ(abertos(w), QString::fromLatin1(c.esperado)) << int(c.c);
        EXPECT_EQ(w.b_detalhes->Enabled(), *c.esperado != 0) << int(c.c);
    }
    EXPECT_TRUE(w.Edit6->isHidden());
    w.ComboBox1->SetItemIndex(int(liquidacao::Criterio::Representante));
    EXPECT_FALSE(w.Edit6->isHidden());
    EXPECT_TRUE(w.Edit2->isHidden());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The open titles read white only where their row is drawn highlighted. The first row a
// search or a settlement's reopen lands on is current without being highlighted in a type
// of several titles: it keeps its colour instead of reading white on white.
TEST_F(JanelaLiquidacao, OnlyAHighlightedRowOfTheOpenTitlesReadsWhite)
{
    TF_Recebimento_Titulo w;
    w.show();
    w.activateWindow();
    QCoreApplication::processEvents();
    w.ComboBox1->SetItemIndex(int(liquidacao::Criterio::Cliente));
    w.Edit2->SetText("1");
    w.Edit_Mes->SetText("0");
    w.b_executa->click();
    ASSERT_EQ(abertos(w), "1,3,5,6");
    const struct {
        int tipo;
        bool marcada;
        bool clicada;
        bool branca;
    } casos[] = {
        {1, false, false, false}, // several titles, the current one not marked
        {1, true, false, true},   // several titles, the current one marked
        {2, false, false, false}, // one title, the row the search landed on
        {2, false, true, true},   // one title, the row clicked
    };
    for (const auto& c : casos) {
        tipo(w, c.tipo);
        w.DBGrid3->SelectedRows().Clear();
        w.b_executa->click();
        if (c.marcada)
            w.DBGrid3->SelectedRows().SetCurrentRowSelected(true);
        w.DBGrid3->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        if (c.clicada)
            QTest::mouseClick(w.DBGrid3->viewport(), Qt::LeftButton, {},
                              w.DBGrid3->visualRect(w.DBGrid3->model().index(0, 3)).center());
        ASSERT_TRUE(w.DBGrid3->hasFocus()) << c.tipo;
        ASSERT_EQ(w.DBGrid3->model().currentRow(), 0) << c.tipo;
        EXPECT_EQ(w.DBGrid3->cellLook(0, 3).FontColor == QColor(Qt::white), c.branca) << c.tipo << c.marcada << c.clicada;
        EXPECT_FALSE(w.DBGrid3->cellLook(1, 3).FontColor == QColor(Qt::white)) << c.tipo << c.marcada;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(JanelaLiquidacao, CreatingTheWindowKeepsTheSessionsPendingWorkAndEmptiesOnlyItsOwnRows)
{
    db->StartTransaction();
    exec("INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (40, 'PENDENTE', 'D', 1)");
    exec("INSERT INTO work_recebimento (sequencial_titulo_receber, sequencial_movimento_bancario, sequencial_cheque_pre) "
         "VALUES (1, 1, 1)");
    {
        TF_Recebimento_Titulo w;
        EXPECT_TRUE(db->InTransaction());
        EXPECT_EQ(rows("SELECT COUNT(*) FROM work_recebimento"), "0");
    }
    db->Rollback();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.tipo_baixa WHERE codigo_tipo_baixa = 40"), "0");
}

// Runs the UI thread's events until the condition holds or the time is up.
template <class Condicao>
bool espera(Condicao condicao, int ms = 10000)
{
    QDeadlineTimer prazo(ms);
    while (!condicao() && !prazo.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condicao();
}

bool ativa(QWidget& janela)
{
    janela.activateWindow();
    return espera([&] { return janela.isActiveWindow(); });
}

// Types the line into the bar code field of the detail in front and leaves it for the portador.
void digita(TF_Recebimento_Titulo_Cheque_Detalhe& d, const QString& texto)
{
    ASSERT_TRUE(ativa(d));
    d.DBEdit4->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(espera([&] { return d.DBEdit4->hasFocus(); }));
    QTest::keyClicks(d.DBEdit4, texto);
    d.DBEdit5->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

// The cheque reader of the station: reader entry switched on, the station named
// CAIXA01 and its peripheral row given by the test.
class LeitorJanela : public JanelaLiquidacao {
protected:
    void SetUp() override
    {
        JanelaLiquidacao::SetUp();
        estacao_ = qgetenv("ClientName");
        qputenv("ClientName", "caixa01");
        exec("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(1); END;");
        exec("UPDATE talvo.config_talvo SET utiliza_leitor_cheque = 1");
        exec("INSERT INTO talvo_fin.banco (codigo_banco, nome) VALUES (123, 'BANCO CENTO E VINTE E TRES')");
    }
    void TearDown() override
    {
        qputenv("ClientName", estacao_);
        JanelaLiquidacao::TearDown();
    }

    void estacao(const QString& tipo, const QString& porta, const char* resto = "9600, 8, 1, 'Nenhum', 'Nenhum'")
    {
        exec(QStringLiteral("INSERT INTO talvo_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, "
                            "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, "
                            "controle_fluxo_leitor) VALUES (1, 'CAIXA01', '%1', '%2', %3)")
                 .arg(tipo, porta, QString::fromLatin1(resto)));
    }

    // A cheque settlement of title 1 whose first cheque detail runs `detalhe`; the
    // cheque window is then cancelled. `aviso`: the detail's showing gives a message.
    void umCheque(ScriptedAnswerer& respostas, std::function<void(TF_Recebimento_Titulo_Cheque_Detalhe&)> detalhe,
                  bool aviso = false)
    {
        TF_Recebimento_Titulo w;
        w.FormShow(&w);
        w.Edit2->SetText("1");
        w.b_executa->click();
        tipo(w, 3);
        vaiPara(w, 1);
        respostas.driveModal<TF_Recebimento_Titulo_Cheque>([&](TF_Recebimento_Titulo_Cheque& c) {
            respostas.driveModal<TF_Recebimento_Titulo_Cheque_Detalhe>(
                [&](TF_Recebimento_Titulo_Cheque_Detalhe& d) { detalhe(d); });
            if (aviso)
                respostas.answerMessage(ui::mrOk);
            c.SpeedButton1->click();
            c.B_Cancela->click();
        });
        w.b_baixar->click();
        EXPECT_EQ(respostas.pendingSteps(), 0u);
    }

    static QString linha(TF_Recebimento_Titulo_Cheque_Detalhe& d)
    {
        QStringList campos;
        for (const char* c : {"CODIGO_BANCO", "BANCO", "CODIGO_AGENCIA", "NUMERO_CHEQUE", "NUMERO_CONTA", "CODIGO_BARRA"})
            campos << d.MainTable->FieldByName(QString::fromLatin1(c))->AsString();
        return campos.join(u'|');
    }

    QByteArray estacao_;
};

TEST_F(LeitorJanela, AFrameOnTheSerialReaderFillsTheChequeOnlyWhileItsDetailIsInFront)
{
    test::FakeSerialDevice leitor;
    // A pseudo-terminal takes eight data bits and no parity only.
    estacao("S", leitor.portName(), "19200, 8, 2, 'Nenhum', 'Nenhum'");
    ScriptedAnswerer respostas;
    umCheque(respostas, [&](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
        EXPECT_EQ(d.Tipo_Leitor, "S");
        ASSERT_TRUE(d.ComPort->Connected());
        EXPECT_EQ(d.ComPort->BaudRate, serial::br19200);
        EXPECT_EQ(d.ComPort->StopBits, serial::sbTwoStopBits);
        EXPECT_EQ(d.ComPort->Parity.Bits, serial::prNone);
        EXPECT_EQ(d.ComLed1->State(), serial::lsOn);
        EXPECT_EQ(d.ComLed1->toolTip(), "Leitor Ativado");
        EXPECT_FALSE(d.B_Porta->isHidden());
        EXPECT_TRUE(d.DBEdit1->isReadOnly());
        EXPECT_TRUE(d.DBEdit3->isReadOnly());
        EXPECT_FALSE(d.b_banco->Enabled());
        EXPECT_TRUE(d.DBEdit4->isReadOnly());
        EXPECT_TRUE(d.B_CodigoBarra->Enabled());

        int pacotes = 0;
        QObject::connect(d.ComDataPacket1, &serial::TComDataPacket::packetReceived, [&] { ++pacotes; });
        const QByteArray quadro("\x02<12345678<9012345678>901234567890:\x03");
        // The cheque list in front: the frame belongs to no cheque.
        auto* lista = qobject_cast<QWidget*>(d.parent());
        ASSERT_TRUE(ativa(*lista));
        leitor.send(quadro);
        ASSERT_TRUE(espera([&] { return pacotes == 1; }));
        EXPECT_EQ(linha(d), "|||||");

        ASSERT_TRUE(ativa(d));
        leitor.send(quadro);
        ASSERT_TRUE(espera([&] { return pacotes == 2; }));
        EXPECT_EQ(linha(d), "123|BANCO CENTO E VINTE E TRES|4567|234567|456789|123456789012345678901234567890");
        EXPECT_EQ(d.focusWidget(), d.DBDateEdit1);

        d.MainTable->FieldByName("VENCIMENTO")->SetValue(QDateTime(QDate::currentDate().addDays(10), QTime(0, 0)));
        d.MainTable->FieldByName("VALOR")->SetAsFloat(100);
        d.B_Grava->click();
        EXPECT_EQ(rows("SELECT codigo_banco, codigo_agencia, numero_cheque, numero_conta, codigo_barra FROM talvo_fin.cheque_pre"),
                  "123|4567|234567|456789|123456789012345678901234567890");
    });
    EXPECT_TRUE(respostas.messages().empty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(LeitorJanela, TheStationsRowDecidesHowTheLineIsEnteredAndATypedLineIsCheckedWhileAdding)
{
    struct Caso {
        const char* tipo;    // nullptr: the station has no row
        const char* porta;
        const char* resto;   // rate, data bits, stop bits, parity, flow
        const char* digitado; // typed into the bar code field; nullptr: nothing typed
        bool barraEditavel;
        const char* campos;
        const char* mensagem;
        bool botao = false; // the bar code button unlocks the field first
    } casos[] = {
        {nullptr, "", "", nullptr, false, "|||||", nullptr},
        {nullptr, "", "", "12345678<9012345678>901234567890", false,
         "123|BANCO CENTO E VINTE E TRES|4567|234567|456789|123456789012345678901234567890", nullptr, true},
        {"L", "", "NULL, NULL, NULL, NULL, NULL", "12345678<9012345678>901234567890", true,
         "123|BANCO CENTO E VINTE E TRES|4567|234567|456789|123456789012345678901234567890", nullptr},
        {"L", "", "NULL, NULL, NULL, NULL, NULL", "12345678901234567890123456789", true, "123|BANCO CENTO E VINTE E TRES|4567|234567|456789|"
                                                          "12345678901234567890123456789",
         "Quantidade de caracteres inválida para o código de barras !"},
        // The settings are taken before the port fails to open; 115200 keeps the design's 2400.
        {"S", "/nao/existe/tty", "115200, 7, 1.5, 'Espaço', 'Nenhum'", nullptr, false, "|||||",
         "Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro de "
         "parâmetros ou no botão \"Leitor\" desta Tela!"},
    };
    for (const Caso& c : casos) {
        exec("DELETE FROM talvo_pcp.parametro_balanca");
        if (c.tipo)
            estacao(QString::fromLatin1(c.tipo), QString::fromLatin1(c.porta), c.resto);
        ScriptedAnswerer respostas;
        const std::string caso = std::string(c.tipo ? c.tipo : "sem linha") + " " + (c.digitado ? c.digitado : "");
        umCheque(respostas, [&](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
            EXPECT_FALSE(d.ComPort->Connected()) << caso;
            EXPECT_EQ(d.ComLed1->toolTip(), "Leitor Desativado") << caso;
            EXPECT_EQ(d.DBEdit4->isReadOnly(), !c.barraEditavel) << caso;
            EXPECT_EQ(d.B_CodigoBarra->Enabled(), !c.barraEditavel) << caso;
            if (d.Tipo_Leitor == "S") {
                EXPECT_EQ(d.ComPort->BaudRate, serial::br2400);
                EXPECT_EQ(d.ComPort->DataBits, serial::dbSeven);
                EXPECT_EQ(d.ComPort->StopBits, serial::sbOne5StopBits);
                EXPECT_EQ(d.ComPort->Parity.Bits, serial::prSpace);
            }
            if (c.digitado) {
                if (c.mensagem)
                    respostas.answerMessage(ui::mrOk);
                if (c.botao) {
                    EXPECT_TRUE(ativa(d)) << caso;
                    d.B_CodigoBarra->click();
                    EXPECT_FALSE(d.DBEdit4->isReadOnly()) << caso;
                }
                digita(d, QString::fromLatin1(c.digitado));
                EXPECT_EQ(d.focusWidget(), c.mensagem ? static_cast<QWidget*>(d.DBEdit4) : d.DBDateEdit1) << caso;
                EXPECT_EQ(d.DBEdit4->isReadOnly(), !c.barraEditavel) << caso;
            }
            EXPECT_EQ(linha(d), QString::fromUtf8(c.campos)) << caso;
            d.B_Sair->click();
        }, c.mensagem && !c.digitado);
        ASSERT_EQ(respostas.messages().size(), c.mensagem ? 1u : 0u) << caso;
        if (c.mensagem)
            EXPECT_EQ(respostas.messages()[0].text, QString::fromUtf8(c.mensagem)) << caso;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(LeitorJanela, AShortLineIsAcceptedWhileChangingACheque)
{
    estacao("L", "");
    TF_Recebimento_Titulo w;
    w.FormShow(&w);
    w.Edit2->SetText("1");
    w.b_executa->click();
    tipo(w, 3);
    vaiPara(w, 1);
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Recebimento_Titulo_Cheque>([&](TF_Recebimento_Titulo_Cheque& c) {
        respostas.driveModal<TF_Recebimento_Titulo_Cheque_Detalhe>([&](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
            digita(d, "12345678<9012345678>901234567890");
            d.MainTable->FieldByName("VENCIMENTO")->SetValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
            d.MainTable->FieldByName("VALOR")->SetAsFloat(100);
            d.B_Grava->click();
        });
        c.SpeedButton1->click();
        respostas.driveModal<TF_Recebimento_Titulo_Cheque_Detalhe>([&](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
            EXPECT_FALSE(d.DBEdit4->isReadOnly());
            d.MainTable->FieldByName("CODIGO_BARRA")->Clear();
            digita(d, "99900011111222222333333444444");
            d.B_Grava->click();
        });
        c.SpeedButton2->click();
        c.B_OK->click();
    });
    w.b_baixar->click();
    EXPECT_TRUE(respostas.messages().empty());
    EXPECT_EQ(rows("SELECT codigo_banco, codigo_agencia, numero_cheque, numero_conta, codigo_barra FROM talvo_fin.cheque_pre"),
              "999|0001|222222|444444|99900011111222222333333444444");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.link_recebimento_cheque"), "1");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(LeitorJanela, ConfigurarReopensThePortWithTheDialogsChoices)
{
    test::FakeSerialDevice leitor;
    estacao("S", leitor.portName());
    ScriptedAnswerer respostas;
    umCheque(respostas, [&](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
        ASSERT_TRUE(d.ComPort->Connected());
        respostas.driveModal<serial::TComSetupDialog>([&](serial::TComSetupDialog& dialogo) {
            EXPECT_FALSE(d.ComPort->Connected());
            EXPECT_EQ(d.ComLed1->toolTip(), "Leitor Desativado");
            dialogo.reject();
        });
        d.B_Porta->click();
        EXPECT_TRUE(d.ComPort->Connected());
        EXPECT_EQ(d.ComLed1->toolTip(), "Leitor Ativado");
        d.B_Sair->click();
    });
    EXPECT_TRUE(respostas.messages().empty());
}

} // namespace
} // namespace talvo::test
