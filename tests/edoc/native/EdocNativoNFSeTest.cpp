// Service notes of the native window: the RPS text of both layouts over the emulated server,
// and the batch, resolve, discard and mail against the fake document manager.

#include "edoc/native/U_eDoc_Nativo_NFSe.h"
#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "tests/support/FixtureSql.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "edoc/U_eDocSetaChaveNFSe.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/StdCtrls.h"
#include <QPushButton>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using namespace talvo;
using namespace talvo::edoc;
using namespace talvo::edoc::nativo;
using talvo::test::RpsManager;

namespace {

// The same registration number goes into the manager parameters and the sender, and the tests
// expect it again in the consult filter and the mail fields.
const QString kCnpj = QStringLiteral("12345678000276");

// One line of the captured log, its colour reduced to a name. The defaulted comparison lets the
// tests use contains and compare whole lists; the members are ordered text first, so brace
// initialisers must follow that order.
struct Linha {
    QString texto;
    QString cor;
    bool operator==(const Linha&) const = default;
};

// Lets gtest print a log line readably when a comparison fails. It is found through the namespace
// of Linha, so the two have to stay together.
std::ostream& operator<<(std::ostream& os, const Linha& l)
{
    return os << l.cor.toStdString() << ": " << l.texto.toStdString();
}

// Joins a service note sender to a fake manager listening on the local host and to a private
// database. The callbacks a window would supply are replaced by lambdas that record their calls in
// the members below, so a test acts through nfse and then checks the database, the fake's request
// lists and those records. gtest builds a new fixture object for each test, so the records and the
// fake start empty.
class NFSeNativoTest : public ::testing::Test {
protected:
    // The demo database with the service notes is built once; every test opens a copy.
    static QString& modelo()
    {
        // A function-local static survives the fixture objects, which is what lets the suite setup
        // assign the path once and every SetUp read it.
        static QString caminho;
        return caminho;
    }

    static void SetUpTestSuite()
    {
        database::registerPackages();
        plsql::install();
        modelo() = test::buildDemoModel(QStringLiteral("edoc_nativo_nfse_modelo"), [](db::Database& banco) {
            test::runFixtureFile(banco, QStringLiteral("edoc/fixtures/nfse_nativo.sql"));
            banco.Execute(QStringLiteral("UPDATE talvo_fis.empresa SET email_financeiro = 'faturamento@serraazul.com.br' WHERE codigo_empresa = 2"));
        });
    }

    void SetUp() override
    {
        // The tests change note statuses and the company's city, so each one works on its own copy
        // and leaves the model as it was built.
        const QString arquivo = test::copyOfModel(modelo(), QStringLiteral("edoc_nativo_nfse"));
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + arquivo << QStringLiteral("USER NAME=TALVO");
        db->Open();
        ParametrosManager p;
        p.edoc_usuario = QStringLiteral("talvo");
        p.edoc_host = QStringLiteral("127.0.0.1");
        // The port is asked of the running fake, so nothing depends on a fixed port being free.
        p.edoc_porta = int(fake.porta());
        p.edoc_grupo = QStringLiteral("SERRAAZUL");
        p.edoc_senha = QStringLiteral("demo");
        p.edoc_delimitador = QStringLiteral("|");
        p.cnpj = kCnpj;
        manager.configurar(p);
        retorno = std::make_unique<RetornoNFeNativo>(db.get());
        // Both objects log through registrar into one list, so the order of lines between them is
        // kept and can be compared.
        retorno->exibirLog = [this](const QString& t, const QColor& c) { registrar(t, c); };
        nfse = std::make_unique<NFSeNativo>(manager, *retorno, db.get());
        nfse->cnpj = kCnpj;
        nfse->cidade = QStringLiteral("DOURADOS");
        nfse->codigoEmpresa = 2;
        nfse->exibirLog = [this](const QString& t, const QColor& c) { registrar(t, c); };
        nfse->limparLog = [this] { log.clear(); };
        // Stands in for the window's check of the selection: it refuses an empty one and ignores
        // the second argument.
        nfse->validarSelecaoNFe = [](const std::vector<NotaNFSe>& n, const QString&) { return !n.empty(); };
        // Records the number and supplies no key, so a status reached afterwards does not depend
        // on anything typed in the dialog.
        nfse->informarChave = [this](const QString& numero) { chaves << numero; };
        nfse->atualizarSelecao = [this] { ++atualizacoes; };
        nfse->gerenciarBoletosFaturamento = [this] { ++boletos; };
        // Stores the two flags as two digits, so (false, false) becomes "00" and (true, false)
        // becomes "10"; the list then shows the order of the changes.
        nfse->habilitaBotoes = [this](bool h, bool e) { botoes << QStringLiteral("%1%2").arg(int(h)).arg(int(e)); };
        // Every question is answered yes, so a test that expects no action has to check that
        // perguntas stayed empty.
        nfse->confirmar = [this](const QString& t) {
            perguntas << t;
            return true;
        };
        nfse->avisar = [this](const QString& t) { avisos << t; };
    }

    // Released from the dependent to the depended on: nfse was built over retorno and the
    // database, and retorno over the database.
    void TearDown() override
    {
        nfse.reset();
        retorno.reset();
        db.reset();
    }

    void executa(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.ExecSQL();
    }

    // Returns the first column of the first row. With no row it returns an invalid QVariant, which
    // reads as an empty string, so a status check on an absent note fails its comparison instead
    // of reading a field that is not there.
    QVariant valor(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields()[0]->Value();
    }

    // Only pure red and pure black are matched; any other colour is recorded as "verde", so that
    // name is the fallback and does not prove an exact shade.
    void registrar(const QString& t, const QColor& c)
    {
        const QString cor = c == QColor(255, 0, 0) ? QStringLiteral("vermelho")
                            : c == QColor(0, 0, 0) ? QStringLiteral("preto")
                                                   : QStringLiteral("verde");
        log.push_back({t, cor});
    }

    // Changes the city in the company's row and in the sender together. The layout is chosen from
    // the sender's value while queries can read the row, so a test that set just one would run
    // with the two in disagreement.
    void cidadeDaEmpresa(const QString& cidade)
    {
        executa(QStringLiteral("UPDATE talvo_fis.empresa SET cidade = '%1' WHERE codigo_empresa = 2").arg(cidade));
        nfse->cidade = cidade;
    }

    // Builds the selection a window would pass. There is one query per id, so the result keeps the
    // order of the ids and repeats a repeated id. The status is a snapshot: a test has to update
    // SITUACAO before calling this.
    std::vector<NotaNFSe> notas(const QList<int>& ids)
    {
        std::vector<NotaNFSe> r;
        for (int id : ids) {
            db::Query q;
            q.SetDatabase(db.get());
            q.SQL().setLines({QStringLiteral("SELECT ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, NOME_DEST, ID_ENTIDADE_DEST"
                                             "  FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = %1").arg(id)});
            q.Open();
            // The columns are read by position and must match the member order of NotaNFSe. No
            // empty check is made, so the ids have to exist in the fixture data.
            r.push_back({q.Fields()[0]->AsInteger(), q.Fields()[1]->AsString(), q.Fields()[2]->AsString(),
                         q.Fields()[3]->AsString(), q.Fields()[4]->AsString(), q.Fields()[5]->AsInteger()});
        }
        return r;
    }

    QString situacao(int id)
    {
        return valor(QStringLiteral("SELECT SITUACAO FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = %1").arg(id)).toString();
    }

    // Generates the text of one note without sending it. A fresh generator is used each time, so
    // nothing carries over between cases. An unset printer means no printer line, while a printer
    // that is set but empty still gives a bare "IMPRESSORA=".
    QStringList rps(int id, const std::optional<QString>& impressora = std::nullopt)
    {
        RpsNFSe r(db.get());
        r.cidade = nfse->cidade;
        r.impressora = impressora;
        TNFe n;
        n.id_nota = id;
        r.gerarNFSe(n);
        return n.NFe;
    }

    // Reads an expected text as lines. An unreadable file comes back as a single line with its
    // name, so the comparison fails and says which file is absent.
    static QStringList golden(const QString& nome)
    {
        QFile f(QString::fromStdString(test::sourceDir()) + QStringLiteral("/tests/edoc/golden/") + nome);
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("missing golden ") + nome};
        QStringList r = QString::fromUtf8(f.readAll()).split(u'\n');
        // The split leaves an empty last item after a final line break: "a\nb\n" gives "a", "b"
        // and "". All trailing blanks are dropped, so an expected text cannot describe blank lines
        // at its end.
        while (!r.isEmpty() && r.last().isEmpty())
            r.removeLast();
        return r;
    }

    // Takes the colour first, as the printed form shows it, and swaps the pair into the member
    // order of Linha. The texts are decoded as UTF-8 because they carry accents.
    QList<Linha> linhas(std::initializer_list<std::pair<const char*, const char*>> l)
    {
        QList<Linha> r;
        for (const auto& [cor, texto] : l)
            r.push_back({QString::fromUtf8(texto), QString::fromLatin1(cor)});
        return r;
    }

    std::unique_ptr<db::Database> db;
    test::FakeEdocManager fake;
    ManagerEdoc manager;
    std::unique_ptr<RetornoNFeNativo> retorno;
    std::unique_ptr<NFSeNativo> nfse;
    QList<Linha> log;
    QStringList chaves, perguntas, avisos, botoes;
    int atualizacoes = 0;
    int boletos = 0;
};

} // namespace

TEST_F(NFSeNativoTest, TheRpsFollowsTheLayoutOfTheCompanysCity)
{
    struct Caso {
        int nota;
        QString cidade;
        QString golden;
    };
    const std::vector<Caso> casos{
        // No titles: the print data is a blank before the observations.
        {11301, QStringLiteral("DOURADOS"), QStringLiteral("nfse_geral_11301.tx2")},
        // No titles: no print-data line, no instalments; the mail lines come last.
        {11301, QStringLiteral("QUIXELA"), QStringLiteral("nfse_quixela_11301.tx2")},
        // One title: its print data, still no instalment group.
        {11302, QStringLiteral("QUIXELA"), QStringLiteral("nfse_quixela_11302.tx2")},
        // Three titles after the end of the RPS; a recipient without addresses writes no mail lines.
        {11303, QStringLiteral("QUIXELA"), QStringLiteral("nfse_quixela_11303.tx2")},
        // Stored in lower case it is the same city (the general query would find nothing).
        {11301, QStringLiteral("Quixela"), QStringLiteral("nfse_quixela_11301.tx2")},
    };
    for (const Caso& c : casos) {
        cidadeDaEmpresa(c.cidade);
        const QStringList texto = rps(c.nota);
        // Joined into one string so that a failure shows the difference line by line.
        EXPECT_EQ(texto.join(u'\n').toStdString(), golden(c.golden).join(u'\n').toStdString()) << c.golden.toStdString();
        // Generating also stores the text on the note. The same note appears in several cases, so
        // the column is read inside the loop, before the next case overwrites it.
        EXPECT_EQ(valor(QStringLiteral("SELECT ARQUIVO_TX2 FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = %1").arg(c.nota)).toString(),
                  textoTX2(texto))
            << c.golden.toStdString();
    }
}

TEST_F(NFSeNativoTest, ThePrinterLineFollowsTheUsersPreference)
{
    // A line is expected only when the preference exists and utiliza is 2. The first case has an
    // empty printer name but a non-empty linha, "IMPRESSORA=", so it still expects the line.
    struct Caso {
        bool existe;
        int utiliza;
        QString impressora;
        QString linha; // empty: no printer line
    };
    const std::vector<Caso> casos{
        {true, 2, QString(), QStringLiteral("IMPRESSORA=")},
        {true, 2, QStringLiteral("Laser Fiscal"), QStringLiteral("IMPRESSORA=Laser Fiscal")},
        {true, 0, QStringLiteral("Laser Fiscal"), QString()},
        {true, 1, QStringLiteral("Laser Fiscal"), QString()},
        {false, 2, QStringLiteral("Laser Fiscal"), QString()},
    };
    for (const Caso& c : casos) {
        // The stored text has no printer line. It serves the cases without one as it is, and for
        // the others the line is inserted just before the recipient's addresses, which fixes its
        // position as well as its content.
        QStringList esperado = golden(QStringLiteral("nfse_geral_11301.tx2"));
        if (!c.linha.isEmpty())
            esperado.insert(esperado.indexOf(QStringLiteral("EmailDestinatario=fiscal@pantanal.vet;contas@pantanal.vet")), c.linha);
        EXPECT_EQ(rps(11301, impressoraPreferencia(c.existe, c.utiliza, c.impressora)), esperado)
            << c.existe << " " << c.utiliza << " " << c.impressora.toStdString();
    }
}

TEST_F(NFSeNativoTest, EveryAcceptedRpsGetsItsKeyThenItsStatus)
{
    // cabecalho holds the opening lines of the batch and cidadeResolve the city name sent with the
    // resolve. The two can differ: QUIXELA goes into the batch as it is and into the resolve as
    // "QuixelaSP".
    struct Caso {
        QString cidade;
        QStringList cabecalho;
        QString cidadeResolve;
    };
    const std::vector<Caso> casos{
        {QStringLiteral("DOURADOS"),
         {QStringLiteral("formato=tx2"), QStringLiteral("padrao=TecnoNFSe"), QStringLiteral("nomecidade=DOURADOS")},
         QStringLiteral("DOURADOS")},
        {QStringLiteral("QUIXELA"), {QStringLiteral("formato=tx2"), QStringLiteral("nomecidade=QUIXELA")}, QStringLiteral("QuixelaSP")},
    };
    for (const Caso& c : casos) {
        // The first pass leaves the three notes at 'A', so they are put back to 'D' before the
        // second city sends them again.
        executa(QStringLiteral("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL IN (11301, 11302, 11303)"));
        cidadeDaEmpresa(c.cidade);
        chaves.clear();
        auto selecao = notas({11301, 11302, 11303});
        // The fake's lists grow over both passes. The size before the send marks where this pass
        // begins: 0 for the first city, 3 for the second.
        const int resolvidas = fake.resolucoesNFSe().size();
        nfse->enviarNFSeFacade(selecao);

        const QString lote = fake.lotesNFSe().last();
        // Only as many lines as the case lists are compared, three for DOURADOS and two for
        // QUIXELA, which has no padrao line.
        EXPECT_EQ(lote.split(QStringLiteral("\r\n")).mid(0, c.cabecalho.size()), c.cabecalho) << c.cidade.toStdString();
        EXPECT_EQ(lote.count(QStringLiteral("INCLUIRRPS")), 3);
        // each dialog names the RPS of its own line, not the batch's last one
        EXPECT_EQ(chaves, (QStringList{QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("17")}));
        const auto resolucoes = fake.resolucoesNFSe().mid(resolvidas);
        ASSERT_EQ(resolucoes.size(), 3);
        // Note ids and resolves run in step, so index 1 must carry the handle the fake gave to
        // note 11302.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(resolucoes[i].value(QStringLiteral("NomeCidade")), c.cidadeResolve);
            EXPECT_EQ(resolucoes[i].value(QStringLiteral("Handle")), fake.rps(QString::number(11301 + i)).handle);
        }
        for (int id : {11301, 11302, 11303})
            EXPECT_EQ(situacao(id), QStringLiteral("A")) << id;
        EXPECT_EQ(log.first(), (Linha{QStringLiteral("Montando lote de envio NFSe..."), QStringLiteral("preto")}));
        EXPECT_TRUE(log.contains(Linha{QStringLiteral("NFS-e: 16 : RPS convertido em NFS-e"), QStringLiteral("verde")}));
    }
    // The slip step runs once for each send and not for each note: two sends of three notes give
    // 2.
    EXPECT_EQ(boletos, 2);
}

TEST_F(NFSeNativoTest, AnRpsTheManagerHoldsIsConsultedByItsNumber)
{
    // The manager answers that RPS 15 of series 1 already exists, so there is no new handle to ask
    // a key for or to resolve. The sender consults by number instead and takes the status from
    // there.
    fake.respostaEnvioNFSe({QStringLiteral("EXCEPTION|EspdManNFSeJaExiste|O RPS rps(15) série(1) já existe")});
    auto selecao = notas({11301});
    nfse->enviarNFSeFacade(selecao);
    EXPECT_TRUE(chaves.isEmpty());
    EXPECT_TRUE(fake.resolucoesNFSe().isEmpty());
    ASSERT_EQ(fake.consultasNFSe().size(), 1);
    // Just the end of the request is compared: company, RPS number and series together must
    // identify the note.
    EXPECT_TRUE(fake.consultasNFSe()[0].endsWith(QStringLiteral("&Visao=TspdNFSe&Filtro=cnpj=") + kCnpj
                                                 + QStringLiteral(" and nrps=15 and serie=1")))
        << fake.consultasNFSe()[0].toStdString();
    EXPECT_EQ(situacao(11301), QStringLiteral("A"));
}

TEST_F(NFSeNativoTest, ALineWithoutAHandleEndsTheReading)
{
    // Each answer line is a handle, a bar and a message, matched to the notes in order. The second
    // has no handle, so reading stops there: 11301 is finished, 11302 stays at 'P' and "H2" is
    // never used.
    fake.respostaEnvioNFSe({QStringLiteral("H1|RPS recebido"), QStringLiteral("|falha"), QStringLiteral("H2|RPS recebido")});
    auto selecao = notas({11301, 11302});
    nfse->enviarNFSeFacade(selecao);
    EXPECT_EQ(chaves, QStringList{QStringLiteral("15")});
    EXPECT_EQ(situacao(11301), QStringLiteral("A"));
    EXPECT_EQ(situacao(11302), QStringLiteral("P"));
}

TEST_F(NFSeNativoTest, ARegisteredRpsIsDiscardedAndItsNoteTypedAgain)
{
    // An RPS that is still REGISTRADA after the send has not become a service note. The sender
    // discards it at the manager, and the note goes back to 'D'.
    RpsManager registrada;
    registrada.situacao = QStringLiteral("REGISTRADA");
    registrada.motivo = QStringLiteral("RPS aguardando processamento da prefeitura");
    fake.definirRps(QStringLiteral("11301"), registrada);
    fake.definirRps(QStringLiteral("11302"), registrada);
    auto selecao = notas({11301});
    nfse->enviarNFSeFacade(selecao);
    EXPECT_EQ(situacao(11301), QStringLiteral("D"));
    ASSERT_EQ(fake.descartesNFSe().size(), 1);
    EXPECT_EQ(fake.descartesNFSe()[0].value(QStringLiteral("NomeCidade")), QStringLiteral("DOURADOS"));
    EXPECT_EQ(fake.descartesNFSe()[0].value(QStringLiteral("handle")), fake.rps(QStringLiteral("11301")).handle);

    // A refused discard leaves the note in processing, with the reason on its line.
    fake.excecao(QStringLiteral("/ManagerAPIWeb/nfse/descarta"), QStringLiteral("EspdManNFSeException"), QStringLiteral("RPS em uso"));
    log.clear();
    selecao = notas({11302});
    nfse->enviarNFSeFacade(selecao);
    EXPECT_EQ(situacao(11302), QStringLiteral("P"));
    EXPECT_TRUE(log.contains(Linha{QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!EspdManNFSeException RPS em uso"),
                                   QStringLiteral("vermelho")}));
    EXPECT_EQ(atualizacoes, 3); // the failed line, then each send's end
}

TEST_F(NFSeNativoTest, TheResolveTriesTheIdThenTheNumber)
{
    executa(QStringLiteral("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL IN (11301, 11302)"));
    // This RPS is kept out of the consult by note id, so 11301 is found only by its number, 15.
    // Note 11302 has no RPS in the fake at all, so both attempts miss.
    RpsManager porNumero;
    porNumero.nrps = QStringLiteral("15");
    porNumero.foraDaIntegracao = true;
    fake.definirRps(QStringLiteral("11301"), porNumero);
    nfse->resolverNFSeFacade(notas({11301, 11302}));
    // The whole log is compared, which fixes the order of the attempts for each note and shows
    // that the second note is handled after the first one is resolved.
    EXPECT_EQ(log, linhas({{"preto", "Resolvendo..."},
                           {"preto", "NFSe 15"},
                           {"preto", "Consultando primeira tentativa..."},
                           {"preto", "  NFSe não localizada..."},
                           {"preto", "Consultando segunda tentativa......"},
                           {"preto", "Resolvendo NFSe..."},
                           {"verde", "NFS-e: 15 : RPS convertido em NFS-e"},
                           {"preto", "NFSe 16"},
                           {"preto", "Consultando primeira tentativa..."},
                           {"preto", "  NFSe não localizada..."},
                           {"preto", "Consultando segunda tentativa......"},
                           {"preto", "  NFSe não localizada, envie-a novamente..."},
                           {"preto", ""}}));
    EXPECT_EQ(situacao(11301), QStringLiteral("A"));
    EXPECT_EQ(situacao(11302), QStringLiteral("D"));
    // Note 11302 returned to 'D' because nothing was found for it, not through a discard.
    EXPECT_TRUE(fake.descartesNFSe().isEmpty());
}

TEST_F(NFSeNativoTest, TheMailGoesToEachInvoicingAddress)
{
    // Both notes need a status that may be mailed, otherwise the whole call is refused before any
    // message goes out.
    executa(QStringLiteral("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL IN (11301, 11303)"));
    RpsManager r;
    r.handle = QStringLiteral("H77");
    fake.definirRps(QStringLiteral("11301"), r);
    nfse->gerenciaReenvioemailsNFSe(notas({11301, 11303}));
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Deseja reenviar o email da NFS-e?")});
    const auto emails = fake.emailsNFSe();
    // Note 11301 has two addresses and gets one request for each; 11303 has none and adds only a
    // red log line.
    ASSERT_EQ(emails.size(), 2);
    const QString assunto = QStringLiteral("Envio de Nota de Serviço Eletronica - 15");
    const QString texto = QStringLiteral("Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: 15");
    // The addresses come out with "contas" before "fiscal", the reverse of their order in the RPS
    // text. Whole maps are compared, so an extra field would fail as well as a wrong one.
    for (const auto& [i, email] : {std::pair{0, "contas@pantanal.vet"}, std::pair{1, "fiscal@pantanal.vet"}})
        EXPECT_EQ(emails[i], (QMap<QString, QString>{{QStringLiteral("EmailTomador"), QString::fromLatin1(email)},
                                                     {QStringLiteral("Handle"), QStringLiteral("H77")},
                                                     {QStringLiteral("CNPJ"), kCnpj},
                                                     {QStringLiteral("NomeCidade"), QStringLiteral("DOURADOS")},
                                                     {QStringLiteral("Assunto"), assunto},
                                                     {QStringLiteral("Texto"), texto}}));
    EXPECT_TRUE(log.contains(Linha{QStringLiteral("Email enviado! Nota: 15 ! Destinatário :CLINICA VETERINARIA PANTANAL LTDA"),
                                   QStringLiteral("verde")}));
    EXPECT_EQ(log.last(),
              (Linha{QStringLiteral("Não existe email cadastrado para destinatário: HARAS SEM EMAIL, nota :17"), QStringLiteral("vermelho")}));
    // The buttons are switched off once for the work and the first is switched on again at the
    // end.
    EXPECT_EQ(botoes, (QStringList{QStringLiteral("00"), QStringLiteral("10")}));
}

TEST_F(NFSeNativoTest, OnlyAuthorisedOrCancelledNotesAreMailed)
{
    // One cancelled note may be mailed, but the other two may not, and they block the whole
    // selection. The warning lists their document numbers, 16 and 17, not their ids.
    executa(QStringLiteral("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = 11301"));
    executa(QStringLiteral("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 11302"));
    struct Caso {
        QList<int> notas;
        QString aviso;
    };
    const std::vector<Caso> casos{
        {{11301, 11302, 11303},
         QStringLiteral("Para a(s) NFSe(s) 16,17 selecionada(s) não é permitido envio de email! Somente é permitido enviar "
                        "e-mail de NFSes Autorizadas ou Canceladas! ")},
        {{}, QStringLiteral("Atenção! Selecione uma NFS-e para prosseguir! ")},
    };
    for (const Caso& c : casos) {
        avisos.clear();
        botoes.clear();
        // The refusal shows its own warning first and then leaves by SilentAbort, so the exception
        // itself has nothing more to tell the user.
        EXPECT_THROW(nfse->gerenciaReenvioemailsNFSe(notas(c.notas)), ui::SilentAbort);
        EXPECT_EQ(avisos, QStringList{c.aviso});
        // Even a refused call records the re-enabling state, and "00" is absent because the work
        // never began.
        EXPECT_EQ(botoes, QStringList{QStringLiteral("10")});
    }
    // The status check comes before the question, so the user is not asked to confirm something
    // that will be refused.
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_TRUE(fake.emailsNFSe().isEmpty());
}

// The "NFSe" tab of the window: its send reaches the fake manager as a batch, each key
// dialog shows its RPS number and the note is authorised; the resolve brings a note left in
// processing back to its status.
TEST_F(NFSeNativoTest, TheWindowsServiceNoteTabSendsAndResolves)
{
    registrarEdocNativo();
    // The window is not handed the fixture's manager, so the address of the fake has to reach it
    // through the company's parameters row.
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = %1, edoc_usuario = 'talvo',"
                           " edoc_grupo = 'SERRAAZUL', edoc_senha = 'demo', edoc_delimitador = '|' WHERE codigo_empresa = 2")
                .arg(fake.porta()));
    // List 10 is emptied and then holds just this note. The same number is passed to gerenciarNFSe
    // below, which is why the tab shows one record.
    frame::LimpaClausulaIn(10);
    frame::InsereClausulaIn(10, 11301);
    const QString pasta = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_nativo_nfse_janela");
    // The folder has a fixed name, so whatever an earlier run left in it is removed first.
    QDir(pasta).removeRecursively();
    QDir().mkpath(pasta);
    TF_eDoc_Nativo w(nullptr, pasta, pasta);
    QStringList numeros;
    ui::testing::ScriptedAnswerer respostas;
    // The handlers must be queued before the window opens, because its modal loop holds the test
    // until it is closed. This first one drives the window; the next one serves the key dialog
    // that the send button opens inside it.
    respostas.driveModal([&](QWidget& janela) {
        ASSERT_EQ(w.Q_NFSe->RecordCount(), 1);
        w.btnEnvia->click();
        EXPECT_EQ(situacao(11301), QStringLiteral("A"));

        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 11301"));
        // An open dataset would still hold the row as it was read, so it is reopened to let the
        // button see the note at 'P'.
        w.Q_NFSe->Close();
        w.Q_NFSe->Open();
        // Remembered so that the check after the click proves the status came from a new consult.
        const int consultas = fake.consultasNFSe().size();
        w.btnResolve->click();
        EXPECT_EQ(situacao(11301), QStringLiteral("A"));
        EXPECT_GT(fake.consultasNFSe().size(), consultas);
        janela.close();
    });
    respostas.driveModal([&](QWidget& chave) {
        // The number is recorded only if the dialog really is the key dialog, but whatever opened
        // is closed, so the send can go on.
        if (auto* d = dynamic_cast<TF_eDocSetaChaveNFSe*>(&chave))
            numeros << d->edNFSe->text();
        chave.close();
    });
    // the note has no title: the slip step finds nothing to print
    respostas.answerMessage(ui::mrOk);
    w.gerenciarNFSe(10);
    EXPECT_EQ(numeros, QStringList{QStringLiteral("15")});
    ASSERT_EQ(fake.lotesNFSe().size(), 1);
    EXPECT_EQ(fake.lotesNFSe()[0].count(QStringLiteral("INCLUIRRPS")), 1);
    // the send resolved its RPS; the button found it by its id without another resolve
    EXPECT_EQ(fake.resolucoesNFSe().size(), 1);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Não há boletos a serem impressos!"));
}
