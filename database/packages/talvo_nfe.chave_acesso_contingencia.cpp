// TALVO_NFE.CHAVE_ACESSO_CONTINGENCIA(id_nota_fiscal): the 36-digit second bar code of an
// NF-e printed on security paper (FS-DA): state (from the key), form 5, recipient's
// CPF/CNPJ (an alphanumeric CNPJ kept whole, a number of digits padded to 14), value in
// cents, own-ICMS and ST-ICMS indicators (1 with, 2 without: the sums of the note lines'
// ICMS and ICMS-ST), day of issue and a modulo-11 digit. Null when the note is missing.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerChaveAcessoContingencia(oracle::Registry& registry)
{
    registry.addFunction("TALVO_NFE.CHAVE_ACESSO_CONTINGENCIA", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        if (a.value(0).isNull())
            return {};
        const QVariant base = scalar(
            c.connection,
            "SELECT SUBSTR(NVL(NF.CHAVE_ACESSO, ' '), 1, 2) || '5' || NVL(TALVO.SO_ALFANUMERICO(E.CPF_CNPJ, 14), '00000000000000')"
            " || LPAD(TO_CHAR(ROUND(NVL(NF.VALOR_TOTAL, 0) * 100)), 14, '0')"
            " || CASE WHEN NVL((SELECT SUM(I.VALOR_ICMS) FROM TALVO_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL), 0) > 0"
            "    THEN '1' ELSE '2' END"
            " || CASE WHEN NVL((SELECT SUM(I.VALOR_ICMS_ST) FROM TALVO_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL), 0) > 0"
            "    THEN '1' ELSE '2' END || TO_CHAR(NF.DATA_EMISSAO, 'DD')"
            " FROM TALVO_NFE.NOTA_FISCAL NF LEFT JOIN TALVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = NF.ID_ENTIDADE_DEST"
            " WHERE NF.ID_NOTA_FISCAL = ?1",
            {a.value(0)});
        const QString digitos = base.toString();
        if (base.isNull() || digitos.size() != 35)
            return {};
        for (const QChar ch : digitos)
            if (!(ch >= '0' && ch <= '9') && !(ch >= 'A' && ch <= 'Z'))
                return {};
        return digitos + digitoChaveNFe(digitos);
    });
    registry.setParameterNames("TALVO_NFE.CHAVE_ACESSO_CONTINGENCIA", {"P_ID_NOTA_FISCAL"});
}

} // namespace talvo::database
