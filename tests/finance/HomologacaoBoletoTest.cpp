// The homologation check of a slip's configuration, run by the generation for a
// receivable-title window over the demo database: recording while in homologation,
// the comparison once homologated, the session's own divergence list and its report.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "finance/receivables/slips/JanelasEDoc.h"
#include "finance/receivables/slips/U_EdocImpressaoBoleto.h"
#include "finance/receivables/slips/U_Rel_DivergenciaHomologacao.h"
#include "finance/receivables/slips/U_ValidacaoHomologacaoBoleto.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Rotinas.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/report/Engine.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Declared in the global namespace beside QString, because the test library finds this printer by
// argument-dependent lookup. Inside talvo::test it would not be found, and failed comparisons
// would lose the readable quoted text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace talvo::test {
namespace {

using namespace finance;

const QString kEmHomologacao = QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!");
const QString kQuantidade = QStringLiteral("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE");
const QString kQuantidadeAviso =
    QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!");
// Compared whole with the exception text that gera returns, so a change of wording or accent in
// the refusal fails the homologated cases.
const QString kRecusa =
    QStringLiteral("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!");

// Each test works on its own copy of the demo database, with its own connection and generation
// window, so rows written by one test never reach another.
class Homologacao_ : public ::testing::Test {
protected:
    // Builds the demo database once per process, in the initializer of a local static. The
    // packages are registered and installed before the database is created, and later calls just
    // return the path.
    static std::string demo()
    {
        static const std::string caminho = [] {
            database::registerPackages();
            plsql::install();
            const std::string c = tempDir() + "/homologacao_demo.db";
            database::createDemoDatabase(c);
            return c;
        }();
        return caminho;
    }

    void SetUp() override
    {
        // The counter outlives the fixture objects, so successive tests get homologacao_1.db,
        // homologacao_2.db and so on.
        static int n = 0;
        caminho = QString::fromStdString(tempDir()) + QStringLiteral("/homologacao_%1.db").arg(++n);
        // QFile::copy refuses to overwrite, so a file left by an earlier run has to go first, or
        // the test would open stale data.
        QFile::remove(caminho);
        QFile::copy(QString::fromStdString(demo()), caminho);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + caminho << QStringLiteral("USER NAME=TALVO");
        db->Open();
        // The demo's own homologation row (a card species) is none of these cases.
        db->Execute(QStringLiteral("DELETE FROM talvo_fin.homologacao_boleto"));
        // The output hooks are replaced so that generating a slip opens no viewer and prints
        // nothing. The merge hook only answers with a path in the temporary directory and writes
        // no file there.
        Saida().abre = [](const QString&) { return true; };
        Saida().imprime = [](const QString&) { return true; };
        Saida().mescla = [](const QStringList&, const QString& nome) { return QDir::temp().filePath(nome); };
        // This state is global and outlives the fixture, so it is reset here and again in
        // TearDown.
        EDoc() = {};
        InstalaHomologacaoBoleto();
        janela = std::make_unique<TF_eDocImpressaoBoleto>();
        janela->ImpressaoBoletoPelaTelaTituloReceber = true;
        // Titles 17 and 19: bank 341, account 5, species 6.
        exec("UPDATE talvo_fin.especie_cobranca SET multa = 2 WHERE id_especie_cobranca = 6");
    }

    void TearDown() override
    {
        // The window goes while the database is still open. The connection itself is released
        // later, with the fixture, which is why the transaction check below can still use it.
        janela.reset();
        EDoc() = {};
        SaidaPadrao();
        EXPECT_FALSE(db->InTransaction()) << "a transaction was left open";
    }

    void exec(const QString& sql) { db->Execute(sql); }

    // Flattens a result into one string: columns joined by a bar, rows by a semicolon, nulls
    // written as NULL. Two rows of two columns read "1|NULL;2|0", and no rows give an empty
    // string. A single value comes back unchanged, which chaveGravada relies on.
    QString rows(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().Add(sql);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList cols;
            for (int i = 0; i < q.FieldCount(); ++i)
                cols << (q.Fields()[i]->IsNull() ? QStringLiteral("NULL") : q.Fields()[i]->AsString());
            out << cols.join(u'|');
        }
        return out.join(u';');
    }

    // The species is fixed at 6, that of titles 17 and 19. The last two arguments are spliced in
    // as SQL text, not quoted, so "NULL" stores a real null and "1" a number.
    void homologacao(int id, int conta, const char* homologado, const char* versao = "NULL")
    {
        exec(QStringLiteral("INSERT INTO talvo_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, "
                            "sequencial_conta_corrente, homologado, versao_chave_boleto) VALUES (%1, 6, %2, %3, %4)")
                 .arg(id)
                 .arg(conta)
                 .arg(QString::fromLatin1(homologado), QString::fromLatin1(versao)));
    }

    // One slip of the title; the refusal's text, or empty when the slip was made.
    QString gera(int titulo)
    {
        // List 10 carries the titles to generate. It is emptied first, so that a second call in
        // the same test makes a slip for its own title only.
        frame::LimpaClausulaIn(10);
        frame::InsereClausulaIn(10, double(titulo));
        try {
            janela->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate::currentDate(), QString(), true,
                                false, false);
        } catch (const std::runtime_error& e) {
            // Only runtime errors count as a refusal; any other exception escapes and fails the
            // test. The text is decoded as UTF-8 to match the accented constants.
            return QString::fromUtf8(e.what());
        }
        return QString();
    }

    // Decodes the stored fingerprint and splits it at the bars. Empty parts are kept, so every
    // position stays fixed, but a bar inside a value shifts all the parts after it.
    QStringList chaveGravada(int id)
    {
        const QString guardada =
            rows(QStringLiteral("SELECT chave_boleto FROM talvo_fin.homologacao_boleto WHERE id_homologacao_boleto = %1").arg(id));
        return frame::EmbaralhaTexto(QStringLiteral("D"), guardada, QString()).split(u'|');
    }

    // Each row reads account|species|title|field|old|new, as in "5|6|19|Multa|2|3". Sorting by
    // field name makes the result independent of insertion order.
    QString divergencias()
    {
        return rows("SELECT sequencial_conta_corrente, id_especie_cobranca, sequencial_titulo_receber, campo_alterado, "
                    "valor_antigo, valor_novo FROM talvo_fin.divergencia_homologacao_boleto ORDER BY campo_alterado");
    }

    // Joins caption and text of each box in the order shown, so one comparison covers the number
    // of messages, their order and their wording.
    static QStringList textos(const ui::testing::ScriptedAnswerer& r)
    {
        QStringList l;
        for (const ui::Message& m : r.messages())
            l << m.caption + QStringLiteral(": ") + m.text;
        return l;
    }

    QString caminho;
    std::unique_ptr<db::Database> db;
    std::unique_ptr<TF_eDocImpressaoBoleto> janela;
};

TEST_F(Homologacao_, PairInHomologationRecordsEachSlipsFingerprint)
{
    homologacao(1, 5, "NULL");
    homologacao(2, 2, "NULL"); // another account: left alone
    ui::testing::ScriptedAnswerer respostas;
    // Two answers are queued because slips 17 and 19 are both made while the pair is still in
    // homologation.
    respostas.answerMessage(ui::mrOk).answerMessage(ui::mrOk);
    EXPECT_EQ(gera(17), "");
    // The first slip turns the null flag of row 1 into 0 and fills user, version and date, while
    // row 2 stays null throughout. The date is reduced to present or absent, since its value
    // changes with every run.
    EXPECT_EQ(rows("SELECT homologado, usuario_chave_boleto, versao_chave_boleto, "
                   "CASE WHEN data_chave_boleto IS NULL THEN 'sem data' ELSE 'data' END "
                   "FROM talvo_fin.homologacao_boleto ORDER BY id_homologacao_boleto"),
              "0|TALVO|1|data;NULL|NULL|NULL|sem data");
    const QStringList chave = chaveGravada(1);
    // An assertion that stops the test, because the positions read below would be out of range in
    // a shorter list. 58 parts mean 57 bars, and 57 is the count the divergence rows report for
    // this same fingerprint.
    ASSERT_EQ(chave.size(), 58);
    EXPECT_EQ(chave[28], "2");   // Multa
    EXPECT_EQ(chave[24], "5");   // the account
    EXPECT_EQ(chave[44], "");    // no correspondent account
    EXPECT_EQ(textos(respostas), QStringList{".:: Advertência ::.: " + kEmHomologacao});
    EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Warning);
    // A second slip of the same pair adds its own history row, and recording again produces no
    // divergence.
    EXPECT_EQ(gera(19), "");
    EXPECT_EQ(rows("SELECT sequencial_conta_corrente, id_especie_cobranca, tipo, sequencial_titulo_receber, usuario, "
                   "CASE WHEN data IS NULL THEN 'sem data' ELSE 'data' END "
                   "FROM talvo_fin.historico_homologacao ORDER BY id_historico_homologacao"),
              "5|6|B|17|TALVO|data;5|6|B|19|TALVO|data");
    EXPECT_EQ(divergencias(), "");
    // The record is cleared after each check.
    EXPECT_EQ(HomologacaoBoletoAtual().Id_homologacao_boleto, 0);
}

// One scenario of the homologated comparison. Text fields use an empty string for "none" and must
// not be null, since the test reads their first character to decide.
struct CasoHomologado {
    const char* nome;
    const char* antesDaGravacao; // run before recording (empty: none)
    const char* depoisDaGravacao;
    // Spliced into the UPDATE as SQL text, so "NULL" leaves the version empty.
    const char* versao;
    bool apagaChave;
    // Expected rows in the format of divergencias(). A non-empty value also means that the slip
    // must be refused.
    const char* divergencias;
    const char* aviso; // the error box, or empty
};

class Homologado : public Homologacao_, public ::testing::WithParamInterface<CasoHomologado> {};

// Records with title 17, marks the pair homologated, applies the change, then generates title 19.
// Using another title also shows that differences between the two titles do not count as
// divergences.
TEST_P(Homologado, ComparesTheSlipWithTheRecordedFingerprint)
{
    const CasoHomologado& c = GetParam();
    homologacao(1, 5, "NULL");
    if (*c.antesDaGravacao)
        exec(c.antesDaGravacao);
    {
        // The recording has its own answerer in an inner scope, so its warning is answered there
        // and does not show up among the messages checked later.
        ui::testing::ScriptedAnswerer gravacao;
        gravacao.answerMessage(ui::mrOk);
        ASSERT_EQ(gera(17), "");
    }
    // No WHERE is needed: SetUp emptied the table and this test inserted one row.
    exec(QStringLiteral("UPDATE talvo_fin.homologacao_boleto SET homologado = 1, versao_chave_boleto = %1")
             .arg(QString::fromLatin1(c.versao)));
    if (c.apagaChave)
        exec("UPDATE talvo_fin.homologacao_boleto SET chave_boleto = NULL");
    if (*c.depoisDaGravacao)
        exec(c.depoisDaGravacao);
    // Read after the key may have been erased, so in that case the comparison at the end proves
    // the key is still null.
    const QString chaveAntes = rows("SELECT chave_boleto FROM talvo_fin.homologacao_boleto");
    ui::testing::ScriptedAnswerer respostas;
    if (*c.aviso)
        respostas.answerMessage(ui::mrOk);
    const QString recusa = gera(19);
    EXPECT_EQ(divergencias(), QString::fromUtf8(c.divergencias));
    EXPECT_EQ(QuantidadeDivergenciasHomologacao(), *c.divergencias != 0);
    EXPECT_EQ(recusa, *c.divergencias ? kRecusa : QString());
    EXPECT_EQ(textos(respostas), *c.aviso ? QStringList{".:: Erro ::.: " + QString::fromUtf8(c.aviso)} : QStringList{});
    // A homologated pair is never recorded again.
    EXPECT_EQ(rows("SELECT chave_boleto FROM talvo_fin.homologacao_boleto"), chaveAntes);
    // The single row comes from recording title 17; comparing title 19 adds none.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.historico_homologacao"), "1");
}

// SetUp leaves the fine at 2, so changing it to 3 yields "Multa|2|3". When the number of parts
// differs, one row with both counts replaces the field-by-field rows and an error box appears: an
// erased key gives 0 against 57, and a bar inside the observation gives 57 against 58. With that
// bar present at recording too, the counts agree and nothing is reported. Under version 2 even the
// changed fine goes unreported.
const CasoHomologado kCasos[] = {
    {"Unchanged", "", "", "1", false, "", ""},
    {"FineChanged", "", "UPDATE talvo_fin.especie_cobranca SET multa = 3 WHERE id_especie_cobranca = 6", "1", false,
     "5|6|19|Multa|2|3", ""},
    {"EmptyVersionReadsAsOne", "", "UPDATE talvo_fin.especie_cobranca SET multa = 3 WHERE id_especie_cobranca = 6",
     "NULL", false, "5|6|19|Multa|2|3", ""},
    {"EmptyRecordedFingerprint", "", "", "1", true,
     "5|6|19|ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE|0|57",
     "Houve Alteração na quantidade de registro que compõem a chave de homologação!"},
    {"BarInTheObservation", "", "UPDATE talvo_fin.conta_corrente SET observacao_boleto = 'NAO RECEBER | APOS VENCIMENTO' WHERE sequencial_conta_corrente = 5",
     "1", false, "5|6|19|ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE|57|58",
     "Houve Alteração na quantidade de registro que compõem a chave de homologação!"},
    {"SameBarObservationRecorded",
     "UPDATE talvo_fin.conta_corrente SET observacao_boleto = 'NAO RECEBER | APOS VENCIMENTO' WHERE sequencial_conta_corrente = 5", "",
     "1", false, "", ""},
    {"VersionTwoIsNotCompared", "", "UPDATE talvo_fin.especie_cobranca SET multa = 3 WHERE id_especie_cobranca = 6",
     "2", false, "", ""},
};

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Casos, Homologado, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoHomologado>& i) { return std::string(i.param.nome); });

TEST_F(Homologacao_, CorrespondentAccountUsesItsOwnHomologationRow)
{
    // Title 17 belongs to account 5; giving it correspondent account 2 makes the check use the row
    // of account 2.
    exec("UPDATE talvo_fin.titulo_receber SET seq_conta_correspondente = 2, banco_correspondente = 237 "
         "WHERE sequencial_titulo_receber = 17");
    // Both accounts get a row, so the result shows which one was chosen: row 1 keeps its null flag
    // and row 2 becomes 0.
    homologacao(1, 5, "NULL");
    homologacao(2, 2, "NULL");
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    gera(17);
    EXPECT_EQ(rows("SELECT id_homologacao_boleto, homologado FROM talvo_fin.homologacao_boleto "
                   "ORDER BY id_homologacao_boleto"),
              "1|NULL;2|0");
    EXPECT_EQ(rows("SELECT sequencial_conta_corrente, sequencial_titulo_receber FROM talvo_fin.historico_homologacao"),
              "2|17");
    // Position 44 holds the correspondent account, which is empty for a title without one. value()
    // yields an empty string if the list is too short, so a missing key fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(chaveGravada(2).value(44), "2");
}

TEST_F(Homologacao_, WithoutAHomologationRowNothingIsCheckedOrStored)
{
    // No answer is queued, as no box is expected; SetUp already removed the demo's own
    // homologation row.
    ui::testing::ScriptedAnswerer respostas;
    EXPECT_EQ(gera(17), "");
    EXPECT_TRUE(respostas.messages().empty());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.historico_homologacao"), "0");
}

TEST_F(Homologacao_, EachSessionKeepsItsOwnDivergenceList)
{
    // A second connection to the same file, so the two sessions share everything except what is
    // kept per session.
    db::Database outra;
    outra.SetDatabaseName(QStringLiteral("Outra"));
    outra.Params() << QStringLiteral("SERVER NAME=") + caminho << QStringLiteral("USER NAME=TALVO");
    outra.Open();
    outra.Execute("INSERT INTO talvo_fin.divergencia_homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, "
                  "sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo) VALUES (2, 1, 2, 'Multa', '2', '3')");
    EXPECT_FALSE(QuantidadeDivergenciasHomologacao());
    // The insert call takes only the field and its two values, so the account is set in the
    // current record beforehand. Clearing that record afterwards must not remove the divergence
    // already listed.
    HomologacaoBoletoAtual().sequencial_conta_corrente = 5;
    InsereDivergenciaHomologacao("Carteira", "109", "112");
    LimpaHomologacaoBoleto();
    EXPECT_TRUE(QuantidadeDivergenciasHomologacao());
    ExcluiDivergenciasHomologacao();
    EXPECT_FALSE(QuantidadeDivergenciasHomologacao());
    // Bound to the other connection to show that emptying this session's list left the other
    // session's row in place.
    db::Query q;
    q.SetDatabase(&outra);
    q.SQL().Add("SELECT campo_alterado FROM talvo_fin.divergencia_homologacao_boleto");
    q.Open();
    ASSERT_FALSE(q.IsEmpty());
    EXPECT_EQ(q.FieldByName("campo_alterado")->AsString(), "Multa");
}

TEST_F(Homologacao_, TheReportListsTheDivergencesOfTheTitlesAccount)
{
    for (const char* sql : {
             "INSERT INTO talvo_fin.divergencia_homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, "
             "sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo) VALUES (5, 6, 17, 'Multa', '2', '3')",
             "INSERT INTO talvo_fin.divergencia_homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, "
             "sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo) VALUES (5, 6, 17, 'Carteira', '109', '112')",
             // A title that is gone: left out.
             "INSERT INTO talvo_fin.divergencia_homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, "
             "sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo) VALUES (5, 6, 99999, 'Aceite', 'N', 'S')",
         })
        exec(sql);
    TF_Rel_DivergenciaHomologacao relatorio;
    int logos = 0;
    // The logo loader is replaced by a counter returning an empty image, so the test can tell how
    // often the report asks for it.
    relatorio.ppR_DivergenciaHomologacao->beforePrint = [&](report::Report&) {
        relatorio.ppR_DivergenciaHomologacaoBeforePrint([&] {
            ++logos;
            return QImage();
        });
    };
    QString pagina;
    // Replaces the viewer with a run of the engine at a fixed moment, so the printed date and time
    // are predictable: 9:05:07 appears as "9:05". The query has to be open at this point and
    // closed once printing returns.
    TF_Rel_DivergenciaHomologacao::Visualiza() = [&](report::Report& r) {
        EXPECT_TRUE(relatorio.Q_DivergenciaHomologacaoBoleto->Active());
        pagina = report::Engine(r, QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7))).run().textDump();
    };
    // Printed twice to show that the logo is loaded only once and the query can be reopened. The
    // text checked below is from the second run, which overwrites the first.
    relatorio.Pr_ImprimeDivergenciaHomologacao();
    relatorio.Pr_ImprimeDivergenciaHomologacao();
    // The hook is shared by all instances and the previous lambda refers to locals of this test,
    // so it is replaced before they go out of scope.
    TF_Rel_DivergenciaHomologacao::Visualiza() = [](report::Report& r) { r.print(); };
    EXPECT_FALSE(relatorio.Q_DivergenciaHomologacaoBoleto->Active());
    EXPECT_EQ(logos, 1); // once per window
    QStringList lidos;
    // Picks the quoted content of each text line in the dump; the multiline option makes the
    // anchors match at every line instead of only at the ends of the page.
    static const QRegularExpression texto(QStringLiteral("^text .* \"(.*)\"$"), QRegularExpression::MultilineOption);
    for (auto it = texto.globalMatch(pagina); it.hasNext();) {
        const QString t = it.next().captured(1);
        if (!t.isEmpty())
            lidos << t;
    }
    // Carteira comes before Multa although it was inserted second, and Aceite is absent because
    // title 99999 does not exist. The parentheses around the list keep its commas from being taken
    // as macro arguments.
    EXPECT_EQ(lidos, (QStringList{"Divergências Homologação Boleto",
                                  "Empresa:", "(01)FRIGORIFICO SERRA AZUL LTDA",
                                  "Banco:", "341 - ITAU UNIBANCO S.A.",
                                  "Agência:", "1500 - CAMPO GRANDE AV MATO GROSSO",
                                  "Conta Corrente:", "45821-3 - ITAU UNIBANCO S.A. - CC 45821-3",
                                  "Espécie Cobrança:", "6 - BOLETO ITAU",
                                  "Campo Alterado", "Valor Antigo", "Valor Novo",
                                  "Carteira", "109", "112",
                                  "Multa", "2", "3",
                                  "MERVANE Software", "Usuário:", "TALVO", "Emissão: 04/03/2026 9:05", "1/1"}))
        << pagina.toStdString();
}

} // namespace
} // namespace talvo::test
