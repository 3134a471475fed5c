/*
 * Supplies member and class tables as X-macros, so nothing is declared until a unit expands them
 * with its own X. A member row gives the C++ type, the element name and the marker Opt or OptNil;
 * a class row passes the bare name of a member table, which X can then expand with a second macro.
 * The records refer to each other in cycles, as Pessoa2 to DadosBancarios2 and back through
 * PortadorConta, so the classes must be declared before members are generated from these pointer
 * rows. Where an enum member bears its type's name, the row writes "enum" so that the type is
 * still found once the member hides it.
 */
#pragma once
// Parties (namespace Dominio.ObjetosDeValor.Embarcador.Pessoas) and the fleet (namespace
// Dominio.ObjetosDeValor.Embarcador.Frota), as every unit that declares them has them.
// Members stand in character-code order of their names, the order on the wire; an array row
// ends with the item name of its elements. Member types whose class differs by unit go by the
// names the unit gives them: EmpresaPessoas (the carrier firm), CentroResultadoFinanceiro,
// ArrayOfMotoristaCarga (drivers of Embarcador.Carga), ArrayOfVeiculoFrota (vehicles of the fleet).

#include "soap_contracts/Contratos.h"

// A person or firm in one of a document's roles.
#define TALVO_MEMBROS_PESSOA(X)                                         \
    X(bool, AdicionarComoOutroEndereco, Opt)                            \
    X(bool, AtualizarEnderecoPessoa, Opt)                               \
    X(QString, CNAE, OptNil)                                            \
    X(QString, CPFCNPJ, OptNil)                                         \
    X(bool, Cliente, Opt)                                               \
    X(bool, ClienteExterior, Opt)                                       \
    X(QString, Codigo, OptNil)                                          \
    X(std::int32_t, CodigoAtividade, Opt)                               \
    X(QString, CodigoCategoria, OptNil)                                 \
    X(QString, CodigoDocumento, OptNil)                                 \
    X(QString, CodigoDocumentoFornecedor, OptNil)                       \
    X(QString, CodigoIntegracao, OptNil)                                \
    X(DadosBancarios2*, DadosBancarios, OptNil)                         \
    X(QString, Email, OptNil)                                           \
    X(QString, EmailFatura, OptNil)                                     \
    X(Endereco2*, Endereco, OptNil)                                     \
    X(bool, ExigeAgendamento, OptNil)                                   \
    X(bool, ExigirNumeroControleCliente, Opt)                           \
    X(bool, ExigirNumeroNumeroReferenciaCliente, Opt)                   \
    X(bool, Fornecedor, Opt)                                            \
    X(bool, GerarCIOT, OptNil)                                          \
    X(GrupoPessoa2*, GrupoPessoa, OptNil)                               \
    X(QString, IM, OptNil)                                              \
    X(bool, InativarCliente, Opt)                                       \
    X(enum IndicadorIE, IndicadorIE, OptNil)                            \
    X(MesoRegiao2*, MesoRegiao, OptNil)                                 \
    X(bool, NaoEObrigatorioInformarNfeNaColeta, OptNil)                 \
    X(bool, NaoEnviarParaDocsys, Opt)                                   \
    X(bool, NaoExigePreenchimentoDeChecklistEntrega, OptNil)            \
    X(QString, NomeFantasia, OptNil)                                    \
    X(QString, NumeroCUITRUIT, OptNil)                                  \
    X(QString, NumeroCartaoCIOT, OptNil)                                \
    X(QString, Observacao, OptNil)                                      \
    X(ParametroRateioFormula, ParametroRateioFormulaExclusivo, Opt)     \
    X(QString, RGIE, OptNil)                                            \
    X(QString, RNTRC, OptNil)                                           \
    X(std::int32_t, RaioEmMetros, Opt)                                  \
    X(QString, RazaoSocial, OptNil)                                     \
    X(enum RegimeTributario, RegimeTributario, Opt)                     \
    X(TipoEmissaoCTeDocumentos, TipoEmissaoCTeDocumentosExclusivo, Opt) \
    X(enum TipoFavorecidoCIOT, TipoFavorecidoCIOT, OptNil)              \
    X(enum TipoPagamentoCIOT, TipoPagamentoCIOT, OptNil)                \
    X(enum TipoPessoa, TipoPessoa, Opt)

// The carrier firm (not the flat register of the root namespace).
#define TALVO_MEMBROS_EMPRESA_PESSOAS(X)            \
    X(std::int32_t, Atividade, Opt)                 \
    X(bool, Ativo, OptNil)                          \
    X(QString, CNPJ, OptNil)                        \
    X(Certificado2*, Certificado, OptNil)           \
    X(QString, CodigoDocumento, OptNil)             \
    X(QString, CodigoIntegracao, OptNil)            \
    X(DadosBancarios2*, DadosBancarios, OptNil)     \
    X(QString, Emails, OptNil)                      \
    X(bool, EmissaoDocumentosForaDoSistema, Opt)    \
    X(Endereco2*, Endereco, OptNil)                 \
    X(QString, IE, OptNil)                          \
    X(QString, InscricaoMunicipal, OptNil)          \
    X(QString, InscricaoST, OptNil)                 \
    X(bool, LiberacaoParaPagamentoAutomatico, Opt)  \
    X(QString, NomeFantasia, OptNil)                \
    X(QString, RNTRC, OptNil)                       \
    X(QString, RazaoSocial, OptNil)                 \
    X(enum RegimeTributario, RegimeTributario, Opt) \
    X(bool, SimplesNacional, Opt)

// The validity of a firm's certificate.
#define TALVO_MEMBROS_CERTIFICADO(X)              \
    X(bool, CertificadoAtivo, Opt)                \
    X(talvo::soap::TXSDateTime*, DataFim, Opt)    \
    X(talvo::soap::TXSDateTime*, DataInicio, Opt)

// A bank account; its holder is a person again, who may hold an account in turn.
#define TALVO_MEMBROS_DADOS_BANCARIOS(X)        \
    X(QString, Agencia, OptNil)                 \
    X(Banco2*, Banco, OptNil)                   \
    X(QString, DigitoAgencia, OptNil)           \
    X(QString, NumeroConta, OptNil)             \
    X(Pessoa2*, PortadorConta, OptNil)          \
    X(enum TipoContaBanco, TipoContaBanco, Opt)

// A bank.
#define TALVO_MEMBROS_BANCO(X)      \
    X(QString, CodigoBanco, OptNil) \
    X(QString, NomeBanco, OptNil)

// A group of persons with its vehicle models and operation types.
#define TALVO_MEMBROS_GRUPO_PESSOA(X)                                     \
    X(QString, CodigoIntegracao, OptNil)                                  \
    X(QString, Descricao, OptNil)                                         \
    X(ArrayOfModeloVeicular, ModelosVeiculares, OptNil, "ModeloVeicular") \
    X(ArrayOfTipoOperacao, TiposOperacaoes, OptNil, "TipoOperacao")

// A tractor or trailer; a tractor's trailers are vehicles again.
#define TALVO_MEMBROS_VEICULO(X)                                      \
    X(ArrayOfAnexo, Anexos, OptNil, "Anexo")                          \
    X(std::int32_t, AnoFabricacao, Opt)                               \
    X(std::int32_t, AnoModelo, Opt)                                   \
    X(bool, Ativo, Opt)                                               \
    X(std::int32_t, CapacidadeKG, Opt)                                \
    X(std::int32_t, CapacidadeM3, Opt)                                \
    X(talvo::soap::TXSDecimal*, CapacidadeMaximaTanque, Opt)          \
    X(CentroResultadoFinanceiro*, CentroResultado, OptNil)            \
    X(std::int32_t, Codigo, Opt)                                      \
    X(QString, Cor, OptNil)                                           \
    X(QString, DataAquisicao, OptNil)                                 \
    X(QString, DataRetiradaCtrn, OptNil)                              \
    X(QString, DataSuspensaoFim, OptNil)                              \
    X(QString, DataSuspensaoInicio, OptNil)                           \
    X(QString, DataValidadeGR, OptNil)                                \
    X(QString, DescricaoMarcaVeiculo, OptNil)                         \
    X(QString, DescricaoModeloVeiculo, OptNil)                        \
    X(ArrayOfEquipamento, Equipamentos, OptNil, "Equipamento")        \
    X(GrupoPessoa2*, GrupoPessoaSegmento, OptNil)                     \
    X(std::int32_t, KilometragemAtual, Opt)                           \
    X(std::int32_t, MaxGross, Opt)                                    \
    X(Modelo2*, Modelo, OptNil)                                       \
    X(ModeloVeicular2*, ModeloVeicular, OptNil)                       \
    X(QString, MotivoBloqueio, OptNil)                                \
    X(ArrayOfMotoristaCarga, Motoristas, OptNil, "Motorista")         \
    X(QString, NumeroCartaoValePedagio, OptNil)                       \
    X(QString, NumeroChassi, OptNil)                                  \
    X(QString, NumeroContainer, OptNil)                               \
    X(QString, NumeroEquipamentoRastreador, OptNil)                   \
    X(QString, NumeroFrota, OptNil)                                   \
    X(QString, NumeroMotor, OptNil)                                   \
    X(std::int32_t, OrdemReboque, Opt)                                \
    X(QString, Placa, OptNil)                                         \
    X(bool, PossuiRastreador, Opt)                                    \
    X(bool, PossuiTagValePedagio, OptNil)                             \
    X(Proprietario2*, Proprietario, OptNil)                           \
    X(QString, RNTC, OptNil)                                          \
    X(ArrayOfVeiculoFrota, Reboques, OptNil, "Veiculo")               \
    X(QString, Renavam, OptNil)                                       \
    X(SegmentoVeiculo2*, SegmentoVeiculo, OptNil)                     \
    X(std::int32_t, Tara, Opt)                                        \
    X(std::int32_t, TaraContainer, Opt)                               \
    X(TecnologiaRastreador2*, TecnologiaRastreador, OptNil)           \
    X(enum TipoCarroceria, TipoCarroceria, Opt)                       \
    X(TipoComunicacaoRastreador2*, TipoComunicacaoRastreador, OptNil) \
    X(enum TipoPropriedadeVeiculo, TipoPropriedadeVeiculo, Opt)       \
    X(enum TipoRodado, TipoRodado, Opt)                               \
    X(ModoCompraValePedagioTarget, TipoTagValePedagio, OptNil)        \
    X(enum TipoVeiculo, TipoVeiculo, Opt)                             \
    X(EmpresaPessoas*, Transportador, OptNil)                         \
    X(QString, UF, OptNil)                                            \
    X(talvo::soap::TXSDecimal*, ValorContainerAverbacao, Opt)         \
    X(QString, XCampo, OptNil)                                        \
    X(QString, XTexto, OptNil)

// The owner of a vehicle, with the CIOT and the toll-voucher purchase.
#define TALVO_MEMBROS_PROPRIETARIO(X)                  \
    X(QString, CIOT, OptNil)                           \
    X(Pessoa2*, FornecedorValePedagio, OptNil)         \
    X(QString, NumeroCompraValePedagio, OptNil)        \
    X(Pessoa2*, ResponsavelValePedagio, OptNil)        \
    X(TipoProprietarioVeiculo, TipoTACVeiculo, Opt)    \
    X(EmpresaPessoas*, TransportadorTerceiro, OptNil)  \
    X(talvo::soap::TXSDecimal*, ValorValePedagio, Opt)

// A vehicle model of the fleet and its make.
#define TALVO_MEMBROS_MODELO(X)          \
    X(bool, Ativo, Opt)                  \
    X(QString, CodigoFIPE, OptNil)       \
    X(QString, CodigoIntegracao, OptNil) \
    X(QString, Descricao, OptNil)        \
    X(Marca2*, Marca, OptNil)            \
    X(std::int32_t, NumeroEixos, Opt)    \
    X(bool, PossuiArla32, Opt)

// A vehicle make.
#define TALVO_MEMBROS_MARCA(X)            \
    X(bool, Ativo, Opt)                   \
    X(QString, CodigoIntegracao, OptNil)  \
    X(QString, Descricao, OptNil)         \
    X(enum TipoVeiculo, TipoVeiculo, Opt)

// A piece of equipment of a vehicle; make, model and segment are text here.
#define TALVO_MEMBROS_EQUIPAMENTO(X)                       \
    X(std::int32_t, AnoFabricacao, Opt)                    \
    X(std::int32_t, AnoModelo, Opt)                        \
    X(bool, Ativo, Opt)                                    \
    X(talvo::soap::TXSDecimal*, CapacidadeTanque, Opt)     \
    X(CentroResultadoFinanceiro*, CentroResultado, OptNil) \
    X(QString, Chassi, OptNil)                             \
    X(std::int32_t, Codigo, Opt)                           \
    X(QString, Cor, OptNil)                                \
    X(QString, DataAquisicao, OptNil)                      \
    X(QString, Descricao, OptNil)                          \
    X(talvo::soap::TXSDecimal*, Hodometro, Opt)            \
    X(talvo::soap::TXSDecimal*, Horimetro, Opt)            \
    X(QString, Marca, OptNil)                              \
    X(QString, Modelo, OptNil)                             \
    X(QString, Numero, OptNil)                             \
    X(QString, Renavan, OptNil)                            \
    X(QString, Segmento, OptNil)

// A vehicle segment.
#define TALVO_MEMBROS_SEGMENTO_VEICULO(X) \
    X(std::int32_t, Codigo, Opt)          \
    X(QString, Descricao, OptNil)

// A tracker technology.
#define TALVO_MEMBROS_TECNOLOGIA_RASTREADOR(X) \
    X(QString, CodigoIntegracao, OptNil)       \
    X(std::int32_t, CodigoInterno, Opt)        \
    X(QString, Descricao, OptNil)

// A tracker's communication type.
#define TALVO_MEMBROS_TIPO_COMUNICACAO_RASTREADOR(X) \
    X(QString, CodigoIntegracao, OptNil)             \
    X(QString, Descricao, OptNil)

// The parties every fiscal unit declares under the same class names, with the meso-region
// of a person: X(contract class, element class, members, CLR namespace, XML type).
#define TALVO_TABELAS_PESSOAS(X) \
    X(Pessoa2, Pessoa, TALVO_MEMBROS_PESSOA, ClrPessoas, "Pessoa") \
    X(Certificado2, Certificado, TALVO_MEMBROS_CERTIFICADO, ClrPessoas, "Certificado") \
    X(DadosBancarios2, DadosBancarios, TALVO_MEMBROS_DADOS_BANCARIOS, ClrPessoas, "DadosBancarios") \
    X(Banco2, Banco, TALVO_MEMBROS_BANCO, ClrPessoas, "Banco") \
    X(GrupoPessoa2, GrupoPessoa, TALVO_MEMBROS_GRUPO_PESSOA, ClrPessoas, "GrupoPessoa") \
    X(MesoRegiao2, MesoRegiao, TALVO_MEMBROS_MESO_REGIAO, ClrWebService, "MesoRegiao")

// The fleet, under the same class names in every fiscal unit; the cargo unit names the
// vehicle differently and takes the other records alone.
#define TALVO_TABELAS_FROTA(X) \
    X(Veiculo2, Veiculo, TALVO_MEMBROS_VEICULO, ClrFrota, "Veiculo") \
    TALVO_TABELAS_FROTA_REGISTROS(X)
// TALVO_TABELAS_FROTA hands its own X to this list, and may name it before this definition because
// a macro body is expanded only where it is used. With one X, TALVO_TABELAS_FROTA thus gives eight
// rows, Veiculo2 and then these seven, while this list alone gives the seven. A unit should expand
// one or the other for the same purpose: both together would generate these seven classes twice. A
// record added here reaches users of either list, but one added above reaches only those of the
// full list. Each row except the last needs its trailing backslash, or the macro ends there.
#define TALVO_TABELAS_FROTA_REGISTROS(X) \
    X(Proprietario2, Proprietario, TALVO_MEMBROS_PROPRIETARIO, ClrFrota, "Proprietario") \
    X(Modelo2, Modelo, TALVO_MEMBROS_MODELO, ClrFrota, "Modelo") \
    X(Marca2, Marca, TALVO_MEMBROS_MARCA, ClrFrota, "Marca") \
    X(Equipamento2, Equipamento, TALVO_MEMBROS_EQUIPAMENTO, ClrFrota, "Equipamento") \
    X(SegmentoVeiculo2, SegmentoVeiculo, TALVO_MEMBROS_SEGMENTO_VEICULO, ClrFrota, "SegmentoVeiculo") \
    X(TecnologiaRastreador2, TecnologiaRastreador, TALVO_MEMBROS_TECNOLOGIA_RASTREADOR, ClrFrota, "TecnologiaRastreador") \
    X(TipoComunicacaoRastreador2, TipoComunicacaoRastreador, TALVO_MEMBROS_TIPO_COMUNICACAO_RASTREADOR, ClrFrota, "TipoComunicacaoRastreador")
