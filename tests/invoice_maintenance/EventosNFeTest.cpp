// The readers of the authority's event replies, on replies shaped as the authority
// sends them (each fixture validates against its official schema).

#include "edoc/U_EventosNFe.h"
#include "platform/fiscalkit/Signer.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;

namespace {

// Feeds sample replies of the tax authority to the functions that read them and compares the
// fields they extract. Replies to a query fill a TRetEventos with a list of events, while replies
// to a send fill a single TRetornoManager. Most samples are fixture files, which one test holds
// against the official schemas so that the readers are tried on replies of the right shape; the
// freight event and the broken replies are written inline. The small helpers load a file, wrap it
// as the service does or flatten an event into one comparable line.
QString fixture(const char* nome)
{
    QFile f(QString::fromStdString(test::sourceDir()) + QStringLiteral("/tests/invoice_maintenance/fixtures/")
            + QLatin1String(nome));
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << nome;
    return QString::fromUtf8(f.readAll());
}

QString esquema(const char* nome)
{
    return QStringLiteral(TALVO_XSD_DIR) + QStringLiteral("/nfe/") + QLatin1String(nome);
}

// The kit hands an event send's reply over as the service's result element around retEnvEvento.
QString resultadoServico(const QString& retEnvEvento)
{
    // Works on a copy and drops the XML declaration, which is allowed only at the very start of a
    // document; kept inside the wrapper it would make the text malformed.
    QString corpo = retEnvEvento;
    corpo.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*>\\s*")));
    return QStringLiteral("<nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeRecepcaoEvento4\">") + corpo
        + QStringLiteral("</nfeResultMsg>");
}

// An empty field still leaves its separator, so an event without a description starts with "|".
QString linha(const TRecEvento& e)
{
    return QStringList{e.evento, e.codigoEvento, e.protocolo, e.situacao, e.retorno, e.data}.join(u'|');
}

} // namespace

TEST(EventosNFe, FixturesFollowTheOfficialSchemas)
{
    const struct {
        const char* arquivo;
        const char* xsd;
    } casos[] = {
        {"consulta_eventos.xml", "retConsSitNFe_v4.00.xsd"},
        {"consulta_656.xml", "retConsSitNFe_v4.00.xsd"},
        {"retorno_cce_135.xml", "retEnvEvento_v1.00.xsd"},
        {"retorno_cce_573.xml", "retEnvEvento_v1.00.xsd"},
    };
    for (const auto& c : casos) {
        // GTEST_SKIP leaves the whole test, so the first schema not found also ends the cases
        // after it, and the result is a skip and not a failure.
        if (!QFileInfo::exists(esquema(c.xsd)))
            GTEST_SKIP() << "schemas not found at " << TALVO_XSD_DIR;
        EXPECT_NO_THROW(fiscalkit::validateXml(fixture(c.arquivo).toStdString(), esquema(c.xsd).toStdString()))
            << c.arquivo;
    }
}

TEST(EventosNFe, QueryReplyListsEveryEventInOrder)
{
    TRetEventos r;
    const QString resposta = fixture("consulta_eventos.xml");
    LerEventosConsulta(resposta, r);
    // Must be an ASSERT: with fewer events the indexing below would read past the end of the list.
    ASSERT_EQ(r.Eventos.size(), 3u);
    EXPECT_EQ(linha(r.Eventos[0]), "Carta de Correção|110110|150260000020001|135|Evento registrado e vinculado a NF-e|"
                                   "10/12/2026 09:15:30");
    // A recipient's acknowledgement has no description, even after a letter.
    EXPECT_EQ(linha(r.Eventos[1]), "|210200|150260000020002|135|Evento registrado e vinculado a NF-e|10/12/2026 11:00:05");
    EXPECT_EQ(linha(r.Eventos[2]), "Cancelamento|110111|150260000020003|135|Evento registrado e vinculado a NF-e|"
                                   "11/12/2026 16:42:10");
    // Xml gets one entry for the reply, not one for each of the three events.
    EXPECT_EQ(r.Xml, QStringList{resposta});
}

TEST(EventosNFe, QueryReplyOfConsumptionRefusalRaises)
{
    TRetEventos r;
    // Caught by hand because the text matters as well as the throw: the event window puts its own
    // prefix before this message. FAIL covers the case where nothing is thrown.
    try {
        LerEventosConsulta(fixture("consulta_656.xml"), r);
        FAIL() << "656 read as a reply";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "656 - Consumo Indevido");
    }
    EXPECT_TRUE(r.Eventos.empty());
}

TEST(EventosNFe, EmptyAndBrokenReplies)
{
    TRetEventos eventos;
    // An empty reply counts as no answer and leaves the result empty without an error, and a send
    // reply of blanks does the same. Text that is present but cannot be parsed raises
    // ErroRetornoSefaz.
    LerEventosConsulta(QString(), eventos);
    EXPECT_TRUE(eventos.Eventos.empty());
    EXPECT_TRUE(eventos.Xml.isEmpty());
    TRetornoManager envio;
    LerRetornoEnvioEvento(QStringLiteral("  "), envio);
    EXPECT_TRUE(envio.situacao.isEmpty());
    EXPECT_TRUE(envio.XML.isEmpty());
    EXPECT_THROW(LerRetornoEnvioEvento(QStringLiteral("<retEnvEvento><cStat>"), envio), ErroRetornoSefaz);
    EXPECT_THROW(LerEventosConsulta(QStringLiteral("não é XML"), eventos), ErroRetornoSefaz);
}

TEST(EventosNFe, SendReplyOfALetter)
{
    const struct {
        const char* arquivo;
        const char* situacao;
        const char* motivo;
        const char* protocolo;
        const char* data;
        const char* letra;
    } casos[] = {
        {"retorno_cce_135.xml", "135", "Evento registrado e vinculado a NF-e", "150260000020004", "12/12/2026 08:30:00", "A"},
        {"retorno_cce_573.xml", "573", "Rejeicao: Duplicidade de evento", "", "12/12/2026 08:30:00", "P"},
    };
    for (const auto& c : casos) {
        TRetornoManager r;
        const QString resposta = resultadoServico(fixture(c.arquivo));
        LerRetornoEnvioEvento(resposta, r);
        EXPECT_EQ(r.situacao, c.situacao) << c.arquivo;
        EXPECT_EQ(r.descricaoRetorno, c.motivo) << c.arquivo;
        EXPECT_EQ(r.protocolo, c.protocolo) << c.arquivo;
        EXPECT_EQ(r.dataAutorizacao, c.data) << c.arquivo;
        EXPECT_EQ(RetornaSituacaoEventoCStat(r.situacao.toInt()), c.letra) << c.arquivo;
        // The reply is kept as received, with the service's wrapper around it.
        EXPECT_EQ(r.XML, QStringList{resposta});
    }
}

TEST(EventosNFe, SendReplyOfAFreightEvent)
{
    TRetornoManager r;
    // Two nProt elements are given on purpose: the later one wins, so the protocol is "2". The
    // time 10:11:12-03:00 comes out as 10:11:12, with the offset dropped.
    LerRetornoEnvioEvento(QStringLiteral("<retEventoCTe versao=\"4.00\"><infEvento><chCTe>5026</chCTe><cStat>135</cStat>"
                                         "<xMotivo>Evento registrado</xMotivo><nProt>1</nProt><nProt>2</nProt>"
                                         "<dhRegEvento>2026-12-01T10:11:12-03:00</dhRegEvento></infEvento>"
                                         "</retEventoCTe>"),
                          r);
    EXPECT_EQ(QStringList({r.chaveAcesso, r.situacao, r.descricaoSituacao, r.protocolo, r.dataAutorizacao}),
              QStringList({"5026", "135", "Evento registrado", "2", "01/12/2026 10:11:12"}));
    // An infEvento under any other root is not a freight event.
    LerRetornoEnvioEvento(QStringLiteral("<retEvento><infEvento><cStat>135</cStat></infEvento></retEvento>"), r);
    EXPECT_TRUE(r.situacao.isEmpty());
}

TEST(EventosNFe, EventTypes)
{
    const struct {
        const char* codigo;
        const char* descricao;
    } casos[] = {{"110110", "Carta de Correção"}, {"110111", "Cancelamento"}, {"110112", "Encerramento"},
                 {"210200", ""}, {"0", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(DescricaoTipoEvento(QLatin1String(c.codigo)), QString::fromUtf8(c.descricao)) << c.codigo;
    // A code that is not a number raises an exception, whereas an unknown number such as 210200
    // just gives an empty description.
    EXPECT_THROW(DescricaoTipoEvento(QStringLiteral("CCE")), std::invalid_argument);
    // Of the status codes tried in this file only 135 gives "A"; even its neighbour 136 gives "P",
    // as does 0.
    for (int cStat : {128, 136, 573, 0})
        EXPECT_EQ(RetornaSituacaoEventoCStat(cStat), "P") << cStat;
}
