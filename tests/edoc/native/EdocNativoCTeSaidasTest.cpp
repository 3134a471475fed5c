// The native window's CT-e outputs: the preview's split between the DACTE files and the
// conference reports, the mail to the taker's invoicing addresses, and the refusals of
// the mail and export checks.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/native/U_eDoc_Nativo_CTeSaidas.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Guard.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc::nativo;

namespace {

// An access key of 44 digits in the published CT-e layout, where digit 35 is the emission form. It
// is 1 here and 5 in the key below, matching the forma each key is paired with in the preview
// test. The document numbers differ too, 456 and 457, so files named after the keys cannot
// collide.
const QString kChave = QStringLiteral("35240512345678000195570010000004561876543338");
const QString kChaveFsda = QStringLiteral("35240512345678000195570010000004575876543338");

QString golden()
{
    QFile f(QString::fromStdString(test::sourceDir()) + QStringLiteral("/tests/platform/fiscalkit/fixtures/cte-golden.xml"));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Builds a selected CT-e purely in memory: this suite inserts no CT-e row, so what the outputs
// need to know about one has to be in this struct. Without chave and xml it stands for a CT-e that
// has no stored document yet.
CTeSaida cte(double id, const char* numero, const char* situacao, int forma, int manual = 0, const QString& chave = {},
             const QString& xml = {})
{
    CTeSaida c;
    c.id_cte = id;
    c.numero_documento = QString::fromLatin1(numero);
    c.situacao = QString::fromLatin1(situacao);
    c.forma_emissao = forma;
    c.documento_manual = manual;
    c.chave_acesso = chave;
    c.arquivo_cte = xml;
    c.codigo_empresa = 1;
    c.tomador_papel = 2;
    // tomador_papel is used as an index into these two arrays. Role 2 gives 8002, MERCADO CENTRAL,
    // and role 3 gives 8003, DESTINATARIO. The ids are deliberately out of sequence, so reordering
    // one array without the other would send the mail to the wrong party.
    const double ids[5] = {8001, 8004, 8002, 8003, 8005};
    const char* nomes[5] = {"REMETENTE", "EXPEDIDOR", "MERCADO CENTRAL", "DESTINATARIO", "TOMADOR"};
    for (int i = 0; i < 5; ++i) {
        c.id_entidade[i] = ids[i];
        c.razao_social[i] = QString::fromLatin1(nomes[i]);
    }
    return c;
}

// Runs the outputs against a real database with every window action replaced by a lambda that
// records its call in a string list. The tests compare those lists whole, so an extra, missing or
// reordered call fails as surely as a wrong text.
class SaidasCTeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        database::registerPackages();
        plsql::install();
        const QString pasta = QString::fromStdString(test::tempDir()) + QStringLiteral("/cte_saidas");
        QDir().mkpath(pasta);
        db = new db::Database();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + pasta + QStringLiteral(".db") << QStringLiteral("USER NAME=VENDAS");
        db->Open();
        database::applySchema(db->connection());
        // Entity 8002 has two addresses of type FA and one FI, and 8001 has an FA address without
        // being the taker. Only 8101 and 8103 should therefore receive mail. Company 2 has other
        // server settings, so finding company 1's in a recorded send shows that the row was picked
        // by company.
        for (const QString& sql : {
                 QStringLiteral("INSERT INTO talvo_nfe.parametros (codigo_empresa, servidor_smtp, porta_smtp, email_remetente, usuario_aut_smtp, senha_email)"
                                " VALUES (1, 'smtp.serraverde.example', 587, 'cte@serraverde.example', 'cte', 'segredo')"),
                 QStringLiteral("INSERT INTO talvo_nfe.parametros (codigo_empresa, servidor_smtp, porta_smtp) VALUES (2, 'smtp.outra.example', 25)"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (8101, 8002, 'FA', 'fiscal@mercado.example')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (8102, 8002, 'FI', 'financeiro@mercado.example')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (8103, 8002, 'FA', 'compras@mercado.example')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (8104, 8001, 'FA', 'remetente@frigorifico.example')")})
            db->Execute(sql);
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }

    void SetUp() override
    {
        // Each test gets its own folder through the counter, so files saved by one cannot satisfy
        // another. The trailing slash is needed because paths are formed by plain concatenation,
        // as in pasta + kChave + ".xml".
        pasta = QString::fromStdString(test::tempDir()) + QStringLiteral("/cte_saidas_%1/").arg(++n);
        QDir().mkpath(pasta);
        s.pastaTemporaria = pasta;
        s.avisar = [this](const QString& t) { avisos << t; };
        // An entry is the colour's hex name, a space and the text, so a failure reads "#ff0000
        // Falha ..." and an empty black line is "#000000 " with its trailing space.
        s.exibirLog = [this](const QString& t, const QColor& c) { log << c.name() + QLatin1Char(' ') + t; };
        s.habilitaBotoes = [this](bool h, bool e) { botoes << QStringLiteral("%1%2").arg(int(h)).arg(int(e)); };
        // Reads the member when called, which lets a test change selecao between two previews.
        s.selecionarCTe = [this] { return selecao; };
        // A fixed clock makes the merged file's name predictable: 20 March 2026 at 10:15:00
        // becomes Dactes20032026101500.pdf.
        s.agora = [] { return QDateTime(QDate(2026, 3, 20), QTime(10, 15, 0)); };
        // Records the files to be merged without merging them. QFileInfo reports size 0 for a
        // missing file as well as an empty one, so a name without "(vazio)" also proves that the
        // DACTE was really written. The returned path is never created, which is enough because
        // abrirArquivo only notes its name.
        s.mesclarPDF = [this](const QStringList& arquivos, const QString& nome) {
            for (const QString& a : arquivos)
                mesclados << QFileInfo(a).fileName() + (QFileInfo(a).size() > 0 ? "" : " (vazio)");
            return pasta + nome;
        };
        s.abrirArquivo = [this](const QString& a) {
            abertos << QFileInfo(a).fileName();
            return true;
        };
        // Reads TALVO.CLAUSULA_IN at the moment the report would open, under key 25 for manual
        // documents and key 5 for the others. The ids must already be stored there by then, since
        // the call itself passes only the manual flag.
        s.mostrarConferencia = [this](int manual) {
            conferencias << QStringLiteral("%1: %2").arg(manual).arg(chave(manual ? 25 : 5).join(u','));
        };
        // Captures the kit's settings as they stand at the time of the send, because the same kit
        // object is refilled for each recipient. CC and CCo are joined into one field, so an empty
        // field means that both are empty. The attempt is recorded before the simulated failure,
        // so failed sends are counted too.
        s.enviarAnexos = [this](const QString& xml, const QString& pdf) {
            const mail::EmailSettings& e = kit.EmailSettings;
            envios << QStringList{e.ServidorSmtp, QString::number(e.Porta), e.EmailRemetente, e.Usuario, e.Senha,
                                  e.EmailDestinatario, e.CC + e.CCo, e.Assunto, e.Mensagem, QFileInfo(xml).fileName(),
                                  QFileInfo(pdf).fileName(), QFileInfo(pdf).size() > 0 ? "pdf" : "sem pdf"}
                          .join(u'|');
            if (falharEnvio)
                throw std::runtime_error("Falha no envio do e-mail: 535 autenticação recusada");
            return true;
        };
    }

    // Sorting by NUMERO keeps the expected lists independent of the order in which the rows were
    // inserted.
    static QStringList chave(int n)
    {
        db::Query q;
        q.SetDatabase(db);
        q.SQL().setLines({QStringLiteral("SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = %1 ORDER BY NUMERO").arg(n)});
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next())
            out << q.Fields()[0]->AsString();
        return out;
    }

    // Shared by the whole suite and opened in SetUpTestSuite, which runs before any fixture object
    // is built. The initialiser of s below relies on that.
    static db::Database* db;
    static int n;
    // Must stay declared before s, which is constructed from it; members are initialised in
    // declaration order. A new pair for each test also means that no hook or mail setting carries
    // over.
    fiscalkit::KitCTe kit;
    SaidasCTeNativas s{kit, db};
    QString pasta;
    std::vector<CTeSaida> selecao;
    QStringList avisos, log, botoes, mesclados, abertos, conferencias, envios;
    bool falharEnvio = false;
};

db::Database* SaidasCTeTest::db = nullptr;
int SaidasCTeTest::n = 0;

} // namespace

TEST_F(SaidasCTeTest, PreviewMergesTheDactesAndSendsTheOthersToTheirConferenceReports)
{
    const QString xml = golden();
    // 8401 and 8404 carry a key and an XML and become DACTEs, the second although it is in "P",
    // with emission form 5. 8402 and 8405 have neither and go to the ordinary report, while 8403
    // is manual and goes to the other one.
    selecao = {cte(8401, "11", "A", 1, 0, kChave, xml), cte(8402, "12", "P", 1), cte(8403, "13", "D", 1, 1),
               cte(8404, "14", "P", 5, 0, kChaveFsda, xml), cte(8405, "15", "E", 1)};
    s.previewCTe();
    EXPECT_EQ(mesclados, (QStringList{kChave + ".pdf", kChaveFsda + ".pdf"}));
    EXPECT_EQ(abertos, QStringList{"Dactes20032026101500.pdf"});
    EXPECT_EQ(conferencias, (QStringList{"0: 8402,8405", "1: 8403"}));
    // Both flags go off when the preview starts and only the first comes back at the end.
    EXPECT_EQ(botoes, (QStringList{"00", "10"}));
    EXPECT_TRUE(avisos.isEmpty());
}

TEST_F(SaidasCTeTest, PreviewFailuresOpenNothing)
{
    // a DACTE that cannot be made opens nothing, silently; the empty selection warns
    selecao = {cte(8401, "11", "A", 1, 0, kChave, QStringLiteral("<nfeProc/>"))};
    s.previewCTe();
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(conferencias.isEmpty());
    selecao.clear();
    s.previewCTe();
    // The list holds one warning after two previews, which shows that the first one failed without
    // a message. The button calls below come in two full pairs, so the failed run restored them as
    // well.
    EXPECT_EQ(avisos, QStringList{"Nenhum Documento Selecionado para ser Impresso!"});
    EXPECT_EQ(botoes, (QStringList{"00", "10", "00", "10"}));
}

TEST_F(SaidasCTeTest, MailAndExportChecks)
{
    // One CT-e for each status that matters, including an empty one. "A" and "C" are accepted, so
    // the refusals must list exactly 22, 23 and 25, in selection order.
    const std::vector<CTeSaida> mista{cte(1, "21", "A", 1), cte(2, "22", "D", 1), cte(3, "23", "", 1), cte(4, "24", "C", 1),
                                      cte(5, "25", "P", 1)};
    struct Caso {
        const char* nome;
        // Wrapped in a function so that the check runs inside the loop's expectation and not while
        // the table is being built.
        std::function<void()> verificar;
        QString aviso;  // empty: it lets the selection through
    };
    const std::vector<Caso> casos{
        {"mail of a mixed selection", [&] { s.verificaSelecaoReenviarEmailCTe(mista, false); },
         "Para a(s) cte(s) 22,23,25 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de CTes Autorizadas ou Canceladas! "},
        {"mail of nothing", [&] { s.verificaSelecaoReenviarEmailCTe({}, false); }, "Atenção! Selecione uma CTe para prosseguir! "},
        {"mail after a send", [&] { s.verificaSelecaoReenviarEmailCTe(mista, true); }, ""},
        {"mail of authorised and cancelled", [&] { s.verificaSelecaoReenviarEmailCTe({mista[0], mista[3]}, false); }, ""},
        {"export of a mixed selection", [&] { s.verificaSelecaoExportaXMLCTe(mista); },
         "A(s) CTe(s) 22,23,25 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas ou Canceladas! "},
        {"export of nothing", [&] { s.verificaSelecaoExportaXMLCTe({}); }, "Atenção! Selecione uma CTe para prosseguir! "},
        {"export of authorised and cancelled", [&] { s.verificaSelecaoExportaXMLCTe({mista[0], mista[3]}); }, ""},
    };
    for (const Caso& c : casos) {
        avisos.clear();
        if (c.aviso.isEmpty()) {
            EXPECT_NO_THROW(c.verificar()) << c.nome;
            EXPECT_TRUE(avisos.isEmpty()) << c.nome;
        } else {
            // A refusal has two parts: the warning is shown, then SilentAbort stops the caller
            // without a second message. Checking only one of them would miss a refusal that warns
            // but lets the work go on.
            EXPECT_THROW(c.verificar(), ui::SilentAbort) << c.nome;
            EXPECT_EQ(avisos, QStringList{c.aviso}) << c.nome;
        }
    }
}

TEST_F(SaidasCTeTest, MailOnRequestGoesToEachInvoicingAddressOfTheTaker)
{
    const QString xml = golden();
    CTeSaida semEndereco = cte(8402, "12", "C", 1, 0, kChaveFsda, xml);
    // Role 3 points to entity 8003, which has no address row, so this CT-e reaches the address
    // lookup and stops there.
    semEndereco.tomador_papel = 3;
    s.gerenciaReenvioEmailsCte({cte(8401, "11", "A", 1, 0, kChave, xml), semEndereco}, false);
    // Follows the field order of enviarAnexos, with %1 left for the recipient. The two bars after
    // it enclose the empty CC and CCo field, and the closing "pdf" says that the attached file has
    // content.
    const QString comum = QStringLiteral("smtp.serraverde.example|587|cte@serraverde.example|cte|segredo|%1||"
                                         "Envio de Conhecimento Transporte Eletrônico CT-e: 11|"
                                         "Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico|")
        + kChave + ".xml|" + kChave + ".pdf|pdf";
    EXPECT_EQ(envios, (QStringList{comum.arg("fiscal@mercado.example"), comum.arg("compras@mercado.example")}));
    // The first two lines appear once per CT-e, the next three once per address. CT-e 11 thus
    // gives 2 + 2 x 3 = 8 lines and CT-e 12 gives 3, ending in red without stopping the run with
    // an exception.
    EXPECT_EQ(log, (QStringList{"#000000 Configurando envio de email...", "#000000 Carregando parâmetros...",
                                "#000000 Enviando email...", "#000000 Recuperando retorno...",
                                "#008000 ! CTe: 11 ! Destinatário :MERCADO CENTRAL", "#000000 Enviando email...",
                                "#000000 Recuperando retorno...", "#008000 ! CTe: 11 ! Destinatário :MERCADO CENTRAL",
                                "#000000 Configurando envio de email...", "#000000 Carregando parâmetros...",
                                "#ff0000 Não existe email cadastrado para destinatário: DESTINATARIO, cte :12"}));
    QFile salvo(pasta + kChave + ".xml");
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(salvo.readAll()), xml);
}

TEST_F(SaidasCTeTest, MailAfterASendOnlyForAuthorisedAndSilent)
{
    const QString xml = golden();
    s.gerenciaReenvioEmailsCte({cte(8401, "11", "A", 1, 0, kChave, xml), cte(8402, "12", "G", 1, 0, kChaveFsda, xml)}, true);
    // Two sends are the two addresses of CT-e 11; the one in "G" adds none. This is an ASSERT
    // because the next line indexes the list.
    ASSERT_EQ(envios.size(), 2);
    EXPECT_TRUE(envios[0].contains("fiscal@mercado.example||Envio de Conhecimento Transporte Eletrônico CT-e: 11|"));
    EXPECT_EQ(log, (QStringList{"#000000 ", "#000000 "}));
}

TEST_F(SaidasCTeTest, AMailFailureStopsThatCTeAndIsLoggedOnlyOnRequest)
{
    const QString xml = golden();
    falharEnvio = true;
    s.gerenciaReenvioEmailsCte({cte(8401, "11", "A", 1, 0, kChave, xml)}, false);
    // The taker has two addresses but only one attempt is recorded, so the first failure ends the
    // work on this CT-e. The exception does not leave the method either, as it would fail the
    // test.
    EXPECT_EQ(envios.size(), 1);
    // Skips the configuring, loading and sending lines that come before the failure.
    EXPECT_EQ(log.mid(3), (QStringList{"#ff0000 Falha no envio do e-mail: 535 autenticação recusada"}));
    EXPECT_EQ(botoes, QStringList{"10"});

    // falharEnvio stays set, so the second call meets the same failure and only the flag for a
    // mail after a send differs. It still tries once but logs nothing.
    log.clear();
    envios.clear();
    s.gerenciaReenvioEmailsCte({cte(8401, "11", "A", 1, 0, kChave, xml)}, true);
    EXPECT_EQ(envios.size(), 1);
    EXPECT_TRUE(log.isEmpty());
}
