// The document half of the native window's preview: the notes the authority holds (or that
// were issued in contingency) get their DANFE, DANFCE or the manager's service-note PDF,
// merged into one file that is opened; only the others reach the conference report.

#include "tests/edoc/native/EdocNativoImpressaoFixture.h"

#include "edoc/native/U_eDoc_Nativo_Conferencia.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"

#include <QPushButton>
#include <QRegularExpression>

using namespace talvo;
using namespace talvo::edoc;
using namespace talvo::edoc::nativo;

namespace {

// Each test runs previewFacade and then reads two records: relatorios, the names of the reports
// sent to the screen, and desktop.abertos, the files handed over to be opened. Nothing is shown to
// a user.
class PreviewDocumentos : public talvo::test::ImpressaoNativa {
protected:
    void SetUp() override
    {
        ImpressaoNativa::SetUp();
        // The handler is static and captures this, so it has to be removed before the fixture is
        // destroyed.
        report::Report::setScreenHandler([this](report::Report& r) { relatorios << r.name; });
    }
    void TearDown() override
    {
        // An empty handler replaces the one holding this before the base class takes its part
        // down.
        report::Report::setScreenHandler(report::Report::ScreenHandler());
        ImpressaoNativa::TearDown();
    }

    // The width of the first page of a PDF file, in points.
    static double larguraPdf(const QString& arquivo)
    {
        const QString texto = QString::fromLatin1(edoc::test::readFile(arquivo).toLatin1());
        // Reads the third number of the first box that starts at 0 0: "/MediaBox [0 0 226.77 800]"
        // gives 226.77. Without a match the method returns 0, which fails a lower bound in the
        // caller.
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)")).match(texto);
        return m.hasMatch() ? m.captured(1).toDouble() : 0;
    }

    // Service notes of an outgoing note of their own, each billing one service, all marked
    // on the service-note tab.
    talvo::test::JanelaComSelecao& notasDeServico(const QList<int>& ids)
    {
        // One id serves as note, outgoing note and service item key, so the rows of different
        // notes cannot collide. The notes themselves must already exist, because the first
        // statement is an UPDATE.
        for (int id : ids) {
            executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET origem = 'NS', sequencial_nota = %1 WHERE id_nota_fiscal = %1")
                        .arg(id));
            executa(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, "
                                   "nota_saida) VALUES (%1, 1, %1, %1)")
                        .arg(id));
            executa(QStringLiteral("INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
                                   "contador, tipo, descricao, quantidade, valor_unitario, valor_total) "
                                   "VALUES (%1, %1, 1, 'S', 'ARMAZENAGEM EM CAMARA FRIA', 1, 300, 300)")
                        .arg(id));
            // Gathers the ids under key 77, the value given to the query's parameter below.
            frame::InsereClausulaIn(77, id);
        }
        // The window is opened with no selection of its own; the service list is filled by hand
        // from key 77.
        auto& w = janelaSelecao({});
        w.PageControl1->setTabVisible(w.PageControl1->indexOf(w.TabSheetNFSe), true);
        w.PageControl1->setCurrentWidget(w.TabSheetNFSe);
        // The parameter must be set before Open, which runs the query with it.
        w.Q_NFSe->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsInteger(77);
        w.Q_NFSe->Open();
        // The mark is an ordinary field, so each row goes through Edit and Post before the cursor
        // moves on.
        for (w.Q_NFSe->First(); !w.Q_NFSe->Eof(); w.Q_NFSe->Next()) {
            w.Q_NFSe->Edit();
            w.Q_NFSe->FieldByName(QStringLiteral("SEL"))->SetAsInteger(1);
            w.Q_NFSe->Post();
        }
        return w;
    }

    QStringList relatorios;
    talvo::test::DesktopGravado desktop;
};

TEST_F(PreviewDocumentos, DocumentNotesAreMergedIntoOneOpenedFileWithoutAReport)
{
    nota(10901, "A", 1, true);
    // Pending, but issued in a contingency form: its DANFE can already be printed.
    nota(10908, "D", 5, true);
    // A key of 44 eights differs from chave, and the PDFs are named after the keys, so the two
    // notes do not share a file.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET chave_acesso = '%1' WHERE id_nota_fiscal = 10908")
                .arg(QString(44, QLatin1Char('8'))));
    ui::testing::ScriptedAnswerer respostas;
    auto& w = janelaSelecao({10901, 10908});
    previewFacade(w);
    EXPECT_TRUE(relatorios.isEmpty());
    EXPECT_TRUE(respostas.messages().empty());
    // Fatal on failure, because the next check reads element 0.
    ASSERT_EQ(desktop.abertos.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Danfe[0-9]{14}\\.pdf$")).match(QFileInfo(desktop.abertos[0]).fileName()).hasMatch())
        << desktop.abertos[0].toStdString();
    // Merging leaves the PDF of each note in the folder, beside the merged file.
    for (const QString& k : {chave, QString(44, QLatin1Char('8'))})
        EXPECT_TRUE(QFileInfo::exists(pasta + QStringLiteral("/") + k + QStringLiteral(".pdf"))) << k.toStdString();
    // Key 5 receives the notes left over for the conference report; no row there means that both
    // notes were handled as documents.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo.clausula_in WHERE chave = 5")).toInt(), 0);
    EXPECT_EQ(linhasLog(w), (QStringList{QStringLiteral("Buscando documentos eletrônicos..."),
                                         QStringLiteral("Realizando download da NF-e 10901 ..."),
                                         QStringLiteral("Realizando download da NF-e 10908 ..."),
                                         QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ...")}));
}

// 10901 is authorised and yields a PDF. 10902 is "D" like 10908 in the previous test, but with 1
// instead of 5 as its third argument, so it goes to the conference.
TEST_F(PreviewDocumentos, AMixedSelectionGetsBothTheDocumentsAndTheConference)
{
    nota(10901, "A", 1, true);
    nota(10902, "D", 1);
    ui::testing::ScriptedAnswerer respostas;
    auto& w = janelaSelecao({10901, 10902});
    previewFacade(w);
    EXPECT_EQ(desktop.abertos.size(), 1);
    EXPECT_EQ(relatorios, QStringList{QStringLiteral("Relatorio")});
    EXPECT_EQ(valor(QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = 5")).toInt(), 10902);
}

TEST_F(PreviewDocumentos, AMissingXmlIsTakenFromTheRecipientFileAndStored)
{
    nota(10901, "A", 1, true);
    // With the column empty, the file written below is the only source of the XML.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET arquivo_nfe = NULL WHERE id_nota_fiscal = 10901"));
    auto& w = janelaSelecao({10901});
    // The name is the access key plus "-nfe.xml". No separator is added, so the directory has to
    // come with its own.
    const QString destinatario = w.spdNFe.GetDiretorioXmlDestinatario() + chave + QStringLiteral("-nfe.xml");
    // Opening a QFile for writing does not create missing folders.
    QDir().mkpath(QFileInfo(destinatario).absolutePath());
    QFile f(destinatario);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(nfeProc.toUtf8());
    // Closing flushes the buffer, so the preview reads the whole file.
    f.close();
    ui::testing::ScriptedAnswerer respostas;
    previewFacade(w);
    // The preview also writes to the database: the column now holds exactly the text of the file.
    EXPECT_EQ(valor(QStringLiteral("SELECT arquivo_nfe FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 10901")).toString(), nfeProc);
    EXPECT_EQ(desktop.abertos.size(), 1);
    EXPECT_TRUE(relatorios.isEmpty());
}

TEST_F(PreviewDocumentos, TheNFCeWindowUsesTheConsumerLayout)
{
    nota(10901, "A", 1, true);
    {
        // The consumer layout reads a model-65 note with its QR code.
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET arquivo_nfe = :XML WHERE id_nota_fiscal = 10901")});
        // The replacements work on a copy, since QString::replace changes its object and nfeProc
        // must keep the model-55 text. Binding the XML as a parameter avoids quoting it inside the
        // SQL.
        q.ParamByName(QStringLiteral("XML"))->SetAsMemo(
            QString(nfeProc)
                .replace(QStringLiteral("<mod>55</mod>"), QStringLiteral("<mod>65</mod>"))
                .replace(QStringLiteral("</infNFe>"),
                         QStringLiteral("</infNFe><infNFeSupl><qrCode>https://nfce.fazenda.sp.gov.br/qrcode?p=1</qrCode>"
                                        "<urlChave>https://nfce.fazenda.sp.gov.br/consulta</urlChave></infNFeSupl>")));
        q.ExecSQL();
    }
    auto& w = janelaSelecao({10901});
    w.FIs_NFCe = true;
    // The window needs its consumer kit in place and configured before the preview starts.
    w.spdNFCe = std::make_unique<fiscalkit::KitNFCe>();
    edoc::test::configure(*w.spdNFCe, edoc::test::install().nfceConfig);
    ui::testing::ScriptedAnswerer respostas;
    previewFacade(w);
    // On failure the window's log is printed, which tells how far the preview got.
    ASSERT_EQ(desktop.abertos.size(), 1) << linhasLog(w).join(u'\n').toStdString();
    // 80 mm wide, not A4.
    const double largura = larguraPdf(pasta + QStringLiteral("/") + chave + QStringLiteral(".pdf"));
    // PDF widths are in points, 72 to the inch: 80 mm is 80 / 25.4 * 72, about 227, inside the
    // bounds of 200 and 260, while the 210 mm of A4 would be about 595.
    EXPECT_GT(largura, 200);
    EXPECT_LT(largura, 260);
}

// Only the authorised 10906 is asked of the manager; 10909 is pending and ends in the conference
// report.
TEST_F(PreviewDocumentos, TheServiceNoteTabFetchesTheManagersDocuments)
{
    nota(10906, "A", 1);
    nota(10909, "D", 1);
    auto& w = notasDeServico({10906, 10909});
    ui::testing::ScriptedAnswerer respostas;
    previewFacade(w);
    QStringList pedidos;
    // Targets are decoded before the comparison, so the city is compared with a plain space
    // whatever its encoding in the request.
    for (const auto& r : manager.servidor().requests())
        pedidos << QUrl::fromPercentEncoding(QByteArray::fromStdString(r.target));
    // Two requests in this order: the print call with url=1, then the PDF itself. None may mention
    // 10909.
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("/ManagerAPIWeb/nfse/imprime?NomeCidade=CAMPO GRANDE&NumRPS=10906&SerieRPS=1&ChaveNota=")
                                        + QString(44, QLatin1Char('6')) + QStringLiteral("&url=1"),
                                    QStringLiteral("/arquivos/10906.pdf")}));
    EXPECT_TRUE(QFileInfo::exists(pasta + QStringLiteral("/10906.pdf")));
    EXPECT_EQ(desktop.abertos.size(), 1);
    // The service tab has a conference report of its own, with another name than the "Relatorio"
    // of the product notes.
    EXPECT_EQ(relatorios, QStringList{QStringLiteral("RelatorioNFSe")});
    EXPECT_EQ(valor(QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = 5")).toInt(), 10909);
    EXPECT_TRUE(respostas.messages().empty());
}

// The service page looks at its own first note, not at the last selected one: a cancelled
// note ahead of an authorised one is refused when the company prints no stripe.
TEST_F(PreviewDocumentos, TheServicePageRefusesItsCancelledNoteWithoutTheStripe)
{
    nota(10905, "C", 1);
    nota(10906, "A", 1);
    auto& w = notasDeServico({10905, 10906});
    // One value of the stripe parameter with the reports and messages it must lead to.
    struct Caso {
        int tarja;
        QStringList relatorios;
        QStringList mensagens;
    };
    // With 0 the cancelled 10905 stops the preview with a message and no report; with 1 the same
    // selection goes on to the report.
    const Caso casos[] = {
        {0, {}, {QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!")}},
        {1, {QStringLiteral("RelatorioNFSe")}, {}},
    };
    for (const Caso& c : casos) {
        parametrosVendas(c.tarja, 0);
        // The window and the list are shared by both cases, so the names of the earlier case are
        // dropped first.
        relatorios.clear();
        // Created anew in each round, so messages() holds only what this case showed.
        ui::testing::ScriptedAnswerer respostas;
        if (!c.mensagens.isEmpty())
            respostas.answerMessage(ui::mrOk);
        bool abortado = false;
        // The refusal leaves previewFacade as a SilentAbort; catching it here lets the remaining
        // checks and the next case run.
        try {
            previewFacade(w);
        } catch (const ui::SilentAbort&) {
            abortado = true;
        }
        EXPECT_EQ(abortado, c.tarja == 0);
        EXPECT_EQ(relatorios, c.relatorios) << c.tarja;
        QStringList mensagens;
        for (const auto& m : respostas.messages())
            mensagens << m.text;
        EXPECT_EQ(mensagens, c.mensagens) << c.tarja;
        // The button must be usable again after the abort as well as after a normal end.
        EXPECT_TRUE(w.btnPreview->isEnabled()) << c.tarja;
    }
}

} // namespace

namespace {

TEST_F(PreviewDocumentos, TheTripAndTransportTabsGoToTheirOwnPreviews)
{
    QStringList chamados;
    // Both replacements write to the local list by reference, so they are cleared below before the
    // list goes out of scope.
    familiaCTe().visualizar = [&](TF_eDoc_Nativo&) { chamados << QStringLiteral("CT-e"); };
    familiaMDFe().visualizar = [&](TF_eDoc_Nativo&) { chamados << QStringLiteral("MDF-e"); };
    auto& w = janelaSelecao({});
    // A tab is made visible before it becomes current. The trip tab and the CT-e tab share the
    // CT-e preview, hence two "CT-e" entries before "MDF-e".
    for (QWidget* aba : {w.TabSheetViagem, w.TabSheetCTe, w.TabSheetMDFe}) {
        w.PageControl1->setTabVisible(w.PageControl1->indexOf(aba), true);
        w.PageControl1->setCurrentWidget(aba);
        previewFacade(w);
    }
    familiaCTe().visualizar = nullptr;
    familiaMDFe().visualizar = nullptr;
    EXPECT_EQ(chamados, (QStringList{QStringLiteral("CT-e"), QStringLiteral("CT-e"), QStringLiteral("MDF-e")}));
    EXPECT_TRUE(relatorios.isEmpty());
}

} // namespace
