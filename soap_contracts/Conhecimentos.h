#pragma once
// Freight bills (CT-e) as the client sends them (namespace Dominio.ObjetosDeValor.Embarcador.CTe)
// with their modals, referenced documents and insurance entries, and as the service reports them
// (namespace Dominio.ObjetosDeValor.WebService.CTe), as every unit that declares them has them.
// Members stand in character-code order of their names, the order on the wire; an array row
// ends with the item name of its elements. Member types whose class differs by unit go by the
// names the unit gives them: EmpresaPessoas (the carrier firm), EnumUnidadeMedida,
// CentroResultadoContabil, VeiculoFrota, CTeComplementarEmbarcador and the driver, vehicle and
// invoice lists ArrayOfMotoristaCarga, ArrayOfMotoristaRaiz, ArrayOfVeiculoFrota and
// ArrayOfNotaFiscalCTe.

#include "soap_contracts/Contratos.h"

// The bill the client sends: its parties, modals, documents, cargo and insurance.
#define TALVO_MEMBROS_CTE_EMBARCADOR(X)                                                             \
    X(std::int32_t, CFOP, Opt)                                                                      \
    X(CTeAnulacao2*, CTeAnulacao, OptNil)                                                           \
    X(CTeComplementarEmbarcador*, CTeComplementar, OptNil)                                                \
    X(CTeSubstituicao2*, CTeSubstituicao, OptNil)                                                   \
    X(QString, Chave, OptNil)                                                                       \
    X(QString, ChaveCTEReferenciado, OptNil)                                                        \
    X(QString, ChaveCTeComplementado, OptNil)                                                       \
    X(std::int32_t, Codigo, Opt)                                                                    \
    X(std::int32_t, CodigoDuplicado, Opt)                                                           \
    X(ArrayOfModalAquaviarioContainer, Containers, OptNil, "ModalAquaviarioContainer")              \
    X(talvo::soap::TXSDateTime*, DataCancelamento, OptNil)                                          \
    X(talvo::soap::TXSDateTime*, DataEmissao, Opt)                                                  \
    X(Pessoa2*, Destinatario, OptNil)                                                               \
    X(QString, DetalhesRetira, OptNil)                                                              \
    X(ArrayOfDocumentoAnterior, DocumentosAnteriores, OptNil, "DocumentoAnterior")                  \
    X(ArrayOfDocumentoAnteriorPapel, DocumentosAnterioresDePapel, OptNil, "DocumentoAnteriorPapel") \
    X(Duplicata2*, Duplicata, OptNil)                                                               \
    X(EmpresaPessoas*, Emitente, OptNil)                                                            \
    X(Pessoa2*, Expedidor, OptNil)                                                                  \
    X(OpcaoSimNao, IndicadorGlobalizado, Opt)                                                       \
    X(IndicadorIE, IndicadorIETomador, OptNil)                                                      \
    X(QString, InformacaoAdicionalContribuinte, OptNil)                                             \
    X(QString, InformacaoAdicionalFisco, OptNil)                                                    \
    X(InformacaoCarga2*, InformacaoCarga, OptNil)                                                   \
    X(InformacaoModal2*, InformacaoModal, OptNil)                                                   \
    X(Localidade2*, LocalidadeFimPrestacao, OptNil)                                                 \
    X(Localidade2*, LocalidadeInicioPrestacao, OptNil)                                              \
    X(QString, MensagemRetornoSefaz, OptNil)                                                        \
    X(ModalAereo2*, ModalAereo, OptNil)                                                             \
    X(ModalAquaviario2*, ModalAquaviario, OptNil)                                                   \
    X(ModalDutoviario2*, ModalDutoviario, OptNil)                                                   \
    X(ModalFerroviario2*, ModalFerroviario, OptNil)                                                 \
    X(ModalMultimodal2*, ModalMultimodal, OptNil)                                                   \
    X(ModalRodoviario2*, ModalRodoviario, OptNil)                                                   \
    X(ArrayOfNFe, NFEs, OptNil, "NFe")                                                              \
    X(QString, NaturezaOP, OptNil)                                                                  \
    X(ArrayOfNotaFiscalCTe, NotasFiscais, OptNil, "NotaFiscal")                                     \
    X(std::int32_t, Numero, Opt)                                                                    \
    X(QString, NumeroPedido, OptNil)                                                                \
    X(QString, NumeroRomaneio, OptNil)                                                              \
    X(QString, NumeroViagem, OptNil)                                                                \
    X(ArrayOfObservacao, ObservacoesContribuinte, OptNil, "Observacao")                             \
    X(ArrayOfObservacao, ObservacoesFisco, OptNil, "Observacao")                                    \
    X(Observacao3*, ObservacoesGeral, OptNil)                                                       \
    X(ArrayOfOutroDocumento, OutrosDocumentos, OptNil, "OutroDocumento")                            \
    X(talvo::soap::TXSDecimal*, PesoTotal, Opt)                                                     \
    X(ArrayOfProdutoPerigoso, ProdutosPerigosos, OptNil, "ProdutoPerigoso")                         \
    X(QString, Protocolo, OptNil)                                                                   \
    X(QString, ProtocoloCancelamentoInutilizacao, OptNil)                                           \
    X(ArrayOfQuantidadeCarga, QuantidadesCarga, OptNil, "QuantidadeCarga")                          \
    X(Pessoa2*, Recebedor, OptNil)                                                                  \
    X(Pessoa2*, Remetente, OptNil)                                                                  \
    X(bool, Retira, Opt)                                                                            \
    X(ArrayOfSeguro, Seguros, OptNil, "Seguro")                                                     \
    X(QString, Serie, OptNil)                                                                       \
    X(enum SituacaoCTeSefaz, SituacaoCTeSefaz, Opt)                                                 \
    X(enum TipoAmbiente, TipoAmbiente, Opt)                                                         \
    X(enum TipoCTE, TipoCTE, Opt)                                                                   \
    X(enum TipoImpressao, TipoImpressao, Opt)                                                       \
    X(enum TipoModal, TipoModal, Opt)                                                               \
    X(enum TipoPagamento, TipoPagamento, Opt)                                                       \
    X(enum TipoServico, TipoServico, Opt)                                                           \
    X(enum TipoTomador, TipoTomador, Opt)                                                           \
    X(Pessoa2*, Tomador, OptNil)                                                                    \
    X(FreteValor2*, ValorFrete, OptNil)                                                             \
    X(QString, Versao, OptNil)                                                                      \
    X(QString, Xml, OptNil)

// The bill an annulling bill voids.
#define TALVO_MEMBROS_CTE_ANULACAO(X)               \
    X(QString, ChaveCTeAnulado, OptNil)             \
    X(talvo::soap::TXSDateTime*, DataAnulacao, Opt)

// The bill a complementary bill complements (not the service's complementary-bill record).
#define TALVO_MEMBROS_CTE_COMPLEMENTAR_EMBARCADOR(X) \
    X(QString, ChaveCTeComplementado, OptNil)

// The document a substitute bill replaces; its issuer is a number.
#define TALVO_MEMBROS_CTE_SUBSTITUICAO(X)          \
    X(QString, Chave, OptNil)                      \
    X(QString, ChaveCTeSubstituido, OptNil)        \
    X(OpcaoSimNao, ContribuinteICMS, Opt)          \
    X(talvo::soap::TXSDateTime*, DataEmissao, Opt) \
    X(double, Emitente, Opt)                       \
    X(std::int32_t, ModeloDocumentoFiscal, Opt)    \
    X(QString, Numero, OptNil)                     \
    X(QString, Serie, OptNil)                      \
    X(QString, Subserie, OptNil)                   \
    X(TipoDocumentoAnulacao, Tipo, Opt)            \
    X(talvo::soap::TXSDecimal*, Valor, Opt)

// The duplicate of a bill.
#define TALVO_MEMBROS_DUPLICATA(X)                   \
    X(talvo::soap::TXSDateTime*, DataDuplicata, Opt) \
    X(std::int32_t, Parcela, Opt)                    \
    X(talvo::soap::TXSDecimal*, ValorDuplicata, Opt)

// What the cargo of a bill is and is worth.
#define TALVO_MEMBROS_INFORMACAO_CARGA(X)                   \
    X(QString, CaracteristicaServico, OptNil)               \
    X(QString, CaracteristicaTransporte, OptNil)            \
    X(QString, Container, OptNil)                           \
    X(talvo::soap::TXSDateTime*, DataEntregaContainer, Opt) \
    X(QString, NumeroLacreContainer, OptNil)                \
    X(QString, OutrasCaracteristicas, OptNil)               \
    X(QString, ProdutoPredominante, OptNil)                 \
    X(talvo::soap::TXSDecimal*, ValorCargaAverbacao, Opt)   \
    X(talvo::soap::TXSDecimal*, ValorTotalCarga, Opt)

// A cargo quantity: the unit both as enumeration value and as unit record.
#define TALVO_MEMBROS_QUANTIDADE_CARGA(X)        \
    X(QString, Medida, OptNil)                   \
    X(talvo::soap::TXSDecimal*, Quantidade, Opt) \
    X(EnumUnidadeMedida, Unidade, Opt)           \
    X(UnidadeMedida3*, UnidadeMedida, OptNil)

// The unit record of a cargo quantity.
#define TALVO_MEMBROS_UNIDADE_MEDIDA_CTE(X) \
    X(std::int32_t, Codigo, Opt)            \
    X(QString, Descricao, OptNil)

// A dangerous product of the cargo; its total quantity and unit may come as nil.
#define TALVO_MEMBROS_PRODUTO_PERIGOSO(X)                \
    X(QString, ClasseRisco, OptNil)                      \
    X(QString, Grupo, OptNil)                            \
    X(QString, NomeApropriado, OptNil)                   \
    X(std::int32_t, NumeroONU, Opt)                      \
    X(QString, PontoFulgor, OptNil)                      \
    X(QString, Quantidade, OptNil)                       \
    X(talvo::soap::TXSDecimal*, QuantidadeTotal, OptNil) \
    X(UnidadeDeMedidaCTeAereo, UnidadeDeMedida, OptNil)  \
    X(QString, Volumes, OptNil)

// An observation of the bill the client sends: field and text.
#define TALVO_MEMBROS_OBSERVACAO_EMBARCADOR(X) \
    X(QString, Campo, OptNil)                  \
    X(QString, Texto, OptNil)

// The shipping information of a bill: ports, terminals, booking, voyage.
#define TALVO_MEMBROS_INFORMACAO_MODAL(X)                     \
    X(QString, CodigoDocumentacaoPortoDestino, OptNil)        \
    X(QString, CodigoDocumentacaoPortoOrigem, OptNil)         \
    X(QString, CodigoDocumentacaoPortoPassagemCinco, OptNil)  \
    X(QString, CodigoDocumentacaoPortoPassagemDois, OptNil)   \
    X(QString, CodigoDocumentacaoPortoPassagemQuatro, OptNil) \
    X(QString, CodigoDocumentacaoPortoPassagemTres, OptNil)   \
    X(QString, CodigoDocumentacaoPortoPassagemUm, OptNil)     \
    X(QString, CodigoDocumentacaoTerminalDestino, OptNil)     \
    X(QString, CodigoDocumentacaoTerminalOrigem, OptNil)      \
    X(QString, DescricaoCarrier, OptNil)                      \
    X(QString, DescricaoViagem, OptNil)                       \
    X(QString, NumeroBooking, OptNil)                         \
    X(QString, NumeroControle, OptNil)                        \
    X(bool, OcorreuSinistroAvaria, Opt)                       \
    X(std::int32_t, PortoDestino, Opt)                        \
    X(std::int32_t, PortoOrigem, Opt)                         \
    X(std::int32_t, PortoPassagemCinco, Opt)                  \
    X(std::int32_t, PortoPassagemDois, Opt)                   \
    X(std::int32_t, PortoPassagemQuatro, Opt)                 \
    X(std::int32_t, PortoPassagemTres, Opt)                   \
    X(std::int32_t, PortoPassagemUm, Opt)                     \
    X(std::int32_t, TerminalDestino, Opt)                     \
    X(std::int32_t, TerminalOrigem, Opt)                      \
    X(enum TipoPropostaFeeder, TipoPropostaFeeder, Opt)       \
    X(std::int32_t, Viagem, Opt)

// The road modal; its drivers are the short entries of the root namespace.
#define TALVO_MEMBROS_MODAL_RODOVIARIO(X)                 \
    X(QString, CIOT, OptNil)                              \
    X(QString, DataEntrega, OptNil)                       \
    X(bool, Lotacao, Opt)                                 \
    X(ArrayOfMotoristaRaiz, Motoristas, OptNil, "Motorista") \
    X(QString, RNTRC, OptNil)                             \
    X(ArrayOfVeiculoFrota, Veiculos, OptNil, "Veiculo")

// The air modal; the waybill numbers are 64-bit.
#define TALVO_MEMBROS_MODAL_AEREO(X)                                      \
    X(QString, ClasseTarifa, OptNil)                                      \
    X(QString, CodigoTarifa, OptNil)                                      \
    X(talvo::soap::TXSDateTime*, DataPrevistaEntrega, Opt)                \
    X(QString, Dimensao, OptNil)                                          \
    X(ArrayOfModalAereoManuseio, Manuseios, OptNil, "ModalAereoManuseio") \
    X(std::int64_t, NumeroMinuta, OptNil)                                 \
    X(std::int64_t, NumeroOperacionalConhecimentoAereo, OptNil)           \
    X(talvo::soap::TXSDecimal*, ValorTarifa, OptNil)

// One handling entry of the air modal.
#define TALVO_MEMBROS_MODAL_AEREO_MANUSEIO(X)           \
    X(enum InformacaoManuseio, InformacaoManuseio, Opt)

// The water modal.
#define TALVO_MEMBROS_MODAL_AQUAVIARIO(X)                                  \
    X(ArrayOfModalAquaviarioBalsa, Balsas, OptNil, "ModalAquaviarioBalsa") \
    X(QString, Direcao, OptNil)                                            \
    X(std::int32_t, Navio, Opt)                                            \
    X(QString, NumeroViagem, OptNil)                                       \
    X(talvo::soap::TXSDecimal*, ValorAdicionalAfrmm, OptNil)               \
    X(talvo::soap::TXSDecimal*, ValorPrestacaoAfrmm, OptNil)

// A barge of the water modal.
#define TALVO_MEMBROS_MODAL_AQUAVIARIO_BALSA(X) \
    X(QString, Balsa, OptNil)

// A container of the water modal; its number as text after the seals.
#define TALVO_MEMBROS_MODAL_AQUAVIARIO_CONTAINER(X)                                                      \
    X(std::int32_t, Container, Opt)                                                                      \
    X(ArrayOfModalAquaviarioContainerDocumento, Documentos, OptNil, "ModalAquaviarioContainerDocumento") \
    X(QString, Lacre1, OptNil)                                                                           \
    X(QString, Lacre2, OptNil)                                                                           \
    X(QString, Lacre3, OptNil)                                                                           \
    X(QString, NumeroContainer, OptNil)

// A document of a container, of either modal.
#define TALVO_MEMBROS_MODAL_CONTAINER_DOCUMENTO(X)         \
    X(QString, Chave, OptNil)                              \
    X(QString, Numero, OptNil)                             \
    X(QString, Serie, OptNil)                              \
    X(TipoDocumentoCTe, TipoDocumento, Opt)                \
    X(talvo::soap::TXSDecimal*, UnidadeMedidaRateada, Opt)

// The rail modal.
#define TALVO_MEMBROS_MODAL_FERROVIARIO(X)                                            \
    X(QString, ChaveCTeFerroviaOrigem, OptNil)                                        \
    X(FerroviaResponsavel, FerroviaEmitente, OptNil)                                  \
    X(ArrayOfModalFerroviarioFerrovia, Ferrovias, OptNil, "ModalFerroviarioFerrovia") \
    X(QString, NumeroFluxoFerroviario, OptNil)                                        \
    X(FerroviaResponsavel, ResponsavelFaturamento, OptNil)                            \
    X(enum TipoTrafego, TipoTrafego, Opt)                                             \
    X(talvo::soap::TXSDecimal*, ValorFrete, Opt)

// A railway of the rail modal, a floating-point number.
#define TALVO_MEMBROS_MODAL_FERROVIARIO_FERROVIA(X) \
    X(double, Ferrovia, Opt)

// The pipeline modal; all three may come as nil.
#define TALVO_MEMBROS_MODAL_DUTOVIARIO(X)                            \
    X(talvo::soap::TXSDateTime*, DataFimPrestacaoServico, OptNil)    \
    X(talvo::soap::TXSDateTime*, DataInicioPrestacaoServico, OptNil) \
    X(talvo::soap::TXSDecimal*, ValorTarifa, OptNil)

// The multimodal modal.
#define TALVO_MEMBROS_MODAL_MULTIMODAL(X)                                              \
    X(ArrayOfModalMultimodalContainer, Containers, OptNil, "ModalMultimodalContainer") \
    X(OpcaoSimNao, IndicadorNegociavel, OptNil)                                        \
    X(QString, NumeroCOTM, OptNil)

// A container of the multimodal modal; it has no number of its own.
#define TALVO_MEMBROS_MODAL_MULTIMODAL_CONTAINER(X)                                                      \
    X(std::int32_t, Container, Opt)                                                                      \
    X(ArrayOfModalMultimodalContainerDocumento, Documentos, OptNil, "ModalMultimodalContainerDocumento") \
    X(QString, Lacre1, OptNil)                                                                           \
    X(QString, Lacre2, OptNil)                                                                           \
    X(QString, Lacre3, OptNil)

// An electronic invoice the bill covers; its number is a number.
#define TALVO_MEMBROS_NFE_CTE(X)                   \
    X(QString, CFOP, OptNil)                       \
    X(QString, Chave, OptNil)                      \
    X(talvo::soap::TXSDateTime*, DataEmissao, Opt) \
    X(QString, NCMPredominante, OptNil)            \
    X(std::int32_t, Numero, Opt)                   \
    X(QString, NumeroControleCliente, OptNil)      \
    X(QString, NumeroPedido, OptNil)               \
    X(QString, NumeroReferenciaEDI, OptNil)        \
    X(QString, NumeroRomaneio, OptNil)             \
    X(QString, PINSuframa, OptNil)                 \
    X(talvo::soap::TXSDecimal*, Peso, Opt)         \
    X(talvo::soap::TXSDecimal*, PesoCubado, Opt)   \
    X(QString, Protocolo, OptNil)                  \
    X(EmpresaPessoas*, Transportador, OptNil)      \
    X(talvo::soap::TXSDecimal*, Valor, Opt)        \
    X(talvo::soap::TXSDecimal*, Volumes, Opt)

// A paper invoice the bill covers; its number is text.
#define TALVO_MEMBROS_NOTA_FISCAL_CTE(X)                \
    X(talvo::soap::TXSDecimal*, BaseCalculoICMS, Opt)   \
    X(talvo::soap::TXSDecimal*, BaseCalculoICMSST, Opt) \
    X(QString, CFOP, OptNil)                            \
    X(talvo::soap::TXSDateTime*, DataEmissao, Opt)      \
    X(enum ModeloNotaFiscal, ModeloNotaFiscal, Opt)     \
    X(QString, NCMPredominante, OptNil)                 \
    X(QString, Numero, OptNil)                          \
    X(QString, NumeroControleCliente, OptNil)           \
    X(QString, NumeroReferenciaEDI, OptNil)             \
    X(QString, PIN, OptNil)                             \
    X(QString, PINSuframa, OptNil)                      \
    X(talvo::soap::TXSDecimal*, Peso, Opt)              \
    X(QString, Serie, OptNil)                           \
    X(talvo::soap::TXSDecimal*, Valor, Opt)             \
    X(talvo::soap::TXSDecimal*, ValorICMS, Opt)         \
    X(talvo::soap::TXSDecimal*, ValorICMSST, Opt)       \
    X(talvo::soap::TXSDecimal*, ValorProdutos, Opt)

// Any other document the bill covers.
#define TALVO_MEMBROS_OUTRO_DOCUMENTO(X)           \
    X(QString, CFOP, OptNil)                       \
    X(talvo::soap::TXSDateTime*, DataEmissao, Opt) \
    X(QString, Descricao, OptNil)                  \
    X(QString, NCMPredominante, OptNil)            \
    X(QString, Numero, OptNil)                     \
    X(QString, NumeroControleCliente, OptNil)      \
    X(QString, NumeroReferenciaEDI, OptNil)        \
    X(QString, PINSuframa, OptNil)                 \
    X(talvo::soap::TXSDecimal*, Peso, Opt)         \
    X(TipoOutroDocumento, Tipo, Opt)               \
    X(talvo::soap::TXSDecimal*, Valor, Opt)

// An earlier electronic transport document.
#define TALVO_MEMBROS_DOCUMENTO_ANTERIOR(X) \
    X(QString, ChaveAcesso, OptNil)         \
    X(Pessoa2*, Emitente, OptNil)

// An earlier transport document on paper.
#define TALVO_MEMBROS_DOCUMENTO_ANTERIOR_PAPEL(X)            \
    X(talvo::soap::TXSDateTime*, DataEmissao, Opt)           \
    X(Pessoa2*, Emitente, OptNil)                            \
    X(QString, Numero, OptNil)                               \
    X(QString, Serie, OptNil)                                \
    X(QString, TipoDocumentoTransportaAnteriorPapel, OptNil)

// An insurance entry of a bill; who answers for it is a role of the bill.
#define TALVO_MEMBROS_SEGURO(X)             \
    X(QString, Apolice, OptNil)             \
    X(QString, Averbacao, OptNil)           \
    X(QString, CNPJSeguradora, OptNil)      \
    X(TipoSeguro, ResponsavelSeguro, Opt)   \
    X(QString, Seguradora, OptNil)          \
    X(talvo::soap::TXSDecimal*, Valor, Opt)

// The bill as the service reports it: every date is text, number, series and protocols numbers.
#define TALVO_MEMBROS_CTE_WEBSERVICE(X)                                  \
    X(bool, Afretamento, Opt)                                            \
    X(talvo::soap::TXSDecimal*, AliquotaCofins, Opt)                     \
    X(talvo::soap::TXSDecimal*, AliquotaISS, Opt)                        \
    X(talvo::soap::TXSDecimal*, AliquotaIcmsDestinatario, Opt)           \
    X(talvo::soap::TXSDecimal*, AliquotaIcmsPobreza, Opt)                \
    X(talvo::soap::TXSDecimal*, AliquotaIcmsRemetente, Opt)              \
    X(talvo::soap::TXSDecimal*, AliquotaPis, Opt)                        \
    X(std::int32_t, CFOP, Opt)                                           \
    X(bool, CTeFaturadoExclusivamente, Opt)                              \
    X(CentroResultadoContabil*, CentroResultado, OptNil)                     \
    X(CentroResultadoContabil*, CentroResultadoDestinatario, OptNil)         \
    X(CentroResultadoContabil*, CentroResultadoEscrituracao, OptNil)         \
    X(QString, Chave, OptNil)                                            \
    X(QString, ChaveCTeVinculado, OptNil)                                \
    X(ArrayOfContainer, Containeres, OptNil, "Container")                \
    X(ArrayOfContaContabil, ContasContabeis, OptNil, "ContaContabil")    \
    X(QString, DataAnulacao, OptNil)                                     \
    X(QString, DataAutorizacao, OptNil)                                  \
    X(QString, DataCancelamento, OptNil)                                 \
    X(QString, DataColeta, OptNil)                                       \
    X(QString, DataETA, OptNil)                                          \
    X(QString, DataEmbarque, OptNil)                                     \
    X(QString, DataEmissao, OptNil)                                      \
    X(QString, DataEmissaoBoleto, OptNil)                                \
    X(QString, DataEmissaoFatura, OptNil)                                \
    X(QString, DataEmissaoMDFeVinculado, OptNil)                         \
    X(QString, DataEntrega, OptNil)                                      \
    X(QString, DataPreviaVencimento, OptNil)                             \
    X(QString, DataPrevisaoEntrega, OptNil)                              \
    X(Pessoa2*, Destinatario, OptNil)                                    \
    X(bool, DocumentoGlobalizado, Opt)                                   \
    X(ArrayOfDocumentosCTe, Documentos, OptNil, "DocumentosCTe")         \
    X(ArrayOfCTeAnterior, DocumentosAnterior, OptNil, "CTeAnterior")     \
    X(Pessoa2*, Expedidor, OptNil)                                       \
    X(bool, FlagDebitoIcms, Opt)                                         \
    X(bool, FlagDebitoPisCofins, Opt)                                    \
    X(bool, FlagIsendoContribuicoes, Opt)                                \
    X(bool, FlagIsentoIcms, Opt)                                         \
    X(bool, FlagIsentoPisCofins, Opt)                                    \
    X(bool, InticativoRetencaoIss, Opt)                                  \
    X(QString, ItemServico, OptNil)                                      \
    X(Localidade2*, LocalidadeFimPrestacao, OptNil)                      \
    X(Localidade2*, LocalidadeInicioPrestacao, OptNil)                   \
    X(bool, Lotacao, Opt)                                                \
    X(QString, MensagemRetornoSefaz, OptNil)                             \
    X(QString, Modelo, OptNil)                                           \
    X(QString, MotivoCancelamento, OptNil)                               \
    X(ArrayOfMotoristaCarga, Motoristas, OptNil, "Motorista")            \
    X(QString, MunicipioColeta, OptNil)                                  \
    X(QString, MunicipioEntrega, OptNil)                                 \
    X(QString, MunicipioRemetente, OptNil)                               \
    X(QString, NaturezaOperacao, OptNil)                                 \
    X(QString, NaturezaServico, OptNil)                                  \
    X(std::int32_t, Numero, Opt)                                         \
    X(QString, NumeroBoleto, OptNil)                                     \
    X(QString, NumeroCEFEEDER, OptNil)                                   \
    X(QString, NumeroCEMercante, OptNil)                                 \
    X(QString, NumeroCTeAnulacao, OptNil)                                \
    X(QString, NumeroCTeComplementar, OptNil)                            \
    X(QString, NumeroCTeDuplicado, OptNil)                               \
    X(QString, NumeroCTeOriginal, OptNil)                                \
    X(QString, NumeroCTeSubstituto, OptNil)                              \
    X(QString, NumeroCarga, OptNil)                                      \
    X(QString, NumeroControle, OptNil)                                   \
    X(QString, NumeroControleCTeAnulacao, OptNil)                        \
    X(QString, NumeroControleCTeComplementar, OptNil)                    \
    X(QString, NumeroControleCTeDuplicado, OptNil)                       \
    X(QString, NumeroControleCTeOriginal, OptNil)                        \
    X(QString, NumeroControleCTeSubstituto, OptNil)                      \
    X(QString, NumeroMDFeVinculado, OptNil)                              \
    X(QString, NumeroManifesto, OptNil)                                  \
    X(QString, NumeroManifestoFEEDER, OptNil)                            \
    X(QString, NumeroManifestoTransbordo, OptNil)                        \
    X(QString, NumeroNFSePrefeitura, OptNil)                             \
    X(QString, NumeroProtocoloANTAQ, OptNil)                             \
    X(std::int32_t, NumeroTitulo, Opt)                                   \
    X(ArrayOfObservacao2, ObservacoesContribuinte, OptNil, "Observacao") \
    X(bool, OcorreuSinistroAvaria, Opt)                                  \
    X(QString, PDF, OptNil)                                              \
    X(QString, PDFBoleto, OptNil)                                        \
    X(talvo::soap::TXSDecimal*, PercentualIcmsDestinatario, Opt)         \
    X(talvo::soap::TXSDecimal*, PercentualIcmsRemetente, Opt)            \
    X(talvo::soap::TXSDecimal*, Peso, Opt)                               \
    X(talvo::soap::TXSDecimal*, PesoCubado, Opt)                         \
    X(talvo::soap::TXSDecimal*, PesoFaturado, Opt)                       \
    X(bool, PossuiCTeComplementar, Opt)                                  \
    X(QString, PrazoPgtoCliente, OptNil)                                 \
    X(QString, PrazoPgtoSacado, OptNil)                                  \
    X(QString, ProdutoPredominante, OptNil)                              \
    X(std::int32_t, Protocolo, Opt)                                      \
    X(QString, ProtocoloAutorizacao, OptNil)                             \
    X(QString, ProtocoloCancelamentoInutilizacao, OptNil)                \
    X(std::int32_t, ProtocoloCarga, Opt)                                 \
    X(ArrayOfint, ProtocolosDePedidos, OptNil, "int")                    \
    X(Pessoa2*, Recebedor, OptNil)                                       \
    X(Pessoa2*, Remetente, OptNil)                                       \
    X(QString, SFCSacado, OptNil)                                        \
    X(std::int32_t, Serie, Opt)                                          \
    X(enum SituacaoCTeSefaz, SituacaoCTeSefaz, Opt)                      \
    X(StatusMDFe, StatusMDFeVinculado, Opt)                              \
    X(enum TipoCTE, TipoCTE, Opt)                                        \
    X(QString, TipoDocumentoFiscal, OptNil)                              \
    X(QString, TipoIcms, OptNil)                                         \
    X(enum TipoModal, TipoModal, Opt)                                    \
    X(TipoOperacao2*, TipoOperacao, OptNil)                              \
    X(enum TipoServico, TipoServico, Opt)                                \
    X(enum TipoTomador, TipoTomador, Opt)                                \
    X(Pessoa2*, Tomador, OptNil)                                         \
    X(EmpresaPessoas*, TransportadoraEmitente, OptNil)                   \
    X(talvo::soap::TXSDecimal*, ValorBaseIcms, Opt)                      \
    X(talvo::soap::TXSDecimal*, ValorBaseIcmsDestinatario, Opt)          \
    X(talvo::soap::TXSDecimal*, ValorBaseIcmsPobreza, Opt)               \
    X(talvo::soap::TXSDecimal*, ValorBaseIcmsRemetente, Opt)             \
    X(FreteValor2*, ValorFrete, OptNil)                                  \
    X(talvo::soap::TXSDecimal*, ValorIcmsDestinatario, Opt)              \
    X(talvo::soap::TXSDecimal*, ValorIcmsPobreza, Opt)                   \
    X(talvo::soap::TXSDecimal*, ValorIcmsReduzido, Opt)                  \
    X(talvo::soap::TXSDecimal*, ValorIcmsRemetente, Opt)                 \
    X(talvo::soap::TXSDecimal*, ValorIss, Opt)                           \
    X(talvo::soap::TXSDecimal*, ValorReducao, Opt)                       \
    X(talvo::soap::TXSDecimal*, ValorTaxaFeeder, Opt)                    \
    X(talvo::soap::TXSDecimal*, ValorTotalMercadoria, Opt)               \
    X(VeiculoFrota*, Veiculo, OptNil)                                     \
    X(QString, VersaoCTE, OptNil)                                        \
    X(QString, XML, OptNil)                                              \
    X(QString, XMLAutorizacao, OptNil)                                   \
    X(QString, XMLCancelamento, OptNil)

// An earlier bill the reported bill follows, with its invoices.
#define TALVO_MEMBROS_CTE_ANTERIOR(X)                           \
    X(QString, CNPJCPF, OptNil)                                 \
    X(QString, ChaveCTe, OptNil)                                \
    X(QString, DataHoraEmissao, OptNil)                         \
    X(QString, IERG, OptNil)                                    \
    X(ArrayOfCTeAnteriorNota, Notas, OptNil, "CTeAnteriorNota") \
    X(std::int32_t, Numero, Opt)                                \
    X(talvo::soap::TXSDecimal*, PesoTotal, Opt)                 \
    X(QString, Serie, OptNil)                                   \
    X(QString, TipoDocumento, OptNil)                           \
    X(talvo::soap::TXSDecimal*, ValorMercadoria, Opt)           \
    X(talvo::soap::TXSDecimal*, ValorTotal, Opt)

// An invoice of an earlier bill.
#define TALVO_MEMBROS_CTE_ANTERIOR_NOTA(X) \
    X(QString, ChaveNFe, OptNil)           \
    X(QString, CodigoProduto, OptNil)      \
    X(QString, NCMPredominante, OptNil)    \
    X(QString, Numero, OptNil)             \
    X(QString, PINSuframa, OptNil)         \
    X(QString, ReferenciaEDI, OptNil)      \
    X(QString, Serie, OptNil)

// A document of the reported bill, the document itself as text.
#define TALVO_MEMBROS_DOCUMENTOS_CTE(X)       \
    X(QString, ChaveNFe, OptNil)              \
    X(QString, CodigoProduto, OptNil)         \
    X(QString, Descricao, OptNil)             \
    X(QString, NCMPredominante, OptNil)       \
    X(QString, Numero, OptNil)                \
    X(QString, NumeroCanhoto, OptNil)         \
    X(QString, NumeroControleCliente, OptNil) \
    X(QString, NumeroReferenciaEDI, OptNil)   \
    X(QString, PINSuframa, OptNil)            \
    X(QString, Serie, OptNil)                 \
    X(QString, XML, OptNil)

// An observation of the reported bill: identifier and description.
#define TALVO_MEMBROS_OBSERVACAO_CTE(X) \
    X(QString, Descricao, OptNil)       \
    X(QString, Identificador, OptNil)
