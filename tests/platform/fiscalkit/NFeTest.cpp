// NF-e: the batch TX2 to NF-e 4.00, the checks on it, and its signature.

#include "platform/fiscalkit/Components.h"
#include "platform/fiscalkit/Convert.h"
#include "platform/fiscalkit/KitError.h"
#include "platform/fiscalkit/SchemaRoot.h"
#include "tests/platform/fiscalkit/KitFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

using namespace talvo::fiscalkit;
using namespace talvo::fiscalkit::test;

namespace {

struct NFeTest : ::testing::Test {
    KitNFe nfe;
    void SetUp() override { configure(nfe, QStringLiteral("nfeConfig.ini")); }
    QString convert(const QString& tx2)
    {
        return nfe.ConverterLoteParaXml(tx2, lkTXTDataSet, 0, QStringLiteral("pl_009o"));
    }
};

// Another note of the same batch: another number, so another key.
QString noteNumbered(int number)
{
    const std::string first43 =
        "3524051234567800019555001" + QStringLiteral("%1").arg(number, 9, 10, QLatin1Char('0')).toStdString() + "187654321";
    const QString key = QString::fromStdString(first43) + QString::number(accessKeyDigit(first43));
    QString tx2 = fixture(QStringLiteral("nfe.tx2"));
    tx2 = replaceLine(tx2, QStringLiteral("NumLote="), QString());
    tx2 = replaceLine(tx2, QStringLiteral("Formato="), QString());
    tx2 = replaceLine(tx2, QStringLiteral("ID_A03="), QStringLiteral("ID_A03=NFe") + key);
    tx2 = replaceLine(tx2, QStringLiteral("NNF_B08="), QStringLiteral("NNF_B08=") + QString::number(number));
    tx2 = replaceLine(tx2, QStringLiteral("INCLUIRITEM"), QStringLiteral("incluirItem"));
    return replaceLine(tx2, QStringLiteral("cDV_B23="), QStringLiteral("cDV_B23=") + key.right(1));
}

} // namespace

TEST_F(NFeTest, BatchTx2BecomesTheLayoutsXml)
{
    EXPECT_EQ(convert(fixture(QStringLiteral("nfe.tx2"))), golden(QStringLiteral("nfe-golden.xml")));
    EXPECT_FALSE(nfe.IgnorarModo());
}

TEST_F(NFeTest, BatchOfTwoNotesWithResendSwitch)
{
    const QString tx2 = fixture(QStringLiteral("nfe.tx2")) + noteNumbered(1235)
        + QStringLiteral("ignorarmodo=true\r\n");
    const QString xml = convert(tx2);
    EXPECT_EQ(xml.count(QStringLiteral("<NFe xmlns=")), 2);
    EXPECT_TRUE(xml.contains(QStringLiteral("<nNF>1235</nNF>")));
    EXPECT_TRUE(nfe.IgnorarModo());

    // Every note of the batch is signed, each with its own reference.
    const QString signedXml = nfe.AssinarNota(xml);
    EXPECT_EQ(signedXml.count(QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">")), 2);
    EXPECT_EQ(signedXml.count(QStringLiteral("</infNFe><Signature")), 2);
    EXPECT_TRUE(signedXml.contains(QStringLiteral("URI=\"#NFe35240512345678000195550010000012341876543213\"")));
    // Each NFe, taken out of the batch as the authority keeps it, verifies on its own.
    const QRegularExpression nfeElement(QStringLiteral("<NFe xmlns=[^>]*>.*?</NFe>"));
    auto it = nfeElement.globalMatch(signedXml);
    int verified = 0;
    while (it.hasNext()) {
        QString out;
        EXPECT_TRUE(verifies(it.next().captured(0), QStringLiteral("infNFe"), &out)) << out.toStdString();
        ++verified;
    }
    EXPECT_EQ(verified, 2);
}

TEST_F(NFeTest, SignedBatchVerifiesAndATamperedOneDoesNot)
{
    const QString signedXml = nfe.AssinarNota(convert(fixture(QStringLiteral("nfe.tx2"))));
    QString out;
    EXPECT_TRUE(verifies(signedXml, QStringLiteral("infNFe"), &out)) << out.toStdString();

    // Enveloped, RSA-SHA1 over SHA-1, inclusive C14N 1.0, the signing certificate alone.
    for (const char* part : {"<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>",
                             "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>",
                             "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>",
                             "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"})
        EXPECT_TRUE(signedXml.contains(QLatin1String(part))) << part;
    EXPECT_EQ(signedXml.count(QStringLiteral("<X509Certificate>")), 1);
    EXPECT_TRUE(signedXml.endsWith(QStringLiteral("</Signature></NFe></enviNFe>")));
    EXPECT_FALSE(signedXml.contains(QLatin1Char('\n')));

    QString tampered = signedXml;
    tampered.replace(QStringLiteral("<vNF>1500.00</vNF>"), QStringLiteral("<vNF>1500.01</vNF>"));
    ASSERT_NE(tampered, signedXml);
    EXPECT_FALSE(verifies(tampered, QStringLiteral("infNFe")));
}

TEST_F(NFeTest, ConversionErrorsNameLabelAndLine)
{
    const QString base = fixture(QStringLiteral("nfe.tx2"));
    struct Case {
        const char* name;
        QString tx2;
        QString message;
    } cases[] = {
        {"unknown label", replaceLine(base, QStringLiteral("fone_C16="), QStringLiteral("foneX_C16=1133334444")),
         QStringLiteral("TX2 linha 41: campo \"foneX_C16\" desconhecido.")},
        {"field foreign to the item's ICMS group",
         replaceLine(base, QStringLiteral("vICMS_N17="), QStringLiteral("pCredSN_N29=1.25")),
         QStringLiteral("TX2 linha 143: campo \"pCredSN_N29\" não pertence ao grupo ICMS00.")},
        {"label outside its part", replaceLine(base, QStringLiteral("infAdProd_V01="), QStringLiteral("nRE_I53=123")),
         QStringLiteral("TX2 linha 137: campo \"nRE_I53\" fora da sua parte (parte atual: item).")},
        {"key that disagrees with its fields", replaceLine(base, QStringLiteral("NNF_B08="), QStringLiteral("NNF_B08=1299")),
         QStringLiteral("TX2 linha 12: a chave de acesso de \"ID_A03\" (linha 5) não confere com \"NNF_B08\".")},
        {"key with a wrong check digit",
         replaceLine(replaceLine(base, QStringLiteral("ID_A03="),
                                 QStringLiteral("ID_A03=NFe35240512345678000195550010000012341876543214")),
                     QStringLiteral("cDV_B23="), QStringLiteral("cDV_B23=4")),
         QStringLiteral("TX2 linha 5: o dígito verificador da chave de acesso de \"ID_A03\" não confere.")},
        {"tpAmb against Ambiente", replaceLine(base, QStringLiteral("tpAmb_B24="), QStringLiteral("tpAmb_B24=1")),
         QStringLiteral("TX2 linha 21: \"tpAmb_B24=1\" não confere com o ambiente do componente (homologação).")},
        {"another layout version", replaceLine(base, QStringLiteral("versao_A02="), QStringLiteral("versao_A02=3.10")),
         QStringLiteral("TX2 linha 4: NF-e versão 3.10 de \"versao_A02\" não suportada; o kit gera a versão 4.00.")},
        {"retired label without its replacement", replaceLine(base, QStringLiteral("dhSaiEnt_B10="), QString()),
         QStringLiteral("TX2 linha 14: campo \"dSaiEnt_B10\" não existe no leiaute atual; informe \"dhsaient_b10\".")},
        {"unknown ICMS situation", replaceLine(base, QStringLiteral("CST_N12=41"), QStringLiteral("CST_N12=44")),
         QStringLiteral("TX2 linha 176: \"CST_N12=44\": CST de ICMS desconhecido.")},
        {"part inside the wrong part", replaceLine(base, QStringLiteral("INCLUIRPARTE=YA"), QStringLiteral("INCLUIRPARTE=ADI")),
         QStringLiteral("TX2 linha 188: a parte \"INCLUIRPARTE\" não pode estar fora de uma parte.")},
        {"other format", replaceLine(base, QStringLiteral("Formato="), QStringLiteral("Formato=xml")),
         QStringLiteral("TX2 linha 2: formato \"xml\" não suportado; o kit lê tx2.")},
        {"control character", replaceLine(base, QStringLiteral("infCpl_Z03="), QStringLiteral("infCpl_Z03=A\tB")),
         QStringLiteral("TX2 linha 93: campo \"infCpl_Z03\" com caractere de controle.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf([&] { convert(c.tx2); }), c.message) << c.name;
}

TEST_F(NFeTest, ArgumentsThePartsNeverPassAreRefused)
{
    const QString tx2 = fixture(QStringLiteral("nfe.tx2"));
    EXPECT_EQ(errorOf([&] { nfe.ConverterLoteParaXml(tx2, lkTXTDataSet, 0, QStringLiteral("pl_008i2")); }),
              QStringLiteral("Leiaute pl_008i2 não suportado; o kit gera pl_009o (NF-e 4.00)."));
    EXPECT_EQ(errorOf([&] { nfe.ConverterLoteParaXml(tx2, lkTXTDataSet, 1, QStringLiteral("pl_009o")); }),
              QStringLiteral("Opção de conversão 1 não suportada."));
    EXPECT_EQ(errorOf([&] { nfe.ConverterLoteParaXml(tx2, TLoteKind(3), 0, QStringLiteral("pl_009o")); }),
              QStringLiteral("Tipo de lote 3 não suportado; o kit lê lkTXTDataSet."));
    EXPECT_EQ(errorOf([&] { nfe.SetModoOperacao(moContingencia); }),
              QStringLiteral("Modo de operação 7 não existe para NF-e."));
    nfe.SetModoOperacao(moEPEC);
    EXPECT_EQ(nfe.GetModoOperacao(), moEPEC);
}

TEST_F(NFeTest, TextCapsAndBatchLimit)
{
    EXPECT_EQ(errorOf([&] { convert(QStringLiteral("INCLUIR\r\ninfCpl_Z03=") + QString(20000, QLatin1Char('A'))); }),
              QStringLiteral("TX2 linha 2: linha com 20011 bytes, acima do limite de 16384 bytes."));
    EXPECT_EQ(errorOf([&] { convert(QStringLiteral("INCLUIR\r\nSALVAR\r\n")); }),
              QStringLiteral("TX2 linha 2: nota sem nenhum campo."));
    QString fifty;
    for (int i = 0; i < 50; ++i)
        fifty += noteNumbered(2000 + i);
    EXPECT_EQ(convert(fifty).count(QStringLiteral("<NFe xmlns=")), 50);
    EXPECT_EQ(errorOf([&] { convert(fifty + noteNumbered(2050)); }),
              QStringLiteral("TX2 linha 9901: mais de 50 notas no lote."));
    EXPECT_EQ(errorOf([&] { convert(QStringLiteral("NumLote=1\r\nFormato=tx2\r\n")); }),
              QStringLiteral("TX2 sem nenhuma nota (falta INCLUIR)."));
}

TEST_F(NFeTest, SizeAndSchemaChecksBeforeTheBatchLeaves)
{
    const QString xml = convert(fixture(QStringLiteral("nfe.tx2")));
    nfe.MaxSizeLoteEnvio = 5;
    EXPECT_EQ(errorOf([&] { nfe.AssinarNota(xml); }),
              QStringLiteral("O XML assinado tem 7 KB, acima do limite de 5 KB (MaxSizeLoteEnvio)."));
    nfe.MaxSizeLoteEnvio = 500;

    // The signed batch passes the authority's schema; a note the authority would refuse never leaves.
    EXPECT_EQ(schemaProblems(nfe.AssinarNota(xml), QStringLiteral("nfe/enviNFe_v4.00.xsd")), QString());
    const QString xsd = QString::fromStdString(schemaRoot()) + QStringLiteral("/nfe/enviNFe_v4.00.xsd");
    const QRegularExpression transp(QStringLiteral("<transp>.*</transp>"));
    const QRegularExpression nfref(QStringLiteral("(<cMunFG>[0-9]*</cMunFG>)(.*)(<NFref>.*</NFref>)"));
    struct Case {
        const char* name;
        QString xml;
        QString message;
    } cases[] = {
        {"a note without its transport group", QString(xml).remove(transp),
         QStringLiteral("XML recusado pelo esquema ") + xsd
             + QStringLiteral(": Element '{http://www.portalfiscal.inf.br/nfe}cobr': This element is not expected. "
                              "Expected is ( {http://www.portalfiscal.inf.br/nfe}transp ).")},
        {"a reference right after the town of the event", QString(xml).replace(nfref, QStringLiteral("\\1\\3\\2")),
         QStringLiteral("XML recusado pelo esquema ") + xsd
             + QStringLiteral(": Element '{http://www.portalfiscal.inf.br/nfe}NFref': This element is not expected. "
                              "Expected is ( {http://www.portalfiscal.inf.br/nfe}tpImp ).")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf([&] { nfe.AssinarNota(c.xml); }), c.message) << c.name;
    nfe.ValidarEsquemaAntesEnvio = false;
    EXPECT_NO_THROW(nfe.AssinarNota(cases[0].xml));

    // A folder without the schema is a failed check, never a pass.
    KitNFe semEsquemas;
    semEsquemas.LoadConfig(writeConfig(QStringLiteral("semEsquemas.ini"), 2, QStringLiteral("Esquemas=vazio\n")));
    semEsquemas.CaminhoCertificado = install().certificate;
    semEsquemas.SenhaCertificado = install().password;
    QDir(install().dir).mkpath(QStringLiteral("vazio"));
    EXPECT_EQ(errorOf([&] { semEsquemas.AssinarNota(xml); }),
              QStringLiteral("Esquema ") + install().dir
                  + QStringLiteral("/vazio/enviNFe_v4.00.xsd não encontrado; o XML não foi validado."));
}

TEST_F(NFeTest, TaxGroupsFollowTheSituationCodes)
{
    const QString base = fixture(QStringLiteral("nfe.tx2"));
    // The second item's ICMS lines, the first item's PIS lines.
    struct Case {
        const char* line;
        QString replacement;
        QString group;
    } cases[] = {
        {"CST_N12=41", QStringLiteral("CST_N12=50"), QStringLiteral("<ICMS40><orig>0</orig><CST>50</CST></ICMS40>")},
        {"CST_N12=41", QStringLiteral("CST_N12=41\r\nvBCSTDest_N31=10.00\r\nvICMSSTDest_N32=1.20"),
         QStringLiteral("<ICMSST><orig>0</orig><CST>41</CST><vBCSTDest>10.00</vBCSTDest><vICMSSTDest>1.20</vICMSSTDest></ICMSST>")},
        {"CST_N12=41", QStringLiteral("CST_N12=60\r\nvICMSSTRet_N27=0.60\r\nvBCSTRet_N26=5.00"),
         QStringLiteral("<ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>5.00</vBCSTRet><vICMSSTRet>0.60</vICMSSTRet></ICMS60>")},
        {"CST_N12=41", QStringLiteral("CST_N12=60\r\nvBCSTDest_N31=10.00"),
         QStringLiteral("<ICMSST><orig>0</orig><CST>60</CST><vBCSTDest>10.00</vBCSTDest></ICMSST>")},
        {"CST_N12=41", QStringLiteral("CST_N12=51\r\nPDIF_N16B=100.00\r\nVICMSOP_N16A=12.00\r\nVICMSDIF_N16C=12.00"),
         QStringLiteral("<ICMS51><orig>0</orig><CST>51</CST><vICMSOp>12.00</vICMSOp><pDif>100.00</pDif><vICMSDif>12.00</vICMSDif></ICMS51>")},
        {"CST_N12=41", QStringLiteral("CSOSN_N12a=103"), QStringLiteral("<ICMSSN102><orig>0</orig><CSOSN>103</CSOSN></ICMSSN102>")},
        {"CST_N12=41", QStringLiteral("CSOSN_N12a=203"), QStringLiteral("<ICMSSN202><orig>0</orig><CSOSN>203</CSOSN></ICMSSN202>")},
        {"CST_N12=41", QStringLiteral("CSOSN_N12a=101\r\nvCredICMSSN_N30=2.50\r\npCredSN_N29=0.50"),
         QStringLiteral("<ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>0.50</pCredSN><vCredICMSSN>2.50</vCredICMSSN></ICMSSN101>")},
        {"CST_Q06=01", QStringLiteral("CST_Q06=49"),
         QStringLiteral("<PISOutr><CST>49</CST><vBC>1000.00</vBC><pPIS>0.65</pPIS><vPIS>6.50</vPIS></PISOutr>")},
        {"CST_Q06=01", QStringLiteral("CST_Q06=02"),
         QStringLiteral("<PISAliq><CST>02</CST><vBC>1000.00</vBC><pPIS>0.65</pPIS><vPIS>6.50</vPIS></PISAliq>")},
        {"CST_O09=53", QStringLiteral("vIPI_O14=0.00\r\nCST_O09=50\r\nvBC_O10=0.00\r\npIPI_O13=0.00"),
         QStringLiteral("<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>0.00</vBC><pIPI>0.00</pIPI><vIPI>0.00</vIPI></IPITrib></IPI>")},
    };
    for (const Case& c : cases) {
        const QString xml = convert(replaceLine(base, QLatin1String(c.line), c.replacement));
        EXPECT_TRUE(xml.contains(c.group)) << c.replacement.toStdString();
    }
    // A contribution group keeps only its own fields.
    EXPECT_EQ(errorOf([&] { convert(replaceLine(base, QStringLiteral("CST_Q06=01"), QStringLiteral("CST_Q06=07"))); }),
              QStringLiteral("TX2 linha 147: campo \"vBC_Q07\" não pertence ao grupo PISNT."));
    EXPECT_EQ(errorOf([&] {
                  convert(replaceLine(base, QStringLiteral("vPIS_W13="), QStringLiteral("vPIS_W13=9.75\r\nvPIS_W13=9.76")));
              }),
              QStringLiteral("TX2 linha 75: campo \"vPIS_W13\" repete o elemento vPIS já informado por \"vPIS_W13\" na linha 74."));
}

// An alphanumeric CNPJ keeps its letters into the XML, the issuer's inside the key as well;
// the NF-e 4.00 schema takes 14 digits only, so the note is refused before it leaves, the
// field named, and never goes with another number.
TEST_F(NFeTest, AnAlphanumericCnpjIsKeptWholeAndRefusedByTheSchema)
{
    const QString base = fixture(QStringLiteral("nfe.tx2"));
    const QString customer = convert(replaceLine(base, QStringLiteral("CNPJ_E02="), QStringLiteral("CNPJ_E02=12ABC34501DE35")));
    EXPECT_TRUE(customer.contains(QStringLiteral("<dest><CNPJ>12ABC34501DE35</CNPJ>")));
    EXPECT_EQ(errorOf([&] { nfe.AssinarNota(customer); }), QStringLiteral("XML recusado pelo esquema ") + nfe.DiretorioEsquemas()
              + QStringLiteral("enviNFe_v4.00.xsd: Element '{http://www.portalfiscal.inf.br/nfe}CNPJ': [facet 'pattern'] The value "
                               "'12ABC34501DE35' is not accepted by the pattern '[0-9]{14}'."));

    const std::string first43 = "35240512ABC34501DE3555001000001234187654321";
    const QString key = QString::fromStdString(first43) + QString::number(accessKeyDigit(first43));
    const QString issuer = convert(replaceLine(replaceLine(replaceLine(base, QStringLiteral("ID_A03="), QStringLiteral("ID_A03=NFe") + key),
                                                           QStringLiteral("cDV_B23="), QStringLiteral("cDV_B23=") + key.right(1)),
                                               QStringLiteral("CNPJ_C02="), QStringLiteral("CNPJ_C02=12ABC34501DE35")));
    EXPECT_TRUE(issuer.contains(QStringLiteral("<infNFe Id=\"NFe") + key + u'"'));
    EXPECT_TRUE(errorOf([&] { nfe.AssinarNota(issuer); }).startsWith(QStringLiteral("XML recusado pelo esquema ")));
}
