// CT-e: the TX2 to CT-e 4.00, its QR code, the checks and the signature.

#include "platform/fiscalkit/Components.h"
#include "platform/fiscalkit/Convert.h"
#include "platform/fiscalkit/KitError.h"
#include "tests/platform/fiscalkit/KitFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace talvo::fiscalkit;
using namespace talvo::fiscalkit::test;

namespace {

// Turns a TX2 text into CT-e XML with GerarXMLporTX2, signs it with AssinarCT and checks the
// result against a golden file, the schema, the signature and openssl. The tests start from the
// same cte.tx2 fixture and swap single lines of it, so a failure points to the line that was
// changed. Conversion comes first, since AssinarCT works on the XML string that it produced. A
// fresh component is configured from cteConfig.ini before each test.
struct CTeTest : ::testing::Test {
    KitCTe cte;
    void SetUp() override { configure(cte, QStringLiteral("cteConfig.ini")); }
};

// The same CT-e issued in FS-DA contingency: another emission form, so another key.
QString inContingency()
{
    // The 35th digit, the 5 before 87654333, is the emission form and has to agree with
    // tpEmis_15=5 below. The 44th digit is computed from these 43.
    const std::string first43 = "3524051234567800019557001000000456587654333";
    const QString key = QString::fromStdString(first43) + QString::number(accessKeyDigit(first43));
    QString tx2 = fixture(QStringLiteral("cte.tx2"));
    // The id, the emission form and the check digit change together: the converter compares the
    // key with the fields and refuses a TX2 where they differ.
    tx2 = replaceLine(tx2, QStringLiteral("id_3="), QStringLiteral("id_3=CTe") + key);
    tx2 = replaceLine(tx2, QStringLiteral("tpEmis_15="), QStringLiteral("tpEmis_15=5"));
    return replaceLine(tx2, QStringLiteral("cDV_16="), QStringLiteral("cDV_16=") + key.right(1));
}

} // namespace

TEST_F(CTeTest, Tx2BecomesTheLayoutsXml)
{
    EXPECT_EQ(cte.GerarXMLporTX2(fixture(QStringLiteral("cte.tx2"))), golden(QStringLiteral("cte-golden.xml")));
}

TEST_F(CTeTest, SignedCTeVerifiesAndATamperedOneDoesNot)
{
    QString xml = cte.GerarXMLporTX2(fixture(QStringLiteral("cte.tx2")));
    // The string is passed by reference and signed in place; the returned text is the same signed
    // XML.
    const QString returned = cte.AssinarCT(xml);
    EXPECT_EQ(returned, xml);
    EXPECT_TRUE(xml.contains(QStringLiteral("</infCTeSupl><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">")));
    EXPECT_TRUE(xml.endsWith(QStringLiteral("</Signature></CTe>")));
    QString out;
    EXPECT_TRUE(verifies(xml, QStringLiteral("infCte"), &out)) << out.toStdString();
    QString tampered = xml;
    // One cent more inside infCte, the signed element, is enough to break the digest.
    tampered.replace(QStringLiteral("<vTPrest>350.00</vTPrest>"), QStringLiteral("<vTPrest>350.01</vTPrest>"));
    EXPECT_FALSE(verifies(tampered, QStringLiteral("infCte")));
}

// A substitute CT-e whose taker pays ICMS: the older layouts' tomaICMS labels have no place in
// 4.00, so they are left out and the substitution carries only the replaced key.
TEST_F(CTeTest, SubstituteWithTakerPayingIcmsDropsTheOldGroup)
{
    QString tx2 = replaceLine(fixture(QStringLiteral("cte.tx2")), QStringLiteral("tpCTE_18="), QStringLiteral("tpCTE_18=3"));
    // One line becomes nine, joined with CRLF: the phone, the replaced CT-e's key in chcte_452 and
    // the seven old labels that must leave no trace in the XML.
    tx2 = replaceLine(tx2, QStringLiteral("fone_474="),
                      QStringLiteral("fone_474=1140045000\r\nchcte_452=35240412345678000195570010000004001876543215\r\n"
                                     "refNFe_454=35240412345678000195550010000012001876543203\r\ncnpj_456=98765432000110\r\n"
                                     "mod_457=55\r\nserie_458=1\r\nnro_460=1200\r\nvalor_461=350.00\r\ndEmi_462=2024-04-30"));
    QString xml = cte.GerarXMLporTX2(tx2);
    EXPECT_TRUE(xml.contains(QStringLiteral("<infCteSub><chCte>35240412345678000195570010000004001876543215</chCte></infCteSub>")))
        << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("98765432000110</CNPJ><mod>")));
    // Signed before the schema check, so that the document is validated with its Signature element
    // in place.
    cte.AssinarCT(xml);
    EXPECT_EQ(schemaProblems(xml, QStringLiteral("cte/cte_v4.00.xsd")), QString());
}

TEST_F(CTeTest, OfflineContingencyQrCodeCarriesTheSignedKey)
{
    const QString xml = cte.GerarXMLporTX2(inContingency());
    // The 44 digits that follow the CTe prefix of the Id attribute.
    const QString key = xml.section(QStringLiteral("Id=\"CTe"), 1).left(44);
    const QString prefix = QStringLiteral("<qrCodCTe>https://homologacao.nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe=")
        + key + QStringLiteral("&amp;tpAmb=2&amp;sign=");
    // Must hold before going on, because the signature is cut out of the XML right after this
    // prefix.
    ASSERT_TRUE(xml.contains(prefix)) << xml.toStdString();
    const QString sign = xml.section(prefix, 1).section(QStringLiteral("</qrCodCTe>"), 0, 0);
    // The signature is the key signed with the certificate: openssl checks it.
    const QString sigFile = writeFile(QStringLiteral("sign.b64"), sign + QLatin1Char('\n'));
    // Written with no newline at the end: the signature covers the key's characters alone, and one
    // more byte would make openssl refuse it.
    const QString keyFile = writeFile(QStringLiteral("key.txt"), key);
    QString out;
    // Decodes the signature, takes the public key from the certificate and verifies the key file
    // with SHA-1. The steps are chained with &&, so exit code 0 means that each of them succeeded.
    ASSERT_EQ(run(QStringLiteral("sh"),
                  {"-c", QStringLiteral("base64 -d '%1' > '%1.bin' && openssl x509 -pubkey -noout -in '%2' > '%3/pub.pem' && "
                                        "openssl dgst -sha1 -verify '%3/pub.pem' -signature '%1.bin' '%4'")
                             .arg(sigFile, install().certificatePem, install().dir, keyFile)},
                  &out),
              0)
        << out.toStdString();
}

TEST_F(CTeTest, ConversionErrorsNameLabelAndLine)
{
    const QString base = fixture(QStringLiteral("cte.tx2"));
    // One edit of the fixture and the exact message it must raise, with the TX2 line that the user
    // has to look at.
    struct Case {
        const char* name;
        QString tx2;
        QString message;
    } cases[] = {
        {"a CT-e of version 3.00", replaceLine(base, QStringLiteral("versao_2="), QStringLiteral("versao_2=3.00")),
         QStringLiteral("TX2 linha 3: CT-e versão 3.00 de \"versao_2\" não suportada; o kit gera a versão 4.00.")},
        {"a label of the layouts before 4.00", replaceLine(base, QStringLiteral("retira_33="), QStringLiteral("forpag_9=0")),
         QStringLiteral("TX2 linha 31: campo \"forpag_9\" não existe no leiaute: leiaute anterior ao 4.00.")},
        {"a part of the layouts before 3.00", replaceLine(base, QStringLiteral("incluirinfQ"), QStringLiteral("incluirseg")),
         QStringLiteral("TX2 linha 103: a parte \"incluirseg\" não existe no leiaute: a parte é de leiaute anterior ao 3.00.")},
        {"a part's label in the main fields", replaceLine(base, QStringLiteral("xObs_87="), QStringLiteral("chave_156=1")),
         QStringLiteral("TX2 linha 34: campo \"chave_156\" fora da sua parte.")},
        {"a main field after salvarCTe", replaceLine(base, QStringLiteral("emaildestinatario="), QStringLiteral("xObs_87=X")),
         QStringLiteral("TX2 linha 116: campo \"xObs_87\" fora de \"incluirCTe\" e de uma parte.")},
        {"two ICMS groups", replaceLine(base, QStringLiteral("vICMS_612="), QStringLiteral("cst_618=45")),
         QStringLiteral("TX2 linha 78: o ICMS do CT-e tem mais de um grupo (ICMS00 e ICMS45).")},
        {"the key against the CT-e number", replaceLine(base, QStringLiteral("nCT_12="), QStringLiteral("nCT_12=457")),
         QStringLiteral("TX2 linha 11: a chave de acesso de \"id_3\" (linha 4) não confere com \"nCT_12\".")},
        {"tpAmb against Ambiente", replaceLine(base, QStringLiteral("tpAmb_17="), QStringLiteral("tpAmb_17=1")),
         QStringLiteral("TX2 linha 16: \"tpAmb_17=1\" não confere com o ambiente do componente (homologação).")},
        {"a part never closed", replaceLine(base, QStringLiteral("SALVAROBSCONT"), QString()),
         QStringLiteral("TX2 linha 115: a parte \"obscont\" não foi salva.")},
    };
    // One component serves the whole table, so a failed conversion must not disturb the next one.
    for (const Case& c : cases)
        EXPECT_EQ(errorOf([&] { cte.GerarXMLporTX2(c.tx2); }), c.message) << c.name;
}
