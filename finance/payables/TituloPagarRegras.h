#pragma once
// Decisions of the payable title list and record rules that need no window: which
// criteria blocks a search switches on, how the searched text and its operator go
// into the query, and the emission-date window of a stand-alone title.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace talvo::finance::payables {

// The status blocks for the "Abertos", "Liquidados" and "Vencidos" switches ("S" or
// "N"; anything else, an unset switch, applies none).
QStringList blocosStatus(const QString& aberto, const QString& liquidado, const QString& vencido);

// The word-search block of field n (0 to 13): "CRITERIO-00" to "CRITERIO-13".
QString blocoCampo(int campo);
// The query parameter that receives the searched value of field n.
QString parametroCampo(int campo);
// The operators offered for field n: key, dates and value compare; the texts also match.
QStringList operadoresCampo(int campo);

enum class Caixa { Maiusculas, Minusculas, Identico };
// The searched text as the query receives it: case and blanks by the choice, then
// the wildcards of "Contendo", "Iniciado" and "Finalizado".
QString textoPesquisa(const QString& texto, Caixa caixa, const QString& operador);

// Puts the chosen operator into every line of the text that names the block: the
// three text operators become LIKE, the others replace the "=" as they are.
void aplicaOperadorCriterio(QStringList& linhas, const QString& bloco, const QString& operador);

// The emission date of a new stand-alone title may lie from `dias` days before today
// up to today at midnight, both ends included (a time of day after midnight of today
// is past the upper end).
struct JanelaEmissao {
    QDate inicio;
    QDate fim;
    bool aceita(const QDateTime& emissao) const;
    // "Data de Emissão não permitida!" with the two ends.
    QString mensagem() const;
};
JanelaEmissao janelaEmissao(const QDate& hoje, int dias);

// The cost split of an instalment of `total` from the source title's split rows, in
// their order: each row keeps its value and the last takes the difference to the
// instalment; when the others alone pass the instalment (the last would go below 0),
// every row takes its share of the instalment instead, in cents, the last the rest.
std::vector<double> RateioParcela(const std::vector<double>& valores, double total);

// The approval state of a title in words, as the query shows it.
QString textoSituacao(const QString& situacaoAprovacao);

} // namespace talvo::finance::payables
