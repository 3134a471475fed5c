/*
 * Composes an invoice form with two item boxes on one sheet, products from row 26 and services
 * from row 42. nota() opens one query for each box, counts their rows, prints heading and titles,
 * and lets itens() drive both queries together. produto() and servico() print one step each, while
 * verificaQuebraPagina() fills the service box, decides whether anything is left and, if so,
 * closes the sheet and carries both running totals. Service totals, footer and observations follow
 * once both queries are at their end. The methods share the row positions, counts and sums, so
 * they depend on the order set in nota().
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Tintrava.h"

#include "layouts/common/LayoutKit.h"
#include "layouts/standalone/NotaAvulsaFrame.h"
#include "layouts/standalone/NotaAvulsaPadrao.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");

// Reads the query's current row, so the caller has to know that there is one.
QString de(const db::Query& q, const char* campo)
{
    return q.FieldByName(QString::fromLatin1(campo))->AsString();
}

double num(const db::Query& q, const char* campo)
{
    return q.FieldByName(QString::fromLatin1(campo))->AsFloat();
}

// Blanks before the text for "D", after it otherwise; never cut.
QString AlinhaTexto(const QString& texto, int largura, QChar lado)
{
    // The floor of 0 is for a text longer than the width, whose difference would be negative. "25"
    // at width 6 gets four blanks.
    const QString brancos(std::max<qsizetype>(0, largura - texto.size()), u' ');
    return lado == u'D' ? brancos + texto : texto + brancos;
}

// The items of one type and, when the invoice has items of that type, its discount
// lines. Ordered by the item id as a number: as text, item 10 came before item 9.
std::unique_ptr<db::Query> abreItens(const QVariant& nota, bool produtos)
{
    // Both halves of the UNION need the same columns, so the two product-only columns are added to
    // the items and to the discounts alike. Discount rows have TIPO 'D' and a null ORDEM, which
    // Oracle sorts after the numbers, so they follow the items. Their percentage travels in
    // VALOR_UNITARIO and their amount in VALOR_TOTAL. The join to the items makes one copy per
    // item, which DISTINCT folds again.
    const QString tipo = produtos ? QStringLiteral("P") : QStringLiteral("S");
    QStringList linhas{
        QStringLiteral(" SELECT"),
        QStringLiteral("    NS.SEQUENCIAL_ITEM_NOTA_SERVICO ORDEM,"),
        QStringLiteral("    TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO,"),
        QStringLiteral("    'I' TIPO, "),
        QStringLiteral("    NS.CODIGO_PRODUTO,"),
        produtos ? QStringLiteral("    LTRIM(NS.DESCRICAO) DESCRICAO,") : QStringLiteral("    NS.DESCRICAO,"),
        QStringLiteral("    DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE,"),
        produtos ? QStringLiteral("    (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,")
                 : QStringLiteral("    NS.VALOR_UNITARIO,"),
        QStringLiteral("    NS.PESO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.ISS, NS.IPI,"),
        produtos ? QStringLiteral("    NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA")
                 : QStringLiteral("    NS.ICMS"),
        QStringLiteral("   FROM TALVO_MAT.ITEM_NOTA_SERVICO NS"),
        QStringLiteral("WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
        QStringLiteral("  AND TIPO = '%1' ").arg(tipo),
        QStringLiteral("  UNION ALL "),
        QStringLiteral(" SELECT"),
        QStringLiteral("    DISTINCT NULL ORDEM,"),
        QStringLiteral("    '' SEQUENCIAL_ITEM_NOTA_SERVICO,"),
        QStringLiteral("    'D' TIPO, "),
        QStringLiteral("    NULL CODIGO_PRODUTO,"),
        QStringLiteral("    DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL', 'CO', 'DESCONTO CONCEDIDO', "
                       "'TR', 'DESCONTO PROMOCIONAL **' ,'' ) DESCRICAO,"),
        QStringLiteral("    0 QUANTIDADE,"),
        QStringLiteral("    D.PERCENTUAL VALOR_UNITARIO, "),
        QStringLiteral("    0 PESO,"),
        QStringLiteral("    D.VALOR      VALOR_TOTAL,"),
        QStringLiteral("    0 INSS, 0 IRRF, 0 ISS, 0 IPI,"),
        produtos ? QStringLiteral("    0 ICMS, '' CODIGO_SITUACAO_TRIBUTARIA, '' CODIGO_UNIDADE_MEDIDA") : QStringLiteral("    0 ICMS"),
        QStringLiteral("   FROM TALVO_MAT.NOTA_SAIDA_DESCONTO D, TALVO_MAT.ITEM_NOTA_SERVICO I"),
        QStringLiteral("  WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
        QStringLiteral("    AND I.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("AND I.TIPO = '%1' ").arg(tipo),
        QStringLiteral("ORDER BY ORDEM"),
    };
    auto q = ConsultaPropria(linhas);
    q->ParamByName(QStringLiteral("SEQ_NOTA"))->SetValue(nota);
    q->Open();
    return q;
}

// Meant for aggregates without GROUP BY, which return exactly one row even when nothing matches;
// that is why the field is read without an end test.
double soma(const QStringList& linhas, const char* parametro, const QVariant& nota, const char* campo)
{
    auto q = ConsultaPropria(linhas);
    q->ParamByName(QString::fromLatin1(parametro))->SetValue(nota);
    q->Open();
    return num(*q, campo);
}

// Prints one invoice at a time from two queries that advance independently, one for each box.
// contaProdutos_ and contaServicos_ go down as rows are printed and decide which box may go on.
// The same object serves the whole selection, so conta() and itens() set the counts, rows and sums
// afresh for each invoice.
class NotaTintrava {
public:
    explicit NotaTintrava(void* printer) : rd_(componente(printer)) {}

    // Declining the confirmation returns before anything is queried or opened. The preview is
    // switched on before the job is opened, whatever the component had set.
    void imprime()
    {
        if (!ConfirmaImpressaoAvulsa())
            return;
        notas_ = ConsultaPropria(principal());
        notas_->Open();
        RecusaNotaSemNumero(*notas_);
        rd_.OpcoesPreview.Preview = true;
        AbreTrabalhoAvulsa(rd_, 88, 166, Oito, S12cpp, false);
        PercorreNotasAvulsas(rd_, *notas_, [this] { nota(); });
    }

private:
    // Runs in the constructor's initialiser, where rd_ needs an object, so null throws there. The
    // real type of the pointer is not checked: it has to be a TRDprint.
    static TRDprint& componente(void* printer)
    {
        if (!printer)
            throw std::runtime_error("A impressão da nota avulsa precisa do componente de impressão.");
        return *static_cast<TRDprint*>(printer);
    }

    // Adapts the shared query text line by line. The lines to replace are written out with their
    // blanks, so a change to LinhasNotasAvulsas() has to be followed here. CP and EC appear in the
    // columns, in the FROM and in the joins, and the three have to change together.
    static QStringList principal()
    {
        QStringList l = TrocaLinha(LinhasNotasAvulsas(),
                                   QStringLiteral(" ENTIDADE.CODIGO_ENTIDADE || ' - ' || ENTIDADE.NOME NOME_CLIENTE,"),
                                   QStringLiteral(" ENTIDADE.NOME NOME_CLIENTE, CP.DESCRICAO DESCRICAO_PAGAMENTO, "
                                                  "EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,"));
        l = TrocaLinha(l, QStringLiteral("       TALVO_FIN.CEP CEP, TALVO_FIN.CIDADE C, TALVO_FIS.EMPRESA E"),
                       QStringLiteral("       TALVO_FIN.CEP CEP, TALVO_FIN.CIDADE C, TALVO_FIS.EMPRESA E, "
                                      "TALVO_VEN.CONDICAO_PAGAMENTO CP, TALVO_FIN.ESPECIE_COBRANCA EC"));
        l = TrocaLinha(l, QStringLiteral("   AND CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE"),
                       QStringLiteral(" AND CLIENTE.ID_ENTIDADE(+)                 = ENTIDADE.ID_ENTIDADE                           "));
        // Appended at the end, so the shared text has to finish inside its WHERE clause. The outer
        // joins keep invoices that have no payment condition or no ESPECIE_COBRANCA.
        l << QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+)")
          << QStringLiteral("   AND NOTA_SAIDA.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA(+)");
        return l;
    }

    QString texto(const char* campo) const { return de(*notas_, campo); }
    double valor(const char* campo) const { return num(*notas_, campo); }
    QVariant chave() const { return notas_->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value(); }
    // Six places with leading zeros: 123 prints as 000123.
    QString numero() const { return format::FormatFloat(QStringLiteral("000000"), numero_); }

    // conta() comes before itens(), which decides by its counts, and documento_ before the
    // heading. An invoice with products gets its body text here, below their last line; one with
    // services alone has already had it from verificaQuebraPagina(). The update is given the
    // selection query, so it has to run before ProximaNotaAvulsa().
    void nota()
    {
        numero_ = valor("NOTA_SAIDA");
        produtos_ = abreItens(chave(), true);
        servicos_ = abreItens(chave(), false);
        conta();
        documento_ = DocumentoCliente(texto("TIPO_PESSOA"), texto("CGC_CLIENTE"));
        rd_.Imp(4, 63, QStringLiteral("XX"));
        rd_.Imp(3, 86, numero());
        cabecalho(30);
        titulos();
        itens();
        if (primeiraCaixa_ == u'P')
            corpo(linhaProduto_);
        if (temServicos_)
            totaisServico();
        rodape();
        observacoes();
        rd_.Imp(84, 87, numero());
        AtualizaNotaAvulsaSemContador(*notas_, numero_);
        produtos_.reset();
        servicos_.reset();
        ProximaNotaAvulsa(rd_, *notas_);
    }

    // Reads both queries through once and rewinds them. A row counts one, and a description over
    // 45 characters adds its length divided by 45, rounded up: 100 characters give (100 + 44) / 45
    // = 3. For products that addition stops at 4. primeiraCaixa_ ends as 'P' when there is a
    // product, 'S' with services alone and null with neither.
    void conta()
    {
        contaProdutos_ = contaServicos_ = 0;
        // Set back to null for each invoice, because the service loop writes 'S' only while it is
        // null.
        primeiraCaixa_ = QChar();
        for (; !produtos_->Eof(); produtos_->Next()) {
            primeiraCaixa_ = u'P';
            ++contaProdutos_;
            const qsizetype n = de(*produtos_, "DESCRICAO").size();
            if (n > 45)
                contaProdutos_ += std::min<qsizetype>(4, (n + 44) / 45);
        }
        produtos_->First();
        for (; !servicos_->Eof(); servicos_->Next()) {
            if (primeiraCaixa_.isNull())
                primeiraCaixa_ = u'S';
            ++contaServicos_;
            const qsizetype n = de(*servicos_, "DESCRICAO").size();
            if (n > 45)
                contaProdutos_ += (n + 44) / 45;
        }
        servicos_->First();
        // Taken after the rewind, where being at the end can only mean that there are no service
        // rows.
        temServicos_ = !servicos_->Eof();
    }

    // Repeated on each sheet. `natureza` is the number of characters kept of the operation's code
    // and description joined: 30 on the first sheet, 25 on a continuation sheet.
    void cabecalho(int natureza)
    {
        rd_.Imp(11, 1, (texto("CODIGO_NATUREZA_OPERACAO") + u'-' + texto("DESCRICAO_NATUREZA_OPERACAO")).left(natureza));
        rd_.Imp(11, 33, texto("CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(14, 2, texto("NOME_CLIENTE"));
        rd_.Imp(14, 63, documento_);
        rd_.Imp(14, 86, texto("DATA_EMISSAO"));
        rd_.Imp(16, 2, texto("ENDERECO_CLIENTE"));
        rd_.Imp(16, 49, texto("BAIRRO_CLIENTE"));
        rd_.Imp(16, 73, texto("CEP_CLIENTE"));
        rd_.Imp(16, 86, texto("DATA_SAIDA"));
        rd_.Imp(18, 2, texto("CIDADE_CLIENTE"));
        rd_.Imp(18, 45, texto("FONE_CLIENTE"));
        rd_.Imp(18, 59, texto("UF_CLIENTE"));
        // A database function formats the registration from the person type and the state. DUAL
        // gives one row, so it is read without an end test; the query runs again for each sheet.
        auto q = ConsultaPropria({QStringLiteral("Select talvo.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) "
                                                 "INSCRICAO_ESTADUAL_CLIENTE From DUAL ")});
        q->ParamByName(QStringLiteral("inscricao"))->SetAsString(texto("INSCRICAO_ESTADUAL_CLIENTE"));
        q->ParamByName(QStringLiteral("tipo_pessoa"))->SetAsString(texto("TIPO_PESSOA"));
        q->ParamByName(QStringLiteral("uf"))->SetAsString(texto("UF_CLIENTE"));
        q->Open();
        rd_.Imp(18, 63, de(*q, "INSCRICAO_ESTADUAL_CLIENTE"));
    }

    // Six title slots on rows 21 and 22; the rest are read and left off.
    void titulos()
    {
        auto t = ConsultaPropria({
            QStringLiteral(" SELECT  T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO,   T.DATA_VENCIMENTO,  T.VALOR"),
            QStringLiteral(" FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_FIN.TITULO_RECEBER T "),
            QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER  =  R.SEQUENCIAL_TITULO_RECEBER "),
            QStringLiteral(" AND   R.SEQUENCIAL_NOTA_SAIDA      = :SEQUENCIAL_NOTA_SAIDA "),
            QStringLiteral(" ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO  "),
        });
        t->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(chave());
        t->Open();
        // The payment condition is printed only when the invoice has at least one title.
        if (!t->Eof())
            rd_.Imp(21, 1, QStringLiteral("Condicao.:") + texto("DESCRICAO_PAGAMENTO"));
        // Each slot is a row, a due-date column and a value column. They fill downwards first: the
        // first two titles take rows 21 and 22 at column 28, and the third goes back to row 21 at
        // column 51.
        static const int celulas[6][3] = {{21, 28, 36}, {22, 28, 36}, {21, 51, 59}, {22, 51, 59}, {21, 74, 82}, {22, 74, 82}};
        for (int n = 0; !t->Eof(); t->Next(), ++n) {
            if (n >= 6)
                continue;
            rd_.Imp(celulas[n][0], celulas[n][1], de(*t, "DATA_VENCIMENTO"));
            rd_.Imp(celulas[n][0], celulas[n][2], AlinhaTexto(format::FormatFloat(kValor, num(*t, "VALOR")), 13, u'D'));
        }
    }

    // Each round prints at most one product and then lets verificaQuebraPagina() decide about the
    // service box and the sheet. The loop ends when both queries are at their end, so either box
    // may run on after the other is finished.
    void itens()
    {
        linhaProduto_ = 26;
        linhaServico_ = 42;
        produtosPagina_ = servicosPagina_ = 0;
        somaProdutos_ = somaServicos_ = 0;
        pendente_.clear();
        transporta_ = false;
        while (!produtos_->Eof() || !servicos_->Eof()) {
            // Products go on while more than one is counted. With 1 product and 20 services left
            // the round goes to the services; with 1 and 12 the product is printed.
            const bool toma = !produtos_->Eof() && (contaProdutos_ > 1 || (contaProdutos_ == 1 && contaServicos_ <= 12));
            if (toma)
                produto();
            // The last product waits while more than twelve services are left: the services
            // go on, sheet after sheet, until it may follow them.
            verificaQuebraPagina(!toma && !produtos_->Eof());
        }
    }

    // Prints the current product row and steps past it. The sum is raised first, so a break inside
    // a long description already carries this row's amount.
    void produto()
    {
        const db::Query& p = *produtos_;
        somaProdutos_ += num(p, "VALOR_TOTAL");
        if (de(p, "TIPO") == u"I") {
            const int l = linhaProduto_;
            // Tested on the field, so that a missing code leaves the column blank.
            if (!p.FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull())
                rd_.Imp(l, 1, AlinhaTexto(format::FormatFloat(QStringLiteral("######"), num(p, "CODIGO_PRODUTO")), 6, u'D'));
            rd_.Imp(l, 57, de(p, "CODIGO_SITUACAO_TRIBUTARIA"));
            rd_.Imp(l, 62, de(p, "CODIGO_UNIDADE_MEDIDA").left(3));
            rd_.Imp(l, 65, AlinhaTexto(format::FormatFloat(QStringLiteral("00#.###"), num(p, "QUANTIDADE")), 7, u'D'));
            rd_.Imp(l, 74, AlinhaTexto(format::FormatFloat(QStringLiteral("###,##0.0000"), num(p, "VALOR_UNITARIO")), 10, u'D'));
            rd_.Imp(l, 84, AlinhaTexto(format::FormatFloat(kValor, num(p, "VALOR_TOTAL")), 10, u'D'));
            rd_.Imp(l, 95, AlinhaTexto(format::FormatFloat(QStringLiteral("#0"), num(p, "ICMS")), 2, u'D'));
            ++produtosPagina_;
            const QString descricao = frame::JuntaLinhas(frame::RemoveAcentos(de(p, "DESCRICAO")));
            // A piece holds up to 45 characters although the pad width is 38: AlinhaTexto() does
            // not cut, so the width matters only for shorter pieces.
            rd_.Imp(l, 8, AlinhaTexto(frame::RetiraAcentos(descricao.left(45)), 38, u'E'));
            // At most four more pieces, so 225 characters are printed in all: 100 characters take
            // lines of 45, 45 and 10.
            for (int inicio : {45, 90, 135, 180}) {
                if (descricao.size() <= inicio)
                    break;
                ++linhaProduto_;
                ++produtosPagina_;
                // The product is still the current row here, so only a full box can cause a break.
                // A break moves linhaProduto_ to the new sheet, which is why the next line reads
                // it again; l keeps the row of the first line.
                verificaQuebraPagina();
                rd_.Imp(linhaProduto_, 8, AlinhaTexto(frame::RetiraAcentos(descricao.mid(inicio, 45)), 38, u'E'));
            }
        } else if (!temServicos_) {
            // With services on the invoice this branch is skipped, yet the discount row has been
            // added to the sum and is stepped past below. VALOR_UNITARIO holds a percentage here.
            const int l = linhaProduto_;
            rd_.Imp(l, 8, frame::RetiraAcentos(frame::JuntaLinhas(de(p, "DESCRICAO"))));
            rd_.Imp(l, 74, AlinhaTexto(format::FormatFloat(QStringLiteral("##0.00%"), num(p, "VALOR_UNITARIO")), 10, u'D'));
            rd_.Imp(l, 84, AlinhaTexto(format::FormatFloat(kValor, num(p, "VALOR_TOTAL")), 10, u'D'));
        }
        produtos_->Next();
        ++linhaProduto_;
        --contaProdutos_;
    }

    // The service box is filled when the products are finished, when their box has 12 lines or
    // when forcaServicos asks for it; otherwise the call changes nothing. If rows remain after
    // that, the sheet is closed and a new one begins with the heading and the carried sums.
    void verificaQuebraPagina(bool forcaServicos = false)
    {
        if (produtos_->Eof() || produtosPagina_ >= 12 || forcaServicos) {
            servicosPagina_ = 0;
            while (!servicos_->Eof() && servicosPagina_ <= 12) {
                // The last service waits for the last sheet of products.
                if (!produtos_->Eof() && contaServicos_ == 1)
                    break;
                ++servicosPagina_;
                servico();
                ++linhaServico_;
                --contaServicos_;
            }
            // Without products the body text belongs to the service box. It is printed each time
            // that box is filled and moves linhaServico_.
            if (primeiraCaixa_ == u'S')
                corpo(linhaServico_);
            // Anything unread in either query calls for another sheet. A row whose description is
            // only partly printed has not been stepped past, so it counts as unread.
            transporta_ = !produtos_->Eof() || !servicos_->Eof() || !pendente_.isEmpty();
        }
        if (!transporta_)
            return;
        const QString transportar = QStringLiteral("A TRANSPORTAR....    ");
        // Each box carries its own sum, and a sum of 0 prints no transport line, neither here nor
        // on the new sheet.
        if (somaProdutos_ > 0)
            rd_.Imp(linhaProduto_, 28, transportar + format::FormatFloat(QStringLiteral("##,###,##0.00"), somaProdutos_));
        if (somaServicos_ > 0)
            rd_.Imp(linhaServico_, 28, transportar + format::FormatFloat(QStringLiteral("##,###,##0.00"), somaServicos_));
        // totaisServico() fills these two boxes on the last sheet, and only for invoices with
        // services.
        if (temServicos_) {
            rd_.Imp(53, 86, QStringLiteral("******"));
            rd_.Imp(48, 86, QStringLiteral("******"));
        }
        estrelas();
        // Format 'f' keeps large numbers out of exponent notation, and the cut leaves the last six
        // digits: 1234567 prints as 234567.
        QString n = QString::number(numero_, 'f', 0);
        if (n.size() > 6)
            n = n.right(6);
        rd_.Imp(84, 87, n);
        rd_.Novapagina();
        rd_.Imp(4, 63, QStringLiteral("XX"));
        rd_.Imp(3, 86, numero());
        cabecalho(25);
        linhaProduto_ = 26;
        linhaServico_ = 42;
        // A new sheet's product box starts empty, also when nothing is carried to it.
        produtosPagina_ = 0;
        transporta_ = false;
        const QString transporte = QStringLiteral("DE TRANSPORTE ..... ");
        if (somaProdutos_ > 0) {
            // The carried total takes row 26 and counts as one of the twelve lines, so the next
            // product stands on row 27 with eleven lines left.
            rd_.Imp(linhaProduto_++, 2, transporte + format::FormatFloat(kValor, somaProdutos_));
            produtosPagina_ = 1;
        }
        if (somaServicos_ > 0) {
            rd_.Imp(linhaServico_++, 2, transporte + format::FormatFloat(kValor, somaServicos_));
            servicosPagina_ = 1;
        }
    }

    // One pass prints up to two description lines and leaves the rest in pendente_ for the next
    // pass, on this sheet or on a new one. With 200 characters the first pass prints 90, the
    // second 90 and the third 20, and the query steps after the third.
    void servico()
    {
        const db::Query& s = *servicos_;
        if (de(s, "TIPO") == u"D") {
            // Discounts stand one row lower than the current service row. linhaServico_ itself is
            // not moved, as the caller advances it after each pass.
            const int l = linhaServico_ + 1;
            rd_.Imp(l, 8, AlinhaTexto(frame::RetiraAcentos(frame::JuntaLinhas(de(s, "DESCRICAO")).left(36)), 38, u'E'));
            rd_.Imp(l, 65, AlinhaTexto(format::FormatFloat(QStringLiteral("##0.00%"), num(s, "VALOR_UNITARIO")), 10, u'D'));
            rd_.Imp(l, 74, AlinhaTexto(format::FormatFloat(kValor, num(s, "VALOR_TOTAL")), 10, u'D'));
            servicos_->Next();
            return;
        }
        // An empty pendente_ means a new service. Its amounts are printed and added to the sum
        // here, once, and not again on the passes that continue its description.
        if (pendente_.isEmpty()) {
            somaServicos_ += num(s, "VALOR_TOTAL");
            rd_.Imp(linhaServico_, 50, AlinhaTexto(format::FormatFloat(QStringLiteral("00#.###"), num(s, "QUANTIDADE")), 7, u'D'));
            rd_.Imp(linhaServico_, 65, AlinhaTexto(format::FormatFloat(QStringLiteral("###,##0.0000"), num(s, "VALOR_UNITARIO")), 10, u'D'));
            rd_.Imp(linhaServico_, 74, AlinhaTexto(format::FormatFloat(kValor, num(s, "VALOR_TOTAL")), 10, u'D'));
            pendente_ = frame::JuntaLinhas(frame::RemoveAcentos(de(s, "DESCRICAO")));
        }
        rd_.Imp(linhaServico_, 5, AlinhaTexto(frame::RetiraAcentos(pendente_.left(45)), 38, u'E'));
        pendente_ = pendente_.mid(45);
        // Uses the second line of this pass. A single leftover character fails the test and is
        // printed by the next pass.
        if (pendente_.size() > 1) {
            ++linhaServico_;
            // The caller counts one line for each pass, so the second line is counted here.
            ++servicosPagina_;
            rd_.Imp(linhaServico_, 5, AlinhaTexto(frame::RetiraAcentos(pendente_.left(45)), 38, u'E'));
            pendente_ = pendente_.mid(45);
        }
        // Stepping only once the description is finished keeps the row current across a break.
        if (pendente_.isEmpty())
            servicos_->Next();
    }

    // Stars the boxes that rodape() fills, rows 58 to 67, on a sheet that is not the last. The
    // positions are written separately, so a box moved there has to be moved here too.
    void estrelas()
    {
        const auto a = [this](int linha, int coluna, int n) { rd_.Imp(linha, coluna, QString(n, u'*')); };
        for (int linha : {58, 60})
            for (int coluna : {8, 24, 50, 70, 82})
                a(linha, coluna, 6);
        a(63, 4, 16);
        a(63, 56, 1);
        a(63, 60, 8);
        a(63, 75, 8);
        a(65, 4, 16);
        a(65, 48, 16);
        a(65, 70, 2);
        a(65, 75, 9);
        a(67, 10, 3);
        a(67, 20, 5);
        a(67, 72, 7);
        a(67, 85, 7);
    }

    // Takes the row by reference and leaves it on the first line of the text: one below for up to
    // 90 characters, four below for more. From row 30, 200 characters print on rows 34, 35 and 36.
    // Text past 360 is left off.
    void corpo(int& linha)
    {
        const QString o = frame::JuntaLinhas(texto("OBSERVACOES_CORPO"));
        linha += o.size() > 90 ? 4 : 1;
        if (o.size() <= 90) {
            rd_.Imp(linha, 7, o);
            return;
        }
        for (int i = 0; i < 4 && 90 * i < o.size(); ++i)
            rd_.Imp(linha + i, 7, o.mid(90 * i, 90));
    }

    // The database sums the type 'S' items and the tax rows. Discounts live in another table and
    // are not part of the service total. NVL counts a missing tax amount as 0.
    void totaisServico()
    {
        const double total = soma({QStringLiteral("SELECT SUM(I.valor_total) valor_total_servico   FROM TALVO_MAT.ITEM_NOTA_SERVICO I"
                                                  "           WHERE I.sequencial_nota_saida = :Sequencial     AND tipo = 'S'")},
                                  "Sequencial", chave(), "VALOR_TOTAL_SERVICO");
        const double iss = soma({QStringLiteral("Select"), QStringLiteral("SUM(NVL(IMPOSTO_DEBITADO,0)) Valor_ISS"),
                                 QStringLiteral("FROM TALVO_FIS.TRIBUTACAO_SAIDA"),
                                 QStringLiteral("WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                                 QStringLiteral("AND CODIGO_TIPO_IMPOSTO = 11")},
                                "SEQUENCIAL_NOTA_SAIDA", chave(), "VALOR_ISS");
        rd_.Imp(53, 84, AlinhaTexto(format::FormatFloat(kValor, total), 10, u'D'));
        rd_.Imp(48, 84, AlinhaTexto(format::FormatFloat(kValor, iss), 10, u'D'));
    }

    // The product total is summed from the type 'P' items; the other amounts come from the
    // selection's row, except the boxes with 0,00, which are fixed text.
    void rodape()
    {
        const auto v = [this](const char* campo) { return format::FormatFloat(kValor, valor(campo)); };
        const double produtos = soma({QStringLiteral("SELECT sum(valor_total) valor_total_produto"),
                                      QStringLiteral("FROM TALVO_MAT.ITEM_NOTA_SERVICO"),
                                      QStringLiteral("WHERE sequencial_nota_saida = :Sequencial"), QStringLiteral("AND tipo = 'P'")},
                                     "Sequencial", chave(), "VALOR_TOTAL_PRODUTO");
        rd_.Imp(58, 8, v("BASE_ICMS"));
        rd_.Imp(58, 24, v("IMPOSTO_ICMS"));
        rd_.Imp(58, 50, QStringLiteral("0,00"));
        rd_.Imp(58, 70, QStringLiteral("0,00"));
        rd_.Imp(58, 82, format::FormatFloat(kValor, produtos));
        rd_.Imp(60, 8, v("FRETE"));
        rd_.Imp(60, 24, QStringLiteral("0,00"));
        rd_.Imp(60, 50, v("DESPESAS_ACESSORIAS"));
        rd_.Imp(60, 70, v("VALOR_TOTAL_IPI"));
        rd_.Imp(60, 82, v("VALOR_TOTAL"));
        rd_.Imp(63, 4, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(63, 56, texto("TIPO_FRETE"));
        rd_.Imp(63, 60, texto("PLACA_VEICULO"));
        rd_.Imp(63, 75, texto("CGC_TRANSPORTADORA"));
        rd_.Imp(65, 4, texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(65, 48, texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(65, 70, texto("UF_TRANSPORTADORA"));
        rd_.Imp(65, 75, texto("INSCRICAO_ESTADUAL_TRANSP"));
        rd_.Imp(67, 10, texto("QUANTIDADE_VOLUMES"));
        rd_.Imp(67, 20, texto("ESPECIE_VOLUMES"));
        rd_.Imp(67, 72, format::FormatFloat(QStringLiteral("###.000"), valor("PESO_BRUTO")));
        rd_.Imp(67, 85, format::FormatFloat(QStringLiteral("###.000"), valor("PESO_LIQUIDO")));
    }

    // Pieces of 46 characters at column 7, one a line, up to 209 characters.
    void ImprimeObservacao(const QString& texto, int& linha)
    {
        // 100 characters give pieces of 46, 46 and 8. `linha` is advanced for the caller, so
        // successive observations stand one below the other.
        const QString o = frame::JuntaLinhas(texto);
        static const int pedacos[5][2] = {{0, 46}, {46, 46}, {92, 46}, {138, 46}, {184, 25}};
        for (const auto& p : pedacos) {
            // Past the end of the text mid() gives an empty string, and skipping it keeps short
            // texts from taking blank lines.
            const QString pedaco = o.mid(p[0], p[1]);
            if (!pedaco.isEmpty())
                rd_.Imp(linha++, 7, pedaco);
        }
    }

    // Prints from row 70 down, with one row counter for all sources. The texts of the order
    // category come first, joined with "/"; the invoice's additional observations stand in when
    // there are none. The tax observations follow below.
    void observacoes()
    {
        int linha = 70;
        // The items are joined without a product condition, so they only require that the invoice
        // has an item; DISTINCT folds the repetition this causes.
        auto grupo = ConsultaPropria({
            QStringLiteral("SELECT DISTINCT ig.observacao observacao"),
            QStringLiteral("  FROM talvo_ven.item_grupo_icms ig, talvo_mat.item_nota_servico i, talvo_mat.nota_saida n"),
            QStringLiteral(" WHERE n.sequencial_categoria_pedido = ig.sequencial_categoria_pedido"),
            QStringLiteral("   AND n.sequencial_nota_saida       = i.sequencial_nota_saida"),
            QStringLiteral("   AND n.sequencial_nota_saida       = :p_sequencial_nota_saida"),
        });
        grupo->ParamByName(QStringLiteral("p_sequencial_nota_saida"))->SetValue(chave());
        grupo->Open();
        QString o;
        for (bool primeira = true; !grupo->Eof(); grupo->Next(), primeira = false)
            o += (primeira ? QString() : QStringLiteral("/")) + frame::JuntaLinhas(de(*grupo, "OBSERVACAO"));
        if (o.isEmpty() && !notas_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull())
            o = frame::JuntaLinhas(texto("OBSERVACOES_ADICIONAIS"));
        if (!o.isEmpty()) {
            // Up to 48 characters stay on one line. Longer text goes in comp12 in pieces of 45,
            // the fourth of 42, so 177 characters at most: 100 characters take rows 70, 71 and 72.
            if (o.size() <= 48) {
                rd_.Imp(linha, 7, o);
            } else {
                rd_.ImpF(linha, 7, o.left(45), comp12);
                for (int inicio : {45, 90, 135}) {
                    if (o.size() <= inicio)
                        break;
                    rd_.ImpF(++linha, 7, o.mid(inicio, inicio == 135 ? 42 : 45), comp12);
                }
            }
            // Leaves the counter on the next free row; without any text the tax observations start
            // on row 70 itself.
            ++linha;
        }
        // A fault here leaves the observations printed so far and the invoice goes on.
        try {
            // DISTINCT applies to the pair of operation and text, so one text under two operations
            // is printed twice.
            auto q = ConsultaPropria({
                QStringLiteral("SELECT DISTINCT o.sequencial_natureza_operacao, o.observacao"),
                QStringLiteral("  FROM talvo_mat.observacao_imposto o, talvo_fis.tributacao_saida t"),
                QStringLiteral(" WHERE t.sequencial_nota_saida = :sequencial_nota_saida"),
                QStringLiteral("   AND o.sequencial_natureza_operacao = t.codigo_natureza_operacao"),
                QStringLiteral("   AND o.codigo_tipo_imposto = t.codigo_tipo_imposto"),
            });
            q->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(chave());
            q->Open();
            for (; !q->Eof(); q->Next())
                ImprimeObservacao(de(*q, "OBSERVACAO"), linha);
        } catch (const std::exception&) {
        }
    }

    TRDprint& rd_;
    std::unique_ptr<db::Query> notas_, produtos_, servicos_;
    double numero_ = 0;
    QString documento_;
    // Rows and line counts belong to the current sheet and restart at a break, while the sums
    // below run on over the whole invoice.
    int linhaProduto_ = 26, linhaServico_ = 42, produtosPagina_ = 0, servicosPagina_ = 0;
    qsizetype contaProdutos_ = 0, contaServicos_ = 0;
    QChar primeiraCaixa_;
    double somaProdutos_ = 0, somaServicos_ = 0;
    // The unprinted rest of the current service's description, empty between two services.
    QString pendente_;
    bool transporta_ = false;
    bool temServicos_ = false;
};

} // namespace

// The object lives for this call alone; a missing component reaches the caller as an exception.
void ImprimeNotaAvulsaTintrava(void* /*owner*/, void* printer)
{
    NotaTintrava(printer).imprime();
}

} // namespace talvo::layouts
