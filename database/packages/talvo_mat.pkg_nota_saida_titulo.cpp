// TALVO_MAT.PKG_NOTA_SAIDA.GERAR_TITULO_NOTA_SAIDA_AVULSA(sequencial_nota_saida):
// creates the receivable titles (trade bills, species 'DUP') of a stand-alone note
// from its payment condition and links them to the note. The condition's code lists
// the days of each installment ("30/60/90"); a code without days gives one title due
// on the emission date. The note total is split in cents, the remainder on the last
// installment, so the titles always add up to the note. A note without payment
// condition or charging species gets no title.

#include "database/packages/PackageSupport.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

namespace talvo::database {

void registerPkgNotaSaidaTitulo(oracle::Registry& registry)
{
    registry.addProcedure("TALVO_MAT.PKG_NOTA_SAIDA.GERAR_TITULO_NOTA_SAIDA_AVULSA",
                          [](oracle::CallContext& c, QVariantList& a) {
        const QVariant nota = a.value(0);
        auto st = c.connection.prepare(
            "SELECT NS.CODIGO_EMPRESA, NS.CODIGO_CLIENTE, NS.NOTA_SAIDA, NVL(NS.VALOR_TOTAL, 0), "
            "NVL(NS.DATA_EMISSAO, TRUNC(SYSDATE)), NS.ID_ESPECIE_COBRANCA, NS.CODIGO_INDICE, "
            "CP.CODIGO_CONDICAO_PAGAMENTO, NS.SEQUENCIAL_CONDICAO_PAGAMENTO "
            "FROM TALVO_MAT.NOTA_SAIDA NS LEFT JOIN TALVO_VEN.CONDICAO_PAGAMENTO CP "
            "ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = NS.SEQUENCIAL_CONDICAO_PAGAMENTO "
            "WHERE NS.SEQUENCIAL_NOTA_SAIDA = ?1");
        st->bind(1, nota);
        if (!st->step())
            throw oracle::makeError(20001, "GERAR_TITULO_NOTA_SAIDA_AVULSA: nota " + nota.toString().toStdString()
                                               + " não encontrada");
        const QVariant empresa = st->value(0), cliente = st->value(1), numero = st->value(2);
        const double total = st->value(3).toDouble();
        const QDate emissao = st->value(4).toDateTime().date();
        const QVariant especieCobranca = st->value(5), indice = st->value(6);
        const QString condicao = st->value(7).toString();
        if (st->value(8).isNull() || especieCobranca.isNull())
            return;

        std::vector<int> dias;
        for (const QString& parte : condicao.split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts))
            dias.push_back(parte.toInt());
        if (dias.empty())
            dias.push_back(0);
        const qint64 centavos = std::llround(total * 100);
        const qint64 parcela = centavos / qint64(dias.size());
        const QVariant especieTitulo = scalar(c.connection,
            "SELECT SEQUENCIAL_ESPECIE_TITULO FROM TALVO_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = 'DUP'");
        for (std::size_t i = 0; i < dias.size(); ++i) {
            const qint64 valor = i + 1 == dias.size() ? centavos - parcela * qint64(dias.size() - 1) : parcela;
            const QVariant titulo = scalar(c.connection, "SELECT TALVO_FIN.SQ_TITULO_RECEBER.NEXTVAL FROM DUAL");
            const QDate vencimento = emissao.addDays(dias[i]);
            auto ins = c.connection.prepare(
                "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, "
                "CODIGO_CLIENTE, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ESPECIE_TITULO, ID_ESPECIE_COBRANCA, CODIGO_INDICE, "
                "ORIGEM, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, SITUACAO) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 'F', ?9, ?10, ?10, ?11, 'A')");
            const QVariantList binds{titulo, empresa,
                                     QStringLiteral("%1/%2").arg(numero.toString()).arg(i + 1),
                                     cliente, nota, especieTitulo, especieCobranca, indice,
                                     QDateTime(emissao, QTime(0, 0)), QDateTime(vencimento, QTime(0, 0)),
                                     double(valor) / 100.0};
            for (int b = 0; b < binds.size(); ++b)
                ins->bind(b + 1, binds[b]);
            ins->step();
            auto rel = c.connection.prepare(
                "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB, "
                "SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
                "VALUES (TALVO_FIN.SQ_RELACIONAMENTO_TITULO_RECEB.NEXTVAL, ?1, ?2)");
            rel->bind(1, titulo);
            rel->bind(2, nota);
            rel->step();
        }
    });
}

} // namespace talvo::database
