// The return item window opened from the detail window of return invoice 1004 (return
// 40, entry note 900 of supplier 5 in SP): what the show prepares, the undue-debit box,
// the DIEF list, the situation guard, the nature by states and the monophasic layout.

#include "tests/invoice_maintenance/NotasFiscaisFixture.h"

#include "invoice_maintenance/U_NotasFiscais.h"
#include "invoice_maintenance/U_NotasFiscaisDetalhe.h"
#include "invoice_maintenance/U_NotasFiscaisDevolucaoItensDetalhe.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <functional>

namespace talvo::test {
namespace {

using invoice_maintenance::TF_NotasFiscais;
using invoice_maintenance::TF_NotasFiscaisDetalhe;
using Janela = invoice_maintenance::TF_NotasFiscaisDevolucaoItensDetalhe;
using ui::testing::ScriptedAnswerer;

// Drives the item window of a return invoice through the chain of windows a user would open:
// search, invoice detail, item. The helper editor opens that chain, hands the item window to the
// test's own step, then cancels and closes what is still open. A test sets up its case by changing
// database rows before it calls editor, because the window takes its values when it opens. The
// step then changes dataset fields, calls the exit handlers directly and compares the recorded
// messages with the refusal it expects. Edits are cancelled afterwards, so one case does not feed
// the next.
class DevolucaoItens : public NotasFiscaisFixture {
protected:
    // The base fixture runs first because the two updates in kDadosItens change rows this list
    // does not insert: return item 1 and outgoing invoice 4.
    void SetUp() override
    {
        NotasFiscaisFixture::SetUp();
        for (const char* sql : kDadosItens)
            exec(QString::fromUtf8(sql));
    }

    // A click that opens a modal window returns when that window closes, so the handler for a
    // window is registered before the click that opens it; the item window's handler is registered
    // inside the detail window's. An ASSERT that fails in passo returns from passo alone, and the
    // closing steps below still run. An estornoNota other than 0 is written to the invoice's flag
    // before the item opens; 0 leaves the flag as loaded.
    void editor(ScriptedAnswerer& respostas, const std::function<void(Janela&, TF_NotasFiscaisDetalhe&)>& passo,
                int estornoNota = 0)
    {
        auto w = std::make_unique<TF_NotasFiscais>();
        w->show();
        QApplication::processEvents();
        // The start date moves with the clock and all the situation boxes are ticked, so finding
        // 1004 does not depend on what these controls show by default.
        w->VuvoduDateTimeEdit1->setDate(QDate::currentDate().addDays(-10));
        for (QCheckBox* c : w->caixasSituacao())
            c->setChecked(true);
        w->B_Localiza->click();
        ASSERT_TRUE(w->Query1->Locate(QStringLiteral("NOTA_SAIDA"), 1004));
        // Set inside the innermost handler. Without it, a window that never opened would skip the
        // checks in passo and the test would still pass.
        bool aberta = false;
        respostas.driveModal<TF_NotasFiscaisDetalhe>([&](TF_NotasFiscaisDetalhe& d) {
            ASSERT_TRUE(d.Q_Item_Devolucao->Locate(QStringLiteral("ID_ITEM_NOTA_DEVOLUCAO"), 1));
            // Set on the detail window's dataset and before the click, because the item window
            // picks the flag up when it opens.
            if (estornoNota)
                d.MainTable->FieldByName(QStringLiteral("GERA_ESTORNO_DEB_IND_DEVOLUCAO"))->SetAsInteger(estornoNota);
            respostas.driveModal<Janela>([&](Janela& j) {
                aberta = true;
                passo(j, d);
                // A step may have closed the window itself. Otherwise the edit is cancelled before
                // hiding, so that values typed or zeroed during the step do not stay pending.
                if (j.isVisible()) {
                    if (j.MainTable->State() != db::dsBrowse)
                        j.MainTable->Cancel();
                    j.hide();
                }
            });
            d.B_Modifica_Devolucao->click();
            if (d.isVisible()) {
                d.Cancela();
                d.B_Sair->click();
            }
        });
        w->B_Altera->click();
        EXPECT_TRUE(aberta);
    }

    // Changes the stored row of return item 1, so it has to run before editor. The codes the tests
    // pass are among those inserted by kDadosItens.
    void situacao(const char* icms)
    {
        exec(QStringLiteral("UPDATE talvo_mat.item_nota_devolucao SET codigo_situacao_tributaria = '%1' WHERE id_item = 1")
                 .arg(QLatin1String(icms)));
    }

    // Builds the whole expected message, with its type and a single OK button, for comparison with
    // a recorded one. The default type suits the refusals of a nature; those of a tax situation
    // come as mtInformation and pass it explicitly.
    static ui::Message aviso(const char* texto, ui::MsgDlgType tipo = ui::mtError)
    {
        return ui::dialogMessage(QString::fromUtf8(texto), tipo, {ui::mbOK});
    }

    // Run in this order, one statement per element; literals with no comma between them join into
    // one statement, as in the long UPDATE. Its figures agree with each other: 1000 x 6 = 6000, 12
    // % of it is 720 of ICMS, 1.65 % is 99 of PIS and 7.6 % is 456 of COFINS. A test that changes
    // one of them should keep the others in step.
    static inline const char* const kDadosItens[] = {
        "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (5202, 'DEVOLUCAO DE COMPRA', 'S', 'DE')",
        "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (6202, 'DEVOLUCAO FORA', 'S', 'FE')",
        "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (1202, 'DEVOLUCAO DE VENDA', 'E', 'DE')",
        "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) VALUES ('000', 'TRIBUTADA', 1)",
        "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, substituicao_tributaria) VALUES ('010', 'TRIBUTADA COM ST', 1, 1)",
        "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) VALUES ('040', 'ISENTA', 2)",
        "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, tributacao_monofasica) VALUES ('002', 'MONOFASICA PROPRIA', 1, 1)",
        "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, tributacao_monofasica) VALUES ('015', 'MONOFASICA COM RETENCAO', 1, 1)",
        "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, tributacao_monofasica, diferimento) VALUES ('053', 'MONOFASICA DIFERIDA', 1, 1, 1)",
        "INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao) VALUES ('01', 'TRIBUTAVEL', 1)",
        "INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao) VALUES ('06', 'ALIQUOTA ZERO', 2)",
        "INSERT INTO talvo_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('LT', 'LITRO')",
        "INSERT INTO talvo_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (71, 'OLEO DIESEL B S10', 'LT')",
        "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida, codigo_produto_anp) VALUES (1, 'DSL', 'OLEO DIESEL', 71, 'LT', 420102004)",
        "UPDATE talvo_mat.item_nota_devolucao SET codigo_material = 71, codigo_almoxarifado = 1, codigo_unidade_digitada = 'LT', "
        "quantidade_digitada = 1000, quantidade = 1000, valor_unitario = 6, valor_total = 6000, codigo_natureza_operacao = 5202, "
        "codigo_ncm = '27101921', codigo_situacao_tributaria = '000', base_calculo = 6000, aliquota_icms = 12, valor_icms = 720, "
        "aliquota_reducao = 10, situacao_tributaria_pis = '01', situacao_tributaria_cofins = '01', aliquota_pis = 1.65, "
        "aliquota_cofins = 7.6, valor_pis = 99, valor_cofins = 456, base_calculo_pis = 6000, base_calculo_cofins = 6000 WHERE id_item = 1",
        "UPDATE talvo_mat.nota_saida SET uf = 'SP' WHERE sequencial_nota_saida = 4",
    };
};

TEST_F(DevolucaoItens, ShowingAnExemptItemZeroesItsIcmsAndClosesTheEdits)
{
    // The item is stored with a reduction of 10, yet 0 is expected in all three rows because
    // neither 000 nor 040 has a reduction type. 040 has tax type 2, so the rate of 12 and the
    // value of 720 become 0. PIS situation 06 is of type 2 as well and takes 1.65 and 99 to 0.
    struct Caso {
        const char* situacao;
        const char* pis;
        const char* valores; // rate|reduction|value|PIS rate|PIS value
        bool aliquota, reducao, aliquotaPis;
    } casos[] = {
        {"000", "01", "12|0|720|1,65|99", true, false, true},
        {"040", "01", "0|0|0|1,65|99", false, false, true},
        {"000", "06", "12|0|720|0|0", true, false, false},
    };
    // The third row expects 12 and 720 again after the second saw them zeroed. That holds because
    // the zeroing stays in the window's dataset and is never saved.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + " " + c.pis);
        situacao(c.situacao);
        exec(QStringLiteral("UPDATE talvo_mat.item_nota_devolucao SET situacao_tributaria_pis = '%1' WHERE id_item = 1")
                 .arg(QLatin1String(c.pis)));
        ScriptedAnswerer respostas;
        editor(respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
            db::DataSet& i = *j.MainTable;
            EXPECT_EQ(j.windowTitle(), "Detalhes Itens Devolução - Faturamento");
            QStringList v;
            // AsString writes the decimal comma, hence 1,65 in the expected text.
            for (const char* f : {"ALIQUOTA_ICMS_NFE", "REDUCAO_BASE_ICMS", "VALOR_ICMS_NFE", "ALIQUOTA_PIS", "VALOR_PIS_NFE"})
                v << i.FieldByName(QLatin1String(f))->AsString();
            EXPECT_EQ(v.join(u'|'), c.valores);
            EXPECT_EQ(j.DBEditAliquotaIcms->isEnabled(), c.aliquota);
            EXPECT_EQ(j.DBEditReducao->isEnabled(), c.reducao) << "no reduction type";
            EXPECT_EQ(j.DBEditAliquotaPis->isEnabled(), c.aliquotaPis);
            // The case changes the PIS situation alone, so with 06 this checks that the COFINS
            // rate closes along with the PIS one.
            EXPECT_EQ(j.DBEditAliquotaCofins->isEnabled(), c.aliquotaPis);
            EXPECT_FALSE(j.DBEditDiferido->isEnabled());
            EXPECT_EQ(j.DBEditIcmsDestacado->isEnabled(), !c.aliquota) << "highlighted ICMS only when not taxed";
            EXPECT_EQ(j.width(), 573) << "diesel is not marked monophasic here";
            // The contents must fit the fixed width; a larger minimum would mean the layout no
            // longer has room in 573 pixels.
            EXPECT_LE(j.minimumSizeHint().width(), 573);
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

TEST_F(DevolucaoItens, UndueDebitBoxFollowsTheInvoiceOrTheItem)
{
    // Either flag is enough to show the box. The third row also shows that the two are kept apart:
    // the window's own member stays 0 while the item's flag alone makes the box visible.
    struct Caso {
        int nota, item;
        bool visivel;
    } casos[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.nota) + " " + std::to_string(c.item));
        // There is no WHERE, so all return items get the flag, the one opened included.
        exec(QStringLiteral("UPDATE talvo_mat.item_nota_devolucao SET gera_estorno_debito_indevido = %1").arg(c.item));
        ScriptedAnswerer respostas;
        editor(respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
            EXPECT_EQ(j.Gera_Estorno_Debito_Indevido_Devolucao, c.nota);
            EXPECT_EQ(j.CbEstornoDebito->isVisible(), c.visivel);
        }, c.nota);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

TEST_F(DevolucaoItens, DiefListWithinTheStateOffersOptionsByTheStValue)
{
    exec("INSERT INTO talvo_fis.operacao_st_dief (codigo, descricao, tipo) VALUES (1, 'COM ST', 'S')");
    exec("INSERT INTO talvo_fis.operacao_st_dief (codigo, descricao, tipo) VALUES (2, 'SEM ST A', 'S')");
    exec("INSERT INTO talvo_fis.operacao_st_dief (codigo, descricao, tipo) VALUES (3, 'SEM ST B', 'S')");
    exec("INSERT INTO talvo_fis.operacao_st_dief (codigo, descricao, tipo) VALUES (4, 'SEM ST C', 'S')");
    exec("INSERT INTO talvo_fis.operacao_st_dief (codigo, descricao, tipo) VALUES (5, 'DE ENTRADA', 'E')");
    // A stored option gives the later IsNull checks a value to keep or to lose.
    exec("UPDATE talvo_mat.item_nota_devolucao SET operacao_st_dief = '2' WHERE id_item = 1");
    ScriptedAnswerer respostas;
    editor(respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
        // Reads the list from the first row to the end, so both the options and their order are
        // compared. The query is left at its end.
        auto lista = [&] {
            QStringList out;
            for (j.qryDief->First(); !j.qryDief->Eof(); j.qryDief->Next())
                out << j.qryDief->FieldByName(QStringLiteral("DESCRITIVO"))->AsString();
            return out.join(u',');
        };
        EXPECT_TRUE(j.lkpcb_Dief->isEnabled());
        // State at the show: an outgoing nature within the state and no ST value offer the empty
        // choice and the S options except code 1.
        EXPECT_EQ(lista(), "NULL,2 - SEM ST A,3 - SEM ST B,4 - SEM ST C") << "nature 5202, no ST";
        j.configurarDief(QStringLiteral("S"), QStringLiteral("DE"), 10);
        // With an ST value of 10 the choice turns round, and code 1 is the one option left beside
        // NULL.
        EXPECT_EQ(lista(), "NULL,1 - COM ST");
        // An incoming nature leaves the list without even the NULL row, although option 5 is of
        // type E. The stored option survives this call.
        j.configurarDief(QStringLiteral("E"), QStringLiteral("DE"), 10);
        EXPECT_EQ(lista(), "");
        EXPECT_FALSE(j.MainTable->FieldByName(QStringLiteral("OPERACAO_ST_DIEF"))->IsNull());
        // Outside the state the list shrinks to NULL, the combo closes and the stored option is
        // cleared.
        j.configurarDief(QStringLiteral("S"), QStringLiteral("FE"), 0);
        EXPECT_EQ(lista(), "NULL");
        EXPECT_FALSE(j.lkpcb_Dief->isEnabled());
        EXPECT_TRUE(j.MainTable->FieldByName(QStringLiteral("OPERACAO_ST_DIEF"))->IsNull());
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(DevolucaoItens, MonophasicSituationsMoveOnlyAmongThemselvesAndNeverAcross015)
{
    // This row makes product 1 count as monophasic. With it the same item opens at 781 pixels
    // instead of the 573 expected in the first test.
    exec("INSERT INTO talvo_ven.produto_origem_combustivel (id_produto_origem_combustivel, sequencial_produto, tipo) VALUES (1, 1, 'P')");
    const char* total = "Não é permitido alterar a situação Tributária do item quando ela reflete no Valor Total da Nota!.";
    const char* fora = "Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação Monofásica e não "
                       "pode ser modificada para outra que não seja do mesmo tipo!";
    // Both codes of the first two rows are monophasic, so the refusal comes from 015 being on one
    // side. 002 to 000 leaves the monophasic group, and 002 to 053 stays inside it without
    // touching 015.
    struct Caso {
        const char* de;
        const char* para;
        const char* recusa;
    } casos[] = {
        {"015", "002", total},
        {"002", "015", total},
        {"002", "000", fora},
        {"002", "053", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.de) + " -> " + c.para);
        situacao(c.de);
        ScriptedAnswerer respostas;
        editor(respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
            EXPECT_EQ(j.width(), 781);
            EXPECT_LE(j.minimumSizeHint().width(), 781);
            EXPECT_EQ(j.DBTextSituacaoIcms->width(), 187);
            EXPECT_TRUE(j.Pn_TributacaoMonofasica->isVisible());
            EXPECT_EQ(j.LbAliquotaIcms->text(), "Valor ad rem");
            db::DataSet& i = *j.MainTable;
            // Called while the field still holds the old code, the order in which focus would run
            // it, so that the exit handler meets a real change.
            j.DBEditSituacaoIcms->OnEnter(j.DBEditSituacaoIcms);
            i.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_ICMS"))->SetAsString(QLatin1String(c.para));
            if (c.recusa)
                respostas.answerMessage(ui::mrOk);
            // The answer is queued beforehand because the message opens inside the handler. A
            // refusal aborts the handler, and guarded then returns false.
            const bool passou = ui::guarded([&] { j.SituacaoIcmsExit(j.DBEditSituacaoIcms); });
            EXPECT_EQ(passou, c.recusa == nullptr);
            if (c.recusa) {
                // An ASSERT, because reading messages()[0] from an empty list would be undefined.
                ASSERT_EQ(respostas.messages().size(), 1u);
                EXPECT_EQ(respostas.messages()[0], aviso(c.recusa, ui::mtInformation));
            } else {
                // The step wrote SITUACAO_TRIBUTARIA_ICMS; this is the other field, which the exit
                // handler has to bring in line. The literal fits because 053 is the one accepted
                // target, so another accepted row would need its own value.
                EXPECT_EQ(i.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"))->AsString(), "053");
                EXPECT_TRUE(j.DBEditDiferido->isEnabled()) << "53 opens the deferral";
                EXPECT_FALSE(j.DBEditReducao->isEnabled());
            }
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

TEST_F(DevolucaoItens, NatureOfOperationByStatesAndTheDifalTab)
{
    // 5202 is within the state while the invoice goes to SP, so it is refused even though it is
    // the stored nature. 1202 has a row but is an incoming operation, and is reported as not
    // existing. 6202 is outgoing and out of state, and passes.
    struct Caso {
        int natureza;
        const char* recusa;
        bool difal;
    } casos[] = {
        {5202, "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!", false},
        {1202, "Natureza de Operação inexistente !", false},
        {6202, nullptr, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.natureza);
        ScriptedAnswerer respostas;
        editor(respostas, [&](Janela& j, TF_NotasFiscaisDetalhe& d) {
            // A precondition: the refusal by states is expected while this flag is 1.
            EXPECT_EQ(d.valida_cfop, 1);
            EXPECT_FALSE(j.PageControl1->isTabVisible(j.PageControl1->indexOf(j.TsDifal))) << "5202 at the show";
            db::DataSet& i = *j.MainTable;
            i.FieldByName(QStringLiteral("CODIGO_NATUREZA_DEVOLUCAO"))->SetAsInteger(c.natureza);
            if (c.recusa)
                respostas.answerMessage(ui::mrOk);
            const bool passou = ui::guarded([&] { j.CfopExit(j.DBEditCFOP); });
            EXPECT_EQ(passou, c.recusa == nullptr);
            if (c.recusa) {
                ASSERT_EQ(respostas.messages().size(), 1u);
                EXPECT_EQ(respostas.messages()[0], aviso(c.recusa));
            } else {
                EXPECT_EQ(i.FieldByName(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO"))->AsString(), "DEVOLUCAO FORA");
            }
            // Checked after a refusal too, so the tab must stay hidden for 5202 and 1202 and
            // appear for 6202.
            EXPECT_EQ(j.PageControl1->isTabVisible(j.PageControl1->indexOf(j.TsDifal)), c.difal);
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

TEST_F(DevolucaoItens, ScreensForTheDocumentation)
{
    const QString pasta = qEnvironmentVariable("TALVO_DOCS_INVOICE_MAINTENANCE");
    // GTEST_SKIP returns from the test, so an ordinary run opens no window here and writes no
    // picture.
    if (pasta.isEmpty())
        GTEST_SKIP() << "TALVO_DOCS_INVOICE_MAINTENANCE names the folder of the pictures";
    exec("INSERT INTO talvo_ven.produto_origem_combustivel (id_produto_origem_combustivel, sequencial_produto, tipo) VALUES (1, 1, 'P')");
    // The figures agree, so the picture shows a believable item: 880 x 1.12 = 985.6, 120 x 1.3 =
    // 156, and 880 + 120 gives the 1000 litres.
    exec("UPDATE talvo_mat.item_nota_devolucao SET codigo_situacao_tributaria = '015', aliquota_icms = 1.12, base_calculo = 880, "
         "valor_icms = 985.6, qbcmonoreten = 120, adremicmsreten = 1.3, vicmsmonoreten = 156, aliquota_reducao = 0 WHERE id_item = 1");
    ScriptedAnswerer respostas;
    editor(respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
        // Lets pending layout and paint events finish before the window is grabbed. The folder
        // must already exist, since QPixmap::save does not create it.
        QApplication::processEvents();
        j.grab().save(QDir(pasta).filePath(QStringLiteral("item-devolucao.png")));
    }, 1);
}

} // namespace
} // namespace talvo::test
