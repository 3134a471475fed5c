/*
 * Edits one row that maps a text of a bank statement to a credit history and a debit history. The
 * controls are bound to Q_HistConcBanco of the bank form, so typing goes into that row, while the
 * handlers change it through MainTable. Both codes take the same path: the button or F3 opens a
 * search that writes the code, and the check that also runs on leaving the field confirms that the
 * code exists and has the right type before its description is filled in. A failed check returns
 * the focus to the field and ends in ui::Abort.
 */
#include "finance/receivables/banks/U_Banco_Detalhe_Extrato_Bancario.h"

#include "finance/receivables/banks/U_Banco.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QLabel>

namespace talvo::finance {

namespace {

// Reads the narrow literal as UTF-8, which the accented captions need; the Latin-1 conversions
// below are given plain ASCII names.
QString S(const char* texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

// Takes the pointer of banco->Q_HistConcBanco while building, so the bank form must have created
// that dataset before it opens this one.
TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario(TF_Banco_Detalhe* banco)
    : framework::TF_DetailGrid2(banco)
{
    setObjectName(QStringLiteral("F_Banco_Detalhe_Extrato_Bancario"));
    SetCaption(S("Banco Extrato Bancário"));
    DS_HistConcBanco = new dataaware::DataSource(this);
    DS_HistConcBanco->setObjectName(QStringLiteral("DS_HistConcBanco"));
    DS_HistConcBanco->SetDataSet(banco->Q_HistConcBanco);
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    auto edit = [&](const char* nome, const char* campo) {
        auto* e = new dataaware::TDBEdit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(DS_HistConcBanco);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };
    auto texto = [&](const char* nome, const char* campo) {
        auto* t = new dataaware::TDBText(QString::fromLatin1(nome), corpo);
        t->SetDataSource(DS_HistConcBanco);
        t->SetDataField(QString::fromLatin1(campo));
        return t;
    };
    DBEdit1 = edit("DBEdit1", "HISTORICO_CORRESPONDENTE");
    DBEdit1->SetCharCase(dataaware::ecUpperCase);
    DBEdit2 = edit("DBEdit2", "CODIGO_HISTORICO_BANCARIO");
    DBEdit2->setMaximumWidth(90);
    b_banco = new dataaware::TSpeedButton(QStringLiteral("b_banco"), QStringLiteral("..."), QString(), corpo);
    DBText1 = texto("DBText1", "DESC_HIST_CRE");
    DBEdit3 = edit("DBEdit3", "CODIGO_HISTORICO_BANCARIO_DEB");
    DBEdit3->setMaximumWidth(90);
    b_bancoDeb = new dataaware::TSpeedButton(QStringLiteral("b_bancoDeb"), QStringLiteral("..."), QString(), corpo);
    DBText2 = texto("DBText2", "DESC_HIST_DEB");
    DBCheckBox1 = new dataaware::TDBCheckBox(corpo);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox1->setText(QStringLiteral("Atualiza Extrato"));
    DBCheckBox1->SetDataSource(DS_HistConcBanco);
    DBCheckBox1->SetDataField(QStringLiteral("ATUALIZA_EXTRATO"));
    DBCheckBox1->SetValueChecked(QStringLiteral("1"));
    DBCheckBox1->SetValueUnchecked(QStringLiteral("0"));
    DBRadioGroup1 = new dataaware::TDBRadioGroup(corpo);
    DBRadioGroup1->setObjectName(QStringLiteral("DBRadioGroup1"));
    DBRadioGroup1->setTitle(QStringLiteral("Forma Busca"));
    // Captions and stored values pair up by position: "Texto Exato" stores "0" and "Texto Iniciado
    // Por" stores "1". Reordering one list without the other changes what existing rows mean.
    DBRadioGroup1->SetItems({QStringLiteral("Texto Exato"), QStringLiteral("Texto Iniciado Por")});
    DBRadioGroup1->SetValues({QStringLiteral("0"), QStringLiteral("1")});
    DBRadioGroup1->SetColumns(2);
    DBRadioGroup1->SetDataSource(DS_HistConcBanco);
    DBRadioGroup1->SetDataField(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO"));
    g->addWidget(new QLabel(S("Descrição"), corpo), 0, 0);
    g->addWidget(DBEdit1, 0, 1, 1, 3);
    g->addWidget(new QLabel(S("Histórico Bancário Crédito"), corpo), 1, 0);
    g->addWidget(DBEdit2, 1, 1);
    g->addWidget(b_banco, 1, 2);
    g->addWidget(DBText1, 1, 3);
    g->addWidget(new QLabel(S("Histórico Bancário Débito"), corpo), 2, 0);
    g->addWidget(DBEdit3, 2, 1);
    g->addWidget(b_bancoDeb, 2, 2);
    g->addWidget(DBText2, 2, 3);
    g->addWidget(DBCheckBox1, 3, 1, 1, 3);
    g->addWidget(DBRadioGroup1, 4, 0, 1, 4);
    g->setColumnStretch(3, 1);
    g->setRowStretch(5, 1);
    formLayout()->addWidget(corpo, 1);
    // The wrapped handlers can end in ui::Abort, so each one runs inside ui::guarded instead of
    // being assigned bare.
    auto guarda = [this](std::function<void()> f) { return [this, f](QObject*) { ui::guarded(this, f); }; };
    b_banco->OnClick = guarda([this] { b_bancoClick(); });
    b_bancoDeb->OnClick = guarda([this] { b_bancoDebClick(); });
    DBEdit2->OnExit = guarda([this] { DBEdit2Exit(DBEdit2); });
    DBEdit3->OnExit = guarda([this] { DBEdit3Exit(DBEdit3); });
    // F3 goes through the button, so keyboard and mouse share one path and the same guard.
    DBEdit2->OnKeyDown = [this](QObject*, ui::Word& key, ui::TShiftState) {
        if (key == ui::VK_F3)
            b_banco->Click();
    };
    DBEdit3->OnKeyDown = [this](QObject*, ui::Word& key, ui::TShiftState) {
        if (key == ui::VK_F3)
            b_bancoDeb->Click();
    };
    FirstTabField = DBEdit1;
    resize(560, 260);
}

void TF_Banco_Detalhe_Extrato_Bancario::FormShow(QObject* Sender)
{
    // The base runs first so that the focus set afterwards is the one that stays.
    TF_DetailGrid2::FormShow(Sender);
    DBEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Banco_Detalhe_Extrato_Bancario::B_NovoClick(QObject* Sender)
{
    TF_DetailGrid2::B_NovoClick(Sender);
    DBEdit1->setFocus(Qt::OtherFocusReason);
}

// Lets the user pick a history of one type and writes its code into `campo`. It then runs the
// check for that field at once, so the description appears without waiting for the focus to leave.
void TF_Banco_Detalhe_Extrato_Bancario::pesquisaHistorico(const QString& tipo, dataaware::TDBEdit* edit,
                                                          const QString& campo)
{
    framework::TF_PesquisaGlobal pesquisa(this);
    // `tipo` becomes part of the SQL text instead of a parameter; the two button handlers pass the
    // constants C and D.
    pesquisa.Query->SQL().setLines({
        QStringLiteral("SELECT /*PRG# 3467*/ H.DESCRICAO \"Descrição\", H.CODIGO_HISTORICO \"Código\""),
        QStringLiteral("  FROM TALVO_FIN.HISTORICO_BANCARIO H, TALVO_FIN.ESPECIE_MOVIMENTO E"),
        QStringLiteral(" WHERE E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO"),
        QStringLiteral("   AND E.TIPO = '") + tipo + QStringLiteral("'"),
        QStringLiteral("   AND H.DESCRICAO LIKE :WordSearch"),
    });
    // Columns count from 1: the description is 1 and the code, which is what goes into the row, is
    // 2.
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = true;
    const QVariant r = pesquisa.Open();
    // Without a choice the row keeps its values and the table is not put into edit.
    if (r.isNull())
        return;
    // A row already being inserted or edited keeps its state; from browse the table has to enter
    // edit before a field can be set.
    if (MainTable->State() == db::dsBrowse)
        MainTable->Edit();
    MainTable->FieldByName(campo)->SetValue(r);
    edit->setFocus(Qt::OtherFocusReason);
    // The code must be in the field by now, because the check reads it from there and not from the
    // search result.
    if (edit == DBEdit2)
        DBEdit2Exit(edit);
    else
        DBEdit3Exit(edit);
}

void TF_Banco_Detalhe_Extrato_Bancario::b_bancoClick()
{
    pesquisaHistorico(QStringLiteral("C"), DBEdit2, QStringLiteral("CODIGO_HISTORICO_BANCARIO"));
}

void TF_Banco_Detalhe_Extrato_Bancario::b_bancoDebClick()
{
    pesquisaHistorico(QStringLiteral("D"), DBEdit3, QStringLiteral("CODIGO_HISTORICO_BANCARIO_DEB"));
}

// Checks a typed or chosen code in two steps, existence and then type, and fills in the
// description last. A rejected code therefore never gets a new description.
void TF_Banco_Detalhe_Extrato_Bancario::verificaHistorico(dataaware::TDBEdit* edit, const QString& campo,
                                                          const QString& descricao, const QString& tipo,
                                                          const QString& mensagem)
{
    // Leaving the field while merely browsing changes nothing and shows no message.
    if (MainTable->State() != db::dsInsert && MainTable->State() != db::dsEdit)
        return;
    db::Field* codigo = MainTable->FieldByName(campo);
    // An empty code is accepted, but the description of the previous code has to go with it.
    if (codigo->IsNull() || edit->text().trimmed().isEmpty()) {
        MainTable->FieldByName(descricao)->Clear();
        return;
    }
    // A null description is taken to mean that the code does not exist.
    const QVariant nome = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.HISTORICO_BANCARIO"), QStringLiteral("DESCRICAO"),
                                                  QStringLiteral("CODIGO_HISTORICO"), QString(), codigo->Value());
    if (nome.isNull()) {
        ui::MessageDlg(S("Histórico Bancário Inexistente."), ui::mtInformation, ui::MsgDlgButtons{ui::mbOK});
        edit->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    }
    // The type sits on the movement species, not on the history, hence the second query with its
    // join.
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        QStringLiteral("SELECT E.TIPO /*PRG# 3467*/"),
        QStringLiteral("  FROM TALVO_FIN.HISTORICO_BANCARIO H, TALVO_FIN.ESPECIE_MOVIMENTO E"),
        QStringLiteral(" WHERE E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO"),
        QStringLiteral("   AND H.CODIGO_HISTORICO = :CODIGO_HISTORICO"),
    });
    q.ParamByName(QStringLiteral("CODIGO_HISTORICO"))->SetValue(codigo->Value());
    q.Open();
    // IsEmpty comes first because Fields()[0] needs a row. A code whose species has TIPO "D",
    // typed into the credit field, is compared with "C" and refused.
    if (q.IsEmpty() || q.Fields()[0]->AsString() != tipo) {
        ui::MessageDlg(mensagem, ui::mtInformation, ui::MsgDlgButtons{ui::mbOK});
        edit->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    }
    MainTable->FieldByName(descricao)->SetValue(nome);
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit2Exit(QObject*)
{
    verificaHistorico(DBEdit2, QStringLiteral("CODIGO_HISTORICO_BANCARIO"), QStringLiteral("DESC_HIST_CRE"),
                      QStringLiteral("C"), S("Histórico Bancário não é do tipo 'Crédito'."));
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit3Exit(QObject*)
{
    verificaHistorico(DBEdit3, QStringLiteral("CODIGO_HISTORICO_BANCARIO_DEB"), QStringLiteral("DESC_HIST_DEB"),
                      QStringLiteral("D"), S("Histórico Bancário não é do tipo 'Débito'."));
}

} // namespace talvo::finance
