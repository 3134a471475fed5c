/*
 * Checks the interfaces of four SOAP services against hand-kept tables and against the type
 * registry. InicializaContratosSOAP fills both registries first; the main test then renders each
 * registered operation as one line of text and compares it with the service's table, after
 * checking the settings common to all operations. Other tests compare the full declarations with
 * what is registered, look up the type behind each typed parameter and result, and run the units'
 * registration routines on fresh registries. A last one takes a snapshot around a second
 * initialization. A changed operation therefore usually means editing its table row and the totals
 * in servicos() together.
 */
#include "soap_contracts/ContractNamespaces.h"
#include "soap_contracts/Units.h"
#include "soap_contracts/WSCTe/ICTe.h"
#include "soap_contracts/WSCTe/WSCTe.h"
#include "soap_contracts/WSCargas/ICargas.h"
#include "soap_contracts/WSCargas/WSCargas.h"
#include "soap_contracts/WSMDFe/IMDFe.h"
#include "soap_contracts/WSMDFe/WSMDFe.h"
#include "soap_contracts/WSNFe/INFe.h"
#include "soap_contracts/WSNFe/WSNFe.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace talvo::soap;

namespace {

// Every operation in slot order, then each parameter that registers anything: name,
// namespace (data-contract suffix, "Arrays" or "Message"), item name and flags. Written from
// the service's operation lists, where a parameter that registers nothing is left out.
const char* const TabelaICargas =
        "GerarEncaixeRetira | carregamentoIntegracao Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira - 4\n"
        "AtualizarPLPeObejtoPostalCorreios | postagensCorreios Dominio.ObjetosDeValor.WebService.Carga PostagemCorreios 4\n"
        "RecebimentoBooking | booking Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "SolicitarPreCalculoCarga | cargaIntegracaoPreCalculo Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "InformarRotaCarga | rotaFrete Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "IntegrarValePedagioCarga | integracaoValePedagio Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "InformarDadosTransporteCarga | dadosTransporte Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "InformarEmbarqueContainer | embarqueContainer Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "GerarCarregamento | carregamento Dominio.ObjetosDeValor.Embarcador.Carga - 4\n"
        "AjustarDatasPedido | ajusteDatasPedido Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "CallbackIntegracaoBooking | retornoBooking Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "SalvarDocumentoTransporte | documentoTransporte Dominio.ObjetosDeValor.WebService.Rest - 4\n"
        "AdicionarCargaCompleta | cargaIntegracaoCompleta Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "EnviarCancelamentoCarga | envioCancelamentoCarga Dominio.ObjetosDeValor.WebService.CargaCancelamento - 4\n"
        "EnviarCargaDocumentos | cargaDocumentos Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "ConfirmarFrete | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "InformarSeparacaoMercadoria\n"
        "SalvarNavioViagemDirecao | viagem Dominio.ObjetosDeValor.Embarcador.Carga - 4\n"
        "AlterarQuantidadeContainerBooking | numeroBooking - - 4\n"
        "BuscarCargasPorTransportador\n"
        "BuscarCargasPorTransportadorV2 | naoRetornarCargasComplementares - - 4\n"
        "ConfirmarIntegracaoCargaTransportador\n"
        "EncerrarCarga | ObservacaoEncerramento - - 4\n"
        "BuscaTiposDeOperacao\n"
        "BuscarModelosVeiculares\n"
        "BuscarTiposDeCargaEmbarcador\n"
        "ConsultarCargaAtivaPorNumero | numeroCarga - - 4\n"
        "AtualizarPedido | dadosIntegracao Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "AdicionarCarga | cargaIntegracao Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "AdicionarAgrupamentoDeCargas | Agrupador Dominio.ObjetosDeValor.WebService.Carga.Agrupamento - 4\n"
        "AgruparCargas | ProtocoloCargas Arrays int 4\n"
        "AtualizarCarga | cargaIntegracao Dominio.ObjetosDeValor.WebService.Carga - 4 | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "AtualizarValorFrete | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4 | valorFrete Dominio.ObjetosDeValor.Embarcador.Frete - 4\n"
        "AtualizarStatusPreCarga | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4 | etapas Dominio.ObjetosDeValor.WebService.GestaoPatio AtualizacaoStatusEtapa 4\n"
        "AtualizarRolagemCarga | cargaAtualizacaoRolagem Dominio.ObjetosDeValor.WebService.Carga - 4 | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "BuscarCarga | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "BuscarCargasAgrupadasAguardandoIntegracao\n"
        "ConfirmarIntegracaoCargasAgrupadas | ListaProtocoloCarga Arrays int 4\n"
        "BuscarSituacaoCarga | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "BuscarDocumentacao | protocolo Dominio.ObjetosDeValor.Embarcador.Documentos - 4\n"
        "BuscarDocumentacoesPendentesIntegracao\n"
        "BuscarCargasPendentesIntegracao | codigoIntegracaoTipoOperacao - - 4 | codigoIntegracaoFilial - - 4\n"
        "BuscarCargasRedespachoPendenteIntegracao\n"
        "AdicionarPedido | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4 | cargaIntegracao Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "TransferirPedidoEntreCargas | protocoloOriginal Dominio.ObjetosDeValor.WebService.Carga - 4 | protocoloFinal Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "RemoverPedido | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "ConfirmarIntegracaoCarga | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "FecharCarga\n"
        "AverbarCarga | numeroBooking - - 4 | numeroOrgemServico - - 4 | forma Dominio.Enumeradores - 0\n"
        "BloquearCancelamentoCarga | numeroBooking - - 4 | numeroOrgemServico - - 4\n"
        "InformarSinitroAvariaCarga | numeroBooking - - 4 | numeroOrgemServico - - 4 | chaveCTe - - 4\n"
        "BuscarCargasAguardandoConfirmacaoCancelamento\n"
        "ConfirmarRecebimentoCancelamentoCarga\n"
        "SolicitarCancelamentoDaCarga | motivoDoCancelamento - - 4 | usuarioERPSolicitouCancelamento - - 4\n"
        "SolicitarCancelamentoDosDocumentosDaCarga | motivoDoCancelamento - - 4 | usuarioERPSolicitouCancelamento - - 4\n"
        "SolicitarCancelamentoDoPedido | motivoDoCancelamento - - 4\n"
        "ConsultarDetalhesCancelamentoDaCarga\n"
        "ConsultarDetalhesCancelamentoDocumentosDaCarga\n"
        "ConsultarRateioFreteProdutos | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "BuscarCargaPorCodigosIntegracao | codigosIntegracao Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "BuscarResumoCargaPorCodigosIntegracao | codigosIntegracao Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "BuscarCarregamentoEmMontagemPendenteIntegracao\n"
        "BuscarCarregamentosPendentesIntegracao\n"
        "BuscarPreCarga\n"
        "ConfirmarIntegracaoCarregamento\n"
        "ConfirmarIntegracaoCarregamentoEmMontagem\n"
        "VincularCargas | protocolos Dominio.ObjetosDeValor.WebService.Carga Protocolos 4\n"
        "BloquearCargaFilaCarregamento\n"
        "LiberarCargaFilaCarregamento\n"
        "LiberarEmissaoSemNFe\n"
        "SolicitarEnvioEmailDocumentosDaCarga | emails - - 4\n"
        "ConfirmarImpressaoCarga\n"
        "ConfirmarIntegracaoCargaComCanhotosDigitalizados\n"
        "AlterarNumeroCarga | numeroCarga - - 4\n"
        "RemoverOutrosNumerosCarga | numeroCarga - - 4\n"
        "ConsultarCargaPedido\n"
        "InformarInicioViagemCarga | dataHora - - 4\n"
        "BuscarCargasCanceladasPorTransportador\n"
        "ConfirmarIntegracaoCancelamentoTransportador\n"
        "BuscarDiarioBordo\n"
        "AlterarPedido | alteracaoPedido Dominio.ObjetosDeValor.WebService.Pedido - 4\n"
        "AtualizarModeloVeicularCarga | modeloVeicular Dominio.ObjetosDeValor.Embarcador.Carga - 4 | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "BuscarReciboValePedagio\n"
        "BuscarListaReciboValePedagio\n"
        "BuscarDocumentoCIOT\n"
        "ConsultarAlteracoesPedidosFinalizadas\n"
        "BuscarCargasComCanhotosDigitalizados\n"
        "CriarFaixaTemperatura | codigoIntegracao - - 4 | descricao - - 4\n"
        "AtualizarFaixaTemperatura | codigoIntegracao - - 4 | descricao - - 4 | faixaInicial - - 4 | faixaFinal - - 4\n"
        "BuscarEDINotfisCargas | dataHoraInicio - - 4\n"
        "BuscarAgrupamentoCarga\n"
        "ConfirmarConsultaAlteracoesPedidosFinalizadas | protocolosIntegracaoPedido Arrays int 4\n"
        "BuscarCargaPedidoDestinado\n"
        "BuscarDetalhesValePedagio\n"
        "ConfirmarIntegracaoCargaPedidoDestinado\n"
        "DisponibilizarCargaPedidosDestinadoParaSeparacao | pedidos Dominio.ObjetosDeValor.WebService.Carga Pedido 4\n"
        "BuscarCargaPorTransportador\n"
        "SalvarProduto | produto Dominio.ObjetosDeValor.Embarcador.Pedido - 4\n"
        "IniciarViagem | chaveCTe - - 4 | dataInicioViagem - - 4 | nomeEmpurrador - - 4\n"
        "FinalizarViagem | chaveCTe - - 4 | dataFinalViagem - - 4\n"
        "AtualizarPrevisaoEntrega | chaveCTe - - 4 | dataPrevisaoEntrega - - 4\n"
    ;

// A row holds the operation, then four fields per parameter: name, shortened namespace, item name
// and flags, with "-" for an empty text. So "imagem Message - 0" is a parameter in the message
// namespace with no item name and flags 0. The 34 rows list 48 parameters; with one result for
// each operation that makes the 82 in servicos().
const char* const TabelaINFe =
        "BuscarNotasFiscaisVinculadas | chaveCTe - - 4\n"
        "EnviarStreamImagemCanhoto | imagem Message - 0\n"
        "EnviarImagemCanhotoLeituraOCR | tokenImagem - - 4\n"
        "EnviarImagemCanhoto | latitude - - 4 | longitude - - 4 | tokenImagem - - 4 | dataEntregaNotaCliente - - 4 | chaveNFe - - 4 | cnpjCpfEmissor - - 4\n"
        "BuscarCargasAguardandoNotasFiscais | codigoTipoOperacao - - 4\n"
        "ConfirmarRecebimentoCargaAguardandoNotasFiscais | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "EnviarArquivoXMLNFe | arquivo Message - 0\n"
        "IntegrarNotasFiscais | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4 | TokensXMLNotasFiscais Dominio.ObjetosDeValor.Embarcador.NFe TokenNF 4\n"
        "IntegrarNotasFiscaisComAverbacaoeValePedagio | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4 | TokensXMLNotasFiscais Dominio.ObjetosDeValor.Embarcador.NFe TokenNF 4 | Averbacao Dominio.ObjetosDeValor.Embarcador.Carga - 4 | ValePedagio Dominio.ObjetosDeValor.MDFe - 4\n"
        "IntegrarNotaFiscal | tokenXML Dominio.ObjetosDeValor.Embarcador.NFe - 4\n"
        "InformarCancelamentoNotaFiscal\n"
        "IntegrarNotaFiscalPorPedido | Pedido Dominio.ObjetosDeValor.WebService.Carga - 4 | TokenXMLNotaFiscal Dominio.ObjetosDeValor.Embarcador.NFe - 4\n"
        "SolicitarNotasFiscais\n"
        "BuscarCanhotosAvulsos\n"
        "BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario\n"
        "ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario\n"
        "ExcluirNotaFiscalPorChave | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4 | chaveNFe - - 4\n"
        "ExcluirNotaFiscal | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "RemoverNotaFiscal | notaFiscal Dominio.ObjetosDeValor.WebService.Carga - 4\n"
        "InformarNotasFiscaisPorNumeroControle | notasFiscais Dominio.ObjetosDeValor.Embarcador.NFe NotaFiscal 4 | NumeroControle - - 4\n"
        "InformarDadosContabeisNotaFiscal | notasFiscais Dominio.ObjetosDeValor.Embarcador.NFe NotaFiscal 4\n"
        "IntegrarDadosNotasFiscais | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4 | notasFiscais Dominio.ObjetosDeValor.Embarcador.NFe NotaFiscal 4\n"
        "EnviarStreamImagemOcorrencia | imagem Message - 0\n"
        "EnviarDigitalizacaoCanhoto | canhotoIntegracao Dominio.ObjetosDeValor.Embarcador.NFe - 4\n"
        "EnviarImagemOcorrencia | tokenImagem - - 4\n"
        "BuscarCanhotosNotasFiscaisDigitalizados\n"
        "ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais\n"
        "BuscarCanhoto\n"
        "BuscarCanhotoPorChaveNFe | chaveNFe - - 4\n"
        "SolicitarCancelamentoDoPedido | motivoDoCancelamento - - 4\n"
        "EnvioNFeColeta | numeroOS - - 4 | numeroContainer - - 4 | listaLacres Arrays string 4 | listaChaves Arrays string 4\n"
        "BuscarNotasPorNumeroCarga | numerosCarga Arrays string 4 | dataCriacaoCargaInicial - - 4 | dataCriacaoCargaFinal - - 4 | codigoIntegracaoFilial - - 4 | destinatario - - 4 | codigoTipoOperacao - - 4\n"
        "EnviarXMLNotaFiscal | arquivo Message - 0\n"
        "VincularNotaFiscal | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4 | listaNotasFiscaisChaves Dominio.ObjetosDeValor.Embarcador.NFe NotaFiscalChave 4\n"
    ;

// Parameters that register only flags appear as "token - - 4". Enumerations such as
// tipoDocumentoRetorno have a namespace and flags 0, and a parameter with an item name fills the
// third field, as in "chavesCTe Arrays string 4". The 42 rows list 68 parameters, which with the
// results gives 110.
const char* const TabelaICTe =
        "BuscarAverbacaoCTes | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4 | tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores - 0\n"
        "BuscarCTes | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4 | tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores - 0\n"
        "BuscarCTesTk | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4 | tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores - 0 | token - - 4\n"
        "BuscarCTesPorCarga | tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores - 0\n"
        "BuscarCTesPorOcorrencia | tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores - 0\n"
        "BuscarCTesPorBoleto | nossoNumeroBoleto - - 4 | numeroBanco - - 4 | tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores - 0\n"
        "BuscarCTesPorPeriodo | dataInicial - - 4 | dataFinal - - 4 | tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores - 0 | codigoTipoOperacao - - 4 | situacao - - 4\n"
        "BuscarCTesPorPeriodoTk | dataInicial - - 4 | dataFinal - - 4 | tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores - 0 | codigoTipoOperacao - - 4 | situacao - - 4 | token - - 4\n"
        "BuscarCTesComplementaresAguardandoIntegracao | tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores - 0 | codificarUTF8 - - 4\n"
        "ConfirmarIntegracaoCTeComplementar\n"
        "GerarCCe | camposCCe Dominio.ObjetosDeValor.WebService.CTe - 4\n"
        "EnviarCCe | cce Dominio.ObjetosDeValor.WebService.CTe - 4\n"
        "ConfirmarRecebimentoCancelamentoCTeComplementar\n"
        "BuscarCTePorProtocolo | tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores - 0\n"
        "InformarPrevisaoPagamentoCTe | dataPrevisaoPagamento - - 4 | observacao - - 4\n"
        "ConfirmarPagamentoCTe | dataPagamento - - 4 | observacao - - 4\n"
        "BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta\n"
        "BuscarTitulosPorPeriodo | dataInicial - - 4 | dataFinal - - 4\n"
        "BuscarCTeCanceladoPorProtocolo | statusCTe - - 4\n"
        "ConfirmarConsultaCTeCancelado\n"
        "BuscarOutrosDocsPorPeriodo | dataInicial - - 4 | dataFinal - - 4 | tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores - 0\n"
        "BuscarFaturaCTes | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4 | tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores - 0\n"
        "QuitarTituloCTe | dataPagamento - - 4 | observacao - - 4\n"
        "BuscarFaturasCTePorProtocolo\n"
        "BuscarNotaFiscal | chaveNFe - - 4\n"
        "BuscarCTesFaturadosPendenteDeIntegracao\n"
        "ConfirmarIntegracaoCTeFaturado\n"
        "VerificarSituacaoCTe | chavesCTe Arrays string 4\n"
        "EnviarArquivoXMLCTe | arquivo Message - 0\n"
        "AnularCTe | dataEventoDesacordo - - 4 | cnpjTomador - - 4 | observacaoCTeAnulacao - - 4 | observacaoCTeSustituicao - - 4\n"
        "IntegrarDadosCTesAnteriores | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4 | Ctes Dominio.ObjetosDeValor.Embarcador.CTe CTe 4\n"
        "IntegrarCTesAnteriores | protocolo Dominio.ObjetosDeValor.WebService.Carga - 4 | TokensXMLCtes Dominio.ObjetosDeValor.Embarcador.CTe TokenCte 4\n"
        "ReemitirCTesRejeitados\n"
        "RetornarIntegracaoPagamento | retornoIntegracaoPagamento Dominio.ObjetosDeValor.Embarcador.Escrituracao - 4\n"
        "BuscarCTePorChave | chaveCTe - - 4\n"
        "EnviarCTeAnterior | cte Dominio.ObjetosDeValor.Embarcador.CTe - 4 | numeroCarga - - 4 | numeroBooking - - 4 | numeroOS - - 4\n"
        "EnviarDadosAverbacao | dadosAverbacao Dominio.ObjetosDeValor.Embarcador.CTe - 4 | numeroCarga - - 4 | numeroBooking - - 4 | numeroOS - - 4\n"
        "BuscarDadosAverbacao | chaveCTe - - 4\n"
        "SalvarDadosDoMercante | dadosDoMercante Dominio.ObjetosDeValor.WebService.CTe - 4\n"
        "IntegrarDadosCTeAnteriores | dadosCtes Dominio.ObjetosDeValor.WebService.CTe - 4\n"
        "RealizarAnulacaoGerencial | requestAnulacao Dominio.ObjetosDeValor.WebService.CTe - 4\n"
        "EnviarCTe | cte Dominio.ObjetosDeValor.Embarcador.CTe - 4\n"
    ;

// The last row has five parameters although the operation declares six: dataEvento registers
// nothing and is left out here, but it must stay in the declaration, which
// DeclarationsKeepEveryParameterNameInOrder checks.
const char* const TabelaIMDFe =
        "BuscarMDFes | tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores - 0\n"
        "BuscarMDFesPorCarga | tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores - 0\n"
        "BuscarMDFesPorPeriodo | dataInicial - - 4 | dataFinal - - 4 | tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores - 0\n"
        "BuscarMDFePorProtocolo | tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores - 0\n"
        "SolicitarEncerramentoMDFePorChaveCTe | chaveCTe - - 4\n"
        "EnviarArquivoXMLMDFe | arquivo Message - 0\n"
        "ConsultaStatusMDFePorChaveCTe | chaveCTe - - 4\n"
        "SolicitarEmissaoMDFe | mdfeManual Dominio.ObjetosDeValor.WebService.MDFe - 4\n"
        "BuscarMDFesPorMDFeManual | tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores - 0\n"
        "EnviarMDFeAquaviario | mdfeAquaviario Dominio.ObjetosDeValor.WebService.MDFe - 4\n"
        "AtualizarSituacaoMDFeAquaviario | chaveMDFe - - 4 | statusMDFe Dominio.Enumeradores - 0 | protocolo - - 4 | mensagemRetornoSefaz - - 4 | motivo - - 4\n"
    ;

// Turns a registered namespace into the short form used by the tables. The two fixed namespaces
// are compared whole and come first, then the data-contract base is cut off, so the namespace
// built from "Dominio.Enumeradores" comes back as exactly that text.
std::string abrevia(const std::string& ns)
{
    if (ns == SerializationArraysNamespace)
        return "Arrays";
    if (ns == MessageNamespace)
        return "Message";
    // rfind with position 0 can match only at the start, which makes this a prefix test; the base
    // occurring later in the text would not count.
    if (ns.rfind(DataContractNamespaceBase, 0) == 0)
        return ns.substr(DataContractNamespaceBase.size());
    // The dash keeps the field visible in a row whose fields are separated by blanks. A namespace
    // that fits none of the cases is returned whole, so it shows up in full in the failed
    // comparison.
    return ns.empty() ? "-" : ns;
}

// One service under test: its name, the way to reach its declaration, its expected table and its
// expected totals. The totals are kept apart from the table, so a row missing from both the table
// and the registry still fails a count.
struct Servico {
    const char* nome;
    // A function pointer, so the declaration is fetched when a test calls it and not when the list
    // is built. Its address then serves as the key into invRegistry().
    const InterfaceInfo& (*iface)();
    const char* tabela;
    std::size_t metodos;
    // For ICargas this is 187: 86 parameters listed in the table and 101 results.
    std::size_t parametros; // results included
};

// The list is built on the first call and shared from then on. Two tests loop over it, so a
// service added here is covered by the table comparison and by the snapshot in
// SecondInitializationLeavesTheInterfacesAsTheyWere.
const std::vector<Servico>& servicos()
{
    static const std::vector<Servico> lista{
        {"ICargas", &WSCargas::ICargas, TabelaICargas, 101, 187},
        {"INFe", &WSNFe::INFe, TabelaINFe, 34, 82},
        {"ICTe", &WSCTe::ICTe, TabelaICTe, 42, 110},
        {"IMDFe", &WSMDFe::IMDFe, TabelaIMDFe, 11, 28},
    };
    return lista;
}

// Splits text into lines without their line ends. A final line end adds no empty entry, so
// "A\nB\n" gives two lines and an empty text gives none; expected and obtained text go through the
// same split and stay comparable.
std::vector<std::string> linhas(const std::string& texto)
{
    std::vector<std::string> out;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

class Interfaces : public ::testing::Test {
protected:
    // The interface entries and the types they refer to must be registered before a test looks
    // them up, because the lookups fill nothing in themselves.
    static void SetUpTestSuite() { InicializaContratosSOAP(); }
};

// Walks each service twice over: first the settings that are the same for all its operations, then
// the parameters, which are rendered as table rows. In m.params the result is the last entry,
// after the registered parameters, and the whole loop relies on that position.
TEST_F(Interfaces, EveryOperationRegistersItsParametersAsTheServiceDeclaresThem)
{
    const std::string zev = dataContractNamespace("ZEV.WebService");
    for (const Servico& s : servicos()) {
        SCOPED_TRACE(s.nome);
        const InterfaceInfo& info = s.iface();
        const auto* e = invRegistry().entry(info);
        // An ASSERT ends the test at once, so the following lines can use the pointer, but the
        // remaining services are then not checked in that run.
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(info.name, s.nome);
        EXPECT_EQ(e->ns, DefaultServiceNamespace);
        EXPECT_EQ(e->encoding, "utf-8");
        EXPECT_EQ(e->documentation, "");
        EXPECT_EQ(e->externalName, "");
        // The pattern keeps the placeholder %operationName%, which soapAction() replaces by the
        // operation. For FecharCarga the action ends in "ICargas/FecharCarga".
        EXPECT_EQ(e->soapActionPattern, std::string(DefaultServiceNamespace) + s.nome + "/%operationName%");
        EXPECT_EQ(e->invokeOptions, unsigned(ioDocument));
        // Both sizes must match before the loop, since it reads info.methods with the index that
        // runs over e->methods.
        ASSERT_EQ(e->methods.size(), s.metodos);
        ASSERT_EQ(info.methods.size(), s.metodos);

        std::size_t parametros = 0;
        std::string vistos;
        for (std::size_t i = 0; i < e->methods.size(); ++i) {
            const auto& m = e->methods[i];
            SCOPED_TRACE(m.name);
            EXPECT_EQ(m.name, info.methods[i].name);
            EXPECT_EQ(m.externalName, "");
            EXPECT_EQ(m.returnName, m.name + "Result");
            // The method's own return flags are 5, while the result entry in its parameter list
            // has flags 4. They are separate fields, so a change to one does not show in the
            // other.
            EXPECT_EQ(m.returnFlags, 5u);
            EXPECT_EQ(e->soapAction(m.name), std::string(DefaultServiceNamespace) + s.nome + "/" + m.name);
            // Calling back() on an empty vector is undefined, so this must stop the test first. An
            // operation without other parameters still has its result entry.
            ASSERT_FALSE(m.params.empty());
            const auto& resultado = m.params.back();
            EXPECT_EQ(resultado.name, m.name + "Result");
            // Results share one namespace in all four services, whatever the namespaces of the
            // parameters are.
            EXPECT_EQ(resultado.ns, zev);
            EXPECT_EQ(resultado.itemName, "");
            EXPECT_EQ(resultado.flags, 4u);
            parametros += m.params.size();
            std::string linha = m.name;
            // Stops before the last entry, which is the result and is not in the tables. Writing k
            // + 1 on the left avoids subtracting from an unsigned size. With a single entry the
            // body never runs and the line is just the operation name, as for FecharCarga.
            for (std::size_t k = 0; k + 1 < m.params.size(); ++k) {
                const auto& p = m.params[k];
                EXPECT_EQ(p.externalName, "");
                // Must produce the tables' format exactly, blanks included. AgruparCargas, for
                // instance, becomes "AgruparCargas | ProtocoloCargas Arrays int 4".
                linha += " | " + p.name + " " + abrevia(p.ns) + " " + (p.itemName.empty() ? "-" : p.itemName) + " "
                    + std::to_string(p.flags);
            }
            vistos += linha + "\n";
        }
        EXPECT_EQ(parametros, s.parametros);
        const auto esperadas = linhas(s.tabela);
        const auto obtidas = linhas(vistos);
        // Equal lengths are required before indexing both vectors. Comparing row by row afterwards
        // reports just the operations that differ instead of two long texts.
        ASSERT_EQ(obtidas.size(), esperadas.size());
        for (std::size_t i = 0; i < esperadas.size(); ++i)
            EXPECT_EQ(obtidas[i], esperadas[i]);
    }
}

// Copies the names into strings so that a comparison looks at the text; comparing const char*
// values directly would compare addresses.
std::vector<std::string> nomes(const std::vector<const char*>& params)
{
    return {params.begin(), params.end()};
}

// Every parameter name of a slot travels in the declaration, registered or not.
TEST_F(Interfaces, DeclarationsKeepEveryParameterNameInOrder)
{
    // The numbers 16 and 10 used below are zero-based slots, so an operation inserted before them
    // moves these checks to another method; the name check on slot 16 would show that for ICargas.
    const auto& cargas = WSCargas::ICargas();
    EXPECT_EQ(cargas.methods[16].name, std::string("InformarSeparacaoMercadoria"));
    // All three names are in the declaration, while the operation's row in TabelaICargas has none,
    // because none of them registers anything.
    EXPECT_EQ(nomes(cargas.methods[16].params),
              (std::vector<std::string>{"protocolo", "percentualSeparacao", "separacaoMercadoriaConfirmada"}));
    for (const char* op : {"BuscarCargasPorTransportador", "BuscarCargasAgrupadasAguardandoIntegracao",
                           "BuscarCargasCanceladasPorTransportador", "BuscarCargaPedidoDestinado"}) {
        SCOPED_TRACE(op);
        // Looks up the registered entry by name, unlike the declarations above, which are read by
        // slot. These four operations hold their result and nothing else in the registry.
        const auto* m = invRegistry().entry(cargas)->method(op);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->params.size(), 1u);
        EXPECT_EQ(m->params[0].name, std::string(op) + "Result");
    }
    const auto& mdfe = WSMDFe::IMDFe();
    // The declared order is kept even for a name that registers nothing: dataEvento stands between
    // protocolo and mensagemRetornoSefaz.
    EXPECT_EQ(nomes(mdfe.methods[10].params),
              (std::vector<std::string>{"chaveMDFe", "statusMDFe", "protocolo", "dataEvento", "mensagemRetornoSefaz",
                                        "motivo"}));
    // The GUIDs are compared as text, braces and letter case included. A different GUID means a
    // different interface, so they must not change along with the operation lists.
    EXPECT_STREQ(WSCargas::ICargas().guid, "{84AE44A1-D31A-3469-0250-07F89224BC94}");
    EXPECT_STREQ(WSNFe::INFe().guid, "{962A44B6-80C1-3A54-84D7-09A893F36BCC}");
    EXPECT_STREQ(WSCTe::ICTe().guid, "{34419398-8DEB-8BCA-3692-08ABF2F5E622}");
    EXPECT_STREQ(WSMDFe::IMDFe().guid, "{5C66A51F-2581-396D-29FE-2EF0CA825275}");
}

// The namespace a parameter or result registers is the one its type is registered under:
// some type of that XML name (the class name less its suffix) lives there.
TEST_F(Interfaces, ParametersAndResultsUseTheNamespacesOfTheirTypes)
{
    // Class and array suffixes are one digit; enumerations and most arrays have none.
    const auto xml = [](std::string nome) {
        // Removes at most one digit, so ArrayOfNotaFiscal2 gives ArrayOfNotaFiscal and a name
        // without a digit is unchanged. The cast is needed because isdigit is undefined for
        // negative char values, which the bytes of accented letters can be.
        if (!nome.empty() && std::isdigit(static_cast<unsigned char>(nome.back())))
            nome.pop_back();
        return nome;
    };
    const std::string zev = dataContractNamespace("ZEV.WebService");
    // Works on the operation tables of the units and not on invRegistry(), because these tables
    // carry the type name of each parameter and result, which the check needs.
    const std::vector<std::pair<const char*, const std::vector<OperacaoServico>*>> tabelas{
        {"ICargas", &WSCargas::OperacoesICargas()},
        {"INFe", &WSNFe::OperacoesINFe()},
        {"ICTe", &WSCTe::OperacoesICTe()},
        {"IMDFe", &WSMDFe::OperacoesIMDFe()},
    };
    // Counts the parameters really looked up, so that the test cannot pass because the filter
    // below skipped them all.
    int conferidos = 0;
    for (const auto& [nome, operacoes] : tabelas) {
        for (const OperacaoServico& op : *operacoes) {
            SCOPED_TRACE(std::string(nome) + "." + op.nome);
            // The result's namespace is the one the registration test expects for results, so
            // finding the type there ties the two registries together.
            EXPECT_NE(remTypeRegistry().find(zev, xml(op.resultado)), nullptr) << op.resultado;
            for (const ParametroServico& p : op.parametros) {
                // Only contracts, lists and enumerations are looked up; parameters of the other
                // kinds are passed over and not counted.
                if (p.tipo != TipoParametro::Contrato && p.tipo != TipoParametro::Lista
                    && p.tipo != TipoParametro::Enumeracao)
                    continue;
                ++conferidos;
                const std::string ns = dataContractNamespace(p.espaco);
                // The name is tried without its last digit and then as it stands, because a digit
                // can also belong to the XML name itself and must then not be removed.
                EXPECT_TRUE(remTypeRegistry().find(ns, xml(p.tipoNome)) || remTypeRegistry().find(ns, p.tipoNome))
                    << p.nome << ": " << p.tipoNome;
            }
        }
    }
    EXPECT_GT(conferidos, 0);
}

// Rows with this parameter must agree in namespace and flags across the whole service, wherever it
// stands among an operation's parameters.
TEST_F(Interfaces, CteReturnDocumentChoiceIsAnEnumerationWithoutFlags)
{
    const auto* e = invRegistry().entry(WSCTe::ICTe());
    int vezes = 0;
    for (const auto& m : e->methods)
        if (const auto* p = m.param("tipoDocumentoRetorno")) {
            // param() gives null for an operation without this parameter, and such operations are
            // skipped. The count is what notices a parameter that was dropped or renamed.
            ++vezes;
            EXPECT_EQ(p->ns, dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Enumeradores")) << m.name;
            EXPECT_EQ(p->flags, 0u) << m.name;
        }
    // Matches the twelve rows of TabelaICTe that mention tipoDocumentoRetorno.
    EXPECT_EQ(vezes, 12);
}

// The split into routines is free; the whole of each unit's sequence is not: everything
// registered once, item names after their classes (the registry drops them otherwise).
TEST_F(Interfaces, EachUnitRegistersItsTypesOnceAcrossItsRoutines)
{
    using Passo = std::function<void(TRemotableTypeRegistry&)>;
    // A unit's registration routines in the order they are run, with the number of registrations
    // they must make together.
    struct Unidade {
        const char* nome;
        std::vector<Passo> passos;
        // Counts types and property options together. For WSCargas, 180 value types and 468
        // classes make 648, which leaves 117 property options of the 765.
        std::size_t total;
    };
    // The routines of a unit stay in their numbered order, because the shared registry below
    // receives them one after another and options must follow their classes. A new routine must be
    // added here, or the totals come out short.
    const std::vector<Unidade> unidades{
        {"WSCargas",
         {WSCargas::RegistraTiposWSCargasParte1, WSCargas::RegistraTiposWSCargasParte2,
          WSCargas::RegistraTiposWSCargasParte3, WSCargas::RegistraTiposWSCargasParte4,
          WSCargas::RegistraTiposWSCargasParte5, WSCargas::RegistraTiposWSCargasParte6,
          WSCargas::RegistraTiposWSCargasParte7},
         765},
        {"WSNFe", {WSNFe::RegistraTiposWSNFeParte1, WSNFe::RegistraTiposWSNFeParte2, WSNFe::RegistraTiposWSNFeParte3},
         286},
        {"WSCTe",
         {WSCTe::RegistraTiposWSCTeParte1, WSCTe::RegistraTiposWSCTeParte2, WSCTe::RegistraTiposWSCTeParte3,
          WSCTe::RegistraTiposWSCTeParte4},
         402},
        {"WSMDFe", {WSMDFe::RegistraTiposWSMDFe}, 164},
    };
    // Counts each unit in two ways: all routines into one registry, and each routine into a
    // registry of its own. A type registered by two routines is counted twice in the second sum.
    // An option whose class belongs to another routine is lost there, since the fresh registry
    // does not know that class. Both sums reach the total only if neither happens.
    for (const auto& u : unidades) {
        SCOPED_TRACE(u.nome);
        TRemotableTypeRegistry junto;
        std::size_t separados = 0;
        for (const auto& passo : u.passos) {
            // Must be new for each routine; a registry kept between passes would hide an option
            // that depends on an earlier routine.
            TRemotableTypeRegistry so;
            passo(so);
            separados += so.size() + so.propOptionCount();
            passo(junto);
        }
        EXPECT_EQ(junto.size() + junto.propOptionCount(), u.total);
        EXPECT_EQ(separados, u.total);
    }
}

// Compares the state before and after one more initialize and finalize pair, for the interfaces
// through a text snapshot and for the types through a count.
TEST_F(Interfaces, SecondInitializationLeavesTheInterfacesAsTheyWere)
{
    // Builds one string from the registry size and, for each service, the action pattern, the
    // options and each operation with its number of registered parameters. FecharCarga adds
    // "/FecharCarga1", for its result alone, and AverbarCarga adds "/AverbarCarga4", for three
    // parameters and the result. Namespaces, item names and parameter flags are not in it.
    auto retrato = [] {
        std::string s = std::to_string(invRegistry().size());
        for (const Servico& sv : servicos()) {
            const auto* e = invRegistry().entry(sv.iface());
            s += "|" + e->soapActionPattern + std::to_string(e->invokeOptions);
            for (const auto& m : e->methods)
                s += "/" + m.name + std::to_string(m.params.size());
        }
        return s;
    };
    const std::string antes = retrato();
    // Property options are counted as well as types, so an option registered a second time would
    // show even when the number of types stays the same.
    const std::size_t tipos = remTypeRegistry().size() + remTypeRegistry().propOptionCount();
    InicializaContratosSOAP();
    FinalizaContratosSOAP();
    // Taken after finalizing, so this also requires that the finalize call leaves the entries in
    // place; retrato() reads them through pointers it does not test for null.
    EXPECT_EQ(retrato(), antes);
    EXPECT_EQ(remTypeRegistry().size() + remTypeRegistry().propOptionCount(), tipos);
}

} // namespace
