#include "edoc/U_SAT.h"

namespace talvo::edoc {

QString TF_SAT::ReplaceCaracteres(const QString& texto)
{
    static const QString com = QStringLiteral("áàâãäÁÀÂÃÄéèêëÉÈÊËíìîïÍÌÎÏóòôõöÓÒÔÕÖúùûüÚÙÛÜçÇñÑºª");
    static const QString sem = QStringLiteral("aaaaaAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcCnNoa");
    QString r = texto;
    for (QChar& c : r) {
        const int i = com.indexOf(c);
        if (i >= 0)
            c = sem.at(i);
    }
    return r;
}

} // namespace talvo::edoc
