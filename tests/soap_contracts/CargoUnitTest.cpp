/*
 * Checks the SOAP type registry against two hand-written tables, one of enumerations and one of
 * array types. The tables are X-macros: a test defines CASE, expands the table into a local array
 * of rows, and walks it, comparing each row with the type info that talvoTypeInfo returns for the
 * C++ type. The fixture registers the contracts once before the first test, and the tests then
 * just read the shared registry. Two further tests pin down value ordinals and the lookup from XML
 * name back to type.
 */
#include "soap_contracts/ContractNamespaces.h"
#include "soap_contracts/Units.h"
#include "soap_contracts/WSCargas/Tipos.h"
#include "soap_contracts/WSNFe/Tipos.h"

#include <gtest/gtest.h>

using namespace talvo::soap;

namespace {

// Written from the service's list of enumerations and array types, not from the unit's headers.
// Enumerations: type, CLR namespace, XML name, value count, every value in ordinal order.
#define CARGO_ENUMS(X) \
    X(FormaAverbacaoCTE, "Dominio.Enumeradores", "FormaAverbacaoCTE", 2, "Definitiva, Provisoria") \
    X(OpcaoSimNao, "Dominio.Enumeradores", "OpcaoSimNao", 3, "Nao, Sim, Todos") \
    X(StatusAverbacaoCTe, "Dominio.Enumeradores", "StatusAverbacaoCTe", 8, "Pendente, Sucesso, Cancelado, Enviado, AgEmissao, AgCancelamento, Rejeicao, Todos") \
    X(StatusMDFe, "Dominio.Enumeradores", "StatusMDFe", 13, "Todos, EmDigitacao, Pendente, Enviado, Autorizado, EmEncerramento, Encerrado, EmCancelamento, Cancelado, Rejeicao, EmitidoContingencia, AguardandoCompraValePedagio, EventoInclusaoMotoristaEnviado") \
    X(TipoAmbiente, "Dominio.Enumeradores", "TipoAmbiente", 3, "Nenhum, Producao, Homologacao") \
    X(TipoAverbacaoCTe, "Dominio.Enumeradores", "TipoAverbacaoCTe", 2, "Autorizacao, Cancelamento") \
    X(TipoCTE, "Dominio.Enumeradores", "TipoCTE", 5, "Todos, Normal, Complemento, Anulacao, Substituto") \
    X(TipoDocumentoAnulacao, "Dominio.Enumeradores", "TipoDocumentoAnulacao", 3, "NFe, CTe, CTouNF") \
    X(TipoDocumentoAverbacao, "Dominio.Enumeradores", "TipoDocumentoAverbacao", 2, "Conhecimento, OrdemServico") \
    X(TipoDocumentoCTe, "Dominio.Enumeradores", "TipoDocumentoCTe", 3, "NFe, NF, Outros") \
    X(TipoImpressao, "Dominio.Enumeradores", "TipoImpressao", 2, "Retrato, Paisagem") \
    X(TipoPagamento, "Dominio.Enumeradores", "TipoPagamento", 3, "Pago, A_Pagar, Outros") \
    X(TipoPessoa, "Dominio.Enumeradores", "TipoPessoa", 2, "Fisica, Juridica") \
    X(TipoPropostaFeeder, "Dominio.Enumeradores", "TipoPropostaFeeder", 4, "Mercosul, Alianca, HSBR, Outros") \
    X(TipoProprietarioVeiculo, "Dominio.Enumeradores", "TipoProprietarioVeiculo", 3, "TACAgregado, TACIndependente, Outros") \
    X(TipoRateioProdutos, "Dominio.Enumeradores", "TipoRateioProdutos", 3, "Nenhum, Peso, Valor") \
    X(TipoSeguro, "Dominio.Enumeradores", "TipoSeguro", 6, "Remetente, Expedidor, Recebedor, Destinatario, Emitente_CTE, Tomador_Servico") \
    X(TipoServico, "Dominio.Enumeradores", "TipoServico", 8, "Normal, SubContratacao, Redespacho, RedIntermediario, ServVinculadoMultimodal, TransporteDePessoas, TransporteDeValores, ExcessoDeBagagem") \
    X(TipoTomador, "Dominio.Enumeradores", "TipoTomador", 7, "NaoInformado, Remetente, Expedidor, Recebedor, Destinatario, Intermediario, Outros") \
    X(UnidadeMedida2, "Dominio.Enumeradores", "UnidadeMedida", 7, "M3, KG, TON, UN, LT, MMBTU, M3_ST") \
    X(AcondicionamentoCarga, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "AcondicionamentoCarga", 6, "NaoDefinido, Paletizado, Estivado, Pendurado, Granel, Outros") \
    X(ClassificacaoNFe, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ClassificacaoNFe", 9, "Todos, SemClassificacao, Revenda, NaoRevenda, NFEletronicos, GrandesVolumes, MateriaPrima, Retira, VM") \
    X(DiaSemana, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "DiaSemana", 7, "Domingo, Segunda, Terca, Quarta, Quinta, Sexta, Sabado") \
    X(DirecaoViagemMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "DirecaoViagemMultimodal", 5, "Todos, Norte, Sul, Leste, Oeste") \
    X(Escolaridade, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "Escolaridade", 7, "SemInstrucaoFormal, EnsinoFundamental, EnsinoMedio, EnsinoSuperior, PosGraduacao, Mestrado, Doutorado") \
    X(EstadoCivil, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "EstadoCivil", 6, "Outros, Solteiro, Casado, Divorciado, Desquitado, Viuvo") \
    X(FerroviaResponsavel, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "FerroviaResponsavel", 2, "FerroviaOrigem, FerroviaDestino") \
    X(FretePrepaid, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "FretePrepaid", 3, "Collect, Prepaid, PrepaidAbroad") \
    X(IndicadorIE, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "IndicadorIE", 3, "ContribuinteICMS, ContribuinteIsento, NaoContribuinte") \
    X(IndicativoColetaEntrega, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "IndicativoColetaEntrega", 3, "NaoInformado, Coleta, Entrega") \
    X(InformacaoManuseio, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "InformacaoManuseio", 16, "Im01, Im02, Im03, Im04, Im05, Im06, Im07, Im08, Im09, Im10, Im11, Im12, Im13, Im14, Im15, Im99") \
    X(ModalPropostaMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ModalPropostaMultimodal", 5, "Nenhum, PortoPorta, PortaPorto, PortaPorta, PortoPorto") \
    X(ModalidadePagamentoFrete, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ModalidadePagamentoFrete", 4, "Pago, A_Pagar, Outros, NaoDefinido") \
    X(ModeloNotaFiscal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ModeloNotaFiscal", 2, "NFModelo01Avulsa, Produtor") \
    X(ModoCompraValePedagioTarget, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ModoCompraValePedagioTarget", 4, "CartaoTarget, PedagioTagViaFacil, PedagioTagVeloe, PedagioTagMoveMais") \
    X(PagamentoMaritimo, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "PagamentoMaritimo", 4, "NaoDefinido, Collect, Prepaid, PrepaidAbroad") \
    X(ParametroRateioFormula, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ParametroRateioFormula", 12, "todos, peso, distancia, porNotaFiscal, ValorMercadoria, porCTe, porValorCTe, MetroCubico, porFracionadaTonelada, porFracionadaMetroCubico, PesoLiquido, Volume") \
    X(RegimeTributario, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "RegimeTributario", 4, "NaoInformado, SimplesNacional, LucroReal, LucroPresumido") \
    X(RetornoSolicitacaoCancelamento, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "RetornoSolicitacaoCancelamento", 4, "Cancelada, EmCancelamento, CancelamentoRejeitado, AguardandoAprovacao") \
    X(SituacaoAlteracaoPedido, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoAlteracaoPedido", 4, "AguardandoAprovacao, AguardandoAprovacaoTransportador, Aprovada, Reprovada") \
    X(SituacaoCTeSefaz, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoCTeSefaz", 18, "Autorizada, Cancelada, Denegada, Rejeitada, Pendente, Enviada, Inutilizada, EmDigitacao, EmCancelamento, EmInutilizacao, Anulado, AguardandoAssinatura, AguardandoAssinaturaCancelamento, AguardandoAssinaturaInutilizacao, AguardandoEmissaoEmail, AguardandoNFSe, ContingenciaFSDA, AnuladoGerencialmente") \
    X(SituacaoCancelamentoCarga, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoCancelamentoCarga", 14, "AgConfirmacao, EmCancelamento, Cancelada, RejeicaoCancelamento, Anulada, Reprovada, AgCancelamentoMDFe, AgCancelamentoAverbacaoMDFe, AgCancelamentoCTe, AgCancelamentoAverbacaoCTe, AgIntegracao, FinalizandoCancelamento, AgAprovacaoSolicitacao, SolicitacaoReprovada") \
    X(SituacaoCanhoto, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoCanhoto", 9, "Todas, Pendente, Justificado, RecebidoFisicamente, Extraviado, EntregueMotorista, EnviadoCliente, RecebidoCliente, Cancelado") \
    X(SituacaoCarga, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoCarga", 17, "NaLogistica, Nova, CalculoFrete, AgTransportador, AgNFe, PendeciaDocumentos, AgImpressaoDocumentos, ProntoTransporte, EmTransporte, LiberadoPagamento, Encerrada, Cancelada, AgIntegracao, EmTransbordo, Anulada, Todas, PermiteCTeManual") \
    X(SituacaoDigitalizacaoCanhoto, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoDigitalizacaoCanhoto", 6, "Todas, PendenteDigitalizacao, AgAprovocao, Digitalizado, DigitalizacaoRejeitada, Cancelada") \
    X(SituacaoFilial, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoFilial", 9, "SemSitaucao, RecibidoDeMRDR, RequisitoDeCompra, PrecoPadraoEstimado, ProntoTodosUsuarios, IntencaoDescontinuar, EmDescontinuacao, Descontinuado, DesativadoCriadoComErro") \
    X(SituacaoNFeSefaz, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoNFeSefaz", 3, "Autorizada, Cancelada, Denegada") \
    X(SituacaoRetornoFreteRota, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoRetornoFreteRota", 6, "Todos, FreteValido, TabelaNaoEncontrada, NaoEncontrouTipoCarga, NaoEncontrouModeloVeicularCarga, MaisQueUmaTabelaParaRota") \
    X(SituacaoTrackingDocumentacao, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoTrackingDocumentacao", 3, "Todos, SemRegistros, TodosRegistros") \
    X(StatusEXP, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "StatusEXP", 8, "NaoDefinido, AguardandoDistrib, PEGerado, EXPCancelada, PEParcialGerado, EXPEXPParcialDistrib, Distrib, PVGerado") \
    X(StatusPedidoEmbarcador, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "StatusPedidoEmbarcador", 8, "Todos, NaoDefinido, Aberto, BloqueadoPorRegra, BloqueadoPorVerba, AguardandoSalesForce, Liberado, Encerrado") \
    X(TipoArea, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoArea", 3, "Raio, Poligono, Ponto") \
    X(TipoCalculoCargaFracionada, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoCalculoCargaFracionada", 3, "Nenhum, Tonelada, MetroCubito") \
    X(TipoCancelamentoCarga, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoCancelamentoCarga", 2, "Cancelamento, Anulacao") \
    X(TipoCanhoto, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoCanhoto", 5, "Todos, NFe, Avulso, CTeSubcontratacao, CTe") \
    X(TipoCarroceria, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoCarroceria", 8, "NaoAplicavel, Aberta, FechadaBau, Graneleira, PortaContainer, Utilitario, Sider, Todos") \
    X(TipoCobrancaMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoCobrancaMultimodal", 6, "Nenhum, BLLongoCurso, NotaFiscalServico, CTeRodoviario, CTeMultimodal, CTEAquaviario") \
    X(TipoComercial, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoComercial", 9, "NaoComercial, Vendedor, Gerente, Supervisor, GerenteNacional, GerenteRede, GerenteArea, Promotor, SupervisorDezuvu") \
    X(TipoComponenteFrete, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoComponenteFrete", 13, "TODOS, ICMS, PEDAGIO, DESCARGA, FRETE, ADVALOREM, ISS, OUTROS, ValorKM, ValorKMExcedente, CLIENTE, PISCONFIS, INCONSISTENTE") \
    X(TipoContaBanco, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoContaBanco", 4, "Nenhum, Corrente, Poupança, Salario") \
    X(TipoEmbarcacao, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoEmbarcacao", 56, "Nenhum, Alvarenga, Barcaca, BarcacaPropulsada, Cargueiro, CatamaraMisto, CatamaraPassageiros, ChataCargueira, ChataGraneleira, ChataMista, ChataTanque, Empurrador, Estimulacao, FerryBoat, Flotel, Flutuante, CabreaGuindaste, LanchaMista, LanchaPassageiros, LanchaPratico, ManuseioDeEspias, Pesquisa, Rebocador, Suprimento, Transbordador, CargaPesada, Frigorifico, Glp, Graneleiro, MineroPetroleiro, MultiProposito, NavioCisterna, Passageiros, Petroleiro, PortaConteiner, TanqueQuimico, RoRo, Draga, Outros, Balsa, Dsv, Swath, Rov, Ahts, Ut4000, Ut750, Rsv, TanqueGlp, PatrolVessel, TanqueGnl, LançamentoDeLinhas, BarcoAMotor, BalsaMotorizada, Mpsv, Pesqueiro, Psv") \
    X(TipoEmissaoCTeDocumentos, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoEmissaoCTeDocumentos", 6, "NaoInformado, EmitePorPedidoAgrupado, EmitePorNotaFiscalAgrupada, EmitePorNotaFiscalIndividual, EmitePorPedidoIndividual, EmitePorNotaFiscalAgrupadaEntrePedidos") \
    X(TipoFavorecidoCIOT, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoFavorecidoCIOT", 2, "Transportador, Motorista") \
    X(TipoFilial, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoFilial", 3, "Filial, Matriz, Agencia") \
    X(TipoIMO, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoIMO", 3, "Todos, ApenasIMO, TodosDocumentos") \
    X(TipoInclusaoPedagioBaseCalculoICMS, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoInclusaoPedagioBaseCalculoICMS", 3, "UsarPadrao, SempreIncluir, NuncaIncluir") \
    X(TipoIntegracao, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoIntegracao", 117, "NaoInformada, NaoPossuiIntegracao, Avior, FTP, Email, Avon, Natura, OpenTech, AngelLira, SemParar, BrasilRisk, Buonny, NOX, Carrefour, GoldenService, GPA, CIOT, BuonnyRNTRC, Ortec, APIGoogle, ZazerEdividezerCIOT, Magalog, MundialRisk, DiariaMotoristaProprio, Piracanjuba, OnixSat, Trafegus, Tondeva, Minerva, Sascar, Logiun, InteliPost, GPAMDFe, Target, Raster, GPAEscrituracaoCTe, ZazerEdividezer, MagalogMDFe, Omnilink, Autotrac, CorvantaFourKites, Digibee, Sighra, Telerisco, Krona, CargoX, BrasilRiskGestao, PH, Infolog, Ravex, SmartTracking, MagalogEscrituracao, Riachuelo, Boticario, MercadoLivre, Repom, MixTelematics, SaintGobain, Toledo, A52, Intercement, Adagio, PagBem, Trizy, ANTT, Qbit, AX, Sefaz, Positron, Ultragaz, GVSAT, Kaboo, SAD, Correios, SystemSat, Getrak, Michelin, KuehneNagel, Dansales, DBTrans, Emillenium, DTe, MicDta, VTEX, TelhaNorte, Vtrack, QualP, CadastrosMulti, Totvs, Gadle, Cobasi, A2, Pamcard, Onetrust, TondevaOrdemEmbarque, InforDoc, Sintegra, Isis, Magalu, GSW, DPA, DPACiot, CTASmart, Havan, Frota162, Dexco, Spytruck, Intercab, Link, RastreamentoCSX, Traffilog, Protheus, Corvanta, NSTech, Simonetti, Marisa, Deca") \
    X(TipoModal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoModal", 7, "Todos, Rodoviario, Aereo, Aquaviario, Ferroviario, Dutoviario, Multimodal") \
    X(TipoModeloVeicularCarga, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoModeloVeicularCarga", 5, "SemModeloVeicular, Todos, Geral, Reboque, Tracao") \
    X(TipoMotorista, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoMotorista", 3, "Todos, Proprio, Terceiro") \
    X(TipoOperacaoNotaFiscal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoOperacaoNotaFiscal", 2, "Entrada, Saida") \
    X(TipoOutroDocumento, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoOutroDocumento", 3, "Declaracao, Dutoviario, Outros") \
    X(TipoPagamentoCIOT, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPagamentoCIOT", 4, "SemPgto, Cartao, Deposito, Transferencia") \
    X(TipoParentesco, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoParentesco", 18, "Nenhum, Outro, Pai, Mae, Filhos, Irmao, Avo, Neto, Tio, Sobrinho, Bisavo, Bisneto, Primo, Trisavo, Trineto, TioAvo, SobrinhoNeto, Esposo") \
    X(TipoPedido, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPedido", 3, "Entrega, Coleta, Reentrega") \
    X(TipoProbe, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoProbe", 3, "NaoDefinido, Probe, Termografo") \
    X(TipoPropostaMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPropostaMultimodal", 9, "Nenhum, CargaFechada, CargaFracionada, Feeder, VAS, TakePayFeeder, TAkePayCabotagem, NoShowCabotagem, FaturamentoContabilidade") \
    X(TipoPropriedadeContainer, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPropriedadeContainer", 3, "Nenhum, Proprio, Soc") \
    X(TipoPropriedadeVeiculo, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPropriedadeVeiculo", 2, "Proprio, Terceiros") \
    X(TipoRodado, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoRodado", 7, "NaoAplicavel, Truck, Toco, CavaloMecanico, VAN, Utilitario, Outros") \
    X(TipoServicoCarga, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoServicoCarga", 9, "Normal, SubContratada, NormalESubContratada, Redespacho, RedespachoIntermediario, SVMProprio, SVMTerceiro, Feeder, NaoInformado") \
    X(TipoServicoMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoServicoMultimodal", 7, "Nenhum, Normal, Subcontratacao, RedespachoIntermediario, VinculadoMultimodalTerceiro, VinculadoMultimodalProprio, Redespacho") \
    X(TipoTipoSubareaCliente, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoTipoSubareaCliente", 6, "Portaria, Patio, Estacionamento, Balanca, Carregamento, Descarregamento") \
    X(TipoTrackingDocumentacao, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoTrackingDocumentacao", 3, "Todos, Cabotagem, Feeder") \
    X(TipoTrafego, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoTrafego", 4, "Proprio, Mutuo, Rodoferroviario, Rodoviario") \
    X(TipoUltimoPontoRoteirizacao, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoUltimoPontoRoteirizacao", 4, "Todos, Retornando, AteOrigem, PontoMaisDistante") \
    X(TipoVeiculo, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoVeiculo", 2, "Tracao, Reboque") \
    X(UnidadeDeMedidaCTeAereo, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "UnidadeDeMedidaCTeAereo", 5, "Quilograma, QuilogramaBruto, Litros, TI, Unidades") \
    X(UsoMaterial, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "UsoMaterial", 4, "Revenda, ContinuacaoProcessamento, Consumo, Imobilizado") \
    X(Vazio, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "Vazio", 3, "Todos, Ida, Volta") \
    X(OrgaoEmissorRG, "Dominio.ObjetosDeValor.Enumerador", "OrgaoEmissorRG", 17, "Nenhum, SSP, CNH, MMA, DIC, POF, IFP, POM, IPF, SES, MAE, MEX, SJS, SJ, SPTC, SECC, SEJUSP")

// Arrays: type, namespace (CLR, or the serialization arrays), XML name, item kind.
#define CARGO_ARRAYS(X) \
    X(ArrayOfMotorista3, "Dominio.ObjetosDeValor", "ArrayOfMotorista", Class) \
    X(ArrayOfObservacao2, "Dominio.ObjetosDeValor.CTe", "ArrayOfObservacao", Class) \
    X(ArrayOfCTe, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfCTe", Class) \
    X(ArrayOfDocumentoAnterior, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfDocumentoAnterior", Class) \
    X(ArrayOfDocumentoAnteriorPapel, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfDocumentoAnteriorPapel", Class) \
    X(ArrayOfModalAereoManuseio, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalAereoManuseio", Class) \
    X(ArrayOfModalAquaviarioBalsa, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalAquaviarioBalsa", Class) \
    X(ArrayOfModalAquaviarioContainer, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalAquaviarioContainer", Class) \
    X(ArrayOfModalAquaviarioContainerDocumento, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalAquaviarioContainerDocumento", Class) \
    X(ArrayOfModalFerroviarioFerrovia, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalFerroviarioFerrovia", Class) \
    X(ArrayOfModalMultimodalContainer, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalMultimodalContainer", Class) \
    X(ArrayOfModalMultimodalContainerDocumento, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalMultimodalContainerDocumento", Class) \
    X(ArrayOfNFe, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfNFe", Class) \
    X(ArrayOfNotaFiscal3, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfNotaFiscal", Class) \
    X(ArrayOfObservacao, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfObservacao", Class) \
    X(ArrayOfOutroDocumento, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfOutroDocumento", Class) \
    X(ArrayOfProdutoPerigoso, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfProdutoPerigoso", Class) \
    X(ArrayOfQuantidadeCarga, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfQuantidadeCarga", Class) \
    X(ArrayOfSeguro, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfSeguro", Class) \
    X(ArrayOfAnexo, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfAnexo", Class) \
    X(ArrayOfBlocoCarregamento2, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfBlocoCarregamento", Class) \
    X(ArrayOfCargaPedidoProduto, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfCargaPedidoProduto", Class) \
    X(ArrayOfCarregamento, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfCarregamento", Class) \
    X(ArrayOfContainer, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfContainer", Class) \
    X(ArrayOfDistribuicao, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfDistribuicao", Class) \
    X(ArrayOfDivisaoCapacidadeModeloVeicular, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfDivisaoCapacidadeModeloVeicular", Class) \
    X(ArrayOfEDINotfis, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfEDINotfis", Class) \
    X(ArrayOfFreteNegociadoAprovador, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfFreteNegociadoAprovador", Class) \
    X(ArrayOfModeloVeicular, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfModeloVeicular", Class) \
    X(ArrayOfMotorista2, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfMotorista", Class) \
    X(ArrayOfMotoristaContato, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfMotoristaContato", Class) \
    X(ArrayOfSchedule, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfSchedule", Class) \
    X(ArrayOfTipoCargaEmbarcador, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfTipoCargaEmbarcador", Class) \
    X(ArrayOfTipoOperacao, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfTipoOperacao", Class) \
    X(ArrayOfTransbordo, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfTransbordo", Class) \
    X(ArrayOfBlocoCarregamento, "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", "ArrayOfBlocoCarregamento", Class) \
    X(ArrayOfContaContabil, "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "ArrayOfContaContabil", Class) \
    X(ArrayOfDocumentacao, "Dominio.ObjetosDeValor.Embarcador.Documentos", "ArrayOfDocumentacao", Class) \
    X(ArrayOfProtocolos, "Dominio.ObjetosDeValor.Embarcador.Documentos", "ArrayOfProtocolos", Class) \
    X(ArrayOfDiaSemana, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ArrayOfDiaSemana", Enum) \
    X(ArrayOfComponenteAdicional, "Dominio.ObjetosDeValor.Embarcador.Frete", "ArrayOfComponenteAdicional", Class) \
    X(ArrayOfEquipamento, "Dominio.ObjetosDeValor.Embarcador.Frota", "ArrayOfEquipamento", Class) \
    X(ArrayOfVeiculo2, "Dominio.ObjetosDeValor.Embarcador.Frota", "ArrayOfVeiculo", Class) \
    X(ArrayOfSubareaCliente, "Dominio.ObjetosDeValor.Embarcador.Logistica", "ArrayOfSubareaCliente", Class) \
    X(ArrayOfLote, "Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfLote", Class) \
    X(ArrayOfNotaFiscal2, "Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfNotaFiscal", Class) \
    X(ArrayOfVolume, "Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfVolume", Class) \
    X(ArrayOfBlocosPedidosCarregamento, "Dominio.ObjetosDeValor.Embarcador.Pedido", "ArrayOfBlocosPedidosCarregamento", Class) \
    X(ArrayOfProduto, "Dominio.ObjetosDeValor.Embarcador.Pedido", "ArrayOfProduto", Class) \
    X(ArrayOfProdutoDivisaoCapacidade, "Dominio.ObjetosDeValor.Embarcador.Pedido", "ArrayOfProdutoDivisaoCapacidade", Class) \
    X(ArrayOfRateioFreteProduto, "Dominio.ObjetosDeValor.Embarcador.Pedido", "ArrayOfRateioFreteProduto", Class) \
    X(ArrayOfRateioFreteProdutoComponentes, "Dominio.ObjetosDeValor.Embarcador.Pedido", "ArrayOfRateioFreteProdutoComponentes", Class) \
    X(ArrayOfDadosBancarios, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "ArrayOfDadosBancarios", Class) \
    X(ArrayOfCTe2, "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCTe", Class) \
    X(ArrayOfCTeAnterior, "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCTeAnterior", Class) \
    X(ArrayOfCTeAnteriorNota, "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCTeAnteriorNota", Class) \
    X(ArrayOfDocumentosCTe, "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfDocumentosCTe", Class) \
    X(ArrayOfCarga, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfCarga", Class) \
    X(ArrayOfCargaAgrupadaAguardandoIntegracao, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfCargaAgrupadaAguardandoIntegracao", Class) \
    X(ArrayOfCargaFilhaAguardandoIntegracao, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfCargaFilhaAguardandoIntegracao", Class) \
    X(ArrayOfCargaIntegracao, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfCargaIntegracao", Class) \
    X(ArrayOfCargaPreCalculoFreteDadosPedido, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfCargaPreCalculoFreteDadosPedido", Class) \
    X(ArrayOfCargaSituacao, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfCargaSituacao", Class) \
    X(ArrayOfNotaFiscal, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfNotaFiscal", Class) \
    X(ArrayOfPedido, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfPedido", Class) \
    X(ArrayOfPostagemCorreios, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfPostagemCorreios", Class) \
    X(ArrayOfPracaValePedagio, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfPracaValePedagio", Class) \
    X(ArrayOfProtocolos2, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfProtocolos", Class) \
    X(ArrayOfValePedagio, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfValePedagio", Class) \
    X(ArrayOfPedidoAgrupamento, "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", "ArrayOfPedidoAgrupamento", Class) \
    X(ArrayOfRoteirizacao, "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", "ArrayOfRoteirizacao", Class) \
    X(ArrayOfDocumento, "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "ArrayOfDocumento", Class) \
    X(ArrayOfPedido3, "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "ArrayOfPedido", Class) \
    X(ArrayOfCargaCancelamento, "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "ArrayOfCargaCancelamento", Class) \
    X(ArrayOfEnvioCancelamentoAverbacaoCTe, "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "ArrayOfEnvioCancelamentoAverbacaoCTe", Class) \
    X(ArrayOfEnvioCancelamentoCTe, "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "ArrayOfEnvioCancelamentoCTe", Class) \
    X(ArrayOfPedido4, "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "ArrayOfPedido", Class) \
    X(ArrayOfProduto2, "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "ArrayOfProduto", Class) \
    X(ArrayOfAtualizacaoStatusEtapa, "Dominio.ObjetosDeValor.WebService.GestaoPatio", "ArrayOfAtualizacaoStatusEtapa", Class) \
    X(ArrayOfFiliais, "Dominio.ObjetosDeValor.WebService.Pedido", "ArrayOfFiliais", Class) \
    X(ArrayOfOrganizacao, "Dominio.ObjetosDeValor.WebService.Pedido", "ArrayOfOrganizacao", Class) \
    X(ArrayOfRetornoAlteracaoPedido, "Dominio.ObjetosDeValor.WebService.Pedido", "ArrayOfRetornoAlteracaoPedido", Class) \
    X(ArrayOfMotorista, "Dominio.ObjetosDeValor.WebService.Rest", "ArrayOfMotorista", Class) \
    X(ArrayOfVeiculo, "Dominio.ObjetosDeValor.WebService.Rest", "ArrayOfVeiculo", Class) \
    X(ArrayOfPedido2, "Dominio.ObjetosDeValor.WebService.Rest.Corvanta", "ArrayOfPedido", Class) \
    X(ArrayOfStage, "Dominio.ObjetosDeValor.WebService.Rest.Corvanta", "ArrayOfStage", Class) \
    X(ArrayOfanyType, "SerializationArraysNamespace", "ArrayOfanyType", Variant) \
    X(ArrayOfint, "SerializationArraysNamespace", "ArrayOfint", Integer) \
    X(ArrayOfstring, "SerializationArraysNamespace", "ArrayOfstring", String)

// Turns the namespace column of the tables into the registered namespace. The text
// "SerializationArraysNamespace" is a marker for the constant of that name, used by the arrays of
// anyType, int and string; other entries are CLR namespaces and go through dataContractNamespace.
std::string namespaceOf(std::string_view clr)
{
    // The marker is compared in full, so a misspelt one would be treated as a CLR namespace and
    // the row would fail on its namespace. The explicit std::string gives both arms of the
    // conditional the same result type.
    return clr == "SerializationArraysNamespace" ? std::string(SerializationArraysNamespace)
                                                 : dataContractNamespace(clr);
}

// Builds the same "a, b, c" form that the table uses for its value lists, so a whole enumeration
// can be compared as one string and a failure prints both sequences. An empty vector gives an
// empty string.
std::string joined(const std::vector<std::string>& values)
{
    std::string text;
    for (const auto& v : values)
        text += (text.empty() ? "" : ", ") + v;
    return text;
}

// Namespace and XML name; the external name given only where it differs from the type's own.
void expectRegistered(const TypeInfo& info, std::string_view name, std::string_view clr, std::string_view xmlName)
{
    // The registry is shared by the process, so it is taken by reference and not changed here. The
    // queries below go from type to names; SharedXmlNamesAnswerWithTheCargoUnit covers the way
    // back from names to type.
    const auto& r = remTypeRegistry();
    // The last check dereferences this entry, so a missing one must stop the helper. ASSERT_NE
    // returns from this function alone: the calling test carries on with its remaining checks and
    // rows, and one unregistered type does not hide the others.
    ASSERT_NE(r.entry(info), nullptr);
    // The table holds the short CLR form, so it is converted before the comparison. The namespace
    // matters as much as the name, because several array types share an XML name and differ just
    // in this part.
    EXPECT_EQ(r.nsOf(info), namespaceOf(clr));
    EXPECT_EQ(r.xmlNameOf(info), xmlName);
    // An external name is stored only for a type whose C++ name differs from its XML name.
    // UnidadeMedida2 goes out as "UnidadeMedida" and must carry that text; TipoPessoa keeps its
    // own name and must have an empty external name. A redundant external name equal to the type's
    // own therefore fails too.
    EXPECT_EQ(r.entry(info)->externalName, name == xmlName ? "" : xmlName);
}

// Shared setup for the tests below, which expect a filled registry. The fixture holds no state of
// its own, so the tests do not depend on the order in which they run.
class CargoUnit : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, not before each one. That is
    // enough because the registry outlives the single test objects. It has to be static, as no
    // fixture object exists at that point.
    static void SetUpTestSuite() { InicializaContratosSOAP(); }
};

// Takes each enumeration through four questions: is it registered, under which namespace and XML
// name, with how many values, and in which order. A new enumeration is covered once it has its row
// in CARGO_ENUMS; nothing here finds types that have no row.
TEST_F(CargoUnit, EnumerationsRegisterTheirValuesInOrder)
{
    struct Case {
        // Binds to the info object itself, not to a copy. The T{} passed to talvoTypeInfo is gone
        // once the row has been initialised, so the row relies on the returned info not being part
        // of that temporary.
        const EnumInfo& info;
        // The C++ type name, taken from the macro argument by #T. It differs from xmlName for
        // UnidadeMedida2, where the digit belongs to the C++ side and never reaches the XML.
        const char* name;
        const char* clr;
        const char* xmlName;
        std::size_t count;
        // The position in this list is the ordinal, starting at 0, so the values may not be sorted
        // or regrouped for looks.
        const char* values;
    };
// T is used twice, as a type inside WSCargas and as text through #T. The value T{} serves to pick
// the talvoTypeInfo overload. The first table row becomes
// {talvoTypeInfo(WSCargas::FormaAverbacaoCTE{}), "FormaAverbacaoCTE", "Dominio.Enumeradores",
// "FormaAverbacaoCTE", 2, "Definitiva, Provisoria"}, and the comma at the end of the macro
// separates it from the next row.
#define CASE(T, clr, xml, count, values) {talvoTypeInfo(WSCargas::T{}), #T, clr, xml, count, values},
    // The array takes its length from the number of rows in the table, so adding a row needs no
    // change here. A row that names a type missing from WSCargas does not compile. CASE is
    // undefined straight afterwards because the array test defines it again with other parameters.
    const Case cases[] = {CARGO_ENUMS(CASE)};
#undef CASE
    for (const auto& c : cases) {
        // Adds the type name to each failure reported during this pass, including those raised
        // inside expectRegistered, whose own messages do not say which row they came from.
        SCOPED_TRACE(c.name);
        expectRegistered(c.info, c.name, c.clr, c.xmlName);
        // Not made redundant by the text comparison: a single value "Pago, A_Pagar" would join to
        // the same text as the two values Pago and A_Pagar, and the count tells them apart. It
        // also checks the table against itself, since a wrong number in the row fails even when
        // the list is right.
        EXPECT_EQ(c.info.values.size(), c.count);
        EXPECT_EQ(joined(c.info.values), c.values);
    }
}

// Checks registration as for the enumerations, and adds the kind of the items. The C++ names carry
// a digit where XML names collide: ArrayOfMotorista, ArrayOfMotorista2 and ArrayOfMotorista3 are
// all "ArrayOfMotorista" in the XML, each under its own namespace. The digit follows no order of
// namespaces, so the pairing has to be read from the table.
TEST_F(CargoUnit, ArraysGoUnderTheXmlNameOfTheirItems)
{
    struct Case {
        // ArrayInfo has itemKind where EnumInfo has the value list, which is why the two tests
        // have separate row types. Both kinds of info can be passed to expectRegistered, which
        // takes the common TypeInfo.
        const ArrayInfo& info;
        const char* name;
        const char* clr;
        const char* xmlName;
        // Class for the arrays of contract objects. The exceptions are ArrayOfDiaSemana with Enum,
        // ArrayOfanyType with Variant, ArrayOfint with Integer and ArrayOfstring with String.
        Kind itemKind;
    };
// Arrays are selected by a typed null pointer instead of a value, so no array is created; the
// pointer's type alone chooses the overload. The parameter kind is replaced only in its lower-case
// spelling, so Kind::kind with the argument Class becomes Kind::Class, and the table can list the
// bare enumerator.
#define CASE(T, clr, xml, kind) \
    {talvoTypeInfo(static_cast<const WSCargas::T*>(nullptr)), #T, clr, xml, Kind::kind},
    // Builds the rows when the test runs, after SetUpTestSuite has registered the contracts. The
    // element order of the initialiser follows the members of Case, so the two have to be changed
    // together.
    const Case cases[] = {CARGO_ARRAYS(CASE)};
#undef CASE
    for (const auto& c : cases) {
        // Needed more here than for the enumerations: as XML names repeat between rows, the C++
        // name is what identifies the row that failed.
        SCOPED_TRACE(c.name);
        expectRegistered(c.info, c.name, c.clr, c.xmlName);
        // Compared outside expectRegistered, since the common TypeInfo is all that helper sees.
        // This check still runs when the registry has no entry for the type, because it reads the
        // info directly.
        EXPECT_EQ(c.info.itemKind, c.itemKind);
    }
}

// Holds the spelling and position of values that invite a correction, such as
// "PendeciaDocumentos", "SemSitaucao" or "MetroCubito". These names are the text exchanged with
// the service, so tidying one up in the unit would change the message and not just the source.
TEST_F(CargoUnit, ValuesThatLookWrongAreTheWireNames)
{
    struct Case {
        // The same enumeration can appear in several rows, so each row refers to its info and
        // stands on its own.
        const EnumInfo& info;
        // Looked up as given, with exact letter case and the bytes of this source file. For
        // "Poupança" and "LançamentoDeLinhas" the encoding of the ç must therefore be the same
        // here and in the unit.
        const char* value;
        // Zero-based position in the enumeration, or -1 for a text that is not one of its values.
        // It is not a number taken from the name: "Im99" follows Im01 to Im15, which fill 0 to 14,
        // and so has ordinal 15.
        int ordinal;
    };
    const Case cases[] = {
        {talvoTypeInfo(WSCargas::TipoContaBanco{}), "Poupança", 2},
        {talvoTypeInfo(WSCargas::TipoEmbarcacao{}), "LançamentoDeLinhas", 50},
        {talvoTypeInfo(WSCargas::TipoIntegracao{}), "Tondeva", 27},
        {talvoTypeInfo(WSCargas::TipoIntegracao{}), "CorvantaFourKites", 40},
        {talvoTypeInfo(WSCargas::TipoIntegracao{}), "TondevaOrdemEmbarque", 94},
        {talvoTypeInfo(WSCargas::TipoIntegracao{}), "Corvanta", 112},
        {talvoTypeInfo(WSCargas::TipoIntegracao{}), "Deca", 116},
        {talvoTypeInfo(WSCargas::ParametroRateioFormula{}), "todos", 0},
        {talvoTypeInfo(WSCargas::ParametroRateioFormula{}), "Todos", -1},
        {talvoTypeInfo(WSCargas::ParametroRateioFormula{}), "peso", 1},
        {talvoTypeInfo(WSCargas::ParametroRateioFormula{}), "ValorMercadoria", 4},
        {talvoTypeInfo(WSCargas::InformacaoManuseio{}), "Im99", 15},
        {talvoTypeInfo(WSCargas::SituacaoCarga{}), "PendeciaDocumentos", 5},
        {talvoTypeInfo(WSCargas::StatusEXP{}), "EXPEXPParcialDistrib", 5},
        {talvoTypeInfo(WSCargas::TipoCalculoCargaFracionada{}), "MetroCubito", 2},
        {talvoTypeInfo(WSCargas::TipoComercial{}), "SupervisorDezuvu", 8},
        {talvoTypeInfo(WSCargas::SituacaoFilial{}), "SemSitaucao", 0},
        {talvoTypeInfo(WSCargas::TipoComponenteFrete{}), "Todos", -1},
    };
    // Calls ordinalOf on the info and does not go through the registry, so a failure here concerns
    // the value list and not the registration. The message gives the enumeration and the value, as
    // several rows share an enumeration.
    for (const auto& c : cases)
        EXPECT_EQ(c.info.ordinalOf(c.value), c.ordinal) << c.info.name << " " << c.value;
}

// Looks types up by namespace and XML name, the direction in which two units can claim the same
// key. The results are compared by address, so it is not enough to find a type of the same name:
// it has to be the info object of the expected C++ type. Changing the load order of the units
// would change the answers.
TEST_F(CargoUnit, SharedXmlNamesAnswerWithTheCargoUnit)
{
    // The cargo unit loads first, so a lookup by namespace and XML name finds its types.
    const auto& r = remTypeRegistry();
    // Both TipoPessoa types and UnidadeMedida are looked up under this one namespace, so in the
    // next three checks the name is the only part of the key that varies.
    const std::string enumeradores = dataContractNamespace("Dominio.Enumeradores");
    // WSCargas and WSNFe both have a TipoPessoa. The first check says which one answers; the
    // second shows that the two have separate info objects, without which the first would say
    // nothing about precedence.
    EXPECT_EQ(r.find(enumeradores, "TipoPessoa"), &talvoTypeInfo(WSCargas::TipoPessoa{}));
    EXPECT_NE(r.find(enumeradores, "TipoPessoa"), &talvoTypeInfo(WSNFe::TipoPessoa{}));
    // The key is the XML name, so "UnidadeMedida" leads to the C++ type UnidadeMedida2. Code that
    // starts from an XML name cannot expect the C++ type to be spelled the same way.
    EXPECT_EQ(r.find(enumeradores, "UnidadeMedida"), &talvoTypeInfo(WSCargas::UnidadeMedida2{}));
    // This lookup and the next use the same XML name, "ArrayOfPedido", under two namespaces and
    // must reach two types, ArrayOfPedido2 here and ArrayOfPedido there. A lookup that ignored the
    // namespace would return one info for both, and one of the checks would fail.
    EXPECT_EQ(r.find(dataContractNamespace("Dominio.ObjetosDeValor.WebService.Rest.Corvanta"), "ArrayOfPedido"),
              &talvoTypeInfo(static_cast<const WSCargas::ArrayOfPedido2*>(nullptr)));
    EXPECT_EQ(r.find(dataContractNamespace("Dominio.ObjetosDeValor.WebService.Carga"), "ArrayOfPedido"),
              &talvoTypeInfo(static_cast<const WSCargas::ArrayOfPedido*>(nullptr)));
    // An array of enumeration values is found the same way as an array of objects, and sits in the
    // namespace of its item type DiaSemana, not in the one for serialization arrays that
    // ArrayOfint and ArrayOfstring use.
    EXPECT_EQ(r.find(dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ArrayOfDiaSemana"),
              &talvoTypeInfo(static_cast<const WSCargas::ArrayOfDiaSemana*>(nullptr)));
}

} // namespace
