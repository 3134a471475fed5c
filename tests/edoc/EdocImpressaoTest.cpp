// Imprime and Preview of the manager-mode window over the demo notes and CT-e of the test's
// own, against the fake document manager on loopback: what is printed, listed or conferred,
// the closing messages, the stamped DANFE, the refused addresses, the printer choice and the
// user's preference row.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocImpressao.h"
#include "edoc/U_eDocServicos.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/report/Components.h"
#include "platform/report/Report.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QDeadlineTimer>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;

namespace {

// Collects what the window hands to the desktop instead of opening it.
class Desktop : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by name through the meta-object, so "abre" must stay a slot taking one
    // QUrl. A renamed slot would still compile, and the list would stay empty.
    Desktop() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "abre"); }
    // The registration is process-wide for the "file" scheme, so each test keeps its Desktop local
    // and the handler goes back with it.
    ~Desktop() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // Local paths in the order they were opened. Tests count the entries and look at how the file
    // names start.
    QStringList abertos;
public slots:
    void abre(const QUrl& url) { abertos << url.toLocalFile(); }
};

// The selection of the test instead of the tabs' marks.
class JanelaImpressao : public TF_eDoc {
public:
    // Set after abre(), because abre() builds a new window whose lists are empty.
    QList<int> notas, ctes;
    // Stages the ids of "notas" under key 1 and reopens the window's own query. An empty list
    // stages nothing, which is how a test gets an empty selection.
    db::Query* selecionarNFe() override
    {
        // Several tests open one window after another on the same database, so ids staged for an
        // earlier selection have to go first.
        frame::LimpaClausulaIn(1);
        for (int id : notas)
            frame::InsereClausulaIn(1, id);
        // The query is closed first so that Open() runs it again. Left open it would keep the rows
        // of the previous selection.
        Q_NFeSelecionada->Close();
        Q_NFeSelecionada->SetDatabase(&frame::Data_Base());
        Q_NFeSelecionada->Open();
        return Q_NFeSelecionada;
    }
    db::Query* selecionarCTe() override
    {
        // Shares key 1 with the notes, so the two selections replace each other and cannot be in
        // place together.
        frame::LimpaClausulaIn(1);
        for (int id : ctes)
            frame::InsereClausulaIn(1, id);
        Q_CTeSelecionado->Close();
        Q_CTeSelecionado->SetDatabase(&frame::Data_Base());
        Q_CTeSelecionado->Open();
        return Q_CTeSelecionado;
    }
};

const QString kChave3001 = QStringLiteral("50261212345678000195550010000030011000030015");
// Unlike the key of 3001, which SetUp writes, this one must match what the demo data already holds
// for note 3005. Nothing here stores it.
const QString kChave3005 = QStringLiteral("50261212345678000195550010000030054000030051");
// This key and the next are written to CT-e 13390 and 13392 by the CT-e fixture. The other two
// CT-e have a NULL key.
const QString kCTeAutorizado = QStringLiteral("50261212345678000195570010000133901000013398");
const QString kCTeFSDA = QStringLiteral("50261212345678000195570010000133921000013392");
// Follows "Os Documentos " and the list of numbers. The leading space belongs to the text, so an
// empty list leaves two spaces in a row in the expected message.
const QString kAviso = QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");

// Gives each test a private copy of the demo database, a fake "lp" first in PATH, and handlers
// that write reports down instead of showing or printing them. The CT-e and MDF-e fixtures build
// on it and must run its SetUp and TearDown.
class ImpressaoEdoc : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before every test and ahead of the template being built, so both calls have to bear
        // being repeated within one process.
        database::registerPackages();
        plsql::install();
        // Built once per process, at the first SetUp, since schema and demo data are the costly
        // part. Later tests only copy the file, so what a test changes in its copy does not reach
        // another.
        static const QString modelo = [] {
            const QString p = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_impressao_modelo.db");
            // A template left by an earlier run would make applySchema start on a database that
            // already has its tables.
            QFile::remove(p);
            db::Database d;
            d.SetDatabaseName(QStringLiteral("Data_Base_Modelo"));
            d.Params() << QStringLiteral("SERVER NAME=") + p << QStringLiteral("USER NAME=TALVO");
            d.Open();
            database::applySchema(d.connection());
            database::applyDemoData(d.connection());
            // Closed before the path is returned, so that the copy is taken from a file no
            // connection is still writing to.
            d.Close();
            return p;
        }();
        // Derived fixtures run this same SetUp and share the counter, so the directories differ
        // among all tests of the process.
        static int n = 0;
        pasta = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_impressao_%1").arg(++n);
        // QFile::copy does not overwrite. Without this removal the base.db of an earlier run would
        // stay and the test would start from its changed data.
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta + QStringLiteral("/bin"));
        QFile::copy(modelo, pasta + QStringLiteral("/base.db"));
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + pasta + QStringLiteral("/base.db") << QStringLiteral("USER NAME=TALVO");
        db->Open();
        // The host is stored as the literal 127.0.0.1. The test of refused addresses depends on
        // that, since it expects "localhost" to count as another host.
        executa(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = '%1' WHERE codigo_empresa = 1")
                    .arg(fake.porta()));
        // The expected requests name this key, so it has to be in the row before any window reads
        // the note.
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET chave_acesso = '%1' WHERE id_nota_fiscal = 3001").arg(kChave3001));
        // "lp" writes down what it was given.
        QFile lp(pasta + QStringLiteral("/bin/lp"));
        lp.open(QIODevice::WriteOnly);
        // Writes one argument per line into a temporary name and then renames it. The rename makes
        // lp.txt appear complete, so the polling in lp() cannot read half a file.
        lp.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"%1/lp.tmp\" && mv \"%1/lp.tmp\" \"%1/lp.txt\"\n").arg(pasta).toUtf8());
        lp.close();
        // Without the execute bit the search along PATH would pass over this file and go on to a
        // real "lp".
        lp.setPermissions(lp.permissions() | QFileDevice::ExeOwner);
        // Kept for TearDown. The old value also stays behind the test's directory in the new PATH,
        // because the script itself needs "mv".
        path_ = qgetenv("PATH");
        qputenv("PATH", (pasta + QStringLiteral("/bin:")).toUtf8() + path_);
        // The description is taken while the report is being shown, since the ids under keys 5 and
        // 25 may change afterwards. The handler holds "this", so it must not outlive the fixture.
        report::Report::setScreenHandler([this](report::Report& r) { mostrados << descreve(r); });
        // Goes to a list of its own, so that a test can tell a report sent to the printer from one
        // shown on screen.
        impressoraRelatorioEdoc = [this](report::Report& r) { carimbados << descreve(r); };
    }

    void TearDown() override
    {
        // Both hooks are global and point at this fixture, so they are cleared before its members
        // go.
        report::Report::setScreenHandler(report::Report::ScreenHandler());
        impressoraRelatorioEdoc = nullptr;
        qputenv("PATH", path_);
        // The window goes before the database, because its queries are attached to that database.
        janela.reset();
        db.reset();
    }

    // The report's name, its captions and the ids under key 5 and 25 as it is shown.
    QString descreve(report::Report& r)
    {
        QStringList textos;
        // Labels a report lacks are skipped and leave no empty part. The note report has three,
        // giving "Documento|para|Conferência", while the CT-e reports each yield a single caption.
        for (const char* nome : {"ppLabel75", "ppLabel76", "ppLabel77", "ppLabelConferencia"})
            if (auto* l = r.find<report::Label>(QLatin1String(nome)))
                textos << l->text;
        return r.name + QLatin1Char(' ') + textos.join(u'|') + QStringLiteral(" 5:") + ids(5) + QStringLiteral(" 25:") + ids(25);
    }

    // Sorted by number, so the expected strings do not depend on the order in which ids were
    // staged. A key without rows gives an empty string, hence descriptions that end in "25:".
    QString ids(int chave)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = %1 ORDER BY numero").arg(chave)});
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.Fields()[0]->AsString();
        return r.join(u',');
    }

    void executa(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.ExecSQL();
    }

    // First column of the first row. Without a row it returns a null variant, which toInt() turns
    // into 0 and toString() into an empty text.
    QVariant valor(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields()[0]->Value();
    }

    // Opens a window for company 1 with the NF-e page in front. The new window is built before the
    // old one is destroyed, and references from an earlier call are dead afterwards, so loops take
    // the reference again in each round.
    JanelaImpressao& abre()
    {
        janela = std::make_unique<JanelaImpressao>();
        janela->vCodigoEmpresa = 1;
        janela->configurarManager();
        // The facades act on the page in front. CT-e and MDF-e tests switch to theirs after this
        // call.
        janela->mostrarAba(janela->TabSheetNFe);
        return *janela;
    }

    // In these tests "A" is authorised, "D" typing and "C" cancelled. Form 1 is the ordinary one,
    // and form 4 is a contingency that makes even a note in typing printable.
    void nota(int id, const char* situacao, int forma)
    {
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = '%1', forma_emissao = %2 WHERE id_nota_fiscal = %3")
                    .arg(QLatin1String(situacao))
                    .arg(forma)
                    .arg(id));
    }

    // "pdf" chooses between the manager printing by itself and a PDF handed to "lp". "tarja"
    // decides whether a cancelled note may come out, stamped as such.
    void parametros(int pdf, int tarja)
    {
        executa(QStringLiteral("UPDATE talvo_ven.parametros SET imprime_documento_pdf = %1, nfe_tarja_cancelada = %2 WHERE codigo_empresa = 1")
                    .arg(pdf)
                    .arg(tarja));
    }

    // Needs a window, so it is called after abre(). Each window has its own progress box, which
    // means the log starts empty with every abre(). Blank paragraphs are left out so that counts
    // mean messages.
    QStringList log() const
    {
        QStringList r;
        for (QTextBlock b = janela->RichProgresso->document()->begin(); b.isValid(); b = b.next())
            if (!b.text().isEmpty())
                r << b.text();
        return r;
    }

    // The fake's list grows through the whole test. Loops therefore note the size beforehand and
    // look only at what came after it.
    QStringList impressoes(const QString& tipo) const
    {
        QStringList r;
        for (const QString& i : fake.impressoes())
            if (i.startsWith(tipo))
                r << i;
        return r;
    }

    static QStringList textos(const ui::testing::ScriptedAnswerer& a)
    {
        QStringList r;
        for (const ui::Message& m : a.messages())
            r << m.text;
        return r;
    }

    // What "lp" was handed; it runs on its own, so its file is waited for (empty when not
    // expected).
    QString lp(bool esperado) const
    {
        const QString arquivo = pasta + QStringLiteral("/lp.txt");
        // With 0 the timer has expired at once, so an unexpected print costs no waiting: the file
        // is looked for and the loop is left without sleeping.
        QDeadlineTimer limite(esperado ? 30000 : 0);
        while (!QFileInfo::exists(arquivo) && !limite.hasExpired())
            QThread::msleep(20);
        QFile f(arquivo);
        // A missing file gives an empty string. That does not end in ".pdf", so one assertion
        // serves both the expected and the unexpected case.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    }

    // Built with the fixture, so its port is known when SetUp writes it into the company's
    // parameters.
    test::FakeEdocManager fake;
    std::unique_ptr<db::Database> db;
    std::unique_ptr<JanelaImpressao> janela;
    QString pasta;
    QByteArray path_;
    // Fixture members, not window members. A test that loops over cases has to clear them itself
    // between rounds.
    QStringList mostrados, carimbados;
};

// The query expected when the manager prints a note itself. It is compared as one string, so the
// order and the case of the parameters count. Without a printer name "Impressora=" is still sent,
// empty.
QString impressora(const QString& chave, const QString& nome = {})
{
    return QStringLiteral("nfe/imprime?ChaveNota=") + chave + QStringLiteral("&Impressora=") + nome
           + QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0");
}

// Notes 3001 and 3002 are selected together in each case, so a case shows how one note's outcome
// affects the other and the single closing message.
TEST_F(ImpressaoEdoc, PrintingNotesByStatusFormAndMode)
{
    struct Caso {
        const char* nome;
        int pdf, tarja;
        const char* s3001;
        int f3001;
        const char* s3002;
        QStringList pedidos;   // nfe/imprime queries in printer mode
        QString mensagem;
        // The ids left under key 5 once the print is over: cancelled notes to be stamped, or notes
        // in typing when the mode is PDF.
        QString chave5;
        // The stamped report as descreve() writes it; empty when no report may reach the printer.
        QString carimbo;
        bool lp;
    };
    // A note that may not be printed is named in the message, and the second sentence appears only
    // if another one went out. With the stripe on, cancelled 3002 goes to key 5 and is stamped, so
    // nothing is left to name and the plain message comes. In PDF mode notes in typing go to key 5
    // instead of the list; if both are in typing, the message comes with no numbers.
    const Caso casos[] = {
        {"printer, authorised and typing", 0, 0, "A", 1, "D", {impressora(kChave3001)},
         QStringLiteral("Os Documentos 3002") + kAviso + QStringLiteral("\r\nOS outros Documentos Selecionados foram impressos!"), {}, {}, false},
        {"printer, typing only", 0, 0, "D", 1, "D", {}, QStringLiteral("Os Documentos 3001, 3002") + kAviso, {}, {}, false},
        {"printer, contingency is printable", 0, 0, "D", 4, "D", {impressora(kChave3001)},
         QStringLiteral("Os Documentos 3002") + kAviso + QStringLiteral("\r\nOS outros Documentos Selecionados foram impressos!"), {}, {}, false},
        {"printer, cancelled with the stripe", 0, 1, "A", 1, "C", {impressora(kChave3001)},
         QStringLiteral("Documentos impressos na impressora padrão!"), QStringLiteral("3002"),
         QStringLiteral("Relatorio Documento| |Cancelado 5:3002 25:"), false},
        {"printer, cancelled without the stripe", 0, 0, "A", 1, "C", {impressora(kChave3001)},
         QStringLiteral("Os Documentos 3002") + kAviso + QStringLiteral("\r\nOS outros Documentos Selecionados foram impressos!"), {}, {}, false},
        {"pdf, typing goes to the key", 0 + 1, 0, "A", 1, "D", {}, QStringLiteral("Documentos impressos na impressora padrão!"),
         QStringLiteral("3002"), {}, true},
        {"pdf, typing only", 1, 0, "D", 1, "D", {}, QStringLiteral("Os Documentos ") + kAviso, QStringLiteral("3001,3002"), {}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // All cases share one database, so parameters and both notes are written again for each
        // one rather than relying on the previous state.
        parametros(c.pdf, c.tarja);
        nota(3001, c.s3001, c.f3001);
        nota(3002, c.s3002, 1);
        // A file left by an earlier PDF case would be taken for a print in a case that expects
        // none.
        QFile::remove(pasta + QStringLiteral("/lp.txt"));
        mostrados.clear();
        carimbados.clear();
        const int antes = impressoes(QStringLiteral("nfe/imprime")).size();
        ui::testing::ScriptedAnswerer respostas;
        // One answer is queued because each case ends in one message, whether something was
        // printed or not.
        respostas.answerMessage(ui::mrOk);
        JanelaImpressao& j = abre();
        j.notas = {3001, 3002};
        imprimeFacade(j);
        EXPECT_EQ(textos(respostas), QStringList{c.mensagem});
        const QStringList pedidos = impressoes(QStringLiteral("nfe/imprime")).mid(antes);
        // In printer mode the whole query is compared. In PDF mode just the number of requests
        // counts: one for authorised 3001, none when both notes are in typing.
        if (c.pdf == 0)
            EXPECT_EQ(pedidos, c.pedidos);
        else
            EXPECT_EQ(pedidos.size(), c.lp ? 1 : 0);
        EXPECT_EQ(ids(5), c.chave5);
        EXPECT_EQ(carimbados, c.carimbo.isEmpty() ? QStringList() : QStringList{c.carimbo});
        // The last line of lp.txt is the last argument. The helper trims the final newline, so the
        // check sees the end of the file name.
        EXPECT_EQ(lp(c.lp).endsWith(QStringLiteral(".pdf")), c.lp);
        EXPECT_TRUE(mostrados.isEmpty());
        // The button must come back in the refused cases too, or the user could not try again in
        // the same window.
        EXPECT_TRUE(j.btnImprime->isEnabled());
    }
}

// A failure with one note does not stop the batch: the request for 3005 still follows. The failed
// 3001 ends up in the same list as notes whose status forbids printing.
TEST_F(ImpressaoEdoc, AFailedPrintIsLoggedInRedAndListedUnprinted)
{
    parametros(0, 0);
    nota(3001, "A", 1);
    // Status "P" with form 4 is expected to print, which gives the batch a note that succeeds
    // after the one that fails.
    nota(3005, "P", 4);
    // The manager reports an error in the body of its reply, with parts separated by bars. The log
    // is expected to carry the last part.
    fake.falhaImpressao(kChave3001, QStringLiteral("EXCEPTION|EspdManException|Impressora desconectada"));
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    JanelaImpressao& j = abre();
    j.notas = {3001, 3005};
    imprimeFacade(j);
    EXPECT_EQ(textos(respostas), QStringList{QStringLiteral("Os Documentos 3001") + kAviso
                                             + QStringLiteral("\r\nOS outros Documentos Selecionados foram impressos!")});
    ASSERT_EQ(log().size(), 1);
    EXPECT_TRUE(log()[0].startsWith(QStringLiteral("Falha ao imprimir o documento 3001: "))) << log()[0].toStdString();
    EXPECT_TRUE(log()[0].contains(QStringLiteral("Impressora desconectada")));
    EXPECT_EQ(impressoes(QStringLiteral("nfe/imprime")), (QStringList{impressora(kChave3001), impressora(kChave3005)}));
}

// The name goes out when the box is ticked and the index is above 0. Item 0 counts as no choice,
// so even with the box ticked it sends an empty printer.
TEST_F(ImpressaoEdoc, TheChosenPrinterGoesWithTheRequestsOnlyPastTheFirstItem)
{
    parametros(0, 0);
    nota(3001, "A", 1);
    struct Caso {
        bool marcado;
        int indice;
        QString esperado;
    };
    const Caso casos[] = {{false, 1, QString()}, {true, 0, QString()}, {true, 1, QStringLiteral("Impressora Faturamento")}};
    for (const Caso& c : casos) {
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        JanelaImpressao& j = abre();
        j.CheckUtilizaImpressaoEdoc->setChecked(c.marcado);
        carregarImpressoras(j, QStringLiteral("Impressora Expedição;Impressora Faturamento"), QString());
        j.ComboBoxImpressoras->setCurrentIndex(c.indice);
        EXPECT_EQ(impressoraEscolhida(j), c.esperado);
        j.notas = {3001};
        // The same fake serves all three rounds, so only the requests past this count belong to
        // the current one.
        const int antes = fake.impressoes().size();
        imprimeFacade(j);
        // (the fake keeps the query decoded)
        EXPECT_EQ(fake.impressoes().mid(antes), QStringList{impressora(kChave3001, c.esperado)});
    }
}

// Names are cut at the semicolon and trimmed, and blank ones dropped; the stored name is trimmed
// as well. For " A ; ;B;" the items are A and B, so B is at 1, not at 2 as in the raw text. A name
// not found and an empty list both give 0, so 0 alone does not prove a match.
TEST_F(ImpressaoEdoc, ThePrinterListKeepsTheNamedPrintersAndSelectsTheStoredOne)
{
    struct Caso {
        const char* lista;
        const char* armazenada;
        QStringList itens;
        int indice;
    };
    const Caso casos[] = {
        {"A;B;C", "B", {"A", "B", "C"}, 1},
        {" A ; ;B;", "B", {"A", "B"}, 1},   // a blank segment does not shift the choice
        {"A;B;A", "A", {"A", "B", "A"}, 2}, // the last equal one
        {"A;B", "X", {"A", "B"}, 0},
        {"A;B", " B ", {"A", "B"}, 1},
        {"", "A", {}, 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(itensImpressoras(QLatin1String(c.lista)), c.itens) << c.lista;
        EXPECT_EQ(indiceImpressora(QLatin1String(c.lista), QLatin1String(c.armazenada)), c.indice) << c.lista;
    }
}

// The two notes take different paths: authorised 3001 is fetched from the manager and opened as a
// PDF, while 3002, still in typing, is put under key 5 and shown in the conference report.
TEST_F(ImpressaoEdoc, PreviewOpensTheManagersDocumentsThenTheConferencePage)
{
    nota(3001, "A", 1);
    nota(3002, "D", 1);
    // No answer is queued, because a preview that works shows no message.
    ui::testing::ScriptedAnswerer respostas;
    Desktop desktop;
    JanelaImpressao& j = abre();
    j.notas = {3001, 3002};
    previewFacade(j);
    EXPECT_TRUE(textos(respostas).isEmpty()) << textos(respostas).join(u'\n').toStdString();
    // Has to be an ASSERT, as the next line reads element 0.
    ASSERT_EQ(desktop.abertos.size(), 1);
    EXPECT_TRUE(QFileInfo(desktop.abertos[0]).fileName().startsWith(QStringLiteral("Danfe")));
    // A preview asks for "url=1" with mode PDF, whereas printing sends "Url=0" with mode
    // Impressora.
    EXPECT_EQ(impressoes(QStringLiteral("nfe/imprime")),
              QStringList{QStringLiteral("nfe/imprime?ChaveNota=") + kChave3001 + QStringLiteral("&url=1&ModoImpressao=PDF")});
    EXPECT_EQ(mostrados, QStringList{QStringLiteral("Relatorio Documento|para|Conferência 5:3002 25:")});
    // The texts are compared letter by letter with the window's own, spelling included, and in
    // this order.
    EXPECT_EQ(log(), (QStringList{QStringLiteral("Buscando documentos eletrônicos..."), QStringLiteral("Realizando download da NF-e 3001 ..."),
                                  QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ...")}));
    EXPECT_TRUE(j.btnPreview->isEnabled());
}

TEST_F(ImpressaoEdoc, ACancelledNoteIsPreviewedOnlyWithTheStripe)
{
    nota(3002, "C", 1);
    // Without the stripe the cancelled note is refused with a message. With it the note is shown
    // in the same report as a conference, with other captions.
    for (int tarja : {0, 1}) {
        parametros(0, tarja);
        mostrados.clear();
        ui::testing::ScriptedAnswerer respostas;
        // An answer is queued just for the round that shows a message. The other round expects
        // silence.
        if (tarja == 0)
            respostas.answerMessage(ui::mrOk);
        JanelaImpressao& j = abre();
        j.notas = {3002};
        previewFacade(j);
        if (tarja == 0) {
            EXPECT_EQ(textos(respostas),
                      QStringList{QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!")});
            EXPECT_TRUE(mostrados.isEmpty());
        } else {
            EXPECT_TRUE(textos(respostas).isEmpty());
            // The middle caption is a single blank, so "Documento", " " and "Cancelado" join into
            // "Documento| |Cancelado".
            EXPECT_EQ(mostrados, QStringList{QStringLiteral("Relatorio Documento| |Cancelado 5:3002 25:")});
        }
        EXPECT_TRUE(j.btnPreview->isEnabled());
    }
}

TEST_F(ImpressaoEdoc, AnEmptySelectionWarnsAndShowsNothing)
{
    ui::testing::ScriptedAnswerer respostas;
    // One answer for each facade; both refuse an empty selection with the same text.
    respostas.answerMessage(ui::mrOk).answerMessage(ui::mrOk);
    JanelaImpressao& j = abre();
    j.notas = {};
    previewFacade(j);
    imprimeFacade(j);
    EXPECT_EQ(textos(respostas), (QStringList{QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"),
                                              QStringLiteral("Nenhum Documento Selecionado para ser Impresso!")}));
    EXPECT_TRUE(mostrados.isEmpty());
    // The selection is checked before the manager is contacted, so no request of any kind may have
    // been made.
    EXPECT_TRUE(fake.impressoes().isEmpty());
}

// The manager answers with an address, and the window decides whether to fetch it. A refusal opens
// nothing, adds one line to the log and shows no message.
TEST_F(ImpressaoEdoc, OnlyAPdfFromTheManagersOwnHostIsKept)
{
    nota(3001, "A", 1);
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(fake.porta());
    struct Caso {
        QString endereco;
        bool aberto;
    };
    const Caso casos[] = {
        {QStringLiteral("file:///etc/passwd"), false},
        {QStringLiteral("http://localhost:%1/arquivos/x.pdf").arg(fake.porta()), false}, // another host name
        {base + QStringLiteral("/arquivos/naoepdf.xml"), false},
        {base + QStringLiteral("/arquivos/") + kChave3001 + QStringLiteral(".pdf"), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.endereco.toStdString());
        fake.enderecoImpressao(kChave3001, c.endereco);
        ui::testing::ScriptedAnswerer respostas;
        // A new Desktop per round, so the count of opened files starts at zero.
        Desktop desktop;
        JanelaImpressao& j = abre();
        j.notas = {3001};
        previewFacade(j);
        EXPECT_EQ(desktop.abertos.size(), c.aberto ? 1 : 0);
        EXPECT_EQ(log().filter(QStringLiteral("Falha ao obter o documento 3001")).size(), c.aberto ? 0 : 1);
        // Nothing may be written outside the temporary directory under a path taken from the
        // refused address.
        EXPECT_FALSE(QFile::exists(GetNomeDiretorioTemp() + QStringLiteral("/../etc/passwd.pdf")));
    }
}

// CT-e of company 1: 13390 authorised, 13391 typing, 13392 typing in FS-DA, 13393 typing
// and hand-made.
class ImpressaoCTe : public ImpressaoEdoc {
protected:
    void SetUp() override
    {
        // Comes first, since it creates the database these inserts go into.
        ImpressaoEdoc::SetUp();
        // The category decides whether a CT-e counts as hand-made. Its ids happen to equal CT-e
        // ids but belong to another table: CT-e 13391 is of category 13390, and only 13393 is of
        // the manual one.
        executa(QStringLiteral("INSERT INTO talvo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (13390, 'NORMAL', 0)"));
        executa(QStringLiteral("INSERT INTO talvo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (13391, 'MANUAL', 1)"));
        struct C {
            int id;
            const char* situacao;
            int forma, categoria;
            QString chave;
        };
        const C ctes[] = {{13390, "A", 1, 13390, kCTeAutorizado},
                          {13391, "D", 1, 13390, QString()},
                          {13392, "D", 5, 13390, kCTeFSDA},
                          {13393, "D", 1, 13391, QString()}};
        // "%1" appears twice and arg() fills both, so id and document number are equal. That is
        // why the messages and the ids under the keys show the same figures.
        for (const C& c : ctes)
            executa(QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, forma_emissao, "
                                   "id_categoria_cte, chave_acesso, tipo_cte, tipo_servico, tomador_papel) VALUES (%1, 1, %1, '1', '%2', %3, %4, %5, 0, 0, 0)")
                        .arg(c.id)
                        .arg(QLatin1String(c.situacao))
                        .arg(c.forma)
                        .arg(c.categoria)
                        .arg(c.chave.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + c.chave + QLatin1Char('\'')));
    }
};

// The four CT-e split three ways: 13390 and 13392 are requested and merged into one PDF, 13391
// goes to key 5 and hand-made 13393 to key 25. FS-DA makes 13392 printable although it is still in
// typing.
TEST_F(ImpressaoCTe, PreviewMergesTheDactesThenShowsEachConferenceReport)
{
    ui::testing::ScriptedAnswerer respostas;
    Desktop desktop;
    JanelaImpressao& j = abre();
    j.mostrarAba(j.TabSheetCTe);
    j.ctes = {13390, 13391, 13392, 13393};
    previewFacade(j);
    EXPECT_TRUE(textos(respostas).isEmpty()) << textos(respostas).join(u'\n').toStdString();
    // Two requests but a single opened file, which shows that the DACTEs were merged.
    ASSERT_EQ(desktop.abertos.size(), 1);
    EXPECT_TRUE(QFileInfo(desktop.abertos[0]).fileName().startsWith(QStringLiteral("Dactes")));
    EXPECT_EQ(impressoes(QStringLiteral("cte/imprime")),
              (QStringList{QStringLiteral("cte/imprime?ChaveNota=") + kCTeAutorizado + QStringLiteral("&url=1"),
                           QStringLiteral("cte/imprime?ChaveNota=") + kCTeFSDA + QStringLiteral("&url=1")}));
    // Both reports list the ids of both keys, so the two keys are filled before the first report
    // is shown.
    EXPECT_EQ(mostrados, (QStringList{QStringLiteral("DacteConferencia Documento para Conferência 5:13391 25:13393"),
                                      QStringLiteral("ppRCT Documento emitido manualmente - Conferência 5:13391 25:13393")}));
    EXPECT_TRUE(j.btnPreview->isEnabled());
}

TEST_F(ImpressaoCTe, PrintingSendsThePrintableCTeAndNamesTheOthers)
{
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    JanelaImpressao& j = abre();
    j.mostrarAba(j.TabSheetCTe);
    // Leaves out the hand-made CT-e, so 13391 is the one that may not be printed.
    j.ctes = {13390, 13391, 13392};
    imprimeFacade(j);
    EXPECT_EQ(textos(respostas), QStringList{QStringLiteral("Os Documentos 13391") + kAviso
                                             + QStringLiteral("\r\nOS outros Documentos Selecionados foram impressos!")});
    // The CT-e query is worded differently from the note's: "Url=2", "impressora" in lower case
    // and another order. The two must not be folded into one helper without keeping this.
    EXPECT_EQ(impressoes(QStringLiteral("cte/imprime")),
              (QStringList{QStringLiteral("cte/imprime?ChaveNota=") + kCTeAutorizado
                               + QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"),
                           QStringLiteral("cte/imprime?ChaveNota=") + kCTeFSDA
                               + QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1")}));
}

// Follows a preference row through its life: absent, inserted when the first window closes, read
// by the second window and updated when that one closes.
TEST_F(ImpressaoEdoc, ANewUserGetsAPreferenceRowWhenTheWindowCloses)
{
    // Ties the login the database was opened with to a person who has no preference row yet.
    executa(QStringLiteral("UPDATE talvo_rh.funcionario SET id_entidade = 13390 WHERE username = 'TALVO'"));
    // A row of somebody else, with the box ticked and another printer. It would show up in the
    // assertions if the user's filter were lost in reading or in saving.
    executa(QStringLiteral("INSERT INTO talvo.usuario_preferencias (id_usuario_preferencias, id_entidade, utiliza_impressao_edoc, impressora) "
                           "VALUES (13399, 13398, 1, 'Impressora Expedição')"));
    {
        ui::testing::ScriptedAnswerer respostas;
        JanelaImpressao& j = abre();
        carregarPreferenciasUsuario(j);
        EXPECT_FALSE(j.CheckUtilizaImpressaoEdoc->isChecked());
        // The window is never shown, so isVisible() would be false for every control.
        // isVisibleTo() asks whether the combo box would be visible if its window were.
        EXPECT_FALSE(j.ComboBoxImpressoras->isVisibleTo(&j));
        // click() rather than setChecked(), so that the box reacts as it does to the user. The
        // printer list is expected to be loaded by that.
        j.CheckUtilizaImpressaoEdoc->click();
        EXPECT_TRUE(j.ComboBoxImpressoras->isVisibleTo(&j));
        EXPECT_EQ(j.ComboBoxImpressoras->count(), 2);
        j.ComboBoxImpressoras->setCurrentIndex(1);
        // Called directly, because setting the index in code does not open and close the list.
        ComboBoxImpressorasCloseUp(j);
        // Choosing changes nothing in the table yet; the row is written when the window closes.
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo.usuario_preferencias WHERE id_entidade = 13390")).toInt(), 0);
        j.close();
        // An empty log means that saving on close reported no failure.
        EXPECT_TRUE(log().isEmpty());
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT utiliza_impressao_edoc || ' ' || impressora FROM talvo.usuario_preferencias "
                                   "WHERE id_entidade = 13390")).toString(),
              QStringLiteral("1 Impressora Faturamento"));
    // Another user's row is left as it was; the next window shows the stored choice.
    EXPECT_EQ(valor(QStringLiteral("SELECT impressora FROM talvo.usuario_preferencias WHERE id_entidade = 13398")).toString(),
              QStringLiteral("Impressora Expedição"));
    {
        ui::testing::ScriptedAnswerer respostas;
        JanelaImpressao& j = abre();
        carregarPreferenciasUsuario(j);
        EXPECT_TRUE(j.CheckUtilizaImpressaoEdoc->isChecked());
        EXPECT_EQ(j.ComboBoxImpressoras->currentIndex(), 1);
        EXPECT_EQ(impressoraEscolhida(j), QStringLiteral("Impressora Faturamento"));
        // Unchecked on close: printing off and no printer.
        j.CheckUtilizaImpressaoEdoc->click();
        j.close();
    }
    // Unticking clears the printer as well. NVL turns the null into "-", so that it can be told
    // from a name.
    EXPECT_EQ(valor(QStringLiteral("SELECT utiliza_impressao_edoc || '/' || NVL(impressora, '-') FROM talvo.usuario_preferencias "
                                   "WHERE id_entidade = 13390")).toString(),
              QStringLiteral("0/-"));
    // Still one row, so the second close updated it instead of inserting another.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo.usuario_preferencias WHERE id_entidade = 13390")).toInt(), 1);
}

} // namespace


namespace {

// The chosen MDF-e as the manifest page hands them over: number, status, form and key.
class ImpressaoMDFe : public ImpressaoEdoc {
protected:
    void TearDown() override
    {
        // The hook holds this fixture and returns its query, so it is cleared before the base
        // class takes the database away.
        selecaoMDFePreview = nullptr;
        ImpressaoEdoc::TearDown();
    }

    // Turns each line into a SELECT over DUAL and joins them with UNION ALL, so the manifests need
    // no tables. At least one line is required for the SQL to be valid.
    void manifestos(const QStringList& linhas)
    {
        QStringList sql;
        for (const QString& l : linhas)
            sql << (sql.isEmpty() ? QString() : QStringLiteral("UNION ALL ")) + QStringLiteral("SELECT ") + l + QStringLiteral(" FROM DUAL");
        selecao = std::make_unique<db::Query>();
        selecao->SetDatabase(db.get());
        selecao->SQL().setLines(sql);
        selecao->Open();
        // The hook lends the pointer and the fixture keeps ownership. Calling manifestos() again
        // frees the earlier query, and the hook then returns the new one.
        selecaoMDFePreview = [this](TF_eDoc&) { return selecao.get(); };
    }

    std::unique_ptr<db::Query> selecao;
};

const QString kMDFe1 = QStringLiteral("50261212345678000195580010000000711000000711");
const QString kMDFe2 = QStringLiteral("50261212345678000195580010000000721000000727");

// The aliases are the column names the preview finds in the selection, so they are part of the
// contract and not free to change.
QString linhaMDFe(int numero, const char* situacao, int forma, const QString& chave)
{
    return QStringLiteral("%1 NUMERO_MDFE, '%2' SITUACAO_MDFE, %3 FORMA_EMISSAO, '%4' CHAVE_ACESSO")
        .arg(numero)
        .arg(QLatin1String(situacao))
        .arg(forma)
        .arg(chave);
}

// Authorised and closed manifests are fetched, and so is one in typing if its form is 2. All that
// are fetched go into one PDF; the others are named in a message.
TEST_F(ImpressaoMDFe, PreviewMergesThePrintableManifestsAndNamesTheOthers)
{
    struct Caso {
        const char* nome;
        QStringList linhas;
        QStringList avisos;
        int pedidos;
        bool aberto;
    };
    // In the last case both manifests qualify, one by its form and one by status "E": two
    // requests, one merged file and no message. In the second nothing qualifies, so nothing is
    // requested or opened.
    const Caso casos[] = {
        {"authorised and typing", {linhaMDFe(71, "A", 1, kMDFe1), linhaMDFe(72, "D", 1, kMDFe2)},
         {QStringLiteral("Os Documentos 72") + kAviso + QStringLiteral("\r\nOS outros Documentos Selecionados foram impressos!")}, 1, true},
        {"typing only", {linhaMDFe(72, "D", 1, kMDFe2)}, {QStringLiteral("Os Documentos 72") + kAviso}, 0, false},
        {"typing in contingency, closed", {linhaMDFe(71, "D", 2, kMDFe1), linhaMDFe(72, "E", 1, kMDFe2)}, {}, 2, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        manifestos(c.linhas);
        ui::testing::ScriptedAnswerer respostas;
        // As many answers as messages expected, so the case without a message queues none.
        for (int i = 0; i < c.avisos.size(); ++i)
            respostas.answerMessage(ui::mrOk);
        Desktop desktop;
        JanelaImpressao& j = abre();
        j.mostrarAba(j.TabSheetMDFe);
        const int antes = impressoes(QStringLiteral("mdfe/imprime")).size();
        previewFacade(j);
        EXPECT_EQ(textos(respostas), c.avisos);
        EXPECT_EQ(impressoes(QStringLiteral("mdfe/imprime")).size() - antes, c.pedidos);
        ASSERT_EQ(desktop.abertos.size(), c.aberto ? 1 : 0);
        if (c.aberto)
            EXPECT_TRUE(QFileInfo(desktop.abertos[0]).fileName().startsWith(QStringLiteral("MDFe")));
        EXPECT_TRUE(j.btnPreview->isEnabled());
    }
    // The very first request of the test comes from the first case, where 71 is the only manifest
    // that qualifies.
    EXPECT_EQ(impressoes(QStringLiteral("mdfe/imprime")).first(),
              QStringLiteral("mdfe/imprime?ChaveNota=") + kMDFe1 + QStringLiteral("&Url=1"));
}

// Unlike the printing of notes, where a failure is logged and the batch goes on, an exception here
// ends the whole preview. The second manifest is authorised but is not requested, and no partial
// PDF is opened.
TEST_F(ImpressaoMDFe, AnExceptionFromTheManagerEndsThePreviewInRed)
{
    manifestos({linhaMDFe(71, "A", 1, kMDFe1), linhaMDFe(72, "A", 1, kMDFe2)});
    // The reply that normally carries the address carries the exception text instead.
    fake.enderecoImpressao(kMDFe1, QStringLiteral("EXCEPTION|EspdManMDFeException|MDFe não encontrado"));
    // Nothing is queued, because the error goes to the log and not to a message.
    ui::testing::ScriptedAnswerer respostas;
    Desktop desktop;
    JanelaImpressao& j = abre();
    j.mostrarAba(j.TabSheetMDFe);
    previewFacade(j);
    EXPECT_TRUE(desktop.abertos.isEmpty());
    EXPECT_EQ(impressoes(QStringLiteral("mdfe/imprime")).size(), 1);
    ASSERT_EQ(log().size(), 1);
    EXPECT_TRUE(log()[0].contains(QStringLiteral("MDFe não encontrado"))) << log()[0].toStdString();
    EXPECT_TRUE(j.btnPreview->isEnabled());
}

TEST_F(ImpressaoEdoc, TheNFSeMailsGoOneByOneAndTheButtonsComeBack)
{
    QStringList enviados;
    // Stands in for the sending of one mail. It also checks that the preview button is off while
    // the batch runs.
    reenviarEmailNFSe = [&](TF_eDoc& j, double id, const QString& nome, const QString& numero, double entidade) {
        EXPECT_FALSE(j.btnPreview->isEnabled());
        enviados << QStringLiteral("%1 %2 %3 %4").arg(id).arg(nome, numero).arg(entidade);
        // The third of four fails, which shows both that the earlier two went out and that the
        // fourth is not tried.
        if (numero == QLatin1String("3003"))
            throw std::runtime_error("sem endereço");
    };
    db::Query notas;
    notas.SetDatabase(db.get());
    // The query must supply these four columns under these names. The ORDER BY makes 3003 the
    // third row, on which the count below rests.
    notas.SQL().setLines({QStringLiteral("SELECT n.id_nota_fiscal, d.nome nome_dest, n.numero_documento, n.id_entidade_dest"),
                          QStringLiteral("  FROM talvo_nfe.nota_fiscal n, talvo_ven.entidade d"),
                          QStringLiteral(" WHERE d.id_entidade = n.id_entidade_dest AND n.id_nota_fiscal IN (3001, 3002, 3003, 3004)"),
                          QStringLiteral(" ORDER BY n.id_nota_fiscal")});
    notas.Open();
    JanelaImpressao& j = abre();
    // The error leaves the function and reaches the caller, yet the button must still have been
    // switched on again on the way out.
    EXPECT_THROW(gerenciaEnvioemailsNFSe(j, &notas), std::runtime_error);
    // Cleared ahead of the ASSERT, which would return at once on failure and leave a global hook
    // pointing at locals that no longer exist.
    reenviarEmailNFSe = nullptr;
    ASSERT_EQ(enviados.size(), 3);
    EXPECT_TRUE(enviados[0].startsWith(QStringLiteral("3001 ")));
    EXPECT_TRUE(enviados[2].startsWith(QStringLiteral("3003 ")));
    EXPECT_TRUE(j.btnPreview->isEnabled());
}

} // namespace

#include "EdocImpressaoTest.moc"
