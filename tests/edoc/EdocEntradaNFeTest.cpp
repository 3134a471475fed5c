// The one-note entry of the document window: which tabs, panels and buttons it leaves, the
// window heights, the received-document mode of the incoming-note editor and the cattle-order
// collection guides.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_eDoc.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;

// GoogleTest finds PrintTo through argument-dependent lookup, so it stands at global scope beside
// QString and not in the anonymous namespace below. With it, a failed EXPECT_EQ on two strings
// prints them as quoted text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Each test gets a database file and a fake manager of its own, so rows changed by one test do not
// reach the next. The cases looped over inside one test do share a database: each pass has to set
// again whatever an earlier pass changed.
class EntradaNFe : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        // The counter and the test's name both go into the path, so two tests of one run get
        // different files.
        static int n = 0;
        const QString path = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_entrada_nfe_%1_%2.db")
                                 .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()))
                                 .arg(++n);
        // A file left under the same name by an earlier run goes first, or the schema and the
        // fixed ids inserted below would meet its old rows.
        QFile::remove(path);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=TALVO");
        db->Open();
        database::applySchema(db->connection());
        database::applyDemoData(db->connection());
        // The fake is a member, built before SetUp runs, so its port is already known here. The
        // UPDATE needs an existing parameter row, so it stays after the schema and the demo data.
        executa(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_porta = '%1' WHERE codigo_empresa = 1").arg(fake.porta()));
        // received documents: 9050 imported NF-e, 9051 imported CT-e, 9052 typed in by hand
        for (const char* s : {
                 "INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, "
                 "especie, importada, id_nota_fiscal, situacao, valor_total) VALUES (9050, 1, 1, 5001, 'NFE', 1, 9050, 'A', 10)",
                 "INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, "
                 "especie, importada, id_nota_fiscal, situacao, valor_total) VALUES (9051, 1, 1, 5002, 'cte', 1, 9051, 'F', 20)",
                 "INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, "
                 "especie, importada, id_nota_fiscal, situacao, valor_total) VALUES (9052, 1, 1, 5003, 'NFE', 0, 9052, 'A', 30)",
             })
            executa(QString::fromUtf8(s));
    }

    void executa(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.ExecSQL();
    }

    // Reads the tab's own visibility flag, which works on a window that was never shown. For a
    // widget that is not a page of PageControl1, indexOf gives -1 and the answer is false.
    static bool abaVisivel(TF_eDoc& w, QWidget* aba) { return w.PageControl1->isTabVisible(w.PageControl1->indexOf(aba)); }

    // Tests isHidden and not isVisible, because the children of a window that is not on screen all
    // report isVisible as false. The search goes through nested children too, and sorting makes
    // the result independent of the order in which the buttons were created.
    static QStringList botoesVisiveis(TF_eDoc& w)
    {
        QStringList r;
        for (QPushButton* b : w.Panel1->findChildren<QPushButton*>())
            if (!b->isHidden())
                r << b->objectName();
        r.sort();
        return r;
    }

    // Declared before db, so it is destroyed after it: the manager outlives the database
    // connection.
    test::FakeEdocManager fake;
    std::unique_ptr<db::Database> db;
};

TEST_F(EntradaNFe, OurNoteLeavesTheNFeTabAndSizesTheWindowByTheCompanysUseOfNFe)
{
    // operacoes drives five expectations at once: Panel1 and the certificate panel show,
    // Pnl_Impressao hides, the print button is enabled and the taller height applies. cancelamento
    // is separate, because only the cancelled note shows that group.
    struct Caso {
        const char* nome;
        int utilizaNFe;
        const char* situacao;
        bool operacoes;
        bool cancelamento;
    };
    for (const Caso& c : {Caso{"NF-e company", 1, "D", true, false}, Caso{"NF-e company, cancelled", 1, "C", true, true},
                          Caso{"paper company", 0, "A", false, false}}) {
        SCOPED_TRACE(c.nome);
        // Both values are written on each pass, before the window exists. Without the second
        // UPDATE the paper company would inherit situation C from the cancelled case.
        executa(QStringLiteral("UPDATE talvo_ven.parametros SET utiliza_nfe = %1 WHERE codigo_empresa = 1").arg(c.utilizaNFe));
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = '%1' WHERE id_nota_fiscal = 3010")
                    .arg(QString::fromLatin1(c.situacao)));
        ui::testing::ScriptedAnswerer respostas;
        TF_eDoc w;
        // Prepares the window without running it modally, so its widgets can be examined here;
        // gerenciarNFe is the call that takes the whole path.
        ASSERT_EQ(w.prepararGerenciarNFe(3010), TF_eDoc::EntradaNFe::Nota);
        EXPECT_TRUE(abaVisivel(w, w.TabSheetNFe));
        for (QWidget* aba : {w.TabSheetCTe, w.TabSheetRomaneio, w.TabSheetOrdemCompra, w.TabSheetViagem, w.TabSheetMDFe, w.TabSheetDFe})
            EXPECT_FALSE(abaVisivel(w, aba)) << aba->objectName().toStdString();
        EXPECT_TRUE(w.btnExportaRomaneioExcel->isHidden());
        EXPECT_TRUE(w.Panel4->isHidden());
        EXPECT_FALSE(w.btnComprovante->isHidden());
        EXPECT_EQ(!w.GroupCancelamento->isHidden(), c.cancelamento);
        EXPECT_EQ(!w.Panel1->isHidden(), c.operacoes);
        EXPECT_EQ(w.Pnl_Impressao->isHidden(), c.operacoes);
        EXPECT_EQ(!w.pnlVerificaCertificado->isHidden(), c.operacoes);
        // Without the operations panel the expected height is 607 less that panel's own height, so
        // a panel 100 pixels high would give 507. Reading the height from the widget keeps the
        // check valid if the panel is resized.
        EXPECT_EQ(w.height(), c.operacoes ? 605 : 607 - w.Panel1->height());
        EXPECT_EQ(w.btnImprimeNota->isEnabled(), c.operacoes);
    }
}

TEST_F(EntradaNFe, ReceivedDocumentShowsOnlyItsTabAndThePrintButtons)
{
    struct Caso {
        int id;
        const char* rotulo;
        const char* aba;
    };
    // Both ids are rows from SetUp. 9051 has its especie in lower case, 'cte', and must still get
    // the DACTE label and the CTe tab.
    for (const Caso& c : {Caso{9050, "DANFE", " NFe "}, Caso{9051, "DACTE", " CTe "}}) {
        SCOPED_TRACE(c.id);
        ui::testing::ScriptedAnswerer respostas;
        TF_eDoc w;
        // Has to come before the preparation: the same id 9050 without this identifier finds
        // nothing to manage, as the next test shows.
        w.fncSetIdentificador(QStringLiteral("Ex_F_Nota_Entrada_Novo"));
        ASSERT_EQ(w.prepararGerenciarNFe(c.id), TF_eDoc::EntradaNFe::Destinada);
        EXPECT_TRUE(w.modoNotaDestinada());
        EXPECT_TRUE(abaVisivel(w, w.TabSheetDFe));
        EXPECT_FALSE(abaVisivel(w, w.TabSheetNFe));
        EXPECT_EQ(w.PageControl1->currentWidget(), w.TabSheetDFe);
        EXPECT_EQ(w.PageControl1->tabText(w.PageControl1->indexOf(w.TabSheetDFe)), QString::fromLatin1(c.aba));
        EXPECT_EQ(w.LblDanfeDacte->text(), QString::fromLatin1(c.rotulo));
        EXPECT_FALSE(w.comboModo->isEnabled());
        EXPECT_TRUE(w.GroupBoxEdoc->isHidden());
        EXPECT_TRUE(w.GroupCancelamento->isHidden());
        EXPECT_TRUE(w.pnlVerificaCertificado->isHidden());
        // The list is exact and in alphabetical order, as botoesVisiveis sorts it. Another button
        // left unhidden in Panel1 makes this fail.
        EXPECT_EQ(botoesVisiveis(w), (QStringList{QStringLiteral("btnExporta"), QStringLiteral("btnImprime"),
                                                  QStringLiteral("btnPreview")}));
        EXPECT_EQ(w.height(), 531);
        // An ASSERT, because the field checks below read the current row and mean nothing without
        // one.
        ASSERT_EQ(w.Q_NotasDestinadas->RecordCount(), 1);
        EXPECT_EQ(w.Q_NotasDestinadas->FieldByName(QStringLiteral("MODO"))->AsString(), QStringLiteral("Importação DFe"));
        // Situation A of note 9050 is shown as "Aberta", F of note 9051 as "Fechada".
        EXPECT_EQ(w.Q_NotasDestinadas->FieldByName(QStringLiteral("SITUACAO"))->AsString(),
                  c.id == 9050 ? QStringLiteral("Aberta") : QStringLiteral("Fechada"));
    }
}

TEST_F(EntradaNFe, NothingToManageWarnsAndShowsNoWindow)
{
    struct Caso {
        const char* nome;
        int id;
        const char* identificador;
    };
    // a hand-typed received note, an imported one outside the incoming-note editor, an unknown id
    for (const Caso& c : {Caso{"not imported", 9052, "Ex_F_Nota_Entrada_Novo"}, Caso{"another caller", 9050, ""},
                          Caso{"unknown id", 9099, "Ex_F_Nota_Entrada_Novo"}}) {
        SCOPED_TRACE(c.nome);
        ui::testing::ScriptedAnswerer respostas;
        // The answer is queued before the call, since the warning is raised and answered inside
        // gerenciarNFe.
        respostas.answerMessage(ui::mrOk);
        TF_eDoc w;
        w.fncSetIdentificador(QString::fromLatin1(c.identificador));
        const TNFe r = w.gerenciarNFe(c.id);
        // The result with id_nota 0 tells the caller that nothing was managed. The scripted
        // answerer is new on each pass, so its counts cover this case alone.
        EXPECT_EQ(r.id_nota, 0);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages().back().text, QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
        EXPECT_TRUE(respostas.modalWindows().empty());
    }
}

TEST_F(EntradaNFe, CattlePurchaseNoteLooksUpTheCollectionGuidesOfItsOrder)
{
    // Start of the chain the lookup follows: note 3010 points to incoming note 9060, which belongs
    // to settlement 9050, which belongs to order 9050. The guide inserted for 9051 lies outside
    // that chain.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET origem = 'FE', sequencial_nota = 9060 WHERE id_nota_fiscal = 3010"));
    executa(QStringLiteral("INSERT INTO talvo_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado) VALUES (9050, 9050, 1)"));
    executa(QStringLiteral("INSERT INTO talvo_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo) VALUES (9050, 9060, 'F')"));
    // a guide of another order must not count
    executa(QStringLiteral("INSERT INTO talvo_pec.ordem_compra_guia_rec_icms (id_ordem_compra_guia_rec_icms, id_ordem_compra_gado, "
                           "numero_guia) VALUES (9051, 9051, 'G-9051')"));
    // Deleting first leaves company 1 with exactly one parameter row, whatever the demo data
    // holds.
    executa(QStringLiteral("DELETE FROM talvo_pec.parametro_ordem_compra_gado WHERE codigo_empresa = 1"));
    executa(QStringLiteral("INSERT INTO talvo_pec.parametro_ordem_compra_gado (codigo_empresa, informar_guia_recolhimento) VALUES (1, 1)"));
    struct Caso {
        const char* nome;
        bool guia;
        int informar;
        bool esperado;
    };
    // The order of the cases matters: a guide inserted for one stays for those after it, so the
    // case without a guide runs first.
    for (const Caso& c : {Caso{"no guide of its own", false, 1, false}, Caso{"own guide", true, 1, true},
                          Caso{"guides not required", true, 0, false}}) {
        SCOPED_TRACE(c.nome);
        // The NOT EXISTS lets the third case run the same insert without adding guide 9050 twice.
        if (c.guia)
            executa(QStringLiteral("INSERT INTO talvo_pec.ordem_compra_guia_rec_icms (id_ordem_compra_guia_rec_icms, "
                                   "id_ordem_compra_gado, numero_guia) SELECT 9050, 9050, 'G-9050' FROM dual WHERE NOT EXISTS "
                                   "(SELECT 1 FROM talvo_pec.ordem_compra_guia_rec_icms WHERE id_ordem_compra_guia_rec_icms = 9050)"));
        executa(QStringLiteral("UPDATE talvo_pec.parametro_ordem_compra_gado SET informar_guia_recolhimento = %1 WHERE codigo_empresa = 1")
                    .arg(c.informar));
        ui::testing::ScriptedAnswerer respostas;
        TF_eDoc w;
        ASSERT_EQ(w.prepararGerenciarNFe(3010), TF_eDoc::EntradaNFe::Nota);
        // True needs both halves: a guide of the order itself and the company parameter at 1. The
        // last case has the guide but the parameter at 0, and expects false.
        EXPECT_EQ(w.V_ExistGuiaRecolhimento, c.esperado);
    }
}

} // namespace
