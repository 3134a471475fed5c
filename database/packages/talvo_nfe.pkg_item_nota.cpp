// The NF-e rebuilt from its source document, as a resend after a rejection needs it:
// TALVO_NFE.PKG_NOTA_FISCAL.GERAR_NFE(p_sequencial_nota, p_origem, p_regerar) refreshes the
// NF-e of a source note (recipient, its name, carrier, category, value, departure date)
// and, regenerating, drops its lines; TALVO_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(p_id_item,
// p_origem, p_regerar) writes the line of one source item again and links the item to it.
// Number, series, emission date, key and emission form stay: the key the authority (or
// the EPEC event) already knows is made of them. An NF-e typed in itself (no source note)
// has nothing to rebuild and is left alone.
//
// Origins: 'F' invoiced order, 'A' stand-alone and 'DE' return to the supplier over
// TALVO_MAT.NOTA_SAIDA; 'ES' purchase, 'FE'/'FEA'/'FEM' cattle purchase and 'DS' customer
// return over TALVO_MAT.NOTA_ENTRADA. The NF-e rows this installation keeps as 'NS' (an
// outgoing note) and 'NE' (an incoming one) take their lines from every source of their
// side: an item is the first one found, in that order, whose note has an NF-e kept so.

#include "database/packages/PackageSupport.h"

#include <QSet>

namespace talvo::database {

namespace {


std::string texto(const QVariant& v)
{
    return v.toString().toStdString();
}

bool origemDeSaida(const QString& origem)
{
    static const QSet<QString> saida{QStringLiteral("F"), QStringLiteral("A"), QStringLiteral("DE"), QStringLiteral("NS")};
    return saida.contains(origem);
}

bool origemDeEntrada(const QString& origem)
{
    static const QSet<QString> entrada{QStringLiteral("ES"), QStringLiteral("FE"), QStringLiteral("FEA"),
                                       QStringLiteral("FEM"), QStringLiteral("DS"), QStringLiteral("NE")};
    return entrada.contains(origem);
}

// Recipient, carrier, category, value and departure date of the source note.
const char* const kCabecalhoSaida =
    "SELECT NVL(C.ID_ENTIDADE, F.ID_ENTIDADE), NS.SEQUENCIAL_TRANSPORTADORA, NS.SEQUENCIAL_CATEGORIA_PEDIDO, "
    "NS.VALOR_TOTAL, NS.DATA_SAIDA "
    "FROM TALVO_MAT.NOTA_SAIDA NS "
    "LEFT JOIN TALVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE "
    "LEFT JOIN TALVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NS.CODIGO_FORNECEDOR "
    "WHERE NS.SEQUENCIAL_NOTA_SAIDA = ?1";
const char* const kCabecalhoEntrada =
    "SELECT NVL(C.ID_ENTIDADE, F.ID_ENTIDADE), NE.SEQUENCIAL_TRANSPORTADORA, NE.SEQUENCIAL_CATEGORIA_ENTRADA, "
    "NE.VALOR_TOTAL, NE.DATA_ENTRADA "
    "FROM TALVO_MAT.NOTA_ENTRADA NE "
    "LEFT JOIN TALVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE "
    "LEFT JOIN TALVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR "
    "WHERE NE.SEQUENCIAL_NOTA_ENTRADA = ?1";

// One source item as a line: its note, product code, material, description, unit,
// quantity, unit value, total, CFOP, ICMS situation, ICMS rate, base reduction, base,
// ICMS value, NCM, PIS and COFINS situations.
struct FonteItem {
    const char* sql;
    // Of items that name their line: that line, and the link to the new one.
    const char* linhaAnterior = nullptr;
    const char* vinculo = nullptr;
};

const char* const kItemSaidaProduto =
    "SELECT I.SEQUENCIAL_NOTA_SAIDA, P.CODIGO_PRODUTO, NULL, P.DESCRICAO_FATURAMENTO, "
    "NVL(I.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_MEDIDA), DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE, I.PESO), "
    "I.VALOR_UNITARIO, ROUND(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE, I.PESO) * I.VALOR_UNITARIO, 2), "
    "I.CODIGO_NATUREZA_OPERACAO, TO_NUMBER(I.CODIGO_SITUACAO_TRIBUTARIA), I.ALIQUOTA_ICMS, I.ALIQUOTA_REDUCAO, "
    "I.BASE_CALCULO, I.VALOR_ICMS, CF.CODIGO_NCM, TO_NUMBER(I.SITUACAO_TRIBUTARIA_PIS), "
    "TO_NUMBER(I.SITUACAO_TRIBUTARIA_COFINS) "
    "FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I JOIN TALVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
    "LEFT JOIN TALVO_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL "
    "WHERE I.ID_ITEM_SAIDA_PRODUTO = ?1";
const char* const kItemNotaServico =
    "SELECT I.SEQUENCIAL_NOTA_SAIDA, I.CODIGO_PRODUTO, I.CODIGO_MATERIAL, I.DESCRICAO, "
    "NVL(I.CODIGO_UNIDADE_MEDIDA, I.UNIDADE), I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL, "
    "I.CODIGO_NATUREZA_OPERACAO, TO_NUMBER(I.CODIGO_SITUACAO_TRIBUTARIA), I.ALIQUOTA_ICMS_NFE, I.REDUCAO_BASE_ICMS, "
    "I.BASE_CALCULO_ICMS, I.VALOR_ICMS_NFE, I.CODIGO_NCM, TO_NUMBER(I.SITUACAO_TRIBUTARIA_PIS), "
    "TO_NUMBER(I.SITUACAO_TRIBUTARIA_COFINS) "
    "FROM TALVO_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_ITEM_NOTA_SERVICO = ?1";
const char* const kItemEntrada =
    "SELECT I.SEQUENCIAL_NOTA_ENTRADA, NULL, I.CODIGO_MATERIAL, NVL(I.DETALHES, M.DESCRICAO), I.CODIGO_UNIDADE_MEDIDA, "
    "I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL, I.CODIGO_NATUREZA_OPERACAO, "
    "TO_NUMBER(I.CODIGO_SITUACAO_TRIBUTARIA), I.ALIQUOTA_ICMS, I.ALIQUOTA_REDUCAO, I.BASE_CALCULO, I.VALOR_ICMS, "
    "CF.CODIGO_NCM, TO_NUMBER(I.SITUACAO_TRIBUTARIA_PIS), TO_NUMBER(I.SITUACAO_TRIBUTARIA_COFINS) "
    "FROM TALVO_MAT.ITEM_ENTRADA I LEFT JOIN TALVO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL "
    "LEFT JOIN TALVO_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL "
    "WHERE I.SEQUENCIAL_ITEM_ENTRADA = ?1";
const char* const kItemEspecieNota =
    "SELECT I.SEQUENCIAL_NOTA_ENTRADA, TO_CHAR(EG.ID_ESPECIE_GADO), NULL, EG.DESCRICAO, NVL(EG.UNIDADE, 'CB'), "
    "I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL, NULL, TO_NUMBER(I.CODIGO_SITUACAO_TRIBUTARIA), NULL, NULL, NULL, "
    "NULL, NULL, NULL, NULL "
    "FROM TALVO_PEC.ITEM_ESPECIE_NOTA I LEFT JOIN TALVO_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO "
    "WHERE I.ID_ITEM_ESPECIE_NOTA = ?1";
const char* const kItemDescricaoNota =
    "SELECT I.SEQUENCIAL_NOTA_ENTRADA, NULL, NULL, I.DESCRICAO, NULL, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL, "
    "NULL, TO_NUMBER(I.CODIGO_SITUACAO_TRIBUTARIA), NULL, NULL, NULL, NULL, NULL, NULL, NULL "
    "FROM TALVO_PEC.ITEM_DESCRICAO_NOTA I WHERE I.ID_ITEM_DESCRICAO_NOTA = ?1";
const char* const kItemDevolucaoCliente =
    "SELECT DC.SEQUENCIAL_NOTA_ENTRADA, P.CODIGO_PRODUTO, NULL, P.DESCRICAO_FATURAMENTO, P.CODIGO_UNIDADE_MEDIDA, "
    "I.PESO, I.VALOR_UNITARIO, ROUND(I.PESO * I.VALOR_UNITARIO, 2), I.CODIGO_NATUREZA_OPERACAO, "
    "TO_NUMBER(I.CODIGO_SITUACAO_TRIBUTARIA), I.ALIQUOTA_ICMS, NULL, I.BASE_CALCULO, I.VALOR_ICMS, CF.CODIGO_NCM, "
    "TO_NUMBER(I.SITUACAO_TRIBUTARIA_PIS), TO_NUMBER(I.SITUACAO_TRIBUTARIA_COFINS) "
    "FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM I "
    "JOIN TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA N ON N.ID_DEVOLUCAO_CLIENTE_NOTA = I.ID_DEVOLUCAO_CLIENTE_NOTA "
    "JOIN TALVO_VEN.DEVOLUCAO_CLIENTE DC ON DC.ID_DEVOLUCAO_CLIENTE = N.ID_DEVOLUCAO_CLIENTE "
    "LEFT JOIN TALVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
    "LEFT JOIN TALVO_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL "
    "WHERE I.ID_DEVOLUCAO_CLIENTE_ITEM = ?1";
const char* const kItemNotaDevolucao =
    "SELECT ND.SEQUENCIAL_NOTA_SAIDA, NULL, NULL, I.DESCRICAO, NVL(I.CODIGO_UNIDADE_MEDIDA, I.UNIDADE), I.QUANTIDADE, "
    "I.VALOR_UNITARIO, I.VALOR_TOTAL, I.CODIGO_NATUREZA_OPERACAO, "
    "TO_NUMBER(NVL(I.SITUACAO_TRIBUTARIA_ICMS, I.CODIGO_SITUACAO_TRIBUTARIA)), I.ALIQUOTA_ICMS, I.ALIQUOTA_REDUCAO, "
    "I.BASE_CALCULO, I.VALOR_ICMS, NULL, TO_NUMBER(I.SITUACAO_TRIBUTARIA_PIS), "
    "TO_NUMBER(I.SITUACAO_TRIBUTARIA_COFINS) "
    "FROM TALVO_PEC.ITEM_NOTA_DEVOLUCAO I "
    "JOIN TALVO_MAT.ENTRADA_NOTA_DEVOLUCAO E ON E.SEQUENCIAL_NOTA_DEVOLUCAO = I.SEQUENCIAL_NOTA_DEVOLUCAO "
    "AND E.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA "
    "JOIN TALVO_MAT.NOTA_DEVOLUCAO ND ON ND.SEQUENCIAL_NOTA_DEVOLUCAO = E.SEQUENCIAL_NOTA_DEVOLUCAO "
    "WHERE I.ID_ITEM = ?1";

// Where an origin's items live, in the order they are looked for ('FE' holds both the
// species and the description items).
std::vector<FonteItem> fontesItem(const QString& origem)
{
    if (origem == QLatin1String("F"))
        return {{kItemSaidaProduto, "SELECT ID_ITEM_NOTA FROM TALVO_VEN.ITEM_SAIDA_PRODUTO WHERE ID_ITEM_SAIDA_PRODUTO = ?1",
                 "UPDATE TALVO_VEN.ITEM_SAIDA_PRODUTO SET ID_ITEM_NOTA = ?2 WHERE ID_ITEM_SAIDA_PRODUTO = ?1"}};
    if (origem == QLatin1String("A"))
        return {{kItemNotaServico,
                 "SELECT ID_ITEM_NOTA FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = ?1",
                 "UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET ID_ITEM_NOTA = ?2 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = ?1"}};
    if (origem == QLatin1String("ES"))
        return {{kItemEntrada}};
    if (origem == QLatin1String("FEA"))
        return {{kItemEspecieNota}};
    if (origem == QLatin1String("FEM"))
        return {{kItemDescricaoNota}};
    if (origem == QLatin1String("FE"))
        return {{kItemEspecieNota}, {kItemDescricaoNota}};
    if (origem == QLatin1String("DS"))
        return {{kItemDevolucaoCliente}};
    if (origem == QLatin1String("DE"))
        return {{kItemNotaDevolucao}};
    if (origem == QLatin1String("NS")) {
        std::vector<FonteItem> r = fontesItem(QStringLiteral("F"));
        for (const char* o : {"A", "DE"})
            for (const FonteItem& f : fontesItem(QString::fromLatin1(o)))
                r.push_back(f);
        return r;
    }
    if (origem == QLatin1String("NE")) {
        std::vector<FonteItem> r = fontesItem(QStringLiteral("ES"));
        for (const char* o : {"FE", "DS"})
            for (const FonteItem& f : fontesItem(QString::fromLatin1(o)))
                r.push_back(f);
        return r;
    }
    return {};
}

// An origin kept on the NF-e row that stands for all the sources of its side.
bool origemArmazenada(const QString& origem)
{
    return origem == QLatin1String("NS") || origem == QLatin1String("NE");
}

// The NF-e of a source note: kept under the note's own origin, or under the origin of its
// side, as this installation keeps its outgoing and incoming NF-e.
QVariant nfeDaNota(oracle::Connection& connection, const QVariant& sequencialNota, const QString& origem)
{
    const QString lado = origemDeSaida(origem) ? QStringLiteral("NS") : QStringLiteral("NE");
    const QVariant id = scalar(connection,
                               "SELECT MIN(ID_NOTA_FISCAL) FROM TALVO_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA = ?1 "
                               "AND ORIGEM IN (?2, ?3)",
                               {sequencialNota, origem, lado});
    if (id.isNull())
        throw oracle::makeError(20001, "Nota fiscal eletrônica da nota " + texto(sequencialNota) + " (origem " +
                                           origem.toStdString() + ") não encontrada.");
    return id;
}

} // namespace

void registerPkgItemNota(oracle::Registry& registry)
{
    registry.addProcedure("TALVO_NFE.PKG_NOTA_FISCAL.GERAR_NFE", [](oracle::CallContext& c, QVariantList& a) {
        const QVariant sequencial = a.value(0);
        const QString origem = a.value(1).toString().trimmed().toUpper();
        if (sequencial.isNull())
            return;
        const bool saida = origemDeSaida(origem);
        if (!saida && !origemDeEntrada(origem))
            throw oracle::makeError(20001, "Origem de nota fiscal desconhecida: " + origem.toStdString() + ".");
        const QVariant idNota = nfeDaNota(c.connection, sequencial, origem);
        auto fonte = c.connection.prepare(saida ? kCabecalhoSaida : kCabecalhoEntrada);
        fonte->bind(1, sequencial);
        if (!fonte->step())
            throw oracle::makeError(20001, "Nota de origem " + texto(sequencial) + " (origem " + origem.toStdString() +
                                               ") não encontrada.");
        const QVariant entidade = fonte->value(0);
        const QVariant nome = scalar(c.connection, "SELECT NOME FROM TALVO_VEN.ENTIDADE WHERE ID_ENTIDADE = ?1", {entidade});
        executa(c.connection,
                "UPDATE TALVO_NFE.NOTA_FISCAL SET ID_ENTIDADE_DEST = ?2, NOME_DEST = ?3, SEQUENCIAL_TRANSPORTADORA = ?4, "
                "CATEGORIA = ?5, VALOR_TOTAL = ?6, DATA_SAIDA_ENTRADA = ?7 WHERE ID_NOTA_FISCAL = ?1",
                {idNota, entidade, nome, fonte->value(1), fonte->value(2), fonte->value(3), fonte->value(4)});
        // The lines come again, item by item, from GERAR_ITEM_NFE.
        if (a.value(2).toInt() == 1 && !fontesItem(origem).empty())
            executa(c.connection, "DELETE FROM TALVO_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = ?1", {idNota});
    });
    registry.setParameterNames("TALVO_NFE.PKG_NOTA_FISCAL.GERAR_NFE", {"P_SEQUENCIAL_NOTA", "P_ORIGEM", "P_REGERAR"});

    registry.addProcedure("TALVO_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE", [](oracle::CallContext& c, QVariantList& a) {
        const QVariant item = a.value(0);
        const QString origem = a.value(1).toString().trimmed().toUpper();
        const std::vector<FonteItem> fontes = fontesItem(origem);
        if (fontes.empty())
            throw oracle::makeError(20001, "Origem de nota fiscal desconhecida: " + origem.toStdString() + ".");
        for (const FonteItem& f : fontes) {
            auto fonte = c.connection.prepare(f.sql);
            fonte->bind(1, item);
            if (!fonte->step())
                continue;
            QVariantList v;
            for (int i = 0; i < 17; ++i)
                v << fonte->value(i);
            // an item of this number in another source, of a note without such an NF-e
            if (origemArmazenada(origem)
                && scalar(c.connection, "SELECT MIN(ID_NOTA_FISCAL) FROM TALVO_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA = ?1 "
                                        "AND ORIGEM = ?2", {v[0], origem}).isNull())
                continue;
            const QVariant idNota = nfeDaNota(c.connection, v[0], origem);
            // Regenerating one item alone replaces its line rather than adding a second.
            if (f.linhaAnterior && a.value(2).toInt() == 1) {
                const QVariant anterior = scalar(c.connection, f.linhaAnterior, {item});
                if (!anterior.isNull())
                    executa(c.connection, "DELETE FROM TALVO_NFE.ITEM_NOTA WHERE ID_ITEM_NOTA = ?1", {anterior});
            }
            const QVariant idLinha = scalar(c.connection, "SELECT TALVO_NFE.SQ_ITEM_NOTA.NEXTVAL FROM DUAL");
            executa(c.connection,
                    "INSERT INTO TALVO_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, CODIGO_MATERIAL, "
                    "DESCRICAO, UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CFOP, CST_ICMS, ALIQUOTA_ICMS, "
                    "ALIQUOTA_REDUCAO, BASE_CALCULO_ICMS, VALOR_ICMS, CODIGO_NCM, CST_PIS, CST_COFINS) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18)",
                    {idLinha, idNota, v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13],
                     v[14], v[15], v[16]});
            if (f.vinculo)
                executa(c.connection, f.vinculo, {item, idLinha});
            return;
        }
        throw oracle::makeError(20001, "Item " + texto(item) + " da origem " + origem.toStdString() + " não encontrado.");
    });
    registry.setParameterNames("TALVO_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE", {"P_ID_ITEM", "P_ORIGEM", "P_REGERAR"});
}

} // namespace talvo::database
