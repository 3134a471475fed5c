#pragma once
// A golden page of the certificate layouts: blanks, with each text placed where the form
// wants it (line and column from 1) in its font. Compared with a printed page line by
// line, and each expected cell's font with the font of the text printed there.

#include "platform/textprint/Job.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace talvo::test {

struct PaginaCertificado {
    struct Celula {
        int linha, coluna;
        QString texto;
        textprint::TFonte fonte;
    };

    explicit PaginaCertificado(int linhas) : l(linhas) {}
    PaginaCertificado& em(int linha, int coluna, const QString& texto,
                          textprint::TFonte fonte = textprint::comp17);
    PaginaCertificado& normal(int linha, int coluna, const QString& texto)
    {
        return em(linha, coluna, texto, textprint::normal);
    }

    QStringList l;
    std::vector<Celula> celulas;
};

// Every line and every expected cell's font; lines past the expected page must be blank.
void confere(const textprint::Page& obtida, const PaginaCertificado& esperada);

// Today's day, month name and year as the forms print them.
QString diaHoje();
QString mesHoje();
QString anoHoje(bool quatroDigitos);

} // namespace talvo::test
