// The CT-e component against the fake tax authority, replies read by the windows' readers.

#include "tests/edoc/AuthorityFixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace talvo::edoc::test {
namespace {

using fiscalkit::KitCTe;

// Returns the 44 digits that follow the prefix in the Id attribute, so Id="CTe…" with prefix "CTe"
// gives the access key. The closing quote is part of the pattern, so 43 or 45 digits do not match.
// Without a match, captured(1) is an empty string and no error is raised.
QString keyOf(const QString& xml, const char* prefix)
{
    return QRegularExpression(QStringLiteral("Id=\"%1(\\d{44})\"").arg(QLatin1String(prefix))).match(xml).captured(1);
}

// GoogleTest builds a new fixture object for each test, so a mode or flag changed on cte in one
// test does not reach the next. The xml member holds the signed document and key the access key in
// it; tests that send altered documents work on copies.
struct CTeAuthority : ::testing::Test {
    KitCTe cte;
    QString xml;
    QString key;
    // The order matters: the component is configured before it generates and signs, and signing
    // replaces the text in xml. The document is signed once here, and the loops below that call
    // freshStart again go on sending this same text.
    void SetUp() override
    {
        freshStart();
        configure(cte, install().cteConfig);
        xml = cte.GerarXMLporTX2(kitFixture(QStringLiteral("cte.tx2")));
        cte.AssinarCT(xml);
        key = keyOf(xml, "CTe");
    }
    QString tomador() const { return cte.DiretorioXmlTomadorServico(); }
    // Sends the fixture's document and returns the protocol that a cancellation has to quote. It
    // uses EXPECT because ASSERT macros need a function returning void; after an unexpected answer
    // the test therefore goes on with whatever protocol was read.
    QString authorise()
    {
        const TRetornoManager r = LerRetornoEnvioLote(cte.EnviarCTSincrono(xml));
        EXPECT_EQ(r.situacao, QStringLiteral("100"));
        return r.protocolo;
    }
};

TEST_F(CTeAuthority, SynchronousSendByAnswer)
{
    // The proc flag says whether the answer yields a protocol and a processed document on disk. It
    // is not the same as being authorised: a denial (110) has both, while a rejection (225) and a
    // duplicate (204) have neither.
    struct Case {
        const char* name;
        TaxAnswer answer;
        QString cStat;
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
        // Every case sends the same key, so each needs an empty start. Otherwise the file written
        // for the denial would still be in the folder when the rejected case expects none.
        freshStart();
        fake().answer("CTeRecepcaoSincV4", c.answer);
        const QString reply = cte.EnviarCTSincrono(xml);
        EXPECT_TRUE(reply.startsWith(QStringLiteral("<retCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">")));
        const TRetornoManager r = LerRetornoEnvioLote(reply);
        EXPECT_EQ(r.situacao, c.cStat);
        EXPECT_EQ(r.chaveAcesso, key);
        EXPECT_EQ(r.protocolo.isEmpty(), !c.proc);
        // 19 characters is the length of a date and time to the second with no offset, as in
        // 2024-05-11T10:00:00. It is expected of refusals too, not just of replies with a
        // protocol.
        EXPECT_EQ(r.dataAutorizacao.size(), 19);
        // The list is compared whole, so a second file or another name fails as well as a missing
        // one.
        EXPECT_EQ(filesIn(tomador()), c.proc ? QStringList{key + "-cte.xml"} : QStringList{});
        EXPECT_TRUE(filesIn(cte.DiretorioXmlDestinatario()).isEmpty());
        // The sent document is kept whatever the answer; only the processed copy in the other
        // folder depends on it.
        EXPECT_TRUE(fileExists(cte.DiretorioEnviados() + key + "-cte.xml"));

        // Taken by value, so the checks below read a copy of the last request the fake recorded.
        const auto request = fake().requests().back();
        EXPECT_EQ(request.service, "CTeRecepcaoSincV4");
        EXPECT_EQ(request.contentType,
                  "application/soap+xml; charset=utf-8; action=\"http://www.portalfiscal.inf.br/cte/wsdl/CTeRecepcaoSincV4/cteRecepcao\"");
        // rfind with position 0 can match only at the start of the text, which makes this a
        // starts-with test. The signature checks that follow look at the same received document.
        EXPECT_EQ(request.document.rfind("<CTe xmlns=", 0), 0u) << "sent compressed, read back whole";
        EXPECT_EQ(request.signatures, 1);
        EXPECT_TRUE(request.signaturesValid) << request.signatureError;
        // The closing part of the expected text, the CTe tag right after the opening cteProc, also
        // shows that no XML declaration was left between the wrapper and the document.
        if (c.proc) {
            EXPECT_TRUE(readFile(tomador() + key + "-cte.xml")
                            .contains(QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe")));
        }
    }
}

// The road modal has its own schema: the kit checks it before sending as the authority does,
// and sent anyway it is rejected.
TEST_F(CTeAuthority, AModalTheSchemaRefusesIsRejected)
{
    // The value is changed in the source text before the XML is generated, so the document is
    // built and signed in the ordinary way and differs only in the RNTRC.
    QString bad = cte.GerarXMLporTX2(
        kitFixture(QStringLiteral("cte.tx2")).replace(QStringLiteral("RNTRC_305=12345678"), QStringLiteral("RNTRC_305=ABC")));
    // AssinarCT works on the string it is given. The refused attempt gets a copy, and bad stays
    // unsigned for the second attempt below.
    QString kept = bad;
    const QString refused = errorOf([&] { cte.AssinarCT(kept); });
    // Only the beginning of the message is compared: the schema's file name and the element, not
    // the validator's wording after them.
    EXPECT_TRUE(refused.startsWith(QStringLiteral("XML recusado pelo esquema ") + cte.DiretorioEsquemas()
                                   + QStringLiteral("cteModalRodoviario_v4.00.xsd: Element '{http://www.portalfiscal.inf.br/cte}RNTRC': ")))
        << refused.toStdString();
    EXPECT_TRUE(fake().requests().empty());
    // The schema check runs inside AssinarCT, so it has to be off before signing, not just before
    // sending. Nothing turns it back on, as cte ends with this test.
    cte.ValidarEsquemaAntesEnvio = false;
    cte.AssinarCT(bad);
    const TRetornoManager r = LerRetornoEnvioLote(cte.EnviarCTSincrono(bad));
    EXPECT_EQ(r.situacao, QStringLiteral("225"));
    EXPECT_TRUE(r.protocolo.isEmpty());
    EXPECT_EQ(fake().requests().back().schemaError.rfind("Element '{http://www.portalfiscal.inf.br/cte}RNTRC': ", 0), 0u)
        << fake().requests().back().schemaError;
    // The RNTRC is no part of the access key, so the refused document bears the fixture's key. An
    // empty status means the authority registered nothing under it.
    EXPECT_TRUE(fake().state(key.toStdString()).status.empty());
}

TEST_F(CTeAuthority, QueryCancellationAndQueryAgain)
{
    const QString prot = authorise();
    const TRetornoManager authorised = LerRetornoConsultaDocumento(cte.ConsultarCT(key));
    EXPECT_EQ(authorised.situacao, QStringLiteral("100"));
    EXPECT_EQ(authorised.protocolo, prot);

    // The last argument is the event's sequence number. It ends the event Id as three digits: "1"
    // gives ID, then 110111, then the 44 digits of the key, then 001, as checked below.
    const QString reply = cte.CancelarCTEvento(key, prot, QStringLiteral("Erro na digitacao do conhecimento"),
                                               QStringLiteral("2024-05-11T10:00:00-03:00"), QStringLiteral("1"));
    EXPECT_TRUE(reply.startsWith(QStringLiteral("<retEventoCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><infEvento>")));
    const TRetornoManager event = LerRetornoEvento(reply);
    EXPECT_EQ(event.situacao, QStringLiteral("135"));
    EXPECT_EQ(event.descricaoSituacao, QStringLiteral("Evento registrado e vinculado a CT-e"));
    EXPECT_EQ(event.chaveAcesso, key);
    EXPECT_EQ(event.protocoloCancelamento.size(), 15);
    const auto request = fake().requests().back();
    EXPECT_NE(request.document.find("<infEvento Id=\"ID110111" + key.toStdString() + "001\">"), std::string::npos);
    EXPECT_NE(request.document.find("<dhEvento>2024-05-11T10:00:00-03:00</dhEvento>"), std::string::npos);
    EXPECT_TRUE(request.signaturesValid) << request.signatureError;

    const TRetornoManager cancelled = LerRetornoConsultaDocumento(cte.ConsultarCT(key));
    EXPECT_EQ(cancelled.situacao, QStringLiteral("101"));
    // The query must report the protocol given to the cancellation event, which is a different
    // field from the protocol of the authorisation.
    EXPECT_EQ(cancelled.protocoloCancelamento, event.protocoloCancelamento);

    // The refusal is set for the event service alone, so queries are not affected by it; the query
    // service gets its own answer further down.
    fake().answer("CTeRecepcaoEventoV4", TaxAnswer::EventRejected);
    EXPECT_EQ(LerRetornoEvento(cte.CancelarCTEvento(key, prot, QStringLiteral("Erro na digitacao do conhecimento"),
                                                    QStringLiteral("2024-05-11T10:00:00-03:00"), QStringLiteral("1")))
                  .situacao,
              QStringLiteral("573"));
    // The time has no offset, so the message quotes an empty one. The text comes as an error
    // raised by the call, not as a reply to be read.
    EXPECT_EQ(errorOf([&] {
                  cte.CancelarCTEvento(key, prot, QStringLiteral("Erro na digitacao do conhecimento"),
                                       QStringLiteral("2024-05-11T10:00:00"), QStringLiteral("1"));
              }),
              QStringLiteral("Fuso horário do evento inválido: \"\" (esperado -03:00)."));
    fake().answer("CTeConsultaV4", TaxAnswer::ConsumptionRefused);
    EXPECT_EQ(LerRetornoConsultaDocumento(cte.ConsultarCT(key)).situacao, QStringLiteral("656"));
}

TEST_F(CTeAuthority, FsdaKeepsTheSignedDocumentAndAnswersLocally)
{
    // In this mode the send makes no request. The reply is made by the component itself, yet the
    // same reader must find a status and the key in it.
    cte.SetModoOperacao(fiscalkit::moFSDA);
    const TRetornoManager r = LerRetornoEnvioLote(cte.EnviarCTSincrono(xml));
    EXPECT_TRUE(fake().requests().empty());
    EXPECT_EQ(r.situacao, QStringLiteral("999"));
    EXPECT_EQ(r.chaveAcesso, key);
    EXPECT_TRUE(r.descricaoSituacao.toUpper().contains("REGISTRADA"));
    EXPECT_TRUE(r.descricaoSituacao.contains("999"));
    // The stored file must be the signed text byte for byte behind a UTF-8 declaration. Cutting
    // xml at its CTe tag drops anything before the root, so the comparison does not depend on a
    // declaration already being there.
    EXPECT_EQ(readFile(cte.DiretorioEnviados() + key + "-cte.xml"), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
                                                                      + xml.mid(xml.indexOf(QLatin1String("<CTe"))));
    EXPECT_TRUE(filesIn(tomador()).isEmpty());
}

TEST_F(CTeAuthority, StatusAndSendFollowTheMode)
{
    struct Case {
        fiscalkit::TModoOperacao mode;
        std::string authorizer;
    };
    // One component is switched from mode to mode without being configured again, so the
    // authorizer must be chosen at each call. There is no fresh start between the rounds, and the
    // requests add up.
    for (const Case& c : {Case{fiscalkit::moNormal, "SP"}, Case{fiscalkit::moSVCSP, "SVC-SP"}, Case{fiscalkit::moSVCRS, "SVC-RS"}}) {
        SCOPED_TRACE(c.authorizer);
        cte.SetModoOperacao(c.mode);
        EXPECT_EQ(LerRetornoStatusServico(cte.StatusDoServico()).situacao, QStringLiteral("107"));
        EXPECT_EQ(fake().requests().back().authorizer, c.authorizer);
    }
    // The servers file has no address for these two services under EPEC, so both calls end in an
    // error that names the service, the authorizer and the file to look in.
    cte.SetModoOperacao(fiscalkit::moEPEC);
    const QString servers = QString::fromStdString(install().dir) + "/servidores/homologacao.ini";
    EXPECT_EQ(errorOf([&] { cte.StatusDoServico(); }),
              QStringLiteral("Serviço CTeStatusServicoV4 do autorizador EPEC (CT-e) não configurado no arquivo de servidores %1.")
                  .arg(servers));
    EXPECT_EQ(errorOf([&] { cte.EnviarCTSincrono(xml); }),
              QStringLiteral("Serviço CTeRecepcaoSincV4 do autorizador EPEC (CT-e) não configurado no arquivo de servidores %1.")
                  .arg(servers));
    // The three are the status calls of the loop. The two EPEC calls added none, which shows they
    // failed before anything was sent.
    EXPECT_EQ(fake().requests().size(), 3u);
}

TEST_F(CTeAuthority, AReplyNamingAnotherKeyWritesNothing)
{
    // The reply says 100 but carries another well-formed key. The reader passes on what the reply
    // says, and the component must not file the document as authorised on the status alone.
    fake().answer("CTeRecepcaoSincV4", TaxAnswer::OtherKey);
    const TRetornoManager r = LerRetornoEnvioLote(cte.EnviarCTSincrono(xml));
    EXPECT_EQ(r.situacao, QStringLiteral("100"));
    EXPECT_EQ(r.chaveAcesso.size(), 44);
    EXPECT_NE(r.chaveAcesso, key);
    EXPECT_TRUE(filesIn(tomador()).isEmpty());
}

TEST_F(CTeAuthority, BrokenSendReplyWritesNothing)
{
    fake().answer("CTeRecepcaoSincV4", TaxAnswer::SoapFault);
    EXPECT_EQ(errorOf([&] { cte.EnviarCTSincrono(xml); }),
              QStringLiteral("O serviço CTeRecepcaoSincV4 (SP) recusou a mensagem (falha SOAP): Servidor indisponivel para processamento"));
    // Exactly one request: the message did go out, and the SOAP fault did not lead to a second
    // attempt.
    EXPECT_EQ(fake().requests().size(), 1u);
    EXPECT_TRUE(filesIn(tomador()).isEmpty());
}

// Past its schema (225) the authority checks the signature (297) and the content: the key's
// digit (253) and parts (227), the CNPJ digits of the issuer (207), the recipient (208), the
// sender (415), the dispatcher (428), the receiver (437), the payer (444) and the technical
// responsible (973).
TEST_F(CTeAuthority, CraftedDocumentsGetTheAuthoritysRejection)
{
    fake().clearRequests();
    const QString unsignedXml = cte.GerarXMLporTX2(kitFixture(QStringLiteral("cte.tx2")));
    QString wrongDigit = key;
    // Index 43 is the last of the 44 digits, the check digit. Adding one modulo 10 always gives a
    // different digit: 4 becomes 5 and 9 becomes 0.
    wrongDigit[43] = QChar(u'0' + (key.at(43).digitValue() + 1) % 10);
    // Takes its argument by value and returns the signed copy, leaving unsignedXml as it was for
    // the next case. The schema check is switched back on each time, so a case that needs it off
    // does not change the following ones.
    const auto signing = [&](QString x, bool validate = true) {
        cte.ValidarEsquemaAntesEnvio = validate;
        cte.AssinarCT(x);
        cte.ValidarEsquemaAntesEnvio = true;
        return x;
    };
    // Edits the signed text without signing again, so the signature no longer fits. The check that
    // the old text is present matters: a replacement that found nothing would silently send the
    // sound document.
    const auto afterSigning = [&](const QString& from, const QString& to) {
        EXPECT_TRUE(xml.contains(from));
        return QString(xml).replace(from, to);
    };
    // Only the first character of the signature value is taken. The case below puts B in place of
    // A and A in place of anything else, so the value always changes and stays valid Base64.
    const QString signatureValue = QRegularExpression(QStringLiteral("<SignatureValue>(.)")).match(xml).captured(1);
    const QString keyRefused = QStringLiteral("Rejeicao: Erro na composicao do Campo ID");
    // The altered CNPJs fail on their check digits: the first twelve digits 123456780001 call for
    // 95, so 12345678000190 is wrong in the last one. With nCT 457 the Id still holds the key made
    // for 456, hence 227. The issuer's number is part of the key too, so its 207 case goes through
    // reissued instead of a plain replacement.
    struct Case {
        const char* name;
        QString signedXml;
        QString cStat;
        QString reason;
    } cases[] = {
        {"the sound document", xml, "100", "Autorizado o uso"},
        {"altered after signing", afterSigning(QStringLiteral("<xNome>MERCADO &amp; CIA"), QStringLiteral("<xNome>MERCADO &amp; CIO")),
         "297", "Rejeicao: Assinatura difere do calculado"},
        {"its signature value altered",
         afterSigning(QStringLiteral("<SignatureValue>") + signatureValue,
                      QStringLiteral("<SignatureValue>") + (signatureValue == QLatin1String("A") ? "B" : "A")),
         "297", "Rejeicao: Assinatura difere do calculado"},
        {"a key its number does not match", signing(QString(unsignedXml).replace(QStringLiteral("<nCT>456</nCT>"), QStringLiteral("<nCT>457</nCT>"))),
         "227", keyRefused},
        {"a key of another issuer", signing(QString(unsignedXml).replace(QStringLiteral("<emit><CNPJ>12345678000195</CNPJ>"),
                                                                         QStringLiteral("<emit><CNPJ>11222333000181</CNPJ>"))),
         "227", keyRefused},
        {"the issuer's CNPJ digits wrong", signing(reissued(unsignedXml, QStringLiteral("CTe"), QStringLiteral("12345678000190"))),
         "207", "Rejeicao: CNPJ do emitente invalido"},
        {"the recipient's CNPJ digits wrong",
         signing(QString(unsignedXml).replace(QStringLiteral("<CNPJ>98765432000198</CNPJ>"), QStringLiteral("<CNPJ>98765432000110</CNPJ>"))),
         "208", "Rejeicao: CNPJ do destinatario invalido"},
        {"the sender's CNPJ digits wrong",
         signing(QString(unsignedXml).replace(QStringLiteral("<rem><CNPJ>12345678000195</CNPJ>"), QStringLiteral("<rem><CNPJ>12345678000190</CNPJ>"))),
         "415", "Rejeicao: CNPJ do remetente invalido"},
        {"the technical responsible's CNPJ digits wrong",
         signing(QString(unsignedXml).replace(QStringLiteral("<CNPJ>99888777000100</CNPJ>"), QStringLiteral("<CNPJ>99888777000166</CNPJ>"))),
         "973", "Rejeicao: CNPJ do responsavel tecnico invalido"},
        {"its service value removed", signing(QString(unsignedXml).remove(QRegularExpression(QStringLiteral("<vPrest>.*</vPrest>"))), false),
         "225", "Rejeicao: Falha no Schema XML"},
    };
    // A key whose digit is wrong the kit never sends; the authority's rules refuse it all the same.
    const QString wrongDigitDocument = signing(QString(unsignedXml).replace(key, wrongDigit));
    // The document got through signing with the schema check on, since a schema sees 44 digits but
    // not whether the last one is right. The refusal comes from the send call.
    expectWrongDigitRefused([&] { cte.EnviarCTSincrono(wrongDigitDocument); }, wrongDigitDocument,
                            QStringLiteral("Chave de acesso do CT-e inválida: \"%1\".").arg(wrongDigit));
    // Parties the fixture has none of, each refused with its own code.
    expectPartiesRefused(unsignedXml, {
        {"a dispatcher's CNPJ digits wrong", "<dest>", "<exped><CNPJ>12345678000190</CNPJ></exped><dest>", "428",
         "CNPJ do expedidor invalido"},
        {"a dispatcher's CPF digits wrong", "<dest>", "<exped><CPF>12345678900</CPF></exped><dest>", "429",
         "CPF do expedidor invalido"},
        {"a receiver's CPF digits wrong", "<dest>", "<receb><CPF>12345678900</CPF></receb><dest>", "437",
         "CPF do recebedor invalido"},
        {"another payer's CNPJ digits wrong", "</ide>", "<toma4><toma>4</toma><CNPJ>12345678000190</CNPJ></toma4></ide>", "444",
         "CNPJ do tomador invalido"},
    });

    // The first case authorises the key that most later ones carry. Without a fresh start those
    // would be repeats of an authorised document instead of being judged for their own alteration.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        const TRetornoManager r = LerRetornoEnvioLote(cte.EnviarCTSincrono(c.signedXml));
        EXPECT_EQ(r.situacao, c.cStat);
        EXPECT_EQ(r.descricaoSituacao, c.reason);
        EXPECT_EQ(r.protocolo.isEmpty(), c.cStat != QLatin1String("100"));
        // The status must agree with the reply: "authorized" after 100, and empty after a refusal
        // because nothing was registered.
        EXPECT_EQ(fake().state(key.toStdString()).status, c.cStat == QLatin1String("100") ? "authorized" : "");
        EXPECT_EQ(filesIn(tomador()).isEmpty(), c.cStat != QLatin1String("100"));
    }
}

// The cancellation's detail has its own schema (the event's envelope takes any element there):
// the kit checks it before sending, and sent anyway the authority refuses the message (215).
TEST_F(CTeAuthority, ACancellationWithAShortJustificationIsRefused)
{
    const QString prot = authorise();
    // The same call is made twice, first with the schema check on and then with it off. "Erro."
    // has 5 characters where the schema asks for at least 15.
    const auto cancel = [&] {
        return cte.CancelarCTEvento(key, prot, QStringLiteral("Erro."), QStringLiteral("2024-05-11T10:00:00-03:00"),
                                    QStringLiteral("1"));
    };
    // The authorisation above has already sent a request. Clearing the list lets the empty check
    // below speak for the cancellation alone.
    fake().clearRequests();
    EXPECT_EQ(errorOf(cancel),
              QStringLiteral("XML recusado pelo esquema ") + cte.DiretorioEsquemas()
                  + QStringLiteral("evCancCTe_v4.00.xsd: Element '{http://www.portalfiscal.inf.br/cte}xJust': [facet 'minLength'] "
                                   "The value has a length of '5'; this underruns the allowed minimum length of '15'."));
    EXPECT_TRUE(fake().requests().empty());

    cte.ValidarEsquemaAntesEnvio = false;
    const TRetornoManager event = LerRetornoEvento(cancel());
    EXPECT_EQ(event.situacao, QStringLiteral("215"));
    EXPECT_EQ(event.descricaoSituacao, QStringLiteral("Rejeicao: Falha no schema XML"));
    EXPECT_NE(fake().requests().back().schemaError.find("xJust"), std::string::npos) << fake().requests().back().schemaError;
    // A refused cancellation must leave the document as it was.
    EXPECT_EQ(fake().state(key.toStdString()).status, "authorized");
}

} // namespace
} // namespace talvo::edoc::test

namespace talvo::edoc::test {
namespace {

// Past its schema the authority checks a cancellation's signature and its protocol.
TEST_F(CTeAuthority, CancellationsAreRefusedForTheirSignatureAndProtocol)
{
    // The strings name a piece of the justification and its altered form, one letter apart, then
    // the status and reason expected of a sound cancellation.
    for (const Tampering& c : tamperings("<xJust>Erro na digitacao", "<xJust>Erro na digitacaO", true, "135",
                                         "Evento registrado e vinculado a CT-e")) {
        SCOPED_TRACE(c.name);
        freshStart();
        // Each case needs its own authorisation, because a cancellation that succeeds changes the
        // state of the one key they all share.
        const QString prot = authorise();
        // Set after authorise and just before the cancellation, so that the event is the message
        // altered. Cases without an alteration send it as signed.
        if (c.alter)
            fake().alterNext("CTeRecepcaoEventoV4", c.alter);
        // The protocol case passes a different number to the component, so that event is properly
        // signed and wrong only in what it quotes.
        const TRetornoManager r = LerRetornoEvento(cte.CancelarCTEvento(key, c.otherProtocol ? OtherProtocol : prot,
                                                                        QStringLiteral("Erro na digitacao do conhecimento"),
                                                                        QStringLiteral("2024-05-11T10:00:00-03:00"), QStringLiteral("1")));
        EXPECT_EQ(r.situacao, c.cStat);
        EXPECT_EQ(r.descricaoSituacao, c.reason);
        EXPECT_EQ(fake().state(key.toStdString()).status, c.cStat == QLatin1String("135") ? "cancelled" : "authorized");
    }
}

} // namespace
} // namespace talvo::edoc::test

namespace talvo::edoc::test {
namespace {

// The authority holds what it authorised, and checks the dates, the carried keys and the CFOP
// against where the service starts and ends.
TEST_F(CTeAuthority, RepeatsDatesCarriedKeysAndTheCfopAreRefused)
{
    const QString unsignedXml = cte.GerarXMLporTX2(kitFixture(QStringLiteral("cte.tx2")));
    // The schema check stays on here, so every document in the list has to be valid by the schema
    // and can be refused only by the later rules.
    const auto signing = [&](QString x) {
        cte.AssinarCT(x);
        return x;
    };
    // The flag marks the cases that need the fixture's document authorised first. The number given
    // to rekeyed is a zero-based place in the key: 35 starts the eight digits of cCT, 2 the year
    // and month, so the key follows the changed field. In the 539 text, arg fills %1 and leaves %2
    // for the protocol, which is unknown until a document is authorised.
    const std::vector<SendCase> cases = {
        {"the sound one", false, xml, "100", "Autorizado o uso"},
        {"the same one twice", true, xml, "204", "Rejeicao: Duplicidade de CT-e"},
        {"its number under another key", true,
         signing(rekeyed(QString(unsignedXml).replace(QStringLiteral("<cCT>87654333</cCT>"), QStringLiteral("<cCT>87654334</cCT>")),
                         QStringLiteral("CTe"), 35, QStringLiteral("87654334"))),
         "539", QStringLiteral("Rejeicao: Duplicidade de CT-e, com diferenca na Chave de Acesso [chCTe:%1][nProt:%2]").arg(key)},
        {"dated 400 days ahead", false,
         signing(rekeyed(QString(unsignedXml).replace(QRegularExpression(QStringLiteral("<dhEmi>[^<]*</dhEmi>")),
                                                      QStringLiteral("<dhEmi>") + dateAhead(400) + QStringLiteral("</dhEmi>")),
                         QStringLiteral("CTe"), 2, monthAhead(400))),
         "212", "Rejeicao: Data de emissao CT-e posterior a data de recebimento"},
        {"a carried key whose digit is wrong", false,
         signing(QString(unsignedXml).replace(QStringLiteral("<chave>35240512345678000195550010000012341876543213</chave>"),
                                              QStringLiteral("<chave>35240512345678000195550010000012341876543214</chave>"))),
         "843", "Rejeicao: Chave de acesso da NF-e transportada invalida"},
        {"an interstate CFOP inside one state", false,
         signing(QString(unsignedXml).replace(QStringLiteral("<UFFim>RJ</UFFim>"), QStringLiteral("<UFFim>SP</UFFim>"))), "519",
         "Rejeicao: CFOP invalido para operacao"},
    };
    // authorise sends the fixture's own xml. The 204 case then repeats that very key, while the
    // 539 case has the same number under a key that differs in its code.
    expectSyncAnswers(cases, [&] { return authorise(); }, [&](const QString& x) { return cte.EnviarCTSincrono(x); });
}

} // namespace
} // namespace talvo::edoc::test

namespace talvo::edoc::test {
namespace {

// The CT-e services hold the CT-e keys alone and set a document's state by the event's type: a
// correction letter leaves it authorised, a cancellation cancels it, and another kind's key is
// one they do not know.
TEST_F(CTeAuthority, EventsSetTheStateByTheirTypeOnTheirOwnKeys)
{
    const QString nfe = nfeKey(1400);
    // A cancellation made a correction letter, signed again.
    const auto letter = resigned(
        cte, {{"ID110111", "ID110110"},
              {"<tpEvento>110111</tpEvento>", "<tpEvento>110110</tpEvento>"},
              {"<evCancCTe>.*</evCancCTe>",
               "<evCCeCTe><descEvento>Carta de Correcao</descEvento><infCorrecao><grupoAlterado>ide</grupoAlterado>"
               "<campoAlterado>natOp</campoAlterado><valorAlterado>PRESTACAO DE SERVICO DE TRANSPORTE</valorAlterado>"
               "</infCorrecao><xCondUso>A Carta de Correcao e disciplinada pelo Art. 58-B do CONVENIO/SINIEF 06/89: Fica "
               "permitida a utilizacao de carta de correcao, para regularizacao de erro ocorrido na emissao de documentos "
               "fiscais relativos a prestacao de servico de transporte, desde que o erro nao esteja relacionado com: I - as "
               "variaveis que determinam o valor do imposto tais como: base de calculo, aliquota, diferenca de preco, "
               "quantidade, valor da prestacao;II - a correcao de dados cadastrais que implique mudanca do emitente, "
               "tomador, remetente ou do destinatario;III - a data de emissao ou de saida.</xCondUso></evCCeCTe>"}});
    // The state is that of the key the event names, which in the last case is the NF-e's and not
    // the CT-e's.
    struct Case {
        const char* name;
        bool letterFirst; // a correction letter registered before
        bool isLetter;    // the event judged is a correction letter, else a cancellation
        bool otherKind;   // it names an authorised NF-e's key
        QString cStat;
        QString reason;
        std::string state; // of the key named, after the event
    };
    const Case cases[] = {
        {"a sound cancellation", false, false, false, "135", "Evento registrado e vinculado a CT-e", "cancelled"},
        {"a correction letter", false, true, false, "135", "Evento registrado e vinculado a CT-e", "authorized"},
        {"a cancellation after a correction letter", true, false, false, "135", "Evento registrado e vinculado a CT-e",
         "cancelled"},
        {"a cancellation of an NF-e's key", false, false, true, "217", "Rejeicao: CT-e nao consta na base de dados da SEFAZ",
         "authorized"},
    };
    // The component is only ever asked for a cancellation here. Where a case wants a correction
    // letter, the message is exchanged on its way to the authority and the reply is read as usual.
    const auto cancel = [&](const QString& named, const QString& prot) {
        return LerRetornoEvento(cte.CancelarCTEvento(named, prot, QStringLiteral("Erro na digitacao do conhecimento"),
                                                     QStringLiteral("2024-05-11T10:00:00-03:00"), QStringLiteral("1")));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        const QString prot = authorise();
        // The NF-e's key is registered as authorised with the very protocol the event will quote.
        // The 217 can then come only from the key being of another kind, not from an unknown key
        // or a wrong protocol.
        if (c.otherKind)
            fake().authorise(nfe.toStdString(), "nfe", prot.toStdString());
        if (c.letterFirst) {
            // The alteration applies to the next event only, so this first call arrives as a
            // letter and the later one as a real cancellation. The state is checked in between to
            // show that the letter changed nothing.
            fake().alterNext("CTeRecepcaoEventoV4", letter);
            EXPECT_EQ(cancel(key, prot).situacao, QStringLiteral("135"));
            EXPECT_EQ(fake().state(key.toStdString()).status, "authorized");
        }
        if (c.isLetter)
            fake().alterNext("CTeRecepcaoEventoV4", letter);
        const QString named = c.otherKind ? nfe : key;
        const TRetornoManager r = cancel(named, prot);
        EXPECT_EQ(r.situacao, c.cStat);
        EXPECT_EQ(r.descricaoSituacao, c.reason);
        EXPECT_EQ(fake().state(named.toStdString()).status, c.state);
        // Neither document may change: the CT-e authorised in this round is untouched by an event
        // that names another key. The query service must refuse the NF-e's key with the same 217
        // as the event service.
        if (c.otherKind) {
            EXPECT_EQ(fake().state(key.toStdString()).status, "authorized");
            EXPECT_EQ(LerRetornoConsultaDocumento(cte.ConsultarCT(nfe)).situacao, QStringLiteral("217"));
        }
    }
}

} // namespace
} // namespace talvo::edoc::test
