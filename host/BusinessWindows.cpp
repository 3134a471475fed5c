#include "host/BusinessWindows.h"

#include "finance/payables/U_Titulo_Pagar.h"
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
        {"TF_MotivoDevolucao", [] { return new invoicing::TF_MotivoDevolucao(); }},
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
