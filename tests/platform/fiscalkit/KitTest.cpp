// Settings, certificate and design values of the components.

#include "platform/fiscalkit/Certificate.h"
#include "platform/fiscalkit/Components.h"
#include "platform/fiscalkit/KitError.h"
#include "platform/fiscalkit/Signer.h"
#include "tests/platform/fiscalkit/KitFixture.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace talvo::fiscalkit;
using namespace talvo::fiscalkit::test;


// Each error is provoked on the same component that has just opened the file correctly, so an
// earlier good result must not hide a later bad path or password.
TEST(KitCertificate, ExpiryIsTheCertificatesAndAWrongPasswordStaysSecret)
{
    KitNFe nfe;
    nfe.CaminhoCertificado = install().certificate;
    nfe.SenhaCertificado = install().password;
    const QDateTime expiry = nfe.VencimentoCertificado();
    // Both sides are brought to UTC in openssl's layout, so the check does not depend on the time
    // zone of the machine.
    EXPECT_EQ(expiry.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('Z'), install().notAfterIso);

    // The message has to name the file but may show neither the password tried nor the right one.
    nfe.SenhaCertificado = QStringLiteral("SenhaErrada-7431");
    const QString wrong = errorOf([&] { nfe.VencimentoCertificado(); });
    EXPECT_EQ(wrong, QStringLiteral("Senha do certificado digital incorreta (%1).").arg(install().certificate));
    EXPECT_FALSE(wrong.contains(QStringLiteral("SenhaErrada")));
    EXPECT_FALSE(wrong.contains(install().password));

    // The wrong password is still set from here on. A missing file and a file that is not PKCS#12
    // must be reported as such, not as a password error.
    nfe.CaminhoCertificado = install().dir + QStringLiteral("/nao-existe.pfx");
    EXPECT_EQ(errorOf([&] { nfe.VencimentoCertificado(); }),
              QStringLiteral("Certificado digital não encontrado: %1/nao-existe.pfx").arg(install().dir));
    nfe.CaminhoCertificado = install().certificatePem;
    EXPECT_EQ(errorOf([&] { nfe.VencimentoCertificado(); }),
              QStringLiteral("O arquivo %1 não é um certificado A1 (PKCS#12) válido.").arg(install().certificatePem));

    // The MDF-e component reads it under its own name; ckFile opens the same A1 file.
    KitMDFe mdfe;
    mdfe.TipoCertificado = ckFile;
    mdfe.CaminhoCertificado = install().certificate;
    mdfe.SenhaCertificado = install().password;
    EXPECT_EQ(mdfe.GetVencimentoCertificado(), expiry);
}

TEST(KitSettings, LoadConfigReadsTheKitsSectionsAndNamesWhatIsMissing)
{
    KitCTe cte;
    // Ambiente 1 is written to the file and must come back as akProducao. The folders in it are
    // relative; the component resolves them against the install folder and adds a closing slash.
    cte.LoadConfig(writeConfig(QStringLiteral("cteConfig.ini"), 1, QStringLiteral("XmlTomadorServico=xml/tomador\n")));
    EXPECT_EQ(cte.Ambiente, akProducao);
    EXPECT_EQ(cte.DiretorioXmlDestinatario(), install().dir + QStringLiteral("/xml/destinatario/"));
    EXPECT_EQ(cte.GetDiretorioXmlDestinatario(), cte.DiretorioXmlDestinatario());
    EXPECT_EQ(cte.DiretorioXmlTomadorServico(), install().dir + QStringLiteral("/xml/tomador/"));
    EXPECT_EQ(cte.GetDiretorioTemplates(), install().dir + QStringLiteral("/templates/"));
    // This is TempoResposta from [Comunicacao], in milliseconds.
    EXPECT_EQ(cte.Conexao().replyTimeoutMs, 60000);
    EXPECT_EQ(cte.Servidores().path(), install().dir + QStringLiteral("/servidores/producao.ini"));
    // The servers file follows the current value of Ambiente, so changing it after LoadConfig
    // switches from producao.ini to homologacao.ini without another load.
    cte.Ambiente = akHomologacao;
    EXPECT_EQ(cte.Servidores().path(), install().dir + QStringLiteral("/servidores/homologacao.ini"));

    // The CT-e needs its taker folder; the others do not.
    KitCTe other;
    // Without extraPastas the [Pastas] section has no XmlTomadorServico line.
    const QString noTaker = writeConfig(QStringLiteral("cteSemTomador.ini"), 2);
    EXPECT_EQ(errorOf([&] { other.LoadConfig(noTaker); }),
              QStringLiteral("Configuração incompleta: falta [Pastas] XmlTomadorServico em %1.").arg(noTaker));
    KitMDFe mdfe;
    // This load also gives mdfe the good settings that the two failed loads below must leave
    // alone.
    EXPECT_NO_THROW(mdfe.LoadConfig(noTaker));

    // The file has no other key, so the range error of Ambiente must come before any complaint
    // about missing folders.
    const QString badAmbiente = writeFile(QStringLiteral("ruim.ini"), QStringLiteral("[Kit]\nAmbiente=3\n"));
    EXPECT_EQ(errorOf([&] { mdfe.LoadConfig(badAmbiente); }),
              QStringLiteral("Configuração inválida: [Kit] Ambiente=3 em %1 (de 1 a 2).").arg(badAmbiente));
    EXPECT_EQ(errorOf([&] { mdfe.LoadConfig(install().dir + QStringLiteral("/nada.ini")); }),
              QStringLiteral("Arquivo de configuração não encontrado: %1/nada.ini").arg(install().dir));
    // A failed load leaves the earlier settings in place.
    EXPECT_EQ(mdfe.DiretorioXmlDestinatario(), install().dir + QStringLiteral("/xml/destinatario/"));

    // Asking for a folder before LoadConfig raises an error that names the component, instead of
    // returning an empty path.
    KitNFe fresh;
    EXPECT_EQ(errorOf([&] { fresh.DiretorioXmlDestinatario(); }),
              QStringLiteral("Componente NF-e sem configuração (LoadConfig não foi chamado)."));
    // The flag alone causes this refusal, which is why configure() clears it before loading.
    fresh.AtualizarArquivoServidores = true;
    EXPECT_EQ(errorOf([&] { fresh.LoadConfig(noTaker); }),
              QStringLiteral("AtualizarArquivoServidores não é suportado: os servidores vêm do arquivo configurado."));
}

// The values are read straight after construction, with no LoadConfig, so these are the defaults a
// caller gets without setting anything.
TEST(KitSettings, DesignValuesOfEachComponent)
{
    KitNFe nfe;
    KitCTe cte;
    KitMDFe mdfe;
    EXPECT_EQ(nfe.VersaoManual, vm60);
    EXPECT_EQ(cte.VersaoManual, vm300);
    EXPECT_EQ(mdfe.VersaoManual, vm30a);
    EXPECT_EQ(mdfe.MaxSizeLoteEnvio, 2048);
    EXPECT_FALSE(mdfe.ValidarEsquemaAntesEnvio);
    EXPECT_TRUE(nfe.ValidarEsquemaAntesEnvio);
    // LocalList maps the state abbreviation to its IBGE code, 35 for São Paulo; 27 entries are the
    // 26 states and the Federal District.
    EXPECT_EQ(cte.LocalList.value(QStringLiteral("SP")), QStringLiteral("35"));
    EXPECT_EQ(cte.LocalList.size(), 27);
    // vm300 is the CT-e's own default, so it is a legal value of the type. Assigning it raises
    // nothing; the NF-e component refuses it only when LoadConfig runs.
    nfe.VersaoManual = vm300;
    EXPECT_EQ(errorOf([&] { nfe.LoadConfig(writeConfig(QStringLiteral("nfeConfig2.ini"), 2)); }),
              QStringLiteral("VersaoManual vm300 não suportada pelo componente NF-e; use vm60."));
}

TEST(KitSigner, EventsAreSignedAsDocumentsAndASecondSignatureReplacesTheFirst)
{
    // No LoadConfig here: signing needs just the certificate path and password.
    KitNFe nfe;
    nfe.CaminhoCertificado = install().certificate;
    nfe.SenhaCertificado = install().password;
    // The event Id is built from fields repeated inside it: ID, then tpEvento 110111, the 44
    // digits of chNFe and the sequence number as 01. Changing one of those fields means changing
    // the Id as well.
    const QString evento = QStringLiteral(
        "<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>1</idLote>"
        "<evento versao=\"1.00\"><infEvento Id=\"ID1101113524051234567800019555001000001234187654321301\">"
        "<cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>12345678000195</CNPJ>"
        "<chNFe>35240512345678000195550010000012341876543213</chNFe><dhEvento>2024-05-10T12:00:00-03:00</dhEvento>"
        "<tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento>"
        "<detEvento versao=\"1.00\"><descEvento>Cancelamento</descEvento><nProt>135240000000001</nProt>"
        "<xJust>NOTA EMITIDA COM VALOR ERRADO</xJust></detEvento></infEvento></evento></envEvento>");
    const QString once = nfe.AssinarXml(evento);
    // The signature must be the next sibling of infEvento, inside evento, and not at the end of
    // the batch.
    EXPECT_TRUE(once.contains(QStringLiteral("</infEvento><Signature")));
    EXPECT_EQ(schemaProblems(once, QStringLiteral("nfe/envEventoCancNFe_v1.00.xsd")), QString());
    QString out;
    EXPECT_TRUE(verifies(once, QStringLiteral("infEvento"), &out)) << out.toStdString();
    const QString twice = nfe.AssinarXml(once);
    // The space after the name keeps SignatureMethod, SignatureValue and the closing tag out of
    // the count.
    EXPECT_EQ(twice.count(QStringLiteral("<Signature ")), 1);
    EXPECT_TRUE(verifies(twice, QStringLiteral("infEvento"), &out)) << out.toStdString();

    // This text is well formed but has nothing to sign. The next one has infNFe with an Id but is
    // cut off, so it must fail as malformed instead.
    EXPECT_EQ(errorOf([&] { nfe.AssinarXml(QStringLiteral("<NFe><ide/></NFe>")); }),
              QStringLiteral("XML sem elemento a assinar (infNFe, infCte, infMDFe, infEvento ou infInut com Id)."));
    EXPECT_EQ(errorOf([&] { nfe.AssinarXml(QStringLiteral("<NFe><infNFe Id=\"x\">")); }),
              QStringLiteral("XML mal formado: não foi possível lê-lo para assinar."));
}

// The hand-written goldens are documents the authorities accept: signed with the test
// certificate, each passes its own schema (a batch of the NF-e, the CT-e and its road modal,
// the MDF-e and its road modal).
TEST(KitGoldens, SignedTheyPassTheAuthoritiesSchemas)
{
    // The certificate is opened once and used for each case; signXml is called directly, without a
    // component and its settings.
    const A1Certificate a1 = A1Certificate::open(install().certificate, install().password);
    struct Case {
        const char* golden;
        const char* schema;
        const char* modal;       // the element the modal schema checks, empty: none
        const char* modalSchema;
        const char* ns;
    } cases[] = {
        {"nfe-golden.xml", "nfe/enviNFe_v4.00.xsd", "", "", ""},
        {"cte-golden.xml", "cte/cte_v4.00.xsd", "rodo", "cte/cteModalRodoviario_v4.00.xsd", "http://www.portalfiscal.inf.br/cte"},
        {"mdfe-golden.xml", "mdfe/mdfe_v3.00.xsd", "rodo", "mdfe/mdfeModalRodoviario_v3.00.xsd",
         "http://www.portalfiscal.inf.br/mdfe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        const QString xml = QString::fromStdString(signXml(golden(QString::fromLatin1(c.golden)).toStdString(), a1));
        EXPECT_EQ(schemaProblems(xml, QString::fromLatin1(c.schema)), QString());
        if (!*c.modal)
            continue;
        const QString open = QStringLiteral("<%1>").arg(QString::fromLatin1(c.modal));
        const QString close = QStringLiteral("</%1>").arg(QString::fromLatin1(c.modal));
        // If the element were missing, the cutting below would yield an empty fragment, so the
        // test stops here with a clear cause.
        ASSERT_TRUE(xml.contains(open));
        // The modal schema takes the modal element as its root. It is cut out between its first
        // opening and closing tags, and the namespace it inherited from the document is written
        // back on it, since the fragment alone would have none and would not match the schema.
        const QString modal = QStringLiteral("<%1 xmlns=\"%2\">").arg(QString::fromLatin1(c.modal), QString::fromLatin1(c.ns))
            + xml.section(open, 1).section(close, 0, 0) + close;
        EXPECT_EQ(schemaProblems(modal, QString::fromLatin1(c.modalSchema)), QString());
    }
}
