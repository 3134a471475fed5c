#pragma once
// The banks whose payment forms come from the database (Banrisul 41, Safra 422, Sofisa
// 637, Sicoob 756): which sub-page a form shows and how a new row's fields are reset
// when its form changes; and the switch between bar-code and digitable-line entry of
// the bills-and-taxes pages. Widget-free: effects by control name, data on the row.

#include "finance/payables/PaginaModalidadeRegras.h"
#include "finance/payables/TituloPagarModalidade.h"

#include <QDate>

namespace talvo::finance::payables {

// A code is in a list such as "01, 03, 05" when the list's text holds it; an empty
// code is in none.
bool CodigoNaLista(const QString& codigo, const QString& lista);

// What the show routines add to the page effects.
struct EfeitosFormaLancamento : EfeitosPaginaModalidade {
    bool verificaBancoFavorecido = false; // the favoured-bank exit check
    bool alternaModoPelaEscolha = false;  // entry mode of the page's bills-and-taxes choice
    bool clicaTipoChave = false;          // the Pix key-type group's click handler
    QMap<QString, int> tamanho;           // maximum length of edits
    QMap<QString, QVariant> padroesSeVazios; // row columns written only when empty
};

// The sub-page of the row's payment form on a view-driven bank's page (nothing for
// another bank). `e.inserindo` / `editando` are the row's dataset state.
EfeitosFormaLancamento MostraFormaLancamento(const EntradaPaginaModalidade& e, bool editando);

// What a reset needs besides the row.
struct ContextoLimpeza {
    int banco = 0;
    bool inserindo = false;
    QString codigo;
    QString* vModalidadePagamento = nullptr; // the editor's code at the last reset
    QString tipoChaveEscolhido;              // Banrisul key-type group ("" none)
    QVariant chavePixFornecedor, tipoChaveFornecedor;
};
struct EfeitosLimpeza {
    QMap<QString, bool> habilitado;
    bool esvaziaCaixaCodigo = false;    // the plain bar-code box of the collection page
    bool reiniciaTipoCodBar = false;    // bar-code type and its labels blanked
    bool fechaGrid = false;
    bool clicaTipoChave = false;
};
// The reset of a new row's fields for its payment form; a row under edit is left alone.
EfeitosLimpeza LimpaCampos(RegistroModalidade& r, const ContextoLimpeza& c);

// The bills-and-taxes page of a bank in entry mode "B" (bar code) or "L" (digitable
// line): edits typeable (true) or read-only; nothing for a bank without such a page.
QMap<QString, bool> AlternaModoEntradaCodigo(int banco, const QString& modo, bool vencimentoNoCodigo);

// The 44-character collection code carries a valid due date not before `emissao`.
bool CodigoBarrasTemVencimento(const QString& codigo, const QDate& emissao);

} // namespace talvo::finance::payables
