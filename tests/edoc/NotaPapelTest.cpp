// Paper invoices of companies without NF-e: the selection check, the print of each note
// with its category's stored layout, the mark after each printed note, where a run stops,
// the cancellation of one printed note and the panel's enabling rule.

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDocNotaPapel.h"
#include "edoc/U_eDocValidaNumeroNota.h"
#include "tests/edoc/EdocDialogFixture.h"

#include "platform/dataaware/Controls.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/report/Report.h"

#include <QPushButton>
#include <QScopeGuard>

using namespace talvo;
using namespace talvo::edoc;

namespace {

// A stored layout: a title with its name, the note's footer, its total in English words
// and its load's driver, one line per item.
QString campo(const QString& nome, int topo, const QString& coluna)
{
    // Each arg call fills the lowest numbered marker left, so the order nome, topo, coluna is
    // fixed by the text above. A nome that itself held "%2" would be filled by the next call.
    return QStringLiteral("{\"type\":\"dbText\",\"name\":\"%1\",\"left\":0,\"top\":%2,\"width\":170,\"height\":6,"
                          "\"dataSource\":\"RBpp_NotaFiscal\",\"field\":\"%3\",\"displayFormat\":\"\"}")
        .arg(nome)
        .arg(topo)
        .arg(coluna);
}

QString layout(const QString& marca)
{
    // The four fields start at 14, 20, 26 and 32 and are 6 high, so the last ends at 38, inside
    // the title band's height of 40 and below the footer, which takes 8 to 14.
    const QString titulo = campo(QStringLiteral("Ingles"), 14, QStringLiteral("VALOR_TOTAL_EXTENSO_INGLES")) + QLatin1Char(',')
        + campo(QStringLiteral("Motorista"), 20, QStringLiteral("NOME_MOTORISTA")) + QLatin1Char(',')
        + campo(QStringLiteral("Rg"), 26, QStringLiteral("RG_MOTORISTA")) + QLatin1Char(',')
        + campo(QStringLiteral("Endereco"), 32, QStringLiteral("ENDERECO_MOTORISTA"));
    // The two texts go in with a single arg call, which fills both markers in one pass, so a
    // percent sign inside marca or titulo is not taken for a marker. The layout calls itself "X"
    // in its JSON, while the tests expect jobs named PADRAO and EXPORTA, the texts stored in the
    // descricao column.
    return QStringLiteral(
               "{\"format\":\"talvo-report\",\"version\":1,\"name\":\"X\",\"title\":\"X\",\"printIfEmpty\":true,"
               "\"page\":{\"paper\":\"A4\",\"width\":180,\"height\":180,\"orientation\":\"portrait\","
               "\"margins\":{\"left\":5,\"top\":5,\"right\":5,\"bottom\":5}},"
               "\"body\":{\"dataSource\":\"RBpp_ItemNota\",\"bands\":["
               "{\"kind\":\"title\",\"name\":\"Titulo\",\"height\":40,\"components\":["
               "{\"type\":\"label\",\"name\":\"Marca\",\"left\":0,\"top\":0,\"width\":100,\"height\":6,\"text\":\"%1\"},"
               "{\"type\":\"dbText\",\"name\":\"Rodape\",\"left\":0,\"top\":8,\"width\":170,\"height\":6,"
               "\"dataSource\":\"RBpp_NotaFiscal\",\"field\":\"RODAPE\",\"displayFormat\":\"\"},%2]},"
               "{\"kind\":\"detail\",\"name\":\"Detalhe\",\"height\":6,\"components\":[{\"type\":\"dbText\",\"name\":"
               "\"Item\",\"left\":0,\"top\":0,\"width\":170,\"height\":6,\"dataSource\":\"\",\"field\":\"DESC_ITEM\","
               "\"displayFormat\":\"\"}]}],\"groups\":[]}}")
        .arg(marca, titulo);
}

// Generates the report and flattens it to "name=text" entries, page by page in the order of the
// page items. Lines, images and other kinds of item are left out, but an empty text would be kept.
// An entry absent from the result therefore means that the generated page has no such text item.
QStringList textos(report::Report& r)
{
    QStringList t;
    const report::Document d = r.generate();
    for (const auto& pagina : d.pages)
        for (const auto& item : pagina.items)
            if (item.kind == report::PageItem::Text)
                t << item.name + QLatin1Char('=') + item.text;
    return t;
}

// Company 1 without NF-e; notes 101 and 102 of category 10 (layout "PADRAO"), 103 of
// category 20 (layout "EXPORTA"), 104 of category 30 without a layout, 105 already
// printed. Each note has one item; the items of another note are left out of each.
class NotaPapelTest : public test::EdocDialogFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because every insert below goes through the database it
        // provides. The rows go in from the company down to the notes, so that each row points to
        // ones already there.
        EdocDialogFixture::SetUp();
        executa(QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, endereco, numero, cidade, uf, cnpj) "
                               "VALUES (1, 'FRIGORIFICO PAPEL', 'RUA A', '10', 'ASUNCION', 'EX', '80012345')"));
        executa(QStringLiteral("INSERT INTO talvo_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 0)"));
        executa(QStringLiteral("INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero, cidade, uf) "
                               "VALUES (7, 'CLIENTE SA', '44556677', 'AV B', '200', 'LUQUE', 'EX')"));
        // The third value is the layout id. Rows 1 and 2 are stored further down and no row has id
        // 0, which is how category 30 comes to have no layout. Its description, SEM LAYOUT, shows
        // up again in the message that the missing-layout test expects.
        for (auto [id, desc, lay] : {std::tuple{10, "VENDA", 1}, std::tuple{20, "EXPORTACAO", 2}, std::tuple{30, "SEM LAYOUT", 0}})
            executa(QStringLiteral("INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, "
                                   "id_layout_nota_fiscal) VALUES (%1, '%2', %3)")
                        .arg(id)
                        .arg(QString::fromLatin1(desc))
                        .arg(lay));
        // Load 5's driver is employee 40; employee 41 must not show. Load 6 has only a typed name.
        executa(QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, rg_inscricao, endereco, numero) "
                               "VALUES (400, 'JUAN PEREZ', '4455667', 'CALLE C', '30')"));
        executa(QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, rg_inscricao, endereco, numero) "
                               "VALUES (401, 'OTRO CHOFER', '999', 'CALLE Z', '1')"));
        executa(QStringLiteral("INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (40, 'JUAN PEREZ', 400)"));
        executa(QStringLiteral("INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (41, 'OTRO CHOFER', 401)"));
        // The load carries both an employee and a typed name, and they differ on purpose: the
        // printed page must show JUAN PEREZ, from employee 40, and not DIGITADO. Load 6 has a null
        // employee, so its typed name is the one expected on paper.
        executa(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_motorista, nome_motorista) "
                               "VALUES (5, 1, 40, 'DIGITADO')"));
        executa(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_motorista, nome_motorista) "
                               "VALUES (6, 1, NULL, 'CARLOS SOLO')"));
        modelo(1, QStringLiteral("PADRAO"), layout(QStringLiteral("LAYOUT PADRAO")));
        modelo(2, QStringLiteral("EXPORTA"), layout(QStringLiteral("LAYOUT EXPORTA")));
        // Notes 101 and 103 share category 10 and load 5; 102 is the one in category 20 and on
        // load 6, so printing 101 and 102 covers both layouts and both kinds of driver. 105 is the
        // only note that starts as printed ("A"), the others start in typing ("D").
        for (auto [nota, categoria, situacao, romaneio] :
             {std::tuple{101, 10, "D", 5}, std::tuple{102, 20, "D", 6}, std::tuple{103, 10, "D", 5},
              std::tuple{104, 30, "D", 5}, std::tuple{105, 10, "A", 5}})
            nota_(nota, categoria, QString::fromLatin1(situacao), romaneio);
    }

    void modelo(int id, const QString& nome, const QString& conteudo)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({QStringLiteral("INSERT INTO talvo_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) "
                                         "VALUES (:id, :descricao, :layout)")});
        q.ParamByName(QStringLiteral("id"))->SetAsInteger(id);
        q.ParamByName(QStringLiteral("descricao"))->SetAsString(nome);
        // The layout is bound as UTF-8 bytes instead of a string, so the column receives the
        // encoded JSON as it stands. Binding it as a parameter also spares the quotes in the JSON
        // from any escaping.
        q.ParamByName(QStringLiteral("layout"))->SetValue(conteudo.toUtf8());
        q.ExecSQL();
    }

    // Note n: NF-e row n, outgoing note n + 1000 of the given load, one item "PRODUTO n".
    void nota_(int n, int categoria, const QString& situacao, int romaneio)
    {
        // The same n serves as NF-e id and note number, and n + 1000 as the key of the outgoing
        // note. For n = 101 this row is 1101 and points to NF-e row 101, which points back to 1101
        // through sequencial_nota. The total of 100 is what prints as ONE HUNDRED DOLLARS.
        executa(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, codigo_cliente, "
                               "sequencial_categoria_pedido, sequencial_romaneio, total_produtos, valor_total, id_nota_fiscal, origem) "
                               "VALUES (%1, 1, %2, 7, %3, %4, 100, 100, %2, 'P')")
                    .arg(n + 1000)
                    .arg(n)
                    .arg(categoria)
                    .arg(romaneio));
        executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, "
                               "tipo_documento, especie, serie, numero_documento, valor_total, situacao) "
                               "VALUES (%1, 1, 'NS', %2, 1, 'NF', '1', %1, 100, '%3')")
                    .arg(n)
                    .arg(n + 1000)
                    .arg(situacao));
        // The quantity here is 3 KG, while the outgoing item below has 2. The two differ so that
        // the printed line "2 UNID. PRODUTO 101 3,00 KG." shows which row each number came from;
        // with equal quantities a swap would go unnoticed.
        executa(QStringLiteral("INSERT INTO talvo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, quantidade, "
                               "unidade_medida, descricao, valor_unitario, valor_total, aliquota_icms, valor_icms) "
                               "VALUES (%1, %1, 55, 3, 'KG', 'PRODUTO %1', 10, 30, 10, 3)")
                    .arg(n));
        executa(QStringLiteral("INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                               "sequencial_produto, quantidade, id_item_nota) VALUES (%1, %2, 55, 2, %1)")
                    .arg(n)
                    .arg(n + 1000));
    }

    // The user's selection, in the given order.
    std::unique_ptr<db::Query> selecao(const QList<int>& notas)
    {
        // Each note becomes a SELECT of its own with its list position as the fourth column, and
        // ORDER BY 4 sorts on it. For {103, 101} the positions are 0 and 1, so 103 comes first
        // although its id is higher. Tests that depend on the first note of a selection need this.
        QStringList partes;
        for (int i = 0; i < notas.size(); ++i)
            partes << QStringLiteral("SELECT id_nota_fiscal, numero_documento, situacao, %1 ordem FROM talvo_nfe.nota_fiscal "
                                     "WHERE id_nota_fiscal = %2")
                          .arg(i)
                          .arg(notas[i]);
        // With no notes there would be nothing before ORDER BY and the statement would not parse.
        // This SELECT keeps the same four columns and returns no row, which gives an open but
        // empty selection.
        if (partes.isEmpty())
            partes << QStringLiteral("SELECT id_nota_fiscal, numero_documento, situacao, 0 ordem FROM talvo_nfe.nota_fiscal WHERE 1 = 0");
        return consulta(partes.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 4"));
    }

    // Gives the state of every note in one string, such as "101D 102D 103D 104D 105A", so that one
    // comparison also catches a change to a note that should have been left alone. The sort is on
    // text, which matches the order of the ids as long as they all have three digits.
    QString situacoes()
    {
        QStringList s;
        auto q = consulta(QStringLiteral("SELECT id_nota_fiscal || situacao FROM talvo_nfe.nota_fiscal ORDER BY 1"));
        for (; !q->Eof(); q->Next())
            s << q->Fields()[0]->AsString();
        return s.join(QLatin1Char(' '));
    }

    // A core whose confirmation answers `confirma` and whose printer records each job.
    std::unique_ptr<NotaPapel> nucleo(bool confirma = true)
    {
        // Both callbacks capture the test object and write to its lists, so the core must not
        // outlive the test. Tests that need another answer replace the callback after this call,
        // and the recording done by the replaced one then no longer happens.
        auto n = std::make_unique<NotaPapel>(db.get());
        n->confirmarNumero = [this, confirma](double numero) {
            esperados << numero;
            return confirma;
        };
        n->enviar = [this](report::Report& r, const ui::PrintChoice& escolha) {
            impressos << r.name + QLatin1Char('@') + escolha.printer;
            // The texts are taken during the call, while the report is still at hand. Generating
            // it here also means that the layout is really read and its fields filled, not merely
            // chosen.
            paginas << textos(r).join(QLatin1Char('|'));
            return true;
        };
        return n;
    }

    // Answers are queued before the call that opens the dialogs, since that call returns only when
    // they are closed. A test can also read back from here the messages that were shown.
    ui::testing::ScriptedAnswerer respostas;
    QList<double> esperados;
    QStringList impressos;
    QStringList paginas;
};

TEST_F(NotaPapelTest, SelectionOfNoneOver50OrWithAPrintedNoteIsRefused)
{
    // Creates 51 notes, 200 to 250, all in typing, so that the number of notes is the only
    // difference between the accepted list of 50 (200 to 249) and the refused one with 250 added.
    for (int n = 200; n < 251; ++n)
        nota_(n, 10, QStringLiteral("D"), 5);
    QList<int> cinquenta, cinquentaEUma;
    for (int n = 200; n < 250; ++n)
        cinquenta << n;
    cinquentaEUma = cinquenta;
    cinquentaEUma << 250;
    struct Caso {
        const char* nome;
        QList<int> notas;
        bool aceita;
        QStringList mensagens;
    };
    // In the mixed case the printed note 105 stands between two notes in typing, so a check of
    // just the first or the last row would let the selection through. Each refusal expects exactly
    // one message, and the accepted list expects none.
    const std::vector<Caso> casos{
        {"none", {}, false, {QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")}},
        {"fifty", cinquenta, true, {}},
        {"fifty-one", cinquentaEUma, false, {QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas")}},
        {"mixed", {101, 105, 102}, false, {QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case gets its own answerer, so its message list starts empty and holds only what
        // this case showed. It is given as many answers as there are messages expected.
        ui::testing::ScriptedAnswerer r;
        for (int i = 0; i < c.mensagens.size(); ++i)
            r.answerMessage(ui::mrOk);
        auto sel = selecao(c.notas);
        EXPECT_EQ(nucleo()->verificaSelecaoImpressao(sel.get()), c.aceita);
        QStringList vistas;
        for (const auto& m : r.messages()) {
            vistas << m.text;
            EXPECT_EQ(m.icon, ui::MessageIcon::Warning);
        }
        EXPECT_EQ(vistas, c.mensagens);
    }
}

TEST_F(NotaPapelTest, EachNotePrintsOnItsCategorysLayoutOnTheCustomFormAndBecomesPrinted)
{
    QStringList formularios;
    // definirFormularioPapel is shared by the whole program and this function refers to a local
    // list. The guard on the next line clears it however the test ends, including the early return
    // of a failed ASSERT; otherwise a later print would write to a list that no longer exists.
    definirFormularioPapel = [&](const QString& nome, int l, int a) { formularios << QStringLiteral("%1 %2x%3").arg(nome).arg(l).arg(a); };
    const auto limpa = qScopeGuard([] { definirFormularioPapel = nullptr; });
    auto n = nucleo();
    n->impressoraPreferida = [] { return QStringLiteral("  EPSON_LX  "); };
    // Two notes need two answers, because the print dialog opens once per note. The printer in the
    // answer is the one expected after the "@" in impressos.
    respostas.answerPrint(ui::PrintChoice{QStringLiteral("EPSON_LX"), 1}).answerPrint(ui::PrintChoice{QStringLiteral("EPSON_LX"), 1});
    auto sel = selecao({101, 102});
    EXPECT_TRUE(n->imprimeNotaLayout(sel.get()));
    // Two notes are printed, yet the form is defined once and the number is asked once, for 101,
    // the first note of the selection. These steps belong to the run and not to each note.
    EXPECT_EQ(formularios, QStringList{QStringLiteral("Custom 18x18")});
    EXPECT_EQ(esperados, QList<double>{101});
    EXPECT_EQ(impressos, (QStringList{QStringLiteral("PADRAO@EPSON_LX"), QStringLiteral("EXPORTA@EPSON_LX")}));
    ASSERT_EQ(paginas.size(), 2);
    // In the item line, 2 comes from the outgoing item and 3,00 KG from the NF-e item. Only
    // PRODUTO 101 is on this page, which shows that the items are filtered by note.
    EXPECT_EQ(paginas[0], QStringLiteral("Marca=LAYOUT PADRAO|Rodape=EMBARQUE No.: 5 Pedido:  NF: 101|Ingles=ONE HUNDRED DOLLARS|"
                                         "Motorista=JUAN PEREZ|Rg=4455667|Endereco=CALLE C, 30|Item=2 UNID. PRODUTO 101 3,00 KG."));
    // a load without a driving employee prints the name typed on it and no identity or address
    EXPECT_EQ(paginas[1], QStringLiteral("Marca=LAYOUT EXPORTA|Rodape=EMBARQUE No.: 6 Pedido:  NF: 102|Ingles=ONE HUNDRED DOLLARS|"
                                         "Motorista=CARLOS SOLO|Item=2 UNID. PRODUTO 102 3,00 KG."));
    EXPECT_EQ(situacoes(), QStringLiteral("101A 102A 103D 104D 105A"));
    EXPECT_TRUE(respostas.messages().empty());
}

TEST_F(NotaPapelTest, TheNumberDialogWantsTheFirstNotesNumberAndItsCancelPrintsNothing)
{
    auto n = nucleo();
    QStringList abertoApos;
    // Replaces the scripted confirmation with the real dialog, so that its own check of the typed
    // number is exercised. The expected number is handed over before ShowModal, and the steps for
    // the dialog are queued before it because ShowModal blocks until the dialog closes.
    n->confirmarNumero = [&](double numero) {
        TF_eDocValidaNumeroNota d;
        d.v_numero_nota = numero;
        respostas.driveModal<TF_eDocValidaNumeroNota>([&](TF_eDocValidaNumeroNota& w) {
            // The selection starts with 103, so 101 is a wrong number even though that note is
            // also selected. The first button must show the message and leave the modal result at
            // 0, which keeps the dialog open; the second one then closes it without mrOk.
            w.Edit1->setText(QStringLiteral("101"));
            w.SpeedButton2->Click();
            abertoApos << QString::number(w.ModalResult());
            w.SpeedButton1->Click();
        });
        respostas.answerMessage(ui::mrOk);
        return d.ShowModal() == ui::mrOk;
    };
    auto sel = selecao({103, 101});
    EXPECT_FALSE(n->imprimeNotaLayout(sel.get()));
    EXPECT_EQ(abertoApos, QStringList{QStringLiteral("0")});
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text,
              QStringLiteral("O Número de Documento informado (101) não corresponde com a Sequencia correta de Numeração das "
                             "Notas (103). Por favor, verifique!"));
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_EQ(situacoes(), QStringLiteral("101D 102D 103D 104D 105A"));
}

TEST_F(NotaPapelTest, AMissingLayoutStopsTheRunWithTheEarlierNotesPrinted)
{
    auto n = nucleo();
    // One print answer is enough: 101 opens the print dialog, and 104 has to stop the run before a
    // second dialog would open. The message answer is for the missing-layout error.
    respostas.answerPrint(ui::PrintChoice{}).answerMessage(ui::mrOk);
    auto sel = selecao({101, 104, 103});
    EXPECT_FALSE(n->imprimeNotaLayout(sel.get()));
    EXPECT_EQ(impressos, QStringList{QStringLiteral("PADRAO@")});
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Layout não cadastrado na Categoria SEM LAYOUT! Por favor, verifique!"));
    EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Error);
    // 103 stays in typing although its category has a layout, because the run ends at 104 and does
    // not skip over it. 101 keeps its mark, so each note is marked on its own and not at the end
    // of the run.
    EXPECT_EQ(situacoes(), QStringLiteral("101A 102D 103D 104D 105A"));
}

TEST_F(NotaPapelTest, AClosedPrintDialogEndsTheRunAndTheNoteStaysInTyping)
{
    auto n = nucleo();
    // The empty optional stands for a print dialog closed without a choice. It meets the second
    // note, so 102 is neither sent nor marked and 103 is not reached, while 101 remains printed.
    respostas.answerPrint(ui::PrintChoice{}).answerPrint(std::nullopt);
    auto sel = selecao({101, 102, 103});
    EXPECT_FALSE(n->imprimeNotaLayout(sel.get()));
    EXPECT_EQ(impressos, QStringList{QStringLiteral("PADRAO@")});
    EXPECT_EQ(situacoes(), QStringLiteral("101A 102D 103D 104D 105A"));
}

TEST_F(NotaPapelTest, AFailedMarkAfterAPrintedNoteIsShownNamingTheNote)
{
    auto n = nucleo();
    // the note table goes away while the form is on the printer
    n->enviar = [this](report::Report& r, const ui::PrintChoice&) {
        // The job counts as sent, since the function returns true, but the table that holds the
        // mark is gone by then. That is the one moment at which paper exists and the database does
        // not know it. The second note must not be printed after that.
        impressos << r.name;
        executa(QStringLiteral("DROP TABLE talvo_nfe.nota_fiscal"));
        return true;
    };
    QString erroBanco;
    respostas.answerPrint(ui::PrintChoice{}).answerMessage(ui::mrOk);
    auto sel = selecao({101, 102});
    EXPECT_FALSE(n->imprimeNotaLayout(sel.get()));
    EXPECT_EQ(impressos, QStringList{QStringLiteral("PADRAO")});
    // Repeats the mark directly to obtain the error text of this database, so the expected message
    // does not depend on the database's wording. The ASSERT after it makes sure the call did fail;
    // an empty text would make the comparison below pointless.
    try {
        n->setarSituacaoNotaImpressa(101);
    } catch (const std::exception& e) {
        erroBanco = QString::fromUtf8(e.what());
    }
    ASSERT_FALSE(erroBanco.isEmpty());
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("A Nota 101 foi impressa. ") + erroBanco);
    EXPECT_TRUE(erroBanco.startsWith(QStringLiteral("Problemas ao setar a situação da Nota para Impressa! \r")));
}

TEST_F(NotaPapelTest, OnlyAPrintedNoteIsCancelledAndAFailureRollsBack)
{
    auto n = nucleo();
    QList<int> canceladas;
    // Takes the place of the cancellation package: it notes the id it was given and sets the note
    // to "C". An empty list therefore proves that the core stopped before calling it.
    auto pacote = [&](int id, const QDateTime&) {
        canceladas << id;
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = %1").arg(id));
    };
    respostas.answerMessage(ui::mrOk);
    // 101 is still in typing, so even a confirmed cancellation is refused with a message. The next
    // two calls use the printed note 105, first unconfirmed and then confirmed, and only the last
    // one may reach the package.
    n->cancelaNotaImpressa(101, true, pacote, false);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text,
              QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!"));
    EXPECT_TRUE(canceladas.isEmpty());

    n->cancelaNotaImpressa(105, false, pacote, false);
    EXPECT_TRUE(canceladas.isEmpty()) << "the dialog was left without confirming";
    n->cancelaNotaImpressa(105, true, pacote, false);
    EXPECT_EQ(canceladas, QList<int>{105});
    EXPECT_EQ(situacoes(), QStringLiteral("101D 102D 103D 104D 105C"));
    EXPECT_FALSE(db->InTransaction());

    // 103 is made printed so that the failing package below gets past the state check. Both rounds
    // of the loop use this note, which works only because the first round's change is rolled back
    // to "A".
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 103"));
    const QString caixa = QStringLiteral("Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada em "
                                         "vermelho no campo \"\"Progresso\"\" !");
    for (bool pais5860 : {false, true}) {
        SCOPED_TRACE(pais5860);
        ui::testing::ScriptedAnswerer r;
        if (!pais5860)
            r.answerMessage(ui::mrOk);
        QString erro;
        try {
            n->cancelaNotaImpressa(
                103, true,
                [&](int id, const QDateTime&) {
                    // The update runs before the exception is thrown. Without it, finding 103A
                    // afterwards would prove nothing; with it, the state can only be "A" again if
                    // the transaction was rolled back.
                    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = %1").arg(id));
                    throw std::runtime_error("ORA-20001: recusada");
                },
                pais5860);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        // The exception reaches the caller in both rounds, with the general text, a carriage
        // return and the package's own error. The flag decides only whether the message box is
        // shown as well: one box when it is false, none when it is true.
        EXPECT_EQ(erro, caixa + QStringLiteral("\rORA-20001: recusada"));
        EXPECT_EQ(r.messages().size(), pais5860 ? 0u : 1u);
        if (!pais5860) {
            EXPECT_EQ(r.messages()[0].text, caixa);
        }
        EXPECT_EQ(situacoes(), QStringLiteral("101D 102D 103A 104D 105C"));
        EXPECT_FALSE(db->InTransaction());
    }
}

// The manager window over the demo's paper company 31 (note 13400 printed, 13401 in typing).
class PapelGerenciador : public test::EdocDialogFixture {
protected:
    void SetUp() override
    {
        EdocDialogFixture::SetUp();
        // The demo rows need the connection opened by the base set-up, and the update needs the
        // demo rows, so these three steps cannot change places.
        database::applyDemoData(db->connection());
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 13400"));
    }
    ui::testing::ScriptedAnswerer respostas;
};

TEST_F(PapelGerenciador, FormOnlyCancellationSendsThePrintedNoteToThePackageWithTheReprintFlag)
{
    TF_eDoc janela;
    ASSERT_EQ(janela.prepararGerenciarNFe(13400), TF_eDoc::EntradaNFe::Nota);
    // The window is not shown in this test, so isVisible would be false for every panel.
    // isVisibleTo asks instead whether the panel would appear if the window were shown.
    EXPECT_TRUE(janela.Pnl_Impressao->isVisibleTo(&janela));
    EXPECT_FALSE(janela.Panel1->isVisibleTo(&janela));
    EXPECT_FALSE(janela.BtnCancelaFormulario->isEnabled()) << "off the load tab";
    // The state is global and may hold values from an earlier cancellation. Clearing it makes sure
    // that the reprint flag checked below was set by this run.
    estadoCancelamento = {};
    respostas.answerMessage(ui::mrYes);
    // The question is answered first and the dialog is driven after it, both queued before
    // cancelarImpressao, which returns only when they are done. The 1 passed to that method must
    // arrive in the dialog as imprime and end up in estadoCancelamento as reimprime.
    respostas.driveModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& w) {
        EXPECT_EQ(w.imprime, 1);
        w.MemoJustificativaCancelamento->setPlainText(QStringLiteral("FORMULARIO IMPRESSO COM ERRO"));
        w.B_Sair->Click();
    });
    janela.cancelarImpressao(1);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"));
    EXPECT_EQ(estadoCancelamento.reimprime, 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao || '|' || justificativa_cancelamento FROM talvo_nfe.nota_fiscal "
                                   "WHERE id_nota_fiscal = 13400"))
                  .toString(),
              QStringLiteral("C|FORMULARIO IMPRESSO COM ERRO"));
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 13400")).toString(),
              QStringLiteral("C"));
    // The neighbouring note 13401 belongs to the same company and must stay in typing, which shows
    // that the cancellation is limited to the note opened in the window.
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 13401")).toString(),
              QStringLiteral("D"));
    EXPECT_TRUE(janela.BtnCancelaIntegral->isEnabled());
    EXPECT_FALSE(janela.BtnCancelaFormulario->isEnabled());
    EXPECT_FALSE(db->InTransaction());
    // janela lives on the stack, so a global pointer left aimed at it would dangle as soon as the
    // test ends.
    EXPECT_EQ(F_eDoc, nullptr);
}

TEST(BotoesPapel, FormOnlyCancellationOnlyOnTheLoadTab)
{
    struct Caso {
        bool habilitar, casoExcecao, romaneio;
        bool integral, formulario, extras;
    };
    // The rows agree with three rules: integral follows habilitar, formulario needs habilitar and
    // romaneio together, and the extras need habilitar or casoExcecao. In the last row, habilitar
    // is false and casoExcecao true, so only the extras are on, even on the load tab.
    const std::vector<Caso> casos{
        {true, false, true, true, true, true},   {true, false, false, true, false, true},
        {false, false, true, false, false, false}, {false, true, true, false, false, true},
    };
    for (const Caso& c : casos) {
        const BotoesPapel b = habilitacaoBotoesPapel(c.habilitar, c.casoExcecao, c.romaneio);
        EXPECT_EQ(b.cancelaIntegral, c.integral);
        EXPECT_EQ(b.cancelaFormulario, c.formulario);
        EXPECT_EQ(b.documentos, c.extras);
        EXPECT_EQ(b.comprovante, c.extras);
    }
}

} // namespace
