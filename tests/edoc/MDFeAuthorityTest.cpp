// The MDF-e and NFC-e components against the fake tax authority, replies read by the
// windows' readers.

#include "tests/edoc/AuthorityFixture.h"

#include "platform/fiscalkit/Convert.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace talvo::edoc::test {
namespace {

using fiscalkit::KitMDFe;

// Forty-four digits that split as 35 (state), 2405 (year and month), 12345678000195 (issuer's
// CNPJ), 58 (model), 001 (series), 000000789 (number), 1 (emission type), 12345678 (cMDF) and the
// check digit 1. It has to agree with what mdfe.tx2 converts to, because the tests look for this
// key in replies, file names and the fake's state.
const QString Key = QStringLiteral("35240512345678000195580010000007891123456781");

// Each test gets its own instance, so the operation mode and validation flag a test changes on
// mdfe end with it. The usual path is to send xml through mdfe, read the reply with a LerRetorno
// function, then compare three things: the reply, the request the fake recorded, and the files
// left in dest().
struct MDFeAuthority : ::testing::Test {
    KitMDFe mdfe;
    // Signed once in SetUp and then sent unchanged. Tests that need a variant alter a copy, or
    // convert the fixture again to get the unsigned text and sign that.
    QString xml;
    // freshStart comes before the component is configured. Tests that loop over cases call it
    // again themselves, since an earlier case leaves files and authority state behind; mdfe and
    // xml survive those later calls and are reused.
    void SetUp() override
    {
        freshStart();
        configure(mdfe, install().mdfeConfig);
        xml = mdfe.AssinarMDFe(mdfe.ConverterTx2ParaXml(kitFixture(QStringLiteral("mdfe.tx2"))));
    }
    QString dest() const { return mdfe.DiretorioXmlDestinatario(); }
    // Leaves more behind than the protocol it returns: a recorded request, an authorised Key in
    // the fake and Key-mdfe.xml in dest(). Tests that count requests clear them afterwards, and
    // file lists in later checks include that document. The check inside is not fatal, so after a
    // failed authorisation the test still goes on with whatever protocol was read.
    QString authorise()
    {
        const TRetornoManager r = LerRetornoEnvioLote(mdfe.EnviarMDFeSincrono(xml));
        EXPECT_EQ(r.situacao, QStringLiteral("100"));
        return r.protocolo;
    }
};

TEST_F(MDFeAuthority, SynchronousSendByAnswer)
{
    struct Case {
        const char* name;
        TaxAnswer answer;
        QString cStat;
        // True where the answer carries a protocol. That holds for a denial (110) as well as an
        // authorisation (100), and in both cases the kit stores the document; 225 and 204 bring no
        // protocol and store nothing.
        bool proc;
    };
    const Case cases[] = {
        {"authorised", TaxAnswer::Authorized, "100", true},
        {"denied", TaxAnswer::Denied, "110", true},
        {"rejected", TaxAnswer::Rejected, "225", false},
        {"duplicate", TaxAnswer::Duplicate, "204", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the file stored by the authorised case would still be in dest() when the
        // rejected case expects an empty folder.
        freshStart();
        fake().answer("MDFeRecepcaoSinc", c.answer);
        const QString reply = mdfe.EnviarMDFeSincrono(xml);
        EXPECT_TRUE(reply.startsWith(QStringLiteral("<retMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">")));
        const TRetornoManager r = LerRetornoEnvioLote(reply);
        EXPECT_EQ(r.situacao, c.cStat);
        EXPECT_EQ(r.chaveAcesso, Key);
        EXPECT_EQ(r.protocolo.isEmpty(), !c.proc);
        // The list is compared whole, so an extra file fails the check as surely as a missing one.
        EXPECT_EQ(filesIn(dest()), c.proc ? QStringList{Key + "-mdfe.xml"} : QStringList{});
        if (c.proc) {
            // The stored copy is the processed form, with the signed MDFe as the first element
            // inside mdfeProc, not the bare document that was sent.
            EXPECT_TRUE(readFile(dest() + Key + "-mdfe.xml")
                            .contains(QStringLiteral("<mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><MDFe")));
        }
        const auto request = fake().requests().back();
        EXPECT_EQ(request.service, "MDFeRecepcaoSinc");
        EXPECT_EQ(request.headerCUF, "35");
        // rfind with position 0 can only match at the very start, so this is a prefix test: the
        // synchronous service receives the bare MDFe with no batch element or XML declaration
        // before it.
        EXPECT_EQ(request.document.rfind("<MDFe xmlns=", 0), 0u);
        EXPECT_TRUE(request.signaturesValid) << request.signatureError;
    }
}

TEST_F(MDFeAuthority, ClosingThenQueryCarriesTheClosingEvent)
{
    const QString prot = authorise();
    // The date-time comes with the session's zone already; the state's zone is not added again.
    const QString reply = mdfe.EncerrarMDFe(Key, prot, QStringLiteral("2024-05-11T10:00:00-03:00"), QStringLiteral("1"),
                                            QStringLiteral("2024-05-11"), QStringLiteral("35"), QStringLiteral("3550308"),
                                            QStringLiteral("-03:00"), QString());
    EXPECT_FALSE(reply.contains(QStringLiteral("EXCEPTION")));
    const TRetornoManager event = LerRetornoEvento(reply);
    EXPECT_EQ(event.situacao, QStringLiteral("135"));
    const auto request = fake().requests().back();
    // Date and event type are searched as one adjoining string, which checks three things
    // together: the offset appears once, the type is the closing's 110112, and nothing stands
    // between the two elements.
    EXPECT_NE(request.document.find("<dhEvento>2024-05-11T10:00:00-03:00</dhEvento><tpEvento>110112</tpEvento>"),
              std::string::npos)
        << request.document;
    EXPECT_NE(request.document.find("<evEncMDFe><descEvento>Encerramento</descEvento><nProt>" + prot.toStdString()
                                    + "</nProt><dtEnc>2024-05-11</dtEnc><cUF>35</cUF><cMun>3550308</cMun></evEncMDFe>"),
              std::string::npos);
    EXPECT_TRUE(request.signaturesValid) << request.signatureError;
    // The closing is kept in a file of its own beside the authorised document, which stays under
    // its own name.
    EXPECT_EQ(filesIn(dest()), (QStringList{Key + "-enceve.xml", Key + "-mdfe.xml"}));

    // The query is answered from what the fake recorded for the two earlier calls, so the
    // authorisation and the closing must both have succeeded for the values below to match.
    const TRetornoManager closed = LerRetornoConsultaDocumento(mdfe.ConsultarMDFe(Key));
    EXPECT_EQ(closed.situacao, QStringLiteral("132"));
    EXPECT_EQ(RetornaSituacaoCStat(closed.situacao.toInt()), QStringLiteral("E"));
    EXPECT_EQ(closed.protocolo, prot);
    // The event reader puts the protocol and date of whatever event it reads into the
    // protocoloCancelamento and dataCancelamento fields, even for a closing. The query reader
    // tells the two kinds apart and fills the Encerramento fields instead, so the comparison
    // crosses field names on purpose and the cancellation protocol must stay empty.
    EXPECT_EQ(closed.protocoloEncerramento, event.protocoloCancelamento);
    EXPECT_EQ(closed.dataEncerramento, event.dataCancelamento);
    EXPECT_TRUE(closed.protocoloCancelamento.isEmpty());
}

TEST_F(MDFeAuthority, CancellationThenQueryCarriesTheCancellationEvent)
{
    const QString prot = authorise();
    // The date-time ends in a zone name here, not an offset. The kit has to drop America/Sao_Paulo
    // and write the -03:00 passed as the last argument, as the request check below shows; the
    // authority's format has no place for a zone name.
    const TRetornoManager event = LerRetornoEvento(
        mdfe.CancelarMDFe(Key, prot, QStringLiteral("Viagem desfeita pelo cliente"),
                          QStringLiteral("2024-05-11T10:00:00America/Sao_Paulo"), QStringLiteral("1"), QStringLiteral("-03:00")));
    EXPECT_EQ(event.situacao, QStringLiteral("135"));
    EXPECT_EQ(event.chaveAcesso, Key);
    EXPECT_NE(fake().requests().back().document.find("<dhEvento>2024-05-11T10:00:00-03:00</dhEvento>"), std::string::npos);
    EXPECT_EQ(filesIn(dest()), (QStringList{Key + "-caneve.xml", Key + "-mdfe.xml"}));

    const TRetornoManager cancelled = LerRetornoConsultaDocumento(mdfe.ConsultarMDFe(Key));
    EXPECT_EQ(cancelled.situacao, QStringLiteral("101"));
    EXPECT_EQ(cancelled.protocoloCancelamento, event.protocoloCancelamento);
    // The mirror of the closing test: after a cancellation the query fills the cancellation's
    // protocol and leaves the closing's empty.
    EXPECT_TRUE(cancelled.protocoloEncerramento.isEmpty());

    // The refusal is set by hand for the event service, so 573 tests how the kit and its reader
    // handle a refused event, not how the fake detects a repeated one.
    fake().answer("MDFeRecepcaoEvento", TaxAnswer::EventRejected);
    const TRetornoManager again = LerRetornoEvento(mdfe.CancelarMDFe(Key, prot, QStringLiteral("Viagem desfeita pelo cliente"),
                                                                     QStringLiteral("2024-05-11T10:00:00"), QStringLiteral("2"),
                                                                     QStringLiteral("-03:00")));
    EXPECT_EQ(again.situacao, QStringLiteral("573"));
}

TEST_F(MDFeAuthority, ContingencyKeepsTheSignedDocumentAndAnswersLocally)
{
    // In this mode sending makes no call to the authority. The kit builds a reply itself, in a
    // form the ordinary reader understands, with 999 as its status.
    mdfe.SetModoOperacao(fiscalkit::moContingencia);
    const TRetornoManager r = LerRetornoEnvioLote(mdfe.EnviarMDFeSincrono(xml));
    EXPECT_TRUE(fake().requests().empty());
    EXPECT_EQ(r.situacao, QStringLiteral("999"));
    EXPECT_EQ(r.chaveAcesso, Key);
    EXPECT_TRUE(r.descricaoSituacao.toUpper().contains("REGISTRADA") && r.descricaoSituacao.contains("999"));
    // The signed document goes to the sent folder, not to dest(), since without an authorisation
    // there is no processed document to hand to the recipient.
    EXPECT_TRUE(fileExists(mdfe.DiretorioEnviados() + Key + "-mdfe.xml"));
    EXPECT_TRUE(filesIn(dest()).isEmpty());

    // Sending has a local answer in contingency, but a status query needs a server. None is
    // configured for the contingency authoriser, so the call fails with an error naming the
    // service, the authoriser and the servers file that was searched.
    EXPECT_EQ(errorOf([&] { mdfe.StatusDoServicoMDFe(); }),
              QStringLiteral("Serviço MDFeStatusServico do autorizador Contingencia (MDF-e) não configurado no arquivo de "
                             "servidores %1/servidores/homologacao.ini.")
                  .arg(QString::fromStdString(install().dir)));
    // The same object goes back to normal mode without being configured again, and its next call
    // reaches the fake.
    mdfe.SetModoOperacao(fiscalkit::moNormal);
    const TRetornoManager status = LerRetornoStatusServico(mdfe.StatusDoServicoMDFe());
    EXPECT_EQ(status.situacao, QStringLiteral("107"));
    EXPECT_EQ(fake().requests().back().headerCUF, "35");
}

TEST_F(MDFeAuthority, TimeOutOfTheClosingIsReportedOnce)
{
    const QString prot = authorise();
    // Drops the request made by authorise(), so that the count at the end covers the closing
    // alone.
    fake().clearRequests();
    fake().answer("MDFeRecepcaoEvento", TaxAnswer::Timeout);
    EXPECT_EQ(errorOf([&] {
                  mdfe.EncerrarMDFe(Key, prot, QStringLiteral("2024-05-11T10:00:00-03:00"), QStringLiteral("1"),
                                    QStringLiteral("2024-05-11"), QStringLiteral("35"), QStringLiteral("3550308"),
                                    QStringLiteral("-03:00"), QString());
              }),
              QStringLiteral("O serviço MDFeRecepcaoEvento (SP) não respondeu no tempo configurado (6000 ms). O documento pode "
                             "ter sido recebido pela SEFAZ: consulte-o antes de enviar de novo."));
    // Exactly one request means the kit did not retry by itself. After a time-out the authority
    // may already have registered the event, so the message asks for a query before another send.
    EXPECT_EQ(fake().requests().size(), 1u);
    // With no reply there is no event to keep, so only the authorised document remains and no
    // -enceve.xml appears.
    EXPECT_EQ(filesIn(dest()), QStringList{Key + "-mdfe.xml"});
}

// Past its schema (225) the authority checks the signature (297) and the content: the key's
// digit (253) and parts (227) and the CNPJ and CPF digits of its parties, each with the MDF-e
// table's code: issuer (207), contractor (717), freight payer (727), driver (645), owners of the
// truck (718) and of a trailer (719), XML readers (660, 661) and the system's developer (713);
// the table has none for the insurer or the toll supplier, refused as uncatalogued (999).
TEST_F(MDFeAuthority, CraftedDocumentsGetTheAuthoritysRejection)
{
    fake().clearRequests();
    const QString unsignedXml = mdfe.ConverterTx2ParaXml(kitFixture(QStringLiteral("mdfe.tx2")));
    QString wrongDigit = Key;
    // Index 43 is the check digit, the last of the 44. Adding one modulo 10 gives a different
    // digit whatever the old one was: here 1 becomes 2, and a 9 would wrap to 0.
    wrongDigit[43] = QChar(u'0' + (Key.at(43).digitValue() + 1) % 10);
    // Signing with validation on proves that a crafted document still fits the schema, so the
    // refusal it gets later comes from a content rule and not from 225. Validation is then
    // switched off so that sending leaves the judgement to the authority. The case with its totals
    // removed passes false, because it breaks the schema deliberately.
    const auto signing = [&](const QString& x, bool validate = true) {
        mdfe.ValidarEsquemaAntesEnvio = validate;
        const QString s = mdfe.AssinarMDFe(x);
        mdfe.ValidarEsquemaAntesEnvio = false;
        return s;
    };
    const auto afterSigning = [&](const QString& from, const QString& to) {
        // Guards against a replacement that finds nothing: the document would then go out
        // unaltered and the case would no longer test tampering.
        EXPECT_TRUE(xml.contains(from));
        return QString(xml).replace(from, to);
    };
    // Takes the first character of the signature so that the case below can swap in a different
    // one: A becomes B, and anything else becomes A. Replacing it with a fixed letter would change
    // nothing when the signature already began with that letter.
    const QString signatureValue = QRegularExpression(QStringLiteral("<SignatureValue>(.)")).match(xml).captured(1);
    struct Case {
        const char* name;
        QString signedXml;
        QString cStat;
        // The order of signing and altering decides which rule a case reaches. The two 297 cases
        // alter the signed text, which breaks the signature; the content cases alter first and
        // sign afterwards, so their signature is valid. Changing nMDF to 790 leaves 000000789 in
        // the key and gives 227. The issuer's CNPJ is part of the key too, so that case goes
        // through reissued instead of a plain replace and expects 207.
        QString reason;
    } cases[] = {
        {"the sound document", xml, "100", "Autorizado o uso"},
        {"altered after signing", afterSigning(QStringLiteral("<vCarga>1500.00</vCarga>"), QStringLiteral("<vCarga>1500.01</vCarga>")),
         "297", "Rejeicao: Assinatura difere do calculado"},
        {"its signature value altered",
         afterSigning(QStringLiteral("<SignatureValue>") + signatureValue,
                      QStringLiteral("<SignatureValue>") + (signatureValue == QLatin1String("A") ? "B" : "A")),
         "297", "Rejeicao: Assinatura difere do calculado"},
        {"a key its number does not match", signing(QString(unsignedXml).replace(QStringLiteral("<nMDF>789</nMDF>"), QStringLiteral("<nMDF>790</nMDF>"))),
         "227", "Rejeicao: Erro na composicao do Campo ID"},
        {"the issuer's CNPJ digits wrong", signing(reissued(unsignedXml, QStringLiteral("MDFe"), QStringLiteral("12345678000190"))),
         "207", "Rejeicao: CNPJ do emitente invalido"},
        {"the insurer's CNPJ digits wrong",
         signing(QString(unsignedXml).replace(QStringLiteral("<CNPJ>33444555000181</CNPJ>"), QStringLiteral("<CNPJ>33444555000177</CNPJ>"))),
         "999", "Rejeicao: Erro nao catalogado (CNPJ da seguradora invalido)"},
        {"the driver's CPF digits wrong",
         signing(QString(unsignedXml).replace(QStringLiteral("<CPF>12345678909</CPF>"), QStringLiteral("<CPF>12345678900</CPF>"))),
         "645", "Rejeicao: CPF do condutor invalido"},
        {"the payment's CNPJ digits wrong",
         signing(QString(unsignedXml).replace(QStringLiteral("<CNPJ>11222333000181</CNPJ>"), QStringLiteral("<CNPJ>11222333000144</CNPJ>"))),
         "727", "Rejeicao: CNPJ/CPF do responsavel pelo pagamento do frete invalido."},
        {"the technical responsible's CNPJ digits wrong",
         signing(QString(unsignedXml).replace(QStringLiteral("<CNPJ>99888777000100</CNPJ>"), QStringLiteral("<CNPJ>99888777000166</CNPJ>"))),
         "713", "Rejeicao: CNPJ do desenvolvedor do sistema invalido (zerado ou digito invalido)"},
        {"its totals removed", signing(QString(unsignedXml).remove(QRegularExpression(QStringLiteral("<tot>.*</tot>"))), false),
         "225", "Rejeicao: Falha no Schema XML"},
    };
    // A key whose digit is wrong the kit never sends; the authority's rules refuse it all the same.
    const QString wrongDigitDocument = signing(QString(unsignedXml).replace(Key, wrongDigit));
    // The kit's own error quotes the faulty key in full. The document is passed along as well, so
    // that the authority's verdict on it can be checked without the kit's sending it.
    expectWrongDigitRefused([&] { mdfe.EnviarMDFeSincrono(wrongDigitDocument); }, wrongDigitDocument,
                            QStringLiteral("Chave de acesso do MDF-e inválida: \"%1\".").arg(wrongDigit));
    // Parties the fixture has none of, each refused with its own code.
    expectPartiesRefused(unsignedXml, {
        {"a contractor's CNPJ digits wrong", "<infPag>", "<infContratante><CNPJ>11222333000144</CNPJ></infContratante><infPag>",
         "717", "CNPJ / CPF do contratante do transporte invalido"},
        {"the truck owner's CNPJ digits wrong", "<tpRod>", "<prop><CNPJ>11222333000144</CNPJ></prop><tpRod>", "718",
         "CNPJ / CPF do proprietario do veiculo de tracao invalido"},
        {"a trailer owner's CPF digits wrong", "</veicReboque>", "<prop><CPF>12345678900</CPF></prop></veicReboque>", "719",
         "CNPJ / CPF do proprietario do veiculo reboque invalido"},
        {"a reader of its XML whose CPF digits are wrong", "<infRespTec>", "<autXML><CPF>12345678900</CPF></autXML><infRespTec>",
         "661", "CPF autorizado para download invalido"},
        {"a toll supplier's CNPJ digits wrong", "<infPag>",
         "<valePed><disp><CNPJForn>11222333000144</CNPJForn></disp></valePed><infPag>", "999",
         "Erro nao catalogado (CNPJ do fornecedor do vale-pedagio invalido)"},
    });

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sound document is authorised under the same Key that most later cases carry. If the
        // fake still held it, those cases could be answered as duplicates, with 204, before their
        // own fault was reported.
        freshStart();
        const TRetornoManager r = LerRetornoEnvioLote(mdfe.EnviarMDFeSincrono(c.signedXml));
        EXPECT_EQ(r.situacao, c.cStat);
        EXPECT_EQ(r.descricaoSituacao, c.reason);
        EXPECT_EQ(r.protocolo.isEmpty(), c.cStat != QLatin1String("100"));
        // An empty status is the fake's answer for a key it does not hold, so this proves a
        // refused document was not recorded.
        EXPECT_EQ(fake().state(Key.toStdString()).status, c.cStat == QLatin1String("100") ? "authorized" : "");
        EXPECT_EQ(filesIn(dest()).isEmpty(), c.cStat != QLatin1String("100"));
    }
}

// The cancellation's detail has its own schema (the event's envelope takes any element there):
// the kit checks it before sending, and sent anyway the authority refuses the message (215).
TEST_F(MDFeAuthority, ACancellationWithAShortJustificationIsRefused)
{
    const QString prot = authorise();
    mdfe.ValidarEsquemaAntesEnvio = true;
    // Reads the validation flag at the moment it is called, so the same cancellation can run twice
    // below, first stopped by the kit and then sent. "Erro." has 5 characters where the schema
    // asks for at least 15.
    const auto cancel = [&] {
        return mdfe.CancelarMDFe(Key, prot, QStringLiteral("Erro."), QStringLiteral("2024-05-11T10:00:00-03:00"),
                                 QStringLiteral("1"), QStringLiteral("-03:00"));
    };
    fake().clearRequests();
    EXPECT_EQ(errorOf(cancel),
              QStringLiteral("XML recusado pelo esquema ") + mdfe.DiretorioEsquemas()
                  + QStringLiteral("evCancMDFe_v3.00.xsd: Element '{http://www.portalfiscal.inf.br/mdfe}xJust': [facet 'minLength'] "
                                   "The value has a length of '5'; this underruns the allowed minimum length of '15'."));
    // The error was raised before anything was sent, so the fake saw no request.
    EXPECT_TRUE(fake().requests().empty());

    mdfe.ValidarEsquemaAntesEnvio = false;
    const TRetornoManager event = LerRetornoEvento(cancel());
    EXPECT_EQ(event.situacao, QStringLiteral("215"));
    EXPECT_EQ(event.descricaoSituacao, QStringLiteral("Rejeicao: Falha no schema XML"));
    // Status 215 covers any schema failure. Looking for xJust in the fake's own schema error ties
    // the refusal to the short justification and not to some other fault in the message.
    EXPECT_NE(fake().requests().back().schemaError.find("xJust"), std::string::npos) << fake().requests().back().schemaError;
    EXPECT_EQ(fake().state(Key.toStdString()).status, "authorized");
}

// A plain test without the fixture, so it has to call freshStart and configure its own component.
TEST(NFCeAuthority, StatusAndCancellation)
{
    freshStart();
    fiscalkit::KitNFCe nfce;
    configure(nfce, install().nfceConfig);
    EXPECT_EQ(LerRetornoStatusServico(nfce.StatusDoServico()).situacao, QStringLiteral("107"));

    // Characters 20 and 21 of a key are the model, after the state (2), year and month (4) and
    // CNPJ (14). Writing 65 there turns an NF-e key into an NFC-e key.
    const QString key = nfeKey(1400).replace(20, 2, QStringLiteral("65"));
    const std::string first43 = key.left(43).toStdString();
    // The old check digit was worked out for the other model, so it is dropped and recomputed over
    // the first 43 digits.
    const QString nfceKey = QString::fromStdString(first43) + QString::number(fiscalkit::accessKeyDigit(first43));
    // The refused query shows that the reader passes on 656. The next queries are answered from
    // the state that authorise() puts into the fake.
    fake().answer("NFeConsultaProtocolo4", TaxAnswer::ConsumptionRefused);
    EXPECT_EQ(LerRetornoConsultaDocumento(nfce.ConsultarNF(nfceKey)).situacao, QStringLiteral("656"));
    // The key is registered directly in the fake and no coupon is sent, which is why the kit holds
    // no document for it and the protocol has to be obtained by a query.
    fake().authorise(nfceKey.toStdString(), "nfe");
    const QString prot = LerRetornoConsultaDocumento(nfce.ConsultarNF(nfceKey)).protocolo;
    const TRetornoManager event = LerRetornoEvento(nfce.CancelarNF(nfceKey, prot, QStringLiteral("Cupom emitido em duplicidade"),
                                                                   QStringLiteral("2024-05-11T10:00:00"), 1,
                                                                   QStringLiteral("-03:00"), QStringLiteral("1")));
    EXPECT_EQ(event.codigoRetorno, QStringLiteral("135"));
    // No signed coupon held by the kit: only the event is kept.
    EXPECT_EQ(filesIn(nfce.DiretorioXmlDestinatario()), QStringList{nfceKey + "-caneve.xml"});
    EXPECT_EQ(LerRetornoConsultaDocumento(nfce.ConsultarNF(nfceKey)).situacao, QStringLiteral("101"));
}

} // namespace
} // namespace talvo::edoc::test

namespace talvo::edoc::test {
namespace {

// Past its schema the authority checks a cancellation's signature and its protocol.
TEST_F(MDFeAuthority, CancellationsAreRefusedForTheirSignatureAndProtocol)
{
    // The alteration swaps one letter for its capital, so the justification keeps its length and
    // still fits the schema. What no longer matches is the signature made over the old text.
    for (const Tampering& c : tamperings("<xJust>Viagem desfeita", "<xJust>Viagem desfeitA", true, "135",
                                         "Evento registrado e vinculado a MDF-e")) {
        SCOPED_TRACE(c.name);
        freshStart();
        const QString prot = authorise();
        // The alteration is applied to the message on its way to the event service, after the kit
        // has signed it. Cases without one send the cancellation as the kit made it, and may
        // differ in the protocol they name.
        if (c.alter)
            fake().alterNext("MDFeRecepcaoEvento", c.alter);
        const TRetornoManager r = LerRetornoEvento(mdfe.CancelarMDFe(
            Key, c.otherProtocol ? OtherProtocol : prot, QStringLiteral("Viagem desfeita pelo cliente"),
            QStringLiteral("2024-05-11T10:00:00"), QStringLiteral("1"), QStringLiteral("-03:00")));
        EXPECT_EQ(r.situacao, c.cStat);
        EXPECT_EQ(r.descricaoSituacao, c.reason);
        // Only a registered cancellation may change the state; after a refusal the document must
        // still be authorised.
        EXPECT_EQ(fake().state(Key.toStdString()).status, c.cStat == QLatin1String("135") ? "cancelled" : "authorized");
    }
}

} // namespace
} // namespace talvo::edoc::test

namespace talvo::edoc::test {
namespace {

// The authority holds what it authorised, and checks the date and the keys a manifest carries.
TEST_F(MDFeAuthority, RepeatsDatesAndCarriedKeysAreRefused)
{
    const QString unsignedXml = mdfe.ConverterTx2ParaXml(kitFixture(QStringLiteral("mdfe.tx2")));
    // These two keys must match the ones in the fixture exactly. If they did not, the replacements
    // below would find nothing and the manifests would be sent unaltered.
    const QString cte = QStringLiteral("35240512345678000195570010000004561876543338");
    const QString nfe = QStringLiteral("35240512345678000195550010000012341876543213");
    // The flag asks for an authorisation first, which is why the same xml gives 100 in one case
    // and 204 in the next. The numbers given to rekeyed are positions in the key: 35 is where the
    // eight digits of cMDF begin, 2 is where year and month begin. Key and content must change
    // together, or the refusal would be for the key's composition (227). In the 539 text, arg
    // fills %1 alone; %2 stays open because the protocol is not known before the first document is
    // authorised.
    const std::vector<SendCase> cases = {
        {"the sound one", false, xml, "100", "Autorizado o uso"},
        {"the same one twice", true, xml, "204", "Rejeicao: Duplicidade de MDF-e"},
        {"its number under another key", true,
         mdfe.AssinarMDFe(rekeyed(QString(unsignedXml).replace(QStringLiteral("<cMDF>12345678</cMDF>"), QStringLiteral("<cMDF>12345679</cMDF>")),
                                  QStringLiteral("MDFe"), 35, QStringLiteral("12345679"))),
         "539", QStringLiteral("Rejeicao: Duplicidade de MDF-e, com diferenca na Chave de Acesso [chMDFe:%1][nProt:%2]").arg(Key)},
        {"dated 400 days ahead", false,
         mdfe.AssinarMDFe(rekeyed(QString(unsignedXml).replace(QRegularExpression(QStringLiteral("<dhEmi>[^<]*</dhEmi>")),
                                                               QStringLiteral("<dhEmi>") + dateAhead(400) + QStringLiteral("</dhEmi>")),
                                  QStringLiteral("MDFe"), 2, monthAhead(400))),
         "212", "Rejeicao: Data de emissao MDF-e posterior a data de recebimento"},
        {"a carried NF-e key whose digit is wrong", false,
         mdfe.AssinarMDFe(QString(unsignedXml).replace(nfe, nfe.left(43) + u'4')), "604",
         "Rejeicao: Chave de acesso da NF-e informada invalida [chNFe:" + nfe.left(43) + "4 Motivo: DV invalido]"},
        {"a carried CT-e key whose digit is wrong", false,
         mdfe.AssinarMDFe(QString(unsignedXml).replace(cte, cte.left(43) + u'9')), "603",
         "Rejeicao: Chave de acesso do CT-e informada invalida [chCTe:" + cte.left(43) + "9 Motivo: DV invalido]"},
    };
    // Both calls are passed as lambdas so that they run on this fixture's component, with
    // authorise() supplying the protocol of the document sent first.
    expectSyncAnswers(cases, [&] { return authorise(); }, [&](const QString& x) { return mdfe.EnviarMDFeSincrono(x); });
}

} // namespace
} // namespace talvo::edoc::test

namespace talvo::edoc::test {
namespace {

// The MDF-e services hold the MDF-e keys alone and set a manifest's state by the event's type:
// a driver's inclusion, its CPF checked, leaves it authorised; the closing names the
// manifest's protocol and closes it; another kind's key is one they do not know.
TEST_F(MDFeAuthority, EventsSetTheStateByTheirTypeOnTheirOwnKeys)
{
    const QString cte = QStringLiteral("35240512345678000195570010000004561876543338");
    // A cancellation made a driver's inclusion, signed again.
    const auto driver = [&](const char* cpf) {
        return resigned(mdfe, {{"ID110111", "ID110114"},
                               {"<tpEvento>110111</tpEvento>", "<tpEvento>110114</tpEvento>"},
                               {"<evCancMDFe>.*</evCancMDFe>",
                                std::string("<evIncCondutorMDFe><descEvento>Inclusao Condutor</descEvento><condutor><xNome>JOSE DA "
                                            "SILVA</xNome><CPF>")
                                    + cpf + "</CPF></condutor></evIncCondutorMDFe>"}});
    };
    // The two driver events differ in the last digit of the CPF: 12345678909 has correct check
    // digits and 12345678900 does not.
    enum Event { Closing, Driver, WrongDriver };
    struct Case {
        const char* name;
        bool driverFirst; // a driver included before
        Event event;
        bool otherProtocol;
        bool otherKind;   // it names an authorised CT-e's key
        QString cStat;
        QString reason;
        std::string state; // of the key named, after the event
    };
    const Case cases[] = {
        {"a sound closing", false, Closing, false, false, "135", "Evento registrado e vinculado a MDF-e", "closed"},
        {"a closing naming another protocol", false, Closing, true, false, "222",
         "Rejeicao: Protocolo de Autorizacao de Uso difere do cadastrado", "authorized"},
        {"a driver's inclusion", false, Driver, false, false, "135", "Evento registrado e vinculado a MDF-e", "authorized"},
        {"a driver whose CPF digits are wrong", false, WrongDriver, false, false, "645", "Rejeicao: CPF do condutor invalido",
         "authorized"},
        {"a closing after a driver's inclusion", true, Closing, false, false, "135", "Evento registrado e vinculado a MDF-e",
         "closed"},
        {"a closing of a CT-e's key", false, Closing, false, true, "217",
         "Rejeicao: MDF-e nao consta na base de dados da SEFAZ", "authorized"},
    };
    // With no alteration queued this would really cancel the manifest. Below it is called only
    // after alterNext, which turns the message into a driver's inclusion.
    const auto cancel = [&](const QString& prot) {
        return LerRetornoEvento(mdfe.CancelarMDFe(Key, prot, QStringLiteral("Viagem desfeita pelo cliente"),
                                                  QStringLiteral("2024-05-11T10:00:00"), QStringLiteral("1"),
                                                  QStringLiteral("-03:00")));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        const QString prot = authorise();
        // The CT-e is authorised under the manifest's own protocol, so the closing's protocol
        // matches and the refusal can only be for the key (217), not for a differing protocol
        // (222).
        if (c.otherKind)
            fake().authorise(cte.toStdString(), "cte", prot.toStdString());
        if (c.driverFirst) {
            // Queued just before the call it applies to. The closing that follows is sent as the
            // kit writes it, and must succeed because an inclusion leaves the manifest authorised.
            fake().alterNext("MDFeRecepcaoEvento", driver("12345678909"));
            EXPECT_EQ(cancel(prot).situacao, QStringLiteral("135"));
        }
        const QString named = c.otherKind ? cte : Key;
        TRetornoManager r;
        if (c.event == Closing) {
            r = LerRetornoEvento(mdfe.EncerrarMDFe(named, c.otherProtocol ? OtherProtocol : prot,
                                                   QStringLiteral("2024-05-11T10:00:00-03:00"), QStringLiteral("1"),
                                                   QStringLiteral("2024-05-11"), QStringLiteral("35"), QStringLiteral("3550308"),
                                                   QStringLiteral("-03:00"), QString()));
        } else {
            fake().alterNext("MDFeRecepcaoEvento", driver(c.event == Driver ? "12345678909" : "12345678900"));
            r = cancel(prot);
        }
        EXPECT_EQ(r.situacao, c.cStat);
        EXPECT_EQ(r.descricaoSituacao, c.reason);
        // The state is read for the key the event named. For the CT-e's key this shows that the
        // refused closing did not touch it, and the check below shows that the real manifest was
        // not closed in its place.
        EXPECT_EQ(fake().state(named.toStdString()).status, c.state);
        if (c.otherKind)
            EXPECT_EQ(fake().state(Key.toStdString()).status, "authorized");
    }
}

} // namespace
} // namespace talvo::edoc::test
