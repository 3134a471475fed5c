/*
 * Starts the four SOAP contract units in a fixed order and finalizes them in exact reverse, so the
 * unit started last is finalized first.
 */
#include "soap_contracts/Units.h"

#include "soap_contracts/WSCTe/WSCTe.h"
#include "soap_contracts/WSCargas/WSCargas.h"
#include "soap_contracts/WSMDFe/WSMDFe.h"
#include "soap_contracts/WSNFe/WSNFe.h"

void InicializaContratosSOAP()
{
    WSCargas::InicializaWSCargas();
    WSNFe::InicializaWSNFe();
    WSCTe::InicializaWSCTe();
    WSMDFe::InicializaWSMDFe();
}

void FinalizaContratosSOAP()
{
    WSMDFe::FinalizaWSMDFe();
    WSCTe::FinalizaWSCTe();
    WSNFe::FinalizaWSNFe();
    WSCargas::FinalizaWSCargas();
}
