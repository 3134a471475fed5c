// The export window: the web emitter's question and page, the file emitter's
// message and the missing-notes dialog.

#include "FonteGravada.h"
#include "edoc/U_NFe.h"
#include "platform/report/Report.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;
using talvo::test::FonteGravada;

namespace {

struct Janela {
    FonteGravada* fonte = nullptr;
    std::unique_ptr<TF_NFe> tela;
    QStringList abertas;
    QStringList chaveAoAbrir;
    explicit Janela(const ParametrosNFe& par)
    {
        auto f = std::make_unique<FonteGravada>();
        f->par = par;
        fonte = f.get();
        tela = std::make_unique<TF_NFe>();
        tela->fonte = std::move(f);
        tela->abridorUrl = [this](const QString& url) {
            abertas << url;
            chaveAoAbrir = fonte->chaves[2];
            return true;
        };
    }
};

TEST(JanelaNFe, WebEmitterAsksAndOpensThePageWithKeyTwoFilledThenClearsIt)
{
    ParametrosNFe par;
    par.tipoEmissor = 1;
    par.imprimeDanfe = 1;
    par.ip = QStringLiteral("emissor.local");
    par.porta = QStringLiteral("8080");
    Janela j(par);
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrYes);
    // The conference DANFE shows before the question, one page per NF-e under key 2.
    QStringList mostrados;
    report::Report::setScreenHandler([&](report::Report& r) {
        mostrados << r.name + QStringLiteral(": %1 pages, key 2 ").arg(r.generate().pageCount()) + j.fonte->chaves[2].join(u',');
        EXPECT_TRUE(respostas.messages().empty());
    });
    TNronf nronf{11, 12};
    j.tela->gerarNFe(nronf, 2, QStringLiteral("F"), -1, 1);
    report::Report::setScreenHandler({});
    EXPECT_EQ(mostrados, QStringList{QStringLiteral("Relatorio: 2 pages, key 2 911,912")});
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0], ui::dialogMessage(QStringLiteral("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?"),
                                                         ui::mtConfirmation, ui::mbYesNo));
    EXPECT_EQ(j.abertas, QStringList{QStringLiteral("http://emissor.local:8080/talvo-nfe/")});
    EXPECT_EQ(j.chaveAoAbrir, QStringList({"911", "912"}));
    EXPECT_TRUE(j.fonte->chaves[2].isEmpty());
    EXPECT_EQ(j.tela->lblBuscandoNFs->text(), QStringLiteral("Buscando dados das Notas Fiscais"));
}

// Yes to the question with an address the parameters do not make opens nothing and names the
// address; with a good address the desktop cannot open (no browser), the window says that,
// not that the parameters are wrong.
TEST(JanelaNFe, WebEmitterThatCannotBeOpenedSaysWhy)
{
    const struct {
        const char* ip;
        const char* porta;
        bool abre;
        QStringList abertas;
        const char* aviso;
    } casos[] = {
        {"host/../x", "80", true, {}, "Endereço do emissor de NF-e inválido nos parâmetros: host/../x:80"},
        {"127.0.0.1", "8080", false, {QStringLiteral("http://127.0.0.1:8080/talvo-nfe/")},
         "Não foi possível abrir o emissor de NF-e: http://127.0.0.1:8080/talvo-nfe/"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ip);
        ParametrosNFe par;
        par.tipoEmissor = 1;
        par.imprimeDanfe = 1;
        par.ip = QString::fromLatin1(c.ip);
        par.porta = QString::fromLatin1(c.porta);
        Janela j(par);
        j.tela->abridorUrl = [&j, abre = c.abre](const QString& url) {
            j.abertas << url;
            return abre;
        };
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
        TNronf nronf{11};
        j.tela->gerarNFe(nronf, 1, QStringLiteral("F"), -1, 1);
        EXPECT_EQ(j.abertas, c.abertas);
        ASSERT_EQ(respostas.messages().size(), 2u);
        EXPECT_EQ(respostas.messages()[1], ui::dialogMessage(QString::fromUtf8(c.aviso), ui::mtWarning, ui::MsgDlgButtons{ui::mbOK}));
        EXPECT_TRUE(j.fonte->chaves[2].isEmpty());
        EXPECT_EQ(j.tela->lblBuscandoNFs->text(), QStringLiteral("Buscando dados da Nota Fiscal"));
    }
}

// A quiet run, or one without the conference report, only fills and clears key 2.
TEST(JanelaNFe, WebEmitterQuietRunAsksNothing)
{
    ParametrosNFe par;
    par.tipoEmissor = 1;
    par.imprimeDanfe = 0;
    Janela j(par);
    ui::testing::ScriptedAnswerer respostas;
    int mostrados = 0;
    report::Report::setScreenHandler([&](report::Report&) { ++mostrados; });
    TNronf nronf{11};
    j.tela->gerarNFe(nronf, 1, QStringLiteral("F"), -1, 1);
    // A quiet run with the report switched on does not read or show it either.
    par.imprimeDanfe = 1;
    Janela quieta(par);
    quieta.tela->gerarNFe(nronf, 1, QStringLiteral("F"), -1, 2);
    report::Report::setScreenHandler({});
    EXPECT_EQ(mostrados, 0);
    EXPECT_EQ(j.fonte->leiturasDanfe + quieta.fonte->leiturasDanfe, 0);
    EXPECT_TRUE(respostas.messages().empty());
    EXPECT_TRUE(j.abertas.isEmpty());
    EXPECT_TRUE(j.fonte->chaves[2].isEmpty());
}

TEST(JanelaNFe, FileEmitterReportsTheFileAndListsTheNotesWithoutText)
{
    ParametrosNFe par;
    par.tipoEmissor = 2;
    par.ambiente = 1;
    par.pastaDestino = QString::fromStdString(test::tempDir()) + QStringLiteral("/nfe_janela");
    QDir().mkpath(par.pastaDestino);
    Janela j(par);
    ui::testing::ScriptedAnswerer respostas;
    QStringList linhas;
    respostas.answerMessage(ui::mrOk).driveModal<TF_NFe_Msg>([&](TF_NFe_Msg& msg) {
        for (int r = 0; r < msg.grid->rowCount(); ++r)
            linhas << msg.grid->item(r, 0)->text() + u'|' + msg.grid->item(r, 1)->text() + u'|' + msg.grid->item(r, 2)->text();
        EXPECT_TRUE(msg.painelDica->isHidden());
        msg.btnDica->click();
        EXPECT_FALSE(msg.painelDica->isHidden());
        EXPECT_EQ(msg.btnDica->text(), QStringLiteral("Dica <<"));
        msg.btnOK->click();
    });
    TNronf nronf{11, 13, 14};
    j.tela->gerarNFe(nronf, 3, QStringLiteral("F"), -1, 1);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0],
              ui::dialogMessage(QStringLiteral("Arquivo NFe_1211-1211_DOMOPER1_16122026093000(Romaneio_40).txt gerado com sucesso!\rSalvo em: ")
                                    + par.pastaDestino,
                                ui::mtInformation, ui::MsgDlgButtons{ui::mbOK}));
    EXPECT_EQ(linhas, QStringList({QStringLiteral("Nota: 000001213|Série: 001|Destinatário: 1 - CLIENTE UM - CST 35 (item 1)"),
                                   QStringLiteral("Nota: 000001214|Série: 001|Destinatário: 1 - CLIENTE UM")}));
}

} // namespace
