/*
 * Checks and captures the card payments of the notes whose ids stand in clausula_in under key 1,
 * so that selection must be filled before either method runs. The check asks the checkout about
 * each order, then judges the note by the order's newest history row in the database. The capture
 * walks the same query and charges the orders of notes in situation 'A'. Both tell the user
 * through the log callback and hand a note that fails to the processing callback, then go on with
 * the next row. A checkout client is created once per run, after the selection proves not empty.
 */
#include "edoc/U_eDocCartao.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "integrations/checkout/Cielo_API_Checkout.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"

namespace talvo::edoc {

namespace {

const QColor vermelho(Qt::red);
const QColor verde(Qt::darkGreen);
const QColor preto(Qt::black);

// Returns the query already open on its first row. DISTINCT drops identical rows, but a note tied
// to two orders still gives one row per order, and each is handled on its own.
std::unique_ptr<db::Query> vendas()
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines({
        QStringLiteral("SELECT DISTINCT nf.id_nota_fiscal, nf.especie || ' ' || nf.numero_documento documento,"),
        QStringLiteral("       ped.sequencial_pedido, ec.tipo_integracao_api, nf.valor_total, nf.situacao"),
        QStringLiteral("  FROM talvo_nfe.nota_fiscal nf, talvo_mat.nota_saida ns, talvo_ven.pedido ped,"),
        QStringLiteral("       talvo_fin.especie_cobranca ec"),
        QStringLiteral(" WHERE nf.id_nota_fiscal IN (SELECT numero FROM talvo.clausula_in WHERE chave = 1)"),
        QStringLiteral("   AND ns.id_nota_fiscal = nf.id_nota_fiscal"),
        QStringLiteral("   AND ped.sequencial_pedido = ns.sequencial_pedido"),
        QStringLiteral("   AND ec.id_especie_cobranca = ped.id_especie_cobranca"),
        QStringLiteral("   AND ec.tipo = 'CT'"),
        QStringLiteral("   AND ec.tipo_integracao_api = 1"),
        QStringLiteral(" ORDER BY nf.id_nota_fiscal"),
    });
    q->Open();
    return q;
}

// The texts thrown below are made with toStdString, which writes UTF-8, so reading them back as
// UTF-8 keeps the accents of the checkout's message.
QString erroDe(const std::exception& e) { return frame::TraduzMensagem(QString::fromUtf8(e.what())); }

} // namespace

// A status outside the list comes back as its digits, so 9 reads "9" rather than an empty text.
QString descricaoStatusCartao(int status)
{
    switch (status) {
    case 1: return QStringLiteral("Pendente");
    case 2: return QStringLiteral("Pago");
    case 3: return QStringLiteral("Negado");
    case 4: return QStringLiteral("Expirado");
    case 5: return QStringLiteral("Cancelado");
    case 6: return QStringLiteral("Não Finalizado");
    case 7: return QStringLiteral("Autorizado");
    case 8: return QStringLiteral("Chargeback");
    default: return QString::number(status);
    }
}

// Both callbacks are called without a test, so neither may be empty. criarCheckout can be replaced
// after construction, since it is first called inside the two methods.
VendasCartao::VendasCartao(Log log, std::function<void(int)> setarSituacaoNFeProcessamento)
    : criarCheckout([]() -> std::unique_ptr<integrations::ICheckoutPedido> {
          return std::make_unique<integrations::TCieloCheckout>();
      }),
      log_(std::move(log)), processamento_(std::move(setarSituacaoNFeProcessamento))
{
}

void VendasCartao::consultarVendasCartao()
{
    auto q = vendas();
    if (q->IsEmpty())
        return;
    auto checkout = criarCheckout();
    // One history query serves the whole loop; its text is chosen once here, and each order just
    // sets the parameter again.
    auto historico = std::make_unique<db::Query>();
    historico->SetDatabase(&frame::Data_Base());
    if (historicoFaturamento)
        historico->SQL().setLines({
            // SYSDATE travels with the row so that the expiry is compared with the database's
            // clock and not with the workstation's. The id breaks ties between rows of the same
            // date.
            QStringLiteral("SELECT h.vigencia_autorizacao, h.status, h.valor, SYSDATE agora"),
            QStringLiteral("  FROM talvo_ven.historico_transacao_cartao h"),
            QStringLiteral(" WHERE h.sequencial_pedido = :sequencial_pedido"),
            QStringLiteral("   AND h.operacao = 'F'"),
            QStringLiteral(" ORDER BY h.data DESC, h.id_historico_transacao_cartao DESC"),
        });
    else
        historico->SQL().setLines({
            QStringLiteral("SELECT h.vigencia_autorizacao, h.status, h.valor, SYSDATE agora"),
            QStringLiteral("  FROM talvo_ven.historico_transacao_cartao h"),
            QStringLiteral(" WHERE h.sequencial_pedido = :sequencial_pedido"),
            QStringLiteral(" ORDER BY h.id_historico_transacao_cartao DESC"),
        });
    for (; !q->Eof(); q->Next()) {
        const int nota = q->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger();
        const QString pedido = q->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsString();
        try {
            log_(QStringLiteral("Integração Vendas Cartão - Consultando Pagamento ...")
                     + q->FieldByName(QStringLiteral("DOCUMENTO"))->AsString(),
                 preto);
            QString json;
            // The answer in json is not read here. The verdict below comes from the history table,
            // which is queried after the checkout has answered.
            const QString r = checkout->ConsultarPagamentoCheckoutOrderNumber(pedido, json);
            // Any answer other than "OK" is itself the error text; throwing it sends it to the
            // catch below, which parks the note.
            if (r != QLatin1String("OK"))
                throw std::runtime_error(r.toStdString());
            historico->Close();
            historico->ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(pedido.toDouble());
            historico->Open();
            // An order without history gets no verdict: the note is neither parked nor logged, and
            // the loop moves on.
            if (historico->IsEmpty())
                continue;
            const int status = historico->FieldByName(QStringLiteral("STATUS"))->AsInteger();
            const double autorizado = historico->FieldByName(QStringLiteral("VALOR"))->AsFloat();
            const double total = q->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat();
            // The three tests exclude each other, so a note is parked for one reason at most.
            // Expiry comes first: an expired authorisation is reported as such whatever its
            // status. An expiry equal to the current moment still passes.
            if (historico->FieldByName(QStringLiteral("AGORA"))->AsDateTime()
                > historico->FieldByName(QStringLiteral("VIGENCIA_AUTORIZACAO"))->AsDateTime()) {
                processamento_(nota);
                log_(QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido ") + pedido + QStringLiteral(" expirou!"),
                     vermelho);
            } else if (status != 2 && status != 7) {
                // Statuses 2 (paid) and 7 (authorised) go on to the value test; every other one
                // parks the note.
                processamento_(nota);
                log_(QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido ") + pedido + QStringLiteral(" está com status (")
                         + (historicoFaturamento && (status < 1 || status > 7) ? QStringLiteral("Chargeback")
                                                                                : descricaoStatusCartao(status))
                         + QStringLiteral(")"),
                     vermelho);
            } else if (total > autorizado) {
                // The comparison is strict: a note of 1,200.00 on an authorisation of 1,200.00
                // passes, one of 1,250.00 is parked.
                processamento_(nota);
                log_(QStringLiteral("O Valor da Nota Fiscal (") + format::FormatFloat(QStringLiteral("#,##0.00"), total)
                         + QStringLiteral(") ultrapassa o valor Pré Autorizado no Cartão de Crédito (")
                         + format::FormatFloat(QStringLiteral("#,##0.00"), autorizado) + QStringLiteral(")"),
                     vermelho);
            }
        } catch (const std::exception& e) {
            // The catch sits inside the loop, so one failing order does not keep the following
            // notes from being checked.
            processamento_(nota);
            log_(erroDe(e), vermelho);
        }
    }
}

void VendasCartao::capturarVendasCartao()
{
    auto q = vendas();
    if (q->IsEmpty())
        return;
    auto checkout = criarCheckout();
    for (; !q->Eof(); q->Next()) {
        // only what the authority authorised is charged
        if (q->FieldByName(QStringLiteral("SITUACAO"))->AsString() != QLatin1String("A"))
            continue;
        const int nota = q->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger();
        try {
            log_(QStringLiteral("Integração Vendas Cartão - Atualizando valor da transação ...")
                     + q->FieldByName(QStringLiteral("DOCUMENTO"))->AsString(),
                 preto);
            QString json;
            const QString r = checkout->CapturarTransacao(q->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsString(), json);
            if (r != QLatin1String("OK"))
                throw std::runtime_error(r.toStdString());
            log_(QStringLiteral("Integração Vendas Cartão - Transação OK"), verde);
        } catch (const std::exception& e) {
            // A refused charge leaves the note with the same callback the check uses, and the
            // remaining notes are still captured.
            processamento_(nota);
            log_(erroDe(e), vermelho);
        }
    }
}

} // namespace talvo::edoc
