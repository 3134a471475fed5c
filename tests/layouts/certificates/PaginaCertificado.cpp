/*
 * Builds expected pages and compares printed ones with them in two ways. em stores each text
 * twice, in the line strings and as a cell with its font; confere takes the strings to check the
 * whole lines and the cells to check the fonts. The date helpers supply the texts for forms dated
 * today.
 */
#include "tests/layouts/certificates/PaginaCertificado.h"

#include <QDate>

#include <gtest/gtest.h>

namespace talvo::test {

PaginaCertificado& PaginaCertificado::em(int linha, int coluna, const QString& texto, textprint::TFonte fonte)
{
    QString& s = l[linha - 1];
    // The line grows only as far as needed: 3 characters at column 6 need a length of 8. Later
    // text overwrites earlier text in the line, but the earlier cell stays in celulas and is still
    // looked for.
    if (s.size() < coluna - 1 + texto.size())
        s = s.leftJustified(coluna - 1 + int(texto.size()), u' ');
    s.replace(coluna - 1, texto.size(), texto);
    celulas.push_back({linha, coluna, texto, fonte});
    return *this;
}

namespace {

QString semBrancosFinais(QString s)
{
    while (!s.isEmpty() && s.back() == u' ')
        s.chop(1);
    return s;
}

} // namespace

void confere(const textprint::Page& obtida, const PaginaCertificado& esperada)
{
    const QStringList linhas = textprint::pageLines(obtida);
    for (int i = 0; i < esperada.l.size(); ++i)
        EXPECT_EQ(semBrancosFinais(linhas.value(i)), semBrancosFinais(esperada.l[i])) << "line " << i + 1;
    for (int i = int(esperada.l.size()); i < linhas.size(); ++i)
        EXPECT_TRUE(linhas[i].trimmed().isEmpty()) << "line " << i + 1 << ": " << linhas[i].toStdString();
    for (const auto& c : esperada.celulas) {
        if (c.texto.trimmed().isEmpty())
            continue;
        bool achou = false;
        // The printed cell must start at the same column and hold the same text, so a text printed
        // in two pieces passes the line check but fails here.
        if (c.linha <= int(obtida.rows.size()))
            for (const textprint::Cell& cel : obtida.rows[std::size_t(c.linha - 1)].cells)
                if (cel.column == c.coluna && cel.text == c.texto) {
                    achou = true;
                    EXPECT_EQ(cel.style.bits(), c.fonte.bits())
                        << "font of (" << c.linha << ", " << c.coluna << ") " << c.texto.toStdString();
                }
        EXPECT_TRUE(achou) << "no cell (" << c.linha << ", " << c.coluna << ") " << c.texto.toStdString();
    }
}

QString diaHoje()
{
    return QDate::currentDate().toString(QStringLiteral("dd"));
}

QString mesHoje()
{
    static const char* const meses[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho",
                                        "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    return QString::fromUtf8(meses[QDate::currentDate().month() - 1]);
}

QString anoHoje(bool quatroDigitos)
{
    return QDate::currentDate().toString(quatroDigitos ? QStringLiteral("yyyy") : QStringLiteral("yy"));
}

} // namespace talvo::test
