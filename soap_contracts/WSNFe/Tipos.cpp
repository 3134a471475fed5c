#include "soap_contracts/WSNFe/Tipos.h"

#include "soap_contracts/ContractNamespaces.h"

namespace WSNFe {

void RegistraTiposValoresWSNFe(talvo::soap::TRemotableTypeRegistry& registry)
{
    auto info = [&](const talvo::soap::TypeInfo& type, std::string_view ns, std::string_view xmlName) {
        // The external name is given only where the type name differs from the XML name.
        const std::string_view name = type.name;
        registry.RegisterXSInfo(type, ns, name, name == xmlName ? std::string_view() : xmlName);
    };
    const std::string ns1 = dataContractNamespace("Dominio.Enumeradores");
    const std::string ns2 = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
    const std::string ns3 = dataContractNamespace("Dominio.ObjetosDeValor.Enumerador");
    const std::string ns4 = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Carga");
    const std::string ns5 = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Frete");
    const std::string ns6 = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Frota");
    const std::string ns7 = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.NFe");
    const std::string ns8 = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Pedido");
    const std::string ns9 = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Pessoas");
    const std::string ns10 = dataContractNamespace("Dominio.ObjetosDeValor.WebService.Carga");
    const std::string ns11 = dataContractNamespace("Dominio.ObjetosDeValor.WebService.NFe");
    const std::string ns12 = dataContractNamespace("Dominio.ObjetosDeValor.WebService.Pedido");

    info(talvoTypeInfo(FormaAverbacaoCTE{}), ns1, "FormaAverbacaoCTE");
    info(talvoTypeInfo(TipoCompraValePedagio{}), ns1, "TipoCompraValePedagio");
    info(talvoTypeInfo(TipoDocumentoAverbacao{}), ns1, "TipoDocumentoAverbacao");
    info(talvoTypeInfo(TipoPagamento{}), ns1, "TipoPagamento");
    info(talvoTypeInfo(TipoPessoa{}), ns1, "TipoPessoa");
    info(talvoTypeInfo(TipoPropostaFeeder{}), ns1, "TipoPropostaFeeder");
    info(talvoTypeInfo(TipoProprietarioVeiculo{}), ns1, "TipoProprietarioVeiculo");
    info(talvoTypeInfo(TipoTomador{}), ns1, "TipoTomador");
    info(talvoTypeInfo(UnidadeMedida{}), ns1, "UnidadeMedida");
    info(talvoTypeInfo(ClassificacaoNFe{}), ns2, "ClassificacaoNFe");
    info(talvoTypeInfo(DirecaoViagemMultimodal{}), ns2, "DirecaoViagemMultimodal");
    info(talvoTypeInfo(Escolaridade{}), ns2, "Escolaridade");
    info(talvoTypeInfo(EstadoCivil{}), ns2, "EstadoCivil");
    info(talvoTypeInfo(IndicadorIE{}), ns2, "IndicadorIE");
    info(talvoTypeInfo(ModalPropostaMultimodal{}), ns2, "ModalPropostaMultimodal");
    info(talvoTypeInfo(ModalidadePagamentoFrete{}), ns2, "ModalidadePagamentoFrete");
    info(talvoTypeInfo(ModoCompraValePedagioTarget{}), ns2, "ModoCompraValePedagioTarget");
    info(talvoTypeInfo(ParametroRateioFormula{}), ns2, "ParametroRateioFormula");
    info(talvoTypeInfo(RegimeTributario{}), ns2, "RegimeTributario");
    info(talvoTypeInfo(RetornoSolicitacaoCancelamento{}), ns2, "RetornoSolicitacaoCancelamento");
    info(talvoTypeInfo(SituacaoCanhoto{}), ns2, "SituacaoCanhoto");
    info(talvoTypeInfo(SituacaoDigitalizacaoCanhoto{}), ns2, "SituacaoDigitalizacaoCanhoto");
    info(talvoTypeInfo(SituacaoFilial{}), ns2, "SituacaoFilial");
    info(talvoTypeInfo(SituacaoNFeSefaz{}), ns2, "SituacaoNFeSefaz");
    info(talvoTypeInfo(StatusNfe{}), ns2, "StatusNfe");
    info(talvoTypeInfo(TipoCanhoto{}), ns2, "TipoCanhoto");
    info(talvoTypeInfo(TipoCarroceria{}), ns2, "TipoCarroceria");
    info(talvoTypeInfo(TipoCobrancaMultimodal{}), ns2, "TipoCobrancaMultimodal");
    info(talvoTypeInfo(TipoComponenteFrete{}), ns2, "TipoComponenteFrete");
    info(talvoTypeInfo(TipoContaBanco{}), ns2, "TipoContaBanco");
    info(talvoTypeInfo(TipoEmbarcacao{}), ns2, "TipoEmbarcacao");
    info(talvoTypeInfo(TipoEmissaoCTeDocumentos{}), ns2, "TipoEmissaoCTeDocumentos");
    info(talvoTypeInfo(TipoFavorecidoCIOT{}), ns2, "TipoFavorecidoCIOT");
    info(talvoTypeInfo(TipoFilial{}), ns2, "TipoFilial");
    info(talvoTypeInfo(TipoInclusaoPedagioBaseCalculoICMS{}), ns2, "TipoInclusaoPedagioBaseCalculoICMS");
    info(talvoTypeInfo(TipoModeloVeicularCarga{}), ns2, "TipoModeloVeicularCarga");
    info(talvoTypeInfo(TipoMotorista{}), ns2, "TipoMotorista");
    info(talvoTypeInfo(TipoNotaFiscalIntegrada{}), ns2, "TipoNotaFiscalIntegrada");
    info(talvoTypeInfo(TipoOperacaoNotaFiscal{}), ns2, "TipoOperacaoNotaFiscal");
    info(talvoTypeInfo(TipoPagamentoCIOT{}), ns2, "TipoPagamentoCIOT");
    info(talvoTypeInfo(TipoParentesco{}), ns2, "TipoParentesco");
    info(talvoTypeInfo(TipoPropostaMultimodal{}), ns2, "TipoPropostaMultimodal");
    info(talvoTypeInfo(TipoPropriedadeContainer{}), ns2, "TipoPropriedadeContainer");
    info(talvoTypeInfo(TipoPropriedadeVeiculo{}), ns2, "TipoPropriedadeVeiculo");
    info(talvoTypeInfo(TipoRodado{}), ns2, "TipoRodado");
    info(talvoTypeInfo(TipoServicoCarga{}), ns2, "TipoServicoCarga");
    info(talvoTypeInfo(TipoServicoMultimodal{}), ns2, "TipoServicoMultimodal");
    info(talvoTypeInfo(TipoVeiculo{}), ns2, "TipoVeiculo");
    info(talvoTypeInfo(UsoMaterial{}), ns2, "UsoMaterial");
    info(talvoTypeInfo(OrgaoEmissorRG{}), ns3, "OrgaoEmissorRG");
    info(talvoTypeInfo(static_cast<const ArrayOfAnexo*>(nullptr)), ns4, "ArrayOfAnexo");
    info(talvoTypeInfo(static_cast<const ArrayOfCargaPedidoProduto*>(nullptr)), ns4, "ArrayOfCargaPedidoProduto");
    info(talvoTypeInfo(static_cast<const ArrayOfContainer*>(nullptr)), ns4, "ArrayOfContainer");
    info(talvoTypeInfo(static_cast<const ArrayOfDivisaoCapacidadeModeloVeicular*>(nullptr)), ns4, "ArrayOfDivisaoCapacidadeModeloVeicular");
    info(talvoTypeInfo(static_cast<const ArrayOfModeloVeicular*>(nullptr)), ns4, "ArrayOfModeloVeicular");
    info(talvoTypeInfo(static_cast<const ArrayOfMotorista*>(nullptr)), ns4, "ArrayOfMotorista");
    info(talvoTypeInfo(static_cast<const ArrayOfMotoristaContato*>(nullptr)), ns4, "ArrayOfMotoristaContato");
    info(talvoTypeInfo(static_cast<const ArrayOfSchedule*>(nullptr)), ns4, "ArrayOfSchedule");
    info(talvoTypeInfo(static_cast<const ArrayOfTipoOperacao*>(nullptr)), ns4, "ArrayOfTipoOperacao");
    info(talvoTypeInfo(static_cast<const ArrayOfTransbordo*>(nullptr)), ns4, "ArrayOfTransbordo");
    info(talvoTypeInfo(static_cast<const ArrayOfComponenteAdicional*>(nullptr)), ns5, "ArrayOfComponenteAdicional");
    info(talvoTypeInfo(static_cast<const ArrayOfEquipamento*>(nullptr)), ns6, "ArrayOfEquipamento");
    info(talvoTypeInfo(static_cast<const ArrayOfVeiculo*>(nullptr)), ns6, "ArrayOfVeiculo");
    info(talvoTypeInfo(static_cast<const ArrayOfCanhoto*>(nullptr)), ns7, "ArrayOfCanhoto");
    info(talvoTypeInfo(static_cast<const ArrayOfCanhotoAvulso*>(nullptr)), ns7, "ArrayOfCanhotoAvulso");
    info(talvoTypeInfo(static_cast<const ArrayOfLote*>(nullptr)), ns7, "ArrayOfLote");
    info(talvoTypeInfo(static_cast<const ArrayOfNotaFiscal*>(nullptr)), ns7, "ArrayOfNotaFiscal");
    info(talvoTypeInfo(static_cast<const ArrayOfNotaFiscalChave*>(nullptr)), ns7, "ArrayOfNotaFiscalChave");
    info(talvoTypeInfo(static_cast<const ArrayOfTokenNF*>(nullptr)), ns7, "ArrayOfTokenNF");
    info(talvoTypeInfo(static_cast<const ArrayOfVolume*>(nullptr)), ns7, "ArrayOfVolume");
    info(talvoTypeInfo(static_cast<const ArrayOfProduto*>(nullptr)), ns8, "ArrayOfProduto");
    info(talvoTypeInfo(static_cast<const ArrayOfProdutoDivisaoCapacidade*>(nullptr)), ns8, "ArrayOfProdutoDivisaoCapacidade");
    info(talvoTypeInfo(static_cast<const ArrayOfDadosBancarios*>(nullptr)), ns9, "ArrayOfDadosBancarios");
    info(talvoTypeInfo(static_cast<const ArrayOfNotaFiscal2*>(nullptr)), ns10, "ArrayOfNotaFiscal");
    info(talvoTypeInfo(static_cast<const ArrayOfProtocolos*>(nullptr)), ns10, "ArrayOfProtocolos");
    info(talvoTypeInfo(static_cast<const ArrayOfDadosNotaFiscal*>(nullptr)), ns11, "ArrayOfDadosNotaFiscal");
    info(talvoTypeInfo(static_cast<const ArrayOfFiliais*>(nullptr)), ns12, "ArrayOfFiliais");
    info(talvoTypeInfo(static_cast<const ArrayOfOrganizacao*>(nullptr)), ns12, "ArrayOfOrganizacao");
    info(talvoTypeInfo(static_cast<const ArrayOfstring*>(nullptr)), SerializationArraysNamespace, "ArrayOfstring");
    info(talvoTypeInfo(static_cast<const StreamBody*>(nullptr)), MessageNamespace, "StreamBody");
}

} // namespace WSNFe
