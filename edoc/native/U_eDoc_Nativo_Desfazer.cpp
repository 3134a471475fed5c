/*
 * Reverses the invoicing of the rows marked in the load list, from the button's checks down to the
 * database work. The click handler validates the selection, asks for confirmation, copies the
 * marked rows into plain LinhaDesfazer values and hands them to executar, which needs no window.
 * executar settles one row at a time, and its helpers write through the same banco_, so their
 * changes are committed or rolled back together with that row. The handler is reached through the
 * step table that registrarDesfazerNativo fills.
 */
#include "edoc/native/U_eDoc_Nativo_Desfazer.h"

#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "edoc/native/U_eDoc_Nativo_NFe.h"
#include "frame/U_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Guard.h"

#include <QPushButton>

namespace talvo::edoc::nativo {

namespace {

const QString kRemessaFechada = QStringLiteral("Atenção! Este Romaneio possui Remessa por Conta e Ordem fechada.") + kCR
                                + QStringLiteral("É necessário \"desfazer o fechamento\" da Remessa por Conta e Ordem desse "
                                                 "romaneio para cancelar o faturamento.");

} // namespace

// A null banco falls back to the application's shared connection. The pointer is kept but not
// owned, so the database must outlive this object.
DesfazerFaturamentoNativo::DesfazerFaturamentoNativo(db::Database* banco)
    : banco_(banco ? banco : &frame::Data_Base())
{
    // Set here so that a caller can replace it before executar. An empty function turns the notice
    // off, because executar tests it before the call.
    enviarReclassificacao = [](const QString& romaneio, const QString& operacao) {
        DesfazerFaturamento().reclassificarWebhook(romaneio, operacao);
    };
}

bool DesfazerFaturamentoNativo::possuiControle(double notaSaida)
{
    db::Query q;
    q.SetDatabase(banco_);
    q.SQL().setLines({QStringLiteral("SELECT * FROM TALVO_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA")});
    q.ParamByName(QStringLiteral("P_NOTA_SAIDA"))->SetAsFloat(notaSaida);
    q.Open();
    return !q.IsEmpty();
}

// Finds the incoming items this note drew on, then works out for each what the other outgoing
// notes leave of it. It reads the note's own control rows, so they must still exist when it runs.
void DesfazerFaturamentoNativo::atualizaControleICMSSTRetido(const QString& notaSaida)
{
    db::Query controle;
    controle.SetDatabase(banco_);
    // The join keeps only control rows whose incoming item is still there, since the balance is
    // computed from that item's quantity.
    controle.SQL().setLines({QStringLiteral("SELECT C.ID_CONTROLE_ICMSST_RETIDO, C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL"),
                             QStringLiteral("  FROM TALVO_VEN.CONTROLE_ICMSST_RETIDO C, TALVO_MAT.ITEM_ENTRADA IE"),
                             QStringLiteral(" WHERE C.SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA"),
                             QStringLiteral("   AND IE.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA"),
                             QStringLiteral("   AND IE.CODIGO_MATERIAL = C.CODIGO_MATERIAL")});
    controle.ParamByName(QStringLiteral("P_NOTA_SAIDA"))->SetAsString(notaSaida);
    controle.Open();
    if (controle.IsEmpty() || controle.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->AsFloat() <= 0)
        return;
    for (controle.First(); !controle.Eof(); controle.Next()) {
        db::Query outras;
        outras.SetDatabase(banco_);
        // The sum has no partition, so it covers all the rows found and the first row is enough to
        // read the balance. With an incoming item of 100 units and other notes using 30 and 20,
        // QUANTIDADE is 50, and the row with the lowest ID_CONTROLE_ICMSST_RETIDO receives it.
        outras.SQL().setLines({QStringLiteral("SELECT (X.QUANTIDADE - SUM(X.UNIDADES_UTILIZADAS) OVER()) QUANTIDADE, X.*"),
                               QStringLiteral("  FROM (SELECT IE.QUANTIDADE, C.*"),
                               QStringLiteral("          FROM TALVO_VEN.CONTROLE_ICMSST_RETIDO C, TALVO_MAT.ITEM_ENTRADA IE"),
                               QStringLiteral("         WHERE C.SEQUENCIAL_NOTA_ENTRADA = :P_NOTA_ENTRADA"),
                               QStringLiteral("           AND C.CODIGO_MATERIAL = :P_MATERIAL"),
                               QStringLiteral("           AND C.SEQUENCIAL_NOTA_SAIDA <> :P_NOTA_SAIDA"),
                               QStringLiteral("           AND IE.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA"),
                               QStringLiteral("           AND IE.CODIGO_MATERIAL = C.CODIGO_MATERIAL) X"),
                               QStringLiteral(" ORDER BY X.ID_CONTROLE_ICMSST_RETIDO")});
        outras.ParamByName(QStringLiteral("P_NOTA_ENTRADA"))->SetAsString(controle.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->AsString());
        outras.ParamByName(QStringLiteral("P_MATERIAL"))->SetAsString(controle.FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsString());
        outras.ParamByName(QStringLiteral("P_NOTA_SAIDA"))->SetAsString(notaSaida);
        outras.Open();
        // No rows means that no other outgoing note uses this item, so there is no control row to
        // carry a balance. A zero or negative balance is not written either.
        if (outras.IsEmpty() || outras.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat() <= 0)
            continue;
        // No commit here: the note's transaction ends with the note.
        db::Query grava;
        grava.SetDatabase(banco_);
        grava.SQL().setLines({QStringLiteral("BEGIN"), QStringLiteral(" UPDATE TALVO_VEN.CONTROLE_ICMSST_RETIDO"),
                              QStringLiteral("    SET UNIDADES_DISPONIVEIS = :QTD     "),
                              QStringLiteral("  WHERE ID_CONTROLE_ICMSST_RETIDO = :ID_CONTROLE_ICMSST_RETIDO;"), QStringLiteral(" END;")});
        grava.ParamByName(QStringLiteral("QTD"))->SetAsFloat(outras.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat());
        grava.ParamByName(QStringLiteral("ID_CONTROLE_ICMSST_RETIDO"))
            ->SetAsFloat(outras.FieldByName(QStringLiteral("ID_CONTROLE_ICMSST_RETIDO"))->AsFloat());
        grava.ExecSQL();
    }
}

void DesfazerFaturamentoNativo::excluiControleICMSSTRetido(double notaSaida)
{
    db::Query q;
    q.SetDatabase(banco_);
    q.SQL().setLines({QStringLiteral("BEGIN "),
                      QStringLiteral(" DELETE FROM TALVO_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA;"),
                      QStringLiteral("END;")});
    q.ParamByName(QStringLiteral("P_NOTA_SAIDA"))->SetAsFloat(notaSaida);
    q.ExecSQL();
}

void DesfazerFaturamentoNativo::executar(const std::vector<LinhaDesfazer>& linhas)
{
    for (const LinhaDesfazer& l : linhas) {
        // A transaction that is already open is joined instead of started again. Since each row
        // ends with a commit, the next row normally starts its own.
        const bool propria = !banco_->InTransaction();
        if (propria)
            banco_->StartTransaction();
        try {
            // All three conditions are needed to refuse: the load demands the acquirer's key, its
            // remittance is closed, and a remittance note is referenced. A closed remittance with
            // notaRemessaReferenciada at 0 goes through.
            if (l.exigirChaveAdquirente == 1 && l.remessaFechada && l.notaRemessaReferenciada > 0) {
                if (avisar)
                    avisar(kRemessaFechada);
                // Abort leaves by exception, so the catch below rolls the row back and the rows
                // after it are not tried. This happens even when no avisar was given; only the
                // message is then missing.
                ui::Abort();
            }
            // The cast to qint64 keeps the number in plain digits. QString::number on the double
            // 1234567 would give 1.23457e+06.
            if (enviarReclassificacao)
                enviarReclassificacao(QString::number(qint64(l.sequencialRomaneio)), QStringLiteral("D"));
            db::Query q;
            q.SetDatabase(banco_);
            q.SQL().setLines({QStringLiteral("BEGIN "),
                              QStringLiteral(" TALVO_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio, :sequencial_pedido); "),
                              QStringLiteral("END;")});
            q.ParamByName(QStringLiteral("seq_romaneio"))->SetAsFloat(l.sequencialRomaneio);
            q.ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(l.sequencialPedido);
            q.ExecSQL();
            // Each note's own control rows decide (not the first note's of the list).
            if (!l.reentrega && possuiControle(l.sequencialNotaSaida)) {
                // The order matters: the recomputation looks up the incoming items through the
                // note's control rows, and after the deletion it would find none and return
                // without writing.
                atualizaControleICMSSTRetido(QString::number(qint64(l.sequencialNotaSaida)));
                excluiControleICMSSTRetido(l.sequencialNotaSaida);
            }
            if (banco_->InTransaction())
                banco_->Commit();
        } catch (...) {
            // Rows committed earlier in the loop stay undone. If the third of five fails, the
            // first two are final, the third is rolled back and the last two are never started.
            if (banco_->InTransaction())
                banco_->Rollback();
            throw;
        }
    }
}

namespace {

// Runs the checks in order, each one leaving through Abort before anything is changed, and
// disables the buttons only once all of them have passed.
void btnDesfazerClick(TF_eDoc_Nativo& j)
{
    db::Query* selecao = j.selecionarNFe();
    std::vector<LinhaFaturamento> sel;
    if (temLinhas(selecao)) {
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            LinhaFaturamento l;
            l.idNotaFiscal = selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat();
            l.situacao = selecao->FieldByName(QStringLiteral("SITUACAO"))->AsString();
            // FindField gives null for a column the query does not have, so a selection without
            // REENTREGA or CTE_IMPORTADO_TERCEIRO counts as false instead of failing.
            db::Field* r = selecao->FindField(QStringLiteral("REENTREGA"));
            l.reentrega = r && r->AsString() == QLatin1String("Sim");
            db::Field* c = selecao->FindField(QStringLiteral("CTE_IMPORTADO_TERCEIRO"));
            l.cteImportadoTerceiro = c && c->AsInteger() == 1;
            sel.push_back(l);
        }
        selecao->First();
    }
    // The MDF-e tab is tested first, then the CT-e tab, and anything else counts as NF-e. An empty
    // answer means the selection is accepted.
    const QString recusa = verificaSelecaoFaturamento(
        sel, j.abaMDFeAtiva() ? AbaFaturamento::MDFe : j.abaCTeAtiva() ? AbaFaturamento::CTe : AbaFaturamento::NFe, pedidoFaturadoNota);
    if (!recusa.isEmpty()) {
        avisar(recusa);
        ui::Abort();
    }
    if (!confirmar(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?")))
        ui::Abort();
    db::Query* lista = j.Q_Romaneio;
    const int reentregas = temLinhas(lista) ? lista->FieldByName(QStringLiteral("QTDE_REENTREGA"))->AsInteger() : 0;
    // Asks only when the load has redeliveries and their number differs from the selected one: 3
    // in the load with 2 selected asks, 3 with 3 does not, and a load with none never does.
    if (reentregas > 0 && reentregas != j.V_QtdeReentradaSelecionado
        && !confirmar(QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?")))
        ui::Abort();
    j.habilitaBotoes(false, false);
    std::vector<LinhaDesfazer> linhas;
    db::Query* ativa = j.queryAtiva();
    // The rows are copied out before the undo starts, so executar does not depend on the grid's
    // cursor. Only rows with SEL equal to 1 are taken; with none marked, the list stays empty and
    // executar does nothing.
    if (temLinhas(ativa)) {
        for (ativa->First(); !ativa->Eof(); ativa->Next()) {
            if (ativa->FieldByName(QStringLiteral("SEL"))->AsInteger() != 1)
                continue;
            LinhaDesfazer l;
            l.sequencialRomaneio = ativa->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat();
            l.sequencialPedido = ativa->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat();
            l.sequencialNotaSaida = ativa->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat();
            l.reentrega = ativa->FieldByName(QStringLiteral("REENTREGA"))->AsString() == QLatin1String("Sim");
            l.exigirChaveAdquirente = ativa->FieldByName(QStringLiteral("EXIGIR_CHAVE_ADIQUIRENTE_ROMAN"))->AsInteger();
            // The date itself is not used, only whether it is filled: a null closing date means
            // the remittance is still open.
            l.remessaFechada = !ativa->FieldByName(QStringLiteral("DATA_FECHAMENTO_REMESSA"))->IsNull();
            l.notaRemessaReferenciada = ativa->FieldByName(QStringLiteral("NOTA_REMESSA_REFERENCIADA"))->AsFloat();
            linhas.push_back(l);
        }
        ativa->First();
    }
    DesfazerFaturamentoNativo desfazer;
    desfazer.avisar = [](const QString& t) { avisar(t); };
    NFeNativa nfe(j);
    try {
        desfazer.executar(linhas);
    } catch (...) {
        // The buttons were disabled above, so a failure has to enable them before it is raised
        // again. The selection is refreshed here too, because earlier rows may already have been
        // committed.
        j.habilitaBotoes(true, true);
        nfe.atualizarSelecao(j.selecionarNFe());
        throw;
    }
    ui::MessageDlg(QStringLiteral("Processamento Concluído!"), ui::mtInformation, {ui::mbOK});
    nfe.atualizarSelecao(j.selecionarNFe());
    j.habilitaBotoes(true, false);
}

} // namespace

void registrarDesfazerNativo()
{
    edoc::passosNativos().btnDesfazerClick = [](TF_eDoc_Nativo& j) { btnDesfazerClick(j); };
}

} // namespace talvo::edoc::nativo
