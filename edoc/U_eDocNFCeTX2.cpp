// The TX2 body of a coupon: header, totals, items, payments, intermediary, printer and
// e-mail lines. Every value comes from the point-of-sale queries below, whose aliases are
// the layout's field names; the intermediary block reads the host's session.

#include "edoc/U_eDocNFCe.h"

#include "edoc/U_eDocTX2.h"
#include "frame/U_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Guard.h"

#include <QSet>

namespace talvo::edoc {

namespace {

// CST lists of the item and total fields.
const char* const ORIG = "'000','010','020','030','040','041','050','051','060','070','090','100','101','102','110','120',"
                         "'130','140','141','150','151','160','170','190','200','201','202','210','220','230','240','241',"
                         "'250','251','260','270','290','500','900'";
// Codes whose last two digits go out as CST_N12, for example '020' as '20'. This list and SN share
// no code, so an item fills CST_N12 or CSOSN_N12A, not both. ORIG is exactly the two joined: a
// code added here has to be added there as well, or the item loses its origin.
const char* const CST = "'000','010','020','030','040','041','050','051','060','070','090','100','110','120','130','140',"
                        "'141','150','151','160','170','190','200','210','220','230','240','241','250','251','260','270',"
                        "'290'";
// Codes that carry an ICMS base, rate and value. The item query and the VBC_W03 and VICMS_W04 sums
// both filter by this list, so a change here moves the item fields and their totals together.
const char* const BC = "'000','010','020','051','070','090','100','110','120','151','170','190','200','210','220','251','270',"
                       "'290','900'";
// Codes that carry the tax substitution group (MODBCST_N18, VBCST_N21, PICMSST_N22, VICMSST_N23).
// The margin PMVAST_N19 has its own shorter list, '201' and '202', written in the item query.
const char* const ST = "'010','030','070','110','130','170','190','201','202','210','230','270','290','900'";
// Codes that may show a base reduction. The code alone is not enough: PREDBC_N14 also needs a
// reduction rate that is neither NULL nor zero.
const char* const RED = "'020','051','070','090','120','151','170','190','220','251','270','290','900'";
// Three-digit codes that go out whole as CSOSN_N12A, unlike those of CST, which lose their first
// digit.
const char* const SN = "'101','102','201','202','500','900'";
// Subset of SN that may pass on a credit. The rate and the value are tested for zero separately,
// so one of the two fields can be filled while the other stays NULL.
const char* const SNCRED = "'101','201','900'";
// Codes that may report an exempted value in VICMSDESON_N28A. The value must also be above zero
// and the layout must not be a 3.x one.
const char* const DESON = "'020','030','040','041','050','070','090','120','130','140','141','150','170','190','220','230',"
                          "'240','241','250','270','290'";
// Codes that allow a reason in MOTDESICMS_N28: the endings 30, 40, 41 and 51, with first digits
// from 0 to 8. A code outside the list can still get a reason when the item has a benefit code, an
// exempted value and a modality.
const char* const MOT = "'030','130','230','330','430','530','630','730','830','040','140','240','340','440','540','640',"
                        "'740','840','041','141','241','341','441','541','641','741','841','051','151','251','351','451',"
                        "'551','651','751','851'";

QString em(const char* lista)
{
    return QStringLiteral(" IN (") + QString::fromLatin1(lista) + QStringLiteral(")");
}

// Note 2020.006 in force for a version, as the queries ask the database.
QString vigente(const char* versao)
{
    // A NULL date from the function becomes SYSDATE + 1, so an unknown start date reads as "not
    // yet in force" rather than making the condition NULL. The version is pasted in as a numeric
    // literal and must keep its decimal point, as in 1.10. A query that uses this text needs
    // EMPRESA, MODELO_DOC and AMBIENTE bound; a missing model counts as '65'.
    return QStringLiteral("SYSDATE >= NVL(TALVO_PDV.DATAVIGENCIANOTATECNICA('2020.006', :EMPRESA, NVL(:MODELO_DOC, '65'), ")
         + QString::fromLatin1(versao) + QStringLiteral(", :AMBIENTE), SYSDATE + 1)");
}

// Builds the header query: identification, issuer, recipient, notes and technical contact of one
// coupon. Customer, entity, rural property, category, postal code and city are outer joined, so a
// coupon without them still returns its row with those columns NULL. The company and its
// PARAMETROS row are inner joined and must exist. The recipient's city is found through the
// property's postal code, or the customer's when the property has none.
QStringList sqlCabecalho()
{
    // NVL keeps this condition two-valued. With a bare comparison, a NULL CPF would make both the
    // test and its NOT unknown, and the branches that use NOT would drop out for coupons with no
    // CPF.
    const QString zero = QStringLiteral("NVL(C.CPF, 'x') = '00000000000'");
    // True for an NFC-e whatever its version, and for an NF-e in the two named versions. It
    // switches between DHEMI_B09 and the older DEMI_B09 and turns on the fields that go with the
    // newer date.
    const QString novo = QStringLiteral("(:PTIPO_ENVIO = 'NFCE' OR :PVERSAO_XML_NFE IN ('3.10', '4.00'))");
    // The registration typed on the coupon wins over the one in the customer's record.
    const QString ieDest = QStringLiteral("TALVO_PDV.SO_NUMERO(NVL(C.INSCRICAO_ESTADUAL, CLI.INSCRICAO_ESTADUAL))");
    // Treats the words ISENTO and ISENTA as no registration. 'Isento' becomes 'ISENTO', then an
    // empty text, which Oracle reads as NULL. IE_E17 and INDIEDEST_E16A share this test, so for a
    // 3.10 or 4.00 NF-e an empty registration leaves the first NULL and, for a taxpayer, gives '2'
    // in the second.
    const QString ieVazia = QStringLiteral("(") + ieDest + QStringLiteral(" IS NULL OR TRIM(REPLACE(REPLACE(UPPER(NVL(C.INSCRICAO_ESTADUAL, "
                                                                           "CLI.INSCRICAO_ESTADUAL)), 'ISENTO'), 'ISENTA')) IS NULL)");
    // Decides where the recipient's tax number comes from. Without a property CNPJ, the length of
    // C.CPF chooses the field: 14 characters go to CNPJ_E02 and fewer go to CPF_E03, unless the
    // customer's state is 'EX'. With a property CNPJ, that number fills CNPJ_E02 if the coupon has
    // a CPF, and CPF_E03 stays NULL, so the two are never both filled.
    const QString semCnpjPR = QStringLiteral("PR.CNPJ_PROPRIEDADE IS NULL");
    // Recipient's address: none for a zero CPF, else the rural property's, else the customer's.
    auto dest = [&](const QString& pr, const QString& cli) {
        // The order of the branches matters: a zero CPF hides the address even when a property is
        // set. The property branch is chosen by the coupon's own ID_PROPRIEDADE_RURAL, and it does
        // not fall back to the customer field by field, so a property with no street gives a NULL
        // street.
        return QStringLiteral("CASE WHEN ") + zero + QStringLiteral(" THEN NULL WHEN C.ID_PROPRIEDADE_RURAL IS NOT NULL THEN ") + pr
             + QStringLiteral(" ELSE ") + cli + QStringLiteral(" END");
    };
    // NATOP_B04 takes the operation nature with the highest gross value: with natures summing
    // 80.00 and 20.00, the first is used, and a tie goes to the lower code. ROWNUM is tested
    // outside the sorted subquery because Oracle numbers rows before it sorts them. Phones come
    // out as 11 digits: '4133221100' is padded to '004133221100' and cut from the second character
    // to '04133221100'. In environment '2' the recipient's name is replaced by the fixed test
    // text, except for a zero CPF, which keeps it NULL.
    return {
        QStringLiteral("SELECT :PTIPO_ENVIO || C.CHAVE_ACESSO ID_A03,"),
        QStringLiteral("       DECODE(:PTIPO_ENVIO, 'NFE', P.VERSAO_XML, P.VERSAO_XML_NFCE) VERSAO_A02,"),
        QStringLiteral("       SUBSTR(CIDE.CODIGO_IBGE, 1, 2) CUF_B02,"),
        QStringLiteral("       NVL(C.SENHA_CHAVE_ACESSO, TO_CHAR(C.ID_CUPOM)) CNF_B03,"),
        QStringLiteral("       (SELECT X.NATUREZA FROM (SELECT SUBSTR(N.CODIGO_NATUREZA_OPERACAO || ' ' || N.DESCRICAO, 1, 60) NATUREZA"),
        QStringLiteral("                                  FROM TALVO_PDV.CUPOM_ITEM I, TALVO_PDV.NATUREZA_OPERACAO N"),
        QStringLiteral("                                 WHERE I.ID_CUPOM = :P_ID_CUPOM"),
        QStringLiteral("                                   AND N.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO"),
        QStringLiteral("                                 GROUP BY N.CODIGO_NATUREZA_OPERACAO, N.DESCRICAO"),
        QStringLiteral("                                 ORDER BY SUM(I.VALOR_BRUTO) DESC, N.CODIGO_NATUREZA_OPERACAO) X"),
        QStringLiteral("         WHERE ROWNUM = 1) NATOP_B04,"),
        QStringLiteral("       DECODE(:PVERSAO_XML_NFE, '3.10', TALVO_PDV.RETORNA_FORMA_PGTO_NFCE(C.ID_CUPOM), NULL) INDPAG_B05,"),
        QStringLiteral("       C.CODIGO_MODELO_DOCUMENTO MOD_B06,"),
        QStringLiteral("       DECODE(:PTIPO_ENVIO, 'NFCE', C.SERIE, C.SERIE_NFE) SERIE_B07,"),
        QStringLiteral("       DECODE(:PTIPO_ENVIO, 'NFCE', C.NUMERO_CUPOM, C.NUMERO_DOCUMENTO) NNF_B08,"),
        QStringLiteral("       CASE WHEN ") + novo + QStringLiteral(" THEN TALVO_PDV.FORMAT_DATE_NFCE(C.DATA_EMISSAO) END DHEMI_B09,"),
        QStringLiteral("       CASE WHEN NOT ") + novo
            + QStringLiteral(" THEN TO_CHAR(C.DATA_EMISSAO, 'YYYY-MM-DD') || 'T' || TO_CHAR(C.DATA_EMISSAO, 'HH24:MI:SS') END DEMI_B09,"),
        QStringLiteral("       1 TPNF_B11,"),
        QStringLiteral("       CASE WHEN ") + novo + QStringLiteral(" THEN 1 END IDDEST_B11A,"),
        QStringLiteral("       CIDE.CODIGO_IBGE CMUNFG_B12,"),
        QStringLiteral("       DECODE(:PTIPO_ENVIO, 'NFCE', 4, 1) TPIMP_B21,"),
        QStringLiteral("       C.TIPO_EMISSAO_NFCE TPEMIS_B22,"),
        QStringLiteral("       SUBSTR(C.CHAVE_ACESSO, 44, 1) CDV_B23,"),
        QStringLiteral("       P.IDENTIFICACAO_AMBIENTE_NFCE TPAMB_B24,"),
        QStringLiteral("       '1' FINNFE_B25,"),
        QStringLiteral("       CASE WHEN ") + novo + QStringLiteral(" THEN '1' END INDFINAL_B25A,"),
        QStringLiteral("       CASE WHEN ") + novo + QStringLiteral(" THEN '1' END INDPRES_B25B,"),
        QStringLiteral("       CASE WHEN ") + novo + QStringLiteral(" AND ") + vigente("1.10")
            + QStringLiteral(" THEN NVL(CAT.UTILIZA_INTERMEDIADOR, 0) END INDINTERMED_B25C,"),
        QStringLiteral("       0 PROCEMI_B26, 0 VERPROC_B27,"),
        QStringLiteral("       TALVO.SO_ALFANUMERICO(E.CGC, 14) CNPJ_C02,"),
        QStringLiteral("       E.RAZAO_SOCIAL XNOME_C03, E.NOME_FANTASIA XFANT_C04,"),
        QStringLiteral("       TRIM(E.ENDERECO) XLGR_C06, NVL(TRIM(E.NUMERO), 'SN') NRO_C07, TRIM(E.BAIRRO) XBAIRRO_C09,"),
        QStringLiteral("       CIDE.CODIGO_IBGE CMUN_C10, TRIM(E.CIDADE) XMUN_C11, E.UF UF_C12, REPLACE(E.CEP, '-') CEP_C13,"),
        QStringLiteral("       '1058' CPAIS_C14, 'BRASIL' XPAIS_C15,"),
        QStringLiteral("       SUBSTR(LPAD(TALVO_PDV.SO_NUMERO(E.FONE), 12, '0'), 2, 11) FONE_C16,"),
        QStringLiteral("       TALVO_PDV.SO_NUMERO(E.INSCRICAO_ESTADUAL) IE_C17, E.REGIME_TRIBUTARIO CRT_C21,"),
        QStringLiteral("       CASE WHEN ") + semCnpjPR
            + QStringLiteral(" THEN CASE WHEN LENGTH(C.CPF) = 14 AND NOT ") + zero + QStringLiteral(" AND NVL(CLI.UF, 'x') <> 'EX' THEN C.CPF END"),
        QStringLiteral("            WHEN C.CPF IS NOT NULL THEN TALVO.SO_ALFANUMERICO(PR.CNPJ_PROPRIEDADE) END CNPJ_E02,"),
        QStringLiteral("       CASE WHEN ") + semCnpjPR
            + QStringLiteral(" AND LENGTH(C.CPF) < 14 AND NOT ") + zero + QStringLiteral(" AND NVL(CLI.UF, 'x') <> 'EX' THEN C.CPF END CPF_E03,"),
        QStringLiteral("       CASE WHEN ") + zero + QStringLiteral(" THEN NULL"),
        QStringLiteral("            WHEN P.IDENTIFICACAO_AMBIENTE_NFCE = '2' THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'"),
        QStringLiteral("            ELSE CLI.RAZAO_SOCIAL END XNOME_E04,"),
        QStringLiteral("       ") + dest(QStringLiteral("TRIM(PR.ENDERECO)"), QStringLiteral("TRIM(CLI.ENDERECO)")) + QStringLiteral(" XLGR_E06,"),
        QStringLiteral("       ") + dest(QStringLiteral("NVL(TRIM(PR.NUMERO), 'S/N')"), QStringLiteral("NVL(TRIM(CLI.NUMERO), 'S/N')"))
            + QStringLiteral(" NRO_E07,"),
        QStringLiteral("       NULL XCPL_E08,"),
        QStringLiteral("       ") + dest(QStringLiteral("TRIM(PR.BAIRRO)"), QStringLiteral("TRIM(CLI.BAIRRO)")) + QStringLiteral(" XBAIRRO_E09,"),
        QStringLiteral("       ") + dest(QStringLiteral("CIDD.CODIGO_IBGE"), QStringLiteral("CIDD.CODIGO_IBGE")) + QStringLiteral(" CMUN_E10,"),
        QStringLiteral("       ") + dest(QStringLiteral("TRIM(CIDD.DESCRICAO)"), QStringLiteral("INITCAP(TRIM(CIDD.DESCRICAO))"))
            + QStringLiteral(" XMUN_E11,"),
        QStringLiteral("       ") + dest(QStringLiteral("CIDD.UF"), QStringLiteral("CIDD.UF")) + QStringLiteral(" UF_E12,"),
        QStringLiteral("       ") + dest(QStringLiteral("REPLACE(PR.CEP, '-')"), QStringLiteral("REPLACE(CLI.CEP, '-')")) + QStringLiteral(" CEP_E13,"),
        QStringLiteral("       ") + dest(QStringLiteral("'1058'"), QStringLiteral("'1058'")) + QStringLiteral(" CPAIS_E14,"),
        QStringLiteral("       ") + dest(QStringLiteral("'BRASIL'"), QStringLiteral("'BRASIL'")) + QStringLiteral(" XPAIS_E15,"),
        QStringLiteral("       ") + dest(QStringLiteral("SUBSTR(LPAD(TALVO_PDV.SO_NUMERO(PR.TELEFONE), 12, '0'), 2, 11)"),
                                         QStringLiteral("SUBSTR(LPAD(TALVO_PDV.SO_NUMERO(CLI.FONE), 12, '0'), 2, 11)"))
            + QStringLiteral(" FONE_E16,"),
        QStringLiteral("       CASE WHEN :PTIPO_ENVIO = 'NFCE' THEN NULL"),
        QStringLiteral("            WHEN :PVERSAO_XML_NFE IN ('3.10', '4.00') AND ") + ieVazia + QStringLiteral(" THEN NULL"),
        QStringLiteral("            ELSE ") + ieDest + QStringLiteral(" END IE_E17,"),
        QStringLiteral("       CASE WHEN :PTIPO_ENVIO = 'NFCE' THEN DECODE(:PVERSAO_XML, '3.00', NULL, '9')"),
        QStringLiteral("            WHEN :PVERSAO_XML_NFE IN ('3.10', '4.00') THEN"),
        QStringLiteral("              CASE WHEN CLI.TIPO_PESSOA IN ('E', 'F') OR NVL(ENT.NAO_CONTRIBUINTE_ICMS, 0) = 1 THEN '9'"),
        QStringLiteral("                   WHEN ") + ieVazia + QStringLiteral(" THEN '2' ELSE '1' END"),
        QStringLiteral("       END INDIEDEST_E16A,"),
        QStringLiteral("       CASE WHEN NOT ") + zero + QStringLiteral(" THEN CLI.SUFRAMA END ISUF_E18,"),
        QStringLiteral("       C.OBSERVACOES INFCPL_Z03,"),
        QStringLiteral("       CASE WHEN :PTIPO_ENVIO = 'NFCE' AND NVL(:PVERSAO_XML, 'x') <> '3.10' THEN"),
        QStringLiteral("         (SELECT TALVO_PDV.FORMAT_VALOR_NFCE(NVL(SUM(I.VALOR_DESONERACAO_BENEFICIO), 0), 2)"),
        QStringLiteral("            FROM TALVO_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = :P_ID_CUPOM) END VICMSDESON_W04A,"),
        QStringLiteral("       DECODE(:PVERSAO_XML, '3.10', NULL, '0.00') VFCP_W04H,"),
        QStringLiteral("       P.CNPJ_RESP_TECNICO CNPJ_ZD02, P.NOME_RESP_TECNICO XCONTATO_ZD04, P.EMAIL_RESP_TECNICO EMAIL_ZD05,"),
        QStringLiteral("       P.FONE_RESP_TECNICO FONE_ZD06,"),
        QStringLiteral("       C.ID_CUPOM"),
        QStringLiteral("  FROM TALVO_PDV.CUPOM C, TALVO_PDV.EMPRESA E, TALVO_PDV.PARAMETROS P, TALVO_PDV.CEP CEPE, TALVO_PDV.CIDADE CIDE,"),
        QStringLiteral("       TALVO_PDV.CLIENTE CLI, TALVO_PDV.ENTIDADE ENT, TALVO_PDV.PROPRIEDADE_RURAL PR, TALVO_PDV.CATEGORIA_PEDIDO CAT,"),
        QStringLiteral("       TALVO_PDV.CEP CEPD, TALVO_PDV.CIDADE CIDD"),
        QStringLiteral(" WHERE C.ID_CUPOM = :P_ID_CUPOM"),
        QStringLiteral("   AND E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        QStringLiteral("   AND P.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        QStringLiteral("   AND CEPE.CEP(+) = E.CEP"),
        QStringLiteral("   AND CIDE.ID_CIDADE(+) = CEPE.ID_CIDADE"),
        QStringLiteral("   AND CLI.ID_CLIENTE(+) = C.ID_CLIENTE"),
        QStringLiteral("   AND ENT.ID_ENTIDADE(+) = CLI.ID_ENTIDADE"),
        QStringLiteral("   AND PR.ID_PROPRIEDADE_RURAL(+) = C.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("   AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO(+) = C.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND CEPD.CEP(+) = NVL(PR.CEP, CLI.CEP)"),
        QStringLiteral("   AND CIDD.ID_CIDADE(+) = CEPD.ID_CIDADE"),
    };
}

// Builds the totals query over the coupon's items. It aggregates without GROUP BY, so it returns
// exactly one row even for a coupon with no items; that is why company and coupon columns are
// wrapped in MAX. It needs PEXISTECST900, which the caller binds itself.
QStringList sqlTotais()
{
    // NVL stands outside the SUM because SUM already skips NULLs and gives NULL only when it had
    // nothing to add. A CASE without ELSE can therefore be passed in to leave items out, and the
    // result is still a formatted zero.
    auto soma = [](const QString& expr) {
        return QStringLiteral("TALVO_PDV.FORMAT_VALOR_NFCE(NVL(SUM(") + expr + QStringLiteral("), 0), 2)");
    };
    // VBC_W03 is forced to '0.00' for a company of regime 1 unless some item has CST '900'. In
    // VNF_W16 each operand has its own NVL, since one NULL would make the whole expression NULL
    // and drop that item from the sum. Example: gross 100, discount 5, substitution 3, surcharge 2
    // and IPI 4 give 100 - 5 + 3 + 2 + 4 = 104. The discount and surcharge operands are the ones
    // summed in VDESC_W10 and VOUTRO_W15, so these have to change together.
    return {
        QStringLiteral("SELECT CASE WHEN NVL(SUM(I.ICMS_BASE_CALCULO), 0) = 0 OR (MAX(E.REGIME_TRIBUTARIO) = 1 AND :PEXISTECST900 = 0)"),
        QStringLiteral("            THEN '0.00'"),
        QStringLiteral("            ELSE ") + soma(QStringLiteral("CASE WHEN I.ICMS_CST") + em(BC) + QStringLiteral(" THEN I.ICMS_BASE_CALCULO END"))
            + QStringLiteral(" END VBC_W03,"),
        QStringLiteral("       ") + soma(QStringLiteral("CASE WHEN I.ICMS_CST") + em(BC) + QStringLiteral(" THEN I.ICMS_VALOR END")) + QStringLiteral(" VICMS_W04,"),
        QStringLiteral("       ") + soma(QStringLiteral("CASE WHEN I.ICMS_CST") + em(ST) + QStringLiteral(" OR I.ICMS_CST = '090' THEN I.ICMS_ST_BASE_CALCULO END"))
            + QStringLiteral(" VBCST_W05,"),
        QStringLiteral("       ") + soma(QStringLiteral("I.ICMS_ST_VALOR")) + QStringLiteral(" VST_W06,"),
        QStringLiteral("       DECODE(:PVERSAO_XML_NFE, '3.10', NULL, '0.00') VFCPST_W06A,"),
        QStringLiteral("       DECODE(:PVERSAO_XML_NFE, '3.10', NULL, '0.00') VFCPSTRET_W06B,"),
        QStringLiteral("       ") + soma(QStringLiteral("I.VALOR_BRUTO")) + QStringLiteral(" VPROD_W07,"),
        // A coupon has no import duty: the IPI sum here too would count it twice in vNF.
        QStringLiteral("       TALVO_PDV.FORMAT_VALOR_NFCE(0, 2) VII_W11,"),
        QStringLiteral("       ") + soma(QStringLiteral("I.IPI_VALOR")) + QStringLiteral(" VIPI_W12,"),
        QStringLiteral("       DECODE(:PVERSAO_XML_NFE, '3.10', NULL, TALVO_PDV.FORMAT_VALOR_NFCE(0, 2)) VIPIDEVOL_W12A,"),
        QStringLiteral("       ") + soma(QStringLiteral("I.PIS_VALOR")) + QStringLiteral(" VPIS_W13,"),
        QStringLiteral("       ") + soma(QStringLiteral("I.COFINS_VALOR")) + QStringLiteral(" VCOFINS_W14,"),
        QStringLiteral("       ") + soma(QStringLiteral("NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0)")) + QStringLiteral(" VOUTRO_W15,"),
        QStringLiteral("       ") + soma(QStringLiteral("NVL(I.VALOR_DESCONTO, 0) + NVL(I.VALOR_DESCONTO_VENDA, 0)")) + QStringLiteral(" VDESC_W10,"),
        QStringLiteral("       ")
            + soma(QStringLiteral("NVL(I.VALOR_BRUTO, 0) - NVL(I.VALOR_DESCONTO, 0) - NVL(I.VALOR_DESCONTO_VENDA, 0) + NVL(I.ICMS_ST_VALOR, 0)"
                                  " + NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0) + NVL(I.IPI_VALOR, 0)"))
            + QStringLiteral(" VNF_W16,"),
        QStringLiteral("       ")
            + soma(QStringLiteral("CASE WHEN NVL(I.VALOR_APROXIMADO_TRIBUTOS, 0) > 0 THEN I.VALOR_APROXIMADO_TRIBUTOS ELSE I.VALOR_TOTAL_TRIBUTOS END"))
            + QStringLiteral(" VTOTTRIB_W16A,"),
        QStringLiteral("       DECODE(:PVERSAO_XML, '3.10', NULL, ") + soma(QStringLiteral("NVL(I.VALOR_DESONERACAO_BENEFICIO, 0)"))
            + QStringLiteral(") VICMSDESON_W04A,"),
        QStringLiteral("       DECODE(:PVERSAO_XML_NFE, '3.10', NULL, '0.00') VFCP_W04H,"),
        QStringLiteral("       '0.00' VFRETE_W08, '0.00' VSEG_W09, 9 MODFRETE_X02,"),
        QStringLiteral("       MAX(C.ID_CUPOM) ID_CUPOM"),
        QStringLiteral("  FROM TALVO_PDV.CUPOM C, TALVO_PDV.CUPOM_ITEM I, TALVO_PDV.EMPRESA E"),
        QStringLiteral(" WHERE C.ID_CUPOM = :P_ID_CUPOM"),
        QStringLiteral("   AND I.ID_CUPOM = C.ID_CUPOM"),
        QStringLiteral("   AND E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
    };
}

// Builds the item query, one row per coupon item. The sort runs in the inner query and ROWNUM is
// taken outside it, so NITEM_H02 counts 1, 2, 3 in the order of SEQUENCIAL_INS, with ID_CUPOM_ITEM
// breaking ties. Its single parameter is the coupon id: version and note type are read from the
// tables. An item whose product is not found is left out by the inner join, while a missing fiscal
// classification leaves its codes NULL.
QStringList sqlItens()
{
    // Picks the version column by the coupon's TIPO_NOTA, not by the type being sent; a type other
    // than 'NFE', or none, uses the NFC-e version. The first character is enough: '3.10' gives
    // '3'.
    const QString v3 = QStringLiteral("SUBSTR(DECODE(C.TIPO_NOTA, 'NFE', P.VERSAO_XML, P.VERSAO_XML_NFCE), 1, 1) = '3'");
    // A coupon without a note type counts as an NFC-e. The IPI columns are filled under NOT of
    // this condition, so such a coupon gets none of them.
    const QString nfce = QStringLiteral("NVL(C.TIPO_NOTA, 'NFCE') = 'NFCE'");
    auto f2 = [](const QString& e) { return QStringLiteral("TALVO_PDV.FORMAT_VALOR_NFCE(") + e + QStringLiteral(", 2)"); };
    auto cst = [](const char* l) { return QStringLiteral("I.ICMS_CST") + em(l); };
    // Who gets a base and a rate: '01', '02' and codes outside the named list. '49' qualifies,
    // '06' does not, and '03' does not because it goes by quantity.
    const QString pisBase = QStringLiteral("(I.PIS_CST IN ('01', '02') OR I.PIS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09'))");
    // Same rule as for the base, with '03' added: that code has a value without having a base or a
    // percentage rate.
    const QString pisValor = QStringLiteral("(I.PIS_CST IN ('01', '02', '03') OR I.PIS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09'))");
    // COFINS follows the PIS rule by renaming the column in a copy of the text. An edit to the PIS
    // conditions therefore changes COFINS too. The explicit QString copy matters, because
    // replace() alters the string it is called on.
    const QString cofBase = QString(pisBase).replace(QStringLiteral("PIS_CST"), QStringLiteral("COFINS_CST"));
    const QString cofValor = QString(pisValor).replace(QStringLiteral("PIS_CST"), QStringLiteral("COFINS_CST"));
    // Wraps a value in a CASE with no ELSE, so the column is NULL whenever the condition is false
    // or unknown.
    auto cartao = [](const QString& c, const QString& v) { return QStringLiteral("CASE WHEN ") + c + QStringLiteral(" THEN ") + v + QStringLiteral(" END"); };
    // In environment 2 the item with the lowest SEQUENCIAL_INS carries the fixed test text instead
    // of its description. Fiscal codes lose their dots and are padded with zeros on the left:
    // '101.21.00' becomes '1012100' and then '01012100'; the code '99' is kept as it is. An origin
    // of 9 is sent as 0 in ORIG_N11. The approximate tax is used when it is above zero, otherwise
    // the item's total tax, the same choice VTOTTRIB_W16A makes when it sums.
    return {
        QStringLiteral("SELECT ROWNUM NITEM_H02, X.* FROM ("),
        QStringLiteral("SELECT CASE WHEN ") + v3 + QStringLiteral(" THEN ' ' ELSE I.CODIGO_BARRA END CEAN_I03,"),
        QStringLiteral("       PRD.CODIGO_PRODUTO CPROD_I02,"),
        QStringLiteral("       CASE WHEN P.IDENTIFICACAO_AMBIENTE_NFCE = 2 AND I.SEQUENCIAL_INS = (SELECT MIN(I2.SEQUENCIAL_INS)"),
        QStringLiteral("                 FROM TALVO_PDV.CUPOM_ITEM I2 WHERE I2.ID_CUPOM = I.ID_CUPOM)"),
        QStringLiteral("            THEN 'NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE PRD.DESCRICAO END XPROD_I04,"),
        QStringLiteral("       CASE WHEN CF.CODIGO_NCM = '99' THEN CF.CODIGO_NCM ELSE LPAD(TRIM(REPLACE(CF.CODIGO_NCM, '.')), 8, '0') END NCM_I05,"),
        QStringLiteral("       LPAD(TRIM(REPLACE(CF.CODIGO_CEST, '.')), 7, '0') CEST_I05C,"),
        QStringLiteral("       NULL INDESCALA_I05D, NULL CNPJFAB_I05E,"),
        QStringLiteral("       CASE WHEN NOT ") + v3 + QStringLiteral(" THEN I.CODIGO_BENEFICIO_ICMS END CBENEF_I05F,"),
        QStringLiteral("       NULL EXTIPI_I06,"),
        QStringLiteral("       I.CODIGO_NATUREZA_OPERACAO CFOP_I08,"),
        QStringLiteral("       PRD.CODIGO_UNIDADE_MEDIDA UCOM_I09,"),
        QStringLiteral("       TALVO_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) QCOM_I10,"),
        QStringLiteral("       ") + f2(QStringLiteral("I.VALOR_UNITARIO")) + QStringLiteral(" VUNCOM_I10A,"),
        QStringLiteral("       ") + f2(QStringLiteral("I.VALOR_BRUTO")) + QStringLiteral(" VPROD_I11,"),
        QStringLiteral("       CASE WHEN ") + v3 + QStringLiteral(" THEN NULL ELSE I.CODIGO_BARRA END CEANTRIB_I12,"),
        QStringLiteral("       PRD.CODIGO_UNIDADE_MEDIDA UTRIB_I13,"),
        QStringLiteral("       TALVO_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) QTRIB_I14,"),
        QStringLiteral("       ") + f2(QStringLiteral("I.VALOR_UNITARIO")) + QStringLiteral(" VUNTRIB_I14A,"),
        QStringLiteral("       CASE WHEN NVL(I.VALOR_DESCONTO, 0) = 0 AND NVL(I.VALOR_DESCONTO_VENDA, 0) = 0 THEN NULL"),
        QStringLiteral("            ELSE ") + f2(QStringLiteral("NVL(I.VALOR_DESCONTO, 0) + NVL(I.VALOR_DESCONTO_VENDA, 0)")) + QStringLiteral(" END VDESC_I17,"),
        QStringLiteral("       CASE WHEN NVL(I.VALOR_ACRESCIMO, 0) = 0 AND NVL(I.VALOR_ACRESCIMO_VENDA, 0) = 0 THEN NULL"),
        QStringLiteral("            ELSE ") + f2(QStringLiteral("NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0)")) + QStringLiteral(" END VOUTRO_I17A,"),
        QStringLiteral("       1 INDTOT_I17B,"),
        QStringLiteral("       ") + f2(QStringLiteral("CASE WHEN NVL(I.VALOR_APROXIMADO_TRIBUTOS, 0) > 0 THEN I.VALOR_APROXIMADO_TRIBUTOS ELSE I.VALOR_TOTAL_TRIBUTOS END"))
            + QStringLiteral(" VTOTTRIB_M02,"),
        QStringLiteral("       ") + cartao(cst(ORIG), QStringLiteral("DECODE(I.ORIGEM, 9, 0, I.ORIGEM)")) + QStringLiteral(" ORIG_N11,"),
        QStringLiteral("       ") + cartao(cst(CST), QStringLiteral("SUBSTR(I.ICMS_CST, 2, 2)")) + QStringLiteral(" CST_N12,"),
        QStringLiteral("       ") + cartao(cst(SN), QStringLiteral("I.ICMS_CST")) + QStringLiteral(" CSOSN_N12A,"),
        QStringLiteral("       ") + cartao(cst(BC), QStringLiteral("I.ORIGEM")) + QStringLiteral(" MODBC_N13,"),
        QStringLiteral("       ") + cartao(cst(RED) + QStringLiteral(" AND NVL(I.ICMS_ALIQUOTA_REDUCAO, 0) <> 0"), f2(QStringLiteral("I.ICMS_ALIQUOTA_REDUCAO")))
            + QStringLiteral(" PREDBC_N14,"),
        QStringLiteral("       ") + cartao(cst(BC), f2(QStringLiteral("I.ICMS_BASE_CALCULO"))) + QStringLiteral(" VBC_N15,"),
        QStringLiteral("       ") + cartao(cst(BC), f2(QStringLiteral("I.ICMS_ALIQUOTA"))) + QStringLiteral(" PICMS_N16,"),
        QStringLiteral("       ") + cartao(cst(BC), f2(QStringLiteral("I.ICMS_VALOR"))) + QStringLiteral(" VICMS_N17,"),
        QStringLiteral("       NULL VBCFCP_N17A, NULL PFCP_N17B, NULL VFCP_N17C,"),
        QStringLiteral("       ") + cartao(cst(ST), QStringLiteral("I.ICMS_MODALIDADE")) + QStringLiteral(" MODBCST_N18,"),
        QStringLiteral("       ") + cartao(QStringLiteral("I.ICMS_CST IN ('201', '202')"), f2(QStringLiteral("I.ICMS_ST_MARGEM_LUCRO"))) + QStringLiteral(" PMVAST_N19,"),
        QStringLiteral("       ") + cartao(cst(ST), f2(QStringLiteral("I.ICMS_ST_BASE_CALCULO"))) + QStringLiteral(" VBCST_N21,"),
        QStringLiteral("       ") + cartao(cst(ST), f2(QStringLiteral("I.ICMS_ALIQUOTA"))) + QStringLiteral(" PICMSST_N22,"),
        QStringLiteral("       ") + cartao(cst(ST), f2(QStringLiteral("I.ICMS_ST_VALOR"))) + QStringLiteral(" VICMSST_N23,"),
        QStringLiteral("       NULL VBCFCPST_N23A, NULL PFCPST_N23B, NULL VFCPST_N23D, NULL VBCSTRET_N26, NULL PST_N26A,"),
        QStringLiteral("       NULL VICMSSUBSTITUTO_N26B, NULL VICMSSTRET_N27, NULL VBCFCPSTRET_N27A, NULL PFCPSTRET_N27B,"),
        QStringLiteral("       NULL VFCPSTRET_N27D,"),
        QStringLiteral("       CASE WHEN NOT ") + v3 + QStringLiteral(" AND ((") + cst(MOT)
            + QStringLiteral(" AND I.VALOR_DESONERACAO_BENEFICIO IS NOT NULL)"),
        QStringLiteral("            OR (I.CODIGO_BENEFICIO_ICMS IS NOT NULL AND I.VALOR_DESONERACAO_BENEFICIO IS NOT NULL"),
        QStringLiteral("                AND I.ICMS_MODALIDADE IS NOT NULL)) THEN I.ICMS_MODALIDADE END MOTDESICMS_N28,"),
        QStringLiteral("       CASE WHEN NOT ") + v3 + QStringLiteral(" AND ") + cst(DESON)
            + QStringLiteral(" AND NVL(I.VALOR_DESONERACAO_BENEFICIO, 0) > 0 THEN ") + f2(QStringLiteral("I.VALOR_DESONERACAO_BENEFICIO"))
            + QStringLiteral(" END VICMSDESON_N28A,"),
        QStringLiteral("       ") + cartao(cst(SNCRED) + QStringLiteral(" AND NVL(I.ICMS_ALIQUOTA, 0) <> 0"), f2(QStringLiteral("I.ICMS_ALIQUOTA")))
            + QStringLiteral(" PCREDSN_N29,"),
        QStringLiteral("       ") + cartao(cst(SNCRED) + QStringLiteral(" AND NVL(I.ICMS_VALOR, 0) <> 0"), f2(QStringLiteral("I.ICMS_VALOR")))
            + QStringLiteral(" VCREDICMSSN_N30,"),
        QStringLiteral("       CASE WHEN NOT ") + nfce + QStringLiteral(" THEN '999' END CENQ_O06,"),
        QStringLiteral("       CASE WHEN NOT ") + nfce + QStringLiteral(" AND I.IPI_VALOR > 0 THEN SUBSTR(I.IPI_CST, 2, 2) END CST_O09,"),
        QStringLiteral("       CASE WHEN NOT ") + nfce + QStringLiteral(" THEN ") + f2(QStringLiteral("I.IPI_BASE_CALCULO")) + QStringLiteral(" END VBC_O10,"),
        QStringLiteral("       CASE WHEN NOT ") + nfce + QStringLiteral(" THEN I.IPI_ALIQUOTA END PIPI_O13,"),
        QStringLiteral("       CASE WHEN NOT ") + nfce + QStringLiteral(" THEN ") + f2(QStringLiteral("I.IPI_VALOR")) + QStringLiteral(" END VIPI_O14,"),
        QStringLiteral("       I.PIS_CST CST_Q06,"),
        QStringLiteral("       ") + cartao(pisBase, f2(QStringLiteral("I.PIS_BASE_CALCULO"))) + QStringLiteral(" VBC_Q07,"),
        QStringLiteral("       ") + cartao(pisBase, f2(QStringLiteral("I.PIS_ALIQUOTA"))) + QStringLiteral(" PPIS_Q08,"),
        QStringLiteral("       ") + cartao(pisValor, f2(QStringLiteral("I.PIS_VALOR"))) + QStringLiteral(" VPIS_Q09,"),
        QStringLiteral("       ") + cartao(QStringLiteral("I.PIS_CST = '03'"), QStringLiteral("I.QUANTIDADE")) + QStringLiteral(" QBCPROD_Q10,"),
        QStringLiteral("       ") + cartao(QStringLiteral("I.PIS_CST = '03'"), f2(QStringLiteral("I.PIS_VALOR"))) + QStringLiteral(" VALIQPROD_Q11,"),
        QStringLiteral("       I.COFINS_CST CST_S06,"),
        QStringLiteral("       ") + cartao(cofBase, f2(QStringLiteral("I.COFINS_BASE_CALCULO"))) + QStringLiteral(" VBC_S07,"),
        QStringLiteral("       ") + cartao(cofBase, f2(QStringLiteral("I.COFINS_ALIQUOTA"))) + QStringLiteral(" PCOFINS_S08,"),
        QStringLiteral("       ") + cartao(cofValor, f2(QStringLiteral("I.COFINS_VALOR"))) + QStringLiteral(" VCOFINS_S11,"),
        QStringLiteral("       ") + cartao(QStringLiteral("I.COFINS_CST = '03'"), f2(QStringLiteral("I.QUANTIDADE"))) + QStringLiteral(" QBCPROD_S09,"),
        QStringLiteral("       ") + cartao(QStringLiteral("I.COFINS_CST = '03'"), QStringLiteral("I.COFINS_VALOR")) + QStringLiteral(" VALIQPROD_S10,"),
        QStringLiteral("       I.ID_CUPOM_ITEM"),
        QStringLiteral("  FROM TALVO_PDV.CUPOM C, TALVO_PDV.CUPOM_ITEM I, TALVO_PDV.PARAMETROS P, TALVO_PDV.PRODUTO PRD,"),
        QStringLiteral("       TALVO_PDV.CLASSIFICACAO_FISCAL CF"),
        QStringLiteral(" WHERE C.ID_CUPOM = :P_ID_CUPOM"),
        QStringLiteral("   AND I.ID_CUPOM = C.ID_CUPOM"),
        QStringLiteral("   AND P.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        QStringLiteral("   AND PRD.ID_PRODUTO = I.ID_PRODUTO"),
        QStringLiteral("   AND CF.ID_CLASSIFICACAO_FISCAL(+) = PRD.ID_CLASSIFICACAO_FISCAL"),
        QStringLiteral(" ORDER BY I.SEQUENCIAL_INS, I.ID_CUPOM_ITEM) X"),
    };
}

// Builds the payment query from two halves, terminal receipts and typed ones, joined by UNION ALL.
// Besides the parameters filled by the shared preparation, the caller must bind ENVIOU_B25C and
// CNPJ_INTERMED before opening it.
QStringList sqlPagamentos()
{
    // Decides how change is shown in a cash payment. Outside 3.x the change is added to the amount
    // and also sent apart: a receipt of 47.30 with 2.70 of change gives VPAG_YA03 50.00 and
    // VTROCO_YA09 2.70. In 3.x the amount stays 47.30 and VTROCO_YA09 is NULL.
    const QString v3 = QStringLiteral("SUBSTR(:PVERSAO_XML, 1, 1) = '3'");
    // Card only: a terminal receipt, or a typed one of a card form.
    const QString cartao = QStringLiteral("(R.ORIGEM = 'T' OR FP.TIPO_PAGAMENTO = 3)");
    // The registered operator's description comes first, and the name on the receipt is used when
    // there is none. UPPER is needed because the patterns below are in capitals and LIKE is case
    // sensitive by default.
    const QString bandeira = QStringLiteral("UPPER(NVL(OP.DESCRICAO, R.NOME_ADM_CARTAO))");
    // Pattern and brand code, tried from first to last. The order is part of the rule:
    // '%HIPERCARD%' has to stay ahead of '%HIPER%', which would match the same names and return
    // '17' instead of '07'. A new pattern that contains or is contained in another needs its place
    // chosen accordingly.
    const QList<QPair<QString, QString>> bandeiras{
        {"%VISA%", "01"},       {"%MASTERCARD%", "02"}, {"%AMERICAN%EXPRESS%", "03"}, {"%SOROCRED%", "04"},
        {"%DINERS%CLUB%", "05"}, {"%ELO%", "06"},       {"%HIPERCARD%", "07"},        {"%AURA%", "08"},
        {"%CABAL%", "09"},      {"%ALELO%", "10"},      {"%BANES CARD%", "11"},       {"%CALCARD%", "12"},
        {"%CREDZ%", "13"},      {"%DISCOVER%", "14"},   {"%GOODCARD%", "15"},         {"%GREENCARD%", "16"},
        {"%HIPER%", "17"},      {"%JCB%", "18"},        {"%MAIS%", "19"},             {"%MAXVAN%", "20"},
        {"%POLICARD%", "21"},   {"%REDECOMPRAS%", "22"}, {"%SODEXO%", "23"},          {"%VALECARD%", "24"},
        {"%VEROCHEQUE%", "25"}, {"%VR%", "26"},         {"%TICKET%", "27"}};
    // The non-card branch opens the CASE so that a typed payment of another form gets NULL instead
    // of running on to the final '99'.
    QString tband = QStringLiteral("CASE WHEN NOT ") + cartao + QStringLiteral(" THEN NULL");
    // Each pair becomes one WHEN. The patterns and codes are pasted between quotes, so they must
    // not contain a quote themselves.
    for (const auto& [padrao, codigo] : bandeiras)
        tband += QStringLiteral(" WHEN ") + bandeira + QStringLiteral(" LIKE '") + padrao + QStringLiteral("' THEN '") + codigo + u'\'';
    // A card whose name matches no pattern, or that has no name at all, is sent as '99'.
    tband += QStringLiteral(" ELSE '99' END");
    // The card company's tax number: the operator's entity, else one of the receipt's network.
    const QString cnpjCartao = QStringLiteral(
        "NVL((SELECT EO.CPF_CNPJ FROM TALVO_PDV.ENTIDADE EO WHERE EO.ID_ENTIDADE = OP.ID_ENTIDADE),"
        " NVL((SELECT EO.CPF_CNPJ FROM TALVO_PDV.ENTIDADE EO WHERE EO.ID_ENTIDADE = (SELECT MAX(O2.ID_ENTIDADE) FROM TALVO_PDV.CARTAO_OPERADORA O2"
        " WHERE O2.REDE_CARTAO = R.REDE_CARTAO AND INSTR(UPPER(O2.DESCRICAO), UPPER(R.NOME_ADM_CARTAO)) > 0)),"
        " (SELECT EO.CPF_CNPJ FROM TALVO_PDV.ENTIDADE EO WHERE EO.ID_ENTIDADE = (SELECT MAX(O3.ID_CARTAO_OPERADORA) FROM TALVO_PDV.CARTAO_OPERADORA O3"
        " WHERE O3.REDE_CARTAO = R.REDE_CARTAO))))");
    // Produces one half of the union. Both halves come from here, which keeps their columns equal
    // in number, order and type, as UNION ALL requires. filtro is appended to the WHERE clause and
    // must start with AND. In CNPJ_YA05 the intermediary's number takes precedence over the card
    // company's, and applies to payments of any form when ENVIOU_B25C is '1'.
    auto bloco = [&](const QString& tpIntegra, const QString& filtro, int ordem) {
        return QStringList{
            QStringLiteral("SELECT FP.CODIGO_FORMA_PGTO_SEFAZ TPAG_YA02,"),
            QStringLiteral("       CASE WHEN FP.CODIGO_FORMA_PGTO_SEFAZ = '99' AND ") + vigente("1.20")
                + QStringLiteral(" THEN NVL(C.DESC_MEIO_PAGAMENTO_SEFAZ, FP.DESCRICAO) END XPAG_YA02A,"),
            QStringLiteral("       TALVO_PDV.FORMAT_VALOR_NFCE(R.VALOR + CASE WHEN FP.CODIGO_FORMA_PGTO_SEFAZ = '01' AND NOT ") + v3
                + QStringLiteral(" THEN NVL(C.VALOR_TROCO, 0) ELSE 0 END, 2) VPAG_YA03,"),
            QStringLiteral("       ") + tpIntegra + QStringLiteral(" TPINTEGRA_YA04A,"),
            QStringLiteral("       CASE WHEN ") + vigente("1.10") + QStringLiteral(" THEN"),
            QStringLiteral("         CASE WHEN :ENVIOU_B25C = '1' THEN :CNPJ_INTERMED WHEN ") + cartao + QStringLiteral(" THEN ") + cnpjCartao
                + QStringLiteral(" END"),
            QStringLiteral("       END CNPJ_YA05,"),
            QStringLiteral("       ") + tband + QStringLiteral(" TBAND_YA06,"),
            QStringLiteral("       CASE WHEN ") + cartao + QStringLiteral(" THEN R.PROTOCOLO_AUTORIZACAO END CAUT_YA07,"),
            QStringLiteral("       CASE WHEN NOT ") + v3
                + QStringLiteral(" AND FP.CODIGO_FORMA_PGTO_SEFAZ = '01' THEN TALVO_PDV.FORMAT_VALOR_NFCE(NVL(C.VALOR_TROCO, 0), 2) END VTROCO_YA09,"),
            QStringLiteral("       R.ID_CUPOM_RECEBIMENTO, ") + QString::number(ordem) + QStringLiteral(" ORDEM"),
            QStringLiteral("  FROM TALVO_PDV.CUPOM C, TALVO_PDV.CUPOM_RECEBIMENTO R, TALVO_PDV.FORMA_PAGAMENTO FP, TALVO_PDV.CARTAO_OPERADORA OP"),
            QStringLiteral(" WHERE C.ID_CUPOM = :P_ID_CUPOM"),
            QStringLiteral("   AND R.ID_CUPOM = C.ID_CUPOM"),
            QStringLiteral("   AND FP.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO"),
            QStringLiteral("   AND OP.ID_CARTAO_OPERADORA(+) = R.ID_CARTAO_OPERADORA"),
            filtro,
        };
    };
    // The outer SELECT names its columns in order to leave ORDEM out: that column exists for
    // sorting and would otherwise reach the tag writer as a field.
    QStringList sql{QStringLiteral("SELECT TPAG_YA02, XPAG_YA02A, VPAG_YA03, TPINTEGRA_YA04A, CNPJ_YA05, TBAND_YA06, CAUT_YA07, VTROCO_YA09,"),
                    QStringLiteral("       ID_CUPOM_RECEBIMENTO"),
                    QStringLiteral("  FROM (")};
    // Terminal receipts count when they have a 'CRT' operation and no 'CNC' one, so a receipt that
    // has both is left out of the body. These rows are marked with integration type 1.
    sql << bloco(QStringLiteral("1"),
                 QStringLiteral("   AND R.ORIGEM = 'T' AND EXISTS (SELECT 1 FROM TALVO_PDV.TEF_OPERACAO T WHERE T.ID_CUPOM_RECEBIMENTO = "
                                "R.ID_CUPOM_RECEBIMENTO AND T.TEF_TIPO = 'CRT') AND NOT EXISTS (SELECT 1 FROM TALVO_PDV.TEF_OPERACAO T "
                                "WHERE T.ID_CUPOM_RECEBIMENTO = R.ID_CUPOM_RECEBIMENTO AND T.TEF_TIPO = 'CNC')"),
                 1);
    sql << QStringLiteral(" UNION ALL");
    // Receipts with no origin count as typed. Integration type 2 is given to forms '03' and '04';
    // for the others TPINTEGRA_YA04A is NULL.
    sql << bloco(QStringLiteral("CASE WHEN FP.CODIGO_FORMA_PGTO_SEFAZ IN ('03', '04') THEN 2 END"),
                 QStringLiteral("   AND NVL(R.ORIGEM, 'M') = 'M'"), 2);
    // Terminal receipts come first, then typed ones, each group by receipt id, so the same coupon
    // produces its payments in the same order on each run.
    sql << QStringLiteral(") ORDER BY ORDEM, ID_CUPOM_RECEBIMENTO");
    return sql;
}

} // namespace

// Same date as ServerDate, with any standard exception turned into an ErroManager. The original
// message is not carried over, so a caller that needs the database's own error must call
// ServerDate.
QDateTime NFCeEdoc::fDataServidor()
{
    try {
        return ServerDate();
    } catch (const std::exception&) {
        throw ErroManager(QStringLiteral("Erro ao buscar a Data Servidor"));
    }
}

// Reads the database's clock, so the result does not depend on the station's date. The quotes in
// the SQL keep the alias in mixed case; Oracle would otherwise return it as DATA. DUAL has one
// row, which is why there is no empty check.
QDateTime NFCeEdoc::ServerDate()
{
    db::Query q;
    q.SetDatabase(&banco());
    q.SQL().setLines({QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")});
    q.Open();
    return q.FieldByName(QStringLiteral("Data"))->AsDateTime();
}

// Name of the environment in use. A filled lblAmbiente wins and spares the call to the manager;
// otherwise the answer is kept in ambienteStatus_ until GerarTX2NFCe clears statusLido_. The
// result can be empty, and callers must handle that.
QString NFCeEdoc::ambienteTexto()
{
    if (!lblAmbiente.isEmpty())
        return lblAmbiente;
    if (!statusLido_) {
        // Asked once per body; a manager that does not answer leaves the text empty.
        try {
            ambienteStatus_ = ValidarStatusNFCe(manager_.get(QStringLiteral("/ManagerAPIWeb/nfce/status"))).Ambiente;
        } catch (const std::exception&) {
            ambienteStatus_.clear();
        }
        // Set after success and after failure alike. If it were set inside the try, a manager that
        // is down would be asked again by each caller during the same body.
        statusLido_ = true;
    }
    return ambienteStatus_;
}

// First letter of the environment's name, in the case it was written: 'Producao' gives 'P'. An
// unknown environment also gives 'P'. The letter is bound as AMBIENTE and so influences whether a
// technical note counts as in force.
QString NFCeEdoc::letraAmbiente()
{
    const QString t = ambienteTexto();
    return t.isEmpty() ? QStringLiteral("P") : t.left(1);
}

// Document model code of the coupon, or a null string when the coupon or its model row is not
// found. In the SQL conditions of vigente, an empty model is then replaced by '65'.
QString NFCeEdoc::modeloDocumentoCupom(double idCupom)
{
    db::Query q;
    q.SetDatabase(&banco());
    q.SQL().setLines({QStringLiteral("SELECT M.CODIGO FROM TALVO_PDV.MODELO_DOCUMENTO_EFD M, TALVO_PDV.CUPOM C"),
                      QStringLiteral(" WHERE M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD AND C.ID_CUPOM = :ID_CUPOM")});
    q.ParamByName(QStringLiteral("ID_CUPOM"))->SetAsFloat(idCupom);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
}

// Order category of the coupon, or 0 when the coupon is not found. The result is the key for the
// two lookups below. These three read through compartilhado(), while the queries of the body use
// banco().
double NFCeEdoc::retornaCategoriaCupom(double idCupom)
{
    db::Query q;
    q.SetDatabase(&compartilhado());
    q.SQL().setLines({QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM")});
    q.ParamByName(QStringLiteral("ID_CUPOM"))->SetAsFloat(idCupom);
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields()[0]->AsFloat();
}

// Tax number of the category's intermediary, or a null string when no such category exists. It is
// bound into the payment query and the YB block, where it counts only if ENVIOU_B25C is '1'.
QString NFCeEdoc::retornaCNPJIntermediadorCupom(double categoria)
{
    db::Query q;
    q.SetDatabase(&compartilhado());
    q.SQL().setLines({QStringLiteral("SELECT CNPJ_INTERMEDIADOR FROM TALVO_PDV.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA")});
    q.ParamByName(QStringLiteral("CATEGORIA"))->SetAsFloat(categoria);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
}

// Profile identifier held by the category, or a null string when no such category exists. It goes
// out as IDCADINTTRAN_YB03.
QString NFCeEdoc::retornaPerfilCupom(double categoria)
{
    db::Query q;
    q.SetDatabase(&compartilhado());
    q.SQL().setLines({QStringLiteral("SELECT IDENTIFICACAO_PERFIL FROM TALVO_PDV.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA")});
    q.ParamByName(QStringLiteral("CATEGORIA"))->SetAsFloat(categoria);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
}

// Builds the whole body in a local list and hands it to nfce at the end. The order of the calls is
// the order of the text: INCLUIR, header, totals, items, payments, printer, e-mail, SALVAR. The
// payment step also looks back into the lines already written and may remove the intermediary
// indicator, so it has to run after the header. parametros_ must be open beforehand; when it is
// closed or empty, both versions are empty texts and the printer line is skipped.
void NFCeEdoc::GerarTX2NFCe(TNFCe& nfce, FitaNFCe* mmFita)
{
    // Forgets the environment read for the previous body, so this one asks the manager afresh
    // unless lblAmbiente is filled.
    statusLido_ = false;
    const double id = nfce.id_NFCe;
    const bool nfe = nfce.TipoEnvio == TTipoEnvioNFCe::TeNFE;
    db::Query& par = *parametros_;
    // The column and parameter names cross over here: VERSAO_XML_NFCE is bound as PVERSAO_XML, and
    // VERSAO_XML, read next, is bound as PVERSAO_XML_NFE. Swapping them would still run, but with
    // the wrong layout rules.
    const QString versaoNFCe = par.Active() && !par.IsEmpty() ? par.FieldByName(QStringLiteral("VERSAO_XML_NFCE"))->AsString() : QString();
    const QString versaoNFe = par.Active() && !par.IsEmpty() ? par.FieldByName(QStringLiteral("VERSAO_XML"))->AsString() : QString();
    const QString ambiente = letraAmbiente();
    QStringList lista{QStringLiteral("INCLUIR")};
    const double empresa = empresaCupom(id, FtipoConexao, pdv_);
    const QString modelo = modeloDocumentoCupom(id);

    // Points a query at the database, sets its SQL and fills the parameters the queries share.
    // FindParam gives null for a name the SQL does not use, so one routine serves queries with
    // different parameters. It does not open the query: anything beyond this set must be bound
    // between this call and Open. It captures local variables by reference and is therefore valid
    // only while GerarTX2NFCe is running.
    auto preparar = [&](db::Query& q, const QStringList& sql) {
        q.SetDatabase(&banco());
        q.SQL().setLines(sql);
        auto p = [&q](const char* nome) { return q.Params().FindParam(QString::fromLatin1(nome)); };
        if (auto* x = p("P_ID_CUPOM"))
            x->SetAsFloat(id);
        if (auto* x = p("PVERSAO_XML"))
            x->SetAsString(versaoNFCe);
        if (auto* x = p("PVERSAO_XML_NFE"))
            x->SetAsString(versaoNFe);
        if (auto* x = p("PTIPO_ENVIO"))
            x->SetAsString(nfe ? QStringLiteral("NFE") : QStringLiteral("NFCE"));
        if (auto* x = p("EMPRESA"))
            x->SetAsFloat(empresa);
        if (auto* x = p("MODELO_DOC"))
            x->SetAsString(modelo);
        if (auto* x = p("AMBIENTE"))
            x->SetAsString(ambiente);
    };

    db::Query cst900;
    preparar(cst900, {QStringLiteral("SELECT MAX(T.ID_CUPOM) EXISTE"), QStringLiteral("  FROM TALVO_PDV.CUPOM_ITEM T"),
                      QStringLiteral(" WHERE T.ID_CUPOM = :P_ID_CUPOM"), QStringLiteral("   AND T.ICMS_CST = '900'")});
    cst900.Open();
    // MAX without GROUP BY returns one row even when no item matches, so the answer is in the NULL
    // of the field and IsEmpty would not tell. The result becomes PEXISTECST900 and keeps the ICMS
    // base from being zeroed for a regime 1 company.
    const int existe900 = cst900.FieldByName(QStringLiteral("EXISTE"))->IsNull() ? 0 : 1;

    db::Query tags, totais, extra;
    tags.setObjectName(QStringLiteral("Q_TagsNFCe"));
    preparar(tags, sqlCabecalho());
    tags.Open();
    preparar(totais, sqlTotais());
    totais.ParamByName(QStringLiteral("PEXISTECST900"))->SetAsInteger(existe900);
    totais.Open();
    // The separate change line is for NFC-e version 3.10. In other cases the query is never
    // opened, which is what the Active test near the end relies on.
    if (versaoNFCe == QLatin1String("3.10")) {
        preparar(extra, {QStringLiteral("SELECT TALVO_PDV.FORMAT_VALOR_NFCE(NVL(C.VALOR_TROCO, 0), 2) \"ValorTroco\", C.ID_CUPOM"),
                         QStringLiteral("  FROM TALVO_PDV.CUPOM C WHERE C.ID_CUPOM = :P_ID_CUPOM")});
        extra.Open();
    }
    escreverTagsTX2(lista, tags);
    if (!totais.IsEmpty()) {
        // Both queries carry vICMSDeson and vFCP: a field goes once, as the header wrote it.
        QStringList somas;
        // The totals go to a list of their own first, so that they can be compared with what the
        // header wrote before joining the body.
        escreverTagsTX2(somas, totais);
        QSet<QString> escritos;
        // Compares by the text before '=', in capitals, so differing case does not let a duplicate
        // through. If the header wrote vFCP_W04h, the totals' line for it is dropped; a field the
        // header did not write is taken from the totals.
        for (const QString& l : lista)
            escritos.insert(l.section(u'=', 0, 0).toUpper());
        for (const QString& l : somas)
            if (!escritos.contains(l.section(u'=', 0, 0).toUpper()))
                lista << l;
    }
    GerarTX2ItensNFCe(lista, mmFita, id, preparar);
    // An NFC-e gets its payments in any version, an NF-e just in 4.00.
    if (!nfe || versaoNFe == QLatin1String("4.00"))
        GerarTX2PagamentosNFCe(lista, mmFita, id, preparar);
    // The printer line needs an NFC-e, the print mode 'E' and a printer name. The Active and
    // IsEmpty tests come first so that no field is read from a closed or empty query.
    if (!nfe && par.Active() && !par.IsEmpty() && par.FieldByName(QStringLiteral("FORMA_IMPRESSAO"))->AsString() == QLatin1String("E")
        && !par.FieldByName(QStringLiteral("NFCE_IMPRESSORA"))->AsString().isEmpty())
        lista << QStringLiteral("Impressora=") + par.FieldByName(QStringLiteral("NFCE_IMPRESSORA"))->AsString();
    GerarTX2EmailNFCe(lista, mmFita, nfe, id);
    lista << QStringLiteral("SALVAR");
    // The change line goes after SALVAR, outside the block that INCLUIR opened.
    if (extra.Active() && !extra.IsEmpty())
        escreverTagsTX2(lista, extra);
    // Assigned in one step at the end: if an exception leaves this method earlier, nfce keeps the
    // body it had.
    nfce.NFCe = lista;
}

// Writes one INCLUIRITEM to SALVARITEM block per row, in item number order. The coupon id is not
// used here because preparar already carries it. A coupon with no items adds nothing to the list.
void NFCeEdoc::GerarTX2ItensNFCe(QStringList& lista, FitaNFCe*, double, const Preparar& preparar)
{
    db::Query itens;
    itens.setObjectName(QStringLiteral("Q_TagsNFCeItem"));
    preparar(itens, sqlItens());
    for (itens.Open(); !itens.Eof(); itens.Next()) {
        lista << QStringLiteral("INCLUIRITEM");
        escreverTagsTX2(lista, itens);
        lista << QStringLiteral("SALVARITEM");
    }
}

// Settles whether the intermediary is reported, then writes a YA block per payment and, if it
// applies, one YB block. That decision, held in enviou, drives three places that must agree: the
// indicator line of the header, CNPJ_YA05 in the payments and the YB block.
void NFCeEdoc::GerarTX2PagamentosNFCe(QStringList& lista, FitaNFCe* mmFita, double idCupom, const Preparar& preparar)
{
    int linhaIntermed = -1;
    // Finds the indicator the header wrote, ignoring case; -1 means it wrote none.
    for (int i = 0; i < lista.size(); ++i)
        if (lista[i].section(u'=', 0, 0).compare(QLatin1String("indIntermed_B25c"), Qt::CaseInsensitive) == 0)
            linhaIntermed = i;
    // The value is compared as a number, so '1' and '1.0' both count as reported. An empty value
    // or a text that is not a number converts to 0 and gives "0".
    QString enviou = linhaIntermed >= 0 && lista[linhaIntermed].section(u'=', 1).trimmed().toDouble() == 1 ? QStringLiteral("1")
                                                                                                      : QStringLiteral("0");
    const double categoria = retornaCategoriaCupom(idCupom);
    const QString ambiente = ambienteTexto();
    const QString letra = ambiente.isEmpty() ? QStringLiteral("P") : ambiente.left(1);
    // Start date of the note's version 1.00 for this company, model and environment. It serves
    // twice below: for the intermediary indicator and for the payment codes that depend on the
    // note.
    const QDate vigencia = dataVigenciaNotaTecnicaPDV(QStringLiteral("2020.006"), modeloDocumentoCupom(idCupom), letra, 1.00,
                                                      empresaCupom(idCupom, FtipoConexao, pdv_), FtipoConexao, pdv_);
    // Before the note is in force, the indicator line is taken out of the list and enviou goes
    // back to "0", which also empties the intermediary's number in the payments and suppresses YB.
    // The position is stale after removeAt and must not be used again. If the header wrote no
    // line, enviou is already "0".
    if (!notaTecnicaVigente(vigencia, fDataServidor().date()) && linhaIntermed >= 0) {
        lista.removeAt(linhaIntermed);
        enviou = QStringLiteral("0");
    }
    const QString cnpjIntermed = retornaCNPJIntermediadorCupom(categoria);

    db::Query pagamentos;
    pagamentos.setObjectName(QStringLiteral("Q_ParteNFCe"));
    preparar(pagamentos, sqlPagamentos());
    // These two are outside the set preparar fills and have to be bound before Open.
    pagamentos.ParamByName(QStringLiteral("ENVIOU_B25C"))->SetAsString(enviou);
    pagamentos.ParamByName(QStringLiteral("CNPJ_INTERMED"))->SetAsString(cnpjIntermed);
    pagamentos.Open();
    if (!pagamentos.IsEmpty()) {
        // Reading the field does not move the cursor, so the writing loop further down still
        // starts at the first payment.
        const QString codigo = pagamentos.FieldByName(QStringLiteral("TPAG_YA02"))->AsString();
        if (QStringList{QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18"), QStringLiteral("19")}.contains(codigo)
            && QDate::currentDate() < vigencia) {
            // startOfDay is normally 00:00, so the message shows the date alone. In a time zone
            // that skips midnight on that day, the first valid time is later and is shown as well.
            const QDateTime d = vigencia.startOfDay();
            // The tape is optional. Without one the warning is not shown, but Abort is still
            // called.
            if (mmFita) {
                mmFita->estilo(ui::clRed, false);
                mmFita->adicionar(QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia ")
                                  + d.toString(d.time() == QTime(0, 0) ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                                  + QStringLiteral(" para o ambiente de ") + ambiente + QStringLiteral("."));
                // Returns the tape to black, so that lines added later do not come out in red.
                mmFita->estilo(ui::clBlack, false);
            }
            ui::Abort();
        }
    }
    db::Query yb;
    yb.SetDatabase(&compartilhado());
    // DECODE has no default here, so both values are NULL unless ENVIOU_B25C is '1'. DUAL always
    // supplies the row; whether the block is written is decided by enviou after the payments.
    yb.SQL().setLines({QStringLiteral("SELECT DECODE(:ENVIOU_B25C, '1', :CNPJ_INTERMED) CNPJ_YB02,"),
                       QStringLiteral("       DECODE(:ENVIOU_B25C, '1', :ID_PERFIL) IDCADINTTRAN_YB03, 1 CHAVE"),
                       QStringLiteral("  FROM DUAL")});
    yb.ParamByName(QStringLiteral("ENVIOU_B25C"))->SetAsString(enviou);
    yb.ParamByName(QStringLiteral("CNPJ_INTERMED"))->SetAsString(cnpjIntermed);
    yb.ParamByName(QStringLiteral("ID_PERFIL"))->SetAsString(retornaPerfilCupom(categoria));
    yb.Open();
    for (; !pagamentos.Eof(); pagamentos.Next()) {
        lista << QStringLiteral("INCLUIRPARTE=YA");
        escreverTagsTX2(lista, pagamentos);
        lista << QStringLiteral("SALVARPARTE=YA");
    }
    // One YB block for the whole coupon, after the last YA block.
    if (enviou == QLatin1String("1") && !yb.IsEmpty()) {
        lista << QStringLiteral("INCLUIRPARTE=YB");
        escreverTagsTX2(lista, yb);
        lista << QStringLiteral("SALVARPARTE=YB");
    }
}

// Adds the recipient's address, subject, text and attachment flag. The id is cast to an integer
// before it is turned into text because QString::number on a double uses six significant digits:
// 1234567 would become 1.23457e+06 and no longer be the coupon's id.
void NFCeEdoc::GerarTX2EmailNFCe(QStringList& lista, FitaNFCe*, bool nfe, double idCupom)
{
    db::Query q;
    q.SetDatabase(&banco());
    // The id is a number the caller holds, written as digits.
    q.SQL().setLines({QStringLiteral("SELECT EMAIL  FROM TALVO_PDV.CUPOM  WHERE ID_CUPOM = ") + QString::number(static_cast<qint64>(idCupom))});
    q.Open();
    // The address is trimmed, so one made of blanks counts as absent.
    const QString email = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("EMAIL"))->AsString().trimmed();
    // Without an address none of the e-mail lines is written, the attachment flag included.
    if (email.isEmpty())
        return;
    lista << QStringLiteral("EmailDestinatario=") + email;
    if (nfe)
        lista << QStringLiteral("Assunto= Você recebeu uma NF-e!") << QStringLiteral("Texto=Segue em anexo o XML e o PDF da NF-e");
    else
        lista << QStringLiteral("Assunto= Você recebeu uma NFC-e!") << QStringLiteral("Texto=Segue em anexo o XML e o PDF da NFC-e");
    lista << QStringLiteral("AnexaPDF=1");
}

} // namespace talvo::edoc
