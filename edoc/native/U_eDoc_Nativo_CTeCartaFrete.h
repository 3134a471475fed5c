#pragma once
// The freight letters of the native window's selected CT-e: which letters are new and
// which were printed before (keys 6 and 5), their rows, and the manager's letter core for
// the copies, the second copies, the emission records and the incoming notes.

#include "edoc/U_eDocCartaFrete.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace talvo::db {
class Database;
class Query;
}

namespace talvo::edoc::nativo {

// A selected CT-e as the letter print reads it.
struct CTeCartaFreteSelecionado {
    double id_cte = 0;
    QString numero_documento;
    QString situacao;
    int forma_emissao = 0;
    double emitente_id_entidade = 0;
    bool impressa = false;  // its letter has an emission record
};
std::vector<CTeCartaFreteSelecionado> ctesCartaFreteDaSelecao(db::Query* selecao);

// Q_CartaFrete (chave 6) and Q_CartaFreteImpressa (chave 5): the letters of the selected
// CT-e (key 1) under that key, the company's own carriers left out.
QStringList sqlCartaFrete(int chave);
std::vector<LinhaCartaFrete> lerCartasFrete(int chave, db::Database* banco = nullptr);

class CartaFreteNativa {
public:
    CartaFreteNativa(BancoCartaFrete& banco, RelatorioCartaFrete& relatorio, db::Database* db = nullptr);

    std::function<void(const QString& texto)> avisar;
    std::function<void(bool habilitar, bool extras)> habilitaBotoes;
    std::function<std::vector<CTeCartaFreteSelecionado>()> selecionarCTe;
    // The letter flow shared with the manager window; its two lists are the last print's.
    CartaFrete carta;

    void imprimeCartaFrete(bool p_imprimir);
    void geraNotaEntradaCartaFrete();

private:
    db::Database* db_;
};

} // namespace talvo::edoc::nativo
