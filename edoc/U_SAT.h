#pragma once
// The SAT window's text helper that the manager-mode coupon operations use too.

#include <QString>

namespace talvo::edoc {

class TF_SAT {
public:
    // The accented Portuguese letters (and "º", "ª") as plain ASCII letters.
    static QString ReplaceCaracteres(const QString& texto);
};

} // namespace talvo::edoc
