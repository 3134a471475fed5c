#pragma once
// Enumerations, array types and the byte-stream type of the CT-e service unit. Each
// is this unit's own copy: the other fiscal units declare theirs under the same XML
// names, and the unit registers its copies when it loads.

#include "platform/soap/Registry.h"

namespace WSCTe {

// Contract classes held by the arrays below, declared with their contracts.
class Anexo2;
// Held by ArrayOfCTe2, not by ArrayOfCTe. The numbers of class and array don't line up, so look up
// the pair in the array list before using either. The type is incomplete here: code that only
// includes this header can pass the pointers on, but needs the contract's own header to read a
// member or delete an item.
class CTe3;
// Held by ArrayOfCTe, the array without a number. CTe3 and CTe4 are unrelated types to the
// compiler, so swapping the two arrays in a member fails to compile as soon as an item is
// assigned.
class CTe4;
class CTeAnterior2;
// Has its own array, ArrayOfCTeAnteriorNota, beside ArrayOfCTeAnterior for CTeAnterior2. The names
// differ only in their ending, but items of one can't go into the other.
class CTeAnteriorNota2;
class CTeAverbacao2;
// Carries a 3 although its array is the plain ArrayOfCTeComplementar and the neighbouring CTe
// classes carry a 2. The number only keeps class names apart inside the namespace; it can't be
// worked out from the array name.
class CTeComplementar3;
class CTeFatura2;
class CampoCCe2;
class ComponenteAdicional2;
// WSCargas has a contract class of the same name, listed in its Cadastros.h. The namespace alone
// separates the two, so they are different types, and a file that opened both namespaces with
// using directives would find the bare name ambiguous.
class ContaContabil2;
class Container2;
class DadosAverbacao2;
class DadosBancarios2;
class DivisaoCapacidadeModeloVeicular2;
class DocumentoAnterior2;
// Separate from DocumentoAnterior2, with its own array ArrayOfDocumentoAnteriorPapel.
class DocumentoAnteriorPapel2;
// The plural belongs to the item: one DocumentosCTe2 is a single element of ArrayOfDocumentosCTe,
// not a list by itself.
class DocumentosCTe2;
class Equipamento2;
// As with DocumentosCTe2, the plural name is that of one item; ArrayOfFaturas is the list.
class Faturas2;
class ModalAereoManuseio2;
class ModalAquaviarioBalsa2;
class ModalAquaviarioContainer2;
// Item of ArrayOfModalAquaviarioContainerDocumento. The containers themselves are
// ModalAquaviarioContainer2, in a list of their own, and the multimodal pair below repeats the
// same split with separate classes, so the waterway and multimodal types can't be exchanged.
class ModalAquaviarioContainerDocumento2;
class ModalFerroviarioFerrovia2;
class ModalMultimodalContainer2;
class ModalMultimodalContainerDocumento2;
class ModeloVeicular2;
// Held by ArrayOfMotorista2. The name does not carry over between units: in WSCargas, Motorista3
// is the second name in the row of Motorista6, while here it is the contract that the array holds.
class Motorista3;
// Held by ArrayOfMotorista, the array without a number. As with CTe3 and CTe4, the higher class
// number goes with the plain array name.
class Motorista4;
class MotoristaContato2;
// Unrelated to the enumerator NFe, which appears in both TipoDocumentoAnulacao and
// TipoDocumentoCTe; the 2 belongs to the class. NotaFiscal2 is another class with another array.
class NFe2;
class NotaFiscal2;
// Held by the plain ArrayOfObservacao. Here the order is the reverse of CTe and Motorista: the
// lower number goes with the plain array name.
class Observacao3;
// Held by ArrayOfObservacao2, so Observacao3 and Observacao4 follow their arrays in order while
// the CTe and Motorista pairs cross over.
class Observacao4;
class OutroDocumento2;
// WSCargas also names an ArrayOfPedido in its operation table, for
// DisponibilizarCargaPedidosDestinadoParaSeparacao. That one is resolved among the cargo types and
// does not refer to this class.
class Pedido2;
class ProdutoPerigoso2;
class QuantidadeCarga2;
class Schedule2;
class Seguro2;
// A contract class, held by ArrayOfSituacaoCTe. The enumeration with the similar name is
// SituacaoCTeSefaz, and its values are not items of that array.
class SituacaoCTe2;
// The one name starting with Tipo in this header that is a class; the others are enumerations. Its
// array therefore holds pointers, and an item can be null where an enumeration value could not.
class TipoOperacao2;
class Titulo2;
// Spelled Cte, unlike the CTe of the other classes. C++ names are case sensitive, and
// ArrayOfTokenCte keeps the same spelling.
class TokenCte2;
// In WSCargas the name Veiculo2 stands second in the row of Veiculo4, whereas here it is the
// contract held by ArrayOfVeiculo. Code moved between the units needs its class names checked one
// by one.
class Veiculo2;

// Dominio.Enumeradores
TALVO_SOAP_ENUM(FormaAverbacaoCTE, Definitiva, Provisoria)
TALVO_SOAP_ENUM(IntegradoraAverbacao, NaoDefinido, ATM, Quorum, PortoSeguro, ELT, Senig)
TALVO_SOAP_ENUM(OpcaoSimNao, Nao, Sim, Todos)
TALVO_SOAP_ENUM(StatusAverbacaoCTe, Pendente, Sucesso, Cancelado, Enviado, AgEmissao, AgCancelamento, Rejeicao, Todos)
TALVO_SOAP_ENUM(StatusCCe, EmDigitacao, Pendente, Enviado, Autorizado, Rejeicao)
TALVO_SOAP_ENUM(StatusMDFe, Todos, EmDigitacao, Pendente, Enviado, Autorizado, EmEncerramento, Encerrado, EmCancelamento, Cancelado, Rejeicao, EmitidoContingencia, AguardandoCompraValePedagio, EventoInclusaoMotoristaEnviado)
TALVO_SOAP_ENUM(TipoAmbiente, Nenhum, Producao, Homologacao)
TALVO_SOAP_ENUM(TipoAverbacaoCTe, Autorizacao, Cancelamento)
TALVO_SOAP_ENUM(TipoCTE, Todos, Normal, Complemento, Anulacao, Substituto)
TALVO_SOAP_ENUM(TipoCampoCCe, Texto, Inteiro, Decimal, Selecao, Data)
TALVO_SOAP_ENUM(TipoDocumentoAnulacao, NFe, CTe, CTouNF)
TALVO_SOAP_ENUM(TipoDocumentoCTe, NFe, NF, Outros)
TALVO_SOAP_ENUM(TipoImpressao, Retrato, Paisagem)
TALVO_SOAP_ENUM(TipoPagamento, Pago, A_Pagar, Outros)
TALVO_SOAP_ENUM(TipoPessoa, Fisica, Juridica)
TALVO_SOAP_ENUM(TipoPropostaFeeder, Mercosul, Alianca, HSBR, Outros)
TALVO_SOAP_ENUM(TipoProprietarioVeiculo, TACAgregado, TACIndependente, Outros)
TALVO_SOAP_ENUM(TipoSeguro, Remetente, Expedidor, Recebedor, Destinatario, Emitente_CTE, Tomador_Servico)
TALVO_SOAP_ENUM(TipoServico, Normal, SubContratacao, Redespacho, RedIntermediario, ServVinculadoMultimodal, TransporteDePessoas, TransporteDeValores, ExcessoDeBagagem)
TALVO_SOAP_ENUM(TipoTomador, NaoInformado, Remetente, Expedidor, Recebedor, Destinatario, Intermediario, Outros)
TALVO_SOAP_ENUM(UnidadeMedida2, M3, KG, TON, UN, LT, MMBTU, M3_ST)

// Dominio.ObjetosDeValor.Embarcador.Enumeradores
TALVO_SOAP_ENUM(DirecaoViagemMultimodal, Todos, Norte, Sul, Leste, Oeste)
TALVO_SOAP_ENUM(Escolaridade, SemInstrucaoFormal, EnsinoFundamental, EnsinoMedio, EnsinoSuperior, PosGraduacao, Mestrado, Doutorado)
TALVO_SOAP_ENUM(EstadoCivil, Outros, Solteiro, Casado, Divorciado, Desquitado, Viuvo)
TALVO_SOAP_ENUM(FerroviaResponsavel, FerroviaOrigem, FerroviaDestino)
TALVO_SOAP_ENUM(IndicadorIE, ContribuinteICMS, ContribuinteIsento, NaoContribuinte)
TALVO_SOAP_ENUM(InformacaoManuseio, Im01, Im02, Im03, Im04, Im05, Im06, Im07, Im08, Im09, Im10, Im11, Im12, Im13, Im14, Im15, Im99)
TALVO_SOAP_ENUM(ModalPropostaMultimodal, Nenhum, PortoPorta, PortaPorto, PortaPorta, PortoPorto)
TALVO_SOAP_ENUM(ModeloNotaFiscal, NFModelo01Avulsa, Produtor)
TALVO_SOAP_ENUM(ModoCompraValePedagioTarget, CartaoTarget, PedagioTagViaFacil, PedagioTagVeloe, PedagioTagMoveMais)
TALVO_SOAP_ENUM(ParametroRateioFormula, todos, peso, distancia, porNotaFiscal, ValorMercadoria, porCTe, porValorCTe, MetroCubico, porFracionadaTonelada, porFracionadaMetroCubico, PesoLiquido, Volume)
TALVO_SOAP_ENUM(RegimeTributario, NaoInformado, SimplesNacional, LucroReal, LucroPresumido)
TALVO_SOAP_ENUM(ResponsavelSeguro, Transportador, Embarcador)
TALVO_SOAP_ENUM(SeguradoraAverbacao, NaoDefinido, ATM, Bradesco, PortoSeguro, ELT, Senig)
TALVO_SOAP_ENUM(SituacaoAverbacaoFechamento, Todas, EmAberto, EmFechamento, Finalizada)
TALVO_SOAP_ENUM(SituacaoCTeSefaz, Autorizada, Cancelada, Denegada, Rejeitada, Pendente, Enviada, Inutilizada, EmDigitacao, EmCancelamento, EmInutilizacao, Anulado, AguardandoAssinatura, AguardandoAssinaturaCancelamento, AguardandoAssinaturaInutilizacao, AguardandoEmissaoEmail, AguardandoNFSe, ContingenciaFSDA, AnuladoGerencialmente)
TALVO_SOAP_ENUM(SituacaoDocumento, NaoLocalizado, Aprovado, Rejeitado, Inconsistente)
TALVO_SOAP_ENUM(SituacaoFatura, EmAntamento, Fechado, Cancelado, Liquidado, EmFechamento, EmCancelamento, SemRegraAprovacao, AguardandoAprovacao, AprovacaoRejeitada)
TALVO_SOAP_ENUM(StatusTitulo, Todos, EmAberto, Atrazada, Quitada, Cancelado, EmNegociacao, Bloqueado)
TALVO_SOAP_ENUM(TipoCarroceria, NaoAplicavel, Aberta, FechadaBau, Graneleira, PortaContainer, Utilitario, Sider, Todos)
TALVO_SOAP_ENUM(TipoCobrancaMultimodal, Nenhum, BLLongoCurso, NotaFiscalServico, CTeRodoviario, CTeMultimodal, CTEAquaviario)
TALVO_SOAP_ENUM(TipoComponenteFrete, TODOS, ICMS, PEDAGIO, DESCARGA, FRETE, ADVALOREM, ISS, OUTROS, ValorKM, ValorKMExcedente, CLIENTE, PISCONFIS, INCONSISTENTE)
TALVO_SOAP_ENUM(TipoContaBanco, Nenhum, Corrente, Poupança, Salario)
TALVO_SOAP_ENUM(TipoDocumentoRetorno, Nenhum, PDF, XML, Todos)
TALVO_SOAP_ENUM(TipoEmbarcacao, Nenhum, Alvarenga, Barcaca, BarcacaPropulsada, Cargueiro, CatamaraMisto, CatamaraPassageiros, ChataCargueira, ChataGraneleira, ChataMista, ChataTanque, Empurrador, Estimulacao, FerryBoat, Flotel, Flutuante, CabreaGuindaste, LanchaMista, LanchaPassageiros, LanchaPratico, ManuseioDeEspias, Pesquisa, Rebocador, Suprimento, Transbordador, CargaPesada, Frigorifico, Glp, Graneleiro, MineroPetroleiro, MultiProposito, NavioCisterna, Passageiros, Petroleiro, PortaConteiner, TanqueQuimico, RoRo, Draga, Outros, Balsa, Dsv, Swath, Rov, Ahts, Ut4000, Ut750, Rsv, TanqueGlp, PatrolVessel, TanqueGnl, LançamentoDeLinhas, BarcoAMotor, BalsaMotorizada, Mpsv, Pesqueiro, Psv)
TALVO_SOAP_ENUM(TipoEmissaoCTeDocumentos, NaoInformado, EmitePorPedidoAgrupado, EmitePorNotaFiscalAgrupada, EmitePorNotaFiscalIndividual, EmitePorPedidoIndividual, EmitePorNotaFiscalAgrupadaEntrePedidos)
TALVO_SOAP_ENUM(TipoFavorecidoCIOT, Transportador, Motorista)
TALVO_SOAP_ENUM(TipoModal, Todos, Rodoviario, Aereo, Aquaviario, Ferroviario, Dutoviario, Multimodal)
TALVO_SOAP_ENUM(TipoModeloVeicularCarga, SemModeloVeicular, Todos, Geral, Reboque, Tracao)
TALVO_SOAP_ENUM(TipoMotorista, Todos, Proprio, Terceiro)
TALVO_SOAP_ENUM(TipoOutroDocumento, Declaracao, Dutoviario, Outros)
TALVO_SOAP_ENUM(TipoPagamentoCIOT, SemPgto, Cartao, Deposito, Transferencia)
TALVO_SOAP_ENUM(TipoParentesco, Nenhum, Outro, Pai, Mae, Filhos, Irmao, Avo, Neto, Tio, Sobrinho, Bisavo, Bisneto, Primo, Trisavo, Trineto, TioAvo, SobrinhoNeto, Esposo)
TALVO_SOAP_ENUM(TipoPropostaMultimodal, Nenhum, CargaFechada, CargaFracionada, Feeder, VAS, TakePayFeeder, TAkePayCabotagem, NoShowCabotagem, FaturamentoContabilidade)
TALVO_SOAP_ENUM(TipoPropriedadeContainer, Nenhum, Proprio, Soc)
TALVO_SOAP_ENUM(TipoPropriedadeVeiculo, Proprio, Terceiros)
TALVO_SOAP_ENUM(TipoRodado, NaoAplicavel, Truck, Toco, CavaloMecanico, VAN, Utilitario, Outros)
TALVO_SOAP_ENUM(TipoServicoMultimodal, Nenhum, Normal, Subcontratacao, RedespachoIntermediario, VinculadoMultimodalTerceiro, VinculadoMultimodalProprio, Redespacho)
TALVO_SOAP_ENUM(TipoTrafego, Proprio, Mutuo, Rodoferroviario, Rodoviario)
TALVO_SOAP_ENUM(TipoVeiculo, Tracao, Reboque)
TALVO_SOAP_ENUM(UnidadeDeMedidaCTeAereo, Quilograma, QuilogramaBruto, Litros, TI, Unidades)

// Dominio.ObjetosDeValor.Enumerador
TALVO_SOAP_ENUM(OrgaoEmissorRG, Nenhum, SSP, CNH, MMA, DIC, POF, IFP, POM, IPF, SES, MAE, MEX, SJS, SJ, SPTC, SECC, SEJUSP)

// Arrays of contracts, in the namespace of their items.
TALVO_SOAP_ARRAY(ArrayOfMotorista2, Motorista3*)
TALVO_SOAP_ARRAY(ArrayOfObservacao2, Observacao4*)
TALVO_SOAP_ARRAY(ArrayOfAnexo, Anexo2*)
TALVO_SOAP_ARRAY(ArrayOfContainer, Container2*)
TALVO_SOAP_ARRAY(ArrayOfDivisaoCapacidadeModeloVeicular, DivisaoCapacidadeModeloVeicular2*)
TALVO_SOAP_ARRAY(ArrayOfModeloVeicular, ModeloVeicular2*)
TALVO_SOAP_ARRAY(ArrayOfMotorista, Motorista4*)
TALVO_SOAP_ARRAY(ArrayOfMotoristaContato, MotoristaContato2*)
TALVO_SOAP_ARRAY(ArrayOfSchedule, Schedule2*)
TALVO_SOAP_ARRAY(ArrayOfTipoOperacao, TipoOperacao2*)
TALVO_SOAP_ARRAY(ArrayOfContaContabil, ContaContabil2*)
TALVO_SOAP_ARRAY(ArrayOfCTe2, CTe3*)
TALVO_SOAP_ARRAY(ArrayOfDadosAverbacao, DadosAverbacao2*)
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
TALVO_SOAP_ARRAY(ArrayOfNotaFiscal, NotaFiscal2*)
TALVO_SOAP_ARRAY(ArrayOfObservacao, Observacao3*)
TALVO_SOAP_ARRAY(ArrayOfOutroDocumento, OutroDocumento2*)
TALVO_SOAP_ARRAY(ArrayOfProdutoPerigoso, ProdutoPerigoso2*)
TALVO_SOAP_ARRAY(ArrayOfQuantidadeCarga, QuantidadeCarga2*)
TALVO_SOAP_ARRAY(ArrayOfSeguro, Seguro2*)
TALVO_SOAP_ARRAY(ArrayOfTokenCte, TokenCte2*)
TALVO_SOAP_ARRAY(ArrayOfComponenteAdicional, ComponenteAdicional2*)
TALVO_SOAP_ARRAY(ArrayOfEquipamento, Equipamento2*)
TALVO_SOAP_ARRAY(ArrayOfVeiculo, Veiculo2*)
TALVO_SOAP_ARRAY(ArrayOfDadosBancarios, DadosBancarios2*)
TALVO_SOAP_ARRAY(ArrayOfCampoCCe, CampoCCe2*)
TALVO_SOAP_ARRAY(ArrayOfCTe, CTe4*)
TALVO_SOAP_ARRAY(ArrayOfCTeAnterior, CTeAnterior2*)
TALVO_SOAP_ARRAY(ArrayOfCTeAnteriorNota, CTeAnteriorNota2*)
TALVO_SOAP_ARRAY(ArrayOfCTeAverbacao, CTeAverbacao2*)
TALVO_SOAP_ARRAY(ArrayOfCTeComplementar, CTeComplementar3*)
TALVO_SOAP_ARRAY(ArrayOfCTeFatura, CTeFatura2*)
TALVO_SOAP_ARRAY(ArrayOfDocumentosCTe, DocumentosCTe2*)
TALVO_SOAP_ARRAY(ArrayOfFaturas, Faturas2*)
TALVO_SOAP_ARRAY(ArrayOfSituacaoCTe, SituacaoCTe2*)
TALVO_SOAP_ARRAY(ArrayOfTitulo, Titulo2*)
TALVO_SOAP_ARRAY(ArrayOfPedido, Pedido2*)

// Arrays of simple values (serialization arrays namespace) and the byte stream.
TALVO_SOAP_ARRAY(ArrayOfstring, QString)
TALVO_SOAP_ARRAY(ArrayOfint, std::int32_t)
TALVO_SOAP_BYTES(StreamBody)

// RegisterXSInfo of every enumeration, array type and StreamBody of the unit.
void RegistraTiposValoresWSCTe(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSCTe
