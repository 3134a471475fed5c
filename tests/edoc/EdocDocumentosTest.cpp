// The financial documents of the document window's selection over the demo database: the
// route, the trade-bill statement and layout, the split into trade bills and slips, the
// check of the selection, the return voucher and the pending delivery receipts.

#include "edoc/U_eDocDocumentos.h"
#include "edoc/U_eDocPlugBoleto.h"
#include "finance/receivables/slips/U_EdocImpressaoBoleto.h"
#include "frame/U_RotinasBanco.h"
#include "platform/report/Report.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/edoc/EdocDialogFixture.h"

using namespace talvo;
using namespace talvo::edoc;

namespace {

// Runs the document window's logic without the window: each callback that the window would supply
// is replaced by a lambda that returns a member of the fixture or notes the call in a list. Tests
// set the members, click once or more and compare the lists.
class Documentos : public test::EdocDialogFixture {
protected:
    void SetUp() override
    {
        // The schema must exist before the demo rows can be loaded.
        EdocDialogFixture::SetUp();
        database::applyDemoData(db->connection());
        // the note's own charge species decides: NF-e 1 and 5 slips, NF-e 2 a trade bill
        executa(QStringLiteral("UPDATE talvo_ven.pedido SET id_especie_cobranca = NULL"));
        // Puts the three notes in a state that passes the selection check and does not count as a
        // return. Each test then changes just the field it is about.
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A', forma_emissao = '1', origem = 'NS' "
                               "WHERE id_nota_fiscal IN (1, 2, 5)"));
        // Previews are generated and their names noted in order instead of being shown. The
        // handler is static and captures this, so TearDown has to remove it before the fixture is
        // gone.
        report::Report::setScreenHandler([this](report::Report& r) {
            r.generate();
            vistos << r.name;
        });
        boletos = std::make_unique<BoletosPlugBoleto>(db.get());
        boletos->abaAtiva = [] { return AbaBoleto::NFe; };
        // Reads the member at the time of the call, so a test can change it after SetUp. The
        // callbacks for homologation, branch and layout work the same way.
        boletos->notaAtual = [this] { return notaAtual; };
        boletos->homologacaoBoletos = [this] { return homologado; };
        // Stands in for the sending to the service: it walks the titles handed over and notes
        // their sequence numbers.
        boletos->enviarBoletos = [this](db::DataSet& titulos, db::Query&, finance::MemoPlugBoleto*) {
            for (titulos.First(); !titulos.Eof(); titulos.Next())
                registrados << titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsString();
        };
        boletos->consultarBoleto = [](db::DataSet&, const QString&, const QString&, const QString&) {};
        boletos->imprimeBoletoGerado = [](double, bool) {};
        // Takes boletos by reference, so that object must be created first and outlive this one.
        docs = std::make_unique<DocumentosFinanceiros>(*boletos, db.get());
        docs->abaTransporte = [] { return false; };
        docs->habilitaBotoes = [this](bool h) { botoes << (h ? QStringLiteral("on") : QStringLiteral("off")); };
        // Reads the notes that seleciona stored under key 1. The fixture keeps the query, so the
        // returned pointer is good only until the next call replaces it.
        docs->selecionarNFe = [this] {
            selecao = consulta(QStringLiteral(
                "SELECT id_nota_fiscal, numero_documento, serie, situacao, chave_acesso, forma_emissao, origem, codigo_empresa "
                "FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal IN (SELECT numero FROM talvo.clausula_in WHERE chave = 1) "
                "ORDER BY id_nota_fiscal"));
            return selecao.get();
        };
        // Starts again from the first row wherever the query stands, and leaves it at the end.
        docs->notasSelecionadas = [](db::Query* q) {
            std::vector<NotaSelecionada> notas;
            for (q->First(); !q->Eof(); q->Next()) {
                NotaSelecionada n;
                n.id_nota_fiscal = q->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger();
                n.numero_documento = q->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString();
                n.situacao = q->FieldByName(QStringLiteral("SITUACAO"))->AsString();
                n.forma_emissao = q->FieldByName(QStringLiteral("FORMA_EMISSAO"))->AsString();
                notas.push_back(n);
            }
            return notas;
        };
        docs->ramoAtividade = [this](double) { return ramo; };
        docs->layoutDuplicata = [this] { return layout; };
        docs->gerarBoletos = [this](finance::TF_eDocImpressaoBoleto& janela) {
            // One entry for each slip run: company, whether only missing slips are sent, DE for a
            // return or a dash, and the notes under key 9. For example "1 0 - [1,5]" is company 1,
            // flag off, no return, notes 1 and 5. Key 9 has to be read here, as it is empty again
            // once the click is over.
            gerados << QStringLiteral("%1 %2 %3 [%4]")
                           .arg(janela.Empresa)
                           .arg(janela.EnviaBoletoApenasSeNaoExistir())
                           .arg(janela.NotaDevolucao ? "DE" : "-")
                           .arg(chave(9).join(QLatin1Char(',')));
            return true;
        };
    }

    void TearDown() override { report::Report::setScreenHandler({}); }

    void seleciona(std::initializer_list<int> notas)
    {
        // Clearing key 1 first makes the new list replace the earlier selection instead of adding
        // to it.
        frame::LimpaClausulaIn(1);
        for (int n : notas)
            frame::InsereClausulaIn(1, n);
    }

    QStringList chave(int c)
    {
        QStringList l;
        // Sorted, so the expected texts do not depend on the order of insertion.
        auto q = consulta(QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = %1 ORDER BY numero").arg(c));
        for (; !q->Eof(); q->Next())
            l << q->Fields()[0]->AsString();
        return l;
    }

    // Turns the silent abort into a flag that the test can check; another exception still fails
    // the test. The flag is only set here, so a test has to reset it before a second click whose
    // outcome it checks.
    void clica()
    {
        try {
            docs->btnDocumentosClick();
        } catch (const ui::SilentAbort&) {
            abortou = true;
        }
    }

    // The run keeps its working lists of notes under keys 7, 8 and 9. They must be empty
    // afterwards, even after an abort, or the next click would start with notes of the previous
    // one.
    void semChaves()
    {
        for (int c : {7, 8, 9})
            EXPECT_TRUE(chave(c).isEmpty()) << c;
    }

    // Declared before docs and so destroyed after it, because docs holds a reference to it.
    std::unique_ptr<BoletosPlugBoleto> boletos;
    std::unique_ptr<DocumentosFinanceiros> docs;
    std::unique_ptr<db::Query> selecao;
    double notaAtual = 999999;
    bool homologado = true;
    bool abortou = false;
    QString ramo = QStringLiteral("FRIG");
    QString layout;
    QStringList vistos, gerados, botoes, registrados;
};

} // namespace

TEST_F(Documentos, TheConfiguredTradeBillLayoutDecidesWhatPrints)
{
    struct Caso {
        const char* layout;
        const char* vistos;   // previews, in order
        const char* gerados;  // the slip run
        const char* mensagem; // the one message, icon first
        bool aborta;
    };
    // An empty layout prints no trade bill, yet the slips of notes 1 and 5 still go out. The name
    // is compared without outer spaces or case, so " padrao " gives the standard report. The two
    // layouts that fail show an error and the slips follow all the same, while a layout that is
    // not accepted aborts before the slip run.
    const Caso casos[] = {
        {"", "", "1 0 - [1,5]", nullptr, false},
        {" padrao ", "ppRpDuplicata", "1 0 - [1,5]", nullptr, false},
        {"ex_edoc_impressao_duplicata_zoltara", "", "1 0 - [1,5]",
         "E Não foi possível executar a impressão da(s) duplicata(s)!", false},
        {"EX_IMPRESSAO_DUPLICATA_OSTROVA", "", "1 0 - [1,5]",
         "E Não foi possível executar a impressão da(s) duplicata(s)!", false},
        {"ex_impressao_duplicata_zoltara", "", "",
         "W Layout de Duplicata (EX_IMPRESSAO_DUPLICATA_ZOLTARA) não homologado para o eDoc! Verifique os parametros de "
         "configuração do sistema.",
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.layout);
        ui::testing::ScriptedAnswerer respostas;
        // An answer is queued only where the case expects a message.
        if (c.mensagem)
            respostas.answerMessage(ui::mrOk);
        vistos.clear();
        gerados.clear();
        botoes.clear();
        abortou = false;
        layout = QString::fromUtf8(c.layout);
        // Notes 1 and 5 are charged by slip and note 2 by trade bill, so each click has work for
        // both branches.
        seleciona({1, 2, 5});
        clica();
        EXPECT_EQ(abortou, c.aborta);
        EXPECT_EQ(vistos.join(u','), QString::fromUtf8(c.vistos));
        EXPECT_EQ(gerados.join(u';'), QString::fromUtf8(c.gerados));
        QStringList mensagens;
        // The first letter stands for the icon: E for an error, W for the rest.
        for (const auto& m : respostas.messages())
            mensagens << QString(m.icon == ui::MessageIcon::Error ? QLatin1Char('E') : QLatin1Char('W')) + u' ' + m.text;
        EXPECT_EQ(mensagens.join(u'\n'), c.mensagem ? QString::fromUtf8(c.mensagem) : QString());
        // The buttons must come back on in the aborted case too, or the window would stay locked.
        EXPECT_EQ(botoes, (QStringList{QStringLiteral("off"), QStringLiteral("on")}));
        semChaves();
    }
}

TEST_F(Documentos, ReturnsOfEntryCountOnlyByTheCompanysParameter)
{
    // NF-e 5 a return of entry: left out of key 7 unless the parameter is on, and then the
    // slip window is told so.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET origem = 'DE' WHERE id_nota_fiscal = 5"));
    // The flag follows the last row the split saw (the newest outgoing note).
    struct Caso {
        const char* parametro;
        std::initializer_list<int> notas;
        const char* gerados;
    };
    // Without a parameter row the result is the same as with "0". With "1", notes 1 and 5 both
    // reach the run but the flag stays off, and note 5 alone sets it. With "0" and note 5 alone
    // nothing is left, so no slip run starts.
    const Caso casos[] = {
        {nullptr, {1, 5}, "1 0 - [1]"},
        {"0", {1, 5}, "1 0 - [1]"},
        {"1", {1, 5}, "1 0 - [1,5]"},
        {"1", {5}, "1 0 DE [5]"},
        {"0", {5}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(c.parametro ? c.parametro : "none")).arg(c.notas.size()).toStdString());
        // Removes the row of the previous case, so that a null parameter really means no row at
        // all.
        executa(QStringLiteral("DELETE FROM talvo_mat.parametro_materiais"));
        if (c.parametro)
            executa(QStringLiteral("INSERT INTO talvo_mat.parametro_materiais (codigo_empresa, devolucao_entrada_boleto) "
                                   "VALUES (1, %1)").arg(QString::fromLatin1(c.parametro)));
        ui::testing::ScriptedAnswerer respostas;
        gerados.clear();
        seleciona(c.notas);
        clica();
        EXPECT_EQ(gerados.join(u';'), QString::fromLatin1(c.gerados));
        // Returns are left out without telling the user.
        EXPECT_TRUE(respostas.messages().empty());
    }
}

TEST_F(Documentos, TheSelectionCheckComesAfterTheTradeBills)
{
    // NF-e 2 in typing sent normally: its trade bill is previewed, then the check refuses.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 2"));
    layout = QStringLiteral("PADRAO");
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    seleciona({1, 2});
    clica();
    EXPECT_TRUE(abortou);
    EXPECT_EQ(vistos, QStringList{QStringLiteral("ppRpDuplicata")});
    // Note 1 is authorised, but one refused note stops the slips of the whole selection.
    EXPECT_TRUE(gerados.isEmpty());
    ASSERT_EQ(respostas.messages().size(), 1u);
    // The text names the document number 1002, not the id 2 used in the selection.
    EXPECT_EQ(respostas.messages()[0].text,
              "Não é permitido a impressão dos Documentos da(s) nota(s) 1002 pois somente é permitido a impressão de "
              "Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! ");
    semChaves();

    // issued in a contingency form it passes
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET forma_emissao = '5' WHERE id_nota_fiscal = 2"));
    // clica only sets the flag, so the abort of the first click has to be cleared. The note keeps
    // situation D; only its form of issue has changed.
    abortou = false;
    clica();
    EXPECT_FALSE(abortou);
}

TEST_F(Documentos, SettledTitlesAndAFailedHomologationPrintNoSlips)
{
    seleciona({5});
    // Settles the titles of note 5, which leaves no open title to print a slip for.
    executa(QStringLiteral("UPDATE talvo_fin.titulo_receber SET data_baixa = SYSDATE WHERE sequencial_nota_saida = 5"));
    {
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        clica();
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, "Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser "
                                                "feito direto no programa de Títulos a Receber.");
    }
    // Opens the titles again, so that the homologation is the only thing left to stop the slips.
    executa(QStringLiteral("UPDATE talvo_fin.titulo_receber SET data_baixa = NULL WHERE sequencial_nota_saida = 5"));
    homologado = false;
    ui::testing::ScriptedAnswerer respostas;
    clica();
    // A failed homologation shows no message here, in contrast to the settled titles.
    EXPECT_TRUE(respostas.messages().empty());
    // Neither list nor flag was reset between the clicks, so these two checks cover both of them.
    EXPECT_TRUE(gerados.isEmpty());
    EXPECT_FALSE(abortou);
}

TEST_F(Documentos, TheRouteOfTheDefaultAccountComesFirst)
{
    ui::testing::ScriptedAnswerer respostas;
    seleciona({5});
    // Makes note 5 the current one, which is also the only one selected.
    notaAtual = 5;
    // a registered account: the titles go to the service and nothing else is printed
    executa(QStringLiteral("UPDATE talvo_fin.conta_corrente SET id_conta_plugboleto = 'c1' WHERE sequencial_conta_corrente = 1"));
    clica();
    // The sequence numbers of the three titles of note 5, in the order in which they were handed
    // over.
    EXPECT_EQ(registrados, (QStringList{QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}));
    // another remittance type: nothing at all
    registrados.clear();
    // The registration is cleared in the same statement, so the second click depends on the
    // remittance type alone.
    executa(QStringLiteral("UPDATE talvo_fin.conta_corrente SET id_conta_plugboleto = NULL, tipo_remessa = 'XX' "
                           "WHERE sequencial_conta_corrente = 1"));
    clica();
    EXPECT_TRUE(registrados.isEmpty());
    EXPECT_TRUE(gerados.isEmpty());
    EXPECT_TRUE(vistos.isEmpty());
    // The list covers both clicks: each route ends before the buttons are even switched off.
    EXPECT_TRUE(botoes.isEmpty());
    EXPECT_TRUE(respostas.messages().empty());
}

TEST_F(Documentos, TheTradeBillStatementFollowsTheBranchAndTheLoadList)
{
    struct Caso {
        const char* ramo;
        const char* distribuir;
        bool comissao3; // an order of the load list whose agent has commission type 3
        const char* consulta;
    };
    // Branch OUTR gets the plain statement although its load list has C and commission type 3. For
    // FRIG the outcome changes with these two: N without the commission gives MetodoC, C with it
    // gives Marchant. SOAP gets the statement without titles.
    const Caso casos[] = {
        {"OUTR", "C", true, "Q_Impressao_Duplicata"},
        {"FRIG", "N", false, "Q_Impressao_Duplicata_MetodoC"},
        {"SOAP", "N", true, "Q_DuplicataSemTitulo"},
        {"FRIG", "C", true, "Q_Duplicata_Marchant"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.consulta);
        ui::testing::ScriptedAnswerer respostas;
        ramo = QString::fromLatin1(c.ramo);
        executa(QStringLiteral("UPDATE talvo_ven.romaneio SET distribuir = '%1' WHERE sequencial_romaneio = 1")
                    .arg(QString::fromLatin1(c.distribuir)));
        // Clears the agent's row from the previous case; otherwise the second case, which wants
        // none, would still find type 3.
        executa(QStringLiteral("DELETE FROM talvo_fin.representante_comissao"));
        executa(QStringLiteral("UPDATE talvo_ven.pedido SET codigo_representante = 7 WHERE sequencial_pedido = 1"));
        if (c.comissao3)
            executa(QStringLiteral("INSERT INTO talvo_fin.representante_comissao (codigo_representante, codigo_tipo_comissao) "
                                   "VALUES (7, 3)"));
        seleciona({1});
        clica();
        // The layout is empty here, so no trade bill is previewed, but the statement is chosen all
        // the same. The expected query is found by name among the siblings of
        // Q_Impressao_Duplicata, and the texts are compared.
        EXPECT_EQ(docs->sql_impressao_duplicata,
                  docs->duplicatas.Q_Impressao_Duplicata->parent()->findChild<db::Query*>(QString::fromLatin1(c.consulta))
                      ->SQL().Text());
    }
}

TEST_F(Documentos, TheVoucherOfTheLastSelectedNoteAndThePendingReceipts)
{
    // Return bulletins of the incoming note of NF-e 5: unused credit (found), used credit,
    // and a refund instead of a credit; NF-e 1's unused credit is not the last note's.
    executa(QStringLiteral("INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, valor_total, "
                           "id_nota_fiscal, codigo_empresa) VALUES (90001, 7001, '2', 321.45, 5, 1)"));
    executa(QStringLiteral("INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, valor_total, "
                           "id_nota_fiscal, codigo_empresa) VALUES (90002, 7002, '2', 99.00, 1, 1)"));
    // The outgoing note is 5 in each bulletin, so what ties a bulletin to a note here is the
    // incoming note: 90001 belongs to NF-e 5 and 90002 to NF-e 1.
    auto boletim = [this](int id, int entrada, const char* opcao, int usado) {
        executa(QStringLiteral("INSERT INTO talvo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_saida, "
                               "sequencial_nota_entrada, opcao_devolucao, voucher_utilizado) VALUES (%1, 5, %2, '%3', %4)")
                    .arg(id)
                    .arg(entrada)
                    .arg(QString::fromLatin1(opcao))
                    .arg(usado));
    };
    // Each of the three bulletins misses one condition: 11 hangs on the other note, 12 is already
    // used, 13 is a refund.
    boletim(11, 90002, "C", 0);
    boletim(12, 90001, "C", 1);
    boletim(13, 90001, "D", 0);
    ui::testing::ScriptedAnswerer respostas;
    seleciona({1, 5});
    clica();
    EXPECT_TRUE(vistos.isEmpty()); // no unused credit for NF-e 5, no pending receipts asked for
    // The first bulletin that meets all conditions: note 5, credit, not used.
    boletim(14, 90001, "C", 0);
    vistos.clear();
    clica();
    EXPECT_EQ(vistos, QStringList{QStringLiteral("ppVoucher")});
    // Binds the note and opens the query by hand, to read the page itself and not just the name of
    // the preview.
    docs->QVoucher->ParamByName(QStringLiteral("ID_NOTAFISCAL"))->SetAsFloat(5);
    docs->QVoucher->Open();
    const QString pagina = docs->ppVoucher->generate().textDump();
    // Bulletin 14, incoming note 7001, document 1005 and the value 321.45 written with a decimal
    // comma.
    for (const char* t : {"VOUCHER", "14", "7001", "1005", "321,45"})
        EXPECT_TRUE(pagina.contains(QString::fromUtf8(t))) << t << "\n" << pagina.toStdString();
    docs->QVoucher->Close();

    // Pending receipts of the customers of load list 1 (customers 1, 2, 3) for company 1,
    // which asks for notes that left at least 10 days ago.
    executa(QStringLiteral("UPDATE talvo_ven.parametros SET imprime_canhoto_pendente_fat = 1, canhoto_pendente_dias = 10 "
                           "WHERE codigo_empresa = 1"));
    // note 1 came back signed, note 2 has a receipt row without its number (still pending)
    executa(QStringLiteral("INSERT INTO talvo_mat.nota_saida_canhoto (sequencial_nota_saida, numero_canhoto) VALUES (1, 'C-1')"));
    executa(QStringLiteral("INSERT INTO talvo_mat.nota_saida_canhoto (sequencial_nota_saida, numero_canhoto) VALUES (2, NULL)"));
    // the demo's other notes of these customers go to company 2, which does not ask
    executa(QStringLiteral("UPDATE talvo_mat.nota_saida SET codigo_empresa = 2 WHERE sequencial_nota_saida > 6 "
                           "AND codigo_empresa = 1"));
    // note 4 left five days ago: not yet pending
    executa(QStringLiteral("UPDATE talvo_mat.nota_saida SET data_saida = TRUNC(SYSDATE) - 5 WHERE sequencial_nota_saida = 4"));
    // Key 14 holds the load lists whose customers are asked about. It was not filled for the
    // clicks above, so no receipts report came up there.
    frame::LimpaClausulaIn(14);
    frame::InsereClausulaIn(14, 1);
    vistos.clear();
    clica();
    // Bulletin 14 is still unused, so the voucher comes again, ahead of the receipts.
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("ppVoucher"), QStringLiteral("ppRelatorio")}));
    QStringList notas;
    // Runs the statement that the click left in Q_Relatorio through a query of the test's own, to
    // see which notes the report lists.
    auto r = consulta(docs->Q_Relatorio->SQL().Text());
    for (; !r->Eof(); r->Next())
        notas << r->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString();
    // 3 is cancelled, 6 is of another customer
    EXPECT_EQ(notas, (QStringList{QStringLiteral("1002"), QStringLiteral("1005")}));
}
