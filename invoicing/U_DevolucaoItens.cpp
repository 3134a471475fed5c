/*
 * Turns the rows of a return into items of an order, and swaps an order item for the components of
 * its product. Both public functions first decide through lookups made by escalar, where a refusal
 * still costs nothing, and then write inside a transaction. That transaction is their own only if
 * none is running on the shared connection; otherwise they join the caller's and leave commit and
 * rollback to it. A failure while writing is rethrown in both cases.
 */
#include "invoicing/U_DevolucaoItens.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QList>
#include <QVariantMap>

namespace talvo::invoicing {

namespace {

double escalar(const QString& sql, const QVariantMap& params)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.ParamByName(it.key())->SetAsFloat(it.value().toDouble());
    q.Open();
    // No row and a stored 0 look the same to the caller. The COUNT queries give one row in any
    // case, but the PERMITE_CARREGAR_PRODUCAO_DIA lookup gets 0 this way for a product that is not
    // found.
    return q.IsEmpty() ? 0 : q.Fields()[0]->AsFloat();
}

} // namespace

// Choosing, limit check and writing are separate passes. novos keeps bookmarks rather than values,
// so itens must stay open and unchanged until the writing pass has read its rows. The caller's
// cursor is moved and not put back.
int AdicionaItensDevolucao(double pedido, double idDevolucao, int tipoDevolucao, db::DataSet& itens, int limiteItens)
{
    // The products to add: those the order does not hold yet, once each.
    QList<db::Bookmark> novos;
    QList<double> produtos;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const double produto = itens.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->AsFloat();
        // The first row of a product wins: for products 10, 12, 10 the third row is passed over
        // and the item takes its figures from the first.
        if (produtos.contains(produto))
            continue;
        produtos << produto;
        if (escalar(QStringLiteral("SELECT COUNT(1) FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :pedido "
                                   "AND SEQUENCIAL_PRODUTO = :produto"),
                    {{QStringLiteral("pedido"), pedido}, {QStringLiteral("produto"), produto}})
            == 0)
            novos << itens.GetBookmark();
    }
    // Items are only ever added here, so the limit is checked here.
    const double existentes = escalar(QStringLiteral("SELECT COUNT(1) FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :pedido"),
                                      {{QStringLiteral("pedido"), pedido}});
    // A limit of 0 or less means no limit. With 38 items stored and a limit of 40, two new
    // products give 40 and pass, three give 41 and are refused. Products already on the order are
    // not counted twice, as novos leaves them out.
    if (limiteItens > 0 && existentes + novos.size() > limiteItens) {
        ui::MessageDlg(QStringLiteral("Quantidade de itens maior que a quantidade permitida."), ui::mtWarning, {ui::mbOK});
        ui::Abort();
    }
    db::Database& banco = frame::Data_Base();
    const bool propria = !banco.InTransaction();
    if (propria)
        banco.StartTransaction();
    try {
        // One link row per return and order, however often the button is pressed.
        if (escalar(QStringLiteral("SELECT COUNT(1) FROM talvo_ven.devolucao_pedido_refaturado "
                                   "WHERE id_devolucao_pedido = :id AND sequencial_pedido = :pedido"),
                    {{QStringLiteral("id"), idDevolucao}, {QStringLiteral("pedido"), pedido}})
            == 0) {
            db::Query l;
            l.SetDatabase(&banco);
            l.SQL().Add(QStringLiteral("INSERT INTO talvo_ven.devolucao_pedido_refaturado (id_devolucao_pedido_refaturado, "
                                       "id_devolucao_pedido, sequencial_pedido) VALUES "
                                       "(talvo_ven.sq_devolucao_pedido_refaturado.NEXTVAL, :id, :pedido)"));
            l.ParamByName(QStringLiteral("id"))->SetAsFloat(idDevolucao);
            l.ParamByName(QStringLiteral("pedido"))->SetAsFloat(pedido);
            l.ExecSQL();
        }
        for (const db::Bookmark& marca : novos) {
            // The helpers below read the current row, so the cursor has to stand on the bookmarked
            // one before they are called.
            itens.GotoBookmark(marca);
            // FindField gives null for a column the data set lacks; numero and texto turn that
            // into 0 and an empty string.
            auto campo = [&](const char* nome) { return itens.FindField(QString::fromLatin1(nome)); };
            auto numero = [&](const char* nome) {
                auto* f = campo(nome);
                return f ? f->AsFloat() : 0.0;
            };
            auto texto = [&](const char* nome) {
                auto* f = campo(nome);
                return f ? f->AsString() : QString();
            };
            const double produto = numero("SEQUENCIAL_PRODUTO");
            const QString unidade = texto("TIPO_UNIDADE_MEDIDA");
            db::Query q;
            q.SetDatabase(&banco);
            q.SQL().setLines({
                QStringLiteral("INSERT INTO TALVO_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"),
                QStringLiteral("  QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA,"),
                QStringLiteral("  EXPEDIDO, UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO, QUANTIDADE_FATURAMENTO,"),
                QStringLiteral("  VALOR_UNITARIO_TABELA)"),
                QStringLiteral("VALUES (:SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, :QUANTIDADE,"),
                QStringLiteral("  :VALOR_UNITARIO, :TIPO_UNIDADE_MEDIDA, 'B', :PERMITE_CARREGAR_PRODUCAO_DIA, 1,"),
                QStringLiteral("  :UNIDADE_MEDIDA_FATURAMENTO, :VALOR_UNITARIO_FATURAMENTO, :QUANTIDADE_FATURAMENTO,"),
                QStringLiteral("  :VALOR_UNITARIO_TABELA)"),
            });
            q.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))
                ->SetAsFloat(double(frame::ProximoValorSequencia(QStringLiteral("TALVO_VEN.SQ_ITEM_PEDIDO"))));
            q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(pedido);
            q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetAsFloat(produto);
            // An item sold per unit is counted in boxes: a row with 12 in QUANTIDADE_CAIXAS and
            // 240.5 in QUANTIDADE stores 12 for unit U and 240.5 for any other code.
            q.ParamByName(QStringLiteral("QUANTIDADE"))
                ->SetAsFloat(unidade == QLatin1String("U") ? numero("QUANTIDADE_CAIXAS") : numero("QUANTIDADE"));
            // Without an invoicing unit the unit value is stored as 0, and
            // UNIDADE_MEDIDA_FATURAMENTO below becomes null; the two tests belong together.
            q.ParamByName(QStringLiteral("VALOR_UNITARIO"))
                ->SetAsFloat(texto("UNIDADE_MEDIDA_FATURAMENTO").isEmpty() ? 0 : numero("VALOR_UNITARIO"));
            q.ParamByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))->SetAsString(unidade);
            q.ParamByName(QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"))
                ->SetAsFloat(escalar(QStringLiteral("SELECT permite_carregar_producao_dia FROM talvo_ven.produto "
                                                    "WHERE sequencial_produto = :produto"),
                                     {{QStringLiteral("produto"), produto}}));
            auto* unidadeFat = q.ParamByName(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO"));
            // Clear leaves no value from which a type could be taken, so the type is set first.
            // The table value below is treated the same way.
            unidadeFat->SetDataType(db::ftString);
            if (texto("UNIDADE_MEDIDA_FATURAMENTO").isEmpty())
                unidadeFat->Clear();
            else
                unidadeFat->SetAsString(texto("UNIDADE_MEDIDA_FATURAMENTO"));
            q.ParamByName(QStringLiteral("VALOR_UNITARIO_FATURAMENTO"))->SetAsFloat(numero("VALOR_UNITARIO_FATURAMENTO"));
            q.ParamByName(QStringLiteral("QUANTIDADE_FATURAMENTO"))->SetAsFloat(numero("QUANTIDADE_FATURAMENTO"));
            auto* tabela = q.ParamByName(QStringLiteral("VALOR_UNITARIO_TABELA"));
            tabela->SetDataType(db::ftFloat);
            // The table value is kept for return kind 1 alone; for other kinds null marks it as
            // absent, which a 0 would not.
            if (tipoDevolucao == 1)
                tabela->SetAsFloat(numero("VALOR_UNITARIO_TABELA"));
            else
                tabela->Clear();
            q.ExecSQL();
        }
        if (propria)
            banco.Commit();
    } catch (...) {
        if (propria && banco.InTransaction())
            banco.Rollback();
        throw;
    }
    return int(novos.size());
}

// The new items take over the order of the replaced one but none of its figures. The given item id
// no longer exists afterwards, so a caller must not go back to that row.
void SubstituiPorComposicao(double sequencialItemPedido, const QString& tipoUnidade)
{
    const QVariantMap chave{{QStringLiteral("item"), sequencialItemPedido}};
    // Checked ahead of the block, because there an empty loop would go straight on to the DELETE
    // and the item would vanish with nothing in its place.
    if (escalar(QStringLiteral("SELECT COUNT(1) FROM TALVO_VEN.COMPOSICAO C, TALVO_VEN.ITEM_PEDIDO I "
                               "WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_ITEM_PEDIDO = :item"),
                chave)
        == 0) {
        ui::MessageDlg(QStringLiteral("Este produto não possui composição!"), ui::mtInformation, {ui::mbOK});
        ui::Abort();
    }
    db::Database& banco = frame::Data_Base();
    const bool propria = !banco.InTransaction();
    if (propria)
        banco.StartTransaction();
    try {
        db::Query q;
        q.SetDatabase(&banco);
        // The insert loop has to come before the DELETE, since its cursor finds the order and the
        // components through the item itself. A product with three components gives three new rows
        // and one removed. :item stands in two places but is bound once, by name.
        q.SQL().setLines({
            QStringLiteral("BEGIN"),
            QStringLiteral("  FOR R IN (SELECT I.SEQUENCIAL_PEDIDO, C.SEQUENCIAL_PRODUTO_FILHO, P.PERMITE_CARREGAR_PRODUCAO_DIA"),
            QStringLiteral("              FROM TALVO_VEN.ITEM_PEDIDO I, TALVO_VEN.COMPOSICAO C, TALVO_VEN.PRODUTO P"),
            QStringLiteral("             WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
            QStringLiteral("               AND P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO"),
            QStringLiteral("               AND I.SEQUENCIAL_ITEM_PEDIDO = :item) LOOP"),
            QStringLiteral("    INSERT INTO TALVO_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"),
            QStringLiteral("      QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA)"),
            QStringLiteral("    VALUES (TALVO_VEN.SQ_ITEM_PEDIDO.NEXTVAL, R.SEQUENCIAL_PEDIDO, R.SEQUENCIAL_PRODUTO_FILHO, 0, 0,"),
            QStringLiteral("      :unidade, 'B', R.PERMITE_CARREGAR_PRODUCAO_DIA);"),
            QStringLiteral("  END LOOP;"),
            QStringLiteral("  DELETE FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :item;"),
            QStringLiteral("END;"),
        });
        q.ParamByName(QStringLiteral("item"))->SetAsFloat(sequencialItemPedido);
        q.ParamByName(QStringLiteral("unidade"))->SetAsString(tipoUnidade);
        q.ExecSQL();
        if (propria)
            banco.Commit();
    } catch (...) {
        if (propria && banco.InTransaction())
            banco.Rollback();
        throw;
    }
}

} // namespace talvo::invoicing
