#pragma once
// The undo of a load's invoicing in the native window, without its widgets: each marked
// note in its own transaction (the remittance check, the reclassification notice, the
// package call, the retained ICMS-ST given back to the incoming notes and the note's control
// rows removed), the first failing note rolled back and raised.

#include "edoc/U_eDocRomaneio.h"

#include <QString>

#include <functional>
#include <vector>

namespace talvo::db {
class Database;
}

namespace talvo::edoc::nativo {

// A marked row of the load list as the undo reads it.
struct LinhaDesfazer {
    double sequencialRomaneio = 0;
    double sequencialPedido = 0;
    double sequencialNotaSaida = 0;
    bool reentrega = false;                 // REENTREGA "Sim"
    int exigirChaveAdquirente = 0;          // exigir_chave_adiquirente_roman
    bool remessaFechada = false;            // data_fechamento_remessa set
    double notaRemessaReferenciada = 0;
};

class DesfazerFaturamentoNativo {
public:
    explicit DesfazerFaturamentoNativo(db::Database* banco = nullptr);

    // The warning box (OK) before a silent abort.
    std::function<void(const QString& texto)> avisar;
    // The reclassification notice of a load ("D"); the shared one by default.
    std::function<void(const QString& romaneio, const QString& operacao)> enviarReclassificacao;

    void executar(const std::vector<LinhaDesfazer>& linhas);

    // The incoming notes' available units recomputed from what the OTHER outgoing notes use.
    void atualizaControleICMSSTRetido(const QString& notaSaida);
    void excluiControleICMSSTRetido(double notaSaida);
    bool possuiControle(double notaSaida);

private:
    db::Database* banco_;
};

// Fills the load tab's undo button of the window.
void registrarDesfazerNativo();

} // namespace talvo::edoc::nativo
