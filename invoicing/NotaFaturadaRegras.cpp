/*
 * Decides which commands a note allows, works out note numbers, and deletes, releases or cancels
 * notes in the database through the small Sql helper. Delete, release and cancel each open and
 * commit their own transaction. numeroNotaNaGravacao opens none and relies on the caller's,
 * because the table lock it takes must last until the note is written. The command rules, the run
 * split and the padding functions touch no database.
 */
#include "invoicing/NotaFaturadaRegras.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QVariant>

namespace talvo::invoicing {

namespace {

// One statement with its own query object, mostly used as a temporary: bind calls are chained on
// the returned reference, and nothing runs until exec, valor or an Open on `q`.
struct Sql {
    db::Query q;
    Sql(db::Database& db, const QString& text)
    {
        q.SetDatabase(&db);
        q.SQL().Add(text);
    }
    Sql& bind(const QString& name, const QVariant& value)
    {
        q.ParamByName(name)->SetValue(value);
        return *this;
    }
    void exec() { q.ExecSQL(); }
    QVariant valor()
    {
        q.Open();
        QVariant v = q.Eof() ? QVariant() : q.Fields()[0]->Value();
        q.Close();
        return v;
    }
};

} // namespace

bool ramoFrigorifico(const QString& ramo)
{
    return ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP");
}

// The state comes in by value, so a flag that no branch assigns keeps what the caller had. A
// descricaoSituacao outside the four tested, for example, leaves cancelar, modifica and exclui
// alone.
EstadoComandos regrasLinhaAtual(const LinhaNota& linha, const ContextoRegras& ctx, EstadoComandos e)
{
    const bool frig = ramoFrigorifico(ctx.ramo);
    e.observacao = linha.situacao == QLatin1String("G");
    e.gridEditavel = ctx.utilizaSeloFiscal && linha.situacao != QLatin1String("I");
    e.desfazer = linha.situacao != QLatin1String("I") && linha.notaSaida == linha.maiorNota;
    if (ctx.freteVisivel) {
        e.legendaFrete = ctx.freteSemCtrc ? QStringLiteral("Gerar CTRC") : QStringLiteral("CTRC");
        e.frete = !(linha.situacao.startsWith(u'C') || linha.situacao.startsWith(u'R'));
    }
    e.adiciona = linha.alterarNotaSaida == 1;
    if (frig) {
        e.liberar = linha.situacao == QLatin1String("I");
        if (ctx.adicionarBloqueado)
            e.adiciona = false;
    }
    if (linha.descricaoSituacao == QLatin1String("Cancelada") || linha.descricaoSituacao == QLatin1String("Denegada")) {
        e.cancelar = e.modifica = e.exclui = e.imprimeNota = e.itemNotaFiscal = false;
    } else if (linha.descricaoSituacao == QLatin1String("Impressa")) {
        e.modifica = e.exclui = false;
        e.cancelar = ctx.permiteCancelar;
        e.itemNotaFiscal = true;
        e.imprimeNota = ctx.controlaFormulario == 0;
    } else if (linha.descricaoSituacao == QLatin1String("Gerada")) {
        e.imprimeNota = true;
        e.cancelar = false;
        if (linha.alterarNotaSaida == 1) {
            e.modifica = true;
            e.exclui = !linha.pedidoTemNotaCancelada;
            // The optional is tested before it is read; when empty, adiciona keeps its value from
            // above. Being later, this rule also wins over adicionarBloqueado.
            if (ctx.marchantOuDistribuicao && ctx.distribuido && *ctx.distribuido <= 0)
                e.adiciona = true;
        } else {
            e.modifica = e.exclui = false;
        }
    }
    if (!frig)
        e.imprimeDuplicata = linha.duplicata == QLatin1String("Sim");
    // Has to follow the situation branches, which may have switched printing on.
    if (ctx.listaVazia)
        e.imprimeNota = false;
    e.receituario = ctx.ramo == QLatin1String("AGRI") && !linha.situacao.startsWith(u'C')
        && !linha.situacao.startsWith(u'R') && linha.operacaoPedido != QLatin1String("R");
    return e;
}

double proximoNumeroNota(db::Database& db, const QString& serie)
{
    // MAX over no rows yields null, and null + 1 stays null, hence the 1 for a new series. No lock
    // is taken here, so two sessions can be offered the same number.
    const QVariant v = Sql(db, QStringLiteral("SELECT /*PRG#4492*/ max(Nota_Saida) + 1 FROM TALVO_MAT.NOTA_SAIDA "
                                              "WHERE SERIE = :serie"))
                           .bind(QStringLiteral("serie"), serie)
                           .valor();
    return v.isNull() ? 1 : v.toDouble();
}

double numeroNotaNaGravacao(db::Database& db, const QString& serie, double proposto, double sequencialNota)
{
    // The lock has to come before the read, or another session could store the same number between
    // the two.
    Sql(db, QStringLiteral("LOCK TABLE TALVO_MAT.NOTA_SAIDA IN EXCLUSIVE MODE")).exec();
    // one read under the lock: whether another note holds the number, and the series' next
    Sql livre(db, QStringLiteral("SELECT /*PRG#4492*/ NVL(MAX(NOTA_SAIDA), 0) + 1, "
                                 "NVL(SUM(CASE WHEN NOTA_SAIDA = :numero AND SEQUENCIAL_NOTA_SAIDA <> :sequencial THEN 1 END), 0) "
                                 "FROM TALVO_MAT.NOTA_SAIDA WHERE SERIE = :serie"));
    // The note's own row is left out by its sequential, so it cannot clash with itself. If 120 is
    // proposed, another note holds 120 and the series goes up to 123, the result is 124; if 120 is
    // free it stays, even below the highest.
    livre.bind(QStringLiteral("numero"), proposto)
        .bind(QStringLiteral("sequencial"), sequencialNota)
        .bind(QStringLiteral("serie"), serie);
    livre.q.Open();
    const double proximo = livre.q.Fields()[0]->AsFloat();
    const bool ocupado = livre.q.Fields()[1]->AsInteger() > 0;
    livre.q.Close();
    return ocupado ? proximo : proposto;
}

void excluiNotaComTitulos(db::Database& db, double romaneio, double sequencialNota, bool marchantOuDistribuicao,
                          const std::function<void()>& apagaNota)
{
    db::Transaction t(db);
    Sql(db, QStringLiteral("DELETE /*PRG#4492*/ FROM TALVO_VEN.ITEM_ROMANEIO "
                           "WHERE SEQUENCIAL_ROMANEIO = :romaneio AND SEQUENCIAL_NOTA_SAIDA = :nota"))
        .bind(QStringLiteral("romaneio"), romaneio)
        .bind(QStringLiteral("nota"), sequencialNota)
        .exec();
    // Titles go before the relationship rows, because the subquery finds them through those rows.
    Sql(db, QStringLiteral("DELETE /*PRG#4492*/ FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN "
                           "(SELECT R.SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R "
                           "WHERE R.SEQUENCIAL_NOTA_SAIDA = :nota)"))
        .bind(QStringLiteral("nota"), sequencialNota)
        .exec();
    Sql(db, QStringLiteral("DELETE /*PRG#4492*/ FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER "
                           "WHERE SEQUENCIAL_NOTA_SAIDA = :nota"))
        .bind(QStringLiteral("nota"), sequencialNota)
        .exec();
    // Runs inside the open transaction, so the callback must not commit; if it throws, t.commit()
    // is not reached.
    apagaNota();
    if (marchantOuDistribuicao)
        Sql(db, QStringLiteral("UPDATE /*PRG#4492*/ TALVO_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, "
                               "ID_ITEM_SAIDA_PRODUTO = NULL WHERE DISTRIBUIDO = 1 AND ID_ITEM_SAIDA_PRODUTO IN "
                               "(SELECT I.ID_ITEM_SAIDA_PRODUTO FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I "
                               "WHERE I.SEQUENCIAL_NOTA_SAIDA = :nota)"))
            .bind(QStringLiteral("nota"), sequencialNota)
            .exec();
    t.commit();
}

// The caller must fill key 0 of CLAUSULA_IN first. With no rows there, no note changes and the
// result is still nullopt.
std::optional<QString> liberaNotasReimpressao(db::Database& db)
{
    db::Transaction t(db);
    Sql(db, QStringLiteral("LOCK TABLE TALVO_MAT.NOTA_SAIDA IN EXCLUSIVE MODE")).exec();
    // Looks for an unselected note holding a selected one's number + 1000. Selected holders do not
    // count, as they move too: 50 and 1050 selected together become 1050 and 2050. NVL lets two
    // null series match, which a plain = in SQL would not.
    Sql ocupada(db, QStringLiteral(
                        "SELECT /*PRG#4492*/ N.NOTA_SAIDA, N.NOTA_SAIDA + 1000 FROM TALVO_MAT.NOTA_SAIDA N "
                        "WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0) "
                        "AND EXISTS (SELECT 1 FROM TALVO_MAT.NOTA_SAIDA O WHERE O.CODIGO_EMPRESA = N.CODIGO_EMPRESA "
                        "AND NVL(O.SERIE, ' ') = NVL(N.SERIE, ' ') AND O.NOTA_SAIDA = N.NOTA_SAIDA + 1000 "
                        "AND O.SEQUENCIAL_NOTA_SAIDA NOT IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)) "
                        "ORDER BY N.NOTA_SAIDA"));
    ocupada.q.Open();
    // Only the clash with the lowest note number is reported. The rollback also gives up the table
    // lock.
    if (!ocupada.q.Eof()) {
        const QString msg = QStringLiteral("A Nota de Saída %1 não pode ser liberada: o número %2 já pertence a "
                                           "outra nota!")
                                .arg(ocupada.q.Fields()[0]->AsString(), ocupada.q.Fields()[1]->AsString());
        ocupada.q.Close();
        t.rollback();
        return msg;
    }
    ocupada.q.Close();
    Sql(db, QStringLiteral("UPDATE /*PRG#4492*/ TALVO_MAT.NOTA_SAIDA SET nota_saida = nota_saida + 1000, "
                           "situacao = 'G' WHERE SEQUENCIAL_NOTA_SAIDA IN "
                           "(SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)"))
        .exec();
    t.commit();
    return std::nullopt;
}

void cancelaNota(db::Database& db, const Cancelamento& c)
{
    db::Transaction t(db);
    Sql(db, QStringLiteral("Begin \nUpdate /*PRG# 4497*/ talvo_mat.nota_saida \n"
                           "   set Observacoes_Livros_Fiscais = :mensagem \n"
                           " where sequencial_nota_saida = :sequencial ; \nEnd; "))
        .bind(QStringLiteral("mensagem"), c.motivo)
        .bind(QStringLiteral("sequencial"), c.sequencialNota)
        .exec();
    const bool pacote = ramoFrigorifico(c.ramo) || c.metodo == QLatin1String("METODO_B") || c.ramo == QLatin1String("AGRI");
    if (pacote) {
        Sql(db, QStringLiteral(" BEGIN /*PRG# 4497*/ \n"
                               " TALVO_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA(:SEQUENCIAL_PEDIDO, :SEQUENCIAL_NOTA_SAIDA, "
                               ":REIMPRIMIR_NOTA); \n END; "))
            .bind(QStringLiteral("SEQUENCIAL_PEDIDO"), c.sequencialPedido)
            .bind(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), c.sequencialNota)
            .bind(QStringLiteral("REIMPRIMIR_NOTA"), c.reimprimir ? 1 : 0)
            .exec();
        // For a reprint the batches keep their mark and item link.
        if (!c.reimprimir && c.marchantOuDistribuicao)
            Sql(db, QStringLiteral("UPDATE /*PRG# 4497*/ TALVO_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, "
                                   "ID_ITEM_SAIDA_PRODUTO = NULL WHERE DISTRIBUIDO = 1 AND ID_ITEM_SAIDA_PRODUTO IN "
                                   "(SELECT I.ID_ITEM_SAIDA_PRODUTO FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I "
                                   "WHERE I.SEQUENCIAL_NOTA_SAIDA = :nota)"))
                .bind(QStringLiteral("nota"), c.sequencialNota)
                .exec();
    }
    bool cancelaPedido = true;
    // The count runs after the package call in the same transaction, so it sees what that call
    // changed. An order with another note still at G counts 1 and is not cancelled here. On the
    // remaining routes the order is cancelled without a count.
    if (c.marchantOuDistribuicao || pacote) {
        const QVariant validas = Sql(db, QStringLiteral("SELECT /*PRG# 4497*/ COUNT(1) FROM TALVO_MAT.NOTA_SAIDA "
                                                        "WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido "
                                                        "AND SITUACAO <> 'C'"))
                                     .bind(QStringLiteral("sequencial_pedido"), c.sequencialPedido)
                                     .valor();
        cancelaPedido = validas.toInt() == 0;
    }
    if (cancelaPedido)
        Sql(db, QStringLiteral("Begin /*PRG# 4497*/ \nUpdate talvo_ven.pedido \n   set situacao = 'C', \n"
                               "       reimprimir_nota = :parametro \n where sequencial_pedido = :sequencial ; \nEnd; "))
            .bind(QStringLiteral("parametro"), c.reimprimir ? 1 : 0)
            .bind(QStringLiteral("sequencial"), c.sequencialPedido)
            .exec();
    t.commit();
}

QList<LoteNFe> lotesNFe(const QList<int>& ids, double nfini)
{
    QList<LoteNFe> lotes;
    // With 450 ids and nfini 1001, the runs hold 200, 200 and 50 ids and start at 1001, 1201 and
    // 1401. An empty list gives no runs.
    for (qsizetype i = 0; i < ids.size(); i += MaximoIdsNFe) {
        LoteNFe lote;
        lote.ids = ids.mid(i, MaximoIdsNFe);
        // A negative nfini gets no offset; otherwise -1 would become 199 in the second run and
        // pass for a form number.
        lote.nfini = nfini < 0 ? -1.0 : nfini + double(i);
        lotes << lote;
    }
    return lotes;
}

// Pads on the left: 42 in a width of 5 gives three blanks and 42. A longer text is returned whole
// and widens the cell.
QString RetRec(const QString& Rec, int QUANT)
{
    return Rec.size() >= QUANT ? Rec : QString(QUANT - Rec.size(), u' ') + Rec;
}

QString RetZero(const QString& ZEROS, int QUANT)
{
    return ZEROS.size() >= QUANT ? ZEROS : QString(QUANT - ZEROS.size(), u'0') + ZEROS;
}

// Pads on the right and, unlike RetRec and RetZero, cuts to the width: ABCDEF in 5 gives ABCDE.
QString RetSpace(const QString& Space, int QUANT)
{
    // QString::left returns the whole string for a negative count, so such a width has to leave
    // first.
    if (QUANT <= 0)
        return {};
    return (Space + QString(qMax<qsizetype>(0, QUANT - Space.size()), u' ')).left(QUANT);
}

} // namespace talvo::invoicing
