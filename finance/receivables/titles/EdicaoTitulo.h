#pragma once
// Which fields of the title editor may be typed in and which search buttons work,
// by the title's situation and the user's right to change titles. No widgets: the
// editor applies the answer to its controls by name (editable: white and enabled,
// locked: read-only or disabled, grey).

#include <QMap>
#include <QString>

namespace talvo::finance {

struct SituacaoEdicao {
    bool novo = false;           // the row is being inserted
    bool consulta = false;       // the titles window opened it to look only
    QString origem;              // ORIGEM
    bool usuarioAltera = false;  // ALTERAR_TITULO = "1" for the user
    bool faturamentoDetalheExiste = false; // F_Faturamento_Nota_Saida
    int codigoEspecieCobranca = 1;         // company parameter CODIGO_ESPECIE_COBRANCA
    bool integradoDataflex = false;        // both DATA_INTEGRACAO and NUMERO_RECNO_DATAFLEX set
    bool adiantamentoFornecedorDetalhe = false;
    int utilizaReplicacaoDados = 0;
    int obrigAprovReceberManuais = 0;      // company parameter OBRIG_APROV_RECEBER_MANUAIS
};

// Control name -> editable. Controls not named are left as they are.
using Editaveis = QMap<QString, bool>;

// The editability rules of the show.
Editaveis RegrasEdicao(const SituacaoEdicao& s);
// LiberaEdicao(true): the new-row set; (false): the invoiced-title set, with the
// account item and cost object kept editable for a manual title of a company that
// does not require the approval of manual titles.
Editaveis LiberaEdicao(const SituacaoEdicao& s, bool libera);

} // namespace talvo::finance
