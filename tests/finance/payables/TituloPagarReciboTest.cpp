// The payment receipts of the payable title list: the layout and date rules, the
// receipt rows of two suppliers with settled and open titles, the pages of layouts A
// and B laid out from their positions, the payment-history texts of layouts C and D,
// and the refusals.

#include "finance/payables/ReciboPagarRegras.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "framework/U_Preview.h"
#include "platform/report/Engine.h"
#include "tests/finance/payables/PayablesFixture.h"

#include <QRegularExpression>

namespace talvo::test {
namespace {

using finance::payables::LayoutRecibo;
using finance::payables::TF_Titulo_Pagar;
using finance::payables::TF_Titulo_Pagar_DataPagamento;
using ui::testing::ScriptedAnswerer;

// A missing value and a text that names no layout both fall back to layout A, so a new layout
// needs its own row here or it would pass unnoticed as A. The second expectation also fixes that
// only C and D ask for a payment day. The date dialog opens from that answer, and the tests
// further down script it for those two layouts alone.
TEST(PayableReceiptRules, TheLayoutFollowsTheConfiguration)
{
    const std::vector<std::pair<QVariant, LayoutRecibo>> casos = {
        {QVariant(), LayoutRecibo::A},          {QStringLiteral("LAYOUT_A"), LayoutRecibo::A},
        {QStringLiteral("OUTRO"), LayoutRecibo::A}, {QStringLiteral("LAYOUT_B"), LayoutRecibo::B},
        {QStringLiteral("LAYOUT_C"), LayoutRecibo::C}, {QStringLiteral("LAYOUT_D"), LayoutRecibo::D},
        {QStringLiteral("LAYOUT_E"), LayoutRecibo::E}, {QStringLiteral("LAYOUT_F"), LayoutRecibo::F},
    };
    for (const auto& [valor, layout] : casos) {
        // The tested text is streamed into the failure message because the loop runs one
        // expectation over eight values; for the null variant that text is empty.
        EXPECT_EQ(finance::payables::layoutRecibo(valor), layout) << valor.toString().toStdString();
        EXPECT_EQ(finance::payables::pedeDataPagamento(layout), layout == LayoutRecibo::C || layout == LayoutRecibo::D);
    }
}

// Two functions are chained: dataDigitada turns the typed text into a date, and dataParametro lets
// it through as a midnight timestamp or gives a null value. Null is the single answer for a blank
// mask, a day the calendar lacks and a day out of range, so callers can't tell those cases apart.
TEST(PayableReceiptRules, TheDayReachesTheStatementsOnlyInItsRange)
{
    // The reference day is passed in rather than read from the clock, so the range checked here
    // doesn't move with the day the test runs.
    const QDate hoje(2026, 3, 16);
    // The upper bound counts days, not calendar years: 3650 days after 16/03/2026 is 13/03/2036,
    // as three leap days lie between. That day is still accepted and 14/03/2036 is not. The lower
    // bound is inclusive in the same way, with 01/01/1970 accepted and 31/12/1969 refused.
    const QDate ultimo = hoje.addDays(3650);
    const struct {
        QString digitado;
        // A null variant here means the typed text must not reach a statement as a date.
        QVariant esperado;
    } casos[] = {
        {QStringLiteral("  /  /    "), QVariant()},
        {QStringLiteral("31/02/2026"), QVariant()},
        {QStringLiteral("31/12/1969"), QVariant()},
        {QStringLiteral("01/01/1970"), QDateTime(QDate(1970, 1, 1), QTime(0, 0))},
        {QStringLiteral("16/03/2026"), QDateTime(hoje, QTime(0, 0))},
        {ultimo.toString(QStringLiteral("dd/MM/yyyy")), QDateTime(ultimo, QTime(0, 0))},
        {ultimo.addDays(1).toString(QStringLiteral("dd/MM/yyyy")), QVariant()},
    };
    for (const auto& c : casos) {
        const QVariant v = finance::payables::dataParametro(finance::payables::dataDigitada(c.digitado), hoje);
        // Nullness is compared first and the value only when one is expected. A null result where
        // a date was due therefore fails on this line by name, and not merely as an odd timestamp
        // below.
        EXPECT_EQ(v.isNull(), c.esperado.isNull()) << c.digitado.toStdString();
        if (!c.esperado.isNull())
            EXPECT_EQ(v.toDateTime(), c.esperado.toDateTime()) << c.digitado.toStdString();
    }
}

// The wording depends on the number of payments and on whether the settlement day equals the
// receipt's day. One payment on the settlement day is total, several are final, and a title that
// is open or settled on another day is partial whatever the count. With no payment the text is
// empty, even when the settlement day matches.
TEST(PayableReceiptRules, TheHistoryNamesTotalPartialAndFinalPayments)
{
    const QDate dia(2026, 3, 15);
    const QVariant nesseDia = QDateTime(dia, QTime(0, 0));
    // One day before the receipt's day is enough to turn a single payment from total to partial:
    // the settlement must fall on that very day.
    const QVariant antes = QDateTime(dia.addDays(-1), QTime(0, 0));
    const struct {
        int qtd;
        QVariant baixa;
        const char* texto;
    } casos[] = {
        {1, nesseDia, "referente ao pagamento total do(s):"},  {1, antes, "referente ao pagamento parcial do(s):"},
        {1, QVariant(), "referente ao pagamento parcial do(s):"}, {3, nesseDia, "referente ao pagamento final do(s):"},
        {3, QVariant(), "referente ao pagamento parcial do(s):"}, {0, nesseDia, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(finance::payables::textoReferencia(c.qtd, c.baixa, dia), QString::fromLatin1(c.texto))
            << c.qtd << " " << c.baixa.toString().toStdString();
}

// Two suppliers: FAZENDA BOA VISTA (10, a person) with two open titles and one settled,
// EMBALAGENS SUL (12, a company) with two settled ones, and a paid title of 12 that is
// not selected. The day is fixed at 16/03/2026.
class PayableReceipts : public PayablesFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the lines below already use its connection and its
        // exec().
        PayablesFixture::SetUp();
        // Days late and the printed date are figured from this moment. With it fixed, B-22, due on
        // 11/03, is five days late in every run, and the layout B receipts close with "16 de março
        // de 2026". Moving it changes the expected interest and that text.
        db->connection().session().fixedNow = QDateTime(QDate(2026, 3, 16), QTime(10, 0));
        // These rows come before the titles and payments, which refer to them: type 1 pays, type 8
        // does not (pagar = 0), and account 1 leads to bank 237, whose name the receipts print.
        // Supplier 10 gets a bank, agency and account while supplier 12 gets none, so layout A is
        // tested with both filled and missing bank data.
        for (const char* sql : {
                 "UPDATE talvo.config_talvo SET recibo_titulo_pagar = '1'",
                 "UPDATE talvo_fis.empresa SET endereco = 'RUA DO GADO', numero = '100', cidade = 'CAMPO GRANDE', "
                 "cep = '79000-000', uf = 'MS', fone = '(67) 3333-4444', tipo_pessoa = 'J', cgc = '12345678000195', "
                 "inscricao_estadual = '283456789' WHERE codigo_empresa = 1",
                 "UPDATE talvo_mat.fornecedor SET tipo_pessoa = 'F', cgc = '12345678909', endereco = 'ESTRADA VELHA', "
                 "numero = 'KM 5', cidade = 'TERENOS', uf = 'MS', fone = '(67) 9999-0000', codigo_banco = 1, "
                 "codigo_agencia = '1234', digito_agencia = '5', conta_corrente_fornecedor = '998877', "
                 "digito_conta_corrente = '1' WHERE codigo_fornecedor = 10",
                 "UPDATE talvo_mat.fornecedor SET tipo_pessoa = 'J', cgc = '22333444000105', endereco = 'AV BRASIL', "
                 "numero = '900', cidade = 'DOURADOS', uf = 'MS', fone = '(67) 3421-0000' WHERE codigo_fornecedor = 12",
                 "INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar) VALUES (1, 'PAGAMENTO BANCARIO', 'B', 1)",
                 "INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar) VALUES (8, 'CANCELAMENTO', 'X', 0)",
                 "INSERT INTO talvo_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO')",
                 "INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, agencia, numero_conta) "
                 "VALUES (1, 237, '0101', '5555')",
             })
            exec(QString::fromUtf8(sql));
        // key, supplier, number, due, settled, value, fine, daily interest
        titulo(21, 10, "A-21", "26/03/2026", nullptr, 1000, 0, 0);
        // The one open title with charges. Five days late on the fixed day, it has a fine of 10
        // and 1,5 a day, and its two payments, 500 and 250, leave it partly paid.
        titulo(22, 10, "B-22", "11/03/2026", nullptr, 2000, 10, 1.5);
        // Settled on 12/03, four days after its due date and four days before the fixed day.
        // Interest that ran on to today would count 8 days instead of 4, so this title tells the
        // two ways of counting apart.
        titulo(23, 10, "K-23", "08/03/2026", "12/03/2026", 800, 20, 2);
        // Also settled four days late, but with no fine and no daily interest, so its charges stay
        // zero in spite of the delay.
        titulo(24, 12, "C-24", "05/03/2026", "09/03/2026", 3000, 0, 0);
        // Settled before its due date, which even lies after the fixed day. Its two payments, 1500
        // and 2500, add up to the value, so one of its days is partial and the other final.
        titulo(25, 12, "D-25", "05/04/2026", "15/03/2026", 4000, 0, 0);
        // Same supplier and same settlement day as D-25. If a receipt took in titles that are not
        // selected, its 900 would show in the totals of supplier 12 and of 15/03.
        titulo(26, 12, "E-26", "05/03/2026", "15/03/2026", 900, 0, 0);
        // payment, title, day, net, type, note
        pagamento(31, 22, "14/03/2026", 500, 1, "PARCELA 1");
        pagamento(32, 23, "12/03/2026", 800, 1, "QUITACAO");
        pagamento(33, 24, "09/03/2026", 3000, 1, nullptr);
        pagamento(34, 25, "13/03/2026", 1500, 1, "ENTRADA");
        pagamento(35, 25, "15/03/2026", 2500, 1, "SALDO");
        pagamento(36, 26, "15/03/2026", 900, 1, "FORA");
        // Falls on the same day as payment 31, so one day holds 500 + 250 = 750 for B-22. Their
        // order within the day is not fixed by the date, which is why layout F sorts its amounts
        // before comparing.
        pagamento(37, 22, "14/03/2026", 250, 1, "PARCELA 2");
        // Not a paying movement: no receipt counts it.
        pagamento(38, 21, "14/03/2026", 0, 8, nullptr);
    }

    // A null `baixa` makes an open title. The remaining columns are the same for all titles; the
    // shared issue day of 01/03/2026 is why a receipt that joins several titles still prints a
    // single issue date.
    void titulo(int chave, int fornecedor, const char* numero, const char* vence, const char* baixa, double valor,
                double multa, double mora)
    {
        // Number, due date and settlement go into one arg() call, which fills %3, %4 and %5 in a
        // single pass. The settlement is a finished SQL fragment by then, either a TO_DATE call or
        // a bare NULL, so it stands without quotes in the statement. %4 appears twice, giving the
        // original and the current due date the same day.
        exec(QStringLiteral("INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                            "codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, numero_titulo, "
                            "data_emissao, data_vencimento_original, data_vencimento, data_baixa, valor, multa, "
                            "mora_diaria, codigo_indice, origem, situacao_aprovacao, usuario_criacao, tipo_desconto, "
                            "modalidade_pagamento) VALUES (%1, 1, 1, %2, 2, '%3', TO_DATE('01/03/2026','DD/MM/YYYY'), "
                            "TO_DATE('%4','DD/MM/YYYY'), TO_DATE('%4','DD/MM/YYYY'), %5, %6, %7, %8, 1, 'D', 'N', "
                            "'VENDAS', 'P', '00')")
                 .arg(chave)
                 .arg(fornecedor)
                 .arg(QString::fromLatin1(numero), QString::fromLatin1(vence),
                      baixa ? QStringLiteral("TO_DATE('%1','DD/MM/YYYY')").arg(QString::fromLatin1(baixa))
                            : QStringLiteral("NULL"))
                 .arg(valor)
                 .arg(multa)
                 .arg(mora));
    }

    // `id` serves as key of both the bank movement and the payment, which is how the two rows are
    // joined. The document number is 5000 + id, so payment 35 shows up in the receipts as 5035 and
    // an expected text can be traced back to its row.
    void pagamento(int id, int titulo, const char* dia, double valor, int tipo, const char* obs)
    {
        exec(QStringLiteral("INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, "
                            "sequencial_conta_corrente, codigo_especie_movimento, documento, data_movimento, valor) "
                            "VALUES (%1, 1, 'TED', '%2', TO_DATE('%3','DD/MM/YYYY'), %4)")
                 .arg(id)
                 .arg(5000 + id)
                 .arg(QString::fromLatin1(dia))
                 .arg(valor));
        // Gross and net value are both %4, so these payments carry no discount or charge of their
        // own. The note becomes a quoted text or a bare NULL, as the settlement does in titulo().
        exec(QStringLiteral("INSERT INTO talvo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, "
                            "sequencial_movimento_bancario, data_pagamento, valor, valor_liquido, codigo_tipo_baixa, "
                            "moeda_pagamento, observacao) VALUES (%1, %2, %1, TO_DATE('%3','DD/MM/YYYY'), %4, %4, %5, 1, %6)")
                 .arg(id)
                 .arg(titulo)
                 .arg(QString::fromLatin1(dia))
                 .arg(valor)
                 .arg(tipo)
                 .arg(obs ? QStringLiteral("'%1'").arg(QString::fromLatin1(obs)) : QStringLiteral("NULL")));
    }

    // Null stores NULL and not an empty text, which stands for an installation where no layout was
    // configured. The tests call this before they create the list form.
    void layout(const char* valor)
    {
        exec(QStringLiteral("UPDATE talvo.config_talvo SET imprime_recibo_pagar = %1")
                 .arg(valor ? QStringLiteral("'%1'").arg(QString::fromLatin1(valor)) : QStringLiteral("NULL")));
    }

    // The list over every title, with `selecionados` marked and `atual` the current row.
    void lista(TF_Titulo_Pagar& l, const std::vector<int>& selecionados, int atual)
    {
        l.show();
        l.CheckBox1->setChecked(true);
        l.CheckBox2->setChecked(true);
        l.CheckBox3->setChecked(true);
        // The handler is called directly with the button as its sender, after the three boxes are
        // set, so that the search runs with them checked.
        l.B_PesquisaClick(l.B_Pesquisa);
        // Marking works on the grid's current row, so each key has to be located before it is
        // marked. A key the search didn't return fails the assertion, which leaves only this
        // helper: the calling test goes on with the failure already recorded.
        for (int chave : selecionados) {
            ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
            l.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
        }
        // Marking has moved the cursor to the last selected key, so the current row is set last.
        // It matters by itself: a receipt is refused when the current row is not among the
        // selected ones.
        ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), atual));
    }

    // The receipt as previewed, as a text dump; empty when no preview was shown.
    QString recibo(TF_Titulo_Pagar& l, ScriptedAnswerer& respostas)
    {
        // Filled by the handler below through its reference while the click is running, so it must
        // outlive that click. It keeps its empty value when the handler never runs.
        QString dump;
        // The handler is registered before the click, because the preview is modal and the click
        // doesn't return until the preview closes. For layouts C and D the date dialog comes
        // first, and the caller must have registered its handler before calling this method.
        respostas.driveModal<framework::TF_Preview>([&](framework::TF_Preview& p) {
            if (p.ppViewer1->document())
                dump = p.ppViewer1->document()->textDump();
            // Closing the preview from inside the handler is what lets the click on B_Recibo
            // return.
            p.B_Sair->click();
        });
        l.B_Recibo->click();
        return dump;
    }

    // The texts of a dump as "name x,y text", pages as their "== Page" lines, blank
    // texts left out.
    static QStringList textos(const QString& dump)
    {
        // The captures are x, y, component name and text; the field between place and name is
        // matched but dropped. The name may be empty, as for the labels and "R$" of layout A's
        // amounts, and the text runs to the last quote of the line, so quotes inside it are kept.
        static const QRegularExpression item(QStringLiteral("^text ([0-9.]+),([0-9.]+) \\S+ (\\S*) \"(.*)\"$"));
        QStringList out;
        for (const QString& linha : dump.split(u'\n', Qt::SkipEmptyParts)) {
            if (linha.startsWith(QLatin1String("== "))) {
                // Keeps the first three words, as in "== Page 1/3", and drops whatever else the
                // page line says.
                out << linha.section(u' ', 0, 2);
                continue;
            }
            const auto m = item.match(linha);
            // Trimming only decides whether a text counts as blank. The text itself is kept
            // untrimmed, so the leading blanks of "  Recibo" and the blanks that pad the columns
            // of layout F belong to the comparison.
            if (m.hasMatch() && !m.captured(4).trimmed().isEmpty())
                out << m.captured(3) + u' ' + m.captured(1) + u',' + m.captured(2) + u' ' + m.captured(4);
        }
        return out;
    }

    void TearDown() override
    {
        // Anything collected in `errors` during a test fails it here, even when its own
        // expectations about the printed texts held. It is read before the base fixture tears
        // down.
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        PayablesFixture::TearDown();
    }
};

// A text of a page as textos() gives it: the component's design place plus the 6.35 mm
// margins, `topo` the top of its band on the page.
QString em(const char* nome, double x, double topo, double y, const QString& texto)
{
    // 6.35 plus whole or half millimetres always has a 5 as its second decimal, as in 6.35 + 80 =
    // 86.35, so the one decimal printed depends on how the sum falls as a double. Adding in
    // another order or rounding earlier can shift an expected place by 0.1. All four values go
    // into one arg() call, so a percent sign in the text isn't taken as a marker.
    return QStringLiteral("%1 %2,%3 %4")
        .arg(QString::fromLatin1(nome), QString::number(6.35 + x, 'f', 1), QString::number(6.35 + topo + y, 'f', 1), texto);
}

// What changes from one receipt to another. Layout A fills only name, address, city and tax number
// here and leaves the last three empty, since it prints one title at a time and passes those
// values separately.
struct Parte {
    QString nome, endereco, cidade, cgc, titulos, valor, extenso;
};

// One copy of a layout B receipt, its band starting at `topo`.
QStringList copiaB(double topo, const Parte& p, const QString& via)
{
    // Two helpers because the fixed wording is written as UTF-8 literals, while the varying parts
    // already are QStrings. Both add `topo`, so one list of places serves the two copies of a
    // page.
    const auto t = [&](const char* nome, double x, double y, const char* texto) {
        return em(nome, x, topo, y, QString::fromUtf8(texto));
    };
    const auto v = [&](const char* nome, double x, double y, const QString& texto) { return em(nome, x, topo, y, texto); };
    // The order is part of the expectation, because the whole list is compared with the dump. It
    // isn't the order of the places on the page: the signature label at 130.5 comes before the
    // name label at 121. A text added to the layout has to be added here at the same point.
    return {
        t("ppTitulo", 80, 2, "  Recibo"),
        t("ppLabelFone", 140, 10, "Fone/Fax"),
        t("ppFone", 158, 10, "(67) 3333-4444"),
        t("ppLabelEmpresa", 0, 17, "Empresa"),
        t("ppEmpresa", 20, 17, "FRIGORIFICO UM"),
        t("ppLabelFilial", 0, 22, "Filial"),
        t("ppFilial", 20, 22, "RUA DO GADO 100"),
        t("ppCidadeEmpresa", 20, 27, "CAMPO GRANDE-79000-000"),
        t("ppLabelInscricao", 0, 32, "Inscr. Est."),
        t("ppInscricao", 20, 32, "283456789"),
        t("ppLabelCnpj", 90, 32, "CNPJ"),
        t("ppCnpj", 102, 32, "12345678000195"),
        t("ppLabelValor", 120, 40, "Valor Recebido"),
        t("ppLabelRS", 148, 40, "R$"),
        v("ppValorRecebido", 156, 40, p.valor),
        t("ppDeclaro", 0, 48, "DECLARO, para os devidos fins de direito, ter recebido da firma"),
        t("ppFirma", 110, 48, "FRIGORIFICO UM"),
        t("ppLabelImportancia", 0, 53, "a importância líquida de R$"),
        v("ppImportancia", 45, 53, p.valor),
        v("ppExtenso", 0, 58, p.extenso),
        t("ppReferente", 0, 68, "referente ao pagamento do(s):"),
        t("ppLabelTitulos", 0, 73, "Título(s):"),
        v("NUMERO_TITULO", 20, 73, p.titulos),
        t("ppLabelEmissao", 0, 78, "Emissão(ões):"),
        t("EMISSAO", 25, 78, "01/03/2026"),
        t("ppFechamento", 0, 112,
          "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. "),
        t("ppCidadeFirma", 100, 121, "CAMPO GRANDE"),
        t("ppVirgula", 140, 121, ","),
        t("ATUAL_EMISSAO", 143, 121, "16 de março de 2026"),
        t("ppAssinatura", 140, 130.5, "Assinatura"),
        t("ppLabelNome", 0, 121, "Nome"),
        v("RAZAO_SOCIAL_FORNECEDOR", 15, 121, p.nome),
        t("ppLabelEndereco", 0, 125.5, "Endereço"),
        v("ENDERECO", 15, 125.5, p.endereco),
        t("ppLabelCidade", 0, 130, "Cidade"),
        v("CIDADE_FORNECEDOR", 15, 130, p.cidade),
        t("UF", 75, 130, "MS"),
        t("ppLabelCgc", 0, 134.5, "CPF/CNPJ:"),
        v("CGC", 17, 134.5, p.cgc),
        v("ppVia", 170, 136, via),
    };
}

TEST_F(PayableReceipts, LayoutBPrintsOnePagePerSupplierAndSettlementWithTwoCopies)
{
    // The five selected titles form three groups by supplier and settlement: C-24 with D-25, then
    // K-23, then B-22 with A-21. That gives three pages, with the settled group of supplier 10
    // before the open one.
    layout("LAYOUT_B");
    ScriptedAnswerer respostas;
    TF_Titulo_Pagar l;
    lista(l, {21, 22, 23, 24, 25}, 24);
    const QStringList pagina = textos(recibo(l, respostas));
    // 7.000,00 is what was paid for the two titles, 3000 + 1500 + 2500. Titles are listed by due
    // date, which for supplier 10 gives K-23, B-22, A-21.
    const Parte sul{QStringLiteral("EMBALAGENS SUL"), QStringLiteral("AV BRASIL 900"), QStringLiteral("DOURADOS"),
                    QStringLiteral("22.333.444/0001-05"), QStringLiteral("C-24, D-25"), QStringLiteral("7.000,00"),
                    QStringLiteral("(sete mil reais)")};
    // Both receipts of the person carry all three of her titles and their total in words.
    const Parte fazenda{QStringLiteral("FAZENDA BOA VISTA"), QStringLiteral("ESTRADA VELHA KM 5"), QStringLiteral("TERENOS"),
                        QStringLiteral("123.456.789-09"), QStringLiteral("K-23, B-22, A-21"), QStringLiteral("1.550,00"),
                        QString::fromUtf8("(três mil e oitocentos reais)")};
    QStringList esperado;
    int n = 0;
    // Supplier 10 appears twice because her settled and open pages print the same texts: the
    // titles and sums cover all her selected titles, not just the group of the page.
    for (const Parte* p : {&sul, &fazenda, &fazenda}) {
        esperado << QStringLiteral("== Page %1/3").arg(++n);
        // The second copy is the same band 142 mm further down and differs only in its copy label.
        esperado << copiaB(0, *p, QString::fromUtf8("1ª Via")) << copiaB(142, *p, QString::fromUtf8("2ª Via"));
    }
    EXPECT_EQ(pagina, esperado);
    // The selection stays in the key table; the unselected paid title of 12 stays out.
    EXPECT_EQ(rows(QStringLiteral("select numero from talvo.clausula_in where chave = 0 order by numero")),
              QStringLiteral("21;22;23;24;25"));
    // An empty list means no message was shown on the way to the preview.
    EXPECT_EQ(respostas.messages(), std::vector<ui::Message>{});
}

TEST_F(PayableReceipts, FineAndInterestOfASettledTitleRunToItsSettlement)
{
    layout("LAYOUT_B");
    ScriptedAnswerer respostas;
    TF_Titulo_Pagar l;
    lista(l, {21, 22, 23, 24, 25}, 24);
    // The dump isn't needed here. The call is made for its side effect, as printing is what fills
    // Q_Recibo on the date form, which the list form holds also for layouts that never show it.
    recibo(l, respostas);
    db::Query* q = l.F_Titulo_Pagar_DataPagamento->Q_Recibo;
    QStringList linhas;
    // First() is needed because printing may leave the cursor anywhere. Each row joins supplier,
    // settled flag, charges, value of the group, value of all the supplier's titles and due dates,
    // so the open row of supplier 10 shows 2000 + 1000 = 3000 beside 3800.
    for (q->First(); !q->Eof(); q->Next())
        linhas << q->FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))->AsString() + u'|'
                + q->FieldByName(QStringLiteral("BAIXA_LIQUIDADA"))->AsString() + u'|'
                + q->FieldByName(QStringLiteral("ACRESCIMOS"))->AsString() + u'|'
                + q->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsString() + u'|'
                + q->FieldByName(QStringLiteral("VALOR_TITULO"))->AsString() + u'|'
                + q->FieldByName(QStringLiteral("VENCIMENTO"))->AsString();
    // K-23, settled on 12/03 four days late: fine 20 and 4 x 2 (today's 8 days would
    // make 36); B-22, open and five days late: 10 and 5 x 1,5.
    EXPECT_EQ(linhas.join(u';'),
              QStringLiteral("EMBALAGENS SUL|1|0|7000|7000|05/03/2026, 05/04/2026;"
                             "FAZENDA BOA VISTA|1|28|800|3800|08/03/2026, 11/03/2026, 26/03/2026;"
                             "FAZENDA BOA VISTA|0|17,5|3000|3800|08/03/2026, 11/03/2026, 26/03/2026"));
}

// One receipt of layout A, its band starting at `topo`.
QStringList reciboA(double topo, const QString& valor, const QString& acrescimos, const QString& liquido,
                    const QString& extenso, const QString& numero, const QString& vencimento, const Parte& p,
                    const QString& banco, const QString& agencia, const QString& conta, const QString& fone)
{
    const auto t = [&](const char* nome, double x, double y, const QString& texto) { return em(nome, x, topo, y, texto); };
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    QStringList out{t("ppTituloA", 70, 2, u("R E C I B O"))};
    // Label and amount of each row; `campos` below holds the component names and must keep the
    // same order, since both are read with one index. The discount is always 0,00 because titulo()
    // stores none.
    const std::pair<const char*, QString> linhas[] = {
        {"VALOR .....................", valor}, {"ACRÉSCIMOS..........", acrescimos},
        {"DESCONTOS...........", QStringLiteral("0,00")}, {"LÍQUIDO...................", liquido}};
    const char* const campos[] = {"VALOR", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"};
    // The four rows stand 5 mm apart, at 14, 19, 24 and 29. Label and "R$" have no component name
    // in the dump, hence the empty names.
    double y = 14;
    for (int i = 0; i < 4; ++i, y += 5)
        out << t("", 110, y, u(linhas[i].first)) << t("", 150, y, QStringLiteral("R$")) << t(campos[i], 157, y, linhas[i].second);
    out << t("RECEBEMOS_DE", 0, 38, QStringLiteral("Recebemos de FRIGORIFICO UM"))
        << t("ppLabelImportancia", 0, 44, u("A Importância de :")) << t("ppExtensoA", 35, 44, extenso)
        << t("ppLabelReferente", 0, 55, QStringLiteral("Referente a:")) << t("NUMERO_TITULO", 25, 55, numero)
        << t("DATA_VENCIMENTO_DESC", 100, 64, vencimento) << t("ppLabelBanco", 0, 74, QStringLiteral("BANCO"));
    // A supplier without a bank prints a blank there, and textos() drops blank texts, so the
    // expected list must leave the entry out. Agency and account print "-" in that case and
    // therefore stay in.
    if (!banco.isEmpty())
        out << t("BANCO", 20, 74, banco);
    out << t("ppLabelAgencia", 55, 74, QStringLiteral("AGENCIA")) << t("AGENCIA", 75, 74, agencia)
        << t("ppLabelConta", 110, 74, QStringLiteral("C/ CORRENTE")) << t("CONTA", 135, 74, conta)
        << t("RAZAO_SOCIAL_FORNECEDOR", 0, 90, p.nome) << t("ENDERECO", 0, 95, p.endereco)
        << t("CIDADE_FORNECEDOR", 0, 100, p.cidade) << t("UF", 60, 100, QStringLiteral("MS"))
        << t("ppLabelCgcA", 0, 105, QStringLiteral("CNPJ/CPF:")) << t("CGC", 20, 105, p.cgc)
        << t("ppLabelFoneA", 90, 105, QStringLiteral("FONE:")) << t("FONE", 102, 105, fone);
    return out;
}

TEST_F(PayableReceipts, LayoutAPrintsOneReceiptPerTitleTwoToAPage)
{
    // No layout configured: layout A.
    layout(nullptr);
    ScriptedAnswerer respostas;
    TF_Titulo_Pagar l;
    // The same selection as for layout B, but here each title gets its own receipt: five receipts,
    // two to a page, leave the third page half filled.
    lista(l, {21, 22, 23, 24, 25}, 24);
    const QStringList pagina = textos(recibo(l, respostas));
    const Parte sul{QStringLiteral("EMBALAGENS SUL"), QStringLiteral("AV BRASIL 900"), QStringLiteral("DOURADOS"),
                    QStringLiteral("22.333.444/0001-05"), {}, {}, {}};
    // Within supplier 10 the receipts come as A-21, B-22, K-23, and not by due date as the titles
    // are listed in layout B.
    const Parte fazenda{QStringLiteral("FAZENDA BOA VISTA"), QStringLiteral("ESTRADA VELHA KM 5"), QStringLiteral("TERENOS"),
                        QStringLiteral("123.456.789-09"), {}, {}, {}};
    // Stands for the agency and the account that supplier 12 lacks. Where they exist, number and
    // digit are joined by the same sign, as in 1234-5.
    const QString nada = QStringLiteral("-");
    QStringList esperado{QStringLiteral("== Page 1/3")};
    // The first three amounts are value, charges and net. The words spell the title's value, not
    // the net amount, which shows on B-22 with 750,00 net and "dois mil reais". The date is the
    // title's due date, printed after the company's city.
    esperado << reciboA(0, QStringLiteral("3.000,00"), QStringLiteral("0,00"), QStringLiteral("3.000,00"),
                        QString::fromUtf8("(três mil reais)"), QStringLiteral("C-24"),
                        QString::fromUtf8("CAMPO GRANDE, 05 de março de 2026"), sul, {}, nada, nada,
                        QStringLiteral("(67) 3421-0000"))
             << reciboA(142, QStringLiteral("4.000,00"), QStringLiteral("0,00"), QStringLiteral("4.000,00"),
                        QStringLiteral("(quatro mil reais)"), QStringLiteral("D-25"),
                        QStringLiteral("CAMPO GRANDE, 05 de abril de 2026"), sul, {}, nada, nada,
                        QStringLiteral("(67) 3421-0000"));
    esperado << QStringLiteral("== Page 2/3");
    // A-21 has only a movement that pays nothing; B-22 is open, five days late, with
    // 750 paid: its fine counts a day each (5 x 10) as written, and 5 x 1,5.
    esperado << reciboA(0, QStringLiteral("1.000,00"), QStringLiteral("0,00"), QStringLiteral("0,00"),
                        QStringLiteral("(mil reais)"), QStringLiteral("A-21"),
                        QString::fromUtf8("CAMPO GRANDE, 26 de março de 2026"), fazenda, QStringLiteral("1"),
                        QStringLiteral("1234-5"), QStringLiteral("998877-1"), QStringLiteral("(67) 9999-0000"))
             << reciboA(142, QStringLiteral("2.000,00"), QStringLiteral("57,50"), QStringLiteral("750,00"),
                        QStringLiteral("(dois mil reais)"), QStringLiteral("B-22"),
                        QString::fromUtf8("CAMPO GRANDE, 11 de março de 2026"), fazenda, QStringLiteral("1"),
                        QStringLiteral("1234-5"), QStringLiteral("998877-1"), QStringLiteral("(67) 9999-0000"));
    // K-23, settled four days late: 4 x 2 of interest, not the 8 days to today.
    esperado << QStringLiteral("== Page 3/3")
             << reciboA(0, QStringLiteral("800,00"), QStringLiteral("8,00"), QStringLiteral("800,00"),
                        QStringLiteral("(oitocentos reais)"), QStringLiteral("K-23"),
                        QString::fromUtf8("CAMPO GRANDE, 08 de março de 2026"), fazenda, QStringLiteral("1"),
                        QStringLiteral("1234-5"), QStringLiteral("998877-1"), QStringLiteral("(67) 9999-0000"));
    EXPECT_EQ(pagina, esperado);
}

// The texts of a dump whose component has that name.
QStringList doComponente(const QStringList& textos, const char* nome)
{
    // The name is matched together with the blank after it, so asking for VALOR doesn't also bring
    // VALOR_LIQUIDO. Name and place are then cut off, and the text keeps its inner and trailing
    // blanks. The result holds one entry per printed occurrence, in the order of the dump.
    QStringList out;
    for (const QString& t : textos)
        if (t.startsWith(QString::fromLatin1(nome) + u' '))
            out << t.section(u' ', 2);
    return out;
}

TEST_F(PayableReceipts, LayoutsCAndDNameTheDaysPaymentsTotalPartialOrFinal)
{
    // The lists hold one entry per printed copy, which is why the LAYOUT_C cases repeat their
    // texts and the LAYOUT_D case doesn't. An empty list means the component prints nothing, as
    // with the notes in layout D.
    struct Caso {
        const char* layout;
        std::vector<int> selecao;
        int atual;
        const char* dia; // typed over the proposed one; nullptr keeps it
        const char* proposto;
        QStringList referencias, valores, formas, observacoes;
    };
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    const QString final_ = u("referente ao pagamento final do(s):");
    const QString parcial = u("referente ao pagamento parcial do(s):");
    const QString total = u("referente ao pagamento total do(s):");
    const std::vector<Caso> casos = {
        // D-25's second payment settled it on 15/03 (E-26's, that day too, is not selected).
        {"LAYOUT_C", {22, 23, 24, 25}, 25, nullptr, "15/03/2026", {final_, final_}, {u("2.500,00"), u("2.500,00")},
         {u("PAGAMENTO BANCARIO Nº 5035 do Banco 237 - BRADESCO"), u("PAGAMENTO BANCARIO Nº 5035 do Banco 237 - BRADESCO")},
         {u("Título No. D-25: SALDO"), u("Título No. D-25: SALDO")}},
        // Its first payment did not settle it.
        {"LAYOUT_C", {24, 25}, 25, "13/03/2026", "15/03/2026", {parcial, parcial}, {u("1.500,00"), u("1.500,00")},
         {u("PAGAMENTO BANCARIO Nº 5034 do Banco 237 - BRADESCO"), u("PAGAMENTO BANCARIO Nº 5034 do Banco 237 - BRADESCO")},
         {u("Título No. D-25: ENTRADA"), u("Título No. D-25: ENTRADA")}},
        // K-23's single payment settled it.
        {"LAYOUT_C", {23}, 23, nullptr, "12/03/2026", {total, total}, {u("800,00"), u("800,00")},
         {u("PAGAMENTO BANCARIO Nº 5032 do Banco 237 - BRADESCO"), u("PAGAMENTO BANCARIO Nº 5032 do Banco 237 - BRADESCO")},
         {u("Título No. K-23: QUITACAO"), u("Título No. K-23: QUITACAO")}},
        // Two payments of the open B-22 on one day, one receipt of one copy: each names
        // its amount.
        {"LAYOUT_D", {21, 22}, 22, nullptr, "14/03/2026", {parcial}, {u("750,00")},
         {u("PAGAMENTO BANCARIO Nº 5031 do Banco 237 - BRADESCO no valor de R$500,00|"
            "PAGAMENTO BANCARIO Nº 5037 do Banco 237 - BRADESCO no valor de R$250,00")},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.proposto);
        layout(c.layout);
        ScriptedAnswerer respostas;
        TF_Titulo_Pagar l;
        lista(l, c.selecao, c.atual);
        QString proposto;
        // Registered before recibo() adds its own handler and clicks, since the date dialog opens
        // before the preview. The proposed day is read first, because typing over it would lose
        // it.
        respostas.driveModal<TF_Titulo_Pagar_DataPagamento>([&](TF_Titulo_Pagar_DataPagamento& d) {
            proposto = d.data_pagamento->text();
            if (c.dia)
                d.data_pagamento->setText(QString::fromLatin1(c.dia));
            d.B_OK->click();
        });
        const QStringList pagina = textos(recibo(l, respostas));
        // Checked also where another day was typed: for the 13/03 case the dialog still has to
        // offer 15/03, the day of D-25's latest payment.
        EXPECT_EQ(proposto, QString::fromLatin1(c.proposto));
        EXPECT_EQ(doComponente(pagina, "ppReferente"), c.referencias);
        EXPECT_EQ(doComponente(pagina, "ppValorRecebido"), c.valores);
        EXPECT_EQ(doComponente(pagina, "ppFormas"), c.formas);
        EXPECT_EQ(doComponente(pagina, "ppObservacoes"), c.observacoes);
        EXPECT_EQ(respostas.messages(), std::vector<ui::Message>{});
    }
}

TEST_F(PayableReceipts, LayoutsEAndFAddDueDatesAndHowEachPaymentWasMade)
{
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    {
        layout("LAYOUT_E");
        ScriptedAnswerer respostas;
        TF_Titulo_Pagar l;
        lista(l, {21, 22, 23}, 22);
        const QStringList pagina = textos(recibo(l, respostas));
        const QString vencimentos = QStringLiteral("08/03/2026, 11/03/2026, 26/03/2026");
        // Four entries are two pages of two copies, the settled and the open group of supplier 10.
        // Both pages list the due dates and the paid sum of all three titles.
        EXPECT_EQ(doComponente(pagina, "VENCIMENTO"), QStringList({vencimentos, vencimentos, vencimentos, vencimentos}));
        EXPECT_EQ(doComponente(pagina, "ppLabelVencimento").size(), 4);
        EXPECT_EQ(doComponente(pagina, "ppValorRecebido"),
                  QStringList({u("1.550,00"), u("1.550,00"), u("1.550,00"), u("1.550,00")}));
    }
    layout("LAYOUT_F");
    for (const bool liquidados : {true, false}) {
        SCOPED_TRACE(liquidados ? "settled" : "open");
        ScriptedAnswerer respostas;
        TF_Titulo_Pagar l;
        // Written in both rounds, but printed only in the open one, where title 22 is selected.
        // The settled round thereby shows that the note of an unselected title stays out. It must
        // precede the search in lista().
        exec("UPDATE talvo_fin.titulo_pagar SET observacao = 'COMPRA DE SAL' WHERE sequencial_titulo_pagar = 22");
        if (liquidados)
            lista(l, {24, 25}, 25);
        else
            lista(l, {22}, 22);
        const QStringList pagina = textos(recibo(l, respostas));
        // Only a receipt for settled titles gives full discharge. With B-22 still open, the
        // closing sentence stops after the first clause.
        const QString fecho = liquidados ? u("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável "
                                             "quitação, nada mais tendo a receber. ")
                                         : u("Por ser verdade, firmo o presente recibo. ");
        EXPECT_EQ(doComponente(pagina, "ppFechamento"), QStringList({fecho, fecho}));
        EXPECT_EQ(doComponente(pagina, "ppDeclaro"),
                  QStringList(2, u("DECLARO, para os devidos fins de direito, ter recebido da empresa ")));
        EXPECT_EQ(doComponente(pagina, "ppCidadeFirma"), QStringList(2, u("CAMPO GRANDE - MS")));
        // Layout F prints the company's registration numbers with punctuation, while layout B
        // prints the same stored digits bare.
        EXPECT_EQ(doComponente(pagina, "ppInscricao"), QStringList(2, u("28.345.678-9")));
        EXPECT_EQ(doComponente(pagina, "ppCnpj"), QStringList(2, u("12.345.678/0001-95")));
        // One entry per payment, in order of the day, not per title: D-25 brings two of the three
        // settled entries.
        const QStringList datas = liquidados ? QStringList{u("Data: 09/03/2026"), u("Data: 13/03/2026"), u("Data: 15/03/2026")}
                                             : QStringList{u("Data: 14/03/2026"), u("Data: 14/03/2026")};
        const QStringList valores = liquidados ? QStringList{u("Valor : 3.000,00"), u("Valor : 1.500,00"), u("Valor : 2.500,00")}
                                               : QStringList{u("Valor : 500,00"), u("Valor : 250,00")};
        // The whole list of payments is printed once in each of the two copies, so the expected
        // list is doubled rather than each entry repeated.
        EXPECT_EQ(doComponente(pagina, "DATA"), datas + datas);
        QStringList v = doComponente(pagina, "VALOR");
        QStringList esperados = valores + valores;
        if (!liquidados) {
            // Two payments of one day: either order.
            v.sort();
            esperados.sort();
        }
        EXPECT_EQ(v, esperados);
        if (liquidados) {
            const QStringList tipos = doComponente(pagina, "TIPO");
            // Three payments in two copies. This has to be an ASSERT, because first() below may
            // not be called on an empty list.
            ASSERT_EQ(tipos.size(), 6);
            // The value is padded to a fixed width, here 18 letters and 12 blanks, and textos()
            // keeps trailing blanks, so a change of width fails the comparison. The document is
            // padded to 35 in the same way.
            EXPECT_EQ(tipos.first(), u("Tipo: ") + u("PAGAMENTO BANCARIO").leftJustified(30));
            EXPECT_EQ(doComponente(pagina, "DOCUMENTO").first(), u("Documento: ") + u("(TED) 5033").leftJustified(35));
            EXPECT_EQ(doComponente(pagina, "OBSERVACAO"), QStringList());
        } else {
            EXPECT_EQ(doComponente(pagina, "OBSERVACAO"), QStringList(2, u("COMPRA DE SAL")));
        }
        EXPECT_EQ(respostas.messages(), std::vector<ui::Message>{});
    }
}

// A reversed payment went out with its movement and came back with the reversal's: the
// receipt counts it once paid and once returned, and lists both.
TEST_F(PayableReceipts, AReversedPaymentCountsNothingPaid)
{
    // The reversed payment has no row in pagamento_titulo: it is known only through the reversal
    // tables, which link movement 41, the outgoing one, with 42, the one that gave it back. Both
    // halves on the receipt must therefore be derived from there, using the title, value and type
    // stored with the reversal.
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    for (const char* sql : {
             "INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, "
             "codigo_especie_movimento, documento, data_movimento, valor) VALUES (41, 1, 'TED', '7041', "
             "TO_DATE('10/03/2026','DD/MM/YYYY'), 300)",
             "INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, "
             "codigo_especie_movimento, documento, data_movimento, valor) VALUES (42, 1, 'EST', '7042', "
             "TO_DATE('11/03/2026','DD/MM/YYYY'), 300)",
             "INSERT INTO talvo_fin.estorno_pagamento (id_estorno_pagamento, id_movimento_estornado, id_movimento_gerado, "
             "data, usuario, data_criacao) VALUES (1, 41, 42, TO_DATE('11/03/2026','DD/MM/YYYY'), 'TALVO', "
             "TO_DATE('11/03/2026','DD/MM/YYYY'))",
             "INSERT INTO talvo_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, "
             "data_pagamento, usuario, data_criacao, valor_bruto, valor_liquido, moeda_pagamento, valor_cotacao, "
             "codigo_tipo_baixa) VALUES (1, 22, TO_DATE('10/03/2026','DD/MM/YYYY'), 'TALVO', "
             "TO_DATE('10/03/2026','DD/MM/YYYY'), 300, 300, 1, 1, 1)",
         })
        exec(QString::fromUtf8(sql));
    {
        // The layout E part has its own block, so its form and its scripted answers are gone
        // before the configuration changes to layout F.
        layout("LAYOUT_E");
        ScriptedAnswerer respostas;
        TF_Titulo_Pagar l;
        lista(l, {21, 22, 23}, 22);
        EXPECT_EQ(doComponente(textos(recibo(l, respostas)), "ppValorRecebido"),
                  QStringList(4, u("1.550,00")))
            << "500 + 250 + 800 paid; the 300 reversed are not";
    }
    layout("LAYOUT_F");
    ScriptedAnswerer respostas;
    TF_Titulo_Pagar l;
    lista(l, {22}, 22);
    const QStringList pagina = textos(recibo(l, respostas));
    QStringList valores = doComponente(pagina, "VALOR");
    valores.sort();
    // The reversal shows as +300 and -300 beside the real payments, which leaves the sum at 750.
    // The list is doubled for the two copies, and both sides are sorted because the order of the
    // entries isn't what is tested here.
    QStringList esperados{u("Valor : 500,00"), u("Valor : 250,00"), u("Valor : 300,00"), u("Valor : -300,00")};
    esperados += esperados;
    esperados.sort();
    EXPECT_EQ(valores, esperados);
    EXPECT_EQ(respostas.messages(), std::vector<ui::Message>{});
}

TEST_F(PayableReceipts, LayoutCPrintsFourPaymentsOfTheDayAndLayoutDAll)
{
    // Five payments of one title on one day, one more than layout C lists. Their ids run from 40
    // to 44 and their documents from 5040 to 5044, clear of the fixture's own payments.
    for (int i = 0; i < 5; ++i)
        pagamento(40 + i, 21, "10/03/2026", 10, 1, "PARCIAL");
    for (const char* l : {"LAYOUT_C", "LAYOUT_D"}) {
        SCOPED_TRACE(l);
        layout(l);
        ScriptedAnswerer respostas;
        TF_Titulo_Pagar t;
        lista(t, {21}, 21);
        respostas.driveModal<TF_Titulo_Pagar_DataPagamento>([&](TF_Titulo_Pagar_DataPagamento& d) {
            d.data_pagamento->setText(QStringLiteral("10/03/2026"));
            d.B_OK->click();
        });
        const QStringList pagina = textos(recibo(t, respostas));
        const QStringList formas = doComponente(pagina, "ppFormas");
        const int linhas = QString::fromLatin1(l) == QLatin1String("LAYOUT_C") ? 4 : 5;
        // Layout C prints two copies, layout D one. The ASSERT protects the first() calls that
        // follow.
        ASSERT_EQ(formas.size(), QString::fromLatin1(l) == QLatin1String("LAYOUT_C") ? 2 : 1);
        // Counted by payment: a long line may wrap.
        EXPECT_EQ(formas.first().count(QString::fromUtf8(" Nº ")), linhas);
        // Only the common start of the five documents is compared, since payments of the same day
        // have no fixed order and any of them may come first or be left out by layout C.
        EXPECT_TRUE(formas.first().startsWith(QString::fromUtf8("PAGAMENTO BANCARIO Nº 504")));
        // With several payments on the day, each line names its own amount, so the amounts are
        // counted like the lines.
        EXPECT_EQ(formas.first().count(QStringLiteral("R$10,00")), linhas);
        // The whole day's amount, also where not every payment is listed.
        EXPECT_EQ(doComponente(pagina, "ppValorRecebido").first(), QStringLiteral("50,00"));
        if (linhas == 4) {
            const QString notas = doComponente(pagina, "ppObservacoes").first();
            EXPECT_TRUE(notas.startsWith(QString::fromUtf8("Título No. A-21: PARCIAL"))) << notas.toStdString();
            // The notes follow the same limit of four payments. The title is named once and its
            // notes are gathered behind it, so A-21 is counted once and PARCIAL four times.
            EXPECT_EQ(notas.count(QStringLiteral("PARCIAL")), 4);
            EXPECT_EQ(notas.count(QStringLiteral("A-21")), 1);
        }
    }
}

TEST_F(PayableReceipts, RefusalsPrintNothing)
{
    // `mensagem` is the only message the case may show. `dia` decides two things: whether a date
    // dialog is scripted and how many modal windows are expected.
    struct Caso {
        const char* nome;
        const char* layout;
        std::vector<int> selecao;
        int atual;
        const char* dia; // typed in the date dialog; nullptr: no dialog expected
        ui::Message mensagem;
    };
    const auto aviso = [](const char* s) { return ui::dialogMessage(QString::fromUtf8(s), ui::mtWarning, {ui::mbOK}); };
    const ui::Message selecione = ui::dialogMessage(QString::fromUtf8("ATENÇÃO: É necessário selecionar o(s) Título(s) !"),
                                                    ui::mtInformation, {ui::mbOK});
    // Title 21 has just movement 38, whose type doesn't pay. Layout C therefore finds no day to
    // propose and stops before the dialog, while layout E, which asks no day, gets as far as the
    // message that names the title. The day before 1970 is outside the accepted range and ends in
    // the same message as a day without payments.
    const std::vector<Caso> casos = {
        {"nothing selected", "LAYOUT_B", {}, 21, nullptr, selecione},
        {"the current row not selected", "LAYOUT_B", {22}, 21, nullptr, selecione},
        {"a title without paying movements asks no day", "LAYOUT_C", {21}, 21, nullptr, aviso("Não existe Pagamento nesta data!")},
        {"a day without payments", "LAYOUT_C", {25}, 25, "01/03/2026", aviso("Não existe pagamento para o título D-25!")},
        {"a day before 1970", "LAYOUT_D", {25}, 25, "31/12/1969", aviso("Não existe pagamento para o título D-25!")},
        {"nothing paid", "LAYOUT_E", {21}, 21, nullptr, aviso("Não existe pagamento para o título A-21!")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        layout(c.layout);
        ScriptedAnswerer respostas;
        TF_Titulo_Pagar l;
        lista(l, c.selecao, c.atual);
        if (c.dia)
            respostas.driveModal<TF_Titulo_Pagar_DataPagamento>([&](TF_Titulo_Pagar_DataPagamento& d) {
                d.data_pagamento->setText(QString::fromLatin1(c.dia));
                d.B_OK->click();
            });
        // The answer is set up before the click, because the message box is modal and waits for it
        // inside the click.
        respostas.answerMessage(ui::mrOk);
        // Clicked directly and not through recibo(), as no preview may open and none is scripted.
        l.B_Recibo->click();
        EXPECT_EQ(respostas.messages(), std::vector<ui::Message>{c.mensagem});
        // The count covers all modal windows, so a preview opened after the message would also
        // fail here, not just an unexpected date dialog.
        EXPECT_EQ(respostas.modalWindows().size(), c.dia ? 1u : 0u);
    }
}

TEST_F(PayableReceipts, TheDateDialogWantsADayAndMayBeCancelled)
{
    layout("LAYOUT_C");
    ScriptedAnswerer respostas;
    TF_Titulo_Pagar l;
    lista(l, {25}, 25);
    // This handler runs only during the click further down, when the answer for the error message
    // is already in place. It makes two attempts in one opening: an empty day with OK, then the
    // cancel.
    respostas.driveModal<TF_Titulo_Pagar_DataPagamento>([&](TF_Titulo_Pagar_DataPagamento& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Informe a data"));
        d.data_pagamento->clear();
        d.B_OK->click();
        // OK without a valid day must leave the dialog open with the focus back in the date field,
        // so that the user can correct the day. Otherwise there would be nothing left to cancel
        // below.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), d.data_pagamento);
        d.B_Cancela->click();
    });
    respostas.answerMessage(ui::mrOk);
    l.B_Recibo->click();
    // Exactly one message: the one for the empty day. Cancelling adds none.
    EXPECT_EQ(respostas.messages(),
              std::vector<ui::Message>{ui::dialogMessage(QString::fromUtf8("Informe uma data válida !"), ui::mtError, {ui::mbOK})});
    // The date dialog is the only modal window of the run, which shows that cancelling leads to no
    // preview.
    EXPECT_EQ(respostas.modalWindows(), std::vector<QString>{QStringLiteral("talvo::finance::payables::TF_Titulo_Pagar_DataPagamento/F_Titulo_Pagar_DataPagamento")});
}

} // namespace
} // namespace talvo::test
