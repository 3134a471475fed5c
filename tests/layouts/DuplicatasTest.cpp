// The trade bills against golden bills written from their lines and cells: the text-file
// bills as the bytes that reach the port "PRN" (ESC SI, Windows-1252, CR LF, ESC DC2),
// the component bills as pages; the amount in words split into its lines, "C/Apresen."
// for a bill due on its issue day, and the titles marked only once their bill went out.

#include "tests/layouts/NotaSaidaFixture.h"

#include "layouts/tradebill/U_Impressao_Duplicata_Bermuno.h"
#include "layouts/tradebill/U_Impressao_Duplicata_Ormelo.h"
#include "layouts/tradebill/U_Impressao_Duplicata_Ostrova.h"
#include "layouts/tradebill/U_Impressao_Duplicata_Quebral.h"
#include "layouts/tradebill/U_Impressao_Duplicata_Zoltara.h"
#include "platform/db/Query.h"
#include "platform/textprint/Destination.h"
#include "platform/textprint/TRDprint.h"
#include "tests/support/PaginaEsperada.h"

#include <QFile>
#include <QTemporaryDir>

namespace talvo::test {
namespace {

using namespace textprint;
using Layout = void (*)(void*);

// "setecentos e setenta e sete mil quatrocentos e setenta e sete reais e cinquenta e
// sete centavos": 95 characters.
const QString kPalavras95 = QStringLiteral("SETECENTOS E SETENTA E SETE MIL QUATROCENTOS E SETENTA E SETE REAIS E "
                                           "CINQUENTA E SETE CENTAVOS");

// The three helpers build golden text as raw bytes: a run of blanks, a line with its CR LF, and
// accented text in one byte per character. The bills are compared byte for byte, so a blank at the
// end of a line counts as much as a letter.
QByteArray b(int n) { return QByteArray(n, ' '); }
QByteArray l(const QByteArray& s = {}) { return s + "\r\n"; }
// Latin-1 and Windows-1252 give the same bytes for the accented capitals used here (Ç is C7, Ã is
// C3). Characters in the range 80 to 9F, such as the euro sign, differ between the two, so golden
// text with one of them can't go through this helper.
QByteArray cp(const QString& s) { return s.toLatin1(); }

// Fixture of the text-file bills. Notes 1 and 2 have one title each, 11 and 12, and title 19
// belongs to note 90, which no test selects. The states G, A and G are chosen so that a run over
// notes 1 and 2 shows which titles its mark touches and which it must leave alone.
class Duplicatas : public NotaSaidaFixture {
protected:
    void SetUp() override
    {
        NotaSaidaFixture::SetUp();
        ASSERT_TRUE(pasta.isValid());
        // The port is mapped to a file in the temporary directory, so what a layout sends to PRN
        // can be read back by impresso(). The mapping has to be in place before a layout runs.
        porta = pasta.filePath(QStringLiteral("prn.bin"));
        PortMap::set(QStringLiteral("PRN"), QStringLiteral("file:") + porta);
        sql("INSERT INTO talvo_fin.cidade (id_cidade, codigo, descricao, uf) VALUES (1, 1, 'SAO PAULO', 'SP')");
        sql("UPDATE talvo_fin.cliente SET codigo_cidade = 1, razao_social = 'AÇOUGUE SÃO JOÃO LTDA'");
        nota(1, 3001);
        nota(2, 3002);
        titulo(1, 11, QStringLiteral("3001-1"), QStringLiteral("2027-01-14"), 777477.57);
        titulo(2, 12, QStringLiteral("3002-1"), QStringLiteral("2026-12-14"), 80);
        // A title of a note left out of the selection.
        titulo(90, 19, QStringLiteral("900-1"), QStringLiteral("2027-01-20"), 5);
        sql("UPDATE talvo_fin.titulo_receber SET data_emissao = DATE '2026-12-14', situacao_duplicata = 'G'");
        // The amount is stored again as an SQL literal, so the cents of 777.477,57 and the 95
        // characters of its words don't depend on how the double handed to titulo() was written
        // into its statement.
        sql("UPDATE talvo_fin.titulo_receber SET valor = 777477.57 WHERE sequencial_titulo_receber = 11");
        // The mark only moves a generated bill to printed.
        sql("UPDATE talvo_fin.titulo_receber SET situacao_duplicata = 'A' WHERE sequencial_titulo_receber = 12");
    }
    // The port map and the lp program are set through calls that belong to no fixture object, so a
    // test that points PRN at a failing queue would otherwise pass that setting on to the next
    // test.
    void TearDown() override
    {
        PortMap::clear();
        setLpProgram(QString());
        NotaSaidaFixture::TearDown();
    }
    // A file that was never written reads as empty, so a layout that printed nothing fails in the
    // comparison with the golden bytes and not here.
    QByteArray impresso() const
    {
        QFile f(porta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Gives title and state pairs in title order, as in "11|I;12|A;19|G". Title 19 is listed as
    // well, so a mark that reaches beyond the selected notes shows up in each comparison.
    std::string marcas()
    {
        return rows("SELECT sequencial_titulo_receber, situacao_duplicata FROM talvo_fin.titulo_receber ORDER BY 1")
            .toStdString();
    }
    // Runs a bill from the window's trade-bill button state: notes 1 and 2 selected.
    void imprime(Layout layout)
    {
        seleciona({1, 2});
        // Key 1 is emptied before it is filled, because a test may print more than once: without
        // this the second call would list notes 1 and 2 twice.
        sql("DELETE FROM talvo.clausula_in WHERE chave = 1");
        for (int n : {1, 2})
            sql(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (1, %1)").arg(n));
        layout(variavel());
    }

    // Note 3 of load 7 on its own order, billed without titles on a condition of two
    // instalments, 30 and 60 days.
    void notaSemTitulo()
    {
        // Two instalments of 30 and 60 days give the due dates the golden bills expect: from the
        // issue on 14/12/2026, 30 days lead to 13/01/2027 and 60 days to 12/02/2027.
        sql("INSERT INTO talvo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, "
            "descricao, numero_parcelas) VALUES (4, '30/60', '30 E 60 DIAS', 2)");
        sql("INSERT INTO talvo_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, "
            "numero_parcela, quantidade_dias) VALUES (1, 4, 1, 30)");
        sql("INSERT INTO talvo_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, "
            "numero_parcela, quantidade_dias) VALUES (2, 4, 2, 60)");
        // Another condition's instalment stays off the bills.
        sql("INSERT INTO talvo_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, "
            "numero_parcela, quantidade_dias) VALUES (3, 5, 1, 90)");
        // The order joins what the fallback tests need: load 7, representative 3, to whom they
        // give a commission type, and payment condition 4 with its two instalments.
        sql("INSERT INTO talvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
            "sequencial_romaneio, id_especie_cobranca, codigo_representante, sequencial_condicao_pagamento) "
            "VALUES (70, 7001, 1, 1, 7, 1, 3, 4)");
        nota(3, 3003, 1234.5);
        // The note must exist before it can be moved to order 70, and through that order it gets
        // condition 4.
        sql("UPDATE talvo_mat.nota_saida SET sequencial_pedido = 70 WHERE sequencial_nota_saida = 3");
    }

    QTemporaryDir pasta;
    QString porta;
};

// The Ostrova bill of a note's title; `palavras` the amount in words, its lines of 90.
QByteArray ostrova(const QByteArray& nota, const QByteArray& valor, const QByteArray& titulo,
                   const QByteArray& vencimento, const QString& palavras)
{
    // Each golden bill is exactly 36 lines, the line with the control code included: 5 up to the
    // blanks, 4 with the date, 1 with the amounts, 6 blank, 6 for the customer, 2 blank, 3 for the
    // words and 9 to the end. One line more or less would shift every bill after it on the
    // continuous form.
    QByteArray s = l("\x1b\x0f") + l() + l() + l() + l();
    s += l(b(90) + "14/12/2026") + l() + l() + l();
    // The gaps are fixed runs of blanks and not columns, so a shorter amount pulls the rest of the
    // line to the left. The title starts after 38 + 6 + 17 + 10 + 17 = 88 characters with
    // 777.477,57, but after 83 with 80,00.
    s += l(b(38) + nota + b(17) + valor + b(17) + titulo + b(9) + vencimento);
    for (int i = 0; i < 6; ++i)
        s += l();
    s += l(b(47) + cp(QStringLiteral("AÇOUGUE SÃO JOÃO LTDA")));
    s += l(b(47) + "RUA A 10");
    s += l(b(47) + "SAO PAULO" + b(54) + "SP");
    s += l(b(47) + "SAO PAULO - SP" + b(43) + "01001-000");
    s += l(b(47) + "RUA A 10");
    s += l(b(47) + "11222333000181" + b(43) + "110042490114");
    s += l() + l();
    // Three lines are written whatever the length of the words. The 95 characters fill the first
    // line with 90, leave "TAVOS" for the second, and the third is its 47 blanks alone, since
    // mid() past the end yields an empty string.
    for (int i = 0; i < 3; ++i)
        s += l(b(47) + cp(palavras.mid(i * 90, 90)));
    for (int i = 0; i < 9; ++i)
        s += l();
    return s;
}

TEST_F(Duplicatas, OstrovaSendsEveryBillToThePortAndMarksItsTitles)
{
    imprime(layouts::ImprimeDuplicataOstrova);
    // ESC SI opens each bill, while ESC DC2 comes once, after the last one. Title 12 is due on its
    // issue day and still prints the date 14/12/2026 here; the words "C/Apresen." belong to the
    // component bills.
    const QByteArray esperado = ostrova("003001", "777.477,57", "3001-1", "14/01/2027", kPalavras95)
        + ostrova("003002", "80,00", "3002-1", "14/12/2026", QStringLiteral("OITENTA REAIS")) + l("\x1b\x12");
    // The split at 90 is tested only while the words are longer than one line, so their length is
    // checked before the bytes are compared.
    ASSERT_EQ(kPalavras95.size(), 95);
    EXPECT_EQ(impresso().toStdString(), esperado.toStdString());
    EXPECT_EQ(marcas(), "11|I;12|A;19|G");
}

TEST_F(Duplicatas, APortThatFailsLeavesNoBillMarked)
{
    // This replaces the file mapping of SetUp. The command false ends with a failure status, so
    // the queue refuses the job without a printer being involved.
    PortMap::set(QStringLiteral("PRN"), QStringLiteral("queue:duplicatas"));
    setLpProgram(QStringLiteral("false"));
    seleciona({1, 2});
    // A try block is used because the text of the error is checked as well as its type. Reaching
    // ADD_FAILURE means that the layout returned normally.
    try {
        layouts::ImprimeDuplicataOstrova(variavel());
        ADD_FAILURE() << "no error";
    } catch (const PrintError& e) {
        EXPECT_EQ(e.message().toStdString(), "A fila de impressão \"duplicatas\" recusou o trabalho.");
    }
    // Title 11 is in state G and would have become I, so its unchanged state shows that the mark
    // waits until the port has taken the bytes.
    EXPECT_EQ(marcas(), "11|G;12|A;19|G");
}

// The Ormelo bill: the issue date two lines further down, town and postal code on one line.
QByteArray ormelo(const QByteArray& nota, const QByteArray& valor, const QByteArray& titulo,
                  const QByteArray& vencimento, const QString& palavras)
{
    QByteArray s = l("\x1b\x0f");
    for (int i = 0; i < 6; ++i)
        s += l();
    s += l(b(90) + "14/12/2026") + l() + l();
    s += l(b(38) + nota + b(17) + valor + b(17) + titulo + b(9) + vencimento);
    for (int i = 0; i < 4; ++i)
        s += l();
    s += l(b(47) + cp(QStringLiteral("AÇOUGUE SÃO JOÃO LTDA")));
    s += l(b(47) + "RUA A 10");
    s += l(b(47) + "SAO PAULO" + b(11) + "SP" + b(8) + "01001-000");
    s += l(b(47) + "SAO PAULO - SP");
    s += l(b(47) + "11222333000181" + b(43) + "110042490114");
    s += l();
    for (int i = 0; i < 3; ++i)
        s += l(b(47) + cp(palavras.mid(i * 90, 90)));
    for (int i = 0; i < 12; ++i)
        s += l();
    return s;
}

TEST_F(Duplicatas, OrmeloPrintsTheTitlesOfTheNotesUnderKeyZero)
{
    imprime(layouts::ImprimeDuplicataOrmelo);
    EXPECT_EQ(impresso().toStdString(),
              (ormelo("003001", "777.477,57", "3001-1", "14/01/2027", kPalavras95)
               + ormelo("003002", "80,00", "3002-1", "14/12/2026", QStringLiteral("OITENTA REAIS")) + l("\x1b\x12"))
                  .toStdString());
    EXPECT_EQ(marcas(), "11|I;12|A;19|G");
}

// A dealer's load whose note has no title: the window's notes-without-titles text, one
// bill per instalment, nothing to mark; the window keeps the text.
TEST_F(Duplicatas, OrmeloFallsBackToTheNotesWithoutTitlesOfADealersLoad)
{
    notaSemTitulo();
    janela();
    sql("INSERT INTO talvo_fin.representante_comissao (codigo_representante, codigo_tipo_comissao) VALUES (3, 3)");
    seleciona({3});
    layouts::ImprimeDuplicataOrmelo(variavel());
    const QString palavras = QStringLiteral("MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA CENTAVOS");
    // Both instalments carry the whole amount of the note, 1.234,50, and not half of it. The
    // title's place shows the bare note number 3003, as there is no title whose number could be
    // printed.
    EXPECT_EQ(impresso().toStdString(),
              (ormelo("003003", "1.234,50", "3003", "13/01/2027", palavras)
               + ormelo("003003", "1.234,50", "3003", "12/02/2027", palavras) + l("\x1b\x12"))
                  .toStdString());
    EXPECT_EQ(janela().sql_impressao_duplicata, janela().query(QStringLiteral("Q_DuplicataSemTitulo"))->SQL().Text());
    EXPECT_EQ(marcas(), "11|G;12|A;19|G");
}

// Bermuno's own statement: the titles of the notes under key 0 and a bill per instalment
// of a note without titles; the address fitted to 66 before the district; nothing marked.
TEST_F(Duplicatas, BermunoPrintsTitlesAndTheInstalmentsOfANoteWithoutTitles)
{
    notaSemTitulo();
    // The street has 68 characters. Cut to 66 it loses the last two letters of RIO, and the house
    // number 10 behind it disappears altogether, which is why the expected address ends in "DO R".
    sql("UPDATE talvo_fin.cliente SET endereco = 'RUA DAS AMOREIRAS DO JARDIM BOTANICO DE CIMA E DE BAIXO PERTO DO RIO', "
        "numero = '10'");
    // Note 2 has a title and note 3 has none, so one run must give both kinds of bill, the title's
    // first. The layout is called directly because imprime() always selects notes 1 and 2.
    seleciona({2, 3});
    layouts::ImprimeDuplicataBermuno(variavel());
    const QByteArray endereco = "RUA DAS AMOREIRAS DO JARDIM BOTANICO DE CIMA E DE BAIXO PERTO DO R";
    // Again 36 lines for each bill, with margins of its own: the date after 98 blanks, the amounts
    // after 35, and the customer and the words after 39.
    const auto bill = [&](const QByteArray& nota, const QByteArray& valor, const QByteArray& titulo,
                          const QByteArray& vencimento, const QString& palavras) {
        QByteArray s = l("\x1b\x0f");
        for (int i = 0; i < 5; ++i)
            s += l();
        s += l(b(98) + "14/12/2026") + l() + l() + l();
        s += l(b(35) + nota + b(17) + valor + b(17) + titulo + b(13) + vencimento);
        for (int i = 0; i < 4; ++i)
            s += l();
        s += l(b(39) + cp(QStringLiteral("AÇOUGUE SÃO JOÃO LTDA")));
        s += l(b(39) + endereco + b(10) + "CENTRO");
        s += l(b(39) + "SAO PAULO" + b(53) + b(3) + "SP" + b(8) + "01001-000");
        s += l(b(39) + "SAO PAULO - SP");
        s += l(b(39) + "11222333000181" + b(44) + "110042490114");
        s += l();
        for (int i = 0; i < 3; ++i)
            s += l(b(39) + cp(palavras.mid(i * 90, 90)));
        for (int i = 0; i < 12; ++i)
            s += l();
        return s;
    };
    const QString mil = QStringLiteral("MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA CENTAVOS");
    EXPECT_EQ(impresso().toStdString(),
              (bill("003002", "80,00", "3002-1", "14/12/2026", QStringLiteral("OITENTA REAIS"))
               + bill("003003", "1.234,50", "3003", "13/01/2027", mil)
               + bill("003003", "1.234,50", "3003", "12/02/2027", mil) + l("\x1b\x12"))
                  .toStdString());
    EXPECT_EQ(marcas(), "11|G;12|A;19|G");
}

// The component bills: titles 11 and 12 under key 2 with their billing place, a property
// of the co-operative for title 12's sale, observations and an agreement for title 11.
class DuplicatasComponente : public Duplicatas {
protected:
    void SetUp() override
    {
        Duplicatas::SetUp();
        // All titles are put in state G, which undoes the A that the base fixture gave title 12,
        // so here both printed titles can move to I.
        sql("UPDATE talvo_fin.titulo_receber SET situacao_duplicata = 'G', codigo_representante = 3");
        // Title 11 has an abatement and a discount at once, which separates the two layouts:
        // Zoltara prints the abatement of 10 and Quebral the discount of 3,5 with its date.
        sql("UPDATE talvo_fin.titulo_receber SET abatimento = 10, desconto = 3.5, data_desconto = DATE '2026-12-20' "
            "WHERE sequencial_titulo_receber = 11");
        sql("UPDATE talvo_fin.titulo_receber SET desconto = 2.5, data_desconto = DATE '2026-12-10' "
            "WHERE sequencial_titulo_receber = 12");
        // A settled title under key 2 stays off the bills.
        titulo(1, 13, QStringLiteral("3001-2"), QStringLiteral("2027-02-14"), 40);
        sql("UPDATE talvo_fin.titulo_receber SET data_emissao = DATE '2026-12-14', situacao_duplicata = 'G', "
            "data_baixa = DATE '2026-12-16' WHERE sequencial_titulo_receber = 13");
        sql("UPDATE talvo_fin.cliente SET endereco_cobranca = 'AVENIDA DOS COBRADORES DE TITULOS EM ATRASO', "
            "numero_cobranca = '99', cep_cobranca = '02002-000', cidade_cobranca = 'GUARULHOS', uf_cobranca = 'SP'");
        sql("INSERT INTO talvo_coop.propriedade_rural (id_propriedade_rural, descricao, endereco, cidade, cep, uf, "
            "inscricao_produtor) VALUES (1, 'SITIO BOA VISTA', 'ESTRADA VELHA KM 5', 'IBIUNA', '18150-000', 'SP', 'P-123')");
        // The property is reached from title 12 through its sale: the title's relation row points
        // to sale 1, and that sale to property 1. Title 11 has no such link and keeps the
        // customer's own address.
        sql("INSERT INTO talvo_fin.venda_pdv (id_venda_pdv, codigo_empresa, id_propriedade_rural) VALUES (1, 1, 1)");
        sql("UPDATE talvo_fin.relacionamento_titulo_receber SET id_venda_pdv = 1 WHERE sequencial_titulo_receber = 12");
        sql("INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao) "
            "VALUES (5, 'ABATIMENTO', 'A')");
        sql("INSERT INTO talvo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
            "codigo_instrucao_cobranca) VALUES (1, 11, 5)");
        sql("INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
            "desconto_contratual) VALUES (1, 50, 1, 2)");
        int id = 0;
        // The fourth observation is stored as plain text but printed as an amount ten characters
        // wide, so '12' becomes "     12,00" and '3' becomes "      3,00".
        for (const char* o : {"'A1', 'B1', 'C1', '12'", "'A2', 'B2', 'C2', '3'"})
            sql(QStringLiteral("INSERT INTO talvo_fin.titulo_receber_observacao (id_titulo_receber_observacao, "
                               "sequencial_titulo_receber, observacao1, observacao2, observacao3, observacao4) "
                               "VALUES (%1, 11, %2)")
                    .arg(++id)
                    .arg(QLatin1String(o)));
        // An observation of another title; if the layout read observations without regard to the
        // title, OUTRA would appear on the bill.
        sql("INSERT INTO talvo_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber, "
            "observacao1) VALUES (9, 19, 'OUTRA')");
        for (int t : {11, 12, 13})
            sql(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (2, %1)").arg(t));
    }

    // ASSERT macros can't be used in a function that returns a value, so a missing job is reported
    // with ADD_FAILURE and an empty static page is returned, to which the reference stays valid.
    // The list of jobs is local, but its entries are pointers, so the page outlives the list.
    const Page& pagina(size_t job)
    {
        static const Page vazia;
        const auto jobs = trabalhos();
        if (jobs.size() <= job || jobs[job]->job.pages.empty()) {
            ADD_FAILURE() << "no job " << job;
            return vazia;
        }
        return jobs[job]->job.pages[0];
    }

    // What both of Zoltara's bills print alike.
    static PaginaEsperada zoltara()
    {
        PaginaEsperada p(36);
        p.em(7, 56, "14 DE DEZEMBRO DE 2026");
        p.em(9, 7, "DEZEMBRO").em(9, 22, "2026");
        p.em(11, 38, "R$");
        p.em(15, 39, QStringLiteral("AÇOUGUE SÃO JOÃO LTDA"));
        // The billing address, number, postal code and town form one text cut at 70 characters, so
        // GUARULHOS ends at GUARU.
        p.em(18, 39, "AVENIDA DOS COBRADORES DE TITULOS EM ATRASO 99 - CEP.02002-000 - GUARU", comp17);
        p.em(19, 39, "CENTRO", comp17);
        p.em(20, 39, "11.222.333/0001-81", comp17);
        p.em(31, 29, "15").em(32, 29, "CARTEIRA").em(33, 29, "REPRESENTANTE.: 3 - JOAO VENDAS");
        return p;
    }
};

TEST_F(DuplicatasComponente, ZoltaraPrintsEachOpenTitleUnderKeyTwoAsAJobOfItsOwn)
{
    // The answer must be queued before the layout runs, since the question comes up during the
    // call. The prompt proposes "5,00%", and the "2%" given instead is what appears in the
    // conditions line of both bills.
    respostas.answerInput(QStringLiteral("2%"));
    layouts::ImprimeDuplicataZoltara(variavel());
    ASSERT_EQ(respostas.inputs().size(), 1u);
    EXPECT_EQ(respostas.inputs()[0].caption.toStdString(), "Condições Especiais");
    EXPECT_EQ(respostas.inputs()[0].value.toStdString(), "5,00%");
    ASSERT_EQ(trabalhos().size(), 2u);
    const QString condicoes = QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE 2% AO MES");

    // The abatement with the agreement's reference, not the discount; the observations
    // from row 13; the amount in words of 95 characters, asterisks after it.
    PaginaEsperada p = zoltara();
    p.em(11, 29, "3001-1", comp17).em(11, 41, "777.477,57").em(11, 53, "3001-1", comp17);
    p.em(11, 62, "14/01/2027", comp12);
    p.em(13, 2, "A1").em(13, 5, "B1").em(13, 13, "C1").em(13, 17, "     12,00");
    p.em(14, 2, "A2").em(14, 5, "B2").em(14, 13, "C2").em(14, 17, "      3,00");
    p.em(13, 36, "R$ 10 REF. ACORDO COMERCIAL", comp17);
    p.em(14, 38, condicoes, comp17);
    p.em(16, 39, "RUA A 10").em(17, 39, "SAO PAULO").em(17, 66, "01001-000", comp17).em(17, 77, "SP", comp17);
    p.em(20, 66, "110042490114", comp17);
    // The words are padded to three lines of 43, 129 characters in all: 95 for the words, one
    // blank and 33 asterisks.
    const QString palavras = kPalavras95 + u' ' + QString(33, u'*');
    for (int i = 0; i < 3; ++i)
        p.em(22 + i, 38, palavras.mid(i * 43, 43));
    confere(pagina(0), p);
    EXPECT_EQ(pagina(0).columns, 108);
    EXPECT_EQ(pagina(0).lines, 36);

    // Due on its issue day; the discount and its date; the co-operative's property.
    PaginaEsperada q = zoltara();
    q.em(11, 29, "3002-1", comp17).em(11, 41, "     80,00").em(11, 53, "3002-1", comp17);
    q.em(11, 62, "C/Apresen.", comp12);
    q.em(13, 38, "2,5").em(13, 60, "10/12/2026");
    q.em(14, 38, condicoes, comp17);
    q.em(16, 39, "ESTRADA VELHA KM 5").em(17, 39, "IBIUNA").em(17, 66, "18150-000", comp17).em(17, 77, "SP", comp17);
    q.em(20, 66, "P-123", comp17);
    q.em(22, 38, QStringLiteral("OITENTA REAIS ") + QString(29, u'*'));
    q.em(23, 38, QString(43, u'*')).em(24, 38, QString(43, u'*'));
    confere(pagina(1), q);

    // The jobs were made 108 columns wide, yet the window's component stands at 80 again
    // afterwards. Quebral's pages are expected at 80 columns.
    EXPECT_EQ(janela().RDPrintDup->TamanhoQteColunas, 80);
    EXPECT_EQ(marcas(), "11|I;12|I;13|G;19|G");
}

TEST_F(DuplicatasComponente, ZoltaraAsksTheSpecialConditionsOncePerPrint)
{
    // A blank answer gives no conditions line at all, while a cancelled prompt (nullopt) keeps the
    // proposed 5,00%.
    const struct {
        std::optional<QString> resposta;
        const char* condicoes;
    } casos[] = {
        {QStringLiteral("  "), ""},
        {std::nullopt, "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES"},
    };
    for (const auto& c : casos) {
        // The window remembers in this flag that the question has been asked. Clearing it makes
        // each pass a new print; the call after the loop leaves it set and so must not ask.
        janela().VerificouCondEspeciais = false;
        respostas.answerInput(c.resposta);
        layouts::ImprimeDuplicataZoltara(variavel());
        EXPECT_EQ(janela().CondEspeciais.toStdString(), c.condicoes);
    }
    // A second bill of the same print asks nothing.
    const size_t perguntas = respostas.inputs().size();
    layouts::ImprimeDuplicataZoltara(variavel());
    EXPECT_EQ(respostas.inputs().size(), perguntas);
    EXPECT_EQ(perguntas, 2u);
}

TEST_F(DuplicatasComponente, ZoltaraWithNoTitleUnderKeyTwoAsksAndPrintsNothing)
{
    sql("DELETE FROM talvo.clausula_in WHERE chave = 2");
    respostas.answerInput(QStringLiteral("5,00%"));
    layouts::ImprimeDuplicataZoltara(variavel());
    // The question is asked even when there is nothing to print, so the answer is needed although
    // no job follows.
    EXPECT_EQ(respostas.inputs().size(), 1u);
    EXPECT_TRUE(trabalhos().empty());
}

TEST_F(DuplicatasComponente, ZoltaraLeavesTheTitleOfACancelledSetupUnmarked)
{
    int setups = 0;
    // The first setup returns false, as a user who cancels would, and the later ones return true.
    // Cancelling skips that one title and not the rest of the run: title 11 stays at G and title
    // 12 is printed and marked.
    sink.onSetup = [&](TRDprint&) { return ++setups != 1; };
    respostas.answerInput(QStringLiteral("5,00%"));
    layouts::ImprimeDuplicataZoltara(variavel());
    ASSERT_EQ(trabalhos().size(), 1u);
    EXPECT_EQ(setups, 2);
    EXPECT_EQ(marcas(), "11|G;12|I;13|G;19|G");
}

// Quebral: the window's titles of the notes under key 1, title 12 linked to an index
// worth `cotacao` on the notes' issue day.
class DuplicatasQuebral : public DuplicatasComponente {
protected:
    void SetUp() override
    {
        DuplicatasComponente::SetUp();
        // Title 13 belongs to note 1, and Quebral chooses titles by note and not by title, so it
        // is removed to leave one title to each note.
        sql("DELETE FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 13");
        sql("INSERT INTO talvo_fin.indice (codigo_indice, descricao, mascara) VALUES (2, 'DOLAR', '###,##0.0000')");
        // The rate in force is the latest one up to the issue day, so the value of 1 December
        // serves the issue on the 14th. 80,00 at 5,25 gives 420,00; the rate of the 20th would
        // give 720,00.
        sql("INSERT INTO talvo_fin.cotacao_indice (codigo_indice, data, valor) VALUES (2, DATE '2026-12-01', 5.25)");
        // A later value is not the issue day's.
        sql("INSERT INTO talvo_fin.cotacao_indice (codigo_indice, data, valor) VALUES (2, DATE '2026-12-20', 9)");
        sql("UPDATE talvo_fin.titulo_receber SET codigo_indice = 2, mora_diaria = 0.33 WHERE sequencial_titulo_receber = 12");
        // The index is read at the issue of a note of the title's order: all of them share the day.
        sql("UPDATE talvo_mat.nota_saida SET data_emissao = DATE '2026-12-14' WHERE sequencial_nota_saida = 91");
    }
    static PaginaEsperada quebral()
    {
        PaginaEsperada p(36);
        p.em(7, 39, "14 DE DEZEMBRO DE 2026");
        p.em(12, 3, "R$").em(12, 5, "  1.500,00").em(12, 28, "R$");
        p.em(14, 43, "_", comp12);
        p.em(18, 27, QStringLiteral("AÇOUGUE SÃO JOÃO LTDA"));
        p.em(19, 27, "AVENIDA DOS COBRADORES DE TITULOS EM ATRASO");
        p.em(20, 27, "GUARULHOS").em(20, 63, "SP", comp17);
        p.em(21, 27, "GUARULHOS").em(21, 63, "02002-000", comp17);
        p.em(22, 27, "11.222.333/0001-81", comp17).em(22, 59, "110042490114", comp17);
        p.em(32, 23, "14").em(32, 29, "12").em(32, 35, "2026");
        return p;
    }
};

TEST_F(DuplicatasQuebral, QuebralPrintsTheTitlesOfKeyOneAtTheirIndexValue)
{
    imprime(layouts::ImprimeDuplicataQuebral);
    ASSERT_EQ(trabalhos().size(), 2u);
    EXPECT_EQ(respostas.inputs().size(), 0u);
    EXPECT_EQ(sink.setupCount, 2);

    // A title without an index row is worth nothing: 0,00 and its words.
    PaginaEsperada p = quebral();
    // Title 11 is stored with 777.477,57, but it was given no index, so that amount must not
    // appear anywhere on its bill. Its daily interest was not set either and prints as 0,00.
    p.em(12, 16, "3001").em(12, 30, "      0,00").em(12, 41, "3001-1").em(12, 53, "14/01/2027", comp12);
    p.em(14, 28, "3,5").em(14, 50, "20/12/2026");
    p.em(24, 28, QStringLiteral("ZERO REAIS ") + QString(32, u'*'));
    p.em(25, 28, QString(43, u'*')).em(26, 28, QString(43, u'*'));
    p.em(30, 27, " 0,00");
    confere(pagina(0), p);
    EXPECT_EQ(pagina(0).columns, 80);

    // 80,00 at 5,25: 420,00.
    PaginaEsperada q = quebral();
    q.em(12, 16, "3002").em(12, 30, "    420,00").em(12, 41, "3002-1").em(12, 53, "C/Apresen.", comp12);
    q.em(14, 28, "2,5").em(14, 50, "10/12/2026");
    q.em(24, 28, QStringLiteral("QUATROCENTOS E VINTE REAIS ") + QString(16, u'*'));
    q.em(25, 28, QString(43, u'*')).em(26, 28, QString(43, u'*'));
    q.em(30, 27, " 0,33");
    confere(pagina(1), q);
    // Both titles were in state G and could have been marked, so this shows that Quebral leaves
    // the states alone.
    EXPECT_EQ(marcas(), "11|G;12|G;19|G");
}

// A bill that fails takes its pages out and ends its job; the bills before it stand.
TEST_F(DuplicatasQuebral, AnErrorInsideABillEndsItsJobWithoutItsPages)
{
    // 20.000.000,00 at 999.999.999: past what the amount in words can say.
    sql("UPDATE talvo_fin.cotacao_indice SET valor = 999999999 WHERE data = DATE '2026-12-01'");
    // The product is about 2 x 10^16, and it arises only in title 12, so the bill of title 11 is
    // already finished when the error comes.
    sql("UPDATE talvo_fin.titulo_receber SET valor = 20000000 WHERE sequencial_titulo_receber = 12");
    EXPECT_THROW(imprime(layouts::ImprimeDuplicataQuebral), std::out_of_range);
    // The failed job is still delivered, but without cells, and the component is closed again. A
    // job left open would stand in the way of the next bill printed through the same window.
    ASSERT_EQ(sink.deliveries.size(), 2u);
    EXPECT_TRUE(sink.deliveries[0].job.hasCells());
    EXPECT_FALSE(sink.deliveries[1].job.hasCells());
    EXPECT_FALSE(janela().RDPrintDup->jobOpen());
}

// A document without digits prints as stored; a person's gets the CPF shape.
TEST_F(DuplicatasQuebral, TheCustomersDocumentByItsKind)
{
    // The second document has ten digits, 1234567891. It is filled with a zero on the left to
    // eleven and then shaped, which gives 012.345.678-91; its own dots and dash are dropped first.
    const struct {
        const char *tipo, *cgc, *impresso;
    } casos[] = {
        {"F", "ISENTO", "ISENTO"},
        {"F", "123.456.789-1", "012.345.678-91"},
    };
    for (const auto& c : casos) {
        // The deliveries of the previous case are cleared, or the count of two jobs would fail in
        // the second pass and page 0 would still be that of the first.
        sink.deliveries.clear();
        sql(QStringLiteral("UPDATE talvo_fin.cliente SET tipo_pessoa = '%1', cgc = '%2'")
                .arg(QLatin1String(c.tipo), QLatin1String(c.cgc)));
        imprime(layouts::ImprimeDuplicataQuebral);
        ASSERT_EQ(trabalhos().size(), 2u);
        // Row 22 and column 27 of the form become 21 and 26 here, because lists and strings count
        // from zero. The width of 18 is that of a full company document such as
        // 11.222.333/0001-81.
        EXPECT_EQ(pageLines(pagina(0)).value(21).mid(26, 18).trimmed().toStdString(), c.impresso) << c.cgc;
    }
}

// A dealer's load whose note has no title: the notes-without-titles rows at their own
// value, one per instalment; the window's query has its own text again afterwards.
TEST_F(DuplicatasQuebral, QuebralFallsBackToTheNotesWithoutTitlesAndPutsItsTextBack)
{
    notaSemTitulo();
    // The text is read before the run, as the fallback replaces it for the time of the print, and
    // the last check compares against this copy.
    const QString projeto = janela().query(QStringLiteral("Q_Impressao_Duplicata_Quebral"))->SQL().Text();
    sql("INSERT INTO talvo_fin.representante_comissao (codigo_representante, codigo_tipo_comissao) VALUES (3, 3)");
    seleciona({3});
    // Key 1 is filled by hand, since imprime() would list notes 1 and 2, whose titles would keep
    // the fallback from being used.
    sql("INSERT INTO talvo.clausula_in (chave, numero) VALUES (1, 3)");
    layouts::ImprimeDuplicataQuebral(variavel());
    ASSERT_EQ(trabalhos().size(), 2u);
    const char* vencimentos[] = {"13/01/2027", "12/02/2027"};
    for (size_t i = 0; i < 2; ++i) {
        PaginaEsperada p = quebral();
        // The amount at column 5 takes the place of the 1.500,00 that quebral() put in the same
        // cell, because this note is worth 1.234,50.
        p.em(12, 5, "  1.234,50").em(12, 16, "3003").em(12, 30, "  1.234,50").em(12, 41, "3003");
        p.em(12, 53, vencimentos[i], comp12);
        p.em(14, 50, "_", comp12);
        // The 57 characters of the words are cut at 43 without regard to word ends, so CINQUENTA
        // is split after CINQ. The second line has 14 characters, a blank and 28 asterisks, again
        // 43.
        p.em(24, 28, "MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQ");
        p.em(25, 28, QStringLiteral("UENTA CENTAVOS ") + QString(28, u'*')).em(26, 28, QString(43, u'*'));
        p.em(30, 27, " 0,00");
        confere(pagina(i), p);
    }
    EXPECT_EQ(janela().query(QStringLiteral("Q_Impressao_Duplicata_Quebral"))->SQL().Text(), projeto);
}

} // namespace
} // namespace talvo::test
