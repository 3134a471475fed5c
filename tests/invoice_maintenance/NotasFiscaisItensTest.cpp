// The invoice detail window's item lists: which list an invoice shows, what the four
// statements read and their update statements write, the checks before an item row is
// posted, what follows the post (the weights under METODO_B, the tax summary, the
// cattle copy) and the routines the item windows call back. The item windows are
// stand-ins that edit the row the way the real ones will and save it with Grava.

#include "tests/invoice_maintenance/NotasFiscaisFixture.h"

#include "invoice_maintenance/ItensNotaFiscal.h"
#include "invoice_maintenance/U_NotasFiscais.h"
#include "invoice_maintenance/U_NotasFiscaisDetalhe.h"
#include "invoice_maintenance/U_NotasFiscaisTributacaoDetalhe.h"

#include "frame/U_RotinasBanco.h"
#include "platform/format/DateTime.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <functional>

namespace talvo::test {
namespace {

using invoice_maintenance::FabricaItensNotaFiscal;
using invoice_maintenance::ListaItensNota;
using invoice_maintenance::TF_NotasFiscais;
using invoice_maintenance::TF_NotasFiscaisDetalhe;
using ui::testing::ScriptedAnswerer;

class JanelaItem : public invoice_maintenance::TF_ItemNotaFiscalDetalhe {
public:
    explicit JanelaItem(ListaItensNota tipo) : tipo(tipo) { SetCaption(QStringLiteral("Item")); }
    void configurarDief(const QString& operacao, const QString& local, double valor) override
    {
        // The two texts fill %1 and %2 in one step and the number then takes %3. QString::arg
        // writes a double with a point whatever the locale, so 7.5 is noted as "S|DE|7.5", unlike
        // the decimal comma that the DisplayText comparisons below expect.
        dief << QStringLiteral("%1|%2|%3").arg(operacao, local).arg(valor);
    }
    QString textoNaturezaOperacao() override { return natureza; }
    ListaItensNota tipo;
    // One entry per call of configurarDief, in call order. A test that wants just the calls of its
    // own edit has to clear it first, since the opening of the window may already have added some.
    QStringList dief;
    QString natureza;
};

// Fixture for the item tests. It puts a JanelaItem factory in the place of each of the four
// library factories, loads the item rows, and offers abre and editaItem, which run a test's step
// inside the detail window and inside the item window on top of it.
class NotasFiscaisItens : public NotasFiscaisFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: it creates host, and some statements of kItens are
        // updates of rows that are not inserted here, such as invoice 2 and return item 1, which
        // would match nothing on an empty schema.
        NotasFiscaisFixture::SetUp();
        for (ListaItensNota l : {ListaItensNota::Faturamento, ListaItensNota::Avulsa, ListaItensNota::Devolucao,
                                 ListaItensNota::Gado}) {
            // FabricaItensNotaFiscal gives access to a factory slot that outlives the test, so the
            // real one is kept before it is replaced. The cast index requires the four enumerators
            // to lie between 0 and 3, the size of reais and janelas.
            reais[int(l)] = FabricaItensNotaFiscal(l);
            // The list kind is captured by value because l changes with each turn of the loop. The
            // fixture is captured as this, so the lambda must not stay in the slot once the
            // fixture is gone; TearDown takes it out.
            FabricaItensNotaFiscal(l) = [this, l](TF_NotasFiscaisDetalhe*) {
                auto* j = new JanelaItem(l);
                janelas[int(l)] = j;
                return j;
            };
        }
        for (const char* sql : kItens)
            host->execute(sql);
    }

    void TearDown() override
    {
        // The real factories go back before the base is torn down. Left in place, the lambdas
        // would point at a destroyed fixture when a later test in the same process opened an item
        // window.
        for (ListaItensNota l : {ListaItensNota::Faturamento, ListaItensNota::Avulsa, ListaItensNota::Devolucao,
                                 ListaItensNota::Gado})
            FabricaItensNotaFiscal(l) = reais[int(l)];
        NotasFiscaisFixture::TearDown();
    }

    // Opens the invoice with number nota the way a user does: list window, search, change button.
    // passo runs while the detail window is modal, so its checks see the live window. Pass
    // avisoAoMostrar when the detail window shows a message while it opens; that message is
    // answered before passo starts.
    void abre(int nota, ScriptedAnswerer& respostas, const std::function<void(TF_NotasFiscaisDetalhe&)>& passo,
              bool avisoAoMostrar = false)
    {
        auto w = std::make_unique<TF_NotasFiscais>();
        w->show();
        QApplication::processEvents();
        // The search is widened to the last ten days and to each situation box the window has, so
        // that neither filter hides the invoice that the test asks for.
        w->VuvoduDateTimeEdit1->setDate(QDate::currentDate().addDays(-10));
        for (QCheckBox* c : w->caixasSituacao())
            c->setChecked(true);
        w->B_Localiza->click();
        // A failed ASSERT leaves just this helper, not the test that called it. The invoice number
        // is streamed so that the failure says which one was not found.
        ASSERT_TRUE(w->Query1->Locate(QStringLiteral("NOTA_SAIDA"), nota)) << nota;
        // Set from inside the modal step and checked after the click. Without it a detail window
        // that never opened would skip the checks in passo and the test would still pass.
        bool aberta = false;
        // The step is registered before the click because B_Altera->click() does not return until
        // the modal window has closed; registered afterwards, it would come too late to drive it.
        respostas.driveModal<TF_NotasFiscaisDetalhe>([&](TF_NotasFiscaisDetalhe& d) {
            aberta = true;
            passo(d);
            // Closes the window unless passo has already done so. Cancela comes before B_Sair to
            // drop a pending header edit, so a header value found in the database afterwards was
            // saved during the step and not by this closing.
            if (d.isVisible()) {
                d.Cancela();
                d.B_Sair->click();
            }
        });
        if (avisoAoMostrar)
            respostas.answerMessage(ui::mrOk);
        w->B_Altera->click();
        EXPECT_TRUE(aberta);
    }

    // The item window opened on the current row: the step edits it and saves with
    // "&Grava"; a refused save is cancelled and the window closed.
    void editaItem(ScriptedAnswerer& respostas, dataaware::TSpeedButton* modifica,
                   const std::function<void(db::DataSet& item)>& edicao, bool recusada = false)
    {
        // Same guard as in abre: it proves that the item window really opened and that the edit
        // was made.
        bool aberta = false;
        respostas.driveModal<JanelaItem>([&](JanelaItem& j) {
            aberta = true;
            // The edit goes straight to the data set of the item window, so field events and the
            // checks before the post run as they would for typed values.
            edicao(*j.MainTable);
            j.B_Grava->click();
            // A window still visible after B_Grava means that the save did not go through. The row
            // is cancelled if it is still being edited, which leaves the detail window's list in
            // browse state for the next step, and hiding the window ends its modal loop.
            if (j.isVisible()) {
                if (j.MainTable->State() != db::dsBrowse)
                    j.MainTable->Cancel();
                j.hide();
            }
        });
        // The answer to the refusal is queued before the click for the same reason as the modal
        // step: the message appears, and waits, inside modifica->click().
        if (recusada)
            respostas.answerMessage(ui::mrOk);
        modifica->click();
        EXPECT_TRUE(aberta);
    }

    // Builds the expected error box with a single OK button. The tests compare whole messages, so
    // the kind and the buttons must agree as well as the text, which is taken as UTF-8 because of
    // its accents.
    static ui::Message erro(const char* texto)
    {
        return ui::dialogMessage(QString::fromUtf8(texto), ui::mtError, {ui::mbOK});
    }

    // The window last built for each list, indexed by the list kind. An entry is null until that
    // list's window is first opened and is replaced at each opening. The pointers are borrowed:
    // the factory hands the window to its caller and nothing here deletes it.
    JanelaItem* janelas[4] = {};
    // The library's own windows, given back after each case.
    invoice_maintenance::FabricaItemNotaFiscal reais[4];

    // Rows added to those of the base fixture, run in this order before each test. Several are
    // there to be left out: batch 3 and item 19 belong to invoice 2, return item 2 to return 50,
    // and the price of product 2 is in table 8 while tabela_pauta names table 9. Items 11 and 21
    // start with a COFINS code other than the PIS code that the tests save, so that a copied value
    // can be told from an old one.
    static inline const char* const kItens[] = {
        "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (5101, 'VENDA', 'S', 'DE')",
        "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (6101, 'VENDA FORA', 'S', 'FE')",
        "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (7101, 'EXPORTACAO', 'S', 'EI')",
        "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (1201, 'DEVOLUCAO ENTRADA', 'E', 'DE')",
        "INSERT INTO talvo_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (1, 'ICMS', 1)",
        "INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao) VALUES (1, '02013000', 'CARNE BOVINA')",
        "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, codigo_material, codigo_unidade_medida) "
        "VALUES (1, 'P1', 'PICANHA', 'PICANHA RESFRIADA', 71, 'KG')",
        "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida) VALUES (2, 'P2', 'COSTELA', 72, 'CX')",
        "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (3, 'P3', 'CUPIM')",
        "INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (9, 1, 4.5)",
        "INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (8, 2, 7)",
        "INSERT INTO talvo.config_talvo (tabela_pauta, moeda_nacional, codigo_pais_empresa) VALUES (9, 1, 1058)",
        // Invoice 1 (invoiced order): by weight with a discount, one with batches, one by units.
        "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario, tipo_unidade_medida, desconto, codigo_natureza_operacao, codigo_ncm, base_calculo, situacao_tributaria_cofins) "
        "VALUES (11, 1, 1, 2, 10, 3.333, 'P', 10, 5101, '0201.30.00', 100, '50')",
        "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario, tipo_unidade_medida, desconto, codigo_natureza_operacao, codigo_ncm) "
        "VALUES (12, 1, 2, 3, 1, 2, 'P', 0, 5101, '02013000')",
        "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario, tipo_unidade_medida, desconto, codigo_natureza_operacao, codigo_ncm) "
        "VALUES (13, 1, 3, 3, 0, 0.5, 'U', 0, 5101, '02013000')",
        "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario, tipo_unidade_medida, desconto) "
        "VALUES (19, 2, 1, 1, 1, 1, 'U', 0)",
        "INSERT INTO talvo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso) VALUES (1, 12, 4)",
        "INSERT INTO talvo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso) VALUES (2, 12, 6)",
        "INSERT INTO talvo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso) VALUES (3, 19, 50)",
        // Invoice 2 (stand-alone): one item; invoice 1's stand-alone row is left out.
        "INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, descricao, quantidade, valor_unitario, valor_total, codigo_natureza_operacao, codigo_ncm, situacao_tributaria_pis, situacao_tributaria_cofins, aliquota_icms_nfe, aliquota_ipi_nfe, icms) "
        "VALUES (21, 2, 1, 'SERVICO DE CORTE', 1, 100, 100, 5101, '02013000', '01', '50', 12, 5, 7)",
        "INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, descricao) VALUES (22, 7, 1, 'NAO E DESTA NOTA')",
        "UPDATE talvo_mat.nota_saida SET uf = 'MS' WHERE sequencial_nota_saida = 2",
        // Invoice 4 (return 40): one material item entered by invoice 41, and a cattle item.
        "INSERT INTO talvo_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'QUILO')",
        "INSERT INTO talvo_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CB', 'CABECA')",
        "INSERT INTO talvo_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (71, 'SAL GROSSO', 'KG')",
        "INSERT INTO talvo_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (72, 'CAIXA PAPELAO', 'KG')",
        "UPDATE talvo_mat.item_nota_devolucao SET codigo_material = 71, codigo_almoxarifado = 1, codigo_unidade_digitada = 'KG', quantidade_digitada = 5, quantidade = 5, valor_unitario = 2, valor_total = 10, codigo_natureza_operacao = 5101, codigo_ncm = '0201.30.00', situacao_tributaria_pis = '01', situacao_tributaria_cofins = '50' WHERE id_item = 1",
        "INSERT INTO talvo_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida, codigo_fornecedor) VALUES (50, 7, 5)",
        "INSERT INTO talvo_mat.item_nota_devolucao (id_item, sequencial_nota_devolucao, sequencial_nota_entrada, codigo_material, codigo_unidade_digitada) VALUES (2, 50, 41, 71, 'KG')",
        "INSERT INTO talvo_pec.item_nota_devolucao (id_item, sequencial_nota_devolucao, sequencial_nota_entrada, descricao, quantidade, valor_unitario, valor_total, codigo_unidade_medida, codigo_natureza_operacao) "
        "VALUES (31, 40, 41, 'BOI GORDO', 2, 1500, 3000, 'CB', 5101)",
        "INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, descricao, quantidade, codigo_natureza_operacao) VALUES (41, 4, 1, 'BOI GORDO', 2, 5101)",
    };
};

// Joins the displayed text of one column over the whole data set. The comma that separates rows is
// also the decimal comma: "2,000,10,000,3,000" reads as 2,000 then 10,000 then 3,000. The walk
// leaves the cursor past the last row, so a test must Locate its row again before it opens an item
// window.
QString textos(db::DataSet& d, const char* campo)
{
    QStringList out;
    for (d.First(); !d.Eof(); d.Next())
        out << d.FieldByName(QLatin1String(campo))->DisplayText();
    return out.join(u',');
}

// The page depends on the kind of invoice and, for a return, on whether it has material items and
// on the company's line of business. A page without items still shows, but its change button is
// disabled.
TEST_F(NotasFiscaisItens, EachInvoiceKindShowsItsOwnList)
{
    struct Caso {
        const char* nome;
        int nota;
        // preparo runs before the window opens and desfaz after it has closed; null means nothing
        // to run. The order of the cases matters: the cattle case leaves return item 1 moved to
        // return 99, the next case relies on that to have no material item, and its desfaz then
        // restores both the item and the line of business.
        const char* preparo;
        const char* desfaz;
        const char* pagina;
        bool modifica;
    } casos[] = {
        {"invoiced order", 1001, nullptr, nullptr, "tbItensFaturamento", true},
        {"stand-alone", 1002, nullptr, nullptr, "tbItensAvulsa", true},
        {"stand-alone without items", 1002,
         "UPDATE talvo_mat.item_nota_servico SET sequencial_nota_saida = 99 WHERE sequencial_nota_saida = 2",
         "UPDATE talvo_mat.item_nota_servico SET sequencial_nota_saida = 2 WHERE sequencial_nota_saida = 99",
         "tbItensAvulsa", false},
        {"return with material items", 1004, nullptr, nullptr, "tbItensDevolucao", true},
        {"cattle return of a meat plant", 1004,
         "UPDATE talvo_mat.item_nota_devolucao SET sequencial_nota_devolucao = 99 WHERE id_item = 1", nullptr,
         "tbItensGado", true},
        {"no material item, not a meat plant", 1004, "UPDATE talvo_fis.empresa SET ramo_atividade = 'AGRI'",
         "UPDATE talvo_mat.item_nota_devolucao SET sequencial_nota_devolucao = 40 WHERE id_item = 1;"
         "UPDATE talvo_fis.empresa SET ramo_atividade = 'FRIG'",
         "tbItensDevolucao", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.preparo)
            exec(QString::fromLatin1(c.preparo));
        ScriptedAnswerer respostas;
        abre(c.nota, respostas, [&](TF_NotasFiscaisDetalhe& d) {
            QStringList visiveis;
            // Collects each visible item page, not just the expected one, so a second page left
            // showing makes the joined names differ.
            for (QWidget* p : {d.tbItensAvulsa, d.tbItensFaturamento, d.tbItensDevolucao, d.tbItensGado})
                if (d.PageControl1->isTabVisible(d.PageControl1->indexOf(p)))
                    visiveis << p->objectName();
            EXPECT_EQ(visiveis.join(u','), c.pagina);
            // The button is matched to the page through its parent's name, so c.modifica is
            // compared for the expected page alone. The buttons on the hidden pages are not looked
            // at.
            for (auto* b : {d.B_Modifica_Saida, d.B_Modifica_Servico, d.B_Modifica_Devolucao, d.B_Modifica_Gado})
                if (b->parentWidget()->objectName() == QLatin1String(c.pagina))
                    EXPECT_EQ(b->isEnabled(), c.modifica);
            // Showing an item page must not bring it to the front: the window still opens on the
            // body of the invoice.
            EXPECT_EQ(d.PageControl1->currentWidget(), d.TbCorpoNota);
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        // desfaz may hold several statements, which are run one by one after a split at the
        // semicolons; a semicolon inside a quoted value would therefore break a statement in two.
        if (c.desfaz)
            for (const QString& sql : QString::fromLatin1(c.desfaz).split(u';'))
                exec(sql);
    }
}

// Item 11 has no batches: weight 10 x 3.333 = 33.33, less 10 percent is 29.997, shown as 30,00.
// Item 12 has batches of 4 and 6, so it shows 10 and 10 x 2 = 20,00; in the simplified form its
// own row counts, quantity 3 and weight 1, which gives 2,00. Item 13 goes by units, 3 x 0.5 =
// 1,50. The simplified form also prefers the invoicing description and falls back to the plain
// one, as for COSTELA.
TEST_F(NotasFiscaisItens, SaleItemsSumBatchesUnlessTheSimplifiedFormIsUsed)
{
    struct Caso {
        const char* nome;
        const char* ramo;
        const char* config;
        const char* quantidades;
        const char* totais;
        // The invoice price is the amount before the discount, hence 33,33 beside a total of
        // 30,00. It is rounded to whole numbers only when country 5860 goes together with currency
        // 1: 33,33 becomes 33,00 and 1,50 becomes 2,00, while the totals keep their cents.
        const char* precos;
        const char* descricoes;
    } casos[] = {
        {"batches summed", "VARE", nullptr, "2,000,10,000,3,000", "30,00,20,00,1,50", "33,33,20,00,1,50",
         "PICANHA,COSTELA,CUPIM"},
        {"whole numbers in the national currency of country 5860", "VARE",
         "UPDATE talvo.config_talvo SET codigo_pais_empresa = 5860", "2,000,10,000,3,000", "30,00,20,00,1,50",
         "33,00,20,00,2,00", "PICANHA,COSTELA,CUPIM"},
        {"5860 but another currency", "VARE",
         "UPDATE talvo.config_talvo SET codigo_pais_empresa = 5860, moeda_nacional = 2", "2,000,10,000,3,000",
         "30,00,20,00,1,50", "33,33,20,00,1,50", "PICANHA,COSTELA,CUPIM"},
        {"meat plant: one part, invoicing descriptions", "FRIG", nullptr, "2,000,3,000,3,000", "30,00,2,00,1,50",
         "33,33,2,00,1,50", "PICANHA RESFRIADA,COSTELA,CUPIM"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("UPDATE talvo_fis.empresa SET ramo_atividade = '%1'").arg(QLatin1String(c.ramo)));
        // Both settings return to their normal values before each case and the case's own update
        // follows. Without this the country 5860 of one case would carry over into the next.
        exec("UPDATE talvo.config_talvo SET codigo_pais_empresa = 1058, moeda_nacional = 1");
        if (c.config)
            exec(QString::fromLatin1(c.config));
        ScriptedAnswerer respostas;
        abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
            db::Query& q = *d.Q_Item_Saida;
            EXPECT_EQ(textos(q, "ID_ITEM_SAIDA_PRODUTO"), "11,12,13") << "invoice 2's item is left out";
            EXPECT_EQ(textos(q, "QUANTIDADE"), c.quantidades);
            EXPECT_EQ(textos(q, "VALOR_TOTAL"), c.totais);
            EXPECT_EQ(textos(q, "PRECO_NOTA_FISCAL"), c.precos);
            EXPECT_EQ(textos(q, "DESCRICAO_PRODUTO"), c.descricoes);
            EXPECT_EQ(textos(q, "DESCRICAO_TIPO_UNIDADE"), "Peso,Peso,Unidade");
            // The inserted items give no value for this column, yet the list reads 9 for each of
            // them.
            EXPECT_EQ(textos(q, "MOTREDADREM"), "9,9,9");
            // The unit price keeps eight decimals and the stored value in each case, also where
            // the invoice price is rounded.
            EXPECT_EQ(textos(q, "VALOR_UNITARIO"), "3,33300000,2,00000000,0,50000000");
        });
    }
}

// Follows one saved sale item through to the database: which edited fields are written, which are
// kept as stored, which are derived, then the log line and the tax summary built again from the
// items.
TEST_F(NotasFiscaisItens, SavedSaleItemIsWrittenAuditedAndTaxesRegenerated)
{
    exec("UPDATE talvo_fis.empresa SET ramo_atividade = 'VARE'");
    ScriptedAnswerer respostas;
    abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
        // The item window opens on the current row of the list, so the cursor has to be on item 11
        // before the click.
        ASSERT_TRUE(d.Q_Item_Saida->Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), 11));
        // The values are chosen to show different outcomes. The base of 999 and the discount of 50
        // must not reach the table, the negative interstate amount must be stored as 0, and the
        // ICMS figures agree with each other: 12 percent of 30 is 3.6.
        editaItem(respostas, d.B_Modifica_Saida, [](db::DataSet& i) {
            i.FieldByName("SITUACAO_TRIBUTARIA_ICMS")->SetAsString("020");
            i.FieldByName("SITUACAO_TRIBUTARIA_PIS")->SetAsString("01");
            i.FieldByName("BASE_CALCULO")->SetAsFloat(999);
            i.FieldByName("DESCONTO")->SetAsFloat(50);
            i.FieldByName("BASE_CALCULO_ICMS")->SetAsFloat(30);
            i.FieldByName("ALIQUOTA_ICMS_NFE")->SetAsFloat(12);
            i.FieldByName("VALOR_ICMS_NFE")->SetAsFloat(3.6);
            i.FieldByName("VALOR_ICMS_INTER_UF_REM")->SetAsFloat(-1);
        });
        // The log gives the total of the row as it was read, 30, and not one worked out again from
        // the edited discount.
        EXPECT_EQ(d.Log_Talvo, "(Alteração - Itens NF [Gravação]) - ID Item Saida Produto: 11 - Quantidade: 2 - Peso: "
                               "10 - Total: 30 - Usuário: TALVO - Data: "
                                   + format::DateToStr(QDate::currentDate()));
        EXPECT_EQ(column(*d.Q_Tributacao_Saida, "IMPOSTO_DEBITADO"), "3,6") << "the summary comes from the items";
    });
    // rows joins columns with a bar and rows with a semicolon and writes decimals with a comma.
    // 020 appears twice because the one ICMS code edited is stored in two columns. The 4,5 is the
    // price of product 1 in table 9, the one that tabela_pauta names.
    EXPECT_EQ(rows("SELECT codigo_situacao_tributaria, situacao_tributaria_icms, situacao_tributaria_pis, "
                   "situacao_tributaria_cofins, base_calculo, desconto, motredadrem, valor_unitario_pauta, "
                   "valor_icms_inter_uf_rem, codigo_ncm FROM talvo_ven.item_saida_produto WHERE id_item_saida_produto = 11"),
              "020|020|01|01|100|10|9|4,5|0|0201.30.00")
        << "COFINS follows PIS, the base and discount are kept, the guideline price filled";
    // No tax rows are inserted by this test, so the single row found here comes from the
    // regeneration after the save. It carries the nature, base, rate and amount of item 11; items
    // 12 and 13 have no ICMS figures and add no row.
    EXPECT_EQ(rows("SELECT codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, "
                   "imposto_debitado FROM talvo_fis.tributacao_saida WHERE sequencial_nota_saida = 1"),
              "1|1|5101|30|12|3,6");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(NotasFiscaisItens, SavedItemWritesOneAuditRowUnderTheUsersName)
{
    // The schema owner is never audited: this one runs as an ordinary user.
    exec("UPDATE talvo_fis.empresa SET ramo_atividade = 'VARE'");
    // The audit row checked at the end is expected with ativa_log_auditoria at 0.
    exec("UPDATE talvo.config_talvo SET ativa_log_auditoria = 0");
    exec("INSERT INTO talvo.usuario_empresa (username, codigo_empresa) VALUES ('MARIA', 1)");
    // The user is changed before the windows open, and the same name is then expected twice: in
    // the usuario column and inside the text of the observation.
    host->session().user = "MARIA";
    const QString hoje = format::DateToStr(QDate::currentDate());
    ScriptedAnswerer respostas;
    abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
        ASSERT_TRUE(d.Q_Item_Saida->Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), 11));
        editaItem(respostas, d.B_Modifica_Saida, [](db::DataSet& i) { i.FieldByName("PESO")->SetAsFloat(12); });
        // A header change saved on its own writes no audit row.
        d.MainTable->Edit();
        d.MainTable->FieldByName(QStringLiteral("MARCA"))->SetAsString(QStringLiteral("NOVA"));
        d.Grava();
    });
    // The query has no filter, so a second audit row, for instance from the header save, would
    // appear after a semicolon and fail the comparison. The weight is the new 12 while the total
    // is still the 30 that was read.
    EXPECT_EQ(rows("SELECT usuario, form, action, observacao FROM talvo.log_talvo"),
              "MARIA|F_Faturamento_Nota_Saida|update|(Alteração - Itens NF [Gravação]) - ID Item Saida Produto: 11 - "
              "Quantidade: 2 - Peso: 12 - Total: 30 - Usuário: MARIA - Data: "
                  + hoje);
    EXPECT_EQ(rows("SELECT marca FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "NOVA");
    // This flag lives outside the fixture and would stay as it is for the next test in the same
    // process, so it is switched off here by hand.
    frame::AuditoriaHabilitada = false;
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// With METODO_B the header weights are worked out again from the items after an item is saved. The
// refresh must not lose a header edit in progress, and it must stand or fall together with the
// item's own write.
TEST_F(NotasFiscaisItens, UnderMetodoBTheWeightsFollowTheSavedItemAndKeepTheHeader)
{
    exec("UPDATE talvo_fis.empresa SET ramo_atividade = 'VARE'");
    exec("UPDATE talvo.config_talvo SET calculo_faturamento = 'METODO_B'");
    // The weights start at 1, a value that the items do not add up to, so the 30 found later can
    // only come from the calculation.
    exec("UPDATE talvo_mat.nota_saida SET peso_liquido = 1, peso_bruto = 1 WHERE sequencial_nota_saida = 1");
    ScriptedAnswerer respostas;
    abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
        // Typed into the header and not saved. It is still expected after the item save, which
        // shows that the new weights are put into the header without reading the record again over
        // the user's edit.
        d.MainTable->FieldByName(QStringLiteral("OBSERVACOES"))->SetAsString("ANOTADO");
        ASSERT_TRUE(d.Q_Item_Saida->Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), 11));
        editaItem(respostas, d.B_Modifica_Saida, [](db::DataSet& i) { i.FieldByName("PESO")->SetAsFloat(20); });
        // 20 of the saved item, 10 in batches, nothing for the unit item.
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("PESO_LIQUIDO"))->AsFloat(), 30);
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("OBSERVACOES"))->AsString(), "ANOTADO");
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsInteger(), 1001);
        // The database is read as well as the field on screen. The gross weight gets the same 30
        // as the net weight.
        EXPECT_EQ(rows("SELECT peso_liquido, peso_bruto FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "30|30");

        // A write that fails leaves the weights and the item as they were.
        ASSERT_TRUE(d.Q_Item_Saida->Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), 11));
        // Had the weights gone ahead of the item, the net weight would now be 50 + 10 = 60. The 30
        // and the stored 20 checked below show that neither part of the failed save was kept.
        editaItem(respostas, d.B_Modifica_Saida, [](db::DataSet& i) {
            i.FieldByName("PESO")->SetAsFloat(50);
            // An unknown product leaves the item without its product id, which the table refuses.
            i.FieldByName("CODIGO_PRODUTO")->SetAsString("NAO EXISTE");
        });
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("PESO_LIQUIDO"))->AsFloat(), 30);
        EXPECT_EQ(rows("SELECT peso_liquido FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "30");
        EXPECT_EQ(rows("SELECT peso FROM talvo_ven.item_saida_produto WHERE id_item_saida_produto = 11"), "20");
        // Other tests end by expecting errors to be empty. Here a failed write is part of the
        // case, so what it reported is dropped.
        errors.clear();
    });
}

// Each case edits stand-alone item 21 and says whether the save is accepted. The natures cover the
// three destinations: 5101 for the same state, 6101 for another state and 7101 for abroad. The
// state of the invoice, MS, SP or EX, decides which of them fits.
TEST_F(NotasFiscaisItens, StandAloneItemChecksBeforeItIsPosted)
{
    struct Caso {
        const char* nome;
        const char* preparo;
        std::function<void(db::DataSet&)> edicao;
        // The exact message expected when the save is refused; left empty, the save must go
        // through without a message. The limits are tested on both sides: a deferral of 100
        // passes, 100.01 and -0.01 do not.
        std::optional<ui::Message> recusa;
    } casos[] = {
        {"deferral of 100 accepted", nullptr, [](db::DataSet& i) { i.FieldByName("ICMS_DIFERIDO")->SetAsFloat(100); }, {}},
        {"deferral over 100", nullptr, [](db::DataSet& i) { i.FieldByName("ICMS_DIFERIDO")->SetAsFloat(100.01); },
         ui::boxMessage(QStringLiteral("Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"),
                        QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONERROR)},
        {"negative deferral", nullptr, [](db::DataSet& i) { i.FieldByName("ICMS_DIFERIDO")->SetAsFloat(-0.01); },
         ui::boxMessage(QStringLiteral("Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!"),
                        QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONERROR)},
        {"negative ST", nullptr, [](db::DataSet& i) { i.FieldByName("VALOR_ICMS_ST")->SetAsFloat(-1); },
         erro("O Valor do imposto ICMS-ST não pode ser negativo! Por favor verifique!")},
        {"NCM typed with dots", nullptr, [](db::DataSet& i) { i.FieldByName("CODIGO_NCM")->SetAsString("0201.30.00"); }, {}},
        {"unknown NCM", nullptr, [](db::DataSet& i) { i.FieldByName("CODIGO_NCM")->SetAsString("9999.99"); },
         erro("NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!")},
        {"nature of an incoming operation", nullptr,
         [](db::DataSet& i) { i.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(1201); },
         erro("Natureza de Operação inexistente !")},
        {"same state, nature from outside", nullptr,
         [](db::DataSet& i) { i.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(6101); },
         erro("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!")},
        {"other state, nature from inside", "UPDATE talvo_mat.nota_saida SET uf = 'SP' WHERE sequencial_nota_saida = 2",
         [](db::DataSet& i) { i.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(5101); },
         erro("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!")},
        {"abroad, nature from outside", "UPDATE talvo_mat.nota_saida SET uf = 'EX' WHERE sequencial_nota_saida = 2",
         [](db::DataSet& i) { i.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(6101); },
         erro("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !")},
        {"abroad, export nature", "UPDATE talvo_mat.nota_saida SET uf = 'EX' WHERE sequencial_nota_saida = 2",
         [](db::DataSet& i) { i.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(7101); }, {}},
        {"no CFOP check for the document model", "UPDATE talvo_fis.modelo_documento_efd SET valida_cfop = 0",
         [](db::DataSet& i) { i.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(6101); }, {}},
        {"no nature under METODO_C", "UPDATE talvo.config_talvo SET calculo_faturamento = 'METODO_C'",
         [](db::DataSet& i) { i.FieldByName("CODIGO_NATUREZA_OPERACAO")->Clear(); },
         ui::dialogMessage(QStringLiteral("O campo natureza operação não pode ser nulo!"), ui::mtInformation, {ui::mbOK})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Cases change the invoice, the document model, the settings and the item, and accepted
        // ones save it. These four updates bring the starting values back before each case, and
        // they have to run before preparo, which would otherwise be overwritten.
        exec("UPDATE talvo_mat.nota_saida SET uf = 'MS' WHERE sequencial_nota_saida = 2");
        exec("UPDATE talvo_fis.modelo_documento_efd SET valida_cfop = 1 WHERE id_modelo_documento_efd = 1");
        exec("UPDATE talvo.config_talvo SET calculo_faturamento = NULL");
        // COFINS 50 and ICMS 7 differ from what an accepted save writes, 01 and 12. That
        // difference is what lets the checks below tell a refused save from an accepted one.
        exec("UPDATE talvo_mat.item_nota_servico SET icms_diferido = NULL, valor_icms_st = NULL, codigo_ncm = '02013000', "
             "codigo_natureza_operacao = 5101, situacao_tributaria_cofins = '50', icms = 7 WHERE sequencial_item_nota_servico = 21");
        if (c.preparo)
            exec(QString::fromLatin1(c.preparo));
        ScriptedAnswerer respostas;
        abre(1002, respostas, [&](TF_NotasFiscaisDetalhe& d) {
            // has_value tells editaItem to queue an answer for the refusal. An accepted case
            // queues none.
            editaItem(respostas, d.B_Modifica_Servico, c.edicao, c.recusa.has_value());
        });
        if (c.recusa) {
            // An ASSERT and not an EXPECT because the next line reads element 0, which must exist.
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0], *c.recusa) << respostas.messages()[0].describe().toStdString();
            EXPECT_EQ(rows("SELECT situacao_tributaria_cofins, icms FROM talvo_mat.item_nota_servico "
                           "WHERE sequencial_item_nota_servico = 21"),
                      "50|7")
                << "nothing written";
        } else {
            // The text after the macro is evaluated only when the check fails, that is when there
            // is at least one message, so reading element 0 is in range.
            EXPECT_TRUE(respostas.messages().empty()) << respostas.messages()[0].describe().toStdString();
            // The edits do not touch these columns: 01 is copied from the PIS code, 12 and 5 from
            // the NF-e rates of ICMS and IPI seeded for item 21.
            EXPECT_EQ(rows("SELECT situacao_tributaria_cofins, icms, ipi, descricao FROM talvo_mat.item_nota_servico "
                           "WHERE sequencial_item_nota_servico = 21"),
                      "01|12|5|SERVICO DE CORTE")
                << "COFINS follows PIS, the legacy rates the NF-e rates";
        }
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

// The stored description has 250 characters but the list's field carries 200 of them, so a save
// has to tell an untouched description from one that the user has really changed.
TEST_F(NotasFiscaisItens, LongStandAloneDescriptionIsKeptWhenNotChanged)
{
    const QString longa = QString(250, u'A');
    exec(QStringLiteral("UPDATE talvo_mat.item_nota_servico SET descricao = '%1' WHERE sequencial_item_nota_servico = 21").arg(longa));
    ScriptedAnswerer respostas;
    abre(1002, respostas, [&](TF_NotasFiscaisDetalhe& d) {
        EXPECT_EQ(d.Q_Item_Servico->FieldByName(QStringLiteral("DESCRICAO"))->AsString().size(), 200);
        // Two saves in a row on the same item: the first changes the quantity alone, the second
        // the description alone. The final row, 2 and CURTA, therefore also shows that the second
        // save did not undo the first.
        editaItem(respostas, d.B_Modifica_Servico, [](db::DataSet& i) { i.FieldByName("QUANTIDADE")->SetAsFloat(2); });
        editaItem(respostas, d.B_Modifica_Servico, [](db::DataSet& i) { i.FieldByName("DESCRICAO")->SetAsString("CURTA"); });
    });
    EXPECT_EQ(rows("SELECT quantidade, descricao FROM talvo_mat.item_nota_servico WHERE sequencial_item_nota_servico = 21"),
              "2|CURTA");
}

// Covers the return's item list from the warning at the opening, through the columns read from the
// item, its entry invoice, material and product, to what a saved item writes back.
TEST_F(NotasFiscaisItens, ReturnItemsAreListedCheckedAndWritten)
{
    // Material 72's product counts in boxes of another unit: a long list of such codes
    // is shown whole.
    for (int i = 0; i < 40; ++i) {
        exec(QStringLiteral("INSERT INTO talvo_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (%1, 'M', 'KG')")
                 .arg(100000 + i));
        exec(QStringLiteral("INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material, codigo_unidade_medida) "
                            "VALUES (%1, 'X%1', %2, 'CX')")
                 .arg(100 + i)
                 .arg(100000 + i));
        exec(QStringLiteral("INSERT INTO talvo_mat.item_nota_devolucao (id_item, sequencial_nota_devolucao, sequencial_nota_entrada, "
                            "codigo_material, codigo_almoxarifado) VALUES (%1, 40, 41, %2, 1)")
                 .arg(100 + i)
                 .arg(100000 + i));
        exec(QStringLiteral("INSERT INTO talvo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
                            "codigo_almoxarifado) VALUES (%1, 41, %2, 1)")
                 .arg(100 + i)
                 .arg(100000 + i));
    }
    exec("INSERT INTO talvo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado) VALUES (1, 41, 71, 1)");
    exec("UPDATE talvo_mat.item_nota_devolucao SET st_nota_entrada_pis_cofins = '50', destaca_ipi_base_calculo_icms = 1, "
         "valor_frete = 3, despesas_acessorias = 4, id_entrada_nota_devolucao = 77, valor_mercadoria = 10, adremicmsret = 1.5 "
         "WHERE id_item = 1");
    exec("UPDATE talvo_ven.produto SET codigo_produto_anp = 420102004, id_classificacao_fiscal = 1 WHERE sequencial_produto = 1");
    // The codes are expected in ascending order with semicolons between them: 40 codes of 6 digits
    // and 39 separators make 279 characters, which the warning must show without cutting.
    QStringList codigos;
    for (int i = 0; i < 40; ++i)
        codigos << QString::number(100000 + i);
    ScriptedAnswerer respostas;
    abre(1004, respostas, [&](TF_NotasFiscaisDetalhe& d) {
        // The warning is already there when the step begins: abre was told to expect it and queued
        // its answer before opening the window.
        ASSERT_EQ(respostas.messages().size(), 1u);
        // The temporary byte array lives until the end of the whole expression, and erro turns it
        // into a QString before that, so the pointer passed here does not dangle.
        EXPECT_EQ(respostas.messages()[0],
                  erro(("Os item(s) " + codigos.join(u';')
                        + " não serão listados, pois a unidade de medida no cadastro de material diverge da unidade "
                          "de medida no cadastro de produto!")
                           .toUtf8()
                           .constData()));
        db::Query& q = *d.Q_Item_Devolucao;
        ASSERT_TRUE(q.Locate(QStringLiteral("ID_ITEM_NOTA_DEVOLUCAO"), 1));
        EXPECT_EQ(q.FieldByName(QStringLiteral("NOTA_ENTRADA"))->AsString(), "900");
        EXPECT_EQ(q.FieldByName(QStringLiteral("NOME_MATERIAL"))->AsString(), "SAL GROSSO");
        QStringList lidos;
        // The columns are read together and compared as one text. The leading bar stands for the
        // first one, the ICMS code, which is empty for this item.
        for (const char* c : {"SITUACAO_TRIBUTARIA_ICMS", "ST_NOTA_ENTRADA_PIS_COFINS", "DESTACA_IPI_BASE_CALCULO_ICMS",
                              "VALOR_FRETE", "DESPESAS_ACESSORIAS", "ID_ENTRADA_NOTA_DEVOLUCAO", "VALOR_MERCADORIA",
                              "ADREMICMSRET", "QBCMONORETEN", "MOTREDADREM", "CODIGO_PRODUTO_ANP", "ID_CLASSIFICACAO_FISCAL"})
            lidos << q.FieldByName(QLatin1String(c))->AsString();
        EXPECT_EQ(lidos.join(u'|'), "|50|1|3|4|77|10|1,5|0|9|420102004|1") << "the item's own columns, the product's fuel code";
        EXPECT_EQ(q.FieldByName(QStringLiteral("UNIDADE_MEDIDA"))->AsString(), "QUILO");
        EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_UNITARIO"))->DisplayText(), "2,00000000");
        // Return item 2 has the same material and the same entry invoice, so only its return
        // number keeps it out of the list.
        EXPECT_FALSE(q.Locate(QStringLiteral("ID_ITEM_NOTA_DEVOLUCAO"), 2)) << "another return's item";
        // Goes back to item 1 after the search that finds nothing, since the edit below works on
        // the current row.
        ASSERT_TRUE(q.Locate(QStringLiteral("ID_ITEM_NOTA_DEVOLUCAO"), 1));
        // Set in the header before the item window opens, because the window is given this value
        // at its opening; the check on janelas below reads it back.
        d.MainTable->FieldByName(QStringLiteral("GERA_ESTORNO_DEB_IND_DEVOLUCAO"))->SetAsInteger(1);
        // The nature is edited under the name CODIGO_NATUREZA_DEVOLUCAO but stored in
        // codigo_natureza_operacao, where 6101 is looked for afterwards.
        editaItem(respostas, d.B_Modifica_Devolucao, [](db::DataSet& i) {
            i.FieldByName("CODIGO_NATUREZA_DEVOLUCAO")->SetAsFloat(6101);
            i.FieldByName("ICMS_DIFERIDO")->SetAsFloat(0);
            i.FieldByName("VALOR_ICMS_DESTACADO_NFE")->SetAsFloat(12.5);
            i.FieldByName("ADREMICMSRET")->SetAsFloat(1.25);
        });
        EXPECT_EQ(janelas[int(ListaItensNota::Devolucao)]->Gera_Estorno_Debito_Indevido_Devolucao, 1);
    }, true);
    // COFINS changes from 50 to the PIS code 01 and the NCM keeps the dots it was stored with. The
    // last three columns are written as 0, the reversal flag among them, although the window
    // itself was given 1.
    EXPECT_EQ(rows("SELECT codigo_natureza_operacao, situacao_tributaria_cofins, codigo_ncm, gera_estorno_debito_indevido, "
                   "perc_mercadoria_devolvida, valor_ipi_devolvido FROM talvo_mat.item_nota_devolucao WHERE id_item = 1"),
              "6101|01|0201.30.00|0|0|0");
    EXPECT_EQ(rows("SELECT valor_icms_destacado_nfe, adremicmsret, motredadrem, st_nota_entrada_pis_cofins "
                   "FROM talvo_mat.item_nota_devolucao WHERE id_item = 1"),
              "12,5|1,25|9|50");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A cattle return keeps its item twice: the row of the return and a stand-alone item of the same
// invoice. Saving the first must bring the second up to date, and no other row.
TEST_F(NotasFiscaisItens, CattleItemIsCopiedToTheStandAloneItemOfTheReturn)
{
    // Without a material item the return of a meat plant shows the cattle list.
    exec("DELETE FROM talvo_mat.item_nota_devolucao WHERE id_item = 1");
    // The same description on invoice 1. A copy that looked for the description alone would change
    // this row too.
    exec("INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, descricao, quantidade) "
         "VALUES (42, 1, 1, 'BOI GORDO', 9)");
    ScriptedAnswerer respostas;
    abre(1004, respostas, [&](TF_NotasFiscaisDetalhe& d) {
        db::Query& q = *d.Q_Item_Gado;
        EXPECT_EQ(textos(q, "SEQUENCIAL_ITEM_NOTA_SERVICO"), "41") << "the return's own invoice only";
        EXPECT_EQ(textos(q, "CFOP"), "5101");
        EXPECT_EQ(textos(q, "VALOR_UNITARIO"), "1.500,00000000");
        // Left unsaved on purpose for the check below. abre cancels pending header edits when it
        // closes the window, so this text reaches the table only if opening the item window saves
        // the header.
        d.MainTable->FieldByName(QStringLiteral("OBSERVACOES"))->SetAsString("CABECA");
        editaItem(respostas, d.B_Modifica_Gado, [](db::DataSet& i) {
            i.FieldByName("QUANTIDADE")->SetAsFloat(3);
            i.FieldByName("VALOR_TOTAL")->SetAsFloat(4500);
            i.FieldByName("SITUACAO_TRIBUTARIA_ICMS")->SetAsString("090");
            i.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(6101);
        });
    });
    EXPECT_EQ(rows("SELECT observacoes FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 4"), "CABECA")
        << "the header is saved before the item window opens";
    EXPECT_EQ(rows("SELECT quantidade, valor_total, situacao_tributaria_icms FROM talvo_pec.item_nota_devolucao WHERE id_item = 31"),
              "3|4500|090");
    // Ordered so that the comparison is stable. Row 41 holds the four edited values; row 42 still
    // has its quantity of 9 and the columns that were never filled.
    EXPECT_EQ(rows("SELECT sequencial_item_nota_servico, quantidade, valor_total, situacao_tributaria_icms, codigo_natureza_operacao "
                   "FROM talvo_mat.item_nota_servico WHERE descricao = 'BOI GORDO' ORDER BY 1"),
              "41|3|4500|090|6101;42|9|NULL|NULL|NULL");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The totals come from the stored invoice and not from its items. They are read when the window is
// shown and stay as they are until it is opened again.
TEST_F(NotasFiscaisItens, StoredTotalsAreReadAtTheShowingOnly)
{
    exec("UPDATE talvo_mat.nota_saida SET total_produtos = 1400, valor_total = 1500.5 WHERE sequencial_nota_saida = 1");
    // Of the four discounts, SF and PR of invoice 1 count, 10 + 5 = 15. The ES row of 100 and the
    // discount of invoice 2 must be left out.
    exec("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor) VALUES (1, 1, 'SF', 10)");
    exec("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor) VALUES (2, 1, 'PR', 5)");
    exec("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor) VALUES (3, 1, 'ES', 100)");
    exec("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor) VALUES (4, 2, 'PR', 7)");
    exec("UPDATE talvo_fis.empresa SET ramo_atividade = 'VARE'");
    ScriptedAnswerer respostas;
    abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
        EXPECT_EQ(textos(*d.Q_Totais, "TOTAL_PRODUTOS") + "|" + textos(*d.Q_Totais, "TOTAL_NOTA") + "|"
                      + textos(*d.Q_Totais, "TOTAL_DESCONTOS"),
                  "1.400,00|1.500,50|15,00");
        // Changes the stored total behind the open window. If saving the item read the totals
        // again, the screen would show 1,00 instead of 1.400,00.
        exec("UPDATE talvo_mat.nota_saida SET total_produtos = 1 WHERE sequencial_nota_saida = 1");
        ASSERT_TRUE(d.Q_Item_Saida->Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), 13));
        editaItem(respostas, d.B_Modifica_Saida, [](db::DataSet& i) { i.FieldByName("QUANTIDADE")->SetAsFloat(4); });
        EXPECT_EQ(textos(*d.Q_Totais, "TOTAL_PRODUTOS"), "1.400,00");
    });
    // With no discount rows at all the total must read 0,00 and not come out blank.
    exec("DELETE FROM talvo_mat.nota_saida_desconto");
    abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) { EXPECT_EQ(textos(*d.Q_Totais, "TOTAL_DESCONTOS"), "0,00"); });
}

// While an item is being edited, a new ST value has to reach the item window through
// configurarDief. The retained ST does so for sale items but not for stand-alone ones.
TEST_F(NotasFiscaisItens, ItemWindowHearsOfANewStValueWhileEditing)
{
    struct Caso {
        const char* nome;
        int nota;
        ListaItensNota lista;
        const char* campo;
        // Operation, place and value of the one call expected, or an empty text when no call must
        // come. S and DE are the operation and type stored for nature 5101, the one these items
        // use.
        const char* esperado;
    } casos[] = {
        {"sale ST", 1001, ListaItensNota::Faturamento, "VALOR_ICMS_ST", "S|DE|7.5"},
        {"sale retained ST", 1001, ListaItensNota::Faturamento, "VALOR_ICMS_ST_RETIDO", "S|DE|7.5"},
        {"sale, another field", 1001, ListaItensNota::Faturamento, "VALOR_ICMS_NFE", ""},
        {"stand-alone ST", 1002, ListaItensNota::Avulsa, "VALOR_ICMS_ST", "S|DE|7.5"},
        {"stand-alone retained ST", 1002, ListaItensNota::Avulsa, "VALOR_ICMS_ST_RETIDO", ""},
    };
    exec("UPDATE talvo_fis.empresa SET ramo_atividade = 'VARE'");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedAnswerer respostas;
        abre(c.nota, respostas, [&](TF_NotasFiscaisDetalhe& d) {
            // editaItem is not used because it would save: the call is expected at the moment the
            // field changes, before any post.
            respostas.driveModal<JanelaItem>([&](JanelaItem& j) {
                // Drops the calls made while the window was opening, so the list holds just those
                // caused by the next line.
                j.dief.clear();
                j.MainTable->FieldByName(QLatin1String(c.campo))->SetAsFloat(7.5);
                EXPECT_EQ(j.dief.join(u';'), c.esperado);
                // Cancelled and not saved, so that the next case finds the item unchanged.
                j.MainTable->Cancel();
                j.hide();
            });
            (c.lista == ListaItensNota::Faturamento ? d.B_Modifica_Saida : d.B_Modifica_Servico)->click();
        });
    }
}

// The detail window supplies the search as SQL text for the invoice it has open. Running that text
// must give the property of entity 1, the customer, and not that of entity 2, with the producer's
// registration ahead of the description.
TEST_F(NotasFiscaisItens, RuralPropertySearchListsTheCustomersProperties)
{
    exec("INSERT INTO talvo_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, inscricao_produtor, endereco) "
         "VALUES (3, 1, 'FAZENDA TRES', '28.123.456-7', 'ESTRADA DO BOI KM 4')");
    exec("INSERT INTO talvo_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao) VALUES (4, 2, 'DO FORNECEDOR')");
    ScriptedAnswerer respostas;
    abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
        EXPECT_EQ(rows(d.sqlPropriedadesRurais()), "3|28.123.456-7|FAZENDA TRES|ESTRADA DO BOI KM 4");
    });
}

// These routines are called on the class, without an open detail window, and this test calls them
// the same way.
TEST_F(NotasFiscaisItens, RoutinesTheItemWindowsCallBack)
{
    using D = TF_NotasFiscaisDetalhe;
    // Rounding goes by the value actually held in binary, and exact halves go to the even digit.
    // 2.675 is held as slightly less and gives 2.67; 0.125 and 0.375 are exact halves and give
    // 0.12 and 0.38; the sign makes no difference. The comparison is exact, so the result must be
    // the very double that the literal stands for.
    for (auto [valor, esperado] : {std::pair{2.675, 2.67}, {0.125, 0.12}, {0.375, 0.38}, {2.5, 2.5}, {-0.125, -0.12}})
        EXPECT_EQ(D::ArredondaValores(valor, 2), esperado) << valor;

    // One row for each way the rule can go. 06 qualifies through the zero-rate flag and 07 through
    // taxation type 2, with the flag left out; 01 has neither. 70 has type 2 but belongs to an
    // incoming operation, so it does not count.
    exec("INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, codigo_tipo_tributacao, tributado_aliquota_zero, operacao) VALUES ('06', 1, 1, 'S')");
    exec("INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, codigo_tipo_tributacao, tributado_aliquota_zero, operacao) VALUES ('01', 1, 0, 'S')");
    exec("INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, codigo_tipo_tributacao, operacao) VALUES ('07', 2, 'S')");
    exec("INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, codigo_tipo_tributacao, operacao) VALUES ('70', 2, 'E')");
    // O means that the nature of the revenue is required and N that it is not. An empty code and
    // 99, which have no row above, must give N and not fail.
    for (auto [codigo, esperado] : {std::pair{"", "N"}, {"99", "N"}, {"06", "O"}, {"01", "N"}, {"07", "O"}, {"70", "N"}})
        EXPECT_EQ(D::obrigaNaturezaReceitaNTributada(QString::fromLatin1(codigo)), esperado) << codigo;

    ScriptedAnswerer respostas;
    EXPECT_NO_THROW(D::validaNCM(QStringLiteral("0201.30.00")));
    // An empty code and one that is merely the beginning of a registered NCM are both refused: a
    // message first, then SilentAbort, which stops the caller's save. The answer is queued before
    // each call because the message waits for it.
    for (const char* ncm : {"", "0201.30"}) {
        respostas.answerMessage(ui::mrOk);
        EXPECT_THROW(D::validaNCM(QString::fromLatin1(ncm)), ui::SilentAbort) << ncm;
    }
    // Two messages for two refusals, so the valid code checked before them showed none.
    EXPECT_EQ(respostas.messages().size(), 2u);
}

// Pictures of the window on each item page and of the tax window, for the
// documentation: run with TALVO_DOCS_INVOICE_MAINTENANCE set to the folder that takes them.
TEST_F(NotasFiscaisItens, ScreensForTheDocumentation)
{
    const QString pasta = qEnvironmentVariable("TALVO_DOCS_INVOICE_MAINTENANCE");
    // Skips before touching the database, so an ordinary run reports the test as skipped and
    // writes no picture.
    if (pasta.isEmpty())
        GTEST_SKIP() << "TALVO_DOCS_INVOICE_MAINTENANCE names the folder of the pictures";
    exec("UPDATE talvo_fis.empresa SET ramo_atividade = 'VARE'");
    // Gives the tax window a row to show: 12 percent of 30 is 3.6. The discount inserted next
    // likewise gives the totals something to display.
    exec("INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, "
         "codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) VALUES (1, 1, 1, 1, 5101, 30, 12, 3.6)");
    exec("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor, percentual) VALUES (1, 1, 'SF', 10, 0)");
    auto foto = [&](QWidget& w, const char* arquivo) {
        // Lets the pending layout and paint events run first; otherwise the grab could catch a
        // page before its new contents are in place.
        QApplication::processEvents();
        w.grab().save(QDir(pasta).filePath(QString::fromLatin1(arquivo)));
    };
    struct Tela {
        int nota;
        const char* preparo;
        const char* arquivo;
    };
    // The cattle picture has to stay last. Its preparation moves the material item away and
    // changes the line of business, and nothing puts them back for a picture that would follow.
    for (const Tela& t : {Tela{1001, nullptr, "detalhe-itens-faturamento.png"}, Tela{1002, nullptr, "detalhe-itens-avulsa.png"},
                          Tela{1004, nullptr, "detalhe-itens-devolucao.png"},
                          Tela{1004, "UPDATE talvo_mat.item_nota_devolucao SET sequencial_nota_devolucao = 99 WHERE id_item = 1; "
                                     "UPDATE talvo_fis.empresa SET ramo_atividade = 'FRIG'",
                               "detalhe-itens-gado.png"}}) {
        if (t.preparo)
            for (const QString& sql : QString::fromLatin1(t.preparo).split(u';'))
                exec(sql);
        ScriptedAnswerer respostas;
        abre(t.nota, respostas, [&](TF_NotasFiscaisDetalhe& d) {
            // The window opens on the body of the invoice, so the one visible item page is brought
            // to the front before the picture is taken.
            for (QWidget* p : {d.tbItensAvulsa, d.tbItensFaturamento, d.tbItensDevolucao, d.tbItensGado})
                if (d.PageControl1->isTabVisible(d.PageControl1->indexOf(p)))
                    d.PageControl1->setCurrentWidget(p);
            foto(d, t.arquivo);
            // The totals page and the tax window are photographed once, for the invoice that has
            // the tax row and the discount inserted above.
            if (t.nota == 1001) {
                d.PageControl1->setCurrentWidget(d.tbValores);
                foto(d, "detalhe-valores.png");
                // Registered before B_Modifica_Trib is clicked, since the tax window runs modally
                // on top of the detail window. Inside this lambda t is the tax window and hides
                // the picture entry of the same name. Its row is cancelled before leaving, so no
                // edit is pending when it closes.
                respostas.driveModal<invoice_maintenance::TF_NotasFiscaisTributacaoDetalhe>(
                    [&](invoice_maintenance::TF_NotasFiscaisTributacaoDetalhe& t) {
                        foto(t, "tributacao-detalhe.png");
                        t.MainTable->Cancel();
                        t.B_Sair->click();
                    });
                d.B_Modifica_Trib->click();
            }
        });
    }
}

} // namespace
} // namespace talvo::test
