/*
 * Checks when a bank slip may be printed, by title or by invoice, and which warnings are shown
 * when it may not. The fixture loads a small schema into a new database per test and titulo() adds
 * the titles a test needs. Table-driven cases then go through confere(), which compares the return
 * value and the warnings together. An expected empty list therefore asserts silence, not just the
 * result.
 */
#include "frame/U_PermissaoBoleto.h"
#include "platform/db/Database.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>

using namespace talvo::frame;
using talvo::ui::testing::ScriptedAnswerer;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

// Banks 1 (default account 10) and 2 (default account 20); printing homologated for
// species 1 on accounts 10 and 11 and species 2 on account 12. Invoices 500-503 have
// NF-e rows (P/1, P/4, A/1, P/none); invoice 504 has none.
const char* const kEsquema = R"(
CREATE TABLE talvo_fin.homologacao_boleto (id_especie_cobranca NUMBER(5), sequencial_conta_corrente NUMBER(8),
  versao_patch VARCHAR2(30), homologado NUMBER(1), chave_boleto VARCHAR2(200));
CREATE TABLE talvo_fin.banco (codigo_banco NUMBER(4), sequencial_conta_corrente NUMBER(8));
CREATE TABLE talvo_fin.conta_corrente (sequencial_conta_corrente NUMBER(8), numero_conta VARCHAR2(20),
  digito VARCHAR2(2));
CREATE TABLE talvo_fin.titulo_receber (sequencial_titulo_receber NUMBER(10), id_especie_cobranca NUMBER(5),
  codigo_banco NUMBER(4), seq_conta_correspondente NUMBER(8), sequencial_conta_corrente NUMBER(8),
  sequencial_nota_saida NUMBER(10));
CREATE TABLE talvo_fin.relacionamento_titulo_receber (sequencial_titulo_receber NUMBER(10),
  sequencial_nota_saida NUMBER(10));
CREATE TABLE talvo_mat.nota_saida (sequencial_nota_saida NUMBER(10), id_nota_fiscal NUMBER(10));
CREATE TABLE talvo_nfe.nota_fiscal (id_nota_fiscal NUMBER(10), situacao VARCHAR2(1), forma_emissao NUMBER(1));
INSERT INTO talvo_fin.banco VALUES (1, 10);
INSERT INTO talvo_fin.banco VALUES (2, 20);
INSERT INTO talvo_fin.conta_corrente VALUES (10, '1234', '5');
INSERT INTO talvo_fin.conta_corrente VALUES (11, '2222', 'X');
INSERT INTO talvo_fin.conta_corrente VALUES (12, '3333', '0');
INSERT INTO talvo_fin.conta_corrente VALUES (20, '9999', '1');
INSERT INTO talvo_fin.homologacao_boleto VALUES (1, 10, '2024.1', 1, 'ABC');
INSERT INTO talvo_fin.homologacao_boleto VALUES (1, 11, NULL, NULL, NULL);
INSERT INTO talvo_fin.homologacao_boleto VALUES (2, 12, '2024.2', 0, NULL);
INSERT INTO talvo_mat.nota_saida VALUES (500, 900);
INSERT INTO talvo_mat.nota_saida VALUES (501, 901);
INSERT INTO talvo_mat.nota_saida VALUES (502, 902);
INSERT INTO talvo_mat.nota_saida VALUES (503, 903);
INSERT INTO talvo_mat.nota_saida VALUES (504, NULL);
INSERT INTO talvo_nfe.nota_fiscal VALUES (900, 'P', 1);
INSERT INTO talvo_nfe.nota_fiscal VALUES (901, 'P', 4);
INSERT INTO talvo_nfe.nota_fiscal VALUES (902, 'A', 1);
INSERT INTO talvo_nfe.nota_fiscal VALUES (903, 'P', NULL);
)";

// Compared letter by letter, so the double blank after %2 counts. %1 is the account with its
// digit, %2 the species padded to five digits.
const QString kNaoHomologada = u("ATENÇÃO: Não está homologada a impressão de boleto para a conta %1, espécie de "
                                 "cobrança %2  e não será possível a emissão do boleto, por favor, contacte o "
                                 "administrador do sistema!");
const QString kTransmissao = u("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !");

// Tests add their own titles on top of the script, so the numbers they use must not clash within
// one test; between tests the database is new.
class PermissaoBoleto : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<talvo::db::Database>();
        db->SetDatabaseName("Data_Base");
        // Static so that it keeps counting across tests, giving boleto_1.db, boleto_2.db and so
        // on; the script's CREATE TABLE statements need an empty database.
        static int n = 0;
        db->Params() << QStringLiteral("SERVER NAME=%1/boleto_%2.db")
                            .arg(QString::fromStdString(talvo::test::tempDir()))
                            .arg(++n);
        db->Open();
        db->connection().executeScript(kEsquema);
    }

    // A title of the bank, with its accounts, linked to an invoice when one is given.
    void titulo(int id, int especie, int banco, QVariant correspondente, QVariant propria, QVariant nota)
    {
        // A null QVariant, passed as {} by the tests, becomes the bare word NULL. Values are put
        // into the SQL without quotes, so only numbers fit here.
        auto texto = [](const QVariant& v) { return v.isNull() ? QStringLiteral("NULL") : v.toString(); };
        db->Execute(QStringLiteral("INSERT INTO talvo_fin.titulo_receber VALUES (%1, %2, %3, %4, %5, %6)")
                        .arg(id)
                        .arg(especie)
                        .arg(banco)
                        .arg(texto(correspondente), texto(propria), texto(nota)));
        // The invoice goes both into the title row and into the relation table; without one there
        // is no relation row at all. A test can add further relation rows to link the title to
        // another invoice.
        if (!nota.isNull())
            db->Execute(QStringLiteral("INSERT INTO talvo_fin.relacionamento_titulo_receber VALUES (%1, %2)")
                            .arg(id)
                            .arg(nota.toInt()));
    }

    std::unique_ptr<talvo::db::Database> db;
};

// The messages are listed in the order they must appear; an empty list means that none may appear.
struct Esperado {
    bool resultado;
    QStringList mensagens;
};

// Runs the call once with an OK queued for each expected message, then compares the result, the
// caption and icon of what was shown, and the complete list of texts. nome labels each failure
// with its case.
void confere(const std::function<bool()>& chamada, const Esperado& esperado, const char* nome)
{
    ScriptedAnswerer respostas;
    for (int i = 0; i < esperado.mensagens.size(); ++i)
        respostas.answerMessage(talvo::ui::mrOk);
    EXPECT_EQ(chamada(), esperado.resultado) << nome;
    QStringList textos;
    for (const auto& m : respostas.messages()) {
        textos << m.text;
        EXPECT_EQ(m.caption, u(".:: Advertência ::.")) << nome;
        EXPECT_EQ(m.icon, talvo::ui::MessageIcon::Warning) << nome;
    }
    EXPECT_EQ(textos, esperado.mensagens) << nome;
}

} // namespace

TEST_F(PermissaoBoleto, HomologationOfAPair)
{
    struct Caso {
        const char* nome;
        double conta, especie;
        bool avisa;
        Esperado esperado;
    };
    // What counts is that a row exists for the pair of account and species: the homologado column
    // may be null or 0. Account 12 is listed for species 2 only, so with species 1 it is refused,
    // and the flag decides whether that is told.
    const Caso casos[] = {
        {"homologated", 10, 1, true, {true, {}}},
        {"row with homologado null still counts", 11, 1, true, {true, {}}},
        {"row with homologado 0 still counts", 12, 2, true, {true, {}}},
        {"missing, silent", 12, 1, false, {false, {}}},
        {"missing, warned", 12, 1, true, {false, {kNaoHomologada.arg("3333-0", "00001")}}},
        {"species written with five digits", 10, 123, true, {false, {kNaoHomologada.arg("1234-5", "00123")}}},
    };
    // The account text is supplied by the caller and only shows up in the warning. Account 11 gets
    // the text of account 10 here, which has no effect because its case expects no message.
    for (const Caso& c : casos)
        confere([&] { return VerificaHomologacaoBoleto(c.conta == 12 ? "3333-0" : "1234-5", c.avisa, c.conta,
                                                       c.especie); },
                c.esperado, c.nome);
}

TEST_F(PermissaoBoleto, TitleMayPrintWhenHomologatedAndItsNfeAllows)
{
    titulo(100, 1, 1, {}, {}, 500);    // bank's account 10; NF-e P, normal form
    titulo(101, 1, 1, 11, {}, 501);    // corresponding account 11; NF-e in contingency (4)
    titulo(102, 1, 1, {}, 12, {});     // own account 12: not homologated for species 1
    // The bank's default account 10 would be allowed for species 1, so the refusal proves that the
    // title's own account comes before the default.
    titulo(103, 1, 1, {}, {}, {});     // no invoice
    titulo(104, 2, 1, 11, 12, {});     // the corresponding account wins over the own one
    // Species 2 is homologated on account 12 but not on 11. Taking the own account would allow the
    // title, so the expected refusal naming 2222-X shows which account was used.
    titulo(105, 1, 1, {}, {}, 502);    // NF-e authorised
    titulo(106, 1, 1, {}, {}, 503);    // NF-e without an emission form
    titulo(107, 1, 1, {}, {}, 504);    // invoice without NF-e
    titulo(108, 1, 2, {}, {}, {});     // bank 2's account 20 is not homologated
    struct Caso {
        const char* nome;
        double titulo;
        Esperado esperado;
    };
    // Among the titles with a homologated account only NF-e state P with form 1 is held back; P
    // with form 4, P without a form, state A and a missing NF-e all pass. An unknown title is
    // refused without any message.
    const Caso casos[] = {
        {"NF-e waiting for transmission", 100, {false, {kTransmissao}}},
        {"NF-e in contingency", 101, {true, {}}},
        {"own account not homologated", 102, {false, {kNaoHomologada.arg("3333-0", "00001")}}},
        {"no invoice", 103, {true, {}}},
        {"corresponding account first", 104, {false, {kNaoHomologada.arg("2222-X", "00002")}}},
        {"NF-e authorised", 105, {true, {}}},
        {"NF-e without form", 106, {true, {}}},
        {"invoice without NF-e", 107, {true, {}}},
        {"bank's default account", 108, {false, {kNaoHomologada.arg("9999-1", "00001")}}},
        {"unknown title", 999, {false, {}}},
    };
    for (const Caso& c : casos)
        confere([&] { return BoletoTituloImprimivel("V", c.titulo); }, c.esperado, c.nome);
}

TEST_F(PermissaoBoleto, InvoiceChecksEveryGroupOnItsLowestTitle)
{
    // Invoice 600: species 3 on account 10 and species 1 on account 20, both refused.
    titulo(110, 3, 1, {}, {}, 600);
    // Invoice 600 has no nota_saida row, so homologation alone decides. Account 10 lacks species 3
    // and account 20 has no species, which gives two warnings: the check goes on after the first
    // refusal.
    titulo(111, 1, 2, {}, {}, 600);
    // Invoice 602: one group of two titles, on its NF-e 502 (authorised).
    titulo(113, 1, 1, {}, {}, 602);
    // Inserted after 113 although its number is lower, so insertion order and title order differ.
    titulo(112, 1, 1, {}, {}, 602);
    db->Execute("INSERT INTO talvo_mat.nota_saida VALUES (602, 902)");
    // Invoice 603: the lowest title of the group waits for transmission; the other would pass.
    titulo(120, 1, 1, {}, {}, 500);
    // titulo() has already linked title 120 to invoice 500, whose NF-e is P with form 1. This
    // second link puts it into invoice 603 as well, where it is the lowest title.
    db->Execute("INSERT INTO talvo_fin.relacionamento_titulo_receber VALUES (120, 603)");
    // Same species and bank as 120, so both form one group. Invoice 603 has no NF-e, so this title
    // alone would be allowed; the expected refusal can only come from 120.
    titulo(121, 1, 1, {}, {}, 603);

    struct Caso {
        const char* nome;
        double nota;
        Esperado esperado;
    };
    // Invoice 601 has no titles and counts as allowed, as there is nothing to refuse.
    const Caso casos[] = {
        {"two groups refused, both told", 600, {false, {kNaoHomologada.arg("1234-5", "00003"),
                                                        kNaoHomologada.arg("9999-1", "00001")}}},
        {"no titles", 601, {true, {}}},
        {"one group, allowed", 602, {true, {}}},
        {"lowest title decides", 603, {false, {kTransmissao}}},
    };
    for (const Caso& c : casos) {
        // A copy, because the case table is const and the messages are sorted below.
        Esperado esperado = c.esperado;
        if (c.nota == 600) {
            // Groups come in the order the server returns them.
            ScriptedAnswerer respostas;
            // confere() compares messages in order, so this case is checked by hand: two OKs are
            // queued and both lists are sorted before the comparison. The continue then keeps the
            // case from running a second time.
            respostas.answerMessage(talvo::ui::mrOk).answerMessage(talvo::ui::mrOk);
            EXPECT_FALSE(BoletosNotaImprimiveis(600));
            QStringList textos;
            for (const auto& m : respostas.messages())
                textos << m.text;
            textos.sort();
            esperado.mensagens.sort();
            EXPECT_EQ(textos, esperado.mensagens);
            continue;
        }
        confere([&] { return BoletosNotaImprimiveis(c.nota); }, esperado, c.nome);
    }
}
