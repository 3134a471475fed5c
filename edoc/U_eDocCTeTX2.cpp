/*
 * Builds the TX2 text of one CT-e from the Oracle tables: label=value lines in blocks that open
 * with incluir and close with salvar. gerarTX2CTe drives it, writing the main block first and then
 * letting one method after another append its part to te.CTe, with every read going through abrir.
 * The main block's SQL is put together from a map of label to expression per layout, in the column
 * order of rotulosTagsCTe. validaDadosCTe runs the same main and vehicle queries but only logs
 * what it finds wrong. A few small helpers serve the CT-e window.
 */
#include "edoc/U_eDocCTeTX2.h"

#include "edoc/U_eDocEnvio.h"
#include "edoc/U_eDocManager.h"
#include "frame/U_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <algorithm>

namespace talvo::edoc {

namespace {

QString din(const QString& e) { return QStringLiteral("TO_CHAR(") + e + QStringLiteral(", 'FM9999999999990.00')"); }
// The same form for percentages, with room for three whole digits: 7 gives 7.00, while 1000
// overflows the mask and Oracle returns # signs instead of a number.
QString taxa(const QString& e) { return QStringLiteral("TO_CHAR(") + e + QStringLiteral(", 'FM990.00')"); }
// Without an ELSE the result is NULL both when the condition is false and when it is unknown
// because a column is null. The condition stands between WHEN and THEN, so it may hold an OR
// without parentheses.
QString quando(const QString& condicao, const QString& e)
{
    return QStringLiteral("CASE WHEN ") + condicao + QStringLiteral(" THEN ") + e + QStringLiteral(" END");
}
// "ISENTO" kept in capitals, any other registration as its digits.
QString ie(const QString& e)
{
    // Matching on the start of the word takes in spellings such as Isento and ISENTA. A null
    // registration fails the LIKE and goes through the ELSE branch.
    return QStringLiteral("CASE WHEN UPPER(") + e + QStringLiteral(") LIKE 'ISENT%' THEN 'ISENTO' ELSE TALVO.SO_NUMERO(") + e
        + QStringLiteral(") END");
}

// The single quotes are part of the value, because the text is spliced into the SQL as a literal.
const QString Homologacao = QStringLiteral("'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'");
// A CT-e whose company has no PARAMETROS row, or no environment set there, counts as 2. The name
// rules below test for <> 1, so such a CT-e gets the homologation names and not the production
// ones.
const QString Ambiente = QStringLiteral("NVL(p.identificacao_ambiente_nfe, 2)");

// A party's labels, in the order of the view's columns they take.
struct Parte {
    // Given without the underscore, which parte adds: remetente leads to v.remetente_cnpj and so
    // on.
    const char* prefixo; // the view's column prefix
    // Matched by position with the column list in parte, so a place that is not wanted still needs
    // a filler. The lists below use "-": it lands in the map under that key, which rotulosTagsCTe
    // does not hold, and so never reaches the select.
    QStringList rotulos; // cnpj cpf ie nome fantasia fone endereco numero complemento bairro cMun xMun cep uf cPais xPais email (empty: none)
};

// Antes300 is also the catch-all: sqlTagsCTe gives it any version that is neither 3.00 nor 4.00, a
// null one included.
enum Versao { Antes300, V300, V400 };

// Adds one party's label expressions to the map. With a condition in existe they are NULL unless
// it holds; an empty existe makes them unconditional, as for the issuer. nomeHomologacao is an SQL
// expression, not plain text, and replaces the party's name outside production.
void parte(QMap<QString, QString>& e, const Parte& p, const QString& existe, const QString& nomeHomologacao)
{
    const QString v = QStringLiteral("v.") + QLatin1String(p.prefixo) + u'_';
    // The order must stay the one documented at Parte::rotulos. The empty entry holds the
    // complement's place so that the labels after it keep their columns, and the two names with #
    // stand for constants that the view has no column for.
    const QStringList colunas{QStringLiteral("cnpj"), QStringLiteral("cpf"), QStringLiteral("ie"), QStringLiteral("nome"),
                              QStringLiteral("fantasia"), QStringLiteral("fone"), QStringLiteral("endereco"),
                              QStringLiteral("numero"), QString(), QStringLiteral("bairro"),
                              QStringLiteral("codigo_municipio"), QStringLiteral("cidade"), QStringLiteral("cep"),
                              QStringLiteral("uf"), QStringLiteral("#pais"), QStringLiteral("#xpais"), QStringLiteral("email")};
    // The shorter of the two lists ends the loop, so a party may leave out its last labels: the
    // issuer's list stops at the state, the dispatcher's at the country name.
    for (int i = 0; i < p.rotulos.size() && i < colunas.size(); ++i) {
        const QString& r = p.rotulos[i];
        if (r.isEmpty() || colunas[i].isEmpty())
            continue;
        QString x;
        if (colunas[i] == QLatin1String("#pais"))
            x = QStringLiteral("'1058'");
        else if (colunas[i] == QLatin1String("#xpais"))
            x = QStringLiteral("'BRASIL'");
        else if (colunas[i] == QLatin1String("ie"))
            x = ie(v + colunas[i]);
        else if (colunas[i] == QLatin1String("nome"))
            x = QStringLiteral("CASE WHEN ") + Ambiente + QStringLiteral(" <> 1 THEN ") + nomeHomologacao
                + QStringLiteral(" ELSE ") + v + QStringLiteral("nome END");
        else
            x = v + colunas[i];
        // A label already in the map is replaced, which lets expressoes refine single labels after
        // the party was added.
        e[r] = existe.isEmpty() ? x : quando(existe, x);
    }
}

// Maps each label the given layout fills to its SQL expression over v (V_CTE) and p (PARAMETROS).
// A label left out here is not an error: sqlTagsCTe selects NULL for it, and that is how a tag is
// switched off for a layout.
QMap<QString, QString> expressoes(Versao ver)
{
    QMap<QString, QString> e;
    const bool antes = ver == Antes300, v4 = ver == V400;
    // Normal and substitute CT-e. The cargo, invoice and road labels below hang on it, so a
    // complement (1) or an annulment (2) gets them as NULL.
    const QString normalOuSub = QStringLiteral("v.tipo_cte IN (0, 3)");
    e[QStringLiteral("versao_2")] = antes ? QStringLiteral("'2.00'") : QStringLiteral("v.versao_modal");
    // The three letters in front of the key are stripped again in gerarTX2CTe, which takes the key
    // from this column; changing the prefix means changing the offset there.
    e[QStringLiteral("id_3")] = QStringLiteral("'CTe' || v.chave_acesso");
    // Some labels are cut out of the 44-digit access key rather than read from columns. SUBSTR
    // counts from 1: digits 1-2 are the state, 36-43 the numeric code and 44 the check digit.
    e[QStringLiteral("cUF_5")] = QStringLiteral("SUBSTR(v.chave_acesso, 1, 2)");
    e[QStringLiteral("cCT_6")] = QStringLiteral("SUBSTR(v.chave_acesso, 36, 8)");
    e[QStringLiteral("CFOP_7")] = QStringLiteral("v.cfop");
    e[QStringLiteral("natOp_8")] = QStringLiteral("v.cfop_descricao");
    if (antes)
        e[QStringLiteral("forpag_9")] = QStringLiteral("v.forma_pagamento");
    e[QStringLiteral("mod_10")] = QStringLiteral("'57'");
    e[QStringLiteral("serie_11")] = QStringLiteral("v.serie");
    e[QStringLiteral("nCT_12")] = QStringLiteral("v.numero_cte");
    // From 3.00 on the emission time carries the time zone offset right behind it; the older
    // layouts take the date as the view gives it.
    e[QStringLiteral("dhEmi_13")] = antes ? QStringLiteral("v.data_emissao") : QStringLiteral("v.data_emissao || v.fuso_horario");
    e[QStringLiteral("tpImp_14")] = QStringLiteral("v.tipo_impressao");
    e[QStringLiteral("tpEmis_15")] = QStringLiteral("v.forma_emissao");
    e[QStringLiteral("cDV_16")] = QStringLiteral("SUBSTR(v.chave_acesso, 44, 1)");
    e[QStringLiteral("tpAmb_17")] = Ambiente;
    e[QStringLiteral("tpCTE_18")] = QStringLiteral("v.tipo_cte");
    // Layout 3.00 alone names the complemented CT-e here. In 4.00 the same label is written by
    // gerarComplementoTX2CTe, inside its own block.
    if (ver == V300)
        e[QStringLiteral("chCTE_1414")] = quando(QStringLiteral("v.tipo_cte = 1"), QStringLiteral("v.chave_acesso_complemento"));
    e[QStringLiteral("procEmi_19")] = QStringLiteral("'0'");
    e[QStringLiteral("verProc_20")] = QStringLiteral("'1.0'");
    if (antes)
        e[QStringLiteral("RefCTE_21")] = QStringLiteral("v.chave_acesso_referenciado");
    e[QStringLiteral("cMunEnv_672")] = QStringLiteral("v.emitente_codigo_municipio");
    e[QStringLiteral("xMunEnv_673")] = QStringLiteral("v.emitente_cidade");
    e[QStringLiteral("UFEnv_674")] = QStringLiteral("v.emitente_uf");
    e[QStringLiteral("modal_25")] = QStringLiteral("v.modal");
    e[QStringLiteral("tpServ_26")] = QStringLiteral("v.tipo_servico");
    e[QStringLiteral("cMunIni_27")] = QStringLiteral("v.inicio_codigo_municipio");
    e[QStringLiteral("xMunIni_28")] = QStringLiteral("v.inicio_cidade");
    e[QStringLiteral("UFini_29")] = QStringLiteral("v.inicio_uf");
    e[QStringLiteral("cMunFim_30")] = QStringLiteral("v.fim_codigo_municipio");
    e[QStringLiteral("xMunFim_31")] = QStringLiteral("v.fim_cidade");
    e[QStringLiteral("UFFim_32")] = QStringLiteral("v.fim_uf");
    e[QStringLiteral("retira_33")] = QStringLiteral("v.retira");
    if (!antes) {
        // the taker's party: 9 not an ICMS taxpayer, 2 exempt, 1 otherwise
        QString c = QStringLiteral("CASE v.tomador_papel");
        // The position in this array is the value of tomador_papel: 0 is the sender and 4 is a
        // taker of its own. gerarDocumentoAnteriorTX2CTe and incluirEmailDestinatarioTX2CTe rely
        // on the same order.
        const char* papeis[] = {"remetente", "expedidor", "recebedor", "destinatario", "tomador"};
        for (int i = 0; i < 5; ++i) {
            // The order of the tests matters: a party marked as no taxpayer gives 9 even when its
            // registration says ISENTO. %2 occurs twice in the template and both are filled by the
            // second arg, so role 1 reads v.expedidor_nao_contribuinte and v.expedidor_ie.
            const QString x = QStringLiteral("v.") + QLatin1String(papeis[i]) + u'_';
            c += QStringLiteral(" WHEN %1 THEN CASE WHEN %2nao_contribuinte = 1 THEN 9 WHEN UPPER(%2ie) = 'ISENTO' THEN 2 ELSE 1 END")
                     .arg(i)
                     .arg(x);
        }
        e[QStringLiteral("indIEToma_1406")] = c + QStringLiteral(" END");
    }
    // At most one of the two labels has a value. Roles 0 to 3 point to a party already in the CT-e
    // and go out as toma_36; role 4 goes out as toma_38 together with the taker's own data, which
    // follows.
    e[QStringLiteral("toma_36")] = quando(QStringLiteral("v.tomador_papel BETWEEN 0 AND 3"), QStringLiteral("v.tomador_papel"));
    e[QStringLiteral("toma_38")] = quando(QStringLiteral("v.tomador_papel = 4"), QStringLiteral("4"));
    const QString papel4 = QStringLiteral("v.tomador_papel = 4");
    // The taker's own name is passed as the homologation name too, so this party shows the same
    // name in both environments.
    parte(e, {"tomador", QStringLiteral("cnpj_39 cpf_40 IE_41 xNome_42 xFant_43 fone_44 xlgr_46 nro_47 - xBairro_49 cMun_50 "
                                        "xMun_51 cep_52 uf_53 cPais_54 xPais_55 Email_601").split(u' ')},
          papel4, QStringLiteral("v.tomador_nome"));
    // Oracle treats a null in || as empty text, so without the IS NOT NULL test a CT-e outside
    // contingency would get the bare offset, such as -03:00, as its contingency time.
    e[QStringLiteral("dhCont_602")] = antes ? QStringLiteral("v.contingencia_data")
                                            : quando(QStringLiteral("v.contingencia_data IS NOT NULL"),
                                                     QStringLiteral("v.contingencia_data || v.fuso_horario"));
    e[QStringLiteral("xJust_603")] = QStringLiteral("v.contingencia_justificativa");
    e[QStringLiteral("xObs_87")] = QStringLiteral("v.observacoes_gerais");
    // In homologation the names say so before 4.00; 4.00 sends the sender's name.
    const QString nomeHom = v4 ? QStringLiteral("v.remetente_razao_social") : Homologacao;
    // The issuer has no existence condition, since a CT-e always has one, and a filler in the CPF
    // place.
    parte(e, {"emitente", QStringLiteral("cnpj_95 - ie_96 xNome_97 xFant_98 fone_110 xLgr_100 nro_101 xCpl_102 xBairro_103 "
                                         "cMun_104 xMun_105 cep_106 uf_107").split(u' ')},
          QString(), nomeHom);
    // A company without a tax regime set is sent as 3.
    if (v4)
        e[QStringLiteral("CRT_1573")] = QStringLiteral("NVL(p.regime_tributario, 3)");
    parte(e, {"remetente", QStringLiteral("cnpj_112 cpf_113 ie_114 xNome_115 xFant_116 fone_117 xLgr_119 nro_120 xCpl_121 "
                                          "xBairro_122 cMun_123 xMun_124 cep_125 uf_126 cPais_127 xPais_128 email_604")
                               .split(u' ')},
          QStringLiteral("v.remetente_nome IS NOT NULL"), nomeHom);
    parte(e, {"expedidor", QStringLiteral("cnpj_165 cpf_166 ie_167 xNome_168 - fone_169 xLgr_171 nro_172 xCpl_173 xBairro_174 "
                                          "cMun_175 xMun_176 CEP_177 UF_178 cpais_179 xPais_180")
                               .split(u' ')},
          QStringLiteral("v.expedidor_nome IS NOT NULL"), nomeHom);
    parte(e, {"recebedor", QStringLiteral("cnpj_182 cpf_183 ie_184 xNome_185 - fone_186 xLgr_188 nro_189 xCpl_190 xBairro_191 "
                                          "cMun_192 xMun_193 CEP_194 UF_195 cpais_196 xPais_197")
                               .split(u' ')},
          QStringLiteral("v.recebedor_nome IS NOT NULL"), nomeHom);
    parte(e, {"destinatario", QStringLiteral("cnpj_199 cpf_200 ie_201 xNome_202 - fone_203 xLgr_206 nro_207 xCpl_208 "
                                             "xBairro_209 cMun_210 xMun_211 cep_212 uf_213 cPais_214 xPais_215 email_608")
                                  .split(u' ')},
          QStringLiteral("v.destinatario_nome IS NOT NULL"), nomeHom);
    // dispatcher and receiver carry a name only with a CNPJ or CPF
    for (const auto& [rot, pre] : {std::pair{"xNome_168", "expedidor"}, std::pair{"xNome_185", "recebedor"}})
        e[QLatin1String(rot)] = quando(QStringLiteral("v.%1_cnpj IS NOT NULL OR v.%1_cpf IS NOT NULL").arg(QLatin1String(pre)),
                                       QStringLiteral("CASE WHEN ") + Ambiente + QStringLiteral(" <> 1 THEN ") + nomeHom
                                           + QStringLiteral(" ELSE v.%1_nome END").arg(QLatin1String(pre)));
    // The separate pickup place exists in the layouts before 3.00 and is filled when the CT-e says
    // the pickup differs. For paper notes gerarDocumentosTX2CTe writes the same columns under that
    // block's own labels.
    if (antes) {
        const QString ret = QStringLiteral("v.retirada_diferente = 1");
        // The two lists pair up by position and must keep the same length: cnpj_217 takes
        // v.retirada_cnpj and uf_226 takes v.retirada_uf.
        const QStringList r = QStringLiteral("cnpj_217 xNome_219 xLgr_220 nro_221 xBairro_223 cMun_224 xMun_225 uf_226").split(u' ');
        const QStringList c = QStringLiteral("cnpj nome endereco numero bairro codigo_municipio cidade uf").split(u' ');
        for (int i = 0; i < r.size(); ++i)
            e[r[i]] = quando(ret, QStringLiteral("v.retirada_") + c[i]);
    }
    e[QStringLiteral("vTPrest_228")] = din(QStringLiteral("v.valor_prestacao_servico_total"));
    e[QStringLiteral("vRec_229")] = din(QStringLiteral("v.valor_prestacao_servico_receber"));
    // ICMS by situation; nothing of it under Simples Nacional
    const auto icms = [&](const QString& situacoes, const QStringList& rotulos, const QStringList& valores) {
        // Labels and values pair by position. The situation text is joined behind an AND, so one
        // that holds an OR would need its own parentheses; the calls below use IN and AND. Under
        // Simples Nacional all these groups are NULL and indSN_635 is sent instead.
        for (int i = 0; i < rotulos.size(); ++i)
            e[rotulos[i]] = quando(QStringLiteral("v.icms_simples_nacional = 0 AND ") + situacoes, valores[i]);
    };
    const QString bc = din(QStringLiteral("v.icms_base_calculo")), aliq = taxa(QStringLiteral("v.icms_aliquota")),
                  val = din(QStringLiteral("v.icms_valor")), red = taxa(QStringLiteral("v.icms_aliquota_reducao")),
                  cst = QStringLiteral("v.icms_situacao");
    // The word NULL is SQL here: in the older layouts the relief and benefit labels are still
    // selected, but without a value.
    const QString deson = antes ? QStringLiteral("NULL") : din(QStringLiteral("v.icms_desoneracao"));
    const QString benef = antes ? QStringLiteral("NULL") : QStringLiteral("v.icms_codigo_beneficio");
    icms(QStringLiteral("v.icms_situacao = '00'"), {"cst_609", "vBC_610", "pICMS_611", "vICMS_612"}, {cst, bc, aliq, val});
    icms(QStringLiteral("v.icms_situacao = '20'"),
         {"cst_613", "pRedBC_614", "vBC_615", "pICMS_616", "vICMS_617", "vICMSDeson_522", "cBenef_523"},
         {cst, red, bc, aliq, val, deson, benef});
    // These situations carry no base, rate or value, just the code and, from 3.00 on, the relief
    // and the benefit code.
    icms(QStringLiteral("v.icms_situacao IN ('40', '41', '51', '45')"), {"cst_618", "vICMSDeson_524", "cBenef_525"},
         {cst, deson, benef});
    // In this group the value comes before the rate, the reverse of the others, so val and aliq
    // swap places in the value list to stay paired with their labels.
    icms(QStringLiteral("v.icms_situacao = '60'"),
         {"cst_619", "vBCSTRet_620", "vICMSSTRet_621", "pICMSSTRet_622", "vICMSDeson_526", "cBenef_527"},
         {cst, bc, val, aliq, deson, benef});
    // Situation 90 has two sets of labels, chosen by where the transport starts. Issuer and start
    // both in SP fill this set; issuer in SP and start in MG fill the next one.
    icms(QStringLiteral("v.icms_situacao = '90' AND v.inicio_uf = v.emitente_uf"),
         {"cst_624", "pRedBC_625", "vBC_626", "pICMS_627", "vICMS_628", "vICMSDeson_528", "cBenef_529"},
         {cst, red, bc, aliq, val, deson, benef});
    // NVL turns a missing state into '-', so a CT-e with just one of the two states known counts
    // as another state. A plain <> would be unknown there and leave the group empty.
    icms(QStringLiteral("v.icms_situacao = '90' AND NVL(v.inicio_uf, '-') <> NVL(v.emitente_uf, '-')"),
         {"cst_630", "pRedBCOutraUF_631", "vBCOutraUF_632", "pICMSOutraUF_633", "vICMSOutraUF_634", "vICMSDeson_530",
          "cBenef_531"},
         {cst, red, bc, aliq, val, deson, benef});
    // The counterpart of the condition inside icms: a CT-e has this mark or one of the ICMS
    // groups, not both.
    e[QStringLiteral("indSN_635")] = quando(QStringLiteral("v.icms_simples_nacional = 1"), QStringLiteral("1"));
    e[QStringLiteral("infAdFisco_267")] = QStringLiteral("v.informacao_fisco");
    e[QStringLiteral("vCarga_671")] = quando(normalOuSub, din(QStringLiteral("v.valor_total_carga")));
    e[QStringLiteral("proPred_271")] = quando(normalOuSub, QStringLiteral("v.produto_predominante"));
    e[QStringLiteral("versaoModal_636")] = quando(normalOuSub, antes ? QStringLiteral("'2.00'") : QStringLiteral("v.versao_modal"));
    e[QStringLiteral("nfat_637")] = quando(normalOuSub, QStringLiteral("v.numero_cte"));
    e[QStringLiteral("vOrig_638")] = quando(normalOuSub, din(QStringLiteral("v.valor_prestacao_servico_total")));
    e[QStringLiteral("vLiq_640")] = quando(normalOuSub, din(QStringLiteral("v.valor_prestacao_servico_total")));
    // substitute
    const QString sub = QStringLiteral("v.tipo_cte = 3"), pagaIcms = QStringLiteral("v.tipo_cte = 3 AND v.ctesub_tomador_icms = 1");
    e[QStringLiteral("chcte_452")] = quando(sub, QStringLiteral("v.ctesub_chave"));
    // MAX makes the subquery return exactly one row: 1 when the taker's role or entity differs
    // from that of the substituted CT-e, NULL when both agree. With role 0 there and 3 here the
    // tag is 1. NVL to -1 lets a missing value count as equal to a missing one.
    if (v4)
        e[QStringLiteral("indAlteraToma_1412")] = quando(
            sub, QStringLiteral("(SELECT MAX(1) FROM TALVO_FIS.CTE s WHERE s.id_cte = v.id_cte_substituido AND "
                                "(NVL(s.tomador_papel, -1) <> NVL(v.tomador_papel, -1) OR "
                                "NVL(s.tomador_id_entidade, -1) <> NVL(v.tomador_id_entidade, -1)))"));
    e[QStringLiteral("refNFe_454")] = quando(pagaIcms, QStringLiteral("v.ctesub_chave_nfe"));
    if (!v4)
        e[QStringLiteral("refCTe_463")] = quando(pagaIcms, QStringLiteral("v.ctesub_chave_cte"));
    // The taker's document is spelled out field by field when neither an NF-e key nor a CT-e key
    // identifies it.
    const QString docTomador = pagaIcms + QStringLiteral(" AND v.ctesub_chave_nfe IS NULL AND v.ctesub_chave_cte IS NULL");
    const QStringList rDoc{"cnpj_456", "mod_457", "serie_458", "nro_460", "valor_461", "dEmi_462"};
    // Same order as rDoc; the amount goes through din, the other columns go as the view gives
    // them.
    const QStringList cDoc{"v.ctesub_cnpj", "v.ctesub_modelo", "v.ctesub_serie", "v.ctesub_numero",
                           din(QStringLiteral("v.ctesub_valor_documento")), "v.ctesub_data_emissao"};
    for (int i = 0; i < rDoc.size(); ++i)
        e[rDoc[i]] = quando(docTomador, cDoc[i]);
    // Labels that end with the layouts before 3.00: the delivery forecast, the full-load mark, the
    // CIOT and the driver in the main block.
    if (antes) {
        // Complements pagaIcms: a substitute whose taker is marked 0 refers to the annulment CT-e,
        // one marked 1 refers to a document of the taker.
        e[QStringLiteral("refCTeAnu_465")] = quando(QStringLiteral("v.tipo_cte = 3 AND v.ctesub_tomador_icms = 0"),
                                                    QStringLiteral("v.ctesub_chave_anulacao"));
        e[QStringLiteral("dPrev_306")] = QStringLiteral("v.data_previsao_entrega");
        e[QStringLiteral("lota_307")] = quando(normalOuSub, QStringLiteral("v.lotacao"));
        e[QStringLiteral("CIOT_1001")] = QStringLiteral("v.registro_ciot");
        e[QStringLiteral("chave_467")] = QStringLiteral("v.chave_acesso_complemento");
        e[QStringLiteral("xNome_354")] = QStringLiteral("v.motorista_nome");
        e[QStringLiteral("cpf_355")] = QStringLiteral("v.motorista_cpf");
    }
    // An annulment CT-e (type 2) names the CT-e it annuls up to 3.00; in 4.00 both labels are
    // NULL.
    if (!v4) {
        e[QStringLiteral("chCTe_509")] = quando(QStringLiteral("v.tipo_cte = 2"), QStringLiteral("v.anulacao_chave"));
        e[QStringLiteral("dEmi_510")] = quando(QStringLiteral("v.tipo_cte = 2"), QStringLiteral("v.anulacao_data"));
    }
    e[QStringLiteral("rntrc_305")] = quando(normalOuSub, QStringLiteral("v.rntrc"));
    // destination-state ICMS sharing
    const QString difal = QStringLiteral("NVL(TO_NUMBER(v.difa_aliquota_uf_destino), 0) > 0");
    // Both lists have eight entries paired by position. The whole group depends on the destination
    // rate: null or 0 leaves all eight NULL, and any rate above 0 sends them together.
    const QStringList rDifa{"vBCUFFim_676", "pICMSUFFim_677", "pICMSInter_678", "pICMSInterPart_679",
                            "vICMSUFFim_680", "vICMSUFIni_681", "pFCPUFFim_682", "vFCPUFFim_683"};
    const QStringList cDifa{din("v.difa_base_calculo"), taxa("TO_NUMBER(v.difa_aliquota_uf_destino)"),
                            taxa("v.difa_aliquota_interestadual"), taxa("v.difa_percentual_partilha"),
                            din("v.difa_valor_uf_destino"), din("v.difa_valor_uf_inicio"), taxa("v.difa_aliquota_fcp"),
                            din("v.difa_valor_fcp")};
    for (int i = 0; i < rDifa.size(); ++i)
        e[rDifa[i]] = quando(difal, cDifa[i]);
    e[QStringLiteral("CNPJ_471")] = QStringLiteral("p.cnpj_resp_tecnico");
    e[QStringLiteral("xContato_472")] = QStringLiteral("p.contato_resp_tecnico");
    e[QStringLiteral("email_473")] = QStringLiteral("p.email_resp_tecnico");
    e[QStringLiteral("fone_474")] = QStringLiteral("p.fone_resp_tecnico");
    e[QStringLiteral("idCSRT_475")] = quando(QStringLiteral("p.envia_hash_resp_tecnico = 1"), QStringLiteral("p.id_csrt_resp_tecnico"));
    // A bind, not a column, because the hash is worked out in C++. It stands in the text of each
    // branch of the query, so whoever runs sqlTagsCTe must supply hashCSRT, as both callers here
    // do.
    e[QStringLiteral("hashCSRT_476")] = quando(QStringLiteral("p.envia_hash_resp_tecnico = 1"), QStringLiteral(":hashCSRT"));
    e[QStringLiteral("id_cte")] = QStringLiteral("v.id_cte");
    return e;
}

} // namespace

// The one list that fixes which labels the main block has and in what order. The select is
// generated from it, so position i here is column i of a row, and the readers find columns with
// indexOf. Labels are case sensitive (cep_125 but CEP_177) and must be spelled exactly as in
// expressoes: a label present there but not here is silently left out.
const QStringList& rotulosTagsCTe()
{
    static const QStringList r = QStringLiteral(
        "versao_2 id_3 cUF_5 cCT_6 CFOP_7 natOp_8 forpag_9 mod_10 serie_11 nCT_12 dhEmi_13 tpImp_14 tpEmis_15 cDV_16 "
        "tpAmb_17 tpCTE_18 chCTE_1414 procEmi_19 verProc_20 RefCTE_21 cMunEnv_672 xMunEnv_673 UFEnv_674 modal_25 tpServ_26 "
        "cMunIni_27 xMunIni_28 UFini_29 cMunFim_30 xMunFim_31 UFFim_32 retira_33 indIEToma_1406 "
        "toma_36 toma_38 cnpj_39 cpf_40 IE_41 xNome_42 xFant_43 fone_44 xlgr_46 nro_47 xcpl_48 xBairro_49 cMun_50 xMun_51 "
        "cep_52 uf_53 cPais_54 xPais_55 Email_601 dhCont_602 xJust_603 xObs_87 "
        "cnpj_95 ie_96 xNome_97 xFant_98 xLgr_100 nro_101 xCpl_102 xBairro_103 cMun_104 xMun_105 cep_106 uf_107 fone_110 "
        "CRT_1573 "
        "cnpj_112 cpf_113 ie_114 xNome_115 xFant_116 fone_117 xLgr_119 nro_120 xCpl_121 xBairro_122 cMun_123 xMun_124 "
        "cep_125 uf_126 cPais_127 xPais_128 email_604 "
        "cnpj_165 cpf_166 ie_167 xNome_168 fone_169 xLgr_171 nro_172 xCpl_173 xBairro_174 cMun_175 xMun_176 CEP_177 UF_178 "
        "cpais_179 xPais_180 "
        "cnpj_182 cpf_183 ie_184 xNome_185 fone_186 xLgr_188 nro_189 xCpl_190 xBairro_191 cMun_192 xMun_193 CEP_194 UF_195 "
        "cpais_196 xPais_197 "
        "cnpj_199 cpf_200 ie_201 xNome_202 fone_203 isuf_204 xLgr_206 nro_207 xCpl_208 xBairro_209 cMun_210 xMun_211 "
        "cep_212 uf_213 cPais_214 xPais_215 email_608 "
        "cnpj_217 xNome_219 xLgr_220 nro_221 xBairro_223 cMun_224 xMun_225 uf_226 vTPrest_228 vRec_229 "
        "cst_609 vBC_610 pICMS_611 vICMS_612 cst_613 pRedBC_614 vBC_615 pICMS_616 vICMS_617 vICMSDeson_522 cBenef_523 "
        "cst_618 vICMSDeson_524 cBenef_525 cst_619 vBCSTRet_620 vICMSSTRet_621 pICMSSTRet_622 vICMSDeson_526 cBenef_527 "
        "cst_624 pRedBC_625 vBC_626 pICMS_627 vICMS_628 vICMSDeson_528 cBenef_529 cst_630 pRedBCOutraUF_631 "
        "vBCOutraUF_632 pICMSOutraUF_633 vICMSOutraUF_634 vICMSDeson_530 cBenef_531 indSN_635 "
        "infAdFisco_267 vCarga_671 proPred_271 versaoModal_636 nfat_637 vOrig_638 vDesc_639 vLiq_640 "
        "chcte_452 indAlteraToma_1412 refNFe_454 refCTe_463 cnpj_456 mod_457 serie_458 nro_460 valor_461 dEmi_462 "
        "refCTeAnu_465 chCTe_509 dEmi_510 rntrc_305 dPrev_306 lota_307 CIOT_1001 xNome_354 cpf_355 chave_467 "
        "vBCUFFim_676 pICMSUFFim_677 pICMSInter_678 pICMSInterPart_679 vICMSUFFim_680 vICMSUFIni_681 pFCPUFFim_682 "
        "vFCPUFFim_683 CNPJ_471 xContato_472 email_473 fone_474 idCSRT_475 hashCSRT_476 id_cte")
                                  .split(u' ');
    return r;
}

// One query for any layout: a branch per layout joined with UNION ALL, each with all labels. A
// CT-e matches a single branch, so the caller need not know the layout beforehand.
QStringList sqlTagsCTe()
{
    QStringList sql{QStringLiteral("SELECT /*Q_TagsCTe*/ * FROM (")};
    // The three conditions exclude each other and cover all values. A null version becomes '0'
    // through NVL and falls in the first; without NVL the NOT IN would be unknown and the CT-e
    // would yield no row.
    const std::pair<Versao, const char*> ramos[] = {
        {Antes300, "NVL(v.versao_modal, '0') NOT IN ('3.00', '4.00')"},
        {V300, "v.versao_modal = '3.00'"},
        {V400, "v.versao_modal = '4.00'"},
    };
    for (int r = 0; r < 3; ++r) {
        // UNION ALL wants the same number of columns with matching types in each branch, so an
        // expression that varies by layout must keep its type; NULL fits beside any.
        const QMap<QString, QString> e = expressoes(ramos[r].first);
        if (r > 0)
            sql << QStringLiteral("UNION ALL");
        sql << QStringLiteral("SELECT");
        const QStringList& rot = rotulosTagsCTe();
        // A label without an expression in this layout is selected as NULL. The quotes around the
        // alias keep its case, which Oracle would otherwise turn into capitals, and the comma is
        // dropped after the last label.
        for (int i = 0; i < rot.size(); ++i)
            sql << QStringLiteral("       ") + e.value(rot[i], QStringLiteral("NULL")) + QStringLiteral(" \"") + rot[i] + u'"'
                    + (i + 1 < rot.size() ? QStringLiteral(",") : QString());
        // The outer join keeps a CT-e whose company has no parameter row; its p columns come back
        // null and the NVL defaults in expressoes apply.
        sql << QStringLiteral("  FROM TALVO_FIS.V_CTE v, TALVO_NFE.PARAMETROS p")
            << QStringLiteral(" WHERE p.codigo_empresa(+) = v.codigo_empresa")
            << QStringLiteral("   AND v.id_cte = :id_cte")
            << QStringLiteral("   AND ") + QLatin1String(ramos[r].second);
    }
    sql << QStringLiteral(") t");
    return sql;
}

// An empty state passes, so an optional column need not be tested beforehand: in validaDadosCTe
// the owner's state is NULL for a vehicle that is not of type T.
bool UFValida(const QString& uf)
{
    // Two-letter codes run together without a separator, so each starts at an even index.
    static const QString lista = QStringLiteral("SPMGRJRSSCPRESDFMTMSGOTOBASEALPBPEMARNCEPIPAAMAPFNACRRRO");
    if (uf.isEmpty())
        return true;
    // The parity test turns down letters that straddle two codes: SP is found at 0 and passes, PM
    // is found at 1 and does not. Lower case is accepted.
    const int i = lista.indexOf(uf.toUpper());
    return i >= 0 && i % 2 == 0;
}

QString extrairProcEventoCTe(const QString& retorno)
{
    return extrairXmlProcessado(retorno, QStringLiteral("</procEventoCTe>"));
}

// The species is compared exactly, case included. CTe enables the full set; CT gets printing and
// hides the term; any other species keeps the defaults of BotoesCTeMarcado.
BotoesCTeMarcado botoesCTeMarcado(const QString& especie, int documentoForaSistema)
{
    BotoesCTeMarcado b;
    if (especie == QLatin1String("CTe")) {
        b.todos = true;
        b.impressao = true;
        b.cancela = true;
    } else if (especie == QLatin1String("CT")) {
        b.impressao = true;
        b.ocultarTermo = true;
    }
    // Tested after the species and apart from it: a document issued outside the system can be
    // cancelled even if its species alone would not allow it.
    if (documentoForaSistema == 1)
        b.cancela = true;
    return b;
}

// Reads the mark from the CT-e's category. Without a database given it uses the application's own,
// as the other queries here do.
int retornaDocumentoForaSistemaCTe(db::Database* banco, int idCte)
{
    db::Query q;
    q.SetDatabase(banco ? banco : &frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT NVL(ct.documento_emitido_fora_sistema, 0)"),
                      QStringLiteral("  FROM talvo_fis.cte n, talvo_fis.categoria_cte ct"),
                      QStringLiteral(" WHERE ct.id_categoria_cte = n.id_categoria_cte AND n.id_cte = :id_cte")});
    q.ParamByName(QStringLiteral("id_cte"))->SetAsInteger(idCte);
    q.Open();
    // No row means that the CT-e does not exist or has no category; both count as issued in the
    // system.
    return q.Eof() ? 0 : q.Fields()[0]->AsInteger();
}

// A null database is accepted: abrir and gravarTX2CTe then use frame::Data_Base().
TX2CTe::TX2CTe(db::Database* banco)
    : banco_(banco)
{
}

// With no exibirLog set the messages are dropped, so the text can be generated without a window.
void TX2CTe::log(const QString& texto, const QColor& cor)
{
    if (exibirLog)
        exibirLog(texto, cor);
}

// Runs a query and copies names and rows into memory. The query is closed before returning, so
// callers may open another one while they go through the rows, as the complement part does.
TX2CTe::Linhas TX2CTe::abrir(const QStringList& sql, const QMap<QString, QVariant>& parametros)
{
    db::Query q;
    q.SetDatabase(banco_ ? banco_ : &frame::Data_Base());
    q.SQL().setLines(sql);
    for (auto it = parametros.begin(); it != parametros.end(); ++it) {
        // An int is bound as a number and any other type as text, so an id must be passed as int
        // to be compared as a number.
        if (it.value().typeId() == QMetaType::Int)
            q.ParamByName(it.key())->SetAsInteger(it.value().toInt());
        else
            q.ParamByName(it.key())->SetAsString(it.value().toString());
    }
    q.Open();
    // The names are taken even when no row comes back, so indexOf on them works for an empty
    // result too.
    Linhas l;
    for (int i = 0; i < q.FieldCount(); ++i)
        l.nomes << q.Fields()[i]->FieldName();
    for (; !q.Eof(); q.Next()) {
        QVariantList v;
        for (int i = 0; i < q.FieldCount(); ++i)
            v << q.Fields()[i]->Value();
        l.valores.push_back(v);
    }
    q.Close();
    return l;
}

// Writes one block per row: for the part Comp, a line incluirComp, the row's tags and a line
// salvarComp. Without rows nothing is written, so the callers express whether a part applies in
// their WHERE clause and need no test of their own.
void TX2CTe::escreverParte(TCTe& te, const QString& parte, const Linhas& l)
{
    for (const QVariantList& v : l.valores) {
        te.CTe << QStringLiteral("incluir") + parte;
        escreverTagsTX2(te.CTe, LinhaTX2{l.nomes, v});
        te.CTe << QStringLiteral("salvar") + parte;
    }
}

namespace {

// The CT-e's type, service type and layout, which most parts depend on.
struct Cabecalho {
    int tipo = 0;
    int servico = 0;
    QString versao;
    bool antes300() const { return versao != QLatin1String("3.00") && versao != QLatin1String("4.00"); }
};

const QString CondicaoCTe = QStringLiteral(" WHERE c.id_cte = :id_cte");

} // namespace

// Expects te.id_cte to be set and leaves the full text in te.CTe and the key in te.chave_acesso.
// Raises ErroManager when the CT-e has no usable key; errors from the queries go through to the
// caller as well.
void TX2CTe::gerarTX2CTe(TCTe& te)
{
    // Starting empty means that a second call for the same te replaces the text instead of adding
    // to it.
    te.CTe = QStringList();
    // the hash goes over the CT-e's own key, with the company's CSRT code
    const Linhas p = abrir({QStringLiteral("SELECT NVL(p.envia_hash_resp_tecnico, 0), p.codigo_csrt_resp_tecnico, c.chave_acesso"),
                            QStringLiteral("  FROM TALVO_FIS.CTE c, TALVO_NFE.PARAMETROS p"),
                            QStringLiteral(" WHERE p.codigo_empresa(+) = c.codigo_empresa AND c.id_cte = :id_cte")},
                           {{QStringLiteral("id_cte"), te.id_cte}});
    QString hash;
    // No row here means that the CT-e was not found. The hash then stays empty, as it does when
    // the company does not send one, and the key check below reports the missing CT-e.
    if (!p.valores.empty() && p.valores[0][0].toInt() == 1)
        hash = hashCSRT(p.valores[0][1].toString(), p.valores[0][2].toString().trimmed());
    const Linhas tags = abrir(sqlTagsCTe(), {{QStringLiteral("id_cte"), te.id_cte}, {QStringLiteral("hashCSRT"), hash}});
    // The label list serves as the names in place of the field names of the query. That holds
    // because sqlTagsCTe emits its columns in exactly this order.
    QStringList nomes = rotulosTagsCTe();
    const int id = nomes.indexOf(QStringLiteral("id_3"));
    // Drops the three letters CTe and keeps the 44 digits. A null key makes id_3 just 'CTe', which
    // leaves an empty text here, and a missing row gives the same, so the one check below covers
    // both.
    te.chave_acesso = tags.valores.empty() ? QString() : tags.valores[0][id].toString().mid(3, 44);
    if (te.chave_acesso.trimmed().isEmpty())
        throw ErroManager(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    te.CTe << QStringLiteral("incluirCTe");
    // valores[0] exists at this point: an empty result gave an empty key and has already raised.
    escreverTagsTX2(te.CTe, LinhaTX2{nomes, tags.valores[0]});
    te.CTe << QStringLiteral("salvarCTe");
    // Each of these appends to te.CTe, so the order of the calls is the order of the blocks in the
    // text. Each also decides through its own query whether the CT-e's type, service and layout
    // call for the part.
    gerarDocumentosTX2CTe(te);
    gerarComponentesTX2CTe(te);
    gerarCargaTX2CTe(te);
    gerarSeguroTX2CTe(te);
    gerarDocumentoAnteriorTX2CTe(te);
    gerarMultimodalTX2CTe(te);
    gerarComplementoTX2CTe(te);
    gerarValePedagioTX2CTe(te);
    gerarVeiculosTX2CTe(te);
    gerarMotoristasTX2CTe(te);
    if (emailDestinatario)
        incluirEmailDestinatarioTX2CTe(te);
    // Comes last so that the stored copy holds all parts, the e-mail line included.
    gravarTX2CTe(te);
}

// Writes the transported documents. The query fills one of two sets of columns by model: 55 gets
// its key and PIN, the paper models get number, dates and amounts, and the other set is NULL.
// Complements, annulments and services 3 and 4 have no such documents.
void TX2CTe::gerarDocumentosTX2CTe(TCTe& te)
{
    // notes: a paper note (models 1 and 4) or an NF-e (55)
    const Linhas nf = abrir(
        {QStringLiteral("SELECT /*Q_TagsCTeInfNFe*/"),
         QStringLiteral("       CASE WHEN d.modelo_documento <> 55 THEN LPAD(d.modelo_documento, 2, '0') END \"mod_605\","),
         QStringLiteral("       CASE WHEN d.modelo_documento <> 55 THEN d.serie END \"serie_132\","),
         QStringLiteral("       CASE WHEN d.modelo_documento <> 55 THEN d.numero END \"nDoc_133\","),
         QStringLiteral("       CASE WHEN d.modelo_documento <> 55 THEN TO_CHAR(d.data_emissao, 'YYYY-MM-DD') END \"dEmi_134\","),
         QStringLiteral("       CASE WHEN d.modelo_documento <> 55 THEN TO_CHAR(NVL(d.valor_base_calculo, 0), 'FM9999999999990.00') END \"vBC_135\","),
         QStringLiteral("       CASE WHEN d.modelo_documento <> 55 THEN TO_CHAR(NVL(d.valor_icms, 0), 'FM9999999999990.00') END \"vICMS_136\","),
         QStringLiteral("       CASE WHEN d.modelo_documento <> 55 THEN TO_CHAR(NVL(d.valor_base_calculo_st, 0), 'FM9999999999990.00') END \"vBCST_137\","),
         QStringLiteral("       CASE WHEN d.modelo_documento <> 55 THEN TO_CHAR(NVL(d.valor_st, 0), 'FM9999999999990.00') END \"vST_138\","),
         QStringLiteral("       CASE WHEN d.modelo_documento <> 55 THEN TO_CHAR(NVL(d.valor_produtos, 0), 'FM9999999999990.00') END \"vProd_139\","),
         QStringLiteral("       CASE WHEN d.modelo_documento <> 55 THEN TO_CHAR(NVL(d.valor_nota, 0), 'FM9999999999990.00') END \"vNF_140\","),
         QStringLiteral("       CASE WHEN d.modelo_documento <> 55 THEN d.cfop END \"nCFOP_141\","),
         QStringLiteral("       CASE WHEN d.modelo_documento <> 55 AND v.retirada_diferente = 1 AND NVL(v.versao_modal, '0') NOT IN ('3.00', '4.00') THEN v.retirada_cnpj END \"cnpj_145\","),
         QStringLiteral("       CASE WHEN d.modelo_documento <> 55 AND v.retirada_diferente = 1 AND NVL(v.versao_modal, '0') NOT IN ('3.00', '4.00') THEN v.retirada_nome END \"xNome_147\","),
         QStringLiteral("       CASE WHEN d.modelo_documento <> 55 AND v.retirada_diferente = 1 AND NVL(v.versao_modal, '0') NOT IN ('3.00', '4.00') THEN v.retirada_endereco END \"xLgr_148\","),
         QStringLiteral("       CASE WHEN d.modelo_documento <> 55 AND v.retirada_diferente = 1 AND NVL(v.versao_modal, '0') NOT IN ('3.00', '4.00') THEN v.retirada_numero END \"nro_149\","),
         QStringLiteral("       CASE WHEN d.modelo_documento <> 55 AND v.retirada_diferente = 1 AND NVL(v.versao_modal, '0') NOT IN ('3.00', '4.00') THEN v.retirada_bairro END \"xBairro_151\","),
         QStringLiteral("       CASE WHEN d.modelo_documento <> 55 AND v.retirada_diferente = 1 AND NVL(v.versao_modal, '0') NOT IN ('3.00', '4.00') THEN v.retirada_codigo_municipio END \"cMun_152\","),
         QStringLiteral("       CASE WHEN d.modelo_documento <> 55 AND v.retirada_diferente = 1 AND NVL(v.versao_modal, '0') NOT IN ('3.00', '4.00') THEN v.retirada_cidade END \"xMun_153\","),
         QStringLiteral("       CASE WHEN d.modelo_documento <> 55 AND v.retirada_diferente = 1 AND NVL(v.versao_modal, '0') NOT IN ('3.00', '4.00') THEN v.retirada_uf END \"uf_154\","),
         QStringLiteral("       CASE WHEN d.modelo_documento = 55 THEN d.nfe_chave_acesso END \"chave_156\","),
         QStringLiteral("       CASE WHEN d.modelo_documento = 55 THEN d.pin END \"pin_157\","),
         QStringLiteral("       d.id_cte_documento"),
         QStringLiteral("  FROM TALVO_FIS.CTE_DOCUMENTO d, TALVO_FIS.V_CTE v"),
         QStringLiteral(" WHERE v.id_cte = d.id_cte AND d.id_cte = :id_cte"),
         QStringLiteral("   AND d.modelo_documento IN (1, 4, 55) AND v.tipo_cte NOT IN (1, 2) AND v.tipo_servico NOT IN (3, 4)"),
         QStringLiteral(" ORDER BY d.id_cte_documento")},
        {{QStringLiteral("id_cte"), te.id_cte}});
    // mod_605 is NULL exactly for model 55, so it tells the two kinds apart without another
    // column: model 1 gives 01 and an InfNF block, model 55 gives NULL and an InfNFe block.
    const int mod = nf.nomes.indexOf(QStringLiteral("mod_605"));
    for (const QVariantList& v : nf.valores) {
        const QString parte = v[mod].isNull() ? QStringLiteral("InfNFe") : QStringLiteral("InfNF");
        te.CTe << QStringLiteral("incluir") + parte;
        escreverTagsTX2(te.CTe, LinhaTX2{nf.nomes, v});
        te.CTe << QStringLiteral("salvar") + parte;
    }
    // Models 0, 10 and 99, with the code padded to two digits (0 becomes 00) and a description for
    // 99 alone. This query reads the CTE table, so NVL is needed: a null type or service would
    // make the comparison unknown and drop the document.
    escreverParte(te, QStringLiteral("InfOutros"),
                  abrir({QStringLiteral("SELECT /*Q_TagsCTeInfOutros*/ LPAD(d.modelo_documento, 2, '0') \"tpDoc_159\","),
                         QStringLiteral("       CASE WHEN d.modelo_documento = 99 THEN 'Outros' END \"descOutros_160\","),
                         QStringLiteral("       d.numero \"nDoc_161\", TO_CHAR(d.data_emissao, 'YYYY-MM-DD') \"dEmi_162\","),
                         QStringLiteral("       TO_CHAR(d.valor_documento, 'FM9999999999990.00') \"vDocFisc_163\","),
                         QStringLiteral("       TO_CHAR(d.data_previsao_entrega, 'YYYY-MM-DD') \"dPrev_801\", d.id_cte_documento"),
                         QStringLiteral("  FROM TALVO_FIS.CTE_DOCUMENTO d, TALVO_FIS.CTE c"),
                         QStringLiteral(" WHERE c.id_cte = d.id_cte AND d.id_cte = :id_cte"),
                         QStringLiteral("   AND d.modelo_documento IN (0, 10, 99) AND NVL(c.tipo_cte, 0) <> 1"),
                         QStringLiteral("   AND NVL(c.tipo_servico, 0) NOT IN (3, 4)"),
                         QStringLiteral(" ORDER BY d.id_cte_documento")},
                        {{QStringLiteral("id_cte"), te.id_cte}}));
}

// The parts of the service price, with the name cut to 15 characters and a missing value sent as
// 0.00. A complement is left out because its components are written by
// gerarComponentesComplementoTX2CTe.
void TX2CTe::gerarComponentesTX2CTe(TCTe& te)
{
    escreverParte(te, QStringLiteral("Comp"),
                  abrir({QStringLiteral("SELECT /*Q_TagsCTeCompPrest*/ SUBSTR(m.nome, 1, 15) \"xNome_231\","),
                         QStringLiteral("       TO_CHAR(NVL(s.valor, 0), 'FM9999999999990.00') \"vComp_232\", s.id_cte_servico_componente"),
                         QStringLiteral("  FROM TALVO_FIS.CTE_SERVICO_COMPONENTE s, TALVO_FIS.CTE_COMPONENTE_TRANSPORTE t,"),
                         QStringLiteral("       TALVO_MAT.MATERIAL m, TALVO_FIS.CTE c"),
                         QStringLiteral(" WHERE t.id_cte_componente_transporte = s.id_cte_componente_transporte"),
                         QStringLiteral("   AND m.codigo_material = t.codigo_material AND c.id_cte = s.id_cte"),
                         QStringLiteral("   AND s.id_cte = :id_cte AND NVL(c.tipo_cte, 0) <> 1"),
                         QStringLiteral(" ORDER BY s.id_cte_servico_componente")},
                        {{QStringLiteral("id_cte"), te.id_cte}}));
}

// Cargo quantities with four decimals, 12.5 going out as 12.5000. The kind of measure comes from
// the unit's entry in the view and, when there is none, from the cargo row itself; the outer join
// keeps rows whose unit is not in the view.
void TX2CTe::gerarCargaTX2CTe(TCTe& te)
{
    escreverParte(te, QStringLiteral("infQ"),
                  abrir({QStringLiteral("SELECT /*Q_TagsCTeCarga*/ g.codigo_unidade \"cUnid_274\","),
                         QStringLiteral("       NVL(u.tipo_medida, g.tipo_medida) \"tpMed_275\","),
                         QStringLiteral("       TO_CHAR(NVL(g.quantidade, 0), 'FM999999999990.0000') \"qCarga_276\", g.id_cte_carga"),
                         QStringLiteral("  FROM TALVO_FIS.CTE_CARGA g, talvo_fis.v_cte_tipo_medida u, TALVO_FIS.CTE c"),
                         QStringLiteral(" WHERE u.codigo_unidade(+) = g.codigo_unidade AND c.id_cte = g.id_cte"),
                         QStringLiteral("   AND g.id_cte = :id_cte AND NVL(c.tipo_cte, 0) IN (0, 3)"),
                         QStringLiteral(" ORDER BY g.id_cte_carga")},
                        {{QStringLiteral("id_cte"), te.id_cte}}));
}

// Insurance is written for layouts before 3.00 and for normal and substitute CT-e. The endorsement
// number goes out for a normal CT-e alone, and a cargo value of 0 or null is left NULL rather than
// sent as 0.00.
void TX2CTe::gerarSeguroTX2CTe(TCTe& te)
{
    escreverParte(te, QStringLiteral("seg"),
                  abrir({QStringLiteral("SELECT /*Q_TagsCTeSeguro*/ s.responsavel_seguro \"respSeg_299\", s.nome_seguradora \"xSeg_300\","),
                         QStringLiteral("       s.numero_apolice \"nApol_301\","),
                         QStringLiteral("       CASE WHEN NVL(c.tipo_cte, 0) = 0 THEN s.numero_averbacao END \"nAver_302\","),
                         QStringLiteral("       CASE WHEN NVL(s.valor_carga, 0) <> 0 THEN TO_CHAR(s.valor_carga, 'FM9999999999990.00') END \"vCarga_675\","),
                         QStringLiteral("       s.id_cte_seguro"),
                         QStringLiteral("  FROM TALVO_FIS.CTE_SEGURO s, TALVO_FIS.CTE c"),
                         QStringLiteral(" WHERE c.id_cte = s.id_cte AND s.id_cte = :id_cte AND NVL(c.tipo_cte, 0) IN (0, 3)"),
                         QStringLiteral("   AND NVL(c.versao_modal, '0') NOT IN ('3.00', '4.00')"),
                         QStringLiteral(" ORDER BY s.id_cte_seguro")},
                        {{QStringLiteral("id_cte"), te.id_cte}}));
}

namespace {

// The previous documents' keys: the trip order's, or the CT-e's own without a trip order.
const QString ChavesAnteriores = QStringLiteral(
    "SELECT a.chave_acesso, c.id_cte FROM TALVO_FIS.CTE c, talvo_fis.viagem_pedido_docanterior a"
    " WHERE a.id_cte_viagem_pedido = c.id_cte_viagem_pedido AND c.id_cte = :id_cte AND a.chave_acesso IS NOT NULL"
    " UNION ALL"
    " SELECT a.chave_acesso, c.id_cte FROM TALVO_FIS.CTE c, talvo_fis.cte_docanterior a"
    " WHERE a.id_cte = c.id_cte AND c.id_cte_viagem_pedido IS NULL AND c.id_cte = :id_cte AND a.chave_acesso IS NOT NULL");

} // namespace

// Writes the issuer of the previous documents with their keys nested inside its block. Both
// queries draw on ChavesAnteriores, whose two halves cannot both match: one needs the CT-e to have
// a trip order, the other needs it to have none.
void TX2CTe::gerarDocumentoAnteriorTX2CTe(TCTe& te)
{
    // the party named by the role, or the issuer found by the CNPJ inside the key
    QStringList papel;
    // Indexed by emissor_doc_anterior_papel, 0 for the sender up to 4 for the taker.
    const char* papeis[] = {"remetente", "expedidor", "recebedor", "destinatario", "tomador"};
    // The order of the fields fixes papel[0] to papel[3], which the query below puts under
    // CNPJ_284, IE_286, UF_287 and xNome_288.
    for (const QString& campo : {QStringLiteral("cnpj"), QStringLiteral("ie"), QStringLiteral("uf"), QStringLiteral("nome")}) {
        QString c = QStringLiteral("CASE WHEN v.emissor_doc_anterior_papel IS NULL THEN ");
        // Characters 7 to 20 of an access key are the issuer's CNPJ, so it needs no lookup. The
        // other three fields come from the entity whose CNPJ matches; MAX yields a single value
        // even if several entities share it, or NULL if none does.
        c += campo == QLatin1String("cnpj") ? QStringLiteral("SUBSTR(k.chave_acesso, 7, 14)")
                                            : QStringLiteral("(SELECT MAX(e.%1) FROM TALVO_VEN.ENTIDADE e"
                                                             " WHERE TALVO.SO_ALFANUMERICO(e.cpf_cnpj, 14) = SUBSTR(k.chave_acesso, 7, 14))")
                                                  .arg(campo == QLatin1String("ie")   ? QStringLiteral("rg_inscricao")
                                                       : campo == QLatin1String("uf") ? QStringLiteral("uf")
                                                                                      : QStringLiteral("nome"));
        c += QStringLiteral(" ELSE CASE v.emissor_doc_anterior_papel");
        for (int i = 0; i < 5; ++i)
            c += QStringLiteral(" WHEN %1 THEN v.%2_%3").arg(i).arg(QLatin1String(papeis[i])).arg(campo);
        papel << c + QStringLiteral(" END END");
    }
    const Linhas emissor = abrir(
        {QStringLiteral("SELECT /*Q_CTeDocAnteeriorEmissor*/ ") + papel[0] + QStringLiteral(" \"CNPJ_284\","),
         QStringLiteral("       ") + papel[1] + QStringLiteral(" \"IE_286\","),
         QStringLiteral("       ") + papel[2] + QStringLiteral(" \"UF_287\","),
         QStringLiteral("       ") + papel[3] + QStringLiteral(" \"xNome_288\", MAX(v.id_cte) id_cte"),
         QStringLiteral("  FROM TALVO_FIS.V_CTE v, (") + ChavesAnteriores + QStringLiteral(") k"),
         QStringLiteral(" WHERE k.id_cte = v.id_cte AND v.tipo_servico NOT IN (3, 4)"),
         QStringLiteral(" GROUP BY ") + papel.join(QStringLiteral(", "))},
        {{QStringLiteral("id_cte"), te.id_cte}});
    // No previous document, or a service of type 3 or 4: the part is left out and the keys are not
    // read.
    if (emissor.valores.empty())
        return;
    // Read once, outside the loop; the list is written whole inside the block of each issuer that
    // goes out.
    const Linhas chaves = abrir({QStringLiteral("SELECT /*Q_CteDocAnterior*/ k.chave_acesso \"chCTe_1410\", k.id_cte FROM (")
                                     + ChavesAnteriores + QStringLiteral(") k ORDER BY 1")},
                                {{QStringLiteral("id_cte"), te.id_cte}});
    for (const QVariantList& v : emissor.valores) {
        te.CTe << QStringLiteral("incluiremiDocAnt");
        escreverTagsTX2(te.CTe, LinhaTX2{emissor.nomes, v});
        escreverParte(te, QStringLiteral("idDocAntEle"), chaves);
        te.CTe << QStringLiteral("salvaremiDocAnt");
        if (!todosEmissoresDocAnterior)
            break;
    }
}

// Service 4 sends the previous keys in this block, while gerarDocumentoAnteriorTX2CTe shuts
// services 3 and 4 out; so a key appears in one of the two parts and for service 3 in neither.
void TX2CTe::gerarMultimodalTX2CTe(TCTe& te)
{
    escreverParte(te, QStringLiteral("infCTeMultimodal"),
                  abrir({QStringLiteral("SELECT /*Q_TagsCTeDocMultimodal*/ k.chave_acesso \"ChCTeMultimodal_1415\", k.id_cte"),
                         QStringLiteral("  FROM (") + ChavesAnteriores + QStringLiteral(") k, TALVO_FIS.CTE c"),
                         QStringLiteral(" WHERE c.id_cte = k.id_cte AND c.tipo_servico = 4 ORDER BY 1")},
                        {{QStringLiteral("id_cte"), te.id_cte}}));
}

// For complement CT-e (type 1). The first half of the query gives the rows of cte_complemento
// under chave_467 with their own id; the second, for layout 4.00, gives the view's key under
// chCTE_1414 with id 0. Sorting by id downwards puts that row last.
void TX2CTe::gerarComplementoTX2CTe(TCTe& te)
{
    const Linhas l = abrir(
        {QStringLiteral("SELECT /*Q_TagsCTeComplemento*/ * FROM ("),
         QStringLiteral("SELECT m.chave_acesso \"chave_467\", NULL \"chCTE_1414\", m.id_cte_complemento"),
         QStringLiteral("  FROM talvo_fis.cte_complemento m, TALVO_FIS.CTE c"),
         QStringLiteral(" WHERE c.id_cte = m.id_cte AND m.id_cte = :id_cte AND c.tipo_cte = 1"),
         QStringLiteral("UNION ALL"),
         QStringLiteral("SELECT NULL, v.chave_acesso_complemento, 0 FROM TALVO_FIS.V_CTE v"),
         QStringLiteral(" WHERE v.id_cte = :id_cte AND v.tipo_cte = 1 AND v.versao_modal = '4.00'"),
         QStringLiteral("   AND v.chave_acesso_complemento IS NOT NULL) t ORDER BY 3 DESC")},
        {{QStringLiteral("id_cte"), te.id_cte}});
    // The id is the last column of the query; a column added behind it would break the test in the
    // loop.
    const int id = l.nomes.size() - 1;
    for (const QVariantList& v : l.valores) {
        te.CTe << QStringLiteral("incluirinfCTeComp");
        escreverTagsTX2(te.CTe, LinhaTX2{l.nomes, v});
        te.CTe << QStringLiteral("salvarinfCTeComp");
        // The id 0 marks the row that comes from the view, which has no component rows of its own
        // to look up.
        if (v[id].toInt() > 0)
            gerarComponentesComplementoTX2CTe(te, v[id].toInt());
    }
}

// Takes the id of the complement row, not of the CT-e. Its blocks follow the salvar line of the
// complement they belong to.
void TX2CTe::gerarComponentesComplementoTX2CTe(TCTe& te, int idCteComplemento)
{
    escreverParte(te, QStringLiteral("compComp"),
                  abrir({QStringLiteral("SELECT /*Q_TagsCTeComplementoCompPrest*/ m.nome \"xNome_471\","),
                         QStringLiteral("       TO_CHAR(NVL(k.valor, 0), 'FM9999999999990.00') \"vComp_472\", k.id_cte_complemento_componente"),
                         QStringLiteral("  FROM talvo_fis.cte_complemento_componente k, TALVO_MAT.MATERIAL m"),
                         QStringLiteral(" WHERE m.codigo_material = k.codigo_material AND k.id_cte_complemento = :id_cte_complemento"),
                         QStringLiteral(" ORDER BY k.id_cte_complemento_componente")},
                        {{QStringLiteral("id_cte_complemento"), idCteComplemento}}));
}

// Toll vouchers, under the same limits as the insurance: layouts before 3.00, types 0 and 3. The
// CNPJ columns pass through SO_ALFANUMERICO for 14 characters.
void TX2CTe::gerarValePedagioTX2CTe(TCTe& te)
{
    escreverParte(te, QStringLiteral("valePed"),
                  abrir({QStringLiteral("SELECT /*Q_TagsCTeValePedagio*/ TALVO.SO_ALFANUMERICO(p.cnpj_fornecedor, 14) \"CNPJForn_1002\","),
                         QStringLiteral("       p.numero_compra \"nCompra_1003\", TALVO.SO_ALFANUMERICO(p.cnpj_pagador, 14) \"CNPJPg_1004\","),
                         QStringLiteral("       p.id_cte_vale_pedagio"),
                         QStringLiteral("  FROM talvo_fis.cte_vale_pedagio p, TALVO_FIS.CTE c"),
                         QStringLiteral(" WHERE c.id_cte = p.id_cte AND p.id_cte = :id_cte AND NVL(c.tipo_cte, 0) IN (0, 3)"),
                         QStringLiteral("   AND NVL(c.versao_modal, '0') NOT IN ('3.00', '4.00')"),
                         QStringLiteral(" ORDER BY p.id_cte_vale_pedagio")},
                        {{QStringLiteral("id_cte"), te.id_cte}}));
}

namespace {

// The vehicle columns of layouts before 3.00; the checks read them in every layout.
QStringList colunasVeiculo()
{
    // An axle type of 00 or none marks the traction vehicle (tpVeic 1), any other gives 0. The
    // owner's columns are filled for property type T alone, with the CPF or the CNPJ depending on
    // whether the owner is F or J. The last line ends in a comma because sqlVeiculos adds one more
    // column behind it.
    return {QStringLiteral("       t.codigo_equipamento \"cInt_332\", LPAD(t.renavam, 9, '0') \"renavam_333\", t.placa \"placa_334\","),
            QStringLiteral("       t.tara \"tara_335\", t.capacidade_kg \"capKG_336\", NVL(t.capacidade_m3, 0) \"capM3_337\","),
            QStringLiteral("       t.tipo_propriedade_veiculo \"tpProp_338\","),
            QStringLiteral("       CASE WHEN NVL(t.tipo_rodado, '00') = '00' THEN 1 ELSE 0 END \"tpVeic_339\","),
            QStringLiteral("       NVL(t.tipo_rodado, '00') \"tpRod_340\", NVL(t.tipo_carroceria, '00') \"tpCar_341\", t.uf \"uf_342\","),
            QStringLiteral("       CASE WHEN t.tipo_propriedade_veiculo = 'T' AND t.proprietario_tipo = 'F' THEN TALVO.SO_ALFANUMERICO(t.proprietario_cpf_cnpj, 11) END \"CPF_344\","),
            QStringLiteral("       CASE WHEN t.tipo_propriedade_veiculo = 'T' AND t.proprietario_tipo = 'J' THEN TALVO.SO_ALFANUMERICO(t.proprietario_cpf_cnpj, 14) END \"CNPJ_345\","),
            QStringLiteral("       CASE WHEN t.tipo_propriedade_veiculo = 'T' THEN LPAD(t.proprietario_rntrc, 8, '0') END \"RNTRC_346\","),
            QStringLiteral("       CASE WHEN t.tipo_propriedade_veiculo = 'T' THEN t.proprietario_nome END \"xNome_347\","),
            QStringLiteral("       CASE WHEN t.tipo_propriedade_veiculo = 'T' THEN CASE WHEN UPPER(t.proprietario_ie) LIKE 'ISENT%' THEN 'ISENTO' ELSE TALVO.SO_NUMERO(t.proprietario_ie) END END \"IE_348\","),
            QStringLiteral("       CASE WHEN t.tipo_propriedade_veiculo = 'T' THEN t.proprietario_uf END \"UF_349\","),
            QStringLiteral("       CASE WHEN t.tipo_propriedade_veiculo = 'T' THEN 2 END \"tpProp_350\", NULL \"xCampo_89\", NULL \"xTexto_90\",")};
}

// Shared by the text and by validaDadosCTe, so both see the same vehicles: those of types 0 and 3,
// in the order of their ids, which also settles which ones count as the first four.
QStringList sqlVeiculos()
{
    QStringList sql{QStringLiteral("SELECT /*Q_TagsCTeVeiculos*/")};
    sql << colunasVeiculo();
    sql << QStringLiteral("       t.id_cte_veiculo")
        << QStringLiteral("  FROM TALVO_FIS.CTE_VEICULO t, TALVO_FIS.CTE c")
        << QStringLiteral(" WHERE c.id_cte = t.id_cte AND t.id_cte = :id_cte AND NVL(c.tipo_cte, 0) IN (0, 3)")
        << QStringLiteral(" ORDER BY t.id_cte_veiculo");
    return sql;
}

} // namespace

// Before 3.00 a vehicle is a full veic block; in 3.00 and 4.00 only its plate goes out, as an
// observation. The layout is read apart from the vehicles because sqlVeiculos does not select it.
void TX2CTe::gerarVeiculosTX2CTe(TCTe& te)
{
    Linhas l = abrir(sqlVeiculos(), {{QStringLiteral("id_cte"), te.id_cte}});
    const Linhas versao = abrir({QStringLiteral("SELECT NVL(c.versao_modal, '0'), c.id_cte FROM TALVO_FIS.CTE c WHERE c.id_cte = :id_cte")},
                                {{QStringLiteral("id_cte"), te.id_cte}});
    const QString ver = versao.valores.empty() ? QString() : versao.valores[0][0].toString();
    const bool obs = ver == QLatin1String("3.00") || ver == QLatin1String("4.00");
    // at most four vehicles, the first ones, traction (tpVeic 1) first
    if (l.valores.size() > 4)
        l.valores.resize(4);
    const int placa = l.nomes.indexOf(QStringLiteral("placa_334")), tp = l.nomes.indexOf(QStringLiteral("tpVeic_339"));
    // Sorting after the cut reorders the four kept rows without changing which they are. A stable
    // sort keeps vehicles of the same kind in id order: tpVeic 0, 1, 0 becomes 1, 0, 0 with the
    // two trailers as they were.
    if (!obs)
        std::stable_sort(l.valores.begin(), l.valores.end(),
                         [tp](const QVariantList& a, const QVariantList& b) { return a[tp].toInt() > b[tp].toInt(); });
    for (const QVariantList& v : l.valores) {
        if (obs) {
            te.CTe << QStringLiteral("incluirObsCont") << QStringLiteral("xCampo_89=PLACA");
            // A vehicle whose plate gives no value keeps its observation block but without the
            // text line.
            if (const auto p = valorTX2(v[placa]))
                te.CTe << QStringLiteral("xTexto_90=") + *p;
            te.CTe << QStringLiteral("salvarObsCont");
        } else {
            te.CTe << QStringLiteral("incluirveic");
            escreverTagsTX2(te.CTe, LinhaTX2{l.nomes, v});
            te.CTe << QStringLiteral("salvarveic");
        }
    }
}

// The query fills either the driver columns (before 3.00, with the CPF) or an observation named
// MOTORISTA that holds the name alone (3.00 and 4.00). Complements and annulments get neither.
void TX2CTe::gerarMotoristasTX2CTe(TCTe& te)
{
    const Linhas l = abrir(
        {QStringLiteral("SELECT /*Q_TagsCTeMotoristas*/"),
         QStringLiteral("       CASE WHEN NVL(c.versao_modal, '0') NOT IN ('3.00', '4.00') THEN m.nome END \"xNome_354\","),
         QStringLiteral("       CASE WHEN NVL(c.versao_modal, '0') NOT IN ('3.00', '4.00') THEN TALVO.SO_ALFANUMERICO(m.cpf, 11) END \"CPF_355\","),
         QStringLiteral("       CASE WHEN c.versao_modal IN ('3.00', '4.00') THEN 'MOTORISTA' END \"xCampo_89\","),
         QStringLiteral("       CASE WHEN c.versao_modal IN ('3.00', '4.00') THEN m.nome END \"xTexto_90\", m.id_cte_motorista"),
         QStringLiteral("  FROM talvo_fis.cte_motorista m, TALVO_FIS.CTE c"),
         QStringLiteral(" WHERE c.id_cte = m.id_cte AND m.id_cte = :id_cte AND NVL(c.tipo_cte, 0) IN (0, 3)"),
         QStringLiteral(" ORDER BY m.id_cte_motorista")},
        {{QStringLiteral("id_cte"), te.id_cte}});
    // xCampo_89 is NULL in the layouts before 3.00, so it also tells which kind of block the row
    // belongs in.
    const int campo = l.nomes.indexOf(QStringLiteral("xCampo_89"));
    for (const QVariantList& v : l.valores) {
        const QString parte = v[campo].isNull() ? QStringLiteral("moto") : QStringLiteral("ObsCont");
        te.CTe << QStringLiteral("incluir") + parte;
        escreverTagsTX2(te.CTe, LinhaTX2{l.nomes, v});
        te.CTe << QStringLiteral("salvar") + parte;
    }
}

// Adds the line with the billing addresses of the taker. Addresses of other types are ignored, and
// a missing one is reported in the log without stopping the text.
void TX2CTe::incluirEmailDestinatarioTX2CTe(TCTe& te)
{
    // the party the CT-e's taker role names, with its billing addresses (Q_EnvEmail)
    QString papel = QStringLiteral("CASE c.tomador_papel");
    // Both arrays are indexed by tomador_papel and must stay in step: the first gives the column
    // with the entity's id, the second the word shown in the log.
    const char* colunas[] = {"remetente_id_entidade", "expedidor_id_entidade", "recebedor_id_entidade",
                             "destinatario_id_entidade", "tomador_id_entidade"};
    const char* nomes[] = {"Remetente", "Expedidor", "Recebedor", "Destinatario", "Tomador"};
    QString entidade = QStringLiteral("CASE c.tomador_papel");
    for (int i = 0; i < 5; ++i) {
        papel += QStringLiteral(" WHEN %1 THEN c.%2").arg(i).arg(QLatin1String(colunas[i]));
        entidade += QStringLiteral(" WHEN %1 THEN '%2'").arg(i).arg(QLatin1String(nomes[i]));
    }
    papel += QStringLiteral(" END");
    entidade += QStringLiteral(" END");
    // The (+) on the address type as well as on the id keeps an entity that has no billing
    // address: it comes back once with a null e-mail, and that row is what triggers the messages
    // below.
    const Linhas l = abrir(
        {QStringLiteral("SELECT /*Q_EnvEmail*/ ") + entidade + QStringLiteral(" ENTIDADE, e.id_entidade, e.nome, m.email"),
         QStringLiteral("  FROM TALVO_FIS.CTE c, TALVO_VEN.ENTIDADE e, TALVO_VEN.ENTIDADE_EMAIL m"),
         QStringLiteral(" WHERE e.id_entidade = ") + papel,
         QStringLiteral("   AND m.id_entidade(+) = e.id_entidade AND m.tipo_mail(+) = 'FA'"),
         QStringLiteral("   AND c.id_cte = :id_cte"),
         QStringLiteral(" ORDER BY m.id_entidade_email")},
        {{QStringLiteral("id_cte"), te.id_cte}});
    QStringList lista;
    for (const QVariantList& v : l.valores) {
        const QString email = v[3].toString().trimmed();
        if (!email.isEmpty()) {
            lista << email;
            continue;
        }
        log(QStringLiteral("Email não enviado ao ") + v[0].toString(), kCorErro);
        log(QStringLiteral("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\""), kCorErro);
        log(v[0].toString() + QStringLiteral(": ") + v[1].toString() + QStringLiteral(" - ") + v[2].toString(), kCorErro);
    }
    // Written in any case, with nothing behind the equals sign when no address was found; several
    // addresses are joined by commas.
    te.CTe << QStringLiteral("emaildestinatario=") + lista.join(u',');
}

// An exception from the update is swallowed: te.CTe is already complete by then, so the CT-e can
// go on without its stored copy.
void TX2CTe::gravarTX2CTe(const TCTe& te)
{
    // the stored copy is for the user's reference only
    try {
        db::Query q;
        q.SetDatabase(banco_ ? banco_ : &frame::Data_Base());
        q.SQL().setLines({QStringLiteral(" update talvo_fis.cte "), QStringLiteral("    set arquivo_tx2 = :tx2 "),
                          QStringLiteral("  where id_cte = :id_cte ")});
        q.ParamByName(QStringLiteral("tx2"))->SetAsMemo(te.CTe.join(QStringLiteral("\r\n")));
        q.ParamByName(QStringLiteral("id_cte"))->SetAsInteger(te.id_cte);
        q.ExecSQL();
    } catch (const std::exception&) {
    }
}

// Checks a CT-e before it is sent and returns false after at least one call to erro. It goes
// through all checks instead of stopping at the first, so the user sees the whole list at once.
// documento is used for the messages alone.
bool TX2CTe::validaDadosCTe(const QString& documento, int idCte)
{
    bool resultado = true;
    bool primeiro = true;
    // The one place that turns the result to false. The first error also puts an empty line into
    // the log, to set this CT-e apart from what was logged before.
    const auto erro = [&](const QString& texto) {
        if (primeiro)
            log(QString(), kCorErro);
        primeiro = false;
        log(QStringLiteral("ERRO TAG CTe ") + documento + texto, kCorErro);
        resultado = false;
    };
    const Linhas veiculos = abrir(sqlVeiculos(), {{QStringLiteral("id_cte"), idCte}});
    // This message goes straight to log and not through erro, so it does not turn the result to
    // false.
    if (veiculos.valores.empty())
        log(QStringLiteral("ERRO CTE: ") + documento + QStringLiteral(". É necessário informar um veículo."), kCorProgresso);
    const int placa = veiculos.nomes.indexOf(QStringLiteral("placa_334")), cap = veiculos.nomes.indexOf(QStringLiteral("capKG_336")),
              ufPlaca = veiculos.nomes.indexOf(QStringLiteral("uf_342")), ufDono = veiculos.nomes.indexOf(QStringLiteral("UF_349"));
    for (const QVariantList& v : veiculos.valores) {
        const QString p = v[placa].toString();
        // Counts characters of the value as text: 100000 has six and passes, 1000000 has seven and
        // is reported.
        if (v[cap].toString().size() > 6)
            erro(QStringLiteral(".O campo Capacidade (KG) do Veículo ") + p + QStringLiteral(" ultrapassou 6 caracteres."));
        if (!UFValida(v[ufPlaca].toString()))
            erro(QStringLiteral(".O campo UF Placa do Veículo ") + p + QStringLiteral(" está incorreto."));
        if (!UFValida(v[ufDono].toString()))
            erro(QStringLiteral(".O campo UF do Proprietário do Veículo ") + p + QStringLiteral(" está incorreto."));
    }
    // The hash parameter must be bound because the SQL names it; no check below reads that column,
    // so it is left empty.
    const Linhas tags = abrir(sqlTagsCTe(), {{QStringLiteral("id_cte"), idCte}, {QStringLiteral("hashCSRT"), QString()}});
    // Without a main row there is nothing more to check, and the outcome of the vehicle checks
    // stands.
    if (tags.valores.empty())
        return resultado;
    const QStringList& rot = rotulosTagsCTe();
    // Looks a column up by label. The label must be in rotulosTagsCTe, since indexOf gives -1 for
    // an unknown one and that would index outside the row.
    const auto campo = [&](const char* nome) { return tags.valores[0][rot.indexOf(QLatin1String(nome))].toString().trimmed(); };
    // Tests for null rather than for empty text: a situation column is non-null just for the ICMS
    // group that applies, so the three blocks below exclude one another and under Simples Nacional
    // none of them runs.
    const auto presente = [&](const char* nome) { return !tags.valores[0][rot.indexOf(QLatin1String(nome))].isNull(); };
    const QString base = QStringLiteral(".O campo Base de Cálculo ICMS deverá ser preenchido."),
                  aliquota = QStringLiteral(".O campo Alíquota ICMS deverá ser preenchido."),
                  valor = QStringLiteral(".O campo Valor Imposto ICMS deverá ser preenchido.");
    // Situation 00. An amount of zero was formatted as 0.00 and passes; what is reported is a
    // column that is null in the database.
    if (presente("cst_609")) {
        if (campo("vBC_610").isEmpty())
            erro(base);
        if (campo("pICMS_611").isEmpty())
            erro(aliquota);
        if (campo("vICMS_612").isEmpty())
            erro(valor);
    }
    // Situation 20, the one with a reduced base. Here the reduction itself may not be zero either,
    // hence the extra comparison with 0.00, the form that taxa gives to 0.
    if (presente("cst_613")) {
        if (campo("pRedBC_614").isEmpty() || campo("pRedBC_614") == QLatin1String("0.00"))
            erro(QStringLiteral(".O campo Alíquota Redução ICMS deverá ser preenchido."));
        if (campo("vBC_615").isEmpty())
            erro(base);
        if (campo("pICMS_616").isEmpty())
            erro(aliquota);
        if (campo("vICMS_617").isEmpty())
            erro(valor);
    }
    // Situation 60, whose base, value and rate sit under the labels of tax already withheld.
    if (presente("cst_619")) {
        if (campo("vBCSTRet_620").isEmpty())
            erro(base);
        if (campo("vICMSSTRet_621").isEmpty())
            erro(valor);
        if (campo("pICMSSTRet_622").isEmpty())
            erro(aliquota);
    }
    return resultado;
}

} // namespace talvo::edoc
