// The steps of the outgoing-note editor of a load, in TALVO_VEN.PKG_NOTA_SAIDA:
//
// TRIBUTACAO(sequencial_nota_saida): writes the note's generated tax lines (ORIGEM
// 'A') again from its items: per nature of operation and ICMS rate one ICMS line (tax
// kind 1, taxed), the base being the items' value less the base reduction. Typed
// lines stay. No commit of its own.
// CALCULA_PESO_B(sequencial_nota_saida): the note's net and gross weight from its
// items: the weighings' sum of a weighed item, else the item's weight.
// GERA_TITULO(sequencial_nota_saida, agente, especie_cobranca, condicao): the note's
// receivable titles, one per term of the payment condition (its code lists the days,
// "30/60/90"; anything else is one title due on issue), the note's total split in
// equal parts with the cents left over on the last, numbered "<note>-<n>" and linked
// to the note and its order. Refuses a note that already has titles.

#include "database/packages/PackageSupport.h"

#include <QDateTime>
#include <QStringList>

#include <cmath>

namespace talvo::database {

namespace {


// Days of each term of a payment condition code; one term at 0 days when the code
// lists none.
QList<int> prazos(const QString& codigo)
{
    QList<int> dias;
    for (const QString& parte : codigo.split(u'/', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int d = parte.trimmed().toInt(&ok);
        if (!ok || d < 0)
            return {0};
        dias << d;
    }
    return dias.isEmpty() ? QList<int>{0} : dias;
}

} // namespace

void registerPkgNotaSaidaFaturamento(oracle::Registry& registry)
{
    registry.addProcedure("TALVO_VEN.PKG_NOTA_SAIDA.TRIBUTACAO", [](oracle::CallContext& c, QVariantList& a) {
        const QVariant nota = a.value(0);
        executa(c.connection, "DELETE FROM TALVO_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1 AND ORIGEM = 'A'",
                {nota});
        auto st = c.connection.prepare(
            "SELECT I.CODIGO_NATUREZA_OPERACAO, NVL(I.ALIQUOTA_ICMS, 0), "
            "SUM(ROUND(ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(I.QUANTIDADE, 0) "
            "ELSE NVL(I.PESO, NVL(I.QUANTIDADE, 0)) END * (NVL(I.VALOR_UNITARIO, 0) - NVL(I.VALOR_UNITARIO, 0) * "
            "NVL(I.DESCONTO, 0) / 100), 2) * (1 - NVL(I.ALIQUOTA_REDUCAO, 0) / 100), 2)) "
            "FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = ?1 "
            "GROUP BY I.CODIGO_NATUREZA_OPERACAO, NVL(I.ALIQUOTA_ICMS, 0) ORDER BY 1, 2");
        st->bind(1, nota);
        struct Linha {
            QVariant natureza;
            double aliquota, base;
        };
        std::vector<Linha> linhas;
        while (st->step())
            linhas.push_back({st->value(0), st->value(1).toDouble(), st->value(2).toDouble()});
        for (const Linha& l : linhas) {
            const double imposto = std::round(l.base * l.aliquota) / 100.0;
            executa(c.connection,
                    "INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA, "
                    "CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, "
                    "IMPOSTO_DEBITADO, ORIGEM) VALUES (TALVO_FIS.SQ_TRIBUTACAO_SAIDA.NEXTVAL, ?1, 1, ?2, ?3, ?4, ?5, ?6, 'A')",
                    {nota, l.aliquota > 0 ? 1 : 2, l.natureza, l.base, l.aliquota, imposto});
        }
    });

    registry.addProcedure("TALVO_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B", [](oracle::CallContext& c, QVariantList& a) {
        const QVariant peso = scalar(
            c.connection,
            "SELECT NVL(SUM(NVL((SELECT SUM(L.PESO) FROM TALVO_VEN.ITEM_SAIDA_PRODUTO_LOTE L "
            "WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO), NVL(I.PESO, 0))), 0) "
            "FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = ?1",
            {a.value(0)});
        executa(c.connection,
                "UPDATE TALVO_MAT.NOTA_SAIDA SET PESO_LIQUIDO = ?1, PESO_BRUTO = ?1 WHERE SEQUENCIAL_NOTA_SAIDA = ?2",
                {peso, a.value(0)});
    });

    registry.addProcedure("TALVO_VEN.PKG_NOTA_SAIDA.GERA_TITULO", [](oracle::CallContext& c, QVariantList& a) {
        const QVariant nota = a.value(0), agente = a.value(1), especie = a.value(2), condicao = a.value(3);
        if (scalar(c.connection,
                   "SELECT COUNT(1) FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = ?1", {nota})
                .toInt()
            > 0)
            throw oracle::makeError(20001, "GERA_TITULO: a nota já possui títulos");
        auto n = c.connection.prepare(
            "SELECT N.CODIGO_EMPRESA, N.CODIGO_CLIENTE, N.DATA_EMISSAO, NVL(N.VALOR_TOTAL, 0), N.NOTA_SAIDA, "
            "N.SEQUENCIAL_PEDIDO, E.CODIGO_INDICE FROM TALVO_MAT.NOTA_SAIDA N, TALVO_FIS.EMPRESA E "
            "WHERE N.SEQUENCIAL_NOTA_SAIDA = ?1 AND E.CODIGO_EMPRESA(+) = N.CODIGO_EMPRESA");
        n->bind(1, nota);
        if (!n->step())
            throw oracle::makeError(20002, "GERA_TITULO: nota não encontrada");
        const QVariant empresa = n->value(0), cliente = n->value(1), pedido = n->value(5);
        const QVariant indice = n->value(6).isNull() ? QVariant(1) : n->value(6);
        QDateTime emissao = n->value(2).toDateTime();
        if (!emissao.isValid())
            emissao = scalar(c.connection, "SELECT TRUNC(SYSDATE) FROM DUAL").toDateTime();
        const double total = n->value(3).toDouble();
        const QString numero = n->value(4).toString();
        auto e = c.connection.prepare(
            "SELECT SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, CODIGO_BANCO FROM TALVO_FIN.ESPECIE_COBRANCA "
            "WHERE ID_ESPECIE_COBRANCA = ?1");
        e->bind(1, especie);
        if (!e->step())
            throw oracle::makeError(20003, "GERA_TITULO: espécie de cobrança não encontrada");
        const QVariant especieTitulo = e->value(0), empenho = e->value(1), banco = e->value(2);
        const QList<int> dias =
            prazos(scalar(c.connection,
                          "SELECT CODIGO_CONDICAO_PAGAMENTO FROM TALVO_VEN.CONDICAO_PAGAMENTO "
                          "WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = ?1",
                          {condicao})
                       .toString());
        const qint64 centavos = std::llround(total * 100.0);
        const qint64 parte = centavos / dias.size();
        for (int i = 0; i < dias.size(); ++i) {
            const qint64 valor = i + 1 == dias.size() ? centavos - parte * (dias.size() - 1) : parte;
            const QVariant titulo = scalar(c.connection, "SELECT TALVO_FIN.SQ_TITULO_RECEBER.NEXTVAL FROM DUAL");
            executa(c.connection,
                    "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, "
                    "CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, NUMERO_TITULO_BANCO, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, "
                    "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ESPECIE_TITULO, ID_ESPECIE_COBRANCA, "
                    "CODIGO_BANCO, CODIGO_INDICE, CODIGO_EMPENHO, ORIGEM, MANUAL, DATA_EMISSAO, DATA_VENCIMENTO, "
                    "DATA_VENCIMENTO_ORIGINAL, VALOR, VALOR_RECEBIDO, SITUACAO, SITUACAO_APROVACAO, DATA_CRIACAO) "
                    "VALUES (?1, ?2, ?2, ?3, '.', ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, 'F', 0, ?13, ?14, ?14, ?15, 0, "
                    "'A', 'A', SYSDATE)",
                    {titulo, empresa, QStringLiteral("%1-%2").arg(numero).arg(i + 1), cliente, agente, nota, pedido,
                     especieTitulo, especie, banco, indice, empenho, emissao, emissao.addDays(dias[i]),
                     double(valor) / 100.0});
            executa(c.connection,
                    "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB, "
                    "SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES "
                    "(TALVO_FIN.SQ_RELACIONAMENTO_TITULO_RECEB.NEXTVAL, ?1, ?2, ?3)",
                    {titulo, nota, pedido});
        }
    });
}

} // namespace talvo::database
