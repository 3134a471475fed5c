// The cancellation dialog: panels by load-list flag, reader rows and company parameters;
// refusals of the confirmation; the answer of both variants; the reception check; the
// destination order checks and the box transfers with their undo.

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDocNFeCancelamento.h"
#include "tests/edoc/EdocDialogFixture.h"

#include "platform/dataaware/CxGrid.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/UpdateSQL.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>

using namespace talvo;
using namespace talvo::edoc;

namespace {

// The transfer window as a recording double: every call, and the answers to give.
struct Transferencias {
    QStringList chamadas;
    bool finaliza = true;
    bool desfaz = true;
    bool falhaAoTransferir = false;
    int vivas = 0;
};

class TransferenciaGravada : public ITransferenciaExpedicao {
public:
    explicit TransferenciaGravada(Transferencias& t) : t_(t) { ++t_.vivas; }
    ~TransferenciaGravada() override { --t_.vivas; }
    void SetarPedidoOrigemDestino(double o, double d) override
    {
        t_.chamadas << QStringLiteral("transfere %1>%2").arg(o).arg(d);
        if (t_.falhaAoTransferir)
            throw std::runtime_error("falhou");
        fim_ = t_.finaliza;
    }
    bool DesfazerTransferenciaPedidoOrigemDestino(double o, double d) override
    {
        t_.chamadas << QStringLiteral("desfaz %1<%2").arg(o).arg(d);
        return t_.desfaz;
    }
    bool vFinalizadaTransferencia() const override { return fim_; }

private:
    Transferencias& t_;
    bool fim_ = false;
};

struct Resposta {
    QString justificativa, motivo;
    int reimprime = -1, recepcao = -1, destino = -1;
    bool cancelar = false;
};

const QString kJust15 = QStringLiteral("123456789012345");

class Cancelamento : public test::EdocDialogFixture {
protected:
    void SetUp() override
    {
        EdocDialogFixture::SetUp();
        criarTransferenciaExpedicao() = [this](QWidget*) { return std::make_unique<TransferenciaGravada>(transf); };
        executa(QStringLiteral("INSERT INTO talvo_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 0)"));
        executa(QStringLiteral("INSERT INTO talvo_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (2, 0)"));
        // Load lists: 10 not shipped, 20 shipped, both of company 1; 30 of company 2.
        executa(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, expedido) VALUES (10, 1, 0)"));
        executa(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, expedido) VALUES (20, 1, 1)"));
        executa(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, expedido) VALUES (30, 2, 0)"));
        executa(QStringLiteral("INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material,"
                               " romaneio_composicao) VALUES (1, 'P1', 1, 0)"));
        executa(QStringLiteral("INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material,"
                               " romaneio_composicao) VALUES (2, 'P2', 2, 1)"));
        // Origin orders 501..503 (503 without reader items) and their notes 101..103.
        for (int i : {1, 2, 3}) {
            pedido(500 + i, 1, QStringLiteral("A"), QStringLiteral("10"));
            item(5000 + i * 10, 500 + i, 1, i == 3 ? QStringLiteral("M") : QStringLiteral("L"));
            executa(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida,"
                                   " sequencial_pedido) VALUES (%1, 1, %2, %3)").arg(100 + i).arg(9000 + i).arg(500 + i));
        }
        // Destinations: 601 good; 602 other company; 603 not approved; 604 without load list;
        // 605 on a shipped list beside a shipped order; 606 similar items; 607 composition
        // on its first item only; 608 already has boxes of its own.
        pedido(601, 1, QStringLiteral("A"), QStringLiteral("10"));
        item(6010, 601, 1, QStringLiteral("L"));
        pedido(602, 2, QStringLiteral("A"), QStringLiteral("30"));
        pedido(603, 1, QStringLiteral("F"), QStringLiteral("10"));
        pedido(604, 1, QStringLiteral("A"), QStringLiteral("NULL"));
        pedido(605, 1, QStringLiteral("A"), QStringLiteral("20"));
        pedido(609, 1, QStringLiteral("A"), QStringLiteral("20"));
        item(6090, 609, 1, QStringLiteral("L"));
        executa(QStringLiteral("INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido,"
                               " sequencial_pedido) VALUES (1, 6090, 609)"));
        for (int p : {3, 4})
            executa(QStringLiteral("INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material,"
                                   " romaneio_composicao) VALUES (%1, 'P%1', %1, 0)").arg(p));
        pedido(606, 1, QStringLiteral("A"), QStringLiteral("10"));
        item(6060, 606, 3, QStringLiteral("L"));
        // Product 3 stands in for product 8.
        executa(QStringLiteral("INSERT INTO talvo_ven.grupo_produto (id_grupo_produto, sequencial_produto,"
                               " produto_substituido) VALUES (1, 8, 3)"));
        pedido(607, 1, QStringLiteral("A"), QStringLiteral("10"));
        item(6070, 607, 2, QStringLiteral("L"));
        item(6071, 607, 4, QStringLiteral("L"));
        pedido(608, 1, QStringLiteral("A"), QStringLiteral("10"));
        item(6080, 608, 1, QStringLiteral("L"));
        executa(QStringLiteral("INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido,"
                               " sequencial_pedido) VALUES (2, 6080, 608)"));
        // Receptions: 71 closed type N of note 101 with items (good); 72 open; 73 of type D;
        // 74 of note 102; 75 without items; 76 of company 2.
        recepcao(71, 1, QStringLiteral("N"), true, 101, true);
        recepcao(72, 1, QStringLiteral("N"), false, 101, true);
        recepcao(73, 1, QStringLiteral("D"), true, 101, true);
        recepcao(74, 1, QStringLiteral("N"), true, 102, true);
        recepcao(75, 1, QStringLiteral("N"), true, 101, false);
        recepcao(76, 2, QStringLiteral("N"), true, 101, true);
        parametros = consulta(QStringLiteral("SELECT utiliza_nfe FROM talvo_ven.parametros WHERE codigo_empresa = 1"));
    }

    void TearDown() override { criarTransferenciaExpedicao() = nullptr; }

    void pedido(int seq, int empresa, const QString& situacao, const QString& romaneio)
    {
        executa(QStringLiteral("INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao,"
                               " sequencial_romaneio) VALUES (%1, %2, 1, '%3', %4)").arg(seq).arg(empresa).arg(situacao, romaneio));
    }
    void item(int seq, int pedido, int produto, const QString& modo)
    {
        executa(QStringLiteral("INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido,"
                               " sequencial_produto, modo_embarque) VALUES (%1, %2, %3, '%4')").arg(seq).arg(pedido).arg(produto).arg(modo));
    }
    void recepcao(int id, int empresa, const QString& tipo, bool encerrada, int nota, bool itens)
    {
        executa(QStringLiteral("INSERT INTO talvo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao,"
                               " data_recepcao, data_encerramento, sequencial_nota_saida) VALUES (%1, %2, '%3', SYSDATE, %4, %5)")
                    .arg(id).arg(empresa).arg(tipo, encerrada ? QStringLiteral("SYSDATE") : QStringLiteral("NULL")).arg(nota));
        if (itens)
            executa(QStringLiteral("INSERT INTO talvo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto)"
                                   " VALUES (%1, %1)").arg(id));
    }

    void parametrosEmpresa(bool exige, bool automatica)
    {
        executa(QStringLiteral("UPDATE talvo_ven.parametros SET exige_recepcao_cancelamento = %1, realiza_recepcao_auto = %2")
                    .arg(exige ? 1 : 0).arg(automatica ? 1 : 0));
    }

    // The selected documents as the windows deliver them: the notes `notas`.
    void selecionar(const QString& notas)
    {
        selecao = std::make_unique<db::Query>();
        selecao->SetDatabase(db.get());
        selecao->SQL().setLines({QStringLiteral(
            "SELECT ns.nota_saida numero_documento, ns.sequencial_nota_saida sequencial_nota, ns.codigo_empresa,"
            " ns.sequencial_pedido, (SELECT COUNT(*) FROM talvo_ven.item_pedido ip WHERE ip.sequencial_pedido ="
            " ns.sequencial_pedido AND ip.modo_embarque = 'L') qtd_itens_leitor, 0 id_recepcao_produto,"
            " 0 sequencial_pedido_destino, 0 finalizada_tranferencia_pedido, 0 botao_tranferencia_pedido"
            " FROM talvo_mat.nota_saida ns WHERE ns.sequencial_nota_saida IN (%1) ORDER BY ns.nota_saida").arg(notas)});
        selecao->SetUpdateObject(new db::UpdateSQL(selecao.get()));
        selecao->SetCachedUpdates(true);
        selecao->Open();
    }

    // Runs the native dialog modally: `passo` inside, then `botoes` answer its messages.
    void abrir(bool aba, const std::function<void(TF_eDocNFeCancelamento&)>& passo, std::vector<int> botoes = {},
               int imprime = 1)
    {
        auto* d = TF_eDocNFeCancelamento::create(nullptr, selecao.get(), parametros.get(), aba, [this](QWidget* s) {
            auto& c = *static_cast<TF_eDocNFeCancelamento*>(s);
            respostasDadas.push_back({c.MemoJustificativaCancelamento->toPlainText(), c.vMotivoCancelamento,
                                      c.vReimprime, c.vRecepcaoFisica, c.vPedidoDestino, c.vCancelar});
        });
        d->imprime = imprime;
        d->MemoJustificativaCancelamento->clear();
        d->validaReimpressao(QStringLiteral("NFe"));
        respostas.driveModal<TF_eDocNFeCancelamento>([&](TF_eDocNFeCancelamento& w) {
            passo(w);
            if (w.isVisible() && w.inModalRun())
                w.setModalResult(ui::mrCancel);
        });
        for (int b : botoes)
            respostas.answerMessage(b);
        d->ShowModal();
        delete d;
    }

    QStringList textos() const
    {
        QStringList r;
        for (const auto& m : respostas.messages())
            r << m.text;
        return r;
    }

    ui::testing::ScriptedAnswerer respostas;
    Transferencias transf;
    std::vector<Resposta> respostasDadas;
    std::unique_ptr<db::Query> selecao, parametros;
};

const QString kSemRecepcao = QStringLiteral(
    "ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada e a mesma "
    "se encontra sem preenchimento! Por favor, verifique!");
const QString kSemDestino = QStringLiteral(
    "ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de Destino e o mesmo se encontra "
    "sem preenchimento! Por favor, verifique!");
QString semRecepcaoLista(const QString& doc)
{
    return QStringLiteral("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física "
                          "encerrada para Documento Nº %1,\r e a mesma se encontra sem preenchimento! Por favor, verifique!")
        .arg(doc);
}
QString semDestinoLista(const QString& doc)
{
    return QStringLiteral("ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de Destino "
                          "para Documento Nº %1,\r e o mesmo se encontra sem preenchimento! Por favor, verifique!")
        .arg(doc);
}
const QString kTransferenciaPendente = QStringLiteral(
    "ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
    "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição.");

TEST_F(Cancelamento, PanelsColumnsAndRefusalsFollowLoadListReaderRowsAndParameters)
{
    struct Caso {
        const char* nome;
        bool aba;
        QString notas;
        bool exige, automatica, novo;
        // Visible: motive, reception, destination, list, transfer button; grid columns
        // reception, destination, transfer.
        QString paineis;
        QString recusa; // empty: confirmed
    };
    const std::vector<Caso> casos{
        {"no load tab", false, QStringLiteral("101,102"), true, false, false, QStringLiteral("-----|---"), {}},
        {"no reader rows", true, QStringLiteral("103"), true, false, false, QStringLiteral("-----|---"), {}},
        {"one row, required, D", true, QStringLiteral("101,103"), true, false, false, QStringLiteral("MRP--|---"), kSemRecepcao},
        {"one row, not required, D", true, QStringLiteral("101"), false, false, false, QStringLiteral("MRP--|---"), {}},
        {"one row, N", true, QStringLiteral("101"), true, false, true, QStringLiteral("MRP-T|---"), kSemDestino},
        {"two rows, required, D", true, QStringLiteral("101,102"), true, false, false, QStringLiteral("M--L-|R--"),
         semRecepcaoLista(QStringLiteral("9001"))},
        {"two rows, automatic, D", true, QStringLiteral("101,102"), false, true, false, QStringLiteral("M--L-|R--"), {}},
        {"two rows, neither, D", true, QStringLiteral("101,102"), false, false, false, QStringLiteral("M----|---"), {}},
        {"two rows, required, N", true, QStringLiteral("101,102"), true, false, true, QStringLiteral("M--L-|-DT"),
         semDestinoLista(QStringLiteral("9001"))},
        {"two rows, automatic, N", true, QStringLiteral("101,102"), false, true, true, QStringLiteral("M--L-|-DT"),
         semDestinoLista(QStringLiteral("9001"))},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        parametrosEmpresa(c.exige, c.automatica);
        selecionar(c.notas);
        respostasDadas.clear();
        QString paineis;
        const int antes = int(respostas.messages().size());
        abrir(c.aba, [&](TF_eDocNFeCancelamento& w) {
            if (c.novo)
                w.rdbNovoFaturamento->click();
            auto v = [](QWidget* p, char s) { return p->isVisible() ? s : '-'; };
            auto col = [&](int i, char s) {
                return w.pnlDocumentosItensLeitor->isVisible() && w.cxGrid2Level1NotasFat->Columns(i)->Visible() ? s : '-';
            };
            paineis = QString() + v(w.pnlMotivoCancelamento, 'M') + v(w.pnlRecepcaoFisica, 'R') + v(w.pnlPedidoDestino, 'P')
                + v(w.pnlDocumentosItensLeitor, 'L') + v(w.btnTranferenciaExpedicao, 'T') + '|' + col(1, 'R')
                + col(2, 'D') + col(3, 'T');
            w.MemoJustificativaCancelamento->setPlainText(kJust15);
            w.B_Sair->Click();
        }, c.recusa.isEmpty() ? std::vector<int>{} : std::vector<int>{ui::mrOk});
        EXPECT_EQ(paineis, c.paineis);
        if (c.recusa.isEmpty()) {
            ASSERT_EQ(respostasDadas.size(), 1u);
            EXPECT_TRUE(respostasDadas[0].cancelar);
            EXPECT_EQ(int(respostas.messages().size()), antes);
        } else {
            ASSERT_EQ(int(respostas.messages().size()), antes + 1);
            EXPECT_EQ(respostas.messages().back().text, c.recusa);
            // Closed without confirming: one unconfirmed answer on release.
            ASSERT_EQ(respostasDadas.size(), 1u);
            EXPECT_FALSE(respostasDadas[0].cancelar);
        }
        // The filter is gone once the dialog is.
        EXPECT_FALSE(selecao->Filtered());
    }
}

TEST_F(Cancelamento, JustificationOfFourteenIsRefusedFifteenAccepted)
{
    selecionar(QStringLiteral("103"));
    abrir(false, [&](TF_eDocNFeCancelamento& w) {
        w.MemoJustificativaCancelamento->setPlainText(kJust15.left(14));
        w.B_Sair->Click();
        EXPECT_FALSE(w.vConfirma);
        w.MemoJustificativaCancelamento->setPlainText(kJust15.left(14) + QLatin1Char('\n'));
        w.B_Sair->Click();
    }, {ui::mrOk});
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("A justificativa deve conter mais de 15 caracteres!"));
    EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Error);
    // Delivered once, confirmed, with the plain reason D and no reception or destination.
    ASSERT_EQ(respostasDadas.size(), 1u);
    const Resposta& r = respostasDadas[0];
    EXPECT_TRUE(r.cancelar);
    EXPECT_EQ(r.justificativa, kJust15.left(14) + QLatin1Char('\n'));
    EXPECT_EQ(r.motivo, QStringLiteral("D"));
    EXPECT_EQ(r.reimprime, 1);
    EXPECT_EQ(r.recepcao, 0);
    EXPECT_EQ(r.destino, 0);
}

TEST_F(Cancelamento, UtilizaNFeOneClearsTheReprint)
{
    executa(QStringLiteral("UPDATE talvo_ven.parametros SET utiliza_nfe = 1"));
    parametros = consulta(QStringLiteral("SELECT utiliza_nfe FROM talvo_ven.parametros WHERE codigo_empresa = 1"));
    selecionar(QStringLiteral("103"));
    abrir(false, [&](TF_eDocNFeCancelamento& w) {
        w.MemoJustificativaCancelamento->setPlainText(kJust15);
        w.B_Sair->Click();
    });
    ASSERT_EQ(respostasDadas.size(), 1u);
    EXPECT_EQ(respostasDadas[0].reimprime, 0);
}

TEST_F(Cancelamento, PlainCloseReportsOnceUnconfirmed)
{
    selecionar(QStringLiteral("103"));
    abrir(false, [&](TF_eDocNFeCancelamento& w) { w.SpeedButton3->Click(); });
    ASSERT_EQ(respostasDadas.size(), 1u);
    EXPECT_FALSE(respostasDadas[0].cancelar);
    EXPECT_EQ(respostasDadas[0].reimprime, 0);
}

TEST_F(Cancelamento, ManagerVariantAnswersTheWindowsCancellationState)
{
    TF_eDoc janela;
    F_eDoc = &janela;
    janela.mostrarAba(janela.TabSheetNFe);
    selecionar(QStringLiteral("103"));
    // The manager window's own queries stand in for the selection here.
    janela.Q_NFeSelecionada->SQL().setLines(selecao->SQL().lines());
    janela.Q_NFeSelecionada->SetDatabase(db.get());
    janela.Q_NFeSelecionada->Open();
    janela.Q_ParametrosVendas->SetDatabase(db.get());
    janela.Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(1);
    estadoCancelamento = {};
    {
        TF_eDocCancelamento d(&janela);
        d.imprime = 1;
        respostas.driveModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& w) {
            w.MemoJustificativaCancelamento->setPlainText(kJust15);
            w.B_Sair->Click();
        });
        d.ShowModal();
    }
    EXPECT_TRUE(estadoCancelamento.cancelamento_nota);
    EXPECT_EQ(estadoCancelamento.justificativa, kJust15);
    EXPECT_EQ(estadoCancelamento.motivo, QStringLiteral("D"));
    EXPECT_EQ(estadoCancelamento.reimprime, 1);
    {
        TF_eDocCancelamento d(&janela);
        respostas.driveModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& w) { w.SpeedButton3->Click(); });
        d.ShowModal();
    }
    EXPECT_FALSE(estadoCancelamento.cancelamento_nota);
    EXPECT_EQ(estadoCancelamento.reimprime, 0);
    F_eDoc = nullptr;
}

// The manager window's cancellation run shows the real dialog and takes its list mode:
// two notes with reader items, each given its own reception in the dialog's list.
TEST_F(Cancelamento, TheManagerRunTakesTheDialogsListMode)
{
    parametrosEmpresa(true, false);
    TF_eDoc janela;
    janela.mostrarAba(janela.TabSheetNFe);
    janela.PageControl1->setTabVisible(janela.PageControl1->indexOf(janela.TabSheetRomaneio), true);
    selecionar(QStringLiteral("101,102"));
    janela.Q_NFeSelecionada->SQL().setLines(selecao->SQL().lines());
    janela.Q_NFeSelecionada->SetDatabase(db.get());
    janela.Q_NFeSelecionada->Open();
    janela.Q_ParametrosVendas->SetDatabase(db.get());
    janela.Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(1);
    estadoCancelamento = {};
    const auto acoes = janela.acoesEDoc();
    bool listaNaJanela = false;
    respostas.driveModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& w) {
        listaNaJanela = w.vVariosDocumentosComLeitor;
        db::Query& q = *janela.Q_NFeSelecionada;
        const int recepcoes[] = {71, 74};
        int i = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            q.Edit();
            q.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO"))->SetAsInteger(recepcoes[i++]);
            q.Post();
        }
        w.MemoJustificativaCancelamento->setPlainText(kJust15);
        w.B_Sair->Click();
        if (w.isVisible() && w.inModalRun())
            w.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(acoes->dialogoCancelamento(QStringLiteral("NFe"))) << textos().join(u'\n').toStdString();
    EXPECT_TRUE(listaNaJanela) << "the dialog is in list mode";
    EXPECT_TRUE(acoes->vVariosDocumentosComLeitor) << "and the run takes it";
    EXPECT_EQ(acoes->justificativa, kJust15);
}

TEST_F(Cancelamento, ReceptionMustBeAClosedTypeNReceptionOfThisNote)
{
    parametrosEmpresa(true, false);
    selecionar(QStringLiteral("101"));
    const QString recusa = QStringLiteral("Não é possível cancelar a Nota porque a Recepção Física informada não foi "
                                          "Encerrado! Por favor, verifique!");
    struct Caso {
        QString recepcao;
        bool aceita;
    };
    const std::vector<Caso> casos{{QStringLiteral("71"), true},  {QStringLiteral("72"), false},
                                  {QStringLiteral("73"), false}, {QStringLiteral("74"), false},
                                  {QStringLiteral("75"), false}, {QStringLiteral("76"), false}};
    std::vector<int> botoes;
    for (const Caso& c : casos)
        if (!c.aceita)
            botoes.push_back(ui::mrOk);
    QStringList aceitas;
    abrir(true, [&](TF_eDocNFeCancelamento& w) {
        for (const Caso& c : casos) {
            w.edtRecepcaoFisica->setText(c.recepcao);
            if (w.ValidarRecepcaoFisica())
                aceitas << c.recepcao;
        }
        // The search lists only the good one.
        auto pesquisa = consulta(w.sqlPesquisaRecepcao());
        EXPECT_EQ(pesquisa->RecordCount(), 1);
        EXPECT_EQ(pesquisa->Fields()[0]->AsInteger(), 71);
        w.edtRecepcaoFisica->setText(QStringLiteral("71"));
        w.MemoJustificativaCancelamento->setPlainText(kJust15);
        w.B_Sair->Click();
    }, botoes);
    EXPECT_EQ(aceitas, QStringList{QStringLiteral("71")});
    EXPECT_EQ(textos(), QStringList(QList<QString>(5, recusa)));
    ASSERT_EQ(respostasDadas.size(), 1u);
    EXPECT_EQ(respostasDadas[0].recepcao, 71);
    EXPECT_EQ(respostasDadas[0].motivo, QStringLiteral("D"));
}

TEST_F(Cancelamento, DestinationOrderRefusals)
{
    selecionar(QStringLiteral("101"));
    const QString invalido = QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado não é valido, não "
                                            "possui Romaneio ou não está na situação de Aprovado! Por favor, verifique!");
    struct Caso {
        QString destino, recusa;
        bool limpa;
    };
    const std::vector<Caso> casos{
        {QStringLiteral("601"), {}, false},
        {QStringLiteral("602"), invalido, false},
        {QStringLiteral("603"), invalido, false},
        {QStringLiteral("604"), invalido, false},
        {QStringLiteral("605"), QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui Romaneio "
                                               "Expedido! Por favor, verifique!"), true},
        {QStringLiteral("606"), QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e "
                                               "será obrigado a fazer a transferência de produtos Expedidos manualmente! "), false},
        {QStringLiteral("607"), QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e "
                                               "será obrigado a fazer a transferência de produtos Expedidos manualmente!"), false},
        {QStringLiteral("501"), QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "), false},
        {QStringLiteral("608"), QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado já esta expedido! "
                                               "Por favor, verifique!"), false},
    };
    std::vector<int> botoes;
    for (const Caso& c : casos)
        if (!c.recusa.isEmpty())
            botoes.push_back(ui::mrOk);
    QStringList campos;
    abrir(true, [&](TF_eDocNFeCancelamento& w) {
        w.rdbNovoFaturamento->click();
        for (const Caso& c : casos) {
            w.edtPedidoDestino->setText(c.destino);
            w.edtPedidoDestinoExit(w.edtPedidoDestino);
            campos << w.edtPedidoDestino->text();
        }
        // The remembered destination stays the last accepted one.
        EXPECT_EQ(w.oldPedido, 601);
    }, botoes);
    QStringList esperadas, esperadosCampos;
    for (const Caso& c : casos) {
        if (!c.recusa.isEmpty())
            esperadas << c.recusa;
        esperadosCampos << (c.limpa ? QString() : c.destino);
    }
    EXPECT_EQ(textos(), esperadas);
    EXPECT_EQ(campos, esperadosCampos);
}

TEST_F(Cancelamento, SingleTransferMustFinishAndIsUndoneOnDestinationChangeAndClose)
{
    selecionar(QStringLiteral("101"));
    const QString naoTerminou = QStringLiteral(
        "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o "
        "Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\"");
    transf.finaliza = false;
    abrir(true, [&](TF_eDocNFeCancelamento& w) {
        w.rdbNovoFaturamento->click();
        w.MemoJustificativaCancelamento->setPlainText(kJust15);
        w.edtPedidoDestino->setText(QStringLiteral("601"));
        w.edtPedidoDestinoExit(w.edtPedidoDestino);
        w.btnTranferenciaExpedicao->Click();
        EXPECT_FALSE(w.ckbRealizaTransferencia->isChecked());
        w.B_Sair->Click();
        EXPECT_FALSE(w.vConfirma);
        transf.finaliza = true;
        w.btnTranferenciaExpedicao->Click();
        EXPECT_TRUE(w.ckbRealizaTransferencia->isChecked());
        // A new destination undoes the transfer to the previous one, and asks a new one.
        w.edtPedidoDestino->setText(QStringLiteral("606"));
        w.edtPedidoDestinoExit(w.edtPedidoDestino);
        EXPECT_FALSE(w.ckbRealizaTransferencia->isChecked());
        w.btnTranferenciaExpedicao->Click();
        // A refused undo keeps the dialog open; then the user gives in.
        transf.desfaz = false;
        w.SpeedButton3->Click();
        EXPECT_TRUE(w.isVisible());
        transf.desfaz = true;
        w.SpeedButton3->Click();
        EXPECT_FALSE(w.isVisible());
    }, {ui::mrOk, ui::mrOk, ui::mrOk, ui::mrOk});
    EXPECT_EQ(textos(), (QStringList{naoTerminou, kTransferenciaPendente, QStringLiteral("Transferência Concluída"),
                                     QStringLiteral("Transferência Concluída")}));
    EXPECT_EQ(transf.chamadas, (QStringList{QStringLiteral("transfere 501>601"), QStringLiteral("transfere 501>601"),
                                            QStringLiteral("desfaz 501<601"), QStringLiteral("transfere 501>606"),
                                            QStringLiteral("desfaz 501<606"), QStringLiteral("desfaz 501<606")}));
    EXPECT_EQ(transf.vivas, 0);
    ASSERT_EQ(respostasDadas.size(), 1u);
    EXPECT_FALSE(respostasDadas[0].cancelar);
}

TEST_F(Cancelamento, TransferWindowIsReleasedWhenTheTransferFails)
{
    selecionar(QStringLiteral("101"));
    transf.falhaAoTransferir = true;
    abrir(true, [&](TF_eDocNFeCancelamento& w) {
        w.rdbNovoFaturamento->click();
        w.edtPedidoDestino->setText(QStringLiteral("601"));
        EXPECT_THROW(w.btnTranferenciaExpedicao->Click(), std::runtime_error);
        EXPECT_EQ(transf.vivas, 0);
    });
}

TEST_F(Cancelamento, ListModeTransfersUndoneOnReasonSwitchAndEnterMovesOn)
{
    parametrosEmpresa(true, false);
    selecionar(QStringLiteral("101,102"));
    abrir(true, [&](TF_eDocNFeCancelamento& w) {
        w.rdbNovoFaturamento->click();
        db::Query& q = *selecao;
        // Row 1: destination typed and Enter: moves to row 2.
        q.First();
        q.Edit();
        q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"))->SetAsInteger(601);
        EXPECT_TRUE(w.cxGrid2Level1NotasFatEnter(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")));
        EXPECT_EQ(q.RecNo(), 2);
        // Enter in another column than the reason's is left to the grid.
        EXPECT_FALSE(w.cxGrid2Level1NotasFatEnter(QStringLiteral("ID_RECEPCAO_PRODUTO")));
        q.First();
        w.colunaTransferenciaBotao(0);
        EXPECT_EQ(q.FieldByName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO"))->AsInteger(), 1);
        // Confirming with row 2 not transferred (and without destination) is refused.
        w.MemoJustificativaCancelamento->setPlainText(kJust15);
        w.B_Sair->Click();
        // Changing row 1's destination undoes its transfer first.
        q.First();
        q.Edit();
        q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"))->SetAsInteger(606);
        w.cxGrid2Level1NotasFatEnter(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"));
        q.First();
        EXPECT_EQ(q.FieldByName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO"))->AsInteger(), 0);
        q.Edit();
        q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"))->SetAsInteger(601);
        w.cxGrid2Level1NotasFatEnter(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"));
        q.First();
        w.colunaTransferenciaBotao(0);
        // A refused undo keeps "Novo Faturamento"; an accepted one lets the reason change.
        transf.desfaz = false;
        w.rdbDesistenciaVenda->click();
        EXPECT_TRUE(w.rdbNovoFaturamento->isChecked());
        transf.desfaz = true;
        w.rdbDesistenciaVenda->click();
        EXPECT_TRUE(w.rdbDesistenciaVenda->isChecked());
        q.First();
        EXPECT_EQ(q.FieldByName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO"))->AsInteger(), 0);
    }, {ui::mrOk, ui::mrOk, ui::mrOk, ui::mrOk});
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Transferência Concluída"), semDestinoLista(QStringLiteral("9002")),
                                     QStringLiteral("O Pedido de Destino informado possui itens de Composição ou "
                                                    "Similares e será obrigado a fazer a transferência de produtos "
                                                    "Expedidos manualmente! "),
                                     QStringLiteral("Transferência Concluída")}));
    // The refused destination 606 stayed in the row, so leaving it undoes it too.
    EXPECT_EQ(transf.chamadas, (QStringList{QStringLiteral("transfere 501>601"), QStringLiteral("desfaz 501<601"),
                                            QStringLiteral("desfaz 501<606"), QStringLiteral("transfere 501>601"), QStringLiteral("desfaz 501<601"),
                                            QStringLiteral("desfaz 501<601")}));
}

} // namespace
