#pragma once
// The second set of stand-alone forms: the refusal of an invoice without a number, the
// run under the failure guard, and the single-page form of 100 rows that the Lisbarro,
// Pintavo and Vistral plants print (company 3 goes to the Gelvari form).

#include "layouts/standalone/NotaAvulsaFrame.h"

#include "platform/textprint/TRDprint.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace talvo::db {
class Query;
}

namespace talvo::layouts {

// A selected invoice without a stored number would print "000000" and set the company's
// counter to 0: the run is refused before its job opens, naming the invoice. The query
// is left on its first row.
void RecusaNotaSemNumero(db::Query& notas);

// The main query with one of its lines replaced (the line must be there).
QStringList TrocaLinha(QStringList linhas, const QString& antiga, const QString& nova);

// Each invoice of `notas` composed by `nota` under the failure guard, then the query
// closed and the job closed. `nota` moves the query on and opens the next page.
void PercorreNotasAvulsas(textprint::TRDprint& rd, db::Query& notas, const std::function<void()>& nota);

// The next invoice, with a new page when one follows.
void ProximaNotaAvulsa(textprint::TRDprint& rd, db::Query& notas);

// Where a plant's single-page form puts its cells; columns not named here are the same
// on the three forms.
struct FormaPadrao {
    int linhaNumero, colunaNumero;
    textprint::TFonte estiloNumero;
    bool marcaSaida;                 // "XX" at (6, 108)
    int linhaNatureza, linhaNome, linhaSaida, linhaEndereco, linhaCidade;
    int linhasTitulo[3];             // number, due date, value
    int linhaItens;                  // the row above the first item
    TotaisAvulsa totais;
    int linhaAdicionais;             // first row of the additional observations
    int linhaTributacao;             // caption row of the ICMS by nature; 0: neither it nor the legend
    int linhaLegenda;
    bool transportadoraEmBranco;     // a blank, not "O PROPRIO", without carrier
    bool baseSemIcms;                // no ICMS base when the invoice has no ICMS
};

// Hands company 3 to the Gelvari form, else prints the selection on `forma`.
void ImprimeNotaAvulsaPadrao(void* owner, void* printer, const FormaPadrao& forma);

} // namespace talvo::layouts
