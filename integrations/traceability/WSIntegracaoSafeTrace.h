#pragma once
// The data contract of the SafeTrace traceability service: one load (romaneio) with its
// orders, and the slaughter entries and boxes of each order; and the service's SOAP
// interface, registered at load though nothing calls it (the export sends through the
// service's own library).

#include "platform/soap/Registry.h"

#include <cstdint>

namespace talvo::integrations::safetrace {

class loteDesossa : public soap::TRemotable {
    TALVO_REMOTABLE(loteDesossa)
public:
    soap::Member<QString> inter;
};

class entrada : public soap::TRemotable {
    TALVO_REMOTABLE(entrada)
public:
    soap::Member<std::int32_t> codigoArquivo;
    soap::Member<QString> numeroPedido;
    soap::Member<QString> dataAbate;
    soap::Member<QString> loteAbate;
    soap::Member<QString> sequencialAbateLote;
    soap::Member<QString> sexo;
    soap::Member<QString> idBanda;
    soap::Member<std::int32_t> qtdeDentes;
    soap::Member<QString> acabamento;
    soap::Member<QString> pesoCarcacaQuente;
    soap::Member<QString> dataDesossa;
    soap::Member<QString> loteDesossa;
    soap::Member<QString> nomeQuarto;
    soap::Member<QString> sifFrigorifico;
    soap::Member<QString> razaosocialFrigorifico;
    soap::Member<std::int64_t> cnpjFrigorifico;
    soap::Member<QString> ufFrigorifico;
    soap::Member<QString> municipioFrigorifico;
    soap::Member<QString> nomePropriedade;
    soap::Member<QString> razaoSocialPropriedade;
    soap::Member<std::int64_t> cnpjPropriedade;
    soap::Member<QString> ufPropriedade;
    soap::Member<QString> nirfPropriedade;
    soap::Member<QString> municipioPropriedade;
    soap::Member<QString> latitudePropriedade;
    soap::Member<QString> longitudePropriedade;
    soap::Member<QString> CAR;
    soap::Member<QString> codPropriedade;
    soap::Member<QString> nfPropriedade;
    soap::Member<QString> GTA;
    soap::Member<QString> sifDesossa;
};

class caixa : public soap::TRemotable {
    TALVO_REMOTABLE(caixa)
public:
    soap::Member<std::int32_t> codigoArquivo;
    soap::Member<QString> numeroPedido;
    soap::Member<std::int64_t> codigoProduto;
    soap::Member<QString> nomeProduto;
    soap::Member<QString> pesoLiquidoProduto;
    soap::Member<QString> idCaixa;
    soap::Member<QString> dataDesossa;
    soap::Member<safetrace::loteDesossa*> loteDesossa;
    soap::Member<QString> sifFrigorifico;
    soap::Member<QString> numeroNota;
    soap::Member<QString> palete;
    soap::Member<std::int64_t> cnpjDestino;
};

TALVO_SOAP_ARRAY(Array_Of_entrada, entrada*)
TALVO_SOAP_ARRAY(Array_Of_caixa, caixa*)

class pedido : public soap::TRemotable {
    TALVO_REMOTABLE(pedido)
public:
    soap::Member<QString> tipoProteina;
    soap::Member<QString> numeroPedido;
    soap::Member<QString> emailRetorno;
    soap::Member<QString> sifFrigorifico;
    soap::Member<QString> siglaWebService;
    soap::Member<Array_Of_entrada> entradas;
    soap::Member<Array_Of_caixa> caixas;
};

TALVO_SOAP_ARRAY(Array_Of_pedido, pedido*)

class romaneio : public soap::TRemotable {
    TALVO_REMOTABLE(romaneio)
public:
    soap::Member<Array_Of_pedido> pedidos;
};

// LeitorCarnesWS.xml(xml, codigoEmpresa, senha): text.
extern const soap::InterfaceInfo LeitorCarnesWS;

// Registers the five classes and the interface under the service's namespace (the
// setting "integracoes/safetrace_namespace", a default of our own when unset).
void RegistraSafeTrace();

// The XML the export stores: a document "Envelope" / "Body" with the object as an element
// named after its class and each member, in declaration order, as a child element (an empty
// text or a 64-bit 0 as an empty element), arrays as an element holding one element per
// item named after its class; then the wrapper tags are taken out (for a load its own
// "romaneio" tags too), the first occurrence of each.
QString GeraXMLSafeTrace(const romaneio& objeto);
QString GeraXMLSafeTrace(const pedido& objeto);

} // namespace talvo::integrations::safetrace
