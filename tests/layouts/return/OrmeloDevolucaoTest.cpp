// The Ormelo return invoice against golden pages written from the form's rows and
// columns: the print dialog, the number drawn under the counter's lock, the ICMS
// substitution totals, the long observation and the entry note's credited ICMS.

#include "tests/layouts/return/DevolucaoFixture.h"

#include "layouts/return/U_Impressao_Nota_Devolucao_Ormelo.h"
#include "platform/db/Query.h"
#include "platform/textprint/Destination.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

// Each test follows one path: seed a return, select it, print it, then compare the delivered page,
// the return's row and the invoice counter. The form under test asks through the context's own
// dialog rather than the sink's set-up, so the tests count contexto.dialogos and steer it with
// contexto.confirma.
class OrmeloDevolucao : public DevolucaoFixture {
protected:
    // The stored number is 300 + id, so return 1 carries 301 while the counter stands at 4711. The
    // two ranges lie far apart, and a printed number therefore tells whether it was stored or
    // drawn. The item weighs 100 at 10, which gives the 1.000,00 of the golden page.
    void devolucaoCom(int id, const char* situacaoNota = "A")
    {
        devolucao(id, 300 + id, "A", situacaoNota);
        icms(id, 1100, 132);
        item(id, 11, 1, 2, 100, 10);
    }
    void imprime() { layouts::ImprimeNotaDevolucaoOrmelo(nullptr, &rd); }
    // Page rows and columns count from 1 and the list and string from 0: row 7, column 144 of the
    // form is value(6).mid(143). value() gives an empty string for a missing row, so a short page
    // fails the comparison instead of crashing.
    static QString numeroImpresso(const Page& p) { return pageLines(p).value(6).mid(143).trimmed(); }
    void limpa()
    {
        // Items are deleted without a condition, so the fixture's own items go too; the other
        // deletes keep to returns 1 and 2. Putting the counter back to 4711 and emptying the
        // deliveries lets every round of a loop expect the same numbers and exactly one job.
        sql("DELETE FROM talvo_ven.devolucao_cliente_item");
        sql("DELETE FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente IN (1, 2)");
        sql("DELETE FROM talvo_mat.nota_entrada WHERE sequencial_nota_entrada IN (1, 2)");
        sql("DELETE FROM talvo_mat.tributacao_entrada WHERE sequencial_nota_entrada IN (1, 2)");
        sql("DELETE FROM talvo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente IN (1, 2)");
        sql("UPDATE talvo_mat.nota_saida_sequencia SET sequencia_nota = 4711");
        sink.deliveries.clear();
    }
};

TEST_F(OrmeloDevolucao, ADrawnNumberTheSubstitutionTotalsALongObservationAndTheEntryTaxes)
{
    // Zero makes the form draw its number from the counter: 4711 is stored, so this return gets
    // 4712 and its own 301 is not printed.
    sql("UPDATE talvo.config_talvo SET controla_formulario = 0");
    devolucaoCom(1);
    // 200 characters against a row of 150: the X block must fill row 41 exactly and the Y block
    // must start row 42, so a cut one character off shows up as a mixed row.
    const QString observacao = QString(150, u'X') + QString(50, u'Y');
    sql(QStringLiteral("UPDATE talvo_ven.devolucao_cliente SET observacao = '%1' WHERE id_devolucao_cliente = 1")
            .arg(observacao));
    // The two credited rows add to the note's own ICMS in the totals: base 1100 + 600 + 400 =
    // 2.100,00 and tax 132 + 72 + 28 = 232,00. This row's observation is longer than its cell and
    // is cut after 20 characters, at "CREDITO NORMAL DO IC".
    sql("INSERT INTO talvo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
        "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, "
        "observacoes) VALUES (12, 1, 1, 3, 1202, 600, 12, 72, 'CREDITO NORMAL DO ICMS EXTRA')");
    // No observation is stored here, so the text cell of row 59 stays blank. Its operation 1102 is
    // lower than the 1202 of the row before, yet it prints second: the credited rows are not
    // sorted by operation code.
    sql("INSERT INTO talvo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
        "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado) "
        "VALUES (13, 1, 1, 3, 1102, 400, 7, 28)");
    // The entry note's substitution tax: its own totals, not a credited row.
    sql("INSERT INTO talvo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
        "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado) "
        "VALUES (14, 1, 9, 3, 1202, 250, 18, 45)");
    seleciona({1});
    imprime();
    EXPECT_EQ(contexto.dialogos, 1);
    // The sink's own set-up must not open as well, or the user would be asked twice for one run.
    EXPECT_EQ(sink.setupCount, 0);
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 1u);
    EXPECT_TRUE(jobs[0]->settings.preview.Preview);
    const Page& folha = jobs[0]->job.pages[0];
    EXPECT_EQ(folha.lines, 72);
    EXPECT_EQ(folha.pitch, S20cpp);
    EXPECT_EQ(folha.lpp, Seis);

    // em places a text from the given column on, while ate makes it end there: "600,00" ends at
    // column 30, just before the observation that starts at 32. confere then compares the whole
    // page with these cells.
    PaginaEsperada p(72);
    p.em(7, 144, "4712", expandido).em(8, 119, "XX");
    p.em(14, 8, "DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE").em(14, 52, "1202");
    p.em(17, 9, "11 - MERCADO CENTRAL").em(17, 115, "11.222.333/0001-81").em(17, 150, "14/12/2026");
    p.em(19, 9, "RUA A 10").em(19, 89, "CENTRO").em(19, 128, "01001-000").em(19, 150, "15/12/2026");
    p.em(21, 9, "SAO PAULO").em(21, 70, "1133334444").em(21, 98, "SP").em(21, 120, "110042490114");
    p.em(28, 18, "PICANHA BOVINA RESFRIADA").ate(28, 81, "100,000").em(28, 91, "000").em(28, 97, "KG");
    p.ate(28, 106, "002").ate(28, 117, "10,00").ate(28, 144, "1.000,00").em(28, 156, "12,00");
    p.em(41, 9, QString(150, u'X')).em(42, 9, QString(50, u'Y'));
    // The substitution cells hold 250,00 and 45,00 from tax row 14 alone; neither amount enters
    // the 2.100,00 or the 232,00 beside them. On the next row the note's total is 1.500,00 + 45,50
    // = 1.545,50, and the 12,25 is not part of it.
    p.em(45, 26, "2.100,00").em(45, 60, "232,00").em(45, 90, "250,00").em(45, 120, "45,00").em(45, 148, "1.500,00");
    p.em(47, 26, "45,50").em(47, 60, "0,00").em(47, 90, "12,25").em(47, 120, "0,00").em(47, 148, "1.545,50");
    p.em(50, 9, "TRANSPORTES RAPIDO LTDA").em(50, 92, "1").em(50, 103, "ABC1234", comp12).em(50, 138, "22333444000155");
    p.em(52, 9, "AV B 200").em(52, 79, "CAMPINAS").em(52, 122, "SP").em(52, 138, "123456789");
    p.em(54, 20, "0").em(54, 34, "CAIXAS").em(54, 130, "310,500").em(54, 152, "300,000");
    p.em(57, 10, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    p.ate(58, 16, "1202").ate(58, 30, "600,00").em(58, 32, "CREDITO NORMAL DO IC").ate(58, 68, "72,00").em(58, 74, "12,00");
    p.ate(59, 16, "1102").ate(59, 30, "400,00").ate(59, 68, "28,00").em(59, 74, "7,00");
    // The drawn number appears twice, at row 7 and here, and both copies have to be the 4712 that
    // is written to the return and to the counter.
    p.em(68, 107, "4712", expandido);
    confere(folha, p);
    EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"),
              "I|4712");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4712");
}

// The number by the form control and the entry note's status, and what is written.
TEST_F(OrmeloDevolucao, TheNumberFollowsTheFormControlAndTheEntryNotesStatus)
{
    struct Caso {
        const char* controla;
        const char* situacaoNota;
        const char* impresso;
        const char* devolucao;
        const char* contador;
    };
    // A number is drawn just when the control is 0 and the entry note is not "I"; a cancelled
    // note, "C", still draws. With the control at 1 or null the stored 301 prints and is written
    // to the return. An entry note in "I" prints 301 and leaves the return at A with no number,
    // whatever the control.
    const Caso casos[] = {
        {"1", "A", "301", "I|301", "4711"},   {"NULL", "A", "301", "I|301", "4711"},
        {"0", "A", "4712", "I|4712", "4712"}, {"0", "I", "301", "A|NULL", "4711"},
        {"0", "C", "4712", "I|4712", "4712"}, {"1", "I", "301", "A|NULL", "4711"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.controla) + c.situacaoNota);
        limpa();
        // The value goes into the statement without quotes, so the text "NULL" becomes an SQL null
        // and not a string.
        sql(QStringLiteral("UPDATE talvo.config_talvo SET controla_formulario = %1").arg(QLatin1String(c.controla)));
        devolucaoCom(1, c.situacaoNota);
        seleciona({1});
        imprime();
        ASSERT_EQ(trabalhos().size(), 1u);
        EXPECT_EQ(numeroImpresso(trabalhos()[0]->job.pages[0]), c.impresso);
        EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente "
                       "WHERE id_devolucao_cliente = 1"),
                  c.devolucao);
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), c.contador);
        // Checked for every case, so the paths that draw nothing must also leave the connection
        // without an open transaction.
        EXPECT_FALSE(db->InTransaction());
    }
}

// Two pending returns of one run take consecutive numbers; an observation of 121 to 150
// characters prints whole on its first row.
TEST_F(OrmeloDevolucao, TwoPendingReturnsTakeConsecutiveNumbers)
{
    sql("UPDATE talvo.config_talvo SET controla_formulario = 0");
    devolucaoCom(1);
    devolucaoCom(2);
    // 140 characters still fit the 150 of one row. Row 41 must hold them all and row 42 must stay
    // blank, which fails if the text is cut at any shorter width.
    sql(QStringLiteral("UPDATE talvo_ven.devolucao_cliente SET observacao = '%1' WHERE id_devolucao_cliente = 2")
            .arg(QString(140, u'Z')));
    seleciona({1, 2});
    imprime();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    // The second page must see the counter already raised by the first: 4711 gives 4712, then 4712
    // gives 4713. Their stored numbers, 301 and 302, must not appear.
    EXPECT_EQ(numeroImpresso(jobs[0]->job.pages[0]), "4712");
    EXPECT_EQ(numeroImpresso(jobs[0]->job.pages[1]), "4713");
    const QStringList linhas = pageLines(jobs[0]->job.pages[1]);
    EXPECT_EQ(linhas.value(40).mid(8).trimmed(), QString(140, u'Z'));
    EXPECT_EQ(linhas.value(41).trimmed(), "");
    EXPECT_EQ(rows("SELECT id_devolucao_cliente, numero_nota_entrada FROM talvo_ven.devolucao_cliente "
                   "WHERE id_devolucao_cliente IN (1, 2) ORDER BY 1"),
              "1|4712;2|4713");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4713");
}

// A cancelled print dialog opens no job and writes nothing.
TEST_F(OrmeloDevolucao, ACancelledDialogWritesNothing)
{
    // With drawing switched on, a run that went past the cancelled dialog would move the counter
    // to 4712, so the final check on 4711 has something to catch.
    sql("UPDATE talvo.config_talvo SET controla_formulario = 0");
    devolucaoCom(1);
    seleciona({1});
    contexto.confirma = false;
    // The call returns normally after the cancel; no exception is expected here.
    imprime();
    EXPECT_EQ(contexto.dialogos, 1);
    EXPECT_TRUE(sink.deliveries.empty());
    EXPECT_FALSE(rd.jobOpen());
    EXPECT_FALSE(rd.OpcoesPreview.Preview);
    EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"),
              "A|NULL");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4711");
}

// Two workstations: the second draws past the number the first stored, on its own
// connection, and leaves no transaction open.
TEST_F(OrmeloDevolucao, TwoWorkstationsDrawDifferentNumbers)
{
    sql("UPDATE talvo.config_talvo SET controla_formulario = 0");
    devolucaoCom(1);
    devolucaoCom(2);
    seleciona({1});
    imprime();
    QString caminho;
    // The second connection must open the same database file, so its path is taken from the first
    // one's parameters. "SERVER NAME=" is 12 characters long, hence mid(12).
    for (const QString& p : db->Params())
        if (p.startsWith(QStringLiteral("SERVER NAME=")))
            caminho = p.mid(12);
    {
        // The newest database of that name is the one the layouts use.
        db::Database outra;
        // Both connections carry the same database name, which is how the layout comes to print
        // through this one while it lives. The enclosing block ends its life before the final
        // checks are read.
        outra.SetDatabaseName(QStringLiteral("Data_Base"));
        outra.Params() << QStringLiteral("SERVER NAME=") + caminho << QStringLiteral("USER NAME=VENDAS");
        outra.Open();
        db::Query selecao;
        selecao.SetDatabase(&outra);
        // The selection is changed by hand on the new connection: return 2 goes in and return 1
        // comes out. Otherwise the second run would take return 1 again.
        selecao.SQL().Add(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (0, 2)"));
        selecao.ExecSQL();
        // Add appends to the statement text, so without clearing it the second ExecSQL would send
        // the insert and the delete together.
        selecao.SQL().Clear();
        selecao.SQL().Add(QStringLiteral("DELETE FROM talvo.clausula_in WHERE chave = 0 AND numero = 1"));
        selecao.ExecSQL();
        imprime();
        // Has to be asked inside the block, as outra is gone after the brace.
        EXPECT_FALSE(outra.InTransaction());
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    }
    // Read through the first connection, so return 2 and its 4713 must have been committed by the
    // second one to be seen. Return 1 must still hold its 4712.
    EXPECT_EQ(rows("SELECT id_devolucao_cliente, numero_nota_entrada FROM talvo_ven.devolucao_cliente "
                   "WHERE id_devolucao_cliente IN (1, 2) ORDER BY 1"),
              "1|4712;2|4713");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4713");
}

} // namespace
} // namespace talvo::test
