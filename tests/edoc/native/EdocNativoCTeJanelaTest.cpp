// The native window's CT-e tab over the demo database: the send button reaches the CT-e
// family, which takes the CT-e in the order the grid shows them, refuses a selection with
// the window's message box, and marks the list again after a failure.

#include "tests/edoc/native/EdocNativoFixture.h"

#include "edoc/native/U_eDoc_Nativo_CTe.h"
#include "edoc/native/U_eDoc_Nativo_CTeSaidas.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "platform/report/Report.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/edoc/AuthorityFixture.h"

#include <QPushButton>
#include <QTabWidget>

using namespace talvo;
using namespace talvo::edoc;
using talvo::test::JanelaEdocNativo;
namespace kit = talvo::edoc::test;

namespace {

// The demo's native company with its CT-e 600 and two more of its kind, none with a key yet.
class JanelaCTeNativa : public JanelaEdocNativo {
protected:
    void SetUp() override
    {
        JanelaEdocNativo::SetUp();
        kit::freshStart();
        nativo::registrarCTeNativa();
        for (int n : {601, 602})
            executa(QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, numero_cte, serie, situacao, valor_prestacao_servico_total, "
                                   "data_emissao, valor_total_carga, modelo_documento_fiscal, especie, forma_emissao, tipo_cte, emitente_id_entidade, "
                                   "destinatario_id_entidade, destinatario_razao_social, tomador_papel, id_categoria_cte, fechado, usuario_criacao) "
                                   "SELECT %1, codigo_empresa, %2, serie, situacao, valor_prestacao_servico_total, data_emissao, valor_total_carga, "
                                   "modelo_documento_fiscal, especie, forma_emissao, tipo_cte, emitente_id_entidade, destinatario_id_entidade, "
                                   "destinatario_razao_social, tomador_papel, id_categoria_cte, fechado, usuario_criacao FROM talvo_fis.cte WHERE id_cte = 600")
                        .arg(11000 + n - 600)
                        .arg(n));
        for (int id : {600, 11001, 11002})
            executa(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (15, %1)").arg(id));
    }

    TF_eDoc_Nativo& configurada()
    {
        TF_eDoc_Nativo& w = janela();
        kit::configure(w.spdNFe, kit::install().nfeConfig);
        kit::configure(w.spdCTe, kit::install().cteConfig);
        kit::configure(w.spdMDFe, kit::install().mdfeConfig);
        return w;
    }

    QString situacoes()
    {
        return valor(QStringLiteral("SELECT LISTAGG(numero_cte || situacao, ',') WITHIN GROUP (ORDER BY numero_cte) FROM talvo_fis.cte "
                                    "WHERE id_cte IN (600, 11001, 11002)"))
            .toString();
    }
};

} // namespace

TEST_F(JanelaCTeNativa, TheSendTakesTheGridsFirstRowFirst)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc_Nativo& w = configurada();
    bool mostrada = false;
    respostas.driveModal([&](QWidget& modal) {
        mostrada = true;
        // numbers shown 602, 601, 600: the first one's text cannot be built, which ends the send
        w.cxGridDBTCTeAvulso->SortBy(4, dataaware::soDescending);
        w.btnEnviaClick(w.btnEnvia);
        EXPECT_EQ(situacoes(), QStringLiteral("600D,601D,602P"));
        const QStringList log = linhasLog(w);
        ASSERT_FALSE(log.isEmpty());
        EXPECT_EQ(log.last(), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
        // the list was reopened with the three marked again
        int marcados = 0;
        for (w.Q_Cte->First(); !w.Q_Cte->Eof(); w.Q_Cte->Next())
            marcados += w.Q_Cte->FieldByName(QStringLiteral("SEL"))->AsInteger();
        EXPECT_EQ(marcados, 3);

        // a CT-e in processing is refused with the window's warning before anything else
        respostas.answerMessage(ui::mrOk);
        w.btnEnviaClick(w.btnEnvia);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text,
                  QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso tenha "
                                 "CTe em Processamento."));
        EXPECT_EQ(situacoes(), QStringLiteral("600D,601D,602P"));
        modal.close();
    });
    w.gerenciarCTe();
    EXPECT_TRUE(mostrada);
}

TEST_F(JanelaCTeNativa, TheInsuranceButtonLogsAFailureAndMarksTheCTeAgain)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc_Nativo& w = configurada();
    respostas.driveModal([&](QWidget& modal) {
        w.exibirLog(QStringLiteral("linha anterior"), QColor(0, 0, 0));
        w.btnAverbarSeguroManual->click();
        // no address of the insurer's service here: the run stops with its message, nothing raised
        EXPECT_EQ(linhasLog(w), (QStringList{QStringLiteral("Iniciando processo de Averbação Seguro CTe..."),
                                             QStringLiteral("Endereço do serviço de averbação não configurado (soap/ATMWebSvr/url).")}));
        EXPECT_EQ(valor(QStringLiteral("SELECT situacao_averbacao FROM talvo_fis.cte_seguro WHERE id_cte = 600")).toString(),
                  QStringLiteral("P"));
        int marcados = 0;
        for (w.Q_Cte->First(); !w.Q_Cte->Eof(); w.Q_Cte->Next())
            marcados += w.Q_Cte->FieldByName(QStringLiteral("SEL"))->AsInteger();
        EXPECT_EQ(marcados, 3);
        modal.close();
    });
    w.gerenciarCTe();
}

// The preview's conference half reaches the shared reports through the window's hook: the
// typing CT-e on the conference DACTE, the hand-made one on its own report.
TEST_F(JanelaCTeNativa, ThePreviewShowsTheConferenceReportsOfTheTypingCTe)
{
    executa(QStringLiteral("INSERT INTO talvo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (11090, 'MANUAL', 1)"));
    executa(QStringLiteral("UPDATE talvo_fis.cte SET id_categoria_cte = 11090 WHERE id_cte = 11001"));
    executa(QStringLiteral("UPDATE talvo_fis.cte SET situacao = 'A' WHERE id_cte = 11002"));
    nativo::registrarSaidasCTeNativas();
    QStringList mostrados;
    report::Report::setScreenHandler([&](report::Report& r) {
        QStringList numeros;
        for (const char* c : {"5", "25"})
            numeros << valor(QStringLiteral("SELECT LISTAGG(numero, ',') WITHIN GROUP (ORDER BY numero) FROM talvo.clausula_in WHERE chave = %1")
                                 .arg(QLatin1String(c)))
                           .toString();
        mostrados << r.name + QLatin1Char(' ') + numeros.join(u'/');
    });
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc_Nativo& w = configurada();
    respostas.driveModal([&](QWidget& modal) {
        // a hand-made CT-e in typing comes unmarked: the user marks it
        ASSERT_TRUE(w.Q_Cte->Locate(QStringLiteral("ID_CTE"), 11001));
        w.Q_Cte->Edit();
        w.Q_Cte->FieldByName(QStringLiteral("SEL"))->SetValue(1);
        w.Q_Cte->Post();
        w.btnPreview->click();
        modal.close();
    });
    w.gerenciarCTe();
    report::Report::setScreenHandler(report::Report::ScreenHandler());
    EXPECT_EQ(mostrados, (QStringList{QStringLiteral("DacteConferencia 600/11001"), QStringLiteral("ppRCT 600/11001")}));
    EXPECT_TRUE(respostas.messages().empty());
}
