// The NF-e component against the fake tax authority, replies read by the windows' readers.

#include "tests/edoc/AuthorityFixture.h"

#include "platform/fiscalkit/Convert.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QDateTime>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace talvo::edoc::test {
namespace {

using fiscalkit::KitNFe;

// Tail of a reply's start tag, joined to an element name such as "<retEnviNFe". It is checked with
// startsWith, so the kit must return the bare reply element, with no SOAP envelope or XML
// declaration before it.
const QString NFeRoot = QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">");

// Each test gets its own kit over renewed state. The usual path is signedBatch, send,
// ConsultarRecibo and then a look at dest(), where the distribution files appear.
struct NFeAuthority : ::testing::Test {
    KitNFe nfe;
    // Tests that loop over cases call freshStart again but keep this kit, so settings they change
    // on nfe, such as the mode or the schema switch, carry over from one case to the next.
    void SetUp() override
    {
        freshStart();
        configure(nfe, install().nfeConfig);
    }
    // Turns the note's tx2 data set into XML and signs it. Tests that need a wrong but correctly
    // signed note do these two steps themselves and change the XML in between.
    QString signedBatch(int number, int tpEmis = 1, bool ignorarModo = false)
    {
        const QString xml = nfe.ConverterLoteParaXml(nfeTx2(number, tpEmis, ignorarModo), fiscalkit::lkTXTDataSet, 0,
                                                     QStringLiteral("pl_009o"));
        return nfe.AssinarNota(xml);
    }
    // Sends one note and returns its receipt number.
    QString send(int number, int tpEmis = 1, bool ignorarModo = false)
    {
        // The reply to a batch only says it was received: 103 and a receipt number. What became of
        // the note is known from the receipt, so even a note that will be refused passes through
        // here without a failure.
        const QString reply = nfe.EnviarNF(QStringLiteral("1"), signedBatch(number, tpEmis, ignorarModo), 0);
        EXPECT_TRUE(reply.startsWith(QStringLiteral("<retEnviNFe") + NFeRoot)) << reply.toStdString();
        const TRetornoManager r = LerRetornoEnvioLote(reply);
        EXPECT_EQ(r.situacao, QStringLiteral("103"));
        EXPECT_FALSE(r.recibo.isEmpty());
        return r.recibo;
    }
    // Asked from the kit each time instead of being kept, so it follows the kit's configuration.
    QString dest() const { return nfe.DiretorioXmlDestinatario(); }
};

// Follows one note through sending and receipt for four answers. A denied note behaves like an
// authorised one here: it gets a protocol and its file is written. Rejected and duplicate notes
// get neither.
TEST_F(NFeAuthority, SendAndReceiptByAnswer)
{
    // protocol and proc are listed apart because they are two effects of the same answer: the
    // number read from the reply and the file left on disk.
    struct Case {
        const char* name;
        TaxAnswer answer;
        QString cStat;
        bool protocol;   // the note got a protocol number
        bool proc;       // "<key>-nfe.xml" written
    };
    const Case cases[] = {
        {"authorised", TaxAnswer::Authorized, "100", true, true},
        {"denied", TaxAnswer::Denied, "302", true, true},
        {"rejected", TaxAnswer::Rejected, "225", false, false},
        {"duplicate", TaxAnswer::Duplicate, "204", false, false},
    };
    // Number 1300 serves every case. The authority remembers what it authorised, so without the
    // fresh start the later cases would meet the note of an earlier one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        fake().answer("NFeAutorizacao4", c.answer);
        const QString key = nfeKey(1300);
        const QString nRec = send(1300);
        // The signed note must be on disk before the authority answers. It is the half that is
        // later joined with the protocol, so losing it would leave an authorised note without its
        // distribution file.
        EXPECT_TRUE(fileExists(nfe.DiretorioEnviados() + key + "-nfe.xml")) << "signed note kept before sending";
        EXPECT_TRUE(filesIn(dest()).isEmpty()) << "nothing in the recipient folder before the receipt";

        const QString receipt = nfe.ConsultarRecibo(nRec);
        EXPECT_TRUE(receipt.startsWith(QStringLiteral("<retConsReciNFe") + NFeRoot));
        // The second argument is 1 because the batch held one note, and the entry is read as
        // protNFe[0] below.
        const TRetornoRecibo r = LerRetornoConsultaRecibo(receipt, 1);
        EXPECT_EQ(r.cStat, QStringLiteral("104"));
        EXPECT_EQ(r.nRec, nRec);
        ASSERT_EQ(r.protNFe.size(), 1u);
        EXPECT_EQ(r.protNFe[0].situacao, c.cStat);
        EXPECT_EQ(r.protNFe[0].chaveAcesso, key);
        EXPECT_EQ(r.protNFe[0].protocolo.isEmpty(), !c.protocol);
        // The whole folder is compared, so an extra file fails the case as well as a missing one.
        EXPECT_EQ(filesIn(dest()), c.proc ? QStringList{key + "-nfe.xml"} : QStringList{});
        if (c.proc) {
            // The file must hold both halves: the signed NFe inside nfeProc, and the protocol with
            // the status the authority gave, which is 302 for the denied note.
            const QString proc = readFile(dest() + key + "-nfe.xml");
            EXPECT_TRUE(proc.contains(QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe")));
            EXPECT_TRUE(proc.contains(QStringLiteral("<cStat>") + c.cStat + "</cStat>"));
        }
    }
}

// The reply says 100, but for a key that was not sent. The distribution file needs the signed note
// of that same key, so the kit must go by the key in the protocol and write nothing, rather than
// pair the protocol with note 1305.
TEST_F(NFeAuthority, AProtocolOfAKeyTheKitDoesNotHoldWritesNothing)
{
    fake().answer("NFeAutorizacao4", TaxAnswer::OtherKey);
    const TRetornoRecibo r = LerRetornoConsultaRecibo(nfe.ConsultarRecibo(send(1305)), 1);
    EXPECT_EQ(r.protNFe[0].situacao, QStringLiteral("100"));
    EXPECT_NE(r.protNFe[0].chaveAcesso, nfeKey(1305));
    EXPECT_TRUE(filesIn(dest()).isEmpty());
}

// "In process" is not a final answer. The same receipt may be asked again, and the file is written
// only when the third query brings the protocol.
TEST_F(NFeAuthority, ReceiptInProcessForTwoQueriesThenProcessed)
{
    const QString nRec = send(1301);
    // Set after the batch was sent: the next two queries answer 105 and the one after them 104.
    fake().setProcessingQueries(2);
    for (int i = 0; i < 2; ++i) {
        const TRetornoRecibo r = LerRetornoConsultaRecibo(nfe.ConsultarRecibo(nRec), 1);
        EXPECT_EQ(r.cStat, QStringLiteral("105"));
        EXPECT_EQ(r.xMotivo, QStringLiteral("Lote em processamento"));
        // The reader still gives an entry for the note while the batch is in process, only with an
        // empty key, so callers must look at cStat before using it.
        EXPECT_TRUE(r.protNFe[0].chaveAcesso.isEmpty());
        EXPECT_TRUE(filesIn(dest()).isEmpty());
    }
    const TRetornoRecibo r = LerRetornoConsultaRecibo(nfe.ConsultarRecibo(nRec), 1);
    EXPECT_EQ(r.cStat, QStringLiteral("104"));
    EXPECT_EQ(r.protNFe[0].situacao, QStringLiteral("100"));
    EXPECT_EQ(filesIn(dest()), QStringList{nfeKey(1301) + "-nfe.xml"});
}

// Walks one note through its life: authorised, queried, cancelled, queried again. Each step uses
// values read in the step before, above all the authorisation protocol that the cancellation must
// name.
TEST_F(NFeAuthority, QueryCancellationAndQueryAgain)
{
    const QString key = nfeKey(1302);
    nfe.ConsultarRecibo(send(1302));
    // Removes the file the receipt wrote, so that its presence further down can only come from the
    // query.
    QDir(dest()).removeRecursively();

    // The query completes the distribution file when the kit holds the signed note.
    const QString query = nfe.ConsultarNF(key);
    EXPECT_TRUE(query.startsWith(QStringLiteral("<retConsSitNFe") + NFeRoot));
    const TRetornoManager authorised = LerRetornoConsultaDocumento(query);
    EXPECT_EQ(authorised.situacao, QStringLiteral("100"));
    EXPECT_EQ(authorised.descricaoSituacao, QStringLiteral("Autorizado o uso da NF-e"));
    EXPECT_EQ(authorised.chaveAcesso, key);
    // Protocol numbers have fifteen digits; only the length is checked, as the number itself is
    // given by the authority.
    EXPECT_EQ(authorised.protocolo.size(), 15);
    EXPECT_TRUE(authorised.protocoloCancelamento.isEmpty());
    EXPECT_EQ(filesIn(dest()), QStringList{key + "-nfe.xml"});

    // The event's date has to be no earlier than the authorisation, or the authority answers 579,
    // so it is taken from the clock and not fixed.
    const QString at = clockAhead();
    const QString cancel = nfe.CancelarNFeEvento(key, authorised.protocolo, QStringLiteral("Erro na digitacao da nota fiscal"),
                                                 at, 1, QStringLiteral("-03:00"), QStringLiteral("1"));
    // The service's result element wraps retEnvEvento, as the event readers expect it.
    EXPECT_TRUE(cancel.startsWith(QStringLiteral(
        "<nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeRecepcaoEvento4\"><retEnvEvento")));
    // The reader adds ". Cancelamento registrado" to the authority's reason. It does so for
    // refused events too, so success must be judged by codigoRetorno and not by this text.
    const TRetornoManager event = LerRetornoEvento(cancel);
    EXPECT_EQ(event.codigoRetorno, QStringLiteral("135"));
    EXPECT_EQ(event.descricaoRetorno, QStringLiteral("Evento registrado e vinculado a NF-e. Cancelamento registrado"));
    EXPECT_EQ(event.chaveAcesso, key);
    EXPECT_EQ(event.protocoloCancelamento.size(), 15);
    // Nineteen characters are a date and time such as 2024-05-11T10:00:00, with the zone cut off.
    EXPECT_EQ(event.dataCancelamento.size(), 19);
    // The cancellation gets a file of its own and the authorised note's file stays beside it.
    EXPECT_EQ(filesIn(dest()), (QStringList{key + "-caneve.xml", key + "-nfe.xml"}));
    const QString caneve = readFile(dest() + key + "-caneve.xml");
    EXPECT_TRUE(caneve.contains(QStringLiteral("<procEventoNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><evento")));
    // The zone is passed apart from the date and joined by the kit: 2024-05-11T10:00:00 with
    // -03:00 is sent as 2024-05-11T10:00:00-03:00.
    EXPECT_TRUE(caneve.contains(QStringLiteral("<dhEvento>") + at + QStringLiteral("-03:00</dhEvento>")));

    // After the cancellation the query gives two protocols. The authorisation's must stay in
    // protocolo, and the event's goes to protocoloCancelamento, with the same number and date the
    // event reply gave.
    const TRetornoManager cancelled = LerRetornoConsultaDocumento(nfe.ConsultarNF(key));
    EXPECT_EQ(cancelled.situacao, QStringLiteral("101"));
    EXPECT_EQ(cancelled.protocolo, authorised.protocolo);
    EXPECT_EQ(cancelled.protocoloCancelamento, event.protocoloCancelamento);
    EXPECT_EQ(cancelled.dataCancelamento, event.dataCancelamento);
    EXPECT_EQ(RetornaSituacaoCStat(cancelled.situacao.toInt()), QStringLiteral("C"));
}

// Two refusals a query can bring for a note that was never sent: not found, and too many queries.
// Both are read as normal replies with their code, without an exception.
TEST_F(NFeAuthority, QueryOfAnUnknownNoteAndConsumptionRefused)
{
    const QString key = nfeKey(1303);
    const TRetornoManager unknown = LerRetornoConsultaDocumento(nfe.ConsultarNF(key));
    EXPECT_EQ(unknown.situacao, QStringLiteral("217"));
    EXPECT_TRUE(unknown.protocolo.isEmpty());

    // Set after the first query, so that one gets the authority's own answer and the second the
    // refusal.
    fake().answer("NFeConsultaProtocolo4", TaxAnswer::ConsumptionRefused);
    const TRetornoManager refused = LerRetornoConsultaDocumento(nfe.ConsultarNF(key));
    EXPECT_EQ(refused.situacao, QStringLiteral("656"));
    EXPECT_EQ(refused.descricaoSituacao, QStringLiteral("Rejeicao: Consumo Indevido"));
    EXPECT_TRUE(filesIn(dest()).isEmpty());
}

// Refused events must leave no file behind. The note's own file is already in the folder and must
// be the only one after both refusals.
TEST_F(NFeAuthority, EventsRejectedWriteNothing)
{
    const QString key = nfeKey(1304);
    nfe.ConsultarRecibo(send(1304));
    const QString prot = LerRetornoConsultaDocumento(nfe.ConsultarNF(key)).protocolo;

    // The count of 2 covers the cancellation and the first letter. The third event then meets the
    // authority's normal rules and is registered.
    fake().answer("NFeRecepcaoEvento4", TaxAnswer::EventRejected, 2);
    const TRetornoManager cancel = LerRetornoEvento(nfe.CancelarNFeEvento(
        key, prot, QStringLiteral("Erro na digitacao da nota fiscal"), QStringLiteral("2024-05-11T10:00:00"), 1,
        QStringLiteral("-03:00"), QStringLiteral("1")));
    // The code tells that the event was refused, although the description below still ends with
    // "Cancelamento registrado".
    EXPECT_EQ(cancel.codigoRetorno, QStringLiteral("573"));
    EXPECT_EQ(cancel.descricaoRetorno, QStringLiteral("Rejeicao: Duplicidade de evento. Cancelamento registrado"));
    const TRetornoManager letter = LerRetornoEvento(nfe.EnviarCCe(key, QStringLiteral("Peso liquido correto: 1.234,500 kg"),
                                                                  QStringLiteral("2024-05-11T10:05:00"), QStringLiteral("35"),
                                                                  QStringLiteral("0"), 1, QStringLiteral("-03:00")));
    EXPECT_EQ(letter.codigoRetorno, QStringLiteral("573"));
    EXPECT_EQ(filesIn(dest()), QStringList{key + "-nfe.xml"});

    // Unlike the two refused events, this one is really checked, so its date comes from the clock.
    // The state code is left empty here.
    const TRetornoManager registered = LerRetornoEvento(
        nfe.EnviarCCe(key, QStringLiteral("Peso liquido correto: 1.234,500 kg"), clockAhead(), QString(), QStringLiteral("0"), 2,
                      QStringLiteral("-03:00")));
    EXPECT_EQ(registered.codigoRetorno, QStringLiteral("135"));
    EXPECT_EQ(filesIn(dest()), (QStringList{key + "-cce.xml", key + "-nfe.xml"}));
    // The letter's file shows what the kit filled in by itself: the state code 35, which the
    // caller left empty, and the fixed text of the conditions of use.
    const QString cce = readFile(dest() + key + "-cce.xml");
    EXPECT_TRUE(cce.contains(QStringLiteral("<tpEvento>110110</tpEvento><nSeqEvento>2</nSeqEvento>")));
    EXPECT_TRUE(cce.contains(QStringLiteral("<xCondUso>A Carta de Correcao e disciplinada pelo paragrafo 1o-A")));
    EXPECT_TRUE(cce.contains(QStringLiteral("<cOrgao>35</cOrgao>")));
    // The query lists the letter with the authorisation.
    EXPECT_TRUE(nfe.ConsultarNF(key).contains(QStringLiteral("<tpEvento>110110</tpEvento>")));
}

// Years are sent with two digits, whatever the caller passes: 9 becomes "09" and 2024 becomes
// "24". Without the padding the Id below would be one character short.
TEST_F(NFeAuthority, VoidingPadsTheYearAndReadsTheAnswer)
{
    const QString reply = nfe.InutilizarNF(QString(), 9, QStringLiteral("12345678000195"), QStringLiteral("55"),
                                           QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"),
                                           QStringLiteral("Numeracao pulada por falha no sistema"));
    EXPECT_TRUE(reply.startsWith(QStringLiteral("<retInutNFe") + NFeRoot));
    const TRetornoManager voided = LerRetornoInutilizacao(reply);
    EXPECT_EQ(voided.codigoRetorno, QStringLiteral("102"));
    EXPECT_EQ(voided.descricaoRetorno, QStringLiteral("Inutilizacao de numero homologado"));
    EXPECT_EQ(voided.protocolo.size(), 15);
    EXPECT_EQ(voided.dataAutorizacao.size(), 19);
    // The Id is a concatenation of fixed widths: 35, year 09, the CNPJ, model 55, series 001,
    // first number 000000010 and last number 000000012. Series "1" and numbers "10" and "12" are
    // therefore padded to 3 and 9 digits.
    const std::string sent = fake().requests().back().document;
    EXPECT_NE(sent.find("<infInut Id=\"ID35091234567800019555001000000010000000012\">"), std::string::npos) << sent;
    EXPECT_NE(sent.find("<ano>09</ano>"), std::string::npos);

    // The second voiding is refused so that both outcomes are read: a refusal has a code and no
    // protocol.
    fake().answer("NFeInutilizacao4", TaxAnswer::Rejected);
    const TRetornoManager refused = LerRetornoInutilizacao(nfe.InutilizarNF(
        QString(), 2024, QStringLiteral("12345678000195"), QStringLiteral("55"), QStringLiteral("1"),
        QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("Numeracao pulada por falha no sistema")));
    EXPECT_EQ(refused.codigoRetorno, QStringLiteral("241"));
    EXPECT_TRUE(refused.protocolo.isEmpty());
    EXPECT_NE(fake().requests().back().document.find("<ano>24</ano>"), std::string::npos);
}

// The status is asked of the service that would receive the notes in the current mode, and the
// fake records which authorizer each request was meant for.
TEST_F(NFeAuthority, ServiceStatusFromTheAuthorizerOfTheMode)
{
    struct Case {
        fiscalkit::TModoOperacao mode;
        std::string authorizer;
    };
    // One kit switches through the modes, so this also shows that an earlier mode leaves nothing
    // behind.
    for (const Case& c : {Case{fiscalkit::moNormal, "SP"}, Case{fiscalkit::moSVCAN, "SVC-AN"},
                          Case{fiscalkit::moSVCRS, "SVC-RS"}, Case{fiscalkit::moEPEC, "EPEC"}}) {
        SCOPED_TRACE(c.authorizer);
        nfe.SetModoOperacao(c.mode);
        const TRetornoManager r = LerRetornoStatusServico(nfe.StatusDoServico());
        EXPECT_EQ(r.situacao, QStringLiteral("107"));
        EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Servico em Operacao"));
        EXPECT_EQ(fake().requests().back().authorizer, c.authorizer);
    }
    // The loop leaves the kit in EPEC mode, so it is put back before the refused status is asked.
    nfe.SetModoOperacao(fiscalkit::moNormal);
    fake().answer("NFeStatusServico4", TaxAnswer::Rejected);
    EXPECT_EQ(LerRetornoStatusServico(nfe.StatusDoServico()).situacao, QStringLiteral("108"));
}

// The authorizer is chosen from the kit's mode unless the batch carries ignorarModo, as in the
// last case: the mode is SVC-AN but the note goes to SP.
TEST_F(NFeAuthority, SendGoesToTheAuthorizerOfTheModeOrTheNormalOneWhenIgnoringIt)
{
    struct Case {
        fiscalkit::TModoOperacao mode;
        bool ignorarModo;
        std::string authorizer;
    };
    // Raised before each send, giving 1311 to 1314. The state is not renewed in this loop, so a
    // repeated number would risk being refused as a duplicate.
    int number = 1310;
    for (const Case& c : {Case{fiscalkit::moNormal, false, "SP"}, Case{fiscalkit::moSVCAN, false, "SVC-AN"},
                          Case{fiscalkit::moSVCRS, false, "SVC-RS"}, Case{fiscalkit::moSVCAN, true, "SP"}}) {
        SCOPED_TRACE(c.authorizer + (c.ignorarModo ? " ignoring the mode" : ""));
        nfe.SetModoOperacao(c.mode);
        const QString nRec = send(++number, 1, c.ignorarModo);
        EXPECT_EQ(fake().requests().back().authorizer, c.authorizer);
        EXPECT_EQ(fake().requests().back().service, "NFeAutorizacao4");
        // In the last case the mode still says SVC-AN while the batch went to SP. The kit has to
        // remember where the batch went, because the receipt exists only there.
        nfe.ConsultarRecibo(nRec);
        EXPECT_EQ(fake().requests().back().authorizer, c.authorizer) << "the receipt is asked where the batch went";
    }
}

// Calls seven operations in turn and then looks at what went over the wire. The replies are not
// examined, apart from the protocol that the cancellation needs, so the fixed event dates do no
// harm.
TEST_F(NFeAuthority, RequestsAreSignedSoap12WithTheClientCertificate)
{
    const QString key = nfeKey(1320);
    nfe.ConsultarRecibo(send(1320));
    const QString prot = LerRetornoConsultaDocumento(nfe.ConsultarNF(key)).protocolo;
    nfe.EnviarCCe(key, QStringLiteral("Peso liquido correto: 1.234,500 kg"), QStringLiteral("2024-05-11T10:05:00"),
                  QStringLiteral("35"), QStringLiteral("0"), 1, QStringLiteral("-03:00"));
    nfe.CancelarNFeEvento(key, prot, QStringLiteral("Erro na digitacao da nota fiscal"),
                          QStringLiteral("2024-05-11T10:00:00"), 1, QStringLiteral("-03:00"), QStringLiteral("1"));
    nfe.InutilizarNF(QString(), 24, QStringLiteral("12345678000195"), QStringLiteral("55"), QStringLiteral("1"),
                     QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("Numeracao pulada por falha no sistema"));
    nfe.StatusDoServico();

    // The requests are kept in the order of the calls above, and the expected lists below follow
    // the same order. Adding or moving a call means changing both lists.
    const auto requests = fake().requests();
    // The batch number is the first argument of EnviarNF, and indSinc 0 asks for asynchronous
    // processing, which is why a receipt follows.
    EXPECT_NE(requests.front().document.find("<idLote>1</idLote><indSinc>0</indSinc>"), std::string::npos);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"NFeAutorizacao4", "nfeAutorizacaoLote"}, {"NFeRetAutorizacao4", "nfeRetAutorizacaoLote"},
        {"NFeConsultaProtocolo4", "nfeConsultaNF"}, {"NFeRecepcaoEvento4", "nfeRecepcaoEvento"},
        {"NFeRecepcaoEvento4", "nfeRecepcaoEvento"}, {"NFeInutilizacao4", "nfeInutilizacaoNF"},
        {"NFeStatusServico4", "nfeStatusServicoNF"}};
    ASSERT_EQ(requests.size(), expected.size());
    // Signatures per request: one for the batch's note, the two events and the voiding, none for
    // the three queries, including the receipt.
    const std::vector<int> signatures = {1, 0, 0, 1, 1, 1, 0};
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(requests[i].service);
        EXPECT_EQ(requests[i].service, expected[i].first);
        // In SOAP 1.2 the action travels as a parameter of the content type and not in a header of
        // its own.
        EXPECT_EQ(requests[i].contentType, "application/soap+xml; charset=utf-8; action=\"http://www.portalfiscal.inf.br/nfe/wsdl/"
                                               + expected[i].first + "/" + expected[i].second + "\"");
        EXPECT_EQ(requests[i].clientCertSubject, "/CN=FRIGORIFICO EXEMPLO LTDA:12345678000195");
        EXPECT_EQ(requests[i].signatures, signatures[i]);
        // Validity is checked only where a signature is expected; a query has none to verify.
        if (signatures[i]) {
            EXPECT_TRUE(requests[i].signaturesValid) << requests[i].signatureError;
        }
    }
}

// The kit must accept only certificates that lead to the CA set in its configuration. The
// connection fails before the request is sent, so the fake has nothing recorded.
TEST_F(NFeAuthority, AnAuthorityOutsideTheConfiguredCaBundleIsRefused)
{
    // Settings that trust another CA than the one that signed the fake's certificate.
    const QString other = QString::fromStdString(install().dir) + "/nfeOutraCA.ini";
    QFile out(other);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Copies the working settings and changes just the CA line, so that the trusted CA is the only
    // possible reason for the refusal.
    out.write(readFile(QString::fromStdString(install().nfeConfig))
                  .replace(QStringLiteral("CertificadosCA=certs/ca.crt"),
                           QStringLiteral("CertificadosCA=") + QString::fromStdString(fake().certificates().otherCaCert))
                  .toUtf8());
    // Closed before configure reads the file; otherwise the text might still be in the buffer.
    out.close();
    // A second kit, so that the fixture's own one keeps its working settings.
    KitNFe untrusting;
    configure(untrusting, other.toStdString());
    const QString message = errorOf([&] { untrusting.StatusDoServico(); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Falha na conexão segura com o serviço NFeStatusServico4 (SP): ")))
        << message.toStdString();
    EXPECT_TRUE(fake().requests().empty());
}

// Each kind of broken reply has its own message, naming the service and the authorizer, and each
// leaves exactly one request. Repeating a request unasked could deliver a document twice.
TEST_F(NFeAuthority, BrokenRepliesAreReportedAndNeverSentAgain)
{
    struct Case {
        TaxAnswer answer;
        QString message;
    };
    const Case cases[] = {
        {TaxAnswer::SoapFault, "O serviço NFeStatusServico4 (SP) recusou a mensagem (falha SOAP): Servidor indisponivel para processamento"},
        {TaxAnswer::Http500, "O serviço NFeStatusServico4 (SP) respondeu HTTP 500."},
        {TaxAnswer::Malformed, "Resposta inválida do serviço NFeStatusServico4 (SP): "},
        {TaxAnswer::Oversized, "A resposta do serviço NFeStatusServico4 (SP) passou do tamanho máximo configurado (262144 bytes)."},
        {TaxAnswer::Timeout, "O serviço NFeStatusServico4 (SP) não respondeu no tempo configurado (6000 ms). O documento pode ter "
                             "sido recebido pela SEFAZ: consulte-o antes de enviar de novo."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Requests are counted per case, so those of the case before are dropped first.
        fake().clearRequests();
        fake().answer("NFeStatusServico4", c.answer);
        QElapsedTimer timer;
        timer.start();
        const QString message = errorOf([&] { nfe.StatusDoServico(); });
        // The message for a malformed reply ends with a detail that is not fixed here, so only its
        // beginning is compared.
        if (c.answer == TaxAnswer::Malformed)
            EXPECT_TRUE(message.startsWith(c.message)) << message.toStdString();
        else
            EXPECT_EQ(message, c.message);
        // Leaves one second over the configured limit. A second attempt after a timeout would go
        // past it.
        EXPECT_LT(timer.elapsed(), ReplyTimeoutMs + 1000);
        EXPECT_EQ(fake().requests().size(), 1u);
    }
}

// Here the note may have reached the authority although no reply came. The message therefore tells
// the user to query before sending again, and the kit neither repeats the batch nor writes a
// distribution file.
TEST_F(NFeAuthority, SendTimingOutIsReportedOnceAndWritesNothing)
{
    fake().answer("NFeAutorizacao4", TaxAnswer::Timeout);
    // Signed before the timer starts, so that the conversion and the signing do not count against
    // the limit.
    const QString batch = signedBatch(1330);
    QElapsedTimer timer;
    timer.start();
    const QString message = errorOf([&] { nfe.EnviarNF(QStringLiteral("1"), batch, 0); });
    EXPECT_EQ(message, QStringLiteral("O serviço NFeAutorizacao4 (SP) não respondeu no tempo configurado (6000 ms). O documento "
                                      "pode ter sido recebido pela SEFAZ: consulte-o antes de enviar de novo."));
    EXPECT_LT(timer.elapsed(), ReplyTimeoutMs + 1000);
    EXPECT_EQ(fake().requests().size(), 1u);
    EXPECT_TRUE(filesIn(dest()).isEmpty());
}

// In EPEC mode, sending a note first registers an event about it. The kit makes up a batch reply
// and a receipt of its own, gives the event's result at that receipt, and the note itself goes out
// in a second send that ignores the mode.
TEST_F(NFeAuthority, EpecFromEndToEnd)
{
    nfe.SetModoOperacao(fiscalkit::moEPEC);
    // The emission form is part of the access key, so the key is built with 4, the same form the
    // batch uses.
    const QString key = nfeKey(1340, 4);
    const QString nRec = send(1340, 4);
    const auto epec = fake().requests().back();
    EXPECT_EQ(epec.authorizer, "EPEC");
    EXPECT_EQ(epec.service, "NFeRecepcaoEvento4");
    // The event goes to the national body, code 91, and not to the state's 35.
    EXPECT_NE(epec.document.find("<cOrgao>91</cOrgao>"), std::string::npos);
    EXPECT_NE(epec.document.find("-03:00</dhEvento><tpEvento>110140</tpEvento>"), std::string::npos) << "in the note's zone";
    // The event carries a summary of the note: the recipient's state, CNPJ and registration, and
    // the total value.
    EXPECT_NE(epec.document.find("<dest><UF>RJ</UF><CNPJ>98765432000198</CNPJ><IE>12345678</IE><vNF>1500.00</vNF>"),
              std::string::npos)
        << epec.document;
    EXPECT_TRUE(epec.signaturesValid) << epec.signatureError;

    // Counted before the receipt is asked and compared after it: the receipt number is the kit's
    // own, so there is nobody to ask.
    const std::size_t before = fake().requests().size();
    const TRetornoRecibo receipt = LerRetornoConsultaRecibo(nfe.ConsultarRecibo(nRec), 1);
    EXPECT_EQ(fake().requests().size(), before) << "the kit's own receipt is answered locally";
    EXPECT_EQ(receipt.cStat, QStringLiteral("104"));
    ASSERT_EQ(receipt.protNFe.size(), 1u);
    const TRetornoManager& p = receipt.protNFe[0];
    // 124 is neither an authorisation nor a refusal of the note. It has a protocol, but no
    // distribution file is written for it.
    EXPECT_EQ(p.situacao, QStringLiteral("124"));
    EXPECT_EQ(p.chaveAcesso, key);
    EXPECT_EQ(p.protocolo.size(), 15);
    // Checked in upper case and by pieces, so that the order and the words between them are free
    // to change.
    const QString motivo = p.descricaoSituacao.toUpper();
    EXPECT_TRUE(motivo.contains("EPEC") && motivo.contains("124") && motivo.contains("RECEBIDO")) << motivo.toStdString();
    EXPECT_TRUE(filesIn(dest()).isEmpty());

    // The window sends the note again at once, ignoring the kit's mode.
    const QString again = send(1340, 4, true);
    // The kit is still in EPEC mode here, so only the flag in the batch can have sent the note to
    // SP.
    EXPECT_EQ(fake().requests().back().authorizer, "SP");
    EXPECT_EQ(fake().requests().back().service, "NFeAutorizacao4");
    const TRetornoRecibo authorised = LerRetornoConsultaRecibo(nfe.ConsultarRecibo(again), 1);
    EXPECT_EQ(authorised.protNFe[0].situacao, QStringLiteral("100"));
    EXPECT_EQ(filesIn(dest()), QStringList{key + "-nfe.xml"});
}

// A refused event does not break the send, which still gives a receipt with 103. The refusal
// appears at the receipt as the note's own status, with the event's code 573 and no protocol.
TEST_F(NFeAuthority, EpecRefusedComesBackWithItsOwnCode)
{
    nfe.SetModoOperacao(fiscalkit::moEPEC);
    fake().answer("NFeRecepcaoEvento4", TaxAnswer::EventRejected);
    const TRetornoRecibo receipt = LerRetornoConsultaRecibo(nfe.ConsultarRecibo(send(1341, 4)), 1);
    EXPECT_EQ(receipt.protNFe[0].situacao, QStringLiteral("573"));
    EXPECT_EQ(receipt.protNFe[0].descricaoSituacao, QStringLiteral("Rejeicao: Duplicidade de evento"));
    EXPECT_TRUE(receipt.protNFe[0].protocolo.isEmpty());
}

// Each bad argument stops with a message that quotes it, and the last check confirms that no
// request left. Keys and receipt numbers with path characters are among them, since keys are used
// to build file names.
TEST_F(NFeAuthority, BadKeysAndDatesAreRefusedBeforeAnythingIsSent)
{
    const QString key = nfeKey(1350);
    QString wrongDigit = key;
    // Replaces the check digit, the 44th character, by the next one, with 9 going round to 0. The
    // result always differs from the right digit, whatever the key.
    wrongDigit[43] = QChar(u'0' + (key.at(43).digitValue() + 1) % 10);
    EXPECT_EQ(errorOf([&] { nfe.ConsultarNF(wrongDigit); }),
              QStringLiteral("Chave de acesso inválida: \"%1\".").arg(wrongDigit));
    EXPECT_EQ(errorOf([&] { nfe.ConsultarNF(QStringLiteral("../../etc/passwd")); }),
              QStringLiteral("Chave de acesso inválida: \"../../etc/passwd\"."));
    EXPECT_EQ(errorOf([&] { nfe.ConsultarRecibo(QStringLiteral("12/../34")); }),
              QStringLiteral("Número do recibo inválido: \"12/../34\"."));
    // The zone must be an offset such as -03:00, because it is joined as it stands to the event's
    // date. A zone name would give a date that cannot be read.
    EXPECT_EQ(errorOf([&] {
                  nfe.CancelarNFeEvento(key, QStringLiteral("135000000000001"), QStringLiteral("Erro na digitacao da nota"),
                                        QStringLiteral("2024-05-11T10:00:00"), 1, QStringLiteral("America/Sao_Paulo"),
                                        QStringLiteral("1"));
              }),
              QStringLiteral("Fuso horário do evento inválido: \"America/Sao_Paulo\" (esperado -03:00)."));
    // The kit handles asynchronous batches only, so mode 1 is refused and not quietly changed to
    // 0.
    EXPECT_EQ(errorOf([&] { nfe.EnviarNF(QStringLiteral("1"), signedBatch(1350), 1); }),
              QStringLiteral("Modo de envio 1 não suportado: o kit envia lotes assíncronos (0)."));
    // Covers all the calls above at once, the batch included, although that batch was properly
    // signed.
    EXPECT_TRUE(fake().requests().empty());
}

// What the authority's schema refuses: the kit stops it before sending; sent anyway, the
// authority refuses the batch of a note that fails (225 at reception, no receipt) or, when only
// the batch around sound notes fails, the message (215).
TEST_F(NFeAuthority, SchemaFailuresNeverReachAnAuthorisation)
{
    // The cases change this XML before signing, so their signatures match the altered content and
    // the schema is the only thing wrong.
    const QString xml = nfe.ConverterLoteParaXml(nfeTx2(1360), fiscalkit::lkTXTDataSet, 0, QStringLiteral("pl_009o"));
    // What the schema check reports once the transport group is gone: cobr stands where transp was
    // due.
    const std::string cobr = "Element '{http://www.portalfiscal.inf.br/nfe}cobr': This element is not expected. "
                             "Expected is ( {http://www.portalfiscal.inf.br/nfe}transp ).\n";
    // Moving the reference up puts NFref where tpImp is expected. The regular expression swaps its
    // second and third groups to do that.
    const std::string nfref = "Element '{http://www.portalfiscal.inf.br/nfe}NFref': This element is not expected. "
                              "Expected is ( {http://www.portalfiscal.inf.br/nfe}tpImp ).\n";
    // An empty schemaError does not mean that the schema passes. It means the exact text is not
    // compared, only that there is one.
    struct Case {
        const char* name;
        QString xml;
        std::string schemaError; // the authority's reading of the batch
        QString batchStat;       // the batch reply
        QString reason;
    } cases[] = {
        {"a note without its transport group", QString(xml).remove(QRegularExpression(QStringLiteral("<transp>.*</transp>"))),
         cobr, QStringLiteral("225"), QStringLiteral("Rejeicao: Falha no Schema XML da NFe")},
        {"a reference right after the town of the event",
         QString(xml).replace(QRegularExpression(QStringLiteral("(<cMunFG>[0-9]*</cMunFG>)(.*)(<NFref>.*</NFref>)")),
                              QStringLiteral("\\1\\3\\2")),
         nfref, QStringLiteral("225"), QStringLiteral("Rejeicao: Falha no Schema XML da NFe")},
        {"a batch of an unknown kind", QString(xml).replace(QStringLiteral("<indSinc>0</indSinc>"), QStringLiteral("<indSinc>2</indSinc>")),
         "", QStringLiteral("215"), QStringLiteral("Rejeicao: Falha no schema XML")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        // Set on each round because the previous one left it off. With the check on, AssinarNota
        // refuses the XML itself, so the failure comes up before anything could be sent.
        nfe.ValidarEsquemaAntesEnvio = true;
        EXPECT_TRUE(errorOf([&] { nfe.AssinarNota(c.xml); }).startsWith(QStringLiteral("XML recusado pelo esquema ")));
        EXPECT_TRUE(fake().requests().empty());

        // With the check off the same XML gets signed and sent, which shows what the authority
        // says on its own.
        nfe.ValidarEsquemaAntesEnvio = false;
        const TRetornoManager sent = LerRetornoEnvioLote(nfe.EnviarNF(QStringLiteral("1"), nfe.AssinarNota(c.xml), 0));
        ASSERT_EQ(fake().requests().size(), 1u);
        // In the first two cases the exact reading of the schema is compared, so the refusal is
        // known to come from the change made there and not from something else in the note.
        if (!c.schemaError.empty())
            EXPECT_EQ(fake().requests()[0].schemaError, c.schemaError);
        else
            EXPECT_FALSE(fake().requests()[0].schemaError.empty());
        EXPECT_EQ(sent.situacao, c.batchStat);
        EXPECT_EQ(sent.descricaoSituacao, c.reason);
        EXPECT_TRUE(sent.recibo.isEmpty());
        // The empty status means that the authority has no record of the note.
        EXPECT_EQ(fake().state(nfeKey(1360).toStdString()).status, "");
    }
}

// Looks for the certificate's password wherever the kit might leave it: in error texts, in the
// diagnostic log and in the rest of the installation folder.
TEST_F(NFeAuthority, DiagnosticLogAndErrorsNeverHoldThePassword)
{
    nfe.DiagnosticMode = true;
    nfe.ConsultarRecibo(send(1360));
    fake().answer("NFeStatusServico4", TaxAnswer::Timeout);
    const QString timeout = errorOf([&] { nfe.StatusDoServico(); });
    const QString password = QString::fromStdString(install().a1Password);
    EXPECT_FALSE(timeout.contains(password));
    const QStringList logs = filesIn(nfe.DiretorioLog());
    // The log must really have been written; over an empty folder the search below would prove
    // nothing.
    EXPECT_GE(logs.size(), 4);
    for (const QString& f : logs)
        EXPECT_FALSE(readFile(nfe.DiretorioLog() + f).contains(password)) << f.toStdString();
    // Nothing goes to any other folder of the installation either.
    QDirIterator it(QString::fromStdString(install().dir), QDir::Files, QDirIterator::Subdirectories);
    // Subfolders are included. Only the .pfx files are passed over.
    while (it.hasNext()) {
        const QString f = it.next();
        if (!f.endsWith(QLatin1String(".pfx"))) {
            EXPECT_FALSE(readFile(f).contains(password)) << f.toStdString();
        }
    }

    // A wrong password is another way for the text to slip out, through the message of the failed
    // connection. The kit must name the service and leave the password out.
    nfe.SenhaCertificado = QStringLiteral("Outra senha 123");
    const QString wrong = errorOf([&] { nfe.StatusDoServico(); });
    EXPECT_FALSE(wrong.contains(QStringLiteral("Outra senha 123"))) << wrong.toStdString();
    EXPECT_TRUE(wrong.startsWith(QStringLiteral("Falha na conexão segura com o serviço NFeStatusServico4 (SP): ")))
        << wrong.toStdString();
}

// Past the schema the authority checks the signature and the content of each note, and a note
// that fails its schema refuses the whole batch at reception, with no receipt.
TEST_F(NFeAuthority, CraftedNotesGetTheAuthoritysRejection)
{
    // The sound note all cases start from. Each one changes a single aspect, so the code that
    // comes back can be tied to that change.
    const QString xml = nfe.ConverterLoteParaXml(nfeTx2(1370), fiscalkit::lkTXTDataSet, 0, QStringLiteral("pl_009o"));
    const QString key = nfeKey(1370);
    QString wrongDigit = key;
    wrongDigit[43] = QChar(u'0' + (key.at(43).digitValue() + 1) % 10);
    // Changes the XML once it is signed, which breaks the match between content and signature. The
    // check that the searched text exists keeps a case from passing over an unaltered note.
    const auto afterSigning = [&](const QString& from, const QString& to) {
        const QString signedXml = nfe.AssinarNota(xml);
        EXPECT_TRUE(signedXml.contains(from));
        return QString(signedXml).replace(from, to);
    };
    // First character of the signature's value. The case below writes B if it is A and A
    // otherwise, so the character is sure to change.
    const QString signatureValue =
        QRegularExpression(QStringLiteral("<SignatureValue>(.)")).match(nfe.AssinarNota(xml)).captured(1);
    // An empty noteStat means refusal at reception, with no receipt to ask. Two rows differ in one
    // field: an in-state note to another state is refused with 773, but with indFinal 1 the same
    // note is authorised. All the notes are signed while this array is built, before the loop
    // starts.
    struct Case {
        const char* name;
        QString signedXml;
        QString batchStat;  // the reception's answer
        QString noteStat;   // the note's, at the receipt
        QString reason;
    } cases[] = {
        {"the sound note", nfe.AssinarNota(xml), "103", "100", "Autorizado o uso da NF-e"},
        {"altered after signing", afterSigning(QStringLiteral("<xNome>MERCADO &amp; CIA"), QStringLiteral("<xNome>MERCADO &amp; CIO")),
         "103", "297", "Rejeicao: Assinatura difere do calculado"},
        {"its signature value altered",
         afterSigning(QStringLiteral("<SignatureValue>") + signatureValue,
                      QStringLiteral("<SignatureValue>") + (signatureValue == QLatin1String("A") ? "B" : "A")),
         "103", "297", "Rejeicao: Assinatura difere do calculado"},
        {"a key its number does not match", nfe.AssinarNota(QString(xml).replace(QStringLiteral("<nNF>1370</nNF>"), QStringLiteral("<nNF>1371</nNF>"))),
         "103", "502", "Rejeicao: Erro na Chave de Acesso - Campo Id nao corresponde a concatenacao dos campos correspondentes"},
        {"a key of another month", nfe.AssinarNota(QString(xml).replace(QStringLiteral("<dhEmi>2024-05-"), QStringLiteral("<dhEmi>2024-06-"))),
         "103", "502", "Rejeicao: Erro na Chave de Acesso - Campo Id nao corresponde a concatenacao dos campos correspondentes"},
        {"the issuer's CNPJ digits wrong", nfe.AssinarNota(reissued(xml, QStringLiteral("NFe"), QStringLiteral("12345678000190"))),
         "103", "207", "Rejeicao: CNPJ do emitente invalido"},
        {"the recipient's CNPJ digits wrong",
         nfe.AssinarNota(QString(xml).replace(QStringLiteral("<CNPJ>98765432000198</CNPJ>"), QStringLiteral("<CNPJ>98765432000110</CNPJ>"))),
         "103", "208", "Rejeicao: CNPJ do destinatario invalido"},
        {"the recipient's CPF digits wrong",
         nfe.AssinarNota(QString(xml).replace(QStringLiteral("<CNPJ>98765432000198</CNPJ>"), QStringLiteral("<CPF>12345678900</CPF>"))),
         "103", "237", "Rejeicao: CPF do destinatario invalido"},
        {"the technical responsible's CNPJ digits wrong",
         nfe.AssinarNota(QString(xml).replace(QStringLiteral("<CNPJ>99888777000100</CNPJ>"), QStringLiteral("<CNPJ>99888777000166</CNPJ>"))),
         "103", "973", "Rejeicao: CNPJ do responsavel tecnico invalido"},
        {"a reader of its XML whose CNPJ digits are wrong",
         nfe.AssinarNota(QString(xml).replace(QStringLiteral("<det nItem=\"1\">"),
                                              QStringLiteral("<autXML><CNPJ>11222333000144</CNPJ></autXML><det nItem=\"1\">"))),
         "103", "323", "Rejeicao: CNPJ autorizado para download invalido"},
        {"an ST base the items do not carry",
         nfe.AssinarNota(QString(xml).replace(QStringLiteral("<vBCST>0.00</vBCST>"), QStringLiteral("<vBCST>100.00</vBCST>"))),
         "103", "533", "Rejeicao: Total da BC ICMS-ST difere do somatorio dos itens"},
        {"an ST the items do not carry",
         nfe.AssinarNota(QString(xml).replace(QStringLiteral("<vST>0.00</vST>"), QStringLiteral("<vST>12.00</vST>"))),
         "103", "534", "Rejeicao: Total do ICMS-ST difere do somatorio dos itens"},
        {"a freight the items do not carry",
         nfe.AssinarNota(QString(xml).replace(QStringLiteral("<vFrete>0.00</vFrete>"), QStringLiteral("<vFrete>50.00</vFrete>"))),
         "103", "535", "Rejeicao: Total do Frete difere do somatorio dos itens"},
        {"interstate to the issuer's own state",
         nfe.AssinarNota(QString(xml).replace(QStringLiteral("<UF>RJ</UF>"), QStringLiteral("<UF>SP</UF>"))),
         "103", "772", "Rejeicao: Operacao Interestadual e UF de destino igual a UF do emitente"},
        {"in-state to another state",
         nfe.AssinarNota(QString(xml)
                             .replace(QStringLiteral("<idDest>2</idDest>"), QStringLiteral("<idDest>1</idDest>"))
                             .replace(QStringLiteral("<CFOP>6101</CFOP>"), QStringLiteral("<CFOP>5101</CFOP>"))),
         "103", "773", "Rejeicao: Operacao Interna e UF de destino difere da UF do emitente"},
        {"in-state to a final consumer of another state",
         nfe.AssinarNota(QString(xml)
                             .replace(QStringLiteral("<idDest>2</idDest>"), QStringLiteral("<idDest>1</idDest>"))
                             .replace(QStringLiteral("<indFinal>0</indFinal>"), QStringLiteral("<indFinal>1</indFinal>"))
                             .replace(QStringLiteral("<CFOP>6101</CFOP>"), QStringLiteral("<CFOP>5101</CFOP>"))),
         "103", "100", "Autorizado o uso da NF-e"},
        {"a reader of its XML whose CPF digits are wrong",
         nfe.AssinarNota(QString(xml).replace(QStringLiteral("<det nItem=\"1\">"),
                                              QStringLiteral("<autXML><CPF>12345678900</CPF></autXML><det nItem=\"1\">"))),
         "103", "325", "Rejeicao: CPF autorizado para download invalido"},
        {"its transport group removed", [&] {
             // Signing would refuse a note without its transport group, so the check is off for
             // this one call and back on at once for the signings that follow.
             nfe.ValidarEsquemaAntesEnvio = false;
             const QString s = nfe.AssinarNota(QString(xml).remove(QRegularExpression(QStringLiteral("<transp>.*</transp>"))));
             nfe.ValidarEsquemaAntesEnvio = true;
             return s;
         }(),
         "225", QString(), "Rejeicao: Falha no Schema XML da NFe"},
    };
    // A key whose digit is wrong the kit never sends; the authority's rules refuse it all the same.
    const QString wrongDigitNote = nfe.AssinarNota(QString(xml).replace(key, wrongDigit));
    // Signing accepts this note, and it is EnviarNF that finds the wrong digit in its key. That is
    // why the rule cannot be tried through the kit and is tested directly below.
    EXPECT_EQ(errorOf([&] { nfe.EnviarNF(QStringLiteral("1"), wrongDigitNote, 0); }),
              QStringLiteral("Chave de acesso da NF-e do lote inválida: \"%1\".").arg(wrongDigit));
    EXPECT_TRUE(fake().requests().empty());
    // Cuts the single note out of the batch, from "<NFe " up to and including its closing tag; the
    // 6 added below is the length of "</NFe>".
    const QString note = wrongDigitNote.mid(wrongDigitNote.indexOf(QStringLiteral("<NFe ")));
    const talvo::test::Refusal refusal = talvo::test::checkDocument(note.left(note.indexOf(QStringLiteral("</NFe>")) + 6).toStdString());
    EXPECT_EQ(refusal.cStat, "236");
    EXPECT_EQ(refusal.reason, "Chave de Acesso com digito verificador invalido");

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        const TRetornoManager sent = LerRetornoEnvioLote(nfe.EnviarNF(QStringLiteral("1"), c.signedXml, 0));
        EXPECT_EQ(sent.situacao, c.batchStat);
        // With the batch refused there is no receipt, so the reason is compared here and the case
        // ends after one request.
        if (c.noteStat.isEmpty()) {
            EXPECT_EQ(sent.descricaoSituacao, c.reason);
            EXPECT_TRUE(sent.recibo.isEmpty());
            EXPECT_EQ(fake().requests().size(), 1u);
            continue;
        }
        const TRetornoRecibo r = LerRetornoConsultaRecibo(nfe.ConsultarRecibo(sent.recibo), 1);
        ASSERT_EQ(r.protNFe.size(), 1u);
        EXPECT_EQ(r.protNFe[0].situacao, c.noteStat);
        EXPECT_EQ(r.protNFe[0].descricaoSituacao, c.reason);
        // Of the codes listed, only 100 brings a protocol, and only then is a distribution file
        // written.
        EXPECT_EQ(r.protNFe[0].protocolo.isEmpty(), c.noteStat != QLatin1String("100"));
        EXPECT_EQ(filesIn(dest()).isEmpty(), c.noteStat != QLatin1String("100"));
    }
}

} // namespace
} // namespace talvo::edoc::test

namespace talvo::edoc::test {
namespace {

// A key whose issuer has an alphanumeric CNPJ is a key the kit takes (its digit counted with
// c - '0'); the consult's schema still takes digits only, so the authority refuses the message.
TEST_F(NFeAuthority, AKeyWithAnAlphanumericIssuerIsTakenByTheKit)
{
    // Key without its check digit: state 35, month 2405, the 14-character issuer with letters,
    // model 55, series 001, a nine-digit number, the emission form and an eight-digit code make 43
    // characters. The computed digit is the 44th.
    const std::string first43 = "35240512ABC34501DE3555001000001380187654321";
    const QString key = QString::fromStdString(first43) + QString::number(fiscalkit::accessKeyDigit(first43));
    const TRetornoManager r = LerRetornoConsultaDocumento(nfe.ConsultarNF(key));
    EXPECT_EQ(r.situacao, QStringLiteral("215"));
    // One request recorded means that the kit let the key through; the 215 came from the authority
    // and not from the kit's own check.
    ASSERT_EQ(fake().requests().size(), 1u);
    EXPECT_NE(fake().requests()[0].document.find("<chNFe>" + key.toStdString() + "</chNFe>"), std::string::npos);
    QString wrong = key;
    // Letters in the key do not loosen the check: with its last digit moved on by one it is
    // refused like a numeric key.
    wrong[43] = QChar(u'0' + (key.at(43).digitValue() + 1) % 10);
    EXPECT_EQ(errorOf([&] { nfe.ConsultarNF(wrong); }), QStringLiteral("Chave de acesso inválida: \"%1\".").arg(wrong));
}

} // namespace
} // namespace talvo::edoc::test

namespace talvo::edoc::test {
namespace {

// Past its schema the authority checks an event's and a voiding's signature, and that a
// cancellation names the protocol of the note it cancels.
TEST_F(NFeAuthority, EventsAndVoidingsAreRefusedForTheirSignatureAndProtocol)
{
    // Each tampering gives the change to make to the message on its way, or another protocol to
    // name, with the code and reason expected. The untouched message is among them and must be
    // registered with 135.
    for (const Tampering& c : tamperings("<xJust>Erro na digitacao", "<xJust>Erro na digitacaO", true, "135",
                                         "Evento registrado e vinculado a NF-e. Cancelamento registrado")) {
        SCOPED_TRACE(c.name);
        freshStart();
        const QString key = nfeKey(1306);
        nfe.ConsultarRecibo(send(1306));
        const QString prot = LerRetornoConsultaDocumento(nfe.ConsultarNF(key)).protocolo;
        // An empty function means that the message goes out as the kit built it.
        if (c.alter)
            fake().alterNext("NFeRecepcaoEvento4", c.alter);
        const TRetornoManager r = LerRetornoEvento(nfe.CancelarNFeEvento(
            key, c.otherProtocol ? OtherProtocol : prot, QStringLiteral("Erro na digitacao da nota fiscal"), clockAhead(), 1,
            QStringLiteral("-03:00"), QStringLiteral("1")));
        EXPECT_EQ(r.codigoRetorno, c.cStat);
        // For 135 the reason handed in above already ends with the text the reader adds. The
        // refusals carry the authority's wording alone, so it is added here.
        EXPECT_EQ(r.descricaoRetorno, c.cStat == QLatin1String("135") ? c.reason : c.reason + ". Cancelamento registrado");
        // A refused cancellation must leave the note authorised, so the authority's own record is
        // checked besides the reply.
        EXPECT_EQ(fake().state(key.toStdString()).status, c.cStat == QLatin1String("135") ? "cancelled" : "authorized");
    }
    // The same changes for a voiding. It names no protocol, hence the false, and its reader adds
    // nothing to the reason.
    for (const Tampering& c : tamperings("<xJust>Numeracao", "<xJust>NumeracaO", false, "102",
                                         "Inutilizacao de numero homologado")) {
        SCOPED_TRACE(std::string("voiding: ") + c.name);
        freshStart();
        if (c.alter)
            fake().alterNext("NFeInutilizacao4", c.alter);
        const TRetornoManager r = LerRetornoInutilizacao(nfe.InutilizarNF(
            QString(), 2024, QStringLiteral("12345678000195"), QStringLiteral("55"), QStringLiteral("1"), QStringLiteral("10"),
            QStringLiteral("12"), QStringLiteral("Numeracao pulada por falha no sistema")));
        EXPECT_EQ(r.codigoRetorno, c.cStat);
        EXPECT_EQ(r.descricaoRetorno, c.reason);
        // Only an accepted voiding brings a protocol.
        EXPECT_EQ(r.protocolo.isEmpty(), c.cStat != QLatin1String("102"));
    }
}

} // namespace
} // namespace talvo::edoc::test

namespace talvo::edoc::test {
namespace {

// The authority holds what it authorised: a note sent again, or its number under another key,
// is refused; so are a note dated ahead of the authority's clock, a referenced key whose digit
// is wrong and an exit CFOP on an entry note.
TEST_F(NFeAuthority, RepeatsAndDatesAreRefused)
{
    const QString xml = nfe.ConverterLoteParaXml(nfeTx2(1380), fiscalkit::lkTXTDataSet, 0, QStringLiteral("pl_009o"));
    const QString key = nfeKey(1380);
    // The key of another note with its check digit moved on by one, for the case of the wrong
    // reference.
    QString wrongRef = nfeKey(900);
    wrongRef[43] = QChar(u'0' + (wrongRef.at(43).digitValue() + 1) % 10);
    // A different numeric code under the same note number. The code starts at position 35 of the
    // key, after 2 + 4 + 14 + 2 + 3 + 9 + 1 characters, so it is replaced there as well; otherwise
    // the note would fail for a key that does not match its fields.
    const QString otherCode = rekeyed(QString(xml).replace(QStringLiteral("<cNF>87654321</cNF>"), QStringLiteral("<cNF>87654322</cNF>")),
                                      QStringLiteral("NFe"), 35, QStringLiteral("87654322"));
    // Same number in emission form 6, which also gives another key.
    const QString otherForm = nfe.ConverterLoteParaXml(nfeTx2(1380, 6), fiscalkit::lkTXTDataSet, 0, QStringLiteral("pl_009o"));
    // dhEmi this far ahead of the authority's clock, written in the zone given, its key's month with it.
    const auto dated = [&](int secondsAhead, int zoneHours) {
        // Writes the offset with its sign and two digits: -3 gives "-03:00" and 0 gives "+00:00".
        const QString zone = QStringLiteral("%1%2:00").arg(zoneHours < 0 ? QLatin1Char('-') : QLatin1Char('+')).arg(std::abs(zoneHours), 2, 10, QLatin1Char('0'));
        // The local time written is UTC plus the advance plus the zone, so the instant does not
        // depend on the zone. With the authority at 12:00 UTC, 170 minutes ahead in zone -3 is
        // written 11:50-03:00: it looks earlier but is 14:50 UTC, and must be refused.
        const QString dhEmi =
            QDateTime::currentDateTimeUtc().addSecs(secondsAhead + zoneHours * 3600).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
            + zone;
        // The key holds the year and month at position 2, so they follow the new date: 2024-05
        // gives "2405". Without that, a run near the end of a month could fail for the key instead
        // of the date.
        return nfe.AssinarNota(rekeyed(QString(xml).replace(QRegularExpression(QStringLiteral("<dhEmi>[^<]*</dhEmi>")),
                                                            QStringLiteral("<dhEmi>") + dhEmi + QStringLiteral("</dhEmi>")),
                                       QStringLiteral("NFe"), 2, dhEmi.mid(2, 2) + dhEmi.mid(5, 2)));
    };
    // soundFirst has note 1380 authorised before the case's own note arrives, as the duplicate
    // cases need. A reason with %2 in it waits for the first note's protocol, which is known only
    // at run time.
    struct Case {
        const char* name;
        bool soundFirst; // the sound note authorised before
        QString signedXml;
        QString cStat;
        QString reason;
    } cases[] = {
        {"the sound note", false, nfe.AssinarNota(xml), "100", "Autorizado o uso da NF-e"},
        {"the same note twice", true, nfe.AssinarNota(xml), "204", "Rejeicao: Duplicidade de NF-e"},
        {"its number under another key", true, nfe.AssinarNota(otherCode), "539",
         QStringLiteral("Rejeicao: Duplicidade de NF-e, com diferenca na Chave de Acesso [chNFe:%1][nProt:%2]").arg(key)},
        {"its number under another emission form", true, nfe.AssinarNota(otherForm), "539",
         QStringLiteral("Rejeicao: Duplicidade de NF-e, com diferenca na Chave de Acesso [chNFe:%1][nProt:%2]").arg(key)},
        {"2 h 50 min ahead, written in the company's zone", false, dated(170 * 60, -3), "703",
         "Rejeicao: Data-Hora de Emissao posterior ao horario de recebimento"},
        {"that instant written in UTC", false, dated(170 * 60, 0), "703",
         "Rejeicao: Data-Hora de Emissao posterior ao horario de recebimento"},
        {"the authority's time written 3 h east", false, dated(0, 3), "100", "Autorizado o uso da NF-e"},
        {"dated 400 days ahead", false,
         nfe.AssinarNota(rekeyed(QString(xml).replace(QRegularExpression(QStringLiteral("<dhEmi>[^<]*</dhEmi>")),
                                                      QStringLiteral("<dhEmi>") + dateAhead(400) + QStringLiteral("</dhEmi>")),
                                 QStringLiteral("NFe"), 2, monthAhead(400))),
         "703", "Rejeicao: Data-Hora de Emissao posterior ao horario de recebimento"},
        {"a referenced key whose digit is wrong", false,
         nfe.AssinarNota(QString(xml).replace(QStringLiteral("</ide>"),
                                              QStringLiteral("<NFref><refNFe>") + wrongRef + QStringLiteral("</refNFe></NFref></ide>"))),
         "547", "Rejeicao: Digito Verificador da Chave de Acesso da NF-e Referenciada invalido"},
        {"an exit CFOP on an entry note", false,
         nfe.AssinarNota(QString(xml).replace(QStringLiteral("<tpNF>1</tpNF>"), QStringLiteral("<tpNF>0</tpNF>"))), "519",
         "Rejeicao: CFOP de saida para NF-e de entrada"},
    };
    // The state is renewed for each case, since the same number would otherwise count as a
    // duplicate in the cases that expect another answer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        std::string firstProt;
        if (c.soundFirst) {
            nfe.ConsultarRecibo(send(1380));
            firstProt = fake().state(key.toStdString()).prot;
        }
        const TRetornoManager sent = LerRetornoEnvioLote(nfe.EnviarNF(QStringLiteral("1"), c.signedXml, 0));
        // These rules are applied to the note and not to the batch, so the batch is always
        // received and the refusal comes with the receipt.
        ASSERT_EQ(sent.situacao, QStringLiteral("103")) << sent.descricaoSituacao.toStdString();
        const TRetornoRecibo r = LerRetornoConsultaRecibo(nfe.ConsultarRecibo(sent.recibo), 1);
        ASSERT_EQ(r.protNFe.size(), 1u);
        EXPECT_EQ(r.protNFe[0].situacao, c.cStat);
        // Takes the bare number out of the protocol XML the authority holds. When no note was sent
        // first, the text is empty and so is the match.
        const QString firstNProt = QRegularExpression(QStringLiteral("<nProt>(\\d+)</nProt>"))
                                       .match(QString::fromStdString(firstProt)).captured(1);
        // The key already took the place of %1 when the table was built, so this arg fills the
        // remaining %2 with the first note's protocol number.
        EXPECT_EQ(r.protNFe[0].descricaoSituacao, c.reason.contains(QLatin1String("%2")) ? c.reason.arg(firstNProt) : c.reason);
        EXPECT_EQ(r.protNFe[0].protocolo.isEmpty(), c.cStat != QLatin1String("100"));
        if (c.soundFirst)
            EXPECT_EQ(fake().state(key.toStdString()).prot, firstProt) << "the first authorisation stays";
    }
}

} // namespace
} // namespace talvo::edoc::test

namespace talvo::edoc::test {
namespace {

// Past its signature the authority checks an event's Id against its fields, its author against
// the key's issuer, its date against the note's authorisation and its own clock, its sequence
// against the events the note holds, and that the key is one of its notes; a correction letter
// leaves the note authorised.
TEST_F(NFeAuthority, EventsAreRefusedForTheirIdAuthorDateSequenceAndKey)
{
    // One key for all the cases, whose note is sent again after each fresh start.
    const QString key = nfeKey(1307);
    // A key of the other document type, model 57, that the authority will hold as a CT-e.
    const QString cteKey = QStringLiteral("35240512345678000195570010000004561876543338");
    // Start of a letter's Id: ID, the event type 110110 and the key. Two digits of sequence
    // complete it, "01" for the first letter.
    const std::string letterId = "ID110110" + key.toStdString();
    const QString correction = QStringLiteral("Peso liquido correto: 1.234,500 kg");
    // Each case is a cancellation or a letter, with at most one thing wrong. alter changes the
    // message on its way, for faults that cannot be given through the kit's arguments.
    struct Case {
        const char* name;
        bool letterFirst;  // a letter of sequence 1 registered before
        bool cancel;       // a cancellation, else a correction letter
        QString eventKey;  // empty: the note's; else a CT-e's the authority holds
        int sequence;
        int secondsAhead;  // the event's date against the authority's clock
        std::function<std::string(const std::string&)> alter;
        QString cStat;
        QString reason;
        std::string state; // of the key named, after the event
    };
    // Altered messages are signed again, since the signature is checked first and would hide the
    // rule under test. The dates use offsets from the authority's clock: -3600 falls before an
    // authorisation given moments ago, and a full day ahead lies in its future.
    const Case cases[] = {
        {"a sound letter", false, false, {}, 1, 0, {}, "135", "Evento registrado e vinculado a NF-e", "authorized"},
        {"the next letter", true, false, {}, 2, 0, {}, "135", "Evento registrado e vinculado a NF-e", "authorized"},
        {"a letter of a sequence registered", true, false, {}, 1, 0, {}, "573", "Rejeicao: Duplicidade de evento",
         "authorized"},
        {"a cancellation after a letter", true, true, {}, 1, 0, {}, "135", "Evento registrado e vinculado a NF-e", "cancelled"},
        {"an author other than the issuer", false, false, {}, 1, 0,
         resigned(nfe, {{"<CNPJ>12345678000195</CNPJ><chNFe>", "<CNPJ>11222333000181</CNPJ><chNFe>"}}), "574",
         "Rejeicao: O autor do evento diverge do emissor da NF-e", "authorized"},
        {"dated before the authorisation", false, false, {}, 1, -3600, {}, "579",
         "Rejeicao: A data do evento nao pode ser menor que a data de autorizacao para NF-e nao emitida em contingencia",
         "authorized"},
        {"dated a day ahead", false, false, {}, 1, 24 * 3600, {}, "578",
         "Rejeicao: A data do evento nao pode ser maior que a data do processamento", "authorized"},
        {"an Id of another sequence", false, false, {}, 1, 0, resigned(nfe, {{letterId + "01\"", letterId + "02\""}}), "572",
         "Rejeicao: Erro Atributo ID do evento nao corresponde a concatenacao dos campos (\"ID\" + tpEvento + chNFe + nSeqEvento)",
         "authorized"},
        {"a cancellation of a CT-e's key", false, true, cteKey, 1, 0, {}, "217",
         "Rejeicao: NF-e nao consta na base de dados da SEFAZ", "authorized"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        nfe.ConsultarRecibo(send(1307));
        const QString prot = LerRetornoConsultaDocumento(nfe.ConsultarNF(key)).protocolo;
        // The CT-e's key is recorded with the very protocol the event will name, so the 217 can
        // only come from the key not being one of an NF-e.
        if (!c.eventKey.isEmpty())
            fake().authorise(c.eventKey.toStdString(), "cte", prot.toStdString());
        if (c.letterFirst)
            EXPECT_EQ(LerRetornoEvento(nfe.EnviarCCe(key, correction, clockAhead(), QStringLiteral("35"), QStringLiteral("0"), 1,
                                                     QStringLiteral("-03:00")))
                          .codigoRetorno,
                      QStringLiteral("135"));
        // Set after the first letter on purpose: it acts on the next event sent, and that has to
        // be the one under test.
        if (c.alter)
            fake().alterNext("NFeRecepcaoEvento4", c.alter);
        // State and event both refer to this key, which is the note's own unless the case names a
        // CT-e.
        const QString named = c.eventKey.isEmpty() ? key : c.eventKey;
        const QString at = clockAhead(c.secondsAhead);
        const TRetornoManager r = LerRetornoEvento(
            c.cancel ? nfe.CancelarNFeEvento(named, prot, QStringLiteral("Erro na digitacao da nota fiscal"), at, c.sequence,
                                             QStringLiteral("-03:00"), QStringLiteral("1"))
                     : nfe.EnviarCCe(named, correction, at, QStringLiteral("35"), QStringLiteral("0"), c.sequence,
                                     QStringLiteral("-03:00")));
        EXPECT_EQ(r.codigoRetorno, c.cStat);
        // The reader adds a closing text by kind of event, for refusals too, so the table holds
        // only the authority's own words.
        EXPECT_EQ(r.descricaoRetorno, c.reason + (c.cancel ? ". Cancelamento registrado" : ". Carta de Correcao registrada"));
        // A letter never changes the note's state. Only the accepted cancellation turns it into
        // "cancelled".
        EXPECT_EQ(fake().state(named.toStdString()).status, c.state);
    }
}

// A voiding is refused for its issuer's digits, a reversed range, a number of the range the
// authority holds a note of, or voided already; a note brought later with a voided number is
// refused too.
TEST_F(NFeAuthority, VoidingsAreRefusedForTheirIssuerRangeAndNumbers)
{
    // The issuer whose notes the authority holds; one case replaces it by a CNPJ with wrong
    // digits.
    const QString cnpj = QStringLiteral("12345678000195");
    // The range is given as text, as InutilizarNF takes it. voidedFirst lets a case meet numbers
    // that are already voided.
    struct Case {
        const char* name;
        bool voidedFirst;  // 1390 to 1395 of series 1 voided before
        QString cnpj;
        QString serie;
        QString first;
        QString last;
        std::function<std::string(const std::string&)> alter;
        QString cStat;
        QString reason;
    };
    // Note 1306 is authorised in each case, so 1300 to 1310 is refused in series 1 and accepted in
    // series 2. The range 1395 to 1399 shares just 1395 with the voided 1390 to 1395, and one
    // shared number is enough. The reversed range is changed in the fields and in the Id alike,
    // then signed again.
    const Case cases[] = {
        {"a sound voiding", false, cnpj, "1", "1390", "1395", {}, "102", "Inutilizacao de numero homologado"},
        {"a range holding an authorised number", false, cnpj, "1", "1300", "1310", {}, "241",
         "Rejeicao: Um numero da faixa ja foi utilizado"},
        {"those numbers in another series", false, cnpj, "2", "1300", "1310", {}, "102", "Inutilizacao de numero homologado"},
        {"a start above the end", false, cnpj, "1", "1390", "1395",
         resigned(nfe, {{"<nNFIni>1390</nNFIni><nNFFin>1395</nNFFin>", "<nNFIni>1395</nNFIni><nNFFin>1390</nNFFin>"},
                        {"000001390000001395\"", "000001395000001390\""}}),
         "224", "Rejeicao: A faixa inicial e maior que a faixa final"},
        {"the same voiding twice", true, cnpj, "1", "1390", "1395", {}, "256",
         "Rejeicao: Uma NF-e da faixa ja esta inutilizada na Base de dados da SEFAZ"},
        {"a range overlapping one voided", true, cnpj, "1", "1395", "1399", {}, "256",
         "Rejeicao: Uma NF-e da faixa ja esta inutilizada na Base de dados da SEFAZ"},
        {"the issuer's CNPJ digits wrong", false, "12345678000190", "1", "1390", "1395", {}, "207",
         "Rejeicao: CNPJ do emitente invalido"},
    };
    // Keeps year, model and reason the same for all voidings, so that cases differ only in issuer,
    // series and range.
    const auto voiding = [&](const QString& issuer, const QString& serie, const QString& first, const QString& last) {
        return LerRetornoInutilizacao(nfe.InutilizarNF(QString(), 2024, issuer, QStringLiteral("55"), serie, first, last,
                                                       QStringLiteral("Numeracao pulada por falha no sistema")));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        nfe.ConsultarRecibo(send(1306));
        // Done before the alteration below is set, or the change would fall on this voiding
        // instead of the tested one.
        if (c.voidedFirst)
            EXPECT_EQ(voiding(cnpj, QStringLiteral("1"), QStringLiteral("1390"), QStringLiteral("1395")).codigoRetorno,
                      QStringLiteral("102"));
        if (c.alter)
            fake().alterNext("NFeInutilizacao4", c.alter);
        const TRetornoManager r = voiding(c.cnpj, c.serie, c.first, c.last);
        EXPECT_EQ(r.codigoRetorno, c.cStat);
        EXPECT_EQ(r.descricaoRetorno, c.reason);
        EXPECT_EQ(r.protocolo.isEmpty(), c.cStat != QLatin1String("102"));
        // No voiding, accepted or refused, may touch a note that was already authorised.
        EXPECT_EQ(fake().state(nfeKey(1306).toStdString()).status, "authorized");
    }

    // From here on the order is turned round: the numbers are voided first and the notes come
    // after.
    SCOPED_TRACE("notes after the voiding");
    freshStart();
    ASSERT_EQ(voiding(cnpj, QStringLiteral("1"), QStringLiteral("1390"), QStringLiteral("1395")).codigoRetorno, QStringLiteral("102"));
    // 1392 lies inside 1390 to 1395. The batch is received as usual and the note is refused at the
    // receipt, without a protocol and without a record at the authority.
    const TRetornoRecibo inside = LerRetornoConsultaRecibo(nfe.ConsultarRecibo(send(1392)), 1);
    EXPECT_EQ(inside.protNFe[0].situacao, QStringLiteral("206"));
    EXPECT_EQ(inside.protNFe[0].descricaoSituacao, QStringLiteral("Rejeicao: NF-e ja esta inutilizada na Base de dados da SEFAZ"));
    EXPECT_TRUE(inside.protNFe[0].protocolo.isEmpty());
    EXPECT_EQ(fake().state(nfeKey(1392).toStdString()).status, "");
    // 1396 is the first number past the range, which shows that the upper limit is not overrun.
    const TRetornoRecibo after = LerRetornoConsultaRecibo(nfe.ConsultarRecibo(send(1396)), 1);
    EXPECT_EQ(after.protNFe[0].situacao, QStringLiteral("100"));
}

} // namespace
} // namespace talvo::edoc::test
