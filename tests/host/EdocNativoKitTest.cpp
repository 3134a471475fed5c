// The host's native document window with a kit installed beside the program (this test
// program has a folder of its own for it): its kit components carry the issuing company's
// CNPJ, state and certificate, as the plug-ins' factory sets them, whatever company's
// settings a window opened before it loaded.

#include "host/BusinessWindows.h"
#include "host/HeadlessDialogs.h"
#include "host/Host.h"

#include "edoc/U_eDocRegras.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/ui/DialogBackend.h"
#include "tests/support/TestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using namespace talvo;

namespace {

void escreve(const QString& caminho, const QString& texto)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    f.write(texto.toUtf8());
}

// A kit installation beside the program: the settings of the three components.
void instalaKit()
{
    const QDir pasta(QCoreApplication::applicationDirPath());
    escreve(pasta.filePath(QStringLiteral("servidores/homologacao.ini")), QStringLiteral("[NFe]\n[CTe]\n[MDFe]\n"));
    escreve(pasta.filePath(QStringLiteral("servidores/producao.ini")), QStringLiteral("[NFe]\n[CTe]\n[MDFe]\n"));
    for (const char* nome : {"nfeConfig.ini", "cteConfig.ini", "mdfeConfig.ini"})
        escreve(pasta.filePath(QString::fromLatin1(nome)),
                QStringLiteral("[Kit]\nAmbiente=2\nServidoresProducao=servidores/producao.ini\n"
                               "ServidoresHomologacao=servidores/homologacao.ini\n"
                               "[Pastas]\nXmlDestinatario=xml/destinatario\nTemplates=templates\n"
                               "Enviados=xml/enviados\nLog=log\nXmlTomadorServico=xml/tomador\n"
                               "[Comunicacao]\nCertificadosCA=/etc/ssl/certs/ca-certificates.crt\n"
                               "TempoConexao=15000\nTempoResposta=60000\nTamanhoMaximoResposta=5242880\n"));
}

} // namespace

TEST(HostEdocNativoKit, TheKitCarriesTheIssuingCompanysSettings)
{
    instalaKit();
    host::HostOptions o;
    o.pluginDir = QString::fromStdString(test::buildDir() + "/plugins");
    o.dataDir = QString::fromStdString(test::tempDir()) + QStringLiteral("/host_kit");
    auto h = std::make_unique<host::Host>(o);
    host::HeadlessDialogs dialogs{[](const QString&) {}};
    ui::ScopedDialogBackend scoped{dialogs};
    h->connection()->execute("UPDATE talvo_nfe.parametros SET caminho_certificado = '/certificados/serra-azul.pfx',"
                             " senha_certificado = 'matriz' WHERE codigo_empresa = 1");
    h->connection()->execute("UPDATE talvo_nfe.parametros SET caminho_certificado = '/certificados/serra-azul-agro.pfx',"
                             " senha_certificado = 'agro' WHERE codigo_empresa = 2");
    h->writeHandOver();
    host::bindHostFrame(h->connection());
    // As a manager window of company 1 opened before leaves them.
    edoc::CarregarParametrosEdoc(1);

    // Company 2's authorised note, company 31's paper note (no electronic settings at all).
    const struct {
        const char* janela;
        const char* cnpj;
        const char* uf;
        const char* certificado;
        const char* senha;
    } casos[] = {
        {"TF_eDoc_Nativo", "12.345.678/0002-76", "MS", "/certificados/serra-azul-agro.pfx", "agro"},
        {"TF_eDoc_Nativo.Papel", "", "", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.janela);
        std::unique_ptr<QWidget> janela(host::createBusinessWindow(QString::fromLatin1(c.janela), h->connection()));
        auto* nativa = dynamic_cast<edoc::TF_eDoc_Nativo*>(janela.get());
        ASSERT_NE(nativa, nullptr);
        for (fiscalkit::KitComponent* k : std::initializer_list<fiscalkit::KitComponent*>{&nativa->spdNFe, &nativa->spdCTe, &nativa->spdMDFe}) {
            EXPECT_EQ(k->CNPJ.toStdString(), c.cnpj);
            EXPECT_EQ(k->UF.toStdString(), c.uf);
            EXPECT_EQ(k->CaminhoCertificado.toStdString(), c.certificado);
            EXPECT_EQ(k->SenhaCertificado.toStdString(), c.senha);
        }
        edoc::CarregarParametrosEdoc(1);
    }
    host::releaseBusinessWindows();
    h->unloadAll();
}
