// The outgoing layouts' frame: the invoice query of each channel, the form numbering
// under the counter's lock, the hand-over company and the title numbers.

#include "tests/layouts/NotaSaidaFixture.h"

#include "layouts/outgoing/NotaSaidaFrame.h"
#include "platform/db/Query.h"
#include "platform/oracle/Engine.h"

namespace talvo::test {
namespace {

using namespace layouts;

// Exercises the shared steps behind the outgoing layouts against a real session: opening the
// invoice selection, drawing a form number, renumbering titles and finding an invoice's company.
// The helpers stand in for the surroundings of a layout: one lists what the selection returned,
// one opens a rival session, one stores a drawn number. The numbering tests depend on order: draw,
// store with a commit, let the drawing object go, and then draw from the other session.
class NotaSaidaFrame : public NotaSaidaFixture {
protected:
    QString notasAbertas(Canal canal)
    {
        // Reading NOTA_SAIDA row by row into one string lets a single comparison check both which
        // invoices were selected and their order.
        AbreNotas(janela(), canal);
        db::Query& q = *janela().query(QStringLiteral("Q_Imprime_Nota"));
        QStringList out;
        for (; !q.Eof(); q.Next())
            out << q.FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString();
        q.Close();
        return out.join(u',');
    }

    // A second workstation on the same database.
    std::unique_ptr<db::Database> outraSessao()
    {
        auto outra = std::make_unique<db::Database>();
        outra->SetDatabaseName(QStringLiteral("Outra"));
        // The server name is copied from the fixture's own connection, so both sessions meet on
        // the same counter row.
        outra->Params() << db->paramValue(QStringLiteral("SERVER NAME")).prepend(QStringLiteral("SERVER NAME="))
                        << QStringLiteral("USER NAME=VENDAS") << QStringLiteral("BUSY TIMEOUT=50");
        outra->Open();
        return outra;
    }

    // What the update blocks do to the counter, committed.
    void gravaNumero(db::Database& banco, double numero)
    {
        db::Query q;
        q.SetDatabase(&banco);
        // The COMMIT inside the block ends the transaction that the draw left open on this
        // session, so the lock goes together with the stored number.
        q.SQL().setLines({QStringLiteral("BEGIN UPDATE talvo_mat.nota_saida_sequencia SET sequencia_nota = :nota"),
                          QStringLiteral(" WHERE codigo_empresa = 1; COMMIT; END;")});
        q.ParamByName(QStringLiteral("nota"))->SetAsFloat(numero);
        q.ExecSQL();
    }
};

TEST_F(NotaSaidaFrame, EachChannelOpensItsSelectionInTheOrderOfTheStoredNumbers)
{
    nota(1, 130);
    nota(2, 120);
    nota(3, 125);
    seleciona({1, 2, 91});
    // The two channels get different lists, so a mix-up shows: Tabela follows the selected rows 1,
    // 2 and 91, Lista follows this text. Neither list is in number order, which proves the
    // sorting.
    janela().clausula_in = QStringLiteral("3,1,90");
    EXPECT_EQ(notasAbertas(Canal::Tabela), "120,130,901");
    EXPECT_EQ(notasAbertas(Canal::Lista), "125,130,900");
    EXPECT_EQ(janela().query(QStringLiteral("Q_Imprime_Nota"))->SQL().lines().mid(1),
              (QStringList{" AND N.SEQUENCIAL_NOTA_SAIDA IN (3,1,90)", " ORDER BY N.NOTA_SAIDA"}));
}

TEST_F(NotaSaidaFrame, TheRowCarriesTheTaxTotalsCarrierTypeAndRepresentativePhone)
{
    nota(1, 130);
    item(1, 1, 10, 2.5);
    sql(QStringLiteral("UPDATE talvo_ven.item_saida_produto SET valor_ipi = 3.25"));
    icms(1, 25, 3);
    seleciona({1});
    AbreNotas(janela(), Canal::Tabela);
    db::Query& q = *janela().query(QStringLiteral("Q_Imprime_Nota"));
    QStringList valores;
    for (const char* campo : {"BASE_ICMS", "IMPOSTO_ICMS", "BASE_ICMS_SUBSTITUICAO", "IMPOSTO_ICMS_SUBSTITUICAO",
                              "VALOR_TOTAL_IPI", "tipo_pessoa_transp", "FONE_REPRESENTANTE", "CODIGO_NATUREZA_OPERACAO"})
        valores << q.FieldByName(QString::fromLatin1(campo))->AsString();
    EXPECT_EQ(valores.join(u'|'), "25|3|0|0|3,25|J|1199990000|5101");
    q.Close();
    // The rate is derived from the stored amounts: 3 of tax on a base of 25 is 12 percent. Invoice
    // 2 gets no ICMS here and yields 0 instead of a division error.
    EXPECT_EQ(rows(QStringLiteral("SELECT TALVO_FIS.ALIQUOTA_ICMS(1), TALVO_FIS.ALIQUOTA_ICMS(2) FROM DUAL")), "12|0");
}

// Two workstations: the second cannot draw while the first holds the counter, and draws
// the next number once the first one's update stored its own.
TEST_F(NotaSaidaFrame, TwoSessionsDrawingTheNextNumberGetDifferentNumbers)
{
    auto outra = outraSessao();
    {
        NumeroFormulario primeira(*db);
        EXPECT_EQ(primeira.proximo(1), 4712);
        EXPECT_TRUE(db->InTransaction());
        // The second workstation waits for the counter; its user gives up waiting.
        int esperas = 0;
        // Returning false gives up the wait: calls one and two return true, the third returns
        // false, so the counter ends at 3.
        oracle::setLockWaitHandler([&](const std::string&, int) { return ++esperas < 3; });
        NumeroFormulario segunda(*outra);
        EXPECT_ANY_THROW(segunda.proximo(1));
        // The handler captures a local by reference, so it must be removed before this block ends.
        oracle::setLockWaitHandler({});
        EXPECT_EQ(esperas, 3);
        gravaNumero(*db, 4712);
    }
    EXPECT_FALSE(db->InTransaction());
    NumeroFormulario segunda(*outra);
    EXPECT_EQ(segunda.proximo(1), 4713);
    gravaNumero(*outra, 4713);
    EXPECT_EQ(rows(QStringLiteral("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia")), "4713");
}

TEST_F(NotaSaidaFrame, ANumberNoUpdateStoredIsFreeAgain)
{
    {
        // The inner scope matters: leaving it destroys the object with nothing stored, which ends
        // the transaction and leaves the counter at 4711.
        NumeroFormulario n(*db);
        EXPECT_EQ(n.proximo(1), 4712);
    }
    EXPECT_FALSE(db->InTransaction());
    auto outra = outraSessao();
    NumeroFormulario n(*outra);
    EXPECT_EQ(n.proximo(1), 4712);
}

TEST_F(NotaSaidaFrame, SixPrintedZerosAreSkippedAndTitlesTakeTheFormNumber)
{
    // Only the last six digits count: 23000000 moves on to 23000001, while 100000 has five zeros
    // and stays.
    const struct {
        double numero, esperado;
    } casos[] = {{999999, 999999}, {1000000, 1000001}, {1000001, 1000001}, {23000000, 23000001}, {100000, 100000}};
    for (const auto& c : casos)
        EXPECT_EQ(SemSeisZeros(c.numero), c.esperado) << c.numero;
    EXPECT_EQ(NumeroTituloRenumerado("5001-1", 4712), "4712-1");
    EXPECT_EQ(NumeroTituloRenumerado("5001-1-A", 4712), "4712-1-A");
    // Without a hyphen there is no old number to replace, so the new one goes in front of the
    // whole text.
    EXPECT_EQ(NumeroTituloRenumerado("77", 4712), "471277");
}

TEST_F(NotaSaidaFrame, TheHandOverReadsTheCompanyOfTheCurrentInvoice)
{
    nota(1, 130);
    sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET codigo_empresa = 4 WHERE sequencial_nota_saida = 1"));
    janela();
    db::Query& lista = *janela().query(QStringLiteral("Q_Nota_Fiscal"));
    lista.Close();
    lista.Open();
    for (lista.First(); !lista.Eof(); lista.Next()) {
        const int seq = lista.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsInteger();
        // The company must follow the cursor: 4 on the changed invoice, 1 on the others, whichever
        // row comes first.
        EXPECT_EQ(EmpresaNotaCorrente(janela()), seq == 1 ? 4 : 1) << seq;
    }
}

} // namespace
} // namespace talvo::test
