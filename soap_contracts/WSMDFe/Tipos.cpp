/*
 * Binds the service unit's enumerations, array types and byte stream to their XML namespaces and
 * names, and enters them in the SOAP type registry. One table drives both jobs: its first
 * expansion generates the info for each type, its second, inside the registration function,
 * registers the same rows. A row added or dropped therefore changes both together, while the C++
 * type itself is declared in Tipos.h. The namespace strings come first because the rows refer to
 * them by name. RegistraTiposWSMDFe calls the function here before it registers any contract
 * class.
 */
#include "soap_contracts/WSMDFe/Tipos.h"

#include "soap_contracts/ContractNamespaces.h"

namespace WSMDFe {

namespace {
// Namespace-scope objects that need code to run are initialised from top to bottom within one
// source file, so these strings must stay above the table's first expansion. Moved below it, they
// would not even be declared where the rows name them. Initialisation order between different
// source files is not fixed, so they are kept private to this one.
const std::string NsEnumeradores = dataContractNamespace("Dominio.Enumeradores");
// Holds most of the enumerations. Its last part is the same word as in NsEnumeradores, but the
// path differs, so a row moved between the two changes its qualified XML name.
const std::string NsEmbarcadorEnumeradores = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
// Singular, unlike the two namespaces above. OrgaoEmissorRG is the one row that uses it, and
// merging it with NsEnumeradores would put that enumeration under a different XML name.
const std::string NsEnumerador = dataContractNamespace("Dominio.ObjetosDeValor.Enumerador");
// Used by array rows only, as are the namespaces below it; the enumerations take theirs from the
// three strings above.
const std::string NsEmbarcadorCarga = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Carga");
const std::string NsEmbarcadorFrota = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Frota");
const std::string NsEmbarcadorPessoas = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Pessoas");
// Kept apart from NsWebServiceMDFe: ArrayOfCIOT and ArrayOfValePedagio belong here, while
// ArrayOfMDFe belongs to the web service namespace, although all three concern the manifest.
const std::string NsMDFe = dataContractNamespace("Dominio.ObjetosDeValor.MDFe");
const std::string NsWebServiceMDFe = dataContractNamespace("Dominio.ObjetosDeValor.WebService.MDFe");
} // namespace

// Every enumeration, array type and byte stream of the unit, in registration order:
// X(kind, type, namespace, XML name).
#define TIPOS_VALORES(X)                                                                                          \
    X(ENUM, StatusMDFe, NsEnumeradores, "StatusMDFe")                                                             \
    X(ENUM, TipoCompraValePedagio, NsEnumeradores, "TipoCompraValePedagio")                                       \
    X(ENUM, TipoPessoa, NsEnumeradores, "TipoPessoa")                                                             \
    X(ENUM, TipoProprietarioVeiculo, NsEnumeradores, "TipoProprietarioVeiculo")                                   \
    X(ENUM, UnidadeMedida, NsEnumeradores, "UnidadeMedida")                                                       \
    X(ENUM, DirecaoViagemMultimodal, NsEmbarcadorEnumeradores, "DirecaoViagemMultimodal")                         \
    X(ENUM, Escolaridade, NsEmbarcadorEnumeradores, "Escolaridade")                                               \
    X(ENUM, EstadoCivil, NsEmbarcadorEnumeradores, "EstadoCivil")                                                 \
    X(ENUM, IndicadorIE, NsEmbarcadorEnumeradores, "IndicadorIE")                                                 \
    X(ENUM, ModalPropostaMultimodal, NsEmbarcadorEnumeradores, "ModalPropostaMultimodal")                         \
    X(ENUM, ModoCompraValePedagioTarget, NsEmbarcadorEnumeradores, "ModoCompraValePedagioTarget")                 \
    X(ENUM, ParametroRateioFormula, NsEmbarcadorEnumeradores, "ParametroRateioFormula")                           \
    X(ENUM, RegimeTributario, NsEmbarcadorEnumeradores, "RegimeTributario")                                       \
    X(ENUM, TipoCarroceria, NsEmbarcadorEnumeradores, "TipoCarroceria")                                           \
    X(ENUM, TipoCobrancaMultimodal, NsEmbarcadorEnumeradores, "TipoCobrancaMultimodal")                           \
    X(ENUM, TipoContaBanco, NsEmbarcadorEnumeradores, "TipoContaBanco")                                           \
    X(ENUM, TipoDocumentoRetorno, NsEmbarcadorEnumeradores, "TipoDocumentoRetorno")                               \
    X(ENUM, TipoEmbarcacao, NsEmbarcadorEnumeradores, "TipoEmbarcacao")                                           \
    X(ENUM, TipoEmissaoCTeDocumentos, NsEmbarcadorEnumeradores, "TipoEmissaoCTeDocumentos")                       \
    X(ENUM, TipoFavorecidoCIOT, NsEmbarcadorEnumeradores, "TipoFavorecidoCIOT")                                   \
    X(ENUM, TipoInclusaoPedagioBaseCalculoICMS, NsEmbarcadorEnumeradores, "TipoInclusaoPedagioBaseCalculoICMS")   \
    X(ENUM, TipoModalMDFe, NsEmbarcadorEnumeradores, "TipoModalMDFe")                                             \
    X(ENUM, TipoModeloVeicularCarga, NsEmbarcadorEnumeradores, "TipoModeloVeicularCarga")                         \
    X(ENUM, TipoMotorista, NsEmbarcadorEnumeradores, "TipoMotorista")                                             \
    X(ENUM, TipoPagamentoCIOT, NsEmbarcadorEnumeradores, "TipoPagamentoCIOT")                                     \
    X(ENUM, TipoParentesco, NsEmbarcadorEnumeradores, "TipoParentesco")                                           \
    X(ENUM, TipoPropostaMultimodal, NsEmbarcadorEnumeradores, "TipoPropostaMultimodal")                           \
    X(ENUM, TipoPropriedadeVeiculo, NsEmbarcadorEnumeradores, "TipoPropriedadeVeiculo")                           \
    X(ENUM, TipoRodado, NsEmbarcadorEnumeradores, "TipoRodado")                                                   \
    X(ENUM, TipoServicoMultimodal, NsEmbarcadorEnumeradores, "TipoServicoMultimodal")                             \
    X(ENUM, TipoVeiculo, NsEmbarcadorEnumeradores, "TipoVeiculo")                                                 \
    X(ENUM, OrgaoEmissorRG, NsEnumerador, "OrgaoEmissorRG")                                                       \
    X(ARRAY, ArrayOfAnexo, NsEmbarcadorCarga, "ArrayOfAnexo")                                                     \
    X(ARRAY, ArrayOfDivisaoCapacidadeModeloVeicular, NsEmbarcadorCarga, "ArrayOfDivisaoCapacidadeModeloVeicular") \
    X(ARRAY, ArrayOfModeloVeicular, NsEmbarcadorCarga, "ArrayOfModeloVeicular")                                   \
    X(ARRAY, ArrayOfMotorista, NsEmbarcadorCarga, "ArrayOfMotorista")                                             \
    X(ARRAY, ArrayOfMotoristaContato, NsEmbarcadorCarga, "ArrayOfMotoristaContato")                               \
    X(ARRAY, ArrayOfSchedule, NsEmbarcadorCarga, "ArrayOfSchedule")                                               \
    X(ARRAY, ArrayOfTerminalPorto, NsEmbarcadorCarga, "ArrayOfTerminalPorto")                                     \
    X(ARRAY, ArrayOfTipoOperacao, NsEmbarcadorCarga, "ArrayOfTipoOperacao")                                       \
    X(ARRAY, ArrayOfEquipamento, NsEmbarcadorFrota, "ArrayOfEquipamento")                                         \
    X(ARRAY, ArrayOfVeiculo, NsEmbarcadorFrota, "ArrayOfVeiculo")                                                 \
    X(ARRAY, ArrayOfDadosBancarios, NsEmbarcadorPessoas, "ArrayOfDadosBancarios")                                 \
    X(ARRAY, ArrayOfCIOT, NsMDFe, "ArrayOfCIOT")                                                                  \
    X(ARRAY, ArrayOfValePedagio, NsMDFe, "ArrayOfValePedagio")                                                    \
    X(ARRAY, ArrayOfMDFe, NsWebServiceMDFe, "ArrayOfMDFe")                                                        \
    X(ARRAY, ArrayOfstring, SerializationArraysNamespace, "ArrayOfstring")                                        \
    X(ARRAY, ArrayOfint, SerializationArraysNamespace, "ArrayOfint")                                              \
    X(BYTES, StreamBody, MessageNamespace, "StreamBody")

// Each row becomes one use of the macro with its four arguments; the first gives
// TALVO_SOAP_INFO(ENUM, StatusMDFe, NsEnumeradores, "StatusMDFe"). Type and XML name are spelled
// alike in every row, but they are separate arguments, so renaming the C++ type leaves the XML
// name as it was.
TIPOS_VALORES(TALVO_SOAP_INFO)

void RegistraTiposValoresWSMDFe(talvo::soap::TRemotableTypeRegistry& registry)
{
    // Runs the rows in table order: enumerations, then arrays, then StreamBody. The array rows
    // name only the array type, so the item classes, which Tipos.h merely forward-declares, are
    // not needed in full by the table itself. The table macro is undefined right after this
    // function, so both expansions have to stay above that point.
    TIPOS_VALORES(TALVO_SOAP_REGISTER)
}

#undef TIPOS_VALORES

} // namespace WSMDFe
