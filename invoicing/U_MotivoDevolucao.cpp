/*
 * Shows the return reasons of one status, active or inactive, and hands adding, changing and
 * deleting to an editor window that works on the very same query. The constructor builds the query
 * with its write statements, then the controls, and creates the editor near the end because the
 * editor binds to that query. Showing the window, clicking the status switch and really closing
 * the editor lead to AbreMotivos, which reopens the list. Two query hooks keep a row complete: one
 * fills a new row, the other renews its Sim/Não texts before a post.
 */
#include "invoicing/U_MotivoDevolucao.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "invoicing/U_MotivoDevolucaoDetalhe.h"
#include "platform/ui/Guard.h"

#include <QVBoxLayout>

namespace talvo::invoicing {

TF_MotivoDevolucao::TF_MotivoDevolucao(QWidget* parent) : framework::TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_MotivoDevolucao"));
    SetCaption(QStringLiteral("Motivo Devolução"));

    Q_MotivoDevolucao = new db::Query(this);
    Q_MotivoDevolucao->setObjectName(QStringLiteral("Q_MotivoDevolucao"));
    Q_MotivoDevolucao->SetDatabase(&frame::Data_Base());
    Q_MotivoDevolucao->SetCachedUpdates(true);
    // The two DECODE columns turn 0 into Não and every other value, NULL included, into Sim. The
    // server computes them, so they do not follow a local edit; Q_MotivoDevolucaoBeforePost sets
    // them again for that reason.
    Q_MotivoDevolucao->SQL().setLines({
        QStringLiteral("SELECT /*PRG#5134*/"),
        QStringLiteral("       M.CODIGO_MOTIVO_DEVOLUCAO_VENDA,"),
        QStringLiteral("       M.DESCRICAO,"),
        QStringLiteral("       M.QUEBRA_PESO,"),
        QStringLiteral("       M.CONFIRMAR_MOTIVO,"),
        QStringLiteral("       M.ID_SETOR_OCORRENCIA_DEVOLUCAO,"),
        QStringLiteral("       M.ATIVO,"),
        QStringLiteral("       M.GERA_ENTRADA_ESTOQUE,"),
        QStringLiteral("       M.EFETUA_ABATIMENTO_TITULO,"),
        QStringLiteral("       M.CODIGO_BAIXA_DEVOLUCAO,"),
        QStringLiteral("       M.DEDUZIR_COTA_VENDA,"),
        QStringLiteral("       M.GERA_DEBITO_COMISSAO_AGENTE,"),
        QStringLiteral("       M.INSTRUCAO_COBRANCA_COM_ENVIO,"),
        QStringLiteral("       M.INSTRUCAO_COBRANCA_SEM_ENVIO,"),
        QStringLiteral("       DECODE(M.QUEBRA_PESO, 0, 'Não', 'Sim') DESCRICAO_QUEBRA_PESO,"),
        QStringLiteral("       DECODE(M.CONFIRMAR_MOTIVO, 0, 'Não', 'Sim') DESCRICAO_CONFIRMAR"),
        QStringLiteral("  FROM TALVO_VEN.MOTIVO_DEVOLUCAO_VENDA M"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral(" WHERE M.ATIVO = :ATIVO"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral(" ORDER BY M.CODIGO_MOTIVO_DEVOLUCAO_VENDA"),
    });
    // Bound already here so that an opening before AbreMotivos has run finds a value, and one that
    // matches the first position of the switch.
    Q_MotivoDevolucao->ParamByName(QStringLiteral("ATIVO"))->SetAsInteger(1);
    Upd_MotivoDevolucao = new db::UpdateSQL(this);
    Upd_MotivoDevolucao->setObjectName(QStringLiteral("Upd_MotivoDevolucao"));
    // Writes back only the five columns the editor can change. The other columns of the SELECT,
    // such as GERA_ENTRADA_ESTOQUE, are read but not stored from here, and the code itself is only
    // used to find the row.
    Upd_MotivoDevolucao->ModifySQL().setLines({
        QStringLiteral("UPDATE TALVO_VEN.MOTIVO_DEVOLUCAO_VENDA"),
        QStringLiteral("   SET DESCRICAO = :DESCRICAO,"),
        QStringLiteral("       QUEBRA_PESO = :QUEBRA_PESO,"),
        QStringLiteral("       CONFIRMAR_MOTIVO = :CONFIRMAR_MOTIVO,"),
        QStringLiteral("       ID_SETOR_OCORRENCIA_DEVOLUCAO = :ID_SETOR_OCORRENCIA_DEVOLUCAO,"),
        QStringLiteral("       ATIVO = :ATIVO"),
        QStringLiteral(" WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA"),
    });
    // Columns left out of this list get the table's defaults, or NULL, when a reason is added.
    Upd_MotivoDevolucao->InsertSQL().setLines({
        QStringLiteral("INSERT INTO TALVO_VEN.MOTIVO_DEVOLUCAO_VENDA"),
        QStringLiteral("  (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, QUEBRA_PESO, CONFIRMAR_MOTIVO,"),
        QStringLiteral("   ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (:CODIGO_MOTIVO_DEVOLUCAO_VENDA, :DESCRICAO, :QUEBRA_PESO, :CONFIRMAR_MOTIVO,"),
        QStringLiteral("   :ID_SETOR_OCORRENCIA_DEVOLUCAO, :ATIVO)"),
    });
    Upd_MotivoDevolucao->DeleteSQL().setLines({
        QStringLiteral("DELETE FROM TALVO_VEN.MOTIVO_DEVOLUCAO_VENDA"),
        QStringLiteral(" WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA"),
    });
    Q_MotivoDevolucao->SetUpdateObject(Upd_MotivoDevolucao);
    Q_MotivoDevolucao->AfterInsert = [this](db::DataSet& d) { Q_MotivoDevolucaoAfterInsert(d); };
    Q_MotivoDevolucao->BeforePost = [this](db::DataSet& d) { Q_MotivoDevolucaoBeforePost(d); };
    DS_MotivoDevolucao = new dataaware::DataSource(this);
    DS_MotivoDevolucao->setObjectName(QStringLiteral("DS_MotivoDevolucao"));
    DS_MotivoDevolucao->SetDataSet(Q_MotivoDevolucao);
    DS_MotivoDevolucao->SetAutoEdit(false);

    rdgAtivos = new dataaware::TRadioGroup(QStringLiteral("rdgAtivos"), QString(),
                                {QStringLiteral("Ativo"), QStringLiteral("Inativo")}, 2, this);
    // Set before OnClick is assigned further down, so choosing the first position does not reopen
    // the query during construction.
    rdgAtivos->SetItemIndex(0);
    rdgAtivos->setMaximumWidth(240);
    DBGrid1 = new dataaware::TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_MotivoDevolucao);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize
                        | dataaware::dgRowSelect | dataaware::dgAlwaysShowSelection);
    DBGrid1->SetColumns({
        {QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), QStringLiteral("Código")},
        {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")},
        {QStringLiteral("DESCRICAO_QUEBRA_PESO"), QStringLiteral("Quebra de Peso")},
        {QStringLiteral("DESCRICAO_CONFIRMAR"), QStringLiteral("Confirmar Motivo")},
    });
    auto* corpo = new QWidget(this);
    auto* coluna = new QVBoxLayout(corpo);
    coluna->setContentsMargins(6, 4, 6, 6);
    coluna->addWidget(rdgAtivos);
    coluna->addWidget(DBGrid1, 1);
    formLayout()->addWidget(corpo, 1);
    B_Print->SetEnabled(true);

    MainTable = Q_MotivoDevolucao;
    // B_NovoClick is not an override, unlike the change, delete and print handlers, so it has to
    // be attached to the button by hand.
    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    DBGrid1->OnDblClick = [this](QObject* s) { B_AlteraClick(s); };
    DBGrid1->OnTitleClick = [this](dataaware::TColumn* c) { ui::guarded([&] { OnCliqueTitulo(c); }); };
    rdgAtivos->OnClick = [this](QObject* s) { rdgAtivosClick(s); };
    try {
        F_MotivoDevolucaoDetalhe = new TF_MotivoDevolucaoDetalhe(this);
    } catch (const std::exception&) {
        F_MotivoDevolucaoDetalhe = nullptr;
    }
    resize(620, 420);
}

TF_MotivoDevolucao::~TF_MotivoDevolucao()
{
    // The editor's data source points at this window's query, so the editor goes first, while the
    // query still exists.
    delete F_MotivoDevolucaoDetalhe;
}

// The second opening is the one that counts: AbreMotivos binds the position the switch has now,
// which may be Inativo when the window is shown again.
void TF_MotivoDevolucao::FormShow(QObject* Sender)
{
    TF_EntryGrid2::FormShow(Sender);
    AbreMotivos();
}

// Closes first, because a new parameter value takes effect only when the query is opened again.
// Position 1 of the switch binds ATIVO = 0; any other position, including none chosen, binds 1.
void TF_MotivoDevolucao::AbreMotivos()
{
    Q_MotivoDevolucao->Close();
    Q_MotivoDevolucao->ParamByName(QStringLiteral("ATIVO"))->SetAsInteger(rdgAtivos->ItemIndex() == 1 ? 0 : 1);
    Q_MotivoDevolucao->Open();
}

void TF_MotivoDevolucao::rdgAtivosClick(QObject*)
{
    AbreMotivos();
    DBGrid1->setFocus(Qt::OtherFocusReason);
}

// The row is added to the list's own query, so Q_MotivoDevolucaoAfterInsert supplies its code and
// defaults.
void TF_MotivoDevolucao::B_NovoClick(QObject*)
{
    F_MotivoDevolucaoDetalhe->NovoRegistro(MainTable);
}

// The inherited handler runs first; if it throws, the editor is not opened.
void TF_MotivoDevolucao::B_AlteraClick(QObject* Sender)
{
    TF_EntryGrid2::B_AlteraClick(Sender);
    F_MotivoDevolucaoDetalhe->AlteraRegistro(MainTable);
}

void TF_MotivoDevolucao::B_ExcluiClick(QObject* Sender)
{
    TF_EntryGrid2::B_ExcluiClick(Sender);
    F_MotivoDevolucaoDetalhe->ExcluiRegistro(MainTable);
}

void TF_MotivoDevolucao::B_PrintClick(QObject* Sender)
{
    // Must be set before the inherited handler runs, since that call is given no grid of its own.
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick(Sender);
}

// Gives a new reason its code from the sequence and its starting values: no weight loss,
// confirmation required, active. The two texts are set by hand because the server has not computed
// them for a row that it does not hold yet. A reason saved as active while the switch stands on
// Inativo is not in the list after the next AbreMotivos.
void TF_MotivoDevolucao::Q_MotivoDevolucaoAfterInsert(db::DataSet& DataSet)
{
    DataSet.FieldByName(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"))
        ->SetAsLargeInt(frame::ProximoValorSequencia(QStringLiteral("Talvo_Ven.Sq_Motivo_Devolucao_Venda")));
    DataSet.FieldByName(QStringLiteral("QUEBRA_PESO"))->SetAsInteger(0);
    DataSet.FieldByName(QStringLiteral("CONFIRMAR_MOTIVO"))->SetAsInteger(1);
    DataSet.FieldByName(QStringLiteral("DESCRICAO_CONFIRMAR"))->SetAsString(QStringLiteral("Sim"));
    DataSet.FieldByName(QStringLiteral("DESCRICAO_QUEBRA_PESO"))->SetAsString(QStringLiteral("Não"));
    DataSet.FieldByName(QStringLiteral("ATIVO"))->SetAsInteger(1);
}

// Keeps the two display texts in step with their numbers without asking the server again: changing
// QUEBRA_PESO from 0 to 1 turns Não into Sim in the grid at the post. Neither text is part of the
// update or insert statement.
void TF_MotivoDevolucao::Q_MotivoDevolucaoBeforePost(db::DataSet& DataSet)
{
    auto simNao = [](const db::Field* f) { return f->AsInteger() != 0 ? QStringLiteral("Sim") : QStringLiteral("Não"); };
    DataSet.FieldByName(QStringLiteral("DESCRICAO_QUEBRA_PESO"))
        ->SetAsString(simNao(DataSet.FieldByName(QStringLiteral("QUEBRA_PESO"))));
    DataSet.FieldByName(QStringLiteral("DESCRICAO_CONFIRMAR"))
        ->SetAsString(simNao(DataSet.FieldByName(QStringLiteral("CONFIRMAR_MOTIVO"))));
}

} // namespace talvo::invoicing
