#pragma once
// The WSCTe service unit's answers: the envelopes every fiscal unit declares and those of its
// freight bills, complementary bills, registrations, billings, titles and protocol numbers,
// with their pages.

#include "soap_contracts/Retornos.h"
#include "soap_contracts/WSCTe/Conhecimentos.h"

namespace WSCTe {

// X(contract class, element class, members, CLR namespace, XML type); each page before the
// envelope around it.
#define TALVO_RETORNOS_WSCTE(X) \
    TALVO_RETORNOS_COMUNS(X) \
    X(RetornoOfCTepIzbOyUQ2, RetornoOfCTepIzbOyUQ, TALVO_MEMBROS_RETORNO_CTE_WEBSERVICE, ClrZEVWebService, "RetornoOfCTepIzbOyUQ") \
    X(RetornoOfCTe_S2VakUsz2, RetornoOfCTe_S2VakUsz, TALVO_MEMBROS_RETORNO_CTE_EMBARCADOR, ClrZEVWebService, "RetornoOfCTe_S2VakUsz") \
    X(RetornoOfDocumentosCTepIzbOyUQ2, RetornoOfDocumentosCTepIzbOyUQ, TALVO_MEMBROS_RETORNO_DOCUMENTOS_CTE, ClrZEVWebService, "RetornoOfDocumentosCTepIzbOyUQ") \
    X(RetornoOfFaturasCTepIzbOyUQ2, RetornoOfFaturasCTepIzbOyUQ, TALVO_MEMBROS_RETORNO_FATURAS_CTE, ClrZEVWebService, "RetornoOfFaturasCTepIzbOyUQ") \
    X(RetornoOfArrayOfSituacaoCTepIzbOyUQ2, RetornoOfArrayOfSituacaoCTepIzbOyUQ, TALVO_MEMBROS_RETORNO_SITUACOES_CTE, ClrZEVWebService, "RetornoOfArrayOfSituacaoCTepIzbOyUQ") \
    X(RetornoOfArrayOfDadosAverbacao_S2VakUsz2, RetornoOfArrayOfDadosAverbacao_S2VakUsz, TALVO_MEMBROS_RETORNO_DADOS_AVERBACAO, ClrZEVWebService, "RetornoOfArrayOfDadosAverbacao_S2VakUsz") \
    X(PaginacaoOfCTepIzbOyUQ2, PaginacaoOfCTepIzbOyUQ, TALVO_MEMBROS_PAGINACAO_CTE, ClrZEVWebService, "PaginacaoOfCTepIzbOyUQ") \
    X(RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_CTE, ClrZEVWebService, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU") \
    X(PaginacaoOfCTeComplementarpIzbOyUQ2, PaginacaoOfCTeComplementarpIzbOyUQ, TALVO_MEMBROS_PAGINACAO_CTE_COMPLEMENTAR, ClrZEVWebService, "PaginacaoOfCTeComplementarpIzbOyUQ") \
    X(RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2, RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_CTE_COMPLEMENTAR, ClrZEVWebService, "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU") \
    X(PaginacaoOfCTeAverbacaopIzbOyUQ2, PaginacaoOfCTeAverbacaopIzbOyUQ, TALVO_MEMBROS_PAGINACAO_CTE_AVERBACAO, ClrZEVWebService, "PaginacaoOfCTeAverbacaopIzbOyUQ") \
    X(RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2, RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_CTE_AVERBACAO, ClrZEVWebService, "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU") \
    X(PaginacaoOfCTeFaturapIzbOyUQ2, PaginacaoOfCTeFaturapIzbOyUQ, TALVO_MEMBROS_PAGINACAO_CTE_FATURA, ClrZEVWebService, "PaginacaoOfCTeFaturapIzbOyUQ") \
    X(RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2, RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_CTE_FATURA, ClrZEVWebService, "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU") \
    X(PaginacaoOfTitulopIzbOyUQ2, PaginacaoOfTitulopIzbOyUQ, TALVO_MEMBROS_PAGINACAO_TITULO, ClrZEVWebService, "PaginacaoOfTitulopIzbOyUQ") \
    X(RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2, RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_TITULO, ClrZEVWebService, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU") \
    X(PaginacaoOfint2, PaginacaoOfint, TALVO_MEMBROS_PAGINACAO_INT, ClrZEVWebService, "PaginacaoOfint") \
    X(RetornoOfPaginacaoOfint51p1vPsU2, RetornoOfPaginacaoOfint51p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_INT, ClrZEVWebService, "RetornoOfPaginacaoOfint51p1vPsU")
TALVO_RETORNOS_WSCTE(TALVO_ANUNCIA_CONTRATO)
TALVO_RETORNOS_WSCTE(TALVO_DECLARA_CONTRATO)

// RegisterXSClass of each contract and element class above, with the item names of its arrays.
void RegistraTiposRetornosWSCTe(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSCTe
