#include "edoc/U_eDocTX2Banco.h"

#include "frame/U_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QMap>

namespace talvo::edoc {

const QStringList& rotulosCabecalhoNFe()
{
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

const QStringList& rotulosItemNFe()
{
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
    QStringList linhas;
    for (int i = 0; i < rotulos.size(); ++i)
        linhas << QStringLiteral("       ") + expressoes.value(rotulos[i], QStringLiteral("NULL")) + QStringLiteral(" \"")
                + rotulos[i] + u'"' + (i + 1 < rotulos.size() ? QStringLiteral(",") : QString());
    return linhas;
}

std::vector<LinhaTX2> linhas(db::Query& q, const QStringList& rotulos)
{
    std::vector<LinhaTX2> r;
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

FonteTX2NFeBanco::FonteTX2NFeBanco(db::Database* banco)
    : banco_(banco)
{
}

std::vector<LinhaTX2> FonteTX2NFeBanco::cabecalho(int idNota)
{
    const QMap<QString, QString> e{
        {"versao_A02", "NVL(p.versao_xml, '4.00')"},
        {"ID_A03", "'NFe' || n.chave_acesso"},
        {"cUF_B02", "SUBSTR(n.chave_acesso, 1, 2)"},
        {"cNF_B03", "NVL(SUBSTR(n.chave_acesso, 36, 8), TO_CHAR(n.id_nota_fiscal))"},
        {"natOp_B04", "'VENDA DE PRODUCAO DO ESTABELECIMENTO'"},
        {"mod_B06", "'55'"},
        {"serie_B07", "n.serie"},
        {"nNF_B08", "n.numero_documento"},
        {"dhEmi_B09", "TO_CHAR(n.data_emissao, 'YYYY-MM-DD')"},
        {"dhSaiEnt_B10", "TO_CHAR(n.data_saida_entrada, 'YYYY-MM-DD')"},
        {"tpNF_B11", "n.tipo_documento"},
        {"tpImp_B21", "1"},
        {"tpEmis_B22", "NVL(n.forma_emissao, '1')"},
        {"cDV_B23", "SUBSTR(n.chave_acesso, 44, 1)"},
        {"tpAmb_B24", "NVL(p.identificacao_ambiente_nfe, 2)"},
        {"finNFe_B25", "1"},
        {"procEmi_B26", "0"},
        {"verProc_B27", "'TALVO'"},
        {"CNPJ_C02", "talvo.so_numero(e.cgc)"},
        {"xNome_C03", "e.razao_social"},
        {"xFant_C04", "e.fantasia"},
        {"xLgr_C06", "e.endereco"},
        {"nro_C07", "e.numero"},
        {"xBairro_C09", "e.bairro"},
        {"xMun_C11", "e.cidade"},
        {"UF_C12", "e.uf"},
        {"CEP_C13", "talvo.so_numero(e.cep)"},
        {"IE_C17", "talvo.so_numero(e.inscricao_estadual)"},
        {"CNPJ_E02", "DECODE(LENGTH(talvo.so_numero(d.cpf_cnpj)), 14, talvo.so_numero(d.cpf_cnpj), NULL)"},
        {"CPF_E03", "DECODE(LENGTH(talvo.so_numero(d.cpf_cnpj)), 14, NULL, talvo.so_numero(d.cpf_cnpj))"},
        {"xNome_E04", "DECODE(NVL(p.identificacao_ambiente_nfe, 2), 2, "
                      "'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL', d.nome)"},
        {"xLgr_E06", "d.endereco"},
        {"nro_E07", "d.numero"},
        {"xBairro_E09", "d.bairro"},
        {"UF_E12", "d.uf"},
        {"CEP_E13", "talvo.so_numero(d.cep)"},
        {"IE_E17", "talvo.so_numero(d.rg_inscricao)"},
        {"vBC_W03", "'0'"},
        {"vICMS_W04", "'0'"},
        {"vProd_W07", "TO_CHAR(NVL(n.valor_total, 0), 'FM9999999999990.00')"},
        {"vNF_W16", "TO_CHAR(NVL(n.valor_total, 0), 'FM9999999999990.00')"},
        {"impressora", ":impressora_edoc"},
        {"id_nota", "n.id_nota_fiscal"},
    };
    QStringList sql{QStringLiteral("SELECT /*Q_TagsNFe*/")};
    sql << colunas(rotulosCabecalhoNFe(), e)
        << QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL n, TALVO_FIS.EMPRESA e, TALVO_VEN.ENTIDADE d, TALVO_NFE.PARAMETROS p")
        << QStringLiteral(" WHERE n.codigo_empresa = e.codigo_empresa")
        << QStringLiteral("   AND n.id_entidade_dest = d.id_entidade(+)")
        << QStringLiteral("   AND n.codigo_empresa = p.codigo_empresa(+)")
        << QStringLiteral("   AND n.id_nota_fiscal = :id_nota");
    db::Query q;
    q.SetDatabase(banco_ ? banco_ : &frame::Data_Base());
    q.SQL().setLines(sql);
    q.ParamByName(QStringLiteral("id_nota"))->SetAsInteger(idNota);
    q.ParamByName(QStringLiteral("impressora_edoc"))->SetAsString(impressora);
    q.Open();
    std::vector<LinhaTX2> r = linhas(q, rotulosCabecalhoNFe());
    hashResponsavelTecnico(r, idNota);
    return r;
}

// The technical responsible's identifier and hash, when the company sends them: the
// hash is computed here, the database holds only the CSRT code.
void FonteTX2NFeBanco::hashResponsavelTecnico(std::vector<LinhaTX2>& cabecalhos, int idNota)
{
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
    const int id = rotulosCabecalhoNFe().indexOf(QStringLiteral("idCSRT_ZD08"));
    const int hash = rotulosCabecalhoNFe().indexOf(QStringLiteral("hashCSRT_ZD09"));
    for (LinhaTX2& l : cabecalhos) {
        l.valores[id] = q.Fields()[0]->Value();
        l.valores[hash] = hashCSRT(q.Fields()[1]->AsString(), q.Fields()[2]->AsString());
    }
}

QString FonteTX2NFeBanco::categoriaSemEstorno(int)
{
    return {};
}

bool FonteTX2NFeBanco::emitentePessoaFisica(int idNota)
{
    db::Query q;
    q.SetDatabase(banco_ ? banco_ : &frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT e.tipo_pessoa FROM TALVO_FIS.EMPRESA e, TALVO_NFE.NOTA_FISCAL n"),
                      QStringLiteral(" WHERE n.codigo_empresa = e.codigo_empresa AND n.id_nota_fiscal = :id_nota")});
    q.ParamByName(QStringLiteral("id_nota"))->SetAsInteger(idNota);
    q.Open();
    return !q.Eof() && q.Fields()[0]->AsString() == QLatin1String("F");
}

std::vector<LinhaTX2> FonteTX2NFeBanco::referenciadas(int) { return {}; }
std::optional<LinhaTX2> FonteTX2NFeBanco::fatura(int) { return std::nullopt; }
std::vector<LinhaTX2> FonteTX2NFeBanco::duplicatas(int) { return {}; }
std::optional<LinhaTX2> FonteTX2NFeBanco::exportacao(int) { return std::nullopt; }
std::optional<LinhaTX2> FonteTX2NFeBanco::observacaoContribuinte(int) { return std::nullopt; }
std::optional<LinhaTX2> FonteTX2NFeBanco::declaracaoImportacao(int) { return std::nullopt; }
std::vector<LinhaTX2> FonteTX2NFeBanco::adicoes(int) { return {}; }
std::optional<LinhaTX2> FonteTX2NFeBanco::creditoPresumido(int) { return std::nullopt; }

std::vector<LinhaTX2> FonteTX2NFeBanco::itens(int idNota)
{
    const QMap<QString, QString> e{
        {"nItem_H02", "i.contador"},
        {"cProd_I02", "i.codigo_produto"},
        {"xProd_I04", "i.descricao"},
        {"NCM_I05", "i.codigo_ncm"},
        {"uCom_I09", "i.unidade"},
        {"qCom_I10", "TO_CHAR(i.quantidade, 'FM99999999990.0000')"},
        {"vUnCom_I10a", "TO_CHAR(i.valor_unitario, 'FM99999999990.0000000000')"},
        {"vProd_I11", "TO_CHAR(i.valor_total, 'FM9999999999990.00')"},
        {"uTrib_I13", "i.unidade"},
        {"qTrib_I14", "TO_CHAR(i.quantidade, 'FM99999999990.0000')"},
        {"vUnTrib_I14a", "TO_CHAR(i.valor_unitario, 'FM99999999990.0000000000')"},
        {"indTot_I17b", "1"},
        {"orig_N11", "SUBSTR(i.codigo_situacao_tributaria, 1, 1)"},
        {"CST_N12", "SUBSTR(i.codigo_situacao_tributaria, 2, 2)"},
        {"id_item_nota", "i.sequencial_item_nota_servico"},
    };
    QStringList sql{QStringLiteral("SELECT /*Q_TagsNFeItem*/")};
    sql << colunas(rotulosItemNFe(), e)
        << QStringLiteral("  FROM TALVO_MAT.ITEM_NOTA_SERVICO i, TALVO_MAT.NOTA_SAIDA s")
        << QStringLiteral(" WHERE i.sequencial_nota_saida = s.sequencial_nota_saida")
        << QStringLiteral("   AND s.id_nota_fiscal = :id_nota_fiscal") << QStringLiteral(" ORDER BY i.contador");
    db::Query q;
    q.SetDatabase(banco_ ? banco_ : &frame::Data_Base());
    q.SQL().setLines(sql);
    q.ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsInteger(idNota);
    q.Open();
    return linhas(q, rotulosItemNFe());
}

EmailsNota FonteTX2NFeBanco::emails(int idNota)
{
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
        r.numero = q.Fields()[2]->AsString();
    }
    r.destinatarios = d.join(u',');
    r.transportadoras = t.join(u',');
    return r;
}

void FonteTX2NFeBanco::gravarTX2(int idNota, const QString& texto)
{
    db::Query q;
    q.SetDatabase(banco_ ? banco_ : &frame::Data_Base());
    q.SQL().setLines({QStringLiteral("UPDATE TALVO_NFE.NOTA_FISCAL SET ARQUIVO_TX2 = :TX2 WHERE ID_NOTA_FISCAL = :ID_NOTA")});
    q.ParamByName(QStringLiteral("TX2"))->SetAsMemo(texto);
    q.ParamByName(QStringLiteral("ID_NOTA"))->SetAsInteger(idNota);
    q.ExecSQL();
}

} // namespace talvo::edoc
