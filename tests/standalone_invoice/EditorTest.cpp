// The header editor: what its show steps take from the parameters, the category and
// the configuration; the opening of a transfer note; the change of page.

#include "tests/standalone_invoice/NotaAvulsaFixture.h"

#include <functional>

namespace talvo::test {
namespace {

using standalone_invoice::TF_Nota_Avulsa;
using standalone_invoice::TF_Nota_Avulsa_Detalhe;
using ui::testing::ScriptedAnswerer;

// Opens notes in the modal editor through the list's own buttons and checks the state its
// controls, fields and pages end up in. A test first changes rows with exec, then opens the
// editor; the checks on the editor run in a step passed to driveModal, which has to be registered
// before the click that opens the window. The click comes back once the editor has closed, so a
// value needed later is copied out to a local. Database results are read with rows, which sees
// what was stored and not what the dataset still holds.
class Editor : public NotaAvulsaFixture {
protected:
    // Opens the note in the editor (change) and hands the editor to `passo`.
    void abre(int numero, const std::function<void(TF_Nota_Avulsa_Detalhe&)>& passo)
    {
        TF_Nota_Avulsa lista;
        // The boxes are ticked before the list is shown, because Locate below searches the rows
        // the list holds by then, and a note left out by its situation would not be found.
        for (auto* c : lista.caixasSituacao())
            c->setChecked(true);
        lista.show();
        // A failed ASSERT leaves this helper and not the calling test: the step does not run, the
        // failure is recorded and the test goes on with its next statement.
        ASSERT_TRUE(lista.Q_Nota_Saida->Locate("NOTA_SAIDA", numero));
        ScriptedAnswerer respostas;
        respostas.driveModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& e) {
            passo(e);
            // Leaving with a changed row brings up the save question, for which no answer is
            // queued here, so the pending edit is dropped first.
            e.MainTable->Cancel();
            e.B_Sair->click();
        });
        lista.B_Altera->click();
    }
};

// The first case is the baseline. The later ones change rows and expect the opposite for many of
// the same controls, for example DBEdit2 enabled at first and disabled in the second case.
TEST_F(Editor, ShowStepsFollowParametersCategoryAndConfiguration)
{
    // preparo holds SQL statements separated by semicolons, or an empty string. The SQL names a
    // note by its key while numero is the number shown in the list: key 1 is note 101 and key 3 is
    // note 103.
    const struct {
        const char* nome;
        const char* preparo;
        int numero;
        std::function<void(TF_Nota_Avulsa_Detalhe&)> confere;
    } casos[] = {
        {"nota aberta, numeracao livre", "", 101,
         [](TF_Nota_Avulsa_Detalhe& e) {
             EXPECT_EQ(e.b_conferir_nota->Caption(), "Fec&har");
             EXPECT_FALSE(e.DBEdit1->ReadOnly());
             EXPECT_TRUE(e.DBEdit2->isEnabled());
             // isHidden looks at the control's own hidden state. isVisible would also be false for
             // a control that merely sits on a page not in front.
             EXPECT_TRUE(e.DBEdit21->isHidden()) << "no configuration value shows the complement number";
             EXPECT_TRUE(e.DBSeloFiscal->isHidden());
             EXPECT_TRUE(e.DBCheckBox1->isHidden());
             EXPECT_TRUE(e.pnlEmbarque->isHidden());
             EXPECT_TRUE(e.B_Cancela->isHidden());
             EXPECT_FALSE(e.DBDescontoValor->isEnabled());
             EXPECT_EQ(e.especie_inicial + e.serie_inicial, "NF1");
             EXPECT_EQ(e.nota_inicial, 101);
             EXPECT_EQ(e.PageControl1->currentWidget(), e.TabSheet1);
             // isTabVisible takes a position and not a page, hence the indexOf.
             EXPECT_FALSE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.tbsContainer)));
         }},
        {"NF-e em producao bloqueia a numeracao",
         "UPDATE talvo_ven.parametros SET utiliza_nfe = 1, identificacao_ambiente_nfe = 1, utiliza_selo_fiscal = 1", 101,
         [](TF_Nota_Avulsa_Detalhe& e) {
             // The four controls have different classes, so the list needs its element type
             // spelled out. The object name in the message tells which one failed.
             for (QWidget* w : std::initializer_list<QWidget*>{e.DBEdit2, e.DBEdit4, e.DBEdit5, e.DBEdit_ChaveAcessoNFe})
                 EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
             EXPECT_FALSE(e.DBSeloFiscal->isHidden());
             // The mask belongs to the dataset field and not to the edit control, so it is read
             // through MainTable.
             EXPECT_EQ(e.MainTable->FieldByName("SELO_FISCAL")->EditMask(), "0000000 0");
             EXPECT_EQ(e.utiliza_nfe, 1);
             EXPECT_EQ(e.tipo_ambiente, 1);
         }},
        {"configuracao e parametros de exibicao",
         "UPDATE talvo.config_talvo SET visualiza_numero_complemento = 1, calculo_faturamento = 'METODO_A'; "
         "UPDATE talvo_ven.parametros SET exibir_pedido_nota_avulsa = 0",
         101,
         [](TF_Nota_Avulsa_Detalhe& e) {
             // DBEdit21 and DBCheckBox1 are hidden in the baseline, so it is the config_talvo
             // update that brings them out. The parameter at 0 takes away the order edit and its
             // button together.
             EXPECT_FALSE(e.DBEdit21->isHidden());
             EXPECT_FALSE(e.DBCheckBox1->isHidden());
             EXPECT_TRUE(e.DBEditPedido->isHidden());
             EXPECT_TRUE(e.b_pedido->isHidden());
         }},
        {"categoria de exportacao, transferencia de ICMS e terceiros",
         "UPDATE talvo_ven.categoria_pedido SET nota_transferencia_icms = 1, obrigatorio_titulo_receber = 2, "
         "informar_os_terceiro = 1 WHERE sequencial_categoria_pedido = 17; "
         "UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 17 WHERE sequencial_nota_saida = 1",
         101,
         [](TF_Nota_Avulsa_Detalhe& e) {
             // These values sit on the category and the note merely points to it, which is why the
             // preparation both changes category 17 and assigns it to note 1.
             EXPECT_FALSE(e.pnlEmbarque->isHidden());
             EXPECT_EQ(e.NFE_transferencia_icms, 1);
             // The value 2 shows that the column is carried over as a number: a flag reduced to 0
             // or 1 would fail here.
             EXPECT_EQ(e.vObrigatorioTituloReceber, 2);
             EXPECT_TRUE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.tbsContainer)));
         }},
        {"nota emitida fora do sistema", "UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 15 WHERE sequencial_nota_saida = 3",
         103,
         [](TF_Nota_Avulsa_Detalhe& e) {
             EXPECT_EQ(e.b_conferir_nota->Caption(), "&Reabrir");
             EXPECT_TRUE(e.DBEdit1->ReadOnly());
             EXPECT_TRUE(e.B_Cancela->isHidden()) << "only an issued note ('I') may be cancelled";
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // An empty preparo has the terminating zero as its first character and is skipped. Pieces
        // after a semicolon begin with a space, so they are trimmed before they run.
        if (*c.preparo)
            for (const QString& sql : QString::fromUtf8(c.preparo).split(u';', Qt::SkipEmptyParts))
                exec(sql.trimmed());
        abre(c.numero, c.confere);
        // The framework runs these two once around the whole body. Calling them here gives the
        // next case fresh rows, and the last SetUp leaves something for the framework's own
        // TearDown to take down.
        TearDown();
        SetUp();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Editor, ANewNoteOfBillingMethodEGetsTheDeferralRemark)
{
    exec("UPDATE talvo.config_talvo SET calculo_faturamento = 'METODO_E'");
    TF_Nota_Avulsa lista;
    lista.show();
    ScriptedAnswerer respostas;
    // Declared outside the step because the editor's row is gone by the time of the comparison. If
    // the editor did not open, the string stays empty and the comparison fails.
    QString observacao;
    respostas.driveModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& e) {
        // Read before Cancel, which throws the inserted row away together with its defaults.
        observacao = e.MainTable->FieldByName("OBSERVACOES_ADICIONAIS")->AsString();
        e.MainTable->Cancel();
        e.B_Sair->click();
    });
    lista.B_Novo->click();
    EXPECT_EQ(observacao, "ICMS DIFERIDO NOS TERMOS DO ARTIGO 364 DO RICMS / 00 - DECRETO 45.490/00.");
}

// The same note is opened twice, with and without a transfer row that points to it, so a
// difference between the two openings comes from that row.
TEST_F(Editor, ATransferNoteOpensWithOnlyNumberRemarksAndCarrierEditable)
{
    exec("INSERT INTO talvo_mat.transferencia (id_transferencia, sequencial_nota_saida) VALUES (1, 1)");
    abre(101, [](TF_Nota_Avulsa_Detalhe& e) {
        // The lock works through two switches: the edits are compared by ReadOnly and the memos by
        // isEnabled.
        EXPECT_FALSE(e.DBEdit2->ReadOnly());
        EXPECT_TRUE(e.DBMemo1->isEnabled());
        EXPECT_TRUE(e.DBMemo2->isEnabled());
        EXPECT_FALSE(e.DBEdit7->ReadOnly());
        EXPECT_FALSE(e.DBPesoBruto->ReadOnly());
        EXPECT_TRUE(e.b_transportadora->Enabled());
        EXPECT_TRUE(e.DBEdit1->ReadOnly());
        EXPECT_TRUE(e.DBEdit17->ReadOnly());
        // Saving stays available both as button and as menu entry, while the entries for a new
        // note and for adding are off.
        EXPECT_TRUE(e.B_Grava->Enabled());
        EXPECT_TRUE(e.Grava1->Enabled());
        EXPECT_FALSE(e.Novo1->Enabled());
        EXPECT_FALSE(e.Adiciona1->Enabled());
    });
    // Without the transfer row everything is editable again.
    exec("DELETE FROM talvo_mat.transferencia");
    // This call builds a new list and a new editor, so no lock can be left over from the first
    // opening.
    abre(101, [](TF_Nota_Avulsa_Detalhe& e) {
        EXPECT_FALSE(e.DBEdit1->ReadOnly());
        EXPECT_TRUE(e.Novo1->Enabled());
        EXPECT_TRUE(e.Adiciona1->Enabled());
    });
}

// The change of page acts as a gate. Without a client it is refused and the first page comes back;
// with one the header is saved and put back into edit.
TEST_F(Editor, AChangeOfPageNeedsAClientAndSavesTheHeader)
{
    abre(101, [&](TF_Nota_Avulsa_Detalhe& e) {
        // The answerer inside abre is out of reach from this step, so a second one is made here to
        // answer the message and to count it from zero.
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        e.MainTable->FieldByName("CODIGO_CLIENTE")->Clear();
        e.PageControl1->setCurrentWidget(e.TabSheet5);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0],
                  informacao("Cliente não informado, não é permitido mudar de aba antes de informar o cliente!"));
        // setCurrentWidget had already moved to the other page, so the refusal has to bring the
        // first one back.
        EXPECT_EQ(e.PageControl1->currentWidget(), e.TabSheet1);

        e.MainTable->FieldByName("CODIGO_CLIENTE")->SetAsInteger(1);
        e.MainTable->FieldByName("OBSERVACOES_CORPO")->SetAsString("SALVA PELA ABA");
        e.PageControl1->setCurrentWidget(e.TabSheet5);
        // The save ends the edit, so the state shows that the editor opened a new one for the next
        // page. The Cancel in abre therefore drops this new edit and not the saved remark.
        EXPECT_EQ(e.MainTable->State(), db::dsEdit);
        EXPECT_EQ(rows("SELECT observacoes_corpo FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "SALVA PELA ABA");
        e.PageControl1->setCurrentWidget(e.TabSheet4);
        EXPECT_FALSE(e.b_ReprocessaTributacao->isHidden()) << "a Brazilian company";
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// abre is not used here, since it cancels the pending change before leaving and keeps its list to
// itself, while this test needs both.
TEST_F(Editor, ClosingWithPendingChangesAsksAndCancelKeepsTheEditorOpen)
{
    TF_Nota_Avulsa lista;
    lista.show();
    ASSERT_TRUE(lista.Q_Nota_Saida->Locate("NOTA_SAIDA", 101));
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& e) {
        e.MainTable->FieldByName("OBSERVACOES_CORPO")->SetAsString("PENDENTE");
        // A note made meanwhile shows in the list only once the editor has closed.
        exec("UPDATE talvo_mat.nota_saida SET situacao = NULL, data_emissao = TRUNC(SYSDATE) WHERE sequencial_nota_saida = 4");
        respostas.answerMessage(ui::mrCancel);
        e.B_Sair->click();
        EXPECT_TRUE(e.isVisible());
        // Note 104 already meets the list's conditions in the database, but the list still holds
        // the rows it read before the editor opened.
        EXPECT_EQ(column(*lista.Q_Nota_Saida, "NOTA_SAIDA"), "101,102,103");
        // No gives up the change and closes, whereas Cancel above left both the change and the
        // window as they were.
        respostas.answerMessage(ui::mrNo);
        e.B_Sair->click();
        EXPECT_FALSE(e.isVisible());
    });
    lista.B_Altera->click();
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[0],
              ui::dialogMessage("Dados alterados. Deseja gravar o registro?", ui::mtConfirmation, ui::mbYesNoCancel));
    // 104 now appears, so the list was read again after the editor closed.
    EXPECT_EQ(column(*lista.Q_Nota_Saida, "NOTA_SAIDA"), "104,101,102,103");
    EXPECT_EQ(rows("SELECT observacoes_corpo FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "NULL");
}

TEST_F(Editor, SaveAndNewStoresTheNoteAndStartsAnotherWithTheClientEditable)
{
    TF_Nota_Avulsa lista;
    lista.show();
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& e) {
        // The field is looked up at each call, so after the click on B_Novo the same shorthand
        // reads the new row.
        auto f = [&](const char* c) { return e.MainTable->FieldByName(c); };
        f("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(10);
        f("CODIGO_CLIENTE")->SetAsInteger(1);
        f("NOTA_SAIDA")->SetAsInteger(140);
        // Switched off by hand, since otherwise the check after the click would hold even if the
        // new note did not enable the edit.
        e.DBEdit1->setEnabled(false);
        e.B_Novo->click();
        EXPECT_EQ(e.MainTable->State(), db::dsInsert);
        // The first note took key 50, as the last query shows, so the one started after the save
        // gets 51. It is cancelled below and not stored.
        EXPECT_EQ(f("SEQUENCIAL_NOTA_SAIDA")->AsInteger(), 51);
        EXPECT_TRUE(e.DBEdit1->isEnabled());
        e.MainTable->Cancel();
        e.B_Sair->click();
    });
    lista.B_Novo->click();
    EXPECT_EQ(rows("SELECT sequencial_nota_saida, nota_saida, situacao FROM talvo_mat.nota_saida WHERE nota_saida = 140"),
              "50|140|NULL");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
} // namespace talvo::test
