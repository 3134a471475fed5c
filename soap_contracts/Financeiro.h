#pragma once
// Freight values and their taxes, finance and accounting records, the payment-integration
// answer, occurrences and meso-regions.
// Members stand in character-code order of their names, the order on the wire; an array row
// ends with the item name of its elements.

#include "soap_contracts/Contratos.h"

// The value of a freight, its taxes and additional components.
#define TALVO_MEMBROS_FRETE_VALOR(X)                                                    \
    X(ArrayOfComponenteAdicional, ComponentesAdicionais, OptNil, "ComponenteAdicional") \
    X(talvo::soap::TXSDecimal*, FreteFilialEmissora, Opt)                               \
    X(talvo::soap::TXSDecimal*, FreteProprio, Opt)                                      \
    X(ICMS2*, ICMS, OptNil)                                                             \
    X(ISS2*, ISS, OptNil)                                                               \
    X(talvo::soap::TXSDecimal*, ValorAReceberSemImpostoIncluso, Opt)                    \
    X(talvo::soap::TXSDecimal*, ValorPrestacaoServico, Opt)                             \
    X(talvo::soap::TXSDecimal*, ValorTotalAReceber, Opt)

// One additional freight component and its amount.
#define TALVO_MEMBROS_COMPONENTE_ADICIONAL(X)         \
    X(Componente2*, Componente, OptNil)               \
    X(bool, DescontarValorTotalAReceber, Opt)         \
    X(bool, IncluirBaseCalculoICMS, Opt)              \
    X(talvo::soap::TXSDecimal*, ValorComponente, Opt)

// A freight component.
#define TALVO_MEMBROS_COMPONENTE(X)                       \
    X(QString, CodigoIntegracao, OptNil)                  \
    X(QString, Descricao, OptNil)                         \
    X(enum TipoComponenteFrete, TipoComponenteFrete, Opt)

// The state tax on a freight.
#define TALVO_MEMBROS_ICMS(X)                               \
    X(talvo::soap::TXSDecimal*, Aliquota, Opt)              \
    X(QString, CST, OptNil)                                 \
    X(bool, ExibirNaDacte, Opt)                             \
    X(bool, IncluirICMSBC, Opt)                             \
    X(QString, ObservacaoCTe, OptNil)                       \
    X(talvo::soap::TXSDecimal*, PercentualInclusaoBC, Opt)  \
    X(talvo::soap::TXSDecimal*, PercentualReducaoBC, Opt)   \
    X(bool, SimplesNacional, Opt)                           \
    X(talvo::soap::TXSDecimal*, ValorBaseCalculoICMS, Opt)  \
    X(talvo::soap::TXSDecimal*, ValorCreditoPresumido, Opt) \
    X(talvo::soap::TXSDecimal*, ValorICMS, Opt)             \
    X(talvo::soap::TXSDecimal*, ValorTotalTributos, Opt)

// The municipal service tax on a freight.
#define TALVO_MEMBROS_ISS(X)                              \
    X(talvo::soap::TXSDecimal*, Aliquota, Opt)            \
    X(bool, IncluirISSBaseCalculo, Opt)                   \
    X(talvo::soap::TXSDecimal*, PercentualRetencao, Opt)  \
    X(talvo::soap::TXSDecimal*, ValorBaseCalculoISS, Opt) \
    X(talvo::soap::TXSDecimal*, ValorISS, Opt)            \
    X(talvo::soap::TXSDecimal*, ValorRetencaoISS, Opt)

// The finance result centre of a vehicle or equipment.
#define TALVO_MEMBROS_CENTRO_RESULTADO_FINANCEIRO(X) \
    X(std::int32_t, Codigo, Opt)                     \
    X(QString, Descricao, OptNil)

// A chart-of-accounts entry.
#define TALVO_MEMBROS_PLANO_DE_CONTA(X)  \
    X(std::int32_t, Codigo, Opt)         \
    X(QString, CodigoIntegracao, OptNil) \
    X(QString, Descricao, OptNil)        \
    X(QString, Plano, OptNil)

// The accounting result centre of a freight bill, with its value.
#define TALVO_MEMBROS_CENTRO_RESULTADO_CONTABIL(X) \
    X(QString, CodigoIntegracao, OptNil)           \
    X(talvo::soap::TXSDecimal*, Valor, Opt)

// An accounting account of a freight bill.
#define TALVO_MEMBROS_CONTA_CONTABIL(X)  \
    X(QString, CodigoIntegracao, OptNil)

// The answer of a payment integration.
#define TALVO_MEMBROS_RETORNO_INTEGRACAO_PAGAMENTO(X) \
    X(QString, MensagemRetorno, OptNil)               \
    X(bool, ProcessadoSucesso, Opt)                   \
    X(std::int32_t, ProtolocoIntegracao, Opt)

// An occurrence on a load, as a complementary freight bill reports it.
#define TALVO_MEMBROS_OCORRENCIA(X)             \
    X(QString, CPFResponsavel, OptNil)          \
    X(QString, CodigoIntegracao, OptNil)        \
    X(QString, Descricao, OptNil)               \
    X(QString, NomeResponsavel, OptNil)         \
    X(QString, NumeroCargaEmbarcador, OptNil)   \
    X(std::int32_t, NumeroOcorrencia, Opt)      \
    X(ArrayOfPedido, Pedidos, OptNil, "Pedido") \
    X(std::int32_t, Protocolo, Opt)             \
    X(std::int32_t, ProtocoloCarga, Opt)

// An order of an occurrence (not the order of the load namespace).
#define TALVO_MEMBROS_PEDIDO_OCORRENCIA(X) \
    X(QString, NumeroEmbarcador, OptNil)   \
    X(std::int32_t, Protocolo, Opt)

// The meso-region of a person.
#define TALVO_MEMBROS_MESO_REGIAO(X)     \
    X(QString, CodigoIntegracao, OptNil) \
    X(QString, Descricao, OptNil)

// The freight value and its taxes (NF-e and CT-e): X(contract class, element class, members, CLR namespace, XML type).
#define TALVO_TABELAS_FRETE(X) \
    X(FreteValor2, FreteValor, TALVO_MEMBROS_FRETE_VALOR, ClrFrete, "FreteValor") \
    X(ComponenteAdicional2, ComponenteAdicional, TALVO_MEMBROS_COMPONENTE_ADICIONAL, ClrFrete, "ComponenteAdicional") \
    X(Componente2, Componente, TALVO_MEMBROS_COMPONENTE, ClrFrete, "Componente") \
    X(ICMS2, ICMS, TALVO_MEMBROS_ICMS, ClrICMS, "ICMS") \
    X(ISS2, ISS, TALVO_MEMBROS_ISS, ClrISS, "ISS")
