// The document windows as the host reaches them: ex_nota_avulsa's list, its eDoc button on
// an authorised NF-e, the manager or the native window by the company's messenger. Every
// hook the window calls is filled by the library itself, and Certificados opens the
// certificate window of the selected note.

#include "host/Host.h"
#include "platform/oracle/Engine.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QMetaObject>
#include <QWidget>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

host::HostOptions options()
{
    static int n = 0;
    host::HostOptions o;
    o.pluginDir = QString::fromStdString(test::buildDir() + "/plugins");
    o.dataDir = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_export_%1").arg(++n);
    return o;
}

// Moves the list to the row showing this text in some column.
bool vaiParaLinha(QWidget& janela, const QString& grade, const QString& texto)
{
    auto* g = janela.findChild<QAbstractItemView*>(grade);
    if (!g)
        return false;
    QAbstractItemModel* m = g->model();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->index(r, c).data().toString() == texto) {
                g->setCurrentIndex(m->index(r, c));
                return true;
            }
    return false;
}

bool clica(QWidget& janela, const QString& botao)
{
    auto* b = janela.findChild<QAbstractButton*>(botao);
    if (!b)
        return false;
    b->click();
    return true;
}

QStringList ganchosVazios(QWidget& janela)
{
    QStringList vazios;
    if (!QMetaObject::invokeMethod(&janela, "ganchosVazios", Q_RETURN_ARG(QStringList, vazios)))
        return {QStringLiteral("(a janela não responde ganchosVazios)")};
    return vazios;
}

struct Caso {
    const char* biblioteca;
    const char* mensageiro;
    const char* janela;
    // the native window says so when the company has no certificate file
    bool semCertificado;
};

class EdocExport : public ::testing::TestWithParam<Caso> {};

} // namespace

TEST_P(EdocExport, EveryHookIsFilledAndCertificadosOpensTheNotesCertificateWindow)
{
    const Caso c = GetParam();
    test::FakeEdocManager manager;
    host::Host h(options());
    // Note 1103 of the demo's stand-alone list, its NF-e 101 authorised.
    h.connection()->executeScript(QStringLiteral("UPDATE talvo_mat.nota_saida SET especie = 'NFe' WHERE sequencial_nota_saida = 103;"
                                                 "UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 101;"
                                                 "UPDATE talvo_nfe.parametros SET mensageiro = '%1', edoc_porta = '%2' "
                                                 "WHERE codigo_empresa = 1;")
                                      .arg(QString::fromLatin1(c.mensageiro))
                                      .arg(manager.porta())
                                      .toStdString());
    auto& lib = h.load(QString::fromLatin1(c.biblioteca));
    ui::testing::ScriptedAnswerer respostas;
    QStringList vazios{QStringLiteral("(janela não aberta)")};
    QString janelaEdoc;
    QString certificado;
    respostas.driveModal([&](QWidget& lista) {
        EXPECT_TRUE(vaiParaLinha(lista, QStringLiteral("DBGrid1"), QStringLiteral("1103")));
        EXPECT_TRUE(clica(lista, QStringLiteral("b_eDoc")));
        lista.close();
    });
    if (c.semCertificado)
        respostas.answerMessage(ui::mrOk);
    respostas.driveModal([&](QWidget& edoc) {
        janelaEdoc = edoc.objectName();
        vazios = ganchosVazios(edoc);
        EXPECT_TRUE(clica(edoc, QStringLiteral("BtnCertificados")));
        edoc.close();
    });
    respostas.driveModal([&](QWidget& janela) {
        certificado = janela.objectName() + QLatin1Char(' ') + janela.windowTitle();
        janela.close();
    });
    lib.openWindow("ex_nota_avulsa", true);
    EXPECT_EQ(janelaEdoc.toStdString(), c.janela);
    if (c.semCertificado)
        EXPECT_EQ(respostas.messages().at(0).text.toStdString(),
                  "Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do "
                  "certificado\"!\nCaminho do certificado digital não informado.");
    EXPECT_EQ(vazios.join(QStringLiteral(", ")).toStdString(), "");
    EXPECT_EQ(certificado.toStdString(), "F_Rel_Nota_Avulsa_Certificado_Inspecao Parâmetros de Impressão do Certificado / Guia");
    h.unloadAll();
}

INSTANTIATE_TEST_SUITE_P(Janelas, EdocExport,
                         ::testing::Values(Caso{"patchmod_2", "M", "F_eDoc", false},
                                           Caso{"patchmod_2", "N", "F_eDoc_Nativo", true}));

// The other library carries the document windows too: its invoice maintenance list opens the
// manager window of the chosen note with every hook filled by the library itself.
TEST(EdocExportPatchmod, TheMaintenanceListsEdocButtonOpensTheManagerWithEveryHookFilled)
{
    test::FakeEdocManager manager;
    host::Host h(options());
    // note 1104 of the demo, its NF-e authorised
    h.connection()->executeScript(QStringLiteral("UPDATE talvo_nfe.parametros SET mensageiro = 'M', edoc_porta = '%1' "
                                                 "WHERE codigo_empresa = 1;")
                                      .arg(manager.porta())
                                      .toStdString());
    auto& lib = h.load(QStringLiteral("patchmod"));
    ui::testing::ScriptedAnswerer respostas;
    QStringList vazios{QStringLiteral("(janela não aberta)")};
    QString janelaEdoc;
    respostas.driveModal([&](QWidget& lista) {
        for (const char* c : {"CkbEmEmissao", "CkbEmitidas", "CkbCanceladas", "CkbDenegadas"})
            if (auto* caixa = lista.findChild<QCheckBox*>(QString::fromLatin1(c)))
                caixa->setChecked(true);
        if (auto* de = lista.findChild<QDateEdit*>(QStringLiteral("VuvoduDateTimeEdit1")))
            de->setDate(QDate::currentDate().addDays(-30));
        EXPECT_TRUE(clica(lista, QStringLiteral("B_Localiza")));
        EXPECT_TRUE(vaiParaLinha(lista, QStringLiteral("cxDBTNotas"), QStringLiteral("1104")));
        EXPECT_TRUE(clica(lista, QStringLiteral("Btn_Edoc")));
        lista.close();
    });
    respostas.driveModal([&](QWidget& edoc) {
        janelaEdoc = edoc.objectName();
        vazios = ganchosVazios(edoc);
        edoc.close();
    });
    lib.openWindow("Ex_F_NotasFiscais", true);
    EXPECT_EQ(janelaEdoc.toStdString(), "F_eDoc");
    EXPECT_EQ(vazios.join(QStringLiteral(", ")).toStdString(), "");
    h.unloadAll();
}
