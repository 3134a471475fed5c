// The Morvale and Casteno plants' forms: one page per invoice, 96 by 150 at 8 lines per
// inch, the installments two per row, the produced-by line and additional observations in
// a box beside the taxation lines; Morvale's form has a second part with a short item list.

#include "layouts/standalone/U_Impressao_Nota_Avulsa_Monteiva.h"

#include "layouts/common/LayoutKit.h"
#include "layouts/standalone/NotaAvulsaFrame.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"

#include <stdexcept>

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");

using Celula = CelulaAvulsa;

// Where each plant's form wants its cells.
struct FormaMonteiva {
    // The tables below fill these by position. All are cells of the same type, so two names
    // swapped here, or two values there, still compile and print in each other's place.
    Celula marca, numero, natureza, cfop, cliente, documento, emissao, endereco, bairro, cep, saida, cidade, fone, uf,
        inscricao, hora;
    TotaisAvulsa totais;
    int titulos; // at most
    // The first item's own row; corpo() passes the row above it.
    int primeiroItem;
    int colQuantidade, colSituacao, colUnidade, colUnitario, colTotal, colIcms;
    // linhaCaixa is where the produced-by text starts; the additional observations go on from the
    // row it leaves. linhaCanhoto is one row for all the stub's cells.
    int linhaCaixa, linhaTributacao, linhaLegenda, linhaCanhoto;
    bool segundaParte;
};

// Five titles take rows 17 to 19, which is why the items start at 22, one row lower than on
// Casteno's form with its four.
const FormaMonteiva kMorvale{{3, 87},   {3, 120}, {8, 5},    {8, 48},   {11, 5},   {11, 92},  {11, 123}, {13, 5},
                             {13, 81},  {13, 104}, {13, 123}, {15, 5},  {15, 61},  {15, 83},  {15, 92},  {15, 123},
                             {43, 45, {21, 46, 75, 101, 126}, false, {48, 5}, {48, 89}, {48, 92}, {48, 120}, {50, 5},
                              {50, 74}, {50, 102}, {50, 120}, {52, 11}, {52, 32}, {52, 100}, {52, 120}, "###.00"},
                             5,         22,       68,        78,        82,        104,
                             122,       134,       55,        55,       62,        66,        true};
// The totals cells after the flag are split over neighbouring rows here, 44 and 45, 46 and 47, 48
// and 49, where Morvale keeps each group on one row.
const FormaMonteiva kCasteno{{2, 85},   {2, 120}, {7, 5},    {7, 47},   {10, 5},   {11, 88},  {11, 123}, {12, 5},
                             {13, 81},  {13, 103}, {13, 123}, {14, 5},  {15, 61},  {15, 81},  {15, 92},  {15, 123},
                             {39, 41, {21, 46, 75, 101, 126}, false, {44, 5}, {45, 89}, {45, 91}, {45, 120}, {46, 5},
                              {47, 74}, {47, 102}, {47, 120}, {48, 11}, {48, 32}, {49, 100}, {49, 120}, "###.00"},
                             4,         21,       72,        83,        87,        100,
                             118,       133,       51,        52,       59,        64,        false};

// One class serves both plants: what differs sits in the record f_, and what both share, such as
// the weight at column 91, is written into the methods. The base calls nota() for an invoice, and
// nota() places the heading cells, then titles, items, totals, boxes and stub.
class NotaAvulsaMonteivaPlanta : public NotaAvulsaLayout {
public:
    NotaAvulsaMonteivaPlanta(void* printer, const FormaMonteiva& f) : NotaAvulsaLayout(printer), f_(f) {}

    void imprime() { NotaAvulsaLayout::imprime(96, 150, Oito, S20cpp); }

private:
    void imp(Celula c, const QString& t) { rd_.Imp(c.linha, c.coluna, t); }

    void nota() override
    {
        const QString tipo = texto("TIPO_PESSOA");
        // Formatted once because it is printed again on the stub and, on Morvale's form, in the
        // second part; the copies on one sheet cannot differ.
        const QString numero = format::FormatFloat(QStringLiteral("000000"), valor("NOTA_SAIDA"));
        imp(f_.marca, QStringLiteral("XX"));
        rd_.ImpF(f_.numero.linha, f_.numero.coluna, numero, comp12);
        imp(f_.natureza, texto("DESCRICAO_NATUREZA_OPERACAO").left(40));
        imp(f_.cfop, Cfop(texto("CODIGO_NATUREZA_OPERACAO")));
        imp(f_.cliente, texto("NOME_CLIENTE"));
        imp(f_.documento, DocumentoAvulsa(tipo, texto("CGC_CLIENTE")));
        imp(f_.emissao, texto("DATA_EMISSAO"));
        imp(f_.endereco, texto("ENDERECO_CLIENTE"));
        imp(f_.bairro, texto("BAIRRO_CLIENTE"));
        imp(f_.cep, texto("CEP_CLIENTE"));
        imp(f_.saida, texto("DATA_SAIDA"));
        imp(f_.cidade, texto("CIDADE_CLIENTE"));
        imp(f_.fone, texto("FONE_CLIENTE"));
        imp(f_.uf, texto("UF_CLIENTE"));
        imp(f_.inscricao, InscricaoAvulsa(tipo, texto("INSCRICAO_ESTADUAL_CLIENTE")));
        imp(f_.hora, texto("HORA_SAIDA"));
        titulos();
        corpo();
        totais();
        caixas();
        const QString cliente = QStringLiteral("Cliente: ") + texto("NOME_CLIENTE");
        rd_.Imp(f_.linhaCanhoto, 20, texto("DATA_EMISSAO"));
        // From column 36, 52 characters end at 87, so a long name stops before the total at column
        // 90.
        rd_.Imp(f_.linhaCanhoto, 36, cliente.left(52));
        rd_.Imp(f_.linhaCanhoto, 90, QStringLiteral("Valor Total: ") + format::FormatFloat(kValor, valor("VALOR_TOTAL")));
        rd_.ImpF(f_.linhaCanhoto, 118, numero, comp12);
        if (f_.segundaParte)
            segundaParte(numero);
        // Stays last, after the second part, which still reads the current invoice and its key.
        proximaNota();
    }

    void titulos()
    {
        auto t = AbreTitulosAvulsa(chave());
        for (int n = 0; n < f_.titulos && !t->Eof(); ++n, t->Next()) {
            // Two per row from row 17; Morvale's fifth sits in the right half of row 19.
            const int linha = 17 + n / 2;
            // Even titles go left and odd ones right, except from the fifth on: n = 2 gives row
            // 18, column 12; n = 3 gives row 18, column 79; n = 4 gives row 19, column 79.
            const int coluna = n % 2 == 0 && n < 4 ? 12 : 79;
            rd_.Imp(linha, coluna, t->FieldByName(QStringLiteral("numero_titulo"))->AsString());
            // The right half is one column tighter than the left: due dates fall at 38 and 104,
            // amounts at 57 and 123.
            rd_.Imp(linha, coluna + (coluna == 12 ? 26 : 25), t->FieldByName(QStringLiteral("data_vencimento"))->AsString());
            rd_.Imp(linha, coluna + (coluna == 12 ? 45 : 44),
                    frame::PreencheEsquerda(format::FormatFloat(kValor, t->FieldByName(QStringLiteral("VALOR"))->AsFloat()), 10));
        }
    }

    void corpo()
    {
        // The start row passed is one less than primeiroItem, 21 for Morvale and 20 for Casteno.
        // The 16 in the braces is also the description's column in the lambda; change both
        // together.
        ImprimeCorpoPaginaUnica(rd_, *notas_, {f_.primeiroItem - 1, 16, 122, 122}, [this](const db::Query& itens, int linha, const QString& descricao) {
            const auto item = [&itens](const char* campo) { return itens.FieldByName(QString::fromLatin1(campo)); };
            rd_.Imp(linha, 6, RetRec(item("CODIGO_PRODUTO")->AsString(), 7));
            rd_.Imp(linha, 16, descricao);
            rd_.Imp(linha, f_.colQuantidade, Mascara(QStringLiteral("00#.###"), item("QUANTIDADE")->AsFloat(), 7));
            rd_.Imp(linha, f_.colSituacao, item("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
            rd_.Imp(linha, f_.colUnidade, item("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
            rd_.Imp(linha, 91, Mascara(QStringLiteral("#####.00"), item("PESO")->AsFloat(), 6));
            rd_.Imp(linha, f_.colUnitario, Mascara(QStringLiteral("###,###,##0.0000"), item("VALOR_UNITARIO")->AsFloat(), 12));
            rd_.Imp(linha, f_.colTotal, Mascara(kValor, item("VALOR_TOTAL")->AsFloat(), 10));
            rd_.Imp(linha, f_.colIcms, format::FormatFloat(QStringLiteral("#0.0"), item("ICMS")->AsFloat()));
        });
    }

    void totais() { ImprimeTotaisAvulsa(rd_, *notas_, f_.totais); }

    void caixas()
    {
        int linha = f_.linhaCaixa;
        // Both texts work on the same linha, so their order decides which comes first in the box.
        // Pieces of 48 from column 5 end at column 52, left of the taxation rows that begin at 54.
        ImprimeEmPedacos(rd_, ProduzidoPor(*notas_), linha, 5, 48, 3);
        if (!notas_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull())
            ImprimeEmPedacos(rd_, texto("OBSERVACOES_ADICIONAIS"), linha, 5, 48, 6);
        auto tributacao = AbreTributacaoAvulsa(chave());
        static const int colunas[] = {54, 63, 76, 95, 111};
        // Seven taxation rows fit above the legend on either form: 55 to 61 on Morvale's, 52 to 58
        // on Casteno's.
        for (int l = f_.linhaTributacao; !tributacao->Eof(); tributacao->Next(), ++l) {
            const QStringList celulas = CelulasTributacao(*tributacao);
            for (int i = 0; i < 5; ++i)
                rd_.Imp(l, colunas[i], celulas[i]);
        }
        auto legenda = AbreLegendaClassificacao(chave());
        // Four entries to a row, 16 columns apart: entry 6 goes to the second row at 54 + 32 = 86.
        // Eight entries fill the two rows.
        for (int n = 0; n < 8 && !legenda->Eof(); ++n, legenda->Next())
            rd_.Imp(f_.linhaLegenda + n / 4, 54 + 16 * (n % 4),
                    legenda->FieldByName(QStringLiteral("Codigo_Classificacao"))->AsString() + u'-'
                        + legenda->FieldByName(QStringLiteral("Classificacao_Fiscal"))->AsString());
    }

    // Lists the items a second time from row 70 down, opening its own query rather than relying on
    // the one the body went through.
    void segundaParte(const QString& numero)
    {
        rd_.Imp(70, 11, texto("NOME_CLIENTE").left(52));
        rd_.Imp(70, 75, numero);
        rd_.Imp(70, 114, texto("DATA_EMISSAO"));
        auto itens = AbreItensAvulsa(chave());
        const auto item = [&itens](const char* campo) { return itens->FieldByName(QString::fromLatin1(campo)); };
        for (int linha = 72; !itens->Eof(); itens->Next(), ++linha) {
            rd_.Imp(linha, 9, RetRec(item("CODIGO_PRODUTO")->AsString(), 7));
            // One row per item, so the description's first line is all that is printed. It relies
            // on DescricaoEmLinhas returning at least one line.
            rd_.Imp(linha, 17, DescricaoEmLinhas(item("DESCRICAO")->AsString())[0]);
            rd_.Imp(linha, 101, Mascara(QStringLiteral("#####.00"), item("PESO")->AsFloat(), 6));
            rd_.Imp(linha, 108, Mascara(QStringLiteral("###,###,##0.0000"), item("VALOR_UNITARIO")->AsFloat(), 12));
            rd_.Imp(linha, 122, Mascara(kValor, item("VALOR_TOTAL")->AsFloat(), 10));
        }
    }

    // A reference, not a copy: the record must outlive the object, as the two namespace constants
    // do.
    const FormaMonteiva& f_;
};

} // namespace

// The owner is ignored, as no further hand-over follows from here.
void ImprimeNotaAvulsaMonteivaMorvale(void*, void* printer)
{
    NotaAvulsaMonteivaPlanta(printer, kMorvale).imprime();
}

void ImprimeNotaAvulsaMonteivaCasteno(void*, void* printer)
{
    NotaAvulsaMonteivaPlanta(printer, kCasteno).imprime();
}

} // namespace talvo::layouts
