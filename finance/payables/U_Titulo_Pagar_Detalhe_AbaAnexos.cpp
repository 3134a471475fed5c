// The payable title editor's attachment tab: its list, the title saved before an
// attachment is added, and the add, change, remove and open buttons.

#include "finance/payables/DetalheApoio.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Guard.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo::finance::payables {

using namespace apoio;

// ---- the editor's attachment tab ----

void TF_Titulo_Pagar_Detalhe::criaControlesAnexos()
{
    // The list loads names and descriptions only. The file content (ARQUIVO) stays out of this
    // query, so opening the title does not fetch the bytes of its attachments; they are read by
    // key when one is opened.
    Q_TituloPagarAnexos->SQL().setLines(
        {QStringLiteral("SELECT /*PRG #4044*/ TPA.ID_TITULO_PAGAR_ANEXOS, TPA.SEQUENCIAL_TITULO_PAGAR, TPA.DESCRICAO,"),
         QStringLiteral("       TPA.NOME_ARQUIVO"),
         QStringLiteral("  FROM TALVO_FIN.TITULO_PAGAR_ANEXOS TPA"),
         QStringLiteral(" WHERE TPA.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")});
    UPD_TituloPagarAnexos = new db::UpdateSQL(this);
    UPD_TituloPagarAnexos->setObjectName(QStringLiteral("UPD_TituloPagarAnexos"));
    // ARQUIVO is missing here and in the update below on purpose of the flow:
    // Q_TituloPagarAnexosAfterPost writes it with a separate statement. A change of the
    // description alone therefore leaves the stored bytes untouched.
    UPD_TituloPagarAnexos->InsertSQL().setLines(
        {QStringLiteral("INSERT INTO TALVO_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR,"),
         QStringLiteral("  DESCRICAO, NOME_ARQUIVO)"),
         QStringLiteral("VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO)")});
    // The OLD_ parameter carries the key as it was before the edit, so the WHERE finds the stored
    // row.
    UPD_TituloPagarAnexos->ModifySQL().setLines(
        {QStringLiteral("UPDATE TALVO_FIN.TITULO_PAGAR_ANEXOS SET ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS,"),
         QStringLiteral("  SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DESCRICAO = :DESCRICAO,"),
         QStringLiteral("  NOME_ARQUIVO = :NOME_ARQUIVO"),
         QStringLiteral(" WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS")});
    UPD_TituloPagarAnexos->DeleteSQL().setLines(
        {QStringLiteral("DELETE FROM TALVO_FIN.TITULO_PAGAR_ANEXOS"),
         QStringLiteral(" WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS")});
    Q_TituloPagarAnexos->SetUpdateObject(UPD_TituloPagarAnexos);
    // On a new row these run in sequence: AfterInsert fills the keys, BeforePost checks the row,
    // AfterPost sends it to the database. The add, change and delete handlers rely on this and do
    // not repeat those steps.
    Q_TituloPagarAnexos->AfterOpen = [this](db::DataSet&) { Q_TituloPagarAnexosAfterOpen(); };
    Q_TituloPagarAnexos->AfterInsert = [this](db::DataSet&) { Q_TituloPagarAnexosAfterInsert(); };
    Q_TituloPagarAnexos->BeforePost = [this](db::DataSet&) { Q_TituloPagarAnexosBeforePost(); };
    Q_TituloPagarAnexos->AfterPost = [this](db::DataSet&) { Q_TituloPagarAnexosAfterPost(); };

    DS_TituloPagarAnexos = new dataaware::DataSource(this);
    DS_TituloPagarAnexos->setObjectName(QStringLiteral("DS_TituloPagarAnexos"));
    DS_TituloPagarAnexos->SetDataSet(Q_TituloPagarAnexos);
    cxGridAnexos->SetDataSource(DS_TituloPagarAnexos);
    // Rows are changed through the attachment dialog, not in the cells.
    cxGridAnexos->SetReadOnly(true);
    cxGridAnexos->SetColumns({{QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")},
                              {QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Arquivo")}});
    cxGridAnexos->horizontalHeader()->setStretchLastSection(true);
    cxGridAnexos->OnCellClick = [this](QObject* s) {
        // Index 1 is the second column set above, NOME_ARQUIVO; index 0 is DESCRICAO. A click on
        // the description opens nothing. Changing the column order means changing this number too.
        if (cxGridAnexos->SelectedIndex() == 1)
            cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(s);
    };
    cxGridAnexos->OnDblClick = [this](QObject* s) { cxGridAnexosDBTVDblClick(s); };
    auto botao = [this](const char* nome, const QString& texto, const QString& dica) {
        return new dataaware::TSpeedButton(QString::fromLatin1(nome), texto, dica, tabAnexos);
    };
    B_AdicionaAnexos = botao("B_AdicionaAnexos", QStringLiteral("&Adiciona"), QStringLiteral("Adiciona Anexo"));
    B_ModificaAnexos = botao("B_ModificaAnexos", QStringLiteral("&Modifica"), QStringLiteral("Modifica Anexo"));
    B_ExcluiAnexos = botao("B_ExcluiAnexos", QStringLiteral("E&xclui   "), QStringLiteral("Exclui Anexo"));
    B_AdicionaAnexos->OnClick = [this](QObject* s) { B_AdicionaAnexosClick(s); };
    B_ModificaAnexos->OnClick = [this](QObject* s) { B_ModificaAnexosClick(s); };
    B_ExcluiAnexos->OnClick = [this](QObject* s) { B_ExcluiAnexosClick(s); };
    PopupMenu7 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu7"), this);
    MenuItem4 = PopupMenu7->add(
        new dataaware::TMenuItem(QStringLiteral("MenuItem4"), QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert), this));
    MenuItem5 = PopupMenu7->add(new dataaware::TMenuItem(QStringLiteral("MenuItem5"), QStringLiteral("&Modifica"),
                                                         QKeySequence(Qt::ALT | Qt::Key_Return), this));
    MenuItem7 = PopupMenu7->add(new dataaware::TMenuItem(QStringLiteral("MenuItem7"), QStringLiteral("&Exclui"),
                                                         QKeySequence(Qt::CTRL | Qt::Key_Delete), this));
    // The menu entries share the button handlers, and those test the button's enabled state first.
    // A shortcut such as Insert is thus ignored while its button is disabled.
    MenuItem4->OnClick = [this](QObject* s) { B_AdicionaAnexosClick(s); };
    MenuItem5->OnClick = [this](QObject* s) { B_ModificaAnexosClick(s); };
    MenuItem7->OnClick = [this](QObject* s) { B_ExcluiAnexosClick(s); };
    SetControlPopupMenu(cxGridAnexos, PopupMenu7);
    auto* l = new QVBoxLayout(tabAnexos);
    auto* h = new QHBoxLayout;
    for (QWidget* b : {B_AdicionaAnexos, B_ModificaAnexos, B_ExcluiAnexos})
        h->addWidget(b);
    h->addStretch();
    l->addLayout(h);
    l->addWidget(cxGridAnexos, 1);
    // The page is compared by widget and not by position, so moving the tab does not break the
    // test.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (PageControl1->widget(i) == tabAnexos)
            tabAnexosShow();
    });
    // The button is not created in this method, so it must already exist when this line runs; the
    // same holds for tabAnexos, cxGridAnexos, PageControl1 and the query.
    B_AnexosNotaEntrada->OnClick = [this](QObject* s) { B_AnexosNotaEntradaClick(s); };
}

// Sets the buttons and menu entries each time the tab is entered. Adding needs no existing row;
// changing and removing do, and a closed list counts as having none.
void TF_Titulo_Pagar_Detalhe::tabAnexosShow()
{
    const bool linhas = Q_TituloPagarAnexos->Active() && !Q_TituloPagarAnexos->IsEmpty();
    B_AdicionaAnexos->SetEnabled(true);
    MenuItem4->SetEnabled(true);
    for (dataaware::TSpeedButton* b : {B_ModificaAnexos, B_ExcluiAnexos})
        b->SetEnabled(linhas);
    for (dataaware::TMenuItem* m : {MenuItem5, MenuItem7})
        m->SetEnabled(linhas);
}

// Runs on each reopening of the list, including the one that ends an add or a delete. Removing the
// only attachment reopens the list with 0 rows, and both buttons go off.
void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterOpen()
{
    const bool linhas = !Q_TituloPagarAnexos->IsEmpty();
    B_ModificaAnexos->SetEnabled(linhas);
    B_ExcluiAnexos->SetEnabled(linhas);
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterInsert()
{
    db::Query* a = Q_TituloPagarAnexos;
    // The key is drawn at insert time and not left to the database, because AfterPost needs it to
    // find the row when it stores the file.
    a->FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        ->SetAsFloat(double(frame::ProximoValorSequencia(QStringLiteral("TALVO_FIN.SQ_TITULO_PAGAR_ANEXOS"))));
    // Ties the row to the title's key, which is why the add button saves a new title first.
    a->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetAsFloat(chave());
}

// A refusal aborts the post, so nothing reaches AfterPost. The file is tested before the
// description: with both empty, the user sees only the message about the file.
void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosBeforePost()
{
    db::Query* a = Q_TituloPagarAnexos;
    if (a->FieldByName(QStringLiteral("NOME_ARQUIVO"))->AsString().isEmpty())
        recusa(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
    if (a->FieldByName(QStringLiteral("DESCRICAO"))->AsString().isEmpty())
        recusa(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."));
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterPost()
{
    db::Query* a = Q_TituloPagarAnexos;
    // The row has to be in the database before the UPDATE below can find it by its key.
    a->ApplyUpdates();
    // This is a reference to the dialog's own field and not a copy, so the clear at the end
    // empties the path there. Otherwise a later post that changes only a description would send
    // the same file again.
    QString& arquivo = F_Titulo_Pagar_Detalhe_Anexos->arquivoAnexado;
    // The cache is cleared only once the file is stored too: a failure leaves the row
    // pending, so the save's rollback and a new attempt write it again.
    if (arquivo.isEmpty()) {
        // No path means no new file was chosen: only the name and description were written, and
        // the bytes already stored remain.
        a->CommitUpdates();
        return;
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Não foi possível ler o arquivo " + arquivo.toStdString());
    db::Query u;
    u.SetDatabase(&frame::Data_Base());
    u.SQL().setLines({QStringLiteral("UPDATE TALVO_FIN.TITULO_PAGAR_ANEXOS"), QStringLiteral("   SET ARQUIVO = :ARQUIVO"),
                      QStringLiteral("WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS")});
    // The whole file is read into memory and bound as one value.
    u.ParamByName(QStringLiteral("ARQUIVO"))->SetAsBlob(f.readAll());
    u.ParamByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        ->SetValue(a->FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))->Value());
    u.ExecSQL();
    a->CommitUpdates();
    arquivo.clear();
}

// A title not stored yet is saved before its attachments refer to it.
void TF_Titulo_Pagar_Detalhe::gravaTituloParaAnexo()
{
    db::Query* t = MainTable;
    // A title in any other state is already stored, so its key can be referred to.
    if (t->State() != db::dsInsert)
        return;
    // In the goods-return mode the save goes through Gravar, which opens no transaction of its own
    // and puts the title back into edit. The other branch uses the regular save and restores the
    // edit state itself if needed.
    if (ModoDevolucao()) {
        Gravar(MainTable);
    } else {
        Grava();
        if (!editando(t))
            t->Edit();
    }
}

// Adds an attachment only while the title is being edited, storing the title first if it is new.
// The list is reloaded in either case, even if the dialog was cancelled.
void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick(QObject*)
{
    if (!B_AdicionaAnexos->isEnabled())
        return;
    db::Query* t = MainTable;
    if (editando(t)) {
        gravaTituloParaAnexo();
        if (ModoDevolucao()) {
            // Here the handler does by hand what NovoRegistro is called for in the other branch:
            // it points the dialog at the list and inserts the row, whose keys AfterInsert fills
            // before the window appears.
            F_Titulo_Pagar_Detalhe_Anexos->MainTable = Q_TituloPagarAnexos;
            Q_TituloPagarAnexos->Insert();
            F_Titulo_Pagar_Detalhe_Anexos->ShowModal();
        } else {
            F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(Q_TituloPagarAnexos);
        }
    }
    if (!editando(t))
        t->Edit();
    // Closing and reopening rereads the rows and fires AfterOpen, which brings the change and
    // remove buttons into line with the new count.
    Q_TituloPagarAnexos->Close();
    Q_TituloPagarAnexos->Open();
}

// Opens the dialog on the selected row. Unlike add and remove, it does not reload the list, since
// the number of rows, and so the state of the buttons, stays the same.
void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick(QObject*)
{
    if (!B_ModificaAnexos->isEnabled() || !Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty())
        return;
    db::Query* t = MainTable;
    if (t->State() == db::dsInsert) {
        gravaTituloParaAnexo();
        if (!editando(t))
            t->Edit();
    }
    if (ModoDevolucao()) {
        F_Titulo_Pagar_Detalhe_Anexos->MainTable = Q_TituloPagarAnexos;
        Q_TituloPagarAnexos->Edit();
        F_Titulo_Pagar_Detalhe_Anexos->ShowModal();
    } else {
        F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(Q_TituloPagarAnexos);
    }
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick(QObject*)
{
    if (!B_ExcluiAnexos->isEnabled() || !Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty())
        return;
    // In the goods-return mode the deletion is carried out directly: Delete marks the row in the
    // cache, ApplyUpdates runs the DELETE statement, and CommitUpdates clears the cache. It does
    // not commit a database transaction.
    if (ModoDevolucao()) {
        Q_TituloPagarAnexos->Delete();
        Q_TituloPagarAnexos->ApplyUpdates();
        Q_TituloPagarAnexos->CommitUpdates();
    } else {
        F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(Q_TituloPagarAnexos, true, 0);
    }
    Q_TituloPagarAnexos->Close();
    Q_TituloPagarAnexos->Open();
}

// A double click is the same as the change button, including its checks.
void TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVDblClick(QObject* Sender)
{
    B_ModificaAnexosClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(QObject*)
{
    if (!Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty())
        return;
    // The name and the bytes are read from the database by the row's key, because the list holds
    // no content. A row not yet written there would not be found.
    AbreAnexo(QStringLiteral("titulo"),
              QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM TALVO_FIN.TITULO_PAGAR_ANEXOS WHERE "
                             "ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS"),
              QStringLiteral("ID_TITULO_PAGAR_ANEXOS"),
              Q_TituloPagarAnexos->FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))->Value());
}

// Shows the attachments of the entry invoice selected in the invoice list, which are separate from
// the title's own. With no invoice row there is no key to search by, so nothing happens.
void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick(QObject*)
{
    if (!B_AnexosNotaEntrada->isEnabled() || !Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty())
        return;
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada janela;
    // The query is closed before its parameter changes and opened again afterwards, so the
    // emptiness test below refers to this invoice. The window is shown only when there are rows,
    // and being a local object it is destroyed on return.
    janela.Q_NotaEntradaAnexos->Close();
    janela.Q_NotaEntradaAnexos->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        ->SetValue(Q_NotaEntrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value());
    janela.Q_NotaEntradaAnexos->Open();
    if (janela.Q_NotaEntradaAnexos->IsEmpty())
        ui::MessageDlg(QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."), ui::mtWarning, {ui::mbOK});
    else
        janela.ShowModal();
}

} // namespace talvo::finance::payables
