// The native window's preview rules and its conference DANFE over the demo notes under
// key 5: what the statements read and leave out, and the captions at their places.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_NFe_Banco.h"
#include "edoc/native/U_eDoc_Nativo_Conferencia.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/report/Document.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using namespace talvo;
using namespace talvo::edoc;
using namespace talvo::edoc::nativo;

namespace {

// Two conditions are varied apart. With form 1 the situation decides: D, R and C are conference
// notes and A is not. With D held fixed, forms 2, 4 and 6 each turn the answer to false, so a new
// form must not slip in through the situation alone.
TEST(EdocNativoConferencia, ConferenceNotesAreTheUnauthorisedOnesOfNormalEmission)
{
    struct Caso {
        const char* situacao;
        int forma;
        bool conferencia;
    };
    const Caso casos[] = {
        {"D", 1, true},  {"R", 1, true},  {"C", 1, true},  {"A", 1, false},
        {"D", 2, false}, {"D", 4, false}, {"D", 6, false}, {"A", 9, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(notaDeConferencia(QLatin1String(c.situacao), c.forma), c.conferencia) << c.situacao << ' ' << c.forma;
}

TEST(EdocNativoConferencia, ACancelledLastNoteIsRefusedOnlyWithoutTheStripe)
{
    // An empty result means the note may be shown. For C the first argument alone switches the
    // refusal: 0 gives this text, 1 gives nothing. D and A pass even with 0.
    const QString recusa = QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!");
    EXPECT_EQ(recusaConferenciaCancelada(0, QStringLiteral("C")), recusa);
    EXPECT_EQ(recusaConferenciaCancelada(1, QStringLiteral("C")), QString());
    EXPECT_EQ(recusaConferenciaCancelada(0, QStringLiteral("D")), QString());
    EXPECT_EQ(recusaConferenciaCancelada(0, QStringLiteral("A")), QString());
}

TEST(EdocNativoConferencia, TheNFSeAddressCarriesTheNoteAndOnlyWebAddressesAreFetched)
{
    // The ampersand inside the city name has to become %26; left bare it would end NomeCidade
    // there and start another parameter. The space becomes %20, not a plus sign.
    EXPECT_EQ(CaminhoImprimeNFSe(QStringLiteral("SAO JOSE & CIA"), QStringLiteral("123"), QStringLiteral("1"),
                                 QStringLiteral("ABC")),
              QStringLiteral("/ManagerAPIWeb/nfse/imprime?NomeCidade=SAO%20JOSE%20%26%20CIA"
                             "&NumRPS=123&SerieRPS=1&ChaveNota=ABC&url=1"));
    struct Caso {
        const char* endereco;
        bool aceito;
    };
    const Caso casos[] = {
        {"http://127.0.0.1:9000/docs/1.pdf", true}, {"HTTPS://manager.local/x.pdf", true},
        {"file:///etc/passwd", false},              {"/tmp/x.pdf", false},
        {"ftp://host/x.pdf", false},                {"", false},
        {"javascript:alert(1)", false},             {"http:///semhost.pdf", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(enderecoDocumentoAceito(QLatin1String(c.endereco)), c.aceito) << c.endereco;
    // The content is judged by its own bytes, so an error page in HTML is refused whatever address
    // it came from.
    EXPECT_TRUE(conteudoPdf("%PDF-1.4\n..."));
    EXPECT_FALSE(conteudoPdf("<html>erro</html>"));
}

TEST(EdocNativoConferencia, TheMergedFileChangesEverySecond)
{
    // Every part of the date and time has one digit here, which shows the zero padding: day 07,
    // month 03, year 2026, then 09, 05 and 04. Two calls within the same second give the same
    // name.
    const QDateTime t(QDate(2026, 3, 7), QTime(9, 5, 4));
    EXPECT_EQ(NomeArquivoMesclado(t), QStringLiteral("Danfe07032026090504.pdf"));
    EXPECT_EQ(NomeArquivoMesclado(t.addSecs(1)), QStringLiteral("Danfe07032026090505.pdf"));
}

// Runs each test on its own copy of the demo database. Tests put note ids under a key, le runs the
// statements over them and carrega turns the results into memory sources that the reports can
// print.
class ConferenciaDemo : public ::testing::Test {
protected:
    static QString modelo()
    {
        // The initialiser of the static runs once per process, so the first test pays for building
        // the demo database and the later ones just copy the file. The template itself is not
        // opened by the tests, which keeps the changes of one test out of the next.
        static const QString caminho = [] {
            const QString p = QString::fromStdString(test::tempDir()) + QStringLiteral("/nativo_conferencia_modelo.db");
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
        static int n = 0;
        // The counter gives each test a file name of its own within the run.
        const QString base = QString::fromStdString(test::tempDir()) + QStringLiteral("/nativo_conferencia_%1").arg(++n);
        // QFile::copy does not overwrite: with a file already at the target it returns false and
        // the test would open the old data. Hence the removal first.
        QFile::remove(base + QStringLiteral(".db"));
        QFile::copy(modelo(), base + QStringLiteral(".db"));
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + base + QStringLiteral(".db") << QStringLiteral("USER NAME=DEMO");
        db->Open();
        // The package call sets company 1 in the session, so it has to come after Open and be
        // repeated for each new connection.
        db->Execute(QStringLiteral("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(1); END;"));
    }

    // Copies a whole result into memory: first the column names, then one list of values per row
    // in the same column order, since values are matched to names by position. The callers pass a
    // newly made DadosDanfeNFe, so no earlier rows are mixed in.
    void carrega(report::MemoryDataSource& destino, const QStringList& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines(sql);
        q.Open();
        // Names are put in upper case because the tests look columns up that way, as in
        // ID_NOTA_FISCAL.
        QStringList campos;
        for (int i = 0; i < q.FieldCount(); ++i)
            campos << q.Fields()[i]->FieldName().toUpper();
        destino.setFields(campos);
        for (q.First(); !q.Eof(); q.Next()) {
            QVariantList valores;
            for (int i = 0; i < q.FieldCount(); ++i)
                valores << q.Fields()[i]->Value();
            destino.addRow(valores);
        }
    }

    // The statements take no parameters here: which notes they return depends on the ids stored
    // under key 5, so insereChave has to run before this.
    void le(DadosDanfeNFe& dados)
    {
        carrega(dados.notas, ConsultaConferenciaNotas());
        carrega(dados.itens, ConsultaConferenciaItens());
        carrega(dados.faturas, ConsultaConferenciaFaturas());
    }

    std::unique_ptr<db::Database> db;
};

// Returns the first item with that name, or null when the page has none, so callers assert on the
// pointer before using it. The pointer refers into the page's own list and is valid only while the
// document lives.
const report::PageItem* item(const report::Page& p, const QString& nome)
{
    for (const report::PageItem& i : p.items)
        if (i.name == nome)
            return &i;
    return nullptr;
}

TEST_F(ConferenciaDemo, ReadsOnlyTheNotesUnderKeyFiveAndTheirPaidInstalments)
{
    FonteNFeBanco fonte;
    // Both keys are emptied first, so that the row counts below depend only on the ids inserted
    // here.
    fonte.limpaChave(5);
    fonte.limpaChave(2);
    fonte.insereChave(5, qint64(2901));
    // Key 2 belongs to the manager-mode DANFE: its note stays out.
    fonte.insereChave(2, qint64(2905));
    // An instalment of no value is not printed.
    db->Execute(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal_duplicata (id_nota_fiscal, numero, vencimento, valor) "
                               "VALUES (2901, '999', TO_DATE('2030-01-01', 'YYYY-MM-DD'), 0)"));
    DadosDanfeNFe dados;
    le(dados);
    ASSERT_EQ(dados.notas.rowCount(), 1);
    EXPECT_EQ(dados.notas.value(QStringLiteral("ID_NOTA_FISCAL")).toLongLong(), 2901);
    // carrega copies values unchanged, so the punctuation of the CNPJ and the text "0-Emitente"
    // are already in what the statement returns.
    EXPECT_EQ(dados.notas.value(QStringLiteral("CNPJ_EMITENTE")).toString(), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(dados.notas.value(QStringLiteral("DESCRICAO_FATURAMENTO")).toString(), QStringLiteral("PAGAMENTO A PRAZO"));
    EXPECT_EQ(dados.notas.value(QStringLiteral("MODALIDADE_FRETES")).toString(), QStringLiteral("0-Emitente"));
    EXPECT_EQ(dados.itens.rowCount(), 2);
    EXPECT_DOUBLE_EQ(dados.itens.value(QStringLiteral("VALOR_UNITARIO")).toDouble(), 60.0);
    // The count of two says that one instalment was dropped; the loop below says it was the right
    // one, the 999 of value 0.
    EXPECT_EQ(dados.faturas.rowCount(), 2);
    for (dados.faturas.first(); !dados.faturas.eof(); dados.faturas.next())
        EXPECT_NE(dados.faturas.value(QStringLiteral("NDUP")).toString(), QStringLiteral("999"));
}

TEST_F(ConferenciaDemo, TheCaptionsSayConferenceOrCancelledAtTheirPlaces)
{
    FonteNFeBanco fonte;
    fonte.limpaChave(5);
    fonte.insereChave(5, qint64(2901));
    struct Caso {
        const char* situacao;
        const char* textos[3];
    };
    // Both captions fill the same three labels. The cancelled one puts a single blank in the
    // middle label, so its words stay on the first and third lines.
    const Caso casos[] = {
        {"D", {"Documento", "para", "Conferência"}},
        {"C", {"Documento", " ", "Cancelado"}},
    };
    for (const Caso& c : casos) {
        DadosDanfeNFe dados;
        le(dados);
        // The situation goes in as an argument. The note in the database is not changed between
        // the rounds, so the difference in the captions comes from this value alone.
        auto relatorio = RelatorioConferencia(dados, {}, QLatin1String(c.situacao));
        const report::Document doc = relatorio->generate();
        ASSERT_EQ(doc.pageCount(), 1);
        const report::Page& p = doc.pages[0];
        const char* nomes[] = {"ppLabel75", "ppLabel76", "ppLabel77"};
        for (int i = 0; i < 3; ++i) {
            const report::PageItem* l = item(p, QLatin1String(nomes[i]));
            // An assert rather than an expect, because the lines below read through the pointer.
            ASSERT_NE(l, nullptr) << nomes[i];
            // The literals are UTF-8: read as Latin-1, the accented letter of the third caption
            // would become two characters and never match.
            EXPECT_EQ(l->text, QString::fromUtf8(c.textos[i])) << c.situacao << ' ' << nomes[i];
            // Margin 8 mm, at the printable width less 84 mm, one line every 5 mm.
            EXPECT_NEAR(l->rect.left(), 8 + 194 - 84, 0.01) << nomes[i];
            // The left edge is 118 mm for all three labels, and the tops come to 11, 16 and 21 mm.
            EXPECT_NEAR(l->rect.top(), 8 + 3 + 5 * i, 0.01) << nomes[i];
        }
        const report::PageItem* emitente = item(p, QStringLiteral("dbEmitente"));
        ASSERT_NE(emitente, nullptr);
        EXPECT_FALSE(emitente->text.isEmpty());
        const report::PageItem* frete = item(p, QStringLiteral("dbModalidadeFrete"));
        ASSERT_NE(frete, nullptr);
        EXPECT_EQ(frete->text, QStringLiteral("0-Emitente"));
    }
}

// Service notes: 2901 bills two services and a good; 2904 bills only a good; 2902 bills a
// service but is not under key 5.
class ConferenciaNFSeDemo : public ConferenciaDemo {
protected:
    void SetUp() override
    {
        // The base goes first: it opens the database that the inserts below write to.
        ConferenciaDemo::SetUp();
        struct Item {
            int id, nota;
            const char* tipo;
            // Four amounts in the order of the last columns of the insert: total, INSS, IRRF and
            // ISS. They are pasted in as SQL text without quotes, which is how one row can hold a
            // NULL.
            const char* valores;
        };
        // Note 121, with two services and a good, is the one behind 2901; 123 has only a good, and
        // 122 has a service but its note is not put under the key.
        const Item itens[] = {
            {10950, 121, "S", "1000, 10, 15, 50"}, {10951, 121, "S", "500, 0, NULL, 25"}, {10952, 121, "P", "2000, 99, 99, 99"},
            {10953, 123, "P", "800, 8, 8, 8"},     {10954, 122, "S", "700, 7, 7, 7"},
        };
        for (const Item& i : itens)
            db->Execute(QStringLiteral("INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, "
                                       "sequencial_nota_saida, contador, tipo, descricao, quantidade, valor_unitario, "
                                       "valor_total, inss, irrf, valor_iss) VALUES (%1, %2, 1, '%3', 'SERVICO', 1, 1, %4)")
                            .arg(i.id)
                            .arg(i.nota)
                            .arg(QLatin1String(i.tipo), QLatin1String(i.valores)));
        // The tests below expect situation D and the conference captions, so it is set here and
        // not left to the demo data.
        db->Execute(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 2901"));
        FonteNFeBanco fonte;
        fonte.limpaChave(5);
        for (qint64 id : {2901, 2904})
            fonte.insereChave(5, id);
    }

    // Hides the base method and does not override it, as that one is not virtual: which le runs
    // depends on the class of the test. Only the notes statement differs.
    void le(DadosDanfeNFe& dados)
    {
        carrega(dados.notas, ConsultaConferenciaNFSe());
        carrega(dados.itens, ConsultaConferenciaItens());
        carrega(dados.faturas, ConsultaConferenciaFaturas());
    }
};

TEST_F(ConferenciaNFSeDemo, ReadsOnlyTheServiceNotesUnderKeyFiveWithTheTaxesRetainedOnTheirServices)
{
    DadosDanfeNFe dados;
    le(dados);
    // A single row proves two filters at once: 2904 is under the key but has no service, and 2902
    // has a service but is not under the key.
    ASSERT_EQ(dados.notas.rowCount(), 1);
    dados.notas.first();
    EXPECT_EQ(dados.notas.value(QStringLiteral("ID_NOTA_FISCAL")).toLongLong(), 2901);
    EXPECT_EQ(dados.notas.value(QStringLiteral("SITUACAO")).toString(), QStringLiteral("D"));
    EXPECT_EQ(dados.notas.value(QStringLiteral("CNPJ_EMITENTE")).toString(), QStringLiteral("12.345.678/0001-95"));
    // The good billed on the same note stays out of the sums; a missing IRRF counts 0.
    EXPECT_DOUBLE_EQ(dados.notas.value(QStringLiteral("VALOR_SERVICOS")).toDouble(), 1500.0);
    // INSS is 10 + 0. With the good counted in, the four sums would be 3500, 109, 114 and 174, so
    // each check would fail by itself.
    EXPECT_DOUBLE_EQ(dados.notas.value(QStringLiteral("VALOR_INSS")).toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(dados.notas.value(QStringLiteral("VALOR_IRRF")).toDouble(), 15.0);
    EXPECT_DOUBLE_EQ(dados.notas.value(QStringLiteral("VALOR_ISS")).toDouble(), 75.0);
}

TEST_F(ConferenciaNFSeDemo, TheServicePageShowsTheConferenceCaptionsAndTheRetentionsAtTheirPlaces)
{
    DadosDanfeNFe dados;
    le(dados);
    // Unlike RelatorioConferencia, this report is given no situation argument.
    auto relatorio = RelatorioNFSe(dados, {});
    EXPECT_EQ(relatorio->name, QStringLiteral("RelatorioNFSe"));
    const report::Document doc = relatorio->generate();
    ASSERT_EQ(doc.pageCount(), 1);
    const report::Page& p = doc.pages[0];
    const char* textos[] = {"Documento", "para", "Conferência"};
    const char* nomes[] = {"ppLabel75", "ppLabel76", "ppLabel77"};
    for (int i = 0; i < 3; ++i) {
        const report::PageItem* l = item(p, QLatin1String(nomes[i]));
        ASSERT_NE(l, nullptr) << nomes[i];
        EXPECT_EQ(l->text, QString::fromUtf8(textos[i])) << nomes[i];
        EXPECT_NEAR(l->rect.left(), 8 + 194 - 84, 0.01) << nomes[i];
        EXPECT_NEAR(l->rect.top(), 8 + 3 + 5 * i, 0.01) << nomes[i];
    }
    // Below the 32 mm page header, the values row of the group header starts 32 mm down;
    // the cells are a fifth of the 194 mm width each, the value 3.6 mm under the cell's top.
    struct Celula {
        const char* nome;
        int coluna;
        const char* texto;
    };
    // A fifth of the width is 38.8 mm, so with the 0.8 mm inset the values start at 8.8, 47.6,
    // 86.4 and 125.2 mm, all at 75.6 mm from the top. The texts also fix the number format: a
    // point for thousands and a comma before two decimals.
    const Celula celulas[] = {
        {"dbVALOR_SERVICOS", 0, "1.500,00"}, {"dbVALOR_INSS", 1, "10,00"}, {"dbVALOR_IRRF", 2, "15,00"},
        {"dbVALOR_ISS", 3, "75,00"},
    };
    for (const Celula& c : celulas) {
        const report::PageItem* v = item(p, QLatin1String(c.nome));
        ASSERT_NE(v, nullptr) << c.nome;
        EXPECT_EQ(v->text, QLatin1String(c.texto)) << c.nome;
        EXPECT_NEAR(v->rect.left(), 8 + 194.0 / 5 * c.coluna + 0.8, 0.01) << c.nome;
        EXPECT_NEAR(v->rect.top(), 8 + 32 + 32 + 3.6, 0.01) << c.nome;
    }
    const report::PageItem* numero = item(p, QStringLiteral("dbNumero"));
    ASSERT_NE(numero, nullptr);
    EXPECT_EQ(numero->text, QStringLiteral("2901"));
}

} // namespace
