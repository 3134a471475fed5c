#include "host/BusinessWindows.h"

#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/U_DataModule_Library.h"
#include "frame_windows/U_Biblioteca.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "invoicing/U_MotivoDevolucao.h"
#include "platform/plugin/ExportMacros.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Item.h"

#include <QVBoxLayout>

#include <functional>
#include <map>

namespace talvo::plugin {

// The host is no library: it has no print exports of its own to dispatch to.
const ExportTable& ownExports()
{
    static const ExportTable none({});
    return none;
}

} // namespace talvo::plugin

namespace talvo::host {

namespace {

using Factory = std::function<QWidget*()>;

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

const std::map<QString, Factory>& factories()
{
    static const std::map<QString, Factory> all = {
        {"TF_MotivoDevolucao", [] { return new invoicing::TF_MotivoDevolucao(); }},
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
        {"TF_Nota_Avulsa_Detalhe_Item.Servico", [] { return itemNotaAvulsa(1130); }},
        {"TF_Titulo_Pagar", [] { return new finance::payables::TF_Titulo_Pagar(); }},
    };
    return all;
}

bool bound = false;

} // namespace

QStringList businessWindowNames()
{
    QStringList names;
    for (const auto& [name, factory] : factories())
        names << name;
    return names;
}

QWidget* createBusinessWindow(const QString& className, void* sessionHandle)
{
    const auto found = factories().find(className);
    if (found == factories().end())
        return nullptr;
    if (!bound) {
        // The host's own copy of the business code is a library of its own, apart
        // from the plug-ins it loads.
        frame::Biblioteca().setName(QStringLiteral("talvo-host"));
        frame::IniciaBiblioteca();
        frame::DBSync(sessionHandle);
        bound = true;
    }
    return found->second();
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
