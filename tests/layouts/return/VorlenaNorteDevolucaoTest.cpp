// The VorlenaNorte return invoice against golden pages written from the form's rows and
// columns: the print dialog, the number drawn when the forms are not controlled, the long
// observation that widens the page, and the entry note's ICMS by nature of operation.

#include "tests/layouts/return/DevolucaoFixture.h"

#include "layouts/return/U_Impressao_Nota_Devolucao_VorlenaNorte.h"
#include "platform/textprint/Destination.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

// Prints seeded returns through the layout and checks both the captured page and what the run
// leaves in the database. The tests share one path: devolucaoCom creates the return, seleciona
// picks it, imprime runs the layout and trabalhos gives the resulting jobs. Settings in
// config_talvo and contexto must be in place before imprime, because they decide the number and
// the dialog's answer. Expected rows are text, with columns joined by a bar and a null shown as
// NULL.
class VorlenaNorteDevolucao : public DevolucaoFixture {
protected:
    // The entry note is numbered 300 + id, so return 1 carries 301, easy to tell from a number
    // drawn after 4711. The item is 100 at 10, which prints as 1.000,00.
    void devolucaoCom(int id, const char* situacaoNota = "A")
    {
        devolucao(id, 300 + id, "A", situacaoNota);
        icms(id, 1100, 132);
        item(id, 11, 1, 2, 100, 10);
    }
    void imprime() { layouts::ImprimeNotaDevolucaoVorlenaNorte(nullptr, &rd); }
    // Index 1 is row 2 and offset 144 is column 145, where the golden page places the number.
    QString numeroImpresso(const Page& p) { return pageLines(p).value(1).mid(144).trimmed(); }
};

TEST_F(VorlenaNorteDevolucao, ADrawnNumberALongObservationAndTheIcmsBreakdown)
{
    // With 0 the number comes from the counter; 1 or NULL would print the entry note's 301.
    sql("UPDATE talvo.config_talvo SET controla_formulario = 0");
    // This row has no phone or CNPJ, so those two on the page come from the fixture's data while
    // the address and PR-1 come from here.
    sql("INSERT INTO talvo_coop.propriedade_rural (id_propriedade_rural, endereco, bairro, cidade, cep, uf, "
        "inscricao_produtor) VALUES (7, 'ESTRADA D''AGUA', 'ZONA RURAL', 'ITAPEVA', '18400-000', 'SP', 'PR-1')");
    contexto.propriedade = 7;
    devolucaoCom(1);
    // The return must already exist for this update. The first 150 characters print on row 36 and
    // the other 300 on row 37.
    sql(QStringLiteral("UPDATE talvo_ven.devolucao_cliente SET observacao = '%1%2' WHERE id_devolucao_cliente = 1")
            .arg(QString(150, u'X'), QString(300, u'Y')));
    // Two tax rows on entry note 1 with different natures, so each gets its own breakdown line.
    sql("INSERT INTO talvo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
        "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, "
        "observacoes) VALUES (12, 1, 1, 3, 1202, 600, 12, 72, 'CREDITO NORMAL DO ICMS EXTRA')");
    sql("INSERT INTO talvo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
        "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado) "
        "VALUES (13, 1, 1, 3, 1102, 400, 7, 28)");
    seleciona({1});
    imprime();
    EXPECT_EQ(contexto.dialogos, 1);
    EXPECT_EQ(sink.setupCount, 0);
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 1u);
    const Page& folha = jobs[0]->job.pages[0];
    EXPECT_EQ(folha.lines, 66);
    // The 300 Y's start at column 11 and end at 11 + 300 - 1 = 310, which sets the width.
    EXPECT_EQ(folha.columns, 310);
    EXPECT_EQ(folha.pitch, S20cpp);

    PaginaEsperada p(66);
    p.em(2, 101, "XX").em(2, 145, "4712", expandido);
    p.em(7, 2, "DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE", comp17).em(7, 51, "1202");
    p.em(10, 2, "11 - MERCADO CENTRAL").em(10, 110, "11.222.333/0001-81").em(10, 145, "14/12/2026");
    p.em(12, 2, "ESTRADA D'AGUA").em(12, 90, "ZONA RURAL").em(12, 123, "18400-000").em(12, 145, "15/12/2026");
    p.em(14, 2, "ITAPEVA").em(14, 64, "1133334444").em(14, 94, "SP").em(14, 110, "PR-1");
    p.ate(22, 8, "101").em(22, 11, "PICANHA BOVINA RESFRIADA").em(22, 86, "000").em(22, 91, "KG").ate(22, 103, "002");
    p.ate(22, 116, "100,000").ate(22, 126, "10,00").ate(22, 147, "1.000,00").em(22, 157, "12,0");
    p.em(36, 11, QString(150, u'X')).em(37, 11, QString(300, u'Y'));
    // The totals add both tax rows to the amounts from devolucaoCom: base 1100 + 600 + 400 =
    // 2.100,00 and ICMS 132 + 72 + 28 = 232,00.
    p.em(40, 12, "2.100,00").em(40, 44, "232,00").em(40, 80, "0,00").em(40, 110, "0,00").em(40, 138, "1.500,00");
    p.em(42, 12, "45,50").em(42, 44, "0,00").em(42, 80, "12,25").em(42, 110, "0,00").em(42, 138, "1.545,50");
    p.em(45, 4, "TRANSPORTES RAPIDO LTDA").em(45, 94, "1").em(45, 103, "ABC1234", comp12).em(45, 128, "22333444000155");
    p.em(47, 4, "AV B 200").em(47, 82, "CAMPINAS").em(47, 120, "SP").em(47, 128, "123456789");
    p.em(49, 15, "0").em(49, 34, "CAIXAS").em(49, 116, "310,500").em(49, 142, "300,000");
    p.em(52, 4, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    // The note text is cut to 20 characters, columns 26 to 45; the 1102 row has none and leaves
    // them blank.
    p.ate(53, 10, "1202").ate(53, 24, "600,00").em(53, 26, "CREDITO NORMAL DO IC").ate(53, 62, "72,00").em(53, 68, "12,00");
    p.ate(54, 10, "1102").ate(54, 24, "400,00").ate(54, 62, "28,00").em(54, 68, "7,00");
    p.em(61, 142, "4712", expandido);
    confere(folha, p);
    EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"),
              "I|4712");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4712");
}

// The number by the form control and the entry note's status, and what is written.
TEST_F(VorlenaNorteDevolucao, TheNumberFollowsTheFormControlAndTheEntryNotesStatus)
{
    // controla is pasted into the SQL as it stands, so "NULL" becomes a real null. devolucao and
    // contador are the state expected after the print.
    struct Caso {
        const char* controla;
        const char* situacaoNota;
        const char* impresso;
        const char* devolucao;
        const char* contador;
    };
    const Caso casos[] = {
        {"1", "A", "301", "I|301", "4711"},   {"NULL", "A", "301", "I|301", "4711"},
        {"0", "A", "4712", "I|4712", "4712"}, {"0", "I", "301", "A|NULL", "4711"},
        {"0", "C", "4712", "A|NULL", "4711"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.controla) + c.situacaoNota);
        // Every case builds return 1 again, so the previous one is removed first. The counter is
        // reset too, or the fourth case would start from the 4712 left by the third.
        sql("DELETE FROM talvo_ven.devolucao_cliente_item");
        sql("DELETE FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1");
        sql("DELETE FROM talvo_mat.nota_entrada WHERE sequencial_nota_entrada = 1");
        sql("DELETE FROM talvo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 1");
        sql("DELETE FROM talvo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente = 1");
        sql("UPDATE talvo_mat.nota_saida_sequencia SET sequencia_nota = 4711");
        sql(QStringLiteral("UPDATE talvo.config_talvo SET controla_formulario = %1").arg(QLatin1String(c.controla)));
        sink.deliveries.clear();
        devolucaoCom(1, c.situacaoNota);
        seleciona({1});
        imprime();
        // A fatal assertion, since the next line indexes the first job.
        ASSERT_EQ(trabalhos().size(), 1u);
        EXPECT_EQ(numeroImpresso(trabalhos()[0]->job.pages[0]), c.impresso);
        EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente "
                       "WHERE id_devolucao_cliente = 1"),
                  c.devolucao);
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), c.contador);
        EXPECT_FALSE(db->InTransaction());
    }
}

// A cancelled print dialog opens no job and writes nothing.
TEST_F(VorlenaNorteDevolucao, ACancelledDialogWritesNothing)
{
    // Control is off so that a number drawn despite the cancel would show as a counter past 4711.
    sql("UPDATE talvo.config_talvo SET controla_formulario = 0");
    devolucaoCom(1);
    seleciona({1});
    contexto.confirma = false;
    imprime();
    // Proves the run got as far as the dialog, so the empty results below come from the cancel and
    // not from an earlier exit.
    EXPECT_EQ(contexto.dialogos, 1);
    EXPECT_TRUE(sink.deliveries.empty());
    EXPECT_FALSE(rd.jobOpen());
    EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"),
              "A|NULL");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4711");
}

} // namespace
} // namespace talvo::test
