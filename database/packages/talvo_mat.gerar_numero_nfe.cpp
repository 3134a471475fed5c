// TALVO_MAT.GERAR_NUMERO_NFE(codigo_empresa, tipo [, serie, especie]): the next NF-e
// number of the company for a kind of note, read, not reserved (the caller's save
// stores it under the numbering lock).
//
// The kind says which notes share a numbering: 'NFS' the electronic service notes,
// 'NSP' the rural producer's notes, 'NS' all other outgoing notes (these share it
// with the company's own incoming notes, origin 'D' or 'F'). Without a series the
// company's sales parameters give it: SERIE_NFSE, SERIE_NFE_SAI_PRODUTOR_RURAL (else
// SERIE) or SERIE. A number whose last six digits are all zero is skipped.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerGerarNumeroNfe(oracle::Registry& registry)
{
    registry.addFunction("TALVO_MAT.GERAR_NUMERO_NFE", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        const QVariant empresa = a.value(0);
        const QString tipo = a.value(1).toString().trimmed().toUpper();
        if (tipo != QLatin1String("NS") && tipo != QLatin1String("NSP") && tipo != QLatin1String("NFS"))
            throw oracle::makeError(20001, "GERAR_NUMERO_NFE: tipo de nota inválido '" + tipo.toStdString() + "'");
        QVariant serie = a.value(2);
        if (serie.isNull() || serie.toString().isEmpty()) {
            const char* coluna = tipo == QLatin1String("NFS") ? "SERIE_NFSE"
                : tipo == QLatin1String("NSP")                ? "NVL(SERIE_NFE_SAI_PRODUTOR_RURAL, SERIE)"
                                                              : "SERIE";
            serie = scalar(c.connection, std::string("SELECT ") + coluna
                               + " FROM TALVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = ?1",
                           {empresa});
        }
        const QVariant especie = a.value(3).toString().isEmpty() ? QVariant() : a.value(3);
        const QVariant saida = scalar(
            c.connection,
            "SELECT NVL(MAX(N.NOTA_SAIDA), 0) FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.CATEGORIA_PEDIDO C "
            "WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO (+) = N.SEQUENCIAL_CATEGORIA_PEDIDO AND N.CODIGO_EMPRESA = ?1 "
            "AND N.SERIE = ?2 AND (CAST(?3 AS VARCHAR2(5)) IS NULL OR UPPER(N.ESPECIE) = UPPER(?3)) "
            "AND DECODE(NVL(C.NOTA_SERVICO_ELETRONICA, 0), 1, 'NFS', DECODE(NVL(C.NFE_PRODUTOR_RURAL, 0), 1, 'NSP', 'NS')) = ?4",
            {empresa, serie, especie, tipo});
        qlonglong maior = saida.toLongLong();
        if (tipo == QLatin1String("NS")) {
            const QVariant entrada = scalar(c.connection,
                                            "SELECT NVL(MAX(NOTA_ENTRADA), 0) FROM TALVO_MAT.NOTA_ENTRADA "
                                            "WHERE CODIGO_EMPRESA = ?1 AND SERIE = ?2 AND ORIGEM IN ('D', 'F')",
                                            {empresa, serie});
            maior = std::max(maior, entrada.toLongLong());
        }
        qlonglong proximo = maior + 1;
        if (proximo >= 1000000 && proximo % 1000000 == 0)
            ++proximo;
        return proximo;
    });
}

} // namespace talvo::database
