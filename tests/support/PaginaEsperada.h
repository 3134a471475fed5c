#pragma once
// A golden page for the print layouts: blanks, with each text placed where the form
// wants it (line and column from 1) in the style it must print in. A later text wins
// the columns it shares with an earlier one, as on the job's page. `confere` compares
// the page's text line by line and, given the job's page, the style of every column
// each text still shows.

#include "platform/textprint/Job.h"
#include "platform/textprint/Types.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace talvo::test {

class PaginaEsperada {
public:
    explicit PaginaEsperada(int linhas) : l(linhas), donos_(size_t(linhas)) {}

    PaginaEsperada& em(int linha, int coluna, const QString& texto, textprint::TFonte estilo = {})
    {
        if (linha > l.size()) {
            l.resize(linha);
            donos_.resize(size_t(linha));
        }
        QString& s = l[linha - 1];
        if (s.size() < coluna - 1 + texto.size())
            s = s.leftJustified(coluna - 1 + int(texto.size()), u' ');
        s.replace(coluna - 1, texto.size(), texto);
        auto& donos = donos_[size_t(linha - 1)];
        if (donos.size() < size_t(coluna - 1 + texto.size()))
            donos.resize(size_t(coluna - 1 + texto.size()), -1);
        for (qsizetype i = 0; i < texto.size(); ++i)
            donos[size_t(coluna - 1 + i)] = int(textos_.size());
        textos_.push_back({linha, coluna, texto, estilo});
        return *this;
    }
    // Right-aligned: the text's last character falls on the column.
    PaginaEsperada& ate(int linha, int coluna, const QString& texto, textprint::TFonte estilo = {})
    {
        return em(linha, coluna - int(texto.size()) + 1, texto, estilo);
    }

    QStringList l;

    struct Texto {
        int linha, coluna;
        QString texto;
        textprint::TFonte estilo;
    };
    const std::vector<Texto>& textos() const { return textos_; }
    // Index of the text that shows at (linha, coluna), -1 for none.
    int dono(int linha, int coluna) const
    {
        if (linha < 1 || size_t(linha) > donos_.size())
            return -1;
        const auto& donos = donos_[size_t(linha - 1)];
        return coluna >= 1 && size_t(coluna) <= donos.size() ? donos[size_t(coluna - 1)] : -1;
    }

private:
    std::vector<Texto> textos_;
    std::vector<std::vector<int>> donos_;
};

inline QString semBrancosFinais(QString s)
{
    while (!s.isEmpty() && s.back() == u' ')
        s.chop(1);
    return s;
}

// The page's lines against the golden page; lines below it must be blank.
inline void confere(const QStringList& obtida, const PaginaEsperada& esperada)
{
    for (int i = 0; i < esperada.l.size(); ++i)
        EXPECT_EQ(semBrancosFinais(obtida.value(i)).toStdString(), semBrancosFinais(esperada.l[i]).toStdString())
            << "line " << i + 1;
    for (int i = int(esperada.l.size()); i < obtida.size(); ++i)
        EXPECT_TRUE(obtida[i].trimmed().isEmpty()) << "line " << i + 1 << ": " << obtida[i].toStdString();
}

// The text as above, and every column a golden text shows printed in that text's style.
inline void confere(const textprint::Page& pagina, const PaginaEsperada& esperada)
{
    confere(textprint::pageLines(pagina), esperada);
    for (size_t r = 0; r < pagina.rows.size(); ++r) {
        const int linha = int(r) + 1;
        for (const textprint::Run& run : textprint::rowRuns(pagina.rows[r])) {
            for (int i = 0; i < run.length; ++i) {
                const int coluna = run.cell->column + run.offset + i;
                const int dono = esperada.dono(linha, coluna);
                if (dono < 0 || run.cell->text.at(run.offset + i) == u' ')
                    continue;
                const auto& t = esperada.textos()[size_t(dono)];
                if (run.cell->style != t.estilo) {
                    ADD_FAILURE() << "style " << run.cell->style.bits() << " instead of " << t.estilo.bits() << " at line "
                                  << linha << ", column " << coluna << " of \"" << t.texto.toStdString() << '"';
                    break;
                }
            }
        }
    }
}

} // namespace talvo::test
