// The native window's trip tab over the demo's trip 13600: the MDF-e check of a trip or
// load, the buttons the marks set, the observation and undo checks, the undo stopping at
// a refused CT-e and the fuelling orders' pages; the load tab's trip lookup and commitment
// term.

#include "tests/edoc/native/EdocNativoViagemFixture.h"

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocServicos.h"
#include "edoc/native/U_eDoc_Nativo_Viagem.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/testing/ScriptedAnswerer.h"

#include <QPushButton>
#include <QTabWidget>

using namespace talvo;
using namespace talvo::edoc;
using talvo::test::JanelaNativaDemo;

namespace {

// Every test starts with trip 13600 selected under key 14 of clausula_in. Reports sent to the
// screen are generated at once and kept in paginas, where a test can read their items page by
// page.
class ViagemNativa : public JanelaNativaDemo {
protected:
    void SetUp() override
    {
        // Runs first, because the insert below needs the open database.
        JanelaNativaDemo::SetUp();
        nativo::registrarViagemNativa();
        executa(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (14, 13600)"));
        // The handler is static and captures this; TearDown removes it.
        report::Report::setScreenHandler([this](report::Report& r) { paginas.push_back(r.generate()); });
    }
    void TearDown() override
    {
        // The handler is emptied while the fixture still exists, so no later report can reach a
        // destroyed paginas.
        report::Report::setScreenHandler(report::Report::ScreenHandler());
        JanelaEdocNativo::TearDown();
    }

    // The window opened for the trips of key 14; `passo` runs while it is shown.
    void comViagem(ui::testing::ScriptedAnswerer& respostas, const std::function<void(TF_eDoc_Nativo&)>& passo)
    {
        // gerenciarViagem blocks until the window closes, so both answers are queued beforehand:
        // Ok for the certificate message, then the driver that runs passo and closes the window.
        TF_eDoc_Nativo& w = janela();
        bool mostrada = false;
        // the demo's company has no certificate file: the entry point says so first
        respostas.answerMessage(ui::mrOk);
        respostas.driveModal([&](QWidget& modal) {
            mostrada = true;
            passo(w);
            modal.close();
        });
        w.gerenciarViagem();
        // Without this check a window that never opened would skip passo and all its expectations,
        // and the test would still pass.
        EXPECT_TRUE(mostrada);
    }

    // Sets one row's mark through Edit and Post, the path a tick in the grid takes, and leaves the
    // cursor on that row. A failed ASSERT leaves only this helper, not the calling test.
    static void marca(TF_eDoc_Nativo& w, db::Query* lista, int idCte, int valor)
    {
        ASSERT_TRUE(lista->Locate(QStringLiteral("ID_CTE"), idCte));
        lista->Edit();
        lista->FieldByName(QStringLiteral("SEL"))->SetAsInteger(valor);
        lista->Post();
        (void)w;
    }
    // Writes 1 or 0 into each row, so marks from earlier steps do not survive; an empty list
    // unmarks everything. The cursor ends past the last row.
    static void marcaSo(TF_eDoc_Nativo& w, const QList<int>& ctes)
    {
        for (w.Q_Viagem->First(); !w.Q_Viagem->Eof(); w.Q_Viagem->Next()) {
            const int id = w.Q_Viagem->FieldByName(QStringLiteral("ID_CTE"))->AsInteger();
            w.Q_Viagem->Edit();
            w.Q_Viagem->FieldByName(QStringLiteral("SEL"))->SetAsInteger(ctes.contains(id) ? 1 : 0);
            w.Q_Viagem->Post();
        }
    }

    // romaneio and viagem are pasted into the SQL without quotes, so callers pass either digits or
    // the word NULL. The id is used as the manifest number too, because %1 appears twice.
    void manifesto(int id, const char* fechamento, const QString& romaneio, const QString& viagem)
    {
        executa(QStringLiteral("INSERT INTO talvo_fis.mdfe (id_mdfe, codigo_empresa, serie, numero_mdfe, situacao_mdfe, situacao_fechamento, "
                               "sequencial_romaneio, id_cte_viagem) VALUES (%1, 1, '1', %1, 'D', '%2', %3, %4)")
                    .arg(id)
                    .arg(QLatin1String(fechamento), romaneio, viagem));
    }

    // Joins id, situation and closed flag for each of the three CT-es: "13600D1" is CT-e 13600,
    // situation D, fechado 1. One string comparison therefore covers all three rows in id order.
    QString situacoesCTe()
    {
        return valor(QStringLiteral("SELECT LISTAGG(id_cte || situacao || fechado, ',') WITHIN GROUP (ORDER BY id_cte) FROM talvo_fis.cte "
                                    "WHERE id_cte IN (13600, 13601, 13602)"))
            .toString();
    }

    std::vector<report::Document> paginas;
};

} // namespace

// The method takes a load and a trip, with 0 for the one not given. When it finds manifests it
// replaces the SQL of Q_MDFe, reloads the list and may show the tab; the cases separate these
// effects.
TEST_F(ViagemNativa, TheMDFeCheckFindsTheTripsAndTheMasterLoadsClosedManifests)
{
    // load 13611 is shipped under master 13610, whose manifest 13621 is closed; trip 13600 has
    // a closed and an open manifest; load 13612 has only an open one
    executa(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre) VALUES (13610, 1, NULL)"));
    executa(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre) VALUES (13611, 1, 13610)"));
    executa(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre) VALUES (13612, 1, NULL)"));
    manifesto(13620, "F", QStringLiteral("NULL"), QStringLiteral("13600"));
    manifesto(13622, "A", QStringLiteral("NULL"), QStringLiteral("13600"));
    manifesto(13621, "F", QStringLiteral("13610"), QStringLiteral("NULL"));
    manifesto(13623, "A", QStringLiteral("13612"), QStringLiteral("NULL"));
    TF_eDoc_Nativo& w = janela();
    const int mdfe = w.PageControl1->indexOf(w.TabSheetMDFe);
    // Kept to show that a trip without manifests leaves the query untouched.
    const QString textoInicial = w.Q_MDFe->SQL().Text();
    // Gives an empty list both for a closed query and for an open one without rows; the comparison
    // of the SQL text below tells the two apart.
    const auto manifestos = [&w] {
        QStringList r;
        if (w.Q_MDFe->Active())
            for (w.Q_MDFe->First(); !w.Q_MDFe->Eof(); w.Q_MDFe->Next())
                r << w.Q_MDFe->FieldByName(QStringLiteral("ID_MDFE"))->AsString();
        return r;
    };

    // nothing for trip 13601: neither the text nor the tab change
    w.PageControl1->setTabVisible(mdfe, false);
    w.verificarMDFeViagem(0, 13601);
    EXPECT_EQ(w.Q_MDFe->SQL().Text(), textoInicial);
    EXPECT_FALSE(w.PageControl1->isTabVisible(mdfe));

    // Trip 13600 has 13620 closed and 13622 open, and only 13620 is listed. Load 13611 has no
    // manifest of its own and reaches 13621 through its master 13610.
    const struct {
        int romaneio, viagem;
        QStringList esperados;
        bool abaVisivel;
    } casos[] = {
        {0, 13600, {"13620"}, true},
        {13611, 0, {"13621"}, true},
        // the open manifest reloads the list empty and leaves the tab as it was
        {13612, 0, {}, false},
    };
    for (const auto& c : casos) {
        // Hidden again before each call, so a visible tab can only come from the case being run.
        w.PageControl1->setTabVisible(mdfe, false);
        w.verificarMDFeViagem(c.romaneio, c.viagem);
        EXPECT_EQ(manifestos(), c.esperados) << c.romaneio << "/" << c.viagem;
        EXPECT_EQ(w.PageControl1->isTabVisible(mdfe), c.abaVisivel) << c.romaneio << "/" << c.viagem;
        // The text is swapped in all three cases, even for 13612, whose list ends up empty.
        EXPECT_EQ(w.Q_MDFe->SQL().Text(), w.Q_MDFeRomaneioViagem->SQL().Text());
    }
    // the manifests come unmarked
    w.verificarMDFeViagem(0, 13600);
    EXPECT_EQ(w.Q_MDFe->FieldByName(QStringLiteral("SEL"))->AsInteger(), 0);
}

// The check runs from the movement of the list's cursor. The test closes the lookup query, moves,
// and takes a reopened query as proof that the check ran.
TEST_F(ViagemNativa, MovingInTheTripListChecksEachTripOnce)
{
    ui::testing::ScriptedAnswerer respostas;
    comViagem(respostas, [&](TF_eDoc_Nativo& w) {
        // Opening the window has already looked up the first trip and remembered it.
        EXPECT_EQ(w.v_sequencial_viagem_selecionada, 13600);
        // another CT-e of the same trip: no query
        w.Q_VerificaFatVia_MDFe->Close();
        // First and Next make the cursor move; both rows belong to trip 13600, the remembered one.
        w.Q_Viagem->First();
        w.Q_Viagem->Next();
        EXPECT_FALSE(w.Q_VerificaFatVia_MDFe->Active());
        // a row of another trip: looked up and remembered
        w.Q_Viagem->Edit();
        // Only the current second row gets trip 10800. Going back to First meets 13600 again, and
        // Next then reaches the changed row.
        w.Q_Viagem->FieldByName(QStringLiteral("ID_CTE_VIAGEM"))->SetAsInteger(10800);
        w.Q_Viagem->Post();
        w.Q_Viagem->First();
        w.Q_Viagem->Next();
        EXPECT_TRUE(w.Q_VerificaFatVia_MDFe->Active());
        EXPECT_EQ(w.v_sequencial_viagem_selecionada, 10800);
        // with the load tab shown the trip list never checks
        w.PageControl1->setTabVisible(w.PageControl1->indexOf(w.TabSheetRomaneio), true);
        // The first row belongs to 13600 while 10800 is remembered, so without the load tab this
        // move would reopen the query and change the remembered trip.
        w.Q_VerificaFatVia_MDFe->Close();
        w.Q_Viagem->First();
        EXPECT_FALSE(w.Q_VerificaFatVia_MDFe->Active());
        EXPECT_EQ(w.v_sequencial_viagem_selecionada, 10800);
    });
}

// The marks are taken away one at a time, so that a different CT-e becomes the last marked one:
// 13602, then 13601, then none, and at the end 13600 alone.
TEST_F(ViagemNativa, TheLastMarkedCTeSetsTheButtons)
{
    // 13602 a paper CT of a category issued outside the system
    executa(QStringLiteral("INSERT INTO talvo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual, documento_emitido_fora_sistema) "
                           "VALUES (13600, 'CTE EMITIDO EM OUTRO SISTEMA', 0, 1)"));
    executa(QStringLiteral("UPDATE talvo_fis.cte SET especie = 'CT', id_categoria_cte = 13600 WHERE id_cte = 13602"));
    ui::testing::ScriptedAnswerer respostas;
    comViagem(respostas, [&](TF_eDoc_Nativo& w) {
        // Lists the enabled buttons in the fixed order of the loop, so the expected lists must
        // follow the same order. The name is objectName, not the member's name.
        const auto ligados = [&w] {
            QStringList r;
            for (QPushButton* b : {w.btnEnvia, w.btnResolve, w.btnCancela, w.btnImprime, w.btnPreview, w.btnReenvia, w.btnExporta,
                                   w.btnInutiliza, w.btnEncerra, w.btnDocumentos, w.BtnCertificados, w.btnComprovante})
                if (b->isEnabled())
                    r << b->objectName();
            return r;
        };
        // The loop looks at twelve buttons and this list has eleven: BtnCertificados is expected
        // to stay off even for an electronic CT-e.
        const QStringList todos{"btnEnvia", "btnResolve", "btnCancela", "btnImprime", "btnPreview", "btnReenvia", "btnExporta",
                                "btnInutiliza", "btnEncerra", "btnDocumentos", "btnComprovante"};
        // every CT-e of the trip comes marked; a tick of the user reads the grid's marks again.
        // The paper CT last: print and preview, Cancela for its category, Comprovantes untouched.
        w.btnComprovante->setEnabled(false);
        // 13601 and 13602 remain marked, so the paper 13602 decides. The Comprovantes button was
        // switched off just before, and its absence shows that this path leaves it alone.
        marca(w, w.Q_Viagem, 13600, 0);
        EXPECT_EQ(ligados(), (QStringList{"btnCancela", "btnImprime", "btnPreview"}));
        EXPECT_TRUE(w.btnTermoCompromisso->isHidden());

        // the electronic 13601 last
        marca(w, w.Q_Viagem, 13602, 0);
        // Only 13601 is left, and the Comprovantes button is switched on again with the others.
        EXPECT_EQ(ligados(), todos);

        // no mark: every operation off
        marca(w, w.Q_Viagem, 13601, 0);
        EXPECT_EQ(ligados(), QStringList());

        // 13600 alone; key 1 holds the grid's marks
        marca(w, w.Q_Viagem, 13600, 1);
        EXPECT_EQ(ligados(), todos);
        // Key 1 must hold the current mark and nothing from the three marks removed before.
        EXPECT_EQ(valor(QStringLiteral("SELECT LISTAGG(numero, ',') WITHIN GROUP (ORDER BY numero) FROM talvo.clausula_in WHERE chave = 1")).toString(),
                  QStringLiteral("13600"));
    });
}

// Each refusal shows a message and leaves the handler as a SilentAbort. The messages are compared
// by their last entry, because the list also keeps those of the earlier steps.
TEST_F(ViagemNativa, ObservationsAndTheUndoRefuseBeforeChangingAnything)
{
    // Gives the trip one authorised CT-e beside two that are still "D", so a mixed selection can
    // be refused.
    executa(QStringLiteral("UPDATE talvo_fis.cte SET situacao = 'A' WHERE id_cte = 13602"));
    ui::testing::ScriptedAnswerer respostas;
    comViagem(respostas, [&](TF_eDoc_Nativo& w) {
        // the authorised 13602 comes unmarked: mark it beside 13600
        marca(w, w.Q_Viagem, 13602, 1);
        marcaSo(w, {13600, 13602});
        // The answer is queued before each handler is called, since the handler does not return
        // while its message is open.
        respostas.answerMessage(ui::mrOk);
        EXPECT_THROW(w.btnObservacoesViagemClick(w.btnObservacoesViagem), ui::SilentAbort);
        EXPECT_EQ(respostas.messages().back().text,
                  QStringLiteral("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!"));
        respostas.answerMessage(ui::mrOk);
        EXPECT_THROW(w.btnDesfazerFaturamentoCTeClick(w.btnDesfazerFaturamentoCTe), ui::SilentAbort);
        EXPECT_EQ(respostas.messages().back().text, QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!"));

        // With nothing marked, another message appears: the empty selection is refused for itself,
        // not for its situation.
        marcaSo(w, {});
        respostas.answerMessage(ui::mrOk);
        EXPECT_THROW(w.btnObservacoesViagemClick(w.btnObservacoesViagem), ui::SilentAbort);
        EXPECT_EQ(respostas.messages().back().text, QStringLiteral("Selecione um conhecimento para prosseguir!"));

        // the undo answered No: nothing changes, the buttons keep their state
        marcaSo(w, {13600, 13601});
        // Switches the buttons on first, so that finding btnEnvia enabled after the No tells that
        // the undo did not leave it off.
        w.habilitaBotoes(true, false);
        respostas.answerMessage(ui::mrNo);
        EXPECT_THROW(w.btnDesfazerFaturamentoCTeClick(w.btnDesfazerFaturamentoCTe), ui::SilentAbort);
        EXPECT_EQ(respostas.messages().back().text, QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"));
        EXPECT_TRUE(w.btnEnvia->isEnabled());
        // All three rows are as they were: both "D" CT-es still closed and the authorised one
        // untouched.
        EXPECT_EQ(situacoesCTe(), QStringLiteral("13600D1,13601D1,13602A1"));
    });
}

// The marked CT-es are undone one by one in list order, and the package's error passes through the
// handler to the caller. What was undone before the error stays undone.
TEST_F(ViagemNativa, TheUndoStopsAtTheFirstCTeThePackageRefuses)
{
    // the second of three is an authorised CT-e of another issuer: it passes the check, the
    // package refuses it
    executa(QStringLiteral("UPDATE talvo_fis.cte SET situacao = 'A', cte_importado_terceiro = 1 WHERE id_cte = 13601"));
    ui::testing::ScriptedAnswerer respostas;
    comViagem(respostas, [&](TF_eDoc_Nativo& w) {
        // All three are marked, so the refused 13601 has one CT-e before it and one after it.
        marcaSo(w, {13600, 13601, 13602});
        respostas.answerMessage(ui::mrYes);
        // A try block instead of EXPECT_THROW, because the text of the error is examined as well;
        // the failure line reports the case where nothing is thrown.
        try {
            w.btnDesfazerFaturamentoCTeClick(w.btnDesfazerFaturamentoCTe);
            ADD_FAILURE() << "the refusal did not reach the caller";
        } catch (const std::exception& e) {
            EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("autorizado ou cancelado")), -1) << e.what();
        }
        // 13600 was undone, its flag going from 1 to 0; 13601 was refused and keeps A1; 13602 was
        // not reached and keeps D1.
        EXPECT_EQ(situacoesCTe(), QStringLiteral("13600D0,13601A1,13602D1"));
        // One order of the trip no longer points to a CT-e, the trace of undoing 13600.
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo_fis.cte_viagem_pedido WHERE id_cte_viagem = 13600 AND id_cte IS NULL")).toInt(), 1);
        // The buttons have to come back on when the undo ends in an error too.
        EXPECT_TRUE(w.btnEnvia->isEnabled());
    });
}

// One report holds a page for each order. The dividing line appears on page 1 and not on page 2,
// and a selection without orders ends in a message instead of a report.
TEST_F(ViagemNativa, FuellingOrdersOnePerPageWithTheLineOnTheOddOnes)
{
    ui::testing::ScriptedAnswerer respostas;
    comViagem(respostas, [&](TF_eDoc_Nativo& w) {
        marcaSo(w, {13601});
        w.previewAbastecimentoViagem(false);
        // Fatal, since the reference below needs element 0; inside this lambda a failure ends only
        // the step, and the window is still closed.
        ASSERT_EQ(paginas.size(), 1u);
        const report::Document& doc = paginas[0];
        // orders 41 (cancelled) and 44 (billed) left out
        ASSERT_EQ(doc.pageCount(), 2);
        const auto texto = [&doc](int pagina, const char* nome) {
            for (const report::PageItem& i : doc.pages[std::size_t(pagina)].items)
                if (i.name == QLatin1String(nome))
                    return i.text;
            return QStringLiteral("<none>");
        };
        const struct {
            const char* nome;
            const char* pagina1;
            const char* pagina2;
        } campos[] = {
            {"ppDBCODIGO_ORDEM_ABASTECIMENTO", "00042", "00043"},
            {"ppDBRAZAO_SOCIAL_FORNECEDOR", "AUTO POSTO PANTANAL LTDA", "POSTO TREVO DE COXIM LTDA"},
            {"ppDBCIDADE_UF_FORNECEDOR", "CAMPO GRANDE - MS", "COXIM - MS"},
            {"ppDBQUANTIDADE", "COMPLETAR O TANQUE", "150 LITROS"},
            {"ppDBNUMERO_PLACA", "QAB1D23", "QAB1D23"},
            {"ppDBDESCRICAO_COMBUSTIVEL", "OLEO DIESEL S10", "OLEO DIESEL S10"},
            {"ppDBNOME_MOTORISTA", "MARCOS ANTONIO PEREIRA", "MARCOS ANTONIO PEREIRA"},
            {"ppDBCPF_MOTORISTA", "529.982.247-25", "529.982.247-25"},
            {"ppDBDESC_NOME_MOTORISTA", "Motorista: MARCOS ANTONIO PEREIRA", "Motorista: MARCOS ANTONIO PEREIRA"},
            {"ppDBDESC_CPF_MOTORISTA", "CPF: 529.982.247-25", "CPF: 529.982.247-25"},
            {"ppDBNOME_GERENTE", "RICARDO GOMES FERREIRA", "RICARDO GOMES FERREIRA"},
            {"ppDBP_ENDERECO_EMITENTE", "RODOVIA BR 163 KM 12, S/N, ZONA RURAL, CAMPO GRANDE - MS.",
             "RODOVIA BR 163 KM 12, S/N, ZONA RURAL, CAMPO GRANDE - MS."},
            {"ppDBP_CNPJ_INSCRICAO_EMITENTE", "CNPJ: 12.345.678/0001-95 Insc. Estadual: 28.345.678-1",
             "CNPJ: 12.345.678/0001-95 Insc. Estadual: 28.345.678-1"},
            {"ppLinhaDivisoria", "", "<none>"},
        };
        for (const auto& c : campos) {
            EXPECT_EQ(texto(0, c.nome), QString::fromUtf8(c.pagina1)) << c.nome;
            EXPECT_EQ(texto(1, c.nome), QString::fromUtf8(c.pagina2)) << c.nome;
        }
        // Writes an image of the first page into the source tree, only when the variable is set.
        // It must stay ahead of paginas.clear(), because doc refers to an element of that vector.
        if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT"))
            doc.pageImage(0, 1.0).save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/ordem_abastecimento_nativo.png"));

        // CT-e of manual categories only: the warning and nothing printed
        executa(QStringLiteral("UPDATE talvo_fis.categoria_cte SET documento_manual = 1 WHERE id_categoria_cte = 1"));
        // Emptied so that a page found afterwards can only come from the second preview; doc must
        // not be used from here on.
        paginas.clear();
        respostas.answerMessage(ui::mrOk);
        w.previewAbastecimentoViagem(false);
        EXPECT_TRUE(paginas.empty());
        EXPECT_EQ(respostas.messages().back().text, QStringLiteral("Não foi Encontrado Dados para a Impressão!"));
        // The path that prints nothing must leave the buttons enabled as well.
        EXPECT_TRUE(w.btnEnvia->isEnabled());
    });
}

// Works without the window: the orders are read with the tab's own SQL, loaded into the report,
// and each text is compared with its position in millimetres.
TEST_F(ViagemNativa, TheFuellingPageIsLaidOutAtTheFormsPositions)
{
    // Cancels one order so that a single one is left, which makes one row and one page.
    executa(QStringLiteral("UPDATE talvo_fis.cte_viagem_abastecimento SET data_cancelamento = SYSDATE WHERE codigo_abastecimento = 13602"));
    // The orders query is run here directly, so the CT-e it selects by has to be put under key 5
    // by hand.
    executa(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (5, 13600)"));
    nativo::AbaViagemDaJanela aba;
    const std::vector<QVariantMap> linhas = lerLinhas(sqlOrdensAbastecimento(), db.get());
    ASSERT_EQ(linhas.size(), 1u);
    // An empty image keeps the company logo out of the page.
    aba.abastecimento.logoEmpresa = [] { return QImage(); };
    aba.abastecimento.carregar(linhas);
    const report::Document doc = aba.abastecimento.ppRViagemAbastecimento.generate();
    ASSERT_EQ(doc.pageCount(), 1);
    // Half an A4 sheet: the full width of 210 mm and 297 / 2 = 148.5 mm of height.
    EXPECT_EQ(doc.pages[0].size, QSizeF(210, 148.5));
    QStringList textos;
    // Only text items are kept, and the date is left out because its value is not fixed by the
    // test. Each entry reads "x,y text" with two decimals.
    for (const report::PageItem& i : doc.pages[0].items)
        if (i.kind == report::PageItem::Text && i.name != QLatin1String("ppDBDATA"))
            textos << QStringLiteral("%1,%2 %3").arg(i.rect.x(), 0, 'f', 2).arg(i.rect.y(), 0, 'f', 2).arg(i.text);
    // margins 6.35 mm; the band's rows from the top: 27 title, 36 number, then one labelled
    // line every 7 mm from 45, the signatures at 115 and 120; the right signature starts
    // at half of the printable 197.3 mm less the 20 mm between the two, plus 20
    const QStringList esperado{
        "51.35,7.35 FRIGORIFICO SERRA AZUL LTDA",
        "51.35,13.35 RODOVIA BR 163 KM 12, S/N, ZONA RURAL, CAMPO GRANDE - MS.",
        "51.35,18.35 CNPJ: 12.345.678/0001-95 Insc. Estadual: 28.345.678-1",
        "51.35,23.35 Fone: ",
        "6.35,33.35 ORDEM DE ABASTECIMENTO",
        "6.35,42.35 Nº",
        "16.35,42.35 00042",
        "136.35,42.35 DATA:",
        "6.35,51.35 POSTO:",
        "39.35,51.35 AUTO POSTO PANTANAL LTDA",
        "6.35,58.35 LOCAL:",
        "39.35,58.35 CAMPO GRANDE - MS",
        "6.35,65.35 PLACAS:",
        "39.35,65.35 QAB1D23",
        "6.35,72.35 MOTORISTA:",
        "39.35,72.35 MARCOS ANTONIO PEREIRA",
        "6.35,79.35 CPF:",
        "39.35,79.35 529.982.247-25",
        "6.35,86.35 QUANTIDADE:",
        "39.35,86.35 COMPLETAR O TANQUE",
        "6.35,93.35 COMBUSTÍVEL:",
        "39.35,93.35 OLEO DIESEL S10",
        "6.35,100.35 Observação:",
        "6.35,121.35 Motorista: MARCOS ANTONIO PEREIRA",
        "6.35,126.35 CPF: 529.982.247-25",
        "115.00,121.35 FRIGORIFICO SERRA AZUL LTDA",
        "115.00,126.35 RICARDO GOMES FERREIRA",
    };
    // The title row at 27 lands on 27 + 6.35 = 33.35, and the right signature on 6.35 + (197.3 -
    // 20) / 2 + 20 = 115.00. Joining the lines makes a failure show the whole page, and it also
    // checks the order of the items.
    EXPECT_EQ(textos.join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
}

// The same window is used in three stages: the lookup of a load's trip, the scroll handler that
// skips a load already checked, and the commitment term printed for the marked notes.
TEST_F(ViagemNativa, TheLoadListFindsItsTripOnceAndPrintsTheTermOfItsLoads)
{
    // the notes of loads 1 and 2 of the demo, load 1's with a CT-e trip order
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc_Nativo& w = janela();
    // Ties the lowest outgoing note of load 1 to trip 13600 and CT-e 13600. Load 2 gets no such
    // row and so has no trip.
    executa(QStringLiteral("INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, sequencial_nota_saida, id_cte, id_cte_viagem_pedido) "
                           "SELECT 13600, 13650, MIN(sequencial_nota_saida), 13600, 13650 FROM talvo_mat.nota_saida WHERE sequencial_romaneio = 1"));
    // the trip list of a load without trip stays as it was
    w.v_id_viagem_romaneio = 7;
    // The 7 set above is no trip of the test: if it survives, a load without a trip did not write
    // to the field.
    w.verificaViagemRomaneio(2);
    EXPECT_EQ(w.v_id_viagem_romaneio, 7);
    EXPECT_EQ(w.v_sequencial_romaneio_viagem, 0);
    const int viagem = w.PageControl1->indexOf(w.TabSheetViagem);
    // Hidden first, so that the lookup of load 1 has to be what shows the tab.
    w.PageControl1->setTabVisible(viagem, false);
    w.verificaViagemRomaneio(1);
    EXPECT_EQ(w.v_id_viagem_romaneio, 13600);
    EXPECT_EQ(w.v_sequencial_romaneio_viagem, 1);
    EXPECT_TRUE(w.PageControl1->isTabVisible(viagem));
    ASSERT_TRUE(w.Q_Viagem->Active());
    EXPECT_TRUE(w.Q_Viagem->Locate(QStringLiteral("ID_CTE"), 13600));

    // the same load again: no query
    w.v_sequencial_romaneio_selecionado = 1;
    // Closed so that a lookup would be noticed: the handler would have to open it again.
    w.Q_VerificaFat_NFe_CTe->Close();
    // A one-row query stands in for the load list: the handler gets a dataset whose
    // SEQUENCIAL_ROMANEIO is 1, the load already set as selected.
    db::Query lista;
    lista.SetDatabase(db.get());
    lista.SQL().setLines({QStringLiteral("SELECT 1 SEQUENCIAL_ROMANEIO FROM DUAL")});
    lista.Open();
    w.Q_RomaneioAfterScroll(lista);
    EXPECT_FALSE(w.Q_VerificaFat_NFe_CTe->Active());

    // the commitment term: no template parameter, then three loads on three lines
    struct Termo : ImpressaoDocumento {
        // Points to a list of the test, because the object itself is handed over as a unique_ptr
        // and may be gone when the calls are examined.
        QList<QPair<double, QList<QPair<QString, QString>>>>* chamadas;
        void ImprimeDocumentoSemTela(double id, const QList<QPair<QString, QString>>& p) override { *chamadas << qMakePair(id, p); }
    };
    QList<QPair<double, QList<QPair<QString, QString>>>> chamadas;
    // The factory is a global hook that captures a local list, so it is cleared at the end of the
    // test.
    criarImpressaoDocumento = [&chamadas] {
        auto t = std::make_unique<Termo>();
        t->chamadas = &chamadas;
        return t;
    };
    // In the load list key 14 stands for loads; these two rows join the 13600 that SetUp put there
    // for the trip tests.
    executa(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) SELECT 14, sequencial_romaneio FROM talvo_ven.romaneio WHERE sequencial_romaneio IN (1, 2)"));
    executa(QStringLiteral("UPDATE talvo_ven.parametros SET id_documento_termo_compromisso = NULL"));
    {
        w.PageControl1->setCurrentWidget(w.TabSheetRomaneio);
        // The list has to be opened again to see the rows just added to key 14.
        w.Q_Romaneio->Close();
        w.Q_Romaneio->Open();
        // Closed so that the handler reads the parameter anew and finds it NULL.
        w.Q_ParametrosVendas->Close();
        respostas.answerMessage(ui::mrOk);
        EXPECT_THROW(w.btnTermoCompromissoClick(w.btnTermoCompromisso), ui::SilentAbort);
        EXPECT_EQ(respostas.messages().back().text,
                  QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais aba "
                                 "Faturamento. Verifique!"));
        executa(QStringLiteral("UPDATE talvo_ven.parametros SET id_documento_termo_compromisso = 11410"));
        // Closed once more, otherwise the open query would still hold the NULL from before the
        // update.
        w.Q_ParametrosVendas->Close();
        // nothing marked: nothing printed
        for (w.Q_Romaneio->First(); !w.Q_Romaneio->Eof(); w.Q_Romaneio->Next()) {
            w.Q_Romaneio->Edit();
            w.Q_Romaneio->FieldByName(QStringLiteral("SEL"))->SetAsInteger(0);
            w.Q_Romaneio->Post();
        }
        // With all marks at 0 the handler returns without an exception and without asking for a
        // document.
        w.btnTermoCompromissoClick(w.btnTermoCompromisso);
        EXPECT_TRUE(chamadas.isEmpty());
        // every note marked, one of them moved to a third load
        ASSERT_GE(valor(QStringLiteral("SELECT COUNT(*) FROM talvo_mat.nota_saida WHERE sequencial_romaneio = 1 AND id_nota_fiscal IS NOT NULL")).toInt(), 2);
        // Moves the highest invoiced note of load 1 to load 13612. The count checked above
        // guarantees that load 1 keeps at least one, so the marked notes span loads 1, 2 and
        // 13612.
        executa(QStringLiteral("UPDATE talvo_mat.nota_saida SET sequencial_romaneio = 13612 WHERE sequencial_nota_saida = "
                               "(SELECT MAX(sequencial_nota_saida) FROM talvo_mat.nota_saida WHERE sequencial_romaneio = 1 AND id_nota_fiscal IS NOT NULL)"));
        w.b_SelecionarTodosClick(w.b_SelecionarTodos);
        w.btnTermoCompromissoClick(w.btnTermoCompromisso);
    }
    // One document covers all the loads, however many notes are marked.
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].first, 11410);
    // Several notes of one load give its number once, and the numbers are separated by CR LF.
    // value(0) yields an empty pair instead of failing when there is no parameter.
    EXPECT_EQ(chamadas[0].second.value(0).second.toStdString(), "1\r\n2\r\n13612");
    // Comparing the whole list also shows that this is the only parameter passed.
    EXPECT_EQ(chamadas[0].second, (QList<QPair<QString, QString>>{{QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("1\r\n2\r\n13612")}}));
    // Removes the factory before the list it refers to goes out of scope.
    criarImpressaoDocumento = nullptr;
}
