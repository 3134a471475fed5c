/*
 * Prints three certificates with one class, each from a Desenho table that fixes the body rows,
 * the columns and the cells of the lower block. imprime lists the items, keeps rows at the foot of
 * the body for a short observation, fills unused rows with "x" and carries on to further pages
 * when items or text are left over. The entry routines run the edible check before anything is
 * printed; only the first uses its answer to pick a design.
 */
#include "layouts/certificates/U_Impressao_Certificado_Avulso_Monteiva.h"

#include "layouts/certificates/RotinasCertificado.h"

#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/textprint/TRDprint.h"

namespace talvo::layouts::certificates {

using namespace talvo::textprint;

namespace {

struct Cel {
    int linha, coluna;
};

// One page design: body rows, item columns and the cells of the page block.
struct Desenho {
    // The body covers rows F to F + N - 1 and has to end above the first row of the cells, because
    // the block's rows are fixed and do not follow the body.
    int F, N;
    int cDescricao, cPeso, cQuantidade, cNatureza;
    // The tables below fill these twenty cells by order alone. They share one type, so two swapped
    // pairs still compile and print in each other's place.
    Cel notas, serie, peso, quantidade, graus, embarque, remetente, monteiva, consignatario, sif, embarcador,
        transporte, destino, horaLacre, lacre, vias, local, dia, mes, ano;
    bool anoQuatroDigitos;
    bool lacreVazioXis; // no seal time typed: "XXXXXX" instead of nothing
};

constexpr Desenho kMonteivaComestivel{16, 18, 8, 80, 103, 122,
    {35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37}, {39, 106}, {41, 49},
    {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99}, {50, 64}, {50, 101}, {50, 115}, {50, 150},
    true, false};
constexpr Desenho kMonteivaNaoComestivel{19, 14, 8, 78, 100, 119,
    {34, 30}, {34, 60}, {34, 78}, {34, 100}, {34, 120}, {36, 37}, {36, 106}, {38, 37}, {38, 106}, {40, 49},
    {40, 106}, {42, 36}, {42, 106}, {45, 49}, {45, 106}, {47, 95}, {49, 62}, {49, 101}, {49, 115}, {49, 150},
    true, false};
// The body ends at row 28 and the block begins at 29, so N cannot grow unless the cells move down.
constexpr Desenho kPraxedo{17, 12, 8, 85, 106, 130,
    {29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 106}, {35, 37}, {35, 106}, {37, 40},
    {37, 106}, {39, 34}, {39, 106}, {41, 49}, {41, 106}, {43, 85}, {47, 62}, {47, 101}, {47, 117}, {47, 150},
    true, false};
// The one design with a two-digit year and with "XXXXXX" for a seal time that was not typed.
constexpr Desenho kRuvel{20, 16, 8, 77, 100, 130,
    {38, 30}, {38, 60}, {38, 77}, {38, 100}, {38, 130}, {40, 37}, {40, 115}, {42, 37}, {42, 115}, {44, 40},
    {44, 115}, {46, 34}, {46, 115}, {48, 49}, {48, 115}, {50, 90}, {53, 62}, {53, 101}, {53, 117}, {53, 150},
    false, true};

constexpr int kLarguraObservacao = 120;

class Certificado {
public:
    Certificado(plugin::PrintForm& forma, const Desenho& d)
        : forma_(forma), q_(relatorio(forma)), rd_(impressora(forma)), d_(d)
    {
    }

    // Example with kMonteivaComestivel (F 16, N 18) and 250 characters of text: k is 3 and B is
    // 30. The first 15 items take rows 16 to 30, the text takes 31 to 33, and item 16 opens page
    // two. With only 5 items, rows 21 to 30 are filled with "x" and the text still starts at 31.
    void imprime()
    {
        const int F = d_.F;
        const int N = d_.N;
        // B is the last row that may get the "x" filling; rows after it belong to the observation.
        int B = F;
        int k = 0;
        // Counts the items of the whole document and is not reset on a new page, so the test
        // against N - k below is met once at most.
        int itens = 0;
        linha_ = F;
        q_.First();
        consignatario_ = campo("CONSIGNATARIO");
        embarcador_ = campo("EMBARCADOR");
        QString texto = observacao();
        const int L = int(texto.size());
        // Without text the whole body may be filled with "x". From 2 to 960 characters, k rows are
        // reserved, rounded up. Otherwise k stays 0 and B stays at F, so the text starts right
        // after the items and may run on to further pages.
        if (L == 0) {
            B = F + N - 1;
        } else if (L >= 2 && L <= 8 * kLarguraObservacao) {
            k = (L + kLarguraObservacao - 1) / kLarguraObservacao;
            B = F + N - 1 - k;
        }
        while (!q_.Eof()) {
            ++itens;
            // Tested before printing, so a page is closed only when another item needs the room.
            if (itens + k > N && linha_ - F == N)
                novaPagina();
            imprimeItem();
            q_.Next();
            ++linha_;
            VerificaDiversos(forma_);
            // The items have just reached the reserved rows, so the text goes in now, ahead of any
            // item for the next page.
            if (itens == N - k)
                while (!texto.isEmpty() && linha_ > B && linha_ - F < N)
                    imprimeLinhaObservacao(texto);
        }
        // With more items than N - k the loop above has already used up the text, so it is read
        // again for the last page. With fewer it is still whole. On an exact match it is left
        // alone, or it would be printed twice.
        if (itens != N - k)
            texto = observacao();
        for (; linha_ - F < N; ++linha_) {
            // The loop header moves the row on, hence the `false` below. Once the text has run
            // out, the remaining rows get an empty cell.
            if (linha_ <= B)
                rd_.ImpF(linha_, 8, QString(kLarguraObservacao, u'x'), comp17);
            else
                imprimeLinhaObservacao(texto, false);
        }
        imprimeBloco();
        // What the body could not hold goes on, page after page, each with its own block.
        while (!texto.isEmpty()) {
            // Each round removes up to 120 characters per row, so the loop ends. These pages carry
            // no items, and their blocks show zero totals.
            rd_.Novapagina();
            linha_ = F;
            pesoPagina_ = quantidadePagina_ = 0;
            while (!texto.isEmpty() && linha_ - F < N)
                imprimeLinhaObservacao(texto);
            imprimeBloco();
        }
    }

private:
    QString campo(const char* nome) const { return q_.FieldByName(QString::fromLatin1(nome))->AsString(); }
    QString observacao() const { return textoCampo(forma_, QStringLiteral("Memo1")).trimmed(); }

    void imprimeItem()
    {
        const double peso = q_.FieldByName(QStringLiteral("PESO"))->AsFloat();
        const double quantidade = q_.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
        rd_.ImpF(linha_, d_.cDescricao, campo("DESCRICAO"), comp17);
        rd_.ImpF(linha_, d_.cPeso, pesoFormatado(peso), comp17);
        rd_.ImpF(linha_, d_.cQuantidade, quantidadeFormatada(quantidade), comp17);
        rd_.ImpF(linha_, d_.cNatureza, campo("NATUREZA_VOLUME"), comp17);
        pesoPagina_ += peso;
        quantidadePagina_ += quantidade;
    }

    // Prints the next chunk of the observation at the current row; `avanca` moves on a row.
    void imprimeLinhaObservacao(QString& texto, bool avanca = true)
    {
        // The text is cut before it is trimmed and cleaned, so line breaks and outer blanks count
        // towards the 120 characters.
        rd_.ImpF(linha_, 8, RemoveChar(texto.left(kLarguraObservacao).trimmed()), comp17);
        texto.remove(0, kLarguraObservacao);
        if (avanca)
            ++linha_;
    }

    // The block belongs to the page being left, so it is printed before the page change and before
    // the sums are cleared.
    void novaPagina()
    {
        imprimeBloco();
        rd_.Novapagina();
        linha_ = d_.F;
        pesoPagina_ = quantidadePagina_ = 0;
    }

    void c17(Cel c, const QString& texto) { rd_.ImpF(c.linha, c.coluna, texto, comp17); }

    // The consignee and shipper come from the first row, the other query fields from the row the
    // query stands on, which at a page break is the next item to be printed.
    void imprimeBloco()
    {
        c17(d_.notas, campo("NOTAS"));
        c17(d_.serie, textoCampo(forma_, QStringLiteral("edSerie")));
        c17(d_.peso, pesoFormatado(pesoPagina_));
        c17(d_.quantidade, quantidadeFormatada(quantidadePagina_));
        // A first degree of exactly "0" leaves the cell out; an empty edit does not.
        if (textoCampo(forma_, QStringLiteral("edGrau1")) != QLatin1String("0"))
            c17(d_.graus, grausCertificado(forma_));
        c17(d_.embarque, campo("PONTO_EMBARQUE"));
        c17(d_.remetente, campo("REMETENTE"));
        c17(d_.monteiva, QStringLiteral("MONTEIVA"));
        c17(d_.consignatario, consignatario_);
        const QString sif = textoCampo(forma_, QStringLiteral("EdtSif"));
        // The typed SIF wins, and the query's value is used only when the edit is blank.
        c17(d_.sif, QStringLiteral("SIF - ") + (sif.trimmed().isEmpty() ? campo("SIF") : sif));
        c17(d_.embarcador, embarcador_);
        const QString meio = textoCampo(forma_, QStringLiteral("edMeioTransporte"));
        // The plate is printed only when no means of transport was typed, for example "ROD:
        // ABC1234".
        c17(d_.transporte, meio.isEmpty() ? QStringLiteral("ROD: ") + textoCampo(forma_, QStringLiteral("edPlaca")) : meio);
        c17(d_.destino, campo("DESTINO"));
        if (horaLacre(forma_) != QTime(0, 0))
            c17(d_.horaLacre, horaLacreTexto(forma_));
        else if (d_.lacreVazioXis)
            c17(d_.horaLacre, QStringLiteral("XXXXXX"));
        c17(d_.lacre, textoCampo(forma_, QStringLiteral("edNumeroLacre")));
        c17(d_.vias, viasCertificado(forma_));
        c17(d_.local, frame::PreencheEsquerda(campo("PONTO_EMBARQUE"), 30));
        const QDate hoje = QDate::currentDate();
        c17(d_.dia, diaTexto(hoje));
        c17(d_.mes, frame::MesExtenso(hoje.month()));
        c17(d_.ano, anoTexto(hoje, d_.anoQuatroDigitos));
    }

    plugin::PrintForm& forma_;
    db::Query& q_;
    TRDprint& rd_;
    // Held by reference, which is sound because the designs are constants that last as long as the
    // program.
    const Desenho& d_;
    int linha_ = 0;
    double pesoPagina_ = 0;
    double quantidadePagina_ = 0;
    QString consignatario_;
    QString embarcador_;
};

} // namespace

void ImprimeCertificadoAvulsoMonteiva(void* formVariable)
{
    plugin::PrintForm& forma = formaCertificado(formVariable);
    const bool comestivel = VerificaProdutoComestivelNaoComestivel(forma) == 1;
    Certificado(forma, comestivel ? kMonteivaComestivel : kMonteivaNaoComestivel).imprime();
}

void ImprimeCertificadoAvulsoMonteivaPraxedo(void* formVariable)
{
    plugin::PrintForm& forma = formaCertificado(formVariable);
    // The answer is not needed, as there is a single design. The call still matters: with no
    // product row it shows its message and aborts before anything is printed.
    VerificaProdutoComestivelNaoComestivel(forma);
    Certificado(forma, kPraxedo).imprime();
}

void ImprimeCertificadoAvulsoMonteivaRuvel(void* formVariable)
{
    plugin::PrintForm& forma = formaCertificado(formVariable);
    // Called only for that same stop on an invoice without products; kRuvel serves both kinds.
    VerificaProdutoComestivelNaoComestivel(forma);
    Certificado(forma, kRuvel).imprime();
}

} // namespace talvo::layouts::certificates
