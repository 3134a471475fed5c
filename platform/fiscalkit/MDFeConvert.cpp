// TX2 to MDF-e 3.00, road modal.

#include "platform/fiscalkit/ConvertCommon.h"
#include "platform/fiscalkit/KitError.h"

namespace talvo::fiscalkit {

using namespace detail;

namespace {

// Converts a TX2 text holding one road manifest into a standalone MDF-e 3.00 document. convertMDFe
// has readFramed feed the lines to a Builder over the static layout(), which joins Skeleton,
// Mappings and the scope table. finishMDFe then checks the filled tree and adds the QR code, and
// writeXml puts the result out in schema order. The steps need this order, since the checks read
// fields by path and the writer must come after the QR code. Input refused here ends in a KitError
// with the line number, and no XML is returned.
const char* const MDFeNamespace = "http://www.portalfiscal.inf.br/mdfe";

// Element order of the MDF-e 3.00 schema and of its road modal 3.00.
const char* const Skeleton = R"(
MDFe: infMDFe infMDFeSupl Signature
MDFe/infMDFe @Id @versao: ide emit infModal infDoc seg* prodPred tot lacres* autXML* infAdic infRespTec infSolicNFF
MDFe/infMDFe/ide: cUF tpAmb tpEmit tpTransp mod serie nMDF cMDF cDV modal dhEmi tpEmis procEmi verProc UFIni UFFim infMunCarrega* infPercurso* dhIniViagem indCanalVerde indCarregaPosterior
MDFe/infMDFe/ide/infMunCarrega: cMunCarrega xMunCarrega
MDFe/infMDFe/ide/infPercurso: UFPer
MDFe/infMDFe/emit: CNPJ CPF IE xNome xFant enderEmit
MDFe/infMDFe/emit/enderEmit: xLgr nro xCpl xBairro cMun xMun CEP UF fone email
MDFe/infMDFe/infModal @versaoModal: rodo
= MDFe/infMDFe/infModal/rodo
./: infANTT veicTracao veicReboque* codAgPorto lacRodo*
./infANTT: RNTRC infCIOT* valePed infContratante* infPag*
./infANTT/infCIOT: CIOT CPF CNPJ
./infANTT/valePed: disp* categCombVeic
./infANTT/valePed/disp: CNPJForn CNPJPg CPFPg nCompra vValePed tpValePed
./infANTT/infContratante: xNome CPF CNPJ idEstrangeiro infContrato
./infANTT/infContratante/infContrato: NroContrato vContratoGlobal
./infANTT/infPag: xNome CPF CNPJ idEstrangeiro Comp* vContrato indAltoDesemp indPag vAdiant indAntecipaAdiant infPrazo* tpAntecip infBanc
./infANTT/infPag/Comp: tpComp vComp xComp
./infANTT/infPag/infPrazo: nParcela dVenc vParcela
./infANTT/infPag/infBanc: codBanco codAgencia CNPJIPEF PIX
./veicTracao: cInt placa RENAVAM tara capKG capM3 prop condutor* tpRod tpCar UF
./veicTracao/prop: CPF CNPJ RNTRC xNome IE UF tpProp
./veicTracao/condutor: xNome CPF
./veicReboque: cInt placa RENAVAM tara capKG capM3 prop tpCar UF
./veicReboque/prop: CPF CNPJ RNTRC xNome IE UF tpProp
MDFe/infMDFe/infDoc: infMunDescarga*
MDFe/infMDFe/infDoc/infMunDescarga: cMunDescarga xMunDescarga infCTe* infNFe* infMDFeTransp*
MDFe/infMDFe/infDoc/infMunDescarga/infCTe: chCTe SegCodBarra indReentrega infUnidTransp* peri* infEntregaParcial
MDFe/infMDFe/infDoc/infMunDescarga/infNFe: chNFe SegCodBarra indReentrega infUnidTransp* peri*
MDFe/infMDFe/seg: infResp infSeg nApol nAver*
MDFe/infMDFe/seg/infResp: respSeg CNPJ CPF
MDFe/infMDFe/seg/infSeg: xSeg CNPJ
MDFe/infMDFe/prodPred: tpCarga xProd cEAN NCM infLotacao
MDFe/infMDFe/prodPred/infLotacao: infLocalCarrega infLocalDescarrega
MDFe/infMDFe/prodPred/infLotacao/infLocalCarrega: CEP latitude longitude
MDFe/infMDFe/prodPred/infLotacao/infLocalDescarrega: CEP latitude longitude
MDFe/infMDFe/tot: qCTe qNFe qMDFe vCarga cUnid qCarga
MDFe/infMDFe/lacres: nLacre
MDFe/infMDFe/autXML: CNPJ CPF
MDFe/infMDFe/infAdic: infAdFisco infCpl
MDFe/infMDFe/infRespTec: CNPJ xContato email fone idCSRT hashCSRT
MDFe/infMDFeSupl: qrCodMDFe
)";

// Paths start below the root, so they lack the leading "MDFe/" of Skeleton, and a new label needs
// its element in Skeleton first. One part may fill several parents: in a seg part CNPJ_154 goes to
// infResp and CNPJ_157 to infSeg. The same element under two parts needs two labels, as with
// placa_rodo_6 for the tractor and placa_rodo_17 for a trailer. Capitals in a label need not
// follow the schema: CATEGCOMBVEIC_RODO_213 stands for categCombVeic.
const char* const Mappings = R"(
doc infMDFe: @versao_2 @id_3=Id
doc infMDFe/ide: cUF_5 tpAmb_6 tpEmit_7 tpTransp_20 mod_8 serie_9 nMDF_10 cMDF_11 cDV_12 modal_13 dhEmi_14 tpEmis_15 procEmi_16 verProc_17 UFIni_18 UFFim_19
infmuncarrega infMDFe/ide/infMunCarrega: cMunCarrega_21 xMunCarrega_22
infpercurso infMDFe/ide/infPercurso: UFPer_24
doc infMDFe/emit: CNPJ_26 IE_27 xNome_28 xFant_29
doc infMDFe/emit/enderEmit: xLgr_31 nro_32 xCpl_33 xBairro_34 cMun_35 xMun_36 CEP_37 UF_38 fone_39 email_40
doc infMDFe/infModal: @versaoModal_42
rodo infMDFe/infModal/rodo/infANTT: RNTRC_rodo_2
rodo infMDFe/infModal/rodo/infANTT/valePed: CATEGCOMBVEIC_RODO_213
rodo infMDFe/infModal/rodo/veicTracao: cInt_rodo_5 placa_rodo_6 tara_rodo_7 capKG_rodo_8 capM3_rodo_9 tpRod_rodo_34 tpCar_rodo_35 UF_rodo_36
rodo infMDFe/infModal/rodo/veicTracao/prop: CPF_rodo_28 CNPJ_rodo_29 RNTRC_rodo_11 xNome_rodo_30 IE_rodo_31 UF_rodo_32 tpProp_33
infciot infMDFe/infModal/rodo/infANTT/infCIOT: CIOT_rodo_3 CNPJ_rodo_161
disp infMDFe/infModal/rodo/infANTT/valePed/disp: CNPJForn_rodo_25 CNPJPg_rodo_26 nCompra_rodo_27 vValePed_rodo_71 tpValePed_rodo_212
infcontratante infMDFe/infModal/rodo/infANTT/infContratante: xNome_210 CPF_rodo_172 CNPJ_rodo_173 idEstrangeiro_211
infcontratante infMDFe/infModal/rodo/infANTT/infContratante/infContrato: NroContrato_219 vContratoGlobal_220
infpag infMDFe/infModal/rodo/infANTT/infPag: xnome_185 CPF_186 CNPJ_187 idEstrangeiro_188 vContrato_189 indAltoDesemp_214 indPag_190 vAdiant_216 indAntecipaAdiant_217 tpAntecip_218
infpag infMDFe/infModal/rodo/infANTT/infPag/infBanc: codBanco_191 codAgencia_192 CNPJIPEF_193 PIX_215
comp infMDFe/infModal/rodo/infANTT/infPag/Comp: tpComp_194 vComp_195 xComp_196
infprazo infMDFe/infModal/rodo/infANTT/infPag/infPrazo: nParcela_197 dVenc_198 vParcela_199
condutor infMDFe/infModal/rodo/veicTracao/condutor: xNome_rodo_13 CPF_rodo_14
veicreboque infMDFe/infModal/rodo/veicReboque: cInt_rodo_16 placa_rodo_17 tara_rodo_18 capKG_rodo_19 capM3_rodo_20 tpCar_rodo_43 UF_rodo_44
veicreboque infMDFe/infModal/rodo/veicReboque/prop: CPF_rodo_37 CNPJ_rodo_38 RNTRC_rodo_22 xNome_rodo_39 IE_rodo_40 UF_rodo_41 tpProp_42
infmundescarga infMDFe/infDoc/infMunDescarga: cMunDescarga_46 xMunDescarga_47
infcte infMDFe/infDoc/infMunDescarga/infCTe: chCTe_49
infnfe infMDFe/infDoc/infMunDescarga/infNFe: chNFe_58 SegCodBarra_59
seg infMDFe/seg/infResp: respSeg_153 CNPJ_154
seg infMDFe/seg/infSeg: xSeg_156 CNPJ_157
seg infMDFe/seg: nApol_158
naver infMDFe/seg: nAver_159
doc infMDFe/prodPred: tpCarga_200 xProd_201 cEAN_202 NCM_203
doc infMDFe/prodPred/infLotacao/infLocalCarrega: CEP_204
doc infMDFe/prodPred/infLotacao/infLocalDescarrega: CEP_207
doc infMDFe/tot: qCTe_69 qNFe_71 vCarga_73 cUnid_74 qCarga_75
lacres infMDFe/lacres: nLacre_77
doc infMDFe/infAdic: infAdFisco_79 infCpl_80
doc infMDFe/infRespTec: CNPJ_179 XCONTATO_180 EMAIL_181 FONE_182 idCSRT_183 hashCSRT_184
doc -: qCT_70 qNF_72 | o MDF-e 3.00 não tem CT nem nota fiscal em papel
)";

// Repeats the reason at the end of Mappings, which sits inside a raw string and cannot refer to a
// constant; keep the two texts equal. That one answers the labels, this one the infct and infnf
// parts.
const char* const PaperDocuments = "o MDF-e 3.00 não tem CT nem nota fiscal em papel";
// Relative to the root element, like the anchors it builds. Mappings spells the same path out, so
// a change here must be made there too.
const char* const Rodo = "infMDFe/infModal/rodo";

// Scope limits count parts over the whole document: 3 for veicreboque accepts three trailers and
// refuses a fourth. Parts such as condutor and infciot name the document as their parent although
// their elements lie below rodo, so in the TX2 they stand beside the rodo part and not inside it.
// Only infcte, infnfe, infct, infnf and naver open inside another part.
const Layout& layout()
{
    // Must come before l, whose anchors are built from it: antt + "/infCIOT" gives
    // infMDFe/infModal/rodo/infANTT/infCIOT.
    static const std::string antt = std::string(Rodo) + "/infANTT";
    // Static because Builder keeps a reference to the layout and tree nodes point to its schema
    // nodes, so it has to outlive each conversion. It is built once, on the first call, and C++
    // guards that initialisation between threads.
    static const Layout l(Skeleton, Mappings,
                          {
                              {"", {}, "", false, 0, {}},
                              {"infmuncarrega", {""}, "infMDFe/ide/infMunCarrega", false, 50, {}},
                              {"infpercurso", {""}, "infMDFe/ide/infPercurso", false, 25, {}},
                              {"infmundescarga", {""}, "infMDFe/infDoc/infMunDescarga", false, 1000, {}},
                              {"infcte", {"infmundescarga"}, "infMDFe/infDoc/infMunDescarga/infCTe", false, 0, {}},
                              {"infnfe", {"infmundescarga"}, "infMDFe/infDoc/infMunDescarga/infNFe", false, 0, {}},
                              {"infct", {"infmundescarga"}, "", false, 0, PaperDocuments},
                              {"infnf", {"infmundescarga"}, "", false, 0, PaperDocuments},
                              {"lacres", {""}, "infMDFe/lacres", false, 0, {}},
                              {"rodo", {""}, Rodo, false, 1, {}},
                              {"infciot", {""}, antt + "/infCIOT", false, 0, {}},
                              {"condutor", {""}, std::string(Rodo) + "/veicTracao/condutor", false, 10, {}},
                              {"veicreboque", {""}, std::string(Rodo) + "/veicReboque", false, 3, {}},
                              {"disp", {""}, antt + "/valePed/disp", false, 0, {}},
                              {"infcontratante", {""}, antt + "/infContratante", false, 0, {}},
                              {"seg", {""}, "infMDFe/seg", false, 0, {}},
                              {"naver", {"seg"}, "infMDFe/seg/nAver", false, 0, {}},
                              {"infpag", {""}, antt + "/infPag", false, 0, {}},
                              // Components and instalments follow every payment with nothing naming
                              // theirs: they belong to the one payment of the manifest.
                              {"comp", {""}, antt + "/infPag", true, 0, {}},
                              {"infprazo", {""}, antt + "/infPag", true, 0, {}},
                          });
    // Callers share this one object and get it const, so a conversion cannot change the tables for
    // the next.
    return l;
}

// Runs on the filled tree. The last line number serves the error that has no field to point at;
// the toll check reports the line of the label at fault.
void finishMDFe(Builder& b, int last, const ConvertOptions& options)
{
    // Null when no line wrote anything below infMDFe, for instance a text with nothing but control
    // lines in its frame. The later checks take a reference, so this case has to end here.
    Node* infp = b.root().at("infMDFe");
    if (!infp)
        throw KitError(lineMessage(last, "MDF-e sem nenhum campo."));
    Node& inf = *infp;
    // versao_2 is the document's own version attribute, apart from the "versao" control line that
    // onControl tests in convertMDFe.
    checkVersion(b, inf, "versao_2", "3.00", "MDF-e");
    // The vehicle category shares valePed with the toll vouchers and means nothing without one. A
    // rodo part with CATEGCOMBVEIC_RODO_213 and no disp part beside it is refused at the line of
    // that label. A category node without a value is let through.
    if (Node* categ = inf.at("infModal/rodo/infANTT/valePed/categCombVeic"); categ && categ->hasValue) {
        // The parent is valePed, because at() reached categ through it, so it is not null here.
        if (categ->parent->all("disp").empty())
            throw KitError(lineMessage(categ->line, "\"" + categ->label + "\" sem nenhuma parte \"incluirdisp\" de vale-pedágio."));
    }
    // Filled by position, in the same order as in the NF-e converter: nMDF takes the place of nNF
    // and cMDF that of cNF. The paths count from infMDFe, not from the root.
    KeyPaths paths{"MDFe", "id_3", "ide/cUF", "ide/dhEmi", "emit/CNPJ", "emit/CPF", "ide/mod",
                   "ide/serie", "ide/nMDF", "ide/tpEmis", "ide/cMDF", "ide/cDV"};
    // Kept ahead of addQrCode, which works from the key and the emission form, so the QR code is
    // made from fields that have been through this check.
    checkKeyAndEnvironment(b, inf, paths, "ide/tpAmb", options.tpAmb);
    // Emission form 2 is the offline contingency: its QR code carries the signed key.
    addQrCode(b.root(), inf, "infMDFeSupl", "qrCodMDFe", "chMDFe", inf.value("ide/tpEmis") == "2", options);
}

} // namespace

// Handles a single manifest, with no batch envelope around it.
std::string convertMDFe(const QString& tx2, const ConvertOptions& options)
{
    Builder b(layout(), accentCleaner(options.removeAccents));
    Frame frame;
    // In lower case, as part names are compared; mainLabel keeps the spelling a user would write.
    frame.main = "envimdfe";
    frame.mainLabel = "incluirenviMDFe";
    // These lines belong to the sending and carry no field of the manifest. Of them only formato
    // and versao are examined in onControl; a numlote, for example, passes it without effect.
    frame.controls = {"formato", "numlote", "idlote", "versao", "ignorarmodo", "impressora",
                      "emaildestinatario", "emailcco", "assunto", "texto", "anexapdf"};
    // Stops the conversion by throwing. The format is compared without regard to case, so "TX2"
    // passes and "xml" is refused.
    frame.onControl = [](const Tx2Line& line) {
        if (line.lower == "formato" && lowerAscii(line.value) != "tx2")
            throw KitError(lineMessage(line.number, "formato \"" + line.value + "\" não suportado; o kit lê tx2."));
        // Compared as text, so "3.0" is refused although it is the same number.
        if (line.lower == "versao" && line.value != "3.00")
            throw KitError(lineMessage(line.number, "MDF-e versão " + line.value + " de \"" + line.label
                                                        + "\" não suportada; o kit gera a versão 3.00."));
    };
    // Fills b as a side effect and so must come before finishMDFe; the line number it returns is
    // used there for messages.
    const int last = readFramed(readTx2(tx2), b, frame);
    finishMDFe(b, last, options);
    // True asks for the XML declaration, since this document stands alone. The QR group, though
    // added last, still lands where Skeleton puts it, after infMDFe.
    return writeXml(b.root(), MDFeNamespace, true);
}

} // namespace talvo::fiscalkit
