// The payable title list: which titles each filter keeps, the derived columns of the
// query, the colours of the grid.

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "tests/finance/payables/PayablesFixture.h"
#include "database/demo/Demo.h"
#include "finance/payables/U_Titulo_Pagar_Relatorio.h"
#include "platform/report/Engine.h"

namespace talvo::test {
namespace {

using finance::payables::TF_Titulo_Pagar;

// Drives the list form through its own widgets and judges each search by the title keys left in
// Q_TituloPagar. The keys come back as one comma-separated string such as 1,3,4, so a title too
// many and a title too few both fail the same comparison.
class PayableList : public PayablesFixture {
protected:
    // The list as a search leaves it: company, status boxes, field, operator and text.
    QString pesquisa(TF_Titulo_Pagar& l, double empresa, const char* status, int campo = 0, const char* operador = "",
                     const QString& texto = QString())
    {
        // Sets each criterion on every call, because one form serves many searches in a row and a
        // box or text left from the previous search would otherwise narrow the next one.
        l.SelecionaEmpresa(empresa);
        // status must hold at least four characters, one per box in the order of CheckBox1 to
        // CheckBox4. An 'S' ticks the box and anything else unticks it, so "SNSN" ticks boxes 1
        // and 3 and clears 2 and 4.
        l.CheckBox1->setChecked(status[0] == 'S');
        l.CheckBox2->setChecked(status[1] == 'S');
        l.CheckBox3->setChecked(status[2] == 'S');
        l.CheckBox4->setChecked(status[3] == 'S');
        // The field goes before the operator: choosing a field refills ComboBox2 with that field's
        // operators, so an operator chosen earlier could be lost.
        l.ComboBox1->setCurrentIndex(campo);
        l.ComboBox2->setCurrentText(QString::fromUtf8(operador));
        l.Word_Search->setText(texto);
        // The handler is called directly and has run the query when it returns, so the keys read
        // next belong to this search.
        l.B_PesquisaClick(l.B_Pesquisa);
        return keys(*l.Q_TituloPagar);
    }
};

// Runs a table of searches through a single form. The payment items inserted first serve the
// PagFor case: titles 1 and 3 have an item without a return and title 5 has one with return '00'.
// With boxes "SNSS" just title 1 remains, since 3 is settled and 5 already has its return.
TEST_F(PayableList, EachFilterKeepsItsTitles)
{
    exec("INSERT INTO talvo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, data_remessa, retorno) VALUES (1, 1, SYSDATE, NULL)");
    exec("INSERT INTO talvo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, data_remessa, retorno) VALUES (2, 3, SYSDATE, NULL)");
    exec("INSERT INTO talvo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, data_remessa, retorno) VALUES (3, 5, SYSDATE, '00')");
    TF_Titulo_Pagar l;
    l.show();
    // Stops here if the opening of the list failed, because the table below would then report the
    // same failure once per row.
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // The expected titles of field 7 depend on the day of the run: before today gives 2 and 3,
    // today gives 5. The text therefore has to be built from the current date.
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Ticked boxes mostly add up: open gives 1,5,6,7,10, settled 3,4 and overdue 2, and the three
    // together give the eight titles. Settled with overdue is narrower than the sum, 2,3 without
    // 4, and no box ticked filters nothing. The text cases also expect " a-1 ", with blanks and in
    // lower case, to find title 1.
    const struct {
        // 0 searches across the companies. Title 7 is the one of company 2, so with three boxes
        // ticked company 2 gives 7 and company 1 gives the other seven titles.
        double empresa;
        const char* status; // Abertos, Liquidados, Vencidos, PagFor
        int campo;
        const char* operador;
        QString texto;
        const char* titulos;
    } casos[] = {
        {0, "SNNN", 0, "", {}, "1,5,6,7,10"},
        {0, "SSNN", 0, "", {}, "1,3,4,5,6,7,10"},
        {0, "SNSN", 0, "", {}, "1,2,5,6,7,10"},
        {0, "NSNN", 0, "", {}, "3,4"},
        {0, "NSSN", 0, "", {}, "2,3"},
        {0, "NNSN", 0, "", {}, "2"},
        {0, "SSSN", 0, "", {}, "1,2,3,4,5,6,7,10"},
        {0, "NNNN", 0, "", {}, "1,2,3,4,5,6,7,10"},
        {2, "SSSN", 0, "", {}, "7"},
        {1, "SSSN", 0, "", {}, "1,2,3,4,5,6,10"},
        {0, "SNSS", 0, "", {}, "1"},
        {0, "SSSN", 0, "Contendo", QStringLiteral(" a-1 "), "1"},
        {0, "SSSN", 0, "Iniciado", QStringLiteral("j"), "10"},
        {0, "SSSN", 0, "Finalizado", QStringLiteral("00"), "1,2,3,4,5,6,7,10"},
        {0, "SNNN", 1, "=", QStringLiteral("2"), ""},
        {0, "SNSN", 1, "=", QStringLiteral("2"), "2"},
        {0, "SSSN", 9, ">", QStringLiteral("2000"), "3,4"},
        {0, "SSSN", 9, "<=", QStringLiteral("600"), "5,6,10"},
        {0, "SSSN", 4, "Iniciado", QStringLiteral("emb"), "3,4,10"},
        {0, "SSSN", 5, "=", QStringLiteral("BOA VISTA"), "1,2,5,6,7"},
        {0, "SSSN", 7, "<", hoje, "2,3"},
        {0, "SSSN", 7, "=", hoje, "5"},
        {0, "SSSN", 10, "=", QStringLiteral("12"), "3,4,10"},
        {0, "SSSN", 2, "=", QStringLiteral("TIT"), "2,4,10"},
    };
    for (const auto& c : casos) {
        // The comparison below is the same line for each row, so without this trace a failure
        // would not tell which search went wrong.
        SCOPED_TRACE(std::string(c.status) + " campo " + std::to_string(c.campo) + " " + c.operador + " "
                     + c.texto.toStdString());
        EXPECT_EQ(pesquisa(l, c.empresa, c.status, c.campo, c.operador, c.texto), QString::fromLatin1(c.titulos));
    }
    // Catches a search that raised an error and still left the expected keys in the query.
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Compared with the full list 1,2,3,4,5,6,7,10 it is title 6 that disappears once the right is 0.
TEST_F(PayableList, AUserWithoutTheViewRightSeesOnlyHisOwnTitles)
{
    exec("UPDATE talvo_rh.funcionario SET visualizar_titulo_pagar = 0");
    TF_Titulo_Pagar l;
    l.show();
    EXPECT_EQ(pesquisa(l, 0, "SSSN"), "1,2,3,4,5,7,10");
    // A user without an employee row is treated like one whose right is 0: the missing row must
    // not open the list to him.
    exec("DELETE FROM talvo_rh.funcionario");
    EXPECT_EQ(pesquisa(l, 0, "SSSN"), "1,2,3,4,5,7,10");
}

// The form is not shown here, as the rules between the boxes work without a search. Settled is
// ticked beforehand so that its clearing can be observed.
TEST_F(PayableList, PagForTicksOpenAndOverdueAndSettledUnticksIt)
{
    TF_Titulo_Pagar l;
    l.CheckBox2->setChecked(true);
    // click() is used instead of setChecked() because it also raises the clicked signal, as a
    // user's click does.
    l.CheckBox4->click();
    EXPECT_TRUE(l.CheckBox1->isChecked());
    EXPECT_FALSE(l.CheckBox2->isChecked());
    EXPECT_TRUE(l.CheckBox3->isChecked());
    // The rule also holds the other way: choosing settled afterwards takes PagFor off again.
    l.CheckBox2->click();
    EXPECT_FALSE(l.CheckBox4->isChecked());
}

// A company chosen after a search by value runs with the operator now chosen, not the
// one the earlier search wrote into the statement.
TEST_F(PayableList, ChoosingTheCompanyStartsFromTheSavedStatement)
{
    // The first search leaves ">" with 2500 in the statement. The operator is then changed without
    // pressing the search button, so the company choice has to build the condition anew; a
    // leftover ">" would give 3,4 again instead of 1,2,5,6,10.
    TF_Titulo_Pagar l;
    l.show();
    EXPECT_EQ(pesquisa(l, 0, "SSSN", 9, ">", QStringLiteral("2500")), "3,4");
    l.ComboBox2->setCurrentText(QStringLiteral("<"));
    l.SelecionaEmpresa(1);
    // SelecionaEmpresa sets the choice and this handler stands for the closing of the drop-down.
    // Title 7 is missing from the result because it belongs to company 2.
    l.Combo_EmpresaCloseUp(l.Combo_Empresa);
    EXPECT_EQ(keys(*l.Q_TituloPagar), "1,2,5,6,10");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Fields 1 and 6 to 9 offer the six comparisons alone, while field 4 gets the three text operators
// in front of them. Reading the items straight after the index change shows that the refill
// happens at once.
TEST_F(PayableList, OperatorsFollowTheField)
{
    TF_Titulo_Pagar l;
    auto itens = [&] {
        QStringList t;
        for (int i = 0; i < l.ComboBox2->count(); ++i)
            t << l.ComboBox2->itemText(i);
        return t.join(u' ');
    };
    for (int campo : {1, 6, 7, 8, 9}) {
        l.ComboBox1->setCurrentIndex(campo);
        EXPECT_EQ(itens(), "= < <= > >= <>") << campo;
    }
    l.ComboBox1->setCurrentIndex(4);
    EXPECT_EQ(itens(), "Contendo Iniciado Finalizado = < <= > >= <>");
}

// Each inserted row feeds one derived column. Title 4 has two payments from different accounts and
// so shows DIVERSOS or DIVERSAS, title 3 has one and shows its data, title 1 has none and shows
// nulls. Title 1 also has two visas, one approval and two modalities: the later visa's user wins
// and the count is 2.
TEST_F(PayableList, DerivedColumnsOfTheQuery)
{
    exec("INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, agencia, numero_conta) "
         "VALUES (1, 1, '1234', '111')");
    exec("INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, agencia, numero_conta) "
         "VALUES (2, 237, '0456', '222')");
    exec("INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, documento, data_movimento, valor) VALUES (1, 1, 'TED', '900', SYSDATE, 2000)");
    exec("INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, documento, data_movimento, valor) VALUES (2, 2, 'CH', '901', SYSDATE, 2000)");
    exec("INSERT INTO talvo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, data_pagamento, valor, valor_moeda) VALUES (1, 4, 1, TRUNC(SYSDATE) - 2, 2000, 2000)");
    exec("INSERT INTO talvo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, data_pagamento, valor, valor_moeda) VALUES (2, 4, 2, TRUNC(SYSDATE) - 1, 2000, 2000)");
    exec("INSERT INTO talvo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, data_pagamento, valor, valor_moeda) VALUES (3, 3, 1, TRUNC(SYSDATE) - 8, 3000, 3000)");
    exec("INSERT INTO talvo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, data_pagamento, valor, valor_moeda) VALUES (4, 10, NULL, TRUNC(SYSDATE) - 1, 150, 30)");
    exec("INSERT INTO talvo_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data) VALUES (1, 1, 'V', 'ANA', SYSDATE - 2)");
    exec("INSERT INTO talvo_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data) VALUES (2, 1, 'V', 'BRUNO', SYSDATE - 1)");
    exec("INSERT INTO talvo_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data) VALUES (3, 1, 'A', 'CARLA', SYSDATE)");
    exec("INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, valor) VALUES (1, 1, 1, '31', 'BOLETO', 500)");
    exec("INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, valor) VALUES (2, 1, 1, '45', 'PIX', 500)");
    exec("INSERT INTO talvo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, data_remessa, retorno) VALUES (1, 3, SYSDATE, NULL)");
    exec("UPDATE talvo_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar = 1");
    exec("UPDATE talvo_fin.titulo_pagar SET numero_titulo_banco = NULL, multa = 2, mora_diaria = 1 "
         "WHERE sequencial_titulo_pagar = 2");
    TF_Titulo_Pagar l;
    l.show();
    // Settled and overdue must be in the result, because titles 2, 3 and 4 are located below.
    l.CheckBox2->setChecked(true);
    l.CheckBox3->setChecked(true);
    l.B_PesquisaClick(l.B_Pesquisa);
    db::Query& q = *l.Q_TituloPagar;
    // Moves the query to the title and joins the named columns with '|'. A null becomes the word
    // NULL, so it cannot be mistaken for an empty text.
    auto linha = [&](int chave, const char* colunas) {
        EXPECT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
        QStringList t;
        for (const QString& c : QString::fromLatin1(colunas).split(u' '))
            t << (q.FieldByName(c)->IsNull() ? QStringLiteral("NULL") : q.FieldByName(c)->AsString());
        return t.join(u'|');
    };
    const char* pagamento = "CODIGO_BANCO_PAGAMENTO CODIGO_AGENCIA_PAGAMENTO NUMERO_CONTA_PAGAMENTO DOCUMENTO_PAGAMENTO";
    EXPECT_EQ(linha(4, pagamento), "DIVERSOS|DIVERSAS|DIVERSAS|DIVERSOS");
    EXPECT_EQ(linha(3, pagamento), "1|1234|111|(TED) 900");
    EXPECT_EQ(linha(1, pagamento), "NULL|NULL|NULL|NULL");
    EXPECT_EQ(linha(1, "USUARIO_VISTO EXISTE_VISTO USUARIO_APROVACAO EXISTE_APROVACAO SITUACAO DESCRICAO_MODALIDADE_PAGAMENTO"),
              "BRUNO|2|CARLA|1|Aprovado|DIVERSAS");
    // A settled title waits for no return, whatever its electronic payment items.
    EXPECT_EQ(linha(3, "RETORNO VALOR_ABERTO"), "0|0");
    // National currency: the title's value; the dollar title converts at today's rate.
    EXPECT_EQ(linha(1, "VALOR_TITULO VALOR_ATUALIZADO CIFRA"), "1000|1000|R$");
    // The title is worth 500 at today's rate of 5. The payment of 150, or 30 in dollars, leaves
    // 350, and 350 / 5 gives the 70 still due in dollars.
    EXPECT_EQ(linha(10, "VALOR_TITULO VALOR_ATUALIZADO VALOR_ATUALIZADO_DOLAR VALOR_LIQUIDO_DOLAR COTACAO_HOJE CIFRA"),
              "500|350|70|30|5|US$");
    // Overdue five days: 2 % fine and 1 % a day.
    EXPECT_EQ(linha(2, "VALOR_ATUALIZADO VALOR_ABERTO"), "2140|2000");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// One day's index value of 0 leaves that title without a converted value; the list opens.
TEST_F(PayableList, AZeroIndexValueDoesNotBreakTheList)
{
    // Replaces today's rate by 0. Title 1 would have to be divided by it and gets a null, while
    // title 10 keeps 100, the same amount that 500 at a rate of 5 gives.
    exec("INSERT INTO talvo_fin.cotacao_indice VALUES (1, TRUNC(SYSDATE), 0)");
    TF_Titulo_Pagar l;
    l.show();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Reading goes on only from the right row: if the title were not found, the checks would look
    // at whichever row is current.
    ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 1));
    EXPECT_TRUE(l.Q_TituloPagar->FieldByName(QStringLiteral("VALOR_ATUALIZADO_DOLAR"))->IsNull());
    ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 10));
    EXPECT_EQ(l.Q_TituloPagar->FieldByName(QStringLiteral("VALOR_ATUALIZADO_DOLAR"))->AsFloat(), 100);
}

// Reads the colour from the grid's model, not from the screen, for one title of each kind.
TEST_F(PayableList, OverdueRowsAreRedOpenOnesBlueSettledOnesPlain)
{
    TF_Titulo_Pagar l;
    l.show();
    l.CheckBox2->setChecked(true);
    l.CheckBox3->setChecked(true);
    l.B_PesquisaClick(l.B_Pesquisa);
    // Finds the row by its key and asks the model for the text colour of column 3. An invalid
    // QColor means that the model gave no colour of its own, which is what a settled title
    // expects.
    auto cor = [&](int chave) {
        db::Query& q = *l.Q_TituloPagar;
        for (int r = 0; r < q.RecordCount(); ++r)
            if (q.rowValue(r, q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->Index()).toInt() == chave)
                return l.DBGrid1->model().data(l.DBGrid1->model().index(r, 3), Qt::ForegroundRole).value<QColor>();
        return QColor();
    };
    // Takes the selection away first, so the colours are those of unselected rows.
    l.DBGrid1->clearSelection();
    EXPECT_EQ(cor(2), QColor(Qt::red));
    EXPECT_EQ(cor(5), QColor(Qt::blue));
    EXPECT_EQ(cor(1), QColor(Qt::blue));
    EXPECT_FALSE(cor(3).isValid());
    EXPECT_EQ(l.DBGrid1->Columns(10)->Title(), "PagFor");
}

// The configuration is written before the form is built, and each value gets a new form. NULL and
// '0' hide the button and '1' shows it; the values are SQL literals, which is why the comparison
// includes the quotes.
TEST_F(PayableList, TheReceiptButtonFollowsTheConfiguration)
{
    for (const char* valor : {"NULL", "'0'", "'1'"}) {
        exec(QStringLiteral("UPDATE talvo.config_talvo SET recibo_titulo_pagar = %1").arg(QString::fromLatin1(valor)));
        TF_Titulo_Pagar l;
        l.show();
        EXPECT_EQ(l.B_Recibo->Visible(), QByteArray(valor) == "'1'") << valor;
    }
}

} // namespace
} // namespace talvo::test

namespace talvo::test {
namespace {

// The demo database's titles open in the list of the host's user.
TEST(PayableDemo, TheDemoTitlesOpenInTheList)
{
    db::Database base;
    abreBaseDemo(base, "payables_demo.db");
    QStringList erros;
    // Errors raised inside the form's event handlers end up here instead of in the test, so they
    // are collected and checked at the end. The previous handler is kept and put back after the
    // form is gone.
    const auto anterior = ui::setExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            erros << QString::fromUtf8(ex.what());
        }
    });
    {
        // The inner block closes the list before the handler is restored, so an error during
        // closing is collected too.
        finance::payables::TF_Titulo_Pagar l;
        l.show();
        l.CheckBox2->setChecked(true);
        l.CheckBox3->setChecked(true);
        l.B_PesquisaClick(l.B_Pesquisa);
        EXPECT_EQ(l.Q_TituloPagar->RecordCount(), 21);
        // The editor opens over the demo's entry-invoice, settled, advance and converted titles.
        for (int chave : {2, 3, 9, 13, 16}) {
            SCOPED_TRACE(chave);
            ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
            ui::testing::ScriptedAnswerer respostas;
            // The step is registered before the click, because the click does not return until the
            // modal editor has closed.
            respostas.driveModal<finance::payables::TF_Titulo_Pagar_Detalhe>(
                [](finance::payables::TF_Titulo_Pagar_Detalhe& e) {
                    EXPECT_FALSE(e.Q_Baixa->IsEmpty() && e.Q_Custo_Titulo_Pagar->IsEmpty() && e.Q_NotaEntrada->IsEmpty()
                                 && e.Q_ConversaoDestino->IsEmpty());
                    // Drops the open edit and then the cached changes, so the editor leaves the
                    // demo title as it was.
                    e.MainTable->Cancel();
                    e.MainTable->CancelUpdates();
                    e.B_Sair->click();
                });
            l.B_Altera->click();
        }
        // The modality rows of the title paid through every bank page, and of the title
        // of a registered favoured party.
        for (auto [chave, linhas] : {std::pair{17, 13}, std::pair{18, 1}}) {
            SCOPED_TRACE(chave);
            ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
            ui::testing::ScriptedAnswerer respostas;
            // linhas is copied into a capture of its own name because a structured binding cannot
            // be captured directly before C++20.
            respostas.driveModal<finance::payables::TF_Titulo_Pagar_Detalhe>(
                [linhas = linhas](finance::payables::TF_Titulo_Pagar_Detalhe& e) {
                    e.PageControl1->setCurrentWidget(e.TabSheet4);
                    e.PageControl1Change(e.PageControl1);
                    EXPECT_EQ(e.Q_Titulo_Modalidade->RecordCount(), linhas);
                    EXPECT_FALSE(e.edtFavorecido->isEnabled());
                    e.MainTable->Cancel();
                    e.MainTable->CancelUpdates();
                    e.B_Sair->click();
                });
            l.B_Altera->click();
            EXPECT_TRUE(respostas.messages().empty());
        }
    }
    ui::setExceptionHandler(anterior);
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

} // namespace
} // namespace talvo::test

namespace talvo::test {
namespace {

// The report takes the rows that the search left in the list. Company 2 has just title 7, so A-100
// of the other company must not be printed.
TEST_F(PayableList, TheListingPrintsTheSearchedTitlesWithTheirTotals)
{
    TF_Titulo_Pagar l;
    l.show();
    l.SelecionaEmpresa(2);
    l.CheckBox2->setChecked(true);
    l.CheckBox3->setChecked(true);
    l.B_PesquisaClick(l.B_Pesquisa);
    // Changed after the search on purpose: the report must still print 700,00, which shows that it
    // uses the rows already loaded and does not read the table again.
    exec("UPDATE talvo_fin.titulo_pagar SET valor = 1 WHERE sequencial_titulo_pagar = 7");
    finance::payables::RelatorioTitulosPagar r(l.Q_TituloPagar);
    // The four flags become the marks of the heading, [X] for true and [ ] for false, in the order
    // open, settled, overdue, PagFor.
    r.defineFiltro(true, true, true, false, l.Q_Empresa->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString());
    r.ppRelatorioBeforePrint(QStringLiteral("VENDAS"), [] { return QImage(); });
    // A fixed time makes the heading predictable. The fourth of March appears as 03/04, month
    // first, and the hour 9 without a leading zero.
    const QString texto = report::Engine(r, QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7))).run().textDump();
    for (const char* esperado : {"Listagem de Títulos a Pagar", "[X] Abertos", "[X] Liquidados", "[X] Vencidos",
                                 "[ ] PagFor", "Empresa: ( 02) AGRO DOIS", "G-700", "FAZENDA BOA VISTA", "700,00", "Total",
                                 "TALVO - Sistemas Corporativos", "Usuário: VENDAS", "Emissão: 03/04/2026 9:05:07"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("A-100")));
}

} // namespace
} // namespace talvo::test
