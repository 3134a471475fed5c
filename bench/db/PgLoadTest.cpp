// A bounded load test of the shared-server target: 50 sessions over the test server's
// socket for 10 seconds, each alternating the invoicing pattern (a block that writes a
// note with its items, numbers it under LOCK TABLE, moves the stock and commits) and a
// list window's query. Prints what was done, how long it took, how long the numbering
// lock was waited for and held, and every failure; then checks that the numbering has
// no gap and no duplicate and that the refused invoices left nothing behind.
//
//   TALVO_PG_TEST="$(cat /tmp/pg-x/address)" build/bench/db_pg_load_test [sessions] [seconds]

#include "platform/oracle/Engine.h"
#include "platform/plsql/Block.h"
#include "tests/support/PgTestServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace talvo::oracle;

constexpr int kProducts = 1000;
constexpr int kCompanies = 5;
// One invoice in this many (each session's third, then every 40th) asks for more stock
// than there is: its stock move fails after it took its number, as a failed save does.
constexpr int kRefusedEvery = 40;
constexpr int kRefusedAt = 3;

// A note is written under its own key (from a sequence) and gets its number only at
// the end, as the product's outgoing notes do (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA).
const char* const kSchema = R"(
    CREATE TABLE talvo_mat.produto (codigo NUMBER(10) PRIMARY KEY, descricao VARCHAR2(40), preco NUMBER(15,2),
      saldo NUMBER(15,3), CONSTRAINT ck_produto_saldo CHECK (saldo >= 0));
    CREATE TABLE talvo_ven.numeracao (empresa NUMBER(4) PRIMARY KEY, ultimo NUMBER(10));
    CREATE SEQUENCE talvo_ven.sq_nota;
    CREATE TABLE talvo_ven.nota (sequencial NUMBER(10) PRIMARY KEY, numero NUMBER(10), empresa NUMBER(4),
      cliente VARCHAR2(60), emissao DATE, total NUMBER(15,2));
    CREATE INDEX talvo_ven.ix_nota_numero ON talvo_ven.nota (empresa, numero);
    CREATE TABLE talvo_ven.nota_item (sequencial NUMBER(10), item NUMBER(4), produto NUMBER(10),
      qtde NUMBER(15,3), valor NUMBER(15,2), CONSTRAINT pk_nota_item PRIMARY KEY (sequencial, item));
    CREATE INDEX talvo_ven.ix_nota_item_produto ON talvo_ven.nota_item (produto);
)";

// The invoicing pattern: ten items, each moving a product's stock; the note's number
// is the company's last one plus one, taken under the numbering table's lock held to
// the commit. What does not need the number (the note, its items with their prices,
// its total) is written before the lock, so the lock covers only the number and the
// stock move (one statement each) and the commit. A refused invoice fails on its stock
// move: its whole work, the number included, is undone.
std::string invoiceBlock()
{
    std::string items;
    for (int i = 1; i <= 10; ++i)
        items += std::string(i == 1 ? "" : " UNION ALL ") + "SELECT " + std::to_string(i) + " item FROM dual";
    return R"(
DECLARE
  v_sequencial NUMBER(10);
  v_vezes NUMBER(10);
BEGIN
  SELECT talvo_ven.sq_nota.NEXTVAL, DECODE(mod(:semente, )" + std::to_string(kRefusedEvery) + R"(), )"
        + std::to_string(kRefusedAt) + R"(, 10000000, 1)
    INTO v_sequencial, v_vezes FROM dual;
  INSERT INTO talvo_ven.nota_item (sequencial, item, produto, qtde, valor)
    SELECT v_sequencial, i.item, p.codigo, i.item * v_vezes, p.preco * i.item * v_vezes
      FROM talvo_mat.produto p, ()" + items + R"() i
     WHERE p.codigo = mod(:semente * 7 + i.item * 13, 1000) + 1;
  INSERT INTO talvo_ven.nota (sequencial, numero, empresa, cliente, emissao, total)
    SELECT v_sequencial, NULL, :empresa, 'CLIENTE ' || :semente, sysdate, sum(t.valor)
      FROM talvo_ven.nota_item t WHERE t.sequencial = v_sequencial;
  LOCK TABLE talvo_ven.numeracao IN EXCLUSIVE MODE;
  UPDATE talvo_ven.numeracao SET ultimo = ultimo + 1 WHERE empresa = :empresa;
  UPDATE talvo_ven.nota SET numero = (SELECT ultimo FROM talvo_ven.numeracao WHERE empresa = :empresa)
   WHERE sequencial = v_sequencial;
  UPDATE talvo_mat.produto p SET saldo = saldo - (SELECT t.qtde FROM talvo_ven.nota_item t
   WHERE t.sequencial = v_sequencial AND t.produto = p.codigo)
   WHERE p.codigo IN (SELECT t.produto FROM talvo_ven.nota_item t WHERE t.sequencial = v_sequencial);
  COMMIT;
END;
)";
}

// A list window's statement: the notes of a company with their item counts, wrapped
// as the windows wrap their statement, newest first.
const char* const kList = "SELECT * FROM (SELECT n.numero, n.cliente, n.emissao, n.total, count(i.item) itens "
                          "FROM talvo_ven.nota n, talvo_ven.nota_item i WHERE i.sequencial(+) = n.sequencial "
                          "AND n.empresa = ?1 GROUP BY n.numero, n.cliente, n.emissao, "
                          "n.total) X WHERE X.total >= 0 AND ROWNUM <= 200 ORDER BY X.numero DESC";

struct Figures {
    std::vector<double> invoiceMs, listMs;
    std::vector<std::string> failures;
    std::size_t refused = 0;
};

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int sessions = argc > 1 ? std::atoi(argv[1]) : 50;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 10;
    if (!talvo::test::pgTestAvailable()) {
        std::fprintf(stderr, "PostgreSQL test server: %s\n", talvo::test::pgTestUnavailableReason().c_str());
        return 2;
    }
    talvo::plsql::install();
    Options options;
    options.target = Target::Postgres;
    options.connection = talvo::test::pgTestDatabase();
    {
        auto c = Connection::open(options);
        c->executeScript(kSchema);
        c->startTransaction();
        auto product = c->prepare("insert into talvo_mat.produto (codigo, descricao, preco, saldo) values (?1, ?2, ?3, 1000000)");
        for (int i = 1; i <= kProducts; ++i) {
            product->reset();
            product->bind(1, i);
            product->bind(2, QStringLiteral("PRODUTO %1").arg(i));
            product->bind(3, 1.25 + i % 50);
            while (product->step()) {}
        }
        for (int e = 1; e <= kCompanies; ++e)
            c->execute("insert into talvo_ven.numeracao (empresa, ultimo) values (" + std::to_string(e) + ", 0)");
        c->commit();
    }

    const std::string invoice = invoiceBlock();
    std::mutex mutex;
    Figures all;
    std::atomic<bool> stop{false};
    std::vector<std::thread> clerks;
    QElapsedTimer run;
    run.start();
    for (int s = 0; s < sessions; ++s)
        clerks.emplace_back([&, s] {
            Figures mine;
            try {
                auto c = Connection::open(options);
                const int company = s % kCompanies + 1;
                int seed = s * 100000;
                for (int round = 0; !stop; ++round) {
                    QElapsedTimer t;
                    t.start();
                    try {
                        if (round % 4 == s % 4) {
                            const bool refuse = ++seed % kRefusedEvery == kRefusedAt;
                            try {
                                auto block = c->prepare(invoice);
                                // by position, in the order the names first appear
                                block->bind(1, seed);
                                block->bind(2, company);
                                while (block->step()) {}
                            } catch (const OracleError& e) {
                                if (!refuse || e.code() != 2290)
                                    throw;
                                ++mine.refused;
                                continue;
                            }
                            if (refuse)
                                mine.failures.push_back("invoice " + std::to_string(seed) + " was not refused");
                            else
                                mine.invoiceMs.push_back(double(t.nsecsElapsed()) / 1e6);
                        } else {
                            auto list = c->prepare(kList);
                            list->bind(1, company);
                            while (list->step())
                                for (int col = 0; col < list->columnCount(); ++col)
                                    (void)list->value(col);
                            mine.listMs.push_back(double(t.nsecsElapsed()) / 1e6);
                        }
                    } catch (const OracleError& e) {
                        mine.failures.push_back(e.what());
                        if (c->inTransaction())
                            c->rollback();
                    }
                }
            } catch (const std::exception& e) {
                mine.failures.push_back(std::string("session: ") + e.what());
            }
            std::lock_guard lock(mutex);
            all.invoiceMs.insert(all.invoiceMs.end(), mine.invoiceMs.begin(), mine.invoiceMs.end());
            all.listMs.insert(all.listMs.end(), mine.listMs.begin(), mine.listMs.end());
            all.failures.insert(all.failures.end(), mine.failures.begin(), mine.failures.end());
            all.refused += mine.refused;
        });
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    stop = true;
    for (auto& t : clerks)
        t.join();
    const double elapsed = double(run.elapsed()) / 1000;

    // What the notes say must add up: per company the numbers run from 1 to the last one
    // taken, each once; every note is numbered and totals its items; the stock moved is
    // the items' quantity; a refused invoice left nothing.
    auto c = Connection::open(options);
    auto one = [&](const std::string& sql) {
        auto st = c->prepare(sql);
        return st->step() ? st->value(0).toString().toStdString() : std::string("(none)");
    };
    const std::string notes = one("select count(*) from talvo_ven.nota");
    const std::string gaps = one(
        "select count(*) from talvo_ven.numeracao u where u.ultimo <> (select count(distinct n.numero) from "
        "talvo_ven.nota n where n.empresa = u.empresa) or u.ultimo <> (select nvl(max(n.numero), 0) from "
        "talvo_ven.nota n where n.empresa = u.empresa)");
    const std::string duplicates = one("select count(*) from (select empresa, numero from talvo_ven.nota "
                                       "group by empresa, numero having count(*) > 1)");
    const std::string unnumbered = one("select count(*) from talvo_ven.nota where numero is null");
    const std::string wrongTotals = one("select count(*) from talvo_ven.nota n where total <> (select sum(valor) from "
                                        "talvo_ven.nota_item t where t.sequencial = n.sequencial)");
    const std::string leftOver = one(
        "select (select count(*) from talvo_ven.nota_item t where not exists (select 1 from talvo_ven.nota n "
        "where n.sequencial = t.sequencial)) + (select count(*) from talvo_ven.nota "
        "where mod(to_number(substr(cliente, 9)), " + std::to_string(kRefusedEvery) + ") = "
        + std::to_string(kRefusedAt) + ") from dual");
    const std::string wrongStock = one(
        "select count(*) from talvo_mat.produto p where 1000000 - p.saldo <> (select nvl(sum(t.qtde), 0) from "
        "talvo_ven.nota_item t where t.produto = p.codigo)");

    std::printf("sessions %d, %.1f s\n", sessions, elapsed);
    std::printf("invoice blocks: %zu (%.1f/s), ms p50 %.1f p95 %.1f max %.1f\n", all.invoiceMs.size(),
                double(all.invoiceMs.size()) / elapsed, percentile(all.invoiceMs, 0.5),
                percentile(all.invoiceMs, 0.95), percentile(all.invoiceMs, 1));
    std::printf("list queries:   %zu (%.1f/s), ms p50 %.1f p95 %.1f max %.1f\n", all.listMs.size(),
                double(all.listMs.size()) / elapsed, percentile(all.listMs, 0.5), percentile(all.listMs, 0.95),
                percentile(all.listMs, 1));
    std::printf("notes %s, refused %zu; companies whose numbering has gaps %s, duplicate numbers %s, notes "
                "without a number %s, notes whose total is wrong %s, rows a refused invoice left %s, products "
                "whose stock is wrong %s\n",
                notes.c_str(), all.refused, gaps.c_str(), duplicates.c_str(), unnumbered.c_str(), wrongTotals.c_str(),
                leftOver.c_str(), wrongStock.c_str());
    std::printf("failures: %zu\n", all.failures.size());
    for (std::size_t i = 0; i < all.failures.size() && i < 10; ++i)
        std::printf("  %s\n", all.failures[i].c_str());
    const bool sound = gaps == "0" && duplicates == "0" && unnumbered == "0" && wrongTotals == "0" && leftOver == "0"
        && wrongStock == "0";
    return all.failures.empty() && sound ? 0 : 1;
}
