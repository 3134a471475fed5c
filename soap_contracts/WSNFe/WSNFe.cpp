#include "soap_contracts/WSNFe/WSNFe.h"

#include "soap_contracts/WSNFe/Cadastros.h"
#include "soap_contracts/WSNFe/Localidades.h"
#include "soap_contracts/WSNFe/NotasFiscais.h"
#include "soap_contracts/WSNFe/Retornos.h"
#include "soap_contracts/WSNFe/Tipos.h"

namespace WSNFe {

namespace {
int entryCount = 0;
}

void InicializaWSNFe()
{
    if (entryCount-- != 0)
        return;
    auto& registry = talvo::soap::remTypeRegistry();
    RegistraTiposValoresWSNFe(registry);
    RegistraTiposLocalidadesWSNFe(registry);
    RegistraTiposCargasWSNFe(registry);
    RegistraTiposPessoasWSNFe(registry);
    RegistraTiposFinanceiroWSNFe(registry);
    RegistraTiposNotasFiscaisWSNFe(registry);
    RegistraTiposRetornosWSNFe(registry);
}

void FinalizaWSNFe()
{
    ++entryCount;
}

} // namespace WSNFe
