#include "host/BusinessWindows.h"

#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/U_DataModule_Library.h"
#include "frame_windows/U_Biblioteca.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "invoicing/U_MotivoDevolucao.h"
#include "invoicing/U_Nota_Faturada.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Query.h"
#include "platform/plugin/HostContexts.h"
#include "platform/plugin/ExportMacros.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"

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

int billingLoad = 1;

// The billing window's load as the host's billing window would hold it: the load row
// and its company's row from the demo database.
plugin::BillingContext& contextoFaturamento()
{
    static plugin::BillingContext contexto;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("select sequencial_romaneio, marchant, distribuir, codigo_empresa, frete"),
                      QStringLiteral("  from talvo_ven.romaneio where sequencial_romaneio = :romaneio")});
    q.ParamByName(QStringLiteral("romaneio"))->SetValue(billingLoad);
    q.Open();
    contexto.romaneio.clear();
    for (int i = 0; !q.Eof() && i < q.FieldCount(); ++i)
        contexto.romaneio.insert(q.Fields()[i]->FieldName().toLower(), q.Fields()[i]->Value());
    contexto.empresa = {{QStringLiteral("codigo_empresa"), contexto.romaneio.value(QStringLiteral("codigo_empresa"))}};
    contexto.database = &frame::Data_Base();
    plugin::hostContexts().billing = &contexto;
    return contexto;
}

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

const std::map<QString, Factory>& factories()
{
    static const std::map<QString, Factory> all = {
        {"TF_MotivoDevolucao", [] { return new invoicing::TF_MotivoDevolucao(); }},
        {"TF_Nota_Faturada", [] { return new invoicing::TF_Nota_Faturada(nullptr, &contextoFaturamento()); }},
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

void setBillingLoad(int load)
{
    billingLoad = load;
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
