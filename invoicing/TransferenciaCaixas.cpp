/*
 * Moves boxes from one order's items to another's in one transaction on the shared connection.
 * TransfereCaixas empties two number lists, runs the checks and opens a transaction if none is
 * open; movimenta then finds a target item per box and runs the PL/SQL block that fits the two
 * links. On the way it files the touched items in list 1 (source) and list 2 (target), which
 * recalcula reads back from talvo.clausula_in, so the lists must be cleared before the move and
 * filled before the recalculation. registraControle comes last, once per moved box, and the commit
 * covers the whole sequence.
 */
#include "invoicing/TransferenciaCaixas.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QDateTime>

#include <memory>
#include <stdexcept>

namespace talvo::invoicing {

namespace {

// Binds the statement to the shared connection, which is what makes it part of the transaction
// TransfereCaixas holds. Nothing is opened or executed here; the caller binds the parameters
// first.
std::unique_ptr<db::Query> consulta(const QString& sql)
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabase(&frame::Data_Base());
    q->SQL().Add(sql);
    return q;
}

// Callers have no return after a refusal: they count on ui::Abort() to leave the whole operation.
void recusa(const QString& mensagem)
{
    ui::MessageDlg(mensagem, ui::mtError, {ui::mbOK});
    ui::Abort();
}

// "REMOTO" gives "@MASTER"; "LOCAL", or another text, gives an empty suffix and so the local
// tables.
QString sufixo(const QString& link)
{
    return link == kLinkRemoto ? QStringLiteral("@MASTER") : QString();
}

// The move of one box, chosen by where the two orders live.
QString blocoMovimento(const QString& origem, const QString& destino)
{
    // These 21 columns and the SELECT list in `copia` are matched by position, so a column added
    // to one must be added at the same place in the other.
    static const QString colunas = QStringLiteral(
        "(id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, numero_caixa, data_producao, sequencial_produto,"
        " sequencial_conta_corrente, quantidade, data_movimentacao, peso_embalagem, data_devolucao,"
        " id_item_recepcao_produto, distribuido, id_item_saida_produto, conta_corrente_cancelada, liberado,"
        " id_lote_validade, usuario_criacao, id_item_prateleira, codigo_almoxarifado)");
    // The copy takes a new id from the sequence on the target side and points to the target item.
    // Current account, return date, reception item, outgoing item and the cancelled flag start as
    // NULL, liberado starts as 1, and USER becomes the creator; the other columns keep the source
    // row's values.
    auto copia = [](const QString& seq, const QString& de) {
        return QStringLiteral("    SELECT talvo_ven.sq_item_pedido_lote.nextval%1, :seq_item_pedido_destino, id_lote, peso,"
                              " numero_caixa, data_producao, sequencial_produto, NULL, quantidade, data_movimentacao,"
                              " peso_embalagem, NULL, NULL, distribuido, NULL, NULL, 1, id_lote_validade, USER,"
                              " id_item_prateleira, codigo_almoxarifado\n"
                              "      FROM talvo_ven.item_pedido_lote%2 WHERE id_item_pedido_lote = :id_item_pedido_lote;\n")
            .arg(seq, de);
    };
    // Within the local database the row stays where it is and keeps its id; just its item changes,
    // after which the package call brings the reception consistency in line.
    if (origem == kLinkLocal && destino == kLinkLocal)
        return QStringLiteral(
            "BEGIN\n"
            "  UPDATE talvo_ven.item_pedido_lote SET sequencial_item_pedido = :seq_item_pedido_destino\n"
            "   WHERE id_item_pedido_lote = :id_item_pedido_lote;\n"
            "  talvo_ven.pkg_item_pedido_lote.atualiza_consist_item_recepcao(:id_item_pedido_lote);\n"
            "END;");
    // Same update, run at MASTER with replication mode switched on around it. The handler switches
    // the mode off before raising again, so a failed update neither leaves it on nor hides the
    // error from the caller.
    if (origem == kLinkRemoto && destino == kLinkRemoto)
        return QStringLiteral(
            "BEGIN\n"
            "  BEGIN\n"
            "    TALVO.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;\n"
            "    UPDATE talvo_ven.item_pedido_lote@MASTER SET sequencial_item_pedido = :seq_item_pedido_destino\n"
            "     WHERE id_item_pedido_lote = :id_item_pedido_lote;\n"
            "    talvo_ven.pkg_item_pedido_lote.atualiza_consist_item_recepcao@MASTER(:id_item_pedido_lote);\n"
            "    TALVO.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
            "  EXCEPTION WHEN OTHERS THEN\n"
            "    TALVO.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
            "    RAISE;\n"
            "  END;\n"
            "END;");
    // The two suffixes are opposites: from LOCAL, para is "@MASTER" and de is empty; from REMOTO
    // it is the reverse. With both same-side cases already returned, the source link alone settles
    // the direction.
    const QString para = origem == kLinkLocal ? QStringLiteral("@MASTER") : QString();
    const QString de = origem == kLinkLocal ? QString() : QStringLiteral("@MASTER");
    // Between databases a move is an insert on one side and a delete on the other. The insert
    // comes first because it reads the source row that the delete removes. Replication mode is on
    // at both ends meanwhile, and the handler turns both off again on an error.
    return QStringLiteral("BEGIN\n"
                          "  BEGIN\n"
                          "    TALVO.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
                          "    TALVO.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;\n"
                          "    INSERT INTO talvo_ven.item_pedido_lote%1 %2\n")
               .arg(para, colunas)
        + copia(para, de)
        + QStringLiteral("    DELETE FROM talvo_ven.item_pedido_lote%1 WHERE id_item_pedido_lote = :id_item_pedido_lote;\n"
                         "    TALVO.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
                         "    TALVO.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
                         "  EXCEPTION WHEN OTHERS THEN\n"
                         "    TALVO.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
                         "    TALVO.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
                         "    RAISE;\n"
                         "  END;\n"
                         "END;")
              .arg(de);
}

// The target order's items that take a box of a product: the product's own item,
// an item of a product it is part of, or of one that product is part of in turn.
QString sqlItemDestino(const QString& link)
{
    const QString l = sufixo(link);
    // Repeated in the three branches of the union, so the order and item limits hold for each way
    // of matching. A sequencial_item_pedido of 0 accepts any item of the order.
    const QString filtro = QStringLiteral("   AND i.sequencial_pedido = :sequencial_pedido\n"
                                          "   AND (:sequencial_item_pedido = 0 OR i.sequencial_item_pedido = :sequencial_item_pedido)\n");
    // Climbs the composition two levels. If product 10 is part of 20 and 20 is part of 30, a box
    // of product 10 fits an item of 10, of 20 or of 30. A part nested one level deeper finds no
    // item.
    return QStringLiteral("SELECT i.sequencial_item_pedido FROM talvo_ven.item_pedido%1 i\n"
                          " WHERE i.sequencial_produto = :sequencial_produto_expedido\n")
               .arg(l)
        + filtro
        + QStringLiteral("UNION ALL\n"
                         "SELECT i.sequencial_item_pedido FROM talvo_ven.item_pedido%1 i, talvo_ven.composicao%1 c\n"
                         " WHERE c.sequencial_produto_filho = :sequencial_produto_expedido\n"
                         "   AND i.sequencial_produto = c.sequencial_produto\n")
              .arg(l)
        + filtro
        + QStringLiteral("UNION ALL\n"
                         "SELECT i.sequencial_item_pedido FROM talvo_ven.item_pedido%1 i, talvo_ven.composicao%1 c1,"
                         " talvo_ven.composicao%1 c2\n"
                         " WHERE c1.sequencial_produto_filho = :sequencial_produto_expedido\n"
                         "   AND c2.sequencial_produto_filho = c1.sequencial_produto\n"
                         "   AND i.sequencial_produto = c2.sequencial_produto\n")
              .arg(l)
        + filtro;
}

// Stops at the first check that fails, so the user sees one message at a time. The checks on the
// given values come before the one that needs a query.
void verificacoes(const TransferenciaCaixas& t)
{
    // Refuses just the half-filled case: a source item chosen without a destination item. With
    // neither chosen, the target item is found by product.
    if (t.itemOrigemJanela != 0 && t.itemDestinoJanela == 0)
        recusa(QStringLiteral("Selecione o item de destino!"));
    if (t.caixas.isEmpty())
        recusa(QStringLiteral("Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !"));
    if (t.pedidoOrigem == 0)
        recusa(QStringLiteral("É necessário selecionar o pedido onde se encontram as etiquetas !"));
    if (t.pedidoDestino == 0)
        recusa(QStringLiteral("É necessário selecionar o pedido para onde serão movidas as etiquetas !"));
    // Goods returns and invoice cancellations work on orders that are already billed, so they skip
    // the "F" test. An order without a row in the local table passes it.
    if (!t.devolucao && !t.cancelamentoNFe) {
        auto q = consulta(QStringLiteral("SELECT situacao FROM talvo_ven.pedido WHERE sequencial_pedido = :pedido"));
        q->ParamByName(QStringLiteral("pedido"))->SetAsFloat(t.pedidoOrigem);
        q->Open();
        if (!q->Eof() && q->FieldByName(QStringLiteral("situacao"))->AsString() == QLatin1String("F"))
            recusa(QStringLiteral("Não é permitido exportar caixas de Pedidos já Faturados!"));
    }
}

// Tries the boxes one by one. A box without a matching item is noted in r.naoMovidas and the loop
// goes on; a database error leaves the loop and undoes the moves made so far.
void movimenta(const TransferenciaCaixas& t, ResultadoTransferencia& r, QList<const CaixaTransferencia*>& movidas)
{
    // Built once, as the links are the same for the whole move; the loop just binds new values.
    auto destino = consulta(sqlItemDestino(t.linkDestino));
    auto bloco = consulta(blocoMovimento(t.linkOrigem, t.linkDestino));
    auto categoria = consulta(QStringLiteral("SELECT c.gera_consistencia_entrada FROM talvo_ven.pedido p,"
                                             " talvo_ven.categoria_pedido c\n"
                                             " WHERE p.sequencial_categoria_pedido = c.sequencial_categoria_pedido\n"
                                             "   AND p.sequencial_pedido = :sequencial_pedido"));
    categoria->ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(t.pedidoOrigem);
    categoria->Open();
    // True when the source order's category has the flag set to 1; an order without a category row
    // counts as false.
    const bool consistencia = !categoria->Eof()
        && categoria->FieldByName(QStringLiteral("gera_consistencia_entrada"))->AsInteger() == 1;
    // Remembers the last product that could not move, which drops repeats that follow each other:
    // boxes of A, A, B list A and B, while A, B, A list A twice.
    QString anterior;
    for (const CaixaTransferencia& caixa : t.caixas) {
        // The query is closed before the next box's values are bound, so that Open runs it again
        // with them.
        destino->Close();
        destino->ParamByName(QStringLiteral("sequencial_produto_expedido"))->SetAsFloat(caixa.sequencialProdutoExpedido);
        destino->ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(t.pedidoDestino);
        destino->ParamByName(QStringLiteral("sequencial_item_pedido"))->SetAsFloat(t.itemDestino);
        destino->Open();
        if (destino->Eof()) {
            // The heading is written with the first unmoved product; later ones add a line each,
            // separated by a carriage return.
            if (r.naoMovidas.isEmpty())
                r.naoMovidas = QStringLiteral("Os seguintes produtos não estão cadastrados no pedido destino e não "
                                              "puderam ser transferidos.")
                    + u'\r' + caixa.produto;
            else if (caixa.produto != anterior)
                r.naoMovidas += u'\r' + caixa.produto;
            anterior = caixa.produto;
            continue;
        }
        // When several items fit, the first row returned is used.
        const double item = destino->Fields()[0]->AsFloat();
        bloco->ParamByName(QStringLiteral("id_item_pedido_lote"))->SetAsFloat(caixa.idItemPedidoLote);
        bloco->ParamByName(QStringLiteral("seq_item_pedido_destino"))->SetAsFloat(item);
        bloco->ExecSQL();
        // Filed after the block has succeeded, so recalcula sees the items of moved boxes and no
        // others.
        frame::InsereClausulaIn(1, caixa.sequencialItemPedido);
        frame::InsereClausulaIn(2, item);
        // Points into t.caixas, which stays unchanged for the whole call.
        movidas << &caixa;
        ++r.movidas;
        if (consistencia) {
            // Under a category that generates consistency rows, the box's row still names the
            // source order, so it is removed together with the move.
            auto apaga = consulta(QStringLiteral("DELETE FROM talvo_ven.consistencia_item_recepcao\n"
                                                 " WHERE numero_caixa = :numero_caixa AND sequencial_pedido = :sequencial_pedido"));
            apaga->ParamByName(QStringLiteral("numero_caixa"))->SetAsString(caixa.numeroCaixa);
            apaga->ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(t.pedidoOrigem);
            apaga->ExecSQL();
        }
    }
}

void recalcula(const TransferenciaCaixas& t)
{
    QString sql = QStringLiteral("BEGIN\n");
    // Source items are recalculated for a local source outside returns and cancellations; in the
    // other cases list 1 is left unread.
    if (t.linkOrigem == kLinkLocal && !t.devolucao && !t.cancelamentoNFe)
        sql += QStringLiteral("  FOR r IN (SELECT numero FROM talvo.clausula_in WHERE chave = 1) LOOP\n"
                              "    talvo_ven.pkg_item_pedido_lote.atualiza_item_pedido(r.numero);\n"
                              "  END LOOP;\n");
    const QString l = sufixo(t.linkDestino);
    // The number list is read locally even when the items are at MASTER: the suffix goes on the
    // item table and the package alone.
    sql += QStringLiteral("  FOR r IN (SELECT numero FROM talvo.clausula_in WHERE chave = 2) LOOP\n"
                          "    UPDATE talvo_ven.item_pedido%1 SET expedido = 1 WHERE sequencial_item_pedido = r.numero;\n"
                          "    talvo_ven.pkg_item_pedido_lote.atualiza_item_pedido%1(r.numero);\n"
                          "  END LOOP;\n"
                          "END;")
               .arg(l);
    consulta(sql)->ExecSQL();
}

void registraControle(const TransferenciaCaixas& t, const CaixaTransferencia& caixa)
{
    // A move between the same two orders cancels the earlier record instead of adding one: 100 to
    // 200 writes a row, and 200 back to 100 deletes it and writes none.
    if (ExcluiControleEtiqueta(caixa.numeroCaixa, t.pedidoDestino, t.pedidoOrigem))
        return;
    auto q = consulta(QStringLiteral(
        "BEGIN\n"
        "  INSERT INTO talvo_ven.controle_etiqueta (id_controle_etiqueta, numero_caixa, sequencial_pedido_origem,\n"
        "    sequencial_pedido_destino, data_transferencia, usuario_transferencia)\n"
        "  VALUES (:id_controle_etiqueta, :numero_caixa, :sequencial_pedido_origem, :sequencial_pedido_destino,\n"
        "    :data_transferencia, :usuario_transferencia);\n"
        "END;"));
    q->ParamByName(QStringLiteral("id_controle_etiqueta"))
        ->SetAsFloat(double(frame::ProximoValorSequencia(QStringLiteral("TALVO_VEN.SQ_CONTROLE_ETIQUETA"))));
    q->ParamByName(QStringLiteral("numero_caixa"))->SetAsString(caixa.numeroCaixa);
    q->ParamByName(QStringLiteral("sequencial_pedido_origem"))->SetAsFloat(t.pedidoOrigem);
    q->ParamByName(QStringLiteral("sequencial_pedido_destino"))->SetAsFloat(t.pedidoDestino);
    q->ParamByName(QStringLiteral("data_transferencia"))->SetAsDateTime(QDateTime::currentDateTime());
    q->ParamByName(QStringLiteral("usuario_transferencia"))->SetAsString(frame::UsuarioBanco());
    q->ExecSQL();
}

} // namespace

ResultadoTransferencia TransfereCaixas(const TransferenciaCaixas& t)
{
    // Emptied first, as numbers left from an earlier move would be recalculated with this one.
    frame::LimpaClausulaIn(1);
    frame::LimpaClausulaIn(2);
    // An empty source list ends the operation in both cases; an undo does so without a message.
    if (t.listaVazia) {
        if (!t.desfazendo)
            recusa(QStringLiteral("Nenhum Registro encontrado para transferir !"));
        ui::Abort();
    }
    verificacoes(t);

    db::Database& banco = frame::Data_Base();
    // A transaction the caller already opened is joined, so its pending work is committed or
    // rolled back together with the move.
    if (!banco.InTransaction())
        banco.StartTransaction();
    ResultadoTransferencia r;
    try {
        QList<const CaixaTransferencia*> movidas;
        movimenta(t, r, movidas);
        // With no box moved both lists are empty and there is nothing to recalculate.
        if (r.movidas > 0)
            recalcula(t);
        // Every box that moved gets its control row, also when others could not move.
        for (const CaixaTransferencia* caixa : movidas)
            registraControle(t, *caixa);
        if (banco.InTransaction())
            banco.Commit();
    } catch (const std::exception& e) {
        if (banco.InTransaction())
            banco.Rollback();
        // The text survives but the type does not: callers receive a std::runtime_error whatever
        // was thrown.
        throw std::runtime_error(e.what());
    }
    // Shown after the commit, so no transaction stays open while the user reads the message.
    if (!r.naoMovidas.isEmpty())
        ui::MessageDlg(r.naoMovidas, ui::mtInformation, {ui::mbOK});
    return r;
}

bool ExcluiControleEtiqueta(const QString& numeroCaixa, double pedidoDestino, double pedidoOrigem)
{
    auto q = consulta(QStringLiteral("SELECT id_controle_etiqueta, sequencial_pedido_origem, sequencial_pedido_destino\n"
                                     "  FROM talvo_ven.controle_etiqueta WHERE numero_caixa = :numero_caixa\n"
                                     " ORDER BY id_controle_etiqueta"));
    q->ParamByName(QStringLiteral("numero_caixa"))->SetAsString(numeroCaixa);
    q->Open();
    if (q->Eof())
        return false;
    const double origem = q->FieldByName(QStringLiteral("sequencial_pedido_origem"))->AsFloat();
    const double destino = q->FieldByName(QStringLiteral("sequencial_pedido_destino"))->AsFloat();
    // Compared in both directions, because the row may come from the move now being reversed.
    if (!((origem == pedidoOrigem && destino == pedidoDestino) || (origem == pedidoDestino && destino == pedidoOrigem)))
        return false;
    // Deleted by its id, which leaves other control rows of the same box in place.
    auto apaga = consulta(QStringLiteral("DELETE FROM talvo_ven.controle_etiqueta WHERE id_controle_etiqueta = :id"));
    apaga->ParamByName(QStringLiteral("id"))->SetAsFloat(q->FieldByName(QStringLiteral("id_controle_etiqueta"))->AsFloat());
    apaga->ExecSQL();
    return true;
}

QString LocalizaPedido(double pedido, const QString& situacao, QVariantList* linha)
{
    // `situacao` is appended after .arg(), so a percent sign in it is not taken for a placeholder.
    // `linha` is written just when the order is found.
    auto busca = [&](const QString& link) {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().Add(QStringLiteral("SELECT c.razao_social, p.codigo_empresa FROM talvo_ven.pedido%1 p, talvo_fin.cliente%1 c\n"
                                   " WHERE c.codigo_cliente = p.codigo_cliente AND p.sequencial_pedido = :pedido\n")
                        .arg(link)
                    + situacao);
        q.ParamByName(QStringLiteral("pedido"))->SetAsFloat(pedido);
        q.Open();
        if (q.IsEmpty())
            return false;
        if (linha)
            *linha = {q.Fields()[0]->Value(), q.Fields()[1]->Value()};
        return true;
    };
    // The local database is asked first, so an order present on both sides counts as local.
    if (busca(QString()))
        return kLinkLocal;
    // The link is tested before the search, which keeps a statement naming @MASTER from being sent
    // where the link is not configured.
    if (frame::Data_Base().connection().link("MASTER") && busca(QStringLiteral("@MASTER")))
        return kLinkRemoto;
    return {};
}

QString SqlListaCaixas(bool remoto)
{
    const QString l = remoto ? QStringLiteral("@MASTER") : QString();
    // The first column carries the side as text, so a row tells where it came from. The product
    // text pads the code to eight digits, 12 becoming "00000012 - ...". The filter compares the
    // ordered product's code, not the dispatched one's, and '0' lists them all. The lote_entrada
    // look-up has no suffix and is read locally on both sides.
    return QStringLiteral(
               "SELECT '%2' tipo, l.id_item_pedido_lote, l.sequencial_item_pedido, l.numero_caixa,\n"
               "       l.sequencial_produto,\n"
               "       SUBSTR(LPAD(pr.codigo_produto, 8, '0') || ' - ' || pr.descricao, 1, 250) produto,\n"
               "       l.peso, l.data_producao, l.quantidade,\n"
               "       i.sequencial_produto produto_pedido, l.sequencial_produto produto_expedido,\n"
               "       (SELECT MAX(NVL(t.sif, e.codigo_sif)) FROM talvo_pcp.lote_entrada e\n"
               "          LEFT JOIN talvo_pcp.item_tabela_pcp t ON t.id_item_tabela_pcp = e.id_item_tabela_pcp\n"
               "         WHERE e.numero_caixa = l.numero_caixa) codigo_sif\n"
               "  FROM talvo_ven.item_pedido_lote%1 l, talvo_ven.item_pedido%1 i, talvo_ven.produto%1 p,\n"
               "       talvo_ven.produto%1 pr\n"
               " WHERE l.sequencial_item_pedido = i.sequencial_item_pedido\n"
               "   AND i.sequencial_pedido = :sequencial_pedido\n"
               "   AND i.sequencial_produto = p.sequencial_produto\n"
               "   AND l.sequencial_produto = pr.sequencial_produto\n"
               "   AND (p.codigo_produto = :codigo_produto OR :codigo_produto = '0')\n"
               " ORDER BY l.numero_caixa")
        .arg(l, remoto ? kLinkRemoto : kLinkLocal);
}

} // namespace talvo::invoicing
