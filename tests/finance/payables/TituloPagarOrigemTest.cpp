// The payable title's origin: the items a title may still take (with the academic
// item on and off), the opening rules by origin and approval, the unlinking of entry
// invoices and the contract check.

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "tests/finance/payables/PayablesFixture.h"

#include <functional>

namespace talvo::test {
namespace {

using finance::payables::TF_Titulo_Pagar;
using finance::payables::TF_Titulo_Pagar_Detalhe;
using finance::payables::TF_Titulo_Pagar_Vencimentos_Notas_Entrada;
using ui::testing::ScriptedAnswerer;

// Fixture for the origin rules. Each test writes the origin straight into title 1 and then opens
// the editor, because what can be chosen or edited is settled while the title is being opened.
class PayableOrigin : public PayablesFixture {
protected:
    // Switches on the parameter for changing payable titles in every parameter row, after the base
    // SetUp has created them.
    void SetUp() override
    {
        PayablesFixture::SetUp();
        exec("UPDATE talvo_fin.parametros SET altera_titulo_pagar = 1");
    }

    // Shortens editaTitulo for tests that do not need the list window. `depois` is passed through
    // unchanged and holds extra scripted answers; it is empty unless a test expects messages of
    // its own.
    void edita(int chave, ScriptedAnswerer& respostas, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& passo,
               const std::vector<int>& depois = {})
    {
        editaTitulo(chave, respostas, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) { passo(e); }, depois);
    }

    // The items of RG_Origem that can be chosen, by index.
    static QString itens(TF_Titulo_Pagar_Detalhe& e)
    {
        QStringList t;
        // Indexes are positions in the current item list, so they shift when the academic item is
        // present. An origin must not be tied to a fixed index beyond that point.
        for (int i = 0; i < e.RG_Origem->Items().size(); ++i)
            if (e.RG_Origem->ItemEnabled(i))
                t << QString::number(i);
        return t.join(u',');
    }

};

// With the academic item off there are 7 items, and 2, 5 and 6 are disabled, which leaves 0,1,3,4.
// Switched on, it is inserted at index 5 and pushes the last two to 6 and 7, giving 0,1,3,4,5.
// Origin D keeps index 3 in both settings.
TEST_F(PayableOrigin, ItemsByIndexWithTheAcademicItemOnAndOff)
{
    struct Caso {
        const char* origem;
        int academico;
        int quantidade;
        const char* livres;
    };
    // Editing disables "Adiantamento", "Conversão" and "Folha Pagamento"; a stand-alone
    // expense or forecast keeps only "Outras Despesas".
    const std::vector<Caso> casos = {
        {"M", 0, 7, "0,1,3,4"}, {"M", 1, 8, "0,1,3,4,5"}, {"D", 0, 7, "3"}, {"D", 1, 8, "3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.origem) + " academic " + std::to_string(c.academico));
        // The setting and the origin are written before the editor opens, since the item list is
        // read right after opening, with no further step in between.
        exec(QStringLiteral("UPDATE talvo.config_talvo SET utiliza_academico = %1").arg(c.academico));
        exec(QStringLiteral("UPDATE talvo_fin.titulo_pagar SET origem = '%1' WHERE sequencial_titulo_pagar = 1")
                 .arg(QString::fromLatin1(c.origem)));
        ScriptedAnswerer respostas;
        edita(1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            EXPECT_EQ(e.RG_Origem->Items().size(), c.quantidade);
            EXPECT_EQ(itens(e), QString::fromLatin1(c.livres));
        });
        EXPECT_TRUE(respostas.messages().empty());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Opens title 1 once for each pair of origin and approval and compares which controls are enabled,
// the caption of the entry-invoice tab, the total panel and, for a pending forecast, the items
// left to choose.
TEST_F(PayableOrigin, OpeningRulesByOriginAndApproval)
{
    struct Caso {
        const char* origem;
        const char* situacao;
        const char* editaveis;
        const char* aba; // empty: the entry-invoice tab is hidden
    };
    // Origin A stands out: it loses the installment button, renames the tab to "Compensação" and
    // is the one case that shows the total panel. Origin L keeps nothing but the installment
    // button.
    const std::vector<Caso> casos = {
        {"M", "N", "DBEdit13 b_parcela edmObservacao", "Nota Entrada"},
        {"A", "N", "DBEdit13 edmObservacao", "Compensação"},
        {"O", "N", "DBEdit13 b_parcela edmObservacao", ""},
        {"L", "N", "b_parcela", ""},
        // A pending forecast may still be changed into an expense; an approved one may not.
        {"P", "N", "RG_Origem DBEdit13 DBEdit1 DBEdit7 b_parcela edmObservacao", ""},
        {"P", "A", "DBEdit13 b_parcela edmObservacao", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.origem) + c.situacao);
        // The two-argument form of arg replaces both markers in one pass, so the origin cannot be
        // mistaken for a marker when the approval is filled in.
        exec(QStringLiteral("UPDATE talvo_fin.titulo_pagar SET origem = '%1', situacao_aprovacao = '%2' WHERE "
                            "sequencial_titulo_pagar = 1")
                 .arg(QString::fromLatin1(c.origem), QString::fromLatin1(c.situacao)));
        ScriptedAnswerer respostas;
        edita(1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            QStringList t;
            // The names are collected in the order of this list, so `editaveis` must keep the same
            // order. DBEdit20 and DBEdit2 appear in no expected text, which checks that they stay
            // disabled in all six cases.
            for (QWidget* w : std::initializer_list<QWidget*>{e.RG_Origem, e.DBEdit20, e.DBEdit13, e.DBEdit1, e.DBEdit2,
                                                               e.DBEdit7, e.b_parcela, e.edmObservacao})
                if (w->isEnabled())
                    t << w->objectName();
            EXPECT_EQ(t.join(u' '), QString::fromLatin1(c.editaveis));
            const int aba = e.PageControl1->indexOf(e.TabSheet6);
            // A hidden tab is mapped to an empty text, which equals the "" of the case whether or
            // not the hidden page still has a caption.
            EXPECT_EQ(e.PageControl1->isTabVisible(aba) ? e.PageControl1->tabText(aba) : QString(), QString::fromUtf8(c.aba));
            // isHidden looks at the panel's own flag. isVisible would also be false when a parent
            // is not showing, and would mix up the two reasons.
            EXPECT_EQ(e.p_Total->isHidden(), QLatin1String(c.origem) != QLatin1String("A"));
            if (QLatin1String(c.origem) == QLatin1String("P") && QLatin1String(c.situacao) == QLatin1String("N"))
                EXPECT_EQ(itens(e), QStringLiteral("3"));
        });
        EXPECT_TRUE(respostas.messages().empty());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Title 1 pays part of entry invoice 70, whose other part title 5 pays. Choosing
// "Outras Despesas" asks to unlink; leaving without saving keeps the links.
TEST_F(PayableOrigin, UnlinkedEntryInvoicesComeBackWhenTheTitleIsNotSaved)
{
    // The invoice of 1500 is covered by two due-date rows, 1000 paid by title 1 and 500 paid by
    // title 5. The second must survive the unlinking of the first.
    exec("INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, especie, serie, origem, "
         "data_entrada, valor_total) VALUES (70, 7001, 'NFE', '1', 'M', TRUNC(SYSDATE) - 10, 1500)");
    exec("INSERT INTO talvo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, "
         "sequencial_nota_entrada, valor, valor_pago) VALUES (1, 1, 70, 1000, 1000)");
    exec("INSERT INTO talvo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, "
         "sequencial_nota_entrada, valor, valor_pago) VALUES (2, 5, 70, 500, 500)");
    exec("UPDATE talvo_fin.titulo_pagar SET origem = 'M' WHERE sequencial_titulo_pagar = 1");
    // Taken before the editor opens, so the last check compares the restored links with the real
    // starting state.
    const QString antes = rows("SELECT sequencial_titulo_pagar FROM talvo_mat.vencimentos_nota ORDER BY 1");
    ScriptedAnswerer respostas;
    QStringList vencimentos;
    TF_Titulo_Pagar l;
    l.show();
    l.CheckBox2->setChecked(true);
    l.CheckBox3->setChecked(true);
    l.B_PesquisaClick(l.B_Pesquisa);
    ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 1));
    // The two window scripts are registered in the order the windows open: the editor from the
    // click on B_Altera, then the due-date window from SpeedButton6 while the editor is still
    // open.
    respostas.driveModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
        // The editor lists just title 1's own share of the invoice, so the footer adds up to
        // 1.000,00 and not to 1.500,00. The due-date window, in contrast, shows the shares of both
        // titles.
        ASSERT_EQ(e.Q_NotaEntrada->RecordCount(), 1);
        EXPECT_EQ(e.cxGrid2->FooterText(QStringLiteral("VALOR_PAGO")), QStringLiteral("1.000,00"));
        e.SpeedButton6Click(e.SpeedButton6);
        // "Contratos" keeps the links and asks nothing.
        e.RG_Origem->SetItemIndex(1);
        // The item index and the field are both set by hand before the click handler is called, so
        // that the two agree as they would after a real choice.
        e.MainTable->FieldByName(QStringLiteral("ORIGEM"))->SetAsString(QStringLiteral("T"));
        e.RG_OrigemClick(e.RG_Origem);
        EXPECT_EQ(e.Q_NotaEntrada->RecordCount(), 1);
        // The enter handler is run before the new item is set, the order a user's focus and click
        // would give.
        e.RG_OrigemEnter(e.RG_Origem);
        e.RG_Origem->SetItemIndex(3);
        e.MainTable->FieldByName(QStringLiteral("ORIGEM"))->SetAsString(QStringLiteral("D"));
        e.RG_OrigemClick(e.RG_Origem);
        EXPECT_TRUE(e.Q_NotaEntrada->IsEmpty());
        // The link is already gone from the table while the title is still unsaved; the one row
        // left is title 5's. Leaving without saving therefore has to put the row back, not merely
        // drop a change held in memory.
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_mat.vencimentos_nota"), "1");
        e.B_Sair->click();
    });
    respostas.driveModal<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>([&](TF_Titulo_Pagar_Vencimentos_Notas_Entrada& d) {
        db::Query& q = *d.Q_VencimentosNotaEntrada;
        for (q.First(); !q.Eof(); q.Next())
            vencimentos << q.FieldByName(QStringLiteral("ORIGEM"))->AsString() + u'|'
                    + q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsString() + u'|'
                    + q.FieldByName(QStringLiteral("VALOR"))->AsString();
        d.B_Sair->click();
    });
    // Yes confirms the unlinking and No refuses to save on the way out. Swapping them would keep
    // the links in place from the start and then save the new origin.
    respostas.answerMessage(ui::mrYes).answerMessage(ui::mrNo);
    l.B_Altera->click();
    // In order of issue and due date: title 5 falls due first.
    EXPECT_EQ(vencimentos, (QStringList{"Outras Despesas|5|500", "Notas de Entradas|1|1000"}));
    EXPECT_EQ(respostas.messages(),
              (std::vector<ui::Message>{
                  ui::dialogMessage(QStringLiteral("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?"),
                                    ui::mtWarning, ui::mbYesNo),
                  ui::dialogMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::mtConfirmation,
                                    ui::mbYesNoCancel),
              }));
    EXPECT_EQ(rows("SELECT sequencial_titulo_pagar FROM talvo_mat.vencimentos_nota ORDER BY 1"), antes);
    EXPECT_EQ(rows("SELECT origem FROM talvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1"), "M");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Title 1 has supplier 10. Contract 1 is refused for its supplier 12, and contract 3 for its type
// 'XX' although the supplier matches. Contract 2 has no supplier and is accepted, as is contract
// 4, which matches in both.
TEST_F(PayableOrigin, AContractOfAnotherSupplierIsRefused)
{
    exec("INSERT INTO talvo_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (1, 'FORNECIMENTO', 'FO')");
    exec("INSERT INTO talvo_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (2, 'OUTROS', 'XX')");
    exec("INSERT INTO talvo_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor) VALUES (1, 1, 12)");
    exec("INSERT INTO talvo_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor) VALUES (2, 1, NULL)");
    exec("INSERT INTO talvo_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor) VALUES (3, 2, 10)");
    exec("INSERT INTO talvo_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor) VALUES (4, 1, 10)");
    // The contract edit is shown for a title of origin T, which the first check in the editor
    // confirms.
    exec("UPDATE talvo_fin.titulo_pagar SET origem = 'T' WHERE sequencial_titulo_pagar = 1");
    ScriptedAnswerer respostas;
    edita(1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_FALSE(e.DBEdit18->isHidden());
        for (auto [contrato, recusado] : {std::pair{1, true}, std::pair{2, false}, std::pair{3, true}, std::pair{4, false}}) {
            SCOPED_TRACE(contrato);
            // The field and the edit get the same number, so the exit handler meets one value in
            // both places.
            e.MainTable->FieldByName(QStringLiteral("ID_CONTRATO"))->SetAsInteger(contrato);
            e.DBEdit18->setText(QString::number(contrato));
            EXPECT_EQ(aborta([&] { e.DBEdit18Exit(e.DBEdit18); }), recusado);
        }
        // Cancel drops the edit in progress and CancelUpdates the changes still waiting to be
        // written. With nothing left to save the editor closes without a question, and the three
        // mrOk answers match the three messages expected below.
        e.MainTable->Cancel();
        e.MainTable->CancelUpdates();
    }, {ui::mrOk, ui::mrOk, ui::mrOk});
    const ui::Message recusa =
        ui::dialogMessage(QStringLiteral("Este contrato não pertence a este fornecedor !"), ui::mtWarning, {ui::mbOK});
    // The opening's store of the share no modality covers meets the missing contract.
    const ui::Message semContrato =
        ui::dialogMessage(QStringLiteral("É necessário informar o contrato !"), ui::mtWarning, {ui::mbOK});
    EXPECT_EQ(respostas.messages(), (std::vector<ui::Message>{semContrato, recusa, recusa}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
} // namespace talvo::test
