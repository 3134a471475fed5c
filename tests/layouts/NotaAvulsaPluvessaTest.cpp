// The Pluvessa stand-alone invoice as the bytes that reach the port "PRN" (mapped to a
// file): the control codes, Windows-1252 and CR LF, the carry over a second page with the
// invoice's total so far, one installment line per title, the rows the update writes.

#include "tests/layouts/NotaAvulsaPlanta.h"

#include "layouts/standalone/U_Impressao_Nota_Avulsa_Pluvessa.h"
#include "platform/db/Query.h"
#include "platform/textprint/Destination.h"

#include <QFile>
#include <QTemporaryDir>

namespace talvo::test {
namespace {

using textprint::PortMap;

class NotaAvulsaPluvessa : public NotaAvulsaPlanta {
protected:
    void SetUp() override
    {
        NotaAvulsaPlanta::SetUp();
        ASSERT_TRUE(pasta.isValid());
        porta = pasta.filePath(QStringLiteral("prn.bin"));
        PortMap::set(QStringLiteral("PRN"), QStringLiteral("file:") + porta);
    }
    void TearDown() override
    {
        PortMap::clear();
        NotaAvulsaPlanta::TearDown();
    }
    QByteArray impresso() const
    {
        QFile f(porta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir pasta;
    QString porta;
};

QByteArray b(int n) { return QByteArray(n, ' '); }

// The header lines as the form places them; a continuation page puts the postal code
// further right.
QByteArray cabecalho(bool continuacao)
{
    QByteArray s;
    s += "\x1b" "0\r\n" "\x1b" "2\r\n" "\x1b" "G\r\n";
    s += "\x1b\x12" + b(69) + "    7001\r\n";
    s += "\x1b" "H\r\n\r\n";
    s += b(60) + "5101   \r\n";
    s += b(60) + "14/12/2026\r\n\r\n\r\n";
    s += b(8) + "MERCADO CENTRAL LTDA                        " + b(continuacao ? 13 : 4) + "01001-000\r\n";
    s += b(8) + "RUA A 10                           " + b(13) + "CENTRO           \r\n";
    s += b(8) + "SAO PAULO                  " + b(21) + "SP\r\n";
    s += b(8) + "11.222.333/0001-81     " + b(24) + "110042490114    \r\n";
    s += "\r\n\r\n";
    return s;
}

QByteArray linhaItem(int n)
{
    QByteArray descricao = "PICANHA " + QByteArray::number(n);
    descricao += b(38 - int(descricao.size()));
    return " " + b(7) + "2 " + descricao + "   30,0000" + "  " + "    315,00\r\n";
}

// 13 items and two installments of the same day and value: 12 items and the carry line
// on page 1, then seven empty lines; page 2 brings the total forward, item 13, the
// heading and one line per installment, empty lines to line 30 of the form, the total
// of the invoice at position 59 and three empty lines.
TEST_F(NotaAvulsaPluvessa, TheFormReachesThePortWithItsCarryAndOneLinePerInstallment)
{
    avulsa(1, 7001);
    for (int i = 1; i <= 13; ++i)
        servico(1, 101, QStringLiteral("PICANHA %1").arg(i));
    titulo(1, 1, "7001-1", "2027-01-14", 750);
    titulo(1, 2, "7001-2", "2027-01-14", 750);
    sql("UPDATE talvo.config_talvo SET controla_formulario = 1");
    seleciona({1});
    layouts::ImprimeNotaAvulsaPluvessa(nullptr, nullptr);

    QByteArray esperado = cabecalho(false);
    for (int i = 1; i <= 12; ++i)
        esperado += linhaItem(i);
    esperado += "\x1b\x12" + b(5) + "A TRANSPORTAR" + b(40) + "    3.780,00\r\n";
    for (int i = 0; i < 7; ++i)
        esperado += "\r\n";
    esperado += cabecalho(true);
    esperado += b(7) + "DE TRANSPORTE" + b(40) + "    3.780,00\r\n";
    esperado += linhaItem(13);
    esperado += b(12) + "VENCIMENTO(s):\r\n";
    esperado += b(13) + "14/01/2027  -        750,00\r\n";
    esperado += b(13) + "14/01/2027  -        750,00\r\n";
    for (int i = 0; i < 9; ++i)
        esperado += "\r\n";
    esperado += "\r\n\r\n" + b(58) + "    1.500,00\r\n";
    esperado += "\r\n\r\n\r\n";
    EXPECT_EQ(impresso(), esperado);
    EXPECT_EQ(rows("SELECT situacao, nota_saida, serie FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|7001|1");
}

// Without form control the stored number is printed and stored again with series 'U';
// a port nobody configured fails the print and leaves the invoice as it was.
TEST_F(NotaAvulsaPluvessa, NumberingAndAFailedPortByFormControl)
{
    avulsa(1, 7001);
    servico(1, 101, QStringLiteral("PICANHA 1"));
    seleciona({1});
    sql("UPDATE talvo.config_talvo SET controla_formulario = 0");
    layouts::ImprimeNotaAvulsaPluvessa(nullptr, nullptr);
    EXPECT_TRUE(impresso().startsWith(QByteArray("\x1b" "0\r\n" "\x1b" "2\r\n" "\x1b" "G\r\n" "\x1b\x12") + b(69) + "    7001\r\n"));
    EXPECT_EQ(rows("SELECT situacao, nota_saida, serie FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|7001|U");

    sql("UPDATE talvo_mat.nota_saida SET situacao = 'G', serie = '1'");
    PortMap::clear();
    qputenv("TALVO_PRINTER_PORTS", "");
    EXPECT_THROW(layouts::ImprimeNotaAvulsaPluvessa(nullptr, nullptr), textprint::PrintError);
    EXPECT_EQ(rows("SELECT situacao, serie FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G|1");
}

} // namespace
} // namespace talvo::test
