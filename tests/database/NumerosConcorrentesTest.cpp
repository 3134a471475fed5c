// Numbers the server draws, drawn by two desktops at once on each target: two sessions
// of the shared server, two connections to the embedded file. Each session draws its
// documents one by one, committing each as the windows do. Every number drawn is drawn
// once and the counters end past the last; on the embedded file a draw may instead be
// refused while the other holds the file: it writes nothing, and the desktop tries again.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "platform/oracle/Engine.h"
#include "platform/plsql/Block.h"
#include "tests/platform/oracle/OracleFixture.h"
#include "tests/support/PgTestServer.h"
#include "tests/support/ServerFormsOn.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <thread>

namespace talvo::test {
namespace {

constexpr int kPorDesktop = 15;
const char* const kOcupado = "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired";

// Bank 1 numbers per bank (its counter at 100), bank 2 per account: account 20 at 700,
// account 21 at 0 with its range starting at 5000. Bank 3 and account 22 are nobody's
// draws and keep their counters. Titles 1.. are drawn on bank 1, 101.. on account 20,
// 201.. on account 21.
const char* const kBancos = R"(
    INSERT INTO talvo_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto, sequencial_conta_corrente) VALUES (1, 'BANCO POR BANCO', NULL, 100, 10);
    INSERT INTO talvo_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto) VALUES (2, 'BANCO POR CONTA', 'C', 9);
    INSERT INTO talvo_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto) VALUES (3, 'OUTRO BANCO', 'B', 300);
    INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_boleto, nosso_numero_ini) VALUES (10, 1, 0, 50);
    INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_boleto, nosso_numero_ini) VALUES (20, 2, 700, 1);
    INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_boleto, nosso_numero_ini) VALUES (21, 2, 0, 5000);
    INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_boleto) VALUES (22, 2, 40);
)";

// Agronomist 1's open record; product 1 has a rule for culture 3. Each note 1001.. has
// one item of it for that culture; item 99 of another note was prescribed as number 7.
const char* const kReceitas = R"(
    INSERT INTO talvo_agr.agronomo_art (id_agronomo_art, id_agronomo, encerrado) VALUES (1, 1, 0);
    INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material, quantidade_caixa) VALUES (1, 'HERB1', 41, 1);
    INSERT INTO talvo_agr.receituario (id_receituario, sequencial_produto, id_cultura) VALUES (1, 1, 3);
    INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto) VALUES (99, 900, 1);
    INSERT INTO talvo_agr.emissao_receituario (id_emissao_receituario, numero_receita, id_item_saida_produto, id_agronomo_art, id_receituario) VALUES (7, 7, 99, 1, 1);
)";

// Company 1's notes 1001.. of one addressee each, for its freight bills, numbered up to
// 12 in its series; company 2 numbers its own.
const char* const kFretes = R"(
    INSERT INTO talvo_ven.parametros (codigo_empresa, controla_ctrc_empresa) VALUES (1, 0);
    INSERT INTO talvo_ven.entidade (id_entidade, nome, uf) VALUES (2, 'FRIGORIFICO TESTE', 'MS');
    INSERT INTO talvo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, situacao) VALUES (900, 1, 12, 'U', 'I');
)";

struct Sorteio {
    const char* nome;
    const char* fixture;
    // The rows of one document of the i-th draw (1 to 2 x kPorDesktop), before the draws.
    std::function<std::string(int)> documento;
    // The statement a desktop runs for its i-th draw, after `preparo` of the same session.
    std::function<std::string(int)> preparo;
    std::function<std::string(int)> bloco;
    // The numbers drawn, one row each, and the first one expected.
    const char* numeros;
    qlonglong primeiro;
    // What the draws must leave alone, then the counter, written as "value" rows.
    const char* resto;
    // `resto` before any draw, with what it reads as the counter replaced by `ultimo`.
    std::function<std::string(qlonglong ultimo)> restoEsperado;
};

std::string titulo(int i, const char* banco, const char* conta)
{
    return "INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
           "numero_titulo_banco, valor, codigo_banco, sequencial_conta_corrente) VALUES ("
        + std::to_string(i) + ", 1, 'T" + std::to_string(i) + "', '.', 10, " + banco + ", " + conta + ");";
}

// Every bank's and account's counter, by code.
const char* const kContadores =
    "SELECT k, numero_boleto FROM (SELECT codigo_banco k, numero_boleto FROM talvo_fin.banco UNION ALL "
    "SELECT sequencial_conta_corrente, numero_boleto FROM talvo_fin.conta_corrente) ORDER BY k";

std::string contadores(qlonglong banco1, qlonglong conta20, qlonglong conta21)
{
    return "1|" + std::to_string(banco1) + ";2|9;3|300;10|0;20|" + std::to_string(conta20) + ";21|"
        + std::to_string(conta21) + ";22|40";
}

std::string geraNossoNumero(int titulo)
{
    return "BEGIN talvo_fin.pkg_titulo_receber.geranossonumero(" + std::to_string(titulo) + "); END;";
}

// Item i of a note, of the product with a rule, for the rule's culture.
std::string itemDaCultura(int i, int nota)
{
    const std::string n = std::to_string(i);
    return "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, id_cultura) "
           "VALUES (" + n + ", 1, 1, 3);"
           "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
           "sequencial_item_pedido) VALUES (" + n + ", " + std::to_string(nota) + ", 1, " + n + ");";
}

std::string imprimeReceitas(int nota)
{
    return "BEGIN talvo_agr.pkg_emissao_receituario.imprime_receituario(1, " + std::to_string(nota) + "); END;";
}

// The prescriptions, their distinct ids and the highest: one id each, on from 7.
const char* const kReceitasEmitidas = "SELECT COUNT(*) || ':' || COUNT(DISTINCT id_emissao_receituario) || ':' || "
                                      "MAX(id_emissao_receituario) FROM talvo_agr.emissao_receituario";

std::string receitasEmitidas(qlonglong ultimo)
{
    const std::string n = std::to_string(ultimo - 6);
    return n + ":" + n + ":" + std::to_string(ultimo);
}

const Sorteio kSorteios[] = {
    {"NossoNumeroPorBanco", kBancos, [](int i) { return titulo(i, "1", "10"); }, nullptr, geraNossoNumero,
     "SELECT numero_titulo_banco FROM talvo_fin.titulo_receber WHERE numero_titulo_banco <> '.'", 101, kContadores,
     [](qlonglong u) { return contadores(u, 700, 0); }},
    {"NossoNumeroPorConta", kBancos, [](int i) { return titulo(100 + i, "2", "20"); }, nullptr,
     [](int i) { return geraNossoNumero(100 + i); },
     "SELECT numero_titulo_banco FROM talvo_fin.titulo_receber WHERE numero_titulo_banco <> '.'", 701, kContadores,
     [](qlonglong u) { return contadores(100, u, 0); }},
    // The range start comes after the counter's lock: the first number is the start, the
    // next ones follow it.
    {"NossoNumeroDaFaixaDaConta", kBancos, [](int i) { return titulo(200 + i, "2", "21"); }, nullptr,
     [](int i) { return geraNossoNumero(200 + i); },
     "SELECT numero_titulo_banco FROM talvo_fin.titulo_receber WHERE numero_titulo_banco <> '.'", 5000, kContadores,
     [](qlonglong u) { return contadores(100, 700, u); }},
    {"Receituario", kReceitas, [](int i) { return itemDaCultura(i, 1000 + i); }, nullptr,
     [](int i) { return imprimeReceitas(1000 + i); },
     "SELECT numero_receita FROM talvo_agr.emissao_receituario WHERE id_item_saida_produto <> 99", 8, kReceitasEmitidas,
     receitasEmitidas},
    // Both desktops print the recipes of the same notes, each note with two items.
    {"ReceituarioDasMesmasNotas", kReceitas, [](int i) { return itemDaCultura(i, 1000 + (i + 1) / 2); }, nullptr,
     [](int i) { return imprimeReceitas(1000 + (i + 1) / 2); },
     "SELECT numero_receita FROM talvo_agr.emissao_receituario WHERE id_item_saida_produto <> 99", 8, kReceitasEmitidas,
     receitasEmitidas},
    {"FretesGerados", kFretes,
     [](int i) {
         const std::string n = std::to_string(i);
         return "INSERT INTO talvo_ven.entidade (id_entidade, nome, uf) VALUES (" + std::to_string(100 + i)
             + ", 'CLIENTE " + n + "', 'MS');"
               "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) VALUES ("
             + n + ", " + std::to_string(100 + i) + ", 'CLIENTE " + n + "', 'MS');"
               "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, "
               "serie, situacao, data_emissao, valor_total, total_produtos) VALUES ("
             + std::to_string(1000 + i) + ", " + n + ", 1, " + n + ", '1', 'I', TRUNC(SYSDATE), 100, 100);";
     },
     [](int i) {
         return "DELETE FROM talvo.clausula_in WHERE chave = 1;"
                "INSERT INTO talvo.clausula_in (chave, numero) VALUES (1, " + std::to_string(1000 + i) + ");";
     },
     [](int) {
         return std::string("BEGIN talvo_pec.pkg_frete_ctrc.gerar_frete(NULL, 2, 0, NULL, 0, 'X', NULL, 0, 0, 0, 1); END;");
     },
     "SELECT numero_ctrc FROM talvo_pec.frete_ctrc WHERE id_frete_ctrc <> 900", 13,
     "SELECT COUNT(*) || ':' || MAX(numero_ctrc) FROM talvo_pec.frete_ctrc",
     [](qlonglong u) { return std::to_string(u - 11) + ":" + std::to_string(u); }},
};

class NumerosConcorrentes : public ::testing::TestWithParam<std::tuple<oracle::Target, int>> {
protected:
    void SetUp() override
    {
        const oracle::Target alvo = std::get<0>(GetParam());
        if (alvo == oracle::Target::Postgres) {
            TALVO_REQUIRE_PG_TEST();
        }
        database::registerPackages();
        plsql::install();
        static int n = 0;
        opcoes.target = alvo;
        if (alvo == oracle::Target::Postgres) {
            opcoes.connection = pgTestDatabase();
        } else {
            opcoes.path = tempDir() + "/numeros_concorrentes_" + std::to_string(++n) + ".db";
            QFile::remove(QString::fromStdString(opcoes.path));
        }
        // a desktop waits for the other's commit as long as a clerk would
        opcoes.busyTimeoutMs = 5000;
        conexao = oracle::Connection::open(opcoes);
        database::applySchema(*conexao);
        if (alvo == oracle::Target::Postgres) {
            ASSERT_EQ(installServerForms(opcoes.connection), "");
        }
        const Sorteio& s = sorteio();
        conexao->executeScript(s.fixture);
        for (int i = 1; i <= 2 * kPorDesktop; ++i)
            conexao->executeScript(s.documento(i));
        conexao->commit();
    }

    static const Sorteio& sorteio() { return kSorteios[std::get<1>(GetParam())]; }

    std::string rows(const std::string& sql) { return oracle::test::query(*conexao, sql); }

    oracle::Options opcoes;
    std::unique_ptr<oracle::Connection> conexao;
};

TEST_P(NumerosConcorrentes, TwoDesktopsDrawingAtOnceGetDistinctNumbersAndTheCounterEndsPastThem)
{
    const Sorteio& s = sorteio();
    const std::string antes = rows(s.resto);
    std::vector<std::unique_ptr<oracle::Connection>> mesas;
    for (int m = 0; m < 2; ++m)
        mesas.push_back(oracle::Connection::open(opcoes));
    std::vector<std::string> recusas[2];
    // each desktop its share of the documents, interleaved so both draw all along; a
    // refused draw wrote nothing and is tried again, as the clerk would
    auto desenha = [&](int m) {
        oracle::Connection& c = *mesas[m];
        for (int k = 0; k < kPorDesktop; ++k) {
            const int i = 2 * k + m + 1;
            for (int tentativa = 0; tentativa < 10; ++tentativa) {
                try {
                    if (s.preparo)
                        c.executeScript(s.preparo(i));
                    c.startTransaction();
                    c.executeScript(s.bloco(i));
                    c.commit();
                    break;
                } catch (const std::exception& e) {
                    if (c.inTransaction())
                        c.rollback();
                    recusas[m].push_back(e.what());
                }
            }
        }
    };
    std::thread a(desenha, 0), b(desenha, 1);
    a.join();
    b.join();
    for (const auto& r : recusas)
        for (const std::string& e : r) {
            // only the file refuses, and only while the other desktop holds it
            EXPECT_EQ(opcoes.target, oracle::Target::Embedded) << e;
            EXPECT_EQ(e, kOcupado);
        }
    const int tirados = 2 * kPorDesktop;
    auto st = conexao->prepare(s.numeros);
    std::multiset<qlonglong> numeros;
    while (st->step())
        numeros.insert(st->value(0).toLongLong());
    st.reset();
    std::set<qlonglong> esperados;
    for (int k = 0; k < tirados; ++k)
        esperados.insert(s.primeiro + k);
    EXPECT_EQ(std::set<qlonglong>(numeros.begin(), numeros.end()), esperados);
    EXPECT_EQ(int(numeros.size()), tirados) << "a number drawn for two documents";
    EXPECT_EQ(rows(s.resto), s.restoEsperado(s.primeiro + tirados - 1));
    EXPECT_NE(rows(s.resto), antes);
}

INSTANTIATE_TEST_SUITE_P(Alvos, NumerosConcorrentes,
                         ::testing::Combine(oracle::test::allTargets(),
                                            ::testing::Range(0, int(std::size(kSorteios)))),
                         [](const auto& i) {
                             return std::string(oracle::test::targetName(std::get<0>(i.param)))
                                 + kSorteios[std::get<1>(i.param)].nome;
                         });

} // namespace
} // namespace talvo::test
