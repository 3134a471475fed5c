#pragma once
// The answers of the cancellation dialog as the document windows and their pages read them.

#include <QString>

namespace talvo::edoc {

// The cancellation state of the window's unit: the answers of the cancellation dialog
// (reset by the cancellation before each run), the outgoing-note flag and the NF-e and
// CT-e cancellation messages.
struct EstadoCancelamento {
    QString justificativa;
    QString motivo;
    bool cancelamento_nota = false;
    int reimprime = 0;
    int id_recepcao_produto = 0;
    int sequencial_pedido_destino = 0;
    // Several notes with reader items: each note's reception and destination order are on
    // its row of the selection, not in the two fields above.
    bool vVariosDocumentosComLeitor = false;
    QString notaSaida = QStringLiteral("0");
    QString mensagemCancelamentoNFe;
    QString mensagemCancelamentoCTe;
};
extern EstadoCancelamento estadoCancelamento;

} // namespace talvo::edoc
