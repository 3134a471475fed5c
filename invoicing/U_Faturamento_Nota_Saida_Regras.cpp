/*
 * Builds the SQL that values an outgoing note's items and totals, and computes the small decisions
 * around them. Text fragments for the net price, the line value and the weighing test are composed
 * into the item statement by sqlItemSaida and into the totals statement by sqlTotais, so list and
 * totals follow the same value rules. calculaTotais is the entry for totals: it gets freight and
 * taxes from parametrosTotais, binds them to the statement of the same branch and reads the single
 * result row. The remaining functions work on their arguments alone, apart from clienteBloqueado,
 * which queries the database.
 */
#include "invoicing/U_Faturamento_Nota_Saida_Regras.h"

#include "invoicing/NotaFaturadaRegras.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/format/Rounding.h"

namespace talvo::invoicing {

namespace {

// The net unit value of an item row I.
const QString kLiquido = QStringLiteral("(NVL(I.VALOR_UNITARIO, 0) - NVL(I.VALOR_UNITARIO, 0) * NVL(I.DESCONTO, 0) / 100)");

// Line value of an item without weighings.
QString valorSemPesagem()
{
    return QStringLiteral("CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN ROUND(NVL(I.QUANTIDADE, 0) * %1, 2) "
                          "ELSE ROUND(NVL(CASE WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL THEN I.PESO ELSE I.QUANTIDADE END, 0) "
                          "* %1, 2) END")
        .arg(kLiquido);
}

// Line value of a weighed item (standard), or of any item in the FRIG/SOAP branch
// (`base` = the weighing sum there, the item's weight here).
QString valorPorUnidade(const QString& base)
{
    // When the item has no unit code, the product's unit decides: KG prices `base`, any other unit
    // prices the quantity. An item whose product is not found has a null product unit and so falls
    // to the quantity. Both markers are filled in one arg call, so inserted text is not searched
    // for markers again.
    return QStringLiteral("CASE WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL THEN "
                          "CASE WHEN P.CODIGO_UNIDADE_MEDIDA = 'KG' THEN ROUND(NVL(%2, 0) * %1, 2) "
                          "ELSE ROUND(NVL(I.QUANTIDADE, 0) * %1, 2) END "
                          "ELSE CASE WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN ROUND(NVL(P.PESO_BRUTO, 0) * %1, 2) "
                          "ELSE ROUND(NVL(I.QUANTIDADE, 0) * %1, 2) END END")
        .arg(kLiquido, base);
}

// Correlated on the alias I, so it fits only statements that select ITEM_SAIDA_PRODUTO under that
// alias. SUM over no rows is null, which the NVL in valorPorUnidade turns into 0.
const QString kSomaPesagens = QStringLiteral(
    "(SELECT SUM(L.PESO) FROM TALVO_VEN.ITEM_SAIDA_PRODUTO_LOTE L WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)");
const QString kTemPesagem = QStringLiteral(
    "EXISTS (SELECT 1 FROM TALVO_VEN.ITEM_SAIDA_PRODUTO_LOTE L WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)");

// Both halves of the union take their column list from here, which keeps the number and order of
// columns equal. ID_ITEM_SAIDA_PRODUTO must stay first, because the statements end in ORDER BY 1.
QString colunasItem(const QString& quantidade, const QString& valor)
{
    return QStringLiteral("SELECT I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA, I.SEQUENCIAL_PRODUTO, %1 QUANTIDADE, "
                          "I.VALOR_UNITARIO, I.VALOR_UNITARIO_PAUTA, I.TIPO_UNIDADE_MEDIDA, I.SEQUENCIAL_CONTA_CORRENTE, "
                          "I.DESCONTO, I.PESO, I.CODIGO_NATUREZA_OPERACAO, I.ALIQUOTA_ICMS, I.ALIQUOTA_REDUCAO, "
                          "P.CODIGO_UNIDADE_MEDIDA, P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO, P.ESPECIE_VOLUME, "
                          "P.MARCA, DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'Unidade', 'Peso') DESCRICAO_TIPO_UNIDADE, "
                          "%2 VALOR_TOTAL")
        .arg(quantidade, valor);
}

const QString kDeItens = QStringLiteral("  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P");
// The outer join keeps an item in the list even when its product row is absent; the product
// columns are then null.
const QString kDaNota = QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"
                                       "   AND P.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO");

// Runs a statement whose one parameter must be called sequencial_nota_saida and returns the first
// column of the first row. No row counts as 0, so a note without that tax adds nothing.
double primeiroValor(db::Database& db, const QString& sql, const QVariant& chave)
{
    db::Query q;
    q.SetDatabase(&db);
    q.SQL().Add(sql);
    q.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(chave);
    q.Open();
    return q.IsEmpty() ? 0.0 : q.Fields()[0]->AsFloat();
}

struct TipoDesconto {
    const char* tipo;
    const char* descricao;
};
// Looked up in both directions with exact comparison, so a description changed here must also
// change wherever rows are posted with it.
constexpr TipoDesconto kTipos[] = {{"PR", "Promocional"}, {"ES", "Especial"},   {"CO", "Concedido"},
                                   {"TR", "Troca"},       {"SF", "Suframa"},    {"IC", "ICMS Dispensado"}};

} // namespace

QStringList sqlItemSaida(bool frigorifico)
{
    if (frigorifico)
        return {colunasItem(QStringLiteral("I.QUANTIDADE"), valorPorUnidade(QStringLiteral("I.PESO"))), kDeItens, kDaNota,
                QStringLiteral(" ORDER BY 1")};
    // The halves test kTemPesagem with opposite signs, so an item falls into exactly one of them
    // and UNION ALL cannot list it twice. Weighed items show the sum of their weighings as
    // quantity instead of the stored one.
    return {colunasItem(QStringLiteral("I.QUANTIDADE"), valorSemPesagem()), kDeItens, kDaNota,
            QStringLiteral("   AND NOT ") + kTemPesagem,
            QStringLiteral("UNION ALL"),
            colunasItem(kSomaPesagens, valorPorUnidade(kSomaPesagens)), kDeItens, kDaNota,
            QStringLiteral("   AND ") + kTemPesagem,
            QStringLiteral(" ORDER BY 1")};
}

QStringList sqlTotais(bool frigorifico)
{
    // Correlated to T.NOTA, the one-row source at the end of the statement, so the note's key is
    // written as a parameter only once.
    const QString itens = QStringLiteral(" FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P"
                                         " WHERE I.SEQUENCIAL_NOTA_SAIDA = T.NOTA AND P.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO");
    QString produtos, descontos, extra;
    if (frigorifico) {
        produtos = QStringLiteral("NVL((SELECT SUM(%1)%2), 0)").arg(valorPorUnidade(QStringLiteral("I.PESO")), itens);
        // Discounts of type 'ES' stay out of the sum in this branch. A null type is read as a
        // blank and therefore still counts.
        descontos = QStringLiteral("NVL((SELECT SUM(NVL(D.VALOR, 0)) FROM TALVO_MAT.NOTA_SAIDA_DESCONTO D "
                                   "WHERE D.SEQUENCIAL_NOTA_SAIDA = T.NOTA AND NVL(D.TIPO, ' ') <> 'ES'), 0)");
        // This parameter exists only in this branch's text, so the caller may bind it only there.
        extra = QStringLiteral(" + NVL(:ICMS_Substituicao, 0)");
    } else {
        // Items without and with weighings are summed apart, each under its own value rule, and
        // each sum falls to 0 when its group is empty.
        produtos = QStringLiteral("NVL((SELECT SUM(%1)%2 AND NOT %3), 0) + NVL((SELECT SUM(%4)%2 AND %3), 0)")
                       .arg(valorSemPesagem(), itens, kTemPesagem, valorPorUnidade(kSomaPesagens));
        descontos = QStringLiteral("NVL((SELECT SUM(NVL(D.VALOR, 0)) FROM TALVO_MAT.NOTA_SAIDA_DESCONTO D "
                                   "WHERE D.SEQUENCIAL_NOTA_SAIDA = T.NOTA), 0)");
    }
    // The outer level exists so the total can be computed from the two named sums. Products 100,
    // discounts 10, freight 5 and IPI 2 give 97.
    return {QStringLiteral("SELECT X.TOTAL_PRODUTOS, X.TOTAL_DESCONTOS,"),
            QStringLiteral("       X.TOTAL_PRODUTOS - X.TOTAL_DESCONTOS + NVL(:valor_frete, 0) + NVL(:Valor_IPI, 0)%1 TOTAL_NOTA")
                .arg(extra),
            QStringLiteral("  FROM (SELECT %1 TOTAL_PRODUTOS, %2 TOTAL_DESCONTOS").arg(produtos, descontos),
            QStringLiteral("          FROM (SELECT :sequencial_nota_saida NOTA FROM DUAL) T) X")};
}

ParametrosTotais parametrosTotais(db::Database& db, const EntradaTotais& e)
{
    // The column text is just an alias, since primeiroValor reads by position; the condition picks
    // the tax row.
    const auto imposto = [&](const QString& coluna, const QString& condicao) {
        return primeiroValor(db,
                             QStringLiteral(" SELECT T.Imposto_Debitado %1 "
                                            "   FROM TALVO_FIS.tributacao_saida t "
                                            "  WHERE t.sequencial_nota_saida = :sequencial_nota_saida %2")
                                 .arg(coluna, condicao),
                             e.sequencialNota);
    };
    const QString ipi = QStringLiteral("    AND t.Codigo_Tipo_Imposto = 2");
    ParametrosTotais p;
    // Outside the FRIG/SOAP branch either freight or IPI is filled, never both: METODO_D takes the
    // tax, any other method the freight. The fields left at 0 add nothing to the total.
    if (!ramoFrigorifico(e.ramo)) {
        if (e.metodo != QLatin1String("METODO_D"))
            p.valorFrete = e.frete;
        else
            p.valorIpi = imposto(QStringLiteral("IPI"), ipi);
        return p;
    }
    p.valorIpi = imposto(QStringLiteral("IPI"), ipi);
    p.icmsSubstituicao = imposto(QStringLiteral("ICMS_Substituicao"),
                                 QStringLiteral("    AND t.Codigo_Tipo_Imposto = 1 and t.codigo_tipo_tributacao = 5"));
    db::Query c;
    c.SetDatabase(&db);
    c.SQL().Add(QStringLiteral(" SELECT c.frete_valor_fixo FROM TALVO_VEN.CATEGORIA_PEDIDO c "
                               "WHERE c.sequencial_categoria_pedido = :categoria"));
    c.ParamByName(QStringLiteral("categoria"))->SetAsFloat(e.sequencialCategoria);
    c.Open();
    // Freight enters the total here only when the order category's flag is 1; a category that is
    // not found leaves it at 0.
    if (!c.IsEmpty() && c.Fields()[0]->AsInteger() == 1)
        p.valorFrete = e.frete;
    return p;
}

Totais calculaTotais(db::Database& db, const EntradaTotais& e)
{
    const bool frig = ramoFrigorifico(e.ramo);
    const ParametrosTotais p = parametrosTotais(db, e);
    db::Query q;
    q.SetDatabase(&db);
    q.SQL().setLines(sqlTotais(frig));
    q.ParamByName(QStringLiteral("valor_frete"))->SetAsFloat(p.valorFrete);
    q.ParamByName(QStringLiteral("Valor_IPI"))->SetAsFloat(p.valorIpi);
    // Must follow the same branch flag that chose the statement, as the other text has no such
    // parameter.
    if (frig)
        q.ParamByName(QStringLiteral("ICMS_Substituicao"))->SetAsFloat(p.icmsSubstituicao);
    q.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetAsFloat(e.sequencialNota);
    q.Open();
    // No test for an empty result is needed: the statement selects from DUAL and yields one row
    // even for a note without items.
    return {q.FieldByName(QStringLiteral("TOTAL_PRODUTOS"))->AsFloat(),
            q.FieldByName(QStringLiteral("TOTAL_DESCONTOS"))->AsFloat(),
            q.FieldByName(QStringLiteral("TOTAL_NOTA"))->AsFloat()};
}

QString descricaoTipoDesconto(const QString& tipo)
{
    for (const auto& t : kTipos)
        if (tipo == QLatin1String(t.tipo))
            return QString::fromUtf8(t.descricao);
    return {};
}

QString tipoDesconto(const QString& descricao, const QString& tipoAtual)
{
    for (const auto& t : kTipos)
        if (descricao == QString::fromUtf8(t.descricao))
            return QString::fromLatin1(t.tipo);
    // A description that matches no entry keeps the row's type, and a row without a type becomes
    // 'PR'.
    return tipoAtual.isEmpty() ? QStringLiteral("PR") : tipoAtual;
}

double variacaoPesoNota(MudancaPesagem mudanca, double pesoNovo, double pesoAntigo)
{
    switch (mudanca) {
    case MudancaPesagem::Inclusao: return pesoNovo;
    // Changing a weighing from 12.5 to 10 moves the note by -2.5.
    case MudancaPesagem::Alteracao: return pesoNovo - pesoAntigo;
    case MudancaPesagem::Exclusao: return -pesoAntigo;
    }
    return 0;
}

double arredondaPar(double valor, int casas)
{
    // The count of decimals goes in as a power of ten: 2 places become -2.
    return format::RoundTo(valor, -casas);
}

double valorTotalItem(const LinhaItem& l)
{
    // Weight is used only in branch FRIG, when the type is 'P' or the unit choice is off;
    // everything else is priced by quantity.
    const bool porPeso =
        l.ramo == QLatin1String("FRIG") && !(l.tipoUnidade != QLatin1String("P") && l.escolhaUnidade);
    const double base = porPeso ? l.peso : l.quantidade;
    // Weight 12.5 at 8.00 with 10 percent discount gives 100 - 10 = 90.
    const double valor = base * l.valorUnitario - base * l.valorUnitario * l.desconto / 100.0;
    return static_cast<double>(format::Round(valor * 100.0)) / 100.0;
}

std::optional<QString> verificaPesagens(bool modoUnidade, int quantidadePesagens, double somaPesos,
                                        double quantidadeItem)
{
    if (quantidadePesagens == 0)
        return std::nullopt;
    QString pesagens, quantidade;
    if (modoUnidade) {
        // Compared as formatted whole numbers: 3 weighings match a quantity of 2.9, which rounds
        // to 3.
        if (format::FormatFloat(QStringLiteral(",0"), quantidadePesagens)
            == format::FormatFloat(QStringLiteral(",0"), static_cast<double>(format::Round(quantidadeItem))))
            return std::nullopt;
        pesagens = QString::number(quantidadePesagens);
        quantidade = format::FloatToStr(quantidadeItem);
    } else {
        pesagens = format::FormatFloat(QStringLiteral(",0.000"), somaPesos);
        quantidade = format::FormatFloat(QStringLiteral(",0.000"), quantidadeItem);
        // Equality is tested on the printed text, so differences beyond the third decimal, such as
        // 10.0004 against 10, do not count.
        if (pesagens == quantidade)
            return std::nullopt;
    }
    return QStringLiteral("O total de pesagens ( ") + pesagens + QStringLiteral(" ), não confere com a quantidade do item ( ")
        + quantidade + QStringLiteral(" ) !");
}

QString numeroTituloManual(const QString& nota, int titulosListados)
{
    // Note 1234 with two titles listed gives "1234-3".
    return nota + u'-' + QString::number(titulosListados + 1);
}

bool clienteBloqueado(db::Database& db, double codigoCliente)
{
    db::Query q;
    q.SetDatabase(&db);
    q.SQL().setLines({QStringLiteral("SELECT H.TIPO FROM TALVO_FIN.HISTORICO_BLOQUEIO_CLIENTE H"),
                      QStringLiteral(" WHERE H.CODIGO_CLIENTE = :cliente"),
                      QStringLiteral(" ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC")});
    q.ParamByName(QStringLiteral("cliente"))->SetAsFloat(codigoCliente);
    q.Open();
    // The descending order puts the latest row first, so one read decides. A customer without
    // history is not blocked.
    return !q.IsEmpty() && q.Fields()[0]->AsString() == QLatin1String("B");
}

} // namespace talvo::invoicing
