#include "invoice_maintenance/OperacoesDief.h"

namespace talvo::invoice_maintenance {

QString SqlOperacoesDief()
{
    // The first row's text is 'NULL' so the combo shows a choice for "no operation".
    return QStringLiteral(
        "SELECT CODIGO, DESCRITIVO FROM ("
        "SELECT NULL CODIGO, 'NULL' DESCRITIVO, 0 ORDEM FROM DUAL "
        "UNION ALL "
        "SELECT V.CODIGO, V.CODIGO || ' - ' || V.DESCRICAO DESCRITIVO, 1 ORDEM FROM TALVO_FIS.V_OP_ST_DIEF_SAIDA V "
        "WHERE (:p_tipo = 'DE' AND :p_valor > 0 AND v.codigo = 1) "
        "OR (:p_tipo = 'DE' AND :p_valor = 0 AND v.codigo IN (2,3,4))"
        ") WHERE :p_operacao = 'S' ORDER BY ORDEM, CODIGO");
}

void ReabreOperacoesDief(db::Query& qryDief, const QString& p_operacao, const QString& p_localOperacao,
                         double p_valorImposto)
{
    qryDief.Close();
    qryDief.ParamByName("P_OPERACAO")->SetAsString(p_operacao);
    qryDief.ParamByName("P_TIPO")->SetAsString(p_localOperacao);
    qryDief.ParamByName("P_VALOR")->SetAsFloat(p_valorImposto);
    qryDief.Open();
}

} // namespace talvo::invoice_maintenance
