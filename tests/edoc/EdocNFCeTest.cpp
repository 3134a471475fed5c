// Coupons as NFC-e through the document manager: the terminal's manager settings, the
// service status, the coupon's status writes and its operation log.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_eDocNFCe.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Rtf.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;
using talvo::test::FakeEdocManager;

namespace {

class CupomNFCe : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        static int n = 0;
        const QString pasta = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_nfce_%1").arg(++n);
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        banco.SetDatabaseName(QStringLiteral("PDV_NFCe"));
        banco.Params() << QStringLiteral("SERVER NAME=") + pasta + QStringLiteral("/pdv.db") << QStringLiteral("USER NAME=CAIXA");
        banco.Open();
        database::applySchema(banco.connection());
    }

    void executar(const QStringList& sqls)
    {
        for (const QString& sql : sqls)
            banco.Execute(sql);
    }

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
        executar({QStringLiteral("INSERT INTO talvo_pdv.empresa (codigo_empresa, cgc) VALUES (1, '12.345.678/0001-90')"),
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

    db::Database banco;
};

} // namespace

TEST_F(CupomNFCe, TerminalSettingsPrepareTheManagerAndAMissingRowKeepsThem)
{
    FakeEdocManager fake;
    parametros(fake.porta());
    NFCeEdoc n(&banco);
    n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 4, TOrigemEnvio_Log::oeGerenciadoreDOC);
    EXPECT_EQ(n.manager().ServerURL, QStringLiteral("http://127.0.0.1:%1").arg(fake.porta()));
    EXPECT_EQ(n.manager().linhaCookie(),
              QStringLiteral("Cookie: ManagerAPIWeb=cnpj=12345678000190&grupo=LOJA&usuario=caixa&senha=s3nha;"));
    EXPECT_EQ(n.manager().delimitador, QStringLiteral("|"));
    EXPECT_EQ(n.origem(), TOrigemEnvio_Log::oeGerenciadoreDOC);
    db::Query& q = n.Q_Parametros_NFCe_DBE();
    EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_PDV"))->AsInteger(), 4);
    EXPECT_EQ(q.FieldByName(QStringLiteral("FORMA_IMPRESSAO"))->AsString(), QStringLiteral("L"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("SERIE_NFE"))->AsString(), QStringLiteral("7"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO_EMISSAO_CONTINGENCIA"))->AsInteger(), 5);
    EXPECT_EQ(q.FieldByName(QStringLiteral("CONTINGENCIA_MOTIVO"))->AsString(), QStringLiteral("Sem rede"));

    // Terminal 0 takes any of the company's; its defaults for a terminal without contingency settings.
    n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 0, TOrigemEnvio_Log::oePDV);
    EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_PDV"))->AsInteger(), 3);
    EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO_EMISSAO_CONTINGENCIA"))->AsInteger(), 9);
    EXPECT_EQ(q.FieldByName(QStringLiteral("CONTINGENCIA_MOTIVO"))->AsString(),
              QStringLiteral("Contingência OFFLINE configurada automaticamente pelo sistema"));

    // Company 2 has no terminal, terminal 9 does not exist: address, cookie, delimiter and origin stay.
    for (const auto& [empresa, pdv] : std::vector<std::pair<int, double>>{{2, 0}, {1, 9}}) {
        n.setarParametrosEDocNFCe(empresa, TTipoConexao::tcDBE, pdv, TOrigemEnvio_Log::oeThreadEnvio);
        EXPECT_EQ(n.manager().ServerURL, QStringLiteral("http://127.0.0.1:%1").arg(fake.porta()));
        EXPECT_EQ(n.manager().linhaCookie(),
                  QStringLiteral("Cookie: ManagerAPIWeb=cnpj=12345678000190&grupo=LOJA&usuario=caixa&senha=s3nha;"));
        EXPECT_EQ(n.origem(), TOrigemEnvio_Log::oePDV);
    }

    // The cookie reaches the manager.
    fake.setCookieExigido(QStringLiteral("ManagerAPIWeb=cnpj=12345678000190&grupo=LOJA&usuario=caixa&senha=s3nha;"));
    FitaDocumento fita;
    const TStatusNFCe st = n.ConsultarStatusNFCe(&fita);
    EXPECT_EQ(st.Ambiente, QStringLiteral("2 - Homologação"));
    EXPECT_EQ(st.SitSefaz, QStringLiteral("Serviço em Operação"));
}

TEST_F(CupomNFCe, EachMissingSettingStopsInItsOrder)
{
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
    n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oePDV);
    for (const Caso& c : casos) {
        // Blank after trimming; the settings after it stay set, so the order decides.
        banco.Execute(QStringLiteral("UPDATE talvo_pdv.parametros SET %1 = '  ' WHERE codigo_empresa = 1").arg(c.coluna));
        try {
            n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oeThreadEnvio);
            ADD_FAILURE() << c.coluna.toStdString();
        } catch (const ErroManager& e) {
            EXPECT_EQ(e.texto(), c.mensagem);
        }
        EXPECT_EQ(n.manager().ServerURL, QStringLiteral("http://127.0.0.1:8080"));
        EXPECT_EQ(n.origem(), TOrigemEnvio_Log::oePDV);
        banco.Execute(QStringLiteral("UPDATE talvo_pdv.parametros SET %1 = 'x' WHERE codigo_empresa = 1").arg(c.coluna));
    }
}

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
        EXPECT_EQ(ValidarStatusNFCe(QStringLiteral("AMBIENTE=2|MODOATUAL=") + c.modo + QStringLiteral("|NORMAL=107|ok"), anterior).Modo,
                  c.esperado);
    }
}

TEST_F(CupomNFCe, StatusQueriesLogTheReplyAndRaiseTheManagersFailure)
{
    FakeEdocManager fake;
    parametros(fake.porta());
    NFCeEdoc n(&banco);
    n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oePDV);
    fake.setModo(QStringLiteral("FS"));
    FitaDocumento fita;
    EXPECT_EQ(n.ConsultarStatusNFCe(&fita).Modo, 1);
    EXPECT_EQ(n.ConsultarStatusNFe(&fita).Modo, 1);
    // The request line, then "   " + the reply as the log line (three blanks more), for each query.
    const QStringList log = fita.documento().toPlainText().split(u'\n');
    ASSERT_GE(log.size(), 3);
    EXPECT_EQ(log[0], QStringLiteral("   Consultando Status do Serviço..."));
    EXPECT_EQ(log[1].trimmed(), QStringLiteral("AMBIENTE=2 - Homologação"));
    EXPECT_TRUE(log[1].startsWith(QStringLiteral("      AMBIENTE=")));
    EXPECT_EQ(log.count(QStringLiteral("   Consultando Status do Serviço...")), 1);
    EXPECT_EQ(fita.documento().toPlainText().count(QStringLiteral("      AMBIENTE=2")), 2);
    fake.excecao(QStringLiteral("/ManagerAPIWeb/nfe/status"), QStringLiteral("EspdManException"), QStringLiteral("Certificado ausente"));
    try {
        n.ConsultarStatusNFe(&fita);
        ADD_FAILURE();
    } catch (const ErroManager& e) {
        EXPECT_TRUE(e.texto().contains(QStringLiteral("Certificado ausente"))) << e.texto().toStdString();
    }
}

TEST_F(CupomNFCe, ContingencyMotivesJoinTheItemsAlreadyThere)
{
    parametros(8080);
    NFCeEdoc n(&banco);
    n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oePDV);
    QComboBox combo;
    combo.addItem(QStringLiteral("Outro"));
    combo.setCurrentIndex(0);
    n.CarregarMotivosContingenciaNFCe(&combo);
    QStringList itens;
    for (int i = 0; i < combo.count(); ++i)
        itens << combo.itemText(i);
    EXPECT_EQ(itens, (QStringList{QStringLiteral("Outro"), QStringLiteral("Sem internet"), QStringLiteral("Queda da SEFAZ")}));
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(CupomNFCe, StatusWritesOfTheCoupon)
{
    executar({QStringLiteral("INSERT INTO talvo_pdv.cupom (id_cupom, situacao) VALUES (11, 'D')"),
              QStringLiteral("INSERT INTO talvo_pdv.cupom (id_cupom, situacao) VALUES (12, 'D')")});
    NFCeEdoc n(&banco);
    n.SetarNFCeProcessamento(11);
    EXPECT_EQ(linhas(QStringLiteral("SELECT id_cupom, situacao FROM talvo_pdv.cupom ORDER BY 1")),
              (QStringList{QStringLiteral("11|P"), QStringLiteral("12|D")}));
    TRetornoManager r;
    r.id_documento = 11;
    r.protocolo = QStringLiteral("135260000000011");
    r.dataAutorizacao = QStringLiteral("18/12/2026 10:15:00");
    r.chaveAcesso = QStringLiteral("50261212345678000190650010000088011000088015");
    n.SetarNFCeAutorizada(r);
    n.SetarNFCeDenegada(11);
    n.GravarProtocoloCancelamentoNFCe(QStringLiteral("135260000000099"), 11);
    EXPECT_EQ(linhas(QStringLiteral("SELECT situacao, numero_protocolo, TO_CHAR(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS'), chave_acesso, "
                                    "cancelamento_protocolo FROM talvo_pdv.cupom WHERE id_cupom = 11")),
              QStringList{QStringLiteral("G|135260000000011|18/12/2026 10:15:00|50261212345678000190650010000088011000088015|135260000000099")});
    n.SetarNFCeDigitacao(11);
    EXPECT_EQ(linhas(QStringLiteral("SELECT situacao FROM talvo_pdv.cupom WHERE id_cupom = 11")), QStringList{QStringLiteral("D")});

    // Without an authorisation date the coupon takes the computer's time.
    r.id_documento = 12;
    r.dataAutorizacao.clear();
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    n.SetarNFCeAutorizada(r);
    db::Query q;
    q.SetDatabase(&banco);
    q.SQL().setLines({QStringLiteral("SELECT situacao, data_autorizacao FROM talvo_pdv.cupom WHERE id_cupom = 12")});
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("SITUACAO"))->AsString(), QStringLiteral("A"));
    EXPECT_GE(q.FieldByName(QStringLiteral("DATA_AUTORIZACAO"))->AsDateTime(), antes);

    r.dataAutorizacao = QStringLiteral("ontem");
    try {
        n.SetarNFCeAutorizada(r);
        ADD_FAILURE();
    } catch (const ErroManager& e) {
        EXPECT_TRUE(e.texto().startsWith(QStringLiteral("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: "))) << e.texto().toStdString();
    }
    EXPECT_FALSE(banco.InTransaction());
}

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

TEST_F(CupomNFCe, OperationLogByOrigin)
{
    executar({QStringLiteral("INSERT INTO talvo_pdv.cupom (id_cupom) VALUES (11)")});
    auto guardado = [this](const QString& coluna) {
        db::Query q;
        q.SetDatabase(&banco);
        q.SQL().setLines({QStringLiteral("SELECT %1 FROM talvo_pdv.cupom WHERE id_cupom = 11").arg(coluna)});
        q.Open();
        return q.FieldByName(coluna)->AsString();
    };
    auto textoRtf = [](const QString& rtf) {
        QTextDocument d;
        ui::rtf::read(rtf.toLatin1(), d);
        return d.toPlainText();
    };
    NFCeEdoc n(&banco);

    // The point-of-sale screen: the stored log is the window's before each line.
    FitaDocumento pdv;
    n.RegistrarLogNFCe(QStringLiteral("Início"), &pdv, 11);
    EXPECT_EQ(textoRtf(guardado(QStringLiteral("LOG_OPERACAO_VENDA"))), QString());
    pdv.estilo(ui::clRed, true);
    n.RegistrarLogNFCe(QStringLiteral("Rejeitado"), &pdv, 11);
    EXPECT_EQ(textoRtf(guardado(QStringLiteral("LOG_OPERACAO_VENDA"))), QStringLiteral("   Início"));
    n.RegistrarLogNFCe(QString(), &pdv, 11);
    EXPECT_EQ(textoRtf(guardado(QStringLiteral("LOG_OPERACAO_VENDA"))), QStringLiteral("   Início\n   Rejeitado"));
    EXPECT_EQ(pdv.linhasComEstilo(),
              (QStringList{QStringLiteral("   Início|000000"), QStringLiteral("   Rejeitado|0000FF*"), QStringLiteral("   |0000FF*")}));
    // No coupon: the window only.
    n.RegistrarLogNFCe(QStringLiteral("Status"), &pdv, 0);
    EXPECT_EQ(textoRtf(guardado(QStringLiteral("LOG_OPERACAO_VENDA"))), QStringLiteral("   Início\n   Rejeitado"));

    // A background send without a window: each line replaces the send column.
    FakeEdocManager fake;
    parametros(fake.porta());
    n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oeThreadEnvio);
    n.RegistrarLogNFCe(QStringLiteral("Enviando"), nullptr, 11);
    n.RegistrarLogNFCe(QStringLiteral("Autorizado"), nullptr, 11);
    EXPECT_EQ(guardado(QStringLiteral("LOG_OPERACAO_ENVIO")), QStringLiteral("Autorizado"));
    n.RegistrarLogNFCe(QStringLiteral("Nada"), nullptr, 0);
    EXPECT_EQ(guardado(QStringLiteral("LOG_OPERACAO_ENVIO")), QStringLiteral("Autorizado"));

    // The manager's screen: lines reach the window only; "Gravar" keeps the sale's log first.
    n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oeGerenciadoreDOC);
    FitaDocumento gerenciador;
    n.RegistrarLogNFCe(QStringLiteral("Consultando"), &gerenciador, 11);
    EXPECT_EQ(textoRtf(guardado(QStringLiteral("LOG_OPERACAO_VENDA"))), QStringLiteral("   Início\n   Rejeitado"));
    n.RegistrarLogNFCe(QStringLiteral("Gravar"), &gerenciador, 11);
    EXPECT_EQ(textoRtf(guardado(QStringLiteral("LOG_OPERACAO_VENDA"))), QStringLiteral("   Início\n   Rejeitado\n   Consultando"));
    EXPECT_EQ(gerenciador.documento().toPlainText(), QStringLiteral("   Consultando"));
    EXPECT_FALSE(banco.InTransaction());
}

namespace {

// The coupons of fixtures/cupons_nfce.sql on a session that is also the host's.
class CorpoTX2 : public CupomNFCe {
protected:
    void SetUp() override
    {
        CupomNFCe::SetUp();
        QFile f(QString::fromStdString(test::sourceDir()) + QStringLiteral("/tests/edoc/fixtures/cupons_nfce.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QString& linha : QString::fromUtf8(f.readAll()).split(u'\n')) {
            const QString s = linha.trimmed();
            if (s.isEmpty() || s.startsWith(QStringLiteral("--")))
                continue;
            banco.Execute(s.endsWith(u';') ? s.chopped(1) : s);
        }
        nfce = std::make_unique<NFCeEdoc>(&banco);
        nfce->sessaoCompartilhada = &banco;
        nfce->lblAmbiente = QStringLiteral("Homologação");
        nfce->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oePDV);
    }

    QStringList corpo(double id, TTipoEnvioNFCe tipo = TTipoEnvioNFCe::teNFCE)
    {
        TNFCe t;
        t.id_NFCe = id;
        t.TipoEnvio = tipo;
        nfce->GerarTX2NFCe(t, &fita);
        return t.NFCe;
    }

    static QStringList golden(const QString& nome)
    {
        QFile f(QString::fromStdString(test::sourceDir()) + QStringLiteral("/tests/edoc/golden/") + nome);
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("missing golden ") + nome};
        QStringList r = QString::fromUtf8(f.readAll()).split(u'\n');
        while (!r.isEmpty() && r.last().isEmpty())
            r.removeLast();
        return r;
    }

    std::unique_ptr<NFCeEdoc> nfce;
    FitaDocumento fita;
};

} // namespace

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
        banco.Execute(QStringLiteral("UPDATE talvo_pdv.parametros SET versao_xml_nfce = '%1', versao_xml = '%1'").arg(c.versao));
        nfce->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oePDV);
        EXPECT_EQ(corpo(c.cupom, c.tipo), golden(c.golden)) << c.golden.toStdString();
    }
}

TEST_F(CorpoTX2, TheManagersSchemaTakesEachKindOfCoupon)
{
    // 105: zero CPF; 106: a CST 900 item beside a simple-regime one.
    FakeEdocManager fake;
    const std::vector<std::pair<double, TTipoEnvioNFCe>> cupons{{101, TTipoEnvioNFCe::teNFCE}, {102, TTipoEnvioNFCe::teNFCE},
                                                                {103, TTipoEnvioNFCe::teNFCE}, {104, TTipoEnvioNFCe::TeNFE},
                                                                {105, TTipoEnvioNFCe::teNFCE}, {106, TTipoEnvioNFCe::teNFCE}};
    for (const auto& [id, tipo] : cupons) {
        QStringList lote{QStringLiteral("Formato=tx2"), QStringLiteral("NumLote=%1").arg(id)};
        lote << corpo(id, tipo);
        EXPECT_EQ(fake.enviar(lote.join(QStringLiteral("\r\n"))), QStringLiteral("OK|%1").arg(id));
        const QStringList chaves = fake.lotes().value(QString::number(id));
        ASSERT_EQ(chaves.size(), 1) << id;
        EXPECT_EQ(fake.documento(chaves[0]).falhaEsquema, QString()) << id;
        EXPECT_EQ(fake.documento(chaves[0]).xml.contains(QStringLiteral("<mod>55</mod>")), tipo == TTipoEnvioNFCe::TeNFE) << id;
    }
}

TEST_F(CorpoTX2, LinesThatDependOnTheCouponAndTheRules)
{
    auto temLinha = [](const QStringList& corpo, const QString& nome) {
        for (const QString& l : corpo)
            if (l.section(u'=', 0, 0) == nome)
                return l;
        return QString();
    };
    // Production: the real names.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.parametros SET identificacao_ambiente_nfce = 1"));
    nfce->lblAmbiente = QStringLiteral("Produção");
    QStringList c = corpo(101);
    EXPECT_EQ(temLinha(c, QStringLiteral("XNOME_E04")), QStringLiteral("XNOME_E04=JOAO DA SILVA"));
    EXPECT_EQ(temLinha(c, QStringLiteral("XPROD_I04")), QStringLiteral("XPROD_I04=PICANHA BOVINA"));
    EXPECT_EQ(temLinha(c, QStringLiteral("TPAMB_B24")), QStringLiteral("TPAMB_B24=1"));

    // A zero CPF: no recipient but the indicator.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.parametros SET identificacao_ambiente_nfce = 2"));
    nfce->lblAmbiente = QStringLiteral("Homologação");
    c = corpo(105);
    for (const char* nome : {"CPF_E03", "CNPJ_E02", "XNOME_E04", "XLGR_E06", "NRO_E07", "XMUN_E11", "FONE_E16"})
        EXPECT_EQ(temLinha(c, QString::fromLatin1(nome)), QString()) << nome;
    EXPECT_EQ(temLinha(c, QStringLiteral("INDIEDEST_E16A")), QStringLiteral("INDIEDEST_E16A=9"));

    // Simple regime: the listed bases only when a CST 900 item is there.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.empresa SET regime_tributario = 1"));
    EXPECT_EQ(temLinha(corpo(106), QStringLiteral("VBC_W03")), QStringLiteral("VBC_W03=40.00"));
    EXPECT_EQ(temLinha(corpo(107), QStringLiteral("VBC_W03")), QStringLiteral("VBC_W03=0.00"));
    const QStringList item900 = corpo(106);
    for (const char* linha : {"CSOSN_N12A=900", "ORIG_N11=0", "VBC_N15=40.00", "PCREDSN_N29=17.00", "VCREDICMSSN_N30=6.80"})
        EXPECT_TRUE(item900.contains(QString::fromLatin1(linha))) << linha;
    EXPECT_EQ(temLinha(item900, QStringLiteral("CST_N12")), QString());

    // Intermediary rules not in force yet: no indicator, no intermediary block, no card CNPJ.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.nota_tecnica_vigencia SET data_vigencia = TRUNC(SYSDATE) + 30 "
                                 "WHERE versao IN (1, 1.1)"));
    c = corpo(103);
    for (const char* nome : {"INDINTERMED_B25C", "CNPJ_YA05", "CNPJ_YB02"})
        EXPECT_EQ(temLinha(c, QString::fromLatin1(nome)), QString()) << nome;
    EXPECT_FALSE(c.contains(QStringLiteral("INCLUIRPARTE=YB")));
    EXPECT_EQ(temLinha(c, QStringLiteral("TBAND_YA06")), QStringLiteral("TBAND_YA06=01"));
}

TEST_F(CorpoTX2, PaymentCodesBeforeTheirDateStopTheBody)
{
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.forma_pagamento SET codigo_forma_pgto_sefaz = '17' WHERE id_forma_pagamento = 1"));
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.nota_tecnica_vigencia SET data_vigencia = TO_DATE('01/02/2099', 'DD/MM/YYYY') "
                                 "WHERE versao = 1 AND modelo_documento = '65' AND ambiente = 'H'"));
    EXPECT_THROW(corpo(101), ui::SilentAbort);
    EXPECT_EQ(fita.linhasComEstilo(),
              QStringList{QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia "
                                         "01/02/2099 para o ambiente de Homologação.|0000FF")});
}

TEST(ConsultaManagerNFCe, FieldsStatusWordsAndTheTextsOfProcessing)
{
    auto descricao = [](const QString& s) { return QStringLiteral("desc ") + s; };
    auto linha = [](const QString& cstat, const QString& motivo, const QString& situacao) {
        return QStringLiteral("135|50261212345678000190650010000088011100088015|") + cstat + u'|' + motivo + u'|' + situacao
             + QStringLiteral("|S|a@b.com|||8801|1||<![CDATA[<nfeProc/>]]>");
    };
    struct Caso {
        QString cstat, motivo, situacao, esperado;
    };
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
        EXPECT_EQ(r.descricaoSituacao, c.esperado.isEmpty() ? QString() : QStringLiteral("desc ") + c.esperado);
    }
    TRetornoManager r;
    InterpretarConsultaManager(linha("100", "Autorizado", "AUTORIZADA"), r, 101, QStringLiteral("|"), descricao);
    EXPECT_EQ(r.id_documento, 101);
    EXPECT_EQ(r.protocolo, QStringLiteral("135"));
    EXPECT_EQ(r.chaveAcesso, QStringLiteral("50261212345678000190650010000088011100088015"));
    EXPECT_EQ(r.digitoChaveAcesso, QStringLiteral("5"));
    EXPECT_EQ(r.codigoRetorno, QStringLiteral("100"));
    EXPECT_EQ(r.eMailEnviado, QStringLiteral("S"));
    EXPECT_EQ(r.destinatariosEmail, QStringLiteral("a@b.com"));
    EXPECT_EQ(r.numero_documento, QStringLiteral("8801"));
    EXPECT_EQ(r.serie_documento, QStringLiteral("1"));
    EXPECT_EQ(r.protocoloCancelamento, QString());
    EXPECT_EQ(r.xmlDestinatario, QStringLiteral("<![CDATA[<nfeProc/>]]>"));

    // Fewer fields: what is missing stays empty and the series takes what is left.
    TRetornoManager curto;
    InterpretarConsultaManager(QStringLiteral("1|2|3|4|AUTORIZADA|6|7|8|9|10|resto sem mais campos"), curto, 5, QStringLiteral("|"));
    EXPECT_EQ(curto.numero_documento, QStringLiteral("10"));
    EXPECT_EQ(curto.serie_documento, QStringLiteral("resto sem mais campos"));
    EXPECT_EQ(curto.protocoloCancelamento, QString());
    EXPECT_EQ(curto.xmlDestinatario, QString());
    TRetornoManager vazio;
    InterpretarConsultaManager(QString(), vazio, 5, QStringLiteral("|"));
    EXPECT_EQ(vazio.situacao, QString());
    EXPECT_EQ(vazio.protocolo, QString());
}

TEST(ContingenciaNFCe, EachFormAndWhatItAccepts)
{
    const QString registrada = QStringLiteral("|K|999|Registrada em contingência|REGISTRADA|N|||||1||");
    const QString recebida = QStringLiteral("|K|124|DPEC RECEBIDO|RECEBIDA|N|||||1||");
    const QString normal = QStringLiteral("|K|100|Autorizado|AUTORIZADA|N|||||1||");
    struct Caso {
        QString forma, retorno;
        bool nfe;
        QString codigo, situacao, descricao, descricaoSituacao, descricaoForma;
    };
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
        r.recibo = QStringLiteral("antes");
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

TEST(RejeicaoNFCe, WhatRaisesAndItsText)
{
    struct Caso {
        QString retorno, erro; // empty erro: quiet
    };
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
            EXPECT_TRUE(c.erro.isEmpty()) << c.retorno.toStdString();
        } catch (const ErroManager& e) {
            EXPECT_EQ(e.texto(), c.erro) << c.retorno.toStdString();
        }
    }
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
