// The outside services a load list's send, resolve and cancel tell: trip monitoring of
// layout "R", the traceability export and Supplier Pay, over a small fixture of loads,
// notes and customers; the services are recorded doubles.

#include "edoc/U_eDocServicosExternos.h"
#include "edoc/native/U_eDoc_Nativo_Servicos.h"
#include "frame/U_RotinasBanco.h"
#include "integrations/traceability/ISafeTrace.h"
#include "platform/oracle/Engine.h"
#include "platform/oracle/Registry.h"
#include "database/packages/PackageSupport.h"
#include "tests/edoc/EdocDialogFixture.h"

#include <QMap>
#include <QSet>

using namespace talvo;
using namespace talvo::edoc;

namespace {

// Shared record of the outside calls: both service doubles append to the one list, so a test can
// check calls and their order. It also scripts how they answer, which must be set before the step
// under test runs.
struct Registro {
    QStringList chamadas;
    // The id part is built with QString::number from a double, so load 10 must be written "10", as
    // in "envia 10" or "safetrace 10".
    QSet<QString> falhas;       // "<routine> <id>" that raise
    // A load with no entry gets 0, which the sending double reports as a refusal, so a test has to
    // enter a positive code to see a success.
    QMap<QString, int> codigos; // romaneio -> service code
};
// The doubles are created inside the steps, through factories that capture nothing, so they reach
// the running test's record through this pointer. They use it unchecked: it is valid only between
// SetUp and TearDown.
Registro* registro = nullptr;

struct MonitoramentoGravado : IViagemMonitoramentoSoap {
    void EnviarViagemMonitoramento(double romaneio, double empresa, bool gravar, QString&, QString&, int& codigo,
                                   QString& mensagem) override
    {
        const QString r = QString::number(romaneio);
        // The call is recorded before the scripted failure, so a load whose sending raises still
        // shows up in the list. Company 1.0 prints as "1" and the flag as 1 or 0.
        registro->chamadas << QStringLiteral("envia %1 empresa %2 grava %3").arg(r).arg(empresa).arg(gravar);
        if (registro->falhas.contains(QStringLiteral("envia ") + r))
            throw std::runtime_error("Serviço indisponível");
        // A positive code means accepted: 77 gives "77 - Viagem importada". Zero, the default,
        // gives the plate refusal without raising, so a refusal and an exception can be tested
        // apart.
        codigo = registro->codigos.value(r, 0);
        mensagem = codigo > 0 ? QStringLiteral("%1 - Viagem importada").arg(codigo) : QStringLiteral("Placa inválida");
    }
    // Unlike the sending, the load arrives here as text and the trip is named by an integer, which
    // the test expects to be the protocol stored on the load.
    void CancelarViagemMonitoramento(int idViagem, const QString& romaneio, const QString& cnpj, double empresa, bool gravar,
                                     QString&, int& codigo, QString& mensagem) override
    {
        // The two-argument arg fills load and CNPJ in one pass; the brackets make an empty CNPJ
        // visible. Load 13 with protocol 913 gives "cancela 913 romaneio 13 [] empresa 1 grava 1".
        registro->chamadas << QStringLiteral("cancela %1 romaneio %2 [%3] empresa %4 grava %5")
                                  .arg(idViagem)
                                  .arg(romaneio, cnpj)
                                  .arg(empresa)
                                  .arg(gravar);
        codigo = registro->codigos.value(romaneio, 0);
        mensagem = QStringLiteral("cancelada");
    }
};

struct SafeTraceGravado : integrations::ISafeTrace {
    void EnviarIntegracaoSafeTrace(bool grava, double empresa, double romaneio) override
    {
        const QString r = QString::number(romaneio);
        registro->chamadas << QStringLiteral("safetrace %1 empresa %2 grava %3").arg(r).arg(empresa).arg(grava);
        if (registro->falhas.contains(QStringLiteral("safetrace ") + r))
            throw std::runtime_error("Falha no envio do XML. Erro: recusado");
    }
    // Must exist because the interface asks for it; the tests read the fixture's own log instead.
    void ExibirLogSafeTrace(QTextEdit*, const QString&, const QColor&) override {}
};

// Each test gets a fresh instance from GoogleTest, so the record, log and list of notes put back
// in processing start empty. Rows are seeded in SetUp, and passos wires the steps to the doubles.
class Servicos : public test::EdocDialogFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the inserts below are run through its helpers.
        EdocDialogFixture::SetUp();
        registro = &reg;
        // The flags are set so that one condition at a time can decide. Carrier 2 has monitoring
        // off. Customer 1 is in Supplier Pay without FS-DA sending, customer 2 has FS-DA sending
        // but no traceability, and customer 3 has traceability but no Supplier Pay.
        for (const char* s : {
                 "INSERT INTO talvo_ven.transportadora (sequencial_transportadora, razao_social, utiliza_sistema_monitoramento) VALUES (1, 'RODOBOI', 1)",
                 "INSERT INTO talvo_ven.transportadora (sequencial_transportadora, razao_social, utiliza_sistema_monitoramento) VALUES (2, 'SEM MONITORAMENTO', 0)",
                 "INSERT INTO talvo_fin.tipo_analise_credito (id_tipo_analise_credito, descricao, supplier_envio_nfe_fsda) VALUES (1, 'SUPPLIER', 0)",
                 "INSERT INTO talvo_fin.tipo_analise_credito (id_tipo_analise_credito, descricao, supplier_envio_nfe_fsda) VALUES (2, 'SUPPLIER FSDA', 1)",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, forma_analise_credito, id_tipo_analise_credito, ativo_safe_trace) VALUES (1, 'CLIENTE 1', 2, 1, 1)",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, forma_analise_credito, id_tipo_analise_credito, ativo_safe_trace) VALUES (2, 'CLIENTE 2', 2, 2, 0)",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, forma_analise_credito, id_tipo_analise_credito, ativo_safe_trace) VALUES (3, 'CLIENTE 3', 0, NULL, 1)",
             })
            executa(QString::fromUtf8(s));
        // Loads: 10 and 15 ready (15 the master of transshipment 14), 11 with a note still
        // generated, 12 of a carrier without monitoring, 13 sent and all cancelled, 17 sent
        // with a printed note, 18 ready.
        struct Romaneio {
            // A null status, protocol 0 and master 0 stand for SQL NULL in the insert; a nonzero
            // master also sets the transshipment flag.
            int id, transportadora;
            const char* status;
            int protocolo, mestre;
        };
        // Load 15 carries status "P" and still counts as ready, while 13 ("A") and 17 ("M") hold
        // the protocols 913 and 917. Load 15 has no note of its own: it is reached only through
        // note 105 on load 14.
        for (const Romaneio& r : {Romaneio{10, 1, nullptr, 0, 0}, Romaneio{11, 1, nullptr, 0, 0}, Romaneio{12, 2, nullptr, 0, 0},
                                  Romaneio{13, 1, "A", 913, 0}, Romaneio{14, 1, nullptr, 0, 15}, Romaneio{15, 1, "P", 0, 0},
                                  Romaneio{17, 1, "M", 917, 0}, Romaneio{18, 1, nullptr, 0, 0}})
            executa(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, "
                                   "status_monitoramento, protocolo_envio_moni, transbordo_carga, sequencial_romaneio_mestre) "
                                   "VALUES (%1, 1, %2, %3, %4, %5, %6)")
                        .arg(r.id)
                        .arg(r.transportadora)
                        .arg(r.status ? QStringLiteral("'%1'").arg(QString::fromLatin1(r.status)) : QStringLiteral("NULL"))
                        .arg(r.protocolo ? QString::number(r.protocolo) : QStringLiteral("NULL"))
                        .arg(r.mestre ? 1 : 0)
                        .arg(r.mestre ? QString::number(r.mestre) : QStringLiteral("NULL")));
        // One row here becomes an order, a fiscal note and an outgoing note that all share the
        // same id. The document number is the id plus 5000, so note 101 appears as NFE 5101 in the
        // log.
        struct Nota {
            int id, romaneio, cliente;
            const char* situacaoSaida; // outgoing note
            const char* situacaoNFe;
            const char* forma;
            bool cancelada;
            const char* transacao;
        };
        // Notes 101 and 102 share load 10, to show that a load is handled once. Notes 107 and 108
        // share load 17, one in force and one cancelled. Note 109 has a cancellation date and a
        // transaction, but its customer is outside Supplier Pay.
        for (const Nota& n : {Nota{101, 10, 1, "I", "A", "1", false, "T101"}, Nota{102, 10, 1, "I", "P", "5", false, "T102"},
                              Nota{103, 11, 2, "G", "P", "5", false, "T103"}, Nota{104, 12, 3, "I", "A", "1", false, nullptr},
                              Nota{105, 14, 2, "I", "D", "1", false, nullptr}, Nota{106, 13, 1, "C", "C", "1", true, "T106"},
                              Nota{107, 17, 1, "I", "A", "1", false, nullptr}, Nota{108, 17, 1, "C", "C", "1", true, nullptr},
                              Nota{109, 18, 3, "I", "A", "1", true, "T109"}}) {
            executa(QStringLiteral("INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, "
                                   "supplier_codigo_transacao) VALUES (%1, 1, %2, %3)")
                        .arg(n.id)
                        .arg(n.cliente)
                        .arg(n.transacao ? QStringLiteral("'%1'").arg(QString::fromLatin1(n.transacao)) : QStringLiteral("NULL")));
            // The cancellation date is inserted unquoted, so SYSDATE is evaluated by the database
            // rather than stored as text.
            executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, especie, numero_documento, "
                                   "situacao, forma_emissao, data_cancelamento) VALUES (%1, 1, 'NFE', %2, '%3', '%4', %5)")
                        .arg(n.id)
                        .arg(n.id + 5000)
                        .arg(QString::fromLatin1(n.situacaoNFe), QString::fromLatin1(n.forma))
                        .arg(n.cancelada ? QStringLiteral("SYSDATE") : QStringLiteral("NULL")));
            // A single arg call replaces every occurrence of its marker, so %1 fills the outgoing
            // note, the fiscal note and the order with the same id.
            executa(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, "
                                   "sequencial_pedido, sequencial_romaneio, situacao) VALUES (%1, 1, %1, %1, %2, '%3')")
                        .arg(n.id)
                        .arg(n.romaneio)
                        .arg(QString::fromLatin1(n.situacaoSaida)));
        }
    }
    void TearDown() override
    {
        // Cleared so that no double can write into the record of a fixture that is going away.
        registro = nullptr;
        // The registry is shared by the whole process and one test replaces a Supplier Pay
        // procedure with one that raises. Registering the package again keeps that replacement
        // from reaching later tests.
        database::registerPkgSupplierPay(oracle::Registry::instance());
    }

    // What the credit line accepted, in order: "<request> <note>".
    QStringList supplier()
    {
        // The result is read from the history table, not from a double: a request that was refused
        // leaves no row and so is absent from the list.
        QStringList l;
        auto q = consulta(QStringLiteral("SELECT LOWER(operacao) || ' ' || id_nota_fiscal FROM talvo_ven.historico_supplier_pay "
                                         "ORDER BY id_historico_supplier_pay"));
        for (; !q->Eof(); q->Next())
            l << q->Fields()[0]->AsString();
        return l;
    }

    void selecao(std::initializer_list<int> ids)
    {
        // Emptied first, so a second call within a test replaces the selection instead of adding
        // to it. List 1 holds note ids; the form test uses list 14, which holds load ids.
        frame::LimpaClausulaIn(1);
        for (int id : ids)
            frame::InsereClausulaIn(1, id);
    }

    // Builds the steps with their callbacks bound to this fixture. The callbacks capture the
    // fixture, so the returned object must not outlive the test.
    ServicosExternosEDoc passos()
    {
        ServicosExternosEDoc s(db.get());
        s.exibirLog = [this](const QString& t, const QColor& c) {
            // Colour becomes a prefix: red "R ", black "B ", anything else "G ". An empty text is
            // kept as an empty string without prefix, which is how the blank separator lines
            // appear in the expected logs.
            log << (t.isEmpty() ? QString() : (c == QColor(Qt::red) ? QStringLiteral("R ") : c == QColor(Qt::black) ? QStringLiteral("B ") : QStringLiteral("G ")) + t);
        };
        s.empresaAtual = [] { return 1.0; };
        // Collects the notes that a failed step puts back in processing; nothing is changed in the
        // database here.
        s.setarNFeProcessamento = [this](int id) { processamento << id; };
        // Every request builds a new double, so its answers have to come from the shared record.
        s.criarMonitoramento = [] { return std::unique_ptr<IViagemMonitoramentoSoap>(std::make_unique<MonitoramentoGravado>()); };
        s.criarSafeTrace = [] { return std::unique_ptr<integrations::ISafeTrace>(std::make_unique<SafeTraceGravado>()); };
        return s;
    }

    Registro reg;
    QStringList log;
    QList<int> processamento;
};

} // namespace

TEST_F(Servicos, TripMonitoringSendsReadyLoadsAndGoesOnAfterAFailure)
{
    // 101 (load 10), 103 (11, pending), 104 (12, carrier without), 105 (14 -> master 15),
    // 106 (13, already sent), 109 (18)
    selecao({101, 103, 104, 105, 106, 109});
    // Only the first load raises, so the calls for 15 and 18 prove that the loop carries on.
    reg.falhas << QStringLiteral("envia 10");
    reg.codigos[QStringLiteral("15")] = 77;
    passos().enviarXMLViagemMonitoramento();
    // Six notes come down to three calls. Load 11 is pending, 12 has a carrier without monitoring,
    // 13 is already sent, and 14 is replaced by its master 15.
    EXPECT_EQ(reg.chamadas, (QStringList{QStringLiteral("envia 10 empresa 1 grava 1"), QStringLiteral("envia 15 empresa 1 grava 1"),
                                         QStringLiteral("envia 18 empresa 1 grava 1")}));
    // The three outcomes side by side: 10 raises and gets the failure line with its load number,
    // 15 gets code 77 and two green lines, and 18 has no code, so the service's own message is
    // shown after "Erro:".
    EXPECT_EQ(log, (QStringList{QString(), QStringLiteral("B Iniciando o envio do XML da Viagem... Romaneio: 10"),
                                QStringLiteral("R Falha ao enviar o XML da Viagem Monitoramento do Romaneio: 10. Erro: Serviço indisponível"),
                                QString(), QStringLiteral("B Iniciando o envio do XML da Viagem... Romaneio: 15"),
                                QStringLiteral("G Envio do XML Concluído!"), QStringLiteral("G 77 - Viagem importada"),
                                QString(), QStringLiteral("B Iniciando o envio do XML da Viagem... Romaneio: 18"),
                                QStringLiteral("R Erro: Placa inválida")}));
}

TEST_F(Servicos, TripMonitoringCancelsOnlyLoadsWithNothingLeftInForce)
{
    // Load 13 has just the cancelled note 106. Load 17 also has a cancelled note, 108, but 107 is
    // still in force there, so its trip must stay.
    selecao({106, 107, 108});
    reg.codigos[QStringLiteral("13")] = 1;
    passos().cancelarViagemMonitoramento();
    EXPECT_EQ(reg.chamadas, QStringList{QStringLiteral("cancela 913 romaneio 13 [] empresa 1 grava 1")});
    // The service's message is logged twice, once after the fixed text and once on a line of its
    // own.
    EXPECT_EQ(log, (QStringList{QString(), QStringLiteral("B Iniciando o cancelamento da Integração da Viagem..."),
                                QStringLiteral("G Integração Viagem Cancelada! cancelada"), QStringLiteral("G cancelada")}));
}

TEST_F(Servicos, TraceabilityGoesForPrintedNotesOfTakingPartCustomersAndDropsFailures)
{
    // 101 (load 10, customer 1), 102 (10 again), 104 (customer 3, also taking part), 103
    // (customer 2, not), 106 (cancelled outgoing note)
    executa(QStringLiteral("UPDATE talvo_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 103"));
    // With 103 now printed, its customer's traceability flag is what keeps it out. Notes 101 and
    // 102 both lead to load 10, which must be exported once.
    selecao({101, 102, 103, 104, 106});
    reg.falhas << QStringLiteral("safetrace 10");
    passos().enviarXMLSafeTrace();
    EXPECT_EQ(reg.chamadas, (QStringList{QStringLiteral("safetrace 10 empresa 1 grava 1"), QStringLiteral("safetrace 12 empresa 1 grava 1")}));
    // The failure of load 10 leaves just its starting line, with no red line after it; the blank
    // that follows already belongs to load 12. This is the behaviour when registrarFalhaSafeTrace
    // is left untouched.
    EXPECT_EQ(log, (QStringList{QString(), QStringLiteral("B Iniciando o envio do XML da Safe Trace... Romaneio: 10"), QString(),
                                QStringLiteral("B Iniciando o envio do XML da Safe Trace... Romaneio: 12"),
                                QStringLiteral("G Envio do XML Concluído!")}));
}

TEST_F(Servicos, SupplierPayPreAuthorisationStopsAtTheFirstFailure)
{
    // 103's order lost its pre-authorisation
    executa(QStringLiteral("UPDATE talvo_ven.pedido SET supplier_codigo_transacao = NULL WHERE sequencial_pedido = 103"));
    selecao({101, 102, 103, 104, 105});
    auto s = passos();
    try {
        s.supplierPayValidarPreAutorizacoes();
        // Reached only if the step returns normally; the expected path is the catch below.
        FAIL() << "no error";
    } catch (const std::exception& e) {
        // Only this sentence has to be present, so text placed around it by the database layer
        // does not matter.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
            QStringLiteral("Supplier Pay: o pedido 103 não possui pré-autorização de crédito."))) << e.what();
    }
    // every Supplier Pay note whatever its state, in id order; 103 refused, 105 never asked
    EXPECT_EQ(supplier(), (QStringList{QStringLiteral("revalidarpreautorizacao 101"), QStringLiteral("revalidarpreautorizacao 102")}));
    // Checks the lines of the first note alone: start, blank, success.
    EXPECT_EQ(log.mid(0, 3), (QStringList{QStringLiteral("B Supplier Pay - Validando Pré-Autorizações...NFE 5101"), QString(),
                                          QStringLiteral("G Supplier Pay - Pré-Autorizações - Ok")}));

    // none of the notes a Supplier Pay customer's: nothing at all
    executa(QStringLiteral("DELETE FROM talvo_ven.historico_supplier_pay"));
    // Together with the emptied history, this lets the second half check for complete silence.
    log.clear();
    selecao({104});
    passos().supplierPayValidarPreAutorizacoes();
    EXPECT_TRUE(supplier().isEmpty());
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Servicos, SupplierPayInvoicingTakesAuthorisedNotesAndFsdaByTheAnalysisType)
{
    // 101 authorised but above its pre-authorised amount; 102 FS-DA in processing of type 1
    // (not sent); 103 FS-DA in processing of type 2 (sent); 105 in typing (not sent)
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET valor_total = 500.10 WHERE id_nota_fiscal = 101"));
    // One side of the limit: 500.10 against 500 is refused. Note 103 is the other side, 300
    // against 300, and an equal amount goes through.
    executa(QStringLiteral("UPDATE talvo_ven.pedido SET supplier_valor_pre_autorizado = 500 WHERE sequencial_pedido = 101"));
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET valor_total = 300 WHERE id_nota_fiscal = 103"));
    executa(QStringLiteral("UPDATE talvo_ven.pedido SET supplier_valor_pre_autorizado = 300 WHERE sequencial_pedido = 103"));
    // 103's title and another note's
    executa(QStringLiteral("INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor, sequencial_nota_saida) "
                           "VALUES (7103, 1, 100, 103)"));
    executa(QStringLiteral("INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor, sequencial_nota_saida) "
                           "VALUES (7104, 1, 100, 104)"));
    // For 103 this links title 7103 to outgoing note 103, and for 104 title 7104 to note 104; %1
    // serves as both the link's id and the note's.
    for (int t : {103, 104})
        executa(QStringLiteral("INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, "
                               "sequencial_titulo_receber, sequencial_nota_saida) VALUES (%1, %2, %1)").arg(t).arg(7000 + t));
    selecao({101, 102, 103, 105});
    auto s = passos();
    // Invoicing has to come before the slips, since slips are refused for a note whose invoicing
    // was not sent. Neither step raises on the failure of 101; both log it and go on to 103.
    s.supplierPayEnviarFaturamento();
    s.supplierPaySolicitarBoletos();
    // 101's slips refused: its invoicing never reached the line
    EXPECT_EQ(supplier(), (QStringList{QStringLiteral("enviarfaturamento 103"), QStringLiteral("solicitarboletos 103")}));
    // the invoicing failure puts its note back in processing; the slip failure does not
    EXPECT_EQ(processamento, QList<int>{101});
    // Two lines each for 101 and 103, in each of the two steps, make eight; 102 and 105 must leave
    // none. A mismatch ends the test here and prints the whole log.
    ASSERT_EQ(log.size(), 8) << log.join(QLatin1Char('\n')).toStdString();
    // Amounts in the message use a decimal comma and two places, so 500.10 is expected as
    // "500,10".
    EXPECT_EQ(log.mid(0, 6), (QStringList{QStringLiteral("B Supplier Pay - Enviando Faturamento ...NFE 5101"),
                                          QStringLiteral("R Supplier Pay: limite de crédito excedido. O valor da nota (500,10) "
                                                         "ultrapassa o valor pré-autorizado do pedido 101 (500,00)."),
                                          QStringLiteral("B Supplier Pay - Enviando Faturamento ...NFE 5103"),
                                          QStringLiteral("G Supplier Pay - Faturamento OK"),
                                          QStringLiteral("B Supplier Pay - Solicitando Boletos ...NFE 5101"),
                                          QStringLiteral("R Supplier Pay: o faturamento da nota fiscal 101 não foi enviado.")}));
    EXPECT_EQ(log.mid(6), (QStringList{QStringLiteral("B Supplier Pay - Solicitando Boletos ...NFE 5103"),
                                       QStringLiteral("G Supplier Pay - Boletos Ok")}));
    // the line's slips: 103's title carries the transaction, the other note's is left alone
    EXPECT_EQ(valor(QStringLiteral("SELECT supplier_codigo_autorizacao FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 7103")),
              QVariant(QStringLiteral("T103")));
    // Note 104 was not in the selection, so its title must remain without an authorisation code.
    EXPECT_TRUE(valor(QStringLiteral("SELECT supplier_codigo_autorizacao FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 7104"))
                    .isNull());
}

TEST_F(Servicos, SupplierPayCancellationOfCancelledNotesWithATransaction)
{
    auto s = passos();
    // 101 not cancelled, 109 of a customer outside Supplier Pay, 108 without a transaction
    for (double id : {101.0, 109.0, 108.0})
        s.supplierPayCancelarFaturamento(id);
    // Each of the three notes is held back by a different condition, and a note that does not
    // qualify is skipped silently, without an error or a log line.
    EXPECT_TRUE(supplier().isEmpty());
    EXPECT_TRUE(log.isEmpty());

    s.supplierPayCancelarFaturamento(106);
    EXPECT_EQ(supplier(), QStringList{QStringLiteral("cancelarfaturamento 106")});
    EXPECT_EQ(log, (QStringList{QStringLiteral("B Supplier Pay - Solicitando Cancelamento ..."),
                                QStringLiteral("G Supplier Pay - Cancelamento Ok")}));
    // The step must leave no transaction open on the shared connection, on success here and after
    // the failure further down.
    EXPECT_FALSE(db->InTransaction());

    // cancelled at Supplier Pay now: nothing more
    EXPECT_FALSE(valor(QStringLiteral("SELECT supplier_pay_data_cancelada FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 106")).isNull());
    // The cancellation date written by the first call makes the second one do nothing, so the
    // history stays at one row.
    s.supplierPayCancelarFaturamento(106);
    EXPECT_EQ(supplier().size(), 1);

    // a failure of the line (which refuses nothing the step lets through): back to
    // processing, and raised
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET supplier_pay_data_cancelada = NULL WHERE id_nota_fiscal = 106"));
    // Replaces the package procedure with one that raises. The date was cleared just before,
    // otherwise the step would stop early and never call it.
    oracle::Registry::instance().addProcedure("TALVO_VEN.PKG_SUPPLIER_PAY.CANCELARFATURAMENTO", [](oracle::CallContext&, QVariantList&) {
        throw oracle::OracleError(20001, "Serviço Supplier Pay indisponível.");
    });
    EXPECT_THROW(s.supplierPayCancelarFaturamento(106), std::exception);
    // A single entry also shows that the successful cancellation earlier did not put the note back
    // in processing.
    EXPECT_EQ(processamento, QList<int>{106});
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(Servicos, TheNativeWindowNamesTheLoadOfAFailedTraceabilityExport)
{
    executa(QStringLiteral("UPDATE talvo_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 103"));
    selecao({101, 104});
    reg.falhas << QStringLiteral("safetrace 10");
    auto s = passos();
    // With this flag set, the failed export that is otherwise dropped from the log gets a red line
    // naming its load; load 12 is still exported afterwards.
    s.registrarFalhaSafeTrace = true;
    s.enviarXMLSafeTrace();
    EXPECT_EQ(log, (QStringList{QString(), QStringLiteral("B Iniciando o envio do XML da Safe Trace... Romaneio: 10"),
                                QStringLiteral("R Falha ao enviar o XML da Safe Trace do Romaneio: 10. Erro: Falha no envio do XML. Erro: recusado"),
                                QString(), QStringLiteral("B Iniciando o envio do XML da Safe Trace... Romaneio: 12"),
                                QStringLiteral("G Envio do XML Concluído!")}));
}

namespace {

struct FormularioGravado : edoc::MonitoramentoViagem {
    // Belongs to the test and is only pointed to, because the form is created and destroyed by the
    // code under test while the calls must remain readable afterwards.
    QStringList* chamadas;
    explicit FormularioGravado(QStringList* c) : chamadas(c) {}
    int empresa = 0;
    QString romaneio, memo;
    bool faturada = false;
    void definirRomaneio(double codigoEmpresa, double sequencialRomaneio) override
    {
        empresa = int(codigoEmpresa);
        romaneio = QString::number(sequencialRomaneio);
    }
    QString textoRetorno() const override { return memo; }
    bool viagemFaturada() const override { return faturada; }
    void FormShow(QObject*) override { *chamadas << QStringLiteral("show %1 %2").arg(empresa).arg(romaneio); }
    void btn_EnviaClick(QObject*) override
    {
        *chamadas << QStringLiteral("envia ") + romaneio;
        // The load number picks the outcome: 18 raises, 10 succeeds, and any other, here 15,
        // returns a refusal text. The click is recorded beforehand, so 18 appears in the list too.
        if (romaneio == QLatin1String("18"))
            throw std::runtime_error("Sem conexão com o provedor");
        faturada = romaneio == QLatin1String("10");
        memo = faturada ? QStringLiteral("Viagem 4410 criada") : QStringLiteral("Motorista sem cadastro");
    }
};

} // namespace

// The form road of layouts "T" and "A": ready loads only, a transshipment by its master.
TEST_F(Servicos, TheTripFormSendsReadyLoadsOfItsLayouts)
{
    // The existing settings of company 1 are removed first, so the layout inserted next is the one
    // in effect.
    executa(QStringLiteral("DELETE FROM talvo_ven.parametros WHERE codigo_empresa = 1"));
    executa(QStringLiteral("INSERT INTO talvo_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao) "
                           "VALUES (1, 1, 'T')"));
    frame::LimpaClausulaIn(14);
    // These are load ids, not note ids. Load 11 still has a generated note and 13 was already
    // sent, so both drop out; 14 is sent as its master 15.
    for (int r : {10, 11, 13, 14, 18})
        frame::InsereClausulaIn(14, r);
    QStringList chamadas;
    // the form the trip-monitoring unit registers for the manager window
    edoc::criarMonitoramentoViagem = [&chamadas] {
        return std::unique_ptr<edoc::MonitoramentoViagem>(std::make_unique<FormularioGravado>(&chamadas));
    };
    edoc::nativo::MonitoramentoNativo m(db.get());
    m.codigoEmpresa = 1;
    m.exibirLog = [this](const QString& t, const QColor& c) {
        // Same letters as the fixture's log, but an empty text would also get a prefix here; the
        // separator "B  " is a text of one space.
        log << (c == QColor(255, 0, 0) ? QStringLiteral("R ") : c == QColor(0, 0, 0) ? QStringLiteral("B ") : QStringLiteral("G ")) + t;
    };
    EXPECT_TRUE(m.monitoramentoPorFormulario());
    m.integrarMonitoramentoViagem();
    // The factory is global and holds a reference to a local list, so it is cleared before the
    // list goes away. The empty factory is also the setup for the second half of the test.
    edoc::criarMonitoramentoViagem = nullptr;
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("show 1 10"), QStringLiteral("envia 10"), QStringLiteral("show 1 15"),
                                     QStringLiteral("envia 15"), QStringLiteral("show 1 18"), QStringLiteral("envia 18")}));
    // The opening line comes once for the whole run, and each load then starts with a separator.
    // Load 10 shows success with its text, 15 a refusal, and 18 an exception with the load number.
    EXPECT_EQ(log, (QStringList{QStringLiteral("B Iniciando Integração"), QStringLiteral("B  "),
                                QStringLiteral("G Envio da Integração Concluída!"), QStringLiteral("G Viagem 4410 criada"),
                                QStringLiteral("B  "), QStringLiteral("R Erro: Motorista sem cadastro"), QStringLiteral("B  "),
                                QStringLiteral("R Falha ao enviar o integração da Viagem Monitoramento do Romaneio: 18. Erro: Sem conexão com o provedor")}));

    // without the trip-monitoring unit each ready load gets its line
    log.clear();
    frame::LimpaClausulaIn(14);
    frame::InsereClausulaIn(14, 10);
    // Load 10 is still ready although it was sent above, because the form double writes nothing to
    // the database.
    m.integrarMonitoramentoViagem();
    EXPECT_EQ(log, (QStringList{QStringLiteral("B Iniciando Integração"), QStringLiteral("B  "),
                                QStringLiteral("R Falha ao enviar o integração da Viagem Monitoramento do Romaneio: 10. Erro: "
                                               "Integração de monitoramento de viagens não disponível.")}));

    // the SOAP layout is not the form's
    executa(QStringLiteral("UPDATE talvo_ven.parametros SET layout_integracao = 'R' WHERE codigo_empresa = 1"));
    // Asked of the same object after the update, so the layout has to be read again rather than
    // remembered from the first call.
    EXPECT_FALSE(m.monitoramentoPorFormulario());
}
