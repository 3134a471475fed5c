// TALVO_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA_AVULSA(sequencial_nota_saida): checks a
// stand-alone note before it is closed and writes one TALVO_MAT.NOTA_SAIDA_DIVERGENCIA
// row per difference found (the note's earlier rows are removed first). What is
// checked: the note has a recipient and at least one item, the products' total is the
// sum of the items, and the note's total is products + freight + accessory expenses +
// IPI - discount. Without divergences the note's NF-e is made (talvo_nfe.nfe_nota_avulsa.cpp).

//
// IMPRIME_NOTA_AVULSA_PAPEL(sequencial_nota_saida): 1 when the stand-alone note is
// handled on paper (typed as a manual note, or its company does not issue NF-e in
// production), else 0; 0 for a note not stored.
// CANCELA_NOTA_SAIDA_AVULSA(sequencial_nota_saida): cancels a stand-alone note: the note
// 'C' with the date and user, its transfers undone (their rows removed), its NF-e row
// 'C' when it has one; refuses a note not stored or already cancelled.

#include "database/packages/PackageSupport.h"

#include <cmath>

namespace talvo::database {

namespace {


QString valor(double v)
{
    return QString::number(v, 'f', 2).replace(u'.', u',');
}

} // namespace

void registerPkgNotaSaida(oracle::Registry& registry)
{
    // ICMS of one item from its share of the invoice: the share of the invoice's
    // discounts (none on an ICMS transfer), accessory expenses and freight goes with the
    // item's merchandise value; a taxed item (kind 1) gets the base reduced by the
    // reduction percentage and the value at the rate, each when asked; other kinds
    // carry neither base nor value. Amounts rounded to cents.
    registry.addProcedure("TALVO_MAT.PKG_NOTA_ENTRADA.CALCULOICMS", [](oracle::CallContext&, QVariantList& a) {
        a.resize(16);
        auto n = [&](int i) { return a[i].toDouble(); };
        auto centavos = [](double v) { return std::round(v * 100 + (v >= 0 ? 1e-9 : -1e-9)) / 100; };
        const double descontos = n(0), mercadoria = n(1), produtos = n(2), despesasNota = n(3), frete = n(4);
        const double parte = produtos > 0 ? mercadoria / produtos : 0;
        const double desconto = n(9) == 1 ? 0 : centavos(descontos * parte);
        const double despesas = centavos(despesasNota * parte);
        a[13] = desconto;
        a[14] = despesas;
        if (n(6) != 1) {
            a[12] = 0.0;
            a[15] = 0.0;
            return;
        }
        if (n(7) == 1)
            a[12] = centavos((mercadoria - desconto + despesas + centavos(frete * parte)) * (1 - n(11) / 100));
        if (n(8) == 1)
            a[15] = centavos(a[12].toDouble() * n(10) / 100);
    });
    registry.setParameterNames("TALVO_MAT.PKG_NOTA_ENTRADA.CALCULOICMS",
                               {"P_DESCONTOS", "P_VALOR_MERCADORIA", "P_TOTAL_PRODUTOS", "P_DESPESAS_ACESSORIAS_NOTA",
                                "P_VALOR_FRETE", "P_VALOR_IPI", "P_TIPO_TRIBUTACAO_ICMS", "P_ATUALIZA_BASE",
                                "P_ATUALIZA_VALOR_IMPOSTO", "P_TRANSFERENCIA_ICMS", "P_ALIQUOTA_ICMS", "P_REDUCAO_ICMS",
                                "P_BASE_CALCULO_ICMS", "P_VALOR_DESCONTO", "P_DESPESAS_ACESSORIAS_ITEM", "P_VALOR_ICMS_NFE"});
    // Checks an invoice whose tax summary was changed by hand: it must exist and no
    // summary row may carry a negative base or value.
    registry.addProcedure("TALVO_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA", [](oracle::CallContext& c, QVariantList& a) {
        const QVariant nota = a.value(0);
        if (scalar(c.connection, "SELECT COUNT(1) FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1", {nota}).toInt() == 0)
            throw oracle::makeError(20001, "VALIDAR_NOTA: nota " + nota.toString().toStdString() + " não encontrada");
        if (scalar(c.connection,
                   "SELECT COUNT(1) FROM TALVO_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1 "
                   "AND (NVL(BASE_CALCULO, 0) < 0 OR NVL(IMPOSTO_DEBITADO, 0) < 0)",
                   {nota})
                .toInt()
            > 0)
            throw oracle::makeError(20002, "VALIDAR_NOTA: a tributação da nota tem base ou valor negativo");
    });
    registry.addFunction("TALVO_MAT.PKG_NOTA_SAIDA.IMPRIME_NOTA_AVULSA_PAPEL",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             auto st = c.connection.prepare(
                                 "SELECT NVL(N.NOTA_MANUAL, 0), NVL(P.UTILIZA_NFE, 0), NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2) "
                                 "FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.PARAMETROS P "
                                 "WHERE N.SEQUENCIAL_NOTA_SAIDA = ?1 AND P.CODIGO_EMPRESA(+) = N.CODIGO_EMPRESA");
                             st->bind(1, a.value(0));
                             if (!st->step())
                                 return qlonglong(0);
                             const bool papel = st->value(0).toInt() == 1 || st->value(1).toInt() != 1 || st->value(2).toInt() != 1;
                             return qlonglong(papel ? 1 : 0);
                         });
    registry.addProcedure("TALVO_MAT.PKG_NOTA_SAIDA.CANCELA_NOTA_SAIDA_AVULSA", [](oracle::CallContext& c, QVariantList& a) {
        const QVariant nota = a.value(0);
        const QVariant situacao =
            scalar(c.connection, "SELECT NVL(SITUACAO, 'A') FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1", {nota});
        if (situacao.isNull())
            throw oracle::makeError(20001, "Nota de saída " + nota.toString().toStdString() + " não encontrada.");
        if (situacao.toString() == QLatin1String("C"))
            throw oracle::makeError(20002, "Nota de saída " + nota.toString().toStdString() + " já está cancelada.");
        executa(c.connection,
                "UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'C', DATA_CANCELAMENTO = SYSDATE WHERE ID_NOTA_FISCAL = "
                "(SELECT ID_NOTA_FISCAL FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1) AND NVL(SITUACAO, 'D') <> 'C'",
                {nota});
        executa(c.connection, "DELETE FROM TALVO_MAT.TRANSFERENCIA WHERE SEQUENCIAL_NOTA_SAIDA = ?1", {nota});
        executa(c.connection,
                "UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'C', DATA_CANCELAMENTO = SYSDATE, USUARIO_CANCELAMENTO = USER "
                "WHERE SEQUENCIAL_NOTA_SAIDA = ?1",
                {nota});
    });
    registry.addProcedure("TALVO_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA_AVULSA", [](oracle::CallContext& c, QVariantList& a) {
        const QVariant nota = a.value(0);
        auto st = c.connection.prepare(
            "SELECT CODIGO_CLIENTE, NVL(TOTAL_PRODUTOS, 0), NVL(VALOR_TOTAL, 0), NVL(FRETE, 0), "
            "NVL(DESPESAS_ACESSORIAS, 0), NVL(VALOR_IPI, 0), NVL(DESCONTO_VALOR, 0) "
            "FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1");
        st->bind(1, nota);
        if (!st->step())
            throw oracle::makeError(20001, "VALIDAR_NOTA_AVULSA: nota " + nota.toString().toStdString() + " não encontrada");
        const QVariant cliente = st->value(0);
        const double produtos = st->value(1).toDouble(), total = st->value(2).toDouble();
        const double esperado = produtos + st->value(3).toDouble() + st->value(4).toDouble() + st->value(5).toDouble()
            - st->value(6).toDouble();
        st.reset();
        const QVariant itens = scalar(c.connection,
                                      "SELECT COUNT(1) FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = ?1", {nota});
        const double somaItens = scalar(c.connection,
                                        "SELECT NVL(SUM(VALOR_TOTAL), 0) FROM TALVO_MAT.ITEM_NOTA_SERVICO "
                                        "WHERE SEQUENCIAL_NOTA_SAIDA = ?1",
                                        {nota})
                                     .toDouble();

        executa(c.connection, "DELETE FROM TALVO_MAT.NOTA_SAIDA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_SAIDA = ?1", {nota});
        bool diverge_ = false;
        auto diverge = [&](const QString& descricao, const QString& a_, const QString& b_) {
            diverge_ = true;
            executa(c.connection,
                    "INSERT INTO TALVO_MAT.NOTA_SAIDA_DIVERGENCIA (ID_NOTA_SAIDA_DIVERGENCIA, SEQUENCIAL_NOTA_SAIDA, "
                    "DESCRICAO, VALOR_A, VALOR_B) VALUES (TALVO_MAT.SQ_NOTA_SAIDA_DIVERGENCIA.NEXTVAL, ?1, ?2, ?3, ?4)",
                    {nota, descricao, a_, b_});
        };
        auto difere = [](double x, double y) { return std::fabs(x - y) >= 0.005; };
        if (cliente.isNull() || cliente.toLongLong() == 0)
            diverge(QStringLiteral("Destinatário da nota não informado."), QString(), QString());
        if (itens.toLongLong() == 0)
            diverge(QStringLiteral("Nota sem itens."), QStringLiteral("0"), QStringLiteral("1"));
        if (difere(produtos, somaItens))
            diverge(QStringLiteral("Total dos produtos da nota (A) difere da soma dos itens (B)."), valor(produtos),
                    valor(somaItens));
        if (difere(total, esperado))
            diverge(QStringLiteral("Valor total da nota (A) difere de produtos + frete + despesas + IPI - desconto (B)."),
                    valor(total), valor(esperado));
        // A note without divergences goes to emission: the server numbers its NF-e now.
        if (!diverge_)
            geraNFeNotaAvulsa(c, nota);
    });
}

} // namespace talvo::database
