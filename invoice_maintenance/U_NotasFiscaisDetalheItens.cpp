// The invoice detail window's item lists: the four item datasets with their update
// statements, the stored totals, the opening of a row in its item window, the checks
// before an item row is posted and what follows its post.

#include "invoice_maintenance/U_NotasFiscaisDetalhe.h"
#include "invoice_maintenance/U_NotasFiscaisAvulsasItensDetalhe.h"
#include "invoice_maintenance/U_NotasFiscaisDevolucaoItensDetalhe.h"
#include "invoice_maintenance/U_NotasFiscaisFaturamentoItensDetalhe.h"
#include "invoice_maintenance/U_NotasFiscaisGadoItensDetalhe.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "invoice_maintenance/Componentes.h"
#include "invoice_maintenance/ItensNotaFiscal.h"
#include "invoice_maintenance/U_NotasFiscais.h"
#include "platform/format/DateTime.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/PesquisaNotaAvulsa.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>
#include <map>

namespace talvo::invoice_maintenance {

using standalone_invoice::AbreConsulta;

// Returns the slot itself, not a copy, so a caller may put another factory in place for one kind
// of list. The change counts from the next run of criaJanelasItens, which asks for the factory at
// that moment; a window that already made its item windows keeps them, because it stores the
// pointers and does not come back here.
FabricaItemNotaFiscal& FabricaItensNotaFiscal(ListaItensNota lista)
{
    // Built at the first call and shared by every detail window of the process. The lambdas create
    // nothing by themselves: an item window comes into being when its factory is called with the
    // detail window it will work for.
    static std::map<ListaItensNota, FabricaItemNotaFiscal> fabricas{
        {ListaItensNota::Faturamento,
         [](TF_NotasFiscaisDetalhe* d) -> TF_ItemNotaFiscalDetalhe* { return new TF_NotasFiscaisFaturamentoItensDetalhe(d); }},
        {ListaItensNota::Devolucao,
         [](TF_NotasFiscaisDetalhe* d) -> TF_ItemNotaFiscalDetalhe* { return new TF_NotasFiscaisDevolucaoItensDetalhe(d); }},
        {ListaItensNota::Avulsa,
         [](TF_NotasFiscaisDetalhe* d) -> TF_ItemNotaFiscalDetalhe* { return new TF_NotasFiscaisAvulsasItensDetalhe(d); }},
        {ListaItensNota::Gado,
         [](TF_NotasFiscaisDetalhe* d) -> TF_ItemNotaFiscalDetalhe* { return new TF_NotasFiscaisGadoItensDetalhe(d); }},
    };
    // operator[] adds an empty factory for a kind the table lacks, so the reference is valid for
    // any value of the enumeration. criaJanelasItens tests for that emptiness and leaves the
    // window pointer null, which abreItem in turn accepts.
    return fabricas[lista];
}

namespace {

// Serves both as the field name in the header's MainTable and as the parameter name in the sale,
// service and totals statements, so the two must stay spelled alike. The return and cattle
// statements take ID_NOTA_DEVOLUCAO instead.
const QString kNota = QStringLiteral("SEQUENCIAL_NOTA_SAIDA");

// Edit and insert both count; browsing or closed does not. notificaDief uses this to ignore
// changes that come from moving between rows, and atualizaPesosCabecalho to learn whether the
// header is already open for editing before it opens and posts an edit of its own.
bool editando(const db::DataSet& d)
{
    return d.State() == db::dsEdit || d.State() == db::dsInsert;
}

// For columns the statements are bound to supply: callers use the result without testing it, so a
// column dropped or renamed in a statement has to be followed through its uses here. formata below
// takes the tolerant way with FindField instead.
db::Field* campo(db::DataSet& d, const char* nome)
{
    return d.FieldByName(QString::fromLatin1(nome));
}

// Display formats of the fields a list has; the others are left alone.
void formata(db::DataSet& d, const char* formato, std::initializer_list<const char*> campos)
{
    // A name the dataset lacks is skipped silently, so a column renamed in a statement loses its
    // format without any message. If a field is named in two calls, the later format stays.
    for (const char* c : campos)
        if (db::Field* f = d.FindField(QString::fromLatin1(c)))
            f->SetDisplayFormat(QString::fromLatin1(formato));
}

// Columns of a sale item read as they are stored.
const char* const kColunasSaida[] = {
    "ID_ITEM_SAIDA_PRODUTO", "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_PRODUTO", "SEQUENCIAL_ITEM_PEDIDO", "VALOR_UNITARIO",
    "VALOR_UNITARIO_PAUTA", "TIPO_UNIDADE_MEDIDA", "SEQUENCIAL_CONTA_CORRENTE", "DESCONTO", "PESO",
    "CODIGO_NATUREZA_OPERACAO", "ALIQUOTA_ICMS", "ALIQUOTA_IPI", "ALIQUOTA_REDUCAO", "BASE_CALCULO",
    "CODIGO_SITUACAO_TRIBUTARIA", "SITUACAO_TRIBUTARIA_ICMS", "BASE_CALCULO_ICMS", "MODALIDADE_BASE_CALCULO",
    "ALIQUOTA_ICMS_NFE", "VALOR_ICMS_NFE", "AGREGA_IPI_BASE_ICMS", "MODALIDADE_BASE_CALCULO_ST", "BASE_CALCULO_ST",
    "ALIQUOTA_ICMS_ST", "VALOR_ICMS_ST", "ANULACAO_PROPORCIONAL", "SITUACAO_TRIBUTARIA_IPI", "BASE_CALCULO_IPI",
    "ALIQUOTA_IPI_NFE", "VALOR_IPI_NFE", "SITUACAO_TRIBUTARIA_PIS", "BASE_CALCULO_PIS", "ALIQUOTA_PIS", "VALOR_PIS_NFE",
    "SITUACAO_TRIBUTARIA_COFINS", "BASE_CALCULO_COFINS", "ALIQUOTA_COFINS", "VALOR_COFINS_NFE",
    "ID_NATUREZA_RECEITA_PIS_COFINS", "FRETE", "BASE_CALCULO_ICMS_UF_DESTINO", "ALIQ_ICMS_INTERNA_UF_DESTINO",
    "PERCENTUAL_COMBATE_POBREZA", "PERCENTUAL_ICMS_INTER_PART", "ALIQUOTA_ICMS_INTER", "VALOR_ICMS_INTER_UF_DESTINO",
    "VALOR_ICMS_INTER_UF_REM", "VALOR_COMBATE_POBREZA", "VALOR_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO",
    "ALIQUOTA_RED_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "OPERACAO_ST_DIEF", "ICMS_DIFERIDO",
    "FORMA_CALCULO_DIFAL", "ALIQUOTA_DESONERACAO", "VALOR_DESONERACAO", "MOTIVO_DESONERACAO_ICMS",
    "COD_AJUSTE_ICMS_DESONERADO", "POSSUI_RESOLUCAO_ICMS_SEFAZ", "CODIGO_UNIDADE_MEDIDA", "PERCENTUAL_DESTINO",
    "ID_ITEM_NOTA", "FORMATO_ICMS_ST_RETIDO", "ALIQ_INT_REDUCAO_DEST_DIFAL",
};

// Single-phase fuel columns: null reads 0 (the reduction reason 9).
const char* const kMonofasicos[] = {"PERCENTUAL_INDICE_MISTURA", "QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN",
                                    "VICMSMONOOP", "VICMSMONODIF", "QBCMONORET", "ADREMICMSRET", "VICMSMONORET"};

// One part of the sale item statement. `quantidade` and `base` are the quantity shown
// and the weight or quantity the value is taken on.
QStringList parteItemSaida(const QString& quantidade, const QString& bruto, const QString& valorTotal,
                           const QString& descricao, const QString& condicao)
{
    // The order of this list matters: kColunasSaida comes first and starts with
    // ID_ITEM_SAIDA_PRODUTO, and the "ORDER BY 1" in sqlItemSaida sorts by whatever stands first.
    // A column put before it would change the order of the grid.
    QStringList colunas;
    // The prefix is needed because joined tables carry columns of the same name;
    // SEQUENCIAL_NOTA_SAIDA, for one, exists in both the item and the invoice and would be
    // ambiguous without it.
    for (const char* c : kColunasSaida)
        colunas << QStringLiteral("I.") + QLatin1String(c);
    // Read under another name than the stored one. sqlGravaItemSaida maps it back with
    // ALIQUOTA_REDUCAO_ST = :ALIQUOTA_REDUCAO_ICMS_ST, so renaming the alias means changing both
    // statements and the format list.
    colunas << QStringLiteral("I.ALIQUOTA_REDUCAO_ST ALIQUOTA_REDUCAO_ICMS_ST");
    // arg replaces both marks with the same name, so QBCMONORET becomes "NVL(I.QBCMONORET, 0)
    // QBCMONORET": the field keeps its plain name and the update statement can bind it directly.
    for (const char* c : kMonofasicos)
        colunas << QStringLiteral("NVL(I.%1, 0) %1").arg(QLatin1String(c));
    colunas << QStringLiteral("NVL(I.MOTREDADREM, 9) MOTREDADREM");
    // PRECO_NOTA_FISCAL prefers the stored TOTAL_ITEM when it is neither null nor zero. Otherwise
    // it rounds `bruto`: to whole units when the configured country is 5860 and the invoice's
    // index is the national currency, else to two places. A gross of 1234.56 thus shows as 1235 in
    // the first case and 1234.56 in the second. The final arg applies to this last literal alone
    // and fills both of its marks.
    colunas << quantidade + QStringLiteral(" QUANTIDADE") << valorTotal + QStringLiteral(" VALOR_TOTAL")
            << QStringLiteral("DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'Unidade', 'Peso') DESCRICAO_TIPO_UNIDADE")
            << QStringLiteral("NVL(I.CODIGO_NCM, INF.CODIGO_NCM) CODIGO_NCM")
            << QStringLiteral("NO.NOME NATUREZA_OPERACAO") << QStringLiteral("NO.OPERACAO")
            << QStringLiteral("NO.TIPO_NATUREZA")
            << QStringLiteral("ST.CODIGO_TIPO_TRIBUTACAO CODIGO_TIPO_TRIBUTACAO_ICMS")
            << QStringLiteral("ST.DESCRICAO DESCRICAO_SITUACAO_ICMS") << QStringLiteral("SI.DESCRICAO DESCRICAO_SITUACAO_IPI")
            << QStringLiteral("SP.DESCRICAO DESCRICAO_SITUACAO_PIS") << QStringLiteral("SC.DESCRICAO DESCRICAO_SITUACAO_COFINS")
            << QStringLiteral("NR.CODIGO_NATUREZA_RECEITA") << QStringLiteral("NR.DESCRICAO DESCRICAO_NATUREZA_RECEITA")
            << descricao + QStringLiteral(" DESCRICAO_PRODUTO") << QStringLiteral("P.CODIGO_PRODUTO")
            << QStringLiteral("P.ESPECIE_VOLUME") << QStringLiteral("P.MARCA") << QStringLiteral("P.CODIGO_PRODUTO_ANP")
            << QStringLiteral("CASE WHEN NVL(I.TOTAL_ITEM, 0) <> 0 THEN I.TOTAL_ITEM"
                              " WHEN C.CODIGO_PAIS_EMPRESA = 5860 AND N.CODIGO_INDICE = C.MOEDA_NACIONAL THEN ROUND(%1, 0)"
                              " ELSE ROUND(%1, 2) END PRECO_NOTA_FISCAL")
                   .arg(bruto);
    // The product join is inner, so an item without its product row is not listed; the other joins
    // are outer, so a missing tax situation, nature or revenue nature only leaves its description
    // null. CONFIG_TALVO is joined on 1 = 1 and counts on having a single row: two would list
    // every item twice. The PIS/COFINS table is joined twice, once for each tax. `condicao` is
    // glued to the WHERE and must be empty or start with " AND".
    return {
        QStringLiteral("SELECT /*PRG #6753*/ ") + colunas.join(QStringLiteral(",\n       ")),
        QStringLiteral("  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I"),
        QStringLiteral(" INNER JOIN TALVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  LEFT JOIN TALVO_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  LEFT JOIN TALVO_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO"),
        QStringLiteral("  LEFT JOIN TALVO_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA"),
        QStringLiteral("  LEFT JOIN TALVO_FIS.SITUACAO_TRIBUTARIA_IPI SI ON SI.CODIGO_SITUACAO_IPI = I.SITUACAO_TRIBUTARIA_IPI"),
        QStringLiteral("  LEFT JOIN TALVO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP ON SP.CODIGO_SITUACAO_PIS_COFINS = I.SITUACAO_TRIBUTARIA_PIS"),
        QStringLiteral("  LEFT JOIN TALVO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SC ON SC.CODIGO_SITUACAO_PIS_COFINS = I.SITUACAO_TRIBUTARIA_COFINS"),
        QStringLiteral("  LEFT JOIN TALVO_FIS.NATUREZA_RECEITA_PIS_COFINS NR ON NR.ID_NATUREZA_RECEITA_PIS_COFINS = I.ID_NATUREZA_RECEITA_PIS_COFINS"),
        QStringLiteral("  LEFT JOIN TALVO_NFE.ITEM_NOTA INF ON INF.ID_ITEM_NOTA = I.ID_ITEM_NOTA"),
        QStringLiteral("  LEFT JOIN TALVO.CONFIG_TALVO C ON 1 = 1"),
        QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA") + condicao,
    };
}

// `sobre` is an SQL expression, not a value, and may be a whole subquery as in the lots branch.
// The discount is a percentage taken off the unit price before the multiplication, and the
// rounding comes last: 3 units at 10.00 with 5 % off give 3 * (10 - 0.50) = 28.50. A null discount
// makes the whole amount null, as SQL arithmetic does.
QString valorDescontado(const QString& sobre)
{
    return QStringLiteral("round( (%1 * (i.valor_unitario - (i.valor_unitario * (i.desconto/100)) )) ,2)").arg(sobre);
}

// Value after discount of an item without lots: type 'P' is charged on its weight, any other type
// on its quantity. An item of type 'P' weighing 12.5 at 8.00 with 10 % off gives 90.00, whatever
// its quantity says.
const QString kValorSemLotes = QStringLiteral("CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN ") + valorDescontado(QStringLiteral("i.peso"))
                             + QStringLiteral(" ELSE ") + valorDescontado(QStringLiteral("i.quantidade")) + QStringLiteral(" END");
// Gross amount, before any discount and unrounded, since parteItemSaida rounds it. Type 'U' takes
// the quantity; other types take the weight when the unit of measure is KG or null, and the
// quantity for any other unit. The item of 12.5 kg at 8.00 gives 100 here, while its discounted
// value above is 90.00.
const QString kBrutoSemLotes = QStringLiteral(
    "(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE"
    " WHEN NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG') = 'KG' THEN I.PESO ELSE I.QUANTIDADE END * I.VALOR_UNITARIO)");
const QString kPesoLotes = QStringLiteral(
    "(SELECT SUM(L.PESO) FROM TALVO_VEN.ITEM_SAIDA_PRODUTO_LOTE L WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)");
// Used once as it is and once under NOT, so the two halves of the union in sqlItemSaida split the
// items between them: every item falls in exactly one half.
const QString kTemLotes = QStringLiteral(
    "EXISTS (SELECT 1 FROM TALVO_VEN.ITEM_SAIDA_PRODUTO_LOTE L WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)");

} // namespace

// Gives the text of the sale item list in one of two forms. Both return the same columns, so the
// grid, the formats and the update statement work unchanged when escolheItens swaps one for the
// other.
static QStringList sqlItemSaida(bool simplificada)
{
    if (simplificada) {
        // The short form ignores lots altogether, so an item with lots is shown by its own
        // quantity and weight, and prefers the product's invoicing description, falling back to
        // the ordinary one when that is null.
        QStringList sql = parteItemSaida(QStringLiteral("I.QUANTIDADE"), kBrutoSemLotes, kValorSemLotes,
                                         QStringLiteral("NVL(P.DESCRICAO_FATURAMENTO, P.DESCRICAO)"), QString());
        // Position 1 is ID_ITEM_SAIDA_PRODUTO, the first name in kColunasSaida.
        sql << QStringLiteral(" ORDER BY 1");
        return sql;
    }
    // First half of the long form: items without lots, valued on their own quantity or weight.
    QStringList sql = parteItemSaida(QStringLiteral("I.QUANTIDADE"), kBrutoSemLotes, kValorSemLotes,
                                     QStringLiteral("P.DESCRICAO"), QStringLiteral(" AND NOT ") + kTemLotes);
    // UNION ALL is enough because the EXISTS condition and its negation cannot both hold for one
    // item, so no duplicates arise. Both halves come from parteItemSaida, which keeps their
    // columns equal in number and order, as a union requires. Both use the same parameter name, so
    // setting SEQUENCIAL_NOTA_SAIDA once serves the two.
    sql << QStringLiteral(" UNION ALL");
    // Second half: items with lots, where the sum of the lot weights stands for the quantity
    // whatever the item's unit type. Lots of 10.5 and 9.5 at 3.00 with 10 % off show quantity 20,
    // a gross of 60 and a value of 54.00.
    sql << parteItemSaida(kPesoLotes, QStringLiteral("(") + kPesoLotes + QStringLiteral(" * I.VALOR_UNITARIO)"),
                          valorDescontado(kPesoLotes), QStringLiteral("P.DESCRICAO"), QStringLiteral(" AND ") + kTemLotes);
    // A sort on a union applies to the whole result and must be given by position or output name,
    // so it comes after both halves and orders them as one list.
    sql << QStringLiteral(" ORDER BY 1");
    return sql;
}

namespace {

// "coluna = :parametro" lines of an update statement.
QString atribuicoes(std::initializer_list<std::pair<const char*, const char*>> pares, const QStringList& simples)
{
    // Builds the body of a SET clause: first the columns bound to a parameter of their own name,
    // then the pairs, whose right side is copied as it stands and so must bring its own colon or
    // function. "PESO" gives "PESO = :PESO"; the pair {"MOTREDADREM", "NVL(:MOTREDADREM, 9)"}
    // gives "MOTREDADREM = NVL(:MOTREDADREM, 9)". A column must not be in both lists, since Oracle
    // refuses a column set twice.
    QStringList out;
    for (const QString& c : simples)
        out << QStringLiteral("%1 = :%1").arg(c);
    for (const auto& [coluna, valor] : pares)
        out << QStringLiteral("%1 = %2").arg(QLatin1String(coluna), QLatin1String(valor));
    return out.join(QStringLiteral(",\n       "));
}

// Inside the window class the member lista() hides this function, so column lists are put together
// in free functions such as the statement builders.
QStringList lista(std::initializer_list<const char*> nomes)
{
    QStringList out;
    for (const char* n : nomes)
        out << QString::fromLatin1(n);
    return out;
}

// Shared by the sale and service update statements, so a name added here must be a column of both
// tables and a field of both lists. MOTREDADREM is left out because those statements write it
// through NVL, and naming it twice in a SET is an error. PERCENTUAL_DESTINO travels here although
// kMonofasicos does not read it: both selects fetch it with their plain columns.
const QStringList kMonofasicosGravados = lista({"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "VICMSMONOOP",
                                                "VICMSMONODIF", "QBCMONORET", "ADREMICMSRET", "VICMSMONORET",
                                                "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO"});
// Same names in the sale and service tables, hence one list for both. The return table uses its
// own DIFAL_ names and lists them in sqlGravaItemDevolucao.
const QStringList kDifal = lista({"BASE_CALCULO_ICMS_UF_DESTINO", "ALIQ_ICMS_INTERNA_UF_DESTINO",
                                  "PERCENTUAL_COMBATE_POBREZA", "PERCENTUAL_ICMS_INTER_PART", "ALIQUOTA_ICMS_INTER",
                                  "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_ICMS_INTER_UF_REM", "VALOR_COMBATE_POBREZA"});
const QStringList kStRetido = lista({"VALOR_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO",
                                     "ALIQUOTA_ICMS_ST_RETIDO"});
const QStringList kDesoneracao = lista({"ALIQUOTA_DESONERACAO", "VALOR_DESONERACAO", "MOTIVO_DESONERACAO_ICMS",
                                        "COD_AJUSTE_ICMS_DESONERADO"});

} // namespace

// Counterpart of sqlItemSaida: every parameter is a field name of that list. Some fields are read
// but not written, among them DESCONTO, FRETE, BASE_CALCULO and CODIGO_UNIDADE_MEDIDA, so a change
// to one of those in the dataset is gone after the list is opened again.
static QStringList sqlGravaItemSaida()
{
    QStringList colunas = lista({"SEQUENCIAL_PRODUTO", "QUANTIDADE", "VALOR_UNITARIO", "TIPO_UNIDADE_MEDIDA", "PESO",
                                 "VALOR_UNITARIO_PAUTA", "CODIGO_NATUREZA_OPERACAO", "ALIQUOTA_ICMS", "ALIQUOTA_REDUCAO",
                                 "ALIQUOTA_IPI", "BASE_CALCULO_ICMS", "MODALIDADE_BASE_CALCULO", "ALIQUOTA_ICMS_NFE",
                                 "VALOR_ICMS_NFE", "MODALIDADE_BASE_CALCULO_ST", "BASE_CALCULO_ST", "ALIQUOTA_ICMS_ST",
                                 "VALOR_ICMS_ST", "SITUACAO_TRIBUTARIA_IPI", "BASE_CALCULO_IPI", "ALIQUOTA_IPI_NFE",
                                 "VALOR_IPI_NFE", "SITUACAO_TRIBUTARIA_PIS", "BASE_CALCULO_PIS", "ALIQUOTA_PIS",
                                 "VALOR_PIS_NFE", "BASE_CALCULO_COFINS", "ALIQUOTA_COFINS", "VALOR_COFINS_NFE",
                                 "CODIGO_NCM", "ID_NATUREZA_RECEITA_PIS_COFINS", "ANULACAO_PROPORCIONAL",
                                 "OPERACAO_ST_DIEF", "ICMS_DIFERIDO", "FORMA_CALCULO_DIFAL",
                                 "FORMATO_ICMS_ST_RETIDO", "ALIQ_INT_REDUCAO_DEST_DIFAL"});
    colunas << kDifal << kStRetido << kDesoneracao << kMonofasicosGravados;
    // The pairs are the columns that do not take the field of their own name.
    // CODIGO_SITUACAO_TRIBUTARIA and SITUACAO_TRIBUTARIA_ICMS both receive the ICMS situation, and
    // the COFINS situation receives the PIS one, so setting either of the dependent fields in the
    // dataset has no effect on what is stored. The row is found by the item id under its OLD_
    // name.
    return {
        QStringLiteral("update /*PRG #6753*/ talvo_ven.item_saida_produto"),
        QStringLiteral("   set ")
            + atribuicoes({{"ALIQUOTA_REDUCAO_ST", ":ALIQUOTA_REDUCAO_ICMS_ST"},
                           {"CODIGO_SITUACAO_TRIBUTARIA", ":SITUACAO_TRIBUTARIA_ICMS"},
                           {"SITUACAO_TRIBUTARIA_ICMS", ":SITUACAO_TRIBUTARIA_ICMS"},
                           {"SITUACAO_TRIBUTARIA_COFINS", ":SITUACAO_TRIBUTARIA_PIS"},
                           {"MOTREDADREM", "NVL(:MOTREDADREM, 9)"}},
                          colunas),
        QStringLiteral(" where id_item_saida_produto = :OLD_ID_ITEM_SAIDA_PRODUTO"),
    };
}

// Service items have no product join to satisfy: product, unit, nature and tax tables are all
// joined outer, so an item typed freely, without product or unit, is still listed.
static QStringList sqlItemServico()
{
    QStringList colunas;
    for (const char* c :
         {"SEQUENCIAL_ITEM_NOTA_SERVICO", "SEQUENCIAL_NOTA_SAIDA", "CONTADOR", "QUANTIDADE", "PESO", "VALOR_UNITARIO",
          "VALOR_UNITARIO_PAUTA", "VALOR_TOTAL", "INSS", "IRRF", "ISS", "IPI", "ICMS", "CODIGO_UNIDADE_MEDIDA",
          "CODIGO_PRODUTO", "DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "DESPESAS_ACESSORIAS", "IPI_VALOR",
          "CODIGO_NATUREZA_OPERACAO", "CODIGO_MATERIAL", "ID_ESPECIE_GADO", "CODIGO_SITUACAO_TRIBUTARIA",
          "REDUCAO_BASE_ICMS", "BASE_CALCULO_ICMS", "MODALIDADE_ICMS", "VALOR_ICMS_NFE", "MODALIDADE_ICMS_ST",
          "BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST", "BASE_ICMS_ST_MANUAL",
          "VALOR_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO",
          "SITUACAO_TRIBUTARIA_IPI", "BASE_CALCULO_IPI", "ALIQUOTA_IPI_NFE", "VALOR_IPI_NFE", "SITUACAO_TRIBUTARIA_PIS",
          "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "SITUACAO_TRIBUTARIA_COFINS",
          "BASE_CALCULO_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE", "ID_NATUREZA_RECEITA_PIS_COFINS",
          "BASE_CALCULO_ICMS_UF_DESTINO", "ALIQ_ICMS_INTERNA_UF_DESTINO", "PERCENTUAL_COMBATE_POBREZA",
          "PERCENTUAL_ICMS_INTER_PART", "ALIQUOTA_ICMS_INTER", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_ICMS_INTER_UF_REM",
          "VALOR_COMBATE_POBREZA", "OPERACAO_ST_DIEF", "FORMA_CALCULO_DIFAL", "ALIQUOTA_DESONERACAO",
          "VALOR_DESONERACAO", "MOTIVO_DESONERACAO_ICMS", "COD_AJUSTE_ICMS_DESONERADO", "QBCMONORETEN",
          "ADREMICMSRETEN", "VICMSMONORETEN", "VICMSMONOOP", "VICMSMONODIF", "QBCMONORET", "ADREMICMSRET",
          "VICMSMONORET", "PERCENTUAL_DESTINO", "SEQUENCIAL_PRODUTO", "ID_ITEM_NOTA", "ALIQ_INT_REDUCAO_DEST_DIFAL"})
        colunas << QStringLiteral("I.") + QLatin1String(c);
    // These fields differ from the stored columns. DESCRICAO is cut to 200 characters, which the
    // update statement allows for. TIPO reads 'M' for any item that has a cattle species, whatever
    // is stored. ALIQUOTA_ICMS_NFE falls back to the older ICMS rate when null, and CODIGO_NCM to
    // the one on the linked electronic invoice item; once a row is saved, the value shown becomes
    // the item's own.
    colunas << QStringLiteral("SUBSTR(I.DESCRICAO, 1, 200) DESCRICAO")
            << QStringLiteral("CASE WHEN I.ID_ESPECIE_GADO IS NOT NULL THEN 'M' ELSE I.TIPO END TIPO")
            << QStringLiteral("NVL(I.ALIQUOTA_ICMS_NFE, I.ICMS) ALIQUOTA_ICMS_NFE")
            << QStringLiteral("NVL(I.CODIGO_NCM, INF.CODIGO_NCM) CODIGO_NCM");
    // Null and zero look the same after this, so the item window and the checks before the post
    // deal with a plain number, and a save turns a stored null into 0 in these columns.
    for (const char* c : {"ICMS_DIFERIDO", "POSSUI_RESOLUCAO_ICMS_SEFAZ", "PERCENTUAL_INDICE_MISTURA", "BASE_ICMS_MANUAL"})
        colunas << QStringLiteral("NVL(I.%1, 0) %1").arg(QLatin1String(c));
    colunas << QStringLiteral("NVL(I.MOTREDADREM, 9) MOTREDADREM") << QStringLiteral("UM.DESCRICAO UNIDADE_MEDIDA")
            << QStringLiteral("ST.CODIGO_TIPO_TRIBUTACAO CODIGO_TIPO_TRIBUTACAO_ICMS")
            << QStringLiteral("ST.DESCRICAO DESCRICAO_SITUACAO_ICMS") << QStringLiteral("SI.DESCRICAO DESCRICAO_SITUACAO_IPI")
            << QStringLiteral("SP.DESCRICAO DESCRICAO_SITUACAO_PIS") << QStringLiteral("SC.DESCRICAO DESCRICAO_SITUACAO_COFINS")
            << QStringLiteral("NR.CODIGO_NATUREZA_RECEITA") << QStringLiteral("NR.DESCRICAO DESCRICAO_NATUREZA_RECEITA")
            << QStringLiteral("P.CODIGO_PRODUTO_ANP") << QStringLiteral("NO.NOME DESCRICAO_NATUREZA_OPERACAO")
            << QStringLiteral("NO.OPERACAO") << QStringLiteral("NO.TIPO_NATUREZA");
    // CONTADOR gives the order of the lines; the id after it keeps the order stable when two lines
    // have the same counter or none.
    return {
        QStringLiteral("SELECT /*PRG #6753*/ ") + colunas.join(QStringLiteral(",\n       ")),
        QStringLiteral("  FROM TALVO_MAT.ITEM_NOTA_SERVICO I"),
        QStringLiteral("  LEFT JOIN TALVO_MAT.UNIDADE_MEDIDA UM ON UM.CODIGO_UNIDADE_MEDIDA = I.CODIGO_UNIDADE_MEDIDA"),
        QStringLiteral("  LEFT JOIN TALVO_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA"),
        QStringLiteral("  LEFT JOIN TALVO_FIS.SITUACAO_TRIBUTARIA_IPI SI ON SI.CODIGO_SITUACAO_IPI = I.SITUACAO_TRIBUTARIA_IPI"),
        QStringLiteral("  LEFT JOIN TALVO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP ON SP.CODIGO_SITUACAO_PIS_COFINS = I.SITUACAO_TRIBUTARIA_PIS"),
        QStringLiteral("  LEFT JOIN TALVO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SC ON SC.CODIGO_SITUACAO_PIS_COFINS = I.SITUACAO_TRIBUTARIA_COFINS"),
        QStringLiteral("  LEFT JOIN TALVO_FIS.NATUREZA_RECEITA_PIS_COFINS NR ON NR.ID_NATUREZA_RECEITA_PIS_COFINS = I.ID_NATUREZA_RECEITA_PIS_COFINS"),
        QStringLiteral("  LEFT JOIN TALVO_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO"),
        QStringLiteral("  LEFT JOIN TALVO_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO"),
        QStringLiteral("  LEFT JOIN TALVO_NFE.ITEM_NOTA INF ON INF.ID_ITEM_NOTA = I.ID_ITEM_NOTA"),
        QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" ORDER BY I.CONTADOR, I.SEQUENCIAL_ITEM_NOTA_SERVICO"),
    };
}

// Counterpart of sqlItemServico. ICMS and IPI are not independent values here:
// Q_Item_ServicoBeforePost has just copied the electronic invoice rates into them.
static QStringList sqlGravaItemServico()
{
    QStringList colunas = lista({"CODIGO_PRODUTO", "CODIGO_UNIDADE_MEDIDA", "CODIGO_SITUACAO_TRIBUTARIA",
                                 "SITUACAO_TRIBUTARIA_IPI", "QUANTIDADE", "PESO", "VALOR_UNITARIO", "VALOR_TOTAL",
                                 "DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "IPI_VALOR", "VALOR_UNITARIO_PAUTA",
                                 "CODIGO_NATUREZA_OPERACAO", "CODIGO_MATERIAL", "BASE_CALCULO_ICMS", "ALIQUOTA_ICMS_NFE",
                                 "MODALIDADE_ICMS", "VALOR_ICMS_NFE", "MODALIDADE_ICMS_ST", "BASE_CALCULO_ICMS_ST",
                                 "ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST", "BASE_ICMS_ST_MANUAL",
                                 "BASE_CALCULO_IPI", "ALIQUOTA_IPI_NFE", "VALOR_IPI_NFE", "SITUACAO_TRIBUTARIA_PIS",
                                 "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "BASE_CALCULO_COFINS",
                                 "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE", "DESPESAS_ACESSORIAS", "CODIGO_NCM",
                                 "ID_NATUREZA_RECEITA_PIS_COFINS", "OPERACAO_ST_DIEF", "ICMS_DIFERIDO",
                                 "FORMA_CALCULO_DIFAL", "BASE_ICMS_MANUAL", "ALIQ_INT_REDUCAO_DEST_DIFAL"});
    // The four groups are the same ones the sale statement appends, which works because both
    // tables name these columns alike.
    colunas << kDifal << kStRetido << kDesoneracao << kMonofasicosGravados;
    // DECODE treats two nulls as equal, so a null description left alone stays null, and a stored
    // text of 350 characters survives a save in which its first 200 were not touched. Once the
    // shown text differs from the one read, the shown text replaces the stored one entirely. The
    // NVL pairs store 0 (or 9 for the reduction reason) where the row holds null.
    return {
        QStringLiteral("update /*PRG #6753*/ talvo_mat.item_nota_servico"),
        QStringLiteral("   set ")
            + atribuicoes({// The list shows 200 characters: a description left as it was keeps its whole text.
                           {"DESCRICAO", "DECODE(:DESCRICAO, :OLD_DESCRICAO, DESCRICAO, :DESCRICAO)"},
                           {"INSS", "NVL(:INSS, 0)"}, {"IRRF", "NVL(:IRRF, 0)"}, {"ISS", "NVL(:ISS, 0)"},
                           {"IPI", "NVL(:IPI, 0)"}, {"ICMS", "NVL(:ICMS, 0)"},
                           {"REDUCAO_BASE_ICMS", "NVL(:REDUCAO_BASE_ICMS, 0)"},
                           {"POSSUI_RESOLUCAO_ICMS_SEFAZ", "NVL(:POSSUI_RESOLUCAO_ICMS_SEFAZ, 0)"},
                           {"MOTREDADREM", "NVL(:MOTREDADREM, 9)"},
                           {"SITUACAO_TRIBUTARIA_COFINS", ":SITUACAO_TRIBUTARIA_PIS"}},
                          colunas),
        QStringLiteral(" where sequencial_item_nota_servico = :OLD_SEQUENCIAL_ITEM_NOTA_SERVICO"),
    };
}

// Reads the view for what the grid shows and joins the base table by item id for what the view is
// supplemented with. The NCM with its fallback gets the name NCM because V.* already brings
// CODIGO_NCM; the window's post handler copies one into the other. The last two columns use MIN
// subqueries rather than a join, so a material tied to several products still gives one row; the
// two minimums need not come from the same product. The join to the typed unit is inner: an item
// without it is not listed.
static QStringList sqlItemDevolucao()
{
    return {
        QStringLiteral("SELECT /*PRG #6753*/ V.*, UM.DESCRICAO UNIDADE_MEDIDA, NO.NOME DESCRICAO_NATUREZA_OPERACAO,"),
        QStringLiteral("       ST.DESCRICAO DESCRICAO_SITUACAO_ICMS, SI.DESCRICAO DESCRICAO_SITUACAO_IPI,"),
        QStringLiteral("       SP.DESCRICAO DESCRICAO_SITUACAO_PIS, SC.DESCRICAO DESCRICAO_SITUACAO_COFINS,"),
        QStringLiteral("       ST.CODIGO_TIPO_TRIBUTACAO CODIGO_TIPO_TRIBUTACAO_ICMS, NVL(V.CODIGO_NCM, INF.CODIGO_NCM) NCM,"),
        QStringLiteral("       V.BASE_CALCULO_PIS BASE_CALCULO_PIS_DESTACADO, V.BASE_CALCULO_COFINS BASE_CALCULO_COFINS_DESTACADO,"),
        QStringLiteral("       SP.POSSUI_EXCECAO_BASE_PIS_COFINS, SP.DEDUZ_ICMS_BASE_PIS, SP.DEDUZ_ICMS_BASE_COFINS,"),
        QStringLiteral("       SP.DEDUZ_FECP_BASE_PIS, SP.DEDUZ_FECP_BASE_COFINS,"),
        // What the item window and its tax calculations read besides the list's columns.
        QStringLiteral("       V.CODIGO_SITUACAO_TRIBUTARIA SITUACAO_TRIBUTARIA_ICMS, IT.ST_NOTA_ENTRADA_PIS_COFINS,"),
        QStringLiteral("       NO.OPERACAO, NO.TIPO_NATUREZA,"),
        QStringLiteral("       NVL(IT.DESTACA_IPI_BASE_CALCULO_ICMS, 0) DESTACA_IPI_BASE_CALCULO_ICMS, NVL(IT.VALOR_FRETE, 0) VALOR_FRETE,"),
        QStringLiteral("       NVL(IT.DESPESAS_ACESSORIAS, 0) DESPESAS_ACESSORIAS, IT.ID_ENTRADA_NOTA_DEVOLUCAO,"),
        QStringLiteral("       NVL(IT.VALOR_MERCADORIA, 0) VALOR_MERCADORIA, NVL(IT.QBCMONORETEN, 0) QBCMONORETEN,"),
        QStringLiteral("       NVL(IT.ADREMICMSRETEN, 0) ADREMICMSRETEN, NVL(IT.VICMSMONORETEN, 0) VICMSMONORETEN,"),
        QStringLiteral("       NVL(IT.MOTREDADREM, 9) MOTREDADREM, NVL(IT.QBCMONORET, 0) QBCMONORET, NVL(IT.ADREMICMSRET, 0) ADREMICMSRET,"),
        QStringLiteral("       NVL(IT.VICMSMONORET, 0) VICMSMONORET, NVL(IT.VICMSMONOOP, 0) VICMSMONOOP, NVL(IT.VICMSMONODIF, 0) VICMSMONODIF,"),
        QStringLiteral("       NVL(IT.PERCENTUAL_INDICE_MISTURA, 0) PERCENTUAL_INDICE_MISTURA,"),
        QStringLiteral("       (SELECT MIN(P.CODIGO_PRODUTO_ANP) FROM TALVO_VEN.PRODUTO P WHERE P.CODIGO_MATERIAL = V.CODIGO_MATERIAL) CODIGO_PRODUTO_ANP,"),
        QStringLiteral("       (SELECT MIN(P.ID_CLASSIFICACAO_FISCAL) FROM TALVO_VEN.PRODUTO P WHERE P.CODIGO_MATERIAL = V.CODIGO_MATERIAL) ID_CLASSIFICACAO_FISCAL"),
        QStringLiteral("  FROM TALVO_MAT.V_ITEM_NOTA_DEVOLUCAO V"),
        QStringLiteral("  JOIN TALVO_MAT.ITEM_NOTA_DEVOLUCAO IT ON IT.ID_ITEM = V.ID_ITEM_NOTA_DEVOLUCAO"),
        QStringLiteral(" INNER JOIN TALVO_MAT.UNIDADE_MEDIDA UM ON UM.CODIGO_UNIDADE_MEDIDA = V.CODIGO_UNIDADE_DIGITADA"),
        QStringLiteral("  LEFT JOIN TALVO_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = V.CODIGO_NATUREZA_DEVOLUCAO"),
        QStringLiteral("  LEFT JOIN TALVO_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = V.CODIGO_SITUACAO_TRIBUTARIA"),
        QStringLiteral("  LEFT JOIN TALVO_FIS.SITUACAO_TRIBUTARIA_IPI SI ON SI.CODIGO_SITUACAO_IPI = V.SITUACAO_TRIBUTARIA_IPI"),
        QStringLiteral("  LEFT JOIN TALVO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP ON SP.CODIGO_SITUACAO_PIS_COFINS = V.SITUACAO_TRIBUTARIA_PIS"),
        QStringLiteral("  LEFT JOIN TALVO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SC ON SC.CODIGO_SITUACAO_PIS_COFINS = V.SITUACAO_TRIBUTARIA_COFINS"),
        QStringLiteral("  LEFT JOIN TALVO_NFE.ITEM_NOTA INF ON INF.ID_ITEM_NOTA = V.ID_ITEM_NOTA"),
        QStringLiteral(" WHERE V.ID_NOTA_DEVOLUCAO = :ID_NOTA_DEVOLUCAO"),
        QStringLiteral(" ORDER BY V.ID_ITEM_NOTA_DEVOLUCAO"),
    };
}

// The select reads through the view while this writes to the base table, whose column names differ
// in part. Adding an editable field means checking both names: an equal one goes in this list, a
// different one among the pairs below.
static QStringList sqlGravaItemDevolucao()
{
    const QStringList colunas = QStringList{lista({"CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "CODIGO_UNIDADE_DIGITADA",
                                                   "QUANTIDADE_DIGITADA", "QUANTIDADE", "VALOR_UNITARIO",
                                                   "CODIGO_SITUACAO_TRIBUTARIA", "MODALIDADE_BASE_CALCULO",
                                                   "MODALIDADE_BASE_CALCULO_ST", "ALIQUOTA_ICMS_ST", "VALOR_ICMS_ST",
                                                   "SITUACAO_TRIBUTARIA_IPI", "BASE_CALCULO_IPI", "SITUACAO_TRIBUTARIA_PIS",
                                                   "BASE_CALCULO_PIS", "ALIQUOTA_PIS", "BASE_CALCULO_COFINS",
                                                   "ALIQUOTA_COFINS", "CODIGO_NCM", "DIFAL_BASE_ICMS_DESTINO",
                                                   "DIFAL_ALIQUOTA_ICMS_DESTINO", "DIFAL_VALOR_ICMS_DESTINO",
                                                   "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "DIFAL_PERCENTUAL_PARTILHA",
                                                   "DIFAL_PERCENTUAL_POBREZA", "DIFAL_VALOR_COMBATE_POBREZA",
                                                   "DIFAL_VALOR_ICMS_INICIO", "DIFAL_ALIQUOTA_INTERESTADUAL",
                                                   "OPERACAO_ST_DIEF", "ICMS_DIFERIDO", "FORMA_CALCULO_DIFAL",
                                                   // What the item window edits besides.
                                                   "VALOR_ICMS_DESTACADO_NFE", "ST_NOTA_ENTRADA_PIS_COFINS",
                                                   "PERCENTUAL_DESTINO", "QBCMONORETEN", "ADREMICMSRETEN",
                                                   "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET", "VICMSMONORET",
                                                   "VICMSMONOOP", "VICMSMONODIF", "PERCENTUAL_INDICE_MISTURA"})};
    // Left is the table's column, right the field of the list: ALIQUOTA_ICMS_NFE on screen is
    // stored in ALIQUOTA_ICMS, CODIGO_NATUREZA_DEVOLUCAO in CODIGO_NATUREZA_OPERACAO. The COFINS
    // situation again takes the PIS one. The key is ID_ITEM in the table and
    // ID_ITEM_NOTA_DEVOLUCAO in the list.
    return {
        QStringLiteral("update /*PRG #6753*/ TALVO_MAT.ITEM_NOTA_DEVOLUCAO"),
        QStringLiteral("   set ")
            + atribuicoes({{"BASE_CALCULO", ":BASE_CALCULO_ICMS"}, {"ALIQUOTA_ICMS", ":ALIQUOTA_ICMS_NFE"},
                           {"ALIQUOTA_REDUCAO", ":REDUCAO_BASE_ICMS"}, {"VALOR_ICMS", ":VALOR_ICMS_NFE"},
                           {"BASE_CALCULO_ST", ":BASE_CALCULO_ICMS_ST"}, {"ALIQUOTA_REDUCAO_ST", ":REDUCAO_BASE_ICMS_ST"},
                           {"ALIQUOTA_IPI", ":ALIQUOTA_IPI_NFE"}, {"VALOR_IPI", ":VALOR_IPI_NFE"},
                           {"VALOR_PIS", ":VALOR_PIS_NFE"}, {"VALOR_COFINS", ":VALOR_COFINS_NFE"},
                           {"SITUACAO_TRIBUTARIA_COFINS", ":SITUACAO_TRIBUTARIA_PIS"},
                           {"CODIGO_NATUREZA_OPERACAO", ":CODIGO_NATUREZA_DEVOLUCAO"},
                           {"GERA_ESTORNO_DEBITO_INDEVIDO", "NVL(:GERA_ESTORNO_DEBITO_INDEVIDO, 0)"},
                           {"MOTREDADREM", "NVL(:MOTREDADREM, 9)"},
                           {"PERC_MERCADORIA_DEVOLVIDA", "NVL(:PERC_MERCADORIA_DEVOLVIDA, 0)"},
                           {"VALOR_IPI_DEVOLVIDO", "NVL(:VALOR_IPI_DEVOLVIDO, 0)"}},
                          colunas),
        QStringLiteral(" where ID_ITEM = :OLD_ID_ITEM_NOTA_DEVOLUCAO"),
    };
}

// Each cattle return item is paired with the service item of the outgoing invoice that has the
// same description. The join is outer, so without a match the INS columns,
// SEQUENCIAL_ITEM_NOTA_SERVICO among them, are null; with two service items of equal description
// the cattle item appears twice. CFOP is the nature on the cattle item, while
// CODIGO_NATUREZA_OPERACAO is the one on the service item.
static QStringList sqlItemGado()
{
    return {
        QStringLiteral("SELECT /*PRG #6753*/ G.ID_ITEM ID_ITEM_NOTA_DEVOLUCAO, E.SEQUENCIAL_NOTA_DEVOLUCAO ID_NOTA_DEVOLUCAO,"),
        QStringLiteral("       E.SEQUENCIAL_NOTA_ENTRADA, G.DESCRICAO, G.VALOR_UNITARIO, G.VALOR_TOTAL, G.CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("       UM.DESCRICAO UNIDADE_MEDIDA, NE.NOTA_ENTRADA, G.QUANTIDADE, G.CODIGO_NATUREZA_OPERACAO CFOP,"),
        QStringLiteral("       G.SITUACAO_TRIBUTARIA_ICMS, G.MODALIDADE_BASE_CALCULO, G.BASE_CALCULO, G.ALIQUOTA_ICMS,"),
        QStringLiteral("       G.ALIQUOTA_REDUCAO, G.VALOR_ICMS, G.MODALIDADE_BASE_CALCULO_ST, G.BASE_CALCULO_ST,"),
        QStringLiteral("       G.ALIQUOTA_ICMS_ST, G.VALOR_ICMS_ST, G.SITUACAO_TRIBUTARIA_IPI, G.BASE_CALCULO_IPI, G.ALIQUOTA_IPI,"),
        QStringLiteral("       G.VALOR_IPI, G.SITUACAO_TRIBUTARIA_PIS, G.BASE_CALCULO_PIS, G.ALIQUOTA_PIS, G.VALOR_PIS,"),
        QStringLiteral("       G.SITUACAO_TRIBUTARIA_COFINS, G.BASE_CALCULO_COFINS, G.ALIQUOTA_COFINS, G.VALOR_COFINS,"),
        QStringLiteral("       INS.SEQUENCIAL_ITEM_NOTA_SERVICO, INS.SEQUENCIAL_NOTA_SAIDA, INS.CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("       NO.NOME DESCRICAO_NATUREZA_OPERACAO, ST.DESCRICAO DESCRICAO_SITUACAO_ICMS,"),
        QStringLiteral("       SI.DESCRICAO DESCRICAO_SITUACAO_IPI"),
        QStringLiteral("  FROM TALVO_PEC.ITEM_NOTA_DEVOLUCAO G"),
        QStringLiteral(" INNER JOIN TALVO_MAT.ENTRADA_NOTA_DEVOLUCAO E ON E.SEQUENCIAL_NOTA_DEVOLUCAO = G.SEQUENCIAL_NOTA_DEVOLUCAO"),
        QStringLiteral("       AND E.SEQUENCIAL_NOTA_ENTRADA = G.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral(" INNER JOIN TALVO_MAT.UNIDADE_MEDIDA UM ON UM.CODIGO_UNIDADE_MEDIDA = G.CODIGO_UNIDADE_MEDIDA"),
        QStringLiteral(" INNER JOIN TALVO_MAT.NOTA_DEVOLUCAO D ON D.SEQUENCIAL_NOTA_DEVOLUCAO = E.SEQUENCIAL_NOTA_DEVOLUCAO"),
        QStringLiteral("  LEFT JOIN TALVO_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  LEFT JOIN TALVO_MAT.ITEM_NOTA_SERVICO INS ON INS.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("       AND INS.DESCRICAO = G.DESCRICAO"),
        QStringLiteral("  LEFT JOIN TALVO_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = INS.CODIGO_NATUREZA_OPERACAO"),
        QStringLiteral("  LEFT JOIN TALVO_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = G.SITUACAO_TRIBUTARIA_ICMS"),
        QStringLiteral("  LEFT JOIN TALVO_FIS.SITUACAO_TRIBUTARIA_IPI SI ON SI.CODIGO_SITUACAO_IPI = G.SITUACAO_TRIBUTARIA_IPI"),
        QStringLiteral(" WHERE E.SEQUENCIAL_NOTA_DEVOLUCAO = :ID_NOTA_DEVOLUCAO"),
        QStringLiteral(" ORDER BY G.ID_ITEM"),
    };
}

// Seven columns, each bound to the field of its own name, so the list of pairs is empty. The tax
// amounts the list reads are not written from here. ID_ITEM is matched through the alias the
// select gives it, ID_ITEM_NOTA_DEVOLUCAO.
static QStringList sqlGravaItemGado()
{
    return {
        QStringLiteral("update /*PRG #6753*/ TALVO_PEC.ITEM_NOTA_DEVOLUCAO"),
        QStringLiteral("   set ") + atribuicoes({}, lista({"DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "QUANTIDADE", "VALOR_UNITARIO",
                                                         "VALOR_TOTAL", "SITUACAO_TRIBUTARIA_ICMS", "SITUACAO_TRIBUTARIA_IPI"})),
        QStringLiteral(" where ID_ITEM = :OLD_ID_ITEM_NOTA_DEVOLUCAO"),
    };
}

namespace {

// Turns on cached updates, so a Post stays in memory until ApplyUpdates sends the row through this
// statement; the sale, service and return lists do that in their AfterPost handlers. Only the
// modify statement is filled in: these datasets have no text here for inserting or deleting a row.
db::UpdateSQL* atualizacao(QObject* dono, const char* nome, db::Query* q, const QStringList& sql)
{
    auto* u = new db::UpdateSQL(dono);
    u->setObjectName(QString::fromLatin1(nome));
    u->ModifySQL().setLines(sql);
    q->SetCachedUpdates(true);
    q->SetUpdateObject(u);
    return u;
}

dataaware::DataSource* fonteDe(QObject* dono, const char* nome, db::DataSet* d)
{
    auto* s = new dataaware::DataSource(dono);
    s->setObjectName(QString::fromLatin1(nome));
    s->SetDataSet(d);
    return s;
}

} // namespace

// Creates the item datasets, pages and hidden menu entries without opening any query; escolheItens
// opens the one the invoice needs. PageControl1 with TbCorpoNota, DBEditTotalProdutos inside its
// parent's layout, and PopupMenu1 must exist before this runs. Within it the order counts too: the
// data sources are copied into the page table further down, so they have to be made first.
void TF_NotasFiscaisDetalhe::criaItens()
{
    Q_Item_Saida = novaConsulta(this, "Q_Item_Saida", {});
    // A starting text. escolheItens sets the form fitting the line of business each time an
    // invoicing invoice is shown.
    Q_Item_Saida->SQL().setLines(sqlItemSaida(false));
    Upd_Item_Saida = atualizacao(this, "Upd_Item_Saida", Q_Item_Saida, sqlGravaItemSaida());
    // Formats are given after every opening, so they also hold when the statement has been
    // exchanged in between. Unit prices show eight decimals because they are multiplied by
    // quantities; amounts show two.
    Q_Item_Saida->AfterOpen = [](db::DataSet& d) {
        formata(d, ",0.00000000", {"VALOR_UNITARIO"});
        formata(d, ",0.000", {"QUANTIDADE", "CODIGO_NATUREZA_OPERACAO"});
        formata(d, ",0.0000", {"ALIQUOTA_REDUCAO", "ALIQUOTA_REDUCAO_ICMS_ST", "ANULACAO_PROPORCIONAL", "ALIQUOTA_ICMS_NFE",
                               "ALIQUOTA_PIS", "ALIQUOTA_COFINS", "ALIQUOTA_RED_ICMS_ST_RETIDO", "ADREMICMSRETEN",
                               "ADREMICMSRET"});
        formata(d, ",0.00", {"VALOR_UNITARIO_PAUTA", "DESCONTO", "VALOR_TOTAL", "PRECO_NOTA_FISCAL", "ALIQUOTA_ICMS",
                             "ALIQUOTA_IPI", "BASE_CALCULO", "BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "BASE_CALCULO_ST",
                             "ALIQUOTA_ICMS_ST", "VALOR_ICMS_ST", "BASE_CALCULO_IPI", "ALIQUOTA_IPI_NFE", "VALOR_IPI_NFE",
                             "BASE_CALCULO_PIS", "VALOR_PIS_NFE", "BASE_CALCULO_COFINS", "VALOR_COFINS_NFE", "FRETE",
                             "BASE_CALCULO_ICMS_UF_DESTINO", "ALIQ_ICMS_INTERNA_UF_DESTINO", "PERCENTUAL_COMBATE_POBREZA",
                             "PERCENTUAL_ICMS_INTER_PART", "ALIQUOTA_ICMS_INTER", "VALOR_ICMS_INTER_UF_DESTINO",
                             "VALOR_ICMS_INTER_UF_REM", "VALOR_COMBATE_POBREZA", "VALOR_ICMS_ST_RETIDO",
                             "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ICMS_DIFERIDO",
                             "ALIQUOTA_DESONERACAO", "VALOR_DESONERACAO", "PERCENTUAL_DESTINO", "QBCMONORETEN",
                             "VICMSMONORETEN", "VICMSMONOOP", "VICMSMONODIF", "QBCMONORET", "VICMSMONORET",
                             "PERCENTUAL_INDICE_MISTURA"});
    };
    // The handler before the post derives and checks, and an Abort in it stops the post, so
    // nothing reaches the handler after it, where the row is written and the tax summary rebuilt.
    // The service and return datasets below are wired the same way.
    Q_Item_Saida->BeforePost = [this](db::DataSet& d) { Q_Item_SaidaBeforePost(d); };
    Q_Item_Saida->AfterPost = [this](db::DataSet& d) { Q_Item_SaidaAfterPost(d); };
    DS_Item_Saida = fonteDe(this, "DS_Item_Saida", Q_Item_Saida);

    Q_Item_Servico = novaConsulta(this, "Q_Item_Servico", {});
    Q_Item_Servico->SQL().setLines(sqlItemServico());
    Upd_Item_Servico = atualizacao(this, "Upd_Item_Servico", Q_Item_Servico, sqlGravaItemServico());
    Q_Item_Servico->AfterOpen = [](db::DataSet& d) {
        formata(d, "##,###,##0.00", {"QUANTIDADE", "VALOR_UNITARIO_PAUTA", "VALOR_TOTAL", "PESO"});
        formata(d, "##,###,##0.00000000", {"VALOR_UNITARIO"});
        formata(d, "##0.00", {"INSS", "ISS", "IRRF", "IPI"});
        formata(d, "##0.0000", {"ICMS", "REDUCAO_BASE_ICMS"});
        formata(d, ",0.0000", {"ALIQUOTA_ICMS_NFE", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS",
                               "ADREMICMSRETEN", "ADREMICMSRET"});
        formata(d, ",0.00", {"DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "IPI_VALOR", "BASE_CALCULO_ICMS", "VALOR_ICMS_NFE",
                             "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "ALIQUOTA_ICMS_ST",
                             "BASE_CALCULO_IPI", "ALIQUOTA_IPI_NFE", "VALOR_IPI_NFE", "BASE_CALCULO_PIS", "VALOR_PIS_NFE",
                             "BASE_CALCULO_COFINS", "VALOR_COFINS_NFE", "DESPESAS_ACESSORIAS",
                             "BASE_CALCULO_ICMS_UF_DESTINO", "ALIQ_ICMS_INTERNA_UF_DESTINO", "PERCENTUAL_COMBATE_POBREZA",
                             "PERCENTUAL_ICMS_INTER_PART", "ALIQUOTA_ICMS_INTER", "VALOR_ICMS_INTER_UF_DESTINO",
                             "VALOR_ICMS_INTER_UF_REM", "VALOR_COMBATE_POBREZA", "ICMS_DIFERIDO", "ALIQUOTA_DESONERACAO",
                             "VALOR_DESONERACAO", "QBCMONORETEN", "VICMSMONORETEN", "VICMSMONOOP", "VICMSMONODIF",
                             "QBCMONORET", "VICMSMONORET"});
    };
    Q_Item_Servico->BeforePost = [this](db::DataSet& d) { Q_Item_ServicoBeforePost(d); };
    Q_Item_Servico->AfterPost = [this](db::DataSet& d) { Q_Item_ServicoAfterPost(d); };
    DS_Item_Servico = fonteDe(this, "DS_Item_Servico", Q_Item_Servico);
    // Bound controls do not start an edit of the service item by being typed into; the row has to
    // be put in edit explicitly, as happens on the way through its item window.
    DS_Item_Servico->SetAutoEdit(false);

    Q_Item_Devolucao = novaConsulta(this, "Q_Item_Devolucao", {});
    Q_Item_Devolucao->SQL().setLines(sqlItemDevolucao());
    Upd_Item_Devolucao = atualizacao(this, "Upd_Item_Devolucao", Q_Item_Devolucao, sqlGravaItemDevolucao());
    Q_Item_Devolucao->AfterOpen = [](db::DataSet& d) {
        formata(d, "##,###,##0.00", {"QUANTIDADE", "QUANTIDADE_DIGITADA", "VALOR_TOTAL"});
        formata(d, "##,###,##0.00000000", {"VALOR_UNITARIO"});
        formata(d, "##0.0000", {"REDUCAO_BASE_ICMS"});
        formata(d, ",0.0000", {"ALIQUOTA_ICMS_NFE", "ALIQUOTA_PIS", "ALIQUOTA_COFINS", "PERCENTUAL_DESTINO"});
        formata(d, "###,###,##0.00", {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_COMBATE_POBREZA",
                                      "DIFAL_VALOR_ICMS_INICIO"});
        formata(d, "#0.00", {"DIFAL_ALIQUOTA_ICMS_DESTINO", "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "DIFAL_PERCENTUAL_PARTILHA",
                             "DIFAL_PERCENTUAL_POBREZA", "DIFAL_ALIQUOTA_INTERESTADUAL"});
        formata(d, ",0.00", {"BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST",
                             "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST", "BASE_CALCULO_IPI", "ALIQUOTA_IPI_NFE",
                             "VALOR_IPI_NFE", "BASE_CALCULO_PIS", "VALOR_PIS_NFE", "BASE_CALCULO_COFINS",
                             "VALOR_COFINS_NFE", "BASE_CALCULO_PIS_DESTACADO", "BASE_CALCULO_COFINS_DESTACADO",
                             "ICMS_DIFERIDO", "VALOR_ICMS_DESTACADO_NFE", "PERC_MERCADORIA_DEVOLVIDA",
                             "VALOR_IPI_DEVOLVIDO"});
    };
    Q_Item_Devolucao->BeforePost = [this](db::DataSet& d) { Q_Item_DevolucaoBeforePost(d); };
    Q_Item_Devolucao->AfterPost = [this](db::DataSet& d) { Q_Item_DevolucaoAfterPost(d); };
    DS_Item_Devolucao = fonteDe(this, "DS_Item_Devolucao", Q_Item_Devolucao);

    // The cattle dataset gets a handler after the post but none before it, so the deferred ICMS,
    // ICMS-ST and NCM checks of the other kinds are not attached to it here.
    Q_Item_Gado = novaConsulta(this, "Q_Item_Gado", {});
    Q_Item_Gado->SQL().setLines(sqlItemGado());
    Upd_Item_Gado = atualizacao(this, "Upd_Item_Gado", Q_Item_Gado, sqlGravaItemGado());
    Q_Item_Gado->AfterOpen = [](db::DataSet& d) {
        formata(d, "##,###,##0.00", {"QUANTIDADE", "VALOR_TOTAL"});
        formata(d, "##,###,##0.00000000", {"VALOR_UNITARIO"});
    };
    Q_Item_Gado->AfterPost = [this](db::DataSet& d) { Q_Item_GadoAfterPost(d); };
    DS_Item_Gado = fonteDe(this, "DS_Item_Gado", Q_Item_Gado);

    // The state comes from the stored invoice, not from the header on screen. That is one reason
    // B_Modifica_ServicoClick saves a header being edited before it opens the item: otherwise
    // Q_Item_ServicoBeforePost would compare the nature of operation with the state as it was
    // before the change.
    Q_UF = novaConsulta(this, "Q_UF", {"SELECT uf uf_cliente_fornecedor FROM talvo_mat.nota_saida n",
                                       " WHERE n.sequencial_nota_saida = :sequencial_nota_saida"});
    // Discounts of type 'ES' do not count in the sum, and neither do rows without a type, because
    // a null never satisfies <>. With one 'ES' row of 10 and one of another type of 25 the total
    // is 25; with no rows it is 0. Like the two totals beside it, this is the stored state.
    Q_Totais = novaConsulta(this, "Q_Totais", {
        "SELECT /*PRG #6753*/ N.TOTAL_PRODUTOS, N.VALOR_TOTAL TOTAL_NOTA,",
        "       NVL((SELECT SUM(D.VALOR) FROM TALVO_MAT.Nota_Saida_Desconto D",
        "             WHERE D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND D.TIPO <> 'ES'), 0) TOTAL_DESCONTOS",
        "  FROM TALVO_MAT.NOTA_SAIDA N",
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
    });
    Q_Totais->AfterOpen = [](db::DataSet& d) {
        formata(d, ",0.00", {"TOTAL_PRODUTOS", "TOTAL_NOTA", "TOTAL_DESCONTOS"});
    };
    DS_Totais = fonteDe(this, "DS_Totais", Q_Totais);
    // The whole list of codes: a long one is shown, never cut.
    QValidarUNMedida = novaConsulta(this, "QValidarUNMedida", {
        "SELECT /*PRG #6753*/ REPLACE(WM_CONCAT(MATERIAL.CODIGO_MATERIAL), ',', ';') CODIGOS",
        "  FROM TALVO_MAT.ITEM_NOTA_DEVOLUCAO I",
        " INNER JOIN TALVO_MAT.ENTRADA_NOTA_DEVOLUCAO E ON E.SEQUENCIAL_NOTA_DEVOLUCAO = I.SEQUENCIAL_NOTA_DEVOLUCAO",
        "       AND E.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA",
        " INNER JOIN TALVO_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA",
        "       AND IE.CODIGO_MATERIAL = I.CODIGO_MATERIAL AND IE.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO",
        " INNER JOIN TALVO_MAT.MATERIAL MATERIAL ON MATERIAL.CODIGO_MATERIAL = I.CODIGO_MATERIAL",
        "  LEFT JOIN TALVO_VEN.PRODUTO P ON P.CODIGO_MATERIAL = MATERIAL.CODIGO_MATERIAL",
        " WHERE E.SEQUENCIAL_NOTA_DEVOLUCAO = :ID_NOTA_DEVOLUCAO",
        "   AND NVL(P.QUANTIDADE_CAIXA, 1) = 1",
        "   AND P.CODIGO_UNIDADE_MEDIDA <> MATERIAL.CODIGO_UNIDADE_MEDIDA",
    });

    // The four pages, each with its grid, its "&Modifica" and the stored products total.
    struct Pagina {
        // A reference to the window's own member, as are `grade` and `botao`: the loop below
        // creates the widgets through these and so fills tbItensAvulsa, DBGridItemServico,
        // B_Modifica_Servico and their fellows. Before the loop those pointers have no usable
        // value.
        QWidget*& pagina;
        const char* nome;
        // Held by value, unlike the widgets, so it takes what the member holds when the table is
        // built. The four data sources must therefore be created above it.
        dataaware::DataSource* fonte;
        dataaware::TDBGrid*& grade;
        const char* nomeGrade;
        dataaware::TSpeedButton*& botao;
        const char* nomeBotao;
        std::vector<dataaware::ColumnSpec> colunas;
        // Called by both the button and a double click, through copies the loop makes, since the
        // table itself is gone when criaItens returns.
        std::function<void()> modifica;
    };
    // The order of the entries is the order of the tabs. Since one of the four is visible at a
    // time, that order is not seen by the user.
    Pagina paginas[] = {
        {tbItensAvulsa, "tbItensAvulsa", DS_Item_Servico, DBGridItemServico, "DBGridItemServico", B_Modifica_Servico,
         "B_Modifica_Servico",
         {{"DESCRICAO", "Descrição"}, {"QUANTIDADE", "Quantidade"}, {"PESO", "Peso"}, {"VALOR_UNITARIO", "Valor Unitário"},
          {"VALOR_UNITARIO_PAUTA", "Valor Unit. Pauta"}, {"VALOR_TOTAL", "Valor Total"}, {"CODIGO_NATUREZA_OPERACAO", "CFOP"},
          {"INSS", "INSS"}, {"IRRF", "IRRF"}, {"ISS", "ISS"}, {"IPI", "IPI"}, {"ICMS", "ICMS"},
          {"REDUCAO_BASE_ICMS", "Redução"}},
         [this] { B_Modifica_ServicoClick(this); }},
        {tbItensFaturamento, "tbItensFaturamento", DS_Item_Saida, DBGridItemSaida, "DBGridItemSaida", B_Modifica_Saida,
         "B_Modifica_Saida",
         {{"CODIGO_PRODUTO", "Produto"}, {"DESCRICAO_PRODUTO", "Descrição"}, {"QUANTIDADE", "Qtde"}, {"PESO", "Peso"},
          {"DESCRICAO_TIPO_UNIDADE", "Unidade"}, {"VALOR_UNITARIO", "Valor Unitário"},
          {"VALOR_UNITARIO_PAUTA", "Valor Unit. Pauta"}, {"DESCONTO", "Desc. (%)"}, {"VALOR_TOTAL", "Valor Total"},
          {"CODIGO_NATUREZA_OPERACAO", "CFOP"}, {"ALIQUOTA_ICMS", "Alíquota ICMS"}, {"ALIQUOTA_IPI", "Alíquota IPI"},
          {"ALIQUOTA_REDUCAO", "Alíquota Redução"}, {"BASE_CALCULO", "Base Cálculo"}},
         [this] { B_Modifica_SaidaClick(this); }},
        {tbItensDevolucao, "tbItensDevolucao", DS_Item_Devolucao, DBGridItemDevolucao, "DBGridItemDevolucao",
         B_Modifica_Devolucao, "B_Modifica_Devolucao",
         {{"NOTA_ENTRADA", "Nota Entrada"}, {"CODIGO_MATERIAL", "Material"}, {"NOME_MATERIAL", "Nome"},
          {"CODIGO_ALMOXARIFADO", "Almox."}, {"QUANTIDADE_DIGITADA", "Quantidade"}, {"CODIGO_UNIDADE_DIGITADA", "Und."},
          {"QUANTIDADE", "Qtd. Principal"}, {"CODIGO_UNIDADE_MEDIDA", "Und."}, {"VALOR_UNITARIO", "Valor Unitário"},
          {"VALOR_TOTAL", "Valor Total"}},
         [this] { B_Modifica_DevolucaoClick(this); }},
        {tbItensGado, "tbItensGado", DS_Item_Gado, DBGridItemGado, "DBGridItemGado", B_Modifica_Gado, "B_Modifica_Gado",
         {{"NOTA_ENTRADA", "Nota Entrada"}, {"DESCRICAO", "Descrição"}, {"QUANTIDADE", "Quantidade"},
          {"CODIGO_UNIDADE_MEDIDA", "Und."}, {"VALOR_UNITARIO", "Valor Unitário"}, {"VALOR_TOTAL", "Valor Total"}},
         [this] { B_Modifica_GadoClick(this); }},
    };
    // The item pages go directly after the invoice body. With the body at index 0 they take 1 to 4
    // and the pages that stood after it move to 5 and on, so code should find a page with indexOf,
    // as escolheItens does, and not by a fixed number.
    int posicao = PageControl1->indexOf(TbCorpoNota) + 1;
    for (Pagina& p : paginas) {
        p.pagina = new QWidget;
        p.pagina->setObjectName(QString::fromLatin1(p.nome));
        auto* l = new QVBoxLayout(p.pagina);
        p.grade = new dataaware::TDBGrid(p.pagina);
        p.grade->setObjectName(QString::fromLatin1(p.nomeGrade));
        p.grade->SetDataSource(p.fonte);
        // The grid only selects a row. All changes go through the item window, which works on this
        // same dataset, so the checks before the post have a window to return the user to.
        p.grade->SetReadOnly(true);
        p.grade->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize
                            | dataaware::dgRowSelect
                            | dataaware::dgAlwaysShowSelection);
        p.grade->SetColumns(p.colunas);
        l->addWidget(p.grade, 1);
        auto* rodape = new QHBoxLayout;
        p.botao = new dataaware::TSpeedButton(QString::fromLatin1(p.nomeBotao), QStringLiteral("&Modifica"), QString(),
                                              p.pagina);
        // These three are copied because the handlers outlive both the loop variable and the
        // `paginas` array; capturing `p` by reference would leave them with dangling references.
        auto modifica = p.modifica;
        dataaware::TSpeedButton* botao = p.botao;
        dataaware::DataSource* fonte = p.fonte;
        p.botao->OnClick = [modifica](QObject*) { modifica(); };
        // Tests the dataset directly: a list that was not opened, or that has no rows, has nothing
        // to modify, and the double click is then ignored.
        p.grade->OnDblClick = [modifica, fonte](QObject*) {
            if (fonte->DataSet()->Active() && !fonte->DataSet()->IsEmpty())
                modifica();
        };
        // The grid's menu: "Modifica" (Enter) acts only when the button does; the
        // other two entries are hidden.
        auto* menu = new dataaware::TPopupMenu(QString::fromLatin1(p.nomeGrade) + QStringLiteral("_Menu"), p.grade);
        auto* adiciona = menu->add(new dataaware::TMenuItem(QStringLiteral("Adiciona1"), QStringLiteral("Adiciona"),
                                                            QKeySequence(), menu));
        auto* item = menu->add(new dataaware::TMenuItem(QStringLiteral("Modifica1"), QStringLiteral("Modifica"),
                                                        QKeySequence(Qt::Key_Return), menu));
        auto* exclui = menu->add(new dataaware::TMenuItem(QStringLiteral("Exclui1"), QStringLiteral("Exclui"),
                                                          QKeySequence(), menu));
        adiciona->setVisible(false);
        exclui->setVisible(false);
        // The button's enabled state, set by escolheItens from whether the list has rows, decides
        // here as well, so Enter in an empty list does nothing.
        item->OnClick = [botao](QObject*) {
            if (botao->isEnabled())
                botao->Click();
        };
        framework::FrameworkForm::SetControlPopupMenu(p.grade, menu);
        rodape->addWidget(p.botao);
        rodape->addStretch(1);
        rodape->addWidget(new QLabel(QStringLiteral("Total Produtos"), p.pagina));
        // Each page has its own read-only copy of the total, all bound to the single row of
        // Q_Totais. The name is made from the page, for example tbItensGado_Total. The temporary
        // that holds the name lives to the end of this statement, which is long enough for the
        // call.
        auto* total = campoNumero(p.pagina, (QString::fromLatin1(p.nome) + QStringLiteral("_Total")).toLatin1().constData(),
                                  DS_Totais, "TOTAL_PRODUTOS", 2);
        total->SetReadOnly(true);
        rodape->addWidget(total);
        l->addLayout(rodape);
        // All four tabs carry the same caption and start hidden, so whichever one escolheItens
        // reveals looks to the user like the one "Itens" page.
        PageControl1->insertTab(posicao, p.pagina, QStringLiteral("&Itens"));
        PageControl1->setTabVisible(posicao, false);
        ++posicao;
    }

    // "Descontos" among the invoice's totals: the stored sum at the showing.
    if (auto* grade = qobject_cast<QGridLayout*>(DBEditTotalProdutos->parentWidget()->layout())) {
        // Runs only when the total field sits in a grid layout, where the label and the field take
        // the second row. With another kind of layout DBEditDescontos is not created, so changing
        // the layout of that group affects this field.
        DBEditDescontos = campoNumero(DBEditTotalProdutos->parentWidget(), "DBEditDescontos", DS_Totais, "TOTAL_DESCONTOS", 2);
        DBEditDescontos->SetReadOnly(true);
        grade->addWidget(new QLabel(QStringLiteral("Descontos"), DBEditTotalProdutos->parentWidget()), 1, 0);
        grade->addWidget(DBEditDescontos, 1, 1);
    }

    // The window's hidden entries: only "&Itens" does something.
    Itens1 = PopupMenu1->add(new dataaware::TMenuItem(QStringLiteral("Itens1"), QStringLiteral("&Itens"),
                                                      QKeySequence(Qt::ALT | Qt::Key_I), PopupMenu1));
    Transporte1 = PopupMenu1->add(new dataaware::TMenuItem(QStringLiteral("Transporte1"), QStringLiteral("Trans&porte"),
                                                           QKeySequence(Qt::ALT | Qt::Key_P), PopupMenu1));
    Valores1 = PopupMenu1->add(new dataaware::TMenuItem(QStringLiteral("Valores1"), QStringLiteral("&Valores"),
                                                        QKeySequence(Qt::ALT | Qt::Key_V), PopupMenu1));
    Titulos1 = PopupMenu1->add(new dataaware::TMenuItem(QStringLiteral("Titulos1"), QStringLiteral("Tít&ulos"),
                                                        QKeySequence(Qt::ALT | Qt::Key_U), PopupMenu1));
    Itens1->OnClick = [this](QObject*) { PageControl1->setCurrentWidget(tbItensAvulsa); };
    for (dataaware::TMenuItem* m : {Itens1, Transporte1, Valores1, Titulos1}) {
        m->setVisible(false);
        // A hidden entry's short cut still works, as the menu had it.
        auto* atalho = new QShortcut(m->shortcut(), this);
        atalho->setContext(Qt::WindowShortcut);
        QObject::connect(atalho, &QShortcut::activated, this, [this, m] { ui::guarded([m] { m->Click(); }); });
    }

    // The item window hears of a new ICMS-ST value while its row is edited.
    auto dief = [this](dataaware::DataSource* fonte, TF_ItemNotaFiscalDetalhe* TF_NotasFiscaisDetalhe::*janela,
                       bool retido) {
        // `janela` is a pointer to member, not a window: it is resolved at each change, so the
        // wiring works although the item windows may be made after criaItens, and a kind without a
        // window is simply passed over. A null field means the change concerns the row as a whole
        // and not one value.
        fonte->OnDataChange = [this, fonte, janela, retido](QObject*, db::Field* f) {
            if (f && this->*janela)
                notificaDief(this->*janela, *fonte->DataSet(), f, retido);
        };
    };
    // The last argument says whether the withheld ICMS-ST value is reported as well; only the sale
    // list asks for it. The cattle list is not connected: its statement does not select OPERACAO
    // or TIPO_NATUREZA, which notificaDief reads.
    dief(DS_Item_Saida, &TF_NotasFiscaisDetalhe::F_NotasFiscaisFaturamentoItensDetalhe, true);
    dief(DS_Item_Servico, &TF_NotasFiscaisDetalhe::F_NotasFiscaisAvulsasItensDetalhe, false);
    dief(DS_Item_Devolucao, &TF_NotasFiscaisDetalhe::F_NotasFiscaisDevolucaoItensDetalhe, false);
}

// Makes the four item windows once, through the factories, and keeps them hidden for reuse:
// opening a row later means handing a dataset to an existing window, not building a new one. An
// empty factory leaves a null pointer, which abreItem, notificaDief and the service checks
// tolerate.
void TF_NotasFiscaisDetalhe::criaJanelasItens()
{
    auto cria = [this](ListaItensNota lista) -> TF_ItemNotaFiscalDetalhe* {
        const FabricaItemNotaFiscal& fabrica = FabricaItensNotaFiscal(lista);
        TF_ItemNotaFiscalDetalhe* janela = fabrica ? fabrica(this) : nullptr;
        if (janela)
            janela->hide();
        return janela;
    };
    F_NotasFiscaisFaturamentoItensDetalhe = cria(ListaItensNota::Faturamento);
    F_NotasFiscaisAvulsasItensDetalhe = cria(ListaItensNota::Avulsa);
    F_NotasFiscaisDevolucaoItensDetalhe = cria(ListaItensNota::Devolucao);
    F_NotasFiscaisGadoItensDetalhe = cria(ListaItensNota::Gado);
}

// Passes a new ICMS-ST value to the item window together with the operation and nature type of the
// same row. Called by the data sources for every field change, so it has to discard most of them
// quickly.
void TF_NotasFiscaisDetalhe::notificaDief(TF_ItemNotaFiscalDetalhe* janela, db::DataSet& itens, db::Field* f,
                                          bool retido)
{
    // Field changes also arrive while rows are loaded or scrolled; only a change made during an
    // edit is news for the item window.
    if (!editando(itens))
        return;
    const QString nome = f->FieldName().toUpper();
    // With `retido` true both VALOR_ICMS_ST and VALOR_ICMS_ST_RETIDO pass; with it false only the
    // first. So typing 12.50 in VALOR_ICMS_ST of a return item calls configurarDief with 12.50,
    // while a change to the withheld value of a service item ends here although that list has the
    // column.
    if (nome != QLatin1String("VALOR_ICMS_ST") && !(retido && nome == QLatin1String("VALOR_ICMS_ST_RETIDO")))
        return;
    janela->configurarDief(campo(itens, "OPERACAO")->AsString(), campo(itens, "TIPO_NATUREZA")->AsString(), f->AsFloat());
}

// Closing first makes the new parameter value take effect, since an open query keeps the rows of
// the invoice it was opened for. `chave` must be the parameter name in that query's statement. A
// null value matches no row, because an SQL comparison with null is not true, and leaves an empty
// list.
void TF_NotasFiscaisDetalhe::reabreItens(db::Query* itens, const QString& chave, const QVariant& valor)
{
    itens->Close();
    itens->ParamByName(chave)->SetValue(valor);
    itens->Open();
}

// Takes the invoice's key from the header but the amounts from the database, so header changes
// that are not yet saved do not show in these totals.
void TF_NotasFiscaisDetalhe::reabreTotais()
{
    Q_Totais->Close();
    Q_Totais->ParamByName(kNota)->SetValue(MainTable->FieldByName(kNota)->Value());
    Q_Totais->Open();
}

// Picks one of four lists from the origin of the invoice and, for returns, the line of business.
// In each branch it opens that list alone and remembers its page, dataset and button, so the
// common steps at the end need no further test of the kind. The other datasets are left as they
// are.
void TF_NotasFiscaisDetalhe::escolheItens(const QString& ramo)
{
    const QString origem = MainTable->FieldByName(QStringLiteral("DESC_ORIGEM"))->AsString();
    // Two origins belong to a customer; any other text is handled as a return to a supplier. This
    // decides the caption and which pair of header columns the code and name fields are bound to,
    // so DBEdit5 edits CODIGO_CLIENTE in one case and CODIGO_FORNECEDOR in the other.
    const bool cliente = origem == QLatin1String("Avulsa") || origem == QLatin1String("Faturamento");
    LabelClienteFornecedor->setText(cliente ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
    DBEdit5->SetDataField(cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_FORNECEDOR"));
    DBTextClienteFornecedor->SetDataField(cliente ? QStringLiteral("RAZAO_SOCIAL_CLIENTE")
                                                  : QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
    const QVariant nota = MainTable->FieldByName(kNota)->Value();
    QWidget* pagina;
    db::Query* itens;
    dataaware::TSpeedButton* botao;
    if (origem == QLatin1String("Avulsa")) {
        reabreItens(Q_Item_Servico, kNota, nota);
        pagina = tbItensAvulsa;
        itens = Q_Item_Servico;
        botao = B_Modifica_Servico;
    } else if (origem == QLatin1String("Faturamento")) {
        // Closed before its text is replaced, because the statement belongs to the open result.
        // reabreItens then sets the parameter anew on the new statement and opens it.
        Q_Item_Saida->Close();
        // FRIG and SOAP get the short form without lots; every other line of business gets the
        // union that values items with lots by the lots' weight.
        Q_Item_Saida->SQL().setLines(sqlItemSaida(ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP")));
        reabreItens(Q_Item_Saida, kNota, nota);
        pagina = tbItensFaturamento;
        itens = Q_Item_Saida;
        botao = B_Modifica_Saida;
    } else {
        const QVariant devolucao = MainTable->FieldByName(QStringLiteral("ID_NOTA_DEVOLUCAO"))->Value();
        // A return goes to the cattle list only when both hold: line FRIG and SITUACAO_DEV not
        // above zero. FRIG with a SITUACAO_DEV of 1, or any other line, uses the material return
        // list.
        if (ramo == QLatin1String("FRIG") && MainTable->FieldByName(QStringLiteral("SITUACAO_DEV"))->AsFloat() <= 0) {
            reabreItens(Q_Item_Gado, QStringLiteral("ID_NOTA_DEVOLUCAO"), devolucao);
            pagina = tbItensGado;
            itens = Q_Item_Gado;
            botao = B_Modifica_Gado;
        } else {
            // Only warns: after the message is closed the list is opened all the same. It runs for
            // material returns alone, as the cattle list does not go through the material table.
            validaUnidadeMedida(devolucao.toDouble());
            reabreItens(Q_Item_Devolucao, QStringLiteral("ID_NOTA_DEVOLUCAO"), devolucao);
            pagina = tbItensDevolucao;
            itens = Q_Item_Devolucao;
            botao = B_Modifica_Devolucao;
        }
    }
    for (QWidget* p : {tbItensAvulsa, tbItensFaturamento, tbItensDevolucao, tbItensGado})
        PageControl1->setTabVisible(PageControl1->indexOf(p), p == pagina);
    // Only the chosen page's button is set, once per showing. The buttons of the hidden pages keep
    // an old state, which does not matter while their pages cannot be reached by the tabs.
    botao->setEnabled(!itens->IsEmpty());
    // The window opens on the invoice body, not on the items just loaded, whatever page was in
    // front the last time.
    PageControl1->setCurrentWidget(TbCorpoNota);
    DBEditIndice->setFocus();
}

// Common way into an item window. With `gravaCabecalho` the header is saved first, so that the
// item window and the database see the invoice as it is on screen; the flag is false where the
// caller has done it or does not need it.
void TF_NotasFiscaisDetalhe::abreItem(TF_ItemNotaFiscalDetalhe* janela, db::Query* itens, bool gravaCabecalho)
{
    // Altera puts the header back in edit after the save, so the user goes on where he was. A
    // header in another state is left alone. This happens before the tests below, so the header is
    // saved even if no item window then opens.
    if (gravaCabecalho && MainTable->State() == db::dsEdit) {
        Grava();
        Altera();
    }
    // Three separate reasons to do nothing: no window for this kind, a list that was not opened,
    // and a list without rows.
    if (!janela || !itens->Active() || itens->IsEmpty())
        return;
    db::Query* q = itens;
    janela->AlteraRegistro(q);
}

// Opens the item without saving the header, so header changes pending at this point stay pending
// while the item is edited. atualizaPesosCabecalho is written with that situation in mind.
void TF_NotasFiscaisDetalhe::B_Modifica_SaidaClick(QObject*)
{
    abreItem(F_NotasFiscaisFaturamentoItensDetalhe, Q_Item_Saida, false);
}

void TF_NotasFiscaisDetalhe::B_Modifica_ServicoClick(QObject*)
{
    abreItem(F_NotasFiscaisAvulsasItensDetalhe, Q_Item_Servico, true);
}

// Saves the header itself instead of leaving it to abreItem, because the reversal flag has to be
// read after the save and handed to the item window before that window opens. The later call
// passes false so that the header is not saved twice.
void TF_NotasFiscaisDetalhe::B_Modifica_DevolucaoClick(QObject*)
{
    if (MainTable->State() == db::dsEdit) {
        Grava();
        Altera();
    }
    if (F_NotasFiscaisDevolucaoItensDetalhe)
        F_NotasFiscaisDevolucaoItensDetalhe->Gera_Estorno_Debito_Indevido_Devolucao =
            MainTable->FieldByName(QStringLiteral("GERA_ESTORNO_DEB_IND_DEVOLUCAO"))->AsInteger();
    abreItem(F_NotasFiscaisDevolucaoItensDetalhe, Q_Item_Devolucao, false);
}

void TF_NotasFiscaisDetalhe::B_Modifica_GadoClick(QObject*)
{
    abreItem(F_NotasFiscaisGadoItensDetalhe, Q_Item_Gado, true);
}

double TF_NotasFiscaisDetalhe::ArredondaValores(double Vr, unsigned char Casas)
{
    // In extended precision, as the stored value is: 2.675 is a little below and gives 2.67.
    const long double escala = std::pow(10.0L, Casas);
    // nearbyintl follows the current rounding mode, ties to even by default: 0.125 to two places
    // becomes 12.5, then 12, and gives 0.12, while 0.375 becomes 37.5, then 38, and gives 0.38.
    // The product must be kept in long double: in plain double 2.675 * 100 comes out as exactly
    // 267.5 and would give 2.68. The result therefore relies on a platform whose long double is
    // wider than double.
    return double(std::nearbyintl(static_cast<long double>(Vr) * escala) / escala);
}

// Two lookups in the PIS/COFINS situations registered for sales (OPERACAO 'S') decide the answer.
// An empty or unregistered code counts as not obliged, so the caller always gets "O" or "N".
QString TF_NotasFiscaisDetalhe::obrigaNaturezaReceitaNTributada(const QString& codigoSituacaoPisCofins)
{
    if (codigoSituacaoPisCofins.isEmpty())
        return QStringLiteral("N");
    auto busca = [&](const char* coluna) {
        return frame::BuscaCampoTabela(QStringLiteral("talvo_fis.situacao_tributaria_pis_cofins"),
                                       QString::fromLatin1(coluna), QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"),
                                       QStringLiteral("OPERACAO = 'S'"), codigoSituacaoPisCofins);
    };
    const QVariant tipo = busca("codigo_tipo_tributacao");
    const QVariant zero = busca("tributado_aliquota_zero");
    if (tipo.isNull())
        return QStringLiteral("N");
    // Obliged when the taxation kind is 2, or when it is 1 and the situation is marked as zero
    // rate. Kind 1 with a zero-rate mark of 0 or null gives "N"; kind 2 gives "O" whatever the
    // mark says.
    if ((tipo.toInt() == 1 && !zero.isNull() && zero.toInt() == 1) || tipo.toInt() == 2)
        return QStringLiteral("O");
    return QStringLiteral("N");
}

// Both sides go through the database function so_numero, so an NCM typed with dots finds one
// registered without them, and the reverse. The check ends in Abort, which leaves the caller's
// post unfinished; the handlers before a post depend on that and do not test a result.
void TF_NotasFiscaisDetalhe::validaNCM(const QString& NCM)
{
    auto q = AbreConsulta({QStringLiteral("SELECT /*PRG #6753*/ 1 FROM talvo_fis.classificacao_fiscal t"),
                           QStringLiteral(" where talvo.so_numero(t.codigo_ncm) = talvo.so_numero(:ncm)")},
                          {{QStringLiteral("ncm"), NCM}});
    if (q->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("NCM desconhecido! Favor informar um NCM que já esteja no cadastro de "
                                      "Classificação Fiscal!"),
                       ui::mtError, {ui::mbOK});
        ui::Abort();
    }
}

// The statement looks for materials of the return whose product is in another unit and has a box
// quantity of 1 or none. Materials without a product drop out, as the comparison of units with a
// null is not true.
void TF_NotasFiscaisDetalhe::validaUnidadeMedida(double ID_NOTA_DEVOLUCAO)
{
    QValidarUNMedida->Close();
    QValidarUNMedida->ParamByName(QStringLiteral("ID_NOTA_DEVOLUCAO"))->SetAsFloat(ID_NOTA_DEVOLUCAO);
    QValidarUNMedida->Open();
    // An aggregate without GROUP BY returns one row even when nothing matches, with a null in it.
    // So the text decides, not the number of rows: materials 101 and 205 give "101;205" and a
    // warning, no match gives an empty text and silence.
    const QString codigos = QValidarUNMedida->IsEmpty() ? QString() : QValidarUNMedida->Fields()[0]->AsString();
    if (!codigos.isEmpty())
        ui::MessageDlg(QStringLiteral("Os item(s) ") + codigos
                           + QStringLiteral(" não serão listados, pois a unidade de medida no cadastro de material ")
                           + QStringLiteral("diverge da unidade de medida no cadastro de produto!"),
                       ui::mtError, {ui::mbOK});
}

// The price comes from the table that CONFIG_TALVO names in TABELA_PAUTA, and prices of zero or
// less are left out by the statement. Only "codigo" selects the way through the product code; any
// other text, such as the empty one the sale items pass, takes `produto` as the product's id.
double TF_NotasFiscaisDetalhe::precoPauta(const QString& condicaoProduto, const QVariant& produto)
{
    QStringList sql{QStringLiteral("SELECT /*PRG #6753*/ I.preco")};
    if (condicaoProduto == QLatin1String("codigo"))
        sql << QStringLiteral("  FROM talvo_ven.item_preco I, talvo.config_talvo C, talvo_ven.produto P")
            << QStringLiteral(" WHERE I.sequencial_produto = P.sequencial_produto AND P.codigo_produto = :produto");
    else
        sql << QStringLiteral("  FROM talvo_ven.item_preco I, talvo.config_talvo C")
            << QStringLiteral(" WHERE I.sequencial_produto = :produto");
    sql << QStringLiteral("   AND I.sequencial_tabela_preco = C.tabela_pauta AND I.preco > 0");
    auto q = AbreConsulta(sql, {{QStringLiteral("produto"), produto}});
    // Callers write this result into a field they found null. A 0 thus fills the field as well,
    // and the next post of that row will not look the price up again.
    return q->IsEmpty() ? 0 : q->Fields()[0]->AsFloat();
}

// Both limits are allowed: 0 and 100 pass, 100.01 and -0.01 are refused with their own messages.
// Meant for a handler before the post, where the Abort keeps the row unwritten and still open for
// correction.
void TF_NotasFiscaisDetalhe::validaIcmsDiferido(db::DataSet& d)
{
    const double diferido = campo(d, "ICMS_DIFERIDO")->AsFloat();
    const char* texto = nullptr;
    if (diferido > 100)
        texto = "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!";
    else if (diferido < 0)
        texto = "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!";
    if (texto) {
        ui::Application->MessageBox(QString::fromUtf8(texto), QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONERROR);
        ui::Abort();
    }
}

// Zero is accepted; only a value below it is refused. Unlike the interstate values in
// zeraDifalNegativo, a negative here is put to the user and not corrected silently.
void TF_NotasFiscaisDetalhe::validaIcmsStNegativo(db::DataSet& d)
{
    if (campo(d, "VALOR_ICMS_ST")->AsFloat() < 0) {
        ui::MessageDlg(QStringLiteral("O Valor do imposto ICMS-ST não pode ser negativo! Por favor verifique!"),
                       ui::mtError, {ui::mbOK});
        ui::Abort();
    }
}

// Sets a negative interstate value to 0 without a message: -3.20 becomes 0, and 3.20 is not
// touched. It writes to the row, so the dataset must still be in edit, as it is before a post.
// Used for sale and service items, whose statements have these three columns.
void TF_NotasFiscaisDetalhe::zeraDifalNegativo(db::DataSet& d)
{
    for (const char* c : {"VALOR_ICMS_INTER_UF_REM", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_COMBATE_POBREZA"})
        if (campo(d, c)->AsFloat() < 0)
            campo(d, c)->SetAsFloat(0);
}

// Fills the derived fields first and checks afterwards. If a check aborts, the row stays in edit
// with the product id, unit text and guideline price already set; posting again recomputes the
// first two from the current values.
void TF_NotasFiscaisDetalhe::Q_Item_SaidaBeforePost(db::DataSet& d)
{
    // The user works with the product code while the table stores the id, so the id is looked up
    // at every post. It must come before the guideline price, which is searched by this id.
    campo(d, "SEQUENCIAL_PRODUTO")
        ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.Produto"), QStringLiteral("Sequencial_Produto"),
                                           QStringLiteral("Codigo_Produto"), QString(),
                                           campo(d, "CODIGO_PRODUTO")->AsString()));
    // The list computes this text in its SELECT, so it would keep the old wording until the next
    // opening. The rule is the same as in the statement: 'U' is "Unidade", all else "Peso".
    campo(d, "DESCRICAO_TIPO_UNIDADE")
        ->SetAsString(campo(d, "TIPO_UNIDADE_MEDIDA")->AsString() == QLatin1String("U") ? QStringLiteral("Unidade")
                                                                                       : QStringLiteral("Peso"));
    // Only a null is filled, so a guideline price that was typed or stored earlier, zero included,
    // is kept.
    if (campo(d, "VALOR_UNITARIO_PAUTA")->IsNull())
        campo(d, "VALOR_UNITARIO_PAUTA")->SetAsFloat(precoPauta(QString(), campo(d, "SEQUENCIAL_PRODUTO")->Value()));
    validaIcmsDiferido(d);
    validaIcmsStNegativo(d);
    validaNCM(campo(d, "CODIGO_NCM")->AsString());
    zeraDifalNegativo(d);
}

// Follows a fixed order: audit entry, the item itself, the weights for METODO_B, then the tax
// summary. The last two work from the database, so the item has to be written before them.
void TF_NotasFiscaisDetalhe::Q_Item_SaidaAfterPost(db::DataSet& d)
{
    Log_Talvo = QStringLiteral("(Alteração - Itens NF [Gravação]) - ID Item Saida Produto: ")
              + campo(d, "ID_ITEM_SAIDA_PRODUTO")->AsString() + QStringLiteral(" - Quantidade: ")
              + campo(d, "QUANTIDADE")->AsString() + QStringLiteral(" - Peso: ") + campo(d, "PESO")->AsString()
              + QStringLiteral(" - Total: ") + campo(d, "VALOR_TOTAL")->AsString() + QStringLiteral(" - Usuário: ")
              + frame::UsuarioBanco() + QStringLiteral(" - Data: ") + format::DateToStr(frame::DataServidor().date());
    frame::GravaLogAuditoria(Log_Talvo, QStringLiteral("update"), QStringLiteral("F_Faturamento_Nota_Saida"));
    // The invoice key is taken once, ahead of ApplyUpdates, and serves the weight procedure and
    // the tax summary after it, so neither depends on the state of the row once the updates have
    // been applied.
    const QVariant nota = campo(d, "SEQUENCIAL_NOTA_SAIDA")->Value();
    Q_Item_Saida->ApplyUpdates();
    // The weights are recomputed once the item is written, in the save's own
    // transaction: a failed save leaves them as they were.
    if (v_calculo_faturamento == QLatin1String("METODO_B")) {
        // The procedure is called in an anonymous PL/SQL block bound to the application's
        // database. It changes the stored invoice, not the header dataset, which still holds the
        // weights read earlier; hence the refresh that follows it.
        db::Query bloco;
        bloco.SetDatabase(&frame::Data_Base());
        bloco.SQL().setLines({QStringLiteral("Begin "), QStringLiteral("TALVO_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B(:SEQUENCIAL); "),
                              QStringLiteral("End; ")});
        bloco.ParamByName(QStringLiteral("SEQUENCIAL"))->SetValue(nota);
        bloco.ExecSQL();
        atualizaPesosCabecalho();
    }
    GerarTributacao(nota.toDouble());
}

// Without this a later save of the header could put the former weights back over the recomputed
// ones. It reads the two stored columns by the header's key and leaves everything alone when the
// invoice is not found.
void TF_NotasFiscaisDetalhe::atualizaPesosCabecalho()
{
    auto pesos = AbreConsulta({QStringLiteral("SELECT PESO_LIQUIDO, PESO_BRUTO FROM TALVO_MAT.NOTA_SAIDA"),
                               QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")},
                              {{kNota, MainTable->FieldByName(kNota)->Value()}});
    if (pesos->IsEmpty())
        return;
    // If the user is already editing the header, the weights are merely put among his pending
    // changes and his edit stays open. If not, a short edit is opened here and posted at the end,
    // so the header returns to the state it was found in.
    const bool emEdicao = editando(*MainTable);
    if (!emEdicao)
        MainTable->Edit();
    for (const char* c : {"PESO_LIQUIDO", "PESO_BRUTO"})
        MainTable->FieldByName(QString::fromLatin1(c))->SetValue(pesos->FieldByName(QString::fromLatin1(c))->Value());
    if (!emEdicao)
        MainTable->Post();
}

// Checks the nature of operation against the states involved, then completes derived fields and
// runs the checks shared with the sale items. The nature is looked up again here, whatever the
// item window did, so a code changed in the dataset by any path passes the same rules.
void TF_NotasFiscaisDetalhe::Q_Item_ServicoBeforePost(db::DataSet& d)
{
    TF_ItemNotaFiscalDetalhe* janela = F_NotasFiscaisAvulsasItensDetalhe;
    // Sends the user back to the nature field after a refusal. It does nothing without an item
    // window, or when the field is hidden or disabled and could not take the focus.
    auto focaNatureza = [janela] {
        if (!janela)
            return;
        if (QWidget* w = janela->campoNaturezaOperacao(); w && w->isVisible() && w->isEnabled())
            w->setFocus();
    };
    // Q_UF stays open between posts to spare a query. It is closed here, and read again just
    // below, when the item window shows a nature of operation, since then the state is about to
    // matter.
    if (janela && !janela->textoNaturezaOperacao().isEmpty())
        Q_UF->Close();
    if (!Q_UF->Active()) {
        Q_UF->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(MainTable->FieldByName(kNota)->Value());
        Q_UF->Open();
    }
    db::Field* natureza = campo(d, "CODIGO_NATUREZA_OPERACAO");
    if (!natureza->IsNull()) {
        auto n = AbreConsulta({QStringLiteral("SELECT /*PRG #6753*/ TIPO_NATUREZA, NOME FROM TALVO_MAT.NATUREZA_OPERACAO"),
                               QStringLiteral(" WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO AND OPERACAO = 'S'")},
                              {{QStringLiteral("CODIGO"), natureza->Value()}});
        // Abort does not return, so each call of recusa ends the handler. The code below counts on
        // it: after the empty test it reads fields of `n` without asking again.
        auto recusa = [&](const char* texto) {
            ui::MessageDlg(QString::fromUtf8(texto), ui::mtError, {ui::mbOK});
            focaNatureza();
            ui::Abort();
        };
        if (n->IsEmpty())
            recusa("Natureza de Operação inexistente !");
        // With the company in SP: an invoice to SP needs type DE, one to EX needs EI, and one to
        // RJ needs FE. The last test leaves EX out, otherwise an export, whose state also differs
        // from the company's, would be refused for not being FE. When the flag is not 1, any
        // registered outgoing nature is accepted.
        if (valida_cfop == 1) {
            const QString tipo = n->FieldByName(QStringLiteral("TIPO_NATUREZA"))->AsString();
            const QString empresa = lista_->Q_Empresa->FieldByName(QStringLiteral("UF"))->AsString();
            // If the invoice's state is not found the text is empty and so differs from the
            // company's state, which means that only a nature of type FE passes.
            const QString destino =
                Q_UF->IsEmpty() ? QString() : Q_UF->FieldByName(QStringLiteral("uf_cliente_fornecedor"))->AsString();
            if (empresa == destino && tipo != QLatin1String("DE"))
                recusa("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!");
            if (destino == QLatin1String("EX") && tipo != QLatin1String("EI"))
                recusa("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !");
            if (empresa != destino && tipo != QLatin1String("FE") && destino != QLatin1String("EX"))
                recusa("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!");
        }
        // The name shown beside the code is taken from the same lookup, so the grid agrees with a
        // code that was just changed.
        campo(d, "DESCRICAO_NATUREZA_OPERACAO")->SetValue(n->FieldByName(QStringLiteral("NOME"))->Value());
    }
    // A nature left null skips the whole block above; only METODO_C refuses it. Under the other
    // methods the item is posted without one.
    if (v_calculo_faturamento == QLatin1String("METODO_C") && natureza->IsNull()) {
        ui::MessageDlg(QStringLiteral("O campo natureza operação não pode ser nulo!"), ui::mtInformation, {ui::mbOK});
        ui::Abort();
    }
    // Service items may have no product, and then there is no guideline price to look for. With a
    // product, the price is searched by its code, not by the id as for sale items.
    if (!campo(d, "CODIGO_PRODUTO")->IsNull() && campo(d, "VALOR_UNITARIO_PAUTA")->IsNull())
        campo(d, "VALOR_UNITARIO_PAUTA")->SetAsFloat(precoPauta(QStringLiteral("codigo"), campo(d, "CODIGO_PRODUTO")->Value()));
    validaIcmsDiferido(d);
    // The table keeps each rate twice. Copying the electronic invoice rates into the older ICMS
    // and IPI columns makes both agree in the dataset before the update statement stores all four.
    campo(d, "ICMS")->SetValue(campo(d, "ALIQUOTA_ICMS_NFE")->Value());
    campo(d, "IPI")->SetValue(campo(d, "ALIQUOTA_IPI_NFE")->Value());
    // The update statement writes the PIS situation into the COFINS column in any case; setting
    // the field too keeps the open list equal to what is stored.
    campo(d, "SITUACAO_TRIBUTARIA_COFINS")->SetValue(campo(d, "SITUACAO_TRIBUTARIA_PIS")->Value());
    validaIcmsStNegativo(d);
    validaNCM(campo(d, "CODIGO_NCM")->AsString());
    zeraDifalNegativo(d);
}

// Writes the item, then rebuilds the tax summary from the stored items; in the other order the
// summary would miss this change. The invoice key comes from the header.
void TF_NotasFiscaisDetalhe::Q_Item_ServicoAfterPost(db::DataSet&)
{
    Q_Item_Servico->ApplyUpdates();
    GerarTributacao(MainTable->FieldByName(kNota)->AsFloat());
}

void TF_NotasFiscaisDetalhe::Q_Item_DevolucaoBeforePost(db::DataSet& d)
{
    validaIcmsDiferido(d);
    validaIcmsStNegativo(d);
    // The item list shows and edits the alias NCM, which carries the fallback to the electronic
    // invoice item, while the update statement writes CODIGO_NCM. The copy must come before the
    // check and the write, or a corrected NCM would be neither tested nor stored.
    campo(d, "CODIGO_NCM")->SetAsString(campo(d, "NCM")->AsString());
    validaNCM(campo(d, "CODIGO_NCM")->AsString());
}

// Same order as for service items, with the invoice key taken from the item row, which the view
// supplies.
void TF_NotasFiscaisDetalhe::Q_Item_DevolucaoAfterPost(db::DataSet& d)
{
    Q_Item_Devolucao->ApplyUpdates();
    GerarTributacao(campo(d, "SEQUENCIAL_NOTA_SAIDA")->AsFloat());
}

// Keeps the service item of the outgoing invoice in step with the cattle return item just posted.
// The description has to be copied along with the values: sqlItemGado pairs the two rows by equal
// description, so a change on one side alone would break the pair at the next opening.
void TF_NotasFiscaisDetalhe::Q_Item_GadoAfterPost(db::DataSet& d)
{
    // The same two values identify the service item in the test and in the update, so they are
    // kept in one map whose keys are the parameter names.
    const QVariantMap chaves{{QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO"), campo(d, "SEQUENCIAL_ITEM_NOTA_SERVICO")->Value()},
                             {QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), MainTable->FieldByName(kNota)->Value()}};
    auto existe = AbreConsulta({QStringLiteral("SELECT /*PRG #6882*/ 1 FROM TALVO_MAT.ITEM_NOTA_SERVICO INS"),
                                QStringLiteral(" WHERE INS.SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO"),
                                QStringLiteral("   AND INS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")},
                               chaves);
    // A cattle item without a partner has a null service id, which matches no row; there is then
    // nothing to copy to and the handler ends.
    if (existe->IsEmpty())
        return;
    db::Query copia;
    copia.SetDatabase(&frame::Data_Base());
    copia.SQL().setLines({
        QStringLiteral("UPDATE /*PRG #6882*/ TALVO_MAT.ITEM_NOTA_SERVICO INS SET"),
        QStringLiteral("       INS.DESCRICAO = :DESCRICAO, INS.CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("       INS.QUANTIDADE = :QUANTIDADE, INS.VALOR_UNITARIO = :VALOR_UNITARIO, INS.VALOR_TOTAL = :VALOR_TOTAL,"),
        QStringLiteral("       INS.SITUACAO_TRIBUTARIA_ICMS = :SITUACAO_TRIBUTARIA_ICMS,"),
        QStringLiteral("       INS.SITUACAO_TRIBUTARIA_IPI = :SITUACAO_TRIBUTARIA_IPI,"),
        QStringLiteral("       INS.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO"),
        QStringLiteral(" WHERE INS.SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO"),
        QStringLiteral("   AND INS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
    });
    // Field names and parameter names are the same, so one loop fills them all.
    // CODIGO_NATUREZA_OPERACAO came from the service item in the first place and goes back to it;
    // the other values come from the cattle item.
    for (const char* c : {"DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL",
                          "SITUACAO_TRIBUTARIA_ICMS", "SITUACAO_TRIBUTARIA_IPI", "CODIGO_NATUREZA_OPERACAO"})
        copia.ParamByName(QString::fromLatin1(c))->SetValue(campo(d, c)->Value());
    for (auto it = chaves.begin(); it != chaves.end(); ++it)
        copia.ParamByName(it.key())->SetValue(it.value());
    copia.ExecSQL();
}

} // namespace talvo::invoice_maintenance
