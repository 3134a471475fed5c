// The billing-item editor opened from the invoice detail window on a sale item of
// invoice 1001: the situation guard across the monophasic boundary, the nature of
// operation by states, the weighings at close, the PIS/COFINS and DIFAL pages.

#include "tests/invoice_maintenance/NotasFiscaisFixture.h"

#include "invoice_maintenance/U_NotasFiscais.h"
#include "invoice_maintenance/U_NotasFiscaisDetalhe.h"
#include "invoice_maintenance/U_NotasFiscaisFaturamentoItensDetalhe.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <functional>

namespace talvo::test {
namespace {

using invoice_maintenance::TF_NotasFiscais;
using invoice_maintenance::TF_NotasFiscaisDetalhe;
using invoice_maintenance::TF_NotasFiscaisFaturamentoItensDetalhe;
using ui::testing::ScriptedAnswerer;
using Janela = TF_NotasFiscaisFaturamentoItensDetalhe;

// Opens the item editor of a sale invoice through the search and detail windows and checks how it
// reacts to changed tax data. The helper editor takes the id of the item, runs the test's step on
// the open window and closes the chain afterwards. Cases are prepared with SQL before that call,
// because the window reads the stored item as it opens; inside the step, fields are set on the
// dataset and the exit handlers or buttons are run. Answers to message boxes are queued in a
// ScriptedAnswerer before the action that raises them, and are used in the order they were queued.
class FaturamentoItens : public NotasFiscaisFixture {
protected:
    // The fixture's rows come first: the list below updates outgoing invoice 1 and hangs items on
    // invoices 1 and 2, none of which it inserts itself.
    void SetUp() override
    {
        NotasFiscaisFixture::SetUp();
        for (const char* sql : kDadosItens)
            exec(QString::fromUtf8(sql));
    }

    // Opens invoice 1001, then the editor on item `id`; `passo` works on the editor,
    // which is cancelled and hidden afterwards when still shown.
    void editor(int id, ScriptedAnswerer& respostas, const std::function<void(Janela&, TF_NotasFiscaisDetalhe&)>& passo)
    {
        auto w = std::make_unique<TF_NotasFiscais>();
        w->show();
        QApplication::processEvents();
        // A start date relative to today and all the situation boxes ticked keep the search for
        // 1001 independent of these controls' defaults.
        w->VuvoduDateTimeEdit1->setDate(QDate::currentDate().addDays(-10));
        for (QCheckBox* c : w->caixasSituacao())
            c->setChecked(true);
        w->B_Localiza->click();
        ASSERT_TRUE(w->Query1->Locate(QStringLiteral("NOTA_SAIDA"), 1001));
        // Turns true in the innermost handler. If the editor never opened, passo would not run,
        // and this flag is what makes the test fail then.
        bool aberta = false;
        // Each handler is registered before the click that opens its window, because that click
        // does not return until the window has closed. The handler for the item editor therefore
        // sits inside the one for the detail window.
        respostas.driveModal<TF_NotasFiscaisDetalhe>([&](TF_NotasFiscaisDetalhe& d) {
            ASSERT_TRUE(d.Q_Item_Saida->Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), id));
            respostas.driveModal<Janela>([&](Janela& j) {
                aberta = true;
                passo(j, d);
                // The weighings test closes the editor through its own button, so there may be
                // nothing left to do. Otherwise the pending edit is cancelled before the window is
                // hidden, and the stored item stays as the test's SQL left it.
                if (j.isVisible()) {
                    if (j.MainTable->State() != db::dsBrowse)
                        j.MainTable->Cancel();
                    j.hide();
                }
            });
            d.B_Modifica_Saida->click();
            // By now the item editor is gone; the detail window's own edit is cancelled before its
            // exit button is clicked.
            if (d.isVisible()) {
                d.Cancela();
                d.B_Sair->click();
            }
        });
        w->B_Altera->click();
        EXPECT_TRUE(aberta);
    }

    // Gives the expected message with its type and a single OK button, so that a comparison covers
    // more than the wording. fromUtf8 is needed for the accented letters.
    static ui::Message aviso(const char* texto, ui::MsgDlgType tipo = ui::mtError)
    {
        return ui::dialogMessage(QString::fromUtf8(texto), tipo, {ui::mbOK});
    }

    // The statements run in array order, so natures, situations and products are there before the
    // items that name them. Item 11 is sold by weight: 10 x 3 = 30 is the base of PIS and COFINS,
    // and 7.6 % of it gives 2.28. Item 14 is the diesel: 880 x 1.12 = 985.6, 120 x 1.3 = 156, and
    // 880 + 120 makes its quantity of 1000. The tests reuse these ids and figures, so a change
    // here reaches their expectations.
    static inline const char* const kDadosItens[] = {
        "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (5101, 'VENDA', 'S', 'DE')",
        "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (6101, 'VENDA FORA', 'S', 'FE')",
        "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (7101, 'EXPORTACAO', 'S', 'EI')",
        "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (5102, 'COMPRA', 'E', 'DE')",
        "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) VALUES ('000', 'TRIBUTADA INTEGRALMENTE', 1)",
        "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, codigo_tipo_reducao) VALUES ('020', 'COM REDUCAO', 1, 1)",
        "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) VALUES ('040', 'ISENTA', 2)",
        "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, tributacao_monofasica) VALUES ('002', 'MONOFASICA PROPRIA', 1, 1)",
        "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, tributacao_monofasica) VALUES ('015', 'MONOFASICA COM RETENCAO', 1, 1)",
        "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, tributacao_monofasica, diferimento) VALUES ('053', 'MONOFASICA DIFERIDA', 1, 1, 1)",
        "INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, operacao) VALUES ('01', 'TRIBUTAVEL', 1, 'S')",
        "INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, operacao) VALUES ('06', 'ALIQUOTA ZERO', 2, 'S')",
        "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 'P1', 'PICANHA')",
        "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (3, 'P3', 'CUPIM')",
        "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario, tipo_unidade_medida, desconto, codigo_natureza_operacao, situacao_tributaria_icms, codigo_situacao_tributaria, situacao_tributaria_pis, situacao_tributaria_cofins, "
        "base_calculo_pis, aliquota_pis, valor_pis_nfe, base_calculo_cofins, aliquota_cofins, valor_cofins_nfe) "
        "VALUES (11, 1, 1, 2, 10, 3, 'P', 0, 5101, '000', '000', '01', '01', 30, 1.65, 0.5, 30, 7.6, 2.28)",
        // Sold by unit: three weighings.
        "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario, tipo_unidade_medida, desconto, codigo_natureza_operacao) "
        "VALUES (13, 1, 3, 3, 0, 0.5, 'U', 0, 5101)",
        "INSERT INTO talvo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso) VALUES (1, 13, 1.1)",
        "INSERT INTO talvo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso) VALUES (2, 13, 1.2)",
        "INSERT INTO talvo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso) VALUES (3, 13, 1.3)",
        // Another invoice's weighing must not count.
        "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario, tipo_unidade_medida, desconto) "
        "VALUES (19, 2, 1, 1, 1, 1, 'U', 0)",
        "INSERT INTO talvo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso) VALUES (4, 19, 50)",
        "UPDATE talvo_mat.nota_saida SET uf = 'MS' WHERE sequencial_nota_saida = 1",
        // A diesel taxed once at its origin, sold with retention to another state.
        "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, tributacao_monofasica) VALUES ('061', 'MONOFASICA RETIDA ANTES', 1, 1)",
        "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_produto_anp) VALUES (4, 'DSL', 'OLEO DIESEL B S10', 420102004)",
        "INSERT INTO talvo_ven.produto_origem_combustivel (id_produto_origem_combustivel, sequencial_produto, tipo) VALUES (1, 4, 'P')",
        "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario, tipo_unidade_medida, desconto, codigo_natureza_operacao, situacao_tributaria_icms, codigo_situacao_tributaria, "
        "aliquota_icms_nfe, base_calculo_icms, valor_icms_nfe, qbcmonoreten, adremicmsreten, vicmsmonoreten, percentual_indice_mistura, "
        "valor_icms_inter_uf_rem, valor_icms_inter_uf_destino, aliquota_icms_inter, aliq_icms_interna_uf_destino, percentual_icms_inter_part, base_calculo_icms_uf_destino) "
        "VALUES (14, 1, 4, 1000, 0, 6, 'U', 0, 6101, '015', '015', 1.12, 880, 985.6, 120, 1.3, 156, 12, 10, 20, 12, 18, 100, 6000)",
    };
};

// Three rules are covered: no step out of the monophasic group, no step into it, and, inside it,
// no change with 015 on either side. Changes that stay within one group and avoid 015 pass.
TEST_F(FaturamentoItens, SituationChangesAcrossTheMonophasicBoundaryAreRefused)
{
    const char* foraDaMonofasica =
        "Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação Monofásica e não pode ser "
        "modificada para outra que não seja do mesmo tipo!";
    const char* paraMonofasica =
        "Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação Monofásica e não pode "
        "ser modificada para uma que seja do tipo Monofásico. A alteração deve ser feita para uma situação "
        "tributária do mesmo tipo.";
    // Expected when 015 is the old or the new code, even though 002 and 015 are both monophasic
    // and the other two rules would let the change through.
    const char* total = "Não é permitido alterar a situação Tributária do item quando ela reflete no Valor Total da Nota!.";
    // An accepted row gives a description and a refused one gives a message; the unused pointer is
    // null. The recusa pointer also decides whether an answer is queued and which checks run.
    struct Caso {
        const char* de;
        const char* para;
        const char* recusa;
        const char* descricao; // after an accepted change
    } casos[] = {
        {"015", "015", nullptr, "MONOFASICA COM RETENCAO"},
        {"000", "020", nullptr, "COM REDUCAO"},
        {"002", "053", nullptr, "MONOFASICA DIFERIDA"},
        {"002", "020", foraDaMonofasica, nullptr},
        {"000", "002", paraMonofasica, nullptr},
        {"002", "015", total, nullptr},
        {"015", "002", total, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.de) + " -> " + c.para);
        // The code is kept in two columns and both must start equal. One arg call fills both
        // places, since QString::arg replaces each occurrence of the lowest-numbered marker.
        exec(QStringLiteral("UPDATE talvo_ven.item_saida_produto SET situacao_tributaria_icms = '%1', "
                            "codigo_situacao_tributaria = '%1' WHERE id_item_saida_produto = 11")
                 .arg(QLatin1String(c.de)));
        ScriptedAnswerer respostas;
        editor(11, respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
            db::DataSet& item = *j.MainTable;
            // Runs before the field changes, as focus would do it, while the old code is still in
            // place.
            j.DBEdit47->OnEnter(j.DBEdit47);
            item.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_ICMS"))->SetAsString(QLatin1String(c.para));
            if (c.recusa)
                respostas.answerMessage(ui::mrOk);
            // False means that the handler aborted, which is how a refusal keeps the user in the
            // field.
            const bool passou = ui::guarded([&] { j.DBEdit47Exit(j.DBEdit47); });
            if (c.recusa) {
                EXPECT_FALSE(passou);
                // Stops here if nothing was recorded, since the next line reads the first element.
                ASSERT_EQ(respostas.messages().size(), 1u);
                EXPECT_EQ(respostas.messages()[0], aviso(c.recusa, ui::mtInformation));
            } else {
                EXPECT_TRUE(passou);
                // An accepted change must be silent; no answer was queued for a message either.
                EXPECT_TRUE(respostas.messages().empty());
                // For 015 to 015 the test asks just that leaving an unchanged field is accepted
                // without a message. The description is compared where the code really changed.
                if (QLatin1String(c.de) != QLatin1String(c.para))
                    EXPECT_EQ(item.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_ICMS"))->AsString(),
                              QString::fromLatin1(c.descricao));
            }
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

TEST_F(FaturamentoItens, NatureOfOperationMustSuitTheStatesWhenTheModelValidatesIt)
{
    const char* dentro = "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!";
    const char* exportacao = "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !";
    const char* fora = "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!";
    // With the check on, MS wants a DE nature, EX an EI one and SP an FE one. With validaCfop 0
    // the states no longer matter, so 6101 passes in MS. The flag does not lift the test for
    // existence: 5102 is refused because its row is an incoming operation, and 9999 because it has
    // no row.
    struct Caso {
        const char* uf;
        int validaCfop;
        int natureza;
        const char* recusa;
        const char* nome;
    } casos[] = {
        {"MS", 1, 6101, dentro, nullptr},
        {"MS", 1, 5101, nullptr, "VENDA"},
        {"EX", 1, 5101, exportacao, nullptr},
        {"EX", 1, 7101, nullptr, "EXPORTACAO"},
        {"SP", 1, 5101, fora, nullptr},
        {"SP", 1, 6101, nullptr, "VENDA FORA"},
        {"MS", 0, 6101, nullptr, "VENDA FORA"},
        {"MS", 0, 5102, "Natureza de Operação inexistente !", nullptr},
        {"MS", 1, 9999, "Natureza de Operação inexistente !", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + std::to_string(c.validaCfop) + " " + std::to_string(c.natureza));
        exec(QStringLiteral("UPDATE talvo_mat.nota_saida SET uf = '%1' WHERE sequencial_nota_saida = 1").arg(QLatin1String(c.uf)));
        // The flag belongs to the document model, not to the invoice, so it is set on the model's
        // row; the step checks below that it reached the detail window.
        exec(QStringLiteral("UPDATE talvo_fis.modelo_documento_efd SET valida_cfop = %1 WHERE id_modelo_documento_efd = 1")
                 .arg(c.validaCfop));
        // Item 11 is stored with 5101: a change back to it is no change; start from 7101.
        exec("UPDATE talvo_ven.item_saida_produto SET codigo_natureza_operacao = 7101 WHERE id_item_saida_produto = 11");
        // For the 7101 case the starting value must be a different one, so the item goes back to
        // 5101.
        if (c.natureza == 7101)
            exec("UPDATE talvo_ven.item_saida_produto SET codigo_natureza_operacao = 5101 WHERE id_item_saida_produto = 11");
        ScriptedAnswerer respostas;
        editor(11, respostas, [&](Janela& j, TF_NotasFiscaisDetalhe& d) {
            EXPECT_EQ(d.valida_cfop, c.validaCfop);
            db::DataSet& item = *j.MainTable;
            // Set on the dataset without going through the edit box, so nothing is checked until
            // the exit handler is called.
            item.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->SetAsInteger(c.natureza);
            if (c.recusa)
                respostas.answerMessage(ui::mrOk);
            const bool passou = ui::guarded([&] { j.DBEdit5Exit(j.DBEdit5); });
            EXPECT_EQ(passou, c.recusa == nullptr);
            if (c.recusa) {
                ASSERT_EQ(respostas.messages().size(), 1u);
                EXPECT_EQ(respostas.messages()[0], aviso(c.recusa));
            } else {
                EXPECT_EQ(item.FieldByName(QStringLiteral("NATUREZA_OPERACAO"))->AsString(), QString::fromLatin1(c.nome));
            }
            // The DIFAL page follows the nature even after a refusal.
            const bool difal = c.natureza / 1000 == 6 || c.natureza / 1000 == 7;
            EXPECT_EQ(j.PageControl1->isTabVisible(j.PageControl1->indexOf(j.TsDifal)), difal);
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

TEST_F(FaturamentoItens, WeighingsMustMatchTheQuantityAtCloseUnlessMetodoC)
{
    // Item 13 is sold by unit and has three weighings. A quantity of 3 agrees with them and 4 does
    // not; under METODO_C the same 4 is accepted.
    struct Caso {
        const char* nome;
        int quantidade;
        const char* metodo;
        bool recusa;
    } casos[] = {
        {"three of three", 3, "METODO_A", false},
        {"three of four", 4, "METODO_A", true},
        {"three of four under METODO_C", 4, "METODO_C", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("UPDATE talvo_ven.item_saida_produto SET quantidade = %1 WHERE id_item_saida_produto = 13")
                 .arg(c.quantidade));
        // The table is emptied first, so that the row inserted next is the one configuration to be
        // found, whatever an earlier case or the fixture left.
        exec("DELETE FROM talvo.config_talvo");
        exec(QStringLiteral("INSERT INTO talvo.config_talvo (calculo_faturamento) VALUES ('%1')").arg(QLatin1String(c.metodo)));
        ScriptedAnswerer respostas;
        editor(13, respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
            // The show step zeroed the taxes of the empty situations: the changes are dropped.
            respostas.answerMessage(ui::mrNo);
            if (c.recusa)
                respostas.answerMessage(ui::mrOk);
            // The exit first asks about the pending changes, and the queued No answers that. The
            // weighings are checked afterwards, so the OK for the refusal has to be second in the
            // queue.
            j.B_Sair->click();
            // The question about pending changes comes in all three cases and accounts for one
            // message; the refusal adds the second.
            ASSERT_EQ(respostas.messages().size(), c.recusa ? 2u : 1u);
            if (c.recusa) {
                EXPECT_EQ(respostas.messages()[1],
                          aviso("O total de pesagens ( 3 ), não confere com a quantidade do item ( 4 ) !"));
                EXPECT_TRUE(j.isVisible());
                // A refused close leaves the window usable: still open and in edit, although the
                // earlier changes were dropped. The helper then cancels and hides it.
                EXPECT_EQ(j.MainTable->State(), db::dsEdit);
            } else {
                EXPECT_FALSE(j.isVisible());
            }
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

// Follows item 11 from a taxed PIS situation to one of tax type 2 and back. The PIS situation is
// the field that changes, yet the rate and value of COFINS are zeroed with those of PIS.
TEST_F(FaturamentoItens, PisCofinsSituationWithoutRatesZeroesThem)
{
    ScriptedAnswerer respostas;
    editor(11, respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
        db::DataSet& item = *j.MainTable;
        EXPECT_TRUE(j.DBEdit32->isEnabled());
        j.DBEdit29->OnEnter(j.DBEdit29);
        item.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS"))->SetAsString(QStringLiteral("06"));
        j.DBEdit29Exit(j.DBEdit29);
        QStringList valores;
        for (const char* c : {"ALIQUOTA_PIS", "VALOR_PIS_NFE", "ALIQUOTA_COFINS", "VALOR_COFINS_NFE", "BASE_CALCULO_PIS"})
            valores << item.FieldByName(QLatin1String(c))->AsString();
        // The base of 30 is not part of the zeroing, and the last check of this test depends on
        // it.
        EXPECT_EQ(valores.join(u'|'), "0|0|0|0|30") << "the bases stay";
        EXPECT_EQ(item.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_PIS"))->AsString(), "ALIQUOTA ZERO");
        EXPECT_FALSE(j.DBEdit32->isEnabled());
        EXPECT_FALSE(j.DBEdit35->isEnabled());
        // Back to a taxed situation: the rates open and a rate recomputes its value.
        j.DBEdit29->OnEnter(j.DBEdit29);
        item.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS"))->SetAsString(QStringLiteral("01"));
        j.DBEdit29Exit(j.DBEdit29);
        EXPECT_TRUE(j.DBEdit35->isEnabled());
        // The earlier zeroing took the rate away, so it is typed again here. Leaving the edit box
        // then recomputes the value from the base that was kept: 30 x 7.6 % = 2.28.
        item.FieldByName(QStringLiteral("ALIQUOTA_COFINS"))->SetAsFloat(7.6);
        j.DBEdit35->OnExit(j.DBEdit35);
        EXPECT_DOUBLE_EQ(item.FieldByName(QStringLiteral("VALOR_COFINS_NFE"))->AsFloat(), 2.28);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Checks the state at the show for 000 and then calls verifica_situacao directly with other codes,
// without going through an edit box or its messages. That is enough to see which edits a situation
// opens and which values it clears.
TEST_F(FaturamentoItens, TaxedSituationWithoutReductionClosesTheReductionAndExemptClosesTheRate)
{
    ScriptedAnswerer respostas;
    editor(11, respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
        db::DataSet& item = *j.MainTable;
        EXPECT_EQ(j.windowTitle(), "Detalhes Item Saída - Faturamento");
        EXPECT_EQ(j.width(), 643) << "no monophasic product";
        EXPECT_LE(j.minimumSizeHint().width(), 643);
        // isVisibleTo tells whether the panel itself is hidden with respect to the window, so the
        // answer does not hang on the window being on screen.
        EXPECT_FALSE(j.Pn_TributacaoMonofasica->isVisibleTo(&j));
        EXPECT_TRUE(j.DBEdit21->isEnabled());
        EXPECT_FALSE(j.DBEdit30->isEnabled()) << "situation 000 has no reduction";
        EXPECT_FALSE(j.DBEditdiferido->isEnabled());
        EXPECT_FALSE(j.DBEdit41->isEnabled()) << "no substitution";
        // Item 11 is inserted without an ICMS rate. The 12 is put in so that the 0 expected after
        // 040 proves a real clearing.
        item.FieldByName(QStringLiteral("ALIQUOTA_ICMS_NFE"))->SetAsFloat(12);
        j.verifica_situacao(QStringLiteral("040"), QString(), QStringLiteral("01"), QString());
        EXPECT_FALSE(j.DBEdit21->isEnabled());
        EXPECT_EQ(item.FieldByName(QStringLiteral("ALIQUOTA_ICMS_NFE"))->AsFloat(), 0);
        // The tax type comes from the situation's row, where 040 has 2, and is copied to the item.
        EXPECT_EQ(item.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO_ICMS"))->AsInteger(), 2);
        // 020 is the one situation inserted with a reduction type, so this call has to open the
        // edit that 000 kept closed.
        j.verifica_situacao(QStringLiteral("020"), QString(), QStringLiteral("01"), QString());
        EXPECT_TRUE(j.DBEdit30->isEnabled());
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Item 14 is used because its product has a row in produto_origem_combustivel. The layout is the
// same for the four situations; what differs is which edits are open.
TEST_F(FaturamentoItens, MonophasicProductWidensTheWindowAndOpensTheEditsOfItsSituation)
{
    // The names are listed in the order in which the loop below visits the widgets, because the
    // joined text is compared as a whole. 015 opens the rate and the retained ad rem, 061 one edit
    // of the other group and not the rate, 053 the rate and the deferral, and 002 the rate alone.
    struct Caso {
        const char* situacao;
        const char* abertos;
    } casos[] = {
        {"015", "DBEdit21,BEdt_adRemICMSReten"},
        {"061", "Edt_adRemICMSRet"},
        {"053", "DBEdit21,DBEditdiferido"},
        {"002", "DBEdit21"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        exec(QStringLiteral("UPDATE talvo_ven.item_saida_produto SET situacao_tributaria_icms = '%1', "
                            "codigo_situacao_tributaria = '%1' WHERE id_item_saida_produto = 14")
                 .arg(QLatin1String(c.situacao)));
        ScriptedAnswerer respostas;
        editor(14, respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
            EXPECT_EQ(j.width(), 781);
            EXPECT_EQ(j.DBText15->width(), 189);
            EXPECT_TRUE(j.Pn_TributacaoMonofasica->isVisible());
            EXPECT_EQ(j.LbAliquotaIcms->text(), "Valor ad rem");
            EXPECT_EQ(j.LbBaseIcms->text(), "Base ICMS Monofásico");
            QStringList abertos;
            // The closed edits matter as much as the open ones: a widget of this list that opens
            // by mistake adds its name to the text and fails the comparison. A widget outside the
            // list is not noticed.
            for (QWidget* w : std::initializer_list<QWidget*>{
                     j.DBEdit21, j.DBEdit30, j.DBEditdiferido, j.edtAliquotaDesoneracao, j.edtValorDesoneracao,
                     j.BEdt_qBCMonoReten, j.BEdt_adRemICMSReten, j.Edt_vICMSMonoReten, j.Edt_qBCMonoRet,
                     j.Edt_adRemICMSRet, j.Edt_vICMSMonoRet})
                if (w->isEnabled())
                    abertos << w->objectName();
            EXPECT_EQ(abertos.join(u','), c.abertos);
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

TEST_F(FaturamentoItens, CalcularAsksBeforeReplacingDifalValues)
{
    ScriptedAnswerer respostas;
    editor(14, respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
        // Item 14 is stored with nature 6101, so the page is there from the show on.
        EXPECT_TRUE(j.PageControl1->isTabVisible(j.PageControl1->indexOf(j.TsDifal)));
        // Queued before the click, because the question appears while the click is being handled.
        respostas.answerMessage(ui::mrNo);
        j.btnCalculoDifal1->Click();
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, "Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.");
        // 20 is the stored amount; after a No it must not have been replaced by a new calculation.
        EXPECT_EQ(j.MainTable->FieldByName(QStringLiteral("VALOR_ICMS_INTER_UF_DESTINO"))->AsFloat(), 20);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// "Calcular" answered Yes on a sale to a non-taxpayer in another state: the destination
// base is the ICMS base less the typed reduction of the destination's internal rate, and
// the reduction is written back with the item.
TEST_F(FaturamentoItens, CalcularWithYesTakesTheDestinationReductionAndSavesIt)
{
    // Makes the customer a non-taxpayer, the kind of sale for which this test expects a DIFAL
    // amount.
    exec("UPDATE talvo_ven.entidade SET nao_contribuinte_icms = 1 WHERE id_entidade = 1");
    // The item updated next carries this NCM, so the code gets its row in the classification table
    // first.
    exec("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao) VALUES "
         "(1, '02013000', 'CARNE BOVINA')");
    // The ICMS agrees with its base: 12 % of 1000 is 120. The 20 in the destination value is an
    // old amount that matches neither result expected below, so a calculation that did nothing
    // would be noticed.
    exec("UPDATE talvo_ven.item_saida_produto SET codigo_natureza_operacao = 6101, aliquota_icms_nfe = 12, "
         "codigo_ncm = '02013000', "
         "base_calculo_icms = 1000, valor_icms_nfe = 120, aliq_icms_interna_uf_destino = 18, "
         "percentual_icms_inter_part = 100, aliq_int_reducao_dest_difal = 10, valor_icms_inter_uf_destino = 20 "
         "WHERE id_item_saida_produto = 11");
    ScriptedAnswerer respostas;
    editor(11, respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
        db::DataSet& i = *j.MainTable;
        // Joins the result fields into one text, so a failure shows all five together. They are
        // read from the dataset, before anything is saved.
        auto difal = [&] {
            QStringList v;
            for (const char* c : {"BASE_CALCULO_ICMS_UF_DESTINO", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_ICMS_INTER_UF_REM",
                                  "VALOR_COMBATE_POBREZA", "FORMA_CALCULO_DIFAL"})
                v << i.FieldByName(QLatin1String(c))->AsString();
            return v.join(u'|');
        };
        EXPECT_EQ(i.FieldByName(QStringLiteral("ALIQ_INT_REDUCAO_DEST_DIFAL"))->AsFloat(), 10) << "read with the item";
        // 1000 less 10 % = 900; 18 % of it = 162, less the 120 of ICMS: 42 to the destination
        respostas.answerMessage(ui::mrYes);
        j.btnCalculoDifal1->Click();
        // The base field keeps the full 1000; the 900 is used inside the calculation and is not
        // stored there. With a share of 100 % the whole 42 goes to the destination and the
        // sender's part is 0.
        EXPECT_EQ(difal(), "1000|42|0|0|U");
        // a reduction typed in the page: 800, 144 - 120 = 24
        if (i.State() == db::dsBrowse)
            i.Edit();
        // The new reduction takes effect at the next click on the button, which asks again and
        // needs its own Yes.
        i.FieldByName(QStringLiteral("ALIQ_INT_REDUCAO_DEST_DIFAL"))->SetAsFloat(20);
        respostas.answerMessage(ui::mrYes);
        j.btnCalculoDifal1->Click();
        EXPECT_EQ(difal(), "1000|24|0|0|U");
        j.B_Grava->click();
        // Read with SQL instead of from the dataset, to prove that the typed reduction and the
        // recalculated value reached the table. The 20 here is the new reduction, not the old
        // destination value.
        EXPECT_EQ(rows("SELECT aliq_int_reducao_dest_difal || '|' || valor_icms_inter_uf_destino FROM "
                       "talvo_ven.item_saida_produto WHERE id_item_saida_produto = 11"),
                  "20|24");
    });
    // Counted after the windows have closed. The two confirmations are the whole record, so
    // neither saving nor closing raised a message.
    EXPECT_EQ(respostas.messages().size(), 2u);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(FaturamentoItens, ScreensForTheDocumentation)
{
    // When the variable is empty or unset the test is skipped, so ordinary runs leave no files
    // behind.
    const QString pasta = qEnvironmentVariable("TALVO_DOCS_INVOICE_MAINTENANCE");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TALVO_DOCS_INVOICE_MAINTENANCE names the folder of the pictures";
    ScriptedAnswerer respostas;
    editor(14, respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
        // Events are processed before each grab so that the window, or a page just selected, is
        // laid out and painted. Each call needs its own file name, since a second save under the
        // same name replaces the first picture.
        auto foto = [&](const char* arquivo) {
            QApplication::processEvents();
            j.grab().save(QDir(pasta).filePath(QString::fromLatin1(arquivo)));
        };
        foto("item-faturamento-icms-monofasico.png");
        // The first picture shows the page the editor opens with. The DIFAL page can be selected
        // because item 14's nature 6101 makes it visible.
        j.PageControl1->setCurrentWidget(j.TsDifal);
        foto("item-faturamento-difal.png");
    });
}

} // namespace
} // namespace talvo::test
