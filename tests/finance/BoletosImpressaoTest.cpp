// The bank-slip print options window of invoiced notes and stand-alone invoices: the
// list of notes with open collection titles, the checks before a print, the statement
// and parameters the bank's routine receives, and which bank's routine is called.

#include "finance/receivables/slips/U_Nota_Faturada_Detalhe_Impressao.h"
#include "platform/plugin/ExportMacros.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/finance/ReceivablesFixture.h"

#include <QLineEdit>

#include <vector>

namespace {

// What a bank's routine received.
struct Chamada {
    // Name the recorder was registered under, so a test can tell which bank's routine the window
    // picked.
    QString rotina;
    QString sql;
    // Kept as raw variants: the tests compare the numbers as doubles and the base date as a date.
    QVariant primeiro, banco, dataBase;
    // One entry per title as number=value/rate, for example 5001-1=201/0,03, followed by a last
    // entry with the page size, rd 24x82.
    QStringList titulos;
};
// Global because the print routines are plain functions with no access to the fixture. It outlives
// each test, so SetUp empties it.
std::vector<Chamada> chamadas;

// Stands in for a real bank routine: it copies what it was handed into chamadas and prints
// nothing. Both arguments are addresses of pointer variables, not the objects themselves, hence
// the casts to a pointer to a pointer and the single dereference. A cast straight to Query* would
// compile and read the wrong memory.
void grava(const char* rotina, void* datasetVariable, void* printerVariable)
{
    auto* q = *static_cast<talvo::db::Query**>(datasetVariable);
    auto* rd = *static_cast<talvo::textprint::TRDprint**>(printerVariable);
    // The statement and its three parameters are taken as the window left them, before the loop
    // below opens the query.
    Chamada c{QString::fromLatin1(rotina), q->SQL().Text(), q->ParamByName(QStringLiteral("numero_primeiro_boleto"))->Value(),
              q->ParamByName(QStringLiteral("banco"))->Value(), q->ParamByName(QStringLiteral("data_base"))->Value(), {}};
    // Running the statement shows which titles it really selects, which a comparison of its text
    // alone could not.
    for (q->Open(); !q->Eof(); q->Next())
        c.titulos << q->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString() + u'='
                + q->FieldByName(QStringLiteral("VALOR"))->AsString() + u'/'
                + q->FieldByName(QStringLiteral("MORA"))->AsString();
    // Added after the titles, so every expected list has to end with this entry, even if no title
    // were found.
    c.titulos << QStringLiteral("rd %1x%2").arg(rd->TamanhoQteLinhas).arg(rd->TamanhoQteColunas);
    chamadas.push_back(c);
}

// The two recorders differ only in the name they pass on. That name is what proves the choice of
// bank.
void bradesco(void* d, void* p) { grava("ex_imprime_boletos_bradesco_teste", d, p); }
void itau(void* d, void* p) { grava("ex_imprime_boletos_itau_teste", d, p); }

} // namespace

// The exported names have to match the procedure_imprime_boleto values that SetUp stores in the
// banco rows, because the window gets the routine's name from there.
TALVO_PRINT_EXPORT_C(ex_imprime_boletos_bradesco_teste, bradesco)
TALVO_PRINT_EXPORT_C(ex_imprime_boletos_itau_teste, itau)

namespace talvo::plugin {

// Lists this program's own print routines by name, so that a name read from the database can lead
// to a function linked into the test. A new recorder needs an entry here, an export above and a
// banco row.
const ExportTable& ownExports()
{
    static const ExportTable table({
        TALVO_PRINT_ENTRY(ex_imprime_boletos_bradesco_teste, PrintC, bradesco),
        TALVO_PRINT_ENTRY(ex_imprime_boletos_itau_teste, PrintC, itau),
    });
    return table;
}

} // namespace talvo::plugin

namespace talvo::test {
namespace {

using finance::TF_Nota_Faturada_Detalhe_Impressao;

// Load 10: note 5001 (Bradesco, one open title and one settled), 5002 (Itaú), 5003
// (a species that is no collection); load 11: note 5004. Stand-alone note 5005 has
// its titles related to the note itself, one in dollars.
class BoletosImpressao : public ReceivablesFixture {
protected:
    // Builds the data described above on top of the base fixture, which has to be set up first.
    // Referenced rows come before the rows that point to them: banks, species, loads, orders,
    // notes, then titles. Bank 1 deliberately has no routine name, and customer 2 has a daily rate
    // of its own, 9, against the 6 of species 22.
    void SetUp() override
    {
        ReceivablesFixture::SetUp();
        chamadas.clear();
        for (const char* sql : {
                 "UPDATE talvo_fis.empresa SET ramo_atividade = 'OUTR'",
                 "INSERT INTO talvo_fin.banco (codigo_banco, nome, procedure_imprime_boleto) VALUES "
                 "(237, 'BRADESCO', 'ex_imprime_boletos_bradesco_teste')",
                 "INSERT INTO talvo_fin.banco (codigo_banco, nome, procedure_imprime_boleto) VALUES "
                 "(341, 'ITAU', 'ex_imprime_boletos_itau_teste')",
                 "INSERT INTO talvo_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL')",
                 "INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, "
                 "percentual_mora_diaria) VALUES (21, 'BRADESCO', 'CO', 237, 3)",
                 "INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, "
                 "percentual_mora_diaria) VALUES (22, 'ITAU', 'CO', 341, 6)",
                 "INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco) "
                 "VALUES (23, 'CARTEIRA', 'CA', 237)",
                 "UPDATE talvo_fin.cliente SET utiliza_mora_diaria = 1, percentual_mora_diaria = 9 WHERE codigo_cliente = 2",
                 "INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, distribuir) VALUES (10, 1, 'N')",
                 "INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (11, 1)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, "
                 "id_especie_cobranca, codigo_representante) VALUES (31, 1, 1, 10, 21, 7)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, "
                 "id_especie_cobranca, codigo_representante) VALUES (32, 1, 2, 10, 22, 8)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, "
                 "id_especie_cobranca) VALUES (33, 1, 1, 10, 23)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, "
                 "id_especie_cobranca) VALUES (34, 1, 1, 11, 21)",
             })
            exec(sql);
        // The first argument is the note's key and the second its printed number. The statement
        // filters by key, so selecting note 5001 shows up as "in (41)".
        nota(41, 5001, 31, 10);
        nota(42, 5002, 32, 10);
        nota(43, 5003, 33, 10);
        nota(44, 5004, 34, 11);
        // Null order and load: this note can be reached only by its own key.
        nota(45, 5005, QVariant(), QVariant());
        // key, order or note, number, bank, species, customer, settled, index
        tituloNota(101, "sequencial_pedido", 31, "5001-1", 237, 21, 1, false, 1);
        // Settled, so 5001-2 must be missing from every list of printed titles although it shares
        // order 31 with 5001-1.
        tituloNota(102, "sequencial_pedido", 31, "5001-2", 237, 21, 1, true, 1);
        tituloNota(103, "sequencial_pedido", 32, "5002-1", 341, 22, 2, false, 1);
        tituloNota(104, "sequencial_pedido", 33, "5003-1", 237, 23, 1, false, 1);
        tituloNota(105, "sequencial_pedido", 34, "5004-1", 237, 21, 1, false, 1);
        tituloNota(106, "sequencial_nota_saida", 45, "5005-1", 237, 21, 1, false, 1);
        // Index 2 makes this the title in dollars, whose printed value depends on the base date's
        // quotation.
        tituloNota(107, "sequencial_nota_saida", 45, "5005-2", 237, 21, 1, false, 2);
    }

    // Inserts an issued note with a fixed total of 1234.5 and customer 1. A null variant for the
    // order or load becomes the SQL word NULL.
    void nota(int chave, int numero, const QVariant& pedido, const QVariant& romaneio)
    {
        exec(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, "
                            "codigo_cliente, sequencial_pedido, sequencial_romaneio, valor_total, data_emissao) "
                            "VALUES (%1, %2, 1, 1, %3, %4, 1234.5, TRUNC(SYSDATE))")
                 .arg(chave)
                 .arg(numero)
                 .arg(pedido.isNull() ? QStringLiteral("NULL") : pedido.toString())
                 .arg(romaneio.isNull() ? QStringLiteral("NULL") : romaneio.toString()));
    }

    // Adds a title through the fixture's helper, then sets bank, species and index with an update,
    // and finally relates it to an order or a note. The coluna argument names the relation column
    // to fill, so it goes into the statement as an identifier, not as a value.
    void tituloNota(int chave, const char* coluna, int relacionado, const char* numero, int banco, int especie,
                    int cliente, bool baixado, int indice)
    {
        // The value is 100 plus the key, which gives each title an amount of its own: key 101 is
        // worth 201 and key 103 is worth 203.
        titulo(chave, 1, cliente, numero, 10, 100.00 + chave, baixado ? std::optional<int>(-1) : std::nullopt, "TALVO");
        exec(QStringLiteral("UPDATE talvo_fin.titulo_receber SET codigo_banco = %1, id_especie_cobranca = %2, "
                            "codigo_indice = %3 WHERE sequencial_titulo_receber = %4")
                 .arg(banco)
                 .arg(especie)
                 .arg(indice)
                 .arg(chave));
        // Marker %2 occurs twice and one arg call fills both, so the relation row has the same key
        // as its title.
        exec(QStringLiteral("INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, "
                            "sequencial_titulo_receber, %1) VALUES (%2, %2, %3)")
                 .arg(QString::fromLatin1(coluna))
                 .arg(chave)
                 .arg(relacionado));
    }

    // Opens the window for a load in the order the tests rely on: company first, then the notes,
    // then the date edit, which takes the result of AbreNotas, and FormShow last, since it selects
    // the rows and proposes bank and slip number. FormShow is called directly because the window
    // is not put on screen.
    std::unique_ptr<TF_Nota_Faturada_Detalhe_Impressao> abreCarga(double romaneio)
    {
        auto janela = std::make_unique<TF_Nota_Faturada_Detalhe_Impressao>();
        janela->Empresa = 1;
        janela->HabilitaData(janela->AbreNotas(romaneio, QStringLiteral("F"), 0), QDate(2026, 12, 1));
        janela->FormShow(nullptr);
        return janela;
    }

    // Only the rows of these note numbers selected.
    static void seleciona(TF_Nota_Faturada_Detalhe_Impressao& j, const QStringList& notas)
    {
        // FormShow has already selected every row, so the selection is emptied first. An empty
        // list of notes therefore leaves nothing selected.
        j.DBGrid1->SelectedRows().Clear();
        // The grid marks the query's current row, which is why the cursor itself has to walk
        // through the notes. It goes back to the first row afterwards.
        for (j.Q_Nota->First(); !j.Q_Nota->Eof(); j.Q_Nota->Next())
            if (notas.contains(j.Q_Nota->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString()))
                j.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
        j.Q_Nota->First();
    }

    // Gives each row as bank, note number and situation. The situation is blank in these tests, so
    // the expected texts end in a space, as in "237 5001 ". Moves the cursor and leaves it on the
    // first row.
    static QStringList lista(TF_Nota_Faturada_Detalhe_Impressao& j)
    {
        QStringList r;
        for (j.Q_Nota->First(); !j.Q_Nota->Eof(); j.Q_Nota->Next())
            r << j.Q_Nota->FieldByName(QStringLiteral("CODIGO_BANCO"))->AsString() + u' '
                    + j.Q_Nota->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString() + u' '
                    + j.Q_Nota->FieldByName(QStringLiteral("SITUACAO"))->AsString();
        j.Q_Nota->First();
        return r;
    }
};

// Of load 10, note 5003 is left out because its species has type CA, though its title is open.
// Note 5004 belongs to load 11.
TEST_F(BoletosImpressao, TheListHoldsTheNotesWithOpenCollectionTitlesOfTheLoad)
{
    auto j = abreCarga(10);
    EXPECT_EQ(lista(*j), (QStringList{"237 5001 ", "341 5002 "}));
    EXPECT_EQ(j->DBGrid1->SelectedRows().Count(), 2) << "every row selected on showing";
    EXPECT_EQ(j->CurrencyEdit1->text(), "237");
    EXPECT_FALSE(j->VuvoduDateTimeEdit1->isEnabled()) << "no order uses an index price list";
    EXPECT_TRUE(j->b_imprime->isEnabled());
    // isHidden tells the button's own state. isVisible would be false for any child of a window
    // that is not on screen, and so would prove nothing.
    EXPECT_TRUE(j->B_ImpressaoLaser->isHidden());
    EXPECT_EQ(j->boleto_1->text(), "0") << "no title has an 11-digit bank number yet";
    EXPECT_TRUE(j->boleto_1->isEnabled());
    // Text gives the display form, with thousands point and two decimals, of the stored 1234.5.
    EXPECT_EQ(j->Q_Nota->FieldByName(QStringLiteral("VALOR_TOTAL"))->Text(), "1.234,50");
}

TEST_F(BoletosImpressao, ShowingProposesTheNextBankNumberOrLocksTheEditsForLaser)
{
    // Titles 2 and 3 are not related to any note of this load, so the proposal looks beyond the
    // notes listed. It is 77 + 1 = 78, without the leading zeros.
    exec("UPDATE talvo_fin.titulo_receber SET numero_titulo_banco = '00000000041' WHERE sequencial_titulo_receber = 2");
    exec("UPDATE talvo_fin.titulo_receber SET numero_titulo_banco = '00000000077' WHERE sequencial_titulo_receber = 3");
    {
        // The inner block closes this window before the parameter changes, so the laser setting is
        // checked on a newly opened one.
        auto j = abreCarga(10);
        EXPECT_EQ(j->boleto_1->text(), "78") << "after the last title with an 11-character bank number";
        EXPECT_EQ(j->boleto_2->text(), "78");
    }
    exec("UPDATE talvo_fin.parametros SET imprime_boleto_laser = 1 WHERE codigo_empresa = 1");
    auto j = abreCarga(10);
    EXPECT_FALSE(j->b_imprime->isEnabled());
    EXPECT_FALSE(j->B_ImpressaoLaser->isHidden());
    // The bank numbers stored above are still there, but with laser printing no next number is
    // proposed.
    EXPECT_EQ(j->boleto_1->text(), "0");
    EXPECT_FALSE(j->boleto_1->isEnabled());
    EXPECT_FALSE(j->boleto_2->isEnabled());
}

TEST_F(BoletosImpressao, TheChecksBeforeAPrintStopIt)
{
    // One refused print per row: line of business, the two typed slip numbers, whether the rows
    // stay selected, the expected message and caption, and whether the number edit ends up empty.
    // An empty caption means it is not compared. The last row has matching, valid numbers, so only
    // the missing selection can stop it.
    struct Caso {
        const char* ramo;
        const char* b1;
        const char* b2;
        bool seleciona;
        const char* texto;
        const char* titulo;
        bool limpa;
    } casos[] = {
        {"OUTR", "0", "0", true, "Digite o número do primeiro boleto!", "", false},
        {"OUTR", "12", "12,5", true, "Número do boleto não confere! Digite novamente!", "", true},
        {"FRIG", "123456789012", "123456789012", true, "Número de Boleto inválido!", "", false},
        {"SOAP", "123456789012", "123456789012", true, "Número de Boleto inválido!", "", false},
        {"OUTR", "12", "12", false, "Selecione alguma Nota para poder imprimir o boleto!!!", ".:: Advertência ::.", false},
    };
    for (const auto& c : casos) {
        // Set before the window opens, so the new line of business is in place whenever the window
        // reads it.
        exec(QStringLiteral("UPDATE talvo_fis.empresa SET ramo_atividade = '%1'").arg(QString::fromLatin1(c.ramo)));
        auto j = abreCarga(10);
        j->boleto_1->setText(QString::fromLatin1(c.b1));
        j->boleto_2->setText(QString::fromLatin1(c.b2));
        if (!c.seleciona)
            seleciona(*j, {});
        ui::testing::ScriptedAnswerer answers;
        // The answer has to be queued before the click, because the message comes up while
        // b_imprimeClick is running.
        answers.answerMessage(ui::mrOk);
        j->b_imprimeClick(nullptr);
        // An ASSERT, since the next lines index the first message.
        ASSERT_EQ(answers.messages().size(), 1u) << c.texto;
        EXPECT_EQ(answers.messages()[0].text, QString::fromUtf8(c.texto));
        if (*c.titulo)
            EXPECT_EQ(answers.messages()[0].caption, QString::fromUtf8(c.titulo));
        // Only the mismatch of 12 and 12,5 clears the edit. The other refusals leave the typed
        // number for correction.
        EXPECT_EQ(j->boleto_1->text().isEmpty(), c.limpa) << c.texto;
        // The list is not emptied between cases, so a call made by any earlier case would show
        // here too.
        EXPECT_TRUE(chamadas.empty()) << c.texto;
    }
    // Twelve digits are refused only to a packing plant.
    exec("UPDATE talvo_fis.empresa SET ramo_atividade = 'OUTR'");
    // The check is called directly: through the window, an accepted number would go on to print.
    // An empty text means no objection.
    EXPECT_TRUE(finance::ConfereImpressaoBoleto(123456789012., 123456789012., "OUTR", 1).texto.isEmpty());
}

TEST_F(BoletosImpressao, TheBanksRoutineGetsTheStatementOfTheSelectedNotes)
{
    // Each row gives the typed bank and selected notes, then either the routine, a piece of its
    // statement and the titles it yields, or the message shown instead. With bank 341 and both
    // notes selected, the filter names keys 41 and 42 but only 5002-1 comes back, so the statement
    // also restricts by bank. Its rate of 0,09 is customer 2's own 9 divided by 100, which takes
    // precedence over the species' 6.
    struct Caso {
        const char* ramo;
        const char* banco;
        QStringList notas;
        const char* rotina; // empty: nothing called
        const char* filtro;
        QStringList titulos;
        const char* mensagem;
    } casos[] = {
        // typed bank: its routine, whatever the notes
        {"OUTR", "237", {"5001"}, "ex_imprime_boletos_bradesco_teste", "in (41)", {"5001-1=201/0,03"}, ""},
        {"OUTR", "341", {"5001", "5002"}, "ex_imprime_boletos_itau_teste", "in (41,42)", {"5002-1=203/0,09"}, ""},
        // 0 and one bank among the selection: that bank, though the last row is another's
        {"OUTR", "0", {"5001"}, "ex_imprime_boletos_bradesco_teste", "in (41)", {"5001-1=201/0,03"}, ""},
        {"FRIG", "0", {"5002"}, "ex_imprime_boletos_itau_teste", "CHAVE = 0", {"5002-1=203/0,09"}, ""},
        // 0 and two banks: asked for the bank
        {"OUTR", "0", {"5001", "5002"}, "", "", {},
         "As notas selecionadas têm boletos de mais de um banco. Informe o banco!"},
        // a bank without a routine name
        {"OUTR", "1", {"5001"}, "", "", {}, "Não foi possível executar a impressão de boletos do banco"},
    };
    for (const auto& c : casos) {
        // Needed per case, as each successful one expects exactly one recorded call.
        chamadas.clear();
        exec(QStringLiteral("UPDATE talvo_fis.empresa SET ramo_atividade = '%1'").arg(QString::fromLatin1(c.ramo)));
        auto j = abreCarga(10);
        // Equal, non-zero numbers pass the earlier checks, so the outcome depends on bank and
        // notes alone.
        j->boleto_1->setText(QStringLiteral("500"));
        j->boleto_2->setText(QStringLiteral("500"));
        // Typed after opening, because FormShow fills this edit with a proposed bank and would
        // overwrite it.
        j->CurrencyEdit1->setText(QString::fromLatin1(c.banco));
        seleciona(*j, c.notas);
        ui::testing::ScriptedAnswerer answers;
        // No answer is queued for the cases that should print; those must finish without any
        // message.
        if (*c.mensagem)
            answers.answerMessage(ui::mrOk);
        j->b_imprimeClick(nullptr);
        if (*c.mensagem) {
            ASSERT_EQ(answers.messages().size(), 1u) << c.mensagem;
            EXPECT_EQ(answers.messages()[0].text, QString::fromUtf8(c.mensagem));
            EXPECT_TRUE(chamadas.empty());
            continue;
        }
        EXPECT_TRUE(answers.messages().empty());
        ASSERT_EQ(chamadas.size(), 1u) << c.rotina;
        const Chamada& ch = chamadas[0];
        EXPECT_EQ(ch.rotina, QString::fromLatin1(c.rotina));
        EXPECT_TRUE(ch.sql.contains(QString::fromLatin1(c.filtro))) << ch.sql.toStdString();
        // The note filter is added to the statement at run time, and the ordering has to remain
        // its last clause.
        EXPECT_TRUE(ch.sql.trimmed().endsWith(QStringLiteral("\n order by titulo_receber.numero_titulo")));
        EXPECT_EQ(ch.primeiro.toDouble(), 500);
        // The parameter carries the bank as typed. With 0 it stays 0, even though the routine was
        // chosen from the single bank among the selected notes.
        EXPECT_EQ(ch.banco.toDouble(), QString::fromLatin1(c.banco).toDouble());
        EXPECT_EQ(ch.titulos, c.titulos + QStringList{"rd 24x82"});
    }
}

// Stand-alone invoices use the same window and query with another statement. The base date matters
// here because one title is in an index other than 1.
TEST_F(BoletosImpressao, AStandAloneInvoiceListsItsOwnTitlesAndPrintsThemInTheBaseDatesIndex)
{
    // Quotation of index 2 on the base date. Title 107 is worth 207, so it must print as 207 x 5 =
    // 1035, while 5005-1 in index 1 stays at 206.
    exec("INSERT INTO talvo_fin.cotacao_indice (codigo_indice, data, valor) VALUES (2, DATE '2026-12-01', 5)");
    TF_Nota_Faturada_Detalhe_Impressao j(nullptr, true);
    j.Empresa = 1;
    // The query is closed before its statement is replaced, and the replacement has to precede
    // AbreNotas, which opens the notes with it.
    j.Q_Nota->Close();
    j.Q_Nota->SQL().Assign(j.Q_Nota_Avulsa->SQL());
    // No load this time: the note is found by its key, 45, passed as the last argument.
    const bool indice = j.AbreNotas(0, QStringLiteral("A"), 45);
    EXPECT_TRUE(indice) << "a title in dollars";
    j.HabilitaData(indice, QDate(2026, 12, 1));
    j.FormShow(nullptr);
    EXPECT_EQ(lista(j), QStringList{"237 5005 "});
    j.boleto_1->setText(QStringLiteral("9"));
    j.boleto_2->setText(QStringLiteral("9"));
    j.b_imprimeClick(nullptr);
    ASSERT_EQ(chamadas.size(), 1u);
    // Both titles show the rate 0,03, so the conversion changes the value and leaves the daily
    // rate alone.
    EXPECT_EQ(chamadas[0].titulos, (QStringList{"5005-1=206/0,03", "5005-2=1035/0,03", "rd 24x82"}));
    EXPECT_EQ(chamadas[0].dataBase.toDate(), QDate(2026, 12, 1));
}

} // namespace
} // namespace talvo::test
