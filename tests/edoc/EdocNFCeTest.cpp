// Coupons as NFC-e through the document manager: the terminal's manager settings, the
// service status, the coupon's status writes and its operation log.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_eDocNFCe.h"
#include "platform/dataaware/RichEdit.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Rtf.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/FixtureSql.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <algorithm>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;
using talvo::test::DocumentoManager;
using talvo::test::FakeEdocManager;
using talvo::test::FakeReply;

namespace {

// Runs NFCeEdoc, which sends coupons as NFC-e or NF-e, against a real database and, where requests
// are made, a fake manager. Three fixtures build on each other: CupomNFCe opens a database of its
// own for each test, CorpoTX2 adds sample coupons and an NFCeEdoc, and EnvioNFCe adds the fake
// manager and captures of printed and opened files. Terminal settings are rows in that database,
// so after changing them a test calls setarParametrosEDocNFCe to load them. Results are then read
// from the coupon's row, the lines on the tape (FitaDocumento) and the requests received.
class CupomNFCe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetUp runs once per test in the same process, so both registrations have to bear being
        // repeated.
        database::registerPackages();
        plsql::install();
        // Counts the tests of this process, which gives each one a folder, and so a database file,
        // that no other test touches.
        static int n = 0;
        const QString pasta = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_nfce_%1").arg(++n);
        // The counter starts at 1 again in the next run, so a folder left behind by an earlier run
        // has to go before the database is created in it.
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        banco.SetDatabaseName(QStringLiteral("PDV_NFCe"));
        banco.Params() << QStringLiteral("SERVER NAME=") + pasta + QStringLiteral("/pdv.db") << QStringLiteral("USER NAME=CAIXA");
        banco.Open();
        // Needs the connection that Open has just made.
        database::applySchema(banco.connection());
    }

    void executar(const QStringList& sqls)
    {
        for (const QString& sql : sqls)
            banco.Execute(sql);
    }

    // Runs a query and returns one text per record, its fields joined by a vertical bar in column
    // order. A null column comes out as an empty part: "103|" means that the second column is
    // null.
    QStringList linhas(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(&banco);
        q.SQL().setLines({sql});
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i)
                campos << q.Fields()[i]->AsString();
            r << campos.join(u'|');
        }
        return r;
    }

    // Company 1 with terminals 3 and 4 on the given manager port; company 2 has parameters but no terminal.
    void parametros(std::uint16_t porta, const QString& senha = QStringLiteral("s3nha"))
    {
        // The values are uneven on purpose of the checks: blanks around the host have to be
        // trimmed, and the list of contingency reasons holds empty entries that have to be
        // dropped. Terminal 4 has contingency settings and terminal 3 has none, so terminal 3
        // shows the defaults.
        executar({QStringLiteral("INSERT INTO talvo_pdv.empresa (codigo_empresa, cgc) VALUES (1, '12.345.678/0001-95')"),
                  QStringLiteral("INSERT INTO talvo_pdv.empresa (codigo_empresa, cgc) VALUES (2, '98.765.432/0001-10')"),
                  QStringLiteral("INSERT INTO talvo_pdv.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
                                 "edoc_senha, edoc_delimitador, edoc_motivos_contingencia, versao_xml_nfce, versao_xml) VALUES "
                                 "(1, ' 127.0.0.1 ', '%1', 'LOJA', 'caixa', '%2', '|', ' Sem internet ;; ;Queda da SEFAZ;', '4.00', '4.00')")
                      .arg(porta)
                      .arg(senha),
                  QStringLiteral("INSERT INTO talvo_pdv.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
                                 "edoc_senha, edoc_delimitador) VALUES (2, 'outro', '1', 'G2', 'u', 'p', ';')"),
                  QStringLiteral("INSERT INTO talvo_pdv.pdv (sequencial_pdv, codigo_empresa, nfce_impressora, forma_impressao) "
                                 "VALUES (3, 1, 'BALCAO', 'E')"),
                  QStringLiteral("INSERT INTO talvo_pdv.pdv (sequencial_pdv, codigo_empresa, nfce_impressora, forma_impressao, "
                                 "contingencia_motivo, tipo_emissao_contingencia) VALUES (4, 1, NULL, 'L', 'Sem rede', 5)"),
                  QStringLiteral("INSERT INTO talvo_pdv.parametros_venda (codigo_empresa, serie) VALUES (1, '7')")});
    }

    // Tests pass its address to NFCeEdoc and to queries. As a member of the base fixture it
    // outlives the locals of a test and the members of the derived fixtures.
    db::Database banco;
};

} // namespace

// Loads the settings of an existing terminal, then those of any terminal of the company, and then
// asks for two that do not exist. A last request shows that the first configuration still works.
TEST_F(CupomNFCe, TerminalSettingsPrepareTheManagerAndAMissingRowKeepsThem)
{
    FakeEdocManager fake;
    parametros(fake.porta());
    NFCeEdoc n(&banco);
    n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 4, TOrigemEnvio_Log::oeGerenciadoreDOC);
    // The host is stored with a blank on either side; the address must not contain them.
    EXPECT_EQ(n.manager().ServerURL, QStringLiteral("http://127.0.0.1:%1").arg(fake.porta()));
    EXPECT_EQ(n.manager().linhaCookie(),
              QStringLiteral("Cookie: ManagerAPIWeb=cnpj=12345678000195&grupo=LOJA&usuario=caixa&senha=s3nha;"));
    EXPECT_EQ(n.manager().delimitador, QStringLiteral("|"));
    EXPECT_EQ(n.origem(), TOrigemEnvio_Log::oeGerenciadoreDOC);
    // A reference to the query inside n, not a copy. The later calls reload that query, and the
    // checks after them see the new row through the same q.
    db::Query& q = n.Q_Parametros_NFCe_DBE();
    EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_PDV"))->AsInteger(), 4);
    EXPECT_EQ(q.FieldByName(QStringLiteral("FORMA_IMPRESSAO"))->AsString(), QStringLiteral("L"));
    // The series is not in the terminal's row; it comes from the sales parameters of the company.
    EXPECT_EQ(q.FieldByName(QStringLiteral("SERIE_NFE"))->AsString(), QStringLiteral("7"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO_EMISSAO_CONTINGENCIA"))->AsInteger(), 5);
    EXPECT_EQ(q.FieldByName(QStringLiteral("CONTINGENCIA_MOTIVO"))->AsString(), QStringLiteral("Sem rede"));

    // Terminal 0 takes any of the company's; its defaults for a terminal without contingency settings.
    n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 0, TOrigemEnvio_Log::oePDV);
    // Terminal 3 is chosen although terminal 4 was loaded before, so nothing of the earlier choice
    // is carried over.
    EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_PDV"))->AsInteger(), 3);
    // Terminal 3 has no contingency type or reason of its own, so the query supplies 9 and the
    // automatic text.
    EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO_EMISSAO_CONTINGENCIA"))->AsInteger(), 9);
    EXPECT_EQ(q.FieldByName(QStringLiteral("CONTINGENCIA_MOTIVO"))->AsString(),
              QStringLiteral("Contingência OFFLINE configurada automaticamente pelo sistema"));

    // Company 2 has no terminal, terminal 9 does not exist: address, cookie, delimiter and origin stay.
    for (const auto& [empresa, pdv] : std::vector<std::pair<int, double>>{{2, 0}, {1, 9}}) {
        // A query without a row raises nothing; it leaves the object alone. The new origin is not
        // taken either, which is why oePDV from the call before is expected and not oeThreadEnvio.
        n.setarParametrosEDocNFCe(empresa, TTipoConexao::tcDBE, pdv, TOrigemEnvio_Log::oeThreadEnvio);
        EXPECT_EQ(n.manager().ServerURL, QStringLiteral("http://127.0.0.1:%1").arg(fake.porta()));
        EXPECT_EQ(n.manager().linhaCookie(),
                  QStringLiteral("Cookie: ManagerAPIWeb=cnpj=12345678000195&grupo=LOJA&usuario=caixa&senha=s3nha;"));
        EXPECT_EQ(n.origem(), TOrigemEnvio_Log::oePDV);
    }

    // The cookie reaches the manager.
    fake.setCookieExigido(QStringLiteral("ManagerAPIWeb=cnpj=12345678000195&grupo=LOJA&usuario=caixa&senha=s3nha;"));
    FitaDocumento fita;
    const TStatusNFCe st = n.ConsultarStatusNFCe(&fita);
    EXPECT_EQ(st.Ambiente, QStringLiteral("2 - Homologação"));
    EXPECT_EQ(st.SitSefaz, QStringLiteral("Serviço em Operação"));
}

// Blanks one column at a time, in the order in which the settings are checked, and compares the
// message and what is left of the earlier configuration.
TEST_F(CupomNFCe, EachMissingSettingStopsInItsOrder)
{
    // Nothing listens on this port and nothing needs to: the test loads settings and sends no
    // request.
    parametros(8080);
    struct Caso {
        QString coluna;
        QString mensagem;
    };
    const std::vector<Caso> casos{{QStringLiteral("edoc_host"), QStringLiteral("Atenção! Host não configurado!")},
                                  {QStringLiteral("edoc_porta"), QStringLiteral("Atenção! Porta não configurada!")},
                                  {QStringLiteral("edoc_grupo"), QStringLiteral("Atenção! Grupo não configurado!")},
                                  {QStringLiteral("edoc_usuario"), QStringLiteral("Atenção! Usuario não configurado!")},
                                  {QStringLiteral("edoc_senha"), QStringLiteral("Atenção! Senha não configurada!")},
                                  {QStringLiteral("edoc_delimitador"), QStringLiteral("Atenção! Delimitador não configurado!")}};
    NFCeEdoc n(&banco);
    // A complete load first, so that there is an address and an origin which the failing loads
    // could wrongly overwrite.
    n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oePDV);
    for (const Caso& c : casos) {
        // Blank after trimming; the settings after it stay set, so the order decides.
        banco.Execute(QStringLiteral("UPDATE talvo_pdv.parametros SET %1 = '  ' WHERE codigo_empresa = 1").arg(c.coluna));
        try {
            n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oeThreadEnvio);
            // Reached only when no exception came; it names the column whose blank was let
            // through.
            ADD_FAILURE() << c.coluna.toStdString();
        } catch (const ErroManager& e) {
            EXPECT_EQ(e.texto(), c.mensagem);
        }
        // The failing load asked for another origin. Address and origin still being the old ones
        // shows that both are assigned after the last check.
        EXPECT_EQ(n.manager().ServerURL, QStringLiteral("http://127.0.0.1:8080"));
        EXPECT_EQ(n.origem(), TOrigemEnvio_Log::oePDV);
        // Any text that is not blank will do, even as a port, because the next load stops at the
        // next column before the value is used.
        banco.Execute(QStringLiteral("UPDATE talvo_pdv.parametros SET %1 = 'x' WHERE codigo_empresa = 1").arg(c.coluna));
    }
}

// Checks the number given to each mode name and the fields before and after it, in two layouts of
// the reply.
TEST(StatusNFCe, ModesAndTheFieldsAroundThem)
{
    struct Caso {
        QString modo;
        int esperado;
    };
    const std::vector<Caso> casos{{QStringLiteral("Normal"), 0}, {QStringLiteral("FSDA"), 1}, {QStringLiteral("FS"), 1},
                                  {QStringLiteral("DPEC"), 2},   {QStringLiteral("SCAN"), 3},
                                  // unknown here, and the letter case counts: the previous mode stays
                                  {QStringLiteral("SVCAN"), 2},  {QStringLiteral("NORMAL"), 2}};
    for (const auto& c : casos) {
        TStatusNFCe anterior;
        // The reader gets the previous status and keeps its mode when it does not recognise the
        // name. The value 2 makes that visible for SVCAN and for NORMAL in capitals.
        anterior.Modo = 2;
        // The manager's layout (scan before normal) and one without the scan's field.
        const TStatusNFCe st = ValidarStatusNFCe(QStringLiteral("AMBIENTE=1 - Produção|\r\nMODOATUAL=") + c.modo
                                                     + QStringLiteral(";\r\nSCAN=107|Scan em Operação\r\nNORMAL=107|Serviço em "
                                                                      "Operação;\r\n[Estatística]\r\nTempoMedio=1"),
                                                 anterior);
        EXPECT_EQ(st.Modo, c.esperado) << c.modo.toStdString();
        EXPECT_EQ(st.Ambiente, QStringLiteral("1 - Produção"));
        EXPECT_EQ(st.SitScan, QStringLiteral("Scan em Operação"));
        EXPECT_EQ(st.SitSefaz, QStringLiteral("Serviço em Operação"));
        // On one line, with vertical bars in place of line breaks and without the SCAN field, the
        // mode still has to end at the next bar.
        EXPECT_EQ(ValidarStatusNFCe(QStringLiteral("AMBIENTE=2|MODOATUAL=") + c.modo + QStringLiteral("|NORMAL=107|ok"), anterior).Modo,
                  c.esperado);
    }
}

// The coupon query and the NF-e query write to the same tape here. After that the status address
// is made to fail.
TEST_F(CupomNFCe, StatusQueriesLogTheReplyAndRaiseTheManagersFailure)
{
    FakeEdocManager fake;
    parametros(fake.porta());
    NFCeEdoc n(&banco);
    n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oePDV);
    // The fake reports FS from now on, which the reader turns into 1 in both queries.
    fake.setModo(QStringLiteral("FS"));
    FitaDocumento fita;
    EXPECT_EQ(n.ConsultarStatusNFCe(&fita).Modo, 1);
    EXPECT_EQ(n.ConsultarStatusNFe(&fita).Modo, 1);
    // The request line, then "   " + the reply as the log line (three blanks more), for each query.
    const QStringList log = fita.documento().toPlainText().split(u'\n');
    ASSERT_GE(log.size(), 3);
    EXPECT_EQ(log[0], QStringLiteral("   Consultando Status do Serviço..."));
    EXPECT_EQ(log[1].trimmed(), QStringLiteral("AMBIENTE=2 - Homologação"));
    // Six blanks: three put in front of the reply and three that the tape's line adds. The trimmed
    // comparison above would not notice a change in them.
    EXPECT_TRUE(log[1].startsWith(QStringLiteral("      AMBIENTE=")));
    // Counts the elements equal to the whole line, and finds one for two queries. The next check
    // counts pieces of text instead and finds the reply twice.
    EXPECT_EQ(log.count(QStringLiteral("   Consultando Status do Serviço...")), 1);
    EXPECT_EQ(fita.documento().toPlainText().count(QStringLiteral("      AMBIENTE=2")), 2);
    // The address now answers in exception form. The query has to raise it as ErroManager with the
    // manager's own text in it, not just log it.
    fake.excecao(QStringLiteral("/ManagerAPIWeb/nfe/status"), QStringLiteral("EspdManException"), QStringLiteral("Certificado ausente"));
    try {
        n.ConsultarStatusNFe(&fita);
        ADD_FAILURE();
    } catch (const ErroManager& e) {
        EXPECT_TRUE(e.texto().contains(QStringLiteral("Certificado ausente"))) << e.texto().toStdString();
    }
}

// The stored list is " Sem internet ;; ;Queda da SEFAZ;". Split at the semicolons and trimmed, it
// has two entries that are not empty, and they go after the item already in the box.
TEST_F(CupomNFCe, ContingencyMotivesJoinTheItemsAlreadyThere)
{
    parametros(8080);
    NFCeEdoc n(&banco);
    n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oePDV);
    QComboBox combo;
    combo.addItem(QStringLiteral("Outro"));
    // An item is selected first, so that the -1 at the end can come only from the loading. The
    // user then has to choose a reason.
    combo.setCurrentIndex(0);
    n.CarregarMotivosContingenciaNFCe(&combo);
    QStringList itens;
    for (int i = 0; i < combo.count(); ++i)
        itens << combo.itemText(i);
    EXPECT_EQ(itens, (QStringList{QStringLiteral("Outro"), QStringLiteral("Sem internet"), QStringLiteral("Queda da SEFAZ")}));
    EXPECT_EQ(combo.currentIndex(), -1);
}

// Follows one coupon through its status changes and reads the row after them, with a second coupon
// beside it to show that the id limits each write.
TEST_F(CupomNFCe, StatusWritesOfTheCoupon)
{
    executar({QStringLiteral("INSERT INTO talvo_pdv.cupom (id_cupom, situacao) VALUES (11, 'D')"),
              QStringLiteral("INSERT INTO talvo_pdv.cupom (id_cupom, situacao) VALUES (12, 'D')")});
    // No terminal settings are loaded: these writes need the database alone.
    NFCeEdoc n(&banco);
    n.SetarNFCeProcessamento(11);
    EXPECT_EQ(linhas(QStringLiteral("SELECT id_cupom, situacao FROM talvo_pdv.cupom ORDER BY 1")),
              (QStringList{QStringLiteral("11|P"), QStringLiteral("12|D")}));
    TRetornoManager r;
    r.id_documento = 11;
    r.protocolo = QStringLiteral("135260000000011");
    r.dataAutorizacao = QStringLiteral("18/12/2026 10:15:00");
    r.chaveAcesso = QStringLiteral("50261212345678000195650010000088011000088012");
    // Authorising stores the protocol, the date and the key. The denial after it changes the
    // status to G and leaves those three in place, as the row read below shows.
    n.SetarNFCeAutorizada(r);
    n.SetarNFCeDenegada(11);
    n.GravarProtocoloCancelamentoNFCe(QStringLiteral("135260000000099"), 11);
    EXPECT_EQ(linhas(QStringLiteral("SELECT situacao, numero_protocolo, TO_CHAR(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS'), chave_acesso, "
                                    "cancelamento_protocolo FROM talvo_pdv.cupom WHERE id_cupom = 11")),
              QStringList{QStringLiteral("G|135260000000011|18/12/2026 10:15:00|50261212345678000195650010000088011000088012|135260000000099")});
    n.SetarNFCeDigitacao(11);
    EXPECT_EQ(linhas(QStringLiteral("SELECT situacao FROM talvo_pdv.cupom WHERE id_cupom = 11")), QStringList{QStringLiteral("D")});

    // Without an authorisation date the coupon takes the computer's time.
    r.id_documento = 12;
    // An empty date text is allowed and means now; a text that is no date is an error, as the last
    // part of the test shows.
    r.dataAutorizacao.clear();
    // One second earlier, because a stored time without fractions of a second could otherwise seem
    // to lie before the moment the test began writing.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    n.SetarNFCeAutorizada(r);
    db::Query q;
    q.SetDatabase(&banco);
    q.SQL().setLines({QStringLiteral("SELECT situacao, data_autorizacao FROM talvo_pdv.cupom WHERE id_cupom = 12")});
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("SITUACAO"))->AsString(), QStringLiteral("A"));
    EXPECT_GE(q.FieldByName(QStringLiteral("DATA_AUTORIZACAO"))->AsDateTime(), antes);

    // Cannot be read as a date. The failure reaches the caller as ErroManager with a sentence
    // saying which update failed.
    r.dataAutorizacao = QStringLiteral("ontem");
    try {
        n.SetarNFCeAutorizada(r);
        ADD_FAILURE();
    } catch (const ErroManager& e) {
        EXPECT_TRUE(e.texto().startsWith(QStringLiteral("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: "))) << e.texto().toStdString();
    }
    // After the failed write no transaction may stay open, or the next write on this connection
    // would join it.
    EXPECT_FALSE(banco.InTransaction());
}

// The euro sign exists in the Windows-1252 code page and survives; the Cyrillic letter does not
// and is stored as a question mark. Each line is followed by CR LF, the last one too.
TEST_F(CupomNFCe, TheBatchTextIsStoredInTheAnsiCodePage)
{
    executar({QStringLiteral("INSERT INTO talvo_pdv.cupom (id_cupom) VALUES (11)")});
    NFCeEdoc n(&banco);
    TNFCe t;
    t.id_NFCe = 11;
    t.NFCe = QStringList{QStringLiteral("Formato=tx2"), QStringLiteral("XNOME_C03=AÇOUGUE \u20AC \u0416"), QStringLiteral("SALVAR")};
    n.GravarTX2NFCe(t);
    EXPECT_EQ(linhas(QStringLiteral("SELECT txt2 FROM talvo_pdv.cupom WHERE id_cupom = 11")),
              QStringList{QStringLiteral("Formato=tx2\r\nXNOME_C03=AÇOUGUE \u20AC ?\r\nSALVAR\r\n")});
}

// One method serves three callers and stores differently for each. The origin set with the
// terminal's parameters decides, together with the coupon's id and whether there is a window.
TEST_F(CupomNFCe, OperationLogByOrigin)
{
    executar({QStringLiteral("INSERT INTO talvo_pdv.cupom (id_cupom) VALUES (11)")});
    // Opens a new query for each reading, so that the value comes from the row as it is now.
    auto guardado = [this](const QString& coluna) {
        db::Query q;
        q.SetDatabase(&banco);
        q.SQL().setLines({QStringLiteral("SELECT %1 FROM talvo_pdv.cupom WHERE id_cupom = 11").arg(coluna)});
        q.Open();
        return q.FieldByName(coluna)->AsString();
    };
    // The sale's log is stored as RTF, so it is turned into plain text before it is compared. RTF
    // keeps to plain ASCII codes, which makes the Latin-1 conversion harmless.
    auto textoRtf = [](const QString& rtf) {
        QTextDocument d;
        ui::rtf::read(rtf.toLatin1(), d);
        return d.toPlainText();
    };
    // No parameters are loaded yet, and the first part already behaves as the point-of-sale
    // screen, so that is the rule in force from the start.
    NFCeEdoc n(&banco);

    // The point-of-sale screen: the stored log is the window's before each line.
    FitaDocumento pdv;
    n.RegistrarLogNFCe(QStringLiteral("Início"), &pdv, 11);
    // The window's content is stored before the new line is added. After the first line the stored
    // log is therefore still empty, and it stays one line behind from there on.
    EXPECT_EQ(textoRtf(guardado(QStringLiteral("LOG_OPERACAO_VENDA"))), QString());
    // The style holds for the lines added from now on; the first line stays black.
    pdv.estilo(ui::clRed, true);
    n.RegistrarLogNFCe(QStringLiteral("Rejeitado"), &pdv, 11);
    EXPECT_EQ(textoRtf(guardado(QStringLiteral("LOG_OPERACAO_VENDA"))), QStringLiteral("   Início"));
    // Since the stored log is one line behind, an empty closing line is what brings "Rejeitado"
    // into the database.
    n.RegistrarLogNFCe(QString(), &pdv, 11);
    EXPECT_EQ(textoRtf(guardado(QStringLiteral("LOG_OPERACAO_VENDA"))), QStringLiteral("   Início\n   Rejeitado"));
    // Each entry is the line, its colour and an asterisk when the second argument of estilo was
    // true. Red reads 0000FF because the colour is written in the order blue, green, red.
    EXPECT_EQ(pdv.linhasComEstilo(),
              (QStringList{QStringLiteral("   Início|000000"), QStringLiteral("   Rejeitado|0000FF*"), QStringLiteral("   |0000FF*")}));
    // No coupon: the window only.
    n.RegistrarLogNFCe(QStringLiteral("Status"), &pdv, 0);
    // With id 0 no coupon is written, so the stored log still ends where the last coupon call left
    // it.
    EXPECT_EQ(textoRtf(guardado(QStringLiteral("LOG_OPERACAO_VENDA"))), QStringLiteral("   Início\n   Rejeitado"));

    // A background send without a window: each line replaces the send column.
    FakeEdocManager fake;
    parametros(fake.porta());
    // Loaded just for the origin: a background send writes plain text to another column and needs
    // no window, so a null tape is allowed.
    n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oeThreadEnvio);
    n.RegistrarLogNFCe(QStringLiteral("Enviando"), nullptr, 11);
    n.RegistrarLogNFCe(QStringLiteral("Autorizado"), nullptr, 11);
    // Just the last line is there, neither appended to the first nor wrapped in RTF.
    EXPECT_EQ(guardado(QStringLiteral("LOG_OPERACAO_ENVIO")), QStringLiteral("Autorizado"));
    n.RegistrarLogNFCe(QStringLiteral("Nada"), nullptr, 0);
    EXPECT_EQ(guardado(QStringLiteral("LOG_OPERACAO_ENVIO")), QStringLiteral("Autorizado"));

    // The manager's screen: lines reach the window only; "Gravar" keeps the sale's log first.
    n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oeGerenciadoreDOC);
    FitaDocumento gerenciador;
    n.RegistrarLogNFCe(QStringLiteral("Consultando"), &gerenciador, 11);
    EXPECT_EQ(textoRtf(guardado(QStringLiteral("LOG_OPERACAO_VENDA"))), QStringLiteral("   Início\n   Rejeitado"));
    // "Gravar" acts as a command here: it appends the window's text to the log stored by the sale
    // and is not shown as a line itself.
    n.RegistrarLogNFCe(QStringLiteral("Gravar"), &gerenciador, 11);
    EXPECT_EQ(textoRtf(guardado(QStringLiteral("LOG_OPERACAO_VENDA"))), QStringLiteral("   Início\n   Rejeitado\n   Consultando"));
    EXPECT_EQ(gerenciador.documento().toPlainText(), QStringLiteral("   Consultando"));
    EXPECT_FALSE(banco.InTransaction());
}

namespace {

// The coupons of fixtures/cupons_nfce.sql on a session that is also the host's.
class CorpoTX2 : public CupomNFCe {
protected:
    // The order matters: the base opens the database and creates its tables, the file fills them,
    // and NFCeEdoc then reads its terminal from those rows.
    void SetUp() override
    {
        CupomNFCe::SetUp();
        test::runFixtureFile(banco, QStringLiteral("edoc/fixtures/cupons_nfce.sql"));
        nfce = std::make_unique<NFCeEdoc>(&banco);
        // The look-ups that go through the host program's session use the same database here, so
        // they see the coupons of the fixture.
        nfce->sessaoCompartilhada = &banco;
        // Kept in step with the environment stored in the parameters. The test of production names
        // changes both.
        nfce->lblAmbiente = QStringLiteral("Homologação");
        nfce->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oePDV);
    }

    // Returns the body lines of one coupon. The head lines with the format and the batch number
    // are not part of it; a test that sends the body adds them itself.
    QStringList corpo(double id, TTipoEnvioNFCe tipo = TTipoEnvioNFCe::teNFCE)
    {
        TNFCe t;
        t.id_NFCe = id;
        t.TipoEnvio = tipo;
        nfce->GerarTX2NFCe(t, &fita);
        return t.NFCe;
    }

    // Reads the expected body, one line per element, as UTF-8 whatever the machine's own code page
    // is.
    static QStringList golden(const QString& nome)
    {
        QFile f(QString::fromStdString(test::sourceDir()) + QStringLiteral("/tests/edoc/golden/") + nome);
        // A missing file yields one line with its name, so the comparison fails with the reason in
        // it and the method needs no assertion.
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("missing golden ") + nome};
        QStringList r = QString::fromUtf8(f.readAll()).split(u'\n');
        // The final line break of the file leaves an empty element that the generated body does
        // not have.
        while (!r.isEmpty() && r.last().isEmpty())
            r.removeLast();
        return r;
    }

    // Created in SetUp because it needs the opened database. Being a member of the derived class,
    // it is destroyed before the database in the base.
    std::unique_ptr<NFCeEdoc> nfce;
    FitaDocumento fita;
};

} // namespace

// Compares whole bodies with stored files, so a line added, lost or moved shows at once. Coupon
// 101 appears twice to set the two layout versions against each other.
TEST_F(CorpoTX2, BodiesAsTheLayoutWritesThem)
{
    struct Caso {
        double cupom;
        TTipoEnvioNFCe tipo;
        QString versao;
        QString golden;
    };
    const std::vector<Caso> casos{
        {101, TTipoEnvioNFCe::teNFCE, QStringLiteral("4.00"), QStringLiteral("nfce_400_dinheiro.tx2")},
        {102, TTipoEnvioNFCe::teNFCE, QStringLiteral("4.00"), QStringLiteral("nfce_400_tef.tx2")},
        {103, TTipoEnvioNFCe::teNFCE, QStringLiteral("4.00"), QStringLiteral("nfce_400_cartao_manual.tx2")},
        {104, TTipoEnvioNFCe::TeNFE, QStringLiteral("4.00"), QStringLiteral("nfe_cupom.tx2")},
        {101, TTipoEnvioNFCe::teNFCE, QStringLiteral("3.10"), QStringLiteral("nfce_310.tx2")},
    };
    for (const Caso& c : casos) {
        // Coupon and NF-e read their version from different columns. Setting both lets one loop
        // serve both kinds.
        banco.Execute(QStringLiteral("UPDATE talvo_pdv.parametros SET versao_xml_nfce = '%1', versao_xml = '%1'").arg(c.versao));
        // The version was changed in the table, so the settings have to be loaded again before the
        // body is written.
        nfce->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oePDV);
        EXPECT_EQ(corpo(c.cupom, c.tipo), golden(c.golden)) << c.golden.toStdString();
    }
}

// Where the stored bodies fix the exact text, this test shows that the manager can turn each kind
// into XML that passes its schema.
TEST_F(CorpoTX2, TheManagersSchemaTakesEachKindOfCoupon)
{
    // 105: zero CPF; 106: a CST 900 item beside a simple-regime one.
    FakeEdocManager fake;
    const std::vector<std::pair<double, TTipoEnvioNFCe>> cupons{{101, TTipoEnvioNFCe::teNFCE}, {102, TTipoEnvioNFCe::teNFCE},
                                                                {103, TTipoEnvioNFCe::teNFCE}, {104, TTipoEnvioNFCe::TeNFE},
                                                                {105, TTipoEnvioNFCe::teNFCE}, {106, TTipoEnvioNFCe::teNFCE}};
    for (const auto& [id, tipo] : cupons) {
        // The coupon's id serves as the batch number, so the answer "OK|101" and the list of keys
        // under "101" can be matched to the coupon.
        QStringList lote{QStringLiteral("Formato=tx2"), QStringLiteral("NumLote=%1").arg(id)};
        lote << corpo(id, tipo);
        EXPECT_EQ(fake.enviar(lote.join(QStringLiteral("\r\n"))), QStringLiteral("OK|%1").arg(id));
        const QStringList chaves = fake.lotes().value(QString::number(id));
        // One coupon makes one key. The assertion stops the test here because the lines below read
        // the first element.
        ASSERT_EQ(chaves.size(), 1) << id;
        EXPECT_EQ(fake.documento(chaves[0]).falhaEsquema, QString()) << id;
        // Both directions in one comparison: model 55 must be there for the NF-e and must be
        // absent for a coupon.
        EXPECT_EQ(fake.documento(chaves[0]).xml.contains(QStringLiteral("<mod>55</mod>")), tipo == TTipoEnvioNFCe::TeNFE) << id;
    }
}

// Each part changes rows of the database, and the changes stay for the parts that follow, so the
// order of the parts matters.
TEST_F(CorpoTX2, LinesThatDependOnTheCouponAndTheRules)
{
    // Finds a line by the exact name before the equals sign and returns it whole. An absent line
    // gives a null text, which is how the checks below express that a field is not written.
    auto temLinha = [](const QStringList& corpo, const QString& nome) {
        for (const QString& l : corpo)
            if (l.section(u'=', 0, 0) == nome)
                return l;
        return QString();
    };
    // Production: the real names.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.parametros SET identificacao_ambiente_nfce = 1"));
    // The environment is both in the parameters and in this label, so the two are changed
    // together, here and when switching back.
    nfce->lblAmbiente = QStringLiteral("Produção");
    QStringList c = corpo(101);
    EXPECT_EQ(temLinha(c, QStringLiteral("XNOME_E04")), QStringLiteral("XNOME_E04=JOAO DA SILVA"));
    EXPECT_EQ(temLinha(c, QStringLiteral("XPROD_I04")), QStringLiteral("XPROD_I04=PICANHA BOVINA"));
    EXPECT_EQ(temLinha(c, QStringLiteral("TPAMB_B24")), QStringLiteral("TPAMB_B24=1"));

    // A zero CPF: no recipient but the indicator.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.parametros SET identificacao_ambiente_nfce = 2"));
    nfce->lblAmbiente = QStringLiteral("Homologação");
    c = corpo(105);
    // Name and address must vanish together with the zero CPF, since they would describe a
    // recipient without a number.
    for (const char* nome : {"CPF_E03", "CNPJ_E02", "XNOME_E04", "XLGR_E06", "NRO_E07", "XMUN_E11", "FONE_E16"})
        EXPECT_EQ(temLinha(c, QString::fromLatin1(nome)), QString()) << nome;
    EXPECT_EQ(temLinha(c, QStringLiteral("INDIEDEST_E16A")), QStringLiteral("INDIEDEST_E16A=9"));

    // Simple regime: the listed bases only when a CST 900 item is there.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.empresa SET regime_tributario = 1"));
    // Under the simple regime coupon 106 carries a CST 900 item with a base of 40.00, which enters
    // the total. Coupon 107 has no such item, and its total base is written as 0.00.
    EXPECT_EQ(temLinha(corpo(106), QStringLiteral("VBC_W03")), QStringLiteral("VBC_W03=40.00"));
    EXPECT_EQ(temLinha(corpo(107), QStringLiteral("VBC_W03")), QStringLiteral("VBC_W03=0.00"));
    const QStringList item900 = corpo(106);
    // The credit follows from the two lines before it: 17 per cent of 40.00 is 6.80.
    for (const char* linha : {"CSOSN_N12A=900", "ORIG_N11=0", "VBC_N15=40.00", "PCREDSN_N29=17.00", "VCREDICMSSN_N30=6.80"})
        EXPECT_TRUE(item900.contains(QString::fromLatin1(linha))) << linha;
    // The simple-regime code takes the place of the ordinary one; an item with both would
    // contradict itself.
    EXPECT_EQ(temLinha(item900, QStringLiteral("CST_N12")), QString());

    // Intermediary rules not in force yet: no indicator, no intermediary block, no card CNPJ.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.nota_tecnica_vigencia SET data_vigencia = TRUNC(SYSDATE) + 30 "
                                 "WHERE versao IN (1, 1.1)"));
    c = corpo(103);
    for (const char* nome : {"INDINTERMED_B25C", "CNPJ_YA05", "CNPJ_YB02"})
        EXPECT_EQ(temLinha(c, QString::fromLatin1(nome)), QString()) << nome;
    // The part itself has to be missing, not just its fields: an opening line alone would announce
    // an empty block.
    EXPECT_FALSE(c.contains(QStringLiteral("INCLUIRPARTE=YB")));
    // The card's brand does not depend on the postponed rules, so it shows that the card data is
    // still written and just the CNPJ is held back.
    EXPECT_EQ(temLinha(c, QStringLiteral("TBAND_YA06")), QStringLiteral("TBAND_YA06=01"));
}

// A tax number with letters is written whole, never stripped to its digits nor padded into
// another party's number; one of digits only is still padded to 14.
TEST_F(CorpoTX2, ALetteredCnpjIsWrittenWhole)
{
    // In lower case and punctuated. Upper case and without the punctuation it is 9X8Y7Z65000180,
    // already 14 characters, so nothing is padded.
    banco.Execute(QStringLiteral("INSERT INTO talvo_pdv.propriedade_rural (id_propriedade_rural, descricao, cnpj_propriedade, endereco, "
                                 "numero, bairro, cep) VALUES (9, 'FAZENDA BOA VISTA', '9x.8y7.z65/0001-80', 'ESTRADA VICINAL', '5', "
                                 "'ZONA RURAL', '79000-000')"));
    struct Caso {
        const char* nome;
        QStringList sqls;
        const char* campo;
        QString esperado;
    } casos[] = {
        {"the company's", {QStringLiteral("UPDATE talvo_pdv.empresa SET cgc = '12.abc.345/01de-35'")}, "CNPJ_C02",
         QStringLiteral("CNPJ_C02=12ABC34501DE35")},
        {"the company's of digits short of a zero", {QStringLiteral("UPDATE talvo_pdv.empresa SET cgc = '1.234.567/0001-95'")},
         "CNPJ_C02", QStringLiteral("CNPJ_C02=01234567000195")},
        {"a rural property's", {QStringLiteral("UPDATE talvo_pdv.cupom SET id_propriedade_rural = 9 WHERE id_cupom = 101")}, "CNPJ_E02",
         QStringLiteral("CNPJ_E02=9X8Y7Z65000180")},
    };
    // The rows run on the same database and each leaves its change behind. The second one
    // overwrites the lettered number of the first; with 13 digits left after stripping, it gets
    // one zero in front.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString& sql : c.sqls)
            banco.Execute(sql);
        // Starts as null for each row, so a body without the field fails the comparison and does
        // not repeat the previous row's line.
        QString linha;
        for (const QString& l : corpo(101))
            if (l.section(u'=', 0, 0) == QLatin1String(c.campo))
                linha = l;
        EXPECT_EQ(linha, c.esperado);
    }
    // The company's number the terminal's settings give the manager's requests.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.empresa SET cgc = '12.abc.345/01de-35'"));
    // The number is read when the settings are loaded, so the update above reaches this query only
    // through a new call.
    nfce->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oePDV);
    EXPECT_EQ(nfce->Q_Parametros_NFCe_DBE().FieldByName(QStringLiteral("CNPJ"))->AsString(), QStringLiteral("12ABC34501DE35"));
}

// Payment form 1, used by coupon 101, is given a code of the range 16 to 19, and the date from
// which those codes count is moved far ahead.
TEST_F(CorpoTX2, PaymentCodesBeforeTheirDateStopTheBody)
{
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.forma_pagamento SET codigo_forma_pgto_sefaz = '17' WHERE id_forma_pagamento = 1"));
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.nota_tecnica_vigencia SET data_vigencia = TO_DATE('01/02/2099', 'DD/MM/YYYY') "
                                 "WHERE versao = 1 AND modelo_documento = '65' AND ambiente = 'H'"));
    // SilentAbort, not ErroManager: the reason has already been written on the tape, so the caller
    // has nothing more to show.
    EXPECT_THROW(corpo(101), ui::SilentAbort);
    EXPECT_EQ(fita.linhasComEstilo(),
              QStringList{QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia "
                                         "01/02/2099 para o ambiente de Homologação.|0000FF")});
}

// Checks the coupon's own consult reader, which has its own list of texts that mean processing,
// apart from lerRetornoConsulta.
TEST(ConsultaManagerNFCe, FieldsStatusWordsAndTheTextsOfProcessing)
{
    auto descricao = [](const QString& s) { return QStringLiteral("desc ") + s; };
    // Builds all thirteen fields with a fixed key and XML, so that a row needs to give just the
    // three that decide the status.
    auto linha = [](const QString& cstat, const QString& motivo, const QString& situacao) {
        return QStringLiteral("135|50261212345678000195650010000088011100088014|") + cstat + u'|' + motivo + u'|' + situacao
             + QStringLiteral("|S|a@b.com|||8801|1||<![CDATA[<nfeProc/>]]>");
    };
    struct Caso {
        QString cstat, motivo, situacao, esperado;
    };
    // A text that means processing wins over the word, even over AUTORIZADA. "NULL" is weaker and
    // exact in its capitals: it gives P for an empty word or REGISTRADA, but leaves the letters of
    // CANCELADA and DENEGADA alone. Words without a letter of their own pass unchanged.
    const std::vector<Caso> casos{
        {"100", "Autorizado o uso da NF-e", "AUTORIZADA", "A"},
        {"101", "Cancelamento homologado", "cancelada", "C"},
        {"110", "Uso Denegado", "DENEGADA", "G"},
        {"225", "Rejeição: Falha no Schema", "REJEITADA", "D"},
        {"102", "Inutilizado", "INUTILIZADA", "D"},
        {"", "Registrada em contingência", "REGISTRADA", "REGISTRADA"},
        {"", "", "R", "R"},
        {"100", "Lote em processamento", "AUTORIZADA", "P"},
        {"100", "lote EM processamento", "AUTORIZADA", "P"},
        {"", "Uso indevido", "REJEITADA", "P"},
        {"", "Existe NFe ja autorizado", "REJEITADA", "P"},
        {"", "Rejeição: Duplicidade de NF-e", "REJEITADA", "P"},
        {"", "InvalidContentType", "", "P"},
        {"", "Operation timed out", "", "P"},
        {"", "NFC-e nao consta na base de dados da SEFAZ", "", "P"},
        {"", "NFC-e não consta na base de dados da SEFAZ", "", "P"},
        {"", "Documento enviada", "", "P"},
        {"", "Documento enviado", "", "P"},
        {"", "NULL", "", "P"},
        {"", "NULL", "REGISTRADA", "P"},
        {"", "null", "AUTORIZADA", "A"},
        {"", "NULL", "CANCELADA", "C"},
        {"", "NULL", "DENEGADA", "G"},
        {"", "Texto qualquer", "", ""},
    };
    for (const Caso& c : casos) {
        TRetornoManager r;
        InterpretarConsultaManager(linha(c.cstat, c.motivo, c.situacao), r, 101, QStringLiteral("|"), descricao);
        EXPECT_EQ(r.situacao, c.esperado) << c.motivo.toStdString() << " " << c.situacao.toStdString();
        // The look-up gets the final status, after the text has had its say. An empty status
        // leaves the description empty and does not yield the bare prefix.
        EXPECT_EQ(r.descricaoSituacao, c.esperado.isEmpty() ? QString() : QStringLiteral("desc ") + c.esperado);
    }
    TRetornoManager r;
    InterpretarConsultaManager(linha("100", "Autorizado", "AUTORIZADA"), r, 101, QStringLiteral("|"), descricao);
    EXPECT_EQ(r.id_documento, 101);
    EXPECT_EQ(r.protocolo, QStringLiteral("135"));
    EXPECT_EQ(r.chaveAcesso, QStringLiteral("50261212345678000195650010000088011100088014"));
    EXPECT_EQ(r.digitoChaveAcesso, QStringLiteral("4"));
    EXPECT_EQ(r.codigoRetorno, QStringLiteral("100"));
    EXPECT_EQ(r.eMailEnviado, QStringLiteral("S"));
    EXPECT_EQ(r.destinatariosEmail, QStringLiteral("a@b.com"));
    EXPECT_EQ(r.numero_documento, QStringLiteral("8801"));
    EXPECT_EQ(r.serie_documento, QStringLiteral("1"));
    EXPECT_EQ(r.protocoloCancelamento, QString());
    // This reader hands the field on with its CDATA wrapper, while lerRetornoConsulta removes it.
    // The caller has to strip it, for instance with LimparCDATA.
    EXPECT_EQ(r.xmlDestinatario, QStringLiteral("<![CDATA[<nfeProc/>]]>"));

    // Fewer fields: what is missing stays empty and the series takes what is left.
    TRetornoManager curto;
    // Eleven fields: the tenth is the number, and the text after the last delimiter becomes the
    // series. No look-up is passed here or in the next call.
    InterpretarConsultaManager(QStringLiteral("1|2|3|4|AUTORIZADA|6|7|8|9|10|resto sem mais campos"), curto, 5, QStringLiteral("|"));
    EXPECT_EQ(curto.numero_documento, QStringLiteral("10"));
    EXPECT_EQ(curto.serie_documento, QStringLiteral("resto sem mais campos"));
    EXPECT_EQ(curto.protocoloCancelamento, QString());
    EXPECT_EQ(curto.xmlDestinatario, QString());
    TRetornoManager vazio;
    // An empty reply is no error: the fields checked below stay empty.
    InterpretarConsultaManager(QString(), vazio, 5, QStringLiteral("|"));
    EXPECT_EQ(vazio.situacao, QString());
    EXPECT_EQ(vazio.protocolo, QString());
}

// Each row sets a contingency form against a reply. Either the form accepts the reply and rewrites
// status and descriptions, or the ordinary reading stands.
TEST(ContingenciaNFCe, EachFormAndWhatItAccepts)
{
    // The first field, the protocol, is empty in all three replies. K is the key and comes second.
    const QString registrada = QStringLiteral("|K|999|Registrada em contingência|REGISTRADA|N|||||1||");
    const QString recebida = QStringLiteral("|K|124|DPEC RECEBIDO|RECEBIDA|N|||||1||");
    const QString normal = QStringLiteral("|K|100|Autorizado|AUTORIZADA|N|||||1||");
    struct Caso {
        QString forma, retorno;
        bool nfe;
        QString codigo, situacao, descricao, descricaoSituacao, descricaoForma;
    };
    // Form names count letter by letter: "fs-da" is not accepted. FS-DA also needs the contingency
    // text, and DPEC needs its name in the text. OFFLINE turns a registered coupon into R but
    // leaves an authorised one at A, while FSDA turns even an authorised coupon into P. For an
    // NF-e under FSDA the word REGISTRADA is kept.
    const std::vector<Caso> casos{
        {"FS-DA", registrada, false, "999", "REGISTRADA", "NFCe emitida em Contingência FS-DA", "", "FS-DA"},
        {"FS-DA", QStringLiteral("|K|150|Registrada|REGISTRADA|N|||||1||"), false, "150", "REGISTRADA", "Registrada", "", ""},
        {"fs-da", registrada, false, "999", "REGISTRADA", "Registrada em contingência", "", ""},
        {"DPEC", recebida, true, "124", "RECEBIDA", "NFe emitida em Contingência DPEC", "", "DPEC"},
        {"DPEC", QStringLiteral("|K|124|RECEBIDA|RECEBIDA|N|||||1||"), true, "124", "RECEBIDA", "RECEBIDA", "", ""},
        {"OFFLINE", registrada, false, "999", "R", "NFCe emitida em Contingência OFFLINE", "Em Digitação", "OFFLINE"},
        {"OFFLINE", normal, false, "100", "A", "Autorizado", "d A", ""},
        {"FSDA", normal, false, "100", "P", "NFCe emitida em Contingência FSDA", "Processamento", "FSDA"},
        {"FSDA", registrada, true, "999", "REGISTRADA", "NFe emitida em Contingência FSDA", "", "FSDA"},
        {"Contingencia Offline", normal, false, "100", "P", "NFCe emitida em Contingência Contingencia Offline", "Processamento",
         "Contingencia Offline"},
        {"Normal", normal, false, "100", "A", "Autorizado", "d A", ""},
    };
    for (const Caso& c : casos) {
        TRetornoManager r;
        // Unlike lerRetornoConsulta, this function starts from an empty result: the receipt set
        // here has to be gone afterwards.
        r.recibo = QStringLiteral("antes");
        // The look-up answers for A alone, so a description such as "Em Digitação" or
        // "Processamento" in the table must come from the contingency rule itself.
        tratarRetornoContingencia(QStringLiteral("K"), c.retorno, 7, c.nfe, c.forma, r, QStringLiteral("|"),
                                  [](const QString& s) { return s == QLatin1String("A") ? QStringLiteral("d A") : QString(); });
        const std::string nome = (c.forma + " " + c.retorno).toStdString();
        EXPECT_EQ(r.codigoRetorno, c.codigo) << nome;
        EXPECT_EQ(r.situacao, c.situacao) << nome;
        EXPECT_EQ(r.descricaoRetorno, c.descricao) << nome;
        EXPECT_EQ(r.descricaoSituacao, c.descricaoSituacao) << nome;
        EXPECT_EQ(r.descricaoFormaEmissao, c.descricaoForma) << nome;
        EXPECT_EQ(r.id_documento, 7);
        EXPECT_EQ(r.recibo, QString()) << nome;
    }
}

// The function raises the third field of the reply or stays quiet. The second part covers the
// readers for the cancellation and voiding replies.
TEST(RejeicaoNFCe, WhatRaisesAndItsText)
{
    struct Caso {
        QString retorno, erro; // empty erro: quiet
    };
    // EXCEPTION has to be in capitals, while the word for rejection counts in any letter case,
    // with or without its accents. Code 102 raises too, although it confirms a voiding;
    // InutilizarNFCe relies on that to show the text. Code 101 is quiet.
    const std::vector<Caso> casos{
        {QStringLiteral("EXCEPTION|EspdManException|Falha ao comunicar"), QStringLiteral("Falha ao comunicar")},
        {QStringLiteral("123|102|Inutilização de número homologado"), QStringLiteral("Inutilização de número homologado")},
        {QStringLiteral("0|215|Rejeicao: Falha no schema"), QStringLiteral("Rejeicao: Falha no schema")},
        {QStringLiteral("0|999|rejeição: texto em minúsculas"), QStringLiteral("rejeição: texto em minúsculas")},
        {QStringLiteral("0|999|REJEIÇÃO: EM MAIÚSCULAS"), QStringLiteral("REJEIÇÃO: EM MAIÚSCULAS")},
        {QStringLiteral("Exception|x|y"), QString()},
        {QStringLiteral("135|101|Cancelamento homologado"), QString()},
    };
    for (const Caso& c : casos) {
        try {
            validaRejeicaoNFCe(c.retorno, QStringLiteral("|"));
            // Reached only when nothing was raised, which is right just for rows with an empty
            // text. A raise in such a row fails in the handler, because its text is not empty.
            EXPECT_TRUE(c.erro.isEmpty()) << c.retorno.toStdString();
        } catch (const ErroManager& e) {
            EXPECT_EQ(e.texto(), c.erro) << c.retorno.toStdString();
        }
    }
    // Split at the first two delimiters only, so a vertical bar inside the description stays part
    // of it.
    const TRetornoManager cancel = lerRetornoCancelamentoNFCe(QStringLiteral("135260000000099|135|Evento registrado | vinculado"), QStringLiteral("|"));
    EXPECT_EQ(cancel.protocoloCancelamento, QStringLiteral("135260000000099"));
    EXPECT_EQ(cancel.codigoRetorno, QStringLiteral("135"));
    EXPECT_EQ(cancel.descricaoRetorno, QStringLiteral("Evento registrado | vinculado"));
    TRetornoManager inut;
    lerRetornoInutilizacaoNFCe(QStringLiteral("150000|102|Homologado"), inut, QStringLiteral("|"));
    EXPECT_EQ(inut.protocolo, QStringLiteral("150000"));
    EXPECT_EQ(inut.codigoRetorno, QStringLiteral("102"));
    EXPECT_EQ(inut.descricaoRetorno, QStringLiteral("Homologado"));
}

// The opening mark is nine characters long and is found in any letter case. A closing mark goes
// with it, also when a line-delimiter word stands before it. Text without the opening mark is
// returned as it is.
TEST(CDATA, TheWrapperGoes)
{
    const std::vector<std::pair<QString, QString>> casos{
        {QStringLiteral("<![CDATA[<nfeProc/>\\\\linedelimiter]]>"), QStringLiteral("<nfeProc/>")},
        {QStringLiteral("<![CDATA[<nfeProc/>]]>"), QStringLiteral("<nfeProc/>")},
        {QStringLiteral("<![cdata[<nfeProc/>]]>"), QStringLiteral("<nfeProc/>")},
        // Not at the start but in the text: the first nine characters go all the same.
        {QStringLiteral("123456789<![CDATA[<a/>]]>"), QStringLiteral("<![CDATA[<a/>")},
        {QStringLiteral("<nfeProc/>"), QStringLiteral("<nfeProc/>")},
        {QString(), QString()},
    };
    for (const auto& [entrada, saida] : casos)
        EXPECT_EQ(LimparCDATA(entrada), saida) << entrada.toStdString();
}

namespace {

// The coupons against the fake manager, the terminal's print form chosen per test.
class EnvioNFCe : public CorpoTX2 {
protected:
    // Points the terminal at the fake's port and loads the settings again, since the base class
    // has already loaded them with the old port.
    void SetUp() override
    {
        CorpoTX2::SetUp();
        banco.Execute(QStringLiteral("UPDATE talvo_pdv.parametros SET edoc_porta = '%1'").arg(fake.porta()));
        nfce->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oePDV);
        // PDF and XML files are written here, named after the coupon's key, and the folder
        // disappears with the fixture.
        nfce->pastaTemporaria = pasta.path();
        // Opening and printing are replaced by lists, so no program starts and a test can tell the
        // two apart. True reports success to the caller.
        nfce->abrirArquivo = [this](const QString& f) {
            abertos << f;
            return true;
        };
        nfce->imprimirArquivo = [this](const QString& f) {
            impressos << f;
            return true;
        };
    }

    // Changes the print form and the printer of all terminals and reloads the settings. An empty
    // printer name becomes SQL NULL without quotes, which is not the same as an empty name in
    // quotes.
    void formaImpressao(const QString& forma, const QString& impressora = QStringLiteral("BALCAO"))
    {
        banco.Execute(QStringLiteral("UPDATE talvo_pdv.pdv SET forma_impressao = '%1', nfce_impressora = %2")
                          .arg(forma, impressora.isEmpty() ? QStringLiteral("NULL") : u'\'' + impressora + u'\''));
        nfce->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oePDV);
    }

    QString situacao(double id)
    {
        // A coupon that does not exist gives an empty text, not an error.
        return linhas(QStringLiteral("SELECT situacao FROM talvo_pdv.cupom WHERE id_cupom = %1").arg(id)).value(0);
    }

    // The manager's paths asked, in order, without the query.
    QStringList caminhos()
    {
        QStringList r;
        for (const auto& q : fake.servidor().requests())
            r << QString::fromStdString(q.method + " " + q.path);
        return r;
    }

    // A reason is filled in by default, because a contingency send without one is stopped before
    // any request. Tests of that rule pass blanks.
    static TFormaEmissao forma(qint16 codigo, const QString& descricao, const QString& motivo = QStringLiteral("Sem internet na loja"))
    {
        TFormaEmissao f;
        f.codigo = codigo;
        f.descricao = descricao;
        f.MotivoContingencia = motivo;
        return f;
    }

    FakeEdocManager fake;
    QTemporaryDir pasta;
    QStringList abertos, impressos;
    // Message boxes are answered from a list that a test fills beforehand, and the texts shown are
    // kept for comparison.
    ui::testing::ScriptedAnswerer respostas;
};

// The keys that coupons 101 and 102 get in a normal send: numbers 8801 and 8802, with 1 at
// position 35. Tests prepare the fake's answer under them before the coupon is sent, so they have
// to match what NFCeEdoc builds.
const QString K101 = QStringLiteral("50261212345678000195650010000088011100088014");
const QString K102 = QStringLiteral("50261212345678000195650010000088021100088020");

} // namespace

// The full path of a normal send: batch, consult, stored results, printing. It checks the row, the
// tape, the printed file and the order of the requests.
TEST_F(EnvioNFCe, AnAuthorisedCouponIsStoredAndPrinted)
{
    formaImpressao(QStringLiteral("L"));
    // A normal form needs no contingency reason, so it is passed empty here.
    EXPECT_TRUE(nfce->EnviarNFCe(101, &fita, forma(1, QStringLiteral("Normal"), QString()), TTipoEnvioNFCe::teNFCE));
    EXPECT_EQ(situacao(101), QStringLiteral("A"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT chave_acesso, numero_protocolo, TO_CHAR(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS') "
                                    "FROM talvo_pdv.cupom WHERE id_cupom = 101")),
              QStringList{K101 + QStringLiteral("|1") + K101.mid(25, 14) + QStringLiteral("|18/12/2026 10:15:00")});
    // The batch as stored, the authority's XML without its wrapper, the consult reply.
    const QString tx2 = linhas(QStringLiteral("SELECT txt2 FROM talvo_pdv.cupom WHERE id_cupom = 101")).value(0);
    // The stored batch has its two head lines in front, with number 1 as the first one taken in
    // this database.
    EXPECT_TRUE(tx2.startsWith(QStringLiteral("Formato=tx2\r\nNumLote=1\r\nINCLUIR\r\n"))) << tx2.left(60).toStdString();
    EXPECT_TRUE(tx2.endsWith(QStringLiteral("SALVAR\r\n")));
    const QString xml = linhas(QStringLiteral("SELECT xml_sefaz FROM talvo_pdv.cupom WHERE id_cupom = 101")).value(0);
    // The XML begins with its own root element and not with the CDATA mark that the consult sends
    // around it.
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<nfeProc"))) << xml.left(40).toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("]]>")));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT retorno_sefaz FROM talvo_pdv.cupom WHERE id_cupom = 101")).value(0).contains(QStringLiteral("AUTORIZADA")));
    EXPECT_TRUE(fita.linhasComEstilo().contains(QStringLiteral("      Autorizado o uso da NFCe|008000*")));
    EXPECT_EQ(impressos, QStringList{pasta.filePath(K101 + QStringLiteral(".pdf"))});
    // The numbering setting is asked before the batch goes out, because a manager that numbers by
    // itself must not get a coupon. The consult follows the send even on success, and the PDF
    // takes two requests: one for its address and one for the file.
    EXPECT_EQ(caminhos(), (QStringList{QStringLiteral("GET /ManagerAPIWeb/nfce/modo"), QStringLiteral("POST /ManagerAPIWeb/nfce/envia"),
                                       QStringLiteral("GET /ManagerAPIWeb/nfce/consulta"), QStringLiteral("GET /ManagerAPIWeb/nfce/imprime"),
                                       QStringLiteral("GET /arquivos/") + K101 + QStringLiteral(".pdf")}));
    // The coupon's log: the point-of-sale screen's lines up to the last but one.
    QTextDocument log;
    // The log is stored as RTF and is one line behind the screen, so the check looks for an early
    // line and not for the last.
    ui::rtf::read(linhas(QStringLiteral("SELECT log_operacao_venda FROM talvo_pdv.cupom WHERE id_cupom = 101")).value(0).toLatin1(), log);
    EXPECT_TRUE(log.toPlainText().contains(QStringLiteral("   Início do Envio da NFCe a SEFAZ")));
    EXPECT_FALSE(nfce->exceptionStandBy);
}

// The same coupon is sent under several contingency forms, with the manager's word fixed in
// advance. Status, line colour and printing have to go together.
TEST_F(EnvioNFCe, ContingencyRepliesAreAcceptedAndPrinted)
{
    formaImpressao(QStringLiteral("L"));
    // The terminal made an off-line contingency key (9 at position 35).
    const QString chave = QStringLiteral("50261212345678000195650010000088019100088010");
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET chave_acesso = '%1' WHERE id_cupom = 101").arg(chave));
    struct Caso {
        QString forma, palavra, situacao, linha;
        bool impresso;
    };
    // SVC has no text of its own and shows the manager's reason. Under OFFLINE and FSDA a
    // registered coupon is accepted and keeps D, so that it can be sent again later.
    const std::vector<Caso> casos{
        {"FSDA", "REGISTRADA", "D", "      NFCe emitida em Contingência FSDA|008000*", true},
        {"OFFLINE", "REGISTRADA", "D", "      NFCe emitida em Contingência OFFLINE|008000*", true},
        {"SVC", "ENVIADA", "D", "      Emitida em contingência|008000*", true},
        // FSDA takes any other word as still processing: red, and the coupon waits in P.
        {"FSDA", "ENVIADA", "P", "      NFCe emitida em Contingência FSDA|0000FF*", false},
    };
    for (const Caso& c : casos) {
        // Only a coupon in D may be sent, and a row may leave another status behind.
        banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'D' WHERE id_cupom = 101"));
        DocumentoManager d;
        d.situacao = c.palavra;
        d.cstat = QStringLiteral("999");
        d.motivo = QStringLiteral("Emitida em contingência");
        // Filed under the coupon's key before the send, so that the consult after the send finds
        // this word.
        fake.definir(chave, d);
        impressos.clear();
        FitaDocumento f;
        const std::string nome = (c.forma + " " + c.palavra).toStdString();
        // True for the waiting row as well: in contingency the sale may go on whatever the status
        // is.
        EXPECT_TRUE(nfce->EnviarNFCe(101, &f, forma(9, c.forma), TTipoEnvioNFCe::teNFCE)) << nome;
        EXPECT_EQ(situacao(101), c.situacao) << nome;
        EXPECT_TRUE(f.linhasComEstilo().contains(c.linha)) << nome << "\n" << f.linhasComEstilo().join(u'\n').toStdString();
        EXPECT_EQ(impressos, c.impresso ? QStringList{pasta.filePath(chave + QStringLiteral(".pdf"))} : QStringList()) << nome;
    }
}

// Three ways a coupon does not become authorised: denied by the authority, stopped by the checks
// before the send, and refused because the manager numbers by itself.
TEST_F(EnvioNFCe, DeniedRefusedAndNotSentCoupons)
{
    // Denied: written as authorised, then G; red line, no print, and the caller may go on.
    DocumentoManager negada;
    negada.situacao = QStringLiteral("DENEGADA");
    negada.cstat = QStringLiteral("302");
    negada.motivo = QStringLiteral("Uso Denegado: Irregularidade fiscal do destinatário");
    fake.definir(K101, negada);
    // A denial is final, so the send counts as finished and returns true; neither the status nor
    // the print list reads as success.
    EXPECT_TRUE(nfce->EnviarNFCe(101, &fita, forma(1, QStringLiteral("Normal")), TTipoEnvioNFCe::teNFCE));
    EXPECT_EQ(situacao(101), QStringLiteral("G"));
    EXPECT_TRUE(fita.linhasComEstilo().contains(QStringLiteral("      Uso Denegado: Irregularidade fiscal do destinatário|0000FF*")));
    EXPECT_TRUE(impressos.isEmpty());

    // A coupon that is not in D, and a contingency without its motive: warnings, nothing sent.
    fake.servidor().clearRequests();
    // Two answers for a single call: the first warning does not end the checks, so the wrong
    // status and the missing reason are both reported.
    respostas.answerMessage(ui::mrOk);
    respostas.answerMessage(ui::mrOk);
    // The coupon is in G after the denial above, and the reason consists of blanks, which count as
    // none.
    EXPECT_FALSE(nfce->EnviarNFCe(101, &fita, forma(9, QStringLiteral("FSDA"), QStringLiteral("  ")), TTipoEnvioNFCe::teNFCE));
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Atenção! Somente é permitido enviar NFCe em Digitação!\r"
                                                           "Utilize o botão resolver caso tenha NFCe em Processamento."));
    EXPECT_EQ(respostas.messages()[1].text, QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
    EXPECT_EQ(caminhos(), QStringList());

    // The manager numbers NFC-e itself: refused, the coupon keeps D.
    fake.setNumeracaoAutomatica(true);
    FitaDocumento f;
    EXPECT_FALSE(nfce->EnviarNFCe(102, &f, forma(1, QStringLiteral("Normal")), TTipoEnvioNFCe::teNFCE));
    EXPECT_EQ(situacao(102), QStringLiteral("D"));
    EXPECT_TRUE(f.linhasComEstilo().contains(QStringLiteral("   Atenção! Operação não permitida!\r    O ducumento NFC-e está com numeração\r"
                                                            "      automática ativa no ManagerEdoc.|0000FF*"))
                || f.documento().toPlainText().contains(QStringLiteral("Atenção! Operação não permitida!")));
    // The refusal comes from asking for the setting, so the batch itself must never have left.
    EXPECT_FALSE(caminhos().contains(QStringLiteral("POST /ManagerAPIWeb/nfce/envia")));
    // A contingency form counts as done whatever the status.
    EXPECT_TRUE(nfce->EnviarNFCe(102, &f, forma(9, QStringLiteral("FSDA")), TTipoEnvioNFCe::teNFCE));
}

// Three parts: a stand-by answer to the send, a coupon that fails the schema, and what is added to
// a batch whose key belongs to another form.
TEST_F(EnvioNFCe, StandBySchemaFailureAndTheOfflineKey)
{
    fake.excecao(QStringLiteral("/ManagerAPIWeb/nfce/envia"), QStringLiteral("EspdManNFCeStandByException"),
                 QStringLiteral("Manager em stand-by"));
    EXPECT_FALSE(nfce->EnviarNFCe(101, &fita, forma(1, QStringLiteral("Normal")), TTipoEnvioNFCe::teNFCE));
    // The flag tells the caller that the manager itself is not available, which the plain false of
    // the send does not say.
    EXPECT_TRUE(nfce->exceptionStandBy);
    EXPECT_TRUE(fita.linhasComEstilo().contains(QStringLiteral("      EspdManNFCeStandByException Manager em stand-by|0000FF*")))
        << fita.linhasComEstilo().join(u'\n').toStdString();

    // A coupon the authority's schema refuses: discarded at the manager, back in D, red line.
    FakeEdocManager outro;
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.parametros SET edoc_porta = '%1'").arg(outro.porta()));
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'D' WHERE id_cupom = 102"));
    // An operation code that the schema does not take, so the failure comes from the manager's
    // check of the XML and not from the checks before the send.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom_item SET codigo_natureza_operacao = '9999' WHERE id_cupom = 102"));
    nfce->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oePDV);
    FitaDocumento f;
    EXPECT_FALSE(nfce->EnviarNFCe(102, &f, forma(1, QStringLiteral("Normal")), TTipoEnvioNFCe::teNFCE));
    EXPECT_EQ(situacao(102), QStringLiteral("D"));
    // The refused coupon has to be discarded at the manager as well; otherwise the next consult
    // would find the old rejection under the same key.
    EXPECT_EQ(outro.descartadas(), QStringList{K102});
    EXPECT_TRUE(f.linhasComEstilo().contains(QStringLiteral("      Rejeição: Falha no Schema XML da NFe|0000FF*")));

    // A key made for off-line contingency goes unchanged in another form.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'D', chave_acesso = '%1' WHERE id_cupom = 101")
                      .arg(QStringLiteral("50261212345678000195650010000088019100088010")));
    TRetornoManager r;
    // Called directly, without the checks and the consult that EnviarNFCe puts around it, since
    // only the text of the batch matters here.
    nfce->EnviarLoteNFCe(&f, forma(1, QStringLiteral("Normal")), TTipoEnvioNFCe::teNFCE, 101, r);
    // The key carries 9 at position 35 but the form is 1. The extra line after SALVAR tells the
    // manager not to object to that; the same key with form 9 below goes without it.
    EXPECT_TRUE(linhas(QStringLiteral("SELECT txt2 FROM talvo_pdv.cupom WHERE id_cupom = 101")).value(0).endsWith(QStringLiteral("SALVAR\r\nignorarmodo=true\r\n")));
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'D' WHERE id_cupom = 101"));
    nfce->EnviarLoteNFCe(&f, forma(9, QStringLiteral("FSDA")), TTipoEnvioNFCe::teNFCE, 101, r);
    EXPECT_TRUE(linhas(QStringLiteral("SELECT txt2 FROM talvo_pdv.cupom WHERE id_cupom = 101")).value(0).endsWith(QStringLiteral("SALVAR\r\n")));
}

// Resolving asks the manager to settle a coupon left in processing. The parts go from a coupon
// that cannot be resolved to a manager that does not answer.
TEST_F(EnvioNFCe, ResolveAndItsFailures)
{
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'P' WHERE id_cupom IN (101, 102)"));
    // Cancelled at the manager: only the refusal.
    DocumentoManager cancelada;
    cancelada.situacao = QStringLiteral("CANCELADA");
    fake.definir(K101, cancelada);
    // The manager's status is looked at first. A cancelled coupon gives an empty result and no
    // resolve request, and the local row stays in P.
    EXPECT_EQ(nfce->ResolverNFCe(101, K101, &fita, TTipoEnvioNFCe::teNFCE), QString());
    EXPECT_TRUE(fita.documento().toPlainText().contains(
        QStringLiteral("   Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido podem ser resolvidos!")));
    EXPECT_EQ(fake.resolvidas(), QStringList());
    EXPECT_EQ(situacao(101), QStringLiteral("P"));

    // Sent in contingency, authorised by the resolve.
    DocumentoManager enviada;
    enviada.situacao = QStringLiteral("ENVIADA");
    enviada.motivo = QStringLiteral("Aguardando");
    // The status the fake gives the document once the resolve request arrives. Until then a
    // consult finds ENVIADA.
    enviada.aposResolver = QStringLiteral("AUTORIZADA");
    fake.definir(K102, enviada);
    // The return value is the manager's own answer. The new status A in the row comes from what
    // the manager holds afterwards.
    EXPECT_EQ(nfce->ResolverNFCe(102, K102, &fita, TTipoEnvioNFCe::teNFCE), QStringLiteral("Resolvido: situacao AUTORIZADA"));
    EXPECT_EQ(situacao(102), QStringLiteral("A"));

    // The manager in contingency: no discard, the coupon goes back to D.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'P' WHERE id_cupom = 102"));
    enviada.aposResolver.clear();
    fake.definir(K102, enviada);
    fake.excecao(QStringLiteral("/ManagerAPIWeb/nfce/resolve"), QStringLiteral("EspdManException"),
                 QStringLiteral("O ManagerEdoc está em modo de contingência"));
    // The failure text speaks of contingency, so the coupon may be sent again and must not be
    // discarded at the manager.
    nfce->ResolverNFCe(102, K102, &fita, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(situacao(102), QStringLiteral("D"));
    EXPECT_EQ(fake.descartadas(), QStringList());
    EXPECT_FALSE(nfce->exceptionStandBy);

    // Any other exception: discarded there and D.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'P' WHERE id_cupom = 102"));
    fake.excecao(QStringLiteral("/ManagerAPIWeb/nfce/resolve"), QStringLiteral("EspdManException"), QStringLiteral("Falha"));
    // The same exception class with another text: the coupon returns to D as well, but this time
    // it is discarded at the manager.
    nfce->ResolverNFCe(102, K102, &fita, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(situacao(102), QStringLiteral("D"));
    EXPECT_EQ(fake.descartadas(), QStringList{K102});

    // No answer at all: the coupon waits in P with a red line, nothing discarded.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'P' WHERE id_cupom = 102"));
    FakeEdocManager mudo;
    mudo.definir(K102, enviada);
    // Far longer than the limit set below, so the client gives up first. After silence nobody
    // knows what the manager did, which is why the coupon stays in P and nothing is discarded.
    mudo.atraso(QStringLiteral("/ManagerAPIWeb/nfce/resolve"), 20000);
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.parametros SET edoc_porta = '%1'").arg(mudo.porta()));
    nfce->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oePDV);
    // Set after the settings are loaded, on the manager object that NFCeEdoc uses.
    nfce->manager().tempoTotalMs = 1500;
    FitaDocumento f;
    nfce->ResolverNFCe(102, K102, &f, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(situacao(102), QStringLiteral("P"));
    EXPECT_EQ(mudo.descartadas(), QStringList());
    // The text of the line comes from the transport, so just its colour and weight are looked for.
    bool vermelha = false;
    for (const QString& l : f.linhasComEstilo())
        vermelha = vermelha || l.endsWith(QStringLiteral("|0000FF*"));
    EXPECT_TRUE(vermelha) << f.linhasComEstilo().join(u'\n').toStdString();
}

// A resend consults first and then follows the manager: it takes over an authorisation or a
// cancellation, and sends again only if the manager does not know the coupon.
TEST_F(EnvioNFCe, ResendReconcilesWithTheManager)
{
    const TFormaEmissao normal = forma(1, QStringLiteral("Normal"));
    // Authorised there, P here: the coupon is brought up to date.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'P' WHERE id_cupom = 101"));
    // An untouched DocumentoManager counts as authorised, here and in the other tests that define
    // one without changing it.
    fake.definir(K101, DocumentoManager{});
    EXPECT_TRUE(nfce->ReenviarNFCe(101, &fita, normal, QStringLiteral("CAIXA"), TTipoEnvioNFCe::teNFCE, 0));
    EXPECT_EQ(situacao(101), QStringLiteral("A"));
    EXPECT_TRUE(fita.documento().toPlainText().contains(QStringLiteral("   Atualização realizada!\n   Autorizado o uso da NFCe")));
    // Already authorised on both sides: nothing logged.
    FitaDocumento quieta;
    // A new tape, so that its being empty shows that agreement on both sides writes nothing.
    EXPECT_TRUE(nfce->ReenviarNFCe(101, &quieta, normal, QStringLiteral("CAIXA"), TTipoEnvioNFCe::teNFCE, 0));
    EXPECT_TRUE(quieta.documento().isEmpty());

    // Cancelled there: cancelled here, with the manager's date.
    DocumentoManager cancelada;
    cancelada.situacao = QStringLiteral("CANCELADA");
    fake.definir(K101, cancelada);
    // False, because a cancelled coupon is no successful sale. The date is the manager's, while
    // the user comes from the call and the reason is a fixed text.
    EXPECT_FALSE(nfce->ReenviarNFCe(101, &fita, normal, QStringLiteral("CAIXA"), TTipoEnvioNFCe::teNFCE, 0));
    EXPECT_EQ(linhas(QStringLiteral("SELECT situacao, TO_CHAR(cancelamento_data, 'DD/MM/YYYY HH24:MI:SS'), cancelamento_motivo, "
                                    "cancelamento_user, situacao_ws_offline FROM talvo_pdv.cupom WHERE id_cupom = 101")),
              QStringList{QStringLiteral("C|18/12/2026 11:00:00|Cancelamento da NFCe|CAIXA|P")});

    // Unknown there: a coupon marked "I" and not ignored becomes B; another one is sent again.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'I', situacao_cupom_ignorado = 'N' WHERE id_cupom = 102"));
    FitaDocumento f;
    EXPECT_FALSE(nfce->ReenviarNFCe(102, &f, normal, QStringLiteral("CAIXA"), TTipoEnvioNFCe::teNFCE, 0));
    EXPECT_EQ(situacao(102), QStringLiteral("B"));
    EXPECT_TRUE(f.documento().toPlainText().contains(QStringLiteral("   Documento Não encontrado. Cupom foi ANULADA")));
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'P' WHERE id_cupom = 102"));
    EXPECT_TRUE(nfce->ReenviarNFCe(102, &f, normal, QStringLiteral("CAIXA"), TTipoEnvioNFCe::teNFCE, 0));
    EXPECT_EQ(situacao(102), QStringLiteral("A"));
    // One batch after all the calls: the earlier ones were settled by the consult, and only the
    // coupon in P was sent.
    EXPECT_EQ(fake.lotes().size(), 1);
}

// Runs the print forms E, L and P for an original (I) and a reprint (R) and compares the requests
// as sent.
TEST_F(EnvioNFCe, PrintFormAndKind)
{
    struct Caso {
        QString forma, impressora, tipo;
        QStringList pedidos; // method and target of each request
        int impressos;
    };
    const QString k = K101;
    // Forms E and P ask for nothing on the original, just on a reprint. Form L fetches the PDF
    // both times and prints it here. A reprint under E or L carries the second-copy text, and
    // without a printer name the printer field is left out entirely, not sent empty.
    const std::vector<Caso> casos{
        {"E", "BALCAO", "I", {}, 0},
        {"E", "BALCAO", "R",
         {"GET /ManagerAPIWeb/nfce/imprime?ChaveNota=" + k + "&Url=0&ModoImpressao=impressora&Impressora=BALCAO&quantidade=1&TextoLivre=SEGUNDA%20VIA"}, 0},
        {"E", "", "R", {"GET /ManagerAPIWeb/nfce/imprime?ChaveNota=" + k + "&Url=0&ModoImpressao=impressora&quantidade=1&TextoLivre=SEGUNDA%20VIA"}, 0},
        {"L", "", "I", {"GET /ManagerAPIWeb/nfce/imprime?chavenota=" + k + "&url=1", "GET /arquivos/" + k + ".pdf"}, 1},
        {"L", "", "R", {"GET /ManagerAPIWeb/nfce/imprime?chavenota=" + k + "&url=1&TextoLivre=SEGUNDA%20VIA", "GET /arquivos/" + k + ".pdf"}, 1},
        {"P", "", "I", {}, 0},
        {"P", "", "R", {"POST /ManagerAPIWeb/printmanager"}, 0},
    };
    for (const Caso& c : casos) {
        formaImpressao(c.forma, c.impressora);
        fake.servidor().clearRequests();
        impressos.clear();
        nfce->ImprimirNFe_NFCeManagerEdoc(QStringLiteral("101"), k, TTipoEnvioNFCe::teNFCE, c.tipo);
        QStringList pedidos;
        for (const auto& r : fake.servidor().requests())
            pedidos << QString::fromStdString(r.method + " " + r.target);
        EXPECT_EQ(pedidos, c.pedidos) << c.forma.toStdString() << c.tipo.toStdString();
        EXPECT_EQ(impressos.size(), c.impressos) << c.forma.toStdString() << c.tipo.toStdString();
        // The body is sent escaped and is decoded for the comparison. Company number and group
        // come from the terminal's settings.
        if (c.forma == QLatin1String("P") && c.tipo == QLatin1String("R"))
            EXPECT_EQ(QUrl::fromPercentEncoding(QByteArray::fromStdString(fake.servidor().lastRequest().body)),
                      QStringLiteral("chave=") + k + QStringLiteral("\r\nVisao=TspdNFCe\r\nsincronizadopm=0\r\ncnpj=12345678000195\r\ngrupo=LOJA\r\n"));
    }
    // The preview opens the NF-e path's PDF.
    fake.servidor().clearRequests();
    nfce->PreviewNFCe(k, &fita);
    // The preview lands in the list of opened files, so it is shown and not printed, whatever
    // print form the last row left.
    EXPECT_EQ(abertos, QStringList{pasta.filePath(k + QStringLiteral(".pdf"))});
    // Nothing for an empty key; a key that is no key names no file.
    fake.servidor().clearRequests();
    // A key of blanks is quietly ignored. The next call has text that is not a key; since a key
    // becomes a file name, that raises before any request or file.
    nfce->ImprimirNFe_NFCeManagerEdoc(QString(), QStringLiteral("  "), TTipoEnvioNFCe::teNFCE, QStringLiteral("R"));
    EXPECT_THROW(nfce->ImprimirNFe_NFCeManagerEdoc(QString(), QStringLiteral("../../etc/passwd"), TTipoEnvioNFCe::TeNFE, QStringLiteral("I")),
                 ErroManager);
    EXPECT_EQ(fake.servidor().requestCount(), 0u);
}

// The manager answers a print request with an address to fetch. The two cases cover where it may
// point and what must come back from it.
TEST_F(EnvioNFCe, PdfAddressesOnlyFromTheManagersHost)
{
    formaImpressao(QStringLiteral("L"));
    // Another host than the configured manager: an error, although the manager itself named it.
    fake.servidor().on("GET", "/ManagerAPIWeb/nfce/imprime", FakeReply::text(200, "http://192.0.2.1/x.pdf"));
    EXPECT_THROW(nfce->ImprimirNFe_NFCeManagerEdoc(QString(), K101, TTipoEnvioNFCe::teNFCE, QStringLiteral("I")), ErroManager);
    // The right host this time, but what is there is the status text and not a PDF.
    fake.servidor().on("GET", "/ManagerAPIWeb/nfce/imprime",
                       FakeReply::text(200, fake.servidor().baseUrl() + "/ManagerAPIWeb/nfce/status"));
    EXPECT_THROW(nfce->ImprimirNFe_NFCeManagerEdoc(QString(), K101, TTipoEnvioNFCe::teNFCE, QStringLiteral("I")), ErroManager);
    EXPECT_TRUE(impressos.isEmpty());
    // No file may be left under the key's name, or a later step could take it for the printed
    // coupon.
    EXPECT_FALSE(QFile::exists(pasta.filePath(K101 + QStringLiteral(".pdf"))));
}

// Covers the e-mail request with its failure, and fetching the XML of a coupon that is unknown and
// then of one that is authorised.
TEST_F(EnvioNFCe, EmailAndXmlRecovery)
{
    nfce->EnviarEmailNFCe(101, QStringLiteral("joao@exemplo.com.br"), K101, &fita, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(fake.servidor().lastRequest().path, "/ManagerAPIWeb/nfce/email");
    EXPECT_EQ(QUrl::fromPercentEncoding(QByteArray::fromStdString(fake.servidor().lastRequest().body)),
              QStringLiteral("EmailDestinatario=joao@exemplo.com.br\r\nChaveNota=") + K101 + QStringLiteral("\r\n"));
    EXPECT_TRUE(fita.documento().toPlainText().contains(QStringLiteral("      E-mail enviado com sucesso\n      E-mail enviado para: joao@exemplo.com.br")));
    fake.excecao(QStringLiteral("/ManagerAPIWeb/nfce/email"), QStringLiteral("EspdManException"), QStringLiteral("SMTP fora"));
    FitaDocumento falha;
    // The error reaches the caller, but the tape still gets its closing rule first, so the block
    // is complete on failure too.
    EXPECT_THROW(nfce->EnviarEmailNFCe(101, QStringLiteral("a@b.c"), K101, &falha, TTipoEnvioNFCe::teNFCE), ErroManager);
    EXPECT_TRUE(falha.documento().toPlainText().endsWith(QStringLiteral("      E-mail enviado para: a@b.c\n   ----------------------------------------")));

    // Not authorised there: no file.
    FitaDocumento x;
    nfce->RecuperarXMLNFCe(K101, &x, 101, TTipoEnvioNFCe::teNFCE);
    EXPECT_TRUE(x.documento().toPlainText().contains(QStringLiteral("     Não foi possível recuperar o xml.")));
    EXPECT_FALSE(QFile::exists(pasta.filePath(K101 + QStringLiteral(".xml"))));
    // Authorised: saved and, on Yes, opened.
    fake.definir(K101, DocumentoManager{});
    // The answer to the question whether to open the file. It is queued only now because the
    // attempt without a document must not ask anything.
    respostas.answerMessage(ui::mrYes);
    nfce->RecuperarXMLNFCe(K101, &x, 101, TTipoEnvioNFCe::teNFCE);
    QFile f(pasta.filePath(K101 + QStringLiteral(".xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("<nfeProc"));
    // One message after both attempts, which proves that the first one stayed silent.
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Deseja visualizar o arquivo XML referente ao cupom nº 101?"));
    EXPECT_EQ(abertos, QStringList{pasta.filePath(K101 + QStringLiteral(".xml"))});
}

// Checks the single writes and look-ups that the sending flow is made of, each on its own rows.
TEST_F(EnvioNFCe, CouponRecords)
{
    // The emission date follows the send only in the coupon's own month, before authorisation.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET data_emissao = ADD_MONTHS(TRUNC(SYSDATE), -1) WHERE id_cupom = 101"));
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET data_emissao = TRUNC(SYSDATE) WHERE id_cupom IN (102, 103)"));
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET data_autorizacao = SYSDATE WHERE id_cupom = 103"));
    for (double id : {101, 102, 103})
        nfce->atualizarDataEmissaoCupom(id);
    // Coupon 101 is from last month and 103 is already authorised, so both keep their date. Coupon
    // 102 moves from midnight to the current time.
    EXPECT_EQ(linhas(QStringLiteral("SELECT id_cupom, CASE WHEN data_emissao = ADD_MONTHS(TRUNC(SYSDATE), -1) THEN 'mes anterior' "
                                    "WHEN data_emissao = TRUNC(SYSDATE) THEN 'hoje 00:00' ELSE 'agora' END FROM talvo_pdv.cupom "
                                    "WHERE id_cupom IN (101, 102, 103) ORDER BY 1")),
              (QStringList{QStringLiteral("101|mes anterior"), QStringLiteral("102|agora"), QStringLiteral("103|hoje 00:00")}));

    // Stand-by and late-emission rejections clear the off-line flag, only where it was 1.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET resolver_contingencia_offline = 1 WHERE id_cupom IN (101, 102)"));
    // The class name is found in lower case too and clears the flag of 101. The other rejection
    // leaves 102 at 1.
    nfce->TratarRejeicaoManagerNFCe(QStringLiteral("EXCEPTION|espdmannfcestandbyexception|parado"), 101);
    nfce->TratarRejeicaoManagerNFCe(QStringLiteral("Rejeição: outra coisa"), 102);
    // The late-emission text would clear the flag, but 103 has null there and keeps it: the update
    // is limited to rows holding 1.
    nfce->TratarRejeicaoManagerNFCe(QStringLiteral("Rejeicao: Data-Hora de Emissao atrasada"), 103);
    EXPECT_EQ(linhas(QStringLiteral("SELECT id_cupom, resolver_contingencia_offline FROM talvo_pdv.cupom WHERE id_cupom IN (101, 102, 103) ORDER BY 1")),
              (QStringList{QStringLiteral("101|0"), QStringLiteral("102|1"), QStringLiteral("103|")}));

    // A cancellation joins the caller's transaction; a store-credit form re-opens the receipts.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom_recebimento SET recebimento_enviado = 1"));
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.forma_pagamento SET codigo_forma_pgto_sefaz = '05' WHERE id_forma_pagamento = 3"));
    // The caller's transaction is already open, so the cancellation must not commit by itself. The
    // rollback then brings the coupon back to D.
    banco.StartTransaction();
    nfce->setarSituacaoCupomCancelado(QStringLiteral("18/12/2026 12:30:00"), QStringLiteral("Erro de digitação"), QStringLiteral("ANA"), 101);
    banco.Rollback();
    EXPECT_EQ(situacao(101), QStringLiteral("D"));
    // The same call without an open transaction: now the method has to make its change permanent
    // on its own.
    nfce->setarSituacaoCupomCancelado(QStringLiteral("18/12/2026 12:30:00"), QStringLiteral("Erro de digitação"), QStringLiteral("ANA"), 101);
    // Coupon 101 gets its receipt marked as not sent again, while 102, which was not cancelled,
    // keeps its mark.
    EXPECT_EQ(linhas(QStringLiteral("SELECT id_cupom, recebimento_enviado FROM talvo_pdv.cupom_recebimento WHERE id_cupom IN (101, 102) ORDER BY 1")),
              (QStringList{QStringLiteral("101|0"), QStringLiteral("102|1")}));
    EXPECT_THROW(nfce->setarSituacaoCupomCancelado(QStringLiteral("ontem"), QString(), QString(), 101), ErroManager);

    // The server's date, and the category look-ups on the host's session.
    EXPECT_LE(std::abs(nfce->fDataServidor().secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_EQ(nfce->retornaCategoriaCupom(103), 7);
    // A coupon without a category gives 0, and an unknown category gives an empty profile; neither
    // is an error.
    EXPECT_EQ(nfce->retornaCategoriaCupom(101), 0);
    EXPECT_EQ(nfce->retornaCNPJIntermediadorCupom(7), QStringLiteral("33444555000343"));
    EXPECT_EQ(nfce->retornaPerfilCupom(7), QStringLiteral("LOJA-MODELO"));
    EXPECT_EQ(nfce->retornaPerfilCupom(8), QString());
    const double lote = nfce->GerarNFCeNumeroLote(TTipoEnvioNFCe::teNFCE);
    // Each call takes the next number. The NF-e has its own count, which is still at 1 after two
    // coupon numbers.
    EXPECT_EQ(nfce->GerarNFCeNumeroLote(TTipoEnvioNFCe::teNFCE), lote + 1);
    EXPECT_EQ(nfce->GerarNFCeNumeroLote(TTipoEnvioNFCe::TeNFE), 1);
}

// Makes sure that the demonstration data stays sendable: a change to it, or to the body, that
// breaks the schema shows here.
TEST_F(CupomNFCe, DemoCouponsOfEachKindPassTheManagersSchema)
{
    database::applyDemoData(banco.connection());
    NFCeEdoc n(&banco);
    // Set by hand because this test uses the base fixture, which creates no NFCeEdoc.
    n.sessaoCompartilhada = &banco;
    n.lblAmbiente = QStringLiteral("Homologação");
    n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 49, TOrigemEnvio_Log::oePDV);
    FakeEdocManager fake;
    // Cash with change and e-mail, card terminal, zero CPF, rural property.
    for (double id : {4901, 4902, 4903, 4904}) {
        TNFCe t;
        t.id_NFCe = id;
        FitaDocumento f;
        n.GerarTX2NFCe(t, &f);
        QStringList lote{QStringLiteral("Formato=tx2"), QStringLiteral("NumLote=%1").arg(id)};
        lote << t.NFCe;
        EXPECT_EQ(fake.enviar(lote.join(QStringLiteral("\r\n"))), QStringLiteral("OK|%1").arg(id));
        const QStringList chaves = fake.lotes().value(QString::number(id));
        ASSERT_EQ(chaves.size(), 1) << id;
        EXPECT_EQ(fake.documento(chaves[0]).falhaEsquema, QString()) << id;
    }
}

// The same tape interface, this time writing into the rich edit control of a screen.
TEST(FitaNFCe, TheRichEditBoxTakesTheLinesInTheirColour)
{
    dataaware::TRichEdit edit;
    // Read-only concerns the user's typing; the tape still has to be able to add its lines.
    edit.SetReadOnly(true);
    FitaRichEdit fita(edit);
    fita.adicionar(QStringLiteral("   primeira"));
    fita.estilo(ui::clRed, true);
    fita.adicionar(QStringLiteral("   segunda"));
    // Two lines and no empty one at the start or the end, so the line break is put between lines
    // and not after each.
    EXPECT_EQ(edit.PlainText(), QStringLiteral("   primeira\n   segunda"));
    QTextDocument d;
    ui::rtf::read(fita.conteudoRtf(), d);
    EXPECT_EQ(d.toPlainText(), QStringLiteral("   primeira\n   segunda"));
}

// Compares the complete text a consult leaves on the tape, then the status check before a resolve.
TEST_F(EnvioNFCe, ConsultTextsAndTheResolveCheck)
{
    DocumentoManager foraDoPrazo;
    // An authorisation given after the time limit. It still counts as A but gets a description of
    // its own, made by the consult and not copied from the manager.
    foraDoPrazo.cstat = QStringLiteral("150");
    foraDoPrazo.motivo = QStringLiteral("Autorizado o uso da NF-e, autorizacao fora de prazo");
    fake.definir(K101, foraDoPrazo);
    const TRetornoManager r = nfce->ConsultarNFCe(101, K101, &fita, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Autorizado o uso da NFCe, Autorização Fora Do Prazo"));
    EXPECT_EQ(fita.documento().toPlainText(),
              QStringLiteral("   ----------------------------------------\n   Consultando NFCe...\n      Aguardando retorno da SEFAZ...\n"
                             "      Autorizado o uso da NFCe, Autorização Fora Do Prazo\n   Término da Consulta.\n"
                             "   ----------------------------------------"));
    // Window only: the coupon's log columns stay empty.
    EXPECT_EQ(linhas(QStringLiteral("SELECT log_operacao_venda FROM talvo_pdv.cupom WHERE id_cupom = 101")), QStringList{QString()});
    EXPECT_EQ(fake.servidor().lastRequest().target,
              "/ManagerAPIWeb/nfce/consulta?limite=1&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
              "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFCe&Filtro=chave=" + K101.toStdString());
    // Resolving asks for a coupon in processing.
    respostas.answerMessage(ui::mrOk);
    // The coupon is still in D, so resolving is refused with a hint at the send button, the mirror
    // image of the check before a send.
    EXPECT_FALSE(nfce->ValidarSituacaoEnvioNFCe(nfce->Q_NFCe(101), QStringLiteral("R"), forma(1, QStringLiteral("Normal"))));
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Atenção! Somente é permitido resolver NFCe em Processamento!\r"
                                                           "Utilize o botão enviar caso tenha NFCe em Digitação."));
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'P' WHERE id_cupom = 101"));
    // True although the form is a contingency without a reason: that rule belongs to sending, not
    // to resolving.
    EXPECT_TRUE(nfce->ValidarSituacaoEnvioNFCe(nfce->Q_NFCe(101), QStringLiteral("R"), forma(9, QStringLiteral("FSDA"), QString())));
}

namespace {

// Goes through the outcomes of a cancellation one after another on the same coupon, so each part
// starts from the status the previous one left.
TEST_F(EnvioNFCe, CancellationAndItsRefusals)
{
    // Terminal and creation time are set because the cash-closing check at the end compares with
    // them.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'A', chave_acesso = '%1', sequencial_pdv = 3, "
                                 "criacao_data = TO_DATE('18/12/2026 09:00:00', 'DD/MM/YYYY HH24:MI:SS') WHERE id_cupom = 101")
                      .arg(K101));
    auto cancelar = [&](const QString& justificativa, FitaDocumento& f) {
        nfce->CancelarNFCe(101, K101, justificativa, &f, QStringLiteral("CAIXA"), TTipoEnvioNFCe::teNFCE);
    };
    const QString justificativa = QStringLiteral("Cliente desistiu da compra & pediu o estorno");

    // The event registered but the coupon still authorised there: red line, rollback, A.
    fake.definir(K101, DocumentoManager{});
    // The fake registers the event but goes on reporting the coupon as authorised. The consult
    // after the event decides, so the coupon must not be cancelled here.
    fake.manterAutorizadaAoCancelar(true);
    FitaDocumento f1;
    cancelar(justificativa, f1);
    EXPECT_EQ(situacao(101), QStringLiteral("A"));
    EXPECT_TRUE(f1.linhasComEstilo().contains(QStringLiteral("      Evento registrado e vinculado a NF-e|0000FF*")))
        << f1.linhasComEstilo().join(u'\n').toStdString();
    // The typed text arrives whole, as one field, after the database's key.
    ASSERT_EQ(fake.cancelamentosNFCe().size(), 1);
    // The justification contains an ampersand. Sent without escaping, it would end the field there
    // and begin another.
    EXPECT_EQ(fake.cancelamentosNFCe()[0].value(QStringLiteral("Justificativa")), justificativa);
    EXPECT_EQ(fake.cancelamentosNFCe()[0].value(QStringLiteral("ChaveNota")), K101);
    EXPECT_EQ(fake.cancelamentosNFCe()[0].value(QStringLiteral("Grupo")), QStringLiteral("LOJA"));
    EXPECT_EQ(fake.cancelamentosNFCe()[0].value(QStringLiteral("CNPJ")), QStringLiteral("12345678000195"));

    // A 10-character justification fails the event's schema: rollback, A.
    fake.manterAutorizadaAoCancelar(false);
    FitaDocumento f2;
    cancelar(QStringLiteral("Desistente"), f2);
    EXPECT_EQ(situacao(101), QStringLiteral("A"));
    // The reason is null again, so the rollback covers every column the attempt had written and
    // not just the status.
    EXPECT_EQ(linhas(QStringLiteral("SELECT cancelamento_motivo FROM talvo_pdv.cupom WHERE id_cupom = 101")), QStringList{QString()});

    // Accepted: C with the server's date and the protocol, green line.
    FitaDocumento f3;
    cancelar(justificativa, f3);
    // The protocol is the consult's, which replaced the cancellation's answer.
    EXPECT_EQ(linhas(QStringLiteral("SELECT situacao, CASE WHEN cancelamento_data IS NULL THEN 'N' ELSE 'S' END, cancelamento_motivo, "
                                    "cancelamento_user, cancelamento_protocolo FROM talvo_pdv.cupom WHERE id_cupom = 101")),
              QStringList{QStringLiteral("C|S|") + justificativa + QStringLiteral("|CAIXA|9") + K101.mid(25, 14)});
    // Green and in the program's own wording, where the refusal above showed the manager's text in
    // red.
    EXPECT_TRUE(f3.linhasComEstilo().contains(QStringLiteral("      Evento Registrado e Vinculado a NFCe!|008000*")))
        << f3.linhasComEstilo().join(u'\n').toStdString();

    // No longer authorised: a warning and nothing sent.
    fake.servidor().clearRequests();
    // The coupon is in C after the accepted cancellation, so this attempt ends with one warning
    // and no request.
    respostas.answerMessage(ui::mrOk);
    FitaDocumento f4;
    cancelar(justificativa, f4);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor "
                                                           "eletrônica na situação \"Autorizada\"!"));
    EXPECT_EQ(caminhos(), QStringList());
    // the tape's block is closed all the same
    EXPECT_EQ(f4.linhasComEstilo().join(u'\n').toStdString(), "   ----------------------------------------|000000\n"
                                                             "   Cancelando NFCe...|000000\n"
                                                             "   ----------------------------------------|000000");

    // After the terminal's cash closing: the error box, rollback, silent abort, no call. A
    // closing of another terminal, or before the coupon was made, is no closing of it; one at
    // the very second the coupon was made is.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'A' WHERE id_cupom = 101"));
    // The last row stays in the table after the loop, and the attempt that follows meets it as the
    // closing.
    const struct {
        int pdv;
        const char* hora;
        bool fechado;
    } fechamentos[] = {{4, "10:00:00", false}, {3, "08:59:59", false}, {3, "09:00:00", true}, {3, "10:00:00", true}};
    for (const auto& c : fechamentos) {
        // One closing at a time, so a row's result cannot come from the closing before it.
        banco.Execute(QStringLiteral("DELETE FROM talvo_pdv.fechamento"));
        banco.Execute(QStringLiteral("INSERT INTO talvo_pdv.fechamento (id_fechamento, sequencial_pdv, data_fechamento) VALUES "
                                     "(1, %1, TO_DATE('18/12/2026 %2', 'DD/MM/YYYY HH24:MI:SS'))")
                          .arg(c.pdv)
                          .arg(QString::fromLatin1(c.hora)));
        // The coupon was made at 09:00:00. A closing one second earlier does not count; at the
        // same second or later it does, if it is of the coupon's own terminal.
        EXPECT_EQ(nfce->CaixaFechadoCupom(101), c.fechado) << c.pdv << " " << c.hora;
    }
    respostas.answerMessage(ui::mrOk);
    FitaDocumento f5;
    EXPECT_THROW(cancelar(justificativa, f5), ui::SilentAbort);
    // Two messages in all: the first is the warning from the attempt on the cancelled coupon.
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[1].text,
              QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado."));
    EXPECT_EQ(situacao(101), QStringLiteral("A"));
    EXPECT_FALSE(banco.InTransaction());
    // The list was emptied before the previous attempt, so neither of the two reached the manager.
    EXPECT_EQ(caminhos(), QStringList());
}

// The cancellation of a coupon, or of a coupon's NF-e, is read back from the manager by a
// fresh consult, whose protocol is the one stored.
TEST_F(EnvioNFCe, ACancelledCouponOrItsNFeIsConsultedAgain)
{
    const struct {
        TTipoEnvioNFCe tipo;
        const char* caminho;
    } casos[] = {{TTipoEnvioNFCe::teNFCE, "nfce"}, {TTipoEnvioNFCe::TeNFE, "nfe"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caminho);
        // Puts the coupon back to authorised and empties the protocol; otherwise the second round
        // would start cancelled and could pass on the first round's protocol.
        banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'A', chave_acesso = '%1', cancelamento_protocolo = NULL "
                                     "WHERE id_cupom = 101")
                          .arg(K101));
        // Defining the key again replaces the document that the round before left cancelled.
        fake.definir(K101, DocumentoManager{});
        fake.servidor().clearRequests();
        FitaDocumento f;
        nfce->CancelarNFCe(101, K101, QStringLiteral("Cliente desistiu da compra e pediu o estorno"), &f,
                           QStringLiteral("CAIXA"), c.tipo);
        const QString p = QStringLiteral("/ManagerAPIWeb/") + QString::fromLatin1(c.caminho);
        // Two requests in this order and on the path of the kind: the consult has to come after
        // the event, or it would still report the old status.
        EXPECT_EQ(caminhos(), (QStringList{QStringLiteral("POST ") + p + QStringLiteral("/cancela"),
                                           QStringLiteral("GET ") + p + QStringLiteral("/consulta")}));
        // The stored protocol starts with 9 and continues with 14 characters of the key:
        // 900000880111000.
        EXPECT_EQ(linhas(QStringLiteral("SELECT situacao || '|' || cancelamento_protocolo FROM talvo_pdv.cupom WHERE id_cupom = 101")),
                  QStringList{QStringLiteral("C|9") + K101.mid(25, 14)})
            << f.linhasComEstilo().join(u'\n').toStdString();
    }
}

// The call takes series, first and last number and a reason, but no year, so NFCeEdoc has to
// supply the two digits itself.
TEST_F(EnvioNFCe, VoidingTakesTheYearFromTheServer)
{
    TRetornoManager r = nfce->InutilizarNFCe(QStringLiteral("1"), QStringLiteral("8810"), QStringLiteral("8812"),
                                             QStringLiteral("Numeração pulada pelo caixa"), false, TTipoEnvioNFCe::teNFCE);
    ASSERT_EQ(fake.inutilizacoes().size(), 1);
    const talvo::test::InutilizacaoManager i = fake.inutilizacoes()[0];
    EXPECT_EQ(i.campos.value(QStringLiteral("Ano")), QStringLiteral("26"));
    EXPECT_EQ(i.falhaEsquema, QString());
    // 102 confirms the voiding. With the fifth argument false the result is simply returned.
    EXPECT_EQ(r.codigoRetorno, QStringLiteral("102"));
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Inutilização de número homologado"));
    // The whole reply is kept next to its parts, so the caller can store it as received.
    EXPECT_EQ(r.retorno_completo, r.protocolo + QStringLiteral("|102|Inutilização de número homologado"));
    // Shown to the caller: a confirmed voiding raises the manager's text.
    try {
        // With the fifth argument true the same confirmation arrives as an exception carrying the
        // manager's text. Here the exception does not mean that the voiding failed.
        nfce->InutilizarNFCe(QStringLiteral("1"), QStringLiteral("8813"), QStringLiteral("8813"),
                             QStringLiteral("Numeração pulada pelo caixa"), true, TTipoEnvioNFCe::teNFCE);
        ADD_FAILURE() << "no exception";
    } catch (const ErroManager& e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Inutilização de número homologado"));
    }
}

// Sends a coupon as an NF-e in three situations and then with the manager numbering by itself. The
// paths are those of the nfe and the result opens as a PDF.
TEST_F(EnvioNFCe, TheNFeOfACoupon)
{
    const QString K104 = QStringLiteral("50261212345678000195550010000045211100045213");
    formaImpressao(QStringLiteral("L"));
    struct Caso {
        const char* nome;
        TFormaEmissao forma;
        QString palavra; // the manager's word; empty: the note as received
        QString situacao;
        // Compared with the end of a tape line, so "|008000*" accepts any green bold line and
        // "|0000FF*" any red bold one.
        QString linha;
        bool impresso;
    };
    const std::vector<Caso> casos{
        {"authorised", forma(1, QStringLiteral("Normal")), QString(), "A", "      Autorizado o uso da NFe|008000*", true},
        {"registered in contingency", forma(9, QStringLiteral("OFFLINE")), QStringLiteral("REGISTRADA"), "", "|008000*", true},
        {"registered in a normal send", forma(1, QStringLiteral("Normal")), QStringLiteral("REGISTRADA"), "", "|0000FF*", false},
    };
    for (const Caso& c : casos) {
        banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'D' WHERE id_cupom = 104"));
        fake.servidor().clearRequests();
        abertos.clear();
        // A contingency key carries its emission form at position 35.
        const QString chave = c.forma.codigo == 1 ? K104 : QStringLiteral("50261212345678000195550010000045219100045219");
        banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET chave_acesso = '%1' WHERE id_cupom = 104").arg(chave));
        // Without a word nothing is prepared, and the fake judges the note it actually receives.
        if (!c.palavra.isEmpty()) {
            DocumentoManager d;
            d.situacao = c.palavra;
            d.cstat = QStringLiteral("999");
            d.motivo = QStringLiteral("Emitida em contingência");
            fake.definir(chave, d);
        }
        FitaDocumento f;
        nfce->EnviarNFCe(104, &f, c.forma, TTipoEnvioNFCe::TeNFE);
        const QStringList l = f.linhasComEstilo();
        // Any line will do, as the tape also holds the start, the consult and the closing lines.
        EXPECT_TRUE(std::any_of(l.begin(), l.end(), [&](const QString& x) { return x.endsWith(c.linha); }))
            << c.nome << "\n" << l.join(u'\n').toStdString();
        if (!c.situacao.isEmpty())
            EXPECT_EQ(situacao(104), c.situacao) << c.nome;
        // The DANFE of an NF-e opens as a PDF.
        EXPECT_EQ(!abertos.isEmpty(), c.impresso) << c.nome;
        const QStringList ida = caminhos();
        EXPECT_TRUE(ida.contains(QStringLiteral("POST /ManagerAPIWeb/nfe/envia"))) << c.nome;
        EXPECT_TRUE(ida.contains(QStringLiteral("GET /ManagerAPIWeb/nfe/consulta"))) << c.nome;
        // The closing line is expected in each case, also in the one that ended in red.
        EXPECT_TRUE(l.contains(QStringLiteral("   Término do Envio da NFe a SEFAZ|000000"))) << c.nome;
    }
    // The note the manager received passed the schema as a model 55.
    EXPECT_EQ(fake.documento(K104).falhaEsquema, QString());
    // The batch as stored: the NF-e numbering.
    EXPECT_TRUE(linhas(QStringLiteral("SELECT txt2 FROM talvo_pdv.cupom WHERE id_cupom = 104")).value(0).startsWith(
        QStringLiteral("Formato=tx2\r\nNumLote=")));

    // Automatic numbering of NF-e at the manager: refused in red, nothing sent, coupon untouched.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'D' WHERE id_cupom = 104"));
    fake.servidor().clearRequests();
    // Switched on after the cases above, because from here on each send of this kind is refused.
    fake.setNumeracaoAutomatica(true);
    FitaDocumento f;
    nfce->EnviarNFCe(104, &f, forma(1, QStringLiteral("Normal")), TTipoEnvioNFCe::TeNFE);
    EXPECT_EQ(situacao(104), QStringLiteral("D"));
    EXPECT_TRUE(f.linhasComEstilo().contains(QStringLiteral("      Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r"
                                                            "      automática ativa no ManagerEdoc.|0000FF*"))
                || f.documento().toPlainText().contains(QStringLiteral("O ducumento NF-e está com numeração")))
        << f.linhasComEstilo().join(u'\n').toStdString();
    EXPECT_FALSE(caminhos().contains(QStringLiteral("POST /ManagerAPIWeb/nfe/envia")));
}

// When send and consult disagree, the consult counts: a send that reports a timeout may still have
// been received and authorised.
TEST_F(EnvioNFCe, TheNFeOfACouponTrustsTheConsult)
{
    const QString K104 = QStringLiteral("50261212345678000195550010000045211100045213");
    formaImpressao(QStringLiteral("L"));
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'D', chave_acesso = '%1' WHERE id_cupom = 104").arg(K104));
    // The send answers an error, the consult an authorised note (the e-mail field "Sim" with
    // blanks around it): authorised, printed, and neither the error nor the e-mail line on the tape.
    fake.excecao(QStringLiteral("/ManagerAPIWeb/nfe/envia"), QStringLiteral("EspdManNFeTimeoutException"), QStringLiteral("Tempo esgotado"));
    DocumentoManager d;
    // A raw reply line, returned as it stands, because the blanks around "Sim" could not be set
    // through the single fields.
    d.linhaCrua = QStringLiteral("135260000045211|") + K104
                + QStringLiteral("|100|Autorizado o uso da NF-e|AUTORIZADA|  Sim  |cliente@acougue.com.br||18/12/2026 10:15:00|4521|1|");
    fake.definir(K104, d);
    FitaDocumento f;
    nfce->EnviarNFCe(104, &f, forma(1, QStringLiteral("Normal")), TTipoEnvioNFCe::TeNFE);
    EXPECT_EQ(situacao(104), QStringLiteral("A"));
    // One opened file: the error of the send did not prevent the PDF, and the PDF was not opened
    // twice.
    EXPECT_EQ(abertos.size(), 1);
    const QStringList l = f.linhasComEstilo();
    EXPECT_TRUE(l.contains(QStringLiteral("      Autorizado o uso da NFe|008000*"))) << l.join(u'\n').toStdString();
    EXPECT_FALSE(f.documento().toPlainText().contains(QStringLiteral("Tempo esgotado")));
    // "Sim" with blanks around it does not count as an e-mail sent, so neither the tape nor the
    // stored log may claim one.
    EXPECT_FALSE(f.documento().toPlainText().contains(QStringLiteral("E-mail enviado para")));
    EXPECT_FALSE(linhas(QStringLiteral("SELECT NVL(log_operacao_envio, '-') FROM talvo_pdv.cupom WHERE id_cupom = 104"))
                     .value(0)
                     .contains(QStringLiteral("E-mail")));
}

} // namespace
