#pragma once
// The list statement of the receivable titles and how each opening shapes it:
// the optional criteria blocks, the operator placeholders, the status filter of
// the three boxes, the search fields with the way each binds its value, and the
// grid's order. No widgets: the titles window gathers the choices and calls these.

#include "platform/db/Query.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace talvo::finance {

// The list statement as designed: every criterion block on, "==" placeholders in
// place, the "/*ORDENACAO*/" line at the end.
QStringList TextoConsultaTitulos();
// The write statements of the list (insert, modify, delete by :OLD_CHAVE).
QStringList TextoInsereTitulo();
QStringList TextoAlteraTitulo();
QStringList TextoExcluiTitulo();
// The company list: "(NN) NAME" of the permitted companies plus "<Todas>" as 0.
QStringList TextoEmpresas();

// Parameters selected back as "P_" columns, which the callers may set while the
// query is closed (see the statement).
const QStringList& ParametrosEco();

// The parameters as a new list has them: the echoes empty, company 0, key 0, open
// titles only, today.
void IniciaParametrosTitulos(db::Query& consulta);

// Every criterion name ("CRITERIO-00" ... "CRITERIO-21", "CRITERIO-A" ... "CRITERIO-F",
// "CRITERIO-U", "CRITERIO-E").
const QStringList& TodosCriterios();

// The criteria the status boxes switch on (Abertos, Liquidados, Vencidos: "S"/"N").
QStringList CriteriosStatus(const QString& aberto, const QString& liquidado, const QString& vencido);

// The operator placeholder of one criterion replaced in every line that names it:
// "LIKE" for "Contendo", "Iniciado" and "Finalizado", else the operator itself.
// Only operators of the fixed list are taken; any other text raises.
void AplicaOperadorCriterio(db::Query& consulta, const QString& criterio, const QString& operador);

// The search fields of the panel, in order: the index names the criterion.
const QStringList& CamposPesquisa();
inline constexpr int CampoChave = 1;
inline constexpr int CampoBoletoGerado = 20;
inline constexpr int CampoPeriodo = 21;
QString NomeCriterioCampo(int campo);
// The operators a field offers, in order.
QStringList OperadoresCampo(int campo);

enum class CaixaTexto { Maiusculas, Minusculas, Identico };

// The value typed, as the criterion compares it: case as chosen (field 20 keeps
// its text), trimmed, and wrapped in "%" for the LIKE operators.
QString ValorPesquisa(int campo, const QString& texto, const QString& operador, CaixaTexto caixa);
// "sim" -> "Sim", "não"/"nao" -> "Não" (any case); anything else unchanged.
QString NormalizaSimNao(const QString& texto);
// Binds the value to the field's parameter: text, number (a text that is no number
// raises the conversion error, or gives 0 for fields 14 and 17) or a date
// "dd/mm/yyyy" (raising when it is none).
void VinculaValorPesquisa(db::Query& consulta, int campo, const QString& valor);

// Everything the opening needs besides the query's parameters.
struct AberturaTitulos {
    QDate hoje;
    QString usuario;
    bool restringeUsuario = false;
    // The search panel; campo -1 or an empty text: no search.
    int campo = -1;
    QString operador;
    QString texto;
    CaixaTexto caixa = CaixaTexto::Maiusculas;
    QDate dataInicial, dataFinal;
    QString ordenacao; // the grid's order list; empty: the statement's own
};

// The opening of the list: all criteria off, then user, company, key or status,
// the search criterion with its bound value, the period and the order.
void PreparaAberturaTitulos(db::Query& consulta, const AberturaTitulos& abertura);

// Whether the user sees only the titles he created: no employee row, or one with
// VISUALIZAR_TITULO_RECEBER = 0.
bool RestringeTitulosUsuario(const QString& usuario);

// Python-like banker's rounding of the client: halves to the even neighbour.
double ArredondaCasas(unsigned char Casas, double Valor);

} // namespace talvo::finance
