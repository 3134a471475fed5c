#include "host/ShowInvoicingDialogs.h"

#include "host/BusinessWindows.h"
#include "host/RepasseDialogos.h"
#include "host/ReturnWindow.h"

#include "edoc/U_NFe.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDocObservacao.h"
#include "edoc/U_eDocSetaChaveNFSe.h"
#include "edoc/U_eDocValidaNumeroNota.h"
#include "edoc/U_eDoc_Impressao_Comprovantes.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/templates/U_eDocImpressaoDocumentos.h"
#include "finance/receivables/slips/U_EdocImpressaoBoleto.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/RelatorioDataSet.h"
#include "framework/U_Preview.h"
#include "framework/U_RelatorioExportar.h"
#include "invoicing/U_DevolucaoExportacaoProdutosManual.h"
#include "invoicing/U_DevolucaoMercadoriaAssistente.h"
#include "invoicing/U_Frete_CTRC_Nota.h"
#include "invoicing/U_Fretes_CTRC_Detalhe.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Nota_Faturada_Dialogos.h"
#include "invoicing/U_Receituarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/HostContexts.h"
#include "platform/ui/DialogBackend.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Cancela.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Container.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Item.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Item_Exportacao.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Tributacao.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <memory>
#include <vector>

namespace talvo::host {

namespace {

// A window of the host's list (BusinessWindows), as the opener of a dialog; the frame is bound.
QWidget* janelaDaLista(const char* nome)
{
    return createBusinessWindow(QString::fromLatin1(nome), nullptr);
}

// The dialog stands on its own; when it goes, `antes` runs (the opener lets go of it) and
// its opener goes too.
template <class Dialogo>
QWidget* sobre(Dialogo* dialogo, QObject* dono, std::function<void()> antes = {})
{
    if (!dialogo->isWindow())
        dialogo->setWindowFlag(Qt::Window);
    QObject::connect(dialogo, &QObject::destroyed, dono, [dono, antes] {
        if (antes)
            antes();
        dono->deleteLater();
    });
    return dialogo;
}

// "Altera" of a list's editor: the editor over the row the query stands on, in edit state
// (its modal run left out).
template <class Editor>
Editor* alterando(Editor* editor, db::Query* q)
{
    editor->MainTable = q;
    q->Edit();
    return editor;
}

// Runs the opener's own step with every window it runs modally shown and left standing
// (the answers to its messages come from the back end in use).
class ModalDeixadoAberto : public RepasseDialogos {
public:
    void runModal(QWidget& window) override { window.show(); }
};

QVariant campo(const char* tabela, const char* coluna, const char* chave, double valor)
{
    return frame::BuscaCampoTabela(QString::fromLatin1(tabela), QString::fromLatin1(coluna), QString::fromLatin1(chave),
                                   QString(), valor);
}

// ---- Faturamento ----

// The goods-return wizard over the host's return of the demo company's first invoiced
// order, as the return window's "&Assistente" opens it.
invoicing::TF_DevolucaoMercadoriaAssistente* assistenteDevolucao(ReturnWindow*& devolucao)
{
    devolucao = new ReturnWindow(1);
    devolucao->preencheContexto();
    auto* assistente = new invoicing::TF_DevolucaoMercadoriaAssistente(devolucao);
    assistente->setContexto(&devolucao->contexto);
    return assistente;
}

QWidget* assistente()
{
    ReturnWindow* devolucao = nullptr;
    auto* janela = assistenteDevolucao(devolucao);
    return sobre(janela, devolucao);
}

// The hand-typed dispatch of the wizard's step over the demo's open order 9102, the one
// a replacement order posted from the return order entry stands for (key 0).
QWidget* exportacaoManual()
{
    ReturnWindow* devolucao = nullptr;
    auto* assistente = assistenteDevolucao(devolucao);
    frame::LimpaClausulaIn(0);
    frame::InsereClausulaIn(0, 9102);
    return sobre(new invoicing::TF_DevolucaoExportacaoProdutosManual(assistente), devolucao);
}

// The invoiced-notes window of a demo load, prepared as on showing, on one of its notes.
invoicing::TF_Nota_Faturada* notasFaturadas(int carga, int nota)
{
    auto* lista = new invoicing::TF_Nota_Faturada(nullptr, &fillBillingContext(carga));
    lista->FormShow(lista);
    lista->Q_Nota_Fiscal->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota);
    return lista;
}

// The two-line box of a print run over the meat plant's note 2 (load 1), whose order is
// worth more than its title: the texts and buttons the run's value check gives it.
QWidget* mensagemFaturamento()
{
    auto* lista = notasFaturadas(1, 2);
    auto* caixa = new invoicing::TF_Faturamento_Mensagem(lista);
    ui::guarded([&] {
        const QVariant pedido = lista->Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->Value();
        for (db::Query* q : {lista->Q_ConferePedido, lista->Q_ConfereTitulo}) {
            q->Close();
            q->ParamByName(QStringLiteral("sequencial_pedido"))->SetValue(pedido);
            q->Open();
        }
        const double valorPedido = lista->Q_ConferePedido->FieldByName(QStringLiteral("VALOR_1"))->AsFloat();
        const double valorTitulo = lista->Q_ConfereTitulo->FieldByName(QStringLiteral("VALOR_1"))->AsFloat();
        caixa->Label1->setText(QStringLiteral("O Valor do Pedido ") + pedido.toString() + QStringLiteral(" (R$ ")
                               + format::FormatFloat(QStringLiteral("###,###,##0.00"), valorPedido)
                               + QStringLiteral(") não confere "));
        caixa->Label2->setText(QStringLiteral("com o valor do Título (R$ ")
                               + format::FormatFloat(QStringLiteral("###,###,##0.00"), valorTitulo)
                               + QStringLiteral(")! Deseja continuar?"));
        caixa->BitBtn3->SetVisible(true);
        caixa->BitBtn2->move(320, caixa->BitBtn2->y());
        caixa->BitBtn2->setStyleSheet(QStringLiteral("color: red"));
    });
    // A box without a frame has no caption: the host names it by its first line.
    caixa->setWindowTitle(caixa->Label1->text().trimmed());
    return sobre(caixa, lista);
}

// The first form number of a print run of load 1 on pre-printed forms: the number the
// run expects, the next of the note's series and species at its company.
QWidget* numeroNota()
{
    auto* lista = notasFaturadas(1, 2);
    ui::guarded([&] {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({QStringLiteral("select nvl(max(Nota_Saida), 0) + 1 from talvo_mat.nota_saida"),
                          QStringLiteral(" where serie = :serie and especie = :especie and codigo_empresa = :empresa")});
        for (const char* p : {"serie", "especie"})
            q.ParamByName(QString::fromLatin1(p))
                ->SetValue(lista->Q_Nota_Fiscal->FieldByName(QString::fromLatin1(p).toUpper() + QStringLiteral("_CATEGORIA"))->Value());
        q.ParamByName(QStringLiteral("empresa"))->SetValue(lista->Q_Nota_Fiscal->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
        q.Open();
        lista->v_numero_aux = q.Fields()[0]->AsFloat();
    });
    auto* numero = new invoicing::TF_Numero_Nota(*lista, lista);
    numero->setWindowFlag(Qt::Window);
    return sobre(numero, lista);
}

// "Volumes" of the invoiced notes of load 1, on note 2.
QWidget* volumes()
{
    auto* lista = notasFaturadas(1, 2);
    auto* editor = alterando(lista->F_Nota_Faturada_Volumes, lista->Q_Nota_Fiscal);
    return sobre(editor, lista, [lista] { lista->F_Nota_Faturada_Volumes = nullptr; });
}

// The prescriptions of the agribusiness load 3's note 6, as "Receituário" lists them once
// they are issued (key 1: the selected notes).
QWidget* receituarios()
{
    auto* lista = notasFaturadas(3, 6);
    ui::guarded([&] {
        frame::LimpaClausulaIn(1);
        frame::InsereClausulaIn(1, 6);
        lista->F_Receituarios->Q_ReceituarioB->Close();
        lista->F_Receituarios->Q_ReceituarioB->Open();
    });
    return sobre(lista->F_Receituarios, lista, [lista] { lista->F_Receituarios = nullptr; });
}

// "Alterar" of the transported invoices of freight bill 1.
QWidget* notaTransportada()
{
    auto* editor = dynamic_cast<invoicing::TF_Fretes_CTRC_Detalhe*>(
        janelaDaLista("TF_Fretes_CTRC_Detalhe.NotaFiscalTransportada"));
    ui::guarded([&] {
        editor->FormShow(editor);
        editor->AbreNotas();
        editor->Q_FreteCTRCNota->First();
    });
    auto* nota = alterando(editor->F_Frete_CTRC_Nota, editor->Q_FreteCTRCNota);
    nota->setParent(nullptr, nota->windowFlags() | Qt::Window);
    return sobre(nota, editor, [editor] { editor->F_Frete_CTRC_Nota = nullptr; });
}

// ---- Notas avulsas ----

// The stand-alone note editor of a demo note: the list widened to `dias` days, every
// situation ticked, the editor prepared as the list shows it (not shown itself).
standalone_invoice::TF_Nota_Avulsa* listaAvulsas(int nota, int dias)
{
    auto* lista = new standalone_invoice::TF_Nota_Avulsa();
    for (auto* caixa : lista->caixasSituacao())
        caixa->setChecked(true);
    lista->FormShow(lista);
    lista->ADTDataInicial->setDate(QDate::currentDate().addDays(-dias));
    lista->Q_Nota_Saida->Close();
    lista->Q_Nota_Saida->Open();
    lista->Q_Nota_Saida->Locate(QStringLiteral("NOTA_SAIDA"), nota);
    return lista;
}

standalone_invoice::TF_Nota_Avulsa_Detalhe* editorAvulsa(standalone_invoice::TF_Nota_Avulsa* lista)
{
    auto* editor = lista->F_Nota_Avulsa_Detalhe;
    editor->MainTable = lista->Q_Nota_Saida;
    editor->FormShow(editor);
    editor->OnShow = nullptr;
    return editor;
}

// "Cancela Nota" of the list over the typed demo note 1101, as the list prepares it.
QWidget* cancelaAvulsa()
{
    auto* lista = listaAvulsas(1101, 30);
    auto* cancela = new standalone_invoice::TF_Nota_Avulsa_Cancela(lista);
    standalone_invoice::F_Nota_Avulsa_Cancela = cancela;
    cancela->sequencial_nota_saida = lista->Q_Nota_Saida->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsInteger();
    cancela->empresa = lista->combo_empresas->KeyValue();
    cancela->banco = lista->Q_Nota_Saida->GetDatabase();
    return sobre(cancela, lista, [cancela] {
        if (standalone_invoice::F_Nota_Avulsa_Cancela == cancela)
            standalone_invoice::F_Nota_Avulsa_Cancela = nullptr;
    });
}

// "Modifica" of the first container of the export note 1108.
QWidget* containerAvulsa()
{
    auto* lista = listaAvulsas(1108, 60);
    auto* editor = editorAvulsa(lista);
    editor->Q_Container->First();
    auto* container = alterando(editor->F_Nota_Avulsa_Detalhe_Container, editor->Q_Container);
    container->setParent(nullptr, container->windowFlags() | Qt::Window);
    return sobre(container, lista, [editor] { editor->F_Nota_Avulsa_Detalhe_Container = nullptr; });
}

// "Modifica" of the tax line of the issued note 1104.
QWidget* tributacaoAvulsa()
{
    auto* lista = listaAvulsas(1104, 60);
    auto* editor = editorAvulsa(lista);
    editor->Q_Tributacao->First();
    auto* tributacao = alterando(editor->F_Nota_Avulsa_Detalhe_Tributacao, editor->Q_Tributacao);
    tributacao->setParent(nullptr, tributacao->windowFlags() | Qt::Window);
    return sobre(tributacao, lista, [editor] { editor->F_Nota_Avulsa_Detalhe_Tributacao = nullptr; });
}

// "Alterar" of a reference of the export page of a demo note's first item: the entry
// note of an indirect export (note 1142) or the remittance of a formed lot (note 1144).
QWidget* referenciaExportacao(int nota, bool remessa)
{
    auto* lista = listaAvulsas(nota, 60);
    auto* editor = editorAvulsa(lista);
    lista->Q_Nota_Saida->Cancel();
    auto* item = editor->F_Nota_Avulsa_Detalhe_Item;
    item->MainTable = editor->Q_Item_Servico;
    editor->Q_Item_Servico->First();
    editor->Q_Item_Servico->Edit();
    item->FormShow(item);
    item->OnShow = nullptr;
    QWidget* pagina = remessa ? item->tbNotaSaidaRef : item->tbNotaEntrada;
    item->pgExportacao->setCurrentWidget(pagina);
    db::Query* referencias = remessa ? item->Q_ItemExportacaoSaida : item->Q_ItemExportacao;
    referencias->First();
    QWidget* janela = nullptr;
    if (remessa)
        janela = alterando(item->F_NotaAvulsaDetalheItemExportacaoRemessa, referencias);
    else
        janela = alterando(item->F_Nota_Avulsa_Detalhe_item_exportacao, referencias);
    janela->setParent(nullptr, janela->windowFlags() | Qt::Window);
    return sobre(janela, lista, [item, remessa] {
        if (remessa)
            item->F_NotaAvulsaDetalheItemExportacaoRemessa = nullptr;
        else
            item->F_Nota_Avulsa_Detalhe_item_exportacao = nullptr;
    });
}

// ---- Documentos eletrônicos ----

// The notes a run of load 1 left without text, as the run lists them.
QWidget* nfeMsg()
{
    auto* lista = notasFaturadas(1, 2);
    edoc::TMnota matriz{};
    qint16 linhas = 0;
    ui::guarded([&] {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({QStringLiteral("select n.sequencial_nota_saida, n.nota_saida, n.serie, c.razao_social"),
                          QStringLiteral("  from talvo_mat.nota_saida n, talvo_fin.cliente c"),
                          QStringLiteral(" where c.codigo_cliente = n.codigo_cliente and n.sequencial_romaneio = :romaneio"),
                          QStringLiteral(" order by n.nota_saida")});
        q.ParamByName(QStringLiteral("romaneio"))->SetAsInteger(1);
        for (q.Open(); !q.Eof() && linhas + 1 < qint16(matriz.size()); q.Next()) {
            ++linhas;
            for (int i = 0; i < 4; ++i)
                matriz[std::size_t(linhas)][std::size_t(i)] = q.Fields()[i]->AsString();
        }
    });
    auto* msg = new edoc::TF_NFe_Msg(lista);
    msg->preencher_grid(matriz, linhas);
    return sobre(msg, lista);
}

// The cancellation dialog of the manager window over its selection, as a cancel opens it.
QWidget* cancelamento()
{
    auto* dono = demoEdocWithLoadList30Selected();
    edoc::TF_eDoc* anterior = edoc::F_eDoc;
    edoc::F_eDoc = dono;
    auto* dialogo = new edoc::TF_eDocCancelamento(dono);
    edoc::F_eDocCancelamento = dialogo;
    dialogo->MemoJustificativaCancelamento->Lines().Clear();
    dialogo->validaReimpressao(dono->Q_NFeSelecionada->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString());
    return sobre(dialogo, dono, [dialogo, dono, anterior] {
        if (edoc::F_eDocCancelamento == dialogo)
            edoc::F_eDocCancelamento = nullptr;
        if (edoc::F_eDoc == dono)
            edoc::F_eDoc = anterior;
    });
}

// The slip window of the receivable titles over company 1, as the titles' slip print
// makes it.
QWidget* impressaoBoleto()
{
    auto* janela = new finance::TF_eDocImpressaoBoleto();
    janela->ImpressaoBoletoPelaTelaTituloReceber = true;
    janela->Empresa = 1;
    return janela;
}

// The transport documents of the native window's demo trip 13600.
QWidget* impressaoDocumentos()
{
    auto* nativo = dynamic_cast<edoc::TF_eDoc_Nativo*>(janelaDaLista("TF_eDoc_Nativo.Viagem"));
    auto origem = std::make_shared<edoc::DocumentosTransporteDe<edoc::TF_eDoc_Nativo>>(*nativo);
    auto* janela = new edoc::TF_eDocImpressaoDocumentos(nativo, origem.get());
    edoc::F_eDocImpressaoDocumentos = janela;
    return sobre(janela, nativo, [janela, origem] {
        if (edoc::F_eDocImpressaoDocumentos == janela)
            edoc::F_eDocImpressaoDocumentos = nullptr;
    });
}

// The observations of the first CT-e of the native window's demo trip 13600, as its
// "Observações" opens the editor the window creates.
QWidget* observacao()
{
    auto* nativo = dynamic_cast<edoc::TF_eDoc_Nativo*>(janelaDaLista("TF_eDoc_Nativo.Viagem"));
    QWidget* aberto = nullptr;
    const auto criar = edoc::criarEditorObservacao;
    edoc::criarEditorObservacao = [&aberto, criar](QWidget* dono) {
        std::unique_ptr<edoc::IEditorObservacao> editor = criar(dono);
        aberto = dynamic_cast<QWidget*>(editor.get());
        // the window outlives the step, which shows it instead of running it modally
        struct Deixa : edoc::IEditorObservacao {
            edoc::IEditorObservacao* e;
            explicit Deixa(edoc::IEditorObservacao* x) : e(x) {}
            void setSituacao(const QString& s) override { e->setSituacao(s); }
            void setTipo(const QString& t) override { e->setTipo(t); }
            void setDatabase(db::Query* q) override { e->setDatabase(q); }
            void setDataSource(db::Query* q) override { e->setDataSource(q); }
            void setEdoc(edoc::IImplementsEdoc* x) override { e->setEdoc(x); }
            int ShowModal() override { return e->ShowModal(); }
        };
        return std::unique_ptr<edoc::IEditorObservacao>(new Deixa(editor.release()));
    };
    ui::guarded([&] {
        ModalDeixadoAberto deixa;
        nativo->btnObservacoesViagemClick(nullptr);
    });
    edoc::criarEditorObservacao = criar;
    if (!aberto)
        return nativo;
    return sobre(aberto, nativo);
}

// The key of company 2's RPS 11350 the city hall did not return, as the NFS-e send asks it.
QWidget* chaveNFSe()
{
    auto* nativo = dynamic_cast<edoc::TF_eDoc_Nativo*>(
        janelaDaLista("TF_eDoc_Nativo"));
    auto* dialogo = new edoc::TF_eDocSetaChaveNFSe(nativo);
    dialogo->edNFSe->setText(
        campo("talvo_nfe.nota_fiscal", "numero_documento", "id_nota_fiscal",
              campo("talvo_mat.nota_saida", "id_nota_fiscal", "sequencial_nota_saida", 11350).toDouble())
            .toString());
    return sobre(dialogo, nativo);
}

// The number of company 31's typed note 13400 to confirm before it goes onto a pre-printed
// form, as the paper panel asks it.
QWidget* validaNumero()
{
    auto* edoc = janelaDaLista("TF_eDoc.Papel");
    auto* dialogo = new edoc::TF_eDocValidaNumeroNota(edoc);
    dialogo->v_numero_nota = campo("talvo_mat.nota_saida", "nota_saida", "sequencial_nota_saida", 13400).toDouble();
    return sobre(dialogo, edoc);
}

// Which delivery documents of the manager window's load list to print.
QWidget* comprovantes()
{
    auto* edoc = janelaDaLista("TF_eDoc");
    return sobre(new edoc::TF_eDoc_Impressao_Comprovantes(edoc), edoc);
}

// ---- Outros ----

// The receivable titles list of the demo (every title) and its print, as "Imprimir" builds it.
struct ImpressaoTitulos {
    finance::TF_Titulo_Receber_Novo* lista = nullptr;
    std::unique_ptr<report::Report> relatorio;
    std::unique_ptr<framework::RelatorioDataSet> dados;
};

std::shared_ptr<ImpressaoTitulos> impressaoTitulos()
{
    auto impressao = std::make_shared<ImpressaoTitulos>();
    impressao->lista = new finance::TF_Titulo_Receber_Novo();
    impressao->lista->CheckBox2->setChecked(true);
    impressao->lista->CheckBox3->setChecked(true);
    ui::guarded([&] { impressao->lista->B_PesquisaClick(nullptr); });
    impressao->relatorio = impressao->lista->MontaRelatorio();
    impressao->dados = std::make_unique<framework::RelatorioDataSet>(impressao->lista->Q_Titulo_Receber);
    impressao->relatorio->setDataSource(QStringLiteral("Titulos"), impressao->dados.get());
    return impressao;
}

// The preview of the titles list's print, run as the list runs it.
QWidget* preview()
{
    auto impressao = impressaoTitulos();
    auto* janela = new framework::TF_Preview(impressao->lista);
    ui::guarded([&] {
        ModalDeixadoAberto deixa;
        janela->Execute(*impressao->relatorio);
    });
    janela->hide();
    return sobre(janela, impressao->lista, [impressao] {});
}

// The export of the titles list's print, with the list's rows and columns.
QWidget* relatorioExportar()
{
    auto impressao = impressaoTitulos();
    auto* janela = new framework::TF_RelatorioExportar();
    janela->Q_Registro = impressao->lista->Q_Titulo_Receber;
    janela->ppRelatorio = impressao->relatorio.get();
    janela->NumeroTotalColunas = impressao->lista->Q_Titulo_Receber->FieldCount();
    return sobre(janela, impressao->lista, [impressao] {});
}

struct Dialogo {
    const char* nome;
    const char* legenda;
    QWidget* (*abre)();
};

const std::vector<Dialogo>& dialogos()
{
    static const std::vector<Dialogo> todos = {
        {"TF_DevolucaoMercadoriaAssistente", "Assistente - Devolução Mercadoria", assistente},
        {"TF_DevolucaoExportacaoProdutosManual", "Exportação dos Produtos Expedidos - Manual", exportacaoManual},
        {"TF_Faturamento_Mensagem", "O Valor do Pedido", mensagemFaturamento},
        {"TF_Frete_CTRC_Nota", "Frete CTRC - Notas Fiscais Transportadas", notaTransportada},
        {"TF_Nota_Faturada_Volumes", "Alterar Volumes Nota Fiscal Saída", volumes},
        {"TF_Numero_Nota", "Formulário Inicial", numeroNota},
        {"TF_Receituarios", "Receituarios", receituarios},
        {"TF_Nota_Avulsa_Cancela", "Cancelamento de Nota Fiscal de Saída Avulsa", cancelaAvulsa},
        {"TF_Nota_Avulsa_Detalhe_Container", "Detalhes Container", containerAvulsa},
        {"TF_Nota_Avulsa_Detalhe_Tributacao", "Tributação Nota Avulsa", tributacaoAvulsa},
        {"TF_Nota_Avulsa_Detalhe_item_exportacao", "Detalhes Serviços Exportação",
         [] { return referenciaExportacao(1142, false); }},
        {"TF_NotaAvulsaDetalheItemExportacaoRemessa", "Detalhes Serviços Exportação",
         [] { return referenciaExportacao(1144, true); }},
        {"TF_NFe_Msg", "Atenção", nfeMsg},
        {"TF_eDocCancelamento", "Cancelamento", cancelamento},
        {"TF_eDocImpressaoBoleto", "Detalhe Nota Faturada", impressaoBoleto},
        {"TF_eDocImpressaoDocumentos", "Impressão de Documentos", impressaoDocumentos},
        {"TF_eDocObservacao", "Observações", observacao},
        {"TF_eDocSetaChaveNFSe", "Informe Chave NFSe", chaveNFSe},
        {"TF_eDocValidaNumeroNota", "Formulário de Confirmação", validaNumero},
        {"TF_eDoc_Impressao_Comprovantes", "Impressão Comprovantes", comprovantes},
        {"TF_Preview", "Visualização", preview},
        {"TF_RelatorioExportar", "Exportar", relatorioExportar},
    };
    return todos;
}

const Dialogo* dialogo(const QString& nome)
{
    for (const Dialogo& d : dialogos())
        if (nome == QLatin1String(d.nome))
            return &d;
    return nullptr;
}

} // namespace

QStringList invoicingDialogNames()
{
    QStringList nomes;
    for (const Dialogo& d : dialogos())
        nomes << QString::fromLatin1(d.nome);
    return nomes;
}

std::function<QWidget*()> invoicingDialog(const QString& name)
{
    if (const Dialogo* d = dialogo(name))
        return d->abre;
    return {};
}

QString invoicingDialogCaption(const QString& name)
{
    const Dialogo* d = dialogo(name);
    return d ? QString::fromUtf8(d->legenda) : QString();
}

} // namespace talvo::host
