// The NF-e event window: the XML manager's event lines and the authority's query reply
// through the kit, each event stored once; the XML of the ticked events saved to a folder.

#include "tests/invoice_maintenance/NotasFiscaisFixture.h"

#include "edoc/U_EventosNFe.h"
#include "invoice_maintenance/EventosNotaFiscal.h"
#include "invoice_maintenance/U_Consultar_Eventos_NFe.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"
#include "tests/support/faketax/FakeTaxAuthority.h"

#include <QDir>
#include <QFile>

namespace talvo::test {
namespace {

using invoice_maintenance::TF_Consultar_Eventos_NFe;
using ui::testing::ScriptedAnswerer;

// Checks how the event window fetches an invoice's events, stores them and saves their XML. A test
// first writes the company's PARAMETROS row, which decides between the XML manager and the signing
// kit, then scripts the fake server on the other end. The helper consulta opens the window,
// searches once and leaves, and the test then compares the NOTA_FISCAL_EVENTOS table, the message
// boxes and the errors list. Boxes add up in the answerer over several showings, so their indexes
// keep rising within a test.
class Eventos : public NotasFiscaisFixture {
protected:
    // One showing of the window for invoice 101: clicks Localizar (answering OK to the
    // message boxes it shows) and leaves.
    void consulta(ScriptedAnswerer& dialogs, int mensagens = 0, const QString& pastaKit = {}, double nota = 101)
    {
        // Built anew on each call, which is what allows repeated searches: the search button stays
        // disabled once clicked within a showing.
        TF_Consultar_Eventos_NFe janela;
        if (!pastaKit.isEmpty())
            janela.PastaConfiguracao = pastaKit;
        dialogs.driveModal([&](QWidget&) {
            janela.btnLocalizar->click();
            EXPECT_FALSE(janela.btnLocalizar->isEnabled()) << "one search per showing";
            janela.btnSair->click();
        });
        // One OK is queued for each box the caller expects, ahead of the blocking call below,
        // because the boxes appear while the window is still open.
        for (int i = 0; i < mensagens; ++i)
            dialogs.answerMessage(ui::mrOk);
        janela.ConsultaEventosNFe(nota);
    }
    // Gives the stored events as one string, fields parted by "|" and rows by ";", ordered by
    // their id so that the comparison does not depend on the order the database happens to return.
    QString eventos()
    {
        return rows(QStringLiteral("SELECT HANDLE_EDOC, TO_CHAR(DATA_HORA, 'DD/MM/YYYY HH24:MI:SS'), TIPO, PROTOCOLO, "
                                   "SITUACAO, MOTIVO FROM TALVO_NFE.NOTA_FISCAL_EVENTOS ORDER BY ID_NOTA_FISCAL_EVENTOS"));
    }
    // The host is pasted into the SQL as it stands, so the caller supplies the quotes, as the
    // default does; the port is quoted by the statement itself.
    void parametrosManager(std::uint16_t porta, const char* host = "'127.0.0.1'")
    {
        exec(QStringLiteral("INSERT INTO TALVO_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO, XML_HOST, XML_PORTA, XML_GRUPO, "
                            "XML_USUARIO, XML_SENHA, EDOC_DELIMITADOR) VALUES (1, 'M', %1, '%2', 'MATRIZ', 'fiscal', "
                            "'S&nh@1', '|')")
                 .arg(QLatin1String(host))
                 .arg(porta));
    }
};

TEST_F(Eventos, ManagerLinesAreStoredOnceWithoutTheirCdata)
{
    FakeEdocManager manager;
    // The group, user and password are the ones parametrosManager writes. The password's own "&"
    // is expected as it is, unescaped, among the "&" signs that separate the fields.
    manager.setCookieExigido(QStringLiteral("ManagerAPIWeb=cnpj=12345678000195&grupo=MATRIZ&usuario=fiscal&senha=S&nh@1;"));
    // An event line has seven parts split by the configured delimiter: handle, date, type,
    // protocol, status, reason and XML. In this file's scripts one line that is no event follows
    // each event line, and it must not be stored.
    manager.definirEventos(QString::fromLatin1(kChave1), {
        "1001|2026-12-10T09:15:30|110110|150260000020001|135|Evento registrado e vinculado a NF-e|"
        "<![CDATA[<procEventoNFe versao=\"1.00\">carta</procEventoNFe>]]>",
        "linha de continuacao que nao e evento",
        "1002|2026-12-11T16:42:10|110111|150260000020003|135|Cancelamento registrado|<procEventoNFe>cancelamento</procEventoNFe>",
        "outra continuacao",
    });
    parametrosManager(manager.porta());
    ScriptedAnswerer dialogs;
    consulta(dialogs);
    // Only the day is kept on this path: 2026-12-10T09:15:30 is stored as 10/12/2026 00:00:00.
    EXPECT_EQ(eventos(), "1001|10/12/2026 00:00:00|110110|150260000020001|135|Evento registrado e vinculado a NF-e;"
                         "1002|11/12/2026 00:00:00|110111|150260000020003|135|Cancelamento registrado");
    EXPECT_EQ(rows("SELECT XML FROM TALVO_NFE.NOTA_FISCAL_EVENTOS WHERE HANDLE_EDOC = 1001"),
              "<procEventoNFe versao=\"1.00\">carta</procEventoNFe>");
    // A second showing finds the same events and stores nothing more.
    consulta(dialogs);
    EXPECT_EQ(rows("SELECT COUNT(1) FROM TALVO_NFE.NOTA_FISCAL_EVENTOS"), "2");
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Eventos, TheInvoicesOwnCompanyChoosesTheServer)
{
    // The current company (1) signs through the kit; the invoice's company (2) works through the manager.
    FakeEdocManager manager;
    // This is the key of invoice 108, which belongs to company 2. Were the settings of company 1
    // used, the kit would be chosen and event 2001 would not reach the table.
    manager.definirEventos(QStringLiteral("51261212345678000195550010000010081000010080"), {
        "2001|2026-12-12T10:00:00|110110|151260000020001|135|Evento registrado e vinculado a NF-e|<procEventoNFe/>", "-"});
    exec(QStringLiteral("INSERT INTO TALVO_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO) VALUES (1, 'N')"));
    exec(QStringLiteral("INSERT INTO TALVO_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO, XML_HOST, XML_PORTA, XML_GRUPO, "
                        "XML_USUARIO, XML_SENHA, EDOC_DELIMITADOR) VALUES (2, 'M', '127.0.0.1', '%1', 'FILIAL', 'fiscal', "
                        "'demo', '|')")
             .arg(manager.porta()));
    ScriptedAnswerer dialogs;
    consulta(dialogs, 0, {}, 108);
    EXPECT_EQ(rows("SELECT ID_NOTA_FISCAL, HANDLE_EDOC, PROTOCOLO FROM TALVO_NFE.NOTA_FISCAL_EVENTOS"), "108|2001|151260000020001");
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Eventos, ManagerRefusalsStoreNothing)
{
    FakeEdocManager manager;
    ScriptedAnswerer dialogs;
    // Nothing known of the key.
    parametrosManager(manager.porta());
    // Each refusal below needs its own showing and its own queued OK; the messages are then read
    // at index 0, 1, 2 and so on.
    consulta(dialogs, 1);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Nenhum registro encontrado.");
    // The manager's own failure, quoted whole.
    manager.excecao(QStringLiteral("/ManagerAPIWeb/nfe/consulta"), QStringLiteral("EspdManException"),
                    QStringLiteral("Visão inexistente"));
    consulta(dialogs, 1);
    EXPECT_EQ(dialogs.messages()[1].text,
              "Ocorreu um erro ao executar consulta: \"EXCEPTION|EspdManException|Visão inexistente\"");
    EXPECT_EQ(dialogs.messages()[1].icon, ui::MessageIcon::Warning);
    // A server that is not there.
    exec(QStringLiteral("UPDATE TALVO_NFE.PARAMETROS SET XML_PORTA = '1'"));
    consulta(dialogs, 1);
    EXPECT_TRUE(dialogs.messages()[2].text.startsWith(QStringLiteral("Erro ao executar consulta:Socket Error")))
        << dialogs.messages()[2].text.toStdString();
    // Missing server settings, in their order.
    exec(QStringLiteral("UPDATE TALVO_NFE.PARAMETROS SET XML_HOST = NULL, XML_SENHA = NULL"));
    consulta(dialogs, 1);
    EXPECT_EQ(dialogs.messages()[3].text, "Atenção! Host não configurado!");
    exec(QStringLiteral("UPDATE TALVO_NFE.PARAMETROS SET XML_HOST = '127.0.0.1'"));
    consulta(dialogs, 1);
    EXPECT_EQ(dialogs.messages()[4].text, "Atenção! Senha não configurada!");
    EXPECT_EQ(rows("SELECT COUNT(1) FROM TALVO_NFE.NOTA_FISCAL_EVENTOS"), "0");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Eventos, ManagerLineWithoutSevenPartsStopsTheSearchKeepingWhatWasStored)
{
    FakeEdocManager manager;
    // The second event line splits into three parts, indexes 0 to 2, so reading the protocol at
    // index 3 raises the list error expected below.
    manager.definirEventos(QString::fromLatin1(kChave1), {
        "1001|2026-12-10T09:15:30|110110|150260000020001|135|Registrado|<xml/>", "-",
        "1002|2026-12-11T16:42:10|110111", "-"});
    parametrosManager(manager.porta());
    ScriptedAnswerer dialogs;
    consulta(dialogs);
    // Event 1001 was stored before the faulty line was reached and is not rolled back.
    EXPECT_EQ(rows("SELECT HANDLE_EDOC FROM TALVO_NFE.NOTA_FISCAL_EVENTOS"), "1001");
    // The failure arrives in the errors list; no message box is scripted for it.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "List index out of bounds (3)");
}

TEST_F(Eventos, KitQueryStoresEachEventByProtocolAndReportsConsumptionRefusal)
{
    const std::string dir = tempDir() + "/kit_eventos";
    FakeTaxAuthority autoridade(dir);
    const TaxInstall instalacao = autoridade.writeInstall(dir);
    exec(QStringLiteral("UPDATE TALVO_FIS.EMPRESA SET UF = 'SP' WHERE CODIGO_EMPRESA = 1"));
    // MENSAGEIRO is NULL here and 'N' in the test with two companies; both lead to the kit, while
    // 'M' leads to the manager.
    exec(QStringLiteral("INSERT INTO TALVO_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO, CAMINHO_CERTIFICADO, SENHA_CERTIFICADO) "
                        "VALUES (1, NULL, '%1', '%2')")
             .arg(QString::fromStdString(instalacao.a1), QString::fromStdString(instalacao.a1Password)));
    autoridade.authorise(kChave1, "nfe");
    const QString pasta = QString::fromStdString(dir);
    // A letter registered at the authority first.
    auto kit = edoc::CriarComponenteNFe(1, pasta);
    edoc::TRetornoManager envio;
    edoc::LerRetornoEnvioEvento(kit->EnviarCCe(QString::fromLatin1(kChave1), QStringLiteral("Peso liquido correto"),
                                               QStringLiteral("2026-12-10T09:15:00-03:00"), QStringLiteral("35"),
                                               QStringLiteral("0"), 1, QStringLiteral("-03:00")),
                                envio);
    ASSERT_EQ(envio.situacao, "135");

    ScriptedAnswerer dialogs;
    consulta(dialogs, 0, pasta);
    // Events from the kit have no manager handle, so HANDLE_EDOC stays NULL and cannot tell a
    // repeated event. TIPO holds the description here, where the manager path stores the code
    // 110110.
    EXPECT_EQ(rows("SELECT HANDLE_EDOC, TIPO, PROTOCOLO, SITUACAO FROM TALVO_NFE.NOTA_FISCAL_EVENTOS"),
              "NULL|Carta de Correção|" + envio.protocolo + "|135");
    EXPECT_TRUE(rows("SELECT XML FROM TALVO_NFE.NOTA_FISCAL_EVENTOS").contains(QStringLiteral("<retConsSitNFe")))
        << "the whole reply";
    // The same reply comes back on the second showing, and the count must remain 1.
    consulta(dialogs, 0, pasta);
    EXPECT_EQ(rows("SELECT COUNT(1) FROM TALVO_NFE.NOTA_FISCAL_EVENTOS"), "1");

    // From here the authority refuses the query. The refusal is shown in a box, and the event
    // stored earlier stays as it was.
    autoridade.answer("NFeConsultaProtocolo4", TaxAnswer::ConsumptionRefused);
    consulta(dialogs, 1, pasta);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Erro ao executar consulta:656 - Consumo Indevido");
    EXPECT_EQ(rows("SELECT COUNT(1) FROM TALVO_NFE.NOTA_FISCAL_EVENTOS"), "1");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Eventos, TickedEventsAreSavedUnderFileNamesOfTheirOwn)
{
    // Of the three rows only this one may give a file: row 8 has no XML and row 9 is unticked
    // below. The slash in its type tests the file name, since "../110110" must become ".._110110"
    // and the file must stay inside the chosen folder.
    exec(QStringLiteral("INSERT INTO TALVO_NFE.NOTA_FISCAL_EVENTOS (ID_NOTA_FISCAL_EVENTOS, ID_NOTA_FISCAL, TIPO, XML) "
                        "VALUES (7, 101, '../110110', '<a/>')"));
    exec(QStringLiteral("INSERT INTO TALVO_NFE.NOTA_FISCAL_EVENTOS (ID_NOTA_FISCAL_EVENTOS, ID_NOTA_FISCAL, TIPO, XML) "
                        "VALUES (8, 101, '110111', NULL)"));
    exec(QStringLiteral("INSERT INTO TALVO_NFE.NOTA_FISCAL_EVENTOS (ID_NOTA_FISCAL_EVENTOS, ID_NOTA_FISCAL, TIPO, XML) "
                        "VALUES (9, 101, '210200', '<c/>')"));
    const QString pasta = QString::fromStdString(tempDir()) + QStringLiteral("/eventos_xml");
    QDir().mkpath(pasta);
    ScriptedAnswerer dialogs;
    TF_Consultar_Eventos_NFe janela;
    dialogs.driveModal([&](QWidget&) {
        // Nothing ticked: no file, no question.
        dialogs.answerFolder(pasta);
        janela.btnBaixarXML->click();
        janela.btnSelecionarTodos->click();
        // Moves to row 9 and clears the tick that btnSelecionarTodos has just set. The change goes
        // through Edit and Post because a dataset takes a field value only in edit mode and keeps
        // it once posted.
        janela.Q_Eventos->Last();
        janela.Q_Eventos->Edit();
        janela.Q_Eventos->FieldByName(QStringLiteral("CHECK"))->SetAsInteger(0);
        janela.Q_Eventos->Post();
        // Answering No to the closing question keeps the test from opening the folder on the
        // desktop.
        dialogs.answerFolder(pasta).answerMessage(ui::mrNo);
        janela.btnBaixarXML->click();
        janela.btnSair->click();
    });
    janela.ConsultaEventosNFe(101);
    // The name is built from the invoice key, the cleaned type and the event id; the id keeps two
    // events of the same type from sharing a file.
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList{QString::fromLatin1(kChave1) + "_.._110110_7.xml"});
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Arquivos salvos na pasta selecionada. Deseja abrir a pasta?");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
} // namespace talvo::test
