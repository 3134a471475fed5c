// TALVO_VEN.PKG_SUPPLIER_PAY: the Supplier Pay credit line of an invoiced note (P_ID_NOTA_FISCAL).
// The note's order carries the line's pre-authorisation (SUPPLIER_CODIGO_TRANSACAO, and the
// amount SUPPLIER_VALOR_PRE_AUTORIZADO when the line set one); the customer is on the line
// when its credit analysis form is 2. A note the line refuses raises ORA-20001 and writes
// nothing. Every accepted request leaves a row in HISTORICO_SUPPLIER_PAY:
// - REVALIDARPREAUTORIZACAO: the order still has its pre-authorisation;
// - ENVIARFATURAMENTO: the invoicing of an authorised note (an FS-DA note in processing too),
//   refused above the pre-authorised amount;
// - SOLICITARBOLETOS: after the invoicing, the note's receivable titles take the
//   transaction as their authorisation (their slips are the line's, not the company's);
// - CANCELARFATURAMENTO: a cancelled note's invoicing undone, SUPPLIER_PAY_DATA_CANCELADA set.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

namespace {

struct NotaSupplier {
    QVariant pedido;
    QString numeroPedido;
    QVariant transacao;
    QVariant preAutorizado;
    int formaAnalise = 0;
    double valorTotal = 0;
    QString situacao;
    QString forma;
    bool cancelada = false;
};

[[noreturn]] void recusa(const QString& texto)
{
    throw oracle::OracleError(20001, texto.toStdString());
}

QString dinheiro(double v)
{
    return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The note as the credit line sees it; refused when the line does not cover it.
NotaSupplier credito(oracle::CallContext& c, const QVariant& idNota)
{
    auto st = c.connection.prepare(
        "SELECT P.SEQUENCIAL_PEDIDO, NVL(TO_CHAR(P.NUMERO_PEDIDO), TO_CHAR(P.SEQUENCIAL_PEDIDO)), P.SUPPLIER_CODIGO_TRANSACAO, "
        "P.SUPPLIER_VALOR_PRE_AUTORIZADO, NVL(C.FORMA_ANALISE_CREDITO, 0), NVL(NF.VALOR_TOTAL, 0), NF.SITUACAO, "
        "NVL(NF.FORMA_EMISSAO, '1'), DECODE(NF.DATA_CANCELAMENTO, NULL, 0, 1) "
        "FROM TALVO_NFE.NOTA_FISCAL NF, TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.PEDIDO P, TALVO_FIN.CLIENTE C "
        "WHERE NF.ID_NOTA_FISCAL = ?1 AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL "
        "AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND C.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE");
    st->bind(1, idNota);
    if (!st->step())
        recusa(QStringLiteral("Supplier Pay: nota fiscal %1 sem pedido de venda.").arg(idNota.toString()));
    NotaSupplier n;
    n.pedido = st->value(0);
    n.numeroPedido = st->value(1).toString();
    n.transacao = st->value(2);
    n.preAutorizado = st->value(3);
    n.formaAnalise = st->value(4).toInt();
    n.valorTotal = st->value(5).toDouble();
    n.situacao = st->value(6).toString();
    n.forma = st->value(7).toString().trimmed();
    n.cancelada = st->value(8).toInt() == 1;
    if (n.formaAnalise != 2)
        recusa(QStringLiteral("Supplier Pay: o cliente do pedido %1 não utiliza a linha de crédito Supplier Pay.")
                   .arg(n.numeroPedido));
    if (n.transacao.isNull() || n.transacao.toString().trimmed().isEmpty())
        recusa(QStringLiteral("Supplier Pay: o pedido %1 não possui pré-autorização de crédito.").arg(n.numeroPedido));
    return n;
}

void coberto(const NotaSupplier& n)
{
    if (!n.preAutorizado.isNull() && n.valorTotal > n.preAutorizado.toDouble() + 0.005)
        recusa(QStringLiteral("Supplier Pay: limite de crédito excedido. O valor da nota (%1) ultrapassa o valor "
                              "pré-autorizado do pedido %2 (%3).")
                   .arg(dinheiro(n.valorTotal), n.numeroPedido, dinheiro(n.preAutorizado.toDouble())));
}

bool enviado(oracle::CallContext& c, const QVariant& idNota, const char* operacao)
{
    return scalar(c.connection,
                  "SELECT COUNT(1) FROM TALVO_VEN.HISTORICO_SUPPLIER_PAY WHERE ID_NOTA_FISCAL = ?1 AND OPERACAO = ?2",
                  {idNota, QString::fromLatin1(operacao)})
               .toInt()
           > 0;
}

void historico(oracle::CallContext& c, const QVariant& idNota, const NotaSupplier& n, const char* operacao)
{
    const QVariant id = scalar(c.connection, "SELECT TALVO_VEN.SQ_HISTORICO_SUPPLIER_PAY.NEXTVAL FROM DUAL");
    auto st = c.connection.prepare(
        "INSERT INTO TALVO_VEN.HISTORICO_SUPPLIER_PAY (ID_HISTORICO_SUPPLIER_PAY, ID_NOTA_FISCAL, SEQUENCIAL_PEDIDO, "
        "OPERACAO, SUPPLIER_CODIGO_TRANSACAO, VALOR, USUARIO, DATA_OPERACAO) VALUES (?1, ?2, ?3, ?4, ?5, ?6, USER, SYSDATE)");
    st->bind(1, id);
    st->bind(2, idNota);
    st->bind(3, n.pedido);
    st->bind(4, QString::fromLatin1(operacao));
    st->bind(5, n.transacao);
    st->bind(6, n.valorTotal);
    st->step();
}

void exec(oracle::CallContext& c, const char* sql, const QVariantList& binds)
{
    auto st = c.connection.prepare(sql);
    for (int i = 0; i < binds.size(); ++i)
        st->bind(i + 1, binds[i]);
    st->step();
}

} // namespace

void registerPkgSupplierPay(oracle::Registry& registry)
{
    const char* pacote = "TALVO_VEN.PKG_SUPPLIER_PAY.";
    auto registra = [&](const char* rotina, std::function<void(oracle::CallContext&, const QVariant&)> corpo) {
        const std::string nome = std::string(pacote) + rotina;
        registry.addProcedure(nome, [corpo](oracle::CallContext& c, QVariantList& a) { corpo(c, a.value(0)); });
        registry.setParameterNames(nome, {QStringLiteral("P_ID_NOTA_FISCAL")});
    };
    registra("REVALIDARPREAUTORIZACAO", [](oracle::CallContext& c, const QVariant& id) {
        historico(c, id, credito(c, id), "REVALIDARPREAUTORIZACAO");
    });
    registra("ENVIARFATURAMENTO", [](oracle::CallContext& c, const QVariant& id) {
        const NotaSupplier n = credito(c, id);
        const bool fsda = n.forma == QLatin1String("5");
        if (n.situacao != QLatin1String("A") && !(fsda && n.situacao == QLatin1String("P")))
            recusa(QStringLiteral("Supplier Pay: a nota fiscal %1 não está autorizada.").arg(id.toString()));
        coberto(n);
        historico(c, id, n, "ENVIARFATURAMENTO");
    });
    registra("SOLICITARBOLETOS", [](oracle::CallContext& c, const QVariant& id) {
        const NotaSupplier n = credito(c, id);
        if (!enviado(c, id, "ENVIARFATURAMENTO"))
            recusa(QStringLiteral("Supplier Pay: o faturamento da nota fiscal %1 não foi enviado.").arg(id.toString()));
        exec(c,
             "UPDATE TALVO_FIN.TITULO_RECEBER SET SUPPLIER_CODIGO_AUTORIZACAO = ?1 "
             "WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT RT.SEQUENCIAL_TITULO_RECEBER "
             "FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER RT, TALVO_MAT.NOTA_SAIDA NS "
             "WHERE RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND NS.ID_NOTA_FISCAL = ?2)",
             {n.transacao, id});
        historico(c, id, n, "SOLICITARBOLETOS");
    });
    registra("CANCELARFATURAMENTO", [](oracle::CallContext& c, const QVariant& id) {
        const NotaSupplier n = credito(c, id);
        if (!n.cancelada)
            recusa(QStringLiteral("Supplier Pay: a nota fiscal %1 não está cancelada.").arg(id.toString()));
        exec(c, "UPDATE TALVO_NFE.NOTA_FISCAL SET SUPPLIER_PAY_DATA_CANCELADA = SYSDATE WHERE ID_NOTA_FISCAL = ?1", {id});
        historico(c, id, n, "CANCELARFATURAMENTO");
    });
}

} // namespace talvo::database
