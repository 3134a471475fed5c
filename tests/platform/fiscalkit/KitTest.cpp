// Settings, certificate and design values of the components.

#include "platform/fiscalkit/Components.h"
#include "platform/fiscalkit/KitError.h"
#include "tests/platform/fiscalkit/KitFixture.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace talvo::fiscalkit;
using namespace talvo::fiscalkit::test;

namespace {
QString errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const KitError& e) {
        return e.text();
    }
    return QStringLiteral("(no error)");
}
} // namespace

TEST(KitCertificate, ExpiryIsTheCertificatesAndAWrongPasswordStaysSecret)
{
    KitNFe nfe;
    nfe.CaminhoCertificado = install().certificate;
    nfe.SenhaCertificado = install().password;
    const QDateTime expiry = nfe.VencimentoCertificado();
    EXPECT_EQ(expiry.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('Z'), install().notAfterIso);

    nfe.SenhaCertificado = QStringLiteral("SenhaErrada-7431");
    const QString wrong = errorOf([&] { nfe.VencimentoCertificado(); });
    EXPECT_EQ(wrong, QStringLiteral("Senha do certificado digital incorreta (%1).").arg(install().certificate));
    EXPECT_FALSE(wrong.contains(QStringLiteral("SenhaErrada")));
    EXPECT_FALSE(wrong.contains(install().password));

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
    cte.LoadConfig(writeConfig(QStringLiteral("cteConfig.ini"), 1, QStringLiteral("XmlTomadorServico=xml/tomador\n")));
    EXPECT_EQ(cte.Ambiente, akProducao);
    EXPECT_EQ(cte.DiretorioXmlDestinatario(), install().dir + QStringLiteral("/xml/destinatario/"));
    EXPECT_EQ(cte.GetDiretorioXmlDestinatario(), cte.DiretorioXmlDestinatario());
    EXPECT_EQ(cte.DiretorioXmlTomadorServico(), install().dir + QStringLiteral("/xml/tomador/"));
    EXPECT_EQ(cte.GetDiretorioTemplates(), install().dir + QStringLiteral("/templates/"));
    EXPECT_EQ(cte.Conexao().replyTimeoutMs, 60000);
    EXPECT_EQ(cte.Servidores().path(), install().dir + QStringLiteral("/servidores/producao.ini"));
    cte.Ambiente = akHomologacao;
    EXPECT_EQ(cte.Servidores().path(), install().dir + QStringLiteral("/servidores/homologacao.ini"));

    // The CT-e needs its taker folder; the others do not.
    KitCTe other;
    const QString noTaker = writeConfig(QStringLiteral("cteSemTomador.ini"), 2);
    EXPECT_EQ(errorOf([&] { other.LoadConfig(noTaker); }),
              QStringLiteral("Configuração incompleta: falta [Pastas] XmlTomadorServico em %1.").arg(noTaker));
    KitMDFe mdfe;
    EXPECT_NO_THROW(mdfe.LoadConfig(noTaker));

    const QString badAmbiente = writeFile(QStringLiteral("ruim.ini"), QStringLiteral("[Kit]\nAmbiente=3\n"));
    EXPECT_EQ(errorOf([&] { mdfe.LoadConfig(badAmbiente); }),
              QStringLiteral("Configuração inválida: [Kit] Ambiente=3 em %1 (de 1 a 2).").arg(badAmbiente));
    EXPECT_EQ(errorOf([&] { mdfe.LoadConfig(install().dir + QStringLiteral("/nada.ini")); }),
              QStringLiteral("Arquivo de configuração não encontrado: %1/nada.ini").arg(install().dir));
    // A failed load leaves the earlier settings in place.
    EXPECT_EQ(mdfe.DiretorioXmlDestinatario(), install().dir + QStringLiteral("/xml/destinatario/"));

    KitNFe fresh;
    EXPECT_EQ(errorOf([&] { fresh.DiretorioXmlDestinatario(); }),
              QStringLiteral("Componente NF-e sem configuração (LoadConfig não foi chamado)."));
    fresh.AtualizarArquivoServidores = true;
    EXPECT_EQ(errorOf([&] { fresh.LoadConfig(noTaker); }),
              QStringLiteral("AtualizarArquivoServidores não é suportado: os servidores vêm do arquivo configurado."));
}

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
    EXPECT_EQ(cte.LocalList.value(QStringLiteral("SP")), QStringLiteral("35"));
    EXPECT_EQ(cte.LocalList.size(), 27);
    nfe.VersaoManual = vm300;
    EXPECT_EQ(errorOf([&] { nfe.LoadConfig(writeConfig(QStringLiteral("nfeConfig2.ini"), 2)); }),
              QStringLiteral("VersaoManual vm300 não suportada pelo componente NF-e; use vm60."));
}
