/*
 * Builds the root window with its strip, separators and Enter handling, and offers two helpers
 * that set provider flags on a dataset's fields. Key presses reach FormKeyPress through
 * OnKeyPress, which leaves the decision to the shared Enter rule.
 */
#include "framework/C_Global_Form7.h"

namespace talvo::framework {

TCF_Global_Form7::TCF_Global_Form7(QWidget* parent) : FrameworkForm(parent)
{
    setObjectName(QStringLiteral("CF_Global_Form7"));
    SetCaption(QStringLiteral("<Inserir um Título>"));
    buildToolBarStrip(*this);
    Panel_Separator_1 = addSeparatorPanel(ToolBar1);
    Template_Separator1 = new dataaware::TToolButton(QStringLiteral("Template_Separator1"), ToolBar1);
    ToolBar1->add(Template_Separator1);
    SetKeyPreview(true);
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
    resize(520, 360);
}

void TCF_Global_Form7::FormKeyPress(QObject*, QChar& Key)
{
    EnterKeyRule::singleForm().apply(*this, Key);
}

void TCF_Global_Form7::SetFlagField(db::DataSet* DataSet, const QStringList& Field, db::ProviderFlags Flags)
{
    for (const QString& name : Field) {
        db::Field* f = DataSet->FieldByName(name);
        f->SetProviderFlags(Flags);
        f->SetRequired(false);
    }
}

void TCF_Global_Form7::SetFlagKey(db::DataSet* DataSet, const QStringList& Keys)
{
    // Without this return every field would lose pfInWhere.
    if (Keys.isEmpty())
        return;
    for (const auto& f : DataSet->Fields()) {
        // A key field's flags are replaced whole; any other field loses just pfInWhere, so update
        // plus where becomes update alone.
        if (Keys.contains(f->FieldName(), Qt::CaseSensitive))
            f->SetProviderFlags(db::ProviderFlags(db::pfInUpdate) | db::pfInWhere | db::pfInKey);
        else
            f->SetProviderFlags(f->GetProviderFlags() & ~db::ProviderFlags(db::pfInWhere));
    }
}

} // namespace talvo::framework
