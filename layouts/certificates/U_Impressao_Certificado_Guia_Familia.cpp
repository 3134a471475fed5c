/*
 * Prints a family of certificates and transit guides with one class driven by constant tables:
 * each table gives the rows, columns, fixed texts and switches of a form, with one set for edible
 * goods and one for the rest. A run picks the set, works out how many rows the observation needs,
 * prints the items with page changes, fills the body with observation and filler lines, and ends
 * with the data block. The line counter, the page totals and the unprinted rest of the observation
 * are the state its steps share. The entry points differ only in the table they pass.
 */
#include "layouts/certificates/U_Impressao_Certificado_Guia_Familia.h"

#include "layouts/certificates/RotinasCertificado.h"

#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/textprint/TRDprint.h"

#include <algorithm>
#include <array>

namespace talvo::layouts::certificates {

using namespace talvo::textprint;

namespace {

struct Pos {
    int linha = 0, coluna = 0;
    bool normal = false; // else compressed 17
};

// The twenty cells of a data block, in print order: notes, series, weight, quantity,
// temperature, boarding point, sender, fixed text, consignee, SIF, shipper, transport,
// destination, seal time, seal number, copies, place, day, month, year.
using Bloco = std::array<Pos, 20>;

// Sets the font of cells 17 to 20, the place and the date, and leaves the others alone. The block
// is taken by value, so a table can be built from a shared constant without changing it.
Bloco comNormal(Bloco b, bool normal)
{
    for (int i = 16; i < 20; ++i)
        b[std::size_t(i)].normal = normal;
    return b;
}

// Takes cells by their number from 1, as the block printer does, and moves only the column; the
// row stays.
Bloco comColuna(Bloco b, std::initializer_list<int> celulas, int coluna)
{
    for (int c : celulas)
        b[std::size_t(c - 1)].coluna = coluna;
    return b;
}

// The body is rows r to r + N - 1 and must end above the first row of the blocks. With r = 16 and
// N = 18 it ends on 33, and the block starts on 35.
struct Conjunto {
    int r, N;
    int cCodigoSif; // 0: no product/SIF column
    int cDescricao, cPeso, cQuantidade, cNatureza, cFiller, cObservacao;
    Bloco ultima; // the last page's block
    Bloco troca;  // the block of a page that ends with a page change
};

enum class Texto8 { Monteiva, Fricalvesa, Marca };

// The tables fill this by position, with five switches in a row: a field added or moved in between
// would shift their values without a compile error. W is both the cut of an observation line and
// the length of a filler line.
struct Membro {
    const char* primeiraLinha; // of the edible check
    int W;
    Texto8 texto8;
    bool serieTres;     // a series "1" prints "3"
    bool sifDaLinha;    // the company's SIF even when one was typed
    bool anoDoisDigitos;
    bool lavrin;        // observation right under the items in the edible set; two-digit year at 143
    bool pedrulha;      // 48 lines at 8 lpi of its own
    Conjunto comestivel, outro;
};

const char* const kSemComentario = "SELECT DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ";

const Bloco kMonteivaLavrin{{{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37},
                             {39, 106}, {41, 49}, {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99},
                             {50, 64}, {50, 101}, {50, 115}, {50, 150}}};
const Bloco kJurevoComestivel{{{35, 34}, {35, 64}, {35, 84}, {35, 107}, {35, 126}, {37, 41}, {37, 110}, {39, 41},
                               {39, 110}, {41, 53}, {41, 110}, {43, 40}, {43, 110}, {45, 53}, {45, 110}, {47, 103},
                               {49, 57}, {49, 96}, {49, 112}, {49, 146}}};
const Bloco kJurevoOutro{{{34, 30}, {34, 60}, {34, 78}, {34, 100}, {34, 120}, {36, 37}, {36, 106}, {38, 37},
                          {38, 106}, {40, 49}, {40, 106}, {42, 36}, {42, 106}, {45, 49}, {45, 106}, {47, 95},
                          {49, 62}, {49, 101}, {49, 115}, {49, 150}}};
const Bloco kPedrulha{{{33, 18}, {33, 41}, {33, 68}, {33, 86}, {33, 115}, {36, 22}, {36, 83}, {38, 22}, {38, 83},
                       {40, 32}, {40, 83}, {42, 25}, {42, 83}, {44, 42}, {44, 83}, {46, 81}, {49, 33}, {49, 73},
                       {49, 83}, {49, 123}}};
const Bloco kMonteivaComestivel{{{36, 30}, {36, 60}, {36, 80}, {36, 103}, {36, 122}, {38, 37}, {38, 107}, {40, 37},
                                 {40, 107}, {42, 49}, {42, 107}, {44, 37}, {44, 107}, {46, 49}, {46, 107}, {49, 104},
                                 {51, 64}, {51, 101}, {51, 115}, {51, 150}}};
const Bloco kMonteivaOutro{{{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 107}, {39, 37},
                            {39, 107}, {42, 49}, {42, 107}, {44, 36}, {44, 107}, {46, 49}, {46, 107}, {48, 104},
                            {50, 64}, {50, 101}, {50, 115}, {50, 150}}};
const Bloco kPraxedo{{{29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 107}, {35, 37}, {35, 107},
                      {37, 40}, {37, 107}, {39, 34}, {39, 107}, {41, 49}, {41, 107}, {43, 85}, {47, 62}, {47, 101},
                      {47, 117}, {47, 150}}};
const Bloco kLavrin{{{27, 26}, {27, 53}, {27, 80}, {27, 101}, {27, 116}, {29, 40}, {29, 104}, {30, 40}, {30, 104},
                     {31, 40}, {31, 104}, {32, 40}, {32, 104}, {33, 40}, {33, 104}, {34, 89}, {40, 49}, {40, 99},
                     {40, 113}, {40, 143}}};

// The six columns come in the order description, weight, quantity, nature, filler, observation.
Conjunto conjunto(int r, int N, int cCodigoSif, std::array<int, 6> colunas, const Bloco& ultima, const Bloco& troca)
{
    return {r, N, cCodigoSif, colunas[0], colunas[1], colunas[2], colunas[3], colunas[4], colunas[5], ultima, troca};
}

// Built at start-up from the blocks above, so the definitions must keep this order: within one
// source file such constants are initialised from top to bottom, and a set moved above its block
// would copy an unfilled one.
const Conjunto kConjuntoMonteivaLavrin = conjunto(16, 18, 0, {8, 80, 103, 122, 8, 8}, kMonteivaLavrin, kMonteivaLavrin);

const Membro kCertificadoMonteivaLavrin{"SELECT /*PRG#8276*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ", 120,
    Texto8::Monteiva, false, false, false, false, false, kConjuntoMonteivaLavrin, kConjuntoMonteivaLavrin};

const Membro kCertificadoJurevo{"SELECT /*PRG#8156*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ", 120,
    Texto8::Monteiva, false, false, false, false, false,
    conjunto(18, 16, 0, {12, 84, 107, 126, 12, 12}, kJurevoComestivel, kJurevoComestivel),
    conjunto(18, 14, 0, {8, 78, 100, 119, 8, 8}, kJurevoOutro, kJurevoOutro)};

const Conjunto kConjuntoPedrulha = conjunto(17, 14, 0, {1, 68, 86, 108, 1, 1}, kPedrulha, kPedrulha);
const Membro kGuiaPedrulha{kSemComentario, 131, Texto8::Fricalvesa, false, false, false, false, true,
    kConjuntoPedrulha, kConjuntoPedrulha};

// The second set holds 17 rows instead of 18, in step with its block, which starts on row 35
// instead of 36.
const Membro kGuiaMonteiva{kSemComentario, 120, Texto8::Monteiva, true, false, false, false, false,
    conjunto(17, 18, 0, {8, 80, 103, 122, 8, 8}, kMonteivaComestivel, kMonteivaComestivel),
    conjunto(17, 17, 0, {8, 80, 103, 122, 8, 8}, kMonteivaOutro, kMonteivaOutro)};

const Conjunto kConjuntoPraxedo = conjunto(17, 12, 0, {8, 85, 106, 130, 8, 8}, kPraxedo, kPraxedo);
const Membro kGuiaMonteivaPraxedo{kSemComentario, 120, Texto8::Monteiva, true, false, false, false, false,
    kConjuntoPraxedo, kConjuntoPraxedo};

// Pages that end with a page change move the consignee (and, in the other set, the
// sender) one column right; the last page keeps the certificate's columns.
const Membro kGuiaMonteivaLavrin{"SELECT /*PRG#8275*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ", 120,
    Texto8::Monteiva, false, false, false, false, false,
    conjunto(16, 18, 0, {8, 80, 103, 122, 8, 8}, kMonteivaLavrin, comColuna(kMonteivaLavrin, {9}, 107)),
    conjunto(16, 18, 0, {8, 80, 103, 122, 8, 8}, kMonteivaLavrin, comColuna(kMonteivaLavrin, {7, 9}, 107))};

// Twelve item rows in both sets, for every bound: the data block starts on row 27, twelve
// rows below the first item row, and a thirteenth item row would print over it.
const Membro kGuiaLavrin{kSemComentario, 120, Texto8::Marca, true, true, true, true, false,
    conjunto(15, 12, 7, {20, 80, 101, 122, 7, 8}, comNormal(kLavrin, true), comNormal(kLavrin, false)),
    conjunto(15, 12, 7, {20, 80, 101, 122, 8, 8}, comNormal(comColuna(kLavrin, {16}, 104), false),
             comNormal(kLavrin, true))};

// Blanks and control characters off both ends.
QString apara(const QString& texto)
{
    // For a text made only of blanks the first loop runs to the end, the second does nothing and
    // the result is empty, which counts as no observation.
    int inicio = 0;
    int fim = int(texto.size());
    while (inicio < fim && texto.at(inicio).unicode() <= 32)
        ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= 32)
        --fim;
    return texto.mid(inicio, fim - inicio);
}

class Documento {
public:
    Documento(plugin::PrintForm& forma, const Membro& m)
        : forma_(forma), q_(relatorio(forma)), rd_(impressora(forma)), m_(m)
    {
    }

    void imprime()
    {
        if (m_.pedrulha) {
            rd_.TamanhoQteLPP = Oito;
            rd_.TamanhoQteLinhas = 48;
        }
        // Any result other than 1 selects the second set; the choice holds for the whole document.
        comestivel_ = ComestivelDaNota(forma_, QString::fromLatin1(m_.primeiraLinha)) == 1;
        const Conjunto& c = comestivel_ ? m_.comestivel : m_.outro;
        // The two-digit year at column 143 needs a page of 144 columns.
        if (m_.lavrin)
            rd_.TamanhoQteColunas = std::max(rd_.TamanhoQteColunas, 144);
        const int r = c.r;
        const int N = c.N;
        const int W = m_.W;
        linha_ = r;
        int itens = 0;
        q_.First();
        // Taken from the first row and kept, while the other query fields of the block are read
        // from the row current when it is printed.
        consignatario_ = campo("CONSIGNATARIO");
        embarcador_ = campo("EMBARCADOR");
        texto_ = observacao();
        const int L = int(texto_.size());
        // k is the number of rows reserved for the observation and t the last row above them.
        // These starting values, k = 0 and t = r, remain for a text of one character or of more
        // than 8 * W: nothing is reserved, and the text simply follows the items.
        int k = 0;
        int t = r;
        if (L == 0) {
            // Without an observation the filler may run to the last body row.
            t = r + N - 1;
        } else if (L >= 2 && L <= 8 * W) {
            // Rounded up: 300 characters at W = 120 give (300 + 119) / 120 = 3. With r = 16 and N
            // = 18, t becomes 30 and rows 31 to 33 are kept for the text.
            k = (L + W - 1) / W;
            t = r + N - 1 - k;
        }
        while (!q_.Eof()) {
            // Counts the items of the whole document and is not reset at a page change, so the
            // test against N - k below can match only once, on the first page.
            ++itens;
            if (itens + k > N && linha_ == r + N)
                trocaPagina(c);
            imprimeItem(c);
            // The first page has just its reserved rows left, so the observation goes in now and
            // fills it. In the example above this happens after item 15; a sixteenth item then
            // finds linha_ at 34 and changes the page.
            if (!texto_.isEmpty() && itens == N - k)
                while (!texto_.isEmpty() && linha_ > t && linha_ < r + N)
                    linhaObservacao(c);
        }
        // If items went on after the observation was printed, the text is loaded again so that the
        // last page carries it too. If the count stopped exactly at N - k, the text is already out
        // and the page full, and the steps below have nothing to add.
        if (itens != N - k)
            texto_ = observacao();
        if (m_.lavrin && comestivel_) {
            // Right under the last item, over as many pages as it takes, then one filler line.
            while (!texto_.isEmpty()) {
                if (linha_ == r + N)
                    trocaPagina(c);
                linhaObservacao(c);
            }
            if (linha_ < r + N)
                filler(c);
        } else {
            // Runs until the text is used up and the body is full. Filler goes down to row t and
            // the observation below it; items that already passed t leave fewer rows, and the rest
            // of the text moves to another page. Two items with k = 3, r = 16 and N = 18 give
            // filler on rows 18 to 30 and text on 31 to 33.
            while (!texto_.isEmpty() || linha_ < r + N) {
                // Tested first, so that the two steps below work on a row inside the body.
                if (linha_ == r + N && !texto_.isEmpty()) {
                    trocaPagina(c);
                    if (k > 0)
                        t = r + N - 1 - k;
                }
                if (linha_ < r + N && linha_ <= t)
                    filler(c);
                if (linha_ > t && linha_ < r + N)
                    linhaObservacao(c);
            }
        }
        imprimeBloco(c.ultima);
    }

private:
    QString campo(const char* nome) const { return q_.FieldByName(QString::fromLatin1(nome))->AsString(); }
    QString edit(const char* nome) const { return textoCampo(forma_, QString::fromLatin1(nome)); }
    QString observacao() const { return apara(edit("Memo1")); }

    // Values are read and added to the page totals before Next moves the cursor, so a page change
    // that follows prints totals of the printed rows only.
    void imprimeItem(const Conjunto& c)
    {
        const double peso = q_.FieldByName(QStringLiteral("PESO"))->AsFloat();
        const double quantidade = q_.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
        if (c.cCodigoSif)
            rd_.ImpF(linha_, c.cCodigoSif, campo("CODIGO_PRODUTO_SIF"), comp17);
        rd_.ImpF(linha_, c.cDescricao, campo("DESCRICAO"), comp17);
        rd_.ImpF(linha_, c.cPeso, pesoFormatado(peso), comp17);
        rd_.ImpF(linha_, c.cQuantidade, quantidadeFormatada(quantidade), comp17);
        rd_.ImpF(linha_, c.cNatureza, campo("NATUREZA_VOLUME"), comp17);
        pesoPagina_ += peso;
        quantidadePagina_ += quantidade;
        q_.Next();
        ++linha_;
        VerificaDiversos(forma_);
    }

    // Takes W characters off the front of the text. When less is left, the removal empties it, and
    // a call on an empty text still moves one row down; the closing loop relies on this to reach
    // the end of the body.
    void linhaObservacao(const Conjunto& c)
    {
        rd_.ImpF(linha_, c.cObservacao, RemoveChar(texto_.left(m_.W).trimmed()), comp17);
        texto_.remove(0, m_.W);
        ++linha_;
    }

    void filler(const Conjunto& c)
    {
        rd_.ImpF(linha_, c.cFiller, frame::ReplicaCaractere(u'x', m_.W), comp17);
        ++linha_;
    }

    // The block closes the old page, so it is printed before Novapagina and before the totals are
    // cleared. It uses the page-change layout, which in some tables differs in a column or font
    // from that of the last page.
    void trocaPagina(const Conjunto& c)
    {
        imprimeBloco(c.troca);
        rd_.Novapagina();
        pesoPagina_ = quantidadePagina_ = 0;
        linha_ = c.r;
    }

    void imprimeBloco(const Bloco& b)
    {
        // Cells are numbered from 1 as in the list at the block type, hence the n - 1. Both fonts
        // are converted to TFonte so that the choice has a single type.
        auto cel = [&](int n, const QString& texto) {
            const Pos& p = b[std::size_t(n - 1)];
            rd_.ImpF(p.linha, p.coluna, texto, p.normal ? TFonte(normal) : TFonte(comp17));
        };
        cel(1, campo("NOTAS"));
        const QString serie = edit("edSerie");
        // Only the exact text "1" is replaced, and only where the table asks for it; other series
        // print as typed.
        cel(2, m_.serieTres && serie == QLatin1String("1") ? QStringLiteral("3") : serie);
        cel(3, pesoFormatado(pesoPagina_));
        cel(4, quantidadeFormatada(quantidadePagina_));
        // Only the exact text "0" in the first field leaves the temperature out; an empty field
        // does not.
        if (edit("edGrau1") != QLatin1String("0"))
            cel(5, grausCertificado(forma_));
        cel(6, campo("PONTO_EMBARQUE"));
        cel(7, campo("REMETENTE"));
        switch (m_.texto8) {
        case Texto8::Monteiva: cel(8, QStringLiteral("MONTEIVA")); break;
        case Texto8::Fricalvesa: cel(8, QStringLiteral("FRICALVESA")); break;
        case Texto8::Marca: cel(8, campo("MARCA")); break;
        }
        cel(9, consignatario_);
        const QString sif = edit("EdtSif");
        // A typed number wins over the row's, unless it is blank or the table insists on the
        // row's.
        cel(10, QStringLiteral("SIF - ") + (m_.sifDaLinha || sif.trimmed().isEmpty() ? campo("SIF") : sif));
        cel(11, embarcador_);
        const QString meio = edit("edMeioTransporte");
        // With a means of transport typed, the plate is not printed; it serves only when that
        // field is empty.
        cel(12, meio.isEmpty() ? QStringLiteral("ROD: ") + edit("edPlaca") : meio);
        cel(13, campo("DESTINO"));
        // 00:00 stands for no time given, and the cell stays blank.
        if (horaLacre(forma_) != QTime(0, 0))
            cel(14, horaLacreTexto(forma_));
        cel(15, edit("edNumeroLacre"));
        cel(16, viasCertificado(forma_));
        cel(17, frame::PreencheEsquerda(campo("PONTO_EMBARQUE"), 30));
        const QDate hoje = QDate::currentDate();
        cel(18, diaTexto(hoje));
        cel(19, frame::MesExtenso(hoje.month()));
        cel(20, anoTexto(hoje, !m_.anoDoisDigitos));
    }

    plugin::PrintForm& forma_;
    db::Query& q_;
    TRDprint& rd_;
    // A reference to one of the constant tables above, which live as long as the program, so the
    // short-lived document can hold it without a copy.
    const Membro& m_;
    bool comestivel_ = false;
    int linha_ = 0;
    double pesoPagina_ = 0;
    double quantidadePagina_ = 0;
    QString consignatario_, embarcador_, texto_;
};

// Builds a new document for each job, so line counter, totals and text start fresh; the printer
// settings made on the way stay on the shared printer object.
void imprime(void* formVariable, const Membro& m)
{
    Documento(formaCertificado(formVariable), m).imprime();
}

} // namespace

void ImprimeCertificadoAvulsoMonteivaLavrin(void* formVariable)
{
    imprime(formVariable, kCertificadoMonteivaLavrin);
}

void ImprimeCertificadoAvulsoJurevo(void* formVariable)
{
    imprime(formVariable, kCertificadoJurevo);
}

void ImprimeGuiaTransitoAvulsoPedrulha(void* formVariable)
{
    imprime(formVariable, kGuiaPedrulha);
}

void ImprimeGuiaTransitoAvulsoMonteiva(void* formVariable)
{
    imprime(formVariable, kGuiaMonteiva);
}

void ImprimeGuiaTransitoAvulsoMonteivaPraxedo(void* formVariable)
{
    imprime(formVariable, kGuiaMonteivaPraxedo);
}

void ImprimeGuiaTransitoAvulsoMonteivaLavrin(void* formVariable)
{
    imprime(formVariable, kGuiaMonteivaLavrin);
}

void ImprimeGuiaTransitoAvulsoLavrin(void* formVariable)
{
    imprime(formVariable, kGuiaLavrin);
}

} // namespace talvo::layouts::certificates
