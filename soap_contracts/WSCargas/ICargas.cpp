/*
 * Describes the cargo service as data: a table of operations and the interface record built from
 * it. OperacoesICargas builds the table on first use and then hands out the same vector. ICargas
 * passes that table to declaraInterface with the interface's name and GUID, and keeps the result
 * in the same way. No operation is carried out here. The type names in the rows are plain strings
 * that the compiler does not tie to any class, so a class renamed in the contract tables has to be
 * renamed here by hand.
 */
#include "soap_contracts/WSCargas/ICargas.h"

namespace WSCargas {

// Each row gives an operation's name, its return type's name and its parameters in order. A
// parameter holds its name and kind, then type name, namespace and item name, then a flag. The
// kind goes with which of the middle three are filled: Inteiro, Logico, Texto and Decimal leave
// them null; Contrato and Enumeracao give type and namespace; Lista adds the item name;
// ListaSimples gives type and item but a null namespace. So VincularCargas has ArrayOfProtocolos2,
// its namespace and Protocolos, while AgruparCargas has ArrayOfint, null and int.
const std::vector<OperacaoServico>& OperacoesICargas()
{
    // Similar rows differ in ways that matter when copying one. A parameter called protocolo is
    // the contract Protocolos4 in ConfirmarFrete, Protocolos3 from another namespace in
    // BuscarDocumentacao and an integer in ConfirmarImpressaoCarga; it comes second in
    // AtualizarCarga but first in AdicionarPedido. Dates are Texto, so the table fixes no format
    // for them. Queries with inicio and limite return a Paginacao type, yet
    // BuscarDetalhesValePedagio returns one too and takes only protocoloCarga. The last flag is
    // true for just three parameters: naoRetornarCargasComplementares, and faixaInicial and
    // faixaFinal in AtualizarFaixaTemperatura, not in CriarFaixaTemperatura.
    static const std::vector<OperacaoServico> operacoes{
        {"GerarEncaixeRetira", "RetornoOfArrayOfProtocolosVQbIXuKl2", {
            {"carregamentoIntegracao", TipoParametro::Contrato, "Carregamento4", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", nullptr, false},
        }},
        {"AtualizarPLPeObejtoPostalCorreios", "RetornoOfboolean2", {
            {"postagensCorreios", TipoParametro::Lista, "ArrayOfPostagemCorreios", "Dominio.ObjetosDeValor.WebService.Carga", "PostagemCorreios", false},
        }},
        {"RecebimentoBooking", "RetornoOfboolean2", {
            {"booking", TipoParametro::Contrato, "Booking2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"SolicitarPreCalculoCarga", "RetornoOfboolean2", {
            {"cargaIntegracaoPreCalculo", TipoParametro::Contrato, "CargaPreCalculoFrete2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"InformarRotaCarga", "RetornoOfboolean2", {
            {"rotaFrete", TipoParametro::Contrato, "CargaRotaFrete2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"IntegrarValePedagioCarga", "RetornoOfboolean2", {
            {"integracaoValePedagio", TipoParametro::Contrato, "ValePedagio2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"InformarDadosTransporteCarga", "RetornoOfboolean2", {
            {"dadosTransporte", TipoParametro::Contrato, "DadosTransporte2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"InformarEmbarqueContainer", "RetornoOfboolean2", {
            {"embarqueContainer", TipoParametro::Contrato, "EmbarqueContainer2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"GerarCarregamento", "RetornoOfint2", {
            {"carregamento", TipoParametro::Contrato, "Carregamento3", "Dominio.ObjetosDeValor.Embarcador.Carga", nullptr, false},
        }},
        {"AjustarDatasPedido", "RetornoOfboolean2", {
            {"ajusteDatasPedido", TipoParametro::Contrato, "AjusteDatasPedido2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"CallbackIntegracaoBooking", "RetornoOfboolean2", {
            {"retornoBooking", TipoParametro::Contrato, "RetornoBooking2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"SalvarDocumentoTransporte", "RetornoOfint2", {
            {"documentoTransporte", TipoParametro::Contrato, "DocumentoTransporte2", "Dominio.ObjetosDeValor.WebService.Rest", nullptr, false},
        }},
        {"AdicionarCargaCompleta", "RetornoOfint2", {
            {"cargaIntegracaoCompleta", TipoParametro::Contrato, "CargaIntegracaoCompleta2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"EnviarCancelamentoCarga", "RetornoOfboolean2", {
            {"envioCancelamentoCarga", TipoParametro::Contrato, "EnvioCancelamentoCarga2", "Dominio.ObjetosDeValor.WebService.CargaCancelamento", nullptr, false},
        }},
        {"EnviarCargaDocumentos", "RetornoOfboolean2", {
            {"cargaDocumentos", TipoParametro::Contrato, "CargaDocumentos2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"ConfirmarFrete", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"InformarSeparacaoMercadoria", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"percentualSeparacao", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"separacaoMercadoriaConfirmada", TipoParametro::Logico, nullptr, nullptr, nullptr, false},
        }},
        {"SalvarNavioViagemDirecao", "RetornoOfboolean2", {
            {"viagem", TipoParametro::Contrato, "Viagem2", "Dominio.ObjetosDeValor.Embarcador.Carga", nullptr, false},
        }},
        {"AlterarQuantidadeContainerBooking", "RetornoOfboolean2", {
            {"novaQuantidade", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"numeroBooking", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCargasPorTransportador", "RetornoOfArrayOfCargaVQbIXuKl2", {
        }},
        {"BuscarCargasPorTransportadorV2", "RetornoOfArrayOfCargaVQbIXuKl2", {
            {"naoRetornarCargasComplementares", TipoParametro::Logico, nullptr, nullptr, nullptr, true},
        }},
        {"ConfirmarIntegracaoCargaTransportador", "RetornoOfstring2", {
            {"protocolo", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"EncerrarCarga", "RetornoOfboolean2", {
            {"protocoloIntegracaoCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"ObservacaoEncerramento", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"BuscaTiposDeOperacao", "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2", {
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarModelosVeiculares", "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2", {
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarTiposDeCargaEmbarcador", "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2", {
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"ConsultarCargaAtivaPorNumero", "RetornoOfProtocolosVQbIXuKl2", {
            {"numeroCarga", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"AtualizarPedido", "RetornoOfboolean2", {
            {"dadosIntegracao", TipoParametro::Contrato, "CargaIntegracao2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
            {"protocoloCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"protocoloPedido", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"AdicionarCarga", "RetornoOfProtocolosVQbIXuKl2", {
            {"cargaIntegracao", TipoParametro::Contrato, "CargaIntegracao2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"AdicionarAgrupamentoDeCargas", "RetornoOfint2", {
            {"Agrupador", TipoParametro::Contrato, "Agrupador2", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", nullptr, false},
        }},
        {"AgruparCargas", "RetornoOfint2", {
            {"ProtocoloCargas", TipoParametro::ListaSimples, "ArrayOfint", nullptr, "int", false},
        }},
        {"AtualizarCarga", "RetornoOfboolean2", {
            {"cargaIntegracao", TipoParametro::Contrato, "CargaIntegracao2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
            {"protocolo", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"AtualizarValorFrete", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
            {"valorFrete", TipoParametro::Contrato, "FreteValor2", "Dominio.ObjetosDeValor.Embarcador.Frete", nullptr, false},
        }},
        {"AtualizarStatusPreCarga", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
            {"etapas", TipoParametro::Lista, "ArrayOfAtualizacaoStatusEtapa", "Dominio.ObjetosDeValor.WebService.GestaoPatio", "AtualizacaoStatusEtapa", false},
        }},
        {"AtualizarRolagemCarga", "RetornoOfboolean2", {
            {"cargaAtualizacaoRolagem", TipoParametro::Contrato, "CargaAtualizacaoRolagem2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
            {"protocolo", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"BuscarCarga", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"BuscarCargasAgrupadasAguardandoIntegracao", "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2", {
        }},
        {"ConfirmarIntegracaoCargasAgrupadas", "RetornoOfboolean2", {
            {"ListaProtocoloCarga", TipoParametro::ListaSimples, "ArrayOfint", nullptr, "int", false},
        }},
        {"BuscarSituacaoCarga", "RetornoOfArrayOfCargaSituacaoVQbIXuKl2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"BuscarDocumentacao", "RetornoOfArrayOfDocumentacaooGuvdyq52", {
            {"protocolo", TipoParametro::Contrato, "Protocolos3", "Dominio.ObjetosDeValor.Embarcador.Documentos", nullptr, false},
        }},
        {"BuscarDocumentacoesPendentesIntegracao", "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2", {
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCargasPendentesIntegracao", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", {
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"codigoIntegracaoTipoOperacao", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"codigoIntegracaoFilial", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCargasRedespachoPendenteIntegracao", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", {
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"AdicionarPedido", "RetornoOfProtocolosVQbIXuKl2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
            {"cargaIntegracao", TipoParametro::Contrato, "CargaIntegracao2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"TransferirPedidoEntreCargas", "RetornoOfboolean2", {
            {"protocoloOriginal", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
            {"protocoloFinal", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"RemoverPedido", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"ConfirmarIntegracaoCarga", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"FecharCarga", "RetornoOfboolean2", {
            {"protocoloIntegracaoCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"AverbarCarga", "RetornoOfboolean2", {
            {"protocoloIntegracaoCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"codigoBooking", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"numeroBooking", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"codigoOrdemServico", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"numeroOrgemServico", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"forma", TipoParametro::Enumeracao, "FormaAverbacaoCTE", "Dominio.Enumeradores", nullptr, false},
            {"novoValorMercadoria", TipoParametro::Decimal, nullptr, nullptr, nullptr, false},
        }},
        {"BloquearCancelamentoCarga", "RetornoOfboolean2", {
            {"protocoloIntegracaoCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"codigoBooking", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"numeroBooking", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"codigoOrdemServico", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"numeroOrgemServico", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"InformarSinitroAvariaCarga", "RetornoOfboolean2", {
            {"protocoloIntegracaoCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"codigoBooking", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"numeroBooking", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"codigoOrdemServico", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"numeroOrgemServico", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"chaveCTe", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCargasAguardandoConfirmacaoCancelamento", "RetornoOfPaginacaoOfint51p1vPsU2", {
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"ConfirmarRecebimentoCancelamentoCarga", "RetornoOfboolean2", {
            {"protocoloIntegracaoCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"SolicitarCancelamentoDaCarga", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", {
            {"protocoloIntegracaoCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"motivoDoCancelamento", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"usuarioERPSolicitouCancelamento", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"SolicitarCancelamentoDosDocumentosDaCarga", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", {
            {"protocoloIntegracaoCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"motivoDoCancelamento", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"usuarioERPSolicitouCancelamento", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"SolicitarCancelamentoDoPedido", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", {
            {"protocoloIntegracaoPedido", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"motivoDoCancelamento", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"ConsultarDetalhesCancelamentoDaCarga", "RetornoOfCargaCancelamentoVQbIXuKl2", {
            {"protocoloIntegracaoCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"ConsultarDetalhesCancelamentoDocumentosDaCarga", "RetornoOfCargaCancelamentoVQbIXuKl2", {
            {"protocoloIntegracaoCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"ConsultarRateioFreteProdutos", "RetornoOfArrayOfRateioFreteProdutoknUzgH842", {
            {"protocolo", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"BuscarCargaPorCodigosIntegracao", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2", {
            {"codigosIntegracao", TipoParametro::Contrato, "CodigosIntegracao2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"BuscarResumoCargaPorCodigosIntegracao", "RetornoOfCargapqvO6z3K2", {
            {"codigosIntegracao", TipoParametro::Contrato, "CodigosIntegracao2", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"BuscarCarregamentoEmMontagemPendenteIntegracao", "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2", {
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCarregamentosPendentesIntegracao", "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2", {
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarPreCarga", "RetornoOfCarregamentoPreCargaYCIsJlsP2", {
            {"protocoloPreCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"ConfirmarIntegracaoCarregamento", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"ConfirmarIntegracaoCarregamentoEmMontagem", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"VincularCargas", "RetornoOfboolean2", {
            {"protocolos", TipoParametro::Lista, "ArrayOfProtocolos2", "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos", false},
        }},
        {"BloquearCargaFilaCarregamento", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"LiberarCargaFilaCarregamento", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"LiberarEmissaoSemNFe", "RetornoOfboolean2", {
            {"protocoloIntegracaoCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"SolicitarEnvioEmailDocumentosDaCarga", "RetornoOfboolean2", {
            {"protocoloIntegracaoCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"emails", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"ConfirmarImpressaoCarga", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"ConfirmarIntegracaoCargaComCanhotosDigitalizados", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"AlterarNumeroCarga", "RetornoOfboolean2", {
            {"protocoloCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"numeroCarga", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"RemoverOutrosNumerosCarga", "RetornoOfboolean2", {
            {"protocoloCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"numeroCarga", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"ConsultarCargaPedido", "RetornoOfboolean2", {
            {"protocoloPedido", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"InformarInicioViagemCarga", "RetornoOfboolean2", {
            {"protocoloCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"dataHora", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCargasCanceladasPorTransportador", "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2", {
        }},
        {"ConfirmarIntegracaoCancelamentoTransportador", "RetornoOfstring2", {
            {"protocolo", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarDiarioBordo", "RetornoOfstring2", {
            {"protocoloCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"AlterarPedido", "RetornoOfboolean2", {
            {"alteracaoPedido", TipoParametro::Contrato, "AlteracaoPedido2", "Dominio.ObjetosDeValor.WebService.Pedido", nullptr, false},
        }},
        {"AtualizarModeloVeicularCarga", "RetornoOfboolean2", {
            {"modeloVeicular", TipoParametro::Contrato, "ModeloVeicular2", "Dominio.ObjetosDeValor.Embarcador.Carga", nullptr, false},
            {"protocolo", TipoParametro::Contrato, "Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", nullptr, false},
        }},
        {"BuscarReciboValePedagio", "RetornoOfstring2", {
            {"protocoloCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarListaReciboValePedagio", "RetornoOfArrayOfstringuHEDJ7Dj2", {
            {"protocoloCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarDocumentoCIOT", "RetornoOfstring2", {
            {"protocoloCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"ConsultarAlteracoesPedidosFinalizadas", "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2", {
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarCargasComCanhotosDigitalizados", "RetornoOfPaginacaoOfint51p1vPsU2", {
            {"inicio", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
            {"limite", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"CriarFaixaTemperatura", "RetornoOfboolean2", {
            {"codigoIntegracao", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"descricao", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"faixaInicial", TipoParametro::Decimal, nullptr, nullptr, nullptr, false},
            {"faixaFinal", TipoParametro::Decimal, nullptr, nullptr, nullptr, false},
        }},
        {"AtualizarFaixaTemperatura", "RetornoOfboolean2", {
            {"codigoIntegracao", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"descricao", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"faixaInicial", TipoParametro::Decimal, nullptr, nullptr, nullptr, true},
            {"faixaFinal", TipoParametro::Decimal, nullptr, nullptr, nullptr, true},
        }},
        {"BuscarEDINotfisCargas", "RetornoOfArrayOfEDINotfisYCIsJlsP2", {
            {"dataHoraInicio", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"BuscarAgrupamentoCarga", "RetornoOfAgrupamentoCargaYCIsJlsP2", {
            {"protocoloCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"ConfirmarConsultaAlteracoesPedidosFinalizadas", "RetornoOfboolean2", {
            {"protocolosIntegracaoPedido", TipoParametro::ListaSimples, "ArrayOfint", nullptr, "int", false},
        }},
        {"BuscarCargaPedidoDestinado", "RetornoOfArrayOfCargaVQbIXuKl2", {
        }},
        {"BuscarDetalhesValePedagio", "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2", {
            {"protocoloCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"ConfirmarIntegracaoCargaPedidoDestinado", "RetornoOfboolean2", {
            {"protocolo", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"DisponibilizarCargaPedidosDestinadoParaSeparacao", "RetornoOfboolean2", {
            {"pedidos", TipoParametro::Lista, "ArrayOfPedido", "Dominio.ObjetosDeValor.WebService.Carga", "Pedido", false},
        }},
        {"BuscarCargaPorTransportador", "RetornoOfCargaVQbIXuKl2", {
            {"protocoloCarga", TipoParametro::Inteiro, nullptr, nullptr, nullptr, false},
        }},
        {"SalvarProduto", "RetornoOfboolean2", {
            {"produto", TipoParametro::Contrato, "Produto3", "Dominio.ObjetosDeValor.Embarcador.Pedido", nullptr, false},
        }},
        {"IniciarViagem", "RetornoOfboolean2", {
            {"chaveCTe", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"dataInicioViagem", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"nomeEmpurrador", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"FinalizarViagem", "RetornoOfboolean2", {
            {"chaveCTe", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"dataFinalViagem", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
        {"AtualizarPrevisaoEntrega", "RetornoOfboolean2", {
            {"chaveCTe", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
            {"dataPrevisaoEntrega", TipoParametro::Texto, nullptr, nullptr, nullptr, false},
        }},
    };
    // Returns a reference to the static vector, so callers share one table that lives until the
    // program ends and pay for building it only once. The language makes the first call build it
    // exactly once even when threads arrive together; if building throws, the next call tries
    // again. An operation without parameters, such as BuscarCargaPedidoDestinado, is still a row,
    // with an empty list.
    return operacoes;
}

// Gives the one description of the interface, built on the first call and the same object on later
// ones, so its address can be kept and compared. The WSCTe unit hands its own ICTe() to
// registraInterface together with OperacoesICTe(), which shows how such a pair is used: the record
// and the table have to describe the same operations, and taking both from these two functions
// keeps them in step.
const talvo::soap::InterfaceInfo& ICargas()
{
    // The argument OperacoesICargas() is evaluated first, so the operation table is complete
    // before this record is built. Statics are destroyed in reverse order, which means the table
    // also outlives the record at exit; building the two the other way round would lose that
    // guarantee. A GUID identifies a single interface, so a new interface modelled on this one
    // needs its own string, and changing this one changes the identity under which the interface
    // is declared.
    static const talvo::soap::InterfaceInfo info = declaraInterface("ICargas", "{84AE44A1-D31A-3469-0250-07F89224BC94}", OperacoesICargas());
    // Handed out by const reference: callers can read the shared record but not alter it for each
    // other.
    return info;
}

} // namespace WSCargas
