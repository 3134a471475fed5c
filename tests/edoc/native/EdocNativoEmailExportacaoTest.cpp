// The native window's mail of an NF-e to its recipient (over a fake SMTP server), the XML
// export of each family, and the incoming notes of the DFe view through the fake manager.

#include "tests/edoc/native/EdocNativoImpressaoFixture.h"
#include "tests/support/fakesmtp/FakeSmtpServer.h"

#include "edoc/native/U_eDoc_Nativo_Conferencia.h"
#include "edoc/native/U_eDoc_Nativo_Email.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/testing/ScriptedAnswerer.h"

#include <QPushButton>

using namespace talvo;
using namespace talvo::edoc;
using namespace talvo::edoc::nativo;

namespace {

// Shared by the mail and the export refusals. The comparison is exact, so the trailing blank
// belongs to the text.
const QString kSelecione = QStringLiteral("Atenção! Selecione uma nota para prosseguir! ");

// Sets up a recipient with several addresses and a local SMTP server that keeps the mails it
// receives, so tests can compare recipients, sender and attachments.
class EmailNativo : public talvo::test::ImpressaoNativa {
protected:
    void SetUp() override
    {
        ImpressaoNativa::SetUp();
        talvo::test::FakeSmtpOptions o;
        // The same user and password go into the parameters below. The password has a blank and an
        // at sign in it, and the tests search the log for its beginning.
        o.users = {{"faturamento", "s3nh@ smtp"}};
        // Must be running before the update below, which stores its port in the parameters.
        smtp = std::make_unique<talvo::test::FakeSmtpServer>(o);
        registrarEmailExportacaoNativa();
        executa(QStringLiteral("UPDATE talvo_nfe.parametros SET servidor_smtp = '127.0.0.1', porta_smtp = %1, "
                               "email_remetente = 'nfe@serraazul.com.br', usuario_aut_smtp = 'faturamento', "
                               "senha_email = 's3nh@ smtp' WHERE codigo_empresa = 1")
                    .arg(smtp->port()));
        // Recipient 8970 has two FA addresses and one CO address, and the last row belongs to
        // another entity, so a wrong filter on kind or owner would show up as an extra mail.
        // "fiscal" is inserted before "compras" so that sorting by address differs from insertion
        // order.
        for (const char* s : {
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome) VALUES (8970, 'Mercado Central')",
                 "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (8970, 8970, 'FA', 'fiscal@central.com.br')",
                 "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (8971, 8970, 'FA', 'compras@central.com.br')",
                 "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (8972, 8970, 'CO', 'cobranca@central.com.br')",
                 "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (8973, 8971, 'FA', 'outro@cliente.com.br')",
             })
            executa(QString::fromUtf8(s));
    }

    // Flattens the recipients of all mails in order of arrival. Repeats are kept, so two notes to
    // the same two addresses give four entries.
    QStringList destinos() const
    {
        QStringList r;
        for (const auto& m : smtp->mails())
            for (const std::string& d : m.recipients)
                r << QString::fromStdString(d);
        return r;
    }

    std::unique_ptr<talvo::test::FakeSmtpServer> smtp;
};

// Goes through the window's resend button route with an authorised and a cancelled note, both of
// which may be mailed.
TEST_F(EmailNativo, AResendMailsEveryInvoiceAddressWithTheSameFiles)
{
    nota(10901, "A", 1, true);
    nota(10904, "C", 1, true);
    auto& w = janelaSelecao({10901, 10904});
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrYes);
    w.reenviarEmailFacade();
    // One question covers the whole selection, not one for each note.
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"));
    // Each note to each 'FA' address, ordered by address; never the other kinds.
    EXPECT_EQ(destinos(), (QStringList{QStringLiteral("compras@central.com.br"), QStringLiteral("fiscal@central.com.br"),
                                       QStringLiteral("compras@central.com.br"), QStringLiteral("fiscal@central.com.br")}));
    for (const auto& m : smtp->mails()) {
        EXPECT_EQ(m.user, "faturamento");
        EXPECT_EQ(m.from, "nfe@serraazul.com.br");
        const QString dados = QString::fromStdString(m.data);
        // Both attachments carry the access key as their file name.
        EXPECT_TRUE(dados.contains(chave + QStringLiteral(".pdf"))) << m.data;
        EXPECT_TRUE(dados.contains(chave + QStringLiteral(".xml"))) << m.data;
    }
    // Each note logs two setup lines and then three lines per address: 2 + 2 * 3 = 8, so 16 lines
    // for the two notes.
    QStringList esperado;
    for (const char* numero : {"10901", "10904"}) {
        esperado << QStringLiteral("Configurando envio de email...") << QStringLiteral("Carregando parâmetros...");
        for (int i = 0; i < 2; ++i)
            esperado << QStringLiteral("Enviando email...") << QStringLiteral("Recuperando retorno...")
                     << QStringLiteral("! Nota: %1 ! Destinatário :Mercado Central").arg(QLatin1String(numero));
    }
    EXPECT_EQ(linhasLog(w), esperado);
    EXPECT_FALSE(linhasLog(w).join(u'\n').contains(QStringLiteral("s3nh@")));
    // The attached XML is also left in the folder under its key, with the stored document
    // unchanged.
    EXPECT_EQ(edoc::test::readFile(pasta + QStringLiteral("/") + chave + QStringLiteral(".xml")), nfeProc);
    EXPECT_TRUE(w.btnReenvia->isEnabled());
}

// Calls the check on its own, without sending, for a mixed selection, a selection entered half way
// and an empty one.
TEST_F(EmailNativo, TheResendCheckRefusesWhatCannotBeMailed)
{
    nota(10901, "A", 1, true);
    nota(10902, "D", 1);
    nota(10903, "P", 1);
    nota(10905, "C", 1);
    struct Caso {
        QList<int> notas;
        int linhaAtual; // 1-based row the walk starts from
        QString aviso;  // empty: passes
    };
    // In the first row the walk meets 10902 (D) and 10903 (P) and lists both, joined by a comma
    // without a blank. In the second it starts at row 2, so 10902 is passed over and only the
    // cancelled 10905 is seen, which is accepted. The third has no row at all and gets the "select
    // a note" text.
    const Caso casos[] = {
        {{10901, 10902, 10903}, 1,
         QStringLiteral("Para a(s) nota(s) 10902,10903 selecionada(s) não é permitido envio de email! Somente é permitido "
                        "enviar e-mail de notas fiscais Autorizadas ou Canceladas! ")},
        {{10902, 10905}, 2, QString()},
        {{}, 1, kSelecione},
    };
    for (const Caso& c : casos) {
        ui::testing::ScriptedAnswerer respostas;
        auto& w = janelaSelecao(c.notas);
        db::Query* sel = w.selecionarNFe();
        // Moves the cursor before the call; the check goes on from the current row instead of
        // returning to the first.
        if (c.linhaAtual > 1)
            sel->SetRecNo(c.linhaAtual);
        if (c.aviso.isEmpty()) {
            EXPECT_NO_THROW(verificaSelecaoReenviarEmail(w, sel, false));
            EXPECT_TRUE(respostas.messages().empty());
        } else {
            respostas.answerMessage(ui::mrOk);
            EXPECT_THROW(verificaSelecaoReenviarEmail(w, sel, false), ui::SilentAbort);
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0].text, c.aviso);
        }
        // After an authorisation nothing is checked.
        EXPECT_NO_THROW(verificaSelecaoReenviarEmail(w, sel, true));
    }
    // Neither the accepted nor the refused cases may send anything, since the check is separate
    // from the mailing.
    EXPECT_TRUE(smtp->mails().empty());
}

// With the last argument true the rules differ from a resend: the cancelled note 10904 is skipped
// as well as 10902, no question is asked and the log stays empty. Only the two addresses of 10901
// are mailed.
TEST_F(EmailNativo, AfterAnAuthorisationOnlyAuthorisedNotesAreMailedSilently)
{
    nota(10901, "A", 1, true);
    nota(10904, "C", 1, true);
    nota(10902, "D", 1);
    auto& w = janelaSelecao({10901, 10902, 10904});
    gerenciaReenvioemails(w, w.selecionarNFe(), true);
    EXPECT_EQ(destinos(), (QStringList{QStringLiteral("compras@central.com.br"), QStringLiteral("fiscal@central.com.br")}));
    EXPECT_TRUE(linhasLog(w).join(QString()).isEmpty());
}

// A note that cannot be mailed is reported in the log and does not stop the others; a malformed
// access key, in contrast, ends the run with an exception.
TEST_F(EmailNativo, NoAddressOrAFailingServerIsARedLineAndTheNextNoteGoesOn)
{
    nota(10901, "A", 1, true);
    nota(10907, "A", 1, true);
    // Entity 8972 has no address among the rows inserted by SetUp.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET id_entidade_dest = 8972, nome_dest = 'Sem Email' WHERE id_nota_fiscal = 10901"));
    auto& w = janelaSelecao({10901, 10907});
    gerenciaReenvioemails(w, w.selecionarNFe(), false);
    QStringList log = linhasLog(w);
    // Three lines for 10901 (two of setup and the missing address) plus eight for 10907 (two of
    // setup and three for each of its two addresses).
    ASSERT_EQ(log.size(), 11);
    EXPECT_EQ(log[2], QStringLiteral("Não  existe email cadastrado para destinatário: Sem Email, nota :10901"));
    EXPECT_EQ(log.last(), QStringLiteral("! Nota: 10907 ! Destinatário :Mercado Central"));
    EXPECT_EQ(destinos().size(), 2);

    // The server goes away: the kit's text in red, the buttons back, no password shown.
    smtp->stop();
    w.RichProgresso->clear();
    // The buttons are switched off by hand so that finding them enabled afterwards proves the
    // mailing turned them back on, even after a failure.
    w.habilitaBotoes(false, false);
    w.notas = {10907};
    gerenciaReenvioemails(w, w.selecionarNFe(), false);
    log = linhasLog(w);
    // Two setup lines, one attempt and its error. The recipient has two addresses, so a second
    // attempt would add lines: the note is given up after the first failure.
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log[2], QStringLiteral("Enviando email..."));
    // Only checked for being present, because the wording comes from the platform's mail code.
    EXPECT_FALSE(log[3].isEmpty());
    EXPECT_FALSE(log.join(u'\n').contains(QStringLiteral("s3nh@")));
    EXPECT_TRUE(w.btnReenvia->isEnabled());
    EXPECT_TRUE(w.btnDocumentos->isEnabled());
    // A note without a checked key names no file.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET chave_acesso = '../../x' WHERE id_nota_fiscal = 10907"));
    // The key becomes part of a file name, so a value that is not a proper key is raised to the
    // caller instead of being logged as a red line.
    EXPECT_THROW(gerenciaReenvioemails(w, w.selecionarNFe(), false), std::runtime_error);
}

// ---------------------------------------------------------------- XML export

using ExportacaoNativa = talvo::test::ImpressaoNativa;

// Exports two notes through the window route, confirming first and then choosing the folder, and
// expects each stored document unchanged in a file of its own.
TEST_F(ExportacaoNativa, AuthorisedAndCancelledNotesAreWrittenUnderTheirKeys)
{
    registrarEmailExportacaoNativa();
    nota(10901, "A", 1, true);
    nota(10904, "C", 1);
    // The 44-digit key that the second note's file is expected to be named after.
    const QString outra(44, QLatin1Char('4'));
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET arquivo_nfe = '<nfeProc>cancelada</nfeProc>' WHERE id_nota_fiscal = 10904"));
    const QString destino = pasta + QStringLiteral("/xml");
    // The folder is created here, as the scripted folder answer only hands back a path.
    QDir().mkpath(destino);
    auto& w = janelaSelecao({10901, 10904});
    ui::testing::ScriptedAnswerer respostas;
    // The order matters: the question is answered first, then the folder dialog.
    respostas.answerMessage(ui::mrYes).answerFolder(destino);
    w.exportarXmlFacade();
    EXPECT_EQ(edoc::test::readFile(destino + QStringLiteral("/") + chave + QStringLiteral(".xml")), nfeProc);
    EXPECT_EQ(edoc::test::readFile(destino + QStringLiteral("/") + outra + QStringLiteral(".xml")),
              QStringLiteral("<nfeProc>cancelada</nfeProc>"));
    // The log has three entries, and the blank one in the middle is part of the expected result.
    EXPECT_EQ(linhasLog(w), (QStringList{QStringLiteral("Recuperando XML"), QString(),
                                         QStringLiteral("Xml gerado com Sucesso no caminho: ") + destino}));
}

// Covers both refusals of the selection check, then documents whose text is an error instead of
// XML, and finally the same two calls with good documents.
TEST_F(ExportacaoNativa, RefusalsAndFailingDocuments)
{
    registrarEmailExportacaoNativa();
    nota(10901, "A", 1, true);
    nota(10902, "D", 1);
    {
        // The inner scope ends this answerer before the loop below creates others.
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        auto& w = janelaSelecao({10901, 10902});
        EXPECT_THROW(verificaSelecaoExportaXml(w, w.selecionarNFe()), ui::SilentAbort);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text,
                  QStringLiteral("A(s) nota(s) 10902 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML "
                                 "de notas fiscais Autorizadas ou Canceladas! "));
        respostas.answerMessage(ui::mrOk);
        // Only the list of the window changes. The same answerer is still in use, so the second
        // refusal is found at index 1.
        w.notas = {};
        EXPECT_THROW(verificaSelecaoExportaXml(w, w.selecionarNFe()), ui::SilentAbort);
        EXPECT_EQ(respostas.messages()[1].text, kSelecione);
    }
    // A document holding an exception: the error box, the buttons back, the text raised on.
    const QString destino = pasta + QStringLiteral("/xml");
    QDir().mkpath(destino);
    struct Caso {
        const char* familia;
        // Lets the loop treat both families alike although each has its own export function.
        std::function<void(TF_eDoc_Nativo&)> exportar;
    };
    // The parts are separated by bars. The expected error drops the leading marker and joins the
    // rest with a blank: "EXCEPTION|EspdManException|Documento rejeitado" becomes
    // "EspdManException Documento rejeitado".
    const QString falha = QStringLiteral("EXCEPTION|EspdManException|Documento rejeitado");
    const Caso casos[] = {
        {"CT-e", [&](TF_eDoc_Nativo& w) { ExportarXmlCTe(w, QString(44, QLatin1Char('5')), destino, falha); }},
        {"MDF-e", [&](TF_eDoc_Nativo& w) { ExportarXmlMDFe(w, QString(44, QLatin1Char('6')), destino, falha); }},
    };
    for (const Caso& c : casos) {
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        auto& w = janelaSelecao({});
        // Disabled beforehand so that the check below shows the failing export enabling them
        // again.
        w.habilitaBotoes(false, false);
        try {
            c.exportar(w);
            // Reached only when the export returns normally, which would mean the error text was
            // taken for a document.
            ADD_FAILURE() << c.familia;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("EspdManException Documento rejeitado")) << c.familia;
        }
        ASSERT_EQ(respostas.messages().size(), 1u);
        // The box puts a fixed heading before the text, parted by a carriage return; the exception
        // carries the text alone.
        EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Problemas ao exportar XML!\rEspdManException Documento rejeitado"));
        EXPECT_TRUE(w.btnExporta->isEnabled());
    }
    // Has to come before the good exports below, because it proves that the failing documents left
    // no file, not even an empty one.
    EXPECT_TRUE(QDir(destino).isEmpty());
    // CT-e and MDF-e are written under their own keys.
    auto& w = janelaSelecao({});
    ExportarXmlCTe(w, QString(44, QLatin1Char('5')), destino, QStringLiteral("<cteProc/>"));
    ExportarXmlMDFe(w, QString(44, QLatin1Char('6')), destino, QStringLiteral("<mdfeProc/>"));
    EXPECT_EQ(edoc::test::readFile(destino + QStringLiteral("/") + QString(44, QLatin1Char('5')) + QStringLiteral(".xml")),
              QStringLiteral("<cteProc/>"));
    EXPECT_EQ(edoc::test::readFile(destino + QStringLiteral("/") + QString(44, QLatin1Char('6')) + QStringLiteral(".xml")),
              QStringLiteral("<mdfeProc/>"));
}

// Service notes are not exported from stored XML under a key: the manager is asked for them by
// number, day, city and company, and the answer is saved under the note's number.
TEST_F(ExportacaoNativa, AServiceNoteIsAskedOfTheManagerByItsOwnNumberAndCity)
{
    nota(10906, "A", 1);
    const QString destino = pasta + QStringLiteral("/xml");
    QDir().mkpath(destino);
    auto& w = janelaSelecao({10906});
    // The tab is made visible before it is made current, and the current tab is what selects the
    // service-note family.
    w.PageControl1->setTabVisible(w.PageControl1->indexOf(w.TabSheetNFSe), true);
    w.PageControl1->setCurrentWidget(w.TabSheetNFSe);
    gerenciaExportacao(w, w.selecionarNFe(), destino);
    QStringList corpos;
    for (const auto& r : manager.servidor().requests())
        if (r.path == "/ManagerAPIWeb/nfse/exportaxml")
            corpos << QUrl::fromPercentEncoding(QByteArray::fromStdString(r.body).replace('+', ' '));
    // The request carries the company number as digits only, so the expected value is stripped by
    // the same database function.
    const QString cnpj = valor(QStringLiteral("SELECT TALVO.SO_NUMERO(cgc) FROM talvo_fis.empresa WHERE codigo_empresa = 1")).toString();
    // A single note is asked for as a range with equal ends, 10906 to 10906, on one day.
    EXPECT_EQ(corpos, QStringList{QStringLiteral("DtInicial=05/03/2024\r\nDtFinal=05/03/2024\r\nNInicial=10906\r\nNFinal=10906\r\n"
                                                 "Tipo=EMISSAO\r\nNomeCidade=CAMPO GRANDE\r\nURL=1\r\nCNPJ=")
                                  + cnpj + QStringLiteral("\r\n")});
    const QString xml = edoc::test::readFile(destino + QStringLiteral("/10906.xml"));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Numero>10906</Numero>"))) << xml.toStdString();
    // Accented letters have to survive the way from the manager's answer to the saved file.
    EXPECT_TRUE(xml.contains(QStringLiteral("bovinos à façã"))) << xml.toStdString();
    EXPECT_EQ(linhasLog(w), QStringList{QStringLiteral("Recuperando XML")});
}

// ---------------------------------------------------------------- incoming notes

class NotaDestinada : public talvo::test::ImpressaoNativa {
protected:
    // Adds one incoming note, 5512, with its own access key but no distributed XML, so each test
    // starts before the document has arrived.
    void SetUp() override
    {
        ImpressaoNativa::SetUp();
        registrarEmailExportacaoNativa();
        chaveEntrada = QString(44, QLatin1Char('7'));
        executa(QStringLiteral("INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, especie, "
                               "id_nota_fiscal, importada, chave_acesso_nfe) VALUES (8980, 5512, 1, 'nfe', 8980, 1, '%1')")
                    .arg(chaveEntrada));
    }

    // Switches the window to the incoming-note view and reopens its query on note 8980; the
    // parameter is only read on opening, hence the close first. The log is cleared so that tests
    // see only the lines of their own action.
    TF_eDoc_Nativo& naVisaoDFe()
    {
        auto& w = janelaSelecao({});
        w.fncSetIdentificador(kIdentificadorNotaEntrada);
        w.Q_NotasDestinadas->Close();
        w.Q_NotasDestinadas->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsInteger(8980);
        w.Q_NotasDestinadas->Open();
        w.RichProgresso->clear();
        return w;
    }

    QString chaveEntrada;
    // Keeps the paths the window asks the desktop to open, so no viewer is started.
    talvo::test::DesktopGravado desktop;
};

// Exports the same note three times: before the XML is there, with the save dialog cancelled, and
// with a file chosen.
TEST_F(NotaDestinada, ExportSavesTheDistributedXmlOnceTheAuthorityHandedItOver)
{
    TF_eDoc_Nativo& w = naVisaoDFe();
    ui::testing::ScriptedAnswerer respostas;
    // No file answer is scripted, as without the XML the export must stop before the save dialog.
    w.exportarXmlFacade();
    EXPECT_EQ(linhasLog(w), QStringList{QStringLiteral("Documento eletrônico ainda não disponibilizado pela Sefaz...")});

    // Both %1 marks are filled by the single arg call, so the key and the file name always agree.
    executa(QStringLiteral("INSERT INTO talvo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_zip_nome, arquivo_xml) VALUES "
                           "(1, '%1', 'NFe%1', '<nfeProc>destinada</nfeProc>')")
                .arg(chaveEntrada));
    // Cancelled: nothing written, nothing logged.
    respostas.answerFile(std::nullopt);
    w.exportarXmlFacade();
    // The earlier "not yet available" line is gone as well, so an export starts by emptying the
    // log.
    EXPECT_TRUE(linhasLog(w).join(QString()).isEmpty());
    const QString arquivo = pasta + QStringLiteral("/salva.xml");
    respostas.answerFile(arquivo);
    w.exportarXmlFacade();
    EXPECT_EQ(edoc::test::readFile(arquivo), QStringLiteral("<nfeProc>destinada</nfeProc>"));
    EXPECT_EQ(linhasLog(w), QStringList{QStringLiteral("Documento eletrônico salvo na pasta selecionada...")});
    // Three exports but two dialogs: the first one never got that far.
    ASSERT_EQ(respostas.files().size(), 2u);
    // The suggested name is the stored file name with .xml added.
    EXPECT_EQ(respostas.files()[1].fileName, QStringLiteral("NFe") + chaveEntrada + QStringLiteral(".xml"));
    EXPECT_EQ(respostas.files()[1].filter, QStringLiteral("Xml Files (.xml)|.xml"));
}

// Checks the exact requests, log lines and opened files for viewing and printing an NF-e and a
// CT-e, then a manager that answers with an exception.
TEST_F(NotaDestinada, ViewAndPrintGoThroughTheManager)
{
    struct Caso {
        const char* especie;
        bool visualizar;
        const char* pedido;
        const char* prefixo; // merged file, when viewed
    };
    const QString k = QString(44, QLatin1Char('7'));
    // Viewing asks for a PDF and then fetches it, while printing sends one request with an empty
    // printer name. The parameters differ between the two families in name, case and order, so
    // they are compared as whole strings.
    const Caso casos[] = {
        {"nfe", true, "/ManagerAPIWeb/nfe/imprime?ChaveNota=%1&url=1&ModoImpressao=PDF", "Danfe"},
        {"nfe", false, "/ManagerAPIWeb/nfe/imprime?ChaveNota=%1&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0", nullptr},
        {"CTe", true, "/ManagerAPIWeb/cte/imprime?ChaveNota=%1&url=1", "Dactes"},
        {"CTe", false, "/ManagerAPIWeb/cte/imprime?ChaveNota=%1&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pedido);
        executa(QStringLiteral("UPDATE talvo_mat.nota_entrada SET especie = '%1' WHERE sequencial_nota_entrada = 8980")
                    .arg(QLatin1String(c.especie)));
        // The manager and the desktop outlive the rows, so their records are emptied to keep one
        // row's requests out of the next.
        manager.servidor().clearRequests();
        desktop.abertos.clear();
        TF_eDoc_Nativo& w = naVisaoDFe();
        ui::testing::ScriptedAnswerer respostas;
        // Only printing ends in a message box; viewing must show none.
        if (!c.visualizar)
            respostas.answerMessage(ui::mrOk);
        if (c.visualizar)
            previewFacade(w);
        else
            imprimeFacade(w);
        QStringList pedidos;
        for (const auto& r : manager.servidor().requests())
            pedidos << QString::fromStdString(r.target);
        // Works for the spellings in this table, where only "nfe" begins with a small n.
        const QString documento = c.especie[0] == 'n' ? QStringLiteral("NF-e") : QStringLiteral("CT-e");
        QStringList log{QStringLiteral("Buscando documento eletrônico..."),
                        QStringLiteral("Realizando download da ") + documento + QStringLiteral(" 5512 ...")};
        if (c.visualizar) {
            // The second request downloads the PDF named after the access key that the first one
            // asked for.
            EXPECT_EQ(pedidos, (QStringList{QString::fromLatin1(c.pedido).arg(k), QStringLiteral("/arquivos/") + k + QStringLiteral(".pdf")}));
            log << QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ...");
            // An ASSERT, because the next line reads the first opened path.
            ASSERT_EQ(desktop.abertos.size(), 1);
            EXPECT_TRUE(QFileInfo(desktop.abertos[0]).fileName().startsWith(QLatin1String(c.prefixo)));
            EXPECT_TRUE(respostas.messages().empty());
        } else {
            EXPECT_EQ(pedidos, QStringList{QString::fromLatin1(c.pedido).arg(k)});
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Documento impresso na impressora padrão!"));
            EXPECT_TRUE(desktop.abertos.isEmpty());
        }
        // When printing, the log ends with the download line; the success line belongs to viewing.
        EXPECT_EQ(linhasLog(w), log);
    }
    // The manager's exception is shown in red and nothing is opened.
    manager.excecao(QStringLiteral("/ManagerAPIWeb/nfe/imprime"), QStringLiteral("EspdManException"), QStringLiteral("Nota não encontrada"));
    // In capitals this time, unlike the table: the document must still be taken as an NF-e, or the
    // failing address would not be called.
    executa(QStringLiteral("UPDATE talvo_mat.nota_entrada SET especie = 'NFE' WHERE sequencial_nota_entrada = 8980"));
    desktop.abertos.clear();
    TF_eDoc_Nativo& w = naVisaoDFe();
    ui::testing::ScriptedAnswerer respostas;
    previewFacade(w);
    // The text is logged as it came, with its bars, whereas the XML export takes it apart and
    // raises it.
    EXPECT_EQ(linhasLog(w).last(), QStringLiteral("EXCEPTION|EspdManException|Nota não encontrada"));
    EXPECT_TRUE(desktop.abertos.isEmpty());
    EXPECT_TRUE(respostas.messages().empty());
}

} // namespace
