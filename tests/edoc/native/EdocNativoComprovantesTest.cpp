// The native window's delivery receipts and stub list: which selected notes print, the
// two copies of each block of thirteen items, the totals and payment receipt of a note's
// last block, and a stub page per load.

#include "edoc/U_eDoc_Impressao_Comprovantes.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/edoc/native/EdocNativoFixture.h"

#include <QCheckBox>

using namespace talvo;

namespace {

// The real window with only the choice of notes replaced: a test sets the ids and does not have to
// mark rows in a grid.
class JanelaComprovantes : public edoc::TF_eDoc_Nativo {
public:
    using TF_eDoc_Nativo::TF_eDoc_Nativo;
    QList<int> notas;
    // Writes the ids to list 1 and opens the window's own query again, so the code under test
    // reads real rows. An empty list gives an open query without rows, the "nothing selected"
    // case.
    db::Query* selecionarNFe() override
    {
        frame::LimpaClausulaIn(1);
        for (int id : notas)
            frame::InsereClausulaIn(1, id);
        // A query left open from an earlier click would keep its old rows, and one test clicks
        // three times with different notes.
        Q_NFeSelecionada->Close();
        Q_NFeSelecionada->Open();
        return Q_NFeSelecionada;
    }
};

// One report as it was sent. The pages are generated during the call and kept here, so the checks
// do not need the report afterwards.
struct Enviado {
    QString relatorio;
    bool visualiza = false;
    report::Document documento;
};

class ComprovantesNativos : public test::JanelaEdocNativo {
protected:
    void SetUp() override
    {
        // The base comes first: it provides the folder and the database that the lines below use.
        JanelaEdocNativo::SetUp();
        // Turns on the payment receipt checked in the first test. It is set before the window
        // opens its sales parameters below.
        executa(QStringLiteral("UPDATE talvo_ven.parametros SET imprime_recibo_pgto_entrega = 1 WHERE codigo_empresa = 1"));
        executa(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_motorista, nome_motorista, placa_veiculo) "
                               "VALUES (13701, 1, 55, 'JOAO DA ESTRADA', 'ABC1D23')"));
        // A second load, without driver or plate, so that notes can fall on two different loads.
        executa(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (13702, 1)"));
        w = std::make_unique<JanelaComprovantes>(nullptr, pasta, pasta);
        // The parameters are kept per company, so the company is set before they are opened.
        w->vCodigoEmpresa = 1;
        w->abrirParametrosVendas();
        // Takes the place of the preview or printer: the report is drawn into pages and nothing is
        // shown.
        w->enviarRelatorio = [this](report::Report& r, bool visualiza) { enviados.push_back({r.name, visualiza, r.generate()}); };
    }
    void TearDown() override
    {
        // The window goes first, while the base fixture it was built on still stands.
        w.reset();
        JanelaEdocNativo::TearDown();
    }

    // A note of `itens` lines of one box at 100.00, the last at `ultimo`, on a load list.
    void nota(int id, const char* situacao, int itens, double ultimo, int romaneio, const char* especie = "NFe")
    {
        // valor_total is fixed at 1, so a printed total such as 1.234,50 can only come from the
        // items. The id also serves as the document number, which is what the messages and stubs
        // show.
        executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, especie, serie, numero_documento, "
                               "situacao, forma_emissao, id_entidade_dest, nome_dest, valor_total, data_emissao, chave_acesso) "
                               "VALUES (%1, 1, 'A', '%2', '1', %1, '%3', 1, 2, 'ACOUGUE BOI GORDO LTDA', 1, TO_DATE('2026-11-20', 'YYYY-MM-DD'), '%4')")
                    .arg(id)
                    .arg(QLatin1String(especie), QLatin1String(situacao), QString(44, QLatin1Char('3'))));
        // This row ties the note to its load, from which the receipt takes driver and plate.
        executa(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_romaneio) "
                               "VALUES (%1, %1, 1, %1, %2)")
                    .arg(id)
                    .arg(romaneio));
        for (int i = 1; i <= itens; ++i)
            executa(QStringLiteral("INSERT INTO talvo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao, unidade_medida, "
                                   "quantidade, quantidade_volumes, valor_unitario) VALUES (%1, %2, 'P%3', 'CORTE %3', 'CX', 1, 1, %4)")
                        .arg(id * 100 + i)
                        .arg(id)
                        .arg(i)
                        .arg(i == itens ? ultimo : 100.0, 0, 'f', 2));
    }

    // Gives the texts of the items with one name on a page, counted from 0, in the order they were
    // drawn. Blank texts are skipped, so an empty result means the item is missing or prints
    // nothing.
    QStringList textos(const report::Document& d, int pagina, const char* nome) const
    {
        QStringList t;
        for (const report::PageItem& i : d.pages[std::size_t(pagina)].items)
            if (i.name == QLatin1String(nome) && !i.text.isEmpty())
                t << i.text;
        return t;
    }

    // Has to be called before the click, since it only prepares what happens when the options
    // dialog opens. The two choices are captured by value because the lambda runs after this
    // method has returned.
    void escolher(ui::testing::ScriptedAnswerer& respostas, bool comprovante, bool canhotos)
    {
        respostas.driveModal<edoc::TF_eDoc_Impressao_Comprovantes>([=](edoc::TF_eDoc_Impressao_Comprovantes& e) {
            e.cbxComprovanteEntrega->setChecked(comprovante);
            e.cbxRelacaoCanhotos->setChecked(canhotos);
            // Leaves the dialog by its preview button, hence the visualiza flag expected as true.
            e.B_VisualizaClick(nullptr);
        });
    }

    std::unique_ptr<JanelaComprovantes> w;
    std::vector<Enviado> enviados;
};

TEST_F(ComprovantesNativos, EachBlockOfThirteenPrintsTwiceWithTheTotalsOnTheLast)
{
    // Twelve lines at 100.00 and one at 34.50.
    nota(13701, "A", 13, 34.5, 13701);   // 1,234.50 in one block
    // Fourteen lines are one more than a block holds, so the second block has a single item; the
    // total is 13 times 100.00 plus 10.00, or 1,310.00.
    nota(13702, "A", 14, 10, 13701);     // two blocks
    w->notas = {13701, 13702};
    ui::testing::ScriptedAnswerer respostas;
    escolher(respostas, true, false);
    w->btnComprovanteClick(nullptr);
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(enviados[0].relatorio, QStringLiteral("ppComprovante"));
    EXPECT_TRUE(enviados[0].visualiza);
    const report::Document& d = enviados[0].documento;
    // One page for the first note and two for the second. A wrong count stops the test before the
    // page indexes below are used.
    ASSERT_EQ(d.pageCount(), 3);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(textos(d, p, "ppLabel387"), (QStringList{"1a. Via", "2a. Via"})) << p;
    // Thirteen items in each of the two copies.
    EXPECT_EQ(textos(d, 0, "ppDBCODIGO_PRODUTO").size(), 26);
    EXPECT_EQ(textos(d, 1, "ppDBCODIGO_PRODUTO").size(), 26);
    EXPECT_EQ(textos(d, 2, "ppDBCODIGO_PRODUTO"), (QStringList{"P14", "P14"}));
    // Page 1 is the first block of the second note: block 1 of 2, shown once in each copy.
    EXPECT_EQ(textos(d, 1, "ppLabel368") + textos(d, 1, "ppLabel415"), (QStringList{"1", "1", "2", "2"}));
    // the dots on a block before the last, the totals on the last
    EXPECT_EQ(textos(d, 1, "ppLabel366"), (QStringList{"......", "......"}));
    EXPECT_TRUE(textos(d, 1, "ppDBVALOR_TOTAL_GERAL").isEmpty());
    EXPECT_EQ(textos(d, 2, "ppDBVALOR_TOTAL_GERAL"), (QStringList{"1.310,00", "1.310,00"}));
    EXPECT_EQ(textos(d, 0, "ppDBVALOR_TOTAL_GERAL"), (QStringList{"1.234,50", "1.234,50"}));
    // the header of the load's driver and plate
    EXPECT_EQ(textos(d, 0, "ppDBMOTORISTA"), (QStringList{"55 - JOAO DA ESTRADA", "55 - JOAO DA ESTRADA"}));
    EXPECT_EQ(textos(d, 0, "ppDBPLACA"), (QStringList{"ABC1D23", "ABC1D23"}));
    // the payment receipt once per note, under its last block
    EXPECT_EQ(textos(d, 0, "ppMemoRecebemos"),
              QStringList{"Recebemos de ACOUGUE BOI GORDO LTDA (78.912.345/0001-09) a importância de R$ 1.234,50 referente à nota fiscal acima."});
    // Page 1 is not the last block of its note, so it has neither the receipt's text nor its
    // heading.
    EXPECT_TRUE(textos(d, 1, "ppMemoRecebemos").isEmpty());
    EXPECT_TRUE(textos(d, 1, "ppLabelRecibo").isEmpty());
    EXPECT_EQ(textos(d, 2, "ppLabelRecibo"), QStringList{"RECIBO"});
    // both copies of a block share the page, the second below the first
    double y1 = -1, y2 = -1;
    // -1 means "not found yet": the first label fills y1 and a later one y2. If the second copy
    // were missing, y2 would stay at -1 and the comparison below would fail.
    for (const report::PageItem& i : d.pages[0].items)
        if (i.name == QLatin1String("ppLabel387"))
            (y1 < 0 ? y1 : y2) = i.rect.top();
    EXPECT_GT(y2, y1 + 100);
}

// Three clicks on one window: some notes refused, all refused, none selected. Each block has its
// own answerer, so its message count starts at zero.
TEST_F(ComprovantesNativos, NotesThatFailTheCheckAreLeftOutAndTheOthersPrint)
{
    nota(13711, "A", 2, 50, 13701);
    nota(13712, "D", 2, 50, 13701);                     // typing, normal form: refused
    nota(13713, "P", 2, 50, 13701);
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET forma_emissao = 2 WHERE id_nota_fiscal = 13713")); // contingency passes
    nota(13714, "A", 1, 7.5, 13702);
    nota(13715, "A", 1, 9, 13702, "NF");                // no NF-e: no stub
    {
        w->notas = {13711, 13712, 13713, 13714, 13715};
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        // Only the stub list is ticked, so a single report is expected.
        escolher(respostas, false, true);
        w->btnComprovanteClick(nullptr);
        ASSERT_EQ(respostas.messages().size(), 1u);
        // Only 13712 is named. 13715 passes the status check and simply gets no stub, so it is
        // missing from the pages without a message.
        EXPECT_EQ(respostas.messages()[0].text,
                  QStringLiteral("Os Documentos 13712 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!\r"
                                 "OS outros Documentos Selecionados foram impressos!"));
        ASSERT_EQ(enviados.size(), 1u);
        const report::Document& d = enviados[0].documento;
        EXPECT_EQ(enviados[0].relatorio, QStringLiteral("ppCanhotos"));
        // a page per load
        ASSERT_EQ(d.pageCount(), 2);
        // 13711 and 13713 share load 13701 and so share a page; 13714 is alone on the other load.
        EXPECT_EQ(textos(d, 0, "ppDBNUMERO"), (QStringList{"No. 13711", "No. 13713"}));
        EXPECT_EQ(textos(d, 0, "ppDBSEQUENCIAL_ROMANEIO"), QStringList{"13701"});
        EXPECT_EQ(textos(d, 1, "ppDBNUMERO"), QStringList{"No. 13714"});
        EXPECT_EQ(textos(d, 1, "ppDBSERIE"), QStringList{"SÉRIE : 1"});
        EXPECT_EQ(textos(d, 1, "ppLabelSistema"), QStringList{"Mervane Software"});
    }
    {
        // nothing left to print: the warning alone
        enviados.clear();
        w->notas = {13712};
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        // No dialog answer was prepared: with no note left, the run has to end at the message.
        w->btnComprovanteClick(nullptr);
        ASSERT_EQ(respostas.messages().size(), 1u);
        // The closing sentence about the other documents is missing, as there are none.
        EXPECT_EQ(respostas.messages()[0].text,
                  QStringLiteral("Os Documentos 13712 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"));
        EXPECT_TRUE(enviados.empty());
    }
    {
        enviados.clear();
        // With no ids the query has no rows, and the message is a different one from the refusal.
        w->notas = {};
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        w->btnComprovanteClick(nullptr);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Nenhum Documento Selecionado para Impressão do Comprovante!"));
        EXPECT_TRUE(enviados.empty());
    }
}

TEST_F(ComprovantesNativos, AnErrorOfTheRunIsWrittenInRedToTheLog)
{
    nota(13721, "A", 1, 10, 13701);
    w->notas = {13721};
    // Dropped after the window is set up, so that the failure comes during the click.
    executa(QStringLiteral("DROP TABLE talvo_fin.titulo_receber"));
    ui::testing::ScriptedAnswerer respostas;
    escolher(respostas, true, false);
    // The error does not leave the click: it ends in the window's log, and no report is sent.
    w->btnComprovanteClick(nullptr);
    EXPECT_TRUE(enviados.empty());
    const QString log = w->RichProgresso->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("ORA-00942: table or view does not exist"))) << log.toStdString();
}

} // namespace
