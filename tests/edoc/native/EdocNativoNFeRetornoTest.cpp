// The NF-e results of the native window: a protocol turned into a result (keys,
// contingency registrations, the EPEC hint), the status each result writes on the demo
// notes, the result lines of the log, and the cancellation written once.

#include "tests/edoc/native/EdocNativoFixture.h"

#include "edoc/native/U_eDoc_Nativo_NFeRetorno.h"

using namespace talvo;
using namespace talvo::edoc;
using talvo::test::JanelaEdocNativo;

namespace {

// Demo note 602 of company 2, in processing, normal emission (tpEmis 1).
const QString kChave602 = QStringLiteral("50261212345678000276550010000006021000060215");
// The same note's key with tpEmis 4 (EPEC).
const QString kChave602Epec = QStringLiteral("50261212345678000276550010000006024000060210");

// Builds the raw answer of the authority: situacao holds the numeric cStat, not yet a status
// letter. converterProtocoloNFe later moves that code to codigoRetorno and puts the letter in its
// place. Without a third argument the key is the normal-emission one of note 602.
TRetornoManager protocolo(const QString& cStat, const QString& xMotivo, const QString& chave = kChave602)
{
    TRetornoManager p;
    p.situacao = cStat;
    p.descricaoSituacao = xMotivo;
    p.chaveAcesso = chave;
    p.protocolo = QStringLiteral("150260000060299");
    p.dataAutorizacao = QStringLiteral("18/12/2026 10:15:30");
    // Two separate lines, so that the conversion has something to join: xmlDestinatario is
    // expected as both with one line break between them and none at the end.
    p.XML = {QStringLiteral("<protNFe>"), QStringLiteral("</protNFe>")};
    return p;
}

// Holds the result handler r with its callbacks replaced by recorders. Log lines land in linhas
// and re-send requests in reenvios, so a test can check both without a window or a transmission.
class RetornoNFe : public JanelaEdocNativo {
protected:
    void SetUp() override
    {
        // The base set-up goes first, because the handler is built on the inherited db.
        JanelaEdocNativo::SetUp();
        r = std::make_unique<edoc::nativo::RetornoNFeNativo>(db.get());
        // The colour is kept by name, which QColor gives as lower-case #rrggbb; expected colours
        // must be written in that form.
        r->exibirLog = [this](const QString& t, const QColor& c) { linhas << qMakePair(t, c.name()); };
        r->motivoContingencia = [] { return QStringLiteral("SEFAZ FORA DO AR"); };
        // Stands in for the single-note send: it notes the id and returns an empty result, so
        // nothing is transmitted and the number of re-sends can be counted.
        r->transmitirNFeUnica = [this](int id) {
            reenvios << id;
            return TRetornoManager{};
        };
    }
    // Folds the four columns a result may change into one string, status|emission|protocol|time. A
    // null protocol or time shows as '-', so "D|1|-|-" reads as typing, normal emission, neither
    // of them filled.
    QString nota602()
    {
        return valor(QStringLiteral("SELECT situacao || '|' || forma_emissao || '|' || NVL(numero_protocolo, '-') || '|' || "
                                    "NVL(TO_CHAR(data_autorizacao, 'dd/mm/yyyy hh24:mi:ss'), '-') FROM talvo_nfe.nota_fiscal "
                                    "WHERE id_nota_fiscal = 602"))
            .toString();
    }
    std::unique_ptr<edoc::nativo::RetornoNFeNativo> r;
    QList<QPair<QString, QString>> linhas;
    // Ids passed to the re-send callback, in call order. The list is not cleared inside a test, so
    // a later check also covers the earlier calls.
    QList<int> reenvios;
};

} // namespace

// The letter comes from the cStat, while series, number, check digit and the EPEC flag come from
// the access key.
TEST_F(RetornoNFe, AProtocolBecomesAResultWithTheKeysPartsAndTheStatusLetter)
{
    struct Caso {
        const char* cStat;
        const char* chave;
        const char* letra;
        const char* descricao;
        bool epec;
    };
    // Code 100 appears with three keys to separate the EPEC rule from the status: model 55 with
    // tpEmis 1 gives false, model 55 with tpEmis 4 gives true, model 65 with tpEmis 4 gives false.
    // The letter is A in all three.
    const Caso casos[] = {
        {"100", "50261212345678000276550010000006021000060215", "A", "Autorizada", false},
        {"204", "50261212345678000276550010000006021000060215", "P", "Processamento", false},
        {"110", "50261212345678000276550010000006021000060215", "G", "Denegada", false},
        {"135", "50261212345678000276550010000006021000060215", "C", "Cancelada", false},
        {"539", "50261212345678000276550010000006021000060215", "D", "Digitação", false},
        {"100", "50261212345678000276550010000006024000060210", "A", "Autorizada", true},
        // a consumer note in tpEmis 4 is no EPEC note
        {"100", "50261212345678000276650010000006024000060212", "A", "Autorizada", false},
    };
    for (const Caso& c : casos) {
        // The neutral reason "Motivo" leaves the key as the sole source of the EPEC flag in this
        // loop; the reason text is tried separately below.
        const TRetornoManager x = r->converterProtocoloNFe(protocolo(c.cStat, "Motivo", c.chave), 602);
        SCOPED_TRACE(std::string(c.cStat) + " " + c.chave);
        EXPECT_EQ(x.situacao, c.letra);
        EXPECT_EQ(x.descricaoSituacao, QString::fromUtf8(c.descricao));
        EXPECT_EQ(x.codigoRetorno, c.cStat);
        EXPECT_EQ(x.EPEC, c.epec);
        EXPECT_EQ(x.id_documento, 602);
        // Series and number keep the leading zeros of the key: its digits 23 to 25 are 001 and
        // digits 26 to 34 are 000000602.
        EXPECT_EQ(x.serie_documento, "001");
        EXPECT_EQ(x.numero_documento, "000000602");
        // The check digit is the key's last character, for example 5 for the tpEmis 1 key and 0
        // for the tpEmis 4 one.
        EXPECT_EQ(x.digitoChaveAcesso, QString::fromLatin1(c.chave).right(1));
        EXPECT_EQ(x.protocolo, "150260000060299");
        EXPECT_EQ(x.xmlDestinatario, "<protNFe>\n</protNFe>");
    }
    // " EPEC " in the reason marks the note too
    EXPECT_TRUE(r->converterProtocoloNFe(protocolo("124", "Evento registrado EPEC vinculado"), 602).EPEC);

    // A protocol that already carries a letter instead of a cStat cannot be converted: the code
    // must be numeric, and "P" ends in an ErroManager. FAIL returns from the test, so reaching it
    // does not enter the catch.
    try {
        r->converterProtocoloNFe(protocolo("P", "Processamento"), 602);
        FAIL() << "converted";
    } catch (const ErroManager& e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r"
                                            "'P' is not a valid integer value"));
    }
    // An empty cStat fails in the same way one level up. converterRetornoNFe puts its own sentence
    // about the NFe before the message of converterProtocoloNFe, so the user sees both, parted by
    // a carriage return.
    try {
        r->converterRetornoNFe(602, protocolo("", ""), QStringLiteral("Normal"));
        FAIL() << "converted";
    } catch (const ErroManager& e) {
        // Just the beginning is compared; the conversion error that follows the two sentences is
        // left open.
        EXPECT_TRUE(e.texto().startsWith(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r"
                                                        "Atenção! O Manager eDoc encontrou problemas com este documento!")))
            << e.texto().toStdString();
    }
}

// converterRetornoNFe also takes the emission mode. Mode, code and reason together decide whether
// an answer counts as a contingency registration, which keeps the note in P and fills
// descricaoFormaEmissao, or goes through the ordinary conversion.
TEST_F(RetornoNFe, ContingencyRegistrationsStayInProcessingAndEpecRejectionsGetTheHint)
{
    struct Caso {
        const char* modo;
        const char* cStat;
        const char* motivo;
        // Just a selector: 'e' picks the EPEC key, and another letter the normal one.
        const char* chave;
        const char* letra;
        const char* codigo;
        const char* descricao;
        const char* forma;
    };
    const QString n = kChave602, e = kChave602Epec;
    // The two EPEC rows with code 124 differ only in the reason: "enviado" gives P, "rejeitado"
    // gives D. Under mode Normal the same code and key give D as well. In mode CONTINGENCIA the
    // incoming 539 is replaced by 999, while FS-DA with 539 stays an ordinary rejection.
    const Caso casos[] = {
        {"FS-DA", "999", "Nota registrada em FS-DA 999", "n", "P", "999", "NFe emitida em Contingência FS-DA", "FS-DA"},
        {"FS-DA", "539", "Nota registrada", "n", "D", "539", "Nota registrada", ""},
        {"CONTINGENCIA", "539", "registrada", "n", "P", "999", "MDFe emitido em Contingência", "CONTINGENCIA"},
        {"DPEC", "124", "DPEC recebido 124", "n", "P", "124", "NFe emitida em Contingência DPEC", "DPEC"},
        {"EPEC", "124", "124 - EPEC enviado", "e", "P", "124", "NFe emitida em Contingência EPEC", "EPEC"},
        {"EPEC", "124", "124 - EPEC rejeitado", "e", "D", "124", "124 - EPEC rejeitado", ""},
        {"Normal", "124", "124 - EPEC recebido", "e", "D", "124", "124 - EPEC recebido", ""},
        {"EPEC", "468", "Rejeicao: NF-e com Tipo Emissao = 4, sem EPEC correspondente", "e", "D", "468",
         "Rejeicao: NF-e com Tipo Emissao = 4, sem EPEC correspondente\rPor Favor Aguarde o Compartilhamento do Evento "
         "EPEC pela Sefaz Nacional e Realize a Trasmissão da NFe Novamente.",
         ""},
        // 468 of a note in normal emission gets no hint
        {"Normal", "468", "Rejeicao", "n", "D", "468", "Rejeicao", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.motivo);
        const TRetornoManager x = r->converterRetornoNFe(
            602, protocolo(c.cStat, QString::fromUtf8(c.motivo), c.chave[0] == 'e' ? e : n), QString::fromLatin1(c.modo));
        EXPECT_EQ(x.situacao, c.letra);
        EXPECT_EQ(x.codigoRetorno, c.codigo);
        // A registration replaces the authority's reason with a fixed description. An ordinary
        // rejection passes the reason on, and the EPEC 468 adds the waiting hint after a carriage
        // return.
        EXPECT_EQ(x.descricaoRetorno, QString::fromUtf8(c.descricao));
        EXPECT_EQ(x.descricaoFormaEmissao, c.forma);
        EXPECT_EQ(x.id_documento, 602);
    }
}

// The steps share row 602 and build on each other, so their order matters: each starts from the
// state the one before left, apart from the columns reset by an explicit UPDATE.
TEST_F(RetornoNFe, EachResultWritesItsStatusOnTheNote)
{
    // authorised: protocol and time
    r->aplicarSituacaoNFe(r->converterProtocoloNFe(protocolo("100", "Autorizado o uso da NF-e"), 602), true);
    EXPECT_EQ(nota602(), "A|1|150260000060299|18/12/2026 10:15:30");

    // rejected: back to typing and to normal emission
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P', forma_emissao = '4', numero_protocolo = NULL, "
                           "data_autorizacao = NULL WHERE id_nota_fiscal = 602"));
    // The row was just set to emission 4, so the 1 in the expected "D|1|-|-" can only come from
    // this call.
    r->aplicarSituacaoNFe(r->converterProtocoloNFe(protocolo("539", "Rejeicao: Duplicidade"), 602), true);
    EXPECT_EQ(nota602(), "D|1|-|-");

    // denied
    r->aplicarSituacaoNFe(r->converterProtocoloNFe(protocolo("110", "Uso Denegado"), 602), true);
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 602")).toString(), "G");

    // still in processing: an EPEC note is re-sent only when the caller allows it
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 602"));
    // Code 204 gives the letter P and the tpEmis 4 key sets the EPEC flag, the two things the
    // re-send depends on. The status was put to D before, so that the P found later is known to be
    // written here.
    const TRetornoManager epec = r->converterRetornoNFe(602, protocolo("204", "Duplicidade", kChave602Epec), QStringLiteral("EPEC"));
    // With false the status is still written but no re-send is asked for.
    r->aplicarSituacaoNFe(epec, false);
    EXPECT_TRUE(reenvios.isEmpty());
    // Status and sending user are read as one string: P followed by TALVO.
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao || usuario_transmissao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 602"))
                  .toString(),
              "PTALVO");
    r->aplicarSituacaoNFe(epec, true);
    EXPECT_EQ(reenvios, QList<int>{602});
    // The same letter P with the tpEmis 1 key carries no EPEC flag, so even with re-sending
    // allowed the list keeps its single entry.
    r->aplicarSituacaoNFe(r->converterProtocoloNFe(protocolo("204", "Duplicidade"), 602), true);
    EXPECT_EQ(reenvios, QList<int>{602});

    // closed or unknown letters write nothing
    TRetornoManager outro;
    outro.id_documento = 602;
    outro.situacao = QStringLiteral("E");
    r->aplicarSituacaoNFe(outro, true);
    // The P is the one left by the 204 result above; the letter E did not replace it.
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 602")).toString(), "P");
    // the authorisation writer writes only an "A"
    r->setarNFeAutorizada(QStringLiteral("1"), QStringLiteral("18/12/2026 10:15:30"), QStringLiteral("P"), 602);
    // The protocol 1 and the time handed over with the letter P would show here if they had been
    // written.
    EXPECT_EQ(nota602(), "P|1|-|-");
}

// Text and colour depend on the letter and the contingency form: success gives the short green
// line, other letters a line with the return code.
TEST_F(RetornoNFe, ResultLinesOfTheLog)
{
    struct Caso {
        const char* letra;
        const char* forma;
        const char* linha;
        const char* cor;
    };
    // P is the letter with two outcomes. With a form such as EPEC or FS-DA it is a successful
    // registration, green and without code; with an empty form it is red with the code. A form
    // does not help a D, and E gets the code line in black.
    const Caso casos[] = {
        {"A", "", "NFe: 000000602 : Autorizado o uso", "#008000"},
        {"C", "", "NFe: 000000602 : Autorizado o uso", "#008000"},
        {"P", "EPEC", "NFe: 000000602 : Autorizado o uso", "#008000"},
        {"P", "FS-DA", "NFe: 000000602 : Autorizado o uso", "#008000"},
        {"P", "", "NFe: 000000602 : Código 100  Autorizado o uso", "#ff0000"},
        {"D", "EPEC", "NFe: 000000602 : Código 100  Autorizado o uso", "#ff0000"},
        {"G", "", "NFe: 000000602 : Código 100  Autorizado o uso", "#ff0000"},
        {"E", "", "NFe: 000000602 : Código 100  Autorizado o uso", "#000000"},
    };
    for (const Caso& c : casos) {
        TRetornoManager x;
        x.numero_documento = QStringLiteral("000000602");
        // The blanks around the code are deliberate: the line is still expected with one space
        // before 100 and two after it.
        x.codigoRetorno = QStringLiteral(" 100 ");
        x.descricaoRetorno = QStringLiteral("Autorizado o uso");
        x.situacao = QString::fromLatin1(c.letra);
        x.descricaoFormaEmissao = QString::fromLatin1(c.forma);
        // The recorder is shared by the cases, and the size check below counts the lines of one
        // call.
        linhas.clear();
        r->registrarRetornoNFe(x, QStringLiteral("NFe"));
        ASSERT_EQ(linhas.size(), 1);
        EXPECT_EQ(linhas[0].first, QString::fromUtf8(c.linha)) << c.letra << c.forma;
        EXPECT_EQ(linhas[0].second, c.cor) << c.letra << c.forma;
    }
}

// The reversal is run twice, first directly and then through the authority's answer. Different
// times for the two runs show which one wrote each row.
TEST_F(RetornoNFe, ACancellationThroughTheAuthorityReversesTheNoteOnce)
{
    // note 602 with its outgoing note, put in processing before the event as the window does
    executa(QStringLiteral("UPDATE talvo_mat.nota_saida SET id_nota_fiscal = 602, situacao = 'I', data_cancelamento = NULL "
                           "WHERE sequencial_nota_saida = 109"));
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 602"));
    r->setarNFeProcessamento(602);
    // The justification must be in resposta before the reversal runs, which stores it on the note.
    r->resposta.justificativa = QStringLiteral("Pedido cancelado pelo cliente");
    r->abrirCancelamento(602);
    ASSERT_FALSE(r->Q_cancelamento.IsEmpty());
    EXPECT_EQ(r->Q_cancelamento.FieldByName(QStringLiteral("chave_acesso"))->AsString(), kChave602);
    // Five minutes earlier than the 09:05:00 of the authority's answer, so the two dates cannot be
    // confused.
    const QDateTime agora = QDateTime::fromString(QStringLiteral("19/12/2026 09:00:00"), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    db->StartTransaction();
    r->cancelarNFeBanco(602, agora);
    db->Commit();
    // the authority's answer writes the event and calls the reversal again
    r->setarSituacaoNFeCancelada(QStringLiteral("150260000060298"), QStringLiteral("19/12/2026 09:05:00"),
                                 QStringLiteral("<procEventoNFe/>"), 602);
    // The fiscal note carries the time of the event, 09:05:00, with its protocol and XML, and
    // still has the justification typed before.
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao || '|' || numero_protocolo_cancelamento || '|' || "
                                   "TO_CHAR(data_cancelamento, 'dd/mm/yyyy hh24:mi:ss') || '|' || xml_cancelamento || '|' || "
                                   "justificativa_cancelamento FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 602"))
                  .toString(),
              "C|150260000060298|19/12/2026 09:05:00|<procEventoNFe/>|Pedido cancelado pelo cliente");
    // The outgoing note keeps 09:00:00 from the first reversal; a second one would have moved it
    // to another time.
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao || '|' || TO_CHAR(data_cancelamento, 'dd/mm/yyyy hh24:mi:ss') "
                                   "FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 109"))
                  .toString(),
              "C|19/12/2026 09:00:00");
}

// Here resposta.justificativa stays empty, so the text comes from elsewhere: note 600 has one
// stored, note 602 falls back to the fixed text about a typing error.
TEST_F(RetornoNFe, ACancellationWithoutAJustificationTakesTheNotesOrTheTypingText)
{
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (600, 602)"));
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET justificativa_cancelamento = 'Valor errado' WHERE id_nota_fiscal = 600"));
    // abrirCancelamento is repeated for each id, because it loads the note that cancelarNFeBanco
    // then works on.
    for (int id : {600, 602}) {
        r->abrirCancelamento(id);
        r->cancelarNFeBanco(id, QDateTime::currentDateTime());
    }
    // The list is ordered by id, so the first text belongs to 600 and the second to 602.
    EXPECT_EQ(valor(QStringLiteral("SELECT LISTAGG(justificativa_cancelamento, '|') WITHIN GROUP (ORDER BY id_nota_fiscal) "
                                   "FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal IN (600, 602)"))
                  .toString(),
              QStringLiteral("Valor errado|Erro na Digitação da Nota Fiscal"));
    // a note in typing is refused with the package's message
    r->abrirCancelamento(604);
    try {
        r->cancelarNFeBanco(604, QDateTime::currentDateTime());
        FAIL() << "cancelled";
    } catch (const ErroManager& e) {
        // Searched for inside the text rather than compared whole, so whatever surrounds the
        // database message does not matter.
        EXPECT_TRUE(e.texto().contains(QStringLiteral("Somente uma NF-e autorizada pode ser cancelada."))) << e.texto().toStdString();
    }
}
