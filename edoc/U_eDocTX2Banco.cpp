/*
 * Reads one NF-e from the Oracle tables and returns it as labelled rows, whose columns become the
 * TX2 tags. Header and items are selected through fixed label lists: a map gives the SQL
 * expression for each label, colunas builds the select list from both, and linhas reads the result
 * back by position. The smaller groups name their tags with quoted column aliases instead. itens
 * stores the note's id in notaAtual_, and the methods that receive just an item id depend on it
 * for the note, so itens has to run before them. The free gerar functions append their lines
 * straight to the target list, and the class forwards to them.
 */
#include "edoc/U_eDocTX2Banco.h"
#include "edoc/U_eDocServicos.h"

#include "frame/U_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "edoc/U_eDocManager.h"
#include "edoc/U_eDocTX2Grupos.h"

#include <QMap>

#include <algorithm>

namespace talvo::edoc {

// The order here is both the order of the select list and the order in which the tags are written.
// id_nota stands last because the last column is the row's key and is not written; a label added
// after it would take its place as key and put id_nota into the text. A label with no expression
// in cabecalho is selected as NULL, so it can be listed before it is supported.
const QStringList& rotulosCabecalhoNFe()
{
    // The pieces are joined by the compiler and then split at each blank, so every piece but the
    // last has to end in one blank. Without it the last label of one piece and the first of the
    // next would fuse into one unknown label; with two blanks an empty label would appear and
    // break the select list.
    static const QStringList r = QStringLiteral(
        "versao_A02 ID_A03 cUF_B02 cNF_B03 natOp_B04 indPag_B05 mod_B06 serie_B07 nNF_B08 dEmi_B09 dhEmi_B09 dSaiEnt_B10 "
        "dhSaiEnt_B10 hSaiEnt_B10a tpNF_B11 cMunFG_B12 tpImp_B21 tpEmis_B22 cDV_B23 tpAmb_B24 finNFe_B25 indFinal_B25a "
        "indPres_B25b indIntermed_b25c procEmi_B26 verProc_B27 dhCont_B28 xJust_B29 CNPJ_C02 CPF_C02a xNome_C03 xFant_C04 "
        "xLgr_C06 nro_C07 xCpl_C08 xBairro_C09 cMun_C10 xMun_C11 UF_C12 CEP_C13 cPais_C14 xPais_C15 fone_C16 IE_C17 IEST_C18 "
        "CRT_C21 CNPJ_E02 CPF_E03 idEstrangeiro_E03a xNome_E04 indIEDest_E16a xLgr_E06 nro_E07 xCpl_E08 xBairro_E09 cMun_E10 "
        "xMun_E11 UF_E12 CEP_E13 cPais_E14 xPais_E15 fone_E16 IE_E17 ISUF_E18 email_E19 vBC_W03 vICMS_W04 vICMSDeson_W04a "
        "vBCST_W05 vST_W06 vFCPST_W06a vFCPSTRet_W06b qBCMono_W06b1 vICMSMono_W06c qBCMonoReten_W06c1 vICMSMonoReten_W06d "
        "qBCMonoRet_W06d1 vICMSMonoRet_W06e vProd_W07 vFrete_W08 vSeg_W09 vDesc_W10 vII_W11 vIPI_W12 vIPIDevol_W12a vPIS_W13 "
        "vCOFINS_W14 vOutro_W15 vNF_W16 vTotTrib_W16a modFrete_X02 CNPJ_X04 CPF_X05 xNome_X06 IE_X07 xEnder_X08 xMun_X09 "
        "UF_X10 placa_X19 UF_X20 RNTC_X21 placa_X23 UF_X24 qVol_X27 esp_X28 marca_X29 pesoL_X31 pesoB_X32 nLacre_X34 "
        "infAdFisco_Z02 infCpl_Z03 impressora idDest_B11a vFCPUFDest_W04c vICMSUFDest_W04e vICMSUFRemet_W04g vFCP_W04h "
        "vServ_X12 vBCRet_X13 pICMSRet_X14 vICMSRet_X15 CFOP_X16 cMunFG_X17 CNPJ_ZD02 XCONTATO_ZD04 EMAIL_ZD05 FONE_ZD06 "
        "idCSRT_ZD08 hashCSRT_ZD09 id_nota")
                                  .split(u' ');
    return r;
}

// The item counterpart of the header list, with id_item_nota as the key in last place. itens uses
// it twice, to build the select list and to name the values read back, so both sides stay aligned
// when a label is added or moved.
const QStringList& rotulosItemNFe()
{
    // Labels are matched with the keys of the expression map letter by letter, case included, and
    // their case is uneven: pPis_Q08 beside vPIS_Q09, pcofins_S08, vBCFCPUfDest_NA04. An
    // expression stored under another spelling raises no error; its column is simply selected as
    // NULL and the tag goes missing.
    static const QStringList r = QStringLiteral(
        "nItem_H02 cProd_I02 cEAN_I03 cBarra_I03a xProd_I04 NCM_I05 CEST_I05c indEscala_I05d CNPJFab_I05e cBenef_I05f "
        "EXTIPI_I06 CFOP_I08 uCom_I09 qCom_I10 vUnCom_I10a vProd_I11 cEANTrib_I12 cBarraTrib_I71 uTrib_I13 qTrib_I14 "
        "vUnTrib_I14a vFrete_I15 vSeg_I16 vDesc_I17 vOutro_I17a indTot_I17b pDevol_UA02 vIPIDevol_UA04 infAdProd_V01 "
        "orig_N11 CST_N12 modBC_N13 vBC_N15 pICMS_N16 vICMS_N17 vBCFCP_N17a pFCP_N17b vFCP_N17c vBCFCPST_N23a pFCPST_N23b "
        "vFCPST_N23d pST_N26a vICMSSubstituto_N26b vBCFCPSTRet_N27a pFCPSTRet_N27b vFCPSTRet_N27d vICMSDeson_N28a "
        "qBCMono_N37a adRemICMS_N38 vICMSMono_N39 modBCST_N18 pMVAST_N19 vBCST_N21 pICMSST_N22 vICMSST_N23 "
        "qBCMonoReten_N39a adRemICMSReten_N40 vICMSMonoReten_N41 pRedAdRem_N47 motRedAdRem_N48 pRedBC_N14 pRedBCST_N20 "
        "motDesICMS_N28 indDeduzDeson_N28b cBenefRBC_N14a VICMSOP_N16A PDIF_N16B VICMSDIF_N16C vICMSMonoOP_N41a pDif_n42 "
        "vICMSMonoDif_N43 vBCSTRet_N26 vICMSSTRet_N27 vBCSTDest_N31 vICMSSTDest_N32 vICMSDeson_N27a qBCMonoRet_N43a "
        "adRemICMSRet_N44 vICMSMonoRet_N45 CSOSN_N12a pCredSN_N29 vCredICMSSN_N30 cEnq_O06 CST_O09 vBC_O10 pIPI_O13 "
        "vIPI_O14 vBC_P02 vDespAdu_P03 vII_P04 vIOF_P05 CST_Q06 vBC_Q07 pPis_Q08 vPIS_Q09 qBCProd_Q10 vAliqProd_Q11 "
        "CST_S06 vBC_S07 pcofins_S08 vcofins_S11 qBCProd_S09 vAliqProd_S10 cProdANP_L102 UFCons_L120 vTotTrib_M02 "
        "UFCons_LA06 cProdANP_LA02 descANP_LA03 pBio_LA17 nRECOPI_LB01 vBCUFDest_NA03 vBCFCPUfDest_NA04 pFCPUFDest_NA05 "
        "pICMSUFDest_NA07 pICMSInter_NA09 pICMSInterPart_NA11 vFCPUFDest_NA13 vICMSUFDest_NA15 vICMSUFRemet_NA17 xPED_I30 "
        "nItemPed_I31 xPED_I60 nItemPed_I61 id_item_nota")
                                  .split(u' ');
    return r;
}

namespace {

// The select list: each label in order, from its expression or Null.
QStringList colunas(const QStringList& rotulos, const QMap<QString, QString>& expressoes)
{
    // For serie_B07 with the expression n.serie this gives the line: n.serie "serie_B07", with a
    // comma after it. The double quotes keep the label's mixed case in Oracle. Map entries whose
    // key is not among the labels are ignored.
    QStringList linhas;
    // The comma depends on the position, so the last label gets none and the FROM line can follow
    // directly.
    for (int i = 0; i < rotulos.size(); ++i)
        linhas << QStringLiteral("       ") + expressoes.value(rotulos[i], QStringLiteral("NULL")) + QStringLiteral(" \"")
                + rotulos[i] + u'"' + (i + 1 < rotulos.size() ? QStringLiteral(",") : QString());
    return linhas;
}

// Expects a query already open, with at least as many columns as there are labels. Values are
// taken by position and the names come from the caller, not from the query, so the labels have to
// be in the very order of the select list.
std::vector<LinhaTX2> linhas(db::Query& q, const QStringList& rotulos)
{
    std::vector<LinhaTX2> r;
    // The end is tested before a row is read, so a query without rows gives an empty vector rather
    // than a row of Nulls.
    for (; !q.Eof(); q.Next()) {
        LinhaTX2 l;
        l.nomes = rotulos;
        for (int i = 0; i < rotulos.size(); ++i)
            l.valores << q.Fields()[i]->Value();
        r.push_back(l);
    }
    return r;
}

} // namespace

// The pointer is kept as given. A null one is not replaced here: the queries of this class choose
// frame::Data_Base() at the moment they run.
FonteTX2NFeBanco::FonteTX2NFeBanco(db::Database* banco)
    : banco_(banco)
{
}

namespace {

// The text carries its own single quotes because it is pasted into SQL as a literal. FM drops the
// padding, the 0 before the point keeps a leading zero and the point does not follow the session's
// settings: 0.5 becomes 0.50 and 1234.5 becomes 1234.50.
const QString Dinheiro = QStringLiteral("'FM9999999999990.00'");

// Turns Null into 0.00, so a tag built with this is written even when the column is empty. Where a
// tag must be left out, the call is wrapped in a CASE without ELSE, which gives Null.
QString dinheiro(const QString& expr)
{
    return QStringLiteral("TO_CHAR(NVL(") + expr + QStringLiteral(", 0), ") + Dinheiro + u')';
}

// A group's field when the item's situation is one of the list.
QString quando(const QString& cst, const QString& lista, const QString& expr)
{
    // All three arguments are SQL text, and the list brings its own quotes. With the item's
    // two-digit situation, the list '10', '30', '70' and the expression 4, an item in situation 10
    // gets 4 and one in situation 40 gets Null, because there is no ELSE; a Null value writes no
    // tag.
    return QStringLiteral("CASE WHEN ") + cst + QStringLiteral(" IN (") + lista + QStringLiteral(") THEN ") + expr
        + QStringLiteral(" END");
}

// A column of the outgoing note's item behind a line of the item view (alias x). The note
// must be that item's: a note typed in the NF-e numbers its lines by its own ids.
QString colunaSaida(const QString& coluna)
{
    // The result is a scalar subquery in parentheses, ready to stand wherever an expression can.
    // It refers to x.id_nota_fiscal and x.nitem, so the query that receives it must name the item
    // view x. For a note of another origin, or an item that is not found, it gives Null, which the
    // callers cover with NVL or a CASE.
    return QStringLiteral("(SELECT s.") + coluna
        + QStringLiteral(" FROM TALVO_VEN.ITEM_SAIDA_PRODUTO s, TALVO_NFE.NOTA_FISCAL nf WHERE nf.id_nota_fiscal = x.id_nota_fiscal"
                         " AND nf.origem = 'NS' AND s.id_item_saida_produto = x.nitem AND s.sequencial_nota_saida = nf.sequencial_nota)");
}

// The codes of a Simples Nacional issuer's item situation.
const QString kCodigosCsosn = QStringLiteral("'101', '102', '103', '201', '202', '203', '300', '400', '500', '900'");

// A Simples Nacional issuer's item situation: the outgoing item's own CSOSN; the items of
// other notes (incoming, typed in the NF-e) keep it as their three-digit situation.
QString csosnDoItem()
{
    // An outgoing item with codigo_csosn 102 gives 102 whatever x.cst holds. Without one, an x.cst
    // of 101 is taken as the CSOSN itself, while 00 is padded to 000, is not in the list and gives
    // Null. Like colunaSaida, it needs the alias x.
    return QStringLiteral("NVL(") + colunaSaida(QStringLiteral("codigo_csosn")) + QStringLiteral(", CASE WHEN LPAD(x.cst, 3, '0') IN (")
        + kCodigosCsosn + QStringLiteral(") THEN LPAD(x.cst, 3, '0') END)");
}

} // namespace

// Prepares and opens a query the caller owns, in the order database, text, parameters, Open;
// parameters can be set only once the text that names them is there. The same query comes back,
// positioned at its first row if it has one.
db::Query& FonteTX2NFeBanco::abrir(db::Query& q, const QStringList& sql, const QMap<QString, QVariant>& parametros)
{
    q.SetDatabase(banco_ ? banco_ : &frame::Data_Base());
    q.SQL().setLines(sql);
    for (auto it = parametros.begin(); it != parametros.end(); ++it) {
        // An int is bound as a number and anything else as text. A caller that passes a 64-bit or
        // floating value would therefore bind a string, and Oracle would have to convert it in the
        // comparison.
        if (it.value().typeId() == QMetaType::Int)
            q.ParamByName(it.key())->SetAsInteger(it.value().toInt());
        else
            q.ParamByName(it.key())->SetAsString(it.value().toString());
    }
    q.Open();
    return q;
}

// Whether the note has an item of the ICMS situations given (max(id) labelled existe).
bool FonteTX2NFeBanco::existeCst(int idNota, const QString& lista)
{
    // The list is pasted into the statement rather than bound, so it has to be quoted literals
    // written in the code. LPAD makes 02 and 002 compare alike.
    db::Query q;
    abrir(q,
          {QStringLiteral("SELECT MAX(t.id_nota_fiscal) existe FROM TALVO_NFE.ITEM_NOTA t"),
           QStringLiteral(" WHERE t.id_nota_fiscal = :id_nota AND LPAD(t.cst_icms, 3, '0') IN (") + lista + u')'},
          {{QStringLiteral("id_nota"), idNota}});
    // MAX without GROUP BY returns one row even when no item matches, so the answer lies in
    // whether that value is Null; testing for the end of the rows alone would report every note as
    // having the situation.
    return !q.Eof() && !q.Fields()[0]->IsNull();
}

// The lines of an invoiced or incoming note are not copied to the NF-e's own items, so a
// Simples Nacional item with its own ICMS (CSOSN 900) is looked for among the items sent.
bool FonteTX2NFeBanco::existeCsosn900(int idNota)
{
    // The view needs the alias x here because csosnDoItem builds its expression on that name. The
    // result is read as in existeCst: one row, Null when no item has the code.
    db::Query q;
    abrir(q,
          {QStringLiteral("SELECT MAX(x.id_nota_fiscal) existe FROM TALVO_NFE.VW_ITEM_NFE2 x"),
           QStringLiteral(" WHERE x.id_nota_fiscal = :id_nota AND ") + csosnDoItem() + QStringLiteral(" = '900'")},
          {{QStringLiteral("id_nota"), idNota}});
    return !q.Eof() && !q.Fields()[0]->IsNull();
}

// Runs in three stages: small queries settle the switches (situations, layout, vehicle rule), the
// main query then reads the header with those switches bound as parameters, and the technical
// responsible's hash is finally put into the rows already read. A note that the main query doesn't
// find gives an empty vector.
std::vector<LinhaTX2> FonteTX2NFeBanco::cabecalho(int idNota)
{
    // The second check queries the item view and runs only when the first finds nothing. Either
    // one is enough to keep the ICMS base of a Simples Nacional issuer in the totals.
    const bool cst900 = existeCst(idNota, QStringLiteral("'900'")) || existeCsosn900(idNota);
    const bool monofasica = existeCst(idNota, QStringLiteral("'002', '015', '053'"));
    // Simples Nacional issuers without a CST 900 item and monophasic fuel notes give no ICMS base.
    const QString semIcms = QStringLiteral("(NVL(p.regime_tributario, 3) = 1 AND :existeCST900 = 0) OR :existeCSTMonofasica = 1");
    // The outer parentheses matter, since IE_E17 puts NOT in front of this text and indFinal_B25a
    // joins it with OR; without them NOT would reach just the first half. The pattern covers both
    // ISENTO and ISENTA, in any case of letters.
    const QString ieIsento = QStringLiteral("(d.rg_inscricao IS NULL OR UPPER(d.rg_inscricao) LIKE 'ISENT%')");
    // The offset is appended to the stored time as text and converts nothing: 14:30:00 on 10 May
    // 2024 goes out as 2024-05-10T14:30:00-03:00 for a state without its own offset. The column
    // therefore has to hold the issuer's local time.
    const QString fuso = QStringLiteral("NVL(ue.fuso_horario, '-03:00')");
    // With the switch at 0 the vehicle goes out. With 1 it goes out only if recipient and issuer
    // are in the same city; if either city is unknown the comparison is Null, the CASE isn't taken
    // and the vehicle is left out.
    const QString enviaPlacas = QStringLiteral("(:NAO_ENVIA_TRANSP = 0 OR d.id_cidade = ce.id_cidade)");
    // The trailer of the load list's vehicle; on a transshipment, of the master load list's.
    const QString carreta = QStringLiteral(
        "(SELECT UPPER(REPLACE(REPLACE(REPLACE(eq.placa_carreta, '-', ''), ' ', ''), '.', ''))"
        "   FROM TALVO_MAT.NOTA_SAIDA ns, TALVO_VEN.ROMANEIO r, TALVO_VEN.ROMANEIO rm, TALVO_FRO.EQUIPAMENTO eq"
        "  WHERE n.origem = 'NS' AND ns.sequencial_nota_saida = n.sequencial_nota"
        "    AND r.sequencial_romaneio = ns.sequencial_romaneio"
        "    AND rm.sequencial_romaneio = CASE WHEN NVL(r.transbordo_carga, 0) = 1"
        "                                      THEN NVL(r.sequencial_romaneio_mestre, r.sequencial_romaneio) ELSE r.sequencial_romaneio END"
        "    AND eq.codigo_equipamento = rm.codigo_veiculo)");
    // The destination state's share of the items' ICMS (interstate sales to final consumers).
    const auto partilha = [](const QString& coluna) {
        // Built on the header's alias n, so it can be used only inside that query. The sum is Null
        // for notes of another origin and when no item has a destination base; dinheiro then
        // writes 0.00 and indFinal_B25a counts it as 0.
        return QStringLiteral("(SELECT SUM(i.") + coluna
            + QStringLiteral(") FROM TALVO_VEN.ITEM_SAIDA_PRODUTO i WHERE n.origem = 'NS' AND i.sequencial_nota_saida = n.sequencial_nota"
                             " AND NVL(i.base_calculo_icms_uf_destino, 0) > 0)");
    };
    // Reduces the vehicle's plate to capital letters and digits, so abc-1d23 becomes ABC1D23.
    // RNTC_X21 compares this form with numero_placa as it is stored.
    const QString placa = QStringLiteral("UPPER(REPLACE(REPLACE(REPLACE(v.placa, '-', ''), ' ', ''), '.', ''))");
    // One SQL expression per label; a label not listed here becomes NULL. In the CASE expressions
    // the zero is quoted because the other branch is TO_CHAR text and Oracle wants one type in
    // both. The access key is cut by position: characters 36 to 43 give cNF_B03 and character 44
    // gives cDV_B23; while the note has no key, cNF_B03 falls back to the note's id. A foreign
    // recipient without a document gets a blank instead of Null, since Null would drop the tag.
    QMap<QString, QString> e{
        {"versao_A02", "'4.00'"},
        {"ID_A03", "'NFe' || n.chave_acesso"},
        {"cUF_B02", "ue.codigo_ibge"},
        {"cNF_B03", "NVL(SUBSTR(n.chave_acesso, 36, 8), TO_CHAR(n.id_nota_fiscal))"},
        {"natOp_B04", "nat.nome"},
        {"mod_B06", "'55'"},
        {"serie_B07", "n.serie"},
        {"nNF_B08", "n.numero_documento"},
        {"dhEmi_B09", "TO_CHAR(n.data_emissao, 'YYYY-MM-DD') || 'T' || TO_CHAR(n.data_emissao, 'HH24:MI:SS') || " + fuso},
        // Optional: a note not yet given its exit time goes without it, not with a bare zone.
        {"dhSaiEnt_B10", "CASE WHEN n.data_saida_entrada IS NOT NULL THEN TO_CHAR(n.data_saida_entrada, 'YYYY-MM-DD') || 'T' || "
                             "TO_CHAR(n.data_saida_entrada, 'HH24:MI:SS') || " + fuso + " END"},
        {"tpNF_B11", "n.tipo_documento"},
        {"cMunFG_B12", "ce.codigo_municipio_ibge"},
        {"tpImp_B21", "1"},
        {"tpEmis_B22", "NVL(n.forma_emissao, '1')"},
        {"cDV_B23", "SUBSTR(n.chave_acesso, 44, 1)"},
        {"tpAmb_B24", "NVL(p.identificacao_ambiente_nfe, 2)"},
        {"finNFe_B25", "v.finalidade"},
        {"indFinal_B25a", "CASE WHEN NVL(c.consumidor_final, NVL(d.consumidor_final, 0)) = 1 OR d.uf = 'EX' OR " + ieIsento
                              + " OR NVL(" + partilha("valor_icms_inter_uf_destino") + ", 0) > 0 THEN 1 ELSE 0 END"},
        {"indPres_B25b", "DECODE(v.finalidade, 2, 0, 3, 0, 9)"},
        // A sale through a marketplace: the note's category names the intermediary.
        {"indIntermed_b25c", "DECODE(v.finalidade, 2, NULL, 3, NULL, CASE WHEN EXISTS (SELECT 1 FROM TALVO_VEN.CATEGORIA_PEDIDO ci "
                             "WHERE ci.sequencial_categoria_pedido = n.categoria AND ci.cnpj_intermediador IS NOT NULL) THEN 1 ELSE 0 END)"},
        {"procEmi_B26", "0"},
        {"verProc_B27", "'TALVO'"},
        {"CNPJ_C02", "talvo.so_alfanumerico(NVL(e.cnpj, e.cgc))"},
        {"xNome_C03", "e.razao_social"},
        {"xFant_C04", "e.fantasia"},
        {"xLgr_C06", "e.endereco"},
        {"nro_C07", "e.numero"},
        {"xBairro_C09", "e.bairro"},
        {"cMun_C10", "ce.codigo_municipio_ibge"},
        {"xMun_C11", "e.cidade"},
        {"UF_C12", "e.uf"},
        {"CEP_C13", "talvo.so_numero(e.cep)"},
        {"cPais_C14", "1058"},
        {"xPais_C15", "'BRASIL'"},
        {"fone_C16", "talvo.so_numero(e.fone)"},
        {"IE_C17", "talvo.so_numero(e.inscricao_estadual)"},
        {"CRT_C21", "NVL(p.regime_tributario, 3)"},
        {"CNPJ_E02", "CASE WHEN d.uf <> 'EX' AND LENGTH(talvo.so_alfanumerico(d.cpf_cnpj)) = 14 THEN talvo.so_alfanumerico(d.cpf_cnpj) END"},
        {"CPF_E03", "CASE WHEN d.uf <> 'EX' AND LENGTH(talvo.so_alfanumerico(d.cpf_cnpj)) < 14 THEN talvo.so_alfanumerico(d.cpf_cnpj) END"},
        {"idEstrangeiro_E03a", "CASE WHEN d.uf = 'EX' THEN NVL(talvo.so_numero(d.cpf_cnpj), ' ') END"},
        {"xNome_E04", "DECODE(NVL(p.identificacao_ambiente_nfe, 2), 2, "
                      "'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL', d.nome)"},
        {"indIEDest_E16a", "CASE WHEN d.uf = 'EX' OR d.rg_inscricao IS NULL THEN 9 "
                           "WHEN UPPER(d.rg_inscricao) LIKE 'ISENT%' THEN 2 ELSE 1 END"},
        {"xLgr_E06", "d.endereco"},
        {"nro_E07", "d.numero"},
        {"xBairro_E09", "d.bairro"},
        {"cMun_E10", "DECODE(d.uf, 'EX', 9999999, cd.codigo_municipio_ibge)"},
        {"xMun_E11", "DECODE(d.uf, 'EX', 'EXTERIOR', cd.descricao)"},
        {"UF_E12", "d.uf"},
        {"CEP_E13", "CASE WHEN d.uf <> 'EX' THEN talvo.so_numero(d.cep) END"},
        {"cPais_E14", "NVL(d.id_pais, 1058)"},
        {"xPais_E15", "NVL(pa.nome, 'BRASIL')"},
        {"fone_E16", "talvo.so_numero(d.fone)"},
        {"IE_E17", "CASE WHEN d.uf <> 'EX' AND NOT " + ieIsento + " THEN talvo.so_numero(d.rg_inscricao) END"},
        {"vBC_W03", "CASE WHEN " + semIcms + " THEN '0' ELSE " + dinheiro("v.vbc") + " END"},
        {"vICMS_W04", "CASE WHEN " + semIcms + " THEN '0' ELSE " + dinheiro("v.vicms") + " END"},
        {"vICMSDeson_W04a", "'0'"},
        {"vBCST_W05", dinheiro("v.vbcst")},
        {"vST_W06", dinheiro("v.vst")},
        {"vFCPST_W06a", "'0'"},
        {"vFCPSTRet_W06b", "'0'"},
        {"vProd_W07", dinheiro("v.vprod")},
        {"vFrete_W08", dinheiro("v.vfrete")},
        {"vSeg_W09", dinheiro("v.vseg")},
        {"vDesc_W10", dinheiro("v.vdesc")},
        {"vII_W11", "'0'"},
        {"vIPI_W12", dinheiro("v.vipi")},
        {"vIPIDevol_W12a", "'0'"},
        {"vPIS_W13", dinheiro("v.vpis")},
        {"vCOFINS_W14", dinheiro("v.vcofins")},
        {"vOutro_W15", dinheiro("v.voutro")},
        {"vNF_W16", dinheiro("v.vnf")},
        // The carrier and the freight as the note view gives them: an invoiced note's carrier is
        // there even when the NF-e row names none.
        {"modFrete_X02", "CASE WHEN v.transp_xnome IS NULL AND v.transp_cnpj IS NULL AND v.placa IS NULL THEN 9 ELSE v.modalidade_frete END"},
        {"CNPJ_X04", "CASE WHEN LENGTH(talvo.so_alfanumerico(v.transp_cnpj)) = 14 THEN talvo.so_alfanumerico(v.transp_cnpj) END"},
        {"CPF_X05", "CASE WHEN LENGTH(talvo.so_alfanumerico(v.transp_cnpj)) = 11 THEN talvo.so_alfanumerico(v.transp_cnpj) END"},
        {"xNome_X06", "v.transp_xnome"},
        {"IE_X07", "talvo.so_numero(v.transp_ie)"},
        {"xEnder_X08", "v.transp_xender"},
        {"xMun_X09", "v.transp_xmun"},
        {"UF_X10", "v.transp_uf"},
        {"placa_X19", "CASE WHEN :NAO_ENVIA_TRANSP = 0 OR d.id_cidade = ce.id_cidade THEN "
                      "UPPER(REPLACE(REPLACE(REPLACE(v.placa, '-', ''), ' ', ''), '.', '')) END"},
        {"UF_X20", "CASE WHEN v.placa IS NOT NULL AND (:NAO_ENVIA_TRANSP = 0 OR d.id_cidade = ce.id_cidade) THEN v.uf_placa END"},
        {"RNTC_X21", "CASE WHEN v.placa IS NOT NULL AND " + enviaPlacas + " THEN (SELECT MAX(eqv.rntrc) FROM TALVO_FRO.EQUIPAMENTO eqv "
                         "WHERE eqv.numero_placa = " + placa + ") END"},
        {"placa_X23", "CASE WHEN " + enviaPlacas + " THEN " + carreta + " END"},
        {"UF_X24", "CASE WHEN " + enviaPlacas + " THEN (SELECT MAX(eqc.uf_placa) FROM TALVO_FRO.EQUIPAMENTO eqc WHERE eqc.numero_placa = "
                       + carreta + ") END"},
        {"qVol_X27", "v.qvol"},
        {"esp_X28", "v.esp"},
        {"marca_X29", "v.marca"},
        {"pesoL_X31", "TO_CHAR(v.pesol, 'FM999999999990.000')"},
        {"pesoB_X32", "TO_CHAR(v.pesob, 'FM999999999990.000')"},
        {"infAdFisco_Z02", "v.infadfisco"},
        {"infCpl_Z03", "v.infcpl"},
        {"impressora", ":impressora_edoc"},
        {"idDest_B11a", "CASE WHEN d.uf = 'EX' THEN 3 WHEN d.uf = e.uf THEN 1 ELSE 2 END"},
        {"vFCPUFDest_W04c", dinheiro(partilha("valor_combate_pobreza"))},
        {"vICMSUFDest_W04e", dinheiro(partilha("valor_icms_inter_uf_destino"))},
        {"vICMSUFRemet_W04g", dinheiro(partilha("valor_icms_inter_uf_rem"))},
        {"vFCP_W04h", "'0'"},
        {"id_nota", "n.id_nota_fiscal"},
    };
    // The layout branch of the technical responsible: only the newer layouts carry it.
    const bool leiauteNovo = [&] {
        // Just the first character of the version counts, so 3.10 reads as 3. A company without
        // parameters, or without a version, reads as 4, and a note that isn't found is treated
        // likewise; only 3 switches the group off.
        db::Query q;
        abrir(q,
              {QStringLiteral("SELECT NVL(SUBSTR(p.versao_xml, 1, 1), '4') FROM TALVO_NFE.NOTA_FISCAL n, TALVO_NFE.PARAMETROS p"),
               QStringLiteral(" WHERE p.codigo_empresa(+) = n.codigo_empresa AND n.id_nota_fiscal = :id_nota")},
              {{QStringLiteral("id_nota"), idNota}});
        return q.Eof() || q.Fields()[0]->AsString() != QLatin1String("3");
    }();
    // When the branch is not taken the four labels have no expression, so colunas selects NULL for
    // them and no tag is written; the column positions do not change. Contact, e-mail and phone
    // depend on the CNPJ, so that the group is not sent without its identifier.
    if (leiauteNovo) {
        e.insert(QStringLiteral("CNPJ_ZD02"), QStringLiteral("p.cnpj_resp_tecnico"));
        e.insert(QStringLiteral("XCONTATO_ZD04"), QStringLiteral("CASE WHEN p.cnpj_resp_tecnico IS NOT NULL THEN p.contato_resp_tecnico END"));
        e.insert(QStringLiteral("EMAIL_ZD05"), QStringLiteral("CASE WHEN p.cnpj_resp_tecnico IS NOT NULL THEN p.email_resp_tecnico END"));
        e.insert(QStringLiteral("FONE_ZD06"), QStringLiteral("CASE WHEN p.cnpj_resp_tecnico IS NOT NULL THEN p.fone_resp_tecnico END"));
    }
    // The name inside the SQL comment travels with the statement and serves to recognise it; it
    // has no effect on the result.
    QStringList sql{QStringLiteral("SELECT /*Q_TagsNFe*/")};
    // The outer joins keep the header row when recipient, customer, city, state, operation,
    // country or parameters are missing, and the expressions then fall back through NVL or give
    // Null. The view and the company are inner joins: without them the note has no header. The
    // issuer's city is found by name and state, so a spelling that differs from the city table
    // leaves cMunFG_B12 and cMun_C10 Null.
    sql << colunas(rotulosCabecalhoNFe(), e)
        << QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL n, TALVO_NFE.VW_NFE2 v, TALVO_FIS.EMPRESA e, TALVO_NFE.PARAMETROS p,")
        << QStringLiteral("       TALVO_VEN.ENTIDADE d, TALVO_FIN.CLIENTE c, TALVO_FIN.CIDADE cd, TALVO_FIN.CIDADE ce,")
        << QStringLiteral("       TALVO_MAT.ESTADO ue, TALVO_MAT.NATUREZA_OPERACAO nat, TALVO_FIS.PAIS pa")
        << QStringLiteral(" WHERE v.id_nota_fiscal = n.id_nota_fiscal")
        << QStringLiteral("   AND e.codigo_empresa = n.codigo_empresa")
        << QStringLiteral("   AND p.codigo_empresa(+) = n.codigo_empresa")
        << QStringLiteral("   AND d.id_entidade(+) = n.id_entidade_dest")
        << QStringLiteral("   AND c.id_entidade(+) = d.id_entidade")
        << QStringLiteral("   AND cd.id_cidade(+) = d.id_cidade")
        << QStringLiteral("   AND ce.descricao(+) = e.cidade AND ce.uf(+) = e.uf")
        << QStringLiteral("   AND ue.uf(+) = e.uf")
        << QStringLiteral("   AND nat.codigo_natureza_operacao(+) = v.cfop")
        << QStringLiteral("   AND pa.id_pais(+) = d.id_pais")
        << QStringLiteral("   AND n.id_nota_fiscal = :id_nota");
    // The company's sales parameters may keep the vehicle off operations between
    // municipalities; no row sends it.
    db::Query parametros;
    // MAX with NVL turns a company without sales parameters into a 0, and several parameter rows
    // into one value in which a 1 prevails.
    abrir(parametros,
          {QStringLiteral("SELECT NVL(MAX(pv.nao_enviar_transp_op_intermun), 0) FROM TALVO_VEN.PARAMETROS pv, TALVO_NFE.NOTA_FISCAL nf"),
           QStringLiteral(" WHERE pv.codigo_empresa = nf.codigo_empresa AND nf.id_nota_fiscal = :id_nota")},
          {{QStringLiteral("id_nota"), idNota}});
    const int naoEnviaTransp = parametros.Eof() ? 0 : parametros.Fields()[0]->AsInteger();
    db::Query q;
    // The two ICMS switches are bound as 0 or 1 because the statement compares them with numbers.
    // For example, regime 1 with existeCST900 at 0 meets the condition and sends vBC_W03 and
    // vICMS_W04 as 0; regime 3 with existeCSTMonofasica at 0 does not, and the view's totals go
    // out.
    abrir(q, sql,
          {{QStringLiteral("id_nota"), idNota},
           {QStringLiteral("impressora_edoc"), impressora},
           {QStringLiteral("existeCST900"), cst900 ? 1 : 0},
           {QStringLiteral("existeCSTMonofasica"), monofasica ? 1 : 0},
           {QStringLiteral("NAO_ENVIA_TRANSP"), naoEnviaTransp == 1 ? 1 : 0}});
    // The labels are the same list that built the select, which is what makes reading by position
    // correct.
    std::vector<LinhaTX2> r = linhas(q, rotulosCabecalhoNFe());
    // Has to come after the rows are read, because it overwrites two of their cells, which the
    // query delivered as Null.
    hashResponsavelTecnico(r, idNota);
    return r;
}
// The technical responsible's identifier and hash, when the company sends them: the
// hash is computed here, the database holds only the CSRT code.
void FonteTX2NFeBanco::hashResponsavelTecnico(std::vector<LinhaTX2>& cabecalhos, int idNota)
{
    // Expects rows in the full header layout, since it finds the cells by their place in the label
    // list. If the company doesn't send the hash, or has no parameters, the query is empty, the
    // two cells stay Null and neither tag is written.
    db::Query q;
    q.SetDatabase(banco_ ? banco_ : &frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT p.id_csrt_resp_tecnico, p.codigo_csrt_resp_tecnico, n.chave_acesso"),
                      QStringLiteral("  FROM TALVO_NFE.PARAMETROS p, TALVO_NFE.NOTA_FISCAL n"),
                      QStringLiteral(" WHERE p.codigo_empresa = n.codigo_empresa AND n.id_nota_fiscal = :id_nota"),
                      QStringLiteral("   AND nvl(p.envia_hash_resp_tecnico, 0) = 1")});
    q.ParamByName(QStringLiteral("id_nota"))->SetAsInteger(idNota);
    q.Open();
    if (q.Eof())
        return;
    // Both labels have to stay in the header list: indexOf gives -1 for a missing one, and
    // indexing the values with -1 is out of range.
    const int id = rotulosCabecalhoNFe().indexOf(QStringLiteral("idCSRT_ZD08"));
    const int hash = rotulosCabecalhoNFe().indexOf(QStringLiteral("hashCSRT_ZD09"));
    for (LinhaTX2& l : cabecalhos) {
        l.valores[id] = q.Fields()[0]->Value();
        // The hash covers the access key, so the note must already have its final key when the
        // header is read; a key changed afterwards would no longer agree with the hash sent.
        l.valores[hash] = hashCSRT(q.Fields()[1]->AsString(), q.Fields()[2]->AsString());
    }
}

// An incoming note whose category moves no stock needs the movement kind that reverses it.
QString FonteTX2NFeBanco::categoriaSemEstorno(int idNota)
{
    // Looks for the faulty setup itself, so a row found means refusal and no row means the
    // category is fine. Notes of an origin other than ES, and categories that do update stock,
    // never match. The problem is handed back as text; nothing is thrown here.
    const std::optional<LinhaTX2> c = primeira(
        {QStringLiteral("SELECT c.sequencial_categoria_entrada, c.descricao"),
         QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL n, TALVO_MAT.CATEGORIA_NOTA_ENTRADA c"),
         QStringLiteral(" WHERE n.categoria = c.sequencial_categoria_entrada"),
         QStringLiteral("   AND c.atualiza_estoque_entrada = 'N'"),
         QStringLiteral("   AND c.tipo_movimentacao_cancelamento IS NULL"),
         QStringLiteral("   AND n.origem = 'ES'"),
         QStringLiteral("   AND n.id_nota_fiscal = :id_nota")},
        {{QStringLiteral("id_nota"), idNota}});
    if (!c)
        return {};
    // The message ends with the category's number and description, for example 12-Remessa, so that
    // the user knows which record to complete.
    return QStringLiteral("Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de "
                          "Estorno(Saída) na Categoria da Nota!\rCategoria de Entrada: ")
        + c->valores.value(0).toString() + u'-' + c->valores.value(1).toString();
}

bool FonteTX2NFeBanco::emitentePessoaFisica(int idNota)
{
    // A note or company that isn't found, or a tipo_pessoa that is empty, counts as not being an
    // individual.
    db::Query q;
    q.SetDatabase(banco_ ? banco_ : &frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT e.tipo_pessoa FROM TALVO_FIS.EMPRESA e, TALVO_NFE.NOTA_FISCAL n"),
                      QStringLiteral(" WHERE n.codigo_empresa = e.codigo_empresa AND n.id_nota_fiscal = :id_nota")});
    q.ParamByName(QStringLiteral("id_nota"))->SetAsInteger(idNota);
    q.Open();
    return !q.Eof() && q.Fields()[0]->AsString() == QLatin1String("F");
}

std::vector<LinhaTX2> FonteTX2NFeBanco::consulta(const QStringList& sql, const QMap<QString, QVariant>& parametros)
{
    // The column names are taken after the query is open and become the tag names, so each alias
    // in the statement has to be the layout's identifier in double quotes. The last column has to
    // be a key or a dummy, because it is not written.
    db::Query q;
    abrir(q, sql, parametros);
    QStringList nomes;
    for (int i = 0; i < q.FieldCount(); ++i)
        nomes << q.Fields()[i]->FieldName();
    return linhas(q, nomes);
}

std::optional<LinhaTX2> FonteTX2NFeBanco::primeira(const QStringList& sql, const QMap<QString, QVariant>& parametros)
{
    // All the rows are read and the first is kept, so when several can match it is the statement's
    // ORDER BY that decides which one counts.
    std::vector<LinhaTX2> r = consulta(sql, parametros);
    if (r.empty())
        return std::nullopt;
    return r.front();
}

// The nine reference queries, in order; each delivers its subset of the NFref labels.
std::vector<LinhaTX2> FonteTX2NFeBanco::referenciadas(int idNota)
{
    // The column named 0 chave is a dummy key. It fills the last place, which is not written;
    // without it the access key would be the last column and would be lost from the text.
    const QString chaveNFe = QStringLiteral("SELECT r.chave_acesso \"refNFe_BA02\", 0 \"0 chave\" FROM TALVO_NFE.NOTA_FISCAL_REFERENCIADA r");
    const QString modelo1 =
        QStringLiteral("SELECT r.codigo_uf \"cUF_BA04\", r.ano_mes \"AAMM_BA05\", r.cnpj \"CNPJ_BA06\", r.modelo \"mod_BA07\","
                       " r.serie \"serie_BA08\", r.numero_documento \"nNF_BA09\", 0 \"0 chave\" FROM TALVO_NFE.NOTA_FISCAL_REFERENCIADA r");
    // The two-argument form of arg fills both places in one pass, so text inserted for the first
    // is not searched again for the second. Passing 1 = 1 as the condition means no further
    // filter.
    const QString porTipo = QStringLiteral(" WHERE r.id_nota_fiscal = :id_nota AND r.tipo_referencia = '%1' AND %2"
                                           " ORDER BY r.id_nota_fiscal_referenciada");
    const QString comChave = QStringLiteral("r.chave_acesso IS NOT NULL");
    // Leaves out references that are identified by an NF-e or CT-e key, so the reference by model,
    // series and number is used just where no key exists.
    const QString semChave = QStringLiteral("r.chave_acesso IS NULL AND r.chave_cte IS NULL");
    // The rows reach the note in the order of this list. In the two document queries the DECODE
    // gives the model only when there is no access key, because DECODE treats Null as equal to
    // Null: a reference with a key has mod_BA07 Null, and one without it has its own model.
    const QList<QStringList> consultas = {
        // Q_TagsNFeRefComplementoEntrada
        {chaveNFe + porTipo.arg(QStringLiteral("CE"), comChave)},
        // Q_nfRef_Exportacao_indireta
        {chaveNFe + porTipo.arg(QStringLiteral("EI"), comChave)},
        // Q_TagsNFeRefDevolucao
        {QStringLiteral("SELECT d.chave_acesso_devolvida \"refNFe_BA02\", 0 \"0 chave\" FROM TALVO_NFE.NOTA_FISCAL_DEVOLUCAO d"),
         QStringLiteral(" WHERE d.id_nota_fiscal = :id_nota ORDER BY d.id_nota_fiscal_devolucao")},
        // Q_TagsNFeRefEntradaDocumentos
        {QStringLiteral("SELECT r.chave_acesso \"refNFe_BA02\", r.codigo_uf \"cUF_BA04\", r.ano_mes \"AAMM_BA05\", r.cnpj \"CNPJ_BA06\","),
         QStringLiteral(" DECODE(r.chave_acesso, NULL, r.modelo) \"mod_BA07\", r.serie \"serie_BA08\", r.numero_documento \"nNF_BA09\","),
         QStringLiteral(" r.chave_cte \"refCTe_BA19\", 0 \"0 chave\" FROM TALVO_NFE.NOTA_FISCAL_REFERENCIADA r"),
         porTipo.arg(QStringLiteral("DE"), QStringLiteral("1 = 1"))},
        // Q_TagsNFeRefSaidaDocumentos
        {QStringLiteral("SELECT r.chave_acesso \"refNFe_BA02\", r.codigo_uf \"cUF_BA04\", r.ano_mes \"AAMM_BA05\", r.cnpj \"CNPJ_BA06\","),
         QStringLiteral(" DECODE(r.chave_acesso, NULL, r.modelo) \"mod_BA07\", r.serie \"serie_BA08\", r.numero_documento \"nNF_BA09\","),
         QStringLiteral(" r.chave_cte \"refCTe_BA19\", 0 \"0 chave\" FROM TALVO_NFE.NOTA_FISCAL_REFERENCIADA r"),
         porTipo.arg(QStringLiteral("DS"), QStringLiteral("1 = 1"))},
        // Q_TagsNFeRefECF
        {QStringLiteral("SELECT r.modelo \"mod_BA21\", r.numero_ecf \"nECF_BA22\", r.numero_coo \"nCOO_BA23\", 0 \"0 chave\""),
         QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL_REFERENCIADA r"), porTipo.arg(QStringLiteral("EC"), QStringLiteral("1 = 1"))},
        // Q_TagsNFeRefCupom
        {chaveNFe + porTipo.arg(QStringLiteral("CU"), comChave)},
        // Q_TagsNFeRefNotasProdutor
        {QStringLiteral("SELECT r.codigo_uf \"cUF_BA11\", r.ano_mes \"AAMM_BA12\", r.cnpj \"CNPJ_BA13\", r.cpf \"CPF_BA14\","),
         QStringLiteral(" r.inscricao_estadual \"IE_BA15\", r.modelo \"mod_BA16\", r.serie \"serie_BA17\", r.numero_documento \"nNF_BA18\","),
         QStringLiteral(" 0 \"0 chave\" FROM TALVO_NFE.VW_NOTA_FISCAL_PRODUTOR2 r WHERE r.id_nota_fiscal = :id_nota")},
        // Q_TagsNFeRefDevolucaoExportIndireta
        {modelo1 + porTipo.arg(QStringLiteral("DX"), semChave)},
    };
    // Layout 2 names the same fields by its own identifiers.
    static const QMap<QString, QString> leiaute2{
        {"refNFe_BA02", "refNFe_B13"}, {"cUF_BA04", "cUF_B15"},     {"AAMM_BA05", "AAMM_B16"},  {"CNPJ_BA06", "CNPJ_B17"},
        {"mod_BA07", "mod_B18"},       {"serie_BA08", "serie_B19"}, {"nNF_BA09", "nNF_B20"},    {"cUF_BA11", "cUF_B20b"},
        {"AAMM_BA12", "AAMM_B20c"},    {"CNPJ_BA13", "CNPJ_B20d"},  {"CPF_BA14", "CPF_B20e"},   {"IE_BA15", "IE_B20f"},
        {"mod_BA16", "mod_B20g"},      {"serie_BA17", "serie_B20h"}, {"nNF_BA18", "nNF_B20ha"}};
    // Asked once before the loop, since the layout belongs to the note's company and is the same
    // for all the references.
    const bool versao2 = versaoLeiaute(idNota) == QLatin1Char('2');
    std::vector<LinhaTX2> r;
    for (const QStringList& sql : consultas)
        for (LinhaTX2& l : consulta(sql, {{QStringLiteral("id_nota"), idNota}})) {
            // Names missing from the map are kept, so refCTe_BA19, the receipt labels and the
            // dummy key pass through unchanged. Values and positions aren't touched.
            if (versao2)
                for (QString& nome : l.nomes)
                    nome = leiaute2.value(nome, nome);
            r.push_back(std::move(l));
        }
    return r;
}

// The first character of the company's layout version ('4' when it has none).
QChar FonteTX2NFeBanco::versaoLeiaute(int idNota)
{
    // There are two defaults: NVL covers a company without a version, and the test after it covers
    // a note that isn't found or an empty text. The caller gets a character in each case and needs
    // no test for an empty answer.
    db::Query q;
    abrir(q,
          {QStringLiteral("SELECT NVL(SUBSTR(p.versao_xml, 1, 1), '4') FROM TALVO_NFE.NOTA_FISCAL n, TALVO_NFE.PARAMETROS p"),
           QStringLiteral(" WHERE p.codigo_empresa(+) = n.codigo_empresa AND n.id_nota_fiscal = :id_nota")},
          {{QStringLiteral("id_nota"), idNota}});
    const QString v = q.Eof() ? QString() : q.Fields()[0]->AsString();
    return v.isEmpty() ? QLatin1Char('4') : v.front();
}

// vDesc_Y05 goes out ("0.00" when there is none) in homologation, from 03/09/2018 on, or
// when the titles carry a discount.
std::optional<LinhaTX2> FonteTX2NFeBanco::fatura(int idNota)
{
    // Two titles of 100.00 and 50.00 with a total discount of 10.00 give vOrig 150.00, vDesc 10.00
    // and vLiq 140.00. Titles without a positive value are left out. Thanks to GROUP BY, a note
    // without titles gives no row and so no invoice group; a plain aggregate would have returned a
    // row of Nulls.
    return primeira(
        {QStringLiteral("SELECT /*Q_TagsNFeFatura*/ TO_CHAR(n.numero_documento) \"nFat_Y03\","),
         QStringLiteral("       TO_CHAR(SUM(f.vdup), 'FM9999999999990.00') \"vOrig_Y04\","),
         QStringLiteral("       CASE WHEN :ambiente = 2 OR n.data_emissao >= TO_DATE('03/09/2018', 'DD/MM/YYYY') OR NVL(SUM(f.vdesc), 0) <> 0"),
         QStringLiteral("            THEN TO_CHAR(NVL(SUM(f.vdesc), 0), 'FM9999999999990.00') END \"vDesc_Y05\","),
         QStringLiteral("       TO_CHAR(SUM(f.vdup) - NVL(SUM(f.vdesc), 0), 'FM9999999999990.00') \"vLiq_Y06\", n.id_nota_fiscal \"id_nota\""),
         QStringLiteral("  FROM TALVO_NFE.VW_FATURA2 f, TALVO_NFE.NOTA_FISCAL n"),
         QStringLiteral(" WHERE f.id_nota_fiscal = n.id_nota_fiscal AND f.vdup > 0 AND n.id_nota_fiscal = :id_nota"),
         QStringLiteral(" GROUP BY n.numero_documento, n.data_emissao, n.id_nota_fiscal")},
        {{QStringLiteral("id_nota"), idNota}, {QStringLiteral("ambiente"), ambienteEmpresa(idNota)}});
}

int FonteTX2NFeBanco::ambienteEmpresa(int idNota)
{
    // Falls back to 2, homologation, for a company without parameters and for a note that isn't
    // found. The header's tpAmb_B24 uses the same default, so both agree on the environment.
    db::Query q;
    abrir(q,
          {QStringLiteral("SELECT NVL(p.identificacao_ambiente_nfe, 2) FROM TALVO_NFE.NOTA_FISCAL n, TALVO_NFE.PARAMETROS p"),
           QStringLiteral(" WHERE p.codigo_empresa(+) = n.codigo_empresa AND n.id_nota_fiscal = :id_nota")},
          {{QStringLiteral("id_nota"), idNota}});
    return q.Eof() ? 2 : q.Fields()[0]->AsInteger();
}

std::vector<LinhaTX2> FonteTX2NFeBanco::duplicatas(int idNota)
{
    // ROWNUM is applied outside the sorted subquery because Oracle numbers rows before it sorts
    // them at the same level; inside, the numbers would not follow the order. The titles come out
    // as 001, 002, 003, whatever their own numbers are. The three places hold up to 999 titles.
    // The filter on the value is the same as in fatura, so the titles listed are those summed
    // there.
    return consulta({QStringLiteral("SELECT /*Q_TagsNFeDuplicatas*/ LPAD(ROWNUM, 3, '0') \"nDup_Y08\", x.dvenc \"dVenc_Y09\","),
                     QStringLiteral("       TO_CHAR(x.vdup, 'FM9999999999990.00') \"vDup_Y10\", :id_nota \"id_nota\""),
                     QStringLiteral("  FROM (SELECT f.ndup, f.dvenc, f.vdup FROM TALVO_NFE.VW_FATURA2 f"),
                     QStringLiteral("         WHERE f.id_nota_fiscal = :id_nota AND f.vdup > 0"),
                     QStringLiteral("         ORDER BY f.ndup, f.dvenc, f.vdup) x")},
                    {{QStringLiteral("id_nota"), idNota}});
}

std::optional<LinhaTX2> FonteTX2NFeBanco::exportacao(int idNota)
{
    // Two of the labels are selected as Null on purpose: they keep their place in the group but
    // write nothing, while the exit state and the export place carry the data.
    return primeira({QStringLiteral("SELECT /*Q_TagsNFeExportacao*/ NULL \"UFEmbarq_ZA02\", x.uf_saida_pais \"UFSaidaPais_ZA02\","),
                     QStringLiteral("       NULL \"xLocEmbarq_ZA03\", x.local_exportacao \"xLocExporta_ZA03\", x.id_nota_fiscal \"id_nota\""),
                     QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL_EXPORTACAO x WHERE x.id_nota_fiscal = :id_nota")},
                    {{QStringLiteral("id_nota"), idNota}});
}

// Four sources are joined and ranked by grupo, then by ordem, and the first row wins; a note with
// both a branch text and its own observations sends the branch text. The outer test for Null
// matters for the second source, whose function may give no number: its empty row would otherwise
// win over the sources after it.
std::optional<LinhaTX2> FonteTX2NFeBanco::observacaoContribuinte(int idNota)
{
    // The branch of an invoiced note's order comes first, then the note's own observations.
    return primeira({QStringLiteral("SELECT /*Q_ObsCont*/ x.campo \"xCampo_Z05\", x.texto \"xTexto_Z06\", 0 \"0 chave\""),
                     QStringLiteral("  FROM (SELECT 1 grupo, 0 ordem, 'Filial' campo, pe.obs_cont texto"),
                     QStringLiteral("          FROM TALVO_NFE.NOTA_FISCAL n, TALVO_MAT.NOTA_SAIDA ns, TALVO_VEN.PEDIDO pe"),
                     QStringLiteral("         WHERE n.id_nota_fiscal = :id_nota AND n.origem = 'NS' AND n.tipo_documento = 1"),
                     QStringLiteral("           AND ns.sequencial_nota_saida = n.sequencial_nota AND ns.origem = 'F'"),
                     QStringLiteral("           AND pe.sequencial_pedido = ns.sequencial_pedido AND pe.obs_cont IS NOT NULL"),
                     QStringLiteral("        UNION ALL"),
                     // The incentive map of the settlement of an incoming cattle note with an incentive species.
                     QStringLiteral("        SELECT 2, 0, 'Precoce_MS', TALVO_PEC.PKG_ACERTO.NUMERO_MAPA_INCENTIVO_PRECOCE(a.id_acerto)"),
                     QStringLiteral("          FROM TALVO_NFE.NOTA_FISCAL n, TALVO_PEC.ACERTO a"),
                     QStringLiteral("         WHERE n.id_nota_fiscal = :id_nota AND n.origem = 'NE' AND n.tipo_documento = 0"),
                     QStringLiteral("           AND a.sequencial_nota_entrada = n.sequencial_nota"),
                     QStringLiteral("           AND EXISTS (SELECT 1 FROM TALVO_PEC.ITEM_ESPECIE_NOTA i, TALVO_PEC.ESPECIE_INCENTIVO_PRECOCE ep"),
                     QStringLiteral("                        WHERE i.sequencial_nota_entrada = n.sequencial_nota AND ep.id_especie_gado = i.id_especie_gado)"),
                     QStringLiteral("        UNION ALL"),
                     // The containers' coverage of an invoiced export note, when the company's export parameters send it.
                     QStringLiteral("        SELECT 3, 0, 'ValorContainer', TRIM(TO_CHAR(vc.valor_cobertura, '9999999999990D99'))"),
                     QStringLiteral("          FROM TALVO_NFE.NOTA_FISCAL n, TALVO_MAT.NOTA_SAIDA ns, TALVO_VEN.PARAMETROS_EXPORTACAO pe,"),
                     QStringLiteral("               TALVO_VEN.NOTA_SAIDA_VALOR_CONTAINER vc"),
                     QStringLiteral("         WHERE n.id_nota_fiscal = :id_nota AND n.origem = 'NS' AND n.tipo_documento = 1"),
                     QStringLiteral("           AND ns.sequencial_nota_saida = n.sequencial_nota AND ns.origem = 'F'"),
                     QStringLiteral("           AND pe.codigo_empresa = n.codigo_empresa AND NVL(pe.envia_valor_container_nfe, 0) = 1"),
                     QStringLiteral("           AND vc.sequencial_nota_saida = ns.sequencial_nota_saida AND vc.valor_cobertura IS NOT NULL"),
                     QStringLiteral("        UNION ALL"),
                     QStringLiteral("        SELECT 4, o.ordem, o.campo, o.texto FROM TALVO_NFE.NOTA_FISCAL_OBS_CONT o"),
                     QStringLiteral("         WHERE o.id_nota_fiscal = :id_nota AND o.texto IS NOT NULL) x"),
                     QStringLiteral(" WHERE x.texto IS NOT NULL"),
                     QStringLiteral(" ORDER BY x.grupo, x.ordem")},
                    {{QStringLiteral("id_nota"), idNota}});
}

// Uses notaAtual_, so itens must have been called for the same note. The item id is checked
// against the note and its origin NE, because the lines of other notes are numbered by other ids
// and one of them could equal an incoming item's id.
std::optional<LinhaTX2> FonteTX2NFeBanco::declaracaoImportacao(int idItem)
{
    return primeira({QStringLiteral("SELECT /*Q_TagsNFeItemDI*/ d.numero_di \"nDI_I19\", TO_CHAR(d.data_di, 'YYYY-MM-DD') \"dDI_I20\","),
                     QStringLiteral("       d.local_desembaraco \"xLocDesemb_I21\", d.uf_desembaraco \"UFDesemb_I22\","),
                     QStringLiteral("       d.uf_terceiro \"ufTerceiro_I23e\", TO_CHAR(d.data_desembaraco, 'YYYY-MM-DD') \"dDesemb_I23\","),
                     QStringLiteral("       d.via_transporte \"tpViaTransp_I23a\", TO_CHAR(d.valor_afrmm, 'FM9999999999990.00') \"vAFRMM_I23b\","),
                     QStringLiteral("       d.tipo_intermedio \"tpIntermedio_I23c\", d.cnpj_adquirente \"cnpj_I23d\", d.cpf_adquirente \"CPF_I23d1\","),
                     QStringLiteral("       d.codigo_exportador \"cExportador_I24\", d.sequencial_item_entrada \"id_item_nota\""),
                     QStringLiteral("  FROM TALVO_NFE.ITEM_NOTA_DI d, TALVO_MAT.ITEM_ENTRADA i, TALVO_NFE.NOTA_FISCAL n"),
                     QStringLiteral(" WHERE i.sequencial_item_entrada = d.sequencial_item_entrada"),
                     QStringLiteral("   AND n.sequencial_nota = i.sequencial_nota_entrada AND n.origem = 'NE'"),
                     QStringLiteral("   AND n.id_nota_fiscal = :id_nota AND d.sequencial_item_entrada = :id_item")},
                    {{QStringLiteral("id_nota"), notaAtual_}, {QStringLiteral("id_item"), idItem}});
}

// Searches by the item id alone, without the check on the note that declaracaoImportacao makes. It
// is therefore meant for an item for which that method returned a row.
std::vector<LinhaTX2> FonteTX2NFeBanco::adicoes(int idItem)
{
    return consulta({QStringLiteral("SELECT /*Q_TagsNFeItemDIAdicoes*/ a.numero_adicao \"nAdicao_I26\", a.sequencial_adicao \"nSeqAdic_I27\","),
                     QStringLiteral("       a.codigo_fabricante \"cFabricante_I28\", TO_CHAR(a.valor_desconto, 'FM9999999999990.00') \"vDescDI_I29\","),
                     QStringLiteral("       a.numero_drawback \"nDraw_I29a\", 0 \"0 chave\""),
                     QStringLiteral("  FROM TALVO_NFE.ITEM_NOTA_DI_ADICAO a WHERE a.sequencial_item_entrada = :id_item"),
                     QStringLiteral(" ORDER BY a.numero_adicao, a.sequencial_adicao")},
                    {{QStringLiteral("id_item"), idItem}});
}

// Takes the note from notaAtual_ and matches it together with the item id. The percentage goes out
// with four decimals and the value with two: 2.5 and 10 become 2.5000 and 10.00.
std::optional<LinhaTX2> FonteTX2NFeBanco::creditoPresumido(int idItem)
{
    return primeira({QStringLiteral("SELECT /*Q_TagsNFeItemCredPresumido*/ c.codigo_credito \"cCredPresumido_I05h\","),
                     QStringLiteral("       TO_CHAR(c.percentual, 'FM990.0000') \"pCredPresumido_I05i\","),
                     QStringLiteral("       TO_CHAR(c.valor, 'FM9999999999990.00') \"vCredPresumido_I05j\", 0 \"0 chave\""),
                     QStringLiteral("  FROM TALVO_NFE.ITEM_NOTA_CREDITO_PRESUMIDO c"),
                     QStringLiteral(" WHERE c.id_nota_fiscal = :id_nota AND c.id_item = :id_item")},
                    {{QStringLiteral("id_nota"), notaAtual_}, {QStringLiteral("id_item"), idItem}});
}

namespace {

// The free functions below receive the pointer directly and have no object to ask, so the rule
// that null means the default connection is repeated here for them.
db::Database* bancoDe(db::Database* banco)
{
    return banco ? banco : &frame::Data_Base();
}

// Does for the free functions what abrir and consulta do together inside the class: binds, opens,
// takes the names from the columns and reads all the rows. The same demands hold for the
// statement, with quoted aliases as tag names and a key in the last column.
std::vector<LinhaTX2> linhasDe(db::Database* banco, const QStringList& sql, const QMap<QString, QVariant>& parametros)
{
    db::Query q;
    q.SetDatabase(bancoDe(banco));
    q.SQL().setLines(sql);
    for (auto it = parametros.begin(); it != parametros.end(); ++it) {
        // As in abrir, an int is bound as a number and every other type as text.
        if (it.value().typeId() == QMetaType::Int)
            q.ParamByName(it.key())->SetAsInteger(it.value().toInt());
        else
            q.ParamByName(it.key())->SetAsString(it.value().toString());
    }
    q.Open();
    QStringList nomes;
    for (int i = 0; i < q.FieldCount(); ++i)
        nomes << q.Fields()[i]->FieldName();
    return linhas(q, nomes);
}

// The item's export data: drawback act, registry, key of the indirect export's note and quantity.
std::optional<LinhaTX2> exportacaoDoItem(db::Database* banco, int idNota, int idItem)
{
    // The callers pick these columns by position: 0 is the drawback act, 2 the key of the indirect
    // export's note, and the last is the dummy key. Reordering the select list means changing
    // exportacaoIndireta and the two functions that write the item's export.
    std::vector<LinhaTX2> r = linhasDe(
        banco,
        {QStringLiteral("SELECT x.numero_drawback \"nDraw_I51\", SUBSTR(x.numero_registro, 1, 12) \"nRE_I53\", x.chave_nfe \"chNFe_I54\","),
         QStringLiteral("       TO_CHAR(x.quantidade_exportada, 'FM99999999990.0000') \"qExport_I55\", 0 \"0 chave\""),
         QStringLiteral("  FROM TALVO_NFE.ITEM_NOTA_EXPORTACAO x WHERE x.id_nota_fiscal = :id_nota AND x.id_item = :id_item")},
        {{QStringLiteral("id_nota"), idNota}, {QStringLiteral("id_item"), idItem}});
    if (r.empty())
        return std::nullopt;
    return r.front();
}

// The presence of the other note's key is what makes an export indirect. An item without export
// data is not indirect, so the callers need their own test to tell it from a direct export.
bool exportacaoIndireta(const std::optional<LinhaTX2>& x)
{
    return x && !x->valores.value(2).isNull();
}

// A bank-slip payment (15) names the CNPJ and state of the agency of the note's first title,
// once note 2023.004 (version 1.11) is in force for the note's model and environment.
void agenciaDoBoleto(db::Database* banco, std::vector<LinhaTX2>& pagamentos, int idNota, double empresa, const QString& modelo,
                     const QString& letraAmbiente, const QDate& dataServidor)
{
    // If a row had no TPAG_YA02 column, indexOf would give -1 and value would return an empty
    // variant, so the row would count as not being a bank slip instead of failing.
    const auto boleto = [](const LinhaTX2& l) {
        return l.valores.value(l.nomes.indexOf(QStringLiteral("TPAG_YA02"))).toString().trimmed() == QLatin1String("15");
    };
    // Leaves before the date lookup and the agency query when no payment is a bank slip.
    if (std::none_of(pagamentos.begin(), pagamentos.end(), boleto))
        return;
    // Without a valid date the note counts as not in force. On the very day it starts the agency
    // is already sent, since only an earlier server date is turned away.
    const QDate vigencia = consultaDataVigenciaNotaTecnica(QStringLiteral("2023.004"), modelo, letraAmbiente, 1.11, empresa, banco);
    if (!vigencia.isValid() || dataServidor < vigencia)
        return;
    // The first title is the one with the earliest due date, then the lowest number. Account and
    // agency are outer joined, so a first title without them still comes first, with Null CNPJ and
    // state that write no tags; a later title does not stand in for it.
    const std::vector<LinhaTX2> agencias = linhasDe(
        banco,
        {QStringLiteral("SELECT CASE WHEN LENGTH(TALVO.SO_ALFANUMERICO(a.cnpj)) = 14 THEN TALVO.SO_ALFANUMERICO(a.cnpj) END \"CNPJPag_YA03c\","),
         QStringLiteral("       a.uf \"UFPag_YA03d\", t.sequencial_titulo_receber \"0 chave\""),
         QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL n, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER r, TALVO_FIN.TITULO_RECEBER t,"),
         QStringLiteral("       TALVO_FIN.CONTA_CORRENTE cc, TALVO_FIN.AGENCIA a"),
         QStringLiteral(" WHERE n.id_nota_fiscal = :id_nota AND n.origem = 'NS'"),
         QStringLiteral("   AND r.sequencial_nota_saida = n.sequencial_nota"),
         QStringLiteral("   AND t.sequencial_titulo_receber = r.sequencial_titulo_receber"),
         QStringLiteral("   AND cc.sequencial_conta_corrente(+) = t.sequencial_conta_corrente"),
         QStringLiteral("   AND a.sequencial_agencia(+) = cc.sequencial_agencia"),
         QStringLiteral(" ORDER BY t.data_vencimento, t.numero_titulo, t.sequencial_titulo_receber")},
        {{QStringLiteral("id_nota"), idNota}});
    if (agencias.empty())
        return;
    for (LinhaTX2& l : pagamentos) {
        if (!boleto(l))
            continue;
        // Before the key, which stays last.
        const int chave = static_cast<int>(l.nomes.size()) - 1;
        // For the columns TPAG, xPag, VPAG, id_nota the key is at 3. The CNPJ goes in at 3 and
        // pushes the key to 4, then the state goes in at 4 and pushes it to 5. Names and values
        // are inserted in step, so that the positions still match.
        for (int i = 0; i < 2; ++i) {
            l.nomes.insert(chave + i, agencias.front().nomes.value(i));
            l.valores.insert(chave + i, agencias.front().valores.value(i));
        }
    }
}

} // namespace

void gerarAutXmlTX2NFe(db::Database* banco, QStringList& alvo, int idNota)
{
    // DECODE gives the CPF only when the CNPJ is Null, so a reader with both is identified by the
    // CNPJ and one tag of the pair is written.
    const std::vector<LinhaTX2> leitores =
        linhasDe(banco,
                 {QStringLiteral("SELECT a.cnpj \"CNPJ_GA02\", DECODE(a.cnpj, NULL, a.cpf) \"CPF_GA03\", 0 \"0 chave\""),
                  QStringLiteral("  FROM TALVO_NFE.AUTORIZADO_XML a, TALVO_NFE.NOTA_FISCAL n"),
                  QStringLiteral(" WHERE a.codigo_empresa = n.codigo_empresa AND n.id_nota_fiscal = :id_nota ORDER BY a.ordem")},
                 {{QStringLiteral("id_nota"), idNota}});
    // Then the parties the note itself names: a 14-digit document is a CNPJ, a shorter one a CPF.
    const std::vector<LinhaTX2> daNota = linhasDe(
        banco,
        {QStringLiteral("SELECT CASE WHEN LENGTH(TALVO.SO_ALFANUMERICO(e.cpf_cnpj)) = 14 THEN TALVO.SO_ALFANUMERICO(e.cpf_cnpj) END \"CNPJ_GA02\","),
         QStringLiteral("       CASE WHEN LENGTH(TALVO.SO_ALFANUMERICO(e.cpf_cnpj)) < 14 THEN TALVO.SO_ALFANUMERICO(e.cpf_cnpj) END \"CPF_GA03\", 0 \"chave\""),
         QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL_AUTORIZA_XML a, TALVO_VEN.ENTIDADE e"),
         QStringLiteral(" WHERE a.id_nota_fiscal = :id_nota AND e.id_entidade = a.id_entidade"),
         QStringLiteral(" ORDER BY a.id_nota_fiscal_autoriza_xml")},
        {{QStringLiteral("id_nota"), idNota}});
    // The company's readers come first, then the note's. The loop goes over pointers so that
    // neither list is copied.
    for (const std::vector<LinhaTX2>* grupo : {&leitores, &daNota}) {
        for (const LinhaTX2& l : *grupo) {
            // Each reader gets a part of its own, opened and closed around its tags; two readers
            // in a single part would repeat the same tag inside it.
            alvo << QStringLiteral("INCLUIRPARTE=AUTXML");
            escreverTagsTX2(alvo, l);
            alvo << QStringLiteral("SALVARPARTE=AUTXML");
        }
    }
}

// A direct export carries its drawback act in the item; an indirect one leaves it to the
// detExport part, where the act goes with the registry and key.
void gerarExportacaoItemTX2NFe(db::Database* banco, QStringList& alvo, int idNota, int idItem)
{
    // Writes nothing for an item without export data and for an indirect export.
    // gerarDrawbackTX2NFe reads the same row and handles the indirect case, so at most one of the
    // two writes an item's drawback act.
    const std::optional<LinhaTX2> x = exportacaoDoItem(banco, idNota, idItem);
    if (!x || exportacaoIndireta(x))
        return;
    // A row of two columns is made up for the writer: the drawback act and a dummy key after it.
    // Without the dummy the act itself would be the last column and would not be written.
    escreverTagsTX2(alvo, LinhaTX2{{x->nomes.value(0), QStringLiteral("0 chave")}, {x->valores.value(0), 0}});
}

void gerarDrawbackTX2NFe(db::Database* banco, QStringList& alvo, int idNota, int idItem)
{
    const std::optional<LinhaTX2> x = exportacaoDoItem(banco, idNota, idItem);
    if (!exportacaoIndireta(x))
        return;
    // The first column is cut from the row and passed separately, which leaves the registry, the
    // key, the quantity and the dummy key in last place. Names and values have to be cut alike to
    // stay aligned.
    gerarTagsExportacaoItem(alvo, {LinhaTX2{x->nomes.mid(1), x->valores.mid(1)}}, x->valores.value(0));
}

// Fuel origin of the item's product; the layout 3 notes carry it.
void gerarCombustivelTX2NFe(db::Database* banco, QStringList& alvo, int idNota, int idItem)
{
    // The version test sits in the statement, so for another layout, or a company without
    // parameters, the list is empty. A product with several origins gives one row for each, in the
    // order they were registered. The item is matched by the view's nitem, the value itens
    // delivers as the key, and not by the printed line number.
    gerarTagsOrigemCombustivelItem(
        alvo,
        linhasDe(banco,
                 {QStringLiteral("SELECT NVL(o.indicador_importacao, 0) \"indImport_LA19\", o.codigo_uf_origem \"cUFOrig_LA20\","),
                  QStringLiteral("       TO_CHAR(o.percentual_origem, 'FM990.0000') \"pOrig_LA21\", 0 \"0 chave\""),
                  QStringLiteral("  FROM TALVO_NFE.VW_ITEM_NFE2 x, TALVO_NFE.NOTA_FISCAL n, TALVO_NFE.PARAMETROS p,"),
                  QStringLiteral("       TALVO_VEN.PRODUTO pr, TALVO_VEN.PRODUTO_ORIGEM_COMBUSTIVEL o"),
                  QStringLiteral(" WHERE x.id_nota_fiscal = :id_nota AND x.nitem = :id_item"),
                  QStringLiteral("   AND n.id_nota_fiscal = x.id_nota_fiscal AND p.codigo_empresa = n.codigo_empresa"),
                  QStringLiteral("   AND SUBSTR(p.versao_xml, 1, 1) = '3'"),
                  QStringLiteral("   AND pr.codigo_produto = x.cprod AND o.sequencial_produto = pr.sequencial_produto"),
                  QStringLiteral(" ORDER BY o.id_produto_origem_combustivel")},
                 {{QStringLiteral("id_nota"), idNota}, {QStringLiteral("id_item"), idItem}}));
}

// Payment (YA): the order's card payment when the checkout service reported one; otherwise
// the note's own authority form, or else nothing paid (90) on notes of another purpose,
// "other" (99) on incoming notes, and on normal outgoing notes the form of their receivable
// kind. A bank slip (15) names the agency of the note's first title once note 2023.004 is
// in force. The intermediary (YB) only goes with indIntermed 1.
QString gerarPagamentoTX2NFe(db::Database* banco, QStringList& alvo, int idNota, const QString& ambiente,
                             const std::function<QString()>& ambienteDoManager)
{
    const QMap<QString, QVariant> nota{{QStringLiteral("id_nota"), idNota}};
    // The environment as shown; without one, as the manager reports it; else production.
    QString rotulo = ambiente.trimmed();
    // The function object may be empty, and calling an empty std::function throws, so it is tested
    // first.
    if (rotulo.isEmpty() && ambienteDoManager)
        rotulo = ambienteDoManager().trimmed();
    if (rotulo.isEmpty())
        rotulo = QStringLiteral("P");
    // The order's latest card event stands for its payment: paid, found or captured.
    std::vector<LinhaTX2> cartoes = linhasDe(
        banco,
        {QStringLiteral("SELECT '03' \"TPAG_YA02\", TO_CHAR(NVL(v.vnf, 0), 'FM9999999999990.00') \"VPAG_YA03\","),
         QStringLiteral("       '2' \"TPINTEGRA_YA04A\", h.bandeira \"TBAND_YA06\", h.codigo_autorizacao \"CAUT_YA07\","),
         QStringLiteral("       '0.00' \"VTROCO_YA09\", v.id_nota_fiscal \"id_nota\""),
         QStringLiteral("  FROM TALVO_NFE.VW_NFE2 v, TALVO_NFE.NOTA_FISCAL n, TALVO_MAT.NOTA_SAIDA ns,"),
         QStringLiteral("       TALVO_VEN.HISTORICO_TRANSACAO_CARTAO h"),
         QStringLiteral(" WHERE v.id_nota_fiscal = :id_nota AND n.id_nota_fiscal = v.id_nota_fiscal"),
         QStringLiteral("   AND n.origem = 'NS' AND n.tipo_documento = 1 AND NVL(v.finalidade, 1) = 1"),
         QStringLiteral("   AND ns.sequencial_nota_saida = n.sequencial_nota"),
         QStringLiteral("   AND h.id_historico_transacao_cartao = (SELECT MAX(h2.id_historico_transacao_cartao)"),
         QStringLiteral("          FROM TALVO_VEN.HISTORICO_TRANSACAO_CARTAO h2 WHERE h2.sequencial_pedido = ns.sequencial_pedido)"),
         QStringLiteral("   AND h.operacao IN ('P', 'F', 'V')")},
        nota);
    // The stored brand is replaced in place by what bandeiraCartaoNFe returns for it, before the
    // row is used as a payment. The column is certain to exist, since the statement above names
    // it, so the index needs no test.
    for (LinhaTX2& l : cartoes) {
        const int i = l.nomes.indexOf(QStringLiteral("TBAND_YA06"));
        l.valores[i] = bandeiraCartaoNFe(l.valores.value(i).toString().trimmed());
    }
    // The columns are read by position further down: 0 is the document type, 1 the database's date
    // and 2 the company. If the note isn't found, the company becomes 0, the local date stands in
    // for the server's and the note counts as outgoing.
    const std::vector<LinhaTX2> dados = linhasDe(
        banco, {QStringLiteral("SELECT n.tipo_documento, SYSDATE, n.codigo_empresa FROM TALVO_NFE.NOTA_FISCAL n WHERE n.id_nota_fiscal = :id_nota")},
        nota);
    const double empresa = dados.empty() ? 0 : dados.front().valores.value(2).toDouble();
    const QString modelo = modeloDocumentoNFe(idNota, banco);
    ContextoPagamentoNFe c;
    // Two dates are kept apart: today on this machine and today on the database server. The rules
    // on when a technical note takes effect here are checked against the server's date, which
    // doesn't depend on the workstation's clock.
    c.hoje = QDate::currentDate();
    c.dataServidor = dados.empty() ? c.hoje : dados.front().valores.value(1).toDate();
    c.ambiente = rotulo;
    c.notaSaida = dados.empty() || dados.front().valores.value(0).toString() == QLatin1String("1");
    // A card event replaces the payment query altogether; the two are never combined.
    const bool cartao = !cartoes.empty();
    // A normal outgoing note of 250.00 whose receivable kind has type CO gives form 15 with 250.00
    // and no description. With no kind or an unlisted type it gives 99, described by the kind's
    // text or Outros. A return note without a form of its own gives 90, and its value is then 0.00
    // whatever the note's total is.
    std::vector<LinhaTX2> pagamentos = cartao ? cartoes : linhasDe(
        banco,
        {QStringLiteral("SELECT x.tpag \"TPAG_YA02\","),
         // The authority wants a description with "other" (99): the receivable kind's, or "Outros".
         QStringLiteral("       CASE WHEN x.tpag = '99' THEN NVL(TRIM(x.xpag), 'Outros') END \"xPag_YA02a\","),
         QStringLiteral("       DECODE(x.tpag, '90', '0.00', TO_CHAR(NVL(x.vnf, 0), 'FM9999999999990.00')) \"VPAG_YA03\","),
         QStringLiteral("       x.id_nota_fiscal \"id_nota\""),
         QStringLiteral("  FROM (SELECT v.id_nota_fiscal, v.vnf,"),
         QStringLiteral("               (SELECT SUBSTR(ec.descricao, 1, 60) FROM TALVO_NFE.NOTA_FISCAL n, TALVO_MAT.NOTA_SAIDA ns,"),
         QStringLiteral("                       TALVO_FIN.ESPECIE_COBRANCA ec"),
         QStringLiteral("                 WHERE n.id_nota_fiscal = v.id_nota_fiscal AND n.origem = 'NS'"),
         QStringLiteral("                   AND ns.sequencial_nota_saida = n.sequencial_nota"),
         QStringLiteral("                   AND ec.id_especie_cobranca = ns.id_especie_cobranca) xpag,"),
         QStringLiteral("               CASE WHEN TRIM(nf.forma_pagamento_sefaz) IS NOT NULL THEN TRIM(nf.forma_pagamento_sefaz)"),
         QStringLiteral("                    WHEN NVL(v.finalidade, 1) <> 1 THEN '90'"),
         QStringLiteral("                    WHEN v.tipo_documento = 0 THEN '99'"),
         // The collection type of the note's receivable kind.
         QStringLiteral("                    ELSE DECODE((SELECT ec.tipo FROM TALVO_NFE.NOTA_FISCAL n, TALVO_MAT.NOTA_SAIDA ns,"),
         QStringLiteral("                                        TALVO_FIN.ESPECIE_COBRANCA ec"),
         QStringLiteral("                                  WHERE n.id_nota_fiscal = v.id_nota_fiscal AND n.origem = 'NS'"),
         QStringLiteral("                                    AND ns.sequencial_nota_saida = n.sequencial_nota"),
         QStringLiteral("                                    AND ec.id_especie_cobranca = ns.id_especie_cobranca),"),
         QStringLiteral("                                'AV', '01', 'CH', '02', 'CA', '05', 'CO', '15', '99') END tpag"),
         QStringLiteral("          FROM TALVO_NFE.VW_NFE2 v, TALVO_NFE.NOTA_FISCAL nf"),
         QStringLiteral("         WHERE v.id_nota_fiscal = :id_nota AND nf.id_nota_fiscal = v.id_nota_fiscal) x")},
        nota);
    // Has to run before the tags are written, because it adds columns to the payment rows. Card
    // payments skip it, since their form is 03. The environment is passed as the first letter of
    // its label.
    if (!cartao)
        agenciaDoBoleto(banco, pagamentos, idNota, empresa, modelo, rotulo.left(1), c.dataServidor);
    // The intermediary's row only when the note says one took part.
    std::optional<LinhaTX2> intermediador;
    // Whether an intermediary took part is read from the lines already in alvo, so the header has
    // to be written there before the payment is built. A flag of 1 without a CNPJ sends no
    // intermediary row. The row ends in a dummy key, as the writer leaves out the last column.
    const QString cnpjIntermediador = retornaCNPJIntermediadorNFe(idNota, banco);
    if (intermediadorEnviado(alvo) == QLatin1String("1") && !cnpjIntermediador.isEmpty())
        intermediador = LinhaTX2{{QStringLiteral("CNPJ_YB02"), QStringLiteral("idCadIntTran_YB03"), QStringLiteral("0 chave")},
                                 {cnpjIntermediador, retornaPerfilNFe(idNota, banco), 0}};
    // Technical note 2020.006 brought the payment codes 16 to 19 and the intermediary.
    c.vigencia = consultaDataVigenciaNotaTecnica(QStringLiteral("2020.006"), modelo, rotulo.left(1), 1, empresa, banco);
    // The result is an error text, empty when all went well. This function does not throw;
    // pagamento does that for the class.
    return gerarTagsPagamentoNFe(alvo, cartao, pagamentos, intermediador, c);
}

void FonteTX2NFeBanco::autXml(QStringList& alvo, int idNota)
{
    gerarAutXmlTX2NFe(banco_, alvo, idNota);
}

// Receives just the item id; the note comes from notaAtual_, set by itens. The same holds for
// drawback and combustivel, so asking for items of one note after itens ran for another would look
// in the wrong note.
void FonteTX2NFeBanco::exportacaoItem(QStringList& alvo, int idItem)
{
    gerarExportacaoItemTX2NFe(banco_, alvo, notaAtual_, idItem);
}

void FonteTX2NFeBanco::drawback(QStringList& alvo, int idItem)
{
    gerarDrawbackTX2NFe(banco_, alvo, notaAtual_, idItem);
}

void FonteTX2NFeBanco::combustivel(QStringList& alvo, int idItem)
{
    gerarCombustivelTX2NFe(banco_, alvo, notaAtual_, idItem);
}

// Turns the error text into an ErroManager exception, so that building the note stops instead of
// going on with a payment that was refused. The environment and the manager's callback come from
// the object's own members.
void FonteTX2NFeBanco::pagamento(QStringList& alvo, int idNota)
{
    const QString erro = gerarPagamentoTX2NFe(banco_, alvo, idNota, ambiente, ambienteManager);
    if (!erro.isEmpty())
        throw ErroManager(erro);
}

std::vector<LinhaTX2> FonteTX2NFeBanco::itens(int idNota)
{
    // Stored before anything else, because the methods that are later called with an item id read
    // the note from here.
    notaAtual_ = idNota;
    // The item's situation has three digits, the origin first: 060 gives origin 0 and situation
    // 60. orig_N11 takes the first digit from the same column.
    const QString cst = QStringLiteral("SUBSTR(x.cst, 2, 2)");
    // The situations that carry their own ICMS base. modBC_N13, vBC_N15, pICMS_N16 and vICMS_N17
    // share this list, so the four tags are sent together or not at all; an item in situation 60
    // sends none of them.
    const QString comBase = QStringLiteral("'00', '10', '20', '51', '70', '90'");
    // The outgoing items keep the contributions' situation in three digits ('001').
    const QString pis = QStringLiteral("LPAD(TO_CHAR(TO_NUMBER(NVL(x.cst_pis, '07'))), 2, '0')");
    // Going through a number removes extra zeros and LPAD puts back two digits: 001 becomes 1 and
    // then 01. A missing situation counts as 07. A value that is not a number would make the whole
    // query fail in Oracle.
    const QString cofins = QStringLiteral("LPAD(TO_CHAR(TO_NUMBER(NVL(x.cst_cofins, '07'))), 2, '0')");
    // PIS and COFINS in these situations send just the situation itself. Base, rate and value stay
    // Null, so 01 writes four tags and 07 writes one.
    const QString semValor = QStringLiteral("'04', '05', '06', '07', '08', '09'");
    // The five IPI tags hang on this one test, so the group is complete or absent. An item with
    // IPI but no situation of its own gets 50, and one without an IPI base uses the product value.
    const QString comIpi = QStringLiteral("NVL(x.vipi, 0) > 0");
    // The customer's order of an outgoing note, as far as the layout takes it.
    const QString pedidoCliente = QStringLiteral(
        "(SELECT SUBSTR(TRIM(pe.pedido_cliente), 1, 15) FROM TALVO_NFE.NOTA_FISCAL nf, TALVO_MAT.NOTA_SAIDA ns, TALVO_VEN.PEDIDO pe"
        " WHERE nf.id_nota_fiscal = x.id_nota_fiscal AND nf.origem = 'NS' AND ns.sequencial_nota_saida = nf.sequencial_nota"
        " AND pe.sequencial_pedido = ns.sequencial_pedido)");
    QMap<QString, QString> e{
        {"nItem_H02", "ROWNUM"},
        {"cProd_I02", "x.cprod"},
        {"cEAN_I03", "'SEM GTIN'"},
        {"xProd_I04", "x.xprod"},
        {"NCM_I05", "NVL(x.ncm, '00000000')"},
        {"CFOP_I08", "x.cfop"},
        {"uCom_I09", "x.ucom"},
        {"qCom_I10", "TO_CHAR(x.qcom, 'FM99999999990.0000')"},
        {"vUnCom_I10a", "x.vuncom"},
        {"vProd_I11", dinheiro("x.vprod")},
        {"cEANTrib_I12", "'SEM GTIN'"},
        {"uTrib_I13", "x.utrib"},
        {"qTrib_I14", "TO_CHAR(x.qcom, 'FM99999999990.0000')"},
        {"vUnTrib_I14a", "x.vuncom"},
        {"indTot_I17b", "1"},
        {"orig_N11", "SUBSTR(x.cst, 1, 1)"},
        {"CST_N12", cst},
        {"modBC_N13", quando(cst, comBase, "NVL(x.modbc, 3)")},
        {"vBC_N15", quando(cst, comBase, dinheiro("x.vbc"))},
        {"pICMS_N16", quando(cst, comBase, "TO_CHAR(x.picms, 'FM990.00')")},
        {"vICMS_N17", quando(cst, comBase, dinheiro("x.vicms"))},
        {"pRedBC_N14", "CASE WHEN " + cst + " IN ('20', '70') OR (" + cst
                           + " IN ('51', '90') AND x.predbc > 0) THEN TO_CHAR(x.predbc, 'FM990.00') END"},
        {"modBCST_N18", quando(cst, "'10', '30', '70'", "4")},
        {"vBCST_N21", quando(cst, "'10', '30', '70'", dinheiro("x.vbcst"))},
        {"pICMSST_N22", quando(cst, "'10', '30', '70'", "TO_CHAR(x.picmsst, 'FM990.00')")},
        {"vICMSST_N23", quando(cst, "'10', '30', '70'", dinheiro("x.vicmsst"))},
        {"cEnq_O06", "CASE WHEN " + comIpi + " THEN '999' END"},
        {"CST_O09", "CASE WHEN " + comIpi + " THEN LPAD(TO_CHAR(TO_NUMBER(NVL(x.cst_ipi, '50'))), 2, '0') END"},
        {"vBC_O10", "CASE WHEN " + comIpi + " THEN " + dinheiro("NVL(x.vbc_ipi, x.vprod)") + " END"},
        {"pIPI_O13", "CASE WHEN " + comIpi + " THEN TO_CHAR(x.pipi, 'FM990.00') END"},
        {"vIPI_O14", "CASE WHEN " + comIpi + " THEN " + dinheiro("x.vipi") + " END"},
        {"CST_Q06", pis},
        {"vBC_Q07", "CASE WHEN " + pis + " NOT IN (" + semValor + ") THEN " + dinheiro("x.vbc_pis") + " END"},
        {"pPis_Q08", "CASE WHEN " + pis + " NOT IN (" + semValor + ") THEN TO_CHAR(NVL(x.ppis, 0), 'FM990.0000') END"},
        {"vPIS_Q09", "CASE WHEN " + pis + " NOT IN (" + semValor + ") THEN " + dinheiro("x.vpis") + " END"},
        {"CST_S06", cofins},
        {"vBC_S07", "CASE WHEN " + cofins + " NOT IN (" + semValor + ") THEN " + dinheiro("x.vbc_cofins") + " END"},
        {"pcofins_S08", "CASE WHEN " + cofins + " NOT IN (" + semValor + ") THEN TO_CHAR(NVL(x.pcofins, 0), 'FM990.0000') END"},
        {"vcofins_S11", "CASE WHEN " + cofins + " NOT IN (" + semValor + ") THEN " + dinheiro("x.vcofins") + " END"},
        {"xPED_I60", pedidoCliente},
        {"nItemPed_I61", "CASE WHEN " + pedidoCliente + " IS NOT NULL THEN LPAD(ROWNUM, 6, '0') END"},
        {"id_item_nota", "x.nitem"},
    };
    // A column of the outgoing note's item behind the line.
    const auto saida = colunaSaida;
    // Null stays Null here, so each caller decides on its own default with NVL; 7 becomes 7.00.
    const auto percentual = [](const QString& expr) { return QStringLiteral("TO_CHAR(") + expr + QStringLiteral(", 'FM990.00')"); };
    // The destination state's share: interstate sales to a final consumer.
    const QString difal = QStringLiteral("NVL(") + saida(QStringLiteral("base_calculo_icms_uf_destino")) + QStringLiteral(", 0) > 0");
    const QString pobreza = QStringLiteral("NVL(") + saida(QStringLiteral("percentual_combate_pobreza")) + QStringLiteral(", 0) > 0");
    // Gives Null for any item without a destination base, which also covers notes that aren't
    // outgoing, since colunaSaida finds nothing for them. The whole destination group then
    // disappears from the item.
    const auto seDifal = [&](const QString& expr) { return QStringLiteral("CASE WHEN ") + difal + QStringLiteral(" THEN ") + expr + QStringLiteral(" END"); };
    // Asks for the destination base as well as a poverty fund percentage. An item with a base of
    // 1000.00 and no percentage sends the destination's base, rates and values but none of the
    // three fund tags.
    const auto seFcp = [&](const QString& expr) {
        return QStringLiteral("CASE WHEN ") + difal + QStringLiteral(" AND ") + pobreza + QStringLiteral(" THEN ") + expr + QStringLiteral(" END");
    };
    e.insert(QStringLiteral("vBCUFDest_NA03"), seDifal(dinheiro(saida(QStringLiteral("base_calculo_icms_uf_destino")))));
    e.insert(QStringLiteral("vBCFCPUfDest_NA04"), seFcp(dinheiro(saida(QStringLiteral("base_calculo_icms_uf_destino")))));
    e.insert(QStringLiteral("pFCPUFDest_NA05"), seFcp(percentual(saida(QStringLiteral("percentual_combate_pobreza")))));
    e.insert(QStringLiteral("pICMSUFDest_NA07"), seDifal(percentual(QStringLiteral("NVL(") + saida(QStringLiteral("aliq_icms_interna_uf_destino")) + QStringLiteral(", 0)"))));
    // Without an interstate rate on the outgoing item, the ICMS rate of the line itself is used.
    e.insert(QStringLiteral("pICMSInter_NA09"), seDifal(percentual(QStringLiteral("NVL(") + saida(QStringLiteral("aliquota_icms_inter")) + QStringLiteral(", x.picms)"))));
    // Without a recorded percentage the destination state's part is sent as 100.00.
    e.insert(QStringLiteral("pICMSInterPart_NA11"), seDifal(percentual(QStringLiteral("NVL(") + saida(QStringLiteral("percentual_icms_inter_part")) + QStringLiteral(", 100)"))));
    e.insert(QStringLiteral("vFCPUFDest_NA13"), seFcp(dinheiro(saida(QStringLiteral("valor_combate_pobreza")))));
    e.insert(QStringLiteral("vICMSUFDest_NA15"), seDifal(dinheiro(saida(QStringLiteral("valor_icms_inter_uf_destino")))));
    e.insert(QStringLiteral("vICMSUFRemet_NA17"), seDifal(dinheiro(saida(QStringLiteral("valor_icms_inter_uf_rem")))));
    // Comes after the map is filled, because it removes the CST expressions and puts others under
    // the same labels. Run earlier, it would be overwritten by them.
    if (regimeTributario(idNota) == 1) {
        icmsSimplesNacional(e, csosnDoItem(), saida(QStringLiteral("aliquota_credito_sn")), saida(QStringLiteral("valor_credito_sn")));
        // A situation that is the CSOSN itself carries no origin digit: national goods.
        e.insert(QStringLiteral("orig_N11"), QStringLiteral("CASE WHEN ") + saida(QStringLiteral("codigo_csosn"))
                                                 + QStringLiteral(" IS NULL AND LPAD(x.cst, 3, '0') IN (") + kCodigosCsosn
                                                 + QStringLiteral(") THEN '0' ELSE SUBSTR(x.cst, 1, 1) END"));
    }
    QStringList sql{QStringLiteral("SELECT /*Q_TagsNFeItem*/")};
    // The lines are sorted in the subquery and numbered outside it, so nItem_H02 follows the order
    // of nitem. The subquery's alias has to remain x, as all the expressions above refer to it.
    sql << colunas(rotulosItemNFe(), e)
        << QStringLiteral("  FROM (SELECT v.* FROM TALVO_NFE.VW_ITEM_NFE2 v WHERE v.id_nota_fiscal = :id_nota_fiscal ORDER BY v.nitem) x");
    db::Query q;
    abrir(q, sql, {{QStringLiteral("id_nota_fiscal"), idNota}});
    return linhas(q, rotulosItemNFe());
}

int FonteTX2NFeBanco::regimeTributario(int idNota)
{
    // A company without parameters and a note that isn't found both give 3, the default the header
    // also uses, so header and items are built for the same regime.
    db::Query q;
    abrir(q,
          {QStringLiteral("SELECT NVL(p.regime_tributario, 3) FROM TALVO_NFE.NOTA_FISCAL n, TALVO_NFE.PARAMETROS p"),
           QStringLiteral(" WHERE p.codigo_empresa(+) = n.codigo_empresa AND n.id_nota_fiscal = :id_nota")},
          {{QStringLiteral("id_nota"), idNota}});
    return q.Eof() ? 3 : q.Fields()[0]->AsInteger();
}

// A Simples Nacional issuer's items go by their CSOSN instead of the CST: the credit it
// allows (101, 201, 900), the substitution it carries (201, 202, 203, 900) and its own ICMS
// (900 with a base).
void FonteTX2NFeBanco::icmsSimplesNacional(QMap<QString, QString>& e, const QString& csosn, const QString& pCred,
                                           const QString& vCred)
{
    // Removing comes first so that no CST expression survives. CST_N12, pRedBC_N14, pMVAST_N19 and
    // pRedBCST_N20 are not put back and so become NULL; the others get new expressions below.
    // Removing a label that has no expression does nothing.
    static const QStringList proprios{
        "CST_N12", "modBC_N13", "vBC_N15", "pICMS_N16", "vICMS_N17", "pRedBC_N14", "modBCST_N18", "vBCST_N21",
        "pICMSST_N22", "vICMSST_N23", "pMVAST_N19", "pRedBCST_N20"};
    for (const QString& r : proprios)
        e.remove(r);
    const QString st = QStringLiteral("'201', '202', '203'");
    const QString credito = QStringLiteral("'101', '201'");
    // The listed codes send the tag unconditionally, while 900 sends it only if its own condition
    // holds. With the substitution list, a 201 sends vBCST_N21 even at 0.00, but a 900 needs a
    // base above zero. The four texts are filled in one pass, so SQL inserted for one place isn't
    // searched for the others.
    const QString quandoCsosn = QStringLiteral("CASE WHEN %1 IN (%2) OR (%1 = '900' AND %3) THEN %4 END");
    const QString comBase = QStringLiteral("NVL(x.vbc, 0) > 0");
    const QString comSt = QStringLiteral("NVL(x.vbcst, 0) > 0");
    // Applies to code 900. For 101 and 201 the credit is sent even without a rate, as 0.00,
    // through the NVL in the rate and in dinheiro.
    const QString comCredito = QStringLiteral("NVL(") + pCred + QStringLiteral(", 0) > 0");
    e.insert(QStringLiteral("CSOSN_N12a"), csosn);
    // The list here is a dash, which matches no code, so these four tags depend on the 900 branch
    // alone. An empty list would not do, since IN with nothing between the parentheses is invalid
    // SQL.
    e.insert(QStringLiteral("modBC_N13"), quandoCsosn.arg(csosn, QStringLiteral("'-'"), comBase, QStringLiteral("NVL(x.modbc, 3)")));
    e.insert(QStringLiteral("vBC_N15"), quandoCsosn.arg(csosn, QStringLiteral("'-'"), comBase, dinheiro(QStringLiteral("x.vbc"))));
    e.insert(QStringLiteral("pICMS_N16"), quandoCsosn.arg(csosn, QStringLiteral("'-'"), comBase, QStringLiteral("TO_CHAR(x.picms, 'FM990.00')")));
    e.insert(QStringLiteral("vICMS_N17"), quandoCsosn.arg(csosn, QStringLiteral("'-'"), comBase, dinheiro(QStringLiteral("x.vicms"))));
    e.insert(QStringLiteral("modBCST_N18"), quandoCsosn.arg(csosn, st, comSt, QStringLiteral("4")));
    e.insert(QStringLiteral("vBCST_N21"), quandoCsosn.arg(csosn, st, comSt, dinheiro(QStringLiteral("x.vbcst"))));
    e.insert(QStringLiteral("pICMSST_N22"), quandoCsosn.arg(csosn, st, comSt, QStringLiteral("TO_CHAR(x.picmsst, 'FM990.00')")));
    e.insert(QStringLiteral("vICMSST_N23"), quandoCsosn.arg(csosn, st, comSt, dinheiro(QStringLiteral("x.vicmsst"))));
    e.insert(QStringLiteral("pCredSN_N29"),
             quandoCsosn.arg(csosn, credito, comCredito, QStringLiteral("TO_CHAR(NVL(") + pCred + QStringLiteral(", 0), 'FM990.00')")));
    e.insert(QStringLiteral("vCredICMSSN_N30"), quandoCsosn.arg(csosn, credito, comCredito, dinheiro(vCred)));
}

EmailsNota FonteTX2NFeBanco::emails(int idNota)
{
    // One query returns both groups of addresses, marked D for the recipient and T for the
    // carrier, and the loop sorts them by that mark. Only addresses of type FA are taken.
    db::Query q;
    q.SetDatabase(banco_ ? banco_ : &frame::Data_Base());
    q.SQL().setLines({QStringLiteral("select e.email, 'D' Destinatario, n.numero_documento"),
                      QStringLiteral("  from TALVO_NFE.NOTA_FISCAL n, TALVO_VEN.ENTIDADE_EMAIL e"),
                      QStringLiteral(" where n.id_entidade_dest = e.id_entidade and e.tipo_mail = 'FA'"),
                      QStringLiteral("   and n.id_nota_fiscal = :id_nota"), QStringLiteral("union all"),
                      QStringLiteral("select e.email, 'T' Destinatario, n.numero_documento"),
                      QStringLiteral("  from TALVO_NFE.NOTA_FISCAL n, TALVO_VEN.TRANSPORTADORA t, TALVO_VEN.ENTIDADE_EMAIL e"),
                      QStringLiteral(" where n.sequencial_transportadora = t.sequencial_transportadora"),
                      QStringLiteral("   and e.id_entidade = t.id_entidade and e.tipo_mail = 'FA'"),
                      QStringLiteral("   and n.id_nota_fiscal = :id_nota")});
    q.ParamByName(QStringLiteral("id_nota"))->SetAsInteger(idNota);
    q.Open();
    QStringList d, t;
    EmailsNota r;
    for (; !q.Eof(); q.Next()) {
        (q.Fields()[1]->AsString() == QLatin1String("D") ? d : t) << q.Fields()[0]->AsString();
        // Each row repeats the number of the same note, so overwriting it is harmless. If no
        // address is found there is no row, and the number stays empty along with both lists.
        r.numero = q.Fields()[2]->AsString();
    }
    r.destinatarios = d.join(u',');
    r.transportadoras = t.join(u',');
    return r;
}

void FonteTX2NFeBanco::gravarTX2(int idNota, const QString& texto)
{
    // The text is bound as a memo because a whole note can exceed the length of an ordinary string
    // parameter. It runs with ExecSQL, as an update has no rows to open. No commit is made here,
    // and an id that matches no note changes nothing and raises no error.
    db::Query q;
    q.SetDatabase(banco_ ? banco_ : &frame::Data_Base());
    q.SQL().setLines({QStringLiteral("UPDATE TALVO_NFE.NOTA_FISCAL SET ARQUIVO_TX2 = :TX2 WHERE ID_NOTA_FISCAL = :ID_NOTA")});
    q.ParamByName(QStringLiteral("TX2"))->SetAsMemo(texto);
    q.ParamByName(QStringLiteral("ID_NOTA"))->SetAsInteger(idNota);
    q.ExecSQL();
}

} // namespace talvo::edoc
