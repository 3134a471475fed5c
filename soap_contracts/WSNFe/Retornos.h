#pragma once
// The WSNFe service unit's answers: the envelopes every fiscal unit declares and those of its
// invoices, receipts, invoice listings and load protocols, with their pages, and of the number
// and the cancellation answer its operations return.

#include "soap_contracts/Retornos.h"
#include "soap_contracts/WSNFe/NotasFiscais.h"

namespace WSNFe {

// X(contract class, element class, members, CLR namespace, XML type); each page before the
// envelope around it.
#define TALVO_RETORNOS_WSNFE(X) \
    TALVO_RETORNOS_COMUNS(X) \
    X(RetornoOfint2, RetornoOfint, TALVO_MEMBROS_RETORNO_INT, ClrZEVWebService, "RetornoOfint") \
    X(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX, TALVO_MEMBROS_RETORNO_SOLICITACAO_CANCELAMENTO, ClrZEVWebService, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX") \
    X(RetornoOfCanhotoNotaFiscal6G1AQy_Sx2, RetornoOfCanhotoNotaFiscal6G1AQy_Sx, TALVO_MEMBROS_RETORNO_CANHOTO_NOTA_FISCAL, ClrZEVWebService, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx") \
    X(PaginacaoOfNotaFiscal6G1AQy_Sx2, PaginacaoOfNotaFiscal6G1AQy_Sx, TALVO_MEMBROS_PAGINACAO_NOTA_FISCAL, ClrZEVWebService, "PaginacaoOfNotaFiscal6G1AQy_Sx") \
    X(RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2, RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_NOTA_FISCAL, ClrZEVWebService, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU") \
    X(PaginacaoOfCanhoto6G1AQy_Sx2, PaginacaoOfCanhoto6G1AQy_Sx, TALVO_MEMBROS_PAGINACAO_CANHOTO, ClrZEVWebService, "PaginacaoOfCanhoto6G1AQy_Sx") \
    X(RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2, RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_CANHOTO, ClrZEVWebService, "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU") \
    X(PaginacaoOfCanhotoAvulso6G1AQy_Sx2, PaginacaoOfCanhotoAvulso6G1AQy_Sx, TALVO_MEMBROS_PAGINACAO_CANHOTO_AVULSO, ClrZEVWebService, "PaginacaoOfCanhotoAvulso6G1AQy_Sx") \
    X(RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2, RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_CANHOTO_AVULSO, ClrZEVWebService, "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU") \
    X(PaginacaoOfDadosNotaFiscalgj5B5PAD2, PaginacaoOfDadosNotaFiscalgj5B5PAD, TALVO_MEMBROS_PAGINACAO_DADOS_NOTA_FISCAL, ClrZEVWebService, "PaginacaoOfDadosNotaFiscalgj5B5PAD") \
    X(RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2, RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_DADOS_NOTA_FISCAL, ClrZEVWebService, "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU") \
    X(PaginacaoOfProtocolosVQbIXuKl2, PaginacaoOfProtocolosVQbIXuKl, TALVO_MEMBROS_PAGINACAO_PROTOCOLOS, ClrZEVWebService, "PaginacaoOfProtocolosVQbIXuKl") \
    X(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_PROTOCOLOS, ClrZEVWebService, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU")
TALVO_RETORNOS_WSNFE(TALVO_ANUNCIA_CONTRATO)
TALVO_RETORNOS_WSNFE(TALVO_DECLARA_CONTRATO)

// RegisterXSClass of each contract and element class above, with the item names of its arrays.
void RegistraTiposRetornosWSNFe(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSNFe
