/*
 * Gives each test its own database file with seed rows and collects the exceptions that reach the
 * user interface layer. SetUp opens the database, applies the schema, inserts the master rows and
 * then the titles that point to them, and last swaps in an exception handler that writes to
 * errors. Tests change and read the data through exec, titulo and rows, which work on the db
 * member and so need SetUp to have run. TearDown gives the handler back and checks that no
 * transaction is still open.
 */
#pragma once
// A fresh database per test with the product's whole schema and a handful of
// receivable titles around today: open and not yet due, due today, overdue,
// settled, of two companies and four customers (one inactive, one without an
// entity), one with a stored bank slip. Logged in as TALVO.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <QDate>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// GoogleTest finds this through the argument's namespace; QString is in the global one, so the
// function must stay outside talvo::test.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace talvo::test {

class ReceivablesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        // The counter keeps files apart when two tests share a name. A parameterised test's name
        // holds a slash, which would be read as a folder: Caso/0 as the third test gives
        // receber_Caso_0_3.db.
        static int n = 0;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString path = QString::fromStdString(tempDir())
            + QStringLiteral("/receber_%1_%2.db").arg(QString::fromLatin1(info->name()).replace(u'/', u'_')).arg(++n);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=TALVO");
        db->Open();
        database::applySchema(db->connection());
        hoje = QDate::currentDate();
        // Customer 4 points to entity 99, which no row here creates, and customer 3 to entity 3,
        // whose ativa is 0. Company 2 differs from company 1 in obrigatorio_objeto_custo, 1
        // against 0.
        for (const QString& sql : QStringList{
                 "INSERT INTO talvo.config_talvo (ativa_log_auditoria, calculo_faturamento, plano_contas_unificado, "
                 "codigo_cooperativa, controla_lucro_perda, moeda_nacional, moeda_estrangeira1, utiliza_academico, "
                 "utiliza_empresa_local, utiliza_replicacao_dados, utiliza_emitente_titulo, conta_corrente_titulo_receber) "
                 "VALUES (1, 'METODO_A', 0, 1, 0, 1, 2, 0, 0, 0, 1, 0)",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, cgc, codigo_indice, ativa) VALUES "
                 "(1, 'FRIGORIFICO UM LTDA', '11.111.111/0001-11', 1, 1)",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, cgc, codigo_indice, ativa) VALUES "
                 "(2, 'FAZENDA DOIS LTDA', '22.222.222/0001-22', 1, 1)",
                 "INSERT INTO talvo_fin.parametros (codigo_empresa, obrigatorio_objeto_custo, codigo_especie_cobranca, "
                 "obrig_aprov_receber_manuais) VALUES (1, 0, 1, 0)",
                 "INSERT INTO talvo_fin.parametros (codigo_empresa, obrigatorio_objeto_custo, codigo_especie_cobranca, "
                 "obrig_aprov_receber_manuais) VALUES (2, 1, 1, 0)",
                 "INSERT INTO talvo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'DUPLICATA')",
                 "INSERT INTO talvo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (2, 'NP', 'NOTA PROMISSORIA')",
                 "INSERT INTO talvo_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES (1, 'REAL', ',0.00', 'R$')",
                 "INSERT INTO talvo_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES (2, 'DOLAR', ',0.00', 'US$')",
                 "INSERT INTO talvo_ger.grupo_empenho (sequencial_grupo_empenho, descricao, tipo) VALUES (1, 'RECEITAS', 'R')",
                 "INSERT INTO talvo_ger.grupo_empenho (sequencial_grupo_empenho, descricao, tipo) VALUES (2, 'NAO OPERACIONAIS', 'I')",
                 "INSERT INTO talvo_ger.grupo_empenho (sequencial_grupo_empenho, descricao, tipo) VALUES (3, 'DESPESAS', 'D')",
                 "INSERT INTO talvo_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho) VALUES "
                 "(3101, 'VENDAS', 1)",
                 "INSERT INTO talvo_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho) VALUES "
                 "(3901, 'ALUGUEIS', 2)",
                 "INSERT INTO talvo_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho) VALUES "
                 "(4101, 'MATERIAL DE ESCRITORIO', 3)",
                 "INSERT INTO talvo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (1, 'ABATE', 1)",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome, ativa) VALUES (1, 'ALFA LTDA', 1)",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome, ativa) VALUES (2, 'BETA, FILIAL SUL', 1)",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome, ativa) VALUES (3, 'GAMA', 0)",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome, ativa) VALUES (5, 'AGENTE INATIVO', 0)",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc) VALUES "
                 "(1, 1, 'ALFA LTDA', 'ALFA', '33.333.333/0001-33')",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia) VALUES "
                 "(2, 2, 'BETA, FILIAL SUL', 'BETA')",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES (3, 3, 'GAMA INATIVA')",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES (4, 99, 'DELTA SEM ENTIDADE')",
                 "INSERT INTO talvo_fin.representante (codigo_representante, id_entidade, razao_social) VALUES (1, 1, 'AGENTE ATIVO')",
                 "INSERT INTO talvo_fin.representante (codigo_representante, id_entidade, razao_social) VALUES (2, 5, 'AGENTE INATIVO')",
                 "INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'BOLETO', 'CO')",
                 "INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (1, 'BANCARIA', 'B')",
                 "INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, username, visualizar_titulo_receber, "
                 "alterar_titulo) VALUES (1, 'ADMINISTRADOR', 'TALVO', 1, '1')",
             })
            exec(sql);
        // key, company, customer, number, due (days from today), value, settled (days from today or none), creator
        titulo(1, 1, 1, "1001", 10, 100.00, {}, "TALVO");
        titulo(2, 1, 2, "1002", -5, 200.00, {}, "TALVO");
        titulo(3, 1, 1, "1003", -2, 300.00, -1, "TALVO");
        // The one title of company 2, and the one not created by TALVO, so a filter on either
        // shows in the result.
        titulo(4, 2, 2, "2001", 3, 400.00, {}, "OUTRO");
        // Settled three days ago although due in 20 days: a settlement date does not imply that
        // the due date has passed.
        titulo(5, 1, 1, "1004", 20, 500.00, -3, "TALVO");
        titulo(6, 1, 1, "1005", 0, 150.50, {}, "TALVO");
        exec("INSERT INTO talvo_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, "
             "nome_arquivo, data_criacao) VALUES (1, 1, 'b1.pdf', SYSDATE)");
        exec("INSERT INTO talvo_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, "
             "nome_arquivo, data_criacao) VALUES (2, 2, 'b2.pdf', SYSDATE)");
        // No column list is given, so the values must follow the table's column order. A test that
        // compares the whole inconsistency table has to delete this row first.
        exec("INSERT INTO talvo_fin.titulo_receb_inconsistencia VALUES (1, 2, 'SEM CONVENIO', SYSDATE)");
        // The titles above took keys 1 to 6 without drawing from the sequence. It restarts at 7 so
        // that a title created by a test does not collide with them.
        exec("DROP SEQUENCE talvo_fin.sq_titulo_receber");
        exec("CREATE SEQUENCE talvo_fin.sq_titulo_receber START WITH 7");
        // The handler captures this fixture, so it must not outlive the test; the one that was in
        // force is kept for TearDown.
        previousHandler = ui::setExceptionHandler([this](std::exception_ptr e) {
            try {
                // An exception_ptr cannot be inspected directly; throwing it again is what gives
                // access to what().
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                errors << QString::fromUtf8(ex.what());
            }
        });
    }

    void TearDown() override
    {
        // Put back first, because the installed handler points into this fixture and would dangle
        // once the test object is destroyed.
        ui::setExceptionHandler(previousHandler);
        EXPECT_FALSE(db->InTransaction()) << "a transaction was left open";
    }

    // vence and baixa are day offsets from today, negative for the past; an empty baixa leaves
    // data_baixa NULL. The issue date is fixed at 30 days ago. Title 3, with vence -2 and baixa
    // -1, gets TRUNC(SYSDATE) + -2 and TRUNC(SYSDATE) + -1.
    void titulo(int chave, int empresa, int cliente, const char* numero, int vence, double valor, std::optional<int> baixa,
                const char* criador)
    {
        // Each arg call fills the lowest marker still left, so the calls must stay in the order %1
        // to %8; %2 and %5 each fill two columns. numero and criador are pasted between quotes as
        // they are and must not contain a quote. The value is written with two decimals, 150.5 as
        // 150.50.
        exec(QStringLiteral("INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, "
                            "codigo_empresa_local, numero_titulo, numero_titulo_banco, descricao_titulo, codigo_cliente, "
                            "sequencial_especie_titulo, id_especie_cobranca, codigo_indice, codigo_empenho, origem, manual, "
                            "data_emissao, data_vencimento, data_vencimento_original, valor, situacao_aprovacao, "
                            "usuario_criacao, data_criacao, data_baixa) VALUES (%1, %2, %2, '%3', '.', NULL, %4, 1, 1, 1, "
                            "3101, 'D', 1, TRUNC(SYSDATE) - 30, TRUNC(SYSDATE) + %5, TRUNC(SYSDATE) + %5, %6, 'A', '%7', "
                            "TRUNC(SYSDATE) - 30, %8)")
                 .arg(chave)
                 .arg(empresa)
                 .arg(QString::fromLatin1(numero))
                 .arg(cliente)
                 .arg(vence)
                 .arg(valor, 0, 'f', 2)
                 .arg(QString::fromLatin1(criador))
                 .arg(baixa ? QStringLiteral("TRUNC(SYSDATE) + %1").arg(*baixa) : QStringLiteral("NULL")));
    }

    void exec(const QString& sql) { db->Execute(sql); }
    void exec(const char* sql) { db->Execute(QString::fromUtf8(sql)); }

    // Rows of a statement as "a|b;c|d".
    QString rows(const QString& sql)
    {
        // Rows come in the order the statement yields, so a caller that expects several needs
        // ORDER BY. No rows give an empty string; a null field is written as NULL, as in
        // 1|x;2|NULL.
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().Add(sql);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList cols;
            for (int i = 0; i < q.FieldCount(); ++i)
                cols << (q.Fields()[i]->IsNull() ? QStringLiteral("NULL") : q.Fields()[i]->AsString());
            out << cols.join(u'|');
        }
        return out.join(u';');
    }

    // The values of one field of an open dataset, sorted as numbers.
    static QString chaves(db::DataSet& ds, const char* field = "CHAVE")
    {
        // The walk moves the caller's dataset and leaves it at its end. An empty dataset gives an
        // empty string.
        QList<qint64> v;
        for (ds.First(); !ds.Eof(); ds.Next())
            v << ds.FieldByName(QString::fromLatin1(field))->AsLargeInt();
        // Sorted before conversion to text: as numbers 2 comes before 10, as strings it would not.
        std::sort(v.begin(), v.end());
        QStringList out;
        for (qint64 x : v)
            out << QString::number(x);
        return out.join(u',');
    }

    std::unique_ptr<db::Database> db;
    QDate hoje;
    QStringList errors;
    ui::ExceptionHandler previousHandler;
};

} // namespace talvo::test
