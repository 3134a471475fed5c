#pragma once
// A fresh emulated database named "Data_Base" per test with the product's schemas and
// a small company of stand-alone notes: two companies, clients (one blocked, one of an
// inactive entity), carriers, the order categories the rules tell apart, and notes of
// company 1 in several states, plus rows the list must leave out (another company,
// another origin, out of the period, without currency). A fixture that sets `servidor`
// before SetUp gets a fresh database of the PostgreSQL test server instead, with the
// routines' server forms as a plant's server has them.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"
#include "tests/support/ServerFormsOn.h"
#include "tests/support/TargetDatabase.h"
#include "tests/support/TestPaths.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace talvo::test {

class NotaAvulsaFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        static int n = 0;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString path = QString::fromStdString(tempDir())
            + QStringLiteral("/avulsa_%1_%2.db").arg(QString::fromLatin1(info->name()).replace(u'/', u'_')).arg(++n);
        oracle::Options alvo;
        if (!freshDatabaseOn(servidor ? oracle::Target::Postgres : oracle::Target::Embedded, pendenteNoServidor,
                             path.toStdString(), alvo))
            return;
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        if (servidor)
            db->Params() << QStringLiteral("TARGET=POSTGRES")
                         << QStringLiteral("CONNECTION=") + QString::fromStdString(alvo.connection);
        else
            db->Params() << QStringLiteral("SERVER NAME=") + path;
        db->Params() << QStringLiteral("USER NAME=VENDAS");
        db->Open();
        database::applySchema(db->connection());
        if (const std::string erro = servidor ? installServerForms(alvo.connection) : std::string(); !erro.empty()) {
            db.reset();
            FAIL() << "the routines' server forms: " << erro;
        }
        for (const char* sql : {
                 "INSERT INTO talvo.config_talvo (ativa_log_auditoria, moeda_nacional, visualiza_numero_complemento) VALUES (1, 1, 0)",
                 "INSERT INTO talvo_fis.pais (id_pais, codigo_pais, nome) VALUES (1058, '55', 'BRASIL')",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, uf, id_pais, ativa) VALUES (1, 'FRIGORIFICO TESTE', 'FRIG', 'MS', 1058, 1)",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, uf, id_pais, ativa) VALUES (2, 'AGRO TESTE', 'AGRI', 'MT', 1058, 1)",
                 "INSERT INTO talvo_fin.indice (codigo_indice, descricao) VALUES (1, 'REAL')",
                 "INSERT INTO talvo_ven.parametros (codigo_empresa, serie, especie, utiliza_nfe, identificacao_ambiente_nfe, "
                 "tipo_emissor, controla_numeracao_nota, especie_nfse, serie_nfse, utiliza_selo_fiscal) VALUES (1, '1', 'NF', 0, 2, 1, 0, 'NFSE', 'S1', 0)",
                 "INSERT INTO talvo_ven.parametros (codigo_empresa, serie, especie, utiliza_nfe, identificacao_ambiente_nfe, "
                 "tipo_emissor, controla_numeracao_nota) VALUES (2, '2', 'NF', 0, 2, 1, 0)",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome, ativa) VALUES (1, 'CLIENTE ATIVO', 1)",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome, ativa) VALUES (2, 'ENTIDADE INATIVA', 0)",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) VALUES (1, 1, 'CLIENTE UM', 'MS')",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) VALUES (2, 2, 'CLIENTE INATIVO', 'MS')",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) VALUES (3, 1, 'CLIENTE BLOQUEADO', 'SP')",
                 // Client 3 was released once and blocked again later the same day; client 1 was blocked and released.
                 "INSERT INTO talvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES (1, 3, TO_DATE('01/02/2025', 'DD/MM/YYYY'), 'L')",
                 "INSERT INTO talvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES (2, 3, TO_DATE('01/02/2025', 'DD/MM/YYYY'), 'B')",
                 "INSERT INTO talvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES (3, 1, TO_DATE('01/01/2025', 'DD/MM/YYYY'), 'B')",
                 "INSERT INTO talvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES (4, 1, TO_DATE('05/01/2025', 'DD/MM/YYYY'), 'L')",
                 "INSERT INTO talvo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social) VALUES (1, 1, 'TRANSPORTADORA ATIVA')",
                 "INSERT INTO talvo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social) VALUES (2, 2, 'TRANSPORTADORA INATIVA')",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio) VALUES (1, 5001, 1, 1, 7)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio) VALUES (2, 5002, 2, 1, 8)",
                 "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, serie, especie, permite_nota_avulsa, ativa) VALUES (10, 'AVULSA DE VENDA', 'V', '1', 'NF', 1, 1)",
                 "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, permite_nota_avulsa, ativa) VALUES (11, 'SEM NOTA AVULSA', 'V', 0, 1)",
                 "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, permite_nota_avulsa, ativa) VALUES (12, 'DESATIVADA', 'V', 1, 0)",
                 "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, permite_nota_avulsa, permissao_empresa, ativa) VALUES (13, 'SO DA EMPRESA 2', 'V', 1, 1, 1)",
                 "INSERT INTO talvo_ven.categoria_pedido_empresa (sequencial_categoria_pedido, codigo_empresa) VALUES (13, 2)",
                 "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, permite_nota_avulsa, utiliza_serie_especifica, serie_especifica, especie_especifica, ativa) VALUES (14, 'SERIE PROPRIA', 'V', 1, 1, '7', 'NFE', 1)",
                 "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, permite_nota_avulsa, nfe_transmitida_fora_sistema, ativa) VALUES (15, 'FORA DO SISTEMA', 'R', 1, 1, 1)",
                 "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, serie, especie, permite_nota_avulsa, gera_doc_sem_validade_fiscal, ativa) VALUES (16, 'SEM VALIDADE', 'R', 'X', 'ROM', 1, 1, 1)",
                 "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, sub_operacao, permite_nota_avulsa, ativa) VALUES (17, 'EXPORTACAO', 'V', 'EXP', 1, 1)",
                 "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, permite_nota_avulsa, ativa) VALUES (18, 'REMESSA', 'R', 1, 1)",
             })
            exec(QString::fromUtf8(sql));
        // The notes: company 1 in each state, and the rows the list leaves out.
        nota(1, 101, "NULL", 10, 1, "TRUNC(SYSDATE) - 1");
        nota(2, 102, "NULL", 10, 1, "TRUNC(SYSDATE) - 2");
        exec("INSERT INTO talvo_mat.nota_saida_divergencia (id_nota_saida_divergencia, sequencial_nota_saida, descricao) VALUES (1, 2, 'X')");
        nota(3, 103, "'G'", 10, 1, "TRUNC(SYSDATE) - 3");
        nota(4, 104, "'I'", 10, 1, "TRUNC(SYSDATE) - 4");
        nota(5, 105, "'C'", 10, 1, "TRUNC(SYSDATE) - 5");
        nota(6, 106, "'R'", 10, 1, "TRUNC(SYSDATE) - 6");
        nota(7, 107, "NULL", 10, 2, "TRUNC(SYSDATE) - 1");                // another company
        nota(8, 108, "NULL", 10, 1, "TRUNC(SYSDATE) - 45");               // out of the period
        nota(9, 109, "NULL", 10, 1, "TRUNC(SYSDATE) - 1", "'F'");         // invoiced, not stand-alone
        nota(10, 110, "NULL", 10, 1, "TRUNC(SYSDATE) - 1", "'M'", "NULL"); // without currency
        exec("DROP SEQUENCE talvo_mat.sq_nota_saida");
        exec("CREATE SEQUENCE talvo_mat.sq_nota_saida START WITH 50");
        previousHandler = ui::setExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                errors << QString::fromUtf8(ex.what());
            }
        });
    }

    void TearDown() override
    {
        if (!db)
            return;
        ui::setExceptionHandler(previousHandler);
        EXPECT_FALSE(db->InTransaction()) << "a transaction was left open";
    }

    void nota(int seq, int numero, const char* situacao, int categoria, int empresa, const char* emissao,
              const char* origem = "'M'", const char* indice = "1")
    {
        exec(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, "
                            "codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, "
                            "situacao, sequencial_categoria_pedido, codigo_indice, origem, nota_manual, frete, "
                            "finalidade_emissao, tipo_frete) VALUES (%1, %2, 1, %3, 'NF', '1', %4, %4, 100, 100, %5, %6, "
                            "%7, %8, 0, 0, 1, 'C')")
                 .arg(seq)
                 .arg(numero)
                 .arg(empresa)
                 .arg(QString::fromLatin1(emissao), QString::fromLatin1(situacao))
                 .arg(categoria)
                 .arg(QString::fromLatin1(indice), QString::fromLatin1(origem)));
    }

    void exec(const QString& sql) { db->Execute(sql); }
    void exec(const char* sql) { db->Execute(QString::fromUtf8(sql)); }

    // Rows of a statement as "a|b;c|d".
    std::string rows(const QString& sql)
    {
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
        return out.join(u';').toStdString();
    }
    std::string rows(const char* sql) { return rows(QString::fromUtf8(sql)); }

    static std::string column(db::DataSet& ds, const QString& field)
    {
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out << ds.FieldByName(field)->AsString();
        return out.join(u',').toStdString();
    }

    static ui::Message erro(const char* texto)
    {
        return ui::dialogMessage(QString::fromUtf8(texto), ui::mtError, {ui::mbOK});
    }
    static ui::Message informacao(const char* texto)
    {
        return ui::dialogMessage(QString::fromUtf8(texto), ui::mtInformation, {ui::mbOK});
    }

    bool servidor = false;           // the PostgreSQL test server instead of the embedded file
    bool pendenteNoServidor = false; // skipped there, for a reason its fixture states
    std::unique_ptr<db::Database> db;
    QStringList errors;
    ui::ExceptionHandler previousHandler;
};

} // namespace talvo::test
