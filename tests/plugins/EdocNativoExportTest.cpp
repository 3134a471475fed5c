// The native document window as either library's list reaches it, with its kit installed
// beside the running program as under the host (this program runs from a folder made for it
// alone): a note of a load sent there reports the load's trip to the provider.

#include "host/Host.h"
#include "platform/oracle/Engine.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"
#include "tests/support/faketax/FakeTaxAuthority.h"
#include "tests/support/faketrip/FakeTripMonitoring.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace talvo;

namespace {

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

QString valor(host::Host& h, const std::string& sql)
{
    auto st = h.connection()->prepare(sql);
    return st->step() ? st->value(0).toString() : QString();
}

// How each library's list reaches the document window of note 3001.
struct Caso {
    const char* biblioteca;
    const char* exportacao;
    std::function<void(QWidget& lista)> escolheNota;
};

class EdocNativoViagem : public ::testing::TestWithParam<Caso> {};

} // namespace

// Load 1 of company 1 (trips monitored by Trafegus, layout "T"), the company's documents
// sent by the native window: once NF-e 3001 is authorised by the tax authority the load's
// trip goes to the provider through the trip window the library registered itself.
TEST_P(EdocNativoViagem, ASentNoteOfALoadReportsTheLoadsTripToTheProvider)
{
    const Caso& c = GetParam();
    // the kit's working folders of an earlier run go: each run starts as a fresh installation
    for (const char* tipo : {"nfe", "nfce", "cte", "mdfe"})
        QDir(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(tipo)).removeRecursively();
    test::FakeTaxAuthority sefaz(test::tempDir() + "/sefaz");
    const test::TaxInstall kit = sefaz.writeInstall(QCoreApplication::applicationDirPath().toStdString());
    // the company is of Mato Grosso do Sul: its authorizer's services at the fake as well
    for (const char* servidores : {"/servidores/homologacao.ini", "/servidores/producao.ini"}) {
        QFile f(QString::fromStdString(kit.dir) + QLatin1String(servidores));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Text));
        QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
        for (int i = linhas.size() - 1; i >= 0; --i)
            if (linhas[i].startsWith(QLatin1String("SP.NFe")))
                linhas.insert(i + 1, QString(linhas[i]).replace(QLatin1String("SP."), QLatin1String("MS.")).replace(QLatin1String("/SP/"), QLatin1String("/MS/")));
        f.resize(0);
        f.write(linhas.join(u'\n').toUtf8());
    }
    test::FakeTripMonitoring provedor("demo", "demo", "321");
    setenv("TALVO_TRAFEGUS_APP", "321", 1);
    host::HostOptions o;
    o.pluginDir = QString::fromStdString(test::buildDir() + "/plugins");
    o.dataDir = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_nativo_export_") + QLatin1String(c.biblioteca);
    host::Host h(o);
    h.connection()->executeScript(
        QStringLiteral(
            "UPDATE talvo_nfe.parametros SET mensageiro = 'N', caminho_certificado = '%1', senha_certificado = '%2' "
            "WHERE codigo_empresa = 1;"
            "UPDATE talvo_ven.parametros SET utiliza_monitoramento_viagem = 1 WHERE codigo_empresa = 1;"
            "UPDATE talvo_mat.integracao_api SET url = '%3/trafegus/' WHERE id_integracao_api = 20;"
            // the load's other notes are issued; NF-e 3001, in typing, is the last one
            "UPDATE talvo_mat.nota_saida SET situacao = 'I' WHERE sequencial_romaneio = 1 AND situacao = 'G';"
            "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, "
            "serie, data_emissao, data_saida, total_produtos, valor_total, situacao, origem, sequencial_romaneio, "
            "codigo_indice, id_nota_fiscal) VALUES (13001, 3001, 1, 1, 'NFe', '1', TRUNC(SYSDATE), TRUNC(SYSDATE), 12845, "
            "12845, 'I', 'M', 1, 1, 3001);"
            "DELETE FROM talvo.clausula_in WHERE chave = 14;"
            "INSERT INTO talvo.clausula_in (chave, numero) VALUES (14, 1);")
            .arg(QString::fromStdString(kit.a1), QString::fromStdString(kit.a1Password),
                 QString::fromStdString(provedor.baseUrl()))
            .toStdString());
    auto& lib = h.load(QString::fromLatin1(c.biblioteca));
    ui::testing::ScriptedAnswerer respostas;
    QString progresso;
    QString janelaEdoc;
    QString situacaoMostrada;
    respostas.driveModal([&](QWidget& lista) {
        c.escolheNota(lista);
        lista.close();
    });
    respostas.driveModal([&](QWidget& edoc) {
        janelaEdoc = edoc.objectName();
        // the slips after the send: the note has no receivable title
        respostas.answerMessage(ui::mrOk);
        EXPECT_TRUE(clica(edoc, QStringLiteral("btnEnvia")));
        if (auto* log = edoc.findChild<QTextEdit*>(QStringLiteral("RichProgresso")))
            progresso = log->toPlainText();
        if (auto* situacao = edoc.findChild<QLabel*>(QStringLiteral("DBText_SITUACAO_NOTA")))
            situacaoMostrada = situacao->text();
        if (c.biblioteca == std::string("patchmod_2") && qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT"))
            edoc.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/envio_nativo_viagem.png"));
        edoc.close();
    });
    lib.openWindow(c.exportacao, true);
    EXPECT_EQ(janelaEdoc.toStdString(), "F_eDoc_Nativo");
    EXPECT_EQ(valor(h, "SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3001").toStdString(), "A")
        << progresso.toStdString();
    // the note's tab shows the note as it now is
    EXPECT_EQ(situacaoMostrada.toStdString(), "Autorizada");
    EXPECT_EQ(provedor.requestsTo("/trafegus/viagem").size(), 2u) << progresso.toStdString();
    EXPECT_EQ(valor(h, "SELECT status_monitoramento || '|' || id_viagem_trafegus FROM talvo_ven.romaneio "
                       "WHERE sequencial_romaneio = 1")
                  .toStdString(),
              "2|987");
    h.unloadAll();
}

INSTANTIATE_TEST_SUITE_P(
    Bibliotecas, EdocNativoViagem,
    ::testing::Values(Caso{"patchmod_2", "ex_nota_avulsa",
                           [](QWidget& lista) {
                               if (auto* caixa = lista.findChild<QCheckBox*>(QStringLiteral("CkbEmitidas")))
                                   caixa->setChecked(true);
                               EXPECT_TRUE(clica(lista, QStringLiteral("B_Localiza")));
                               EXPECT_TRUE(vaiParaLinha(lista, QStringLiteral("DBGrid1"), QStringLiteral("3001")));
                               EXPECT_TRUE(clica(lista, QStringLiteral("b_eDoc")));
                           }},
                      Caso{"patchmod", "Ex_F_NotasFiscais",
                           [](QWidget& lista) {
                               for (const char* c : {"CkbEmEmissao", "CkbEmitidas", "CkbCanceladas", "CkbDenegadas"})
                                   if (auto* caixa = lista.findChild<QCheckBox*>(QString::fromLatin1(c)))
                                       caixa->setChecked(true);
                               if (auto* de = lista.findChild<QDateEdit*>(QStringLiteral("VuvoduDateTimeEdit1")))
                                   de->setDate(QDate::currentDate().addDays(-30));
                               EXPECT_TRUE(clica(lista, QStringLiteral("B_Localiza")));
                               EXPECT_TRUE(vaiParaLinha(lista, QStringLiteral("cxDBTNotas"), QStringLiteral("3001")));
                               EXPECT_TRUE(clica(lista, QStringLiteral("Btn_Edoc")));
                           }}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.biblioteca); });
