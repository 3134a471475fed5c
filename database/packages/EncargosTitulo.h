#pragma once
// The fine, the interest and the early-payment discount of a receivable title, as its
// bank slip states them and as the settlement charges and gives them. The company's CALCULO_MORA and CALCULO_MULTA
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
// The shared server's form of the same rule is talvo_pkg.titulo_receber_contas (the
// discount: "TALVO_FIN.PKG_TITULO_RECEBER.VALOR_DESCONTO#rows") in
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

// The settlement's gross: what is open, the rebate back in it where the company books
// the rebate as a discount (REC_DESCONTO1_ABATIMENTO or REC_DESCONTO2_ABATIMENTO of
// TALVO_FIN.PARAMETROS), since the open value already left it out.
inline double Bruto(double aberto, double abatimento, bool abatimentoNoBruto)
{
    return abatimentoNoBruto ? Centavos(aberto + abatimento) : aberto;
}

// The early-payment discount: the title's percentage of that gross, rounded to cents;
// none while nothing is open. Every slip states it and the settlement gives it up to
// the discount date.
inline double Desconto(double aberto, double abatimento, bool abatimentoNoBruto, double percentual)
{
    if (aberto <= 0)
        return 0;
    return Centavos(percentual / 100.0 * Bruto(aberto, abatimento, abatimentoNoBruto));
}

} // namespace talvo::database::encargos
