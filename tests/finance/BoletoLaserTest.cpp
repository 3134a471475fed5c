// Laser slips over the demo database: the print options window of an invoiced load
// and the generation window's hidden variant, their refusals, a fresh slip per title,
// the automation route, and the printed page read back by its bar code.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "finance/receivables/slips/JanelasEDoc.h"
#include "finance/receivables/slips/U_EdocImpressaoBoleto.h"
#include "finance/receivables/slips/U_Nota_Faturada_Detalhe_Impressao.h"
#include "frame/U_RotinasBanco.h"
#include "platform/boleto/Checks.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/platform/report/BarCodeReader.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QLineEdit>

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

// What one printed slip carried.
struct Slip {
    QString banco, nossoNumero, documento, avalista, razaoSocial, linhaDigitavel, codigo, pdf;
    QStringList instrucoes;
    bool imprimir = false;
};

class BoletoLaserJanela : public ::testing::Test {
protected:
    static std::string demo()
    {
        static const std::string caminho = [] {
            database::registerPackages();
            plsql::install();
            const std::string c = tempDir() + "/boleto_laser_demo.db";
            database::createDemoDatabase(c);
            return c;
        }();
        return caminho;
    }

    void SetUp() override
    {
        static int n = 0;
        const QString caminho = QString::fromStdString(tempDir()) + QStringLiteral("/boleto_laser_%1.db").arg(++n);
        QFile::remove(caminho);
        QFile::copy(QString::fromStdString(demo()), caminho);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + caminho << QStringLiteral("USER NAME=TALVO");
        db->Open();
        Saida().laser = [this](boleto::TgbTitulo& t, bool imprimir) {
            Slip s;
            s.banco = t.Cedente.ContaBancaria.Banco.Codigo;
            s.nossoNumero = t.NossoNumero;
            s.documento = t.NumeroDocumento;
            s.avalista = t.SacadoAvalista.Nome;
            s.razaoSocial = t.Cedente.RazaoSocial;
            s.instrucoes = t.Instrucoes;
            s.imprimir = imprimir;
            const boleto::TgbCobCodBar cb = t.CodigoBarra();
            s.linhaDigitavel = cb.LinhaDigitavel;
            s.codigo = cb.Codigo;
            QStringList mensagem;
            s.pdf = t.GerarPDF(QStringLiteral("X"), QStringLiteral("L"), mensagem);
            slips.push_back(s);
        };
        Saida().imprimeCobreBemX = [this](boleto::ContaCorrente& conta) {
            for (int i = 0; i < conta.DocumentosCobranca.Count(); ++i)
                cobreBemX << conta.Titulo(i)->CodigoBarra().LinhaDigitavel;
        };
        EDoc() = {};
        // Printing is homologated for every species and account of the demo (the demo itself
        // homologates Bradesco's account 2 for species 1).
        int id = 8100;
        for (int especie : {1, 2, 4, 5, 6, 7})
            for (int conta = 1; conta <= 5; ++conta)
                if (!(especie == 3 && conta == 1) && !(especie == 1 && conta == 2))
                    exec(QStringLiteral("INSERT INTO talvo_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, "
                                        "sequencial_conta_corrente, homologado) VALUES (%1, %2, %3, 1)")
                             .arg(++id)
                             .arg(especie)
                             .arg(conta));
    }

    void TearDown() override
    {
        EDoc() = {};
        SaidaPadrao();
        EXPECT_FALSE(db->InTransaction()) << "a transaction was left open";
    }

    void exec(const QString& sql) { db->Execute(sql); }

    QString valor(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().Add(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
    }

    std::unique_ptr<TF_Nota_Faturada_Detalhe_Impressao> abreCarga(const QString& banco)
    {
        auto j = std::make_unique<TF_Nota_Faturada_Detalhe_Impressao>();
        j->Empresa = 1;
        j->HabilitaData(j->AbreNotas(1, QStringLiteral("F"), 0), QDate(2026, 12, 1));
        j->FormShow(nullptr);
        j->CurrencyEdit1->setText(banco);
        return j;
    }

    // Runs the click; the messages it showed.
    static QStringList clica(TF_Nota_Faturada_Detalhe_Impressao& j, int mensagens, bool* parou = nullptr)
    {
        ui::testing::ScriptedAnswerer respostas;
        for (int i = 0; i < mensagens; ++i)
            respostas.answerMessage(ui::mrOk);
        bool abortou = false;
        try {
            j.B_ImpressaoLaserClick(nullptr);
        } catch (const ui::SilentAbort&) {
            abortou = true;
        }
        if (parou)
            *parou = abortou;
        QStringList textos;
        for (const auto& m : respostas.messages())
            textos << m.caption + QStringLiteral(": ") + m.text;
        return textos;
    }

    std::unique_ptr<db::Database> db;
    std::vector<Slip> slips;
    QStringList cobreBemX;
};

TEST_F(BoletoLaserJanela, RefusalsStopBeforeAnythingPrints)
{
    struct Caso {
        const char* nome;
        const char* sql;
        const char* banco;
        bool nenhumaNota;
        const char* mensagem;
    } casos[] = {
        {"bank 0", nullptr, "0", false, "Não é possível imprimir os boletos para o banco 000!!!"},
        {"no note selected", nullptr, "237", true, ".:: Advertência ::.: Selecione alguma Nota para poder imprimir o boleto!!!"},
        {"no title of the typed bank", nullptr, "341", false, ".:: Erro ::.: Não há boletos a serem impressos para este banco!"},
        {"no account on the title nor on its bank",
         "UPDATE talvo_fin.titulo_receber SET sequencial_conta_corrente = NULL WHERE codigo_banco = 237", "237", false,
         ".:: Erro ::.: Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.sql) {
            exec(QString::fromLatin1(c.sql));
            exec("UPDATE talvo_fin.banco SET sequencial_conta_corrente = NULL WHERE codigo_banco = 237");
        }
        auto j = abreCarga(QString::fromLatin1(c.banco));
        if (c.nenhumaNota)
            j->DBGrid1->SelectedRows().Clear();
        bool parou = false;
        const QStringList m = clica(*j, 1, &parou);
        EXPECT_TRUE(parou);
        ASSERT_EQ(m.size(), 1) << m.join('|').toStdString();
        EXPECT_TRUE(m[0].endsWith(QString::fromUtf8(c.mensagem))) << m[0].toStdString();
        EXPECT_TRUE(slips.empty());
    }
}

TEST_F(BoletoLaserJanela, EachTitleOfTheBankGetsItsOwnSlip)
{
    // Note 1 of load 1 has open Bradesco title 2 and, here, title 8101. Title 2 is
    // collected by a correspondent with a guarantor; title 8101 has neither, and its
    // slip must not show title 2's.
    exec("INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
         "numero_titulo, numero_titulo_banco, codigo_cliente, id_especie_cobranca, codigo_banco, sequencial_conta_corrente, "
         "codigo_indice, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, multa, mora_diaria, "
         "situacao_aprovacao) VALUES (8101, 1, 1, '100103', '.', 1, 1, 237, 2, 1, TO_DATE('10/03/2025', 'DD/MM/YYYY'), "
         "TO_DATE('02/06/2025', 'DD/MM/YYYY'), TO_DATE('02/06/2025', 'DD/MM/YYYY'), 1500.00, 0, 2, 0.0333, 'A')");
    exec("INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, "
         "sequencial_nota_saida, sequencial_pedido) VALUES (8101, 8101, 1, 1)");
    exec("UPDATE talvo_fin.conta_corrente SET sacador_avalista = 'AVALISTA DO CORRESPONDENTE' WHERE sequencial_conta_corrente = 2");
    exec("UPDATE talvo_fin.titulo_receber SET banco_correspondente = 320, seq_conta_correspondente = 2 "
         "WHERE sequencial_titulo_receber = 2");
    auto j = abreCarga(QStringLiteral("237"));
    const QStringList m = clica(*j, 0);
    ASSERT_EQ(slips.size(), 2u) << m.join('|').toStdString();
    for (const Slip& s : slips) {
        EXPECT_EQ(s.banco, "237");
        EXPECT_TRUE(s.imprimir);
        // The page as a scanner reads it: the bar code the digitable line stands for.
        EXPECT_EQ(s.codigo, boleto::barCodeFromDigitableLine(boleto::digitsOf(s.linhaDigitavel)));
        EXPECT_EQ(report::test::decodePdf(s.pdf, s.pdf + ".png", 200, true), QStringList{"I2/5:" + s.codigo});
    }
    // Each title's bank number was made by the database and is its slip's.
    const QString nn2 = valor("SELECT numero_titulo_banco FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 2");
    const QString nn8101 = valor("SELECT numero_titulo_banco FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 8101");
    const bool ordem = slips[0].nossoNumero == nn2;
    const Slip& correspondente = ordem ? slips[0] : slips[1];
    const Slip& simples = ordem ? slips[1] : slips[0];
    EXPECT_EQ(correspondente.nossoNumero, nn2);
    EXPECT_EQ(simples.nossoNumero, nn8101);
    EXPECT_NE(nn2, nn8101);
    EXPECT_EQ(correspondente.avalista, "AVALISTA DO CORRESPONDENTE");
    EXPECT_FALSE(correspondente.razaoSocial.isEmpty()) << "correspondent 320 prints the company's name";
    EXPECT_TRUE(simples.avalista.isEmpty()) << "carried over from the other title";
    EXPECT_TRUE(simples.razaoSocial.isEmpty()) << "carried over from the other title";
    // Correspondent 320: the observation is looked up under bank 320 and the
    // correspondent's account, which have none. The other title reads its bank's with
    // every placeholder filled: the species' fine of 2% and the wallet's 5 protest days.
    EXPECT_EQ(correspondente.instrucoes, QStringList{});
    EXPECT_EQ(simples.instrucoes, (QStringList{"  ", "Apos o vencimento cobrar multa de 2,00%. Protestar apos "
                                                     "5 dias do vencimento. Nota fiscal 1001."}));
    if (const char* docs = std::getenv("TALVO_RECEIVABLES_DOCS"); docs && *docs)
        EXPECT_TRUE(report::test::renderPdfPage(simples.pdf, QString::fromLocal8Bit(docs) + "/slip-laser-237.png", 100));
}

TEST_F(BoletoLaserJanela, TheStandAloneInvoicePrintsThroughItsOwnStatement)
{
    // Stand-alone note 1104 and its Banco do Brasil title, related to the note itself.
    TF_Nota_Faturada_Detalhe_Impressao j(nullptr, true);
    j.Empresa = 1;
    j.Q_Nota->Close();
    j.Q_Nota->SQL().Assign(j.Q_Nota_Avulsa->SQL());
    j.HabilitaData(j.AbreNotas(0, QStringLiteral("A"), 104), QDate(2026, 12, 1));
    j.FormShow(nullptr);
    j.CurrencyEdit1->setText(QStringLiteral("1"));
    const QStringList m = clica(j, 0);
    ASSERT_EQ(slips.size(), 1u) << m.join('|').toStdString();
    EXPECT_EQ(slips[0].banco, "1");
    EXPECT_EQ(slips[0].documento, "110401");
    EXPECT_EQ(slips[0].nossoNumero,
              valor("SELECT numero_titulo_banco FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 101"));
    EXPECT_EQ(report::test::decodePdf(slips[0].pdf, slips[0].pdf + ".png", 200, true), QStringList{"I2/5:" + slips[0].codigo});
    EXPECT_TRUE(j.Q_Impressao_Boleto_Laser->SQL().Text().contains("NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"))
        << "the stand-alone statement reaches the note through the title's relation";
}

TEST_F(BoletoLaserJanela, AnAccountOnTheAutomationRouteTakesTheKit)
{
    // The Caixa title, related to the load's first order.
    exec("INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, "
         "sequencial_nota_saida, sequencial_pedido) VALUES (8101, 18, 1, 1)");
    exec("UPDATE talvo_fin.parametros SET caminho_imagens_cobrebemx = '/tmp' WHERE codigo_empresa = 1");
    auto j = abreCarga(QStringLiteral("104"));
    const QStringList m = clica(*j, 0);
    EXPECT_TRUE(slips.empty()) << m.join('|').toStdString();
    ASSERT_EQ(cobreBemX.size(), 1) << m.join('|').toStdString();
    EXPECT_TRUE(cobreBemX[0].startsWith("104")) << cobreBemX[0].toStdString();
}

TEST_F(BoletoLaserJanela, TheGenerationWindowPreviewsTheNotesUnderKeyNine)
{
    frame::LimpaClausulaIn(9);
    frame::InsereClausulaIn(9, 1.0);
    TF_eDocImpressaoBoleto janela;
    janela.Imprimir = 0;
    janela.B_ImpressaoLaserClick(nullptr);
    ASSERT_FALSE(slips.empty());
    for (const Slip& s : slips) {
        EXPECT_FALSE(s.imprimir) << "Imprimir 0 previews";
        EXPECT_TRUE(boleto::validBarCode(s.codigo));
    }

    // Nothing under key 9.
    frame::LimpaClausulaIn(9);
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    EXPECT_THROW(janela.B_ImpressaoLaserClick(nullptr), ui::SilentAbort);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, "Não há boletos a serem impressos!");
    // From a titles window the refusal is raised.
    janela.ImpressaoBoletoPelaTelaTituloReceber = true;
    try {
        janela.B_ImpressaoLaserClick(nullptr);
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Não há boletos a serem impressos!");
    }
}

// The generation window hands the first title on the automation route to the kit and
// ends the run there: notes 1001 (Bradesco), 1002 (the Caixa account on the kit) and
// 1005 (Banco do Brasil) give one laser slip and one kit slip.
TEST_F(BoletoLaserJanela, TheGenerationWindowStopsAfterTheKit)
{
    exec("INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, "
         "sequencial_nota_saida, sequencial_pedido) VALUES (8102, 18, 2, 2)");
    exec("UPDATE talvo_fin.parametros SET caminho_imagens_cobrebemx = '/tmp' WHERE codigo_empresa = 1");
    frame::LimpaClausulaIn(9);
    for (double nota : {1.0, 2.0, 5.0})
        frame::InsereClausulaIn(9, nota);
    TF_eDocImpressaoBoleto janela;
    janela.B_ImpressaoLaserClick(nullptr);
    ASSERT_EQ(slips.size(), 1u);
    EXPECT_EQ(slips[0].banco, "237");
    EXPECT_TRUE(slips[0].imprimir);
    ASSERT_EQ(cobreBemX.size(), 1);
    EXPECT_TRUE(cobreBemX[0].startsWith("104")) << cobreBemX[0].toStdString();
}

} // namespace
} // namespace talvo::test
