// The item editor's tax pages over a stored item: which edits and pages the ICMS
// situation, the CFOP and the order category leave open. The item's product is a
// monophasic fuel, so its panel is shown whatever the situation; only the
// monophasic situations open its ad rem edits.

#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Item.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Item_Exportacao.h"
#include "tests/standalone_invoice/NotaAvulsaFixture.h"

#include <QTabBar>

#include <functional>

namespace talvo::test {
namespace {

using standalone_invoice::TF_Nota_Avulsa;
using standalone_invoice::TF_Nota_Avulsa_Detalhe_Item;

// Fixture for the whole suite. SetUp stores one fuel item on note 1, and abreItem opens the real
// list, note editor and item editor over it, then hands the item window to a callback. Tests
// change the stored rows with SQL first, call the window's handlers directly inside the callback,
// and check the queued message answers after abreItem has returned.
class ImpostosJanela : public NotaAvulsaFixture {
protected:
    // The four ICMS situations differ in the columns the window is tested on: 020 alone has
    // codigo_tipo_reducao 1, while 015 and 061 carry tributacao_monofasica 1 with
    // codigo_tipo_tributacao 1 and 2. Item 900 holds 10 x 5 = 50, situation 000, CFOP 5102 and a
    // base reduction of 10, which situation 000 does not allow, so a test can see it being
    // cleared.
    void SetUp() override
    {
        // The base set-up has to run first: the rows below hang from a note with key 1 that this
        // class does not insert itself.
        NotaAvulsaFixture::SetUp();
        for (const char* sql : {
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, codigo_tipo_reducao) VALUES ('000', 'TRIBUTADA', 1, 0)",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, codigo_tipo_reducao) VALUES ('020', 'COM REDUCAO', 1, 1)",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, tributacao_monofasica) VALUES ('015', 'MONOFASICA RETENCAO', 1, 1)",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, tributacao_monofasica) VALUES ('061', 'RETIDA ANTES', 2, 1)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida) VALUES (77, '7701', 'DIESEL S10', 'LT')",
                 "INSERT INTO talvo_ven.produto_origem_combustivel (id_produto_origem_combustivel, sequencial_produto, tipo) VALUES (1, 77, 'P')",
                 "INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, tipo, "
                 "codigo_produto, sequencial_produto, codigo_unidade_medida, quantidade, valor_unitario, valor_total, "
                 "codigo_situacao_tributaria, codigo_natureza_operacao, icms, reducao_base_icms) "
                 "VALUES (900, 1, 1, 'P', '7701', 77, 'LT', 10, 5, 50, '000', 5102, 12, 10)",
             })
            exec(sql);
    }

    // The item editor over the stored item of note 101 in edit state (a new item with
    // `novo`); `confere` sees it.
    void abreItem(const std::function<void(TF_Nota_Avulsa_Detalhe_Item&)>& confere, bool novo = false)
    {
        // The list owns the path to the other two windows, so it has to outlive the callback. It
        // is built anew on each call, which means SQL run between two calls is picked up and no
        // window state passes from one case to the next. A callback must not keep references to
        // the item window.
        TF_Nota_Avulsa lista;
        // Each situation box is ticked before FormShow, so that the situation filter does not keep
        // note 101 from the Locate below.
        for (auto* c : lista.caixasSituacao())
            c->setChecked(true);
        lista.FormShow(&lista);
        // A failed ASSERT leaves abreItem alone, not the test that called it: the callback is then
        // skipped and the test goes on with its next statement. 101 is the note's number; the SQL
        // in the tests addresses the same note by its key, 1.
        ASSERT_TRUE(lista.Q_Nota_Saida->Locate("NOTA_SAIDA", 101));
        auto* editor = lista.F_Nota_Avulsa_Detalhe;
        // The dataset is assigned before FormShow is called, here and for the item window below,
        // because the show handlers set the window up from the current record.
        editor->MainTable = lista.Q_Nota_Saida;
        editor->FormShow(editor);
        // The note's dataset is taken out of any pending edit before the item opens, so the item's
        // dataset is the one left in edit state for the callback.
        lista.Q_Nota_Saida->Cancel();
        auto* item = editor->F_Nota_Avulsa_Detalhe_Item;
        // From here on, MainTable in the callbacks is the note editor's Q_Item_Servico, the same
        // dataset and not a copy. Fields set through it are what the window's handlers read.
        item->MainTable = editor->Q_Item_Servico;
        editor->Q_Item_Servico->First();
        // The dataset enters insert or edit state before the item's FormShow, so the window
        // already sees a new or an existing record while it sets itself up. Several tests depend
        // on that difference: group defaults and complement taxes are checked on an appended
        // record.
        if (novo)
            editor->Q_Item_Servico->Append();
        else
            editor->Q_Item_Servico->Edit();
        item->FormShow(item);
        confere(*item);
        // Cancelling drops the field changes made by the callback, so each case of a loop starts
        // again from the stored row. An exception that escapes the callback would skip this line,
        // which is why the tests catch the expected SilentAbort with EXPECT_THROW inside the
        // callback.
        editor->Q_Item_Servico->Cancel();
    }
};

// The stored CFOP 5102 must hide the DIFAL page at show. The test then goes through 6108, 5102 and
// 7101, so the page is switched on, off and on again, and a handler that could change it in one
// direction alone would fail.
TEST_F(ImpostosJanela, DifalPageFollowsTheCfop)
{
    abreItem([](TF_Nota_Avulsa_Detalhe_Item& i) {
        const int aba = i.PageControl2->indexOf(i.TabDIFAL);
        EXPECT_FALSE(i.PageControl2->isTabVisible(aba)) << "5102 at show";
        for (const auto& [cfop, visivel] : {std::pair{6108.0, true}, std::pair{5102.0, false}, std::pair{7101.0, true}}) {
            i.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(cfop);
            // The field is set directly, without passing through an edit, so the page is refreshed
            // by an explicit call. Visibility and enabled state are checked separately because Qt
            // keeps them as two flags of a tab.
            i.ConfiguraAbaDifal();
            EXPECT_EQ(i.PageControl2->isTabVisible(aba), visivel) << cfop;
            EXPECT_EQ(i.PageControl2->isTabEnabled(aba), visivel) << cfop;
        }
    });
}

// Runs the situation's exit handler for the four seeded situations and checks edits, panel,
// caption and the resulting base reduction together. For example, 020 allows a reduction and keeps
// the stored 10, while 000 closes the edit and must bring the same 10 down to 0. 061, with
// codigo_tipo_tributacao 2, also closes the rate edit.
TEST_F(ImpostosJanela, IcmsSituationDecidesTheEditsAndTheMonophasicPanel)
{
    const struct {
        const char* situacao;
        bool reducao, aliquota, painel, adRemRetencao, adRemRetido;
        double reducaoFinal;
        const char* legenda;
    } casos[] = {
        {"000", false, true, true, false, false, 0, "Alíquota"},
        {"020", true, true, true, false, false, 10, "Alíquota"},
        {"015", false, true, true, true, false, 0, "Valor ad rem"},
        {"061", false, false, true, false, true, 0, "Valor ad rem"},
    };
    for (const auto& c : casos) {
        // Situation and reduction are stored together, so every case begins with a reduction of 10
        // and a final 0 can only come from the window.
        exec(QStringLiteral("UPDATE talvo_mat.item_nota_servico SET codigo_situacao_tributaria = '%1', reducao_base_icms = 10")
                 .arg(QString::fromLatin1(c.situacao)));
        abreItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
            // 999 stands for the previous situation and equals none of the four cases, so the exit
            // handler sees a change and does its work. With the real previous value the situation
            // would look unchanged.
            i.situacaoTributariaICMSAnterior = "999";
            i.DBEdit25Exit(i.DBEdit25);
            EXPECT_EQ(i.DBEdit5->isEnabled(), c.reducao) << c.situacao;
            EXPECT_EQ(i.DBEdit6->isEnabled(), c.aliquota) << c.situacao;
            // isVisibleTo asks whether the panel would show if the window were shown, so the check
            // does not depend on the window being on screen. A plain isVisible would also be false
            // when a parent is hidden.
            EXPECT_EQ(i.Pn_TributacaoMonofasica->isVisibleTo(&i), c.painel) << c.situacao;
            EXPECT_EQ(i.BEdt_adRemICMSReten->isEnabled(), c.adRemRetencao) << c.situacao;
            EXPECT_EQ(i.Edt_adRemICMSRet->isEnabled(), c.adRemRetido) << c.situacao;
            // This edit stays closed in all four cases, even for 061, which opens the neighbouring
            // Edt_adRemICMSRet.
            EXPECT_FALSE(i.Edt_vICMSMonoRet->isEnabled()) << c.situacao;
            EXPECT_EQ(i.MainTable->FieldByName("REDUCAO_BASE_ICMS")->AsFloat(), c.reducaoFinal) << c.situacao;
            EXPECT_EQ(i.Label11->text(), QString::fromUtf8(c.legenda)) << c.situacao;
        });
    }
}

// Two conditions decide the export page in these cases: the note's category must be 17, not 10,
// and utiliza_exportacao must be NULL or 0, not 1. Inside the page, the category's indirect flag
// opens the entry-note tab and its lot flag the exit-note tab. With neither flag, the page appears
// without its reference tabs.
TEST_F(ImpostosJanela, ExportPageByConfigurationAndCategory)
{
    // The flags are kept as SQL text because they are pasted into the UPDATE statements, which
    // lets a case store NULL as well as 0 or 1. NULL is meant to act like 0 in both places where
    // it appears: the configuration and the lot flag.
    const struct {
        const char* nome;
        const char* utiliza;
        int categoria;
        const char* indireta;
        const char* lote;
        bool pagina, referencias, entrada, saida;
    } casos[] = {
        {"ordinary sale", "NULL", 10, "1", "1", false, false, false, false},
        {"export, configuration 1", "1", 17, "1", "1", false, false, false, false},
        {"export without reference flags", "0", 17, "0", "NULL", true, false, false, false},
        {"indirect export", "NULL", 17, "1", "0", true, true, true, false},
        {"lot", "0", 17, "0", "1", true, true, false, true},
    };
    for (const auto& c : casos) {
        exec(QStringLiteral("UPDATE talvo.config_talvo SET utiliza_exportacao = %1").arg(c.utiliza));
        // The flags go to category 17 in every case. For the ordinary sale the note points to
        // category 10, so both flags are 1 there and must still have no effect.
        exec(QStringLiteral("UPDATE talvo_ven.categoria_pedido SET venda_exportacao_indireta = %1, "
                            "venda_exportacao_lote = %2 WHERE sequencial_categoria_pedido = 17")
                 .arg(c.indireta, c.lote));
        exec(QStringLiteral("UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = %1 WHERE sequencial_nota_saida = 1")
                 .arg(c.categoria));
        abreItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
            EXPECT_EQ(i.PageControl1->isTabVisible(i.PageControl1->indexOf(i.TabSheetExport)), c.pagina) << c.nome;
            // Visibility is asked relative to the export page, not to the window, so the answer
            // concerns the reference tabs themselves and is not mixed up with the page's own state
            // checked above.
            EXPECT_EQ(i.pgExportacao->isVisibleTo(i.TabSheetExport), c.referencias) << c.nome;
            // Tab 0 holds the references to entry notes, tab 1 those to exit notes sent for lot
            // formation.
            EXPECT_EQ(i.pgExportacao->isTabVisible(0), c.entrada) << c.nome;
            EXPECT_EQ(i.pgExportacao->isTabVisible(1), c.saida) << c.nome;
        });
    }
}

// ValidaQuantidadeExportada compares the sum of the item's references with its quantity of 10. The
// test first leaves the sum at 4, which must be refused with both numbers in the message, then
// adds a reference that brings it almost to 10.
TEST_F(ImpostosJanela, ExportReferencesMustAddUpBeforeTheItemCloses)
{
    exec("UPDATE talvo_ven.categoria_pedido SET venda_exportacao_indireta = 1 WHERE sequencial_categoria_pedido = 17");
    exec("UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 17 WHERE sequencial_nota_saida = 1");
    exec("INSERT INTO talvo_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, quantidade_exportada, numero_re) VALUES (1, 900, 4, 'RE1')");
    // This reference belongs to item 901. If the sum were not limited to the open item, 4 + 6
    // would give exactly 10 and the first check would wrongly pass.
    exec("INSERT INTO talvo_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, quantidade_exportada, numero_re) VALUES (2, 901, 6, 'RE2')");
    ui::testing::ScriptedAnswerer respostas;
    // Answers are queued before the window opens, because the message appears and is answered
    // while the check is running.
    respostas.answerMessage(ui::mrOk);
    abreItem([](TF_Nota_Avulsa_Detalhe_Item& i) { EXPECT_FALSE(i.ValidaQuantidadeExportada()); });
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text,
              "Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do item "
              "da Nota! Quantidade exportada:4, Quantidade do item:10.  Por Favor verifique!");

    // 4 + 5.9996 = 9.9996, which is 0.0004 short of the quantity and must still be accepted. The
    // comparison therefore has to tolerate small differences and cannot be an exact one.
    exec("INSERT INTO talvo_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, quantidade_exportada, numero_re) VALUES (3, 900, 5.9996, 'RE3')");
    abreItem([](TF_Nota_Avulsa_Detalhe_Item& i) { EXPECT_TRUE(i.ValidaQuantidadeExportada()); });
}

// Three codes take the check through its outcomes: 9999 has no product row, 8801 has a product
// whose material has habilita_faturamento 0, and 7701 is accepted and resolved to its product key.
TEST_F(ImpostosJanela, ProductCodeCheckRefusesUnknownAndUnbilledProducts)
{
    exec("INSERT INTO talvo_mat.material (codigo_material, descricao, habilita_faturamento) VALUES (8801, 'SEM FATURAMENTO', 0)");
    exec("INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao) VALUES (88, '8801', 8801, 'BLOQUEADO')");
    exec("INSERT INTO talvo_mat.material (codigo_material, descricao, habilita_faturamento) VALUES (7700, 'DIESEL', 1)");
    // The fixture's fuel product has no material, so it is tied here to one with billing enabled.
    // That way the accepted case goes through the same product-to-material check that refuses
    // 8801.
    exec("UPDATE talvo_ven.produto SET codigo_material = 7700 WHERE sequencial_produto = 77");
    const struct {
        const char* codigo;
        bool aceito;
        const char* mensagem;
    } casos[] = {
        {"9999", false, "Código de produto inexistente. Por favor informe um produto válido!"},
        {"8801", false, "Este produto / material não está habilitado para faturamento. Por favor verificar no cadastro correspondente!"},
        {"7701", true, nullptr},
    };
    for (const auto& c : casos) {
        // A new answerer for each case starts the message count at zero. An answer is queued only
        // when the case expects a message, and a null mensagem means that none may appear.
        ui::testing::ScriptedAnswerer respostas;
        if (c.mensagem)
            respostas.answerMessage(ui::mrOk);
        abreItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
            i.MainTable->FieldByName("CODIGO_PRODUTO")->SetAsString(c.codigo);
            // The key is emptied so that the check has to find the product from its code.
            // Otherwise the stored 77 would still be there, and the assertion on the accepted case
            // would prove nothing.
            i.MainTable->FieldByName("SEQUENCIAL_PRODUTO")->Clear();
            EXPECT_EQ(i.ValidaProdutoServico(), c.aceito) << c.codigo;
            if (c.aceito)
                EXPECT_EQ(i.MainTable->FieldByName("SEQUENCIAL_PRODUTO")->AsInteger(), 77);
        });
        ASSERT_EQ(respostas.messages().size(), c.mensagem ? 1u : 0u) << c.codigo;
        if (c.mensagem)
            EXPECT_EQ(respostas.messages()[0].text, QString::fromUtf8(c.mensagem));
    }
}

// Method B looks for a PIS/COFINS rule in more than one place. In the first half neither the
// client nor the classification supplies a situation, so the item's values are cleared and the
// call aborts. In the second half a client rule exists and is taken, although the classification's
// own situation is still NULL.
TEST_F(ImpostosJanela, MethodBTakesTheFirstRuleOrClearsWithItsMessage)
{
    exec("UPDATE talvo.config_talvo SET metodo_pis_cofins = 'METODO_B'");
    exec("INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, tributado_aliquota_zero, operacao) VALUES ('01', 'TRIBUTAVEL', 1, 0, 'S')");
    exec("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, codigo_situacao_pis_cofins, aliquota_pis, aliquota_cofins) VALUES (15, '27101921', NULL, 0, 0)");
    // The item starts with a PIS situation and a rate of 1, so the NULLs expected below show that
    // the values were removed and not merely absent.
    exec("UPDATE talvo_mat.item_nota_servico SET id_classificacao_fiscal = 15, situacao_tributaria_pis = '01', aliquota_percentual_pis = 1");
    {
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        abreItem([](TF_Nota_Avulsa_Detalhe_Item& i) {
            // The abort comes after the clearing, so the fields can be inspected once the
            // exception is caught. old_produto must read "0" as well, so the remembered product no
            // longer matches the one on the item.
            EXPECT_THROW(i.parametros_pis_cofins_metodo_b(), ui::SilentAbort);
            EXPECT_TRUE(i.MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS")->IsNull());
            EXPECT_TRUE(i.MainTable->FieldByName("ALIQUOTA_PERCENTUAL_PIS")->IsNull());
            EXPECT_EQ(i.old_produto, "0");
        });
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text,
                  "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação fiscal: 15");
    }
    // This rule joins client 1 with classification 15. Its rates, 1.65 and 7.6, differ from the
    // item's 1 and the classification's 0, so the values checked below can have come from no other
    // row.
    exec("INSERT INTO talvo_fis.classificacao_fiscal_cliente (codigo_cliente, id_classificacao_fiscal, codigo_situacao_pis_cofins, aliquota_pis, aliquota_cofins) VALUES (1, 15, '01', 1.65, 7.6)");
    ui::testing::ScriptedAnswerer respostas;
    abreItem([](TF_Nota_Avulsa_Detalhe_Item& i) {
        i.parametros_pis_cofins_metodo_b();
        EXPECT_EQ(i.MainTable->FieldByName("SITUACAO_TRIBUTARIA_COFINS")->AsString(), "01");
        EXPECT_DOUBLE_EQ(i.MainTable->FieldByName("ALIQUOTA_PERCENTUAL_PIS")->AsFloat(), 1.65);
        EXPECT_DOUBLE_EQ(i.MainTable->FieldByName("ALIQUOTA_PERCENTUAL_COFINS")->AsFloat(), 7.6);
        // With the same situation 01, method A leaves this edit open, as the IPI and PIS/COFINS
        // test shows. It is the method that closes it here, not the situation.
        EXPECT_FALSE(i.DBEdit44->isEnabled()) << "method B rates are not typed";
        EXPECT_TRUE(i.chkLiberadaBasePIS->isEnabled());
    });
    EXPECT_TRUE(respostas.messages().empty());
}

// Leaving the warehouse edit looks up the code for the item's material. Warehouse 2 has stock but
// belongs to company 2; warehouse 3 belongs to company 1 but has no stock row. Each refused case
// breaks one condition, so dropping either condition from the lookup makes a case fail.
TEST_F(ImpostosJanela, WarehouseOfAnotherCompanyOrWithoutStockIsRefusedAndEmptied)
{
    exec("INSERT INTO talvo_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES (1, 'CENTRAL', 1)");
    exec("INSERT INTO talvo_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES (2, 'FILIAL', 2)");
    exec("INSERT INTO talvo_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES (3, 'SEM ESTOQUE', 1)");
    exec("INSERT INTO talvo_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (1, 7700)");
    exec("INSERT INTO talvo_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (2, 7700)");
    // The stock rows are for material 7700, so the item needs that material. Without it the lookup
    // would have nothing to match, even for warehouse 1.
    exec("UPDATE talvo_mat.item_nota_servico SET codigo_material = 7700");
    const struct {
        int almoxarifado;
        const char* descricao;
        bool mensagem;
    } casos[] = {{1, "CENTRAL", false}, {2, nullptr, true}, {3, nullptr, true}};
    for (const auto& c : casos) {
        ui::testing::ScriptedAnswerer respostas;
        if (c.mensagem)
            respostas.answerMessage(ui::mrOk);
        abreItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
            i.MainTable->FieldByName("CODIGO_ALMOXARIFADO")->SetAsInteger(c.almoxarifado);
            i.edtAlmoxarifadoExit(i.edtAlmoxarifado);
            if (c.descricao) {
                EXPECT_EQ(i.MainTable->FieldByName("DESCRICAO_ALMOXARIFADO")->AsString(), c.descricao);
            } else {
                // A refused code is emptied together with its description, so the item cannot be
                // saved with a warehouse that was turned down.
                EXPECT_TRUE(i.MainTable->FieldByName("CODIGO_ALMOXARIFADO")->IsNull()) << c.almoxarifado;
                EXPECT_TRUE(i.MainTable->FieldByName("DESCRICAO_ALMOXARIFADO")->IsNull()) << c.almoxarifado;
            }
        });
        ASSERT_EQ(respostas.messages().size(), c.mensagem ? 1u : 0u) << c.almoxarifado;
        if (c.mensagem) {
            EXPECT_EQ(respostas.messages()[0].caption, " Atenção ");
            EXPECT_EQ(respostas.messages()[0].text,
                      "Almoxarifado não localizado ou inativo!\rVerifique se o código foi digitado corretamente.");
        }
    }
}

// The diesel's ICMS group item for the client's region (MS, "CO") on category 10.
void grupoDiesel(const std::function<void(const char*)>& exec)
{
    // The statements run through the passed function because exec belongs to the fixture and this
    // is a free function. It also inserts material 7700, so a test that calls it must not insert
    // that material again.
    exec("INSERT INTO talvo_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MS', 'MATO GROSSO DO SUL', 'CO')");
    exec("INSERT INTO talvo_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('LT', 'LITRO')");
    exec("INSERT INTO talvo_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao) VALUES (40, 'G40', 'COMBUSTIVEIS')");
    exec("INSERT INTO talvo_mat.material (codigo_material, descricao, habilita_faturamento) VALUES (7700, 'DIESEL', 1)");
    exec("UPDATE talvo_ven.produto SET codigo_material = 7700, sequencial_grupo_icms = 40, indice_mistura = 12, "
         "codigo_produto_anp = 820101034 WHERE sequencial_produto = 77");
    // The row is found by group 40, destination CO and category 10 together. Tests change one of
    // its columns, or the note's category, to get another outcome. The aliquota of 2.5 and the
    // adremicmsreten of 10 are the two inputs behind the ad rem values checked on a new item.
    exec("INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, "
         "sequencial_categoria_pedido, codigo_situacao_tributaria, aliquota, reducao, icms_diferido, aliquota_destino, "
         "adremicmsret, adremicmsreten, motredadrem, aliquota_interna_dest_difal, forma_difal_consumidor_final) "
         "VALUES (40, 40, 'CO', 10, '015', 2.5, 0, 0, 50, 0, 10, 1, 17, 'D')");
}

// A new product item choosing the diesel by its code.
void escolheDiesel(TF_Nota_Avulsa_Detalhe_Item& i)
{
    // The type comes before the code because the code edit serves both kinds of item: for a
    // service it is bound to CODIGO_MATERIAL instead of CODIGO_PRODUTO.
    i.MainTable->FieldByName("TIPO")->SetAsString("P");
    // Enter and Exit go as a pair around the change. Enter notes the code held before, and Exit
    // loads the product and its group defaults when the code is a different one.
    i.DBEdit9Enter(i.DBEdit9);
    i.MainTable->FieldByName("CODIGO_PRODUTO")->SetAsString("7701");
    i.DBEdit9Exit(i.DBEdit9);
}

// Choosing a product on an appended record must fill description, unit, product key, situation,
// rates, blend index and poverty fund in one pass through the code edit, without showing any
// message.
TEST_F(ImpostosJanela, ANewProductItemTakesItsIcmsGroupDefaults)
{
    grupoDiesel([this](const char* sql) { exec(sql); });
    // The poverty fund of the client's state (MS), not of the note's own state column.
    exec("UPDATE talvo_ven.produto SET id_classificacao_fiscal = 5 WHERE sequencial_produto = 77");
    // The three rates tell the possible lookups apart: 2 is right for MS with classification 5, 1
    // would mean that the note's SP was used, and 3 that the classification was ignored.
    exec("INSERT INTO talvo_ven.aliquota_fundo_pobreza (uf, id_classificacao_fiscal, percentual_fundo_pobreza) VALUES ('MS', 5, 2)");
    exec("INSERT INTO talvo_ven.aliquota_fundo_pobreza (uf, id_classificacao_fiscal, percentual_fundo_pobreza) VALUES ('SP', 5, 1)");
    exec("INSERT INTO talvo_ven.aliquota_fundo_pobreza (uf, id_classificacao_fiscal, percentual_fundo_pobreza) VALUES ('MS', 6, 3)");
    exec("UPDATE talvo_mat.nota_saida SET uf = 'SP' WHERE sequencial_nota_saida = 1");
    ui::testing::ScriptedAnswerer respostas;
    abreItem(
        [](TF_Nota_Avulsa_Detalhe_Item& i) {
            db::DataSet& d = *i.MainTable;
            escolheDiesel(i);
            EXPECT_EQ(d.FieldByName("DESCRICAO")->AsString(), "DIESEL S10");
            EXPECT_EQ(d.FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString(), "LT");
            EXPECT_EQ(d.FieldByName("SEQUENCIAL_PRODUTO")->AsInteger(), 77);
            EXPECT_EQ(d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), "015");
            // The numbers fit a group rate of 2.5 with the group's adremicmsreten of 10 taken as a
            // percentage off it: 2.5 x 0.90 = 2.25 goes to ICMS, while the full 2.5 goes to
            // ADREMICMSRETEN.
            EXPECT_NEAR(d.FieldByName("ICMS")->AsFloat(), 2.25, 1e-9);
            EXPECT_NEAR(d.FieldByName("ADREMICMSRETEN")->AsFloat(), 2.5, 1e-9);
            EXPECT_NEAR(d.FieldByName("PERCENTUAL_INDICE_MISTURA")->AsFloat(), 12, 1e-9);
            // The group row's aliquota_destino of 50 lands here. The 100 checked further down, in
            // PERCENTUAL_ICMS_INTER_PART, is no value of that row.
            EXPECT_NEAR(d.FieldByName("PERCENTUAL_DESTINO")->AsFloat(), 50, 1e-9);
            EXPECT_EQ(d.FieldByName("MOTREDADREM")->AsInteger(), 1);
            EXPECT_NEAR(d.FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO")->AsFloat(), 17, 1e-9);
            EXPECT_NEAR(d.FieldByName("PERCENTUAL_ICMS_INTER_PART")->AsFloat(), 100, 1e-9);
            EXPECT_NEAR(d.FieldByName("PERCENTUAL_COMBATE_POBREZA")->AsFloat(), 2, 1e-9);
            EXPECT_TRUE(i.Pn_TributacaoMonofasica->isVisibleTo(&i));
            EXPECT_TRUE(i.BEdt_adRemICMSReten->isEnabled());
        },
        true);
    EXPECT_TRUE(respostas.messages().empty());
}

// Moves a new item through 000, 040 and 051 and expects the group's deferral and rate to return
// when the situation allows them. The rate goes 12, 0, 12: as 040 has already zeroed it, the last
// 12 must have been read from the group again and cannot be left over.
TEST_F(ImpostosJanela, ADeferralSituationBringsBackTheGroupsDeferralAndRate)
{
    grupoDiesel([this](const char* sql) { exec(sql); });
    // The group itself is on situation 000 but stores a deferral of 33.33. It must stay unused,
    // with 0 on the item, until a situation with diferimento 1 is chosen.
    exec("UPDATE talvo_ven.item_grupo_icms SET codigo_situacao_tributaria = '000', icms_diferido = 33.33, aliquota = 12 "
         "WHERE sequencial_item_grupo_icms = 40");
    exec("INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, codigo_tipo_reducao) VALUES ('040', 'ISENTA', 2, 0)");
    exec("INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, codigo_tipo_reducao, diferimento) VALUES ('051', 'DIFERIMENTO', 1, 0, 1)");
    ui::testing::ScriptedAnswerer respostas;
    abreItem(
        [](TF_Nota_Avulsa_Detalhe_Item& i) {
            db::DataSet& d = *i.MainTable;
            escolheDiesel(i);
            const struct {
                const char* situacao;
                double diferido, icms;
            } passos[] = {{"000", 0, 12}, {"040", 0, 0}, {"051", 33.33, 12}};
            for (const auto& p : passos) {
                // Enter records the situation before the field is changed, and Exit compares it
                // with the new one. In the first step both are 000, as the group has already set
                // it, so that step shows that an unchanged situation leaves rate and deferral as
                // they were.
                i.DBEdit25Enter(i.DBEdit25);
                d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(p.situacao);
                i.DBEdit25Exit(i.DBEdit25);
                EXPECT_NEAR(d.FieldByName("ICMS_DIFERIDO")->AsFloat(), p.diferido, 1e-9) << p.situacao;
                EXPECT_NEAR(d.FieldByName("ICMS")->AsFloat(), p.icms, 1e-9) << p.situacao;
                EXPECT_EQ(i.DBEdit4icmsdiferido->isEnabled(), p.diferido > 0) << p.situacao;
            }
            // A deferral typed over keeps its own value.
            d.FieldByName("ICMS_DIFERIDO")->SetAsFloat(10);
            // Passing through the edit with 051 unchanged must not reload the group's 33.33 over
            // the typed 10.
            i.DBEdit25Enter(i.DBEdit25);
            i.DBEdit25Exit(i.DBEdit25);
            EXPECT_NEAR(d.FieldByName("ICMS_DIFERIDO")->AsFloat(), 10, 1e-9);
        },
        true);
    EXPECT_TRUE(respostas.messages().empty());
}

// The one group item covers category 10, so moving the note to category 17 leaves the product
// without a matching row. The code edit must then name the group, destination and category it
// searched for, and abort.
TEST_F(ImpostosJanela, AProductWithoutAGroupItemForTheCategoryIsRefused)
{
    grupoDiesel([this](const char* sql) { exec(sql); });
    exec("UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 17 WHERE sequencial_nota_saida = 1");
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    abreItem(
        [](TF_Nota_Avulsa_Detalhe_Item& i) {
            // The steps of escolheDiesel are written out here because the abort has to be expected
            // on the exit call alone.
            i.MainTable->FieldByName("TIPO")->SetAsString("P");
            i.DBEdit9Enter(i.DBEdit9);
            i.MainTable->FieldByName("CODIGO_PRODUTO")->SetAsString("7701");
            EXPECT_THROW(i.DBEdit9Exit(i.DBEdit9), ui::SilentAbort);
            // The refused product must leave no situation from the lookup on the item.
            EXPECT_TRUE(i.MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->IsNull());
        },
        true);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text,
              "Verifique o Grupo de ICMS: G40. Não localizado Item para o Destino: CO e Categoria: 17");
}

// The button recomputes from the item's own values once the question has been answered with Yes.
// Destination rate 18 less interstate rate 12 is 6 percent, so a base of 1000 gives 60 for the
// destination state and 0 for the sender's. With the group's 17 instead of the item's 18 the
// result would be 50.
TEST_F(ImpostosJanela, DifalComputedThroughTheWindowByTheGroupForm)
{
    grupoDiesel([this](const char* sql) { exec(sql); });
    exec("UPDATE talvo_ven.entidade SET nao_contribuinte_icms = 1 WHERE id_entidade = 1");
    // The stored poverty fund value of 5 is deliberately out of step with its percentage. After
    // the recalculation it must be 2 percent of 1000, that is 20.
    exec("UPDATE talvo_mat.item_nota_servico SET codigo_natureza_operacao = 6101, base_calculo_icms = 1000, "
         "valor_total = 1000, icms = 12, valor_icms_nfe = 120, aliq_icms_interna_uf_destino = 18, "
         "percentual_combate_pobreza = 2, valor_combate_pobreza = 5");
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrYes);
    abreItem([](TF_Nota_Avulsa_Detalhe_Item& i) {
        EXPECT_TRUE(i.PageControl2->isTabVisible(i.PageControl2->indexOf(i.TabDIFAL)));
        // click() runs the handler before returning, including the question answered by the queued
        // Yes, so the fields can be read straight afterwards.
        i.btnCalculoDifal1->click();
        db::DataSet& d = *i.MainTable;
        EXPECT_NEAR(d.FieldByName("BASE_CALCULO_ICMS_UF_DESTINO")->AsFloat(), 1000, 1e-9);
        EXPECT_NEAR(d.FieldByName("VALOR_ICMS_INTER_UF_DESTINO")->AsFloat(), 60, 1e-9);
        EXPECT_NEAR(d.FieldByName("VALOR_ICMS_INTER_UF_REM")->AsFloat(), 0, 1e-9);
        EXPECT_NEAR(d.FieldByName("VALOR_COMBATE_POBREZA")->AsFloat(), 20, 1e-9);
        // The item receives U while the group row holds D, so this column is set by the
        // calculation and is not a plain copy of the group's letter.
        EXPECT_EQ(d.FieldByName("FORMA_CALCULO_DIFAL")->AsString(), "U");
    });
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, "Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.");
}

// Typing a base reduction of 20 must compute the relief. The expected value agrees with 1000 x (1
// - 0.10 x 0.80) / (1 - 0.10) - 1000 = 22.22. The simpler 1000 x 20% x 10% would give 20, far
// outside the tolerance of 0.005.
TEST_F(ImpostosJanela, ReliefByTheResolutionWhenTheReductionChanges)
{
    grupoDiesel([this](const char* sql) { exec(sql); });
    exec("UPDATE talvo_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 1");
    exec("INSERT INTO talvo_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio) VALUES (1, '020', 'B1')");
    // The benefit hangs from group item 40 and has the same reduction of 20 that is typed below.
    // Its codigo_ajuste is the code expected on the item at the end.
    exec("INSERT INTO talvo_ven.grupo_icms_beneficio_fiscal (id_grupo_icms_beneficio_fiscal, sequencial_item_grupo_icms, "
         "beneficio_fiscal, possui_resolucao_sefaz_33, reducao_beneficio_fiscal, codigo_ajuste) VALUES (1, 40, 'ID', 1, 20, 'MS020009')");
    // The reduction is stored as 0, so the 20 entered later counts as a change when the edit is
    // left.
    exec("UPDATE talvo_mat.item_nota_servico SET codigo_situacao_tributaria = '020', quantidade = 1000, valor_unitario = 1, "
         "valor_total = 1000, aliquota_desoneracao = 10, reducao_base_icms = 0, possui_resolucao_icms_sefaz = 1");
    ui::testing::ScriptedAnswerer respostas;
    abreItem([](TF_Nota_Avulsa_Detalhe_Item& i) {
        EXPECT_TRUE(i.DBEditaliqdeson->isVisibleTo(&i));
        i.DBEdit25Enter(i.DBEdit25);
        i.DBEdit25Exit(i.DBEdit25);
        // The DBEdit10 handlers serve several edits and receive the one concerned as sender. Here
        // it is DBEdit5, the ICMS reduction; the complement test passes DBEdit30 to the same Enter
        // handler.
        i.DBEdit10Enter(i.DBEdit5);
        i.MainTable->FieldByName("REDUCAO_BASE_ICMS")->SetAsFloat(20);
        i.DBEdit10Exit(i.DBEdit5);
        db::DataSet& d = *i.MainTable;
        EXPECT_NEAR(d.FieldByName("VALOR_DESONERACAO")->AsFloat(), 22.22, 0.005);
        EXPECT_EQ(d.FieldByName("MOTIVO_DESONERACAO_ICMS")->AsString(), "9");
        EXPECT_EQ(d.FieldByName("COD_AJUSTE_ICMS_DESONERADO")->AsString(), "MS020009");
    });
    EXPECT_TRUE(respostas.messages().empty());
}

// The category's operation decides the asset pages: B opens the write-off page, L the location
// page and T both. The second half covers the links between item and assets, which may be as many
// as the item's quantity.
TEST_F(ImpostosJanela, AssetPagesByOperationAndLinksUpToTheQuantity)
{
    exec("INSERT INTO talvo_fis.bem (id_bem, codigo_bem, descricao) VALUES (1, 'B1', 'EMPILHADEIRA')");
    exec("INSERT INTO talvo_fis.bem (id_bem, codigo_bem, descricao) VALUES (2, 'B2', 'BALANCA')");
    exec("INSERT INTO talvo_mat.item_nota_servico_bem (id_item_nota_servico_bem, sequencial_item_nota_servico, id_bem) VALUES (1, 900, 1)");
    exec("INSERT INTO talvo_mat.item_nota_servico_bem (id_item_nota_servico_bem, sequencial_item_nota_servico, id_bem) VALUES (2, 900, 2)");
    // This link belongs to item 901 and must not be counted for item 900. Otherwise Q_Bens would
    // show three records where two are expected.
    exec("INSERT INTO talvo_mat.item_nota_servico_bem (id_item_nota_servico_bem, sequencial_item_nota_servico, id_bem) VALUES (3, 901, 2)");
    exec("INSERT INTO talvo_fis.tipo_baixa_bem (id_tipo_baixa_bem, descricao, classificacao) VALUES (1, 'VENDA', 'V')");
    exec("INSERT INTO talvo_fis.tipo_baixa_bem (id_tipo_baixa_bem, descricao, classificacao) VALUES (2, 'TRANSFERENCIA', 'T')");
    // With a quantity of 2 and two links stored, the item is exactly full. The next attempt to add
    // an asset is therefore the first one over the limit.
    exec("UPDATE talvo_mat.item_nota_servico SET quantidade = 2");
    // Under operation T the write-off type must be classified T: type 1, a sale, gets an empty
    // description and type 2 is accepted. Under B and L the same type 1 is accepted, so the
    // restriction depends on the operation.
    const struct {
        const char* operacao;
        bool baixa, localizacao;
        int tipo;
        const char* descricao;
    } casos[] = {{"B", true, false, 1, "VENDA"}, {"T", true, true, 1, ""}, {"T", true, true, 2, "TRANSFERENCIA"}, {"L", false, true, 1, "VENDA"}};
    for (const auto& c : casos) {
        exec(QStringLiteral("UPDATE talvo_ven.categoria_pedido SET controle_patrimonial = 1, operacao_controle_patrimonial = '%1' "
                            "WHERE sequencial_categoria_pedido = 10")
                 .arg(QString::fromLatin1(c.operacao)));
        abreItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
            EXPECT_TRUE(i.PageControl1->isTabVisible(i.PageControl1->indexOf(i.tsPatrimonio)));
            EXPECT_EQ(i.pgPatrimonio->isTabVisible(i.pgPatrimonio->indexOf(i.tsBaixa)), c.baixa) << c.operacao;
            EXPECT_EQ(i.pgPatrimonio->isTabVisible(i.pgPatrimonio->indexOf(i.tsLocalizacao)), c.localizacao) << c.operacao;
            EXPECT_EQ(i.Q_Bens->RecordCount(), 2) << "only this item's links";
            i.MainTable->FieldByName("ID_TIPO_BAIXA_BEM")->SetAsInteger(c.tipo);
            i.DBEdit26Exit(i.DBEdit26);
            EXPECT_EQ(i.MainTable->FieldByName("DESC_TIPO_BAIXA")->AsString(), c.descricao) << c.operacao << c.tipo;
        });
    }
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    abreItem([](TF_Nota_Avulsa_Detalhe_Item& i) {
        // The limit is checked before the asset search opens, so the abort must come with one
        // message and no modal window.
        EXPECT_THROW(i.B_AdicionaAdiantamentoClick(i.B_AdicionaAdiantamento), ui::SilentAbort);
    });
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, "A quantidade de bens não pode ser maior que a quantidade total de itens!");
    EXPECT_TRUE(respostas.modalWindows().empty()) << "no search once the links reach the quantity";

    // A separate answerer counts the deletion's single question on its own. Answering Yes takes
    // the links from two to one; the limit does not come into play when removing.
    ui::testing::ScriptedAnswerer exclusao;
    exclusao.answerMessage(ui::mrYes);
    abreItem([](TF_Nota_Avulsa_Detalhe_Item& i) {
        i.B_ExcluiAdiantamentoClick(i.B_ExcluiAdiantamento);
        EXPECT_EQ(i.Q_Bens->RecordCount(), 1);
    });
    ASSERT_EQ(exclusao.messages().size(), 1u);
    EXPECT_EQ(exclusao.messages()[0].text, "Deseja excluir registro?");
}

// Drives the entry-note reference window from its opening to the save. Note 71 must be refused
// because 10 received less 10 already exported leaves 0, while note 70 still has its 10. A save
// without an R.E. number must also be refused and leave the window open.
TEST_F(ImpostosJanela, AnEntryNoteReferenceIsCheckedAndStoredThroughItsEditor)
{
    exec("INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (5, 'CURTUME SUL')");
    exec("INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_fornecedor, serie, data_entrada) "
         "VALUES (70, 7310, 5, '1', TRUNC(SYSDATE) - 5)");
    exec("INSERT INTO talvo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
         "codigo_natureza_operacao, quantidade) VALUES (70, 70, 7700, 1501, 10)");
    exec("INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_fornecedor, serie, data_entrada) "
         "VALUES (71, 7311, 5, '1', TRUNC(SYSDATE) - 5)");
    exec("INSERT INTO talvo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
         "codigo_natureza_operacao, quantidade) VALUES (71, 71, 7700, 1501, 10)");
    // Note 71's whole line went out on an issued note already.
    exec("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, situacao, "
         "sequencial_categoria_pedido) VALUES (60, 6060, 1, 1, 'I', 17)");
    exec("INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador) VALUES (960, 60, 1)");
    // This export row uses up note 71. It hangs from item 960 of note 60, another note with
    // situation I, so the balance has to be worked out across notes and not just within the open
    // one.
    exec("INSERT INTO talvo_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, "
         "sequencial_nota_entrada, codigo_material, quantidade_exportada, numero_re) VALUES (60, 960, 71, 7700, 10, 'RE60')");
    exec("INSERT INTO talvo_mat.material (codigo_material, descricao, habilita_faturamento) VALUES (7700, 'COURO', 1)");
    // The entry lines are stored by material, so the item's product needs material 7700 for notes
    // 70 and 71 to be found for it.
    exec("UPDATE talvo_ven.produto SET codigo_material = 7700 WHERE sequencial_produto = 77");
    exec("UPDATE talvo_ven.categoria_pedido SET venda_exportacao_indireta = 1 WHERE sequencial_categoria_pedido = 17");
    exec("UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 17 WHERE sequencial_nota_saida = 1");

    ui::testing::ScriptedAnswerer respostas;
    // The script is registered before the button is clicked, because the click opens a modal
    // window and does not return until that window closes. The callback runs in between.
    respostas.driveModal<standalone_invoice::TF_Nota_Avulsa_Detalhe_item_exportacao>(
        [](standalone_invoice::TF_Nota_Avulsa_Detalhe_item_exportacao& e) {
            db::DataSet& r = *e.MainTable;
            r.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsInteger(71);
            EXPECT_THROW(e.DBEditnotaExit(e.DBEditnota), ui::SilentAbort) << "no balance left on note 71";
            // After the abort the same record is used again with another note, which shows that a
            // refused note does not block the entry of a valid one.
            r.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsInteger(70);
            e.DBEditnotaExit(e.DBEditnota);
            EXPECT_EQ(r.FieldByName("FORNECEDOR")->AsString(), "5-CURTUME SUL");
            EXPECT_EQ(r.FieldByName("CODIGO_MATERIAL")->AsInteger(), 7700);
            r.FieldByName("QUANTIDADE_EXPORTADA")->SetAsFloat(10);
            e.B_Grava->click();
            EXPECT_TRUE(e.isVisible()) << "refused without R.E.";
            r.FieldByName("NUMERO_RE")->SetAsString("RE70");
            e.B_Grava->click();
            // If the second save is refused by mistake, the window is closed here. The modal loop
            // would otherwise never end, and the test would hang instead of failing on the checks
            // below.
            if (e.isVisible())
                e.B_Sair->click();
        });
    // Two answers are queued, in the order of the refusals: first the note without balance, then
    // the missing R.E. number.
    respostas.answerMessage(ui::mrOk);
    respostas.answerMessage(ui::mrOk);
    abreItem([](TF_Nota_Avulsa_Detalhe_Item& i) {
        i.btnincluiNEEXP->click();
        EXPECT_EQ(i.Q_ItemExportacao->RecordCount(), 1);
        EXPECT_EQ(i.Q_ItemExportacao->FieldByName("NUMERO_RE")->AsString(), "RE70");
        EXPECT_TRUE(i.ValidaQuantidadeExportada()) << "10 referenced for a quantity of 10";
    });
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[0].text,
              "Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!");
    EXPECT_EQ(respostas.messages()[1].text,
              "Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!");
}

// One exit handler settles both tax groups. A situation that does not allow a rate closes the edit
// and zeroes the stored values: IPI 52 brings the rate from 5 to 0, and PIS 49 brings the COFINS
// rate from 7.6 and its base from 50 to 0. The first case changes nothing and serves as the
// reference.
TEST_F(ImpostosJanela, IpiAndPisCofinsSituationsDecideTheirEditsAndClearTheirColumns)
{
    exec("UPDATE talvo.config_talvo SET metodo_pis_cofins = 'METODO_A'");
    exec("INSERT INTO talvo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, tributado_aliquota_zero, operacao) VALUES ('50', 'TRIBUTADA', 1, 0, 'S')");
    exec("INSERT INTO talvo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, tributado_aliquota_zero, operacao) VALUES ('52', 'ALIQUOTA ZERO', 1, 1, 'S')");
    exec("INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, tributado_aliquota_zero, operacao) VALUES ('01', 'TRIBUTAVEL', 1, 0, 'S')");
    exec("INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, tributado_aliquota_zero, operacao) VALUES ('49', 'OUTRAS', 4, 0, 'S')");
    exec("UPDATE talvo_mat.item_nota_servico SET ipi = 5, ipi_valor = 2.5, situacao_tributaria_ipi = '50', situacao_tributaria_pis = '01', situacao_tributaria_cofins = '01', "
         "aliquota_percentual_pis = 1.65, aliquota_percentual_cofins = 7.6, base_calculo_cofins = 50");
    const struct {
        const char* ipi;
        const char* pis;
        bool ipiAberto, pisAberto, cofinsAberto;
        double ipiFinal, cofinsFinal, baseCofins;
        const char* descricaoIpi;
    } casos[] = {
        {"50", "01", true, true, true, 5, 7.6, 50, "TRIBUTADA"},
        {"52", "01", false, true, true, 0, 7.6, 50, "ALIQUOTA ZERO"},
        {"50", "49", true, false, false, 5, 0, 0, "TRIBUTADA"},
    };
    for (const auto& c : casos) {
        abreItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
            db::DataSet& d = *i.MainTable;
            // Only the PIS situation is changed; the COFINS one stays at the stored 01. The COFINS
            // edit closing with 49 therefore shows that it follows the PIS situation.
            d.FieldByName("SITUACAO_TRIBUTARIA_PIS")->SetAsString(c.pis);
            d.FieldByName("SITUACAO_TRIBUTARIA_IPI")->SetAsString(c.ipi);
            i.DBEdit18Exit(i.DBEdit18);
            EXPECT_EQ(d.FieldByName("DESCRICAO_SITUACAO_IPI")->AsString(), c.descricaoIpi);
            EXPECT_EQ(i.DBEdit1->isEnabled(), c.ipiAberto) << c.ipi;
            EXPECT_EQ(i.DBEdit44->isEnabled(), c.pisAberto) << c.pis;
            EXPECT_EQ(i.DBEdit45->isEnabled(), c.cofinsAberto) << c.pis;
            EXPECT_DOUBLE_EQ(d.FieldByName("IPI")->AsFloat(), c.ipiFinal) << c.ipi;
            EXPECT_DOUBLE_EQ(d.FieldByName("ALIQUOTA_PERCENTUAL_COFINS")->AsFloat(), c.cofinsFinal) << c.pis;
            EXPECT_DOUBLE_EQ(d.FieldByName("BASE_CALCULO_COFINS")->AsFloat(), c.baseCofins) << c.pis;
        });
    }
}

// Notes 61 and 62 each send 100 units under CFOP 5505. Note 62 is already referenced in full and
// must be refused. For note 61 a quantity of 120 is refused and 10 is accepted, so the limit is
// the lot's balance and not the item's quantity.
TEST_F(ImpostosJanela, ALotReferenceTakesNoMoreThanTheLotBalance)
{
    exec("INSERT INTO talvo_mat.material (codigo_material, descricao, habilita_faturamento) VALUES (7700, 'COURO', 1)");
    exec("UPDATE talvo_ven.produto SET codigo_material = 7700 WHERE sequencial_produto = 77");
    // The remessa_formacao_lote flag is what makes 5505 a lot CFOP. The window collects the
    // flagged CFOPs by itself, and the script checks that list before trying any note.
    exec("INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, remessa_formacao_lote) VALUES (5505, 'REMESSA FORMACAO DE LOTE', 'S', 1)");
    exec("UPDATE talvo_ven.categoria_pedido SET venda_exportacao_lote = 1 WHERE sequencial_categoria_pedido = 17");
    exec("UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 17 WHERE sequencial_nota_saida = 1");
    // Both notes get the same three-way link: fiscal document, its line, and the issued note
    // pointing back to the document. The marker %1 is replaced wherever it occurs, so 9%1 becomes
    // item 961 for note 61 and 962 for note 62.
    for (int nota : {61, 62}) {
        exec(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, situacao, "
                            "nome_dest, data_emissao) VALUES (%1, 1, %1, '1', 'A', 'TRADING EXPORTADORA', TRUNC(SYSDATE))")
                 .arg(nota));
        exec(QStringLiteral("INSERT INTO talvo_nfe.item_nota (id_item_nota, id_nota_fiscal, cfop, codigo_material, quantidade) "
                            "VALUES (%1, %1, 5505, 7700, 100)")
                 .arg(nota));
        exec(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, "
                            "situacao, id_nota_fiscal) VALUES (%1, %1, 1, 1, 'I', %1)")
                 .arg(nota));
        exec(QStringLiteral("INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, "
                            "codigo_produto, quantidade) VALUES (9%1, %1, 1, '7701', 100)")
                 .arg(nota));
    }
    // Note 62 is already referenced by another export item.
    exec("INSERT INTO talvo_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, sequencial_nota_saida, "
         "codigo_material, quantidade_exportada, numero_re) VALUES (62, 962, 62, 7700, 100, 'RE62')");

    ui::testing::ScriptedAnswerer respostas;
    respostas.driveModal<standalone_invoice::TF_NotaAvulsaDetalheItemExportacaoRemessa>(
        [](standalone_invoice::TF_NotaAvulsaDetalheItemExportacaoRemessa& e) {
            db::DataSet& r = *e.MainTable;
            EXPECT_EQ(e.CFOPsRemessaFormacaoLote(), "5505");
            r.FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetAsInteger(62);
            EXPECT_THROW(e.DBEditnotaExit(e.DBEditnota), ui::SilentAbort) << "already referenced";
            r.FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetAsInteger(61);
            e.DBEditnotaExit(e.DBEditnota);
            EXPECT_EQ(r.FieldByName("CLIENTE")->AsString(), "TRADING EXPORTADORA");
            EXPECT_DOUBLE_EQ(r.FieldByName("QUANTIDADE_LOTE")->AsFloat(), 100);
            // The R.E. number is filled in before the first save, so that the refusal can be due
            // to the quantity alone.
            r.FieldByName("NUMERO_RE")->SetAsString("RE61");
            r.FieldByName("QUANTIDADE_EXPORTADA")->SetAsFloat(120);
            e.B_Grava->click();
            EXPECT_TRUE(e.isVisible()) << "more than the lot";
            r.FieldByName("QUANTIDADE_EXPORTADA")->SetAsFloat(10);
            e.B_Grava->click();
            // Closes the window if the valid save did not, so that a failure cannot leave the
            // modal loop running.
            if (e.isVisible())
                e.B_Sair->click();
        });
    respostas.answerMessage(ui::mrOk);
    respostas.answerMessage(ui::mrOk);
    abreItem([](TF_Nota_Avulsa_Detalhe_Item& i) {
        // The exit-note tab is made current first, as the user would do before pressing the button
        // that stands for it.
        i.pgExportacao->setCurrentWidget(i.tbNotaSaidaRef);
        i.btnAddNFRemessaLote->click();
        // A failed ASSERT leaves this lambda but not abreItem, which still cancels the item. It
        // keeps the field reads below from running on an empty dataset.
        ASSERT_EQ(i.Q_ItemExportacaoSaida->RecordCount(), 1);
        EXPECT_EQ(i.Q_ItemExportacaoSaida->FieldByName("NUMERO_RE")->AsString(), "RE61");
        // The stored reference of 10 must not reduce its own lot: the balance still reads 100, not
        // 90.
        EXPECT_DOUBLE_EQ(i.Q_ItemExportacaoSaida->FieldByName("QUANTIDADE_LOTE")->AsFloat(), 100)
            << "the reference's own quantity is left out of its balance";
    });
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[0].text,
              "Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!");
    EXPECT_EQ(respostas.messages()[1].text,
              "Atenção! A quantidade exportada não poderá ser maior que a quantidade disponível no lote! Por favor verifique!");
}

// On a complement note, a new item copies its taxes from the referenced document. Product 7701
// matches the second line, while 9999 matches none and falls back to the first. The numeric codes
// are padded on the way: 0 becomes 000, 20 becomes 020, and a PIS/COFINS 1 becomes 01.
TEST_F(ImpostosJanela, ANewItemOfAComplementNoteTakesTheReferencedDocumentsTaxes)
{
    exec("INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (5102, 'VENDA', 'S', 'DE')");
    exec("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, situacao) VALUES (80, 1, 8080, 'A')");
    exec("INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, tributado_aliquota_zero, operacao) VALUES ('01', 'TRIBUTAVEL', 1, 0, 'S')");
    exec("UPDATE talvo.config_talvo SET metodo_pis_cofins = 'METODO_A'");
    exec("INSERT INTO talvo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, cfop, cst_icms, cst_ipi, cst_pis, cst_cofins, "
         "aliquota_icms, aliquota_reducao, aliquota_pis, aliquota_cofins, aliq_icms_interna_uf_destino) "
         "VALUES (1, 80, '5555', 5102, 20, 50, 1, 1, 7, 10, 0.65, 3, 17)");
    exec("INSERT INTO talvo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, cfop, cst_icms, cst_ipi, cst_pis, cst_cofins, "
         "aliquota_icms, aliquota_reducao, aliquota_pis, aliquota_cofins, aliq_icms_interna_uf_destino) "
         "VALUES (2, 80, '7701', 5102, 0, 50, 1, 1, 12, 0, 1.65, 7.6, 18)");
    exec("UPDATE talvo_mat.nota_saida SET id_nota_fiscal_referencia = 80 WHERE sequencial_nota_saida = 1");
    const struct {
        const char* produto;
        bool novo;
        const char* situacao;
        double icms, pis, interna;
    } casos[] = {
        {"7701", true, "000", 12, 1.65, 18},
        {"9999", true, "020", 7, 0.65, 17},
        {"7701", false, "000", 12, 0, 0},
    };
    for (const auto& c : casos) {
        abreItem(
            [&](TF_Nota_Avulsa_Detalhe_Item& i) {
                db::DataSet& d = *i.MainTable;
                i.CarregaImpostosNotaComplemento(c.produto);
                // The stored item already has situation 000 and rate 12, the same as the
                // document's second line, so these could not show whether anything was copied. The
                // internal rate and the PIS situation can, since the item has neither.
                if (!c.novo) {
                    EXPECT_DOUBLE_EQ(d.FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO")->AsFloat(), 0)
                        << "the stored item keeps its own";
                    EXPECT_TRUE(d.FieldByName("SITUACAO_TRIBUTARIA_PIS")->IsNull());
                    return;
                }
                EXPECT_EQ(d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), c.situacao) << c.produto;
                EXPECT_DOUBLE_EQ(d.FieldByName("ICMS")->AsFloat(), c.icms) << c.produto;
                EXPECT_DOUBLE_EQ(d.FieldByName("ALIQUOTA_PERCENTUAL_PIS")->AsFloat(), c.pis) << c.produto;
                EXPECT_EQ(d.FieldByName("SITUACAO_TRIBUTARIA_COFINS")->AsString(), "01") << c.produto;
                EXPECT_DOUBLE_EQ(d.FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO")->AsFloat(), c.interna) << c.produto;
                EXPECT_EQ(d.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsInteger(), 5102) << c.produto;
            },
            c.novo);
    }
}

// The fixture's item starts as a product with quantity 10 and price 5. After the switch, codes and
// description must be NULL and the numeric values 0, and the code edit must be bound to the
// material column.
TEST_F(ImpostosJanela, SwitchingToServiceEmptiesTheCodeAndZeroesTheValues)
{
    abreItem([](TF_Nota_Avulsa_Detalhe_Item& i) {
        db::DataSet& d = *i.MainTable;
        d.FieldByName("TIPO")->SetAsString("S");
        // Field and radio button are both set before the click handler is called by hand, so the
        // handler finds them in agreement, as after a real click.
        i.VuvoduDBRadioGroup1->SetItemIndex(1);
        i.VuvoduDBRadioGroup1Click(i.VuvoduDBRadioGroup1);
        EXPECT_EQ(i.LabelCodigo->text(), "Serviço");
        EXPECT_EQ(i.DBEdit9->DataField(), "CODIGO_MATERIAL");
        for (const char* c : {"CODIGO_PRODUTO", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "CODIGO_SITUACAO_TRIBUTARIA",
                              "CODIGO_NATUREZA_OPERACAO"})
            EXPECT_TRUE(d.FieldByName(c)->IsNull()) << c;
        for (const char* c : {"QUANTIDADE", "PESO", "VALOR_UNITARIO", "DESCONTO_PERCENTUAL"})
            EXPECT_EQ(d.FieldByName(c)->AsFloat(), 0) << c;
    });
}

// No handler is called here: the state comes from opening the window on the stored situation. 010
// opens the ST edits and keeps rate 18 and base 500, but loses the reduction of 5 because its
// codigo_tipo_reducao is 0. 000 has no substitution, so all three values go to 0.
TEST_F(ImpostosJanela, SubstitutionSituationsOpenTheStEditsAndOthersClearThem)
{
    exec("INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, codigo_tipo_reducao, substituicao_tributaria) VALUES ('010', 'COM ST', 1, 0, 1)");
    const struct {
        const char* situacao;
        bool aberto;
        double aliquotaSt, reducaoSt, baseSt;
    } casos[] = {{"010", true, 18, 0, 500}, {"000", false, 0, 0, 0}};
    for (const auto& c : casos) {
        exec(QStringLiteral("UPDATE talvo_mat.item_nota_servico SET codigo_situacao_tributaria = '%1', aliquota_icms_st = 18, "
                            "reducao_base_icms_st = 5, base_calculo_icms_st = 500, valor_icms_st = 40")
                 .arg(QString::fromLatin1(c.situacao)));
        abreItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
            db::DataSet& d = *i.MainTable;
            for (auto* e : i.editsIcmsSt)
                EXPECT_EQ(e->isEnabled(), c.aberto) << c.situacao << ' ' << e->objectName().toStdString();
            EXPECT_DOUBLE_EQ(d.FieldByName("ALIQUOTA_ICMS_ST")->AsFloat(), c.aliquotaSt) << c.situacao;
            EXPECT_DOUBLE_EQ(d.FieldByName("REDUCAO_BASE_ICMS_ST")->AsFloat(), c.reducaoSt) << c.situacao;
            EXPECT_DOUBLE_EQ(d.FieldByName("BASE_CALCULO_ICMS_ST")->AsFloat(), c.baseSt) << c.situacao;
        });
    }
}

// Covers two layouts of the same window. With nota_complemento 1 the complement page replaces the
// ordinary tax page and the ST values are validated; after the country setting changes, the IVA
// page is the one shown and its code is checked.
TEST_F(ImpostosJanela, ComplementLayoutChecksTheStReductionAndIvaShowsOnlyItsPage)
{
    exec("INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, codigo_tipo_reducao, substituicao_tributaria) VALUES ('070', 'REDUCAO COM ST', 1, 1, 1)");
    exec("UPDATE talvo_ven.categoria_pedido SET nota_complemento = 1 WHERE sequencial_categoria_pedido = 10");
    // The ST rate is filled in and the ST reduction is 0, although 070 calls for both. The first
    // validation can then fail on the reduction alone, and typing 10 is enough to make the second
    // pass.
    exec("UPDATE talvo_mat.item_nota_servico SET codigo_situacao_tributaria = '070', aliquota_icms_st = 18, reducao_base_icms_st = 0, "
         "codigo_natureza_operacao = 6101");
    {
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        abreItem([](TF_Nota_Avulsa_Detalhe_Item& i) {
            EXPECT_TRUE(i.PageControl1->isTabVisible(i.PageControl1->indexOf(i.TabSheetComplemento)));
            EXPECT_FALSE(i.PageControl1->isTabVisible(i.PageControl1->indexOf(i.tsImpostos)));
            EXPECT_TRUE(i.DBEdit42->isEnabled());
            EXPECT_TRUE(i.pcImpostosComplemento->isTabVisible(i.pcImpostosComplemento->indexOf(i.TabSheetDifal)))
                << "CFOP 6101 on the complement layout";
            EXPECT_FALSE(i.ValidaICMSSTComplemento());
            i.MainTable->FieldByName("REDUCAO_BASE_ICMS_ST")->SetAsFloat(10);
            EXPECT_TRUE(i.ValidaICMSSTComplemento());
        });
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text,
                  "Os Valores do ICMS ST Devem ser Preenchidos Para a Situação Tributária ICMS Selecionada.");
    }
    // The category keeps nota_complemento 1 from the first half, so the IVA page is tested inside
    // the complement page. Its tab bar must be hidden as well, leaving no way to switch to the
    // ICMS pages next to it.
    exec("UPDATE talvo.config_talvo SET codigo_pais_empresa = 5860");
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    abreItem([](TF_Nota_Avulsa_Detalhe_Item& i) {
        for (QWidget* p : {i.tsImpostos, i.tsPatrimonio, i.TabSheetNFSE})
            EXPECT_FALSE(i.PageControl1->isTabVisible(i.PageControl1->indexOf(p)));
        EXPECT_EQ(i.pcImpostosComplemento->currentWidget(), i.tsComplementoIVA);
        EXPECT_FALSE(i.pcImpostosComplemento->tabBar()->isVisibleTo(&i));
        // No situation 999 is stored, so leaving the edit must show the message, abort and leave
        // the description empty.
        i.MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("999");
        EXPECT_THROW(i.edtRubroExit(i.edtRubro), ui::SilentAbort);
        EXPECT_TRUE(i.MainTable->FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")->IsNull());
    });
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, "Rubro inválido ou não cadastrado!");
}

// Leaving the reduction edit recomputes the base unless BASE_ICMS_MANUAL is 1. The stored base of
// 1 is far from any computed value, so it shows at once whether the base was replaced or left
// alone.
TEST_F(ImpostosJanela, ComplementReductionSetsTheBaseUnlessReleased)
{
    exec("UPDATE talvo_ven.categoria_pedido SET nota_complemento = 1 WHERE sequencial_categoria_pedido = 10");
    exec("UPDATE talvo_mat.item_nota_servico SET codigo_situacao_tributaria = '020', valor_total = 333.33, base_calculo_icms = 1");
    // The reduction is rounded to cents before it is subtracted: 10 percent of 333.33 is 33.333,
    // taken as 33.33, which leaves 300.00. Without the rounding the base would be 299.997, well
    // outside the tolerance of 1e-9.
    for (const auto& [manual, base] : {std::pair{0, 333.33 - 33.33}, std::pair{1, 1.0}}) {
        // The pair is captured by initialisers because C++17 does not let a lambda capture
        // structured bindings directly.
        abreItem([&, manual = manual, base = base](TF_Nota_Avulsa_Detalhe_Item& i) {
            db::DataSet& d = *i.MainTable;
            d.FieldByName("BASE_ICMS_MANUAL")->SetAsInteger(manual);
            i.DBEdit10Enter(i.DBEdit30);
            d.FieldByName("REDUCAO_BASE_ICMS")->SetAsFloat(10);
            i.DBEdit30Exit(i.DBEdit30);
            EXPECT_NEAR(d.FieldByName("BASE_CALCULO_ICMS")->AsFloat(), base, 1e-9) << manual;
        });
    }
}

// Entering and leaving the ad rem edit recomputes the monophasic values only if the rate has
// changed. The stored 7 does not match the other values, so a needless recomputation would show:
// 120 x 1.2 would turn it into 144.
TEST_F(ImpostosJanela, AdRemEditsRecomputeOnlyWhenChanged)
{
    grupoDiesel([this](const char* sql) { exec(sql); });
    exec("UPDATE talvo_mat.item_nota_servico SET codigo_situacao_tributaria = '015', quantidade = 1000, icms = 1.1, "
         "adremicmsreten = 1.2, percentual_indice_mistura = 12, vicmsmonoreten = 7");
    abreItem([](TF_Nota_Avulsa_Detalhe_Item& i) {
        db::DataSet& d = *i.MainTable;
        // The 7 is set again after the window has opened, so the first check does not depend on
        // what FormShow did with the stored value.
        d.FieldByName("VICMSMONORETEN")->SetAsFloat(7);
        i.BEdt_adRemICMSReten->OnEnter(i.BEdt_adRemICMSReten);
        i.BEdt_adRemICMSReten->OnExit(i.BEdt_adRemICMSReten);
        EXPECT_DOUBLE_EQ(d.FieldByName("VICMSMONORETEN")->AsFloat(), 7) << "unchanged: no recomputation";
        i.BEdt_adRemICMSReten->OnEnter(i.BEdt_adRemICMSReten);
        d.FieldByName("ADREMICMSRETEN")->SetAsFloat(1.5);
        i.BEdt_adRemICMSReten->OnExit(i.BEdt_adRemICMSReten);
        // The blend index of 12 percent splits the quantity of 1000 into 880 for the ordinary base
        // and 120 for the retained one. The retained value then follows from the new rate: 120 x
        // 1.5 = 180.
        EXPECT_DOUBLE_EQ(d.FieldByName("BASE_CALCULO_ICMS")->AsFloat(), 880);
        EXPECT_DOUBLE_EQ(d.FieldByName("QBCMONORETEN")->AsFloat(), 120);
        EXPECT_DOUBLE_EQ(d.FieldByName("VICMSMONORETEN")->AsFloat(), 180);
    });
}

} // namespace
} // namespace talvo::test
