// The balances of every title read at once (what a list's statement reads) against the
// same balances read title by title, on titles whose receipts and payments the sums must
// leave out: reversed, after the date, without a gross value, of another title or of a
// title not stored; titles settled, of another company, without any receipt.

#include "database/packages/Packages.h"
#include "database/packages/SaldosTitulos.h"
#include "platform/oracle/Engine.h"
#include "tests/database/DemoOnTargets.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

using talvo::oracle::Connection;

// One connection and one set of fixture titles serve the whole suite: SetUpTestSuite opens the
// demo on the embedded target and carregaTitulos adds titles at known offsets from r and p. The
// tests then name a title by its offset, so title 4 is r + 4 among the receivables and p + 4 among
// the payables. Since the rows are shared, a test that writes must put them back, or the figures
// another test expects change with the order they run in.
class SaldosConjunto : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        talvo::database::registerPackages();
        const auto& demo = talvo::test::demoOn(talvo::oracle::Target::Embedded, "saldos_conjunto.db");
        ASSERT_EQ(demo.error, "");
        // A copy, because demo is a const reference: the user set here stays with this suite's
        // connection.
        talvo::oracle::Options o = demo.options;
        o.user = QStringLiteral("TALVO");
        // release() hands the connection over to the raw static pointer, so TearDownTestSuite has
        // to delete it. It must be set before carregaTitulos, whose helpers all go through db.
        db = Connection::open(o).release();
        carregaTitulos();
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }

    // First column of the first row. The check is an EXPECT because an ASSERT cannot be used in a
    // function that returns a value.
    static qlonglong number(const std::string& sql)
    {
        auto st = db->prepare(sql);
        EXPECT_TRUE(st->step()) << sql;
        return st->value(0).toLongLong();
    }

    // A copy of the stored title `from` under the key `to`.
    static void copia(const QString& table, const QString& key, qlonglong from, qlonglong to)
    {
        // The column list comes from the catalog, so the copy carries every column of the model
        // without naming them here. `table` and `key` must be written as the catalog writes them:
        // the comparison and indexOf are case sensitive, and the index found is used directly.
        QStringList cols;
        auto st = db->prepare(QStringLiteral("SELECT COLUMN_NAME FROM SYS.ALL_TAB_COLUMNS WHERE OWNER = 'TALVO_FIN' AND "
                                             "TABLE_NAME = '%1' ORDER BY COLUMN_ID")
                                  .arg(table)
                                  .toStdString());
        while (st->step())
            cols << st->value(0).toString();
        QStringList select = cols;
        // Only the key's place in the select list becomes a literal. Copying title 1 to 1101 runs
        // INSERT ... SELECT 1101, <the other columns> ... WHERE key = 1.
        select[cols.indexOf(key)] = QString::number(to);
        // The four-text arg fills %1 to %4 in one pass, %1 in both places, and leaves %5 for the
        // number that follows.
        db->execute(QStringLiteral("INSERT INTO TALVO_FIN.%1 (%2) SELECT %3 FROM TALVO_FIN.%1 WHERE %4 = %5")
                        .arg(table, cols.join(u','), select.join(u','), key)
                        .arg(from)
                        .toStdString());
    }

    // Keys from r (receivable) and p (payable) on; the day the balances are read for is
    // 15/06/2026 (dia).
    static void carregaTitulos()
    {
        // Starting 1000 past the highest stored key leaves the offsets free of demo titles.
        // Offsets 1 to 6 and 100 to 169 get a title; r and r + 99 never do, which makes 99 usable
        // as the title that is not stored.
        r = number("SELECT MAX(SEQUENCIAL_TITULO_RECEBER) FROM TALVO_FIN.TITULO_RECEBER") + 1000;
        p = number("SELECT MAX(SEQUENCIAL_TITULO_PAGAR) FROM TALVO_FIN.TITULO_PAGAR") + 1000;
        const qlonglong modeloR = number("SELECT MIN(SEQUENCIAL_TITULO_RECEBER) FROM TALVO_FIN.TITULO_RECEBER");
        const qlonglong modeloP = number("SELECT MIN(SEQUENCIAL_TITULO_PAGAR) FROM TALVO_FIN.TITULO_PAGAR");
        // One past the highest company code, so titles 5 belong to a company no other title's
        // model row came from.
        const qlonglong outra = number("SELECT MAX(CODIGO_EMPRESA) FROM TALVO_FIS.EMPRESA") + 1;
        db->execute("INSERT INTO TALVO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO) VALUES (9901, 'Cancela', 'X')");
        db->execute("INSERT INTO TALVO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO) VALUES (9902, 'Banco', 'B')");
        // more titles than a list reads alone before it reads the set; the fixture's last
        for (int i = 100; i < 170; ++i) {
            copia(QStringLiteral("TITULO_RECEBER"), QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), modeloR, r + i);
            copia(QStringLiteral("TITULO_PAGAR"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), modeloP, p + i);
        }
        // Inserted after the 70 fillers because the write test reads 80 rows in ROWID order and
        // needs title 4 to be still unread at that point.
        for (int i = 1; i <= 6; ++i) {
            copia(QStringLiteral("TITULO_RECEBER"), QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), modeloR, r + i);
            copia(QStringLiteral("TITULO_PAGAR"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), modeloP, p + i);
        }
        auto exec = [](const QString& sql) { db->execute(sql.toStdString()); };
        // Replaces the amounts and dates inherited from the model, so the expected sums depend
        // only on what is written here. It has to run before the updates of single titles below:
        // it would clear the settlement date given to title 6.
        exec(QStringLiteral("UPDATE TALVO_FIN.TITULO_RECEBER SET VALOR = 1000, ABATIMENTO = 10, MULTA = 2, MORA_DIARIA = 0.5, "
                            "DATA_BAIXA = NULL, DATA_VENCIMENTO = TO_DATE('01/06/2026', 'DD/MM/YYYY') "
                            "WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN %1 AND %2").arg(r).arg(r + 6));
        exec(QStringLiteral("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_EMPRESA = %1 WHERE SEQUENCIAL_TITULO_RECEBER = %2")
                 .arg(outra).arg(r + 5));
        exec(QStringLiteral("UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_BAIXA = TO_DATE('10/06/2026', 'DD/MM/YYYY') "
                            "WHERE SEQUENCIAL_TITULO_RECEBER = %1").arg(r + 6));
        // receipts: id, title, day, value, gross, type, reversed
        struct Rt {
            int titulo;
            const char* dia;
            // Amounts are kept as SQL text and go into the statement unquoted, so "NULL" becomes a
            // real null and not a string.
            const char* valor;
            const char* bruto;
            int tipo;
            int cancelado;
        };
        // Title 1 ends with 100.1 received and 20.25 cancelled: the 50 and the 30 drop out, while
        // the cancelling receipt counts although it is dated after the 15th. Title 2's receipt
        // falls on the 15th itself, so the limit includes the day.
        const Rt rts[] = {
            {1, "05/06/2026", "100.1", "NULL", 9902, 0},   // counts
            {1, "05/06/2026", "50", "NULL", 9902, 1},      // reversed
            {1, "20/06/2026", "30", "NULL", 9902, 0},      // after the day
            {1, "20/06/2026", "20.25", "NULL", 9901, 0},   // cancelling, whatever its day
            {2, "15/06/2026", "NULL", "45.5", 9902, 0},    // its gross value
            {5, "01/06/2026", "10", "NULL", 9902, 0},      // another company's title
            {6, "10/06/2026", "990", "NULL", 9902, 0},     // settled
            {99, "01/06/2026", "7", "NULL", 9902, 0},      // a title not stored
        };
        // Incremented before use: the eight receipts take ids 990001 to 990008.
        int id = 990000;
        for (const Rt& x : rts)
            exec(QStringLiteral("INSERT INTO TALVO_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_RECEBIMENTO_TITULO, "
                                "SEQUENCIAL_TITULO_RECEBER, DATA, VALOR, VALOR_BRUTO, CODIGO_TIPO_BAIXA, CANCELADO) VALUES "
                                "(%1, %2, TO_DATE('%3', 'DD/MM/YYYY'), %4, %5, %6, %7)")
                     .arg(++id).arg(r + x.titulo).arg(QLatin1String(x.dia), QLatin1String(x.valor), QLatin1String(x.bruto))
                     .arg(x.tipo).arg(x.cancelado));
        // Title 3 is received through the other two tables only. The gross value is what counts,
        // 60.4 and not 60, and with the cheque's 33.3 the total is 93.7; the two rows without a
        // gross value add nothing.
        exec(QStringLiteral("INSERT INTO TALVO_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, "
                            "DATA, VALOR, VALOR_BRUTO, CODIGO_TIPO_BAIXA) VALUES (990101, %1, TO_DATE('12/06/2026', "
                            "'DD/MM/YYYY'), 60, 60.4, 9902)").arg(r + 3));
        exec(QStringLiteral("INSERT INTO TALVO_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, "
                            "DATA, VALOR, VALOR_BRUTO, CODIGO_TIPO_BAIXA) VALUES (990102, %1, TO_DATE('12/06/2026', "
                            "'DD/MM/YYYY'), 80, NULL, 9902)").arg(r + 3));  // no gross value: not a settlement
        exec(QStringLiteral("INSERT INTO TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, "
                            "SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, DATA) VALUES (990201, %1, 9902, 33.3, "
                            "TO_DATE('14/06/2026', 'DD/MM/YYYY'))").arg(r + 3));
        exec(QStringLiteral("INSERT INTO TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, "
                            "SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, DATA) VALUES (990202, %1, 9902, NULL, "
                            "TO_DATE('14/06/2026', 'DD/MM/YYYY'))").arg(r + 3));

        exec(QStringLiteral("UPDATE TALVO_FIN.TITULO_PAGAR SET VALOR = 1000, ABATIMENTO = 10, MULTA = 2, MORA_DIARIA = 0.5, "
                            "DESPESAS = 5, DESCONTO = 0, DATA_DESCONTO = NULL, DATA_BAIXA = NULL, "
                            "DATA_VENCIMENTO = TO_DATE('01/06/2026', 'DD/MM/YYYY') WHERE SEQUENCIAL_TITULO_PAGAR BETWEEN %1 AND %2").arg(p).arg(p + 6));
        exec(QStringLiteral("UPDATE TALVO_FIN.TITULO_PAGAR SET CODIGO_EMPRESA = %1 WHERE SEQUENCIAL_TITULO_PAGAR = %2")
                 .arg(outra).arg(p + 5));
        exec(QStringLiteral("UPDATE TALVO_FIN.TITULO_PAGAR SET DATA_BAIXA = TO_DATE('10/06/2026', 'DD/MM/YYYY') "
                            "WHERE SEQUENCIAL_TITULO_PAGAR = %1").arg(p + 6));
        // Must follow the general update, which clears the discount and sets the due date to
        // 01/06. On the 15th this title is not yet due and its discount still runs, so it takes
        // the 3 off and bears no fine or daily interest.
        exec(QStringLiteral("UPDATE TALVO_FIN.TITULO_PAGAR SET DATA_DESCONTO = TO_DATE('20/06/2026', 'DD/MM/YYYY'), "
                            "DESCONTO = 3, TIPO_DESCONTO = 'V', DATA_VENCIMENTO = TO_DATE('30/06/2026', 'DD/MM/YYYY') "
                            "WHERE SEQUENCIAL_TITULO_PAGAR = %1").arg(p + 4));
        // payments: title, day, value, value in the title's currency
        struct Pg {
            int titulo;
            const char* dia;
            const char* valor;
            const char* moeda;
        };
        // Title 2 counts 150.75, the value in the title's currency, in place of the 300.
        const Pg pgs[] = {
            {1, "05/06/2026", "100.1", "NULL"},   // counts
            {1, "16/06/2026", "200", "NULL"},     // after the day
            {2, "15/06/2026", "300", "150.75"},   // in the title's currency
            {5, "01/06/2026", "10", "NULL"},      // another company's title
            {6, "10/06/2026", "990", "NULL"},     // settled
            {99, "01/06/2026", "7", "NULL"},      // a title not stored
        };
        id = 990300;
        for (const Pg& x : pgs)
            exec(QStringLiteral("INSERT INTO TALVO_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
                                "DATA_PAGAMENTO, VALOR, VALOR_MOEDA) VALUES (%1, %2, TO_DATE('%3', 'DD/MM/YYYY'), %4, %5)")
                     .arg(++id).arg(p + x.titulo).arg(QLatin1String(x.dia), QLatin1String(x.valor), QLatin1String(x.moeda)));
    }

    static std::string texto(const talvo::database::TituloReceber& t)
    {
        if (!t.existe)
            return "none";
        // every digit: the two forms must give the same double
        auto n = [](double v) { return QString::number(v, 'g', 17); };
        return QStringList{n(t.valor), n(t.abatimento), n(t.multa), n(t.mora), t.vencimento.toString(Qt::ISODate),
                           n(t.recebido.liquidado), n(t.recebido.cancelado), t.calculoMora, t.calculoMulta}
            .join(u'|')
            .toStdString();
    }
    // A null reads as "NULL", so a missing balance cannot pass for a zero or an empty text.
    static std::string texto(const QVariant& v) { return v.isNull() ? "NULL" : v.toString().toStdString(); }
    static std::string texto(const talvo::database::SaldosPagar& s)
    {
        return texto(s.aberto) + "|" + texto(s.atualizado) + "|" + texto(s.liquidado);
    }

    static inline Connection* db = nullptr;
    static inline qlonglong r = 0, p = 0;
    // Midnight of the 15th, the same instant the SQL tests build with TO_DATE.
    static inline const QVariant dia = QDateTime(QDate(2026, 6, 15), QTime(0, 0));
};

// Every stored title, and the fixture's: the set holds each title with what one title's
// read gives, and no title that is not stored.
TEST_F(SaldosConjunto, EveryTitleOfTheSetAsReadAlone)
{
    std::unordered_map<qlonglong, talvo::database::TituloReceber> receber;
    talvo::database::leTitulosReceber(*db, dia, receber);
    // The loop below visits only what the set holds and would not notice a title left out; the
    // equal count covers that.
    EXPECT_EQ(qlonglong(receber.size()), number("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER"));
    for (const auto& [k, t] : receber)
        EXPECT_EQ(texto(t), texto(talvo::database::leTituloReceber(*db, k, dia))) << "receivable " << k;
    // Offset 99 has a receipt but no title row: a set built from the receipts alone would wrongly
    // hold it.
    EXPECT_EQ(receber.count(r + 99), 0u);
    EXPECT_EQ(texto(talvo::database::leTituloReceber(*db, r + 99, dia)), "none");

    std::unordered_map<qlonglong, talvo::database::SaldosPagar> pagar;
    talvo::database::leSaldosTitulosPagar(*db, dia, pagar);
    EXPECT_EQ(qlonglong(pagar.size()), number("SELECT COUNT(*) FROM TALVO_FIN.TITULO_PAGAR"));
    for (const auto& [k, s] : pagar)
        EXPECT_EQ(texto(s), texto(talvo::database::leSaldosPagar(*db, k, dia))) << "payable " << k;
    EXPECT_EQ(pagar.count(p + 99), 0u);
    // SaldosPagar is compared by its three balances, so a payable that is not stored shows as
    // three nulls where a receivable shows "none".
    EXPECT_EQ(texto(talvo::database::leSaldosPagar(*db, p + 99, dia)), "NULL|NULL|NULL");

    // what the sums keep of the fixture's receipts and payments
    struct Caso {
        int titulo;
        const char* receber;  // received | cancelled
        const char* pagar;    // open | updated | paid
    };
    // Payables start from 1000 - 10 = 990. Title 3, unpaid and 14 days late, adds 2% (19.8), 14 x
    // 0.5% (69.3) and the expenses of 5: 1084.1. Title 1 does the same on 990 - 100.1 = 889.9,
    // giving 974.991, shown as 974.99. Title 4 is 990 + 5 - 3 = 992. Title 6 is settled, so
    // nothing is left open.
    const Caso casos[] = {
        {1, "100.1|20.25", "889.9|974.99|100.1"},
        {2, "45.5|0", "839.25|919.78|150.75"},
        {3, "93.7|0", "990|1084.1|0"},
        {4, "0|0", "990|992|0"},
        {5, "10|0", "980|1073.2|10"},
        {6, "990|0", "0|0|990"},
    };
    for (const Caso& c : casos) {
        const auto t = receber.find(r + c.titulo);
        const auto s = pagar.find(p + c.titulo);
        ASSERT_TRUE(t != receber.end() && s != pagar.end()) << "title " << c.titulo << " left out of the set";
        // arg's default format keeps six significant digits, which is why 100.1 can be written
        // plainly here; texto's 17 digits would show the binary remainder.
        EXPECT_EQ(QStringLiteral("%1|%2").arg(t->second.recebido.liquidado).arg(t->second.recebido.cancelado).toStdString(),
                  c.receber)
            << "receivable " << c.titulo;
        EXPECT_EQ(texto(s->second), c.pagar) << "payable " << c.titulo;
    }
}

// A statement calling the balances title after title (as a list does) answers from the
// set once it has asked for enough titles: every title as the same calls alone give it
// (inside a transaction, where nothing is kept).
TEST_F(SaldosConjunto, AListAnswersAsEachTitleAlone)
{
    const std::string d = "TO_DATE('15/06/2026', 'DD/MM/YYYY')";
    struct Lista {
        const char* what;
        std::string table, key;
        std::vector<std::string> calls;  // :K the key
    };
    const std::string rec = "TALVO_FIN.PKG_TITULO_RECEBER.", pay = "TALVO_FIN.PKG_TITULO_PAGAR.";
    const Lista listas[] = {
        {"receivable", "TALVO_FIN.TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER",
         {rec + "VALOR_ATUALIZADO(:K, " + d + ")", rec + "VALOR_ABERTO(:K, " + d + ")", rec + "VALOR_CANCELADO(:K)",
          rec + "VALOR_LIQUIDADO(:K, " + d + ", 1)", rec + "VALOR_MULTA(:K, " + d + ")", rec + "VALOR_MORA(:K, " + d + ")"}},
        {"payable", "TALVO_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR",
         {pay + "VALOR_ATUALIZADO(:K, " + d + ")", pay + "VALOR_ABERTO(:K, " + d + ")",
          pay + "VALOR_LIQUIDADO(:K, " + d + ", 1)"}},
    };
    // Replaces every :K, by the column for the list ("T.SEQUENCIAL_TITULO_PAGAR") or by a number
    // for a single title. The loop ends because neither replacement contains ":K".
    auto withKey = [](std::string sql, const std::string& key) {
        for (std::size_t at; (at = sql.find(":K")) != std::string::npos;)
            sql.replace(at, 2, key);
        return sql;
    };
    for (const Lista& l : listas) {
        SCOPED_TRACE(l.what);
        // more titles than the set waits for before it is read
        ASSERT_GT(number("SELECT COUNT(*) FROM " + l.table), 80) << "too few titles for a set";
        std::string cols;
        for (const std::string& c : l.calls)
            cols += ", " + withKey(c, "T." + l.key);
        std::map<qlonglong, std::string> lista;
        {
            // The inner block destroys the statement before the transaction below starts. Column 0
            // is the key, so call i is read from column i + 1.
            auto st = db->prepare("SELECT T." + l.key + cols + " FROM " + l.table + " T");
            while (st->step()) {
                std::string linha;
                for (std::size_t i = 0; i < l.calls.size(); ++i)
                    linha += (i ? "|" : "") + texto(st->value(int(i) + 1));
                lista[st->value(0).toLongLong()] = linha;
            }
        }
        // Opened only after the list is complete: the single calls must be worked out afresh, or
        // the set would be compared with itself.
        db->startTransaction();
        for (const auto& [k, linha] : lista) {
            std::string sozinho;
            for (std::size_t i = 0; i < l.calls.size(); ++i) {
                auto st = db->prepare("SELECT " + withKey(l.calls[i], std::to_string(k)) + " FROM DUAL");
                ASSERT_TRUE(st->step());
                sozinho += (i ? "|" : "") + texto(st->value(0));
            }
            EXPECT_EQ(linha, sozinho) << l.what << " " << k;
        }
        // Nothing was written; this ends the transaction so that the next list again runs outside
        // one and can use its set.
        db->rollback();
    }
}

// A title written by the session while a list is read (its set already read) shows the
// written value in the rows read after the write.
TEST_F(SaldosConjunto, AWriteDuringTheListShowsInTheRowsAfterIt)
{
    const std::string d = "TO_DATE('15/06/2026', 'DD/MM/YYYY')";
    struct Lista {
        const char* what;
        std::string table, key, call, write;
    };
    const Lista listas[] = {
        {"receivable", "TALVO_FIN.TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER",
         "TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, " + d + ")",
         "UPDATE TALVO_FIN.TITULO_RECEBER SET ABATIMENTO = ABATIMENTO + 1 WHERE SEQUENCIAL_TITULO_RECEBER = "},
        {"payable", "TALVO_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR",
         "TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, " + d + ")",
         "UPDATE TALVO_FIN.TITULO_PAGAR SET ABATIMENTO = ABATIMENTO + 1 WHERE SEQUENCIAL_TITULO_PAGAR = "},
    };
    for (const Lista& l : listas) {
        SCOPED_TRACE(l.what);
        // Title 4 has no receipts or payments, so its open value is simply 1000 - 10 = 990 before
        // the write.
        const qlonglong ultimo = (l.table.find("RECEBER") != std::string::npos ? r : p) + 4;
        auto st = db->prepare("SELECT T." + l.key + ", " + l.call + " FROM " + l.table + " T ORDER BY T.ROWID");
        int lidas = 0;
        // The count is tested before step(), so exactly 80 rows are consumed and the 81st is left
        // for the loop after the write.
        while (lidas < 80 && st->step())
            ++lidas;
        ASSERT_EQ(lidas, 80);
        db->execute(l.write + std::to_string(ultimo));
        // Stays null if the title had already gone by in the first 80 rows, and the comparison
        // then fails on "NULL".
        QVariant aberto;
        while (st->step())
            if (st->value(0).toLongLong() == ultimo)
                aberto = st->value(1);
        // Finishes with the list's statement before the update that undoes the write.
        st.reset();
        // 1000 - 11: a balance still taken from the set read before the write would give 990.
        EXPECT_EQ(texto(aberto), "989");
        // Cuts the statement just after "SET ABATIMENTO = " and completes it with the subtraction,
        // returning the rebate to 10 for the tests that share this title.
        db->execute(l.write.substr(0, l.write.find("ABATIMENTO + 1")) + "ABATIMENTO - 1 WHERE " + l.key + " = "
                    + std::to_string(ultimo));
    }
}

} // namespace
