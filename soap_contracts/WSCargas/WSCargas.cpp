#include "soap_contracts/WSCargas/WSCargas.h"

#include "soap_contracts/WSCargas/ICargas.h"
#include "soap_contracts/WSCargas/Localidades.h"
#include "soap_contracts/WSCargas/Servico.h"
#include "soap_contracts/WSCargas/Tipos.h"

namespace WSCargas {

namespace {

int entryCount = 0;

} // namespace

// The unit's registration in seven steps; any order works as long as each contract class
// comes before its element class and its item names right after it, which RegistraPares keeps.
void RegistraTiposWSCargasParte1(talvo::soap::TRemotableTypeRegistry& registry)
{
    RegistraTiposValoresWSCargas(registry);
}

void RegistraTiposWSCargasParte2(talvo::soap::TRemotableTypeRegistry& registry)
{
    RegistraTiposLocalidadesWSCargas(registry);
    RegistraTiposPessoasWSCargas(registry);
}

void RegistraTiposWSCargasParte3(talvo::soap::TRemotableTypeRegistry& registry)
{
    RegistraTiposCargasWSCargas(registry);
    RegistraTiposFinanceiroWSCargas(registry);
}

void RegistraTiposWSCargasParte4(talvo::soap::TRemotableTypeRegistry& registry)
{
    RegistraTiposNotasFiscaisWSCargas(registry);
    RegistraTiposPedidosWSCargas(registry);
    RegistraTiposConhecimentosWSCargas(registry);
}

void RegistraTiposWSCargasParte5(talvo::soap::TRemotableTypeRegistry& registry)
{
    RegistraTiposIntegracaoWSCargas(registry);
}

void RegistraTiposWSCargasParte6(talvo::soap::TRemotableTypeRegistry& registry)
{
    RegistraTiposOperacoesWSCargas(registry);
}

void RegistraTiposWSCargasParte7(talvo::soap::TRemotableTypeRegistry& registry)
{
    RegistraTiposRetornosWSCargas(registry);
}

void InicializaWSCargas()
{
    if (entryCount-- != 0)
        return;
    registraInterface(talvo::soap::invRegistry(), ICargas(), OperacoesICargas());
    auto& registry = talvo::soap::remTypeRegistry();
    RegistraTiposWSCargasParte1(registry);
    RegistraTiposWSCargasParte2(registry);
    RegistraTiposWSCargasParte3(registry);
    RegistraTiposWSCargasParte4(registry);
    RegistraTiposWSCargasParte5(registry);
    RegistraTiposWSCargasParte6(registry);
    RegistraTiposWSCargasParte7(registry);
}

void FinalizaWSCargas()
{
    ++entryCount;
}

} // namespace WSCargas
