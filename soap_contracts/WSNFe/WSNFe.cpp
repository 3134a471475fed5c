/*
 * Registers the unit's interface and types when the first user initialises it. InicializaWSNFe
 * runs the three parts in order on one shared registry. FinalizaWSNFe only restores the counter
 * and unregisters nothing.
 */
#include "soap_contracts/WSNFe/WSNFe.h"

#include "soap_contracts/WSNFe/INFe.h"
#include "soap_contracts/WSNFe/Cadastros.h"
#include "soap_contracts/WSNFe/Localidades.h"
#include "soap_contracts/WSNFe/NotasFiscais.h"
#include "soap_contracts/WSNFe/Retornos.h"
#include "soap_contracts/WSNFe/Tipos.h"

namespace WSNFe {

namespace {
int entryCount = 0;
}

void RegistraTiposWSNFeParte1(talvo::soap::TRemotableTypeRegistry& registry)
{
    RegistraTiposValoresWSNFe(registry);
    RegistraTiposLocalidadesWSNFe(registry);
}

void RegistraTiposWSNFeParte2(talvo::soap::TRemotableTypeRegistry& registry)
{
    RegistraTiposCargasWSNFe(registry);
    RegistraTiposPessoasWSNFe(registry);
    RegistraTiposFinanceiroWSNFe(registry);
}

void RegistraTiposWSNFeParte3(talvo::soap::TRemotableTypeRegistry& registry)
{
    RegistraTiposNotasFiscaisWSNFe(registry);
    RegistraTiposRetornosWSNFe(registry);
}

void InicializaWSNFe()
{
    // The first call sees 0, leaves -1 and registers; a second sees -1, leaves -2 and returns.
    // After matching FinalizaWSNFe calls bring it back to 0, the next call registers again.
    if (entryCount-- != 0)
        return;
    registraInterface(talvo::soap::invRegistry(), INFe(), OperacoesINFe());
    auto& registry = talvo::soap::remTypeRegistry();
    RegistraTiposWSNFeParte1(registry);
    RegistraTiposWSNFeParte2(registry);
    RegistraTiposWSNFeParte3(registry);
}

void FinalizaWSNFe()
{
    ++entryCount;
}

} // namespace WSNFe
