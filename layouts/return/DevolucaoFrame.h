#pragma once
// What every return-invoice layout shares: the return-notes window's context, the start
// of the job, the rural property, the return query and its variants, the referenced
// invoices, the item joins, the observation printer, the form-number rules and the
// update that marks a return printed.

#include "layouts/common/LayoutKit.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace talvo::db {
class Database;
class Query;
}
namespace talvo::plugin {
class ReturnNotesContext;
}

namespace talvo::layouts {

// The return-notes window's context the host registered; a layout called without it
// raises an error before anything is opened, printed or stored.
plugin::ReturnNotesContext& ContextoDevolucao();
// The print component a return export was given.
textprint::TRDprint& ComponenteDevolucao(void* printer);

// The company of the window's current return, read from its returned invoices (0 when
// none). A failing query raises its error, or, with `avisa`, shows "Nota Fiscal não
// encontrada para impressão." and gives 0.
double EmpresaDevolucaoCorrente(const plugin::ReturnNotesContext& contexto, bool avisa,
                                const QString& comentario = {});

// How a layout opens its job.
enum class Inicio {
    Direto,         // neither dialog nor set-up
    Dialogo,        // the window's print dialog first
    Setup,          // the component's set-up after Abrir
    DialogoESetup,  // the dialog first, the set-up after Abrir
};
struct Geometria {
    int linhas, colunas;
    textprint::TLPP lpp;
    textprint::TFonteTamanho fonte;
    bool spooler = false; // switches the print manager on; false leaves the caller's setting
    bool alarga = false;  // cells past the column count widen their page to the furthest cell's end
};
// The dialog (cancelled: false, nothing opened), the geometry, Abrir and the set-up (a
// cancelled set-up ends the run silently with the job dropped). True when the job is open.
bool IniciaTrabalho(textprint::TRDprint& rd, plugin::ReturnNotesContext& contexto, Inicio inicio, const Geometria& g);

// A cell of a form; line 0: the form has no such cell.
struct CelulaForm {
    int linha = 0, coluna = 0;
};
// A fixed text of a form: the asterisks that void a carried page's boxes.
struct Asteriscos {
    int linha, coluna;
    const char* texto;
};

// The rural property of the window, when its id names one; null values read "0".
struct Propriedade {
    QString endereco, bairro, cidade, cep, uf, inscricaoProdutor;
};
std::optional<Propriedade> LePropriedade(double idPropriedadeRural);

// The return query's departures from the reference set.
struct VarianteDevolucao {
    bool horaEntrada = false;         // TO_CHAR(SYSDATE,'HH24:MI:SS') HORA_ENTRADA
    bool tipoNota = false;            // DEVOLUCAO_CLIENTE.TIPO_NOTA
    bool substituicao = false;        // BASE_ICMS_SUBSTITUICAO, IMPOSTO_ICMS_SUBSTITUICAO
    bool observacaoDevolucao = false; // DEVOLUCAO_CLIENTE.OBSERVACAO for NOTA_ENTRADA.OBSERVACOES
    bool volumesZero = false;         // 0 QUANTIDADE_VOLUMES
    bool tipoPessoaTransp = false;    // the carrier entity's TIPO_ENTIDADE TIPO_PESSOA_TRANSP
    bool validadeSuframa = false;     // CLIENTE.DATA_VALIDADE_SUFRAMA after CLIENTE.SUFRAMA
    bool cliente = false;             // CLIENTE.RAZAO_SOCIAL and CLIENTE.CGC, by entry number
    QString comentario;               // the program comment of the first line
};
// The return query of the selection (key 0 of TALVO.CLAUSULA_IN), the property's values
// bound in place of the customer's address when there is one; opened on its first row.
std::unique_ptr<db::Query> AbreDevolucoes(const VarianteDevolucao& variante, const std::optional<Propriedade>& propriedade);

// The returned invoices of a return (NOTA_SAIDA, DATA_EMISSAO), opened.
std::unique_ptr<db::Query> AbreNotasReferenciadas(const QVariant& idDevolucao, const QString& comentario = {});
// "ENTRADA DEVOLUCAO REFERENTE A:" at (linha, coluna) and one invoice a row under it, up
// to `ultimaLinha`; nothing when the return names no invoice.
void ImprimeNotasReferenciadas(textprint::TRDprint& rd, const QVariant& idDevolucao, int linha, int coluna,
                               int ultimaLinha, const QString& comentario = {});

// FROM and WHERE of the item queries: the return's items with their invoice item, product,
// the invoice's customer state and the ICMS group item of the product for that region and
// the invoice's order category; parameter :ID_DEVOLUCAO_CLIENTE.
QStringList JuncoesItensDevolucao();
// "SELECT" and the item's own columns, each line ending in a comma. They stand for the
// item table's every column: the table also holds the NF-e's tax columns, whose names
// would hide the ICMS group's.
QStringList ColunasItemDevolucao();
// The items of a return with their totals (weight times price for a product sold by the
// kilogram), then one row a discount of the returned invoices (no product code; "ES" rows
// left out), by product code and item.
QStringList SqlItensComDescontos();

// Right-aligns a text in `largura` columns; a longer text comes back unchanged.
inline QString AlinhaDireita(const QString& texto, int largura)
{
    return RetRec(texto, largura);
}

// Prints a text at the unit's column from the running line, accents removed: whole when
// it holds no carriage return (the line stays), else one piece a carriage return, each
// ending with it, line feeds dropped, the line moving one row per piece.
void ImprimeObservacao(textprint::TRDprint& rd, const QString& texto, int& linha, int coluna);

// The rows of one return's form number and update. A drawn number is taken under the
// exclusive lock of the counter table in a transaction that lasts until the update (or
// `conclui`) commits; a return left without either (an error) gives the transaction,
// and the number, back.
class NumeroDevolucao {
public:
    NumeroDevolucao();
    ~NumeroDevolucao();
    NumeroDevolucao(const NumeroDevolucao&) = delete;
    NumeroDevolucao& operator=(const NumeroDevolucao&) = delete;

    // The company's next number (1 for a company without a counter row).
    double sorteia(const QVariant& empresa);
    // The company's next series-6 number: past its series-6 entry and outgoing notes and
    // every number this rule drew before, read under the same lock; 1 when there is none.
    // The draw is recorded for `idDevolucao` in the lock's transaction.
    double sorteiaSerie6(const QVariant& empresa, const QVariant& idDevolucao);
    // Marks the return printed with `nota`; the company's counter moves up to it, never
    // down, and is created when missing. Commits.
    void atualiza(double nota, const QVariant& empresa, const QVariant& idDevolucao, const QString& comentario = {});
    // Commits what is open (the lock is given up).
    void conclui();
    // The number a printed return was printed with (NUMERO_NOTA_ENTRADA), when stored.
    static std::optional<double> impresso(const QVariant& idDevolucao);

private:
    void trava();

    db::Database& banco_;
    bool iniciada_ = false;
};

// True when the status is neither printed nor cancelled: the return is updated.
bool PendenteImpressao(const QString& situacao);

// The field of a query as text or number.
QString Texto(const db::Query& q, const char* campo);
double Valor(const db::Query& q, const char* campo);

} // namespace talvo::layouts
