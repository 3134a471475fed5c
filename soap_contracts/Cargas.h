#pragma once
// Load, maritime and driver records of namespace Dominio.ObjetosDeValor.Embarcador.Carga, as
// every unit that declares them has them.
// Members stand in character-code order of their names, the order on the wire; an array row
// ends with the item name of its elements. Member types whose class differs by unit go by the
// names the unit gives them: EmpresaPessoas (the carrier firm) and EnumUnidadeMedida.

#include "soap_contracts/Contratos.h"

// An operation type: the tax numbers it covers or refuses and its multimodal settings.
#define TALVO_MEMBROS_TIPO_OPERACAO(X)                                   \
    X(bool, Atualizar, Opt)                                              \
    X(bool, BloquearEmissaoDeEntidadeSemCadastro, Opt)                   \
    X(bool, BloquearEmissaoDosDestinatario, Opt)                         \
    X(ArrayOfstring, CNPJsDaOperacao, OptNil, "string")                  \
    X(ArrayOfstring, CNPJsDestinatariosNaoAutorizados, OptNil, "string") \
    X(QString, CodigoIntegracao, OptNil)                                 \
    X(QString, Descricao, OptNil)                                        \
    X(enum ModalPropostaMultimodal, ModalPropostaMultimodal, Opt)        \
    X(enum TipoCobrancaMultimodal, TipoCobrancaMultimodal, Opt)          \
    X(enum TipoPropostaMultimodal, TipoPropostaMultimodal, Opt)          \
    X(enum TipoServicoMultimodal, TipoServicoMultimodal, Opt)

// The shipper's load type, with its UN dangerous-goods fields.
#define TALVO_MEMBROS_TIPO_CARGA_EMBARCADOR(X)                       \
    X(ArrayOfstring, CNPJsDoTipoCargaNoEmbarcador, OptNil, "string") \
    X(QString, ClasseONU, OptNil)                                    \
    X(QString, CodigoIntegracao, OptNil)                             \
    X(QString, CodigoPSNONU, OptNil)                                 \
    X(QString, Descricao, OptNil)                                    \
    X(QString, ObservacaoONU, OptNil)                                \
    X(QString, SequenciaONU, OptNil)

// A vehicle model and its capacity divisions.
#define TALVO_MEMBROS_MODELO_VEICULAR(X)                                                                    \
    X(QString, CodigoAgrupamentoCarga, OptNil)                                                              \
    X(QString, CodigoIntegracao, OptNil)                                                                    \
    X(std::int32_t, CodigoInterno, Opt)                                                                     \
    X(QString, Descricao, OptNil)                                                                           \
    X(ArrayOfDivisaoCapacidadeModeloVeicular, DivisaoCapacidade, OptNil, "DivisaoCapacidadeModeloVeicular") \
    X(talvo::soap::TXSDecimal*, QuantidadeExtraExcedenteTolerado, Opt)                                      \
    X(TipoModeloVeicularCarga, TipoModeloVeicular, Opt)

// One compartment of a vehicle model; the service sends its column and floor as nil.
#define TALVO_MEMBROS_DIVISAO_CAPACIDADE_MODELO_VEICULAR(X) \
    X(talvo::soap::TXSDecimal*, Capacidade, Opt)            \
    X(std::int32_t, Codigo, Opt)                            \
    X(std::int32_t, Coluna, OptNil)                         \
    X(QString, Descricao, OptNil)                           \
    X(std::int32_t, Piso, OptNil)                           \
    X(UnidadeDeMedida2*, UnidadeDeMedida, OptNil)

// A unit of measure, with the enumeration the unit names EnumUnidadeMedida.
#define TALVO_MEMBROS_UNIDADE_DE_MEDIDA(X)   \
    X(std::int32_t, Codigo, Opt)             \
    X(QString, Descricao, OptNil)            \
    X(EnumUnidadeMedida, UnidadeMedida, Opt)

// A product line of an order; every number a decimal.
#define TALVO_MEMBROS_CARGA_PEDIDO_PRODUTO(X)             \
    X(QString, NumeroLotePedidoProdutoLote, OptNil)       \
    X(talvo::soap::TXSDecimal*, PesoTotalEmbalagem, Opt)  \
    X(talvo::soap::TXSDecimal*, PesoUnitario, Opt)        \
    X(QString, Produto, OptNil)                           \
    X(talvo::soap::TXSDecimal*, Quantidade, Opt)          \
    X(talvo::soap::TXSDecimal*, QuantidadePlanejada, Opt) \
    X(talvo::soap::TXSDecimal*, Valor, Opt)               \
    X(talvo::soap::TXSDecimal*, ValorUnitario, Opt)

// The cost centre of an order.
#define TALVO_MEMBROS_CENTRO_CUSTO(X)    \
    X(QString, CodigoIntegracao, OptNil) \
    X(QString, Descricao, OptNil)

// The commercial proposal of an order; its code is a number here.
#define TALVO_MEMBROS_PROPOSTA_COMERCIAL(X) \
    X(std::int32_t, CodigoIntegracao, Opt)  \
    X(QString, Descricao, OptNil)

// A cargo-insurance endorsement.
#define TALVO_MEMBROS_AVERBACAO(X)      \
    X(QString, CNPJResponsavel, OptNil) \
    X(QString, CNPJSeguradora, OptNil)  \
    X(QString, NomeSeguradora, OptNil)  \
    X(QString, NumeroApolice, OptNil)   \
    X(QString, NumeroAverbacao, OptNil)

// A file attachment, its content as text.
#define TALVO_MEMBROS_ANEXO(X)   \
    X(QString, Arquivo, OptNil)  \
    X(QString, Extensao, OptNil) \
    X(QString, Nome, OptNil)

// A ship.
#define TALVO_MEMBROS_NAVIO(X)                  \
    X(bool, Atualizar, Opt)                     \
    X(std::int32_t, Codigo, Opt)                \
    X(QString, CodigoDocumento, OptNil)         \
    X(QString, CodigoEmbarcacao, OptNil)        \
    X(QString, CodigoIMO, OptNil)               \
    X(QString, CodigoIRIN, OptNil)              \
    X(std::int32_t, CodigoIntegracao, Opt)      \
    X(QString, Descricao, OptNil)               \
    X(bool, InativarCadastro, Opt)              \
    X(enum TipoEmbarcacao, TipoEmbarcacao, Opt)

// A port, with its firm and location.
#define TALVO_MEMBROS_PORTO(X)                                     \
    X(bool, AtivarDespachanteComoConsignatario, Opt)               \
    X(bool, Atualizar, Opt)                                        \
    X(std::int32_t, Codigo, Opt)                                   \
    X(QString, CodigoDocumento, OptNil)                            \
    X(QString, CodigoIATA, OptNil)                                 \
    X(std::int32_t, CodigoIntegracao, Opt)                         \
    X(QString, CodigoMercante, OptNil)                             \
    X(QString, Descricao, OptNil)                                  \
    X(std::int32_t, DiasAntesDoPodParaEnvioDaDocumentacao, OptNil) \
    X(EmpresaPessoas*, Empresa, OptNil)                            \
    X(bool, InativarCadastro, Opt)                                 \
    X(Endereco2*, Localidade, OptNil)                              \
    X(std::int32_t, QuantidadeHorasFaturamentoAutomatico, Opt)

// A terminal of a port and the terminal's person record.
#define TALVO_MEMBROS_TERMINAL_PORTO(X)                   \
    X(bool, Atualizar, Opt)                               \
    X(std::int32_t, Codigo, Opt)                          \
    X(QString, CodigoDocumento, OptNil)                   \
    X(std::int32_t, CodigoIntegracao, Opt)                \
    X(QString, CodigoMercante, OptNil)                    \
    X(QString, CodigoObservacaoContribuinte, OptNil)      \
    X(QString, CodigoTerminal, OptNil)                    \
    X(QString, Descricao, OptNil)                         \
    X(bool, InativarCadastro, Opt)                        \
    X(Porto2*, Porto, OptNil)                             \
    X(std::int32_t, QuantidadeDiasEnvioDocumentacao, Opt) \
    X(Pessoa2*, Terminal, OptNil)

// A ship's voyage and its port calls; dates travel as the text given.
#define TALVO_MEMBROS_VIAGEM(X)                       \
    X(bool, Atualizar, Opt)                           \
    X(std::int32_t, Codigo, Opt)                      \
    X(std::int32_t, CodigoIntegracao, Opt)            \
    X(QString, DataDeadLine, OptNil)                  \
    X(QString, DataPrevisaoChegadaNavio, OptNil)      \
    X(QString, DataPrevisaoSaidaNavio, OptNil)        \
    X(QString, Descricao, OptNil)                     \
    X(DirecaoViagemMultimodal, Direcao, Opt)          \
    X(bool, ETAConfirmado, Opt)                       \
    X(bool, ETSConfirmado, Opt)                       \
    X(bool, InativarCadastro, Opt)                    \
    X(Navio2*, Navio, OptNil)                         \
    X(std::int32_t, NumeroViagem, Opt)                \
    X(Porto2*, PortoAtracacao, OptNil)                \
    X(ArrayOfSchedule, Schedules, OptNil, "Schedule") \
    X(TerminalPorto2*, TerminalAtracacao, OptNil)

// One port call of a voyage.
#define TALVO_MEMBROS_SCHEDULE(X)                 \
    X(bool, Atualizar, Opt)                       \
    X(QString, DataDeadLine, OptNil)              \
    X(QString, DataPrevisaoChegadaNavio, OptNil)  \
    X(QString, DataPrevisaoSaidaNavio, OptNil)    \
    X(bool, ETAConfirmado, Opt)                   \
    X(bool, ETSConfirmado, Opt)                   \
    X(bool, InativarCadastro, Opt)                \
    X(Porto2*, PortoAtracacao, OptNil)            \
    X(TerminalPorto2*, TerminalAtracacao, OptNil)

// One transhipment leg of an order.
#define TALVO_MEMBROS_TRANSBORDO(X)        \
    X(std::int32_t, CodigoIntegracao, Opt) \
    X(Navio2*, Navio, OptNil)              \
    X(Porto2*, Porto, OptNil)              \
    X(std::int32_t, Sequencia, Opt)        \
    X(TerminalPorto2*, Terminal, OptNil)   \
    X(Viagem2*, Viagem, OptNil)

// A container; its tare is a whole number, unlike the container type's.
#define TALVO_MEMBROS_CONTAINER(X)                     \
    X(bool, Atualizar, Opt)                            \
    X(std::int32_t, Codigo, Opt)                       \
    X(std::int32_t, CodigoIntegracao, Opt)             \
    X(talvo::soap::TXSDecimal*, DencidadeProduto, Opt) \
    X(QString, Descricao, OptNil)                      \
    X(bool, InativarCadastro, Opt)                     \
    X(QString, Lacre1, OptNil)                         \
    X(QString, Lacre2, OptNil)                         \
    X(QString, Lacre3, OptNil)                         \
    X(QString, Numero, OptNil)                         \
    X(talvo::soap::TXSDecimal*, PesoLiquido, Opt)      \
    X(std::int32_t, Tara, Opt)                         \
    X(TipoContainer2*, TipoContainer, OptNil)          \
    X(TipoPropriedadeContainer, TipoPropriedade, Opt)  \
    X(talvo::soap::TXSDecimal*, Volume, Opt)

// A container type; its tare is a decimal.
#define TALVO_MEMBROS_TIPO_CONTAINER(X)             \
    X(bool, Atualizar, Opt)                         \
    X(std::int32_t, Codigo, Opt)                    \
    X(QString, CodigoDocumento, OptNil)             \
    X(std::int32_t, CodigoIntegracao, Opt)          \
    X(QString, Descricao, OptNil)                   \
    X(QString, FFE, OptNil)                         \
    X(bool, InativarCadastro, Opt)                  \
    X(talvo::soap::TXSDecimal*, MetrosCubicos, Opt) \
    X(talvo::soap::TXSDecimal*, PesoLiquido, Opt)   \
    X(talvo::soap::TXSDecimal*, PesoMaximo, Opt)    \
    X(QString, TEU, OptNil)                         \
    X(talvo::soap::TXSDecimal*, Tara, Opt)          \
    X(talvo::soap::TXSDecimal*, Valor, Opt)

// A driver; tipoMotorista keeps its lower-case initial and so comes last.
#define TALVO_MEMBROS_MOTORISTA(X)                                          \
    X(bool, Ativo, OptNil)                                                  \
    X(QString, CPF, OptNil)                                                 \
    X(QString, CategoriaCNH, OptNil)                                        \
    X(std::int32_t, Codigo, Opt)                                            \
    X(QString, CodigoIntegracao, OptNil)                                    \
    X(DadosBancarios2*, DadosBancarios, OptNil)                             \
    X(QString, DataAdmissao, OptNil)                                        \
    X(QString, DataEmissaoRG, OptNil)                                       \
    X(QString, DataHabilitacao, OptNil)                                     \
    X(QString, DataNascimento, OptNil)                                      \
    X(QString, DataSuspensaoFim, OptNil)                                    \
    X(QString, DataSuspensaoInicio, OptNil)                                 \
    X(QString, DataValidadeGR, OptNil)                                      \
    X(QString, DataVencimentoHabilitacao, OptNil)                           \
    X(QString, Email, OptNil)                                               \
    X(Endereco2*, Endereco, OptNil)                                         \
    X(enum Escolaridade, Escolaridade, OptNil)                              \
    X(enum EstadoCivil, EstadoCivil, OptNil)                                \
    X(QString, EstadoRG, OptNil)                                            \
    X(ArrayOfMotoristaContato, ListaContatos, OptNil, "MotoristaContato")   \
    X(ArrayOfDadosBancarios, ListaDadosBancarios, OptNil, "DadosBancarios") \
    X(QString, MotivoBloqueio, OptNil)                                      \
    X(QString, Nome, OptNil)                                                \
    X(QString, NumeroCartao, OptNil)                                        \
    X(QString, NumeroHabilitacao, OptNil)                                   \
    X(QString, NumeroPISPASEP, OptNil)                                      \
    X(enum OrgaoEmissorRG, OrgaoEmissorRG, OptNil)                          \
    X(QString, RG, OptNil)                                                  \
    X(EmpresaPessoas*, Transportador, OptNil)                               \
    X(TipoMotorista, tipoMotorista, Opt)

// A contact person of a driver.
#define TALVO_MEMBROS_MOTORISTA_CONTATO(X)      \
    X(QString, CPF, OptNil)                     \
    X(QString, DataNascimento, OptNil)          \
    X(QString, Email, OptNil)                   \
    X(QString, Nome, OptNil)                    \
    X(QString, Telefone, OptNil)                \
    X(enum TipoParentesco, TipoParentesco, Opt)

// The records of this namespace every fiscal unit declares under the same class names:
// X(contract class, element class, members, CLR namespace, XML type).
#define TALVO_TABELAS_CARGAS(X) \
    X(TipoOperacao2, TipoOperacao, TALVO_MEMBROS_TIPO_OPERACAO, ClrCarga, "TipoOperacao") \
    X(ModeloVeicular2, ModeloVeicular, TALVO_MEMBROS_MODELO_VEICULAR, ClrCarga, "ModeloVeicular") \
    X(DivisaoCapacidadeModeloVeicular2, DivisaoCapacidadeModeloVeicular, TALVO_MEMBROS_DIVISAO_CAPACIDADE_MODELO_VEICULAR, ClrCarga, "DivisaoCapacidadeModeloVeicular") \
    X(UnidadeDeMedida2, UnidadeDeMedida, TALVO_MEMBROS_UNIDADE_DE_MEDIDA, ClrCarga, "UnidadeDeMedida") \
    X(Anexo2, Anexo, TALVO_MEMBROS_ANEXO, ClrCarga, "Anexo") \
    X(Navio2, Navio, TALVO_MEMBROS_NAVIO, ClrCarga, "Navio") \
    X(Porto2, Porto, TALVO_MEMBROS_PORTO, ClrCarga, "Porto") \
    X(TerminalPorto2, TerminalPorto, TALVO_MEMBROS_TERMINAL_PORTO, ClrCarga, "TerminalPorto") \
    X(Viagem2, Viagem, TALVO_MEMBROS_VIAGEM, ClrCarga, "Viagem") \
    X(Schedule2, Schedule, TALVO_MEMBROS_SCHEDULE, ClrCarga, "Schedule") \
    X(MotoristaContato2, MotoristaContato, TALVO_MEMBROS_MOTORISTA_CONTATO, ClrCarga, "MotoristaContato")

// Containers and container types (NF-e and CT-e).
#define TALVO_TABELAS_CONTAINERES(X) \
    X(Container2, Container, TALVO_MEMBROS_CONTAINER, ClrCarga, "Container") \
    X(TipoContainer2, TipoContainer, TALVO_MEMBROS_TIPO_CONTAINER, ClrCarga, "TipoContainer")

// The records of an order of the NF-e service.
#define TALVO_TABELAS_PEDIDO_CARGA(X) \
    X(TipoCargaEmbarcador2, TipoCargaEmbarcador, TALVO_MEMBROS_TIPO_CARGA_EMBARCADOR, ClrCarga, "TipoCargaEmbarcador") \
    X(CargaPedidoProduto2, CargaPedidoProduto, TALVO_MEMBROS_CARGA_PEDIDO_PRODUTO, ClrCarga, "CargaPedidoProduto") \
    X(CentroCusto2, CentroCusto, TALVO_MEMBROS_CENTRO_CUSTO, ClrCarga, "CentroCusto") \
    X(PropostaComercial2, PropostaComercial, TALVO_MEMBROS_PROPOSTA_COMERCIAL, ClrCarga, "PropostaComercial") \
    X(Averbacao2, Averbacao, TALVO_MEMBROS_AVERBACAO, ClrCarga, "Averbacao") \
    X(Transbordo2, Transbordo, TALVO_MEMBROS_TRANSBORDO, ClrCarga, "Transbordo")
