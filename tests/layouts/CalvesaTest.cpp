// The Calvesa stand-alone service invoice against golden pages written from its rows and
// columns: long descriptions over several lines, a continuation page past row 45, the
// tax block, and the fiscal document marked authorised.

#include "tests/layouts/NotaSaidaFixture.h"

#include "layouts/standalone/U_ImpressaoNotaSaidaAvulsaServicoCalvesa.h"
#include "platform/db/Query.h"
#include "platform/textprint/TRDprint.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

// The stand-alone invoice window as the layout reads it: its three queries by name, over
// the selection of key 3.
class JanelaAvulsa : public QObject {
public:
    // The window gets its object name and three child queries here, ready to be looked up by name.
    // No query is opened and no parameter bound at this point.
    explicit JanelaAvulsa(db::Database& banco)
    {
        setObjectName(QStringLiteral("F_Nota_Avulsa"));
        // The header query returns only invoices whose numbers stand in clausula_in under key 3,
        // so an invoice that notaServico has not registered there would not be found.
        consulta(banco, "Q_NotaSaida",
                 {"SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, TALVO_VEN.CODIGO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA) "
                  "CODIGO_NATUREZA_OPERACAO, TALVO_VEN.DESCRICAO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,",
                  " NS.DATA_EMISSAO, EN.CODIGO_ENTIDADE || ' - ' || EN.NOME NOME_CLIENTE, EN.TIPO_ENTIDADE TIPO_PESSOA,",
                  " CL.ENDERECO || ' ' || CL.NUMERO ENDERECO_CLIENTE, CL.CIDADE CIDADE_CLIENTE, CL.UF UF_CLIENTE,",
                  " CL.CGC CNPJ_CLIENTE, CL.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, NS.OBSERVACOES_CORPO, NS.VALOR_TOTAL",
                  "  FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_FIN.CLIENTE CL, TALVO_VEN.ENTIDADE EN",
                  " WHERE CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND EN.ID_ENTIDADE = CL.ID_ENTIDADE",
                  "   AND NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT C.NUMERO FROM TALVO.CLAUSULA_IN C WHERE C.CHAVE = 3)",
                  " ORDER BY NS.NOTA_SAIDA"});
        // LPAD turns product 77 into 000077, the code the golden pages expect. Ordering by
        // contador keeps the items in the order of the description list.
        consulta(banco, "Q_Itens",
                 {"SELECT LPAD(I.CODIGO_PRODUTO, 6, '0') CODIGO_PRODUTO, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL,",
                  " I.DESCRICAO FROM TALVO_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
                  " ORDER BY I.CONTADOR"});
        // The filter on tax type 11 matches the single tributacao_saida row that notaServico
        // inserts for each invoice.
        consulta(banco, "Q_Tributacao",
                 {"SELECT T.BASE_CALCULO, T.ALIQUOTA, T.IMPOSTO_DEBITADO FROM TALVO_FIS.TRIBUTACAO_SAIDA T",
                  " WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND T.CODIGO_TIPO_IMPOSTO = 11"});
    }

private:
    // Each query is a child of the window, so Qt deletes it with the window and no other owner is
    // needed. The SQL is added fragment by fragment, in list order.
    void consulta(db::Database& banco, const char* nome, std::initializer_list<const char*> linhas)
    {
        auto* q = new db::Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        q->SetDatabase(&banco);
        for (const char* l : linhas)
            q->SQL().Add(QString::fromUtf8(l));
    }
};

// notaServico has to run before the layout is called, since it writes both the invoice's rows and
// the selection that JanelaAvulsa reads.
class Calvesa : public NotaSaidaFixture {
protected:
    // Builds one service invoice with an item per description, in list order. The descriptions go
    // straight into the SQL text, so they must hold no single quote and no % marker.
    void notaServico(int seq, int numero, const QStringList& descricoes)
    {
        nota(seq, numero, 900);
        // One arg call fills every %1, so the invoice and its fiscal document share the key seq.
        // The document starts at 'D', the value the tests later compare against.
        sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET origem = 'M', id_nota_fiscal = %1 WHERE sequencial_nota_saida = %1")
                .arg(seq));
        sql(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao) VALUES (%1, 1, 'D')")
                .arg(seq));
        int contador = 0;
        for (const QString& d : descricoes) {
            // Item keys are seq * 100 + contador: invoice 1 with 24 items uses 100 to 123, and
            // past 100 items the keys would run into those of invoice 2. Only the first item has
            // quantity 1; the others have 0, which the golden page shows as an empty quantity
            // column.
            sql(QStringLiteral("INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
                               "contador, codigo_produto, descricao, quantidade, valor_unitario, valor_total, "
                               "codigo_natureza_operacao) VALUES (%1, %2, %3, 77, '%4', %5, 300, 300, 5933)")
                    .arg(seq * 100 + contador)
                    .arg(seq)
                    .arg(contador + 1)
                    .arg(d)
                    .arg(contador == 0 ? 1 : 0));
            ++contador;
        }
        // The figures agree with each other: 5 percent of 900 is 45. The base is the 900 given to
        // nota, not the sum of the items at 300 each.
        sql(QStringLiteral("INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
                           "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_debitado) "
                           "VALUES (%1, %1, 11, 1, 900, 5, 45)")
                .arg(seq));
        sql(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (3, %1)").arg(seq));
    }

    void SetUp() override
    {
        NotaSaidaFixture::SetUp();
        // The items carry nature 5933, and its name and code are what row 13 of the expected
        // header shows.
        sql("INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES (5933, 'PRESTACAO DE SERVICO')");
    }

    // The same header is expected on the first page and on the continuation page. Rows and columns
    // count from 1.
    static void cabecalho(PaginaEsperada& p, const QString& numero)
    {
        p.em(13, 2, "PRESTACAO DE SERVICO").em(13, 42, "5933").em(13, 60, "14/12/2026").em(13, 140, numero, comp17);
        p.em(16, 13, "11 - MERCADO CENTRAL").em(17, 13, "RUA A 10").em(17, 100, "SAO PAULO").em(17, 150, "SP");
        p.em(18, 13, "11.222.333/0001-81").em(18, 75, "110042490114");
    }
};

TEST_F(Calvesa, LongDescriptionsContinueOnANewPageAndTheDocumentIsAuthorised)
{
    // 23 items of one line (rows 22 to 44), then one of 253 characters: four lines, its
    // first on row 45 and the page break after it.
    QStringList descricoes;
    for (int i = 0; i < 23; ++i)
        descricoes << QStringLiteral("SERVICO %1").arg(i + 1, 2, 10, QLatin1Char('0'));
    // The text is 3 * 84 + 1 = 253 characters, with a different letter for each printed line, so a
    // cut at the wrong column would show as a mixed line.
    const QString longa = QString(84, u'A') + QString(84, u'B') + QString(84, u'C') + u'D';
    descricoes << longa;
    notaServico(1, 7001, descricoes);
    sql("UPDATE talvo_mat.nota_saida SET observacoes_corpo = 'SERVICO PRESTADO NA FAZENDA' WHERE sequencial_nota_saida = 1");
    TRDprint rd;
    JanelaAvulsa janela(*db);
    layouts::ImprimeNotaSaidaAvulsaServicoCalvesa(&janela, &rd);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    // This has to be an ASSERT, because both pages are indexed below.
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    EXPECT_EQ(jobs[0]->job.pages[0].columns, 165);
    EXPECT_EQ(jobs[0]->job.pages[0].lines, 64);
    EXPECT_EQ(jobs[0]->job.pages[0].lpp, Oito);

    PaginaEsperada p1(64), p2(64);
    cabecalho(p1, "7001");
    p1.em(22, 1, " 000077", {}).em(22, 20, "    001").em(22, 31, "SERVICO 01").em(22, 124, "    300,00").em(22, 150, "    300,00");
    // The loop starts at 1 because item 0, on row 22, is the only one with a quantity. Item 22
    // lands on row 44 and leaves row 45 for the long description.
    for (int i = 1; i < 23; ++i)
        p1.em(22 + i, 1, " 000077").em(22 + i, 31, descricoes[i]).em(22 + i, 124, "    300,00").em(22 + i, 150, "    300,00");
    cabecalho(p2, "7001");
    // Row 45 takes the product code and the first 84 characters but no prices: an item's values
    // are expected beside the last line of its description.
    p1.em(45, 1, " 000077").em(45, 31, QString(84, u'A'));
    // The continuation starts again at row 22 without repeating the code. The prices follow on row
    // 24, next to the final D.
    p2.em(22, 31, QString(84, u'B')).em(23, 31, QString(84, u'C')).em(24, 31, "D");
    p2.em(24, 124, "    300,00").em(24, 150, "    300,00");
    // The observation and the tax row are expected on the last page only; p1 has neither, so
    // printing them on page 1 as well would fail the comparison.
    p2.em(47, 2, "SERVICO PRESTADO NA FAZENDA");
    p2.em(54, 30, " 900,00").em(54, 48, "    005").em(54, 79, "     45,00").em(54, 150, "    900,00");
    confere(jobs[0]->job.pages[0], p1);
    confere(jobs[0]->job.pages[1], p2);
    EXPECT_EQ(rows("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 1"), "A");
}

TEST_F(Calvesa, ACancelledSetupMarksNothing)
{
    notaServico(1, 7001, {QStringLiteral("SERVICO")});
    // A set-up hook that returns false stands for the user cancelling, and must be in place before
    // the layout runs.
    sink.onSetup = [](TRDprint&) { return false; };
    TRDprint rd;
    JanelaAvulsa janela(*db);
    EXPECT_THROW(layouts::ImprimeNotaSaidaAvulsaServicoCalvesa(&janela, &rd), ui::SilentAbort);
    EXPECT_TRUE(trabalhos().empty());
    // The document still has the 'D' that notaServico gave it, so the change to 'A' must not
    // happen before the set-up is accepted.
    EXPECT_EQ(rows("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 1"), "D");
}

} // namespace
} // namespace talvo::test
