/*
 * Runs a goods return as a twelve-page wizard in which the kind of return, read through tipo(),
 * decides the route. AvancarClick and VoltarClick hold the routes; a page's action handler does
 * the work and then opens Next, so the enabled states keep the steps in order. contexto_ brings in
 * the order, customer, items and title queries and takes back the return id and the outcome. Apart
 * from kind 2, which starts at an instruction, b_atualizaClick must succeed first, since later
 * pages use its return id and tipo_devolucao. Other windows are reached through function members
 * filled in the constructor.
 */
#include "invoicing/U_DevolucaoMercadoriaAssistente.h"

#include "finance/receivables/banks/U_Instrucao_Titulo.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo.h"

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal2.h"
#include "invoicing/TransferenciaCaixas.h"
#include "invoicing/U_DevolucaoExportacaoProdutosManual.h"
#include "invoicing/U_DevolucaoPedido.h"
#include "invoicing/U_DevolucaoDigitacaoPedido.h"
#include "invoicing/U_ExportacaoProdutosExpedidos.h"
#include "invoicing/U_MotivoDevolucao.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace talvo::invoicing {

namespace {

// These captions double as state: on pages shared by several routes AvancarClick compares the
// button's caption with kConcluir to decide whether to finish or go on. Change the text here and
// nowhere else, and give a button that must end the wizard exactly this constant.
const QString kAvancar = QStringLiteral("&Avançar >");
const QString kConcluir = QStringLiteral("&Concluir");

// The Qt parent pai deletes the button together with its page, so the form can keep plain
// pointers.
dataaware::TSpeedButton* botao(const QString& nome, const QString& texto, QWidget* pai)
{
    auto* b = new dataaware::TSpeedButton(nome, texto, QString(), pai);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(110);
    return b;
}

// Fifteen significant digits keep an order number whole in SQL text and edit boxes. With the
// default precision of six, 1234567 would come out as 1.23457e+06; here it stays 1234567.
QString numero(double v)
{
    return QString::number(v, 'g', 15);
}

} // namespace

// Builds the database objects, then the pages with their common buttons, then the controls of the
// single pages, and last the window hooks. The page loop must run before acao and the page blocks,
// because they reach into Notebook1->widget(pg) and corpo, which it fills.
TF_DevolucaoMercadoriaAssistente::TF_DevolucaoMercadoriaAssistente(QWidget* parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("F_DevolucaoMercadoriaAssistente"));
    setWindowTitle(QStringLiteral("Assistente - Devolução Mercadoria"));
    // The title bar gets a minimise button but no close button, which steers the user to Cancelar
    // or Concluir, where contexto_->concluido is set.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);

    StoredProc1 = new db::StoredProc(this);
    StoredProc1->setObjectName(QStringLiteral("StoredProc1"));
    StoredProc1->SetDatabase(&frame::Data_Base());
    StoredProc1->SetStoredProcName(QStringLiteral("TALVO_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO"));
    // The parameters are declared by hand with their types, which is why b_atualizaClick can clear
    // P_SEQUENCIAL_PEDIDO_ABATIMENTO without setting a type first. P_ID_DEVOLUCAO_PEDIDO is the
    // one output: the id of the recorded return.
    auto& p = StoredProc1->Params();
    p.CreateParam(db::ftFloat, QStringLiteral("P_SEQUENCIAL_PEDIDO"), db::ptInput);
    p.CreateParam(db::ftFloat, QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA"), db::ptInput);
    p.CreateParam(db::ftFloat, QStringLiteral("P_CODIGO_MOTIVO_DEVOLUCAO"), db::ptInput);
    p.CreateParam(db::ftFloat, QStringLiteral("P_SEQUENCIAL_PEDIDO_ABATIMENTO"), db::ptInput);
    p.CreateParam(db::ftString, QStringLiteral("P_TIPO_DEVOLUCAO"), db::ptInput);
    p.CreateParam(db::ftFloat, QStringLiteral("P_ID_DEVOLUCAO_PEDIDO"), db::ptOutput);

    // The form owns these queries, so they live as long as the wizard. They are only prepared here
    // and opened by the handlers that need them.
    auto consulta = [this](const char* nome, const QStringList& linhas) {
        auto* q = new db::Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        q->SetDatabase(&frame::Data_Base());
        q->SQL().setLines(linhas);
        return q;
    };
    // Finds the order that groups the given one through the distribution tables, together with its
    // outbound invoice. The EXISTS part admits it only if it has receivable titles, because
    // pedidoDosTitulos later names it as the order whose titles get the instruction.
    Q_PedidoAgrupado = consulta("Q_PedidoAgrupado", {
        QStringLiteral("SELECT d.sequencial_pedido, n.sequencial_nota_saida,n.nota_saida,n.valor_total"),
        QStringLiteral("  FROM talvo_ven.distribuicao_pedido d, talvo_ven.item_distribuicao_pedido ip,"),
        QStringLiteral("       talvo_mat.nota_saida n"),
        QStringLiteral(" WHERE d.id_distribuicao_pedido = ip.id_distribuicao_pedido"),
        QStringLiteral("   AND n.sequencial_pedido = d.sequencial_pedido"),
        QStringLiteral("   AND ip.sequencial_pedido = :sequencial_pedido"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM talvo_fin.titulo_receber t, talvo_fin.relacionamento_titulo_receber r"),
        QStringLiteral("                WHERE t.sequencial_titulo_receber = r.sequencial_titulo_receber"),
        QStringLiteral("                  AND r.sequencial_pedido = d.sequencial_pedido)"),
    });
    // Used for return kind 4, where the operation of the order's category decides whether the
    // wizard ends right after the update.
    Q_Verifica_Categoria = consulta("Q_Verifica_Categoria", {
        QStringLiteral("SELECT PEDIDO.SEQUENCIAL_PEDIDO, CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,"),
        QStringLiteral("       CATEGORIA_PEDIDO.OPERACAO OPERACAO_CATEGORIA"),
        QStringLiteral("  FROM TALVO_VEN.PEDIDO, TALVO_VEN.CATEGORIA_PEDIDO"),
        QStringLiteral(" WHERE PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
    });
    // The order condition has to remain the last line: b_pedidoAbatimentoClick drops that line to
    // list the candidates, while PedidoAbatimentoExit runs the query whole to check one of them.
    // The parameter names matter as well, since the search replaces them as text. An order
    // qualifies if it has the same customer and representative and a title with no data_baixa.
    Q_ValidaPedido = consulta("Q_ValidaPedido", {
        QStringLiteral("SELECT p.sequencial_pedido \"Pedido\", p.codigo_empresa \"Empresa\","),
        QStringLiteral("       p.sequencial_romaneio \"Romaneio\", p.data_emissao \"Emissão\""),
        QStringLiteral("  FROM talvo_ven.pedido p"),
        QStringLiteral(" WHERE EXISTS (SELECT 1 FROM talvo_fin.titulo_receber t, talvo_fin.relacionamento_titulo_receber r"),
        QStringLiteral("                WHERE t.sequencial_titulo_receber = r.sequencial_titulo_receber"),
        QStringLiteral("                  AND r.sequencial_pedido = p.sequencial_pedido"),
        QStringLiteral("                  AND t.data_baixa IS NULL)"),
        QStringLiteral("   AND p.codigo_cliente = :codigo_cliente"),
        QStringLiteral("   AND p.codigo_representante = :codigo_representante"),
        QStringLiteral("   AND p.sequencial_pedido = :sequencial_pedido"),
    });

    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    // The position in this list is the page number, so its order has to match the pg constants,
    // which index the notebook, corpo and the button arrays alike.
    const QStringList titulos = {
        QStringLiteral("Atualização do pedido devolvido"),
        QStringLiteral("Instrução de abatimento dos títulos"),
        QStringLiteral("Instrução da devolução integral"),
        QStringLiteral("Baixa dos títulos"),
        QStringLiteral("Novo pedido dos produtos devolvidos"),
        QStringLiteral("Instrução dos títulos"),
        QStringLiteral("Motivo da devolução"),
        QStringLiteral("Novo título a receber"),
        QStringLiteral("Exportação dos produtos expedidos"),
        QStringLiteral("Instrução ou título a pagar"),
        QStringLiteral("Pedido de outra venda para o abatimento"),
        QStringLiteral("Instrução ou título a pagar"),
    };
    std::array<QVBoxLayout*, 12> corpo{};
    // The 12 here, the size of corpo and the length of titulos belong together; a further page
    // needs all of them raised, and room in the button arrays.
    for (int i = 0; i < 12; ++i) {
        auto* pagina = new QWidget(Notebook1);
        pagina->setObjectName(QStringLiteral("Page%1").arg(i));
        auto* coluna = new QVBoxLayout(pagina);
        auto* titulo = new QLabel(titulos[i], pagina);
        QFont f = titulo->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.3);
        titulo->setFont(f);
        coluna->addWidget(titulo);
        // The page's own controls go into this inner layout above the stretch, so they can be
        // added after the button row exists and still appear over it.
        corpo[i] = new QVBoxLayout;
        coluna->addLayout(corpo[i]);
        coluna->addStretch(1);
        auto* linha = new QHBoxLayout;
        linha->addStretch(1);
        // The reason page is where the normal route starts, so it gets no Back button and
        // B_Voltar[pgMotivo] is not assigned here. Code that switches Back buttons must leave that
        // index out.
        if (i != pgMotivo) {
            B_Voltar[i] = botao(QStringLiteral("B_Voltar%1").arg(i), QStringLiteral("< &Voltar"), pagina);
            // i is captured by value, because the handler runs long after the loop variable is
            // gone.
            B_Voltar[i]->OnClick = [this, i](QObject*) { ui::guarded([&] { VoltarClick(i); }); };
            linha->addWidget(B_Voltar[i]);
        }
        // This is just the starting caption. The two pages pgInstrucaoAbatimento and pgInstrucao
        // get theirs again when they are entered, as it depends on the kind of return whether they
        // end the wizard.
        const bool conclui = i == pgInstrucaoAbatimento || i == pgBaixa || i == pgInstrucao || i == pgTituloReceber
            || i == pgInstrucaoPagar;
        B_Avancar[i] = botao(QStringLiteral("B_Avancar%1").arg(i),
                             i == pgMotivo ? QStringLiteral("&Avançar>") : conclui ? kConcluir : kAvancar, pagina);
        B_Avancar[i]->OnClick = [this, i](QObject*) { ui::guarded([&] { AvancarClick(i); }); };
        linha->addWidget(B_Avancar[i]);
        B_Cancelar[i] = botao(QStringLiteral("B_Cancelar%1").arg(i), QStringLiteral("&Cancelar"), pagina);
        B_Cancelar[i]->OnClick = [this, i](QObject*) { ui::guarded([&] { CancelarClick(i); }); };
        linha->addWidget(B_Cancelar[i]);
        coluna->addLayout(linha);
        Notebook1->addWidget(pagina);
    }
    // acao is used within this constructor only and may therefore capture locals by reference. The
    // handler it stores outlives the constructor, so f is moved into it.
    auto acao = [&](int pg, const char* nome, const QString& texto, std::function<void()> f) {
        auto* b = botao(QString::fromLatin1(nome), texto, Notebook1->widget(pg));
        b->setMinimumWidth(220);
        b->OnClick = [f = std::move(f)](QObject*) { ui::guarded(f); };
        corpo[pg]->addWidget(b, 0, Qt::AlignLeft);
        return b;
    };

    // Page 6: the reason.
    {
        auto* linha = new QHBoxLayout;
        linha->addWidget(new QLabel(QStringLiteral("Motivo"), Notebook1->widget(pgMotivo)));
        edtMotivo = new dataaware::TEdit(Notebook1->widget(pgMotivo));
        edtMotivo->setObjectName(QStringLiteral("edtMotivo"));
        // Limits typing to whole numbers up to 999999. Qt withholds returnPressed while the text
        // does not satisfy the validator, so Enter in an empty field does nothing; the empty case
        // is caught by MotivoExit when the field loses the focus.
        edtMotivo->setValidator(new QIntValidator(0, 999999, edtMotivo));
        edtMotivo->setMaximumWidth(90);
        linha->addWidget(edtMotivo);
        b_motivo = new dataaware::TSpeedButton(QStringLiteral("b_motivo"), QStringLiteral("..."), QString(),
                                               Notebook1->widget(pgMotivo));
        linha->addWidget(b_motivo);
        lbMotivo = new dataaware::TLabel(Notebook1->widget(pgMotivo));
        lbMotivo->setObjectName(QStringLiteral("lbMotivo"));
        linha->addWidget(lbMotivo, 1);
        corpo[pgMotivo]->addLayout(linha);
        b_manutencaoMotivo = acao(pgMotivo, "b_manutencaoMotivo", QStringLiteral("Motivos de Devolução"), [this] {
            TF_MotivoDevolucao motivos(this);
            motivos.ShowModal();
        });
        b_motivo->OnClick = [this](QObject*) { ui::guarded([&] { b_motivoClick(); }); };
        edtMotivo->OnExit = [this](QObject*) { ui::guarded([&] { MotivoExit(); }); };
        connect(edtMotivo, &QLineEdit::returnPressed, this, [this] { ui::guarded([&] { MotivoExit(); }); });
        edtMotivo->OnKeyDown = [this](QObject*, ui::Word& key, ui::TShiftState) {
            if (key == ui::VK_F3)
                ui::guarded([&] { b_motivoClick(); });
        };
    }
    b_atualiza = acao(pgAtualiza, "b_atualiza", QStringLiteral("&Atualiza Pedido Devolvido"), [this] { b_atualizaClick(); });
    b_instrucao1 = acao(pgInstrucaoAbatimento, "b_instrucao1", QStringLiteral("&Instrução"),
                        [this] { InstrucaoClick(pgInstrucaoAbatimento); });
    b_instrucao2 = acao(pgInstrucaoIntegral, "b_instrucao2", QStringLiteral("&Instrução"),
                        [this] { InstrucaoClick(pgInstrucaoIntegral); });
    b_baixa = acao(pgBaixa, "b_baixa", QStringLiteral("&Baixa Título"), [this] { b_baixaClick(); });
    b_gerarPedido = acao(pgPedido, "b_gerarPedido", QStringLiteral("&Gerar Pedido"), [this] { b_gerarPedidoClick(); });
    b_instrucao5 = acao(pgInstrucao, "b_instrucao5", QStringLiteral("&Instrução"), [this] { InstrucaoClick(pgInstrucao); });
    b_tituloReceber = acao(pgTituloReceber, "b_tituloReceber", QStringLiteral("&Título a Receber"),
                           [this] { b_tituloReceberClick(); });
    b_exportacao = acao(pgCaixas, "b_exportacao", QStringLiteral("Exportação dos Produtos Expedidos"),
                        [this] { b_exportacaoClick(); });
    b_exportacaoManual = acao(pgCaixas, "b_exportacaoManual", QStringLiteral("Exportação dos Produtos - Manual"),
                              [this] { b_exportacaoManualClick(); });
    b_instrucao9 = acao(pgInstrucaoPagar, "b_instrucao9", QStringLiteral("&Instrução"),
                        [this] { InstrucaoClick(pgInstrucaoPagar); });
    b_tituloPagar9 = acao(pgInstrucaoPagar, "b_tituloPagar9", QStringLiteral("&Título Pagar"),
                          [this] { TituloPagar(pgInstrucaoPagar); });
    {
        auto* linha = new QHBoxLayout;
        linha->addWidget(new QLabel(QStringLiteral("Pedido"), Notebook1->widget(pgPedidoAbatimento)));
        edtPedidoAbatimento = new dataaware::TEdit(Notebook1->widget(pgPedidoAbatimento));
        edtPedidoAbatimento->setObjectName(QStringLiteral("edtPedidoAbatimento"));
        // Read-only, so an order number can enter only through the search, whose result
        // PedidoAbatimentoExit then checks.
        edtPedidoAbatimento->setReadOnly(true);
        edtPedidoAbatimento->setMaximumWidth(120);
        linha->addWidget(edtPedidoAbatimento);
        b_pedidoAbatimento = new dataaware::TSpeedButton(QStringLiteral("b_pedidoAbatimento"), QStringLiteral("..."),
                                                         QString(), Notebook1->widget(pgPedidoAbatimento));
        b_pedidoAbatimento->OnClick = [this](QObject*) { ui::guarded([&] { b_pedidoAbatimentoClick(); }); };
        edtPedidoAbatimento->OnKeyDown = [this](QObject*, ui::Word& key, ui::TShiftState) {
            if (key == ui::VK_F3)
                ui::guarded([&] { b_pedidoAbatimentoClick(); });
        };
        linha->addWidget(b_pedidoAbatimento);
        linha->addStretch(1);
        corpo[pgPedidoAbatimento]->addLayout(linha);
    }
    // AvancarClick relies on the order of the entries: index 0 leads to the instruction page,
    // index 1 opens the payable. Index 0 is preselected, so there is a valid choice from the
    // start.
    rgOpcao = new dataaware::TRadioGroup(QStringLiteral("rgOpcao"), QString(),
                                         {QStringLiteral("Instrução"), QStringLiteral("Título a Pagar")}, 1,
                                         Notebook1->widget(pgEscolha));
    rgOpcao->SetItemIndex(0);
    corpo[pgEscolha]->addWidget(rgOpcao);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Notebook1);
    resize(560, 330);

    // Gives the key of the new payable, or 0 when there is none. TituloPagar takes 0 as no title
    // created and then writes no link row.
    AbreTituloPagar = [this](double empresa, double favorecido, double valor) -> double {
        if (!finance::payables::TF_Titulo_Pagar::PodeGerarTituloDevolucao())
            return 0;
        finance::payables::TF_Titulo_Pagar lista(this);
        // Has to be open before the list query, which takes its company parameter from the current
        // row here.
        lista.Q_Empresa->Open();
        lista.Q_TituloPagar->Close();
        lista.Q_TituloPagar->ParamByName(QStringLiteral("empresa"))
            ->SetAsFloat(lista.Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
        lista.Q_TituloPagar->ParamByName(QStringLiteral("Chave"))->SetAsFloat(0);
        lista.Q_TituloPagar->Open();
        // The values of the return are handed over before Insert and ShowModal, so they are in
        // place when the new record is started and shown.
        lista.utiliza_devolucao = 1;
        lista.v_EmpresaDevolucao = empresa;
        lista.v_ClienteDevolucao = favorecido;
        lista.v_ValorDevolucao = valor;
        lista.F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
        lista.F_Titulo_Pagar_Detalhe->b_parcela->SetEnabled(false);
        lista.MainTable->Insert();
        lista.F_Titulo_Pagar_Detalhe->ShowModal();
        // A data set that is not back in browse state still holds an unposted record, so its key
        // must not be reported as a title; such a case gives 0.
        auto* f = lista.Q_TituloPagar->FindField(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
        return f && lista.Q_TituloPagar->State() == db::dsBrowse ? f->AsFloat() : 0;
    };
    AbreTransferencia = [this](double origem, double destino) {
        TF_ExportacaoProdutosExpedidos janela(this);
        janela.executandoDevolucao = true;
        // numero keeps both order numbers free of an exponent, however long they are within
        // fifteen digits.
        janela.nedtPedOrigem->setText(numero(origem));
        janela.nedtPedDestino->setText(numero(destino));
        janela.ShowModal();
    };
    // Created once and owned by the form; AbrePedido closes and reopens it for each new order, so
    // that NovoRegistro starts from a fresh result and not from the rows of an earlier one.
    Q_Pedido = CriaQueryPedidoDevolucao(this, nullptr);
    AbrePedido = [this](TF_DevolucaoMercadoriaAssistente&) {
        Q_Pedido->Close();
        Q_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(0);
        Q_Pedido->Open();
        TF_DevolucaoDigitacaoPedido janela(this, Q_Pedido, this);
        db::Query* tabela = Q_Pedido;
        janela.NovoRegistro(tabela);
    };
    AbreExportacaoManual = [this] {
        TF_DevolucaoExportacaoProdutosManual janela(this);
        janela.ShowModal();
    };
    AbreInstrucao = [this](const InstrucaoDevolucao& i) {
        finance::AbreInstrucaoDevolucao(this, i.sqlTitulos, i.pedido, i.codigoInstrucao, i.descricaoInstrucao, i.integral,
                                        i.idDevolucao);
    };
    AbreLiquidacao = [this](const LiquidacaoDevolucao& l) {
        finance::AbreLiquidacaoDevolucao(this, l.cliente, l.razaoSocial, l.integral, l.sqlTitulos);
    };
    AbreTituloReceber = [this](TF_DevolucaoMercadoriaAssistente&) {
        finance::TF_Titulo_Receber_Novo lista(this);
        lista.setWindowTitle(QStringLiteral("Títulos a Receber"));
        lista.Q_Empresa->Open();
        lista.Q_Titulo_Receber->Close();
        lista.Q_Titulo_Receber->ParamByName(QStringLiteral("empresa"))
            ->SetAsFloat(lista.Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
        lista.Q_Titulo_Receber->ParamByName(QStringLiteral("Chave"))->SetAsFloat(0);
        // The query takes one flag per title state. With all three set to S, no title is left out
        // because it is open, settled or overdue.
        for (const char* n : {"aberto", "liquidado", "vencido"})
            lista.Q_Titulo_Receber->ParamByName(QString::fromLatin1(n))->SetAsString(QStringLiteral("S"));
        lista.Q_Titulo_Receber->Open();
        // Starts a new title at once, as if the list's own button had been pressed; the list
        // window itself is not shown from here.
        lista.B_NovoClick(&lista);
    };
}

void TF_DevolucaoMercadoriaAssistente::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    // move takes the top left corner, so half the form is subtracted from the centre of the usable
    // screen. For a free area of 1920 x 1040 and a form of 560 x 330 that is (959, 519) - (279,
    // 164) = (680, 355).
    if (auto* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    ui::guarded([&] { FormShow(); });
}

void TF_DevolucaoMercadoriaAssistente::FormShow()
{
    // A context set beforehand is kept; otherwise the plugin's current one is taken. The handlers
    // use contexto_ without testing it, so the form must not go on without one and cancels itself
    // below.
    if (!contexto_)
        contexto_ = plugin::returnContext();
    if (!contexto_) {
        ui::MessageDlg(QStringLiteral("A devolução não foi informada."), ui::mtError, {ui::mbOK});
        setModalResult(ui::mrCancel);
        return;
    }
    sequencial_pedido_abatimento = 0;
    atualiza_item = false;
    // Kind 2 has no reason and no update step: it begins on pgInstrucao, whose Next finishes the
    // wizard but stays locked until the instruction window has been opened. The other kinds begin
    // with the reason and wait there for MotivoExit to open Next.
    if (tipo() == 2) {
        mostra(pgInstrucao);
        B_Voltar[pgInstrucao]->SetEnabled(false);
        B_Avancar[pgInstrucao]->SetCaption(kConcluir);
        B_Avancar[pgInstrucao]->SetEnabled(false);
    } else {
        mostra(pgMotivo);
        B_Avancar[pgMotivo]->SetEnabled(false);
    }
    B_Voltar[pgAtualiza]->SetEnabled(false);
    contexto_->assistenteAberto = 1;
}

// ---- page 6: reason ----

void TF_DevolucaoMercadoriaAssistente::MotivoExit()
{
    // Serves the field's exit, the Enter key and the search alike. An empty field and a typed 0
    // both convert to 0 and count as no reason given.
    const double motivo = edtMotivo->text().toDouble();
    if (motivo == 0) {
        ui::MessageDlg(QStringLiteral("É necessário informar o motivo da Devolução! "), ui::mtInformation, {ui::mbOK});
        edtMotivo->setFocus();
        return;
    }
    lbMotivo->SetCaption(frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.MOTIVO_DEVOLUCAO_VENDA"),
                                                 QStringLiteral("DESCRICAO"),
                                                 QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), QString(), motivo)
                             .toString());
    B_Avancar[pgMotivo]->SetEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::b_motivoClick()
{
    edtMotivo->setFocus();
    const QVariant v = framework::F_PesquisaGlobal2->Open(
        QStringLiteral("select /* PRG #5123 */ codigo_motivo_devolucao_venda \"Código\", descricao \"Descrição\" "
                       "from talvo_ven.motivo_devolucao_venda"),
        1, 2, 1, framework::pgWordSearch);
    if (v.isNull())
        return;
    // Filling the field from code does not make it lose the focus, so MotivoExit is called by hand
    // to show the description and open Next.
    edtMotivo->setText(v.toString());
    MotivoExit();
}

// ---- page 10: the other order of the abatement ----

double TF_DevolucaoMercadoriaAssistente::representantePedido() const
{
    // Used by the search and by the check after it, so that both filter by the same
    // representative.
    return frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.PEDIDO"), QStringLiteral("CODIGO_REPRESENTANTE"),
                                   QStringLiteral("SEQUENCIAL_PEDIDO"), QString(), contexto_->pedido)
        .toDouble();
}

void TF_DevolucaoMercadoriaAssistente::b_pedidoAbatimentoClick()
{
    edtPedidoAbatimento->setFocus();
    // Works on a copy of the lines, so Q_ValidaPedido itself keeps the order condition for the
    // check.
    QStringList linhas = Q_ValidaPedido->SQL().lines();
    linhas.removeLast(); // without its order condition
    QString sql = linhas.join(u'\n');
    // The search takes plain SQL: the customer and the representative go in as numbers.
    sql.replace(QStringLiteral(":codigo_cliente"), numero(contexto_->cliente));
    sql.replace(QStringLiteral(":codigo_representante"), numero(representantePedido()));
    const QVariant v = framework::F_PesquisaGlobal2->Open(sql, 1, 1, 1, framework::pgWordSearch);
    if (v.isNull())
        return;
    edtPedidoAbatimento->setText(v.toString());
    PedidoAbatimentoExit();
}

void TF_DevolucaoMercadoriaAssistente::PedidoAbatimentoExit()
{
    // An empty field gives 0 and leaves the earlier state as it is. Otherwise the query decides,
    // this time with its order condition: a row stores the number for b_atualizaClick and opens
    // Next, no row locks Next.
    const double valor = edtPedidoAbatimento->text().toDouble();
    if (valor <= 0)
        return;
    Q_ValidaPedido->Close();
    Q_ValidaPedido->ParamByName(QStringLiteral("codigo_cliente"))->SetAsFloat(contexto_->cliente);
    Q_ValidaPedido->ParamByName(QStringLiteral("codigo_representante"))->SetAsFloat(representantePedido());
    Q_ValidaPedido->ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(valor);
    Q_ValidaPedido->Open();
    if (!Q_ValidaPedido->IsEmpty()) {
        sequencial_pedido_abatimento = valor;
        B_Avancar[pgPedidoAbatimento]->SetEnabled(true);
    } else
        B_Avancar[pgPedidoAbatimento]->SetEnabled(false);
}

// ---- page 0: recording the return ----

bool TF_DevolucaoMercadoriaAssistente::pedidoAgrupado(double& pedidoGrupo, double& notaGrupo)
{
    // On false the two output arguments stay untouched, and b_atualizaClick relies on that: it
    // puts the order's own invoice into the second one beforehand and keeps it when there is no
    // group. If the query finds several rows, the first one counts.
    if (contexto_->pedidoAgrupado != 1)
        return false;
    Q_PedidoAgrupado->Close();
    Q_PedidoAgrupado->ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(contexto_->pedido);
    Q_PedidoAgrupado->Open();
    if (Q_PedidoAgrupado->IsEmpty())
        return false;
    pedidoGrupo = Q_PedidoAgrupado->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat();
    notaGrupo = Q_PedidoAgrupado->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat();
    return true;
}

void TF_DevolucaoMercadoriaAssistente::b_atualizaClick()
{
    // Records the return in two steps: the stored procedure creates it and gives its id, then
    // atualiza_pedido runs with that id for each returned item. The whole update hangs on this one
    // question; after a No nothing has changed and the button can be pressed again.
    if (ui::MessageDlg(QStringLiteral("Confirma atualização do pedido? "), ui::mtConfirmation, {ui::mbYes, ui::mbNo})
        != ui::mrYes)
        return;
    const int k = tipo();
    // quebraPeso is tested first and overrides the kind: kind 1 with it set becomes Q, not R.
    // Kinds without a branch of their own, such as 0, 6 and 7, end as D. The letter is kept in a
    // member because pedidoDosTitulos tests it on the later pages.
    if (contexto_->quebraPeso)
        tipo_devolucao = QStringLiteral("Q");
    else if (k == 3 || k == 4)
        tipo_devolucao = QStringLiteral("B");
    else if (k == 1)
        tipo_devolucao = QStringLiteral("R");
    else if (k == 8)
        tipo_devolucao = QStringLiteral("O");
    else
        tipo_devolucao = QStringLiteral("D");
    const double motivo = edtMotivo->text().toDouble();

    // The return and the update of every item are one unit: a failure leaves nothing,
    // so a retry records the return once.
    db::Database& banco = frame::Data_Base();
    // A transaction already running on the connection is joined; only one begun here is committed
    // or rolled back below.
    const bool propria = !banco.InTransaction();
    try {
        if (propria)
            banco.StartTransaction();
        // nota starts as the context's invoice and is replaced only when a grouping order is
        // found. The number of that order is fetched along with it but not used here.
        double pedidoGrupo = 0, nota = contexto_->notaSaida;
        pedidoAgrupado(pedidoGrupo, nota);
        StoredProc1->ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO"))->SetAsFloat(contexto_->pedido);
        StoredProc1->ParamByName(QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA"))->SetAsFloat(nota);
        StoredProc1->ParamByName(QStringLiteral("P_CODIGO_MOTIVO_DEVOLUCAO"))->SetAsFloat(motivo);
        auto* abatimento = StoredProc1->ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO_ABATIMENTO"));
        // Without another order the parameter is sent as null and not as 0, which would look like
        // an order number.
        if (sequencial_pedido_abatimento != 0)
            abatimento->SetAsFloat(sequencial_pedido_abatimento);
        else
            abatimento->Clear();
        StoredProc1->ParamByName(QStringLiteral("P_TIPO_DEVOLUCAO"))->SetAsString(tipo_devolucao);
        StoredProc1->ExecProc();
        const double id = StoredProc1->ParamByName(QStringLiteral("P_ID_DEVOLUCAO_PEDIDO"))->AsFloat();

        // A context without an item list records the return alone. The walk moves the host's
        // cursor and leaves it at the end.
        if (db::DataSet* itens = contexto_->itens) {
            for (itens->First(); !itens->Eof(); itens->Next()) {
                db::Query q;
                q.SetDatabase(&banco);
                q.SQL().setLines({
                    QStringLiteral(" begin /* PRG #5123 */ "),
                    QStringLiteral("   talvo_ven.pkg_devolucao_pedido.atualiza_pedido(id_devolucao_pedido => :id_devolucao_pedido,"),
                    QStringLiteral("     sequencial_pedido => :sequencial_pedido, codigo_motivo_devolucao => :codigo_motivo_devolucao,"),
                    QStringLiteral("     sequencial_produto => :sequencial_produto, tipo_devolucao => :tipo_devolucao,"),
                    QStringLiteral("     desconto => :desconto, quantidade_devolvida => :quantidade_devolvida,"),
                    QStringLiteral("     sequencial_pedido_abatimento => :sequencial_pedido_abatimento); "),
                    QStringLiteral(" end; "),
                });
                q.ParamByName(QStringLiteral("id_devolucao_pedido"))->SetAsFloat(id);
                q.ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(contexto_->pedido);
                q.ParamByName(QStringLiteral("codigo_motivo_devolucao"))->SetAsFloat(motivo);
                q.ParamByName(QStringLiteral("sequencial_produto"))
                    ->SetAsFloat(itens->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->AsFloat());
                q.ParamByName(QStringLiteral("tipo_devolucao"))->SetAsString(tipo_devolucao);
                q.ParamByName(QStringLiteral("desconto"))->SetAsFloat(itens->FieldByName(QStringLiteral("DESCONTO"))->AsFloat());
                q.ParamByName(QStringLiteral("quantidade_devolvida"))
                    ->SetAsFloat(itens->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat());
                auto* ab = q.ParamByName(QStringLiteral("sequencial_pedido_abatimento"));
                // Unlike StoredProc1, this query has no parameters declared beforehand, so the
                // type is set before a possible Clear.
                ab->SetDataType(db::ftFloat);
                if (sequencial_pedido_abatimento != 0)
                    ab->SetAsFloat(sequencial_pedido_abatimento);
                else
                    ab->Clear();
                q.ExecSQL();
            }
        }
        if (propria)
            banco.Commit();
        // Handed over only after the commit step, because the instructions and the payable link
        // treat this id as a recorded return.
        contexto_->idDevolucaoPedido = id;
        ui::MessageDlg(QStringLiteral("Processamento Concluído!"), ui::mtInformation, {ui::mbOK});
        // This flag disables the update button at the end of the method. Together with the closed
        // Back button it keeps the same return from being recorded twice.
        atualiza_item = true;
        B_Voltar[pgAtualiza]->SetEnabled(false);
        B_Avancar[pgAtualiza]->SetEnabled(true);
    } catch (const ui::SilentAbort&) {
        // A silent abort is meant to end quietly, so the work is undone without a further message;
        // the update button stays enabled for another try.
        if (propria && banco.InTransaction())
            banco.Rollback();
        atualiza_item = false;
    } catch (const std::exception& e) {
        if (propria && banco.InTransaction())
            banco.Rollback();
        atualiza_item = false;
        contexto_->idDevolucaoPedido = 0;
        // Next stays locked because the later pages need a recorded return, while Back and the
        // update button open again, so the user can correct the reason and retry.
        B_Avancar[pgAtualiza]->SetEnabled(false);
        B_Voltar[pgAtualiza]->SetEnabled(true);
        b_atualiza->SetEnabled(!atualiza_item);
        ui::MessageDlg(QStringLiteral("Não foi possível atualizar o pedido devolvido:\r")
                           + frame::TraduzMensagem(QString::fromUtf8(e.what())),
                       ui::mtError, {ui::mbOK});
        return;
    }
    b_atualiza->SetEnabled(!atualiza_item);
}

// ---- instruction pages 1, 2, 5 and 9 ----

double TF_DevolucaoMercadoriaAssistente::pedidoDosTitulos()
{
    // Picks the order whose titles receive the instruction: for letter O the other sale chosen on
    // page 10, else the grouping order if there is one, else the returned order. The letter is set
    // by b_atualizaClick, so a return of kind 8 must have passed the update before this gives the
    // right order.
    if (tipo_devolucao == QLatin1String("O"))
        return sequencial_pedido_abatimento;
    double grupo = 0, nota = 0;
    return pedidoAgrupado(grupo, nota) ? grupo : contexto_->pedido;
}

QVariant TF_DevolucaoMercadoriaAssistente::instrucaoPreset(bool paginaIntegral) const
{
    // Suggests an instruction code from the parameters, and a null value where there is no
    // suggestion, as for kinds 2 and 7. The first match wins: kind 0 with quebraPeso takes
    // classificacao_sem_envio even if the return is partial, and codigo_instrucao_parcial only
    // without it. The integral page knows suggestions for kinds 0 and 1 alone.
    const int k = tipo();
    const auto& par = contexto_->parametros;
    if (paginaIntegral) {
        if ((k == 0 || k == 1) && !integral())
            return par.value(QStringLiteral("codigo_instrucao_parcial"));
        if ((k == 0 || k == 1) && integral())
            return par.value(QStringLiteral("codigo_instrucao_integral"));
        return {};
    }
    if ((k == 0 && contexto_->quebraPeso) || k == 6)
        return par.value(QStringLiteral("classificacao_sem_envio"));
    if ((k == 0 || k == 1) && !integral())
        return par.value(QStringLiteral("codigo_instrucao_parcial"));
    if (k == 0 || k == 1)
        return par.value(QStringLiteral("codigo_instrucao_integral"));
    if (k == 3 || k == 4)
        return par.value(QStringLiteral("codigo_bonificacao"));
    if (k == 8)
        return par.value(QStringLiteral("devolucao_outra_venda_s_envio"));
    return {};
}

void TF_DevolucaoMercadoriaAssistente::InstrucaoClick(int pagina)
{
    // One body serves four pages. The integral page works on the returned order itself, the other
    // three on the order given by pedidoDosTitulos.
    const bool paginaIntegral = pagina == pgInstrucaoIntegral;
    // On page 9 the instruction and the payable exclude each other: this locks the payable button,
    // and TituloPagar locks b_instrucao9 in turn. AvancarClick frees both when it enters the page.
    if (!paginaIntegral)
        b_tituloPagar9->SetEnabled(false);
    InstrucaoDevolucao instrucao;
    instrucao.sqlTitulos = contexto_->sqlTitulos;
    instrucao.integral = paginaIntegral;
    instrucao.idDevolucao = contexto_->idDevolucaoPedido;
    if (paginaIntegral)
        instrucao.pedido = contexto_->pedido;
    else
        instrucao.pedido = pedidoDosTitulos();
    instrucao.codigoInstrucao = instrucaoPreset(paginaIntegral);
    // Without a suggested code there is nothing to look up, and the description stays empty.
    if (!instrucao.codigoInstrucao.isNull())
        instrucao.descricaoInstrucao = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.INSTRUCAO_COBRANCA"),
                                                               QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"),
                                                               QString(), instrucao.codigoInstrucao)
                                           .toString();
    // Closes the way back and opens Next once the window has been used. The buttons of the three
    // non-integral pages are switched together, so this need not know which of them made the call.
    auto depois = [&] {
        if (paginaIntegral) {
            B_Voltar[pgInstrucaoIntegral]->SetEnabled(false);
            B_Avancar[pgInstrucaoIntegral]->SetEnabled(true);
            return;
        }
        B_Voltar[pgInstrucaoPagar]->SetEnabled(false);
        B_Avancar[pgInstrucaoPagar]->SetEnabled(true);
        B_Voltar[pgInstrucaoAbatimento]->SetEnabled(false);
        B_Avancar[pgInstrucaoAbatimento]->SetEnabled(true);
        B_Avancar[pgInstrucao]->SetEnabled(true);
    };
    try {
        if (AbreInstrucao)
            AbreInstrucao(instrucao);
    } catch (...) {
        // Done after an exception as well: an instruction may have been stored before it, so the
        // user must be able to go on, and the error still reaches ui::guarded.
        depois();
        throw;
    }
    depois();
}

void TF_DevolucaoMercadoriaAssistente::b_baixaClick()
{
    LiquidacaoDevolucao l;
    l.cliente = contexto_->cliente;
    l.razaoSocial = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                            QStringLiteral("CODIGO_CLIENTE"), QString(), contexto_->cliente)
                        .toString();
    // Settlement in full applies to kinds 0 and 1; for any other kind the window gets false even
    // if integral() holds.
    l.integral = (tipo() == 0 || tipo() == 1) && integral();
    l.sqlTitulos = contexto_->sqlTituloAberto;
    try {
        if (AbreLiquidacao)
            AbreLiquidacao(l);
    } catch (...) {
        // The same switching as on the normal exit, so an error in the settlement window does not
        // leave the user stuck on this page.
        B_Voltar[pgBaixa]->SetEnabled(false);
        B_Avancar[pgBaixa]->SetEnabled(true);
        throw;
    }
    B_Voltar[pgBaixa]->SetEnabled(false);
    B_Avancar[pgBaixa]->SetEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::b_gerarPedidoClick()
{
    frame::LimpaClausulaIn(0);
    try {
        if (AbrePedido)
            AbrePedido(*this);
    } catch (...) {
        // The replacement order may exist by now even if the window ended in an exception, so Back
        // is closed and the route leads on to the boxes.
        B_Voltar[pgPedido]->SetEnabled(false);
        B_Avancar[pgPedido]->SetEnabled(true);
        throw;
    }
    B_Voltar[pgPedido]->SetEnabled(false);
    B_Avancar[pgPedido]->SetEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::NumeraNovoPedido()
{
    // The number has to be drawn first, because the occurrence is recorded for it. It stays in
    // pedido, which b_exportacaoClick later uses as the destination of the boxes.
    pedido = ProximoPedido(contexto_->empresa);
    v_controla_numeracao_pedido = GravaOcorrenciaPedido(pedido, contexto_->empresa);
}

void TF_DevolucaoMercadoriaAssistente::b_tituloReceberClick()
{
    // Set before the window opens, so that it already holds while the title is entered. Back is
    // not switched here, unlike on the order page: VoltarClick can still return to the
    // instruction.
    titulo_devolucao = true;
    try {
        if (AbreTituloReceber)
            AbreTituloReceber(*this);
    } catch (...) {
        B_Avancar[pgTituloReceber]->SetEnabled(true);
        throw;
    }
    B_Avancar[pgTituloReceber]->SetEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::TituloPagar(int pagina)
{
    // Opens the payable window and acts on the key it gives: a key other than 0 is linked to the
    // return and changes the page's buttons, 0 writes no link. The link row needs
    // contexto_->idDevolucaoPedido, so the update has to come before.
    if (pagina == pgInstrucaoPagar)
        b_instrucao9->SetEnabled(false);
    // Reset first, so a call that creates no title cannot link the one from an earlier call again.
    gerou_titulo = 0;
    if (AbreTituloPagar)
        gerou_titulo = AbreTituloPagar(contexto_->empresa, contexto_->favorecido, contexto_->valorDevolucao);
    if (gerou_titulo != 0) {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({
            QStringLiteral(" INSERT INTO /*PRG #5123*/ talvo_ven.devolucao_pedido_pagar "),
            QStringLiteral("   (id_devolucao_pedido_pagar, id_devolucao_pedido, sequencial_titulo_pagar) "),
            QStringLiteral(" VALUES (talvo_ven.sq_devolucao_pedido_pagar.NEXTVAL, :id_devolucao_pedido, :sequencial_titulo_pagar) "),
        });
        q.ParamByName(QStringLiteral("id_devolucao_pedido"))->SetAsFloat(contexto_->idDevolucaoPedido);
        q.ParamByName(QStringLiteral("sequencial_titulo_pagar"))->SetAsFloat(gerou_titulo);
        q.ExecSQL();
    }
    const bool com = gerou_titulo != 0;
    switch (pagina) {
    case pgAtualiza:
        // For kind 7 the first Next calls this method. If it creates title 4512, the caption
        // becomes kConcluir and Back, Cancel and the update are locked, so the second Next ends
        // the wizard. With 0 the caption is an ordinary one, and the next click opens the payable
        // window again.
        B_Avancar[pgAtualiza]->SetCaption(com ? kConcluir : QStringLiteral("&Avançar"));
        B_Avancar[pgAtualiza]->SetEnabled(true);
        B_Voltar[pgAtualiza]->SetEnabled(!com);
        B_Cancelar[pgAtualiza]->SetEnabled(!com);
        b_atualiza->SetEnabled(!com);
        break;
    case pgInstrucaoPagar:
        B_Voltar[pgInstrucaoPagar]->SetEnabled(!com);
        B_Avancar[pgInstrucaoPagar]->SetEnabled(true);
        B_Cancelar[pgAtualiza]->SetEnabled(!com);
        b_atualiza->SetEnabled(!com);
        break;
    case pgEscolha:
        // A created title turns Next into kConcluir, so the following click ends the wizard
        // instead of opening a second payable. Without one the page stays as it is and the other
        // option can still be chosen.
        if (com) {
            B_Avancar[pgEscolha]->SetCaption(kConcluir);
            B_Voltar[pgEscolha]->SetEnabled(false);
            B_Cancelar[pgEscolha]->SetEnabled(true);
        }
        break;
    default:
        break;
    }
}

// ---- page 8: the dispatched boxes ----

void TF_DevolucaoMercadoriaAssistente::b_exportacaoClick()
{
    // A full return of kind 1 moves the boxes in one go after a question; any other case opens the
    // transfer window with both order numbers filled in. pedido must have been numbered by
    // NumeraNovoPedido before, as it is the destination in both.
    if (tipo() == 1 && integral()) {
        if (ui::MessageDlg(QStringLiteral("Deseja exportar todas as caixas do pedido origem (") + numero(contexto_->pedido)
                               + QStringLiteral(") para o pedido destino (") + numero(pedido)
                               + QStringLiteral(") gerado?"),
                           ui::mtConfirmation, {ui::mbYes, ui::mbNo})
            != ui::mrYes)
            return;
        // All the boxes of the returned order, as the transfer window's ">>" moves them.
        db::Query origem;
        origem.SetDatabase(&frame::Data_Base());
        origem.SQL().Add(QStringLiteral("SELECT COUNT(1) FROM talvo_ven.pedido WHERE sequencial_pedido = :p"));
        origem.ParamByName(QStringLiteral("p"))->SetAsFloat(contexto_->pedido);
        origem.Open();
        TransferenciaCaixas t;
        t.pedidoOrigem = contexto_->pedido;
        t.pedidoDestino = pedido;
        // The returned order counts as local if its row is found on this connection, otherwise as
        // remote. The list query below is chosen by the same answer, so list and transfer agree on
        // where the boxes are.
        t.linkOrigem = origem.Fields()[0]->AsInteger() > 0 ? kLinkLocal : kLinkRemoto;
        // the new order is looked up as the window's destination box looks it up
        t.linkDestino = LocalizaPedido(t.pedidoDestino, QStringLiteral("   AND p.situacao NOT IN ('F', 'C')\n"));
        // An empty link means the destination was not found among the orders outside the
        // situations F and C. This is tested before the boxes are read, so a refusal moves
        // nothing.
        if (t.linkDestino.isEmpty()) {
            ui::MessageDlg(QStringLiteral("Pedido Inexistente, Cancelado ou já Faturado!"), ui::mtError, {ui::mbOK});
            ui::Abort();
        }
        t.devolucao = true;
        t.todas = true;
        db::Query lista;
        lista.SetDatabase(&frame::Data_Base());
        lista.SQL().Add(SqlListaCaixas(t.linkOrigem == kLinkRemoto));
        lista.ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(t.pedidoOrigem);
        lista.ParamByName(QStringLiteral("codigo_produto"))->SetAsString(QStringLiteral("0"));
        // The rows are gathered in t before TransfereCaixas runs, so no box is moved while the
        // list is still being read.
        for (lista.Open(); !lista.Eof(); lista.Next()) {
            CaixaTransferencia c;
            c.idItemPedidoLote = lista.FieldByName(QStringLiteral("ID_ITEM_PEDIDO_LOTE"))->AsFloat();
            c.sequencialItemPedido = lista.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->AsFloat();
            c.sequencialProdutoExpedido = lista.FieldByName(QStringLiteral("PRODUTO_EXPEDIDO"))->AsFloat();
            c.numeroCaixa = lista.FieldByName(QStringLiteral("NUMERO_CAIXA"))->AsString();
            c.produto = lista.FieldByName(QStringLiteral("PRODUTO"))->AsString();
            t.caixas << c;
        }
        // An empty list is not stopped here; TransfereCaixas is told of it through this flag.
        t.listaVazia = t.caixas.isEmpty();
        TransfereCaixas(t);
        return;
    }
    if (AbreTransferencia)
        AbreTransferencia(contexto_->pedido, pedido);
}

void TF_DevolucaoMercadoriaAssistente::b_exportacaoManualClick()
{
    if (AbreExportacaoManual)
        AbreExportacaoManual();
}

// ---- navigation ----

void TF_DevolucaoMercadoriaAssistente::concluir()
{
    // The outcome is stored before the form goes away. In a modal run the result ends the loop; a
    // form shown without one would stay open, hence the close below.
    contexto_->concluido = true;
    setModalResult(ui::mrOk);
    if (!inModalRun())
        close();
}

void TF_DevolucaoMercadoriaAssistente::AvancarClick(int pagina)
{
    // Kinds 0 and 3 go from the reason through the update to an instruction and end there. Kind 1
    // goes on from the update to the new order, the boxes and the choice between instruction and
    // payable. Kind 6 goes to page 9 after the update, and kind 8 asks for the other order before
    // it. A page whose work is still to be done is normally entered with Next locked, and its
    // handler opens it.
    const int k = tipo();
    auto* b = B_Avancar[pagina];
    switch (pagina) {
    case pgMotivo:
        // Kind 2 has no branch here, because FormShow starts it beyond this page.
        if (k == 0 || k == 1 || k == 3 || k == 4 || k == 6 || k == 7) {
            mostra(pgAtualiza);
            B_Voltar[pgAtualiza]->SetEnabled(true);
            B_Avancar[pgAtualiza]->SetEnabled(false);
        } else if (k == 8) {
            // The other order has to be known before the update, since b_atualizaClick passes it
            // to the procedure and to each item.
            mostra(pgPedidoAbatimento);
            B_Avancar[pgPedidoAbatimento]->SetEnabled(false);
            B_Voltar[pgPedidoAbatimento]->SetEnabled(true);
            B_Cancelar[pgPedidoAbatimento]->SetEnabled(true);
        }
        break;
    case pgAtualiza:
        if (k == 0 || k == 3) {
            mostra(pgInstrucaoAbatimento);
            B_Voltar[pgInstrucaoAbatimento]->SetEnabled(true);
            B_Avancar[pgInstrucaoAbatimento]->SetCaption(kConcluir);
            B_Avancar[pgInstrucaoAbatimento]->SetEnabled(false);
        } else if (k == 1) {
            mostra(pgPedido);
            B_Voltar[pgPedido]->SetEnabled(true);
            B_Avancar[pgPedido]->SetCaption(kAvancar);
            B_Avancar[pgPedido]->SetEnabled(false);
        } else if (k == 6) {
            mostra(pgInstrucaoPagar);
            b_instrucao9->SetEnabled(true);
            b_tituloPagar9->SetEnabled(true);
        } else if (k == 4) {
            // Kind 4 ends right here if the category of the order has operation B. Otherwise the
            // instruction page gets kAvancar instead of kConcluir, so that its Next leads on to
            // the new receivable title.
            Q_Verifica_Categoria->Close();
            Q_Verifica_Categoria->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(contexto_->pedido);
            Q_Verifica_Categoria->Open();
            if (!Q_Verifica_Categoria->IsEmpty()
                && Q_Verifica_Categoria->FieldByName(QStringLiteral("OPERACAO_CATEGORIA"))->AsString() == QLatin1String("B")) {
                concluir();
                return;
            }
            mostra(pgInstrucaoAbatimento);
            B_Voltar[pgInstrucaoAbatimento]->SetEnabled(true);
            B_Avancar[pgInstrucaoAbatimento]->SetCaption(kAvancar);
            B_Avancar[pgInstrucaoAbatimento]->SetEnabled(false);
        } else if (k == 7) {
            // One button has two jobs: it opens the payable and, once TituloPagar has changed its
            // caption, ends the wizard.
            if (b->Caption() == kConcluir)
                concluir();
            else
                TituloPagar(pgAtualiza);
        } else if (k == 8) {
            mostra(pgInstrucao);
            B_Voltar[pgInstrucao]->SetEnabled(true);
            B_Avancar[pgInstrucao]->SetCaption(kConcluir);
            B_Avancar[pgInstrucao]->SetEnabled(false);
        }
        break;
    case pgInstrucaoAbatimento:
        // Kind 4 is the one that arrives here with kAvancar; the other routes set kConcluir when
        // they enter this page.
        if (b->Caption() == kConcluir)
            concluir();
        else {
            mostra(pgTituloReceber);
            B_Avancar[pgTituloReceber]->SetEnabled(false);
        }
        break;
    case pgInstrucaoIntegral:
        mostra(pgBaixa);
        B_Voltar[pgBaixa]->SetEnabled(true);
        B_Avancar[pgBaixa]->SetEnabled(false);
        break;
    case pgBaixa:
    case pgTituloReceber:
    case pgInstrucaoPagar:
        concluir();
        break;
    case pgPedido:
        mostra(pgCaixas);
        // Manual export is offered only under the setting METODO_E, which is read again whenever
        // the page is entered from the order page.
        b_exportacaoManual->SetVisible(frame::ValorConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString()
                                       == QLatin1String("METODO_E"));
        break;
    case pgInstrucao:
        if (b->Caption() == kConcluir)
            concluir();
        else {
            mostra(pgPedido);
            B_Voltar[pgPedido]->SetEnabled(true);
            B_Avancar[pgPedido]->SetEnabled(false);
        }
        break;
    case pgCaixas:
        if (k == 1) {
            mostra(pgEscolha);
            B_Voltar[pgEscolha]->SetEnabled(true);
            // Open at once, since the radio group already holds a choice and the page has no work
            // of its own to wait for.
            B_Avancar[pgEscolha]->SetEnabled(true);
            B_Cancelar[pgEscolha]->SetEnabled(true);
        } else if (k == 0 && integral()) {
            mostra(pgInstrucaoIntegral);
            B_Voltar[pgInstrucaoIntegral]->SetEnabled(true);
            B_Avancar[pgInstrucaoIntegral]->SetEnabled(false);
        } else if (k == 7) {
            mostra(pgInstrucaoAbatimento);
            B_Voltar[pgInstrucaoAbatimento]->SetEnabled(true);
            B_Avancar[pgInstrucaoAbatimento]->SetCaption(kConcluir);
            B_Avancar[pgInstrucaoAbatimento]->SetEnabled(false);
        }
        break;
    case pgPedidoAbatimento:
        mostra(pgAtualiza);
        B_Voltar[pgAtualiza]->SetEnabled(true);
        B_Avancar[pgAtualiza]->SetEnabled(false);
        break;
    case pgEscolha:
        // This caption appears here only after TituloPagar has created a title. It is tested
        // first, so the selected option no longer matters and no second payable is opened.
        if (b->Caption() == kConcluir) {
            contexto_->assistenteAberto = 0;
            concluir();
        } else if (k == 1 && rgOpcao->ItemIndex() == 0) {
            mostra(pgInstrucaoAbatimento);
            B_Voltar[pgInstrucaoAbatimento]->SetEnabled(true);
            B_Avancar[pgInstrucaoAbatimento]->SetCaption(kConcluir);
            B_Avancar[pgInstrucaoAbatimento]->SetEnabled(false);
        } else if (k == 1)
            TituloPagar(pgEscolha);
        break;
    default:
        break;
    }
}

void TF_DevolucaoMercadoriaAssistente::VoltarClick(int pagina)
{
    // The way back is worked out from the kind, because several routes share a page: from
    // pgInstrucaoAbatimento kind 1 returns to the choice, kind 0 to the update. Kind 2 has no
    // branch for pgInstrucao, which fits the Back button FormShow has locked there.
    const int k = tipo();
    switch (pagina) {
    case pgAtualiza:
        mostra(pgMotivo);
        break;
    case pgInstrucaoAbatimento:
    case pgInstrucao:
    case pgInstrucaoPagar:
        if (k == 1)
            mostra(pgEscolha);
        else if (k == 0 || k == 3 || k == 4 || k == 6 || k == 7 || k == 8)
            mostra(pgAtualiza);
        break;
    case pgInstrucaoIntegral:
        if (k == 1 && integral())
            mostra(pgPedido);
        else if (k == 0 && integral())
            mostra(pgAtualiza);
        break;
    case pgBaixa:
        mostra(pgInstrucaoIntegral);
        break;
    case pgPedido:
        if (k == 1)
            mostra(pgAtualiza);
        break;
    case pgTituloReceber:
        mostra(pgInstrucaoAbatimento);
        B_Voltar[pgInstrucaoAbatimento]->SetEnabled(true);
        // Next is locked again, so the instruction window has to be opened once more before the
        // title page can be reached.
        B_Avancar[pgInstrucaoAbatimento]->SetEnabled(false);
        break;
    case pgCaixas:
        mostra(pgPedido);
        // The order entry has been used already, so the page is shown in its finished state: Back
        // closed and Next open.
        B_Voltar[pgPedido]->SetEnabled(false);
        B_Avancar[pgPedido]->SetEnabled(true);
        break;
    case pgPedidoAbatimento:
        mostra(pgMotivo);
        break;
    case pgEscolha:
        mostra(pgCaixas);
        break;
    default:
        break;
    }
}

void TF_DevolucaoMercadoriaAssistente::CancelarClick(int pagina)
{
    // The reason page comes before the wizard has written anything, so it cancels without a
    // question.
    if (pagina != pgMotivo
        && ui::MessageDlg(QStringLiteral("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? "),
                          ui::mtWarning, {ui::mbYes, ui::mbNo})
            != ui::mrYes)
        return;
    // Either the list or the undo may be absent from the context; then the wizard just closes with
    // the cancel result.
    if (db::DataSet* itens = contexto_->itens; itens && contexto_->desfazItem) {
        // The host's undo removes the current item; an undo that leaves its row in
        // place would loop forever, so the loop stops when the list stops shrinking.
        itens->First();
        int restantes = itens->RecordCount();
        while (!itens->IsEmpty()) {
            contexto_->desfazItem();
            itens->Next();
            // With three rows and a working undo the counts are 2, 1 and 0, and the loop ends on
            // the empty list. If the first undo leaves its row, the count is still 3, not below
            // restantes, and the loop breaks.
            const int agora = itens->RecordCount();
            if (agora >= restantes)
                break;
            restantes = agora;
        }
    }
    contexto_->concluido = false;
    setModalResult(ui::mrCancel);
    if (!inModalRun())
        close();
}

} // namespace talvo::invoicing
