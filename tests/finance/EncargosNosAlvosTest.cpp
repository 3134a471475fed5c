// A late title's fine and interest as its bank slip states them, as the package gives
// them and as the settlement charges them, under each interest and fine method, on
// the embedded file and on the PostgreSQL server: the slip's statement and rules, the
// package functions and the settlement's work row over one demo title, changed case by
// case. The figures are worked by hand.

#include "database/packages/Packages.h"
#include "finance/receivables/settlement/RegrasLiquidacao.h"
#include "finance/receivables/slips/RegrasBoleto.h"
#include "finance/receivables/slips/U_EdocImpressaoBoleto.h"
#include "finance/receivables/slips/U_Nota_Faturada_Detalhe_Impressao.h"
#include "layouts/bankslip/ImpressaoBoletos.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/textprint/TRDprint.h"
#include "tests/database/DemoOnTargets.h"
#include "tests/support/PgTestServer.h"

#include <gtest/gtest.h>

#include <QDate>

#include <algorithm>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using talvo::oracle::Target;
namespace fin = talvo::finance;
namespace liq = talvo::finance::liquidacao;

struct Caso {
    const char* nome;
    const char* calculoMora;
    const char* calculoMulta;
    double valor, abatimento, moraDiaria, multa, desconto;
    QDate vencimento, dataDesconto; // invalid: no discount date
    QDate pagamento;
    // what the slip states: the interest of a day late, the fine and the discount
    const char* boleto;   // "dia|multa|desconto"
    const char* pacote;   // "aberto|multa|mora|atualizado"
    const char* liquidacao; // "bruto|acrescimo1|acrescimo2|desconto1|liquido"
    double recebido = 0;  // received on the due date
    int opcaoValor = 0;   // the slip's value option: 0 the value, 1 the open value
    bool abatimentoDesconto = true; // the company books the rebate as a discount
};

const Caso kCasos[] = {
    // 10 days late; METODO_A: MORA_DIARIA 0.33 an amount a day, MULTA 2 % of 1,000.00
    {"interest an amount, fine a percentage", "METODO_A", "METODO_A", 1000.00, 0, 0.33, 2, 0,
     QDate(2026, 3, 6), QDate(), QDate(2026, 3, 16), "0.33|20.00|0.00", "1000.00|20.00|3.30|1023.30",
     "1000.00|20.00|3.30|0.00|1023.30"},
    // 7 days late; METODO_C: 0.04 % of 2,500.00 a day = 1.00, MULTA 37.50 an amount;
    // the methods are read whatever their case
    {"interest a percentage, fine an amount", "metodo_c", " METODO_C", 2500.00, 0, 0.04, 37.50, 0,
     QDate(2026, 3, 9), QDate(), QDate(2026, 3, 16), "1.00|37.50|0.00", "2500.00|37.50|7.00|2544.50",
     "2500.00|37.50|7.00|0.00|2544.50"},
    // 1 day late: 2 % of 100.20 = 2.004 -> 2.00; 0.004 % of 100.20 = 0.004 -> 0.00 a
    // day; the updated value is the open value plus the two rounded charges
    {"each charge rounded on its own", "METODO_C", "METODO_A", 100.20, 0, 0.004, 2, 0,
     QDate(2026, 3, 15), QDate(), QDate(2026, 3, 16), "0.00|2.00|0.00", "100.20|2.00|0.00|102.20",
     "100.20|2.00|0.00|0.00|102.20"},
    // no method configured: both amounts; 4 days late at 0.25; the discount date is
    // past; the rebate of 50.00 is out of the open value and booked once as a discount
    {"no method: both amounts, a rebate", "", "", 600.00, 50, 0.25, 12, 10, QDate(2026, 3, 12),
     QDate(2026, 3, 10), QDate(2026, 3, 16), "0.25|12.00|60.00", "550.00|12.00|1.00|563.00",
     "600.00|12.00|1.00|50.00|563.00"},
    // not late, up to the discount date: the slip states 5 % of 980.00 = 49.00; the
    // settlement takes it on the gross with the rebate back in it (980.00) and books the
    // rebate 80.00 besides: 980.00 - 129.00 = 851.00 collected, the slip's terms
    {"discount and rebate, on time", "METODO_A", "METODO_A", 980.00, 80, 0.50, 2, 5, QDate(2026, 3, 20),
     QDate(2026, 3, 16), QDate(2026, 3, 16), "0.50|19.60|49.00", "900.00|0.00|0.00|900.00",
     "980.00|0.00|0.00|129.00|851.00"},
    // 15 days at 0.0333 % of 1,000.00: the day is 0.333 -> 0.33, times 15 = 4.95 (not
    // 4.995 -> 5.00)
    {"the day rounded before the days", "METODO_C", "METODO_A", 1000.00, 0, 0.0333, 2, 0, QDate(2026, 3, 1),
     QDate(), QDate(2026, 3, 16), "0.33|20.00|0.00", "1000.00|20.00|4.95|1024.95", "1000.00|20.00|4.95|0.00|1024.95"},
    // the same title with 400.00 received, its slip issued on the open 600.00: the day
    // is still on the title's 1,000.00 (0.33, not 0.20), as the settlement charges it
    {"the open-value slip", "METODO_C", "METODO_A", 1000.00, 0, 0.0333, 2, 0, QDate(2026, 3, 1), QDate(),
     QDate(2026, 3, 16), "0.33|20.00|0.00", "600.00|20.00|4.95|624.95", "600.00|20.00|4.95|0.00|624.95", 400, 1},
    // 2 % of 1,001.25 = 20.025: half a cent rounds up, 20.03; 3 days at 0.10
    {"half a cent rounds up", "METODO_A", "METODO_A", 1001.25, 0, 0.10, 2, 0, QDate(2026, 3, 13), QDate(),
     QDate(2026, 3, 16), "0.10|20.03|0.00", "1001.25|20.03|0.30|1021.58", "1001.25|20.03|0.30|0.00|1021.58"},
    // received in full and read 10 days late: nothing open, nothing charged; the slip
    // states the day's rate but no fine
    {"received in full, read late", "METODO_A", "METODO_A", 500.00, 0, 0.25, 2, 0, QDate(2026, 3, 6), QDate(),
     QDate(2026, 3, 16), "0.25|0.00|0.00", "0.00|0.00|0.00|0.00", "0.00|0.00|0.00|0.00|0.00", 500},
    // The early-payment discount is one figure whatever value the slip states: 5 % of the
    // settlement's gross. The open-value slip of the 980.00 title with its 80.00 rebate
    // booked as a discount states 49.00 (not 5 % of the open 900.00), as given.
    {"discount on the open-value slip, rebate booked", "METODO_A", "METODO_A", 980.00, 80, 0.50, 2, 5,
     QDate(2026, 3, 20), QDate(2026, 3, 16), QDate(2026, 3, 16), "0.50|19.60|49.00", "900.00|0.00|0.00|900.00",
     "980.00|0.00|0.00|129.00|851.00", 0, 1},
    // 1,000.00 with a 20.00 rebate booked and 400.00 received, paid on the due date: the
    // open 580.00 with the rebate back is 600.00, 5 % of it 30.00 (not 29.00)
    {"discount after a receipt, rebate booked", "METODO_A", "METODO_A", 1000.00, 20, 0.50, 2, 5, QDate(2026, 3, 16),
     QDate(2026, 3, 16), QDate(2026, 3, 16), "0.50|20.00|30.00", "580.00|0.00|0.00|580.00",
     "600.00|0.00|0.00|50.00|550.00", 400, 1},
    // the title's value on the slip after 400.00 of 1,000.00 was received: 5 % of the
    // open 600.00 is 30.00 (not 50.00 of the value)
    {"discount on the value slip after a receipt", "METODO_A", "METODO_A", 1000.00, 0, 0.50, 2, 5,
     QDate(2026, 3, 16), QDate(2026, 3, 16), QDate(2026, 3, 16), "0.50|20.00|30.00", "600.00|0.00|0.00|600.00",
     "600.00|0.00|0.00|30.00|570.00", 400},
    // a rebate the company does not book as a discount stays out of the gross: 5 % of the
    // open 900.00 is 45.00 (not 49.00 of the value), and the rebate is no discount
    {"discount with a rebate not booked", "METODO_A", "METODO_A", 980.00, 80, 0.50, 2, 5, QDate(2026, 3, 20),
     QDate(2026, 3, 16), QDate(2026, 3, 16), "0.50|19.60|45.00", "900.00|0.00|0.00|900.00",
     "900.00|0.00|0.00|45.00|855.00", 0, 0, false},
};

QString d2(double v)
{
    return QString::number(v, 'f', 2);
}

struct Alvo {
    talvo::db::Database db;
    qlonglong titulo = 0;
    qlonglong nota = 0; // the invoice the title is of
    int empresa = 0;
};

void abre(Alvo& a, Target alvo)
{
    const auto& demo = talvo::test::demoOn(alvo, "encargos_alvos.db");
    ASSERT_EQ(demo.error, "");
    a.db.SetDatabaseName(QStringLiteral("Data_Base"));
    if (alvo == Target::Postgres)
        a.db.Params() << QStringLiteral("TARGET=POSTGRES")
                      << QStringLiteral("CONNECTION=") + QString::fromStdString(demo.options.connection);
    else
        a.db.Params() << QStringLiteral("SERVER NAME=") + QString::fromStdString(demo.options.path);
    a.db.Params() << QStringLiteral("USER NAME=TALVO");
    a.db.Open();
    // an open demo title of a bank's own collection species: the slip's statement finds it
    talvo::db::Query q;
    q.SetDatabase(&a.db);
    q.SQL().setLines({QStringLiteral("SELECT MIN(TR.SEQUENCIAL_TITULO_RECEBER) FROM TALVO_FIN.TITULO_RECEBER TR,"),
                      QStringLiteral("       TALVO_FIN.ESPECIE_COBRANCA E"),
                      QStringLiteral(" WHERE E.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA AND E.TIPO = 'CO'"),
                      QStringLiteral("   AND TR.DATA_BAIXA IS NULL")});
    q.Open();
    a.titulo = q.Fields()[0]->Value().toLongLong();
    ASSERT_GT(a.titulo, 0);
    q.Close();
    q.SQL().setLines({QStringLiteral("SELECT CODIGO_EMPRESA_LOCAL, SEQUENCIAL_NOTA_SAIDA FROM TALVO_FIN.TITULO_RECEBER "
                                     "WHERE SEQUENCIAL_TITULO_RECEBER = ")
                      + QString::number(a.titulo)});
    q.Open();
    a.empresa = q.Fields()[0]->AsInteger();
    a.nota = q.Fields()[1]->Value().toLongLong();
    const QString t = QString::number(a.titulo);
    for (const QString& sql : QStringList{
             QStringLiteral("DELETE FROM TALVO_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = ") + t,
             QStringLiteral("DELETE FROM TALVO_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = ") + t,
             QStringLiteral("DELETE FROM TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE SEQUENCIAL_TITULO_RECEBER = ") + t,
             QStringLiteral("DELETE FROM TALVO_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = ") + t,
             // fine and interest to the additions, discount and rebate to the first discount
             QStringLiteral("UPDATE TALVO_FIN.PARAMETROS SET REC_ACRESCIMO1_MULTA = 1, REC_ACRESCIMO1_MORA = 0, "
                            "REC_ACRESCIMO2_MULTA = 0, REC_ACRESCIMO2_MORA = 1, REC_DESCONTO1_DESCONTO_ATE = 1, "
                            "REC_DESCONTO1_ABATIMENTO = 1, REC_DESCONTO2_DESCONTO_ATE = 0, REC_DESCONTO2_ABATIMENTO = 0 "
                            "WHERE CODIGO_EMPRESA = %1")
                 .arg(a.empresa),
         })
        a.db.Execute(sql);
}

void poe(Alvo& a, const Caso& c)
{
    a.db.Execute(QStringLiteral("UPDATE TALVO_FIN.PARAMETROS SET REC_DESCONTO1_ABATIMENTO = %1 WHERE CODIGO_EMPRESA = %2")
                     .arg(c.abatimentoDesconto ? 1 : 0)
                     .arg(a.empresa));
    a.db.Execute(QStringLiteral("UPDATE TALVO.CONFIG_TALVO SET CALCULO_MORA = %1, CALCULO_MULTA = %2")
                     .arg(*c.calculoMora ? "'" + QString::fromLatin1(c.calculoMora) + "'" : QStringLiteral("NULL"),
                          *c.calculoMulta ? "'" + QString::fromLatin1(c.calculoMulta) + "'" : QStringLiteral("NULL")));
    talvo::db::Query q;
    q.SetDatabase(&a.db);
    q.SQL().setLines({QStringLiteral("UPDATE TALVO_FIN.TITULO_RECEBER SET VALOR = :VALOR, ABATIMENTO = :ABATIMENTO,"),
                      QStringLiteral("       MORA_DIARIA = :MORA, MULTA = :MULTA, DESCONTO = :DESCONTO,"),
                      QStringLiteral("       DATA_DESCONTO = :DATA_DESCONTO, DATA_VENCIMENTO = :VENCIMENTO,"),
                      QStringLiteral("       DATA_VENCIMENTO_ORIGINAL = :VENCIMENTO, CODIGO_INDICE = 1"),
                      QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO")});
    q.ParamByName(QStringLiteral("VALOR"))->SetAsFloat(c.valor);
    q.ParamByName(QStringLiteral("ABATIMENTO"))->SetAsFloat(c.abatimento);
    q.ParamByName(QStringLiteral("MORA"))->SetAsFloat(c.moraDiaria);
    q.ParamByName(QStringLiteral("MULTA"))->SetAsFloat(c.multa);
    q.ParamByName(QStringLiteral("DESCONTO"))->SetAsFloat(c.desconto);
    q.ParamByName(QStringLiteral("DATA_DESCONTO"))->SetDataType(talvo::db::ftDateTime);
    if (c.dataDesconto.isValid())
        q.ParamByName(QStringLiteral("DATA_DESCONTO"))->SetAsDateTime(QDateTime(c.dataDesconto, QTime(0, 0)));
    else
        q.ParamByName(QStringLiteral("DATA_DESCONTO"))->Clear();
    q.ParamByName(QStringLiteral("VENCIMENTO"))->SetAsDateTime(QDateTime(c.vencimento, QTime(0, 0)));
    q.ParamByName(QStringLiteral("TITULO"))->SetAsFloat(double(a.titulo));
    q.ExecSQL();
    a.db.Execute(QStringLiteral("DELETE FROM TALVO_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = %1").arg(a.titulo));
    if (c.recebido > 0) {
        talvo::db::Query r;
        r.SetDatabase(&a.db);
        r.SQL().setLines({QStringLiteral("INSERT INTO TALVO_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA,"),
                          QStringLiteral("       SEQUENCIAL_TITULO_RECEBER, DATA, VALOR_BRUTO, VALOR_LIQUIDO)"),
                          QStringLiteral("VALUES (990001, :TITULO, :DATA, :VALOR, :VALOR)")});
        r.ParamByName(QStringLiteral("TITULO"))->SetAsFloat(double(a.titulo));
        r.ParamByName(QStringLiteral("DATA"))->SetAsDateTime(QDateTime(c.vencimento, QTime(0, 0)));
        r.ParamByName(QStringLiteral("VALOR"))->SetAsFloat(c.recebido);
        r.ExecSQL();
    }
}

// The interest of a day and the fine an observation states, as "dia|multa".
const QString kObservacao = QStringLiteral("MORA R$ <valor mora diaria>|MULTA R$ <valor_multa>");

QString observacao(const QString& texto)
{
    QString t = texto;
    t.remove(QStringLiteral("MORA R$ ")).remove(QStringLiteral("MULTA R$ "));
    return t.replace(u',', u'.');
}

// The slip of the generation window for the title at the case's value option: the
// interest of a day (the kit's and the observation's, which agree), the fine its
// observation prints and its discount.
QString boleto(Alvo& a, const Caso& c)
{
    QStringList texto = talvo::finance::TextoBoletoLaser();
    for (QString& linha : texto) {
        if (linha.startsWith(QLatin1String("/*CRITERIO-00(I)*/")))
            linha = QStringLiteral("   AND TR.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER");
        else if (linha.startsWith(QLatin1String("/*CRITERIO-01(I)*/")))
            linha.clear();
    }
    texto.removeAll(QString());
    talvo::db::Query q;
    q.SetDatabase(&a.db);
    q.SQL().setLines(texto);
    q.ParamByName(QStringLiteral("OPCAO_VALOR"))->SetAsInteger(c.opcaoValor);
    q.ParamByName(QStringLiteral("DATA_BASE"))->SetAsDateTime(QDateTime(c.pagamento, QTime(0, 0)));
    q.ParamByName(QStringLiteral("TITULO_RECEBER"))->SetAsFloat(double(a.titulo));
    q.Open();
    if (q.IsEmpty())
        return QStringLiteral("no slip row");
    fin::ContextoBoleto ctx;
    ctx.Metodo_Faturamento = QStringLiteral("METODO_A");
    ctx.Calculo_Mora = QString::fromLatin1(c.calculoMora);
    ctx.Calculo_Multa = QString::fromLatin1(c.calculoMulta);
    ctx.NumeroBoletoTitulo = QStringLiteral("201");
    ctx.OpcaoValor = c.opcaoValor;
    ctx.observacaoBoleto = kObservacao;
    ctx.agora = QDateTime(c.pagamento, QTime(9, 0));
    talvo::boleto::TgbTitulo t;
    const fin::BoletoPreenchido p = fin::PreencheTitulo(t, fin::LinhaAtual(q), ctx);
    const QString dia = d2(t.ValorMoraJuros);
    const QStringList obs = observacao(p.observacao.trimmed()).split(u'|');
    EXPECT_EQ(obs.value(0), dia) << "the observation's day";
    return dia + u'|' + obs.value(1) + u'|' + d2(q.FieldByName(QStringLiteral("VALOR_DESCONTO"))->AsFloat());
}

// The slips of the invoice's print options, at the same value option: the laser slip's
// observation ("dia|multa"), the day's interest the dot-matrix slips print, and the
// discount each states.
QString opcoesImpressao(Alvo& a, const Caso& c)
{
    const QString nota = QString::number(a.nota);
    talvo::db::Query q;
    q.SetDatabase(&a.db);
    q.SQL().setLines(fin::SqlBoletoLaserNotas(fin::TextoBoletoLaserNotas(false), false, nota));
    q.ParamByName(QStringLiteral("OPCAO_VALOR"))->SetAsInteger(c.opcaoValor);
    q.ParamByName(QStringLiteral("DATA_BASE"))->SetAsDateTime(QDateTime(c.pagamento, QTime(0, 0)));
    q.ParamByName(QStringLiteral("BANCO"))->SetAsFloat(0);
    q.Open();
    while (!q.Eof() && q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat() != double(a.titulo))
        q.Next();
    if (q.Eof())
        return QStringLiteral("no laser row");
    fin::EstadoObservacao estado;
    const QString laser = observacao(fin::CadeiaObservacao(kObservacao, fin::LinhaAtual(q), {}, 0, 0,
                                                           QString::fromLatin1(c.calculoMora), estado,
                                                           fin::CadeiaJanela::Antiga));
    talvo::db::Query m;
    m.SetDatabase(&a.db);
    m.SQL().setLines(fin::SqlImpressaoBoletoNotas(fin::TextoImpressaoBoletoNotas(false), false, nota));
    m.ParamByName(QStringLiteral("numero_primeiro_boleto"))->SetAsFloat(1);
    m.ParamByName(QStringLiteral("banco"))->SetAsFloat(0);
    m.ParamByName(QStringLiteral("data_base"))->SetAsDateTime(QDateTime(c.pagamento, QTime(0, 0)));
    m.Open();
    while (!m.Eof() && m.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat() != double(a.titulo))
        m.Next();
    if (m.Eof())
        return laser + QStringLiteral("|no dot-matrix row");
    talvo::textprint::TRDprint rd(nullptr);
    const talvo::layouts::boleto::Geometria g;
    const talvo::layouts::boleto::Boleto matricial(m, rd, g, 1);
    return laser + u'|' + d2(matricial.moraDia()) + u'|' + d2(q.FieldByName(QStringLiteral("VALOR_DESCONTO"))->AsFloat())
        + u'|' + d2(m.FieldByName(QStringLiteral("VALOR_DESCONTO"))->AsFloat());
}

QString pacote(Alvo& a, const Caso& c)
{
    talvo::db::Query q;
    q.SetDatabase(&a.db);
    const QString f = QStringLiteral("TALVO_FIN.PKG_TITULO_RECEBER.%1(T.SEQUENCIAL_TITULO_RECEBER, :DATA) %1");
    q.SQL().setLines({QStringLiteral("SELECT ") + f.arg(QStringLiteral("VALOR_ABERTO")) + u',',
                      f.arg(QStringLiteral("VALOR_MULTA")) + u',', f.arg(QStringLiteral("VALOR_MORA")) + u',',
                      f.arg(QStringLiteral("VALOR_ATUALIZADO")),
                      QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO")});
    q.ParamByName(QStringLiteral("DATA"))->SetAsDateTime(QDateTime(c.pagamento, QTime(0, 0)));
    q.ParamByName(QStringLiteral("TITULO"))->SetAsFloat(double(a.titulo));
    q.Open();
    QStringList v;
    for (const char* campo : {"VALOR_ABERTO", "VALOR_MULTA", "VALOR_MORA", "VALOR_ATUALIZADO"})
        v << d2(q.FieldByName(QLatin1String(campo))->AsFloat());
    return v.join(u'|');
}

// The settlement's work row, and its net once the detail recomputes it from the gross
// (as its "&Grava" does).
QString liquidacao(Alvo& a, const Caso& c)
{
    const auto p = liq::LeParametros(a.db, a.empresa);
    if (!p)
        return QStringLiteral("no parameters");
    liq::LinhaTrabalho l = liq::MontaLinhaTrabalho(liq::LeTituloAberto(a.db, a.titulo, c.pagamento), *p, c.pagamento, 1, false);
    const double atualizado = l.valorLiquido;
    liq::AtualizaValor(l, true);
    QString r = QStringList{d2(l.valorBruto), d2(l.acrescimo1), d2(l.acrescimo2), d2(l.desconto1), d2(l.valorLiquido)}.join(u'|');
    if (c.desconto == 0 || !c.dataDesconto.isValid() || c.pagamento > c.dataDesconto)
        EXPECT_EQ(d2(atualizado), d2(l.valorLiquido)) << c.nome << ": the work row's net is its gross plus additions";
    return r;
}

class EncargosNosAlvos : public ::testing::TestWithParam<Target> {};

TEST_P(EncargosNosAlvos, SlipPackageAndSettlementChargeTheSameToTheCent)
{
    if (GetParam() == Target::Postgres)
        TALVO_REQUIRE_PG_TEST();
    talvo::database::registerPackages();
    Alvo a;
    ASSERT_NO_FATAL_FAILURE(abre(a, GetParam()));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        poe(a, c);
        const QString b = boleto(a, c);
        EXPECT_EQ(b, QString::fromLatin1(c.boleto));
        EXPECT_EQ(pacote(a, c), QString::fromLatin1(c.pacote));
        EXPECT_EQ(liquidacao(a, c), QString::fromLatin1(c.liquidacao));
        // the print options' laser and dot-matrix slips state the generation window's
        // day, fine and discount
        const QStringList dia = b.split(u'|');
        EXPECT_EQ(opcoesImpressao(a, c), QStringList({dia.value(0), dia.value(1), dia.value(0), dia.value(2), dia.value(2)})
                                             .join(u'|'));
        // the package's interest is the slip's day times the days late, while anything is open
        const int atraso = std::max<qint64>(0, c.vencimento.daysTo(c.pagamento));
        if (atraso > 0 && c.recebido < c.valor) {
            EXPECT_EQ(d2(dia.value(0).toDouble() * atraso), pacote(a, c).split(u'|').value(2));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Alvos, EncargosNosAlvos, ::testing::Values(Target::Embedded, Target::Postgres),
                         [](const auto& i) { return i.param == Target::Embedded ? "Embutido" : "Postgres"; });

} // namespace
