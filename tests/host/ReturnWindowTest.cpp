// The host's goods-return stand-in over the demo data: the invoiced orders of a
// company, the returned items, the return context it registers, and a return run
// through the plug-in's wizard from its button; the numbering of a new note of the
// stand-alone list the plug-in's export opens; built a second time for the shared
// server (TALVO_HOST_ON_THE_SERVER), where the demo and its master are two databases.

#include "host/BusinessWindows.h"
#include "host/Host.h"
#include "host/ReturnWindow.h"
#include "finance/receivables/banks/U_Instrucao_Titulo.h"

#include "framework/C_PesquisaGlobal2.h"
#include "invoicing/U_DevolucaoDigitacaoPedido.h"
#include "invoicing/U_DevolucaoMercadoriaAssistente.h"
#include "standalone_invoice/U_Nota_Avulsa_Cancela.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Query.h"
#include "platform/plugin/HostContexts.h"
#include "frame/U_DataModule_Library.h"
#include "platform/ui/Guard.h"
#include "platform/oracle/Engine.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#ifdef TALVO_HOST_ON_THE_SERVER
#include "database/demo/Demo.h"
#include "tests/database/DemoOnTargets.h"
#include "tests/support/PgTestServer.h"
#endif

#include <QAbstractButton>
#include <QApplication>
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


// The host over the demo and its master: the embedded files the host makes itself, or
// (built for the server) two databases of the PostgreSQL test server, the master named
// by the settings and linked by its owner.
class HostReturn : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        host::HostOptions o;
        o.pluginDir = QString::fromStdString(test::buildDir() + "/plugins");
#ifdef TALVO_HOST_ON_THE_SERVER
        if (!test::pgTestAvailable())
            return;
        const auto& local = test::demoOn(oracle::Target::Postgres, "host_return");
        const auto& master = test::demoOn(oracle::Target::Postgres, "host_return_master");
        ASSERT_EQ(local.error, "");
        ASSERT_EQ(master.error, "");
        database::applyDemoMasterData(*oracle::Connection::open(master.options));
        test::pgTestLinkAsOwner(local.options.connection, "MASTER", master.options.connection);
        o.target = oracle::Target::Postgres;
        o.connection = QString::fromStdString(local.options.connection);
        o.master = QString::fromStdString(master.options.connection);
#else
        o.dataDir = QString::fromStdString(test::tempDir()) + QStringLiteral("/host_return");
#endif
        host_ = std::make_unique<host::Host>(o);
        host::bindHostFrame(host_->sessionHandle());
    }
    static void TearDownTestSuite()
    {
        if (!host_)
            return;
        host::releaseBusinessWindows();
        host_->unloadAll();
        host_.reset();
    }
    void SetUp() override
    {
#ifdef TALVO_HOST_ON_THE_SERVER
        TALVO_REQUIRE_PG_TEST();
#endif
        ASSERT_NE(host_, nullptr);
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

// The re-invoicing of demo order 1 enters its new order as a clerk types it: the region the
// users work in is offered and named, its agent is offered and taken, his customer is taken
// with the customer's default species; the returned goods become the order's items, priced
// from the agent's table, and the order is stored with them and linked to the return.
TEST_F(HostReturn, TheReinvoicingOfADemoOrderEntersItsNewOrder)
{
#ifdef TALVO_HOST_ON_THE_SERVER
    // On the server the session is the test server's login, not a demo user: it is given
    // the demo users' region as a new clerk would be.
    frame::Data_Base().Execute(QStringLiteral("INSERT INTO talvo_fin.regiao_usuario (sequencial_regiao_venda, usuario) "
                                              "SELECT 9101, USER FROM dual WHERE NOT EXISTS (SELECT 1 FROM "
                                              "talvo_fin.regiao_usuario WHERE usuario = USER)"));
#endif
    host::ReturnWindow janela(1);
    ASSERT_GE(janela.CB_Pedido->findData(1), 0);
    janela.CB_Pedido->setCurrentIndex(janela.CB_Pedido->findData(1));
    janela.VuvoduRadioGroup1->SetItemIndex(1);
    janela.VuvoduRadioGroup2->SetItemIndex(0);
    ui::testing::ScriptedAnswerer respostas;
    double novo = 0;
    int pagina = -1;
    respostas.driveModal<invoicing::TF_DevolucaoMercadoriaAssistente>([&](invoicing::TF_DevolucaoMercadoriaAssistente& w) {
        w.edtMotivo->setText(QStringLiteral("1"));
        w.MotivoExit();
        w.B_Avancar[w.pgMotivo]->Click();
        w.b_atualiza->Click();
        w.B_Avancar[w.pgAtualiza]->Click();
        ASSERT_EQ(w.paginaAtual(), w.pgPedido);
        w.b_gerarPedido->Click();
        novo = w.pedido;
        w.B_Avancar[w.pgPedido]->Click();
        pagina = w.paginaAtual();
        w.Close();
    });
    respostas.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
    QStringList oferecidos;
    // The first row a search offers is chosen; what it offered is kept.
    auto escolhe = [&](const char* rotulo) {
        respostas.driveModal<framework::TF_PesquisaGlobal2>([&, rotulo](framework::TF_PesquisaGlobal2& p) {
            QStringList linhas;
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
                linhas << p.Query->Fields()[0]->AsString();
            p.Query->First();
            oferecidos << QString::fromLatin1(rotulo) + u'=' + linhas.join(u',');
            p.setModalResult(ui::mrOk);
        });
    };
    respostas.driveModal<invoicing::TF_DevolucaoDigitacaoPedido>([&](invoicing::TF_DevolucaoDigitacaoPedido& d) {
        auto campo = [&](const char* nome) { return d.Q_Pedido->FieldByName(QString::fromLatin1(nome)); };
        d.SpeedButton2->Click();
        EXPECT_EQ(campo("REGIAO_VENDA")->AsString(), "GRANDE SAO PAULO");
        d.b_representante->Click();
        EXPECT_EQ(campo("CODIGO_REPRESENTANTE")->AsString(), "1");
        d.b_Cliente->Click();
        EXPECT_EQ(campo("CODIGO_CLIENTE")->AsString(), "1");
        EXPECT_EQ(campo("ID_ESPECIE_COBRANCA")->AsString(), "1");
        campo("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(1);
        d.CategoriaExit();
        campo("NUMERO_TABELA")->SetAsFloat(90);
        d.TabelaPrecoExit();
        campo("CODIGO_CONDICAO_PAGAMENTO")->SetAsString(QStringLiteral("28"));
        d.CondicaoPagamentoExit();
        d.b_adiciona->Click();
        for (d.Q_Item_Pedido->First(); !d.Q_Item_Pedido->Eof(); d.Q_Item_Pedido->Next()) {
            const double produto = d.Q_Item_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->AsFloat();
            d.Q_Item_Pedido->Edit();
            d.Q_Item_Pedido->FieldByName(QStringLiteral("VALOR_UNITARIO"))->SetAsFloat(produto == 1 ? 65 : 50);
            d.Q_Item_Pedido->Post();
        }
        d.B_Grava->Click();
    });
    escolhe("regiao");
    escolhe("agente");
    escolhe("cliente");
    janela.B_Assistente->click();
    QStringList textos;
    for (const auto& m : respostas.messages())
        textos << m.text;
    EXPECT_EQ(textos, (QStringList{QStringLiteral("Confirma atualização do pedido? "), QStringLiteral("Processamento Concluído!")}));
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("regiao=9101"), QStringLiteral("agente=27"), QStringLiteral("cliente=1")}));
    ASSERT_GT(novo, 0);
    EXPECT_EQ(pagina, 8);
    EXPECT_EQ(rows(QStringLiteral("SELECT codigo_empresa, codigo_cliente, codigo_representante, sequencial_regiao_venda, "
                                  "sequencial_categoria_pedido, sequencial_tabela_preco, id_especie_cobranca FROM talvo_ven.pedido "
                                  "WHERE sequencial_pedido = %1")
                       .arg(novo)),
              "1|1|1|9101|1|90|1");
    EXPECT_EQ(rows(QStringLiteral("SELECT sequencial_produto, valor_unitario FROM talvo_ven.item_pedido "
                                  "WHERE sequencial_pedido = %1 ORDER BY 1")
                       .arg(novo)),
              "1|65;6|50");
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(1) FROM talvo_ven.devolucao_pedido_refaturado WHERE sequencial_pedido = %1 "
                                  "AND id_devolucao_pedido = %2")
                       .arg(novo)
                       .arg(janela.contexto.idDevolucaoPedido)),
              "1");
}

// The re-invoicing of order 9090, whose new order is named by the order-entry step: an
// order nowhere (its entry left unsaved) or invoiced here is refused and no box moves;
// 9130 of the head office takes the order's three boxes through the master link onto
// its items of the same products, which now count as dispatched there; here nothing
// of them is left but the control rows, and replication mode is off on both sides.
TEST_F(HostReturn, TheReinvoicingMovesTheBoxesToTheHeadOfficesOrderThroughTheMaster)
{
    const QString pergunta =
        QStringLiteral("Deseja exportar todas as caixas do pedido origem (9090) para o pedido destino (%1) gerado?");
    const QString recusa = QStringLiteral("Pedido Inexistente, Cancelado ou já Faturado!");
    const struct {
        double novo;
        bool aceito;
    } casos[] = {{9131, false}, {1, false}, {9130, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.novo);
        host::ReturnWindow janela(1);
        ASSERT_GE(janela.CB_Pedido->findData(9090), 0);
        janela.CB_Pedido->setCurrentIndex(janela.CB_Pedido->findData(9090));
        janela.VuvoduRadioGroup1->SetItemIndex(1);
        janela.VuvoduRadioGroup2->SetItemIndex(1);
        ui::testing::ScriptedAnswerer respostas;
        respostas.driveModal<invoicing::TF_DevolucaoMercadoriaAssistente>([&](invoicing::TF_DevolucaoMercadoriaAssistente& w) {
            w.edtMotivo->setText(QStringLiteral("1"));
            w.MotivoExit();
            w.B_Avancar[w.pgMotivo]->Click();
            w.b_atualiza->Click();
            w.B_Avancar[w.pgAtualiza]->Click();
            w.AbrePedido = [&](invoicing::TF_DevolucaoMercadoriaAssistente& a) { a.pedido = caso.novo; };
            w.b_gerarPedido->Click();
            w.B_Avancar[w.pgPedido]->Click();
            ASSERT_EQ(w.paginaAtual(), w.pgCaixas);
            w.b_exportacao->Click();
            w.Close();
        });
        respostas.answerMessage(ui::mrYes).answerMessage(ui::mrOk).answerMessage(ui::mrYes);
        if (!caso.aceito)
            respostas.answerMessage(ui::mrOk);
        janela.B_Assistente->click();
        QStringList textos;
        for (const auto& m : respostas.messages())
            textos << m.text;
        QStringList esperados{QStringLiteral("Confirma atualização do pedido? "), QStringLiteral("Processamento Concluído!"),
                              pergunta.arg(caso.novo)};
        if (!caso.aceito)
            esperados << recusa;
        EXPECT_EQ(textos, esperados);
        EXPECT_EQ(rows(QStringLiteral("SELECT numero_caixa, sequencial_item_pedido FROM talvo_ven.item_pedido_lote "
                                      "WHERE numero_caixa LIKE '00090900000%' ORDER BY 1")),
                  caso.aceito ? "" : "000909000001|90901;000909000002|90901;000909000003|90902");
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT l.numero_caixa, l.sequencial_item_pedido, l.peso, l.liberado FROM "
                                  "talvo_ven.item_pedido_lote@MASTER l, talvo_ven.item_pedido@MASTER i "
                                  "WHERE i.sequencial_item_pedido = l.sequencial_item_pedido AND i.sequencial_pedido = 9130 "
                                  "ORDER BY 1")),
              "000909000001|91301|24,35|1;000909000002|91301|23,98|1;000909000003|91302|20|1");
    EXPECT_EQ(rows(QStringLiteral("SELECT sequencial_item_pedido, expedido FROM talvo_ven.item_pedido@MASTER "
                                  "WHERE sequencial_pedido = 9130 ORDER BY 1")),
              "91301|1;91302|1");
    EXPECT_EQ(rows(QStringLiteral("SELECT numero_caixa, sequencial_pedido_origem, sequencial_pedido_destino FROM "
                                  "talvo_ven.controle_etiqueta WHERE numero_caixa LIKE '00090900000%' ORDER BY 1")),
              "000909000001|9090|9130;000909000002|9090|9130;000909000003|9090|9130");
    oracle::Connection& local = frame::Data_Base().connection();
    EXPECT_FALSE(local.session().replicationMode);
    ASSERT_NE(local.link("MASTER"), nullptr);
    EXPECT_FALSE(local.link("MASTER")->session().replicationMode);
}

// A new note of the stand-alone list the host opens through the plug-in's export: the
// category picked in the header asks the number routine for its number, with the kind of
// note the category makes and, for a category of its own series, that series and species.
TEST_F(HostReturn, ANewStandaloneNoteIsNumberedByTheNumberRoutineWhenItsCategoryIsPicked)
{
    const struct {
        int categoria;
        const char* esperado; // species|series|, then the number the routine call gives
        const char* numero;
    } casos[] = {
        {10, "NFe|1|", "TALVO_MAT.GERAR_NUMERO_NFE(1, 'NS')"},
        {13, "NFE|920|", "TALVO_MAT.GERAR_NUMERO_NFE(1, 'NSP', '920', 'NFE')"},
    };
    const auto antes = QApplication::topLevelWidgets();
    host_->load(QStringLiteral("patchmod_2")).openWindow("ex_nota_avulsa", false);
    QWidget* lista = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !antes.contains(w) && w->objectName() == QLatin1String("F_Nota_Avulsa"))
            lista = w;
    ASSERT_NE(lista, nullptr);
    auto* notas = lista->findChild<db::Query*>(QStringLiteral("Q_Nota_Saida"));
    auto* novo = lista->findChild<QAbstractButton*>(QStringLiteral("B_Novo"));
    ASSERT_NE(notas, nullptr);
    ASSERT_NE(novo, nullptr);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.categoria);
        ui::testing::ScriptedAnswerer respostas;
        QString proposta;
        respostas.driveModal([&](QWidget& detalhe) {
            auto* categoria = detalhe.findChild<dataaware::TDBEdit*>(QStringLiteral("DBEdit17"));
            ASSERT_NE(categoria, nullptr);
            ui::guarded([&] {
                categoria->OnEnter(categoria);
                notas->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->SetAsInteger(caso.categoria);
                categoria->OnExit(categoria);
            });
            QStringList campos;
            for (const char* c : {"ESPECIE", "SERIE", "NOTA_SAIDA"})
                campos << notas->FieldByName(QString::fromLatin1(c))->AsString();
            proposta = campos.join(u'|');
            detalhe.close();
        });
        // The clerk leaves the note unsaved: the only boxes are the questions on leaving
        // (the new note has the default payment terms, so its receivable is offered).
        respostas.answerMessage(ui::mrNo).answerMessage(ui::mrNo);
        novo->click();
        QStringList textos;
        for (const auto& m : respostas.messages())
            textos << m.text;
        EXPECT_EQ(textos, (QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                       QStringLiteral("Não existe título gerado para esta nota! Deseja gerar um título "
                                                      "neste momento?")}));
        const QString numero = rows(QStringLiteral("SELECT %1 FROM dual").arg(caso.numero));
        EXPECT_GT(numero.toLongLong(), 0);
        EXPECT_EQ(proposta, QString::fromLatin1(caso.esperado) + numero);
        EXPECT_FALSE(frame::Data_Base().InTransaction());
    }
    lista->close();
}

#ifdef TALVO_HOST_ON_THE_SERVER
// The cancellation of company 1's transfer notes to company 2, as the stand-alone list's
// dialog runs it after its confirmation (the host's list on the embedded file is
// HostWindows' case): company 2's database behind MASTER holds its entry of note 9121,
// which refuses it; note 9122 is cancelled with its reason and its transfer undone.
TEST_F(HostReturn, TheHeadOfficeRefusesTheCancellationOfTheTransferNoteItEntered)
{
    const struct {
        int nota;
        bool recusada;
        const char* depois; // situacao|reason|transfers
    } casos[] = {{9121, true, "I|NULL|1"}, {9122, false, "C|DEPOSITO DE DESTINO ERRADO|0"}};
    standalone_invoice::CancelamentoNotaAvulsa cancelamento(frame::Data_Base());
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nota);
        ui::testing::ScriptedAnswerer respostas;
        if (caso.recusada)
            respostas.answerMessage(ui::mrOk);
        bool abortou = false;
        try {
            cancelamento.cancelar(caso.nota, QStringLiteral("DEPOSITO DE DESTINO ERRADO"), QVariant(1));
        } catch (const ui::SilentAbort&) {
            abortou = true;
        }
        EXPECT_EQ(abortou, caso.recusada);
        QStringList textos;
        for (const auto& m : respostas.messages())
            textos << m.text;
        EXPECT_EQ(textos, caso.recusada ? QStringList{QStringLiteral("Não é possível cancelar a Nota de Saída porque já existe "
                                                                      "uma Nota de Entrada de mesmo número ligada à ela! ")}
                                        : QStringList());
        EXPECT_EQ(rows(QStringLiteral("SELECT n.situacao, n.observacoes_livros_fiscais, (SELECT COUNT(1) FROM "
                                      "talvo_mat.transferencia t WHERE t.sequencial_nota_saida = n.sequencial_nota_saida) "
                                      "FROM talvo_mat.nota_saida n WHERE n.sequencial_nota_saida = %1")
                           .arg(caso.nota)),
                  caso.depois);
        EXPECT_FALSE(frame::Data_Base().InTransaction());
    }
}
#endif

} // namespace
