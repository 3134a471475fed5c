// The invoice maintenance list over its fixture: what it lists, the buttons that act on
// the grid's invoice, the change history and the export of XML files.

#include "tests/invoice_maintenance/NotasFiscaisFixture.h"

#include "frame/U_RotinasBanco.h"
#include "invoice_maintenance/ListaNotasFiscais.h"
#include "invoice_maintenance/U_HistoricoAlteracaoNFSaida.h"
#include "invoice_maintenance/U_NotasFiscais.h"
#include "platform/fiscalkit/Certificate.h"
#include "platform/fiscalkit/Signer.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "tests/support/faketax/FakeTaxAuthority.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <map>
#include <zip.h>

namespace talvo::test {
namespace {

using invoice_maintenance::JanelasDaNotaFiscal;
using invoice_maintenance::TF_NotasFiscais;
using ui::testing::ScriptedAnswerer;

// Drives the real invoice list window against the fixture's database and checks what a user would
// get from it: rows in the grid, calls to other windows, messages, exported files. A test opens
// the list through lista or listaCompleta, moves Query1 (the grid) or ticks rows in it with marca,
// and clicks a button. Answers for dialogs are queued before the click, because the handler asks
// for them while the click runs. MainTable holds the list behind the grid and can have rows the
// grid lacks. The fixture's errors list shows whether a click failed.
class NotasFiscais : public NotasFiscaisFixture {
protected:
    void TearDown() override
    {
        // Tests replace these hooks with lambdas, some of which capture their own locals by
        // reference. The table outlives the test, so the defaults go back before the base
        // teardown; otherwise a later click would call into a dead stack frame.
        JanelasDaNotaFiscal() = invoice_maintenance::JanelasPadrao();
        NotasFiscaisFixture::TearDown();
    }

    // The list shown, over the last ten days, with the given situation boxes ticked.
    std::unique_ptr<TF_NotasFiscais> lista(std::initializer_list<QCheckBox* TF_NotasFiscais::*> caixas)
    {
        auto w = std::make_unique<TF_NotasFiscais>();
        w->show();
        // Lets the events queued by show() run before the filter is touched, so that opening work
        // cannot overlap the date and boxes set below.
        QApplication::processEvents();
        w->VuvoduDateTimeEdit1->setDate(QDate::currentDate().addDays(-10));
        // The boxes come as pointers to members and are only ticked, so a box not named keeps the
        // state the window opened with.
        for (auto caixa : caixas)
            ((*w).*caixa)->setChecked(true);
        // The search comes last because the filter takes effect on this click; changing a date or
        // box alone leaves the list as it was.
        w->B_Localiza->click();
        return w;
    }
    std::unique_ptr<TF_NotasFiscais> listaCompleta()
    {
        return lista({&TF_NotasFiscais::CkbEmEmissao, &TF_NotasFiscais::CkbEmitidas, &TF_NotasFiscais::CkbCanceladas,
                      &TF_NotasFiscais::CkbDenegadas});
    }

    // Ticks rows on top of those already ticked: marking 1001 and later 1002 and 1003 leaves three
    // selected. Query1 stays on the last invoice named.
    static void marca(TF_NotasFiscais& w, std::initializer_list<int> notas)
    {
        for (int nota : notas) {
            // A failed ASSERT leaves only this helper, not the calling test, which goes on with
            // fewer rows ticked; the streamed number tells which invoice was missing from the
            // grid.
            ASSERT_TRUE(w.Query1->Locate(QStringLiteral("NOTA_SAIDA"), nota)) << nota;
            w.Query1->Edit();
            w.Query1->FieldByName(QStringLiteral("SELECAO_EDOC"))->SetAsInteger(1);
            w.Query1->Post();
        }
    }

    static QString pasta(const char* nome)
    {
        const QString p = QString::fromStdString(tempDir()) + QStringLiteral("/exporta-") + QLatin1String(nome);
        // Emptied first, so files left by an earlier run cannot appear in the entryList
        // comparisons. The path returned has no trailing slash; callers add it.
        QDir(p).removeRecursively();
        QDir().mkpath(p);
        return p;
    }

    static QByteArray conteudo(const QString& arquivo)
    {
        // Opened without the Text flag, so CR LF arrives unchanged and the line endings can be
        // compared byte by byte.
        QFile f(arquivo);
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value. A file that won't open fails the test and yields an empty array.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        return f.readAll();
    }

    // A signed NF-e with its authorisation, as the kit keeps it (indented lines).
    static QString nfeProcAssinada()
    {
        // Cuts the NFe element out of the golden submission, signs it with a certificate made by
        // the fake authority, and wraps it with a fixed protocol. Only the NFe part depends on the
        // golden file and the certificate.
        QFile golden(QString::fromStdString(sourceDir()) + QStringLiteral("/tests/platform/fiscalkit/fixtures/nfe-golden.xml"));
        EXPECT_TRUE(golden.open(QIODevice::ReadOnly));
        const QString envio = QString::fromUtf8(golden.readAll());
        const qsizetype de = envio.indexOf(QStringLiteral("<NFe "));
        // The 6 is the length of the closing tag, so the cut includes it.
        const qsizetype ate = envio.indexOf(QStringLiteral("</NFe>")) + 6;
        const std::string dir = tempDir() + "/nfe_assinada";
        FakeTaxAuthority autoridade(dir);
        // The installation written here supplies both the certificate file and its password, so it
        // must exist before the certificate is opened.
        const TaxInstall instalacao = autoridade.writeInstall(dir);
        const auto certificado = fiscalkit::A1Certificate::open(QString::fromStdString(instalacao.a1),
                                                                QString::fromStdString(instalacao.a1Password));
        QString nfe = QString::fromStdString(fiscalkit::signXml(envio.mid(de, ate - de).toStdString(), certificado));
        // Drops whatever the signer put before the element. The wrapper below brings its own XML
        // declaration, and a second one inside the document would make it malformed.
        nfe = nfe.mid(nfe.indexOf(QStringLiteral("<NFe ")));
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                              "versao=\"4.00\">\n")
            + nfe
            + QStringLiteral("\n<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
                             "<chNFe>35240512345678000195550010000012341876543213</chNFe><dhRecbto>2024-05-10T08:31:02-03:00</dhRecbto>"
                             "<nProt>135240000012345</nProt><digVal>abc=</digVal><cStat>100</cStat>"
                             "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>\n</nfeProc>");
    }
    // Takes the ID_NOTA_FISCAL, not the invoice number: 101 is the record of invoice 1001, 102
    // that of 1002. An id with no record updates nothing and raises no error.
    static void gravaXml(int idNotaFiscal, const QString& xml)
    {
        db::Query grava;
        grava.SetDatabase(&frame::Data_Base());
        grava.SQL().Add(QStringLiteral("UPDATE TALVO_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :XML WHERE ID_NOTA_FISCAL = :ID"));
        grava.ParamByName(QStringLiteral("XML"))->SetAsMemo(xml);
        grava.ParamByName(QStringLiteral("ID"))->SetAsInteger(idNotaFiscal);
        grava.ExecSQL();
    }
};

TEST_F(NotasFiscais, ListsTheCompanysInvoicesOfThePeriodByTheTickedSituations)
{
    auto w = listaCompleta();
    EXPECT_EQ(w->windowTitle(), "Notas Fiscais");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // Only the permitted company is offered, and it is the current one.
    EXPECT_EQ(column(*w->Q_Empresa, "RAZAO_SOCIAL"), "( 01) FRIGORIFICO MODELO");
    EXPECT_EQ(w->combo_empresas->KeyValue().toInt(), 1);
    EXPECT_EQ(QStringList({w->CkbEmEmissao->text(), w->CkbEmitidas->text(), w->CkbCanceladas->text(),
                           w->CkbDenegadas->text()}),
              QStringList({"Em Emissão", "Emitidas", "Canceladas", "Denegadas"}));

    // Null situations (divergent 1005, pending 1006), company 2's 1008 and 1009 out of the
    // period never come; 1007 has no access key, so the grid leaves it out.
    EXPECT_EQ(column(*w->MainTable, "NOTA_SAIDA"), "1010,1001,1002,1003,1004,1007");
    // Five rows against MainTable's six; the later checks on Query1 count on these five, in this
    // order.
    EXPECT_EQ(column(*w->Query1, "NOTA_SAIDA"), "1010,1001,1002,1003,1004");
    EXPECT_EQ(column(*w->MainTable, "DESC_ORIGEM"), "Faturamento,Faturamento,Avulsa,Faturamento,Devolução,Faturamento");
    // Read by position against the order above: 1001 has two correction letters, and in the next
    // check 1002 is the one with a change history.
    EXPECT_EQ(column(*w->MainTable, "CCE"), "0,2,0,0,0,0");
    EXPECT_EQ(column(*w->MainTable, "HISTORICO"), "0,0,1,0,0,0");
    // One value per grid row, so the empty first item is 1010 and only 1001 has an agent.
    EXPECT_EQ(column(*w->Query1, "NOME_AGENTE"), ",REPRESENTANTE TRES,,,");

    // The return, once, with its supplier.
    ASSERT_TRUE(w->MainTable->Locate(QStringLiteral("NOTA_SAIDA"), 1004));
    QStringList devolucao;
    for (const char* c : {"ORIGEM", "CODIGO_CLIENTE_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR",
                          "ENDERECO_CLIENTE", "ENDERECO_COBRANCA_CLIENTE", "ID_NOTA_DEVOLUCAO", "SITUACAO_DEV",
                          "UF_CLIENTE_FORNECEDOR", "ENQUADRAMENTO", "NATUREZA_ESTABELECIMENTO"})
        devolucao << w->MainTable->FieldByName(QLatin1String(c))->AsString();
    // The empty item between the address and 40 is ENDERECO_COBRANCA_CLIENTE: a return has no
    // billing address here, and the column must come out blank rather than shift the others.
    EXPECT_EQ(devolucao.join(u'|'), "D|5|FORNECEDOR CINCO SA|FORNECEDOR CINCO SA|AV B 200||40|1|SP|2|0");
    ASSERT_TRUE(w->MainTable->Locate(QStringLiteral("NOTA_SAIDA"), 1001));
    EXPECT_EQ(w->MainTable->FieldByName(QStringLiteral("NOME_CLIENTE_FORNECEDOR"))->AsString(), "CLIENTE UM LTDA");
    EXPECT_EQ(w->MainTable->FieldByName(QStringLiteral("DESC_SITUACAO"))->AsString(), "Autorizada");
    EXPECT_EQ(w->MainTable->FieldByName(QStringLiteral("MODELO_DOCUMENTO"))->AsString(), "55");

    // One box: its letter only; none: nothing at all.
    w->CkbEmEmissao->setChecked(false);
    // Emitidas and Denegadas stay ticked, so the new search drops 1010 and 1003 and keeps the
    // other four.
    w->CkbCanceladas->setChecked(false);
    w->B_Localiza->click();
    EXPECT_EQ(column(*w->MainTable, "NOTA_SAIDA"), "1001,1002,1004,1007");
    w->CkbEmitidas->setChecked(false);
    w->CkbDenegadas->setChecked(false);
    w->B_Localiza->click();
    // With no box ticked the situation filter must match nothing; falling back to an unfiltered
    // list would bring back every situation.
    EXPECT_TRUE(w->MainTable->IsEmpty());
    EXPECT_TRUE(w->Query1->IsEmpty());
}

TEST_F(NotasFiscais, ButtonsActOnlyOnTheGridsInvoiceFoundInTheList)
{
    // Both hooks record here, so one vector shows which invoice each button passed on and in what
    // order. It holds doubles because the events hook receives its id as one.
    std::vector<double> eventos;
    JanelasDaNotaFiscal().eventos = [&](double id) { eventos.push_back(id); };
    JanelasDaNotaFiscal().cartasCorrecao = [&](const QString& mensageiro, qint32 id) {
        eventos.push_back(id);
        EXPECT_EQ(mensageiro, "") << "no parameters row: native";
        // Differs from the two letters stored for 1001, so a 3 in the list can only have come from
        // this return value.
        return qint16(3);
    };
    auto w = std::make_unique<TF_NotasFiscais>();
    w->show();
    // Ticked but not yet searched: the clicks below meet a window whose filter is set and whose
    // grid is still empty.
    w->CkbEmitidas->setChecked(true);
    ScriptedAnswerer dialogs;
    // Shown, the grid is empty until the first search: nothing may act on MainTable's row.
    for (auto* b : {w->btnEventos, w->btnCartaCorrecao, w->btnHistorico, w->Btn_Edoc})
        b->click();
    EXPECT_TRUE(eventos.empty());
    EXPECT_TRUE(dialogs.messages().empty());

    w->VuvoduDateTimeEdit1->setDate(QDate::currentDate().addDays(-10));
    w->B_Localiza->click();
    // 1002 is taken before 1001, against the list's order, so the ids 102 and 101 show that each
    // click follows the grid's current row and not wherever MainTable happens to stand.
    ASSERT_TRUE(w->Query1->Locate(QStringLiteral("NOTA_SAIDA"), 1002));
    w->btnEventos->click();
    ASSERT_TRUE(w->Query1->Locate(QStringLiteral("NOTA_SAIDA"), 1001));
    w->btnCartaCorrecao->click();
    EXPECT_EQ(eventos, (std::vector<double>{102, 101}));
    // The letters' count goes to the list's row, in the cache only.
    EXPECT_EQ(w->MainTable->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsInteger(), 1001);
    EXPECT_EQ(w->MainTable->FieldByName(QStringLiteral("CCE"))->AsInteger(), 3);
    // The table still has its two letters, so the 3 above was not written to the database.
    EXPECT_EQ(rows("SELECT COUNT(1) FROM TALVO_NFE.NOTA_FISCAL_CCE WHERE ID_NOTA_FISCAL = 101"), "2");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(NotasFiscais, HistoryFollowsTheListsRowAndShowsItsChangesInOrder)
{
    // Does nothing on purpose: the events button is clicked below only because it brings MainTable
    // to the grid's invoice, and the history button's state follows that row.
    JanelasDaNotaFiscal().eventos = [](double) {};
    auto w = lista({&TF_NotasFiscais::CkbEmitidas});
    ASSERT_TRUE(w->Query1->Locate(QStringLiteral("NOTA_SAIDA"), 1001));
    w->btnEventos->click();
    EXPECT_FALSE(w->btnHistorico->isEnabled());
    ASSERT_TRUE(w->Query1->Locate(QStringLiteral("NOTA_SAIDA"), 1002));
    w->btnEventos->click();
    // ASSERT, because a disabled button ignores click(): the dialog would never open and the lists
    // below would stay empty.
    ASSERT_TRUE(w->btnHistorico->isEnabled());

    ScriptedAnswerer dialogs;
    QStringList linhas;
    QStringList ordenadas;
    // Only registers the callback; it runs while the history window is open, during the click
    // further down. It fills the two lists by reference and must close the window, or that click
    // would not return.
    dialogs.driveModal<invoice_maintenance::TF_HistoricoAlteracaoNFSaida>([&](auto& h) {
        EXPECT_EQ(h.windowTitle(), "Histórico de alterações Efetuadas...");
        EXPECT_EQ(h.SequencialNota(), 2);
        for (h.Q_Historico->First(); !h.Q_Historico->Eof(); h.Q_Historico->Next())
            linhas << h.Q_Historico->FieldByName(QStringLiteral("USUARIO"))->AsString() + u'|'
                    + h.Q_Historico->FieldByName(QStringLiteral("NOME_CAMPO"))->AsString() + u'|'
                    + h.Q_Historico->FieldByName(QStringLiteral("VALOR_NOVO"))->AsString();
        // Stands in for a click on the title of column 3, which sorts by NOME_CAMPO. The rows are
        // then walked again from the first.
        h.DBGrid1TitleClick(h.DBGrid1->Columns(3));
        for (h.Q_Historico->First(); !h.Q_Historico->Eof(); h.Q_Historico->Next())
            ordenadas << h.Q_Historico->FieldByName(QStringLiteral("NOME_CAMPO"))->AsString();
        // The rows were already in this order before sorting, MARCA and then PESO_LIQUIDO, so the
        // SQL text is what proves the sort was applied.
        EXPECT_TRUE(h.Q_Historico->SQL().Text().contains(QStringLiteral("ORDER BY \"NOME_CAMPO\"")));
        h.close();
    });
    w->btnHistorico->click();
    EXPECT_EQ(linhas, QStringList({"FISCAL|MARCA|B", "VENDAS|PESO_LIQUIDO|120"}));
    EXPECT_EQ(ordenadas, QStringList({"MARCA", "PESO_LIQUIDO"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(NotasFiscais, SelectionButtonsWalkEveryRowOfTheGrid)
{
    auto w = listaCompleta();
    EXPECT_EQ(w->ContaNotasSelecionadas(), 0);
    w->btnSelecionarTodos->click();
    // Five, not six: the selection covers the grid's rows, and 1007 is only in MainTable.
    EXPECT_EQ(w->ContaNotasSelecionadas(), 5);
    w->btnDesmarcarTodos->click();
    EXPECT_EQ(w->ContaNotasSelecionadas(), 0);
    marca(*w, {1001, 1003});
    w->btnInverterSelecao->click();
    // In grid order 1010, 1001, 1002, 1003, 1004 the ticks were 0,1,0,1,0, and inverting gives the
    // opposite in each place.
    EXPECT_EQ(column(*w->Query1, "SELECAO_EDOC"), "1,0,1,0,1");
    EXPECT_EQ(rows("SELECT COUNT(1) FROM TALVO_MAT.NOTA_SAIDA"), "10") << "nothing is written";
}

TEST_F(NotasFiscais, ExportsOneXmlAsAFileAndSeveralInAZip)
{
    auto w = listaCompleta();
    ScriptedAnswerer dialogs;

    // Nothing ticked: the warning and nothing else.
    dialogs.answerMessage(ui::mrOk);
    w->btnXML->click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Selecione ao menos uma nota para continuar.");
    // The warning must come before the folder picker, so no folder was asked for.
    EXPECT_TRUE(dialogs.folders().empty());

    // One: its file straight in the folder, in the encoding it declares, lines ended by CR LF.
    const QString uma = pasta("uma");
    marca(*w, {1001});
    // Two answers for one click: the folder picker first, then the message that closes the export.
    dialogs.answerFolder(uma).answerMessage(ui::mrOk);
    w->btnXML->click();
    EXPECT_EQ(QDir(uma).entryList(QDir::Files), QStringList{QString::fromLatin1(kChave1) + ".xml"});
    EXPECT_EQ(conteudo(uma + u'/' + QLatin1String(kChave1) + ".xml"),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<nfeProc><xNome>A\xc3\xa7ougue S\xc3\xa3o "
                         "Jo\xc3\xa3o</xNome></nfeProc>\r\n"));
    // The answerer keeps every message since it was created, the earlier warning included, so the
    // latest one is read from the back.
    EXPECT_EQ(dialogs.messages().back().text, "XML(s) exportado(s) com sucesso!");
    // Rows under key 22 must be gone once an export ends, whether it succeeds, is cancelled or
    // fails; the same check follows each of those cases.
    EXPECT_EQ(rows("SELECT COUNT(1) FROM TALVO.CLAUSULA_IN WHERE CHAVE = 22"), "0");

    // Three, the NFC-e among them: one zip; the receipt's XML for the NFC-e; Latin-1 as declared.
    const QString tres = pasta("tres");
    // 1001 is still ticked from the export before, since exporting does not clear the selection;
    // with these two it makes three.
    marca(*w, {1002, 1003});
    dialogs.answerFolder(tres).answerMessage(ui::mrOk);
    w->btnXML->click();
    // The zip must be the only file: no loose XML may be left beside it.
    EXPECT_EQ(QDir(tres).entryList(QDir::Files), QStringList{"ArquivosCompactados - XML.zip"});
    std::map<QString, QByteArray> entradas;
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(tres + "/ArquivosCompactados - XML.zip").constData(), ZIP_RDONLY, &erro);
    ASSERT_NE(z, nullptr);
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        // Sized from the entry's uncompressed length, so a single read takes in the whole file.
        QByteArray dados(qsizetype(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        zip_fread(f, dados.data(), st.size);
        zip_fclose(f);
        // Keyed by name, so the order of entries in the zip doesn't matter. Looking up a missing
        // name below gives an empty array and a failed comparison, not a crash.
        entradas[QString::fromUtf8(st.name)] = dados;
    }
    zip_close(z);
    ASSERT_EQ(entradas.size(), 3u) << errors.join(u'\n').toStdString();
    EXPECT_EQ(entradas[QString::fromLatin1(kChave3) + ".xml"], QByteArray("<nfeProc>cupom autorizado</nfeProc>\r\n"));
    // The accented letter must be the single byte E9, as the declaration says ISO-8859-1; in UTF-8
    // it would be the two bytes C3 A9.
    EXPECT_EQ(entradas["50261212345678000195550010000010021000010020.xml"],
              QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><nfeProc><xNome>P\xe9 de Boi</xNome></nfeProc>\r\n"));
    EXPECT_EQ(rows("SELECT COUNT(1) FROM TALVO.CLAUSULA_IN WHERE CHAVE = 22"), "0");

    // A cancelled picker exports nothing and leaves no key rows.
    const std::size_t mensagens = dialogs.messages().size();
    dialogs.answerFolder(std::nullopt);
    w->btnXML->click();
    EXPECT_EQ(dialogs.messages().size(), mensagens);
    EXPECT_EQ(rows("SELECT COUNT(1) FROM TALVO.CLAUSULA_IN WHERE CHAVE = 22"), "0");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(NotasFiscais, ExportedXmlOfAnAuthorisedNFeFollowsTheOfficialSchema)
{
    // Replaces the short XML of the fixture, which has no real NF-e structure for a schema to
    // check.
    gravaXml(101, nfeProcAssinada());
    auto w = listaCompleta();
    ScriptedAnswerer dialogs;
    const QString destino = pasta("xsd");
    marca(*w, {1001});
    dialogs.answerFolder(destino).answerMessage(ui::mrOk);
    w->btnXML->click();
    const QByteArray exportado = conteudo(destino + u'/' + QLatin1String(kChave1) + ".xml");
    ASSERT_FALSE(exportado.isEmpty());
    // The validator reports a mismatch by throwing. The check runs on the exported bytes, so it
    // also covers what the export does to encoding and line endings.
    EXPECT_NO_THROW(fiscalkit::validateXml(exportado.toStdString(), TALVO_XSD_DIR "/nfe/procNFe_v4.00.xsd"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(NotasFiscais, DanfeOfOneNFeIsAPdfAndOfTwoAZip)
{
    // The same document is stored for both invoices, yet two different file names are expected
    // below, so the names must come from the invoice's key in the list and not from the XML.
    const QString proc = nfeProcAssinada();
    gravaXml(101, proc);
    gravaXml(102, proc);
    exec(QStringLiteral("INSERT INTO TALVO_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO, ARQUIVO_RTM) VALUES (1, 'N', 'Danfe/retrato.rtm')"));
    auto w = listaCompleta();
    ScriptedAnswerer dialogs;

    const QString uma = pasta("danfe-uma");
    marca(*w, {1001});
    dialogs.answerFolder(uma).answerMessage(ui::mrOk);
    w->btnDanfe->click();
    ASSERT_EQ(QDir(uma).entryList(QDir::Files), QStringList{QString::fromLatin1(kChave1) + ".pdf"});
    // A PDF file starts with these four characters; the page's content is not compared.
    EXPECT_TRUE(conteudo(uma + u'/' + QLatin1String(kChave1) + ".pdf").startsWith("%PDF"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Danfe(s) exportado(s) com sucesso!");

    const QString duas = pasta("danfe-duas");
    // Adds to 1001, still ticked, which makes two invoices and so a zip.
    marca(*w, {1002});
    dialogs.answerFolder(duas).answerMessage(ui::mrOk);
    w->btnDanfe->click();
    ASSERT_EQ(QDir(duas).entryList(QDir::Files), QStringList{"ArquivosCompactados - Danfe.zip"});
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(duas + "/ArquivosCompactados - Danfe.zip").constData(), ZIP_RDONLY, &erro);
    ASSERT_NE(z, nullptr);
    QStringList nomes;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
        nomes << QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0));
    // Closed only after the names are copied into QStrings, because the pointers from zip_get_name
    // belong to the archive.
    zip_close(z);
    nomes.sort();
    EXPECT_EQ(nomes, QStringList({QString::fromLatin1(kChave1) + ".pdf", "50261212345678000195550010000010021000010020.pdf"}));
    EXPECT_EQ(rows("SELECT COUNT(1) FROM TALVO.CLAUSULA_IN WHERE CHAVE = 22"), "0");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(NotasFiscais, DanfeFailureStopsTheExportWithTheKitsMessage)
{
    auto w = listaCompleta();
    ScriptedAnswerer dialogs;
    exec(QStringLiteral("INSERT INTO TALVO_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO, ARQUIVO_RTM) VALUES (1, 'N', '/nao/existe/retrato.rtm')"));
    marca(*w, {1001});
    // Only a folder is queued: the export must stop before its closing message, so no answer is
    // prepared for one.
    dialogs.answerFolder(pasta("danfe"));
    w->btnDanfe->click();
    ASSERT_EQ(errors.size(), 1);
    // Compared by its start only, leading space and carriage return included; what follows is
    // detail this test does not fix.
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral(" Falha ao obter a DANFE da NFe!\r"))) << errors[0].toStdString();
    EXPECT_TRUE(dialogs.messages().empty()) << "no success message";
    EXPECT_EQ(rows("SELECT COUNT(1) FROM TALVO.CLAUSULA_IN WHERE CHAVE = 22"), "0");
}

} // namespace
} // namespace talvo::test
