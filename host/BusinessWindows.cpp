#include "host/BusinessWindows.h"

#include "frame/U_Biblioteca.h"
#include "invoicing/U_Fretes_CTRC.h"
#include "invoicing/U_Fretes_CTRC_Detalhe.h"
#include "invoicing/U_Fretes_CTRC_Titulo.h"
#include "invoicing/U_GerarFrete.h"
#include "invoicing/U_ManifestoCarga.h"
#include "invoicing/U_ManifestoCargaDetalhe.h"
#include "invoicing/U_MotivoDevolucao.h"
#include "invoicing/U_Nota_Faturada_CTRC.h"
#include "plugins/common/ExportMacros.h"

#include <QCheckBox>
#include <QTimer>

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

// The demo's first load with every note in force.
template <class Janela>
Janela* naCarga(Janela* janela)
{
    janela->sequencial_romaneio = 1;
    janela->frete_romaneio = invoicing::FreteDaCarga(1);
    janela->Notas = invoicing::NotasDaCarga(1);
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

const std::map<QString, Factory>& factories()
{
    static const std::map<QString, Factory> all = {
        {"TF_MotivoDevolucao", [] { return new invoicing::TF_MotivoDevolucao(); }},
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
        {"TF_ManifestoCargaDetalhe", [] { return manifestoDemo(); }},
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
