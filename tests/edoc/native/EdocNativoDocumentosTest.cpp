// The native window's Documents and Certificates buttons over the demo's notes: the
// registration route, every selected note under key 7, the per-plant trade bills reaching
// the library's export with the notes under key 0, the pallet voucher of the last note,
// the transport documents' key 16 and the certificate window once per note.

#include "tests/edoc/native/EdocNativoFixture.h"

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocDocumentos.h"
#include "edoc/U_eDocPlugBoleto.h"
#include "edoc/native/U_eDoc_Nativo_Viagem.h"
#include "platform/plugin/ExportMacros.h"
#include "platform/plugin/ExportTable.h"
#include "platform/plugin/PrintForm.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/testing/ScriptedAnswerer.h"

#include <QPushButton>
#include <QTabWidget>

using namespace talvo;
using namespace talvo::edoc;
using talvo::test::JanelaEdocNativo;

namespace {

// What the stand-in trade-bill routine saw when it was called.
struct ChamadaDuplicata {
    // Name the form reports for itself; the test expects F_Nota_Faturada.
    QString forma;
    QString sql;
    // Content of key 0 copied while the routine runs. It has to be taken then, because the test
    // expects the key to be empty again once the click returns.
    QStringList chave0;
    // True only when the three named queries and the text file F are all found on the form; one
    // missing object makes it false.
    bool consultas = false;
    // Stays empty when the form offers no Q_Nota_Fiscal.
    QString romaneio;
};
// Kept at file scope because the export is a bare function pointer with no room for a fixture.
// SetUp clears it, and so does each row of the trade-bill test, so calls never add up between
// cases.
std::vector<ChamadaDuplicata> chamadasDuplicata;

// Follows the routine signature of one untyped argument and only records what it is given: it
// prints nothing, and its findings are checked after the click returns.
void duplicataOstrova(void* variavel)
{
    // The argument is the address of a PrintForm pointer, not the form itself, so it takes two
    // steps to reach the form. Casting straight to PrintForm* would read the pointer's own storage
    // as an object.
    auto* forma = *static_cast<plugin::PrintForm**>(variavel);
    ChamadaDuplicata c;
    c.forma = forma->formName();
    c.sql = forma->field(QStringLiteral("sql_impressao_duplicata")).toString();
    // Each lookup gives a pointer, and the chain of && turns them into one bool, stopping at the
    // first null.
    c.consultas = forma->query(QStringLiteral("Q_Impressao_Duplicata")) && forma->query(QStringLiteral("Q_VerificaMarchant"))
                  && forma->query(QStringLiteral("Q_DuplicataSemTitulo")) && forma->textFile(QStringLiteral("F"));
    if (db::Query* nota = forma->query(QStringLiteral("Q_Nota_Fiscal")))
        c.romaneio = nota->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString();
    // Opens its own query by database name instead of using the form's, so it sees key 0 as any
    // separate query in the program would.
    db::Query q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().setLines({QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = 0 ORDER BY numero")});
    q.Open();
    for (; !q.Eof(); q.Next())
        c.chave0 << q.Fields()[0]->AsString();
    chamadasDuplicata.push_back(c);
}

} // namespace

namespace talvo::plugin {

// This program's library exports: one trade-bill routine of the plants' names.
const ExportTable& ownExports()
{
    // The name is what ties this entry to a layout: ex_impressao_duplicata_ostrova is found here,
    // while the ZOLTARA layout of the test has no entry and ends in the "could not print" message.
    // The static is built on the first call and lives until the program ends.
    static const ExportTable tabela({ExportEntry{"ex_impressao_duplicata_ostrova", ExportKind::PrintA,
                                                 reinterpret_cast<void*>(&duplicataOstrova), nullptr}});
    return tabela;
}

} // namespace talvo::plugin

#include "tests/edoc/native/EdocNativoViagemFixture.h"

using talvo::test::JanelaNativaDemo;

namespace {

// Runs the window's Documents over chosen notes while screen reports, slips and title
// registrations are recorded in lists instead of being shown, generated or sent.
class DocumentosNativos : public JanelaNativaDemo {
protected:
    void SetUp() override
    {
        // The base goes first, since the updates below need its demo database.
        JanelaNativaDemo::SetUp();
        // as the manager window's tests: NF-e 1 and 5 go with slips, NF-e 2 with a trade bill
        executa(QStringLiteral("UPDATE talvo_ven.pedido SET id_especie_cobranca = NULL"));
        // All three notes start in the same state, A with issue form 1 and origin NS, so a test
        // only has to change the one column it is about.
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A', forma_emissao = '1', origem = 'NS' "
                               "WHERE id_nota_fiscal IN (1, 2, 5)"));
        // The handler is static and captures this fixture, which is why TearDown has to take it
        // away again. Pages are kept by report name, so a second run of a report replaces its
        // page, while vistos gains an entry for every run.
        report::Report::setScreenHandler([this](report::Report& r) {
            paginas[r.name] = r.generate().textDump();
            vistos << r.name;
        });
        chamadasDuplicata.clear();
    }
    void TearDown() override
    {
        // An empty handler replaces the one holding this fixture before the fixture goes; a report
        // run by a later test would otherwise call into a destroyed object.
        report::Report::setScreenHandler(report::Report::ScreenHandler());
        JanelaNativaDemo::TearDown();
    }

    // The window's Documents run over these notes, its slips recorded instead of generated.
    std::unique_ptr<nativo::DocumentosDaJanela> documentos(TF_eDoc_Nativo& w, QList<int> notas, const QString& layout)
    {
        // The caller owns the result. Its hooks hold a reference to the window and this fixture,
        // so it must not outlive either of them.
        auto d = nativo::documentosDaJanela(w);
        // The list is captured by value because the hook runs on a later click, when the parameter
        // is gone. Clearing key 1 first lets a test click twice without piling up rows, and the
        // close and open make the query read the new ones.
        d->documentos->selecionarNFe = [&w, notas] {
            frame::LimpaClausulaIn(1);
            for (int n : notas)
                frame::InsereClausulaIn(1, n);
            w.Q_NFeSelecionada->Close();
            w.Q_NFeSelecionada->Open();
            return w.Q_NFeSelecionada;
        };
        d->documentos->layoutDuplicata = [layout] { return layout; };
        // Notes what key 9 holds at this moment as one entry per run: notes 1 and 5 give the
        // single entry "1,5". Returning true reports the slips as generated.
        d->documentos->gerarBoletos = [this](finance::TF_eDocImpressaoBoleto&) {
            gerados << chave(9).join(u',');
            return true;
        };
        d->boletos->homologacaoBoletos = [] { return true; };
        // Walks the whole title set and keeps each number, so nothing leaves the test and a
        // non-empty list proves that registration was reached.
        d->boletos->enviarBoletos = [this](db::DataSet& titulos, db::Query&, finance::MemoPlugBoleto*) {
            for (titulos.First(); !titulos.Eof(); titulos.Next())
                registrados << titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsString();
        };
        return d;
    }

    // Lists the numbers held under one key as text, in ascending order, so that comparisons do not
    // depend on the order of insertion. An unused key gives an empty list.
    QStringList chave(int c)
    {
        QStringList l;
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = %1 ORDER BY numero").arg(c)});
        q.Open();
        for (; !q.Eof(); q.Next())
            l << q.Fields()[0]->AsString();
        return l;
    }

    // Report names in the order shown, one joined entry per slip run, and one entry per registered
    // title.
    QStringList vistos, gerados, registrados;
    QMap<QString, QString> paginas;
};

} // namespace

// Runs one window through four layout names and checks the report shown, the slips, the message
// and the library calls for each.
TEST_F(DocumentosNativos, TheTradeBillLayoutNamesAndThePlantsRoutineReadingKeyZero)
{
    struct Caso {
        const char* layout;
        const char* vistos;
        const char* gerados;
        const char* mensagem;
        int chamadas; // of the library's trade-bill routine
    };
    // The built-in layout shows a report, and the exported name calls the routine once. ZOLTARA
    // passes the name check but is not exported, so the message appears and the slips 1,5 are
    // still generated. The last name fails the check itself, which aborts before any slip; its
    // message shows the name in capitals although the layout is in small letters.
    const Caso casos[] = {
        {"padrao", "ppRpDuplicata", "1,5", nullptr, 0},
        {"ex_impressao_duplicata_ostrova", "", "1,5", nullptr, 1},
        {"EX_EDOC_IMPRESSAO_DUPLICATA_ZOLTARA", "", "1,5", "Não foi possível executar a impressão da(s) duplicata(s)!", 0},
        {"ex_duplicata_da_planta", "", "",
         "Layout de Duplicata (EX_DUPLICATA_DA_PLANTA) não homologado para o eDoc! Verifique os parametros de configuração do sistema.", 0},
    };
    TF_eDoc_Nativo& w = janela();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.layout);
        // A new answerer for each row keeps messages()[0] tied to that row.
        ui::testing::ScriptedAnswerer respostas;
        if (c.mensagem)
            respostas.answerMessage(ui::mrOk);
        vistos.clear();
        gerados.clear();
        chamadasDuplicata.clear();
        auto d = documentos(w, {1, 2, 5}, QString::fromLatin1(c.layout));
        bool abortou = false;
        // The abort is caught here so that the checks on emptied keys and the enabled button also
        // run for the refused layout.
        try {
            d->documentos->btnDocumentosClick();
        } catch (const ui::SilentAbort&) {
            abortou = true;
        }
        EXPECT_EQ(abortou, QByteArray(c.layout) == "ex_duplicata_da_planta");
        EXPECT_EQ(vistos.join(u','), QString::fromLatin1(c.vistos));
        EXPECT_EQ(gerados.join(u';'), QString::fromLatin1(c.gerados));
        EXPECT_EQ(respostas.messages().empty() ? QString() : respostas.messages()[0].text,
                  c.mensagem ? QString::fromUtf8(c.mensagem) : QString());
        // Has to be an ASSERT, because the block below indexes the first call.
        ASSERT_EQ(int(chamadasDuplicata.size()), c.chamadas);
        if (c.chamadas) {
            // the routine got the notes with trade bills under key 0 and an invoiced-notes form
            const ChamadaDuplicata& ch = chamadasDuplicata[0];
            // Notes 1 and 5 go with slips, so of the selection 1, 2, 5 only note 2 is left for the
            // trade-bill routine.
            EXPECT_EQ(ch.chave0, QStringList{QStringLiteral("2")});
            EXPECT_EQ(ch.forma, QStringLiteral("F_Nota_Faturada"));
            EXPECT_EQ(ch.sql, d->documentos->sql_impressao_duplicata);
            EXPECT_FALSE(ch.sql.isEmpty());
            EXPECT_TRUE(ch.consultas);
            EXPECT_EQ(ch.romaneio, valor(QStringLiteral("SELECT sequencial_romaneio FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1")).toString());
        }
        // Holds for all four rows, including the aborted one: rows left under these keys would
        // leak into the next run.
        for (int k : {0, 7, 8, 9})
            EXPECT_TRUE(chave(k).isEmpty()) << k;
        EXPECT_TRUE(w.btnDocumentos->isEnabled());
    }
}

// Gives each selected note a voucher and expects just one report, that of note 5, the last in the
// selection.
TEST_F(DocumentosNativos, EveryNoteGoesUnderKeySevenAndThePalletVoucherIsTheLastNotes)
{
    // NF-e 5 a return of entry: the native window keeps it with the others
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET origem = 'DE' WHERE id_nota_fiscal = 5"));
    // The quantity is ten times the note's own sequence number, so the printed figure alone tells
    // whose voucher it is.
    executa(QStringLiteral("INSERT INTO talvo_ven.vale_pallet (id_vale_pallet, sequencial_nota_saida, quantidade_pallet) "
                           "SELECT 13600 + sequencial_nota_saida, sequencial_nota_saida, 10 * sequencial_nota_saida FROM talvo_mat.nota_saida "
                           "WHERE id_nota_fiscal IN (1, 2, 5)"));
    TF_eDoc_Nativo& w = janela();
    ui::testing::ScriptedAnswerer respostas;
    auto d = documentos(w, {1, 2, 5}, QString());
    d->documentos->btnDocumentosClick();
    // Note 5 keeps its slip although its origin is now DE.
    EXPECT_EQ(gerados, QStringList{QStringLiteral("1,5")});
    EXPECT_EQ(vistos, QStringList{QStringLiteral("ValePallet")});
    const QString pagina = paginas.value(QStringLiteral("ValePallet"));
    const QString notaCinco = valor(QStringLiteral("SELECT nota_saida FROM talvo_mat.nota_saida WHERE id_nota_fiscal = 5")).toString();
    const QString quantidade = valor(QStringLiteral("SELECT 10 * sequencial_nota_saida FROM talvo_mat.nota_saida WHERE id_nota_fiscal = 5")).toString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("ppDBTextNota \"%1\"").arg(notaCinco))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("ppDBTextQuantidade \"%1\"").arg(quantidade))) << pagina.toStdString();
    EXPECT_TRUE(respostas.messages().empty());

    // a voucher of no pallets prints nothing
    executa(QStringLiteral("UPDATE talvo_ven.vale_pallet SET quantidade_pallet = 0"));
    vistos.clear();
    d->documentos->btnDocumentosClick();
    EXPECT_TRUE(vistos.isEmpty());
}

// Once the account carries a registration id, the titles go to the registration hook, and neither
// slips nor the trade-bill report are produced, even though note 2 is selected and a layout is
// set.
TEST_F(DocumentosNativos, ARegisteredAccountOnlyRegistersTheTitles)
{
    executa(QStringLiteral("UPDATE talvo_fin.conta_corrente SET id_conta_plugboleto = 'c1' WHERE sequencial_conta_corrente = 1"));
    TF_eDoc_Nativo& w = janela();
    ui::testing::ScriptedAnswerer respostas;
    auto d = documentos(w, {1, 2, 5}, QStringLiteral("PADRAO"));
    // Stand in for the window's own state, which this test does not set up: the current note is 5
    // and the NF-e tab is active.
    d->boletos->notaAtual = [] { return 5.0; };
    d->boletos->abaAtiva = [] { return AbaBoleto::NFe; };
    d->documentos->btnDocumentosClick();
    EXPECT_FALSE(registrados.isEmpty());
    EXPECT_TRUE(gerados.isEmpty());
    EXPECT_TRUE(vistos.isEmpty());
    EXPECT_TRUE(respostas.messages().empty());
}

// Two CT-e come in under key 15 and one is unmarked; only the marked one, 13600, may reach key 16.
TEST_F(DocumentosNativos, TransportTabsHandTheMarkedCTeToTheDocumentWindow)
{
    executa(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (15, 13600)"));
    executa(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (15, 13601)"));
    TF_eDoc_Nativo& w = janela();
    w.PageControl1->setCurrentWidget(w.TabSheetCTe);
    w.Q_Cte->Open();
    // If the row were not found, the edit below would unmark some other CT-e, so the test stops
    // here.
    ASSERT_TRUE(w.Q_Cte->Locate(QStringLiteral("ID_CTE"), 13601));
    w.Q_Cte->Edit();
    w.Q_Cte->FieldByName(QStringLiteral("SEL"))->SetAsInteger(0);
    w.Q_Cte->Post();
    QStringList vistosPelaJanela;
    // Key 16 is read inside the hook, at the point where the document window would open.
    nativo::mostrarImpressaoDocumentosNativo = [&](TF_eDoc_Nativo&) { vistosPelaJanela = chave(16); };
    ui::testing::ScriptedAnswerer respostas;
    w.btnDocumentosClick(w.btnDocumentos);
    // The hook refers to local variables, so it is removed before they go out of scope.
    nativo::mostrarImpressaoDocumentosNativo = nullptr;
    EXPECT_EQ(vistosPelaJanela, QStringList{QStringLiteral("13600")});
    EXPECT_TRUE(vistos.isEmpty());
    EXPECT_TRUE(w.btnDocumentos->isEnabled());
}

// Compares the opened certificates with the window's own selection, in order and number, then
// checks that one refused note stops them all.
TEST_F(DocumentosNativos, CertificatesOpenOncePerAuthorisedNote)
{
    executa(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (14, 1)"));
    // Puts every note of load 1 in the state that passes the check, whatever the demo data held.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A', forma_emissao = '1' WHERE id_nota_fiscal IN "
                           "(SELECT id_nota_fiscal FROM talvo_mat.nota_saida WHERE sequencial_romaneio = 1)"));
    // Records its note only when the print dialog is run, so a window that is created but never
    // shown would not count.
    struct Certificado : ICertificadoInspecao {
        QList<int>* abertos;
        int nota;
        void ExecutaDialogoImpressao() override { *abertos << nota; }
    };
    QList<int> abertos;
    criarCertificadoInspecao = [&abertos](QWidget*, int nota) {
        auto c = std::make_unique<Certificado>();
        c->abertos = &abertos;
        c->nota = nota;
        return c;
    };
    TF_eDoc_Nativo& w = janela();
    w.PageControl1->setCurrentWidget(w.TabSheetRomaneio);
    w.Q_Romaneio->Open();
    w.b_SelecionarTodosClick(w.b_SelecionarTodos);
    QList<int> esperados;
    db::Query* selecao = w.selecionarNFe();
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        esperados << selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger();
    // With fewer than two notes, "once per note" could not be told from "once per click".
    ASSERT_GE(esperados.size(), 2);
    ui::testing::ScriptedAnswerer respostas;
    w.BtnCertificadosClick(w.BtnCertificados);
    EXPECT_EQ(abertos, esperados);

    // a note in typing sent normally: the warning names it and no window opens
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = %1").arg(esperados.last()));
    abertos.clear();
    respostas.answerMessage(ui::mrOk);
    EXPECT_THROW(w.BtnCertificadosClick(w.BtnCertificados), ui::SilentAbort);
    EXPECT_TRUE(abertos.isEmpty());
    // The warning quotes the document number, not the internal id the selection works with.
    const QString numero = valor(QStringLiteral("SELECT numero_documento FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(esperados.last())).toString();
    EXPECT_EQ(respostas.messages().back().text,
              QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) %1 pois somente é permitido a impressão de "
                             "Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! ").arg(numero));
    // The factory captures a local list by reference and would dangle after the test.
    criarCertificadoInspecao = nullptr;
}
