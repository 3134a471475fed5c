#pragma once
// The frame every outgoing-invoice layout builds on: the invoice query of the
// selection, the form numbering, the hand-over to another plant's layout, the
// observation text and the after-print updates of the invoiced-notes window.

#include "layouts/common/LayoutKit.h"

#include <QString>

namespace talvo::db {
class Database;
class Query;
}
namespace talvo::plugin {
class PrintForm;
}

namespace talvo::layouts {

// The window every kind-A outgoing layout prints from.
inline const QString kNotaFaturada = QStringLiteral("F_Nota_Faturada");

// Where the caller put the selection: key 0 of TALVO.CLAUSULA_IN (meat plants), or
// the id list of `clausula_in` (other branches).
enum class Canal { Tabela, Lista };

// The selection line a layout appends to its invoice query.
QString LinhaSelecao(const plugin::PrintForm& forma, Canal canal);

// Q_Imprime_Nota rebuilt from `sql_impressao`, the channel's selection and the order of
// the stored numbers; opened on its first row.
void AbreNotas(plugin::PrintForm& forma, Canal canal);

// N1: the company's next form number drawn under the exclusive lock of the counter
// table, in a transaction the invoice's update block commits. Until then no other
// session draws a number; when the invoice is not updated (a preview, an invoice
// already printed, an error) the object rolls the transaction back and the number is
// free again.
class NumeroFormulario {
public:
    explicit NumeroFormulario(db::Database& banco);
    ~NumeroFormulario();
    NumeroFormulario(const NumeroFormulario&) = delete;
    NumeroFormulario& operator=(const NumeroFormulario&) = delete;

    double proximo(const QVariant& empresa);

private:
    db::Database& banco_;
    bool iniciada_ = false;
};

// The six printed digits never read 000000: a number of more than six digits whose
// last six are zeros moves on by one.
double SemSeisZeros(double numero);

// The company of the window's current invoice (the current row of Q_Nota_Fiscal), read
// again from the invoice itself; a layout made for several plants hands the run over by it.
double EmpresaNotaCorrente(const plugin::PrintForm& forma);

// Q_Observacao with the text its load asks for (the marchant one when an order of the
// load has a commission-type-3 representative or the load is distributed, else the
// METODO_C one), opened for the invoice.
void AbreObservacao(plugin::PrintForm& forma, const QVariant& sequencialNotaSaida);

// The closing blocks' parameters: Q_Parametros reopened for the session's company (not
// the invoice's), Q_Frete for the invoice and the freight type of the item query's last row.
void ReabreParametrosEFrete(plugin::PrintForm& forma, const QVariant& sequencialNotaSaida, const QString& tipoFrete);
// The end of a table-channel body: a row down, the invoice's tax-group observations in up
// to three pieces of `pedaco` at `coluna`, a blank row while the body has fewer than
// `comBranco` lines, the CIF freight sentence (it counts as a body line), the stop with
// "A nota possui mais itens que o permitido!" past `limite` lines, and then the closing
// blocks' parameters.
struct CorpoNota {
    int coluna, pedaco, comBranco, limite;
};
void FechaCorpo(plugin::PrintForm& forma, textprint::TRDprint& rd, const CorpoNota& corpo, int& linha, int& linhasCorpo,
                const QString& tipoFrete);
// The freight cell reads "0,00" when the company does not print freight and the price
// row found is not of type 1.
bool FreteEmBranco(const plugin::PrintForm& forma);
// Q_Parametros, as it stands, says the company's invoices carry a fiscal seal.
bool UtilizaSeloFiscal(const plugin::PrintForm& forma);

// The number a receivable title takes when the invoice is numbered `nota`: the number
// followed by the old one from its first "-" (the whole old one when it has none).
QString NumeroTituloRenumerado(const QString& antigo, double nota);

// The window's after-print blocks for the invoice on the current row of Q_Imprime_Nota.
void AtualizaNotaC(plugin::PrintForm& forma, double nota);
void AtualizaNota(plugin::PrintForm& forma, double nota);

} // namespace talvo::layouts
