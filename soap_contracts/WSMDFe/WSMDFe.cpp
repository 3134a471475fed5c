/*
 * Registers the service interface and then its types, with a counter that keeps repeated start-up
 * calls from registering again.
 */
#include "soap_contracts/WSMDFe/WSMDFe.h"

#include "soap_contracts/WSMDFe/IMDFe.h"
#include "soap_contracts/WSMDFe/Cadastros.h"
#include "soap_contracts/WSMDFe/Localidades.h"
#include "soap_contracts/WSMDFe/Retornos.h"
#include "soap_contracts/WSMDFe/Tipos.h"

namespace WSMDFe {

namespace {
int entryCount = 0;
}

void RegistraTiposWSMDFe(talvo::soap::TRemotableTypeRegistry& registry)
{
    RegistraTiposValoresWSMDFe(registry);
    RegistraTiposLocalidadesWSMDFe(registry);
    RegistraTiposCargasWSMDFe(registry);
    RegistraTiposPessoasWSMDFe(registry);
    RegistraTiposManifestosWSMDFe(registry);
    RegistraTiposRetornosWSMDFe(registry);
}

void InicializaWSMDFe()
{
    // Tests the old value, then decrements: the first call sees 0 and leaves -1, the second sees
    // -1 and returns, leaving -2.
    if (entryCount-- != 0)
        return;
    registraInterface(talvo::soap::invRegistry(), IMDFe(), OperacoesIMDFe());
    auto& registry = talvo::soap::remTypeRegistry();
    RegistraTiposWSMDFe(registry);
}

void FinalizaWSMDFe()
{
    ++entryCount;
}

} // namespace WSMDFe
