// The transport documents window: the documents the selected CT-e offer (and those they
// must not), the authorisation check, contract templates one CT-e at a time under key
// 17, the letter and fuelling handed to the opening window, master and detail queries.

#include "tests/edoc/OfficeFixture.h"

#include "edoc/templates/U_eDocImpressaoDocumentos.h"
#include "edoc/U_eDoc.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/ui/Guard.h"
#include "database/demo/Demo.h"

using namespace talvo;
using namespace talvo::edoc;

namespace {

// The closing message of a run that was not aborted, expected even when a document had to be
// skipped.
const ui::Message kConcluido =
    ui::boxMessage(QStringLiteral("Processo Concluído!"), QStringLiteral(".:: Aviso ::."), ui::MB_ICONINFORMATION);

// Stands in for the window that opens this one. The flag is logged as a digit: 1 when the print
// button was used, 0 for the preview button.
struct OrigemGravada : DocumentosTransporte {
    QStringList chamadas;
    void imprimeCartaFrete(bool p) override { chamadas << QStringLiteral("carta %1").arg(p); }
    void previewAbastecimentoViagem(bool p) override { chamadas << QStringLiteral("abastecimento %1").arg(p); }
};

// Builds a small set of CT-e in which each one is offered, or refused, a kind of document for a
// different reason. The selection is stored under key 16 and read when the window is shown; while
// templates are filled, the current CT-e goes under key 17. Tests set the selection, call
// janela(), tick boxes with marca(), script the answers to the messages and then click.
class ImpressaoDocumentos : public test::OfficeFixture {
protected:
    void SetUp() override
    {
        OfficeFixture::SetUp();
        const QStringList linhas{
            QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, cnpj) VALUES (1, 'UM', '11.111.111/0001-11')"),
            QStringLiteral("INSERT INTO talvo.grupo_documento_usuario (id_grupo_documento, usuario) VALUES (1, 'TALVO')"),
            QStringLiteral("INSERT INTO talvo.grupo_documento_usuario (id_grupo_documento, usuario) VALUES (2, 'OUTRO')"),
            QStringLiteral("INSERT INTO talvo.grupo_documento_pasta (id_grupo_documento_pasta, id_grupo_documento) VALUES (10, 1)"),
            QStringLiteral("INSERT INTO talvo.grupo_documento_pasta (id_grupo_documento_pasta, id_grupo_documento) VALUES (20, 2)"),
            // 100 a carrier; 101 a carrier that is the company itself; 200 and 201 customers
            QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (100, 'TRANSPORTES SUL', '22.222.222/0001-22')"),
            QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (101, 'FROTA PROPRIA', '11.111.111/0001-11')"),
            QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (200, 'CLIENTE A', '33.333.333/0001-33')"),
            QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (201, 'CLIENTE B', '44.444.444/0001-44')"),
            QStringLiteral("INSERT INTO talvo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social) VALUES (1, 100, 'TRANSPORTES SUL')"),
            QStringLiteral("INSERT INTO talvo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social) VALUES (2, 101, 'FROTA PROPRIA')"),
            QStringLiteral("INSERT INTO talvo_ven.parametros (codigo_empresa, id_modelo_documento_contrato) VALUES (1, 7)"),
            QStringLiteral("INSERT INTO talvo_ven.documentos_transportadora (id_documentos_transportadora, codigo_empresa, "
                           "id_entidade, id_modelo_documento) VALUES (1, 1, 200, 8)"),
            // trip 1 subcontracted to 100, trip 2 not subcontracted, trip 3 to the own fleet
            QStringLiteral("INSERT INTO talvo_fis.cte_viagem (id_cte_viagem, subcontratacao, subcontratado_id_entidade) VALUES (1, 1, 100)"),
            QStringLiteral("INSERT INTO talvo_fis.cte_viagem (id_cte_viagem, subcontratacao, subcontratado_id_entidade) VALUES (2, NULL, 100)"),
            QStringLiteral("INSERT INTO talvo_fis.cte_viagem (id_cte_viagem, subcontratacao, subcontratado_id_entidade) VALUES (3, 1, 101)"),
        };
        for (const QString& l : linhas)
            executa(l);
        // id, number, status, emission, kind, taker role, taker, sender, trip, substituted
        cte(10, 501, "A", 1, 0, 0, 0, 200, 1);
        cte(11, 502, "A", 1, 0, 0, 0, 200, 1);
        // Taker role 4 comes with a named taker, 200, so the declaration registered for entity 200
        // is offered although the sender is 201. For CT-e 10 and 11, with role 0, the sender 200
        // leads to the same declaration.
        cte(12, 503, "P", 5, 0, 4, 200, 201, 3); // contingency: passes; own fleet: no contract
        cte(13, 504, "A", 1, 1, 0, 0, 200, 1);   // a complement: nothing
        cte(15, 505, "A", 1, 0, 0, 0, 200, 2);   // replaced by 16: no declaration; trip 2: no contract
        // Not in the selection; it exists to mark 15 as replaced.
        cte(16, 507, "A", 1, 0, 0, 0, 201, 0, 15);
        // Shares trip 1 with 10 and 11, so it would show up if rows were gathered by trip instead
        // of by selection.
        cte(17, 508, "A", 1, 0, 0, 0, 200, 1);   // not selected
        cte(18, 506, "P", 1, 0, 0, 0, 201, 1);   // normal emission, not authorised
        executa(QStringLiteral("INSERT INTO talvo_fis.cte_carta_frete (sequencial_carta_frete, id_cte, subcontratado_id_entidade) VALUES (1, 10, 100)"));
        // A letter to the own fleet, which must not be offered for CT-e 12.
        executa(QStringLiteral("INSERT INTO talvo_fis.cte_carta_frete (sequencial_carta_frete, id_cte, subcontratado_id_entidade) VALUES (2, 12, 101)"));
        // Fuelling belongs to the trip, so this one record yields a row for CT-e 10 and another
        // for 11.
        executa(QStringLiteral("INSERT INTO talvo_fis.cte_viagem_abastecimento (codigo_abastecimento, id_cte_viagem, posto_nome) VALUES (1, 1, 'POSTO')"));

        // The angle brackets of the placeholders are escaped because the text goes into the
        // document's XML. The names inside must match the column names of the template's query.
        const QString corpo = QStringLiteral("<text:p>Contrato do CT-e &lt;&lt;NUMERO&gt;&gt; com &lt;&lt;NOME&gt;&gt;</text:p>");
        gravaModelo(7, QStringLiteral("CONTRATO"), QStringLiteral("D"), QStringLiteral("modelos/contrato.odt"), test::odt(corpo));
        // Reads whatever CT-e is under key 17, so the filled text reveals which one was current
        // when the template was processed.
        consultaModelo(71, 7, QStringLiteral("Cte"),
                       QStringLiteral("SELECT C.NUMERO_DOCUMENTO NUMERO, E.NOME FROM TALVO_FIS.CTE C, TALVO_VEN.ENTIDADE E\n"
                                      " WHERE E.ID_ENTIDADE = C.REMETENTE_ID_ENTIDADE\n"
                                      "   AND C.ID_CTE IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 17)"));
        gravaModelo(8, QStringLiteral("DECLARACAO"), QStringLiteral("D"), QStringLiteral("declaracao.odt"), test::odt(corpo));
        consultaModelo(81, 8, QStringLiteral("Cte"), QStringLiteral("SELECT 1 NUMERO FROM DUAL"));
        // Must come after the inserts above only in the sense that FormShow reads both; a test may
        // call selecao() again before janela() to replace the choice.
        selecao({10, 11, 12, 13, 15});
    }

    // Zero stands for absence: no taker and no substituted CT-e are stored as NULL, and trip 0
    // writes no trip row.
    void cte(int id, int numero, const char* situacao, int forma, int tipo, int papel, int tomador, int remetente, int viagem,
             int substituido = 0)
    {
        executa(QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, numero_documento, situacao, forma_emissao, "
                               "tipo_cte, tomador_papel, tomador_id_entidade, remetente_id_entidade, id_cte_substituido) "
                               "VALUES (%1, 1, %2, '%3', %4, %5, %6, %7, %8, %9)")
                    .arg(id).arg(numero).arg(QLatin1String(situacao)).arg(forma).arg(tipo).arg(papel)
                    .arg(tomador ? QString::number(tomador) : QStringLiteral("NULL")).arg(remetente)
                    .arg(substituido ? QString::number(substituido) : QStringLiteral("NULL")));
        // The CT-e id doubles as the order number, which keeps the order numbers distinct.
        if (viagem)
            executa(QStringLiteral("INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, id_cte) "
                                   "VALUES (%1, %2, %2)")
                        .arg(viagem).arg(id));
    }

    // Clears key 16 first, so a second call replaces the earlier selection instead of adding to
    // it. A window already shown has read its rows, so call this before janela().
    void selecao(std::initializer_list<int> ids)
    {
        frame::LimpaClausulaIn(16);
        for (int id : ids)
            frame::InsereClausulaIn(16, id);
    }

    // Runs FormShow directly, without putting the window on screen. Both temporary folders are set
    // beforehand, the editor's as well as the window's, so that copies land in the fixture's
    // folder. The window keeps a pointer to origem, a fixture member that outlives the windows
    // held by the tests.
    std::unique_ptr<TF_eDocImpressaoDocumentos> janela()
    {
        auto j = std::make_unique<TF_eDocImpressaoDocumentos>(nullptr, &origem);
        j->DiretorioTemp = pasta;
        j->editor.DiretorioTemp = pasta;
        j->FormShow(j.get());
        return j;
    }

    // One text for each row: CT-e, kind, template and file name. Rows without a template show 0
    // and an empty name, which leaves the trailing space seen in expected values such as "10 AB 0
    // ". The walk leaves the dataset at its end.
    QStringList linhas(TF_eDocImpressaoDocumentos& j)
    {
        QStringList r;
        for (j.ppQ_Reports->First(); !j.ppQ_Reports->Eof(); j.ppQ_Reports->Next())
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(j.ppQ_Reports->FieldByName(QStringLiteral("ID_CTE"))->AsString(),
                          j.ppQ_Reports->FieldByName(QStringLiteral("TIPO"))->AsString(),
                          j.ppQ_Reports->FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO"))->AsString(),
                          j.ppQ_Reports->FieldByName(QStringLiteral("NOME_ARQUIVO"))->AsString());
        return r;
    }

    // Name, enabled and checked for each box, the last two as 0 or 1.
    static QStringList caixas(TF_eDocImpressaoDocumentos& j)
    {
        QStringList r;
        for (auto* c : {j.chkContrato, j.chkDeclaracao, j.chkCartaFrete, j.chkAbastecimento})
            r << QStringLiteral("%1 %2 %3").arg(c->objectName()).arg(c->isEnabled()).arg(c->Checked());
        return r;
    }

    // Sets all four boxes, so nothing carries over from FormShow, which ticks the kinds on offer,
    // or from an earlier click.
    static void marca(TF_eDocImpressaoDocumentos& j, bool contrato, bool declaracao, bool carta, bool abastecimento)
    {
        j.chkContrato->SetChecked(contrato);
        j.chkDeclaracao->SetChecked(declaracao);
        j.chkCartaFrete->SetChecked(carta);
        j.chkAbastecimento->SetChecked(abastecimento);
    }

    OrigemGravada origem;
    ui::testing::ScriptedAnswerer respostas;
};

TEST_F(ImpressaoDocumentos, CaixasDasLinhas)
{
    auto j = janela();
    // CT-e 13 and 15 give no row, and 12 gives just its declaration. The file name is the
    // template's name followed by a hyphen and the CT-e id, which keeps the copies of one template
    // apart.
    EXPECT_EQ(linhas(*j), (QStringList{QStringLiteral("10 AB 0 "), QStringLiteral("10 CA 0 "),
                                       QStringLiteral("10 CO 7 modelos/contrato.odt-10"),
                                       QStringLiteral("10 DE 8 declaracao.odt-10"), QStringLiteral("11 AB 0 "),
                                       QStringLiteral("11 CO 7 modelos/contrato.odt-11"),
                                       QStringLiteral("11 DE 8 declaracao.odt-11"), QStringLiteral("12 DE 8 declaracao.odt-12")}));
    EXPECT_EQ(caixas(*j), (QStringList{QStringLiteral("chkContrato 1 1"), QStringLiteral("chkDeclaracao 1 1"),
                                       QStringLiteral("chkCartaFrete 1 1"), QStringLiteral("chkAbastecimento 1 1")}));
    EXPECT_EQ(j->Software, QStringLiteral("OPENOFFICE"));

    // Without subcontracted trips, letters or fuelling, and a contract template the user
    // may not see: nothing is offered.
    executa(QStringLiteral("UPDATE talvo.modelo_documento SET id_grupo_documento_pasta = 20 WHERE id_modelo_documento = 7"));
    selecao({12, 15});
    // Switched off before the window is made, because Software is already settled when janela()
    // returns.
    comOffice(false);
    auto k = janela();
    EXPECT_EQ(linhas(*k), QStringList{QStringLiteral("12 DE 8 declaracao.odt-12")});
    EXPECT_EQ(caixas(*k), (QStringList{QStringLiteral("chkContrato 0 0"), QStringLiteral("chkDeclaracao 1 1"),
                                       QStringLiteral("chkCartaFrete 0 0"), QStringLiteral("chkAbastecimento 0 0")}));
    EXPECT_EQ(k->Software, QStringLiteral("NENHUM"));
}

TEST_F(ImpressaoDocumentos, DoisContratosUmPorCTe)
{
    auto j = janela();
    marca(*j, true, false, false, false);
    respostas.answerMessage(ui::IDOK);
    j->B_VisualizaClick(j->B_Visualiza);
    EXPECT_EQ(j->cont, 2);
    EXPECT_EQ(respostas.messages(), std::vector<ui::Message>{kConcluido});
    // The folder part of the template name is dropped. After the CT-e id comes the number of
    // documents already opened in this run, 0 and then 1.
    const QStringList copias{pasta + QStringLiteral("contrato.odt-10_0.odt"), pasta + QStringLiteral("contrato.odt-11_1.odt")};
    ASSERT_EQ(abertos, copias);
    EXPECT_EQ(test::textoArquivo(copias[0], QStringLiteral("content.xml")), QStringLiteral("Contrato do CT-e 501 com CLIENTE A|"));
    EXPECT_EQ(test::textoArquivo(copias[1], QStringLiteral("content.xml")), QStringLiteral("Contrato do CT-e 502 com CLIENTE A|"));
    // Key 17 ends up holding the last CT-e handled; if both were there together, one contract
    // could be filled with the other's data.
    EXPECT_EQ(valor(QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = 17")).toInt(), 11);
    EXPECT_TRUE(origem.chamadas.isEmpty());
    // The queries created for the template must be gone once the click is done.
    EXPECT_EQ(j->findChildren<db::Query*>(QRegularExpression(QStringLiteral("^RBspd_"))).size(), 0);

    // Printed: each CT-e's copy once, one copy, on the current printer.
    respostas.answerMessage(ui::IDOK);
    j->B_VisualizaClick(j->B_Imprime);
    // The counter starts again at each click: two more documents give 2, not 4.
    EXPECT_EQ(j->cont, 2);
    const QString dir = QDir(pasta).absolutePath();
    const QString impressora = ui::currentPrinterName();
    // Ends with a space because the command below continues with -n directly. Without a current
    // printer the whole option disappears, so the test also holds on a machine that has none.
    const QString destino = impressora.isEmpty() ? QString() : QStringLiteral("-d ") + impressora + u' ';
    const QString fila = impressora.isEmpty() ? QStringLiteral("lpstat -o") : QStringLiteral("lpstat -o ") + impressora;
    // Each CT-e is converted, sent and followed by a look at the print queue before the next one
    // starts. Both copies end in _0 here, unlike in the preview, and are told apart by the CT-e id
    // alone.
    EXPECT_EQ(chamadas(), (QStringList{QStringLiteral("soffice --headless --convert-to pdf --outdir %1 %1/contrato.odt-10_0.odt").arg(dir),
                                       QStringLiteral("lp %1-n 1 %2/contrato.odt-10_0.pdf").arg(destino, dir), fila,
                                       QStringLiteral("soffice --headless --convert-to pdf --outdir %1 %1/contrato.odt-11_0.odt").arg(dir),
                                       QStringLiteral("lp %1-n 1 %2/contrato.odt-11_0.pdf").arg(destino, dir), fila}));
    // Still the two from the preview: printing opens nothing on screen.
    EXPECT_EQ(abertos.size(), 2);
}

TEST_F(ImpressaoDocumentos, CartaFreteSemProgramaDeEscritorio)
{
    comOffice(false);
    auto j = janela();
    marca(*j, false, false, true, false);
    respostas.answerMessage(ui::IDOK);
    j->B_VisualizaClick(j->B_Imprime);
    // The letter is left to the opening window, so it works without an office program.
    EXPECT_EQ(origem.chamadas, QStringList{QStringLiteral("carta 1")});
    EXPECT_EQ(respostas.messages(), std::vector<ui::Message>{kConcluido});
    EXPECT_TRUE(chamadas().isEmpty());

    marca(*j, false, false, false, true);
    respostas.answerMessage(ui::IDOK);
    j->B_VisualizaClick(j->B_Visualiza);
    // CT-e 10 and 11 both have a fuelling row, yet the opening window is asked once.
    EXPECT_EQ(origem.chamadas, (QStringList{QStringLiteral("carta 1"), QStringLiteral("abastecimento 0")}));

    // A contract without an office program: the message, and the letter still goes.
    marca(*j, true, false, true, false);
    // One answer for each of the two contracts, 10 and 11, and one for the closing message.
    respostas.answerMessage(ui::IDOK).answerMessage(ui::IDOK).answerMessage(ui::IDOK);
    j->B_VisualizaClick(j->B_Visualiza);
    const ui::Message nenhum = ui::boxMessage(QStringLiteral("Não existe nenhum Software necessário para visualizar o documento!\r"
                                                             "Verifique a instalação do Microsoft Office ou OpenOffice"),
                                              QStringLiteral(".:: Advertência ::."), ui::MB_ICONERROR);
    // Messages pile up over the three clicks, so just the last three belong to this one.
    EXPECT_EQ(std::vector<ui::Message>(respostas.messages().end() - 3, respostas.messages().end()),
              (std::vector<ui::Message>{nenhum, nenhum, kConcluido}));
    EXPECT_EQ(origem.chamadas.last(), QStringLiteral("carta 0"));
}

TEST_F(ImpressaoDocumentos, Recusas)
{
    // 18 has status P like 12, but normal emission, so it does not get the pass that contingency
    // gives.
    selecao({10, 18});
    auto j = janela();
    respostas.answerMessage(ui::mrOk);
    EXPECT_THROW(j->B_VisualizaClick(j->B_Imprime), ui::SilentAbort);
    EXPECT_EQ(respostas.messages(),
              std::vector<ui::Message>{ui::dialogMessage(QStringLiteral("O CT-e 506 Não esta com situação Autorizada! Por favor Verifique."),
                                                         ui::mtWarning, {ui::mbOK})});
    // One CT-e that is not authorised stops the whole run: nothing goes out for 10 either,
    // although it is authorised.
    EXPECT_TRUE(origem.chamadas.isEmpty());
    EXPECT_TRUE(chamadas().isEmpty());

    marca(*j, false, false, false, false);
    respostas.answerMessage(ui::mrOk);
    EXPECT_THROW(j->B_VisualizaClick(j->B_Visualiza), ui::SilentAbort);
    EXPECT_EQ(respostas.messages().back(),
              ui::dialogMessage(QStringLiteral("É Necessário Informar um Tipo de Documento!"), ui::mtWarning, {ui::mbOK}));
}

// A row whose CT-e cannot go under key 17 is passed over after the message: it would
// fill the template with another CT-e's data.
TEST_F(ImpressaoDocumentos, ChaveIlegivelPulaALinha)
{
    auto j = janela();
    marca(*j, true, false, false, false);
    // Has to come after janela(), since the selection under key 16 lives in the same table and was
    // read by then.
    executa(QStringLiteral("DROP TABLE talvo.clausula_in"));
    respostas.answerMessage(ui::IDOK).answerMessage(ui::IDOK).answerMessage(ui::IDOK);
    j->B_VisualizaClick(j->B_Visualiza);
    const ui::Message problema = ui::boxMessage(QStringLiteral("Problemas ao buscar o modelo. Verifique o cadastro de modelos!"),
                                                QStringLiteral(".:: Advertência ::."), ui::MB_ICONERROR);
    // One message for each of the two contracts; the run carries on to its normal end, with
    // nothing counted or opened.
    EXPECT_EQ(respostas.messages(), (std::vector<ui::Message>{problema, problema, kConcluido}));
    EXPECT_EQ(j->cont, 0);
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(ImpressaoDocumentos, DetalheSegueOMestre)
{
    gravaModelo(9, QStringLiteral("MESTRE"), QStringLiteral("D"), QStringLiteral("m.odt"), test::odt(QString()));
    consultaModelo(91, 9, QStringLiteral("Ctes"),
                   QStringLiteral("SELECT ID_CTE, REMETENTE_ID_ENTIDADE FROM TALVO_FIS.CTE WHERE ID_CTE IN (10, 18) ORDER BY ID_CTE"));
    // The last argument names query 91 as the master. The parameter has the name of a master
    // column and takes its value from the master's current row.
    consultaModelo(92, 9, QStringLiteral("Remetente"),
                   QStringLiteral("SELECT NOME FROM TALVO_VEN.ENTIDADE WHERE ID_ENTIDADE = :REMETENTE_ID_ENTIDADE"), 0, 91);
    auto j = janela();
    j->CriaDadosModelo(QStringLiteral("D"), 9);
    db::Query* mestre = j->dadosModelo(QStringLiteral("Ctes"));
    db::Query* detalhe = j->dadosModelo(QStringLiteral("Remetente"));
    ASSERT_TRUE(mestre && detalhe);
    mestre->Open();
    detalhe->Open();
    EXPECT_EQ(detalhe->FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("CLIENTE A"));
    mestre->Next();
    // Moving the master is enough: the detail shows the sender of CT-e 18 without being reopened
    // by hand.
    EXPECT_EQ(detalhe->FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("CLIENTE B"));
    // Releases the queries, so mestre and detalhe must not be used from here on.
    j->RemoveDadosModelo(9);
    EXPECT_EQ(j->dadosModelo(QStringLiteral("Ctes")), nullptr);
    EXPECT_EQ(j->findChild<QObject*>(QStringLiteral("RBds_Remetente")), nullptr);
}

// A report template goes through the report path, filled for each CT-e in turn.
TEST_F(ImpressaoDocumentos, DeclaracaoEmRelatorio)
{
    // The body's data source must carry the name of the template's query, Cte, and the field the
    // column alias NUMERO. The component's own source is left empty.
    const QString layout = QStringLiteral(
        "{\"format\":\"talvo-report\",\"version\":1,\"name\":\"D\",\"title\":\"D\",\"printIfEmpty\":true,"
        "\"page\":{\"paper\":\"A4\",\"width\":210,\"height\":297,\"orientation\":\"portrait\","
        "\"margins\":{\"left\":10,\"top\":10,\"right\":10,\"bottom\":10}},"
        "\"body\":{\"dataSource\":\"Cte\",\"bands\":["
        "{\"kind\":\"detail\",\"name\":\"Detalhe\",\"height\":6,\"components\":[{\"type\":\"dbText\",\"name\":"
        "\"Numero\",\"left\":0,\"top\":0,\"width\":100,\"height\":6,\"dataSource\":\"\",\"field\":\"NUMERO\","
        "\"displayFormat\":\"\"}]}],\"groups\":[]}}");
    // Replaces template 8 of SetUp by one of kind R, whose stored content is the layout itself.
    // Unlike the constant query there, the new one reads key 17, so the printed number shows the
    // current CT-e.
    executa(QStringLiteral("DELETE FROM talvo.modelo_documento_query WHERE id_modelo_documento = 8"));
    executa(QStringLiteral("DELETE FROM talvo.modelo_documento WHERE id_modelo_documento = 8"));
    gravaModelo(8, QStringLiteral("DECLARACAO"), QStringLiteral("R"), QString(), layout.toUtf8());
    consultaModelo(81, 8, QStringLiteral("Cte"),
                   QStringLiteral("SELECT NUMERO_DOCUMENTO NUMERO FROM TALVO_FIS.CTE\n"
                                  " WHERE ID_CTE IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 17)"));
    QStringList impressos;
    // The print hook is shared by all windows of the class. The replacement writes to a local
    // list, so the original has to be back before that list goes out of scope.
    const auto original = TF_eDocImpressaoDocumentos::imprimeRelatorio();
    TF_eDocImpressaoDocumentos::imprimeRelatorio() = [&](report::Report& r) {
        for (const auto& pagina : r.generate().pages)
            for (const auto& item : pagina.items)
                if (item.kind == report::PageItem::Text)
                    impressos << item.name + u'=' + item.text;
    };
    auto j = janela();
    marca(*j, false, true, false, false);
    respostas.answerMessage(ui::IDOK);
    j->B_VisualizaClick(j->B_Imprime);
    TF_eDocImpressaoDocumentos::imprimeRelatorio() = original;
    // CT-e 10, 11 and 12, the three with a declaration row, each in a report of its own.
    EXPECT_EQ(impressos, (QStringList{QStringLiteral("Numero=501"), QStringLiteral("Numero=502"), QStringLiteral("Numero=503")}));
    EXPECT_EQ(j->cont, 3);
    EXPECT_TRUE(chamadas().isEmpty());
    // The object made for the report must be released as well.
    EXPECT_EQ(j->findChild<QObject*>(QStringLiteral("RBpp_Cte")), nullptr);
}

// Opened by the calling window, owned by it, released after; the letter goes back to it.
TEST_F(ImpressaoDocumentos, AbertaPelaJanelaQueChama)
{
    QWidget dono;
    // Set up before the opening call, which does not return until the window is closed; the checks
    // inside run while it is open. B_SairClick at the end is what lets the call return.
    respostas.driveModal<TF_eDocImpressaoDocumentos>([&](TF_eDocImpressaoDocumentos& w) {
        EXPECT_EQ(F_eDocImpressaoDocumentos, &w);
        EXPECT_EQ(w.parentWidget(), &dono);
        EXPECT_TRUE(w.chkCartaFrete->Checked());
        marca(w, false, false, true, false);
        respostas.answerMessage(ui::IDOK);
        w.B_VisualizaClick(w.B_Imprime);
        w.B_SairClick(w.B_Sair);
    });
    abreImpressaoDocumentos(&dono, origem);
    EXPECT_EQ(origem.chamadas, QStringList{QStringLiteral("carta 1")});
    EXPECT_EQ(respostas.messages(), std::vector<ui::Message>{kConcluido});
    // The global pointer is valid only while the window is open.
    EXPECT_EQ(F_eDocImpressaoDocumentos, nullptr);
    EXPECT_TRUE(dono.findChildren<TF_eDocImpressaoDocumentos*>().isEmpty());

    // Emptied first, so the check below proves that registration fills it.
    mostrarImpressaoDocumentos = nullptr;
    registrarImpressaoDocumento();
    EXPECT_TRUE(bool(mostrarImpressaoDocumentos));
    EXPECT_TRUE(bool(criarEditorTextoModelo));
    // The hooks are global; they are emptied so that tests running later do not find them set.
    mostrarImpressaoDocumentos = nullptr;
    criarEditorTextoModelo = nullptr;
    criarImpressaoDocumento = nullptr;
}

// The demo's trip 10800, run by a subcontracted carrier: a contract for each of its CT-e,
// the letters but the own fleet's (10802), the declarations where the company itself
// takes the service, and fuelling.
class ImpressaoDocumentosDemo : public test::OfficeFixture {
protected:
    void SetUp() override
    {
        OfficeFixture::SetUp();
        database::applyDemoData(db->connection());
    }
    OrigemGravada origem;
    ui::testing::ScriptedAnswerer respostas;
};

TEST_F(ImpressaoDocumentosDemo, ContratosDaViagemSubcontratada)
{
    frame::LimpaClausulaIn(16);
    for (int id : {10800, 10801, 10802})
        frame::InsereClausulaIn(16, id);
    // Lives on the stack and is destroyed before origem, which it points to.
    TF_eDocImpressaoDocumentos j(nullptr, &origem);
    j.DiretorioTemp = pasta;
    j.editor.DiretorioTemp = pasta;
    j.FormShow(&j);
    QStringList tipos;
    for (j.ppQ_Reports->First(); !j.ppQ_Reports->Eof(); j.ppQ_Reports->Next())
        tipos << j.ppQ_Reports->FieldByName(QStringLiteral("ID_CTE"))->AsString() + u' ' +
                     j.ppQ_Reports->FieldByName(QStringLiteral("TIPO"))->AsString();
    // 10801 has no declaration and 10802 no letter; all three have a contract and fuelling.
    EXPECT_EQ(tipos, (QStringList{"10800 AB", "10800 CA", "10800 CO", "10800 DE", "10801 AB", "10801 CA", "10801 CO",
                                  "10802 AB", "10802 CO", "10802 DE"}));
    // Writes a picture into the source tree when the variable is set; an ordinary run skips this.
    if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT")) {
        QDir().mkpath(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc"));
        j.show();
        j.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/TF_eDocImpressaoDocumentos.png"));
    }
    // The contract box stays as FormShow left it, ticked, so the click yields the three contracts.
    j.chkDeclaracao->SetChecked(false);
    j.chkCartaFrete->SetChecked(false);
    j.chkAbastecimento->SetChecked(false);
    respostas.answerMessage(ui::IDOK);
    j.B_VisualizaClick(j.B_Visualiza);
    // Ends the test when copies are missing, before abertos[0] is used.
    ASSERT_EQ(abertos.size(), 3);
    QFile f(abertos[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(test::textoParte(f.readAll()),
              QStringLiteral("CONTRATO DE PRESTAÇÃO DE SERVIÇO DE TRANSPORTE|CT-e 12345 de FRIGORIFICO SERRA AZUL LTDA.|"
                             "Subcontratada: TRANSPORTES RODOBOI LTDA, CNPJ 65.498.732/0001-07.|"));
}

} // namespace
