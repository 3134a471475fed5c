// The readers of the tax authority's replies, the set-up of the kit components and the
// small helpers beside them.

#include "tests/edoc/AuthorityFixture.h"

#include "platform/fiscalkit/KitError.h"

#include <gtest/gtest.h>

namespace talvo::edoc::test {
namespace {

// Feeds replies written by hand to the functions that turn the tax authority's XML into records,
// and checks which field each value lands in and which fields stay empty. The same tag can go to
// different fields depending on the reader and on the shape of the reply, so an empty field is as
// much an expectation as a filled one. The last test sets up kit components from the folder of the
// fixture's install() and from ParametrosEdoc(), a shared object that it overwrites and whose logo
// it clears again.
const QString Key = QStringLiteral("35240512345678000195550010000012341876543213");

// Parameters and placeholders are in different orders: nProt is the second parameter but fills %4,
// and dh is the third but fills %3. The multi-argument arg() replaces the four markers in one
// pass, so inserted text is not searched for markers again.
QString procEvento(const QString& tpEvento, const QString& nProt, const QString& dh)
{
    // The event carries a cStat of its own, 135, so a query reader that picked up an event's code
    // in place of the reply's would give a different situacao.
    return QStringLiteral("<procEventoNFe versao=\"1.00\"><evento/><retEvento versao=\"1.00\"><infEvento><cStat>135</cStat>"
                          "<chNFe>%1</chNFe><tpEvento>%2</tpEvento><dhRegEvento>%3</dhRegEvento><nProt>%4</nProt></infEvento>"
                          "</retEvento></procEventoNFe>")
        .arg(Key, tpEvento, dh, nProt);
}

TEST(Readers, ServiceStatusLeavesTheCodeAndTheReason)
{
    const TRetornoManager r = LerRetornoStatusServico(QStringLiteral(
        "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
        "<cStat>107</cStat><xMotivo>Servico em Operacao</xMotivo></retConsStatServ>"));
    // The reason of a status reply goes to descricaoRetorno, whereas the query reader below puts
    // it in descricaoSituacao.
    EXPECT_EQ(r.situacao, QStringLiteral("107"));
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Servico em Operacao"));
    EXPECT_TRUE(r.descricaoSituacao.isEmpty());
    // One entry because the reply holds no line break; the query test shows a reply with breaks
    // becoming several entries.
    EXPECT_EQ(r.XML.size(), 1);
}

TEST(Readers, QueryWithAuthorisationAndCancellationEvents)
{
    // Three codes compete here: 101 of the reply, 100 of the authorisation and 135 of the events.
    // The cancellation, 110111, stands between two events of type 110110, so a reader that simply
    // kept the first or the last event would be caught.
    const QString reply =
        QStringLiteral("<retConsSitNFe versao=\"4.00\">\r\n<cStat>101</cStat><xMotivo>Cancelamento de NF-e homologado</xMotivo>"
                       "<protNFe versao=\"4.00\"><infProt><chNFe>%1</chNFe><dhRecbto>2024-05-10T08:35:00-03:00</dhRecbto>"
                       "<nProt>135240000000001</nProt><cStat>100</cStat></infProt></protNFe>\n%2%3%4</retConsSitNFe>")
            .arg(Key, procEvento(QStringLiteral("110110"), QStringLiteral("135240000000002"), QStringLiteral("2024-05-10T09:00:00-03:00")),
                 procEvento(QStringLiteral("110111"), QStringLiteral("135240000000003"), QStringLiteral("2024-05-11T10:00:00-03:00")),
                 procEvento(QStringLiteral("110110"), QStringLiteral("135240000000004"), QStringLiteral("2024-05-12T10:00:00-03:00")));
    const TRetornoManager r = LerRetornoConsultaDocumento(reply);
    EXPECT_EQ(r.situacao, QStringLiteral("101"));
    EXPECT_EQ(r.descricaoSituacao, QStringLiteral("Cancelamento de NF-e homologado"));
    EXPECT_EQ(r.chaveAcesso, Key);
    EXPECT_EQ(r.protocolo, QStringLiteral("135240000000001"));
    // The digits are rearranged and the offset -03:00 is dropped without shifting the time:
    // 08:35:00 stays 08:35:00.
    EXPECT_EQ(r.dataAutorizacao, QStringLiteral("10/05/2024 08:35:00"));
    // Only the cancellation is read; letters around it change nothing.
    EXPECT_EQ(r.protocoloCancelamento, QStringLiteral("135240000000003"));
    EXPECT_EQ(r.dataCancelamento, QStringLiteral("11/05/2024 10:00:00"));
    // XML keeps the reply line by line. The first break is CRLF and the second a plain LF; both
    // end a line, and the expected first entry has no carriage return left. Section 1 is the
    // protNFe line, and the three events make the last entry.
    EXPECT_EQ(r.XML, QStringList({QStringLiteral("<retConsSitNFe versao=\"4.00\">"), reply.section('\n', 1, 1),
                                  reply.section('\n', 2)}));
}

TEST(Readers, MDFeQueryWithTheClosingEvent)
{
    // The second event, 110114, has a protocol but no dhRegEvento. It must neither replace the
    // closing's protocol nor raise an error for the missing time.
    const TRetornoManager r = LerRetornoConsultaDocumento(QStringLiteral(
        "<retConsSitMDFe><cStat>132</cStat><xMotivo>Encerramento de MDF-e homologado</xMotivo>"
        "<protMDFe><infProt><chMDFe>35240512345678000195580010000007891123456781</chMDFe><nProt>935240000000001</nProt>"
        "<dhRecbto>2024-05-10T11:05:00-03:00</dhRecbto></infProt></protMDFe>"
        "<procEventoMDFe><eventoMDFe/><retEventoMDFe><infEvento><tpEvento>110112</tpEvento><nProt>935240000000002</nProt>"
        "<dhRegEvento>2024-05-11T18:00:00-03:00</dhRegEvento></infEvento></retEventoMDFe></procEventoMDFe>"
        "<procEventoMDFe><retEventoMDFe><infEvento><tpEvento>110114</tpEvento><nProt>935240000000003</nProt>"
        "</infEvento></retEventoMDFe></procEventoMDFe></retConsSitMDFe>"));
    EXPECT_EQ(r.situacao, QStringLiteral("132"));
    EXPECT_EQ(r.protocolo, QStringLiteral("935240000000001"));
    EXPECT_EQ(r.protocoloEncerramento, QStringLiteral("935240000000002"));
    EXPECT_EQ(r.dataEncerramento, QStringLiteral("11/05/2024 18:00:00"));
    // Neither 110112 nor 110114 counts as a cancellation, so these two fields stay empty although
    // the reply holds two event protocols.
    EXPECT_TRUE(r.protocoloCancelamento.isEmpty());
    EXPECT_TRUE(r.dataCancelamento.isEmpty());
}

// The second argument of LerRetornoConsultaRecibo fixes the length of protNFe for a reply with
// content. With two protocols in the text, 1 drops the second, 2 keeps both and 3 adds a blank
// record at the end.
TEST(Readers, ReceiptFillsAsManyProtocolsAsExpected)
{
    const QString prot = QStringLiteral("<protNFe><infProt><chNFe>%1</chNFe><dhRecbto>2024-05-10T08:35:00-03:00</dhRecbto>"
                                        "<nProt>%2</nProt><cStat>%3</cStat><xMotivo>%4</xMotivo></infProt></protNFe>");
    // The inner arg() calls finish each protNFe before the outer one inserts them. The rejected
    // document gets an empty nProt, and the receipt's time is one second later than the
    // protocols', so mixing up the two levels of dhRecbto would show.
    const QString reply = QStringLiteral("<retConsReciNFe><nRec>351000000000001</nRec><cStat>104</cStat><xMotivo>Lote processado"
                                         "</xMotivo><dhRecbto>2024-05-10T08:35:01-03:00</dhRecbto>%1%2</retConsReciNFe>")
                              .arg(prot.arg(Key, QStringLiteral("135240000000001"), QStringLiteral("100"),
                                            QStringLiteral("Autorizado o uso da NF-e")),
                                   prot.arg(QStringLiteral("35240512345678000195550010000012351876543210"), QString(),
                                            QStringLiteral("225"), QStringLiteral("Rejeicao: Falha no Schema XML")));
    struct Case {
        int expected;
        std::size_t size;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
        SCOPED_TRACE(c.expected);
        const TRetornoRecibo r = LerRetornoConsultaRecibo(reply, c.expected);
        EXPECT_EQ(r.nRec, QStringLiteral("351000000000001"));
        EXPECT_EQ(r.cStat, QStringLiteral("104"));
        EXPECT_EQ(r.xMotivo, QStringLiteral("Lote processado"));
        EXPECT_EQ(r.dhRecbto, QStringLiteral("10/05/2024 08:35:01"));
        // The reply has no cUF; here a missing element leaves the field empty, unlike the required
        // ones in FailuresAndEmptyReplies.
        EXPECT_TRUE(r.cUF.isEmpty());
        // ASSERT ends the test on a wrong size, because the indexes below would otherwise read
        // past the end.
        ASSERT_EQ(r.protNFe.size(), c.size);
        EXPECT_EQ(r.protNFe[0].situacao, QStringLiteral("100"));
        EXPECT_EQ(r.protNFe[0].protocolo, QStringLiteral("135240000000001"));
        EXPECT_EQ(r.protNFe[0].dataAutorizacao, QStringLiteral("10/05/2024 08:35:00"));
        EXPECT_EQ(r.protNFe[0].descricaoSituacao, QStringLiteral("Autorizado o uso da NF-e"));
        // The record keeps the whole reply, not just its own protNFe.
        EXPECT_EQ(r.protNFe[0].XML, QStringList{reply});
        if (c.size > 1) {
            EXPECT_EQ(r.protNFe[1].situacao, QStringLiteral("225"));
        }
        if (c.size > 2) {
            // No protocol of the reply belongs to the padding record, so it has neither key nor
            // text.
            EXPECT_TRUE(r.protNFe[2].chaveAcesso.isEmpty());
            EXPECT_TRUE(r.protNFe[2].XML.isEmpty());
        }
    }
}

TEST(Readers, EventRepliesOfEachShape)
{
    // Inside nfeResultMsg the event's result goes to codigoRetorno and descricaoRetorno, and
    // situacao stays empty. The batch's code 128 is passed over in favour of the event's 135.
    const TRetornoManager wrapped = LerRetornoEvento(
        QStringLiteral("<nfeResultMsg><retEnvEvento><cStat>128</cStat><retEvento><infEvento><cStat>135</cStat>"
                       "<xMotivo>Evento registrado</xMotivo><chNFe>%1</chNFe><xEvento>Cancelamento registrado</xEvento>"
                       "<dhRegEvento>2024-05-11T10:00:01-03:00</dhRegEvento><nProt>135240000000009</nProt></infEvento>"
                       "</retEvento></retEnvEvento></nfeResultMsg>")
            .arg(Key));
    EXPECT_EQ(wrapped.codigoRetorno, QStringLiteral("135"));
    // xMotivo and xEvento are joined with a full stop and a space.
    EXPECT_EQ(wrapped.descricaoRetorno, QStringLiteral("Evento registrado. Cancelamento registrado"));
    EXPECT_EQ(wrapped.protocoloCancelamento, QStringLiteral("135240000000009"));
    EXPECT_EQ(wrapped.dataCancelamento, QStringLiteral("11/05/2024 10:00:01"));
    EXPECT_TRUE(wrapped.situacao.isEmpty());

    // A bare retEventoCTe fills situacao and descricaoSituacao instead, so a caller that looks
    // only at codigoRetorno finds nothing for this shape.
    const TRetornoManager single = LerRetornoEvento(QStringLiteral(
        "<retEventoCTe><infEvento><cStat>135</cStat><xMotivo>Evento registrado</xMotivo><chCTe>3524</chCTe>"
        "<nProt>135240000000010</nProt><dhRegEvento>2024-05-11T10:00:02-03:00</dhRegEvento></infEvento></retEventoCTe>"));
    EXPECT_EQ(single.situacao, QStringLiteral("135"));
    EXPECT_EQ(single.descricaoSituacao, QStringLiteral("Evento registrado"));
    EXPECT_EQ(single.chaveAcesso, QStringLiteral("3524"));
    EXPECT_TRUE(single.codigoRetorno.isEmpty());

    // Without the wrapper, retEnvEvento mixes the two: the code goes to situacao, as for the bare
    // event, but the joined text goes to descricaoRetorno, as for the wrapped one.
    const TRetornoManager batch = LerRetornoEvento(QStringLiteral(
        "<retEnvEvento><retEvento><infEvento><cStat>573</cStat><xMotivo>Rejeicao: Duplicidade de evento</xMotivo>"
        "<xEvento>Carta de Correcao</xEvento></infEvento></retEvento></retEnvEvento>"));
    EXPECT_EQ(batch.situacao, QStringLiteral("573"));
    EXPECT_EQ(batch.descricaoRetorno, QStringLiteral("Rejeicao: Duplicidade de evento. Carta de Correcao"));
}

TEST(Readers, VoidingAndBatchSend)
{
    // The code is expected in codigoRetorno, and the time of receipt, dhRecbto, in
    // dataAutorizacao.
    const TRetornoManager voided = LerRetornoInutilizacao(QStringLiteral(
        "<retInutNFe><infInut><cStat>102</cStat><xMotivo>Inutilizacao de numero homologado</xMotivo>"
        "<dhRecbto>2024-05-11T10:00:00-03:00</dhRecbto><nProt>135240000000011</nProt></infInut></retInutNFe>"));
    EXPECT_EQ(voided.codigoRetorno, QStringLiteral("102"));
    EXPECT_EQ(voided.descricaoRetorno, QStringLiteral("Inutilizacao de numero homologado"));
    EXPECT_EQ(voided.protocolo, QStringLiteral("135240000000011"));
    EXPECT_EQ(voided.dataAutorizacao, QStringLiteral("11/05/2024 10:00:00"));

    // The receipt number sits one level down, inside infRec, while the code and the reason are
    // direct children of the reply.
    const TRetornoManager sent = LerRetornoEnvioLote(QStringLiteral(
        "<retEnviNFe><cStat>103</cStat><xMotivo>Lote recebido com sucesso</xMotivo><infRec><nRec>351000000000002</nRec>"
        "</infRec></retEnviNFe>"));
    EXPECT_EQ(sent.situacao, QStringLiteral("103"));
    EXPECT_EQ(sent.descricaoSituacao, QStringLiteral("Lote recebido com sucesso"));
    EXPECT_EQ(sent.recibo, QStringLiteral("351000000000002"));
}

TEST(Readers, FailuresAndEmptyReplies)
{
    // start is compared as a prefix: after "inválido: " the message goes on with a detail that is
    // left unchecked.
    struct Case {
        const char* name;
        std::function<void()> read;
        QString start;
    };
    // The lambdas put off each read until the loop runs it inside the try. Text cut off in
    // mid-element and text with a DTD both count as invalid, while well-formed text that lacks a
    // required element gets a message naming the element and its parent.
    const Case cases[] = {
        {"not XML", [] { LerRetornoStatusServico(QStringLiteral("<retConsStatServ><cStat>107")); },
         "Retorno da SEFAZ inválido: "},
        {"batch without cStat", [] { LerRetornoEnvioLote(QStringLiteral("<retEnviNFe><xMotivo>x</xMotivo></retEnviNFe>")); },
         "Retorno da SEFAZ sem o elemento cStat em retEnviNFe."},
        {"event without tpEvento",
         [] {
             // Without tpEvento the reader cannot tell a cancellation from a letter, so it raises
             // an error instead of passing the event over as it does with 110110.
             LerRetornoConsultaDocumento(QStringLiteral(
                 "<retConsSitNFe><procEventoNFe><retEvento><infEvento><nProt>1</nProt></infEvento></retEvento>"
                 "</procEventoNFe></retConsSitNFe>"));
         },
         "Retorno da SEFAZ sem o elemento tpEvento em infEvento."},
        {"a DTD", [] { LerRetornoEvento(QStringLiteral("<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><r>&e;</r>")); },
         "Retorno da SEFAZ inválido: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays in place if read() returns normally; it matches no expected prefix, so the case
        // then fails.
        QString message = QStringLiteral("(no error)");
        try {
            c.read();
        } catch (const ErroRetornoSefaz& e) {
            message = e.text();
        }
        EXPECT_TRUE(message.startsWith(c.start)) << message.toStdString();
    }
    // A blank reply is no error: the query gives an empty record, and the receipt reader below
    // does not pad its list to the expected 2.
    const TRetornoManager empty = LerRetornoConsultaDocumento(QString());
    EXPECT_TRUE(empty.situacao.isEmpty());
    EXPECT_TRUE(empty.XML.isEmpty());
    EXPECT_TRUE(LerRetornoConsultaRecibo(QStringLiteral("  "), 2).protNFe.empty());
}

TEST(Readers, StatusLettersOfTheCodes)
{
    // Short codes such as 1 and 3 share the letters of 100 and 101. Neighbouring numbers can part
    // ways, as 101 gives C, 102 gives D and 103 gives P, so a code's letter cannot be inferred
    // from the one beside it.
    const std::pair<int, const char*> cases[] = {{1, "A"},   {100, "A"}, {138, "A"}, {3, "C"},   {101, "C"}, {135, "C"},
                                                 {151, "C"}, {103, "P"}, {104, "P"}, {105, "P"}, {204, "P"}, {501, "P"},
                                                 {110, "G"}, {132, "E"}, {656, "X"}, {0, "D"},   {102, "D"}, {225, "D"}};
    for (const auto& [code, letter] : cases)
        EXPECT_EQ(RetornaSituacaoCStat(code), QLatin1String(letter)) << code;
}

TEST(Readers, DateTimesAndTags)
{
    EXPECT_EQ(ConverteDataHoraSefaz(QStringLiteral("2023-05-17T10:20:30-03:00")), QStringLiteral("17/05/2023 10:20:30"));
    // With no digits to place, the two slashes and the space still come out, so a caller cannot
    // detect a missing date by testing the result for emptiness.
    EXPECT_EQ(ConverteDataHoraSefaz(QString()), QStringLiteral("// "));
    // The offset is appended as given and does not move the time; an empty one adds nothing.
    EXPECT_EQ(FormataDataHoraSefaz(QDateTime(QDate(2024, 5, 11), QTime(10, 0, 5)), QStringLiteral("-03:00")),
              QStringLiteral("2024-05-11T10:00:05-03:00"));
    EXPECT_EQ(FormataDataHoraSefaz(QDateTime(QDate(2024, 5, 11), QTime(10, 0, 5)), QString()),
              QStringLiteral("2024-05-11T10:00:05"));
    const QString text = QStringLiteral("<cStat>100</cStat>");
    // The tags are passed without their '>', yet the result starts after it: "<cStat" gives 100,
    // not ">100".
    EXPECT_EQ(ExtrairEntreTags(text, QStringLiteral("<cStat"), QStringLiteral("</cStat")), QStringLiteral("100"));
    EXPECT_EQ(ExtrairEntreTags(text, QStringLiteral("<nProt"), QStringLiteral("</nProt")), QString());
    // The closing tag comes first here, so no pair encloses anything; the result is empty and not
    // the 1 after the opening tag.
    EXPECT_EQ(ExtrairEntreTags(QStringLiteral("</cStat><cStat>1"), QStringLiteral("<cStat"), QStringLiteral("</cStat")),
              QString());
}

TEST(KitSetUp, FromTheSettingsFileAndTheCompanyParameters)
{
    // Assigning the shared object whole keeps values of earlier tests out of this one.
    ParametrosEdoc() = TParametrosEdoc{QStringLiteral("N"), QStringLiteral("12345678000195"), QStringLiteral("SP"),
                                       QString::fromStdString(install().a1), QString::fromStdString(install().a1Password),
                                       QString()};
    const QString folder = QString::fromStdString(install().dir);

    fiscalkit::KitNFe nfe;
    ConfigurarSpdNFe(nfe, folder);
    EXPECT_EQ(nfe.CNPJ, QStringLiteral("12345678000195"));
    EXPECT_EQ(nfe.UF, QStringLiteral("SP"));
    EXPECT_EQ(nfe.CaminhoCertificado, QString::fromStdString(install().a1));
    // The folder getter raises an error until LoadConfig has run, as the last check shows, so a
    // path here proves that the settings were loaded.
    EXPECT_EQ(nfe.DiretorioXmlDestinatario(), folder + "/nfe/destinatario/");
    fiscalkit::KitCTe cte;
    ConfigurarSpdCTe(cte, folder);
    EXPECT_EQ(cte.DiretorioXmlTomadorServico(), folder + "/cte/tomador/");
    fiscalkit::KitMDFe mdfe;
    ConfigurarSpdMDFe(mdfe, folder);
    EXPECT_EQ(mdfe.DiretorioXmlDestinatario(), folder + "/mdfe/destinatario/");
    fiscalkit::KitNFCe nfce;
    ConfigurarSpdNFCe(nfce, folder);
    EXPECT_EQ(nfce.DiretorioXmlDestinatario(), folder + "/nfce/destinatario/");
    // Without a logo file name the print settings keep their own.
    EXPECT_EQ(nfe.DanfeSettings.LogotipoEmitente, QString());

    // The company's logo goes on the four print settings.
    ParametrosEdoc().arquivo_logo = folder + "/logo.png";
    // A second call on the same components must replace what the first one left, here the empty
    // logo.
    ConfigurarSpdNFe(nfe, folder);
    ConfigurarSpdCTe(cte, folder);
    ConfigurarSpdMDFe(mdfe, folder);
    ConfigurarSpdNFCe(nfce, folder);
    for (const QString& logo : {nfe.DanfeSettings.LogotipoEmitente, cte.DacteSettings.LogotipoEmitente,
                                mdfe.DAMDFESettings.LogotipoEmitente, nfce.DanfceSettings.LogotipoEmitente})
        EXPECT_EQ(logo, folder + "/logo.png");

    // No settings file: the component keeps what it had and the company is not applied.
    fiscalkit::KitNFe bare;
    // arquivo_logo is still set at this point, so an empty logo on bare shows that the company
    // part was skipped as a whole, not just the CNPJ.
    ConfigurarSpdNFe(bare, folder + "/nenhuma");
    EXPECT_TRUE(bare.CNPJ.isEmpty());
    EXPECT_EQ(bare.DanfeSettings.LogotipoEmitente, QString());
    // The parameters outlive the test, and later ones would otherwise inherit the logo.
    ParametrosEdoc().arquivo_logo.clear();
    EXPECT_EQ(errorOf([&] { bare.DiretorioXmlDestinatario(); }),
              QStringLiteral("Componente NF-e sem configuração (LoadConfig não foi chamado)."));
}

} // namespace
} // namespace talvo::edoc::test
