#pragma once

#include <QString>

namespace talvo::db {

// While a control writes what was typed into its field: the caption the window shows
// the control under, so a text that is no number is refused naming what the clerk reads
// rather than the column. Scoped; nested writes keep the innermost.
class ShownCaption {
public:
    explicit ShownCaption(QString caption);
    ~ShownCaption();
    ShownCaption(const ShownCaption&) = delete;
    ShownCaption& operator=(const ShownCaption&) = delete;
    // Empty outside a control's write or when the control has no caption.
    static const QString& current();

private:
    QString previous_;
};

} // namespace talvo::db
