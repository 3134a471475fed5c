// The host's goods-return stand-in over the demo data: the invoiced orders of a
// company, the returned items, the return context it registers, and a return run
// through the plug-in's wizard from its button.

#include "host/BusinessWindows.h"
#include "host/Host.h"
#include "host/ReturnWindow.h"
#include "finance/receivables/banks/U_Instrucao_Titulo.h"

#include "invoicing/U_DevolucaoMercadoriaAssistente.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Query.h"
#include "platform/plugin/HostContexts.h"
#include "frame/U_DataModule_Library.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace talvo;

namespace {

class HostReturn : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        host::HostOptions o;
        o.pluginDir = QString::fromStdString(test::buildDir() + "/plugins");
        o.dataDir = QString::fromStdString(test::tempDir()) + QStringLiteral("/host_return");
        host_ = std::make_unique<host::Host>(o);
        host::bindHostFrame(host_->sessionHandle());
    }
    static void TearDownTestSuite()
    {
        host::releaseBusinessWindows();
        host_->unloadAll();
        host_.reset();
    }

    static QString rows(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().Add(sql);
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next()) {
            QStringList cols;
            for (int i = 0; i < q.FieldCount(); ++i)
                cols << (q.Fields()[i]->IsNull() ? QStringLiteral("NULL") : q.Fields()[i]->AsString());
            out << cols.join(u'|');
        }
        return out.join(u';');
    }

    static std::unique_ptr<host::Host> host_;
};

std::unique_ptr<host::Host> HostReturn::host_;

TEST_F(HostReturn, FillsTheReturnContextFromTheChosenInvoicedOrder)
{
    host::ReturnWindow janela(1);
    QList<int> pedidos;
    for (int i = 0; i < janela.CB_Pedido->count(); ++i)
        pedidos << janela.CB_Pedido->itemData(i).toInt();
    // Invoiced orders of company 1 only: not the open order 9102 nor company 2's order 5.
    EXPECT_TRUE(pedidos.contains(1));
    EXPECT_FALSE(pedidos.contains(9102));
    EXPECT_FALSE(pedidos.contains(5));

    janela.CB_Pedido->setCurrentIndex(janela.CB_Pedido->findData(1));
    janela.VuvoduRadioGroup1->SetItemIndex(1);
    janela.VuvoduRadioGroup2->SetItemIndex(1);
    janela.preencheContexto();
    plugin::ReturnContext* c = plugin::returnContext();
    ASSERT_EQ(c, &janela.contexto);
    EXPECT_EQ(c->tipoDevolucao, 1);
    EXPECT_EQ(c->abrangencia, 1);
    EXPECT_EQ(c->empresa, 1);
    EXPECT_EQ(c->pedido, 1);
    EXPECT_EQ(QString::number(c->notaSaida), rows("SELECT MIN(sequencial_nota_saida) FROM talvo_mat.nota_saida "
                                                  "WHERE sequencial_pedido = 1 AND situacao <> 'C'"));
    EXPECT_EQ(c->cliente, 1);
    ASSERT_EQ(c->itens, &janela.Itens);
    QStringList produtos;
    for (janela.Itens.First(); !janela.Itens.Eof(); janela.Itens.Next())
        produtos << janela.Itens.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->AsString();
    EXPECT_EQ(produtos.join(u','), "1,6");

    // Another company: its own orders; a company without invoiced orders leaves no context.
    janela.CB_Empresa->setCurrentIndex(janela.CB_Empresa->findData(2));
    EXPECT_EQ(janela.CB_Pedido->findData(1), -1);
}

TEST_F(HostReturn, RunsTheWizardAndShowsWhatItLeftInTheContext)
{
    host::ReturnWindow janela(1);
    janela.CB_Pedido->setCurrentIndex(janela.CB_Pedido->findData(1));
    janela.VuvoduRadioGroup1->SetItemIndex(0);
    ui::testing::ScriptedAnswerer respostas;
    respostas.driveModal<invoicing::TF_DevolucaoMercadoriaAssistente>([](invoicing::TF_DevolucaoMercadoriaAssistente& w) {
        w.edtMotivo->setText(QStringLiteral("1"));
        w.MotivoExit();
        w.B_Avancar[w.pgMotivo]->Click();
        w.b_atualiza->Click();
        w.B_Avancar[w.pgAtualiza]->Click();
        w.b_instrucao1->Click();
        w.B_Avancar[w.pgInstrucaoAbatimento]->Click();
    });
    respostas.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
    // The instruction step opens the instruction window on the order's open titles.
    respostas.driveModal<finance::TF_Instrucao_Titulo>([](finance::TF_Instrucao_Titulo& w) {
        EXPECT_TRUE(w.devolucao);
        EXPECT_FALSE(w.B_Pesquisa->isEnabled());
        EXPECT_FALSE(w.Q_Titulo->IsEmpty());
        w.B_Sair->click();
    });
    janela.B_Assistente->click();
    EXPECT_TRUE(janela.contexto.concluido);
    EXPECT_GT(janela.contexto.idDevolucaoPedido, 0);
    EXPECT_EQ(janela.L_Resultado->text(),
              QStringLiteral("Devolução %1 concluída").arg(janela.contexto.idDevolucaoPedido));
    EXPECT_EQ(rows(QStringLiteral("SELECT sequencial_pedido, codigo_motivo_devolucao, tipo_devolucao FROM "
                                  "talvo_ven.devolucao_pedido WHERE id_devolucao_pedido = %1")
                       .arg(janela.contexto.idDevolucaoPedido)),
              "1|1|D");
    EXPECT_EQ(rows(QStringLiteral("SELECT sequencial_produto FROM talvo_ven.item_devolucao_pedido "
                                  "WHERE id_devolucao_pedido = %1 ORDER BY 1")
                       .arg(janela.contexto.idDevolucaoPedido)),
              "1;6");
}

} // namespace
