// The bank-slip generation over the demo database: slips of titles of several banks,
// a run over an account on the automation route, reuse of stored slips, refusals,
// the e-mail queued with the PDF, the caller's transaction and the range warning.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "finance/receivables/slips/JanelasEDoc.h"
#include "finance/receivables/slips/U_EdocImpressaoBoleto.h"
#include "finance/receivables/slips/U_MensagemNossoNumero.h"
#include "frame/U_RotinasBanco.h"
#include "platform/boleto/Checks.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/platform/report/BarCodeReader.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace talvo::test {
namespace {

using namespace finance;

class LogEDoc : public JanelaEDoc {
public:
    bool Showing() const override { return true; }
    bool TabSheetNFeVisivel() const override { return false; }
    bool TabSheetNFSeVisivel() const override { return false; }
    void exibirLog(const QString& texto, const QColor& cor) override { linhas << texto + " [" + cor.name() + "]"; }
    QStringList linhas;
};

class Boletos : public ::testing::Test {
protected:
    static std::string demo()
    {
        static const std::string caminho = [] {
            database::registerPackages();
            plsql::install();
            const std::string c = tempDir() + "/boletos_demo.db";
            database::createDemoDatabase(c);
            return c;
        }();
        return caminho;
    }

    void SetUp() override
    {
        static int n = 0;
        const QString caminho = QString::fromStdString(tempDir()) + QStringLiteral("/boletos_%1.db").arg(++n);
        QFile::copy(QString::fromStdString(demo()), caminho);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + caminho << QStringLiteral("USER NAME=TALVO");
        db->Open();
        Saida().abre = [this](const QString& a) { abertos << a; return true; };
        Saida().imprime = [this](const QString& a) { impressos << a; return true; };
        Saida().mescla = [this](const QStringList& a, const QString& nome) {
            mesclados << a;
            return QDir::temp().filePath(nome);
        };
        Saida().imprimeCobreBemX = [this](boleto::ContaCorrente& conta) {
            for (int i = 0; i < conta.DocumentosCobranca.Count(); ++i)
                cobreBemX << conta.Titulo(i)->CodigoBarra().LinhaDigitavel;
        };
        EDoc() = {};
        janela = std::make_unique<TF_eDocImpressaoBoleto>();
    }

    void TearDown() override
    {
        janela.reset();
        EDoc() = {};
        Homologacao() = {};
        SaidaPadrao();
        EXPECT_FALSE(db->InTransaction()) << "a transaction was left open";
    }

    void exec(const QString& sql) { db->Execute(sql); }

    QString rows(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().Add(sql);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList cols;
            for (int i = 0; i < q.FieldCount(); ++i)
                cols << (q.Fields()[i]->IsNull() ? QStringLiteral("NULL") : q.Fields()[i]->AsString());
            out << cols.join(u'|');
        }
        return out.join(u';');
    }

    void titulos(std::initializer_list<int> chaves, int chave = 10)
    {
        frame::LimpaClausulaIn(chave);
        for (int c : chaves)
            frame::InsereClausulaIn(chave, double(c));
    }

    bool geraPorTitulos(bool enviar = true, const QString& operacao = QStringLiteral("I"), bool regerar = false)
    {
        return janela->GerarBoleto(QStringLiteral("M"), operacao, 0, QDate::currentDate(), QString(), regerar, enviar,
                                   false);
    }

    std::unique_ptr<db::Database> db;
    std::unique_ptr<TF_eDocImpressaoBoleto> janela;
    QStringList abertos, impressos, mesclados, cobreBemX;
};

TEST_F(Boletos, SlipsOfSeveralBanksAreStoredWithTheirTitles)
{
    ui::testing::ScriptedAnswerer respostas;
    titulos({2, 4, 7, 17});
    ASSERT_TRUE(geraPorTitulos(false));

    // Our numbers from each bank's counter: Bradesco and Itaú per account, Banco do
    // Brasil per bank, Real per account.
    EXPECT_EQ(rows("SELECT SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO_BANCO FROM TALVO_FIN.TITULO_RECEBER "
                   "WHERE SEQUENCIAL_TITULO_RECEBER IN (2, 4, 7, 17) ORDER BY 1"),
              "2|201;4|1001;7|31;17|7301");
    const QString bancos[] = {"237", "001", "356", "341"};
    const int chaves[] = {2, 4, 7, 17};
    for (int i = 0; i < 4; ++i) {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().Add(QStringLiteral("SELECT T.LINHA_DIGITAVEL_BOLETO, B.BOLETO_IMPRESSO, B.NOME_ARQUIVO, B.ORIGEM, B.VALOR_BOLETO "
                                   "FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.TITULO_RECEBER_BOLETO B "
                                   "WHERE B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER "
                                   "AND B.BOLETO_IMPRESSO IS NOT NULL AND T.SEQUENCIAL_TITULO_RECEBER = %1")
                        .arg(chaves[i]));
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1) << chaves[i];
        const QString linha = q.FieldByName("LINHA_DIGITAVEL_BOLETO")->AsString();
        EXPECT_TRUE(boleto::validDigitableLine(boleto::digitsOf(linha))) << linha.toStdString();
        EXPECT_TRUE(linha.startsWith(bancos[i])) << linha.toStdString();
        const QByteArray pdf = q.FieldByName("BOLETO_IMPRESSO")->AsBytes();
        EXPECT_TRUE(pdf.startsWith("%PDF")) << chaves[i];
        // The stored page read back as a scanner reads the paper: its bar code is the
        // one the digitable line on the title stands for.
        const QString arquivo = QString::fromStdString(tempDir()) + QStringLiteral("/slip-%1.pdf").arg(chaves[i]);
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pdf);
        f.close();
        EXPECT_EQ(report::test::decodePdf(arquivo, arquivo + ".png", 200, true),
                  QStringList{"I2/5:" + boleto::barCodeFromDigitableLine(boleto::digitsOf(linha))})
            << chaves[i];
        // Set by hand to refresh the page images in docs/receivables.
        if (const char* docs = std::getenv("TALVO_RECEIVABLES_DOCS"); docs && *docs)
            EXPECT_TRUE(report::test::renderPdfPage(
                arquivo, QStringLiteral("%1/slip-%2.png").arg(QString::fromLocal8Bit(docs), bancos[i]), 100));
        EXPECT_TRUE(q.FieldByName("NOME_ARQUIVO")->AsString().startsWith("Tit")) << chaves[i];
        EXPECT_EQ(q.FieldByName("ORIGEM")->AsString(), "M");
    }
    // The observations with their placeholders, sentence by sentence. Bradesco's bank
    // observation; Banco do Brasil's has no final "." and keeps its last sentence;
    // Itaú's account observation states the abatement and protest itself.
    EXPECT_EQ(rows("SELECT LINHA_INSTRUCAO_1, LINHA_INSTRUCAO_2, LINHA_INSTRUCAO_3, LINHA_INSTRUCAO_4 "
                   "FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 2 AND BOLETO_IMPRESSO IS NOT NULL"),
              "Apos o vencimento cobrar multa de 2,00%.|Protestar apos 5 dias do vencimento.|"
              "Nota fiscal 1001.|NULL");
    EXPECT_EQ(rows("SELECT LINHA_INSTRUCAO_1, LINHA_INSTRUCAO_2, LINHA_INSTRUCAO_3 "
                   "FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 4"),
              "Conceder abatimento de R$ 0,00 ate .|Juros de 0,03% ao dia apos o vencimento|NULL");
    EXPECT_EQ(rows("SELECT LINHA_INSTRUCAO_1, LINHA_INSTRUCAO_2, LINHA_INSTRUCAO_3 "
                   "FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 17"),
              "Cliente 1.|Sujeito a Protesto após 10 dias do Vencimento.|NULL");
    // One merged print of the run's four files, in title order, sent to the printer.
    ASSERT_EQ(mesclados.size(), 4);
    EXPECT_EQ(impressos, QStringList{QDir::temp().filePath("Merge.pdf")});
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(respostas.messages().empty());
}

// The demo's titles of the Bradesco species outside the invoice loads: a stand-alone note's
// instalments and typed titles get their slips on the bank's account like the invoice titles.
TEST_F(Boletos, DemoTitlesOfTheBradescoSpeciesGetTheirSlips)
{
    ui::testing::ScriptedAnswerer respostas;
    titulos({60, 70, 103});
    ASSERT_TRUE(geraPorTitulos(false));
    EXPECT_TRUE(respostas.messages().empty());
    db::Query q;
    q.SetDatabase(db.get());
    q.SQL().Add(QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER, T.LINHA_DIGITAVEL_BOLETO FROM TALVO_FIN.TITULO_RECEBER T "
                               "WHERE T.SEQUENCIAL_TITULO_RECEBER IN (60, 70, 103) AND EXISTS (SELECT 1 FROM "
                               "TALVO_FIN.TITULO_RECEBER_BOLETO B WHERE B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER "
                               "AND B.BOLETO_IMPRESSO IS NOT NULL) ORDER BY 1"));
    QStringList titulosComBoleto;
    for (q.Open(); !q.Eof(); q.Next()) {
        titulosComBoleto << q.Fields()[0]->AsString();
        const QString linha = q.Fields()[1]->AsString();
        EXPECT_TRUE(linha.startsWith(QLatin1String("237"))) << linha.toStdString();
        EXPECT_TRUE(boleto::validDigitableLine(boleto::digitsOf(linha))) << linha.toStdString();
    }
    EXPECT_EQ(titulosComBoleto, (QStringList{"60", "70", "103"}));
}

TEST_F(Boletos, AutomationRouteAccountGivesEveryTitleItsSlip)
{
    ui::testing::ScriptedAnswerer respostas;
    titulos({17, 18, 19});
    ASSERT_TRUE(geraPorTitulos(false));
    // The Caixa title went to the automation route and was printed there...
    ASSERT_EQ(cobreBemX.size(), 1);
    EXPECT_TRUE(cobreBemX[0].startsWith("104")) << cobreBemX[0].toStdString();
    EXPECT_EQ(rows("SELECT NUMERO_TITULO_BANCO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 18"), "501");
    // ...and the Itaú titles after it still got their PDFs, stored and printed.
    EXPECT_EQ(rows("SELECT SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.TITULO_RECEBER_BOLETO "
                   "WHERE SEQUENCIAL_TITULO_RECEBER IN (17, 18, 19) ORDER BY 1"),
              "17;19");
    // The abatement the account's observation states after its last "." is kept too.
    EXPECT_EQ(rows("SELECT LINHA_INSTRUCAO_1, LINHA_INSTRUCAO_2, LINHA_INSTRUCAO_3 FROM TALVO_FIN.TITULO_RECEBER_BOLETO "
                   "WHERE SEQUENCIAL_TITULO_RECEBER = 19"),
              "Cliente 3.|Sujeito a Protesto após 10 dias do Vencimento.|"
              "Conceder Abatimento de R$150,00 sobre o Valor do Título");
    EXPECT_EQ(impressos.size(), 1);
}

TEST_F(Boletos, AutomationRouteWithoutImagesPathStopsWithItsMessage)
{
    exec("UPDATE TALVO_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = NULL WHERE CODIGO_EMPRESA = 1");
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    titulos({18});
    EXPECT_THROW(geraPorTitulos(false), ui::SilentAbort);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0],
              ui::boxMessage("É necessário informar o caminho das imagens nos Parâmetros Financeiro! ", ".:: Erro ::.",
                             ui::MB_OK | ui::MB_ICONERROR));
}

TEST_F(Boletos, Refusals)
{
    {
        // No open bank-slip title: species "CA" (title 15) and a settled title (11).
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        titulos({15, 11});
        EXPECT_THROW(geraPorTitulos(), ui::SilentAbort);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0],
                  ui::boxMessage("Não há boletos a serem impressos!", ".:: Erro ::.", ui::MB_OK | ui::MB_ICONERROR));
    }
    {
        // A title awaiting approval.
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        exec("UPDATE TALVO_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 7 WHERE SEQUENCIAL_TITULO_RECEBER = 14");
        titulos({14});
        EXPECT_THROW(geraPorTitulos(), ui::SilentAbort);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text,
                  "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!");
    }
    {
        // From a title window the same refusal is raised with its text.
        ui::testing::ScriptedAnswerer respostas;
        janela->ImpressaoBoletoPelaTelaTituloReceber = true;
        titulos({15});
        try {
            geraPorTitulos();
            ADD_FAILURE() << "no refusal";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Não há boletos a serem impressos!");
        }
        EXPECT_TRUE(respostas.messages().empty());
    }
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE BOLETO_IMPRESSO IS NOT NULL"), "0");
}

TEST_F(Boletos, StoredSlipsAreReusedOrSentAgain)
{
    ui::testing::ScriptedAnswerer respostas;
    titulos({2});
    ASSERT_TRUE(geraPorTitulos(false));
    const QString numero = rows("SELECT NUMERO_TITULO_BANCO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 2");

    // "I" with a stored slip: no new slip, no new number, the stored one printed.
    mesclados.clear();
    ASSERT_TRUE(geraPorTitulos(true, "I"));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE BOLETO_IMPRESSO IS NOT NULL"), "1");
    EXPECT_EQ(rows("SELECT NUMERO_TITULO_BANCO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 2"), numero);
    ASSERT_EQ(mesclados.size(), 1);
    EXPECT_TRUE(QFile::exists(mesclados[0]));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TALVO.NOTIFICACAO"), "0");

    // "N": the stored slip is e-mailed again with the PDF attached.
    ASSERT_TRUE(geraPorTitulos(true, "N"));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE BOLETO_IMPRESSO IS NOT NULL"), "1");
    EXPECT_EQ(rows("SELECT N.DESTINATARIO, N.REMETENTE, N.TABELA, N.CHAVE, N.ASSUNTO FROM TALVO.NOTIFICACAO N"),
              "financeiro@bompreco.com.br;contas.receber@bompreco.com.br|financeiro@frigoserra.com.br|"
              "TALVO_FIN.TITULO_RECEBER|2|Boleto - FRIGORIFICO SERRA AZUL LTDA");
    const QString nome = rows("SELECT NOME_ARQUIVO FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE BOLETO_IMPRESSO IS NOT NULL");
    EXPECT_EQ(rows("SELECT A.NOME_ARQUIVO, SUBSTR(N.MENSAGEM, INSTR(N.MENSAGEM, 'Anexo:')) "
                   "FROM TALVO.NOTIFICACAO_ANEXO A, TALVO.NOTIFICACAO N WHERE N.ID_NOTIFICACAO = A.ID_NOTIFICACAO"),
              nome + "|Anexo: " + nome);

    // Regenerating makes a second slip, which becomes the title's current one.
    ASSERT_TRUE(geraPorTitulos(false, "I", true));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE BOLETO_IMPRESSO IS NOT NULL"), "2");

    // Only titles without a slip: nothing listed, no merged file.
    mesclados.clear();
    impressos.clear();
    janela->SetEnviaBoletoApenasSeNaoExistir(1);
    ASSERT_TRUE(geraPorTitulos(false));
    EXPECT_TRUE(mesclados.isEmpty());
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_TRUE(respostas.messages().empty());
}

TEST_F(Boletos, InvoiceRunQueuesTheEmailWithThePdf)
{
    ui::testing::ScriptedAnswerer respostas;
    titulos({1}, 9);
    // Note 1 has titles 1 (settled) and 2 (open).
    ASSERT_TRUE(janela->GerenciarGeracaoBoleto(opEnviar, true, false));
    EXPECT_EQ(rows("SELECT N.CHAVE, N.DESTINATARIO, COUNT(A.ID_NOTIFICACAO_ANEXO) FROM TALVO.NOTIFICACAO N, "
                   "TALVO.NOTIFICACAO_ANEXO A WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO "
                   "GROUP BY N.CHAVE, N.DESTINATARIO"),
              "2|financeiro@bompreco.com.br;contas.receber@bompreco.com.br|1");
    EXPECT_EQ(rows("SELECT B.ORIGEM FROM TALVO_FIN.TITULO_RECEBER_BOLETO B WHERE B.BOLETO_IMPRESSO IS NOT NULL"), "A");
    db::Query anexo;
    anexo.SetDatabase(db.get());
    anexo.SQL().Add("SELECT A.ANEXO, B.BOLETO_IMPRESSO FROM TALVO.NOTIFICACAO_ANEXO A, TALVO_FIN.TITULO_RECEBER_BOLETO B "
                    "WHERE B.BOLETO_IMPRESSO IS NOT NULL");
    anexo.Open();
    EXPECT_EQ(anexo.FieldByName("ANEXO")->AsBytes(), anexo.FieldByName("BOLETO_IMPRESSO")->AsBytes());
    EXPECT_EQ(impressos.size(), 1);
}

TEST_F(Boletos, MissingRecipientAnswersFalseWithTheReason)
{
    ui::testing::ScriptedAnswerer respostas;
    // Customer 3 has only an invoicing address, no finance one.
    titulos({19});
    janela->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate::currentDate(), QString(), false, false, false);
    EXPECT_FALSE(janela->GerarNotificacaoEnvioBoleto(19, true));
    EXPECT_EQ(janela->MotivoNotificacao,
              "É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para o título 19");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TALVO.NOTIFICACAO"), "0");

    // From an electronic-document window: one red log line per window life.
    LogEDoc edoc;
    EDoc().F_eDoc = &edoc;
    janela = std::make_unique<TF_eDocImpressaoBoleto>();
    EXPECT_FALSE(janela->GerarNotificacaoEnvioBoleto(19, true));
    EXPECT_FALSE(janela->GerarNotificacaoEnvioBoleto(19, true));
    EXPECT_EQ(edoc.linhas, QStringList{"É necessário informar o email do destinatário(Grupo Financeiro dos emails da "
                                       "Entidade) para o título 19 [#ff0000]"});

    // Enviar false and a company that does not e-mail slips: true, nothing queued.
    EXPECT_TRUE(janela->GerarNotificacaoEnvioBoleto(19, false));
    EXPECT_TRUE(janela->GerarNotificacaoEnvioBoleto(7, true));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TALVO.NOTIFICACAO"), "0");
}

TEST_F(Boletos, OurNumberLeavesTheCallersTransactionOpen)
{
    ui::testing::ScriptedAnswerer respostas;
    titulos({17});
    db->StartTransaction();
    ASSERT_TRUE(geraPorTitulos(false));
    EXPECT_TRUE(db->InTransaction());
    db->Rollback();
    EXPECT_EQ(rows("SELECT NUMERO_TITULO_BANCO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 17"), ".");

    // Without one of its own, the run commits the number it drew.
    ASSERT_TRUE(geraPorTitulos(false));
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(rows("SELECT NUMERO_TITULO_BANCO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 17"), "7301");
}

TEST_F(Boletos, RangeWarningAtTheRangeEnd)
{
    exec("UPDATE TALVO_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = 7997 WHERE SEQUENCIAL_CONTA_CORRENTE = 5");
    ui::testing::ScriptedAnswerer respostas;
    QString mensagem;
    respostas.driveModal<TF_MensagemNossoNumero>([&](TF_MensagemNossoNumero& w) {
        mensagem = w.lblMensagem->text();
        EXPECT_EQ(w.windowTitle(), "Limite da Faixa de Nosso Número atingido ...");
        EXPECT_EQ(w.SeqNumeroConta.toInt(), 5);
        w.B_SairClick(nullptr);
    });
    titulos({17});
    ASSERT_TRUE(geraPorTitulos(false));
    EXPECT_EQ(mensagem, "A faixa de nosso-número da conta corrente 45821-3(ITAU UNIBANCO S.A. - CC 45821-3) acabou!\n"
                        "Nosso-Número: \n Atual  -> 7999\n Limite -> 7999\n\n"
                        "Entre em contato com o Banco ITAU UNIBANCO S.A., para obter uma nova faixa.");
    // The warning never stops the slip.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 17"), "1");
    // An account of another bank: no row, no message.
    EXPECT_FALSE(AcabouFaixaNN(237.0, 5.0));
}

TEST_F(Boletos, StoredSlipIsHandedBackForViewingOrPrinting)
{
    ui::testing::ScriptedAnswerer respostas;
    // No stored slip: a batch road skips it without a word; the clerk's own Visualiza is
    // told so; nothing opens.
    EXPECT_FALSE(janela->ImprimeBoletoGerado(2, true));
    EXPECT_TRUE(respostas.messages().empty());
    janela->AvisaBoletoNaoArmazenado = true;
    respostas.answerMessage(ui::mrOk);
    EXPECT_FALSE(janela->ImprimeBoletoGerado(2, true));
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages().back().text,
              "Não existe PDF armazenado do boleto do título 2! Atualize o boleto para gerá-lo.");
    EXPECT_TRUE(abertos.isEmpty());
    titulos({2});
    ASSERT_TRUE(geraPorTitulos(false));
    impressos.clear();
    EXPECT_TRUE(janela->ImprimeBoletoGerado(2, true));
    EXPECT_TRUE(janela->ImprimeBoletoGerado(2, false));
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(impressos, abertos);
    QFile f(abertos[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));

    // A stored row without a name is written under "Tit" + id + the date-time digits.
    exec("UPDATE TALVO_FIN.TITULO_RECEBER_BOLETO SET NOME_ARQUIVO = NULL");
    EXPECT_TRUE(QFileInfo(janela->carregarBoleto(2)).fileName().startsWith("Tit2"));
    // An empty list asks nothing to be printed.
    respostas.answerMessage(ui::mrOk);
    EXPECT_TRUE(janela->ImprimeBoletosGerados({}));
    EXPECT_EQ(respostas.messages().back(),
              ui::boxMessage("Nenhum Boleto a Ser Impresso!", ".:: Informação ::.", ui::MB_OK | ui::MB_ICONINFORMATION));
}

TEST_F(Boletos, FinalPrintIsDecidedForTheWholeRun)
{
    ui::testing::ScriptedAnswerer respostas;
    // Title 17 gets its slip first; then a run of 19 (new) and 17 (stored) with only
    // titles without a slip listed: the last title asks for no print, the first does.
    titulos({17});
    ASSERT_TRUE(geraPorTitulos(false));
    mesclados.clear();
    impressos.clear();
    janela->SetEnviaBoletoApenasSeNaoExistir(1);
    titulos({19, 17});
    ASSERT_TRUE(geraPorTitulos(false));
    ASSERT_EQ(mesclados.size(), 1);
    EXPECT_TRUE(QFileInfo(mesclados[0]).fileName().startsWith("Tit")) << mesclados[0].toStdString();
    EXPECT_EQ(impressos.size(), 1);
}

TEST_F(Boletos, ValueOptionsAndSpecialTitles)
{
    ui::testing::ScriptedAnswerer respostas;
    // Value option 2: due date of the base date, the updated value, no interest lines
    // but the two lines of the exclusive payment.
    const QDate base = QDate::currentDate().addDays(40);
    titulos({17});
    ASSERT_TRUE(janela->GerarBoleto("M", "I", 2, base, "Reemissao", false, false, false));
    EXPECT_EQ(rows("SELECT VALOR_BOLETO, JUSTIFICATIVA, LINHA_INSTRUCAO_1 FROM TALVO_FIN.TITULO_RECEBER_BOLETO "
                   "WHERE SEQUENCIAL_TITULO_RECEBER = 17"),
              // 3200.00 plus the fine, 2 % of it (64.00), and 20 days of 1.07 (METODO_A: the
              // title's amount a day, 1.0656, in cents as the slip states it)
              "3285,4|Reemissao|Cliente 1.");
    // The bar code carries the base date as due date and the updated value.
    const QString linha = boleto::digitsOf(
        rows("SELECT LINHA_DIGITAVEL_BOLETO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 17"));
    EXPECT_EQ(linha.right(14), QString::number(boleto::dueDateFactor(base)) + "0000328540");
    EXPECT_TRUE(rows("SELECT MENSAGEM_COMPLETA FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 17")
                    .contains("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS."));

    // A Serasa PEFIN item takes the slip instead of the title.
    exec("INSERT INTO TALVO_FIN.SERASA_PEFIN_ITEM (ID_SERASA_PEFIN_ITEM, SEQUENCIAL_TITULO_RECEBER) VALUES (1, 19)");
    janela->ID_SERASA_PEFIN_ITEM = 1;
    titulos({19});
    ASSERT_TRUE(geraPorTitulos(false));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 19"), "0");
    EXPECT_EQ(rows("SELECT LINHA_DIGITAVEL_BOLETO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 19"),
              "NULL");
    EXPECT_EQ(rows("SELECT SUBSTR(LINHA_DIGITAVEL, 1, 3), LINHA_INSTRUCAO_1, LOCAL_PAGAMENTO FROM TALVO_FIN.SERASA_PEFIN_ITEM "
                   "WHERE ID_SERASA_PEFIN_ITEM = 1"),
              "341|Cliente 3.|APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ");
}

TEST_F(Boletos, InvoiceRunsFromTheElectronicDocumentWindows)
{
    ui::testing::ScriptedAnswerer respostas;
    class NFSe : public LogEDoc {
    public:
        bool TabSheetNFSeVisivel() const override { return true; }
    } edoc;
    EDoc().F_eDoc_Nativo = &edoc;
    // The stand-alone text requires the note: notes 5 (Banco do Brasil, three titles).
    titulos({5}, 9);
    exec("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET NAO_EMITE_BOLETO_FATURAMENTO = 1 WHERE ID_ESPECIE_COBRANCA = 4");
    ASSERT_TRUE(janela->GerarBoleto("A", "N", 0, QDate::currentDate(), QString(), false, true, false));
    // Slips are made but neither listed nor e-mailed; nothing else asked for a print.
    EXPECT_EQ(rows("SELECT SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.TITULO_RECEBER_BOLETO "
                   "WHERE BOLETO_IMPRESSO IS NOT NULL ORDER BY 1"),
              "4;5;6");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TALVO.NOTIFICACAO"), "0");
    EXPECT_TRUE(mesclados.isEmpty());

    // Viewing from the NFS-e page runs by titles, of invoices only.
    titulos({2, 17});
    ASSERT_TRUE(janela->GerenciarGeracaoBoleto(opVisualizar, false, false));
    EXPECT_EQ(rows("SELECT SEQUENCIAL_TITULO_RECEBER, ORIGEM FROM TALVO_FIN.TITULO_RECEBER_BOLETO "
                   "WHERE SEQUENCIAL_TITULO_RECEBER IN (2, 17) AND BOLETO_IMPRESSO IS NOT NULL"),
              "2|M");
}

TEST_F(Boletos, CompanyWithoutNotificationText)
{
    exec("UPDATE TALVO_FIN.PARAMETROS SET ID_AUTO_TEXTO = 99 WHERE CODIGO_EMPRESA = 1");
    exec("DELETE FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 99");
    ui::testing::ScriptedAnswerer respostas;
    titulos({17});
    ASSERT_TRUE(geraPorTitulos(false));
    // The text is missing: no sender, so nothing is queued and the answer says why.
    EXPECT_FALSE(janela->GerarNotificacaoEnvioBoleto(17, true));
    EXPECT_TRUE(janela->MotivoNotificacao.startsWith("É necessário informar o email do remetente(Processo Notificação 1)"));
    // A title whose customer is gone: the company's parameters find no data row.
    exec("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_CLIENTE = 99 WHERE SEQUENCIAL_TITULO_RECEBER = 17");
    respostas.answerMessage(ui::mrOk);
    EXPECT_TRUE(janela->GerarNotificacaoEnvioBoleto(17, true));
    EXPECT_EQ(respostas.messages().back(),
              ui::boxMessage("ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.", ".:: Atenção ::.",
                             ui::MB_OK | ui::MB_ICONWARNING));
    janela->ImpressaoBoletoPelaTelaTituloReceber = true;
    EXPECT_THROW(janela->GerarNotificacaoEnvioBoleto(17, true), std::runtime_error);
}

TEST_F(Boletos, TradeBillPagesOfTheNotes)
{
    titulos({1}, 8);
    janela->Q_Duplicata->Open();
    const report::Document doc = janela->ppRpDuplicata->generate();
    // Note 1 has two titles: one page each, every bill printed twice.
    ASSERT_EQ(doc.pageCount(), 2);
    if (const char* docs = std::getenv("TALVO_RECEIVABLES_DOCS"); docs && *docs)
        EXPECT_TRUE(doc.pageImage(0, 1.0).save(QString::fromLocal8Bit(docs) + "/trade-bill.png"));
    const QString pagina = doc.textDump().split("== Page 2/2").first();
    for (const char* texto : {"1ª Via", "2ª Via", "F A T U R A", "D U P L I C A T A", "VENCIMENTO", "100101",
                              "27.221,00", "54.442,00", "07/04/2025", "45.678.912/0001-55",
                              "**vinte e sete mil duzentos e vinte e um reais**",
                              "Reconheço (cemos) a exatidão"})
        EXPECT_EQ(pagina.count(QString::fromUtf8(texto)), QString::fromUtf8(texto).contains("Via") ? 1 : 2) << texto;
    janela->Q_Duplicata->First();
    EXPECT_EQ(janela->Q_Duplicata->FieldByName("FRASE")->AsString(),
              "Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que pagarei à "
              "FRIGORIFICO SERRA AZUL LTDA., ou à sua ordem na praça e vencimento acima indicados.");
}

TEST_F(Boletos, NothingOfOneSlipReachesTheNext)
{
    // The Bradesco account prints a guarantor and its wallet is of species DM; the
    // Banco do Brasil title after it has neither.
    exec("UPDATE TALVO_FIN.CONTA_CORRENTE SET IMPRIME_SACADOR_AVALISTA = 1, SACADOR_AVALISTA = 'FOMENTO AVALISTA SA' "
         "WHERE SEQUENCIAL_CONTA_CORRENTE = 2");
    exec("UPDATE TALVO_FIN.CARTEIRA SET ESPECIE_BOLETO = NULL WHERE CODIGO_BANCO = 1");
    ui::testing::ScriptedAnswerer respostas;
    titulos({2, 4});
    ASSERT_TRUE(geraPorTitulos(false));
    auto texto = [&](int chave) {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().Add(QStringLiteral("SELECT BOLETO_IMPRESSO FROM TALVO_FIN.TITULO_RECEBER_BOLETO "
                                   "WHERE BOLETO_IMPRESSO IS NOT NULL AND SEQUENCIAL_TITULO_RECEBER = %1").arg(chave));
        q.Open();
        const QString pdf = QString::fromStdString(tempDir()) + QStringLiteral("/texto-%1.pdf").arg(chave);
        QFile f(pdf);
        f.open(QIODevice::WriteOnly);
        f.write(q.FieldByName("BOLETO_IMPRESSO")->AsBytes());
        f.close();
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString bradesco = texto(2);
    const QString brasil = texto(4);
    EXPECT_TRUE(bradesco.contains("FOMENTO AVALISTA SA")) << bradesco.toStdString();
    EXPECT_FALSE(brasil.contains("FOMENTO AVALISTA SA")) << brasil.toStdString();
    EXPECT_TRUE(bradesco.contains(QRegularExpression("\\bDM\\b")));
    EXPECT_FALSE(brasil.contains(QRegularExpression("\\bDM\\b"))) << brasil.toStdString();
}

TEST_F(Boletos, HomologationDivergenceKeepsTheTitleWithoutSlip)
{
    int verificados = 0;
    Homologacao().ValidaHomologacaoBoletoTitulo = [&](TF_eDocImpressaoBoleto& w) {
        ++verificados;
        EXPECT_EQ(w.V_DadosAgenciaBoleto, "1500|||||");
    };
    Homologacao().QuantidadeDivergenciasHomologacao = [] { return true; };
    ui::testing::ScriptedAnswerer respostas;
    titulos({17});
    // Runs for other windows are not checked.
    ASSERT_TRUE(geraPorTitulos(false, "I", true));
    EXPECT_EQ(verificados, 0);
    janela->ImpressaoBoletoPelaTelaTituloReceber = true;
    try {
        geraPorTitulos(false, "I", true);
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!");
    }
    Homologacao() = {};
    EXPECT_EQ(verificados, 1);
    EXPECT_TRUE(janela->VDivergenciaHomologacao);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 17"), "1");
}

TEST_F(Boletos, MergedFileIsOpenedInsteadOfPrintedWhenAsked)
{
    ui::testing::ScriptedAnswerer respostas;
    const QString merge = QDir::temp().filePath("Merge.pdf");
    titulos({17});
    janela->Imprimir = 0;
    ASSERT_TRUE(geraPorTitulos(false));
    EXPECT_EQ(abertos, QStringList{merge});
    // The user's own choice of viewing documents.
    abertos.clear();
    janela->Imprimir = 1;
    exec("UPDATE TALVO_RH.FUNCIONARIO SET MODO_EMISSAO_DOCUMENTO_EDOC = 'V' WHERE USERNAME = 'TALVO'");
    ASSERT_TRUE(geraPorTitulos(false));
    EXPECT_EQ(abertos, QStringList{merge});
    EXPECT_TRUE(impressos.isEmpty());
}

TEST_F(Boletos, ObservationOfTheOlderWindow)
{
    auto observacao = [&](int banco, int conta) {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines(TextoObservacaoBancoAntiga());
        q.ParamByName("BANCO")->SetAsInteger(banco);
        q.ParamByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsInteger(conta);
        q.Open();
        return q.FieldByName("OBSERVACAO_BOLETO")->AsString();
    };
    // The account's own text, whatever its switch says; a text of blanks and line
    // breaks is none, and the bank's is read.
    EXPECT_EQ(observacao(341, 5), "Cliente <codigo cliente>. <dias protesto>.<valor abatimento>");
    exec("UPDATE TALVO_FIN.CONTA_CORRENTE SET OBSERVACAO_BOLETO = '  ' || CHR(13) || CHR(10) || ' ' "
         "WHERE SEQUENCIAL_CONTA_CORRENTE = 2");
    EXPECT_TRUE(observacao(237, 2).startsWith("Apos o vencimento cobrar multa de <percentual multa>%."));
}

} // namespace
} // namespace talvo::test
