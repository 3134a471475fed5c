// TALVO_VEN.PKG_TABELA_PRECO: prices of a product in a price table.
// PPL_TABELA_PRECO(seq_tabela_preco, seq_produto, codigo_empresa, codigo_cliente,
// seq_condicao_pagamento, data, sequencial_linha, sequencial_regiao_venda,
// codigo_representante, seq_especie_cobranca, id_secao_comercial, peso): a table
// function of one row: the minimum price (the item's minimum, else its price), the
// negotiated minimum weight and, for a table bound by a base table, the base table,
// its number, the product there (null when the base table lacks it), the base price
// and the item's released and promotion prices. A product missing from the table
// gives a row of zeros.
// VALOR_UNITARIO_TABELA(seq_tabela_preco, seq_produto, sequencial_linha,
// seq_condicao_pagamento, codigo_cliente, sequencial_regiao_venda): the item's price.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

namespace {

QVariantList linha(oracle::Connection& conn, const std::string& sql, const QVariantList& binds)
{
    auto st = conn.prepare(sql);
    for (int i = 0; i < binds.size(); ++i)
        st->bind(i + 1, binds[i]);
    QVariantList out;
    if (st->step())
        for (int i = 0; i < st->columnCount(); ++i)
            out << st->value(i);
    return out;
}

} // namespace

void registerPkgTabelaPreco(oracle::Registry& registry)
{
    oracle::DbTableFunction ppl;
    ppl.columns = {"PRECO_MINIMO",  "TABELA_PRECO_BASE", "SEQUENCIAL_PRODUTO_BASE", "NUMERO_TABELA_BASE",
                   "PRECO_BASE",    "PRECO_LIBERADO",    "PRECO_PROMOCAO",          "PESO_MINIMO_NEGOCIADO"};
    ppl.argumentCount = 12;
    ppl.rows = [](oracle::CallContext& c, const QVariantList& a) {
        const QVariant tabela = a.value(0), produto = a.value(1);
        const QVariantList item = linha(c.connection,
                                        "SELECT NVL(I.PRECO_MINIMO, I.PRECO), I.PESO_MINIMO_NEGOCIADO, I.PRECO_LIBERADO, "
                                        "I.PRECO_PROMOCAO, NVL(T.SEQUENCIAL_TABELA_BASE, 0) "
                                        "FROM TALVO_VEN.ITEM_PRECO I, TALVO_VEN.TABELA_PRECO T "
                                        "WHERE T.SEQUENCIAL_TABELA_PRECO = I.SEQUENCIAL_TABELA_PRECO "
                                        "AND I.SEQUENCIAL_TABELA_PRECO = ?1 AND I.SEQUENCIAL_PRODUTO = ?2",
                                        {tabela, produto});
        if (item.isEmpty())
            return QList<QVariantList>{QVariantList{0, 0, QVariant(), QVariant(), 0, 0, 0, 0}};
        const QVariant base = item[4];
        if (base.toLongLong() == 0)
            return QList<QVariantList>{QVariantList{item[0], 0, QVariant(), QVariant(), 0, item[2], item[3], item[1]}};
        const QVariantList numero = linha(c.connection,
                                          "SELECT NUMERO_TABELA FROM TALVO_VEN.TABELA_PRECO WHERE SEQUENCIAL_TABELA_PRECO = ?1",
                                          {base});
        const QVariantList precoBase = linha(c.connection,
                                             "SELECT SEQUENCIAL_PRODUTO, PRECO FROM TALVO_VEN.ITEM_PRECO "
                                             "WHERE SEQUENCIAL_TABELA_PRECO = ?1 AND SEQUENCIAL_PRODUTO = ?2",
                                             {base, produto});
        return QList<QVariantList>{QVariantList{item[0], base, precoBase.value(0), numero.value(0),
                                                precoBase.isEmpty() ? QVariant(0) : precoBase[1], item[2], item[3],
                                                item[1]}};
    };
    registry.addTableFunction("TALVO_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO", ppl);
    registry.addFunction("TALVO_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             return scalar(c.connection,
                                           "SELECT PRECO FROM TALVO_VEN.ITEM_PRECO WHERE SEQUENCIAL_TABELA_PRECO = ?1 "
                                           "AND SEQUENCIAL_PRODUTO = ?2",
                                           {a.value(0), a.value(1)});
                         });
}

} // namespace talvo::database
