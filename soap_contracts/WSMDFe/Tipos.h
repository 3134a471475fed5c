/*
 * Gives the service unit its value types, each generated by one macro line, and leaves their XML
 * names and namespaces to the table in Tipos.cpp. A type therefore needs an entry in both places:
 * a line here makes it usable in C++, and the row there, run through RegistraTiposValoresWSMDFe,
 * makes it known to the SOAP registry. The contract arrays hold pointers, so the contract classes
 * are only announced first and this header does not depend on the ones that define them.
 */
#pragma once
// Enumerations, array types and the byte-stream type of the MDF-e service unit. Each
// is this unit's own copy: the other fiscal units declare theirs under the same XML
// names, and the unit registers its copies when it loads.

#include "platform/soap/Registry.h"

namespace WSMDFe {

// Contract classes held by the arrays below, declared with their contracts.
class Anexo2;
// Forward declarations suffice because ArrayOfCIOT and the other arrays name their items as
// pointers. Code that reads a member of an item or deletes one must include the header that
// defines the class.
class CIOT2;
// The digit belongs to the class name and not to the array: ArrayOfDadosBancarios holds
// DadosBancarios2*, and its XML name has no digit either.
class DadosBancarios2;
class DivisaoCapacidadeModeloVeicular2;
// Shares the fleet namespace with Veiculo2 through their arrays; the two rows in Tipos.cpp use
// NsEmbarcadorFrota.
class Equipamento2;
// Its array is the only one registered under the web service namespace, NsWebServiceMDFe.
class MDFe2;
class ModeloVeicular2;
// Declared inside WSMDFe, so it is a different type from the Motorista2 that the NF-e unit names
// in its own namespace. Pointers to the two do not convert into each other.
class Motorista2;
// Unrelated to Motorista2 as far as this declaration goes, so ArrayOfMotorista and
// ArrayOfMotoristaContato cannot exchange items without a conversion written for it.
class MotoristaContato2;
class Schedule2;
class TerminalPorto2;
// A contract class in spite of its prefix, which marks enumerations elsewhere in this header;
// hence its array holds pointers.
class TipoOperacao2;
// Not to be mixed up with the enumeration TipoCompraValePedagio; its array shares NsMDFe with that
// of CIOT2.
class ValePedagio2;
// The enumeration TipoVeiculo is a separate type, registered under another namespace than
// ArrayOfVeiculo.
class Veiculo2;

// Dominio.Enumeradores
TALVO_SOAP_ENUM(StatusMDFe, Todos, EmDigitacao, Pendente, Enviado, Autorizado, EmEncerramento, Encerrado, EmCancelamento, Cancelado, Rejeicao, EmitidoContingencia, AguardandoCompraValePedagio, EventoInclusaoMotoristaEnviado)
TALVO_SOAP_ENUM(TipoCompraValePedagio, Nenhum, Cartao, Tag, Cupom)
TALVO_SOAP_ENUM(TipoPessoa, Fisica, Juridica)
TALVO_SOAP_ENUM(TipoProprietarioVeiculo, TACAgregado, TACIndependente, Outros)
TALVO_SOAP_ENUM(UnidadeMedida, M3, KG, TON, UN, LT, MMBTU, M3_ST)

// Dominio.ObjetosDeValor.Embarcador.Enumeradores
TALVO_SOAP_ENUM(DirecaoViagemMultimodal, Todos, Norte, Sul, Leste, Oeste)
TALVO_SOAP_ENUM(Escolaridade, SemInstrucaoFormal, EnsinoFundamental, EnsinoMedio, EnsinoSuperior, PosGraduacao, Mestrado, Doutorado)
TALVO_SOAP_ENUM(EstadoCivil, Outros, Solteiro, Casado, Divorciado, Desquitado, Viuvo)
TALVO_SOAP_ENUM(IndicadorIE, ContribuinteICMS, ContribuinteIsento, NaoContribuinte)
TALVO_SOAP_ENUM(ModalPropostaMultimodal, Nenhum, PortoPorta, PortaPorto, PortaPorta, PortoPorto)
TALVO_SOAP_ENUM(ModoCompraValePedagioTarget, CartaoTarget, PedagioTagViaFacil, PedagioTagVeloe, PedagioTagMoveMais)
TALVO_SOAP_ENUM(ParametroRateioFormula, todos, peso, distancia, porNotaFiscal, ValorMercadoria, porCTe, porValorCTe, MetroCubico, porFracionadaTonelada, porFracionadaMetroCubico, PesoLiquido, Volume)
TALVO_SOAP_ENUM(RegimeTributario, NaoInformado, SimplesNacional, LucroReal, LucroPresumido)
TALVO_SOAP_ENUM(TipoCarroceria, NaoAplicavel, Aberta, FechadaBau, Graneleira, PortaContainer, Utilitario, Sider, Todos)
TALVO_SOAP_ENUM(TipoCobrancaMultimodal, Nenhum, BLLongoCurso, NotaFiscalServico, CTeRodoviario, CTeMultimodal, CTEAquaviario)
TALVO_SOAP_ENUM(TipoContaBanco, Nenhum, Corrente, Poupança, Salario)
TALVO_SOAP_ENUM(TipoDocumentoRetorno, Nenhum, PDF, XML, Todos)
TALVO_SOAP_ENUM(TipoEmbarcacao, Nenhum, Alvarenga, Barcaca, BarcacaPropulsada, Cargueiro, CatamaraMisto, CatamaraPassageiros, ChataCargueira, ChataGraneleira, ChataMista, ChataTanque, Empurrador, Estimulacao, FerryBoat, Flotel, Flutuante, CabreaGuindaste, LanchaMista, LanchaPassageiros, LanchaPratico, ManuseioDeEspias, Pesquisa, Rebocador, Suprimento, Transbordador, CargaPesada, Frigorifico, Glp, Graneleiro, MineroPetroleiro, MultiProposito, NavioCisterna, Passageiros, Petroleiro, PortaConteiner, TanqueQuimico, RoRo, Draga, Outros, Balsa, Dsv, Swath, Rov, Ahts, Ut4000, Ut750, Rsv, TanqueGlp, PatrolVessel, TanqueGnl, LançamentoDeLinhas, BarcoAMotor, BalsaMotorizada, Mpsv, Pesqueiro, Psv)
TALVO_SOAP_ENUM(TipoEmissaoCTeDocumentos, NaoInformado, EmitePorPedidoAgrupado, EmitePorNotaFiscalAgrupada, EmitePorNotaFiscalIndividual, EmitePorPedidoIndividual, EmitePorNotaFiscalAgrupadaEntrePedidos)
TALVO_SOAP_ENUM(TipoFavorecidoCIOT, Transportador, Motorista)
TALVO_SOAP_ENUM(TipoInclusaoPedagioBaseCalculoICMS, UsarPadrao, SempreIncluir, NuncaIncluir)
TALVO_SOAP_ENUM(TipoModalMDFe, Todos, Rodoviario, Aquaviario)
TALVO_SOAP_ENUM(TipoModeloVeicularCarga, SemModeloVeicular, Todos, Geral, Reboque, Tracao)
TALVO_SOAP_ENUM(TipoMotorista, Todos, Proprio, Terceiro)
TALVO_SOAP_ENUM(TipoPagamentoCIOT, SemPgto, Cartao, Deposito, Transferencia)
TALVO_SOAP_ENUM(TipoParentesco, Nenhum, Outro, Pai, Mae, Filhos, Irmao, Avo, Neto, Tio, Sobrinho, Bisavo, Bisneto, Primo, Trisavo, Trineto, TioAvo, SobrinhoNeto, Esposo)
TALVO_SOAP_ENUM(TipoPropostaMultimodal, Nenhum, CargaFechada, CargaFracionada, Feeder, VAS, TakePayFeeder, TAkePayCabotagem, NoShowCabotagem, FaturamentoContabilidade)
TALVO_SOAP_ENUM(TipoPropriedadeVeiculo, Proprio, Terceiros)
TALVO_SOAP_ENUM(TipoRodado, NaoAplicavel, Truck, Toco, CavaloMecanico, VAN, Utilitario, Outros)
TALVO_SOAP_ENUM(TipoServicoMultimodal, Nenhum, Normal, Subcontratacao, RedespachoIntermediario, VinculadoMultimodalTerceiro, VinculadoMultimodalProprio, Redespacho)
TALVO_SOAP_ENUM(TipoVeiculo, Tracao, Reboque)

// Dominio.ObjetosDeValor.Enumerador
TALVO_SOAP_ENUM(OrgaoEmissorRG, Nenhum, SSP, CNH, MMA, DIC, POF, IFP, POM, IPF, SES, MAE, MEX, SJS, SJ, SPTC, SECC, SEJUSP)

// Arrays of contracts, in the namespace of their items.
TALVO_SOAP_ARRAY(ArrayOfAnexo, Anexo2*)
TALVO_SOAP_ARRAY(ArrayOfDivisaoCapacidadeModeloVeicular, DivisaoCapacidadeModeloVeicular2*)
TALVO_SOAP_ARRAY(ArrayOfModeloVeicular, ModeloVeicular2*)
TALVO_SOAP_ARRAY(ArrayOfMotorista, Motorista2*)
TALVO_SOAP_ARRAY(ArrayOfMotoristaContato, MotoristaContato2*)
TALVO_SOAP_ARRAY(ArrayOfSchedule, Schedule2*)
TALVO_SOAP_ARRAY(ArrayOfTerminalPorto, TerminalPorto2*)
TALVO_SOAP_ARRAY(ArrayOfTipoOperacao, TipoOperacao2*)
TALVO_SOAP_ARRAY(ArrayOfEquipamento, Equipamento2*)
TALVO_SOAP_ARRAY(ArrayOfVeiculo, Veiculo2*)
TALVO_SOAP_ARRAY(ArrayOfDadosBancarios, DadosBancarios2*)
TALVO_SOAP_ARRAY(ArrayOfCIOT, CIOT2*)
TALVO_SOAP_ARRAY(ArrayOfValePedagio, ValePedagio2*)
TALVO_SOAP_ARRAY(ArrayOfMDFe, MDFe2*)

// Arrays of simple values (serialization arrays namespace) and the byte stream.
TALVO_SOAP_ARRAY(ArrayOfstring, QString)
TALVO_SOAP_ARRAY(ArrayOfint, std::int32_t)
TALVO_SOAP_BYTES(StreamBody)

// RegisterXSInfo of every enumeration, array type and StreamBody of the unit.
void RegistraTiposValoresWSMDFe(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSMDFe
