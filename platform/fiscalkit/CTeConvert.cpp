// TX2 to CT-e 4.00, road modal.

#include "platform/fiscalkit/ConvertCommon.h"
#include "platform/fiscalkit/KitError.h"

#include <set>

namespace talvo::fiscalkit {

using namespace detail;

namespace {

// Given to writeXml as the namespace of the finished document.
const char* const CTeNamespace = "http://www.portalfiscal.inf.br/cte";

// Element order of the CT-e 4.00 schema and of its road modal.
const char* const Skeleton = R"(
CTe: infCte infCTeSupl Signature
CTe/infCte @Id @versao: ide compl emit rem exped receb dest vPrest imp infCTeNorm infCteComp* autXML* infRespTec infSolicNFF infPAA
CTe/infCte/ide: cUF cCT CFOP natOp mod serie nCT dhEmi tpImp tpEmis cDV tpAmb tpCTe procEmi verProc indGlobalizado cMunEnv xMunEnv UFEnv modal tpServ cMunIni xMunIni UFIni cMunFim xMunFim UFFim retira xDetRetira indIEToma toma3 toma4 dhCont xJust
CTe/infCte/ide/toma3: toma
CTe/infCte/ide/toma4: toma CNPJ CPF IE xNome xFant fone enderToma email
CTe/infCte/ide/toma4/enderToma: xLgr nro xCpl xBairro cMun xMun CEP UF cPais xPais
CTe/infCte/compl: xCaracAd xCaracSer xEmi fluxo Entrega origCalc destCalc xObs ObsCont* ObsFisco*
CTe/infCte/compl/ObsCont @xCampo: xTexto
CTe/infCte/emit: CNPJ CPF IE IEST xNome xFant enderEmit CRT
CTe/infCte/emit/enderEmit: xLgr nro xCpl xBairro cMun xMun CEP UF fone
CTe/infCte/rem: CNPJ CPF IE xNome xFant fone enderReme email
CTe/infCte/rem/enderReme: xLgr nro xCpl xBairro cMun xMun CEP UF cPais xPais
CTe/infCte/exped: CNPJ CPF IE xNome fone enderExped email
CTe/infCte/exped/enderExped: xLgr nro xCpl xBairro cMun xMun CEP UF cPais xPais
CTe/infCte/receb: CNPJ CPF IE xNome fone enderReceb email
CTe/infCte/receb/enderReceb: xLgr nro xCpl xBairro cMun xMun CEP UF cPais xPais
CTe/infCte/dest: CNPJ CPF IE xNome fone ISUF enderDest email
CTe/infCte/dest/enderDest: xLgr nro xCpl xBairro cMun xMun CEP UF cPais xPais
CTe/infCte/vPrest: vTPrest vRec Comp*
CTe/infCte/vPrest/Comp: xNome vComp
CTe/infCte/imp: ICMS vTotTrib infAdFisco ICMSUFFim
= CTe/infCte/imp/ICMS
./: ICMS00 ICMS20 ICMS45 ICMS60 ICMS90 ICMSOutraUF ICMSSN
./ICMS00: CST vBC pICMS vICMS
./ICMS20: CST pRedBC vBC pICMS vICMS vICMSDeson cBenef
./ICMS45: CST vICMSDeson cBenef
./ICMS60: CST vBCSTRet vICMSSTRet pICMSSTRet vCred vICMSDeson cBenef
./ICMS90: CST pRedBC vBC pICMS vICMS vCred vICMSDeson cBenef
./ICMSOutraUF: CST pRedBCOutraUF vBCOutraUF pICMSOutraUF vICMSOutraUF vICMSDeson cBenef
./ICMSSN: CST indSN
CTe/infCte/imp/ICMSUFFim: vBCUFFim pFCPUFFim pICMSUFFim pICMSInter vFCPUFFim vICMSUFFim vICMSUFIni
= CTe/infCte/infCTeNorm
./: infCarga infDoc docAnt infModal veicNovos* cobr infCteSub infGlobalizado infServVinc
./infCarga: vCarga proPred xOutCat infQ* vCargaAverb
./infCarga/infQ: cUnid tpMed qCarga
./infDoc: infNF* infNFe* infOutros*
./infDoc/infNF: nRoma nPed mod serie nDoc dEmi vBC vICMS vBCST vST vProd vNF nCFOP nPeso PIN dPrev infUnidCarga* infUnidTransp*
./infDoc/infNFe: chave PIN dPrev infUnidCarga* infUnidTransp*
./infDoc/infOutros: tpDoc descOutros nDoc dEmi vDocFisc dPrev infUnidCarga* infUnidTransp*
./docAnt: emiDocAnt*
./docAnt/emiDocAnt: CNPJ CPF IE UF xNome idDocAnt*
./docAnt/emiDocAnt/idDocAnt: idDocAntPap* idDocAntEle*
./docAnt/emiDocAnt/idDocAnt/idDocAntEle: chCTe
./infModal @versaoModal: rodo
./infModal/rodo: RNTRC occ*
./cobr: fat dup*
./cobr/fat: nFat vOrig vDesc vLiq
./infCteSub: chCte indAlteraToma
./infServVinc: infCTeMultimodal*
./infServVinc/infCTeMultimodal: chCTeMultimodal
CTe/infCte/infCteComp: chCTe
CTe/infCte/infRespTec: CNPJ xContato email fone idCSRT hashCSRT
CTe/infCTeSupl: qrCodCTe
)";

// Ties the input's fields to places in the tree. A row starts with a section name, which must be
// one that layout() lists, then a path below CTe, then the fields as name_number. The number alone
// identifies nothing: 471 and 472 appear both in compcomp and in the infRespTec row. "=" gives the
// target name where it differs, as in chave_467=chCTe. Rows with "-" for a path give their fields
// no place in the document, and the text after the bar says why. Two sections may share a path, as
// comp and compcomp do.
const char* const Mappings = R"(
doc infCte: @versao_2 @id_3=Id
doc infCte/ide: cUF_5 cCT_6 CFOP_7 natOp_8 mod_10 serie_11 nCT_12 dhEmi_13 tpImp_14 tpEmis_15 cDV_16 tpAmb_17 tpCTE_18 procEmi_19 verProc_20 cMunEnv_672 xMunEnv_673 UFEnv_674 modal_25 tpServ_26 cMunIni_27 xMunIni_28 UFini_29 cMunFim_30 xMunFim_31 UFFim_32 retira_33 indIEToma_1406 dhCont_602 xJust_603
doc infCte/ide/toma3: toma_36
doc infCte/ide/toma4: toma_38 cnpj_39 cpf_40 IE_41 xNome_42 xFant_43 fone_44 Email_601
doc infCte/ide/toma4/enderToma: xlgr_46 nro_47 xcpl_48 xBairro_49 cMun_50 xMun_51 cep_52 uf_53 cPais_54 xPais_55
doc infCte/compl: xObs_87
obscont infCte/compl/ObsCont: @xCampo_89 xTexto_90
doc infCte/emit: cnpj_95 ie_96 xNome_97 xFant_98 CRT_1573
doc infCte/emit/enderEmit: xLgr_100 nro_101 xCpl_102 xBairro_103 cMun_104 xMun_105 cep_106 uf_107 fone_110
doc infCte/rem: cnpj_112 cpf_113 ie_114 xNome_115 xFant_116 fone_117 email_604
doc infCte/rem/enderReme: xLgr_119 nro_120 xCpl_121 xBairro_122 cMun_123 xMun_124 cep_125 uf_126 cPais_127 xPais_128
doc infCte/exped: cnpj_165 cpf_166 ie_167 xNome_168 fone_169
doc infCte/exped/enderExped: xLgr_171 nro_172 xCpl_173 xBairro_174 cMun_175 xMun_176 CEP_177 UF_178 cpais_179 xPais_180
doc infCte/receb: cnpj_182 cpf_183 ie_184 xNome_185 fone_186
doc infCte/receb/enderReceb: xLgr_188 nro_189 xCpl_190 xBairro_191 cMun_192 xMun_193 CEP_194 UF_195 cpais_196 xPais_197
doc infCte/dest: cnpj_199 cpf_200 ie_201 xNome_202 fone_203 isuf_204 email_608
doc infCte/dest/enderDest: xLgr_206 nro_207 xCpl_208 xBairro_209 cMun_210 xMun_211 cep_212 uf_213 cPais_214 xPais_215
doc infCte/vPrest: vTPrest_228 vRec_229
comp infCte/vPrest/Comp: xNome_231 vComp_232
compcomp infCte/vPrest/Comp: xNome_471 vComp_472
doc infCte/imp/ICMS/ICMS00: cst_609 vBC_610 pICMS_611 vICMS_612
doc infCte/imp/ICMS/ICMS20: cst_613 pRedBC_614 vBC_615 pICMS_616 vICMS_617 vICMSDeson_522 cBenef_523
doc infCte/imp/ICMS/ICMS45: cst_618 vICMSDeson_524 cBenef_525
doc infCte/imp/ICMS/ICMS60: cst_619 vBCSTRet_620 vICMSSTRet_621 pICMSSTRet_622 vICMSDeson_526 cBenef_527
doc infCte/imp/ICMS/ICMS90: cst_624 pRedBC_625 vBC_626 pICMS_627 vICMS_628 vICMSDeson_528 cBenef_529
doc infCte/imp/ICMS/ICMSOutraUF: cst_630 pRedBCOutraUF_631 vBCOutraUF_632 pICMSOutraUF_633 vICMSOutraUF_634 vICMSDeson_530 cBenef_531
doc infCte/imp/ICMS/ICMSSN: indSN_635
doc infCte/imp: infAdFisco_267
doc infCte/imp/ICMSUFFim: vBCUFFim_676 pICMSUFFim_677 pICMSInter_678 vICMSUFFim_680 vICMSUFIni_681 pFCPUFFim_682 vFCPUFFim_683 -pICMSInterPart_679
doc infCte/infCTeNorm/infCarga: vCarga_671 proPred_271
infq infCte/infCTeNorm/infCarga/infQ: cUnid_274 tpMed_275 qCarga_276
infnf infCte/infCTeNorm/infDoc/infNF: mod_605 serie_132 nDoc_133 dEmi_134 vBC_135 vICMS_136 vBCST_137 vST_138 vProd_139 vNF_140 nCFOP_141
infnfe infCte/infCTeNorm/infDoc/infNFe: chave_156 pin_157
infoutros infCte/infCTeNorm/infDoc/infOutros: tpDoc_159 descOutros_160 nDoc_161 dEmi_162 vDocFisc_163 dPrev_801
emidocant infCte/infCTeNorm/docAnt/emiDocAnt: CNPJ_284 IE_286 UF_287 xNome_288
iddocantele infCte/infCTeNorm/docAnt/emiDocAnt/idDocAnt/idDocAntEle: chCTe_1410
doc infCte/infCTeNorm/infModal: @versaoModal_636
doc infCte/infCTeNorm/infModal/rodo: rntrc_305
doc infCte/infCTeNorm/cobr/fat: nfat_637 vOrig_638 vDesc_639 vLiq_640
doc infCte/infCTeNorm/infCteSub: chcte_452 indAlteraToma_1412
infctemultimodal infCte/infCTeNorm/infServVinc/infCTeMultimodal: ChCTeMultimodal_1415
infctecomp infCte/infCteComp: chCTE_1414=chCTe chave_467=chCTe
doc infCte/infRespTec: CNPJ_471 xContato_472 email_473 fone_474 idCSRT_475 hashCSRT_476
doc -: forpag_9 RefCTE_21 chave_467 dPrev_306 lota_307 CIOT_1001 xNome_354 cpf_355 chCTe_509 dEmi_510 refCTeAnu_465 | leiaute anterior ao 4.00
doc -: -refNFe_454 -refCTe_463 -cnpj_456 -mod_457 -serie_458 -nro_460 -valor_461 -dEmi_462 | o CT-e 4.00 não tem o grupo tomaICMS
doc -: cnpj_217 xNome_219 xLgr_220 nro_221 xBairro_223 cMun_224 xMun_225 uf_226 | o local de retirada saiu do leiaute 3.00
infnf -: cnpj_145 xNome_147 xLgr_148 nro_149 xBairro_151 cMun_152 xMun_153 uf_154 | o local de retirada saiu do leiaute 3.00
)";

// Attached in layout() to the sections seg, valeped, veic and moto, which have no path and no row
// in Mappings.
const char* const BeforeThree = "a parte é de leiaute anterior ao 3.00";

// Joins the skeleton, the field mappings and the table of sections into the one description that
// convertCTe hands to its Builder. A new repeated group needs an entry in all three: its path in
// Skeleton, a row in Mappings and a section here under the same name.
const Layout& layout()
{
    // Built on the first call and shared by later conversions, so the two texts are processed
    // once; initialization of a local static is thread-safe. Most sections name "" as their
    // parent, the main section. iddocantele names emidocant instead, because its path lies below
    // that section's emiDocAnt element.
    static const Layout l(Skeleton, Mappings,
                          {
                              {"", {}, "", false, 0, {}},
                              {"obscont", {""}, "infCte/compl/ObsCont", false, 10, {}},
                              {"comp", {""}, "infCte/vPrest/Comp", false, 0, {}},
                              {"compcomp", {""}, "infCte/vPrest/Comp", false, 0, {}},
                              {"infq", {""}, "infCte/infCTeNorm/infCarga/infQ", false, 0, {}},
                              {"infnf", {""}, "infCte/infCTeNorm/infDoc/infNF", false, 0, {}},
                              {"infnfe", {""}, "infCte/infCTeNorm/infDoc/infNFe", false, 0, {}},
                              {"infoutros", {""}, "infCte/infCTeNorm/infDoc/infOutros", false, 0, {}},
                              {"emidocant", {""}, "infCte/infCTeNorm/docAnt/emiDocAnt", false, 0, {}},
                              {"iddocantele", {"emidocant"}, "infCte/infCTeNorm/docAnt/emiDocAnt/idDocAnt/idDocAntEle", false, 0, {}},
                              {"infctemultimodal", {""}, "infCte/infCTeNorm/infServVinc/infCTeMultimodal", false, 0, {}},
                              {"infctecomp", {""}, "infCte/infCteComp", false, 10, {}},
                              {"seg", {""}, "", false, 0, BeforeThree},
                              {"valeped", {""}, "", false, 0, BeforeThree},
                              {"veic", {""}, "", false, 0, BeforeThree},
                              {"moto", {""}, "", false, 0, BeforeThree},
                          });
    return l;
}

// Completes and checks the tree after the last input line has been read, since these rules need
// several fields at once. It changes the tree in place: it may add a CST, drops repeated keys and
// adds the QR code. The QR code comes last, after the version, key and environment checks have
// run. `last` is the line number used for a fault that belongs to no single field.
void finishCTe(Builder& b, int last, const ConvertOptions& options)
{
    // Null when the input put nothing under infCte; everything below works on this node, so the
    // conversion stops here.
    Node* infp = b.root().at("infCte");
    if (!infp)
        throw KitError(lineMessage(last, "CT-e sem nenhum campo."));
    Node& inf = *infp;
    checkVersion(b, inf, "versao_2", "4.00", "CT-e");
    // The tax groups are alternatives, so ICMS may hold one child: fields for both ICMS00 and
    // ICMS20 raise the error, reported at the line of the last group's first field. ICMSSN needs
    // its CST added because Mappings has only indSN for that group.
    if (Node* icms = inf.at("imp/ICMS")) {
        if (icms->children.size() > 1)
            throw KitError(lineMessage(icms->children.back()->children.front()->line,
                                       "o ICMS do CT-e tem mais de um grupo (" + icms->children.front()->name + " e "
                                           + icms->children.back()->name + ")."));
        // The Simples Nacional group always carries situation 90.
        if (Node* sn = icms->child("ICMSSN"); sn && !sn->child("CST"))
            addLeaf(*sn, "CST", "90");
    }
    // A complemented key is written once.
    std::set<std::string> keys;
    // Both chCTE_1414 and chave_467 are mapped to the chCTe of an infCteComp, so the same key can
    // arrive more than once. The first occurrence stays in its place: keys A, B, A leave A, B.
    auto& kids = inf.children;
    for (auto it = kids.begin(); it != kids.end();) {
        // The name is tested first, so other children never reach the set. erase returns the
        // element after the removed one, which is why the iterator advances only when an element
        // is kept.
        if ((*it)->name == "infCteComp" && !keys.insert((*it)->value("chCTe")).second)
            it = kids.erase(it);
        else
            ++it;
    }
    // The sources of the access key, listed in the order the key has them: state 2 digits, year
    // and month of dhEmi 4, issuer 14, model 2, series 3, number 9, emission type 1, code 8, check
    // digit 1, together 44. Paths are relative to infCte, while id_3 is the input field that
    // Mappings ties to the Id attribute. The entries are positional, so moving one changes its
    // meaning.
    KeyPaths paths{"CTe", "id_3", "ide/cUF", "ide/dhEmi", "emit/CNPJ", "emit/CPF", "ide/mod",
                   "ide/serie", "ide/nCT", "ide/tpEmis", "ide/cCT", "ide/cDV"};
    checkKeyAndEnvironment(b, inf, paths, "ide/tpAmb", options.tpAmb);
    // FS-DA (5) and EPEC (4) are offline: their QR code carries the signed key.
    const std::string tpEmis = inf.value("ide/tpEmis");
    // The root is passed as well as infCte because infCTeSupl, which holds the code, is a sibling
    // of infCte in the skeleton and not a part of it.
    addQrCode(b.root(), inf, "infCTeSupl", "qrCodCTe", "chCTe", tpEmis == "4" || tpEmis == "5", options);
}

} // namespace

// Turns a TX2 text into CT-e XML: the lines are read, placed in a tree by the layout, completed
// and checked by finishCTe, then written out. The XML is produced only after those steps succeed;
// a fault found on the way leaves as a KitError, so the caller gets no partial document. Each call
// has its own Builder and shares only the constant layout.
std::string convertCTe(const QString& tx2, const ConvertOptions& options)
{
    Builder b(layout(), accentCleaner(options.removeAccents));
    Frame frame;
    frame.main = "cte";
    frame.mainLabel = "incluirCTe";
    // Names of fields about handling the document, such as printer and e-mail settings; none of
    // them has a place in Mappings. They are written in lower case, the form in which the handler
    // below compares names.
    frame.controls = {"formato", "numlote", "ignorarmodo", "impressora", "emaildestinatario", "emailcco",
                      "assunto", "texto", "anexapdf"};
    // Only formato is examined here, and its value is compared without regard to case, so "TX2"
    // and "tx2" both pass while another format stops the conversion. The other control fields have
    // no effect in this handler.
    frame.onControl = [](const Tx2Line& line) {
        if (line.lower == "formato" && lowerAscii(line.value) != "tx2")
            throw KitError(lineMessage(line.number, "formato \"" + line.value + "\" não suportado; o kit lê tx2."));
    };
    // Keeps the position where reading ended, which finishCTe needs for messages about something
    // absent, such as a document with no field at all.
    const int last = readFramed(readTx2(tx2), b, frame);
    finishCTe(b, last, options);
    return writeXml(b.root(), CTeNamespace, true);
}

} // namespace talvo::fiscalkit
