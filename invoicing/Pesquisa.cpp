#include "invoicing/Pesquisa.h"

#include "framework/C_PesquisaGlobal2.h"

#include <memory>

namespace talvo::invoicing {

QVariant PesquisaFrete(const QString& sql, int campoResultado, int campoPadrao, int operadorPadrao)
{
    if (framework::F_PesquisaGlobal2)
        return framework::F_PesquisaGlobal2->Open(sql, campoResultado, campoPadrao, operadorPadrao,
                                                  framework::pgWordSearch);
    // Outside the library's start-up (the stand-in host's single windows) a window of its own.
    auto janela = std::make_unique<framework::TF_PesquisaGlobal2>();
    return janela->Open(sql, campoResultado, campoPadrao, operadorPadrao, framework::pgWordSearch);
}

} // namespace talvo::invoicing
