/*
 * Prints stand-alone invoices on a 72 by 83 form, mixing condensed and expanded fonts over a
 * 10-characters-per-inch grid. imprime() opens the invoice query and the job without asking first,
 * and nota() then prints the heading, titles, items, observations, service figures and totals of
 * the invoice on which notas_ is standing. The base class drives the item rows and calls the
 * overrides here, including the one that closes a carried-over page. Observations depend on
 * whether the sale is to a public body, and their queries are built from the SQL fragments held as
 * constants near the top.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Ferraldo.h"

#include "layouts/common/LayoutKit.h"
#include "layouts/standalone/NotaAvulsaFrame.h"
#include "layouts/standalone/NotaAvulsaPadrao.h"
#include "layouts/standalone/NotaAvulsaProdutosServicos.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");

// Binds one value to one named parameter and opens the query, so callers can read the first row at
// once. kIcmsDescontado repeats its parameter name six times and relies on this single binding to
// fill them all. The caller owns the query and must keep it alive while reading.
std::unique_ptr<db::Query> abre(const QStringList& linhas, const char* parametro, const QVariant& valor)
{
    auto q = ConsultaPropria(linhas);
    q->ParamByName(QString::fromLatin1(parametro))->SetValue(valor);
    q->Open();
    return q;
}

// The invoice's ICMS, IPI and ISS less its discounts, for a sale to a public body.
const QStringList kIcmsDescontado{
    QStringLiteral(" SELECT SUM(X.VALOR_ICMS) VALOR_ICMS"),
    QStringLiteral("   FROM (SELECT (ROUND(V.BASE_CALCULO * V.ALIQUOTA) / 100 ) VALOR_ICMS"),
    QStringLiteral("           FROM (SELECT (I.VALOR_TOTAL - (I.VALOR_TOTAL * NVL(I.REDUCAO_BASE_ICMS,0) / 100)"),
    QStringLiteral("                        - (I.VALOR_TOTAL * D.DESCONTO / 100)) BASE_CALCULO, I.ICMS ALIQUOTA"),
    QStringLiteral("                   FROM TALVO_MAT.ITEM_NOTA_SERVICO I, TALVO_FIS.SITUACAO_TRIBUTARIA S,"),
    QStringLiteral("                        (SELECT NVL(SUM(A.PERCENTUAL),0) DESCONTO  "),
    QStringLiteral("                           FROM TALVO_MAT.NOTA_SAIDA_DESCONTO A"),
    QStringLiteral("                          WHERE A.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) D"),
    QStringLiteral("                  WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
    QStringLiteral("                    AND I.CODIGO_SITUACAO_TRIBUTARIA = S.CODIGO_SITUACAO_TRIBUTARIA) V"),
    QStringLiteral("         UNION ALL"),
    QStringLiteral("         SELECT (ROUND(V.BASE_CALCULO * V.ALIQUOTA) / 100 ) VALOR_ICMS"),
    QStringLiteral("           FROM (SELECT (I.VALOR_TOTAL - (I.VALOR_TOTAL * D.DESCONTO / 100)) BASE_CALCULO, I.IPI ALIQUOTA"),
    QStringLiteral("                   FROM TALVO_MAT.ITEM_NOTA_SERVICO I, TALVO_FIS.SITUACAO_TRIBUTARIA S, TALVO.CONFIG_TALVO,"),
    QStringLiteral("                        (SELECT NVL(SUM(A.PERCENTUAL),0) DESCONTO  "),
    QStringLiteral("                           FROM TALVO_MAT.NOTA_SAIDA_DESCONTO A"),
    QStringLiteral("                          WHERE A.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) D"),
    QStringLiteral("                  WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
    QStringLiteral("                    AND I.CODIGO_SITUACAO_TRIBUTARIA = S.CODIGO_SITUACAO_TRIBUTARIA"),
    QStringLiteral("                    AND CONFIG_TALVO.RECUPERA_IPI       = 1"),
    QStringLiteral("                    AND I.VALOR_TOTAL > 0) V"),
    QStringLiteral("         UNION ALL"),
    QStringLiteral("         SELECT (ROUND(V.BASE_CALCULO * V.ALIQUOTA) / 100 ) VALOR_ICMS"),
    QStringLiteral("           FROM (SELECT (I.VALOR_TOTAL - (I.VALOR_TOTAL * NVL(I.REDUCAO_BASE_ICMS,0) / 100)"),
    QStringLiteral("                        - (I.VALOR_TOTAL * D.DESCONTO / 100)) BASE_CALCULO, I.ISS ALIQUOTA"),
    QStringLiteral("                   FROM TALVO_MAT.ITEM_NOTA_SERVICO I, TALVO_FIS.SITUACAO_TRIBUTARIA S,"),
    QStringLiteral("                        (SELECT NVL(SUM(A.PERCENTUAL),0) DESCONTO  "),
    QStringLiteral("                           FROM TALVO_MAT.NOTA_SAIDA_DESCONTO A"),
    QStringLiteral("                          WHERE A.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) D"),
    QStringLiteral("                  WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
    QStringLiteral("                    AND I.CODIGO_SITUACAO_TRIBUTARIA = S.CODIGO_SITUACAO_TRIBUTARIA"),
    QStringLiteral("                    AND I.ISS                           > 0) V) X"),
};

// The joins of the ICMS-group observations, for the reduced bases and the products.
const QStringList kJuncaoGrupo{
    QStringLiteral("   FROM TALVO_VEN.ITEM_GRUPO_ICMS, TALVO_VEN.GRUPO_ICMS, TALVO_MAT.ESTADO, TALVO_MAT.NOTA_SAIDA,"),
    QStringLiteral("        TALVO_MAT.ITEM_NOTA_SERVICO, TALVO_FIN.CLIENTE, TALVO_VEN.PRODUTO"),
    QStringLiteral("  WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota"),
    QStringLiteral("    AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("    AND PRODUTO.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO"),
    QStringLiteral("    AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS"),
    QStringLiteral("    AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS"),
    QStringLiteral("    AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO"),
    QStringLiteral("    AND ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA = ITEM_NOTA_SERVICO.CODIGO_SITUACAO_TRIBUTARIA"),
    QStringLiteral("    AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE"),
    QStringLiteral("    AND ESTADO.UF = CLIENTE.UF"),
    QStringLiteral("    AND ITEM_GRUPO_ICMS.DESTINO                     = ESTADO.CODIGO_REGIAO_UF"),
};

// Unlike a form with fixed observations, this one keeps a running row for them and hands it from
// step to step by reference. Items start at row 25 for products and row 39 for services, printed
// in comp12.
class NotaFerraldo : public NotaAvulsaProdutosServicos {
public:
    explicit NotaFerraldo(void* printer) : NotaAvulsaProdutosServicos(printer, {25, 39, 8, comp12}) {}

    void imprime()
    {
        // Swaps one line of the shared select for the same line plus VENDA_ORGAO_PUBLICO, the
        // column observacoes() reads to choose its branch. Without it that lookup would have no
        // field to read.
        notas_ = ConsultaPropria(TrocaLinha(
            LinhasNotasAvulsas(),
            QStringLiteral(" NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA, CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,"),
            QStringLiteral(" NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA, CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA, "
                           "CATEGORIA_PEDIDO.VENDA_ORGAO_PUBLICO,")));
        notas_->Open();
        // Runs before the job is opened, so the number check acts before any page is started.
        RecusaNotaSemNumero(*notas_);
        rd_.UsaGerenciadorImpr = true;
        rd_.OpcoesPreview.Preview = true;
        // At six lines per inch 72 rows make a 12-inch page, and 83 columns at 10 characters per
        // inch make 8.3 inches. Columns below are counted on this grid even where the text itself
        // is condensed.
        AbreTrabalhoAvulsa(rd_, 72, 83, Seis, S10cpp);
        // The callback takes no argument: nota() and the methods under it read the invoice from
        // the current row of notas_.
        PercorreNotasAvulsas(rd_, *notas_, [this] { nota(); });
    }

private:
    QString numero() const { return format::FormatFloat(QStringLiteral("000000"), valor("NOTA_SAIDA")); }

    void nota()
    {
        // Preview was turned on in imprime(), so the print button is Inativo unless Preview has
        // been turned off before this invoice is reached.
        rd_.OpcoesPreview.BotaoImprimir = rd_.OpcoesPreview.Preview ? Inativo : Ativo;
        // Opens the items for the current invoice; itensEServicos() and the services test below
        // depend on it having run.
        abreItens(AbreProdutosAvulsa(chave()), AbreServicosAvulsa(chave()));
        cabecalho();
        titulos();
        itensEServicos();
        observacoes();
        const QString corpo = frame::JuntaLinhas(texto("OBSERVACOES_CORPO"));
        // The body text gets two fixed rows of 95 characters between the products and the
        // services, so 190 characters at most: a text of 120 prints 95 and 25. At 12 per inch, 95
        // characters take about 79 grid columns, which fits the 83-column page from column 2.
        rd_.ImpF(36, 2, corpo.left(95), comp12);
        rd_.ImpF(37, 2, corpo.mid(95, 95), comp12);
        // The same flag decides in fechaPagina() whether the two service fields get asterisks, so
        // an invoice without services leaves them blank on its closed pages and on its last one.
        if (temServicos_)
            servicos();
        totais();
        // Comes last because it finishes the invoice; the form's remaining fields, down to the
        // stub on row 69, must already be written.
        marcaEProxima();
    }

    void cabecalho() override
    {
        // The person type selects the layout of both the CGC and the state registration further
        // down.
        const QString tipo = texto("TIPO_PESSOA");
        rd_.Imp(6, 52, QStringLiteral("XX"));
        // Expanded characters are twice as wide, so the six digits take 12 grid columns, 70 to 81,
        // and still fit the page.
        rd_.ImpF(6, 70, numero(), expandido);
        // Forty characters at about 17 per inch take some 24 grid columns, so the description from
        // column 2 ends before the operation code at column 28.
        rd_.ImpF(11, 2, texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        rd_.ImpF(11, 28, Cfop(texto("CODIGO_NATUREZA_OPERACAO")), comp20);
        rd_.ImpF(14, 2, texto("NOME_CLIENTE").left(94), comp17);
        rd_.Imp(14, 53, DocumentoAvulsa(tipo, texto("CGC_CLIENTE")));
        rd_.Imp(14, 73, texto("DATA_EMISSAO"));
        // The limit follows from the condensed font: 77 characters take about 45 grid columns,
        // ending before the district at column 49.
        rd_.ImpF(16, 2, texto("ENDERECO_CLIENTE").left(77), comp17);
        rd_.ImpF(16, 49, texto("BAIRRO_CLIENTE").left(23), comp17);
        rd_.Imp(16, 62, texto("CEP_CLIENTE"));
        rd_.Imp(16, 73, texto("DATA_SAIDA"));
        rd_.Imp(18, 2, texto("CIDADE_CLIENTE"));
        rd_.ImpF(18, 38, texto("FONE_CLIENTE"), comp17);
        rd_.Imp(18, 49, texto("UF_CLIENTE"));
        rd_.Imp(18, 53, InscricaoAvulsa(tipo, texto("INSCRICAO_ESTADUAL_CLIENTE")));
    }

    // Called by the base class, which supplies the hour as ready text; it goes two rows below the
    // exit date.
    void horaServidor(const QString& hora) override { rd_.Imp(18, 74, hora); }

    // Three titles a row from row 21, as many rows as there are titles.
    void titulos()
    {
        auto t = AbreTitulosAvulsa(chave());
        int linha = 21, slot = 0;
        // Each pair is the due-date column, then the amount column, one pair per title slot.
        static const int colunas[3][2] = {{8, 19}, {34, 45}, {60, 71}};
        for (; !t->Eof(); t->Next()) {
            // The slot is advanced before printing: the fourth title would make it 4, so it
            // returns to 1 and the row moves from 21 to 22. Twelve titles fill rows 21 to 24, up
            // to the first product row at 25.
            if (++slot > 3) {
                slot = 1;
                ++linha;
            }
            // From the second row on, the first slot uses the mask without the millions group; the
            // other slots keep kValor. The amount is then filled on the left to ten characters so
            // that the last digits line up.
            const QString mascara = slot == 1 && linha > 21 ? QStringLiteral("###,##0.00") : kValor;
            rd_.Imp(linha, colunas[slot - 1][0], de(*t, "data_vencimento"));
            rd_.Imp(linha, colunas[slot - 1][1], frame::PreencheEsquerda(format::FormatFloat(mascara, num(*t, "VALOR")), 10));
        }
    }

    void celulasProduto(const db::Query& p, int l) override
    {
        // A missing product code leaves the column blank rather than printing a number for it.
        if (!p.FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull())
            rd_.ImpF(l, 2, Mascara(QStringLiteral("#####"), num(p, "CODIGO_PRODUTO"), 5), comp12);
        rd_.ImpF(l, 31, de(p, "CODIGO_NATUREZA_OPERACAO").left(25), comp12);
        // Four characters in comp12 take a little over three grid columns, so the code cut here
        // ends before the tax situation at column 40.
        rd_.ImpF(l, 36, de(p, "CODIGO_CLASSIFICACAO").left(4), comp12);
        rd_.ImpF(l, 40, de(p, "CODIGO_SITUACAO_TRIBUTARIA"), comp12);
        rd_.ImpF(l, 44, de(p, "CODIGO_UNIDADE_MEDIDA").left(3), comp12);
        rd_.ImpF(l, 46, Mascara(QStringLiteral("00#.###"), num(p, "QUANTIDADE"), 7), comp12);
        rd_.ImpF(l, 55, Mascara(kValor, num(p, "VALOR_UNITARIO"), 9), comp12);
        rd_.ImpF(l, 65, Mascara(kValor, num(p, "VALOR_TOTAL"), 10), comp12);
        rd_.ImpF(l, 76, format::FormatFloat(QStringLiteral("#0"), num(p, "ICMS")), comp12);
    }

    // Closes a page that is not the invoice's last, with asterisks where the last page has its
    // figures. The rows are those of servicos() and totais(), so a field moved to another row
    // there must be moved here as well.
    void fechaPagina() override
    {
        if (temServicos_) {
            rd_.Imp(42, 70, QStringLiteral("******"));
            rd_.Imp(44, 70, QStringLiteral("******"));
        }
        const auto a = [this](int linha, int coluna, int n) { rd_.Imp(linha, coluna, frame::ReplicaCaractere(u'*', n)); };
        for (int linha : {47, 49})
            for (int coluna : {2, 20, 36, 50, 67})
                a(linha, coluna, 10);
        a(52, 2, 20);
        a(52, 53, 10);
        a(52, 63, 2);
        a(52, 67, 10);
        a(54, 2, 20);
        a(54, 44, 20);
        a(54, 63, 2);
        a(54, 67, 10);
        a(56, 2, 2);
        a(56, 15, 10);
        a(56, 33, 10);
        a(56, 44, 10);
        a(56, 57, 10);
        a(56, 71, 10);
        // The stub of a closed page carries only the invoice number; the client's name and the
        // total are added by totais() on the last page.
        rd_.ImpF(69, 71, numero(), expandido);
    }

    // The last page's observation block from row 59.
    void observacoes()
    {
        // The next free row of the block. Each part below prints from it and leaves it after its
        // last line, so parts that print nothing leave no gap.
        int linha = 59;
        // A sale to a public body prints the discounted tax and then the additional observations.
        // Other sales print the reduced bases, and the additional observations only if there are
        // neither reduced bases nor products. The ICMS-group observations follow in both cases.
        if (valor("VENDA_ORGAO_PUBLICO") != 0) {
            // The reduction and the discount are both percentages of the full item value: 1000
            // with a 20% reduction and a 10% discount gives 1000 - 200 - 100 = 700, and at 18%
            // ROUND(700 * 18) / 100 = 126.00. The IPI part ignores the reduction and counts only
            // when RECUPERA_IPI is 1. The printed amount sums the ICMS, IPI and ISS parts, though
            // its label names ICMS alone.
            auto q = abre(kIcmsDescontado, "sequencial_nota_saida", chave());
            if (num(*q, "VALOR_ICMS") > 0)
                rd_.ImpF(linha++, 2,
                         QStringLiteral("Valor do ICMS descontado R$ ") +
                             format::FormatFloat(QStringLiteral("#,###,##0.00"), num(*q, "VALOR_ICMS")),
                         comp12);
            adicionais(linha);
        } else {
            // The select is assembled around kJuncaoGrupo by position: its first line is kept, its
            // second is replaced by one that also names TRIBUTACAO_SAIDA, and the rest follows
            // from index 2. Adding or reordering lines at the top of that list breaks this query.
            // The join repeats a tax row for each matching item, so DISTINCT must act before SUM:
            // one row with base 700 matched by three items counts 700, not 2100.
            auto reduzidas = abre(QStringList{QStringLiteral(" SELECT V.ALIQUOTA,"),
                                              QStringLiteral(" 'Base Calc.Reduzida' || V.aliquota || '%.R$' OBSERVACAO, "),
                                              QStringLiteral(" SUM(V.BASE_CALCULO) BASE_CALCULO"),
                                              QStringLiteral("   FROM (SELECT DISTINCT TRIBUTACAO_SAIDA.ALIQUOTA, TRIBUTACAO_SAIDA.BASE_CALCULO")}
                                      + kJuncaoGrupo.mid(0, 1)
                                      + QStringList{QStringLiteral("        TALVO_MAT.ITEM_NOTA_SERVICO, TALVO_FIN.CLIENTE, "
                                                                   "TALVO_VEN.PRODUTO, TALVO_FIS.TRIBUTACAO_SAIDA")}
                                      + kJuncaoGrupo.mid(2)
                                      + QStringList{
                                          QStringLiteral("    AND TRIBUTACAO_SAIDA.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA"),
                                          QStringLiteral("    AND ITEM_NOTA_SERVICO.REDUCAO_BASE_ICMS > 0"),
                                          QStringLiteral("    AND TRIBUTACAO_SAIDA.ALIQUOTA > 0"),
                                          QStringLiteral("    AND ITEM_GRUPO_ICMS.REDUCAO   > 0) V"),
                                          QStringLiteral("  GROUP BY V.ALIQUOTA"),
                                      },
                                  "sequencial_nota", chave());
            // Has to be taken before the loop, which always leaves the query at its end.
            const bool vazia = reduzidas->Eof();
            // One row per tax rate: the label comes ready from the query, such as "Base
            // Calc.Reduzida12%.R$" for a rate of 12, and the summed base goes beside it at column
            // 29.
            for (; !reduzidas->Eof(); reduzidas->Next(), ++linha) {
                rd_.ImpF(linha, 2, de(*reduzidas, "OBSERVACAO"), comp17);
                rd_.ImpF(linha, 29, Mascara(kValor, num(*reduzidas, "base_calculo"), 10), comp17);
            }
            if (vazia) {
                // Only whether a row comes back matters. The inner joins yield one as soon as a
                // single item of the invoice has a registered product.
                auto produtos = abre(QStringList{
                                             QStringLiteral(" SELECT DISTINCT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA"),
                                             QStringLiteral("   FROM TALVO_MAT.NOTA_SAIDA, TALVO_MAT.ITEM_NOTA_SERVICO, "
                                                            "TALVO_VEN.PRODUTO, TALVO_FIN.CLIENTE"),
                                             QStringLiteral("  WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota"),
                                             QStringLiteral("    AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA"),
                                             QStringLiteral("    AND PRODUTO.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO"),
                                             QStringLiteral("    AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE"),
                                         },
                                     "sequencial_nota", chave());
                // As the form always did: the additional observations only on an invoice
                // without products.
                if (produtos->Eof())
                    adicionais(linha);
            }
        }
        // Runs for both kinds of sale and continues on the row the branch above left in linha.
        auto grupo = AbreObservacoesIcms(chave());
        for (; !grupo->Eof(); grupo->Next()) {
            const QString o = frame::JuntaLinhas(de(*grupo, "OBSERVACAO"));
            // Up to four rows of 70 characters, 280 in all: a text of 150 gives 70, 70 and 10. The
            // fourth piece is then empty, and an empty piece neither prints nor uses a row.
            for (int i = 0; i < 4; ++i) {
                const QString pedaco = o.mid(70 * i, 70);
                if (!pedaco.isEmpty())
                    rd_.ImpF(linha++, 2, pedaco, comp17);
            }
        }
    }

    // Prints the additional observations from the given row and leaves linha on the next free one.
    // A null field returns at once with linha unchanged, so the caller can go on from the same
    // row.
    void adicionais(int& linha)
    {
        if (notas_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull())
            return;
        const QString o = frame::JuntaLinhas(texto("OBSERVACOES_ADICIONAIS"));
        if (o.size() <= 70) {
            rd_.ImpF(linha, 2, o, comp17);
        } else {
            rd_.ImpF(linha, 2, o.left(70), comp17);
            // The first 70 characters are already out, and each start here adds a row while text
            // remains. With 150 characters, 70 and 140 print and 210 breaks, so three rows are
            // used; beyond 280 characters nothing more is printed.
            for (int inicio : {70, 140, 210}) {
                if (o.size() <= inicio)
                    break;
                rd_.ImpF(++linha, 2, o.mid(inicio, 70), comp17);
            }
        }
        // Steps past the last printed row, which the loop leaves linha on.
        ++linha;
    }

    void servicos()
    {
        // Adds up only the items of type 'S', so products on the same invoice stay out of the
        // service total.
        auto total = abre({QStringLiteral("SELECT SUM(I.valor_total) valor_total_servico"),
                           QStringLiteral("  FROM TALVO_MAT.ITEM_NOTA_SERVICO I"),
                           QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :Sequencial"),
                           QStringLiteral("   AND tipo = 'S'")},
                          "Sequencial", chave());
        // The ISS comes from the tax rows stored for the invoice, not from the item rates; NVL
        // makes a row without a debited amount count as zero.
        auto iss = abre({QStringLiteral("SELECT SUM(NVL(IMPOSTO_DEBITADO,0)) Valor_ISS"),
                         QStringLiteral("  FROM TALVO_FIS.TRIBUTACAO_SAIDA"),
                         QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                         QStringLiteral("   AND CODIGO_TIPO_IMPOSTO = 11")},
                        "SEQUENCIAL_NOTA_SAIDA", chave());
        // Rows 44 and 42 at column 70 are the fields that fechaPagina() fills with asterisks on
        // closed pages.
        rd_.Imp(44, 70, Mascara(kValor, num(*total, "valor_total_servico"), 10));
        rd_.Imp(42, 70, Mascara(kValor, num(*iss, "Valor_ISS"), 10));
    }

    // Runs once per invoice, on its last page, and also completes the receipt stub on row 69. Most
    // figures come straight from the invoice row through v.
    void totais()
    {
        const auto v = [this](const char* campo) { return Mascara(kValor, valor(campo), 10); };
        rd_.Imp(47, 3, v("BASE_ICMS"));
        rd_.Imp(47, 20, v("IMPOSTO_ICMS"));
        // Obtained by the invoice key instead of being read from the invoice row.
        rd_.Imp(47, 70, Mascara(kValor, TotalProdutosAvulsa(chave()), 10));
        rd_.Imp(49, 3, v("FRETE"));
        rd_.Imp(49, 36, v("DESPESAS_ACESSORIAS"));
        rd_.Imp(49, 50, v("VALOR_TOTAL_IPI"));
        rd_.Imp(49, 70, v("VALOR_TOTAL"));
        rd_.Imp(52, 2, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(52, 50, texto("TIPO_FRETE"));
        rd_.ImpF(52, 53, texto("PLACA_VEICULO"), comp12);
        rd_.Imp(52, 65, CgcTransportadora(texto("CGC_TRANSPORTADORA")));
        rd_.Imp(54, 2, texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(54, 44, texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(54, 62, texto("UF_TRANSPORTADORA"));
        rd_.Imp(54, 66, texto("INSCRICAO_ESTADUAL_TRANSP"));
        rd_.Imp(56, 6, texto("QUANTIDADE_VOLUMES"));
        rd_.Imp(56, 19, texto("ESPECIE_VOLUMES"));
        rd_.Imp(56, 33, texto("MARCA"));
        rd_.Imp(56, 56, Mascara(QStringLiteral("###.00"), valor("PESO_BRUTO"), 10));
        rd_.Imp(56, 70, Mascara(QStringLiteral("###.00"), valor("PESO_LIQUIDO"), 10));
        rd_.ImpF(69, 24, texto("NOME_CLIENTE").left(60), comp17);
        rd_.Imp(69, 57, Mascara(QStringLiteral("#0.00"), valor("VALOR_TOTAL"), 10));
        // Expanded digits from column 71 take 12 columns and end at 82, inside the 83-column page;
        // the position matches the one used for closed pages.
        rd_.ImpF(69, 71, numero(), expandido);
    }

};

} // namespace

void ImprimeNotaAvulsaFerraldo(void* /*owner*/, void* printer)
{
    // The form object exists only during this call, so what it owns is released on return.
    NotaFerraldo(printer).imprime();
}

} // namespace talvo::layouts
