/*
 * Drives the notification window and its helper functions against a new database file for each
 * fixture test, then reads the resulting tables back with plain SQL. SetUp() loads the schema and
 * builds the entity list, janela() opens a window over that list, and grade(), marcaLinha() and
 * emailLinha() read or edit the window's own recipient dataset. Dialogs are answered by a
 * ScriptedAnswerer, which must exist and hold its answers before the click that raises them.
 * Seeded e-mail rows have ids below 100 and the sequence starts at 100, so rows added by a send
 * can be told apart by id alone.
 */
#include "frame_windows/U_Notify.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/frame/QtPrinters.h"
#include "tests/support/TestPaths.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace talvo::frame;
using talvo::ui::testing::ScriptedAnswerer;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

// The folder is asked for once and cached, so database files and attachment files of all tests in
// the process land in the same place and their names must not collide.
QString pasta()
{
    static const QString p = QString::fromStdString(talvo::test::tempDir());
    return p;
}

// Process 1 (finance) sends from "cobranca@frigorifico.com.br"; the user TALVO is
// employee entity 90 with one address. Entity 10 has two finance addresses and a
// commercial one, entity 11 one purchasing address, entity 12 none.
const char* const kEsquema = R"(
CREATE TABLE talvo.notificacao (id_notificacao NUMBER(12) NOT NULL, id_processo_notificacao NUMBER(6),
  data_criacao DATE, usuario_criacao VARCHAR2(30), tipo VARCHAR2(1), remetente VARCHAR2(200),
  destinatario VARCHAR2(4000), assunto VARCHAR2(500), mensagem CLOB, enviado NUMBER(1) DEFAULT 0,
  tabela VARCHAR2(61), chave VARCHAR2(100), codigo_empresa NUMBER(4), CONSTRAINT pk_notificacao PRIMARY KEY (id_notificacao));
CREATE SEQUENCE talvo.sq_notificacao START WITH 1;
CREATE TABLE talvo.notificacao_anexo (id_notificacao_anexo NUMBER(12) NOT NULL, id_notificacao NUMBER(12) NOT NULL,
  anexo BLOB, nome_arquivo VARCHAR2(255));
CREATE SEQUENCE talvo.sq_notificacao_anexo START WITH 1;
CREATE TABLE talvo.processo_notificacao (id_processo_notificacao NUMBER(6), descricao VARCHAR2(100),
  remetente_default VARCHAR2(200));
CREATE TABLE talvo.auto_texto (id_auto_texto NUMBER(10), id_processo_notificacao NUMBER(6), assunto VARCHAR2(500),
  mensagem VARCHAR2(4000));
CREATE TABLE talvo_ven.entidade (id_entidade NUMBER(10) NOT NULL, codigo_entidade NUMBER(10), nome VARCHAR2(100),
  e_mail VARCHAR2(200));
CREATE TABLE talvo_ven.entidade_email (id_entidade_email NUMBER(10), id_entidade NUMBER(10), tipo_mail VARCHAR2(2),
  email VARCHAR2(200));
CREATE SEQUENCE talvo_ven.sq_entidade_email START WITH 100;
CREATE TABLE talvo_rh.funcionario (codigo_funcionario NUMBER(10), nome VARCHAR2(100), username VARCHAR2(30),
  id_entidade NUMBER(10));
INSERT INTO talvo.processo_notificacao VALUES (1, 'Cobranca', 'cobranca@frigorifico.com.br');
INSERT INTO talvo.auto_texto VALUES (5, 1, 'Boleto <CLIENTE_RAZAO_SOCIAL>', 'Segue o boleto.');
INSERT INTO talvo.auto_texto VALUES (6, 2, 'Pedido de compra', 'Segue o pedido.');
INSERT INTO talvo_ven.entidade VALUES (10, 1010, 'Acougue Sao Joao', 'contato@acougue.com.br');
INSERT INTO talvo_ven.entidade VALUES (11, 1011, 'Mercado Boi Gordo', NULL);
INSERT INTO talvo_ven.entidade VALUES (12, 1012, 'Casa de Carnes Uniao', NULL);
INSERT INTO talvo_ven.entidade VALUES (90, 9090, 'Operador', NULL);
INSERT INTO talvo_ven.entidade_email VALUES (1, 10, 'FI', 'contas@acougue.com.br');
INSERT INTO talvo_ven.entidade_email VALUES (2, 10, 'CO', 'vendas@acougue.com.br');
INSERT INTO talvo_ven.entidade_email VALUES (3, 10, 'FI', 'financeiro@acougue.com.br');
INSERT INTO talvo_ven.entidade_email VALUES (4, 11, 'CP', 'compras@boigordo.com.br');
INSERT INTO talvo_ven.entidade_email VALUES (5, 90, 'PE', 'operador@frigorifico.com.br');
INSERT INTO talvo_rh.funcionario VALUES (1, 'Operador', 'TALVO', 90);
)";

// Windows are locals of the test bodies, so they are destroyed before the fixture's database and
// entity list.
class Notify : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<talvo::db::Database>();
        // No test hands this database to the window or to notificar(), yet rows() reads their
        // results from it, so the name belongs to the setup and must be set before Open().
        db->SetDatabaseName("Data_Base");
        // The counter outlives the fixture object: the first test opens notify_1.db, the next
        // notify_2.db. With a shared file the CREATE TABLE statements of the schema would meet the
        // tables of the previous test.
        static int n = 0;
        db->Params() << QStringLiteral("SERVER NAME=%1/notify_%2.db").arg(pasta()).arg(++n);
        db->Open();
        // Probes for the one-row table dual and creates it only when the select throws, so the
        // setup works whether or not the database already offers one.
        try {
            db->Execute("select dummy from dual");
        } catch (const std::exception&) {
            db->Execute("CREATE TABLE dual (dummy VARCHAR2(1))");
            db->Execute("INSERT INTO dual (dummy) VALUES ('X')");
        }
        db->connection().executeScript(kEsquema);
        // These ids match the entidade rows in the script. List positions 0, 1 and 2 become grid
        // rows 1, 2 and 3, which is how the tests address them.
        for (int id : {10, 11, 12}) {
            auto e = std::make_shared<TEntidade>();
            e->idEntidade = double(id);
            entidades.push_back(e);
        }
        // The tags differ on purpose of the send test: entity 10 knows both variables, entity 11
        // lacks <LISTA_ANEXO>, and entity 12 has none. A variable without a tag stays in the text
        // as typed.
        entidades[0]->adicionarTag("<CLIENTE_RAZAO_SOCIAL>", u("Açougue São João"));
        entidades[0]->adicionarTag("<LISTA_ANEXO>", "");
        entidades[1]->adicionarTag("<CLIENTE_RAZAO_SOCIAL>", "Mercado Boi Gordo");
    }

    // Returns one string per record with the columns joined by "|". A null column reads "NULL",
    // which keeps it apart from an empty string. Record order is that of the query, so callers
    // expecting several rows add an order by.
    QStringList rows(const QString& sql)
    {
        talvo::db::Query q;
        q.SetDatabase(db.get());
        q.SQL().SetText(sql);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList cols;
            for (int i = 0; i < q.FieldCount(); ++i)
                cols << (q.Fields()[i]->IsNull() ? QStringLiteral("NULL") : q.Fields()[i]->AsString());
            out << cols.join('|');
        }
        return out;
    }

    // Creates or overwrites the file and returns its full path. The QFile closes when the function
    // returns, so the content is written out before the caller uses the path. A folder inside nome
    // has to exist beforehand.
    QString arquivo(const QString& nome, const QByteArray& conteudo)
    {
        const QString caminho = pasta() + "/" + nome;
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        return caminho;
    }

    // The window shares the fixture's entity objects, so several windows opened in one test work
    // on the same entities, while the caller owns the window itself.
    std::unique_ptr<TF_Notify> janela(double processo, bool anexos = true)
    {
        auto w = std::make_unique<TF_Notify>();
        w->gerenciarNotificacoes(processo, "TALVO_VEN.ENTIDADE", entidades, 1, anexos);
        return w;
    }

    // The recipients grid as "mark|code|name|e-mail" lines.
    static QStringList grade(TF_Notify& w)
    {
        QStringList out;
        // This is the window's live dataset, not a copy: the walk leaves its cursor at the end.
        // Code that depends on the current row has to position it again with SetRecNo().
        auto& q = *w.qryDestinatario;
        for (q.First(); !q.Eof(); q.Next())
            out << QStringList{q.FieldByName("SELECIONADO")->AsString(), q.FieldByName("CODIGO_CLIENTE")->AsString(),
                               q.FieldByName("RAZAO_SOCIAL")->AsString(), q.FieldByName("EMAIL")->AsString()}
                       .join('|');
        return out;
    }

    // Sets the mark of one recipient, 1 for selected and 0 for left out. Rows count from 1, and
    // the row stays current afterwards.
    static void marcaLinha(TF_Notify& w, int linha, int valor)
    {
        auto& q = *w.qryDestinatario;
        q.SetRecNo(linha);
        q.Edit();
        q.FieldByName("SELECIONADO")->SetAsInteger(valor);
        q.Post();
    }

    // Replaces the whole address text of the row, so addresses that should survive must be
    // repeated in email, separated by ";".
    static void emailLinha(TF_Notify& w, int linha, const QString& email)
    {
        auto& q = *w.qryDestinatario;
        q.SetRecNo(linha);
        q.Edit();
        q.FieldByName("EMAIL")->SetAsString(email);
        q.Post();
    }

    // Sends with "Yes" and answers every following message with OK; returns their texts.
    static QStringList envia(TF_Notify& w, int mensagensDepois)
    {
        // The answers are consumed in order: Yes for the question, then one OK per later message.
        // mensagensDepois therefore has to equal the number of messages the case raises after the
        // question.
        ScriptedAnswerer respostas;
        respostas.answerMessage(talvo::ui::mrYes);
        for (int i = 0; i < mensagensDepois; ++i)
            respostas.answerMessage(talvo::ui::mrOk);
        w.btnEnviar->Click();
        QStringList textos;
        // Starts at 1 because message 0 is the confirmation question, which is checked separately
        // below and is not part of the returned texts.
        for (std::size_t i = 1; i < respostas.messages().size(); ++i)
            textos << respostas.messages()[i].text;
        EXPECT_EQ(respostas.messages().at(0).text, u("Deseja Enviar as Notificações?"));
        return textos;
    }

    std::unique_ptr<talvo::db::Database> db;
    ListaEntidades entidades;
};

} // namespace

// Needs no database or window, so it runs outside the fixture.
TEST(NotifyTexts, AddressRules)
{
    struct Caso {
        const char* email;
        bool valido;
    };
    // Each refused address breaks one rule, so a failure points at its cause: length under 8, a
    // dot at either end or beside the "@", a missing or second "@", no dot after it, or a refused
    // character. In the byte escapes the "@" also ends the hex sequence; a letter a to f or a
    // digit there would be read as part of it.
    const Caso casos[] = {
        {"joao.silva@frigorifico.com.br", true},
        {"a@bc.com", true},              // exactly 8 characters
        {"a@b.com", false},              // 7
        {"a@b.c", false},                // well formed, too short
        {"joao silva@frigo.com", true},  // blanks are not refused
        {"joao.@frigorifico.com", false},
        {"joao@.frigorifico.com", false},
        {".joao@frigorifico.com", false},
        {"joao@frigorifico.com.", false},
        {"@joaofrigorifico.com", false},
        {"joao@frigorifico@com.br", false},
        {"joao@frigorificocombr", false},
        {"joão@frigorifico.com.br", false},
        {"JOÃO@FRIGORIFICO.COM.BR", false},
        {"joao;maria@frigo.com", false},
        {"joao\\maria@frigo.com", false},
        {"joao+tag@frigo.com", false},
        {"joao\xcb\x9c@frigo.com", false}, // small tilde
        {"joao\xc2\xb2@frigo.com", false}, // superscript two
        {"joao_silva-1@frigo.com", true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(EmailValido(u(c.email)), c.valido) << c.email;
}

TEST(NotifyTexts, SizesAndVariables)
{
    struct Caso {
        qint64 bytes;
        const char* texto;
    };
    // A unit changes only above 1024, not at it: 1048576 bytes is still "1024 Kb" and one byte
    // more gives "1 Mb". 1536 / 1024 = 1.5 is written with a decimal comma. The LL suffix makes
    // the last product 64-bit, since 3 * 1073741824 does not fit in 32.
    const Caso casos[] = {
        {-1, "-1 bytes"},
        {900, "900 bytes"},
        {1024, "1024 bytes"},
        {1536, "1,5 Kb"},
        {1048576, "1024 Kb"},
        {1048577, "1 Mb"},
        {1073741824, "1024 Mb"},
        {3LL * 1073741824, "3 Gb"}, // beyond 32 bits: not negative
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FormataTamanhoArquivo(c.bytes), u(c.texto)) << c.bytes;
    // A missing file is reported as -1 rather than 0, which keeps it distinct from an empty file;
    // the first row of the table shows how that value is formatted.
    EXPECT_EQ(TamanhoArquivoBytes(pasta() + "/nao-existe"), -1);

    TEntidade e;
    // The value itself contains a variable, to prove that inserted text is not expanded again.
    e.adicionarTag("<NOME>", "Ana <nome>");
    e.adicionarTag("<VALOR>", 1234.5);
    // Names match without regard to case, so <nome> and <Nome> both become "Ana <nome>". The
    // number gets a decimal comma and no thousands separator, and the unknown <OUTRA> is left
    // untouched.
    EXPECT_EQ(SubstituiVariavelMensagem(e.ListaTags, "Oi <nome>, <Nome>: <VALOR> <OUTRA>"),
              "Oi Ana <nome>, Ana <nome>: 1234,5 <OUTRA>");
}

TEST_F(Notify, RecipientsGetTheAddressesOfTheProcessKind)
{
    auto w = janela(1);
    // Process 1 takes the FI addresses and joins them with ";". Entities without one still get a
    // row, marked and with an empty address; neither the CP address of entity 11 nor the e_mail
    // column of entidade 10 fills in.
    EXPECT_EQ(grade(*w), (QStringList{"1|1010|Acougue Sao Joao|contas@acougue.com.br;financeiro@acougue.com.br",
                                      "1|1011|Mercado Boi Gordo|", "1|1012|Casa de Carnes Uniao|"}));
    // The sender list holds the default of the process first, which is preselected, and then the
    // address of the employee linked to the user.
    ASSERT_EQ(w->cmbRemetente->count(), 2);
    EXPECT_EQ(w->cmbRemetente->currentText(), "cobranca@frigorifico.com.br");
    EXPECT_EQ(w->cmbRemetente->itemText(1), "operador@frigorifico.com.br");
    // isHidden() reflects the panel's own state, whereas isVisible() would also depend on the
    // window being on screen.
    EXPECT_FALSE(w->pnlAnexo->isHidden());
    EXPECT_EQ(w->meMensagens->height(), 248);

    auto compras = janela(2, false);
    EXPECT_EQ(grade(*compras)[1], "1|1011|Mercado Boi Gordo|compras@boigordo.com.br");
    EXPECT_TRUE(compras->pnlAnexo->isHidden());
    // Without the attachment panel the message box takes over its space: 378 instead of 248, 130
    // pixels more.
    EXPECT_EQ(compras->meMensagens->height(), 378);

    // The selection buttons.
    marcaLinha(*w, 2, 0);
    // Row 2 was cleared just before, so the marks go from 1, 0, 1 to 0, 1, 0. A button that merely
    // set or cleared everything would not give this mix.
    w->b_InverterSelecao->Click();
    QStringList marcas;
    for (const QString& l : grade(*w))
        marcas << l.left(1);
    EXPECT_EQ(marcas, (QStringList{"0", "1", "0"}));
    w->b_SelecionarTodos->Click();
    // All three customer codes begin with 10, so "1|10" occurs once per selected line; "0|10"
    // below counts the cleared ones the same way.
    EXPECT_TRUE(grade(*w).join(',').count("1|10") == 3);
    w->b_DesmarcarTodos->Click();
    EXPECT_EQ(grade(*w).join(',').count("0|10"), 3);
}

TEST_F(Notify, SendQueuesOneRowPerRecipientWithItsAttachments)
{
    auto w = janela(1);
    // Typed in small letters although the tag is in capitals, so the subject also covers
    // case-blind replacement during a send.
    w->edtAssunto->setText("Boleto <cliente_razao_social>");
    w->meMensagens->setPlainText("Prezado <CLIENTE_RAZAO_SOCIAL>, seguem: <LISTA_ANEXO>");
    const QString boleto = arquivo("boleto.pdf", "PDF-1");
    const QString nota = arquivo("nota.xml", "<nfe/>");
    {
        // The block ends this answerer's life before envia() creates its own for the send.
        ScriptedAnswerer respostas;
        // arquivo() does not create folders, so this one must exist before the second boleto.pdf
        // is written into it.
        QDir().mkpath(pasta() + "/outra");
        // The three files are handed out in click order. The last has another folder and other
        // content than the first, which shows that duplicates are recognised by file name alone.
        respostas.answerFile(boleto).answerFile(nota).answerFile(arquivo("outra/boleto.pdf", "x"));
        respostas.answerMessage(talvo::ui::mrOk);
        w->btnAnexarArquivo->Click();
        w->btnAnexarArquivo->Click();
        w->btnAnexarArquivo->Click(); // the same file name again
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text,
                  u("ATENÇÃO: O Arquivo \" boleto.pdf\" já foi anexado. Por favor verifique."));
    }
    ASSERT_EQ(w->lvAnexos->topLevelItemCount(), 2);
    EXPECT_EQ(w->lvAnexos->topLevelItem(0)->text(1), "5 bytes");

    // Entity 11 gets a new address typed in, entity 12 is left out.
    emailLinha(*w, 2, "Compras@BoiGordo.com.br;novo@boigordo.com.br");
    marcaLinha(*w, 3, 0);
    EXPECT_EQ(envia(*w, 1), QStringList{u("Notificações Geradas com Sucesso!")});

    // Two rows for three entities, because row 3 was unchecked. For entity 10 the empty
    // <LISTA_ANEXO> tag is filled during the send with the names joined by "; "; entity 11 has no
    // such tag and keeps the variable as text.
    EXPECT_EQ(rows("select id_notificacao, id_processo_notificacao, usuario_criacao, tipo, remetente, destinatario, "
                   "assunto, mensagem, enviado, tabela, chave, codigo_empresa from talvo.notificacao "
                   "order by id_notificacao"),
              (QStringList{
                  u("1|1|TALVO|E|cobranca@frigorifico.com.br|contas@acougue.com.br;financeiro@acougue.com.br|"
                    "Boleto Açougue São João|Prezado Açougue São João, seguem: boleto.pdf; nota.xml|0|"
                    "TALVO_VEN.ENTIDADE|10|1"),
                  u("2|1|TALVO|E|cobranca@frigorifico.com.br|Compras@BoiGordo.com.br;novo@boigordo.com.br|"
                    "Boleto Mercado Boi Gordo|Prezado Mercado Boi Gordo, seguem: <LISTA_ANEXO>|0|"
                    "TALVO_VEN.ENTIDADE|11|1"),
              }));
    // Both files are stored again for each notification, 2 x 2 = 4 rows, with the file's content
    // and its bare name without the folder.
    EXPECT_EQ(rows("select id_notificacao, nome_arquivo, anexo from talvo.notificacao_anexo "
                   "order by id_notificacao_anexo"),
              (QStringList{"1|boleto.pdf|PDF-1", "1|nota.xml|<nfe/>", "2|boleto.pdf|PDF-1", "2|nota.xml|<nfe/>"}));
    // New addresses are learned under the process kind, in small letters, once.
    EXPECT_EQ(rows("select id_entidade, tipo_mail, email from talvo_ven.entidade_email where id_entidade_email >= 100 "
                   "order by id_entidade_email"),
              (QStringList{"11|FI|compras@boigordo.com.br", "11|FI|novo@boigordo.com.br"}));
}

TEST_F(Notify, RefusalsWriteNothing)
{
    // prepara changes the freshly opened window just before the send; mensagem is the single text
    // expected after the question.
    struct Caso {
        const char* nome;
        double processo;
        std::function<void(TF_Notify&)> prepara;
        QString mensagem;
    };
    // Fills subject and body so that those two checks pass and the case reaches the refusal it is
    // about.
    auto textos = [](TF_Notify& w) {
        w.edtAssunto->setText("Assunto");
        w.meMensagens->setPlainText("Mensagem");
    };
    // Entities 11 and 12 have no finance address either, yet only entity 10 is named: the first
    // refusal ends the send. The blank message case also has no subject, which shows that the
    // message is checked before the subject.
    const Caso casos[] = {
        {"process without a kind leaves the rows empty", 3, textos,
         u("É Necessário informar o Email para a Entidade: 10 - Acougue Sao Joao!")},
        {"invalid address", 1,
         [&](TF_Notify& w) {
             textos(w);
             // Leaves row 1 as the only recipient, so its address alone decides. The trailing ";"
             // is enough to make an otherwise valid address refused.
             marcaLinha(w, 2, 0);
             marcaLinha(w, 3, 0);
             emailLinha(w, 1, "financeiro@acougue.com.br;");
         },
         u("Email Inválido para a Entidade: 10 - Acougue Sao Joao!")},
        {"blank message", 1, [](TF_Notify& w) { w.meMensagens->setPlainText("  \n "); },
         u("É Necessário Informar uma Mensagem para a Entidade: 10 - Acougue Sao Joao!")},
        {"no subject", 1, [](TF_Notify& w) { w.meMensagens->setPlainText("Mensagem"); },
         u("É Necessário Informar o Assunto para a Entidade: 10 - Acougue Sao Joao!")},
        {"no sender", 1,
         [&](TF_Notify& w) {
             textos(w);
             w.cmbRemetente->clear();
         },
         u("É Necessário Informar o Remetente para a Entidade: 10 - Acougue Sao Joao!")},
        {"nobody checked", 1,
         [&](TF_Notify& w) {
             textos(w);
             w.b_DesmarcarTodos->Click();
         },
         u("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.")},
    };
    for (const Caso& c : casos) {
        auto w = janela(c.processo);
        c.prepara(*w);
        EXPECT_EQ(envia(*w, 1), QStringList{c.mensagem}) << c.nome;
    }
    // The cases share one database, so a single look after the loop covers them all. The entity 10
    // addresses are present in most cases, which makes this more than a check of empty grids.
    EXPECT_TRUE(rows("select id_notificacao from talvo.notificacao").isEmpty());
    EXPECT_TRUE(rows("select email from talvo_ven.entidade_email where id_entidade_email >= 100").isEmpty());

    // Answering No ends at once.
    auto w = janela(1);
    // envia() cannot be used here because it answers Yes. Only one answer is queued, and one
    // message in total means nothing followed the question.
    ScriptedAnswerer respostas;
    respostas.answerMessage(talvo::ui::mrNo);
    w->btnEnviar->Click();
    EXPECT_EQ(respostas.messages().size(), 1u);
}

// Calls notificar() directly with a hand-built notification, since the window would not accept
// attachments tied to an entity or with invented names.
TEST_F(Notify, FailingAttachmentsAreToldAndTheNotificationStays)
{
    auto n = std::make_shared<TNotificacoes>();
    n->chave = 10.0;
    n->tabela = "TALVO_VEN.ENTIDADE";
    n->remetente = "cobranca@frigorifico.com.br";
    n->destinatario = "financeiro@acougue.com.br";
    n->assunto = "Assunto";
    n->mensagem = "Texto";
    n->idProcesso = 1;
    n->codigoEmpresa = 1;
    n->Entidade = entidades[0];
    // The last argument ties the attachment to an entity id; 0 ties it to none, and such
    // attachments are tried for this notification too.
    auto anexo = [&](const QString& nome, const QString& caminho, double entidade) {
        n->ListaAnexos.push_back(std::make_shared<TAnexo>(TAnexo{nome, caminho, "", entidade}));
    };
    const QString apagado = arquivo("apagado.pdf", "x");
    anexo("apagado.pdf", apagado, 0);
    // The file is removed after being listed, so reading it fails only when the notification is
    // generated.
    QFile::remove(apagado);
    // The file behind this entry exists and is readable; it is the name with folder parts that
    // gets it refused.
    anexo("../../etc/cron.d/x", arquivo("fora.txt", "conteudo"), 0);
    anexo("outro.txt", arquivo("outro.txt", "y"), 11); // for another entity: not attached
    anexo("certo.txt", arquivo("certo.txt", "ok"), 10);

    ScriptedAnswerer respostas;
    respostas.answerMessage(talvo::ui::mrOk).answerMessage(talvo::ui::mrOk);
    // The result is true although two attachments fail: errors are told one by one and do not undo
    // the notification. Of the four entries two raise a message, one is skipped silently and one
    // is stored.
    EXPECT_TRUE(notificar({n}));
    ASSERT_EQ(respostas.messages().size(), 2u);
    for (const auto& m : respostas.messages()) {
        EXPECT_TRUE(m.text.startsWith(u("Erro ao gerar Anexo Notificação. Erro: "))) << m.text.toStdString();
        EXPECT_EQ(m.icon, talvo::ui::MessageIcon::Error);
    }
    EXPECT_TRUE(respostas.messages()[0].text.contains("apagado.pdf"));
    EXPECT_TRUE(respostas.messages()[1].text.contains("../../etc/cron.d/x"));
    EXPECT_EQ(rows("select id_notificacao, destinatario from talvo.notificacao"),
              QStringList{"1|financeiro@acougue.com.br"});
    EXPECT_EQ(rows("select nome_arquivo from talvo.notificacao_anexo"), QStringList{"certo.txt"});
}

TEST_F(Notify, TemplatesAndAddressesComeFromTheSearchWindow)
{
    auto w = janela(1);
    w->meMensagens->setPlainText("Bom dia.");
    {
        ScriptedAnswerer respostas;
        // The callback has to be registered before the click, because the search window opens and
        // closes inside Click().
        respostas.driveModal<talvo::framework::TF_PesquisaGlobal2>(
            [](talvo::framework::TF_PesquisaGlobal2& pesquisa) {
                // Only the process's own template is listed.
                EXPECT_EQ(pesquisa.Query->RecordCount(), 1);
                pesquisa.setModalResult(talvo::ui::mrOk);
            });
        w->btnLocalizarAssunto->Click();
    }
    // The subject is taken with its variable still unreplaced, while the body is appended on a new
    // line after what was already typed.
    EXPECT_EQ(w->edtAssunto->text(), "Boleto <CLIENTE_RAZAO_SOCIAL>");
    EXPECT_EQ(w->meMensagens->toPlainText(), "Bom dia.\nSegue o boleto.");

    // The address search works on the current recipient, so the row is set explicitly.
    w->qryDestinatario->SetRecNo(1);
    {
        ScriptedAnswerer respostas;
        respostas.driveModal<talvo::framework::TF_PesquisaGlobal2>(
            [](talvo::framework::TF_PesquisaGlobal2& pesquisa) {
                // The entity's addresses of other kinds: the commercial one.
                ASSERT_EQ(pesquisa.Query->RecordCount(), 1);
                EXPECT_EQ(pesquisa.Query->Fields()[1]->AsString(), "Comercial");
                pesquisa.setModalResult(talvo::ui::mrOk);
            });
        w->btnEmailDestinatario->Click();
    }
    // The chosen address is added to the end of the list and the existing ones stay.
    EXPECT_EQ(grade(*w)[0],
              "1|1010|Acougue Sao Joao|contas@acougue.com.br;financeiro@acougue.com.br;vendas@acougue.com.br");
}
