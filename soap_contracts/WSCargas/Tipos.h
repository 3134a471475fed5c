#pragma once
// Enumerations and array types of the cargo service unit. The fiscal units declare many of
// them under the same XML names; this unit keeps its own copies and registers them first.

#include "platform/soap/Registry.h"

#include <QVariant>

namespace WSCargas {

// Contract classes held by the arrays below, declared with their contracts.
class Anexo2;
class AtualizacaoStatusEtapa2;
class BlocoCarregamento3;
class BlocoCarregamento4;
class BlocosPedidosCarregamento2;
class CTe3;
class CTe4;
class CTeAnterior2;
class CTeAnteriorNota2;
class Carga4;
class CargaAgrupadaAguardandoIntegracao2;
class CargaCancelamento3;
class CargaFilhaAguardandoIntegracao2;
class CargaIntegracao2;
class CargaPedidoProduto2;
class CargaPreCalculoFreteDadosPedido2;
class CargaSituacao2;
class Carregamento3;
class ComponenteAdicional2;
class ContaContabil2;
class Container2;
class DadosBancarios2;
class Distribuicao2;
class DivisaoCapacidadeModeloVeicular2;
class Documentacao2;
class Documento2;
class DocumentoAnterior2;
class DocumentoAnteriorPapel2;
class DocumentosCTe2;
class EDINotfis2;
class EnvioCancelamentoAverbacaoCTe2;
class EnvioCancelamentoCTe2;
class Equipamento2;
class Filiais2;
class FreteNegociadoAprovador2;
class Lote2;
class ModalAereoManuseio2;
class ModalAquaviarioBalsa2;
class ModalAquaviarioContainer2;
class ModalAquaviarioContainerDocumento2;
class ModalFerroviarioFerrovia2;
class ModalMultimodalContainer2;
class ModalMultimodalContainerDocumento2;
class ModeloVeicular2;
class Motorista4;
class Motorista5;
class Motorista6;
class MotoristaContato2;
class NFe2;
class NotaFiscal4;
class NotaFiscal5;
class NotaFiscal6;
class Observacao3;
class Observacao4;
class Organizacao2;
class OutroDocumento2;
class Pedido5;
class Pedido6;
class Pedido7;
class Pedido8;
class PedidoAgrupamento2;
class PostagemCorreios2;
class PracaValePedagio2;
class Produto3;
class Produto4;
class ProdutoDivisaoCapacidade2;
class ProdutoPerigoso2;
class Protocolos3;
class Protocolos4;
class QuantidadeCarga2;
class RateioFreteProduto2;
class RateioFreteProdutoComponentes2;
class RetornoAlteracaoPedido2;
class Roteirizacao2;
class Schedule2;
class Seguro2;
class Stage2;
class SubareaCliente2;
class TipoCargaEmbarcador2;
class TipoOperacao2;
class Transbordo2;
class ValePedagio2;
class Veiculo3;
class Veiculo4;
class Volume2;

// Dominio.Enumeradores
TALVO_SOAP_ENUM(FormaAverbacaoCTE, Definitiva, Provisoria)
TALVO_SOAP_ENUM(OpcaoSimNao, Nao, Sim, Todos)
TALVO_SOAP_ENUM(StatusAverbacaoCTe, Pendente, Sucesso, Cancelado, Enviado, AgEmissao, AgCancelamento, Rejeicao, Todos)
TALVO_SOAP_ENUM(StatusMDFe, Todos, EmDigitacao, Pendente, Enviado, Autorizado, EmEncerramento, Encerrado, EmCancelamento, Cancelado, Rejeicao, EmitidoContingencia, AguardandoCompraValePedagio, EventoInclusaoMotoristaEnviado)
TALVO_SOAP_ENUM(TipoAmbiente, Nenhum, Producao, Homologacao)
TALVO_SOAP_ENUM(TipoAverbacaoCTe, Autorizacao, Cancelamento)
TALVO_SOAP_ENUM(TipoCTE, Todos, Normal, Complemento, Anulacao, Substituto)
TALVO_SOAP_ENUM(TipoDocumentoAnulacao, NFe, CTe, CTouNF)
TALVO_SOAP_ENUM(TipoDocumentoAverbacao, Conhecimento, OrdemServico)
TALVO_SOAP_ENUM(TipoDocumentoCTe, NFe, NF, Outros)
TALVO_SOAP_ENUM(TipoImpressao, Retrato, Paisagem)
TALVO_SOAP_ENUM(TipoPagamento, Pago, A_Pagar, Outros)
TALVO_SOAP_ENUM(TipoPessoa, Fisica, Juridica)
TALVO_SOAP_ENUM(TipoPropostaFeeder, Mercosul, Alianca, HSBR, Outros)
TALVO_SOAP_ENUM(TipoProprietarioVeiculo, TACAgregado, TACIndependente, Outros)
TALVO_SOAP_ENUM(TipoRateioProdutos, Nenhum, Peso, Valor)
TALVO_SOAP_ENUM(TipoSeguro, Remetente, Expedidor, Recebedor, Destinatario, Emitente_CTE, Tomador_Servico)
TALVO_SOAP_ENUM(TipoServico, Normal, SubContratacao, Redespacho, RedIntermediario, ServVinculadoMultimodal, TransporteDePessoas, TransporteDeValores, ExcessoDeBagagem)
TALVO_SOAP_ENUM(TipoTomador, NaoInformado, Remetente, Expedidor, Recebedor, Destinatario, Intermediario, Outros)
TALVO_SOAP_ENUM(UnidadeMedida2, M3, KG, TON, UN, LT, MMBTU, M3_ST)

// Dominio.ObjetosDeValor.Embarcador.Enumeradores
TALVO_SOAP_ENUM(AcondicionamentoCarga, NaoDefinido, Paletizado, Estivado, Pendurado, Granel, Outros)
TALVO_SOAP_ENUM(ClassificacaoNFe, Todos, SemClassificacao, Revenda, NaoRevenda, NFEletronicos, GrandesVolumes, MateriaPrima, Retira, VM)
TALVO_SOAP_ENUM(DiaSemana, Domingo, Segunda, Terca, Quarta, Quinta, Sexta, Sabado)
TALVO_SOAP_ENUM(DirecaoViagemMultimodal, Todos, Norte, Sul, Leste, Oeste)
TALVO_SOAP_ENUM(Escolaridade, SemInstrucaoFormal, EnsinoFundamental, EnsinoMedio, EnsinoSuperior, PosGraduacao, Mestrado, Doutorado)
TALVO_SOAP_ENUM(EstadoCivil, Outros, Solteiro, Casado, Divorciado, Desquitado, Viuvo)
TALVO_SOAP_ENUM(FerroviaResponsavel, FerroviaOrigem, FerroviaDestino)
TALVO_SOAP_ENUM(FretePrepaid, Collect, Prepaid, PrepaidAbroad)
TALVO_SOAP_ENUM(IndicadorIE, ContribuinteICMS, ContribuinteIsento, NaoContribuinte)
TALVO_SOAP_ENUM(IndicativoColetaEntrega, NaoInformado, Coleta, Entrega)
TALVO_SOAP_ENUM(InformacaoManuseio, Im01, Im02, Im03, Im04, Im05, Im06, Im07, Im08, Im09, Im10, Im11, Im12, Im13, Im14, Im15, Im99)
TALVO_SOAP_ENUM(ModalPropostaMultimodal, Nenhum, PortoPorta, PortaPorto, PortaPorta, PortoPorto)
TALVO_SOAP_ENUM(ModalidadePagamentoFrete, Pago, A_Pagar, Outros, NaoDefinido)
TALVO_SOAP_ENUM(ModeloNotaFiscal, NFModelo01Avulsa, Produtor)
TALVO_SOAP_ENUM(ModoCompraValePedagioTarget, CartaoTarget, PedagioTagViaFacil, PedagioTagVeloe, PedagioTagMoveMais)
TALVO_SOAP_ENUM(PagamentoMaritimo, NaoDefinido, Collect, Prepaid, PrepaidAbroad)
TALVO_SOAP_ENUM(ParametroRateioFormula, todos, peso, distancia, porNotaFiscal, ValorMercadoria, porCTe, porValorCTe, MetroCubico, porFracionadaTonelada, porFracionadaMetroCubico, PesoLiquido, Volume)
TALVO_SOAP_ENUM(RegimeTributario, NaoInformado, SimplesNacional, LucroReal, LucroPresumido)
TALVO_SOAP_ENUM(RetornoSolicitacaoCancelamento, Cancelada, EmCancelamento, CancelamentoRejeitado, AguardandoAprovacao)
TALVO_SOAP_ENUM(SituacaoAlteracaoPedido, AguardandoAprovacao, AguardandoAprovacaoTransportador, Aprovada, Reprovada)
TALVO_SOAP_ENUM(SituacaoCTeSefaz, Autorizada, Cancelada, Denegada, Rejeitada, Pendente, Enviada, Inutilizada, EmDigitacao, EmCancelamento, EmInutilizacao, Anulado, AguardandoAssinatura, AguardandoAssinaturaCancelamento, AguardandoAssinaturaInutilizacao, AguardandoEmissaoEmail, AguardandoNFSe, ContingenciaFSDA, AnuladoGerencialmente)
TALVO_SOAP_ENUM(SituacaoCancelamentoCarga, AgConfirmacao, EmCancelamento, Cancelada, RejeicaoCancelamento, Anulada, Reprovada, AgCancelamentoMDFe, AgCancelamentoAverbacaoMDFe, AgCancelamentoCTe, AgCancelamentoAverbacaoCTe, AgIntegracao, FinalizandoCancelamento, AgAprovacaoSolicitacao, SolicitacaoReprovada)
TALVO_SOAP_ENUM(SituacaoCanhoto, Todas, Pendente, Justificado, RecebidoFisicamente, Extraviado, EntregueMotorista, EnviadoCliente, RecebidoCliente, Cancelado)
TALVO_SOAP_ENUM(SituacaoCarga, NaLogistica, Nova, CalculoFrete, AgTransportador, AgNFe, PendeciaDocumentos, AgImpressaoDocumentos, ProntoTransporte, EmTransporte, LiberadoPagamento, Encerrada, Cancelada, AgIntegracao, EmTransbordo, Anulada, Todas, PermiteCTeManual)
TALVO_SOAP_ENUM(SituacaoDigitalizacaoCanhoto, Todas, PendenteDigitalizacao, AgAprovocao, Digitalizado, DigitalizacaoRejeitada, Cancelada)
TALVO_SOAP_ENUM(SituacaoFilial, SemSitaucao, RecibidoDeMRDR, RequisitoDeCompra, PrecoPadraoEstimado, ProntoTodosUsuarios, IntencaoDescontinuar, EmDescontinuacao, Descontinuado, DesativadoCriadoComErro)
TALVO_SOAP_ENUM(SituacaoNFeSefaz, Autorizada, Cancelada, Denegada)
TALVO_SOAP_ENUM(SituacaoRetornoFreteRota, Todos, FreteValido, TabelaNaoEncontrada, NaoEncontrouTipoCarga, NaoEncontrouModeloVeicularCarga, MaisQueUmaTabelaParaRota)
TALVO_SOAP_ENUM(SituacaoTrackingDocumentacao, Todos, SemRegistros, TodosRegistros)
TALVO_SOAP_ENUM(StatusEXP, NaoDefinido, AguardandoDistrib, PEGerado, EXPCancelada, PEParcialGerado, EXPEXPParcialDistrib, Distrib, PVGerado)
TALVO_SOAP_ENUM(StatusPedidoEmbarcador, Todos, NaoDefinido, Aberto, BloqueadoPorRegra, BloqueadoPorVerba, AguardandoSalesForce, Liberado, Encerrado)
TALVO_SOAP_ENUM(TipoArea, Raio, Poligono, Ponto)
TALVO_SOAP_ENUM(TipoCalculoCargaFracionada, Nenhum, Tonelada, MetroCubito)
TALVO_SOAP_ENUM(TipoCancelamentoCarga, Cancelamento, Anulacao)
TALVO_SOAP_ENUM(TipoCanhoto, Todos, NFe, Avulso, CTeSubcontratacao, CTe)
TALVO_SOAP_ENUM(TipoCarroceria, NaoAplicavel, Aberta, FechadaBau, Graneleira, PortaContainer, Utilitario, Sider, Todos)
TALVO_SOAP_ENUM(TipoCobrancaMultimodal, Nenhum, BLLongoCurso, NotaFiscalServico, CTeRodoviario, CTeMultimodal, CTEAquaviario)
TALVO_SOAP_ENUM(TipoComercial, NaoComercial, Vendedor, Gerente, Supervisor, GerenteNacional, GerenteRede, GerenteArea, Promotor, SupervisorDezuvu)
TALVO_SOAP_ENUM(TipoComponenteFrete, TODOS, ICMS, PEDAGIO, DESCARGA, FRETE, ADVALOREM, ISS, OUTROS, ValorKM, ValorKMExcedente, CLIENTE, PISCONFIS, INCONSISTENTE)
TALVO_SOAP_ENUM(TipoContaBanco, Nenhum, Corrente, Poupança, Salario)
TALVO_SOAP_ENUM(TipoEmbarcacao, Nenhum, Alvarenga, Barcaca, BarcacaPropulsada, Cargueiro, CatamaraMisto, CatamaraPassageiros, ChataCargueira, ChataGraneleira, ChataMista, ChataTanque, Empurrador, Estimulacao, FerryBoat, Flotel, Flutuante, CabreaGuindaste, LanchaMista, LanchaPassageiros, LanchaPratico, ManuseioDeEspias, Pesquisa, Rebocador, Suprimento, Transbordador, CargaPesada, Frigorifico, Glp, Graneleiro, MineroPetroleiro, MultiProposito, NavioCisterna, Passageiros, Petroleiro, PortaConteiner, TanqueQuimico, RoRo, Draga, Outros, Balsa, Dsv, Swath, Rov, Ahts, Ut4000, Ut750, Rsv, TanqueGlp, PatrolVessel, TanqueGnl, LançamentoDeLinhas, BarcoAMotor, BalsaMotorizada, Mpsv, Pesqueiro, Psv)
TALVO_SOAP_ENUM(TipoEmissaoCTeDocumentos, NaoInformado, EmitePorPedidoAgrupado, EmitePorNotaFiscalAgrupada, EmitePorNotaFiscalIndividual, EmitePorPedidoIndividual, EmitePorNotaFiscalAgrupadaEntrePedidos)
TALVO_SOAP_ENUM(TipoFavorecidoCIOT, Transportador, Motorista)
TALVO_SOAP_ENUM(TipoFilial, Filial, Matriz, Agencia)
TALVO_SOAP_ENUM(TipoIMO, Todos, ApenasIMO, TodosDocumentos)
TALVO_SOAP_ENUM(TipoInclusaoPedagioBaseCalculoICMS, UsarPadrao, SempreIncluir, NuncaIncluir)
TALVO_SOAP_ENUM(TipoIntegracao, NaoInformada, NaoPossuiIntegracao, Avior, FTP, Email, Avon, Natura, OpenTech, AngelLira, SemParar, BrasilRisk, Buonny, NOX, Carrefour, GoldenService, GPA, CIOT, BuonnyRNTRC, Ortec, APIGoogle, ZazerEdividezerCIOT, Magalog, MundialRisk, DiariaMotoristaProprio, Piracanjuba, OnixSat, Trafegus, Tondeva, Minerva, Sascar, Logiun, InteliPost, GPAMDFe, Target, Raster, GPAEscrituracaoCTe, ZazerEdividezer, MagalogMDFe, Omnilink, Autotrac, CorvantaFourKites, Digibee, Sighra, Telerisco, Krona, CargoX, BrasilRiskGestao, PH, Infolog, Ravex, SmartTracking, MagalogEscrituracao, Riachuelo, Boticario, MercadoLivre, Repom, MixTelematics, SaintGobain, Toledo, A52, Intercement, Adagio, PagBem, Trizy, ANTT, Qbit, AX, Sefaz, Positron, Ultragaz, GVSAT, Kaboo, SAD, Correios, SystemSat, Getrak, Michelin, KuehneNagel, Dansales, DBTrans, Emillenium, DTe, MicDta, VTEX, TelhaNorte, Vtrack, QualP, CadastrosMulti, Totvs, Gadle, Cobasi, A2, Pamcard, Onetrust, TondevaOrdemEmbarque, InforDoc, Sintegra, Isis, Magalu, GSW, DPA, DPACiot, CTASmart, Havan, Frota162, Dexco, Spytruck, Intercab, Link, RastreamentoCSX, Traffilog, Protheus, Corvanta, NSTech, Simonetti, Marisa, Deca)
TALVO_SOAP_ENUM(TipoModal, Todos, Rodoviario, Aereo, Aquaviario, Ferroviario, Dutoviario, Multimodal)
TALVO_SOAP_ENUM(TipoModeloVeicularCarga, SemModeloVeicular, Todos, Geral, Reboque, Tracao)
TALVO_SOAP_ENUM(TipoMotorista, Todos, Proprio, Terceiro)
TALVO_SOAP_ENUM(TipoOperacaoNotaFiscal, Entrada, Saida)
TALVO_SOAP_ENUM(TipoOutroDocumento, Declaracao, Dutoviario, Outros)
TALVO_SOAP_ENUM(TipoPagamentoCIOT, SemPgto, Cartao, Deposito, Transferencia)
TALVO_SOAP_ENUM(TipoParentesco, Nenhum, Outro, Pai, Mae, Filhos, Irmao, Avo, Neto, Tio, Sobrinho, Bisavo, Bisneto, Primo, Trisavo, Trineto, TioAvo, SobrinhoNeto, Esposo)
TALVO_SOAP_ENUM(TipoPedido, Entrega, Coleta, Reentrega)
TALVO_SOAP_ENUM(TipoProbe, NaoDefinido, Probe, Termografo)
TALVO_SOAP_ENUM(TipoPropostaMultimodal, Nenhum, CargaFechada, CargaFracionada, Feeder, VAS, TakePayFeeder, TAkePayCabotagem, NoShowCabotagem, FaturamentoContabilidade)
TALVO_SOAP_ENUM(TipoPropriedadeContainer, Nenhum, Proprio, Soc)
TALVO_SOAP_ENUM(TipoPropriedadeVeiculo, Proprio, Terceiros)
TALVO_SOAP_ENUM(TipoRodado, NaoAplicavel, Truck, Toco, CavaloMecanico, VAN, Utilitario, Outros)
TALVO_SOAP_ENUM(TipoServicoCarga, Normal, SubContratada, NormalESubContratada, Redespacho, RedespachoIntermediario, SVMProprio, SVMTerceiro, Feeder, NaoInformado)
TALVO_SOAP_ENUM(TipoServicoMultimodal, Nenhum, Normal, Subcontratacao, RedespachoIntermediario, VinculadoMultimodalTerceiro, VinculadoMultimodalProprio, Redespacho)
TALVO_SOAP_ENUM(TipoTipoSubareaCliente, Portaria, Patio, Estacionamento, Balanca, Carregamento, Descarregamento)
TALVO_SOAP_ENUM(TipoTrackingDocumentacao, Todos, Cabotagem, Feeder)
TALVO_SOAP_ENUM(TipoTrafego, Proprio, Mutuo, Rodoferroviario, Rodoviario)
TALVO_SOAP_ENUM(TipoUltimoPontoRoteirizacao, Todos, Retornando, AteOrigem, PontoMaisDistante)
TALVO_SOAP_ENUM(TipoVeiculo, Tracao, Reboque)
TALVO_SOAP_ENUM(UnidadeDeMedidaCTeAereo, Quilograma, QuilogramaBruto, Litros, TI, Unidades)
TALVO_SOAP_ENUM(UsoMaterial, Revenda, ContinuacaoProcessamento, Consumo, Imobilizado)
TALVO_SOAP_ENUM(Vazio, Todos, Ida, Volta)

// Dominio.ObjetosDeValor.Enumerador
TALVO_SOAP_ENUM(OrgaoEmissorRG, Nenhum, SSP, CNH, MMA, DIC, POF, IFP, POM, IPF, SES, MAE, MEX, SJS, SJ, SPTC, SECC, SEJUSP)

// Arrays, in the namespace of their items; a number after the name where the XML name repeats.
TALVO_SOAP_ARRAY(ArrayOfMotorista3, Motorista5*)
TALVO_SOAP_ARRAY(ArrayOfObservacao2, Observacao4*)
TALVO_SOAP_ARRAY(ArrayOfCTe, CTe3*)
TALVO_SOAP_ARRAY(ArrayOfDocumentoAnterior, DocumentoAnterior2*)
TALVO_SOAP_ARRAY(ArrayOfDocumentoAnteriorPapel, DocumentoAnteriorPapel2*)
TALVO_SOAP_ARRAY(ArrayOfModalAereoManuseio, ModalAereoManuseio2*)
TALVO_SOAP_ARRAY(ArrayOfModalAquaviarioBalsa, ModalAquaviarioBalsa2*)
TALVO_SOAP_ARRAY(ArrayOfModalAquaviarioContainer, ModalAquaviarioContainer2*)
TALVO_SOAP_ARRAY(ArrayOfModalAquaviarioContainerDocumento, ModalAquaviarioContainerDocumento2*)
TALVO_SOAP_ARRAY(ArrayOfModalFerroviarioFerrovia, ModalFerroviarioFerrovia2*)
TALVO_SOAP_ARRAY(ArrayOfModalMultimodalContainer, ModalMultimodalContainer2*)
TALVO_SOAP_ARRAY(ArrayOfModalMultimodalContainerDocumento, ModalMultimodalContainerDocumento2*)
TALVO_SOAP_ARRAY(ArrayOfNFe, NFe2*)
TALVO_SOAP_ARRAY(ArrayOfNotaFiscal3, NotaFiscal6*)
TALVO_SOAP_ARRAY(ArrayOfObservacao, Observacao3*)
TALVO_SOAP_ARRAY(ArrayOfOutroDocumento, OutroDocumento2*)
TALVO_SOAP_ARRAY(ArrayOfProdutoPerigoso, ProdutoPerigoso2*)
TALVO_SOAP_ARRAY(ArrayOfQuantidadeCarga, QuantidadeCarga2*)
TALVO_SOAP_ARRAY(ArrayOfSeguro, Seguro2*)
TALVO_SOAP_ARRAY(ArrayOfAnexo, Anexo2*)
TALVO_SOAP_ARRAY(ArrayOfBlocoCarregamento2, BlocoCarregamento4*)
TALVO_SOAP_ARRAY(ArrayOfCargaPedidoProduto, CargaPedidoProduto2*)
TALVO_SOAP_ARRAY(ArrayOfCarregamento, Carregamento3*)
TALVO_SOAP_ARRAY(ArrayOfContainer, Container2*)
TALVO_SOAP_ARRAY(ArrayOfDistribuicao, Distribuicao2*)
TALVO_SOAP_ARRAY(ArrayOfDivisaoCapacidadeModeloVeicular, DivisaoCapacidadeModeloVeicular2*)
TALVO_SOAP_ARRAY(ArrayOfEDINotfis, EDINotfis2*)
TALVO_SOAP_ARRAY(ArrayOfFreteNegociadoAprovador, FreteNegociadoAprovador2*)
TALVO_SOAP_ARRAY(ArrayOfModeloVeicular, ModeloVeicular2*)
TALVO_SOAP_ARRAY(ArrayOfMotorista2, Motorista6*)
TALVO_SOAP_ARRAY(ArrayOfMotoristaContato, MotoristaContato2*)
TALVO_SOAP_ARRAY(ArrayOfSchedule, Schedule2*)
TALVO_SOAP_ARRAY(ArrayOfTipoCargaEmbarcador, TipoCargaEmbarcador2*)
TALVO_SOAP_ARRAY(ArrayOfTipoOperacao, TipoOperacao2*)
TALVO_SOAP_ARRAY(ArrayOfTransbordo, Transbordo2*)
TALVO_SOAP_ARRAY(ArrayOfBlocoCarregamento, BlocoCarregamento3*)
TALVO_SOAP_ARRAY(ArrayOfContaContabil, ContaContabil2*)
TALVO_SOAP_ARRAY(ArrayOfDocumentacao, Documentacao2*)
TALVO_SOAP_ARRAY(ArrayOfProtocolos, Protocolos3*)
TALVO_SOAP_ARRAY(ArrayOfDiaSemana, DiaSemana)
TALVO_SOAP_ARRAY(ArrayOfComponenteAdicional, ComponenteAdicional2*)
TALVO_SOAP_ARRAY(ArrayOfEquipamento, Equipamento2*)
TALVO_SOAP_ARRAY(ArrayOfVeiculo2, Veiculo4*)
TALVO_SOAP_ARRAY(ArrayOfSubareaCliente, SubareaCliente2*)
TALVO_SOAP_ARRAY(ArrayOfLote, Lote2*)
TALVO_SOAP_ARRAY(ArrayOfNotaFiscal2, NotaFiscal5*)
TALVO_SOAP_ARRAY(ArrayOfVolume, Volume2*)
TALVO_SOAP_ARRAY(ArrayOfBlocosPedidosCarregamento, BlocosPedidosCarregamento2*)
TALVO_SOAP_ARRAY(ArrayOfProduto, Produto3*)
TALVO_SOAP_ARRAY(ArrayOfProdutoDivisaoCapacidade, ProdutoDivisaoCapacidade2*)
TALVO_SOAP_ARRAY(ArrayOfRateioFreteProduto, RateioFreteProduto2*)
TALVO_SOAP_ARRAY(ArrayOfRateioFreteProdutoComponentes, RateioFreteProdutoComponentes2*)
TALVO_SOAP_ARRAY(ArrayOfDadosBancarios, DadosBancarios2*)
TALVO_SOAP_ARRAY(ArrayOfCTe2, CTe4*)
TALVO_SOAP_ARRAY(ArrayOfCTeAnterior, CTeAnterior2*)
TALVO_SOAP_ARRAY(ArrayOfCTeAnteriorNota, CTeAnteriorNota2*)
TALVO_SOAP_ARRAY(ArrayOfDocumentosCTe, DocumentosCTe2*)
TALVO_SOAP_ARRAY(ArrayOfCarga, Carga4*)
TALVO_SOAP_ARRAY(ArrayOfCargaAgrupadaAguardandoIntegracao, CargaAgrupadaAguardandoIntegracao2*)
TALVO_SOAP_ARRAY(ArrayOfCargaFilhaAguardandoIntegracao, CargaFilhaAguardandoIntegracao2*)
TALVO_SOAP_ARRAY(ArrayOfCargaIntegracao, CargaIntegracao2*)
TALVO_SOAP_ARRAY(ArrayOfCargaPreCalculoFreteDadosPedido, CargaPreCalculoFreteDadosPedido2*)
TALVO_SOAP_ARRAY(ArrayOfCargaSituacao, CargaSituacao2*)
TALVO_SOAP_ARRAY(ArrayOfNotaFiscal, NotaFiscal4*)
TALVO_SOAP_ARRAY(ArrayOfPedido, Pedido7*)
TALVO_SOAP_ARRAY(ArrayOfPostagemCorreios, PostagemCorreios2*)
TALVO_SOAP_ARRAY(ArrayOfPracaValePedagio, PracaValePedagio2*)
TALVO_SOAP_ARRAY(ArrayOfProtocolos2, Protocolos4*)
TALVO_SOAP_ARRAY(ArrayOfValePedagio, ValePedagio2*)
TALVO_SOAP_ARRAY(ArrayOfPedidoAgrupamento, PedidoAgrupamento2*)
TALVO_SOAP_ARRAY(ArrayOfRoteirizacao, Roteirizacao2*)
TALVO_SOAP_ARRAY(ArrayOfDocumento, Documento2*)
TALVO_SOAP_ARRAY(ArrayOfPedido3, Pedido6*)
TALVO_SOAP_ARRAY(ArrayOfCargaCancelamento, CargaCancelamento3*)
TALVO_SOAP_ARRAY(ArrayOfEnvioCancelamentoAverbacaoCTe, EnvioCancelamentoAverbacaoCTe2*)
TALVO_SOAP_ARRAY(ArrayOfEnvioCancelamentoCTe, EnvioCancelamentoCTe2*)
TALVO_SOAP_ARRAY(ArrayOfPedido4, Pedido8*)
TALVO_SOAP_ARRAY(ArrayOfProduto2, Produto4*)
TALVO_SOAP_ARRAY(ArrayOfAtualizacaoStatusEtapa, AtualizacaoStatusEtapa2*)
TALVO_SOAP_ARRAY(ArrayOfFiliais, Filiais2*)
TALVO_SOAP_ARRAY(ArrayOfOrganizacao, Organizacao2*)
TALVO_SOAP_ARRAY(ArrayOfRetornoAlteracaoPedido, RetornoAlteracaoPedido2*)
TALVO_SOAP_ARRAY(ArrayOfMotorista, Motorista4*)
TALVO_SOAP_ARRAY(ArrayOfVeiculo, Veiculo3*)
TALVO_SOAP_ARRAY(ArrayOfPedido2, Pedido5*)
TALVO_SOAP_ARRAY(ArrayOfStage, Stage2*)
TALVO_SOAP_ARRAY(ArrayOfanyType, QVariant)
TALVO_SOAP_ARRAY(ArrayOfint, std::int32_t)
TALVO_SOAP_ARRAY(ArrayOfstring, QString)

// RegisterXSInfo of every enumeration and array type of the unit.
void RegistraTiposValoresWSCargas(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSCargas
