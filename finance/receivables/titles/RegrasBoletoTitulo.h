#pragma once
// Decisions of the title's slip page and of the slip run over the ticked titles,
// without a window: which buttons the page offers, the refusals a row of a run
// gets, the texts, the number a complementary or substitute title proposes.

#include <QString>

namespace talvo::finance {

inline constexpr const char* kRecusaRecebimento =
    "Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!";
inline constexpr const char* kRecusaValorModificado =
    "Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção Substituir "
    "ou Complementar!";

struct SituacaoBotoesBoleto {
    bool possuiEspecieCobranca = false;
    bool possuiNotaSaida = false;
    QString calculoFaturamento;
    QString tipoEspecieCobranca; // TIPO of the collection species, empty without one
    QString origem;
};
// The five slip buttons are offered together, or none of them.
bool BotoesBoletoHabilitados(const SituacaoBotoesBoleto& s);

// Empty when the invoice behind the title lets its slip be seen (no invoice, or the
// first one authorised); else the refusal, without the interactive ending.
QString RecusaSituacaoNota(bool semNota, const QString& situacao, const QString& numero);

// The refusal of a ticked row before anything else is asked (species type, settled).
QString RecusaLinhaLote(const QString& tipoCobranca, bool liquidado);

// The inconsistency of a row whose account has no homologated slip configuration.
QString MensagemHomologacaoLote(const QString& numeroConta, double especieCobranca);

// The base name a stored slip is written under in the temporary folder: the stored
// name without any folder, or one made from the slip's id when nothing is left.
QString NomeArquivoBoletoTemporario(const QString& nomeArquivo, double idBoleto);

// "Confirma a geração do boleto do Título selecionado?" in the singular or plural.
QString ConfirmacaoGeracaoBoletos(int selecionados);

// A title number split as the instalments are numbered: the prefix before the
// first separator, the instalment between the first and the third, the suffix
// after the third ("/" and "-" count as the company's separator).
struct NumeroTituloPartes {
    QString prefixo;
    int parcela = 1;
    QString sufixo; // empty when there is none
};
NumeroTituloPartes SeparaNumeroTitulo(const QString& numero, const QString& separador);

} // namespace talvo::finance
