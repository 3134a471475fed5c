#include "soap_contracts/WSCargas/Tipos.h"

#include "soap_contracts/ContractNamespaces.h"

namespace WSCargas {

namespace {
const std::string NsEnumeradores = dataContractNamespace("Dominio.Enumeradores");
const std::string NsEmbarcadorEnumeradores = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
const std::string NsEnumerador = dataContractNamespace("Dominio.ObjetosDeValor.Enumerador");
const std::string NsObjetosDeValor = dataContractNamespace("Dominio.ObjetosDeValor");
const std::string NsCTe = dataContractNamespace("Dominio.ObjetosDeValor.CTe");
const std::string NsEmbarcadorCTe = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.CTe");
const std::string NsEmbarcadorCarga = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Carga");
const std::string NsEmbarcadorCargaMontagemCarga = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga");
const std::string NsEmbarcadorConfiguracaoContabil = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil");
const std::string NsEmbarcadorDocumentos = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Documentos");
const std::string NsEmbarcadorFrete = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Frete");
const std::string NsEmbarcadorFrota = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Frota");
const std::string NsEmbarcadorLogistica = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Logistica");
const std::string NsEmbarcadorNFe = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.NFe");
const std::string NsEmbarcadorPedido = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Pedido");
const std::string NsEmbarcadorPessoas = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Pessoas");
const std::string NsWebServiceCTe = dataContractNamespace("Dominio.ObjetosDeValor.WebService.CTe");
const std::string NsWebServiceCarga = dataContractNamespace("Dominio.ObjetosDeValor.WebService.Carga");
const std::string NsWebServiceCargaAgrupamento = dataContractNamespace("Dominio.ObjetosDeValor.WebService.Carga.Agrupamento");
const std::string NsWebServiceCargaResumo = dataContractNamespace("Dominio.ObjetosDeValor.WebService.Carga.Resumo");
const std::string NsWebServiceCargaCancelamento = dataContractNamespace("Dominio.ObjetosDeValor.WebService.CargaCancelamento");
const std::string NsWebServiceCarregamentoEncaixeRetira = dataContractNamespace("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira");
const std::string NsWebServiceGestaoPatio = dataContractNamespace("Dominio.ObjetosDeValor.WebService.GestaoPatio");
const std::string NsWebServicePedido = dataContractNamespace("Dominio.ObjetosDeValor.WebService.Pedido");
const std::string NsWebServiceRest = dataContractNamespace("Dominio.ObjetosDeValor.WebService.Rest");
const std::string NsWebServiceRestCorvanta = dataContractNamespace("Dominio.ObjetosDeValor.WebService.Rest.Corvanta");
} // namespace

// X(kind, type, namespace, XML name), enumerations by namespace, then the arrays.
#define TIPOS_VALORES(X) \
    X(ENUM, FormaAverbacaoCTE, NsEnumeradores, "FormaAverbacaoCTE") \
    X(ENUM, OpcaoSimNao, NsEnumeradores, "OpcaoSimNao") \
    X(ENUM, StatusAverbacaoCTe, NsEnumeradores, "StatusAverbacaoCTe") \
    X(ENUM, StatusMDFe, NsEnumeradores, "StatusMDFe") \
    X(ENUM, TipoAmbiente, NsEnumeradores, "TipoAmbiente") \
    X(ENUM, TipoAverbacaoCTe, NsEnumeradores, "TipoAverbacaoCTe") \
    X(ENUM, TipoCTE, NsEnumeradores, "TipoCTE") \
    X(ENUM, TipoDocumentoAnulacao, NsEnumeradores, "TipoDocumentoAnulacao") \
    X(ENUM, TipoDocumentoAverbacao, NsEnumeradores, "TipoDocumentoAverbacao") \
    X(ENUM, TipoDocumentoCTe, NsEnumeradores, "TipoDocumentoCTe") \
    X(ENUM, TipoImpressao, NsEnumeradores, "TipoImpressao") \
    X(ENUM, TipoPagamento, NsEnumeradores, "TipoPagamento") \
    X(ENUM, TipoPessoa, NsEnumeradores, "TipoPessoa") \
    X(ENUM, TipoPropostaFeeder, NsEnumeradores, "TipoPropostaFeeder") \
    X(ENUM, TipoProprietarioVeiculo, NsEnumeradores, "TipoProprietarioVeiculo") \
    X(ENUM, TipoRateioProdutos, NsEnumeradores, "TipoRateioProdutos") \
    X(ENUM, TipoSeguro, NsEnumeradores, "TipoSeguro") \
    X(ENUM, TipoServico, NsEnumeradores, "TipoServico") \
    X(ENUM, TipoTomador, NsEnumeradores, "TipoTomador") \
    X(ENUM, UnidadeMedida2, NsEnumeradores, "UnidadeMedida") \
    X(ENUM, AcondicionamentoCarga, NsEmbarcadorEnumeradores, "AcondicionamentoCarga") \
    X(ENUM, ClassificacaoNFe, NsEmbarcadorEnumeradores, "ClassificacaoNFe") \
    X(ENUM, DiaSemana, NsEmbarcadorEnumeradores, "DiaSemana") \
    X(ENUM, DirecaoViagemMultimodal, NsEmbarcadorEnumeradores, "DirecaoViagemMultimodal") \
    X(ENUM, Escolaridade, NsEmbarcadorEnumeradores, "Escolaridade") \
    X(ENUM, EstadoCivil, NsEmbarcadorEnumeradores, "EstadoCivil") \
    X(ENUM, FerroviaResponsavel, NsEmbarcadorEnumeradores, "FerroviaResponsavel") \
    X(ENUM, FretePrepaid, NsEmbarcadorEnumeradores, "FretePrepaid") \
    X(ENUM, IndicadorIE, NsEmbarcadorEnumeradores, "IndicadorIE") \
    X(ENUM, IndicativoColetaEntrega, NsEmbarcadorEnumeradores, "IndicativoColetaEntrega") \
    X(ENUM, InformacaoManuseio, NsEmbarcadorEnumeradores, "InformacaoManuseio") \
    X(ENUM, ModalPropostaMultimodal, NsEmbarcadorEnumeradores, "ModalPropostaMultimodal") \
    X(ENUM, ModalidadePagamentoFrete, NsEmbarcadorEnumeradores, "ModalidadePagamentoFrete") \
    X(ENUM, ModeloNotaFiscal, NsEmbarcadorEnumeradores, "ModeloNotaFiscal") \
    X(ENUM, ModoCompraValePedagioTarget, NsEmbarcadorEnumeradores, "ModoCompraValePedagioTarget") \
    X(ENUM, PagamentoMaritimo, NsEmbarcadorEnumeradores, "PagamentoMaritimo") \
    X(ENUM, ParametroRateioFormula, NsEmbarcadorEnumeradores, "ParametroRateioFormula") \
    X(ENUM, RegimeTributario, NsEmbarcadorEnumeradores, "RegimeTributario") \
    X(ENUM, RetornoSolicitacaoCancelamento, NsEmbarcadorEnumeradores, "RetornoSolicitacaoCancelamento") \
    X(ENUM, SituacaoAlteracaoPedido, NsEmbarcadorEnumeradores, "SituacaoAlteracaoPedido") \
    X(ENUM, SituacaoCTeSefaz, NsEmbarcadorEnumeradores, "SituacaoCTeSefaz") \
    X(ENUM, SituacaoCancelamentoCarga, NsEmbarcadorEnumeradores, "SituacaoCancelamentoCarga") \
    X(ENUM, SituacaoCanhoto, NsEmbarcadorEnumeradores, "SituacaoCanhoto") \
    X(ENUM, SituacaoCarga, NsEmbarcadorEnumeradores, "SituacaoCarga") \
    X(ENUM, SituacaoDigitalizacaoCanhoto, NsEmbarcadorEnumeradores, "SituacaoDigitalizacaoCanhoto") \
    X(ENUM, SituacaoFilial, NsEmbarcadorEnumeradores, "SituacaoFilial") \
    X(ENUM, SituacaoNFeSefaz, NsEmbarcadorEnumeradores, "SituacaoNFeSefaz") \
    X(ENUM, SituacaoRetornoFreteRota, NsEmbarcadorEnumeradores, "SituacaoRetornoFreteRota") \
    X(ENUM, SituacaoTrackingDocumentacao, NsEmbarcadorEnumeradores, "SituacaoTrackingDocumentacao") \
    X(ENUM, StatusEXP, NsEmbarcadorEnumeradores, "StatusEXP") \
    X(ENUM, StatusPedidoEmbarcador, NsEmbarcadorEnumeradores, "StatusPedidoEmbarcador") \
    X(ENUM, TipoArea, NsEmbarcadorEnumeradores, "TipoArea") \
    X(ENUM, TipoCalculoCargaFracionada, NsEmbarcadorEnumeradores, "TipoCalculoCargaFracionada") \
    X(ENUM, TipoCancelamentoCarga, NsEmbarcadorEnumeradores, "TipoCancelamentoCarga") \
    X(ENUM, TipoCanhoto, NsEmbarcadorEnumeradores, "TipoCanhoto") \
    X(ENUM, TipoCarroceria, NsEmbarcadorEnumeradores, "TipoCarroceria") \
    X(ENUM, TipoCobrancaMultimodal, NsEmbarcadorEnumeradores, "TipoCobrancaMultimodal") \
    X(ENUM, TipoComercial, NsEmbarcadorEnumeradores, "TipoComercial") \
    X(ENUM, TipoComponenteFrete, NsEmbarcadorEnumeradores, "TipoComponenteFrete") \
    X(ENUM, TipoContaBanco, NsEmbarcadorEnumeradores, "TipoContaBanco") \
    X(ENUM, TipoEmbarcacao, NsEmbarcadorEnumeradores, "TipoEmbarcacao") \
    X(ENUM, TipoEmissaoCTeDocumentos, NsEmbarcadorEnumeradores, "TipoEmissaoCTeDocumentos") \
    X(ENUM, TipoFavorecidoCIOT, NsEmbarcadorEnumeradores, "TipoFavorecidoCIOT") \
    X(ENUM, TipoFilial, NsEmbarcadorEnumeradores, "TipoFilial") \
    X(ENUM, TipoIMO, NsEmbarcadorEnumeradores, "TipoIMO") \
    X(ENUM, TipoInclusaoPedagioBaseCalculoICMS, NsEmbarcadorEnumeradores, "TipoInclusaoPedagioBaseCalculoICMS") \
    X(ENUM, TipoIntegracao, NsEmbarcadorEnumeradores, "TipoIntegracao") \
    X(ENUM, TipoModal, NsEmbarcadorEnumeradores, "TipoModal") \
    X(ENUM, TipoModeloVeicularCarga, NsEmbarcadorEnumeradores, "TipoModeloVeicularCarga") \
    X(ENUM, TipoMotorista, NsEmbarcadorEnumeradores, "TipoMotorista") \
    X(ENUM, TipoOperacaoNotaFiscal, NsEmbarcadorEnumeradores, "TipoOperacaoNotaFiscal") \
    X(ENUM, TipoOutroDocumento, NsEmbarcadorEnumeradores, "TipoOutroDocumento") \
    X(ENUM, TipoPagamentoCIOT, NsEmbarcadorEnumeradores, "TipoPagamentoCIOT") \
    X(ENUM, TipoParentesco, NsEmbarcadorEnumeradores, "TipoParentesco") \
    X(ENUM, TipoPedido, NsEmbarcadorEnumeradores, "TipoPedido") \
    X(ENUM, TipoProbe, NsEmbarcadorEnumeradores, "TipoProbe") \
    X(ENUM, TipoPropostaMultimodal, NsEmbarcadorEnumeradores, "TipoPropostaMultimodal") \
    X(ENUM, TipoPropriedadeContainer, NsEmbarcadorEnumeradores, "TipoPropriedadeContainer") \
    X(ENUM, TipoPropriedadeVeiculo, NsEmbarcadorEnumeradores, "TipoPropriedadeVeiculo") \
    X(ENUM, TipoRodado, NsEmbarcadorEnumeradores, "TipoRodado") \
    X(ENUM, TipoServicoCarga, NsEmbarcadorEnumeradores, "TipoServicoCarga") \
    X(ENUM, TipoServicoMultimodal, NsEmbarcadorEnumeradores, "TipoServicoMultimodal") \
    X(ENUM, TipoTipoSubareaCliente, NsEmbarcadorEnumeradores, "TipoTipoSubareaCliente") \
    X(ENUM, TipoTrackingDocumentacao, NsEmbarcadorEnumeradores, "TipoTrackingDocumentacao") \
    X(ENUM, TipoTrafego, NsEmbarcadorEnumeradores, "TipoTrafego") \
    X(ENUM, TipoUltimoPontoRoteirizacao, NsEmbarcadorEnumeradores, "TipoUltimoPontoRoteirizacao") \
    X(ENUM, TipoVeiculo, NsEmbarcadorEnumeradores, "TipoVeiculo") \
    X(ENUM, UnidadeDeMedidaCTeAereo, NsEmbarcadorEnumeradores, "UnidadeDeMedidaCTeAereo") \
    X(ENUM, UsoMaterial, NsEmbarcadorEnumeradores, "UsoMaterial") \
    X(ENUM, Vazio, NsEmbarcadorEnumeradores, "Vazio") \
    X(ENUM, OrgaoEmissorRG, NsEnumerador, "OrgaoEmissorRG") \
    X(ARRAY, ArrayOfMotorista3, NsObjetosDeValor, "ArrayOfMotorista") \
    X(ARRAY, ArrayOfObservacao2, NsCTe, "ArrayOfObservacao") \
    X(ARRAY, ArrayOfCTe, NsEmbarcadorCTe, "ArrayOfCTe") \
    X(ARRAY, ArrayOfDocumentoAnterior, NsEmbarcadorCTe, "ArrayOfDocumentoAnterior") \
    X(ARRAY, ArrayOfDocumentoAnteriorPapel, NsEmbarcadorCTe, "ArrayOfDocumentoAnteriorPapel") \
    X(ARRAY, ArrayOfModalAereoManuseio, NsEmbarcadorCTe, "ArrayOfModalAereoManuseio") \
    X(ARRAY, ArrayOfModalAquaviarioBalsa, NsEmbarcadorCTe, "ArrayOfModalAquaviarioBalsa") \
    X(ARRAY, ArrayOfModalAquaviarioContainer, NsEmbarcadorCTe, "ArrayOfModalAquaviarioContainer") \
    X(ARRAY, ArrayOfModalAquaviarioContainerDocumento, NsEmbarcadorCTe, "ArrayOfModalAquaviarioContainerDocumento") \
    X(ARRAY, ArrayOfModalFerroviarioFerrovia, NsEmbarcadorCTe, "ArrayOfModalFerroviarioFerrovia") \
    X(ARRAY, ArrayOfModalMultimodalContainer, NsEmbarcadorCTe, "ArrayOfModalMultimodalContainer") \
    X(ARRAY, ArrayOfModalMultimodalContainerDocumento, NsEmbarcadorCTe, "ArrayOfModalMultimodalContainerDocumento") \
    X(ARRAY, ArrayOfNFe, NsEmbarcadorCTe, "ArrayOfNFe") \
    X(ARRAY, ArrayOfNotaFiscal3, NsEmbarcadorCTe, "ArrayOfNotaFiscal") \
    X(ARRAY, ArrayOfObservacao, NsEmbarcadorCTe, "ArrayOfObservacao") \
    X(ARRAY, ArrayOfOutroDocumento, NsEmbarcadorCTe, "ArrayOfOutroDocumento") \
    X(ARRAY, ArrayOfProdutoPerigoso, NsEmbarcadorCTe, "ArrayOfProdutoPerigoso") \
    X(ARRAY, ArrayOfQuantidadeCarga, NsEmbarcadorCTe, "ArrayOfQuantidadeCarga") \
    X(ARRAY, ArrayOfSeguro, NsEmbarcadorCTe, "ArrayOfSeguro") \
    X(ARRAY, ArrayOfAnexo, NsEmbarcadorCarga, "ArrayOfAnexo") \
    X(ARRAY, ArrayOfBlocoCarregamento2, NsEmbarcadorCarga, "ArrayOfBlocoCarregamento") \
    X(ARRAY, ArrayOfCargaPedidoProduto, NsEmbarcadorCarga, "ArrayOfCargaPedidoProduto") \
    X(ARRAY, ArrayOfCarregamento, NsEmbarcadorCarga, "ArrayOfCarregamento") \
    X(ARRAY, ArrayOfContainer, NsEmbarcadorCarga, "ArrayOfContainer") \
    X(ARRAY, ArrayOfDistribuicao, NsEmbarcadorCarga, "ArrayOfDistribuicao") \
    X(ARRAY, ArrayOfDivisaoCapacidadeModeloVeicular, NsEmbarcadorCarga, "ArrayOfDivisaoCapacidadeModeloVeicular") \
    X(ARRAY, ArrayOfEDINotfis, NsEmbarcadorCarga, "ArrayOfEDINotfis") \
    X(ARRAY, ArrayOfFreteNegociadoAprovador, NsEmbarcadorCarga, "ArrayOfFreteNegociadoAprovador") \
    X(ARRAY, ArrayOfModeloVeicular, NsEmbarcadorCarga, "ArrayOfModeloVeicular") \
    X(ARRAY, ArrayOfMotorista2, NsEmbarcadorCarga, "ArrayOfMotorista") \
    X(ARRAY, ArrayOfMotoristaContato, NsEmbarcadorCarga, "ArrayOfMotoristaContato") \
    X(ARRAY, ArrayOfSchedule, NsEmbarcadorCarga, "ArrayOfSchedule") \
    X(ARRAY, ArrayOfTipoCargaEmbarcador, NsEmbarcadorCarga, "ArrayOfTipoCargaEmbarcador") \
    X(ARRAY, ArrayOfTipoOperacao, NsEmbarcadorCarga, "ArrayOfTipoOperacao") \
    X(ARRAY, ArrayOfTransbordo, NsEmbarcadorCarga, "ArrayOfTransbordo") \
    X(ARRAY, ArrayOfBlocoCarregamento, NsEmbarcadorCargaMontagemCarga, "ArrayOfBlocoCarregamento") \
    X(ARRAY, ArrayOfContaContabil, NsEmbarcadorConfiguracaoContabil, "ArrayOfContaContabil") \
    X(ARRAY, ArrayOfDocumentacao, NsEmbarcadorDocumentos, "ArrayOfDocumentacao") \
    X(ARRAY, ArrayOfProtocolos, NsEmbarcadorDocumentos, "ArrayOfProtocolos") \
    X(ARRAY, ArrayOfDiaSemana, NsEmbarcadorEnumeradores, "ArrayOfDiaSemana") \
    X(ARRAY, ArrayOfComponenteAdicional, NsEmbarcadorFrete, "ArrayOfComponenteAdicional") \
    X(ARRAY, ArrayOfEquipamento, NsEmbarcadorFrota, "ArrayOfEquipamento") \
    X(ARRAY, ArrayOfVeiculo2, NsEmbarcadorFrota, "ArrayOfVeiculo") \
    X(ARRAY, ArrayOfSubareaCliente, NsEmbarcadorLogistica, "ArrayOfSubareaCliente") \
    X(ARRAY, ArrayOfLote, NsEmbarcadorNFe, "ArrayOfLote") \
    X(ARRAY, ArrayOfNotaFiscal2, NsEmbarcadorNFe, "ArrayOfNotaFiscal") \
    X(ARRAY, ArrayOfVolume, NsEmbarcadorNFe, "ArrayOfVolume") \
    X(ARRAY, ArrayOfBlocosPedidosCarregamento, NsEmbarcadorPedido, "ArrayOfBlocosPedidosCarregamento") \
    X(ARRAY, ArrayOfProduto, NsEmbarcadorPedido, "ArrayOfProduto") \
    X(ARRAY, ArrayOfProdutoDivisaoCapacidade, NsEmbarcadorPedido, "ArrayOfProdutoDivisaoCapacidade") \
    X(ARRAY, ArrayOfRateioFreteProduto, NsEmbarcadorPedido, "ArrayOfRateioFreteProduto") \
    X(ARRAY, ArrayOfRateioFreteProdutoComponentes, NsEmbarcadorPedido, "ArrayOfRateioFreteProdutoComponentes") \
    X(ARRAY, ArrayOfDadosBancarios, NsEmbarcadorPessoas, "ArrayOfDadosBancarios") \
    X(ARRAY, ArrayOfCTe2, NsWebServiceCTe, "ArrayOfCTe") \
    X(ARRAY, ArrayOfCTeAnterior, NsWebServiceCTe, "ArrayOfCTeAnterior") \
    X(ARRAY, ArrayOfCTeAnteriorNota, NsWebServiceCTe, "ArrayOfCTeAnteriorNota") \
    X(ARRAY, ArrayOfDocumentosCTe, NsWebServiceCTe, "ArrayOfDocumentosCTe") \
    X(ARRAY, ArrayOfCarga, NsWebServiceCarga, "ArrayOfCarga") \
    X(ARRAY, ArrayOfCargaAgrupadaAguardandoIntegracao, NsWebServiceCarga, "ArrayOfCargaAgrupadaAguardandoIntegracao") \
    X(ARRAY, ArrayOfCargaFilhaAguardandoIntegracao, NsWebServiceCarga, "ArrayOfCargaFilhaAguardandoIntegracao") \
    X(ARRAY, ArrayOfCargaIntegracao, NsWebServiceCarga, "ArrayOfCargaIntegracao") \
    X(ARRAY, ArrayOfCargaPreCalculoFreteDadosPedido, NsWebServiceCarga, "ArrayOfCargaPreCalculoFreteDadosPedido") \
    X(ARRAY, ArrayOfCargaSituacao, NsWebServiceCarga, "ArrayOfCargaSituacao") \
    X(ARRAY, ArrayOfNotaFiscal, NsWebServiceCarga, "ArrayOfNotaFiscal") \
    X(ARRAY, ArrayOfPedido, NsWebServiceCarga, "ArrayOfPedido") \
    X(ARRAY, ArrayOfPostagemCorreios, NsWebServiceCarga, "ArrayOfPostagemCorreios") \
    X(ARRAY, ArrayOfPracaValePedagio, NsWebServiceCarga, "ArrayOfPracaValePedagio") \
    X(ARRAY, ArrayOfProtocolos2, NsWebServiceCarga, "ArrayOfProtocolos") \
    X(ARRAY, ArrayOfValePedagio, NsWebServiceCarga, "ArrayOfValePedagio") \
    X(ARRAY, ArrayOfPedidoAgrupamento, NsWebServiceCargaAgrupamento, "ArrayOfPedidoAgrupamento") \
    X(ARRAY, ArrayOfRoteirizacao, NsWebServiceCargaAgrupamento, "ArrayOfRoteirizacao") \
    X(ARRAY, ArrayOfDocumento, NsWebServiceCargaResumo, "ArrayOfDocumento") \
    X(ARRAY, ArrayOfPedido3, NsWebServiceCargaResumo, "ArrayOfPedido") \
    X(ARRAY, ArrayOfCargaCancelamento, NsWebServiceCargaCancelamento, "ArrayOfCargaCancelamento") \
    X(ARRAY, ArrayOfEnvioCancelamentoAverbacaoCTe, NsWebServiceCargaCancelamento, "ArrayOfEnvioCancelamentoAverbacaoCTe") \
    X(ARRAY, ArrayOfEnvioCancelamentoCTe, NsWebServiceCargaCancelamento, "ArrayOfEnvioCancelamentoCTe") \
    X(ARRAY, ArrayOfPedido4, NsWebServiceCarregamentoEncaixeRetira, "ArrayOfPedido") \
    X(ARRAY, ArrayOfProduto2, NsWebServiceCarregamentoEncaixeRetira, "ArrayOfProduto") \
    X(ARRAY, ArrayOfAtualizacaoStatusEtapa, NsWebServiceGestaoPatio, "ArrayOfAtualizacaoStatusEtapa") \
    X(ARRAY, ArrayOfFiliais, NsWebServicePedido, "ArrayOfFiliais") \
    X(ARRAY, ArrayOfOrganizacao, NsWebServicePedido, "ArrayOfOrganizacao") \
    X(ARRAY, ArrayOfRetornoAlteracaoPedido, NsWebServicePedido, "ArrayOfRetornoAlteracaoPedido") \
    X(ARRAY, ArrayOfMotorista, NsWebServiceRest, "ArrayOfMotorista") \
    X(ARRAY, ArrayOfVeiculo, NsWebServiceRest, "ArrayOfVeiculo") \
    X(ARRAY, ArrayOfPedido2, NsWebServiceRestCorvanta, "ArrayOfPedido") \
    X(ARRAY, ArrayOfStage, NsWebServiceRestCorvanta, "ArrayOfStage") \
    X(ARRAY, ArrayOfanyType, std::string(SerializationArraysNamespace), "ArrayOfanyType") \
    X(ARRAY, ArrayOfint, std::string(SerializationArraysNamespace), "ArrayOfint") \
    X(ARRAY, ArrayOfstring, std::string(SerializationArraysNamespace), "ArrayOfstring")

TIPOS_VALORES(TALVO_SOAP_INFO)

void RegistraTiposValoresWSCargas(talvo::soap::TRemotableTypeRegistry& registry)
{
    TIPOS_VALORES(TALVO_SOAP_REGISTER)
}

#undef TIPOS_VALORES

} // namespace WSCargas
