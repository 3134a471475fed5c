// The NFS-e tab of the manager-mode window: the list of the notes under the caller's key,
// the batch of a company of Birigui and of another city, and the reply lines of the send
// (already-existing RPS, resolve, discard) against the fake document manager.

#include "edoc/U_eDocNFSe.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocSetaChaveNFSe.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/native/U_eDoc_Nativo_NFeRetorno.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "tests/support/FixtureSql.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace talvo;
using namespace talvo::edoc;
using namespace talvo::edoc::nativo;
using talvo::test::RpsManager;

namespace {

const QString kCnpj = QStringLiteral("12345678000276");

class NFSeManagerTest : public ::testing::Test {
protected:
    static QString& modelo()
    {
        static QString caminho;
        return caminho;
    }

    static void SetUpTestSuite()
    {
        database::registerPackages();
        plsql::install();
        modelo() = test::buildDemoModel(QStringLiteral("edoc_nfse_modelo"), [](db::Database& banco) {
            test::runFixtureFile(banco, QStringLiteral("edoc/fixtures/nfse_nativo.sql"));
            banco.Execute(QStringLiteral("UPDATE talvo_fis.empresa SET email_financeiro = 'faturamento@serraazul.com.br' WHERE codigo_empresa = 2"));
            banco.Execute(QStringLiteral("UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 1 WHERE sequencial_nota_saida IN (11301, 11302, 11303, 11309)"));
        });
    }

    void SetUp() override
    {
        const QString arquivo = test::copyOfModel(modelo(), QStringLiteral("edoc_nfse"));
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + arquivo << QStringLiteral("USER NAME=TALVO");
        db->Open();
        ParametrosManager p;
        p.edoc_usuario = QStringLiteral("talvo");
        p.edoc_host = QStringLiteral("127.0.0.1");
        p.edoc_porta = int(fake.porta());
        p.edoc_grupo = QStringLiteral("SERRAAZUL");
        p.edoc_senha = QStringLiteral("demo");
        p.edoc_delimitador = QStringLiteral("|");
        p.cnpj = kCnpj;
        manager.configurar(p);
        retorno = std::make_unique<RetornoNFeNativo>(db.get());
        nfse = std::make_unique<NFSeNativo>(manager, *retorno, db.get());
        nfse->cnpj = kCnpj;
        nfse->codigoEmpresa = 2;
        nfse->especial = cidadeBirigui();
        nfse->exibirLog = [this](const QString& t, const QColor&) { log << t; };
        nfse->informarChave = [this](const QString& numero) { chaves << numero; };
    }

    void TearDown() override
    {
        nfse.reset();
        retorno.reset();
        db.reset();
    }

    void cidade(const QString& c)
    {
        executa(QStringLiteral("UPDATE talvo_fis.empresa SET cidade = '%1' WHERE codigo_empresa = 2").arg(c));
        nfse->cidade = c;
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
        return q.IsEmpty() ? QVariant() : q.Fields()[0]->Value();
    }

    std::vector<NotaNFSe> notas(const QList<int>& ids)
    {
        std::vector<NotaNFSe> r;
        for (int id : ids) {
            db::Query q;
            q.SetDatabase(db.get());
            q.SQL().setLines({QStringLiteral("SELECT ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, NOME_DEST, ID_ENTIDADE_DEST"
                                             "  FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = %1").arg(id)});
            q.Open();
            r.push_back({q.Fields()[0]->AsInteger(), q.Fields()[1]->AsString(), q.Fields()[2]->AsString(),
                         q.Fields()[3]->AsString(), q.Fields()[4]->AsString(), q.Fields()[5]->AsInteger()});
        }
        return r;
    }

    QString situacao(int id)
    {
        return valor(QStringLiteral("SELECT SITUACAO FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = %1").arg(id)).toString();
    }

    static QString golden(const QString& nome)
    {
        QFile f(QString::fromStdString(test::sourceDir()) + QStringLiteral("/tests/edoc/golden/") + nome);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("missing golden ") + nome;
        QString t = QString::fromUtf8(f.readAll());
        while (t.endsWith(u'\n'))
            t.chop(1);
        return t;
    }

    std::unique_ptr<db::Database> db;
    test::FakeEdocManager fake;
    ManagerEdoc manager;
    std::unique_ptr<RetornoNFeNativo> retorno;
    std::unique_ptr<NFSeNativo> nfse;
    QStringList log, chaves;
};

TEST_F(NFSeManagerTest, TheListHoldsTheNotesOfTheCallersKeyOnly)
{
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 11302"));
    for (int id : {11301, 11302})
        executa(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (10, %1)").arg(id));
    // under another key: left out
    executa(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (1, 11303)"));
    db::Query q;
    q.SetDatabase(db.get());
    q.SQL().setLines(sqlNFSe());
    q.ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsInteger(10);
    q.Open();
    QStringList linhas;
    for (; !q.Eof(); q.Next())
        linhas << q.FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsString() + u' ' + q.FieldByName(QStringLiteral("SEL"))->AsString()
                      + u' ' + q.FieldByName(QStringLiteral("NOME_DEST"))->AsString() + u' '
                      + q.FieldByName(QStringLiteral("SITUACAO_NOTA"))->AsString() + u' '
                      + q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsString();
    // 11301 has no title; 11302 is authorised (not marked) with its one title
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("11301 1 CLINICA VETERINARIA PANTANAL LTDA Digitação "),
                                   QStringLiteral("11302 0 CLINICA VETERINARIA PANTANAL LTDA Autorizada 11301")}));
}

TEST_F(NFSeManagerTest, TheBatchFollowsTheLayoutOfTheCompanysCity)
{
    struct Caso {
        QString cidade;
        int nota;
        QString golden;
    };
    const std::vector<Caso> casos{
        // Birigui: no layout line, its own field names, one invoice part per title, a service part per item
        {QStringLiteral("BIRIGUI"), 11303, QStringLiteral("nfse_lote_birigui_11303.tx2")},
        {QStringLiteral("DOURADOS"), 11301, QStringLiteral("nfse_lote_geral_11301.tx2")},
    };
    for (const Caso& c : casos) {
        cidade(c.cidade);
        auto selecao = notas({c.nota});
        nfse->transmitirNFSe(selecao);
        ASSERT_FALSE(fake.lotesNFSe().isEmpty());
        EXPECT_EQ(fake.lotesNFSe().last().replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toStdString(),
                  golden(c.golden).toStdString());
    }
    // in production the company's own municipal registration goes
    executa(QStringLiteral("UPDATE talvo_fis.empresa SET identificacao_ambiente_nfe = 1, inscricao_municipal = '40211'"
                           " WHERE codigo_empresa = 2"));
    const QString im = QStringLiteral("40211");
    cidade(QStringLiteral("BIRIGUI"));
    auto selecao = notas({11303});
    nfse->transmitirNFSe(selecao);
    EXPECT_TRUE(fake.lotesNFSe().last().contains(QStringLiteral("\r\nInscricaoMunicipalEmissor=") + im + QStringLiteral("\r\n")));
}

TEST_F(NFSeManagerTest, AnRpsTheCityAlreadyHasIsLookedUpByItsNumberAndSeries)
{
    cidade(QStringLiteral("BIRIGUI"));
    RpsManager r;
    r.nrps = QStringLiteral("123");
    r.serie = QStringLiteral("1");
    fake.definirRps(QStringLiteral("11301"), r);
    fake.respostaEnvioNFSe({QStringLiteral("EXCEPTION|EspdManNFSeJaExiste|O rps(123) da série(1) já existe na prefeitura")});
    auto selecao = notas({11301});
    nfse->transmitirNFSe(selecao);
    ASSERT_FALSE(fake.consultasNFSe().isEmpty());
    EXPECT_TRUE(fake.consultasNFSe().last().endsWith(QStringLiteral("Filtro=cnpj=") + kCnpj + QStringLiteral(" and nrps=123 and serie=1")))
        << fake.consultasNFSe().last().toStdString();
    EXPECT_EQ(situacao(11301), QStringLiteral("A"));
    EXPECT_TRUE(fake.resolucoesNFSe().isEmpty());
}

TEST_F(NFSeManagerTest, AnRpsOfAGoodsNoteIsRefusedByTheManager)
{
    // A model-55 note carries no municipal service code: the manager keeps no RPS of it
    // and the send says why, in red, resolving nothing.
    cidade(QStringLiteral("DOURADOS"));
    executa(QStringLiteral("UPDATE talvo_mat.nota_saida SET codigo_atividade_servico = NULL WHERE sequencial_nota_saida = 11301"));
    auto selecao = notas({11301});
    nfse->transmitirNFSe(selecao);
    ASSERT_FALSE(fake.lotesNFSe().isEmpty());
    EXPECT_FALSE(fake.lotesNFSe().last().contains(QStringLiteral("CodigoTributacaoMunicipio=")));
    EXPECT_TRUE(fake.resolucoesNFSe().isEmpty());
    EXPECT_TRUE(fake.consultasNFSe().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("EspdManTx2Exception RPS 11301: o campo CodigoTributacaoMunicipio é obrigatório; "
                                            "a nota não é de serviço.")))
        << log.join(u'\n').toStdString();
    EXPECT_NE(situacao(11301), QStringLiteral("A"));
}

TEST_F(NFSeManagerTest, ResolveAndDiscardNameTheCityOfTheSend)
{
    struct Caso {
        QString cidade;
        QString resolve;
        QString descarte;
    };
    const std::vector<Caso> casos{
        {QStringLiteral("BIRIGUI"), QStringLiteral("BiriguiSP"), QStringLiteral("Birigui")},
        {QStringLiteral("DOURADOS"), QStringLiteral("DOURADOS"), QStringLiteral("DOURADOS")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cidade.toStdString());
        TearDown();
        SetUp();
        chaves.clear();
        const auto resolucoes = fake.resolucoesNFSe().size();
        const auto descartes = fake.descartesNFSe().size();
        cidade(c.cidade);
        // the city has it only as registered: back to typing and discarded
        RpsManager r;
        r.situacao = QStringLiteral("REGISTRADA");
        fake.definirRps(QStringLiteral("11301"), r);
        auto selecao = notas({11301});
        nfse->transmitirNFSe(selecao);
        ASSERT_EQ(fake.resolucoesNFSe().size(), resolucoes + 1);
        EXPECT_EQ(fake.resolucoesNFSe().last().value(QStringLiteral("NomeCidade")), c.resolve);
        ASSERT_EQ(fake.descartesNFSe().size(), descartes + 1);
        EXPECT_EQ(fake.descartesNFSe().last().value(QStringLiteral("NomeCidade")), c.descarte);
        EXPECT_EQ(situacao(11301), QStringLiteral("D"));
        EXPECT_EQ(chaves, QStringList{QStringLiteral("15")});
    }
}

// The window's NFS-e tab over a copy of the same database (note 11309 is company 1's, whose
// manager settings the demo holds).
class JanelaNFSe : public NFSeManagerTest {
protected:
    void SetUp() override
    {
        NFSeManagerTest::SetUp();
        executa(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_porta = '%1' WHERE codigo_empresa = 1").arg(fake.porta()));
        for (int id : {11309})
            executa(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (10, %1)").arg(id));
    }
};

TEST_F(JanelaNFSe, TheTabShowsTheKeysNotesSendsThemAndAsksTheManagerNoStatus)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFSe(10));
    EXPECT_TRUE(w.telaNFSeAtiva());
    for (QWidget* aba : {w.TabSheetNFe, w.TabSheetCTe, w.TabSheetRomaneio, w.TabSheetViagem, w.TabSheetMDFe})
        EXPECT_FALSE(w.PageControl1->isTabVisible(w.PageControl1->indexOf(aba)));
    ASSERT_EQ(w.Q_NFSe->RecordCount(), 1);
    EXPECT_EQ(w.Q_NFSe->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString(), QStringLiteral("99"));
    EXPECT_EQ(w.comboModo->count(), 1);
    EXPECT_EQ(w.comboModo->itemText(0), QStringLiteral("Normal"));

    const auto pedidos = fake.servidor().requests().size();
    w.btnAtualizaStatus->setEnabled(true);
    w.consultarStatusServicoNFSe();
    EXPECT_EQ(fake.servidor().requests().size(), pedidos);
    EXPECT_EQ(w.lblAmbiente->text(), QStringLiteral("Produção"));
    EXPECT_EQ(w.lblSefaz->text(), QStringLiteral("-"));
    EXPECT_FALSE(w.btnAtualizaStatus->isEnabled());
    EXPECT_FALSE(w.comboModo->isEnabled());
    if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT")) {
        w.show();
        w.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/TF_eDoc_NFSe.png"));
        w.hide();
    }

    // Envia on the tab: the key dialog names the note, the manager's consult authorises it
    QString numero;
    respostas.driveModal<TF_eDocSetaChaveNFSe>([&numero](TF_eDocSetaChaveNFSe& d) {
        numero = d.edNFSe->text();
        d.B_Cancela->Click();
    });
    w.btnEnviaClick(w.btnEnvia);
    EXPECT_EQ(numero, QStringLiteral("99"));
    ASSERT_FALSE(fake.lotesNFSe().isEmpty());
    EXPECT_TRUE(fake.lotesNFSe().last().contains(QStringLiteral("\r\nidIntegracao=11309\r\n")));
    EXPECT_EQ(situacao(11309), QStringLiteral("A"));
    EXPECT_TRUE(w.btnEnvia->isEnabled());
}

} // namespace
