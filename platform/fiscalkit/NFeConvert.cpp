// TX2 batch to NF-e 4.00.

#include "platform/fiscalkit/ConvertCommon.h"
#include "platform/fiscalkit/KitError.h"

#include <set>

namespace talvo::fiscalkit {

using namespace detail;

namespace {

// Turns a TX2 text with up to 50 notes into one enviNFe 4.00 batch. convertNFeBatch goes through
// the lines once and gives each note its own Builder, from INCLUIR to SALVAR; at SALVAR
// finishDocument completes and checks the tree, which is then written and its key collected. Tax
// fields whose group depends on a code wait under a "*" node until settleIcms, settleIpi or
// settleContribution picks the group, so this must happen before writing. The layout is the only
// state shared between notes. A KitError in one note ends the whole batch, including notes already
// converted.
const char* const NFeNamespace = "http://www.portalfiscal.inf.br/nfe";

// Element order of leiauteNFe 4.00.
const char* const Skeleton = R"(
NFe: infNFe infNFeSupl Signature
NFe/infNFe @Id @versao: ide emit avulsa dest retirada entrega autXML* det* total transp cobr pag infIntermed infAdic exporta compra cana infRespTec infSolicNFF
NFe/infNFe/ide: cUF cNF natOp mod serie nNF dhEmi dhSaiEnt tpNF idDest cMunFG tpImp tpEmis cDV tpAmb finNFe indFinal indPres indIntermed procEmi verProc dhCont xJust NFref*
NFe/infNFe/ide/NFref: refNFe refNFeSig refNF refNFP refCTe refECF
NFe/infNFe/ide/NFref/refNF: cUF AAMM CNPJ mod serie nNF
NFe/infNFe/ide/NFref/refNFP: cUF AAMM CNPJ CPF IE mod serie nNF
NFe/infNFe/ide/NFref/refECF: mod nECF nCOO
NFe/infNFe/emit: CNPJ CPF xNome xFant enderEmit IE IEST IM CNAE CRT
NFe/infNFe/emit/enderEmit: xLgr nro xCpl xBairro cMun xMun UF CEP cPais xPais fone
NFe/infNFe/dest: CNPJ CPF idEstrangeiro xNome enderDest indIEDest IE ISUF IM email
NFe/infNFe/dest/enderDest: xLgr nro xCpl xBairro cMun xMun UF CEP cPais xPais fone
NFe/infNFe/autXML: CNPJ CPF
NFe/infNFe/det @nItem: prod imposto impostoDevol infAdProd obsItem
NFe/infNFe/det/prod: cProd cEAN cBarra xProd NCM NVE* CEST indEscala CNPJFab cBenef gCred* EXTIPI CFOP uCom qCom vUnCom vProd cEANTrib cBarraTrib uTrib qTrib vUnTrib vFrete vSeg vDesc vOutro indTot DI* detExport* xPed nItemPed nFCI rastro* infProdEmb veicProd med arma* comb nRECOPI
NFe/infNFe/det/prod/gCred: cCredPresumido pCredPresumido vCredPresumido
NFe/infNFe/det/prod/DI: nDI dDI xLocDesemb UFDesemb dDesemb tpViaTransp vAFRMM tpIntermedio CNPJ CPF UFTerceiro cExportador adi*
NFe/infNFe/det/prod/DI/adi: nAdicao nSeqAdic cFabricante vDescDI nDraw
NFe/infNFe/det/prod/detExport: nDraw exportInd
NFe/infNFe/det/prod/detExport/exportInd: nRE chNFe qExport
NFe/infNFe/det/prod/comb: cProdANP descANP pGLP pGNn pGNi vPart CODIF qTemp UFCons CIDE encerrante pBio origComb*
NFe/infNFe/det/prod/comb/origComb: indImport cUFOrig pOrig
NFe/infNFe/det/imposto: vTotTrib ICMS IPI II ISSQN PIS PISST COFINS COFINSST ICMSUFDest
= NFe/infNFe/det/imposto/ICMS
./: ICMS00 ICMS02 ICMS10 ICMS15 ICMS20 ICMS30 ICMS40 ICMS51 ICMS53 ICMS60 ICMS61 ICMS70 ICMS90 ICMSPart ICMSST ICMSSN101 ICMSSN102 ICMSSN201 ICMSSN202 ICMSSN500 ICMSSN900
./ICMS00: orig CST modBC vBC pICMS vICMS pFCP vFCP
./ICMS02: orig CST qBCMono adRemICMS vICMSMono
./ICMS10: orig CST modBC vBC pICMS vICMS vBCFCP pFCP vFCP modBCST pMVAST pRedBCST vBCST pICMSST vICMSST vBCFCPST pFCPST vFCPST vICMSSTDeson motDesICMSST
./ICMS15: orig CST qBCMono adRemICMS vICMSMono qBCMonoReten adRemICMSReten vICMSMonoReten pRedAdRem motRedAdRem
./ICMS20: orig CST modBC pRedBC vBC pICMS vICMS vBCFCP pFCP vFCP vICMSDeson motDesICMS indDeduzDeson
./ICMS30: orig CST modBCST pMVAST pRedBCST vBCST pICMSST vICMSST vBCFCPST pFCPST vFCPST vICMSDeson motDesICMS indDeduzDeson
./ICMS40: orig CST vICMSDeson motDesICMS indDeduzDeson
./ICMS51: orig CST modBC pRedBC cBenefRBC vBC pICMS vICMSOp pDif vICMSDif vICMS vBCFCP pFCP vFCP pFCPDif vFCPDif vFCPEfet
./ICMS53: orig CST qBCMono adRemICMS vICMSMonoOp pDif vICMSMonoDif vICMSMono
./ICMS60: orig CST vBCSTRet pST vICMSSubstituto vICMSSTRet vBCFCPSTRet pFCPSTRet vFCPSTRet pRedBCEfet vBCEfet pICMSEfet vICMSEfet
./ICMS61: orig CST qBCMonoRet adRemICMSRet vICMSMonoRet
./ICMS70: orig CST modBC pRedBC vBC pICMS vICMS vBCFCP pFCP vFCP modBCST pMVAST pRedBCST vBCST pICMSST vICMSST vBCFCPST pFCPST vFCPST vICMSDeson motDesICMS indDeduzDeson vICMSSTDeson motDesICMSST
./ICMS90: orig CST modBC vBC pRedBC pICMS vICMS vBCFCP pFCP vFCP modBCST pMVAST pRedBCST vBCST pICMSST vICMSST vBCFCPST pFCPST vFCPST vICMSDeson motDesICMS indDeduzDeson vICMSSTDeson motDesICMSST
./ICMSPart: orig CST modBC vBC pRedBC pICMS vICMS modBCST pMVAST pRedBCST vBCST pICMSST vICMSST vBCFCPST pFCPST vFCPST pBCOp UFST
./ICMSST: orig CST vBCSTRet pST vICMSSubstituto vICMSSTRet vBCFCPSTRet pFCPSTRet vFCPSTRet vBCSTDest vICMSSTDest pRedBCEfet vBCEfet pICMSEfet vICMSEfet
./ICMSSN101: orig CSOSN pCredSN vCredICMSSN
./ICMSSN102: orig CSOSN
./ICMSSN201: orig CSOSN modBCST pMVAST pRedBCST vBCST pICMSST vICMSST vBCFCPST pFCPST vFCPST pCredSN vCredICMSSN
./ICMSSN202: orig CSOSN modBCST pMVAST pRedBCST vBCST pICMSST vICMSST vBCFCPST pFCPST vFCPST
./ICMSSN500: orig CSOSN vBCSTRet pST vICMSSubstituto vICMSSTRet vBCFCPSTRet pFCPSTRet vFCPSTRet pRedBCEfet vBCEfet pICMSEfet vICMSEfet
./ICMSSN900: orig CSOSN modBC vBC pRedBC pICMS vICMS modBCST pMVAST pRedBCST vBCST pICMSST vICMSST vBCFCPST pFCPST vFCPST pCredSN vCredICMSSN
= NFe/infNFe/det/imposto
./IPI: CNPJProd cSelo qSelo cEnq IPITrib IPINT
./IPI/IPITrib: CST vBC pIPI qUnid vUnid vIPI
./IPI/IPINT: CST
./II: vBC vDespAdu vII vIOF
./PIS: PISAliq PISQtde PISNT PISOutr
./PIS/PISAliq: CST vBC pPIS vPIS
./PIS/PISQtde: CST qBCProd vAliqProd vPIS
./PIS/PISNT: CST
./PIS/PISOutr: CST vBC pPIS qBCProd vAliqProd vPIS
./COFINS: COFINSAliq COFINSQtde COFINSNT COFINSOutr
./COFINS/COFINSAliq: CST vBC pCOFINS vCOFINS
./COFINS/COFINSQtde: CST qBCProd vAliqProd vCOFINS
./COFINS/COFINSNT: CST
./COFINS/COFINSOutr: CST vBC pCOFINS qBCProd vAliqProd vCOFINS
./ICMSUFDest: vBCUFDest vBCFCPUFDest pFCPUFDest pICMSUFDest pICMSInter pICMSInterPart vFCPUFDest vICMSUFDest vICMSUFRemet
NFe/infNFe/det/impostoDevol: pDevol IPI
NFe/infNFe/det/impostoDevol/IPI: vIPIDevol
NFe/infNFe/total: ICMSTot ISSQNtot retTrib
NFe/infNFe/total/ICMSTot: vBC vICMS vICMSDeson vFCPUFDest vICMSUFDest vICMSUFRemet vFCP vBCST vST vFCPST vFCPSTRet qBCMono vICMSMono qBCMonoReten vICMSMonoReten qBCMonoRet vICMSMonoRet vProd vFrete vSeg vDesc vII vIPI vIPIDevol vPIS vCOFINS vOutro vNF vTotTrib
NFe/infNFe/transp: modFrete transporta retTransp veicTransp reboque* vagao balsa vol*
NFe/infNFe/transp/transporta: CNPJ CPF xNome IE xEnder xMun UF
NFe/infNFe/transp/retTransp: vServ vBCRet pICMSRet vICMSRet CFOP cMunFG
NFe/infNFe/transp/veicTransp: placa UF RNTC
NFe/infNFe/transp/reboque: placa UF RNTC
NFe/infNFe/transp/vol: qVol esp marca nVol pesoL pesoB lacres*
NFe/infNFe/transp/vol/lacres: nLacre
NFe/infNFe/cobr: fat dup*
NFe/infNFe/cobr/fat: nFat vOrig vDesc vLiq
NFe/infNFe/cobr/dup: nDup dVenc vDup
NFe/infNFe/pag: detPag* vTroco
NFe/infNFe/pag/detPag: indPag tPag xPag vPag dPag CNPJPag UFPag card
NFe/infNFe/pag/detPag/card: tpIntegra CNPJ tBand cAut CNPJReceb idTermPag
NFe/infNFe/infIntermed: CNPJ idCadIntTran
NFe/infNFe/infAdic: infAdFisco infCpl obsCont* obsFisco* procRef*
NFe/infNFe/infAdic/obsCont @xCampo: xTexto
NFe/infNFe/exporta: UFSaidaPais xLocExporta xLocDespacho
NFe/infNFe/infRespTec: CNPJ xContato email fone idCSRT hashCSRT
NFe/infNFeSupl: qrCode urlChave
)";

const char* const Mappings = R"(
doc infNFe: @versao_A02 @ID_A03=Id
doc infNFe/ide: cUF_B02 cNF_B03 natOp_B04 mod_B06 serie_B07 nNF_B08 dhEmi_B09 dhSaiEnt_B10 tpNF_B11 idDest_B11a cMunFG_B12 tpImp_B21 tpEmis_B22 cDV_B23 tpAmb_B24 finNFe_B25 indFinal_B25a indPres_B25b indIntermed_b25c procEmi_B26 verProc_B27 dhCont_B28 xJust_B29 ?indPag_B05 !dEmi_B09>dhEmi_B09 !dSaiEnt_B10>dhSaiEnt_B10 !hSaiEnt_B10a>dhSaiEnt_B10
nref infNFe/ide/NFref: refNFe_BA02 ~refNFe_B13 refCTe_BA19 -refECF_BA20
nref infNFe/ide/NFref/refNF: cUF_BA04 AAMM_BA05 CNPJ_BA06 mod_BA07 serie_BA08 nNF_BA09 ~cUF_B15 ~AAMM_B16 ~CNPJ_B17 ~mod_B18 ~serie_B19 ~nNF_B20
nref infNFe/ide/NFref/refNFP: cUF_BA11 AAMM_BA12 CNPJ_BA13 CPF_BA14 IE_BA15 mod_BA16 serie_BA17 nNF_BA18 ~cUF_B20b ~AAMM_B20c ~CNPJ_B20d ~CPF_B20e ~IE_B20f ~mod_B20g ~serie_B20h ~nNF_B20ha
nref infNFe/ide/NFref/refECF: mod_BA21 nECF_BA22 nCOO_BA23
doc infNFe/emit: CNPJ_C02 CPF_C02a xNome_C03 xFant_C04 IE_C17 IEST_C18 CRT_C21
doc infNFe/emit/enderEmit: xLgr_C06 nro_C07 xCpl_C08 xBairro_C09 cMun_C10 xMun_C11 UF_C12 CEP_C13 cPais_C14 xPais_C15 fone_C16
doc infNFe/dest: CNPJ_E02 CPF_E03 idEstrangeiro_E03a xNome_E04 indIEDest_E16a IE_E17 ISUF_E18 email_E19
doc infNFe/dest/enderDest: xLgr_E06 nro_E07 xCpl_E08 xBairro_E09 cMun_E10 xMun_E11 UF_E12 CEP_E13 cPais_E14 xPais_E15 fone_E16
autxml infNFe/autXML: CNPJ_GA02 CPF_GA03
item infNFe/det: @nItem_H02 infAdProd_V01
item infNFe/det/prod: cProd_I02 cEAN_I03 cBarra_I03a xProd_I04 NCM_I05 CEST_I05c indEscala_I05d CNPJFab_I05e cBenef_I05f EXTIPI_I06 CFOP_I08 uCom_I09 qCom_I10 vUnCom_I10a vProd_I11 cEANTrib_I12 cBarraTrib_I71 uTrib_I13 qTrib_I14 vUnTrib_I14a vFrete_I15 vSeg_I16 vDesc_I17 vOutro_I17a indTot_I17b xPED_I60 nItemPed_I61 nRECOPI_LB01 ~xPED_I30 ~nItemPed_I31
i05g infNFe/det/prod/gCred: cCredPresumido_I05h pCredPresumido_I05i vCredPresumido_I05j
di infNFe/det/prod/DI: nDI_I19 dDI_I20 xLocDesemb_I21 UFDesemb_I22 dDesemb_I23 tpViaTransp_I23a vAFRMM_I23b tpIntermedio_I23c cnpj_I23d CPF_I23d1 ufTerceiro_I23e cExportador_I24
adi infNFe/det/prod/DI/adi: nAdicao_I26 nSeqAdic_I27 cFabricante_I28 vDescDI_I29 nDraw_I29a
item infNFe/det/prod/detExport: nDraw_I51
detexport infNFe/det/prod/detExport: nDraw_I51
exportind infNFe/det/prod/detExport/exportInd: nRE_I53 chNFe_I54 qExport_I55
item infNFe/det/prod/comb: cProdANP_LA02 ~cProdANP_L102 descANP_LA03 UFCons_LA06 ~UFCons_L120 pBio_LA17
la18 infNFe/det/prod/comb/origComb: indImport_LA19 cUFOrig_LA20 pOrig_LA21
item infNFe/det/imposto: vTotTrib_M02
item infNFe/det/imposto/ICMS/*: orig_N11 CST_N12 CSOSN_N12a modBC_N13 pRedBC_N14 cBenefRBC_N14a vBC_N15 pICMS_N16 VICMSOP_N16A PDIF_N16B VICMSDIF_N16C vICMS_N17 vBCFCP_N17a pFCP_N17b vFCP_N17c modBCST_N18 pMVAST_N19 pRedBCST_N20 vBCST_N21 pICMSST_N22 vICMSST_N23 vBCFCPST_N23a pFCPST_N23b vFCPST_N23d vBCSTRet_N26 pST_N26a vICMSSubstituto_N26b vICMSSTRet_N27 vBCFCPSTRet_N27a pFCPSTRet_N27b vFCPSTRet_N27d motDesICMS_N28 vICMSDeson_N28a ~vICMSDeson_N27a indDeduzDeson_N28b pCredSN_N29 vCredICMSSN_N30 vBCSTDest_N31 vICMSSTDest_N32 qBCMono_N37a adRemICMS_N38 vICMSMono_N39 qBCMonoReten_N39a adRemICMSReten_N40 vICMSMonoReten_N41 vICMSMonoOP_N41a pDif_n42 vICMSMonoDif_N43 qBCMonoRet_N43a adRemICMSRet_N44 vICMSMonoRet_N45 pRedAdRem_N47 motRedAdRem_N48
item infNFe/det/imposto/IPI: cEnq_O06
item infNFe/det/imposto/IPI/*: CST_O09 vBC_O10 pIPI_O13 vIPI_O14
item infNFe/det/imposto/II: vBC_P02 vDespAdu_P03 vII_P04 vIOF_P05
item infNFe/det/imposto/PIS/*: CST_Q06 vBC_Q07 pPis_Q08 vPIS_Q09 qBCProd_Q10 vAliqProd_Q11
item infNFe/det/imposto/COFINS/*: CST_S06 vBC_S07 pcofins_S08 vcofins_S11 qBCProd_S09 vAliqProd_S10
item infNFe/det/imposto/ICMSUFDest: vBCUFDest_NA03 vBCFCPUfDest_NA04 pFCPUFDest_NA05 pICMSUFDest_NA07 pICMSInter_NA09 pICMSInterPart_NA11 vFCPUFDest_NA13 vICMSUFDest_NA15 vICMSUFRemet_NA17
item infNFe/det/impostoDevol: pDevol_UA02
item infNFe/det/impostoDevol/IPI: vIPIDevol_UA04
doc infNFe/total/ICMSTot: vBC_W03 vICMS_W04 vICMSDeson_W04a vFCPUFDest_W04c vICMSUFDest_W04e vICMSUFRemet_W04g vFCP_W04h vBCST_W05 vST_W06 vFCPST_W06a vFCPSTRet_W06b qBCMono_W06b1 vICMSMono_W06c qBCMonoReten_W06c1 vICMSMonoReten_W06d qBCMonoRet_W06d1 vICMSMonoRet_W06e vProd_W07 vFrete_W08 vSeg_W09 vDesc_W10 vII_W11 vIPI_W12 vIPIDevol_W12a vPIS_W13 vCOFINS_W14 vOutro_W15 vNF_W16 vTotTrib_W16a
doc infNFe/transp: modFrete_X02
doc infNFe/transp/transporta: CNPJ_X04 CPF_X05 xNome_X06 IE_X07 xEnder_X08 xMun_X09 UF_X10
doc infNFe/transp/retTransp: vServ_X12 vBCRet_X13 pICMSRet_X14 vICMSRet_X15 CFOP_X16 cMunFG_X17
doc infNFe/transp/veicTransp: placa_X19 UF_X20 RNTC_X21
doc infNFe/transp/reboque: placa_X23 UF_X24
doc infNFe/transp/vol: qVol_X27 esp_X28 marca_X29 pesoL_X31 pesoB_X32
doc infNFe/transp/vol/lacres: nLacre_X34
cobranca infNFe/cobr/fat: nFat_Y03 vOrig_Y04 vDesc_Y05 vLiq_Y06
cobranca infNFe/cobr/dup: nDup_Y08 dVenc_Y09 vDup_Y10
ya infNFe/pag/detPag: TPAG_YA02 xPag_YA02a VPAG_YA03 CNPJPag_YA03c UFPag_YA03d
ya infNFe/pag/detPag/card: TPINTEGRA_YA04A CNPJ_YA05 TBAND_YA06 CAUT_YA07 CNPJReceb_YA07a
ya infNFe/pag: VTROCO_YA09
yb infNFe/infIntermed: CNPJ_YB02 idCadIntTran_YB03 ~idCadIntTran_YB02
doc infNFe/infAdic: infAdFisco_Z02 infCpl_Z03
doc infNFe/infAdic/obsCont: @xCampo_Z05 xTexto_Z06
doc infNFe/exporta: UFSaidaPais_ZA02 xLocExporta_ZA03 !UFEmbarq_ZA02>UFSaidaPais_ZA02 !xLocEmbarq_ZA03>xLocExporta_ZA03
doc infNFe/infRespTec: CNPJ_ZD02 XCONTATO_ZD04 EMAIL_ZD05 FONE_ZD06 idCSRT_ZD08 hashCSRT_ZD09
)";

// The numbers are the most parts of a kind in one note: 990 items, 500 references, 10 autxml, 100
// payments. Zero sets no limit. The parents fix the nesting: adi opens only inside di, while
// exportind may open directly in an item or inside a detexport.
const Layout& layout()
{
    // Static because each Builder refers to it and its nodes point into its schema. Parsing the
    // two long tables happens once, on the first call.
    static const Layout l(Skeleton, Mappings,
                          {
                              {"", {}, "", false, 0, {}},
                              {"item", {""}, "infNFe/det", false, 990, {}},
                              {"nref", {""}, "infNFe/ide/NFref", false, 500, {}},
                              {"autxml", {""}, "infNFe/autXML", false, 10, {}},
                              {"cobranca", {""}, "infNFe/cobr", false, 0, {}},
                              {"ya", {""}, "infNFe/pag/detPag", false, 100, {}},
                              {"yb", {""}, "infNFe/infIntermed", false, 1, {}},
                              {"di", {"item"}, "infNFe/det/prod/DI", false, 0, {}},
                              {"adi", {"di"}, "infNFe/det/prod/DI/adi", false, 0, {}},
                              {"i05g", {"item"}, "infNFe/det/prod/gCred", false, 0, {}},
                              {"detexport", {"item"}, "infNFe/det/prod/detExport", false, 0, {}},
                              {"exportind", {"item", "detexport"}, "infNFe/det/prod/detExport/exportInd", false, 0, {}},
                              {"la18", {"item"}, "infNFe/det/prod/comb/origComb", false, 0, {}},
                          });
    return l;
}

// Lines that carry no XML: the batch header, the send switch and the outputs issue's lines.
const std::set<std::string>& controlLabels()
{
    // In lower case because they are looked up with line.lower. Only numlote, formato and
    // ignorarmodo have an effect in convertNFeBatch; the others are skipped. A label added here no
    // longer reaches the Builder, even inside a note.
    static const std::set<std::string> s = {"numlote",  "formato",           "ignorarmodo", "impressora",
                                            "emaildestinatario", "emailcco", "assunto",     "texto",
                                            "anexapdf"};
    return s;
}

// Looks at direct children only and returns null when there is none. The comparison ignores case
// because fields under "*" carry lower-case names until settleGroup gives them the schema's
// spelling. The node stays owned by the group.
const Node* field(const Node& group, const char* lowerName)
{
    for (const auto& c : group.children)
        if (lowerAscii(c->name) == lowerName)
            return c.get();
    return nullptr;
}

// Exact text comparison, so "0" does not match "00" and a code with a space around it matches
// nothing.
bool inList(const std::string& v, std::initializer_list<const char*> list)
{
    for (const char* s : list)
        if (v == s)
            return true;
    return false;
}

// Quotes the code as the user wrote it, as in "CST_N12=99": CST de ICMS desconhecido. The noreturn
// mark tells the compiler that the else branches calling this never go on to settleGroup with an
// empty group name.
[[noreturn]] void groupError(const Node& cst, const std::string& what)
{
    throw KitError(lineMessage(cst.line, "\"" + cst.label + "=" + cst.text + "\": " + what + "."));
}

// Chooses the ICMS group from the code and hands the waiting fields to it. The item must carry
// exactly one of CST (normal regime) and CSOSN (Simples Nacional).
void settleIcms(Node& icms)
{
    // Without a "*" node no ICMS field is waiting and there is nothing to choose.
    Node* star = icms.child("*");
    if (!star)
        return;
    const Node* cst = field(*star, "cst");
    const Node* csosn = field(*star, "csosn");
    // Either code alone would lead to a different group, so neither is preferred; the message
    // points at the CSOSN line.
    if (cst && csosn)
        groupError(*csosn, "o item tem CST e CSOSN");
    // There is no code to point at, so the line of the first ICMS field is reported.
    if (!cst && !csosn)
        throw KitError(lineMessage(star->children.front()->line, "ICMS do item sem CST nem CSOSN."));
    std::string group;
    if (cst) {
        const std::string& v = cst->text;
        // CST 41 and 60 each fit two groups, and vBCSTDest tells them apart, since of the
        // candidates only ICMSST has that element. CST 60 with vBCSTDest_N31 gives ICMSST and
        // without it ICMS60; CST 41 gives ICMSST or ICMS40 in the same way.
        const bool stDest = field(*star, "vbcstdest") != nullptr;
        // These codes have a group of their own name in Skeleton, "20" giving ICMS20. A code added
        // here needs its ICMS line there as well, or the lookup at the end finds no schema node.
        // 40, 41, 50 and 60 are left to the branches below because they share groups or depend on
        // stDest.
        if (inList(v, {"00", "02", "10", "15", "20", "30", "51", "53", "61", "70", "90"}))
            group = "ICMS" + v;
        else if (v == "40" || v == "50" || (v == "41" && !stDest))
            group = "ICMS40";
        else if (v == "41" || (v == "60" && stDest))
            group = "ICMSST";
        else if (v == "60")
            group = "ICMS60";
        else
            groupError(*cst, "CST de ICMS desconhecido");
    } else {
        // Several codes share a group, which is named after the lowest of them: 103, 300 and 400
        // go to ICMSSN102, and 203 goes to ICMSSN202. The code itself stays in the CSOSN field, so
        // nothing is lost by the sharing.
        const std::string& v = csosn->text;
        if (v == "101")
            group = "ICMSSN101";
        else if (inList(v, {"102", "103", "300", "400"}))
            group = "ICMSSN102";
        else if (v == "201")
            group = "ICMSSN201";
        else if (inList(v, {"202", "203"}))
            group = "ICMSSN202";
        else if (v == "500")
            group = "ICMSSN500";
        else if (v == "900")
            group = "ICMSSN900";
        else
            groupError(*csosn, "CSOSN desconhecido");
    }
    // Schema children are found by lower-case name, hence "ICMS00" is looked up as "icms00".
    // settleGroup also tests the fields against the group: a pICMS_N16 given with CST 40 has no
    // place in ICMS40.
    settleGroup(*star, icms.schema->child(lowerAscii(group)));
}

// PIS and COFINS share the split by CST.
void settleContribution(Node& tax, const std::string& prefix)
{
    // A tax node without "*" has no field waiting for a group, so it is left as it is.
    Node* star = tax.child("*");
    if (!star)
        return;
    const Node* cst = field(*star, "cst");
    // The message borrows the line of the first field, as there is no CST line to name.
    if (!cst)
        throw KitError(lineMessage(star->children.front()->line, prefix + " do item sem CST."));
    const std::string& v = cst->text;
    // The name is put together from the prefix, so "PIS" with CST 01 gives PISAliq and "COFINS"
    // gives COFINSAliq.
    std::string group;
    // 01 and 02 are taxed by rate, 03 by quantity, 04 to 09 are not taxed, and 49 to 99 go to the
    // Outr group. That last range is compared as text, which agrees with the order of numbers only
    // at equal length: "5" alone would lie between "49" and "99", so the size test has to stay.
    // Codes from 10 to 48 are refused.
    if (v == "01" || v == "02")
        group = prefix + "Aliq";
    else if (v == "03")
        group = prefix + "Qtde";
    else if (inList(v, {"04", "05", "06", "07", "08", "09"}))
        group = prefix + "NT";
    else if (v.size() == 2 && v >= "49" && v <= "99")
        group = prefix + "Outr";
    else
        groupError(*cst, "CST de " + prefix + " desconhecido");
    // Works for both taxes because Skeleton names their four groups alike after the prefix.
    settleGroup(*star, tax.schema->child(lowerAscii(group)));
}

// Same scheme as for ICMS, with two groups: IPITrib for the taxed codes and IPINT for the rest.
void settleIpi(Node& ipi)
{
    Node* star = ipi.child("*");
    // cEnq_O06 is mapped to IPI itself and not to "*", so an item may have an IPI node with
    // nothing to settle.
    if (!star)
        return;
    const Node* cst = field(*star, "cst");
    if (!cst)
        throw KitError(lineMessage(star->children.front()->line, "IPI do item sem CST."));
    // Codes are two digits, below 50 for entries and from 50 up for exits, which is why both lists
    // hold a low and a high series.
    const std::string& v = cst->text;
    std::string group;
    // IPINT has room for the CST alone, so with CST 53 a vIPI_O14 finds no element when
    // settleGroup checks the fields.
    if (inList(v, {"00", "49", "50", "99"}))
        group = "IPITrib";
    else if (inList(v, {"01", "02", "03", "04", "05", "51", "52", "53", "54", "55"}))
        group = "IPINT";
    else
        groupError(*cst, "CST de IPI desconhecido");
    settleGroup(*star, ipi.schema->child(lowerAscii(group)));
}

// Completes one note at its SALVAR, changing the tree in place. The order matters at the end: the
// Id is brought to its final form before the key check reads it.
void finishDocument(Builder& b, int lastLine, const ConvertOptions& options)
{
    // Has to come first: the steps below count on the parts being closed and the retired labels
    // being resolved.
    b.finish(lastLine);
    // A note made of INCLUIR and SALVAR alone has no infNFe, and the reference taken next needs
    // one.
    if (!b.root().at("infNFe"))
        throw KitError(lineMessage(lastLine, "nota sem nenhum campo."));
    Node& inf = *b.root().at("infNFe");
    // versao_a02 is the label that Mappings gives to the versao attribute of infNFe.
    checkVersion(b, inf, "versao_a02", "4.00", "NF-e");
    // Each item is settled by itself, so items with different CSTs in one note get different
    // groups. Taxes without a "*" line in Mappings, such as II and ICMSUFDest, have a fixed place
    // and need no step here.
    for (Node* det : inf.all("det")) {
        if (Node* imposto = det->child("imposto")) {
            if (Node* icms = imposto->child("ICMS"))
                settleIcms(*icms);
            if (Node* ipi = imposto->child("IPI"))
                settleIpi(*ipi);
            if (Node* pis = imposto->child("PIS"))
                settleContribution(*pis, "PIS");
            if (Node* cofins = imposto->child("COFINS"))
                settleContribution(*cofins, "COFINS");
        }
    }
    // The schema lets an NFref hold one reference of one kind. A part with refNFe_BA02 and
    // cUF_BA04 creates both refNFe and refNF and is refused; two references need two nref parts.
    if (Node* ide = inf.child("ide")) {
        for (Node* ref : ide->all("NFref")) {
            int filled = 0;
            // Counts children that have a value or fields of their own, so an empty group does not
            // count as a choice.
            for (const auto& c : ref->children)
                filled += (c->hasValue || !c->children.empty()) ? 1 : 0;
            // Names the line of the child created last, which is where the second choice turned
            // up.
            if (filled > 1)
                throw KitError(lineMessage(ref->children.back()->line,
                                           "documento referenciado com mais de uma escolha (refNFe, refNF, refNFP, refCTe, refECF)."));
        }
    }
    // The retired form of payment goes to every payment that has none.
    if (auto it = b.deferred().find("indpag_b05"); it != b.deferred().end()) {
        // The label is given once for the note while the schema wants it in each detPag, so it is
        // copied to those lacking it. addLeaf may put it after the other fields, as writeXml
        // restores the schema's order. Without a pag group the value is not used.
        if (Node* pag = inf.child("pag"))
            for (Node* detPag : pag->all("detPag"))
                if (!detPag->child("indPag"))
                    addLeaf(*detPag, "indPag", it->second.first);
    }
    // An NFC-e may go without its consumer: a recipient with no CNPJ, CPF nor foreign id is
    // left out, as the manager does, instead of a dest the schema refuses.
    if (inf.value("ide/mod") == "65") {
        // Runs for model 65 only; in a model 55 note such a dest stays. The test is on these three
        // identifiers, so a dest holding only a name or an address is removed too.
        if (Node* dest = inf.child("dest"); dest && !dest->child("CNPJ") && !dest->child("CPF") && !dest->child("idEstrangeiro")) {
            auto& filhos = inf.children;
            for (auto it = filhos.begin(); it != filhos.end(); ++it)
                if (it->get() == dest) {
                    // Destroys the dest node and invalidates the iterator, so the loop must be
                    // left at once and dest not used again.
                    filhos.erase(it);
                    break;
                }
        }
    }
    // The point of sale writes its kind before the key ("NFCE..." or "NFE..."): the Id is "NFe" + key.
    for (auto& [name, value] : inf.attrs)
        if (name == "Id" && value.size() > 44
            && value.find_first_not_of("0123456789", value.size() - 44) == std::string::npos) {
            // What precedes the last 44 digits: "NFCE" followed by the key becomes "NFe" followed
            // by the same key. An Id of exactly 44 characters does not get here, because the size
            // test asks for more, and another prefix is left unchanged for the key check to judge.
            const std::string kind = lowerAscii(value.substr(0, value.size() - 44));
            if (kind == "nfce" || kind == "nfe")
                value = "NFe" + value.substr(value.size() - 44);
        }
    // Filled by position and relative to infNFe: after the Id prefix and its label come the fields
    // that make up the access key.
    KeyPaths paths{"NFe", "id_a03", "ide/cUF", "ide/dhEmi", "emit/CNPJ", "emit/CPF", "ide/mod",
                   "ide/serie", "ide/nNF", "ide/tpEmis", "ide/cNF", "ide/cDV"};
    // The last step, so it sees the Id with its prefix already rewritten above.
    checkKeyAndEnvironment(b, inf, paths, "ide/tpAmb", options.tpAmb);
}

} // namespace

// Returns the batch XML with the keys and the ignore-mode switch read from the text. Keys follow
// the order of the notes.
NFeBatch convertNFeBatch(const QString& tx2, const ConvertOptions& options)
{
    const Layout& l = layout();
    // Made once and handed to each Builder, so the notes of a batch get the same treatment of
    // accents.
    const auto clean = accentCleaner(options.removeAccents);
    const std::vector<Tx2Line> lines = readTx2(tx2);
    NFeBatch batch;
    // Used when the text has no numlote line. If there are several, the last one counts.
    std::string lot = "1";
    std::string documents;
    // Null means outside a note. This pointer is the whole state of the loop: INCLUIR sets it,
    // SALVAR clears it, and the order checks test it.
    std::unique_ptr<Builder> b;
    int count = 0;
    for (const Tx2Line& line : lines) {
        const std::string& w = line.lower;
        // Tested before anything else because these lines may stand outside a note, where a field
        // would be refused. The pair test keeps a bare word from being taken for a control line.
        if (line.pair && controlLabels().count(w)) {
            if (w == "formato" && lowerAscii(line.value) != "tx2")
                throw KitError(lineMessage(line.number, "formato \"" + line.value + "\" não suportado; o kit lê tx2."));
            if (w == "numlote") {
                // One to 15 digits. The number goes into the XML below without escaping, so this
                // check also keeps markup characters out of idLote.
                if (line.value.empty() || line.value.size() > 15
                    || line.value.find_first_not_of("0123456789") != std::string::npos)
                    throw KitError(lineMessage(line.number, "número de lote \"" + line.value + "\" inválido."));
                lot = line.value;
            }
            // Only "true", in any case, turns it on; "1" or "sim" leaves it off.
            if (w == "ignorarmodo")
                batch.ignoreMode = lowerAscii(line.value) == "true";
            continue;
        }
        // Instructions are bare words, except INCLUIRPARTE and SALVARPARTE, which have the form
        // label=value with the part's name as the value. They must be caught here or they would
        // reach the Builder as fields.
        if (!line.pair || w == "incluirparte" || w == "salvarparte") {
            if (w == "incluir") {
                // Notes do not nest, and replacing the Builder here would silently lose the note
                // still open.
                if (b)
                    throw KitError(lineMessage(line.number, "INCLUIR antes do SALVAR da nota anterior."));
                // Counted at INCLUIR, so the 51st note is refused before its fields are read.
                if (++count > 50)
                    throw KitError(lineMessage(line.number, "mais de 50 notas no lote."));
                b = std::make_unique<Builder>(l, clean);
                continue;
            }
            // INCLUIR has been dealt with above, so the other instructions can rely on an open
            // note from here on.
            if (!b)
                throw KitError(lineMessage(line.number, "\"" + line.label + "\" fora de uma nota (falta INCLUIR)."));
            if (w == "salvar") {
                // Must come before the Id is read and the XML written, since it settles the groups
                // and rewrites the Id.
                finishDocument(*b, line.number, options);
                // Not null, because finishDocument has already refused a note without infNFe.
                Node& inf = *b->root().at("infNFe");
                for (const auto& [name, value] : inf.attrs)
                    if (name == "Id")
                        batch.keys.push_back(value.substr(3));
                // False leaves out the XML declaration, which may appear only once, at the start
                // of the batch text.
                documents += writeXml(b->root(), NFeNamespace, false);
                // Closes the note, so that the next INCLUIR is accepted and the check after the
                // loop finds nothing open.
                b.reset();
            } else if (w == "incluiritem") {
                // Items and cobranca have their own instruction words but use the same scopes as
                // named parts, so they follow the same nesting rules.
                b->openPart("item", line);
            } else if (w == "salvaritem") {
                b->closePart("item", line);
            } else if (w == "incluircobranca") {
                b->openPart("cobranca", line);
            } else if (w == "salvarcobranca") {
                b->closePart("cobranca", line);
            } else if (w == "incluirparte") {
                // Scope names in layout() are lower case, so "DetExport" has to be lowered to
                // match detexport.
                b->openPart(lowerAscii(line.value), line);
            } else if (w == "salvarparte") {
                b->closePart(lowerAscii(line.value), line);
            } else {
                // Reached only inside a note; the same word outside one is reported as standing
                // outside a note.
                throw KitError(lineMessage(line.number, "instrução \"" + line.label + "\" desconhecida."));
            }
            continue;
        }
        // Fields need a Builder to receive them, so a field before the first INCLUIR or between
        // two notes is refused.
        if (!b)
            throw KitError(lineMessage(line.number, "campo \"" + line.label + "\" fora de uma nota (falta INCLUIR)."));
        b->value(line);
    }
    // A note without its SALVAR was never finished or written; returning now would drop it
    // unnoticed.
    if (b)
        throw KitError(lineMessage(lines.empty() ? 0 : lines.back().number, "nota sem SALVAR no fim do texto."));
    // Happens with an empty text or one made of control lines alone. There is no line to name, so
    // the message has none.
    if (count == 0)
        throw KitError("TX2 sem nenhuma nota (falta INCLUIR).");
    // The envelope is joined as text around notes already serialised. The leading std::string
    // makes the first + a string concatenation, since two char pointers cannot be added.
    batch.xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><enviNFe xmlns=\"") + NFeNamespace
        + "\" versao=\"4.00\"><idLote>" + lot + "</idLote><indSinc>0</indSinc>" + documents + "</enviNFe>";
    return batch;
}

} // namespace talvo::fiscalkit
