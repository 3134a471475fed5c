/*
 * Gives each payables test its own database file, a known set of rows and helpers to drive the
 * windows and read results back. SetUp builds the file and installs an exception handler that
 * gathers error texts in `errors`; TearDown puts the former handler back and checks that no
 * transaction is open. In between, a test adds rows with `exec` or `titulo`, works the list and
 * editor windows through `editaTitulo`, and compares text made by `rows` or `keys`. `abreBaseDemo`
 * stands apart from the class and fills a database handed in by the caller with the demo data
 * instead.
 */
#pragma once
// A fresh emulated database "Data_Base" per test with the product's schemas, logged in
// as VENDAS, holding a few companies, suppliers, species and payable titles: rows each
// statement must find and rows it must leave out.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/oracle/Engine.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QDate>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to sit in the namespace of
// QString, the global one. With it a failed comparison shows the text in quotes, which also makes
// an empty string visible.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace talvo::test {

// The demo database, made afresh in `arquivo` (a file of the test folder) and open as
// "Data_Base" for the host's user.
inline void abreBaseDemo(db::Database& base, const char* arquivo)
{
    database::registerPackages();
    plsql::install();
    const QString path = QString::fromStdString(tempDir()) + QLatin1Char('/') + QString::fromLatin1(arquivo);
    // A file left by an earlier run would bring its tables and rows into this one. When there is
    // no such file, remove just returns false, which is ignored.
    QFile::remove(path);
    base.SetDatabaseName(QStringLiteral("Data_Base"));
    // The + binds tighter than <<, so the path is joined to its key first and two parameters are
    // streamed, not three.
    base.Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=TALVO");
    base.Open();
    // The schema comes before the demo data, since the rows need their tables.
    database::applySchema(base.connection());
    database::applyDemoData(base.connection());
    base.Execute(QStringLiteral("BEGIN TALVO.SET_NLS_PARAMETERS; END;"));
}

class PayablesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        // Static, so it goes on counting across the tests of the process: a test that is repeated
        // in the same run still gets a new file name.
        static int n = 0;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The name of a parameterized test holds a slash, which would be taken as a folder:
        // "Abre/0" becomes "Abre_0", and as the third test of the run gives payables_Abre_0_3.db.
        const QString path = QString::fromStdString(tempDir())
            + QStringLiteral("/payables_%1_%2.db").arg(QString::fromLatin1(info->name()).replace(u'/', u'_')).arg(++n);
        QFile::remove(path);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=VENDAS");
        db->Open();
        oracle::applySchemaFiles(db->connection(), sourceDir() + "/database/schema");
        // The statements run in the order written. The gaps are deliberate test data: VENDAS is
        // linked to companies 1 and 2 but not 3, and to species 1 and 2 but not 3; supplier 11 has
        // situacao 'I' and no entity, while supplier 12 is 'A' but belongs to the inactive entity
        // 50. Changing a row here can change the result of any test that uses the fixture.
        for (const char* sql : {
                 "INSERT INTO talvo.config_talvo (ativa_log_auditoria, calculo_faturamento, moeda_nacional, "
                 "moeda_estrangeira1, aprovacao_pagamento, utiliza_replicacao_dados, utiliza_academico, "
                 "plano_contas_unificado) VALUES (1, 'METODO_A', 1, 2, 1, 0, 0, 0)",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (1, 'FRIGORIFICO UM', 1)",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (2, 'AGRO DOIS', 1)",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (3, 'OUTRA TRES', 1)",
                 "INSERT INTO talvo.usuario_empresa VALUES ('VENDAS', 1)",
                 "INSERT INTO talvo.usuario_empresa VALUES ('VENDAS', 2)",
                 "INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, username, visualizar_titulo_pagar) "
                 "VALUES (1, 'VENDEDOR', 'VENDAS', 1)",
                 "INSERT INTO talvo_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES (1, 'REAL', 'R$', ',0.00')",
                 "INSERT INTO talvo_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES (2, 'DOLAR', 'US$', ',0.00')",
                 "INSERT INTO talvo_fin.cotacao_indice VALUES (2, TRUNC(SYSDATE) - 1, 5)",
                 "INSERT INTO talvo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, necessita_aprovacao) VALUES (1, 'DUP', 'DUPLICATA', 1)",
                 "INSERT INTO talvo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, necessita_aprovacao) VALUES (2, 'TIT', 'TITULO', 0)",
                 "INSERT INTO talvo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, necessita_aprovacao) VALUES (3, 'NF', 'NOTA FISCAL', 0)",
                 "INSERT INTO talvo_fin.especie_titulo_usuario VALUES (1, 'VENDAS')",
                 "INSERT INTO talvo_fin.especie_titulo_usuario VALUES (2, 'VENDAS')",
                 "INSERT INTO talvo_fin.parametros (codigo_empresa, codigo_empresa_local_tit_pagar, "
                 "dias_vencimento_futuro_pagar, altera_titulo_pagar) VALUES (1, 1, 30, 0)",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome, ativa) VALUES (50, 'ENTIDADE INATIVA', 0)",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome, ativa) VALUES (51, 'ENTIDADE ATIVA', 1)",
                 "INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, situacao, id_entidade) "
                 "VALUES (10, 'FAZENDA BOA VISTA', 'BOA VISTA', 'A', 51)",
                 "INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, situacao) "
                 "VALUES (11, 'SAL CERRADO', 'CERRADO', 'I')",
                 "INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, situacao, id_entidade) "
                 "VALUES (12, 'EMBALAGENS SUL', 'SUL EMB', 'A', 50)",
                 "INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, situacao, id_entidade) "
                 "VALUES (13, 'CLIENTE DEVOLVE', 'DEVOLVE', 'A', 51)",
             })
            exec(QString::fromUtf8(sql));
        // Titles: 1 open and due later, 2 overdue, 3 settled (due before today), 4 settled
        // (due later), 5 due today, 6 another user's, 7 of company 2, 8 a species the
        // user may not use, 9 of a company he may not see, 10 in dollars.
        titulo(1, 1, 10, 1, "A-100", 10, QVariant(), 1000);
        titulo(2, 1, 10, 2, "B-200", -5, QVariant(), 2000);
        // Settled eight days ago against a due date ten days ago, so two days late; title 4 below
        // is the opposite case, settled yesterday and due in twenty days.
        titulo(3, 1, 12, 1, "C-300", -10, -8, 3000);
        titulo(4, 1, 12, 2, "D-400", 20, -1, 4000);
        titulo(5, 1, 10, 1, "E-500", 0, QVariant(), 500);
        titulo(6, 1, 10, 1, "F-600", 3, QVariant(), 600, "OUTRO");
        titulo(7, 2, 10, 1, "G-700", 3, QVariant(), 700);
        titulo(8, 1, 10, 3, "H-800", 3, QVariant(), 800);
        titulo(9, 3, 10, 1, "I-900", 3, QVariant(), 900);
        // The creator is spelled out, though it equals the default, because the currency index
        // comes after it in the parameter list.
        titulo(10, 1, 12, 2, "J-1000", 30, QVariant(), 100, "VENDAS", 2);
        // The fixed titles take keys 1 to 10. Restarting the sequence at 50 keeps generated keys
        // clear of them and predictable: the first one drawn is 50.
        exec("DROP SEQUENCE talvo_fin.sq_titulo_pagar");
        exec("CREATE SEQUENCE talvo_fin.sq_titulo_pagar START WITH 50");
        // The lambda holds `this`, so it must not stay installed after the fixture is gone; the
        // handler it replaces is kept for TearDown.
        previousHandler = ui::setExceptionHandler([this](std::exception_ptr e) {
            try {
                // An exception_ptr cannot be read directly; throwing it again is the way to reach
                // its message. Only types derived from std::exception are recorded, others travel
                // on out of the handler.
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                errors << QString::fromUtf8(ex.what());
            }
        });
    }

    void TearDown() override
    {
        // Done before the check below, while the fixture that the handler points to still exists.
        ui::setExceptionHandler(previousHandler);
        EXPECT_FALSE(db->InTransaction()) << "a transaction was left open";
    }

    // A title of company `empresa`, due `vence` days from today, settled `baixa` days
    // from today (null: open).
    void titulo(int chave, int empresa, int fornecedor, int especie, const char* numero, int vence, const QVariant& baixa,
                double valor, const char* criador = "VENDAS", int indice = 1)
    {
        // %2 fills both company columns and %6 both due dates. Qt reads up to two digits after the
        // percent sign, so %10 is the tenth argument and not %1 followed by a zero. A negative day
        // count works as it stands: -8 gives "TRUNC(SYSDATE) + -8". `valor` is written with six
        // significant digits, so 4000 is exact but 1234567 would become 1.23457e+06.
        exec(QStringLiteral("INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                            "codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, numero_titulo, "
                            "data_emissao, data_vencimento_original, data_vencimento, data_baixa, valor, codigo_indice, "
                            "origem, situacao_aprovacao, usuario_criacao, tipo_desconto, modalidade_pagamento) VALUES "
                            "(%1, %2, %2, %3, %4, '%5', TRUNC(SYSDATE) - 20, TRUNC(SYSDATE) + %6, TRUNC(SYSDATE) + %6, "
                            "%7, %8, %9, 'D', 'N', '%10', 'P', '00')")
                 .arg(chave)
                 .arg(empresa)
                 .arg(fornecedor)
                 .arg(especie)
                 .arg(QString::fromLatin1(numero))
                 .arg(vence)
                 .arg(baixa.isNull() ? QStringLiteral("NULL") : QStringLiteral("TRUNC(SYSDATE) + %1").arg(baixa.toInt()))
                 .arg(valor)
                 .arg(indice)
                 .arg(QString::fromLatin1(criador)));
    }

    // Opens title `chave` for change from the list, runs `passo` in the editor, drops
    // what is left unsaved and leaves; `respostas` answers the messages in `depois`
    // meanwhile.
    void editaTitulo(int chave, ui::testing::ScriptedAnswerer& respostas,
                     const std::function<void(finance::payables::TF_Titulo_Pagar&,
                                              finance::payables::TF_Titulo_Pagar_Detalhe&)>& passo,
                     const std::vector<int>& depois = {})
    {
        finance::payables::TF_Titulo_Pagar l;
        l.show();
        l.CheckBox2->setChecked(true);
        l.CheckBox3->setChecked(true);
        l.B_PesquisaClick(l.B_Pesquisa);
        // A failed ASSERT returns from this helper only: `passo` is not run, but the calling test
        // goes on with its next line.
        ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
        // Registered before the click at the end, because that click does not return until the
        // editor has closed; the lambda runs in the meantime, so its references to the list and to
        // `passo` are still valid.
        respostas.driveModal<finance::payables::TF_Titulo_Pagar_Detalhe>([&](finance::payables::TF_Titulo_Pagar_Detalhe& e) {
            passo(l, e);
            for (db::Query* q : {e.Q_Custo_Titulo_Pagar, e.MainTable}) {
                // Two steps are needed: Cancel drops the row still being edited, CancelUpdates the
                // changes already posted but held in the cache.
                if (q->State() != db::dsBrowse)
                    q->Cancel();
                if (q->UpdatesPending())
                    q->CancelUpdates();
            }
            // Closes the editor, which lets the click that opened it return.
            e.B_Sair->click();
        });
        // Queued ahead of the click for the same reason as the driver above: once the editor is
        // open, this function gets no further until it closes.
        for (int r : depois)
            respostas.answerMessage(r);
        l.B_Altera->click();
    }

    // Whether the handler stopped with a silent abort.
    static bool aborta(const std::function<void()>& f)
    {
        // False means that `f` ran to its end. An exception of another type is not caught here and
        // reaches the test, so a real error is not mistaken for an abort.
        try {
            f();
        } catch (const ui::SilentAbort&) {
            return true;
        }
        return false;
    }

    void exec(const QString& sql) { db->Execute(sql); }
    void exec(const char* sql) { db->Execute(QString::fromUtf8(sql)); }

    // Rows of a statement as "a|b;c|d".
    QString rows(const QString& sql)
    {
        // A null field is written as the word NULL, which keeps it apart from an empty text: two
        // rows may give "1|NULL;2|". A statement without rows gives an empty string.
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

    // Every value of one field of an open dataset, sorted as numbers.
    static QString keys(db::DataSet& ds, const QString& field = QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
    {
        // Leaves the dataset at its end, so a caller that needs a current row has to move there
        // again. Duplicates are kept, which lets a test notice a title listed twice.
        QList<qlonglong> out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out << qlonglong(ds.FieldByName(field)->AsFloat());
        // Sorted before the conversion to text, so 2 comes before 10, and a test does not depend
        // on the order of the statement.
        std::sort(out.begin(), out.end());
        QStringList t;
        for (qlonglong v : out)
            t << QString::number(v);
        return t.join(u',');
    }

    // Owned by the fixture and lent to queries as a plain pointer; it is still open in TearDown
    // and is released with the fixture object.
    std::unique_ptr<db::Database> db;
    // Texts gathered by the handler from SetUp. GoogleTest builds a new fixture object for each
    // test, so the list starts empty.
    QStringList errors;
    ui::ExceptionHandler previousHandler;
};

} // namespace talvo::test
