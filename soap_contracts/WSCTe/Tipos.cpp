#include "soap_contracts/WSCTe/Tipos.h"

#include "soap_contracts/ContractNamespaces.h"

namespace WSCTe {

namespace {
const std::string NsEnumeradores = dataContractNamespace("Dominio.Enumeradores");
const std::string NsEmbarcadorEnumeradores = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
const std::string NsEnumerador = dataContractNamespace("Dominio.ObjetosDeValor.Enumerador");
const std::string NsObjetosDeValor = dataContractNamespace("Dominio.ObjetosDeValor");
const std::string NsCTe = dataContractNamespace("Dominio.ObjetosDeValor.CTe");
const std::string NsEmbarcadorCarga = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Carga");
const std::string NsEmbarcadorConfiguracaoContabil =
    dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil");
const std::string NsEmbarcadorCTe = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.CTe");
const std::string NsEmbarcadorFrete = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Frete");
const std::string NsEmbarcadorFrota = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Frota");
const std::string NsEmbarcadorPessoas = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Pessoas");
const std::string NsWebServiceCTe = dataContractNamespace("Dominio.ObjetosDeValor.WebService.CTe");
const std::string NsWebServiceOcorrencia = dataContractNamespace("Dominio.ObjetosDeValor.WebService.Ocorrencia");
} // namespace

// Every enumeration, array type and byte stream of the unit, in registration order:
// X(kind, type, namespace, XML name).
#define TIPOS_VALORES(X)                                                                                            \
    X(ENUM, FormaAverbacaoCTE, NsEnumeradores, "FormaAverbacaoCTE")                                                 \
    X(ENUM, IntegradoraAverbacao, NsEnumeradores, "IntegradoraAverbacao")                                           \
    X(ENUM, OpcaoSimNao, NsEnumeradores, "OpcaoSimNao")                                                             \
    X(ENUM, StatusAverbacaoCTe, NsEnumeradores, "StatusAverbacaoCTe")                                               \
    X(ENUM, StatusCCe, NsEnumeradores, "StatusCCe")                                                                 \
    X(ENUM, StatusMDFe, NsEnumeradores, "StatusMDFe")                                                               \
    X(ENUM, TipoAmbiente, NsEnumeradores, "TipoAmbiente")                                                           \
    X(ENUM, TipoAverbacaoCTe, NsEnumeradores, "TipoAverbacaoCTe")                                                   \
    X(ENUM, TipoCTE, NsEnumeradores, "TipoCTE")                                                                     \
    X(ENUM, TipoCampoCCe, NsEnumeradores, "TipoCampoCCe")                                                           \
    X(ENUM, TipoDocumentoAnulacao, NsEnumeradores, "TipoDocumentoAnulacao")                                         \
    X(ENUM, TipoDocumentoCTe, NsEnumeradores, "TipoDocumentoCTe")                                                   \
    X(ENUM, TipoImpressao, NsEnumeradores, "TipoImpressao")                                                         \
    X(ENUM, TipoPagamento, NsEnumeradores, "TipoPagamento")                                                         \
    X(ENUM, TipoPessoa, NsEnumeradores, "TipoPessoa")                                                               \
    X(ENUM, TipoPropostaFeeder, NsEnumeradores, "TipoPropostaFeeder")                                               \
    X(ENUM, TipoProprietarioVeiculo, NsEnumeradores, "TipoProprietarioVeiculo")                                     \
    X(ENUM, TipoSeguro, NsEnumeradores, "TipoSeguro")                                                               \
    X(ENUM, TipoServico, NsEnumeradores, "TipoServico")                                                             \
    X(ENUM, TipoTomador, NsEnumeradores, "TipoTomador")                                                             \
    X(ENUM, UnidadeMedida2, NsEnumeradores, "UnidadeMedida")                                                        \
    X(ENUM, DirecaoViagemMultimodal, NsEmbarcadorEnumeradores, "DirecaoViagemMultimodal")                           \
    X(ENUM, Escolaridade, NsEmbarcadorEnumeradores, "Escolaridade")                                                 \
    X(ENUM, EstadoCivil, NsEmbarcadorEnumeradores, "EstadoCivil")                                                   \
    X(ENUM, FerroviaResponsavel, NsEmbarcadorEnumeradores, "FerroviaResponsavel")                                   \
    X(ENUM, IndicadorIE, NsEmbarcadorEnumeradores, "IndicadorIE")                                                   \
    X(ENUM, InformacaoManuseio, NsEmbarcadorEnumeradores, "InformacaoManuseio")                                     \
    X(ENUM, ModalPropostaMultimodal, NsEmbarcadorEnumeradores, "ModalPropostaMultimodal")                           \
    X(ENUM, ModeloNotaFiscal, NsEmbarcadorEnumeradores, "ModeloNotaFiscal")                                         \
    X(ENUM, ModoCompraValePedagioTarget, NsEmbarcadorEnumeradores, "ModoCompraValePedagioTarget")                   \
    X(ENUM, ParametroRateioFormula, NsEmbarcadorEnumeradores, "ParametroRateioFormula")                             \
    X(ENUM, RegimeTributario, NsEmbarcadorEnumeradores, "RegimeTributario")                                         \
    X(ENUM, ResponsavelSeguro, NsEmbarcadorEnumeradores, "ResponsavelSeguro")                                       \
    X(ENUM, SeguradoraAverbacao, NsEmbarcadorEnumeradores, "SeguradoraAverbacao")                                   \
    X(ENUM, SituacaoAverbacaoFechamento, NsEmbarcadorEnumeradores, "SituacaoAverbacaoFechamento")                   \
    X(ENUM, SituacaoCTeSefaz, NsEmbarcadorEnumeradores, "SituacaoCTeSefaz")                                         \
    X(ENUM, SituacaoDocumento, NsEmbarcadorEnumeradores, "SituacaoDocumento")                                       \
    X(ENUM, SituacaoFatura, NsEmbarcadorEnumeradores, "SituacaoFatura")                                             \
    X(ENUM, StatusTitulo, NsEmbarcadorEnumeradores, "StatusTitulo")                                                 \
    X(ENUM, TipoCarroceria, NsEmbarcadorEnumeradores, "TipoCarroceria")                                             \
    X(ENUM, TipoCobrancaMultimodal, NsEmbarcadorEnumeradores, "TipoCobrancaMultimodal")                             \
    X(ENUM, TipoComponenteFrete, NsEmbarcadorEnumeradores, "TipoComponenteFrete")                                   \
    X(ENUM, TipoContaBanco, NsEmbarcadorEnumeradores, "TipoContaBanco")                                             \
    X(ENUM, TipoDocumentoRetorno, NsEmbarcadorEnumeradores, "TipoDocumentoRetorno")                                 \
    X(ENUM, TipoEmbarcacao, NsEmbarcadorEnumeradores, "TipoEmbarcacao")                                             \
    X(ENUM, TipoEmissaoCTeDocumentos, NsEmbarcadorEnumeradores, "TipoEmissaoCTeDocumentos")                         \
    X(ENUM, TipoFavorecidoCIOT, NsEmbarcadorEnumeradores, "TipoFavorecidoCIOT")                                     \
    X(ENUM, TipoModal, NsEmbarcadorEnumeradores, "TipoModal")                                                       \
    X(ENUM, TipoModeloVeicularCarga, NsEmbarcadorEnumeradores, "TipoModeloVeicularCarga")                           \
    X(ENUM, TipoMotorista, NsEmbarcadorEnumeradores, "TipoMotorista")                                               \
    X(ENUM, TipoOutroDocumento, NsEmbarcadorEnumeradores, "TipoOutroDocumento")                                     \
    X(ENUM, TipoPagamentoCIOT, NsEmbarcadorEnumeradores, "TipoPagamentoCIOT")                                       \
    X(ENUM, TipoParentesco, NsEmbarcadorEnumeradores, "TipoParentesco")                                             \
    X(ENUM, TipoPropostaMultimodal, NsEmbarcadorEnumeradores, "TipoPropostaMultimodal")                             \
    X(ENUM, TipoPropriedadeContainer, NsEmbarcadorEnumeradores, "TipoPropriedadeContainer")                         \
    X(ENUM, TipoPropriedadeVeiculo, NsEmbarcadorEnumeradores, "TipoPropriedadeVeiculo")                             \
    X(ENUM, TipoRodado, NsEmbarcadorEnumeradores, "TipoRodado")                                                     \
    X(ENUM, TipoServicoMultimodal, NsEmbarcadorEnumeradores, "TipoServicoMultimodal")                               \
    X(ENUM, TipoTrafego, NsEmbarcadorEnumeradores, "TipoTrafego")                                                   \
    X(ENUM, TipoVeiculo, NsEmbarcadorEnumeradores, "TipoVeiculo")                                                   \
    X(ENUM, UnidadeDeMedidaCTeAereo, NsEmbarcadorEnumeradores, "UnidadeDeMedidaCTeAereo")                           \
    X(ENUM, OrgaoEmissorRG, NsEnumerador, "OrgaoEmissorRG")                                                         \
    X(ARRAY, ArrayOfMotorista2, NsObjetosDeValor, "ArrayOfMotorista")                                               \
    X(ARRAY, ArrayOfObservacao2, NsCTe, "ArrayOfObservacao")                                                        \
    X(ARRAY, ArrayOfAnexo, NsEmbarcadorCarga, "ArrayOfAnexo")                                                       \
    X(ARRAY, ArrayOfContainer, NsEmbarcadorCarga, "ArrayOfContainer")                                               \
    X(ARRAY, ArrayOfDivisaoCapacidadeModeloVeicular, NsEmbarcadorCarga, "ArrayOfDivisaoCapacidadeModeloVeicular")   \
    X(ARRAY, ArrayOfModeloVeicular, NsEmbarcadorCarga, "ArrayOfModeloVeicular")                                     \
    X(ARRAY, ArrayOfMotorista, NsEmbarcadorCarga, "ArrayOfMotorista")                                               \
    X(ARRAY, ArrayOfMotoristaContato, NsEmbarcadorCarga, "ArrayOfMotoristaContato")                                 \
    X(ARRAY, ArrayOfSchedule, NsEmbarcadorCarga, "ArrayOfSchedule")                                                 \
    X(ARRAY, ArrayOfTipoOperacao, NsEmbarcadorCarga, "ArrayOfTipoOperacao")                                         \
    X(ARRAY, ArrayOfContaContabil, NsEmbarcadorConfiguracaoContabil, "ArrayOfContaContabil")                        \
    X(ARRAY, ArrayOfCTe2, NsEmbarcadorCTe, "ArrayOfCTe")                                                            \
    X(ARRAY, ArrayOfDadosAverbacao, NsEmbarcadorCTe, "ArrayOfDadosAverbacao")                                       \
    X(ARRAY, ArrayOfDocumentoAnterior, NsEmbarcadorCTe, "ArrayOfDocumentoAnterior")                                 \
    X(ARRAY, ArrayOfDocumentoAnteriorPapel, NsEmbarcadorCTe, "ArrayOfDocumentoAnteriorPapel")                       \
    X(ARRAY, ArrayOfModalAereoManuseio, NsEmbarcadorCTe, "ArrayOfModalAereoManuseio")                               \
    X(ARRAY, ArrayOfModalAquaviarioBalsa, NsEmbarcadorCTe, "ArrayOfModalAquaviarioBalsa")                           \
    X(ARRAY, ArrayOfModalAquaviarioContainer, NsEmbarcadorCTe, "ArrayOfModalAquaviarioContainer")                   \
    X(ARRAY, ArrayOfModalAquaviarioContainerDocumento, NsEmbarcadorCTe, "ArrayOfModalAquaviarioContainerDocumento") \
    X(ARRAY, ArrayOfModalFerroviarioFerrovia, NsEmbarcadorCTe, "ArrayOfModalFerroviarioFerrovia")                   \
    X(ARRAY, ArrayOfModalMultimodalContainer, NsEmbarcadorCTe, "ArrayOfModalMultimodalContainer")                   \
    X(ARRAY, ArrayOfModalMultimodalContainerDocumento, NsEmbarcadorCTe, "ArrayOfModalMultimodalContainerDocumento") \
    X(ARRAY, ArrayOfNFe, NsEmbarcadorCTe, "ArrayOfNFe")                                                             \
    X(ARRAY, ArrayOfNotaFiscal, NsEmbarcadorCTe, "ArrayOfNotaFiscal")                                               \
    X(ARRAY, ArrayOfObservacao, NsEmbarcadorCTe, "ArrayOfObservacao")                                               \
    X(ARRAY, ArrayOfOutroDocumento, NsEmbarcadorCTe, "ArrayOfOutroDocumento")                                       \
    X(ARRAY, ArrayOfProdutoPerigoso, NsEmbarcadorCTe, "ArrayOfProdutoPerigoso")                                     \
    X(ARRAY, ArrayOfQuantidadeCarga, NsEmbarcadorCTe, "ArrayOfQuantidadeCarga")                                     \
    X(ARRAY, ArrayOfSeguro, NsEmbarcadorCTe, "ArrayOfSeguro")                                                       \
    X(ARRAY, ArrayOfTokenCte, NsEmbarcadorCTe, "ArrayOfTokenCte")                                                   \
    X(ARRAY, ArrayOfComponenteAdicional, NsEmbarcadorFrete, "ArrayOfComponenteAdicional")                           \
    X(ARRAY, ArrayOfEquipamento, NsEmbarcadorFrota, "ArrayOfEquipamento")                                           \
    X(ARRAY, ArrayOfVeiculo, NsEmbarcadorFrota, "ArrayOfVeiculo")                                                   \
    X(ARRAY, ArrayOfDadosBancarios, NsEmbarcadorPessoas, "ArrayOfDadosBancarios")                                   \
    X(ARRAY, ArrayOfCampoCCe, NsWebServiceCTe, "ArrayOfCampoCCe")                                                   \
    X(ARRAY, ArrayOfCTe, NsWebServiceCTe, "ArrayOfCTe")                                                             \
    X(ARRAY, ArrayOfCTeAnterior, NsWebServiceCTe, "ArrayOfCTeAnterior")                                             \
    X(ARRAY, ArrayOfCTeAnteriorNota, NsWebServiceCTe, "ArrayOfCTeAnteriorNota")                                     \
    X(ARRAY, ArrayOfCTeAverbacao, NsWebServiceCTe, "ArrayOfCTeAverbacao")                                           \
    X(ARRAY, ArrayOfCTeComplementar, NsWebServiceCTe, "ArrayOfCTeComplementar")                                     \
    X(ARRAY, ArrayOfCTeFatura, NsWebServiceCTe, "ArrayOfCTeFatura")                                                 \
    X(ARRAY, ArrayOfDocumentosCTe, NsWebServiceCTe, "ArrayOfDocumentosCTe")                                         \
    X(ARRAY, ArrayOfFaturas, NsWebServiceCTe, "ArrayOfFaturas")                                                     \
    X(ARRAY, ArrayOfSituacaoCTe, NsWebServiceCTe, "ArrayOfSituacaoCTe")                                             \
    X(ARRAY, ArrayOfTitulo, NsWebServiceCTe, "ArrayOfTitulo")                                                       \
    X(ARRAY, ArrayOfPedido, NsWebServiceOcorrencia, "ArrayOfPedido")                                                \
    X(ARRAY, ArrayOfstring, SerializationArraysNamespace, "ArrayOfstring")                                          \
    X(ARRAY, ArrayOfint, SerializationArraysNamespace, "ArrayOfint")                                                \
    X(BYTES, StreamBody, MessageNamespace, "StreamBody")

TIPOS_VALORES(TALVO_SOAP_INFO)

void RegistraTiposValoresWSCTe(talvo::soap::TRemotableTypeRegistry& registry)
{
    TIPOS_VALORES(TALVO_SOAP_REGISTER)
}

#undef TIPOS_VALORES

} // namespace WSCTe
