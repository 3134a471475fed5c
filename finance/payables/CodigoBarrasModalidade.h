#pragma once
// The bank slips and collection codes typed on the payment modality editor: which code
// box belongs to a paying bank, the length and check-digit refusals, the cut of a code
// by its bar-code type's layout, the decode of a bill or tax code and its four blocks,
// the Pix key rules and the supplier's bank data update. Widget-free.

#include "finance/payables/TituloPagarModalidade.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace talvo::db {
class Database;
}

namespace talvo::finance::payables {

// The slip sub-page of a paying bank: its code box, layout choice, the payment-form
// codes whose exit checks the code, and the bank box that must be filled first.
struct CaixaCodigoBoleto {
    QString caixa, escolha;
    QStringList codigos;
    QString caixaBanco;       // empty: none
    bool guardaCodigo = false; // Santander keeps the code itself
    bool apara = false;        // Citibank trims the text for the Enter test
};
// Bradesco follows `leiautePagfor` ("CNAB 240" the newer page); no box for other banks.
std::optional<CaixaCodigoBoleto> CaixaCodigoDoBanco(int banco, const QString& leiautePagfor);
// Every code box, for wiring.
std::vector<CaixaCodigoBoleto> CaixasCodigoBoleto();

// The 44-digit bar code of a 47-digit digitable line (no check digit computed).
QString ConverteLinhaDigitavelCodigoBarras(const QString& linha);
// The same for a line whose fifth field (due factor and value) ends early, as a slip
// without a due date or value may print it: that field zero-filled on the left.
QString CodigoBarrasDaLinha(const QString& linha);

// The error shown when a code box is left (empty when the text passes): `linha` is the
// layout "Linha Digitável". A text too short for the positions the checks read is
// refused with the length message; so is a line under 47 digits whose missing digits
// are not the leading zeros of a fifth field without a due date.
QString VerificaCodigoBoleto(const QString& texto, bool linha);

// The warning when a code is typed on a page whose bank box is still empty.
QString MensagemBancoFornecedorVazio();

// One row of talvo_fin.V_Config_Boleto for the type and layout choice.
struct PecaLeiaute {
    QString nomeCampo;
    int posicao = 1, tamanho = 0;
};
// Cuts `texto` into the columns the pieces name, in their order: every named column
// emptied first, VALOR_DOCUMENTO read in cents, a second piece of a column appended
// ("0.##" for a floating-point column, as `pontoFlutuante` answers). Answers the
// refusal (nothing written) when the text ends before the last position a piece reads.
// A non-number amount throws std::invalid_argument after what was written before.
QString CortaCodigoBoleto(RegistroModalidade& r, const QString& texto, const std::vector<PecaLeiaute>& pecas,
                          const std::function<bool(const QString&)>& pontoFlutuante);
QString sqlLeiauteBoleto();

// A decoded collection code (first digit 8).
struct TCodBarFEBRABAN {
    QString codigoBarra;
    QString linhaDigitavelBloco1, linhaDigitavelBloco2, linhaDigitavelBloco3, linhaDigitavelBloco4;
    QDate DataVencimento; // null: no due date in the code
    double Valor = 0;
};
// Decodes and checks `codigo`; answers the refusal's message (empty: accepted).
QString DecompoeCodigoBarrasArrecadacao(const QString& codigo, const QDate& emissao, TCodBarFEBRABAN& cb);
// Writes an accepted decode into the row (the Santander page also VALOR_DOCUMENTO).
void GravaCodigoArrecadacao(RegistroModalidade& r, const TCodBarFEBRABAN& cb, bool santander);

// The check of a block of the typed digitable line of a bill or tax, left with the
// page's layout "Linha Digitável". `indice` 0 to 3.
struct VerificacaoBloco {
    enum class Foco { Nenhum, Bloco, Bloco1, CodigoBarras };
    QString mensagem; // empty: accepted
    bool erro = false; // error icon; warning otherwise
    Foco foco = Foco::Nenhum;
    QString codigoBarras; // the 44 digits once the four blocks are complete
};
// `sofisaOuBanrisul`: those pages send the focus elsewhere after a refusal.
VerificacaoBloco VerificaBlocoLinhaDigitavel(const std::array<QString, 4>& blocos, int indice, bool sofisaOuBanrisul);

// The box a code read by the serial reader goes into, by the paying bank and payment
// form ("11": bills and taxes); empty for a bank without one.
QString CaixaLeitorCodBar(int banco, const QString& codigo, const QString& leiautePagfor);
// The reader's packet without blanks and control characters at its ends.
QString TextoPacoteLeitor(const QString& pacote);
// The lamps of the code pages with the label beside each.
struct LampadaLeitor {
    const char *lampada, *rotulo, *pagina;
};
const std::vector<LampadaLeitor>& LampadasLeitor();
QString LegendaLeitor(bool ligado);

// Pix: "01" Telefone, "02" E-mail, "03" CPF/CNPJ, "04" Chave Aleatória, "05" Dados Bancários.
int TamanhoChavePix(const QString& tipo);
// A key typed into the key box: the text it then holds (nullopt: the key is dropped).
std::optional<QString> TeclaChavePix(const QString& tipo, const QString& texto, QChar tecla);
// The exit check: the message of a malformed key, or empty with `chave` upper-cased.
QString VerificaChavePix(const QString& tipo, QString& chave);

// The supplier's register from the modality: the Pix key for banks 341, 237, 41 and
// 637 with forms "45" and "47", else bank, agency and account. Throws on a refused key
// (its message) or a database error; answers the rows updated.
struct RecusaChavePix : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct AtualizacaoFornecedor {
    bool pix = false;
    int linhas = 0;
};
AtualizacaoFornecedor AtualizaFornecedorModalidade(db::Database& base, RegistroModalidade& r, double fornecedor);
QString MensagemAtualizacaoFornecedor(const AtualizacaoFornecedor& a);

} // namespace talvo::finance::payables
