#include "soap_contracts/WSCTe/WSCTe.h"

#include "soap_contracts/WSCTe/Cadastros.h"
#include "soap_contracts/WSCTe/Conhecimentos.h"
#include "soap_contracts/WSCTe/Localidades.h"
#include "soap_contracts/WSCTe/Retornos.h"
#include "soap_contracts/WSCTe/Tipos.h"

namespace WSCTe {

namespace {
int entryCount = 0;
}

void InicializaWSCTe()
{
    if (entryCount-- != 0)
        return;
    auto& registry = talvo::soap::remTypeRegistry();
    RegistraTiposValoresWSCTe(registry);
    RegistraTiposLocalidadesWSCTe(registry);
    RegistraTiposCargasWSCTe(registry);
    RegistraTiposPessoasWSCTe(registry);
    RegistraTiposFinanceiroWSCTe(registry);
    RegistraTiposConhecimentosWSCTe(registry);
    RegistraTiposServicosWSCTe(registry);
    RegistraTiposRetornosWSCTe(registry);
}

void FinalizaWSCTe()
{
    ++entryCount;
}

} // namespace WSCTe
