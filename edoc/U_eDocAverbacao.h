#pragma once
// The cargo-insurance run of the CT-e tabs without widgets: one insurer call per CT-e, the
// log lines of each result, and the storing of a result on the CT-e's insurance rows, its
// trip orders' insurance and the insurance of the MDF-e that carries it; plus the list of
// cancelled CT-e whose registration cancellation is still pending.

#include "edoc/U_AverbacaoSeguro.h"
#include "edoc/U_eDocCTe.h"

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

namespace talvo::db {
class Database;
}

namespace talvo::edoc {

class AverbacaoCTe {
public:
    explicit AverbacaoCTe(db::Database* banco = nullptr);

    std::function<void(const QString& texto, const QColor& cor)> exibirLog;
    // The insurer call; unset: AverbarSeguroCTe on the same database.
    std::function<TXMLAverbacao(int operacao, double idCte)> averbar;
    // The native window stores and logs an "001" answer (already registered) as the
    // registration it carries.
    bool jaAverbadoComoSucesso = false;

    // One call per CT-e in order: cancellation for status "C", registration otherwise.
    void averbaCTes(const std::vector<CTeSelecionado>& ctes);
    void gravaRetornoAverbacao(const TXMLAverbacao& r, bool cancelamento, double idCte);
    // Cancelled CT-e still pending at an insurer that retries, within its days.
    std::vector<double> ctesPendentesAverbacao();

private:
    void log(const QString& texto, const QColor& cor);
    db::Database& banco();
    db::Database* banco_;
};

} // namespace talvo::edoc
