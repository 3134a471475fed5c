#pragma once
// Amount in words in Portuguese, as the layouts print it under the invoice total:
// set Value, read Text().

#include <QString>

namespace talvo::frame {

class TExtenso {
public:
    // Currency words: singular and plural of the unit and of its hundredth.
    struct TMoeda {
        QString Singular = QStringLiteral("real");
        QString Plural = QStringLiteral("reais");
        QString CentavoSingular = QStringLiteral("centavo");
        QString CentavoPlural = QStringLiteral("centavos");
    };

    double Value = 0.0;
    TMoeda Currency;

    // The amount rounded to cents (halves away from zero, on its decimal form), in
    // small letters:
    // "mil duzentos e trinta e quatro reais e cinquenta e seis centavos",
    // "um milhão de reais", "zero reais". A negative amount starts with "menos".
    // Amounts of a quadrillion or more raise std::out_of_range.
    QString Text() const;
};

} // namespace talvo::frame
