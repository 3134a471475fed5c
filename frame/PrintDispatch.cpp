#include "frame/PrintDispatch.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "plugins/common/ExportMacros.h"

#include "platform/db/Query.h"

#include <string>

namespace talvo::frame {

namespace {

// Export names are plain ASCII; anything else cannot name an export.
bool toCodePage(const QString& name, std::string& out)
{
    out.clear();
    for (QChar c : name) {
        if (c.unicode() > 0x7e || c.unicode() < 0x20)
            return false;
        out.push_back(char(c.unicode()));
    }
    return true;
}

} // namespace

QString NomeRotinaConfigurada(const QString& colunaConfiguracao)
{
    return ValorConfiguracao(colunaConfiguracao).toString().trimmed();
}

QString NomeRotinaBoleto(double codigoBanco)
{
    db::Query q;
    q.SetDatabase(&Data_Base());
    q.SQL().Add("select    PROCEDURE_IMPRIME_BOLETO from    TALVO_FIN.BANCO where    CODIGO_BANCO = :CODIGO_BANCO");
    q.ParamByName("CODIGO_BANCO")->SetAsFloat(codigoBanco);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName("PROCEDURE_IMPRIME_BOLETO")->AsString();
}

void* RotinaImpressao(const QString& name, plugin::ExportKind kind)
{
    std::string ascii;
    if (name.isEmpty() || !toCodePage(name, ascii))
        throw ErroCarregandoDll();
    const auto* entry = plugin::ownExports().find(ascii);
    if (!entry || entry->kind != kind)
        throw ErroCarregandoDll();
    // The unguarded procedure: a layout's error or silent abort must leave the caller.
    void* routine = entry->procedure ? entry->procedure : entry->address;
    if (!routine)
        throw ErroCarregandoDll();
    return routine;
}

void ExecutaImpressaoA(const QString& name, void* formVariable)
{
    auto routine = reinterpret_cast<plugin::PrintAFn>(RotinaImpressao(name, plugin::ExportKind::PrintA));
    routine(formVariable);
}

void ExecutaImpressaoB(const QString& name, void* owner, void* printer)
{
    auto routine = reinterpret_cast<plugin::PrintBFn>(RotinaImpressao(name, plugin::ExportKind::PrintB));
    routine(owner, printer);
}

void ExecutaImpressaoC(const QString& name, void* datasetVariable, void* printerVariable)
{
    auto routine = reinterpret_cast<plugin::PrintCFn>(RotinaImpressao(name, plugin::ExportKind::PrintC));
    routine(datasetVariable, printerVariable);
}

} // namespace talvo::frame
