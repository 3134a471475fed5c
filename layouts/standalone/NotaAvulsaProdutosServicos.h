#pragma once
// What the Ferraldo and Caldessa stand-alone forms share: a product area of ten rows and
// a service area of five, each carried over further pages with its own running total
// ("A TRANSPORTAR" / "DE TRANSPORTE"), the withheld income tax under each service, and
// the invoice marked only when it really goes to the printer.

#include "platform/textprint/TRDprint.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace talvo::db {
class Query;
}

namespace talvo::layouts {

// The product rows of an invoice (item id as text, "'I' TIPO", the item's own nature),
// without their ORDER BY line, which comes last.
QStringList LinhasProdutosAvulsa();
std::unique_ptr<db::Query> AbreProdutosAvulsa(const QVariant& nota);
std::unique_ptr<db::Query> AbreServicosAvulsa(const QVariant& nota);
// The products total of an invoice.
double TotalProdutosAvulsa(const QVariant& nota);

// The carrier's tax number: as stored when empty, "." or without a digit, else as a CNPJ.
QString CgcTransportadora(const QString& cgc);

class NotaAvulsaProdutosServicos {
public:
    virtual ~NotaAvulsaProdutosServicos() = default;

protected:
    struct Areas {
        int linhaProduto;  // first row of the product area
        int linhaServico;  // first row of the service area
        int colunaDescricao;
        textprint::TFonte estiloProduto; // product cells and descriptions
    };
    NotaAvulsaProdutosServicos(void* printer, Areas areas);

    // Opens the product and service queries of the invoice and counts them.
    void abreItens(std::unique_ptr<db::Query> produtos, std::unique_ptr<db::Query> servicos);
    // Places every product and service, changing pages as the areas fill.
    void itensEServicos();
    // The standard block, on a real print only; then the next invoice.
    void marcaEProxima();

    // The cells of a product row but its description.
    virtual void celulasProduto(const db::Query& produto, int linha) = 0;
    // Rows of the product query that print nothing (observation rows).
    virtual bool linhaImpressa(const db::Query&) const { return true; }
    // A closed page's boxes, after its carry lines and before Novapagina.
    virtual void fechaPagina() = 0;
    virtual void cabecalho() = 0;
    // Where a continuation page shows the server's time.
    virtual void horaServidor(const QString& hora) = 0;

    QString texto(const char* campo) const;
    double valor(const char* campo) const;
    QVariant chave() const;
    static QString de(const db::Query& q, const char* campo);
    static double num(const db::Query& q, const char* campo);

    textprint::TRDprint& rd_;
    std::unique_ptr<db::Query> notas_, produtos_, servicos_;
    int linhaProduto_ = 0, linhaServico_ = 0;
    bool temServicos_ = false;

private:
    void produto();
    void verificaQuebraPagina(bool forcaServicos = false);
    bool passoServico();

    Areas a_;
    int produtosPagina_ = 0, servicosPagina_ = 0, orcamento_ = 0, servicosRestantes_ = 0;
    double totalProdutos_ = 0, totalServicos_ = 0, retido_ = 0;
    QString pendente_;
    bool transporta_ = false;
};

} // namespace talvo::layouts
