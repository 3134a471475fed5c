#pragma once
// The two shared routines the report bases take from the frame: the company logo and
// the print right (the frame's own routines; a test may put others in their place).

#include <QImage>
#include <QString>

#include <functional>

namespace talvo::framework {

struct RotinasRelatorio {
    // The current company's logo; an empty image when it has none.
    std::function<QImage()> logotipoEmpresa;
    // Whether the user may print from the window of that component name.
    std::function<bool(const QString& form)> permissaoImpressao;
};

RotinasRelatorio& rotinasRelatorio();

} // namespace talvo::framework
