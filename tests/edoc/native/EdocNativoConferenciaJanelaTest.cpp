// The native window's NF-e preview over the demo note 2901: a note the authority does
// not know yet goes to the conference DANFE, with captions for a cancelled one, and
// the refusals come with their whole messages.

#include "tests/edoc/native/EdocNativoFixture.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_Conferencia.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/report/Components.h"
#include "platform/report/Report.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"

#include <QPushButton>
#include <QTabWidget>

using namespace talvo;
using namespace talvo::edoc;

namespace {

// Catches the reports meant for the screen and keeps each as its name and three caption labels, so
// the tests can tell which report opened and how it was headed.
class PreviewNativo : public test::JanelaEdocNativo {
protected:
    void SetUp() override
    {
        JanelaEdocNativo::SetUp();
        // The handler is static, shared by all reports, and this one captures the fixture;
        // TearDown has to remove it.
        report::Report::setScreenHandler([this](report::Report& r) {
            QStringList textos;
            for (const char* n : {"ppLabel75", "ppLabel76", "ppLabel77"})
                if (auto* l = r.find<report::Label>(QLatin1String(n)))
                    textos << l->text;
            mostrados << r.name + QStringLiteral(":") + textos.join(u'|');
        });
    }
    void TearDown() override
    {
        // An empty handler replaces the one above, which would otherwise point to a destroyed
        // fixture.
        report::Report::setScreenHandler(report::Report::ScreenHandler());
        JanelaEdocNativo::TearDown();
    }

    // Shows one note on the NF-e tab. An id that matches no note, such as -1, leaves the list
    // empty.
    TF_eDoc_Nativo& naAbaNFe(int id)
    {
        TF_eDoc_Nativo& w = janela();
        w.PageControl1->setCurrentWidget(w.TabSheetNFe);
        // Closed and opened again so that the new id applies and the status just changed by an
        // UPDATE is read.
        w.Q_NFe->Close();
        w.Q_NFe->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsInteger(id);
        w.Q_NFe->Open();
        return w;
    }

    QStringList mostrados;
};

TEST_F(PreviewNativo, ATypedNoteOpensOnlyTheConferenceReportCaptionedByItsStatus)
{
    struct Caso {
        const char* situacao;
        int tarja;
        const char* esperado;
    };
    // D and R give the same conference captions. C needs the stripe parameter at 1 and leaves the
    // middle label blank.
    const Caso casos[] = {
        {"D", 0, "Relatorio:Documento|para|Conferência"},
        {"R", 0, "Relatorio:Documento|para|Conferência"},
        {"C", 1, "Relatorio:Documento| |Cancelado"},
    };
    for (const Caso& c : casos) {
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = '%1', forma_emissao = 1 WHERE id_nota_fiscal = 2901")
                    .arg(QLatin1String(c.situacao)));
        executa(QStringLiteral("UPDATE talvo_ven.parametros SET nfe_tarja_cancelada = %1 WHERE codigo_empresa = 1").arg(c.tarja));
        mostrados.clear();
        // No answer is prepared, as no message is expected.
        ui::testing::ScriptedAnswerer respostas;
        // Called after both updates, since the query reads the note as it is when opened.
        TF_eDoc_Nativo& w = naAbaNFe(2901);
        nativo::previewFacade(w);
        // A list of one: the conference report and no other.
        EXPECT_EQ(mostrados, QStringList{QString::fromUtf8(c.esperado)}) << c.situacao;
        EXPECT_TRUE(respostas.messages().empty()) << c.situacao;
        // Still one row on the second and third rounds, so the ids of earlier previews do not pile
        // up in list 5.
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo.clausula_in WHERE chave = 5 AND numero = 2901")).toInt(), 1);
        EXPECT_TRUE(w.btnPreview->isEnabled());
    }
}

TEST_F(PreviewNativo, RefusalsComeWithTheirWholeMessages)
{
    // A cancelled note of a company without the stripe.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'C', forma_emissao = 1 WHERE id_nota_fiscal = 2901"));
    // Only this parameter differs from the C case above, which did open a report.
    executa(QStringLiteral("UPDATE talvo_ven.parametros SET nfe_tarja_cancelada = 0 WHERE codigo_empresa = 1"));
    {
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        TF_eDoc_Nativo& w = naAbaNFe(2901);
        // The message comes first and the abort follows, so the caller gets an exception it need
        // not report again.
        EXPECT_THROW(nativo::previewFacade(w), ui::SilentAbort);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text,
                  QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"));
        EXPECT_TRUE(mostrados.isEmpty());
    }
    // Nothing listed: the warning, and no report.
    {
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        TF_eDoc_Nativo& w = naAbaNFe(-1);
        // Unlike the cancelled note, an empty list returns normally after its warning, with the
        // button enabled.
        nativo::previewFacade(w);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
        EXPECT_TRUE(mostrados.isEmpty());
        EXPECT_TRUE(w.btnPreview->isEnabled());
    }
}

} // namespace
