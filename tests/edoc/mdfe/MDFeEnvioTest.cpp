// The MDF-e operations of the native window against the fake authority, manager and mail
// server: the notes of the load, the selection checks, the grid's order under one batch
// number, the answers' statuses and lines, the stored distribution file, the mail after
// authorisation, the resolve, the refresh of the marks and of the service status; the
// closing and cancellation events, the driver event and the observation check.

#include "tests/edoc/AuthorityFixture.h"

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/native/U_eDoc_Nativo_MDFe.h"
#include "edoc/native/U_eDoc_Nativo_MDFeTX2.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/fiscalkit/Convert.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"
#include "tests/support/fakesmtp/FakeSmtpServer.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using namespace talvo;
using namespace talvo::edoc;
using talvo::edoc::nativo::MDFeNativo;
using talvo::edoc::nativo::MDFeSelecionado;
using talvo::edoc::MontadorTX2MDFe;
namespace kit = talvo::edoc::test;

namespace {

// Builds the 44-digit access key for a test manifest: 25 fixed digits, the number padded to nine
// places and nine more fixed digits make 43, and accessKeyDigit supplies the last. Number 5 fills
// the middle as 000000005. The rows inserted by SetUp, the lines from mdfeTx2 and the search in
// chavesEnviadas all take the key from here, so the same number has to give the same key in all of
// them.
QString mdfeKey(int numero)
{
    const std::string first43 = "3524051234567800019558001" + QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0')).toStdString()
        + "112345678";
    return QString::fromStdString(first43) + QString::number(fiscalkit::accessKeyDigit(first43));
}

// The kit's manifest with that number and key, as the builder's lines (without "Formato=tx2").
QStringList mdfeTx2(int numero, double lote)
{
    // The fixture is one fixed manifest, so the four fields that identify it are rewritten: the
    // identifier with the key, the number, the check digit and the batch. The rest passes through
    // unchanged. The check digit is the key's last character, which keeps CDV_12 in step with ID_3
    // for any number.
    const QString key = mdfeKey(numero);
    QStringList linhas = kit::kitFixture(QStringLiteral("mdfe.tx2")).split(QStringLiteral("\n"));
    QStringList r;
    for (QString l : linhas) {
        // Splitting on the line feed leaves a carriage return at the end of each line when the
        // fixture has Windows line ends. It has to go before the comparisons below, or
        // "Formato=tx2" would not match and a blank line would not count as empty.
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        if (l.isEmpty() || l == QLatin1String("Formato=tx2"))
            continue;
        if (l.startsWith(QLatin1String("ID_3=")))
            l = QStringLiteral("ID_3=MDFe") + key;
        else if (l.startsWith(QLatin1String("NMDF_10=")))
            l = QStringLiteral("NMDF_10=") + QString::number(numero);
        else if (l.startsWith(QLatin1String("CDV_12=")))
            l = QStringLiteral("CDV_12=") + key.right(1);
        else if (l.startsWith(QLatin1String("idLote=")))
            l = QStringLiteral("idLote=") + QString::number(qint64(lote));
        r << l;
    }
    return r;
}

// Runs the MDF-e operations against a database file and a mail server of the test's own, with the
// screen replaced by callbacks. Whatever the operations would show goes to log and avisos, and
// whatever they would ask the screen comes from posicao, motivo, grade and the selection table. A
// test therefore sets those members, calls one operation, and then reads the rows, the logged
// lines and the requests the fake authority received.
class MDFeEnvio : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        kit::freshStart();
        kit::configure(componente, kit::install().mdfeConfig);
        // The counter separates the tests of one process, giving mdfe_envio_1, mdfe_envio_2 and so
        // on. It starts again at 1 in the next process, so the folder is emptied first; otherwise
        // the schema would be applied over an earlier run's database.
        static int n = 0;
        pasta = QString::fromStdString(talvo::test::tempDir()) + QStringLiteral("/mdfe_envio_%1").arg(++n);
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + pasta + QStringLiteral("/talvo.db") << QStringLiteral("USER NAME=VENDAS");
        db->Open();
        database::applySchema(db->connection());
        // The mail server has to exist before the insert below, since its port goes into the
        // parameters row. The account and password there must match the pair accepted here.
        smtp = std::make_unique<talvo::test::FakeSmtpServer>(
            talvo::test::FakeSmtpOptions{{{"mdfe@frigo.example", "segredo"}}});
        executa(QStringLiteral("INSERT INTO talvo_nfe.parametros (codigo_empresa, servidor_smtp, porta_smtp, email_remetente, "
                               "usuario_aut_smtp, senha_email) VALUES (1, '127.0.0.1', %1, 'mdfe@frigo.example', "
                               "'mdfe@frigo.example', 'segredo')")
                       .arg(smtp->port()));
        // Manifests 5, 6 and 7 in typing; 8 is authorised already. Loads 11150 (settled) and 11151.
        for (int numero : {5, 6, 7, 8})
            executa(QStringLiteral("INSERT INTO talvo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, situacao_mdfe, forma_emissao, "
                                   "chave_acesso, sequencial_romaneio, emitente_id_entidade) VALUES (%1, 1, %2, '%3', 1, '%4', %5, 11190)")
                        .arg(11100 + numero)
                        .arg(numero)
                        .arg(numero == 8 ? QStringLiteral("A") : QStringLiteral("D"))
                        .arg(mdfeKey(numero))
                        .arg(numero == 6 ? 11151 : 11150));
        // Load 11150 gets an authorised note, a cancelled one and a typed one issued in
        // contingency (form 2), which together still count as settled. Tests that need a pending
        // load change note 11162 or 11163.
        nota(11160, 11150, QStringLiteral("A"), 1);
        nota(11161, 11150, QStringLiteral("C"), 1);
        nota(11162, 11150, QStringLiteral("D"), 2);
        nota(11163, 11151, QStringLiteral("A"), 1);

        // The object works on the raw database pointer, so db must outlive it. The callbacks
        // capture this and read the members when they are called, which is why a test can change
        // posicao, motivo or grade after SetUp and still have the change seen.
        mdfe = std::make_unique<MDFeNativo>(componente, db.get());
        // An entry is the text, a space and the colour name as #rrggbb. An empty line in black is
        // therefore logged as " #000000", which is exactly kPreto.
        mdfe->exibirLog = [this](const QString& t, const QColor& c) { log << t + QStringLiteral(" ") + c.name(); };
        mdfe->aviso = [this](const QString& t) { avisos << t; };
        mdfe->limparLog = [this] { log << QStringLiteral("(limpo)"); };
        mdfe->posicaoModo = [this] { return posicao; };
        mdfe->motivoContingencia = [this] { return motivo; };
        // Turns a manager answer into an error when it contains the word exception in any letter
        // case, since the text is upper-cased before the search.
        mdfe->validaException = [](const QString& r) {
            if (r.toUpper().contains(QLatin1String("EXCEPTION")))
                throw ErroManager(r);
        };
        // Stands in for the real builder, so the sending tests do not depend on it. It looks the
        // number up by id, fills in the lines and the key, and notes the batch it was given; that
        // record is how a test sees that several manifests shared one batch. The real builder runs
        // in the demo test at the end.
        mdfe->montarTX2MDFe = [this](TMDFe& m, double lote) {
            lotes << lote;
            const int numero = valor(QStringLiteral("SELECT numero_mdfe FROM talvo_fis.mdfe WHERE id_mdfe = %1").arg(m.id_mdfe)).toInt();
            m.MDFe = mdfeTx2(numero, lote);
            m.chave_acesso = mdfeKey(numero);
        };
        mdfe->ordemGrade = [this] { return grade; };
        mdfe->listaAtiva = [this] { return lista.get(); };
        mdfe->selecionarMDFe = [this] { return selecao(); };
        mdfe->pastaTemporaria = [this] { return pasta + QLatin1Char('/'); };
        // The list is configured but not opened, so a test that finds it active knows the
        // operation opened it. SEL is the constant 0 in the statement, not a table column: a mark
        // exists only in the open dataset, and reopening the query clears it. That is why the
        // refresh has to put the marks back.
        lista = std::make_unique<db::Query>();
        lista->SetDatabase(db.get());
        lista->SQL().setLines({QStringLiteral("SELECT 0 SEL, ID_MDFE, NUMERO_MDFE, SITUACAO_MDFE FROM TALVO_FIS.MDFE ORDER BY NUMERO_MDFE")});
        lista->SetUpdateObject(new db::UpdateSQL(lista.get()));
        lista->SetCachedUpdates(true);
    }

    void TearDown() override
    {
        // The order matters: mdfe and lista both hold the database pointer, so they go before db.
        mdfe.reset();
        lista.reset();
        db.reset();
        smtp.reset();
    }

    // Adds an invoice and the outgoing note that ties it to a load. One id serves as both keys and
    // as the document number, because arg replaces every occurrence of %1. The notes check reaches
    // the invoice from the load through the second row.
    void nota(int id, int romaneio, const QString& situacao, int forma)
    {
        executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, situacao, "
                               "forma_emissao) VALUES (%1, 1, %1, '%2', '%3')")
                    .arg(id)
                    .arg(situacao)
                    .arg(forma));
        executa(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, "
                               "id_nota_fiscal) VALUES (%1, 1, %2, %1)")
                    .arg(id)
                    .arg(romaneio));
    }

    // Replaces the selection rather than adding to it: the rows under key 1 are deleted first, so
    // an empty list means nothing is selected. The choice is stored in the table and selecao reads
    // it back from there.
    void seleciona(std::initializer_list<int> numeros)
    {
        executa(QStringLiteral("DELETE FROM talvo.clausula_in WHERE chave = 1"));
        for (int n : numeros)
            executa(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (1, %1)").arg(11100 + n));
    }

    // Returns the chosen manifests by number, not in grid order. With 5, 6 and 7 selected the
    // result is 5, 6, 7 while grade says 7, 5, 6, so a send in the grid's order shows that the
    // operation did the sorting.
    std::vector<MDFeSelecionado> selecao()
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({QStringLiteral("SELECT M.ID_MDFE, M.NUMERO_MDFE, M.SEQUENCIAL_ROMANEIO, M.CHAVE_ACESSO, M.SITUACAO_MDFE,"),
                          QStringLiteral("       M.FORMA_EMISSAO, M.CODIGO_EMPRESA, M.ARQUIVO_MDFE FROM TALVO_FIS.MDFE M"),
                          QStringLiteral(" WHERE M.ID_MDFE IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1) ORDER BY M.NUMERO_MDFE")});
        q.Open();
        return nativo::mdfesDaSelecao(&q);
    }

    void executa(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.ExecSQL();
    }

    // First column of the first row, or an invalid QVariant without a row. An invalid variant also
    // answers true to isNull, so a null check does not tell a null column from a missing row.
    QVariant valor(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields()[0]->Value();
    }

    // Status, form, a stored authorised XML (X) and protocol (N) of the manifests 5 to 8.
    QString situacoes()
    {
        // After SetUp this reads D1--,D1--,D1--,A1--: three in typing and one authorised, all in
        // normal form, without file or protocol. An authorised and stored manifest reads A1XN.
        // Tests that care about one manifest cut its part out by position, 0 for manifest 5 and 2
        // for manifest 7.
        QStringList r;
        for (int n = 5; n <= 8; ++n)
            r << valor(QStringLiteral("SELECT situacao_mdfe || forma_emissao || NVL2(arquivo_mdfe, 'X', '-') || "
                                      "NVL2(numero_protocolo, 'N', '-') FROM talvo_fis.mdfe WHERE id_mdfe = %1")
                           .arg(11100 + n))
                     .toString();
        return r.join(QLatin1Char(','));
    }

    // Goes through the authority's requests in the order they were recorded and names each sent
    // manifest by the key found in the document. The result shows both which manifests went out
    // and in what order; other services are ignored.
    QStringList chavesEnviadas() const
    {
        QStringList r;
        for (const auto& req : kit::fake().requests())
            if (req.service == "MDFeRecepcaoSinc")
                for (int n = 5; n <= 8; ++n)
                    if (QString::fromStdString(req.document).contains(mdfeKey(n)))
                        r << QString::number(n);
        return r;
    }

    QString pasta;
    std::unique_ptr<db::Database> db;
    std::unique_ptr<talvo::test::FakeSmtpServer> smtp;
    fiscalkit::KitMDFe componente;
    std::unique_ptr<MDFeNativo> mdfe;
    std::unique_ptr<db::Query> lista;
    // Position of the issue mode: 0 is normal and the tests use 1 for contingency, which then
    // requires motivo and makes the resolve refuse to run.
    int posicao = 0;
    QString motivo;
    // Neither ascending nor equal to the selection's order, so a send that ignored the grid would
    // be noticed.
    QStringList grade{QStringLiteral("7"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("8")};
    QStringList log, avisos;
    QList<double> lotes;
};

// Colour endings of the log entries, with the leading space exibirLog puts in. On their own they
// stand for an empty line in that colour.
const QString kPreto = QStringLiteral(" #000000");
const QString kVerde = QStringLiteral(" #008000");
const QString kVermelho = QStringLiteral(" #ff0000");

TEST_F(MDFeEnvio, ThreeManifestsGoInTheGridsOrderUnderOneBatchAndAreAuthorised)
{
    // The address hangs on entity 11190, the issuer SetUp gives all four manifests, so the three
    // sent here produce one mail each.
    executa(QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome) VALUES (11190, 'FRIGORIFICO EXEMPLO')"));
    executa(QStringLiteral("INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
                           "VALUES (11190, 11190, 'FA', 'fiscal@frigo.example')"));
    seleciona({5, 6, 7});
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 11162"));
    mdfe->enviarMDFeFacade(selecao());
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    EXPECT_EQ(chavesEnviadas(), (QStringList{"7", "5", "6"}));
    // The size is asserted before the indexes are used. The same batch reached all three builds,
    // although the log below shows each manifest added and sent before the next one is added.
    ASSERT_EQ(lotes.size(), 3);
    EXPECT_EQ(lotes[0], lotes[1]);
    EXPECT_EQ(lotes[1], lotes[2]);
    // Manifest 8 was not selected and keeps its bare authorised status.
    EXPECT_EQ(situacoes(), QStringLiteral("A1XN,A1XN,A1XN,A1--"));
    EXPECT_EQ(valor(QStringLiteral("SELECT usuario_transmissao FROM talvo_fis.mdfe WHERE id_mdfe = 11107")).toString(), "VENDAS");
    EXPECT_FALSE(valor(QStringLiteral("SELECT data_autorizacao FROM talvo_fis.mdfe WHERE id_mdfe = 11107")).isNull());
    EXPECT_TRUE(valor(QStringLiteral("SELECT arquivo_mdfe FROM talvo_fis.mdfe WHERE id_mdfe = 11105")).toString().contains(
        QStringLiteral("<mdfeProc")));
    // One header line for the whole run, then a group per manifest: added, sending, result. With 7
    // first in the grid its group is entries 2 to 4, so entry 5 already belongs to manifest 5. The
    // result line carries the number padded to nine digits, unlike the line that adds it.
    ASSERT_GE(log.size(), 10);
    EXPECT_EQ(log[0], "(limpo)");
    EXPECT_EQ(log[1], "Montando lote de envio MDFe..." + kPreto);
    EXPECT_EQ(log[2], "MDFe 7 adicionado ao lote." + kPreto);
    EXPECT_EQ(log[3], "Enviando Lote...aguardando retorno da SEFAZ" + kPreto);
    EXPECT_EQ(log[4], "MDFe: 000000007 : Resultado: 100  Autorizado o uso" + kVerde);
    EXPECT_EQ(log[5], "MDFe 5 adicionado ao lote." + kPreto);
    EXPECT_EQ(log.last(), kPreto);
    // The mail after authorisation: one per manifest to the issuer's invoicing address, no lines.
    EXPECT_EQ(smtp->mails().size(), 3u);
    for (const QString& l : log)
        EXPECT_FALSE(l.contains(QLatin1String("email"))) << l.toStdString();
    // The marks are put back on the refreshed list.
    ASSERT_TRUE(lista->Active());
    // SEL is 1 on a marked row and 0 elsewhere, so the sum over the list counts the marks.
    int marcados = 0;
    for (lista->First(); !lista->Eof(); lista->Next())
        marcados += lista->FieldByName(QStringLiteral("SEL"))->AsInteger();
    EXPECT_EQ(marcados, 3);
}

// Establishes which notes hold a manifest back. Authorised and cancelled notes pass, and a typed
// note passes if it was issued in contingency; notes in processing, denied or typed in normal form
// block. The check answers with the number of the blocking manifest, or an empty string.
TEST_F(MDFeEnvio, TheNotesOfEverySelectedLoadMustBeSettled)
{
    struct Caso {
        const char* nome;
        const char* situacao11162;
        int forma11162;
        const char* situacao11163;
        QString pendente;
    };
    // Note 11162 belongs to the load of manifest 5 and note 11163 to that of manifest 6. The last
    // row settles the first load and blocks the second, which shows that the check goes past the
    // first manifest.
    const Caso casos[] = {
        {"typed note in contingency passes", "D", 2, "A", QString()},
        {"note in processing blocks", "P", 1, "A", QStringLiteral("5")},
        {"typed normal note blocks", "D", 1, "A", QStringLiteral("5")},
        {"denied note blocks", "G", 1, "A", QStringLiteral("5")},
        {"second manifest's load blocks", "A", 1, "P", QStringLiteral("6")},
    };
    seleciona({5, 6});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both notes are written in every round because the rows carry over from the case before.
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = '%1', forma_emissao = '%2' WHERE id_nota_fiscal = 11162")
                    .arg(QString::fromLatin1(c.situacao11162))
                    .arg(c.forma11162));
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = '%1' WHERE id_nota_fiscal = 11163")
                    .arg(QString::fromLatin1(c.situacao11163)));
        EXPECT_EQ(mdfe->manifestoComNotasPendentes(selecao()), c.pendente);
    }
    avisos.clear();
    // Runs on the state left by the last case, where only the load of manifest 6 is pending.
    // Manifest 5 could go by itself, yet the whole send is abandoned before anything is
    // transmitted: no status changes and the authority receives nothing.
    EXPECT_THROW(mdfe->enviarMDFeFacade(selecao()), ui::SilentAbort);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Atenção! Não foi possível transmitir MDFe: Documento 6\r"
                                                 "Possui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência.")});
    EXPECT_EQ(situacoes(), QStringLiteral("D1--,D1--,D1--,A1--"));
    EXPECT_TRUE(chavesEnviadas().isEmpty());
}

TEST_F(MDFeEnvio, SelectionChecksWarnAndSendNothing)
{
    // The letter names the operation being checked: E, for sending, wants manifests in typing, and
    // R, for resolving, wants them in processing.
    EXPECT_FALSE(mdfe->validarSelecaoMDFe({}, QStringLiteral("E")));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Atenção! Selecione um MDFe para prosseguir! ")});

    avisos.clear();
    // Manifest 5 is in typing and 8 is authorised. One manifest in the wrong status is enough to
    // refuse the send, and neither fits the resolve. Each refusal gives a single warning for the
    // whole selection.
    seleciona({5, 8});
    EXPECT_FALSE(mdfe->validarSelecaoMDFe(selecao(), QStringLiteral("E")));
    EXPECT_FALSE(mdfe->validarSelecaoMDFe(selecao(), QStringLiteral("R")));
    EXPECT_EQ(avisos, (QStringList{QStringLiteral("Atenção! Somente é permitido enviar MDFe em Digitação!\r"
                                                  "Utilize o botão resolver caso tenha MDFe em Processamento."),
                                   QStringLiteral("Atenção! Somente é permitido resolver MDFe em Processamento!\r"
                                                  "Utilize o botão enviar caso tenha MDFe em Digitação.")}));

    // Contingency without a reason.
    avisos.clear();
    seleciona({5});
    // A reason made of blanks counts as missing. Here the facade warns and returns, whereas
    // pending notes make it throw SilentAbort.
    posicao = 1;
    motivo = QStringLiteral("   ");
    mdfe->enviarMDFeFacade(selecao());
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ")});
    EXPECT_TRUE(chavesEnviadas().isEmpty());
    EXPECT_EQ(situacoes(), QStringLiteral("D1--,D1--,D1--,A1--"));
    // The sequence is still untouched, so this first draw gives 1. A send that took its batch
    // number before the checks would make it 2. The query itself uses the number up.
    EXPECT_TRUE(valor(QStringLiteral("SELECT talvo_fis.sq_mdfe_numero_lote.NEXTVAL FROM DUAL")).toInt() == 1)
        << "no batch number drawn by a refused send";
}

// Two ways for the authority to say no. A rejection (225) leaves the manifest in processing with
// no file, and a denial (110) is final, with status G and the answer's file stored but no
// protocol. Both result lines are red.
TEST_F(MDFeEnvio, RejectedAndDeniedAnswers)
{
    struct Caso {
        const char* nome;
        kit::TaxAnswer resposta;
        QString situacao;
        QString inicioLinha;
        QString cor;
    };
    const Caso casos[] = {
        {"rejected stays in processing without a file", kit::TaxAnswer::Rejected, QStringLiteral("P1--"),
         QStringLiteral("MDFe: 000000005 : Resultado: 225  "), kVermelho},
        {"denied", kit::TaxAnswer::Denied, QStringLiteral("G1X-"), QStringLiteral("MDFe: 000000005 : Resultado: 110  "), kVermelho},
    };
    seleciona({5});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The send accepts only manifests in typing, so the row goes back to D after the previous
        // case, and the file is cleared so that an X in the result comes from this answer.
        executa(QStringLiteral("UPDATE talvo_fis.mdfe SET situacao_mdfe = 'D', arquivo_mdfe = NULL WHERE id_mdfe = 11105"));
        kit::freshStart();
        kit::fake().answer("MDFeRecepcaoSinc", c.resposta);
        log.clear();
        mdfe->enviarMDFeFacade(selecao());
        EXPECT_EQ(situacoes().section(',', 0, 0), c.situacao);
        ASSERT_GE(log.size(), 5);
        // Entry 4 is the result, after the cleared log, the header, the added line and the sending
        // line. Only its start is compared because the authority's wording follows the code.
        EXPECT_TRUE(log[4].startsWith(c.inicioLinha)) << log[4].toStdString();
        EXPECT_TRUE(log[4].endsWith(c.cor)) << log[4].toStdString();
    }
    EXPECT_EQ(smtp->mails().size(), 0u);
}

// In contingency the manifest ends in processing with form 2 and neither file nor protocol, and
// the date and reason are stored with it. Two settings have to agree: posicao, which the operation
// asks for, and the component's own mode.
TEST_F(MDFeEnvio, ContingencyKeepsItsDateAndReason)
{
    seleciona({5});
    posicao = 1;
    motivo = QStringLiteral("SEFAZ FORA DO AR");
    componente.SetModoOperacao(fiscalkit::moContingencia);
    mdfe->enviarMDFeFacade(selecao());
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_EQ(situacoes(), QStringLiteral("P2--,D1--,D1--,A1--"));
    EXPECT_EQ(valor(QStringLiteral("SELECT contingencia_justificativa FROM talvo_fis.mdfe WHERE id_mdfe = 11105")).toString(),
              "SEFAZ FORA DO AR");
    EXPECT_FALSE(valor(QStringLiteral("SELECT contingencia_data FROM talvo_fis.mdfe WHERE id_mdfe = 11105")).isNull());
    // The contingency line has no answer code, unlike the lines for the authority's answers, and
    // is green although the status is P.
    EXPECT_TRUE(log.contains(QStringLiteral("MDFe: 000000005 : Resultado: MDFe emitido em Contingência") + kVerde))
        << log.join('|').toStdString();
    // Back in normal form the contingency columns are cleared.
    TMDFe m;
    m.id_mdfe = 11105;
    // Form 1 clears the contingency columns even though a reason is passed in: the form decides,
    // not the argument.
    mdfe->banco.setarFormaEmissaoMDFe(m, 1, QStringLiteral("SEFAZ FORA DO AR"));
    EXPECT_EQ(m.descricaoFormaEmissao, "NORMAL");
    EXPECT_TRUE(valor(QStringLiteral("SELECT contingencia_justificativa FROM talvo_fis.mdfe WHERE id_mdfe = 11105")).isNull());
}

TEST_F(MDFeEnvio, TheResolveQueriesTheManifestsInProcessing)
{
    // Manifest 5 authorised at the authority but left in processing here; 6 unknown there.
    seleciona({5});
    // A real send first, so that the fake authority knows manifest 5. The update after it takes
    // back only the status and the protocol; the file stays, hence P1X- below.
    mdfe->enviarMDFeFacade(selecao());
    executa(QStringLiteral("UPDATE talvo_fis.mdfe SET situacao_mdfe = 'P', numero_protocolo = NULL WHERE id_mdfe = 11105"));
    executa(QStringLiteral("UPDATE talvo_fis.mdfe SET situacao_mdfe = 'P', forma_emissao = 2 WHERE id_mdfe = 11106"));
    seleciona({5, 6});

    // In contingency the resolve warns and leaves both rows as they are.
    posicao = 1;
    log.clear();
    mdfe->resolverMDFe(selecao());
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!")});
    EXPECT_EQ(situacoes(), QStringLiteral("P1X-,P2--,D1--,A1--"));

    posicao = 0;
    log.clear();
    mdfe->resolverMDFe(selecao());
    // Manifest 5 recovers status and protocol from the authority's answer. Manifest 6 was never
    // sent, so the query finds nothing there; it returns to typing, and its form goes from 2 back
    // to 1, ready to be sent again.
    EXPECT_EQ(situacoes(), QStringLiteral("A1XN,D1--,D1--,A1--")) << log.join('|').toStdString();
    ASSERT_GE(log.size(), 8);
    EXPECT_EQ(log[0], "(limpo)");
    // The log repeats one block per manifest: consulting, processing, result. An empty black line
    // parts them, which puts the result of manifest 5 at entry 3 and that of manifest 6 at entry
    // 7.
    EXPECT_EQ(log[1], "Consultando MDFe ..." + kPreto);
    EXPECT_EQ(log[2], "Processando retorno..." + kPreto);
    EXPECT_EQ(log[3], "MDFe: 000000005 : Resultado: 100  Autorizado o uso do MDF-e" + kVerde);
    EXPECT_EQ(log[4], kPreto);
    EXPECT_EQ(log[5], "Consultando MDFe ..." + kPreto);
    EXPECT_EQ(log[6], "Processando retorno..." + kPreto);
    EXPECT_TRUE(log[7].startsWith("MDFe: 000000006 : Resultado: ")) << log[7].toStdString();
    EXPECT_TRUE(log[7].endsWith(kVermelho));
}

TEST_F(MDFeEnvio, AManifestStillInProcessingStaysSo)
{
    // The answer is built by hand and given straight to the two steps, status first and then the
    // log line, with no request to the authority. An answer that is still P must not move the row,
    // and it shows its code in red.
    executa(QStringLiteral("UPDATE talvo_fis.mdfe SET situacao_mdfe = 'P' WHERE id_mdfe = 11105"));
    TRetornoManager r;
    r.id_documento = 11105;
    r.situacao = QStringLiteral("P");
    r.numero_documento = QStringLiteral("000000005");
    r.codigoRetorno = QStringLiteral("105");
    r.descricaoRetorno = QStringLiteral("Lote em processamento");
    mdfe->aplicarSituacaoMDFe(r, true);
    mdfe->registrarRetornoMDFe(r);
    EXPECT_EQ(situacoes().section(',', 0, 0), "P1--");
    EXPECT_EQ(log, QStringList{"MDFe: 000000005 : Resultado: 105  Lote em processamento" + kVermelho});
}

// Fixes the wording and colour of a result line. Green is for A, E, C and a P issued in
// contingency; red for a P in normal form, D and G; black for a status outside these. C and the
// contingency P show the reason without the code.
TEST_F(MDFeEnvio, ResultLinesByStatus)
{
    struct Caso {
        const char* situacao;
        const char* forma;
        QString linha;
    };
    const Caso casos[] = {
        {"A", "", "MDFe: 9 : Resultado: 100  motivo" + kVerde},
        {"E", "", "MDFe: 9 : Resultado: 100  motivo" + kVerde},
        {"C", "", "MDFe: 9 : Resultado: motivo" + kVerde},
        {"P", "CONTINGENCIA", "MDFe: 9 : Resultado: motivo" + kVerde},
        {"P", "NORMAL", "MDFe: 9 : Resultado: 100  motivo" + kVermelho},
        {"D", "", "MDFe: 9 : Resultado: 100  motivo" + kVermelho},
        {"G", "", "MDFe: 9 : Resultado: 100  motivo" + kVermelho},
        {"X", "", "MDFe: 9 : Resultado: 100  motivo" + kPreto},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        log.clear();
        TRetornoManager r;
        r.situacao = QString::fromLatin1(c.situacao);
        r.descricaoFormaEmissao = QString::fromLatin1(c.forma);
        r.numero_documento = QStringLiteral("9");
        // The blanks around the code check that it is trimmed: " 100 " must appear as "100"
        // followed by the two separating spaces.
        r.codigoRetorno = QStringLiteral(" 100 ");
        r.descricaoRetorno = QStringLiteral("motivo");
        mdfe->registrarRetornoMDFe(r);
        EXPECT_EQ(log, QStringList{c.linha});
    }
}

// The refresh may run while the host has a transaction open. It must neither end that transaction
// nor lose the host's pending change; the commit stays with the host.
TEST_F(MDFeEnvio, TheRefreshLeavesTheHostsTransactionAlone)
{
    seleciona({5, 7});
    db->StartTransaction();
    executa(QStringLiteral("UPDATE talvo_fis.mdfe SET informacao_complementar = 'DO HOST' WHERE id_mdfe = 11108"));
    mdfe->atualizarSelecaoMDFe(selecao());
    EXPECT_TRUE(db->InTransaction());
    // Read through the same connection, so the uncommitted value is visible. It would be gone if
    // the refresh had rolled back.
    EXPECT_EQ(valor(QStringLiteral("SELECT informacao_complementar FROM talvo_fis.mdfe WHERE id_mdfe = 11108")).toString(), "DO HOST");
    db->Commit();
    // Manifests 5 and 7 were the selection; 6 and 8 must come back unmarked.
    QStringList marcados;
    for (lista->First(); !lista->Eof(); lista->Next())
        if (lista->FieldByName(QStringLiteral("SEL"))->AsInteger() == 1)
            marcados << lista->FieldByName(QStringLiteral("NUMERO_MDFE"))->AsString();
    EXPECT_EQ(marcados, (QStringList{"5", "7"}));
}

TEST_F(MDFeEnvio, TheStatusRefreshStartsTheTimerOnlyWithAValidCertificate)
{
    struct Caso {
        const char* nome;
        QDateTime agora;
        bool timer;
    };
    // The dates are taken from the certificate itself, one day either side of its expiry, so the
    // cases hold whatever certificate the kit installs.
    const Caso casos[] = {
        {"valid", componente.GetVencimentoCertificado().addDays(-1), true},
        {"expired", componente.GetVencimentoCertificado().addDays(1), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        bool habilitado = true;
        bool timer = false;
        int status = 0;
        log.clear();
        // These callbacks capture the locals of this round by reference and are valid only while
        // it lasts. The next round replaces all five before it calls the refresh.
        mdfe->botaoStatusHabilitado = [&] { return habilitado; };
        mdfe->habilitarBotaoStatus = [&](bool on) { habilitado = on; };
        mdfe->statusServicoMDFe = [&] { ++status; };
        mdfe->dataServidor = [&] { return c.agora; };
        mdfe->iniciarTimerStatus = [&] { timer = true; };
        mdfe->atualizarStatusMDFe();
        // The service is queried in both cases; an expired certificate holds back only the timer.
        // The button ends up disabled, and that is what makes the second call below do nothing.
        EXPECT_EQ(status, 1);
        EXPECT_FALSE(habilitado);
        EXPECT_EQ(timer, c.timer);
        EXPECT_EQ(log, QStringList{"Consultando Status do Serviço..." + kPreto});
        // A disabled button does nothing.
        mdfe->atualizarStatusMDFe();
        EXPECT_EQ(status, 1);
    }
}

// ---------------------------------------------------------------- events

class MDFeEventos : public MDFeEnvio {
protected:
    // Adds what an event needs on top of the base: the company, its state with the time zone, and
    // the issuer's data on the manifests. Confirmations are answered with yes and recorded.
    // Manifests 5 and 7 are then really sent, so that the authority has them and the rows hold
    // protocols for the events to refer to.
    void SetUp() override
    {
        MDFeEnvio::SetUp();
        executa(QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'FRIGORIFICO EXEMPLO', 'SP')"));
        executa(QStringLiteral("INSERT INTO talvo_mat.estado (uf, nome, codigo_ibge, fuso_horario) VALUES ('SP', 'SAO PAULO', 35, '-03:00')"));
        executa(QStringLiteral("UPDATE talvo_fis.mdfe SET emitente_uf_codigo_ibge = 35, emitente_municipio_codigo = 3550308, "
                               "emitente_cnpj = '12345678000195'"));
        mdfe->confirmar = [this](const QString& p) {
            perguntas << p;
            return true;
        };
        mdfe->erro = [this](const QString& t) { erros << t; };
        mdfe->habilitarBotoes = [this](bool on) { botoes << on; };
        // Manifests 5 and 7 authorised at the authority.
        seleciona({5, 7});
        mdfe->enviarMDFeFacade(selecao());
        EXPECT_EQ(situacoes(), QStringLiteral("A1XN,D1--,A1XN,A1--"));
        log.clear();
    }
    int eventos() const
    {
        int n = 0;
        // The comparison adds 1 for each event request and 0 for others. Closing and cancellation
        // share this service, so the count covers both.
        for (const auto& r : kit::fake().requests())
            n += r.service == "MDFeRecepcaoEvento";
        return n;
    }
    QStringList perguntas, erros;
    QList<bool> botoes;
};

// One question covers the whole selection, while each manifest gets an event of its own. The
// buttons go off for the run and come back on afterwards.
TEST_F(MDFeEventos, ClosingTwoAuthorisedManifestsThenAClosedOneIsRefused)
{
    mdfe->encerrarFacade();
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?")});
    EXPECT_EQ(eventos(), 2);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    EXPECT_TRUE(erros.isEmpty()) << log.join('|').toStdString();
    for (int id : {11105, 11107}) {
        SCOPED_TRACE(id);
        // One string checks four columns: status E, a closing date (D), a closing protocol (N) and
        // the user, VENDAS, under which the database was opened.
        EXPECT_EQ(valor(QStringLiteral("SELECT situacao_mdfe || NVL2(data_encerramento, 'D', '-') || NVL2(numero_protocolo_encerramento, 'N', '-') "
                                       "|| usuario_encerramento FROM talvo_fis.mdfe WHERE id_mdfe = %1")
                            .arg(id))
                      .toString(),
                  "EDNVENDAS");
    }
    EXPECT_EQ(botoes, (QList<bool>{false, true}));
    ASSERT_GE(log.size(), 7);
    EXPECT_EQ(log[0], "(limpo)");
    EXPECT_EQ(log[1], "Configurando Encerramento..." + kPreto);
    EXPECT_EQ(log[2], "Carregando dados Encerramento..." + kPreto);
    EXPECT_EQ(log[3], "Recebendo Retorno..." + kPreto);
    EXPECT_EQ(log[4], "Processando retorno..." + kPreto);
    EXPECT_EQ(log[5], "MDFe: 000000005 : Resultado: 132  Encerramento de MDF-e homologado" + kVerde);
    EXPECT_FALSE(db->InTransaction());

    // Closed already: the warning, no event.
    seleciona({5});
    log.clear();
    // The count stays at the two events of the first run, so the status check comes before
    // anything is sent.
    mdfe->encerrarFacade();
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!")});
    EXPECT_EQ(eventos(), 2);
}

TEST_F(MDFeEventos, AClosingTheAuthorityRefusesStopsTheLoop)
{
    // The fault hits manifest 5, the first by number. The loop stops there, and since nothing is
    // written before the authority accepts, both rows keep their authorised state.
    kit::fake().answer("MDFeRecepcaoEvento", kit::TaxAnswer::SoapFault);
    mdfe->encerrarFacade();
    // The facade reports the failure through erro and returns normally; an exception escaping it
    // would fail this test. The buttons come back on all the same.
    EXPECT_EQ(erros, QStringList{QStringLiteral("Ocorreu um erro durante o Encerramento da MDFe.\r"
                                                "Verifique a mensagem destacada em vermelho no campo \"Progresso\" !")});
    EXPECT_EQ(eventos(), 1) << "the second manifest is not tried";
    EXPECT_EQ(situacoes(), QStringLiteral("A1XN,D1--,A1XN,A1--"));
    ASSERT_GE(log.size(), 2);
    // The reason is preceded by an empty red line, so the last two entries are checked together.
    EXPECT_EQ(log[log.size() - 2], kVermelho);
    EXPECT_TRUE(log.last().endsWith(kVermelho));
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(botoes.last(), true);
}

TEST_F(MDFeEventos, CancellationChecksAndAnswers)
{
    // The selection check lets authorised and closed manifests through.
    seleciona({5, 6, 8});
    EXPECT_FALSE(mdfe->verificaSelecaoCancelamentoMDFe(selecao()));
    EXPECT_FALSE(mdfe->verificaSelecaoCancelamentoMDFe({}));
    EXPECT_EQ(avisos, (QStringList{QStringLiteral("Não é permitido o cancelamento da(s) MDFe(s) 6 pois somente é permitido o "
                                                  "cancelamento de MDFe Autorizadas! "),
                                   QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! ")}));
    // Closing manifest 8 shows that this check is looser than the one made for each manifest
    // further on: E passes here and is refused there.
    executa(QStringLiteral("UPDATE talvo_fis.mdfe SET situacao_mdfe = 'E' WHERE id_mdfe = 11108"));
    seleciona({5, 8});
    EXPECT_TRUE(mdfe->verificaSelecaoCancelamentoMDFe(selecao()));

    // The dialog closed without confirming: nothing sent, nothing changed.
    avisos.clear();
    // The dialog fills in the reason by reference and reports confirmation through its result. The
    // text is set here although the answer is no, so a caller that looked only at the reason would
    // go on and cancel.
    mdfe->dialogoCancelamento = [](QString& j) {
        j = QStringLiteral("DIGITADA MAS NAO CONFIRMADA");
        return false;
    };
    mdfe->gerenciaCancelamentoMDFe(selecao());
    EXPECT_EQ(eventos(), 0);
    EXPECT_EQ(situacoes(), QStringLiteral("A1XN,D1--,A1XN,E1--"));

    // Confirmed: 5 cancelled (135), the closed 8 refused by the per-manifest check.
    mdfe->dialogoCancelamento = [](QString& j) {
        j = QStringLiteral("CARGA DESISTIDA PELO CLIENTE");
        return true;
    };
    // A refused cancellation reaches the caller as ErroManager. None is expected here, and
    // catching it puts the authority's text in the test output.
    try {
        mdfe->gerenciaCancelamentoMDFe(selecao());
    } catch (const ErroManager& e) {
        ADD_FAILURE() << e.texto().toStdString();
    }
    // One event for two selected manifests: 5 is cancelled, while the closed 8 gets the warning
    // and is passed over without an error.
    EXPECT_EQ(eventos(), 1);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!")});
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao_mdfe || '|' || justificativa_cancelamento || '|' || usuario_cancelamento || '|' || "
                                   "NVL2(numero_protocolo_cancelamento, 'N', '-') || NVL2(data_cancelamento, 'D', '-') "
                                   "FROM talvo_fis.mdfe WHERE id_mdfe = 11105"))
                  .toString(),
              "C|CARGA DESISTIDA PELO CLIENTE|VENDAS|ND");
    ASSERT_GE(log.size(), 5);
    EXPECT_EQ(log[0], "Configurando Cancelamento..." + kPreto);
    EXPECT_EQ(log[3], kVerde);
    EXPECT_EQ(log[4], "Evento registrado e vinculado a MDF-e" + kVerde);
    EXPECT_FALSE(db->InTransaction());

    // Refused by the authority: the reason raised, the manifest left in processing.
    kit::fake().answer("MDFeRecepcaoEvento", kit::TaxAnswer::EventRejected);
    seleciona({7});
    QString falha;
    try {
        mdfe->gerenciaCancelamentoMDFe(selecao());
    } catch (const ErroManager& e) {
        falha = e.texto();
    }
    EXPECT_FALSE(falha.isEmpty()) << "the authority's reason";
    EXPECT_EQ(situacoes().section(',', 2, 2), "P1XN");
    EXPECT_TRUE(valor(QStringLiteral("SELECT justificativa_cancelamento FROM talvo_fis.mdfe WHERE id_mdfe = 11107")).isNull());
    EXPECT_FALSE(db->InTransaction());
}

// Only a query answering closed closes the manifest, and only the event code 135 stores a
// cancellation: any other answer leaves the row as it was (the refusal's reason raised).
TEST_F(MDFeEventos, OnlyAClosedAnswerClosesAndOnlyCode135Cancels)
{
    // E comes last because it is the status that changes the row; the five before it all expect
    // the row as SetUp left it. Date and protocol are filled in every time, so only the status can
    // make the difference. For the empty string the first character is the terminator, which is
    // not E.
    for (const char* s : {"A", "P", "C", "D", "", "E"}) {
        SCOPED_TRACE(s);
        TRetornoManager r;
        r.situacao = QString::fromLatin1(s);
        r.id_documento = 11107;
        r.dataEncerramento = QStringLiteral("20/12/2026 17:40:00");
        r.protocoloEncerramento = QStringLiteral("935260000004321");
        mdfe->banco.setarMDFeEncerrada(r);
        EXPECT_EQ(valor(QStringLiteral("SELECT situacao_mdfe || '|' || NVL(numero_protocolo_encerramento, '-') || '|' || "
                                       "NVL(TO_CHAR(data_encerramento, 'DD/MM/YYYY HH24:MI:SS'), '-') FROM talvo_fis.mdfe "
                                       "WHERE id_mdfe = 11107"))
                      .toString()
                      .toStdString(),
                  *s == 'E' ? "E|935260000004321|20/12/2026 17:40:00" : "A|-|-");
    }

    // As above, the accepted code comes last, since it alters the row the others compare with.
    // This loop works on manifest 5 and the one before on manifest 7, so neither disturbs the
    // other.
    for (const char* codigo : {"101", "136", "155", "", "135"}) {
        SCOPED_TRACE(codigo);
        log.clear();
        QString falha;
        try {
            mdfe->validaRetornoCancelamentoMDFe(QStringLiteral("935260000009876"), QString::fromLatin1(codigo),
                                                QStringLiteral("Evento registrado e vinculado a MDF-e"),
                                                QStringLiteral("CARGA DESISTIDA PELO CLIENTE"), 11105,
                                                QStringLiteral("20/12/2026 18:00:00"));
        } catch (const ErroManager& e) {
            falha = e.texto();
        }
        const bool aceito = QString::fromLatin1(codigo) == QLatin1String("135");
        EXPECT_EQ(falha.toStdString(), aceito ? "" : "Evento registrado e vinculado a MDF-e");
        EXPECT_EQ(valor(QStringLiteral("SELECT situacao_mdfe || '|' || NVL(numero_protocolo_cancelamento, '-') || '|' || "
                                       "NVL(justificativa_cancelamento, '-') FROM talvo_fis.mdfe WHERE id_mdfe = 11105"))
                      .toString()
                      .toStdString(),
                  aceito ? "C|935260000009876|CARGA DESISTIDA PELO CLIENTE" : "A|-|-");
        // A refusal throws and leaves the log alone; acceptance writes an empty green line and
        // then the authority's text.
        EXPECT_EQ(log, aceito ? (QStringList{kVerde, "Evento registrado e vinculado a MDF-e" + kVerde}) : QStringList{});
    }
}

// Adds the driver event, which goes through the manager's web service instead of straight to the
// authority. A real client talks to a fake manager on a local port, and the driver search is
// replaced by a callback that returns escolhido.
class MDFeCondutor : public MDFeEventos {
protected:
    void SetUp() override
    {
        MDFeEventos::SetUp();
        ParametrosManager p;
        p.edoc_usuario = QStringLiteral("u");
        p.edoc_host = QStringLiteral("127.0.0.1");
        p.edoc_porta = QString::number(gerenciador.porta());
        p.edoc_grupo = QStringLiteral("g");
        p.edoc_senha = QStringLiteral("s");
        p.edoc_delimitador = QStringLiteral("|");
        p.cnpj = QStringLiteral("12345678000195");
        cliente.configurar(p);
        mdfe->manager = [this]() -> ManagerEdoc& { return cliente; };
        // Runs the search statement for real and records code and name of the rows found, so the
        // test can check the filter. The user's choice is independent of it: whatever escolhido
        // holds is returned.
        mdfe->pesquisarCondutor = [this](const QString& sql) {
            db::Query q;
            q.SetDatabase(db.get());
            q.SQL().setLines({sql});
            q.Open();
            for (; !q.Eof(); q.Next())
                pesquisados << q.Fields()[0]->AsString() + "/" + q.Fields()[2]->AsString();
            return escolhido;
        };
        // The search has to find drivers by this function code. Of the two employees below one has
        // function 7 and the other 3, so only the first may appear.
        executa(QStringLiteral("INSERT INTO talvo.config_talvo (codigo_funcao_motorista) VALUES (7)"));
        // The manager holds the authorised manifests under the authority's protocols.
        db::Query autorizados;
        // Copies the protocols the authority gave into the fake manager, so that it knows the same
        // documents as the database.
        autorizados.SetDatabase(db.get());
        autorizados.SQL().setLines({QStringLiteral("SELECT chave_acesso, numero_protocolo FROM talvo_fis.mdfe WHERE situacao_mdfe = 'A'")});
        autorizados.Open();
        for (; !autorizados.Eof(); autorizados.Next()) {
            talvo::test::DocumentoManager d;
            d.protocolo = autorizados.Fields()[1]->AsString();
            gerenciador.definir(autorizados.Fields()[0]->AsString(), d);
        }
        // The driver's name contains & and =, the two characters that separate fields and values
        // in a form body. It would break the request if it were sent without encoding.
        for (const auto& [codigo, entidade, nome, funcao] :
             std::vector<std::tuple<int, int, QString, int>>{{11170, 11180, QStringLiteral("JOSE & FILHOS=SA"), 7},
                                                             {11171, 11181, QStringLiteral("MARIA AJUDANTE"), 3}}) {
            executa(QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (%1, '%2', '%3')")
                        .arg(entidade)
                        .arg(nome)
                        .arg(entidade == 11180 ? QStringLiteral("12345678909") : QStringLiteral("52998224725")));
            executa(QStringLiteral("INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, id_entidade, codigo_funcao) "
                                   "VALUES (%1, '%2', %3, %4)")
                        .arg(codigo)
                        .arg(nome)
                        .arg(entidade)
                        .arg(funcao));
        }
    }
    // Counts the stored rows under the driver's name, so 0 after a failure means nothing was
    // written for any manifest.
    int motoristas()
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM talvo_fis.mdfe_motorista WHERE nome = 'JOSE & FILHOS=SA'")).toInt();
    }
    talvo::test::FakeEdocManager gerenciador;
    ManagerEdoc cliente;
    // Employee code the search returns; an empty variant stands for a search closed without a
    // choice.
    QVariant escolhido = 11170;
    QStringList pesquisados;
};

TEST_F(MDFeCondutor, TheDriverGoesToEachAuthorisedManifestUntilOneIsNot)
{
    // Manifest 5 is authorised, 6 is in typing and 7 is authorised. The run takes them by number,
    // stops at 6 with a warning and does not reach 7, so one event is recorded, and the row stored
    // for 5 remains.
    seleciona({5, 6, 7});
    mdfe->inserirCondutorMDFe();
    EXPECT_EQ(pesquisados, QStringList{QStringLiteral("11170/JOSE & FILHOS=SA")}) << "only the drivers' function";
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Atenção! Somente é permitido inserir um novo condutor para uma MDFe na "
                                                 "situação \"Autorizada\"!")});
    EXPECT_EQ(log.last(), "(limpo)");
    ASSERT_EQ(gerenciador.condutoresMDFe().size(), 1);
    const auto campos = gerenciador.condutoresMDFe().first();
    EXPECT_EQ(campos.value("ChaveNota"), mdfeKey(5));
    EXPECT_EQ(campos.value("NomeCondutor"), "JOSE & FILHOS=SA");
    EXPECT_EQ(campos.value("CPFCondutor"), "12345678909");
    EXPECT_EQ(campos.value("Documento"), "ICO");
    EXPECT_EQ(campos.value("SequenciaEvento"), "1");
    EXPECT_FALSE(campos.value("NumProtocolo").isEmpty());
    // Seven fields need six separators. The & in the name must be encoded, since a raw one would
    // make the count on the next line seven.
    EXPECT_EQ(campos.size(), 7);
    EXPECT_EQ(gerenciador.corposCondutoresMDFe().first().count('&'), 6) << "the name adds no field";
    EXPECT_EQ(valor(QStringLiteral("SELECT id_mdfe || '/' || id_entidade || '/' || cpf FROM talvo_fis.mdfe_motorista "
                                   "WHERE nome = 'JOSE & FILHOS=SA'"))
                  .toString(),
              "11105/11180/12345678909");
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(MDFeCondutor, SearchCancelledUnknownDriverAndARefusedEvent)
{
    seleciona({5, 7});
    // A search closed without a choice ends the operation before it logs anything.
    escolhido = QVariant();
    mdfe->inserirCondutorMDFe();
    EXPECT_TRUE(log.isEmpty());

    // A code with no employee behind it is reported in red in the log, without an exception, and
    // the manager is not contacted.
    escolhido = 99999;
    mdfe->inserirCondutorMDFe();
    EXPECT_EQ(log, (QStringList{"Configurando a Inserção do Condutor..." + kPreto, "Condutor 99999não localizado..." + kVermelho}));
    EXPECT_TRUE(gerenciador.condutoresMDFe().isEmpty());

    escolhido = 11170;
    gerenciador.excecao(QStringLiteral("/ManagerAPIWeb/mdfe/inccond"), QStringLiteral("EspdManMDFeException"),
                        QStringLiteral("Condutor ja informado"));
    // Here the failure is shown through erro and also thrown, unlike the closing facade, which
    // only shows it. The event comes before the insert is kept: no driver row remains and no
    // transaction stays open.
    EXPECT_THROW(mdfe->inserirCondutorMDFe(), ErroManager);
    EXPECT_EQ(erros, QStringList{QStringLiteral("Ocorreu um erro durante a Inserção do Condutor da MDFe.\r"
                                                "Verifique a mensagem destacada em vermelho no campo \"Progresso\" !")});
    EXPECT_EQ(motoristas(), 0);
    EXPECT_FALSE(db->InTransaction());
}

// The manager refuses a driver whose CPF digits are wrong, as the authority does: nothing is stored.
TEST_F(MDFeCondutor, ADriverWhoseCpfDigitsAreWrongIsRefused)
{
    // The first nine digits 123456789 give the check digits 09, so 12345678909 is valid and an
    // ending of 00 is not.
    executa(QStringLiteral("UPDATE talvo_ven.entidade SET cpf_cnpj = '12345678900' WHERE id_entidade = 11180"));
    seleciona({5});
    escolhido = 11170;
    EXPECT_THROW(mdfe->inserirCondutorMDFe(), ErroManager);
    // The request is on record with the wrong number, so the refusal came from the manager's
    // answer and not from a check made before sending.
    ASSERT_EQ(gerenciador.condutoresMDFe().size(), 1);
    EXPECT_EQ(gerenciador.condutoresMDFe().first().value("CPFCondutor"), "12345678900");
    EXPECT_EQ(erros, QStringList{QStringLiteral("Ocorreu um erro durante a Inserção do Condutor da MDFe.\r"
                                                "Verifique a mensagem destacada em vermelho no campo \"Progresso\" !")});
    EXPECT_EQ(motoristas(), 0);
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(MDFeEnvio, ObservationsOnlyOfManifestsInTyping)
{
    struct Caso {
        // An initializer_list only points at its elements. They live as long as casos because the
        // array is initialised in place; a list copied out of it must not outlive it.
        std::initializer_list<int> numeros;
        QString aviso;
    };
    const Caso casos[] = {
        {{5, 6}, QString()},
        {{5, 8}, QStringLiteral("Somente é permitido alterar observações de MDFe em digitaçao!")},
        {{}, QStringLiteral("Selecione um mdfe para prosseguir!")},
    };
    for (const Caso& c : casos) {
        avisos.clear();
        seleciona(c.numeros);
        // An empty expected text means that the check passes, and then there must be no warning
        // either. In the mixed case the authorised manifest 8 is enough to refuse the whole
        // selection.
        EXPECT_EQ(mdfe->verificaSelecaoObservacaoMDFe(selecao()), c.aviso.isEmpty());
        EXPECT_EQ(avisos, c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso});
    }
}

// ---------------------------------------------------------------- preview, mail and export

class MDFeSaidas : public MDFeEventos {
protected:
    // Replaces the steps that leave the program: joining PDFs, opening the result and reading the
    // clock. The join callback creates no file and only returns the path it would have, so the
    // tests check what was handed over. The XML of manifest 5, authorised in the base SetUp,
    // serves all four rows in estados.
    void SetUp() override
    {
        MDFeEventos::SetUp();
        xml = valor(QStringLiteral("SELECT arquivo_mdfe FROM talvo_fis.mdfe WHERE id_mdfe = 11105")).toString();
        mdfe->mesclarPDF = [this](const QStringList& arquivos, const QString& nome) {
            mesclados << arquivos;
            nomes << nome;
            return pasta + QLatin1Char('/') + nome;
        };
        mdfe->abrirArquivo = [this](const QString& arquivo) {
            abertos << arquivo;
            return true;
        };
        mdfe->agora = [] { return QDateTime(QDate(2026, 12, 20), QTime(10, 11, 12)); };
    }
    // Status and form of manifests 5 to 8, each with an authorised XML.
    void estados(const QStringList& situacoes, const QList<int>& formas)
    {
        // Takes exactly four statuses and four forms, the first for manifest 5. Binding the XML as
        // a parameter keeps its quotes out of the statement. All rows get the same document, but
        // the access key column stays each manifest's own.
        for (int i = 0; i < 4; ++i) {
            db::Query q;
            q.SetDatabase(db.get());
            q.SQL().setLines({QStringLiteral("UPDATE talvo_fis.mdfe SET situacao_mdfe = :S, forma_emissao = :F, arquivo_mdfe = :X "
                                             "WHERE id_mdfe = :ID")});
            q.ParamByName(QStringLiteral("S"))->SetAsString(situacoes[i]);
            q.ParamByName(QStringLiteral("F"))->SetAsInteger(formas[i]);
            q.ParamByName(QStringLiteral("X"))->SetAsMemo(xml);
            q.ParamByName(QStringLiteral("ID"))->SetAsInteger(11105 + i);
            q.ExecSQL();
        }
    }
    QString xml;
    QList<QStringList> mesclados;
    QStringList nomes, abertos;
};

// Prints authorised, closed and cancelled manifests and those in processing that were issued in
// contingency; typed and denied ones are skipped and named in the warning. The sentence about the
// others being printed is added only when something was: with manifest 6 alone it is missing.
TEST_F(MDFeSaidas, PreviewMergesTheManifestsTheAuthorityKnows)
{
    struct Caso {
        const char* nome;
        QStringList situacoes;
        QList<int> formas;
        std::initializer_list<int> selecionados;
        QList<int> pdfs;
        QString aviso;
    };
    const QString recusa = QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
    const Caso casos[] = {
        {"authorised, typed and contingency", {"A", "D", "P", "A"}, {1, 1, 2, 1}, {5, 6, 7}, {5, 7},
         QStringLiteral("Os Documentos 6") + recusa + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!")},
        {"typed only", {"A", "D", "P", "A"}, {1, 1, 2, 1}, {6}, {}, QStringLiteral("Os Documentos 6") + recusa},
        {"closed shown, denied skipped", {"E", "G", "D", "C"}, {1, 1, 1, 1}, {5, 6, 7, 8}, {5, 8},
         QStringLiteral("Os Documentos 6, 7") + recusa + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        estados(c.situacoes, c.formas);
        seleciona(c.selecionados);
        avisos.clear();
        mesclados.clear();
        nomes.clear();
        abertos.clear();
        botoes.clear();
        // The PDFs of the previous case are removed, so a file found afterwards was made in this
        // round.
        for (const QString& f : QDir(pasta).entryList({QStringLiteral("*.pdf")}))
            QFile::remove(pasta + QLatin1Char('/') + f);
        mdfe->previewMDFe();
        EXPECT_EQ(avisos, QStringList{c.aviso});
        QStringList esperados;
        // The names come from each row's key column: the XML is that of manifest 5 in every row,
        // yet the second file of the first case bears the key of manifest 7.
        for (int n : c.pdfs)
            esperados << pasta + QLatin1Char('/') + mdfeKey(n) + QStringLiteral(".pdf");
        if (esperados.isEmpty()) {
            EXPECT_TRUE(mesclados.isEmpty());
            EXPECT_TRUE(abertos.isEmpty());
        } else {
            EXPECT_EQ(mesclados, QList<QStringList>{esperados});
            // Day, month, year and time of the fixed clock: 20/12/2026 10:11:12 becomes
            // 20122026101112.
            EXPECT_EQ(nomes, QStringList{QStringLiteral("MDFe20122026101112.pdf")});
            EXPECT_EQ(abertos, QStringList{pasta + QStringLiteral("/MDFe20122026101112.pdf")});
            for (const QString& f : esperados) {
                QFile pdf(f);
                ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << f.toStdString();
                EXPECT_TRUE(pdf.read(5) == "%PDF-");
            }
        }
        // The buttons go off and on again even when there was nothing to print.
        EXPECT_EQ(botoes, (QList<bool>{false, true}));
    }
    // Nothing selected.
    seleciona({});
    avisos.clear();
    EXPECT_THROW(mdfe->previewMDFe(), ui::SilentAbort);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Nenhum Documento Selecionado para ser Impresso!")});
}

TEST_F(MDFeSaidas, ResendMailsEveryInvoicingAddressOfTheParties)
{
    // Starts from an empty address table, so the recipients are exactly those inserted below.
    executa(QStringLiteral("DELETE FROM talvo_ven.entidade_email"));
    for (int e = 11190; e <= 11194; ++e)
        executa(QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome) VALUES (%1, 'PARTE %1')").arg(e));
    const QList<std::tuple<int, int, QString, QString>> enderecos{
        {11190, 11190, QStringLiteral("CO"), QStringLiteral("compras@frigo.example")},   // issuer, not an invoicing address
        {11191, 11191, QStringLiteral("FA"), QStringLiteral("cte@destino.example")},     // receiver of the CT-e
        {11192, 11192, QStringLiteral("FA"), QStringLiteral("nfe@destino.example")},     // receiver of the NF-e
        {11193, 11193, QStringLiteral("FA"), QStringLiteral("papel@destino.example")},   // receiver of a paper invoice
        {11194, 11194, QStringLiteral("FA"), QStringLiteral("estranho@outro.example")}}; // no party of the manifest
    // The two-argument arg fills %3 and %4 in one pass, so a percent sign in one value could not
    // be taken for the other's marker.
    for (const auto& [id, entidade, tipo, email] : enderecos)
        executa(QStringLiteral("INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
                               "VALUES (%1, %2, '%3', '%4')")
                    .arg(id)
                    .arg(entidade)
                    .arg(tipo, email));
    // The three routes by which manifest 5 reaches a recipient: through a CT-e, through an
    // invoice, and directly on the document row. The fourth document belongs to manifest 7, so its
    // address must get nothing.
    executa(QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, destinatario_id_entidade) VALUES (11195, 11191)"));
    executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, id_entidade_dest) VALUES (11196, 1, 11192)"));
    executa(QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte) VALUES (11195, 11105, 11195)"));
    executa(QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_nota_fiscal) VALUES (11196, 11105, 11196)"));
    executa(QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, destinatario_id_entidade) "
                           "VALUES (11197, 11105, 11193)"));
    executa(QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, destinatario_id_entidade) "
                           "VALUES (11198, 11107, 11194)"));
    // Later checks count from here, so mails already sent during SetUp do not matter.
    const size_t antes = smtp->mails().size();

    estados({"A", "D", "E", "A"}, {1, 1, 1, 1});
    seleciona({5, 7});
    EXPECT_FALSE(mdfe->verificaSelecaoReenviarEmailMDFe(selecao(), false));
    // With true, the call made after an authorisation, the closed manifest 7 raises neither a
    // refusal nor a warning. With false, the user's own request, the same selection is refused and
    // 7 is named.
    EXPECT_TRUE(mdfe->verificaSelecaoReenviarEmailMDFe(selecao(), true));
    EXPECT_FALSE(mdfe->verificaSelecaoReenviarEmailMDFe({}, false));
    EXPECT_EQ(avisos, (QStringList{QStringLiteral("Para a(s) mdfe(s) 7 selecionada(s) não é permitido envio de email! Somente é "
                                                  "permitido enviar e-mail de MDFes Autorizadas! "),
                                   QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! ")}));
    // After an authorisation the closed one is simply skipped.
    mdfe->gerenciaReenvioEmailsMDFe(selecao(), true);
    // Three mails for the three addresses of manifest 5 and none for the closed 7. In this mode
    // nothing is logged, while the user's request below logs every step.
    EXPECT_EQ(smtp->mails().size(), antes + 3);
    EXPECT_TRUE(log.isEmpty());

    seleciona({5});
    mdfe->gerenciaReenvioEmailsMDFe(selecao(), false);
    const auto mails = smtp->mails();
    ASSERT_EQ(mails.size(), antes + 6);
    QStringList para;
    // Skips the three mails of the silent run, so only those of the second are examined. Each must
    // carry the PDF and the XML, both named after the access key.
    for (size_t i = antes + 3; i < mails.size(); ++i) {
        para << QString::fromStdString(mails[i].recipients.at(0));
        EXPECT_NE(mails[i].data.find(mdfeKey(5).toStdString() + ".pdf"), std::string::npos);
        EXPECT_NE(mails[i].data.find(mdfeKey(5).toStdString() + ".xml"), std::string::npos);
    }
    para.sort();
    EXPECT_EQ(para, (QStringList{"cte@destino.example", "nfe@destino.example", "papel@destino.example"}));
    // The two preparation lines come once and the following three repeat for each address, which
    // makes eleven entries for three recipients.
    EXPECT_EQ(log, (QStringList{"Configurando envio de email..." + kPreto, "Carregando parâmetros..." + kPreto,
                                "Enviando email..." + kPreto, "Recuperando retorno..." + kPreto,
                                "! MDFe: 5 ! Destinatário :cte@destino.example" + kVerde, "Enviando email..." + kPreto,
                                "Recuperando retorno..." + kPreto, "! MDFe: 5 ! Destinatário :nfe@destino.example" + kVerde,
                                "Enviando email..." + kPreto, "Recuperando retorno..." + kPreto,
                                "! MDFe: 5 ! Destinatário :papel@destino.example" + kVerde}));
    for (const std::string& c : smtp->commands())
        EXPECT_EQ(c.find("segredo"), std::string::npos) << "the password goes only encoded in AUTH";
}

TEST_F(MDFeSaidas, ExportCheckLetsOnlyAuthorisedAndCancelledThrough)
{
    // Closed and typed manifests cannot be exported. With 5, 7 and 8 selected the warning names 7
    // and 8 and leaves out 5, which is authorised, but the selection as a whole is refused.
    estados({"A", "C", "E", "D"}, {1, 1, 1, 1});
    seleciona({5, 6});
    EXPECT_TRUE(mdfe->verificaSelecaoExportaXMLMDFe(selecao()));
    seleciona({5, 7, 8});
    EXPECT_FALSE(mdfe->verificaSelecaoExportaXMLMDFe(selecao()));
    EXPECT_FALSE(mdfe->verificaSelecaoExportaXMLMDFe({}));
    EXPECT_EQ(avisos, (QStringList{QStringLiteral("O(s) MDFe(s) 7,8 selecionado(s) não podem ser exportados! Somente é permitido "
                                                  "exportar XML de MDFes Autorizados ou Cancelados! "),
                                   QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! ")}));
}

} // namespace

// The demo's manifests: the full one builds every group, the small one few, the one of load 3
// (a note still in typing) is stopped by the notes check.
TEST(MDFeDemo, TheDemoManifests)
{
    // In this notation the number counts hours west of Greenwich, so 3 means UTC-3. It is set
    // before the demo data is loaded and the manifests are built; tzset makes the C library read
    // the new value.
    setenv("TZ", "<-03>3", 1);
    tzset();
    database::registerPackages();
    plsql::install();
    // This test is alone in using the folder, so the name has no counter. Emptying it keeps the
    // demo data from being loaded over an earlier run's.
    const QString pasta = QString::fromStdString(talvo::test::tempDir()) + QStringLiteral("/mdfe_demo");
    QDir(pasta).removeRecursively();
    QDir().mkpath(pasta);
    db::Database d;
    d.SetDatabaseName(QStringLiteral("Data_Base"));
    d.Params() << QStringLiteral("SERVER NAME=") + pasta + QStringLiteral("/t.db") << QStringLiteral("USER NAME=VENDAS");
    d.Open();
    database::applySchema(d.connection());
    database::applyDemoData(d.connection());
    fiscalkit::KitMDFe componente;
    MDFeNativo mdfe(componente, &d);
    // Fills only the fields this test needs for the notes check, with the id doubling as the
    // number. Load 0 stands for a manifest without a load.
    auto manifesto = [](int id, int romaneio) {
        MDFeSelecionado m;
        m.id_mdfe = id;
        m.numero_mdfe = QString::number(id);
        m.sequencial_romaneio = romaneio;
        return m;
    };
    // Without a load there are no notes to wait for. In the second call the manifest on load 3 is
    // named although it comes after one that passes.
    EXPECT_EQ(mdfe.manifestoComNotasPendentes({manifesto(11100, 0), manifesto(11101, 0)}), QString());
    EXPECT_EQ(mdfe.manifestoComNotasPendentes({manifesto(11100, 0), manifesto(11102, 3)}), QStringLiteral("11102"));

    MontadorTX2MDFe montador(&d, QStringLiteral("Homologação"));
    TMDFe cheio;
    // The id is all the builder is given; key and lines come from the database.
    cheio.id_mdfe = 11100;
    montador.montarTX2MDFe(cheio, 1);
    // The nine digits after the first 25 are 000011100, the manifest's number padded as in
    // mdfeKey.
    EXPECT_EQ(cheio.chave_acesso, QStringLiteral("50261212345678000276580010000111001111100000"));
    // Searching a string list compares whole entries and minds letter case, so these names have to
    // match the builder's lines exactly, including the few in capitals.
    for (const char* grupo : {"incluirinfMunCarrega", "incluirinfPercurso", "incluirinfMunDescarga", "incluirinfCTe", "incluirinfNFe",
                              "incluirinfNF", "incluirlacres", "incluirRodo", "INCLUIRINFCIOT", "incluircondutor",
                              "incluirveicReboque", "incluirdisp", "incluirseg", "INCLUIRNAVER", "incluirinfPag", "incluirComp",
                              "incluirinfPrazo"})
        EXPECT_TRUE(cheio.MDFe.contains(QString::fromLatin1(grupo))) << grupo;
    EXPECT_EQ(cheio.MDFe.count(QStringLiteral("INCLUIRNAVER")), 3);
    // A CIOT and a toll voucher leave the contractor out.
    EXPECT_FALSE(cheio.MDFe.contains(QStringLiteral("INCLUIRINFCONTRATANTE")));
    TMDFe pequeno;
    pequeno.id_mdfe = 11101;
    montador.montarTX2MDFe(pequeno, 1);
    // The small manifest has no data for these groups, and the builder must leave each one out
    // entirely, not open it empty.
    for (const char* grupo : {"incluirinfPercurso", "incluirinfCTe", "incluirinfNF", "incluirlacres", "incluirseg", "incluirinfPag"})
        EXPECT_FALSE(pequeno.MDFe.contains(QString::fromLatin1(grupo))) << grupo;
    EXPECT_TRUE(pequeno.MDFe.contains(QStringLiteral("incluirinfNFe")));
}
