#pragma once
// The decisions of the title editor's pages that are computations: the fine and
// daily interest of a collection species, the discount date, the receipt summary's
// foreign rows, the checks on an instruction row and on a comment, and the parts of
// a title number an instalment is numbered from. No widgets: the editor gathers the
// values, calls these and applies the answer.

#include "finance/receivables/titles/RegrasTitulo.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace talvo::finance {

// ---- amounts ----

// The interest and fine of a "Diversos" title from its collection species' rates.
// CALCULO_MORA "METODO_C" takes the interest rate as an amount, any other method as a
// percentage of the value; CALCULO_MULTA reads "METODO_C" the other way round. A rate
// of 0 leaves its column alone and its edit free.
struct Encargos {
    std::optional<double> moraDiaria; // set: written and the edit locked
    std::optional<double> multa;
};
Encargos CalculaEncargos(double valor, double mora, double multa, const QString& calculoMora,
                         const QString& calculoMulta);

// The discount date after the discount was left: kept and editable with a discount,
// cleared without one; locked unless kept. A locked discount edit leaves the date.
struct DataDesconto {
    bool limpa = false;
    bool editavel = false;
};
DataDesconto AjustaDataDesconto(bool descontoHabilitado, const QVariant& desconto);

// The configuration row of the receipt summary (cifra_* of talvo.config_talvo and
// the title's receipt currencies).
struct MoedasResumo {
    bool existe = false;
    QString cifraNacional, cifraEstrangeira1, cifraEstrangeira2;
    int contaMoedaInternacional = 0;
    QString cifraInternacional1, cifraInternacional2;
};
// The two foreign rows of the summary: shown and captioned.
struct LinhasEstrangeiras {
    bool mostra1 = false, mostra2 = false;
    QString rotulo1, rotulo2; // empty: the caption stays
};
LinhasEstrangeiras MontaLinhasEstrangeiras(const MoedasResumo& m, bool visivel1, bool visivel2);

// ---- instructions ----

// "Exclui": a list with a current instruction neither sent nor answered, outside
// consultation.
bool PodeExcluirInstrucao(bool vazia, const QVariant& sequencialRetorno, const QVariant& numeroRemessa, bool consulta);
// "Modifica": a list with rows; with payment approval on, an instruction needing
// approval only until approved.
bool PodeModificarInstrucao(bool vazia, int aprovacaoPagamento, int necessitaAprovacao, const QString& situacao);

// What the post check reads of the instruction row, its type and the dialog.
struct InstrucaoPostada {
    QVariant codigo;              // CODIGO_INSTRUCAO_COBRANCA
    QString campoModificacao;     // of the type
    QString descricao;            // of the type
    int permissao = 1;            // PERMISSAO_USUARIO of the type
    QVariant idBoletim;           // ID_BOLETIM_OCORRENCIA_DEV
    bool complementoFocavel = false;
    QString complemento;
    QString usuario;              // the database user
};
std::optional<Recusa> RecusaPostInstrucao(const InstrucaoPostada& i);

// What the delete check reads: whether the type updates the title, the newest
// creation among the title's updating instructions, the row's creation and its
// financial-return bulletin.
std::optional<Recusa> RecusaExclusaoInstrucao(bool atualizaTitulo, const QDateTime& ultimaAtualizaTitulo,
                                              const QDateTime& dataCriacao, const QVariant& idBoletim);

// "Exclui" of the instruction page: the employee's right and the user's right to the
// instruction; a right that cannot be read (no employee row) is no right.
std::optional<Recusa> RecusaExcluirInstrucaoUsuario(const QVariant& permiteExcluir, const QVariant& permissao,
                                                    const QString& usuario);

// ---- comments ----

bool PodeAlterarComentario(const QString& autor, const QString& usuario);
// The sales parameters of the company: the author may delete his own comment when
// BO_PERMITE_USUARIO_EXCLUIR is 1; a collection user listed for the company may
// delete any when BO_PERMITE_OUTROS_EXCLUIR is 1.
bool PodeExcluirComentario(int permiteUsuario, int permiteOutros, bool proprio, bool usuarioCobranca);

// ---- instalments ----

// The parts of a title number split at the company's separator ("/" and "-" count
// as it): the text before the first, the text after the second, and the instalment
// between them ("1" when empty).
struct PartesNumero {
    QString prefixo, sufixo, parcela;
};
PartesNumero DecompoeNumeroTitulo(const QString& numero, const QString& separador);
// The first new instalment: the one after the title's, 1 when that is no number.
int PrimeiraParcelaNova(const QString& parcela);

} // namespace talvo::finance
