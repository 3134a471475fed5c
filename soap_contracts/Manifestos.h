#pragma once
// Records of the MDF-e service: the manifest, the manual and waterway requests, the protocol
// answer, and the CIOT and toll-voucher items (the toll voucher in the NF-e unit too).
// Members stand in character-code order of their names, the order on the wire; an array row
// ends with the item name of its elements.

#include "soap_contracts/Contratos.h"

// An issued manifest; its carrier is the firm of the persons namespace.
#define TALVO_MEMBROS_MDFE(X)                          \
    X(QString, Chave, OptNil)                          \
    X(ArrayOfstring, ChavesDeCTe, OptNil, "string")    \
    X(talvo::soap::TXSDateTime*, DataAutorizacao, Opt) \
    X(QString, DataEmissao, OptNil)                    \
    X(std::int32_t, Numero, Opt)                       \
    X(QString, PDF, OptNil)                            \
    X(std::int32_t, Protocolo, Opt)                    \
    X(QString, ProtocoloAutorizacao, OptNil)           \
    X(ArrayOfint, ProtocolosDeCTe, OptNil, "int")      \
    X(std::int32_t, Serie, Opt)                        \
    X(enum StatusMDFe, StatusMDFe, Opt)                \
    X(Empresa4*, TransportadoraEmitente, OptNil)       \
    X(QString, UFDestino, OptNil)                      \
    X(QString, UFOrigem, OptNil)                       \
    X(QString, XML, OptNil)                            \
    X(QString, XMLAutorizacao, OptNil)

// A request for a manifest of given loads.
#define TALVO_MEMBROS_MDFE_MANUAL(X)                               \
    X(ArrayOfCIOT, ListaCIOT, OptNil, "CIOT")                      \
    X(ArrayOfValePedagio, ListaValePedagio, OptNil, "ValePedagio") \
    X(ArrayOfMotorista, Motoristas, OptNil, "Motorista")           \
    X(ArrayOfint, ProtocolosDasCargas, OptNil, "int")              \
    X(Veiculo2*, Veiculo, OptNil)

// A waterway manifest; its carrier is the flat firm of the root namespace.
#define TALVO_MEMBROS_MDFE_AQUAVIARIO(X)                               \
    X(Localidade2*, Destino, OptNil)                                   \
    X(MDFe2*, MDFe, OptNil)                                            \
    X(Localidade2*, Origem, OptNil)                                    \
    X(Porto2*, PortoDesembarque, OptNil)                               \
    X(Porto2*, PortoEmbarque, OptNil)                                  \
    X(ArrayOfTerminalPorto, TerminaisDestino, OptNil, "TerminalPorto") \
    X(ArrayOfTerminalPorto, TerminaisOrigem, OptNil, "TerminalPorto")  \
    X(enum TipoModalMDFe, TipoModalMDFe, Opt)                          \
    X(Empresa3*, TransportadoraEmitente, OptNil)                       \
    X(bool, UsarDadosCTe, Opt)                                         \
    X(bool, UsarSeguroCTe, Opt)                                        \
    X(Viagem2*, Viagem, OptNil)

// The protocol answer of a manual manifest request.
#define TALVO_MEMBROS_PROTOCOLO_MDFE_MANUAL(X) \
    X(std::int32_t, protocoloMDFeManual, Opt)

// A transport-operation code of a manual manifest.
#define TALVO_MEMBROS_CIOT(X)              \
    X(QString, CNPJCPFResponsavel, OptNil) \
    X(QString, Numero, OptNil)

// A toll voucher; the service may send its purchase kind as nil.
#define TALVO_MEMBROS_VALE_PEDAGIO(X)                  \
    X(QString, CNPJFornecedor, OptNil)                 \
    X(QString, CNPJResponsavel, OptNil)                \
    X(QString, CodigoAgendamentoPorto, OptNil)         \
    X(QString, NumeroComprovante, OptNil)              \
    X(std::int32_t, QuantidadeEixos, Opt)              \
    X(TipoCompraValePedagio, TipoCompra, OptNil)       \
    X(talvo::soap::TXSDecimal*, ValorValePedagio, Opt)
