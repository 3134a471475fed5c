#include "soap_contracts/WSCargas/WSCargas.h"

#include "soap_contracts/WSCargas/Cadastros.h"
#include "soap_contracts/WSCargas/Localidades.h"
#include "soap_contracts/WSCargas/Tipos.h"

namespace WSCargas {

namespace {
int entryCount = 0;
}

void InicializaWSCargas()
{
    if (entryCount-- != 0)
        return;
    auto& registry = talvo::soap::remTypeRegistry();
    RegistraTiposValoresWSCargas(registry);
    RegistraTiposLocalidadesWSCargas(registry);
    RegistraTiposCargasWSCargas(registry);
    RegistraTiposPessoasWSCargas(registry);
    RegistraTiposFinanceiroWSCargas(registry);
    RegistraTiposNotasFiscaisWSCargas(registry);
}

void FinalizaWSCargas()
{
    ++entryCount;
}

} // namespace WSCargas
