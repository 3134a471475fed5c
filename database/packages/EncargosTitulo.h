#pragma once
// The fine and the interest of a receivable title, as its bank slip states them and as
// the settlement charges them. The company's CALCULO_MORA and CALCULO_MULTA
// (TALVO.CONFIG_TALVO) say how the title's MORA_DIARIA and MULTA read:
// - MORA_DIARIA: under "METODO_C" a percentage of the value a day, under any other
//   method an amount a day (the editor stored the value times the species' rate);
// - MULTA: under "METODO_A" a percentage of the value, under any other method an
//   amount (under "METODO_C" the editor stored the value times the species' rate).
// Each charge is rounded to cents on its own, as printed; the updated value is the
// open value plus the two rounded charges, so the net of a settlement is its gross
// plus its additions to the cent. Header only: the slip (a plug-in) and the database
// packages use it without linking each other.
//
// The shared server's form of the same rule is talvo_pkg.titulo_receber_contas in
// database/packages/server/talvo_fin.sql; the two are held together by the
// settlement table of tests/database.

#include <QString>

#include <cmath>

namespace talvo::database::encargos {

inline double Centavos(double v)
{
    // a product such as 1000 * 0.33 / 100 lands a hair below its half cent
    return std::round(v * 100.0 + (v >= 0 ? 1e-7 : -1e-7)) / 100.0;
}

inline bool Metodo(const QString& configurado, const char* metodo)
{
    return configurado.trimmed().toUpper() == QLatin1String(metodo);
}

// The interest of one day late on a title of `valor`, rounded to cents.
inline double MoraDia(double valor, double moraDiaria, const QString& calculoMora)
{
    return Centavos(Metodo(calculoMora, "METODO_C") ? valor * moraDiaria / 100.0 : moraDiaria);
}

// The fine once a title of `valor` is late, rounded to cents.
inline double Multa(double valor, double multa, const QString& calculoMulta)
{
    return Centavos(Metodo(calculoMulta, "METODO_A") ? valor * multa / 100.0 : multa);
}

struct Encargos {
    double multa = 0, mora = 0;
};

// The charges of a title with `aberto` still open, `dias` days late: none while it
// is not late or nothing is open; else the fine once and the day's interest a day.
inline Encargos Calcula(double valor, double aberto, double moraDiaria, double multa, const QString& calculoMora,
                        const QString& calculoMulta, int dias)
{
    if (dias <= 0 || aberto <= 0)
        return {};
    return {Multa(valor, multa, calculoMulta), Centavos(MoraDia(valor, moraDiaria, calculoMora) * dias)};
}

// The updated value: the open value plus the rounded fine and interest.
inline double ValorAtualizado(double aberto, const Encargos& e)
{
    return Centavos(aberto + e.multa + e.mora);
}

} // namespace talvo::database::encargos
