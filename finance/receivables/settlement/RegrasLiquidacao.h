#pragma once
// The settlement of receivable titles without its windows: the work row a title
// gets from the company's financial parameters, the accounts its amounts are
// booked on, the settlement types a collection species forbids, the direct posting
// of cash, payroll-discount and cancellation settlements, and the reversals. The
// windows gather the input, call these and show the answer.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace talvo::db {
class Database;
}

namespace talvo::finance::liquidacao {

// The row of TALVO_FIN.PARAMETROS the settlement reads: the numbers (CONTA) of the
// four accounts and the eight switches.
struct Parametros {
    QVariant contaCA1, contaCA2, contaCD1, contaCD2;
    bool acrescimo1Multa = false, acrescimo1Mora = false, acrescimo2Multa = false, acrescimo2Mora = false;
    bool desconto1DescontoAte = false, desconto1Abatimento = false;
    bool desconto2DescontoAte = false, desconto2Abatimento = false;

    // The rebate is booked as a discount: the settlement's gross takes it back.
    bool abatimentoNoBruto() const { return desconto1Abatimento || desconto2Abatimento; }
};

// What the open-title list shows of a title at the base date.
struct TituloAberto {
    qlonglong titulo = 0;
    double valorAberto = 0, valorAtualizado = 0, multa = 0, mora = 0;
    double desconto = 0;      // percent
    double abatimento = 0;
    int diasAtraso = 0;
    QDate dataDesconto;       // invalid: no discount date
};

// A row of WORK_RECEBIMENTO before its accounts are resolved.
struct LinhaTrabalho {
    qlonglong titulo = 0;
    int tipoBaixa = 0;
    QDate data;
    double valorBruto = 0, valorLiquido = 0;
    double acrescimo1 = 0, acrescimo2 = 0, desconto1 = 0, desconto2 = 0;
    QVariant contaCA1, contaCA2, contaCD1, contaCD2; // account numbers
    QString observacao;
};

// The work row of a title. `zerada` is a whole return settled by a direct type
// (D, F, N): nothing is received and no account named. Otherwise the fine and the
// interest go to the additions only when the title is overdue, the percentage
// discount (the one its slips state, on the gross) only up to the discount date, the
// rebate always, to one discount only, the gross then holding it; the net value stays
// the updated value.
LinhaTrabalho MontaLinhaTrabalho(const TituloAberto& t, const Parametros& p, const QDate& dataBase, int tipoBaixa,
                                 bool zerada);

// The settlement detail's recomputation, in floating point without rounding: from the
// gross value ("&Bruto") the net one, else the gross from the net.
void AtualizaValor(LinhaTrabalho& l, bool bruto);

// ---- database ----

// The company's financial parameters; none when the company has no row.
std::optional<Parametros> LeParametros(db::Database& db, int empresa);
// The title as the open list shows it at the base date (package functions).
TituloAberto LeTituloAberto(db::Database& db, qlonglong titulo, const QDate& dataBase);

// The id of the ledger account numbered `conta` of the company or of a company that
// lists it as a branch; null for no number, 0 or no such account.
QVariant ResolveConta(db::Database& db, const QVariant& conta, int empresa);

// The description of the ledger account numbered `conta` of the company or of a
// company it is a branch of; empty when none.
QString DescricaoConta(db::Database& db, const QVariant& conta, int empresa);

// The numbers of the titles under key 1 of TALVO.CLAUSULA_IN whose collection
// species forbids the settlement type.
QStringList TitulosProibidos(db::Database& db, int tipoBaixa);
QString MensagemProibidos(const QStringList& numeros);

// The numbers of the titles that have nothing left open, every receipt counted whatever
// its date, and the refusal that names them.
QStringList TitulosSemAberto(db::Database& db, const QList<qlonglong>& titulos);
QString MensagemSemAberto(const QStringList& numeros);

// Empties the session's work rows.
void EsvaziaTrabalho(db::Database& db);
// Writes a work row with movement and cheque 1, the date truncated to the day, each
// account resolved for the company and stored only beside a non-zero amount.
void GravaLinhaTrabalho(db::Database& db, const LinhaTrabalho& l, int empresa);
// The stored work row of a title.
LinhaTrabalho LeLinhaTrabalho(db::Database& db, qlonglong titulo);
// Rewrites the amounts, accounts and note of a title's work row as the detail
// editor left them.
void AtualizaLinhaTrabalho(db::Database& db, const LinhaTrabalho& l, int empresa);

// Inside a posting's transaction, before it writes: locks the titles of the session's
// work rows (`titulo`'s alone when given) to the end of the transaction, one by one in
// the order of their keys, so a second desktop posting one of them waits for this one.
// Then refuses a row whose gross is more than its title has open now, every receipt
// counted (also one another desktop committed after the title was read), the rebate
// aside where the company books it as a discount and so into the gross. The refusal
// names the title.
void ConfereSaldoTitulos(db::Database& db, qlonglong titulo = 0);
QString MensagemSemSaldo(const QString& numero, double bruto, double aberto);

// Posts a direct settlement (D, F, N): the title's work row as it stands goes to
// TALVO_FIN.RECEBIMENTO_FATURA, in its own transaction. Returns the new row's id.
qlonglong LancaRecebimentoFatura(db::Database& db, qlonglong titulo);

// A bank settlement's movement as the bank window records it.
struct Movimento {
    qlonglong chave = 0; // 0: drawn from talvo_fin.sq_movimento_bancario
    int empresa = 0;     // the titles' company
    QVariant contaCorrente;
    QDate data;
    QVariant historico;
    QString especie, documento;
};
// Whether the document is already used for this account and movement species.
bool DocumentoUsado(db::Database& db, const QVariant& contaCorrente, const QString& documento, const QString& especie);
// Records the movement with the sum of the work rows' net values, gives every work
// row the movement and its date, and writes one receipt per work row; all committed
// together, or rolled back on a failure. Returns the movement's id.
qlonglong GravaMovimento(db::Database& db, const Movimento& m);

// A cheque settlement's OK: one receipt per work row (an empty account as 0) and one
// link per pair of work row and cheque, the titles' settlement columns written; all
// committed together, or rolled back on a failure.
void GravaRecebimentoCheques(db::Database& db, const QList<qlonglong>& cheques);
// The totals of titles and cheques agree as the window shows them, at two decimals.
bool TotaisConferem(double titulos, double cheques);

// An active current account by its number that the settlement type may be received
// in, of the company or a company it is a branch of when `soEmpresa`; none otherwise.
struct ContaCorrente {
    QVariant sequencial;
    QString nome, banco, nomeBanco, agencia, nomeAgencia;
};
std::optional<ContaCorrente> LeContaCorrente(db::Database& db, const QString& numero, int tipoBaixa, int empresa,
                                             bool soEmpresa);

// The kinds of a settled entry.
enum class Lancamento { Fatura, Movimento, Cheque, Conversao };
// Reverses a settled entry: its rows are deleted and committed, or, on a failure,
// rolled back and the error passed on.
void CancelaBaixa(db::Database& db, Lancamento tipo, qlonglong id);
// Takes one title out of a bank movement: its receipt is deleted, the title's own
// settlement columns cleared, and the movement deleted when it was the last title
// or its value lowered to the remaining net values. Returns whether the movement
// was deleted. Committed, or rolled back on a failure.
bool RetiraTituloMovimento(db::Database& db, qlonglong movimento, qlonglong titulo);

// The account numbers of a posted settlement row, as the detail editor shows them.
struct ContasLancamento {
    QVariant contaCA1, contaCA2, contaCD1, contaCD2;
};
// Change of accounts: only the four account columns of the posted row are written,
// each number resolved for the company (null when it names no account). The row is
// keyed by its fatura row id, by movement and title, or by its cheque settlement id.
// Committed, or rolled back on a failure.
void AlteraContas(db::Database& db, Lancamento tipo, qlonglong chave, qlonglong titulo, const ContasLancamento& c,
                  int empresa);

// Cheque rules of the cheque list: the current account of a typed number (null when
// there is none), the company's cheque species (code, description; empty without
// parameters), an agency's and a species' ids (null when not found), and the
// watermark that hides the cheques made before this settlement.
QVariant ContaCorrentePorNumero(db::Database& db, const QVariant& numeroConta);
std::pair<QString, QString> EspecieCheque(db::Database& db, int empresa);
QVariant SequencialAgencia(db::Database& db, const QVariant& codigoAgencia, const QVariant& codigoBanco);
QVariant SequencialEspecieTitulo(db::Database& db, const QVariant& codigoEspecie);
qlonglong MarcaCheques(db::Database& db);

} // namespace talvo::finance::liquidacao
