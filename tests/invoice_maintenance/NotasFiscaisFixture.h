/*
 * Builds a database file and starts the invoice library on it before a test, then closes the
 * library again afterwards. SetUp opens the host connection, loads the schema and the rows of
 * kDados, writes the session parameters and hands the connection to DBSync. From then on rows()
 * and exec() work through the library's own session, frame::Data_Base(), not through host.
 * Exceptions that reach the library's handler end up as text in errors, so a test has to look at
 * that list itself. A derived fixture must call this SetUp before it touches the data.
 */
#pragma once
// The invoice maintenance library started as the host starts it (its own fourth search
// window, the data module bound to the host's session by DBSync) over a fresh database
// with the product's schemas and one company's invoices: sent, stand-alone, an NFC-e
// with its receipt, a return, one with letters and one with a change history, plus the
// rows the list must leave out (null situations, another company, out of the period,
// cancelled, without an access key).

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "frame/U_DataModule_Library.h"
#include "frame_windows/U_Biblioteca.h"
#include "invoice_maintenance/C_PesquisaGlobalXE.h"
#include "platform/db/Query.h"
#include "platform/oracle/Engine.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Library.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// GoogleTest finds this overload by argument-dependent lookup. QString lives in the global
// namespace, so the function has to stay there too; inside talvo::test it would not be found when
// a failure is printed.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace talvo::test {

// GoogleTest builds a new object of this class for each test, so the connection and the error list
// start fresh. In the invoices the numbers follow a pattern that the tests lean on: sequence 4 is
// invoice 1004, and its electronic document is 104.
class NotasFiscaisFixture : public ::testing::Test {
protected:
    // The order matters: schema before rows, session parameters before DBSync, and the exception
    // handler once the library has started. An exception thrown by one of these direct calls does
    // not go to errors; it leaves SetUp and GoogleTest reports it.
    void SetUp() override
    {
        // SetUp runs once per test, so several tests in one process repeat these two calls and the
        // library start below. Whatever they register has to tolerate being registered again.
        database::registerPackages();
        plsql::install();
        // The counter outlives the fixture object, so the same test run twice in one process gets
        // two files, for example notas_X_1.db and then notas_X_2.db. It starts again at 1 in a new
        // process, where the test name in the path still tells different tests apart.
        static int n = 0;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        options.path = tempDir() + "/notas_" + info->name() + "_" + std::to_string(++n) + ".db";
        options.rolePasswords["TALVO_USER"] = "SENHADETESTE1";
        host = oracle::Connection::open(options);
        database::applySchema(*host);
        // The statements run one by one in array order, on the host connection and before the
        // library has a session.
        for (const char* sql : kDados)
            host->execute(sql);
        invoice_maintenance::UsaPesquisaGlobalXE();
        frame::IniciaBiblioteca();
        // Incremented at the bind below, so n_value runs from 1 for SERVER NAME to 5 for LANGUAGE,
        // in the order of the list.
        int ordem = 0;
        // SERVER NAME carries the path of the file the host has just opened, which points the
        // library at the same database. The second entry, for instance, becomes a row named
        // "*BDE*USER NAME" with n_value 2 and c_value TALVO.
        for (const auto& [nome, valor] : std::initializer_list<std::pair<const char*, QString>>{
                 {"SERVER NAME", QString::fromStdString(options.path)}, {"USER NAME", "TALVO"}, {"PASSWORD", ""},
                 {"DEFAULT COMPANY", "1"}, {"LANGUAGE", "1"}}) {
            // Prepared anew on each turn, so no binding or finished step is carried over from the
            // row before.
            auto st = host->prepare("INSERT INTO talvo.talvo_session (name, n_value, c_value) VALUES (?1, ?2, ?3)");
            st->bind(1, QStringLiteral("*BDE*") + QLatin1String(nome));
            st->bind(2, ++ordem);
            st->bind(3, valor);
            st->step();
        }
        // DBSync gets a plain pointer and the fixture keeps ownership. The connection therefore
        // has to stay open until the library has been shut down in TearDown.
        frame::DBSync(host.get());
        // The handler captures this, so it must not be called after the fixture is destroyed.
        // Storing the text instead of letting the exception go on means that a failure inside an
        // event handler does not stop the test by itself; it shows up when the test checks errors.
        frame::Biblioteca().setExceptionHandler([this](std::exception_ptr e) {
            try {
                // An exception_ptr gives no access to what it holds, so it is thrown again here to
                // reach the text. Something not derived from std::exception would leave the
                // handler.
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                errors << QString::fromUtf8(ex.what());
            }
        });
    }

    // The library is closed while host is still open, because members are destroyed after TearDown
    // has returned.
    void TearDown() override
    {
        frame::LibExit();
        frame::FinalizaBiblioteca();
    }

    // Rows of a statement on the library's session, as "a|b;c|d".
    QString rows(const QString& sql)
    {
        // Reading through the library's session shows the data as that session sees it, including
        // changes it has not committed. No rows give an empty string.
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().Add(sql);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList cols;
            // NULL is spelled out so that it can be told from an empty text: the rows (1, null)
            // and (2, x) come back as "1|NULL;2|x". Separators inside a value are not escaped.
            for (int i = 0; i < q.FieldCount(); ++i)
                cols << (q.Fields()[i]->IsNull() ? QStringLiteral("NULL") : q.Fields()[i]->AsString());
            out << cols.join(u'|');
        }
        return out.join(u';');
    }

    // Runs on the session that rows() reads, so a change made here is visible there without a
    // commit.
    void exec(const QString& sql) { frame::Data_Base().Execute(sql); }

    // Every value of one field of an open dataset, in row order.
    static QString column(db::DataSet& ds, const char* campo)
    {
        // Walks the dataset itself, which moves its cursor and leaves it at the end. A caller that
        // needs a certain row afterwards has to locate it again.
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out << ds.FieldByName(QLatin1String(campo))->AsString();
        return out.join(u',');
    }

    // Same text as chave_acesso of document 101 in kDados, the document of invoice 1; change both
    // together. kChave3 pairs with document 103 in the same way.
    static constexpr const char* kChave1 = "50261212345678000195550010000010011000010015";
    static constexpr const char* kChave3 = "50261212345678000195650010000010031000010039";

    // One statement per comma: adjacent literals are joined, so a lost comma would melt two
    // statements into one. Dates count back from SYSDATE to keep the rows inside a recent period
    // whenever the tests run. Of the rows to be left out, 5 and 6 have no situation (5 also has a
    // divergence), 7 has no electronic document, 8 belongs to company 2, 9 is forty days old and
    // 10 is cancelled. The correction letter sequence restarts at 10, clear of the ids 1 and 2
    // inserted by hand.
    static inline const char* const kDados[] = {
        "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, uf, cidade, cgc) "
        "VALUES (1, 'FRIGORIFICO MODELO', 'FRIG', 'MS', 'CAMPO GRANDE', '12.345.678/0001-95')",
        "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, uf, cidade) "
        "VALUES (2, 'FILIAL SEM PERMISSAO', 'FRIG', 'MT', 'CUIABA')",
        "INSERT INTO talvo.usuario_empresa (username, codigo_empresa) VALUES ('TALVO', 1)",
        "INSERT INTO talvo_fin.indice (codigo_indice, descricao) VALUES (1, 'REAL')",
        "INSERT INTO talvo_mat.estado (uf, nome) VALUES ('MS', 'MATO GROSSO DO SUL')",
        "INSERT INTO talvo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, valida_cfop) VALUES (1, '55', 'NF-e', 1)",
        "INSERT INTO talvo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, valida_cfop) VALUES (2, '65', 'NFC-e', 0)",
        "INSERT INTO talvo_ven.entidade (id_entidade, nome, ativa) VALUES (1, 'CLIENTE UM', 1)",
        "INSERT INTO talvo_ven.entidade (id_entidade, nome, ativa, simples_nacional) VALUES (2, 'FORNECEDOR CINCO', 1, 1)",
        "INSERT INTO talvo_ven.entidade (id_entidade, nome, ativa) VALUES (3, 'REPRESENTANTE TRES', 1)",
        "INSERT INTO talvo_fin.representante (codigo_representante, id_entidade, razao_social) VALUES (30, 3, 'REPRESENTANTE TRES')",
        "INSERT INTO talvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante) VALUES (1, 5001, 1, 1, 30)",
        "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf, cidade, endereco, numero) "
        "VALUES (1, 1, 'CLIENTE UM LTDA', 'MS', 'DOURADOS', 'RUA A', '10')",
        "INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade, cidade, endereco, numero) "
        "VALUES (5, 'FORNECEDOR CINCO SA', '11.222.333/0001-81', 'SP', 2, 'SAO PAULO', 'AV B', '200')",
        // Electronic documents: 101 with two letters, 103 an NFC-e whose receipt holds the XML.
        "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente, chave_acesso, arquivo_nfe, id_modelo_documento_efd, usuario_criacao, data_criacao) "
        "VALUES (101, 1, 'A', 0, '50261212345678000195550010000010011000010015', "
        "'<?xml version=\"1.0\" encoding=\"UTF-8\"?>' || CHR(10) || '<nfeProc><xNome>Açougue São João</xNome></nfeProc>', 1, 'VENDAS', TRUNC(SYSDATE) - 1)",
        "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente, chave_acesso, arquivo_nfe, id_modelo_documento_efd) "
        "VALUES (102, 1, 'A', 0, '50261212345678000195550010000010021000010020', "
        "'<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><nfeProc><xNome>Pé de Boi</xNome></nfeProc>', 1)",
        "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente, chave_acesso, arquivo_nfe, id_modelo_documento_efd) "
        "VALUES (103, 1, 'P', 0, '50261212345678000195650010000010031000010039', '<nfeProc>assinada sem protocolo</nfeProc>', 2)",
        "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente, chave_acesso, arquivo_nfe, id_modelo_documento_efd) "
        "VALUES (104, 1, 'A', 0, '50261212345678000195550010000010041000010041', '<nfeProc>devolucao</nfeProc>', 1)",
        "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente, chave_acesso, id_modelo_documento_efd) "
        "VALUES (108, 2, 'A', 0, '51261212345678000195550010000010081000010080', 1)",
        "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente, chave_acesso, id_modelo_documento_efd) "
        "VALUES (110, 1, 'C', 0, '50261212345678000195550010000010101000010103', 1)",
        "INSERT INTO talvo_pdv.cupom (id_cupom, codigo_empresa, xml_sefaz) VALUES (7, 1, '<nfeProc>cupom autorizado</nfeProc>')",
        "INSERT INTO talvo_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, texto_correcao, sequencial_evento) VALUES (1, 101, 'PRIMEIRA', 1)",
        "INSERT INTO talvo_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, texto_correcao, sequencial_evento) VALUES (2, 101, 'SEGUNDA', 2)",
        "DROP SEQUENCE talvo_nfe.sq_nota_fiscal_cce",
        "CREATE SEQUENCE talvo_nfe.sq_nota_fiscal_cce START WITH 10",
        // The invoices (issued yesterday unless said).
        "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, codigo_indice, especie, serie, data_emissao, data_saida, valor_total, situacao, origem, id_nota_fiscal, sequencial_pedido) "
        "VALUES (1, 1001, 1, 1, 1, 'NFE', '1', TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) - 1, 1500.5, 'I', 'F', 101, 1)",
        "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, codigo_indice, especie, serie, data_emissao, valor_total, situacao, origem, id_nota_fiscal) "
        "VALUES (2, 1002, 1, 1, 1, 'NFE', '1', TRUNC(SYSDATE) - 2, 200, 'I', 'M', 102)",
        "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, codigo_indice, especie, serie, data_emissao, valor_total, situacao, origem, id_nota_fiscal, id_cupom) "
        "VALUES (3, 1003, 1, 1, 1, 'NFCE', '1', TRUNC(SYSDATE) - 3, 30, 'G', 'F', 103, 7)",
        "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, codigo_fornecedor, codigo_indice, especie, serie, data_emissao, valor_total, situacao, origem, id_nota_fiscal) "
        "VALUES (4, 1004, 1, 1, 5, 1, 'NFE', '1', TRUNC(SYSDATE) - 4, 400, 'I', 'F', 104)",
        "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, codigo_indice, data_emissao, situacao) VALUES (5, 1005, 1, 1, 1, TRUNC(SYSDATE) - 1, NULL)",
        "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, codigo_indice, data_emissao, situacao) VALUES (6, 1006, 1, 1, 1, TRUNC(SYSDATE) - 1, NULL)",
        "INSERT INTO talvo_mat.nota_saida_divergencia (id_nota_saida_divergencia, sequencial_nota_saida) VALUES (1, 5)",
        "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, codigo_indice, data_emissao, situacao, origem) VALUES (7, 1007, 1, 1, 1, TRUNC(SYSDATE) - 5, 'I', 'F')",
        "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, codigo_indice, data_emissao, situacao, id_nota_fiscal) VALUES (8, 1008, 2, 1, 1, TRUNC(SYSDATE) - 1, 'I', 108)",
        "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, codigo_indice, data_emissao, situacao, id_nota_fiscal) VALUES (9, 1009, 1, 1, 1, TRUNC(SYSDATE) - 40, 'I', NULL)",
        "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, codigo_indice, data_emissao, situacao, id_nota_fiscal) VALUES (10, 1010, 1, 1, 1, TRUNC(SYSDATE) - 1, 'C', 110)",
        // Invoice 4 went back to supplier 5, one item.
        "INSERT INTO talvo_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida, codigo_fornecedor) VALUES (40, 4, 5)",
        "INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor) VALUES (41, 900, 1, 5)",
        "INSERT INTO talvo_mat.entrada_nota_devolucao (sequencial_nota_devolucao, sequencial_nota_entrada) VALUES (40, 41)",
        "INSERT INTO talvo_mat.item_nota_devolucao (id_item, sequencial_nota_devolucao, sequencial_nota_entrada) VALUES (1, 40, 41)",
        // Invoice 2 was changed after it was issued.
        "INSERT INTO talvo_mat.historico_alteracao_nf_saida (id_historico_alteracao, sequencial_nota_saida, data, usuario, nome_tabela, nome_campo, valor_anterior, valor_novo) "
        "VALUES (1, 2, TO_DATE('10/12/2026 10:00', 'DD/MM/YYYY HH24:MI'), 'VENDAS', 'NOTA_SAIDA', 'PESO_LIQUIDO', '100', '120')",
        "INSERT INTO talvo_mat.historico_alteracao_nf_saida (id_historico_alteracao, sequencial_nota_saida, data, usuario, nome_tabela, nome_campo, valor_anterior, valor_novo) "
        "VALUES (2, 2, TO_DATE('09/12/2026 08:00', 'DD/MM/YYYY HH24:MI'), 'FISCAL', 'NOTA_SAIDA', 'MARCA', 'A', 'B')",
    };

    // Its path is needed again after the connection is open, for the SERVER NAME parameter.
    oracle::Options options;
    // Owned here and lent to the library. Declared after options, so it is destroyed before them.
    std::unique_ptr<oracle::Connection> host;
    // Filled by the exception handler and not checked by the fixture; a test that skips the check
    // would miss an exception caught there.
    QStringList errors;
};

} // namespace talvo::test
