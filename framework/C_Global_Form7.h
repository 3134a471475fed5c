#pragma once
// TCF_Global_Form7: the seventh generation's root window: the fifth generation's
// tool-bar strip with a separator, key preview and the Enter rule, and the two
// provider-flag helpers its detail windows use before applying updates.

#include "framework/FrameworkForm.h"
#include "framework/EnterKeyRule.h"
#include "platform/db/DataSet.h"

#include <QStringList>

namespace talvo::framework {

class TCF_Global_Form7 : public FrameworkForm, public ToolBarStrip {
    Q_OBJECT
public:
    explicit TCF_Global_Form7(QWidget* parent = nullptr);

    dataaware::TPanel* Panel_Separator_1;
    dataaware::TToolButton* Template_Separator1;

    virtual void FormKeyPress(QObject* Sender, QChar& Key);

    // Each named field, in order, gets Flags as its provider flags and stops being
    // required. A name the dataset lacks raises its field-not-found error; the
    // fields before it keep their new flags.
    void SetFlagField(db::DataSet* DataSet, const QStringList& Field, db::ProviderFlags Flags);
    // Fields named in Keys (exact case) become the key: update, where and key flags;
    // every other field leaves the where clause. Empty Keys changes nothing.
    void SetFlagKey(db::DataSet* DataSet, const QStringList& Keys);
};

} // namespace talvo::framework
