// The stand-alone item window opened from the detail window of stand-alone invoice 1002
// (customer 1 of MS, the company's state): what the show prepares by type and
// situations, the situation and revenue-nature exits, the nature of operation with the
// DIFAL tab, the monophasic panel and "Calcular".

#include "tests/invoice_maintenance/NotasFiscaisFixture.h"

#include "invoice_maintenance/U_NotasFiscais.h"
#include "invoice_maintenance/U_NotasFiscaisAvulsasItensDetalhe.h"
#include "invoice_maintenance/U_NotasFiscaisDetalhe.h"

#include <QApplication>
#include <QDir>

#include <functional>

namespace talvo::test {
namespace {

using invoice_maintenance::TF_NotasFiscais;
using invoice_maintenance::TF_NotasFiscaisDetalhe;
using Janela = invoice_maintenance::TF_NotasFiscaisAvulsasItensDetalhe;
using ui::testing::ScriptedAnswerer;

// Each test first shapes the database with item() or exec(), because the windows read it while
// opening, then hands its checks to editor(), which runs them inside the open item window. SetUp
// runs once per test, not once per table row, so in tests that loop over cases the column values
// written by one case remain for the next unless that case writes them again.
class AvulsasItens : public NotasFiscaisFixture {
protected:
    void SetUp() override
    {
        NotasFiscaisFixture::SetUp();
        for (const char* sql : kDadosItens)
            exec(QString::fromUtf8(sql));
    }

    // Walks the real path: search window, invoice 1002, detail window, item window. "passo" runs
    // while the item window is open, and "antes" runs on the detail window before the item window
    // is asked for, which is the place to set state that the item window reads on showing. A
    // failed ASSERT inside either lambda leaves that lambda alone, so the closing steps below
    // still run.
    void editor(ScriptedAnswerer& respostas, const std::function<void(Janela&, TF_NotasFiscaisDetalhe&)>& passo,
                const std::function<void(TF_NotasFiscaisDetalhe&)>& antes = {})
    {
        auto w = std::make_unique<TF_NotasFiscais>();
        w->show();
        QApplication::processEvents();
        // The start date goes back ten days and all the situation boxes are ticked so that the
        // search filter does not hide invoice 1002.
        w->VuvoduDateTimeEdit1->setDate(QDate::currentDate().addDays(-10));
        for (QCheckBox* c : w->caixasSituacao())
            c->setChecked(true);
        w->B_Localiza->click();
        // 1002 is the invoice number shown to the user; its key in the seed rows and in the tests'
        // UPDATE statements is sequencial_nota_saida = 2.
        ASSERT_TRUE(w->Query1->Locate(QStringLiteral("NOTA_SAIDA"), 1002));
        // Records that the item window really opened. Without it a window that failed to open
        // would skip every expectation in "passo" and the test would still pass.
        bool aberta = false;
        // The handler has to be registered before B_Altera is clicked at the bottom, because the
        // click opens a modal window and does not return until that window is closed. The item
        // window's handler is nested here for the same reason.
        respostas.driveModal<TF_NotasFiscaisDetalhe>([&](TF_NotasFiscaisDetalhe& d) {
            if (antes)
                antes(d);
            respostas.driveModal<Janela>([&](Janela& j) {
                aberta = true;
                passo(j, d);
                // The step may have closed the window itself, so the cleanup applies when it is
                // still on screen.
                if (j.isVisible()) {
                    // Showing the window or calling poe() can leave the row in edit or insert.
                    // Cancelling drops those changes, so a case does not carry what the window
                    // calculated into the next one.
                    if (j.MainTable->State() != db::dsBrowse)
                        j.MainTable->Cancel();
                    j.hide();
                }
            });
            d.B_Modifica_Servico->click();
            // The detail window is cancelled before leaving, so the invoice is not left with a
            // pending change when B_Sair is clicked.
            if (d.isVisible()) {
                d.Cancela();
                d.B_Sair->click();
            }
        });
        w->B_Altera->click();
        EXPECT_TRUE(aberta);
    }

    // Writes straight to the seeded item 21, so it takes effect when called before editor() opens
    // the window. The text is pasted into the SET clause as it is: string values need their own
    // quotes, and decimals take a point, as in 1.5.
    void item(const QString& atribuicoes)
    {
        exec(QStringLiteral("UPDATE talvo_mat.item_nota_servico SET %1 WHERE sequencial_item_nota_servico = 21").arg(atribuicoes));
    }

    // Joins the fields in the order asked for, so one comparison covers several of them. Numbers
    // come out as AsString formats them, with a decimal comma (16.5 reads "16,5"), and an empty
    // field leaves nothing between the bars: three empty fields give "||".
    static QString valores(Janela& j, std::initializer_list<const char*> campos)
    {
        QStringList out;
        for (const char* c : campos)
            out << j.MainTable->FieldByName(QLatin1String(c))->AsString();
        return out.join(u'|');
    }

    // Reads one column of all the rows, joined by commas, and leaves the cursor at the end. An
    // empty dataset gives an empty string.
    static QString coluna(db::DataSet& d, int indice)
    {
        QStringList out;
        for (d.First(); !d.Eof(); d.Next())
            out << d.Fields()[indice]->AsString();
        return out.join(u',');
    }

    // Sets the field in the dataset without passing through the edit control, so no enter or exit
    // handler is called here. Tests that want the reaction call the handler themselves afterwards.
    static void poe(Janela& j, const char* campo, const QVariant& v) { j.MainTable->FieldByName(QLatin1String(campo))->SetValue(v); }

    static inline const char* const kDadosItens[] = {
        "UPDATE talvo_mat.estado SET codigo_regiao_uf = 'CO' WHERE uf = 'MS'",
        "INSERT INTO talvo_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('SP', 'SAO PAULO', 'SE')",
        "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (5101, 'VENDA', 'S', 'DE')",
        "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (6101, 'VENDA FORA', 'S', 'FE')",
        "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, codigo_tipo_reducao) VALUES ('000', 'TRIBUTADA', 1, 1)",
        "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) VALUES ('040', 'ISENTA', 2)",
        "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, diferimento) VALUES ('051', 'DIFERIDA', 1, 1)",
        "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) VALUES ('090', 'OUTRAS', 2)",
        "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, tributacao_monofasica) VALUES ('015', 'MONOFASICA', 1, 1)",
        "INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, operacao) VALUES ('01', 'TRIBUTAVEL', 1, 'S')",
        "INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, operacao) VALUES ('06', 'ALIQUOTA ZERO', 2, 'S')",
        "INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, operacao) VALUES ('50', 'OUTRAS', 3, 'S')",
        "INSERT INTO talvo_fis.natureza_receita_pis_cofins (id_natureza_receita_pis_cofins, codigo_situacao_pis_cofins, codigo_natureza_receita, descricao) VALUES (1, '06', '101', 'ALIMENTOS')",
        "INSERT INTO talvo_fis.natureza_receita_pis_cofins (id_natureza_receita_pis_cofins, codigo_situacao_pis_cofins, codigo_natureza_receita, descricao) VALUES (2, '01', '999', 'DE OUTRA SITUACAO')",
        "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, nota_complemento) VALUES (1, 'VENDA', 'V', 0)",
        "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, nota_complemento) VALUES (2, 'COMPLEMENTO', 'V', 1)",
        "UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 1, uf = 'MS' WHERE sequencial_nota_saida = 2",
        "INSERT INTO talvo_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (71, 'PICANHA', 'KG')",
        "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida, sequencial_grupo_icms) "
        "VALUES (1, 'P1', 'PICANHA', 71, 'KG', 60)",
        "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida, quantidade_caixa, sequencial_grupo_icms) "
        "VALUES (2, 'P1-CX', 'PICANHA CAIXA', 71, 'CX', 10, 61)",
        "INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, sequencial_categoria_pedido, "
        "codigo_situacao_tributaria, reducao, icms_diferido, forma_difal_consumidor_final) VALUES (601, 60, 'CO', 1, '051', 20, 30, 'N')",
        "INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, sequencial_categoria_pedido, "
        "reducao, icms_diferido) VALUES (611, 61, 'CO', 1, 99, 99)",
        "INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, sequencial_categoria_pedido, "
        "forma_difal_consumidor_final) VALUES (602, 60, 'SE', 1, 'N')",
        "INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, descricao, tipo, "
        "codigo_produto, sequencial_produto, codigo_material, codigo_unidade_medida, quantidade, valor_unitario, valor_total, "
        "codigo_natureza_operacao, codigo_ncm, codigo_situacao_tributaria, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, "
        "reducao_base_icms, situacao_tributaria_pis, situacao_tributaria_cofins, aliquota_percentual_pis, aliquota_percentual_cofins, "
        "valor_pis_nfe, valor_cofins_nfe) VALUES (21, 2, 1, 'PICANHA RESFRIADA', 'P', 'P1', 1, 71, 'KG', 100, 10, 1000, 5101, "
        "'02013000', '000', 1000, 12, 120, 0, '01', '01', 1.65, 7.6, 16.5, 76)",
    };
};

// A product shows its product code, a service its material code 71, and a service with a cattle
// species the species code. The order of the cases matters: the species stays in the row once
// written, so the plain service has to come before it.
TEST_F(AvulsasItens, TheCodeShownFollowsTheItemsType)
{
    struct Caso {
        const char* atribuicoes;
        const char* rotulo;
        const char* codigo;
    } casos[] = {
        {"tipo = 'P'", "Produto", "P1"},
        {"tipo = 'S'", "Serviço", "71"},
        {"tipo = 'S', id_especie_gado = 3", "Matéria - Prima", "3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.atribuicoes);
        item(QString::fromLatin1(c.atribuicoes));
        ScriptedAnswerer respostas;
        editor(respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
            EXPECT_EQ(j.windowTitle(), "Detalhes Item Saída - Serviços");
            EXPECT_EQ(j.LbCodigo->text(), QString::fromUtf8(c.rotulo));
            EXPECT_EQ(j.DBEditCodigo->text(), QString::fromLatin1(c.codigo));
            EXPECT_FALSE(j.DBEditCodigo->isEnabled());
            EXPECT_TRUE(j.DBEditNCM->isEnabled());
            // 666 is the narrow form of the window; the fuel test below expects 785. The size hint
            // is compared as well because a layout that needs more than the set width would not
            // fit its controls.
            EXPECT_EQ(j.width(), 666) << "no fuel";
            EXPECT_LE(j.minimumSizeHint().width(), 666);
            EXPECT_FALSE(j.Pn_TributacaoMonofasica->isVisible());
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

// A case is an ICMS situation, a PIS situation and whether the invoice transfers ICMS. The second
// case zeroes ICMS and keeps PIS, since situation 50 has taxation type 3. The third does the
// reverse: the transfer keeps 12 and 120 although 040 is untaxed, while 06 zeroes PIS.
TEST_F(AvulsasItens, ShowingZeroesWhatTheSituationsDoNotTax)
{
    struct Caso {
        const char* icms;
        const char* pis;
        bool transferencia;
        const char* valores; // rate|value|PIS rate|PIS value|COFINS rate
        bool aliquota, aliquotaPis, natureza;
    } casos[] = {
        {"000", "01", false, "12|120|1,65|16,5|7,6", true, true, false},
        {"040", "50", false, "0|0|1,65|16,5|7,6", false, true, false},
        {"040", "06", true, "12|120|0|0|0", false, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.icms) + " " + c.pis);
        // Only the PIS situation is written; the stored COFINS situation stays '01'. The zero
        // COFINS rate in the third case therefore comes from the PIS situation 06.
        item(QStringLiteral("codigo_situacao_tributaria = '%1', situacao_tributaria_pis = '%2'")
                 .arg(QLatin1String(c.icms), QLatin1String(c.pis)));
        ScriptedAnswerer respostas;
        editor(
            respostas,
            [&](Janela& j, TF_NotasFiscaisDetalhe&) {
                // The third case finds 12 and 120 again because the zeroes the second case put in
                // the row were discarded when its window closed.
                EXPECT_EQ(valores(j, {"ALIQUOTA_ICMS_NFE", "VALOR_ICMS_NFE", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE",
                                      "ALIQUOTA_PERCENTUAL_COFINS"}),
                          c.valores);
                EXPECT_EQ(j.DBEditAliquotaIcms->isEnabled(), c.aliquota);
                EXPECT_EQ(j.DBEditAliquotaPis->isEnabled(), c.aliquotaPis);
                EXPECT_EQ(j.DBEditAliquotaCofins->isEnabled(), c.aliquotaPis);
                EXPECT_EQ(j.edtNaturezaReceita->isEnabled(), c.natureza);
                EXPECT_EQ(j.DBEditReducao->isEnabled(), c.aliquota) << "the taxed situation has a reduction type";
                EXPECT_FALSE(j.DBEditDiferido->isEnabled());
                // Holds for the third case too: with situation 040 an ICMS transfer does not open
                // the base. The next test shows it opening for 090.
                EXPECT_FALSE(j.DBEditBaseIcms->isEnabled()) << "an ordinary invoice";
            },
            [&](TF_NotasFiscaisDetalhe& d) { d.NFE_transferencia_icms = c.transferencia ? 1 : 0; });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

// The base opens for category 2, the complementary one, whatever the situation, or for 090 on a
// transfer. The value is stricter: on a complementary invoice the untaxed 040 opens the base but
// not the value. The last row repeats 090 without the transfer, to prove that the situation alone
// opens nothing.
TEST_F(AvulsasItens, TheIcmsBaseOpensForAComplementaryInvoiceOrAnIcmsTransfer)
{
    struct Caso {
        int categoria;
        const char* icms;
        bool transferencia, base, valor;
    } casos[] = {
        {1, "000", false, false, false},
        {2, "000", false, true, true},
        {2, "040", false, true, false},
        {1, "090", true, true, true},
        {1, "090", false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.categoria) + " " + c.icms);
        exec(QStringLiteral("UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = %1 WHERE sequencial_nota_saida = 2")
                 .arg(c.categoria));
        item(QStringLiteral("codigo_situacao_tributaria = '%1'").arg(QLatin1String(c.icms)));
        ScriptedAnswerer respostas;
        editor(
            respostas,
            [&](Janela& j, TF_NotasFiscaisDetalhe&) {
                EXPECT_EQ(j.DBEditBaseIcms->isEnabled(), c.base);
                EXPECT_EQ(j.DBEditValorIcms->isEnabled(), c.valor);
            },
            [&](TF_NotasFiscaisDetalhe& d) { d.NFE_transferencia_icms = c.transferencia ? 1 : 0; });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

TEST_F(AvulsasItens, ADeferralSituationTakesTheGroupsDeferral)
{
    exec("INSERT INTO talvo_ven.grupo_icms_beneficio_fiscal (id_grupo_icms_beneficio_fiscal, sequencial_item_grupo_icms, beneficio_fiscal, "
         "possui_resolucao_sefaz_33, codigo_ajuste) VALUES (1, 601, 'ID', 1, 'MS810001')");
    struct Caso {
        int resolucao;
        const char* esperado; // deferral|reduction|relief adjustment code
    } casos[] = {{0, "30|0|"}, {1, "30|20|"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resolucao);
        // The deferral is reset to 0 so that the 30 expected later can come from the group line
        // and not from the row.
        item(QStringLiteral("possui_resolucao_icms_sefaz = %1, icms_diferido = 0").arg(c.resolucao));
        ScriptedAnswerer respostas;
        editor(respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
            EXPECT_EQ(j.estado.V_CodigoAjusteIcmsDesonerado, "MS810001") << "the group's benefit";
            EXPECT_EQ(j.estado.V_PossuiResolucaoSefaz_33, c.resolucao) << "the item's own flag";
            // The enter handler runs while the field still holds 000, as it would for a user who
            // arrives, types and leaves.
            j.DBEditSituacaoIcms->OnEnter(j.DBEditSituacaoIcms);
            poe(j, "CODIGO_SITUACAO_TRIBUTARIA", QStringLiteral("051"));
            j.DBEditSituacaoIcmsExit(j.DBEditSituacaoIcms);
            // The last part is empty in both cases: the code MS810001 sits in the window's state,
            // but situation 051 does not write it to the item.
            EXPECT_EQ(valores(j, {"ICMS_DIFERIDO", "REDUCAO_BASE_ICMS", "COD_AJUSTE_ICMS_DESONERADO"}), c.esperado);
            EXPECT_TRUE(j.DBEditDiferido->isEnabled());
            EXPECT_EQ(valores(j, {"DESCRICAO_SITUACAO_ICMS"}), "DIFERIDA");
            // Back to a situation without deferral: zeroed and closed.
            poe(j, "CODIGO_SITUACAO_TRIBUTARIA", QStringLiteral("000"));
            // No enter handler is called this time. The exit still has to react to 000, although
            // that is the value the field was last entered with.
            j.DBEditSituacaoIcmsExit(j.DBEditSituacaoIcms);
            EXPECT_EQ(valores(j, {"ICMS_DIFERIDO"}), "0");
            EXPECT_FALSE(j.DBEditDiferido->isEnabled());
            EXPECT_TRUE(respostas.messages().empty());
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

// The item starts with 01 for both PIS and COFINS. The steps build on one another in one window:
// the change to 06 is what makes nature 101 valid and 999, which belongs to 01, invalid.
TEST_F(AvulsasItens, PisSituationAndRevenueNature)
{
    ScriptedAnswerer respostas;
    editor(respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
        // Entering and leaving without a change must not recalculate, so the stored 16.5 survives.
        j.DBEditSituacaoPis->OnEnter(j.DBEditSituacaoPis);
        j.DBEditSituacaoPisExit(j.DBEditSituacaoPis);
        EXPECT_EQ(valores(j, {"VALOR_PIS_NFE"}), "16,5") << "unchanged situation: nothing";
        poe(j, "SITUACAO_TRIBUTARIA_PIS", QStringLiteral("06"));
        j.DBEditSituacaoPisExit(j.DBEditSituacaoPis);
        // The COFINS situation was not touched by the test; it follows the PIS one, and both
        // values drop to 0 because 06 is untaxed.
        EXPECT_EQ(valores(j, {"SITUACAO_TRIBUTARIA_COFINS", "DESCRICAO_SITUACAO_PIS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE"}),
                  "06|ALIQUOTA ZERO|0|0");
        EXPECT_TRUE(j.edtNaturezaReceita->isEnabled());
        // A code of the item's situation is found; one of another situation is cleared, silently.
        poe(j, "CODIGO_NATUREZA_RECEITA", QStringLiteral("101"));
        j.edtNaturezaReceitaExit(j.edtNaturezaReceita);
        EXPECT_EQ(valores(j, {"ID_NATUREZA_RECEITA_PIS_COFINS", "DESCRICAO_NATUREZA_RECEITA"}), "1|ALIMENTOS");
        poe(j, "CODIGO_NATUREZA_RECEITA", QStringLiteral("999"));
        j.edtNaturezaReceitaExit(j.edtNaturezaReceita);
        EXPECT_EQ(valores(j, {"ID_NATUREZA_RECEITA_PIS_COFINS", "CODIGO_NATUREZA_RECEITA", "DESCRICAO_NATUREZA_RECEITA"}), "||");
        // The search lists the situation's natures with the situation bound, a quote included.
        QString lista;
        // The search window is modal, so its driver is registered before the button is clicked,
        // and the list is read while the window is still open.
        respostas.driveModal<framework::TF_PesquisaGlobal5>([&](framework::TF_PesquisaGlobal5& p) {
            lista = coluna(*p.Query, 0);
            p.B_Cancela->click();
        });
        j.btnNaturezaReceita->Click();
        EXPECT_EQ(lista, "101");
        // A quote pasted into the SQL text would break the statement. As a bound value it simply
        // matches no row, with no message and nothing in "errors".
        poe(j, "SITUACAO_TRIBUTARIA_PIS", QStringLiteral("0'"));
        respostas.driveModal<framework::TF_PesquisaGlobal5>([&](framework::TF_PesquisaGlobal5& p) {
            lista = coluna(*p.Query, 0);
            p.B_Cancela->click();
        });
        j.btnNaturezaReceita->Click();
        // "lista" still held "101" from the first search, so the empty text also proves that the
        // second search opened and ran.
        EXPECT_EQ(lista, "");
        EXPECT_TRUE(respostas.messages().empty());
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The invoice goes to SP while the company is in MS, so a nature for sales outside the state is
// required: 6101 has type FE and 5101 has type DE. The refusal must not stop the tab from being
// re-evaluated, or the DIFAL tab would stay visible beside a nature that has no use for it.
TEST_F(AvulsasItens, ARefusedNatureStillReevaluatesTheDifalTab)
{
    item(QStringLiteral("codigo_natureza_operacao = 6101"));
    exec("UPDATE talvo_mat.nota_saida SET uf = 'SP' WHERE sequencial_nota_saida = 2");
    ScriptedAnswerer respostas;
    editor(respostas, [&](Janela& j, TF_NotasFiscaisDetalhe& d) {
        // The refusal below depends on the detail window having this check turned on.
        EXPECT_EQ(d.valida_cfop, 1);
        auto difal = [&] { return j.PageControl1->isTabVisible(j.PageControl1->indexOf(j.TabDIFAL)); };
        EXPECT_TRUE(difal()) << "6101 at the show";
        poe(j, "CODIGO_NATUREZA_OPERACAO", 5101);
        // The answer is queued before the exit, because the message box appears during the call.
        // guarded() then reports the refused exit as false and the accepted one as true.
        respostas.answerMessage(ui::mrOk);
        EXPECT_FALSE(ui::guarded([&] { j.DBEditCFOPExit(j.DBEditCFOP); }));
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0],
                  ui::dialogMessage(QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!"),
                                    ui::mtError, {ui::mbOK}));
        EXPECT_FALSE(difal()) << "the refused 5101 hides it";
        poe(j, "CODIGO_NATUREZA_OPERACAO", 6101);
        EXPECT_TRUE(ui::guarded([&] { j.DBEditCFOPExit(j.DBEditCFOP); }));
        EXPECT_TRUE(difal());
        EXPECT_EQ(valores(j, {"DESCRICAO_NATUREZA_OPERACAO"}), "VENDA FORA");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(AvulsasItens, CalcularAsksBeforeReplacingDifalValues)
{
    item(QStringLiteral("codigo_natureza_operacao = 6101, aliq_icms_interna_uf_destino = 18, percentual_combate_pobreza = 2"));
    exec("UPDATE talvo_mat.nota_saida SET uf = 'SP' WHERE sequencial_nota_saida = 2");
    exec("UPDATE talvo_fin.cliente SET uf = 'SP' WHERE codigo_cliente = 1");
    exec("UPDATE talvo_ven.entidade SET nao_contribuinte_icms = 1 WHERE id_entidade = 1");
    // This order fixes how the expected texts read: base, destination share, sender share, poverty
    // fund, form of calculation.
    const auto campos = {"BASE_CALCULO_ICMS_UF_DESTINO", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_ICMS_INTER_UF_REM",
                         "VALOR_COMBATE_POBREZA", "FORMA_CALCULO_DIFAL"};
    ScriptedAnswerer respostas;
    editor(respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
        j.btnCalculoDifal1->Click();
        EXPECT_TRUE(respostas.messages().empty()) << "nothing to replace: no question";
        // The single base for a non-contributor: 18% less the interstate 12% on 1000 gives 60, and
        // the 2% fund gives 20.
        EXPECT_EQ(valores(j, campos), "1000|60|0|20|U");
        // A rate of 20 would turn 60 into 80, so the unchanged 60 proves that nothing was
        // recalculated after the No.
        poe(j, "ALIQ_ICMS_INTERNA_UF_DESTINO", 20);
        respostas.answerMessage(ui::mrNo);
        j.btnCalculoDifal1->Click();
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, "Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.");
        EXPECT_EQ(valores(j, campos), "1000|60|0|20|U") << "No keeps everything";
        // A contributor whose group line says 'N': told, values zeroed.
        exec("UPDATE talvo_ven.entidade SET nao_contribuinte_icms = 0, tipo_entidade = 'J', rg_inscricao = '123' WHERE id_entidade = 1");
        exec("UPDATE talvo_fin.cliente SET consumidor_final = 1 WHERE codigo_cliente = 1");
        // The window keeps the entity query open between calculations. Closing it makes the next
        // calculation read the changed contributor data.
        j.Q_Entidade->Close();
        // Two answers in the order the boxes appear: Yes to the recalculation, then OK to the
        // notice that the group does not calculate DIFAL for this customer.
        respostas.answerMessage(ui::mrYes);
        respostas.answerMessage(ui::mrOk);
        j.btnCalculoDifal1->Click();
        ASSERT_EQ(respostas.messages().size(), 3u);
        EXPECT_EQ(respostas.messages()[2],
                  ui::dialogMessage(QStringLiteral("Não é possível realizar esta operação porque o Grupo de ICMS está "
                                                   "configurado para não calcular DIFAL para cliente Consumidor Final "
                                                   "Contribuinte de ICMS!"),
                                    ui::mtInformation, {ui::mbOK}));
        EXPECT_EQ(valores(j, campos), "0|0|0|0|N");
        // The same customer with the group form 'D': double base grossed up by rate and fund.
        exec("UPDATE talvo_ven.item_grupo_icms SET forma_difal_consumidor_final = 'D' WHERE sequencial_item_grupo_icms = 602");
        poe(j, "ALIQ_ICMS_INTERNA_UF_DESTINO", 18);
        j.btnCalculoDifal1->Click();
        EXPECT_EQ(respostas.messages().size(), 3u) << "no value above 0 yet: no question";
        // The double base takes the 120 of interstate ICMS out of 1000 and divides by what rate
        // and fund leave: 880 / (1 - 0.18 - 0.02) = 1100. The 80 equals 20% of 1100 less the 120
        // and less the fund. The fund remains 2% of 1000, which is 20 and not 22.
        EXPECT_EQ(valores(j, campos), "1100|80|0|20|D");
        // A destination rate of 100 leaves the gross-up without a base: refused, nothing changed.
        poe(j, "ALIQ_ICMS_INTERNA_UF_DESTINO", 100);
        // The question comes before the refusal, since the tab now holds values above 0; that is
        // why the refusal is message 4, counting from 0.
        respostas.answerMessage(ui::mrYes);
        respostas.answerMessage(ui::mrOk);
        j.btnCalculoDifal1->Click();
        ASSERT_EQ(respostas.messages().size(), 5u);
        EXPECT_EQ(respostas.messages()[4],
                  ui::dialogMessage(QStringLiteral("Não é possível calcular o DIFAL: com a Alíquota Interna da UF de destino "
                                                   "de 100% ou mais não há base de cálculo! Os valores da aba DIFAL não "
                                                   "foram alterados."),
                                    ui::mtError, {ui::mbOK}));
        EXPECT_EQ(valores(j, campos), "1100|80|0|20|D");
        // A non-contributor whose destination rate equals the interstate one owes nothing: form 'N'.
        exec("UPDATE talvo_ven.entidade SET nao_contribuinte_icms = 1 WHERE id_entidade = 1");
        j.Q_Entidade->Close();
        poe(j, "ALIQ_ICMS_INTERNA_UF_DESTINO", 12);
        respostas.answerMessage(ui::mrYes);
        j.btnCalculoDifal1->Click();
        // With 12% on both sides the difference is 0, but the base and the 2% fund of 20 are still
        // filled in.
        EXPECT_EQ(valores(j, campos), "1000|0|0|20|N");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The item meets both conditions: its product has a fuel origin row and its situation 015 is
// marked monophasic. The rate label changes because an ad rem tax is an amount per unit and not a
// percentage.
TEST_F(AvulsasItens, AFuelShowsTheMonophasicPanel)
{
    exec("INSERT INTO talvo_ven.produto_origem_combustivel (id_produto_origem_combustivel, sequencial_produto, tipo) VALUES (1, 1, 'P')");
    item(QStringLiteral("codigo_situacao_tributaria = '015', adremicmsreten = 1.5"));
    ScriptedAnswerer respostas;
    editor(respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
        EXPECT_EQ(j.width(), 785);
        EXPECT_LE(j.minimumSizeHint().width(), 785);
        EXPECT_EQ(j.DBTextSituacaoIcms->width(), 193);
        EXPECT_TRUE(j.Pn_TributacaoMonofasica->isVisible());
        EXPECT_EQ(j.LbAliquotaIcms->text(), "Valor ad rem");
        EXPECT_TRUE(j.Edt_adRemICMSReten->isEnabled());
        EXPECT_FALSE(j.Edt_adRemICMSRet->isEnabled());
        EXPECT_FALSE(j.edtAliquotaDesoneracao->isEnabled());
        // Into an ordinary situation: refused, the row in edit.
        j.DBEditSituacaoIcms->OnEnter(j.DBEditSituacaoIcms);
        poe(j, "CODIGO_SITUACAO_TRIBUTARIA", QStringLiteral("000"));
        respostas.answerMessage(ui::mrOk);
        // The exit is refused with a message and the typed 000 is not saved. The row stays in edit
        // so the user can correct it, and editor() cancels it when the window closes.
        EXPECT_FALSE(ui::guarded([&] { j.DBEditSituacaoIcmsExit(j.DBEditSituacaoIcms); }));
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text,
                  "Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação Monofásica e não pode "
                  "ser modificada para outra que não seja do mesmo tipo!");
        EXPECT_EQ(j.MainTable->State(), db::dsEdit);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Produces pictures instead of checking behaviour, and is skipped unless the environment variable
// names a folder. The folder must already exist, because saving an image does not create
// directories.
TEST_F(AvulsasItens, ScreensForTheDocumentation)
{
    const QString pasta = qEnvironmentVariable("TALVO_DOCS_INVOICE_MAINTENANCE");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TALVO_DOCS_INVOICE_MAINTENANCE names the folder of the pictures";
    exec("INSERT INTO talvo_ven.produto_origem_combustivel (id_produto_origem_combustivel, sequencial_produto, tipo) VALUES (1, 1, 'P')");
    // The figures agree with one another so that the pictures look plausible: 750 x 1.2 = 900, 250
    // x 1.5 = 375, 250 is 25% of 1000, and the 2% fund on 1000 is 20. Nature 6101 with an invoice
    // to SP makes the DIFAL tab available.
    item(QStringLiteral("codigo_situacao_tributaria = '015', base_calculo_icms = 750, aliquota_icms_nfe = 1.2, valor_icms_nfe = 900, "
                        "qbcmonoreten = 250, adremicmsreten = 1.5, vicmsmonoreten = 375, percentual_indice_mistura = 25, "
                        "codigo_natureza_operacao = 6101, base_calculo_icms_uf_destino = 1000, aliq_icms_interna_uf_destino = 18, "
                        "percentual_icms_inter_part = 100, valor_icms_inter_uf_destino = 60, percentual_combate_pobreza = 2, "
                        "valor_combate_pobreza = 20"));
    exec("UPDATE talvo_mat.nota_saida SET uf = 'SP' WHERE sequencial_nota_saida = 2");
    ScriptedAnswerer respostas;
    editor(respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
        for (auto [pagina, nome] : std::initializer_list<std::pair<QWidget*, const char*>>{
                 {j.TsIcms, "item-avulsa-icms.png"}, {j.TabDIFAL, "item-avulsa-difal.png"}}) {
            j.PageControl1->setCurrentWidget(pagina);
            // Lets Qt lay out and paint the page just selected before it is captured.
            QApplication::processEvents();
            j.grab().save(QDir(pasta).filePath(QLatin1String(nome)));
        }
    });
}

} // namespace
} // namespace talvo::test
