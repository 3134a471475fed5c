/*
 * Registers the CT-e interface and then its types, in four parts run in a fixed order.
 * InicializaWSCTe and FinalizaWSCTe share one counter, which decides whether a call registers
 * anything. The four parts only forward to the registration functions of the contract files and
 * don't test the counter, so calling one directly registers again.
 */
#include "soap_contracts/WSCTe/WSCTe.h"

#include "soap_contracts/WSCTe/ICTe.h"
#include "soap_contracts/WSCTe/Cadastros.h"
#include "soap_contracts/WSCTe/Conhecimentos.h"
#include "soap_contracts/WSCTe/Localidades.h"
#include "soap_contracts/WSCTe/Retornos.h"
#include "soap_contracts/WSCTe/Tipos.h"

namespace WSCTe {

namespace {
// Zero means not started; each start counts down and each shut-down counts up.
int entryCount = 0;
}

void RegistraTiposWSCTeParte1(talvo::soap::TRemotableTypeRegistry& registry)
{
    RegistraTiposValoresWSCTe(registry);
    RegistraTiposLocalidadesWSCTe(registry);
}

void RegistraTiposWSCTeParte2(talvo::soap::TRemotableTypeRegistry& registry)
{
    RegistraTiposCargasWSCTe(registry);
    RegistraTiposPessoasWSCTe(registry);
    RegistraTiposFinanceiroWSCTe(registry);
}

void RegistraTiposWSCTeParte3(talvo::soap::TRemotableTypeRegistry& registry)
{
    RegistraTiposConhecimentosWSCTe(registry);
}

void RegistraTiposWSCTeParte4(talvo::soap::TRemotableTypeRegistry& registry)
{
    RegistraTiposServicosWSCTe(registry);
    RegistraTiposRetornosWSCTe(registry);
}

void InicializaWSCTe()
{
    // The test reads the old value, then the count drops even when the call returns. From 0, the
    // first call goes on and leaves -1; a second returns and leaves -2.
    if (entryCount-- != 0)
        return;
    registraInterface(talvo::soap::invRegistry(), ICTe(), OperacoesICTe());
    auto& registry = talvo::soap::remTypeRegistry();
    RegistraTiposWSCTeParte1(registry);
    RegistraTiposWSCTeParte2(registry);
    RegistraTiposWSCTeParte3(registry);
    RegistraTiposWSCTeParte4(registry);
}

void FinalizaWSCTe()
{
    // Needs one call per InicializaWSCTe: after two starts, two calls bring -2 back to 0, and the
    // next start registers again.
    ++entryCount;
}

} // namespace WSCTe
