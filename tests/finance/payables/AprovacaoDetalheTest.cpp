// The return details window on the demo return of order 2: its receivable title 95 with
// agent and invoice, the instructions of that title only, the returned items with a
// discount and the commission account of the order only, in both modes; the receivable
// title opened read only and the approval list's timer running again, also after an error.

#include "finance/payables/U_AprovacaoTituloPagarDetalhe.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/ui/Timer.h"
#include "tests/finance/payables/PayablesFixture.h"

#include <QDir>

namespace talvo::test {
namespace {

using finance::payables::ListaAprovacaoTitulo;
using finance::payables::TF_AprovacaoTituloPagarDetalhe;
using ui::testing::ScriptedAnswerer;

// Flattens a result set into one string, with '|' between columns and ';' between rows, so two
// rows of two columns read "a|b;c|d" and an empty set gives "". It uses DisplayText, so values
// appear as formatted for the screen. The loop runs to Eof and leaves the cursor there; a caller
// that reads fields afterwards must move it back to a row.
QString linhas(db::DataSet& q)
{
    QStringList out;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList cols;
        for (int i = 0; i < q.FieldCount(); ++i)
            cols << q.Fields()[i]->DisplayText();
        out << cols.join(u'|');
    }
    return out.join(u';');
}

// A payable-approval list as the viewer sees it: its company and title rows and a timer
// it stopped before opening the viewer.
class ListaFalsa : public ListaAprovacaoTitulo {
public:
    // The title query is chosen by the test, which lets one test supply a row without the expected
    // key column.
    ListaFalsa(db::Database& base, const QString& sqlTitulo)
    {
        empresa.SetDatabase(&base);
        empresa.SQL().Add(QStringLiteral("SELECT 1 CODIGO_EMPRESA FROM DUAL"));
        empresa.Open();
        titulo.SetDatabase(&base);
        titulo.SQL().Add(sqlTitulo);
        titulo.Open();
        // Starting from a stopped timer makes a later Enabled() of true proof that the code under
        // test switched it on.
        timer.SetEnabled(false);
    }
    // The accessors hand out addresses of members, so the list has to outlive any window that
    // points to it. Tests declare it before the window for that reason, since locals are destroyed
    // in reverse order.
    db::DataSet* Empresa() override { return &empresa; }
    db::DataSet* Titulo() override { return &titulo; }
    ui::TTimer* Timer() override { return &timer; }
    QWidget* Dono() override { return nullptr; }

    db::Query empresa;
    db::Query titulo;
    ui::TTimer timer{QStringLiteral("Timer1"), 60000, nullptr};
};

class ApprovalDetail : public ::testing::Test {
protected:
    void SetUp() override { abreBaseDemo(base, "approval_detail.db"); }
    // The hook is reached through a reference and outlasts a single test. The tests store lambdas
    // that capture their own locals by reference, so it is emptied here before another test could
    // call one with dead captures.
    void TearDown() override { finance::payables::AbrePedidoDevolucao() = nullptr; }

    // Returns an open query created with dono as its owner, so tests never delete it. It lives in
    // the fixture and therefore outlasts the window that reads it.
    db::Query* consulta(const char* sql)
    {
        auto* q = new db::Query(&dono);
        q->SetDatabase(&base);
        q->SQL().Add(QString::fromUtf8(sql));
        q->Open();
        return q;
    }

    // Keep base declared before dono: members are destroyed in reverse order, so dono goes while
    // the database its queries use still exists.
    db::Database base;
    QObject dono;
};

TEST_F(ApprovalDetail, HistoryModeShowsTheReturnOfTheOrderEntrysOrder)
{
    TF_AprovacaoTituloPagarDetalhe v;
    // Approval mode is the default; history mode has to be switched on, and its two queries
    // assigned, before the window is shown.
    EXPECT_FALSE(v.titulo_historico);
    v.titulo_historico = true;
    v.TituloHistorico = consulta("SELECT 95 SEQUENCIAL_TITULO_RECEBER FROM DUAL");
    v.PedidoHistorico = consulta("SELECT 2 SEQUENCIAL_PEDIDO FROM DUAL");
    // Selects another page first, so the later ActivePage check proves that showing the window
    // returns to the instructions page.
    v.PageControl1->setCurrentIndex(2);
    v.show();
    EXPECT_EQ(v.windowTitle(), "Detalhes da Devolução");
    EXPECT_EQ(v.b_detalhe->Caption(), "&Título Receber");
    EXPECT_EQ(v.b_imprime->Caption(), "&Pedido");
    EXPECT_FALSE(v.b_legenda->isVisible());
    EXPECT_FALSE(v.b_grafico->isVisible());
    EXPECT_EQ(v.DBTextPedido->text(), "2");
    EXPECT_EQ(v.DBTextNota->text(), "1002");
    EXPECT_EQ(v.DBTextTitulo->text(), "100201-D");
    EXPECT_EQ(v.DBTextAgente->text(), " 00000001 - CARLOS MENDES REPRESENTACOES LTDA");
    // Title 3's instruction is left out.
    EXPECT_EQ(v.Q_Instrucao->RecordCount(), 1);
    EXPECT_EQ(v.Q_Instrucao->FieldByName(QStringLiteral("DESCRICAO"))->AsString(), "CONCEDER ABATIMENTO");
    EXPECT_EQ(v.Q_Instrucao->FieldByName(QStringLiteral("OBSERVACAO_MOSTRAR"))->AsString(),
              "ABATIMENTO DA DEVOLUCAO PARCIAL DA NOTA 1002");
    // Item 3 has no discount; only the reversal (species of operation D) is a commission discount.
    EXPECT_EQ(v.Q_Comissao->RecordCount(), 1);
    EXPECT_EQ(v.Q_Comissao->FieldByName(QStringLiteral("Desconto"))->DisplayText(), "2,00");
    EXPECT_EQ(v.Q_Comissao->FieldByName(QStringLiteral("Desc. Comissão"))->DisplayText(), "53,28");
    EXPECT_EQ(v.Q_Comissao->FieldByName(QStringLiteral("TIPO_DEVOLUÇÃO"))->AsString(), "Devolução");
    EXPECT_FALSE(v.Q_Comissao->FieldByName(QStringLiteral("Motivo"))->IsNull());
    // Order 1's account row is left out.
    EXPECT_EQ(linhas(*v.Q_ContaCorrente).section(u';', 0, 0).section(u'|', 0, 0), "C");
    EXPECT_EQ(v.Q_ContaCorrente->RecordCount(), 2);
    // linhas left the cursor past the end, so it is put back on a row before TIPO is read.
    // Together with the "C" above, this also checks the row order: credit row first, "D" last.
    v.Q_ContaCorrente->Last();
    EXPECT_EQ(v.Q_ContaCorrente->FieldByName(QStringLiteral("TIPO"))->AsString(), "D");
    EXPECT_EQ(v.DBTextValorPedido->text(), "12.244,43");
    EXPECT_EQ(v.DBTextComissao->text(), "367,33");
    // With a single commission row, the footer shows the same 53,28 as that row's "Desc.
    // Comissão".
    EXPECT_EQ(v.DBTextExtorno->text(), "53,28");
    EXPECT_EQ(v.PageControl1->ActivePage(), v.tsInstrucoes);
    EXPECT_FALSE(v.b_imprime->isEnabled());
    // "Pedido" of the menu does nothing.
    bool aberto = false;
    finance::payables::AbrePedidoDevolucao() = [&](QWidget*, double) { aberto = true; };
    v.Pedido1->trigger();
    // The handler is called directly because click() does nothing on a disabled button; the
    // handler itself must also ignore the request in this mode.
    v.b_imprimeClick(v.b_imprime);
    EXPECT_FALSE(aberto);
}

TEST_F(ApprovalDetail, AnOrderWithoutDiscountsOrAccountShowsEmptyPagesAndFooter)
{
    TF_AprovacaoTituloPagarDetalhe v;
    v.titulo_historico = true;
    v.TituloHistorico = consulta("SELECT 95 SEQUENCIAL_TITULO_RECEBER FROM DUAL");
    v.PedidoHistorico = consulta("SELECT 3 SEQUENCIAL_PEDIDO FROM DUAL");
    // Has to run before show(), which loads the pages from the database.
    base.Execute(QStringLiteral("UPDATE talvo_ven.item_pedido SET desconto = 0 WHERE sequencial_pedido = 3"));
    v.show();
    EXPECT_EQ(v.Q_Comissao->RecordCount(), 0);
    EXPECT_EQ(v.Q_ContaCorrente->RecordCount(), 0);
    // Without account rows the footer fields are blank, not "0,00".
    EXPECT_EQ(v.DBTextValorPedido->text(), "");
    EXPECT_EQ(v.DBTextExtorno->text(), "");
    // A title without agent: the header is empty.
    base.Execute(QStringLiteral("UPDATE talvo_fin.titulo_receber SET codigo_representante = NULL WHERE sequencial_titulo_receber = 95"));
    // The window is already visible, so another show() would not load it again; calling the
    // handler directly does.
    v.FormShow(&v);
    EXPECT_EQ(v.Q_Detalhes->RecordCount(), 0);
    EXPECT_EQ(v.DBTextTitulo->text(), "");
}

TEST_F(ApprovalDetail, ApprovalModeReadsTheListsTitleAndOpensTheOrderAndTheTitleReadOnly)
{
    ListaFalsa lista(base, QStringLiteral("SELECT 95 SEQUENCIAL_TITULO_RECEBER FROM DUAL"));
    TF_AprovacaoTituloPagarDetalhe v;
    v.ListaAprovacao = &lista;
    v.show();
    EXPECT_EQ(v.DBTextTitulo->text(), "100201-D");
    EXPECT_EQ(v.Q_Instrucao->RecordCount(), 1);
    EXPECT_EQ(v.Q_Comissao->RecordCount(), 1);
    EXPECT_EQ(v.Q_ContaCorrente->RecordCount(), 2);
    EXPECT_TRUE(v.b_imprime->isEnabled());

    double pedido = 0;
    finance::payables::AbrePedidoDevolucao() = [&](QWidget* dono, double p) {
        EXPECT_EQ(dono, &v);
        pedido = p;
    };
    v.b_imprime->click();
    // The list supplies title 95 only, so order 2 was found through the title's own data.
    EXPECT_EQ(pedido, 2);
    // Reset so that a leftover 2 from the button cannot hide whether the menu item called the
    // hook.
    pedido = 0;
    v.Pedido1->trigger();
    EXPECT_EQ(pedido, 0);

    ScriptedAnswerer respostas;
    bool mostrado = false;
    // Registered before the trigger because the modal window blocks until it is closed. The
    // callback makes its checks and closes it; mostrado then proves they ran at all.
    respostas.driveModal<finance::TF_Titulo_Receber_Novo_Detalhe>([&](finance::TF_Titulo_Receber_Novo_Detalhe& e) {
        mostrado = true;
        EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsInteger(), 95);
        EXPECT_FALSE(e.Novo1->isVisible());
        EXPECT_FALSE(e.Grava1->isVisible());
        // isHidden() tells that the button itself was hidden, whereas isVisible() is also false
        // when only a parent is not shown.
        EXPECT_TRUE(e.b_parcela->isHidden());
        EXPECT_TRUE(e.B_Sair->isEnabled());
        // The timer must stay stopped while the title is open and run again only after the window
        // closes.
        EXPECT_FALSE(lista.timer.Enabled());
        e.close();
    });
    v.TituloReceber1->trigger();
    EXPECT_TRUE(mostrado);
    EXPECT_TRUE(lista.timer.Enabled());
    EXPECT_EQ(finance::F_Titulo_Receber_Novo, nullptr);
}

TEST_F(ApprovalDetail, TheListsTimerRunsAgainAfterAnError)
{
    // The query opens normally but has no SEQUENCIAL_TITULO_RECEBER column, so the failure comes
    // when the title key is read.
    ListaFalsa lista(base, QStringLiteral("SELECT 95 OUTRO_CAMPO FROM DUAL"));
    EXPECT_ANY_THROW(finance::payables::AbreTituloReceberAprovacao(lista));
    EXPECT_TRUE(lista.timer.Enabled());
    // The global form pointer must be null after a failure too, not only after a normal close.
    EXPECT_EQ(finance::F_Titulo_Receber_Novo, nullptr);
}

TEST_F(ApprovalDetail, HistoryModeOpensTheTitleWithEveryStatusFilter)
{
    // Settled, the title is found all the same.
    base.Execute(QStringLiteral("UPDATE talvo_fin.titulo_receber SET situacao = 'L' WHERE sequencial_titulo_receber = 95"));
    TF_AprovacaoTituloPagarDetalhe v;
    v.titulo_historico = true;
    v.TituloHistorico = consulta("SELECT 95 SEQUENCIAL_TITULO_RECEBER FROM DUAL");
    v.PedidoHistorico = consulta("SELECT 2 SEQUENCIAL_PEDIDO FROM DUAL");
    v.show();
    ScriptedAnswerer respostas;
    bool mostrado = false;
    respostas.driveModal<finance::TF_Titulo_Receber_Novo_Detalhe>([&](finance::TF_Titulo_Receber_Novo_Detalhe& e) {
        mostrado = true;
        EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsInteger(), 95);
        EXPECT_TRUE(e.b_parcela->isHidden());
        e.close();
    });
    // No approval list is set here, so opening the title in history mode must work without one and
    // its timer.
    v.b_detalhe->click();
    EXPECT_TRUE(mostrado);
    EXPECT_EQ(finance::F_Titulo_Receber_Novo, nullptr);
}

} // namespace
} // namespace talvo::test
