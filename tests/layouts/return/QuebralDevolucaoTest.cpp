// The Quebral return invoice against golden pages written from the form's rows and
// columns, 66 by 140: a return of twenty weighted lines carried to a second page, a lot
// observation on two rows, the reference row and the packaging declaration; the
// numbering by mode and state with the rows written (lots documented by the number); the
// rural property of the first returned invoice for every return of the job.

#include "tests/layouts/return/DevolucaoFixture.h"

#include "layouts/return/U_Impressao_Nota_Devolucao_Quebral.h"
#include "platform/textprint/Destination.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

// SetUp adds products with a line, lots and stock movements to the common data; devolucaoCom
// builds a return on top, and the free functions below describe the cells that recur on its pages.
// A test prints and then checks four things together: the page, the return, the counter and the
// document number on the lots' movements.
class QuebralDevolucao : public DevolucaoFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the updates in the list need its products, invoice 11
        // and configuration row, and would otherwise change nothing without an error.
        DevolucaoFixture::SetUp();
        for (const char* s : {
                 "INSERT INTO talvo_mat.familia (codigo_familia, descricao) VALUES (1, 'CARNES')",
                 "INSERT INTO talvo_mat.grupo (codigo_familia, codigo_grupo, descricao) VALUES (1, 1, 'BOVINOS')",
                 "INSERT INTO talvo_mat.material (codigo_material, descricao, codigo_unidade_medida, codigo_familia, "
                 "codigo_grupo) VALUES (10, 'PICANHA', 'KG', 1, 1)",
                 "INSERT INTO talvo_mat.material (codigo_material, descricao, codigo_unidade_medida, codigo_familia, "
                 "codigo_grupo) VALUES (20, 'HAMBURGUER', 'CX', 1, 1)",
                 "INSERT INTO talvo_ven.linha (sequencial_linha, descricao) VALUES (1, 'BOVINOS')",
                 "UPDATE talvo_ven.produto SET codigo_material = 10, quantidade_caixa = 1, sequencial_linha = 1 "
                 "WHERE sequencial_produto = 1",
                 "UPDATE talvo_ven.produto SET codigo_material = 20, quantidade_caixa = 1, "
                 "observacao = 'MANTER REFRIGERADO ENTRE 0 E 4 GRAUS' WHERE sequencial_produto = 2",
                 "UPDATE talvo_mat.nota_saida SET quantidade_volumes = 7 WHERE sequencial_nota_saida = 11",
                 "UPDATE talvo.config_talvo SET controla_formulario = 0",
                 // The stock movements of the returned lots; 599 is another return's.
                 "INSERT INTO talvo_ven.conta_corrente_produto (sequencial_conta_corrente, operacao) VALUES (501, 'E')",
                 "INSERT INTO talvo_ven.conta_corrente_produto (sequencial_conta_corrente, operacao) VALUES (502, 'E')",
                 "INSERT INTO talvo_ven.conta_corrente_produto (sequencial_conta_corrente, operacao) VALUES (599, 'E')",
             })
            sql(QString::fromUtf8(s));
        // The highest item key present before any test adds its own belongs to another return. Lot
        // 9 and movement 599 are hung on it, so an update of movements that is not limited to the
        // printed return would show on 599.
        const int outro = rows("SELECT MAX(id_devolucao_cliente_item) FROM talvo_ven.devolucao_cliente_item").toInt();
        sql(QStringLiteral("INSERT INTO talvo_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item_lote, "
                           "id_devolucao_cliente_item, numero_lote, sequencial_conta_corrente) VALUES (9, %1, 'L-OUTRO', 599)")
                .arg(outro));
    }
    // An item of return `id` on invoice 11, product 1 (KG) or 2 (CX).
    void itemQ(int idItem, int id, int produto, double quantidade, double preco)
    {
        // The item is tied to its return through the link key id x 100 + 11: return 1 uses 111.
        // Weight is fixed at 1, so a line amount made from weight instead of quantity would be
        // wrong: 3 x 15 must give 45,00 and not 15,00.
        sql(QStringLiteral("INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, "
                           "sequencial_produto, quantidade, peso, valor_unitario) VALUES (%1, %2, %3, %4, 1, %5)")
                .arg(idItem)
                .arg(id * 100 + 11)
                .arg(produto)
                .arg(quantidade)
                .arg(preco));
    }
    // Return `id` with a lot item of two lots and `simples` items of product 1.
    void devolucaoCom(int id, int simples, const char* situacao = "A", const char* situacaoNota = "A")
    {
        // The stored number is 300 + id, far from the counter's 4711, so a printed 000301 can be
        // told from a drawn 004712.
        devolucao(id, 300 + id, situacao, situacaoNota);
        icms(id, 1100, 132);
        itemQ(id * 1000 + 1, id, 2, 3, 15);
        // Lot 002 is inserted before lot 001, with the higher key. The page must list 001 first,
        // so insertion order does not pass.
        sql(QStringLiteral("INSERT INTO talvo_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item_lote, "
                           "id_devolucao_cliente_item, numero_lote, sequencial_conta_corrente) VALUES (%1, %2, 'L2026-002', 502)")
                .arg(id * 10 + 2)
                .arg(id * 1000 + 1));
        sql(QStringLiteral("INSERT INTO talvo_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item_lote, "
                           "id_devolucao_cliente_item, numero_lote, sequencial_conta_corrente) VALUES (%1, %2, 'L2026-001', 501)")
                .arg(id * 10 + 1)
                .arg(id * 1000 + 1));
        // Keys follow the lot item's: return 1 has 1001 for the lots and 1002 onwards for these.
        // All of them are 1000 or more, and the clean-up between rounds relies on that. Each line
        // is worth 2 x 10 = 20,00.
        for (int i = 0; i < simples; ++i)
            itemQ(id * 1000 + 2 + i, id, 1, 2, 10);
    }
    void imprime() { layouts::ImprimeNotaDevolucaoQuebral(nullptr, &rd); }
    // at(0) throws when no job was delivered, so a caller asserts the number of jobs first to get
    // a readable failure.
    const std::vector<Page>& paginas() const { return trabalhos().at(0)->job.pages; }
};

// The same cells are expected on every page of a return, carried or last. The operation's
// description is cut after 25 characters, at "DE PRO".
void cabecalho(PaginaEsperada& p)
{
    p.em(2, 75, "XX").em(7, 2, "DEVOLUCAO DE VENDA DE PRO").em(7, 34, "1202");
    p.em(10, 2, "MERCADO CENTRAL LTDA").em(10, 64, "11.222.333/0001-81").em(10, 87, "14/12/2026");
    p.em(12, 2, "RUA A 10").em(12, 48, "CENTRO").em(12, 73, "01001-000").em(12, 87, "15/12/2026");
    p.em(14, 2, "SAO PAULO").em(14, 60, "SP").em(14, 64, "110042490114");
}

// Every such line is 2,000 x 10,00 = 20,00. The name after the slash is the product's line,
// BOVINOS, set in SetUp; for product 2 the page shows nothing after the slash.
void simples(PaginaEsperada& p, int linha)
{
    p.em(linha, 2, "101").em(linha, 8, "PICANHA BOVINA RESFRIADA/BOVINOS").em(linha, 48, "000").em(linha, 53, "KG");
    p.em(linha, 53, "     2,000").em(linha, 65, "     10,00").em(linha, 79, "      20,00").em(linha, 94, "12%");
}

// Twenty weighted lines: the lot item (its observation with the lot suffix on two rows),
// sixteen items and the reference row. The 15th line breaks the page; the second brings
// the sum forward and closes with the observation, totals, declaration and number 4712.
TEST_F(QuebralDevolucao, ACarriedReturnWithItsLotsAndTheDeclaration)
{
    // The weight of the return is 1 for the lot item, 2 for its observation, 16 for the simple
    // items and 1 for the reference, 20 in all, so it does not fit the 15 lines of one page.
    devolucaoCom(1, 16);
    // 130 characters in rows of 60 make three rows, the last one of 10, at rows 36 to 38 of the
    // closing page.
    const QString observacao = QString(60, u'A') + QString(60, u'B') + QStringLiteral("CCCCCCCCCC");
    sql(QStringLiteral("UPDATE talvo_ven.devolucao_cliente SET observacao = '%1' WHERE id_devolucao_cliente = 1").arg(observacao));
    seleciona({1});
    imprime();
    EXPECT_EQ(sink.setupCount, 1);
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 2u);
    EXPECT_EQ(paginas()[0].lines, 66);
    EXPECT_EQ(paginas()[0].columns, 140);
    EXPECT_EQ(paginas()[0].lpp, Seis);
    EXPECT_EQ(paginas()[0].pitch, S12cpp);

    PaginaEsperada p1(66);
    cabecalho(p1);
    p1.em(22, 2, "202").em(22, 8, "HAMBURGUER BOVINO CX/").em(22, 48, "000").em(22, 53, "CX");
    p1.em(22, 53, "     3,000").em(22, 65, "     15,00").em(22, 79, "      45,00").em(22, 94, "12%");
    // The lots are joined to the product's observation before the text is cut, so the cut after 55
    // characters falls inside L2026-001 and the next row goes on with its "01".
    p1.em(23, 8, "MANTER REFRIGERADO ENTRE 0 E 4 GRAUS     Lotes: L2026-0", comp17);
    p1.em(24, 8, "01, L2026-002", comp17);
    // The lot item takes rows 22 to 24 and these twelve items rows 25 to 36: fifteen lines, and
    // the page is full.
    for (int linha = 25; linha <= 36; ++linha)
        simples(p1, linha);
    // The sum carried is that of the lines printed so far: 45,00 + 12 x 20,00 = 285,00.
    p1.em(37, 28, "A TRANSPORTAR....    285,00");
    // On a carried page the amounts are masked with asterisks, as are the carrier and volume cells
    // below; the real values appear on the last page alone.
    for (int linha : {42, 44})
        for (int coluna : {8, 24, 50, 70, 82})
            p1.em(linha, coluna, "******");
    p1.em(47, 4, "****************").em(49, 4, "****************").em(49, 48, "****************");
    p1.em(47, 58, "***").em(47, 75, "***").em(49, 71, "***").em(51, 10, "***").em(47, 60, "********");
    p1.em(49, 75, "*********").em(51, 20, "*****").em(51, 72, "*******").em(51, 85, "*******");
    // The carried page shows the number plain at row 63, while the last page has it padded to six
    // digits at row 61. Both must come from the same draw.
    p1.em(40, 78, "REG. SIF 4126 - MS.").em(63, 5, "4712");
    confere(paginas()[0], p1);

    PaginaEsperada p2(66);
    cabecalho(p2);
    // The sum brought forward takes row 22, which moves the four remaining items to rows 23 to 26.
    p2.em(22, 1, "DE TRANSPORTE .....  285,00");
    for (int linha = 23; linha <= 26; ++linha)
        simples(p2, linha);
    p2.em(28, 2, "DEVOLUCAO REFERENTE NF(s): 5011", comp17);
    p2.em(36, 2, QString(60, u'A'), comp17).em(37, 2, QString(60, u'B'), comp17).em(38, 2, "CCCCCCCCCC", comp17);
    p2.em(40, 78, "REG. SIF 4126 - MS.");
    // Totals are those recorded with the entry note and not a sum of the lines: the items come to
    // 285,00 + 80,00 = 365,00, while the base printed is 1.100,00.
    p2.em(42, 8, "1.100,00").em(42, 24, "132,00").em(42, 50, "0,00").em(42, 70, "0,00").em(42, 82, "1.500,00");
    p2.em(44, 8, "45,50").em(44, 24, "0,00").em(44, 50, "0,00").em(44, 70, "0,00").em(44, 82, "1.545,50");
    p2.em(47, 4, "TRANSPORTES RAPIDO LTDA").em(47, 58, "1").em(47, 60, "ABC1234").em(47, 75, "22333444000155");
    p2.em(49, 4, "AV B 200").em(49, 48, "CAMPINAS").em(49, 71, "SP").em(49, 75, "123456789");
    p2.em(51, 10, "7").em(51, 20, "CAIXAS").em(51, 72, "  310,500").em(51, 85, "  300,000");
    // The declaration is cut every 60 characters without regard to words, so "embala" is followed
    // by "do(s)" on the next row. Each row after the first starts with an added blank.
    p2.em(53, 2, "Declaramos que o(s) produto(s) está(ao) adequadamente embala", comp17);
    p2.em(54, 2, " do(s) e acondicionado(s) para suportar os riscos de carregam", comp17);
    p2.em(55, 2, " ento, transporte, descarga e transbordo conf. Legislação em ", comp17);
    p2.em(56, 2, " vigor.Siga as instruções contidas no rotulo e bula. LOCAL DE", comp17);
    p2.em(57, 2, "  DEVOLUCAO DE EMBALAGEM VAZIA:ROD. BR 163 KM 512 - ZONA RURA", comp17);
    p2.em(58, 2, " L - SERRALVO MT - TELEFONE PARA AGENDAMENTO               (6", comp17);
    p2.em(59, 2, " 5) 3321-4500", comp17);
    p2.em(61, 5, "004712");
    confere(paginas()[1], p2);

    EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"),
              "I|4712");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "4712");
    // Both lots of the return get the printed number as their document. Movement 599 belongs to
    // the other return and must stay empty, which NVL shows as 0.
    EXPECT_EQ(rows("SELECT sequencial_conta_corrente, NVL(documento, 0) FROM talvo_ven.conta_corrente_produto "
                   "ORDER BY 1"),
              "501|4712;502|4712;599|0");
}

// The number by the configuration, the return's state and type and the entry note's
// state, with the rows written: a drawn number is committed with the return before its
// page; the lots take the printed number; a cancelled set-up writes nothing.
TEST_F(QuebralDevolucao, NumberingByModeAndState)
{
    // Each case sets the inputs first and then lists the page, the return, the counter and the
    // lots expected from them. A null tipo leaves the return's type as the fixture made it.
    struct Caso {
        const char* nome;
        const char* controla;
        const char* situacao;     // the return's
        const char* situacaoNota; // the entry note's
        const char* tipo;
        const char* contadorAntes;
        bool cancela;
        const char* impresso;   // row 61
        const char* devolucao;  // situacao|numero_nota_entrada
        const char* contador;
        const char* lotes;      // documento of movements 501 and 502
    } casos[] = {
        {"drawn", "0", "A", "A", nullptr, "4711", false, "004712", "I|4712", "4712", "4712;4712"},
        {"999999 used", "0", "A", "A", nullptr, "999998", false, "999999", "I|999999", "999999", "999999;999999"},
        {"1000000 skipped", "0", "A", "A", nullptr, "999999", false, "1000001", "I|1000001", "1000001", "1000001;1000001"},
        {"return printed", "0", "I", "A", nullptr, "4711", false, "000301", "I|NULL", "4711", "0;0"},
        {"type T", "0", "A", "A", "T", "4711", false, "000301", "I|NULL", "4711", "301;301"},
        {"entry printed", "0", "A", "I", nullptr, "4711", false, "000301", "I|NULL", "4711", "301;301"},
        {"entry cancelled", "0", "A", "C", nullptr, "4711", false, "000301", "I|NULL", "4711", "301;301"},
        {"forms not controlled", "1", "A", "A", nullptr, "4711", false, "000301", "I|NULL", "4711", "301;301"},
        {"null setting", "NULL", "A", "A", nullptr, "4711", false, "000301", "I|NULL", "4711", "301;301"},
        {"set-up cancelled", "0", "A", "A", nullptr, "4711", true, "", "A|NULL", "4711", "0;0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Lot 9 and the items below 1000 belong to the other return and are kept; everything built
        // by the round before is removed, since the same keys are used again.
        sql("DELETE FROM talvo_ven.devolucao_cliente_item_lote WHERE id_devolucao_cliente_item_lote <> 9");
        sql("DELETE FROM talvo_ven.devolucao_cliente_item WHERE id_devolucao_cliente_item >= 1000");
        sql("DELETE FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1");
        sql("DELETE FROM talvo_mat.nota_entrada WHERE sequencial_nota_entrada = 1");
        sql("DELETE FROM talvo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 1");
        sql("DELETE FROM talvo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente = 1");
        // Without this a document number written in the round before would stay on movements 501
        // and 502 and hide a case in which nothing is written.
        sql("UPDATE talvo_ven.conta_corrente_produto SET documento = NULL");
        sql(QStringLiteral("UPDATE talvo_mat.nota_saida_sequencia SET sequencia_nota = %1").arg(QLatin1String(c.contadorAntes)));
        sql(QStringLiteral("UPDATE talvo.config_talvo SET controla_formulario = %1").arg(QLatin1String(c.controla)));
        sink.deliveries.clear();
        // The explicit std::function gives the two branches a common type; a lambda and nullptr
        // have none. A null hook also removes the one set by an earlier case.
        sink.onSetup = c.cancela ? std::function<bool(TRDprint&)>([](TRDprint&) { return false; }) : nullptr;
        devolucaoCom(1, 1, c.situacao, c.situacaoNota);
        // The update has no condition and marks all returns. Return 1 is deleted and built again
        // in the next round, so its type does not carry over.
        if (c.tipo)
            sql(QStringLiteral("UPDATE talvo_ven.devolucao_cliente SET tipo_nota = '%1'").arg(QLatin1String(c.tipo)));
        seleciona({1});
        if (c.cancela) {
            EXPECT_THROW(imprime(), ui::SilentAbort);
            EXPECT_TRUE(trabalhos().empty());
        } else {
            imprime();
            ASSERT_EQ(trabalhos().size(), 1u);
            // Row 61 from column 5 on, trimmed: what remains is the number with its leading zeros.
            EXPECT_EQ(pageLines(paginas()[0]).value(60).mid(4).trimmed().toStdString(), c.impresso);
        }
        // The number is turned into text before NVL, so that a missing one can be shown as the
        // word NULL beside the state.
        EXPECT_EQ(rows("SELECT situacao, NVL(TO_CHAR(numero_nota_entrada), 'NULL') FROM talvo_ven.devolucao_cliente "
                       "WHERE id_devolucao_cliente = 1")
                      .toStdString(),
                  c.devolucao);
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1").toStdString(),
                  c.contador);
        EXPECT_EQ(rows("SELECT NVL(documento, 0) FROM talvo_ven.conta_corrente_produto WHERE sequencial_conta_corrente "
                       "IN (501, 502) ORDER BY sequencial_conta_corrente")
                      .toStdString(),
                  c.lotes);
        EXPECT_EQ(rows("SELECT NVL(documento, 0) FROM talvo_ven.conta_corrente_produto WHERE sequencial_conta_corrente = 599")
                      .toStdString(),
                  "0");
    }
    // The last case leaves a hook that cancels, so it is removed here.
    sink.onSetup = nullptr;
}

// A numbering that fails rolls its transaction back and passes the error on: the return
// keeps its state, no transaction is left open and no page of it prints.
TEST_F(QuebralDevolucao, AFailedNumberingLeavesNothingBehind)
{
    devolucaoCom(1, 1);
    seleciona({1});
    // Dropping the counter's table makes the draw fail after the return has been selected and
    // before it has a number. SetUp left controla_formulario at 0, so this run does need the
    // counter.
    sql("DROP TABLE talvo_mat.nota_saida_sequencia");
    EXPECT_ANY_THROW(imprime());
    // Asked right after the failure and before any other query, so it is the layout's own rollback
    // that is seen.
    EXPECT_FALSE(db->InTransaction());
    EXPECT_TRUE(trabalhos().empty());
    EXPECT_EQ(rows("SELECT situacao, NVL(TO_CHAR(numero_nota_entrada), 'NULL') FROM talvo_ven.devolucao_cliente "
                   "WHERE id_devolucao_cliente = 1"),
              "A|NULL");
    EXPECT_EQ(rows("SELECT NVL(documento, 0) FROM talvo_ven.conta_corrente_produto WHERE sequencial_conta_corrente = 501"),
              "0");
}

// The first returned invoice of the job's first return chooses the address of every
// return: its rural property (the district a blank), or the clients' own.
TEST_F(QuebralDevolucao, ThePropertyOfTheFirstReturnedInvoice)
{
    // The address cell joins the property's name and its street with a hyphen, giving "SITIO
    // ALEGRE-ESTRADA 10".
    sql("INSERT INTO talvo_agr.propriedade_rural (id_propriedade_rural, nome, endereco, cidade, cep, uf, inscricao_estadual) "
        "VALUES (7, 'SITIO ALEGRE', 'ESTRADA 10', 'ITU', '13300-000', 'SP', '123456789')");
    // notaComPropriedade names the invoice that gets property 7. Return 1 refers to invoice 11 and
    // return 2 to invoice 12, so 12 puts the property on the second return alone, and then both
    // pages must keep the client's address.
    struct Caso {
        const char* nome;
        int notaComPropriedade; // 0: none
        const char* endereco;
        const char* cidade;
        const char* inscricao;
    } casos[] = {
        {"property on the first return's invoice", 11, "SITIO ALEGRE-ESTRADA 10", "ITU", "123456789"},
        {"property on the second return's invoice only", 12, "RUA A 10", "SAO PAULO", "110042490114"},
        {"no property", 0, "RUA A 10", "SAO PAULO", "110042490114"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The property is cleared from all invoices first, so a case does not inherit the one
        // before.
        sql("UPDATE talvo_mat.nota_saida SET id_propriedade_rural = NULL");
        if (c.notaComPropriedade)
            sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET id_propriedade_rural = 7 WHERE sequencial_nota_saida = %1")
                    .arg(c.notaComPropriedade));
        sql("UPDATE talvo_ven.devolucao_cliente SET situacao = 'I'");
        sink.deliveries.clear();
        // rows gives an empty text when the return does not exist, so the two returns are built in
        // the first round and reused later.
        if (!rows("SELECT 1 FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1").size()) {
            devolucaoCom(1, 1, "I");
            devolucao(2, 302, "I");
            // devolucao ties the return to invoice 11. That link is replaced by one to invoice 12,
            // or both returns would share the invoice that decides the address.
            sql("DELETE FROM talvo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente = 2");
            notaReferenciada(2, 12);
        }
        seleciona({1, 2});
        imprime();
        ASSERT_EQ(trabalhos().size(), 1u);
        ASSERT_EQ(paginas().size(), 2u);
        // Both pages are checked against the same values, since the choice made from the first
        // return holds for the whole job.
        for (const Page& pagina : paginas()) {
            const QStringList l = pageLines(pagina);
            EXPECT_EQ(l[11].mid(1, 46).trimmed().toStdString(), c.endereco);
            // The district is compared without trimming, over its full 25 columns from column 48:
            // with the property these must all be blanks, not the client's CENTRO.
            EXPECT_EQ(l[11].mid(47, 25).toStdString(), c.notaComPropriedade == 11 ? std::string(25, ' ') : "CENTRO                   ");
            EXPECT_EQ(l[13].mid(1, 20).trimmed().toStdString(), c.cidade);
            EXPECT_EQ(l[13].mid(63).trimmed().toStdString(), c.inscricao);
        }
    }
}

} // namespace
} // namespace talvo::test
