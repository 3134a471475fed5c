/*
 * Undoes the invoicing of selected load-list rows and answers small questions about load lists and
 * MDF-e. A caller first passes the selection through the check, which returns a refusal text or
 * nothing, and then hands the same rows to the undo. The undo works on the shared session, one
 * transaction per row: webhook notice, database package, then the retained-ICMS control rows. The
 * webhook test and its client are held as replaceable functions, so the row loop does not depend
 * on a concrete integration.
 */
#include "edoc/U_eDocRomaneio.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "integrations/webhook/Webhooks_API_Reclassificacao.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace talvo::edoc {

namespace {

// Builds an unopened query on the shared session. Callers bind their parameters by name and then
// call Open or ExecSQL, so the statement joins whatever transaction that session has running.
std::unique_ptr<db::Query> consulta(const QStringList& sql)
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(sql);
    return q;
}

} // namespace

QString verificaSelecaoFaturamento(const std::vector<LinhaFaturamento>& selecao, AbaFaturamento aba,
                                   const std::function<double(const LinhaFaturamento&)>& pedidoFaturado)
{
    // An empty selection is refused before the loop, since the loop would otherwise find nothing
    // wrong and let it through.
    if (selecao.empty())
        return aba == AbaFaturamento::MDFe  ? QStringLiteral("Selecione um MDFe para processeguir!")
               : aba == AbaFaturamento::CTe ? QStringLiteral("Selecione um CTe para prosseguir!")
                                            : QStringLiteral("Selecione uma nota para prosseguir!");
    // The first row that fails decides the answer. With one row in "D" and a second in another
    // situation whose order reads 0, the second row refuses the whole selection.
    for (const auto& l : selecao) {
        if (l.situacao == QLatin1String("D") || l.cteImportadoTerceiro || l.reentrega)
            continue;
        // The cheap tests on the row come first, so the order look-up runs just for rows that none
        // of them has let through.
        double faturado = 0;
        try {
            faturado = pedidoFaturado(l);
        } catch (const std::exception&) {
            faturado = 0;
        }
        if (faturado > 0)
            continue;
        return aba == AbaFaturamento::MDFe
                   ? QStringLiteral("Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!")
               : aba == AbaFaturamento::CTe
                   ? QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!")
                   : QStringLiteral("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!");
    }
    return QString();
}

double pedidoFaturadoNota(const LinhaFaturamento& linha)
{
    // A failed read gives 0, which the check above treats as not invoiced, so an unreadable note
    // leads to a refusal and not to an undo.
    try {
        return frame::BuscaCampoTabela(QStringLiteral("TALVO_MAT.NOTA_SAIDA"), QStringLiteral("SEQUENCIAL_PEDIDO_FATURADO"),
                                       QStringLiteral("ID_NOTA_FISCAL"), QString(), linha.idNotaFiscal)
            .toDouble();
    } catch (const std::exception&) {
        return 0;
    }
}

bool RomaneioPossuiReclassificacao(double sequencialRomaneio)
{
    // The outer select can give one row per order of the load list. The caller needs a yes or no,
    // so the rows are never read and a single match is enough.
    auto q = consulta({QStringLiteral("select 1"), QStringLiteral("  from talvo_ven.pedido pd"),
                       QStringLiteral(" where pd.sequencial_romaneio = :sequencial_romaneio"),
                       QStringLiteral("   and exists (select 1"),
                       QStringLiteral("                 from talvo_ven.item_pedido ip"),
                       QStringLiteral("                     ,talvo_ven.conta_corrente_produto cc"),
                       QStringLiteral("                     ,talvo_ven.produto pr"),
                       QStringLiteral("                     ,talvo_mat.material mt"),
                       QStringLiteral("                     ,talvo_fis.tipo_item_efd tie"),
                       QStringLiteral("                where ip.sequencial_pedido = pd.sequencial_pedido"),
                       QStringLiteral("                  and ip.seq_conta_corrente_entrada = cc.sequencial_conta_corrente"),
                       QStringLiteral("                  and cc.sequencial_produto = pr.sequencial_produto"),
                       QStringLiteral("                  and pr.codigo_material = mt.codigo_material"),
                       QStringLiteral("                  and mt.id_tipo_item_efd = tie.id_tipo_item_efd"),
                       QStringLiteral("                  and exists (select 1"),
                       QStringLiteral("                                from talvo_ven.item_pedido_lote ipl"),
                       QStringLiteral("                                    ,talvo_ven.produto pl"),
                       QStringLiteral("                               where ipl.sequencial_item_pedido = ip.sequencial_item_pedido"),
                       QStringLiteral("                                 and pl.sequencial_produto = ip.sequencial_produto))")});
    q->ParamByName(QStringLiteral("sequencial_romaneio"))->SetAsFloat(sequencialRomaneio);
    q->Open();
    return !q->IsEmpty();
}

bool DadosMDFe(double idMdfe, double& codigoEmpresa, QString& modelo)
{
    auto q = consulta({QStringLiteral("select t.codigo_empresa,"), QStringLiteral("nvl(t.modelo_codigo_documento, '58') modelo"),
                       QStringLiteral("from talvo_fis.mdfe t"), QStringLiteral("WHERE t.id_mdfe = :p_id_mdfe")});
    q->ParamByName(QStringLiteral("p_id_mdfe"))->SetAsFloat(idMdfe);
    q->Open();
    // Both outputs are written in either case, so a caller that reuses its variables does not keep
    // the values of a previous MDF-e.
    codigoEmpresa = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
    modelo = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("MODELO"))->AsString();
    return !q->IsEmpty();
}

// The defaults bind the real integration. The client is built when a notice is about to be sent,
// not here, so constructing this object contacts nothing.
DesfazerFaturamento::DesfazerFaturamento()
    : recursoReclassificacao([] {
          return frame::RecursoIntegracaoCadastrado(QStringLiteral("MervaneWebhooks"), QStringLiteral("Reclassificacao"));
      }),
      criarReclassificacao([]() -> std::unique_ptr<integrations::IReclassificacao> {
          return std::make_unique<integrations::TReclassificacao>();
      })
{
}

void DesfazerFaturamento::reclassificarWebhook(const QString& AId_Reclassificacao, const QString& AOperacao)
{
    try {
        // Text that is not a number is looked up as load list 0. The resource test comes second
        // and is skipped for a load list without reclassification.
        bool ok = false;
        const double romaneio = AId_Reclassificacao.toDouble(&ok);
        if (!RomaneioPossuiReclassificacao(ok ? romaneio : 0) || !recursoReclassificacao())
            return;
        auto cliente = criarReclassificacao();
        const QString r = cliente->Post_Reclassificacao(AId_Reclassificacao, AOperacao, QStringLiteral("FAT"), QStringLiteral("N"));
        // Any reply other than the exact text "OK" becomes an error. It is thrown inside the try
        // so that it gets the same prefix as a failure raised by the look-up or by the client.
        if (r != QLatin1String("OK"))
            throw std::runtime_error(r.toStdString());
    } catch (const std::exception& e) {
        throw std::runtime_error(
            (QStringLiteral("Erro ao comunicar com o WebHooks ") + QLatin1Char('\r') + QString::fromUtf8(e.what())).toStdString());
    }
}

void DesfazerFaturamento::estornarIcmsStRetido(double sequencialNotaSaida)
{
    // The units go back to the rows of the same incoming note and material that have no outgoing
    // note. With 10 available and control rows using 5 and 3, the loop writes 15 and then 18. Null
    // counts as 0 on both sides, because a Null in the sum would wipe the balance. Since it adds
    // to the stored balance, running it twice for one note would give the units back twice.
    auto q = consulta({QStringLiteral("BEGIN"),
                       QStringLiteral("  FOR r IN (SELECT c.sequencial_nota_entrada, c.codigo_material, c.unidades_utilizadas"),
                       QStringLiteral("              FROM talvo_ven.controle_icmsst_retido c"),
                       QStringLiteral("             WHERE c.sequencial_nota_saida = :P_NOTA_SAIDA) LOOP"),
                       QStringLiteral("    UPDATE talvo_ven.controle_icmsst_retido e"),
                       QStringLiteral("       SET e.unidades_disponiveis = NVL(e.unidades_disponiveis, 0) + NVL(r.unidades_utilizadas, 0)"),
                       QStringLiteral("     WHERE e.sequencial_nota_entrada = r.sequencial_nota_entrada"),
                       QStringLiteral("       AND e.codigo_material = r.codigo_material"),
                       QStringLiteral("       AND e.sequencial_nota_saida IS NULL;"),
                       QStringLiteral("  END LOOP;"), QStringLiteral("END;")});
    q->ParamByName(QStringLiteral("P_NOTA_SAIDA"))->SetAsFloat(sequencialNotaSaida);
    q->ExecSQL();
}

void DesfazerFaturamento::excluirControleIcmsStRetido(double sequencialNotaSaida)
{
    // Removes the rows that the reversal reads, so it has to run after estornarIcmsStRetido.
    auto q = consulta({QStringLiteral("BEGIN"),
                       QStringLiteral("  DELETE FROM TALVO_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA;"),
                       QStringLiteral("END;")});
    q->ParamByName(QStringLiteral("P_NOTA_SAIDA"))->SetAsFloat(sequencialNotaSaida);
    q->ExecSQL();
}

void DesfazerFaturamento::executar(const std::vector<LinhaFaturamento>& selecao)
{
    db::Database& banco = frame::Data_Base();
    // Both statements are built once and rebound for each row of the selection.
    auto desfaz = consulta({QStringLiteral("BEGIN"),
                            QStringLiteral("  TALVO_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio, :sequencial_pedido);"),
                            QStringLiteral("END;")});
    auto controle = consulta({QStringLiteral("SELECT COUNT(*) QTDE FROM TALVO_VEN.CONTROLE_ICMSST_RETIDO"),
                              QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")});
    for (const auto& l : selecao) {
        // Opened inside the loop, so the transaction ends with its own row: an exception leaves
        // the scope before commit and stops the remaining rows.
        db::Transaction t(banco);
        // The notice goes out before the package call, so a refusal by the webhook raises while
        // this row's data is still unchanged. The cast to qint64 keeps all digits: as a double,
        // 1234567 would be written 1.23457e+06.
        reclassificarWebhook(QString::number(qint64(l.sequencialRomaneio)), QStringLiteral("D"));
        desfaz->ParamByName(QStringLiteral("seq_romaneio"))->SetAsFloat(l.sequencialRomaneio);
        desfaz->ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(l.sequencialPedido);
        desfaz->ExecSQL();
        // Re-deliveries skip the retained-ICMS part and go straight to the commit.
        if (!l.reentrega) {
            // Each row checks its own note's control rows; one reversal covers all of them.
            controle->Close();
            controle->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetAsFloat(l.sequencialNotaSaida);
            controle->Open();
            if (controle->FieldByName(QStringLiteral("QTDE"))->AsInteger() > 0) {
                // The order matters: the reversal finds the used units in the control rows that
                // the next call deletes.
                estornarIcmsStRetido(l.sequencialNotaSaida);
                excluirControleIcmsStRetido(l.sequencialNotaSaida);
            }
        }
        t.commit();
    }
}

} // namespace talvo::edoc
