// The native window's "Imprime": which documents reach the printer, the closing message,
// the stamped DANFE of a cancelled last note, printing through one merged PDF and the
// service notes through the manager.

#include "tests/edoc/native/EdocNativoImpressaoFixture.h"

#include "edoc/native/U_eDoc_Nativo_Impressao.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/testing/ScriptedAnswerer.h"

#include <QPushButton>
#include <QTabWidget>

using namespace talvo;
using namespace talvo::edoc;
using namespace talvo::edoc::nativo;

namespace {

// Starts with a blank because the document numbers come right before it. The other two texts are
// the ending added when something else was printed and the message when nothing was left out.
const QString kFim = QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
const QString kOutros = QStringLiteral("\r\nOS outros Documentos Selecionados foram impressos!");
const QString kTodos = QStringLiteral("Documentos impressos na impressora padrão!");

TEST(ImpressaoNativaRegras, WhatEachFamilyPrints)
{
    struct Caso {
        const char* situacao;
        int forma;
        bool nfe, cte, mdfe;
    };
    // In normal emission (form 1) the families differ: "C" prints for CT-e and MDF-e but not for
    // NF-e, and "E" for MDF-e alone. Under forms 5 and 9 the status shown does not hold a document
    // back: a "D" with form 1 is refused, the same "D" with form 5 prints in all three families.
    const Caso casos[] = {
        {"A", 1, true, true, true},   {"C", 1, false, true, true},  {"E", 1, false, false, true},
        {"D", 1, false, false, false}, {"P", 1, false, false, false}, {"D", 5, true, true, true},
        {"R", 9, true, true, true},
    };
    for (const Caso& c : casos) {
        const QString s = QString::fromLatin1(c.situacao);
        EXPECT_EQ(notaImprimivel(s, c.forma), c.nfe) << c.situacao << c.forma;
        EXPECT_EQ(cteImprimivel(s, c.forma), c.cte) << c.situacao << c.forma;
        EXPECT_EQ(mdfeImprimivel(s, c.forma), c.mdfe) << c.situacao << c.forma;
    }
    // Only a cancelled note of a company with the stripe goes on the stamped DANFE.
    EXPECT_EQ(destinoImpressao(true, QStringLiteral("C"), 1), DestinoImpressao::Documento);
    // The arguments are whether the note prints as it is, its status and the company's stripe
    // setting. A printable note goes out as a document even with status "C" and the stripe on; the
    // stripe counts once the first argument is false, and then for "C" alone.
    EXPECT_EQ(destinoImpressao(false, QStringLiteral("C"), 1), DestinoImpressao::Tarja);
    EXPECT_EQ(destinoImpressao(false, QStringLiteral("C"), 0), DestinoImpressao::NaoImpressa);
    EXPECT_EQ(destinoImpressao(false, QStringLiteral("D"), 1), DestinoImpressao::NaoImpressa);
}

TEST(ImpressaoNativaRegras, ClosingMessages)
{
    // The list holds the numbers left out and the flag tells whether something was printed.
    // Numbers are joined with a comma and a blank.
    const MensagemImpressao nada = mensagemFechamentoImpressao({QStringLiteral("12"), QStringLiteral("13")}, false);
    EXPECT_TRUE(nada.aviso);
    EXPECT_EQ(nada.texto, QStringLiteral("Os Documentos 12, 13") + kFim);
    // Nothing left out and nothing printed still gives the refusal text. The empty list sits
    // between two blanks, so "Documentos" is followed by both.
    const MensagemImpressao vazia = mensagemFechamentoImpressao({}, false);
    EXPECT_EQ(vazia.texto, QStringLiteral("Os Documentos ") + kFim);
    const MensagemImpressao parte = mensagemFechamentoImpressao({QStringLiteral("12")}, true);
    EXPECT_TRUE(parte.aviso);
    EXPECT_EQ(parte.texto, QStringLiteral("Os Documentos 12") + kFim + kOutros);
    // This is the one case here that is not a warning, and the icon of the closing message follows
    // from it.
    const MensagemImpressao todos = mensagemFechamentoImpressao({}, true);
    EXPECT_FALSE(todos.aviso);
    EXPECT_EQ(todos.texto, kTodos);
}

TEST(ImpressaoNativaRegras, TheServiceNotesPrintRequestIsEncoded)
{
    // The city is encoded as UTF-8 bytes, so "ã" becomes %C3%A3 and a blank %20. Its "&" has to
    // become %26, or the rest of the name would be read as a new parameter. An empty printer name
    // keeps its parameter with no value.
    EXPECT_EQ(CaminhoImprimeNFSeImpressora(QStringLiteral("São Paulo & Cia"), QStringLiteral("15"), QStringLiteral("A1"),
                                           QStringLiteral("K1"), QString()),
              QStringLiteral("/ManagerAPIWeb/nfse/imprime?NomeCidade=S%C3%A3o%20Paulo%20%26%20Cia&NumRPS=15&SerieRPS=A1"
                             "&ChaveNota=K1&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0"));
}

using ImpressaoNFe = talvo::test::ImpressaoNativa;

TEST_F(ImpressaoNFe, DirectPrintingTellsWhichNotesWereLeftOut)
{
    // No stripe and no PDF: the notes go straight to the kit's printers.
    parametrosVendas(0, 0);
    nota(10901, "A", 1, true);
    nota(10902, "D", 1);
    nota(10903, "P", 1);
    struct Caso {
        QList<int> notas;
        QStringList impressos;
        ui::MessageIcon icone;
        QString texto;
    };
    const QString danfe = QStringLiteral("DANFE ") + chave + QStringLiteral(" @ Expedicao");
    // With form 1 the authorised 10901 prints, while 10902 in "D" and 10903 in "P" are named. The
    // three rows cover part, none and the whole of the selection printed. A note's number equals
    // its id, so the ids can be written straight into the expected text.
    const Caso casos[] = {
        {{10901, 10902}, {danfe}, ui::MessageIcon::Warning, QStringLiteral("Os Documentos 10902") + kFim + kOutros},
        {{10902, 10903}, {}, ui::MessageIcon::Warning, QStringLiteral("Os Documentos 10902, 10903") + kFim},
        {{10901}, {danfe}, ui::MessageIcon::Information, kTodos},
    };
    for (const Caso& c : casos) {
        impressos.clear();
        // A new answerer per case starts the message count at zero; its single answer is for the
        // closing message.
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        // The window is the same one through the loop, so each case also needs the buttons given
        // back by the case before it.
        auto& w = janelaSelecao(c.notas);
        imprimeFacade(w);
        EXPECT_EQ(impressos, c.impressos) << c.texto.toStdString();
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, c.texto);
        EXPECT_EQ(respostas.messages()[0].icon, c.icone);
        EXPECT_TRUE(w.btnImprime->isEnabled());
        EXPECT_TRUE(carimbados.isEmpty());
        EXPECT_TRUE(linhasLog(w).join(QString()).isEmpty());
    }
}

TEST_F(ImpressaoNFe, ACancelledLastNoteWithTheStripeGoesOnTheStampedDanfe)
{
    // Stripe on, PDF off. The authorised note still goes to the kit's printer, and the cancelled
    // one reaches the report hook instead.
    parametrosVendas(1, 0);
    nota(10901, "A", 1, true);
    nota(10904, "C", 1);
    {
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        auto& w = janelaSelecao({10901, 10904});
        imprimeFacade(w);
        EXPECT_EQ(impressos, QStringList{QStringLiteral("DANFE ") + chave + QStringLiteral(" @ Expedicao")});
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, kTodos);
        // The three labels are joined with "|", the middle one holding a single blank, and the id
        // after them was read from key 5 while the report was being printed.
        EXPECT_EQ(carimbados, QStringList{QStringLiteral("Documento| |Cancelado 10904")});
    }
    // Not last: under key 5, but no stamped DANFE.
    carimbados.clear();
    {
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        // A creation date one day later puts 10901 after 10904 in the selection, so the cancelled
        // note is no longer the last one.
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET data_criacao = data_criacao + 1 WHERE id_nota_fiscal = 10901"));
        auto& w = janelaSelecao({10901, 10904});
        imprimeFacade(w);
        EXPECT_TRUE(carimbados.isEmpty());
        // The cancelled note is still collected under key 5; what is left out is the printing of
        // the stamped DANFE.
        EXPECT_EQ(valores(QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = 5")), QVariantList{10904});
    }
    // A company without the stripe: the cancelled note is named and nothing is stamped.
    parametrosVendas(0, 0);
    {
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        auto& w = janelaSelecao({10904});
        imprimeFacade(w);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Os Documentos 10904") + kFim);
        EXPECT_TRUE(carimbados.isEmpty());
    }
}

TEST_F(ImpressaoNFe, PdfPrintingMergesTheDanfesAndKeepsTypedNotesOffTheStamp)
{
    // Stripe and PDF both on, with one authorised, one typed and one cancelled note, so the three
    // outcomes meet in a single run.
    parametrosVendas(1, 1);
    nota(10901, "A", 1, true);
    nota(10902, "D", 1);
    nota(10904, "C", 1);
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    auto& w = janelaSelecao({10901, 10902, 10904});
    imprimeFacade(w);
    // In PDF mode the kit's printers get nothing. The DANFE travels as a file to "lp", whose
    // arguments are read further down.
    EXPECT_TRUE(impressos.isEmpty());
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Os Documentos 10902") + kFim + kOutros);
    // The typed note is named and left off the stamped DANFE; only the cancelled one is there.
    EXPECT_EQ(carimbados, QStringList{QStringLiteral("Documento| |Cancelado 10904")});
    const QStringList lp = impressoLp();
    // One argument means one file, however many DANFEs were merged into it.
    ASSERT_EQ(lp.size(), 1);
    EXPECT_TRUE(QFileInfo(lp[0]).fileName().startsWith(QStringLiteral("Danfe"))) << lp[0].toStdString();
    QFile merged(lp[0]);
    ASSERT_TRUE(merged.open(QIODevice::ReadOnly));
    // The file must still exist after printing, and its first five bytes show that it is a PDF.
    EXPECT_TRUE(merged.read(5) == "%PDF-");
    // The DANFE of the authorised note also stays in the window's folder under its access key.
    EXPECT_TRUE(QFileInfo::exists(pasta + QStringLiteral("/") + chave + QStringLiteral(".pdf")));
}

TEST_F(ImpressaoNFe, FailuresAreToldInRedAndTheButtonsComeBack)
{
    ui::testing::ScriptedAnswerer respostas;
    // This one answer is meant for the last part of the test. The two failures before it go to the
    // log and open no message, so it is still waiting when the empty selection asks for it.
    respostas.answerMessage(ui::mrOk);
    // Direct printing of a note whose XML the kit cannot read.
    parametrosVendas(0, 0);
    nota(10905, "A", 1);
    // Status "A" gets the note past the printing rule, so the failure comes from reading the XML
    // and not from the selection.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET arquivo_nfe = '<nada/>' WHERE id_nota_fiscal = 10905"));
    auto& w = janelaSelecao({10905});
    imprimeFacade(w);
    EXPECT_TRUE(respostas.messages().empty());
    QStringList log = linhasLog(w);
    // The failure takes one line of the log. The button must be enabled afterwards even though the
    // printing broke off half way.
    ASSERT_EQ(log.size(), 1);
    EXPECT_FALSE(log[0].isEmpty());
    EXPECT_TRUE(w.btnImprime->isEnabled());
    // PDF printing: the export failure carries its own first line.
    w.RichProgresso->clear();
    // Same note and same window, now through the PDF export.
    parametrosVendas(0, 1);
    imprimeFacade(w);
    log = linhasLog(w);
    ASSERT_GE(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral(" Falha ao obter a DANFE da NFe!"))) << log.join(u'\n').toStdString();
    // The fixed first line has 31 characters, so more than 40 shows that the cause was written
    // too.
    EXPECT_GT(log.join(u'\n').size(), 40);
    // Nothing selected: the warning alone.
    janelaSelecao({});
    w.RichProgresso->clear();
    imprimeFacade(w);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
    EXPECT_TRUE(linhasLog(w).join(QString()).isEmpty());
    EXPECT_TRUE(w.btnImprime->isEnabled());
}

TEST_F(ImpressaoNFe, ServiceNotesPrintThroughTheManager)
{
    nota(10906, "A", 1);
    // Gives the note a series of its own, so the request can be seen to carry the note's value.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET serie = 'S1' WHERE id_nota_fiscal = 10906"));
    const QString cidade = valor(QStringLiteral("SELECT cidade FROM talvo_fis.empresa WHERE codigo_empresa = 1")).toString();
    auto& w = janelaSelecao({10906});
    // What gets printed depends on the current tab. The service notes tab is made visible before
    // it becomes the current one.
    w.PageControl1->setTabVisible(w.PageControl1->indexOf(w.TabSheetNFSe), true);
    w.PageControl1->setCurrentWidget(w.TabSheetNFSe);
    ui::testing::ScriptedAnswerer respostas;
    // Two runs follow, each ending with one closing message.
    respostas.answerMessage(ui::mrOk).answerMessage(ui::mrOk);
    // Direct: the manager prints on its own printer.
    parametrosVendas(0, 0);
    imprimeFacade(w);
    // Through PDF: its document is fetched and merged.
    parametrosVendas(0, 1);
    imprimeFacade(w);
    QStringList pedidos;
    // Requests to other paths are skipped. The query is decoded before it is compared, so the city
    // can be written as it stands in the database.
    for (const auto& r : manager.servidor().requests())
        if (r.path == "/ManagerAPIWeb/nfse/imprime")
            pedidos << QUrl::fromPercentEncoding(QByteArray::fromStdString(r.query));
    // The first request asks the manager to print and the second, with url=1, to hand over the
    // document. The key is 44 sixes because the id ends in 6.
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("NomeCidade=") + cidade + QStringLiteral("&NumRPS=10906&SerieRPS=S1&ChaveNota=")
                                        + QString(44, QLatin1Char('6'))
                                        + QStringLiteral("&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0"),
                                    QStringLiteral("NomeCidade=") + cidade + QStringLiteral("&NumRPS=10906&SerieRPS=S1&ChaveNota=")
                                        + QString(44, QLatin1Char('6')) + QStringLiteral("&url=1")}));
    ASSERT_EQ(respostas.messages().size(), 2u) << linhasLog(w).join(u'\n').toStdString();
    EXPECT_EQ(respostas.messages()[0].text, kTodos);
    EXPECT_EQ(respostas.messages()[1].text, kTodos);
    // The fetched document is kept under the note's number, and one merged file goes to "lp" from
    // the second run.
    EXPECT_TRUE(QFileInfo::exists(pasta + QStringLiteral("/10906.pdf")));
    EXPECT_EQ(impressoLp().size(), 1);
    EXPECT_TRUE(linhasLog(w).join(QString()).isEmpty()) << linhasLog(w).join(u'\n').toStdString();
}

// CT-e and MDF-e go to their own kit components on the chosen printer; the typed ones under
// normal emission are named.
class ImpressaoTransporte : public talvo::test::ImpressaoNativa {
protected:
    QString golden(const char* arquivo)
    {
        return edoc::test::readFile(QString::fromStdString(talvo::test::sourceDir()) + QStringLiteral("/tests/platform/fiscalkit/fixtures/")
                                    + QLatin1String(arquivo));
    }

    // As with the notes, the number of a CT-e is its id. The ones with XML share the golden
    // document and so its key.
    void cte(int id, const char* situacao, int forma, bool comXml)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, especie, serie, numero_cte, "
                                         "situacao, forma_emissao, arquivo_cte) "
                                         "VALUES (:ID, 1, 'CTE', '1', :ID, :SITUACAO, :FORMA, :XML)")});
        q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
        q.ParamByName(QStringLiteral("SITUACAO"))->SetAsString(QLatin1String(situacao));
        q.ParamByName(QStringLiteral("FORMA"))->SetAsInteger(forma);
        q.ParamByName(QStringLiteral("XML"))->SetAsMemo(comXml ? golden("cte-golden.xml") : QString());
        q.ExecSQL();
    }
};

TEST_F(ImpressaoTransporte, CTeAuthorisedOrInContingencyArePrintedAndTheTypedOneIsNamed)
{
    cte(10950, "A", 1, true);
    cte(10951, "D", 1, false);
    cte(10952, "D", 5, true);
    const QString dacte = QStringLiteral("DACTE 35240512345678000195570010000004561876543338 @ Expedicao");
    auto& w = janelaSelecao({});
    // The fixture configures the NF-e component alone, so the CT-e one has to be pointed at its
    // own configuration here.
    edoc::test::configure(w.spdCTe, edoc::test::install().cteConfig);
    w.PageControl1->setTabVisible(w.PageControl1->indexOf(w.TabSheetCTe), true);
    w.PageControl1->setCurrentWidget(w.TabSheetCTe);
    struct Caso {
        QList<int> ctes;
        QStringList impressos;
        QString mensagem;
    };
    // 10950 is authorised and 10952 is typed under form 5, so both print; 10951 is typed under
    // form 1 and is named. The expected DACTE appears twice in the first row because the two
    // printed documents carry the same XML.
    const Caso casos[] = {
        {{10950, 10951, 10952}, {dacte, dacte}, QStringLiteral("Os Documentos 10951") + kFim + kOutros},
        {{10950}, {dacte}, kTodos},
        {{10951}, {}, QStringLiteral("Os Documentos 10951") + kFim},
    };
    for (const Caso& c : casos) {
        impressos.clear();
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        // The selection of the window is replaced directly, as the helper that returns the window
        // takes notes only.
        w.ctes = c.ctes;
        imprimeFacade(w);
        EXPECT_EQ(impressos, c.impressos) << c.ctes.size();
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, c.mensagem);
        EXPECT_TRUE(w.btnImprime->isEnabled());
        EXPECT_TRUE(carimbados.isEmpty());
    }
}

TEST_F(ImpressaoTransporte, MDFeMarkedOnTheListArePrintedAndTheTypedOneIsNamed)
{
    // The demo's two closed MDF-e: one authorised with its XML, one still typed.
    db::Query q;
    q.SetDatabase(db.get());
    // The XML goes in as a parameter because its quotes could not stand inside the SQL text.
    q.SQL().setLines({QStringLiteral("UPDATE talvo_fis.mdfe SET situacao_mdfe = 'A', forma_emissao = 1, arquivo_mdfe = :XML "
                                     "WHERE id_mdfe = 600")});
    q.ParamByName(QStringLiteral("XML"))->SetAsMemo(golden("mdfe-golden.xml"));
    q.ExecSQL();
    executa(QStringLiteral("UPDATE talvo_fis.mdfe SET situacao_mdfe = 'D', forma_emissao = 1 WHERE id_mdfe = 601"));
    // The number belongs to the demo data, so it is read from there for the expected message.
    const QString numero601 = valor(QStringLiteral("SELECT numero_mdfe FROM talvo_fis.mdfe WHERE id_mdfe = 601")).toString();
    frame::LimpaClausulaIn(16);
    // Key 16 tells the MDF-e list which documents to show. This test window does not replace the
    // MDF-e selection, so the marks of the list itself are used.
    frame::InsereClausulaIn(16, 600);
    frame::InsereClausulaIn(16, 601);
    auto& w = janelaSelecao({});
    edoc::test::configure(w.spdMDFe, edoc::test::install().mdfeConfig);
    w.PageControl1->setTabVisible(w.PageControl1->indexOf(w.TabSheetMDFe), true);
    w.PageControl1->setCurrentWidget(w.TabSheetMDFe);
    // The list has to be open before printing, since the selection is taken from its rows; the
    // count makes sure both are there.
    w.Q_MDFe->Open();
    ASSERT_EQ(w.Q_MDFe->RecordCount(), 2);
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    imprimeFacade(w);
    EXPECT_EQ(impressos, QStringList{QStringLiteral("DAMDFE 35240512345678000195580010000007891123456781 @ Expedicao")});
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Os Documentos ") + numero601 + kFim + kOutros);
    EXPECT_TRUE(w.btnImprime->isEnabled());
}

} // namespace
