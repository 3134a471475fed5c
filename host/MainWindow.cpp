/*
 * Shows the catalog of windows and prints as a tree and as a menu bar, and opens the entry a
 * person picks. fill() builds both views from catalog_ and each view keeps an index into it, so
 * both routes end in open(). There the entry's kind decides between a window made by the host, one
 * opened by a plug-in, and a print handed to print(). Host windows and prints go through bind()
 * first, which readies the frame and the print routing. Host windows are tracked in opened_, so
 * that the destructor can delete them before it withdraws that routing.
 */
#include "host/MainWindow.h"

#include "host/BillingWindow.h"
#include "host/CertificadoInspecao.h"
#include "host/ReturnNotesWindow.h"
#include "host/ReturnWindow.h"
#include "host/BusinessWindows.h"
#include "host/Host.h"
#include "host/Printing.h"
#include "host/ShowInvoicingDialogs.h"

#include "framework/FitToScreen.h"
#include "frame/U_DataModule_Library.h"
#include "platform/db/Query.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTreeWidget>

#include <memory>

namespace talvo::host {

namespace {

void aviso(const QString& texto)
{
    ui::MessageBox(texto, QStringLiteral("Talvo"), ui::MB_OK | ui::MB_ICONWARNING);
}

// Each window's own caption, so that a person finds it by what it says rather than by
// its class; the entries of one class share it ("TF_Nota_Avulsa_Detalhe.TabSheet1").
QString legenda(const QString& nome)
{
    static const QHash<QString, QString> legendas = {
        {"F_Faturamento", "Faturamento - carga"},
        {"Ex_F_NotasFiscais", "Notas Fiscais"},
        {"TF_NotasFiscais", "Notas Fiscais"},
        {"F_Devolucao", "Devolução de Produtos"},
        {"F_Devolucao_Nota_Saida", "Notas de Devolução"},
        {"TF_DevolucaoDigitacaoPedido", "Digitação Pedido"},
        {"TF_AprovacaoTituloPagarDetalhe", "Detalhes da Devolução"},
        {"TF_ExportacaoProdutosExpedidos", "Exportação de Produtos Expedidos"},
        {"TF_Faturamento_Nota_Saida", "Detalhes Nota Fiscal"},
        {"TF_Faturamento_Nota_Saida_Item", "Detalhes Item"},
        {"TF_Fretes_CTRC", "Conhecimento de Transportes Rodoviário de Cargas"},
        {"TF_Fretes_CTRC_Detalhe", "Detalhes Fretes"},
        {"TF_Fretes_CTRC_Titulo", "Informações para o Título"},
        {"TF_GerarFrete", "Gerar Frete"},
        {"TF_ManifestoCarga", "Emissão de Manifesto Carga"},
        {"TF_ManifestoCargaDetalhe", "Manifesto Carga Detalhe"},
        {"TF_PontoVenda_NFCe", "Ponto de Venda - NFC-e"},
        {"TF_PontoVenda_NFCe.SAT", "Ponto de Venda - CF-e SAT"},
        {"TF_PontoVenda_NFCe.Nativo", "Ponto de Venda - NFC-e (janela nativa)"},
        {"TF_MotivoDevolucao", "Motivo Devolução"},
        {"TF_Recebimento_Titulo", "Liquidação de Títulos"},
        {"TF_Instrucao_Titulo", "Instruções"},
        {"TF_Banco", "Banco"},
        {"TF_Banco_Detalhe", "Detalhes do Banco"},
        {"TF_TipoCodBar", "Tipo de CodBar"},
        {"TF_Recebimento_Titulo_Banco", "Recebimento Título"},
        {"TF_Recebimento_Titulo_Banco_Detalhe", "Detalhes Recebimento Título"},
        {"TF_Recebimento_Titulo_Cheque", "Detalhes Recebimento"},
        {"TF_Recebimento_Titulo_Cheque_Detalhe", "Detalhe Recebimento Cheque"},
        {"TF_Recebimento_Titulo_Conversao", "Detalhes Recebimento"},
        {"TF_Nota_Faturada", "Notas Faturadas"},
        {"TF_Nota_Faturada_CTRC", "Opções"},
        {"TF_Nota_Faturada_Detalhe_Impressao", "Detalhe Nota Faturada"},
        {"TF_Nota_Avulsa", "Nota Fiscal de Saída Manual"},
        {"ex_nota_avulsa", "Nota Fiscal de Saída Manual"},
        {"TF_Nota_Avulsa_Detalhe", "Detalhes da Nota Fiscal de Saída Manual"},
        {"TF_Nota_Avulsa_Detalhe_Desconto", "Detalhes Desconto"},
        {"TF_Nota_Avulsa_Detalhe_Documentos_Referenciados",
         "Detalhes da Nota Fiscal de Saída Manual - Documentos Referenciados"},
        {"TF_Nota_Avulsa_Detalhe_Item", "Detalhes Serviços"},
        {"TF_eDoc", "Gerenciador e-Doc"},
        {"TF_eDoc_Nativo", "Gerenciador e-Doc"},
        {"TF_ImprimeDocumento", "Impressão de Documentos"},
        {"TF_Inutilizacao_eDoc", "Inutilização"},
        {"TF_Inutilizacao_CTe", "Inutilização CTe"},
        {"TF_eDocContingenciaEPEC", "Documentos em Contingência EPEC não Autorizados"},
        {"TF_eDocNFeCancelamento", "Cancelamento"},
        {"TF_MensagemNossoNumero", "Limite da Faixa de Nosso Número atingido ..."},
        {"TF_Titulo_Receber_Novo", "Títulos a Receber"},
        {"TF_Titulo_Receber_Novo_Detalhe", "Detalhes do Título a Receber"},
        {"TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar", "Título a Receber Detalhe - Boleto Substituto"},
        {"TF_Titulo_Receber_Inconsistencias", "Detalhes Inconsistência"},
        {"TF_GerarParcelasContasReceber", "Gerar Parcelas Contas Receber"},
        {"TF_Titulo_Pagar", "Título a Pagar"},
        {"TF_Titulo_Pagar_Detalhe", "Título Pagar Detalhe"},
        {"TF_MotivoDevolucaoDetalhe", "Motivo Devolução Detalhe"},
        {"TF_LayoutNotaFiscalDetalhe", "Detalhes Layout Nota Fiscal"},
        {"TF_NotasFiscaisDetalhe", "Detalhes Nota Fiscal"},
        {"TF_CartaCorrecaoEletronica", "Carta de Correção Eletrônica"},
        {"TF_LayoutDesigner", "Gerador de Relatórios"},
        {"TF_LayoutNotaFiscal", "Layout Nota Fiscal"},
        {"TF_Rel_Nota_Avulsa_Certificado_Inspecao", "Parâmetros de Impressão do Certificado / Guia"},
        {"TF_IntegracaoMonitoramentoViagens", "Integração Monioramento de Viagem"},
        {"TF_CertificadoInspecao", "Certificado de Inspeção"},
        {"TF_CertificadoInspecaoAvulsa", "Certificado Inspeção Avulsa"},
    };
    // The key is the part before the first dot: "TF_Banco_Detalhe.Cheque" looks up
    // "TF_Banco_Detalhe" and gives "Detalhes do Banco". When the table has no such class, the full
    // name goes to invoicingDialogCaption(). An empty result is allowed: fill() then leaves the
    // title column blank and uses the entry's name in the menu.
    return legendas.value(nome.section(QLatin1Char('.'), 0, 0), invoicingDialogCaption(nome));
}

// What sets an entry apart from the others of its class, in the menus: the caption of the
// page it opens on, or the case it shows; a case not listed is shown as it is named.
QString legendaDoCaso(const QString& nome)
{
    // Looked up by the full entry name, so a name with two dots has a text of its own:
    // "TF_Nota_Avulsa_Detalhe.TabSheet4.Aberta" gives "Tributação, nota aberta", not the text of
    // "TabSheet4".
    static const QHash<QString, QString> casos = {
        {"TF_Banco_Detalhe.PagamentoEletronico", "Pagamento Eletrônico"},
        {"TF_Banco_Detalhe.Cheque", "Cheque"},
        {"TF_Banco_Detalhe.TiposCodBar", "Tipos de Códigos de Barra"},
        {"TF_Banco_Detalhe.ProdutosFinanceiros", "Produtos Financeiros"},
        {"TF_DevolucaoDigitacaoPedido.Historico", "Histórico"},
        {"TF_Faturamento_Nota_Saida.Titulos", "Títulos"},
        {"TF_Faturamento_Nota_Saida.Valores", "Valores"},
        {"TF_Fretes_CTRC_Detalhe.DadosAdicionais", "Dados Adicionais"},
        {"TF_Fretes_CTRC_Detalhe.NotaFiscalTransportada", "Nota Fiscal Transportada"},
        {"TF_GerarParcelasContasReceber.Contrato", "Contrato"},
        {"TF_Instrucao_Titulo.Devolucao", "Devolução"},
        {"TF_Inutilizacao_eDoc.NFSe", "NFS-e"},
        {"TF_Nota_Avulsa_Detalhe.TabSheet1", "Corpo da Nota"},
        {"TF_Nota_Avulsa_Detalhe.TabSheet1.Cupom", "Corpo da Nota, Cupom Fiscal Referenciado"},
        {"TF_Nota_Avulsa_Detalhe.TabSheet1.NotaReferenciada", "Corpo da Nota, Nota Referenciada"},
        {"TF_Nota_Avulsa_Detalhe.TabSheetTrans", "Transportador/Volumes"},
        {"TF_Nota_Avulsa_Detalhe.TabSheet2", "Itens"},
        {"TF_Nota_Avulsa_Detalhe.TabTitulos", "Títulos"},
        {"TF_Nota_Avulsa_Detalhe.TabTitulos.Gerados", "Títulos, gerados"},
        {"TF_Nota_Avulsa_Detalhe.TabSheet4", "Tributação"},
        {"TF_Nota_Avulsa_Detalhe.TabSheet4.Aberta", "Tributação, nota aberta"},
        {"TF_Nota_Avulsa_Detalhe.TabSheet5", "Divergências"},
        {"TF_Nota_Avulsa_Detalhe.TabDocumentosReferenciados", "Documentos Referenciados"},
        {"TF_Nota_Avulsa_Detalhe.tbsContainer", "Container"},
        {"TF_Nota_Avulsa_Detalhe_Item.Produto", "Produto"},
        {"TF_Nota_Avulsa_Detalhe_Item.Servico", "Serviço"},
        {"TF_Nota_Avulsa_Detalhe_Item.ICMS", "ICMS"},
        {"TF_Nota_Avulsa_Detalhe_Item.DIFAL", "DIFAL"},
        {"TF_Nota_Avulsa_Detalhe_Item.Monofasico", "Monofásico"},
        {"TF_Nota_Avulsa_Detalhe_Item.Exportacao", "Exportação"},
        {"TF_Recebimento_Titulo.Liquidados", "Liquidados"},
        {"TF_Recebimento_Titulo.Devolucao", "Devolução"},
        {"TF_Recebimento_Titulo.Devolucao.Liquidados", "Devolução, Liquidados"},
        {"TF_Titulo_Pagar.Recibo", "Recibo"},
        {"TF_Titulo_Receber_Novo_Detalhe.TabBoleto", "Boleto"},
        {"TF_Titulo_Receber_Novo_Detalhe.TabSheet2", "Histórico Recebimento"},
        {"TF_Titulo_Receber_Novo_Detalhe.TabSheet4", "Negociação"},
        {"TF_Titulo_Receber_Novo_Detalhe.TabSerasa", "Serasa/PEFIN"},
        {"TF_eDoc.Papel", "Papel"},
        {"TF_eDoc_Nativo.Envio", "Envio"},
        {"TF_eDoc_Nativo.Romaneio", "Romaneio"},
        {"TF_eDoc_Nativo.MDFe", "MDF-e"},
        {"TF_eDoc_Nativo.Papel", "Papel"},
        {"TF_eDoc_Nativo.Viagem", "Viagem"},
    };
    // The fallback is all that follows the first dot. A name without a dot gives an empty string,
    // which fill() takes as a sign to add no parentheses.
    return casos.value(nome, nome.section(QLatin1Char('.'), 1));
}

// One wording for the two places in print() that need a current note in the stand-alone list and
// find none.
QString semNotaAvulsa()
{
    return QStringLiteral("Abra a lista \"Nota Fiscal de Saída Manual\" e fique sobre a nota a imprimir; "
                          "a impressão usa a nota atual da lista.");
}

// The notes of a load that come from an order, as the certificate window takes them.
QList<int> notesOfLoadOrders(int load)
{
    // Stays empty when the load has no notes or when none of them has an order; the list then goes
    // to the certificate call as it is. The rows come in ascending note number.
    QList<int> notas;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA"),
                      QStringLiteral(" WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO AND SEQUENCIAL_PEDIDO IS NOT NULL"),
                      QStringLiteral(" ORDER BY SEQUENCIAL_NOTA_SAIDA")});
    q.ParamByName(QStringLiteral("ROMANEIO"))->SetAsInteger(load);
    q.Open();
    for (; !q.Eof(); q.Next())
        notas << q.Fields()[0]->AsInteger();
    return notas;
}

// Any number other than 2 or 3 reads as Portuguese, so an unset or unknown language still gives a
// text for the status line.
QString idioma(int language)
{
    switch (language) {
    case 2: return QStringLiteral("Español");
    case 3: return QStringLiteral("English");
    default: return QStringLiteral("Português");
    }
}

} // namespace

MainWindow::MainWindow(Host& host, QWidget* parent)
    : QMainWindow(parent)
    , host_(host)
{
    setObjectName(QStringLiteral("F_Host"));
    setWindowTitle(QStringLiteral("Talvo"));
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("TV_Janelas"));
    tree_->setHeaderLabels({QStringLiteral("Janela"), QStringLiteral("Título"), QStringLiteral("Tipo"),
                            QStringLiteral("Servida por")});
    tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    tree_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    tree_->header()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    // Qt's tree header stretches its last column by default. That is switched off so that the
    // spare width goes to the title column alone and "Servida por" keeps the width of its
    // contents.
    tree_->header()->setStretchLastSection(false);
    setCentralWidget(tree_);
    connect(tree_, &QTreeWidget::itemActivated, this, &MainWindow::openItem);
    // This is the wished size; fitToScreen() comes after it so that it works on these numbers and
    // not on Qt's default size.
    resize(1000, 620);
    framework::fitToScreen(*this);
    // Needs tree_ and its header in place, since it adds the rows as well as the menus.
    fill();
    statusBar()->showMessage(statusText());
}

// The windows are deleted here, in the body, while the members and the print routing still exist.
// An entry whose window was already closed is a null QPointer, because WA_DeleteOnClose freed it,
// and deleting null does nothing. The last call takes back the Host pointer that bind() handed
// out, so that prints no longer reach a host through it.
MainWindow::~MainWindow()
{
    for (const auto& w : opened_)
        delete w.data();
    printThroughPlugins(nullptr);
}

// The base class handles the event first, so listeners to closed() run after Qt's own handling.
void MainWindow::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    emit closed();
}

QString MainWindow::statusText() const
{
    const auto& o = host_.options();
    return QStringLiteral("Banco de dados: %1 · Empresa %2 · Usuário %3 · Idioma %4")
        .arg(host_.databaseFile().isEmpty() ? QStringLiteral("(nenhum)") : host_.databaseFile())
        .arg(o.company)
        .arg(!o.user.isEmpty() ? o.user
             : host_.connection() ? host_.connection()->session().user
                                  : QStringLiteral("-"))
        .arg(idioma(o.language));
}

// Rebuilds the catalog, the tree and the menus together. They must not be renewed separately: tree
// items and menu actions hold positions in catalog_, and a new catalog under old items would open
// the wrong entries.
void MainWindow::fill()
{
    catalog_ = buildCatalog(host_);
    tree_->clear();
    menuBar()->clear();
    QMap<QString, QTreeWidgetItem*> areas;
    QMap<QString, QMenu*> menus;
    // The area menus are made before any entry is placed, in the order catalogAreas() gives. Each
    // entry's area must be in that list, because menus[e.area] would otherwise give a null pointer
    // that is used further down.
    for (const auto& area : catalogAreas()) {
        menus[area] = menuBar()->addMenu(area);
        menus[area]->setObjectName(QStringLiteral("M_") + area);
        menus[area]->setToolTipsVisible(true);
    }
    for (std::size_t i = 0; i < catalog_.size(); ++i) {
        const auto& e = catalog_[i];
        if (!areas.contains(e.area)) {
            areas[e.area] = new QTreeWidgetItem(tree_, {e.area});
            areas[e.area]->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(areas[e.area], {e.name, legenda(e.name), kindText(e.kind), e.server});
        // The position in catalog_ is stored on entry rows only. Area rows carry no such value,
        // and openItem() tells the two apart by that.
        item->setData(0, Qt::UserRole, int(i));
        // The menus name what a person opens: the window's caption (its page or case beside
        // it), a print by its document under its plant; the class and its server in the tip.
        QMenu* menu = menus[e.area];
        // The case goes in parentheses after the caption: "TF_Banco_Detalhe.Cheque" becomes
        // "Detalhes do Banco (Cheque)". An entry with no caption gets no parentheses either, so
        // that the fallback to its name further down still applies.
        QString texto = legenda(e.name);
        const QString caso = legendaDoCaso(e.name);
        if (!texto.isEmpty() && !caso.isEmpty())
            texto += QStringLiteral(" (%1)").arg(caso);
        if (e.kind == EntryKind::PrintA || e.kind == EntryKind::PrintB || e.kind == EntryKind::PrintC) {
            const PrintPlace lugar = printPlace(e.name);
            if (!lugar.plant.isEmpty()) {
                const QString nomeMenu = QStringLiteral("M_") + e.area + QLatin1Char('.') + lugar.plant;
                // The object name joins area and plant, so the second print of a plant finds the
                // submenu made for the first. The search covers direct children only, which keeps
                // it within this area's menu.
                QMenu* planta = menu->findChild<QMenu*>(nomeMenu, Qt::FindDirectChildrenOnly);
                if (!planta) {
                    // The plants in alphabetical order.
                    planta = new QMenu(lugar.plant, menu);
                    planta->setObjectName(nomeMenu);
                    planta->setToolTipsVisible(true);
                    // Stays null when no submenu sorts after the new one, and insertMenu() with
                    // null appends. With "A" and "C" present, "B" stops at "C" and goes before it,
                    // while "D" finds nothing and goes last. Actions without a submenu are passed
                    // over in the comparison.
                    QAction* antes = nullptr;
                    for (QAction* a : menu->actions())
                        if (a->menu() && a->menu()->title().compare(lugar.plant, Qt::CaseInsensitive) > 0) {
                            antes = a;
                            break;
                        }
                    menu->insertMenu(antes, planta);
                }
                menu = planta;
                texto = lugar.caption;
            }
        }
        // Covers both a window without a caption and a print whose place has a plant but no
        // caption, so no menu item is left blank.
        if (texto.isEmpty())
            texto = e.name;
        auto* action = menu->addAction(texto);
        action->setObjectName(QStringLiteral("A_") + e.name);
        action->setToolTip(QStringLiteral("%1  (%2)").arg(e.name, e.server));
        action->setStatusTip(action->toolTip());
        // Captures the index by value; the loop's reference e would not outlive this pass.
        connect(action, &QAction::triggered, this, [this, i] { open(catalog_[i]); });
    }
    // Areas nothing serves yet stay in the bar, disabled.
    for (auto* menu : menus)
        menu->setEnabled(!menu->isEmpty());
    // Added after the loop above and kept out of the menus map, so it is not subject to the
    // enabling by area. "Sair" closes the window and so leads to closeEvent() and closed().
    auto* sair = menuBar()->addMenu(QStringLiteral("&Sistema"));
    sair->addAction(QStringLiteral("&Sair"), this, &QWidget::close);
}

// Activating an area row, or a null item, does nothing, since neither gives a valid index.
void MainWindow::openItem(QTreeWidgetItem* item)
{
    const QVariant index = item ? item->data(0, Qt::UserRole) : QVariant();
    if (index.isValid())
        open(catalog_[std::size_t(index.toInt())]);
}

// Runs before host windows and prints, but not before plug-in windows. The hand-over rows are
// written only while the frame is unbound and must precede bindHostFrame(), which reads them. The
// two calls after that are repeated on each use.
void MainWindow::bind()
{
    // The frame reads the hand-over rows when it takes the session; a plug-in's DBSync
    // takes them too, so they are written again each time the frame binds.
    if (!hostFrameBound())
        host_.writeHandOver();
    bindHostFrame(host_.sessionHandle());
    printThroughPlugins(&host_);
}

QWidget* MainWindow::open(const CatalogEntry& entry)
{
    QWidget* window = nullptr;
    // The lambda fills window by reference. A return inside it leaves only the lambda, so the
    // plug-in and print cases skip the set-up at its end and the outer function still gives the
    // caller its result.
    ui::guarded([&] {
        switch (entry.kind) {
        case EntryKind::ContextWindow:
            bind();
            if (entry.name == QLatin1String("F_Devolucao"))
                window = new ReturnWindow(host_.options().company);
            else if (entry.name == QLatin1String("F_Devolucao_Nota_Saida")) {
                // This window needs a plug-in library besides the company. It is set here, before
                // the common code below shows the window.
                auto* notas = new ReturnNotesWindow(host_.options().company);
                notas->setLibrary(&host_.load(QStringLiteral("patchmod_2")));
                window = notas;
            } else
                window = new BillingWindow(host_.options().company);
            break;
        case EntryKind::HostWindow:
            bind();
            window = createBusinessWindow(entry.name, host_.sessionHandle());
            break;
        case EntryKind::PluginWindow: {
            // openWindow() is not used for a result, so the new window is found by comparison: a
            // top-level widget that is visible now and was not in the list before. If several
            // qualify, the last one in Qt's list is returned. Such a window is not added to
            // opened_ and gets no WA_DeleteOnClose from here, so the destructor leaves it alone.
            const auto before = QApplication::topLevelWidgets();
            host_.load(entry.server).openWindow(entry.name.toStdString(), false);
            for (auto* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !before.contains(w))
                    window = w;
            if (!window)
                aviso((QStringLiteral("%1 não abriu nenhuma janela.").arg(entry.name)));
            return;
        }
        case EntryKind::PrintA:
        case EntryKind::PrintB:
        case EntryKind::PrintC:
            print(entry);
            return;
        }
        // Reached by the two host kinds only. A null window here means that no window was made for
        // the name, and it must be caught before the calls below use the pointer.
        if (!window) {
            aviso((QStringLiteral("Não foi possível abrir %1.").arg(entry.name)));
            return;
        }
        window->setAttribute(Qt::WA_DeleteOnClose);
        // The host's frames around a page of an editor are no framework windows.
        framework::fitToScreen(*window);
        window->show();
        // Kept as a QPointer, which turns null by itself when the window is closed and deleted, so
        // closed windows leave no dangling entries.
        opened_.append(window);
        // A window the list had no caption for gives its own once it has opened.
        for (auto* item : tree_->findItems(entry.name, Qt::MatchExactly | Qt::MatchRecursive))
            if (item->text(1).isEmpty())
                item->setText(1, window->windowTitle());
    });
    return window;
}

// Sends an entry down one of three routes: certificates first, then stand-alone forms, then the
// ordinary print with the host's own arguments. The calls report a refusal as text and success as
// an empty string, which is why each route ends by showing the text only if there is one.
void MainWindow::print(const CatalogEntry& entry)
{
    bind();
    // The host's own arguments for the billing window's load; the print component
    // shows its preview.
    HostPrintSources sources(currentBillingLoad(), true);
    plugin::PluginLibrary& biblioteca = host_.load(entry.server);
    const std::string nome = entry.name.toStdString();
    if (isCertificateEntry(nome)) {
        QString refused;
        // The server decides which notes are printed. This one takes every order note of the
        // billing window's current load, and any other takes the single current note of the
        // stand-alone list.
        if (entry.server == QLatin1String("patchmod")) {
            // The host's certificate window over the orders of the billing window's load.
            refused = callCertificateWindowPrint(biblioteca, nome, notesOfLoadOrders(currentBillingLoad()), {});
        } else {
            // The print-parameter window over the stand-alone list's current note.
            const QList<int> notas = standaloneListNotes();
            if (notas.isEmpty()) {
                aviso(semNotaAvulsa());
                return;
            }
            refused = callCertificatePrint(biblioteca, nome, notas.first());
        }
        if (!refused.isEmpty())
            aviso(refused);
        return;
    }
    if (isStandalonePrint(nome)) {
        // A stand-alone form prints the note the stand-alone list stands on.
        const QList<int> notas = standaloneListNotes();
        if (notas.isEmpty()) {
            aviso(semNotaAvulsa());
            return;
        }
        // A copy of the host's arguments, since openStandaloneOwner() receives it by reference and
        // the print needs the owner it leaves there.
        PrintArguments argumentos = sources.arguments();
        bool abertaAqui = false;
        // abertaAqui tells whether the list was opened for this print. Only then does the
        // unique_ptr below take the owner and delete it on the way out, also when an exception
        // passes through. A list that was already open stays with whoever opened it.
        QString refused = openStandaloneOwner(biblioteca, notas, argumentos, &abertaAqui);
        // The plug-in's list opened for the print goes with it: one left hidden would be
        // taken up again by the next print, with this print's set-up, and stay open then.
        const std::unique_ptr<QWidget> aberta(abertaAqui ? argumentos.owner : nullptr);
        // The print runs only if the owner was made ready; otherwise the earlier refusal is kept
        // and shown.
        if (refused.isEmpty())
            refused = callPrint(biblioteca, entry.name.toStdString(), argumentos);
        // Closed after callPrint(), because the print works with this owner, and before the
        // refusal is shown, so that the list is gone by the time the message box waits for an
        // answer.
        if (aberta)
            aberta->close();
        if (!refused.isEmpty())
            aviso(refused);
        return;
    }
    const QString refused = callPrint(biblioteca, entry.name.toStdString(), sources.arguments());
    if (!refused.isEmpty())
        aviso(refused);
}

} // namespace talvo::host
