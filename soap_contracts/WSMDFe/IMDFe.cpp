#include "soap_contracts/WSMDFe/IMDFe.h"

namespace WSMDFe {

const std::vector<OperacaoServico>& OperacoesIMDFe()
{
    static const std::vector<OperacaoServico> operacoes{
        {"BuscarMDFes", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", {
            {"protocoloIntegracaoCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"tipoDocumentoRetorno", TipoParametro::Enumeracao, "TipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", nullptr, false},
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarMDFesPorCarga", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", {
            {"protocoloIntegracaoCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"tipoDocumentoRetorno", TipoParametro::Enumeracao, "TipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", nullptr, false},
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarMDFesPorPeriodo", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", {
            {"dataInicial", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"dataFinal", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"tipoDocumentoRetorno", TipoParametro::Enumeracao, "TipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", nullptr, false},
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarMDFePorProtocolo", "RetornoOfMDFeUBGeyIFJ2", {
            {"protocoloMDFe", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"tipoDocumentoRetorno", TipoParametro::Enumeracao, "TipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", nullptr, false},
        }},
        {"SolicitarEncerramentoMDFePorChaveCTe", "RetornoOfboolean2", {
            {"chaveCTe", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"EnviarArquivoXMLMDFe", "RetornoOfstring2", {
            {"arquivo", TipoParametro::Fluxo, "StreamBody", nullptr, nullptr, false},
        }},
        {"ConsultaStatusMDFePorChaveCTe", "RetornoOfStatusMDFeCgwIm_SdB2", {
            {"chaveCTe", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"SolicitarEmissaoMDFe", "RetornoOfProtocoloMDFeManualUBGeyIFJ2", {
            {"mdfeManual", TipoParametro::Contrato, "MDFeManual2", "Dominio.ObjetosDeValor.WebService.MDFe", nullptr, false},
        }},
        {"BuscarMDFesPorMDFeManual", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", {
            {"protocoloIntegracaoMDFeManual", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"tipoDocumentoRetorno", TipoParametro::Enumeracao, "TipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", nullptr, false},
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"EnviarMDFeAquaviario", "RetornoOfboolean2", {
            {"mdfeAquaviario", TipoParametro::Contrato, "MDFeAquaviario2", "Dominio.ObjetosDeValor.WebService.MDFe", nullptr, false},
        }},
        {"AtualizarSituacaoMDFeAquaviario", "RetornoOfboolean2", {
            {"chaveMDFe", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"statusMDFe", TipoParametro::Enumeracao, "StatusMDFe", "Dominio.Enumeradores", nullptr, false},
            {"protocolo", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"dataEvento", TipoParametro::DataHora, nullptr, nullptr, nullptr, false},
            {"mensagemRetornoSefaz", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"motivo", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
    };
    return operacoes;
}

const talvo::soap::InterfaceInfo& IMDFe()
{
    static const talvo::soap::InterfaceInfo info = declaraInterface("IMDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}", OperacoesIMDFe());
    return info;
}

} // namespace WSMDFe
