/*
 * Prints invoices on a wide fixed grid with the preview switched on, one job per invoice, and
 * records them as printed. For an invoice it writes the header and the payment titles, then the
 * item rows in pages of twenty with a running total carried over, then totals, carrier data and
 * the classification list. The item step counts the rows first, so the page total is known before
 * the first page closes, and it hands the freight type on to the closing step. The invoice query's
 * current row feeds these steps and moves on only after the update.
 */
#include "layouts/outgoing/U_Impressao_Nota_Saida_Caldessa.h"

#include "layouts/outgoing/NotaSaidaFrame.h"

#include "frame/U_Rotinas.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"
#include "platform/plugin/PrintForm.h"

#include <QRegularExpression>

namespace talvo::layouts {

using namespace textprint;

namespace {

constexpr int kItensPagina = 20;
constexpr int kPrimeiraLinhaItem = 32;
// The ICMS-group rows carry up to 450 characters from column 2: the page reaches column 451.
constexpr int kColunas = 451;
const QString kValor = QStringLiteral("###,###,##0.00");

// Pads with spaces on the left and never cuts: "0,00" at width 10 gets six spaces, while a text
// already as wide or wider comes back unchanged and may run past its column.
QString AlinhaDireita(const QString& texto, int largura)
{
    return texto.size() >= largura ? texto : QString(largura - texto.size(), u' ') + texto;
}

QString Estrelas(int n)
{
    return frame::ReplicaCaractere(u'*', n);
}

// Works directly on the report and queries of the calling form, held by reference, so the form
// must outlive it. suframa_ and paginas_ are set anew for an invoice before they are read.
class NotaCaldessa {
public:
    explicit NotaCaldessa(plugin::PrintForm& forma)
        : forma_(forma)
        , rd_(Componente(forma, QStringLiteral("RDprint")))
        , notas_(Consulta(forma, QStringLiteral("Q_Imprime_Nota")))
    {
    }

    void imprime()
    {
        rd_.OpcoesPreview.Preview = true;
        // 96 lines at eight per inch make a 12-inch page.
        rd_.TamanhoQteLinhas = 96;
        rd_.TamanhoQteColunas = kColunas;
        rd_.TamanhoQteLPP = Oito;
        rd_.FonteTamanhoPadrao = S20cpp;
        rd_.UsaGerenciadorImpr = true;
        AbreNotas(forma_, Canal::Tabela);
        // nota() advances notas_, and without that step this loop would not end.
        while (!notas_.Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_.Close();
    }

private:
    QString texto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsString(); }
    double valor(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    QVariant bruto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->Value(); }
    QString numero() const
    {
        return Mascara(QStringLiteral("000000"), forma_.field(QStringLiteral("numero_nota_inicial")).toDouble());
    }
    QString montante(double v) const { return AlinhaDireita(Mascara(kValor, v), 10); }

    // The order matters: the number is stored before the header reads it, suframa_ is set before
    // the item rows test it, and itens() sets paginas_ and returns the freight type that
    // fechamento() needs. Next() comes after atualiza(), which still reads the printed invoice's
    // keys.
    void nota()
    {
        rd_.Abrir(true);
        rd_.Setup();
        forma_.setField(QStringLiteral("numero_nota_inicial"), valor("NOTA_SAIDA"));
        cabecalho();
        // Holds when the check is switched on, a registration is present and the issue date is not
        // later than its expiry, so an invoice issued on the expiry day still counts. The dates
        // are compared only if the first two tests pass. The effect is that product rows omit
        // their ICMS rate.
        suframa_ = valor("VALIDA_SUFRAMA") != 0 && !notas_.FieldByName(QStringLiteral("SUFRAMA"))->IsNull()
            && notas_.FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime()
                <= notas_.FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA"))->AsDateTime();
        parcelas();
        const QString tipoFrete = itens();
        fechamento(tipoFrete);
        atualiza();
        notas_.Next();
        rd_.Fechar();
    }

    // Printed at the top of the first page and again by itens() after a page feed.
    void cabecalho()
    {
        // Person type E gets a document number of zeros and "ISENTO" in place of its own document
        // and state registration.
        const bool estrangeiro = texto("tipo_pessoa") == u"E";
        rd_.Imp(4, 110, QStringLiteral("XX"));
        rd_.Imp(4, 155, numero());
        rd_.Imp(11, 2, texto("DESCRICAO_NATUREZA_OPERACAO").left(40));
        rd_.Imp(11, 62, Cfop(texto("CODIGO_NATUREZA_OPERACAO")));
        rd_.Imp(15, 2, texto("NOME_CLIENTE"));
        rd_.Imp(15, 110, estrangeiro ? QStringLiteral("00.000.000/0000-00")
                                     : DocumentoCliente(texto("tipo_pessoa"), texto("CGC_CLIENTE")));
        rd_.Imp(15, 151, texto("DATA_EMISSAO"));
        rd_.Imp(17, 2, texto("ENDERECO_CLIENTE"));
        rd_.Imp(17, 90, texto("BAIRRO_CLIENTE"));
        rd_.Imp(17, 130, texto("CEP_CLIENTE"));
        rd_.Imp(17, 151, texto("DATA_SAIDA"));
        rd_.Imp(20, 2, texto("CIDADE_CLIENTE"));
        rd_.Imp(20, 75, texto("FONE_CLIENTE"));
        rd_.Imp(20, 103, texto("UF_CLIENTE"));
        rd_.Imp(20, 115, estrangeiro ? QStringLiteral("ISENTO") : texto("INSCRICAO_ESTADUAL_CLIENTE"));
        // Asked for again on a continuation page, so the time may differ between pages of one
        // invoice. In this format nn stands for minutes.
        rd_.Imp(20, 152, format::FormatDateTime(QStringLiteral("hh:nn:ss"), frame::DataServidor()));
    }

    // Two titles to a line from row 25: value at 52 and date at 90, then 120 and 149.
    void parcelas()
    {
        db::Query& fatura = Consulta(forma_, QStringLiteral("Q_Fatura"));
        fatura.Close();
        fatura.ParamByName(QStringLiteral("Sequencial_Nota_Saida"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
        fatura.Open();
        int linha = 25, posicao = 0;
        for (fatura.First(); !fatura.Eof(); fatura.Next()) {
            ++posicao;
            bool abreLinha = false;
            if (posicao > 2) {
                posicao = 1;
                ++linha;
                abreLinha = true;
            }
            // The first title of a further line uses a shorter mask; the remaining ones use the
            // general one.
            const QString mascara = abreLinha ? QStringLiteral("###,##0.00") : kValor;
            const QString v = frame::PreencheEsquerda(Mascara(mascara, fatura.FieldByName(QStringLiteral("valor"))->AsFloat()), 10);
            const QString data = fatura.FieldByName(QStringLiteral("data_vencimento"))->AsString();
            rd_.Imp(linha, posicao == 1 ? 52 : 120, v);
            rd_.Imp(linha, posicao == 1 ? 90 : 149, data);
        }
    }

    // The item rows with the carry-over; returns the freight type of the last row.
    QString itens()
    {
        db::Query& itens = Consulta(forma_, QStringLiteral("Q_Item_Nota"));
        itens.Close();
        // Q_Item_Nota takes over the text of Q_Item_Nota_Geral while closed, then receives the
        // invoice key.
        itens.SQL().setLines(Consulta(forma_, QStringLiteral("Q_Item_Nota_Geral")).SQL().lines());
        itens.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        itens.Open();
        // The rows are counted in a pass of their own because the page total is printed on the
        // first page already, and the break test must know whether a row follows.
        int k = 0;
        for (itens.First(); !itens.Eof(); itens.Next())
            ++k;
        // A page breaks only when a further item row follows, so the sheets are whole pages of R.
        paginas_ = (k + kItensPagina - 1) / kItensPagina;
        // Starts one line early because the loop advances before it prints.
        int linha = kPrimeiraLinhaItem - 1, naPagina = 0, pagina = 0, lidas = 0;
        double transportado = 0;
        bool transporta = false;
        const auto campo = [&itens](const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)); };
        QString tipoFrete;
        for (itens.First(); !itens.Eof(); itens.Next()) {
            ++linha;
            if (transporta && transportado > 0) {
                rd_.ImpF(linha, 8, QStringLiteral("DE TRANSPORTE") + frame::ReplicaCaractere(u'.', 43), comp12);
                rd_.ImpF(linha, 65, montante(transportado), comp12);
                transporta = false;
                ++linha;
            }
            ++naPagina;
            ++lidas;
            linhaItem(itens, linha);
            // Runs on from the first row of the invoice and is not reset at a break, so the
            // carried amount is the sum so far and not that of one page.
            transportado += campo("TOTAL_ITEM")->AsFloat();
            // Overwritten row by row, so the last row's value is returned, or an empty text when
            // there are no rows.
            tipoFrete = campo("tipo_frete")->AsString();
            // The break is made after a row and only if another one follows. With 40 rows it
            // happens after row 20 but not after row 40, so no page is opened just for the totals.
            if (naPagina >= kItensPagina && k > kItensPagina && lidas < k) {
                transporta = true;
                ++linha;
                rd_.ImpF(linha, 8, QStringLiteral("A TRANSPORTAR") + frame::ReplicaCaractere(u'.', 43), comp12);
                rd_.ImpF(linha, 66, AlinhaDireita(Mascara(QStringLiteral("##,###,##0.00"), transportado), 9), comp12);
                // Counts the page being closed, so the first one is marked 1.
                ++pagina;
                fimDePagina(pagina);
                rd_.Novapagina();
                cabecalho();
                linha = kPrimeiraLinhaItem - 1;
                naPagina = 0;
            }
        }
        return tipoFrete;
    }

    // Prints one row on the line that itens() has chosen. The first matching case wins: product,
    // free note, row of type 3, then plain description. The line is used up and the row's total
    // carried even where a case prints nothing.
    void linhaItem(db::Query& itens, int linha)
    {
        const auto campo = [&itens](const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)); };
        // For rows without a product: the amount goes to column 65, away from the product totals
        // at column 145, and is left out unless positive.
        const auto total = [&] {
            if (campo("TOTAL_ITEM")->AsFloat() > 0)
                rd_.Imp(linha, 65, montante(campo("TOTAL_ITEM")->AsFloat()));
        };
        if (!campo("CODIGO_PRODUTO")->IsNull()) {
            rd_.Imp(linha, 1, AlinhaDireita(Mascara(QStringLiteral("#####"), campo("CODIGO_PRODUTO")->AsFloat()), 5));
            rd_.Imp(linha, 11, campo("DESCRICAO")->AsString().left(27));
            rd_.Imp(linha, 69, AlinhaDireita(Mascara(QStringLiteral("##,###.000"), campo("PESO_LIQUIDO")->AsFloat()), 12));
            rd_.Imp(linha, 87, campo("CODIGO_CLASSIFICACAO")->AsString().left(4));
            rd_.Imp(linha, 93, campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
            rd_.Imp(linha, 100, campo("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
            rd_.Imp(linha, 103, AlinhaDireita(Mascara(QStringLiteral("##,###.000"), campo("QUANTIDADE")->AsFloat()), 12));
            rd_.Imp(linha, 122, AlinhaDireita(Mascara(kValor, campo("VALOR_UNITARIO")->AsFloat()), 9));
            rd_.Imp(linha, 145, montante(campo("TOTAL_ITEM")->AsFloat()));
            // With a valid registration the rate column stays empty.
            if (!suframa_)
                rd_.Imp(linha, 160, AlinhaDireita(Mascara(QStringLiteral("#0"), campo("ALIQUOTA_ICMS")->AsFloat()), 2));
        } else if (!campo("OBSERVACAO_CORPO")->IsNull()) {
            // The note's line breaks are joined because the row has a single line available; the
            // smaller type and the wide page make room for it.
            rd_.ImpF(linha, 2, frame::JuntaLinhas(campo("OBSERVACAO_CORPO")->AsString()), comp20);
            if (campo("DESCONTO_SUFRAMA")->AsFloat() != 0)
                rd_.Imp(linha, 65, montante(campo("DESCONTO_SUFRAMA")->AsFloat()));
        } else if (campo("TIPO")->AsFloat() == 3) {
            // The load's seal prints on the invoice of the first loaded order only.
            if (texto("ORDEM_CARREGAMENTO") == texto("MENOR_ORDEM_CARREGAMENTO")) {
                rd_.Imp(linha, 11, campo("DESCRICAO")->AsString().left(40));
                total();
            }
        } else {
            rd_.Imp(linha, 2, campo("DESCRICAO")->AsString().left(40));
            total();
        }
    }

    // Fills the total, carrier and volume boxes of a page that is continued; fechamento() prints
    // the real values in that area of the last page. A box moved there has to be moved here too.
    void estrelas()
    {
        for (int linha : {60, 63})
            for (int coluna : {3, 40, 77, 115, 145})
                rd_.Imp(linha, coluna, Estrelas(10));
        rd_.Imp(67, 3, Estrelas(20));
        rd_.Imp(67, 89, Estrelas(2));
        rd_.Imp(67, 105, Estrelas(10));
        rd_.Imp(67, 124, Estrelas(2));
        rd_.Imp(67, 135, Estrelas(10));
        rd_.Imp(69, 3, Estrelas(20));
        rd_.Imp(69, 75, Estrelas(20));
        rd_.Imp(69, 124, Estrelas(2));
        rd_.Imp(69, 135, Estrelas(10));
        rd_.Imp(72, 3, Estrelas(2));
        for (int coluna : {30, 45, 75, 105, 150})
            rd_.Imp(72, coluna, Estrelas(10));
    }

    // Closes a continued page. The page mark stands where fechamento() puts the final one, for
    // example 01 / 03 on the first of three pages; paginas_ must already be set.
    void fimDePagina(int pagina)
    {
        estrelas();
        rd_.Imp(89, 153, Mascara(QStringLiteral("00"), pagina) + QStringLiteral(" / ") + Mascara(QStringLiteral("00"), paginas_));
        rodape();
    }

    // Shared by continued and last pages, so that the invoice number and the vehicle plate stand
    // at the foot of both.
    void rodape()
    {
        rd_.Imp(90, 80, texto("nome_fantazia"));
        rd_.Imp(90, 132, texto("PLACA_VEICULO"));
        rd_.Imp(90, 151, numero());
    }

    QString documentoTransportadora() const
    {
        const QString doc = texto("cgc_transportadora");
        // A document without a digit (a placeholder typed in) prints as it stands.
        if (doc == u"." || !doc.contains(QRegularExpression(QStringLiteral("\\d"))))
            return doc;
        // Only types J and F are formatted; a document of another type is printed as stored.
        if (texto("tipo_pessoa_transp") == u"J")
            return frame::FormataCNPJ(doc);
        if (texto("tipo_pessoa_transp") == u"F")
            return frame::FormataCPF(doc);
        return doc;
    }

    // Completes the last page, after itens() has set paginas_. A single-page invoice gets no page
    // mark.
    void fechamento(const QString& tipoFrete)
    {
        db::Query& parametros = Consulta(forma_, QStringLiteral("Q_Parametros"));
        if (paginas_ > 1) {
            parametros.Close();
            parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(frame::EmpresaAtual());
            parametros.Open();
        }
        db::Query& frete = Consulta(forma_, QStringLiteral("Q_Frete"));
        frete.Close();
        frete.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        // The freight record is looked up by invoice and by the freight type of the last item row.
        frete.ParamByName(QStringLiteral("TIPO_FRETE"))->SetAsString(tipoFrete);
        frete.Open();

        rd_.Imp(60, 3, montante(valor("BASE_ICMS")));
        rd_.Imp(60, 40, montante(valor("IMPOSTO_ICMS")));
        rd_.Imp(60, 145, montante(valor("total_produtos")));
        // A blank freight is printed as zero, padded to the same width as the other amounts so
        // that the right edge lines up.
        rd_.Imp(63, 3, FreteEmBranco(forma_) ? AlinhaDireita(QStringLiteral("0,00"), 10) : montante(valor("frete")));
        rd_.Imp(63, 40, montante(valor("despesas_acessorias")));
        rd_.Imp(63, 110, montante(valor("VALOR_TOTAL_IPI")));
        rd_.Imp(63, 145, montante(valor("valor_total")));

        rd_.Imp(67, 2, texto("razao_social_transportadora"));
        rd_.Imp(67, 89, texto("tipo_frete"));
        rd_.Imp(67, 105, texto("PLACA_VEICULO"));
        rd_.Imp(67, 135, documentoTransportadora());
        rd_.Imp(69, 2, texto("endereco_transportadora"));
        rd_.Imp(69, 75, texto("cidade_transportadora"));
        rd_.Imp(69, 124, texto("uf_transportadora"));
        const QString ie = texto("inscricao_estadual_transp");
        // A registration that is empty or just "0" is left off the page.
        if (!ie.isEmpty() && ie != u"0")
            rd_.Imp(69, 135, ie);

        rd_.Imp(72, 6, texto("quantidade_volumes"));
        rd_.Imp(72, 30, texto("especie_volumes"));
        rd_.Imp(72, 50, texto("marca"));
        // Gross weight is printed for person type E only, net weight for the others as well.
        if (texto("tipo_pessoa") == u"E")
            rd_.Imp(72, 90, AlinhaDireita(Mascara(QStringLiteral("###.00"), valor("peso_bruto")), 10));
        rd_.Imp(72, 150, AlinhaDireita(Mascara(QStringLiteral("###.00"), valor("peso_liquido")), 10));

        if (paginas_ > 1)
            rd_.Imp(89, 153, Mascara(QStringLiteral("00"), paginas_) + QStringLiteral(" / ") + Mascara(QStringLiteral("00"), paginas_));

        // The list moves down one line on an invoice of several pages.
        int linha = 77 + (paginas_ > 1 ? 1 : 0);
        // DISTINCT gives one row per pair of codes, however many items of the invoice share it.
        auto q = ConsultaPropria({QStringLiteral(" SELECT /*PRG#6197*/ DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, "),
                                  QStringLiteral("        CF.CODIGO_NCM Classificacao_Fiscal "),
                                  QStringLiteral("   FROM Talvo_Fis.Classificacao_Fiscal CF, "),
                                  QStringLiteral("        TALVO_VEN.PRODUTO P, "),
                                  QStringLiteral("        TALVO_VEN.ITEM_SAIDA_PRODUTO NS "),
                                  QStringLiteral("  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal "),
                                  QStringLiteral("    AND P.Sequencial_Produto                = NS.Sequencial_Produto "),
                                  QStringLiteral("    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA ")});
        q->ParamByName(QStringLiteral("SEQ_NOTA"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
        q->Open();
        int lidas = 0;
        for (q->First(); !q->Eof(); q->Next(), ++linha) {
            if (++lidas <= 8)
                rd_.Imp(linha, 2, q->FieldByName(QStringLiteral("Codigo_Classificacao"))->AsString() + QStringLiteral("-")
                                      + q->FieldByName(QStringLiteral("Classificacao_Fiscal"))->AsString());
        }
        rodape();
    }

    // Marks the invoice printed with its company's series ("1" when the company does not
    // number its invoices); an invoice already printed is left as it is.
    void atualiza()
    {
        auto serie = ConsultaPropria({QStringLiteral("select controla_numeracao_nota, serie from talvo_ven.parametros "),
                                      QStringLiteral(" where codigo_empresa = :empresa ")});
        serie->ParamByName(QStringLiteral("empresa"))->SetValue(bruto("codigo_empresa"));
        serie->Open();
        // The state is the one loaded with the invoice row. Leaving here keeps the stored series
        // and the order's print date of the first printing when the invoice is printed again.
        if (texto("SITUACAO") == u"I")
            return;
        const bool controla = serie->FieldByName(QStringLiteral("controla_numeracao_nota"))->AsFloat() != 0;
        // The block updates the invoice and its order and commits both together, before nota()
        // closes the print job.
        auto bloco = ConsultaPropria({QStringLiteral(" BEGIN "), QStringLiteral(" UPDATE TALVO_MAT.NOTA_SAIDA "),
                                      QStringLiteral("    SET SITUACAO = 'I', "), QStringLiteral("        SERIE    = :serie  "),
                                      QStringLiteral("  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; "),
                                      QStringLiteral(" UPDATE TALVO_VEN.PEDIDO "),
                                      QStringLiteral("    SET DATA_IMPRESSAO_NOTA = SYSDATE "),
                                      QStringLiteral("  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido; "), QStringLiteral(" COMMIT; "),
                                      QStringLiteral(" END; ")});
        bloco->ParamByName(QStringLiteral("serie"))
            ->SetAsString(controla ? serie->FieldByName(QStringLiteral("serie"))->AsString() : QStringLiteral("1"));
        bloco->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        bloco->ParamByName(QStringLiteral("sequencial_pedido"))->SetValue(bruto("sequencial_pedido"));
        bloco->ExecSQL();
    }

    plugin::PrintForm& forma_;
    TRDprint& rd_;
    db::Query& notas_;
    bool suframa_ = false;
    // Set by itens() before its first page break and read by fimDePagina() and fechamento().
    int paginas_ = 0;
};

} // namespace

// Builds a temporary printing object on the calling form and runs it; the object is gone when the
// call returns.
void ImprimeNotaSaidaCaldessa(void* formVariable)
{
    NotaCaldessa(FormaChamadora(formVariable, kNotaFaturada)).imprime();
}

} // namespace talvo::layouts
