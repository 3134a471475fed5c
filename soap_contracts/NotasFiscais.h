#pragma once
// Invoices, delivery receipts and products of namespace Dominio.ObjetosDeValor.Embarcador.NFe
// and around it, the load protocol, the order and its invoice, as every unit that declares them
// has them.
// Members stand in character-code order of their names, the order on the wire; an array row
// ends with the item name of its elements. Member types whose class differs by unit go by the
// names the unit gives them: EmpresaPessoas (the persons firm), EmpresaRaiz (the root firm),
// FilialEmbarcador (the shipper's branch), VeiculoFrota and ArrayOfNotaFiscalPedido.

#include "soap_contracts/Contratos.h"

// An invoice as the shipper sends it or the service returns it; every date is text, the
// packages a list, and the creation date keeps its name as the service spells it.
#define TALVO_MEMBROS_NOTA_FISCAL(X) \
    X(talvo::soap::TXSDecimal*, AliquotaICMS, Opt)                     \
    X(talvo::soap::TXSDecimal*, BaseCalculoICMS, Opt)                  \
    X(talvo::soap::TXSDecimal*, BaseCalculoST, Opt)                    \
    X(QString, CFOPPredominante, OptNil)                               \
    X(Canhoto2*, Canhoto, OptNil)                                      \
    X(QString, Chave, OptNil)                                          \
    X(QString, ChaveCTe, OptNil)                                       \
    X(enum ClassificacaoNFe, ClassificacaoNFe, OptNil)                 \
    X(QString, CodigoIntegracaoCliente, OptNil)                        \
    X(QString, CodigoProduto, OptNil)                                  \
    X(NotaFiscalContabilizacao2*, Contabilizacao, OptNil)              \
    X(ArrayOfContainer, Containeres, OptNil, "Container")              \
    X(talvo::soap::TXSDecimal*, Cubagem, Opt)                          \
    X(QString, DataEmissao, OptNil)                                    \
    X(QString, DataEmissaoDT, OptNil)                                  \
    X(QString, DataHoraCriacaoEmbrcador, OptNil)                       \
    X(QString, DataPrevisao, OptNil)                                   \
    X(QString, DescricaoMercadoria, OptNil)                            \
    X(Pessoa2*, Destinatario, OptNil)                                  \
    X(bool, DocumentoRecebidoViaNOTFIS, Opt)                           \
    X(Pessoa2*, Emitente, OptNil)                                      \
    X(Pessoa2*, Expedidor, OptNil)                                     \
    X(QString, GrauRisco, OptNil)                                      \
    X(QString, IBGEInicioPrestacao, OptNil)                            \
    X(QString, InformacoesComplementares, OptNil)                      \
    X(talvo::soap::TXSDecimal*, KMRota, Opt)                           \
    X(QString, MasterBL, OptNil)                                       \
    X(talvo::soap::TXSDecimal*, MetroCubico, Opt)                      \
    X(ModalidadePagamentoFrete, ModalidadeFrete, Opt)                  \
    X(QString, Modelo, OptNil)                                         \
    X(QString, ModeloVeicular, OptNil)                                 \
    X(QString, NCMPredominante, OptNil)                                \
    X(QString, NaturezaOP, OptNil)                                     \
    X(std::int32_t, Numero, Opt)                                       \
    X(QString, NumeroCanhoto, OptNil)                                  \
    X(QString, NumeroCarregamento, OptNil)                             \
    X(QString, NumeroControleCliente, OptNil)                          \
    X(QString, NumeroDT, OptNil)                                       \
    X(QString, NumeroDocumentoEmbarcador, OptNil)                      \
    X(QString, NumeroOutroDocumento, OptNil)                           \
    X(QString, NumeroPedido, OptNil)                                   \
    X(QString, NumeroReferenciaEDI, OptNil)                            \
    X(QString, NumeroRomaneio, OptNil)                                 \
    X(QString, NumeroSolicitacao, OptNil)                              \
    X(QString, NumeroTransporte, OptNil)                               \
    X(QString, ObsPlaca, OptNil)                                       \
    X(QString, ObsTransporte, OptNil)                                  \
    X(QString, Observacao, OptNil)                                     \
    X(QString, PINSuframa, OptNil)                                     \
    X(talvo::soap::TXSDecimal*, PesoAferido, Opt)                      \
    X(talvo::soap::TXSDecimal*, PesoBruto, Opt)                        \
    X(talvo::soap::TXSDecimal*, PesoLiquido, Opt)                      \
    X(QString, PesoMiligrama, OptNil)                                  \
    X(ArrayOfProduto, Produtos, OptNil, "Produto")                     \
    X(std::int32_t, Protocolo, Opt)                                    \
    X(talvo::soap::TXSDecimal*, QuantidadePallets, Opt)                \
    X(Pessoa2*, Recebedor, OptNil)                                     \
    X(QString, Rota, OptNil)                                           \
    X(QString, Serie, OptNil)                                          \
    X(enum SituacaoNFeSefaz, SituacaoNFeSefaz, Opt)                    \
    X(QString, SubRota, OptNil)                                        \
    X(TipoCargaEmbarcador2*, TipoCarga, OptNil)                        \
    X(QString, TipoDeCarga, OptNil)                                    \
    X(QString, TipoDocumento, OptNil)                                  \
    X(QString, TipoOperacao, OptNil)                                   \
    X(enum TipoOperacaoNotaFiscal, TipoOperacaoNotaFiscal, Opt)        \
    X(Pessoa2*, Tomador, OptNil)                                       \
    X(EmpresaPessoas*, Transportador, OptNil)                          \
    X(QString, Ultimos7DigitosNumeroPedido, OptNil)                    \
    X(talvo::soap::TXSDecimal*, Valor, Opt)                            \
    X(talvo::soap::TXSDecimal*, ValorCOFINS, Opt)                      \
    X(talvo::soap::TXSDecimal*, ValorComponenteAdValorem, Opt)         \
    X(talvo::soap::TXSDecimal*, ValorComponenteAdicionalEntrega, Opt)  \
    X(talvo::soap::TXSDecimal*, ValorComponenteDescarga, Opt)          \
    X(talvo::soap::TXSDecimal*, ValorComponenteFreteCrossDocking, Opt) \
    X(talvo::soap::TXSDecimal*, ValorComponentePedagio, Opt)           \
    X(talvo::soap::TXSDecimal*, ValorDesconto, Opt)                    \
    X(talvo::soap::TXSDecimal*, ValorFrete, Opt)                       \
    X(talvo::soap::TXSDecimal*, ValorFreteLiquido, Opt)                \
    X(talvo::soap::TXSDecimal*, ValorICMS, Opt)                        \
    X(talvo::soap::TXSDecimal*, ValorIPI, Opt)                         \
    X(talvo::soap::TXSDecimal*, ValorImpostoImportacao, Opt)           \
    X(talvo::soap::TXSDecimal*, ValorOutros, Opt)                      \
    X(talvo::soap::TXSDecimal*, ValorPIS, Opt)                         \
    X(talvo::soap::TXSDecimal*, ValorST, Opt)                          \
    X(talvo::soap::TXSDecimal*, ValorSeguro, Opt)                      \
    X(talvo::soap::TXSDecimal*, ValorTotalProdutos, Opt)               \
    X(VeiculoFrota*, Veiculo, OptNil)                                   \
    X(ArrayOfVolume, Volumes, OptNil, "Volume")                        \
    X(talvo::soap::TXSDecimal*, VolumesTotal, Opt)

// The accounting data of one invoice.
#define TALVO_MEMBROS_NOTA_FISCAL_CONTABILIZACAO(X) \
    X(QString, CFOPEntrada, OptNil)                \
    X(bool, CalcularPisCofins, Opt)                \
    X(std::int32_t, CodigoEmpresa, Opt)            \
    X(QString, CodigoTransacaoRecebimento, OptNil) \
    X(QString, CodigoUnicoNF, OptNil)              \
    X(QString, ContaTransacao, OptNil)             \
    X(QString, DataContabilizacao, OptNil)         \
    X(QString, DataOrdemVenda, OptNil)             \
    X(QString, DataRecebimentoFisico, OptNil)      \
    X(QString, Especie, OptNil)                    \
    X(QString, EstruturaVenda, OptNil)             \
    X(QString, ItemFrete, OptNil)                  \
    X(QString, NomeEmpresa, OptNil)                \
    X(std::int32_t, NumeroRecebimento, Opt)        \
    X(QString, OrdemVenda, OptNil)                 \
    X(bool, ReversaoRecebimento, Opt)              \
    X(QString, TransacaoRecebimento, OptNil)       \
    X(QString, UC, OptNil)

// One package line of an invoice.
#define TALVO_MEMBROS_VOLUME(X) \
    X(QString, Especie, OptNil)                   \
    X(QString, MarcaVolume, OptNil)               \
    X(QString, Numeracao, OptNil)                 \
    X(QString, NumeroLacre, OptNil)               \
    X(talvo::soap::TXSDecimal*, PesoBruto, Opt)   \
    X(talvo::soap::TXSDecimal*, PesoLiquido, Opt) \
    X(std::int32_t, Quantidade, Opt)

// One batch of a product; its dates are the only date-times of the invoice records.
#define TALVO_MEMBROS_LOTE(X) \
    X(talvo::soap::TXSDateTime*, DataFabricacao, Opt) \
    X(talvo::soap::TXSDateTime*, DataValidade, Opt)   \
    X(QString, NumeroLote, OptNil)                    \
    X(talvo::soap::TXSDecimal*, QuantidadeLote, Opt)

// An invoice named by its access key.
#define TALVO_MEMBROS_NOTA_FISCAL_CHAVE(X) \
    X(QString, ChaveNFe, OptNil)                                  \
    X(QString, NumeroFatura, OptNil)                              \
    X(StatusNfe, Status, Opt)                                     \
    X(enum TipoNotaFiscalIntegrada, TipoNotaFiscalIntegrada, Opt)

// The token of an invoice's XML, with its insurance endorsement.
#define TALVO_MEMBROS_TOKEN_NF(X) \
    X(Averbacao2*, AverbacaoNF, OptNil)                           \
    X(enum TipoNotaFiscalIntegrada, TipoNotaFiscalIntegrada, Opt) \
    X(QString, Token, OptNil)

// The digitised delivery receipt of an invoice.
#define TALVO_MEMBROS_CANHOTO(X) \
    X(QString, ChaveAcesso, OptNil)                                         \
    X(QString, DataEntregaNota, OptNil)                                     \
    X(QString, DataEnvioCanhoto, OptNil)                                    \
    X(QString, ImagemCanhotoBase64, OptNil)                                 \
    X(QString, Latitude, OptNil)                                            \
    X(QString, Longitude, OptNil)                                           \
    X(QString, NomeImagemCanhoto, OptNil)                                   \
    X(QString, Observacao, OptNil)                                          \
    X(std::int32_t, Protocolo, Opt)                                         \
    X(enum SituacaoCanhoto, SituacaoCanhoto, Opt)                           \
    X(enum SituacaoDigitalizacaoCanhoto, SituacaoDigitalizacaoCanhoto, Opt) \
    X(enum TipoCanhoto, TipoCanhoto, Opt)

// A loose delivery receipt.
#define TALVO_MEMBROS_CANHOTO_AVULSO(X) \
    X(QString, DataEmissao, OptNil)               \
    X(Pessoa2*, Destinatario, OptNil)             \
    X(std::int32_t, Numero, Opt)                  \
    X(QString, PDF, OptNil)                       \
    X(enum SituacaoCanhoto, SituacaoCanhoto, Opt)

// A delivery receipt file.
#define TALVO_MEMBROS_CANHOTO_NOTA_FISCAL(X) \
    X(QString, Arquivo, OptNil)  \
    X(QString, Extensao, OptNil)

// The short invoice record of the listing by load numbers.
#define TALVO_MEMBROS_DADOS_NOTA_FISCAL(X) \
    X(QString, Chave, OptNil)                        \
    X(QString, CodigoIntegracaoDestinatario, OptNil) \
    X(QString, CodigoIntegracaoEmitente, OptNil)     \
    X(std::int32_t, Numero, Opt)                     \
    X(QString, NumeroCarga, OptNil)                  \
    X(QString, Serie, OptNil)

// A product with its parts, lists and batches; the volume keeps its name as the service spells it.
#define TALVO_MEMBROS_PRODUTO(X) \
    X(talvo::soap::TXSDecimal*, Altura, Opt)                                                          \
    X(talvo::soap::TXSDecimal*, AlturaCM, Opt)                                                        \
    X(bool, Atualizar, Opt)                                                                           \
    X(QString, CSTICMS, OptNil)                                                                       \
    X(talvo::soap::TXSDecimal*, Camada, Opt)                                                          \
    X(QString, Canal, OptNil)                                                                         \
    X(QString, CanalDistribuicao, OptNil)                                                             \
    X(QString, ClasseLogistica, OptNil)                                                               \
    X(std::int32_t, Codigo, Opt)                                                                      \
    X(QString, CodigoDocumentacao, OptNil)                                                            \
    X(QString, CodigoEAN, OptNil)                                                                     \
    X(QString, CodigoGrupoProduto, OptNil)                                                            \
    X(QString, CodigoNCM, OptNil)                                                                     \
    X(QString, CodigoNFCI, OptNil)                                                                    \
    X(QString, CodigoOrganizacao, OptNil)                                                             \
    X(QString, CodigoProduto, OptNil)                                                                 \
    X(QString, CodigocEAN, OptNil)                                                                    \
    X(talvo::soap::TXSDecimal*, Comprimento, Opt)                                                     \
    X(talvo::soap::TXSDecimal*, ComprimentoCM, Opt)                                                   \
    X(QString, DescricaoGrupoProduto, OptNil)                                                         \
    X(QString, DescricaoProduto, OptNil)                                                              \
    X(EnderecoProduto2*, EnderecoProduto, OptNil)                                                     \
    X(ArrayOfFiliais, Filiais, OptNil, "Filiais")                                                     \
    X(FinalidadeProduto2*, FinalidadeProduto, OptNil)                                                 \
    X(QString, IdDemanda, OptNil)                                                                     \
    X(std::int32_t, Imuno, OptNil)                                                                    \
    X(bool, InativarCadastro, Opt)                                                                    \
    X(talvo::soap::TXSDecimal*, Largura, Opt)                                                         \
    X(talvo::soap::TXSDecimal*, LarguraCM, Opt)                                                       \
    X(talvo::soap::TXSDecimal*, Lastro, Opt)                                                          \
    X(LinhaSeparacao2*, LinhaSeparacao, OptNil)                                                       \
    X(MarcaProduto2*, MarcaProduto, OptNil)                                                           \
    X(talvo::soap::TXSDecimal*, MetroCubito, Opt)                                                     \
    X(QString, Observacao, OptNil)                                                                    \
    X(QString, ObservacaoCarga, OptNil)                                                               \
    X(ArrayOfOrganizacao, Organizacao, OptNil, "Organizacao")                                         \
    X(QString, OrigemMercadoria, OptNil)                                                              \
    X(bool, PalletFechado, Opt)                                                                       \
    X(talvo::soap::TXSDecimal*, PesoLiquidoUnitario, Opt)                                             \
    X(talvo::soap::TXSDecimal*, PesoTotalEmbalagem, Opt)                                              \
    X(talvo::soap::TXSDecimal*, PesoUnitario, Opt)                                                    \
    X(ArrayOfProdutoDivisaoCapacidade, ProdutoDivisoesCapacidade, OptNil, "ProdutoDivisaoCapacidade") \
    X(ArrayOfLote, ProdutoLotes, OptNil, "Lote")                                                      \
    X(talvo::soap::TXSDecimal*, QtdPalet, Opt)                                                        \
    X(talvo::soap::TXSDecimal*, Quantidade, Opt)                                                      \
    X(std::int32_t, QuantidadeCaixa, Opt)                                                             \
    X(std::int32_t, QuantidadeCaixaPorPallet, Opt)                                                    \
    X(std::int32_t, QuantidadeCaixasVazias, Opt)                                                      \
    X(std::int32_t, QuantidadeCaixasVaziasPlanejadas, Opt)                                            \
    X(talvo::soap::TXSDecimal*, QuantidadeEmbalagem, Opt)                                             \
    X(talvo::soap::TXSDecimal*, QuantidadePallet, Opt)                                                \
    X(talvo::soap::TXSDecimal*, QuantidadePlanejada, Opt)                                             \
    X(std::int32_t, QuantidadePorCaixa, Opt)                                                          \
    X(QString, Setor, OptNil)                                                                         \
    X(QString, SetorLogistica, OptNil)                                                                \
    X(QString, SiglaModalidade, OptNil)                                                               \
    X(QString, SiglaUnidade, OptNil)                                                                  \
    X(QString, TemperaturaTransporte, OptNil)                                                         \
    X(TipoEmbalagem2*, TipoEmbalagem, OptNil)                                                         \
    X(QString, UnidadeMedida, OptNil)                                                                 \
    X(talvo::soap::TXSDecimal*, ValorDesconto, Opt)                                                   \
    X(talvo::soap::TXSDecimal*, ValorTotal, Opt)                                                      \
    X(talvo::soap::TXSDecimal*, ValorUnitario, Opt)

// A product's brand.
#define TALVO_MEMBROS_MARCA_PRODUTO(X) \
    X(QString, CodigoIntegracao, OptNil) \
    X(QString, Descricao, OptNil)

// A product's packing type.
#define TALVO_MEMBROS_TIPO_EMBALAGEM(X) \
    X(QString, CodigoIntegracao, OptNil) \
    X(QString, Descricao, OptNil)

// A branch's separation line.
#define TALVO_MEMBROS_LINHA_SEPARACAO(X) \
    X(QString, CodigoIntegracao, OptNil)  \
    X(QString, Descricao, OptNil)         \
    X(FilialEmbarcador*, Filial, OptNil)        \
    X(std::int32_t, NivelPrioridade, Opt) \
    X(bool, Roteiriza, Opt)

// A product's purpose and its accounts.
#define TALVO_MEMBROS_FINALIDADE_PRODUTO(X) \
    X(QString, CodigoIntegracao, OptNil)         \
    X(QString, Descricao, OptNil)                \
    X(PlanoDeConta2*, PlanoContaCredito, OptNil) \
    X(PlanoDeConta2*, PlanoContaDebito, OptNil)

// One capacity division of a product; the service sends its column and floor as nil.
#define TALVO_MEMBROS_PRODUTO_DIVISAO_CAPACIDADE(X) \
    X(talvo::soap::TXSDecimal*, Capacidade, Opt)          \
    X(std::int32_t, Coluna, OptNil)                       \
    X(QString, Descricao, OptNil)                         \
    X(std::int32_t, Piso, OptNil)                         \
    X(talvo::soap::TXSDecimal*, Quantidade, Opt)          \
    X(talvo::soap::TXSDecimal*, QuantidadePlanejada, Opt) \
    X(UnidadeDeMedida2*, UnidadeDeMedida, OptNil)

// A storage address of a branch.
#define TALVO_MEMBROS_ENDERECO_PRODUTO(X) \
    X(QString, CodigoIntegracao, OptNil)  \
    X(QString, Descricao, OptNil)         \
    X(FilialEmbarcador*, Filial, OptNil)        \
    X(std::int32_t, NivelPrioridade, Opt)

// A branch.
#define TALVO_MEMBROS_FILIAL(X) \
    X(bool, Ativo, Opt)                   \
    X(QString, CNPJ, OptNil)              \
    X(std::int32_t, CodigoAtividade, Opt) \
    X(QString, CodigoIntegracao, OptNil)  \
    X(QString, Descricao, OptNil)         \
    X(Endereco2*, Endereco, OptNil)       \
    X(enum TipoFilial, TipoFilial, Opt)

// A product's data for one branch.
#define TALVO_MEMBROS_FILIAIS(X) \
    X(QString, CodigoIntegracao, OptNil)  \
    X(QString, NCM, OptNil)               \
    X(SituacaoFilial, Situacao, Opt)      \
    X(enum UsoMaterial, UsoMaterial, Opt)

// A product's place in an organisation hierarchy.
#define TALVO_MEMBROS_ORGANIZACAO(X) \
    X(QString, Canal, OptNil)               \
    X(QString, CodigoIntegracao, OptNil)    \
    X(QString, DescricaoHierarquia, OptNil) \
    X(QString, Hierarquia, OptNil)          \
    X(QString, Nivel, OptNil)               \
    X(QString, Setor, OptNil)

// A load and an order named by the service's integration protocols; those two members begin
// with a lower-case letter and so come last.
#define TALVO_MEMBROS_PROTOCOLOS(X) \
    X(Pessoa2*, Destinatario, OptNil)                 \
    X(QString, ParametroIdentificacaoCliente, OptNil) \
    X(QString, RastreamentoPedido, OptNil)            \
    X(Pessoa2*, Remetente, OptNil)                    \
    X(std::int32_t, protocoloIntegracaoCarga, Opt)    \
    X(std::int32_t, protocoloIntegracaoPedido, Opt)

// The short invoice of an order: its emission date a date-time, its packages a count.
#define TALVO_MEMBROS_NOTA_FISCAL_PEDIDO(X) \
    X(QString, Chave, OptNil)                                   \
    X(talvo::soap::TXSDateTime*, DataEmissao, Opt)              \
    X(Pessoa2*, Destinatario, OptNil)                           \
    X(Pessoa2*, Emitente, OptNil)                               \
    X(std::int32_t, Numero, Opt)                                \
    X(talvo::soap::TXSDecimal*, Peso, Opt)                      \
    X(bool, PossuiCTe, Opt)                                     \
    X(bool, PossuiNFS, Opt)                                     \
    X(bool, PossuiNFSManual, Opt)                               \
    X(ArrayOfProduto, Produtos, OptNil, "Produto")              \
    X(QString, Serie, OptNil)                                   \
    X(enum TipoOperacaoNotaFiscal, TipoOperacaoNotaFiscal, Opt) \
    X(talvo::soap::TXSDecimal*, Valor, Opt)                     \
    X(talvo::soap::TXSDecimal*, ValorFrete, Opt)                \
    X(std::int32_t, Volumes, Opt)

// An order sent with an invoice's token; the responsible firm and the issuing carrier are the
// root firm, the order's carrier the persons firm. The exemption keeps its name as the service
// spells it.
#define TALVO_MEMBROS_PEDIDO(X) \
    X(ArrayOfstring, CNPJsDestinatariosNaoAutorizados, OptNil, "string") \
    X(bool, CargaRefrigeradaPrecisaEnergia, Opt)                         \
    X(CentroCusto2*, CentroCusto, OptNil)                                \
    X(std::int32_t, CodigoBooking, Opt)                                  \
    X(std::int32_t, CodigoOrdemServico, Opt)                             \
    X(Container2*, Container, OptNil)                                    \
    X(bool, ContainerADefinir, Opt)                                      \
    X(bool, ContemCargaPerigosa, Opt)                                    \
    X(bool, ContemCargaRefrigerada, Opt)                                 \
    X(talvo::soap::TXSDecimal*, CubagemTotal, Opt)                       \
    X(QString, DataFinalCarregamento, OptNil)                            \
    X(QString, DataInicioCarregamento, OptNil)                           \
    X(QString, DataPrevisaoEntrega, OptNil)                              \
    X(QString, DescricaoCarrierNavioViagem, OptNil)                      \
    X(QString, DescricaoTipoPropostaFeeder, OptNil)                      \
    X(Pessoa2*, Destinatario, OptNil)                                    \
    X(Endereco2*, Destino, OptNil)                                       \
    X(Pessoa2*, Embarcador, OptNil)                                      \
    X(EmpresaRaiz*, EmpresaResponsavel, OptNil)                          \
    X(bool, ExecaoCap, OptNil)                                           \
    X(Pessoa2*, Expedidor, OptNil)                                       \
    X(enum FormaAverbacaoCTE, FormaAverbacaoCTE, Opt)                    \
    X(bool, NecessitaAverbacao, Opt)                                     \
    X(ArrayOfNotaFiscalPedido, NotasFiscais, OptNil, "NotaFiscal")         \
    X(QString, NumeroBL, OptNil)                                         \
    X(QString, NumeroBooking, OptNil)                                    \
    X(QString, NumeroLacre1, OptNil)                                     \
    X(QString, NumeroLacre2, OptNil)                                     \
    X(QString, NumeroLacre3, OptNil)                                     \
    X(QString, NumeroOrdemServico, OptNil)                               \
    X(QString, NumeroPedido, OptNil)                                     \
    X(QString, NumeroPedidoEmbarcador, OptNil)                           \
    X(QString, Observacao, OptNil)                                       \
    X(QString, ObservacaoLocalEntrega, OptNil)                           \
    X(QString, ObservacaoProposta, OptNil)                               \
    X(QString, Ordem, OptNil)                                            \
    X(Endereco2*, Origem, OptNil)                                        \
    X(QString, PalletAgrupamento, OptNil)                                \
    X(bool, PedidoCancelado, Opt)                                        \
    X(talvo::soap::TXSDecimal*, PercentualADValorem, Opt)                \
    X(talvo::soap::TXSDecimal*, PesoBruto, Opt)                          \
    X(Porto2*, PortoDestino, OptNil)                                     \
    X(Porto2*, PortoOrigem, OptNil)                                      \
    X(bool, PossuiCTe, Opt)                                              \
    X(bool, PossuiNFS, Opt)                                              \
    X(bool, PossuiNFSManual, Opt)                                        \
    X(ArrayOfCargaPedidoProduto, Produtos, OptNil, "CargaPedidoProduto") \
    X(ArrayOfProduto, ProdutosPedido, OptNil, "Produto")                 \
    X(PropostaComercial2*, PropostaComercial, OptNil)                    \
    X(std::int32_t, Protocolo, Opt)                                      \
    X(Pessoa2*, ProvedorOS, OptNil)                                      \
    X(std::int32_t, QuantidadeConhecimentosTaxaDocumentacao, Opt)        \
    X(std::int32_t, QuantidadeContainerBooking, Opt)                     \
    X(std::int32_t, QuantidadeTipoContainerReserva, Opt)                 \
    X(std::int32_t, QuantidadeVolumes, Opt)                              \
    X(bool, RealizarCobrancaTaxaDocumentacao, Opt)                       \
    X(Pessoa2*, Recebedor, OptNil)                                       \
    X(Pessoa2*, Remetente, OptNil)                                       \
    X(std::int32_t, TaraContainer, Opt)                                  \
    X(QString, Temperatura, OptNil)                                      \
    X(QString, TemperaturaObservacao, OptNil)                            \
    X(TerminalPorto2*, TerminalPortoDestino, OptNil)                     \
    X(TerminalPorto2*, TerminalPortoOrigem, OptNil)                      \
    X(TipoCargaEmbarcador2*, TipoCargaEmbarcador, OptNil)                \
    X(TipoContainer2*, TipoContainerReserva, OptNil)                     \
    X(enum TipoDocumentoAverbacao, TipoDocumentoAverbacao, Opt)          \
    X(TipoOperacao2*, TipoOperacao, OptNil)                              \
    X(enum TipoPagamento, TipoPagamento, Opt)                            \
    X(enum TipoPropostaFeeder, TipoPropostaFeeder, Opt)                  \
    X(TipoEmissaoCTeDocumentos, TipoRateio, Opt)                         \
    X(enum TipoServicoCarga, TipoServicoCarga, OptNil)                   \
    X(enum TipoTomador, TipoTomador, Opt)                                \
    X(Pessoa2*, Tomador, OptNil)                                         \
    X(ArrayOfTransbordo, Transbordo, OptNil, "Transbordo")               \
    X(EmpresaRaiz*, TransportadoraEmitente, OptNil)                      \
    X(EmpresaPessoas*, TransportadoraEmitentePedido, OptNil)             \
    X(bool, UsarOutroEnderecoDestino, Opt)                               \
    X(bool, UsarOutroEnderecoOrigem, Opt)                                \
    X(bool, ValidarNumeroContainer, Opt)                                 \
    X(talvo::soap::TXSDecimal*, ValorDescarga, Opt)                      \
    X(FreteValor2*, ValorFrete, OptNil)                                  \
    X(bool, ValorFreteCalculado, Opt)                                    \
    X(talvo::soap::TXSDecimal*, ValorPedagio, Opt)                       \
    X(talvo::soap::TXSDecimal*, ValorTaxaDocumento, Opt)                 \
    X(talvo::soap::TXSDecimal*, ValorTotalPaletes, Opt)                  \
    X(Viagem2*, Viagem, OptNil)                                          \
    X(bool, ViagemJaFoiFinalizada, Opt)                                  \
    X(Viagem2*, ViagemLongoCurso, OptNil)
