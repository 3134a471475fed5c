// Pictures of the invoice list and of the windows it opens (change history, correction
// letters by either transport with their text entry and print dialog, NF-e events, the
// library's search window), for the documentation: run with TALVO_DOCS_INVOICE_MAINTENANCE
// set to the folder that takes them.

#include "tests/invoice_maintenance/NotasFiscaisFixture.h"

#include "invoice_maintenance/ListaNotasFiscais.h"
#include "invoice_maintenance/U_Consultar_Eventos_NFe.h"
#include "invoice_maintenance/U_HistoricoAlteracaoNFSaida.h"
#include "invoice_maintenance/U_NotasFiscais.h"
#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronica.h"
#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronicaDetalhe.h"
#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronicaImpressao.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <QApplication>
#include <QDir>

namespace talvo::test {
namespace {

using namespace invoice_maintenance;
using ui::testing::ScriptedAnswerer;

// Opens the invoice windows over seeded rows, brings each to a state worth showing and saves a
// picture of it. Most of these windows are modal and hold up their caller, so each block first
// queues handlers with ScriptedAnswerer and then triggers the opening; the handlers take the
// picture and close the window. The blocks share one database and run in order, so rows added by
// one are still there for the next. Without the environment variable the test is skipped before it
// touches a window or a row.
class TelasDocumentacao : public NotasFiscaisFixture {
protected:
    // The window hooks outlive the test, which replaces one of them. Putting the defaults back
    // keeps the empty eventos hook from reaching the tests that run later in the same process.
    void TearDown() override
    {
        JanelasDaNotaFiscal() = JanelasPadrao();
        NotasFiscaisFixture::TearDown();
    }
    // Needs pasta to be set. Pending events are handled first, so that the grab shows the window
    // with its last changes painted. A picture that cannot be saved fails the test but lets the
    // remaining ones be taken.
    void foto(QWidget& w, const char* arquivo)
    {
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QDir(pasta).filePath(QString::fromLatin1(arquivo)))) << arquivo;
    }
    QString pasta;
};

TEST_F(TelasDocumentacao, ScreensForTheDocumentation)
{
    pasta = qEnvironmentVariable("TALVO_DOCS_INVOICE_MAINTENANCE");
    // GTEST_SKIP returns from the test body, so nothing below runs when the variable is missing or
    // empty.
    if (pasta.isEmpty())
        GTEST_SKIP() << "TALVO_DOCS_INVOICE_MAINTENANCE names the folder of the pictures";

    // The list over the last ten days, every situation, and the history of invoice 1002.
    JanelasDaNotaFiscal().eventos = [](double) {};
    {
        TF_NotasFiscais w;
        w.resize(1100, 560);
        w.show();
        QApplication::processEvents();
        // The period and the four situations are set before the search is clicked. The start date
        // is counted back from today, so the span of the picture does not depend on the day of the
        // run.
        w.VuvoduDateTimeEdit1->setDate(QDate::currentDate().addDays(-10));
        for (QCheckBox* c : {w.CkbEmEmissao, w.CkbEmitidas, w.CkbCanceladas, w.CkbDenegadas})
            c->setChecked(true);
        w.B_Localiza->click();
        foto(w, "TF_NotasFiscais.png");
        // The history is opened for the row the query stands on. If 1002 is not in the list the
        // test ends here and takes no picture of another invoice.
        ASSERT_TRUE(w.Query1->Locate(QStringLiteral("NOTA_SAIDA"), 1002));
        // The eventos hook was replaced by an empty function above, so this click brings up no
        // modal window that would wait for an answer.
        w.btnEventos->click();
        ScriptedAnswerer dialogs;
        dialogs.driveModal<TF_HistoricoAlteracaoNFSaida>([&](TF_HistoricoAlteracaoNFSaida& h) {
            foto(h, "TF_HistoricoAlteracaoNFSaida.png");
            h.close();
        });
        w.btnHistorico->click();
    }

    // The manager's letters of invoice 1001: the list, a third letter typed and sent, the print dialog.
    {
        // Has to live until the end of the block: the parameter row below carries its port, and
        // both openings of the letters window send to it.
        FakeEdocManager manager;
        exec(QStringLiteral("UPDATE TALVO_NFE.NOTA_FISCAL SET ID_ENTIDADE_DEST = 1, TIPO_DOCUMENTO = 1 WHERE ID_NOTA_FISCAL = 101"));
        exec(QStringLiteral("UPDATE TALVO_MAT.ESTADO SET CODIGO_ORGAO_SEFAZ = 50, FUSO_HORARIO = '-04:00'"));
        exec(QStringLiteral("INSERT INTO TALVO_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
                            "VALUES (1, 1, 'FA', 'compras@cliente.com.br')"));
        exec(QStringLiteral("INSERT INTO TALVO_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, "
                            "EDOC_USUARIO, EDOC_SENHA, EDOC_DELIMITADOR, IMPRESSORAS_EDOC) VALUES (1, 'M', '127.0.0.1', '%1', "
                            "'MATRIZ', 'fiscal', 'demo', '|', 'Expedicao;Faturamento Matriz')")
                 .arg(manager.porta()));
        // The employee row ties the user TALVO to entity 9, and the preference row gives entity 9
        // the printer 'Faturamento Matriz', which also stands in IMPRESSORAS_EDOC. The three
        // values have to change together.
        exec(QStringLiteral("INSERT INTO TALVO_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE) VALUES (1, 'OPERADOR', 'TALVO', 9)"));
        exec(QStringLiteral("INSERT INTO TALVO.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, ID_ENTIDADE, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA) "
                            "VALUES (1, 9, 1, 'Faturamento Matriz')"));
        ScriptedAnswerer dialogs;
        // The windows nest: B_Novo opens the text entry from inside this handler and B_Print the
        // print dialog. Their handlers and the OK for the message in between are therefore queued
        // before GerenciaCartasCorrecao is called at the end of the block.
        dialogs.driveModal<TF_CartaCorrecaoEletronica>([&](TF_CartaCorrecaoEletronica& w) {
            foto(w, "TF_CartaCorrecaoEletronica.png");
            w.B_Novo->click();
            w.B_Print->click();
            w.close();
        });
        dialogs.driveModal<TF_CartaCorrecaoEletronicaDetalhe>([&](TF_CartaCorrecaoEletronicaDetalhe& d) {
            d.cxMemoTextoCorrecao->SetText(QStringLiteral("Peso liquido correto: 1.250,000 kg"));
            d.B_Grava->click();
            // Saving may have closed the window already, so it is closed here just when it is
            // still showing.
            if (d.isVisible())
                d.close();
        });
        dialogs.answerMessage(ui::mrOk);
        dialogs.driveModal<TF_CartaCorrecaoEletronicaImpressao>([&](TF_CartaCorrecaoEletronicaImpressao& d) {
            foto(d, "TF_CartaCorrecaoEletronicaImpressao.png");
            d.close();
        });
        // The text entry is pictured after the send, with its log, on a second opening.
        dialogs.driveModal<TF_CartaCorrecaoEletronica>([&](TF_CartaCorrecaoEletronica& w) {
            w.B_Novo->click();
            w.close();
        });
        dialogs.driveModal<TF_CartaCorrecaoEletronicaDetalhe>([&](TF_CartaCorrecaoEletronicaDetalhe& d) {
            d.cxMemoTextoCorrecao->SetText(QStringLiteral("Placa do veiculo correta: QAB1C23"));
            // Set inside the handler, after the first letter has gone out, so the rejection
            // answers the second send. The window is then pictured with the log of that reply.
            manager.respostasCCe({QStringLiteral("REJEITADA|1|573|Rejeicao: Duplicidade de evento")});
            d.B_Grava->click();
            foto(d, "TF_CartaCorrecaoEletronicaDetalhe.png");
            d.close();
        });
        dialogs.answerMessage(ui::mrOk);
        // The first call uses up the first set of handlers, for the list, the text entry and the
        // print dialog; the second uses the set queued after it.
        GerenciaCartasCorrecao(QStringLiteral("M"), 101);
        GerenciaCartasCorrecao(QStringLiteral("M"), 101);
    }

    // The kit's window over the same letters.
    {
        ScriptedAnswerer dialogs;
        dialogs.driveModal<TF_CartaCorrecaoEletronica>([&](TF_CartaCorrecaoEletronica& w) {
            foto(w, "TF_CartaCorrecaoEletronicaComponente.png");
            w.close();
        });
        // Same invoice 101, with N in place of M to choose the other transport.
        GerenciaCartasCorrecao(QStringLiteral("N"), 101);
    }

    // The events stored for invoice 1001, one ticked.
    {
        exec(QStringLiteral("INSERT INTO TALVO_NFE.NOTA_FISCAL_EVENTOS (ID_NOTA_FISCAL_EVENTOS, ID_NOTA_FISCAL, HANDLE_EDOC, DATA_HORA, "
                            "TIPO, PROTOCOLO, SITUACAO, MOTIVO, XML) VALUES (1, 101, 1001, TRUNC(SYSDATE) - 1, '110110', "
                            "'150260000020001', '135', 'Evento registrado e vinculado a NF-e', '<a/>')"));
        exec(QStringLiteral("INSERT INTO TALVO_NFE.NOTA_FISCAL_EVENTOS (ID_NOTA_FISCAL_EVENTOS, ID_NOTA_FISCAL, HANDLE_EDOC, DATA_HORA, "
                            "TIPO, PROTOCOLO, SITUACAO, MOTIVO, XML) VALUES (2, 101, 1002, TRUNC(SYSDATE), '110110', "
                            "'150260000020002', '135', 'Evento registrado e vinculado a NF-e', '<b/>')"));
        ScriptedAnswerer dialogs;
        TF_Consultar_Eventos_NFe janela;
        dialogs.driveModal([&](QWidget&) {
            // The tick goes through the dataset, on its first row, and is posted before the
            // picture, so one of the two events shows as ticked.
            janela.Q_Eventos->First();
            janela.Q_Eventos->Edit();
            janela.Q_Eventos->FieldByName(QStringLiteral("CHECK"))->SetAsInteger(1);
            janela.Q_Eventos->Post();
            foto(janela, "TF_Consultar_Eventos_NFe.png");
            janela.btnSair->click();
        });
        janela.ConsultaEventosNFe(101);
    }

    // The library's search window over the companies.
    {
        ScriptedAnswerer dialogs;
        // Open does not return until the window closes, so the search word is typed and searched
        // from inside the handler. The window itself already exists as F_PesquisaGlobalXE.
        dialogs.driveModal([&](QWidget& w) {
            F_PesquisaGlobalXE->Word_Search->setText(QStringLiteral("F"));
            F_PesquisaGlobalXE->B_Localiza->click();
            foto(w, "TF_PesquisaGlobalXE.png");
            w.close();
        });
        F_PesquisaGlobalXE->Open(QStringLiteral("SELECT ROWID, CODIGO_EMPRESA, RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA"), 2, 3, 3,
                                 framework::pgWordSearch, QStringLiteral("CODIGO_EMPRESA"));
    }
}

} // namespace
} // namespace talvo::test
