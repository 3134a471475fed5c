// The native document window in a program where no family was registered (a host that
// forgot to): each button says in the log that its operation is missing, rather than
// coming back as if it had run.

#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/edoc/native/EdocNativoFixture.h"

#include <QPushButton>

namespace talvo::test {
namespace {

using edoc::TF_eDoc_Nativo;

TEST_F(JanelaEdocNativo, ButtonsOfAFamilyNotRegisteredSaySoInTheLog)
{
    const struct {
        const char* botao;
        int nota;
        bool confirma;
        const char* linha;
    } casos[] = {
        {"btnEnvia", 8501, false, "NF-e: a operação \"Envia\" não está registrada nesta instalação; nada foi feito."},
        {"btnResolve", 602, false, "NF-e: a operação \"Resolve\" não está registrada nesta instalação; nada foi feito."},
        {"btnCancela", 600, true, "NF-e: a operação \"Cancela\" não está registrada nesta instalação; nada foi feito."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao);
        janela_.reset();
        TF_eDoc_Nativo& w = janela();
        ui::testing::ScriptedAnswerer respostas;
        QStringList log;
        // No kit is installed beside the test: the certificate's check answers first.
        respostas.answerMessage(ui::mrOk);
        respostas.driveModal([&](QWidget& modal) {
            if (c.confirma)
                respostas.answerMessage(ui::mrYes);
            auto* b = w.findChild<QPushButton*>(QString::fromLatin1(c.botao));
            b->setEnabled(true);
            b->click();
            log = linhasLog(w);
            modal.close();
        });
        w.gerenciarNFe(c.nota);
        EXPECT_EQ(log.value(log.size() - 1), QString::fromUtf8(c.linha)) << log.join(u'\n').toStdString();
    }
}

} // namespace
} // namespace talvo::test
