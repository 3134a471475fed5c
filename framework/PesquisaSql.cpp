/*
 * Rewrites search statements in two ways. One works on lines: marker comments delimit the
 * condition and the sort, so a new one takes the place of the former. There the operator decides
 * both the comparison text and the wildcards of the bound value, so both must be built from the
 * same operator. The other way takes a whole text and finds its clauses by keyword.
 */
#include "framework/PesquisaSql.h"

#include <stdexcept>

namespace talvo::framework {

namespace {

const QStringList comparacoes = {"=", "<", "<=", ">", ">=", "<>"};

} // namespace

QStringList operadoresPesquisa2()
{
    return QStringList{"Contendo", "Iniciado", "Finalizado"} + comparacoes;
}

QStringList operadoresPesquisa5()
{
    return QStringList{"Iniciado", "Finalizado", "Contendo"} + comparacoes;
}

QString comparacaoPredicado(const QString& operador)
{
    if (operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado")
        || operador == QLatin1String("Finalizado"))
        return QStringLiteral("LIKE :") + ParametroPesquisa;
    // The match is exact: "<" with a blank after it is refused like an unknown operator.
    if (comparacoes.contains(operador))
        return operador + QStringLiteral(" :") + ParametroPesquisa;
    throw std::invalid_argument("Operador de pesquisa desconhecido: " + operador.toStdString());
}

QString valorPredicado(const QString& operador, const QString& valor)
{
    // " abc " becomes "%abc%", "abc%" or "%abc"; an empty value leaves the wildcards alone, "%%"
    // for Contendo.
    const QString v = valor.trimmed();
    if (operador == QLatin1String("Contendo"))
        return '%' + v + '%';
    if (operador == QLatin1String("Iniciado"))
        return v + '%';
    if (operador == QLatin1String("Finalizado"))
        return '%' + v;
    return v;
}

QString nomeEntreAspas(const QString& nome)
{
    QString n = nome;
    // A"B becomes "A""B"; left single, the inner quote would end the identifier early.
    n.replace('"', QStringLiteral("\"\""));
    return '"' + n + '"';
}

QString valorNaCaixa(CaixaPesquisa caixa, const QString& valor)
{
    switch (caixa) {
    case CaixaPesquisa::Maiusculas:
        return valor.toUpper();
    case CaixaPesquisa::Minusculas:
        return valor.toLower();
    case CaixaPesquisa::Identico:
        break;
    }
    return valor;
}

// Goes with valorNaCaixa under the same caixa: Upper("NOME") never equals a value with lower-case
// letters.
QString expressaoColuna(CaixaPesquisa caixa, const QString& coluna)
{
    const QString q = nomeEntreAspas(coluna);
    switch (caixa) {
    case CaixaPesquisa::Maiusculas:
        return QStringLiteral("Upper(%1)").arg(q);
    case CaixaPesquisa::Minusculas:
        return QStringLiteral("Lower(%1)").arg(q);
    case CaixaPesquisa::Identico:
        break;
    }
    return q;
}

int ultimaLinhaCom(const db::SqlLines& sql, const QString& texto)
{
    for (int i = sql.Count() - 1; i >= 0; --i)
        if (sql[i].contains(texto))
            return i;
    return -1;
}

void aplicaCondicaoPesquisa(db::SqlLines& sql, const QString& expressao, const QString& comparacao)
{
    sql.BeginUpdate();
    int w = ultimaLinhaCom(sql, MarcadorWhere);
    const int o = ultimaLinhaCom(sql, MarcadorOrderBy);
    // Without a WHERE marker the condition goes in front of the ORDER BY marker, or at the end
    // when that is absent too.
    if (w < 0)
        w = o >= 0 ? o : sql.Count();
    else if (o > w)
        for (int i = 0; i < o - w; ++i)
            sql.Delete(w);
    // With the markers at 3 and 6, three deletions at index 3 have taken out the old marker and
    // condition; the new lines become 3 and 4, and the ORDER BY marker moves to 5.
    sql.Insert(w, MarcadorWhere);
    sql.Insert(w + 1, QStringLiteral("WHERE ") + expressao + ' ' + comparacao);
    sql.EndUpdate();
}

void aplicaOrdenacaoPesquisa(db::SqlLines& sql, const QString& campo)
{
    sql.BeginUpdate();
    const int o = ultimaLinhaCom(sql, MarcadorOrderBy);
    // Whatever follows the marker goes with it, so the sort has to be the statement's last part.
    if (o >= 0)
        while (sql.Count() > o)
            sql.Delete(o);
    sql.Add(MarcadorOrderBy);
    sql.Add(QStringLiteral("ORDER BY ") + nomeEntreAspas(campo));
    sql.EndUpdate();
}

QString ordenaTextoPorCampo(const QString& texto, const QString& campo)
{
    // Used only to find the keywords; the pieces are cut from the original text, so names and
    // literals keep their case.
    const QString minusculo = texto.toLower();
    const qsizetype pw = minusculo.indexOf(QLatin1String("where"));
    const qsizetype po = minusculo.indexOf(QLatin1String("order by"));
    // The text ends with a line break, which the last part leaves out.
    const qsizetype fim = texto.endsWith('\n') ? texto.size() - 1 : texto.size();
    auto trecho = [&](qsizetype de, qsizetype ate) { return de < ate ? texto.mid(de, ate - de) : QString(); };

    QString base = texto, condicao, ordem;
    if (pw >= 0 && po < 0) {
        // 6 skips "where" and the character after it, as 9 does for "order by".
        condicao = trecho(pw + 6, fim);
        base = texto.left(pw);
    } else if (pw < 0 && po >= 0) {
        ordem = trecho(po + 9, fim);
        base = texto.left(po);
    } else if (pw >= 0 && po >= 0) {
        condicao = trecho(pw + 6, po);
        ordem = trecho(po + 9, fim);
        base = texto.left(pw);
    }

    QString novo = base;
    if (!condicao.isEmpty())
        novo += QStringLiteral(" where ") + condicao.trimmed();
    const QString q = nomeEntreAspas(campo);
    // The former sort is recognised by the exact text written here, comment included: repeated
    // clicks on one field give ASC, DESC, ASC, and another field starts at ASC.
    const QString direcao = texto.contains(QStringLiteral(" order by ") + q + QStringLiteral(" ASC /* ORDER ASC */"))
        ? QStringLiteral(" DESC /* ORDER DESC */")
        : QStringLiteral(" ASC /* ORDER ASC */");
    if (ordem != q)
        novo += QStringLiteral(" order by ") + q + direcao;
    return novo;
}

} // namespace talvo::framework
