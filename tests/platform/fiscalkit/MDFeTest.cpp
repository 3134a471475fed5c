// MDF-e: the TX2 to MDF-e 3.00, its QR code, the checks and the signature.

#include "platform/fiscalkit/Certificate.h"
#include "platform/fiscalkit/Components.h"
#include "platform/fiscalkit/Convert.h"
#include "platform/fiscalkit/KitError.h"
#include "tests/platform/fiscalkit/KitFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace talvo::fiscalkit;
using namespace talvo::fiscalkit::test;

namespace {

// googletest builds a new fixture object for each test, so a property changed in one test does not
// reach the next. configure() sets homologação, which the TPAMB_6 line of the TX2 has to agree
// with.
struct MDFeTest : ::testing::Test {
    KitMDFe mdfe;
    void SetUp() override { configure(mdfe, QStringLiteral("mdfeConfig.ini")); }
};

} // namespace

TEST_F(MDFeTest, Tx2InUpperCaseBecomesTheLayoutsXml)
{
    // The comparison is of the whole text, so element order, number format and escaping all count.
    EXPECT_EQ(mdfe.ConverterTx2ParaXml(fixture(QStringLiteral("mdfe.tx2"))), golden(QStringLiteral("mdfe-golden.xml")));
}

TEST_F(MDFeTest, SignedMDFeVerifiesAndATamperedOneDoesNot)
{
    // AssinarMDFe takes the XML that ConverterTx2ParaXml returns; the tests below follow the same
    // two steps.
    const QString xml = mdfe.AssinarMDFe(mdfe.ConverterTx2ParaXml(fixture(QStringLiteral("mdfe.tx2"))));
    // The signature covers infMDFe but stands after infMDFeSupl, as the last child of MDFe.
    EXPECT_TRUE(xml.contains(QStringLiteral("</infMDFeSupl><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">")));
    EXPECT_TRUE(xml.endsWith(QStringLiteral("</Signature></MDFe>")));
    // The kit does not check MDF-e before sending; the authority does.
    EXPECT_EQ(schemaProblems(xml, QStringLiteral("mdfe/mdfe_v3.00.xsd")), QString());
    QString out;
    EXPECT_TRUE(verifies(xml, QStringLiteral("infMDFe"), &out)) << out.toStdString();
    // One digit changes inside the signed element, so its digest no longer matches. If the fixture
    // lost this value, replace() would change nothing, the document would still verify and the
    // check below would fail.
    QString tampered = xml;
    tampered.replace(QStringLiteral("<nAver>AVERB0002</nAver>"), QStringLiteral("<nAver>AVERB0003</nAver>"));
    EXPECT_FALSE(verifies(tampered, QStringLiteral("infMDFe")));
}

// Asked to check before sending, the kit checks the MDF-e's schema and its road modal's.
TEST_F(MDFeTest, TheCheckWhenTurnedOnCoversTheRoadModal)
{
    // The property is false by default for the MDF-e, so the test has to turn it on.
    mdfe.ValidarEsquemaAntesEnvio = true;
    EXPECT_NO_THROW(mdfe.AssinarMDFe(mdfe.ConverterTx2ParaXml(fixture(QStringLiteral("mdfe.tx2")))));
    // The conversion stands outside errorOf() because it must let ABC through; the refusal has to
    // come from the schema check in AssinarMDFe.
    const QString bad = mdfe.ConverterTx2ParaXml(
        replaceLine(fixture(QStringLiteral("mdfe.tx2")), QStringLiteral("RNTRC_RODO_2="), QStringLiteral("RNTRC_RODO_2=ABC")));
    const QString refused = errorOf([&] { mdfe.AssinarMDFe(bad); });
    // Only the start is compared: schema file, element and namespace. What follows is the
    // validator's own wording, shown if the check fails.
    EXPECT_TRUE(refused.startsWith(QStringLiteral("XML recusado pelo esquema ") + mdfe.DiretorioEsquemas()
                                   + QStringLiteral("mdfeModalRodoviario_v3.00.xsd: Element '{http://www.portalfiscal.inf.br/mdfe}RNTRC': ")))
        << refused.toStdString();
}

TEST_F(MDFeTest, ContingencyQrCodeCarriesTheSignedKey)
{
    // The 43 digits are state 35, year and month 2405, the CNPJ, model 58, series 001, number
    // 000000789, emission type 2 and the code 12345678. accessKeyDigit adds the 44th.
    const std::string first43 = "3524051234567800019558001000000789212345678";
    const QString key = QString::fromStdString(first43) + QString::number(accessKeyDigit(first43));
    QString tx2 = fixture(QStringLiteral("mdfe.tx2"));
    // The converter compares the key with the fields it repeats, so the key, the emission type and
    // the check digit have to change together. key.right(1) is the 44th digit.
    tx2 = replaceLine(tx2, QStringLiteral("ID_3="), QStringLiteral("ID_3=MDFe") + key);
    tx2 = replaceLine(tx2, QStringLiteral("TPEMIS_15="), QStringLiteral("TPEMIS_15=2"));
    tx2 = replaceLine(tx2, QStringLiteral("CDV_12="), QStringLiteral("CDV_12=") + key.right(1));
    const QString xml = mdfe.ConverterTx2ParaXml(tx2);
    // The signature is made over the 44 digits alone, without the MDFe prefix of the Id. The test
    // signs the same digits separately, so equal input must give equal output. Ampersands are
    // expected escaped, because the address stands in XML text.
    const QString expected = QStringLiteral("<qrCodMDFe>https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=") + key
        + QStringLiteral("&amp;tpAmb=2&amp;sign=")
        + QString::fromStdString(A1Certificate::open(install().certificate, install().password)
                                     .signSha1Base64(key.toStdString()))
        + QStringLiteral("</qrCodMDFe>");
    EXPECT_TRUE(xml.contains(expected)) << xml.toStdString();
}

TEST_F(MDFeTest, ConversionErrorsNameLabelAndLine)
{
    // The line numbers expected below are those of the edited text. Adding or removing a line in
    // mdfe.tx2 shifts them, and they must then be counted again.
    const QString base = fixture(QStringLiteral("mdfe.tx2"));
    struct Case {
        const char* name;
        QString tx2;
        QString message;
    } cases[] = {
        {"Comp parts with two payments",
         replaceLine(base, QStringLiteral("salvarinfPag"),
                     QStringLiteral("salvarinfPag\r\nincluirinfPag\r\nXNOME_185=OUTRO\r\nsalvarinfPag")),
         QStringLiteral("TX2 linha 113: a parte \"incluirComp\" exige exatamente um grupo infPag no documento (há 2).")},
        {"a toll combination without a toll part", replaceLine(base, QStringLiteral("salvarRodo"), QStringLiteral("CATEGCOMBVEIC_RODO_213=02\r\nsalvarRodo")),
         QStringLiteral("TX2 linha 74: \"CATEGCOMBVEIC_RODO_213\" sem nenhuma parte \"incluirdisp\" de vale-pedágio.")},
        {"a paper CT", replaceLine(base, QStringLiteral("incluirinfNFe"), QStringLiteral("incluirinfCT")),
         QStringLiteral("TX2 linha 60: a parte \"incluirinfCT\" não existe no leiaute: o MDF-e 3.00 não tem CT nem nota fiscal em papel.")},
        {"a CT-e outside an unloading town", replaceLine(base, QStringLiteral("incluirinfMunCarrega"), QStringLiteral("incluirinfCTe")),
         QStringLiteral("TX2 linha 50: a parte \"incluirinfCTe\" não pode estar fora de uma parte.")},
        {"a fourth trailer",
         replaceLine(base, QStringLiteral("incluirveicReboque"),
                     QStringLiteral("incluirveicReboque\r\nsalvarveicReboque\r\nincluirveicReboque\r\nsalvarveicReboque\r\n"
                                    "incluirveicReboque\r\nsalvarveicReboque\r\nincluirveicReboque")),
         QStringLiteral("TX2 linha 85: no máximo 3 partes \"incluirveicReboque\" por documento.")},
        {"the batch version", replaceLine(base, QStringLiteral("versao=3.00"), QStringLiteral("versao=1.00")),
         QStringLiteral("TX2 linha 4: MDF-e versão 1.00 de \"versao\" não suportada; o kit gera a versão 3.00.")},
        {"the key against the manifest number", replaceLine(base, QStringLiteral("NMDF_10="), QStringLiteral("NMDF_10=788")),
         QStringLiteral("TX2 linha 12: a chave de acesso de \"ID_3\" (linha 6) não confere com \"NMDF_10\".")},
        {"tpAmb against Ambiente", replaceLine(base, QStringLiteral("TPAMB_6="), QStringLiteral("TPAMB_6=1")),
         QStringLiteral("TX2 linha 8: \"TPAMB_6=1\" não confere com o ambiente do componente (homologação).")},
        {"a second manifest", base + QStringLiteral("incluirenviMDFe\r\n"),
         QStringLiteral("TX2 linha 130: um só documento por texto: segundo \"incluirenviMDFe\".")},
    };
    // Messages are compared whole, and one component serves all cases, so a refused text must not
    // affect the conversion of the next.
    for (const Case& c : cases)
        EXPECT_EQ(errorOf([&] { mdfe.ConverterTx2ParaXml(c.tx2); }), c.message) << c.name;
}

// The MDF-e 3.00 schema takes an alphanumeric CNPJ: a reader of the XML with letters passes.
TEST_F(MDFeTest, AnAlphanumericXmlReaderValidates)
{
    mdfe.ValidarEsquemaAntesEnvio = true;
    // The reader goes in before infAdic, where the schema's element order wants it, and before
    // signing, because a later change would break the digest.
    const QString xml = mdfe.ConverterTx2ParaXml(fixture(QStringLiteral("mdfe.tx2")))
                            .replace(QStringLiteral("<infAdic>"), QStringLiteral("<autXML><CNPJ>12ABC34501DE35</CNPJ></autXML><infAdic>"));
    QString signedXml;
    // Going through errorOf() puts the kit's message in the failure output if the signing is
    // refused.
    EXPECT_EQ(errorOf([&] { signedXml = mdfe.AssinarMDFe(xml); }), QStringLiteral("(no error)"));
    EXPECT_TRUE(signedXml.contains(QStringLiteral("<autXML><CNPJ>12ABC34501DE35</CNPJ></autXML>")));
    EXPECT_EQ(schemaProblems(signedXml, QStringLiteral("mdfe/mdfe_v3.00.xsd")), QString());
}
