#pragma once
// The run every bank-slip layout shares: the slip query is opened, each row is one
// slip on a page of its own, the title gets the slip's number as its bank number and
// is marked printed. The numbering is one transaction that only stands once the job
// has been delivered: a cancelled set-up or an error rolls it back and drops the job,
// so no title carries a number whose slip never printed.

#include "platform/textprint/Types.h"

#include <QString>

#include <functional>
#include <optional>

namespace talvo::db {
class Query;
}
namespace talvo::textprint {
class TRDprint;
}

namespace talvo::layouts::boleto {

struct Geometria {
    int linhas = 24;
    int colunas = 82;
    textprint::TFonteTamanho fonte = textprint::S12cpp;
    textprint::TLPP lpp = textprint::Seis;
    int deslocamento = 0; // added to every design column
};

// What a layout's cells see of the slip being composed.
class Boleto {
public:
    Boleto(db::Query& dados, textprint::TRDprint& rd, const Geometria& g, double numero)
        : dados_(dados), rd_(rd), g_(g), numero_(numero) {}
    QString texto(const QString& coluna) const;
    double valor(const QString& coluna) const;
    double numero() const { return numero_; }
    // The interest of a day late as the settlement charges it (on the title's value).
    double moraDia() const;
    // At the design column plus the layout's shift.
    void imp(int linha, int coluna, const QString& texto, textprint::TFonte estilo = {});
    // Ends one column before `k` (plus the shift).
    void direita(int linha, int k, const QString& texto, textprint::TFonte estilo = {});
    // The co-operative's observations of the title on two lines from column 1 (no
    // shift), the page widened to 111 columns when they print.
    void observacaoCooperativa(int primeiraLinha);

private:
    db::Query& dados_;
    textprint::TRDprint& rd_;
    const Geometria& g_;
    double numero_;
};

void ImprimeBoletos(void* datasetVariable, void* printerVariable, const Geometria& g,
                    const std::function<void(Boleto&)>& celulas);

// Number texts of the slips (Brazilian regional settings).
QString Valor(double v);    // thousands separators, 2 decimals
QString Moeda(double v);    // currency, 2 decimals
QString Contador(double v); // thousands separators, no decimals

} // namespace talvo::layouts::boleto
