// The card steps of a load-list send: the pre-authorisation checks that park a note in
// processing, and the capture after the send.

#include "edoc/U_eDocCartao.h"
#include "frame/U_RotinasBanco.h"
#include "integrations/checkout/ICheckoutPedido.h"
#include "tests/edoc/EdocDialogFixture.h"

using namespace talvo;
using namespace talvo::edoc;

namespace {

// Notes each call as "consulta" or "captura" plus the order number and replies from a map. Both
// pointers are borrowed from the fixture: the card steps get their instance from a factory, and
// the test still has to read the calls after that instance is gone.
struct CheckoutGravado : integrations::ICheckoutPedido {
    QStringList* chamadas;
    QMap<QString, QString>* respostas;
    CheckoutGravado(QStringList* c, QMap<QString, QString>* r) : chamadas(c), respostas(r) {}
    QString ConsultarPagamentoCheckoutOrderNumber(const QString& pedido, QString&) override
    {
        *chamadas << QStringLiteral("consulta ") + pedido;
        // An order without an entry is answered "OK", so a test enters just the orders to be
        // refused. The capture looks up the same map by the same key.
        return respostas->value(pedido, QStringLiteral("OK"));
    }
    QString CapturarTransacao(const QString& pedido, QString&) override
    {
        *chamadas << QStringLiteral("captura ") + pedido;
        return respostas->value(pedido, QStringLiteral("OK"));
    }
};

class Cartao : public test::EdocDialogFixture {
protected:
    void SetUp() override
    {
        EdocDialogFixture::SetUp();
        // Species 5 and 6 share the type 'CT' and differ in tipo_integracao_api. Order 86 uses
        // species 6, and the tests expect no checkout call for it.
        executa(QStringLiteral("INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api) "
                               "VALUES (5, 'CARTAO CHECKOUT', 'CT', 1)"));
        executa(QStringLiteral("INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api) "
                               "VALUES (6, 'CARTAO NA MAQUINA', 'CT', 0)"));
        // note id = order id; the history's newest row decides
        struct Nota {
            int id;
            int especie;
            // SQL text that goes into the INSERT unquoted, so the database clock works out the
            // expiry.
            const char* vigencia;
            int status;
            double valor;
        };
        // One thing decides each outcome. 81 ran out a second ago (1/86400 of a day), 82 has a
        // refused status, 83 has an accepted status but 900 against a note of 1000, 84 covers
        // exactly 1000, and 85 passes on its row. 86 has a date ten days past and a value of 1, so
        // only its species can keep it out of the log.
        for (const Nota& n : {Nota{81, 5, "SYSDATE - 1/86400", 7, 5000}, Nota{82, 5, "SYSDATE + 1", 3, 5000},
                              Nota{83, 5, "SYSDATE + 1", 2, 900}, Nota{84, 5, "SYSDATE + 1", 7, 1000},
                              Nota{85, 5, "SYSDATE + 1", 7, 5000}, Nota{86, 6, "SYSDATE - 10", 3, 1}}) {
            executa(QStringLiteral("INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, "
                                   "id_especie_cobranca) VALUES (%1, 1, 1, %2)").arg(n.id).arg(n.especie));
            // The document number is the id plus 1000, so order 81 shows up in the log as NFE
            // 1081.
            executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, especie, numero_documento, "
                                   "valor_total, situacao) VALUES (%1, 1, 'NFE', %2, 1000, 'D')").arg(n.id).arg(n.id + 1000));
            executa(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, "
                                   "sequencial_pedido) VALUES (%1, 1, %1, %1)").arg(n.id));
            // an older row that would pass
            executa(QStringLiteral("INSERT INTO talvo_ven.historico_transacao_cartao (id_historico_transacao_cartao, "
                                   "sequencial_pedido, vigencia_autorizacao, status, valor) VALUES (%1, %2, SYSDATE + 30, 7, 99999)")
                        .arg(n.id * 10)
                        .arg(n.id));
            // For order 81 this is row 811, after 810, and it has to win. Reading the older row
            // instead would let 81, 82 and 83 through.
            executa(QStringLiteral("INSERT INTO talvo_ven.historico_transacao_cartao (id_historico_transacao_cartao, "
                                   "sequencial_pedido, vigencia_autorizacao, status, valor) VALUES (%1, %2, %3, %4, %5)")
                        .arg(n.id * 10 + 1)
                        .arg(n.id)
                        .arg(QString::fromLatin1(n.vigencia))
                        .arg(n.status)
                        .arg(n.valor));
            frame::InsereClausulaIn(1, n.id);
        }
        frame::InsereClausulaIn(1, 87); // no outgoing note: not a card sale
    }

    // Ties both callbacks to this fixture's lists. A log line is prefixed "R " for red, "B " for
    // black and "G " for whatever other colour arrives.
    VendasCartao passos()
    {
        VendasCartao v([this](const QString& t, const QColor& c) { log << (c == QColor(Qt::red) ? QStringLiteral("R ") : c == QColor(Qt::black) ? QStringLiteral("B ") : QStringLiteral("G ")) + t; },
                       [this](int id) { processamento << id; });
        v.criarCheckout = [this] { return std::make_unique<CheckoutGravado>(&chamadas, &respostas); };
        return v;
    }

    QStringList log;
    QList<int> processamento;
    QStringList chamadas;
    QMap<QString, QString> respostas;
};

} // namespace

TEST_F(Cartao, PreAuthorisationChecksParkTheNoteInProcessing)
{
    // Order 85 passes on its history row, so this reply alone can park it.
    respostas.insert(QStringLiteral("85"), QStringLiteral("Pedido não localizado no Checkout"));
    passos().consultarVendasCartao();
    const QString consultando = QStringLiteral("B Integração Vendas Cartão - Consultando Pagamento ...NFE ");
    // The black line precedes the verdict, and a note that passes adds nothing after it: for 1084,
    // 1000 does not exceed 1000. For 1085 the checkout's reply is logged word for word.
    EXPECT_EQ(log, (QStringList{
                       consultando + QStringLiteral("1081"),
                       QStringLiteral("R A Pré Autorização do Cartão de Crédito do Pedido 81 expirou!"),
                       consultando + QStringLiteral("1082"),
                       QStringLiteral("R A Pré Autorização do Cartão de Crédito do Pedido 82 está com status (Negado)"),
                       consultando + QStringLiteral("1083"),
                       QStringLiteral("R O Valor da Nota Fiscal (1.000,00) ultrapassa o valor Pré Autorizado no Cartão de "
                                      "Crédito (900,00)"),
                       consultando + QStringLiteral("1084"),
                       consultando + QStringLiteral("1085"),
                       QStringLiteral("R Pedido não localizado no Checkout"),
                   }));
    EXPECT_EQ(processamento, (QList<int>{81, 82, 83, 85}));
    // A rejecting history row does not spare the call: 81, 82 and 83 are asked about as well. 86
    // and 87 are not.
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("consulta 81"), QStringLiteral("consulta 82"), QStringLiteral("consulta 83"),
                                     QStringLiteral("consulta 84"), QStringLiteral("consulta 85")}));
}

TEST_F(Cartao, CaptureOnlyOfAuthorisedNotes)
{
    // 86 is authorised along with the others, so its missing capture comes from the species. 81 to
    // 83 stay at 'D' and are left out.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (84, 85, 86)"));
    respostas.insert(QStringLiteral("85"), QStringLiteral("Transação já capturada"));
    passos().capturarVendasCartao();
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("captura 84"), QStringLiteral("captura 85")}));
    EXPECT_EQ(log, (QStringList{QStringLiteral("B Integração Vendas Cartão - Atualizando valor da transação ...NFE 1084"),
                                QStringLiteral("G Integração Vendas Cartão - Transação OK"),
                                QStringLiteral("B Integração Vendas Cartão - Atualizando valor da transação ...NFE 1085"),
                                QStringLiteral("R Transação já capturada")}));
    // A refused capture parks the note although the send is already over.
    EXPECT_EQ(processamento, (QList<int>{85}));
}

// The native window reads the invoicing rows of the history, newest date first.
TEST_F(Cartao, TheNativeWindowReadsTheInvoicingHistory)
{
    executa(QStringLiteral("DELETE FROM talvo_ven.historico_transacao_cartao"));
    struct Linha {
        int id, pedido;
        const char* operacao;
        const char* data;
        int status;
        double valor;
    };
    // 84: the newest invoicing row expired (4); a newer row of another operation does not count.
    // 85: authorised for exactly the note's value. 81: a status the checkout does not list.
    for (const Linha& l : {Linha{1, 84, "F", "SYSDATE - 1", 4, 1000}, Linha{2, 84, "F", "SYSDATE - 2", 7, 1000},
                           Linha{3, 84, "C", "SYSDATE", 7, 1000}, Linha{4, 85, "F", "SYSDATE - 1", 7, 1000},
                           Linha{5, 81, "F", "SYSDATE - 1", 9, 1000}})
        executa(QStringLiteral("INSERT INTO talvo_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, "
                               "operacao, data, vigencia_autorizacao, status, valor) VALUES (%1, %2, '%3', %4, SYSDATE + 1, %5, %6)")
                    .arg(l.id)
                    .arg(l.pedido)
                    .arg(QString::fromLatin1(l.operacao), QString::fromLatin1(l.data))
                    .arg(l.status)
                    .arg(l.valor));
    // The fixture left 81 to 87 under key 1; without this they would all be checked again.
    frame::LimpaClausulaIn(1);
    for (int id : {81, 84, 85})
        frame::InsereClausulaIn(1, id);
    auto v = passos();
    // Switches the same check to the 'F' rows ordered by date. For order 84 the row dated
    // yesterday has id 1 and the older one id 2, so picking by highest id would find status 7 and
    // pass the note.
    v.historicoFaturamento = true;
    v.consultarVendasCartao();
    const QString consultando = QStringLiteral("B Integração Vendas Cartão - Consultando Pagamento ...NFE ");
    // 84 is reported as expired because of its status 4; its validity still runs until tomorrow.
    EXPECT_EQ(log, (QStringList{consultando + QStringLiteral("1081"),
                                QStringLiteral("R A Pré Autorização do Cartão de Crédito do Pedido 81 está com status (Chargeback)"),
                                consultando + QStringLiteral("1084"),
                                QStringLiteral("R A Pré Autorização do Cartão de Crédito do Pedido 84 está com status (Expirado)"),
                                consultando + QStringLiteral("1085")}));
    EXPECT_EQ(processamento, (QList<int>{81, 84}));
}
