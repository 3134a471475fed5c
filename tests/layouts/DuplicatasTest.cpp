// The trade bills against golden bills written from their lines and cells: the text-file
// bills as the bytes that reach the port "PRN" (ESC SI, Windows-1252, CR LF, ESC DC2),
// the component bills as pages; the amount in words split into its lines, "C/Apresen."
// for a bill due on its issue day, and the titles marked only once their bill went out.

#include "tests/layouts/NotaSaidaFixture.h"

#include "layouts/tradebill/U_Impressao_Duplicata_Bermuno.h"
#include "layouts/tradebill/U_Impressao_Duplicata_Ormelo.h"
#include "layouts/tradebill/U_Impressao_Duplicata_Ostrova.h"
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

QByteArray b(int n) { return QByteArray(n, ' '); }
QByteArray l(const QByteArray& s = {}) { return s + "\r\n"; }
QByteArray cp(const QString& s) { return s.toLatin1(); }

class Duplicatas : public NotaSaidaFixture {
protected:
    void SetUp() override
    {
        NotaSaidaFixture::SetUp();
        ASSERT_TRUE(pasta.isValid());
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
        sql("UPDATE talvo_fin.titulo_receber SET valor = 777477.57 WHERE sequencial_titulo_receber = 11");
        // The mark only moves a generated bill to printed.
        sql("UPDATE talvo_fin.titulo_receber SET situacao_duplicata = 'A' WHERE sequencial_titulo_receber = 12");
    }
    void TearDown() override
    {
        PortMap::clear();
        setLpProgram(QString());
        NotaSaidaFixture::TearDown();
    }
    QByteArray impresso() const
    {
        QFile f(porta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::string marcas()
    {
        return rows("SELECT sequencial_titulo_receber, situacao_duplicata FROM talvo_fin.titulo_receber ORDER BY 1")
            .toStdString();
    }
    // Runs a bill from the window's trade-bill button state: notes 1 and 2 selected.
    void imprime(Layout layout)
    {
        seleciona({1, 2});
        sql("DELETE FROM talvo.clausula_in WHERE chave = 1");
        for (int n : {1, 2})
            sql(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (1, %1)").arg(n));
        layout(variavel());
    }

    // Note 3 of load 7 on its own order, billed without titles on a condition of two
    // instalments, 30 and 60 days.
    void notaSemTitulo()
    {
        sql("INSERT INTO talvo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, "
            "descricao, numero_parcelas) VALUES (4, '30/60', '30 E 60 DIAS', 2)");
        sql("INSERT INTO talvo_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, "
            "numero_parcela, quantidade_dias) VALUES (1, 4, 1, 30)");
        sql("INSERT INTO talvo_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, "
            "numero_parcela, quantidade_dias) VALUES (2, 4, 2, 60)");
        // Another condition's instalment stays off the bills.
        sql("INSERT INTO talvo_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, "
            "numero_parcela, quantidade_dias) VALUES (3, 5, 1, 90)");
        sql("INSERT INTO talvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
            "sequencial_romaneio, id_especie_cobranca, codigo_representante, sequencial_condicao_pagamento) "
            "VALUES (70, 7001, 1, 1, 7, 1, 3, 4)");
        nota(3, 3003, 1234.5);
        sql("UPDATE talvo_mat.nota_saida SET sequencial_pedido = 70 WHERE sequencial_nota_saida = 3");
    }

    QTemporaryDir pasta;
    QString porta;
};

// The Ostrova bill of a note's title; `palavras` the amount in words, its lines of 90.
QByteArray ostrova(const QByteArray& nota, const QByteArray& valor, const QByteArray& titulo,
                   const QByteArray& vencimento, const QString& palavras)
{
    QByteArray s = l("\x1b\x0f") + l() + l() + l() + l();
    s += l(b(90) + "14/12/2026") + l() + l() + l();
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
    for (int i = 0; i < 3; ++i)
        s += l(b(47) + cp(palavras.mid(i * 90, 90)));
    for (int i = 0; i < 9; ++i)
        s += l();
    return s;
}

TEST_F(Duplicatas, OstrovaSendsEveryBillToThePortAndMarksItsTitles)
{
    imprime(layouts::ImprimeDuplicataOstrova);
    const QByteArray esperado = ostrova("003001", "777.477,57", "3001-1", "14/01/2027", kPalavras95)
        + ostrova("003002", "80,00", "3002-1", "14/12/2026", QStringLiteral("OITENTA REAIS")) + l("\x1b\x12");
    ASSERT_EQ(kPalavras95.size(), 95);
    EXPECT_EQ(impresso().toStdString(), esperado.toStdString());
    EXPECT_EQ(marcas(), "11|I;12|A;19|G");
}

TEST_F(Duplicatas, APortThatFailsLeavesNoBillMarked)
{
    PortMap::set(QStringLiteral("PRN"), QStringLiteral("queue:duplicatas"));
    setLpProgram(QStringLiteral("false"));
    seleciona({1, 2});
    try {
        layouts::ImprimeDuplicataOstrova(variavel());
        ADD_FAILURE() << "no error";
    } catch (const PrintError& e) {
        EXPECT_EQ(e.message().toStdString(), "A fila de impressão \"duplicatas\" recusou o trabalho.");
    }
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
    sql("UPDATE talvo_fin.cliente SET endereco = 'RUA DAS AMOREIRAS DO JARDIM BOTANICO DE CIMA E DE BAIXO PERTO DO RIO', "
        "numero = '10'");
    seleciona({2, 3});
    layouts::ImprimeDuplicataBermuno(variavel());
    const QByteArray endereco = "RUA DAS AMOREIRAS DO JARDIM BOTANICO DE CIMA E DE BAIXO PERTO DO R";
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

} // namespace
} // namespace talvo::test
