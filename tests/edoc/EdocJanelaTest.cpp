// The manager-mode window over the demo database and the fake document manager: the
// NF-e tab, a send from the Envia button with its log, the status and mode of the
// manager, the EPEC indicator, the reasons, the FS-DA guard, the factory, and the
// selection rules of the list tabs.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "frame/U_RotinasBanco.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_Inutilizacao_eDoc.h"
#include "edoc/U_eDocContingenciaEPEC.h"
#include "platform/dataaware/Controls.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Timer.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;

namespace {

class JanelaEdoc : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        static int n = 0;
        const QString path = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_janela_%1_%2.db")
                                 .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()))
                                 .arg(++n);
        QFile::remove(path);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=TALVO");
        db->Open();
        database::applySchema(db->connection());
        database::applyDemoData(db->connection());
        executa(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_porta = '%1' WHERE codigo_empresa = 1").arg(fake.porta()));
        // The note to send got its key when it was numbered.
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET chave_acesso = '50261212345678000195550010000030011000030015' "
                               "WHERE id_nota_fiscal = 3001"));
    }

    void executa(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.ExecSQL();
    }

    QVariant valor(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.Open();
        return q.Fields()[0]->Value();
    }

    static QStringList linhasLog(const TF_eDoc& w)
    {
        QStringList r;
        for (QTextBlock b = w.RichProgresso->document()->begin(); b.isValid(); b = b.next())
            r << b.text();
        return r;
    }

    test::FakeEdocManager fake;
    std::unique_ptr<db::Database> db;
};

const QString kChave3001 = QStringLiteral("50261212345678000195550010000030011000030015");

} // namespace

TEST_F(JanelaEdoc, SendFromTheNFeTabAuthorisesTheNoteAndLogsIt)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(3001));
    w.FormShow(&w);
    EXPECT_FALSE(w.FSemControle);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("DBText_CHAVE_ACESSO"))->text(), kChave3001);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("DBText_SITUACAO_NOTA"))->text(), QStringLiteral("Digitação"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("DBText_VALOR_TOTAL"))->text(), QStringLiteral("12.845,00"));
    EXPECT_TRUE(w.PageControl1->isTabVisible(w.PageControl1->indexOf(w.TabSheetNFe)));
    EXPECT_FALSE(w.PageControl1->isTabVisible(w.PageControl1->indexOf(w.TabSheetRomaneio)));

    w.btnAtualizaStatusClick(w.btnAtualizaStatus);
    EXPECT_EQ(w.lblAmbiente->text(), QStringLiteral("2 - Homologação"));
    EXPECT_EQ(w.lblSefaz->text(), QStringLiteral("Serviço em Operação"));
    EXPECT_FALSE(w.btnAtualizaStatus->isEnabled());
    EXPECT_TRUE(w.TimerAtualizaStatus->Enabled());

    w.btnEnviaClick(w.btnEnvia);
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3001")).toString(),
              QStringLiteral("A"));
    EXPECT_TRUE(valor(QStringLiteral("SELECT arquivo_nfe FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3001"))
                    .toString()
                    .contains(kChave3001));
    EXPECT_TRUE(valor(QStringLiteral("SELECT arquivo_tx2 FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3001"))
                    .toString()
                    .startsWith(QStringLiteral("INCLUIR\r\nversao_A02=4.00\r\nID_A03=NFe") + kChave3001));
    EXPECT_EQ(linhasLog(w), QStringList({"Montando lote de envio NFe...", "NFe 3001 adicionado ao lote.",
                                         "Enviando Lote...aguardando retorno da SEFAZ", "Processando retorno...",
                                         "NFe: 3001 : Autorizado o uso da NF-e", ""}));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("DBText_SITUACAO_NOTA"))->text(), QStringLiteral("Autorizada"));
    EXPECT_TRUE(w.btnEnvia->isEnabled());
    const auto envio = fake.servidor().requests();
    ASSERT_FALSE(envio.empty());
    EXPECT_EQ(envio.back().header("Cookie"), "ManagerAPIWeb=cnpj=12345678000195&grupo=SERRAAZUL&usuario=talvo&senha=demo;");

    if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT")) {
        QDir().mkpath(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc"));
        w.show();
        w.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/TF_eDoc_NFe_envio.png"));
    }

    // Sending it again is refused: it is no longer in typing.
    respostas.answerMessage(ui::mrOk);
    w.btnEnviaClick(w.btnEnvia);
    ASSERT_FALSE(respostas.messages().empty());
    EXPECT_EQ(respostas.messages().back().text,
              QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em Processamento."));
}

TEST_F(JanelaEdoc, LogColoursReasonsEpecIndicatorAndFsdaGuard)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(3001));
    w.FormShow(&w);
    // Two reasons around a blank part.
    EXPECT_EQ(w.ComboBoxMotivoContingencia->count(), 2);
    EXPECT_EQ(w.ComboBoxMotivoContingencia->itemText(1), QStringLiteral("Instabilidade do serviço da SEFAZ"));
    EXPECT_EQ(w.ComboBoxMotivoContingencia->currentIndex(), -1);
    // One EPEC note of the company waits in processing.
    EXPECT_EQ(w.lblTextoDocumentosPendentes->text(), QStringLiteral("Documentos em Contingência não Autorizados: 1 (Transmitir)"));
    EXPECT_FALSE(w.pnlAlerta->isHidden());
    EXPECT_TRUE(w.TimerStandBy->Enabled());
    EXPECT_EQ(w.TimerStandBy->Interval(), 600000);

    w.RichProgresso->clear();
    w.exibirLog(QStringLiteral("preto"), kCorProgresso);
    w.exibirLog(QStringLiteral("verde"), kCorSucesso);
    QTextBlock b = w.RichProgresso->document()->begin();
    EXPECT_EQ(b.begin().fragment().charFormat().fontWeight(), QFont::Normal);
    EXPECT_EQ(b.next().begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(b.next().begin().fragment().charFormat().foreground().color(), kCorSucesso);

    // FS-DA not allowed: choosing it springs back, and the close-up warns.
    w.vPermiteContigenciaFSDA = false;
    w.comboModo->setCurrentIndex(2);
    w.comboModo->setCurrentIndex(1);
    EXPECT_EQ(w.comboModo->currentIndex(), 2);

    EXPECT_EQ(formaEmissaoDe(1, QStringLiteral("FS-DA")).codigo, 5);
    EXPECT_EQ(formaEmissaoDe(2, QStringLiteral("SVC-RS")).codigo, 7);
    EXPECT_EQ(formaEmissaoDe(2, QStringLiteral("SVC-AN")).codigo, 6);
    EXPECT_EQ(formaEmissaoDe(3, QStringLiteral("EPEC")).codigo, 4);
    EXPECT_EQ(formaEmissaoDe(0, QStringLiteral("Normal")).codigo, 1);
}

TEST_F(JanelaEdoc, ModeChangeAsksAndSendsTheManagersWord)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(3001));
    w.FormShow(&w);
    respostas.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
    w.comboModo->setCurrentIndex(1);
    w.comboModoCloseUp(w.comboModo);
    EXPECT_EQ(fake.modo(), QStringLiteral("FSDA"));
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"));
    EXPECT_EQ(respostas.messages()[1].text,
              QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da Contingência."));
    EXPECT_FALSE(w.GroupBoxMotivoContingencia->isHidden());

    // A send in contingency without a reason is refused.
    respostas.answerMessage(ui::mrOk);
    w.btnEnviaClick(w.btnEnvia);
    EXPECT_EQ(respostas.messages().back().text, QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3001")).toString(),
              QStringLiteral("D"));
}

TEST_F(JanelaEdoc, UnreachableManagerLeavesTheWindowWithoutControl)
{
    ui::testing::ScriptedAnswerer respostas;
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_porta = '%1' WHERE codigo_empresa = 1")
                .arg(test::unusedLoopbackPort()));
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(3001));
    // The certificate cannot be read either: told by the communication panel, without a box.
    EXPECT_TRUE(respostas.messages().empty());
    EXPECT_TRUE(w.MemoMensagemFalhaComunicacao->toPlainText().startsWith(
        QStringLiteral("Falha na comunicação com o Gerenciador e-Doc: Socket Error # 10061")));
    w.FormShow(&w);
    EXPECT_TRUE(w.FSemControle);
    EXPECT_FALSE(w.MemoMensagemFalhaComunicacao->isHidden());
    if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT")) {
        w.show();
        w.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/TF_eDoc_falha_comunicacao.png"));
    }
    respostas.answerMessage(ui::mrOk);
    w.btnEnviaClick(w.btnEnvia);
    EXPECT_EQ(respostas.messages().back().text,
              QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle."));
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3001")).toString(),
              QStringLiteral("D"));
}

TEST_F(JanelaEdoc, FactoryByMessengerAndMissingParameters)
{
    ui::testing::ScriptedAnswerer respostas;
    IImplementsEdoc* edoc = nullptr;
    AbrirGerenciadorEdoc(1, edoc);
    ASSERT_NE(edoc, nullptr);
    EXPECT_EQ(dynamic_cast<TF_eDoc*>(edoc), F_eDoc);
    EXPECT_EQ(RetornaMensageiro(1), QStringLiteral("M"));
    delete F_eDoc;
    IImplementsEdoc* nativo = reinterpret_cast<IImplementsEdoc*>(1);
    AbrirGerenciadorEdoc(2, nativo);
    EXPECT_EQ(nativo, nullptr);
    EXPECT_EQ(ParametrosEdoc().MENSAGEIRO, QStringLiteral("N"));

    // A note that is not there.
    TF_eDoc w;
    respostas.answerMessage(ui::mrOk);
    const TNFe r = w.gerenciarNFe(999999);
    EXPECT_EQ(r.id_nota, 0);
    EXPECT_EQ(respostas.messages().back().text, QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));

    // Parameters without a port: the error box, the previous connection kept.
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_porta = NULL WHERE codigo_empresa = 1"));
    TF_eDoc v;
    respostas.answerMessage(ui::mrOk);
    v.abrirNFe(3001);
    EXPECT_EQ(respostas.messages().back().text,
              QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\rAtenção! Porta não configurada!"));
    EXPECT_TRUE(v.ServerURL().isEmpty());
}

// The demo notes of each group: the text from the database as worked out by hand from the
// rows, and the manager's conversion of it passes the authority's schema.
TEST_F(JanelaEdoc, DemoNoteTextsFromTheDatabase)
{
    QFile exterior(QString::fromStdString(test::sourceDir()) + QStringLiteral("/tests/edoc/fixtures/notas_exterior.sql"));
    ASSERT_TRUE(exterior.open(QIODevice::ReadOnly));
    for (const QString& linha : QString::fromUtf8(exterior.readAll()).split(u'\n'))
        if (linha.startsWith(QStringLiteral("INSERT")))
            executa(linha.chopped(1));
    FonteTX2NFeBanco fonte(db.get());
    const struct {
        int id;
        const char* grupo;
    } notas[] = {{3001, "billing, observation, readers"}, {3006, "presumed credit, e-mail"}, {3007, "return of a referenced note"},
                 {3008, "export"}, {3009, "import declaration"}};
    for (const auto& n : notas) {
        SCOPED_TRACE(n.grupo);
        TNFe nfe;
        nfe.id_nota = n.id;
        gerarTX2NFe(fonte, nfe);
        QFile f(QString::fromStdString(test::sourceDir()) + QStringLiteral("/tests/edoc/golden/tx2_nfe_demo_%1.txt").arg(n.id));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(nfe.NFe.join(u'\n') + u'\n', QString::fromUtf8(f.readAll()));

        EXPECT_EQ(fake.enviar(QStringLiteral("NumLote=%1\r\nFormato=tx2\r\n").arg(n.id) + textoTX2(nfe.NFe)),
                  QStringLiteral("OK|%1").arg(n.id));
        const test::DocumentoManager d = fake.documento(nfe.chave_acesso);
        EXPECT_EQ(d.falhaEsquema, QString());
        EXPECT_EQ(d.situacao, QStringLiteral("AUTORIZADA"));
    }
    EXPECT_EQ(rotulosCabecalhoNFe().size(), 130);
    EXPECT_EQ(rotulosItemNFe().last(), QStringLiteral("id_item_nota"));

    // With the technical responsible's hash: its identifier and the Base64 SHA-1 of CSRT + key.
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET envia_hash_resp_tecnico = 1, id_csrt_resp_tecnico = '01', "
                           "codigo_csrt_resp_tecnico = 'G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO' WHERE codigo_empresa = 1"));
    TNFe comHash;
    comHash.id_nota = 3006;
    gerarTX2NFe(fonte, comHash);
    // printf 'G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO50261212345678000195550010000030061000030062' | sha1sum | xxd -r -p | base64
    const int p = comHash.NFe.indexOf(QStringLiteral("idCSRT_ZD08=01"));
    ASSERT_GT(p, 0);
    EXPECT_EQ(comHash.NFe.value(p + 1), QStringLiteral("hashCSRT_ZD09=9Iz+VhZf31fDDQTIHloLQK1lLsg="));

    // A note without its key is refused before any line is sent.
    TNFe semChave;
    semChave.id_nota = 3002;
    EXPECT_THROW(gerarTX2NFe(fonte, semChave), ErroManager);
}

// The demo's way through against a manager that never saw the note: the note in processing
// comes back to typing (the manager has no such handle, so nothing is discarded), then goes
// out and is authorised with the manager's signed XML.
TEST_F(JanelaEdoc, ANoteTheManagerNeverSawIsResolvedToTypingAndThenSent)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(3007));
    w.FormShow(&w);
    w.btnResolveClick(w.btnResolve);
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3007")).toString(),
              QStringLiteral("D"));
    EXPECT_TRUE(fake.descartadas().isEmpty());
    w.btnEnviaClick(w.btnEnvia);
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3007")).toString(),
              QStringLiteral("A"))
        << linhasLog(w).join(u'\n').toStdString();
    const QString xml = valor(QStringLiteral("SELECT arquivo_nfe FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3007")).toString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<NFref><refNFe>50261178912345000109550010000004561000004565</refNFe></NFref>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">")));
}

TEST_F(JanelaEdoc, CountryCodeShowsEveryLogLineInABox)
{
    ui::testing::ScriptedAnswerer respostas;
    executa(QStringLiteral("UPDATE talvo.config_talvo SET codigo_pais_empresa = 5860"));
    TF_eDoc w;
    respostas.answerMessage(ui::mrOk);
    w.exibirLog(QStringLiteral("Falha ao enviar"), kCorErro);
    w.exibirLog(QString(), kCorErro);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0],
              ui::dialogMessage(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\rFalha ao enviar"),
                                ui::mtWarning, {ui::mbOK}));
}

TEST_F(JanelaEdoc, ResolveFromTheWindowAndTheStatusGuardTimer)
{
    ui::testing::ScriptedAnswerer respostas;
    ui::ManualTimerClock relogio;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(3004));
    w.FormShow(&w);
    fake.definir(QStringLiteral("50261212345678000195550010000030041000030041"), test::DocumentoManager{}); // sent, authorised
    w.btnResolveClick(w.btnResolve);
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3004")).toString(),
              QStringLiteral("A"));
    EXPECT_EQ(linhasLog(w), QStringList({"Consultando NFe ...", "Processando retorno...", "NFe: 3004 : Autorizado o uso da NF-e", ""}));

    // Atualiza waits 180 s after a status query.
    w.btnAtualizaStatusClick(w.btnAtualizaStatus);
    EXPECT_FALSE(w.btnAtualizaStatus->isEnabled());
    relogio.advance(179000);
    EXPECT_FALSE(w.btnAtualizaStatus->isEnabled());
    relogio.advance(1000);
    EXPECT_TRUE(w.btnAtualizaStatus->isEnabled());
    EXPECT_FALSE(w.TimerAtualizaStatus->Enabled());

    // In a mode other than Normal the EPEC indicator keeps its last count.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P', forma_emissao = '4', "
                           "chave_acesso = '50261212345678000195550010000030024000030021' WHERE id_nota_fiscal = 3002"));
    w.TrataIndicadoresContingencia(TFormaEmissao{5, QStringLiteral("FS-DA"), {}});
    EXPECT_EQ(w.lblTextoDocumentosPendentes->text(), QStringLiteral("Documentos em Contingência não Autorizados: 1 (Transmitir)"));
    w.TrataIndicadoresContingencia(TFormaEmissao{1, QStringLiteral("Normal"), {}});
    EXPECT_EQ(w.lblTextoDocumentosPendentes->text(), QStringLiteral("Documentos em Contingência não Autorizados: 2 (Transmitir)"));

    // EPEC control without an interval is refused and the timer stops.
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET controle_epec_intervalo = 0 WHERE codigo_empresa = 1"));
    w.configurarManager();
    respostas.answerMessage(ui::mrOk);
    w.HabilitarControleContingenciaEPEC(true);
    EXPECT_FALSE(w.TimerStandBy->Enabled());
    EXPECT_EQ(respostas.messages().back().text,
              QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!"));
}

namespace {
struct GradeTeste : GradeSelecao {
    std::vector<int> s;
    std::vector<int> ids;
    std::vector<bool> reentregas;
    int linhas() const override { return int(s.size()); }
    int sel(int i) const override { return s[i]; }
    void definirSel(int i, int v) override { s[i] = v; }
    int idNotaFiscal(int i) const override { return ids.empty() ? i : ids[i]; }
    bool reentrega(int i) const override { return !reentregas.empty() && reentregas[i]; }
};
} // namespace

TEST_F(JanelaEdoc, ListSelectionGoesToKeyOneInTheGridsOrder)
{
    TF_eDoc w;
    // A grid sorted by number descending: rows 2 and 5 ticked, the second a re-delivery.
    GradeTeste g;
    g.ids = {3006, 3005, 3004, 3003, 3002, 3001};
    g.s = {0, 1, 0, 0, 1, 0};
    g.reentregas = {false, false, false, false, true, false};
    w.gradeAtiva = [&g] { return &g; };
    w.mostrarAba(w.TabSheetRomaneio);
    db::Query* sel = w.selecionarNFe();
    db::Query q;
    q.SetDatabase(db.get());
    q.SQL().setLines({QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = 1 ORDER BY rowid")});
    q.Open();
    QList<int> chave1;
    for (; !q.Eof(); q.Next())
        chave1 << q.Fields()[0]->AsInteger();
    EXPECT_EQ(chave1, QList<int>({3005, 3002}));
    EXPECT_EQ(w.V_QtdeReentradaSelecionado, 1);
    EXPECT_EQ(sel->RecordCount(), 2);

    // Re-marking after an operation ticks the processed notes again; one that left the list is skipped.
    g.ids = {3006, 3005, 3004, 3003};
    g.s = {0, 0, 0, 0};
    w.remarcarSelecao(sel);
    EXPECT_EQ(g.s, std::vector<int>({0, 1, 0, 0}));
}

TEST(SelecaoEdoc, SelectAllFiftyInvertAndObservationRule)
{
    GradeTeste g;
    g.s.assign(60, 0);
    g.s[55] = 1;
    marcarGrade(g, 1, true);
    EXPECT_EQ(std::count(g.s.begin(), g.s.begin() + 50, 1), 50);
    EXPECT_EQ(std::count(g.s.begin() + 50, g.s.end(), 1), 0);
    inverterGrade(g);
    EXPECT_EQ(std::count(g.s.begin(), g.s.end(), 1), 10);
    marcarGrade(g, 0);
    EXPECT_EQ(std::count(g.s.begin(), g.s.end(), 1), 0);
    marcarGrade(g, 1);
    EXPECT_EQ(std::count(g.s.begin(), g.s.end(), 1), 60);

    const QString soDigitacao = QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!");
    EXPECT_EQ(verificaSelecaoObservacoes({}), QStringLiteral("Selecione uma nota para prosseguir!"));
    EXPECT_EQ(verificaSelecaoObservacoes({"D", "A"}), soDigitacao);
    EXPECT_EQ(verificaSelecaoObservacoes({"D", "D"}), QString());
    EXPECT_EQ(verificaSelecaoObservacoes({"A", "C"}), QString());
    EXPECT_EQ(motivosContingencia(QStringLiteral(" Falha SEFAZ ; ;Sem internet;")), QStringList({"Falha SEFAZ", "Sem internet"}));
}


TEST_F(JanelaEdoc, CertificatePanelOnEntry)
{
    ui::testing::ScriptedAnswerer respostas;
    const QDate hoje = frame::DataServidor().date();
    fake.setVencimentoCertificado(hoje.addDays(10).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 23:59:59"));
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(3001));
    EXPECT_EQ(fake.servidor().requests().back().target,
              "/ManagerAPIWeb/nfe/modo?GETVENCIMENTOCERTIFICADO&Grupo=SERRAAZUL&CNPJ=12345678000195");
    EXPECT_FALSE(w.pnlVerificaCertificado->isHidden());
    EXPECT_EQ(w.lblInfoCertificado->text(), QStringLiteral("Faltam 10 Dia(s) para vencer o Certificado Digital!"));
    EXPECT_EQ(w.lblInfoDataCertificado->text(), hoje.addDays(10).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 23:59:59"));
    if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT")) {
        w.FormShow(&w);
        w.show();
        w.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/TF_eDoc_certificado.png"));
    }

    // Far from expiry: nothing to warn; a manager error is a box and the window opens.
    fake.setVencimentoCertificado(hoje.addDays(200).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 10:00:00"));
    w.VerificaVencimentoCertificado(QStringLiteral("nfe"));
    EXPECT_EQ(w.lblInfoCertificado->text(), QString());
    fake.excecao(QStringLiteral("/ManagerAPIWeb/cte/modo"), QStringLiteral("EspdManCertificadoException"),
                 QStringLiteral("Certificado não cadastrado"));
    respostas.answerMessage(ui::mrOk);
    w.VerificaVencimentoCertificado(QStringLiteral("cte"));
    ASSERT_FALSE(respostas.messages().empty());
    EXPECT_EQ(respostas.messages().back().text,
              QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r"
                             "EspdManCertificadoException Certificado não cadastrado"));
}

// The EPEC list over this window: the notes in processing are resolved by the window
// and its log comes back to the list; the list opens only in Normal mode.
TEST_F(JanelaEdoc, EpecListResolvesThroughTheManagerWindow)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(3004));
    w.FormShow(&w);
    F_eDoc = &w;
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P', forma_emissao = '4', "
                           "chave_acesso = '50261212345678000195550010000030024000030021' WHERE id_nota_fiscal = 3002"));
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P', forma_emissao = '4' WHERE id_nota_fiscal = 3004"));
    fake.definir(QStringLiteral("50261212345678000195550010000030024000030021"), test::DocumentoManager{});
    fake.definir(QStringLiteral("50261212345678000195550010000030041000030041"), test::DocumentoManager{});
    // Here the list holds the notes in processing only.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET forma_emissao = '1' WHERE id_nota_fiscal = 3101"));
    // The demo's own EPEC note in processing: rejected by the authority.
    test::DocumentoManager rejeitada;
    rejeitada.situacao = QStringLiteral("REJEITADA");
    rejeitada.cstat = QStringLiteral("539");
    rejeitada.motivo = QStringLiteral("Duplicidade de NF-e com diferença na Chave de Acesso");
    fake.definir(QStringLiteral("50261212345678000195550010000030054000030051"), rejeitada);
    {
        TF_eDocContingenciaEPEC lista;
        lista.reabrir();
        ASSERT_EQ(lista.Q_Nota->RecordCount(), 3);
        lista.B_Grava->Click();
        EXPECT_EQ(lista.RichProgresso->toPlainText().toStdString(),
                  std::string("Consultando NFe ...\nProcessando retorno...\nNFe: 3002 : Autorizado o uso da NF-e\n\n"
                                 "Consultando NFe ...\nProcessando retorno...\nNFe: 3004 : Autorizado o uso da NF-e\n\n"
                                 "Consultando NFe ...\nSetando parâmetros ...\nResolvendo NFe...\nProcessando retorno...\n"
                                 "Envio NFe...\nEnviando NFe...aguardando retorno da SEFAZ\nProcessando retorno...\n"
                                 "NFe: 3005 : Código 539  Duplicidade de NF-e com diferença na Chave de Acesso\n"
                                 "NFe: 3005 : Código 539  Duplicidade de NF-e com diferença na Chave de Acesso\n\n"
                                 "Processo Concluído"));
        EXPECT_EQ(lista.lblTransmQTD->text(), QStringLiteral("3 / 3"));
        // Authorised and processed by this list: still listed, unmarked.
        lista.reabrir();
        EXPECT_EQ(lista.Q_Nota->RecordCount(), 3);
        EXPECT_EQ(lista.lblAutorizadosQTD->text(), QStringLiteral("2"));
        if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT")) {
            lista.show();
            lista.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/contingencia_epec.png"));
        }
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal IN (3002, 3004) AND situacao = 'A'"))
                  .toInt(),
              2);

    respostas.driveModal([](QWidget& janela) { static_cast<ui::Form&>(janela).setModalResult(ui::mrCancel); });
    w.btnContingencia->click();
    w.comboModo->setCurrentIndex(3);
    respostas.answerMessage(ui::mrOk);
    w.btnContingencia->click();
    ASSERT_EQ(respostas.modalWindows().size(), 1u);
    EXPECT_EQ(respostas.modalWindows()[0], QStringLiteral("talvo::edoc::TF_eDocContingenciaEPEC/F_eDocContingenciaEPEC"));
    EXPECT_EQ(respostas.messages().back().text,
              QStringLiteral("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique"));
    F_eDoc = nullptr;
}

// Inutiliza opens the voiding window of the tab: the CT-e one on the CT-e and trip
// tabs, the NF-e/NFS-e one told which, nothing yet on the MDF-e tab.
TEST_F(JanelaEdoc, VoidingButtonOpensTheTabsWindow)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    std::vector<double> tipos;
    const auto fechar = [&](QWidget& janela) {
        tipos.push_back(TF_Inutilizacao_eDoc::tipoInutilizacao());
        static_cast<ui::Form&>(janela).setModalResult(ui::mrCancel);
    };
    w.RichProgresso->setPlainText(QStringLiteral("antes"));
    for (QWidget* aba : {w.TabSheetNFe, w.TabSheetNFSe, w.TabSheetCTe, w.TabSheetViagem}) {
        w.mostrarAba(aba);
        respostas.driveModal(fechar);
        w.btnInutiliza->click();
    }
    EXPECT_TRUE(w.RichProgresso->toPlainText().isEmpty());
    EXPECT_EQ(respostas.modalWindows(),
              (std::vector<QString>{QStringLiteral("talvo::edoc::TF_Inutilizacao_eDoc/F_Inutilizacao_eDoc"),
                                    QStringLiteral("talvo::edoc::TF_Inutilizacao_eDoc/F_Inutilizacao_eDoc"),
                                    QStringLiteral("talvo::edoc::TF_Inutilizacao_CTe/F_Inutilizacao_CTe"),
                                    QStringLiteral("talvo::edoc::TF_Inutilizacao_CTe/F_Inutilizacao_CTe")}));
    EXPECT_EQ(tipos[0], 0);
    EXPECT_EQ(tipos[1], 1);

    w.mostrarAba(w.TabSheetMDFe);
    respostas.answerMessage(ui::mrOk);
    w.btnInutiliza->click();
    EXPECT_EQ(respostas.messages().back().text, QStringLiteral("Falta Desenvolver!"));
    EXPECT_EQ(respostas.modalWindows().size(), 4u);
}
