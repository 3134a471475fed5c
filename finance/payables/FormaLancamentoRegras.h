#pragma once
// The payment-form combos of the nine fixed-list bank pages of the payment modality
// editor: their entries as the user sees them and, for the entry chosen by position,
// the code stored, the fields set or cleared and the controls touched. Widget-free.

#include "finance/payables/PaginaModalidadeRegras.h"
#include "finance/payables/TituloPagarModalidade.h"

namespace talvo::finance::payables {

// The combos by name: dbFormaLancamento, dbFormaLancamentoReal, dbFormaLancamentoUnb,
// dbFormaLancamentoCtb, dbFormaLancamentoItau, dbFormaLancamentoSantander,
// DBCBFormaLancamentoBradesco (sorted, texts with their tab characters), DBComboBox1
// (older Bradesco) and DBComboBox2 (HSBC, with a last entry of one blank).
const QStringList& CombosFormaLancamento();
QStringList ItensFormaLancamento(const QString& combo);

// What a choice reads besides the row.
struct ContextoFormaLancamento {
    bool inserindo = false;
    QVariant chavePixFornecedor, tipoChaveFornecedor; // the title's supplier
    QString observacaoPagfor;                          // the title's OBSERVACAO_PAGFOR
    // Santander: the favoured bank read again as the modality rows read it, and its
    // name; invalid when nothing was found.
    QVariant bancoFavorecidoRelido, nomeBancoRelido;
    bool bancoHsbcVazio = false; // the favoured-bank edit of the HSBC sub-page is empty
};

struct EfeitosFormaCombo : EfeitosPaginaModalidade {
    QString mensagem, legendaMensagem; // a box to show (information when a caption is set)
    bool configuraPagina = false;      // ConfiguraPaginaBanco afterwards
    bool verificaBancoFavorecido = false;
    bool clicaGrupo = false; // the "Tipo DOC/TED" group's click handler
};

// The choice of entry `posicao` (0 first, -1 none) in `combo`, written into the row.
EfeitosFormaCombo EscolheFormaLancamento(const QString& combo, int posicao, RegistroModalidade& r,
                                         const ContextoFormaLancamento& c);

// The Santander favoured bank with the precedence of the modality rows (parameters
// :titulo and :titulo_modalidade, both as text).
QStringList sqlBancoFavorecidoSantander();

} // namespace talvo::finance::payables
