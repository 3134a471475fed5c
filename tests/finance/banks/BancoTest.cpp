// The bank register: a new bank's defaults, the remittance start number, the ISPB
// typing, banks whose slips were homologated, the financial products, the bar-code
// types with their fields and their copy, the cheque editors and the statement
// history mapping.

#include "finance/receivables/banks/U_Banco.h"
#include "finance/receivables/banks/U_Banco_Detalhe_Extrato_Bancario.h"
#include "finance/receivables/banks/U_Detalhe_Banco_Cheque.h"
#include "finance/receivables/banks/U_TipoCodBar.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "tests/finance/ReceivablesFixture.h"

#include <QApplication>
#include <QTest>

namespace talvo::test {
namespace {

using namespace finance;
using ui::testing::ScriptedAnswerer;

// Decodes explicitly as UTF-8 because the expected messages hold accented letters; read as
// Latin-1, a letter such as 'ã' would become two characters and the comparison would not match.
QString U(const char* s)
{
    return QString::fromUtf8(s);
}

// Pins a floor of 1 for the start number: an empty variant, 0 and -4 give 1, and 350 passes
// unchanged. The 0.5 row separates "below one" from "zero or less", since a check for the latter
// alone would let 0.5 through.
TEST(NumeroInicialRemessa, BelowOneOrEmptyIsOne)
{
    const struct {
        QVariant valor;
        double esperado;
    } casos[] = {{QVariant(), 1}, {0, 1}, {-4, 1}, {0.5, 1}, {1, 1}, {350, 350}};
    for (const auto& c : casos)
        EXPECT_EQ(NumeroInicialRemessa(c.valor), c.esperado) << c.valor.toString().toStdString();
}

// Seeds three banks whose rows carry the numbers the tests expect. Bank 1 has the slip columns,
// one product and one statement mapping; bank 237 has two bar-code types, three fields on type 1
// and none on type 2; bank 341 has one type with one field and no account. A row added here shifts
// counts and key lists asserted further down.
class CadastroBanco : public ReceivablesFixture {
protected:
    void SetUp() override
    {
        ReceivablesFixture::SetUp();
        // Bank 104 of account 3 has no row of its own. That account matters through its link to
        // account 2, which belongs to bank 237. In the field rows the fourth value is the order
        // and the last one the kind, so type 1 holds orders 1 and 2 of kind 0 and order 1 of kind
        // 1.
        for (const char* sql : {
                 "INSERT INTO talvo_fin.banco (codigo_banco, nome, home_page, banco_correspondente, leiaute_pagfor, "
                 "procedure_imprime_boleto, local_pagamento, numero_boleto, sequencial_conta_corrente) VALUES "
                 "(1, 'BANCO DO BRASIL', 'www.bb.com.br', 0, 'CNAB 240', 'ex_boleto_bb', 'PAGAVEL EM QUALQUER BANCO', 77, 1)",
                 "INSERT INTO talvo_fin.banco (codigo_banco, nome, banco_correspondente, leiaute_pagfor) VALUES "
                 "(237, 'BRADESCO', 1, 'CNAB 240')",
                 "INSERT INTO talvo_fin.banco (codigo_banco, nome, home_page, banco_correspondente) VALUES "
                 "(341, 'ITAU', 'www.itau.com.br', 0)",
                 "INSERT INTO talvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (1, 1, '1234')",
                 "INSERT INTO talvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (2, 237, '0456')",
                 "INSERT INTO talvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (3, 341, '0789')",
                 "INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, nome, numero_conta, "
                 "sequencial_agencia) VALUES (1, 1, 'BB CC 45678', '45678', 1)",
                 // An account of no agency that collects through a Bradesco account.
                 "INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, nome, numero_conta, "
                 "seq_conta_correspondente) VALUES (3, 104, 'CAIXA CC 999', '999', 2)",
                 "INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, nome, numero_conta, "
                 "sequencial_agencia) VALUES (2, 237, 'BRADESCO CC 123', '123', 2)",
                 "INSERT INTO talvo_fin.produto_financeiro VALUES (1, 'CDB')",
                 "INSERT INTO talvo_fin.produto_financeiro VALUES (2, 'CAPITAL DE GIRO')",
                 "INSERT INTO talvo_fin.produto_financeiro VALUES (3, 'CONTA GARANTIDA')",
                 "INSERT INTO talvo_fin.banco_produto_financeiro VALUES (1, 1, 1)",
                 "INSERT INTO talvo_fin.tipo_codbar VALUES (1, 237, 'BRADESCO CARTEIRA', 1)",
                 "INSERT INTO talvo_fin.tipo_codbar VALUES (2, 237, 'BRADESCO LIVRE', 0)",
                 "INSERT INTO talvo_fin.tipo_codbar VALUES (3, 341, 'ITAU', 1)",
                 "INSERT INTO talvo_fin.config_boleto VALUES (1, 1, 237, 1, 'Fator', 'FATOR_VENCIMENTO', 6, 4, 0)",
                 "INSERT INTO talvo_fin.config_boleto VALUES (2, 1, 237, 2, 'Valor', 'VALOR_DOCUMENTO', 10, 10, 0)",
                 "INSERT INTO talvo_fin.config_boleto VALUES (3, 1, 237, 1, 'Carteira', 'CARTEIRA', 9, 1, 1)",
                 "INSERT INTO talvo_fin.config_boleto VALUES (4, 3, 341, 1, 'Campo livre', 'CAMPO_LIVRE', 20, 25, 0)",
                 "INSERT INTO talvo_fin.especie_movimento VALUES ('CRE', 'CREDITO', 'C')",
                 "INSERT INTO talvo_fin.especie_movimento VALUES ('TAR', 'TARIFA', 'D')",
                 "INSERT INTO talvo_fin.historico_bancario (codigo_historico, descricao, codigo_especie_movimento) "
                 "VALUES (21, 'DEPOSITO', 'CRE')",
                 "INSERT INTO talvo_fin.historico_bancario (codigo_historico, descricao, codigo_especie_movimento) "
                 "VALUES (23, 'TARIFA MENSAL', 'TAR')",
                 "INSERT INTO talvo_fin.historico_conciliacao_extrato VALUES (1, 1, 'DEPOSITO ONLINE', 21, NULL, 0, 1)",
                 "INSERT INTO talvo_fin.historico_conciliacao_extrato VALUES (2, 237, 'TARIFA', NULL, 23, 1, 0)",
             })
            exec(sql);
    }

    // Marks account `conta` as homologated. The number fills both the row's key and the account
    // column, so a second call for the same account would insert the same key again. Call it
    // before opening the editor, which shows the lock as soon as it opens.
    void homologa(int conta)
    {
        exec(QStringLiteral("INSERT INTO talvo_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, "
                            "sequencial_conta_corrente, homologado) VALUES (%1, 1, %1, 1)")
                 .arg(conta));
    }

    // Opens bank `codigo` in the editor and runs `passo` there.
    void editaBanco(TF_Banco& lista, int codigo, std::function<void(TF_Banco_Detalhe&)> passo)
    {
        // A failed ASSERT returns from this helper alone: the failure is recorded, but the calling
        // test goes on without its step having run.
        ASSERT_TRUE(lista.Q_Banco->Locate("CODIGO_BANCO", codigo));
        ScriptedAnswerer respostas;
        // Queued before the click below, because the click opens the editor modally and comes back
        // when it has closed. After this helper returns, a test can therefore query the saved rows
        // directly.
        respostas.driveModal<TF_Banco_Detalhe>([&](TF_Banco_Detalhe& e) {
            passo(e);
            // A step may close the editor itself. An editor that is still open is saved here, so
            // what a step changes reaches the table without each test clicking the save button.
            if (e.isVisible())
                e.B_Grava->click();
        });
        lista.B_Altera->click();
    }
};

// Follows a new bank from the defaults set on insert to the stored row, then reopens a stored bank
// twice to show that the floor of the start number also holds when an existing row is edited.
TEST_F(CadastroBanco, ANewBankStartsWithTheDefaultsAndAStartNumberBelowOneIsStoredAsOne)
{
    TF_Banco lista;
    lista.show();
    EXPECT_EQ(lista.windowTitle(), "Banco");
    EXPECT_EQ(ReceivablesFixture::chaves(*lista.Q_Banco, "CODIGO_BANCO"), "1,237,341");
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Banco_Detalhe>([&](TF_Banco_Detalhe& e) {
        db::Query& b = *lista.Q_Banco;
        EXPECT_EQ(e.PageControl1->ActivePage(), e.tsExtratoBancario);
        // No homologated account exists for a new bank, so its code and its flag are open for
        // input. The locked state is covered by the test with homologated accounts.
        EXPECT_FALSE(e.DBEdit1->ReadOnly());
        EXPECT_TRUE(e.DBCheckBox1->isEnabled());
        EXPECT_EQ(b.FieldByName("TIPO_NUMERACAO_BOLETO")->AsString(), "B");
        EXPECT_EQ(b.FieldByName("NUMERO_DOCUMENTO_BOLETO")->AsString(), "T");
        EXPECT_EQ(b.FieldByName("ANO_QUANTIDADE_CASAS")->AsInteger(), 4);
        EXPECT_EQ(b.FieldByName("DESCRICAO_VENCIMENTO")->AsString(), "BOM PARA ");
        EXPECT_EQ(b.FieldByName("LEIAUTE_PAGFOR")->AsString(), "CNAB 240");
        EXPECT_EQ(b.FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR")->AsInteger(), 1);
        // This position starts as null while those in the loop below start at 0, so a blanket fill
        // of the numeric columns with zeros would fail here.
        EXPECT_TRUE(b.FieldByName("LINHA_VENCIMENTO")->IsNull());
        for (const char* c : {"LINHA_VALOR", "COLUNA_ANO_CHEQUE3", "LARGURA", "QUANTIDADE_LINHAS", "IMPRESSAO_OITAVOS"})
            EXPECT_EQ(b.FieldByName(c)->AsString(), "0") << c;
        EXPECT_EQ(e.cbLeiaute->Items(), QStringList({"CNAB 240", "CNAB 320", "CNAB 400", "CNAB 500", "CNAB 600"}));
        b.FieldByName("CODIGO_BANCO")->SetAsInteger(756);
        // Setting the field does not move the focus, so the exit handler is called by hand. It
        // must run before the name is set: with a code that no bank has, such as 756, it empties
        // name and home page.
        e.DBEdit1Exit(e.DBEdit1);
        b.FieldByName("NOME")->SetAsString("SICOOB");
        // Replaces the default of 1 with a value below the floor, so that the 1 found in the table
        // afterwards comes from the save and not from the default.
        b.FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR")->SetAsInteger(0);
        e.B_Grava->click();
    });
    lista.B_Novo->click();
    // The '|' appended to the description makes its trailing blank visible: 'BOM PARA ' plus that
    // '|' plus the column separator reads 'BOM PARA ||'. Without it, a lost blank would be easy to
    // overlook.
    EXPECT_EQ(rows("SELECT nome, banco_correspondente, tipo_numeracao_boleto, numero_documento_boleto, "
                   "ano_quantidade_casas, descricao_vencimento || '|', numero_inicial_remessa_pagfor, coluna_valor "
                   "FROM talvo_fin.banco WHERE codigo_banco = 756"),
              "SICOOB|0|B|T|4|BOM PARA ||1|0");
    // Negative and empty start numbers of a stored bank are stored as 1 as well.
    for (const char* valor : {"-3", ""}) {
        editaBanco(lista, 341, [&](TF_Banco_Detalhe&) {
            db::Field* n = lista.Q_Banco->FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR");
            // The empty string stands for a cleared field: its first character is the terminator,
            // so the Clear branch runs and the field becomes null instead of holding text.
            if (*valor)
                n->SetAsString(QString::fromLatin1(valor));
            else
                n->Clear();
        });
        // The first pass leaves 1 in the column, so the second pass removes a stored number before
        // the save puts 1 back. Both inputs end at the same value for different reasons, negative
        // and missing.
        EXPECT_EQ(rows("SELECT numero_inicial_remessa_pagfor FROM talvo_fin.banco WHERE codigo_banco = 341"), "1") << valor;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Calls the key handler on the detail form without opening a bank. The decision is driven here by
// the text already in the edit and by the key alone.
TEST_F(CadastroBanco, IspbTakesOnlyDigitsUpToEight)
{
    TF_Banco lista;
    TF_Banco_Detalhe& e = *lista.F_Banco_Detalhe;
    // The rows sit on both sides of the limit: seven digits take an eighth, eight refuse a ninth,
    // and backspace (code 8) passes even at full length. U+0663 counts as a digit for
    // QChar::isDigit but is not one of '0' to '9', so its refusal shows that the check is confined
    // to ASCII digits.
    const struct {
        const char* texto;
        QChar tecla;
        bool aceita;
    } casos[] = {{"", u'7', true},         {"", u'a', false},         {"1234", u'-', false},
                 {"1234567", u'8', true},  {"12345678", u'9', false}, {"12345678", QChar(8), true},
                 {"123", QChar(0x0663), false}};
    for (const auto& c : casos) {
        e.edCodigoISPB->setText(QString::fromLatin1(c.texto));
        // The handler receives the key by reference and refuses it by setting it to the null
        // character. It needs a copy, as the table row is const.
        QChar k = c.tecla;
        e.edCodigoISPBKeyPress(k);
        EXPECT_EQ(!k.isNull(), c.aceita) << c.texto << " + " << int(c.tecla.unicode());
    }
}

// Shows two ways a bank becomes locked, through its own account and through a correspondent
// account, and then checks that a save from the editor leaves the slip columns alone.
TEST_F(CadastroBanco, AHomologatedBankKeepsItsCodeNameAndFlagAndTheSlipColumnsSurviveASave)
{
    homologa(1); // Banco do Brasil's own account
    // Account 3 names account 2 as its correspondent, and account 2 belongs to bank 237. Account 2
    // itself gets no homologation row, so the lock on 237 can come only through that link.
    homologa(3); // an account whose correspondent is Bradesco's
    TF_Banco lista;
    lista.show();
    const struct {
        int banco;
        bool bloqueado;
    } casos[] = {{1, true}, {237, true}, {341, false}};
    for (const auto& c : casos)
        editaBanco(lista, c.banco, [&](TF_Banco_Detalhe& e) {
            EXPECT_EQ(e.DBEdit1->ReadOnly(), c.bloqueado) << c.banco;
            EXPECT_EQ(e.DBEdit2->ReadOnly(), c.bloqueado) << c.banco;
            EXPECT_EQ(e.DBCheckBox1->isEnabled(), !c.bloqueado) << c.banco;
            // The lock covers code, name and flag but not the home page. This lets the step below
            // change something on a locked bank.
            EXPECT_FALSE(e.DBEdit3->ReadOnly()) << c.banco;
            // Gives each save a changed value to write. Saving an untouched row would prove little
            // about the columns checked afterwards.
            lista.Q_Banco->FieldByName("HOME_PAGE")->SetAsString(QStringLiteral("www.%1.com.br").arg(c.banco));
        });
    // Apart from the home page, these are the seeded values. A save that wrote the slip columns
    // back as empty or default would show up here, for instance as a lost number 77.
    EXPECT_EQ(rows("SELECT codigo_banco, nome, home_page, procedure_imprime_boleto, local_pagamento, numero_boleto, "
                   "sequencial_conta_corrente FROM talvo_fin.banco WHERE codigo_banco = 1"),
              "1|BANCO DO BRASIL|www.1.com.br|ex_boleto_bb|PAGAVEL EM QUALQUER BANCO|77|1");
    // The list still holds the same three banks in code order after three edit-and-save rounds.
    EXPECT_EQ(ReceivablesFixture::chaves(*lista.Q_Banco, "CODIGO_BANCO"), "1,237,341");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Uses one unsaved row for both outcomes of the lookup, a code that exists and one that does not,
// and then leaves without saving.
TEST_F(CadastroBanco, LeavingTheCodeWithAnotherBanksCodeCopiesItsNameAndHomePage)
{
    TF_Banco lista;
    lista.show();
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Banco_Detalhe>([&](TF_Banco_Detalhe& e) {
        db::Query& b = *lista.Q_Banco;
        b.FieldByName("CODIGO_BANCO")->SetAsInteger(341);
        e.DBEdit1Exit(e.DBEdit1);
        EXPECT_EQ(b.FieldByName("NOME")->AsString(), "ITAU");
        EXPECT_EQ(b.FieldByName("HOME_PAGE")->AsString(), "www.itau.com.br");
        // The row now carries the name and home page of bank 341. An unknown code has to clear
        // both, otherwise the new bank would keep data copied from a different one.
        b.FieldByName("CODIGO_BANCO")->SetAsInteger(999);
        e.DBEdit1Exit(e.DBEdit1);
        EXPECT_TRUE(b.FieldByName("NOME")->IsNull());
        EXPECT_TRUE(b.FieldByName("HOME_PAGE")->IsNull());
        e.B_Sair->click();
    });
    // Answers the question raised on leaving with unsaved data. It has to be queued before the
    // click, since the whole editor session runs inside that click. No discards the row, and the
    // count of 3 below confirms that nothing was inserted.
    respostas.answerMessage(ui::mrNo);
    lista.B_Novo->click();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.banco"), "3");
}

// A product link needs the bank's key, so adding one to a bank still being inserted has to store
// the bank first. The second half removes a link from bank 1 and reopens the editor to see that it
// stays removed.
TEST_F(CadastroBanco, AProductAddedToANewBankSavesTheBankFirstAndIsNotOfferedTwice)
{
    TF_Banco lista;
    lista.show();
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Banco_Detalhe>([&](TF_Banco_Detalhe& e) {
        db::Query& b = *lista.Q_Banco;
        b.FieldByName("CODIGO_BANCO")->SetAsInteger(756);
        e.DBEdit1Exit(e.DBEdit1);
        b.FieldByName("NOME")->SetAsString("SICOOB");
        QString oferecidos;
        // Queued before the button is clicked, like the outer editor. The list is walked from the
        // first row to collect the keys offered; the cursor is then put on product 2, because OK
        // takes the current row.
        respostas.driveModal<framework::TF_PesquisaGlobal5>([&](framework::TF_PesquisaGlobal5& p) {
            oferecidos = QString();
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
                oferecidos += p.Query->Fields()[0]->AsString() + u' ';
            ASSERT_TRUE(p.Query->Locate(p.Query->Fields()[0]->FieldName(), 2));
            p.B_OK->click();
        });
        e.SpeedButton2->Click();
        EXPECT_EQ(oferecidos, "1 2 3 ");
        // The bank has been posted and put back into edit, not left in insert. A later save then
        // updates row 756 instead of inserting it a second time.
        EXPECT_EQ(b.State(), db::dsEdit);
        EXPECT_EQ(rows("SELECT nome FROM talvo_fin.banco WHERE codigo_banco = 756"), "SICOOB");
        respostas.driveModal<framework::TF_PesquisaGlobal5>([&](framework::TF_PesquisaGlobal5& p) {
            oferecidos = QString();
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
                oferecidos += p.Query->Fields()[0]->AsString() + u' ';
            p.B_Cancela->click();
        });
        e.SpeedButton2->Click();
        // Product 2 is linked by now, so the search offers 1 and 3. Cancelling leaves the earlier
        // link as the only one, as the query after the editor closes confirms.
        EXPECT_EQ(oferecidos, "1 3 ");
        EXPECT_EQ(e.Q_ProdutoFinanceiro->FieldByName("DESCRICAO")->AsString(), "CAPITAL DE GIRO");
        // No answer is queued for this exit, in contrast to the test above that leaves with
        // unsaved data: bank and product are already stored.
        e.B_Sair->click();
    });
    lista.B_Novo->click();
    EXPECT_EQ(rows("SELECT id_produto_financeiro, codigo_banco FROM talvo_fin.banco_produto_financeiro "
                   "WHERE codigo_banco = 756"),
              "2|756");
    // Removed, and still gone when the editor opens again.
    editaBanco(lista, 1, [&](TF_Banco_Detalhe& e) {
        EXPECT_EQ(ReceivablesFixture::chaves(*e.Q_ProdutoFinanceiro, "ID_PRODUTO_FINANCEIRO"), "1");
        // Created inside the step, this answerer takes the messages raised from here on, while the
        // one in editaBanco stays alive around it.
        ScriptedAnswerer r;
        r.answerMessage(ui::mrYes);
        e.SpeedButton4->Click();
        EXPECT_EQ(r.messages().back().text, "Deseja excluir o registro ?");
    });
    // A second session reads the products afresh, so an empty list means the row is gone from the
    // table and not just from the open dataset.
    editaBanco(lista, 1, [&](TF_Banco_Detalhe& e) { EXPECT_TRUE(e.Q_ProdutoFinanceiro->IsEmpty()); });
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.banco_produto_financeiro WHERE codigo_banco = 1"), "0");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Bank 237 starts with type 1 as the default and type 2 without the mark. The test first tries to
// mark both, then moves the mark in the order the rule allows.
TEST_F(CadastroBanco, OnlyOneDefaultTypePerBank)
{
    TF_Banco lista;
    lista.show();
    editaBanco(lista, 237, [&](TF_Banco_Detalhe& e) {
        EXPECT_EQ(ReceivablesFixture::chaves(*e.Q_TipoCodBar, "ID_TIPO_CODBAR"), "1,2");
        ASSERT_TRUE(e.Q_TipoCodBar->Locate("ID_TIPO_CODBAR", 1));
        EXPECT_EQ(e.DBGridTipoCodBar->cellLook(0, 1).FontColor, QColor(Qt::white));
        EXPECT_EQ(e.DBGridTipoCodBar->cellLook(1, 1).FontColor, QColor(Qt::black));
        ScriptedAnswerer r;
        // Type 2 marked as default while type 1 is: refused.
        r.driveModal<TF_TipoCodBar>([&](TF_TipoCodBar& t) {
            e.Q_TipoCodBar->FieldByName("CODIGO_BARRA_PADRAO")->SetAsInteger(1);
            t.B_Grava->click();
            // A refused save keeps the window open with the change pending, so the exit on the
            // next line asks a question of its own.
            EXPECT_TRUE(t.isVisible());
            t.B_Sair->click();
        });
        // Two answers in the order in which they are needed: OK for the refusal, then No for the
        // unsaved change on leaving. The No also puts type 2 back to unmarked for the second part.
        r.answerMessage(ui::IDOK).answerMessage(ui::mrNo);
        ASSERT_TRUE(e.Q_TipoCodBar->Locate("ID_TIPO_CODBAR", 2));
        e.bt_ModificaTpCodBar->Click();
        // An ASSERT, because the next lines index the first message and would read past the end of
        // an empty list.
        ASSERT_FALSE(r.messages().empty());
        EXPECT_EQ(r.messages()[0].text,
                  U("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."));
        EXPECT_EQ(r.messages()[0].caption, U(".:: Informação ::."));
        // Unmarked on type 1 first, type 2 can be the default.
        for (int tipo : {1, 2}) {
            r.driveModal<TF_TipoCodBar>([&](TF_TipoCodBar& t) {
                e.Q_TipoCodBar->FieldByName("CODIGO_BARRA_PADRAO")->SetAsInteger(tipo == 2 ? 1 : 0);
                t.B_Grava->click();
            });
            // The button opens the type under the cursor, so the cursor is placed right before the
            // click. The step queued above runs inside that click and relies on this position.
            ASSERT_TRUE(e.Q_TipoCodBar->Locate("ID_TIPO_CODBAR", tipo));
            e.bt_ModificaTpCodBar->Click();
        }
    });
    EXPECT_EQ(rows("SELECT id_tipo_codbar, codigo_barra_padrao FROM talvo_fin.tipo_codbar WHERE codigo_banco = 237 "
                   "ORDER BY 1"),
              "1|0;2|1");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Three windows are nested here: bank editor, bar-code type and field. Each step is queued before
// the click that opens its window, and the clicks come at the end of the enclosing step.
TEST_F(CadastroBanco, ANewFieldTakesTheNextBarCodeOrderAndAnUnknownColumnIsRefused)
{
    TF_Banco lista;
    lista.show();
    editaBanco(lista, 237, [&](TF_Banco_Detalhe& e) {
        ASSERT_TRUE(e.Q_TipoCodBar->Locate("ID_TIPO_CODBAR", 1));
        ScriptedAnswerer r;
        r.driveModal<TF_TipoCodBar>([&](TF_TipoCodBar& t) {
            EXPECT_EQ(t.cxGridConfigBoleto->RowCount(), 5); // two groups, three fields
            r.driveModal<TF_Config_Boleto>([&](TF_Config_Boleto& c) {
                db::Query& f = *t.Q_Config_Boleto;
                EXPECT_EQ(f.FieldByName("TIPO")->AsInteger(), 0);
                // Type 1 already has kind 0 fields at orders 1 and 2, so the next is 2 + 1 = 3.
                // The single kind 1 field has its own order 1 and does not count towards this
                // number.
                EXPECT_EQ(f.FieldByName("ORDEM")->AsInteger(), 3);
                // Changing the kind after the order was given does not renumber the row: it is
                // stored with order 3 and kind 1, as the query at the end shows.
                f.FieldByName("TIPO")->SetAsInteger(1);
                f.FieldByName("NOME_CAMPO")->SetAsString("CAMPO_QUE_NAO_EXISTE");
                // Once on leaving the field as the save begins, once refusing the post.
                r.answerMessage(ui::mrOk).answerMessage(ui::mrOk);
                c.B_Grava->click();
                EXPECT_TRUE(c.isVisible());
                // An exact count, so that a third message, or a save that skipped one of the two
                // checks, would fail. It also guards the loop below.
                ASSERT_EQ(r.messages().size(), 2u);
                for (const ui::Message& m : r.messages()) {
                    EXPECT_EQ(m.text, U("Nome de Campo Inválido!"));
                    EXPECT_EQ(m.icon, ui::MessageIcon::Error);
                }
                f.FieldByName("NOME_CAMPO")->SetAsString("NOSSO_NUMERO");
                // Called by hand because setting the field does not leave the edit. With a valid
                // name and no description entered, the handler uses the field name as the
                // description.
                c.edCampoExit(c.edCampo);
                EXPECT_EQ(f.FieldByName("DESCRICAO")->AsString(), "NOSSO_NUMERO");
                f.FieldByName("POSICAO")->SetAsInteger(26);
                f.FieldByName("TAMANHO")->SetAsInteger(11);
                c.B_Grava->click();
            });
            t.bt_Adiciona->Click();
            // The field's own save comes first, then that of the type window. The row is looked up
            // after both windows and the bank editor have closed.
            t.B_Grava->click();
        });
        e.bt_ModificaTpCodBar->Click();
    });
    EXPECT_EQ(rows("SELECT ordem, descricao, nome_campo, posicao, tamanho, tipo FROM talvo_fin.config_boleto "
                   "WHERE id_tipo_codbar = 1 AND nome_campo = 'NOSSO_NUMERO'"),
              "3|NOSSO_NUMERO|NOSSO_NUMERO|26|11|1");
    EXPECT_FALSE(CampoModalidadeValido("NOME_QUALQUER"));
    // The same column appears in capitals in the seeded rows, so accepting it in lower case shows
    // that the name check ignores case.
    EXPECT_TRUE(CampoModalidadeValido("valor_documento"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Runs through the answers to two questions asked in a row, about the fields and about the type.
// Only Yes to both removes anything; a No to the second must leave the fields in place although
// their removal was already agreed to.
TEST_F(CadastroBanco, DeletingATypeWithFieldsAsksFirstAndANoAnywhereKeepsTypeAndFields)
{
    TF_Banco lista;
    lista.show();
    // `restam` gives what is left as types|fields: "1|3" is type 1 with its three fields, "0|0"
    // means that both are gone.
    const struct {
        int campos, tipo; // answers: fields question, the type's own question (0: not asked)
        const char* restam;
    } casos[] = {{ui::IDNO, 0, "1|3"}, {ui::IDYES, ui::mrNo, "1|3"}, {ui::IDYES, ui::mrYes, "0|0"}};
    // The cases share the same data and depend on their order. Both refusals come first, because
    // the last case deletes type 1 and there would be nothing left to ask about.
    for (const auto& c : casos)
        editaBanco(lista, 237, [&](TF_Banco_Detalhe& e) {
            ASSERT_TRUE(e.Q_TipoCodBar->Locate("ID_TIPO_CODBAR", 1));
            ScriptedAnswerer r;
            r.answerMessage(c.campos);
            // After a No to the fields question the second question must not appear, so no answer
            // is queued for it in that case.
            if (c.tipo)
                r.answerMessage(c.tipo);
            e.bt_ExcluirTpCodBar->Click();
            EXPECT_EQ(r.messages()[0].text, U("Existem registros de campos para esse tipo de CodBar.\n"
                                              "Deseja excluir eles para poder continuar?"));
            EXPECT_EQ(r.messages()[0].caption, U(".:: Confirmação ::."));
            // The outer join (+) keeps a type that has no fields. Had the fields gone and the type
            // stayed, the result would be "1|0", which a plain join would report as "0|0" and so
            // hide the difference.
            EXPECT_EQ(rows("SELECT COUNT(DISTINCT t.id_tipo_codbar), COUNT(c.sequencial_config_boleto) "
                           "FROM talvo_fin.tipo_codbar t, talvo_fin.config_boleto c "
                           "WHERE c.id_tipo_codbar(+) = t.id_tipo_codbar AND t.id_tipo_codbar = 1"),
                      QString::fromLatin1(c.restam))
                << c.campos << c.tipo;
        });
    // A type without fields is deleted with the type's own question only; an empty list warns.
    editaBanco(lista, 237, [&](TF_Banco_Detalhe& e) {
        ScriptedAnswerer r;
        r.answerMessage(ui::mrYes).answerMessage(ui::IDOK);
        // By now type 2 is the only one left for bank 237 and it has no fields, so the first click
        // asks just about the type. The second click finds the list empty and gets the warning,
        // hence the index 1 below.
        e.bt_ExcluirTpCodBar->Click();
        e.bt_ExcluirTpCodBar->Click();
        EXPECT_EQ(r.messages()[1].text, U("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!"));
        EXPECT_EQ(r.messages()[1].icon, ui::MessageIcon::Warning);
    });
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.tipo_codbar WHERE codigo_banco = 237"), "0");
    // The remaining field belongs to bank 341; the deletion did not reach beyond the chosen type.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.config_boleto"), "1");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Tries a missing target bank first and then a valid one in the same dialog, which shows that the
// warning leaves the dialog usable. The copy is then compared with its source.
TEST_F(CadastroBanco, CopyingATypeToAMissingBankWarnsAndToAnExistingBankCopiesItsFields)
{
    TF_Banco lista;
    lista.show();
    editaBanco(lista, 237, [&](TF_Banco_Detalhe& e) {
        ASSERT_TRUE(e.Q_TipoCodBar->Locate("ID_TIPO_CODBAR", 1));
        ScriptedAnswerer r;
        r.driveModal<TF_Copia_Config_Boleto>([&](TF_Copia_Config_Boleto& d) {
            EXPECT_EQ(d.L_BancoOrigem->text(), "237 - BRADESCO");
            EXPECT_EQ(d.L_TipoCodBarOrigem->text(), "1 - BRADESCO CARTEIRA");
            d.edtBanco->SetText("998");
            d.B_OK->click();
            EXPECT_TRUE(d.isVisible());
            d.edtBanco->SetText("341");
            // Setting the text does not trigger leaving the edit, so the handler that looks up the
            // bank and fills the target label is called directly.
            d.edtBancoExit();
            EXPECT_EQ(d.L_BancoDestino->text(), "ITAU");
            d.B_OK->click();
        });
        // Just one answer, for the missing bank 998. It is queued after the dialog's step but
        // before the click that starts everything.
        r.answerMessage(ui::IDOK);
        e.b_copiaTpCodBar->Click();
        EXPECT_EQ(r.messages()[0].text, U("Banco Destino informado (998) não encontrado !\nInforme um Banco válido!"));
        EXPECT_EQ(r.messages()[0].caption, U(".:: Advertência ::."));
        // The copy must not move the cursor: the list is still on the source type afterwards, not
        // on the new row.
        EXPECT_EQ(e.Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR")->AsInteger(), 1);
    });
    // Seeded types have keys 1 to 3, so keys from 100 on pick out the copy. Its default flag is 0
    // although the source has 1; bank 341 already has a default type, and copying the flag would
    // give it two.
    EXPECT_EQ(rows("SELECT codigo_banco, descricao, codigo_barra_padrao FROM talvo_fin.tipo_codbar "
                   "WHERE id_tipo_codbar >= 100"),
              "341|BRADESCO CARTEIRA|0");
    // The fields carry the target bank's code in their own column as well, not just the key of the
    // new type. Order, position, length and kind are the same as in the source.
    EXPECT_EQ(rows("SELECT c.codigo_banco, c.ordem, c.nome_campo, c.posicao, c.tamanho, c.tipo "
                   "FROM talvo_fin.config_boleto c, talvo_fin.tipo_codbar t "
                   "WHERE t.id_tipo_codbar = c.id_tipo_codbar AND t.id_tipo_codbar >= 100 ORDER BY c.tipo, c.ordem"),
              "341|1|FATOR_VENCIMENTO|6|4|0;341|2|VALOR_DOCUMENTO|10|10|0;341|1|CARTEIRA|9|1|1");
    // Copied, not moved: the source type still has its three fields.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.config_boleto WHERE id_tipo_codbar = 1"), "3");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Checks that values entered in the cheque windows reach the bank's row, although these windows
// are closed with the exit button and the actual save happens later in the bank editor.
TEST_F(CadastroBanco, ChequeEditorsKeepATypedValueOnLeaving)
{
    TF_Banco lista;
    lista.show();
    editaBanco(lista, 341, [&](TF_Banco_Detalhe& e) {
        ScriptedAnswerer r;
        r.driveModal<TF_Detalhe_Banco_Cheque_Valores>([&](TF_Detalhe_Banco_Cheque_Valores& c) {
            EXPECT_EQ(c.windowTitle(), "Detalhes do Valor...");
            // Qt delivers focus only inside the active window. Without this the edit would not
            // really hold the focus, and leaving it, the moment under test, would not take place.
            QApplication::setActiveWindow(&c);
            c.edColuna->setFocus();
            c.edColuna->setValue(58);
            c.B_Sair->click();
        });
        e.b_valor->Click();
        // Read while the bank editor is still open: the value is in the dataset already, before
        // the bank itself is saved.
        EXPECT_EQ(lista.Q_Banco->FieldByName("COLUNA_VALOR")->AsInteger(), 58);
        r.driveModal<TF_Detalhe_Banco_Cheque_Ano>([&](TF_Detalhe_Banco_Cheque_Ano& c) {
            QStringList itens;
            for (int i = 0; i < c.cbQtdCaracteres->count(); ++i)
                itens << c.cbQtdCaracteres->itemText(i);
            EXPECT_EQ(itens, QStringList({"4 - AAAA", "2 - AA"}));
            // Bank 341 was seeded without a number of year digits, and the window still shows the
            // four-digit choice.
            EXPECT_EQ(c.cbQtdCaracteres->currentText(), "4 - AAAA");
            c.B_Sair->click();
        });
        e.b_anoClick();
        r.driveModal<TF_Detalhe_Banco_Cheque_Vencimento>([&](TF_Detalhe_Banco_Cheque_Vencimento& c) {
            EXPECT_EQ(c.windowTitle(), "Detalhes Vencimento");
            // The trailing blank is part of the text and has to survive the save, as in the stored
            // value compared below.
            lista.Q_Banco->FieldByName("DESCRICAO_VENCIMENTO")->SetAsString("PARA ");
            c.B_Sair->click();
        });
        e.btVencimentoClick();
    });
    EXPECT_EQ(rows("SELECT coluna_valor, descricao_vencimento FROM talvo_fin.banco WHERE codigo_banco = 341"), "58|PARA ");
}

// Builds a mapping for bank 1 in one window session: defaults, three wrong history codes, two
// right ones, a refused save without a description and finally an accepted one.
TEST_F(CadastroBanco, StatementMappingDefaultsAndHistoryChecks)
{
    TF_Banco lista;
    lista.show();
    editaBanco(lista, 1, [&](TF_Banco_Detalhe& e) {
        // The description is not a column of the mapping row; it comes from history 21, to which
        // the seeded mapping of bank 1 points.
        EXPECT_EQ(e.Q_HistConcBanco->FieldByName("DESC_HIST_CRE")->AsString(), "DEPOSITO");
        ScriptedAnswerer r;
        r.driveModal<TF_Banco_Detalhe_Extrato_Bancario>([&](TF_Banco_Detalhe_Extrato_Bancario& x) {
            db::Query& h = *e.Q_HistConcBanco;
            EXPECT_TRUE(x.DBCheckBox1->isChecked());
            EXPECT_EQ(x.DBRadioGroup1->ItemIndex(), 0);
            EXPECT_EQ(h.FieldByName("CODIGO_BANCO")->AsInteger(), 1);
            // History 23 has species TAR, a debit, so the credit field refuses it. History 21 has
            // species CRE, a credit, so the debit field refuses it. Code 99 does not exist and
            // gets a different message from a code of the wrong kind.
            const struct {
                dataaware::TDBEdit* edit;
                const char* campo;
                int codigo;
                const char* mensagem;
            } casos[] = {{x.DBEdit2, "CODIGO_HISTORICO_BANCARIO", 23, "Histórico Bancário não é do tipo 'Crédito'."},
                         {x.DBEdit3, "CODIGO_HISTORICO_BANCARIO_DEB", 21, "Histórico Bancário não é do tipo 'Débito'."},
                         {x.DBEdit2, "CODIGO_HISTORICO_BANCARIO", 99, "Histórico Bancário Inexistente."}};
            for (const auto& c : casos) {
                h.FieldByName(c.campo)->SetAsInteger(c.codigo);
                // Field and edit text get the same code, so the handler finds a consistent value
                // whichever of the two it reads.
                c.edit->setText(QString::number(c.codigo));
                r.answerMessage(ui::mrOk);
                // A refused code keeps the handler from finishing normally, which guarded reports
                // as false. The message text is checked separately afterwards.
                EXPECT_FALSE(ui::guarded([&] {
                    if (c.edit == x.DBEdit2)
                        x.DBEdit2Exit(c.edit);
                    else
                        x.DBEdit3Exit(c.edit);
                }));
                EXPECT_EQ(r.messages().back().text, U(c.mensagem));
            }
            // Both codes are made valid before the save, so the refusal further down can be due
            // only to the empty description.
            h.FieldByName("CODIGO_HISTORICO_BANCARIO")->SetAsInteger(21);
            x.DBEdit2->setText("21");
            x.DBEdit2Exit(x.DBEdit2);
            h.FieldByName("CODIGO_HISTORICO_BANCARIO_DEB")->SetAsInteger(23);
            x.DBEdit3->setText("23");
            x.DBEdit3Exit(x.DBEdit3);
            EXPECT_EQ(h.FieldByName("DESC_HIST_DEB")->AsString(), "TARIFA MENSAL");
            // Without description the row is refused.
            r.answerMessage(ui::mrOk);
            x.B_Grava->click();
            EXPECT_EQ(r.messages().back().text, U("Campo descrição precisa ser preenchido."));
            EXPECT_TRUE(x.isVisible());
            h.FieldByName("HISTORICO_CORRESPONDENTE")->SetAsString("TRANSFERENCIA");
            x.B_Grava->click();
        });
        e.b_adiciona->Click();
    });
    // Seeded mappings have keys 1 and 2, so keys from 100 on select the new one. The last two
    // values, 0 and 1, are the defaults seen when the window opened.
    EXPECT_EQ(rows("SELECT codigo_banco, historico_correspondente, codigo_historico_bancario, "
                   "codigo_historico_bancario_deb, forma_busca_hist_bancario, atualiza_extrato "
                   "FROM talvo_fin.historico_conciliacao_extrato WHERE id_histor_conciliacao_extrato >= 100"),
              "1|TRANSFERENCIA|21|23|0|1");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The same rule as for products, seen from the mapping: the row refers to the bank, so a bank
// still in insert has to be stored before the mapping window opens.
TEST_F(CadastroBanco, AMappingAddedToANewBankSavesTheBankFirst)
{
    TF_Banco lista;
    lista.show();
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Banco_Detalhe>([&](TF_Banco_Detalhe& e) {
        lista.Q_Banco->FieldByName("CODIGO_BANCO")->SetAsInteger(756);
        e.DBEdit1Exit(e.DBEdit1);
        lista.Q_Banco->FieldByName("NOME")->SetAsString("SICOOB");
        respostas.driveModal<TF_Banco_Detalhe_Extrato_Bancario>([&](TF_Banco_Detalhe_Extrato_Bancario& x) {
            // Queried from inside the mapping window, which fixes the order: the bank is in the
            // table before the mapping is entered, not just once it is saved.
            EXPECT_EQ(rows("SELECT nome FROM talvo_fin.banco WHERE codigo_banco = 756"), "SICOOB");
            // The description alone is enough for the save; neither a credit nor a debit history
            // is given.
            e.Q_HistConcBanco->FieldByName("HISTORICO_CORRESPONDENTE")->SetAsString("DEP DINHEIRO");
            x.B_Grava->click();
        });
        e.b_adiciona->Click();
        // Back in edit after the early save, so the save on the next line updates the bank instead
        // of inserting it twice.
        EXPECT_EQ(lista.Q_Banco->State(), db::dsEdit);
        e.B_Grava->click();
    });
    lista.B_Novo->click();
    EXPECT_EQ(rows("SELECT codigo_banco, historico_correspondente FROM talvo_fin.historico_conciliacao_extrato "
                   "WHERE codigo_banco = 756"),
              "756|DEP DINHEIRO");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
} // namespace talvo::test
