#pragma once
// The answers of the fiscal services: every operation answers with an envelope of its outcome,
// message and result; an operation that lists records puts a page of them in the result.
// The XML names carry fixed codes of the wrapped type's namespace; they are names as they
// stand, nothing derives them.

#include "soap_contracts/Contratos.h"

// An envelope around a result of type T. The result is nillable only where it is text, a
// contract or an array (flags), an array ending with its item name.
#define TALVO_MEMBROS_RETORNO(X, T, flags, ...)         \
    X(std::int32_t, CodigoMensagem, Opt)                \
    X(QString, DataRetorno, OptNil)                     \
    X(QString, Mensagem, OptNil)                        \
    X(T, Objeto, flags __VA_OPT__(, ) __VA_ARGS__)      \
    X(bool, Status, Opt)

// A page of records: the array of one page and the total count.
#define TALVO_MEMBROS_PAGINACAO(X, Array, item) \
    X(Array, Itens, OptNil, item)               \
    X(std::int32_t, NumeroTotalDeRegistro, Opt)

// Envelopes of simple values and enumerations.
#define TALVO_MEMBROS_RETORNO_BOOLEAN(X) TALVO_MEMBROS_RETORNO(X, bool, Opt)
#define TALVO_MEMBROS_RETORNO_STRING(X) TALVO_MEMBROS_RETORNO(X, QString, OptNil)
#define TALVO_MEMBROS_RETORNO_INT(X) TALVO_MEMBROS_RETORNO(X, std::int32_t, Opt)
#define TALVO_MEMBROS_RETORNO_SOLICITACAO_CANCELAMENTO(X) TALVO_MEMBROS_RETORNO(X, RetornoSolicitacaoCancelamento, Opt)
#define TALVO_MEMBROS_RETORNO_STATUS_MDFE(X) TALVO_MEMBROS_RETORNO(X, StatusMDFe, Opt)

// Envelopes of one record.
#define TALVO_MEMBROS_RETORNO_CANHOTO_NOTA_FISCAL(X) TALVO_MEMBROS_RETORNO(X, CanhotoNotaFiscal2*, OptNil)
#define TALVO_MEMBROS_RETORNO_CTE_WEBSERVICE(X) TALVO_MEMBROS_RETORNO(X, CTe4*, OptNil)
#define TALVO_MEMBROS_RETORNO_CTE_EMBARCADOR(X) TALVO_MEMBROS_RETORNO(X, CTe3*, OptNil)
#define TALVO_MEMBROS_RETORNO_DOCUMENTOS_CTE(X) TALVO_MEMBROS_RETORNO(X, DocumentosCTe2*, OptNil)
#define TALVO_MEMBROS_RETORNO_FATURAS_CTE(X) TALVO_MEMBROS_RETORNO(X, FaturasCTe2*, OptNil)
#define TALVO_MEMBROS_RETORNO_MDFE(X) TALVO_MEMBROS_RETORNO(X, MDFe2*, OptNil)
#define TALVO_MEMBROS_RETORNO_PROTOCOLO_MDFE_MANUAL(X) TALVO_MEMBROS_RETORNO(X, ProtocoloMDFeManual2*, OptNil)

// Envelopes of an array.
#define TALVO_MEMBROS_RETORNO_SITUACOES_CTE(X) TALVO_MEMBROS_RETORNO(X, ArrayOfSituacaoCTe, OptNil, "SituacaoCTe")
#define TALVO_MEMBROS_RETORNO_DADOS_AVERBACAO(X) TALVO_MEMBROS_RETORNO(X, ArrayOfDadosAverbacao, OptNil, "DadosAverbacao")

// Pages, and the envelopes around them.
#define TALVO_MEMBROS_PAGINACAO_NOTA_FISCAL(X) TALVO_MEMBROS_PAGINACAO(X, ArrayOfNotaFiscal, "NotaFiscal")
#define TALVO_MEMBROS_PAGINACAO_CANHOTO(X) TALVO_MEMBROS_PAGINACAO(X, ArrayOfCanhoto, "Canhoto")
#define TALVO_MEMBROS_PAGINACAO_CANHOTO_AVULSO(X) TALVO_MEMBROS_PAGINACAO(X, ArrayOfCanhotoAvulso, "CanhotoAvulso")
#define TALVO_MEMBROS_PAGINACAO_DADOS_NOTA_FISCAL(X) TALVO_MEMBROS_PAGINACAO(X, ArrayOfDadosNotaFiscal, "DadosNotaFiscal")
#define TALVO_MEMBROS_PAGINACAO_PROTOCOLOS(X) TALVO_MEMBROS_PAGINACAO(X, ArrayOfProtocolos, "Protocolos")
#define TALVO_MEMBROS_PAGINACAO_CTE(X) TALVO_MEMBROS_PAGINACAO(X, ArrayOfCTe, "CTe")
#define TALVO_MEMBROS_PAGINACAO_CTE_COMPLEMENTAR(X) TALVO_MEMBROS_PAGINACAO(X, ArrayOfCTeComplementar, "CTeComplementar")
#define TALVO_MEMBROS_PAGINACAO_CTE_AVERBACAO(X) TALVO_MEMBROS_PAGINACAO(X, ArrayOfCTeAverbacao, "CTeAverbacao")
#define TALVO_MEMBROS_PAGINACAO_CTE_FATURA(X) TALVO_MEMBROS_PAGINACAO(X, ArrayOfCTeFatura, "CTeFatura")
#define TALVO_MEMBROS_PAGINACAO_TITULO(X) TALVO_MEMBROS_PAGINACAO(X, ArrayOfTitulo, "Titulo")
#define TALVO_MEMBROS_PAGINACAO_INT(X) TALVO_MEMBROS_PAGINACAO(X, ArrayOfint, "int")
#define TALVO_MEMBROS_PAGINACAO_MDFE(X) TALVO_MEMBROS_PAGINACAO(X, ArrayOfMDFe, "MDFe")
#define TALVO_MEMBROS_RETORNO_PAGINACAO_NOTA_FISCAL(X) TALVO_MEMBROS_RETORNO(X, PaginacaoOfNotaFiscal6G1AQy_Sx2*, OptNil)
#define TALVO_MEMBROS_RETORNO_PAGINACAO_CANHOTO(X) TALVO_MEMBROS_RETORNO(X, PaginacaoOfCanhoto6G1AQy_Sx2*, OptNil)
#define TALVO_MEMBROS_RETORNO_PAGINACAO_CANHOTO_AVULSO(X) TALVO_MEMBROS_RETORNO(X, PaginacaoOfCanhotoAvulso6G1AQy_Sx2*, OptNil)
#define TALVO_MEMBROS_RETORNO_PAGINACAO_DADOS_NOTA_FISCAL(X) TALVO_MEMBROS_RETORNO(X, PaginacaoOfDadosNotaFiscalgj5B5PAD2*, OptNil)
#define TALVO_MEMBROS_RETORNO_PAGINACAO_PROTOCOLOS(X) TALVO_MEMBROS_RETORNO(X, PaginacaoOfProtocolosVQbIXuKl2*, OptNil)
#define TALVO_MEMBROS_RETORNO_PAGINACAO_CTE(X) TALVO_MEMBROS_RETORNO(X, PaginacaoOfCTepIzbOyUQ2*, OptNil)
#define TALVO_MEMBROS_RETORNO_PAGINACAO_CTE_COMPLEMENTAR(X) TALVO_MEMBROS_RETORNO(X, PaginacaoOfCTeComplementarpIzbOyUQ2*, OptNil)
#define TALVO_MEMBROS_RETORNO_PAGINACAO_CTE_AVERBACAO(X) TALVO_MEMBROS_RETORNO(X, PaginacaoOfCTeAverbacaopIzbOyUQ2*, OptNil)
#define TALVO_MEMBROS_RETORNO_PAGINACAO_CTE_FATURA(X) TALVO_MEMBROS_RETORNO(X, PaginacaoOfCTeFaturapIzbOyUQ2*, OptNil)
#define TALVO_MEMBROS_RETORNO_PAGINACAO_TITULO(X) TALVO_MEMBROS_RETORNO(X, PaginacaoOfTitulopIzbOyUQ2*, OptNil)
#define TALVO_MEMBROS_RETORNO_PAGINACAO_INT(X) TALVO_MEMBROS_RETORNO(X, PaginacaoOfint2*, OptNil)
#define TALVO_MEMBROS_RETORNO_PAGINACAO_MDFE(X) TALVO_MEMBROS_RETORNO(X, PaginacaoOfMDFeUBGeyIFJ2*, OptNil)

// The envelopes every fiscal unit declares: X(contract class, element class, members, CLR
// namespace, XML type).
#define TALVO_RETORNOS_COMUNS(X) \
    X(RetornoOfboolean2, RetornoOfboolean, TALVO_MEMBROS_RETORNO_BOOLEAN, ClrZEVWebService, "RetornoOfboolean") \
    X(RetornoOfstring2, RetornoOfstring, TALVO_MEMBROS_RETORNO_STRING, ClrZEVWebService, "RetornoOfstring")
