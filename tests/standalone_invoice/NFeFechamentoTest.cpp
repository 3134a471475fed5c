// The NF-e the server makes when a stand-alone note is closed without divergences, on
// each target: its row, link, lines and key; the notes that get none; a second closing;
// and two desktops that numbered their notes alike closing at the same time.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "database/packages/server/ServerForms.h"
#include "platform/oracle/Engine.h"
#include "platform/plsql/Block.h"
#include "tests/platform/oracle/OracleFixture.h"
#include "tests/support/PgTestServer.h"
#include "tests/support/TestPaths.h"

#include <libpq-fe.h>

#include <QFile>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <thread>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace talvo::test {
namespace {

// Company 1 issues NF-e, company 2 does not. Notes 201 and 202 were numbered 30 on two
// desktops before either was closed; the others each stand for a note that gets no NF-e
// or keeps the one it has.
const char* const kNotas = R"(
    INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, uf, cnpj) VALUES (1, 'FRIGORIFICO TESTE', 'MS', '12.345.678/0001-95');
    INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, uf, cnpj) VALUES (2, 'AGRO TESTE', 'MS', '98.765.432/0001-10');
    INSERT INTO talvo_mat.estado (uf, nome, codigo_regiao_uf, codigo_ibge) VALUES ('MS', 'MATO GROSSO DO SUL', 'CO', 50);
    INSERT INTO talvo_ven.parametros (codigo_empresa, serie, especie, utiliza_nfe) VALUES (1, '1', 'NFe', 1);
    INSERT INTO talvo_ven.parametros (codigo_empresa, serie, especie, utiliza_nfe) VALUES (2, '1', 'NFe', 0);
    INSERT INTO talvo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES (1, '55', 'NOTA FISCAL ELETRONICA');
    INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, id_modelo_documento_efd) VALUES (10, 'AVULSA DE VENDA', 'V', 1);
    INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, nota_servico_eletronica) VALUES (14, 'SERVICO', 'S', 1);
    INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, gera_doc_sem_validade_fiscal) VALUES (15, 'ROMANEIO', 'R', 1);
    INSERT INTO talvo_ven.entidade (id_entidade, nome) VALUES (7, 'SUPERMERCADO BOM PRECO LTDA');
    INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) VALUES (1, 7, 'SUPERMERCADO BOM PRECO LTDA', 'MS');
    INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, especie, serie, numero_documento, situacao) VALUES (500, 1, 'NS', 208, 1, 'NFE', '1', 29, 'A');
)";

struct Nota {
    int seq, numero, empresa, categoria, manual;
    const char* especie;
    bool itens;
};

const Nota kLista[] = {
    {201, 30, 1, 10, 0, "NFe", true},
    {202, 30, 1, 10, 0, "NFe", true},
    {203, 31, 1, 10, 0, "NFe", false}, // no item: a divergence
    {204, 40, 2, 10, 0, "NFe", true},  // its company issues no NF-e
    {205, 41, 1, 15, 0, "ROM", true},  // no fiscal validity
    {206, 42, 1, 10, 1, "NFe", true},  // printed by hand
    {207, 5, 1, 14, 0, "NFSE", true},  // a service note: no key
    {208, 29, 1, 10, 0, "NFe", true},  // already authorised
};

class NFeFechamento : public ::testing::TestWithParam<oracle::Target> {
protected:
    void SetUp() override
    {
        if (GetParam() == oracle::Target::Postgres) {
            TALVO_REQUIRE_PG_TEST();
        }
        database::registerPackages();
        plsql::install();
        static int n = 0;
        opcoes.target = GetParam();
        if (opcoes.target == oracle::Target::Postgres) {
            opcoes.connection = pgTestDatabase();
        } else {
            opcoes.path = tempDir() + "/nfe_fechamento_" + std::to_string(++n) + ".db";
            QFile::remove(QString::fromStdString(opcoes.path));
        }
        conexao = oracle::Connection::open(opcoes);
        database::applySchema(*conexao);
        if (opcoes.target == oracle::Target::Postgres) {
            std::unique_ptr<PGconn, decltype(&PQfinish)> pg(PQconnectdb(opcoes.connection.c_str()), &PQfinish);
            PQsetNoticeProcessor(pg.get(), [](void*, const char*) {}, nullptr);
            std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(pg.get(), database::serverRoutineForms().c_str()),
                                                            &PQclear);
            ASSERT_EQ(PQresultStatus(r.get()), PGRES_COMMAND_OK) << PQresultErrorMessage(r.get());
        }
        conexao->executeScript(kNotas);
        for (const Nota& nota : kLista) {
            conexao->executeScript(
                QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, "
                               "especie, serie, data_emissao, data_saida, total_produtos, valor_total, sequencial_categoria_pedido, "
                               "origem, nota_manual, id_nota_fiscal) VALUES (%1, %2, %3, 1, '%4', '1', "
                               "TO_DATE('15/12/2026', 'DD/MM/YYYY'), TO_DATE('16/12/2026', 'DD/MM/YYYY'), 80, 80, %5, 'M', %6, %7);")
                    .arg(nota.seq)
                    .arg(nota.numero)
                    .arg(nota.empresa)
                    .arg(QString::fromLatin1(nota.especie))
                    .arg(nota.categoria)
                    .arg(nota.manual)
                    .arg(nota.seq == 208 ? QStringLiteral("500") : QStringLiteral("NULL"))
                    .toStdString());
            if (nota.itens)
                conexao->executeScript(
                    QStringLiteral("INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
                                   "contador, tipo, codigo_produto, descricao, codigo_unidade_medida, quantidade, valor_unitario, "
                                   "valor_total, codigo_natureza_operacao, codigo_situacao_tributaria) VALUES (%1, %1, 1, 'P', "
                                   "'1001', 'PICANHA BOVINA RESFRIADA', 'KG', 4, 20, 80, 5101, '000');")
                        .arg(nota.seq)
                        .toStdString());
        }
        conexao->commit();
    }

    static void fecha(oracle::Connection& c, int nota)
    {
        c.executeScript("BEGIN TALVO_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA_AVULSA(" + std::to_string(nota) + "); END;");
    }

    // The first desktop closes `primeira` inside its save and has not committed when the
    // second closes `outra`; then the first commits. What the second's closing answered.
    std::string fechaEnquantoAOutraFecha(oracle::Connection& segunda, int primeira, int outra)
    {
        conexao->startTransaction();
        fecha(*conexao, primeira);
        std::string erro;
        std::thread mesa([&] {
            try {
                fecha(segunda, outra);
            } catch (const std::exception& e) {
                erro = e.what();
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        conexao->commit();
        mesa.join();
        return erro;
    }

    QString rows(const QString& sql)
    {
        auto st = conexao->prepare(sql.toStdString());
        QStringList out;
        while (st->step()) {
            QStringList cols;
            for (int i = 0; i < st->columnCount(); ++i)
                cols << oracle::test::show(st->value(i));
            out << cols.join(u'|');
        }
        return out.join(u';');
    }

    // The NF-e of a note as the windows reach it: through the note's link.
    QString nfe(int nota)
    {
        return rows(QStringLiteral("SELECT n.origem, n.tipo_documento, n.especie, n.serie, n.numero_documento, n.situacao, "
                                   "n.emitente, n.id_entidade_dest, n.nome_dest, n.valor_total, n.categoria, "
                                   "n.id_modelo_documento_efd, s.nota_saida FROM talvo_mat.nota_saida s "
                                   "JOIN talvo_nfe.nota_fiscal n ON n.id_nota_fiscal = s.id_nota_fiscal AND n.sequencial_nota = "
                                   "s.sequencial_nota_saida WHERE s.sequencial_nota_saida = %1")
                        .arg(nota));
    }

    QString chave(int nota)
    {
        return rows(QStringLiteral("SELECT n.chave_acesso FROM talvo_nfe.nota_fiscal n, talvo_mat.nota_saida s "
                                   "WHERE n.id_nota_fiscal = s.id_nota_fiscal AND s.sequencial_nota_saida = %1")
                        .arg(nota));
    }

    oracle::Options opcoes;
    std::unique_ptr<oracle::Connection> conexao;
};

INSTANTIATE_TEST_SUITE_P(Alvos, NFeFechamento, oracle::test::allTargets(), oracle::test::TargetNames());

TEST_P(NFeFechamento, ANoteClosedWithoutDivergencesGetsItsNFeLinesAndKey)
{
    fecha(*conexao, 201);
    EXPECT_EQ(nfe(201), QStringLiteral("NS|1|NFE|1|30|D|0|7|SUPERMERCADO BOM PRECO LTDA|80|10|1|30"));
    // The key routine's key: UF, year-month, CNPJ, model, series, number, form, code, digit.
    const QString k = chave(201);
    ASSERT_EQ(k.size(), 44) << k.toStdString();
    EXPECT_EQ(k.left(34), QStringLiteral("5026121234567800019555001000000030"));
    EXPECT_EQ(k, rows(QStringLiteral("SELECT TALVO_MAT.CHAVE_ACESSO_NFE(201, 'S') FROM dual")));
    EXPECT_EQ(rows(QStringLiteral("SELECT l.codigo_produto, l.quantidade, l.valor_total, l.cfop FROM talvo_nfe.item_nota l, "
                                  "talvo_mat.item_nota_servico i WHERE l.id_item_nota = i.id_item_nota "
                                  "AND i.sequencial_nota_saida = 201")),
              QStringLiteral("1001|4|80|5101"));
    // Closed again (reopened and closed while still typed): the same NF-e, its lines once.
    const QString id = rows(QStringLiteral("SELECT id_nota_fiscal FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 201"));
    fecha(*conexao, 201);
    EXPECT_EQ(rows(QStringLiteral("SELECT id_nota_fiscal FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 201")), id);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM talvo_nfe.item_nota WHERE id_nota_fiscal = %1").arg(id)),
              QStringLiteral("1"));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM talvo_nfe.nota_fiscal WHERE sequencial_nota = 201")), QStringLiteral("1"));
    EXPECT_FALSE(conexao->inTransaction());
}

TEST_P(NFeFechamento, NotesThatAreNoNFeGetNoneAndAnAuthorisedOneStaysAsItWas)
{
    for (int nota : {203, 204, 205, 206, 208})
        fecha(*conexao, nota);
    EXPECT_EQ(rows(QStringLiteral("SELECT sequencial_nota_saida, NVL(id_nota_fiscal, 0) FROM talvo_mat.nota_saida "
                                  "WHERE sequencial_nota_saida IN (203, 204, 205, 206, 208) ORDER BY 1")),
              QStringLiteral("203|0;204|0;205|0;206|0;208|500"));
    EXPECT_EQ(rows(QStringLiteral("SELECT id_nota_fiscal, numero_documento, situacao FROM talvo_nfe.nota_fiscal ORDER BY 1")),
              QStringLiteral("500|29|A"));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM talvo_nfe.item_nota")), QStringLiteral("0"));
    // A service note: its NF-e row for the service road, without an access key.
    fecha(*conexao, 207);
    EXPECT_EQ(nfe(207), QStringLiteral("NS|1|NFSE|1|5|D|0|7|SUPERMERCADO BOM PRECO LTDA|80|14|NULL|5"));
    EXPECT_EQ(chave(207), QStringLiteral("NULL"));
}

TEST_P(NFeFechamento, TwoDesktopsClosingNotesOfOneNumberTakeTurnsAndTheSecondTakesTheNext)
{
    auto segunda = oracle::Connection::open(opcoes);
    std::string erro = fechaEnquantoAOutraFecha(*segunda, 201, 202);
    // The shared server makes the second wait for the first; the embedded file refuses it
    // while the first holds the file, and closing again then numbers it.
    if (GetParam() == oracle::Target::Embedded && !erro.empty()) {
        EXPECT_EQ(erro, "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired");
        EXPECT_EQ(rows(QStringLiteral("SELECT NVL(id_nota_fiscal, 0) FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 202")),
                  QStringLiteral("0"));
        erro.clear();
        fecha(*segunda, 202);
    }
    ASSERT_EQ(erro, "");
    EXPECT_EQ(nfe(201).section(u'|', 4, 4), QStringLiteral("30"));
    // The second saw the first's number: its note and its NF-e take the series' next one
    // (past the notes numbered up to 42), and so does its key.
    EXPECT_EQ(nfe(202), QStringLiteral("NS|1|NFE|1|43|D|0|7|SUPERMERCADO BOM PRECO LTDA|80|10|1|43"));
    EXPECT_EQ(chave(202).mid(25, 9), QStringLiteral("000000043"));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(DISTINCT id_nota_fiscal), COUNT(DISTINCT numero_documento) "
                                  "FROM talvo_nfe.nota_fiscal WHERE sequencial_nota IN (201, 202)")),
              QStringLiteral("2|2"));
}

TEST_P(NFeFechamento, TwoDesktopsClosingTheSameNoteMakeOneNFeAndTheNotePointsAtIt)
{
    auto segunda = oracle::Connection::open(opcoes);
    std::string erro = fechaEnquantoAOutraFecha(*segunda, 201, 201);
    if (GetParam() == oracle::Target::Embedded && !erro.empty()) {
        EXPECT_EQ(erro, "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired");
        erro.clear();
        fecha(*segunda, 201);
    }
    ASSERT_EQ(erro, "");
    EXPECT_FALSE(segunda->inTransaction());
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*), MIN(numero_documento), COUNT(DISTINCT chave_acesso) "
                                  "FROM talvo_nfe.nota_fiscal WHERE sequencial_nota = 201")),
              QStringLiteral("1|30|1"));
    EXPECT_EQ(nfe(201), QStringLiteral("NS|1|NFE|1|30|D|0|7|SUPERMERCADO BOM PRECO LTDA|80|10|1|30"));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM talvo_nfe.item_nota l, talvo_mat.nota_saida s "
                                  "WHERE l.id_nota_fiscal = s.id_nota_fiscal AND s.sequencial_nota_saida = 201")),
              QStringLiteral("1"));
}

// A number an NF-e of the series carries without a note of that number (an own incoming
// note's, one typed elsewhere) is taken: a note of a taken number goes past it too.
TEST_P(NFeFechamento, ANoteOfATakenNumberGoesPastTheSeriesHighestNFe)
{
    conexao->executeScript(
        "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, tipo_documento, especie, serie, "
        "numero_documento, situacao) VALUES (501, 1, 'NE', 1, 'NFE', '1', 60, 'A');"
        "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, tipo_documento, especie, serie, "
        "numero_documento, situacao) VALUES (502, 1, 'NE', 1, 'NFE', '2', 90, 'A');");
    conexao->commit();
    fecha(*conexao, 201);
    fecha(*conexao, 202);
    EXPECT_EQ(nfe(201).section(u'|', 4, 4), QStringLiteral("30"));
    EXPECT_EQ(nfe(202), QStringLiteral("NS|1|NFE|1|61|D|0|7|SUPERMERCADO BOM PRECO LTDA|80|10|1|61"));
}

} // namespace
} // namespace talvo::test
