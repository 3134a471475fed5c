// Trips in the manager-mode window over the demo database: the trip lists and the load
// list's trip, the undo of a trip CT-e's invoicing, the checks of the trip buttons, the
// freight letters' rows and their print, the incoming note, the fuelling vouchers, the
// delivery receipts in blocks and the stub list.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_Impressao_Comprovantes.h"
#include "edoc/U_eDocViagem.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/report/Document.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;

// Opens the document window on real SQL over a demo database file that the whole suite shares, and
// checks lists, buttons, stored rows and generated report pages. Selections travel through
// numbered keys: a test fills a key with ids, and the queries and the window read it. Dialog
// answers are queued before the call that asks, and the window's enviarRelatorio hook catches
// reports instead of sending them out. Tests leave some rows behind, so new ones need ids of their
// own. PrintTo sits in Qt's namespace so that gtest finds it and prints strings as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

// Holds one database and one fake manager for all the tests, built once per suite. What a test
// writes is still there for the next, which is why the helpers are static and some tests delete
// their rows at the end.
class Viagem : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        database::registerPackages();
        plsql::install();
        const QString path = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_viagem.db");
        // A file left by an earlier run would already hold the tables and rows that are about to
        // be created.
        QFile::remove(path);
        db = new db::Database;
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=TALVO");
        db->Open();
        // The schema has to exist before the demo rows, and both before the trip rows inserted
        // further down.
        database::applySchema(db->connection());
        database::applyDemoData(db->connection());
        fake = new test::FakeEdocManager;
        // The port is known only once the fake exists, and the row to change comes with the demo
        // data, hence this place after both.
        executa(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_porta = '%1' WHERE codigo_empresa = 1").arg(fake->porta()));
        // Trip 20 by the company's own carriage: 201 through its own order, 202 through an order
        // that names it, 203 still open, 204 by another issuer, 205 linked to an order of trip 21.
        // Load list 44's notes travel on trip 20's orders with CT-e; load list 45's orders carry none.
        for (const char* sql : {
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (20001, 'FRIGORIFICO SERRA AZUL - FILIAL', '12.345.678/0001-95')",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (20002, 'TRANSPORTADORA ALHEIA LTDA', '98.765.432/0001-10')",
                 "INSERT INTO talvo_fis.cte_viagem (id_cte_viagem, id_cte, emitente_id_entidade) VALUES (20, 201, 7)",
                 "INSERT INTO talvo_fis.cte_viagem (id_cte_viagem, id_cte, emitente_id_entidade) VALUES (21, 205, 7)",
                 "INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, sequencial_nota_saida, id_cte, id_cte_viagem_pedido) VALUES (20, 1, 2001, NULL, 2010)",
                 "INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, sequencial_nota_saida, id_cte, id_cte_viagem_pedido) VALUES (20, 2, 2002, 202, 2020)",
                 "INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, sequencial_nota_saida, id_cte, id_cte_viagem_pedido) VALUES (20, 3, NULL, 203, 2030)",
                 "INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, sequencial_nota_saida, id_cte, id_cte_viagem_pedido) VALUES (20, 4, NULL, 204, 2040)",
                 "INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, sequencial_nota_saida, id_cte, id_cte_viagem_pedido) VALUES (21, 1, 2003, NULL, 2110)",
                 "INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, sequencial_nota_saida, id_cte, id_cte_viagem_pedido) VALUES (22, 1, 2004, NULL, 2210)",
                 "INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, especie, serie, numero_documento, situacao, fechado, id_categoria_cte, emitente_id_entidade, id_cte_viagem_pedido, valor_prestacao_servico_total) VALUES (201, 1, 'CTe', '1', 502, 'D', 1, 1, 20001, 2010, 1500)",
                 "INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, especie, serie, numero_documento, situacao, fechado, id_categoria_cte, emitente_id_entidade, id_cte_viagem_pedido) VALUES (202, 1, 'CTe', '1', 501, 'A', 1, 1, 7, NULL)",
                 "INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, especie, serie, numero_documento, situacao, fechado, id_categoria_cte, emitente_id_entidade) VALUES (203, 1, 'CTe', '1', 503, 'D', 0, 1, 7)",
                 "INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, especie, serie, numero_documento, situacao, fechado, id_categoria_cte, emitente_id_entidade) VALUES (204, 1, 'CTe', '1', 504, 'D', 1, 1, 20002)",
                 "INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, especie, serie, numero_documento, situacao, fechado, id_categoria_cte, emitente_id_entidade, id_cte_viagem_pedido) VALUES (205, 1, 'CTe', '1', 505, 'D', 1, 1, 7, 2110)",
                 "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, sequencial_romaneio) VALUES (2001, 92001, 1, '1', 44)",
                 "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, sequencial_romaneio) VALUES (2002, 92002, 1, '1', 44)",
                 "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, sequencial_romaneio) VALUES (2003, 92003, 1, '1', 46)",
                 "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, sequencial_romaneio) VALUES (2004, 92004, 1, '1', 45)"})
            executa(QString::fromLatin1(sql));
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
        delete fake;
        fake = nullptr;
    }

    // Runs one statement per call, with values already written into the text; no parameters are
    // bound.
    static void executa(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db);
        q.SQL().setLines({sql});
        q.ExecSQL();
    }
    // Flattens a result into one string, fields parted by '|' and rows by ';', so two rows of two
    // columns read like "30|0;31|301". Queries that may meet a null wrap the column in NVL(..., 0)
    // to make it visible as 0.
    static QString valor(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db);
        q.SQL().setLines({sql});
        q.Open();
        QStringList linhas;
        for (; !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i)
                campos << q.Fields()[i]->AsString();
            linhas << campos.join(u'|');
        }
        return linhas.join(u';');
    }
    // Walks the open query from its first row and leaves it at the end, so a caller that needs a
    // current row afterwards has to move to one again.
    static QStringList lista(db::Query* q, std::initializer_list<const char*> campos)
    {
        QStringList linhas;
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList l;
            for (const char* c : campos)
                l << q->FieldByName(QString::fromLatin1(c))->AsString();
            linhas << l.join(u'|');
        }
        return linhas;
    }
    // Replaces the whole selection of key k: the old ids are cleared first, and an empty list
    // therefore just empties the key.
    static void chave(int k, std::initializer_list<double> ids)
    {
        frame::LimpaClausulaIn(k);
        for (double id : ids)
            frame::InsereClausulaIn(k, id);
    }
    // Asks the tab bar and not the page, so the answer holds for a window that is never shown.
    static bool abaVisivel(TF_eDoc& w, QWidget* aba) { return w.PageControl1->isTabVisible(w.PageControl1->indexOf(aba)); }

    static db::Database* db;
    static test::FakeEdocManager* fake;
};
db::Database* Viagem::db = nullptr;
test::FakeEdocManager* Viagem::fake = nullptr;

} // namespace

// The issuer is matched by document and not by entity id: CT-e 201 belongs to entity 20001 and the
// trip to entity 7, yet it is listed because both have the CNPJ 12.345.678/0001-95. CT-e 204 has
// another CNPJ and stays out.
TEST_F(Viagem, TheTripListHoldsTheClosedCTeOfTheTripsIssuer)
{
    // sqlViagem() has no parameter here, so key 14 must hold the trip before the query opens.
    chave(14, {20});
    db::Query q;
    q.SetDatabase(db);
    q.SQL().setLines(sqlViagem());
    q.Open();
    // 203 is open, 204 of another issuer, 205 on trip 21's order; 201 by its own order, 202 by
    // the order that names it; ticked when in typing or processing
    EXPECT_EQ(lista(&q, {"ID_CTE", "NUMERO_DOCUMENTO", "SEL", "SITUACAO", "ID_CTE_VIAGEM", "CNPJ", "VALOR_PRESTACAO_SERVICO_TOTAL"}),
              (QStringList{"202|501|0|Autorizado|20|12.345.678/0001-95|0", "201|502|1|Digitação|20|12.345.678/0001-95|1500"}));

    // a load list's variant: the CT-e on the orders of its notes
    db::Query r;
    r.SetDatabase(db);
    r.SQL().setLines(sqlViagemCteNfe());
    r.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsInteger(44);
    r.Open();
    // Notes 2001 and 2002 of load list 44 travel on orders 2010 and 2020. CT-e 201 names the first
    // order, and the second order names CT-e 202, so both directions of the link are followed.
    EXPECT_EQ(lista(&r, {"ID_CTE", "ID_CTE_VIAGEM"}), (QStringList{"202|20", "201|20"}));
    // The query is closed before the parameter changes so that opening it again reads the new load
    // list.
    r.Close();
    r.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsInteger(45);
    r.Open();
    EXPECT_TRUE(r.IsEmpty());

    // invoiced with trip CT-e: the trip; orders without a CT-e, or none at all, say no
    EXPECT_EQ(viagemDoRomaneio(44), 20);
    // Note 2003 is on order 2110, whose id_cte is null; the trip is found through CT-e 205, which
    // names that order.
    EXPECT_EQ(viagemDoRomaneio(46), 21);
    // Note 2004 does travel on an order, of trip 22, but no CT-e is tied to it, so the answer is 0
    // and not 22.
    EXPECT_EQ(viagemDoRomaneio(45), 0);
    EXPECT_EQ(viagemDoRomaneio(47), 0);
}

TEST_F(Viagem, TheTripEntryShowsOnlyTheTripTabOrWarns)
{
    ui::testing::ScriptedAnswerer respostas;
    {
        chave(14, {20});
        TF_eDoc w;
        // The checks below read the open query, so the test ends here if the window found nothing.
        ASSERT_TRUE(w.abrirViagem());
        EXPECT_TRUE(abaVisivel(w, w.TabSheetViagem));
        for (QWidget* aba : {w.TabSheetNFe, w.TabSheetCTe, w.TabSheetRomaneio, w.TabSheetMDFe, w.TabSheetNFSe, w.TabSheetOrdemCompra})
            EXPECT_FALSE(abaVisivel(w, aba));
        EXPECT_EQ(w.LblDanfeDacte->text(), QStringLiteral("DACTE"));
        // The window is not shown at this point, so isVisible() would be false for each button;
        // isVisibleTo() tells whether the button would appear with its window.
        EXPECT_FALSE(w.btnComprovante->isVisibleTo(&w));
        EXPECT_TRUE(w.btnDocumentos->isVisibleTo(&w));
        EXPECT_EQ(w.documentoAtual(), w.Q_Viagem);
        // The current row is CT-e 202, which was inserted without an amount; it is displayed as
        // 0,00 rather than blank.
        EXPECT_EQ(w.Q_Viagem->FieldByName(QStringLiteral("VALOR_PRESTACAO_SERVICO_TOTAL"))->DisplayText(), QStringLiteral("0,00"));
        // Runs only when the variable is set, because it writes a picture into the source tree.
        // Trip 10800 replaces trip 20 for it, after the checks are done.
        if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT")) {
            chave(14, {10800});
            ASSERT_TRUE(w.abrirViagem());
            QDir().mkpath(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc"));
            w.show();
            w.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/TF_eDoc_viagem.png"));
        }
    }
    // Trip 99 has no documents: the opening returns false after one message, whose answer has to
    // be queued first.
    chave(14, {99});
    respostas.answerMessage(ui::mrOk);
    TF_eDoc vazio;
    EXPECT_FALSE(vazio.abrirViagem());
    ASSERT_FALSE(respostas.messages().empty());
    EXPECT_EQ(respostas.messages().back().text, QStringLiteral("Nenhum documento eletrônico a ser gerenciado"));
}

TEST_F(Viagem, ALoadListShowsItsTripOnlyWhenInvoicedWithTripCTe)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    w.mostrarAba(w.TabSheetRomaneio);
    // No CT-e is tied to the orders of load list 45, so the tab stays hidden and both ids keep 0.
    w.carregarViagemRomaneio(w, 45);
    EXPECT_FALSE(abaVisivel(w, w.TabSheetViagem));
    EXPECT_EQ(w.v_id_viagem_romaneio, 0);
    EXPECT_EQ(w.v_sequencial_romaneio_viagem, 0);

    // The window stores the trip it found, 20, together with the load list it came from, 44.
    w.carregarViagemRomaneio(w, 44);
    EXPECT_TRUE(abaVisivel(w, w.TabSheetViagem));
    EXPECT_EQ(w.v_id_viagem_romaneio, 20);
    EXPECT_EQ(w.v_sequencial_romaneio_viagem, 44);
    EXPECT_EQ(lista(w.Q_Viagem, {"ID_CTE"}), (QStringList{"202", "201"}));
    // load list 45 afterwards leaves the trip of 44 as it was
    w.carregarViagemRomaneio(w, 45);
    EXPECT_EQ(w.v_sequencial_romaneio_viagem, 44);
}

TEST_F(Viagem, UndoingATripCTeInvoicingCallsThePackageOfItsOrigin)
{
    // The load list form passes a fixed 0 as the first argument and binds just the CT-e, while the
    // trip form binds both ids. Each block commits by itself, so a caller cannot roll the undo
    // back.
    EXPECT_EQ(blocoDesfazerFaturamentoCTe(true),
              (QStringList{" begin ", "   talvo_fis.pkg_cte.DESFATURAR_CTE_ROMANEIO(0, :p_id_cte); ", "   commit; ", " end; "}));
    EXPECT_EQ(blocoDesfazerFaturamentoCTe(false),
              (QStringList{" begin ", "   talvo_fis.pkg_cte.DESFATURAR_CTE(:p_id_viagem, :p_id_cte); ", "   commit; ", " end; "}));

    // CT-e 301 is tied three ways: it names order 3010, and orders of trips 30 and 31 both name
    // it. That separates an undo limited to one trip from one that covers them all.
    executa(QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, situacao, fechado, id_cte_viagem_pedido) VALUES (301, 'D', 1, 3010)"));
    executa(QStringLiteral("INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, id_cte, id_cte_viagem_pedido) VALUES (30, 1, 301, 3010)"));
    executa(QStringLiteral("INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, id_cte, id_cte_viagem_pedido) VALUES (31, 1, 301, 3110)"));
    // by trip: only that trip's orders let the CT-e go
    desfazerFaturamentoCTe(30, 301, false);
    EXPECT_EQ(valor(QStringLiteral("SELECT id_cte_viagem, NVL(id_cte, 0) FROM talvo_fis.cte_viagem_pedido WHERE id_cte_viagem IN (30, 31) ORDER BY 1")),
              QStringLiteral("30|0;31|301"));
    // The CT-e itself is reopened, with fechado back to 0, and loses its own link to order 3010.
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao, fechado, NVL(id_cte_viagem_pedido, 0) FROM talvo_fis.cte WHERE id_cte = 301")),
              QStringLiteral("D|0|0"));
    // by load list: every order naming it
    desfazerFaturamentoCTe(0, 301, true);
    // The order of trip 31, which the undo by trip had left alone, is now released too.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo_fis.cte_viagem_pedido WHERE id_cte = 301")), QStringLiteral("0"));

    try {
        desfazerFaturamentoCTe(20, 202, false);
        // Reached only if the call returns, which would mean that the authorised CT-e was let go.
        ADD_FAILURE() << "an authorised CT-e was undone";
    } catch (const std::exception& e) {
        // The text is searched for and not compared whole, as the exception may carry more around
        // the message.
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("CTe 202 autorizado ou cancelado: o faturamento não pode ser desfeito.")), -1)
            << e.what();
    }
    // A refused undo changes nothing: order 2 of trip 20 still names CT-e 202, which other tests
    // of the suite count on.
    EXPECT_EQ(valor(QStringLiteral("SELECT id_cte FROM talvo_fis.cte_viagem_pedido WHERE id_cte_viagem = 20 AND sequencial_pedido = 2")),
              QStringLiteral("202"));
}

TEST_F(Viagem, TheTripButtonsChecksAndTheLettersSplit)
{
    // An empty text means that the change may go ahead. One CT-e outside typing is enough to stop
    // the whole selection, as in D with A.
    const struct {
        QStringList situacoes;
        QString aviso;
    } observacoes[] = {
        {{}, QStringLiteral("Selecione um conhecimento para prosseguir!")},
        {{"D", "A"}, QStringLiteral("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!")},
        {{"D", "D"}, QString()},
    };
    for (const auto& c : observacoes)
        EXPECT_EQ(verificaSelecaoObservacoesCTe(c.situacoes), c.aviso) << c.situacoes.join(u',').toStdString();

    // normal form and not authorised: left out with its warning; contingency forms print
    const SelecaoCartaFrete s = separarCartasFrete({{1, "101", 1, "D", false},
                                                    {2, "102", 1, "A", false},
                                                    {3, "103", 1, "A", true},
                                                    {4, "104", 5, "P", false},
                                                    {5, "105", 1, "P", true}});
    // CT-e 105 is flagged as already printed but still gets the warning and goes in neither list,
    // so the status is checked before the printed flag. CT-e 104 passes with status P because its
    // form is 5.
    EXPECT_EQ(s.avisos, (QStringList{"O CT-e 101 Não esta com situação Autorizada! Por favor Verifique.",
                                     "O CT-e 105 Não esta com situação Autorizada! Por favor Verifique."}));
    // Already printed letters are kept apart from the new ones, as with 3 here, so that a reprint
    // can be confirmed first.
    EXPECT_EQ(s.novas, (std::vector<double>{2, 4}));
    EXPECT_EQ(s.impressas, (std::vector<double>{3}));

    // Under form 1, status A or C passes, while 7002 with D and 7005 with P do not. 7003 also has
    // D but passes through its last flag, and 7004 through form 5.
    const std::vector<NotaComprovante> notas{{"7001", 1, "A", false}, {"7002", 1, "D", false}, {"7003", 1, "D", true},
                                             {"7004", 5, "D", false}, {"7005", 1, "P", false}, {"7006", 1, "C", false}};
    // The refused notes are gathered into a single message, their numbers parted by commas.
    EXPECT_EQ(verificaNotasComprovante(notas),
              QStringLiteral("Os Documentos 7002, 7005 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"));
    EXPECT_EQ(verificaNotasComprovante({notas[0], notas[2], notas[3]}), QString());
}

TEST_F(Viagem, TheLettersOfTheSelectionButTheOwnFleet)
{
    // Key 1 holds the selected CT-e, while keys 6 and 5 hold those whose letters are to be read.
    // lerCartasFrete takes the number of the second kind of key and requires the CT-e to be in key
    // 1 as well.
    chave(1, {10800, 10801, 10802, 10803});
    chave(6, {10800, 10802});
    chave(5, {10801});
    const std::vector<LinhaCartaFrete> novas = lerCartasFrete(6);
    ASSERT_EQ(novas.size(), 1u);   // 10802's carrier is the company itself
    const LinhaCartaFrete& c = novas[0];
    // Columns are compared as text, so leading zeros and joined values have to match exactly.
    const auto v = [&](const char* col) { return c.value(QString::fromLatin1(col)).toString(); };
    EXPECT_EQ(v("NUMERO_CARTA_FRETE"), QStringLiteral("0000000012345"));
    EXPECT_EQ(v("REGISTRO_CIOT"), QStringLiteral("123456789012"));
    EXPECT_EQ(v("ID_CTE_VIAGEM"), QStringLiteral("10800"));
    EXPECT_EQ(v("SUBCONTRATADO_NOME"), QStringLiteral("TRANSPORTES RODOBOI LTDA"));
    EXPECT_EQ(v("TOMADOR_RAZAO_SOCIAL"), QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"));   // the sender pays (papel 0)
    EXPECT_EQ(v("MOTORISTA_NOME"), QStringLiteral("JOAO CARLOS DA SILVA"));
    EXPECT_EQ(v("MOTORISTA_HABILITACAO"), QStringLiteral("04812365470"));
    EXPECT_EQ(v("MOTORISTA_RG"), QStringLiteral("ISENTO"));
    EXPECT_EQ(v("NUMERO_PLACA1") + u'/' + v("MARCA_VEICULO1") + u'/' + v("NUMERO_PLACA2") + u'/' + v("UF_PLACA2"),
              QStringLiteral("RBO1A23/SCANIA/RBO4B56/MS"));
    EXPECT_TRUE(v("NUMERO_PLACA3").isEmpty());
    // A letter with several notes is still one row, with their padded numbers joined by a comma.
    EXPECT_EQ(v("NOTA_FISCAL"), QStringLiteral("000010800,000010801"));
    EXPECT_EQ(v("QUANTIDADE"), QStringLiteral("24500 KG"));
    // The balance is the freight less the five deductions: 2800 - 1000 - 45 - 86.4 - 28 - 50 =
    // 1590.6. The comparison allows for rounding because 86.4 has no exact binary form.
    EXPECT_DOUBLE_EQ(saldoReceberCartaFrete(c), 2800.0 - 1000 - 45 - 86.4 - 28 - 50);

    const std::vector<LinhaCartaFrete> impressas = lerCartasFrete(5);
    ASSERT_EQ(impressas.size(), 1u);
    EXPECT_EQ(impressas[0].value(QStringLiteral("NUMERO_CARTA_FRETE")).toString(), QStringLiteral("0000000012346"));
    EXPECT_TRUE(impressas[0].value(QStringLiteral("REGISTRO_CIOT")).toString().isEmpty());
    // This note number comes out as 4471, without the padding seen in the other letter.
    EXPECT_EQ(impressas[0].value(QStringLiteral("NOTA_FISCAL")).toString(), QStringLiteral("4471"));
    // a CT-e outside key 1 gives no letter
    chave(1, {10801});
    // Key 6 still holds 10800 and 10802, so it is the change of key 1 alone that empties the
    // result.
    EXPECT_TRUE(lerCartasFrete(6).empty());
}

TEST_F(Viagem, PrintingTheLettersOfTheTripRecordsTheFirstPrintOnly)
{
    ui::testing::ScriptedAnswerer respostas;
    chave(14, {10800});
    TF_eDoc w;
    ASSERT_TRUE(w.abrirViagem());
    QStringList enviados;
    // Takes the place of the preview and the printer. Its return value tells the window whether
    // the report was really printed, and the recording of the print depends on it.
    w.enviarRelatorio = [&](report::Report& r, bool imprimir) {
        enviados << r.name + (imprimir ? QStringLiteral(":impressora") : QStringLiteral(":tela"));
        return imprimir;
    };
    // all four ticked: 10803 is in typing (warned), 10802 the own fleet (no letter)
    for (w.Q_Viagem->First(); !w.Q_Viagem->Eof(); w.Q_Viagem->Next()) {
        w.Q_Viagem->Edit();
        w.Q_Viagem->FieldByName(QStringLiteral("SEL"))->SetAsInteger(1);
        w.Q_Viagem->Post();
    }
    const QString emissoes = QStringLiteral("SELECT COUNT(*) FROM talvo_fis.cte_carta_frete_emissao WHERE sequencial_carta_frete IN (10800, 10801, 10802)");
    // The counts are taken relative to this one, so prints already recorded in the database do not
    // matter.
    const QString antes = valor(emissoes);
    respostas.answerMessage(ui::mrOk).answerMessage(ui::mrOk).answerMessage(ui::mrOk);
    w.imprimeCartaFrete(false);
    // One report goes out for the whole selection, however many letters it holds.
    EXPECT_EQ(enviados, QStringList{"ppCartaFrete:tela"});
    EXPECT_EQ(valor(emissoes), antes);   // a preview records nothing
    ASSERT_FALSE(respostas.messages().empty());
    EXPECT_EQ(respostas.messages().front().text, QStringLiteral("O CT-e 12348 Não esta com situação Autorizada! Por favor Verifique."));

    w.imprimeCartaFrete(true);
    // Two rows are added, for letters 10800 and 10801; the own fleet's 10802 has no letter to
    // record.
    EXPECT_EQ(valor(emissoes), QString::number(antes.toInt() + 2));
    EXPECT_EQ(valor(QStringLiteral("SELECT sequencial_carta_frete FROM talvo_fis.cte_carta_frete_emissao WHERE sequencial_carta_frete IN (10800, 10801, 10802) ORDER BY 1")),
              QStringLiteral("10800;10801"));
    // printed once, they come back as second copies: kept as a draft, nothing is recorded
    respostas.answerMessage(ui::mrYes, true);
    // Emptied so that the next check sees the second copy alone.
    enviados.clear();
    w.imprimeCartaFrete(true);
    EXPECT_EQ(enviados, QStringList{"ppCartaFrete:impressora"});
    EXPECT_EQ(valor(emissoes), QString::number(antes.toInt() + 2));
    // The reprint question lists both letters at once, by number and without the leading zeros.
    EXPECT_EQ(respostas.messages().back().text, QStringLiteral("Carta Frete  Nº [12345, 12346] já impressa.\rDeseja reimprimir?"));

    // Documentos: the document-print window over key 16, then the incoming notes, once per letter
    QString chave16;
    // The hook runs where the print window would open, so key 16 is read while it is filled for
    // that window.
    mostrarImpressaoDocumentos = [&](TF_eDoc&) {
        chave16 = valor(QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = 16 ORDER BY 1"));
    };
    // The second click must add no further notes: the query below still finds one for each of the
    // two letters.
    w.btnDocumentosClick(nullptr);
    w.btnDocumentosClick(nullptr);
    // The hook is global and its lambda refers to local variables, so it must be gone before they
    // are.
    mostrarImpressaoDocumentos = nullptr;
    // Key 16 takes all four ticked CT-e, including 10802 and 10803, which gave no letter.
    EXPECT_EQ(chave16, QStringLiteral("10800;10801;10802;10803"));
    EXPECT_EQ(valor(QStringLiteral("SELECT sequencial_carta_frete, numero_nota, valor_total, sequencial_transportadora, especie FROM talvo_mat.nota_entrada "
                                   "WHERE sequencial_carta_frete IS NOT NULL ORDER BY 1")),
              QStringLiteral("10800|12345|2800|5|CF;10801|12346|1800|6|CF"));
    // The database is shared, so the notes and print records go; otherwise these letters would
    // count as already printed from here on.
    executa(QStringLiteral("DELETE FROM talvo_mat.nota_entrada WHERE sequencial_carta_frete IN (10800, 10801)"));
    executa(QStringLiteral("DELETE FROM talvo_fis.cte_carta_frete_emissao WHERE sequencial_carta_frete IN (10800, 10801, 10802)"));

    // none ticked
    for (w.Q_Viagem->First(); !w.Q_Viagem->Eof(); w.Q_Viagem->Next()) {
        w.Q_Viagem->Edit();
        w.Q_Viagem->FieldByName(QStringLiteral("SEL"))->SetAsInteger(0);
        w.Q_Viagem->Post();
    }
    respostas.answerMessage(ui::mrOk);
    // An empty selection first shows its message and then leaves through SilentAbort, which the
    // caller has to let pass or catch.
    EXPECT_THROW(w.imprimeCartaFrete(true), ui::SilentAbort);
    EXPECT_EQ(respostas.messages().back().text, QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
    // The send button must be usable again even though the print was left by an exception.
    EXPECT_TRUE(w.btnEnvia->isEnabled());
}

TEST_F(Viagem, FuellingVouchersOfTheSelectedCTeTrips)
{
    ui::testing::ScriptedAnswerer respostas;
    chave(14, {10800});
    TF_eDoc w;
    ASSERT_TRUE(w.abrirViagem());
    std::vector<report::Document> paginas;
    // The pages are generated inside the hook and kept as a document, because the report is only
    // lent to it for the call.
    w.enviarRelatorio = [&](report::Report& r, bool imprimir) {
        paginas.push_back(r.generate());
        return imprimir;
    };
    // 10801 alone: its trip's three orders
    w.Q_Viagem->Locate(QStringLiteral("ID_CTE"), 10801);
    w.Q_Viagem->Edit();
    w.Q_Viagem->FieldByName(QStringLiteral("SEL"))->SetAsInteger(1);
    w.Q_Viagem->Post();
    w.previewAbastecimentoViagem(false);
    ASSERT_EQ(paginas.size(), 1u);
    const report::Document& doc = paginas[0];
    // Two vouchers fit on a page, so three orders need two pages; the loop below relies on both
    // being there.
    ASSERT_EQ(doc.pageCount(), 2);
    QStringList postos, divisorias;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const report::PageItem& i : doc.pages[std::size_t(p)].items) {
            if (i.name == QLatin1String("ppDBPOSTO_NOME"))
                postos << QStringLiteral("%1:%2").arg(p + 1).arg(i.text);
            if (i.name == QLatin1String("ppLinhaDivisoria"))
                divisorias << QString::number(p + 1);
            // Checks the issuer's line of the first voucher only: it looks at page one while
            // exactly one station name has been met, and so relies on the order of the items on
            // the page.
            if (i.name == QLatin1String("ppDBEMITENTE_DOCUMENTOS") && p == 0 && postos.size() == 1)
                EXPECT_EQ(i.text, QStringLiteral("CNPJ: 12.345.678/0001-95 Insc. Estadual: 283456781"));
        }
    EXPECT_EQ(postos, (QStringList{"1:AUTO POSTO TREVO", "1:POSTO RODOVIA 163", "2:POSTO CHAPADAO"}));
    // the divider under the odd vouchers
    EXPECT_EQ(divisorias, (QStringList{"1", "2"}));
    if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT"))
        doc.pageImage(0, 1.0).save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/abastecimento_viagem.png"));

    // a CT-e without a trip's orders: the warning and nothing printed
    chave(14, {20});
    // CT-e 201 is in typing and so comes ticked when the list opens. There is a selection, then,
    // and the message is about the missing data.
    ASSERT_TRUE(w.abrirViagem());
    paginas.clear();
    respostas.answerMessage(ui::mrOk);
    w.previewAbastecimentoViagem(true);
    EXPECT_TRUE(paginas.empty());
    EXPECT_EQ(respostas.messages().back().text, QStringLiteral("Não foi Encontrado Dados para a Impressão!"));
}

TEST_F(Viagem, ReceiptBlocksOfThirteenItems)
{
    // The fields are the note, the block, the number of blocks, and the first and last item. 27
    // items in blocks of 13 round up to 3, and the last block ends at 39, past the real last item,
    // because the end is not cut.
    EXPECT_EQ(quebrasComprovante(9, 27, 13),
              (std::vector<BlocoComprovante>{{9, 1, 3, 1, 13}, {9, 2, 3, 14, 26}, {9, 3, 3, 27, 39}}));
    // An exact multiple must not open an extra empty block: 13 items give one block, and 0 give
    // none.
    EXPECT_EQ(quebrasComprovante(9, 13, 13), (std::vector<BlocoComprovante>{{9, 1, 1, 1, 13}}));
    EXPECT_TRUE(quebrasComprovante(9, 0, 13).empty());
}

TEST_F(Viagem, DeliveryReceiptsAndTheStubList)
{
    // note 2701 of 27 items, 2702 of 2; 2703 in typing of a category without fiscal value
    executa(QStringLiteral("INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_doc_sem_validade_fiscal) VALUES (2709, 'BONIFICACAO INTERNA', 1)"));
    // The document number is the id plus 90000, so note 2703 appears as 92703 below. 2703 alone is
    // left in typing; the other two are authorised.
    for (int n : {2701, 2702, 2703})
        executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, especie, serie, numero_documento, situacao, forma_emissao, id_entidade_dest, nome_dest, valor_total, data_emissao) "
                               "VALUES (%1, 1, 'NS', 'NFe', '1', %2, '%3', '1', 2, 'ACOUGUE BOI GORDO LTDA', 100, TO_DATE('2026-11-20', 'YYYY-MM-DD'))")
                    .arg(n).arg(n + 90000).arg(n == 2703 ? QStringLiteral("D") : QStringLiteral("A")));
    executa(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_romaneio, sequencial_categoria_pedido) VALUES (2703, 92703, 1, 2703, 48, 2709)"));
    // Items 1 to 27 go to note 2701 and the last two to note 2702. They share weight 10.5, volume
    // 2 and price 20; item 1 has an ST of 1.5 and item 28 is sold by CX, which gives each price
    // rule a case.
    for (int i = 1; i <= 29; ++i)
        executa(QStringLiteral("INSERT INTO talvo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao, unidade_medida, quantidade, quantidade_volumes, valor_unitario, valor_icms_st) "
                               "VALUES (%1, %2, 'P%1', 'CORTE %1', '%3', 10.5, 2, 20, %4)")
                    .arg(27000 + i).arg(i <= 27 ? 2701 : 2702).arg(i == 28 ? QStringLiteral("CX") : QStringLiteral("KG")).arg(i == 1 ? QStringLiteral("1.5") : QStringLiteral("NULL")));
    EXPECT_EQ(geraDocSemValidadeFiscal(2703), 1);
    EXPECT_EQ(geraDocSemValidadeFiscal(2701), 0);

    chave(1, {2701, 2702});
    chave(13, {});
    RelatorioComprovante r;
    r.imprimeReciboPagamento = true;
    r.carregar(lerQuebrasComprovante(13));
    const report::Document doc = r.ppComprovante.generate();
    // Three blocks of note 2701 and one of note 2702, with a page for each block.
    ASSERT_EQ(doc.pageCount(), 4);
    // Collects the texts of one named item in page order; pages are counted from 0.
    const auto textos = [&](int pagina, const char* nome) {
        QStringList t;
        for (const report::PageItem& i : doc.pages[std::size_t(pagina)].items)
            if (i.name == QLatin1String(nome))
                t << i.text;
        return t;
    };
    // each block twice on its page
    EXPECT_EQ(textos(0, "ppLabel387"), (QStringList{"1a. Via", "2a. Via"}));
    EXPECT_EQ(textos(1, "ppLabel387"), (QStringList{"1a. Via", "2a. Via"}));
    // 13 items in each of the two copies.
    EXPECT_EQ(textos(0, "ppDBCODIGO_PRODUTO").size(), 26);
    EXPECT_EQ(textos(1, "ppDBCODIGO_PRODUTO").size(), 26);
    // The third block runs from 27 to 39 but finds just item 27, shown once per copy.
    EXPECT_EQ(textos(2, "ppDBCODIGO_PRODUTO"), (QStringList{"P27027", "P27027"}));
    // weight × price plus ST for a KG item, volumes × price for the others
    EXPECT_EQ(textos(0, "ppDBVALOR").front(), QStringLiteral("211,50"));
    // Item 28 is charged by volume, 2 × 20 = 40, and item 29 by weight, 10.5 × 20 = 210.
    EXPECT_EQ(textos(3, "ppDBVALOR"), (QStringList{"40,00", "210,00", "40,00", "210,00"}));
    // the totals on the note's last block only; the others end with the dots
    EXPECT_EQ(textos(0, "ppLabel366"), (QStringList{"......", "......"}));
    EXPECT_TRUE(textos(0, "ppDBVALOR_TOTAL_GERAL").isEmpty());
    // The total is added up from the items, 27 × 210 + 1.5 = 5671.50, and does not come from the
    // note's stored total of 100.
    EXPECT_EQ(textos(2, "ppDBVALOR_TOTAL_GERAL"), (QStringList{"5.671,50", "5.671,50"}));
    EXPECT_TRUE(textos(2, "ppLabel366").isEmpty());
    // Block number and number of blocks are both 3 on the last block, in both copies, hence four
    // times 3.
    EXPECT_EQ(textos(2, "ppLabel368") + textos(2, "ppLabel415"), (QStringList{"3", "3", "3", "3"}));
    // The amount of the payment receipt is also the sum of the items, 40 + 210 = 250, and it is
    // printed once on the page.
    EXPECT_EQ(textos(3, "ppMemoRecebemos"),
              QStringList{"Recebemos de ACOUGUE BOI GORDO LTDA (78.912.345/0001-09) a importância de R$ 250,00 referente à nota fiscal acima."});
    if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT"))
        doc.pageImage(0, 1.0).save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/comprovante_entrega.png"));

    // note 2702's order has batches: their page follows, and the payment receipt gives way
    for (const char* sql : {
             "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente) VALUES (27020, 1, 2)",
             "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, valor_unitario) VALUES (27020, 27020, 1, 20)",
             "INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_pedido, sequencial_produto, lote, peso) VALUES (27020, 27020, 27020, 1, 'L-0412', 12.5)",
             "INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_pedido, sequencial_produto, lote, peso) VALUES (27021, 27020, 27020, 1, 'L-0398', 8)",
             "INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_pedido, sequencial_produto, lote, peso) VALUES (27022, 27020, 27099, 1, 'L-0001', 1)",
             "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido) VALUES (2702, 92702, 1, 2702, 27020)"})
        executa(QString::fromLatin1(sql));
    chave(13, {});
    RelatorioComprovante comLotes;
    comLotes.imprimeReciboPagamento = true;
    comLotes.carregar(lerQuebrasComprovante(13));
    const report::Document d2 = comLotes.ppComprovante.generate();
    // The four pages from before plus the one for the batches.
    ASSERT_EQ(d2.pageCount(), 5);
    QStringList lotes, valores, recibo;
    for (const report::PageItem& i : d2.pages[4].items) {
        if (i.name == QLatin1String("ppDBLOTE"))
            lotes << i.text;
        if (i.name == QLatin1String("ppDBVALOR"))
            valores << i.text;
    }
    // Blank texts are passed over, so a memo that remains on the page but is empty counts as no
    // receipt.
    for (const report::PageItem& i : d2.pages[3].items)
        if (i.name == QLatin1String("ppMemoRecebemos") && !i.text.isEmpty())
            recibo << i.text;
    // The batches are sorted, not listed as inserted. L-0001 hangs on the same order item but
    // names order 27099, so it is left out.
    EXPECT_EQ(lotes, (QStringList{"L-0398", "L-0412"}));
    // Weight by the item's price: 8 × 20 = 160 and 12.5 × 20 = 250.
    EXPECT_EQ(valores, (QStringList{"160,00", "250,00"}));
    EXPECT_TRUE(recibo.isEmpty());
    // Cuts the tie between note 2702 and the order with batches; the order itself stays in the
    // database.
    executa(QStringLiteral("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 2702"));

    // through the window: a typing note stops the receipts unless its category makes
    // documents without fiscal value; the stub list prints the selected notes
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    std::vector<report::Document> enviados;
    w.enviarRelatorio = [&](report::Report& rel, bool imprimir) {
        enviados.push_back(rel.generate());
        return imprimir;
    };
    // Queued before the click, since the click does not return until the dialog closes. The
    // callback swaps the receipt for the stub list and asks for the preview.
    respostas.driveModal<TF_eDoc_Impressao_Comprovantes>([](TF_eDoc_Impressao_Comprovantes& e) {
        e.cbxComprovanteEntrega->setChecked(false);
        e.cbxRelacaoCanhotos->setChecked(true);
        e.B_VisualizaClick(nullptr);
    });
    ASSERT_TRUE(w.abrirNFe(2703));
    // Note 2703 is in typing, but category 2709 issues documents without fiscal value, so the
    // selection passes the check and the dialog opens.
    w.btnComprovanteClick(nullptr);
    ASSERT_EQ(enviados.size(), 1u);
    QStringList canhoto;
    for (const report::PageItem& i : enviados[0].pages[0].items)
        if (i.name == QLatin1String("ppDBNUMERO") || i.name == QLatin1String("ppDBSERIE") || i.name == QLatin1String("ppDBVALOR_TOTAL"))
            canhoto << i.text;
    // The texts come in the order of the items on the page, which puts the value before the number
    // and the series.
    EXPECT_EQ(canhoto, (QStringList{"100,00", "No. 92703", "SÉRIE : 1"}));
    if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT"))
        enviados[0].pageImage(0, 1.0).save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/relacao_canhotos.png"));

    // Without its category the note loses the exemption, and the same click has to be refused.
    executa(QStringLiteral("UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = NULL WHERE sequencial_nota_saida = 2703"));
    enviados.clear();
    respostas.answerMessage(ui::mrOk);
    w.btnComprovanteClick(nullptr);
    // The refusal comes before any report is made, and no answer for the choice dialog was queued
    // this time.
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(respostas.messages().back().text,
              QStringLiteral("Os Documentos 92703 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"));
}
