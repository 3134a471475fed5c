// TALVO_FIS.PKG_CTE: the CT-e's status words and its cancellation on the server.
//
// DESCRICAO_SITUACAO(situacao): D typing, P processing, A authorised, C cancelled, G denied.
// DESCRICAO_FORMA_EMISSAO(forma): 1 Normal, 5 FS-DA, 7 SVC-RS, 8 SVC-SP.
// CANCELAR_CTE(id_cte, data, tipo): the CT-e takes the status tipo ('C' cancelled, 'G'
// denied); a cancellation keeps a date already recorded, else takes the given one.
// DESFATURAR_CTE(id_viagem, id_cte): the CT-e leaves the trip's orders and goes back to
// typing, open; DESFATURAR_CTE_ROMANEIO(0, id_cte) the same on every order naming it (a
// load list invoiced with trip CT-e). An authorised or cancelled CT-e is refused.
// GERAR_NOTA_ENTRADA_CARTA_FRETE(id_cte): the incoming note that pays the CT-e's freight
// letter to the subcontractor; nothing when the letter has one already or there is none.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgCte(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIS.PKG_CTE.DESCRICAO_SITUACAO", [](oracle::CallContext&, const QVariantList& a) -> QVariant {
        const QString s = a.value(0).isNull() ? QString() : a.value(0).toString().trimmed().toUpper();
        if (s == "D") return QStringLiteral("Digitação");
        if (s == "P") return QStringLiteral("Processamento");
        if (s == "A") return QStringLiteral("Autorizado");
        if (s == "C") return QStringLiteral("Cancelado");
        if (s == "G") return QStringLiteral("Denegado");
        return QVariant();
    });
    registry.addFunction("TALVO_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO", [](oracle::CallContext&, const QVariantList& a) -> QVariant {
        switch (a.value(0).isNull() ? 1 : int(a.value(0).toDouble())) {
        case 5: return QStringLiteral("FS-DA");
        case 7: return QStringLiteral("SVC-RS");
        case 8: return QStringLiteral("SVC-SP");
        default: return QStringLiteral("Normal");
        }
    });
    registry.addProcedure("TALVO_FIS.PKG_CTE.CANCELAR_CTE", [](oracle::CallContext& c, QVariantList& a) {
        const QVariant id = a.value(0);
        if (scalar(c.connection, "SELECT 1 FROM TALVO_FIS.CTE WHERE ID_CTE = ?1", {id}).isNull())
            throw oracle::makeError(20001, "CTe " + id.toString().toStdString() + " não encontrado.");
        const QString tipo = a.value(2).toString().trimmed().toUpper();
        if (tipo != QLatin1String("C") && tipo != QLatin1String("G"))
            throw oracle::makeError(20001, "Tipo de cancelamento do CTe inválido: " + tipo.toStdString());
        auto st = c.connection.prepare(
            "UPDATE TALVO_FIS.CTE SET SITUACAO = ?2, DATA_CANCELAMENTO = CASE WHEN ?2 = 'C' THEN "
            "NVL(DATA_CANCELAMENTO, ?3) ELSE DATA_CANCELAMENTO END WHERE ID_CTE = ?1");
        st->bind(1, id);
        st->bind(2, tipo);
        st->bind(3, a.value(1));
        while (st->step()) {
        }
    });
    const auto desfaturar = [](oracle::CallContext& c, const QVariant& viagem, const QVariant& idCte) {
        const QVariant situacao = scalar(c.connection, "SELECT NVL(SITUACAO, 'D') FROM TALVO_FIS.CTE WHERE ID_CTE = ?1", {idCte});
        if (situacao.isNull())
            throw oracle::makeError(20001, "CTe " + idCte.toString().toStdString() + " não encontrado.");
        if (situacao.toString() == QLatin1String("A") || situacao.toString() == QLatin1String("C"))
            throw oracle::makeError(20001, "CTe " + idCte.toString().toStdString()
                                               + " autorizado ou cancelado: o faturamento não pode ser desfeito.");
        auto pedidos = c.connection.prepare(viagem.isNull()
                                                ? "UPDATE TALVO_FIS.CTE_VIAGEM_PEDIDO SET ID_CTE = NULL WHERE ID_CTE = ?1"
                                                : "UPDATE TALVO_FIS.CTE_VIAGEM_PEDIDO SET ID_CTE = NULL WHERE ID_CTE = ?1"
                                                  " AND ID_CTE_VIAGEM = ?2");
        pedidos->bind(1, idCte);
        if (!viagem.isNull())
            pedidos->bind(2, viagem);
        while (pedidos->step()) {
        }
        auto cte = c.connection.prepare(
            "UPDATE TALVO_FIS.CTE SET SITUACAO = 'D', FECHADO = 0, ID_CTE_VIAGEM_PEDIDO = NULL WHERE ID_CTE = ?1");
        cte->bind(1, idCte);
        while (cte->step()) {
        }
    };
    registry.addProcedure("TALVO_FIS.PKG_CTE.DESFATURAR_CTE", [desfaturar](oracle::CallContext& c, QVariantList& a) {
        desfaturar(c, a.value(0), a.value(1));
    });
    registry.addProcedure("TALVO_FIS.PKG_CTE.DESFATURAR_CTE_ROMANEIO", [desfaturar](oracle::CallContext& c, QVariantList& a) {
        desfaturar(c, QVariant(), a.value(1));
    });
    registry.addProcedure("TALVO_FIS.PKG_CTE.GERAR_NOTA_ENTRADA_CARTA_FRETE", [](oracle::CallContext& c, QVariantList& a) {
        const QVariant idCte = a.value(0);
        const QVariant carta = scalar(c.connection,
                                      "SELECT MIN(CF.SEQUENCIAL_CARTA_FRETE) FROM TALVO_FIS.CTE_CARTA_FRETE CF WHERE CF.ID_CTE = ?1",
                                      {idCte});
        if (carta.isNull())
            return;
        if (!scalar(c.connection, "SELECT 1 FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CARTA_FRETE = ?1", {carta}).isNull())
            return;
        const QVariant id = scalar(c.connection, "SELECT TALVO_MAT.SQ_NOTA_ENTRADA.NEXTVAL FROM DUAL");
        auto st = c.connection.prepare(
            "INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, ESPECIE,"
            " SERIE, NUMERO_NOTA, DATA_ENTRADA, DATA_EMISSAO, ORIGEM, VALOR_TOTAL, SEQUENCIAL_TRANSPORTADORA, SITUACAO,"
            " SEQUENCIAL_CARTA_FRETE)"
            " SELECT ?1, C.NUMERO_DOCUMENTO, C.CODIGO_EMPRESA,"
            " (SELECT E.CODIGO_ENTIDADE FROM TALVO_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = CF.SUBCONTRATADO_ID_ENTIDADE),"
            " 'CF', C.SERIE, C.NUMERO_DOCUMENTO, TRUNC(SYSDATE), C.DATA_EMISSAO, 'CF', NVL(CF.TOTAL_SUBCONTRATACAO, 0),"
            " CF.SUBCONTRATADO_ID_ENTIDADE, 'A', CF.SEQUENCIAL_CARTA_FRETE"
            "   FROM TALVO_FIS.CTE_CARTA_FRETE CF, TALVO_FIS.CTE C"
            "  WHERE CF.SEQUENCIAL_CARTA_FRETE = ?2 AND C.ID_CTE = CF.ID_CTE");
        st->bind(1, id);
        st->bind(2, carta);
        while (st->step()) {
        }
    });
}

} // namespace talvo::database
