#include "soap_contracts/WSMDFe/Tipos.h"

#include "soap_contracts/ContractNamespaces.h"

namespace WSMDFe {

void RegistraTiposValoresWSMDFe(talvo::soap::TRemotableTypeRegistry& registry)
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
    const std::string ns5 = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Frota");
    const std::string ns6 = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Pessoas");
    const std::string ns7 = dataContractNamespace("Dominio.ObjetosDeValor.MDFe");
    const std::string ns8 = dataContractNamespace("Dominio.ObjetosDeValor.WebService.MDFe");

    info(talvoTypeInfo(StatusMDFe{}), ns1, "StatusMDFe");
    info(talvoTypeInfo(TipoCompraValePedagio{}), ns1, "TipoCompraValePedagio");
    info(talvoTypeInfo(TipoPessoa{}), ns1, "TipoPessoa");
    info(talvoTypeInfo(TipoProprietarioVeiculo{}), ns1, "TipoProprietarioVeiculo");
    info(talvoTypeInfo(UnidadeMedida{}), ns1, "UnidadeMedida");
    info(talvoTypeInfo(DirecaoViagemMultimodal{}), ns2, "DirecaoViagemMultimodal");
    info(talvoTypeInfo(Escolaridade{}), ns2, "Escolaridade");
    info(talvoTypeInfo(EstadoCivil{}), ns2, "EstadoCivil");
    info(talvoTypeInfo(IndicadorIE{}), ns2, "IndicadorIE");
    info(talvoTypeInfo(ModalPropostaMultimodal{}), ns2, "ModalPropostaMultimodal");
    info(talvoTypeInfo(ModoCompraValePedagioTarget{}), ns2, "ModoCompraValePedagioTarget");
    info(talvoTypeInfo(ParametroRateioFormula{}), ns2, "ParametroRateioFormula");
    info(talvoTypeInfo(RegimeTributario{}), ns2, "RegimeTributario");
    info(talvoTypeInfo(TipoCarroceria{}), ns2, "TipoCarroceria");
    info(talvoTypeInfo(TipoCobrancaMultimodal{}), ns2, "TipoCobrancaMultimodal");
    info(talvoTypeInfo(TipoContaBanco{}), ns2, "TipoContaBanco");
    info(talvoTypeInfo(TipoDocumentoRetorno{}), ns2, "TipoDocumentoRetorno");
    info(talvoTypeInfo(TipoEmbarcacao{}), ns2, "TipoEmbarcacao");
    info(talvoTypeInfo(TipoEmissaoCTeDocumentos{}), ns2, "TipoEmissaoCTeDocumentos");
    info(talvoTypeInfo(TipoFavorecidoCIOT{}), ns2, "TipoFavorecidoCIOT");
    info(talvoTypeInfo(TipoInclusaoPedagioBaseCalculoICMS{}), ns2, "TipoInclusaoPedagioBaseCalculoICMS");
    info(talvoTypeInfo(TipoModalMDFe{}), ns2, "TipoModalMDFe");
    info(talvoTypeInfo(TipoModeloVeicularCarga{}), ns2, "TipoModeloVeicularCarga");
    info(talvoTypeInfo(TipoMotorista{}), ns2, "TipoMotorista");
    info(talvoTypeInfo(TipoPagamentoCIOT{}), ns2, "TipoPagamentoCIOT");
    info(talvoTypeInfo(TipoParentesco{}), ns2, "TipoParentesco");
    info(talvoTypeInfo(TipoPropostaMultimodal{}), ns2, "TipoPropostaMultimodal");
    info(talvoTypeInfo(TipoPropriedadeVeiculo{}), ns2, "TipoPropriedadeVeiculo");
    info(talvoTypeInfo(TipoRodado{}), ns2, "TipoRodado");
    info(talvoTypeInfo(TipoServicoMultimodal{}), ns2, "TipoServicoMultimodal");
    info(talvoTypeInfo(TipoVeiculo{}), ns2, "TipoVeiculo");
    info(talvoTypeInfo(OrgaoEmissorRG{}), ns3, "OrgaoEmissorRG");
    info(talvoTypeInfo(static_cast<const ArrayOfAnexo*>(nullptr)), ns4, "ArrayOfAnexo");
    info(talvoTypeInfo(static_cast<const ArrayOfDivisaoCapacidadeModeloVeicular*>(nullptr)), ns4, "ArrayOfDivisaoCapacidadeModeloVeicular");
    info(talvoTypeInfo(static_cast<const ArrayOfModeloVeicular*>(nullptr)), ns4, "ArrayOfModeloVeicular");
    info(talvoTypeInfo(static_cast<const ArrayOfMotorista*>(nullptr)), ns4, "ArrayOfMotorista");
    info(talvoTypeInfo(static_cast<const ArrayOfMotoristaContato*>(nullptr)), ns4, "ArrayOfMotoristaContato");
    info(talvoTypeInfo(static_cast<const ArrayOfSchedule*>(nullptr)), ns4, "ArrayOfSchedule");
    info(talvoTypeInfo(static_cast<const ArrayOfTerminalPorto*>(nullptr)), ns4, "ArrayOfTerminalPorto");
    info(talvoTypeInfo(static_cast<const ArrayOfTipoOperacao*>(nullptr)), ns4, "ArrayOfTipoOperacao");
    info(talvoTypeInfo(static_cast<const ArrayOfEquipamento*>(nullptr)), ns5, "ArrayOfEquipamento");
    info(talvoTypeInfo(static_cast<const ArrayOfVeiculo*>(nullptr)), ns5, "ArrayOfVeiculo");
    info(talvoTypeInfo(static_cast<const ArrayOfDadosBancarios*>(nullptr)), ns6, "ArrayOfDadosBancarios");
    info(talvoTypeInfo(static_cast<const ArrayOfCIOT*>(nullptr)), ns7, "ArrayOfCIOT");
    info(talvoTypeInfo(static_cast<const ArrayOfValePedagio*>(nullptr)), ns7, "ArrayOfValePedagio");
    info(talvoTypeInfo(static_cast<const ArrayOfMDFe*>(nullptr)), ns8, "ArrayOfMDFe");
    info(talvoTypeInfo(static_cast<const ArrayOfstring*>(nullptr)), SerializationArraysNamespace, "ArrayOfstring");
    info(talvoTypeInfo(static_cast<const ArrayOfint*>(nullptr)), SerializationArraysNamespace, "ArrayOfint");
    info(talvoTypeInfo(static_cast<const StreamBody*>(nullptr)), MessageNamespace, "StreamBody");
}

} // namespace WSMDFe
