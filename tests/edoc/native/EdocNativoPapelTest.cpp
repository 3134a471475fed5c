// The native window's paper panel over the demo's paper company 31: the print of its
// typed notes from the panel's button through the number dialog, and the panel's state.

#include "edoc/U_eDocNotaPapel.h"
#include "edoc/U_eDocValidaNumeroNota.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "tests/edoc/native/EdocNativoFixture.h"
#include "tests/support/LabelFaults.h"

#include "platform/dataaware/StdCtrls.h"
#include "platform/report/Report.h"
#include "platform/ui/testing/ScriptedAnswerer.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace talvo;
using namespace talvo::edoc;

namespace {

// The fixture adds nothing to its base; the separate name only groups these tests under a suite of
// their own.
class PapelNativo : public test::JanelaEdocNativo {};

// The first driveModal callback runs while gerenciarNFe(13400) holds the window open, so its
// checks happen inside that call, and what must outlive it is collected in local lists.
TEST_F(PapelNativo, ImprimeFromThePanelPrintsTheNoteOnItsLayoutAndMarksItPrinted)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc_Nativo& w = janela();
    QStringList impressos;
    // Takes the place of sending the report: the name is recorded and true is returned, so no
    // printer is involved.
    w.notaPapel().enviar = [&](report::Report& r, const ui::PrintChoice&) {
        impressos << r.name;
        return true;
    };
    QStringList numeros;
    respostas.driveModal([&](QWidget& modal) {
        EXPECT_TRUE(w.Pnl_Impressao->isVisible());
        EXPECT_FALSE(w.Panel1->isVisible());
        EXPECT_FALSE(w.BtnCancelaFormulario->isEnabled()) << "off the load tab";
        // Queued before the click, because the number dialog is modal and the click does not
        // return until SpeedButton2 has closed it.
        respostas.driveModal<TF_eDocValidaNumeroNota>([&](TF_eDocValidaNumeroNota& d) {
            numeros << QString::number(d.v_numero_nota, 'f', 0);
            d.Edit1->setText(QStringLiteral("13400"));
            d.SpeedButton2->Click();
        });
        respostas.answerPrint(ui::PrintChoice{});
        w.btnImprimeNota->click();
        w.habilitaControlesImpressao(true, false);
        EXPECT_TRUE(w.BtnCancelaIntegral->isEnabled());
        EXPECT_FALSE(w.BtnCancelaFormulario->isEnabled()) << "still off the load tab";
        modal.close();
    });
    const TNFe r = w.gerenciarNFe(13400);
    // One entry means the number dialog opened once, proposing 13400 as the number to confirm.
    EXPECT_EQ(numeros, QStringList{QStringLiteral("13400")});
    EXPECT_EQ(impressos, QStringList{QStringLiteral("PAPEL VENDA")});
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    // The neighbouring note 13401 must stay "D": the print may change only the note asked for.
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 13401")).toString(),
              QStringLiteral("D"));
    EXPECT_TRUE(respostas.messages().empty());
}

// A printed paper note cancelled from the panel: the cancellation group keeps the row of who
// cancelled it, whole, and leaves the protocol's row out.
TEST_F(PapelNativo, ThePanelsCancellationShowsWhoCancelledOnTheGroupsOneRow)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc_Nativo& w = janela();
    auto& familia = familiaNFe();
    const auto verifica = familia.verificaCancelamento;
    const auto cancela = familia.cancelar;
    // Puts both handlers back when the test leaves by any path. The family is held by reference,
    // since later tests read the same object, while v and c are copies taken before the handlers
    // are replaced.
    struct Volta {
        OperacoesFamiliaNativa& f;
        decltype(verifica) v;
        decltype(cancela) c;
        ~Volta()
        {
            f.verificaCancelamento = v;
            f.cancelar = c;
        }
    } volta{familia, verifica, cancela};
    // the cancellation dialog answered: the note is cancelled
    familia.verificaCancelamento = nullptr;
    familia.cancelar = [](TF_eDoc_Nativo& j, db::Query*) { j.cancelamento_nota = true; };
    QStringList faltas;
    respostas.driveModal([&](QWidget& modal) {
        w.habilitaControlesImpressao(true, false);
        // The answer has to be waiting before the click, which asks for confirmation before it
        // cancels.
        respostas.answerMessage(ui::mrYes);
        w.BtnCancelaIntegral->click();
        // Lets pending show and layout events run, so that visibility and label sizes are read in
        // their final state.
        QApplication::processEvents();
        auto* grupo = w.GroupCancelamento;
        EXPECT_TRUE(grupo->isVisible());
        if (auto* protocolo = w.findChild<QLabel*>(QStringLiteral("DBText_PROTOCOLO_CANCELAMENTO"))) {
            EXPECT_FALSE(protocolo->isVisible());
        }
        // Measured while the window is still open; the result is asserted after gerenciarNFe
        // returns.
        faltas = test::labelFaults(grupo, &w);
        modal.close();
    });
    w.gerenciarNFe(13400);
    EXPECT_EQ(faltas.join(u'\n').toStdString(), "");
}

} // namespace
