/*
 * Runs the entry of one occurrence: typing or picking a kind code ends in DBEdit1Exit, which reads
 * the kind from the database, checks the user's permission and prepares the complement edit to
 * suit the kind. The complement edit is not tied to a field, so VuvoduMaskEdit1Change carries its
 * text into COMPLEMENTO while the row is being edited. The bound controls work through the title
 * editor's occurrence data source, and the handlers reach the row through MainTable. The picker
 * applies the same permission function as the exit check, so a kind it offers is expected to pass.
 * A small second form holds a read-only memo.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "finance/payables/DetalheApoio.h"
#include "finance/payables/EditorTituloPagar.h"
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

namespace {

// The colours the complement edit takes: clWindow free, clBtnFace fixed, clMenu none.
const QColor kJanela(0xFF, 0xFF, 0xFF);
const QColor kBotao(0xF0, 0xF0, 0xF0);
const QColor kMenu(0xF0, 0xF0, 0xF0);

// Changes only the Base role on a copy of the widget's palette, so its text and selection colours
// stay as they were.
void pinta(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

} // namespace

// A code without a row, or a null code (in SQL nothing equals NULL), returns the default struct.
// Its permissao_usuario is 0 as well, so callers have to test existe first or an unknown code
// would look like a refused one.
TipoOcorrenciaPagar LeTipoOcorrenciaPagar(const QVariant& codigo)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT /*PRG #4044*/ tipo_complemento, descricao, campo_modificacao,"),
                      QStringLiteral("       complemento tem_complemento,"),
                      QStringLiteral("       talvo_fin.pkg_ocorrencia_pagar.permissao_usuario(id_ocorrencia_pagar) "
                                     "permissao_usuario"),
                      QStringLiteral("  FROM talvo_fin.ocorrencia_pagar"),
                      QStringLiteral(" WHERE id_ocorrencia_pagar = :codigo")});
    q.ParamByName(QStringLiteral("codigo"))->SetValue(codigo);
    q.Open();
    TipoOcorrenciaPagar t;
    if (q.IsEmpty())
        return t;
    t.existe = true;
    t.tipo_complemento = q.FieldByName(QStringLiteral("TIPO_COMPLEMENTO"))->AsString();
    t.descricao = q.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    t.campo_modificacao = q.FieldByName(QStringLiteral("CAMPO_MODIFICACAO"))->AsString();
    t.tem_complemento = q.FieldByName(QStringLiteral("TEM_COMPLEMENTO"))->AsInteger();
    t.permissao_usuario = q.FieldByName(QStringLiteral("PERMISSAO_USUARIO"))->AsInteger();
    return t;
}

QString MensagemSemPermissaoOcorrencia(const QString& descricao)
{
    return QStringLiteral("Operação não permitida! Usuário: \"") + frame::UsuarioBanco()
        + QStringLiteral("\", não tem permissão na oocorrencia a pagar: \"") + descricao
        + QStringLiteral("\".  Por favor, verifique!");
}

// ---- the occurrence editor ----

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(EditorTituloPagar* editor)
    : framework::TF_DetailGrid2(nullptr), editor_(editor)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Ocorrencia"));
    SetCaption(QStringLiteral("Detalhes Ocorrências"));
    // The data source belongs to the editor and is only borrowed here. Together with editor_,
    // which DBEdit1Exit follows to reach the title, this means the editor has to outlive the form.
    dataaware::DataSource* ds = editor->fonteOcorrencias();
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    VuvoduDBDateTimeEdit1 = new dataaware::TDBDateEdit(corpo);
    VuvoduDBDateTimeEdit1->setObjectName(QStringLiteral("VuvoduDBDateTimeEdit1"));
    VuvoduDBDateTimeEdit1->SetDataSource(ds);
    VuvoduDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    DBEdit1 = new dataaware::TDBEdit(corpo);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->SetDataSource(ds);
    DBEdit1->SetDataField(QStringLiteral("ID_OCORRENCIA_PAGAR"));
    b_ocorrencia = new dataaware::TSpeedButton(QStringLiteral("b_ocorrencia"), QStringLiteral("..."), QString(), corpo);
    DBText3 = texto(corpo, "DBText3", ds, "DESCRICAO_OCORRENCIA");
    VuvoduMaskEdit1 = new dataaware::TMaskEdit(QStringLiteral("VuvoduMaskEdit1"), corpo);
    DBMemo1 = new dataaware::TDBMemo(corpo);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    g->addWidget(new QLabel(QStringLiteral("Data"), corpo), 0, 0);
    g->addWidget(VuvoduDBDateTimeEdit1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Ocorrência"), corpo), 1, 0);
    g->addWidget(DBEdit1, 1, 1);
    g->addWidget(b_ocorrencia, 1, 2);
    g->addWidget(DBText3, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Complemento"), corpo), 2, 0);
    g->addWidget(VuvoduMaskEdit1, 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Observação"), corpo), 3, 0, Qt::AlignTop);
    g->addWidget(DBMemo1, 3, 1, 1, 3);
    g->setColumnStretch(3, 1);
    formLayout()->addWidget(corpo, 1);
    b_ocorrencia->OnClick = [this](QObject* s) { b_ocorrenciaClick(s); };
    f3(*DBEdit1, b_ocorrencia);
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    VuvoduMaskEdit1->OnChange = [this](QObject* s) { VuvoduMaskEdit1Change(s); };
    resize(520, 300);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(QObject* Sender)
{
    // Set ahead of the inherited FormShow so that the base code already finds it there.
    FirstTabField = VuvoduDBDateTimeEdit1;
    TF_DetailGrid2::FormShow(Sender);
    // The server's date is taken with the time cut to midnight, so 14:35 on a given day is stored
    // as 00:00 of that day. The date edit is disabled below, which leaves this value as the row's
    // date.
    const QDateTime hoje(frame::DataServidor().date(), QTime(0, 0));
    if (editando(MainTable))
        MainTable->FieldByName(QStringLiteral("DATA"))->SetAsDateTime(hoje);
    VuvoduDBDateTimeEdit1->setEnabled(false);
    // The form is reused and this edit is not bound, so mask and text from the previous occurrence
    // would otherwise still be showing.
    VuvoduMaskEdit1->SetEditMask(QString());
    VuvoduMaskEdit1->clear();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick(QObject* Sender)
{
    focaSePuder(DBEdit1);
    TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick(QObject*)
{
    DBEdit1->setFocus(Qt::OtherFocusReason);
    framework::TF_PesquisaGlobal& p = *framework::F_PesquisaGlobal;
    // The search form is a shared global, so the SQL of its last use must go before new lines are
    // added.
    p.Query->SQL().Clear();
    p.Query->SQL().Add(QStringLiteral("SELECT /*PRG #4044*/ descricao \"Descrição\", id_ocorrencia_pagar \"Código\""));
    p.Query->SQL().Add(QStringLiteral("  FROM talvo_fin.ocorrencia_pagar"));
    p.Query->SQL().Add(QStringLiteral(" WHERE descricao like :wordsearch"));
    p.Query->SQL().Add(QStringLiteral("   AND talvo_fin.pkg_ocorrencia_pagar.permissao_usuario(id_ocorrencia_pagar) = 1"));
    // Matches the position of id_ocorrencia_pagar in the SELECT, since the result is stored in
    // ID_OCORRENCIA_PAGAR. Reordering the columns means changing this number too.
    p.ResultField = 2;
    p.WordSearch = true;
    const QVariant escolha = p.Open();
    if (escolha.isNull())
        return;
    if (!editando(MainTable))
        MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR"))->SetValue(escolha);
    // Setting the field in code does not leave the edit, so the exit logic is called by hand to
    // fill the description and prepare the complement. If it aborts, the exception passes through
    // this handler as well.
    DBEdit1Exit(DBEdit1);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit(QObject*)
{
    db::Query* h = MainTable;
    if (!h || !h->Active())
        return;
    const TipoOcorrenciaPagar k = LeTipoOcorrenciaPagar(h->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR"))->Value());
    db::Field* complemento = h->FieldByName(QStringLiteral("COMPLEMENTO"));
    db::Field* descricao = h->FieldByName(QStringLiteral("DESCRICAO_OCORRENCIA"));
    // An unknown code is not refused here: the description is blanked if the row is being edited,
    // and the complement keeps its value and state.
    if (!k.existe) {
        if (editando(h))
            descricao->Clear();
        return;
    }
    complemento->SetEditMask(QString());
    // The focus goes back to the code and the exception ends the handler, so a refused kind gets
    // neither its description nor a complement into the row.
    if (k.permissao_usuario == 0) {
        ui::MessageDlg(MensagemSemPermissaoOcorrencia(k.descricao), ui::mtError, {ui::mbOK});
        DBEdit1->setFocus(Qt::OtherFocusReason);
        throw ui::SilentAbort();
    }
    // Edit mode has to be on before the steps below: they write fields directly, and
    // VuvoduMaskEdit1Change ignores text that arrives while the dataset is not being edited.
    if (!editando(h))
        h->Edit();
    db::Query* t = editor_->tituloEditado();
    if (k.tem_complemento == 1) {
        VuvoduMaskEdit1->setEnabled(true);
        pinta(VuvoduMaskEdit1, kJanela);
        // In Delphi mask syntax 9 is an optional digit, 0 a required one, and the 0 between the
        // semicolons keeps the slashes out of the text, so 05/03/2024 reads as 05032024.
        if (k.tipo_complemento == QLatin1String("D")) {
            VuvoduMaskEdit1->SetEditMask(QStringLiteral("!99/99/0000;0;"));
        } else if (k.tipo_complemento == QLatin1String("C")) {
            VuvoduMaskEdit1->SetEditMask(QString());
            // U and R start from a value of the title that the user can still change, and G fixes
            // the text to a dot. With another code the edit stays open with the text it already
            // had.
            if (k.campo_modificacao == QLatin1String("U")) {
                VuvoduMaskEdit1->SetText(t->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString());
            } else if (k.campo_modificacao == QLatin1String("R")) {
                VuvoduMaskEdit1->SetText(t->FieldByName(QStringLiteral("NUMERO_TITULO_BANCO"))->AsString());
            } else if (k.campo_modificacao == QLatin1String("G")) {
                VuvoduMaskEdit1->SetText(QStringLiteral("."));
                VuvoduMaskEdit1->setEnabled(false);
                pinta(VuvoduMaskEdit1, kBotao);
            }
        } else if (k.tipo_complemento == QLatin1String("V")) {
            // Written straight to the field because the user types nothing for this type; the
            // edit's own text is left alone.
            complemento->SetAsString(QStringLiteral("."));
            VuvoduMaskEdit1->setEnabled(false);
        }
    } else {
        complemento->SetAsString(QStringLiteral("."));
        VuvoduMaskEdit1->setEnabled(false);
        pinta(VuvoduMaskEdit1, kMenu);
    }
    descricao->SetAsString(k.descricao);
}

// Does nothing outside edit mode, so clearing or presetting the edit on a row that is only being
// viewed cannot alter it.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::VuvoduMaskEdit1Change(QObject*)
{
    db::Query* h = MainTable;
    if (!h || !editando(h))
        return;
    h->FieldByName(QStringLiteral("COMPLEMENTO"))->SetAsString(VuvoduMaskEdit1->Text());
}

// Only builds the empty viewer; the text has to be put into the public mObservacao by the code
// that opens the form.
TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(QWidget* parent) : framework::TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Ocorrencia"));
    SetCaption(QStringLiteral("Observação"));
    mObservacao = new dataaware::TMemo(QStringLiteral("mObservacao"), this);
    mObservacao->SetReadOnly(true);
    mObservacao->Lines().Clear();
    formLayout()->addWidget(mObservacao, 1);
    resize(480, 260);
}

} // namespace talvo::finance::payables
