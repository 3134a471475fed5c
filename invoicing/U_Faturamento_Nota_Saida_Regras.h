#pragma once
// The decisions of the outgoing-note editor, its item editor and its titles tab,
// without widgets: the statements of the items and totals per activity branch and
// billing method, the discount types, the note weight a weighing moves, the item's
// line value, the weighing check, the number of a title added by hand, and the
// blocking of a customer.

#include <QString>
#include <QStringList>

#include <optional>

namespace talvo::db {
class Database;
}

namespace talvo::invoicing {

// The item statement: the standard union (items without and with weighings) or the
// single select of the FRIG/SOAP branch. Parameter sequencial_nota_saida.
QStringList sqlItemSaida(bool frigorifico);
// The totals statement (parameters valor_frete, Valor_IPI, sequencial_nota_saida and,
// in the FRIG/SOAP branch, ICMS_Substituicao): TOTAL_PRODUTOS, TOTAL_DESCONTOS, TOTAL_NOTA.
QStringList sqlTotais(bool frigorifico);

// What the totals depend on beyond the note's rows.
struct EntradaTotais {
    QString ramo;            // the note company's branch
    QString metodo;          // configuration "calculo_faturamento"
    double sequencialNota = 0;
    double frete = 0;        // the note's freight
    double sequencialCategoria = 0;
};
struct Totais {
    double produtos = 0;
    double descontos = 0;
    double nota = 0;
};
// The freight, IPI and ICMS-ST the totals statement takes, by branch and method.
struct ParametrosTotais {
    double valorFrete = 0;
    double valorIpi = 0;
    double icmsSubstituicao = 0;
};
ParametrosTotais parametrosTotais(db::Database& db, const EntradaTotais& e);
Totais calculaTotais(db::Database& db, const EntradaTotais& e);

// Discount types and their descriptions ("Promocional" 'PR' ... "ICMS Dispensado" 'IC').
QString descricaoTipoDesconto(const QString& tipo);
// The type a discount row keeps when posted with this description: the type of the
// description, or the row's own type when the description names none.
QString tipoDesconto(const QString& descricao, const QString& tipoAtual);

// How much the note's net weight moves when a weighing is posted or deleted: the new
// weight for a new weighing, the difference for a changed one, minus the old weight
// for a deleted one.
enum class MudancaPesagem { Inclusao, Alteracao, Exclusao };
double variacaoPesoNota(MudancaPesagem mudanca, double pesoNovo, double pesoAntigo);

// The item's line value: by weight or by unit by branch and unit choice, rounded to
// cents with ties to even.
struct LinhaItem {
    QString ramo;
    QString tipoUnidade;         // TIPO_UNIDADE_MEDIDA
    bool escolhaUnidade = false; // the unit choice shows "Unidade"
    double quantidade = 0, peso = 0, valorUnitario = 0, desconto = 0;
};
double valorTotalItem(const LinhaItem& l);
// Round half to even at cents.
double arredondaPar(double valor, int casas);

// The weighing check: the error text when the weighings do not match the quantity
// (unit mode compares the count with the quantity rounded to a whole number, weight
// mode the sum at three decimals); nothing when they match or there are none.
std::optional<QString> verificaPesagens(bool modoUnidade, int quantidadePesagens, double somaPesos,
                                        double quantidadeItem);

// The number of a title added by hand on a FRIG/SOAP note: "<note>-<instalment>",
// the instalment being the count of the note's titles plus one.
QString numeroTituloManual(const QString& nota, int titulosListados);

// Blocked when the customer's latest blocking row (greatest date, then greatest id)
// is of type 'B'.
bool clienteBloqueado(db::Database& db, double codigoCliente);

} // namespace talvo::invoicing
