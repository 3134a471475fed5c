// The settlement by conversion: the destination titles proposed from what is still
// uncovered, the totals check, the conversion with its items, Cancel taking the new
// titles away, and a failure while recording rolled back at once.

#include "finance/receivables/settlement/RegrasLiquidacao.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Conversao.h"
#include "tests/finance/ReceivablesFixture.h"
#include "tests/finance/settlement/OutraSessao.h"

namespace talvo::test {
namespace {

using namespace finance;
using ui::testing::ScriptedAnswerer;

class ConversaoLiquidacao : public ReceivablesFixture {
protected:
    void SetUp() override
    {
        ReceivablesFixture::SetUp();
        for (const char* sql : {
                 "INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (7, 'CONVERSAO', 'V', 1)",
                 "INSERT INTO talvo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (9, 'NPR', "
                 "'NOTA PROMISSORIA RURAL')",
                 "UPDATE talvo_ger.grupo_empenho SET codigo_grupo_empenho = sequencial_grupo_empenho",
                 "UPDATE talvo_ger.empenho SET codigo_grupo_empenho = sequencial_grupo_empenho",
                 "DROP SEQUENCE talvo_fin.sq_titulo_receber",
                 "CREATE SEQUENCE talvo_fin.sq_titulo_receber START WITH 900",
             })
            exec(sql);
    }

    // Opens the conversion of title 1 (100.00) and hands the window to the step.
    void converte(ScriptedAnswerer& respostas, std::function<void(TF_Recebimento_Titulo_Conversao&)> passo)
    {
        janela_ = std::make_unique<TF_Recebimento_Titulo>();
        TF_Recebimento_Titulo& w = *janela_;
        w.FormShow(&w);
        w.Edit2->SetText("1");
        w.b_executa->click();
        w.Edit3->SetText("7");
        w.Edit3Exit();
        ASSERT_TRUE(w.Q_Titulo_Aberto->Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 1));
        respostas.driveModal<TF_Recebimento_Titulo_Conversao>(passo);
        w.b_baixar->click();
    }

    // Adds a destination title, noting the value proposed and saving it with `valor`.
    void adiciona(ScriptedAnswerer& respostas, TF_Recebimento_Titulo_Conversao& c, double valor, QStringList& propostos)
    {
        respostas.driveModal<TF_Recebimento_Titulo_Conversao_Detalhe>([&, valor](TF_Recebimento_Titulo_Conversao_Detalhe& d) {
            db::Query* q = d.MainTable;
            propostos << q->FieldByName("VALOR")->AsString();
            q->FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetValue(QDateTime(QDate(2027, 3, 10), QTime(0, 0)));
            q->FieldByName("DATA_VENCIMENTO")->SetValue(QDateTime(QDate(2027, 3, 10), QTime(0, 0)));
            q->FieldByName("VALOR")->SetAsFloat(valor);
            d.B_Grava->click();
        });
        c.b_adiciona->click();
    }

    QString abertos() { return chaves(*janela_->Q_Titulo_Aberto, "SEQUENCIAL_TITULO_RECEBER"); }

    std::unique_ptr<TF_Recebimento_Titulo> janela_;
};

TEST_F(ConversaoLiquidacao, TwoNewTitlesReplaceTheOldOnceTheTotalsMatch)
{
    ScriptedAnswerer respostas;
    QStringList propostos;
    converte(respostas, [&](TF_Recebimento_Titulo_Conversao& c) {
        EXPECT_EQ(c.lbCliente->text(), "1 - ALFA LTDA");
        EXPECT_EQ(c.lbTotalOrigem->text(), "100,00");
        adiciona(respostas, c, 60, propostos);
        EXPECT_EQ(c.lbTotalTitulo->text(), "60,00");
        respostas.answerMessage(ui::mrOk);
        c.B_OK->click();
        EXPECT_TRUE(c.isVisible());
        adiciona(respostas, c, 40, propostos);
        EXPECT_EQ(c.lbTotalTitulo->text(), "100,00");
        c.B_OK->click();
    });
    EXPECT_EQ(respostas.pendingSteps(), 0u);
    EXPECT_EQ(propostos, (QStringList{"100", "40"}));
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text,
              "Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\rProcessamento Cancelado.");
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local, "
                   "codigo_empresa_origem, codigo_cliente, origem, sequencial_especie_titulo, codigo_empenho, "
                   "numero_titulo_banco, multa, valor FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber >= 900 "
                   "ORDER BY 1"),
              "900|900|1|1|1|1|D|9|3101|.|0|60;901|901|1|1|1|1|D|9|3101|.|0|40");
    EXPECT_EQ(rows("SELECT codigo_cliente FROM talvo_fin.conversao_titulo_receber"), "1");
    EXPECT_EQ(rows("SELECT NVL(sequencial_titulo_origem, 0), NVL(sequencial_titulo_destino, 0) "
                   "FROM talvo_fin.item_conversao_receber ORDER BY 1, 2"),
              "0|900;0|901;1|0");
    EXPECT_EQ(abertos(), "3,5,6,900,901");
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto FROM talvo_fin.recebimento_fatura"),
              "1|7|100");
    EXPECT_FALSE(db->InTransaction());

    // Reversed, the old title is open again and the new ones stay.
    liquidacao::CancelaBaixa(*db, liquidacao::Lancamento::Conversao,
                             rows("SELECT sequencial_conversao FROM talvo_fin.conversao_titulo_receber").toLongLong());
    janela_->Reativa_Sql();
    EXPECT_EQ(abertos(), "1,3,5,6,900,901");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.recebimento_fatura"), "0");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ConversaoLiquidacao, CancelDeletesTheNewTitlesAndEmptyListsAreRefused)
{
    ScriptedAnswerer respostas;
    QStringList propostos;
    converte(respostas, [&](TF_Recebimento_Titulo_Conversao& c) {
        adiciona(respostas, c, 30, propostos);
        adiciona(respostas, c, 70, propostos);
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber >= 900"), "2");
        c.B_Cancela->click();
    });
    EXPECT_EQ(propostos, (QStringList{"100", "70"}));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber >= 900"), "0");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.conversao_titulo_receber"), "0");
    EXPECT_EQ(abertos(), "1,3,5,6");

    converte(respostas, [&](TF_Recebimento_Titulo_Conversao& c) {
        respostas.answerMessage(ui::mrYes);
        c.b_exclui_origem->click();
        EXPECT_EQ(c.lbTotalOrigem->text(), "0,00");
        respostas.answerMessage(ui::mrOk);
        c.B_OK->click();
        EXPECT_TRUE(c.isVisible());
        c.B_Cancela->click();
    });
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[0].text, "Deseja excluir registro?");
    EXPECT_EQ(respostas.messages()[1].text, "Dados inválidos ! Processo Cancelado.");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.conversao_titulo_receber"), "0");
    EXPECT_FALSE(db->InTransaction());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ConversaoLiquidacao, AFailureWhileRecordingIsRolledBackAndARetryRecordsOneConversion)
{
    // An item already holding the id the next item draws makes the origin insert fail.
    exec("INSERT INTO talvo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
         "sequencial_titulo_origem) VALUES (2, 77, 5)");
    ScriptedAnswerer respostas;
    QStringList propostos;
    converte(respostas, [&](TF_Recebimento_Titulo_Conversao& c) {
        adiciona(respostas, c, 100, propostos);
        c.B_OK->click();
        EXPECT_TRUE(c.isVisible());
        EXPECT_FALSE(db->InTransaction());
        EXPECT_EQ(errors.size(), 1);
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.conversao_titulo_receber"), "0");
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.item_conversao_receber"), "1");
        errors.clear();
        exec("DELETE FROM talvo_fin.item_conversao_receber WHERE sequencial_conversao = 77");
        c.B_OK->click();
    });
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.conversao_titulo_receber"), "1");
    EXPECT_EQ(rows("SELECT NVL(sequencial_titulo_origem, 0), NVL(sequencial_titulo_destino, 0) "
                   "FROM talvo_fin.item_conversao_receber ORDER BY 1, 2"),
              "0|900;1|0");
    EXPECT_EQ(abertos(), "3,5,6,900");
    EXPECT_FALSE(db->InTransaction());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Another desktop settles the title while this one converts it: the conversion is
// refused, writes nothing, and Cancel takes its new title away again.
TEST_F(ConversaoLiquidacao, ATitleAnotherDesktopSettledMeanwhileIsNotConverted)
{
    ScriptedAnswerer respostas;
    QStringList propostos;
    converte(respostas, [&](TF_Recebimento_Titulo_Conversao& c) {
        adiciona(respostas, c, 100, propostos);
        ASSERT_NO_FATAL_FAILURE(LiquidaEmOutraSessao(*db, 1, 1, hoje));
        c.B_OK->click();
        EXPECT_TRUE(c.isVisible());
        EXPECT_FALSE(db->InTransaction());
        EXPECT_EQ(errors, QStringList{"ATENÇÃO: O valor bruto da baixa (100,00) é maior que o valor em aberto do título "
                                      "1001 (0,00) !"});
        errors.clear();
        c.B_Cancela->click();
    });
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.conversao_titulo_receber"), "0");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.item_conversao_receber"), "0");
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto FROM talvo_fin.recebimento_fatura"),
              "1|1|100");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber >= 900"), "0");
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(ConversaoLiquidacao, ANewTitleWithAnEmpenhoOutsideTheReceiptGroupsIsNotSaved)
{
    ScriptedAnswerer respostas;
    converte(respostas, [&](TF_Recebimento_Titulo_Conversao& c) {
        respostas.driveModal<TF_Recebimento_Titulo_Conversao_Detalhe>([&](TF_Recebimento_Titulo_Conversao_Detalhe& d) {
            EXPECT_EQ(d.Label_Empenho->text(), "Empenho");
            EXPECT_EQ(d.Label30->text(), "ALFA LTDA");
            db::Query* q = d.MainTable;
            EXPECT_EQ(q->FieldByName("CODIGO_ESPECIE")->AsString(), "NPR");
            q->FieldByName("CODIGO_EMPENHO")->SetAsInteger(4101);
            respostas.answerMessage(ui::mrOk);
            d.B_Grava->click();
            EXPECT_TRUE(d.isVisible());
            respostas.answerMessage(ui::mrNo);
            d.B_Sair->click();
        });
        c.b_adiciona->click();
        c.B_Cancela->click();
    });
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[0].text,
              "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber >= 900"), "0");
    EXPECT_FALSE(db->InTransaction());
}

} // namespace
} // namespace talvo::test
