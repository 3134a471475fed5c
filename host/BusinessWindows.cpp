#include "host/BusinessWindows.h"

#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/slips/U_MensagemNossoNumero.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/U_Biblioteca.h"
#include "invoicing/U_MotivoDevolucao.h"
#include "plugins/common/ExportMacros.h"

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
