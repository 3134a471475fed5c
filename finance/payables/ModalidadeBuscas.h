#pragma once
// The look-ups of the payment modality editor without its widgets: the constant lists
// (GPS payment codes, Citibank branches), the search texts of each look-up, the default
// bar-code type of a bank and the rules the exit checks follow.

#include <QString>
#include <QStringList>
#include <QVariant>

namespace talvo::finance::payables {

// The GPS payment codes with the kind of identifier their payer uses ("Tipo
// documento"), ordered by it; columns "Código", "Descrição", "Tipo documento".
const QString& SQL_TipoDocUnb();
// The Citibank branches; columns "Código" (three digits) and "Filial".
const QString& SQL_FilialCitiBank();

enum class VarianteBusca { Banco1, Banco2, Banco3, BancoPagador, TipoCodBar, CodigoPagamento };

// The lines the search window runs for a variant; the bar-code type lists the types of
// `bancoFornecedor` (the record's number, written as one).
QStringList LinhasBusca(VarianteBusca variante, const QString& bancoFornecedor = QString());
// The 1-based column the search returns.
int ColunaResultadoBusca(VarianteBusca variante);

// The default bar-code type of a bank; 0 when it has none.
double BuscaTipoCodBarPadrao(double codigoBanco);

// Whether the title-bank check settles the default bar-code type again: a typed bank
// other than the one last settled, or no type yet.
bool DefineTipoPadrao(const QString& textoEdit, double bancoFornecedor, double novoCodBanco, const QVariant& tipoCodBar);

// Whether leaving the paying bank writes the supplier's default bank into the
// favoured's bank: only over an empty bank that can be written, in insert and in edit
// state alike (a bank the user typed and has not saved is kept).
bool PreencheBancoFavorecido(bool bancoVazio, bool somenteLeitura);

// The supplier-bank default query of the paying-bank check (:titulo, :titulo_modalidade).
const QStringList& SqlBancoFornecedorPadrao();

} // namespace talvo::finance::payables
