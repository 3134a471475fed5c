#pragma once
// The decisions of the invoiced-notes window, without widgets: which commands the
// note under the cursor allows, the note numbering, the delete of a meat-plant note
// with its titles, the release of printed notes for a new print, the split of an
// electronic run into id lists, and the fixed-width cells of the print routines.

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace talvo::db {
class Database;
}

namespace talvo::invoicing {

// "FRIG" and "SOAP": the meat-packing branches with their own numbering and titles.
bool ramoFrigorifico(const QString& ramo);

// The note under the cursor, as the rules read it.
struct LinhaNota {
    QString situacao;          // G, I, C, R
    QString descricaoSituacao; // "Gerada", "Impressa", "Cancelada", "Denegada"
    double notaSaida = 0;
    double maiorNota = 0;
    int alterarNotaSaida = 0;  // the session user may add and change notes
    QString duplicata;         // "Sim" / "Não"
    QString operacaoPedido;
    bool pedidoTemNotaCancelada = false; // the order has a cancelled or denied note
};

// What the window knows apart from the row.
struct ContextoRegras {
    QString ramo;                     // branch of the list's first row
    bool utilizaSeloFiscal = false;
    bool adicionarBloqueado = false;  // the load context's adding-blocked flag
    bool permiteCancelar = false;
    double controlaFormulario = 0;
    bool freteVisivel = false;
    bool freteSemCtrc = false;        // notes of the load still without a freight bill
    bool marchantOuDistribuicao = false;
    std::optional<double> distribuido; // Q_Distribuido's quantity when it is open
    bool listaVazia = false;
};

// The commands the rules set; the caller passes their state before the move (a rule
// that does not apply leaves a command as it was).
struct EstadoComandos {
    bool observacao = false;   // SpeedButton2
    bool gridEditavel = false;
    bool desfazer = false;     // B_Desfazer
    bool frete = false;        // b_Exportacao_Frete
    QString legendaFrete;
    bool adiciona = false;     // b_Adiciona
    bool liberar = false;      // SpeedButton1
    bool cancelar = false;     // b_Cancelar
    bool modifica = false;     // b_modifica
    bool exclui = false;       // b_excluir
    bool imprimeNota = false;  // b_imprime_nota
    bool itemNotaFiscal = false; // the "&Nota Fiscal" menu item
    bool imprimeDuplicata = false;
    bool receituario = false;  // visible
};

// The current-row rules, in their order (a later rule overrides an earlier one).
EstadoComandos regrasLinhaAtual(const LinhaNota& linha, const ContextoRegras& ctx, EstadoComandos estado);

// Next number of a meat-plant note of a series: the highest stored + 1, or 1.
double proximoNumeroNota(db::Database& db, const QString& serie);

// The number a new meat-plant note keeps when it is saved: the one proposed when the
// add started while it is still free in the series, else the next free one (another
// session may have saved a note with it meanwhile). Takes the note table's lock, which
// the save's transaction holds to its commit: the caller writes the note before it
// commits and after nothing else that commits.
double numeroNotaNaGravacao(db::Database& db, const QString& serie, double proposto, double sequencialNota);

// Deletes a meat-plant note with its load items and receivable titles, and on a dealer
// or distribution load releases the batches its items took, all in one transaction:
// `apagaNota` deletes the note itself (the list's cached delete); when anything fails
// nothing stays changed.
void excluiNotaComTitulos(db::Database& db, double romaneio, double sequencialNota, bool marchantOuDistribuicao,
                          const std::function<void()>& apagaNota);

// Releases the printed notes of key 0 of the key table for a new print: each takes its
// number + 1000 and state "G". Refuses, changing nothing, when one of the new numbers is
// taken in the note's company and series; the message names the note.
std::optional<QString> liberaNotasReimpressao(db::Database& db);

// The cancellation of a note (the cancellation dialog's confirm): the reason, the
// order package's cancel, the release of the note's distributed batches and the order's
// state, all or nothing.
struct Cancelamento {
    double sequencialNota = 0;
    double sequencialPedido = 0;
    QString motivo;
    bool reimprimir = false;        // "Gerar uma nova nota para re-impressão"
    QString ramo;                   // branch of the note's company
    QString metodo;                 // configuration "calculo_faturamento"
    bool marchantOuDistribuicao = false;
};
void cancelaNota(db::Database& db, const Cancelamento& c);

// The electronic generator takes at most 200 keys per call: one run per 200 notes, the
// first form number moving on by the notes of the runs before (-1 stays -1).
struct LoteNFe {
    QList<int> ids;
    double nfini = -1.0;
};
inline constexpr int MaximoIdsNFe = 200;
QList<LoteNFe> lotesNFe(const QList<int>& ids, double nfini);

// Fixed-width cells of the text-mode routines.
QString RetRec(const QString& Rec, int QUANT);
QString RetZero(const QString& ZEROS, int QUANT);
QString RetSpace(const QString& Space, int QUANT);

} // namespace talvo::invoicing
