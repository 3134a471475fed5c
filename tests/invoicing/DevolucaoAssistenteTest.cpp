// The goods-return wizard over a small database: every kind of return walked through
// its pages with the rows it records, a recording that fails half way, the reason
// page and the cancel loop. The windows of other areas are recorded stand-ins.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "frame/U_RotinasBanco.h"
#include "invoicing/U_DevolucaoDigitacaoPedido.h"
#include "invoicing/U_DevolucaoExportacaoProdutosManual.h"
#include "invoicing/U_DevolucaoItemPreco.h"
#include "invoicing/U_DevolucaoItens.h"
#include "invoicing/U_DevolucaoPedido.h"
#include "invoicing/U_DevolucaoPedidoChecagem.h"
#include "invoicing/U_DevolucaoMercadoriaAssistente.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Runs the goods-return wizard, its order entry and the routines behind them over a database file
// rebuilt for each test, and reads the outcome back by SQL. The fixture owns the database, the
// returned items and the context shared with the wizard. assistente() builds a wizard whose calls
// to neighbouring windows are noted in passos, and anda() clicks through its pages. Answers to
// messages have to be queued before the click that raises them. Errors raised inside event
// handlers collect in errors, while routines called directly throw to the test.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace talvo::test {
namespace {

using invoicing::TF_DevolucaoMercadoriaAssistente;
using W = TF_DevolucaoMercadoriaAssistente;
using ui::testing::ScriptedAnswerer;

// Order 100 is the one being returned, with 10 of product 1 and 5 of product 2. Order 110 has a
// category with operation B; 120 belongs to the same customer and has title 900; 130 has title 901
// but belongs to customer 2. Order 200, in situation A, plays the new order: its items have
// quantity 0 and receive the boxes of order 100. Many expected texts below quote these keys.
const char* const kDados = R"(
    INSERT INTO talvo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (1, 'AVARIA NO TRANSPORTE');
    INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao) VALUES (1, 'VENDA', 'V');
    INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao) VALUES (2, 'BONIFICAÇÃO', 'B');
    INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social) VALUES (1, 'MERCADO BOM PRECO LTDA');
    INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social) VALUES (2, 'OUTRO CLIENTE SA');
    INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, '12', 'PICANHA');
    INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (2, '13', 'ALCATRA');
    INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (3, '14', 'CONTRA FILE');
    INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante, situacao, sequencial_categoria_pedido) VALUES (100, 1, 1, 5, 'F', 1);
    INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante, situacao, sequencial_categoria_pedido) VALUES (110, 1, 1, 5, 'F', 2);
    INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante, situacao, sequencial_categoria_pedido) VALUES (120, 1, 1, 5, 'F', 1);
    INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante, situacao, sequencial_categoria_pedido) VALUES (130, 1, 2, 5, 'F', 1);
    INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante, situacao, sequencial_categoria_pedido) VALUES (200, 1, 1, 5, 'A', 1);
    INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade) VALUES (1001, 100, 1, 10);
    INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade) VALUES (1002, 100, 2, 5);
    INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade) VALUES (1101, 110, 1, 3);
    INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade) VALUES (1201, 120, 1, 3);
    INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade) VALUES (2001, 200, 1, 0);
    INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade) VALUES (2002, 200, 2, 0);
    INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto, quantidade) VALUES (1, 1001, 'CX001', 1, 1);
    INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto, quantidade) VALUES (2, 1002, 'CX002', 2, 1);
    INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES (11, 'ABATIMENTO');
    INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES (12, 'BAIXA INTEGRAL');
    INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES (13, 'CLASSIFICAÇÃO');
    INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES (14, 'BONIFICAÇÃO');
    INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES (15, 'OUTRA VENDA');
    INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, valor) VALUES (900, 1, 1, 500);
    INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_pedido) VALUES (1, 900, 120);
    INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, valor) VALUES (901, 1, 2, 500);
    INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_pedido) VALUES (2, 901, 130);
)";

// The context keeps a pointer to itens and a function over the fixture, and each wizard keeps a
// pointer to the context. The wizards are locals of the test bodies, so they are gone before the
// fixture's members are destroyed and before TearDown looks for an open transaction.
class Assistente : public ::testing::Test {
protected:
    // The schema has to be applied before the rows of kDados, and the context is filled last
    // because it points to the finished item dataset. Tests change the context after this and
    // before they build a wizard.
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        // Each test gets a file of its own, and a file left over from an earlier run is removed
        // first; its rows would otherwise mix with the new ones or collide with their keys.
        static int n = 0;
        const QString path = QString::fromStdString(tempDir()) + QStringLiteral("/devolucao_%1.db").arg(++n);
        QFile::remove(path);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        // The user name is part of the expected results: VENDAS comes back in the occurrence rows,
        // as the user who typed an order, on the load list and in the refusal of a sales team.
        db->Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=VENDAS");
        db->Open();
        database::applySchema(db->connection());
        db->connection().executeScript(kDados);

        // The fields have to be defined before CreateDataSet, which builds the empty dataset from
        // them.
        itens.GetFieldDefs().Add(QStringLiteral("SEQUENCIAL_PRODUTO"), db::ftFloat);
        itens.GetFieldDefs().Add(QStringLiteral("DESCONTO"), db::ftFloat);
        itens.GetFieldDefs().Add(QStringLiteral("QUANTIDADE"), db::ftFloat);
        itens.CreateDataSet();
        // The standard return: 2 of product 1 without discount and 1.5 of product 2 with a
        // discount of 10. Both products are items of order 100 and stay below the quantities
        // ordered.
        item(1, 2, 0);
        item(2, 1.5, 10);
        ctx.empresa = 1;
        ctx.pedido = 100;
        ctx.notaSaida = 500;
        ctx.cliente = 1;
        ctx.favorecido = 31;
        ctx.valorDevolucao = 250.75;
        ctx.itens = &itens;
        ctx.sqlTitulos = QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\" FROM TALVO_FIN.TITULO_RECEBER T");
        // The five codes match the billing instructions in kDados. A case shows which parameter
        // the wizard picked by the code and description it hands to the instruction window, for
        // example 12 BAIXA INTEGRAL for an integral return.
        ctx.parametros = {{QStringLiteral("codigo_instrucao_parcial"), 11},
                          {QStringLiteral("codigo_instrucao_integral"), 12},
                          {QStringLiteral("classificacao_sem_envio"), 13},
                          {QStringLiteral("codigo_bonificacao"), 14},
                          {QStringLiteral("devolucao_outra_venda_s_envio"), 15}};
        // Takes back one item, the current row. The wizard calls it repeatedly on cancel, so each
        // call has to shorten the dataset for the loop to reach the end.
        ctx.desfazItem = [this] { itens.Delete(); };
        // Collects the text of errors that event handlers raise. They would not reach the test
        // body as exceptions, so the tests check that errors is empty after a click.
        previousHandler = ui::setExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                errors << QString::fromUtf8(ex.what());
            }
        });
    }

    // The handler refers to this fixture, so the previous one has to be back in place before the
    // fixture goes. The transaction check then covers every test of the class, those with a
    // refused recording included.
    void TearDown() override
    {
        ui::setExceptionHandler(previousHandler);
        EXPECT_FALSE(db->InTransaction()) << "a transaction was left open";
    }

    void item(double produto, double quantidade, double desconto)
    {
        itens.Append();
        itens.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetAsFloat(produto);
        itens.FieldByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(quantidade);
        itens.FieldByName(QStringLiteral("DESCONTO"))->SetAsFloat(desconto);
        itens.Post();
    }

    // Puts a result into one text: columns joined by '|', rows by ';', a null as the word NULL. No
    // row at all gives an empty string. Numbers come as the field's text, with a decimal comma, so
    // 1.5 reads 1,5. Queries that can return several rows need an ORDER BY for a stable text.
    QString rows(const QString& sql)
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
        return out.join(u';');
    }

    // The wizard with its neighbours' windows recorded in `passos`.
    std::unique_ptr<W> assistente()
    {
        auto w = std::make_unique<W>();
        // The wizard works on the fixture's own context, not on a copy, so what it writes there
        // (concluido, idDevolucaoPedido) can be read from ctx after the walk.
        w->setContexto(&ctx);
        // A missing code and description leave their places empty, so the kind without an
        // instruction of its own is noted as 'instrucao 100' followed by two blanks.
        w->AbreInstrucao = [this](const invoicing::InstrucaoDevolucao& i) {
            passos << QStringLiteral("instrucao %1 %2 %3").arg(i.pedido).arg(i.codigoInstrucao.toString(), i.descricaoInstrucao);
        };
        w->AbreLiquidacao = [this](const invoicing::LiquidacaoDevolucao& l) {
            passos << QStringLiteral("baixa %1 %2 %3").arg(l.cliente).arg(l.razaoSocial).arg(int(l.integral));
        };
        w->AbreTituloReceber = [this](W& a) { passos << QStringLiteral("receber %1").arg(int(a.titulo_devolucao)); };
        // The returned key is the payable title the wizard links to its return; the 77 of
        // tituloPagar is found again in devolucao_pedido_pagar. The three values noted are
        // company, payee and amount, as in 'pagar 1 31 250.75'.
        w->AbreTituloPagar = [this](double e, double f, double v) {
            passos << QStringLiteral("pagar %1 %2 %3").arg(e).arg(f).arg(v);
            return tituloPagar;
        };
        // Does what the order entry would do for the wizard: it leaves the key of the new order in
        // pedido. The transfer noted as 'transferencia 100 200' and the moving of the boxes both
        // depend on this 200.
        w->AbrePedido = [this](W& a) {
            passos << QStringLiteral("pedido");
            a.pedido = 200;
        };
        w->AbreTransferencia = [this](double o, double d) { passos << QStringLiteral("transferencia %1 %2").arg(o).arg(d); };
        return w;
    }

    std::unique_ptr<db::Database> db;
    db::ClientDataSet itens;
    plugin::ReturnContext ctx;
    QStringList passos;
    double tituloPagar = 77;
    QStringList errors;
    ui::ExceptionHandler previousHandler;
};

// Walks the wizard by steps: "motivo", ">" (forward of the current page), "atualiza",
// "instrucao", "baixa", "pedido", "caixas", "receber", "pagar", "abatimento:N",
// "titulo" (the choice "Título a Pagar" of page 11); records the pages seen.
QString anda(W& w, const QStringList& passos)
{
    // Starts with the page already showing, so a walk that never turns a page still returns one
    // number, such as the 5 of the instructions-only kind.
    QStringList paginas{QString::number(w.paginaAtual())};
    for (const QString& p : passos) {
        // Read anew for each step, because the forward and instruction buttons belong to a page
        // and the step before may have turned it. A page is noted when it differs after the step:
        // recording or opening an instruction leaves no entry, and neither does the last forward,
        // which finishes the wizard.
        const int pg = w.paginaAtual();
        if (p == QLatin1String("motivo")) {
            // Setting the text from code does not move the focus, so the exit handler that checks
            // the reason is called by hand. Code 1 is the one reason in kDados.
            w.edtMotivo->setText(QStringLiteral("1"));
            w.MotivoExit();
        } else if (p == QLatin1String(">")) {
            // Names the page whose forward button is still disabled, which the list of pages
            // compared at the end would not tell.
            EXPECT_TRUE(w.B_Avancar[pg]->isEnabled()) << "forward of page " << pg;
            w.B_Avancar[pg]->Click();
        } else if (p == QLatin1String("atualiza"))
            w.b_atualiza->Click();
        else if (p == QLatin1String("instrucao"))
            (pg == 1 ? w.b_instrucao1 : pg == 2 ? w.b_instrucao2 : pg == 5 ? w.b_instrucao5 : w.b_instrucao9)->Click();
        else if (p == QLatin1String("baixa"))
            w.b_baixa->Click();
        else if (p == QLatin1String("pedido"))
            w.b_gerarPedido->Click();
        else if (p == QLatin1String("caixas"))
            w.b_exportacao->Click();
        else if (p == QLatin1String("receber"))
            w.b_tituloReceber->Click();
        else if (p == QLatin1String("pagar"))
            w.b_tituloPagar9->Click();
        else if (p == QLatin1String("titulo"))
            w.rgOpcao->SetItemIndex(1);
        else if (p.startsWith(QLatin1String("abatimento:"))) {
            // The prefix 'abatimento:' has 11 characters, so 'abatimento:120' types 120.
            w.edtPedidoAbatimento->setText(p.mid(11));
            w.PedidoAbatimentoExit();
        }
        if (w.paginaAtual() != pg)
            paginas << QString::number(w.paginaAtual());
    }
    return paginas.join(u',');
}

// Each case sets up the shared context, walks a new wizard and compares the pages, the
// neighbouring windows called and the stored return. The cases are chosen by tipoDevolucao, by
// abrangencia (0 partial, 1 integral) and by quebraPeso, and two of them differ just in the order
// returned.
TEST_F(Assistente, EveryKindOfReturnFollowsItsPagesAndRecordsItsRows)
{
    struct Caso {
        const char* nome;
        int tipo, abrangencia;
        bool quebra;
        double pedido;
        QStringList passos;
        // The messages come in a fixed order: the question before recording, its closing message,
        // then the question of the box export. 2 covers a recording, 3 adds the export, and 0 fits
        // kind 2, which records nothing.
        int respostas; // Yes/OK answers the run asks for
        // Expected pages, expected entries in passos, and the stored row as order, invoice,
        // reason, abatement order and type. The type letter is D, Q for weight loss, R for
        // re-invoicing, B for a bonus or O when another order takes the abatement. An empty
        // devolucao means that no return may be stored.
        QString paginas, passosVizinhos, devolucao;
    };
    // Opening steps shared by most kinds: give the reason, go on, record, go on. The kinds that
    // leave the recording page another way spell their steps out.
    const QStringList comum{"motivo", ">", "atualiza", ">"};
    const std::vector<Caso> casos = {
        {"0 partial", 0, 0, false, 100, comum + QStringList{"instrucao", ">"}, 2, "6,0,1",
         "instrucao 100 11 ABATIMENTO", "100|500|1|NULL|D"},
        {"0 weight loss", 0, 0, true, 100, comum + QStringList{"instrucao", ">"}, 2, "6,0,1",
         "instrucao 100 13 CLASSIFICAÇÃO", "100|500|1|NULL|Q"},
        {"0 integral", 0, 1, false, 100, comum + QStringList{"instrucao", ">"}, 2, "6,0,1",
         "instrucao 100 12 BAIXA INTEGRAL", "100|500|1|NULL|D"},
        {"1 integral, instruction", 1, 1, false, 100,
         comum + QStringList{"pedido", ">", "caixas", ">", ">", "instrucao", ">"}, 3, "6,0,4,8,11,1",
         "pedido;instrucao 100 12 BAIXA INTEGRAL", "100|500|1|NULL|R"},
        {"1 partial, payable title", 1, 0, false, 100,
         comum + QStringList{"pedido", ">", "caixas", ">", "titulo", ">", ">"}, 2, "6,0,4,8,11",
         "pedido;transferencia 100 200;pagar 1 31 250.75", "100|500|1|NULL|R"},
        {"2 instructions only", 2, 0, false, 100, {"instrucao", ">"}, 0, "5", "instrucao 100  ", ""},
        {"3 bonus", 3, 0, false, 100, comum + QStringList{"instrucao", ">"}, 2, "6,0,1",
         "instrucao 100 14 BONIFICAÇÃO", "100|500|1|NULL|B"},
        {"4 bonus order", 4, 0, false, 110, {"motivo", ">", "atualiza", ">"}, 2, "6,0", "", "110|500|1|NULL|B"},
        {"4 sale order", 4, 0, false, 100, comum + QStringList{"instrucao", ">", "receber", ">"}, 2, "6,0,1,7",
         "instrucao 100 14 BONIFICAÇÃO;receber 1", "100|500|1|NULL|B"},
        {"6 classification", 6, 0, false, 100, comum + QStringList{"instrucao", ">"}, 2, "6,0,9",
         "instrucao 100 13 CLASSIFICAÇÃO", "100|500|1|NULL|D"},
        {"7 payable title", 7, 0, false, 100, {"motivo", ">", "atualiza", ">", ">"}, 2, "6,0",
         "pagar 1 31 250.75", "100|500|1|NULL|D"},
        {"8 abatement", 8, 0, false, 100,
         {"motivo", ">", "abatimento:120", ">", "atualiza", ">", "instrucao", ">"}, 2, "6,10,0,5",
         "instrucao 120 15 OUTRA VENDA", "100|500|1|120|O"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Removes the return of the case before, so that the query below finds at most the row of
        // this one. The boxes and the links to payable titles are left alone, because they are
        // counted over all cases after the loop.
        db->Execute(QStringLiteral("DELETE FROM talvo_ven.devolucao_pedido"));
        passos.clear();
        ctx.tipoDevolucao = c.tipo;
        ctx.abrangencia = c.abrangencia;
        ctx.quebraPeso = c.quebra;
        ctx.pedido = c.pedido;
        // The context is reused, so the finished flag and the key of the last return are cleared;
        // otherwise a wizard that stopped half way would look finished.
        ctx.concluido = false;
        ctx.idDevolucaoPedido = 0;
        // Order 110 has a single item, of product 1. The standard return also holds product 2,
        // which would be refused as not belonging to the order, so this case returns 1 of product
        // 1 and the standard items are put back at its end.
        if (c.pedido == 110) {
            itens.First();
            while (!itens.IsEmpty())
                itens.Delete();
            item(1, 1, 0);
        }
        ScriptedAnswerer respostas;
        // The update's question and its "done" message, then the box export's question.
        const int ordem[] = {ui::mrYes, ui::mrOk, ui::mrYes};
        // Queues the first c.respostas entries of ordem, before the wizard is built and clicked.
        for (int i = 0; i < c.respostas; ++i)
            respostas.answerMessage(ordem[i]);
        auto w = assistente();
        w->show();
        EXPECT_EQ(ctx.assistenteAberto, 1);
        EXPECT_EQ(anda(*w, c.passos), c.paginas);
        EXPECT_EQ(passos.join(u';'), c.passosVizinhos);
        EXPECT_TRUE(ctx.concluido);
        EXPECT_EQ(rows("SELECT sequencial_pedido, sequencial_nota_saida, codigo_motivo_devolucao, "
                       "sequencial_pedido_abatimento, tipo_devolucao FROM talvo_ven.devolucao_pedido"),
                  c.devolucao);
        // The key handed to the host has to be that of the stored row. Kind 2 stores none, so
        // there is nothing to compare.
        if (!c.devolucao.isEmpty())
            EXPECT_EQ(QString::number(ctx.idDevolucaoPedido),
                      rows("SELECT id_devolucao_pedido FROM talvo_ven.devolucao_pedido"));
        // An error inside a click would not stop the walk; this shows its text next to whatever
        // comparison failed because of it.
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        // Restores the two standard items for the cases that follow, after the comparisons are
        // done.
        if (c.pedido == 110) {
            itens.First();
            while (!itens.IsEmpty())
                itens.Delete();
            item(1, 2, 0);
            item(2, 1.5, 10);
        }
    }
    // Only the integral re-invoicing moved the boxes, to the new order's items; the two
    // payable titles are linked to their returns.
    EXPECT_EQ(rows("SELECT numero_caixa, sequencial_item_pedido FROM talvo_ven.item_pedido_lote ORDER BY 1"),
              "CX001|2001;CX002|2002");
    EXPECT_EQ(rows("SELECT COUNT(1), MIN(sequencial_titulo_pagar) FROM talvo_ven.devolucao_pedido_pagar"), "2|77");
}

// Covers a recording that is refused on its last item and then repeated in the same wizard without
// that item, so both the rollback and the state left for a second try are checked.
TEST_F(Assistente, RecordingWritesTheReturnAndEveryItemOrNothing)
{
    ctx.tipoDevolucao = 0;
    item(3, 1, 0); // not an item of the order: the package refuses it
    auto w = assistente();
    ScriptedAnswerer respostas;
    // Yes to the question before recording and OK to the message after it, which is an error
    // message this time.
    respostas.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
    w->show();
    // The walk stops at the recording. The forward button stays disabled after a failure, so a
    // further step would fail in anda().
    anda(*w, {"motivo", ">", "atualiza"});
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[1].text,
              "Não foi possível atualizar o pedido devolvido:\rATUALIZA_PEDIDO: produto 3 não pertence ao pedido 100");
    EXPECT_EQ(respostas.messages()[1].icon, ui::MessageIcon::Error);
    // Products 1 and 2 are valid and stand before the refused product 3. No return, no return item
    // and a returned quantity of 0 show that whatever was written for them has been taken back
    // too.
    EXPECT_EQ(rows("SELECT COUNT(1) FROM talvo_ven.devolucao_pedido"), "0");
    EXPECT_EQ(rows("SELECT COUNT(1) FROM talvo_ven.item_devolucao_pedido"), "0");
    EXPECT_EQ(rows("SELECT SUM(quantidade_devolvida) FROM talvo_ven.item_pedido"), "0");
    EXPECT_EQ(ctx.idDevolucaoPedido, 0);
    // After a failure the page has to allow another recording or a step back, but not the way
    // forward, since there is no return to go on with.
    EXPECT_FALSE(w->atualiza_item);
    EXPECT_TRUE(w->b_atualiza->isEnabled());
    EXPECT_TRUE(w->B_Voltar[W::pgAtualiza]->isEnabled());
    EXPECT_FALSE(w->B_Avancar[W::pgAtualiza]->isEnabled());

    // The user takes the wrong item back and records again: one return, every item.
    itens.Last();
    // The wrong item was appended after the two standard ones, so it is the last row.
    itens.Delete();
    respostas.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
    // Goes on from the page where the first walk stopped, in the same wizard; the reason given
    // before still holds.
    anda(*w, {"atualiza"});
    EXPECT_EQ(respostas.messages().back().text, "Processamento Concluído!");
    EXPECT_EQ(rows("SELECT COUNT(1), MAX(tipo_devolucao) FROM talvo_ven.devolucao_pedido"), "1|D");
    // The rows carry the quantities and discounts of the item dataset. The same quantities are
    // added to the order's items next: 2 on item 1001 and 1.5 on item 1002.
    EXPECT_EQ(rows("SELECT sequencial_produto, quantidade_devolvida, desconto FROM talvo_ven.item_devolucao_pedido "
                   "ORDER BY 1"),
              "1|2|0;2|1,5|10");
    EXPECT_EQ(rows("SELECT sequencial_item_pedido, quantidade_devolvida FROM talvo_ven.item_pedido "
                   "WHERE sequencial_pedido = 100 ORDER BY 1"),
              "1001|2;1002|1,5");
    // The reverse of the state after the failure: once the rows are stored, neither a second
    // recording nor a step back is possible, either of which could write the return twice.
    EXPECT_TRUE(w->atualiza_item);
    EXPECT_FALSE(w->b_atualiza->isEnabled());
    EXPECT_FALSE(w->B_Voltar[W::pgAtualiza]->isEnabled());
}

TEST_F(Assistente, ReasonPageAndAbatementOrderKeepTheUserUntilTheyAreValid)
{
    // Kind 8 is the one that asks for a second order, so the page for it follows the reason page.
    ctx.tipoDevolucao = 8;
    auto w = assistente();
    ScriptedAnswerer respostas;
    // One answer, for the message that reason 0 raises. The refusals further down show in the
    // state of the forward button.
    respostas.answerMessage(ui::mrOk);
    w->show();
    EXPECT_FALSE(w->B_Avancar[W::pgMotivo]->isEnabled());
    w->edtMotivo->setText(QStringLiteral("0"));
    w->MotivoExit();
    EXPECT_EQ(respostas.messages()[0].text, "É necessário informar o motivo da Devolução! ");
    EXPECT_FALSE(w->B_Avancar[W::pgMotivo]->isEnabled());
    w->edtMotivo->setText(QStringLiteral("99"));
    w->MotivoExit();
    // A code that is not on file clears the description but does not hold the user back; the
    // message and the disabled button belong to 0, which counts as no reason given.
    EXPECT_EQ(w->lbMotivo->text(), "");
    EXPECT_TRUE(w->B_Avancar[W::pgMotivo]->isEnabled());
    w->edtMotivo->setText(QStringLiteral("1"));
    w->MotivoExit();
    EXPECT_EQ(w->lbMotivo->text(), "AVARIA NO TRANSPORTE");

    w->B_Avancar[W::pgMotivo]->Click();
    EXPECT_EQ(w->paginaAtual(), W::pgPedidoAbatimento);
    // Another customer's order, then an order without an open title, then a valid one.
    for (const char* pedido : {"130", "200"}) {
        // Order 130 has an open title, but of customer 2. Order 200 is of the right customer but
        // has no title linked to it. Each lacks one of the two conditions, and 120 meets both.
        w->edtPedidoAbatimento->setText(QString::fromLatin1(pedido));
        w->PedidoAbatimentoExit();
        EXPECT_FALSE(w->B_Avancar[W::pgPedidoAbatimento]->isEnabled()) << pedido;
    }
    // A refused number may not stay behind as the key, because the return stored later takes its
    // abatement order from it.
    EXPECT_EQ(w->sequencial_pedido_abatimento, 0);
    w->edtPedidoAbatimento->setText(QStringLiteral("120"));
    w->PedidoAbatimentoExit();
    EXPECT_TRUE(w->B_Avancar[W::pgPedidoAbatimento]->isEnabled());
    EXPECT_EQ(w->sequencial_pedido_abatimento, 120);
}

// Cancelling calls the host's desfazItem until no item is left. Covered are the cancel without a
// question on the first page, the question on a later page answered with No and then with Yes, and
// an undo that removes nothing.
TEST_F(Assistente, CancelUndoesEveryItemThroughTheHostAndLeavesUnfinished)
{
    ctx.tipoDevolucao = 0;
    {
        // The first page cancels without a question.
        auto w = assistente();
        w->show();
        w->B_Cancelar[W::pgMotivo]->Click();
        EXPECT_EQ(itens.RecordCount(), 0);
        EXPECT_FALSE(ctx.concluido);
    }
    // The first cancel emptied the dataset, so two items are put back for the second part.
    item(1, 2, 0);
    item(2, 1, 0);
    auto w = assistente();
    ScriptedAnswerer respostas;
    // Two clicks on the same button: No has to leave both items in place, Yes has to take both
    // back.
    respostas.answerMessage(ui::mrNo).answerMessage(ui::mrYes);
    w->show();
    // Leaves the reason page for the recording page, where cancelling asks first.
    anda(*w, {"motivo", ">"});
    w->B_Cancelar[W::pgAtualiza]->Click();
    EXPECT_EQ(respostas.messages()[0].text, "Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ");
    EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Warning);
    EXPECT_EQ(itens.RecordCount(), 2);
    w->B_Cancelar[W::pgAtualiza]->Click();
    EXPECT_EQ(itens.RecordCount(), 0);
    EXPECT_FALSE(ctx.concluido);

    // An undo that leaves its row in place does not hang the wizard.
    item(1, 2, 0);
    int chamadas = 0;
    // Counts the call but deletes nothing, so the item count stays at 1. A loop that waited just
    // for an empty dataset would not end; one call shows that it stops once the count no longer
    // falls.
    ctx.desfazItem = [&] { ++chamadas; };
    auto w2 = assistente();
    w2->show();
    w2->B_Cancelar[W::pgMotivo]->Click();
    EXPECT_EQ(chamadas, 1);
}

// The name of the order sequence comes from a parameter row and goes into a statement, so it is
// accepted only as a plain name, with or without a schema. A name with anything more is refused
// with a message before a number is taken.
TEST_F(Assistente, NewOrderTakesItsNumberOnlyFromAPlainSequenceName)
{
    // Starts at 500 so that the number alone tells which sequence was used: the branch sequence
    // gives 500, the standard one small numbers.
    db->Execute(QStringLiteral("CREATE SEQUENCE talvo_ven.sq_pedido_filial START WITH 500"));
    db->Execute(QStringLiteral("INSERT INTO talvo.config_talvo (controla_numeracao_pedido) VALUES (1)"));
    struct Caso {
        // Null falls back on the standard sequence, which gives 1. 'Talvo_Ven.Sq_Pedido' names
        // that same sequence in other letter case, so it goes on with 2. The last three names
        // carry an expression, a second SELECT and a blank.
        const char* sequencia; // SQ_PEDIDO of the company's parameters; nullptr: empty
        double numero;         // 0: refused
    };
    const Caso casos[] = {
        {nullptr, 1},
        {"talvo_ven.sq_pedido_filial", 500},
        {"Talvo_Ven.Sq_Pedido", 2},
        {"sq_pedido_filial.NEXTVAL+1000 S FROM DUAL--", 0},
        {"talvo_ven.sq_pedido_filial FROM DUAL UNION SELECT 7", 0},
        {"talvo_ven.sq pedido", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sequencia ? c.sequencia : "(empty)");
        db->Execute(QStringLiteral("DELETE FROM talvo_ven.parametros"));
        db::Query ins;
        ins.SetDatabase(db.get());
        ins.SQL().Add(QStringLiteral("INSERT INTO talvo_ven.parametros (codigo_empresa, sq_pedido) VALUES (1, :s)"));
        // The type is set before the value, so that the null of the first case is bound as a
        // string too.
        ins.ParamByName(QStringLiteral("s"))->SetDataType(db::ftString);
        if (c.sequencia)
            ins.ParamByName(QStringLiteral("s"))->SetAsString(QString::fromLatin1(c.sequencia));
        else
            ins.ParamByName(QStringLiteral("s"))->Clear();
        ins.ExecSQL();
        auto w = assistente();
        ScriptedAnswerer respostas;
        // Set to 0 so that the check after a refusal shows that no number was assigned.
        w->pedido = 0;
        if (c.numero == 0) {
            respostas.answerMessage(ui::mrOk);
            // The user has already read the reason in the message, so what reaches the caller is a
            // silent abort; the message is checked separately.
            EXPECT_THROW(w->NumeraNovoPedido(), ui::SilentAbort);
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0].text,
                      QStringLiteral("A sequência de pedidos informada nos parâmetros da empresa é inválida: ")
                          + QString::fromLatin1(c.sequencia));
            EXPECT_EQ(w->pedido, 0);
        } else {
            w->NumeraNovoPedido();
            EXPECT_EQ(w->pedido, c.numero);
            EXPECT_EQ(w->v_controla_numeracao_pedido, 1);
        }
    }
    // One occurrence row per numbered order; none once the numbering is not controlled.
    EXPECT_EQ(rows("SELECT sequencial_pedido, codigo_empresa, status_pedido, usuario_ult_alt_pedido, "
                   "status_faturamento FROM talvo_ven.ocorrencia_pedido ORDER BY 1"),
              "1|1|0|VENDAS|0;2|1|0|VENDAS|0;500|1|0|VENDAS|0");
    // Switches the controlled numbering off and removes the parameter row, so the number comes
    // from the standard sequence again and no occurrence row is written.
    db->Execute(QStringLiteral("UPDATE talvo.config_talvo SET controla_numeracao_pedido = 0"));
    db->Execute(QStringLiteral("DELETE FROM talvo_ven.parametros"));
    auto w = assistente();
    w->NumeraNovoPedido();
    // The standard sequence gave 1 and 2 above. That 3 comes next shows that the three refused
    // names used up no number.
    EXPECT_EQ(w->pedido, 3);
    EXPECT_EQ(rows("SELECT COUNT(1) FROM talvo_ven.ocorrencia_pedido"), "3");
}

// The window takes its order from the list under key 0 of the IN clause, which other windows fill
// when they post an order. The test covers an empty list, two quantities typed in the grid, an
// unknown order number and a change still pending at the close.
TEST_F(Assistente, ManualExportWritesTheDispatchedQuantitiesOfTheOrdersPostedFromTheReturn)
{
    {
        // Opened before anything is listed under key 0, and destroyed at the end of the block so
        // that the second window starts afresh.
        invoicing::TF_DevolucaoExportacaoProdutosManual vazia;
        vazia.show();
        EXPECT_EQ(vazia.EditPedido->text(), "0");
        EXPECT_EQ(vazia.Q_Item_Pedido->RecordCount(), 0);
    }
    // Lists order 200 under key 0; the window has to find it there when it is shown, so this comes
    // before the window is built.
    frame::InsereClausulaIn(0, 200.0);
    invoicing::TF_DevolucaoExportacaoProdutosManual janela;
    janela.show();
    EXPECT_EQ(janela.windowTitle(), "Exportação dos Produtos Expedidos - Manual");
    EXPECT_EQ(janela.EditPedido->text(), "200");
    EXPECT_EQ(janela.Label4->text(), "MERCADO BOM PRECO LTDA");
    auto& q = *janela.Q_Item_Pedido;
    EXPECT_EQ(q.RecordCount(), 2);
    q.First();
    q.Edit();
    q.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO"))->SetAsFloat(7);
    q.FieldByName(QStringLiteral("QUANTIDADE_PESO"))->SetAsFloat(70.5);
    q.Post();
    // Posting copies the dispatched quantity into the quantity to invoice: 7 gives 7, although
    // that field was not typed. The weight of 70.5 is kept apart, and the other item stays null.
    EXPECT_EQ(rows("SELECT sequencial_item_pedido, quantidade_expedido, quantidade_peso, quantidade_faturar "
                   "FROM talvo_ven.item_pedido WHERE sequencial_pedido = 200 ORDER BY 1"),
              "2001|7|70,5|7;2002|NULL|NULL|NULL");
    // No new item from the grid; an order that does not exist changes nothing.
    q.Append();
    // The append is expected to leave the two items as they were, since this window edits the
    // items of an order and does not add to them.
    EXPECT_EQ(q.RecordCount(), 2);
    janela.EditPedido->setText(QStringLiteral("999"));
    janela.EditPedidoExit();
    // After the unknown number 999 the customer and the items of order 200 are still shown, so a
    // typing error does not empty the window.
    EXPECT_EQ(janela.Label4->text(), "MERCADO BOM PRECO LTDA");
    EXPECT_EQ(q.RecordCount(), 2);
    // A pending change is written when the window closes.
    q.Last();
    q.Edit();
    q.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO"))->SetAsFloat(3);
    // The edit is left without a Post. Closing has to write it through the same path as a normal
    // post, as the quantity to invoice shows by following to 3.
    janela.close();
    EXPECT_EQ(rows("SELECT quantidade_expedido, quantidade_faturar FROM talvo_ven.item_pedido "
                   "WHERE sequencial_item_pedido = 2002"),
              "3|3");
    frame::LimpaClausulaIn(0);
}

// Each case prices one item against table 1, which has minimum prices of its own, or table 2,
// which rests on base table 3. Refused prices end in a message and a silent abort; accepted ones
// return the table value to be stored with the item.
TEST_F(Assistente, ItemPricesFollowTheTableFunctionRoundedToCents)
{
    db->connection().executeScript(R"(
        INSERT INTO talvo.config_talvo (utiliza_tabela_preco) VALUES (1);
        INSERT INTO talvo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco) VALUES (1, 10, 'VAREJO', 'CO');
        INSERT INTO talvo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, sequencial_tabela_base) VALUES (2, 20, 'ATACADO', 3);
        INSERT INTO talvo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao) VALUES (3, 30, 'BASE');
        INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo, peso_minimo_negociado) VALUES (1, 1, 12, 10.125, 5);
        INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo) VALUES (1, 2, 11, 10.375);
        INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo, preco_liberado) VALUES (2, 1, 12, 9.8, 9);
        INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (2, 2, 12);
        INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (2, 3, 12);
        INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (3, 1, 10);
        INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (3, 2, 10);
        INSERT INTO talvo_fin.tipo_comissao (codigo_tipo_comissao, descricao, composicao) VALUES (1, 'SOBRE TABELA', 'O');
        INSERT INTO talvo_fin.representante_comissao (codigo_representante, codigo_tipo_comissao) VALUES (5, 1);
    )");
    struct Caso {
        const char* nome;
        double tabela, produto, unitario;
        int tipo;
        QString recusa;       // empty: stored
        // This is the minimum price as stored, without rounding: 10.12 passes against the rounded
        // minimum, but 10.125 is kept. It is not looked at when recusa is set.
        double valorTabela;   // the table value kept with the item
    };
    // In table 2, product 1 has a released price of 9, below its minimum of 9.8, so 9.50 passes
    // and 8.99 does not. Product 2 has no released price there, so the 10 of base table 3 is its
    // floor. Product 3 is missing from the base table and is refused whatever its price.
    const Caso casos[] = {
        {"minimum 10.125 rounds to 10.12", 1, 1, 10.12, 0, {}, 10.125},
        {"minimum 10.375 rounds to 10.38", 1, 2, 10.37, 0, QStringLiteral("Valor unitário não pode ser menor que 10,38 !"), 0},
        {"at the rounded minimum", 1, 2, 10.38, 0, {}, 10.375},
        {"product outside the table", 1, 3, 20, 0, QStringLiteral("Este produto não pertence à esta tabela! "), 0},
        {"released price allows less than the base", 2, 1, 9.5, 0, {}, 9.8},
        {"below the released price", 2, 1, 8.99, 0, QStringLiteral("Valor unitário não pode ser menor que 9,00 !"), 0},
        {"no released nor promotion price: the base", 2, 2, 9.99, 0,
         QStringLiteral("Valor unitário não pode ser menor que 10,00 !"), 0},
        {"product missing in the base table", 2, 3, 20, 0,
         QStringLiteral("O Produto 14 não está informado na Tabela Base 30 .Verifique!"), 0},
        {"re-invoicing keeps the returned table value", 1, 1, 11, 1, {}, 55},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        invoicing::ItemPrecoDevolucao item;
        item.sequencialTabelaPreco = c.tabela;
        item.sequencialProduto = c.produto;
        // Products 1, 2 and 3 have the codes 12, 13 and 14, so 11 plus the key gives the code; the
        // refusal about the base table quotes the 14.
        item.codigoProduto = QString::number(11 + int(c.produto));
        item.codigoEmpresa = 1;
        item.codigoCliente = 1;
        item.codigoRepresentante = 5;
        item.dataEmissao = QDate(2025, 3, 20);
        item.tipoUnidade = QStringLiteral("P");
        item.quantidade = 10;
        item.valorUnitario = c.unitario;
        // 55 is a value no price table holds, so the result tells whether the table value was
        // replaced by the rules or kept from the returned item, as type 1 expects.
        item.valorUnitarioTabela = 55;
        item.tipoDevolucao = c.tipo;
        ScriptedAnswerer respostas;
        if (c.recusa.isEmpty()) {
            const auto r = invoicing::RegrasPrecoItemDevolucao(item);
            EXPECT_EQ(r.valorUnitarioTabela, c.valorTabela);
        } else {
            // Queued just for a refusal, which raises exactly one message. The accepted cases are
            // expected to raise none.
            respostas.answerMessage(ui::mrOk);
            EXPECT_THROW(invoicing::RegrasPrecoItemDevolucao(item), ui::SilentAbort);
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0].text, c.recusa);
        }
    }
    // Without the price-table rules a commission on the table leaves the table value at 0.
    db->Execute(QStringLiteral("UPDATE talvo.config_talvo SET utiliza_tabela_preco = 0"));
    // Carries no unit price and no product code: with the price-table rules off, the missing price
    // is not refused.
    invoicing::ItemPrecoDevolucao item;
    item.sequencialTabelaPreco = 1;
    item.sequencialProduto = 1;
    item.codigoRepresentante = 5;
    item.valorUnitarioTabela = 55;
    EXPECT_EQ(invoicing::RegrasPrecoItemDevolucao(item).valorUnitarioTabela, 0);
    // 10.125 and 10.375 are both exact in binary, so they are true halves. Each goes to the even
    // cent: 10.12 down and 10.38 up. Rounding halves upward would give 10.13 and change the first
    // price case above.
    EXPECT_EQ(invoicing::ArredondaValores(2, 10.125), 10.12);
    EXPECT_EQ(invoicing::ArredondaValores(2, 10.375), 10.38);
}

// The returned goods are copied into order 200, which already holds products 1 and 2. The call
// returns how many items it added, skips products the order already has, and links the order to
// the return in devolucao_pedido_refaturado.
TEST_F(Assistente, AddingTheReturnedGoodsLinksTheOrderOnceAndChecksTheLimitBeforeWriting)
{
    db::ClientDataSet devolvidos;
    // These are the columns the routine expects to find in the returned goods; a dataset passed to
    // it in a test needs the whole set, even where values stay null.
    for (const char* f : {"SEQUENCIAL_PRODUTO", "QUANTIDADE", "QUANTIDADE_CAIXAS", "VALOR_UNITARIO",
                          "VALOR_UNITARIO_FATURAMENTO", "QUANTIDADE_FATURAMENTO", "VALOR_UNITARIO_TABELA"})
        devolvidos.GetFieldDefs().Add(QString::fromLatin1(f), db::ftFloat);
    devolvidos.GetFieldDefs().Add(QStringLiteral("TIPO_UNIDADE_MEDIDA"), db::ftString, 1);
    devolvidos.GetFieldDefs().Add(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO"), db::ftString, 6);
    devolvidos.CreateDataSet();
    auto devolvido = [&](double produto, const char* unidade, double qtd, double caixas, double valor, const char* unFat,
                         double tabela) {
        devolvidos.Append();
        devolvidos.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetAsFloat(produto);
        devolvidos.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))->SetAsString(QString::fromLatin1(unidade));
        devolvidos.FieldByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(qtd);
        devolvidos.FieldByName(QStringLiteral("QUANTIDADE_CAIXAS"))->SetAsFloat(caixas);
        devolvidos.FieldByName(QStringLiteral("VALOR_UNITARIO"))->SetAsFloat(valor);
        // An empty unit leaves the field null instead of storing an empty text. Product 2 depends
        // on this: without a billing unit it is added at price 0, although its returned price is
        // 45.
        if (*unFat)
            devolvidos.FieldByName(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO"))->SetAsString(QString::fromLatin1(unFat));
        devolvidos.FieldByName(QStringLiteral("VALOR_UNITARIO_TABELA"))->SetAsFloat(tabela);
        devolvidos.Post();
    };
    devolvido(1, "P", 120.5, 6, 30, "KG", 28);  // already an item of order 200
    devolvido(2, "U", 10, 4, 45, "", 40);       // no billing unit: priced at 0
    devolvido(3, "P", 80, 4, 31, "KG", 29);
    const char* consulta = "SELECT sequencial_produto, quantidade, valor_unitario, tipo_unidade_medida, modo_embarque, "
                           "expedido, valor_unitario_tabela FROM talvo_ven.item_pedido WHERE sequencial_pedido = 200 "
                           "ORDER BY 1";
    // The limit counts the items already stored: 2 + 1 new would pass 2.
    {
        // With a limit of 2, the two stored items and the one new one make 3. The refusal has to
        // come before any write, which the count of link rows after it confirms.
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        EXPECT_THROW(invoicing::AdicionaItensDevolucao(200, 7, 1, devolvidos, 2), ui::SilentAbort);
        EXPECT_EQ(respostas.messages()[0].text, "Quantidade de itens maior que a quantidade permitida.");
        EXPECT_EQ(rows("SELECT COUNT(1) FROM talvo_ven.devolucao_pedido_refaturado"), "0");
    }
    // Of three returned products just product 3 is new, so the result is 1 and the total of 3
    // exactly meets the limit.
    EXPECT_EQ(invoicing::AdicionaItensDevolucao(200, 7, 1, devolvidos, 3), 1);
    // Items 1 and 2 keep their old values; nothing is merged into them. Product 3 arrives with its
    // weight of 80, its price and, as this is kind 1, the table value of 29.
    EXPECT_EQ(rows(consulta), "1|0|NULL|NULL|NULL|0|NULL;2|0|NULL|NULL|NULL|0|NULL;3|80|31|P|B|1|29");
    // A second press adds nothing and no second link row.
    EXPECT_EQ(invoicing::AdicionaItensDevolucao(200, 7, 1, devolvidos, 3), 0);
    EXPECT_EQ(rows("SELECT id_devolucao_pedido, sequencial_pedido FROM talvo_ven.devolucao_pedido_refaturado"), "7|200");
    // Other kinds keep no table value; a unit item takes the boxes as its quantity.
    db->Execute(QStringLiteral("DELETE FROM talvo_ven.item_pedido WHERE sequencial_item_pedido = 2002"));
    // Kind 0 this time, with a limit of 0, which sets no limit: the second item is added all the
    // same. Product 2 was deleted just before, so it is the one product missing. As a unit item it
    // takes its 4 boxes as quantity, not the 10 returned.
    EXPECT_EQ(invoicing::AdicionaItensDevolucao(200, 7, 0, devolvidos, 0), 1);
    EXPECT_EQ(rows(consulta), "1|0|NULL|NULL|NULL|0|NULL;2|4|0|U|B|1|NULL;3|80|31|P|B|1|29");
}

// Customers, agent, tables, conditions and species the replacement order checks read.
const char* const kChecagem = R"(
        INSERT INTO talvo_fin.representante (codigo_representante, razao_social) VALUES (5, 'REPRESENTANTE CINCO');
        UPDATE talvo_fin.cliente SET sequencial_regiao_venda = 3, sequencial_situacao_cliente = 1 WHERE codigo_cliente = 1;
        INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social) VALUES (4, 'SEM REGIAO LTDA');
        INSERT INTO talvo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (1, 5);
        INSERT INTO talvo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (4, 5);
        INSERT INTO talvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES (1, 1, TO_DATE('01/01/2025', 'DD/MM/YYYY'), 'B');
        INSERT INTO talvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES (2, 1, TO_DATE('01/02/2025', 'DD/MM/YYYY'), 'D');
        INSERT INTO talvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES (3, 2, TO_DATE('01/01/2025', 'DD/MM/YYYY'), 'D');
        INSERT INTO talvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES (4, 2, TO_DATE('01/02/2025', 'DD/MM/YYYY'), 'B');
        INSERT INTO talvo_ven.parametros (codigo_empresa, filtro_categoria_pedido, tabela_preco_descentralizada) VALUES (1, 0, 0);
        INSERT INTO talvo_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante) VALUES (1, 5);
        INSERT INTO talvo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao) VALUES (1, 10, 'VAREJO');
        INSERT INTO talvo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao) VALUES (2, 20, 'ATACADO');
        INSERT INTO talvo_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (1, 5);
        INSERT INTO talvo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES (1, '30', '30 DIAS');
        INSERT INTO talvo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES (2, '60', '60 DIAS');
        INSERT INTO talvo_fin.condicao_situacao (sequencial_condicao_pagamento, sequencial_situacao_cliente) VALUES (1, 1);
        INSERT INTO talvo_fin.especie_cobranca_repres (id_especie_cobranca, codigo_representante) VALUES (1, 5);
        INSERT INTO talvo_fin.especie_cobranca_cliente (id_especie_cobranca, codigo_cliente) VALUES (2, 1);
        INSERT INTO talvo_ven.secao_comercial_cliente (codigo_cliente, id_secao_comercial) VALUES (1, 8);
        INSERT INTO talvo_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (1, '10', 'EQUIPE NORTE');
        INSERT INTO talvo_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (2, '20', 'EQUIPE SUL');
        INSERT INTO talvo_ven.equipe_venda_usuario (id_equipe_venda, username) VALUES (1, 'VENDAS');
        INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia) VALUES (11, 1001, 'MERCADO BOM PRECO LTDA', 'BOM PRECO');
        INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia) VALUES (15, 2005, 'REPRESENTANTE CINCO', 'CINCO');
        INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia) VALUES (12, 1002, 'OUTRO CLIENTE SA', 'OUTRO');
        UPDATE talvo_fin.cliente SET id_entidade = 11 WHERE codigo_cliente = 1;
        UPDATE talvo_fin.cliente SET id_entidade = 12 WHERE codigo_cliente = 2;
        UPDATE talvo_fin.representante SET id_entidade = 15 WHERE codigo_representante = 5;
        INSERT INTO talvo_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (3, 'CENTRO-OESTE');
        INSERT INTO talvo_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (4, 'SUDESTE');
        INSERT INTO talvo_fin.regiao_representante (codigo_representante, sequencial_regiao_venda) VALUES (5, 3);
        INSERT INTO talvo_fin.regiao_representante (codigo_representante, sequencial_regiao_venda) VALUES (5, 4);
        INSERT INTO talvo_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (3, 'VENDAS');
        INSERT INTO talvo_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (4, 'OUTRO');
    )";

// Starts from an order that passes, changes one thing per case and expects one message and an
// abort. The second half runs valid orders and reads what the check has written back into them.
TEST_F(Assistente, ReplacementOrderChecksRefuseWithTheirMessagesAndSettleWhatTheyFind)
{
    db->connection().executeScript(kChecagem);
    // Region 0 asks the check to take the region of the customer. The map holds the numbers a user
    // types (table 10, condition 30); the check looks up their keys and adds them to the map.
    const QVariantMap base{{"SEQUENCIAL_PEDIDO", 300}, {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", 1},
                           {"CODIGO_REPRESENTANTE", 5}, {"SEQUENCIAL_REGIAO_VENDA", 0}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 1},
                           {"NUMERO_TABELA", "10"}, {"CODIGO_CONDICAO_PAGAMENTO", "30"}, {"ID_ESPECIE_COBRANCA", 1},
                           {"ID_SECAO_COMERCIAL", 8}, {"CODIGO_EQUIPE_VENDA", ""}, {"ID_EQUIPE_VENDA", 1},
                           {"CODIGO_ENTIDADE_REPRESENTANTE", 2005}, {"CODIGO_ENTIDADE_CLIENTE", 1001}};
    const QString regiao = QStringLiteral(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para "
                                          "o cliente ou informe uma região \r na tela de seleção de pedidos.");
    struct Caso {
        const char* nome;
        // The fields that differ from the valid order. It is empty for the species of the
        // customer, where especieCliente switches the check on: the agent has species 1 but the
        // customer is registered for 2.
        QVariantMap muda;
        QString filtro;
        int especieCliente;
        QString mensagem;
    };
    const std::vector<Caso> casos = {
        {"latest block row is B", {{"CODIGO_CLIENTE", 2}}, "R", 0,
         "Não é possível realizar esta operação com um Cliente Bloqueado!"},
        {"customer of another representative", {{"CODIGO_REPRESENTANTE", 6}}, "R", 0, "Esse Cliente não é desse Representante!"},
        {"no region anywhere", {{"CODIGO_CLIENTE", 4}}, "R", 0, regiao},
        {"team the user does not have", {{"CODIGO_EQUIPE_VENDA", "20"}}, "E", 0,
         "O usuário \"VENDAS\" não possui permissão de cadastro de pedidos\rna Equipe de Venda informada ou a equipe de "
         "venda não existe.\r\rInforme uma Equipe de Venda válida!"},
        {"category of another representative", {{"SEQUENCIAL_CATEGORIA_PEDIDO", 2}}, "R", 0,
         "Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!"},
        {"price table of another representative", {{"NUMERO_TABELA", "20"}}, "R", 0,
         "Essa Tabela de Preço não pertence a este Representante!"},
        {"unknown price table", {{"NUMERO_TABELA", "99"}}, "R", 0, "Essa Tabela de Preço não pertence a este Representante!"},
        {"condition outside the customer's situation", {{"CODIGO_CONDICAO_PAGAMENTO", "60"}}, "R", 0,
         "Esta Condição de Pagamento não é autorizada para este Cliente!"},
        {"species of another representative", {{"ID_ESPECIE_COBRANCA", 2}}, "R", 0,
         "Essa Espécie de Pagamento não é desse Representante!"},
        {"species not of the customer", {}, "R", 1, "Essa Espécie de Pagamento não é autorizada para este Cliente!"},
        {"agent outside the user's region", {{"SEQUENCIAL_REGIAO_VENDA", 4}}, "R", 0, "Este não é um agente válido! "},
        {"another agent's customer", {{"CODIGO_ENTIDADE_CLIENTE", 1002}}, "R", 0,
         "Este Cliente não pertence ao Agente informado! "},
        {"section not of the customer", {{"ID_SECAO_COMERCIAL", 9}}, "R", 0, "Seção inválida para o cliente informado !"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh copy for each case, because the check writes into the map it is given and a
        // refused case may already have settled some of the fields.
        QVariantMap pedido = base;
        for (auto it = c.muda.begin(); it != c.muda.end(); ++it)
            pedido[it.key()] = it.value();
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        // The answer to the message is queued before this call, and the abort is silent, so the
        // text can be read only from the recorded messages.
        EXPECT_THROW(invoicing::VerificaPedidoDevolucao(pedido, false, {c.filtro, c.especieCliente, true, 0}),
                     ui::SilentAbort);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, c.mensagem);
    }
    // A valid order: the region, the table, the condition and the single team are settled.
    QVariantMap pedido = base;
    // With filter E the team is settled as well. The user VENDAS belongs to team 1 alone, so its
    // code 10 is filled in although the order names none. Region 3 comes from the customer, and
    // keys 1 and 1 from table 10 and condition 30.
    invoicing::VerificaPedidoDevolucao(pedido, false, {QStringLiteral("E"), 0, true});
    EXPECT_EQ(pedido["SEQUENCIAL_REGIAO_VENDA"].toInt(), 3);
    EXPECT_EQ(pedido["SEQUENCIAL_TABELA_PRECO"].toInt(), 1);
    EXPECT_EQ(pedido["SEQUENCIAL_CONDICAO_PAGAMENTO"].toInt(), 1);
    EXPECT_EQ(pedido["CODIGO_EQUIPE_VENDA"].toString(), "10");
    EXPECT_EQ(pedido["ID_SECAO_COMERCIAL"].toInt(), 8);
    // Another filter saves no team; a customer without sections keeps none. Every post that
    // got past the customer of the agent lists the order under key 0, the refused section one too.
    db->Execute(QStringLiteral("DELETE FROM talvo_ven.secao_comercial_cliente"));
    // Start again from the unchanged order: the map of the call before already holds settled keys,
    // which could hide what this call does.
    pedido = base;
    invoicing::VerificaPedidoDevolucao(pedido, false, {QStringLiteral("R"), 0, true});
    EXPECT_TRUE(pedido["ID_EQUIPE_VENDA"].isNull());
    EXPECT_TRUE(pedido["ID_SECAO_COMERCIAL"].isNull());
    // Three entries for order 300: the case refused for its section, the valid order with filter E
    // and the one with filter R. The cases refused earlier in the sequence of checks added none.
    EXPECT_EQ(rows("SELECT numero FROM talvo.clausula_in WHERE chave = 0"), "300;300;300");
    // A user who sees every order may take an agent of any region the agent works in.
    pedido = base;
    // Region 4 belongs to another user, and the same order was refused among the cases above. The
    // last option, 1 here and 0 there, is what lets it pass, since agent 5 works in regions 3 and
    // 4.
    pedido["SEQUENCIAL_REGIAO_VENDA"] = 4;
    invoicing::VerificaPedidoDevolucao(pedido, false, {QStringLiteral("R"), 0, true, 1});
    EXPECT_EQ(pedido["SEQUENCIAL_REGIAO_VENDA"].toInt(), 4);
    // A new order of a customer who already has one today asks first.
    db->Execute(QStringLiteral("UPDATE talvo_ven.pedido SET data_emissao = SYSDATE WHERE sequencial_pedido = 200"));
    ScriptedAnswerer respostas;
    // The second argument, true, marks a new order. Order 200 of the same customer was just dated
    // today, so the check asks, and No ends in the same silent abort as a refusal.
    respostas.answerMessage(ui::mrNo);
    pedido = base;
    EXPECT_THROW(invoicing::VerificaPedidoDevolucao(pedido, true, {QStringLiteral("R"), 0, true}), ui::SilentAbort);
    EXPECT_EQ(respostas.messages()[0].text, "Já existe pedido para este Cliente nesta mesma data! Deseja continuar?");
    frame::LimpaClausulaIn(0);
}

TEST_F(Assistente, OrderRightsAreThoseOfTheUserWithExactlyThatName)
{
    // In a LIKE pattern the underscore stands for any one character, so VEND_S would also find
    // VENDAS, whose row below has both rights. The session user is changed on the open connection
    // and put back at the end.
    db->connection().session().user = "VEND_S";
    db->Execute(QStringLiteral("INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, username, visualizar_pedidos, "
                               "alterar_pedidos) VALUES (1, 'VENDEDOR', 'VENDAS', 1, 1)"));
    // "VEND_S" as a pattern would take the rights of VENDAS.
    auto p = invoicing::VerificaPermissaoPedidos();
    // No employee has this exact name yet, and a user without a row has neither right.
    EXPECT_EQ(p.visualizarPedidos, 0);
    EXPECT_EQ(p.alterarPedidos, 0);
    db->Execute(QStringLiteral("INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, username, visualizar_pedidos, "
                               "alterar_pedidos) VALUES (2, 'SUPERVISOR', 'VEND_S', 1, 0)"));
    p = invoicing::VerificaPermissaoPedidos();
    // With a row of his own he gets the rights it holds: 1 to see orders and 0 to change them,
    // which also differs from the row of VENDAS.
    EXPECT_EQ(p.visualizarPedidos, 1);
    EXPECT_EQ(p.alterarPedidos, 0);
    db->connection().session().user = "VENDAS";
}

// The same routine serves the three ways out of the order entry. An order without items is removed
// without a question, one with items priced at zero is removed after a Yes, and a saved one goes
// on a new load list. True tells the window that it may close.
TEST_F(Assistente, ClosingTheOrderEntryRemovesAnEmptyOrAbandonedOrderAndBuildsTheLoadList)
{
    db->connection().executeScript(R"(
        INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao) VALUES (400, 1, 1, 'A');
        INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao) VALUES (401, 1, 1, 'A');
        INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, valor_unitario) VALUES (4011, 401, 1, 30);
        INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, valor_unitario) VALUES (4012, 401, 2, 0);
        INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, valor_unitario) VALUES (4013, 401, 3, 0);
        INSERT INTO talvo_ven.devolucao_pedido_refaturado (id_devolucao_pedido_refaturado, id_devolucao_pedido, sequencial_pedido) VALUES (1, 7, 400);
        INSERT INTO talvo_ven.devolucao_pedido_refaturado (id_devolucao_pedido_refaturado, id_devolucao_pedido, sequencial_pedido) VALUES (2, 7, 401);
    )");
    // Reused for all three parts: the return key stays the same and the fields a saved order needs
    // are filled further down.
    invoicing::FechamentoPedidoDevolucao f;
    f.idDevolucao = 7;
    f.pedido = 400; // no items
    EXPECT_TRUE(invoicing::FechaPedidoDevolucao(f));
    EXPECT_EQ(rows("SELECT COUNT(1) FROM talvo_ven.pedido WHERE sequencial_pedido = 400"), "0");
    // Two zero-priced items ask once; No keeps the order and the window open.
    f.pedido = 401;
    {
        // One answer although two items have a zero price, since the question is asked once per
        // closing; the message count confirms it.
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrNo);
        EXPECT_FALSE(invoicing::FechaPedidoDevolucao(f));
        EXPECT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, "Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido "
                                                "será excluído. Deseja continuar?");
    }
    EXPECT_EQ(rows("SELECT COUNT(1) FROM talvo_ven.item_pedido WHERE sequencial_pedido = 401"), "3");
    {
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrYes);
        EXPECT_TRUE(invoicing::FechaPedidoDevolucao(f));
    }
    // The Yes removes the whole order, including the item priced at 30, and not just the two at
    // zero.
    EXPECT_EQ(rows("SELECT COUNT(1) FROM talvo_ven.item_pedido WHERE sequencial_pedido = 401"), "0");
    // Orders 400 and 401 each had a link to return 7, so an empty table shows that both removals
    // took their link along.
    EXPECT_EQ(rows("SELECT COUNT(1) FROM talvo_ven.devolucao_pedido_refaturado"), "0");
    // After "Grava" the orders of key 0 go on a new load list.
    frame::InsereClausulaIn(0, 200.0);
    // Gives both items of order 200 a price. At zero they would raise the question about unpriced
    // items, and no answer is queued in this part.
    db->Execute(QStringLiteral("UPDATE talvo_ven.item_pedido SET valor_unitario = 30 WHERE sequencial_pedido = 200"));
    f.pedido = 200;
    // Marks the order as saved. This is what turns the closing from removing the order to loading
    // it.
    f.efetivado = true;
    f.empresa = 1;
    f.dataEmissao = QDate(2025, 3, 20);
    f.sequencialRegiaoVenda = 3;
    f.observacoesRomaneio = QStringLiteral("ENTREGAR PELA MANHA");
    f.placaVeiculo = QStringLiteral("ABC1D23");
    f.numeroLacre = QStringLiteral("L-778");
    f.sequencialTransportadora = 4;
    // Receives the key of the new load list, which the two queries below need to find it. The
    // parts above pass no pointer, so the argument may be left out.
    double carga = 0;
    EXPECT_TRUE(invoicing::FechaPedidoDevolucao(f, &carga));
    EXPECT_GT(carga, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT codigo_empresa, TO_CHAR(data_saida, 'DD/MM/YYYY'), sequencial_regiao_venda, "
                                  "usuario_visto, observacoes, placa_veiculo, numero_lacre, sequencial_transportadora, "
                                  "liberado FROM talvo_ven.romaneio WHERE sequencial_romaneio = %1")
                       .arg(carga)),
              "1|20/03/2025|3|VENDAS|ENTREGAR PELA MANHA|ABC1D23|L-778|4|1");
    // The order itself has to point to the load list, with loading position 0; the list alone
    // would not include it.
    EXPECT_EQ(rows("SELECT sequencial_romaneio, ordem_carregamento FROM talvo_ven.pedido WHERE sequencial_pedido = 200"),
              QString::number(carga) + "|0");
    frame::LimpaClausulaIn(0);
}

// An item whose product is a kit is replaced by one item for each product of its composition.
// Order 200 also has items 2001 and 2002, which have to stay as they are.
TEST_F(Assistente, CompositionReplacesTheItemByItsProductsAtZero)
{
    db->connection().executeScript(R"(
        INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, permite_carregar_producao_dia) VALUES (10, '90', 'KIT CHURRASCO', 0);
        INSERT INTO talvo_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (10, 1, 2);
        INSERT INTO talvo_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (10, 3, 5);
        UPDATE talvo_ven.produto SET permite_carregar_producao_dia = 1 WHERE sequencial_produto = 3;
        INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, valor_unitario) VALUES (2003, 200, 10, 4, 99);
    )");
    {
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        // Item 2001 holds product 1, which is part of a kit but has no composition of its own, so
        // it is refused and stays in the order.
        EXPECT_THROW(invoicing::SubstituiPorComposicao(2001, QStringLiteral("P")), ui::SilentAbort);
        EXPECT_EQ(respostas.messages()[0].text, "Este produto não possui composição!");
    }
    // Product 10 is made of 2 of product 1 and 5 of product 3, and the item asks for 4 kits at 99.
    // None of these numbers is carried over: the new items start at quantity 0 and price 0, to be
    // filled in by the user.
    invoicing::SubstituiPorComposicao(2003, QStringLiteral("U"));
    // The two old items are left out of the query, because product 1 is now in the order twice.
    // The last column follows each product's own setting, 0 for product 1 and 1 for product 3, and
    // not the kit's.
    EXPECT_EQ(rows("SELECT sequencial_produto, quantidade, valor_unitario, tipo_unidade_medida, modo_embarque, "
                   "permite_carregar_producao_dia FROM talvo_ven.item_pedido WHERE sequencial_pedido = 200 "
                   "AND sequencial_item_pedido <> 2001 AND sequencial_item_pedido <> 2002 ORDER BY 1"),
              "1|0|0|U|B|0;3|0|0|U|B|1");
    EXPECT_EQ(rows("SELECT COUNT(1) FROM talvo_ven.item_pedido WHERE sequencial_item_pedido = 2003"), "0");
}

// The order entry over the wizard's order: a new order is numbered, refused at post
// while a check fails, stored with what the checks settle, takes the returned goods,
// prices them by the table and, after "&Grava", leaves on a new load list.
TEST_F(Assistente, OrderEntryNumbersChecksStoresAndLoadsTheNewOrder)
{
    db->connection().executeScript(kChecagem);
    // Product 3 gets a net weight of 2.5 and a price in table 1; product 2 gets neither. The
    // totals use the weight, and the missing price makes the later edit of product 2 fail.
    db->connection().executeScript(R"(
        UPDATE talvo_ven.produto SET peso_liquido = 2.5, peso_bruto = 2.7 WHERE sequencial_produto = 3;
        INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (1, 3, 30);
    )");
    db::ClientDataSet devolvidos;
    for (const char* f : {"SEQUENCIAL_PRODUTO", "QUANTIDADE", "QUANTIDADE_CAIXAS", "VALOR_UNITARIO",
                          "VALOR_UNITARIO_FATURAMENTO", "QUANTIDADE_FATURAMENTO", "VALOR_UNITARIO_TABELA"})
        devolvidos.GetFieldDefs().Add(QString::fromLatin1(f), db::ftFloat);
    devolvidos.GetFieldDefs().Add(QStringLiteral("TIPO_UNIDADE_MEDIDA"), db::ftString, 1);
    devolvidos.GetFieldDefs().Add(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO"), db::ftString, 6);
    devolvidos.CreateDataSet();
    // Product 2 comes back by weight, 40 at 45, and product 3 by unit, 4 boxes at 31, so the two
    // rules for taking over the quantity are both exercised.
    for (double produto : {2.0, 3.0}) {
        devolvidos.Append();
        devolvidos.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetAsFloat(produto);
        devolvidos.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))->SetAsString(produto == 2 ? "P" : "U");
        devolvidos.FieldByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(40);
        devolvidos.FieldByName(QStringLiteral("QUANTIDADE_CAIXAS"))->SetAsFloat(4);
        devolvidos.FieldByName(QStringLiteral("VALOR_UNITARIO"))->SetAsFloat(produto == 2 ? 45 : 31);
        devolvidos.FieldByName(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO"))->SetAsString(QStringLiteral("KG"));
        devolvidos.FieldByName(QStringLiteral("VALOR_UNITARIO_TABELA"))->SetAsFloat(29);
        devolvidos.Post();
    }
    // Replaces the fixture's items for this test. The dataset is declared before the wizard, so it
    // is still there when the wizard is destroyed.
    ctx.itens = &devolvidos;
    ctx.idDevolucaoPedido = 7;
    ctx.tipoDevolucao = 1;
    ctx.placaVeiculo = QStringLiteral("ABC1D23");
    ctx.numeroLacre = QStringLiteral("L-55");
    auto w = assistente();
    // The entry window works on the wizard's own dataset. It has to be open and already in insert
    // when the window is shown, which is when the new order gets its number and its first values.
    w->Q_Pedido->Open();
    invoicing::TF_DevolucaoDigitacaoPedido janela(w.get(), w->Q_Pedido);
    janela.Q_Pedido->Insert();
    janela.show();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    auto campo = [&](const char* nome) { return janela.Q_Pedido->FieldByName(QString::fromLatin1(nome)); };
    EXPECT_EQ(w->pedido, 1);
    EXPECT_EQ(campo("NUMERO_PEDIDO")->AsString(), "1");
    EXPECT_EQ(campo("SITUACAO")->AsString() + campo("MERCADO")->AsString() + campo("USUARIO_DIGITACAO")->AsString(), "AIVENDAS");
    // A new order hides the discounts page.
    EXPECT_FALSE(janela.PageControl1->isTabVisible(2));

    campo("CODIGO_CLIENTE")->SetAsFloat(1);
    campo("CODIGO_REPRESENTANTE")->SetAsFloat(5);
    campo("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsFloat(2005);
    campo("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(1001);
    campo("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(1);
    campo("NUMERO_TABELA")->SetAsFloat(10);
    // Condition 60 exists but is not allowed for the customer's situation, so the first try to add
    // the items fails on it.
    campo("CODIGO_CONDICAO_PAGAMENTO")->SetAsString(QStringLiteral("60"));
    campo("ID_ESPECIE_COBRANCA")->SetAsFloat(1);
    campo("ID_SECAO_COMERCIAL")->SetAsFloat(8);
    const char* pedido = "SELECT sequencial_pedido, numero_pedido, codigo_cliente, sequencial_regiao_venda, sequencial_tabela_preco, "
                         "sequencial_condicao_pagamento, id_secao_comercial, situacao, mercado, pedido_cliente, usuario_digitacao, "
                         "sequencial_romaneio FROM talvo_ven.pedido WHERE sequencial_pedido = 1";
    {
        // A refused post stores nothing and keeps the order being inserted.
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        // Adding items posts the header first, which runs the checks of the order. The refusal
        // therefore stops both the order and its items.
        janela.b_adiciona->Click();
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, "Esta Condição de Pagamento não é autorizada para este Cliente!");
        EXPECT_EQ(rows(pedido), "");
        // Still in insert, so the user can correct the condition and try again without typing the
        // header anew, as the next lines do.
        EXPECT_EQ(janela.Q_Pedido->State(), db::dsInsert);
    }
    campo("CODIGO_CONDICAO_PAGAMENTO")->SetAsString(QStringLiteral("30"));
    janela.b_adiciona->Click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // Region from the customer, keys of the table and the condition, the customer's section.
    EXPECT_EQ(rows(pedido), "1|1|1|3|1|1|8|A|I|S/N|VENDAS|NULL");
    // Both the link and the list under key 0 name order 1, so the refused try left no entry of its
    // own.
    EXPECT_EQ(rows("SELECT id_devolucao_pedido, sequencial_pedido FROM talvo_ven.devolucao_pedido_refaturado"), "7|1");
    EXPECT_EQ(rows("SELECT numero FROM talvo.clausula_in WHERE chave = 0"), "1");
    // Product 2 keeps its returned weight of 40. Product 3 is a unit item and takes its 4 boxes as
    // quantity, not the 40 returned.
    EXPECT_EQ(rows("SELECT sequencial_produto, quantidade, valor_unitario, tipo_unidade_medida FROM talvo_ven.item_pedido "
                   "WHERE sequencial_pedido = 1 ORDER BY 1"),
              "2|40|45|P;3|4|31|U");
    // The header stays open for editing after it has been stored. Adding is disabled until an item
    // is deleted, while the composition button becomes usable now that there are items.
    EXPECT_EQ(janela.Q_Pedido->State(), db::dsEdit);
    EXPECT_FALSE(janela.b_adiciona->isEnabled());
    EXPECT_TRUE(janela.b_Composicao->isEnabled());
    // Totals by net weight: 40 x 45 + 4 x 2.5 x 31.
    EXPECT_EQ(janela.lbValorTotal->text(), "2.110,00");
    // 40 of product 2 plus 4 units of 2.5 each of product 3 make 50.
    EXPECT_EQ(janela.lbPesoTotal->text(), "50,0");

    // Grid: the "Und" keys, the shown total by the stored rule, the price table check.
    janela.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 3.0);
    janela.Q_Item_Pedido->Edit();
    // Item 3 is a unit item, and a key that names no unit leaves it at UN. The grid works with UN
    // and KG, while the table stores U and P.
    janela.UnidadeTecla(QChar(u'x'));
    EXPECT_EQ(janela.Q_Item_Pedido->FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))->AsString(), "UN");
    janela.Q_Item_Pedido->FieldByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(5);
    janela.RecalculaTotalLinha();
    // 5 units x 2.5 x 31 = 387.5, by net weight as in the totals. The field follows when
    // RecalculaTotalLinha is called, not when the quantity is set.
    EXPECT_EQ(janela.Q_Item_Pedido->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat(), 387.5);
    // As a re-invoicing, the item keeps the returned table value of 29 and is not replaced by the
    // 30 of the price table.
    janela.Q_Item_Pedido->Post();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // "Refaturamento" keeps the table value the returned goods brought.
    EXPECT_EQ(rows("SELECT quantidade, tipo_unidade_medida, valor_unitario_tabela FROM talvo_ven.item_pedido "
                   "WHERE sequencial_pedido = 1 AND sequencial_produto = 3"),
              "5|U|29");
    janela.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 2.0);
    janela.Q_Item_Pedido->Edit();
    // Two keys in a row, where the second decides: the item ends in KG.
    janela.UnidadeTecla(QChar(u'n'));
    janela.UnidadeTecla(QChar(u'g'));
    EXPECT_EQ(janela.Q_Item_Pedido->FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))->AsString(), "KG");
    janela.Q_Item_Pedido->FieldByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(41);
    {
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        // Product 2 has no price in table 10. It was accepted when the returned goods were added,
        // but an edit in the grid runs the price rules, which refuse it.
        EXPECT_THROW(janela.Q_Item_Pedido->Post(), ui::SilentAbort);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, "Este produto não pertence à esta tabela! ");
    }
    // The refused row is still being edited; cancelling drops the 41 and leaves the stored 40, and
    // it lets the delete below start from a clean state.
    janela.Q_Item_Pedido->Cancel();
    EXPECT_EQ(rows("SELECT quantidade FROM talvo_ven.item_pedido WHERE sequencial_pedido = 1 AND sequencial_produto = 2"), "40");
    // Deleting an item frees "&Adiciona Itens" again.
    janela.SpeedButton4->Click();
    // The current row was that of product 2, so product 3 remains. One returned product is now
    // missing from the order, and adding is possible again.
    EXPECT_EQ(rows("SELECT sequencial_produto FROM talvo_ven.item_pedido WHERE sequencial_pedido = 1"), "3");
    EXPECT_TRUE(janela.b_adiciona->isEnabled());

    // "&Grava" stores the header and the close puts the order on a new load list.
    janela.mmObsRomaneio->setPlainText(QStringLiteral("CARGA DA DEVOLUÇÃO"));
    janela.B_Grava->Click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(janela.efetivado);
    EXPECT_FALSE(janela.isVisible());
    // The plate and the seal come from the wizard's context and the remarks from the window, and
    // the order is joined to the list by its load key.
    EXPECT_EQ(rows("SELECT r.placa_veiculo, r.numero_lacre, r.observacoes, r.liberado, p.ordem_carregamento "
                   "FROM talvo_ven.romaneio r, talvo_ven.pedido p WHERE p.sequencial_romaneio = r.sequencial_romaneio "
                   "AND p.sequencial_pedido = 1"),
              "ABC1D23|L-55|CARGA DA DEVOLUÇÃO|1|0");
}

// Closing a new order that never got items removes it with its link row.
TEST_F(Assistente, OrderEntryClosedWithoutItemsLeavesNoOrder)
{
    db->connection().executeScript(kChecagem);
    auto w = assistente();
    w->Q_Pedido->Open();
    invoicing::TF_DevolucaoDigitacaoPedido janela(w.get(), w->Q_Pedido);
    janela.Q_Pedido->Insert();
    janela.show();
    auto campo = [&](const char* nome) { return janela.Q_Pedido->FieldByName(QString::fromLatin1(nome)); };
    campo("CODIGO_CLIENTE")->SetAsFloat(1);
    campo("CODIGO_REPRESENTANTE")->SetAsFloat(5);
    campo("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsFloat(2005);
    campo("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(1001);
    campo("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(1);
    campo("NUMERO_TABELA")->SetAsFloat(10);
    campo("CODIGO_CONDICAO_PAGAMENTO")->SetAsString(QStringLiteral("30"));
    campo("ID_ESPECIE_COBRANCA")->SetAsFloat(1);
    // The header is complete and passes the checks, so the order is stored; the close that follows
    // finds no items and removes it again, without a question.
    janela.B_Grava->Click();
    // Checked before the count, since a refused post would leave no order either and the 0 below
    // would then prove nothing.
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(rows("SELECT COUNT(1) FROM talvo_ven.pedido WHERE sequencial_pedido = 1"), "0");
}

// The header's look-up exits: the sales team of the user, the agent among the
// members of the user's teams, the customer's section with its price table and the
// category linked to the agent, each refusing with its message.
TEST_F(Assistente, OrderEntryLookUpsFillTheHeaderOrRefuse)
{
    db->connection().executeScript(kChecagem);
    // Filter E makes the entry work by sales team. Agent 5 is a member of team 1, which the user
    // VENDAS has, and agent 6 of team 2, which he has not. Category 3 exists but is linked to no
    // agent, and the customer's section 8 points to price table 2.
    db->connection().executeScript(R"(
        UPDATE talvo_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 1;
        INSERT INTO talvo_ven.equipe_venda_membro (id_equipe_venda, codigo_representante) VALUES (1, 5);
        INSERT INTO talvo_fin.representante (codigo_representante, razao_social, id_entidade) VALUES (6, 'REPRESENTANTE SEIS', 16);
        INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia) VALUES (16, 2006, 'REPRESENTANTE SEIS', 'SEIS');
        INSERT INTO talvo_ven.equipe_venda_membro (id_equipe_venda, codigo_representante) VALUES (2, 6);
        INSERT INTO talvo_ven.secao_comercial (id_secao_comercial, descricao) VALUES (8, 'SUPERMERCADOS');
        UPDATE talvo_ven.secao_comercial_cliente SET sequencial_tabela_preco = 2 WHERE codigo_cliente = 1;
        INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao) VALUES (3, 'TROCA', 'T');
    )");
    auto w = assistente();
    w->Q_Pedido->Open();
    invoicing::TF_DevolucaoDigitacaoPedido janela(w.get(), w->Q_Pedido);
    janela.Q_Pedido->Insert();
    janela.show();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // The filter decides between the two panels: with E the team is asked for and the region is
    // hidden. isVisibleTo looks at the panel's state within the window.
    EXPECT_TRUE(janela.pnlEquipe->isVisibleTo(&janela));
    EXPECT_FALSE(janela.pnlRegiao->isVisibleTo(&janela));
    EXPECT_FALSE(janela.vRepresentanteDigitando);
    auto campo = [&](const char* nome) { return janela.Q_Pedido->FieldByName(QString::fromLatin1(nome)); };
    // Joins the named fields into one text, with NULL for a null, so that a cleared field can be
    // told from an empty one.
    auto texto = [&](std::initializer_list<const char*> nomes) {
        QStringList out;
        for (const char* n : nomes)
            out << (campo(n)->IsNull() ? QStringLiteral("NULL") : campo(n)->AsString());
        return out.join(u'|');
    };
    // Team: the user's team by code; another team's code clears it without a message.
    campo("CODIGO_EQUIPE_VENDA")->SetAsString(QStringLiteral("10"));
    janela.EquipeVendaExit();
    EXPECT_EQ(texto({"ID_EQUIPE_VENDA", "DESCRICAO_EQUIPE_VENDA"}), "1|EQUIPE NORTE");
    campo("CODIGO_EQUIPE_VENDA")->SetAsString(QStringLiteral("20"));
    janela.EquipeVendaExit();
    EXPECT_EQ(texto({"ID_EQUIPE_VENDA", "DESCRICAO_EQUIPE_VENDA"}), "NULL|NULL");
    // Puts the user's team back, because the look-up of the agent searches among the members of
    // the team in the header.
    campo("CODIGO_EQUIPE_VENDA")->SetAsString(QStringLiteral("10"));
    janela.EquipeVendaExit();
    // Agent: a member of another team is refused; a member of the user's team is taken.
    {
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        campo("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsFloat(2006);
        // The exit handler is called directly, so the abort reaches the test here and is not
        // collected in errors. The agent's key has to stay null after it.
        EXPECT_THROW(janela.RepresentanteExit(), ui::SilentAbort);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text,
                  "Este representante não existe ou não está relacionado\ncom a Equipe de Venda informada !");
        EXPECT_TRUE(campo("CODIGO_REPRESENTANTE")->IsNull());
    }
    campo("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsFloat(2005);
    janela.RepresentanteExit();
    EXPECT_EQ(texto({"CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE"}), "5|CINCO");
    // Section of the customer: its name and its price table.
    campo("CODIGO_CLIENTE")->SetAsFloat(1);
    campo("ID_SECAO_COMERCIAL")->SetAsFloat(8);
    // The section brings its own price table into the header: key 2 shows as number 20, ATACADO,
    // although no table was typed.
    janela.SecaoExit();
    EXPECT_EQ(texto({"DESCRICAO_SECAO_COMERCIAL", "NUMERO_TABELA", "DESCRICAO_TABELA_PRECO"}), "SUPERMERCADOS|20|ATACADO");
    // Category linked to the agent (filter 0); one that is not is refused.
    campo("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(1);
    janela.CategoriaExit();
    EXPECT_EQ(campo("DESCRICAO_CATEGORIA")->AsString(), "VENDA");
    {
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        // Category 3 is on file, so the refusal comes from the missing link to agent 5 and not
        // from an unknown key.
        campo("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(3);
        EXPECT_THROW(janela.CategoriaExit(), ui::SilentAbort);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, "Essa Categoria não pertence a este Cliente ou Representante!");
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Choosing the customer: a blocked one (by his latest row) or another agent's is
// refused; a valid one brings his name, his only payment condition and his only
// default species; two defaults fill no species.
TEST_F(Assistente, OrderEntryCustomerBringsHisDefaultsOrIsRefused)
{
    db->connection().executeScript(kChecagem);
    // Customer 1 gets species 2 as his default and species 3 without the mark, so there is one
    // default to fill in. Customer 7 has two species marked as default, and neither may be chosen
    // for him.
    db->connection().executeScript(R"(
        UPDATE talvo_fin.especie_cobranca_cliente SET padrao = 1 WHERE codigo_cliente = 1;
        INSERT INTO talvo_fin.especie_cobranca_cliente (id_especie_cobranca, codigo_cliente, padrao) VALUES (3, 1, 0);
        INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (2, 'BOLETO');
        INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, id_entidade, sequencial_situacao_cliente) VALUES (7, 'DOIS PADROES LTDA', 17, 1);
        INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia) VALUES (17, 1007, 'DOIS PADROES LTDA', 'DOIS');
        INSERT INTO talvo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (7, 5);
        INSERT INTO talvo_fin.especie_cobranca_cliente (id_especie_cobranca, codigo_cliente, padrao) VALUES (1, 7, 1);
        INSERT INTO talvo_fin.especie_cobranca_cliente (id_especie_cobranca, codigo_cliente, padrao) VALUES (2, 7, 1);
    )");
    auto w = assistente();
    w->Q_Pedido->Open();
    invoicing::TF_DevolucaoDigitacaoPedido janela(w.get(), w->Q_Pedido);
    janela.Q_Pedido->Insert();
    janela.show();
    auto campo = [&](const char* nome) { return janela.Q_Pedido->FieldByName(QString::fromLatin1(nome)); };
    auto texto = [&](std::initializer_list<const char*> nomes) {
        QStringList out;
        for (const char* n : nomes)
            out << (campo(n)->IsNull() ? QStringLiteral("NULL") : campo(n)->AsString());
        return out.join(u'|');
    };
    campo("CODIGO_REPRESENTANTE")->SetAsFloat(5);
    struct Caso {
        double entidade;
        const char* mensagem;
    };
    // Entity 1002 is customer 2, whose newest history row is a block after an earlier release.
    // Customer 1 has the opposite order of rows and is accepted further down.
    for (const Caso& c : {Caso{1002, "Não é possível realizar esta operação com um Cliente Bloqueado!"}}) {
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        campo("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(c.entidade);
        EXPECT_THROW(janela.ClienteExit(), ui::SilentAbort);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, c.mensagem);
        // The refused customer's key must not stay in the header, where a later post would take
        // it.
        EXPECT_TRUE(campo("CODIGO_CLIENTE")->IsNull());
    }
    {
        // Customer 1 belongs to agent 5 only.
        campo("CODIGO_REPRESENTANTE")->SetAsFloat(6);
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        campo("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(1001);
        EXPECT_THROW(janela.ClienteExit(), ui::SilentAbort);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, "Esse Cliente não é desse Representante!");
        // Gives the header its valid agent back. The customer's code 1001 is still in its field,
        // so the same exit handler can be called again and now succeeds.
        campo("CODIGO_REPRESENTANTE")->SetAsFloat(5);
    }
    janela.ClienteExit();
    EXPECT_EQ(texto({"CODIGO_CLIENTE", "NOME_FANTASIA_CLIENTE", "CODIGO_CONDICAO_PAGAMENTO", "DESCRICAO_CONDICAO_PAGAMENTO",
                     "ID_ESPECIE_COBRANCA", "DESCRICAO_ESPECIE_COBRANCA"}),
              "1|BOM PRECO|30|30 DIAS|2|BOLETO");
    // Set because the customer has species of his own; it is the value that makes the check of the
    // order compare the species with his list.
    EXPECT_EQ(janela.especie_pagamento_cliente, 1);
    // He has sections: the section field shows.
    EXPECT_TRUE(janela.pnlSecao->isVisibleTo(&janela));
    // Emptied before the next customer; the BOLETO of customer 1 would otherwise stay and look
    // like a species chosen for customer 7.
    campo("ID_ESPECIE_COBRANCA")->Clear();
    campo("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(1007);
    janela.ClienteExit();
    // The customer is accepted and his name filled in, but the species stays null, as there is no
    // single default to take.
    EXPECT_EQ(texto({"CODIGO_CLIENTE", "NOME_FANTASIA_CLIENTE", "ID_ESPECIE_COBRANCA"}), "7|DOIS|NULL");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// "&Novo" stores the order typed so far and starts the next one with its own number;
// unticking "Data Entrega" clears the date.
TEST_F(Assistente, OrderEntryNewStoresTheOrderAndStartsTheNext)
{
    db->connection().executeScript(kChecagem);
    auto w = assistente();
    w->Q_Pedido->Open();
    invoicing::TF_DevolucaoDigitacaoPedido janela(w.get(), w->Q_Pedido);
    janela.Q_Pedido->Insert();
    janela.show();
    auto campo = [&](const char* nome) { return janela.Q_Pedido->FieldByName(QString::fromLatin1(nome)); };
    campo("CODIGO_CLIENTE")->SetAsFloat(1);
    campo("CODIGO_REPRESENTANTE")->SetAsFloat(5);
    campo("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsFloat(2005);
    campo("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(1001);
    campo("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(1);
    campo("NUMERO_TABELA")->SetAsFloat(10);
    campo("CODIGO_CONDICAO_PAGAMENTO")->SetAsString(QStringLiteral("30"));
    campo("ID_ESPECIE_COBRANCA")->SetAsFloat(1);
    // The first click ticks the box and opens the date field, the second one unticks it. A date is
    // set in between so that there is something to clear.
    janela.cbDataEntrega->click();
    EXPECT_TRUE(janela.dbDataEntrega->isEnabled());
    campo("DATA_ENTREGA")->SetAsDateTime(QDate(2025, 4, 10).startOfDay());
    janela.cbDataEntrega->click();
    EXPECT_FALSE(janela.dbDataEntrega->isEnabled());
    EXPECT_TRUE(campo("DATA_ENTREGA")->IsNull());
    // Disabled by hand so that the check at the end shows that starting the next order enables it
    // again.
    janela.b_adiciona->SetEnabled(false);
    janela.B_Novo->Click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // The query asks for both orders but finds the first: order 2 has its number and is still
    // being typed, so it is not in the table. The cleared delivery date was stored as null.
    EXPECT_EQ(rows("SELECT sequencial_pedido, codigo_cliente, data_entrega FROM talvo_ven.pedido WHERE sequencial_pedido IN (1, 2)"),
              "1|1|NULL");
    EXPECT_EQ(janela.Q_Pedido->State(), db::dsInsert);
    // Key and number both move on to 2, and the customer of order 1 is not carried into the new
    // header.
    EXPECT_EQ(campo("SEQUENCIAL_PEDIDO")->AsString() + "/" + campo("NUMERO_PEDIDO")->AsString(), "2/2");
    EXPECT_TRUE(campo("CODIGO_CLIENTE")->IsNull());
    EXPECT_TRUE(janela.b_adiciona->isEnabled());
}

// The order dataset: totals by unit type, the minimum order of the agent's species,
// the order's condition by invoice and load; a cancelled order is not read.
TEST_F(Assistente, OrderDatasetReadsTotalsAndConditionAndLeavesCancelledOut)
{
    // Order 200 gets one item by unit, 2 at 10 of a product weighing 3, and one by weight, 5 at 4.
    // Its agent has a minimum order of 100 for species 1. Order 400 has situation C, that of a
    // cancelled order.
    db->connection().executeScript(R"(
        UPDATE talvo_ven.produto SET peso_liquido = 3 WHERE sequencial_produto = 1;
        UPDATE talvo_ven.item_pedido SET quantidade = 2, valor_unitario = 10, tipo_unidade_medida = 'U' WHERE sequencial_item_pedido = 2001;
        UPDATE talvo_ven.item_pedido SET quantidade = 5, valor_unitario = 4, tipo_unidade_medida = 'P' WHERE sequencial_item_pedido = 2002;
        UPDATE talvo_ven.pedido SET id_especie_cobranca = 1 WHERE sequencial_pedido = 200;
        INSERT INTO talvo_fin.especie_cobranca_repres (id_especie_cobranca, codigo_representante, pedido_minimo) VALUES (1, 5, 100);
        INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao) VALUES (400, 1, 1, 'C');
    )");
    // Created without a parent, so the unique_ptr owns the query and frees it at the end of the
    // test.
    std::unique_ptr<db::Query> q(invoicing::CriaQueryPedidoDevolucao(nullptr, nullptr));
    auto le = [&](double pedido) {
        // Closed before the parameter changes and opened again after it, so that each call reads
        // the rows as they are then and not those of the call before.
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(pedido);
        q->Open();
        if (q->IsEmpty())
            return QStringLiteral("none");
        QStringList out;
        for (const char* c : {"VALOR_TOTAL", "PESO", "QUANTIA_ITENS", "PEDIDO_MINIMO", "SITUACAO_PEDIDO", "CONDICAO_PEDIDO"})
            out << q->FieldByName(QString::fromLatin1(c))->DisplayText();
        return out.join(u'|');
    };
    // 2 x 3 kg x 10 + 5 x 4 = 80, under the minimum of 100.
    EXPECT_EQ(le(200), "80,00|11|2|100|E|ABERTO");
    // Lowers the minimum to exactly the total. Reaching it is enough: SITUACAO_PEDIDO turns from E
    // to C at 80 against 80.
    db->Execute(QStringLiteral("UPDATE talvo_fin.especie_cobranca_repres SET pedido_minimo = 80"));
    // With a load list the condition changes from ABERTO to EXPEDIDO, while the totals stay the
    // same. The weight of 11 is 2 x 3 plus 5.
    db->Execute(QStringLiteral("UPDATE talvo_ven.pedido SET sequencial_romaneio = 5 WHERE sequencial_pedido = 200"));
    EXPECT_EQ(le(200), "80,00|11|2|80|C|EXPEDIDO");
    db->Execute(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido) VALUES (77, 1, 200)"));
    // Section 5, counted from 0, is CONDICAO_PEDIDO. The order still has its load list, so
    // FATURADO shows that an invoice takes precedence over the load.
    EXPECT_EQ(le(200).section(u'|', 5), "FATURADO");
    EXPECT_EQ(le(400), "none");
}

} // namespace
} // namespace talvo::test
