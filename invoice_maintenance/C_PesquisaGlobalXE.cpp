/*
 * Gives the library its own look-up window, which differs from its base in name, caption and size,
 * and registers how its single global instance is created and freed.
 */
#include "invoice_maintenance/C_PesquisaGlobalXE.h"

#include "framework/PesquisasGlobais.h"

namespace talvo::invoice_maintenance {

TF_PesquisaGlobalXE* F_PesquisaGlobalXE = nullptr;

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(QWidget* parent) : framework::TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobalXE"));
    SetCaption(QStringLiteral("Pesquisa "));
    resize(506, 360);
}

TF_PesquisaGlobalXE::~TF_PesquisaGlobalXE()
{
    if (F_PesquisaGlobalXE == this)
        F_PesquisaGlobalXE = nullptr;
}

void UsaPesquisaGlobalXE()
{
    framework::UsaPesquisaPropria(
        [] {
            if (!F_PesquisaGlobalXE)
                F_PesquisaGlobalXE = new TF_PesquisaGlobalXE();
        },
        [] {
            if (TF_PesquisaGlobalXE* janela = F_PesquisaGlobalXE) {
                // The pointer is cleared before the delete, so code running during destruction
                // cannot reach the dying window through it.
                F_PesquisaGlobalXE = nullptr;
                delete janela;
            }
        });
}

} // namespace talvo::invoice_maintenance
