#pragma once
// A fresh emulated database per test with the tables the frame reads, and the
// library started with its data module bound to that session, as after DBSync.

#include "frame_windows/U_Biblioteca.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Erro.h"

#include "database/packages/Packages.h"
#include "platform/oracle/Engine.h"
#include "platform/plsql/Block.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

namespace talvo::frame::test {

// Tables the frame reads; the server's schema files are the reference.
inline const char* kFrameSchema = R"(
CREATE TABLE talvo.talvo_session (name VARCHAR2(100), n_value NUMBER, c_value VARCHAR2(4000));
CREATE TABLE talvo.clausula_in (chave NUMBER(6), numero NUMBER, data DATE, caracter VARCHAR2(4000));
CREATE TABLE talvo.config_talvo (
  ativa_log_auditoria NUMBER(1),
  calculo_faturamento VARCHAR2(20),
  imprime_nota_saida VARCHAR2(100),
  imprime_duplicata VARCHAR2(100),
  Data_Sistema_Custo_NE DATE);
CREATE TABLE talvo.log_talvo (usuario VARCHAR2(30), data DATE, form VARCHAR2(100), action VARCHAR2(20),
  observacao VARCHAR2(4000));
CREATE TABLE talvo.parameters (name VARCHAR2(60));
CREATE TABLE talvo.usuario_permissao (username VARCHAR2(30), form VARCHAR2(100), no_insert NUMBER(1),
  no_update NUMBER(1), no_delete NUMBER(1));
CREATE TABLE talvo_fis.empresa (codigo_empresa NUMBER(4) PRIMARY KEY, razao_social VARCHAR2(60),
  ramo_atividade VARCHAR2(4), logotipo BLOB);
CREATE TABLE talvo_fis.inconsistencia_contabilizacao (codigo_empresa NUMBER(4), data DATE, chave VARCHAR2(60),
  especie VARCHAR2(10), documento VARCHAR2(30), descricao_erro VARCHAR2(4000));
CREATE TABLE talvo_fis.situacao_tributaria (codigo_situacao_tributaria VARCHAR2(3), tributacao_monofasica NUMBER(1));
CREATE TABLE talvo_fin.cliente (codigo_cliente NUMBER(8), uf VARCHAR2(2), contribuinte_icms NUMBER(1));
CREATE TABLE talvo_mat.estado (uf VARCHAR2(2), codigo_regiao_uf VARCHAR2(2));
CREATE TABLE talvo_ven.categoria_pedido (sequencial_categoria_pedido NUMBER(8), ativa NUMBER(1));
CREATE SEQUENCE talvo_mat.sq_nota_saida START WITH 41 INCREMENT BY 1;
INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (1, 'Frigorifico Modelo Ltda', 'FRIG');
INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (7, 'Agro Sete', 'AGRI');
)";

class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        options.path = uniqueFile();
        options.rolePasswords["TALVO_USER"] = "SENHADETESTE1";
        host = oracle::Connection::open(options);
        host->executeScript(kFrameSchema);
        IniciaBiblioteca();
        ASSERT_NE(DataModule_Library, nullptr);
        entregaSessao({{"SERVER NAME", QString::fromStdString(options.path)}, {"USER NAME", "TALVO"},
                       {"PASSWORD", ""}, {"DEFAULT COMPANY", "1"}, {"LANGUAGE", "1"}});
        DBSync(host.get());
    }

    // The host's hand-over rows, in order.
    void entregaSessao(const QList<QPair<QString, QString>>& parametros)
    {
        int ordem = 0;
        for (const auto& [nome, valor] : parametros) {
            auto st = host->prepare("INSERT INTO talvo.talvo_session (name, n_value, c_value) VALUES (?1, ?2, ?3)");
            st->bind(1, "*BDE*" + nome);
            st->bind(2, ++ordem);
            st->bind(3, valor);
            st->step();
        }
    }

    void TearDown() override { LibExit(); }

    static std::string uniqueFile()
    {
        static int n = 0;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return talvo::test::tempDir() + "/" + info->test_suite_name() + "_" + info->name() + "_"
            + std::to_string(++n) + ".db";
    }

    // Rows of a statement on the host's session, as "a|b;c|d".
    std::string rows(const std::string& sql)
    {
        auto st = host->prepare(sql);
        QStringList out;
        while (st->step()) {
            QStringList cols;
            for (int i = 0; i < st->columnCount(); ++i) {
                const QVariant v = st->value(i);
                cols << (v.isNull() ? QStringLiteral("NULL")
                                    : v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString("dd/MM/yyyy hh:mm:ss")
                                                                         : v.toString());
            }
            out << cols.join('|');
        }
        return out.join(';').toStdString();
    }

    void exec(const std::string& sql) { host->execute(sql); }

    oracle::Options options;
    std::unique_ptr<oracle::Connection> host;
};

} // namespace talvo::frame::test
