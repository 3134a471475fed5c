// The three small dialogs: the NFS-e key into the kit's database, the confirmation of
// the next form's number, and the choice of delivery documents.

#include "edoc/U_eDocSetaChaveNFSe.h"
#include "edoc/U_eDocValidaNumeroNota.h"
#include "edoc/U_eDoc_Impressao_Comprovantes.h"
#include "tests/edoc/EdocDialogFixture.h"

#include "platform/dataaware/Controls.h"
#include "platform/dataaware/StdCtrls.h"

#include <QCheckBox>

#include <sqlite3.h>

using namespace talvo;
using namespace talvo::edoc;

namespace {

// The kit's database: rejected RPS 77 (twice, one already sent), another rejected RPS 78.
class ChaveNFSe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test name is part of the file name, so the tests of this class do not share a
        // database.
        caminho = QString::fromStdString(test::tempDir()) + QStringLiteral("/edocnfse_%1.db")
                      .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        QFile::remove(caminho);
        // A fatal failure here ends SetUp, and the test body is then skipped, so no test works on
        // a handle that did not open.
        ASSERT_EQ(sqlite3_open(caminho.toUtf8().constData(), &db), SQLITE_OK);
        exec("CREATE TABLE TspdNFSe (nrps TEXT, situacao TEXT, nprotocolo TEXT, dtautorizacao TEXT, nnota TEXT,"
             " codverificacao TEXT)");
        exec("INSERT INTO TspdNFSe VALUES ('77', 'REJEITADA', NULL, NULL, NULL, 'X1')");
        exec("INSERT INTO TspdNFSe VALUES ('77', 'ENVIADA', 'P', '2026-01-01', '77', 'X2')");
        exec("INSERT INTO TspdNFSe VALUES ('78', 'REJEITADA', NULL, NULL, NULL, 'X3')");
        // Points the code under test to this file. TearDown unsets it, so that a later test in the
        // same process does not inherit the path.
        qputenv("TALVO_EDOC_NFSE_DB", caminho.toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("TALVO_EDOC_NFSE_DB");
        sqlite3_close(db);
    }
    // ASSERT_EQ returns from exec only, not from its caller: after a failed statement SetUp still
    // goes on to the next one, and the test is marked as failed.
    void exec(const char* sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
    QStringList linhas()
    {
        QStringList r;
        sqlite3_stmt* st = nullptr;
        // IFNULL turns NULL into '-', which keeps it apart from an empty text: a row whose
        // verification code was emptied ends in '|', an untouched NULL shows as '-'. The rowid
        // order is the order of insertion, so tests can compare rows by position.
        sqlite3_prepare_v2(db, "SELECT nrps, situacao, IFNULL(nprotocolo, '-'), IFNULL(dtautorizacao, '-'),"
                               " IFNULL(nnota, '-'), IFNULL(codverificacao, '-') FROM TspdNFSe ORDER BY rowid",
                           -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList c;
            // SQLite owns the returned text only until the next step or finalize; fromUtf8 copies
            // it in time.
            for (int i = 0; i < 6; ++i)
                c << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
            r << c.join(QLatin1Char('|'));
        }
        sqlite3_finalize(st);
        return r;
    }
    // Types the key for RPS `nfse` and clicks OK; answers whether the dialog closed.
    bool aplicar(const QString& nfse, const QString& chave)
    {
        TF_eDocSetaChaveNFSe d;
        d.edNFSe->setText(nfse);
        bool fechou = false;
        // ShowModal does not return until the dialog ends, so the typing and the click are handed
        // over beforehand and run while it is open.
        respostas.driveModal<TF_eDocSetaChaveNFSe>([&](TF_eDocSetaChaveNFSe& w) {
            w.edChave->setText(chave);
            w.B_OK->Click();
            // Must be read before the Cancel click below, which would make a refused key look like
            // a closed dialog. One of the three signs is enough: hidden, out of the modal run, or
            // a result already set.
            fechou = !w.isVisible() || !w.inModalRun() || w.ModalResult() != ui::mrNone;
            // A refused key leaves the dialog open, and without this click ShowModal would not
            // come back.
            if (!fechou)
                w.B_Cancela->Click();
        });
        // Queues one OK for each call, since success, refusal and a number not found each show
        // exactly one message.
        respostas.answerMessage(ui::mrOk);
        d.ShowModal();
        return fechou;
    }

    sqlite3* db = nullptr;
    QString caminho;
    ui::testing::ScriptedAnswerer respostas;
};

TEST_F(ChaveNFSe, KeyOfNineIsAppliedToTheRejectedRpsOnly)
{
    // The key has nine characters with the hyphen. Its apostrophe must reach the table unchanged,
    // which an SQL literal built without escaping would not allow.
    EXPECT_TRUE(aplicar(QStringLiteral("77"), QStringLiteral("AB'D-XYZW")));
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Ok, chave aplicada!"));
    const QDate hoje = QDate::currentDate();
    // Only the first row changes, because both the number and the rejected state have to match. It
    // becomes ENVIADA, its protocol is the key followed by the date and fixed parts, the note
    // number repeats RPS 77, and the verification code X1 is emptied. The other 77 was already
    // sent, and 78 has another number.
    EXPECT_EQ(linhas(), (QStringList{
                            QStringLiteral("77|ENVIADA|AB'D-XYZW_%1 00:00:00_1_2705101|%2|77|")
                                .arg(hoje.toString(QStringLiteral("dd/MM/yyyy")), hoje.toString(Qt::ISODate)),
                            QStringLiteral("77|ENVIADA|P|2026-01-01|77|X2"),
                            QStringLiteral("78|REJEITADA|-|-|-|X3"),
                        }));
}

TEST_F(ChaveNFSe, KeyOfSevenOrNoNumberIsRefused)
{
    const QStringList antes = linhas();
    // ABC-XYZ has seven characters. The next call has a key of full length but no RPS number, and
    // gets the same message.
    EXPECT_FALSE(aplicar(QStringLiteral("77"), QStringLiteral("ABC-XYZ")));
    EXPECT_FALSE(aplicar(QString(), QStringLiteral("ABCD-XYZW")));
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Informe a chave!"));
    EXPECT_EQ(respostas.messages()[1].text, QStringLiteral("Informe a chave!"));
    EXPECT_EQ(linhas(), antes);
}

TEST_F(ChaveNFSe, NoRejectedRpsOfThatNumberIsSaid)
{
    const QStringList antes = linhas();
    // Unlike a refused key, an unknown number closes the dialog although no row was changed.
    EXPECT_TRUE(aplicar(QStringLiteral("79"), QStringLiteral("ABCD-XYZW")));
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Não foi encontrado RPS rejeitado com o número 79!"));
    EXPECT_EQ(linhas(), antes);
}

class DialogosPequenos : public ::testing::Test {
protected:
    ui::testing::ScriptedAnswerer respostas;
};

TEST_F(DialogosPequenos, NumberConfirmationAcceptsOnlyTheExpectedNumber)
{
    TF_eDocValidaNumeroNota d;
    d.v_numero_nota = 1500;
    // Collects the modal result after each click: 0 means that the dialog is still open.
    QStringList abertoApos;
    respostas.driveModal<TF_eDocValidaNumeroNota>([&](TF_eDocValidaNumeroNota& w) {
        // The three entries are typed in one modal run, which also shows that a refusal lets the
        // user try again. The accepted number comes last because it ends the run.
        for (const QString& t : {QString(), QStringLiteral("1501"), QStringLiteral("1500")}) {
            w.Edit1->setText(t);
            w.SpeedButton2->Click();
            abertoApos << QString::number(w.ModalResult());
        }
    });
    // Two answers for the two refusals, the empty field and 1501; the right number 1500 asks
    // nothing.
    respostas.answerMessage(ui::mrOk).answerMessage(ui::mrOk);
    EXPECT_EQ(d.ShowModal(), ui::mrOk);
    EXPECT_EQ(abertoApos, (QStringList{QStringLiteral("0"), QStringLiteral("0"), QString::number(ui::mrOk)}));
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("É necessário informar o número da Nota!"));
    EXPECT_EQ(respostas.messages()[1].text,
              QStringLiteral("O Número de Documento informado (1501) não corresponde com a Sequencia correta de "
                             "Numeração das Notas (1500). Por favor, verifique!"));
    EXPECT_EQ(respostas.messages()[1].icon, ui::MessageIcon::Error);
}

TEST_F(DialogosPequenos, ReceiptChoice)
{
    struct Caso {
        bool entrega, canhotos;
        const char* botao;
        int resultado;
        bool visualiza;
    };
    // At least one box stays checked in each row, as printing with none is refused and is tested
    // after the loop. Printing and previewing both end in mrOk.
    const std::vector<Caso> casos{
        {true, true, "B_Imprime", ui::mrOk, false},  {true, false, "B_Visualiza", ui::mrOk, true},
        {false, true, "B_Imprime", ui::mrOk, false}, {true, true, "B_Sair", ui::mrCancel, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        // A new dialog for each case, because the script first expects both boxes to be checked.
        TF_eDoc_Impressao_Comprovantes d;
        respostas.driveModal<TF_eDoc_Impressao_Comprovantes>([&](TF_eDoc_Impressao_Comprovantes& w) {
            EXPECT_TRUE(w.cbxComprovanteEntrega->isChecked());
            EXPECT_TRUE(w.cbxRelacaoCanhotos->isChecked());
            w.cbxComprovanteEntrega->setChecked(c.entrega);
            w.cbxRelacaoCanhotos->setChecked(c.canhotos);
            // The button is looked up by its object name, so the names in the table must match
            // those of the dialog.
            w.findChild<dataaware::TSpeedButton*>(QString::fromLatin1(c.botao))->Click();
        });
        EXPECT_EQ(d.ShowModal(), c.resultado);
        // With the same mrOk for both buttons, this flag alone tells the caller to preview instead
        // of print.
        EXPECT_EQ(d.vVisualiza, c.visualiza);
    }
    TF_eDoc_Impressao_Comprovantes d;
    EXPECT_EQ(d.B_Imprime->Caption(), QStringLiteral("Im&prime"));
    bool aberto = false;
    respostas.driveModal<TF_eDoc_Impressao_Comprovantes>([&](TF_eDoc_Impressao_Comprovantes& w) {
        w.cbxComprovanteEntrega->setChecked(false);
        w.cbxRelacaoCanhotos->setChecked(false);
        w.B_Imprime->Click();
        // Taken between the two clicks, since B_Sair sets a result of its own.
        aberto = w.ModalResult() == ui::mrNone;
        w.B_Sair->Click();
    });
    respostas.answerMessage(ui::mrOk);
    EXPECT_EQ(d.ShowModal(), ui::mrCancel);
    EXPECT_TRUE(aberto);
    // The answerer is shared with the loop above, so a count of one also proves that none of the
    // four cases showed a message.
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Não foi selecionado uma opção para impressão!"));
}

} // namespace
