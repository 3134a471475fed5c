/*
 * Gives the unit's value types their XML identity and enters them in the remotable type registry.
 * One table, TIPOS_VALORES, is expanded twice: at namespace scope with TALVO_SOAP_INFO and inside
 * RegistraTiposValoresWSNFe with TALVO_SOAP_REGISTER, so both passes cover the same rows in the
 * same order. The namespaces in the table are the constants built first, except in the last two
 * rows, which use SerializationArraysNamespace and MessageNamespace. RegistraTiposWSNFeParte1
 * calls the function ahead of the place contracts. A new type needs a declaration in Tipos.h and a
 * row here; without the row it gets neither pass.
 */
#include "soap_contracts/WSNFe/Tipos.h"

#include "soap_contracts/ContractNamespaces.h"

namespace WSNFe {

namespace {
// The constants are initialised in the order written, ahead of later static objects in this file
// that need dynamic initialisation. Keep them above the two expansions of the table, which refer
// to them by name. This one serves nine enumerations, FormaAverbacaoCTE to UnidadeMedida.
const std::string NsEnumeradores = dataContractNamespace("Dominio.Enumeradores");
// Serves the rows ClassificacaoNFe to UsoMaterial. An XML type is identified by namespace and
// local name together, so moving a row between this constant and NsEnumeradores would turn it into
// a different type on the wire.
const std::string NsEmbarcadorEnumeradores = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
// Singular "Enumerador", a third namespace beside the two plural ones above; OrgaoEmissorRG is the
// one row that uses it.
const std::string NsEnumerador = dataContractNamespace("Dominio.ObjetosDeValor.Enumerador");
// Serves ten arrays, ArrayOfAnexo to ArrayOfTransbordo. An array carries the namespace of its
// item's contract, so the two have to change together.
const std::string NsEmbarcadorCarga = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Carga");
// Used by one row, ArrayOfComponenteAdicional.
const std::string NsEmbarcadorFrete = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Frete");
// Serves ArrayOfEquipamento and ArrayOfVeiculo. ArrayOfModeloVeicular is not here: it belongs to
// NsEmbarcadorCarga.
const std::string NsEmbarcadorFrota = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Frota");
// Serves seven arrays, ArrayOfCanhoto to ArrayOfVolume. The ArrayOfNotaFiscal registered here
// holds NotaFiscal4; the same XML name appears again under NsWebServiceCarga with another item
// class.
const std::string NsEmbarcadorNFe = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.NFe");
// Serves ArrayOfProduto and ArrayOfProdutoDivisaoCapacidade. The similar ArrayOfCargaPedidoProduto
// goes under NsEmbarcadorCarga, and the branch and organisation lists under NsWebServicePedido.
const std::string NsEmbarcadorPedido = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Pedido");
// Used by one row, ArrayOfDadosBancarios.
const std::string NsEmbarcadorPessoas = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Pessoas");
// Serves ArrayOfNotaFiscal2 and ArrayOfProtocolos. ArrayOfNotaFiscal2 is the one type in the table
// whose XML name, "ArrayOfNotaFiscal", differs from its C++ name: C++ needs two names inside
// WSNFe, while in XML this namespace already tells the two lists apart.
const std::string NsWebServiceCarga = dataContractNamespace("Dominio.ObjetosDeValor.WebService.Carga");
// Used by ArrayOfDadosNotaFiscal alone. Its item is listed under ClrWebServiceNFe in
// NotasFiscais.h, unlike the invoice and receipt contracts around it, which are under
// ClrEmbarcadorNFe.
const std::string NsWebServiceNFe = dataContractNamespace("Dominio.ObjetosDeValor.WebService.NFe");
// Serves ArrayOfFiliais and ArrayOfOrganizacao, whose items NotasFiscais.h lists under
// ClrWebServicePedido.
const std::string NsWebServicePedido = dataContractNamespace("Dominio.ObjetosDeValor.WebService.Pedido");
} // namespace

// Every enumeration, array type and byte stream of the unit, in registration order:
// X(kind, type, namespace, XML name).
#define TIPOS_VALORES(X)                                                                                          \
    X(ENUM, FormaAverbacaoCTE, NsEnumeradores, "FormaAverbacaoCTE")                                               \
    X(ENUM, TipoCompraValePedagio, NsEnumeradores, "TipoCompraValePedagio")                                       \
    X(ENUM, TipoDocumentoAverbacao, NsEnumeradores, "TipoDocumentoAverbacao")                                     \
    X(ENUM, TipoPagamento, NsEnumeradores, "TipoPagamento")                                                       \
    X(ENUM, TipoPessoa, NsEnumeradores, "TipoPessoa")                                                             \
    X(ENUM, TipoPropostaFeeder, NsEnumeradores, "TipoPropostaFeeder")                                             \
    X(ENUM, TipoProprietarioVeiculo, NsEnumeradores, "TipoProprietarioVeiculo")                                   \
    X(ENUM, TipoTomador, NsEnumeradores, "TipoTomador")                                                           \
    X(ENUM, UnidadeMedida, NsEnumeradores, "UnidadeMedida")                                                       \
    X(ENUM, ClassificacaoNFe, NsEmbarcadorEnumeradores, "ClassificacaoNFe")                                       \
    X(ENUM, DirecaoViagemMultimodal, NsEmbarcadorEnumeradores, "DirecaoViagemMultimodal")                         \
    X(ENUM, Escolaridade, NsEmbarcadorEnumeradores, "Escolaridade")                                               \
    X(ENUM, EstadoCivil, NsEmbarcadorEnumeradores, "EstadoCivil")                                                 \
    X(ENUM, IndicadorIE, NsEmbarcadorEnumeradores, "IndicadorIE")                                                 \
    X(ENUM, ModalPropostaMultimodal, NsEmbarcadorEnumeradores, "ModalPropostaMultimodal")                         \
    X(ENUM, ModalidadePagamentoFrete, NsEmbarcadorEnumeradores, "ModalidadePagamentoFrete")                       \
    X(ENUM, ModoCompraValePedagioTarget, NsEmbarcadorEnumeradores, "ModoCompraValePedagioTarget")                 \
    X(ENUM, ParametroRateioFormula, NsEmbarcadorEnumeradores, "ParametroRateioFormula")                           \
    X(ENUM, RegimeTributario, NsEmbarcadorEnumeradores, "RegimeTributario")                                       \
    X(ENUM, RetornoSolicitacaoCancelamento, NsEmbarcadorEnumeradores, "RetornoSolicitacaoCancelamento")           \
    X(ENUM, SituacaoCanhoto, NsEmbarcadorEnumeradores, "SituacaoCanhoto")                                         \
    X(ENUM, SituacaoDigitalizacaoCanhoto, NsEmbarcadorEnumeradores, "SituacaoDigitalizacaoCanhoto")               \
    X(ENUM, SituacaoFilial, NsEmbarcadorEnumeradores, "SituacaoFilial")                                           \
    X(ENUM, SituacaoNFeSefaz, NsEmbarcadorEnumeradores, "SituacaoNFeSefaz")                                       \
    X(ENUM, StatusNfe, NsEmbarcadorEnumeradores, "StatusNfe")                                                     \
    X(ENUM, TipoCanhoto, NsEmbarcadorEnumeradores, "TipoCanhoto")                                                 \
    X(ENUM, TipoCarroceria, NsEmbarcadorEnumeradores, "TipoCarroceria")                                           \
    X(ENUM, TipoCobrancaMultimodal, NsEmbarcadorEnumeradores, "TipoCobrancaMultimodal")                           \
    X(ENUM, TipoComponenteFrete, NsEmbarcadorEnumeradores, "TipoComponenteFrete")                                 \
    X(ENUM, TipoContaBanco, NsEmbarcadorEnumeradores, "TipoContaBanco")                                           \
    X(ENUM, TipoEmbarcacao, NsEmbarcadorEnumeradores, "TipoEmbarcacao")                                           \
    X(ENUM, TipoEmissaoCTeDocumentos, NsEmbarcadorEnumeradores, "TipoEmissaoCTeDocumentos")                       \
    X(ENUM, TipoFavorecidoCIOT, NsEmbarcadorEnumeradores, "TipoFavorecidoCIOT")                                   \
    X(ENUM, TipoFilial, NsEmbarcadorEnumeradores, "TipoFilial")                                                   \
    X(ENUM, TipoInclusaoPedagioBaseCalculoICMS, NsEmbarcadorEnumeradores, "TipoInclusaoPedagioBaseCalculoICMS")   \
    X(ENUM, TipoModeloVeicularCarga, NsEmbarcadorEnumeradores, "TipoModeloVeicularCarga")                         \
    X(ENUM, TipoMotorista, NsEmbarcadorEnumeradores, "TipoMotorista")                                             \
    X(ENUM, TipoNotaFiscalIntegrada, NsEmbarcadorEnumeradores, "TipoNotaFiscalIntegrada")                         \
    X(ENUM, TipoOperacaoNotaFiscal, NsEmbarcadorEnumeradores, "TipoOperacaoNotaFiscal")                           \
    X(ENUM, TipoPagamentoCIOT, NsEmbarcadorEnumeradores, "TipoPagamentoCIOT")                                     \
    X(ENUM, TipoParentesco, NsEmbarcadorEnumeradores, "TipoParentesco")                                           \
    X(ENUM, TipoPropostaMultimodal, NsEmbarcadorEnumeradores, "TipoPropostaMultimodal")                           \
    X(ENUM, TipoPropriedadeContainer, NsEmbarcadorEnumeradores, "TipoPropriedadeContainer")                       \
    X(ENUM, TipoPropriedadeVeiculo, NsEmbarcadorEnumeradores, "TipoPropriedadeVeiculo")                           \
    X(ENUM, TipoRodado, NsEmbarcadorEnumeradores, "TipoRodado")                                                   \
    X(ENUM, TipoServicoCarga, NsEmbarcadorEnumeradores, "TipoServicoCarga")                                       \
    X(ENUM, TipoServicoMultimodal, NsEmbarcadorEnumeradores, "TipoServicoMultimodal")                             \
    X(ENUM, TipoVeiculo, NsEmbarcadorEnumeradores, "TipoVeiculo")                                                 \
    X(ENUM, UsoMaterial, NsEmbarcadorEnumeradores, "UsoMaterial")                                                 \
    X(ENUM, OrgaoEmissorRG, NsEnumerador, "OrgaoEmissorRG")                                                       \
    X(ARRAY, ArrayOfAnexo, NsEmbarcadorCarga, "ArrayOfAnexo")                                                     \
    X(ARRAY, ArrayOfCargaPedidoProduto, NsEmbarcadorCarga, "ArrayOfCargaPedidoProduto")                           \
    X(ARRAY, ArrayOfContainer, NsEmbarcadorCarga, "ArrayOfContainer")                                             \
    X(ARRAY, ArrayOfDivisaoCapacidadeModeloVeicular, NsEmbarcadorCarga, "ArrayOfDivisaoCapacidadeModeloVeicular") \
    X(ARRAY, ArrayOfModeloVeicular, NsEmbarcadorCarga, "ArrayOfModeloVeicular")                                   \
    X(ARRAY, ArrayOfMotorista, NsEmbarcadorCarga, "ArrayOfMotorista")                                             \
    X(ARRAY, ArrayOfMotoristaContato, NsEmbarcadorCarga, "ArrayOfMotoristaContato")                               \
    X(ARRAY, ArrayOfSchedule, NsEmbarcadorCarga, "ArrayOfSchedule")                                               \
    X(ARRAY, ArrayOfTipoOperacao, NsEmbarcadorCarga, "ArrayOfTipoOperacao")                                       \
    X(ARRAY, ArrayOfTransbordo, NsEmbarcadorCarga, "ArrayOfTransbordo")                                           \
    X(ARRAY, ArrayOfComponenteAdicional, NsEmbarcadorFrete, "ArrayOfComponenteAdicional")                         \
    X(ARRAY, ArrayOfEquipamento, NsEmbarcadorFrota, "ArrayOfEquipamento")                                         \
    X(ARRAY, ArrayOfVeiculo, NsEmbarcadorFrota, "ArrayOfVeiculo")                                                 \
    X(ARRAY, ArrayOfCanhoto, NsEmbarcadorNFe, "ArrayOfCanhoto")                                                   \
    X(ARRAY, ArrayOfCanhotoAvulso, NsEmbarcadorNFe, "ArrayOfCanhotoAvulso")                                       \
    X(ARRAY, ArrayOfLote, NsEmbarcadorNFe, "ArrayOfLote")                                                         \
    X(ARRAY, ArrayOfNotaFiscal, NsEmbarcadorNFe, "ArrayOfNotaFiscal")                                             \
    X(ARRAY, ArrayOfNotaFiscalChave, NsEmbarcadorNFe, "ArrayOfNotaFiscalChave")                                   \
    X(ARRAY, ArrayOfTokenNF, NsEmbarcadorNFe, "ArrayOfTokenNF")                                                   \
    X(ARRAY, ArrayOfVolume, NsEmbarcadorNFe, "ArrayOfVolume")                                                     \
    X(ARRAY, ArrayOfProduto, NsEmbarcadorPedido, "ArrayOfProduto")                                                \
    X(ARRAY, ArrayOfProdutoDivisaoCapacidade, NsEmbarcadorPedido, "ArrayOfProdutoDivisaoCapacidade")              \
    X(ARRAY, ArrayOfDadosBancarios, NsEmbarcadorPessoas, "ArrayOfDadosBancarios")                                 \
    X(ARRAY, ArrayOfNotaFiscal2, NsWebServiceCarga, "ArrayOfNotaFiscal")                                          \
    X(ARRAY, ArrayOfProtocolos, NsWebServiceCarga, "ArrayOfProtocolos")                                           \
    X(ARRAY, ArrayOfDadosNotaFiscal, NsWebServiceNFe, "ArrayOfDadosNotaFiscal")                                   \
    X(ARRAY, ArrayOfFiliais, NsWebServicePedido, "ArrayOfFiliais")                                                \
    X(ARRAY, ArrayOfOrganizacao, NsWebServicePedido, "ArrayOfOrganizacao")                                        \
    X(ARRAY, ArrayOfstring, SerializationArraysNamespace, "ArrayOfstring")                                        \
    X(BYTES, StreamBody, MessageNamespace, "StreamBody")

// First pass, at namespace scope. Each row becomes one TALVO_SOAP_INFO call; the order's invoice
// list, for example, passes ARRAY, ArrayOfNotaFiscal2, NsWebServiceCarga and "ArrayOfNotaFiscal".
// The table puts no comma or semicolon between rows, so the macro has to end its own definitions.
// The type and namespace arguments are bare identifiers looked up at this point, which is why the
// expansion stays inside namespace WSNFe, after the constants and the include of Tipos.h.
TIPOS_VALORES(TALVO_SOAP_INFO)

void RegistraTiposValoresWSNFe(talvo::soap::TRemotableTypeRegistry& registry)
{
    // Second pass, this time as statements in the function body: 50 enumerations, then 29 arrays,
    // then StreamBody. The rows do not mention the registry, so the macro can reach the parameter
    // only through the name registry; renaming the parameter is not a local change. Nothing here
    // checks for a repeated call; InicializaWSNFe does that with its counter. The table is
    // undefined right after this function, so both passes have to stay in this file.
    TIPOS_VALORES(TALVO_SOAP_REGISTER)
}

#undef TIPOS_VALORES

} // namespace WSNFe
