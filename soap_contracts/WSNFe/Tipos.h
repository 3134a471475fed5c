#pragma once
// Enumerations, array types and the byte-stream type of the NF-e service unit. Each
// is this unit's own copy: the other fiscal units declare theirs under the same XML
// names, and the unit registers its copies when it loads.

#include "platform/soap/Registry.h"

namespace WSNFe {

// Contract classes held by the arrays below, declared with their contracts.
class Anexo2;
// An incomplete type is enough here because ArrayOfCanhoto stores Canhoto2 pointers. Code that
// reads an item's members or deletes it must first include the header that defines the class, in
// this case NotasFiscais.h.
class Canhoto2;
// A contract of its own with its own list, ArrayOfCanhotoAvulso; it also has its own page and
// envelope in Retornos.h.
class CanhotoAvulso2;
// Not the same contract as Produto2: this one's array is in the Embarcador.Carga namespace, that
// of Produto2 in Embarcador.Pedido.
class CargaPedidoProduto2;
class ComponenteAdicional2;
class Container2;
class DadosBancarios2;
// Its array is the only one in the WebService.NFe namespace; the NotaFiscal4 list is in
// Embarcador.NFe.
class DadosNotaFiscal2;
// Item of ArrayOfDivisaoCapacidadeModeloVeicular, in the Embarcador.Carga namespace.
// ProdutoDivisaoCapacidade2 is a separate contract with its array in Embarcador.Pedido.
class DivisaoCapacidadeModeloVeicular2;
class Equipamento2;
class Filiais2;
class Lote2;
// A contract class, whereas the similarly named TipoModeloVeicularCarga is an enumeration.
class ModeloVeicular2;
class Motorista2;
// Travels in ArrayOfMotoristaContato, a list separate from the ArrayOfMotorista of Motorista2.
class MotoristaContato2;
// The order's invoice. The suffixes of arrays and items do not match: ArrayOfNotaFiscal2 holds
// NotaFiscal3, and NotasFiscais.h gives that array the alias ArrayOfNotaFiscalPedido for the
// shared tables.
class NotaFiscal3;
// The invoice of the shipper's namespace, held by the unsuffixed ArrayOfNotaFiscal. Both invoices
// have the XML name "NotaFiscal", so the namespace is what separates them.
class NotaFiscal4;
class NotaFiscalChave2;
class Organizacao2;
class Produto2;
class ProdutoDivisaoCapacidade2;
// Suffix 4, not 2. The name must match the contract in NotasFiscais.h exactly: a wrong suffix
// would declare a new class that is never defined, and an array of pointers to it could still
// compile.
class Protocolos4;
class Schedule2;
// A contract class in spite of the Tipo prefix that many enumerations below share;
// TipoOperacaoNotaFiscal is the enumeration.
class TipoOperacao2;
class TokenNF2;
class Transbordo2;
// Item of ArrayOfVeiculo. NotasFiscais.h also gives it the alias VeiculoFrota, the name the shared
// member tables use.
class Veiculo2;
class Volume2;

// Dominio.Enumeradores
TALVO_SOAP_ENUM(FormaAverbacaoCTE, Definitiva, Provisoria)
TALVO_SOAP_ENUM(TipoCompraValePedagio, Nenhum, Cartao, Tag, Cupom)
TALVO_SOAP_ENUM(TipoDocumentoAverbacao, Conhecimento, OrdemServico)
TALVO_SOAP_ENUM(TipoPagamento, Pago, A_Pagar, Outros)
TALVO_SOAP_ENUM(TipoPessoa, Fisica, Juridica)
TALVO_SOAP_ENUM(TipoPropostaFeeder, Mercosul, Alianca, HSBR, Outros)
TALVO_SOAP_ENUM(TipoProprietarioVeiculo, TACAgregado, TACIndependente, Outros)
TALVO_SOAP_ENUM(TipoTomador, NaoInformado, Remetente, Expedidor, Recebedor, Destinatario, Intermediario, Outros)
TALVO_SOAP_ENUM(UnidadeMedida, M3, KG, TON, UN, LT, MMBTU, M3_ST)

// Dominio.ObjetosDeValor.Embarcador.Enumeradores
TALVO_SOAP_ENUM(ClassificacaoNFe, Todos, SemClassificacao, Revenda, NaoRevenda, NFEletronicos, GrandesVolumes, MateriaPrima, Retira, VM)
TALVO_SOAP_ENUM(DirecaoViagemMultimodal, Todos, Norte, Sul, Leste, Oeste)
TALVO_SOAP_ENUM(Escolaridade, SemInstrucaoFormal, EnsinoFundamental, EnsinoMedio, EnsinoSuperior, PosGraduacao, Mestrado, Doutorado)
TALVO_SOAP_ENUM(EstadoCivil, Outros, Solteiro, Casado, Divorciado, Desquitado, Viuvo)
TALVO_SOAP_ENUM(IndicadorIE, ContribuinteICMS, ContribuinteIsento, NaoContribuinte)
TALVO_SOAP_ENUM(ModalPropostaMultimodal, Nenhum, PortoPorta, PortaPorto, PortaPorta, PortoPorto)
TALVO_SOAP_ENUM(ModalidadePagamentoFrete, Pago, A_Pagar, Outros, NaoDefinido)
TALVO_SOAP_ENUM(ModoCompraValePedagioTarget, CartaoTarget, PedagioTagViaFacil, PedagioTagVeloe, PedagioTagMoveMais)
TALVO_SOAP_ENUM(ParametroRateioFormula, todos, peso, distancia, porNotaFiscal, ValorMercadoria, porCTe, porValorCTe, MetroCubico, porFracionadaTonelada, porFracionadaMetroCubico, PesoLiquido, Volume)
TALVO_SOAP_ENUM(RegimeTributario, NaoInformado, SimplesNacional, LucroReal, LucroPresumido)
TALVO_SOAP_ENUM(RetornoSolicitacaoCancelamento, Cancelada, EmCancelamento, CancelamentoRejeitado, AguardandoAprovacao)
TALVO_SOAP_ENUM(SituacaoCanhoto, Todas, Pendente, Justificado, RecebidoFisicamente, Extraviado, EntregueMotorista, EnviadoCliente, RecebidoCliente, Cancelado)
TALVO_SOAP_ENUM(SituacaoDigitalizacaoCanhoto, Todas, PendenteDigitalizacao, AgAprovocao, Digitalizado, DigitalizacaoRejeitada, Cancelada)
TALVO_SOAP_ENUM(SituacaoFilial, SemSitaucao, RecibidoDeMRDR, RequisitoDeCompra, PrecoPadraoEstimado, ProntoTodosUsuarios, IntencaoDescontinuar, EmDescontinuacao, Descontinuado, DesativadoCriadoComErro)
TALVO_SOAP_ENUM(SituacaoNFeSefaz, Autorizada, Cancelada, Denegada)
TALVO_SOAP_ENUM(StatusNfe, Autorizado, Cancelado)
TALVO_SOAP_ENUM(TipoCanhoto, Todos, NFe, Avulso, CTeSubcontratacao, CTe)
TALVO_SOAP_ENUM(TipoCarroceria, NaoAplicavel, Aberta, FechadaBau, Graneleira, PortaContainer, Utilitario, Sider, Todos)
TALVO_SOAP_ENUM(TipoCobrancaMultimodal, Nenhum, BLLongoCurso, NotaFiscalServico, CTeRodoviario, CTeMultimodal, CTEAquaviario)
TALVO_SOAP_ENUM(TipoComponenteFrete, TODOS, ICMS, PEDAGIO, DESCARGA, FRETE, ADVALOREM, ISS, OUTROS, ValorKM, ValorKMExcedente, CLIENTE, PISCONFIS, INCONSISTENTE)
TALVO_SOAP_ENUM(TipoContaBanco, Nenhum, Corrente, Poupança, Salario)
TALVO_SOAP_ENUM(TipoEmbarcacao, Nenhum, Alvarenga, Barcaca, BarcacaPropulsada, Cargueiro, CatamaraMisto, CatamaraPassageiros, ChataCargueira, ChataGraneleira, ChataMista, ChataTanque, Empurrador, Estimulacao, FerryBoat, Flotel, Flutuante, CabreaGuindaste, LanchaMista, LanchaPassageiros, LanchaPratico, ManuseioDeEspias, Pesquisa, Rebocador, Suprimento, Transbordador, CargaPesada, Frigorifico, Glp, Graneleiro, MineroPetroleiro, MultiProposito, NavioCisterna, Passageiros, Petroleiro, PortaConteiner, TanqueQuimico, RoRo, Draga, Outros, Balsa, Dsv, Swath, Rov, Ahts, Ut4000, Ut750, Rsv, TanqueGlp, PatrolVessel, TanqueGnl, LançamentoDeLinhas, BarcoAMotor, BalsaMotorizada, Mpsv, Pesqueiro, Psv)
TALVO_SOAP_ENUM(TipoEmissaoCTeDocumentos, NaoInformado, EmitePorPedidoAgrupado, EmitePorNotaFiscalAgrupada, EmitePorNotaFiscalIndividual, EmitePorPedidoIndividual, EmitePorNotaFiscalAgrupadaEntrePedidos)
TALVO_SOAP_ENUM(TipoFavorecidoCIOT, Transportador, Motorista)
TALVO_SOAP_ENUM(TipoFilial, Filial, Matriz, Agencia)
TALVO_SOAP_ENUM(TipoInclusaoPedagioBaseCalculoICMS, UsarPadrao, SempreIncluir, NuncaIncluir)
TALVO_SOAP_ENUM(TipoModeloVeicularCarga, SemModeloVeicular, Todos, Geral, Reboque, Tracao)
TALVO_SOAP_ENUM(TipoMotorista, Todos, Proprio, Terceiro)
TALVO_SOAP_ENUM(TipoNotaFiscalIntegrada, Faturamento, RemessaPallet)
TALVO_SOAP_ENUM(TipoOperacaoNotaFiscal, Entrada, Saida)
TALVO_SOAP_ENUM(TipoPagamentoCIOT, SemPgto, Cartao, Deposito, Transferencia)
TALVO_SOAP_ENUM(TipoParentesco, Nenhum, Outro, Pai, Mae, Filhos, Irmao, Avo, Neto, Tio, Sobrinho, Bisavo, Bisneto, Primo, Trisavo, Trineto, TioAvo, SobrinhoNeto, Esposo)
TALVO_SOAP_ENUM(TipoPropostaMultimodal, Nenhum, CargaFechada, CargaFracionada, Feeder, VAS, TakePayFeeder, TAkePayCabotagem, NoShowCabotagem, FaturamentoContabilidade)
TALVO_SOAP_ENUM(TipoPropriedadeContainer, Nenhum, Proprio, Soc)
TALVO_SOAP_ENUM(TipoPropriedadeVeiculo, Proprio, Terceiros)
TALVO_SOAP_ENUM(TipoRodado, NaoAplicavel, Truck, Toco, CavaloMecanico, VAN, Utilitario, Outros)
TALVO_SOAP_ENUM(TipoServicoCarga, Normal, SubContratada, NormalESubContratada, Redespacho, RedespachoIntermediario, SVMProprio, SVMTerceiro, Feeder, NaoInformado)
TALVO_SOAP_ENUM(TipoServicoMultimodal, Nenhum, Normal, Subcontratacao, RedespachoIntermediario, VinculadoMultimodalTerceiro, VinculadoMultimodalProprio, Redespacho)
TALVO_SOAP_ENUM(TipoVeiculo, Tracao, Reboque)
TALVO_SOAP_ENUM(UsoMaterial, Revenda, ContinuacaoProcessamento, Consumo, Imobilizado)

// Dominio.ObjetosDeValor.Enumerador
TALVO_SOAP_ENUM(OrgaoEmissorRG, Nenhum, SSP, CNH, MMA, DIC, POF, IFP, POM, IPF, SES, MAE, MEX, SJS, SJ, SPTC, SECC, SEJUSP)

// Arrays of contracts, in the namespace of their items.
TALVO_SOAP_ARRAY(ArrayOfAnexo, Anexo2*)
TALVO_SOAP_ARRAY(ArrayOfCargaPedidoProduto, CargaPedidoProduto2*)
TALVO_SOAP_ARRAY(ArrayOfContainer, Container2*)
TALVO_SOAP_ARRAY(ArrayOfDivisaoCapacidadeModeloVeicular, DivisaoCapacidadeModeloVeicular2*)
TALVO_SOAP_ARRAY(ArrayOfModeloVeicular, ModeloVeicular2*)
TALVO_SOAP_ARRAY(ArrayOfMotorista, Motorista2*)
TALVO_SOAP_ARRAY(ArrayOfMotoristaContato, MotoristaContato2*)
TALVO_SOAP_ARRAY(ArrayOfSchedule, Schedule2*)
TALVO_SOAP_ARRAY(ArrayOfTipoOperacao, TipoOperacao2*)
TALVO_SOAP_ARRAY(ArrayOfTransbordo, Transbordo2*)
TALVO_SOAP_ARRAY(ArrayOfComponenteAdicional, ComponenteAdicional2*)
TALVO_SOAP_ARRAY(ArrayOfEquipamento, Equipamento2*)
TALVO_SOAP_ARRAY(ArrayOfVeiculo, Veiculo2*)
TALVO_SOAP_ARRAY(ArrayOfCanhoto, Canhoto2*)
TALVO_SOAP_ARRAY(ArrayOfCanhotoAvulso, CanhotoAvulso2*)
TALVO_SOAP_ARRAY(ArrayOfLote, Lote2*)
TALVO_SOAP_ARRAY(ArrayOfNotaFiscal, NotaFiscal4*)
TALVO_SOAP_ARRAY(ArrayOfNotaFiscalChave, NotaFiscalChave2*)
TALVO_SOAP_ARRAY(ArrayOfTokenNF, TokenNF2*)
TALVO_SOAP_ARRAY(ArrayOfVolume, Volume2*)
TALVO_SOAP_ARRAY(ArrayOfProduto, Produto2*)
TALVO_SOAP_ARRAY(ArrayOfProdutoDivisaoCapacidade, ProdutoDivisaoCapacidade2*)
TALVO_SOAP_ARRAY(ArrayOfDadosBancarios, DadosBancarios2*)
TALVO_SOAP_ARRAY(ArrayOfNotaFiscal2, NotaFiscal3*)
TALVO_SOAP_ARRAY(ArrayOfProtocolos, Protocolos4*)
TALVO_SOAP_ARRAY(ArrayOfDadosNotaFiscal, DadosNotaFiscal2*)
TALVO_SOAP_ARRAY(ArrayOfFiliais, Filiais2*)
TALVO_SOAP_ARRAY(ArrayOfOrganizacao, Organizacao2*)

// Arrays of simple values (serialization arrays namespace) and the byte stream.
TALVO_SOAP_ARRAY(ArrayOfstring, QString)
TALVO_SOAP_BYTES(StreamBody)

// RegisterXSInfo of every enumeration, array type and StreamBody of the unit.
void RegistraTiposValoresWSNFe(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSNFe
