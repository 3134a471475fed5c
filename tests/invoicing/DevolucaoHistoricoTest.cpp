// The return order entry of an order's history on the demo return of order 2: its
// "&Devolução" shows the return details of the receivable title the history names, and
// the details window's order opens here, read only.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "finance/payables/U_AprovacaoTituloPagarDetalhe.h"
#include "invoicing/U_DevolucaoDigitacaoPedido.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/plugin/HostContexts.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <QFile>

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

// Each test runs on a freshly built demo database and opens a modal window that a scripted handler
// inspects and closes. One test goes from the order entry to the title details through a button
// click; the other goes the opposite way, through the callable that the payables module exposes.
// The link to the history is a global host context holding a raw pointer, which the first test
// sets and the fixture clears.
class HistoricoDevolucao : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        const QString path = QString::fromStdString(tempDir()) + QStringLiteral("/devolucao_historico.db");
        // A file left by an earlier test or run would otherwise still hold its tables and rows
        // when the schema and demo data are applied.
        QFile::remove(path);
        base.SetDatabaseName(QStringLiteral("Data_Base"));
        base.Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=TALVO");
        base.Open();
        database::applySchema(base.connection());
        database::applyDemoData(base.connection());
        base.Execute(QStringLiteral("BEGIN TALVO.SET_NLS_PARAMETERS; END;"));
    }
    // The pointer refers to a local of the test body, so it must not outlive the test. This also
    // runs after a failed ASSERT.
    void TearDown() override { plugin::hostContexts().orderHistory = nullptr; }

    db::Database base;
};

TEST_F(HistoricoDevolucao, TheOrderEntrysReturnButtonShowsTheHistorysTitleForItsOrder)
{
    db::Query titulo;
    titulo.SetDatabase(&base);
    // A one-row query plays the history's title cursor: key 95 is the title expected below as
    // 100201-D.
    titulo.SQL().Add(QStringLiteral("SELECT 95 SEQUENCIAL_TITULO_RECEBER FROM DUAL"));
    titulo.Open();
    plugin::OrderHistoryContext historico;
    historico.tituloReceber = &titulo;
    plugin::hostContexts().orderHistory = &historico;

    auto* q = invoicing::CriaQueryPedidoDevolucao(nullptr, nullptr);
    q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(2);
    invoicing::TF_DevolucaoDigitacaoPedido janela(nullptr, q);
    q->setParent(&janela);
    // The flag is set before the query opens and before FormShow, which is called by hand because
    // the test never shows this window.
    janela.Historico_Pedido = true;
    q->Open();
    janela.FormShow(&janela);
    ASSERT_TRUE(janela.b_devolucao->isEnabled());

    ui::testing::ScriptedAnswerer respostas;
    bool mostrado = false;
    // Registered before the click, since the handler has to be waiting when the modal window
    // opens.
    respostas.driveModal<finance::payables::TF_AprovacaoTituloPagarDetalhe>(
        [&](finance::payables::TF_AprovacaoTituloPagarDetalhe& v) {
            mostrado = true;
            EXPECT_TRUE(v.titulo_historico);
            EXPECT_EQ(v.DBTextTitulo->text(), "100201-D");
            EXPECT_EQ(v.Q_Comissao->RecordCount(), 1);
            EXPECT_EQ(v.Q_ContaCorrente->RecordCount(), 2);
            EXPECT_FALSE(v.b_imprime->isEnabled());
            v.close();
        });
    janela.b_devolucao->Click();
    // Without this flag, a window that never opened would skip the handler's checks and the test
    // would still pass.
    EXPECT_TRUE(mostrado);
}

TEST_F(HistoricoDevolucao, TheDetailsOrderOpensReadOnlyInTheOrderEntry)
{
    // The accessor returns a callable that may be empty, so it is checked before being called with
    // order 2.
    ASSERT_TRUE(finance::payables::AbrePedidoDevolucao());
    ui::testing::ScriptedAnswerer respostas;
    bool mostrado = false;
    respostas.driveModal<invoicing::TF_DevolucaoDigitacaoPedido>([&](invoicing::TF_DevolucaoDigitacaoPedido& p) {
        mostrado = true;
        EXPECT_EQ(p.Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsInteger(), 2);
        // Read only shows here as saving disabled while leaving stays possible.
        EXPECT_FALSE(p.B_Grava->isEnabled());
        EXPECT_TRUE(p.B_Sair->isEnabled());
        p.close();
    });
    finance::payables::AbrePedidoDevolucao()(nullptr, 2);
    EXPECT_TRUE(mostrado);
}

} // namespace
} // namespace talvo::test
