#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QTextCursor>

namespace talvo::finance {

namespace {

const QColor clWindow(Qt::white);
const QColor clMenu(240, 240, 240);
// The instruction's observation column holds 1024 characters.
constexpr int kMaxObservacao = 1024;

void pinta(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

} // namespace

TF_Titulo_Receber_Novo_Detalhe_Instrucao::TF_Titulo_Receber_Novo_Detalhe_Instrucao(TF_Titulo_Receber_Novo_Detalhe* editor,
                                                                                   dataaware::DataSource* fonte)
    : framework::TF_DetailGrid2(editor), editor_(editor)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Instrucao"));
    SetCaption(QStringLiteral("Detalhes Instrução"));
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    VuvoduDBDateTimeEdit1 = new dataaware::TDBDateEdit(corpo);
    VuvoduDBDateTimeEdit1->setObjectName(QStringLiteral("VuvoduDBDateTimeEdit1"));
    VuvoduDBDateTimeEdit1->SetDataSource(fonte);
    VuvoduDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    DBEdit1 = new dataaware::TDBEdit(corpo);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->SetDataSource(fonte);
    DBEdit1->SetDataField(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"));
    DBEdit1->setMaximumWidth(80);
    b_instrucao = new dataaware::TSpeedButton(QStringLiteral("b_instrucao"), QStringLiteral("..."), QString(), corpo);
    b_instrucao->setMaximumWidth(24);
    DBText3 = new dataaware::TDBText(QStringLiteral("DBText3"), corpo);
    DBText3->SetDataSource(fonte);
    DBText3->SetDataField(QStringLiteral("DESCRICAO"));
    DBEdit2 = new dataaware::TDBEdit(corpo);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->SetDataSource(fonte);
    DBEdit2->SetDataField(QStringLiteral("COMPLEMENTO"));
    DBMemo1 = new dataaware::TDBMemo(corpo);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->SetDataSource(fonte);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    g->addWidget(new QLabel(QStringLiteral("Data"), corpo), 0, 0);
    g->addWidget(VuvoduDBDateTimeEdit1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Instrução"), corpo), 1, 0);
    g->addWidget(DBEdit1, 1, 1);
    g->addWidget(b_instrucao, 1, 2);
    g->addWidget(DBText3, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Complemento"), corpo), 2, 0);
    g->addWidget(DBEdit2, 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Observação"), corpo), 3, 0, Qt::AlignTop);
    g->addWidget(DBMemo1, 3, 1, 1, 3);
    g->setColumnStretch(3, 1);
    formLayout()->addWidget(corpo, 1);
    FirstTabField = VuvoduDBDateTimeEdit1;

    // What goes past the column's size is dropped where it was typed or pasted,
    // so the save never meets a value too long for it.
    connect(DBMemo1, &QPlainTextEdit::textChanged, this, [this] {
        const int excesso = DBMemo1->toPlainText().size() - kMaxObservacao;
        if (excesso <= 0)
            return;
        QTextCursor c = DBMemo1->textCursor();
        const int fim = c.position() >= excesso ? c.position() : DBMemo1->toPlainText().size();
        c.setPosition(fim - excesso);
        c.setPosition(fim, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        DBMemo1->setTextCursor(c);
    });
    b_instrucao->OnClick = [this](QObject* s) { b_instrucaoClick(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    auto* atalho = new QAction(DBEdit1);
    atalho->setShortcut(QKeySequence(Qt::Key_F3));
    atalho->setShortcutContext(Qt::WidgetShortcut);
    DBEdit1->addAction(atalho);
    connect(atalho, &QAction::triggered, this, [this] {
        if (b_instrucao->isEnabled())
            b_instrucao->click();
    });
    resize(560, 300);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::Novo()
{
    MainTable->Append();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::B_NovoClick(QObject* Sender)
{
    if (DBEdit1->isEnabled() && DBEdit1->isVisible())
        DBEdit1->setFocus(Qt::OtherFocusReason);
    TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::habilita(QWidget* w, bool on)
{
    w->setEnabled(on);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow(QObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    const bool inserindo = MainTable->State() == db::dsInsert;
    for (QWidget* w : std::initializer_list<QWidget*>{VuvoduDBDateTimeEdit1, DBEdit1, DBEdit2, DBText3, b_instrucao})
        habilita(w, inserindo);
    const db::DataSetState titulo = editor_->Titulos()->Q_Titulo_Receber->State();
    if (titulo == db::dsInsert) {
        MainTable->FieldByName(QStringLiteral("DATA"))->SetValue(QDateTime(frame::DataServidor().date(), QTime(0, 0)));
        habilita(VuvoduDBDateTimeEdit1, false);
    } else if (titulo == db::dsEdit) {
        habilita(VuvoduDBDateTimeEdit1, false);
    }
    if (DBEdit1->isEnabled() && DBEdit1->isVisible())
        DBEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::b_instrucaoClick(QObject*)
{
    DBEdit1->setFocus(Qt::OtherFocusReason);
    framework::TF_PesquisaGlobal pesquisa(this);
    pesquisa.Query->SQL().setLines({
        QStringLiteral("SELECT IC.DESCRICAO \"Descrição\", IC.CODIGO_INSTRUCAO_COBRANCA \"Código\""),
        QStringLiteral("  FROM TALVO_FIN.INSTRUCAO_COBRANCA IC"),
        QStringLiteral(" WHERE NVL(IC.VISIVEL_TITULO_RECEBER, 0) = 1"),
        QStringLiteral("   AND TALVO_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(IC.CODIGO_INSTRUCAO_COBRANCA) = 1"),
        QStringLiteral("   AND UPPER(IC.DESCRICAO) LIKE :wordsearch"),
    });
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = true;
    const QVariant r = pesquisa.Open();
    if (r.isNull())
        return;
    MainTable->FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"))->SetValue(r);
    DBEdit1Exit(DBEdit1);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1Exit(QObject*)
{
    db::Query& q = *MainTable;
    db::Field* complemento = q.FieldByName(QStringLiteral("COMPLEMENTO"));
    const QVariant codigo = q.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"))->Value();
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty()) {
        complemento->Clear();
        return;
    }
    db::Query tipo;
    tipo.SetDatabase(&frame::Data_Base());
    tipo.SQL().setLines({QStringLiteral("SELECT TIPO_COMPLEMENTO, DESCRICAO, NVL(COMPLEMENTO, 0) COMPLEMENTO,"),
                         QStringLiteral("       TALVO_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) "
                                        "PERMISSAO_USUARIO"),
                         QStringLiteral("  FROM TALVO_FIN.INSTRUCAO_COBRANCA"),
                         QStringLiteral(" WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO"),
                         QStringLiteral("   AND NVL(VISIVEL_TITULO_RECEBER, 0) = 1")});
    tipo.ParamByName(QStringLiteral("CODIGO"))->SetValue(codigo);
    tipo.Open();
    if (tipo.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("A instrução de cobrança informada não é válida."), ui::mtError, {ui::mbOK});
        DBEdit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString descricao = tipo.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    if (tipo.FieldByName(QStringLiteral("PERMISSAO_USUARIO"))->AsInteger() == 0) {
        ui::MessageDlg(QStringLiteral("Operação não permitida! Usuário: \"") + frame::UsuarioBanco()
                           + QStringLiteral("\", não tem permissão na instrução de cobrança: \"") + descricao
                           + QStringLiteral("\".  Por favor, verifique"),
                       ui::mtInformation, {ui::mbOK});
        ui::Abort();
    }
    DBEdit2->SetEditMask(QString());
    if (tipo.FieldByName(QStringLiteral("COMPLEMENTO"))->AsInteger() == 1) {
        DBEdit2->setEnabled(true);
        pinta(DBEdit2, clWindow);
        DBEdit2->SetReadOnly(false);
        const QString t = tipo.FieldByName(QStringLiteral("TIPO_COMPLEMENTO"))->AsString();
        if (t == QLatin1String("D")) {
            DBEdit2->SetEditMask(QStringLiteral("99/99/0000"));
        } else if (t == QLatin1String("V")) {
            complemento->SetAsString(QStringLiteral("."));
            DBEdit2->SetReadOnly(true);
        }
    } else {
        complemento->SetAsString(QStringLiteral("."));
        DBEdit2->setEnabled(false);
        pinta(DBEdit2, clMenu);
    }
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(descricao);
}

} // namespace talvo::finance
