#pragma once
// What every print layout shares: the form it was called with, read through the print
// interface only; the right-aligner; the two text printers; the tax-number masks; and
// the guard that takes a failed document out of its job.

#include "platform/textprint/TRDprint.h"

#include <QString>

#include <exception>
#include <memory>

namespace talvo::db {
class Query;
}
namespace talvo::plugin {
class PrintForm;
}
namespace talvo::ui {
class PrintDialog;
}

namespace talvo::layouts {

// The form behind the variable a kind-A routine was given. A null variable, or a form
// other than `nome` (a routine configured for another window), raises an error: the
// routine would read fields the form does not have.
plugin::PrintForm& FormaChamadora(void* formVariable, const QString& nome);
// The form's query, print component or printer dialog of that name; a missing one
// raises an error naming it.
db::Query& Consulta(const plugin::PrintForm& forma, const QString& nome);
textprint::TRDprint& Componente(const plugin::PrintForm& forma, const QString& nome);
ui::PrintDialog& DialogoImpressora(const plugin::PrintForm& forma, const QString& nome);

// A query of the layout's own on the library's "Data_Base", freed with the pointer.
std::unique_ptr<db::Query> ConsultaPropria(const QStringList& linhas);

// The text right-aligned in `largura` characters: blanks in front, unchanged when longer.
QString RetRec(const QString& texto, int largura);
// A number by a Delphi mask, then right-aligned in `largura` (0: as formatted).
QString Mascara(const QString& mascara, double valor, int largura = 0);

// Prints a text with carriage returns as one piece per line at (linha, coluna),
// (linha + 1, coluna) ..., accents removed and line feeds dropped. `linha` (and the body
// counter, when given) advances by one per carriage return, so it ends on the last piece.
void ImprimeQuebrandoLinhas(textprint::TRDprint& rd, const QString& texto, int& linha, int coluna, int* corpo = nullptr);
// Prints a text joined into one line in up to `pedacos` pieces of `tamanho` characters,
// each non-empty piece at (linha, coluna) and then one line further (the body counter too).
void ImprimeEmPedacos(textprint::TRDprint& rd, const QString& texto, int& linha, int coluna, int tamanho, int pedacos,
                      int* corpo = nullptr);

// The run time's word wrap with a line break as break text, tab and blank as break
// characters: a line longer than `colunaMaxima` is cut after its last break character
// that keeps it within the limit (the break character ends the line); a word longer than
// the limit stays whole. Returns the lines.
QStringList QuebraTexto(const QString& texto, int colunaMaxima);

// A customer's tax number by its digits: the CNPJ mask for a firm ("J"), the CPF mask
// for anyone else; digits beyond the mask are not printed, missing ones print blank.
QString DocumentoCliente(const QString& tipoPessoa, const QString& numero);
// The fiscal operation code as the forms print it: 5101 as "5.101".
QString Cfop(const QString& codigo);

// Runs one document's work on a job. An error or a silent stop takes the pages the
// document placed out of the job, closes the job with Fechar (what earlier documents
// placed prints) and goes on to the caller. A job-per-document layout opens its job
// inside `trabalho`: Abrir marks its first page.
template <class Trabalho>
void ImprimeDocumento(textprint::TRDprint& rd, Trabalho&& trabalho)
{
    rd.markDocument();
    try {
        trabalho();
    } catch (...) {
        rd.dropToMark();
        try {
            rd.Fechar();
        } catch (...) {
            // The document's own failure is the one the caller must see.
        }
        throw;
    }
}

} // namespace talvo::layouts
