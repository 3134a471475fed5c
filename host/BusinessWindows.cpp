#include "host/PontoVendaNFCe.h"
#include "host/BusinessWindows.h"
#include "host/Host.h"
#include "host/RepasseDialogos.h"

#include "edoc/U_eDoc.h"
#include "edoc/U_Inutilizacao_CTe.h"
#include "edoc/U_Inutilizacao_eDoc.h"
#include "edoc/templates/U_ImprimeDocumento.h"
#include "edoc/U_eDocContingenciaEPEC.h"
#include "edoc/U_eDocNFeCancelamento.h"
#include "edoc/U_eDocRegras.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "layouts/certificates/EdocCertificado.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_AprovacaoTituloPagarDetalhe.h"
#include "finance/receivables/slips/U_Nota_Faturada_Detalhe_Impressao.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Cheque.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Conversao.h"
#include "finance/receivables/slips/U_MensagemNossoNumero.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/titles/U_Titulo_Receber_Inconsistencias.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "finance/receivables/titles/U_GerarParcelasContasReceber.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "frame_windows/U_Biblioteca.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "invoice_maintenance/U_NotasFiscais.h"
#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronica.h"
#include "platform/ui/DialogBackend.h"
#include "invoicing/U_Fretes_CTRC.h"
#include "invoicing/U_Fretes_CTRC_Detalhe.h"
#include "invoicing/U_Fretes_CTRC_Titulo.h"
#include "invoicing/U_ExportacaoProdutosExpedidos.h"
#include "platform/ui/Guard.h"
#include "finance/receivables/banks/U_Banco.h"
#include "platform/ui/Timer.h"
#include "finance/receivables/banks/U_Instrucao_Titulo.h"
#include "finance/receivables/banks/U_TipoCodBar.h"
#include "invoicing/U_GerarFrete.h"
#include "invoicing/U_ManifestoCarga.h"
#include "invoicing/U_ManifestoCargaDetalhe.h"
#include "invoicing/U_MotivoDevolucao.h"
#include "invoicing/U_MotivoDevolucaoDetalhe.h"
#include "invoicing/U_DevolucaoDigitacaoPedido.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Nota_Faturada_CTRC.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_Faturamento_Nota_Saida_Item.h"
#include "invoicing/U_LayoutDesigner.h"
#include "invoicing/U_LayoutNotaFiscal.h"
#include "host/CertificadoInspecao.h"
#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/report/Report.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/plugin/ExportMacros.h"
#include "platform/plugin/HostContexts.h"
#include "platform/plugin/PrintForm.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Item.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Desconto.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QTimer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace talvo::host {
namespace {
Host* printHost = nullptr;
}
} // namespace talvo::host

namespace talvo::plugin {

// The host has no print exports of its own: a window of its copy that prints through a
// configured routine finds it among the plug-ins it has loaded, in load order, as the
// module table of a host holds them.
const ExportTable& ownExports()
{
    struct Table {
        std::vector<std::string> names;
        std::unique_ptr<ExportTable> table;
    };
    static Table current;
    std::vector<std::string> names;
    std::vector<ExportEntry> entries;
    if (host::printHost)
        for (const QString& plugin : host::Host::pluginNames()) {
            PluginLibrary* library = host::printHost->loaded(plugin);
            if (!library || !library->loaded())
                continue;
            for (const std::string& name : library->exports()) {
                const ExportKind kind = kindOfExport(name);
                if (kind != ExportKind::PrintA && kind != ExportKind::PrintB && kind != ExportKind::PrintC)
                    continue;
                if (std::find(names.begin(), names.end(), name) != names.end())
                    continue;
                if (void* address = library->symbol(name)) {
                    names.push_back(name);
                    entries.push_back({nullptr, kind, address});
                }
            }
        }
    // Each entry's name lives in the list kept beside the table.
    current.names = std::move(names);
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].name = current.names[i].c_str();
    current.table = std::make_unique<ExportTable>(std::move(entries));
    return *current.table;
}

} // namespace talvo::plugin

namespace talvo::host {

namespace {

// The native document window as an entry point leaves it, shown by the host instead of
// run modally; its kit components read the settings files beside the host program and,
// as the plug-ins' factory sets them, the issuing company's CNPJ, state and certificate
// (not those of whichever company a window opened before loaded).
class EdocNativoNoHost : public edoc::TF_eDoc_Nativo {
public:
    explicit EdocNativoNoHost(double codigoEmpresa)
    {
        edoc::CarregarParametrosEdoc(codigoEmpresa);
        edoc::ConfigurarSpdNFe(spdNFe);
        edoc::ConfigurarSpdCTe(spdCTe);
        edoc::ConfigurarSpdMDFe(spdMDFe);
        // The log panel's lines also go to the host's output, where a script that drives the
        // window (and a person reading the output afterwards) finds what each step said.
        QTextDocument* log = RichProgresso->document();
        connect(log, &QTextDocument::contentsChanged, this, [this, log] {
            if (log->isEmpty())
                ecoadas_ = 0;
            if (!ecoPendente_) {
                ecoPendente_ = true;
                QMetaObject::invokeMethod(this, [this] { ecoarLog(); }, Qt::QueuedConnection);
            }
        });
    }

    // Without a kit installation beside the host there is no certificate to read: the
    // panel says so instead of the error box an installation's missing certificate gives.
    void VerificaVencimentoCertificado(const QString& tipo) override
    {
        try {
            (void)spdNFe.Conexao();
        } catch (const std::exception&) {
            lblInfoCertificado->setText(QStringLiteral("Data de Validade do Certificado não encontrada!"));
            return;
        }
        edoc::TF_eDoc_Nativo::VerificaVencimentoCertificado(tipo);
    }

protected:
    int mostrarModal() override { return 0; }

private:
    // Each line once it is written whole (a step writes its line and then lets events run).
    void ecoarLog()
    {
        ecoPendente_ = false;
        const QTextDocument* log = RichProgresso->document();
        if (log->isEmpty() || log->blockCount() < ecoadas_) {
            ecoadas_ = 0;
            if (log->isEmpty())
                return;
        }
        for (int i = ecoadas_; i < log->blockCount(); ++i)
            if (const QString linha = log->findBlockByNumber(i).text(); !linha.isEmpty())
                std::fprintf(stdout, "e-Doc: %s\n", linha.toUtf8().constData());
        std::fflush(stdout);
        ecoadas_ = log->blockCount();
    }

    int ecoadas_ = 0;
    bool ecoPendente_ = false;
};

QWidget* edocNativo(double codigoEmpresa, const std::function<void(edoc::TF_eDoc_Nativo&)>& entrada)
{
    auto* janela = new EdocNativoNoHost(codigoEmpresa);
    entrada(*janela);
    return janela;
}

using Factory = std::function<QWidget*()>;

int billingLoad = 1;

// One page of the stand-alone invoice editor over a demo note, without its modal run:
// a plain window holds the list (hidden) and, in its place, the list's editor shown
// as the list shows it, on the page asked for.
QWidget* paginaNotaAvulsa(const char* pagina, int nota)
{
    auto* vitrine = new QWidget;
    vitrine->setObjectName(QStringLiteral("F_Nota_Avulsa_Detalhe_") + QString::fromLatin1(pagina));
    auto* lista = new standalone_invoice::TF_Nota_Avulsa(vitrine);
    for (auto* caixa : lista->caixasSituacao())
        caixa->setChecked(true);
    lista->FormShow(lista);
    lista->Q_Nota_Saida->Locate(QStringLiteral("NOTA_SAIDA"), nota);
    auto* editor = lista->F_Nota_Avulsa_Detalhe;
    editor->setParent(vitrine, Qt::Widget);
    auto* layout = new QVBoxLayout(vitrine);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor);
    editor->MainTable = lista->Q_Nota_Saida;
    editor->FormShow(editor);
    editor->OnShow = nullptr;
    editor->AtivaPagina(editor->findChild<QWidget*>(QString::fromLatin1(pagina)));
    vitrine->setWindowTitle(editor->windowTitle());
    vitrine->resize(editor->size());
    return vitrine;
}

// The title editor on one page over a demo title, embedded in a window of its own.
QWidget* paginaTitulo(const char* pagina, int chave)
{
    auto* vitrine = new QWidget;
    vitrine->setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_") + QString::fromLatin1(pagina));
    auto* lista = new finance::TF_Titulo_Receber_Novo(vitrine);
    lista->CheckBox2->setChecked(true);
    lista->CheckBox3->setChecked(true);
    ui::guarded([&] {
        lista->B_PesquisaClick(nullptr);
        lista->Q_Titulo_Receber->Locate(QStringLiteral("CHAVE"), chave);
    });
    auto* editor = lista->F_Detalhe;
    editor->setParent(vitrine, Qt::Widget);
    auto* layout = new QVBoxLayout(vitrine);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor);
    ui::guarded([&] {
        editor->FormShow(editor);
        editor->OnShow = nullptr;
        editor->PageControl1->setCurrentWidget(editor->findChild<QWidget*>(QString::fromLatin1(pagina)));
    });
    vitrine->setWindowTitle(editor->windowTitle());
    vitrine->resize(editor->size());
    return vitrine;
}

// The freight bills list over the demo plant, every state ticked, on the bill with
// the given key; the windows it opens hang on it and take it along when they close.
invoicing::TF_Fretes_CTRC* listaFretes(int idFrete)
{
    auto* lista = new invoicing::TF_Fretes_CTRC();
    lista->FormShow(lista);
    for (QCheckBox* c : {lista->cbPendentes, lista->cbImpressos, lista->cbCancelados})
        c->setChecked(true);
    lista->FiltrarTipo();
    lista->Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), idFrete);
    // The due dates a print command starts from.
    lista->vencimento_pagar = lista->vencimento_receber = QDateTime(QDate::currentDate().addDays(30), QTime());
    return lista;
}

template <class Janela>
Janela* presoA(Janela* janela, QWidget* dono)
{
    QObject::connect(janela, &QObject::destroyed, dono, [dono] { dono->deleteLater(); });
    return janela;
}

// The bill editor on bill 1, opened on one of its pages.
QWidget* editorFrete(int pagina)
{
    auto* lista = listaFretes(1);
    auto* editor = new invoicing::TF_Fretes_CTRC_Detalhe(lista);
    editor->MainTable = lista->Q_Fretes;
    lista->Q_Fretes->Edit();
    // The show step opens the first page; the chosen one follows once it has run.
    QTimer::singleShot(0, editor, [editor, pagina] { editor->PageControl1->setCurrentIndex(pagina); });
    return presoA(editor, lista);
}

// The billing window's load with every note in force.
template <class Janela>
Janela* naCarga(Janela* janela)
{
    janela->sequencial_romaneio = billingLoad;
    janela->frete_romaneio = invoicing::FreteDaCarga(billingLoad);
    janela->Notas = invoicing::NotasDaCarga(billingLoad);
    return janela;
}

QWidget* manifestoDemo()
{
    auto* lista = new invoicing::TF_ManifestoCarga();
    lista->FormShow(lista);
    lista->Q_ManifestoCarga->Locate(QStringLiteral("ID_MANIFESTO_CARGA"), 3);
    auto* editor = new invoicing::TF_ManifestoCargaDetalhe(lista);
    editor->MainTable = lista->Q_ManifestoCarga;
    lista->Q_ManifestoCarga->Edit();
    return presoA(editor, lista);
}

// The item editor over the first item of a demo note, in edit state, on the page
// its order category shows; the list and the header editor stay hidden behind it.
QWidget* itemNotaAvulsa(int nota)
{
    auto* vitrine = new QWidget;
    vitrine->setObjectName(QStringLiteral("F_Nota_Avulsa_Detalhe_Item_%1").arg(nota));
    auto* lista = new standalone_invoice::TF_Nota_Avulsa(vitrine);
    for (auto* caixa : lista->caixasSituacao())
        caixa->setChecked(true);
    lista->FormShow(lista);
    lista->Q_Nota_Saida->Locate(QStringLiteral("NOTA_SAIDA"), nota);
    auto* editor = lista->F_Nota_Avulsa_Detalhe;
    editor->MainTable = lista->Q_Nota_Saida;
    editor->FormShow(editor);
    editor->OnShow = nullptr;
    lista->Q_Nota_Saida->Cancel();
    auto* item = editor->F_Nota_Avulsa_Detalhe_Item;
    item->setParent(vitrine, Qt::Widget);
    auto* layout = new QVBoxLayout(vitrine);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(item);
    item->MainTable = editor->Q_Item_Servico;
    editor->Q_Item_Servico->First();
    editor->Q_Item_Servico->Edit();
    item->FormShow(item);
    item->OnShow = nullptr;
    vitrine->setWindowTitle(item->windowTitle());
    vitrine->resize(item->size());
    return vitrine;
}


// The outgoing-note editor over a demo note (the agribusiness note 6 of load 3 has a
// weighed item and a title, the meat plant's note 2 of load 1 a discount), opened from
// the invoiced-notes window on the page asked for.
QWidget* editorNotaSaida(int pagina, int carga = 3, int nota = 6)
{
    auto* lista = new invoicing::TF_Nota_Faturada(nullptr, &fillBillingContext(carga));
    lista->FormShow(lista);
    lista->Q_Nota_Fiscal->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota);
    auto* editor = invoicing::CriaEditorNotaSaida(lista);
    lista->Q_Nota_Fiscal->Edit();
    QTimer::singleShot(0, editor, [editor, pagina] { editor->PageControl1->setCurrentIndex(pagina); });
    return presoA(editor, lista);
}

// The item editor over the weighed item of demo note 6, in edit state.
QWidget* itemNotaSaida()
{
    auto* vitrine = new QWidget;
    vitrine->setObjectName(QStringLiteral("F_Faturamento_Nota_Saida_Item_6"));
    auto* lista = new invoicing::TF_Nota_Faturada(vitrine, &fillBillingContext(3));
    lista->FormShow(lista);
    lista->Q_Nota_Fiscal->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 6);
    auto* editor = invoicing::CriaEditorNotaSaida(lista);
    lista->Q_Nota_Fiscal->Edit();
    editor->FormShow(editor);
    editor->OnShow = nullptr;
    auto* item = editor->F_Faturamento_Nota_Saida_Item;
    item->setParent(vitrine, Qt::Widget);
    auto* layout = new QVBoxLayout(vitrine);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(item);
    item->MainTable = editor->Q_Item_Saida;
    editor->Q_Item_Saida->Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), 11);
    editor->Q_Item_Saida->Edit();
    item->FormShow(item);
    item->OnShow = nullptr;
    vitrine->setWindowTitle(item->windowTitle());
    vitrine->resize(item->size());
    return vitrine;
}

// The designer over the demo's stored invoice layout.
QWidget* designerLayout()
{
    auto* lista = new invoicing::TF_LayoutNotaFiscal();
    lista->FormShow(lista);
    lista->Q_Layout->Locate(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"), 3201);
    auto* editor = lista->F_LayoutNotaFiscalDetalhe;
    editor->LoadReport();
    auto* designer = new invoicing::TF_LayoutDesigner(*editor->Relatorio, lista);
    designer->setWindowFlag(Qt::Window);
    for (const auto& [nome, fonte] : editor->FontesDados)
        designer->Fontes << nome;
    designer->Recarrega();
    designer->Seleciona(editor->Relatorio->body.band(report::BandKind::Detail),
                        editor->Relatorio->findComponent(QStringLiteral("Descricao")));
    return presoA(designer, lista);
}

// The same, on one of its pages (of the main or of the tax page control).
QWidget* itemNotaAvulsaNaPagina(int nota, const char* pagina)
{
    QWidget* vitrine = itemNotaAvulsa(nota);
    if (auto* p = vitrine->findChild<QWidget*>(QString::fromLatin1(pagina)))
        if (auto* abas = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            abas->setCurrentWidget(p);
    return vitrine;
}

// A page of the stand-alone invoice editor over a demo note older than the list's
// default period (the list is widened to `dias` days first); `passo` runs on the
// editor once it is shown.
QWidget* paginaNotaAvulsaDesde(const char* pagina, int nota, int dias,
                               const std::function<void(standalone_invoice::TF_Nota_Avulsa_Detalhe&)>& passo = {})
{
    auto* vitrine = new QWidget;
    vitrine->setObjectName(QStringLiteral("F_Nota_Avulsa_Detalhe_%1_%2").arg(QString::fromLatin1(pagina)).arg(nota));
    auto* lista = new standalone_invoice::TF_Nota_Avulsa(vitrine);
    for (auto* caixa : lista->caixasSituacao())
        caixa->setChecked(true);
    lista->FormShow(lista);
    lista->ADTDataInicial->setDate(QDate::currentDate().addDays(-dias));
    lista->Q_Nota_Saida->Close();
    lista->Q_Nota_Saida->Open();
    lista->Q_Nota_Saida->Locate(QStringLiteral("NOTA_SAIDA"), nota);
    auto* editor = lista->F_Nota_Avulsa_Detalhe;
    editor->setParent(vitrine, Qt::Widget);
    auto* layout = new QVBoxLayout(vitrine);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor);
    editor->MainTable = lista->Q_Nota_Saida;
    editor->FormShow(editor);
    editor->OnShow = nullptr;
    editor->AtivaPagina(editor->findChild<QWidget*>(QString::fromLatin1(pagina)));
    if (passo)
        passo(*editor);
    vitrine->setWindowTitle(editor->windowTitle());
    vitrine->resize(editor->size());
    return vitrine;
}

// The discount editor over a discount of 10 percent of note 1101's products.
QWidget* descontoNotaAvulsa()
{
    auto* vitrine = paginaNotaAvulsaDesde("TabSheet1", 1101, 30);
    auto* editor = vitrine->findChild<standalone_invoice::TF_Nota_Avulsa_Detalhe*>();
    auto* q = new db::Query(vitrine);
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines({QStringLiteral("SELECT 'PR' TIPO, 10 PERCENTUAL, 0 VALOR FROM DUAL")});
    q->SetCachedUpdates(true);
    auto* memoria = new db::UpdateSQL(vitrine); // the row lives on screen only
    memoria->ModifySQL().setLines({QStringLiteral("select 1 from dual")});
    q->SetUpdateObject(memoria);
    q->Open();
    q->Edit();
    auto* fonte = new dataaware::DataSource(vitrine);
    fonte->SetDataSet(q);
    auto* desconto = new standalone_invoice::TF_Nota_Avulsa_Detalhe_Desconto(editor, fonte);
    desconto->CalculaValorDesconto();
    desconto->setParent(nullptr);
    QObject::connect(desconto, &QObject::destroyed, vitrine, &QObject::deleteLater);
    return desconto;
}

// The settlement window over the demo customer 1 (the returned order's), on its own
// or as the goods-return wizard opens it, on the tab asked for.
finance::TF_Recebimento_Titulo* liquidacao(bool devolucao, int aba)
{
    auto* janela = new finance::TF_Recebimento_Titulo();
    if (devolucao) {
        janela->devolucao = true;
        janela->sql_devolucao = finance::liquidacao::SqlTituloAberto().join(u'\n');
        for (QWidget* w : std::initializer_list<QWidget*>{janela->DBLookupComboBox1, janela->DBLookupComboBox3,
                                                          janela->DataBase, janela->ComboBox1, janela->Edit2,
                                                          janela->Edit_Mes, janela->b_cliente})
            w->setEnabled(false);
    }
    janela->Edit2->SetText(QStringLiteral("1"));
    janela->Label2->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                                    QStringLiteral("CODIGO_CLIENTE"), QString(), 1)
                                .toString());
    ui::guarded([&] {
        janela->FormShow(janela);
        janela->Edit3->SetText(QStringLiteral("1"));
        janela->Edit3Exit();
        if (aba == 1) {
            janela->VuvoduDateTimeEdit1->setDate(QDate::currentDate().addDays(-60));
            janela->PageControl1->setCurrentIndex(1);
        }
    });
    return janela;
}

// The settlement detail of the overdue demo title 102 settled in cash, as the
// settlement opens it (date enabled, the work row in edit state).
QWidget* detalheLiquidacao()
{
    auto* janela = liquidacao(false, 0);
    QWidget* detalhe = nullptr;
    ui::guarded([&] {
        janela->PreparaTrabalho(2, {102});
        auto* d = new finance::TF_Recebimento_Titulo_Banco_Detalhe(janela, nullptr);
        d->VuvoduDBDateTimeEdit1->setEnabled(true);
        d->MainTable = janela->Q_Recebimento_Titulo;
        d->MainTable->Edit();
        d->FormShow(d);
        detalhe = d;
    });
    if (!detalhe)
        return janela;
    QObject::connect(detalhe, &QObject::destroyed, janela, &QObject::deleteLater);
    return detalhe;
}

// The bank, cheque or conversion window over the demo customer's titles 102 and 104.
QWidget* baixaDemo(const char* tipo)
{
    auto* janela = liquidacao(false, 0);
    QWidget* baixa = nullptr;
    ui::guarded([&] {
        if (QLatin1String(tipo) == QLatin1String("B")) {
            janela->PreparaTrabalho(1, {102, 104});
            auto* banco = janela->CriaBanco();
            banco->FormShow();
            baixa = banco;
        } else if (QLatin1String(tipo) == QLatin1String("V")) {
            janela->PreparaTrabalho(7, {102});
            auto* conversao = janela->CriaConversao();
            conversao->FormShow();
            baixa = conversao;
        } else {
            janela->PreparaTrabalho(4, {102});
            auto* cheque = janela->CriaCheque();
            cheque->FormShow();
            baixa = cheque;
        }
    });
    if (!baixa)
        return janela;
    baixa->setParent(nullptr, baixa->windowFlags());
    QObject::connect(baixa, &QObject::destroyed, janela, &QObject::deleteLater);
    return baixa;
}

// A new cheque for the demo title 102 in the cheque detail, typed by hand (the demo
// reads no reader: utiliza_leitor_cheque 0).
QWidget* chequeDetalheDemo()
{
    auto* janela = liquidacao(false, 0);
    QWidget* detalhe = nullptr;
    ui::guarded([&] {
        janela->PreparaTrabalho(4, {102});
        auto* cheque = janela->CriaCheque();
        cheque->FormShow();
        db::Query* q = janela->Q_Cheque_Pre;
        q->Append();
        cheque->operacao = QStringLiteral("N");
        auto* d = cheque->detalheCheque();
        d->mostra_valor = true;
        d->MainTable = q;
        q->FieldByName(QStringLiteral("CODIGO_BANCO"))->SetAsInteger(341);
        d->DBEdit1Exit();
        q->FieldByName(QStringLiteral("CODIGO_AGENCIA"))->SetAsString(QStringLiteral("0501"));
        q->FieldByName(QStringLiteral("NUMERO_CONTA"))->SetAsString(QStringLiteral("88001"));
        q->FieldByName(QStringLiteral("NUMERO_CHEQUE"))->SetAsString(QStringLiteral("000123"));
        const QDateTime vencimento(QDate::currentDate().addDays(30), QTime(0, 0));
        q->FieldByName(QStringLiteral("VENCIMENTO_ORIGINAL"))->SetValue(vencimento);
        q->FieldByName(QStringLiteral("VENCIMENTO"))->SetValue(vencimento);
        d->FormShow(d);
        detalhe = d;
    });
    if (!detalhe)
        return janela;
    detalhe->setParent(nullptr, detalhe->windowFlags());
    QObject::connect(detalhe, &QObject::destroyed, janela, &QObject::deleteLater);
    return detalhe;
}

// The bank editor over a demo bank (Banco do Brasil, whose slips were homologated, or
// Bradesco) on one of its pages; with tipoCodBar the editor of the bank's first type.
QWidget* bancoDemo(int codigo, int pagina, bool tipoCodBar)
{
    auto* lista = new finance::TF_Banco();
    QWidget* janela = nullptr;
    ui::guarded([&] {
        lista->Q_Banco->Open();
        if (!lista->Q_Banco->Locate(QStringLiteral("CODIGO_BANCO"), codigo))
            return;
        finance::TF_Banco_Detalhe* d = lista->F_Banco_Detalhe;
        d->MainTable = lista->Q_Banco;
        lista->Q_Banco->Edit();
        d->FormShow(d);
        // Each showing opens on "Extrato Bancário": the page is chosen once it is on screen.
        QTimer::singleShot(0, d, [d, pagina] { d->PageControl1->SetActivePageIndex(pagina); });
        janela = d;
        if (tipoCodBar && !d->Q_TipoCodBar->IsEmpty()) {
            finance::TF_TipoCodBar* t = d->F_TipoCodBar;
            t->MainTable = d->Q_TipoCodBar;
            d->Q_TipoCodBar->Edit();
            t->FormShow(t);
            janela = t;
        }
    });
    if (!janela)
        return lista;
    janela->setParent(nullptr, janela->windowFlags());
    // The editors belong to the list: the one shown here leaves it before the list goes.
    QObject::connect(janela, &QObject::destroyed, lista, [lista, janela] {
        if (lista->F_Banco_Detalhe == janela)
            lista->F_Banco_Detalhe = nullptr;
        else if (lista->F_Banco_Detalhe)
            lista->F_Banco_Detalhe->F_TipoCodBar = nullptr;
        lista->deleteLater();
    });
    return janela;
}

// The instruction window as the goods-return wizard opens it on the demo order 1,
// the company's integral-return instruction preset.
finance::TF_Instrucao_Titulo* instrucaoDevolucao()
{
    auto* janela = new finance::TF_Instrucao_Titulo();
    janela->devolucao = true;
    janela->pedidoDevolucao = 1;
    janela->Q_Titulo->SQL().SetText(finance::TF_Instrucao_Titulo::SqlTitulos(1)
                                    + QStringLiteral("\n   AND T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER"
                                                     " FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                                                     " WHERE R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)"));
    janela->Q_Titulo->ParamByName(QStringLiteral("empresa"))->SetAsFloat(0);
    janela->Q_Titulo->ParamByName(QStringLiteral("codigo_empresa_local"))->SetAsFloat(0);
    janela->Q_Titulo->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(1);
    janela->Q_Titulo->Open();
    for (QWidget* w : std::initializer_list<QWidget*>{janela->ComboBox1, janela->ComboBox2, janela->B_Pesquisa,
                                                      janela->CheckBox1, janela->DBLookupComboBox1, janela->b_seleciona})
        w->setEnabled(false);
    janela->Edit_Instrucao->SetText(QStringLiteral("4"));
    janela->Lb_Instrucao->setText(QStringLiteral("CONCEDER ABATIMENTO"));
    return janela;
}

// A stand-in payable-approval list over demo rows: company 1 and the receivable title
// 95 the demo return of order 2 produced, with the timer it stops while the details
// window shows the title.
class ListaAprovacaoDemo : public QObject, public finance::payables::ListaAprovacaoTitulo {
public:
    explicit ListaAprovacaoDemo(QObject* dono) : QObject(dono), timer(QStringLiteral("Timer1"), 60000, this)
    {
        for (auto [q, sql] : {std::pair<db::Query*, const char*>{&empresa, "SELECT 1 CODIGO_EMPRESA FROM DUAL"},
                              {&titulo, "SELECT 95 SEQUENCIAL_TITULO_RECEBER FROM DUAL"}}) {
            q->SetDatabase(&frame::Data_Base());
            q->SQL().Add(QString::fromLatin1(sql));
            q->Open();
        }
        timer.SetEnabled(false);
    }
    db::DataSet* Empresa() override { return &empresa; }
    db::DataSet* Titulo() override { return &titulo; }
    ui::TTimer* Timer() override { return &timer; }
    QWidget* Dono() override { return nullptr; }

private:
    db::Query empresa;
    db::Query titulo;
    ui::TTimer timer;
};

finance::payables::TF_AprovacaoTituloPagarDetalhe* detalhesDevolucaoAprovacao()
{
    auto* janela = new finance::payables::TF_AprovacaoTituloPagarDetalhe();
    ui::guarded([&] { janela->ListaAprovacao = new ListaAprovacaoDemo(janela); });
    return janela;
}

// The order history's context: the receivable title 95 of the demo return, while the
// window that reads it is open.
class HistoricoPedidoDemo : public QObject, public plugin::OrderHistoryContext {
public:
    explicit HistoricoPedidoDemo(QObject* dono) : QObject(dono)
    {
        titulo.SetDatabase(&frame::Data_Base());
        titulo.SQL().Add(QStringLiteral("SELECT 95 SEQUENCIAL_TITULO_RECEBER FROM DUAL"));
        titulo.Open();
        tituloReceber = &titulo;
        plugin::hostContexts().orderHistory = this;
    }
    ~HistoricoPedidoDemo() override
    {
        if (plugin::hostContexts().orderHistory == this)
            plugin::hostContexts().orderHistory = nullptr;
    }

private:
    db::Query titulo;
};

// Forwards every dialog to the back end in use, but leaves one window's modal run out:
// the window stays as its opener filled it, for the host to put on screen instead.
class SemExecucaoModal : public RepasseDialogos {
public:
    explicit SemExecucaoModal(QWidget& janela) : janela_(janela) {}
    void runModal(QWidget& w) override
    {
        if (&w != &janela_)
            anterior_.runModal(w);
    }

private:
    QWidget& janela_;
};

// The invoice-maintenance list over today's emitted notes, on the authorised note 9701,
// and its editor as "Altera" opens it there.
QWidget* detalheNotaFiscal()
{
    auto* lista = new invoice_maintenance::TF_NotasFiscais();
    QWidget* editor = nullptr;
    ui::guarded([&] {
        lista->show();
        lista->CkbEmitidas->setChecked(true);
        lista->B_LocalizaClick(nullptr);
        lista->Query1->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 9701.0);
        lista->hide();
        if (!lista->F_NotasFiscaisDetalhe)
            return;
        SemExecucaoModal semModal(*lista->F_NotasFiscaisDetalhe);
        lista->B_AlteraClick(nullptr);
        editor = lista->F_NotasFiscaisDetalhe;
    });
    if (!editor)
        return lista;
    editor->setParent(nullptr, editor->windowFlags() | Qt::Window);
    QObject::connect(editor, &QObject::destroyed, lista, [lista] {
        lista->F_NotasFiscaisDetalhe = nullptr;
        lista->deleteLater();
    });
    return editor;
}

// The correction letters of the authorised NF-e 9701, as the list's "Carta Correção" opens them.
QWidget* cartasCorrecaoDemo()
{
    // Registered as the letters' routine registers it: the letter's detail sends through it.
    auto* janela = invoice_maintenance::F_CartaCorrecaoEletronica = new invoice_maintenance::TF_CartaCorrecaoEletronica();
    ui::guarded([&] {
        SemExecucaoModal semModal(*janela);
        qint16 quantidade = 0;
        janela->gerenciarCCE(9701, quantidade);
    });
    return janela;
}

// A list's editor over one row of the list, in edit state, as "Altera" opens it (without
// its modal run); the list stays hidden behind it and goes with it.
template <class Lista, class Editor>
QWidget* editorDaLista(Lista* lista, Editor* Lista::*membro, db::Query* Lista::*tabela, const char* campo, double chave)
{
    QWidget* janela = nullptr;
    ui::guarded([&] {
        lista->FormShow(lista);
        db::Query* q = lista->*tabela;
        if (!q->Active())
            q->Open();
        if (campo)
            q->Locate(QString::fromLatin1(campo), chave);
        Editor* editor = lista->*membro;
        if (!editor)
            return;
        editor->MainTable = q;
        q->Edit();
        editor->FormShow(editor);
        janela = editor;
    });
    if (!janela)
        return lista;
    janela->setParent(nullptr, janela->windowFlags() | Qt::Window);
    QObject::connect(janela, &QObject::destroyed, lista, [lista, membro] {
        lista->*membro = nullptr;
        lista->deleteLater();
    });
    return janela;
}

const std::map<QString, Factory>& factories()
{
    static const std::map<QString, Factory> all = {
        // The range warning of the demo's Itaú account as its last number is drawn.
        {"TF_MensagemNossoNumero",
         []() -> QWidget* {
             auto* janela = new finance::TF_MensagemNossoNumero();
             if (auto faixa = finance::LeFaixaNN(341.0, 5.0)) {
                 faixa->numeroBoleto = faixa->nossoNumeroFim.toDouble();
                 janela->MostraMensagem(finance::AvaliaFaixaNN(*faixa).mensagem);
             }
             janela->SeqNumeroConta = 5;
             return janela;
         }},
        {"TF_MotivoDevolucao", [] { return new invoicing::TF_MotivoDevolucao(); }},
        {"TF_Instrucao_Titulo", [] { return new finance::TF_Instrucao_Titulo(); }},
        {"TF_Instrucao_Titulo.Devolucao", [] { return instrucaoDevolucao(); }},
        {"TF_Banco", [] { return new finance::TF_Banco(); }},
        {"TF_Banco_Detalhe", [] { return bancoDemo(1, 3, false); }},
        {"TF_Banco_Detalhe.PagamentoEletronico", [] { return bancoDemo(1, 0, false); }},
        {"TF_Banco_Detalhe.Cheque", [] { return bancoDemo(1, 1, false); }},
        {"TF_Banco_Detalhe.TiposCodBar", [] { return bancoDemo(237, 2, false); }},
        {"TF_Banco_Detalhe.ProdutosFinanceiros", [] { return bancoDemo(1, 4, false); }},
        {"TF_TipoCodBar", [] { return bancoDemo(237, 2, true); }},
        {"TF_Recebimento_Titulo", [] { return liquidacao(false, 0); }},
        {"TF_Recebimento_Titulo.Liquidados", [] { return liquidacao(false, 1); }},
        {"TF_Recebimento_Titulo.Devolucao", [] { return liquidacao(true, 0); }},
        {"TF_Recebimento_Titulo.Devolucao.Liquidados", [] { return liquidacao(true, 1); }},
        {"TF_Recebimento_Titulo_Banco", [] { return baixaDemo("B"); }},
        {"TF_Recebimento_Titulo_Banco_Detalhe", [] { return detalheLiquidacao(); }},
        {"TF_Recebimento_Titulo_Cheque", [] { return baixaDemo("C"); }},
        {"TF_Recebimento_Titulo_Cheque_Detalhe", [] { return chequeDetalheDemo(); }},
        {"TF_Recebimento_Titulo_Conversao", [] { return baixaDemo("V"); }},
        // Demo order 9102 opened in the return order entry, with its items.
        {"TF_DevolucaoDigitacaoPedido",
         []() -> QWidget* {
             auto* q = invoicing::CriaQueryPedidoDevolucao(nullptr, nullptr);
             q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(9102);
             auto* janela = new invoicing::TF_DevolucaoDigitacaoPedido(nullptr, q);
             q->setParent(janela);
             ui::guarded([&] {
                 q->Open();
                 q->Edit();
                 janela->FormShow(janela);
             });
             return janela;
         }},
        // The boxes of demo order 4 beside the open order 9102 that can take them.
        {"TF_ExportacaoProdutosExpedidos",
         []() -> QWidget* {
             auto* janela = new invoicing::TF_ExportacaoProdutosExpedidos();
             janela->nedtPedOrigem->setText(QStringLiteral("4"));
             janela->nedtPedDestino->setText(QStringLiteral("9102"));
             ui::guarded([&] {
                 for (bool origem : {true, false}) {
                     janela->PedidoExit(origem);
                     janela->ItemExit(origem);
                 }
             });
             return janela;
         }},
        {"TF_Nota_Faturada", [] { return new invoicing::TF_Nota_Faturada(nullptr, &fillBillingContext(billingLoad)); }},
        // The bank-slip print options over the notes of the load (--load).
        {"TF_Nota_Faturada_Detalhe_Impressao",
         []() -> QWidget* {
             auto* janela = new finance::TF_Nota_Faturada_Detalhe_Impressao();
             janela->Empresa = frame::EmpresaAtual().toDouble();
             janela->HabilitaData(janela->AbreNotas(billingLoad, QStringLiteral("F"), 0), frame::DataServidor().date());
             return janela;
         }},
        // Every title of the demo: open, overdue and settled.
        {"TF_Titulo_Receber_Novo",
         []() -> QWidget* {
             auto* lista = new finance::TF_Titulo_Receber_Novo();
             lista->CheckBox2->setChecked(true);
             lista->CheckBox3->setChecked(true);
             return lista;
         }},
        // The editor over a partly received title of the list, in edit state; the
        // list goes with it.
        {"TF_Titulo_Receber_Novo_Detalhe",
         []() -> QWidget* {
             auto* lista = new finance::TF_Titulo_Receber_Novo();
             lista->CheckBox3->setChecked(true);
             lista->B_PesquisaClick(nullptr);
             lista->Q_Titulo_Receber->Locate(QStringLiteral("CHAVE"), 10);
             lista->Q_Titulo_Receber->Edit();
             auto* editor = lista->F_Detalhe;
             QObject::connect(editor, &QObject::destroyed, lista, &QObject::deleteLater);
             return editor;
         }},
        // The slip page of title 8302 (a slip of invoicing and one by hand), its receipt
        // history (8304: bank, invoice and pending workflow receipts), its borderô
        // (8302, factoring) and the PEFIN page of a closed batch (8303).
        {"TF_Titulo_Receber_Novo_Detalhe.TabBoleto", [] { return paginaTitulo("TabBoleto", 8302); }},
        {"TF_Titulo_Receber_Novo_Detalhe.TabSheet2", [] { return paginaTitulo("TabSheet2", 8304); }},
        {"TF_Titulo_Receber_Novo_Detalhe.TabSheet4", [] { return paginaTitulo("TabSheet4", 8302); }},
        {"TF_Titulo_Receber_Novo_Detalhe.TabSerasa", [] { return paginaTitulo("TabSerasa", 8303); }},
        // The substitute slip of title 8303 (withdrawal instruction, no receipts).
        {"TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar",
         []() -> QWidget* {
             auto* vitrine = paginaTitulo("TabBoleto", 8303);
             auto* editor = vitrine->findChild<finance::TF_Titulo_Receber_Novo_Detalhe*>();
             auto* janela = new finance::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(editor);
             janela->setWindowFlags(Qt::Window);
             janela->SetCaption(QStringLiteral("Título a Receber Detalhe - Boleto Substituto"));
             janela->v_origem_processo = QStringLiteral("S");
             QObject::connect(janela, &QObject::destroyed, vitrine, &QObject::deleteLater);
             return janela;
         }},
        // Why title 8301 got no slip in its last run.
        {"TF_Titulo_Receber_Inconsistencias",
         []() -> QWidget* { return new finance::TF_Titulo_Receber_Inconsistencias(nullptr, 8301); }},
        // Instalments in contract mode over demo title 30, with a contract of 7,200.00.
        {"TF_GerarParcelasContasReceber.Contrato", [] { return finance::ParcelasContrato(30, 7200); }},
        {"TF_Nota_Avulsa", [] { return new standalone_invoice::TF_Nota_Avulsa(); }},
        {"TF_Nota_Avulsa_Detalhe.TabSheet1", [] { return paginaNotaAvulsa("TabSheet1", 1101); }},
        {"TF_Nota_Avulsa_Detalhe.TabSheetTrans", [] { return paginaNotaAvulsa("TabSheetTrans", 1108); }},
        {"TF_Nota_Avulsa_Detalhe.TabSheet2", [] { return paginaNotaAvulsa("TabSheet2", 1101); }},
        {"TF_Nota_Avulsa_Detalhe.TabTitulos", [] { return paginaNotaAvulsa("TabTitulos", 1104); }},
        {"TF_Nota_Avulsa_Detalhe.TabSheet4", [] { return paginaNotaAvulsa("TabSheet4", 1104); }},
        {"TF_Nota_Avulsa_Detalhe.TabSheet5", [] { return paginaNotaAvulsa("TabSheet5", 1102); }},
        {"TF_Nota_Avulsa_Detalhe.TabDocumentosReferenciados", [] { return paginaNotaAvulsa("TabDocumentosReferenciados", 1108); }},
        {"TF_Nota_Avulsa_Detalhe.tbsContainer", [] { return paginaNotaAvulsa("tbsContainer", 1108); }},
        {"TF_Nota_Avulsa_Detalhe_Item.Produto", [] { return itemNotaAvulsa(1101); }},
        {"TF_Nota_Avulsa_Detalhe.TabSheet4.Aberta", [] { return paginaNotaAvulsaDesde("TabSheet4", 1101, 30); }},
        {"TF_Nota_Avulsa_Detalhe.TabTitulos.Gerados",
         [] { return paginaNotaAvulsaDesde("TabTitulos", 1101, 30, [](auto& e) { e.GeraTitulosPagina(); }); }},
        {"TF_Nota_Avulsa_Detalhe.TabSheet1.Cupom", [] { return paginaNotaAvulsaDesde("TabSheet1", 1114, 60); }},
        {"TF_Nota_Avulsa_Detalhe.TabSheet1.NotaReferenciada", [] { return paginaNotaAvulsaDesde("TabSheet1", 1115, 60); }},
        {"TF_Nota_Avulsa_Detalhe_Desconto", [] { return descontoNotaAvulsa(); }},
        // The referenced-documents picker of the export note 1108 with the client's documents listed.
        {"TF_Nota_Avulsa_Detalhe_Documentos_Referenciados",
         []() -> QWidget* {
             auto* janela = new standalone_invoice::TF_Nota_Avulsa_Detalhe_Documentos_Referenciados();
             janela->vSeqeuncialNotaSaida = 108;
             janela->codigoCliente = 3;
             janela->FormShow(janela);
             janela->blocaliza->Click();
             return janela;
         }},
        {"TF_Nota_Avulsa_Detalhe_Item.Servico", [] { return itemNotaAvulsa(1130); }},
        {"TF_Nota_Avulsa_Detalhe_Item.ICMS", [] { return itemNotaAvulsa(1140); }},
        {"TF_Nota_Avulsa_Detalhe_Item.DIFAL", [] { return itemNotaAvulsaNaPagina(1140, "TabDIFAL"); }},
        {"TF_Nota_Avulsa_Detalhe_Item.Monofasico", [] { return itemNotaAvulsa(1141); }},
        {"TF_Nota_Avulsa_Detalhe_Item.Exportacao", [] { return itemNotaAvulsaNaPagina(1142, "TabSheetExport"); }},
        {"TF_Titulo_Pagar", [] { return new finance::payables::TF_Titulo_Pagar(); }},
        // The demo's paid titles of two suppliers selected for their receipts ("&Recibo").
        {"TF_Titulo_Pagar.Recibo",
         []() -> QWidget* {
             auto* janela = new finance::payables::TF_Titulo_Pagar();
             ui::guarded([&] {
                 janela->show();
                 janela->CheckBox2->setChecked(true);
                 janela->B_PesquisaClick(janela->B_Pesquisa);
                 for (double chave : {8200.0, 8201.0, 8202.0})
                     if (janela->Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave))
                         janela->DBGrid1->SelectedRows().SetCurrentRowSelected(true);
             });
             return janela;
         }},
        // The editor over the demo's paid title 8200 of the list, in edit state, as "Altera"
        // opens it; the list goes with it.
        {"TF_Titulo_Pagar_Detalhe",
         []() -> QWidget* {
             auto* lista = new finance::payables::TF_Titulo_Pagar();
             QWidget* editor = nullptr;
             ui::guarded([&] {
                 lista->show();
                 lista->CheckBox2->setChecked(true);
                 lista->B_PesquisaClick(lista->B_Pesquisa);
                 lista->Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 8200.0);
                 lista->hide();
                 lista->Q_TituloPagar->Edit();
                 auto* d = lista->F_Titulo_Pagar_Detalhe;
                 d->AtivaOuDesativa = true;
                 d->FormShow(d);
                 editor = d;
             });
             if (!editor)
                 return lista;
             editor->setParent(nullptr, editor->windowFlags() | Qt::Window);
             QObject::connect(editor, &QObject::destroyed, lista, [lista] {
                 lista->F_Titulo_Pagar_Detalhe = nullptr;
                 lista->deleteLater();
             });
             return editor;
         }},
        {"TF_NotasFiscaisDetalhe", [] { return detalheNotaFiscal(); }},
        {"TF_CartaCorrecaoEletronica", [] { return cartasCorrecaoDemo(); }},
        // The first return reason of the demo.
        {"TF_MotivoDevolucaoDetalhe",
         [] {
             return editorDaLista(new invoicing::TF_MotivoDevolucao(), &invoicing::TF_MotivoDevolucao::F_MotivoDevolucaoDetalhe,
                                  &invoicing::TF_MotivoDevolucao::Q_MotivoDevolucao, nullptr, 0);
         }},
        // The demo's stored invoice layout.
        {"TF_LayoutNotaFiscalDetalhe",
         [] {
             return editorDaLista(new invoicing::TF_LayoutNotaFiscal(), &invoicing::TF_LayoutNotaFiscal::F_LayoutNotaFiscalDetalhe,
                                  &invoicing::TF_LayoutNotaFiscal::Q_Layout, "ID_LAYOUT_NOTA_FISCAL", 3201);
         }},
        {"TF_AprovacaoTituloPagarDetalhe", [] { return detalhesDevolucaoAprovacao(); }},
        // Demo order 2 from its history: "&Devolução" shows the return behind title 95.
        {"TF_DevolucaoDigitacaoPedido.Historico",
         []() -> QWidget* {
             auto* q = invoicing::CriaQueryPedidoDevolucao(nullptr, nullptr);
             q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(2);
             auto* janela = new invoicing::TF_DevolucaoDigitacaoPedido(nullptr, q);
             q->setParent(janela);
             janela->Historico_Pedido = true;
             ui::guarded([&] {
                 new HistoricoPedidoDemo(janela);
                 q->Open();
                 janela->FormShow(janela);
             });
             return janela;
         }},
        {"TF_Fretes_CTRC", [] { return new invoicing::TF_Fretes_CTRC(); }},
        {"TF_Fretes_CTRC_Detalhe", [] { return editorFrete(0); }},
        {"TF_Fretes_CTRC_Detalhe.DadosAdicionais", [] { return editorFrete(1); }},
        {"TF_Fretes_CTRC_Detalhe.NotaFiscalTransportada", [] { return editorFrete(2); }},
        {"TF_Fretes_CTRC_Titulo", [] {
             auto* lista = listaFretes(1);
             return presoA(new invoicing::TF_Fretes_CTRC_Titulo(lista), lista);
         }},
        {"TF_GerarFrete", [] { return naCarga(new invoicing::TF_GerarFrete()); }},
        {"TF_Nota_Faturada_CTRC", [] { return naCarga(new invoicing::TF_Nota_Faturada_CTRC()); }},
        {"TF_ManifestoCarga", [] { return new invoicing::TF_ManifestoCarga(); }},
        // A point of sale sending the demo terminal's coupons as NFC-e.
        {"TF_PontoVenda_NFCe", [] { return new TF_PontoVenda_NFCe(); }},
        // The same on the SAT terminal 8401 (CF-e SAT coupons), on its coupon in typing.
        {"TF_PontoVenda_NFCe.SAT", [] {
             auto* janela = new TF_PontoVenda_NFCe();
             janela->ComboTerminal->setCurrentIndex(1);
             janela->ComboCupom->setCurrentIndex(janela->ComboCupom->findData(8405.0));
             return janela;
         }},
        // The NFC-e terminal through the native window's coupon operations.
        {"TF_PontoVenda_NFCe.Nativo", [] {
             auto* janela = new TF_PontoVenda_NFCe();
             janela->ComboJanela->setCurrentIndex(1);
             return janela;
         }},
        {"TF_ManifestoCargaDetalhe", [] { return manifestoDemo(); }},
        // The manager-mode window on the demo note that is numbered and waits to be sent; the
        // manager it reaches is the one of the company's parameters (the fake manager when
        // started by hand), so it can be sent, consulted and cancelled.
        {"TF_eDoc", []() -> QWidget* {
             auto* janela = new edoc::TF_eDoc();
             janela->abrirNFe(3001);
             return janela;
         }},
        // The native-mode window (company 2) on its authorised NF-e 600, on the notes of its
        // load 3, on its two closed MDF-e; and company 31's typed note, which has no sales
        // parameters and so is managed on paper.
        // The demo's commitment term chosen: a parameter of each type in the panel.
        {"TF_ImprimeDocumento", []() -> QWidget* {
             auto* janela = new edoc::TF_ImprimeDocumento();
             edoc::F_ImprimeDocumento = janela;
             janela->edtDocumento->SetText(QStringLiteral("11410"));
             janela->edtDocumentoExit(janela->edtDocumento);
             return janela;
         }},
        {"TF_eDoc_Nativo", [] { return edocNativo(2, [](edoc::TF_eDoc_Nativo& w) { w.gerenciarNFe(600); }); }},
        // Company 2's invoiced note 502, numbered and waiting to be sent to the authority.
        {"TF_eDoc_Nativo.Envio", [] { return edocNativo(2, [](edoc::TF_eDoc_Nativo& w) { w.gerenciarNFe(605); }); }},
        {"TF_eDoc_Nativo.Romaneio", [] {
             return edocNativo(2, [](edoc::TF_eDoc_Nativo& w) {
                 frame::LimpaClausulaIn(14);
                 frame::InsereClausulaIn(14, 3);
                 w.gerenciarRomaneio();
             });
         }},
        {"TF_eDoc_Nativo.MDFe", [] {
             return edocNativo(2, [](edoc::TF_eDoc_Nativo& w) {
                 frame::LimpaClausulaIn(16);
                 frame::InsereClausulaIn(16, 600);
                 frame::InsereClausulaIn(16, 601);
                 w.gerenciarMDFe();
             });
         }},
        {"TF_eDoc_Nativo.Papel", [] { return edocNativo(31, [](edoc::TF_eDoc_Nativo& w) { w.gerenciarNFe(604); }); }},
        // The manager-mode window on company 31's typed note 13400: no NF-e, so the paper panel.
        {"TF_eDoc.Papel", []() -> QWidget* {
             auto* janela = new edoc::TF_eDoc();
             janela->prepararGerenciarNFe(13400);
             return janela;
         }},
        // The native window on the demo's trip 13600 and its three CT-e in typing.
        {"TF_eDoc_Nativo.Viagem", [] {
             return edocNativo(2, [](edoc::TF_eDoc_Nativo& w) {
                 frame::LimpaClausulaIn(14);
                 frame::InsereClausulaIn(14, 13600);
                 w.gerenciarViagem();
             });
         }},
        // The voiding windows of the current company (NF-e, NFS-e) and of its CT-e carrier.
        {"TF_Inutilizacao_eDoc", []() -> QWidget* {
             edoc::TF_Inutilizacao_eDoc::setarTipoInutilizacao(0);
             return new edoc::TF_Inutilizacao_eDoc();
         }},
        {"TF_Inutilizacao_eDoc.NFSe", []() -> QWidget* {
             edoc::TF_Inutilizacao_eDoc::setarTipoInutilizacao(1);
             return new edoc::TF_Inutilizacao_eDoc();
         }},
        {"TF_Inutilizacao_CTe", [] { return new edoc::TF_Inutilizacao_CTe(); }},
        // The EPEC notes of every company still to be authorised; its resolve goes to the
        // document window that is open.
        {"TF_eDocContingenciaEPEC", [] { return new edoc::TF_eDocContingenciaEPEC(); }},
        // The cancellation dialog of the load-list tab over the authorised notes of demo
        // load list 30, with the selection and parameters of a manager window.
        {"TF_eDocNFeCancelamento", []() -> QWidget* {
             auto* dono = demoEdocWithLoadList30Selected();
             return presoA(edoc::TF_eDocNFeCancelamento::create(nullptr, dono->Q_NFeSelecionada, dono->Q_ParametrosVendas,
                                                                true, nullptr),
                           dono);
         }},
        {"TF_Faturamento_Nota_Saida", [] { return editorNotaSaida(0); }},
        {"TF_Faturamento_Nota_Saida.Valores", [] { return editorNotaSaida(2, 1, 2); }},
        {"TF_Faturamento_Nota_Saida.Titulos", [] { return editorNotaSaida(3); }},
        {"TF_Faturamento_Nota_Saida_Item", [] { return itemNotaSaida(); }},
        {"TF_LayoutNotaFiscal", [] { return new invoicing::TF_LayoutNotaFiscal(); }},
        {"TF_LayoutDesigner", [] { return designerLayout(); }},
        // The certificate window over the demo's invoice of forty edible items.
        {"TF_Rel_Nota_Avulsa_Certificado_Inspecao", []() -> QWidget* { return createCertificateForm(91); }},
        // The trip-monitoring window on the billing context's load (--load N), as the e-doc
        // windows make it: the load's company, FormShow; the buttons reach the company's
        // provider of the registry.
        {"TF_IntegracaoMonitoramentoViagens", []() -> QWidget* {
             auto* janela = new integrations::TF_IntegracaoMonitoramentoViagens();
             integrations::F_IntegracaoMonitoramentoViagens = janela;
             janela->vSequencialRomaneio = billingLoad;
             janela->vCodigoEmpresa = frame::BuscaCampoTabela(QStringLiteral("talvo_ven.romaneio"),
                                                              QStringLiteral("codigo_empresa"),
                                                              QStringLiteral("sequencial_romaneio"), QString(), billingLoad)
                                          .toInt();
             janela->FormShow(janela);
             return janela;
         }},
        // The host's certificate window of company 1 over the demo's order 240.
        {"TF_CertificadoInspecao", []() -> QWidget* {
             auto* w = new TF_CertificadoInspecao(1);
             w->selecionaPedidos({240});
             return w;
         }},
        {"TF_CertificadoInspecaoAvulsa", []() -> QWidget* { return new TF_CertificadoInspecaoAvulsa(); }},
    };
    return all;
}

bool bound = false;

} // namespace

QStringList hostWindowNames()
{
    QStringList names;
    for (const auto& [name, factory] : factories())
        names << name;
    return names;
}

void bindHostFrame(void* sessionHandle)
{
    if (bound)
        return;
    // The host's own copy of the business code is a library of its own, apart
    // from the plug-ins it loads.
    frame::Biblioteca().setName(QStringLiteral("talvo-host"));
    frame::IniciaBiblioteca();
    frame::DBSync(sessionHandle);
    // The commitment term and the manager window print templates through this window.
    edoc::registrarImpressaoDocumento();
    // The native document window's families (send, resolve, cancel, ...) and its steps,
    // as each plug-in fills them when it is loaded.
    edoc::registrarEdocNativo();
    // Certificados of both document windows, as each plug-in fills it when it is loaded.
    layouts::certificates::registrarCertificadoInspecao();
    bound = true;
}

bool hostFrameBound()
{
    return bound;
}

// The manager-mode window with the authorised notes of demo load list 30 selected (key 1)
// and company 1's sales parameters, as a cancellation reads them.
edoc::TF_eDoc* demoEdocWithLoadList30Selected()
{
    auto* dono = new edoc::TF_eDoc();
    frame::LimpaClausulaIn(1);
    db::Query notas;
    notas.SetDatabase(&frame::Data_Base());
    notas.SQL().setLines({QStringLiteral(
        "SELECT nf.id_nota_fiscal FROM talvo_nfe.nota_fiscal nf, talvo_mat.nota_saida ns, talvo_ven.pedido p"
        " WHERE nf.origem = 'NS' AND nf.sequencial_nota = ns.sequencial_nota_saida"
        "   AND ns.sequencial_pedido = p.sequencial_pedido AND p.sequencial_romaneio = 30 AND nf.situacao = 'A'")});
    notas.Open();
    for (; !notas.Eof(); notas.Next())
        frame::InsereClausulaIn(1, notas.Fields()[0]->AsInteger());
    dono->Q_NFeSelecionada->SetDatabase(&frame::Data_Base());
    dono->Q_NFeSelecionada->Open();
    dono->Q_ParametrosVendas->SetDatabase(&frame::Data_Base());
    dono->Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(1);
    dono->Q_ParametrosVendas->Open();
    return dono;
}

QWidget* createHostWindow(const QString& className, void* sessionHandle)
{
    const auto found = factories().find(className);
    if (found == factories().end())
        return nullptr;
    bindHostFrame(sessionHandle);
    return found->second();
}

void printThroughPlugins(Host* host)
{
    printHost = host;
}

void setBillingLoad(int load)
{
    billingLoad = load;
}

int currentBillingLoad()
{
    return billingLoad;
}

plugin::BillingContext& fillBillingContext(int load)
{
    static plugin::BillingContext contexto;
    billingLoad = load;
    const auto linha = [](const QStringList& sql, const QString& param, int valor) {
        QVariantMap campos;
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines(sql);
        q.ParamByName(param)->SetValue(valor);
        q.Open();
        for (int i = 0; !q.Eof() && i < q.FieldCount(); ++i)
            campos.insert(q.Fields()[i]->FieldName().toLower(), q.Fields()[i]->Value());
        return campos;
    };
    contexto.romaneio = linha({QStringLiteral("select sequencial_romaneio, marchant, distribuir, codigo_empresa, frete"),
                               QStringLiteral("  from talvo_ven.romaneio where sequencial_romaneio = :romaneio")},
                              QStringLiteral("romaneio"), load);
    contexto.empresa = linha({QStringLiteral("select * from talvo_fis.empresa where codigo_empresa = :empresa")},
                             QStringLiteral("empresa"),
                             contexto.romaneio.value(QStringLiteral("codigo_empresa")).toInt());
    contexto.database = &frame::Data_Base();
    plugin::hostContexts().billing = &contexto;
    return contexto;
}

std::pair<QWidget*, plugin::PrintForm*> createPrintForm(int load)
{
    auto* janela = new invoicing::TF_Nota_Faturada(nullptr, &fillBillingContext(load));
    janela->FormShow(janela);
    return {janela, dynamic_cast<plugin::PrintForm*>(static_cast<QWidget*>(janela))};
}

layouts::certificates::TF_Rel_Nota_Avulsa_Certificado_Inspecao* createCertificateForm(double sequencialNotaSaida,
                                                                                       const CertificateTyping& typing)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("select n.nota_saida, n.codigo_empresa, e.cidade || ' - ' || e.uf cidade, e.razao_social"),
                      QStringLiteral("  from talvo_mat.nota_saida n, talvo_fis.empresa e"),
                      QStringLiteral(" where e.codigo_empresa = n.codigo_empresa and n.sequencial_nota_saida = :nota")});
    q.ParamByName(QStringLiteral("nota"))->SetAsFloat(sequencialNotaSaida);
    q.Open();
    layouts::certificates::NotaCertificado nota;
    nota.sequencialNotaSaida = sequencialNotaSaida;
    nota.notaSaida = q.FieldByName(QStringLiteral("NOTA_SAIDA"))->AsFloat();
    nota.codigoEmpresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
    nota.cidadeDocumento = q.FieldByName(QStringLiteral("CIDADE"))->AsString();
    nota.nomeEmpresaDocumento = q.FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString();
    // the stand-alone invoice window stands on the invoice's company
    nota.cidadeEmpresa = nota.cidadeDocumento;
    nota.nomeEmpresa = nota.nomeEmpresaDocumento;
    auto* janela = new layouts::certificates::TF_Rel_Nota_Avulsa_Certificado_Inspecao(nota);
    janela->FormShow(janela);
    janela->rgTipoDocumento->SetItemIndex(1);
    // The edits of transport and plate take upper case, as the window's do.
    janela->edMeioTransporte->SetText(typing.transport.value_or(QStringLiteral("CAMINHAO BAU REFRIGERADO")).toUpper());
    janela->edPlaca->SetText(typing.plate.value_or(QStringLiteral("RBO1A23")).toUpper());
    janela->edNumeroLacre->SetText(typing.seal.value_or(QStringLiteral("004512")));
    janela->VuvoduDateTimeEdit3->SetTime(typing.sealTime.value_or(QTime(16, 45)));
    janela->Memo1->SetText(typing.observation.value_or(QStringLiteral("CARGA LACRADA NA PLATAFORMA 3. MANTER ENTRE 0 E 4 GRAUS.")));
    return janela;
}

void releaseBusinessWindows()
{
    if (!bound)
        return;
    frame::LibExit();
    frame::FinalizaBiblioteca();
    bound = false;
}

} // namespace talvo::host
