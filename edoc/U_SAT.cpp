/*
 * Sends a coupon to the SAT service as TX2 text, reads the delimited answers, and queries, cancels
 * and prints the resulting CF-e. A TSAT constructor loads and checks the settings into fields and
 * sets up the shared F_SAT, whose queries supply the tags. Sending then builds the text, posts it,
 * stores it on the coupon, reads the answer and queries the service by the coupon id; that query
 * writes the situation to the coupon and supplies the key used for printing. The answer readers
 * pass their results through the F fields, so each step depends on the one before it. Failures
 * inside sending, printing and the database updates leave as ErroManager.
 */
#include "edoc/U_SAT.h"

#include "edoc/U_eDocServicos.h"
#include "frame/U_ConexaoPDV.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_Rotinas.h"
#include "framework/CodificaURL.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/format/Windows1252.h"
#include "platform/net/HttpClient.h"

#include <QDateTime>
#include <QFile>
#include <QUrl>

namespace talvo::edoc {

// Holds the queries and the HTTP component used by TSAT. Either TSAT constructor creates it when
// it is null, and the TSAT destructor deletes it, so two TSAT objects must not overlap: the end of
// one would take the queries away from the other.
TF_SAT* F_SAT = nullptr;

namespace {

const QString kCR = QStringLiteral("\r");

// Gives the text to show for an exception, so that a catch block can add a prefix and throw again
// without losing the cause.
QString msg(const std::exception& e)
{
    // An ErroManager carries its text as a QString and is read directly; for other exceptions only
    // what() is available, and it is taken as UTF-8.
    if (auto* m = dynamic_cast<const ErroManager*>(&e))
        return m->texto();
    return QString::fromUtf8(e.what());
}

// Reads a column as text without failing: a missing column and a null value both give an empty
// string. The parameter checks rely on this to treat "not there" and "not filled in" alike.
QString campo(const db::DataSet& q, const char* nome)
{
    const db::Field* f = q.FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// A statement that commits on its own unless the caller holds a transaction.
void executarCommit(db::Database& banco, db::Query& q)
{
    // Inside a caller's transaction the statement only runs; commit and rollback stay with the
    // caller, so its earlier work is neither committed early nor undone here.
    if (banco.InTransaction()) {
        q.ExecSQL();
        return;
    }
    banco.StartTransaction();
    try {
        q.ExecSQL();
        banco.Commit();
    } catch (...) {
        // Undoes the statement and passes the same exception on, so the caller can still put its
        // own prefix on the text.
        banco.Rollback();
        throw;
    }
}

// The coupon's settings: terminal, company parameters and, outer, the customer's address
// (the rural property's when the coupon has one). The manager credentials of the company
// build the service's cookie.
QStringList sqlCupom()
{
    // The choice rests on the property id and not on the address itself: a coupon with a rural
    // property whose address is null gives null and does not fall back to the customer's address.
    auto dest = [](const QString& pr, const QString& cli) {
        return QStringLiteral("CASE WHEN C.ID_PROPRIEDADE_RURAL IS NOT NULL THEN ") + pr + QStringLiteral(" ELSE ") + cli
             + QStringLiteral(" END");
    };
    // Terminal, parameters and company parameters are inner joins, so a coupon lacking one of them
    // gives no row at all. INFORMADO_CLIENTE is 0 only for the CPF of eleven zeros; a null CPF
    // falls to the default and gives 1, which makes the constructor demand the address.
    return {
        QStringLiteral("SELECT P.SEQUENCIAL_PDV, C.NUMERO_CUPOM, C.CHAVE_ACESSO, C.SITUACAO, C.CRIACAO_USER, C.TIPO_EMISSAO_NFCE,"),
        QStringLiteral("       P.NFCE_IMPRESSORA, PA.SAT_DELIMITADOR, P.SAT_SERIE, P.SAT_PORTA, P.SAT_IP, PE.CNPJ_SOFTWARE_HOUSE,"),
        QStringLiteral("       P.SAT_VERSAO, P.SAT_ID_MODELO_DOCUMENTO, P.SAT_SIGN_AC, P.FORMA_IMPRESSAO,"),
        QStringLiteral("       DECODE(C.CPF, '00000000000', 0, 1) INFORMADO_CLIENTE,"),
        QStringLiteral("       ") + dest(QStringLiteral("TRIM(PR.ENDERECO)"), QStringLiteral("TRIM(CLI.ENDERECO)")) + QStringLiteral(" CLI_END,"),
        QStringLiteral("       ") + dest(QStringLiteral("TRIM(PR.BAIRRO)"), QStringLiteral("TRIM(CLI.BAIRRO)")) + QStringLiteral(" CLI_BAIRRO,"),
        QStringLiteral("       INITCAP(TRIM(CID.DESCRICAO)) CLI_MUNI, CID.UF CLI_UF,"),
        QStringLiteral("       PA.EDOC_GRUPO, PA.EDOC_USUARIO, PA.EDOC_SENHA, TALVO.SO_ALFANUMERICO(E.CGC) CNPJ"),
        QStringLiteral("  FROM TALVO_PDV.CUPOM C, TALVO_PDV.PDV P, TALVO_PDV.PARAMETROS PA, TALVO_PDV.PARAMETRO_EMPRESA PE,"),
        QStringLiteral("       TALVO_PDV.EMPRESA E, TALVO_PDV.CLIENTE CLI, TALVO_PDV.PROPRIEDADE_RURAL PR, TALVO_PDV.CEP CE,"),
        QStringLiteral("       TALVO_PDV.CIDADE CID"),
        QStringLiteral(" WHERE C.ID_CUPOM = :id_cupom"),
        QStringLiteral("   AND P.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV"),
        QStringLiteral("   AND PA.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        QStringLiteral("   AND PE.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        QStringLiteral("   AND E.CODIGO_EMPRESA(+) = C.CODIGO_EMPRESA"),
        QStringLiteral("   AND CLI.ID_CLIENTE(+) = C.ID_CLIENTE"),
        QStringLiteral("   AND PR.ID_PROPRIEDADE_RURAL(+) = C.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("   AND CE.CEP(+) = DECODE(C.ID_PROPRIEDADE_RURAL, NULL, CLI.CEP, PR.CEP)"),
        QStringLiteral("   AND CID.ID_CIDADE(+) = CE.ID_CIDADE"),
    };
}

// The four lists decide which ICMS tags an item gets, by its three-digit I.ICMS_CST. This one is
// the union of CST and CSOSN below, which share no code, so an item with an Orig tag gets exactly
// one of the CST and CSOSN tags. Keep the three in step when a code is added.
const char* const ORIG = "'000','010','020','030','040','041','050','051','060','070','090','100','101','102','110','120',"
                         "'130','140','141','150','151','160','170','190','200','201','202','210','220','230','240','241',"
                         "'250','251','260','270','290','500','900'";
const char* const CST = "'000','010','020','030','040','041','050','051','060','070','090','100','110','120','130','140',"
                        "'141','150','151','160','170','190','200','210','220','230','240','241','250','251','260','270',"
                        "'290'";
// Codes whose items also carry the rate. For example '020' is here and gets pICMS_N08, while '040'
// is only in ORIG and CST and goes without it.
const char* const ALIQ = "'000','010','020','051','070','090','100','110','120','151','170','190','200','210','220','251','270',"
                         "'290','900'";
const char* const CSOSN = "'101','102','201','202','500','900'";

// The list is pasted into the SQL as it stands, quotes included, so it must come from constants
// such as the ones above and not from data.
QString em(const char* lista)
{
    return QStringLiteral(" IN (") + QString::fromLatin1(lista) + QStringLiteral(")");
}

// Wraps an SQL expression, not a value: the database does the formatting to two places, so the tag
// text does not depend on the locale of the machine.
QString f2(const QString& e)
{
    return QStringLiteral("TALVO_PDV.FORMAT_VALOR_NFCE(") + e + QStringLiteral(", 2)");
}

// Builds the header query. Each column name is the tag name written to the TX2, and the column
// order is the tag order, up to the FIM column; ID_CUPOM comes after it and is not written.
QStringList sqlTagsSAT()
{
    // NVL turns a null CPF into 'x', so the test is plainly false for null. Without it the
    // comparison would be unknown, and the "AND NOT" conditions below would fail as well.
    const QString zero = QStringLiteral("NVL(C.CPF, 'x') = '00000000000'");
    // When this holds, the query sends fixed digits for both CNPJs and the IE instead of the
    // registered ones. If the parameters row is missing, the comparison is unknown and the
    // registered values are used.
    const QString teste = QStringLiteral("PNFE.IDENTIFICACAO_AMBIENTE_NFCE = 2");
    // A customer without a UF counts as not foreign; only 'EX' keeps the document number out of
    // the CNPJ_E02 and CPF_E03 tags filled from C.CPF.
    const QString exterior = QStringLiteral("NVL(CLI.UF, 'x') <> 'EX'");
    // Unlike the version in sqlCupom, this one first drops the address for the CPF of eleven
    // zeros: NULL makes GerarTags leave the tag out.
    auto dest = [&](const QString& pr, const QString& cli) {
        return QStringLiteral("CASE WHEN ") + zero + QStringLiteral(" THEN NULL WHEN C.ID_PROPRIEDADE_RURAL IS NOT NULL THEN ") + pr
             + QStringLiteral(" ELSE ") + cli + QStringLiteral(" END");
    };
    // NULL and ' ' differ here: GerarTags skips a null column, while a blank is written and
    // trimmed to a tag with an empty value, such as "IM_C13=". The customer's document goes by
    // length: 14 characters fill CNPJ_E02, fewer fill CPF_E03. A rural property with its own CNPJ
    // takes the first tag and leaves the second null.
    return {
        QStringLiteral("SELECT TRIM(PDV.SAT_VERSAO) versaoDadosEnt_A03,"),
        QStringLiteral("       CASE WHEN ") + teste + QStringLiteral(" THEN '22222222222222' ELSE PE.CNPJ_SOFTWARE_HOUSE END CNPJ_B11,"),
        QStringLiteral("       TRIM(PDV.SAT_SIGN_AC) signAC_B12,"),
        QStringLiteral("       LPAD(TO_CHAR(PDV.SEQUENCIAL_PDV), 3, '0') numeroCaixa_B14,"),
        QStringLiteral("       CASE WHEN ") + teste
            + QStringLiteral(" THEN '11111111111111' ELSE TALVO.SO_ALFANUMERICO(E.CGC, 14) END CNPJ_C02,"),
        QStringLiteral("       CASE WHEN ") + teste
            + QStringLiteral(" THEN '111111111111' ELSE NVL(TALVO_PDV.SO_NUMERO(E.INSCRICAO_ESTADUAL), ' ') END IE_C12,"),
        QStringLiteral("       ' ' IM_C13, ' ' cRegTribISSQN_C15, 'N' indRatISSQN_C16,"),
        QStringLiteral("       CASE WHEN PR.CNPJ_PROPRIEDADE IS NULL THEN"),
        QStringLiteral("              CASE WHEN LENGTH(C.CPF) = 14 AND NOT ") + zero + QStringLiteral(" AND ") + exterior
            + QStringLiteral(" THEN C.CPF ELSE ' ' END"),
        QStringLiteral("            WHEN C.CPF IS NOT NULL THEN TALVO.SO_ALFANUMERICO(PR.CNPJ_PROPRIEDADE) END CNPJ_E02,"),
        QStringLiteral("       CASE WHEN PR.CNPJ_PROPRIEDADE IS NULL AND LENGTH(C.CPF) < 14 AND NOT ") + zero + QStringLiteral(" AND ")
            + exterior + QStringLiteral(" THEN C.CPF END CPF_E03,"),
        QStringLiteral("       CLI.RAZAO_SOCIAL XNOME_E04,"),
        QStringLiteral("       ") + dest(QStringLiteral("TRIM(PR.ENDERECO)"), QStringLiteral("TRIM(CLI.ENDERECO)")) + QStringLiteral(" xLgr_G02,"),
        QStringLiteral("       ") + dest(QStringLiteral("NVL(TRIM(PR.NUMERO), 'S/N')"), QStringLiteral("NVL(TRIM(CLI.NUMERO), 'S/N')"))
            + QStringLiteral(" nro_G03,"),
        QStringLiteral("       NULL xCpl_G04,"),
        QStringLiteral("       ") + dest(QStringLiteral("TRIM(PR.BAIRRO)"), QStringLiteral("TRIM(CLI.BAIRRO)")) + QStringLiteral(" xBairro_G05,"),
        QStringLiteral("       ") + dest(QStringLiteral("INITCAP(TRIM(CIDD.DESCRICAO))"), QStringLiteral("INITCAP(TRIM(CIDD.DESCRICAO))"))
            + QStringLiteral(" xMun_G06,"),
        QStringLiteral("       ") + dest(QStringLiteral("CIDD.UF"), QStringLiteral("CIDD.UF")) + QStringLiteral(" UF_G07,"),
        QStringLiteral("       (SELECT ")
            + f2(QStringLiteral("CASE WHEN NVL(SUM(I.VALOR_APROXIMADO_TRIBUTOS), 0) > 0 THEN SUM(I.VALOR_APROXIMADO_TRIBUTOS)"
                                " ELSE NVL(SUM(I.VALOR_TOTAL_TRIBUTOS), 0) END"))
            + QStringLiteral(" FROM TALVO_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = C.ID_CUPOM) vCFeLei12741_W22,"),
        QStringLiteral("       'FIM' FIM, C.ID_CUPOM"),
        QStringLiteral("  FROM TALVO_PDV.CUPOM C, TALVO_PDV.CATEGORIA_PEDIDO CAT, TALVO_PDV.PARAMETROS PNFE, TALVO_PDV.PARAMETRO_EMPRESA PE,"),
        QStringLiteral("       TALVO_PDV.EMPRESA E, TALVO_PDV.CLIENTE CLI, TALVO_PDV.PROPRIEDADE_RURAL PR, TALVO_PDV.CEP CEPD,"),
        QStringLiteral("       TALVO_PDV.CIDADE CIDD, TALVO_PDV.PDV PDV"),
        QStringLiteral(" WHERE C.ID_CUPOM = :ID_CUPOM"),
        QStringLiteral("   AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO(+) = C.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND PNFE.CODIGO_EMPRESA(+) = C.CODIGO_EMPRESA"),
        QStringLiteral("   AND PE.CODIGO_EMPRESA(+) = C.CODIGO_EMPRESA"),
        QStringLiteral("   AND E.CODIGO_EMPRESA(+) = C.CODIGO_EMPRESA"),
        QStringLiteral("   AND CLI.ID_CLIENTE(+) = C.ID_CLIENTE"),
        QStringLiteral("   AND PR.ID_PROPRIEDADE_RURAL(+) = C.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("   AND CEPD.CEP(+) = DECODE(C.ID_PROPRIEDADE_RURAL, NULL, CLI.CEP, PR.CEP)"),
        QStringLiteral("   AND CIDD.ID_CIDADE(+) = CEPD.ID_CIDADE"),
        QStringLiteral("   AND PDV.SEQUENCIAL_PDV(+) = C.SEQUENCIAL_PDV"),
    };
}

// Builds the item query, one row for each coupon item. As in the header, the columns before FIM
// are the tags, and a CASE without ELSE gives NULL, which leaves the tag out.
QStringList sqlTagsSatItem()
{
    // There is no ELSE on purpose of the output: a condition that is false or unknown gives NULL,
    // so the tag disappears instead of going out empty.
    auto se = [](const QString& condicao, const QString& valor) {
        return QStringLiteral("CASE WHEN ") + condicao + QStringLiteral(" THEN ") + valor + QStringLiteral(" END");
    };
    auto cst = [](const char* l) { return QStringLiteral("I.ICMS_CST") + em(l); };
    // PIS/COFINS by rate: 01, 02 and any situation outside 01-04 and 06-09; by quantity: 03.
    auto porAliquota = [](const char* c) {
        // For example '99' gets base and rate, '04' gets only its situation tag, and a null
        // situation makes both tests unknown and so gets neither.
        const QString s = QString::fromLatin1(c);
        return QStringLiteral("(") + s + QStringLiteral(" IN ('01', '02') OR ") + s
             + QStringLiteral(" NOT IN ('01', '02', '03', '04', '06', '07', '08', '09'))");
    };
    // ROWNUM is taken outside the ordered subquery so that the numbers follow SEQUENCIAL_INS;
    // inside it they would be assigned before the sort. Discounts of item and sale are added, 1.50
    // and 0.50 giving 2.00, and the tag is dropped when both are zero. Origin 9 is sent as 0. PIS
    // and COFINS rates go as fractions: 1.65 is divided by 100 to 0.0165, hence the four decimal
    // places.
    return {
        QStringLiteral("SELECT ROWNUM nItem_H02, X.* FROM ("),
        QStringLiteral("SELECT PRD.CODIGO_PRODUTO cProd_I02,"),
        QStringLiteral("       NULL cEAN_I03,"),
        QStringLiteral("       PRD.DESCRICAO xProd_I04,"),
        QStringLiteral("       CASE WHEN CF.CODIGO_NCM = '99' THEN CF.CODIGO_NCM ELSE LPAD(TRIM(REPLACE(CF.CODIGO_NCM, '.')), 8, '0') END NCM_I05,"),
        QStringLiteral("       LPAD(TRIM(REPLACE(CF.CODIGO_CEST, '.')), 7, '0') CEST_I05C,"),
        QStringLiteral("       I.CODIGO_NATUREZA_OPERACAO CFOP_I06,"),
        QStringLiteral("       PRD.CODIGO_UNIDADE_MEDIDA uCom_I07,"),
        QStringLiteral("       TALVO_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) qCom_I08,"),
        QStringLiteral("       ") + f2(QStringLiteral("I.VALOR_UNITARIO")) + QStringLiteral(" vUnCom_I09,"),
        QStringLiteral("       'A' indRegra_I11,"),
        QStringLiteral("       CASE WHEN NVL(I.VALOR_DESCONTO, 0) = 0 AND NVL(I.VALOR_DESCONTO_VENDA, 0) = 0 THEN NULL"),
        QStringLiteral("            ELSE ") + f2(QStringLiteral("NVL(I.VALOR_DESCONTO, 0) + NVL(I.VALOR_DESCONTO_VENDA, 0)")) + QStringLiteral(" END vDesc_I12,"),
        QStringLiteral("       CASE WHEN NVL(I.VALOR_ACRESCIMO, 0) = 0 AND NVL(I.VALOR_ACRESCIMO_VENDA, 0) = 0 THEN NULL"),
        QStringLiteral("            ELSE ") + f2(QStringLiteral("NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0)")) + QStringLiteral(" END vOutro_I13,"),
        QStringLiteral("       ")
            + f2(QStringLiteral("CASE WHEN NVL(I.VALOR_APROXIMADO_TRIBUTOS, 0) > 0 THEN I.VALOR_APROXIMADO_TRIBUTOS ELSE I.VALOR_TOTAL_TRIBUTOS END"))
            + QStringLiteral(" VITEM12741_M02,"),
        QStringLiteral("       ") + se(cst(ORIG), QStringLiteral("TO_CHAR(DECODE(I.ORIGEM, 9, 0, I.ORIGEM))")) + QStringLiteral(" Orig_N06,"),
        QStringLiteral("       ") + se(cst(CST), QStringLiteral("SUBSTR(I.ICMS_CST, 2, 2)")) + QStringLiteral(" CST_N07,"),
        QStringLiteral("       ") + se(cst(ALIQ), f2(QStringLiteral("I.ICMS_ALIQUOTA"))) + QStringLiteral(" pICMS_N08,"),
        QStringLiteral("       ") + se(cst(CSOSN), QStringLiteral("SUBSTR(I.ICMS_CST, 2, 2)")) + QStringLiteral(" CSOSN_N10,"),
        QStringLiteral("       I.PIS_CST CST_Q07,"),
        QStringLiteral("       ") + se(porAliquota("I.PIS_CST"), f2(QStringLiteral("I.PIS_BASE_CALCULO"))) + QStringLiteral(" vBC_Q08,"),
        QStringLiteral("       ") + se(porAliquota("I.PIS_CST"), QStringLiteral("TALVO_PDV.FORMAT_VALOR_NFCE(I.PIS_ALIQUOTA / 100, 4)"))
            + QStringLiteral(" pPIS_Q09,"),
        QStringLiteral("       ") + se(QStringLiteral("I.PIS_CST = '03'"), QStringLiteral("I.QUANTIDADE"))
            + QStringLiteral(" qBCProd_Q11,"),
        QStringLiteral("       ") + se(QStringLiteral("I.PIS_CST = '03'"), f2(QStringLiteral("I.PIS_VALOR"))) + QStringLiteral(" vAliqProd_Q12,"),
        QStringLiteral("       I.COFINS_CST CST_S07,"),
        QStringLiteral("       ") + se(porAliquota("I.COFINS_CST"), f2(QStringLiteral("I.COFINS_BASE_CALCULO"))) + QStringLiteral(" vBC_S08,"),
        QStringLiteral("       ") + se(porAliquota("I.COFINS_CST"), QStringLiteral("TALVO_PDV.FORMAT_VALOR_NFCE(I.COFINS_ALIQUOTA / 100, 4)"))
            + QStringLiteral(" pCOFINS_S09,"),
        QStringLiteral("       ") + se(QStringLiteral("I.COFINS_CST = '03'"), f2(QStringLiteral("I.QUANTIDADE"))) + QStringLiteral(" qBCProd_S11,"),
        QStringLiteral("       ") + se(QStringLiteral("I.COFINS_CST = '03'"), f2(QStringLiteral("I.COFINS_VALOR"))) + QStringLiteral(" vAliqProd_S12,"),
        QStringLiteral("       NULL vDeducISSQN_U02, NULL vAliq_U04, NULL cMunFG_U06, NULL cListServ_U07, NULL cServTribMun_U08,"),
        QStringLiteral("       NULL cNatOp_U09, NULL indIncFisc_U10, NULL infAdProd_V01,"),
        QStringLiteral("       'FIM' FIM, I.ID_CUPOM_ITEM"),
        QStringLiteral("  FROM TALVO_PDV.CUPOM_ITEM I, TALVO_PDV.PRODUTO PRD, TALVO_PDV.CLASSIFICACAO_FISCAL CF"),
        QStringLiteral(" WHERE I.ID_CUPOM = :ID_CUPOM"),
        QStringLiteral("   AND PRD.ID_PRODUTO(+) = I.ID_PRODUTO"),
        QStringLiteral("   AND CF.ID_CLASSIFICACAO_FISCAL(+) = PRD.ID_CLASSIFICACAO_FISCAL"),
        QStringLiteral(" ORDER BY I.SEQUENCIAL_INS) X"),
    };
}

// Builds the payment query from three filters that exclude one another: origin 'T', origin 'M'
// other than '01', and origin 'M' with '01'. No receipt is therefore sent twice; a receipt that
// fits none of them is not sent.
QStringList sqlTagsRecebCupom()
{
    // Each block returns the same columns in the same order, as UNION ALL requires. The ordem
    // number fixes the place of the block in the result.
    auto bloco = [](const QString& valor, const QString& filtro, int ordem) {
        return QStringList{
            QStringLiteral("SELECT FP.CODIGO_FORMA_PGTO_SEFAZ cMP_WA03, ") + f2(valor) + QStringLiteral(" vMP_WA04, NULL cAdmC_WA05,"),
            QStringLiteral("       'FIM' FIM, R.ID_CUPOM_RECEBIMENTO, ") + QString::number(ordem) + QStringLiteral(" ORDEM"),
            QStringLiteral("  FROM TALVO_PDV.CUPOM C, TALVO_PDV.CUPOM_RECEBIMENTO R, TALVO_PDV.FORMA_PAGAMENTO FP"),
            QStringLiteral(" WHERE C.ID_CUPOM = :ID_CUPOM"),
            QStringLiteral("   AND R.ID_CUPOM = C.ID_CUPOM"),
            QStringLiteral("   AND FP.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO"),
            filtro,
        };
    };
    // The outer select keeps only the tags and FIM; the receipt id and ORDEM exist in the inner
    // blocks just for sorting.
    QStringList sql{QStringLiteral("SELECT cMP_WA03, vMP_WA04, cAdmC_WA05, FIM FROM (")};
    // Card receipts with a sale at the card terminal that was not undone.
    sql << bloco(QStringLiteral("R.VALOR"),
                 QStringLiteral("   AND R.ORIGEM = 'T' AND NVL(FP.CODIGO_FORMA_PGTO_SEFAZ, 'x') <> '01'"
                                " AND EXISTS (SELECT 1 FROM TALVO_PDV.TEF_OPERACAO T WHERE T.ID_CUPOM_RECEBIMENTO = R.ID_CUPOM_RECEBIMENTO"
                                " AND T.TEF_TIPO = 'CRT') AND NOT EXISTS (SELECT 1 FROM TALVO_PDV.TEF_OPERACAO T"
                                " WHERE T.ID_CUPOM_RECEBIMENTO = R.ID_CUPOM_RECEBIMENTO AND T.TEF_TIPO = 'CNC')"),
                 1);
    sql << QStringLiteral(" UNION ALL");
    // A receipt with a null origin counts as 'M', and one whose payment form has a null code
    // counts as not cash, so neither is lost to a comparison with null.
    sql << bloco(QStringLiteral("R.VALOR"),
                 QStringLiteral("   AND NVL(R.ORIGEM, 'M') = 'M' AND NVL(FP.CODIGO_FORMA_PGTO_SEFAZ, 'x') <> '01'"), 2);
    // The change belongs to the coupon and is added to the receipt's value: a receipt of 42.00 on
    // a coupon with 8.00 of change goes out as 50.00.
    sql << QStringLiteral(" UNION ALL");
    // Cash: what the customer handed over, the change included.
    sql << bloco(QStringLiteral("R.VALOR + NVL(C.VALOR_TROCO, 0)"),
                 QStringLiteral("   AND NVL(R.ORIGEM, 'M') = 'M' AND FP.CODIGO_FORMA_PGTO_SEFAZ = '01'"), 3);
    // Sorts by block and then by receipt id, which gives the same coupon the same payment order
    // each time it is built.
    sql << QStringLiteral(") ORDER BY ORDEM, ID_CUPOM_RECEBIMENTO");
    return sql;
}

// Adds up discounts and surcharges over the items. An aggregate without GROUP BY returns one row
// even for a coupon with no items; the outer NVL turns its null sum into zero, and the inner ones
// keep a null part from voiding an item's total.
QStringList sqlSomaTotais()
{
    return {QStringLiteral("SELECT ") + f2(QStringLiteral("NVL(SUM(NVL(I.VALOR_DESCONTO, 0) + NVL(I.VALOR_DESCONTO_VENDA, 0)), 0)"))
                + QStringLiteral(" vDescSubtot_W19,"),
            QStringLiteral("       ") + f2(QStringLiteral("NVL(SUM(NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0)), 0)"))
                + QStringLiteral(" vAcresSubtot_W20"),
            QStringLiteral("  FROM TALVO_PDV.CUPOM_ITEM I"), QStringLiteral(" WHERE I.ID_CUPOM = :ID_CUPOM")};
}

// Builds a named query with its SQL but no database. Whoever opens it must first call SetDatabase,
// as the TSAT methods do before each Open.
std::unique_ptr<db::Query> consulta(const char* nome, const QStringList& sql)
{
    auto q = std::make_unique<db::Query>();
    q->setObjectName(QString::fromLatin1(nome));
    q->SQL().setLines(sql);
    return q;
}

// The text up to the next delimiter, cut off the front with it; the whole rest when none follows.
QString proximo(QString& resto, const QString& d)
{
    const int p = resto.indexOf(d);
    if (p < 0) {
        const QString v = resto;
        resto.clear();
        return v;
    }
    const QString v = resto.left(p);
    // Removes the whole delimiter by its size, as the configured one may be longer than one
    // character.
    resto.remove(0, p + d.size());
    return v;
}

} // namespace

// ---- TF_SAT ----

TF_SAT::TF_SAT()
{
    setObjectName(QStringLiteral("F_SAT"));
    setWindowTitle(QStringLiteral("SAT"));
    // This query and the next carry the same SQL; the TSAT constructor picks one of them, together
    // with its database, by the connection type.
    Q_PDV_CUPOM = consulta("Q_PDV_CUPOM", sqlCupom());
    Q_PDV_CUPOM_DBE = consulta("Q_PDV_CUPOM_DBE", sqlCupom());
    Q_PARAMETRO_PDV = consulta("Q_PARAMETRO_PDV", {QStringLiteral("SELECT SAT_PORTA, SAT_IP, SEQUENCIAL_PDV, NFCE_IMPRESSORA, SAT_SERIE, FORMA_IMPRESSAO"),
                                                   QStringLiteral("  FROM TALVO_PDV.PDV"),
                                                   QStringLiteral(" WHERE SEQUENCIAL_PDV = :sequencial_pdv")});
    Q_TagsSAT = consulta("Q_TagsSAT", sqlTagsSAT());
    Q_TagsSatItem = consulta("Q_TagsSatItem", sqlTagsSatItem());
    Q_TagsRecebCupom = consulta("Q_TagsRecebCupom", sqlTagsRecebCupom());
    Q_TagsSAT_Soma_Totais = consulta("Q_TagsSAT_Soma_Totais", sqlSomaTotais());
}

TF_SAT::~TF_SAT() = default;

// Replaces accented letters and the ordinal signs one for one, so the text keeps its length;
// characters outside the table pass unchanged.
QString TF_SAT::ReplaceCaracteres(const QString& value)
{
    // The two strings are matched by position, so they must stay equally long and in the same
    // order: 'ç' is at index 1 here and becomes the 'c' at index 1 below. An entry added to one
    // alone would shift the rest or read past the end.
    static const QString com = QStringLiteral("áçéíóúàèìòùâêîôûãõËÜÁÇÉÍÓÚÀÈÌÒÙÂÊÎÔÛÃÕËÜºª");
    static const QString sem = QStringLiteral("aceiouaeiouaeiouaoeuACEIOUAEIOUAEIOUAOEU..");
    QString r = value;
    for (QChar& c : r) {
        const int i = com.indexOf(c);
        if (i >= 0)
            c = sem.at(i);
    }
    return r;
}

// Appends one "name=value" line for each non-null column of the current row. It does not move the
// cursor; the caller opens the query and walks its rows.
void TF_SAT::GerarTags(QStringList& arquivo, db::DataSet& Q_Tags)
{
    for (int i = 0; i < Q_Tags.FieldCount(); ++i) {
        const db::Field* f = Q_Tags.Fields()[i];
        // FIM ends the tags, and the columns after it are keys for the query's own use. A query
        // without it would have all its columns written. The comparison ignores case because the
        // driver may return names in either.
        if (f->FieldName().toUpper() == QLatin1String("FIM"))
            break;
        if (f->IsNull())
            continue;
        // Trimming the whole line also cuts a value that is only blanks, leaving "name=" with
        // nothing after it.
        arquivo << (f->FieldName() + QStringLiteral("=") + frame::JuntaLinhas(ReplaceCaracteres(f->AsString()))).trimmed();
    }
}

// ---- TSAT ----

TSAT::TSAT(double id_cupom, TTipoConexao tipoConexao, db::Database* dbx) : dbx_(dbx)
{
    // A constructor that throws does not run the destructor, so after a failed check the form
    // stays and the next TSAT takes it up here instead of making a new one.
    if (!F_SAT)
        F_SAT = new TF_SAT();
    // The connection type selects query and database together: tcDBE pairs Q_PDV_CUPOM with
    // conexao(), anything else pairs Q_PDV_CUPOM_DBE with frame::Data_Base(). Both conditions must
    // change together.
    db::Query& q = tipoConexao == TTipoConexao::tcDBE ? *F_SAT->Q_PDV_CUPOM : *F_SAT->Q_PDV_CUPOM_DBE;
    // Closed first because F_SAT may be reused with the query still open on an earlier coupon or
    // database.
    q.Close();
    q.SetDatabase(tipoConexao == TTipoConexao::tcDBE ? &conexao() : &frame::Data_Base());
    q.ParamByName(QStringLiteral("id_cupom"))->SetAsFloat(id_cupom);
    q.Open();
    FPortaSat = campo(q, "SAT_PORTA").trimmed();
    FIpSat = campo(q, "SAT_IP").trimmed();
    // A coupon that is not found gives 0 here and blank texts in the other fields; the port and
    // address check below then stops the constructor.
    FSequencialPDV = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("SEQUENCIAL_PDV"))->AsFloat();
    FNumeroCupom = campo(q, "NUMERO_CUPOM");
    // Kept untrimmed, unlike port and address, because blanks may be part of the delimiter and the
    // answers are cut by its exact text.
    FDelimitador = campo(q, "SAT_DELIMITADOR");
    FNomeImpressora = campo(q, "NFCE_IMPRESSORA");
    FSerie = campo(q, "SAT_SERIE");
    FFormaImpressao = campo(q, "FORMA_IMPRESSAO");
    // Goes through an integer because QString::number of a double uses six significant digits:
    // 12345678 would become "1.23457e+07". This text is the IdIntegracao that is sent and later
    // searched for, so both must match.
    FIdCupom = QString::number(static_cast<qint64>(id_cupom));
    // Blanks count as missing, so a parameter filled with spaces is refused too.
    auto vazio = [&q](const char* c) { return campo(q, c).trimmed().isEmpty(); };
    // The checks run before anything is sent, and the first one that fails decides the message.
    // This one comes first and also covers a coupon with no row.
    if (FPortaSat.isEmpty() || FIpSat.isEmpty())
        throw ErroManager(QStringLiteral("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."));
    if (FDelimitador.isEmpty())
        throw ErroManager(QStringLiteral("O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na "
                                         "talvo_pdv.parametros campo sat_delimitador."));
    if (vazio("CNPJ_SOFTWARE_HOUSE"))
        throw ErroManager(QStringLiteral("O CNPJ da Software House não está parametrizado."));
    if (vazio("SAT_VERSAO"))
        throw ErroManager(QStringLiteral("A versão do SAT utilizado não está parametrizada."));
    if (vazio("SAT_ID_MODELO_DOCUMENTO"))
        throw ErroManager(QStringLiteral("O modelo de documento utilizado para o SAT não está parametrizado."));
    if (vazio("SAT_SIGN_AC"))
        throw ErroManager(QStringLiteral("A assinatura do SAT não está parametrizada."));
    // The address is demanded only when the CPF is not the eleven zeros. UF and city come through
    // the CEP, so a customer whose CEP is not registered fails here even with street and district
    // filled in.
    if (q.FieldByName(QStringLiteral("INFORMADO_CLIENTE"))->AsInteger() == 1) {
        if (vazio("CLI_UF"))
            throw ErroManager(QStringLiteral("A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado."));
        if (vazio("CLI_MUNI"))
            throw ErroManager(QStringLiteral("O município do cliente não foi informado. Por favor verifique se o município está informado "
                                             "no cadastro do cliente."));
        if (vazio("CLI_BAIRRO"))
            throw ErroManager(QStringLiteral("O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no "
                                             "cadastro do cliente."));
        if (vazio("CLI_END"))
            throw ErroManager(QStringLiteral("O endereço do cliente não foi informado. Por favor verifique se o endereço está informado "
                                             "no cadastro do cliente."));
    }
    // The service beside the SAT takes the company's manager credentials in its cookie;
    // ManagerEdoc keeps them out of every log.
    ParametrosManager p;
    // An empty setting is passed as a null QVariant, which keeps "not configured" distinct from an
    // empty text.
    auto v = [&q](const char* c) {
        const QString s = campo(q, c).trimmed();
        return s.isEmpty() ? QVariant() : QVariant(s);
    };
    p.edoc_host = FIpSat;
    p.edoc_porta = FPortaSat;
    p.edoc_grupo = v("EDOC_GRUPO");
    p.edoc_usuario = v("EDOC_USUARIO");
    p.edoc_senha = v("EDOC_SENHA");
    p.edoc_delimitador = FDelimitador;
    p.cnpj = v("CNPJ");
    // Runs last, so the HTTP component is configured only with settings that passed every check
    // above.
    F_SAT->IdHTTP1.configurar(p);
}

TSAT::TSAT(double sequencialPDV, db::Database* dbx) : dbx_(dbx)
{
    if (!F_SAT)
        F_SAT = new TF_SAT();
    // This constructor reads the terminal alone. It sets no coupon id or delimiter and does not
    // configure IdHTTP1, all of which sending, querying and cancelling a coupon rely on.
    db::Query& q = *F_SAT->Q_PARAMETRO_PDV;
    q.Close();
    // Throws when neither the database passed in nor the PDV connection exists, before the query
    // is opened.
    q.SetDatabase(&conexao());
    q.ParamByName(QStringLiteral("sequencial_pdv"))->SetAsFloat(sequencialPDV);
    q.Open();
    FPortaSat = campo(q, "SAT_PORTA").trimmed();
    FIpSat = campo(q, "SAT_IP").trimmed();
    FSequencialPDV = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("SEQUENCIAL_PDV"))->AsFloat();
    FNomeImpressora = campo(q, "NFCE_IMPRESSORA");
    FSerie = campo(q, "SAT_SERIE");
    FFormaImpressao = campo(q, "FORMA_IMPRESSAO");
    // An unknown terminal gives no row, hence blank fields, and ends in this same message.
    if (FPortaSat.isEmpty() || FIpSat.isEmpty())
        throw ErroManager(QStringLiteral("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."));
}

TSAT::~TSAT()
{
    // The form may already be gone, for instance when another TSAT was destroyed first.
    if (!F_SAT)
        return;
    for (db::Query* q : {F_SAT->Q_PDV_CUPOM.get(), F_SAT->Q_PDV_CUPOM_DBE.get(), F_SAT->Q_PARAMETRO_PDV.get(), F_SAT->Q_TagsSAT.get(),
                         F_SAT->Q_TagsSatItem.get(), F_SAT->Q_TagsRecebCupom.get()})
        q->Close();
    // The pointer is cleared after the delete so that the next constructor builds a new form
    // instead of using a dangling one.
    delete F_SAT;
    F_SAT = nullptr;
}

db::Database& TSAT::conexao()
{
    // The database given to the constructor wins; otherwise the current PDV connection is read at
    // each call, so a connection replaced meanwhile is picked up.
    db::Database* b = dbx_ ? dbx_ : frame::ConexaoPDV().Conexao;
    if (!b)
        throw ErroManager(QStringLiteral("Conexão do PDV não informada!"));
    return *b;
}

// Fills rCFe.NFCe with the TX2 lines in a fixed order: header, each item between its INCLUIRITEM
// and SALVARITEM, each payment between its own pair, the optional printer, and SALVAR at the end.
void TSAT::GerarTX2Sat(int, TNFCe& rCFe, db::DataSet& q_Parametros, FitaNFCe*)
{
    // Starts from an empty list, so building the same record twice does not send its lines
    // doubled.
    rCFe.NFCe = QStringList{};
    QStringList& tx2 = rCFe.NFCe;
    db::Query& cab = *F_SAT->Q_TagsSAT;
    try {
        // IdIntegracao ties the document to the coupon: ConsultarCFeSAT finds it again by this
        // same id.
        tx2 << QStringLiteral("Formato=tx2") << QStringLiteral("IdIntegracao=") + FIdCupom << QStringLiteral("INCLUIR");
        cab.Close();
        cab.SetDatabase(&conexao());
        // The header is looked up by rCFe.id_NFCe while items and payments use FIdCupom, so the
        // caller must pass the record of the coupon this object was built for.
        cab.ParamByName(QStringLiteral("ID_CUPOM"))->SetAsFloat(rCFe.id_NFCe);
        cab.Open();
        TF_SAT::GerarTags(tx2, cab);
        db::Query& itens = *F_SAT->Q_TagsSatItem;
        itens.Close();
        itens.SetDatabase(&conexao());
        itens.ParamByName(QStringLiteral("ID_CUPOM"))->SetAsString(FIdCupom);
        // An item-less coupon simply adds no INCLUIRITEM block; nothing here rejects it.
        for (itens.Open(); !itens.Eof(); itens.Next()) {
            tx2 << QStringLiteral("INCLUIRITEM");
            TF_SAT::GerarTags(tx2, itens);
            tx2 << QStringLiteral("SALVARITEM");
        }
        db::Query& pagamentos = *F_SAT->Q_TagsRecebCupom;
        pagamentos.Close();
        pagamentos.SetDatabase(&conexao());
        pagamentos.ParamByName(QStringLiteral("ID_CUPOM"))->SetAsString(FIdCupom);
        for (pagamentos.Open(); !pagamentos.Eof(); pagamentos.Next()) {
            tx2 << QStringLiteral("INCLUIRPARTE=PAGAMENTO");
            TF_SAT::GerarTags(tx2, pagamentos);
            tx2 << QStringLiteral("SALVARPARTE=PAGAMENTO");
        }
        // Comes from the caller's q_Parametros and not from the fields loaded by the constructor.
        // The printer line is added only for form 'E' with a printer named; otherwise printing is
        // left to ImprimirCFE.
        const QString impressora = campo(q_Parametros, "NFCE_IMPRESSORA");
        if (campo(q_Parametros, "FORMA_IMPRESSAO") == QLatin1String("E") && !impressora.isEmpty())
            tx2 << QStringLiteral("Impressora=") + impressora;
        tx2 << QStringLiteral("SALVAR");
    } catch (const std::exception& e) {
        // Closes the header query on failure too, then throws the same text as ErroManager, the
        // type the callers expect.
        cab.Close();
        throw ErroManager(msg(e));
    }
    cab.Close();
}

// Runs the whole sending: build, post, store, check, query and print. It returns what the query
// found, not the first answer; any failure on the way ends in an exception.
TRetornoManager TSAT::enviarCFESat(int vExisteCST900, TNFCe& rCFe, db::DataSet& q_Parametros, FitaNFCe* mmFita)
{
    TRetornoManager r;
    try {
        GerarTX2Sat(vExisteCST900, rCFe, q_Parametros, mmFita);
        QString texto;
        // The stored copy has a CR LF after each line, the last included; the post below takes the
        // list itself.
        for (const QString& l : rCFe.NFCe)
            texto += l + QStringLiteral("\r\n");
        const QString retorno = manager().postBlob(QStringLiteral("/ManagerAPIWeb/nfce/envia"), rCFe.NFCe);
        // Stored before the answer is examined, so the coupon keeps the text that was posted even
        // when the service refuses it. When the post itself throws, nothing is stored.
        GravaTX2Cupom(texto);
        // An error answer may not follow the layout of a normal one, so it is filtered out before
        // the fields are cut. An empty answer passes through this call and is caught by the next
        // test.
        VerificaExcecaoSAT(retorno);
        if (retorno.isEmpty())
            throw ErroManager(QStringLiteral("Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT"));
        LeRetornoEnvio(retorno);
        // Only 06000 counts as accepted; with any other status the whole answer goes into the
        // message, and neither the query nor the printing takes place.
        if (FStat != QLatin1String("06000"))
            throw ErroManager(QStringLiteral("Problema ao Enviar CFe ao SAT: ") + retorno);
        // The query also updates the coupon and refills FChave, so the printing below uses the key
        // reported by the query.
        r = ConsultarCFeSAT();
        ImprimirCFE(FChave);
    } catch (const std::exception& e) {
        // Covers every step above, printing included. An exception from here therefore does not
        // prove that the CF-e was refused: a print failure arrives after the coupon was already
        // updated.
        throw ErroManager(QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.") + kCR + msg(e));
    }
    return r;
}

// Asks for the document by FIdCupom, turns its status into the manager's situation and return
// codes, and writes the result to the coupon. It is therefore not a read-only call.
TRetornoManager TSAT::ConsultarCFeSAT()
{
    const QString retorno =
        manager().get(QStringLiteral("/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=") + FIdCupom);
    if (retorno.isEmpty())
        throw ErroManager(QStringLiteral("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT"));
    // Tested before the answer is cut, since this text is a plain message. It has its own
    // exception type, so a direct caller can tell "not there" from a failed query.
    if (retorno.toUpper().contains(QStringLiteral("Nenhum registro foi encontrado").toUpper()))
        throw TRegistroNaoEncontrado(QStringLiteral("O Cupom Consultado não foi encontrado no SAT."));
    VerificaExcecaoSAT(retorno);
    LeRetornoConsulta(retorno);
    TRetornoManager r;
    r.numero_documento = FNumeroCupomConsulta;
    r.chaveAcesso = FChave;
    // 06000 becomes situation A with code 100, and 07000 becomes C with code 101. Any other status
    // leaves situation, code and description as the record starts.
    if (FStat == QLatin1String("06000")) {
        r.situacao = QStringLiteral("A");
        r.codigoRetorno = QStringLiteral("100");
        r.descricaoRetorno = QStringLiteral("Autorizado o uso da CFe pelo SAT.");
    } else if (FStat == QLatin1String("07000")) {
        r.situacao = QStringLiteral("C");
        r.codigoRetorno = QStringLiteral("101");
        r.descricaoRetorno = QStringLiteral("Cancelamento Homologado pelo SAT.");
    }
    AtualizaSituacaoCupom(r.situacao);
    return r;
}

// Reports the outcome in the returned record: a status other than 07000 does not throw, so the
// caller must check situacao. The coupon's row is not changed here either.
TRetornoManager TSAT::CancelarCFESAT(const QString& Chave_Acesso, const QString&)
{
    // The service takes only the key; the justification stays with the coupon.
    const QString retorno =
        manager().postTexto(QStringLiteral("/ManagerAPIWeb/nfce/cancela"), QStringLiteral("chavenota=") + Chave_Acesso);
    VerificaExcecaoSAT(retorno);
    LeRetornoCancelamento(retorno);
    TRetornoManager r;
    if (FStat == QLatin1String("07000")) {
        r.situacao = QStringLiteral("C");
        r.descricaoRetorno = FDescricao;
    } else {
        r.situacao.clear();
        // A refusal carries status and description in the text, for example "07001: " followed by
        // what the service said.
        r.descricaoRetorno = kCR + QStringLiteral(" Problema ao Cancelar CFe pelo SAT. ") + kCR + FStat + QStringLiteral(": ") + FDescricao;
    }
    return r;
}

// Downloads the PDF to a file named after the key and returns its path. The caller must have
// checked the key, as it goes into the file name unchanged.
QString TSAT::baixarPdf(const QString& endereco, const QString& chave)
{
    // Only the SAT's own service serves the coupon's PDF, and only a PDF reaches the printer.
    const QUrl url(endereco.trimmed());
    // The host must equal FIpSat, letter case aside, and the scheme must be http or https; a file
    // address or an error text returned instead of an address stops here.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        || url.host().compare(FIpSat, Qt::CaseInsensitive) != 0)
        throw ErroManager(QStringLiteral("Endereço do PDF recusado: ") + endereco.trimmed());
    // pastaTemporaria, when set, replaces the standard temporary folder; the slash is added only
    // if missing so that the file name does not run into the folder name.
    QString pasta = pastaTemporaria.isEmpty() ? GetNomeDiretorioTemp() : pastaTemporaria;
    if (!pasta.endsWith(u'/'))
        pasta += u'/';
    const QString arquivo = pasta + chave + QStringLiteral(".pdf");
    // Clears an earlier download for the same key, so that a failed transfer cannot leave an old
    // PDF to be taken for the new one.
    QFile::remove(arquivo);
    net::HttpSettings ajustes;
    // A separate client with default settings; the configuration given to IdHTTP1 is not passed to
    // it.
    net::HttpClient http(ajustes);
    const net::HttpResponse resposta = http.download(url.toString(), arquivo);
    if (!resposta.ok()) {
        // A transfer that broke off may have written part of the file, so it is removed before the
        // error is raised.
        QFile::remove(arquivo);
        throw ErroManager(QStringLiteral("Não foi possível baixar o PDF: ") + resposta.error.message);
    }
    QFile f(arquivo);
    // The first five bytes decide, not the name or the declared type: an error page saved under
    // the .pdf name is refused.
    if (!f.open(QIODevice::ReadOnly) || !f.read(5).startsWith("%PDF-")) {
        // Closed before the removal because Windows does not delete a file that is still open.
        f.close();
        QFile::remove(arquivo);
        throw ErroManager(QStringLiteral("O arquivo recebido não é um PDF: ") + endereco.trimmed());
    }
    return arquivo;
}

// Works in two ways. With form 'E' the service prints and its answer is returned; otherwise the
// PDF is fetched and printed from this machine, and the returned text is the PDF's address, not
// the local path.
QString TSAT::ImprimirCFE(const QString& chaveAcesso)
{
    try {
        // The key names the file and goes into the address: only a 44-digit key does.
        if (!chaveAcessoValida(chaveAcesso))
            throw ErroManager(QStringLiteral("Chave de acesso inválida: ") + chaveAcesso);
        if (FFormaImpressao != QLatin1String("E")) {
            // With Url=1 the answer is the address of the PDF, which baixarPdf checks before
            // fetching.
            const QString retorno = manager().get(QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + chaveAcesso
                                                  + QStringLiteral("&Url=1") + QStringLiteral("&ModoImpressao=PDF"));
            // The file then goes to imprimirArquivo when one is set, otherwise to
            // frame::ImprimeArquivo. The returned bool is not looked at, so only an exception
            // counts as a print failure.
            const QString arquivo = baixarPdf(retorno, chaveAcesso);
            (imprimirArquivo ? imprimirArquivo : std::function<bool(const QString&)>(frame::ImprimeArquivo))(arquivo);
            return retorno;
        }
        // The printer name is encoded because blanks, '&' or backslashes in it would break the
        // address. Without a name the parameter is left out altogether.
        return manager().get(QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + chaveAcesso + QStringLiteral("&Url=0")
                             + QStringLiteral("&ModoImpressao=impressora")
                             + (FNomeImpressora.isEmpty() ? QString()
                                                          : QStringLiteral("&Impressora=") + framework::CodificaURL(FNomeImpressora))
                             + QStringLiteral("&quantidade=1"));
    } catch (const std::exception& e) {
        throw ErroManager(msg(e));
    }
}

// Does nothing for a normal or empty answer. Otherwise it drops the first two fields and throws
// the rest: "A|EXCEPTION|No paper" with "|" gives " No paper".
void TSAT::VerificaExcecaoSAT(const QString& retorno) const
{
    // The word is searched for anywhere and in any letter case, so a normal answer must not
    // contain it even in its description.
    if (!retorno.toUpper().contains(QStringLiteral("EXCEPTION")))
        return;
    // Works on a copy, as proximo cuts the text it is given.
    QString resto = retorno;
    proximo(resto, FDelimitador);
    proximo(resto, FDelimitador);
    throw ErroManager(QStringLiteral(" ") + resto);
}

// Called by each reader before cutting. With the wrong delimiter proximo would return the whole
// answer as the first field and leave the status empty, which would look like a refusal instead of
// a configuration error.
void TSAT::verificaDelimitador(const QString& retorno) const
{
    if (!retorno.contains(FDelimitador))
        throw ErroManager(QStringLiteral("O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do "
                                         "Delimitador configurado no NeverStop, por favor verifique."));
}

// Expects protocol, key, status and description in this order: "P|K|06000|Ok" gives FStat "06000".
// The description is whatever remains, so a delimiter inside it is kept.
void TSAT::LeRetornoEnvio(const QString& retorno)
{
    verificaDelimitador(retorno);
    QString resto = retorno;
    FProtocolo = proximo(resto, FDelimitador);
    FChave = proximo(resto, FDelimitador);
    FStat = proximo(resto, FDelimitador);
    FDescricao = resto;
}

// The cancellation answer has no key field: status is second here and third in the sending answer,
// so the two readers are not interchangeable. FChave keeps its earlier value.
void TSAT::LeRetornoCancelamento(const QString& retorno)
{
    verificaDelimitador(retorno);
    QString resto = retorno;
    FProtocolo = proximo(resto, FDelimitador);
    FStat = proximo(resto, FDelimitador);
    FDescricao = resto;
}

// Reads the query's answer by position and overwrites the key, status, date, time, number and
// description left by earlier calls; AtualizaSituacaoCupom then takes its values from these
// fields.
void TSAT::LeRetornoConsulta(const QString& retorno)
{
    verificaDelimitador(retorno);
    QString resto = retorno;
    QStringList c;
    // Ten fields are always collected, blank ones filling up a short answer, so the indexes below
    // up to 9 are valid.
    for (int i = 0; i < 10; ++i)
        c << proximo(resto, FDelimitador);
    FChave = c[0];
    FStat = c[2];
    // Without the dashes both "2024-05-17" and "20240517" become "20240517", and the pieces from
    // 6, 4 and 0 give "17/05/2024", the form that AtualizaSituacaoCupom parses.
    const QString data = QString(c[4]).remove(u'-');
    FDataEmissao = data.mid(6, 2) + QStringLiteral("/") + data.mid(4, 2) + QStringLiteral("/") + data.left(4);
    FHoraEmissao = c[5];
    FNumeroCupomConsulta = c[6];
    // Replaces the number loaded from the coupon with the one the service reports.
    FNumeroCupom = c[6];
    FDescricao = c[9];
}

// Must run after LeRetornoConsulta, which fills the key, number, date and time written here.
void TSAT::AtualizaSituacaoCupom(const QString& situacao)
{
    try {
        db::Database& b = conexao();
        db::Query q;
        q.SetDatabase(&b);
        // The WHERE clause leaves a coupon that already has this situation untouched, so repeated
        // queries do not rewrite it, and updating no row is not an error. The authorisation date
        // is set only for 'A' and only while it is null; a cancellation keeps the one already
        // there.
        q.SQL().setLines({QStringLiteral("BEGIN"),
                          QStringLiteral("  UPDATE TALVO_PDV.CUPOM"),
                          QStringLiteral("     SET SITUACAO = :SITUACAO,"),
                          QStringLiteral("         CHAVE_ACESSO = :CHAVE_ACESSO,"),
                          QStringLiteral("         NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO,"),
                          QStringLiteral("         SERIE_NFE = :SERIE_NFE,"),
                          QStringLiteral("         DATA_AUTORIZACAO = DECODE(:SITUACAO, 'A', nvl(data_autorizacao,:data_autorizacao), DATA_AUTORIZACAO)"),
                          QStringLiteral("   WHERE ID_CUPOM = :ID_CUPOM"),
                          QStringLiteral("     AND (SITUACAO IS NULL OR SITUACAO <> :SITUACAO);"),
                          QStringLiteral("END;")});
        q.ParamByName(QStringLiteral("SITUACAO"))->SetAsString(situacao);
        q.ParamByName(QStringLiteral("CHAVE_ACESSO"))->SetAsString(FChave);
        // A blank number is stored as null, since converting it would give 0 and look like a real
        // number.
        if (FNumeroCupomConsulta.trimmed().isEmpty())
            q.ParamByName(QStringLiteral("NUMERO_DOCUMENTO"))->Clear();
        else
            q.ParamByName(QStringLiteral("NUMERO_DOCUMENTO"))->SetAsFloat(FNumeroCupomConsulta.trimmed().toDouble());
        q.ParamByName(QStringLiteral("SERIE_NFE"))->SetAsString(FSerie);
        const QDateTime autorizacao =
            QDateTime::fromString(FDataEmissao + QStringLiteral(" ") + FHoraEmissao, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        // An authorised coupon must get a real date, so a bad one stops the update before anything
        // is written. For other situations the parameter is simply cleared, as the statement does
        // not use it.
        if (situacao == QLatin1String("A") && !autorizacao.isValid())
            throw ErroManager(QStringLiteral("'") + FDataEmissao + QStringLiteral(" ") + FHoraEmissao
                              + QStringLiteral("' is not a valid date and time"));
        if (autorizacao.isValid())
            q.ParamByName(QStringLiteral("data_autorizacao"))->SetAsDateTime(autorizacao);
        else
            q.ParamByName(QStringLiteral("data_autorizacao"))->Clear();
        q.ParamByName(QStringLiteral("ID_CUPOM"))->SetAsString(FIdCupom);
        executarCommit(b, q);
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Falha ao atualizar o cupom! ") + msg(e));
    }
}

// Keeps the sent text in the coupon's TXT2, replacing any earlier one, so after a resend only the
// latest text is there.
void TSAT::GravaTX2Cupom(const QString& texto)
{
    try {
        db::Database& b = conexao();
        db::Query q;
        q.SetDatabase(&b);
        q.SQL().setLines({QStringLiteral("UPDATE TALVO_PDV.CUPOM SET TXT2 = :TXT2 WHERE ID_CUPOM = :ID_CUPOM")});
        // The round trip through Windows-1252 stores the text in the form that code page can
        // represent.
        q.ParamByName(QStringLiteral("TXT2"))->SetAsMemo(format::fromWindows1252(format::toWindows1252(texto)));
        q.ParamByName(QStringLiteral("ID_CUPOM"))->SetAsString(FIdCupom);
        // Commits at once when no transaction is open, so the text stays on the coupon even if a
        // later step of the sending fails; inside a caller's transaction it shares that one's
        // fate.
        executarCommit(b, q);
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Erro ao atualizar o TX2!") + kCR + msg(e));
    }
}

} // namespace talvo::edoc
