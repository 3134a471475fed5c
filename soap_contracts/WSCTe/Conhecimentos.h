#pragma once
// The CT-e service unit's freight bills: the bill the client sends with its modals, documents
// and insurance (member tables in soap_contracts/Conhecimentos.h), the bill the service
// reports, and what the service alone has around them: tokens and bill lists, complementary
// bills and situations, insurance policies and registrations, correction letters, billing,
// titles, merchant-marine data and managerial annulments.

#include "soap_contracts/Conhecimentos.h"
#include "soap_contracts/NotasFiscais.h"
#include "soap_contracts/WSCTe/Cadastros.h"

// A bill's XML as a token.
#define TALVO_MEMBROS_TOKEN_CTE(X) \
    X(QString, Token, OptNil)

// A load's protocol and the bills sent for it, bills of the client's namespace.
#define TALVO_MEMBROS_DADOS_CTES(X)         \
    X(ArrayOfCTe2, ListaCte, OptNil, "CTe") \
    X(std::int32_t, ProtocoloDaCarga, Opt)

// A complementary bill as the service reports it, with the occurrence behind it.
#define TALVO_MEMBROS_CTE_COMPLEMENTAR_WEBSERVICE(X) \
    X(CTe4*, CTe, OptNil)                            \
    X(Ocorrencia2*, Ocorrencia, OptNil)              \
    X(std::int32_t, ProtocoloCTeComplementado, Opt)

// The situation of the bill of one access key.
#define TALVO_MEMBROS_SITUACAO_CTE(X)                 \
    X(QString, ChaveCTe, OptNil)                      \
    X(std::int32_t, ProtocoloCTe, Opt)                \
    X(enum SituacaoDocumento, SituacaoDocumento, Opt)

// An insurance policy; the insurer of its registrations is named by an enumeration.
#define TALVO_MEMBROS_APOLICE_SEGURO(X)                    \
    X(talvo::soap::TXSDateTime*, DataUltimoAlerta, OptNil) \
    X(EmpresaPessoas*, Empresa, OptNil)                    \
    X(talvo::soap::TXSDateTime*, FimVigencia, Opt)         \
    X(GrupoPessoa2*, GrupoPessoa, OptNil)                  \
    X(talvo::soap::TXSDateTime*, InicioVigencia, Opt)      \
    X(QString, NumeroApolice, OptNil)                      \
    X(QString, NumeroAverbacao, OptNil)                    \
    X(QString, Observacao, OptNil)                         \
    X(Pessoa2*, Pessoa, OptNil)                            \
    X(ResponsavelSeguro, Responsavel, Opt)                 \
    X(Seguradora2*, Seguradora, OptNil)                    \
    X(enum SeguradoraAverbacao, SeguradoraAverbacao, Opt)  \
    X(talvo::soap::TXSDecimal*, ValorLimiteApolice, Opt)

// An insurer and its customer record.
#define TALVO_MEMBROS_SEGURADORA(X)        \
    X(Pessoa2*, ClienteSeguradora, OptNil) \
    X(QString, Nome, OptNil)               \
    X(QString, Observacao, OptNil)

// The registration of a whole bill with an insurer; the attempt count keeps its small
// initial and so comes last, and the integrator goes by the member name of the policy's insurer.
#define TALVO_MEMBROS_DADOS_AVERBACAO(X)                    \
    X(talvo::soap::TXSDecimal*, Adicional, Opt)             \
    X(ApoliceSeguro2*, ApoliceSeguroAverbacao, OptNil)      \
    X(QString, Averbacao, OptNil)                           \
    X(CTe3*, CTe, OptNil)                                   \
    X(QString, ChaveCTe, OptNil)                            \
    X(QString, ChaveNFe, OptNil)                            \
    X(std::int32_t, CodigoIntegracao, Opt)                  \
    X(QString, CodigoRetorno, OptNil)                       \
    X(talvo::soap::TXSDateTime*, DataRetorno, OptNil)       \
    X(talvo::soap::TXSDecimal*, Desconto, Opt)              \
    X(FormaAverbacaoCTE, Forma, Opt)                        \
    X(talvo::soap::TXSDecimal*, IOF, Opt)                   \
    X(QString, MensagemRetorno, OptNil)                     \
    X(QString, NumeroCarga, OptNil)                         \
    X(QString, NumeroOS, OptNil)                            \
    X(QString, NummeroBooking, OptNil)                      \
    X(talvo::soap::TXSDecimal*, Percentual, OptNil)         \
    X(QString, Protocolo, OptNil)                           \
    X(IntegradoraAverbacao, SeguradoraAverbacao, Opt)       \
    X(SituacaoAverbacaoFechamento, SituacaoFechamento, Opt) \
    X(StatusAverbacaoCTe, Status, Opt)                      \
    X(TipoAverbacaoCTe, Tipo, Opt)                          \
    X(std::int32_t, tentativasIntegracao, Opt)

// The registration summary of a bill, both registration documents as text.
#define TALVO_MEMBROS_CTE_AVERBACAO(X)         \
    X(QString, Chave, OptNil)                  \
    X(std::int32_t, Numero, Opt)               \
    X(QString, NumeroControle, OptNil)         \
    X(std::int32_t, Protocolo, Opt)            \
    X(QString, XMLAverbacaoDefinitiva, OptNil) \
    X(QString, XMLAverbacaoProvisoria, OptNil)

// A correction letter of a bill.
#define TALVO_MEMBROS_CCE(X)                               \
    X(ArrayOfCampoCCe, CampoCCe, OptNil, "CampoCCe")       \
    X(QString, ChaveCTe, OptNil)                           \
    X(std::int32_t, CodigoErroSefaz, Opt)                  \
    X(std::int32_t, CodigoIntegrador, Opt)                 \
    X(talvo::soap::TXSDateTime*, DataEmissao, OptNil)      \
    X(talvo::soap::TXSDateTime*, DataRetornoSefaz, OptNil) \
    X(QString, Log, OptNil)                                \
    X(QString, MensagemRetornoSefaz, OptNil)               \
    X(std::int32_t, NumeroSequencialEvento, Opt)           \
    X(QString, Protocolo, OptNil)                          \
    X(StatusCCe, Status, Opt)

// One field a correction letter changes.
#define TALVO_MEMBROS_CAMPO_CCE(X)             \
    X(QString, Descricao, OptNil)              \
    X(QString, GrupoCampo, OptNil)             \
    X(bool, IndicadorRepeticao, Opt)           \
    X(QString, NomeCampo, OptNil)              \
    X(std::int32_t, NumeroItemAlterado, Opt)   \
    X(std::int32_t, QuantidadeCaracteres, Opt) \
    X(std::int32_t, QuantidadeDecimais, Opt)   \
    X(std::int32_t, QuantidadeInteiros, Opt)   \
    X(TipoCampoCCe, TipoCampo, Opt)            \
    X(QString, ValorAlterado, OptNil)

// The fields of a correction letter alone.
#define TALVO_MEMBROS_CAMPOS_CCE(X)                  \
    X(ArrayOfCampoCCe, CampoCCe, OptNil, "CampoCCe")

// A bill's billing with its one grouped invoice in the record itself.
#define TALVO_MEMBROS_CTE_FATURA(X)                         \
    X(QString, Banco, OptNil)                               \
    X(QString, Chave, OptNil)                               \
    X(QString, DataEmissao, OptNil)                         \
    X(talvo::soap::TXSDateTime*, DataEmissaoFatura, OptNil) \
    X(QString, DataEmissaoFaturaFormatado, OptNil)          \
    X(QString, DataEmissaoFormatado, OptNil)                \
    X(QString, DataVencimento, OptNil)                      \
    X(QString, DataVencimentoFormatado, OptNil)             \
    X(talvo::soap::TXSDecimal*, Desconto, Opt)              \
    X(EmpresaPessoas*, Empresa, OptNil)                     \
    X(Pessoa2*, Favorecido, OptNil)                         \
    X(std::int32_t, Numero, Opt)                            \
    X(QString, NumeroBoleto, OptNil)                        \
    X(QString, NumeroControle, OptNil)                      \
    X(std::int32_t, NumeroFaturaAgrupado, Opt)              \
    X(std::int32_t, NumeroFaturaIndividual, Opt)            \
    X(QString, PDFBoleto, OptNil)                           \
    X(QString, PDFCTe, OptNil)                              \
    X(QString, PDFFatura, OptNil)                           \
    X(std::int32_t, Protocolo, Opt)                         \
    X(enum SituacaoFatura, SituacaoFatura, OptNil)          \
    X(talvo::soap::TXSDecimal*, ValorAgrupado, Opt)         \
    X(talvo::soap::TXSDecimal*, ValorIndividual, Opt)       \
    X(talvo::soap::TXSDecimal*, ValorTotal, Opt)            \
    X(Viagem2*, Viagem, OptNil)

// One grouped invoice of a bill.
#define TALVO_MEMBROS_FATURAS(X)                            \
    X(talvo::soap::TXSDateTime*, DataEmissaoFatura, OptNil) \
    X(QString, DataEmissaoFaturaFormatado, OptNil)          \
    X(std::int32_t, NumeroFaturaAgrupado, Opt)              \
    X(QString, PDFFatura, OptNil)                           \
    X(enum SituacaoFatura, SituacaoFatura, OptNil)          \
    X(talvo::soap::TXSDecimal*, ValorAgrupado, Opt)

// A bill's billing with the list of its grouped invoices.
#define TALVO_MEMBROS_FATURAS_CTE(X)                  \
    X(QString, Banco, OptNil)                         \
    X(QString, Chave, OptNil)                         \
    X(QString, DataEmissao, OptNil)                   \
    X(QString, DataEmissaoFormatado, OptNil)          \
    X(QString, DataVencimento, OptNil)                \
    X(QString, DataVencimentoFormatado, OptNil)       \
    X(talvo::soap::TXSDecimal*, Desconto, Opt)        \
    X(EmpresaPessoas*, Empresa, OptNil)               \
    X(ArrayOfFaturas, Faturas, OptNil, "Faturas")     \
    X(Pessoa2*, Favorecido, OptNil)                   \
    X(std::int32_t, Numero, Opt)                      \
    X(QString, NumeroBoleto, OptNil)                  \
    X(QString, NumeroControle, OptNil)                \
    X(std::int32_t, NumeroFaturaIndividual, Opt)      \
    X(QString, PDFBoleto, OptNil)                     \
    X(QString, PDFCTe, OptNil)                        \
    X(std::int32_t, Protocolo, Opt)                   \
    X(talvo::soap::TXSDecimal*, ValorIndividual, Opt) \
    X(talvo::soap::TXSDecimal*, ValorTotal, Opt)      \
    X(Viagem2*, Viagem, OptNil)

// A receivable title of a reported bill.
#define TALVO_MEMBROS_TITULO(X)                   \
    X(CTe4*, CTe, OptNil)                         \
    X(QString, DataPagamento, OptNil)             \
    X(QString, DataVencimento, OptNil)            \
    X(StatusTitulo, StatusPagamento, Opt)         \
    X(talvo::soap::TXSDecimal*, ValorTitulo, Opt)

// The merchant-marine numbers of a bill.
#define TALVO_MEMBROS_DADOS_DO_MERCANTE(X)        \
    X(QString, ChaveCte, OptNil)                  \
    X(QString, NumeroCe, OptNil)                  \
    X(QString, NumeroManifesto, OptNil)           \
    X(QString, NumeroManifestoTransbordo, OptNil)

// A request for the managerial annulment of a bill.
#define TALVO_MEMBROS_REQUEST_ANULACAO_GERENCIAL(X) \
    X(QString, ChaveCte, OptNil)                    \
    X(QString, Motivo, OptNil)                      \
    X(std::int32_t, ProtocoloCarga, Opt)

namespace WSCTe {

// The bill the client sends and what it holds, its insurance and registration, defined by
// Conhecimentos.cpp: X(contract class, element class, members, CLR namespace, XML type).
#define TALVO_CONHECIMENTOS_EMBARCADOR_WSCTE(X) \
    X(CTe3, CTe, TALVO_MEMBROS_CTE_EMBARCADOR, ClrEmbarcadorCTe, "CTe") \
    X(CTeAnulacao2, CTeAnulacao, TALVO_MEMBROS_CTE_ANULACAO, ClrEmbarcadorCTe, "CTeAnulacao") \
    X(CTeComplementar4, CTeComplementar2, TALVO_MEMBROS_CTE_COMPLEMENTAR_EMBARCADOR, ClrEmbarcadorCTe, "CTeComplementar") \
    X(CTeSubstituicao2, CTeSubstituicao, TALVO_MEMBROS_CTE_SUBSTITUICAO, ClrEmbarcadorCTe, "CTeSubstituicao") \
    X(Duplicata2, Duplicata, TALVO_MEMBROS_DUPLICATA, ClrEmbarcadorCTe, "Duplicata") \
    X(InformacaoCarga2, InformacaoCarga, TALVO_MEMBROS_INFORMACAO_CARGA, ClrEmbarcadorCTe, "InformacaoCarga") \
    X(QuantidadeCarga2, QuantidadeCarga, TALVO_MEMBROS_QUANTIDADE_CARGA, ClrEmbarcadorCTe, "QuantidadeCarga") \
    X(UnidadeMedida3, UnidadeMedida, TALVO_MEMBROS_UNIDADE_MEDIDA_CTE, ClrEmbarcadorCTe, "UnidadeMedida") \
    X(ProdutoPerigoso2, ProdutoPerigoso, TALVO_MEMBROS_PRODUTO_PERIGOSO, ClrEmbarcadorCTe, "ProdutoPerigoso") \
    X(Observacao3, Observacao, TALVO_MEMBROS_OBSERVACAO_EMBARCADOR, ClrEmbarcadorCTe, "Observacao") \
    X(TokenCte2, TokenCte, TALVO_MEMBROS_TOKEN_CTE, ClrEmbarcadorCTe, "TokenCte") \
    X(InformacaoModal2, InformacaoModal, TALVO_MEMBROS_INFORMACAO_MODAL, ClrEmbarcadorCTe, "InformacaoModal") \
    X(ModalRodoviario2, ModalRodoviario, TALVO_MEMBROS_MODAL_RODOVIARIO, ClrEmbarcadorCTe, "ModalRodoviario") \
    X(ModalAereo2, ModalAereo, TALVO_MEMBROS_MODAL_AEREO, ClrEmbarcadorCTe, "ModalAereo") \
    X(ModalAereoManuseio2, ModalAereoManuseio, TALVO_MEMBROS_MODAL_AEREO_MANUSEIO, ClrEmbarcadorCTe, "ModalAereoManuseio") \
    X(ModalAquaviario2, ModalAquaviario, TALVO_MEMBROS_MODAL_AQUAVIARIO, ClrEmbarcadorCTe, "ModalAquaviario") \
    X(ModalAquaviarioBalsa2, ModalAquaviarioBalsa, TALVO_MEMBROS_MODAL_AQUAVIARIO_BALSA, ClrEmbarcadorCTe, "ModalAquaviarioBalsa") \
    X(ModalAquaviarioContainer2, ModalAquaviarioContainer, TALVO_MEMBROS_MODAL_AQUAVIARIO_CONTAINER, ClrEmbarcadorCTe, "ModalAquaviarioContainer") \
    X(ModalAquaviarioContainerDocumento2, ModalAquaviarioContainerDocumento, TALVO_MEMBROS_MODAL_CONTAINER_DOCUMENTO, ClrEmbarcadorCTe, "ModalAquaviarioContainerDocumento") \
    X(ModalFerroviario2, ModalFerroviario, TALVO_MEMBROS_MODAL_FERROVIARIO, ClrEmbarcadorCTe, "ModalFerroviario") \
    X(ModalFerroviarioFerrovia2, ModalFerroviarioFerrovia, TALVO_MEMBROS_MODAL_FERROVIARIO_FERROVIA, ClrEmbarcadorCTe, "ModalFerroviarioFerrovia") \
    X(ModalDutoviario2, ModalDutoviario, TALVO_MEMBROS_MODAL_DUTOVIARIO, ClrEmbarcadorCTe, "ModalDutoviario") \
    X(ModalMultimodal2, ModalMultimodal, TALVO_MEMBROS_MODAL_MULTIMODAL, ClrEmbarcadorCTe, "ModalMultimodal") \
    X(ModalMultimodalContainer2, ModalMultimodalContainer, TALVO_MEMBROS_MODAL_MULTIMODAL_CONTAINER, ClrEmbarcadorCTe, "ModalMultimodalContainer") \
    X(ModalMultimodalContainerDocumento2, ModalMultimodalContainerDocumento, TALVO_MEMBROS_MODAL_CONTAINER_DOCUMENTO, ClrEmbarcadorCTe, "ModalMultimodalContainerDocumento") \
    X(NFe2, NFe, TALVO_MEMBROS_NFE_CTE, ClrEmbarcadorCTe, "NFe") \
    X(NotaFiscal2, NotaFiscal, TALVO_MEMBROS_NOTA_FISCAL_CTE, ClrEmbarcadorCTe, "NotaFiscal") \
    X(OutroDocumento2, OutroDocumento, TALVO_MEMBROS_OUTRO_DOCUMENTO, ClrEmbarcadorCTe, "OutroDocumento") \
    X(DocumentoAnterior2, DocumentoAnterior, TALVO_MEMBROS_DOCUMENTO_ANTERIOR, ClrEmbarcadorCTe, "DocumentoAnterior") \
    X(DocumentoAnteriorPapel2, DocumentoAnteriorPapel, TALVO_MEMBROS_DOCUMENTO_ANTERIOR_PAPEL, ClrEmbarcadorCTe, "DocumentoAnteriorPapel") \
    X(Seguro2, Seguro, TALVO_MEMBROS_SEGURO, ClrEmbarcadorCTe, "Seguro") \
    X(ApoliceSeguro2, ApoliceSeguro, TALVO_MEMBROS_APOLICE_SEGURO, ClrEmbarcadorCTe, "ApoliceSeguro") \
    X(Seguradora2, Seguradora, TALVO_MEMBROS_SEGURADORA, ClrEmbarcadorCTe, "Seguradora") \
    X(DadosAverbacao2, DadosAverbacao, TALVO_MEMBROS_DADOS_AVERBACAO, ClrEmbarcadorCTe, "DadosAverbacao")

// The bill the service reports and the service's records around bills, and the load protocol
// the bill queries name, defined by Servicos.cpp.
#define TALVO_CONHECIMENTOS_SERVICO_WSCTE(X) \
    X(CTe4, CTe2, TALVO_MEMBROS_CTE_WEBSERVICE, ClrWebServiceCTe, "CTe") \
    X(CTeAnterior2, CTeAnterior, TALVO_MEMBROS_CTE_ANTERIOR, ClrWebServiceCTe, "CTeAnterior") \
    X(CTeAnteriorNota2, CTeAnteriorNota, TALVO_MEMBROS_CTE_ANTERIOR_NOTA, ClrWebServiceCTe, "CTeAnteriorNota") \
    X(DocumentosCTe2, DocumentosCTe, TALVO_MEMBROS_DOCUMENTOS_CTE, ClrWebServiceCTe, "DocumentosCTe") \
    X(Observacao4, Observacao2, TALVO_MEMBROS_OBSERVACAO_CTE, ClrCTe, "Observacao") \
    X(CTeComplementar3, CTeComplementar, TALVO_MEMBROS_CTE_COMPLEMENTAR_WEBSERVICE, ClrWebServiceCTe, "CTeComplementar") \
    X(SituacaoCTe2, SituacaoCTe, TALVO_MEMBROS_SITUACAO_CTE, ClrWebServiceCTe, "SituacaoCTe") \
    X(DadosCTes2, DadosCTes, TALVO_MEMBROS_DADOS_CTES, ClrWebServiceCTe, "DadosCTes") \
    X(CTeAverbacao2, CTeAverbacao, TALVO_MEMBROS_CTE_AVERBACAO, ClrWebServiceCTe, "CTeAverbacao") \
    X(CCe2, CCe, TALVO_MEMBROS_CCE, ClrWebServiceCTe, "CCe") \
    X(CampoCCe2, CampoCCe, TALVO_MEMBROS_CAMPO_CCE, ClrWebServiceCTe, "CampoCCe") \
    X(CamposCCe2, CamposCCe, TALVO_MEMBROS_CAMPOS_CCE, ClrWebServiceCTe, "CamposCCe") \
    X(CTeFatura2, CTeFatura, TALVO_MEMBROS_CTE_FATURA, ClrWebServiceCTe, "CTeFatura") \
    X(Faturas2, Faturas, TALVO_MEMBROS_FATURAS, ClrWebServiceCTe, "Faturas") \
    X(FaturasCTe2, FaturasCTe, TALVO_MEMBROS_FATURAS_CTE, ClrWebServiceCTe, "FaturasCTe") \
    X(Titulo2, Titulo, TALVO_MEMBROS_TITULO, ClrWebServiceCTe, "Titulo") \
    X(DadosDoMercante2, DadosDoMercante, TALVO_MEMBROS_DADOS_DO_MERCANTE, ClrWebServiceCTe, "DadosDoMercante") \
    X(RequestAnulacaoGerencial2, RequestAnulacaoGerencial, TALVO_MEMBROS_REQUEST_ANULACAO_GERENCIAL, ClrWebServiceCTe, "RequestAnulacaoGerencial") \
    X(Protocolos2, Protocolos, TALVO_MEMBROS_PROTOCOLOS, ClrWebServiceCarga, "Protocolos")

// Both, every class named first: the bill lists insurance entries, a registration holds a
// bill, a title and a complementary bill hold a reported bill.
#define TALVO_CONHECIMENTOS_WSCTE(X) \
    TALVO_CONHECIMENTOS_EMBARCADOR_WSCTE(X) \
    TALVO_CONHECIMENTOS_SERVICO_WSCTE(X)
TALVO_CONHECIMENTOS_WSCTE(TALVO_ANUNCIA_CONTRATO)
// What the shared tables call the records whose class names differ by unit.
using CentroResultadoContabil = CentroResultado3;
using VeiculoFrota = Veiculo2;
using CTeComplementarEmbarcador = CTeComplementar4;
using ArrayOfMotoristaRaiz = ArrayOfMotorista2;
using ArrayOfNotaFiscalCTe = ArrayOfNotaFiscal;
TALVO_CONHECIMENTOS_WSCTE(TALVO_DECLARA_CONTRATO)

// RegisterXSClass of each contract and element class above, with the item names of its arrays.
void RegistraTiposConhecimentosWSCTe(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposServicosWSCTe(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSCTe
