#pragma once
// The rules every receivable title passes through in the titles list: the defaults
// of a new title and the checks before it is posted. No widgets: the titles window
// calls them from the list's dataset events and shows the refusal they answer.

#include "platform/db/DataSet.h"

#include <QDate>
#include <QString>

#include <optional>

namespace talvo::finance {

// A refused post: the message as it is to be shown.
struct Recusa {
    enum Tipo {
        Informacao, // MessageDlg, information
        Erro,       // MessageDlg, error
        Simples,    // ShowMessage
        Atencao,    // MessageBox captioned "Atenção" (or titulo), warning icon
        Aviso,      // MessageDlg, warning
    };
    Tipo tipo = Erro;
    QString texto;
    QString titulo; // the caption of an Atencao box, when not the usual one
    bool operator==(const Recusa&) const = default;
};

// Shows the refusal and aborts silently.
[[noreturn]] void RecusaGravacao(const Recusa& recusa);

// VALOR_N of "p$dias_emissao_titulo_avulso"; 0 without the row.
int DiasEmissaoTituloAvulso();
// The issue date may be typed: a title being inserted, of origin "D...", with a
// number of days above 0.
bool habilitarDataEmissao(const db::DataSet& DataSet, int dias);

struct DefaultsTitulo {
    int empresaEscolhida = 0; // the window's company box; 0: the session's company
    QDate hoje;
};
// The defaults of a new title (the local company's name is the editor's).
void DefaultsNovoTitulo(db::DataSet& DataSet, const DefaultsTitulo& d);

// What the checks read of the titles window and its editor.
struct ContextoRegras {
    bool faturamentoDetalheExiste = false; // F_Faturamento_Nota_Saida
    int planoContasUnificado = 0;
    int telaAdiantamentoFornecedor = 0;
    double idAdiantamentoFornecedor = 0; // in and out
    QDate hoje;
    int diasEmissao = 0;
    bool travaDataEmissao = false; // out: the editor locks the issue date
};

// The steps before a post, in order. A new title is checked whole; a stored one
// only on the fields whose values differ from those read (so that a program's own
// re-post and the untouched fields of an old title are never refused). The
// assignments are made on the dataset. Answers the first refusal.
std::optional<Recusa> VerificaTitulo(db::DataSet& DataSet, ContextoRegras& c);

// The same check of the issue date on its own.
std::optional<Recusa> ValidaDataEmissao(const db::DataSet& DataSet, const ContextoRegras& c);

} // namespace talvo::finance
