#pragma once
// Rows of the kinds' queries for the layout tests: one note of each kind, with
// the values the field-source statements hand over already formatted.

#include "edoc/U_NFe_Layout.h"

namespace talvo::test {

inline edoc::RegistroNFe cabecalhoNFe(const QString& tpNF, const QString& lacre, const QString& entrega)
{
    return {
        {"versao", "4.00"}, {"id", "NFe50261212345678000195550010000012011000000150"},
        {"cUF", "50"}, {"cNF", "000000157"}, {"natOp", "5101"}, {"indPag", "1"}, {"mod", "55"}, {"serie", "1"},
        {"nNF", "1201"}, {"dEmi", "2026-12-16"}, {"dSaiEnt", "2026-12-16"}, {"tpNF", tpNF}, {"cMunFG", "5002704"},
        {"tpImp", "1"}, {"tpEmis", "1"}, {"cDV", "0"}, {"tpAmb", "2"}, {"finNFe", "1"}, {"procEmi", "3"},
        {"verProc", "2.0"},
        {"xNome", "FRIGORÍFICO TESTE"}, {"xFant", "FRIGOTESTE"}, {"IE", "283456789"}, {"IEST", " "}, {"IM", " "},
        {"CNAE", " "}, {"CNPJ", "12345678000195"}, {"xLgr", "RUA UM"}, {"nro", "10"}, {"xCpl", " "},
        {"xBairro", "CENTRO"}, {"cMun", "5002704"}, {"xMun", "Campo Grande"}, {"UF", "MS"}, {"CEP", "79000000"},
        {"cPais", "1058"}, {"xPais", "BRASIL"}, {"fone", "6733334444"},
        {"xNomedest", "AÇOUGUE \"BOM\" D'ÁGUA"}, {"IEdest", "ISENTO"}, {"ISUF", " "}, {"TAG_E02_03", "02"},
        {"CNPJdest", "98765432000198"}, {"xLgrdest", "AV. BRASIL"}, {"nrodest", "SN"}, {"xCpldest", " "},
        {"xBairrodest", "VILA NOVA"}, {"cMundest", "3550308"}, {"xMundest", "São Paulo"}, {"UFdest", "SP"},
        {"CEPdest", "01001000"}, {"cPaisdest", "1058"}, {"xPaisdest", "BRASIL"}, {"fonedest", "1122223333"},
        {"sequencial_local_entrega", entrega}, {"CNPJentr", "98765432000198"}, {"xLgrentr", "RUA DA ENTREGA"},
        {"nroentr", "5"}, {"xCplentr", " "}, {"xBairroentr", "PORTO"}, {"cMunentr", "3548500"},
        {"xMunentr", "Santos"}, {"UFentr", "SP"},
        {"vBC_ICMS", "1000.00"}, {"vICMS", "120.00"}, {"vBCST_ICMS", "0.00"}, {"vST", "0.00"}, {"vProd", "1500.00"},
        {"vFrete", "50.00"}, {"vSeg", " "}, {"vDesc", "0.00"}, {"vII", " "}, {"vIPI", "10.00"}, {"vPIS", "9.90"},
        {"vCOFINS", "45.60"}, {"vOutro", "0.00"}, {"vNF", "1560.00"},
        {"modFrete", "0"}, {"xNome_TRANS", "TRANSPORTES RAPIDO"}, {"IE_TRANS", "ISENTO"},
        {"xEnder_TRANS", "RUA TRES 30"}, {"UF_TRANS", "MS"}, {"xMun_TRANS", "Dourados"},
        {"CPF_CNPJ_TRANS", "X04|11222333000181"}, {"placa", "ABC1234"}, {"UF_placa", "MS"}, {"RNTC", " "},
        {"qVol", "3"}, {"esp", "CAIXA"}, {"marca", "TESTE"}, {"nVol", " "}, {"pesoL", "100.000"},
        {"pesoB", "110.000"}, {"nLacre", lacre},
        {"infAdFisco", "OBS FISCO"}, {"infCpl", "Romaneio: 4471. "},
    };
}

// CST 00 with IPI 50 and PIS/COFINS 01.
inline edoc::RegistroNFe itemTributado()
{
    return {
        {"nItem", "1"}, {"infAdProd", " "}, {"cProd", "100"}, {"cEAN", " "}, {"xProd", "CARNE BOVINA (10)"},
        {"NCM", "02013000"}, {"EX_TIPI", " "}, {"genero", " "}, {"CFOP", "5101"}, {"uCom", "KG"},
        {"qCom", "100.0000"}, {"vUnCom", "10.0000"}, {"vProd", "1000.00"}, {"cEANtrib", " "}, {"uTrib", "KG"},
        {"qTrib", "100.0000"}, {"vUnTrib", "10.0000"}, {"vFrete", " "}, {"vSeg", " "}, {"vDesc", " "},
        {"TAG_N", "02"}, {"orig", "0"}, {"CST", "00"}, {"modBC", "3"}, {"pRedBC", " "}, {"vBC", "1000.00"},
        {"pICMS", "12.00"}, {"vICMS", "120.00"}, {"modBCST", " "}, {"pMVast", " "}, {"pRedBCST", " "},
        {"vBCST", " "}, {"pICMSST", " "}, {"vICMSST", " "},
        {"CRIA_TAG_O", "SIM"}, {"clEnq", " "}, {"CNPJProd", " "}, {"cSelo", " "}, {"qSelo", " "}, {"cEnq", "999"},
        {"TAG_O07_O08", "07"}, {"CST_IPI", "50"}, {"vIPI", "10.00"}, {"vBCIPI", "1000.00"}, {"pIPI", "1.00"},
        {"TAG_Q", "02"}, {"CST_PIS", "01"}, {"vBC_PIS", "1000.00"}, {"pPIS", "0.99"}, {"vPIS", "9.90"},
        {"qBCProd", "100.0000"}, {"vAliqProd", "9.9000"},
        {"TAG_S", "02"}, {"CST_CONFINS", "01"}, {"vBC_COFINS", "1000.00"}, {"pCOFINS", "4.56"},
        {"vCOFINS", "45.60"}, {"qBCProd_COFINS", "100.0000"}, {"vAliqProd_COFINS", "45.6000"},
    };
}

// Item 2 with the given ICMS and PIS/COFINS situations, no IPI records.
inline edoc::RegistroNFe itemSituacoes(const QString& tagN, const QString& cst, const QString& tagQ,
                                       const QString& cstPis)
{
    edoc::RegistroNFe item = itemTributado();
    for (const auto& [coluna, valor] : std::initializer_list<std::pair<QString, QString>>{
             {"nItem", "2"}, {"cProd", "200"}, {"xProd", "OSSO (5)"}, {"qCom", "50.0000"}, {"vUnCom", "10.0000"},
             {"vProd", "500.00"}, {"qTrib", "50.0000"}, {"vUnTrib", "10.0000"}, {"TAG_N", tagN}, {"CST", cst},
             {"pRedBC", "10.00"}, {"vBC", "450.00"}, {"vICMS", "54.00"}, {"CRIA_TAG_O", "NAO"}, {"TAG_Q", tagQ},
             {"CST_PIS", cstPis}, {"vBC_PIS", "0.00"}, {"pPIS", "0.00"}, {"vPIS", "0.00"}, {"TAG_S", tagQ},
             {"CST_CONFINS", cstPis}, {"vBC_COFINS", "0.00"}, {"pCOFINS", "0.00"}, {"vCOFINS", "0.00"}})
        item.define(coluna, valor);
    return item;
}

inline QList<edoc::RegistroNFe> titulosNFe()
{
    return {
        {{"NFAT", "1201"}, {"VOrig", "1560.00"}, {"VDesc", " "}, {"VLiq", "1560.00"}, {"NDup", "1201-1"},
         {"DVenc", "2027-01-15"}, {"VDup", "780.00"}},
        {{"NFAT", "1201"}, {"VOrig", "1560.00"}, {"VDesc", " "}, {"VLiq", "1560.00"}, {"NDup", "1201-2"},
         {"DVenc", "2027-02-15"}, {"VDup", "780.00"}},
    };
}

inline QList<edoc::RegistroNFe> referenciasNFe()
{
    return {
        {{"TIPO", "D"}, {"refNFe", "50261112345678000195550010000011001000000103"}, {"cUF", "50"},
         {"AAMM", "2611"}, {"CNPJ", "12345678000195"}, {"mod", "01"}, {"serie", "1"}, {"nNF", "1100"}},
        {{"TIPO", "D"}, {"refNFe", " "}, {"cUF", "35"}, {"AAMM", "2610"}, {"CNPJ", "98765432000198"},
         {"mod", "01"}, {"serie", "2"}, {"nNF", "77"}},
    };
}

} // namespace talvo::test
