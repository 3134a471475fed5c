#pragma once
// What the stand-alone invoice forms share: the selection of key 0 with ORIGEM 'M', the
// invoice query and its per-invoice queries, the hand-over by company, the header and
// item conventions, and the block that marks an invoice printed.

#include "platform/textprint/TRDprint.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace talvo::db {
class Database;
class Query;
}

namespace talvo::layouts {

// The greatest company of the selected ids (0 for none); ORIGEM is not looked at.
int EmpresaDaSelecao();

// The selected stand-alone invoices, opened, in the order the database gives them.
std::unique_ptr<db::Query> AbreNotasAvulsas();
// Its text, for the forms that change a column of it.
QStringList LinhasNotasAvulsas();
// The per-invoice queries, opened for the invoice id.
std::unique_ptr<db::Query> AbreItensAvulsa(const QVariant& nota);
std::unique_ptr<db::Query> AbreTitulosAvulsa(const QVariant& nota);
// `regimeDecreto`: a group row flagged for the RICMS decree regime applies only to a
// client flagged for it.
std::unique_ptr<db::Query> AbreObservacoesIcms(const QVariant& nota, bool regimeDecreto = false);
std::unique_ptr<db::Query> AbreTributacaoAvulsa(const QVariant& nota);
std::unique_ptr<db::Query> AbreLegendaClassificacao(const QVariant& nota);

// Writes the geometry, opens the job and shows its set-up (unless `setup` is off); a
// cancel ends the run silently with the job dropped and nothing written.
void AbreTrabalhoAvulsa(textprint::TRDprint& rd, int linhas, int colunas, textprint::TLPP lpp,
                        textprint::TFonteTamanho fonte, bool setup = true);

// The amount in words, upper-case, cut into rows of 80 without accents (empty pieces left out).
QStringList ExtensoEmLinhas(double valor);
// The description without accents on one line, in rows of 50, at most four.
QStringList DescricaoEmLinhas(const QString& descricao);
// The client's tax number: the foreign placeholder, the CNPJ or the CPF mask.
QString DocumentoAvulsa(const QString& tipoPessoa, const QString& numero);
// "ISENTO" for a foreign client, else the registration.
QString InscricaoAvulsa(const QString& tipoPessoa, const QString& inscricao);
// "MERCADORIA PRODUZIDA POR ..." of the invoicing company, empty without an SIF.
QString ProduzidoPor(const db::Query& notas);
// One taxation row as the forms print it, cell by cell (code, base, text, tax, rate).
QStringList CelulasTributacao(const db::Query& tributacao);

// The body of a single-page form: each item's row (the caller prints its cells, the
// description's first row given) and its further description rows, a blank row, the body
// observation, the ICMS-group observations, a blank row while the count is below the
// limit less one, the CIF freight line; more lines than the limit show the limit message
// and stop the run silently.
struct CorpoAvulsa {
    int primeiraLinha;      // the row above the first item
    int colunaTexto;        // descriptions, observations and the freight line
    int larguraObservacao;  // pieces of the body observation (two at most)
    int larguraIcms;        // pieces of each ICMS-group observation (three at most)
    int colunaFrete = 0;    // the CIF line, when not at colunaTexto
    int limite = 20;        // body lines a page holds
    bool descricaoEmLinhas = true; // false: the description whole on the item's row
};
void ImprimeCorpoPaginaUnica(textprint::TRDprint& rd, const db::Query& notas, const CorpoAvulsa& corpo,
                             const std::function<void(const db::Query& item, int linha, const QString& descricao)>& linhaItem);

// Where a form wants its totals, carrier and volume cells.
struct CelulaAvulsa {
    int linha, coluna;
};
struct TotaisAvulsa {
    int linha1, linha2; // ICMS and product totals; freight, expenses and invoice totals
    int colunas[5];
    bool substituicaoZerada; // "0,00" in the two substitution cells
    CelulaAvulsa razao, tipoFrete, placa, cgc, endereco, cidade, uf, inscricao, volumes, especie, bruto, liquido;
    const char* mascaraPeso;
};
void ImprimeTotaisAvulsa(textprint::TRDprint& rd, const db::Query& notas, const TotaisAvulsa& t);

// The run every stand-alone form shares: the selected invoices, the job with its set-up
// (a cancel ends the run), each invoice composed by `nota` under the failure guard,
// then Fechar. `nota` moves to the next invoice and calls Novapagina when one follows.
class NotaAvulsaLayout {
public:
    virtual ~NotaAvulsaLayout() = default;

protected:
    explicit NotaAvulsaLayout(void* printer);
    struct Opcoes {
        bool confirma = false; // a print dialog first: not confirmed, the run returns with nothing done
        bool setup = true;
    };
    void imprime(int linhas, int colunas, textprint::TLPP lpp, textprint::TFonteTamanho fonte, Opcoes opcoes);
    void imprime(int linhas, int colunas, textprint::TLPP lpp, textprint::TFonteTamanho fonte)
    {
        imprime(linhas, colunas, lpp, fonte, Opcoes{});
    }
    virtual void nota() = 0;
    // Marks the invoice printed, then moves on, with a new page when another follows.
    void proximaNota();

    QString texto(const char* campo) const;
    double valor(const char* campo) const;
    QVariant chave() const;

    textprint::TRDprint& rd_;
    std::unique_ptr<db::Query> notas_;
};

// Marks the invoice printed (unless it already is), renumbers its titles after it and
// moves the company's counter up to its number, committing.
void AtualizaNotaAvulsa(const db::Query& notas);
// The same with the number given at print time, stored in NOTA_SAIDA as well.
void AtualizaNotaAvulsa(const db::Query& notas, double numero);
// The same for a form whose counter is kept elsewhere: the company's row is left alone.
void AtualizaNotaAvulsaSemContador(const db::Query& notas, double numero);
// The stand-alone window's print dialog; with no window open, one of our own.
bool ConfirmaImpressaoAvulsa();

// The company's next form number, drawn under the counter's table lock in a transaction
// of its own that lasts until the after-print block commits it; a company without a
// counter row starts at 1 and gets its row. A draw never committed is rolled back.
class NumeroAvulsa {
public:
    NumeroAvulsa(); // on the library's "Data_Base"
    explicit NumeroAvulsa(db::Database& banco);
    ~NumeroAvulsa();
    NumeroAvulsa(const NumeroAvulsa&) = delete;
    NumeroAvulsa& operator=(const NumeroAvulsa&) = delete;

    double proximo(const QVariant& empresa);

private:
    std::unique_ptr<db::Query> consulta(const QStringList& linhas);

    db::Database& banco_;
    bool iniciada_ = false;
};

// The six printed digits never read 000000: a number of more than six digits whose last
// six are zeros moves on by one.
double PulaSeisZeros(double numero);

} // namespace talvo::layouts
