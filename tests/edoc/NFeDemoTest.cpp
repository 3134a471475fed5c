// The export over the demo database: the kinds' own statements read the demo notes
// and the file holds the text a golden file gives, written from the record layout.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_NFe.h"
#include "edoc/U_NFe_Banco.h"
#include "edoc/U_NFe_Danfe.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/report/Report.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace talvo;
using namespace talvo::edoc;

namespace {

// Opened without text mode, so the carriage returns that end the records arrive untouched. The
// check is EXPECT because ASSERT cannot be used in a function that returns a value; if the file
// does not open, the caller compares against empty bytes and fails there too.
QByteArray golden(const QString& nome)
{
    QFile f(QString::fromStdString(test::sourceDir()) + QStringLiteral("/tests/edoc/golden/") + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return f.readAll();
}

// Also reads raw bytes, this time from a full path, as the export reports it or as a folder
// listing gives it.
QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll();
}

// Building the demo database is done once per process, and each test then works on a copy of the
// file. A test may change or delete demo rows freely without touching what the next one sees.
class NFeDemo : public ::testing::Test {
protected:
    // The static local runs its initialiser on the first call and later calls just return the
    // path. An older model is deleted first, so the demo data is built afresh in each process.
    static QString modelo()
    {
        static const QString caminho = [] {
            const QString p = QString::fromStdString(test::tempDir()) + QStringLiteral("/nfe_demo_modelo.db");
            QFile::remove(p);
            database::registerPackages();
            database::createDemoDatabase(p.toStdString());
            return p;
        }();
        return caminho;
    }

    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        // The classes derived from this fixture run this same SetUp and share the counter, so no
        // two tests of one process get the same database or folder.
        static int n = 0;
        const QString base = QString::fromStdString(test::tempDir()) + QStringLiteral("/nfe_demo_%1").arg(++n);
        pasta = base + QStringLiteral("_saida");
        // Files left by an earlier process would upset the window test, which expects exactly one
        // NFe_*.txt in the folder.
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        // QFile::copy does not overwrite an existing file, so a leftover copy would stay in use
        // with its old changes if it were not removed first.
        QFile::remove(base + QStringLiteral(".db"));
        // The copy is made before the database is opened, so the connection works on the copy and
        // the model stays as it was built.
        QFile::copy(modelo(), base + QStringLiteral(".db"));
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + base + QStringLiteral(".db") << QStringLiteral("USER NAME=DEMO");
        db->Open();
        db->Execute(QStringLiteral("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(1); END;"));
        // Emitter type 2 makes the export write its file, and the folder is the test's own. Tests
        // that need another environment change this same row later.
        db->Execute(QStringLiteral("UPDATE talvo_ven.parametros SET tipo_emissor = 2, pasta_destino_nfe = '%1' WHERE codigo_empresa = 1").arg(pasta));
    }

    // Values come back as text, so counts and sequences are compared as strings, such as "0" for
    // an empty key.
    QStringList linhas(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i)
                campos << q.Fields()[i]->AsString();
            r << campos.join(u'|');
        }
        return r;
    }

    QString pasta;
    std::unique_ptr<db::Database> db;
};

// One kind with one demo note. The sequence is that of the outgoing or the incoming note,
// depending on the kind, and is not the note's printed number: sequence 121 is note 2901.
struct CasoDemo {
    const char* tpnf;
    qint64 sequencia;
    const char* arquivo;
    // Also decides the key column of the archive query. The comparison is exact, and a name other
    // than ARQUIVO_TEXTO_NFE falls to sequencial_nota_entrada.
    const char* tabelaArquivo;
};

class NFeDemoGolden : public NFeDemo, public ::testing::WithParamInterface<CasoDemo> {};

// The file of one demo note of the kind, and its archive row with the same text.
TEST_P(NFeDemoGolden, WritesTheDemoNoteAsTheGoldenText)
{
    const CasoDemo& c = GetParam();
    FonteNFeBanco fonte;
    const auto r = ExportaNFe(fonte, {c.sequencia}, QLatin1String(c.tpnf), -1);
    // A left-out note would leave no file to compare, so the test stops here and prints the reason
    // given for the first one.
    ASSERT_TRUE(r.semArquivo.isEmpty()) << r.semArquivo.value(0).motivo.toStdString();
    ASSERT_FALSE(r.caminhoArquivo.isEmpty());
    const QByteArray esperado = golden(QLatin1String(c.arquivo));
    const QByteArray obtido = conteudo(r.caminhoArquivo);
    // Record by record first, so a difference names its record; then the bytes.
    EXPECT_EQ(QString::fromLatin1(obtido).split(u'\r'), QString::fromLatin1(esperado).split(u'\r'));
    EXPECT_EQ(obtido, esperado);
    const QString chave = QLatin1String(c.tabelaArquivo) == QLatin1String("ARQUIVO_TEXTO_NFE") ? QStringLiteral("sequencial_nota_saida")
                                                                                              : QStringLiteral("sequencial_nota_entrada");
    // Without a WHERE, the single expected row shows that the run archived this note alone and in
    // the table of its kind.
    EXPECT_EQ(linhas(QStringLiteral("SELECT %1 FROM talvo_mat.%2").arg(chave, QLatin1String(c.tabelaArquivo))),
              QStringList{QString::number(c.sequencia)});
}

// Kinds F, A and DE archive as outgoing notes, the other four as incoming ones. The kind also
// serves as the test's name, so it must stay unique and alphanumeric, as gtest demands; a second
// note of the same kind would need another naming.
INSTANTIATE_TEST_SUITE_P(Kinds, NFeDemoGolden,
                         ::testing::Values(CasoDemo{"F", 121, "demo_F.txt", "ARQUIVO_TEXTO_NFE"},
                                           CasoDemo{"A", 122, "demo_A.txt", "ARQUIVO_TEXTO_NFE"},
                                           CasoDemo{"DE", 123, "demo_DE.txt", "ARQUIVO_TEXTO_NFE"},
                                           CasoDemo{"DS", 2901, "demo_DS.txt", "ARQUIVO_TEXTO_NFE_ENTRADA"},
                                           CasoDemo{"FE", 2905, "demo_FE.txt", "ARQUIVO_TEXTO_NFE_ENTRADA"},
                                           CasoDemo{"ES", 2903, "demo_ES.txt", "ARQUIVO_TEXTO_NFE_ENTRADA"},
                                           CasoDemo{"EC", 2904, "demo_EC.txt", "ARQUIVO_TEXTO_NFE_ENTRADA"}),
                         [](const auto& info) { return std::string(info.param.tpnf); });

// In production a category without fiscal validity leaves its notes out (listed);
// in homologation the number comes from the first form number.
TEST_F(NFeDemo, InvoicedNotesFollowTheEnvironment)
{
    db->Execute(QStringLiteral("UPDATE talvo_ven.parametros SET identificacao_ambiente_nfe = 1 WHERE codigo_empresa = 1"));
    db->Execute(QStringLiteral("UPDATE talvo_ven.categoria_pedido SET gera_doc_sem_validade_fiscal = 1 WHERE sequencial_categoria_pedido = 1"));
    FonteNFeBanco fonte;
    // The same fonte serves the three runs while the parameters change between them, so each run
    // has to read them again. The 700 is passed each time and takes effect just in the last one.
    auto r = ExportaNFe(fonte, {121}, QStringLiteral("F"), 700);
    EXPECT_TRUE(r.caminhoArquivo.isEmpty());
    ASSERT_EQ(r.semArquivo.size(), 1);
    EXPECT_EQ(r.semArquivo[0].nota.nota, QStringLiteral("Nota: 000002901"));

    db->Execute(QStringLiteral("UPDATE talvo_ven.categoria_pedido SET gera_doc_sem_validade_fiscal = 0 WHERE sequencial_categoria_pedido = 1"));
    r = ExportaNFe(fonte, {121}, QStringLiteral("F"), 700);
    // In production the note keeps its own number, 2901, although 700 was passed. The name holds
    // the first and last number, equal here because there is one note.
    EXPECT_TRUE(r.nomeArquivo.startsWith(QStringLiteral("NFe_2901-2901_"))) << r.nomeArquivo.toStdString();

    db->Execute(QStringLiteral("UPDATE talvo_ven.parametros SET identificacao_ambiente_nfe = 2 WHERE codigo_empresa = 1"));
    r = ExportaNFe(fonte, {121}, QStringLiteral("F"), 700);
    EXPECT_TRUE(r.nomeArquivo.startsWith(QStringLiteral("NFe_700-700_"))) << r.nomeArquivo.toStdString();
    // Only the number changes to 700; the record still carries the sequence 121 padded to nine
    // digits.
    EXPECT_TRUE(conteudo(r.caminhoArquivo).contains("\rB|50|000000121|6101 - VENDA DE PRODUCAO DO ESTABELECIMENTO|1|55|1|700|"));
}

// A note without tax lines is not selected and is listed.
TEST_F(NFeDemo, InvoicedNoteWithoutTaxLinesIsLeftOut)
{
    // Kind "F" needs these rows to select the note. Kind "A" does not: its edge case further down
    // deletes them and still gets a file.
    db->Execute(QStringLiteral("DELETE FROM talvo_fis.tributacao_saida WHERE sequencial_nota_saida = 121"));
    FonteNFeBanco fonte;
    const auto r = ExportaNFe(fonte, {121}, QStringLiteral("F"), -1);
    EXPECT_FALSE(r.encontrouNotas);
    ASSERT_EQ(r.semArquivo.size(), 1);
    // The list names the client although the header query did not return the note, so the
    // recipient must not be taken from the selected rows.
    EXPECT_EQ(r.semArquivo[0].nota.destinatario, QStringLiteral("Destinatário: 1 - SUPERMERCADO BOM PRECO LTDA"));
}

} // namespace

namespace {

// The conference DANFE of the demo invoiced note: its row, items and instalments
// through the views, one page, written as PDF.
TEST_F(NFeDemo, ConferenceDanfeReadsTheViewsOfTheNotesUnderKeyTwo)
{
    // No export runs here: key 2 is filled by hand with NF-e ids. These are not note sequences: id
    // 2905 below is note 3003, while sequence 2905 of kind "FE" is written with number 3005.
    FonteNFeBanco fonte;
    fonte.limpaChave(2);
    fonte.insereChave(2, qint64(2901));
    DadosDanfeNFe dados;
    fonte.leDanfe(dados);
    ASSERT_EQ(dados.notas.rowCount(), 1);
    // The view pads to eight digits, whereas the export's own note label uses nine.
    EXPECT_EQ(dados.notas.value(QStringLiteral("NOTA_SAIDA")).toString(), QStringLiteral("00002901"));
    EXPECT_EQ(dados.notas.value(QStringLiteral("CNPJ_EMITENTE")).toString(), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(dados.notas.value(QStringLiteral("DESCRICAO_FATURAMENTO")).toString(), QStringLiteral("PAGAMENTO A PRAZO"));
    EXPECT_EQ(dados.notas.value(QStringLiteral("MODALIDADE_FRETES")).toInt(), 1);
    EXPECT_EQ(dados.itens.rowCount(), 2);
    // Read without moving, so this is the value of the first of the two items.
    EXPECT_DOUBLE_EQ(dados.itens.value(QStringLiteral("VALOR_UNITARIO")).toDouble(), 60.0);
    EXPECT_EQ(dados.faturas.rowCount(), 2);

    // An incoming note of the company (the supply entry 3003) is read as well.
    fonte.insereChave(2, qint64(2905));
    // Key 2 was not cleared, so this read covers both ids: one note more, and 2 + 1 = 3 items. The
    // result goes into a new object, and dados keeps the first read for the report at the end.
    DadosDanfeNFe ambas;
    fonte.leDanfe(ambas);
    ASSERT_EQ(ambas.notas.rowCount(), 2);
    ambas.notas.next();
    EXPECT_EQ(ambas.notas.value(QStringLiteral("NNF")).toLongLong(), 3003);
    EXPECT_EQ(ambas.notas.value(QStringLiteral("TIPO_NOTA")).toInt(), 2);
    EXPECT_EQ(ambas.notas.value(QStringLiteral("DEST_XNOME")).toString(), QStringLiteral("SUPERMERCADO BOM PRECO LTDA"));
    EXPECT_EQ(ambas.itens.rowCount(), 3);
    // Each of the two notes takes a page of its own.
    EXPECT_EQ(RelatorioDanfeConferencia(ambas)->generate().pageCount(), 2);

    // A stand-alone note (NF-e 102 of note 1104) reads its own items and their nature.
    fonte.limpaChave(2);
    fonte.insereChave(2, qint64(102));
    DadosDanfeNFe avulsa;
    fonte.leDanfe(avulsa);
    ASSERT_EQ(avulsa.notas.rowCount(), 1);
    EXPECT_EQ(avulsa.notas.value(QStringLiteral("NNF")).toLongLong(), 1104);
    EXPECT_EQ(avulsa.notas.value(QStringLiteral("CFOP")).toInt(), 6101);
    EXPECT_DOUBLE_EQ(avulsa.notas.value(QStringLiteral("VPIS")).toDouble(), 51.98);
    EXPECT_DOUBLE_EQ(avulsa.notas.value(QStringLiteral("VCOFINS")).toDouble(), 239.40);
    ASSERT_EQ(avulsa.itens.rowCount(), 1);
    EXPECT_EQ(avulsa.itens.value(QStringLiteral("XPROD")).toString(), QStringLiteral("OSSO BOVINO IN NATURA"));
    EXPECT_EQ(avulsa.itens.value(QStringLiteral("UCOM")).toString(), QStringLiteral("KG"));
    EXPECT_DOUBLE_EQ(avulsa.itens.value(QStringLiteral("QCOM")).toDouble(), 3000.0);
    // The 3000 units at 1.05 make 3150.00. The amounts checked fit that base: 51.98 is 1.65 % of
    // it after rounding 51.975, 239.40 is 7.6 % and 535.50 is 17 %.
    EXPECT_DOUBLE_EQ(avulsa.itens.value(QStringLiteral("VALOR_UNITARIO")).toDouble(), 1.05);
    EXPECT_DOUBLE_EQ(avulsa.itens.value(QStringLiteral("VICMS")).toDouble(), 535.50);
    EXPECT_EQ(RelatorioDanfeConferencia(avulsa)->generate().pageCount(), 1);

    // By now key 2 points to another note, but the report is built from the rows already held in
    // dados and still gives one page.
    auto relatorio = RelatorioDanfeConferencia(dados);
    EXPECT_EQ(relatorio->generate().pageCount(), 1);
    const QString pdf = pasta + QStringLiteral("/danfe_conferencia.pdf");
    relatorio->writePdf(pdf);
    // QFileInfo gives size 0 for a missing file, so this fails both when nothing was written and
    // when the file is a mere stub.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

} // namespace

namespace {

// The kinds' own edge cases over the demo notes: what a change to the rows does
// to the note's text, or whether the note is selected at all.
struct CasoBorda {
    const char* nome;
    const char* tpnf;
    qint64 sequencia;
    // Run in order before the export, so a later statement may rely on rows of an earlier one.
    std::vector<const char*> sql;
    const char* contem;  // empty: the note is left out and listed
};

// Inherits the fresh copy per case, so the statements of one case do not reach another.
class NFeDemoBorda : public NFeDemo, public ::testing::WithParamInterface<CasoBorda> {};

TEST_P(NFeDemoBorda, ChangesTheTextOrTheSelection)
{
    const CasoBorda& c = GetParam();
    for (const char* sql : c.sql)
        db->Execute(QString::fromUtf8(sql));
    FonteNFeBanco fonte;
    const auto r = ExportaNFe(fonte, {c.sequencia}, QLatin1String(c.tpnf), -1);
    // An empty expectation turns the check round: no file, and exactly one note in the list of
    // those left out.
    if (QByteArray(c.contem).isEmpty()) {
        EXPECT_TRUE(r.caminhoArquivo.isEmpty());
        EXPECT_EQ(r.semArquivo.size(), 1);
    } else {
        ASSERT_FALSE(r.caminhoArquivo.isEmpty());
        const QByteArray texto = conteudo(r.caminhoArquivo);
        // The search is on raw bytes. Expectations with a carriage return at both ends pin down a
        // whole record; the others match a part of one. On failure the full text is printed.
        EXPECT_TRUE(texto.contains(c.contem)) << texto.toStdString();
    }
}

// Shared by two cases that check different records of the same note. The carrier must be inserted
// first because the cattle receipt refers to it.
const char* const kDuasTransportadoras[] = {
    "INSERT INTO talvo_ven.transportadora (sequencial_transportadora, razao_social, cgc) VALUES (2901, 'OUTRA', '11.222.333/0001-81')",
    "INSERT INTO talvo_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, sequencial_transportadora) VALUES (2903, 2901, 2901)"};

// In the stand-alone case 50.00 + 30.00 - 15.00 gives 65.00. With two carriers the note is still
// written, but X03 and X05 stay blank instead of one carrier being picked. Numbers with letters
// lose their punctuation and turn upper case, 12.abc.345/01de-35 becoming 12ABC34501DE35, under
// E02 for a company and E03 for a person. The added NOVILHA item becomes H 2 and has quantity 0,
// so its weight is billed: 400.0000 at 2.0000 is 800.00. Case names must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Casos, NFeDemoBorda,
    ::testing::Values(
        CasoBorda{"AvulsaSemTributacao", "A", 122, {"DELETE FROM talvo_fis.tributacao_saida WHERE sequencial_nota_saida = 122"},
                  "\rW02|0.00|0.00|0.00|0.00|50.00|30.00| |15.00| |0.00|0.00|0.00|0.00|65.00|\r"},
        CasoBorda{"DevolucaoSemTransportadora", "DS", 2901,
                  {"UPDATE talvo_ven.devolucao_cliente SET sequencial_transportadora = NULL WHERE id_devolucao_cliente = 2901"}, ""},
        CasoBorda{"DuasTransportadorasIndicador", "FE", 2905, {kDuasTransportadoras[0], kDuasTransportadoras[1]}, "|1101 |2|55|1|3005|"},
        CasoBorda{"DuasTransportadorasSemTransporte", "FE", 2905, {kDuasTransportadoras[0], kDuasTransportadoras[1]},
                  "\rX|1|\rX03| | | | | |\rX05| |\r"},
        CasoBorda{"AcertoSemFormaPagamento", "FE", 2905, {"DELETE FROM talvo_pec.acerto_forma_pagamento WHERE id_acerto = 2901"},
                  "|1101 |2|55|1|3005|"},
        // A number with letters is kept whole wherever a party's CNPJ or CPF is written: never
        // stripped to its digits nor padded into another party's number.
        CasoBorda{"ClienteDeCnpjAlfanumerico", "F", 121,
                  {"UPDATE talvo_fin.cliente SET cgc = '12.abc.345/01de-35' WHERE codigo_cliente = 1"}, "\rE02|12ABC34501DE35|\r"},
        CasoBorda{"PessoaFisicaComLetrasNaoViraOutroCpf", "F", 121,
                  {"UPDATE talvo_fin.cliente SET tipo_pessoa = 'F', cgc = '12.abc.345/01de-35' WHERE codigo_cliente = 1"},
                  "\rE03|12ABC34501DE35|\r"},
        CasoBorda{"TransportadoraDeCnpjAlfanumerico", "F", 121,
                  {"UPDATE talvo_ven.transportadora SET cgc = '12.abc.345/01de-35' WHERE TALVO.SO_NUMERO(cgc) = '65498732000107'"},
                  "\rX04|12ABC34501DE35|\r"},
        CasoBorda{"DevolucaoAClienteDeCnpjAlfanumerico", "DS", 2901,
                  {"UPDATE talvo_fin.cliente SET cgc = '12.abc.345/01de-35' WHERE codigo_cliente = 1"}, "\rE02|12ABC34501DE35|\r"},
        CasoBorda{"AvulsaAPessoaFisicaComLetras", "A", 122,
                  {"UPDATE talvo_fin.cliente SET tipo_pessoa = 'F', cgc = '12.abc.345/01de-35' WHERE TALVO.SO_NUMERO(cgc) = '32165498000139'"},
                  "\rE03|12ABC34501DE35|\r"},
        CasoBorda{"EspeciesEDescricoesNumeradasEmSequencia", "FE", 2905,
                  {"INSERT INTO talvo_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada, descricao, quantidade, peso, "
                   "valor_unitario, valor_total) VALUES (2901, 2905, 'NOVILHA', 0, 400, 2.00, 800.00)"},
                  "\rH|2| |\rI|2901| |NOVILHA| | | |1101|UN|400.0000|2.0000|800.00|"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace

namespace {

// The window as the invoiced-notes window runs it: kind "F" over the demo, the file
// emitter's message, the conference DANFE on screen with key 2 filled, key 2 empty
// afterwards.
TEST_F(NFeDemo, WindowRunOfInvoicedNotesWritesTheFileAndShowsTheDanfe)
{
    ui::testing::ScriptedAnswerer respostas;
    // The answer is queued before the window runs, so that the emitter's message finds it waiting.
    respostas.answerMessage(ui::mrOk);
    QStringList mostrados;
    // The handler takes the place of the screen and notes each report's name and page count. It
    // holds mostrados by reference.
    report::Report::setScreenHandler([&](report::Report& r) {
        mostrados << r.name + QStringLiteral(": %1").arg(r.generate().pageCount());
    });
    TF_NFe tela;
    TNronf nronf{121};
    tela.gerarNFe(nronf, 1, QStringLiteral("F"), -1, 1);
    // The handler is set on the class and would outlive this test with a reference to a dead list.
    // It is removed before the first ASSERT, which may leave the function early.
    report::Report::setScreenHandler({});
    ASSERT_EQ(respostas.messages().size(), 1u);
    const QString texto = respostas.messages()[0].text;
    // DEMO is the user name given to the connection in SetUp. The part of the name between this
    // and the ending is not compared.
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Arquivo NFe_2901-2901_DEMO_"))) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral("(Romaneio_2).txt gerado com sucesso!\rSalvo em: ") + pasta)) << texto.toStdString();
    EXPECT_EQ(mostrados, QStringList{QStringLiteral("Relatorio: 1")});
    // The DANFE reads its notes through key 2, so the window may empty the key only after the
    // report has been shown.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM talvo.clausula_in WHERE chave = 2")), QStringList{QStringLiteral("0")});
    const QStringList arquivos = QDir(pasta).entryList({QStringLiteral("NFe_*.txt")}, QDir::Files);
    ASSERT_EQ(arquivos.size(), 1);
    // Running through the window must give the same bytes as calling the export directly for note
    // 121.
    EXPECT_EQ(conteudo(pasta + u'/' + arquivos[0]), golden(QStringLiteral("demo_F.txt")));
}

} // namespace
