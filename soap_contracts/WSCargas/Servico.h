/*
 * Lists the service's contracts as rows of five macro tables, then expands the joined tables
 * twice: once to announce the contracts and once to declare them. The aliases between the two
 * passes need the announced names and have to exist before the member lists are expanded. A row
 * ties together a contract class, its element class, its member list, and the CLR namespace and
 * XML type name it goes by. The same rows drive definition and registration, so a class name,
 * member list or XML name is changed in its row and nowhere else. The registration functions at
 * the end take the registry from the caller.
 */
#pragma once
// The cargo service unit's contracts beyond the records it shares with the fiscal units'
// registers (Cadastros.h): the freight bills, invoices, products and orders it shares under
// other class names, its own contracts and its answers. Each table is defined and registered
// by its own .cpp, so they build side by side.

#include "soap_contracts/Conhecimentos.h"
#include "soap_contracts/WSCargas/Cadastros.h"
#include "soap_contracts/WSCargas/Registros.h"

namespace WSCargas {

// Freight bills, their modals and documents, defined by Conhecimentos.cpp:
// X(contract class, element class, members, CLR namespace, XML type).
#define TALVO_CONHECIMENTOS_WSCARGAS(X) \
    X(InformacaoModal2, InformacaoModal, TALVO_MEMBROS_INFORMACAO_MODAL, ClrEmbarcadorCTe, "InformacaoModal") \
    X(InformacaoCarga2, InformacaoCarga, TALVO_MEMBROS_INFORMACAO_CARGA, ClrEmbarcadorCTe, "InformacaoCarga") \
    X(Duplicata2, Duplicata, TALVO_MEMBROS_DUPLICATA, ClrEmbarcadorCTe, "Duplicata") \
    X(ModalDutoviario2, ModalDutoviario, TALVO_MEMBROS_MODAL_DUTOVIARIO, ClrEmbarcadorCTe, "ModalDutoviario") \
    X(CTeComplementar2, CTeComplementar, TALVO_MEMBROS_CTE_COMPLEMENTAR_EMBARCADOR, ClrEmbarcadorCTe, "CTeComplementar") \
    X(CTeAnulacao2, CTeAnulacao, TALVO_MEMBROS_CTE_ANULACAO, ClrEmbarcadorCTe, "CTeAnulacao") \
    X(CTeSubstituicao2, CTeSubstituicao, TALVO_MEMBROS_CTE_SUBSTITUICAO, ClrEmbarcadorCTe, "CTeSubstituicao") \
    X(ModalAquaviarioContainerDocumento2, ModalAquaviarioContainerDocumento, TALVO_MEMBROS_MODAL_CONTAINER_DOCUMENTO, ClrEmbarcadorCTe, "ModalAquaviarioContainerDocumento") \
    X(ModalAquaviarioContainer2, ModalAquaviarioContainer, TALVO_MEMBROS_MODAL_AQUAVIARIO_CONTAINER, ClrEmbarcadorCTe, "ModalAquaviarioContainer") \
    X(ModalRodoviario2, ModalRodoviario, TALVO_MEMBROS_MODAL_RODOVIARIO, ClrEmbarcadorCTe, "ModalRodoviario") \
    X(Observacao3, Observacao2, TALVO_MEMBROS_OBSERVACAO_EMBARCADOR, ClrEmbarcadorCTe, "Observacao") \
    X(CTe3, CTe2, TALVO_MEMBROS_CTE_EMBARCADOR, ClrEmbarcadorCTe, "CTe") \
    X(Observacao4, Observacao, TALVO_MEMBROS_OBSERVACAO_CTE, ClrCTe, "Observacao") \
    X(CTeAnteriorNota2, CTeAnteriorNota, TALVO_MEMBROS_CTE_ANTERIOR_NOTA, ClrWebServiceCTe, "CTeAnteriorNota") \
    X(CTeAnterior2, CTeAnterior, TALVO_MEMBROS_CTE_ANTERIOR, ClrWebServiceCTe, "CTeAnterior") \
    X(DocumentosCTe2, DocumentosCTe, TALVO_MEMBROS_DOCUMENTOS_CTE, ClrWebServiceCTe, "DocumentosCTe") \
    X(CTe4, CTe, TALVO_MEMBROS_CTE_WEBSERVICE, ClrWebServiceCTe, "CTe") \
    X(ModalMultimodal2, ModalMultimodal, TALVO_MEMBROS_MODAL_MULTIMODAL, ClrEmbarcadorCTe, "ModalMultimodal") \
    X(ModalFerroviarioFerrovia2, ModalFerroviarioFerrovia, TALVO_MEMBROS_MODAL_FERROVIARIO_FERROVIA, ClrEmbarcadorCTe, "ModalFerroviarioFerrovia") \
    X(NFe2, NFe, TALVO_MEMBROS_NFE_CTE, ClrEmbarcadorCTe, "NFe") \
    X(ModalMultimodalContainerDocumento2, ModalMultimodalContainerDocumento, TALVO_MEMBROS_MODAL_CONTAINER_DOCUMENTO, ClrEmbarcadorCTe, "ModalMultimodalContainerDocumento") \
    X(ModalMultimodalContainer2, ModalMultimodalContainer, TALVO_MEMBROS_MODAL_MULTIMODAL_CONTAINER, ClrEmbarcadorCTe, "ModalMultimodalContainer") \
    X(ModalFerroviario2, ModalFerroviario, TALVO_MEMBROS_MODAL_FERROVIARIO, ClrEmbarcadorCTe, "ModalFerroviario") \
    X(ModalAereo2, ModalAereo, TALVO_MEMBROS_MODAL_AEREO, ClrEmbarcadorCTe, "ModalAereo") \
    X(DocumentoAnteriorPapel2, DocumentoAnteriorPapel, TALVO_MEMBROS_DOCUMENTO_ANTERIOR_PAPEL, ClrEmbarcadorCTe, "DocumentoAnteriorPapel") \
    X(DocumentoAnterior2, DocumentoAnterior, TALVO_MEMBROS_DOCUMENTO_ANTERIOR, ClrEmbarcadorCTe, "DocumentoAnterior") \
    X(ModalAquaviarioBalsa2, ModalAquaviarioBalsa, TALVO_MEMBROS_MODAL_AQUAVIARIO_BALSA, ClrEmbarcadorCTe, "ModalAquaviarioBalsa") \
    X(ModalAquaviario2, ModalAquaviario, TALVO_MEMBROS_MODAL_AQUAVIARIO, ClrEmbarcadorCTe, "ModalAquaviario") \
    X(ModalAereoManuseio2, ModalAereoManuseio, TALVO_MEMBROS_MODAL_AEREO_MANUSEIO, ClrEmbarcadorCTe, "ModalAereoManuseio") \
    X(NotaFiscal6, NotaFiscal3, TALVO_MEMBROS_NOTA_FISCAL_CTE, ClrEmbarcadorCTe, "NotaFiscal") \
    X(QuantidadeCarga2, QuantidadeCarga, TALVO_MEMBROS_QUANTIDADE_CARGA, ClrEmbarcadorCTe, "QuantidadeCarga") \
    X(ProdutoPerigoso2, ProdutoPerigoso, TALVO_MEMBROS_PRODUTO_PERIGOSO, ClrEmbarcadorCTe, "ProdutoPerigoso") \
    X(OutroDocumento2, OutroDocumento, TALVO_MEMBROS_OUTRO_DOCUMENTO, ClrEmbarcadorCTe, "OutroDocumento") \
    X(Seguro2, Seguro, TALVO_MEMBROS_SEGURO, ClrEmbarcadorCTe, "Seguro") \
    X(UnidadeMedida3, UnidadeMedida, TALVO_MEMBROS_UNIDADE_MEDIDA_CTE, ClrEmbarcadorCTe, "UnidadeMedida")

// Invoices, products, branches and orders of the shared tables, and the short driver entry,
// defined by Pedidos.cpp.
#define TALVO_PEDIDOS_WSCARGAS(X) \
    X(LinhaSeparacao2, LinhaSeparacao, TALVO_MEMBROS_LINHA_SEPARACAO, ClrPedido, "LinhaSeparacao") \
    X(EnderecoProduto2, EnderecoProduto, TALVO_MEMBROS_ENDERECO_PRODUTO, ClrProdutos, "EnderecoProduto") \
    X(NotaFiscal4, NotaFiscal, TALVO_MEMBROS_NOTA_FISCAL_PEDIDO, ClrWebServiceCarga, "NotaFiscal") \
    X(Motorista5, Motorista2, TALVO_MEMBROS_MOTORISTA_CTE, ClrRaiz, "Motorista") \
    X(Filial4, Filial2, TALVO_MEMBROS_FILIAL, ClrFilial, "Filial") \
    X(NotaFiscal5, NotaFiscal2, TALVO_MEMBROS_NOTA_FISCAL, ClrEmbarcadorNFe, "NotaFiscal") \
    X(Pedido7, Pedido3, TALVO_MEMBROS_PEDIDO, ClrWebServiceCarga, "Pedido") \
    X(Produto3, Produto, TALVO_MEMBROS_PRODUTO, ClrPedido, "Produto")

// Loads, bookings, cancellations, transport documents, groupings and toll vouchers, defined
// by Integracao.cpp.
#define TALVO_INTEGRACAO_WSCARGAS(X) \
    X(BookingPortage2, BookingPortage, TALVO_MEMBROS_BOOKING_PORTAGE, ClrWebServiceCarga, "BookingPortage") \
    X(BookingContainer2, BookingContainer, TALVO_MEMBROS_BOOKING_CONTAINER, ClrWebServiceCarga, "BookingContainer") \
    X(Protocolos3, Protocolos, TALVO_MEMBROS_PROTOCOLOS_DOCUMENTOS, ClrDocumentos, "Protocolos") \
    X(Documento2, Documento, TALVO_MEMBROS_DOCUMENTO, ClrResumo, "Documento") \
    X(EnvioCancelamentoCTe2, EnvioCancelamentoCTe, TALVO_MEMBROS_ENVIO_CANCELAMENTO_CTE, ClrCargaCancelamento, "EnvioCancelamentoCTe") \
    X(AtualizacaoStatusEtapa2, AtualizacaoStatusEtapa, TALVO_MEMBROS_ATUALIZACAO_STATUS_ETAPA, ClrGestaoPatio, "AtualizacaoStatusEtapa") \
    X(Agrupador2, Agrupador, TALVO_MEMBROS_AGRUPADOR, ClrAgrupamento, "Agrupador") \
    X(CodigosIntegracao2, CodigosIntegracao, TALVO_MEMBROS_CODIGOS_INTEGRACAO, ClrWebServiceCarga, "CodigosIntegracao") \
    X(PortoViagem2, PortoViagem, TALVO_MEMBROS_PORTO_VIAGEM, ClrWebServiceCarga, "PortoViagem") \
    X(NavioViagem2, NavioViagem, TALVO_MEMBROS_NAVIO_VIAGEM, ClrWebServiceCarga, "NavioViagem") \
    X(InLand2, InLand, TALVO_MEMBROS_IN_LAND, ClrWebServiceCarga, "InLand") \
    X(ViaTransporte2, ViaTransporte, TALVO_MEMBROS_VIA_TRANSPORTE, ClrWebServiceCarga, "ViaTransporte") \
    X(BookingContainerDetails2, BookingContainerDetails, TALVO_MEMBROS_BOOKING_CONTAINER_DETAILS, ClrWebServiceCarga, "BookingContainerDetails") \
    X(BookingStatusMaritme2, BookingStatusMaritme, TALVO_MEMBROS_BOOKING_STATUS_MARITME, ClrWebServiceCarga, "BookingStatusMaritme") \
    X(BookingStatusAir2, BookingStatusAir, TALVO_MEMBROS_BOOKING_STATUS_AIR, ClrWebServiceCarga, "BookingStatusAir") \
    X(Especie2, Especie, TALVO_MEMBROS_ESPECIE, ClrWebServiceCarga, "Especie") \
    X(Despachante2, Despachante, TALVO_MEMBROS_DESPACHANTE, ClrWebServiceCarga, "Despachante") \
    X(EmbarqueContainer2, EmbarqueContainer, TALVO_MEMBROS_EMBARQUE_CONTAINER, ClrWebServiceCarga, "EmbarqueContainer") \
    X(CargaIntegracaoCompleta2, CargaIntegracaoCompleta, TALVO_MEMBROS_CARGA_INTEGRACAO_COMPLETA, ClrWebServiceCarga, "CargaIntegracaoCompleta") \
    X(Justificativa2, Justificativa, TALVO_MEMBROS_JUSTIFICATIVA, ClrFinanceiro, "Justificativa") \
    X(BlocosPedidosCarregamento2, BlocosPedidosCarregamento, TALVO_MEMBROS_BLOCOS_PEDIDOS_CARREGAMENTO, ClrPedido, "BlocosPedidosCarregamento") \
    X(BlocoCarregamento3, BlocoCarregamento, TALVO_MEMBROS_BLOCO_CARREGAMENTO_MONTAGEM_CARGA, ClrMontagemCarga, "BlocoCarregamento") \
    X(InformacoesAdicionais2, InformacoesAdicionais, TALVO_MEMBROS_INFORMACOES_ADICIONAIS, ClrWebService, "InformacoesAdicionais") \
    X(TipoDT2, TipoDT, TALVO_MEMBROS_TIPO_DT, ClrWebService, "TipoDT") \
    X(UnidadeNegocio2, UnidadeNegocio, TALVO_MEMBROS_UNIDADE_NEGOCIO, ClrWebService, "UnidadeNegocio") \
    X(Veiculo3, Veiculo, TALVO_MEMBROS_VEICULO_REST, ClrRest, "Veiculo") \
    X(Pedido5, Pedido, TALVO_MEMBROS_PEDIDO_CORVANTA, ClrRestCorvanta, "Pedido") \
    X(Motorista4, Motorista, TALVO_MEMBROS_MOTORISTA_REST, ClrRest, "Motorista") \
    X(DocumentoTransporte2, DocumentoTransporte, TALVO_MEMBROS_DOCUMENTO_TRANSPORTE, ClrRest, "DocumentoTransporte") \
    X(TipoPercurso2, TipoPercurso, TALVO_MEMBROS_TIPO_PERCURSO, ClrWebService, "TipoPercurso") \
    X(CanalEntrega2, CanalEntrega, TALVO_MEMBROS_CANAL_ENTREGA, ClrPedido, "CanalEntrega") \
    X(CanalVenda2, CanalVenda, TALVO_MEMBROS_CANAL_VENDA, ClrPedido, "CanalVenda") \
    X(AlteracaoPedido2, AlteracaoPedido, TALVO_MEMBROS_ALTERACAO_PEDIDO, ClrWebServicePedido, "AlteracaoPedido") \
    X(EnvioCancelamentoCarga2, EnvioCancelamentoCarga, TALVO_MEMBROS_ENVIO_CANCELAMENTO_CARGA, ClrCargaCancelamento, "EnvioCancelamentoCarga") \
    X(EnvioCancelamentoAverbacaoCTe2, EnvioCancelamentoAverbacaoCTe, TALVO_MEMBROS_ENVIO_CANCELAMENTO_AVERBACAO_CTE, ClrCargaCancelamento, "EnvioCancelamentoAverbacaoCTe") \
    X(JustificativaCancelamento2, JustificativaCancelamento, TALVO_MEMBROS_JUSTIFICATIVA_CANCELAMENTO, ClrCargaCancelamento, "JustificativaCancelamento") \
    X(Carga3, Carga, TALVO_MEMBROS_CARGA_RESUMO, ClrResumo, "Carga") \
    X(Pedido6, Pedido2, TALVO_MEMBROS_PEDIDO_RESUMO, ClrResumo, "Pedido") \
    X(CargaCancelamento3, CargaCancelamento, TALVO_MEMBROS_CARGA_CANCELAMENTO_CARGA_CANCELAMENTO, ClrCargaCancelamento, "CargaCancelamento") \
    X(Stage2, Stage, TALVO_MEMBROS_STAGE, ClrRestCorvanta, "Stage") \
    X(Roteirizacao2, Roteirizacao, TALVO_MEMBROS_ROTEIRIZACAO, ClrAgrupamento, "Roteirizacao") \
    X(PedidoAgrupamento2, PedidoAgrupamento, TALVO_MEMBROS_PEDIDO_AGRUPAMENTO, ClrAgrupamento, "PedidoAgrupamento") \
    X(CargaFilhaAguardandoIntegracao2, CargaFilhaAguardandoIntegracao, TALVO_MEMBROS_CARGA_FILHA_AGUARDANDO_INTEGRACAO, ClrWebServiceCarga, "CargaFilhaAguardandoIntegracao") \
    X(CargaSituacao2, CargaSituacao, TALVO_MEMBROS_CARGA_SITUACAO, ClrWebServiceCarga, "CargaSituacao") \
    X(CargaAgrupadaAguardandoIntegracao2, CargaAgrupadaAguardandoIntegracao, TALVO_MEMBROS_CARGA_AGRUPADA_AGUARDANDO_INTEGRACAO, ClrWebServiceCarga, "CargaAgrupadaAguardandoIntegracao") \
    X(CargaPreCalculoFreteDadosPedido2, CargaPreCalculoFreteDadosPedido, TALVO_MEMBROS_CARGA_PRE_CALCULO_FRETE_DADOS_PEDIDO, ClrWebServiceCarga, "CargaPreCalculoFreteDadosPedido") \
    X(CargaPreCalculoFrete2, CargaPreCalculoFrete, TALVO_MEMBROS_CARGA_PRE_CALCULO_FRETE, ClrWebServiceCarga, "CargaPreCalculoFrete") \
    X(CargaRotaFrete2, CargaRotaFrete, TALVO_MEMBROS_CARGA_ROTA_FRETE, ClrWebServiceCarga, "CargaRotaFrete") \
    X(PracaValePedagio2, PracaValePedagio, TALVO_MEMBROS_PRACA_VALE_PEDAGIO, ClrWebServiceCarga, "PracaValePedagio") \
    X(ValePedagio2, ValePedagio, TALVO_MEMBROS_VALE_PEDAGIO_CARGA, ClrWebServiceCarga, "ValePedagio") \
    X(BookingPortageCargoDetails2, BookingPortageCargoDetails, TALVO_MEMBROS_BOOKING_PORTAGE_CARGO_DETAILS, ClrWebServiceCarga, "BookingPortageCargoDetails") \
    X(BookingPortageRoutingInformation2, BookingPortageRoutingInformation, TALVO_MEMBROS_BOOKING_PORTAGE_ROUTING_INFORMATION, ClrWebServiceCarga, "BookingPortageRoutingInformation") \
    X(BookingPortageFreight2, BookingPortageFreight, TALVO_MEMBROS_BOOKING_PORTAGE_FREIGHT, ClrWebServiceCarga, "BookingPortageFreight") \
    X(DadosTransporte2, DadosTransporte, TALVO_MEMBROS_DADOS_TRANSPORTE, ClrWebServiceCarga, "DadosTransporte") \
    X(Carga4, Carga2, TALVO_MEMBROS_CARGA_CARGA, ClrWebServiceCarga, "Carga") \
    X(RetornoBooking2, RetornoBooking, TALVO_MEMBROS_RETORNO_BOOKING, ClrWebServiceCarga, "RetornoBooking") \
    X(AjusteDatasPedido2, AjusteDatasPedido, TALVO_MEMBROS_AJUSTE_DATAS_PEDIDO, ClrWebServiceCarga, "AjusteDatasPedido")

// Branches and places of a load, customers, documentation, freight routes, loadings, the load
// record and fit-in loadings, defined by Operacoes.cpp.
#define TALVO_OPERACOES_WSCARGAS(X) \
    X(Filial3, Filial, TALVO_MEMBROS_FILIAL_OBJETOS_DE_VALOR, ClrRaiz, "Filial") \
    X(Fronteira2, Fronteira, TALVO_MEMBROS_FRONTEIRA, ClrLogistica, "Fronteira") \
    X(SubareaCliente2, SubareaCliente, TALVO_MEMBROS_SUBAREA_CLIENTE, ClrLogistica, "SubareaCliente") \
    X(Cliente2, Cliente, TALVO_MEMBROS_CLIENTE, ClrRaiz, "Cliente") \
    X(DadosTransporteMaritimo2, DadosTransporteMaritimo, TALVO_MEMBROS_DADOS_TRANSPORTE_MARITIMO, ClrWebServiceCarga, "DadosTransporteMaritimo") \
    X(RetornoAlteracaoPedido2, RetornoAlteracaoPedido, TALVO_MEMBROS_RETORNO_ALTERACAO_PEDIDO, ClrWebServicePedido, "RetornoAlteracaoPedido") \
    X(CargaCancelamento4, CargaCancelamento2, TALVO_MEMBROS_CARGA_CANCELAMENTO_CARGA, ClrWebServiceCarga, "CargaCancelamento") \
    X(Documentacao2, Documentacao, TALVO_MEMBROS_DOCUMENTACAO, ClrDocumentos, "Documentacao") \
    X(FreteRota2, FreteRota, TALVO_MEMBROS_FRETE_ROTA, ClrFrete, "FreteRota") \
    X(CargaDocumentos2, CargaDocumentos, TALVO_MEMBROS_CARGA_DOCUMENTOS, ClrWebServiceCarga, "CargaDocumentos") \
    X(BookingStatus2, BookingStatus, TALVO_MEMBROS_BOOKING_STATUS, ClrWebServiceCarga, "BookingStatus") \
    X(Booking2, Booking, TALVO_MEMBROS_BOOKING, ClrWebServiceCarga, "Booking") \
    X(PostagemCorreios2, PostagemCorreios, TALVO_MEMBROS_POSTAGEM_CORREIOS, ClrWebServiceCarga, "PostagemCorreios") \
    X(CargaAtualizacaoRolagem2, CargaAtualizacaoRolagem, TALVO_MEMBROS_CARGA_ATUALIZACAO_ROLAGEM, ClrWebServiceCarga, "CargaAtualizacaoRolagem") \
    X(Carregamento3, Carregamento2, TALVO_MEMBROS_CARREGAMENTO_CARGA, ClrCarga, "Carregamento") \
    X(Distribuicao2, Distribuicao, TALVO_MEMBROS_DISTRIBUICAO, ClrCarga, "Distribuicao") \
    X(TipoDetalhe2, TipoDetalhe, TALVO_MEMBROS_TIPO_DETALHE, ClrCarga, "TipoDetalhe") \
    X(FaixaTemperatura2, FaixaTemperatura, TALVO_MEMBROS_FAIXA_TEMPERATURA, ClrCarga, "FaixaTemperatura") \
    X(EmpresaResponsavel2, EmpresaResponsavel, TALVO_MEMBROS_EMPRESA_RESPONSAVEL, ClrCarga, "EmpresaResponsavel") \
    X(Doca2, Doca, TALVO_MEMBROS_DOCA, ClrCarga, "Doca") \
    X(BlocoCarregamento4, BlocoCarregamento2, TALVO_MEMBROS_BLOCO_CARREGAMENTO_CARGA, ClrCarga, "BlocoCarregamento") \
    X(CargaIntegracao2, CargaIntegracao, TALVO_MEMBROS_CARGA_INTEGRACAO, ClrWebServiceCarga, "CargaIntegracao") \
    X(RateioFreteProduto2, RateioFreteProduto, TALVO_MEMBROS_RATEIO_FRETE_PRODUTO, ClrPedido, "RateioFreteProduto") \
    X(RateioFreteProdutoComponentes2, RateioFreteProdutoComponentes, TALVO_MEMBROS_RATEIO_FRETE_PRODUTO_COMPONENTES, ClrPedido, "RateioFreteProdutoComponentes") \
    X(Deposito2, Deposito, TALVO_MEMBROS_DEPOSITO, ClrPedido, "Deposito") \
    X(PerfilAcesso2, PerfilAcesso, TALVO_MEMBROS_PERFIL_ACESSO, ClrUsuarios, "PerfilAcesso") \
    X(Funcionario2, Funcionario, TALVO_MEMBROS_FUNCIONARIO, ClrCarga, "Funcionario") \
    X(FreteNegociado2, FreteNegociado, TALVO_MEMBROS_FRETE_NEGOCIADO, ClrCarga, "FreteNegociado") \
    X(FreteNegociadoAprovador2, FreteNegociadoAprovador, TALVO_MEMBROS_FRETE_NEGOCIADO_APROVADOR, ClrCarga, "FreteNegociadoAprovador") \
    X(AgrupamentoCarga2, AgrupamentoCarga, TALVO_MEMBROS_AGRUPAMENTO_CARGA, ClrCarga, "AgrupamentoCarga") \
    X(EDINotfis2, EDINotfis, TALVO_MEMBROS_EDI_NOTFIS, ClrCarga, "EDINotfis") \
    X(CarregamentoPreCarga2, CarregamentoPreCarga, TALVO_MEMBROS_CARREGAMENTO_PRE_CARGA, ClrCarga, "CarregamentoPreCarga") \
    X(Carregamento4, Carregamento, TALVO_MEMBROS_CARREGAMENTO_ENCAIXE_RETIRA, ClrEncaixeRetira, "Carregamento") \
    X(Pedido8, Pedido4, TALVO_MEMBROS_PEDIDO_ENCAIXE_RETIRA, ClrEncaixeRetira, "Pedido") \
    X(Produto4, Produto2, TALVO_MEMBROS_PRODUTO_ENCAIXE_RETIRA, ClrEncaixeRetira, "Produto")

// The answers, each page next to the envelope around it, defined by Retornos.cpp.
#define TALVO_RETORNOS_WSCARGAS(X) \
    X(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_PROTOCOLOS, ClrZEVWebService, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU") \
    X(PaginacaoOfProtocolosoGuvdyq52, PaginacaoOfProtocolosoGuvdyq5, TALVO_MEMBROS_PAGINACAO_PROTOCOLOS_DOCUMENTACAO, ClrZEVWebService, "PaginacaoOfProtocolosoGuvdyq5") \
    X(RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2, RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_PROTOCOLOS_DOCUMENTACAO, ClrZEVWebService, "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU") \
    X(PaginacaoOfint2, PaginacaoOfint, TALVO_MEMBROS_PAGINACAO_INT, ClrZEVWebService, "PaginacaoOfint") \
    X(RetornoOfPaginacaoOfint51p1vPsU2, RetornoOfPaginacaoOfint51p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_INT, ClrZEVWebService, "RetornoOfPaginacaoOfint51p1vPsU") \
    X(RetornoOfArrayOfDocumentacaooGuvdyq52, RetornoOfArrayOfDocumentacaooGuvdyq5, TALVO_MEMBROS_RETORNO_LISTA_DOCUMENTACAO, ClrZEVWebService, "RetornoOfArrayOfDocumentacaooGuvdyq5") \
    X(RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2, RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_TIPO_CARGA_EMBARCADOR, ClrZEVWebService, "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU") \
    X(PaginacaoOfModeloVeicularYCIsJlsP2, PaginacaoOfModeloVeicularYCIsJlsP, TALVO_MEMBROS_PAGINACAO_MODELO_VEICULAR, ClrZEVWebService, "PaginacaoOfModeloVeicularYCIsJlsP") \
    X(RetornoOfProtocolosVQbIXuKl2, RetornoOfProtocolosVQbIXuKl, TALVO_MEMBROS_RETORNO_PROTOCOLOS, ClrZEVWebService, "RetornoOfProtocolosVQbIXuKl") \
    X(RetornoOfArrayOfCargaSituacaoVQbIXuKl2, RetornoOfArrayOfCargaSituacaoVQbIXuKl, TALVO_MEMBROS_RETORNO_LISTA_CARGA_SITUACAO, ClrZEVWebService, "RetornoOfArrayOfCargaSituacaoVQbIXuKl") \
    X(RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2, RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl, TALVO_MEMBROS_RETORNO_LISTA_CARGA_AGRUPADA_AGUARDANDO_INTEGRACAO, ClrZEVWebService, "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl") \
    X(RetornoOfArrayOfCargaIntegracaoVQbIXuKl2, RetornoOfArrayOfCargaIntegracaoVQbIXuKl, TALVO_MEMBROS_RETORNO_LISTA_CARGA_INTEGRACAO, ClrZEVWebService, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl") \
    X(RetornoOfCargaCancelamentoVQbIXuKl2, RetornoOfCargaCancelamentoVQbIXuKl, TALVO_MEMBROS_RETORNO_CARGA_CANCELAMENTO, ClrZEVWebService, "RetornoOfCargaCancelamentoVQbIXuKl") \
    X(RetornoOfAgrupamentoCargaYCIsJlsP2, RetornoOfAgrupamentoCargaYCIsJlsP, TALVO_MEMBROS_RETORNO_AGRUPAMENTO_CARGA, ClrZEVWebService, "RetornoOfAgrupamentoCargaYCIsJlsP") \
    X(PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2, PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H, TALVO_MEMBROS_PAGINACAO_RETORNO_ALTERACAO_PEDIDO, ClrZEVWebService, "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H") \
    X(RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2, RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_VALE_PEDAGIO, ClrZEVWebService, "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU") \
    X(RetornoOfCargaVQbIXuKl2, RetornoOfCargaVQbIXuKl, TALVO_MEMBROS_RETORNO_CARGA, ClrZEVWebService, "RetornoOfCargaVQbIXuKl") \
    X(PaginacaoOfValePedagioVQbIXuKl2, PaginacaoOfValePedagioVQbIXuKl, TALVO_MEMBROS_PAGINACAO_VALE_PEDAGIO, ClrZEVWebService, "PaginacaoOfValePedagioVQbIXuKl") \
    X(RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2, RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_RETORNO_ALTERACAO_PEDIDO, ClrZEVWebService, "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU") \
    X(RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2, RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_CARREGAMENTO, ClrZEVWebService, "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU") \
    X(RetornoOfCargapqvO6z3K2, RetornoOfCargapqvO6z3K, TALVO_MEMBROS_RETORNO_CARGA_RESUMO, ClrZEVWebService, "RetornoOfCargapqvO6z3K") \
    X(RetornoOfArrayOfstringuHEDJ7Dj2, RetornoOfArrayOfstringuHEDJ7Dj, TALVO_MEMBROS_RETORNO_LISTA_STRING, ClrZEVWebService, "RetornoOfArrayOfstringuHEDJ7Dj") \
    X(RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2, RetornoOfArrayOfCargaCancelamentog6I2ue_Sm, TALVO_MEMBROS_RETORNO_CARGAS_CANCELADAS, ClrZEVWebService, "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm") \
    X(RetornoOfCarregamentoPreCargaYCIsJlsP2, RetornoOfCarregamentoPreCargaYCIsJlsP, TALVO_MEMBROS_RETORNO_CARREGAMENTO_PRE_CARGA, ClrZEVWebService, "RetornoOfCarregamentoPreCargaYCIsJlsP") \
    X(RetornoOfArrayOfCargaVQbIXuKl2, RetornoOfArrayOfCargaVQbIXuKl, TALVO_MEMBROS_RETORNO_LISTA_CARGA, ClrZEVWebService, "RetornoOfArrayOfCargaVQbIXuKl") \
    X(RetornoOfint2, RetornoOfint, TALVO_MEMBROS_RETORNO_INT, ClrZEVWebService, "RetornoOfint") \
    X(RetornoOfboolean2, RetornoOfboolean, TALVO_MEMBROS_RETORNO_BOOLEAN, ClrZEVWebService, "RetornoOfboolean") \
    X(RetornoOfstring2, RetornoOfstring, TALVO_MEMBROS_RETORNO_STRING, ClrZEVWebService, "RetornoOfstring") \
    X(RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2, RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_MODELO_VEICULAR, ClrZEVWebService, "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU") \
    X(PaginacaoOfTipoOperacaoYCIsJlsP2, PaginacaoOfTipoOperacaoYCIsJlsP, TALVO_MEMBROS_PAGINACAO_TIPO_OPERACAO, ClrZEVWebService, "PaginacaoOfTipoOperacaoYCIsJlsP") \
    X(RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2, RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_TIPO_OPERACAO, ClrZEVWebService, "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU") \
    X(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX, TALVO_MEMBROS_RETORNO_SOLICITACAO_CANCELAMENTO, ClrZEVWebService, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX") \
    X(PaginacaoOfProtocolosVQbIXuKl2, PaginacaoOfProtocolosVQbIXuKl, TALVO_MEMBROS_PAGINACAO_PROTOCOLOS_CARGA, ClrZEVWebService, "PaginacaoOfProtocolosVQbIXuKl") \
    X(RetornoOfArrayOfProtocolosVQbIXuKl2, RetornoOfArrayOfProtocolosVQbIXuKl, TALVO_MEMBROS_RETORNO_LISTA_PROTOCOLOS, ClrZEVWebService, "RetornoOfArrayOfProtocolosVQbIXuKl") \
    X(RetornoOfArrayOfRateioFreteProdutoknUzgH842, RetornoOfArrayOfRateioFreteProdutoknUzgH84, TALVO_MEMBROS_RETORNO_LISTA_RATEIO_FRETE_PRODUTO, ClrZEVWebService, "RetornoOfArrayOfRateioFreteProdutoknUzgH84") \
    X(RetornoOfArrayOfEDINotfisYCIsJlsP2, RetornoOfArrayOfEDINotfisYCIsJlsP, TALVO_MEMBROS_RETORNO_LISTA_EDI_NOTFIS, ClrZEVWebService, "RetornoOfArrayOfEDINotfisYCIsJlsP") \
    X(PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2, PaginacaoOfTipoCargaEmbarcadorYCIsJlsP, TALVO_MEMBROS_PAGINACAO_TIPO_CARGA_EMBARCADOR, ClrZEVWebService, "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP") \
    X(PaginacaoOfCarregamentoYCIsJlsP2, PaginacaoOfCarregamentoYCIsJlsP, TALVO_MEMBROS_PAGINACAO_CARREGAMENTO, ClrZEVWebService, "PaginacaoOfCarregamentoYCIsJlsP")

// Joins the five tables so that one macro can run over their rows in a single pass. X is handed
// down as a bare name and expands only where a row puts parentheses after it: with
// TALVO_DECLARA_CONTRATO, the branch row becomes TALVO_DECLARA_CONTRATO(Filial4, Filial2,
// TALVO_MEMBROS_FILIAL, ClrFilial, "Filial"). Nothing is placed between rows or tables, so X must
// yield text that stands complete by itself or brings its own separator. A further table has to be
// added here as well, or its contracts are neither announced nor declared by the two passes below.
#define TALVO_SERVICO_WSCARGAS(X) \
    TALVO_CONHECIMENTOS_WSCARGAS(X) \
    TALVO_PEDIDOS_WSCARGAS(X) \
    TALVO_INTEGRACAO_WSCARGAS(X) \
    TALVO_OPERACOES_WSCARGAS(X) \
    TALVO_RETORNOS_WSCARGAS(X)
// This pass comes first because the aliases below can only refer to type names that already exist,
// and Filial4 and CTeComplementar2 are contract classes from these tables. It also frees the rows
// from dependency order: RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2 opens the answers table,
// while PaginacaoOfProtocolosVQbIXuKl2 stands near its end. A name that is only announced is
// enough for a pointer, a reference or an alias; a base class or a member held by value needs the
// full declaration earlier in the text.
TALVO_SERVICO_WSCARGAS(TALVO_ANUNCIA_CONTRATO)

// What the shared tables call the records whose class names differ by unit.
using EmpresaRaiz = Empresa4;
using FilialEmbarcador = Filial4;
using VeiculoFrota = Veiculo4;
using CentroResultadoContabil = CentroResultado4;
using CTeComplementarEmbarcador = CTeComplementar2;
using ArrayOfMotoristaRaiz = ArrayOfMotorista3;
using ArrayOfNotaFiscalCTe = ArrayOfNotaFiscal3;
using ArrayOfNotaFiscalPedido = ArrayOfNotaFiscal;

// Runs after the aliases because the shared member lists use names such as FilialEmbarcador, which
// must resolve here to this unit's own class, Filial4. Moving this line above them would leave
// those names undeclared, or let them find a type of the same name from an outer scope. Contract
// and element class names share this one namespace, so each must be unique over all five tables.
// XML type names may repeat as long as the CLR namespace differs: "NotaFiscal" belongs to
// NotaFiscal4 in ClrWebServiceCarga, NotaFiscal5 in ClrEmbarcadorNFe and NotaFiscal6 in
// ClrEmbarcadorCTe.
TALVO_SERVICO_WSCARGAS(TALVO_DECLARA_CONTRATO)

// RegisterXSClass of each contract and element class above, with the item names of its arrays.
void RegistraTiposConhecimentosWSCargas(talvo::soap::TRemotableTypeRegistry& registry);
// Two of the three "NotaFiscal" rows belong to this group, NotaFiscal4 and NotaFiscal5;
// NotaFiscal6 is registered with the freight bills. The same split applies to other repeated XML
// names: this group has Filial4, Pedido7, Produto3 and Motorista5, while Filial3, Pedido8 and
// Produto4 come with the operations, and Pedido5, Pedido6 and Motorista4 with the integration
// contracts. To find where a class is registered, look up its exact name with its number in the
// tables, not its XML name.
void RegistraTiposPedidosWSCargas(talvo::soap::TRemotableTypeRegistry& registry);
// Class numbers here tell apart rows with equal XML names and say nothing about the namespace,
// which has to be read from the row. "Carga" is Carga3 with element class Carga in ClrResumo, but
// Carga4 with element class Carga2 in ClrWebServiceCarga. "Pedido" is Pedido5 in ClrRestCorvanta
// and Pedido6 in ClrResumo. Swapping the namespaces of two such rows would still leave well-formed
// rows, yet bind each class to the other's XML type.
void RegistraTiposIntegracaoWSCargas(talvo::soap::TRemotableTypeRegistry& registry);
// The number of an element class can't be worked out from that of its contract class.
// Carregamento3 goes with Carregamento2 in ClrCarga, while Carregamento4 goes with the unnumbered
// Carregamento in ClrEncaixeRetira, so the pairs cross. Pedido8 goes with Pedido4, four apart, and
// Produto4 with Produto2, two apart. Copy both names from the row when using a pair. Some XML
// names are also shared with the integration table: CargaCancelamento4 and BlocoCarregamento4
// belong here, CargaCancelamento3 and BlocoCarregamento3 there.
void RegistraTiposOperacoesWSCargas(talvo::soap::TRemotableTypeRegistry& registry);
// Passes the answers table, turned into a braced list by TALVO_PAR_CONTRATO, to
// ContratosSOAP::RegistraPares in one call. The table puts no commas between its rows, so that
// macro has to supply them. In this table the XML type is spelled exactly like the element class,
// and the contract class adds a single 2. That digit can run into digits already in the name:
// RetornoOfArrayOfRateioFreteProdutoknUzgH842 is the element class ending in H84 plus 2, and
// PaginacaoOfProtocolosoGuvdyq52 is the one ending in yq5 plus 2. The quoted name must not take
// the extra digit, since it is the XML type's name and not the C++ class's.
void RegistraTiposRetornosWSCargas(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSCargas
