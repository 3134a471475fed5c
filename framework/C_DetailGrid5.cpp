#include "framework/C_DetailGrid5.h"

#include "framework/CursorEspera.h"
#include "framework/PesquisaSql.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Library.h"

namespace talvo::framework {

void ordenaPorTitulo5(db::SqlLines& sql, const QString& campo, bool marcaWhereSemOrderBy, const QString& sufixo)
{
    sql.BeginUpdate();
    struct Fim {
        db::SqlLines& s;
        ~Fim() { s.EndUpdate(); }
    } fim{sql};
    int linha = -1;
    for (int i = sql.Count() - 1; i >= 0; --i)
        if (sql[i].contains(MarcadorOrderBy)) {
            linha = i;
            break;
        }
    const bool achou = linha > 0;
    if (achou)
        while (sql.Count() > linha)
            sql.Delete(sql.Count() - 1);
    const bool semWhere = !sql.Text().contains(MarcadorWhere);
    if (marcaWhereSemOrderBy ? !achou : semWhere)
        sql.Add(MarcadorWhere);
    sql.Add(MarcadorOrderBy);
    sql.Add(QStringLiteral("ORDER BY ") + nomeEntreAspas(campo) + sufixo);
}

void reordenaPorTitulo5(db::Query& q, const QString& campo, bool marcaWhereSemOrderBy, const QString& sufixo)
{
    CursorEspera espera;
    q.Close();
    ordenaPorTitulo5(q.SQL(), campo, marcaWhereSemOrderBy, sufixo);
    q.Open();
}

void CliqueTituloCampo5(dataaware::TColumn* Column)
{
    const db::Field* f = Column ? Column->Field() : nullptr;
    auto* q = f ? qobject_cast<db::Query*>(f->dataSet()) : nullptr;
    if (q)
        reordenaPorTitulo5(*q, f->FieldName(), true);
}

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : DetailGridBase(parent)
{
    quintaGeracao_ = true;
    setObjectName(QStringLiteral("F_DetailGrid5"));
    SetCaption(QStringLiteral("F_DetailGrid5"));
    B_Novo->SetHint(QStringLiteral("Gravar e inserir um registro"));
    B_Grava->SetHint(QStringLiteral("Gravar e fechar a tela"));
    B_Sair->SetHint(QStringLiteral("Fechar a janela"));
    Template_Separator1 = new dataaware::TToolButton(QStringLiteral("Template_Separator1"), ToolBar1);
    Template_Separator2 = new dataaware::TToolButton(QStringLiteral("Template_Separator2"), ToolBar1);
    ToolBar1->insertBefore(Template_Separator1, B_Novo);
    ToolBar1->insertBefore(Template_Separator2, B_Sair);
    Modifica1->setShortcut(QKeySequence(Qt::Key_Return));
    siLang_F_DetailGrid5 = new ui::Translator(this);
    siLang_F_DetailGrid5->setObjectName(QStringLiteral("siLang_F_DetailGrid5"));
    siLang_F_DetailGrid5->addStrings({
        {"IDS_0", "Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"},
        {"IDS_1", "Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?", "Do you save record?"},
    });
    perguntaGravar_ = siLang_F_DetailGrid5->text(QStringLiteral("IDS_1"));
    connect(&ui::Library::of(this).language(), &ui::LanguageDispatcher::languageChanged, this,
            [this] { perguntaGravar_ = siLang_F_DetailGrid5->text(QStringLiteral("IDS_1")); });
    setSizeGripEnabled(false);
    FormCreate(this);
}

void TF_DetailGrid5::FormCreate(QObject*)
{
    FirstTabField = ActiveControl();
}

void TF_DetailGrid5::ExcluiRegistro(db::Query*& MTable, bool Pergunta, int Retorno)
{
    if (Pergunta)
        Retorno = ui::MessageDlg(siLang_F_DetailGrid5->text(QStringLiteral("IDS_0")), ui::mtConfirmation, ui::mbYesNo);
    if (Retorno != ui::mrYes)
        return;
    excluiNaTransacao(MTable);
}

void TF_DetailGrid5::CliqueTitulo(dataaware::TColumn* Column)
{
    CliqueTituloCampo5(Column);
}

} // namespace talvo::framework
