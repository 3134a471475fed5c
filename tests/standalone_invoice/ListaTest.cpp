// The stand-alone invoice list: what it lists, its buttons, its delete refusals and
// what closing it generates.

#include "platform/oracle/Sqlite.h"
#include "tests/standalone_invoice/NotaAvulsaFixture.h"
#include "tests/support/SqlitePlan.h"

#include <QAbstractItemView>
#include <QApplication>

#include <string>
#include <vector>

namespace talvo::test {
namespace {

using standalone_invoice::TF_Nota_Avulsa;
using ui::testing::ScriptedAnswerer;

// Drives the real list window against a seeded database: each test first changes rows with SQL,
// then constructs and shows the window, and reads back its datasets, its widgets or the tables.
// Seeding comes first in most tests because showing the window already opens the list. Sequence
// keys 1 to 6 belong to notes 101 to 106, so SQL that names key 2 concerns the row located as 102.
// Message boxes are answered from a script queued before the click that raises them.
class Lista : public NotaAvulsaFixture {};

TEST_F(Lista, ListsTheCompanysStandAloneNotesOfThePeriodByTheCheckedStatuses)
{
    TF_Nota_Avulsa lista;
    lista.show();
    EXPECT_EQ(lista.windowTitle(), "Nota Fiscal de Saída Manual");
    EXPECT_EQ(lista.combo_empresas->KeyValue().toInt(), 1);
    // The company key is expected right after show, but the box's text is read only once pending
    // events have run.
    QApplication::processEvents();
    EXPECT_EQ(lista.combo_empresas->currentText(), "( 01) FRIGORIFICO TESTE");
    // The helper joins rows with commas, so the first half is two values, " - MS" and " - MT":
    // nothing precedes the dash for either company.
    EXPECT_EQ(column(*lista.Q_Empresa, "CIDADE") + "|" + column(*lista.Q_Empresa, "NOME_EMPRESA"), " - MS, - MT|FRIGORIFICO TESTE,AGRO TESTE");
    EXPECT_EQ(lista.ADTDataFinal->date(), QDate::currentDate());
    EXPECT_EQ(lista.ADTDataInicial->date(), QDate::currentDate().addDays(-30));
    // Open, divergent and in emission by default, newest first.
    EXPECT_EQ(column(*lista.Q_Nota_Saida, "NOTA_SAIDA"), "101,102,103");
    // Same row order as the line above: 101 is P, 102 is D and 103 is G. The colour check on the
    // grid relies on this order.
    EXPECT_EQ(column(*lista.Q_Nota_Saida, "SITUACAO_NOTA"), "P,D,G");

    const QStringList legendas{"Abertas", "Divergentes", "Em Emissão", "Emitidas", "Canceladas", "Denegadas"};
    // Indexed in parallel with the captions and the status boxes, so the three orders must change
    // together. The first three entries also serve as the expected row colours.
    const QColor cores[] = {Qt::black, Qt::red, Qt::blue, QColor(0, 128, 0), QColor(128, 128, 128), QColor(128, 0, 128)};
    const auto caixas = lista.caixasSituacao();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(caixas[std::size_t(i)]->text(), legendas[i]);
        EXPECT_EQ(caixas[std::size_t(i)]->palette().color(QPalette::WindowText), cores[i]) << i;
    }

    // Each row in the colour of its status box.
    QAbstractItemModel* modelo = static_cast<QAbstractItemView*>(lista.DBGrid1)->model();
    // Row n can be compared with colour n only because the default rows come back as P, D, G, the
    // order of the first three boxes.
    for (int linha = 0; linha < 3; ++linha)
        EXPECT_EQ(modelo->data(modelo->index(linha, 3), Qt::ForegroundRole).value<QColor>(), cores[linha]) << linha;

    // Every status: the rows of another company or origin, out of the period or
    // without a currency stay out.
    for (auto* c : caixas)
        c->setChecked(true);
    // Checking boxes is followed by an explicit locate; the dataset is read only after it.
    lista.B_Localiza->click();
    EXPECT_EQ(column(*lista.Q_Nota_Saida, "NOTA_SAIDA"), "101,102,103,104,105,106");
    // Note 102 has status D, yet its description is the same "Aberta" as that of 101. The row
    // colour and SITUACAO_NOTA are what tell the two apart.
    EXPECT_EQ(column(*lista.Q_Nota_Saida, "DESC_SITUACAO"), "Aberta,Aberta,Em Emissão,Emitida,Cancelada,Denegada");
    for (auto* c : caixas)
        c->setChecked(false);
    // Goes through the other locate control, which must do the same as the button. With no status
    // checked the result is an empty list, not an unfiltered one.
    lista.Localiza1->Click();
    EXPECT_TRUE(lista.Q_Nota_Saida->IsEmpty());

    // The period and the company box take effect at the next locate.
    lista.CkbAbertas->setChecked(true);
    // Moving the start from 30 to 60 days back brings in 108. Notes 102 and 103 stay out because
    // only the open box is checked again.
    lista.ADTDataInicial->setDate(QDate::currentDate().addDays(-60));
    lista.B_Localiza->click();
    EXPECT_EQ(column(*lista.Q_Nota_Saida, "NOTA_SAIDA"), "101,108");
    // The 60-day period and the open status still apply here, so 107 is what company 2 has under
    // the same filters.
    lista.combo_empresas->SetKeyValue(2);
    lista.B_Localiza->click();
    EXPECT_EQ(column(*lista.Q_Nota_Saida, "NOTA_SAIDA"), "107");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Lista, ButtonsFollowTheRowsStatus)
{
    exec("UPDATE talvo_fis.empresa SET incide_iss = 1");
    // Key 4 is the issued note 104. With the manual flag set, the table below expects it to be
    // both changeable and deletable, whereas 111 may be changed but not deleted.
    exec("UPDATE talvo_mat.nota_saida SET nota_manual = 1 WHERE sequencial_nota_saida = 4");
    nota(11, 111, "'I'", 10, 1, "TRUNC(SYSDATE) - 7");
    TF_Nota_Avulsa lista;
    // Checked before show, so the opening query already brings every status and no locate click is
    // needed.
    for (auto* c : lista.caixasSituacao())
        c->setChecked(true);
    lista.show();
    const struct {
        int numero;
        bool altera, exclui;
    } casos[] = {{101, true, true}, {103, true, true}, {104, true, true}, {111, true, false}, {105, false, false}, {106, false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        // Moving the cursor is the only action before the buttons are read. A failed locate must
        // stop the test, or the checks would judge the wrong row.
        ASSERT_TRUE(lista.Q_Nota_Saida->Locate("NOTA_SAIDA", c.numero));
        EXPECT_EQ(lista.B_Altera->Enabled(), c.altera);
        EXPECT_EQ(lista.Altera1->Enabled(), c.altera);
        EXPECT_EQ(lista.B_Exclui->Enabled(), c.exclui);
        EXPECT_EQ(lista.Exclui1->Enabled(), c.exclui);
    }
    EXPECT_EQ(lista.Incide_ISS, 1);
}

TEST_F(Lista, DeleteRefusesNotesWithItemsOrTitlesAndDeletesTheOthers)
{
    exec("INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, valor_total) VALUES (1, 1, 1, 100)");
    // Key 2 is note 102. It gets a title that names the note and, in the next insert, a
    // relationship row as well; it has no item, so the refusal it meets is the one about titles.
    exec("INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente, sequencial_nota_saida, valor) VALUES (1, 1, '10201', 1, 2, 100)");
    exec("INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_nota_saida) VALUES (1, 1, 2)");
    TF_Nota_Avulsa lista;
    lista.show();
    {
        ScriptedAnswerer respostas;
        // Queued before the click because the message is answered while the click is still being
        // handled.
        respostas.answerMessage(ui::mrOk);
        lista.Q_Nota_Saida->Locate("NOTA_SAIDA", 101);
        lista.B_Exclui->click();
        respostas.answerMessage(ui::mrOk);
        lista.Q_Nota_Saida->Locate("NOTA_SAIDA", 102);
        lista.B_Exclui->click();
        // Exactly two messages for two clicks shows that a refused delete never reaches the
        // confirmation question. It also guards the indexing below.
        ASSERT_EQ(respostas.messages().size(), 2u);
        EXPECT_EQ(respostas.messages()[0], informacao("Atenção. A nota possui item(ns), é necessário excluir ele(s) primeiro e depois excluir a nota."));
        EXPECT_EQ(respostas.messages()[1], informacao("Atenção. A nota possui Título(s) a Receber, é necessário excluir ele(s) primeiro e depois excluir a nota."));
    }
    {
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrYes);
        lista.Q_Nota_Saida->Locate("NOTA_SAIDA", 103);
        lista.B_Exclui->click();
        EXPECT_EQ(respostas.messages()[0].text, "Deseja excluir registro?");
    }
    // The key limit leaves out the fixture's later notes. 101 and 102 survive their refusals; 103
    // alone is gone.
    EXPECT_EQ(rows("SELECT nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida <= 6 ORDER BY 1"),
              "101;102;104;105;106");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Lista, ClosingGeneratesTheTaxLinesOfABrazilianNoteThatHasNone)
{
    exec("INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES (5101, 'VENDA', 'S')");
    exec("INSERT INTO talvo_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES (1, 'ICMS')");
    exec("INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, valor_total, codigo_natureza_operacao, icms) VALUES (1, 1, 1, 100, 5101, 17)");
    // This item would yield 12 on a base of 100 if lines were generated for note 102. The line
    // seeded next, with base 50 and tax 5, must prevent that.
    exec("INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, valor_total, codigo_natureza_operacao, icms) VALUES (2, 2, 1, 100, 5101, 12)");
    exec("INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, origem) VALUES (9, 2, 1, 1, 5101, 50, 10, 5, 'M')");
    for (int numero : {101, 102}) {
        TF_Nota_Avulsa lista;
        lista.show();
        lista.Q_Nota_Saida->Locate("NOTA_SAIDA", numero);
        lista.close();
    }
    EXPECT_EQ(rows("SELECT sequencial_tributacao_saida, codigo_tipo_imposto, base_calculo, aliquota, imposto_debitado, origem "
                   "FROM talvo_fis.tributacao_saida ORDER BY sequencial_tributacao_saida"),
              "1|1|100|17|17|A;9|1|50|10|5|M");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Lista, TheServiceInvoiceLayoutReadsTheNotesOfKey3ItsItemsAndItsIssLines)
{
    exec("UPDATE talvo_ven.entidade SET codigo_entidade = 77, tipo_entidade = 'J' WHERE id_entidade = 1");
    exec("UPDATE talvo_fin.cliente SET endereco = 'RUA A', numero = '10', cidade = 'CAMPO GRANDE', cgc = '11.222.333/0001-81' WHERE codigo_cliente = 1");
    exec("INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES (5933, 'PRESTACAO DE SERVICO', 'S')");
    // Position 2 despite having key 1, and a weight of 120.5 beside a quantity of 3, so the checks
    // can tell which column orders the items and which is shown as the quantity.
    exec("INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, codigo_produto, unidade, quantidade, peso, valor_unitario, valor_total, descricao, codigo_natureza_operacao) VALUES (1, 1, 2, '77', 'KG', 3, 120.5, 2, 241, 'SEBO', 5933)");
    exec("INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, codigo_produto, unidade, quantidade, peso, valor_unitario, valor_total, descricao) VALUES (2, 1, 1, '1234', 'UN', 4, 0, 10, 40, 'FRETE')");
    exec("INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes) VALUES (1, 1, 11, 1, 5933.1, 281, 5, 14.05, 'ISS RETIDO PELO TOMADOR DO SERVICO')");
    exec("INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) VALUES (2, 1, 1, 1, 5933, 281, 17, 47.77)");
    // Same tax type as the first line but with another taxation code and zero rate and tax; it
    // must not appear. The line before it is left out as well, being of another tax type.
    exec("INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) VALUES (3, 1, 11, 2, 5933, 281, 0, 0)");
    TF_Nota_Avulsa lista;
    lista.show();
    exec("INSERT INTO talvo.clausula_in (chave, numero) VALUES (3, 1)");
    exec("INSERT INTO talvo.clausula_in (chave, numero) VALUES (3, 9)"); // not a stand-alone note
    lista.Q_NotaSaida->Open();
    EXPECT_EQ(column(*lista.Q_NotaSaida, "NOTA_SAIDA"), "101");
    EXPECT_EQ(column(*lista.Q_NotaSaida, "CODIGO_NATUREZA_OPERACAO") + "|" + column(*lista.Q_NotaSaida, "DESCRICAO_NATUREZA_OPERACAO")
                  + "|" + column(*lista.Q_NotaSaida, "NOME_CLIENTE") + "|" + column(*lista.Q_NotaSaida, "ENDERECO_CLIENTE")
                  + "|" + column(*lista.Q_NotaSaida, "CNPJ_CLIENTE"),
              "5933|PRESTACAO DE SERVICO|77 - CLIENTE ATIVO|RUA A 10|11.222.333/0001-81");
    lista.Q_Itens->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetAsInteger(1);
    lista.Q_Itens->Open();
    // Item position decides the order, so key 2 comes first. Codes are padded to six digits: 1234
    // becomes 001234 and 77 becomes 000077.
    EXPECT_EQ(column(*lista.Q_Itens, "CODIGO_PRODUTO"), "001234,000077");
    // Two values, not three: 4 and 120,5 with a decimal comma. The first item has no weight and
    // shows its quantity; the second shows its weight instead of its quantity 3.
    EXPECT_EQ(column(*lista.Q_Itens, "QUANTIDADE"), "4,120,5");
    lista.Q_Tributacao->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetAsInteger(1);
    lista.Q_Tributacao->Open();
    // Code 5933.1 comes back as 5933, and the remark is cut to its first 20 characters, ending in
    // "TOMA".
    EXPECT_EQ(column(*lista.Q_Tributacao, "NATUREZA_OPERACAO") + "|" + column(*lista.Q_Tributacao, "OBSERVACOES"),
              "5933|ISS RETIDO PELO TOMA");
}

// Years of notes: the list finds the company's notes of the period by index and each
// note's fiscal document, referred note and transfers by their keys, with no index
// built at each opening and no table scanned per row.
TEST_F(Lista, FindsItsRowsByIndexes)
{
    TF_Nota_Avulsa lista;
    lista.show();
    sqlite3* h = oracle::sqliteHandle(db->connection());
    ASSERT_NE(h, nullptr);
    // Picks the list's statement by a name it contains, after show has had it prepared on this
    // connection.
    const std::string sql = preparedWith(h, "NOTA_SAIDA_DIVERGENCIA");
    ASSERT_FALSE(sql.empty());
    const SqlitePlan plano = planOf(h, sql);
    // An empty plan would satisfy every check below without proving anything.
    ASSERT_FALSE(plano.steps.empty()) << sql;
    EXPECT_EQ(plano.perRowScans(), std::vector<std::string>{}) << plano.text;
    EXPECT_EQ(plano.joinScans(), std::vector<std::string>{}) << plano.text;
    // SQLite writes AUTOMATIC in a plan step when it builds a temporary index for that one run.
    EXPECT_EQ(plano.stepsWith("AUTOMATIC"), std::vector<std::string>{}) << plano.text;
    // A SCAN step walks the whole table or index, while a SEARCH step looks rows up by key. NS is
    // the alias the statement must not scan at the top level.
    EXPECT_EQ(plano.topSteps("SCAN NS"), std::vector<std::string>{}) << plano.text;
}

} // namespace
} // namespace talvo::test
