// The payable title editor's occurrence tab and its cancelled settlements: the history
// list, the title saved before an occurrence is added, the add and remove buttons and the
// history's checks.

#include "finance/payables/DetalheApoio.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace talvo::finance::payables {

using namespace apoio;

// ---- the editor's occurrence tab and cancelled settlements ----

void TF_Titulo_Pagar_Detalhe::criaControlesOcorrencia()
{
    // H.* brings in every history column, including SEQUENCIAL_NOTA_ENTRADA and ORIGEM, which the
    // delete check reads. The (+) outer join keeps occurrences that have no logistics record and
    // leaves their ID_OCORRENCIA_LOGISTICA null; a plain join would hide those rows. The first 250
    // characters of the observation come as a column of their own for the grid and its pop-up
    // window.
    Q_HistoricoOcorrencia->SQL().setLines({
        QStringLiteral("SELECT /*PRG #4044*/ H.*, O.DESCRICAO DESCRICAO_OCORRENCIA, O.CAMPO_MODIFICACAO, O.ID_OCORRENCIA_PAGAR,"),
        QStringLiteral("       SUBSTR(H.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR, OL.ID_OCORRENCIA_LOGISTICA"),
        QStringLiteral("  FROM TALVO_FIN.OCORRENCIA_PAGAR O, TALVO_FIN.HISTORICO_OCORRENCIA H, TALVO_FIN.OCORRENCIA_LOGISTICA OL"),
        QStringLiteral(" WHERE H.ID_HISTORICO_OCORRENCIA = OL.ID_HISTORICO_OCORRENCIA(+)"),
        QStringLiteral("   AND O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"),
        QStringLiteral("   AND H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" ORDER BY H.DATA_CRIACAO, H.SEQUENCIAL_TITULO_PAGAR"),
    });
    // The select joins three tables and adds computed columns, so writes go through explicit
    // statements that name only HISTORICO_OCORRENCIA and its own columns. A new column that must
    // be saved has to be added to both the insert and the update.
    Upd_HistoricoOcorrencia = new db::UpdateSQL(this);
    Upd_HistoricoOcorrencia->setObjectName(QStringLiteral("Upd_HistoricoOcorrencia"));
    Upd_HistoricoOcorrencia->InsertSQL().setLines({
        QStringLiteral("INSERT /*PRG #4044*/ INTO TALVO_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR,"),
        QStringLiteral("  SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO)"),
        QStringLiteral("VALUES (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :DATA, :USUARIO,"),
        QStringLiteral("  :COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO)"),
    });
    // DATA_CRIACAO is left out on purpose of the rules below: editing a row keeps its creation
    // time, and the delete check orders occurrences by that time. The row is found by the old
    // value of its key.
    Upd_HistoricoOcorrencia->ModifySQL().setLines({
        QStringLiteral("UPDATE /*PRG #4044*/ TALVO_FIN.HISTORICO_OCORRENCIA SET ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR,"),
        QStringLiteral("  SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DATA = :DATA, USUARIO = :USUARIO,"),
        QStringLiteral("  COMPLEMENTO = :COMPLEMENTO, OBSERVACAO = :OBSERVACAO"),
        QStringLiteral(" WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA"),
    });
    Upd_HistoricoOcorrencia->DeleteSQL().setLines({
        QStringLiteral("DELETE /*PRG #4044*/ FROM TALVO_FIN.HISTORICO_OCORRENCIA"),
        QStringLiteral(" WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA"),
    });
    Q_HistoricoOcorrencia->SetUpdateObject(Upd_HistoricoOcorrencia);
    // The handlers sit on the dataset and not on the buttons, so the defaults and checks also
    // apply when the occurrence window, which is handed this same query, inserts, posts or
    // deletes.
    Q_HistoricoOcorrencia->AfterInsert = [this](db::DataSet&) { Q_HistoricoOcorrenciaAfterInsert(); };
    Q_HistoricoOcorrencia->BeforePost = [this](db::DataSet&) { Q_HistoricoOcorrenciaBeforePost(); };
    Q_HistoricoOcorrencia->BeforeDelete = [this](db::DataSet&) { Q_HistoricoOcorrenciaBeforeDelete(); };
    DS_HistoricoOcorrencia = DBGrid4->GetDataSource();
    DS_HistoricoOcorrencia->setObjectName(QStringLiteral("DS_HistoricoOcorrencia"));
    DBGrid4->SetReadOnly(true);
    // Column order matters here: the widths below and the test in DBGrid4CellClick both go by
    // position, counted from zero. Moving or inserting a column means adjusting both.
    DBGrid4->SetColumns({{QStringLiteral("ID_HISTORICO_OCORRENCIA"), QStringLiteral("Id"), Qt::AlignCenter},
                         {QStringLiteral("DATA"), QStringLiteral("Data"), Qt::AlignCenter},
                         {QStringLiteral("USUARIO"), QStringLiteral("Usuário"), Qt::AlignCenter},
                         {QStringLiteral("ID_OCORRENCIA_PAGAR"), QStringLiteral("Ocorrência"), Qt::AlignCenter},
                         {QStringLiteral("DESCRICAO_OCORRENCIA"), QStringLiteral("Descrição"), Qt::AlignCenter},
                         {QStringLiteral("COMPLEMENTO"), QStringLiteral("Complemento"), Qt::AlignCenter},
                         {QStringLiteral("OBSERVACAO_MOSTRAR"), QStringLiteral("Observação"), Qt::AlignCenter}});
    // Widths start at column 1, so the Id column keeps its default: 83 goes to Data, 106 to
    // Usuário, and so on up to 184 for Observação in column 6.
    int coluna = 1;
    for (int largura : {83, 106, 75, 233, 109, 184})
        DBGrid4->setColumnWidth(coluna++, largura);
    DBGrid4->OnCellClick = [this](QObject* s) { DBGrid4CellClick(s); };
    PopupMenu4 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu4"), this);
    auto item = [this](const char* nome, const QString& texto, const QKeySequence& atalho, dataaware::TSpeedButton* b) {
        auto* m = PopupMenu4->add(new dataaware::TMenuItem(QString::fromLatin1(nome), texto, atalho, this));
        // The menu item holds no rule of its own. It presses the matching button, and only while
        // that button is enabled, so disabling the button also blocks the menu entry and its
        // shortcut.
        m->OnClick = [b](QObject*) {
            if (b->isEnabled())
                b->Click();
        };
        return m;
    };
    item("Adiciona2", QStringLiteral("Adiciona"), QKeySequence(Qt::Key_Insert), b_add_ocorrencia);
    item("Exclui2", QStringLiteral("Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), b_del_ocorrencia);
    SetControlPopupMenu(DBGrid4, PopupMenu4);
    b_add_ocorrencia->OnClick = [this](QObject* s) { b_add_ocorrenciaClick(s); };
    b_del_ocorrencia->OnClick = [this](QObject* s) { b_del_ocorrenciaClick(s); };

    // The history is filtered to type 'P' and one document id, newest cancellation first. The id
    // is bound in AbreHistoricoCancelamento before each opening.
    Q_HistoricoCancelamento = novaConsulta(
        this, "Q_HistoricoCancelamento",
        {QStringLiteral("select h.data_criacao, h.data, h.usuario, h.valor"),
         QStringLiteral("  from talvo_fin.historico_cancelamento_liquida h"),
         QStringLiteral(" where tipo = 'P'"),
         QStringLiteral("   and id_documento = :sequencial_titulo"),
         QStringLiteral(" order by data_criacao desc")});
    Q_HistoricoCancelamento->AfterOpen = [this](db::DataSet&) { Q_HistoricoCancelamentoAfterOpen(); };
    dsHistoricoCancelamento = new dataaware::DataSource(this);
    dsHistoricoCancelamento->setObjectName(QStringLiteral("dsHistoricoCancelamento"));
    dsHistoricoCancelamento->SetDataSet(Q_HistoricoCancelamento);
    grdHistorico = new dataaware::TcxGrid(tbHistoricoCancelamentoBaixa);
    grdHistorico->setObjectName(QStringLiteral("grdHistorico"));
    grdHistorico->SetDataSource(dsHistoricoCancelamento);
    grdHistorico->SetReadOnly(true);
    // The row's creation time is shown as the moment of cancellation, while DATA is shown as the
    // date of the settlement that was cancelled.
    grdHistorico->SetColumns({{QStringLiteral("DATA_CRIACAO"), QStringLiteral("Cancelamento")},
                              {QStringLiteral("USUARIO"), QStringLiteral("Usuário")},
                              {QStringLiteral("DATA"), QStringLiteral("Baixa")},
                              {QStringLiteral("VALOR"), QStringLiteral("Valor")}});
    (new QVBoxLayout(tbHistoricoCancelamentoBaixa))->addWidget(grdHistorico);
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoCancelamentoAfterOpen()
{
    // The format is applied after each opening, when the result's fields can be looked up. With
    // two fixed decimals and grouped thousands, 1234.5 reads as 1,234.50 and zero as 0.00, with
    // the separators of the locale.
    Q_HistoricoCancelamento->FieldByName(QStringLiteral("VALOR"))->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
}

void TF_Titulo_Pagar_Detalhe::AbreHistoricoCancelamento()
{
    // The query is closed first so that the new key takes effect: reopening runs it again for the
    // title now in the editor. It has to be called again whenever the title changes, or the list
    // keeps the former title's rows.
    Q_HistoricoCancelamento->Close();
    Q_HistoricoCancelamento->ParamByName(QStringLiteral("sequencial_titulo"))->SetAsFloat(chave());
    Q_HistoricoCancelamento->Open();
}

// Saves the title before its occurrences change: through the wizard's save in the
// goods-return mode, else the framework's; then back into edit.
void TF_Titulo_Pagar_Detalhe::gravaTituloParaOcorrencia()
{
    db::Query* t = MainTable;
    if (ModoDevolucao())
        Gravar(MainTable);
    else
        Grava();
    // Saving can take the dataset out of edit, and the add and remove buttons carry on with an
    // editable title, so edit is entered again when needed.
    if (!editando(t))
        t->Edit();
}

// Adding works in a fixed order: save the title, let the occurrence window create the record,
// reload the title, then requery the list. The saving comes first because the history row stores
// the title's key and the reload rereads the title.
void TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick(QObject*)
{
    db::Query* t = MainTable;
    // An existing title is saved here only while it is being edited and has no settlement date. A
    // title that is only being browsed, or is already settled, goes straight to the occurrence
    // window.
    if (t->FieldByName(QStringLiteral("DATA_BAIXA"))->IsNull() && t->State() == db::dsEdit)
        gravaTituloParaOcorrencia();
    // A title still being inserted is saved whatever its settlement date, so that the occurrence
    // can refer to a stored title.
    if (t->State() == db::dsInsert)
        gravaTituloParaOcorrencia();
    F_Titulo_Pagar_Detalhe_Ocorrencia->NovoRegistro(Q_HistoricoOcorrencia);
    // Occurrence types can be configured to update the title (atualiza_titulo), so the values in
    // the editor may be out of date by now.
    RecarregaTitulo();
    if (!editando(t))
        t->Edit();
    // A fresh run of the query brings in the joined columns, such as the occurrence's description,
    // which neither the insert defaults nor the insert statement fill.
    Q_HistoricoOcorrencia->Close();
    Q_HistoricoOcorrencia->Open();
}

// Removal passes through several gates: a current row, the user's general right to delete, the
// right on this occurrence type, and no link to logistics. The refusals have no return after them,
// so they rely on recusa to leave the method.
void TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick(QObject*)
{
    db::Query* h = Q_HistoricoOcorrencia;
    if (!h->Active() || h->IsEmpty())
        return;
    // One query answers both rights for the connected database user: the employee's general flag
    // and the package's verdict on this occurrence type. A user without an employee row gets no
    // row back and is refused like one whose flag is 0.
    db::Query direitos;
    direitos.SetDatabase(&frame::Data_Base());
    direitos.SQL().setLines({QStringLiteral("SELECT PERMITE_EXCLUIR_OCORRENCIA,"),
                             QStringLiteral("       TALVO_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(:ID_OCORRENCIA_PAGAR) "
                                            "PERMISSAO_USUARIO"),
                             QStringLiteral("  FROM TALVO_RH.FUNCIONARIO"),
                             QStringLiteral(" WHERE USERNAME = TRIM(USER)")});
    direitos.ParamByName(QStringLiteral("ID_OCORRENCIA_PAGAR"))->SetValue(h->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR"))->Value());
    direitos.Open();
    if (direitos.IsEmpty() || direitos.FieldByName(QStringLiteral("PERMITE_EXCLUIR_OCORRENCIA"))->AsInteger() == 0)
        recusa(QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"), ui::mtInformation);
    if (direitos.FieldByName(QStringLiteral("PERMISSAO_USUARIO"))->AsInteger() == 0)
        recusa(QStringLiteral("Operação não permitida! Usuário: \"") + frame::UsuarioBanco()
                   + QStringLiteral("\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"),
               ui::mtError);
    db::Query* t = MainTable;
    // Pending changes of an unsettled title are stored first, because the title is reloaded after
    // the deletion.
    if (t->FieldByName(QStringLiteral("DATA_BAIXA"))->IsNull() && t->State() == db::dsEdit)
        gravaTituloParaOcorrencia();
    // Occurrences created by logistics carry its id through the outer join, and an id above zero
    // sends the user to the logistics screen. The cast to an integer keeps the number readable in
    // the message: as a double, 1234567 would print as 1.23457e+06.
    const double logistica = h->FieldByName(QStringLiteral("ID_OCORRENCIA_LOGISTICA"))->AsFloat();
    if (logistica > 0)
        recusa(QStringLiteral("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (")
                   + QString::number(qlonglong(logistica))
                   + QStringLiteral("). Por favor, efetue a exclusão pela tela de Ocorrência de Logística."),
               ui::mtInformation);
    if (ModoDevolucao()) {
        // Delete first runs the BeforeDelete checks, which can stop it by throwing. ApplyUpdates
        // then sends the delete statement to the database and CommitUpdates clears the cached
        // change, so these three calls must stay in this order.
        h->Delete();
        h->ApplyUpdates();
        h->CommitUpdates();
    } else {
        F_Titulo_Pagar_Detalhe_Ocorrencia->ExcluiRegistro(Q_HistoricoOcorrencia);
    }
    RecarregaTitulo();
    if (!editando(t))
        t->Edit();
}

// Fills the fields of a new occurrence that the user doesn't type. The title's key must already be
// valid, which is why the add button saves a new title first.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterInsert()
{
    db::Query* h = Q_HistoricoOcorrencia;
    // The server's clock is read once and used for both dates, so they can't fall on different
    // days around midnight, and workstation clocks play no part.
    const QDateTime agora = frame::DataServidor();
    // The id is drawn when the insert starts, not when it is posted, so an abandoned occurrence
    // leaves a gap in the numbering.
    h->FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA"))
        ->SetAsFloat(double(frame::ProximoValorSequencia(QStringLiteral("talvo_fin.sq_historico_ocorrencia"))));
    h->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetAsFloat(chave());
    h->FieldByName(QStringLiteral("USUARIO"))->SetAsString(frame::UsuarioBanco());
    // DATA keeps only the day and DATA_CRIACAO the full time: an insert at 14:32:10 gets 00:00:00
    // in the first and 14:32:10 in the second. The list's order and the delete check depend on the
    // full time.
    h->FieldByName(QStringLiteral("DATA"))->SetAsDateTime(QDateTime(agora.date(), QTime(0, 0)));
    h->FieldByName(QStringLiteral("DATA_CRIACAO"))->SetAsDateTime(agora);
}

// Runs before each post of the history and stops it by throwing SilentAbort once the message has
// been shown, so nothing is written.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforePost()
{
    db::Query* h = Q_HistoricoOcorrencia;
    QWidget* codigo = F_Titulo_Pagar_Detalhe_Ocorrencia->DBEdit1;
    const TipoOcorrenciaPagar k = LeTipoOcorrenciaPagar(h->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR"))->Value());
    // Only a code that was found and is closed to this user is refused here; a code that isn't
    // found passes on to the next check.
    if (k.existe && k.permissao_usuario == 0) {
        ui::MessageDlg(MensagemSemPermissaoOcorrencia(k.descricao), ui::mtError, {ui::mbOK});
        focaSePuder(codigo);
        throw ui::SilentAbort();
    }
    if (h->FieldByName(QStringLiteral("COMPLEMENTO"))->AsString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Por Favor informe o Complemento!"), ui::mtWarning, {ui::mbOK});
        focaSePuder(codigo);
        throw ui::SilentAbort();
    }
}

// Two rules can stop a deletion: rows generated by the fixed due date rule can't be removed, and
// occurrences that update the title must be removed in reverse order of creation.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforeDelete()
{
    db::Query* h = Q_HistoricoOcorrencia;
    // All three signs must be present: a linked entry invoice, origin 'A' and an observation that
    // begins with exactly "(CVF)". The same mark further along in the text doesn't count.
    if (!h->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->IsNull()
        && h->FieldByName(QStringLiteral("ORIGEM"))->AsString() == QLatin1String("A")
        && h->FieldByName(QStringLiteral("OBSERVACAO"))->AsString().left(5) == QLatin1String("(CVF)"))
        recusa(QStringLiteral("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de "
                              "Vencimento em dias Fixo. Por favor verifique."),
               ui::mtError);
    const QVariant atualiza =
        valorConsulta(QStringLiteral("SELECT /*PRG #4044*/ atualiza_titulo FROM talvo_fin.ocorrencia_pagar WHERE "
                                     "id_ocorrencia_pagar = :id_ocorrencia"),
                      {{QStringLiteral("id_ocorrencia"), h->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR"))->Value()}});
    // Types that don't update the title can be deleted in any order, so the date check is skipped
    // for them.
    if (atualiza.toInt() != 1)
        return;
    // Only occurrences that update this title compete for the latest date. With updating ones at
    // 10:00 and 11:00 and another kind at 12:00, the maximum is 11:00: the 11:00 row can go, and
    // the 10:00 row is refused until it has.
    const QVariant ultima = valorConsulta(
        QStringLiteral("SELECT /*PRG #4044*/ MAX(h.data_criacao) ult_data_criacao FROM talvo_fin.historico_ocorrencia h, "
                       "talvo_fin.ocorrencia_pagar o WHERE h.id_ocorrencia_pagar = o.id_ocorrencia_pagar AND "
                       "o.atualiza_titulo = 1 AND h.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
        {{QStringLiteral("sequencial_titulo_pagar"), chave()}});
    // Rows are compared by creation time and not by id, so two updating occurrences with the same
    // latest time both pass.
    if (ultima.toDateTime() != h->FieldByName(QStringLiteral("DATA_CRIACAO"))->AsDateTime())
        recusa(QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do "
                              "titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada "
                              "deverá ser a primeira a ser excluída."),
               ui::mtError);
}

void TF_Titulo_Pagar_Detalhe::DBGrid4CellClick(QObject*)
{
    db::Query* h = Q_HistoricoOcorrencia;
    // The index follows the order given to SetColumns. Clicks on other columns, or on a list that
    // is closed or empty, do nothing.
    if (DBGrid4->SelectedIndex() != 4 || !h->Active() || h->IsEmpty())
        return;
    const QString observacao = h->FieldByName(QStringLiteral("OBSERVACAO_MOSTRAR"))->AsString();
    if (observacao.isEmpty())
        return;
    // The window lives only for this call and shows the shortened text, so at most 250 characters
    // of the observation appear.
    TF_Titulo_Pagar_Ocorrencia janela;
    janela.mObservacao->Lines().Add(observacao);
    janela.ShowModal();
    if (h->State() == db::dsBrowse)
        h->Edit();
}

} // namespace talvo::finance::payables
