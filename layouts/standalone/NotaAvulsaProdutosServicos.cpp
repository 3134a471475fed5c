/*
 * Prints invoices that list products and services in two separate areas, spreading them over as
 * many pages as they need and carrying the running totals from page to page. For each invoice
 * abreItens takes the two opened queries and measures them, itensEServicos then alternates between
 * products and services, and marcaEProxima marks the invoice and moves on. The page break sits in
 * verificaQuebraPagina, which also runs the services, so both areas are filled before a page is
 * closed. Row positions, page counts, totals and the unprinted rest of a service description are
 * members shared by these steps.
 */
#include "layouts/standalone/NotaAvulsaProdutosServicos.h"

#include "layouts/common/LayoutKit.h"
#include "layouts/standalone/NotaAvulsaFrame.h"

#include "frame/U_RotinasBanco.h"
#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");

// The select list both item queries share, after its first columns.
QStringList colunasItem()
{
    // The last line ends in a comma, so whoever uses the list must add at least one more column.
    // The nature code is shown with a decimal only when it has one: 5102 uses the mask '9999',
    // 5101.1 uses '9999.9'.
    return {
        QStringLiteral(" NS.CODIGO_PRODUTO, NS.DESCRICAO, DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE,"),
        QStringLiteral(" DECODE(TRUNC(NS.CODIGO_NATUREZA_OPERACAO), NS.CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("        TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO, '9999'), TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO, '9999.9'))"),
        QStringLiteral("        CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral(" NS.PESO, (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,"),
        QStringLiteral(" NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,"),
        QStringLiteral(" NS.CODIGO_UNIDADE_MEDIDA,"),
    };
}

// The text passed in must contain the parameter :SEQ_NOTA, which is bound before the query is
// opened.
std::unique_ptr<db::Query> abre(const QStringList& linhas, const QVariant& nota)
{
    auto q = ConsultaPropria(linhas);
    q->ParamByName(QStringLiteral("SEQ_NOTA"))->SetValue(nota);
    q->Open();
    return q;
}

} // namespace

// Returned without an ORDER BY, so a caller can still add conditions before its own ordering. The
// constant 'I' is just the output column TIPO; the filter reads the table's own NS.TIPO.
QStringList LinhasProdutosAvulsa()
{
    return QStringList{QStringLiteral("SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO,")}
        + colunasItem()
        + QStringList{
            QStringLiteral(" CF.Codigo_Classificacao, P.Classificacao_Fiscal"),
            QStringLiteral("  FROM TALVO_MAT.ITEM_NOTA_SERVICO NS, TALVO_VEN.PRODUTO P, TALVO_FIS.CLASSIFICACAO_FISCAL CF"),
            QStringLiteral(" WHERE NS.CODIGO_PRODUTO = P.CODIGO_PRODUTO(+)"),
            QStringLiteral("   AND P.ID_CLASSIFICACAO_FISCAL = CF.ID_CLASSIFICACAO_FISCAL(+)"),
            QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
            QStringLiteral("   AND NS.TIPO = 'P'"),
        };
}

std::unique_ptr<db::Query> AbreProdutosAvulsa(const QVariant& nota)
{
    // The NS. prefix orders by the table's column and not by the TO_CHAR alias of the same name,
    // under which '10' would come before '9'.
    return abre(LinhasProdutosAvulsa() << QStringLiteral("ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO"), nota);
}

std::unique_ptr<db::Query> AbreServicosAvulsa(const QVariant& nota)
{
    // Services are not joined to products; constants stand in for the two classification columns,
    // so both item queries offer the same column names.
    return abre(QStringList{QStringLiteral("SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO,")}
                    + colunasItem()
                    + QStringList{
                        QStringLiteral(" 0 Codigo_Classificacao,"),
                        QStringLiteral(" '' Classificacao_Fiscal"),
                        QStringLiteral("  FROM TALVO_MAT.ITEM_NOTA_SERVICO NS"),
                        QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
                        QStringLiteral("AND NS.TIPO = 'S'"),
                        QStringLiteral("ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO"),
                    },
                nota);
}

// A sum without GROUP BY returns one row even when the invoice has no products, so the field is
// read without testing Eof.
double TotalProdutosAvulsa(const QVariant& nota)
{
    auto q = ConsultaPropria({QStringLiteral("SELECT sum(valor_total) valor_total_produto"),
                              QStringLiteral("  FROM TALVO_MAT.ITEM_NOTA_SERVICO"),
                              QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :Sequencial"),
                              QStringLiteral("   AND tipo = 'P'")});
    q->ParamByName(QStringLiteral("Sequencial"))->SetValue(nota);
    q->Open();
    return q->FieldByName(QStringLiteral("valor_total_produto"))->AsFloat();
}

QString CgcTransportadora(const QString& cgc)
{
    // Text without a digit, such as "ISENTO" or a lone dot, is returned as it came; the CNPJ mask
    // is for numbers.
    if (cgc.isEmpty() || cgc == u"." || !cgc.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return cgc;
    return frame::FormataCNPJ(cgc);
}

namespace {

TRDprint& componente(void* printer)
{
    if (!printer)
        throw std::runtime_error("A impressão da nota avulsa precisa do componente de impressão.");
    return *static_cast<TRDprint*>(printer);
}

// Rounds up to whole pieces of 27: 27 characters give 1, 28 give 2, 55 give 3.
int pedacos27(const QString& texto)
{
    return int((texto.size() + 26) / 27);
}

} // namespace

// The invoice query is not opened here; texto, valor and chave read through notas_, so it has to
// be set and open before they are called.
NotaAvulsaProdutosServicos::NotaAvulsaProdutosServicos(void* printer, Areas areas) : rd_(componente(printer)), a_(areas) {}

QString NotaAvulsaProdutosServicos::texto(const char* campo) const
{
    return de(*notas_, campo);
}

double NotaAvulsaProdutosServicos::valor(const char* campo) const
{
    return num(*notas_, campo);
}

QVariant NotaAvulsaProdutosServicos::chave() const
{
    return notas_->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
}

QString NotaAvulsaProdutosServicos::de(const db::Query& q, const char* campo)
{
    return q.FieldByName(QString::fromLatin1(campo))->AsString();
}

double NotaAvulsaProdutosServicos::num(const db::Query& q, const char* campo)
{
    return q.FieldByName(QString::fromLatin1(campo))->AsFloat();
}

// Takes over both queries and resets all that belongs to one invoice, so it must run before
// itensEServicos for each of them. The budget adds 1 per product plus up to 4 for a description
// over 27 characters (60 characters: 1 + 3 = 4); a service adds just the pieces of a long
// description.
void NotaAvulsaProdutosServicos::abreItens(std::unique_ptr<db::Query> produtos, std::unique_ptr<db::Query> servicos)
{
    produtos_ = std::move(produtos);
    servicos_ = std::move(servicos);
    produtosPagina_ = servicosPagina_ = orcamento_ = servicosRestantes_ = 0;
    totalProdutos_ = totalServicos_ = retido_ = 0;
    pendente_.clear();
    transporta_ = false;
    for (; !produtos_->Eof(); produtos_->Next()) {
        const QString descricao = de(*produtos_, "DESCRICAO");
        orcamento_ += 1 + (descricao.size() > 27 ? std::min(4, pedacos27(descricao)) : 0);
    }
    // Counting has left the query at its end, where itensEServicos would take it for finished; the
    // services are rewound for the same reason.
    produtos_->First();
    for (; !servicos_->Eof(); servicos_->Next()) {
        ++servicosRestantes_;
        const QString descricao = de(*servicos_, "DESCRICAO");
        if (descricao.size() > 27)
            orcamento_ += pedacos27(descricao);
    }
    servicos_->First();
    // Kept apart because servicosRestantes_ is counted down during printing and can no longer tell
    // whether the invoice had services.
    temServicos_ = servicosRestantes_ > 0;
}

// Each turn prints at most one product and then lets verificaQuebraPagina decide on services and
// page break. It ends when both queries are at their end; a service stays current while part of
// its description is pending, so no text is left behind.
void NotaAvulsaProdutosServicos::itensEServicos()
{
    linhaProduto_ = a_.linhaProduto;
    linhaServico_ = a_.linhaServico;
    produtosPagina_ = 0;
    pendente_.clear();
    while (!produtos_->Eof() || !servicos_->Eof()) {
        bool colocado = false;
        if (!produtos_->Eof() && (orcamento_ > 1 || (orcamento_ == 1 && servicosRestantes_ <= 12))) {
            produto();
            colocado = true;
        }
        // The last product waits for the services while more than twelve remain; when
        // the service step would not run either, the services go first so the run ends.
        verificaQuebraPagina(!produtos_->Eof() && !colocado && produtosPagina_ < 10);
    }
}

void NotaAvulsaProdutosServicos::produto()
{
    const db::Query& p = *produtos_;
    // Added before printing, so if the description crosses a page, the carried total already
    // includes this product. A product that linhaImpressa turns down still counts in the total.
    totalProdutos_ += num(p, "VALOR_TOTAL");
    if (linhaImpressa(p)) {
        celulasProduto(p, linhaProduto_);
        ++produtosPagina_;
        const QString descricao = frame::JuntaLinhas(frame::RemoveAcentos(de(p, "DESCRICAO")));
        rd_.ImpF(linhaProduto_, a_.colunaDescricao, descricao.left(27), a_.estiloProduto);
        // The first row holds 27 characters and the following ones 32, each limit being where the
        // next piece starts. A description of 100 characters takes 27, 32, 32 and 9; the last
        // limit allows seven rows, 219 characters in all.
        for (int limite : {27, 59, 91, 123, 155, 187}) {
            if (descricao.size() <= limite)
                break;
            ++linhaProduto_;
            ++produtosPagina_;
            // Called before the piece is printed: when this row is the page's tenth, the row
            // receives the carry line and the piece goes to the new page, at the row set there.
            // The product is still current, since Next comes after the loop.
            verificaQuebraPagina();
            rd_.ImpF(linhaProduto_, a_.colunaDescricao, descricao.mid(limite, 32), a_.estiloProduto);
        }
    }
    produtos_->Next();
    ++linhaProduto_;
    --orcamento_;
}

// Does nothing until the products end, ten product rows are counted or the caller forces the
// services. Then it fills the service area and, if anything remains, closes the page and starts
// another. With 12 one-row products and 2 short services, page one takes ten products and the
// first service, page two the rest.
void NotaAvulsaProdutosServicos::verificaQuebraPagina(bool forcaServicos)
{
    if (produtos_->Eof() || produtosPagina_ >= 10 || forcaServicos) {
        servicosPagina_ = 0;
        while (!servicos_->Eof() && servicosPagina_ <= 4)
            if (!passoServico())
                break;
        // Pending text counts as work left, as do rows in either query; when none remains the last
        // page stays open for the caller to finish.
        transporta_ = !(produtos_->Eof() && servicos_->Eof() && pendente_.isEmpty());
    }
    if (!transporta_)
        return;
    const QString transportar = QStringLiteral("A TRANSPORTAR....    ");
    // The totals are running sums from the first page of the invoice, not page sums, and an area
    // with nothing added so far gets no carry line.
    if (totalProdutos_ > 0)
        rd_.Imp(linhaProduto_, 28, transportar + format::FormatFloat(QStringLiteral("##,###,##0.00"), totalProdutos_));
    if (totalServicos_ > 0)
        rd_.Imp(linhaServico_, 28, transportar + format::FormatFloat(QStringLiteral("##,###,##0.00"), totalServicos_));
    // The order matters: the closing cells belong to the old page, and the header must be printed
    // after Novapagina to land on the new one.
    fechaPagina();
    rd_.Novapagina();
    cabecalho();
    horaServidor(frame::DataServidor().time().toString(QStringLiteral("HH:mm:ss")));
    linhaProduto_ = a_.linhaProduto;
    linhaServico_ = a_.linhaServico;
    produtosPagina_ = 0;
    transporta_ = false;
    const QString transporte = QStringLiteral("DE TRANSPORTE ..... ");
    if (totalProdutos_ > 0) {
        rd_.Imp(a_.linhaProduto, 8, transporte + format::FormatFloat(kValor, totalProdutos_));
        // The carried total occupies the first product row and counts as one of the ten, leaving
        // nine for products on this page.
        produtosPagina_ = 1;
        linhaProduto_ = a_.linhaProduto + 1;
    }
    if (totalServicos_ > 0) {
        rd_.Imp(a_.linhaServico, 2, transporte + format::FormatFloat(kValor, totalServicos_));
        linhaServico_ = a_.linhaServico + 1;
    }
}

// Prints one or two rows of the current service and returns false when the page should take no
// more. The query moves on once the whole description is out.
bool NotaAvulsaProdutosServicos::passoServico()
{
    const db::Query& s = *servicos_;
    // The last service waits for the last page of products.
    if (!produtos_->Eof() && servicosRestantes_ == 1)
        return false;
    ++servicosPagina_;
    // Empty means a new service starts; otherwise this is the rest of one already begun, whose
    // value must not be added a second time.
    if (pendente_.isEmpty()) {
        totalServicos_ += num(s, "VALOR_TOTAL");
        pendente_ = frame::JuntaLinhas(frame::RemoveAcentos(de(s, "DESCRICAO")));
    }
    rd_.ImpF(linhaServico_, 8, pendente_.left(27), comp12);
    pendente_ = pendente_.mid(27);
    ++linhaServico_;
    if (pendente_.size() >= 2) {
        // The fifth service row is used up, so the rest stays in pendente_ and continues on the
        // next page.
        if (servicosPagina_ >= 5)
            return false;
        ++servicosPagina_;
        rd_.ImpF(linhaServico_, 8, frame::RetiraAcentos(pendente_.left(27)), comp12);
        pendente_ = pendente_.mid(27);
        ++linhaServico_;
    }
    if (pendente_.isEmpty()) {
        if (num(s, "IRRF") > 0) {
            // IRRF is a percentage, and the amount printed is the sum so far: 1.5 on 1,000.00
            // prints 15.00, and a second service of 2,000.00 at the same rate prints 45.00.
            retido_ += num(s, "IRRF") / 100 * num(s, "VALOR_TOTAL");
            rd_.ImpF(linhaServico_, 8, QStringLiteral("Imposto de Renda Retido na Fonte ") + format::FormatFloat(kValor, retido_),
                     comp12);
            ++linhaServico_;
        }
        servicos_->Next();
    }
    --servicosRestantes_;
    return true;
}

void NotaAvulsaProdutosServicos::marcaEProxima()
{
    // A preview is only looked at: the form is marked when it goes to the printer.
    if (!rd_.OpcoesPreview.Preview)
        AtualizaNotaAvulsa(*notas_);
    // The item queries belong to the invoice just finished; the next one needs abreItens again.
    // Marking is done above, before Next, because it reads the current invoice row.
    produtos_.reset();
    servicos_.reset();
    notas_->Next();
    if (!notas_->Eof())
        rd_.Novapagina();
}

} // namespace talvo::layouts
