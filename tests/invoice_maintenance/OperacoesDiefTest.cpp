// The DIEF operation list by operation, local-operation type and ST value, over
// outgoing operations 1 to 5 and an incoming operation 1 the list must leave out.

#include "invoice_maintenance/OperacoesDief.h"
#include "tests/invoice_maintenance/NotasFiscaisFixture.h"

namespace talvo::test {
namespace {

// Runs the DIEF option query over seeded operation rows and compares the list it returns for each
// filter combination. One Query receives the SQL once, and each case reopens it with other filter
// values through ReabreOperacoesDief. Every result is flattened to one text, so row order is
// checked along with content.
class OperacoesDiefTest : public NotasFiscaisFixture {};

TEST_F(OperacoesDiefTest, OpcoesPorOperacaoTipoEValor)
{
    for (const char* sql : {
             "INSERT INTO talvo_fis.operacao_st_dief (codigo, descricao, tipo) VALUES (1, 'ST RETIDO', 'S')",
             "INSERT INTO talvo_fis.operacao_st_dief (codigo, descricao, tipo) VALUES (2, 'ST ANTECIPADO', 'S')",
             "INSERT INTO talvo_fis.operacao_st_dief (codigo, descricao, tipo) VALUES (3, 'ST DIFERIDO', 'S')",
             "INSERT INTO talvo_fis.operacao_st_dief (codigo, descricao, tipo) VALUES (4, 'ST ISENTO', 'S')",
             "INSERT INTO talvo_fis.operacao_st_dief (codigo, descricao, tipo) VALUES (5, 'ST OUTROS', 'S')",
             "INSERT INTO talvo_fis.operacao_st_dief (codigo, descricao, tipo) VALUES (1, 'ENTRADA RETIDA', 'E')",
         })
        exec(QString::fromUtf8(sql));

    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(invoice_maintenance::SqlOperacoesDief());
    ASSERT_EQ(q.SQL().Count(), 1);

    // For S with DE, a positive value offers code 1, zero offers 2 to 4 and a negative value
    // offers just the blank row; code 5 is expected in no list.
    struct Caso {
        const char* operacao;
        const char* tipo;
        double valor;
        // CODIGO|DESCRITIVO per row, joined by semicolons. '|NULL' is the blank choice, with an
        // empty code and the text NULL; an empty string means that not even that row comes back.
        const char* linhas;
    } casos[] = {
        {"S", "DE", 44, "|NULL;1|1 - ST RETIDO"},
        {"S", "DE", 0, "|NULL;2|2 - ST ANTECIPADO;3|3 - ST DIFERIDO;4|4 - ST ISENTO"},
        {"S", "DE", -3, "|NULL"},
        {"S", "FE", 44, "|NULL"},
        {"S", "FE", 0, "|NULL"},
        {"E", "DE", 44, ""},
        {"", "DE", 0, ""},
    };
    for (const auto& c : casos) {
        invoice_maintenance::ReabreOperacoesDief(q, QLatin1String(c.operacao), QLatin1String(c.tipo), c.valor);
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.FieldByName("CODIGO")->AsString() + u'|' + q.FieldByName("DESCRITIVO")->AsString();
        EXPECT_EQ(linhas.join(u';'), QLatin1String(c.linhas)) << c.operacao << " " << c.tipo << " " << c.valor;
    }
}

} // namespace
} // namespace talvo::test
