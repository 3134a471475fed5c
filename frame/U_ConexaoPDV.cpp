#include "frame/U_ConexaoPDV.h"

#include "platform/db/Database.h"

#include <memory>

namespace talvo::frame {

namespace {
std::unique_ptr<db::Database>& propria()
{
    static std::unique_ptr<db::Database> conexao;
    return conexao;
}
} // namespace

TConexaoPDV& ConexaoPDV()
{
    static TConexaoPDV conexao;
    return conexao;
}

void FechaConexaoPDV()
{
    auto& p = propria();
    if (!p)
        return;
    if (ConexaoPDV().Conexao == p.get())
        ConexaoPDV().Conexao = nullptr;
    p.reset();
}

void AbreConexaoPDV(const QStringList& parametros)
{
    FechaConexaoPDV();
    if (parametros.isEmpty())
        return;
    // No database name: the plug-in's queries bound to "Data_Base" never land on it.
    auto nova = std::make_unique<db::Database>();
    nova->SetParams(parametros);
    try {
        nova->Open();
    } catch (const std::exception&) {
        return;
    }
    ConexaoPDV().Conexao = nova.get();
    propria() = std::move(nova);
}

} // namespace talvo::frame
