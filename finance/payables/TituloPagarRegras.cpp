/*
 * Works out the pieces of a payable title search, checks an emission date and splits an
 * instalment's cost, all as free functions or small values without shared state. One field number
 * ties a criterion block, its parameter and its operators together. The chosen operator has to go
 * both to textoPesquisa, which adds the wildcards, and to aplicaOperadorCriterio, which writes the
 * LIKE that gives them meaning.
 */
#include "finance/payables/TituloPagarRegras.h"

#include <cmath>

#include "finance/receivables/titles/ConsultaTitulos.h"

namespace talvo::finance::payables {

QStringList blocosStatus(const QString& aberto, const QString& liquidado, const QString& vencido)
{
    // The same status blocks as the receivable titles' list.
    return CriteriosStatus(aberto, liquidado, vencido);
}

QString blocoCampo(int campo)
{
    return QStringLiteral("CRITERIO-%1").arg(campo, 2, 10, QLatin1Char('0'));
}

QString parametroCampo(int campo)
{
    // The position is the field number that operadoresCampo tests, so reordering the names means
    // changing its ranges and the bound 14 too.
    static const char* const nomes[] = {
        "NUMERO_TITULO", "CHAVE",      "CODIGO_ESPECIE",    "NUMERO_TITULO_BANCO",
        "FAVORECIDO",    "NOME_FANTASIA", "DATA_EMISSAO",   "DATA_VENCIMENTO",
        "DATA_BAIXA",    "VALOR",      "CODIGO_FORNECEDOR", "NUMERO_ORDEM_VENDA",
        "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_CLIENTE",
    };
    return campo >= 0 && campo < 14 ? QString::fromLatin1(nomes[campo]) : QString();
}

QStringList operadoresCampo(int campo)
{
    QStringList comparacao{QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
                           QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    // Key (1), the three dates (6 to 8) and the value (9) get no text operators.
    if (campo == 1 || (campo >= 6 && campo <= 9))
        return comparacao;
    return QStringList{QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado")} + comparacao;
}

QString textoPesquisa(const QString& texto, Caixa caixa, const QString& operador)
{
    // Blanks at the ends go even with Identico, which only keeps the case.
    QString t = texto.trimmed();
    if (caixa == Caixa::Maiusculas)
        t = t.toUpper();
    else if (caixa == Caixa::Minusculas)
        t = t.toLower();
    if (operador == QLatin1String("Contendo"))
        return u'%' + t + u'%';
    if (operador == QLatin1String("Iniciado"))
        return t + u'%';
    if (operador == QLatin1String("Finalizado"))
        return u'%' + t;
    return t;
}

void aplicaOperadorCriterio(QStringList& linhas, const QString& bloco, const QString& operador)
{
    const bool texto = operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado")
        || operador == QLatin1String("Finalizado");
    // Each "=" of a matching line is replaced. After LIKE none is left, so another operator needs
    // the original query lines again.
    const QString novo = texto ? QStringLiteral("LIKE") : operador;
    // "CRITERIO-1" must not reach the lines of "CRITERIO-10": the name is matched with
    // its marker suffix.
    for (QString& linha : linhas)
        if (linha.contains(bloco + QLatin1Char('(')))
            linha.replace(QLatin1Char('='), novo);
}

bool JanelaEmissao::aceita(const QDateTime& emissao) const
{
    return emissao >= QDateTime(inicio, QTime(0, 0)) && emissao <= QDateTime(fim, QTime(0, 0));
}

QString JanelaEmissao::mensagem() const
{
    return QStringLiteral("Data de Emissão não permitida!\n Informe uma data entre %1 e %2")
        .arg(inicio.toString(QStringLiteral("dd/MM/yyyy")), fim.toString(QStringLiteral("dd/MM/yyyy")));
}

JanelaEmissao janelaEmissao(const QDate& hoje, int dias)
{
    // With 0 days both ends are today's midnight; a negative count accepts nothing.
    return {hoje.addDays(-dias), hoje};
}

QString textoSituacao(const QString& s)
{
    if (s == QLatin1String("N"))
        return QStringLiteral("Pendente");
    if (s == QLatin1String("V"))
        return QStringLiteral("Vistado");
    if (s == QLatin1String("A"))
        return QStringLiteral("Aprovado");
    if (s == QLatin1String("R"))
        return QStringLiteral("Não Aprovado");
    return QString();
}

std::vector<double> RateioParcela(const std::vector<double>& valores, double total)
{
    std::vector<double> r = valores;
    if (r.empty())
        return r;
    const auto centavos = [](double v) { return std::round(v * 100.0) / 100.0; };
    double outros = 0, soma = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        soma += r[i];
        if (i + 1 < r.size())
            outros += r[i];
    }
    // Comparing in cents keeps floating-point noise from forcing the proportional split, and a
    // zero sum must stop here because it is the divisor below. Rows 30, 30, 40 for 90 become 30,
    // 30, 30.
    if (centavos(outros) <= centavos(total) || soma == 0) {
        r.back() = centavos(r.back() + total - soma);
        return r;
    }
    double dados = 0;
    for (size_t i = 0; i + 1 < r.size(); ++i) {
        r[i] = centavos(valores[i] * total / soma);
        dados += r[i];
    }
    // The last row absorbs the rounding: 10, 10, 10 for 10 gives 3.33, 3.33, 3.34.
    r.back() = centavos(total - dados);
    return r;
}

} // namespace talvo::finance::payables
