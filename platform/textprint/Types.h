#pragma once
// Settings and value types of the text-mode print component. The enumerators keep the
// names the print layouts write (Seis, S20cpp, comp17, Inativo ...), unscoped, so a
// layout that says `using namespace talvo::textprint;` reads as it always did.

#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QString>
#include <initializer_list>

namespace talvo::textprint {

// Line spacing of the form: lines per inch.
enum TLPP { Seis, Oito };

// Default pitch of the form: characters per inch of a plain cell.
enum TFonteTamanho { S05cpp, S10cpp, S12cpp, S15cpp, S17cpp, S20cpp };

// One font attribute of a styled cell; a cell takes a set of them (TFonte).
enum TTipoFonte : unsigned {
    negrito = 1,
    italico = 2,
    sublinhado = 4,
    expandido = 8,
    normal = 16,
    comp12 = 32,
    comp17 = 64,
    comp20 = 128,
    comp15 = 256,
};

// A set of font attributes, written `comp17`, `negrito | comp12` or `TFonte{negrito, comp12}`.
class TFonte {
public:
    constexpr TFonte() = default;
    constexpr TFonte(TTipoFonte kind) : bits_(kind) {}
    constexpr TFonte(std::initializer_list<TTipoFonte> kinds)
    {
        for (TTipoFonte kind : kinds)
            bits_ |= kind;
    }
    static constexpr TFonte fromBits(unsigned bits)
    {
        TFonte set;
        set.bits_ = bits & 511u;
        return set;
    }

    constexpr unsigned bits() const { return bits_; }
    constexpr bool has(TTipoFonte kind) const { return (bits_ & kind) != 0; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr TFonte operator|(TFonte other) const { return fromBits(bits_ | other.bits_); }
    constexpr bool operator==(const TFonte&) const = default;

private:
    unsigned bits_ = 0;
};

constexpr TFonte operator|(TTipoFonte a, TTipoFonte b) { return TFonte(a) | TFonte(b); }

// Letter colour of a cell. The layouts always pass clNone; every cell prints in the
// component's letter colour, so the argument only keeps their call forms valid.
enum TColor : int { clBlack = 0x000000, clNone = 0x1FFFFFFF };

// State of the preview window's print button.
enum TBotaoPreview { Ativo, Inativo, Invisivel };

// How text reaches a dot-matrix printer: accents folded to plain letters (SemAcento and
// Transliterate give the same bytes), or Windows-1252 bytes for a printer set to that table.
enum TAcentuacao { SemAcento, Transliterate, Windows1252 };

// The printer language: Epson ESC/P bytes, or a page drawn through the system's graphic driver.
enum TImpressora { Epson, Grafico };

struct TOpcoesPreview {
    bool Preview = false;            // Fechar shows the preview instead of printing
    TBotaoPreview BotaoImprimir = Ativo;
    bool MostrarSETUP = true;        // the preview offers the set-up button
    QString caption = QStringLiteral("Visualização");
    int zoom = 100;                  // percent, when the preview opens
};

// Characters per inch of a pitch.
double cpiOf(TFonteTamanho pitch);
// Lines per inch of a line spacing.
inline int lpiOf(TLPP lpp) { return lpp == Oito ? 8 : 6; }

// Control sequences of a printer model, by function. The default table is the plain
// Epson set; a model's own table (a "custom model") replaces single functions:
//   - an empty `tamanhoPagina` sends ESC C with the page's line count, a set one as it stands;
//   - an empty `expandido` uses ESC W 1 / ESC W 0; a set one is cancelled by `reset`;
//   - with `reset` set, attributes are switched off by it (and the wanted ones sent again),
//     and it ends the job; empty, each attribute has its own off code and ESC @ ends it.
struct SequenciasControle {
    QByteArray avancoOitavos = QByteArray("\x1B" "0", 2);
    QByteArray avancoSextos = QByteArray("\x1B" "2", 2);
    QByteArray saltoPagina = QByteArray("\f", 1);
    QByteArray tamanhoPagina;
    QByteArray negrito = QByteArray("\x1B" "E", 2);
    QByteArray italico = QByteArray("\x1B" "4", 2);
    QByteArray sublinhado = QByteArray("\x1B" "-1", 3);
    QByteArray expandido;
    QByteArray normal10 = QByteArray("\x12\x1B" "P", 3);
    QByteArray comprime12 = QByteArray("\x12\x1B" "M", 3);
    QByteArray comprime17 = QByteArray("\x1B" "P\x1B\x0F", 4);
    QByteArray comprime20 = QByteArray("\x1B" "M\x1B\x0F", 4);
    QByteArray reset;
    QByteArray inicializa = QByteArray("\x1B" "@", 2);

    // The bytes of a sequence written as decimal numbers apart by blanks ("27 80 27 15").
    static QByteArray deDecimais(const QString& numeros);
};

// A printer-name rule: a system printer whose name holds `trecho` (any case) prints
// through `modelo`. Rules are tried in order; a name no rule holds keeps the component's model.
struct NomeImpressora {
    QString trecho;
    TImpressora modelo;
};

// The model a printer name prints through under the rules.
TImpressora modeloDoNome(const QString& nome, const QList<NomeImpressora>& regras, TImpressora padrao);

// Everything but the pages that decides where a finished job goes and how it looks:
// the component's settings as they stood when the job was closed.
struct JobSettings {
    TOpcoesPreview preview;
    bool spooler = true;                 // UsaGerenciadorImpr
    QString port = QStringLiteral("LPT1");
    TImpressora model = Epson;
    QString printerName;                 // system printer; empty = the default printer
    QString outputFile;                  // the PDF file chosen in the print dialog, else empty
    TAcentuacao accents = Transliterate;
    int copies = 1;
    QString title;
    QMarginsF marginsMm{10, 10, 10, 10}; // graphic output only
    QString fontFamily = QStringLiteral("Courier New");
    bool showProgress = true;
    int firstPage = 0;                   // pages printed, counted from 1; 0 = from the first
    int lastPage = 0;                    // 0 = to the last
    SequenciasControle sequencias;       // ESC/P output
    QList<NomeImpressora> mapeamentoNomes; // model by the chosen printer's name
};

} // namespace talvo::textprint
