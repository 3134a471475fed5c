#pragma once
// What the transit guides of the host's certificate window share: the four data blocks at
// the foot of a page, the memo's lines and the run of a small guide (lines, stamping,
// the window's running values after each line).

#include "platform/plugin/PrintForm.h"
#include "platform/textprint/Types.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace talvo::layouts::guias2 {

// The data blocks, each on the window's RDprint1, every column from its ColunaBase.
void ImprimeDadosGuiaTransitoRudessa(plugin::PrintForm& janela);
void ImprimeDadosGuiaTransitoOrmelo(plugin::PrintForm& janela);
void ImprimeDadosGuiaTransitoLacre(plugin::PrintForm& janela);
void ImprimeDadosGuiaTransitoLavrin(plugin::PrintForm& janela);

// The short block when the company prints its own data and does not add the freight.
bool usaBlocoLacre(const plugin::PrintForm& janela);

// The memo's width in characters: its text wraps into lines of at most this many.
inline constexpr int kLarguraMemo = 60;
// The lines the memo shows: each paragraph wrapped at the last blank that fits (a word
// longer than the width is cut); a last line break opens no line.
QStringList linhasMemo(const QString& texto, int largura = kLarguraMemo);

// Cell helpers of the foot blocks.
QString peso15(double v);
QString quantidade(double v, const QString& mascara, int largura);
QString graus(const plugin::PrintForm& j);
QString vias(const plugin::PrintForm& j);
// Notes edit, else NOTAS of the items' current row.
QString notas(const plugin::PrintForm& j);
// The transfer edit while "Com Desdobramento de Transferência" is ticked, else `senao`.
QString ouTransferencia(const plugin::PrintForm& j, const QString& edit, const QString& senao);
// Consignee edit, else "DIVERSOS" on the several-consignees flag, else `senao`.
QString celulaConsignatario(const plugin::PrintForm& j, const QString& senao);
// Destination edit, else "DIVERSOS", else DESTINO of the items' current row.
QString celulaDestino(const plugin::PrintForm& j);
// The seal time as text, empty when none is set.
QString horaLacre(const plugin::PrintForm& j);
// `texto` padded on the left to 24 characters.
QString cidade24(const QString& texto);
// Edit text when not blank, else the column of the items' current row.
QString editOuColuna(const plugin::PrintForm& j, const QString& edit, const QString& coluna);
// Issue-date edit when typed, else today.
QDate dataEmissao(const plugin::PrintForm& j);

// The observation of template B: the parts trimmed and joined, its lines joined;
// "OBS: " in front, empty when blank.
QString observacaoGuia(const QStringList& partes);

// The small guides' run. The guide lines come from the items dataset at `colunas`
// (description, weight, quantity, packing); after each line the layout's consignee,
// destination and page sums go to the window and the several-consignees check runs.
// The batches are stamped before the first line and committed when the layout ends;
// a failure rolls them back.
class GuiaPequena {
public:
    GuiaPequena(void* variavel, int primeira, int colunas[4]);
    virtual ~GuiaPequena();

    plugin::PrintForm& j() const;
    void imp(int l, int c, const QString& t, textprint::TFonte f = textprint::comp17);

    // Moves to the first row, takes consignee/destination via `inicio`, stamps, prints
    // the lines with `cheia` tested before each and `fimDePagina` ending the page.
    void imprimeLinhas(const std::function<bool()>& cheia, const std::function<void()>& fimDePagina,
                       const std::function<void()>& aposLinha = {});
    void novaPagina();
    // Template B: lines, the observation text in rows of `largura` filled with
    // asterisks, asterisk rows down the body; `fimDePagina` ends a full page.
    void modeloB(int corpoLinhas, int corpoObs, QString obs, int largura, int colunaObs,
                 const std::function<void()>& fimDePagina, const std::function<void()>& rodape,
                 const std::function<void()>& aposLinha = {});
    // Template A: lines, the asterisk line, "OBS : " and the memo's lines, `rodape` at
    // the foot of every page of `corpo` body rows and once at the end; then commits.
    void modeloA(int corpo, int limiteAsteriscos, int asteriscos, int colunaAsteriscos, const QStringList& memo,
                 const std::function<void()>& rodape);
    void concluir();

    QString consignatario, destino, remetente, embarcador;
    QDate emissao;
    int linha;
    int primeira;
    double somaQuantidade = 0, somaPeso = 0;
    int colunas[4];

protected:
    virtual void tomaDados();

private:
    void* variavel_;
    struct Carimbo;
    std::unique_ptr<Carimbo> carimbo_;
};

} // namespace talvo::layouts::guias2
