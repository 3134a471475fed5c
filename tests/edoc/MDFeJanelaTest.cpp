// The MDF-e page of the manager-mode window over the demo database and the fake manager: the
// list of key 16 and its choosing, the service status and its gate, the mode switch, the
// send in one batch, the resolve, the applying of each result and the live-manifest check.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocMDFe.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/fiscalkit/Convert.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Timer.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/edoc/mdfe/BancoMDFe.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;

namespace {

// Joins log lines into one string that gtest can stream, so a failed contains() check prints the
// whole progress log instead of a bare false.
std::string txt(const QStringList& l)
{
    return l.join(u'\n').toStdString();
}

// The 44-digit key of manifest `numero` of series 1 (the kit's sample issuer and month).
QString chaveMDFe(int numero, int serie = 1)
{
    // The parts add up to 43 digits: state and month 6, CNPJ 14, model 2, series 3, number 9,
    // emission form 1 and code 8. Manifest 501 of series 1 gives 352405 12345678000195 58 001
    // 000000501 1 12340501. The modulo keeps the code's tail at four digits, since rightJustified
    // pads a short number but does not cut a long one.
    const std::string base = "352405" "12345678000195" "58" + QString::number(serie).rightJustified(3, u'0').toStdString()
        + QString::number(numero).rightJustified(9, u'0').toStdString()
        + "1" + "1234" + QString::number(numero % 10000).rightJustified(4, u'0').toStdString();
    // The check digit is computed over the 43 digits before it and makes the 44th, so any change
    // to the parts above needs no other adjustment here.
    return QString::fromStdString(base) + QString::number(fiscalkit::accessKeyDigit(base));
}

// A sound manifest's TX2 (the kit's sample) for the row's number, key and the batch.
QStringList tx2Exemplo(int numero, const QString& chave, double lote)
{
    QFile f(QString::fromStdString(test::sourceDir()) + QStringLiteral("/tests/platform/fiscalkit/fixtures/mdfe.tx2"));
    f.open(QIODevice::ReadOnly);
    QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QStringList r;
    for (QString l : linhas) {
        // Carriage returns go before the comparisons, otherwise the exact test for the Formato
        // line would fail on a fixture stored with CRLF endings.
        l.remove(u'\r');
        // Each manifest is returned without its format header, because a batch carries that header
        // once, at its top. The batch send test checks exactly this.
        if (l == QLatin1String("Formato=tx2"))
            continue;
        // The batch number arrives as a double and is cast first: QString::number on a double
        // keeps six significant digits, so 12345678 would be written as 1.23457e+07.
        if (l.startsWith(QStringLiteral("idLote=")))
            l = QStringLiteral("idLote=") + QString::number(qint64(lote));
        else if (l.startsWith(QStringLiteral("ID_3=")))
            l = QStringLiteral("ID_3=MDFe") + chave;
        else if (l.startsWith(QStringLiteral("NMDF_10=")))
            l = QStringLiteral("NMDF_10=") + QString::number(numero);
        else if (l.startsWith(QStringLiteral("CMDF_11=")))
            l = QStringLiteral("CMDF_11=") + chave.mid(35, 8);
        else if (l.startsWith(QStringLiteral("CDV_12=")))
            l = QStringLiteral("CDV_12=") + chave.right(1);
        r << l;
    }
    return r;
}

// Fixture that gives each test its own database file, eight manifests in known states, key 16
// filled and a fake manager listening on a local port. Tests drive the window's methods directly
// and then read the outcome from the database, the progress log or the requests the fake recorded.
class MDFeJanela : public talvo::test::BancoMDFe {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        // schema and demo once per process; each case starts from a copy
        static const QString modelo = [] {
            // The model file has a fixed name, so one left by an earlier run is removed before the
            // schema is applied to it.
            const QString arquivo = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_mdfe_modelo.db");
            QFile::remove(arquivo);
            db::Database d;
            d.SetDatabaseName(QStringLiteral("Data_Base_Modelo"));
            d.Params() << QStringLiteral("SERVER NAME=") + arquivo << QStringLiteral("USER NAME=TALVO");
            d.Open();
            database::applySchema(d.connection());
            database::applyDemoData(d.connection());
            // Closed before the path is handed back, so the copies below are taken from a finished
            // file that no connection is still writing.
            d.Close();
            return arquivo;
        }();
        // The counter numbers the files, edoc_mdfe_1.db for the first test of the process,
        // edoc_mdfe_2.db for the second and so on, which keeps one test's writes out of the next.
        static int n = 0;
        const QString arquivo = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_mdfe_%1.db").arg(++n);
        // QFile::copy refuses to overwrite, so a leftover of the same name must go first or the
        // test would run on old data.
        QFile::remove(arquivo);
        QFile::copy(modelo, arquivo);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + arquivo << QStringLiteral("USER NAME=TALVO");
        db->Open();
        // The fake's port is only known at run time, so it is written into company 1's parameters.
        // This has to happen before a window talks to the manager, and a test that starts a second
        // fake must update the port again.
        executar(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = '%1' WHERE codigo_empresa = 1")
                    .arg(fake.porta()));
        // 99101-99103 in typing on load list 99500, 99104 in processing, 99105 authorised;
        // 99106 the same number as 99101 in series 2; 99107 still open; 99108 outside key 16
        const struct {
            // The last column is situacao_fechamento: F for a closed manifest, A for one still
            // open. The list offers only the closed ones, which is what 99107 is there to prove.
            int id, numero;
            const char* serie;
            const char* situacao;
            const char* fechamento;
        } linhas[] = {{99101, 501, "1", "D", "F"}, {99102, 502, "1", "D", "F"}, {99103, 503, "1", "D", "F"},
                      {99104, 504, "1", "P", "F"}, {99105, 505, "1", "A", "F"}, {99106, 501, "2", "D", "F"},
                      {99107, 507, "1", "D", "A"}, {99108, 508, "1", "D", "F"}};
        // Every row carries the same value 1500.5 and the counts 1 CT-e and 2 NF-e, which the list
        // shows as 1.500,50 and a total of 3 documents. The key is built from number and series,
        // so 99101 and 99106 share number 501 but have different keys.
        for (const auto& l : linhas)
            executar(QStringLiteral("INSERT INTO talvo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, situacao_mdfe, "
                                   "situacao_fechamento, chave_acesso, emitente_cnpj, emitente_razao_social, tipo_emitente, "
                                   "forma_emissao, sequencial_romaneio, modelo_codigo_documento, total_valor_mercadoria_transp, "
                                   "quantidade_cte, quantidade_nfe) VALUES (%1, 1, %2, '%3', '%4', '%5', '%6', '12345678000195', "
                                   "'FRIGORIFICO SERRA AZUL LTDA', 2, 1, 99500, '58', 1500.5, 1, 2)")
                        .arg(l.id)
                        .arg(l.numero)
                        .arg(QString::fromLatin1(l.serie), QString::fromLatin1(l.situacao), QString::fromLatin1(l.fechamento),
                             chaveMDFe(l.numero, QString::fromLatin1(l.serie).toInt())));
        // The loop puts 99107 in the key although it is open, and stops before 99108 although that
        // one is closed. Of the eight rows the list must therefore show six, each of the two
        // filters dropping one.
        frame::LimpaClausulaIn(16);
        for (int id = 99101; id <= 99107; ++id)
            frame::InsereClausulaIn(16, id);
    }

    // Runs a query and flattens its result to one string, fields parted by a bar and rows by a
    // semicolon: two rows of two columns read as A|1;D|2. No rows at all gives an empty string,
    // the same as a single empty field, so a test that must tell them apart should select a COUNT.
    QString valor(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i)
                campos << q.Fields()[i]->AsString();
            r << campos.join(u'|');
        }
        return r.join(u';');
    }
    // Reads the stored row and not the window's list, so an assertion on it sees what was really
    // written, even when the list still shows older values.
    QString situacao(int id) { return valor(QStringLiteral("SELECT situacao_mdfe FROM talvo_fis.mdfe WHERE id_mdfe = %1").arg(id)); }
    QString chave(int id) { return valor(QStringLiteral("SELECT chave_acesso FROM talvo_fis.mdfe WHERE id_mdfe = %1").arg(id)); }
    // Ticks exactly these manifests of the list.
    static void marcar(TF_eDoc& w, std::initializer_list<int> ids)
    {
        // Rows whose id is not given are set to 0, so an empty list unticks everything. An id that
        // is not in the list is passed over silently, and the cursor is left at the end, so code
        // that depends on the current row has to move it afterwards.
        for (w.Q_MDFe->First(); !w.Q_MDFe->Eof(); w.Q_MDFe->Next()) {
            const int id = w.Q_MDFe->FieldByName(QStringLiteral("ID_MDFE"))->AsInteger();
            w.Q_MDFe->Edit();
            w.Q_MDFe->FieldByName(QStringLiteral("SEL"))->SetAsInteger(std::find(ids.begin(), ids.end(), id) != ids.end() ? 1 : 0);
            w.Q_MDFe->Post();
        }
    }
    // Returns the ticked ids in the list's own order, which is by number and not by id. It walks
    // the dataset too, so the cursor ends after the last row.
    static QStringList marcados(TF_eDoc& w)
    {
        QStringList r;
        for (w.Q_MDFe->First(); !w.Q_MDFe->Eof(); w.Q_MDFe->Next())
            if (w.Q_MDFe->FieldByName(QStringLiteral("SEL"))->AsInteger() == 1)
                r << w.Q_MDFe->FieldByName(QStringLiteral("ID_MDFE"))->AsString();
        return r;
    }
    // The window on the page, its TX2 the sample's stored on the row.
    void abrir(TF_eDoc& w)
    {
        // ASSERT macros return without a value, which is why this helper is void and takes the
        // window by reference instead of building and returning it.
        ASSERT_TRUE(w.abrirMDFe());
        // Replaces the generation of the TX2, so the tests need no complete fiscal data behind
        // each manifest. The replacement has to do all three things the send relies on: fill the
        // key, fill the lines and store them on the row. It captures the fixture, which outlives
        // the windows because they are locals of the test bodies.
        w.gerarTX2MDFePagina = [this](TF_eDoc&, TMDFe& mdfe, double lote) {
            // The number comes from the row, not from the id, so the sample's number, code and key
            // agree with what the list shows for the same manifest.
            const QString numero = valor(QStringLiteral("SELECT numero_mdfe FROM talvo_fis.mdfe WHERE id_mdfe = %1").arg(mdfe.id_mdfe));
            mdfe.chave_acesso = chave(mdfe.id_mdfe);
            mdfe.MDFe = tx2Exemplo(numero.toInt(), mdfe.chave_acesso, lote);
            db::Query q;
            q.SetDatabase(db.get());
            q.SQL().setLines({QStringLiteral("UPDATE talvo_fis.mdfe SET arquivo_tx2 = :t WHERE id_mdfe = :i")});
            // Bound as a parameter because the text has many lines and may hold quotes, which
            // would break an UPDATE assembled by hand.
            q.ParamByName(QStringLiteral("t"))->SetAsMemo(mdfe.MDFe.join(QStringLiteral("\r\n")));
            q.ParamByName(QStringLiteral("i"))->SetAsInteger(mdfe.id_mdfe);
            q.ExecSQL();
        };
    }
    // The split keeps empty lines, including those at the end. Use contains() for a single line,
    // or strip the tail before comparing the last ones.
    QStringList linhasLog(TF_eDoc& w) { return w.RichProgresso->toPlainText().split(u'\n'); }

    // One fake per test, built with the fixture and so already listening when SetUp asks for its
    // port. Recorded requests and planted exceptions do not carry over to other tests.
    test::FakeEdocManager fake;
};

} // namespace

TEST_F(MDFeJanela, TheEntryListsTheClosedManifestsOfKey16ByNumberAllTicked)
{
    // Declared before the window, here and in the other tests, so that it is destroyed after it
    // and covers the window's whole life.
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    abrir(w);
    EXPECT_TRUE(w.PageControl1->isTabVisible(w.PageControl1->indexOf(w.TabSheetMDFe)));
    EXPECT_FALSE(w.PageControl1->isTabVisible(w.PageControl1->indexOf(w.TabSheetNFe)));
    EXPECT_TRUE(w.paginaMDFeAtiva());
    EXPECT_EQ(w.LblDanfeDacte->text(), QStringLiteral("DAMDFE"));
    QStringList linhas;
    for (w.Q_MDFe->First(); !w.Q_MDFe->Eof(); w.Q_MDFe->Next()) {
        QStringList l;
        for (const char* c : {"ID_MDFE", "NUMERO_MDFE", "SERIE", "SEL", "ESPECIE", "DESCRICAO_SITUACAO", "MODO", "TOTAL_QUANTIDADE_DOC"})
            l << w.Q_MDFe->FieldByName(QString::fromLatin1(c))->AsString();
        linhas << l.join(u'|');
    }
    // The order is by number and then series, which puts 99106 (501, series 2) between 99101 and
    // 99102. The closing 3 is one CT-e plus two NF-e. Manifests in processing and authorised are
    // listed and ticked as well; it is the send that refuses them.
    EXPECT_EQ(linhas, (QStringList{
                          QStringLiteral("99101|501|1|1|MDF|Digitação|Normal|3"),
                          QStringLiteral("99106|501|2|1|MDF|Digitação|Normal|3"),
                          QStringLiteral("99102|502|1|1|MDF|Digitação|Normal|3"),
                          QStringLiteral("99103|503|1|1|MDF|Digitação|Normal|3"),
                          QStringLiteral("99104|504|1|1|MDF|Processamento|Normal|3"),
                          QStringLiteral("99105|505|1|1|MDF|Autorizado|Normal|3"),
                      }));
    // The loop has left the cursor at the end, which does no harm here because all rows hold the
    // same value. The text shows the Brazilian separators, point for thousands and comma for
    // decimals.
    EXPECT_EQ(w.Q_MDFe->FieldByName(QStringLiteral("TOTAL_VALOR_MERCADORIA_TRANSP"))->DisplayText(), QStringLiteral("1.500,50"));
    EXPECT_EQ(w.comboModo->count(), 2);
    EXPECT_EQ(w.comboModo->itemText(1), QStringLiteral("Contingência"));
    EXPECT_FALSE(w.cxGridDBTVMDFe->GetColumnByFieldName(QStringLiteral("ID_MDFE"))->Visible());
    // isHidden and not isVisible, because the window is never shown: a child of an unshown window
    // is never visible, while isHidden tells whether the button itself was hidden.
    EXPECT_TRUE(w.btnInserirCondutor->isHidden());

    // nothing ticked: key 1 emptied, an empty selection
    marcar(w, {});
    EXPECT_TRUE(w.selecionarMDFe()->IsEmpty());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo.clausula_in WHERE chave = 1")), QStringLiteral("0"));
    // The ids are given as 99103, 99106 and come back the other way round, since the selection
    // follows the manifest number, 501 before 503, and not the order of ticking or the id.
    marcar(w, {99103, 99106});
    db::Query* s = w.selecionarMDFe();
    QStringList ids;
    for (s->First(); !s->Eof(); s->Next())
        ids << s->FieldByName(QStringLiteral("ID_MDFE"))->AsString();
    EXPECT_EQ(ids, (QStringList{"99106", "99103"}));
}

TEST_F(MDFeJanela, NothingToManageWarnsAndStaysClosed)
{
    // Key 16 is not empty in this case, but its one manifest is still open. The warning thus
    // depends on the filtered list having no rows, not on the key having no entries.
    frame::LimpaClausulaIn(16);
    frame::InsereClausulaIn(16, 99107);
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    TF_eDoc w;
    EXPECT_FALSE(w.abrirMDFe());
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
}

// One number in two series: ticking and inverting find each row by its own manifest.
TEST_F(MDFeJanela, TickAllAndInvertFindRowsByTheManifestNotItsNumber)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    abrir(w);
    w.marcarTodosMDFe(0);
    EXPECT_TRUE(marcados(w).isEmpty());
    // With only 99106 ticked, inverting must leave the other five. Number 501 occurs twice, so a
    // lookup by number would land on 99101 for both rows and leave 99106 ticked.
    marcar(w, {99106});
    w.inverterSelecaoMDFe();
    EXPECT_EQ(marcados(w), (QStringList{"99101", "99102", "99103", "99104", "99105"}));
    // The page's common buttons are called here instead of the MDF-e methods, to show that they
    // act on this list while its page is the active one. Unticking all and inverting must give all
    // six.
    w.b_DesmarcarTodosClick(nullptr);
    w.b_InverterSelecaoClick(nullptr);
    EXPECT_EQ(marcados(w).size(), 6);
    // ticking all reads the list again first
    marcar(w, {99102});
    w.b_SelecionarTodosClick(nullptr);
    EXPECT_EQ(marcados(w).size(), 6);
}

TEST(MDFeLeitores, StatusReplyEnvironmentModeAndAuthority)
{
    // Replies part their fields with bars or with semicolons, and the statistics block may follow
    // the service text directly, without a separator. The authority's text must end before either,
    // so the second case still yields Serviço em Operação.
    const struct {
        const char* resposta;
        const char* ambiente;
        // Index in the mode combo: 0 for normal, 1 for contingency. The match is on the exact word
        // Normal, so a differently written mode selects contingency.
        int item;
        const char* sefaz;
    } casos[] = {
        {"AMBIENTE=2 - Homologação|MODOATUAL=Normal|NORMAL=107|Serviço em Operação|[Estatística]", "2 - Homologação", 0,
         "Serviço em Operação"},
        // the upper-case word is not the manager's "Normal"
        {"AMBIENTE=1 - Produção;MODOATUAL=NORMAL;NORMAL=107|Serviço em Operação[Estatística]", "1 - Produção", 1,
         "Serviço em Operação"},
        {"AMBIENTE=2 - Homologação|MODOATUAL=Contingencia|NORMAL=108|Serviço Paralisado Momentaneamente|[Estatística]",
         "2 - Homologação", 1, "Serviço Paralisado Momentaneamente"},
    };
    for (const auto& c : casos) {
        // Decoded as UTF-8 because the literals hold accented text; the plain ASCII tables
        // elsewhere can use fromLatin1.
        const StatusServicoMDFe st = lerStatusServicoMDFe(QString::fromUtf8(c.resposta));
        EXPECT_EQ(st.ambiente, QString::fromUtf8(c.ambiente)) << c.resposta;
        EXPECT_EQ(st.itemModo, c.item) << c.resposta;
        EXPECT_EQ(st.sefaz, QString::fromUtf8(c.sefaz)) << c.resposta;
    }
}

TEST(MDFeLeitores, ResultLineAndColourByStatus)
{
    // Green marks an outcome that stands: authorised, closed, cancelled, or pending in
    // contingency. Red marks a pending one in normal mode, a rejected one or a G, and black is
    // left for a status the function does not know.
    const QColor verde(0, 128, 0), vermelho(255, 0, 0), preto(0, 0, 0);
    const struct {
        const char* situacao;
        const char* forma;
        const char* linha;
        QColor cor;
    } casos[] = {
        {"P", "CONTINGENCIA", "MDFe: 501 : Resultado: Motivo", verde},
        {"C", "NORMAL", "MDFe: 501 : Resultado: Motivo", verde},
        {"P", "NORMAL", "MDFe: 501 : Resultado: 105  Motivo", vermelho},
        {"D", "NORMAL", "MDFe: 501 : Resultado: 105  Motivo", vermelho},
        {"G", "NORMAL", "MDFe: 501 : Resultado: 105  Motivo", vermelho},
        {"A", "NORMAL", "MDFe: 501 : Resultado: 105  Motivo", verde},
        {"E", "NORMAL", "MDFe: 501 : Resultado: 105  Motivo", verde},
        {"REGISTRADA", "NORMAL", "MDFe: 501 : Resultado: 105  Motivo", preto},
    };
    for (const auto& c : casos) {
        TRetornoManager r;
        r.situacao = QString::fromLatin1(c.situacao);
        r.descricaoFormaEmissao = QString::fromLatin1(c.forma);
        r.numero_documento = QStringLiteral("501");
        // The blanks around the code are deliberate. The function has to trim them, giving 105 and
        // two spaces before the reason, and it drops the code altogether for a cancelled manifest
        // or one pending in contingency.
        r.codigoRetorno = QStringLiteral(" 105 ");
        r.descricaoRetorno = QStringLiteral("Motivo");
        const auto l = linhaResultadoMDFe(r);
        EXPECT_EQ(l.first, QString::fromLatin1(c.linha)) << c.situacao;
        EXPECT_EQ(l.second, c.cor) << c.situacao;
    }
}

TEST(MDFeLeitores, SendReplyLineNamesItsKey)
{
    // The key stands in the second field when a batch number comes first, as in 15|key|Documento
    // recebido, and in the first field for the registered and contingency lines, whatever the case
    // of the wording. A line without the delimiter has no key and gives an empty string.
    const struct {
        const char* linha;
        const char* chave;
    } casos[] = {
        {"15|35240512345678000195580010000005011123405010|Documento recebido", "35240512345678000195580010000005011123405010"},
        {"3524051234|999|Registrada", "3524051234"},
        {"CHAVEX|Documento registrado em CONTINGÊNCIA", "CHAVEX"},
        {"CHAVEY|documento em contingência|x", "CHAVEY"},
        {"semdelimitador", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(chaveLinhaEnvioMDFe(QString::fromUtf8(c.linha), QStringLiteral("|")), QString::fromUtf8(c.chave)) << c.linha;
    // the send's consult (no cstat, with the batch) read in the consult by key's layout
    EXPECT_EQ(linhaEnvioComoConsulta(QStringLiteral("p|k|m|AUTORIZADA|N||dc|da|501|1|pc|de|pe|15"), QStringLiteral("|")),
              QStringLiteral("p|k||m|AUTORIZADA|N||dc|da|501|1|pc|de|pe"));
    // Either element can hold the cancellation, the procCancMDFe or the procEventoMDFe form. Both
    // must come out with the CDATA wrapper removed and the element itself intact.
    EXPECT_EQ(extrairXmlCancelamentoMDFe(QStringLiteral("<![CDATA[<procCancMDFe><a/></procCancMDFe>]]>")),
              QStringLiteral("<procCancMDFe><a/></procCancMDFe>"));
    EXPECT_EQ(extrairXmlCancelamentoMDFe(QStringLiteral("<![CDATA[<procEventoMDFe><a/></procEventoMDFe>]]>")),
              QStringLiteral("<procEventoMDFe><a/></procEventoMDFe>"));
}

TEST_F(MDFeJanela, StatusQueryIsGatedForThreeMinutesAndAFailureKeepsTheGateShut)
{
    fake.setModoMDFe(QStringLiteral("Contingencia"));
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    abrir(w);
    // Counts only the status requests, so others the window makes do not disturb the numbers. It
    // is what tells a call stopped by the gate from one that reached the manager, since neither
    // reports anything.
    int pedidos = 0;
    w.manager.aoRequisitar = [&pedidos](const QString&, const QString& caminho) {
        pedidos += caminho.contains(QStringLiteral("mdfe/status")) ? 1 : 0;
    };
    w.consultarStatusServicoMDFe();
    EXPECT_EQ(w.lblAmbiente->text(), QStringLiteral("2 - Homologação"));
    EXPECT_EQ(w.lblSefaz->text(), QStringLiteral("Serviço em Operação"));
    EXPECT_EQ(w.comboModo->currentIndex(), 1);
    EXPECT_FALSE(w.GroupBoxMotivoContingencia->isHidden());
    EXPECT_FALSE(w.btnAtualizaStatus->isEnabled());
    EXPECT_TRUE(w.TimerAtualizaStatus->Enabled());
    w.consultarStatusServicoMDFe();
    EXPECT_EQ(pedidos, 1);
    // the timer's tick opens the gate again
    w.TimerAtualizaStatusTimer(nullptr);
    EXPECT_TRUE(w.btnAtualizaStatus->isEnabled());
    fake.excecao(QStringLiteral("/ManagerAPIWeb/mdfe/status"), QStringLiteral("EspdManException"), QStringLiteral("Fora do ar"));
    // The exception reaches the caller, yet the button is disabled afterwards, so the gate closes
    // before the request and not after its success. The call that follows returns quietly without
    // asking, which keeps the count at 2: the first query and the failed one.
    EXPECT_THROW(w.consultarStatusServicoMDFe(), std::exception);
    EXPECT_FALSE(w.btnAtualizaStatus->isEnabled());
    w.consultarStatusServicoMDFe();
    EXPECT_EQ(pedidos, 2);
}

TEST_F(MDFeJanela, ModeSwitchAsksTheManagerAndShowsTheMotivePanel)
{
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk).answerMessage(ui::mrOk);
    TF_eDoc w;
    abrir(w);
    w.setarModoManagerMDFe(QStringLiteral("CONTINGENCIA"));
    EXPECT_FALSE(w.GroupBoxMotivoContingencia->isHidden());
    w.setarModoManagerMDFe(QStringLiteral("NORMAL"));
    EXPECT_TRUE(w.GroupBoxMotivoContingencia->isHidden());
    // ASSERT and not EXPECT, because the lines below index into the messages and must not run with
    // fewer than two.
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[0].text,
              QStringLiteral("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência."));
    EXPECT_EQ(respostas.messages()[1].text, QStringLiteral("Modo de Emissão alterado com sucesso para Normal"));
    // Filtered to the mode requests, in the order they were made. The words go to the manager in
    // capitals, while the messages shown to the user spell them out.
    EXPECT_EQ(fake.pedidosMDFe().filter(QStringLiteral("mdfe/modo?Modo=")),
              (QStringList{"mdfe/modo?Modo=CONTINGENCIA", "mdfe/modo?Modo=NORMAL"}));
}

TEST_F(MDFeJanela, ThreeManifestsGoInOnePostWithOneBatchNumberAndAreAuthorised)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    abrir(w);
    marcar(w, {99101, 99102, 99103});
    // Handlers are called directly with a null sender, so the tests need neither a shown window
    // nor an event loop for the click.
    w.btnEnviaClick(nullptr);
    // The streamed text is evaluated only when the check fails, so indexing the first message is
    // never reached while the list is empty.
    EXPECT_TRUE(respostas.messages().empty()) << respostas.messages()[0].text.toStdString();
    ASSERT_EQ(fake.enviosMDFe().size(), 1);
    const QStringList lote = fake.enviosMDFe()[0].split(QStringLiteral("\r\n"));
    // Three TX2 texts are joined into one post, and the single header must be its first line. A
    // header repeated before each manifest would make this count 3.
    EXPECT_EQ(lote.filter(QStringLiteral("Formato=tx2")).size(), 1);
    EXPECT_EQ(lote.first(), QStringLiteral("Formato=tx2"));
    const QList<test::MDFeRecebido> recebidos = fake.mdfesRecebidos();
    ASSERT_EQ(recebidos.size(), 3);
    for (const test::MDFeRecebido& m : recebidos) {
        // The fake checks each received manifest against the schema and keeps what it found; an
        // empty text means the manifest passed. The key in the output tells which one did not.
        EXPECT_EQ(m.falhaEsquema, QString()) << m.chave.toStdString();
        EXPECT_EQ(m.lote, recebidos[0].lote);
    }
    // Expected for each row: authorised, the fake's authorisation time, normal emission form 1,
    // the connected user TALVO as sender, and a stored XML that holds the MDFe element.
    for (int id : {99101, 99102, 99103})
        EXPECT_EQ(valor(QStringLiteral("SELECT situacao_mdfe, TO_CHAR(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS'), forma_emissao, "
                                       "usuario_transmissao, CASE WHEN arquivo_mdfe LIKE '%<MDFe %' THEN 1 ELSE 0 END "
                                       "FROM talvo_fis.mdfe WHERE id_mdfe = %1")
                            .arg(id)),
                  QStringLiteral("A|18/12/2026 10:15:00|1|TALVO|1"))
            << id;
    const QStringList log = linhasLog(w);
    EXPECT_TRUE(log.contains(QStringLiteral("MDFe 502 adicionado ao lote."))) << txt(log);
    // Three spaces follow the colon because this result carries no code: one belongs to the label
    // and two part the empty code from the reason.
    EXPECT_TRUE(log.contains(QStringLiteral("MDFe: 503 : Resultado:   Autorizado o uso do MDF-e"))) << txt(log);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo.log_talvo WHERE form = 'F_eDoc' AND observacao LIKE 'Retorno MDFE - 503 - %'")),
              QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo.log_talvo WHERE observacao LIKE 'Consulta MDFE - 503 - %'")),
              QStringLiteral("3"));
    // the others were not touched
    EXPECT_EQ(situacao(99106), QStringLiteral("D"));
    EXPECT_EQ(situacao(99104), QStringLiteral("P"));
}

TEST_F(MDFeJanela, RefusalsBeforeAnythingIsWritten)
{
    const QString status = QStringLiteral("Atenção! Somente é permitido enviar MDFe em Digitação!\r"
                                          "Utilize o botão resolver caso tenha MDFe em Processamento.");
    const QString motivo = QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ");
    const struct {
        const char* nome;
        std::vector<int> ids;
        bool contingencia;
        QStringList avisos;
    } casos[] = {
        {"D and P together", {99101, 99104}, false, {status}},
        {"contingency without motive", {99101}, true, {motivo}},
        {"nothing chosen", {}, false, {QStringLiteral("Atenção! Selecione um MDFe para prosseguir! ")}},
    };
    // Window and answerer are new for each case, but the database and the fake are shared. An
    // earlier case that wrote or sent anything would therefore also fail the later ones.
    for (const auto& c : casos) {
        ui::testing::ScriptedAnswerer respostas;
        for (int i = 0; i < int(c.avisos.size()); ++i)
            respostas.answerMessage(ui::mrOk);
        TF_eDoc w;
        abrir(w);
        marcar(w, {});
        for (int id : c.ids) {
            // Locate is asserted, unlike marcar, which skips unknown ids, so a wrong id in the
            // table stops the test instead of turning into a case with nothing chosen.
            ASSERT_TRUE(w.Q_MDFe->Locate(QStringLiteral("ID_MDFE"), id));
            w.Q_MDFe->Edit();
            w.Q_MDFe->FieldByName(QStringLiteral("SEL"))->SetAsInteger(1);
            w.Q_MDFe->Post();
        }
        // For the contingency case only the mode is chosen and the motive box is left alone, which
        // is the condition being refused.
        w.comboModo->setCurrentIndex(c.contingencia ? 1 : 0);
        w.btnEnviaClick(nullptr);
        QStringList textos;
        for (const auto& m : respostas.messages())
            textos << m.text;
        EXPECT_EQ(textos, c.avisos) << c.nome;
        EXPECT_TRUE(fake.enviosMDFe().isEmpty()) << c.nome;
        EXPECT_EQ(situacao(99101), QStringLiteral("D")) << c.nome;
        // A refusal must leave the send button usable, so that the user can correct the selection
        // and try again.
        EXPECT_TRUE(w.btnEnvia->isEnabled()) << c.nome;
    }
}

TEST_F(MDFeJanela, AutomaticNumberingAtTheManagerStopsTheSendInRed)
{
    fake.setNumeracaoAutomatica(true);
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    abrir(w);
    marcar(w, {99101});
    w.btnEnviaClick(nullptr);
    EXPECT_TRUE(fake.enviosMDFe().isEmpty());
    EXPECT_EQ(situacao(99101), QStringLiteral("D"));
    const QString log = w.RichProgresso->toPlainText();
    // This refusal is written to the progress log and not shown as a dialog. The absent Montando
    // lote line shows that the send stopped before it began to build the batch.
    EXPECT_TRUE(log.contains(QStringLiteral("Atenção! Operação não permitida!"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("automática ativa no ManagerEdoc."))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Montando lote"))) << log.toStdString();
}

// Every chosen manifest's load list is checked, the second one's too, naming the first that fails.
TEST_F(MDFeJanela, PendingNotesOfAnyChosenManifestStopTheSend)
{
    // Moving the second manifest to load list 99501 leaves the first without a pending note, so a
    // check that looked only at the first, or only at one load list, would miss it.
    executar(QStringLiteral("UPDATE talvo_fis.mdfe SET sequencial_romaneio = 99501 WHERE id_mdfe = 99102"));
    // The second value is the note's emission form, 1 normal and 2 contingency. Status P or G in
    // normal form stops the send; an authorised note passes, and so does one issued in
    // contingency, even with status D.
    const struct {
        const char* situacao;
        int forma;
        bool para;
    } casos[] = {{"P", 1, true}, {"G", 1, true}, {"D", 2, false}, {"A", 1, false}};
    for (const auto& c : casos) {
        // The same ids are used again in each case, so the rows are removed first, the nota_saida
        // row before the note it points at. They are inserted in the opposite order.
        executar(QStringLiteral("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 99901"));
        executar(QStringLiteral("DELETE FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 99901"));
        executar(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, situacao, forma_emissao) "
                               "VALUES (99901, 1, 7001, '%1', %2)")
                    .arg(QString::fromLatin1(c.situacao))
                    .arg(c.forma));
        executar(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, id_nota_fiscal) "
                               "VALUES (99901, 1, 99501, 99901)"));
        ui::testing::ScriptedAnswerer respostas;
        if (c.para)
            respostas.answerMessage(ui::mrOk);
        TF_eDoc w;
        abrir(w);
        marcar(w, {99101, 99102});
        TFormaEmissao forma;
        w.formaEmissaoMDFe(forma);
        std::vector<MDFeSelecionado> escolhidos = nativo::mdfesDaSelecao(w.selecionarMDFe());
        // Returns the number of the first manifest with a pending note, here 502, or an empty
        // string when none has one. The cases that pass end with this check and send nothing.
        EXPECT_EQ(w.fluxoMDFe().mdfeComNotasPendentes(escolhidos), c.para ? QStringLiteral("502") : QString()) << c.situacao;
        if (c.para) {
            // enviarMDFe is called below the button's handler so that the abort itself can be
            // caught. The warning has already been shown when SilentAbort is thrown.
            EXPECT_THROW(w.enviarMDFe(w.selecionarMDFe()), ui::SilentAbort);
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0].text,
                      QStringLiteral("Atenção! Não foi possível transmitir MDFe: Documento 502\r"
                                     "Possui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência."));
            EXPECT_TRUE(fake.enviosMDFe().isEmpty());
        }
    }
}

TEST_F(MDFeJanela, ContingencySendIsRegisteredAndKeepsItsMotive)
{
    // The fake and the window's combo are both set to contingency, so the manager registers the
    // manifest instead of authorising it.
    fake.setModoMDFe(QStringLiteral("Contingencia"));
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    abrir(w);
    w.comboModo->setCurrentIndex(1);
    w.ComboBoxMotivoContingencia->setCurrentIndex(0);
    marcar(w, {99101});
    w.btnEnviaClick(nullptr);
    EXPECT_TRUE(respostas.messages().empty()) << respostas.messages()[0].text.toStdString();
    // The row stays at P with form 2, since it is issued but not yet authorised. The motive's text
    // and a date are stored with it, and the log line carries no code because a pending
    // contingency leaves it out.
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao_mdfe, forma_emissao, contingencia_justificativa, "
                                   "CASE WHEN contingencia_data IS NULL THEN 0 ELSE 1 END FROM talvo_fis.mdfe WHERE id_mdfe = 99101")),
              QStringLiteral("P|2|Falha de comunicação com a SEFAZ|1"));
    EXPECT_TRUE(linhasLog(w).contains(QStringLiteral("MDFe: 501 : Resultado: MDFe emitido em Contingência"))) << txt(linhasLog(w));
}

TEST_F(MDFeJanela, ResolveWhoseConsultSaysAuthorisedPostsNothing)
{
    test::DocumentoManager d;
    // Only reason and protocol are set. The fake's other defaults describe an authorised document
    // with code 100, as the log line below shows.
    d.motivo = QStringLiteral("Autorizado o uso do MDF-e");
    d.protocolo = QStringLiteral("958260000001234");
    fake.definir(chave(99104), d);
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    abrir(w);
    marcar(w, {99104});
    w.btnResolveClick(nullptr);
    EXPECT_TRUE(respostas.messages().empty()) << respostas.messages()[0].text.toStdString();
    // The consult alone settles the row, so no resolve may be posted. The protocol and date stored
    // below come from that consult.
    EXPECT_TRUE(fake.resolvidasMDFe().isEmpty());
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao_mdfe, numero_protocolo, TO_CHAR(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS') "
                                   "FROM talvo_fis.mdfe WHERE id_mdfe = 99104")),
              QStringLiteral("A|958260000001234|18/12/2026 10:15:00"));
    EXPECT_TRUE(linhasLog(w).contains(QStringLiteral("MDFe: 504 : Resultado: 100  Autorizado o uso do MDF-e"))) << txt(linhasLog(w));
}

TEST_F(MDFeJanela, ResolveOfAManifestStillPendingAtTheManagerResolvesItThere)
{
    test::DocumentoManager d;
    // Sent but without code or reason is how the manager describes a manifest it has not finished.
    // aposResolver is the status the fake reports once the resolve has been made.
    d.situacao = QStringLiteral("ENVIADA");
    d.cstat = QString();
    d.motivo = QString();
    d.aposResolver = QStringLiteral("AUTORIZADA");
    fake.definir(chave(99104), d);
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    abrir(w);
    marcar(w, {99104});
    w.btnResolveClick(nullptr);
    EXPECT_EQ(fake.resolvidasMDFe(), QStringList{chave(99104)});
    EXPECT_EQ(situacao(99104), QStringLiteral("A"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo.log_talvo WHERE observacao LIKE 'Resolve MDFE - %'")), QStringLiteral("1"));

    // a resolve the manager refuses puts the manifest back in typing and discards it there
    executar(QStringLiteral("UPDATE talvo_fis.mdfe SET situacao_mdfe = 'P' WHERE id_mdfe = 99104"));
    // Planted again without a status for after the resolve, because the first half of the test
    // ended with this document authorised at the manager.
    d.aposResolver.clear();
    fake.definir(chave(99104), d);
    fake.excecao(QStringLiteral("/ManagerAPIWeb/mdfe/resolve"), QStringLiteral("EspdManMDFeException"), QStringLiteral("Lote inválido"));
    // The row went back to P by SQL behind the window's back, so the list is reopened to read it.
    // The ticks are set afresh afterwards.
    w.Q_MDFe->Close();
    w.Q_MDFe->Open();
    marcar(w, {99104});
    w.btnResolveClick(nullptr);
    EXPECT_EQ(situacao(99104), QStringLiteral("D"));
    EXPECT_EQ(fake.descartadas(), QStringList{chave(99104)});
    EXPECT_TRUE(w.RichProgresso->toPlainText().contains(QStringLiteral("EspdManMDFeException Lote inválido")))
        << w.RichProgresso->toPlainText().toStdString();
}

// Every word the manager gives a manifest it still holds as pending gets it resolved there; a
// resolve the manager refuses puts the row back in typing, discards the key unless the
// manager no longer knows it, shows the refusal and then applies what a fresh consult says.
TEST_F(MDFeJanela, ResolveByTheManagersWordAndWhatFollowsARefusal)
{
    const struct {
        const char* situacao;      // the manager's word before the resolve
        const char* motivo;
        const char* aposResolver;  // and after it
        const char* excecao;       // the resolve's exception class, if any
        // Expected numbers of resolves and discards, kept as text and compared with the converted
        // list sizes. The planted refusals count as 0 resolves, because the fake records only
        // those it carried out.
        const char* resolvidas;
        const char* descartadas;
        const char* final;
        const char* ultimasLinhas; // the last log lines of the resolve
    } casos[] = {
        // the reader makes a rejection whose reason says authorised a pending P
        {"REJEITADA", "Autorizado o uso do MDF-e", "AUTORIZADA", "", "1", "0", "A",
         "Processando retorno...|MDFe: 504 : Resultado: 100  Autorizado o uso do MDF-e"},
        // and any other rejection a D: nothing is resolved, the row goes back to typing and
        // the key is discarded at the manager
        {"REJEITADA", "Rejeicao: Data de emissao posterior", "AUTORIZADA", "", "0", "1", "D",
         "Processando retorno...|MDFe: 504 : Resultado: 100  Rejeicao: Data de emissao posterior"},
        {"REGISTRADA", "Autorizado o uso do MDF-e", "AUTORIZADA", "", "1", "0", "A",
         "Processando retorno...|MDFe: 504 : Resultado: 100  Autorizado o uso do MDF-e"},
        {"ENVIADA", "Autorizado o uso do MDF-e", "", "EspdManMDFeException", "0", "1", "D",
         "EspdManMDFeException Lote inválido|Processando retorno...|MDFe: 504 : Resultado: 100  Autorizado o uso do MDF-e"},
        {"ENVIADA", "Autorizado o uso do MDF-e", "", "EspdManCTeHandleNotFoundException", "0", "0", "D",
         "EspdManCTeHandleNotFoundException Lote inválido|Processando retorno...|MDFe: 504 : Resultado: 100  Autorizado o uso do MDF-e"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + " " + c.excecao);
        // A new fake for each case starts its lists of resolved and discarded keys empty. Its port
        // differs from the fixture's, so the parameter is updated before the window is created.
        test::FakeEdocManager manager;
        executar(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_porta = '%1' WHERE codigo_empresa = 1").arg(manager.porta()));
        executar(QStringLiteral("UPDATE talvo_fis.mdfe SET situacao_mdfe = 'P' WHERE id_mdfe = 99104"));
        executar(QStringLiteral("DELETE FROM talvo.log_talvo"));
        // The status code is left at the fake's default, which is why every expected last line
        // shows 100, the rejections included.
        test::DocumentoManager d;
        d.situacao = QString::fromLatin1(c.situacao);
        d.motivo = QString::fromLatin1(c.motivo);
        d.aposResolver = QString::fromLatin1(c.aposResolver);
        manager.definir(chave(99104), d);
        if (*c.excecao)
            manager.excecao(QStringLiteral("/ManagerAPIWeb/mdfe/resolve"), QString::fromLatin1(c.excecao), QStringLiteral("Lote inválido"));
        ui::testing::ScriptedAnswerer respostas;
        TF_eDoc w;
        abrir(w);
        marcar(w, {99104});
        w.btnResolveClick(nullptr);
        EXPECT_EQ(QString::number(manager.resolvidasMDFe().size()).toStdString(), c.resolvidas);
        EXPECT_EQ(QString::number(manager.descartadas().size()).toStdString(), c.descartadas);
        EXPECT_EQ(situacao(99104).toStdString(), c.final);
        // Bars part the expected log lines. Only the tail of the log is compared, so the lines
        // written earlier in the resolve can change without touching this table.
        const QStringList esperadas = QString::fromUtf8(c.ultimasLinhas).split(u'|');
        QStringList linhas = linhasLog(w);
        while (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast();
        EXPECT_EQ(linhas.mid(linhas.size() - esperadas.size()).join(u'\n').toStdString(), esperadas.join(u'\n').toStdString());
    }
}

// The audit row of a resolve keeps the first 1800 characters of the reply.
TEST_F(MDFeJanela, TheResolveAuditRowKeepsTheReplysFirst1800Characters)
{
    test::DocumentoManager d;
    d.situacao = QStringLiteral("ENVIADA");
    d.aposResolver = QStringLiteral("AUTORIZADA");
    // The letters mark the cut: 1700 x and 100 y make 1800, and the z after them must not be kept.
    // A cut that came too late would let a z through, and one more than 100 characters early would
    // end in x.
    d.motivo = QString(1700, u'x') + QString(100, u'y') + QString(300, u'z');
    fake.definir(chave(99104), d);
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    abrir(w);
    marcar(w, {99104});
    w.btnResolveClick(nullptr);
    const QString observacao = valor(QStringLiteral("SELECT observacao FROM talvo.log_talvo WHERE observacao LIKE 'Resolve MDFE - %'"));
    // after the number of the list's current row
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Resolve MDFE - \\d+ - ")).match(observacao);
    ASSERT_TRUE(m.hasMatch()) << observacao.left(80).toStdString();
    // The prefix is taken off before measuring, so the limit of 1800 applies to the reply alone
    // and not to the whole observation.
    const QString resposta = observacao.mid(m.capturedLength());
    EXPECT_EQ(resposta.size(), 1800);
    EXPECT_TRUE(resposta.endsWith(u'y')) << resposta.right(20).toStdString();
    EXPECT_FALSE(resposta.contains(u'z'));
}

TEST_F(MDFeJanela, ResultsChangeTheRowByStatusAndDiscardFlag)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    abrir(w);
    // The results are applied directly, without a send or resolve, so each status can be combined
    // freely with the discard flag.
    FluxoMDFe& f = w.fluxoMDFe();
    const struct {
        const char* situacao;
        bool descartar;
        const char* xml;
        const char* esperado; // situacao_mdfe | arquivo_mdfe
    } casos[] = {
        {"D", false, "<mdfeProc/>", "P|<mdfeProc/>"},
        {"REGISTRADA", true, "<mdfeProc/>", "P|<mdfeProc/>"},
        {"D", true, "<mdfeProc/>", "D|<mdfeProc/>"},
        {"P", false, "", "P|"},
        {"G", false, "<mdfeProc/>", "G|<mdfeProc/>"},
        {"A", false, "", "A|"},
    };
    test::DocumentoManager d;
    d.xml = QStringLiteral("<mdfeProc>do manager</mdfeProc>");
    fake.definir(chave(99104), d);
    for (const auto& c : casos) {
        // Status and XML are reset for each case, so a value left by the one before cannot pass
        // for this one's result.
        executar(QStringLiteral("UPDATE talvo_fis.mdfe SET situacao_mdfe = 'P', arquivo_mdfe = NULL WHERE id_mdfe = 99104"));
        TRetornoManager r;
        r.id_documento = 99104;
        r.chaveAcesso = chave(99104);
        r.situacao = QString::fromLatin1(c.situacao);
        r.xmlDestinatario = QString::fromLatin1(c.xml);
        r.dataAutorizacao = QStringLiteral("18/12/2026 10:15:00");
        r.protocolo = QStringLiteral("958260000009999");
        f.aplicarRetornoMDFe(r, c.descartar);
        QString esperado = QString::fromLatin1(c.esperado);
        // without the XML in the result it comes from the consult by key
        if (QByteArray(c.xml).isEmpty())
            esperado += QStringLiteral("<mdfeProc>do manager</mdfeProc>");
        EXPECT_EQ(valor(QStringLiteral("SELECT situacao_mdfe, arquivo_mdfe FROM talvo_fis.mdfe WHERE id_mdfe = 99104")), esperado)
            << c.situacao << c.descartar;
    }
    // One discard over all six cases, the one for D with the flag set. The registered case has the
    // flag too and must not add a second.
    EXPECT_EQ(fake.descartadas(), QStringList{chave(99104)});

    // an exception text in place of the XML is kept as two blanks
    fake.excecao(QStringLiteral("/ManagerAPIWeb/mdfe/consulta"), QStringLiteral("EspdManException"), QStringLiteral("Erro"));
    TRetornoManager r;
    r.id_documento = 99104;
    r.chaveAcesso = chave(99104);
    r.situacao = QStringLiteral("X");
    f.aplicarRetornoMDFe(r, false);
    // The brackets make the two blanks visible and tell them apart from an empty column.
    EXPECT_EQ(valor(QStringLiteral("SELECT '[' || arquivo_mdfe || ']' FROM talvo_fis.mdfe WHERE id_mdfe = 99104")), QStringLiteral("[  ]"));
}

TEST_F(MDFeJanela, CancelledAndClosedResultsCarryTheirDatesAndXml)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    abrir(w);
    FluxoMDFe& f = w.fluxoMDFe();
    test::DocumentoManager d;
    d.situacao = QStringLiteral("CANCELADA");
    d.xml = QStringLiteral("<mdfeProc/>");
    fake.definir(chave(99105), d);
    // The result applied below carries neither the cancellation date nor its XML. Both have to be
    // fetched from the manager by key, which is why they are planted there.
    fake.definirCampoMDFe(chave(99105), QStringLiteral("dtCancelamento"), QStringLiteral("19/12/2026 08:30:00"));
    TRetornoManager r;
    r.id_documento = 99105;
    r.chaveAcesso = chave(99105);
    r.situacao = QStringLiteral("C");
    f.aplicarRetornoMDFe(r, false);
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao_mdfe, usuario_cancelamento, TO_CHAR(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS'), "
                                   "xml_cancelamento FROM talvo_fis.mdfe WHERE id_mdfe = 99105")),
              QStringLiteral("C|TALVO|19/12/2026 08:30:00|<procCancMDFe><chMDFe>") + chave(99105)
                  + QStringLiteral("</chMDFe></procCancMDFe>"));

    // The same result object is reused, so id, key and status are all replaced. A closing brings
    // its date and protocol in the result itself, and the XML is filled in because no document was
    // planted for this key.
    r.id_documento = 99104;
    r.chaveAcesso = chave(99104);
    r.situacao = QStringLiteral("E");
    r.xmlDestinatario = QStringLiteral("<mdfeProc/>");
    r.dataEncerramento = QStringLiteral("20/12/2026 07:00:00");
    r.protocoloEncerramento = QStringLiteral("958260000007777");
    f.aplicarRetornoMDFe(r, false);
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao_mdfe, TO_CHAR(data_encerramento, 'DD/MM/YYYY HH24:MI:SS'), "
                                   "numero_protocolo_encerramento, usuario_encerramento FROM talvo_fis.mdfe WHERE id_mdfe = 99104")),
              QStringLiteral("E|20/12/2026 07:00:00|958260000007777|TALVO"));
}

TEST_F(MDFeJanela, LiveManifestOfANoteOrCTeByItsStatus)
{
    // One link by note to 99101 and one by CT-e to 99104, so both ways of asking are tested on
    // separate manifests while the status changes on both at once.
    executar(QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_nota_fiscal) VALUES (99801, 99101, 99911)"));
    executar(QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte) VALUES (99802, 99104, 99921)"));
    const struct {
        // Only a manifest in typing or cancelled leaves its documents free. One that is closed
        // still counts as live, the same as an authorised or pending one.
        const char* situacao;
        bool ativo;
    } casos[] = {{"D", false}, {"C", false}, {"A", true}, {"P", true}, {"G", true}, {"E", true}};
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    for (const auto& c : casos) {
        executar(QStringLiteral("UPDATE talvo_fis.mdfe SET situacao_mdfe = '%1' WHERE id_mdfe IN (99101, 99104)")
                    .arg(QString::fromLatin1(c.situacao)));
        // The first argument is the CT-e and the second the note, with 0 for the one not asked
        // about.
        EXPECT_EQ(w.mdfeVinculadoAtivo(0, 99911), c.ativo) << c.situacao;
        EXPECT_EQ(w.mdfeVinculadoAtivo(99921, 0), c.ativo) << c.situacao;
    }
    // 99921 is linked as a CT-e, so asking for it as a note must find nothing: the two kinds of id
    // are not mixed.
    EXPECT_FALSE(w.mdfeVinculadoAtivo(0, 99921));
}

TEST_F(MDFeJanela, LoadListAndTripLinksSwitchTheListForGood)
{
    // 99500 is the master load list and 99502 its child. The manifests hang on the master, so
    // asking for the child must go up one level.
    executar(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre) VALUES (99500, 1, NULL)"));
    executar(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre) VALUES (99502, 1, 99500)"));
    // 99105 leaves the load list for trip 99700, so it drops out of the first lookup and is the
    // only result of the second.
    executar(QStringLiteral("UPDATE talvo_fis.mdfe SET sequencial_romaneio = NULL, id_cte_viagem = 99700 WHERE id_mdfe = 99105"));
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    // a load list without manifests changes nothing
    w.verificaMDFeViagem(99999, 0);
    EXPECT_FALSE(w.Q_MDFe->Active());
    // the child load list finds its master's manifests, still open ones left out, unticked
    w.verificaMDFeViagem(99502, 0);
    EXPECT_TRUE(w.PageControl1->isTabVisible(w.PageControl1->indexOf(w.TabSheetMDFe)));
    QStringList ids;
    for (w.Q_MDFe->First(); !w.Q_MDFe->Eof(); w.Q_MDFe->Next())
        ids << w.Q_MDFe->FieldByName(QStringLiteral("ID_MDFE"))->AsString() + u':' + w.Q_MDFe->FieldByName(QStringLiteral("SEL"))->AsString();
    // Key 16 plays no part in this lookup: 99108, which is outside the key, is listed. 99107 is
    // left out as still open.
    EXPECT_EQ(ids, (QStringList{"99101:0", "99106:0", "99102:0", "99103:0", "99104:0", "99108:0"}));
    w.verificaMDFeViagem(0, 99700);
    ids.clear();
    for (w.Q_MDFe->First(); !w.Q_MDFe->Eof(); w.Q_MDFe->Next())
        ids << w.Q_MDFe->FieldByName(QStringLiteral("ID_MDFE"))->AsString();
    EXPECT_EQ(ids, QStringList{"99105"});
}

// The demo's manifests of the manager company: one in each status, on a load list and a trip.
TEST_F(MDFeJanela, TheDemoManifestsShowOneOfEachStatus)
{
    // The ids the fixture put in key 16 would be listed among the demo's own, so the key is
    // cleared before it is filled again.
    frame::LimpaClausulaIn(16);
    for (int id = 13000; id <= 13004; ++id)
        frame::InsereClausulaIn(16, id);
    // The expiry is counted from today, so the certificate is still 200 days from its end whenever
    // the test runs.
    fake.setVencimentoCertificado(QDate::currentDate().addDays(200).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 10:00:00"));
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    abrir(w);
    QStringList situacoes;
    for (w.Q_MDFe->First(); !w.Q_MDFe->Eof(); w.Q_MDFe->Next())
        situacoes << w.Q_MDFe->FieldByName(QStringLiteral("SITUACAO_MDFE"))->AsString();
    EXPECT_EQ(situacoes, (QStringList{"D", "P", "A", "C", "E"}));
    // the authorised one holds the trip's CT-e, the one in typing the load list's notes
    EXPECT_TRUE(w.mdfeVinculadoAtivo(10801, 0));
    EXPECT_FALSE(w.mdfeVinculadoAtivo(0, 1));
    w.consultarStatusServicoMDFe();
    EXPECT_EQ(w.lblSefaz->text(), QStringLiteral("Serviço em Operação"));
    // Runs only when the variable is set, even to an empty value, because it writes an image into
    // the source tree. No assertion depends on it.
    if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT")) {
        marcar(w, {13000});
        w.RichProgresso->clear();
        w.exibirLog(QStringLiteral("MDFe: 13002 : Resultado: 100  Autorizado o uso do MDF-e"), QColor(0, 128, 0));
        QDir().mkpath(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc"));
        w.resize(1200, 600);
        w.show();
        w.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/TF_eDoc_MDFe.png"));
    }
}

// Scrolling the trip list looks a trip's manifests up once per change of trip.
TEST_F(MDFeJanela, ScrollingTheTripListLooksManifestsUpOncePerTrip)
{
    frame::LimpaClausulaIn(14);
    frame::InsereClausulaIn(14, 10800);
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    int consultas = 0;
    // The lookup query's AfterOpen counts how often it runs. Comparing against a value taken after
    // opening leaves the lookups of the opening itself out of the result.
    w.Q_VerificaFatVia_MDFe->AfterOpen = [&consultas](db::DataSet&) { ++consultas; };
    ASSERT_TRUE(w.abrirViagem());
    // With a single row the calls to Next would not move the cursor, and the unchanged count below
    // would prove nothing.
    ASSERT_GT(w.Q_Viagem->RecordCount(), 1);
    EXPECT_EQ(w.v_sequencial_viagem_selecionada, 10800);
    // the trip's manifests (13002 authorised, 13003 cancelled) are on the MDF-e page now
    EXPECT_TRUE(w.PageControl1->isTabVisible(w.PageControl1->indexOf(w.TabSheetMDFe)));
    QStringList ids;
    for (w.Q_MDFe->First(); !w.Q_MDFe->Eof(); w.Q_MDFe->Next())
        ids << w.Q_MDFe->FieldByName(QStringLiteral("ID_MDFE"))->AsString();
    EXPECT_EQ(ids, (QStringList{"13002", "13003"}));
    const int antes = consultas;
    w.Q_Viagem->Next();
    w.Q_Viagem->Next();
    // Both rows passed belong to trip 10800, which is the one remembered, so the scroll must not
    // open the lookup again.
    EXPECT_EQ(consultas, antes);
    // another trip selected before: the next scroll looks this one up again
    w.v_sequencial_viagem_selecionada = 10799;
    w.Q_Viagem->Prior();
    EXPECT_EQ(consultas, antes + 1);
    EXPECT_EQ(w.v_sequencial_viagem_selecionada, 10800);
}
