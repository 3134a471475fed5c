#pragma once
// The statements and decisions of the settlement window that need no widget: the
// open titles of a customer, the settlement type check, the settled entries of a
// period by kind and what a selected entry offers.

#include "finance/receivables/settlement/RegrasLiquidacao.h"

#include <QString>
#include <QStringList>

namespace talvo::finance::liquidacao {

// Open titles with their values at :DATA_BASE, on :EMPRESA and :LOCAL (0 = any).
QStringList SqlTituloAberto();
// The lines that narrow it to the customer :codigo and the due month :MES ("00" = any).
QStringList FiltroClienteMes();

// A settlement type as the type field reads it: empty texts for a code that is
// unknown, not for receivables or not permitted to the user.
struct TipoBaixa {
    QString descricao;
    QString tipo;
};
TipoBaixa LeTipoBaixa(db::Database& db, int codigo);

enum class SituacaoTipo {
    Desabilita, // no usable type: the settle button off, no message
    Invalida,   // a letter the window does not settle: the message
    Valida,
};
SituacaoTipo AvaliaTipo(int codigo, const QString& tipo);
// B, C and V settle several marked titles at once.
bool MarcaVarios(const QString& tipo);
// D, F and N are posted by the window itself.
bool LancamentoDireto(const QString& tipo);
QString MensagemTipoInvalido();

// The cheque list of a settlement: the cheques of the day (:DATA) made after the
// watermark (:ultima_sequence) drawn when the settlement started.
QStringList SqlChequePre();

// The settled entries of tab 2 (parameters DATA_INICIAL, DATA_FINAL, EMPRESA, LOCAL,
// TIPO_BAIXA), with their total and count on every row.
QStringList SqlBaixa();

// What a selected settled entry shows and offers.
struct Detalhe {
    Lancamento tipo;
    QString consulta; // the detail query's name
    qlonglong chave = 0;
    bool modifica = false, retira = false, imprime = false;
};
Detalhe DetalheLancamento(qlonglong titulo, qlonglong movimento, qlonglong cheque, qlonglong fatura,
                          int permiteCancelar);
// The detail rows of an entry of each kind (parameter as the query names it).
QStringList SqlDetalhe(Lancamento tipo);

} // namespace talvo::finance::liquidacao

namespace talvo::finance::liquidacao {

// "&Baixar": what the user chose.
struct PedidoBaixa {
    int tipoBaixa = 0;
    QList<qlonglong> marcados; // marked titles, in list order
    qlonglong atual = 0;       // the current open title
    int empresa = 0;           // the current title's local company
    QDate dataBase;
    bool integral = false;     // a whole return
};

// What follows: a message and stop, the detail editor on the one work row (D, F,
// N), or the bank, cheque or conversion window over the work rows.
struct ResultadoBaixa {
    enum class Passo { Parado, Direto, Banco, Cheque, Conversao };
    enum class Aviso { Nenhum, Informacao, Atencao, Erro };
    Passo passo = Passo::Parado;
    Aviso aviso = Aviso::Nenhum;
    QString mensagem;
    bool desabilitaBaixar = false;
    QList<qlonglong> titulos;  // the work rows written
    double totalLiquido = 0;
};

// Checks the type, empties the work rows, refuses titles whose collection species
// forbids the type (the marked titles, or the current one when none is marked),
// reads the company's parameters, refuses titles with nothing open (a whole return
// aside), naming them, and writes the work rows. A conversion of titles
// of more than one customer stops with its rows kept.
ResultadoBaixa PreparaBaixa(db::Database& db, const PedidoBaixa& p);

} // namespace talvo::finance::liquidacao

namespace talvo::finance::liquidacao {

// The work-row dataset: every column of the session's work rows with the title's
// facts, the account numbers, the open value and the sums of additions and
// discounts; only rows whose title, movement and cheque are above 0.
QStringList SqlRecebimentoTitulo();
// The same select list over a posted settlement row (the table aliased as the work
// table), keyed by :CHAVE (and :TITULO for a bank movement), for a change of accounts.
QStringList SqlRecebimentoLancado(Lancamento tipo);
// Update statements of the work rows, keyed by the old movement, cheque and title:
// the date truncated to the day, an account stored only beside a non-zero amount.
QStringList SqlModificaTrabalho();
QStringList SqlInsereTrabalho();
QStringList SqlExcluiTrabalho();
// A posted row's change of accounts writes only its four account columns.
QStringList SqlModificaContas(Lancamento tipo);

// The cheque dataset's update statements on TALVO_FIN.CHEQUE_PRE (dates truncated to
// the day; a new cheque without collection number stores 0).
QStringList SqlModificaCheque();
QStringList SqlInsereCheque();
QStringList SqlExcluiCheque();

// The companies the user may see, with "(0) <Todas> " first.
QStringList SqlEmpresa();
// The usable types of the six letters for the settled filter, "<Todos>" first.
QStringList SqlTipoBaixaFiltro();
// The type search window's statement.
QStringList SqlPesquisaTipoBaixa();

// Criteria of the open-title search, in the order of the criterion box.
enum class Criterio { Chave, NumeroTitulo, Cliente, Periodo, CodigoBarras, Representante };
QStringList Criterios();
// The lines a criterion adds to the open-titles statement and the parameters they use.
QStringList FiltroCriterio(Criterio c);

} // namespace talvo::finance::liquidacao

