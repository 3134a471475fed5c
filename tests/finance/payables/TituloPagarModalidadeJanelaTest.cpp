// The payment modality editor over a title's rows: the bank page, sub-page and fields a
// row shows, what the show writes into it, the favoured party's lock and the save.

#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/receivables/banks/U_Banco.h"
#include "framework/C_PesquisaGlobal.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "tests/finance/payables/PayablesFixture.h"
#include "tests/platform/serial/FakeSerialDevice.h"

#include <QDeadlineTimer>

namespace talvo::test {
namespace {

using finance::payables::TF_Titulo_Pagar;
using finance::payables::TF_Titulo_Pagar_Detalhe;
using finance::payables::TF_Titulo_Pagar_Detalhe_Modalidade;
using ui::testing::ScriptedAnswerer;

// Works through three nested windows, the title list, the title editor and the modality editor,
// each opened by one helper that receives the next step as a function. Modal windows block the
// caller, so a step is always handed to ScriptedAnswerer before the action that opens its window.
// Title 1 owns modality rows 1 to 6 and title 2 owns row 7.
class PayableModalityWindow : public PayablesFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the statements below change suppliers, titles and
        // banks that it has already stored.
        PayablesFixture::SetUp();
        // The order matters: the update of the bank table has no condition and gives each bank
        // present at that moment a remittance folder and the CNAB 240 layout, so the inserts of
        // the banks come before it. A bank that a test adds later has neither. The sequence is
        // created again from 10, which keeps new rows clear of the fixed keys 1 to 7 and makes the
        // first new key predictable.
        for (const char* sql : {
                 "UPDATE talvo_mat.fornecedor SET tipo_pessoa = 'J', cgc = '11.222.333/0001-81', codigo_banco = 237, "
                 "codigo_agencia = '0456', digito_agencia = '7', conta_corrente_fornecedor = '112233', "
                 "digito_conta_corrente = '4' WHERE codigo_fornecedor = 10",
                 "UPDATE talvo_mat.fornecedor SET tipo_pessoa = 'J', cgc = '22.333.444/0001-05', codigo_banco = 341, "
                 "codigo_agencia = '1234', digito_agencia = '5', conta_corrente_fornecedor = '00077', "
                 "digito_conta_corrente = '1' WHERE codigo_fornecedor = 12",
                 // Title 2 pays the registered favoured party 12.
                 "UPDATE talvo_fin.titulo_pagar SET codigo_favorecido = 12 WHERE sequencial_titulo_pagar = 2",
                 "INSERT INTO talvo_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL')",
                 "INSERT INTO talvo_fin.banco (codigo_banco, nome) VALUES (41, 'BANRISUL')",
                 "INSERT INTO talvo_fin.banco (codigo_banco, nome, leiaute_pagfor) VALUES (341, 'ITAU', 'CNAB 240')",
                 // Paying banks send electronic payments: leaving the paying bank checks it.
                 "UPDATE talvo_fin.banco SET remessa_pagamento_eletronico = 'c:\\pagfor', "
                 "leiaute_pagfor = 'CNAB 240'",
                 "INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
                 "valor, modalidade_pagamento, codigo_banco_modalidade) VALUES (1, 1, 100, '01', 1)",
                 "INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
                 "valor, modalidade_pagamento, codigo_banco_modalidade) VALUES (2, 1, 100, '31', 1)",
                 "INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
                 "valor, modalidade_pagamento, codigo_banco_modalidade, finalidade_doc) VALUES (3, 1, 100, '11', 1, '01')",
                 "INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
                 "valor, modalidade_pagamento, codigo_banco_modalidade, codigo_banco_fornecedor, "
                 "codigo_agencia_fornecedor, conta_corrente_fornecedor, tipo_chave, chave_pix, pix_qrcode) "
                 "VALUES (4, 1, 50, '45', 1, 1, '0001', '0000123', '04', 'abc', 'QR')",
                 "INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
                 "valor, modalidade_pagamento, codigo_banco_modalidade, codigo_banco_fornecedor, "
                 "codigo_agencia_fornecedor, conta_corrente_fornecedor, tipo_chave, chave_pix, pix_qrcode) "
                 "VALUES (5, 1, 50, '47', 1, 1, '0001', '0000123', '04', 'abc', 'QR')",
                 "INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
                 "valor, modalidade_pagamento, codigo_banco_modalidade) VALUES (6, 1, 100, '01', 41)",
                 "INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
                 "valor, modalidade_pagamento, codigo_banco_modalidade, codigo_banco_fornecedor, "
                 "codigo_agencia_fornecedor, conta_corrente_fornecedor) VALUES (7, 2, 100, '01', 1, 341, '1234', '00077')",
                 "DROP SEQUENCE talvo_fin.sq_titulo_pagar_modalidade",
                 "CREATE SEQUENCE talvo_fin.sq_titulo_pagar_modalidade START WITH 10",
             })
            exec(sql);
    }

    // In the editor of title `chave`, with its modality rows open, runs `passo`.
    void naModalidade(TF_Titulo_Pagar& l, int chave, ScriptedAnswerer& respostas,
                      const std::function<void(TF_Titulo_Pagar_Detalhe&)>& passo)
    {
        // A failed ASSERT leaves just this helper and the calling test goes on, so a title missing
        // from the list is reported here and its editor is not opened.
        ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
        respostas.driveModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
            // The page is changed and the change handler is then called explicitly, so the
            // modality rows are open before the step runs.
            e.PageControl1->setCurrentWidget(e.TabSheet4);
            e.PageControl1Change(e.PageControl1);
            passo(e);
            // Whatever the step left unsaved is thrown away, the modality rows before the title
            // that owns them. What a test finds in the table afterwards was therefore stored by
            // the window's own save.
            for (db::Query* q : {e.Q_Titulo_Modalidade, e.MainTable}) {
                // An open edit is cancelled before the cached changes are dropped, since the edit
                // is not yet part of that cache.
                if (q->State() != db::dsBrowse)
                    q->Cancel();
                if (q->UpdatesPending())
                    q->CancelUpdates();
            }
            e.B_Sair->click();
        });
        // Returns after the editor has closed, so the references captured by the step above are
        // still valid while it runs.
        l.B_Altera->click();
    }

    // Opens row `id` of the editor's rows in the modality editor and runs `passo` in it.
    void abreLinha(TF_Titulo_Pagar_Detalhe& e, ScriptedAnswerer& respostas, int id,
                   const std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade&)>& passo, int okAoMostrar = 0)
    {
        // The row is chosen in the title editor's own query, because the modality editor is opened
        // over that query and works on its current row.
        ASSERT_TRUE(e.Q_Titulo_Modalidade->Locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), id));
        respostas.driveModal<TF_Titulo_Pagar_Detalhe_Modalidade>([&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
            passo(j);
            // After a save the row is already back in browse state and there is nothing to cancel.
            // Otherwise the edit is given up here so that the window can close with nothing
            // pending.
            if (j.MainTable->State() != db::dsBrowse)
                j.MainTable->Cancel();
            j.B_Sair->click();
        });
        // okAoMostrar is the number of messages the window raises while it is being shown. Their
        // answers have to be queued before AlteraRegistro, because the step does not run until the
        // window is open.
        for (int i = 0; i < okAoMostrar; ++i)
            respostas.answerMessage(ui::IDOK);
        // Puts the current row into edit state and shows the window; control comes back when the
        // step has closed it.
        e.F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(e.Q_Titulo_Modalidade);
    }

    // Opens the list with settled and overdue titles included, since title 2 is overdue and could
    // not be located otherwise. The form lives as long as the step, so everything opened from it
    // is closed before a test checks the table.
    void lista(const std::function<void(TF_Titulo_Pagar&)>& passo)
    {
        TF_Titulo_Pagar l;
        l.show();
        l.CheckBox2->setChecked(true);
        l.CheckBox3->setChecked(true);
        l.B_PesquisaClick(l.B_Pesquisa);
        passo(l);
    }

    // Finds a control by object name and by type; the right name with another type also gives
    // null. The expectation records the name but does not stop the test.
    template <class T>
    static T* controle(QWidget& j, const char* nome)
    {
        T* c = j.findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    // Shows a null as the word NULL, which keeps it apart from an empty text when several fields
    // are joined for one comparison.
    static QString campo(db::DataSet* d, const char* nome)
    {
        db::Field* f = d->FieldByName(QString::fromLatin1(nome));
        return f->IsNull() ? QStringLiteral("NULL") : f->AsString();
    }
};

// Opens four rows one after the other in the same title editor, so each opening also has to undo
// the tabs shown for the row before.
TEST_F(PayableModalityWindow, ARowShowsItsBanksPageAndTheSubPageOfItsForm)
{
    // One row with the page it must bring up: the bank tab, the page control inside it, the
    // sub-page in front and one that must stay hidden. A null finalidade leaves the purpose
    // unchecked.
    struct Caso {
        int id;
        const char* pagina;
        const char* controle;
        const char* ativa;
        const char* oculta; // a sub-page tab of the same page left hidden
        const char* finalidade;
    };
    // Rows 1 and 2 belong to the same bank and differ in their form, '01' and '31', which swaps
    // the visible and the hidden sub-page. Row 3 is stored with purpose '01' and must show '98'.
    const std::vector<Caso> casos = {
        {1, "TabBrasil", "pgFormaLancBB", "TabCreditoCCBB", "TabDupBancariaBB", "NULL"},
        {2, "TabBrasil", "pgFormaLancBB", "TabDupBancariaBB", "TabCreditoCCBB", "NULL"},
        // A collection by bar code without FGTS is a DOC of purpose 98.
        {3, "TabBrasil", "pgFormaLancBB", "TabDupBancariaBB", "TabTributoBB", "98"},
        {6, "tabBanrisul", "pgcBanrisulTipoDocumentos", "tabBanrisulContaCorrente", "tabBanrisulTT", nullptr},
    };
    ScriptedAnswerer respostas;
    lista([&](TF_Titulo_Pagar& l) {
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            for (const Caso& c : casos)
                abreLinha(e, respostas, c.id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                    SCOPED_TRACE(c.id);
                    // Exactly one of the four bank tabs may be visible, so the comparison expects
                    // true for the row's page and false for the other three.
                    for (const QString& p : {QStringLiteral("TabBrasil"), QStringLiteral("tabBanrisul"),
                                             QStringLiteral("TabItau"), QStringLiteral("TabBradesco")})
                        EXPECT_EQ(controle<dataaware::TTabSheet>(j, qPrintable(p))->TabVisible(),
                                  p == QLatin1String(c.pagina))
                            << p.toStdString();
                    auto* pc = controle<dataaware::TPageControl>(j, c.controle);
                    EXPECT_EQ(pc->ActivePage()->objectName(), QString::fromLatin1(c.ativa));
                    EXPECT_FALSE(controle<dataaware::TTabSheet>(j, c.oculta)->TabVisible());
                    if (c.finalidade)
                        EXPECT_EQ(campo(j.MainTable, "FINALIDADE_DOC"), QString::fromLatin1(c.finalidade));
                });
        });
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The clearing on show changes the row in memory alone. The window is left without a save and the
// table is read at the end, where rows 4 and 5 still hold their account, key and QR code.
TEST_F(PayableModalityWindow, PixRowsLoseTheAccountOnShowAndANewRowTakesTheSuppliersAccount)
{
    ScriptedAnswerer respostas;
    lista([&](TF_Titulo_Pagar& l) {
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            // By key: account and QR code cleared, the key kept.
            abreLinha(e, respostas, 4, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                // Form '45' pays by key. The row was stored with bank 1, agency '0001' and an
                // account, and these must be null as soon as the window is open.
                EXPECT_EQ(QStringList({campo(j.MainTable, "CODIGO_BANCO_FORNECEDOR"),
                                       campo(j.MainTable, "CODIGO_AGENCIA_FORNECEDOR"),
                                       campo(j.MainTable, "CONTA_CORRENTE_FORNECEDOR"), campo(j.MainTable, "PIX_QRCODE"),
                                       campo(j.MainTable, "TIPO_CHAVE"), campo(j.MainTable, "CHAVE_PIX")})
                              .join(u'|'),
                          QStringLiteral("NULL|NULL|NULL|NULL|04|abc"));
            });
            // By QR code while changed: account and key cleared, the QR code kept.
            abreLinha(e, respostas, 5, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                // Form '47' pays by QR code and is the mirror case: the QR code stays while the
                // key and its type go.
                EXPECT_EQ(QStringList({campo(j.MainTable, "CODIGO_BANCO_FORNECEDOR"),
                                       campo(j.MainTable, "CONTA_CORRENTE_FORNECEDOR"), campo(j.MainTable, "PIX_QRCODE"),
                                       campo(j.MainTable, "TIPO_CHAVE"), campo(j.MainTable, "CHAVE_PIX")})
                              .join(u'|'),
                          QStringLiteral("NULL|NULL|QR|NULL|NULL"));
            });
            // A new row: the supplier's bank, agency and account, each with its digit.
            respostas.driveModal<TF_Titulo_Pagar_Detalhe_Modalidade>([&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                EXPECT_EQ(j.MainTable->State(), db::dsInsert);
                // These are the values that SetUp gave supplier 10: bank 237, agency 0456 with
                // digit 7 and account 112233 with digit 4. Each digit has a column of its own and
                // the agency keeps its leading zero.
                EXPECT_EQ(QStringList({campo(j.MainTable, "CODIGO_BANCO_FORNECEDOR"),
                                       campo(j.MainTable, "CODIGO_AGENCIA_FORNECEDOR"),
                                       campo(j.MainTable, "DIGITO_AGENCIA_FORNECEDOR"),
                                       campo(j.MainTable, "CONTA_CORRENTE_FORNECEDOR"),
                                       campo(j.MainTable, "DIGITO_CONTA_FORNECEDOR")})
                              .join(u'|'),
                          QStringLiteral("237|0456|7|112233|4"));
                EXPECT_TRUE(j.B_AtualizaCadForn->isEnabled());
                j.MainTable->Cancel();
                j.B_Sair->click();
            });
            // The step for the new window was registered above; this call starts the insert and
            // returns when the window has closed.
            e.F_Titulo_Pagar_Detalhe_Modalidade->NovoRegistro(e.Q_Titulo_Modalidade);
        });
    });
    // Nothing of the show was stored.
    EXPECT_EQ(rows("SELECT id_titulo_pagar_modalidade, codigo_agencia_fornecedor, chave_pix, pix_qrcode FROM "
                   "talvo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade IN (4, 5) ORDER BY 1"),
              QStringLiteral("4|0001|abc|QR;5|0001|abc|QR"));
    // Still the seven rows of SetUp: the new row was cancelled and must not have reached the
    // table.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_pagar_modalidade"), QStringLiteral("7"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The same window serves every title the list opens: the lock of a title with a
// registered favoured party must not stay for the next title.
TEST_F(PayableModalityWindow, TheFavouredPartysLockHoldsOnlyForATitleThatHasOne)
{
    ScriptedAnswerer respostas;
    // The first three and pessoa hold the read-only state, while pesquisa and atualiza hold
    // whether the control is enabled. A locked window therefore has true in the former and false
    // in the latter.
    struct Estado {
        bool agencia, conta, documento, pesquisa, pessoa, atualiza;
    };
    const auto estado = [](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        return Estado{controle<dataaware::TDBEdit>(j, "dbAgFornBB")->ReadOnly(),
                      controle<dataaware::TDBEdit>(j, "dbCcFornBB")->ReadOnly(),
                      controle<dataaware::TDBEdit>(j, "edtCnpjFavorecido_TabBrasil")->ReadOnly(),
                      controle<QWidget>(j, "psqBancoBB1")->isEnabled(),
                      controle<dataaware::TDBRadioGroup>(j, "rgTipoPessoaBB")->ReadOnly(),
                      j.B_AtualizaCadForn->isEnabled()};
    };
    // The states are copied out as plain flags, because the controls can be asked only while the
    // window's step is running.
    std::vector<Estado> vistos;
    lista([&](TF_Titulo_Pagar& l) {
        // The title with the registered party comes first. In the other order a lock that was
        // never released would go unnoticed.
        naModalidade(l, 2, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            abreLinha(e, respostas, 7, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) { vistos.push_back(estado(j)); });
        });
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            abreLinha(e, respostas, 1, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) { vistos.push_back(estado(j)); });
        });
    });
    // Stops before the elements are read: if a window did not open, the vector is shorter and
    // indexing it would be out of range.
    ASSERT_EQ(vistos.size(), 2u);
    EXPECT_TRUE(vistos[0].agencia && vistos[0].conta && vistos[0].documento && vistos[0].pessoa);
    EXPECT_FALSE(vistos[0].pesquisa);
    EXPECT_FALSE(vistos[0].atualiza);
    EXPECT_FALSE(vistos[1].agencia || vistos[1].conta || vistos[1].documento || vistos[1].pessoa);
    EXPECT_TRUE(vistos[1].pesquisa);
    EXPECT_TRUE(vistos[1].atualiza);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The three refusals are checked on one open row. Each case supplies what the previous one lacked,
// first the form, then the key type, so the next check in the save is reached.
TEST_F(PayableModalityWindow, ABanrisulRowIsRefusedPixWithoutItsFormTypeOrKey)
{
    const QString legenda = QStringLiteral(".:: Opção Não Disponível ::.");
    // One attempt to save: the form's code, the clearing choice, the key type and the key. A tipo
    // of -1 means that no key type is chosen.
    struct Caso {
        const char* codigo;
        int camara, tipo;
        const char* chave;
        QString mensagem;
    };
    // Clearing choice 2 is Pix in each case. The last key consists of blanks and must count as
    // missing.
    const std::vector<Caso> casos = {
        {"01", 2, -1, "",
         QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"")},
        {"45", 2, -1, "",
         QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo "
                        "PIX\" prenchido! Por favor verifique")},
        {"45", 2, 0, "   ",
         QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE "
                        "PIX\" prenchido! Por favor verifique")},
    };
    ScriptedAnswerer respostas;
    // Grows together with the attempts, so the final comparison checks texts, caption, icon and
    // order at once.
    std::vector<ui::Message> esperadas;
    lista([&](TF_Titulo_Pagar& l) {
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            abreLinha(e, respostas, 6, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                for (const Caso& c : casos) {
                    SCOPED_TRACE(c.mensagem.toStdString());
                    j.MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))
                        ->SetAsString(QString::fromLatin1(c.codigo));
                    controle<dataaware::TDBRadioGroup>(j, "rgpBanrisulCamaraCompensacao")->SetItemIndex(c.camara);
                    controle<dataaware::TDBRadioGroup>(j, "ckb_Banrisul_tipo_chave_pix")->SetItemIndex(c.tipo);
                    controle<dataaware::TDBMemo>(j, "edt_Banrisul_chave_pix")->setPlainText(QString::fromLatin1(c.chave));
                    // Queued before the save, since the message is raised inside the save and
                    // waits for its answer there.
                    respostas.answerMessage(ui::mrOk);
                    esperadas.push_back(ui::boxMessage(c.mensagem, legenda, ui::MB_ICONINFORMATION));
                    // aborta runs the call and tells whether it ended in an abort, which is how
                    // the save reports a refusal to its caller.
                    EXPECT_TRUE(aborta([&] { j.B_GravaClick(j.B_Grava); }));
                    // The refused row must stay in edit state, because the next case goes on
                    // changing the same row.
                    EXPECT_EQ(j.MainTable->State(), db::dsEdit);
                }
            });
        });
    });
    EXPECT_EQ(respostas.messages(), esperadas);
    // The code was set to '45' in the window but the table still has '01', so none of the refused
    // attempts stored anything.
    EXPECT_EQ(rows("SELECT modalidade_pagamento FROM talvo_fin.titulo_pagar_modalidade WHERE "
                   "id_titulo_pagar_modalidade = 6"),
              QStringLiteral("01"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Compares two ways of saving. In the ordinary mode the value is still there after the title
// editor was left with its changes cancelled. In the wizard mode it is visible inside the open
// transaction and goes away with the rollback.
TEST_F(PayableModalityWindow, TheSaveStoresTheRowAndTheWizardModeAppliesItWithoutACommit)
{
    ScriptedAnswerer respostas;
    lista([&](TF_Titulo_Pagar& l) {
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            abreLinha(e, respostas, 1, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                EXPECT_TRUE(j.B_Novo->isEnabled());
                j.MainTable->FieldByName(QStringLiteral("VALOR"))->SetAsFloat(90);
                j.B_GravaClick(j.B_Grava);
                // A successful save closes the window by itself.
                EXPECT_FALSE(j.isVisible());
            });
        });
        EXPECT_EQ(rows("SELECT valor FROM talvo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 1"),
                  QStringLiteral("90"));
        // The goods-return wizard drives the title: the row is posted and applied in its
        // transaction, which the wizard finishes.
        l.utiliza_devolucao = 1;
        // The mode is read from the list form, so it is set before the title editor is opened.
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            ASSERT_TRUE(e.Q_Titulo_Modalidade->Locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), 2));
            // The test does here what the wizard would do: it puts the row into edit state, opens
            // the transaction and shows the window directly, without AlteraRegistro.
            e.Q_Titulo_Modalidade->Edit();
            db->StartTransaction();
            respostas.driveModal<TF_Titulo_Pagar_Detalhe_Modalidade>([&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                // No further row may be started from the window while the wizard is in charge.
                EXPECT_FALSE(j.B_Novo->isEnabled());
                j.MainTable->FieldByName(QStringLiteral("VALOR"))->SetAsFloat(80);
                j.B_GravaClick(j.B_Grava);
            });
            e.F_Titulo_Pagar_Detalhe_Modalidade->ShowModal();
            // The row has been posted and applied, yet the transaction must still be open, because
            // ending it belongs to the caller.
            EXPECT_EQ(e.Q_Titulo_Modalidade->State(), db::dsBrowse);
            EXPECT_TRUE(db->InTransaction());
            // Read over the connection that holds the transaction, so the value 80 is visible
            // although it has not been committed.
            EXPECT_EQ(rows("SELECT valor FROM talvo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 2"),
                      QStringLiteral("80"));
            // Undoes the applied 80, and the check after the list has closed finds the original
            // 100.
            db->Rollback();
        });
        // Back to the ordinary mode before the list form is closed.
        l.utiliza_devolucao = 0;
    });
    EXPECT_EQ(rows("SELECT valor FROM talvo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 2"),
              QStringLiteral("100"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}


// A view-driven bank lists the forms of its own parameters, by description; the form
// chosen brings its description into the row and shows its sub-page.
TEST_F(PayableModalityWindow, ABanrisulRowListsTheBanksOwnFormsAndTakesTheChosenDescription)
{
    // Two of the four parameters qualify. The third belongs to bank 756 and the fourth to group F,
    // so neither may appear in the list of a row of bank 41.
    for (const char* sql : {
             "INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES "
             "(41, 'M', '01', 'Crédito em Conta Corrente')",
             "INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES "
             "(41, 'M', '31', 'Boleto de Outros Bancos')",
             "INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES "
             "(756, 'M', '45', 'Pix Sicoob')",
             "INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES "
             "(41, 'F', '01', 'Crédito em Conta')",
         })
        exec(sql);
    ScriptedAnswerer respostas;
    lista([&](TF_Titulo_Pagar& l) {
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            abreLinha(e, respostas, 6, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                auto* c = controle<dataaware::TDBLookupComboBox>(j, "cmbBanrisulModalidade");
                QStringList itens;
                for (int i = 0; i < c->count(); ++i)
                    itens << c->itemText(i);
                // The order is by description: Boleto comes before Crédito although its code 31 is
                // higher than 01.
                EXPECT_EQ(itens.join(u'|'), QStringLiteral("Boleto de Outros Bancos|Crédito em Conta Corrente"));
                // setCurrentIndex does not raise activated, the signal of a choice made by the
                // user, so it is emitted by hand.
                c->setCurrentIndex(0);
                emit c->activated(0);
                EXPECT_EQ(campo(j.MainTable, "MODALIDADE_PAGAMENTO"), QStringLiteral("31"));
                EXPECT_EQ(campo(j.MainTable, "DESCRICAO_MODALIDADE"), QStringLiteral("Boleto de Outros Bancos"));
                // The row came up with form '01' on the account sub-page; the new form must bring
                // the bill sub-page to the front at once.
                EXPECT_EQ(controle<dataaware::TPageControl>(j, "pgcBanrisulTipoDocumentos")->ActivePage()->objectName(),
                          QStringLiteral("tabBanrisulTT"));
            });
        });
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}


// The Itaú page names the paying company and, as drawer, the favoured party of the row.
TEST_F(PayableModalityWindow, AnItauBillRowTakesTheCompanyAsPayerAndTheFavouredAsDrawer)
{
    // The payer's data must come from this company and not from the title's supplier, so the
    // company gets a document number found nowhere else in the test.
    exec("UPDATE talvo_fis.empresa SET cgc = '11.444.777/0001-61', tipo_pessoa = 'J' WHERE codigo_empresa = 1");
    // The favoured party is written straight into the row. Its name, person type and number must
    // turn up again in the three SACADOR columns.
    exec("INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, "
         "modalidade_pagamento, codigo_banco_modalidade, razao_social_favorecido, tipo_pessoa_favorecido, "
         "cnpj_cpf_favorecido) VALUES (8, 1, 100, '31', 341, 'CEDENTE LTDA', 'J', '22.333.444/0001-05')");
    ScriptedAnswerer respostas;
    lista([&](TF_Titulo_Pagar& l) {
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            abreLinha(e, respostas, 8, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                QStringList v;
                // Payer first, then drawer, each as name, person type and number, which gives the
                // six parts of the expected string.
                for (const char* c : {"RAZAO_SOCIAL_PAGADOR", "TIPO_PESSOA_PAGADOR", "CNPJ_CPF_PAGADOR",
                                      "RAZAO_SOCIAL_SACADOR", "TIPO_PESSOA_SACADOR", "CNPJ_CPF_SACADOR"})
                    v << campo(j.MainTable, c);
                EXPECT_EQ(v.join(u'|'), QStringLiteral("FRIGORIFICO UM|J|11.444.777/0001-61|CEDENTE LTDA|J|"
                                                       "22.333.444/0001-05"));
                // isHidden looks at the panel's own flag, whereas isVisible would also depend on
                // the windows and pages around it.
                EXPECT_FALSE(controle<QWidget>(j, "pnlPagadorItau")->isHidden());
            });
        });
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The field grid of a bill sub-page lists the layout of the row's bar-code type for
// the page's layout choice, shows the row's values and gives a typed value back to the
// row when it is stored; a row without a type has no grid.
TEST_F(PayableModalityWindow, TheFieldGridFollowsTheBarCodeLayoutAndReachesTheStoredRow)
{
    // Type 5 has four bar-code rows (tipo 0) and one line row (tipo 1). The row of type 6 must not
    // appear. Modality row 2 gets type 5, a document value to be shown and a carteira that none of
    // the type 5 rows names.
    for (const char* sql : {
             "INSERT INTO talvo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao) VALUES (5, 1, 'BB')",
             "INSERT INTO talvo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao) VALUES (6, 1, 'OUTRO')",
             "INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, descricao, nome_campo, "
             "posicao, tamanho, tipo) VALUES (1, 5, 1, 'Valor', 'VALOR_DOCUMENTO', 10, 10, 0)",
             "INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, descricao, nome_campo, "
             "posicao, tamanho, tipo) VALUES (2, 5, 2, 'Campo Livre', 'CAMPO_LIVRE', 20, 5, 0)",
             // A second piece of the same column is one grid row.
             "INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, descricao, nome_campo, "
             "posicao, tamanho, tipo) VALUES (3, 5, 3, 'Campo Livre', 'CAMPO_LIVRE', 25, 20, 0)",
             "INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, descricao, nome_campo, "
             "posicao, tamanho, tipo) VALUES (4, 5, 4, 'Nosso Número', 'NOSSO_NUMERO', 30, 11, 0)",
             "INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, descricao, nome_campo, "
             "posicao, tamanho, tipo) VALUES (5, 6, 1, 'Carteira', 'CARTEIRA', 1, 3, 0)",
             "INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, descricao, nome_campo, "
             "posicao, tamanho, tipo) VALUES (6, 5, 1, 'Valor da Linha', 'VALOR_DOCUMENTO', 38, 10, 1)",
             "UPDATE talvo_fin.titulo_pagar_modalidade SET id_tipo_codbar = 5, valor_documento = 1000, "
             "carteira = '17' WHERE id_titulo_pagar_modalidade = 2",
         })
        exec(sql);
    // Writes the grid as text, one part per row with description, value and column name, or the
    // word closed when its query is not active. The parts are sorted, so the order of the rows is
    // not under test. The walk leaves the cursor at the end, which is why the steps below locate
    // their row first.
    const auto grade = [](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        QStringList linhas;
        if (!j.Q_Grid->Active())
            return QStringLiteral("closed");
        for (j.Q_Grid->First(); !j.Q_Grid->Eof(); j.Q_Grid->Next())
            linhas << campo(j.Q_Grid, "DESCRICAO_CAMPO") + u'|' + campo(j.Q_Grid, "VALOR_CAMPO") + u'|'
                          + campo(j.Q_Grid, "NOME_CAMPO");
        linhas.sort();
        return linhas.join(u';');
    };
    ScriptedAnswerer respostas;
    lista([&](TF_Titulo_Pagar& l) {
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            abreLinha(e, respostas, 2, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                // Three rows come from four layout entries because the two pieces of CAMPO_LIVRE
                // count once. Fields that are empty in the modality row show a blank and not a
                // null.
                EXPECT_EQ(grade(j), QStringLiteral("Campo Livre| |CAMPO_LIVRE;Nosso Número| |NOSSO_NUMERO;"
                                                   "Valor|1000|VALOR_DOCUMENTO"));
                // The grid's rows are given by the layout, so adding one by hand must be refused.
                EXPECT_TRUE(aborta([&] { j.Q_Grid->Insert(); }));
                // The digitable-line half of the layout.
                controle<dataaware::TRadioGroup>(j, "rgTipoLayoutBB")->SetItemIndex(1);
                // Rebuilds the grid for the layout now chosen. The line half has a single entry
                // for VALOR_DOCUMENTO, hence one row with the same value under another
                // description.
                j.AtualizaGridCampos();
                EXPECT_EQ(grade(j), QStringLiteral("Valor da Linha|1000|VALOR_DOCUMENTO"));
                // Goes back to the bar-code half, because NOSSO_NUMERO and CAMPO_LIVRE exist only
                // there.
                controle<dataaware::TRadioGroup>(j, "rgTipoLayoutBB")->SetItemIndex(0);
                j.AtualizaGridCampos();
                // Leaving a grid row gives its value to the row at once.
                ASSERT_TRUE(j.Q_Grid->Locate(QStringLiteral("NOME_CAMPO"), QStringLiteral("NOSSO_NUMERO")));
                j.Q_Grid->Edit();
                j.Q_Grid->FieldByName(QStringLiteral("VALOR_CAMPO"))->SetAsString(QStringLiteral("12345678901"));
                // Post ends the edit in the grid; the value moves on to the modality row when the
                // cursor leaves, which First does next.
                j.Q_Grid->Post();
                j.Q_Grid->First();
                EXPECT_EQ(campo(j.MainTable, "NOSSO_NUMERO"), QStringLiteral("12345678901"));
                // The value still in the grid reaches the row when it is stored.
                ASSERT_TRUE(j.Q_Grid->Locate(QStringLiteral("NOME_CAMPO"), QStringLiteral("VALOR_DOCUMENTO")));
                j.Q_Grid->Edit();
                // Typed with a decimal comma. It must reach the numeric column as 1000, as the
                // stored row shows at the end.
                j.Q_Grid->FieldByName(QStringLiteral("VALOR_CAMPO"))->SetAsString(QStringLiteral("1000,00"));
                j.Q_Grid->Post();
                ASSERT_TRUE(j.Q_Grid->Locate(QStringLiteral("NOME_CAMPO"), QStringLiteral("CAMPO_LIVRE")));
                j.Q_Grid->Edit();
                j.Q_Grid->FieldByName(QStringLiteral("VALOR_CAMPO"))->SetAsString(QStringLiteral("77"));
                j.Q_Grid->Post();
                // The cursor is still on this grid row, so its value has not been handed over yet.
                // The save below has to collect it, otherwise the typed 77 would be lost.
                EXPECT_EQ(campo(j.MainTable, "CAMPO_LIVRE"), QStringLiteral("NULL"));
                j.B_GravaClick(j.B_Grava);
            });
            // A row without a bar-code type shows no grid.
            abreLinha(e, respostas, 1, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                // Row 1 has no id_tipo_codbar, so there is no layout to list, and the grid of the
                // row shown before must not remain.
                EXPECT_EQ(grade(j), QStringLiteral("closed"));
            });
        });
    });
    // The typed value is stored; what was only shown is left as the row had it.
    EXPECT_EQ(rows("SELECT nosso_numero, campo_livre, valor_documento, carteira FROM "
                   "talvo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 2"),
              QStringLiteral("12345678901|77|1000|17"));
    EXPECT_TRUE(respostas.messages().empty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The payment-form combos store the chosen entry's code and effects and set the page up
// for it; a Banco do Brasil row gets the code of its stored text when it is shown.
TEST_F(PayableModalityWindow, APaymentFormChoiceStoresItsCodeAndSetsThePageUp)
{
    // Bank 33 is added for the Santander page and supplier 10 gets a Pix key. Rows 20, 21 and 22
    // belong to banks 33, 341 and 1. Row 22 is stored with code '01' but with the text of another
    // form, which is the disagreement the show has to settle.
    for (const char* sql : {
             "INSERT INTO talvo_fin.banco (codigo_banco, nome) VALUES (33, 'SANTANDER')",
             "UPDATE talvo_mat.fornecedor SET chave_pix = 'fin@fornecedor.com.br', tipo_chave = '02' "
             "WHERE codigo_fornecedor = 10",
             "INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
             "valor, modalidade_pagamento, codigo_banco_modalidade, codigo_banco_fornecedor) VALUES (20, 1, 10, '03', 33, 341)",
             "INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
             "valor, modalidade_pagamento, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor) "
             "VALUES (21, 1, 10, '01', 341, 341, '1234')",
             "INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
             "valor, modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade) "
             "VALUES (22, 1, 10, '01', 'Cartão Salário', 1)",
         })
        exec(sql);
    // Selects the entry and then calls the change handler as the combo would after a user's
    // choice. The position counts from 0 in the combo's list.
    const auto escolhe = [](TF_Titulo_Pagar_Detalhe_Modalidade& j, const char* combo, int posicao) {
        auto* c = controle<dataaware::TDBComboBox>(j, combo);
        c->setCurrentIndex(posicao);
        c->OnChange(c);
    };
    const auto ativa = [](TF_Titulo_Pagar_Detalhe_Modalidade& j, const char* pc) {
        return controle<dataaware::TPageControl>(j, pc)->ActivePage()->objectName();
    };
    ScriptedAnswerer respostas;
    lista([&](TF_Titulo_Pagar& l) {
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            abreLinha(e, respostas, 20, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                // A current-account credit needs a Santander account.
                respostas.answerMessage(ui::mrOk);
                // Row 20 has favoured bank 341. Choosing an account credit raises the message
                // queued above, puts bank 33 into the row and sets the clearing code to 000.
                escolhe(j, "dbFormaLancamentoSantander", 0);
                EXPECT_EQ(QStringList({campo(j.MainTable, "MODALIDADE_PAGAMENTO"),
                                       campo(j.MainTable, "CODIGO_BANCO_FORNECEDOR"),
                                       campo(j.MainTable, "CODIGO_COMPENSACAO")})
                              .join(u'|'),
                          QStringLiteral("01|33|000"));
                // A tax form: the favoured bank read again as the stored row has it.
                escolhe(j, "dbFormaLancamentoSantander", 5);
                // The bank returns to the stored 341 and its name is looked up again. Had the row
                // kept the 33 of the previous choice, the tax form would carry a bank the user
                // never entered.
                EXPECT_EQ(QStringList({campo(j.MainTable, "MODALIDADE_PAGAMENTO"),
                                       campo(j.MainTable, "CODIGO_BANCO_FORNECEDOR"), campo(j.MainTable, "BANCO_CREDITO")})
                              .join(u'|'),
                          QStringLiteral("16|341|ITAU"));
                EXPECT_EQ(ativa(j, "pgFormaLancSantander"), QStringLiteral("TabTributoSantander"));
                // One tab serves the tax forms, so its caption has to name the form that was
                // chosen.
                EXPECT_EQ(controle<dataaware::TTabSheet>(j, "TabTributoSantander")->Caption(),
                          QStringLiteral("Tributos e Impostos SEM código de barras - Tributo - DARF Normal"));
            });
            abreLinha(e, respostas, 21, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                // Entry 21 is Pix by key. The row takes the supplier's key and key type, loses the
                // favoured bank and agency, and gets purpose 20.
                escolhe(j, "dbFormaLancamentoItau", 21);
                EXPECT_EQ(QStringList({campo(j.MainTable, "MODALIDADE_PAGAMENTO"), campo(j.MainTable, "CHAVE_PIX"),
                                       campo(j.MainTable, "TIPO_CHAVE"), campo(j.MainTable, "CODIGO_BANCO_FORNECEDOR"),
                                       campo(j.MainTable, "CODIGO_AGENCIA_FORNECEDOR"),
                                       campo(j.MainTable, "FINALIDADE_DOC")})
                              .join(u'|'),
                          QStringLiteral("45|fin@fornecedor.com.br|02|NULL|NULL|20"));
                EXPECT_EQ(ativa(j, "pgFormaLancItau"), QStringLiteral("tbPIX"));
                EXPECT_FALSE(controle<dataaware::TTabSheet>(j, "TabCreditoCCItau")->TabVisible());
                // With payment by key the key box takes input and the QR code box does not.
                EXPECT_TRUE(controle<QWidget>(j, "memoChave")->isEnabled());
                EXPECT_FALSE(controle<QWidget>(j, "memoQRCode")->isEnabled());
                // Back at the account credit, the tab hidden by the Pix choice must be offered
                // again.
                escolhe(j, "dbFormaLancamentoItau", 0);
                EXPECT_TRUE(controle<dataaware::TTabSheet>(j, "TabCreditoCCItau")->TabVisible());
            });
            abreLinha(e, respostas, 22, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                // Nothing is chosen here: opening the row is enough for the text Cartão Salário to
                // replace the stored code '01' with '04' and to set purpose 30.
                EXPECT_EQ(campo(j.MainTable, "MODALIDADE_PAGAMENTO") + u'|' + campo(j.MainTable, "FINALIDADE_DOC"),
                          QStringLiteral("04|30"));
                EXPECT_EQ(ativa(j, "pgFormaLancBB"), QStringLiteral("TabCreditoCCBB"));
            });
        });
    });
    // One message in the whole test: the account credit is the only choice here that questions the
    // favoured bank.
    EXPECT_EQ(respostas.messages(),
              std::vector<ui::Message>{ui::boxMessage(
                  QStringLiteral("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander "
                                 "para efetuar o pagamento!!"),
                  QStringLiteral(".:: Somente Transferência Bancária ::."), ui::MB_ICONINFORMATION)});
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The title editor's modality buttons: a row added through the modality editor is
// stored, a row deleted after the question is gone, and the lists are read again.
TEST_F(PayableModalityWindow, TheTitleEditorAddsAndDeletesRowsThroughTheModalityEditor)
{
    // Title 1 starts with six rows, so the counts go to 7 after the insert and back to 6 after the
    // delete. The test then repeats the delete in wizard mode, where it must be possible to undo
    // it.
    ScriptedAnswerer respostas;
    lista([&](TF_Titulo_Pagar& l) {
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            ASSERT_TRUE(e.SpeedButton1->isEnabled());
            // Bank and value are all the step fills in. The stored row still has form '01' at the
            // end, so the window supplies that itself.
            respostas.driveModal<TF_Titulo_Pagar_Detalhe_Modalidade>([&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                EXPECT_EQ(j.MainTable->State(), db::dsInsert);
                j.MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->SetAsFloat(1);
                j.MainTable->FieldByName(QStringLiteral("VALOR"))->SetAsFloat(25);
                j.B_GravaClick(j.B_Grava);
            });
            e.SpeedButton1->click();
            // The title editor has read its rows again, because the modality editor saved the new
            // one.
            EXPECT_EQ(e.Q_Titulo_Modalidade->RecordCount(), 7);
            ASSERT_TRUE(e.Q_Titulo_Modalidade->Locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), 3));
            // Answers the question of the delete; it must be queued before the click.
            respostas.answerMessage(ui::mrYes);
            e.SpeedButton3->click();
            EXPECT_EQ(e.Q_Titulo_Modalidade->RecordCount(), 6);
            EXPECT_EQ(e.Q_Titulo_Modalidade->State(), db::dsBrowse);
        });
        // While the goods-return wizard drives the title, the delete is applied in the
        // wizard's transaction without a question and without a commit.
        l.utiliza_devolucao = 1;
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            ASSERT_TRUE(e.Q_Titulo_Modalidade->Locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), 4));
            db->StartTransaction();
            // The menu entry takes the same delete path as the button, but this time no answer is
            // queued because no question may come.
            e.MenuItem3->Click();
            EXPECT_TRUE(db->InTransaction());
            // The row is already gone for this connection although nothing has been committed.
            EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 4"),
                      QStringLiteral("0"));
            db->Rollback();
        });
        l.utiliza_devolucao = 0;
    });
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 4"),
              QStringLiteral("1"));
    // Key 10 is the first value of the sequence created in SetUp. Row 3 is part of the condition
    // and missing from the result, which proves that its delete was stored.
    EXPECT_EQ(rows("SELECT id_titulo_pagar_modalidade, valor, modalidade_pagamento FROM "
                   "talvo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade IN (3, 10)"),
              QStringLiteral("10|25|01"));
    // A single message for two deletes: the one in wizard mode asked nothing.
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Deseja excluir registro?"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The bills-and-taxes pages take the code or the four blocks as their layout choice
// says; the amount comes from the code and is never typed.
TEST_F(PayableModalityWindow, ABillsAndTaxesPageTakesTheCodeOrTheBlocksByItsLayoutChoice)
{
    // Form '11' at bank 756 leads to the Sicoob page for bills and taxes with a bar code.
    exec("INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, "
         "modalidade_pagamento, codigo_banco_modalidade) VALUES (23, 1, 10, '11', 756)");
    // Lists the read-only state of the code, the first and the last block, the due date and the
    // value, in that order. "rw|ro|ro|rw|ro" means that the code and the due date can be typed.
    const auto modo = [](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
        QStringList v;
        for (const char* e : {"EdtCodBarraSicoobCtaTriComCodigoBarra", "EdtLinDig1SicoobCtaTriComCodigoBarra",
                              "EdtLinDig4SicoobCtaTriComCodigoBarra", "EdtDataVencimentoSicoobCtaTriComCodigoBarra",
                              "edtValorSicoobCtaTriComCodigoBarra"})
            v << (controle<dataaware::TDBEdit>(j, e)->ReadOnly() ? QStringLiteral("ro") : QStringLiteral("rw"));
        return v.join(u'|');
    };
    ScriptedAnswerer respostas;
    lista([&](TF_Titulo_Pagar& l) {
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            abreLinha(e, respostas, 23, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                EXPECT_EQ(controle<dataaware::TPageControl>(j, "PgCSicoob")->ActivePage()->objectName(),
                          QStringLiteral("TbSContasTributosComCodigoBarrasSicoob"));
                EXPECT_EQ(modo(j), QStringLiteral("rw|ro|ro|rw|ro"));
                controle<dataaware::TRadioGroup>(j, "RdGTipoLayoutTributosSicoob")->SetItemIndex(1);
                // Sets the page up again for the new choice. Code and blocks change places, the
                // due date stays open and the value stays locked.
                j.ConfiguraPaginaBanco();
                EXPECT_EQ(modo(j), QStringLiteral("ro|rw|rw|rw|ro"));
                // The choice is a plain control and not part of the row, and the window is used
                // again for other rows, so it is put back.
                controle<dataaware::TRadioGroup>(j, "RdGTipoLayoutTributosSicoob")->SetItemIndex(0);
            });
        });
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// A slip typed into the Banco do Brasil code box: Enter cuts it by the row's layout, the
// exit refuses a wrong check digit and a line fills the fields by the line's layout.
TEST_F(PayableModalityWindow, ASlipCodeIsCutByItsLayoutAndAWrongOneIsRefused)
{
    // The two CAMPO_LIVRE pieces cover positions 20 to 24 and 25 to 44, which makes 44 the last
    // position a bar code must reach. The line has one entry, FATOR_VENCIMENTO, at positions 34 to
    // 37. Carteira belongs to type 6, so the 17 in the row has to survive each cut.
    for (const char* sql : {
             "INSERT INTO talvo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao) VALUES (5, 1, 'BB')",
             "INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, descricao, nome_campo, "
             "posicao, tamanho, tipo) VALUES (1, 5, 1, 'Valor', 'VALOR_DOCUMENTO', 10, 10, 0)",
             "INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, descricao, nome_campo, "
             "posicao, tamanho, tipo) VALUES (2, 5, 2, 'Campo Livre', 'CAMPO_LIVRE', 20, 5, 0)",
             "INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, descricao, nome_campo, "
             "posicao, tamanho, tipo) VALUES (3, 5, 3, 'Campo Livre', 'CAMPO_LIVRE', 25, 20, 0)",
             "INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, descricao, nome_campo, "
             "posicao, tamanho, tipo) VALUES (4, 5, 1, 'Fator', 'FATOR_VENCIMENTO', 34, 4, 1)",
             // Another type's row the statement leaves out.
             "INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, descricao, nome_campo, "
             "posicao, tamanho, tipo) VALUES (5, 6, 1, 'Carteira', 'CARTEIRA', 1, 3, 0)",
             "UPDATE talvo_fin.titulo_pagar_modalidade SET id_tipo_codbar = 5, carteira = '17' "
             "WHERE id_titulo_pagar_modalidade = 2",
         })
        exec(sql);
    // Both texts describe the same slip. In the code the value is at positions 10 to 19,
    // 0000015000, which is 150,00, and positions 20 to 44 are the free field.
    const QString codigo = QStringLiteral("23796100000000150001234567890123456789012345");
    const QString linha = QStringLiteral("23791234546789012345767890123457610000000015000");
    ScriptedAnswerer respostas;
    lista([&](TF_Titulo_Pagar& l) {
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            abreLinha(e, respostas, 2, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                auto* caixa = controle<dataaware::TEdit>(j, "edtCodBarBB");
                caixa->setText(codigo);
                // The handler takes the key by reference, so it needs a variable and not a
                // literal.
                ui::Word enter = 13;
                caixa->OnKeyDown(caixa, enter, {});
                // The ten digits 0000015000 are cents and become 150 in the numeric column.
                EXPECT_EQ(campo(j.MainTable, "VALOR_DOCUMENTO"), QStringLiteral("150"));
                // The pieces of 5 and 20 digits are joined in layout order into one text of 25.
                EXPECT_EQ(campo(j.MainTable, "CAMPO_LIVRE"), QStringLiteral("1234567890123456789012345"));
                EXPECT_EQ(campo(j.MainTable, "CARTEIRA"), QStringLiteral("17"));
                // The grid must show the new content as well, since it was built before the code
                // was read.
                ASSERT_TRUE(j.Q_Grid->Locate(QStringLiteral("NOME_CAMPO"), QStringLiteral("CAMPO_LIVRE")));
                EXPECT_EQ(campo(j.Q_Grid, "VALOR_CAMPO"), QStringLiteral("1234567890123456789012345"));
                // A code that ends before the layout's last position writes nothing.
                caixa->setText(codigo.left(30));
                respostas.answerMessage(ui::IDOK);
                EXPECT_TRUE(aborta([&] { caixa->OnKeyDown(caixa, enter, {}); }));
                // The 30 digits would have been enough for the value and the first piece, but the
                // length is checked before anything is written, so the row keeps the earlier cut.
                EXPECT_EQ(campo(j.MainTable, "CAMPO_LIVRE"), QStringLiteral("1234567890123456789012345"));
                // A wrong general check digit is refused on exit, the row keeps its fields.
                QString errado = codigo;
                // Index 4 is the fifth digit, the general check digit of the code. It is 6, and 7
                // makes the code wrong while the length stays right.
                errado[4] = u'7';
                caixa->setText(errado);
                respostas.answerMessage(ui::IDOK);
                // The check digit is tested when the box is left; Enter above went straight to the
                // cut.
                EXPECT_TRUE(aborta([&] { caixa->OnExit(caixa); }));
                // The line: the exit checks it and cuts it by the line's rows.
                controle<dataaware::TRadioGroup>(j, "rgTipoLayoutBB")->SetItemIndex(1);
                caixa->setText(linha);
                caixa->OnExit(caixa);
                // Positions 34 to 37 of the line hold 1000. The bar-code rows would cut something
                // else there, so this also shows that the layout choice selects the rows.
                EXPECT_EQ(campo(j.MainTable, "FATOR_VENCIMENTO"), QStringLiteral("1000"));
                controle<dataaware::TRadioGroup>(j, "rgTipoLayoutBB")->SetItemIndex(0);
            });
        });
    });
    // Two refusals, the short code and the wrong digit; the line passed without a message.
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[0].text,
              QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse "
                             "banco!\nExistem campos parametrizados que vão até a posição 44 e o código de barras "
                             "informado possui apenas 30 posições."));
    EXPECT_EQ(respostas.messages()[1].text,
              QStringLiteral("Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras não confere!"));
    EXPECT_EQ(respostas.messages()[1].icon, ui::MessageIcon::Error);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The Santander page keeps the bar code of a line left in its box: the whole 44-digit
// code, a short fifth field zero-filled on the left; a line with a digit missing is
// refused and stores nothing.
TEST_F(PayableModalityWindow, TheSantanderPageStoresTheWholeBarCodeOfALine)
{
    // The row has no id_tipo_codbar, so there is no layout to cut by and the page stores the code
    // as a whole.
    exec("INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, "
         "modalidade_pagamento, codigo_banco_modalidade) VALUES (24, 1, 10, '31', 33)");
    // The line consists of three fields of 10, 11 and 11 digits, each ending in its own check
    // digit, then the general digit 6 and a fifth field of 14 digits with due factor and value.
    const QString linha = QStringLiteral("23791234546789012345767890123457610000000015000");
    ScriptedAnswerer respostas;
    lista([&](TF_Titulo_Pagar& l) {
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            abreLinha(e, respostas, 24, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                auto* caixa = controle<dataaware::TEdit>(j, "edtCodBarSantander");
                controle<dataaware::TRadioGroup>(j, "rgTipoLayoutSantander")->SetItemIndex(1);
                caixa->setText(linha);
                caixa->OnExit(caixa);
                // The code is put together as 2379, the general digit 6, the fifth field
                // 10000000015000 and then the three free parts 12345, 6789012345 and 6789012345
                // without their check digits.
                EXPECT_EQ(campo(j.MainTable, "CODIGO_BARRA_BOLETO"),
                          QStringLiteral("23796100000000150001234567890123456789012345"));
                // without a due date, R$ 150,00 with its zeros on the left left out
                caixa->setText(linha.left(32) + QStringLiteral("315000"));
                // After the general digit 3 only 15000 is left. Filled with zeros to 14 digits it
                // gives due factor 0000 and value 0000015000.
                caixa->OnExit(caixa);
                EXPECT_EQ(campo(j.MainTable, "CODIGO_BARRA_BOLETO"),
                          QStringLiteral("23793000000000150001234567890123456789012345"));
                // a value digit left out, with the general digit of the code it would make
                caixa->setText(linha.left(32) + QStringLiteral("71000000015000"));
                respostas.answerMessage(ui::IDOK);
                // This fifth field has 13 digits. Filling it like the short one would move the
                // factor and the value by one place, so the length is refused.
                EXPECT_TRUE(aborta([&] { caixa->OnExit(caixa); }));
                // Still the code of the accepted line before it: the refused one must not
                // overwrite the row.
                EXPECT_EQ(campo(j.MainTable, "CODIGO_BARRA_BOLETO"),
                          QStringLiteral("23793000000000150001234567890123456789012345"));
                controle<dataaware::TRadioGroup>(j, "rgTipoLayoutSantander")->SetItemIndex(0);
            });
        });
    });
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The supplier update copies the row's account into the title's supplier, as text.
TEST_F(PayableModalityWindow, TheSupplierTakesTheRowsAccount)
{
    // The account is written before the window opens. Title 1 belongs to supplier 10, whose own
    // account is 237, 0456, 112233.
    exec("UPDATE talvo_fin.titulo_pagar_modalidade SET codigo_banco_fornecedor = 1, codigo_agencia_fornecedor = '0001', "
         "conta_corrente_fornecedor = '0000123' WHERE id_titulo_pagar_modalidade = 1");
    ScriptedAnswerer respostas;
    lista([&](TF_Titulo_Pagar& l) {
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            abreLinha(e, respostas, 1, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                // Three answers for two clicks: No ends the first attempt, Yes confirms the
                // second, and OK closes the notice that follows it.
                respostas.answerMessage(ui::IDNO).answerMessage(ui::IDYES).answerMessage(ui::IDOK);
                j.B_AtualizaCadForn->click();
                // After the No the supplier must still have his old agency.
                EXPECT_EQ(rows("SELECT codigo_agencia FROM talvo_mat.fornecedor WHERE codigo_fornecedor = 10"),
                          QStringLiteral("0456"));
                j.B_AtualizaCadForn->click();
            });
        });
    });
    // Supplier 12 is read too and has to be unchanged. The zeros in 0001 and 0000123 show that
    // agency and account are copied as text; as numbers they would have become 1 and 123.
    EXPECT_EQ(rows("SELECT codigo_banco, codigo_agencia, conta_corrente_fornecedor FROM talvo_mat.fornecedor "
                   "WHERE codigo_fornecedor IN (10, 12) ORDER BY codigo_fornecedor"),
              QStringLiteral("1|0001|0000123;341|1234|00077"));
    ASSERT_EQ(respostas.messages().size(), 3u);
    EXPECT_EQ(respostas.messages()[2].text, QStringLiteral("Dados atualizados!"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The station's reader takes its stored settings at every show and its codes land in the
// code box of the row's bank; a row without a bank with a box is told so. A pty takes
// eight data bits only: seven are refused by the device, which the dialog reports.
TEST_F(PayableModalityWindow, TheReaderTakesTheStationsSettingsAndFillsTheBanksBox)
{
    std::unique_ptr<FakeSerialDevice> leitor;
    try {
        // Creating the device throws where no pseudo terminal can be had. The test is then
        // skipped, since it has nothing to read from.
        leitor = std::make_unique<FakeSerialDevice>();
    } catch (const std::runtime_error& e) {
        GTEST_SKIP() << e.what();
    }
    // The settings are found by company and station name, so both are taken from the running
    // program and the name is stored in upper case. Seven data bits are chosen so that the device
    // refuses the first openings.
    exec(QStringLiteral("INSERT INTO talvo_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, "
                        "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, "
                        "controle_fluxo_leitor) VALUES (%1, '%2', 'S', '%3', 19200, 7, 2, 'Par', 'Nenhum')")
             .arg(frame::EmpresaAtual().toInt())
             .arg(frame::NomeEstacao().toUpper(), leitor->portName()));
    // Another station's row the reader must not take.
    exec("INSERT INTO talvo_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, bits_segundos_leitor) "
         "VALUES (99, 'OUTRA', 'COM9', 2400)");
    // Bank 0 gives row 3 no bank page and therefore no code box to receive a reading.
    exec("UPDATE talvo_fin.titulo_pagar_modalidade SET codigo_banco_modalidade = 0 WHERE id_titulo_pagar_modalidade = 3");
    const QString codigo = QStringLiteral("23796100000000150001234567890123456789012345");
    const QString problema = QStringLiteral(
        "Problemas ao abrir conexão com o leitor de CodBar!\nVerifique as suas configurações no cadastro de parâmetros "
        "ou no botão \"Leitor\" desta Tela!");
    ScriptedAnswerer respostas;
    // Bytes from the device arrive through the event loop, so waiting has to keep processing
    // events. It ends when the condition holds or after 30 seconds and returns the condition's
    // last state.
    const auto espera = [](const std::function<bool()>& pronto) {
        QDeadlineTimer prazo(30000);
        while (!pronto() && !prazo.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return pronto();
    };
    lista([&](TF_Titulo_Pagar& l) {
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            abreLinha(e, respostas, 2, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                // The settings are checked although the opening failed: they are written to the
                // port first, and the refusal leaves them there. The trailing 1 of this call
                // answers the message about the failed opening.
                serial::TComPort& p = *j.ComPortLeitor;
                EXPECT_EQ(p.Port, leitor->portName());
                EXPECT_EQ(p.BaudRate, serial::br19200);
                EXPECT_EQ(p.DataBits, serial::dbSeven);
                EXPECT_EQ(p.StopBits, serial::sbTwoStopBits);
                EXPECT_EQ(p.Parity.Bits, serial::prEven);
                EXPECT_EQ(p.FlowControl.FlowControl, serial::fcNone);
                EXPECT_FALSE(p.Connected());
            }, 1);
            // In lower case the word is not taken for Nenhum, and the port is expected to end with
            // space parity. The condition leaves the other station's row alone.
            exec("UPDATE talvo_pcp.parametro_balanca SET paridade_leitor = 'nenhum' WHERE codigo_empresa <> 99");
            abreLinha(e, respostas, 3, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                EXPECT_EQ(j.ComPortLeitor->Parity.Bits, serial::prSpace);
                // The packet is passed to the handler directly because the port is closed here.
                // The message it raises needs its answer queued first.
                respostas.answerMessage(ui::IDOK);
                j.ComDataPacketLeitorPacket(codigo);
            }, 1);
            // The settings change while the title editor is open, so the next opening of the
            // window must read them again. 115200 is not among the speeds the window knows.
            exec("UPDATE talvo_pcp.parametro_balanca SET bits_segundos_leitor = 115200, bits_dados_leitor = 8, "
                 "bits_parada_leitor = 1, paridade_leitor = 'Nenhum' WHERE codigo_empresa <> 99");
            abreLinha(e, respostas, 2, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                serial::TComPort& p = *j.ComPortLeitor;
                // With eight data bits the device accepts the opening, so no message comes and the
                // call passes no answer count.
                EXPECT_TRUE(p.Connected());
                EXPECT_EQ(p.BaudRate, serial::br19200) << "an unknown speed keeps the current one";
                EXPECT_EQ(controle<QLabel>(j, "lblCodBarBrasil")->text(), QStringLiteral("Leitor CodBar ativado"));
                // The blanks, the carriage return and the line feed around the code must be gone
                // when it reaches the box.
                leitor->send("  " + codigo.toLatin1() + " \r\n");
                EXPECT_TRUE(espera([&] { return controle<dataaware::TEdit>(j, "edtCodBarBB")->text() == codigo; }))
                    << controle<dataaware::TEdit>(j, "edtCodBarBB")->text().toStdString();
            });
        });
    });
    QStringList textos;
    for (const auto& m : respostas.messages())
        textos << m.text;
    // Two failed openings and one reading without a box, in that order; the third window adds
    // nothing.
    EXPECT_EQ(textos, QStringList({problema, problema,
                                   QStringLiteral("Atenção!\nInforme o Banco da Modalidade para Ler o Codbar!")}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The slip layout choice names the code form in the page's label and rebuilds the grid;
// Banrisul's clearing choice offers Pix only to the Pix transfer form.
TEST_F(PayableModalityWindow, TheLayoutChoiceNamesTheCodeAndTheClearingOffersPixOnlyToPix)
{
    // Row 6 gets a key although its form is '01', so there is something to clear when Pix is
    // refused.
    exec("UPDATE talvo_fin.titulo_pagar_modalidade SET tipo_chave = '02', chave_pix = 'A@B.COM' "
         "WHERE id_titulo_pagar_modalidade = 6");
    ScriptedAnswerer respostas;
    lista([&](TF_Titulo_Pagar& l) {
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            abreLinha(e, respostas, 2, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                auto* rg = controle<dataaware::TRadioGroup>(j, "rgTipoLayoutBB");
                // The change of the item alone is enough to run the handler that renames the
                // label; nothing else is called here.
                rg->SetItemIndex(1);
                EXPECT_EQ(controle<QLabel>(j, "lblCodBarBB")->text(), QStringLiteral("Linha Digitável"));
                rg->SetItemIndex(0);
                EXPECT_EQ(controle<QLabel>(j, "lblCodBarBB")->text(), QStringLiteral("Código de Barra"));
                // The FGTS flag makes a contributor of type 2 only of a new row.
                auto* fgts = controle<dataaware::TDBCheckBox>(j, "ckPagFGTSBB");
                // click() toggles the box as a user would, and the flag goes straight into the
                // row.
                fgts->click();
                EXPECT_EQ(campo(j.MainTable, "PAGAMENTO_FGTS"), QStringLiteral("1"));
                // Row 2 already exists, so its contributor type is left as it was, null.
                EXPECT_EQ(campo(j.MainTable, "TIPO_CONTRIBUINTE"), QStringLiteral("NULL"));
                // The same window goes on with a new row, which needs bank 1 and form '11' before
                // the flag is ticked. Now the contributor type must become 2.
                j.MainTable->Cancel();
                j.MainTable->Insert();
                j.MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->SetAsInteger(1);
                j.MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->SetAsString(QStringLiteral("11"));
                fgts->click();
                EXPECT_EQ(campo(j.MainTable, "PAGAMENTO_FGTS"), QStringLiteral("1"));
                EXPECT_EQ(campo(j.MainTable, "TIPO_CONTRIBUINTE"), QStringLiteral("2"));
            });
            abreLinha(e, respostas, 6, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                auto* camara = controle<dataaware::TDBRadioGroup>(j, "rgpBanrisulCamaraCompensacao");
                // A disabled button ignores click(), so the group is enabled first whatever the
                // row's form did to it.
                camara->setEnabled(true);
                respostas.answerMessage(ui::IDOK);
                // Button 2 is Pix. The form is '01', so the choice is answered with a message, and
                // the key and its type are cleared.
                camara->Buttons(2)->click();
                EXPECT_EQ(campo(j.MainTable, "CHAVE_PIX"), QStringLiteral("NULL"));
                EXPECT_EQ(campo(j.MainTable, "TIPO_CHAVE"), QStringLiteral("NULL"));
                EXPECT_TRUE(controle<QWidget>(j, "pnlBanrisulPix")->isEnabled());
                // Another clearing choice closes the Pix panel again.
                camara->Buttons(1)->click();
                EXPECT_FALSE(controle<QWidget>(j, "pnlBanrisulPix")->isEnabled());
            });
        });
    });
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text,
              QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""));
    EXPECT_EQ(respostas.messages()[0].caption, QStringLiteral(".:: Opção Não Disponível ::."));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// A collection code left on the Sicoob page fills the blocks, the line and the value; a
// block with a wrong check digit is refused in line mode.
TEST_F(PayableModalityWindow, ACollectionCodeFillsItsBlocksAndAWrongBlockIsRefused)
{
    // The page splits a code of 44 digits into four blocks of 11 and gives each a check digit, so
    // the line has 48 digits.
    exec("INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, "
         "modalidade_pagamento, codigo_banco_modalidade) VALUES (23, 1, 10, '11', 756)");
    ScriptedAnswerer respostas;
    lista([&](TF_Titulo_Pagar& l) {
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            abreLinha(e, respostas, 23, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                auto* codigo = controle<dataaware::TDBEdit>(j, "EdtCodBarraSicoobCtaTriComCodigoBarra");
                // Its date (15 March 2024) is before the title's emission: no due date.
                j.MainTable->FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"))
                    ->SetAsString(QStringLiteral("82610000000015012342024031512345678901234567"));
                // Calls the exit handler of the box after the code was put into the row, because
                // the row is what the box is bound to.
                codigo->OnExit(codigo);
                // The blocks are 82610000000 with digit 7, 01501234202 with 6, 40315123456 with 0
                // and 78901234567 with 2.
                EXPECT_EQ(campo(j.MainTable, "LINHA_DIGITAVEL_BOLETO"),
                          QStringLiteral("826100000007015012342026403151234560789012345672"));
                // Positions 5 to 15 of the code, 00000000150, are the amount in cents, which gives
                // 1,50.
                EXPECT_DOUBLE_EQ(j.MainTable->FieldByName(QStringLiteral("VALOR"))->AsFloat(), 1.5);
                EXPECT_EQ(campo(j.MainTable, "DATA_VENCIMENTO_BOLETO"), QStringLiteral("NULL"));
                // As the code supplied no due date, the field must remain open for the user to
                // type one.
                EXPECT_FALSE(controle<dataaware::TDBEdit>(j, "EdtDataVencimentoSicoobCtaTriComCodigoBarra")->ReadOnly());
                controle<dataaware::TRadioGroup>(j, "RdGTipoLayoutTributosSicoob")->SetItemIndex(1);
                // The correct block 4 ends in 2; the 3 makes its check digit wrong and leaves the
                // other blocks valid.
                j.MainTable->FieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO4"))->SetAsString(QStringLiteral("789012345673"));
                auto* bloco4 = controle<dataaware::TDBEdit>(j, "EdtLinDig4SicoobCtaTriComCodigoBarra");
                respostas.answerMessage(ui::IDOK);
                // In line mode leaving a block checks it, and the abort keeps the user from going
                // on with a wrong one.
                EXPECT_TRUE(aborta([&] { bloco4->OnExit(bloco4); }));
                controle<dataaware::TRadioGroup>(j, "RdGTipoLayoutTributosSicoob")->SetItemIndex(0);
            });
        });
    });
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Atenção! Dígito Verificardo não confere!"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The older Bradesco DOC: the kind of DOC chooses which purpose group shows, and leaving
// the groups fills the purpose and the account type only when they are empty.
TEST_F(PayableModalityWindow, TheOlderBradescoDocFillsItsPurposeAndAccountTypeWhenEmpty)
{
    // The bank is added after SetUp has given the others their layout, so 237 has no CNAB 240
    // layout here and the row opens on the older page.
    exec("INSERT INTO talvo_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO')");
    exec("INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, "
         "modalidade_pagamento, codigo_banco_modalidade, tipo_conta) VALUES (24, 1, 10, '03', 237, '2')");
    ScriptedAnswerer respostas;
    lista([&](TF_Titulo_Pagar& l) {
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            abreLinha(e, respostas, 24, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                auto* tipo = controle<dataaware::TDBRadioGroup>(j, "VuvoduRadioGroup2");
                auto* finalidade = controle<dataaware::TDBRadioGroup>(j, "VuvoduRadioGroup3");
                auto* titulo = controle<QWidget>(j, "VuvoduRadioGroup4");
                // The item is set and the click handler then called, as a click on the group would
                // do.
                tipo->SetItemIndex(1);
                tipo->OnClick(tipo);
                // Item 1 shows VuvoduRadioGroup4 and hides VuvoduRadioGroup3, and item 0 reverses
                // it. The two are never offered together.
                EXPECT_TRUE(finalidade->isHidden());
                EXPECT_FALSE(titulo->isHidden());
                tipo->SetItemIndex(0);
                tipo->OnClick(tipo);
                EXPECT_FALSE(finalidade->isHidden());
                EXPECT_TRUE(titulo->isHidden());
                // Leaving the kind of DOC fills the empty purpose with 1. Once it is 7, leaving
                // again must not replace it.
                tipo->OnExit(tipo);
                EXPECT_EQ(campo(j.MainTable, "FINALIDADE_DOC"), QStringLiteral("1"));
                j.MainTable->FieldByName(QStringLiteral("FINALIDADE_DOC"))->SetAsString(QStringLiteral("7"));
                tipo->OnExit(tipo);
                EXPECT_EQ(campo(j.MainTable, "FINALIDADE_DOC"), QStringLiteral("7"));
                // The row was stored with account type '2' and ends up with '01', while the '11'
                // set below stays as it is.
                finalidade->OnExit(finalidade);
                EXPECT_EQ(campo(j.MainTable, "TIPO_CONTA"), QStringLiteral("01"));
                j.MainTable->FieldByName(QStringLiteral("TIPO_CONTA"))->SetAsString(QStringLiteral("11"));
                finalidade->OnExit(finalidade);
                EXPECT_EQ(campo(j.MainTable, "TIPO_CONTA"), QStringLiteral("11"));
            });
        });
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Calls the handlers directly on one open Banrisul row, first the lock that depends on the key
// type and then a series of defaults written when a control is left.
TEST_F(PayableModalityWindow, BanrisulsKeyTypeLocksTheAccountAndTheAccountTypesFillTheirDefaults)
{
    lista([&](TF_Titulo_Pagar& l) {
        ScriptedAnswerer respostas;
        naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
            abreLinha(e, respostas, 6, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                auto* tipo = controle<dataaware::TDBRadioGroup>(j, "ckb_Banrisul_tipo_chave_pix");
                auto* banco = controle<dataaware::TDBEdit>(j, "edtBanrisulBancoFornecedor");
                auto* conta = controle<dataaware::TDBEdit>(j, "edtBanrisulConta");
                auto* pesquisa = controle<QWidget>(j, "btnBanrisulBancoFornecedor");
                // Key types 0 and 3 lock the account and type 4 leaves it open. The last case
                // repeats type 0 with the group disabled: then the key type does not count and the
                // account can be typed.
                const struct {
                    int item;
                    bool habilitado;
                    bool digita;
                } casos[] = {{0, true, false}, {3, true, false}, {4, true, true}, {0, false, true}};
                for (const auto& c : casos) {
                    tipo->setEnabled(c.habilitado);
                    tipo->SetItemIndex(c.item);
                    j.ckb_Banrisul_tipo_chave_pixClick(tipo);
                    // ReadOnly is the opposite of digita, while the search button is enabled
                    // exactly when typing is allowed.
                    EXPECT_EQ(banco->ReadOnly(), !c.digita) << c.item << c.habilitado;
                    EXPECT_EQ(conta->ReadOnly(), !c.digita) << c.item << c.habilitado;
                    EXPECT_EQ(pesquisa->isEnabled(), c.digita) << c.item << c.habilitado;
                }
                db::Query* m = j.MainTable;
                // Cleared first, because the handler is expected to fill an empty purpose; it puts
                // 20.
                m->FieldByName("FINALIDADE_DOC")->Clear();
                j.VuvoduDBRadioGroup6Exit(nullptr);
                EXPECT_EQ(campo(m, "FINALIDADE_DOC"), "20");
                auto* documento = controle<QWidget>(j, "cxDBRadioGroup18");
                m->FieldByName("TIPO_DOCUMENTO")->Clear();
                // The default of the document type depends on whether its group is shown. Hidden,
                // the exit leaves the column null; shown, the same exit writes 01.
                documento->setHidden(true);
                j.cxDBRadioGroup10Exit(nullptr);
                EXPECT_EQ(campo(m, "TIPO_DOCUMENTO"), "NULL");
                documento->setHidden(false);
                j.cxDBRadioGroup10Exit(nullptr);
                EXPECT_EQ(campo(m, "TIPO_DOCUMENTO"), "01");
                // The small defaults: any favoured's name makes a person, also over "J".
                m->FieldByName("TIPO_PESSOA_FAVORECIDO")->SetAsString("J");
                m->FieldByName("RAZAO_SOCIAL_FAVORECIDO")->SetAsString("ANA");
                j.DBEdit32Exit(nullptr);
                EXPECT_EQ(campo(m, "TIPO_PESSOA_FAVORECIDO"), "F");
                // Only D is kept. An empty value and an unknown one such as X both become C.
                for (const auto& [antes, depois] : {std::pair{"D", "D"}, std::pair{"", "C"}, std::pair{"X", "C"}}) {
                    m->FieldByName("CAMPO_LIVRE")->SetAsString(QString::fromLatin1(antes));
                    j.VuvoduDBDateTimeEdit4Exit(nullptr);
                    EXPECT_EQ(campo(m, "CAMPO_LIVRE"), QString::fromLatin1(depois)) << antes;
                }
            });
        });
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The paying bank, the bill's bank with its default bar-code type, the look-ups and their F3 keys.
class ModalityLookups : public PayableModalityWindow {
protected:
    // Adds the data for the look-ups to the set-up of the modality tests, which must run first
    // because it creates the banks changed here.
    void SetUp() override
    {
        PayableModalityWindow::SetUp();
        // Bank 41 loses its remittance and can no longer serve as a paying bank. The last value of
        // a tipo_codbar row marks the bank's default type: type 1 is the default of bank 1, and
        // type 2 of bank 341 is not. Code 2100 has the key 5, so the two cannot be confused in a
        // check.
        for (const char* sql : {
                 "UPDATE talvo_fin.banco SET remessa_pagamento_eletronico = NULL WHERE codigo_banco = 41",
                 "INSERT INTO talvo_fin.tipo_codbar VALUES (1, 1, 'BB PADRAO', 1)",
                 "INSERT INTO talvo_fin.tipo_codbar VALUES (2, 341, 'ITAU LIVRE', 0)",
                 "INSERT INTO talvo_rh.parametro_pagamento_inss VALUES (5, '2100', 'EMPRESAS EM GERAL')",
             })
            exec(sql);
    }

    // Row `id` of title 1 open in the modality editor.
    void naLinha(int id, const std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade&, ScriptedAnswerer&)>& passo)
    {
        // Takes the step through list, title editor and modality editor. The answerer is created
        // anew for each call, so messages() starts empty and back() is the message the step has
        // just caused.
        lista([&](TF_Titulo_Pagar& l) {
            ScriptedAnswerer respostas;
            naModalidade(l, 1, respostas, [&](TF_Titulo_Pagar_Detalhe& e) {
                abreLinha(e, respostas, id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j) { passo(j, respostas); });
            });
        });
    }
    static void f3(QWidget* w)
    {
        // The key is passed by reference, hence the variable. The cast goes sideways from the
        // widget to its key events, so w must be a control that has them.
        ui::Word k = ui::VK_F3;
        dynamic_cast<ui::KeyEvents*>(w)->OnKeyDown(w, k, ui::TShiftState{});
    }
};

// Leaving DBEdit2 settles three things: the name and layout of the paying bank, the favoured bank
// when it is empty, and whether the paying bank sends remittances at all.
TEST_F(ModalityLookups, LeavingThePayingBankKeepsATypedFavouredBankAndRefusesABankWithoutRemittance)
{
    naLinha(2, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j, ScriptedAnswerer& r) {
        db::Query* m = j.MainTable;
        ASSERT_EQ(m->State(), db::dsEdit);
        // 341 is neither the paying bank 1 nor the supplier's 237, so the check tells a kept value
        // from one that was filled in.
        m->FieldByName("CODIGO_BANCO_FORNECEDOR")->SetAsInteger(341);
        j.DBEdit2Exit(j.DBEdit2);
        EXPECT_EQ(campo(m, "CODIGO_BANCO_FORNECEDOR"), "341");
        EXPECT_EQ(campo(m, "BANCO_CREDITO"), "ITAU");
        EXPECT_EQ(campo(m, "BANCO_MODALIDADE"), "BANCO DO BRASIL");
        EXPECT_EQ(j.leiaute_pagfor, "CNAB 240");
        // An empty one takes the supplier's bank.
        m->FieldByName("CODIGO_BANCO_FORNECEDOR")->Clear();
        j.DBEdit2Exit(j.DBEdit2);
        // 237 comes from supplier 10 of the title.
        EXPECT_EQ(campo(m, "CODIGO_BANCO_FORNECEDOR"), "237");
        m->FieldByName("CODIGO_BANCO_MODALIDADE")->SetAsInteger(41);
        r.answerMessage(ui::mrOk);
        // guarded returns false when the call was aborted. Bank 41 exists, but without a
        // remittance it is refused as not found.
        EXPECT_FALSE(ui::guarded([&] { j.DBEdit2Exit(j.DBEdit2); }));
        EXPECT_EQ(r.messages().back().text, QString::fromUtf8("Banco não Localizado! Por favor, verifique!"));
        // After the refusal no page of the former paying bank may remain open for input.
        EXPECT_FALSE(controle<dataaware::TTabSheet>(j, "TabBrasil")->TabVisible());
        EXPECT_FALSE(controle<dataaware::TTabSheet>(j, "tabSafra")->TabVisible());
    });
}

// The bill's bank brings its default bar-code type with it. The type may be replaced only when the
// bank really changes, otherwise leaving the box once more would undo a type the user had chosen.
TEST_F(ModalityLookups, TheBillsBankSettlesItsDefaultTypeOnlyOnAChangeOfBank)
{
    naLinha(2, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j, ScriptedAnswerer& r) {
        db::Query* m = j.MainTable;
        auto* banco = controle<dataaware::TDBEdit>(j, "dbtCodBancoFornBB");
        auto* rotuloBanco = controle<QLabel>(j, "lblBancoForn");
        auto* rotuloTipo = controle<QLabel>(j, "lblTipoCodBarBB");
        const struct {
            QVariant banco;
            const char* tipo;
            const char* nome;
            const char* descricao;
        } casos[] = {{1, "1", "BANCO DO BRASIL", "BB PADRAO"},
                     {341, "1", "ITAU", ""},  // no default for 341: the old type stays
                     {341, "1", "ITAU", ""}}; // the same bank again, now with a default, touches nothing
        for (const auto& c : casos) {
            // The third case is recognised by its address. Bank 341 gets a default type at that
            // moment, and because the bank is the same as before, type 1 must still stay.
            if (&c == &casos[2])
                exec("UPDATE talvo_fin.tipo_codbar SET codigo_barra_padrao = 1 WHERE id_tipo_codbar = 2");
            // Field and box are both set, since the handler is called without the focus change
            // that would normally carry the text into the row.
            m->FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(c.banco);
            banco->setText(c.banco.toString());
            j.bancoTituloExit(banco->objectName());
            EXPECT_EQ(campo(m, "ID_TIPO_CODBAR"), c.tipo) << c.banco.toInt();
            EXPECT_EQ(rotuloBanco->text(), QString::fromLatin1(c.nome));
            EXPECT_EQ(rotuloTipo->text(), QString::fromLatin1(c.descricao));
        }
        // Without a bank: no type and the refusal.
        m->FieldByName("CODIGO_BANCO_FORNECEDOR")->Clear();
        // The type is cleared as well, so the null at the end shows that the refused exit did not
        // put a default in.
        m->FieldByName("ID_TIPO_CODBAR")->Clear();
        banco->clear();
        r.answerMessage(ui::IDOK);
        // A missing bank stops the exit with a message, and guarded reports the abort as false.
        EXPECT_FALSE(ui::guarded([&] { j.bancoTituloExit(banco->objectName()); }));
        EXPECT_EQ(r.messages().back().text, "Informe o banco do fornecedor/pagamento para continuar!");
        EXPECT_EQ(r.messages().back().caption, QString::fromUtf8(".:: Advertência ::."));
        EXPECT_EQ(campo(m, "ID_TIPO_CODBAR"), "NULL");
    });
}

// Every look-up button sits beside its edit on its bank page and sub-page, once in the
// window, with a handler; the Bradesco account credit's own button writes its bank.
TEST_F(ModalityLookups, EachLookUpButtonSitsBesideItsEditOnItsSubPage)
{
    // These two captions recur on most bank pages; the table compares them literally, so a caption
    // changed on a page must be changed here too.
    const char* const ccc = "Crédito em Conta Corrente";
    const char* const ltc = "Liquidação de Títulos em Carteira de Cobrança";
    // One row per look-up button: the bank tab, the sub-page and the edit that must sit on the
    // same sub-page. The trailing blank in "Tributo " is part of the caption on the pages where it
    // is written so.
    const struct {
        const char* botao;
        const char* pagina;
        const char* sub;  // caption of the sub-page; "#" and its name where the chosen form sets the caption
        const char* edit;
    } casos[] = {
        {"SpeedButton2", "TabBradesco", ccc, "DBEdit19"},
        {"SpeedButton3", "TabBradesco", "DOC - Documento de Ordem de Crédito", "DBEdit26"},
        {"B_Banco_Pagfor", "TabBradesco", "Título de Terceiro", "edBanco"},
        {"psqTipoCodBar", "TabBradesco", "Título de Terceiro", "dbtTipoCodBar"},
        {"SpeedButton4", "TabBradesco", "Rastreamento de Títulos (DDA)", "DBEdit115"},
        {"SpeedButton8", "TabHSBC", "#TabSheet1", "DBEdit6"},
        {"SpeedButton9", "TabHSBC", "#TabSheet1", "DBEdit11"},
        {"SpeedButton10", "TabHSBC", "#TabSheet2", "DBEdit13"},
        {"psqTipoCodBarHSBC", "TabHSBC", "#TabSheet2", "dbtTipoCodBarHSBC"},
        {"psqBancoBB1", "TabBrasil", ccc, "dbeCodBancoForn"},
        {"psqBancoBB", "TabBrasil", ltc, "dbtCodBancoFornBB"},
        {"psqTipoCodBarBB", "TabBrasil", ltc, "dbtTipoCodBarBB"},
        {"psqBancoReal1", "TabReal", ccc, "dbeCodBancoFornReal"},
        {"psqBancoReal", "TabReal", ltc, "dbtCodBancoFornReal"},
        {"psqTipoCodBarReal", "TabReal", ltc, "dbtTipoCodBarReal"},
        {"psqBancoUnb1", "TabUnibanco", ccc, "dbeCodBancoFornUnb"},
        {"psqBancoUnb", "TabUnibanco", ltc, "dbtCodBancoFornUnb"},
        {"psqTipoCodBarUnb", "TabUnibanco", ltc, "dbtTipoCodBarUnb"},
        {"psqCodPagGPSUnb", "TabUnibanco", "Tributo ", "dbeCodReceitaUnb"},
        {"psqTipoDocUnb", "TabUnibanco", "Tributo ", "dbeTipoDocUnb"},
        {"psqBancoCtb1", "TabCitibank", ccc, "dbeCodBancoFornCtb"},
        {"psqFilialCitiBank", "TabCitibank", ccc, "dbeFilialCitiBank"},
        {"psqBancoCtb", "TabCitibank", ltc, "dbtCodBancoFornCtb"},
        {"psqTipoCodBarCtb", "TabCitibank", ltc, "dbtTipoCodBarCtb"},
        {"psqBancoItau1", "TabItau", ccc, "dbeCodBancoFornItau"},
        {"psqBancoItau", "TabItau", ltc, "dbtCodBancoFornItau"},
        {"psqTipoCodBarItau", "TabItau", ltc, "dbtTipoCodBarItau"},
        {"psqCodigoPagamentoItau", "TabItau", "Tributo ", "dbtCodigoPagamentoItau"},
        {"psqBancoSantander1", "TabSantander", ccc, "dbeCodBancoFornSantander"},
        {"psqBancoSantander", "TabSantander", ltc, "dbtCodBancoFornSantander"},
        {"psqTipoCodBarSantander", "TabSantander", ltc, "dbtTipoCodBarSantander"},
        {"psqBancoBradesco", "TabBradescoCNAB240", ccc, "dbeCodBancoFornBradesco"},
        {"psqBancoBradesco1", "TabBradescoCNAB240", ltc, "dbtCodBancoFornBradesco"},
        {"psqTipoCodBarbradesco", "TabBradescoCNAB240", ltc, "dbtTipoCodBarBradesco"},
        {"psqCodigoPagamentoBradesco", "TabBradescoCNAB240", "Tributo ", "dbtCodigoPagamentoBradesco"},
        {"SpeedButton29", "TbSSicoob", ccc, "DBEdit156"},
        {"SpBBancoFornSicoob", "TbSSicoob", ltc, "DBEdtCodBancoFornSicoob"},
        {"SpBTipoCodigoBarraSicoob", "TbSSicoob", ltc, "DBEdTipoCodBarSicoob"},
        {"SpBCodigoPagamentoSicoob", "TbSSicoob", "Tributo ", "Edt_CodigoPagamentoSicoob"},
        {"btnBanrisulBancoFornecedor", "tabBanrisul", ccc, "edtBanrisulBancoFornecedor"},
        {"btnBanrisulBancoTT", "tabBanrisul", ltc, "edtBanrisulBancoFornecedorTT"},
        {"btnBanrisulTipoCodigoBarra", "tabBanrisul", ltc, "edtBanrisulTipoCodBarraTT"},
        {"btnBanrisulTributoCodPagamento", "tabBanrisul", "Tributo", "edtBanrisulTributoCodPagamento"},
        {"btnSafraBancoFornecedor", "tabSafra", ccc, "edtSafraBancoFornecedor"},
        {"btnSafraBancoTT", "tabSafra", ltc, "edtSafraBancoFornecedorTT"},
        {"btnSafraTipoCodigoBarra", "tabSafra", ltc, "edtSafraTipoCodBarraTT"},
        {"btnSofisaBancoFornecedor", "tabSofisa", ccc, "edtSofisaBancoFornecedor"},
        {"btnSofisaBancoTT", "tabSofisa", ltc, "edtSofisaBancoFornecedorTT"},
        {"btnSofisaTipoCodigoBarra", "tabSofisa", ltc, "edtSofisaTipoCodBarraTT"},
        {"btnSofisaTributoCodPagamento", "tabSofisa", "Tributo", "edtSofisaTributoCodPagamento"},
    };
    // The bank page and the sub-page a control sits on.
    const auto lugar = [](const QWidget* w, bool porNome) {
        // Walks from the control up to the window and collects the tabs on the way, so the first
        // one is the innermost sub-page and the last one the bank page. With fewer than two the
        // control is not on a sub-page, and the empty text fails the comparison.
        QList<const dataaware::TTabSheet*> folhas;
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* t = qobject_cast<const dataaware::TTabSheet*>(p))
                folhas << t;
        if (folhas.size() < 2)
            return QString();
        return folhas.last()->objectName() + u'|'
            + (porNome ? u'#' + folhas.first()->objectName() : folhas.first()->Caption());
    };
    naLinha(2, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j, ScriptedAnswerer& r) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.botao);
            // Searches the whole window, not just the page, so a second button with the same name
            // anywhere in it is noticed.
            const auto botoes = j.findChildren<QWidget*>(QString::fromLatin1(c.botao));
            ASSERT_EQ(botoes.size(), 1);
            auto* b = qobject_cast<dataaware::TSpeedButton*>(botoes[0]);
            ASSERT_NE(b, nullptr);
            // Just the presence of a handler is checked here; opening more than fifty searches
            // would add little.
            EXPECT_TRUE(bool(b->OnClick));
            const QString esperado = QString::fromLatin1(c.pagina) + u'|' + QString::fromUtf8(c.sub);
            const bool porNome = c.sub[0] == '#';
            EXPECT_EQ(lugar(b, porNome), esperado);
            EXPECT_EQ(lugar(controle<QWidget>(j, c.edit), porNome), esperado);
        }
        db::Query* m = j.MainTable;
        // Field 1 of the search holds the bank code. The step is ready before F3 is pressed on the
        // edit beside SpeedButton2.
        r.driveModal<framework::TF_PesquisaGlobal>([&](framework::TF_PesquisaGlobal& p) {
            EXPECT_TRUE(p.WordSearch);
            ASSERT_TRUE(p.Query->Locate(p.Query->Fields()[1]->FieldName(), 341));
            p.B_OK->click();
        });
        f3(controle<QWidget>(j, "DBEdit19"));
        // The chosen bank lands in the row's favoured bank, not in the paying bank.
        EXPECT_EQ(campo(m, "CODIGO_BANCO_FORNECEDOR"), "341");
    });
}

// Goes through the searches one by one on a single open row, with a step prepared for each window
// expected to open.
TEST_F(ModalityLookups, F3OpensTheLookUpsByTheirConditionsAndTheListsWriteText)
{
    naLinha(2, [&](TF_Titulo_Pagar_Detalhe_Modalidade& j, ScriptedAnswerer& r) {
        db::Query* m = j.MainTable;
        auto* tipo = controle<dataaware::TDBEdit>(j, "dbtTipoCodBarBB");
        tipo->setEnabled(false);
        // No step is prepared for a window, so nothing may open here.
        f3(tipo); // disabled: no search
        QString bancos;
        r.driveModal<framework::TF_PesquisaGlobal>([&](framework::TF_PesquisaGlobal& p) {
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
                bancos += p.Query->Fields()[1]->AsString() + u' ';
            // Cancelling must leave the row's paying bank at 1, which is checked below.
            p.B_Cancela->click();
        });
        f3(j.DBEdit2);
        // Bank 41 is missing because its remittance was removed in SetUp: the search offers just
        // the banks that can pay.
        EXPECT_EQ(bancos, "1 341 ");
        EXPECT_EQ(campo(m, "CODIGO_BANCO_MODALIDADE"), "1");
        // Citibank's branch keeps its zeros and names it.
        r.driveModal<framework::TF_PesquisaGlobal>([&](framework::TF_PesquisaGlobal& p) {
            EXPECT_FALSE(p.WordSearch);
            ASSERT_TRUE(p.Query->Locate(p.Query->Fields()[0]->FieldName(), QStringLiteral("010")));
            p.B_OK->click();
        });
        controle<dataaware::TSpeedButton>(j, "psqFilialCitiBank")->Click();
        // The branch is text. Read as a number, 010 would become 10.
        EXPECT_EQ(campo(m, "CODIGO_FILIAL"), "010");
        j.dbeFilialCitiBankExit(nullptr);
        EXPECT_EQ(controle<QLabel>(j, "lblFilialCitiBank")->text(), "CURITUBA");
        // Unibanco's GPS list: the code into the revenue code, the kind into the document type.
        for (const auto& [botao, coluna, esperado] : {std::tuple{"psqCodPagGPSUnb", "CODIGO_RECEITA_TRIBUTO", "2100"},
                                                      std::tuple{"psqTipoDocUnb", "TIPO_DOCUMENTO", "3"}}) {
            r.driveModal<framework::TF_PesquisaGlobal>([&](framework::TF_PesquisaGlobal& p) {
                // Both buttons open the same kind of list and the same row is picked. The
                // difference is the column that is taken over: the code 2100 for one and the kind
                // 3 for the other.
                ASSERT_TRUE(p.Query->Locate(p.Query->Fields()[0]->FieldName(), 2100));
                p.B_OK->click();
            });
            controle<dataaware::TSpeedButton>(j, botao)->Click();
            EXPECT_EQ(campo(m, coluna), QString::fromLatin1(esperado));
        }
        // A tribute payment code: found, then not found.
        m->FieldByName("CODIGO_PARAMETRO_PAG_INSS")->SetAsInteger(2100);
        // The user's code 2100 is translated into the key 5 and the description; the row stores
        // the key.
        j.codigoPagamentoExit();
        EXPECT_EQ(campo(m, "ID_PARAMETRO_PAGAMENTO_INSS"), "5");
        EXPECT_EQ(campo(m, "DESCRICAO_PARAMETRO_PAG_INSS"), "EMPRESAS EM GERAL");
        m->FieldByName("CODIGO_PARAMETRO_PAG_INSS")->SetAsInteger(9999);
        r.answerMessage(ui::mrOk);
        // An unknown code raises a message without aborting, so the call needs no guard. The key
        // of the code found before must go, or the row would point to the wrong entry.
        j.codigoPagamentoExit();
        EXPECT_EQ(r.messages().back().text, QString::fromUtf8("Atenção! \rCódigo de Pagamento não localizado!"));
        EXPECT_EQ(campo(m, "ID_PARAMETRO_PAGAMENTO_INSS"), "NULL");
        // Clearing a bills-and-taxes code touches the stored code only while the row is changed.
        auto* codigo = controle<QLineEdit>(j, "edtCodBarraBradescoCtaTriComCodigoBarra");
        // First with the row in edit state, then after a cancel in browse state. The box is
        // emptied in both, but writing to the column is possible only in the first.
        for (const bool edita : {true, false}) {
            if (edita && m->State() == db::dsBrowse)
                m->Edit();
            if (!edita)
                m->Cancel();
            if (edita)
                m->FieldByName("CODIGO_BARRA_BOLETO")->SetAsString("8");
            codigo->setText(QStringLiteral("8"));
            controle<dataaware::TSpeedButton>(j, "SpeedButton27")->Click();
            EXPECT_TRUE(codigo->text().isEmpty());
            if (edita)
                EXPECT_EQ(campo(m, "CODIGO_BARRA_BOLETO"), "NULL");
        }
        // The cancel above ended the edit; the row is opened again for the remaining steps.
        m->Edit();
        // Edits the page rules placed by name carry their columns.
        EXPECT_EQ(controle<dataaware::TDBEdit>(j, "DBEdit13")->DataField(), "CODIGO_BANCO_FORNECEDOR");
        EXPECT_EQ(controle<dataaware::TDBEdit>(j, "DBEdit11")->DataField(), "CODIGO_PARAMETRO_PAG_INSS");
        // The bank register opens from the top panel.
        r.driveModal<finance::TF_Banco>([&](finance::TF_Banco& b) {
            EXPECT_EQ(finance::F_Banco, &b);
            b.B_Sair->click();
        });
        j.SpeedButton7->Click();
        EXPECT_EQ(finance::F_Banco, nullptr);
    });
}

} // namespace
} // namespace talvo::test
