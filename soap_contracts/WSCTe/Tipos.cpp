#include "soap_contracts/WSCTe/Tipos.h"

#include "soap_contracts/ContractNamespaces.h"

namespace WSCTe {

void RegistraTiposValoresWSCTe(talvo::soap::TRemotableTypeRegistry& registry)
{
    auto info = [&](const talvo::soap::TypeInfo& type, std::string_view ns, std::string_view xmlName) {
        // The external name is given only where the type name differs from the XML name.
        const std::string_view name = type.name;
        registry.RegisterXSInfo(type, ns, name, name == xmlName ? std::string_view() : xmlName);
    };
    const std::string ns1 = dataContractNamespace("Dominio.Enumeradores");
    const std::string ns2 = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
    const std::string ns3 = dataContractNamespace("Dominio.ObjetosDeValor.Enumerador");
    const std::string ns4 = dataContractNamespace("Dominio.ObjetosDeValor");
    const std::string ns5 = dataContractNamespace("Dominio.ObjetosDeValor.CTe");
    const std::string ns6 = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Carga");
    const std::string ns7 = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil");
    const std::string ns8 = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.CTe");
    const std::string ns9 = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Frete");
    const std::string ns10 = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Frota");
    const std::string ns11 = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Pessoas");
    const std::string ns12 = dataContractNamespace("Dominio.ObjetosDeValor.WebService.CTe");
    const std::string ns13 = dataContractNamespace("Dominio.ObjetosDeValor.WebService.Ocorrencia");

    info(talvoTypeInfo(FormaAverbacaoCTE{}), ns1, "FormaAverbacaoCTE");
    info(talvoTypeInfo(IntegradoraAverbacao{}), ns1, "IntegradoraAverbacao");
    info(talvoTypeInfo(OpcaoSimNao{}), ns1, "OpcaoSimNao");
    info(talvoTypeInfo(StatusAverbacaoCTe{}), ns1, "StatusAverbacaoCTe");
    info(talvoTypeInfo(StatusCCe{}), ns1, "StatusCCe");
    info(talvoTypeInfo(StatusMDFe{}), ns1, "StatusMDFe");
    info(talvoTypeInfo(TipoAmbiente{}), ns1, "TipoAmbiente");
    info(talvoTypeInfo(TipoAverbacaoCTe{}), ns1, "TipoAverbacaoCTe");
    info(talvoTypeInfo(TipoCTE{}), ns1, "TipoCTE");
    info(talvoTypeInfo(TipoCampoCCe{}), ns1, "TipoCampoCCe");
    info(talvoTypeInfo(TipoDocumentoAnulacao{}), ns1, "TipoDocumentoAnulacao");
    info(talvoTypeInfo(TipoDocumentoCTe{}), ns1, "TipoDocumentoCTe");
    info(talvoTypeInfo(TipoImpressao{}), ns1, "TipoImpressao");
    info(talvoTypeInfo(TipoPagamento{}), ns1, "TipoPagamento");
    info(talvoTypeInfo(TipoPessoa{}), ns1, "TipoPessoa");
    info(talvoTypeInfo(TipoPropostaFeeder{}), ns1, "TipoPropostaFeeder");
    info(talvoTypeInfo(TipoProprietarioVeiculo{}), ns1, "TipoProprietarioVeiculo");
    info(talvoTypeInfo(TipoSeguro{}), ns1, "TipoSeguro");
    info(talvoTypeInfo(TipoServico{}), ns1, "TipoServico");
    info(talvoTypeInfo(TipoTomador{}), ns1, "TipoTomador");
    info(talvoTypeInfo(UnidadeMedida2{}), ns1, "UnidadeMedida");
    info(talvoTypeInfo(DirecaoViagemMultimodal{}), ns2, "DirecaoViagemMultimodal");
    info(talvoTypeInfo(Escolaridade{}), ns2, "Escolaridade");
    info(talvoTypeInfo(EstadoCivil{}), ns2, "EstadoCivil");
    info(talvoTypeInfo(FerroviaResponsavel{}), ns2, "FerroviaResponsavel");
    info(talvoTypeInfo(IndicadorIE{}), ns2, "IndicadorIE");
    info(talvoTypeInfo(InformacaoManuseio{}), ns2, "InformacaoManuseio");
    info(talvoTypeInfo(ModalPropostaMultimodal{}), ns2, "ModalPropostaMultimodal");
    info(talvoTypeInfo(ModeloNotaFiscal{}), ns2, "ModeloNotaFiscal");
    info(talvoTypeInfo(ModoCompraValePedagioTarget{}), ns2, "ModoCompraValePedagioTarget");
    info(talvoTypeInfo(ParametroRateioFormula{}), ns2, "ParametroRateioFormula");
    info(talvoTypeInfo(RegimeTributario{}), ns2, "RegimeTributario");
    info(talvoTypeInfo(ResponsavelSeguro{}), ns2, "ResponsavelSeguro");
    info(talvoTypeInfo(SeguradoraAverbacao{}), ns2, "SeguradoraAverbacao");
    info(talvoTypeInfo(SituacaoAverbacaoFechamento{}), ns2, "SituacaoAverbacaoFechamento");
    info(talvoTypeInfo(SituacaoCTeSefaz{}), ns2, "SituacaoCTeSefaz");
    info(talvoTypeInfo(SituacaoDocumento{}), ns2, "SituacaoDocumento");
    info(talvoTypeInfo(SituacaoFatura{}), ns2, "SituacaoFatura");
    info(talvoTypeInfo(StatusTitulo{}), ns2, "StatusTitulo");
    info(talvoTypeInfo(TipoCarroceria{}), ns2, "TipoCarroceria");
    info(talvoTypeInfo(TipoCobrancaMultimodal{}), ns2, "TipoCobrancaMultimodal");
    info(talvoTypeInfo(TipoComponenteFrete{}), ns2, "TipoComponenteFrete");
    info(talvoTypeInfo(TipoContaBanco{}), ns2, "TipoContaBanco");
    info(talvoTypeInfo(TipoDocumentoRetorno{}), ns2, "TipoDocumentoRetorno");
    info(talvoTypeInfo(TipoEmbarcacao{}), ns2, "TipoEmbarcacao");
    info(talvoTypeInfo(TipoEmissaoCTeDocumentos{}), ns2, "TipoEmissaoCTeDocumentos");
    info(talvoTypeInfo(TipoFavorecidoCIOT{}), ns2, "TipoFavorecidoCIOT");
    info(talvoTypeInfo(TipoModal{}), ns2, "TipoModal");
    info(talvoTypeInfo(TipoModeloVeicularCarga{}), ns2, "TipoModeloVeicularCarga");
    info(talvoTypeInfo(TipoMotorista{}), ns2, "TipoMotorista");
    info(talvoTypeInfo(TipoOutroDocumento{}), ns2, "TipoOutroDocumento");
    info(talvoTypeInfo(TipoPagamentoCIOT{}), ns2, "TipoPagamentoCIOT");
    info(talvoTypeInfo(TipoParentesco{}), ns2, "TipoParentesco");
    info(talvoTypeInfo(TipoPropostaMultimodal{}), ns2, "TipoPropostaMultimodal");
    info(talvoTypeInfo(TipoPropriedadeContainer{}), ns2, "TipoPropriedadeContainer");
    info(talvoTypeInfo(TipoPropriedadeVeiculo{}), ns2, "TipoPropriedadeVeiculo");
    info(talvoTypeInfo(TipoRodado{}), ns2, "TipoRodado");
    info(talvoTypeInfo(TipoServicoMultimodal{}), ns2, "TipoServicoMultimodal");
    info(talvoTypeInfo(TipoTrafego{}), ns2, "TipoTrafego");
    info(talvoTypeInfo(TipoVeiculo{}), ns2, "TipoVeiculo");
    info(talvoTypeInfo(UnidadeDeMedidaCTeAereo{}), ns2, "UnidadeDeMedidaCTeAereo");
    info(talvoTypeInfo(OrgaoEmissorRG{}), ns3, "OrgaoEmissorRG");
    info(talvoTypeInfo(static_cast<const ArrayOfMotorista2*>(nullptr)), ns4, "ArrayOfMotorista");
    info(talvoTypeInfo(static_cast<const ArrayOfObservacao2*>(nullptr)), ns5, "ArrayOfObservacao");
    info(talvoTypeInfo(static_cast<const ArrayOfAnexo*>(nullptr)), ns6, "ArrayOfAnexo");
    info(talvoTypeInfo(static_cast<const ArrayOfContainer*>(nullptr)), ns6, "ArrayOfContainer");
    info(talvoTypeInfo(static_cast<const ArrayOfDivisaoCapacidadeModeloVeicular*>(nullptr)), ns6, "ArrayOfDivisaoCapacidadeModeloVeicular");
    info(talvoTypeInfo(static_cast<const ArrayOfModeloVeicular*>(nullptr)), ns6, "ArrayOfModeloVeicular");
    info(talvoTypeInfo(static_cast<const ArrayOfMotorista*>(nullptr)), ns6, "ArrayOfMotorista");
    info(talvoTypeInfo(static_cast<const ArrayOfMotoristaContato*>(nullptr)), ns6, "ArrayOfMotoristaContato");
    info(talvoTypeInfo(static_cast<const ArrayOfSchedule*>(nullptr)), ns6, "ArrayOfSchedule");
    info(talvoTypeInfo(static_cast<const ArrayOfTipoOperacao*>(nullptr)), ns6, "ArrayOfTipoOperacao");
    info(talvoTypeInfo(static_cast<const ArrayOfContaContabil*>(nullptr)), ns7, "ArrayOfContaContabil");
    info(talvoTypeInfo(static_cast<const ArrayOfCTe2*>(nullptr)), ns8, "ArrayOfCTe");
    info(talvoTypeInfo(static_cast<const ArrayOfDadosAverbacao*>(nullptr)), ns8, "ArrayOfDadosAverbacao");
    info(talvoTypeInfo(static_cast<const ArrayOfDocumentoAnterior*>(nullptr)), ns8, "ArrayOfDocumentoAnterior");
    info(talvoTypeInfo(static_cast<const ArrayOfDocumentoAnteriorPapel*>(nullptr)), ns8, "ArrayOfDocumentoAnteriorPapel");
    info(talvoTypeInfo(static_cast<const ArrayOfModalAereoManuseio*>(nullptr)), ns8, "ArrayOfModalAereoManuseio");
    info(talvoTypeInfo(static_cast<const ArrayOfModalAquaviarioBalsa*>(nullptr)), ns8, "ArrayOfModalAquaviarioBalsa");
    info(talvoTypeInfo(static_cast<const ArrayOfModalAquaviarioContainer*>(nullptr)), ns8, "ArrayOfModalAquaviarioContainer");
    info(talvoTypeInfo(static_cast<const ArrayOfModalAquaviarioContainerDocumento*>(nullptr)), ns8, "ArrayOfModalAquaviarioContainerDocumento");
    info(talvoTypeInfo(static_cast<const ArrayOfModalFerroviarioFerrovia*>(nullptr)), ns8, "ArrayOfModalFerroviarioFerrovia");
    info(talvoTypeInfo(static_cast<const ArrayOfModalMultimodalContainer*>(nullptr)), ns8, "ArrayOfModalMultimodalContainer");
    info(talvoTypeInfo(static_cast<const ArrayOfModalMultimodalContainerDocumento*>(nullptr)), ns8, "ArrayOfModalMultimodalContainerDocumento");
    info(talvoTypeInfo(static_cast<const ArrayOfNFe*>(nullptr)), ns8, "ArrayOfNFe");
    info(talvoTypeInfo(static_cast<const ArrayOfNotaFiscal*>(nullptr)), ns8, "ArrayOfNotaFiscal");
    info(talvoTypeInfo(static_cast<const ArrayOfObservacao*>(nullptr)), ns8, "ArrayOfObservacao");
    info(talvoTypeInfo(static_cast<const ArrayOfOutroDocumento*>(nullptr)), ns8, "ArrayOfOutroDocumento");
    info(talvoTypeInfo(static_cast<const ArrayOfProdutoPerigoso*>(nullptr)), ns8, "ArrayOfProdutoPerigoso");
    info(talvoTypeInfo(static_cast<const ArrayOfQuantidadeCarga*>(nullptr)), ns8, "ArrayOfQuantidadeCarga");
    info(talvoTypeInfo(static_cast<const ArrayOfSeguro*>(nullptr)), ns8, "ArrayOfSeguro");
    info(talvoTypeInfo(static_cast<const ArrayOfTokenCte*>(nullptr)), ns8, "ArrayOfTokenCte");
    info(talvoTypeInfo(static_cast<const ArrayOfComponenteAdicional*>(nullptr)), ns9, "ArrayOfComponenteAdicional");
    info(talvoTypeInfo(static_cast<const ArrayOfEquipamento*>(nullptr)), ns10, "ArrayOfEquipamento");
    info(talvoTypeInfo(static_cast<const ArrayOfVeiculo*>(nullptr)), ns10, "ArrayOfVeiculo");
    info(talvoTypeInfo(static_cast<const ArrayOfDadosBancarios*>(nullptr)), ns11, "ArrayOfDadosBancarios");
    info(talvoTypeInfo(static_cast<const ArrayOfCampoCCe*>(nullptr)), ns12, "ArrayOfCampoCCe");
    info(talvoTypeInfo(static_cast<const ArrayOfCTe*>(nullptr)), ns12, "ArrayOfCTe");
    info(talvoTypeInfo(static_cast<const ArrayOfCTeAnterior*>(nullptr)), ns12, "ArrayOfCTeAnterior");
    info(talvoTypeInfo(static_cast<const ArrayOfCTeAnteriorNota*>(nullptr)), ns12, "ArrayOfCTeAnteriorNota");
    info(talvoTypeInfo(static_cast<const ArrayOfCTeAverbacao*>(nullptr)), ns12, "ArrayOfCTeAverbacao");
    info(talvoTypeInfo(static_cast<const ArrayOfCTeComplementar*>(nullptr)), ns12, "ArrayOfCTeComplementar");
    info(talvoTypeInfo(static_cast<const ArrayOfCTeFatura*>(nullptr)), ns12, "ArrayOfCTeFatura");
    info(talvoTypeInfo(static_cast<const ArrayOfDocumentosCTe*>(nullptr)), ns12, "ArrayOfDocumentosCTe");
    info(talvoTypeInfo(static_cast<const ArrayOfFaturas*>(nullptr)), ns12, "ArrayOfFaturas");
    info(talvoTypeInfo(static_cast<const ArrayOfSituacaoCTe*>(nullptr)), ns12, "ArrayOfSituacaoCTe");
    info(talvoTypeInfo(static_cast<const ArrayOfTitulo*>(nullptr)), ns12, "ArrayOfTitulo");
    info(talvoTypeInfo(static_cast<const ArrayOfPedido*>(nullptr)), ns13, "ArrayOfPedido");
    info(talvoTypeInfo(static_cast<const ArrayOfstring*>(nullptr)), SerializationArraysNamespace, "ArrayOfstring");
    info(talvoTypeInfo(static_cast<const ArrayOfint*>(nullptr)), SerializationArraysNamespace, "ArrayOfint");
    info(talvoTypeInfo(static_cast<const StreamBody*>(nullptr)), MessageNamespace, "StreamBody");
}

} // namespace WSCTe
