/*
 * Supplies the member lists of the contracts as function-like macros, which produce no code until
 * one is called with a row macro for X. Each row hands X a type, a member name, a mark such as Opt
 * or ReqNil and, for arrays, an item name, so one list can serve several expansions for the same
 * class. The types are bare tokens here and need to be declared only where a table is expanded.
 * The macros at the end spell out no rows: they pass X on to the shared answer and page tables,
 * together with the array or class to carry.
 */
#pragma once
// Member tables of the contracts only the cargo service has: load integration, booking and
// cancellation, transport documents, groupings, toll vouchers, parties and places of a load,
// loadings, freight splits, and the service's answers. The same form as the shared tables:
// members in wire order (the booking records keep the order the service gives, and only their
// members are required), an array row ending with the item name of its elements.

#include "soap_contracts/Retornos.h"

// ---------------------------------------------------------------------------------------
// Loads, bookings, cancellations, transport documents, groupings and toll vouchers.

// A booking's portage: freight, routing and cargo details, every member always sent.
#define TALVO_MEMBROS_BOOKING_PORTAGE(X)                              \
    X(BookingPortageFreight2*, Freight, ReqNil)                       \
    X(BookingPortageRoutingInformation2*, RoutingInformation, ReqNil) \
    X(BookingPortageCargoDetails2*, CargoDetails, ReqNil)

// A booking's container.
#define TALVO_MEMBROS_BOOKING_CONTAINER(X)                 \
    X(BookingContainerDetails2*, ContainerDetails, ReqNil)

// The protocol of a documentation; a 64-bit number.
#define TALVO_MEMBROS_PROTOCOLOS_DOCUMENTOS(X) \
    X(std::int64_t, Protocolo, Opt)

// The outcome of one CT-e or NFS-e of an order in a load summary.
#define TALVO_MEMBROS_DOCUMENTO(X)     \
    X(QString, ChaveCTe, OptNil)       \
    X(QString, CodigoMensagem, OptNil) \
    X(QString, Mensagem, OptNil)       \
    X(QString, Status, OptNil)

// A bill's cancellation as sent to the service.
#define TALVO_MEMBROS_ENVIO_CANCELAMENTO_CTE(X)            \
    X(QString, Cancelado, OptNil)                          \
    X(QString, ChaveCTe, OptNil)                           \
    X(talvo::soap::TXSDateTime*, DataAnulacao, OptNil)     \
    X(talvo::soap::TXSDateTime*, DataCancelamento, OptNil) \
    X(talvo::soap::TXSDateTime*, DataRetornoSefaz, OptNil) \
    X(QString, MensagemRetornoSefaz, OptNil)               \
    X(QString, ObservacaoCancelamento, OptNil)             \
    X(QString, ProtocoloCancelamentoInutilizacao, OptNil)  \
    X(QString, Status, OptNil)

// One status step of a pre-load, date and time as text.
#define TALVO_MEMBROS_ATUALIZACAO_STATUS_ETAPA(X) \
    X(QString, Data, OptNil)                      \
    X(QString, Hora, OptNil)                      \
    X(QString, Status, OptNil)

// A grouping of loads: its orders, routing, carrier and vehicle.
#define TALVO_MEMBROS_AGRUPADOR(X)                                    \
    X(QString, CodigoAgrupador, OptNil)                               \
    X(QString, DataPrevisaoInicioViagem, OptNil)                      \
    X(ArrayOfPedidoAgrupamento, Pedidos, OptNil, "PedidoAgrupamento") \
    X(ArrayOfRoteirizacao, Roteirizacao, OptNil, "Roteirizacao")      \
    X(QString, TipoViagem, OptNil)                                    \
    X(Empresa3*, Transportadora, OptNil)                              \
    X(Veiculo4*, Veiculo, OptNil)

// The codes a load is looked up by.
#define TALVO_MEMBROS_CODIGOS_INTEGRACAO(X)    \
    X(QString, CodigoIntegracaoFilial, OptNil) \
    X(QString, NumeroCarga, OptNil)            \
    X(QString, NumeroPedidoEmbarcador, OptNil)

// A port of a load's voyage.
#define TALVO_MEMBROS_PORTO_VIAGEM(X) \
    X(QString, Codigo, OptNil)        \
    X(QString, Descricao, OptNil)     \
    X(QString, Pais, OptNil)          \
    X(QString, SiglaPais, OptNil)

// The ship of a load's voyage with its deadlines as text.
#define TALVO_MEMBROS_NAVIO_VIAGEM(X)  \
    X(QString, Codigo, OptNil)         \
    X(QString, DataDeadLCarga, OptNil) \
    X(QString, DataDeadLine, OptNil)   \
    X(QString, Nome, OptNil)

// The inland leg of a load.
#define TALVO_MEMBROS_IN_LAND(X)  \
    X(QString, Codigo, OptNil)    \
    X(QString, Descricao, OptNil)

// The transport way of a load.
#define TALVO_MEMBROS_VIA_TRANSPORTE(X) \
    X(QString, Codigo, OptNil)          \
    X(QString, Descricao, OptNil)

// A booked container's gate and yard dates, terminal and seal, in the service's order.
#define TALVO_MEMBROS_BOOKING_CONTAINER_DETAILS(X)            \
    X(talvo::soap::TXSDateTime*, EmptyGate, Req)              \
    X(QString, TerminalName, ReqNil)                          \
    X(talvo::soap::TXSDateTime*, ContainerAtCY, Req)          \
    X(QString, ContainerNumber, ReqNil)                       \
    X(QString, SealNumber, ReqNil)                            \
    X(talvo::soap::TXSDateTime*, EmptyGateInDestination, Req)

// The maritime status of a booking, in the service's order.
#define TALVO_MEMBROS_BOOKING_STATUS_MARITME(X)       \
    X(QString, StatusCode, ReqNil)                    \
    X(talvo::soap::TXSDateTime*, StatusDateTime, Req) \
    X(QString, UTCTimeDifference, ReqNil)             \
    X(QString, StatusLocation, ReqNil)                \
    X(QString, StatusRemarks, ReqNil)

// The air status of a booking, in the service's order.
#define TALVO_MEMBROS_BOOKING_STATUS_AIR(X)           \
    X(QString, StatusCode, ReqNil)                    \
    X(talvo::soap::TXSDateTime*, StatusDateTime, Req) \
    X(QString, UTCTimeDifference, ReqNil)             \
    X(QString, StatusLocation, ReqNil)

// The species of a load's goods.
#define TALVO_MEMBROS_ESPECIE(X)  \
    X(QString, Codigo, OptNil)    \
    X(QString, Descricao, OptNil)

// The customs broker of a load.
#define TALVO_MEMBROS_DESPACHANTE(X) \
    X(QString, Codigo, OptNil)       \
    X(QString, Descricao, OptNil)

// A container's boarding.
#define TALVO_MEMBROS_EMBARQUE_CONTAINER(X)       \
    X(QString, CodigoIntegracaoContainer, OptNil) \
    X(QString, DataEmbarque, OptNil)              \
    X(QString, Descricao, OptNil)

// A whole load with its branch and orders.
#define TALVO_MEMBROS_CARGA_INTEGRACAO_COMPLETA(X) \
    X(QString, DataCriacaoCarga, OptNil)           \
    X(bool, FecharCargaAutomaticamente, OptNil)    \
    X(Filial4*, Filial, OptNil)                    \
    X(QString, NumeroCarga, OptNil)                \
    X(QString, NumeroPreCarga, OptNil)             \
    X(ArrayOfPedido, Pedidos, OptNil, "Pedido")

// A justification; the integration code keeps the service's spelling.
#define TALVO_MEMBROS_JUSTIFICATIVA(X)   \
    X(std::int32_t, Codigo, Opt)         \
    X(QString, CodigoIntegradao, OptNil) \
    X(QString, Descricao, OptNil)

// The loading blocks of one order.
#define TALVO_MEMBROS_BLOCOS_PEDIDOS_CARREGAMENTO(X)                             \
    X(ArrayOfBlocoCarregamento, BlocosCarregamento, OptNil, "BlocoCarregamento") \
    X(std::int32_t, ProtocoloPedido, Opt)

// A block of a load assembly.
#define TALVO_MEMBROS_BLOCO_CARREGAMENTO_MONTAGEM_CARGA(X) \
    X(QString, Bloco, OptNil)                              \
    X(std::int32_t, Codigo, Opt)

// Additional information of a transport document.
#define TALVO_MEMBROS_INFORMACOES_ADICIONAIS(X) \
    X(QString, GlobalStatus, OptNil)

// The type of a transport document.
#define TALVO_MEMBROS_TIPO_DT(X)         \
    X(QString, CodigoIntegracao, OptNil) \
    X(QString, Descricao, OptNil)

// A business unit.
#define TALVO_MEMBROS_UNIDADE_NEGOCIO(X) \
    X(QString, CodigoIntegracao, OptNil) \
    X(QString, Descricao, OptNil)

// A vehicle of a transport document: a plate and trailers of the same kind.
#define TALVO_MEMBROS_VEICULO_REST(X)              \
    X(QString, Placa, OptNil)                      \
    X(ArrayOfVeiculo, Reboques, OptNil, "Veiculo")

// An order of a transport document with its stages and route type.
#define TALVO_MEMBROS_PEDIDO_CORVANTA(X)    \
    X(QString, ProtocoloPedido, OptNil)     \
    X(ArrayOfStage, Stage, OptNil, "Stage") \
    X(TipoPercurso2*, TipoPercurso, OptNil)

// A driver of a transport document.
#define TALVO_MEMBROS_MOTORISTA_REST(X) \
    X(QString, CPF, OptNil)             \
    X(QString, Nome, OptNil)

// A load's transport document; its dates are text.
#define TALVO_MEMBROS_DOCUMENTO_TRANSPORTE(X)                 \
    X(QString, DataCriacaoCarga, OptNil)                      \
    X(QString, DataInicioCarregamento, OptNil)                \
    X(QString, DataTerminoCarregamento, OptNil)               \
    X(bool, DocumentoGlobalizado, Opt)                        \
    X(QString, ExternalID1, OptNil)                           \
    X(QString, ExternalID2, OptNil)                           \
    X(Filial3*, Filial, OptNil)                               \
    X(InformacoesAdicionais2*, InformacoesAdicionais, OptNil) \
    X(ArrayOfstring, Lacres, OptNil, "string")                \
    X(ArrayOfMotorista, Motoristas, OptNil, "Motorista")      \
    X(QString, NumeroCarga, OptNil)                           \
    X(ArrayOfPedido2, Pedido, OptNil, "Pedido")               \
    X(TipoCargaEmbarcador2*, TipoCargaEmbarcador, OptNil)     \
    X(TipoDT2*, TipoDT, OptNil)                               \
    X(TipoOperacao2*, TipoOperacao, OptNil)                   \
    X(Empresa3*, TransportadoraEmitente, OptNil)              \
    X(UnidadeNegocio2*, UnidadeNegocio, OptNil)               \
    X(Veiculo3*, Veiculo, OptNil)

// The route type of an order.
#define TALVO_MEMBROS_TIPO_PERCURSO(X) \
    X(std::int32_t, Codigo, Opt)       \
    X(QString, Descricao, OptNil)

// A delivery channel.
#define TALVO_MEMBROS_CANAL_ENTREGA(X)   \
    X(QString, CodigoIntegracao, OptNil) \
    X(QString, Descricao, OptNil)        \
    X(Filial4*, Filial, OptNil)

// A sales channel.
#define TALVO_MEMBROS_CANAL_VENDA(X)     \
    X(QString, CodigoIntegracao, OptNil) \
    X(QString, Descricao, OptNil)        \
    X(Filial4*, Filial, OptNil)

// A change to an order.
#define TALVO_MEMBROS_ALTERACAO_PEDIDO(X)            \
    X(QString, Companhia, OptNil)                    \
    X(QString, DataPrevisaoEntrega, OptNil)          \
    X(Pessoa2*, Destinatario, OptNil)                \
    X(QString, ETA, OptNil)                          \
    X(QString, Navio, OptNil)                        \
    X(QString, Ordem, OptNil)                        \
    X(talvo::soap::TXSDecimal*, PesoBrutoTotal, Opt) \
    X(QString, PortoChegada, OptNil)                 \
    X(QString, PortoSaida, OptNil)                   \
    X(std::int32_t, ProtocoloIntegracaoPedido, Opt)  \
    X(Pessoa2*, Recebedor, OptNil)                   \
    X(Pessoa2*, Remetente, OptNil)                   \
    X(QString, Reserva, OptNil)                      \
    X(QString, Resumo, OptNil)                       \
    X(QString, Temperatura, OptNil)                  \
    X(QString, TipoEmbarque, OptNil)                 \
    X(QString, Vendedor, OptNil)

// A load's cancellation with its bills' cancellations and registrations.
#define TALVO_MEMBROS_ENVIO_CANCELAMENTO_CARGA(X)                                                   \
    X(ArrayOfEnvioCancelamentoAverbacaoCTe, AverbacaoCTes, OptNil, "EnvioCancelamentoAverbacaoCTe") \
    X(ArrayOfEnvioCancelamentoCTe, CTes, OptNil, "EnvioCancelamentoCTe")                            \
    X(bool, CancelarDocumentosEmitidosNoEmbarcador, Opt)                                            \
    X(talvo::soap::TXSDateTime*, DataCancelamento, OptNil)                                          \
    X(bool, DuplicarCarga, Opt)                                                                     \
    X(bool, EnviouAverbacoesCTesParaCancelamento, Opt)                                              \
    X(Justificativa2*, Justificativa, OptNil)                                                       \
    X(JustificativaCancelamento2*, JustificativaCancelamento, OptNil)                               \
    X(bool, LiberarPedidosParaMontagemCarga, Opt)                                                   \
    X(QString, MotivoCancelamento, OptNil)                                                          \
    X(QString, OperadorResponsavel, OptNil)                                                         \
    X(std::int32_t, ProtocoloCarga, Opt)                                                            \
    X(SituacaoCancelamentoCarga, Situacao, Opt)                                                     \
    X(SituacaoCarga, SituacaoCargaNoCancelamento, Opt)                                              \
    X(TipoCancelamentoCarga, Tipo, Opt)                                                             \
    X(QString, Usuario, OptNil)

// The cancellation of a bill's insurance registration.
#define TALVO_MEMBROS_ENVIO_CANCELAMENTO_AVERBACAO_CTE(X) \
    X(QString, ChaveCTe, OptNil)                          \
    X(std::int32_t, CodigoIntegracao, Opt)                \
    X(QString, CodigoRetorno, OptNil)                     \
    X(talvo::soap::TXSDateTime*, DataRetorno, OptNil)     \
    X(QString, MensagemRetorno, OptNil)                   \
    X(QString, Protocolo, OptNil)                         \
    X(StatusAverbacaoCTe, Status, Opt)                    \
    X(TipoAverbacaoCTe, Tipo, Opt)

// The justification of a cancellation; the integration code keeps the service's spelling.
#define TALVO_MEMBROS_JUSTIFICATIVA_CANCELAMENTO(X) \
    X(std::int32_t, Codigo, Opt)                    \
    X(QString, CodigoIntegradao, OptNil)            \
    X(QString, Descricao, OptNil)

// A load summary with its orders.
#define TALVO_MEMBROS_CARGA_RESUMO(X)            \
    X(QString, NumeroCarga, OptNil)              \
    X(ArrayOfPedido3, Pedidos, OptNil, "Pedido") \
    X(std::int32_t, Protocolo, Opt)              \
    X(QString, Situacao, OptNil)

// An order of a load summary with its bills and service invoices.
#define TALVO_MEMBROS_PEDIDO_RESUMO(X)             \
    X(ArrayOfDocumento, CTe, OptNil, "Documento")  \
    X(ArrayOfDocumento, NFSe, OptNil, "Documento") \
    X(QString, NumeroPedidoEmbarcador, OptNil)     \
    X(std::int32_t, Protocolo, Opt)

// A load cancelled by its carrier.
#define TALVO_MEMBROS_CARGA_CANCELAMENTO_CARGA_CANCELAMENTO(X) \
    X(talvo::soap::TXSDateTime*, DataCancelamento, OptNil)     \
    X(QString, MotivoCancelamento, OptNil)                     \
    X(bool, PossuiDocumentoCancelado, Opt)                     \
    X(std::int32_t, ProtocoloCancelamento, Opt)                \
    X(std::int32_t, ProtocoloCarga, Opt)

// A stage of an order of a transport document.
#define TALVO_MEMBROS_STAGE(X)                  \
    X(QString, Agrupamento, OptNil)             \
    X(CanalEntrega2*, CanalEntrega, OptNil)     \
    X(CanalVenda2*, CanalVenda, OptNil)         \
    X(talvo::soap::TXSDecimal*, Distancia, Opt) \
    X(Cliente2*, Expedidor, OptNil)             \
    X(ModeloVeicular2*, ModeloVeicular, OptNil) \
    X(bool, NaoPossuiValePedagio, Opt)          \
    X(QString, NumeroStage, OptNil)             \
    X(std::int32_t, NumeroVeiculo, Opt)         \
    X(std::int32_t, OrdemEntrega, Opt)          \
    X(Cliente2*, Recebedor, OptNil)             \
    X(bool, RelevanciaCusto, Opt)               \
    X(enum TipoModal, TipoModal, Opt)           \
    X(Vazio, TipoPercurso, Opt)

// A routing step of a grouping.
#define TALVO_MEMBROS_ROTEIRIZACAO(X)                 \
    X(QString, DataInicioDescarregamento, OptNil)     \
    X(QString, DataPrevisaoChegada, OptNil)           \
    X(Pessoa2*, Destinatario, OptNil)                 \
    X(QString, IdEntrega, OptNil)                     \
    X(QString, JanelaDeRecebimento, OptNil)           \
    X(std::int32_t, Sequencia, Opt)                   \
    X(std::int32_t, TempoDescarregamentoMinutos, Opt)

// A grouped order with its invoices.
#define TALVO_MEMBROS_PEDIDO_AGRUPAMENTO(X)                  \
    X(QString, DataCarregamento, OptNil)                     \
    X(QString, DataPrevisaoEntrega, OptNil)                  \
    X(Pessoa2*, Expedidor, OptNil)                           \
    X(std::int32_t, IDIntegracao, Opt)                       \
    X(ArrayOfNotaFiscal2, NotasFiscal, OptNil, "NotaFiscal") \
    X(QString, NumeroCarga, OptNil)                          \
    X(QString, NumeroPedido, OptNil)                         \
    X(bool, PedidoDeEncaixe, Opt)                            \
    X(Pessoa2*, Recebedor, OptNil)                           \
    X(bool, Reentrega, Opt)

// A child load awaiting integration.
#define TALVO_MEMBROS_CARGA_FILHA_AGUARDANDO_INTEGRACAO(X) \
    X(std::int32_t, ProtocoloCarga, Opt)

// The situation of a load.
#define TALVO_MEMBROS_CARGA_SITUACAO(X)       \
    X(QString, Mensagem, OptNil)              \
    X(QString, NumeroCarga, OptNil)           \
    X(std::int32_t, ProtocoloCarga, Opt)      \
    X(enum SituacaoCarga, SituacaoCarga, Opt)

// A grouped load awaiting integration, with its child loads.
#define TALVO_MEMBROS_CARGA_AGRUPADA_AGUARDANDO_INTEGRACAO(X)                                        \
    X(ArrayOfCargaFilhaAguardandoIntegracao, CargasFilhas, OptNil, "CargaFilhaAguardandoIntegracao") \
    X(std::int32_t, ProtocoloCarga, Opt)

// An order's data for a freight pre-calculation.
#define TALVO_MEMBROS_CARGA_PRE_CALCULO_FRETE_DADOS_PEDIDO(X) \
    X(talvo::soap::TXSDecimal*, PesoCargaPedido, Opt)         \
    X(std::int32_t, ProtocoloPedido, Opt)

// A freight pre-calculation of a load.
#define TALVO_MEMBROS_CARGA_PRE_CALCULO_FRETE(X)                                                       \
    X(ArrayOfCargaPreCalculoFreteDadosPedido, DadosPedidos, OptNil, "CargaPreCalculoFreteDadosPedido") \
    X(std::int32_t, ProtocoloCarga, Opt)                                                               \
    X(QString, ProtocoloTipoOperacao, OptNil)

// The freight route of a load.
#define TALVO_MEMBROS_CARGA_ROTA_FRETE(X)                                    \
    X(QString, Polilinha, OptNil)                                            \
    X(std::int32_t, ProtocoloCarga, Opt)                                     \
    X(std::int32_t, TempoViagemMinutos, Opt)                                 \
    X(enum TipoUltimoPontoRoteirizacao, TipoUltimoPontoRoteirizacao, OptNil)

// A toll plaza of a toll voucher.
#define TALVO_MEMBROS_PRACA_VALE_PEDAGIO(X)    \
    X(std::int32_t, CodigoPraca, Opt)          \
    X(std::int32_t, ConcessionariaCodigo, Opt) \
    X(QString, ConcessionariaNome, OptNil)     \
    X(QString, NomePraca, OptNil)              \
    X(QString, NomeRodovia, OptNil)            \
    X(talvo::soap::TXSDecimal*, Valor, Opt)

// A toll voucher with its plazas.
#define TALVO_MEMBROS_VALE_PEDAGIO_CARGA(X)                                   \
    X(bool, CompraComEixosSuspensos, Opt)                                     \
    X(QString, NumeroValePedagio, OptNil)                                     \
    X(QString, Observacao, OptNil)                                            \
    X(ArrayOfPracaValePedagio, PracasValePedagio, OptNil, "PracaValePedagio") \
    X(std::int32_t, ProtocoloCarga, Opt)                                      \
    X(std::int32_t, QuantidadeEixos, Opt)                                     \
    X(TipoIntegracao, TipoIntegradora, Opt)                                   \
    X(talvo::soap::TXSDecimal*, ValorTotalValePedagio, Opt)

// The cargo details of a booking's portage, in the service's order.
#define TALVO_MEMBROS_BOOKING_PORTAGE_CARGO_DETAILS(X) \
    X(std::int32_t, TotalNumberOfPackages, Req)

// The routing of a booking's portage, ports spelt as the service does.
#define TALVO_MEMBROS_BOOKING_PORTAGE_ROUTING_INFORMATION(X) \
    X(std::int32_t, RoutingCode, Req)                        \
    X(std::int32_t, VoyageNo, Req)                           \
    X(QString, VesselName, ReqNil)                           \
    X(QString, PortOfoadingLocation, ReqNil)                 \
    X(talvo::soap::TXSDateTime*, PortOfLoading, Req)         \
    X(QString, PortOfDischargLocation, ReqNil)               \
    X(talvo::soap::TXSDateTime*, PortOfDischarge, Req)

// The freight of a booking's portage, in the service's order.
#define TALVO_MEMBROS_BOOKING_PORTAGE_FREIGHT(X)           \
    X(talvo::soap::TXSDateTime*, BookingDate, Req)         \
    X(std::int32_t, BookingNumber, Req)                    \
    X(QString, Despachante, ReqNil)                        \
    X(QString, PortOfLoading, ReqNil)                      \
    X(talvo::soap::TXSDateTime*, PortOfLoadingETS, Req)    \
    X(talvo::soap::TXSDateTime*, PortOfDischargeETA, Req)  \
    X(talvo::soap::TXSDateTime*, RevisionOfDeparture, Req) \
    X(talvo::soap::TXSDateTime*, Departure, Req)           \
    X(talvo::soap::TXSDateTime*, RevisionArrival, Req)     \
    X(talvo::soap::TXSDateTime*, FinalArrival, Req)        \
    X(talvo::soap::TXSDateTime*, GateOutDestination, Req)  \
    X(QString, ShippingLineSCACCode, ReqNil)               \
    X(QString, OceanBLNo, ReqNil)                          \
    X(QString, VoyageNo, ReqNil)                           \
    X(QString, VesselName, ReqNil)                         \
    X(std::int32_t, ShipmentMovement, Req)                 \
    X(talvo::soap::TXSDateTime*, CargoDeadline, Req)       \
    X(talvo::soap::TXSDateTime*, DraftDeadline, Req)

// The transport data of a load: drivers, vehicle and carrier.
#define TALVO_MEMBROS_DADOS_TRANSPORTE(X)                 \
    X(ArrayOfMotorista2, Motoristas, OptNil, "Motorista") \
    X(QString, NumeroCarga, OptNil)                       \
    X(std::int32_t, ProtocoloCarga, Opt)                  \
    X(Veiculo4*, Reboque1, OptNil)                        \
    X(Veiculo4*, Reboque2, OptNil)                        \
    X(Empresa3*, Transportador, OptNil)                   \
    X(Veiculo4*, Veiculo, OptNil)

// A load of a carrier with its drivers and orders.
#define TALVO_MEMBROS_CARGA_CARGA(X)                      \
    X(bool, CargaDePreCarga, Opt)                         \
    X(QString, DataCriacaoCarga, OptNil)                  \
    X(QString, DataPrevisaoEntrega, OptNil)               \
    X(QString, Destino, OptNil)                           \
    X(QString, FilialOrigem, OptNil)                      \
    X(ArrayOfMotorista2, Motoristas, OptNil, "Motorista") \
    X(QString, NumeroCarga, OptNil)                       \
    X(QString, Origem, OptNil)                            \
    X(ArrayOfPedido, Pedidos, OptNil, "Pedido")           \
    X(std::int32_t, Protocolo, Opt)                       \
    X(TipoCargaEmbarcador2*, TipoCarga, OptNil)           \
    X(Empresa3*, Transportador, OptNil)                   \
    X(Veiculo4*, Veiculo, OptNil)

// The service's callback on a booking.
#define TALVO_MEMBROS_RETORNO_BOOKING(X)    \
    X(std::int32_t, CodigoMensagem, Opt)    \
    X(QString, Mensagem, OptNil)            \
    X(QString, ProtocoloReferencia, OptNil) \
    X(bool, Status, Opt)

// New dates of an order.
#define TALVO_MEMBROS_AJUSTE_DATAS_PEDIDO(X) \
    X(QString, DataPrevisaoEntrega, OptNil)  \
    X(QString, DataValidade, OptNil)         \
    X(std::int32_t, ProtocoloPedido, Opt)

// ---------------------------------------------------------------------------------------
// Branches and places of a load, customers, maritime data, documentation, freight routes,
// bookings, loadings and the load record, freight splits and fit-in loadings.

// A branch of a transport document.
#define TALVO_MEMBROS_FILIAL_OBJETOS_DE_VALOR(X) \
    X(QString, CNPJ, OptNil)                     \
    X(std::int32_t, Codigo, Opt)                 \
    X(QString, NomeFantasia, OptNil)             \
    X(QString, RazaoSocial, OptNil)

// A border crossing of a load.
#define TALVO_MEMBROS_FRONTEIRA(X)                \
    X(QString, CodigoFronteiraEmbarcador, OptNil) \
    X(QString, CodigoIntegracao, OptNil)          \
    X(QString, Descricao, OptNil)                 \
    X(Fronteira2*, FronteiraOutroLado, OptNil)    \
    X(Localidade2*, Localidade, OptNil)

// A sub-area of a customer.
#define TALVO_MEMBROS_SUBAREA_CLIENTE(X)        \
    X(QString, Area, OptNil)                    \
    X(std::int32_t, Codigo, Opt)                \
    X(double, CodigoCliente, Opt)               \
    X(QString, Descricao, OptNil)               \
    X(TipoTipoSubareaCliente, TipoSubarea, Opt)

// A customer: codes and coordinates as floating point, cities as open values.
#define TALVO_MEMBROS_CLIENTE(X)                                 \
    X(QString, Area, OptNil)                                     \
    X(QString, Bairro, OptNil)                                   \
    X(QString, CEP, OptNil)                                      \
    X(QString, CPFCNPJ, OptNil)                                  \
    X(QString, Cidade, OptNil)                                   \
    X(ArrayOfanyType, Cidades, OptNil, "anyType")                \
    X(QString, ClassificacaoPessoaCor, OptNil)                   \
    X(double, Codigo, Opt)                                       \
    X(std::int32_t, CodigoAtividade, Opt)                        \
    X(QString, CodigoIntegracao, OptNil)                         \
    X(std::int32_t, CodigoPais, Opt)                             \
    X(QString, Complemento, OptNil)                              \
    X(QString, DataCadastro, OptNil)                             \
    X(QString, DescricaoAtividade, OptNil)                       \
    X(QString, DescricaoPais, OptNil)                            \
    X(QString, Emails, OptNil)                                   \
    X(QString, EmailsContador, OptNil)                           \
    X(QString, EmailsContato, OptNil)                            \
    X(QString, EmailsTransportador, OptNil)                      \
    X(QString, Endereco, OptNil)                                 \
    X(bool, Exportacao, Opt)                                     \
    X(QString, IM, OptNil)                                       \
    X(QString, InscricaoSuframa, OptNil)                         \
    X(double, Latitude, Opt)                                     \
    X(std::int32_t, Localidade, Opt)                             \
    X(double, Longitude, Opt)                                    \
    X(QString, Nome, OptNil)                                     \
    X(QString, NomeFantasia, OptNil)                             \
    X(QString, Numero, OptNil)                                   \
    X(QString, NumeroDocumentoExportacao, OptNil)                \
    X(bool, PontoTransbordo, Opt)                                \
    X(QString, RGIE, OptNil)                                     \
    X(std::int32_t, Raio, Opt)                                   \
    X(QString, RazaoSocial, OptNil)                              \
    X(bool, SalvarEndereco, Opt)                                 \
    X(QString, SiglaPais, OptNil)                                \
    X(bool, StatusEmails, Opt)                                   \
    X(bool, StatusEmailsContador, Opt)                           \
    X(bool, StatusEmailsContato, Opt)                            \
    X(bool, StatusEmailsTransportador, Opt)                      \
    X(ArrayOfSubareaCliente, Subareas, OptNil, "SubareaCliente") \
    X(QString, Telefone1, OptNil)                                \
    X(QString, Telefone2, OptNil)                                \
    X(QString, Tipo, OptNil)                                     \
    X(enum TipoArea, TipoArea, Opt)                              \
    X(QString, UF, OptNil)

// The maritime transport data of a load.
#define TALVO_MEMBROS_DADOS_TRANSPORTE_MARITIMO(X)           \
    X(QString, CodigoContratoFOB, OptNil)                    \
    X(QString, CodigoIdentificacaoCarga, OptNil)             \
    X(QString, CodigoNCM, OptNil)                            \
    X(QString, CodigoPortoCarregamentoTransbordo, OptNil)    \
    X(QString, CodigoPortoDestinoTransbordo, OptNil)         \
    X(QString, CodigoRota, OptNil)                           \
    X(QString, CodigoViagem, OptNil)                         \
    X(QString, DataBooking, OptNil)                          \
    X(QString, DataDepositoContainer, OptNil)                \
    X(QString, DataETADestino, OptNil)                       \
    X(QString, DataETADestinoFinal, OptNil)                  \
    X(QString, DataETASegundaOrigem, OptNil)                 \
    X(QString, DataETASegundoDestino, OptNil)                \
    X(QString, DataETATransbordo, OptNil)                    \
    X(QString, DataETSTransbordo, OptNil)                    \
    X(QString, DataRetiradaContainerDestino, OptNil)         \
    X(QString, DescricaoIdentificacaoCarga, OptNil)          \
    X(QString, DescricaoPortoCarregamentoTransbordo, OptNil) \
    X(QString, DescricaoPortoDestinoTransbordo, OptNil)      \
    X(enum FretePrepaid, FretePrepaid, Opt)                  \
    X(QString, Halal, OptNil)                                \
    X(QString, Incoterm, OptNil)                             \
    X(QString, MensagemTransbordo, OptNil)                   \
    X(QString, MetragemCarga, OptNil)                        \
    X(QString, NomeNavioTransbordo, OptNil)                  \
    X(QString, NumeroBL, OptNil)                             \
    X(QString, NumeroViagem, OptNil)                         \
    X(QString, NumeroViagemTransbordo, OptNil)               \
    X(QString, SegundaDataDeadLineCarga, OptNil)             \
    X(QString, SegundaDataDeadLineDraf, OptNil)              \
    X(QString, TipoEnvio, OptNil)                            \
    X(QString, Transbordo, OptNil)

// The outcome of an order change.
#define TALVO_MEMBROS_RETORNO_ALTERACAO_PEDIDO(X)   \
    X(QString, MotivoRejeicao, OptNil)              \
    X(std::int32_t, ProtocoloIntegracaoPedido, Opt) \
    X(SituacaoAlteracaoPedido, Situacao, Opt)

// The details of a load's cancellation.
#define TALVO_MEMBROS_CARGA_CANCELAMENTO_CARGA(X)                \
    X(QString, DataCancelamento, OptNil)                         \
    X(QString, MotivoCancelamento, OptNil)                       \
    X(QString, MotivoRejeicaoCancelamento, OptNil)               \
    X(RetornoSolicitacaoCancelamento, SituacaoCancelamento, Opt) \
    X(QString, UsuarioERP, OptNil)                               \
    X(QString, UsuarioDuzidozeviruv, OptNil)

// A documentation and its protocol, a 64-bit number.
#define TALVO_MEMBROS_DOCUMENTACAO(X)                                       \
    X(QString, CPFOperadorCarga, OptNil)                                    \
    X(bool, CargaIMO, Opt)                                                  \
    X(QString, DataGeracao, OptNil)                                         \
    X(QString, EmailOperadorCarga, OptNil)                                  \
    X(QString, EmailOperadorTrakingDocumentacao, OptNil)                    \
    X(QString, NomeOperadorCarga, OptNil)                                   \
    X(Porto2*, PortoDestino, OptNil)                                        \
    X(Porto2*, PortoOrigem, OptNil)                                         \
    X(std::int64_t, Protocolo, Opt)                                         \
    X(enum SituacaoTrackingDocumentacao, SituacaoTrackingDocumentacao, Opt) \
    X(enum TipoIMO, TipoIMO, Opt)                                           \
    X(enum TipoTrackingDocumentacao, TipoTrackingDocumentacao, Opt)         \
    X(Viagem2*, Viagem, OptNil)

// A freight route; the open values and the situation keep the service's lower-case names.
#define TALVO_MEMBROS_FRETE_ROTA(X)                         \
    X(QString, Codigo, OptNil)                              \
    X(QString, DescricaoDestinos, OptNil)                   \
    X(QString, Destino, OptNil)                             \
    X(QString, ModeloVeicularCarga, OptNil)                 \
    X(QString, Origem, OptNil)                              \
    X(QString, Tabela, OptNil)                              \
    X(QString, TipoCarga, OptNil)                           \
    X(talvo::soap::TXSDecimal*, ValorFrete, Opt)            \
    X(talvo::soap::TXSDecimal*, ValorFreteAPagar, Opt)      \
    X(talvo::soap::TXSDecimal*, ValorFreteLeilao, Opt)      \
    X(talvo::soap::TXSDecimal*, ValorFreteOperador, Opt)    \
    X(talvo::soap::TXSDecimal*, ValorFreteTabelaFrete, Opt) \
    X(talvo::soap::TXSDecimal*, ValorPedagio, Opt)          \
    X(QVariant, rotaSemFrete, OptNil)                       \
    X(SituacaoRetornoFreteRota, situacao, Opt)              \
    X(QVariant, tabelas, OptNil)

// A load's documents: the bills.
#define TALVO_MEMBROS_CARGA_DOCUMENTOS(X)                  \
    X(ArrayOfCTe2, Conhecimentos, OptNil, "CTe")           \
    X(talvo::soap::TXSDecimal*, PesoBruto, Opt)            \
    X(talvo::soap::TXSDecimal*, PesoLiquido, Opt)          \
    X(std::int32_t, ProtocoloCarga, Opt)                   \
    X(talvo::soap::TXSDecimal*, ValorFrete, Opt)           \
    X(talvo::soap::TXSDecimal*, ValorFreteAPagar, Opt)     \
    X(talvo::soap::TXSDecimal*, ValorFreteEmbarcador, Opt) \
    X(talvo::soap::TXSDecimal*, ValorFreteLiquido, Opt)    \
    X(talvo::soap::TXSDecimal*, ValorICMS, Opt)

// The status of a booking, maritime and air.
#define TALVO_MEMBROS_BOOKING_STATUS(X)              \
    X(std::int32_t, ShipmentStatus, Req)             \
    X(BookingStatusMaritme2*, StatusMaritme, ReqNil) \
    X(BookingStatusAir2*, StatusAir, ReqNil)

// A booking, every member always sent in the service's order.
#define TALVO_MEMBROS_BOOKING(X)                     \
    X(QString, ProtocolReferenceIntegration, ReqNil) \
    X(QString, ClientReference, ReqNil)              \
    X(QString, Reference, ReqNil)                    \
    X(std::int32_t, ModeOfTransport, Req)            \
    X(std::int32_t, TypeOfTransport, Req)            \
    X(BookingStatus2*, Status, ReqNil)               \
    X(BookingPortage2*, Portage, ReqNil)             \
    X(BookingContainer2*, Container, ReqNil)

// A postal shipment of a load.
#define TALVO_MEMBROS_POSTAGEM_CORREIOS(X)     \
    X(QString, NumeroEtiqueta, OptNil)         \
    X(QString, NumeroPedidoEmbarcador, OptNil) \
    X(QString, PLP, OptNil)

// A rollover of a load with its transhipments.
#define TALVO_MEMBROS_CARGA_ATUALIZACAO_ROLAGEM(X)         \
    X(Container2*, Container, OptNil)                      \
    X(QString, Lacre1, OptNil)                             \
    X(QString, Lacre2, OptNil)                             \
    X(QString, Lacre3, OptNil)                             \
    X(QString, NumeroCarga, OptNil)                        \
    X(Porto2*, PortoDestino, OptNil)                       \
    X(Porto2*, PortoOrigem, OptNil)                        \
    X(std::int32_t, ProtocoloCarga, Opt)                   \
    X(TerminalPorto2*, TerminalPortoDestino, OptNil)       \
    X(TerminalPorto2*, TerminalPortoOrigem, OptNil)        \
    X(ArrayOfTransbordo, Transbordo, OptNil, "Transbordo") \
    X(Viagem2*, Viagem, OptNil)

// A loading of a load assembly with its order blocks and order protocols.
#define TALVO_MEMBROS_CARREGAMENTO_CARGA(X)                                                             \
    X(ArrayOfBlocosPedidosCarregamento, BlocosPedidosCarregamento, OptNil, "BlocosPedidosCarregamento") \
    X(QString, CodigoIntegracaoFilial, OptNil)                                                          \
    X(QString, CodigoIntegracaoTipoCarga, OptNil)                                                       \
    X(QString, CodigoIntegracaoTipoOperacao, OptNil)                                                    \
    X(QString, CodigoModeloVeicular, OptNil)                                                            \
    X(Motorista6*, Motorista, OptNil)                                                                   \
    X(QString, NumeroCarregamento, OptNil)                                                              \
    X(QString, Observacao, OptNil)                                                                      \
    X(std::int32_t, ProtocoloCarregamento, Opt)                                                         \
    X(std::int32_t, ProtocoloIntegracaoCarga, Opt)                                                      \
    X(QString, ProtocoloPreCarga, OptNil)                                                               \
    X(ArrayOfint, ProtocolosPedidos, OptNil, "int")                                                     \
    X(Veiculo4*, Reboque1, OptNil)                                                                      \
    X(Veiculo4*, Veiculo, OptNil)

// A distribution of a load.
#define TALVO_MEMBROS_DISTRIBUICAO(X)               \
    X(TipoOperacao2*, TipoOperacao, OptNil)         \
    X(Empresa3*, TransportadorDistribuidor, OptNil) \
    X(Veiculo4*, Veiculo, OptNil)

// A detail code of a load (delivery, period, zone).
#define TALVO_MEMBROS_TIPO_DETALHE(X)    \
    X(QString, CodigoIntegracao, OptNil) \
    X(QString, Descricao, OptNil)

// A temperature range.
#define TALVO_MEMBROS_FAIXA_TEMPERATURA(X) \
    X(QString, CodigoIntegracao, OptNil)   \
    X(QString, Descricao, OptNil)

// The firm responsible for a load.
#define TALVO_MEMBROS_EMPRESA_RESPONSAVEL(X) \
    X(QString, CodigoIntegracao, OptNil)     \
    X(QString, Descricao, OptNil)

// A dock.
#define TALVO_MEMBROS_DOCA(X)            \
    X(QString, CodigoIntegracao, OptNil)

// A loading block of a load.
#define TALVO_MEMBROS_BLOCO_CARREGAMENTO_CARGA(X) \
    X(QString, CodigoIntegracao, OptNil)          \
    X(QString, Descricao, OptNil)

// The load record: every date is text, the quotation protocol 64-bit.
#define TALVO_MEMBROS_CARGA_INTEGRACAO(X)                                         \
    X(enum AcondicionamentoCarga, AcondicionamentoCarga, OptNil)                  \
    X(QString, Adicional1, OptNil)                                                \
    X(QString, Adicional2, OptNil)                                                \
    X(QString, Adicional3, OptNil)                                                \
    X(QString, Adicional4, OptNil)                                                \
    X(QString, Adicional5, OptNil)                                                \
    X(QString, Adicional6, OptNil)                                                \
    X(QString, Adicional7, OptNil)                                                \
    X(bool, AntecipacaoICMS, Opt)                                                 \
    X(Averbacao2*, Averbacao, OptNil)                                             \
    X(ArrayOfBlocoCarregamento2, BlocosCarregamento, OptNil, "BlocoCarregamento") \
    X(std::int32_t, CFOP, Opt)                                                    \
    X(ArrayOfstring, CNPJsDestinatariosNaoAutorizados, OptNil, "string")          \
    X(ArrayOfCTe, CTes, OptNil, "CTe")                                            \
    X(CanalEntrega2*, CanalEntrega, OptNil)                                       \
    X(CanalVenda2*, CanalVenda, OptNil)                                           \
    X(bool, CargaDePreCarga, Opt)                                                 \
    X(bool, CargaPaletizada, Opt)                                                 \
    X(bool, CargaRefrigeradaPrecisaEnergia, Opt)                                  \
    X(CentroCusto2*, CentroCusto, OptNil)                                         \
    X(ArrayOfstring, ChavesCTes, OptNil, "string")                                \
    X(Pessoa2*, ClienteAdicional, OptNil)                                         \
    X(Pessoa2*, ClienteDonoContainer, OptNil)                                     \
    X(Pessoa2*, ClientePropostaComercial, OptNil)                                 \
    X(QString, ClusterRota, OptNil)                                               \
    X(QString, CodigoAgrupamento, OptNil)                                         \
    X(QString, CodigoAgrupamentoCarregamento, OptNil)                             \
    X(std::int32_t, CodigoBooking, Opt)                                           \
    X(QString, CodigoIntegracaoRota, OptNil)                                      \
    X(std::int32_t, CodigoOrdemServico, Opt)                                      \
    X(QString, CodigoPedidoCliente, OptNil)                                       \
    X(QString, Companhia, OptNil)                                                 \
    X(QString, CondicaoExpedicao, OptNil)                                         \
    X(Container2*, Container, OptNil)                                             \
    X(bool, ContainerADefinir, Opt)                                               \
    X(bool, ContemCargaPerigosa, Opt)                                             \
    X(bool, ContemCargaRefrigerada, Opt)                                          \
    X(talvo::soap::TXSDecimal*, CubagemTotal, Opt)                                \
    X(DadosTransporteMaritimo2*, DadosTransporteMaritimo, OptNil)                 \
    X(QString, DataAgendamento, OptNil)                                           \
    X(QString, DataAnulacaoCarga, OptNil)                                         \
    X(QString, DataCancelamentoCarga, OptNil)                                     \
    X(QString, DataColeta, OptNil)                                                \
    X(QString, DataCriacaoCarga, OptNil)                                          \
    X(QString, DataCriacaoRemessa, OptNil)                                        \
    X(QString, DataCriacaoVenda, OptNil)                                          \
    X(QString, DataEstufagem, OptNil)                                             \
    X(QString, DataFinalAcerto, OptNil)                                           \
    X(QString, DataFinalCarregamento, OptNil)                                     \
    X(QString, DataInclusaoBooking, OptNil)                                       \
    X(QString, DataInclusaoPCP, OptNil)                                           \
    X(QString, DataInicialAcerto, OptNil)                                         \
    X(QString, DataInicioCarregamento, OptNil)                                    \
    X(QString, DataInicioViagem, OptNil)                                          \
    X(QString, DataPrevisaoChegadaDestinatario, OptNil)                           \
    X(QString, DataPrevisaoEntrega, OptNil)                                       \
    X(QString, DataPrevisaoInicioViagem, OptNil)                                  \
    X(QString, DataSeparacaoMercadoria, OptNil)                                   \
    X(QString, DataTerminoCarregamento, OptNil)                                   \
    X(QString, DataUltimaLiberacao, OptNil)                                       \
    X(QString, DataValidade, OptNil)                                              \
    X(QString, DeliveryTerm, OptNil)                                              \
    X(Deposito2*, Deposito, OptNil)                                               \
    X(QString, DescricaoCarrierNavioViagem, OptNil)                               \
    X(QString, DescricaoRota, OptNil)                                             \
    X(QString, DescricaoTipoPropostaFeeder, OptNil)                               \
    X(Despachante2*, Despachante, OptNil)                                         \
    X(Pessoa2*, Destinatario, OptNil)                                             \
    X(Endereco2*, Destino, OptNil)                                                \
    X(TipoDetalhe2*, DetalheEntrega, OptNil)                                      \
    X(std::int32_t, DiasItinerario, Opt)                                          \
    X(ArrayOfDiaSemana, DiasRestricaoEntrega, OptNil, "DiaSemana")                \
    X(std::int32_t, DiasUteisPrazoTransportador, Opt)                             \
    X(talvo::soap::TXSDecimal*, Distancia, Opt)                                   \
    X(ArrayOfDistribuicao, Distribuicoes, OptNil, "Distribuicao")                 \
    X(Doca2*, Doca, OptNil)                                                       \
    X(QString, ETA, OptNil)                                                       \
    X(QString, ETS, OptNil)                                                       \
    X(Pessoa2*, Embarcador, OptNil)                                               \
    X(QString, Embarque, OptNil)                                                  \
    X(EmpresaResponsavel2*, EmpresaResponsavel, OptNil)                           \
    X(bool, EntregaAgendada, Opt)                                                 \
    X(Especie2*, Especie, OptNil)                                                 \
    X(bool, ExecaoCab, OptNil)                                                    \
    X(Pessoa2*, Expedidor, OptNil)                                                \
    X(FaixaTemperatura2*, FaixaTemperatura, OptNil)                               \
    X(bool, FecharCargaAutomaticamente, Opt)                                      \
    X(Filial4*, Filial, OptNil)                                                   \
    X(Filial4*, FilialVenda, OptNil)                                              \
    X(enum FormaAverbacaoCTE, FormaAverbacaoCTE, OptNil)                          \
    X(std::int32_t, FreeDeten, Opt)                                               \
    X(FreteNegociado2*, FreteNegociado, OptNil)                                   \
    X(FreteRota2*, FreteRota, OptNil)                                             \
    X(Fronteira2*, Fronteira, OptNil)                                             \
    X(Funcionario2*, FuncionarioGerente, OptNil)                                  \
    X(Funcionario2*, FuncionarioSupervisor, OptNil)                               \
    X(Funcionario2*, FuncionarioVendedor, OptNil)                                 \
    X(QString, GrupoFreteMaterial, OptNil)                                        \
    X(QString, HoraPrevisaoEntrega, OptNil)                                       \
    X(TipoDetalhe2*, HorarioEntrega, OptNil)                                      \
    X(std::int32_t, IDLoteTrizy, Opt)                                             \
    X(std::int32_t, IDPropostaTrizy, Opt)                                         \
    X(QString, IMOClasse, OptNil)                                                 \
    X(QString, IMOSequencia, OptNil)                                              \
    X(QString, IMOUnidade, OptNil)                                                \
    X(QString, IdAutorizacao, OptNil)                                             \
    X(QString, IdentificacaoAdicional, OptNil)                                    \
    X(QString, ImpressoraNumero, OptNil)                                          \
    X(InLand2*, InLand, OptNil)                                                   \
    X(QString, IndicadorPOF, OptNil)                                              \
    X(enum IndicativoColetaEntrega, IndicativoColetaEntrega, Opt)                 \
    X(talvo::soap::TXSDecimal*, KMAsfaltoAteDestino, Opt)                         \
    X(talvo::soap::TXSDecimal*, KMChaoAteDestino, Opt)                            \
    X(ArrayOfstring, Lacres, OptNil, "string")                                    \
    X(QString, MasterBL, OptNil)                                                  \
    X(ModeloVeicular2*, ModeloVeicular, OptNil)                                   \
    X(ArrayOfMotorista2, Motoristas, OptNil, "Motorista")                         \
    X(bool, NaoAtualizarDadosDoPedido, Opt)                                       \
    X(bool, NaoGlobalizarPedido, Opt)                                             \
    X(QString, Navio, OptNil)                                                     \
    X(NavioViagem2*, NavioViagem, OptNil)                                         \
    X(bool, NecessarioAjudante, Opt)                                              \
    X(bool, NecessitaAverbacao, Opt)                                              \
    X(ArrayOfNotaFiscal2, NotasFiscais, OptNil, "NotaFiscal")                     \
    X(std::int32_t, NumeroAcerto, Opt)                                            \
    X(QString, NumeroAutorizacaoColetaEntrega, OptNil)                            \
    X(QString, NumeroBL, OptNil)                                                  \
    X(QString, NumeroBooking, OptNil)                                             \
    X(QString, NumeroCE, OptNil)                                                  \
    X(QString, NumeroCIOT, OptNil)                                                \
    X(QString, NumeroCarga, OptNil)                                               \
    X(talvo::soap::TXSDecimal*, NumeroCombis, Opt)                                \
    X(talvo::soap::TXSDecimal*, NumeroCombisPagas, Opt)                           \
    X(QString, NumeroControlePedido, OptNil)                                      \
    X(QString, NumeroDIEmbarque, OptNil)                                          \
    X(QString, NumeroEXP, OptNil)                                                 \
    X(std::int32_t, NumeroEntregasFinais, Opt)                                    \
    X(QString, NumeroLacre1, OptNil)                                              \
    X(QString, NumeroLacre2, OptNil)                                              \
    X(QString, NumeroLacre3, OptNil)                                              \
    X(QString, NumeroOSMae, OptNil)                                               \
    X(QString, NumeroOrdem, OptNil)                                               \
    X(QString, NumeroOrdemServico, OptNil)                                        \
    X(QString, NumeroPager, OptNil)                                               \
    X(std::int32_t, NumeroPaletes, Opt)                                           \
    X(talvo::soap::TXSDecimal*, NumeroPaletesFracionado, Opt)                     \
    X(talvo::soap::TXSDecimal*, NumeroPaletesPagos, Opt)                          \
    X(QString, NumeroPedidoCliente, OptNil)                                       \
    X(QString, NumeroPedidoDevolucao, OptNil)                                     \
    X(QString, NumeroPedidoEmbarcador, OptNil)                                    \
    X(QString, NumeroPedidoICT, OptNil)                                           \
    X(QString, NumeroPedidoProvisorio, OptNil)                                    \
    X(QString, NumeroPedidoTrocaNota, OptNil)                                     \
    X(QString, NumeroPreCarga, OptNil)                                            \
    X(QString, NumeroRastreioCorreios, OptNil)                                    \
    X(talvo::soap::TXSDecimal*, NumeroSemiPaletes, Opt)                           \
    X(talvo::soap::TXSDecimal*, NumeroSemiPaletesPagos, Opt)                      \
    X(QString, Observacao, OptNil)                                                \
    X(QString, ObservacaoCTe, OptNil)                                             \
    X(QString, ObservacaoInterna, OptNil)                                         \
    X(QString, ObservacaoLocalEntrega, OptNil)                                    \
    X(QString, ObservacaoProposta, OptNil)                                        \
    X(QString, ObservacaoTransportador, OptNil)                                   \
    X(QString, Onda, OptNil)                                                      \
    X(QString, OperadorCargaCPF, OptNil)                                          \
    X(QString, OperadorCargaEmail, OptNil)                                        \
    X(QString, OperadorCargaNome, OptNil)                                         \
    X(QString, Ordem, OptNil)                                                     \
    X(std::int32_t, OrdemColeta, Opt)                                             \
    X(std::int32_t, OrdemColetaProgramada, Opt)                                   \
    X(std::int32_t, OrdemEntrega, Opt)                                            \
    X(Endereco2*, Origem, OptNil)                                                 \
    X(enum PagamentoMaritimo, PagamentoMaritimo, OptNil)                          \
    X(QString, ParametroIdentificacaoCliente, OptNil)                             \
    X(bool, PedidoDeDevolucao, Opt)                                               \
    X(bool, PedidoDeSVMTerceiro, Opt)                                             \
    X(bool, PedidoPallet, Opt)                                                    \
    X(bool, PedidoTrocaNota, Opt)                                                 \
    X(talvo::soap::TXSDecimal*, PercentualADValorem, Opt)                         \
    X(TipoDetalhe2*, PeriodoEntrega, OptNil)                                      \
    X(bool, PermiteQuebraPedidoMultiplosCarregamentos, Opt)                       \
    X(talvo::soap::TXSDecimal*, PesoBruto, Opt)                                   \
    X(talvo::soap::TXSDecimal*, PesoLiquido, Opt)                                 \
    X(talvo::soap::TXSDecimal*, PesoTotalPaletes, Opt)                            \
    X(Pessoa2*, PontoPartida, OptNil)                                             \
    X(QString, PortoChegada, OptNil)                                              \
    X(Porto2*, PortoDestino, OptNil)                                              \
    X(Porto2*, PortoOrigem, OptNil)                                               \
    X(QString, PortoSaida, OptNil)                                                \
    X(PortoViagem2*, PortoViagemDestino, OptNil)                                  \
    X(PortoViagem2*, PortoViagemOrigem, OptNil)                                   \
    X(bool, PossuiGenset, Opt)                                                    \
    X(bool, PossuiPendenciaRoteirizacao, Opt)                                     \
    X(QString, PrevisaoEntregaTransportador, OptNil)                              \
    X(TipoDetalhe2*, ProcessamentoEspecial, OptNil)                               \
    X(Produto3*, ProdutoPredominante, OptNil)                                     \
    X(bool, ProdutoVolumoso, Opt)                                                 \
    X(ArrayOfProduto, Produtos, OptNil, "Produto")                                \
    X(PropostaComercial2*, PropostaComercial, OptNil)                             \
    X(std::int32_t, ProtocoloCarga, Opt)                                          \
    X(std::int64_t, ProtocoloCotacao, Opt)                                        \
    X(std::int32_t, ProtocoloPedido, Opt)                                         \
    X(Pessoa2*, ProvedorOS, OptNil)                                               \
    X(std::int32_t, QuantidadeConhecimentosTaxaDocumentacao, Opt)                 \
    X(std::int32_t, QuantidadeContainerBooking, Opt)                              \
    X(std::int32_t, QuantidadeTipoContainerReserva, Opt)                          \
    X(std::int32_t, QuantidadeVolumes, Opt)                                       \
    X(bool, RealizarCobrancaTaxaDocumentacao, Opt)                                \
    X(Pessoa2*, Recebedor, OptNil)                                                \
    X(QString, RefEXPTransferencia, OptNil)                                       \
    X(Regiao2*, RegiaoDestino, OptNil)                                            \
    X(Pessoa2*, Remetente, OptNil)                                                \
    X(QString, Reserva, OptNil)                                                   \
    X(QString, RestricaoEntrega, OptNil)                                          \
    X(QString, Resumo, OptNil)                                                    \
    X(QString, RotaEmbarcador, OptNil)                                            \
    X(QString, SenhaAgendamentoEntrega, OptNil)                                   \
    X(enum SituacaoCarga, SituacaoCarga, Opt)                                     \
    X(enum StatusEXP, StatusEXP, OptNil)                                          \
    X(enum StatusPedidoEmbarcador, StatusPedidoEmbarcador, OptNil)                \
    X(std::int32_t, TaraContainer, Opt)                                           \
    X(QString, Temperatura, OptNil)                                               \
    X(QString, TemperaturaObservacao, OptNil)                                     \
    X(TerminalPorto2*, TerminalPortoDestino, OptNil)                              \
    X(TerminalPorto2*, TerminalPortoOrigem, OptNil)                               \
    X(enum TipoCalculoCargaFracionada, TipoCalculoCargaFracionada, OptNil)        \
    X(TipoCargaEmbarcador2*, TipoCargaEmbarcador, OptNil)                         \
    X(TipoContainer2*, TipoContainerReserva, OptNil)                              \
    X(enum TipoDocumentoAverbacao, TipoDocumentoAverbacao, OptNil)                \
    X(QString, TipoEmbarque, OptNil)                                              \
    X(TipoOperacao2*, TipoOperacao, OptNil)                                       \
    X(enum TipoPagamento, TipoPagamento, Opt)                                     \
    X(enum TipoPedido, TipoPedido, OptNil)                                        \
    X(enum TipoProbe, TipoProbe, OptNil)                                          \
    X(enum TipoPropostaFeeder, TipoPropostaFeeder, OptNil)                        \
    X(enum TipoRateioProdutos, TipoRateioProdutos, Opt)                           \
    X(QString, TipoSeguro, OptNil)                                                \
    X(QString, TipoServico, OptNil)                                               \
    X(enum TipoServicoCarga, TipoServicoCarga, OptNil)                            \
    X(enum TipoTomador, TipoTomador, Opt)                                         \
    X(Pessoa2*, Tomador, OptNil)                                                  \
    X(ArrayOfTransbordo, Transbordo, OptNil, "Transbordo")                        \
    X(Empresa3*, TransportadoraEmitente, OptNil)                                  \
    X(bool, UsarOutroEnderecoDestino, Opt)                                        \
    X(bool, UsarOutroEnderecoOrigem, Opt)                                         \
    X(QString, UsuarioCriacaoRemessa, OptNil)                                     \
    X(bool, UtilizarTipoTomadorInformado, Opt)                                    \
    X(bool, ValidarNumeroContainer, Opt)                                          \
    X(talvo::soap::TXSDecimal*, ValorCusteioSVM, Opt)                             \
    X(talvo::soap::TXSDecimal*, ValorCustoFrete, Opt)                             \
    X(talvo::soap::TXSDecimal*, ValorDescarga, Opt)                               \
    X(FreteValor2*, ValorFrete, OptNil)                                           \
    X(bool, ValorFreteCalculado, Opt)                                             \
    X(talvo::soap::TXSDecimal*, ValorFreteCobradoCliente, Opt)                    \
    X(FreteValor2*, ValorFreteFilialEmissora, OptNil)                             \
    X(talvo::soap::TXSDecimal*, ValorFreteInformativo, Opt)                       \
    X(talvo::soap::TXSDecimal*, ValorPedagio, Opt)                                \
    X(talvo::soap::TXSDecimal*, ValorTaxaDocumento, Opt)                          \
    X(talvo::soap::TXSDecimal*, ValorTaxaFeeder, Opt)                             \
    X(talvo::soap::TXSDecimal*, ValorTotalPaletes, Opt)                           \
    X(talvo::soap::TXSDecimal*, ValorTotalPedido, Opt)                            \
    X(Veiculo4*, Veiculo, OptNil)                                                 \
    X(Veiculo4*, VeiculoDaNota, OptNil)                                           \
    X(QString, Vendedor, OptNil)                                                  \
    X(ViaTransporte2*, ViaTransporte, OptNil)                                     \
    X(Viagem2*, Viagem, OptNil)                                                   \
    X(bool, ViagemJaFoiFinalizada, Opt)                                           \
    X(Viagem2*, ViagemLongoCurso, OptNil)                                         \
    X(TipoDetalhe2*, ZonaTransporte, OptNil)

// The freight apportioned to one product.
#define TALVO_MEMBROS_RATEIO_FRETE_PRODUTO(X)                                                                \
    X(QString, ChaveNFe, OptNil)                                                                             \
    X(QString, CodigoProduto, OptNil)                                                                        \
    X(QString, DescricaoProduto, OptNil)                                                                     \
    X(ArrayOfRateioFreteProdutoComponentes, ListaRateioComponentes, OptNil, "RateioFreteProdutoComponentes") \
    X(QString, NumeroCarga, OptNil)                                                                          \
    X(QString, NumeroPedido, OptNil)                                                                         \
    X(talvo::soap::TXSDecimal*, ValorRateado, Opt)                                                           \
    X(talvo::soap::TXSDecimal*, ValorRateadoFreteLiquido, Opt)                                               \
    X(talvo::soap::TXSDecimal*, ValorRateadoICMS, Opt)                                                       \
    X(talvo::soap::TXSDecimal*, ValorRateadoValePedagio, Opt)

// One freight component's share; the value keeps the service's spelling.
#define TALVO_MEMBROS_RATEIO_FRETE_PRODUTO_COMPONENTES(X)   \
    X(QString, CodigoIntegracaoComponente, OptNil)          \
    X(QString, DescricaoComponente, OptNil)                 \
    X(talvo::soap::TXSDecimal*, ValorRateadoComponete, Opt)

// A warehouse.
#define TALVO_MEMBROS_DEPOSITO(X)        \
    X(QString, CodigoIntegracao, OptNil) \
    X(QString, Descricao, OptNil)

// The access profile of an employee.
#define TALVO_MEMBROS_PERFIL_ACESSO(X)      \
    X(QString, CodigoIntegracao, OptNil)    \
    X(QString, Descricao, OptNil)           \
    X(QString, HorarioFinalAcesso, OptNil)  \
    X(QString, HorarioInicioAcesso, OptNil) \
    X(std::int32_t, Protocolo, Opt)         \
    X(QString, Situacao, OptNil)

// An employee of a load.
#define TALVO_MEMBROS_FUNCIONARIO(X)          \
    X(QString, CNPJ, OptNil)                  \
    X(QString, CPF, OptNil)                   \
    X(QString, CodigoIntegracao, OptNil)      \
    X(QString, Email, OptNil)                 \
    X(QString, Login, OptNil)                 \
    X(QString, Nome, OptNil)                  \
    X(PerfilAcesso2*, PerfilAcesso, OptNil)   \
    X(QString, RG, OptNil)                    \
    X(QString, Telefone, OptNil)              \
    X(enum TipoComercial, TipoComercial, Opt)

// A negotiated freight and its approvers.
#define TALVO_MEMBROS_FRETE_NEGOCIADO(X)                                              \
    X(ArrayOfFreteNegociadoAprovador, Aprovadores, OptNil, "FreteNegociadoAprovador") \
    X(QString, CPFOperador, OptNil)                                                   \
    X(QString, NomeOperador, OptNil)

// An approver of a negotiated freight.
#define TALVO_MEMBROS_FRETE_NEGOCIADO_APROVADOR(X) \
    X(QString, CPF, OptNil)                        \
    X(QString, Nome, OptNil)

// A load grouping and the protocols of the grouped loads.
#define TALVO_MEMBROS_AGRUPAMENTO_CARGA(X)                 \
    X(std::int32_t, ProtocoloCargaAgrupadora, Opt)         \
    X(ArrayOfint, ProtocoloCargasAgrupadas, OptNil, "int")

// An EDI Notfis file of a load.
#define TALVO_MEMBROS_EDI_NOTFIS(X)      \
    X(QString, DataCriacaoEDI, OptNil)   \
    X(QString, EDI, OptNil)              \
    X(std::int32_t, ProtocoloCarga, Opt)

// The loading of a pre-load: drivers, carrier and vehicle.
#define TALVO_MEMBROS_CARREGAMENTO_PRE_CARGA(X)           \
    X(ArrayOfMotorista2, Motoristas, OptNil, "Motorista") \
    X(QString, NumeroPreCarga, OptNil)                    \
    X(Empresa3*, Transportador, OptNil)                   \
    X(Veiculo4*, Veiculo, OptNil)

// A fit-in loading with its orders.
#define TALVO_MEMBROS_CARREGAMENTO_ENCAIXE_RETIRA(X) \
    X(QString, DataHoraEncaixe, OptNil)              \
    X(Filial4*, Filial, OptNil)                      \
    X(ModeloVeicular2*, ModeloVeicular, OptNil)      \
    X(Motorista6*, Motorista, OptNil)                \
    X(ArrayOfPedido4, Pedidos, OptNil, "Pedido")     \
    X(TipoCargaEmbarcador2*, TipoCarga, OptNil)      \
    X(TipoOperacao2*, TipoOperacao, OptNil)          \
    X(Empresa3*, Transportador, OptNil)              \
    X(Veiculo4*, Veiculo, OptNil)

// An order of a fit-in loading with its products.
#define TALVO_MEMBROS_PEDIDO_ENCAIXE_RETIRA(X)      \
    X(std::int32_t, CodigoIntegracao, Opt)          \
    X(std::int32_t, IdLote, Opt)                    \
    X(std::int32_t, IdProposta, Opt)                \
    X(ArrayOfProduto2, Produtos, OptNil, "Produto")

// A product of a fit-in loading.
#define TALVO_MEMBROS_PRODUTO_ENCAIXE_RETIRA(X)  \
    X(QString, CodigoIntegracao, OptNil)         \
    X(talvo::soap::TXSDecimal*, Peso, Opt)       \
    X(talvo::soap::TXSDecimal*, Quantidade, Opt)

// ---------------------------------------------------------------------------------------
// The service's answers and pages.

#define TALVO_MEMBROS_PAGINACAO_PROTOCOLOS_DOCUMENTACAO(X) TALVO_MEMBROS_PAGINACAO(X, ArrayOfProtocolos, "Protocolos")
// X travels through this macro unexpanded: it is the name of a function-like macro with no
// parenthesis after it, so the preprocessor leaves it alone until an argument list follows it
// further down. The payload is one page object, hence a class pointer and no item name. The list
// sits one level lower, in the page table defined just before, whose array is ArrayOfProtocolos
// with items named Protocolos. A reader therefore goes from the answer to the page and from the
// page to the items; naming the array type here would drop a level from the contract.
#define TALVO_MEMBROS_RETORNO_PAGINACAO_PROTOCOLOS_DOCUMENTACAO(X) TALVO_MEMBROS_RETORNO(X, PaginacaoOfProtocolosoGuvdyq52*, OptNil)
// This answer carries the array directly, without a page between, so it needs the fourth argument
// that names the items. TALVO_MEMBROS_RETORNO is called with three arguments for a single object
// and four for an array, and has to keep accepting both. The documentation table above declares
// Protocolo as std::int64_t, so anything that receives it must stay 64 bits wide: 2147483647 is
// the largest std::int32_t, and protocol 2147483648 would no longer fit. ProtocoloCarga, by
// contrast, is std::int32_t throughout this header, so the width can't be guessed from the word
// Protocolo.
#define TALVO_MEMBROS_RETORNO_LISTA_DOCUMENTACAO(X) TALVO_MEMBROS_RETORNO(X, ArrayOfDocumentacao, OptNil, "Documentacao")
// The page table for the same contract is defined much further down, and that order is harmless: a
// macro body is expanded where it is used, not where it is written, so both merely have to exist
// by then. Note also that a contract class and the member holding it are named independently. The
// load record has X(TipoCargaEmbarcador2*, TipoCargaEmbarcador, OptNil), while the carrier's load
// has X(TipoCargaEmbarcador2*, TipoCarga, OptNil): one class, two member names. A search for the
// member name alone therefore misses some uses of the class.
#define TALVO_MEMBROS_RETORNO_PAGINACAO_TIPO_CARGA_EMBARCADOR(X) TALVO_MEMBROS_RETORNO(X, PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2*, OptNil)
// A page takes the array type and the item name only; unlike an answer row it is given no mark
// such as OptNil, so that choice belongs to TALVO_MEMBROS_PAGINACAO and is shared by the page
// tables here. The item name has no number, although the class used for single members is
// ModeloVeicular2. Not every vehicle model in this header is that class: the freight route holds
// ModeloVeicularCarga as QString and the loading holds CodigoModeloVeicular as QString, so a
// change to the model contract leaves those two as plain text.
#define TALVO_MEMBROS_PAGINACAO_MODELO_VEICULAR(X) TALVO_MEMBROS_PAGINACAO(X, ArrayOfModeloVeicular, "ModeloVeicular")
// The payload is a single object, so the type is a pointer and there is no item name. The number
// belongs to the class name and must be copied exactly: Protocolos4 here, ArrayOfProtocolos and
// ArrayOfProtocolos2 in the list tables are three separate identifiers. Exchanging one for another
// can still compile when the other name is declared, because the macro checks nothing about it,
// and the answer would then be given another contract's members. Turning this into a list takes
// two changes together, the array type and a fourth argument with the item name.
#define TALVO_MEMBROS_RETORNO_PROTOCOLOS(X) TALVO_MEMBROS_RETORNO(X, Protocolos4*, OptNil)
// The load situation table writes its last row as X(enum SituacaoCarga, SituacaoCarga, Opt), and
// the keyword matters. In C++ a member with the same name as an enum hides that enum inside the
// class, and "enum SituacaoCarga" still finds the type. Where the names differ the keyword can be
// left out, as in X(SituacaoCarga, SituacaoCargaNoCancelamento, Opt) in the cancellation table.
// Keep the keyword when copying such a row, and add it when renaming a member makes it equal to
// its type.
#define TALVO_MEMBROS_RETORNO_LISTA_CARGA_SITUACAO(X) TALVO_MEMBROS_RETORNO(X, ArrayOfCargaSituacao, OptNil, "CargaSituacao")
// Two array levels meet here, each with its own item name. Suppose load 10 groups loads 11 and 12:
// the answer holds one CargaAgrupadaAguardandoIntegracao item with ProtocoloCarga 10, and its
// CargasFilhas holds two CargaFilhaAguardandoIntegracao items with ProtocoloCarga 11 and 12. The
// same member name thus means the parent at one level and a child at the next, so code that
// collects protocols has to know which level it is reading. The child table has no array of its
// own, so the nesting ends there.
#define TALVO_MEMBROS_RETORNO_LISTA_CARGA_AGRUPADA_AGUARDANDO_INTEGRACAO(X) TALVO_MEMBROS_RETORNO(X, ArrayOfCargaAgrupadaAguardandoIntegracao, OptNil, "CargaAgrupadaAguardandoIntegracao")
// The load record's rows are in ordinal order, where capitals sort before small letters: CFOP,
// CNPJsDestinatariosNaoAutorizados and CTes come before CanalEntrega, because F, N and T precede
// a. The freight route shows the same rule at its end, with rotaSemFrete, situacao and tabelas
// after ValorPedagio. As the rows stand in wire order, a new member goes into its ordinal place
// rather than at the end or beside a related one. Widths differ within the record too:
// ProtocoloCotacao is std::int64_t, ProtocoloCarga and ProtocoloPedido are std::int32_t.
#define TALVO_MEMBROS_RETORNO_LISTA_CARGA_INTEGRACAO(X) TALVO_MEMBROS_RETORNO(X, ArrayOfCargaIntegracao, OptNil, "CargaIntegracao")
// One cancellation, passed by class pointer. The two cancelled-load tables above are not
// interchangeable even where member names agree: DataCancelamento is QString in the one that also
// has SituacaoCancelamento, and talvo::soap::TXSDateTime* in the one that has
// ProtocoloCancelamento. Code written for the first handles text, which can be empty; code written
// for the second handles a pointer, which can be null. Check which table a cancellation class is
// built from before moving code between this answer and the list of cancelled loads.
#define TALVO_MEMBROS_RETORNO_CARGA_CANCELAMENTO(X) TALVO_MEMBROS_RETORNO(X, CargaCancelamento4*, OptNil)
// The grouping table pairs one ProtocoloCargaAgrupadora with an ArrayOfint of the loads inside it.
// If loads 11 and 12 were grouped under 10, the object would hold 10 in the first member and two
// items named int, 11 and 12, in the second. The items are bare numbers, not load objects, so
// anything else about a grouped load needs a separate lookup by its protocol. The loading table
// uses the same type and item name for ProtocolosPedidos, where the numbers stand for orders; the
// compiler can't tell the two uses apart.
#define TALVO_MEMBROS_RETORNO_AGRUPAMENTO_CARGA(X) TALVO_MEMBROS_RETORNO(X, AgrupamentoCarga2*, OptNil)
// Retorno occurs here as part of the item's own name, not as the answer around it: the macro
// describes a page whose items are RetornoAlteracaoPedido. Read such names from the right, items
// first, then the page, then the answer. Each item carries ProtocoloIntegracaoPedido, which the
// order change table has under the same name and type, and that number ties an outcome to its
// change. With changes for orders 7 and 8, a MotivoRejeicao next to 8 concerns only order 8. Both
// rows are std::int32_t, so widen them together or not at all.
#define TALVO_MEMBROS_PAGINACAO_RETORNO_ALTERACAO_PEDIDO(X) TALVO_MEMBROS_PAGINACAO(X, ArrayOfRetornoAlteracaoPedido, "RetornoAlteracaoPedido")
// The ending of a page class name is part of the identifier and can't be worked out from the item
// type. TipoCargaEmbarcador, Carregamento, ModeloVeicular and TipoOperacao pages share the ending
// YCIsJlsP2, but this page, the protocol page and the order change page each have one of their
// own. Building the name by pattern from a neighbouring line would give an identifier that needn't
// exist. Copy it from the class declaration, and change both places together if the class is
// renamed, since a macro body is plain text that takes no part in name lookup until it is
// expanded.
#define TALVO_MEMBROS_RETORNO_PAGINACAO_VALE_PEDAGIO(X) TALVO_MEMBROS_RETORNO(X, PaginacaoOfValePedagioVQbIXuKl2*, OptNil)
// Three load payloads are easily confused: Carga4* here, Carga3* in the summary answer and
// ArrayOfCarga in the list answer. They are different types, and the number doesn't mean a newer
// or fuller form that could stand in for another. The load tables above differ as well: the
// carrier's load has Protocolo, while the document table has ProtocoloCarga for its number.
// Generic code that reads "the load's protocol" must therefore pick the member by table, not by
// habit.
#define TALVO_MEMBROS_RETORNO_CARGA(X) TALVO_MEMBROS_RETORNO(X, Carga4*, OptNil)
// The toll voucher table above shows that a star doesn't decide a row's mark.
// ValorTotalValePedagio is a talvo::soap::TXSDecimal* marked Opt, and the other decimal rows of
// this header are Opt too, whereas TXSDateTime* rows are OptNil, or Req in the booking records.
// Choosing OptNil for an amount because it is a pointer would therefore break the pattern.
// Decimals are also kept apart from floating point: amounts and weights use TXSDecimal, while
// double appears for customer codes and coordinates.
#define TALVO_MEMBROS_PAGINACAO_VALE_PEDAGIO(X) TALVO_MEMBROS_PAGINACAO(X, ArrayOfValePedagio, "ValePedagio")
// The page has to be named as a class here; its table can't be expanded in place. While the
// preprocessor is expanding TALVO_MEMBROS_RETORNO it won't expand that same name again, so a row
// that itself led to another answer table would leave the inner macro name in the output as plain
// text. Going through a page class avoids this, because each class expands its own table
// separately. For this answer the levels are the answer,
// PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2, ArrayOfRetornoAlteracaoPedido and then the single
// outcome.
#define TALVO_MEMBROS_RETORNO_PAGINACAO_RETORNO_ALTERACAO_PEDIDO(X) TALVO_MEMBROS_RETORNO(X, PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2*, OptNil)
// The answer knows only the page class; the array type and the item name Carregamento appear
// solely in the page table at the end of the header. Renaming the item is therefore a change to
// that table, and this line stays as it is, whereas replacing the page class touches this line
// alone among the answer tables. A caller has two pointers to pass before reaching a loading, the
// answer's payload and whatever the items hold, so check the page for null before going into its
// list.
#define TALVO_MEMBROS_RETORNO_PAGINACAO_CARREGAMENTO(X) TALVO_MEMBROS_RETORNO(X, PaginacaoOfCarregamentoYCIsJlsP2*, OptNil)
// In the summary tables an order has two members of one array type: CTe and NFSe are both
// ArrayOfDocumento with items named Documento. An order with two bills and one service invoice has
// two Documento items under CTe and one under NFSe, and nothing inside an item says which kind it
// is, so keep the member it came from when merging them. Orders also come in several array types
// here, ArrayOfPedido and its forms numbered 2, 3 and 4, all with the item name Pedido; the
// summary uses ArrayOfPedido3.
#define TALVO_MEMBROS_RETORNO_CARGA_RESUMO(X) TALVO_MEMBROS_RETORNO(X, Carga3*, OptNil)
// The item name is "string" in small letters because XML names are case-sensitive: "String" would
// be a different element. The same type and item name serve the Lacres, ChavesCTes and
// CNPJsDestinatariosNaoAutorizados members, so a change to ArrayOfstring reaches all of them as
// well as this answer. The items are bare text with no code or label beside them, and this table
// doesn't say what they mean; that depends on the operation that returns it. The macro name is
// equally general, and namespace WSCargas doesn't confine it, since macros ignore namespaces.
#define TALVO_MEMBROS_RETORNO_LISTA_STRING(X) TALVO_MEMBROS_RETORNO(X, ArrayOfstring, OptNil, "string")
// This is a list, while the answer for one cancellation uses CargaCancelamento4*. The item name
// drops the number, so the two look alike on the wire even though the C++ types are separate. The
// table for a load cancelled by its carrier has both ProtocoloCancelamento and ProtocoloCarga, two
// std::int32_t rows next to each other. With cancellation 5 of load 10, the first is 5 and the
// second 10; swapping them compiles without complaint, so use the member names rather than
// positions when copying values.
#define TALVO_MEMBROS_RETORNO_CARGAS_CANCELADAS(X) TALVO_MEMBROS_RETORNO(X, ArrayOfCargaCancelamento, OptNil, "CargaCancelamento")
// A pre-load's loading names its drivers as a list, ArrayOfMotorista2 with items named Motorista,
// but the loading of a load assembly and the fit-in loading have one Motorista6* member. Code
// moved between them must change from looping over drivers to testing a single pointer. The
// transport document adds a third form, ArrayOfMotorista, again with the item name Motorista. The
// item name therefore doesn't identify the driver class; the array type in the row does. The load
// is identified here by NumeroPreCarga, which is text, not by a numeric protocol.
#define TALVO_MEMBROS_RETORNO_CARREGAMENTO_PRE_CARGA(X) TALVO_MEMBROS_RETORNO(X, CarregamentoPreCarga2*, OptNil)
// The arguments are split at commas by the preprocessor, which knows nothing of C++ angle
// brackets. ArrayOfCarga is a single name, so this call has exactly four arguments; a type written
// as a template with two parameters, such as std::map<int, int>, would be cut in two and shift the
// mark and the item name along by one. Give such a type an alias first and put the alias in the
// row. The last argument is a string literal that isn't compared with the array type, so a
// misspelt item name compiles.
#define TALVO_MEMBROS_RETORNO_LISTA_CARGA(X) TALVO_MEMBROS_RETORNO(X, ArrayOfCarga, OptNil, "Carga")
// Three names have to agree for this answer to work: the page class here, the table that page
// class is declared with, and the array type in that table.
// TALVO_MEMBROS_PAGINACAO_MODELO_VEICULAR gives ArrayOfModeloVeicular with items named
// ModeloVeicular, so a page of two models has two such items under the page, not under the answer.
// Since the payload is a pointer, C++ needs only a declaration of the page class before a member
// of this type can be declared; using the page's members needs its full definition.
#define TALVO_MEMBROS_RETORNO_PAGINACAO_MODELO_VEICULAR(X) TALVO_MEMBROS_RETORNO(X, PaginacaoOfModeloVeicularYCIsJlsP2*, OptNil)
// The item type also occurs as a single member, TipoOperacao2*, in the transport document, the
// distribution, the load record and the fit-in loading, so a change to that contract spreads well
// beyond this page. Other tables refer to an operation type by text alone: the loading has
// CodigoIntegracaoTipoOperacao and the freight pre-calculation has ProtocoloTipoOperacao, both
// QString. The second is worth noting because its neighbour ProtocoloCarga is std::int32_t, so a
// protocol taken from a numeric source must be converted to text before it goes there.
#define TALVO_MEMBROS_PAGINACAO_TIPO_OPERACAO(X) TALVO_MEMBROS_PAGINACAO(X, ArrayOfTipoOperacao, "TipoOperacao")
// A further paged answer follows the same steps as this one: an array type for the items, a page
// table that gives the array and the item name, a page class declared from that table, and an
// answer table that points to the page class. The two tables alone create no type; they become
// part of the contract when a class is declared from them. Leaving out the class shows up as an
// unknown type where the answer table is expanded, not as an error on this line.
#define TALVO_MEMBROS_RETORNO_PAGINACAO_TIPO_OPERACAO(X) TALVO_MEMBROS_RETORNO(X, PaginacaoOfTipoOperacaoYCIsJlsP2*, OptNil)
// Two page tables use the item name Protocolos with different arrays: ArrayOfProtocolos2 here and
// ArrayOfProtocolos for documentation. The number is thus the only difference between them in the
// row itself. If the wrong array were named, the items would still carry the expected name, so
// comparing element names wouldn't reveal it; compare the members instead. Documentation protocols
// are declared above as one std::int64_t row, Protocolo. Keep the two arrays apart rather than
// merging them because of the common item name.
#define TALVO_MEMBROS_PAGINACAO_PROTOCOLOS_CARGA(X) TALVO_MEMBROS_PAGINACAO(X, ArrayOfProtocolos2, "Protocolos")
// The array is the one the preceding page table uses, here without a page around it, so a change
// to ArrayOfProtocolos2 or its items affects the paged and the unpaged form alike. Take care with
// protocols copied into other contracts, because the same member name can have another type.
// ProtocoloPedido is std::int32_t in the load record and the date adjustment, but QString in the
// order of a transport document: order 42 is the number 42 in the first two and the text "42" in
// the third. ProtocoloPreCarga in the loading is text as well.
#define TALVO_MEMBROS_RETORNO_LISTA_PROTOCOLOS(X) TALVO_MEMBROS_RETORNO(X, ArrayOfProtocolos2, OptNil, "Protocolos")
// Each item is one product's share and holds a second array, ListaRateioComponentes, whose items
// are named RateioFreteProdutoComponentes. A product with two freight components gives one
// RateioFreteProduto item with two of those inside it. The plural in that item name belongs to a
// single component, so don't take it for a list. ValorRateadoComponete must stay as it is spelt,
// because the row follows the service's name, and a tidier spelling would no longer match the
// element. Loads and orders are identified here by text, NumeroCarga and NumeroPedido, not by
// protocols.
#define TALVO_MEMBROS_RETORNO_LISTA_RATEIO_FRETE_PRODUTO(X) TALVO_MEMBROS_RETORNO(X, ArrayOfRateioFreteProduto, OptNil, "RateioFreteProduto")
// An item holds the file's content as one QString, EDI, with its creation date as text and the
// load's ProtocoloCarga. The list isn't keyed by load: two files of load 10 would be two EDINotfis
// items, both with ProtocoloCarga 10, so storing them in a map by protocol would keep just one.
// DataCriacaoEDI is QString, not TXSDateTime*, so no date type checks its form when it is set;
// code that sorts or compares by it has to parse the text first and be ready for an empty value.
#define TALVO_MEMBROS_RETORNO_LISTA_EDI_NOTFIS(X) TALVO_MEMBROS_RETORNO(X, ArrayOfEDINotfis, OptNil, "EDINotfis")
// A mistake in a line like this stays silent for a while: the preprocessor only stores the body,
// so a wrong type name is reported where a class is declared from the table, and not at all if no
// class is. After editing a table, build a unit that expands it. The macro names here also share
// one global space with the included shared tables, so a new name must not repeat an existing one
// with a different body; compilers report that as a redefinition, whatever namespace the
// surrounding code is in.
#define TALVO_MEMBROS_PAGINACAO_TIPO_CARGA_EMBARCADOR(X) TALVO_MEMBROS_PAGINACAO(X, ArrayOfTipoCargaEmbarcador, "TipoCargaEmbarcador")
// The loading table of this header nests two lists: BlocosPedidosCarregamento holds one entry per
// order, and each entry has its ProtocoloPedido and its own BlocosCarregamento. An order 42 split
// over two blocks is one BlocosPedidosCarregamento item with protocol 42 and two BlocoCarregamento
// items inside. The load record also has a BlocosCarregamento member with items named
// BlocoCarregamento, but of type ArrayOfBlocoCarregamento2 instead of ArrayOfBlocoCarregamento, so
// blocks can't be handed from one to the other by matching names; their members differ, Bloco and
// Codigo against CodigoIntegracao and Descricao in the two block tables.
#define TALVO_MEMBROS_PAGINACAO_CARREGAMENTO(X) TALVO_MEMBROS_PAGINACAO(X, ArrayOfCarregamento, "Carregamento")
