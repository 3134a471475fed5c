// The items page: an item saved through the item editor (its description whole, the
// note totals after it) and the refusals of an item save, in their order.

#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Item.h"
#include "tests/standalone_invoice/NotaAvulsaFixture.h"

#include <functional>

namespace talvo::test {
namespace {

using standalone_invoice::TF_Nota_Avulsa;
using standalone_invoice::TF_Nota_Avulsa_Detalhe;
using standalone_invoice::TF_Nota_Avulsa_Detalhe_Item;
using ui::testing::ScriptedAnswerer;

// Drives the invoice windows through their real modal chain against a seeded database: note list,
// note editor, item editor. SetUp seeds the rows an item refers to, adiciona scripts one attempt
// to add an item, and the tests then compare stored rows, the message shown and the note state
// copied into the fields below. Those fields carry results out because the windows are gone when
// adiciona returns. A test supplies only what to fill in, what to check after the save click and
// whether a refusal is expected.
class Itens : public NotaAvulsaFixture {
protected:
    void SetUp() override
    {
        // The base setup has to run first: the two UPDATEs below insert nothing, so without the
        // note and configuration rows already present they would change no row.
        NotaAvulsaFixture::SetUp();
        // The totals start at zero so that a later 50 can only come from the added item. The three
        // natures differ on purpose: 5101 is S and DE, 6101 differs only in FE, 1101 only in E, so
        // a refusal can be tied to one column.
        for (const char* sql : {
                 "UPDATE talvo_mat.nota_saida SET uf = 'MS', total_produtos = 0, valor_total = 0 WHERE sequencial_nota_saida = 1",
                 // PIS/COFINS situations typed on the item (method A), so its edit can take the focus.
                 "UPDATE talvo.config_talvo SET metodo_pis_cofins = 'METODO_A'",
                 // The product of the items, enabled for billing.
                 "INSERT INTO talvo_mat.material (codigo_material, descricao, habilita_faturamento) VALUES (9001, 'SEBO', 1)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao) VALUES (901, '900101', 9001, 'SEBO BOVINO')",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao) VALUES ('000', 'TRIBUTADA INTEGRALMENTE')",
                 "INSERT INTO talvo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao) VALUES ('50', 'SAIDA TRIBUTADA')",
                 "INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao) VALUES ('01', 'TRIBUTAVEL')",
                 "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (5101, 'Venda de producao', 'S', 'DE')",
                 "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (6101, 'Venda fora do estado', 'S', 'FE')",
                 "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (1101, 'Compra', 'E', 'DE')",
             })
            exec(sql);
    }

    // Opens note 101, adds an item filled by `preenche` and saves it with B_Grava;
    // `depois` sees the item editor after the click.
    void adiciona(ScriptedAnswerer& respostas, const std::function<void(TF_Nota_Avulsa_Detalhe_Item&)>& preenche,
                  const std::function<void(TF_Nota_Avulsa_Detalhe_Item&)>& depois, bool recusado)
    {
        // The window drivers and the answer are queued before the click that opens the first
        // editor, since that click returns only after the modals close. The lambdas capture by
        // reference, which works because they run within this call. A failed ASSERT here leaves
        // only adiciona; the calling test goes on.
        TF_Nota_Avulsa lista;
        // Ticks the situation boxes before showing the list, so finding the note does not depend
        // on which are ticked by default.
        for (auto* c : lista.caixasSituacao())
            c->setChecked(true);
        lista.show();
        ASSERT_TRUE(lista.Q_Nota_Saida->Locate("NOTA_SAIDA", 101));
        respostas.driveModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& e) {
            e.AtivaPagina(e.TabSheet2);
            // This click opens the item editor and runs the second driver to its end, so the lines
            // after it see the note as the saved or refused item left it.
            e.b_add_item->click();
            categoriaHabilitada = e.DBEdit17->isEnabled();
            modificaHabilitado = e.b_modifica_item->isEnabled();
            // Read before Cancel, which would discard values still pending in the note's dataset.
            totalProdutos = e.MainTable->FieldByName("TOTAL_PRODUTOS")->AsFloat();
            valorTotal = e.MainTable->FieldByName("VALOR_TOTAL")->AsFloat();
            e.MainTable->Cancel();
            e.B_Sair->click();
        });
        respostas.driveModal<TF_Nota_Avulsa_Detalhe_Item>([&](TF_Nota_Avulsa_Detalhe_Item& i) {
            preenche(i);
            i.DBMemo1->setFocus();
            // FormKeyPress takes the key by reference and swallows it by setting it to null, so
            // the key is held in a variable and checked after the call.
            QChar enter(u'\r');
            i.FormKeyPress(&i, enter);
            EXPECT_TRUE(enter.isNull()) << "Enter left the description";
            EXPECT_EQ(i.focusWidget(), i.DBMemo1);
            i.B_Grava->click();
            depois(i);
            // A refused save leaves the editor open with its record pending. The record is
            // cancelled and the window closed here, otherwise the modal would never return to the
            // note editor.
            if (recusado) {
                i.MainTable->Cancel();
                i.B_Sair->click();
            }
        });
        if (recusado)
            respostas.answerMessage(ui::mrOk);
        else
            respostas.answerMessage(ui::mrNo); // the note has no tax lines yet: not generated now
        lista.B_Altera->click();
    }

    static void itemValido(db::DataSet& d)
    {
        // The codes match rows inserted in SetUp. The amounts give round results: 4 x 12.5 = 50,
        // and 12% ICMS on 50 is 6.
        d.FieldByName("CODIGO_PRODUTO")->SetAsString("900101");
        d.FieldByName("CODIGO_UNIDADE_MEDIDA")->SetAsString("UN");
        d.FieldByName("QUANTIDADE")->SetAsFloat(4);
        d.FieldByName("VALOR_UNITARIO")->SetAsFloat(12.5);
        d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("000");
        d.FieldByName("SITUACAO_TRIBUTARIA_IPI")->SetAsString("50");
        d.FieldByName("SITUACAO_TRIBUTARIA_PIS")->SetAsString("01");
        d.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(5101);
        d.FieldByName("ICMS")->SetAsFloat(12);
    }

    // Initial values are the opposite of what the saving test expects, or impossible as totals, so
    // a note driver that never ran fails the checks instead of passing by accident.
    bool categoriaHabilitada = true;
    bool modificaHabilitado = false;
    double totalProdutos = -1;
    double valorTotal = -1;
};

TEST_F(Itens, SavedItemKeepsItsWholeDescriptionAndRefreshesTheNoteTotals)
{
    // Five characters are replaced by five, so the length stays 1400 and any truncation shows in
    // LENGTH(descricao).
    const QString descricao = QString(1400, u'x').replace(0, 5, QStringLiteral("SEBO "));
    ScriptedAnswerer respostas;
    adiciona(
        respostas,
        [&](TF_Nota_Avulsa_Detalhe_Item& i) {
            itemValido(*i.MainTable);
            i.MainTable->FieldByName("DESCRICAO")->SetAsString(descricao);
        },
        [](TF_Nota_Avulsa_Detalhe_Item& i) { EXPECT_FALSE(i.isVisible()) << "the save was refused"; }, false);
    // An ASSERT, because the next line indexes the first message.
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0],
              ui::dialogMessage("Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?",
                                ui::mtInformation, {ui::mbYes, ui::mbNo}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // Columns are joined by a bar. The 50, 50, 6 and 12 follow from the item's amounts; the P, 3
    // and 9 are never set by the test, so they must be filled in by the editor or its save.
    EXPECT_EQ(rows("SELECT LENGTH(descricao), valor_total, base_calculo_icms, valor_icms_nfe, aliquota_icms_nfe, "
                   "tipo, modalidade_icms, motredadrem FROM talvo_mat.item_nota_servico WHERE sequencial_nota_saida = 1"),
              "1400|50|50|6|12|P|3|9");
    EXPECT_EQ(totalProdutos, 50);
    EXPECT_FALSE(categoriaHabilitada) << "the category changes only before the first item";
    EXPECT_TRUE(modificaHabilitado);
    EXPECT_EQ(valorTotal, 50);
}

// Each new item is counted after the rows already there: the first is 1, the next 2.
TEST_F(Itens, NewItemsAreNumberedFromOne)
{
    // Both passes share one database and reopen the note from the list, so the second item must be
    // numbered from the stored row, not from state kept in a window.
    for (const char* descricao : {"SEBO PRIMEIRO", "SEBO SEGUNDO"}) {
        SCOPED_TRACE(descricao);
        ScriptedAnswerer respostas;
        adiciona(
            respostas,
            [&](TF_Nota_Avulsa_Detalhe_Item& i) {
                itemValido(*i.MainTable);
                i.MainTable->FieldByName("DESCRICAO")->SetAsString(QString::fromLatin1(descricao));
            },
            [](TF_Nota_Avulsa_Detalhe_Item& i) { EXPECT_FALSE(i.isVisible()) << "the save was refused"; }, false);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
    // Rows are separated by a semicolon and ordered by their key, so the counter is checked
    // against insertion order.
    EXPECT_EQ(rows("SELECT contador, descricao FROM talvo_mat.item_nota_servico WHERE sequencial_nota_saida = 1 "
                   "ORDER BY sequencial_item_nota_servico"),
              "1|SEBO PRIMEIRO;2|SEBO SEGUNDO");
}

TEST_F(Itens, RefusedSavesShowTheirMessageAndStoreNothing)
{
    // Each case starts from the valid item and spoils one thing, so the expected message can only
    // come from that change. A null foco means the focus is not checked.
    const struct {
        const char* nome;
        std::function<void(TF_Nota_Avulsa_Detalhe_Item&, db::DataSet&)> muda;
        ui::Message mensagem;
        const char* foco;
    } casos[] = {
        {"deferred ICMS above 100", [](TF_Nota_Avulsa_Detalhe_Item&, db::DataSet& d) { d.FieldByName("ICMS_DIFERIDO")->SetAsFloat(100.01); },
         ui::boxMessage(QStringLiteral("Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"),
                        QStringLiteral("Atenção"), ui::MB_ICONERROR),
         nullptr},
        {"unknown ICMS situation", [](TF_Nota_Avulsa_Detalhe_Item&, db::DataSet& d) { d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("999"); },
         erro("Situação tributária do ICMS não informada ou inválida!"), "DBEdit25"},
        {"nature outside the state for a recipient in the state",
         [](TF_Nota_Avulsa_Detalhe_Item&, db::DataSet& d) { d.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(6101); },
         erro("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"), "DBEdit15"},
        {"incoming nature", [](TF_Nota_Avulsa_Detalhe_Item&, db::DataSet& d) { d.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(1101); },
         erro("Natureza de Operação inexistente !"), "DBEdit15"},
        {"PIS/COFINS situation missing", [](TF_Nota_Avulsa_Detalhe_Item&, db::DataSet& d) { d.FieldByName("SITUACAO_TRIBUTARIA_PIS")->Clear(); },
         erro("É necessário informar a situação tributária de PIS/COFINS!"), "DBEdit43"},
        {"a discount over a zero total",
         [](TF_Nota_Avulsa_Detalhe_Item& i, db::DataSet& d) {
             // 0 x 12.5 gives a zero total for the discount of 5 to exceed. campoDesconto belongs
             // to the editor, not the dataset, which is why muda receives both.
             d.FieldByName("QUANTIDADE")->SetAsFloat(0);
             d.FieldByName("DESCONTO_VALOR")->SetAsFloat(5);
             i.campoDesconto = QStringLiteral("VALOR");
         },
         erro("Não é possível aplicar um desconto a um item sem valor. Informe a quantidade e o valor unitário ou retire o desconto."),
         nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedAnswerer respostas;
        adiciona(
            respostas,
            [&](TF_Nota_Avulsa_Detalhe_Item& i) {
                itemValido(*i.MainTable);
                c.muda(i, *i.MainTable);
            },
            [&](TF_Nota_Avulsa_Detalhe_Item& i) {
                if (c.foco) {
                    EXPECT_EQ(i.focusWidget() ? i.focusWidget()->objectName() : QString(), QString::fromLatin1(c.foco));
                }
                // The record must still be pending after the refusal, so the user could correct
                // it; this runs before adiciona cancels it.
                EXPECT_NE(i.MainTable->State(), db::dsBrowse);
            },
            true);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0], c.mensagem) << respostas.messages()[0].describe().toStdString();
        // Counted after the cancel. Zero rows also means the next case starts from the same empty
        // note, so the cases do not affect one another.
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_mat.item_nota_servico WHERE sequencial_nota_saida = 1"), "0");
    }
}

} // namespace
} // namespace talvo::test
