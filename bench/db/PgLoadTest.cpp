// A bounded load test of the shared-server target: 50 sessions over the test server's
// socket for 10 seconds, each alternating the invoicing pattern (a block that numbers a
// note under LOCK TABLE, writes it with its items, moves the stock and commits) and a
// list window's query. Prints what was done, how long it took and every failure.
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

const char* const kSchema = R"(
    CREATE TABLE talvo_mat.produto (codigo NUMBER(10) PRIMARY KEY, descricao VARCHAR2(40), preco NUMBER(15,2),
      saldo NUMBER(15,3));
    CREATE TABLE talvo_ven.numeracao (empresa NUMBER(4) PRIMARY KEY, ultimo NUMBER(10));
    CREATE TABLE talvo_ven.nota (numero NUMBER(10), empresa NUMBER(4), cliente VARCHAR2(60), emissao DATE,
      total NUMBER(15,2), CONSTRAINT pk_nota PRIMARY KEY (empresa, numero));
    CREATE TABLE talvo_ven.nota_item (empresa NUMBER(4), numero NUMBER(10), item NUMBER(4), produto NUMBER(10),
      qtde NUMBER(15,3), valor NUMBER(15,2), CONSTRAINT pk_nota_item PRIMARY KEY (empresa, numero, item));
    CREATE INDEX talvo_ven.ix_nota_item_produto ON talvo_ven.nota_item (produto);
)";

// The invoicing pattern: the note's number is the company's last one plus one, taken
// under the numbering table's lock held to the commit; ten items, each moving a
// product's stock.
std::string invoiceBlock()
{
    std::string block = R"(
DECLARE
  v_numero NUMBER(10);
  v_produto NUMBER(10);
  v_preco NUMBER(15,2);
BEGIN
  LOCK TABLE talvo_ven.numeracao IN EXCLUSIVE MODE;
  SELECT ultimo + 1 INTO v_numero FROM talvo_ven.numeracao WHERE empresa = :empresa;
  UPDATE talvo_ven.numeracao SET ultimo = v_numero WHERE empresa = :empresa;
  INSERT INTO talvo_ven.nota (numero, empresa, cliente, emissao, total)
    VALUES (v_numero, :empresa, 'CLIENTE ' || :semente, sysdate, 0);
)";
    for (int i = 1; i <= 10; ++i) {
        const std::string n = std::to_string(i);
        block += "  v_produto := mod(:semente * 7 + " + n + " * 13, 1000) + 1;\n"
                 "  SELECT preco INTO v_preco FROM talvo_mat.produto WHERE codigo = v_produto;\n"
                 "  INSERT INTO talvo_ven.nota_item (empresa, numero, item, produto, qtde, valor)\n"
                 "    VALUES (:empresa, v_numero, " + n + ", v_produto, " + n + ", v_preco * " + n + ");\n"
                 "  UPDATE talvo_mat.produto SET saldo = saldo - " + n + " WHERE codigo = v_produto;\n";
    }
    block += R"(  UPDATE talvo_ven.nota n SET total = (SELECT sum(valor) FROM talvo_ven.nota_item t
    WHERE t.empresa = n.empresa AND t.numero = n.numero) WHERE empresa = :empresa AND numero = v_numero;
  COMMIT;
END;
)";
    return block;
}

// A list window's statement: the notes of a company with their item counts, wrapped
// as the windows wrap their statement, newest first.
const char* const kList = "SELECT * FROM (SELECT n.numero, n.cliente, n.emissao, n.total, count(i.item) itens "
                          "FROM talvo_ven.nota n, talvo_ven.nota_item i WHERE i.empresa(+) = n.empresa AND "
                          "i.numero(+) = n.numero AND n.empresa = ?1 GROUP BY n.numero, n.cliente, n.emissao, "
                          "n.total) X WHERE X.total >= 0 AND ROWNUM <= 200 ORDER BY X.numero DESC";

struct Figures {
    std::vector<double> invoiceMs, listMs;
    std::vector<std::string> failures;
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
                            auto block = c->prepare(invoice);
                            block->bind(1, company);
                            block->bind(2, ++seed);
                            while (block->step()) {}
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
        });
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    stop = true;
    for (auto& t : clerks)
        t.join();
    const double elapsed = double(run.elapsed()) / 1000;

    // what the notes say must add up: every note numbered once per company, its total its items'
    auto c = Connection::open(options);
    auto one = [&](const std::string& sql) {
        auto st = c->prepare(sql);
        return st->step() ? st->value(0).toString().toStdString() : std::string("(none)");
    };
    const std::string notes = one("select count(*) from talvo_ven.nota");
    const std::string gaps = one("select count(*) from talvo_ven.numeracao u where u.ultimo <> (select count(*) from "
                                 "talvo_ven.nota n where n.empresa = u.empresa)");
    const std::string wrongTotals = one("select count(*) from talvo_ven.nota n where total <> (select sum(valor) from "
                                        "talvo_ven.nota_item t where t.empresa = n.empresa and t.numero = n.numero)");

    std::printf("sessions %d, %.1f s\n", sessions, elapsed);
    std::printf("invoice blocks: %zu (%.1f/s), ms p50 %.1f p95 %.1f max %.1f\n", all.invoiceMs.size(),
                double(all.invoiceMs.size()) / elapsed, percentile(all.invoiceMs, 0.5),
                percentile(all.invoiceMs, 0.95), percentile(all.invoiceMs, 1));
    std::printf("list queries:   %zu (%.1f/s), ms p50 %.1f p95 %.1f max %.1f\n", all.listMs.size(),
                double(all.listMs.size()) / elapsed, percentile(all.listMs, 0.5), percentile(all.listMs, 0.95),
                percentile(all.listMs, 1));
    std::printf("notes %s, companies whose numbering has gaps %s, notes whose total is wrong %s\n", notes.c_str(),
                gaps.c_str(), wrongTotals.c_str());
    std::printf("failures: %zu\n", all.failures.size());
    for (std::size_t i = 0; i < all.failures.size() && i < 10; ++i)
        std::printf("  %s\n", all.failures[i].c_str());
    return all.failures.empty() && gaps == "0" && wrongTotals == "0" ? 0 : 1;
}
