// The payment-history tab of the payable title editor: the summary's layout per
// currency, the printed history with four or five summary lines, the red reversals,
// and the read-only approval history.

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Historico.h"
#include "platform/report/Engine.h"
#include "tests/finance/payables/PayablesFixture.h"

#include <QRegularExpression>

namespace talvo::test {
namespace {

using finance::payables::LayoutResumo;
using finance::payables::LayoutResumoMoeda;
using finance::payables::MoedasResumo;
using finance::payables::TF_Titulo_Pagar;
using finance::payables::TF_Titulo_Pagar_Detalhe;
using ui::testing::ScriptedAnswerer;

TEST(PayableHistorySummary, TheRowsFollowTheCurrenciesOfTheTitle)
{
    struct Caso {
        const char* nome;
        std::optional<MoedasResumo> moedas;
        char caso;
        bool e1, e2;
        const char* sufixo1;
        const char* sufixo2;
        const char* sufixoPainel;
        int topo, altura;
    };
    const std::vector<Caso> casos = {
        {"no configuration row", std::nullopt, 'A', false, false, "", "", "", 68, 83},
        {"no foreign currency", MoedasResumo{}, 'A', false, false, "", "", "", 68, 83},
        {"the configuration's foreign currency", MoedasResumo{"US$", 0, {}, {}}, 'B', true, false, " (US$) ", "", "", 94, 110},
        {"paid in two currencies", MoedasResumo{"US$", 0, "US$", "EUR"}, 'C', true, true, " (US$) ", " (EUR) ", " (US$) ",
         94, 110},
        {"international accounts, paid in none", MoedasResumo{"US$", 1, {}, {}}, 'C', false, false, "", "", " () ", 68, 83},
        {"international accounts, paid in the second only", MoedasResumo{{}, 1, {}, "EUR"}, 'C', false, true, "", " (EUR) ",
         " () ", 94, 110},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const LayoutResumo l = LayoutResumoMoeda(c.moedas ? &*c.moedas : nullptr);
        EXPECT_EQ(l.caso, c.caso);
        EXPECT_EQ(l.estrangeira1, c.e1);
        EXPECT_EQ(l.estrangeira2, c.e2);
        EXPECT_EQ(l.sufixoEstrangeira1, QString::fromLatin1(c.sufixo1));
        EXPECT_EQ(l.sufixoEstrangeira2, QString::fromLatin1(c.sufixo2));
        EXPECT_EQ(l.sufixoMoedaEstrangeira, QString::fromLatin1(c.sufixoPainel));
        EXPECT_EQ(l.topoEmAberto, c.topo);
        EXPECT_EQ(l.alturaPanel3, c.altura);
    }
}

class PayableHistory : public PayablesFixture {
protected:
    void SetUp() override
    {
        PayablesFixture::SetUp();
        exec("INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, agencia, numero_conta) "
             "VALUES (1, 237, '0101', '5555')");
        exec("INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, "
             "codigo_especie_movimento, documento) VALUES (2, 1, 'CH', '77')");
        exec("INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, "
             "codigo_especie_movimento, documento) VALUES (3, 1, 'EST', '78')");
        const char* pagamento =
            "INSERT INTO talvo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, "
            "sequencial_movimento_bancario, data_pagamento, valor, valor_bruto, valor_liquido, acrescimo1, desconto1, "
            "moeda_pagamento, data_criacao) VALUES ";
        exec(QString::fromLatin1(pagamento) + "(1, 4, NULL, TRUNC(SYSDATE) - 5, 1000, 1000, 995, 0, 5, 1, SYSDATE)");
        exec(QString::fromLatin1(pagamento) + "(2, 4, 2, TRUNC(SYSDATE) - 4, 50, 50, 50, 0, 0, 2, SYSDATE)");
        exec("INSERT INTO talvo_fin.estorno_pagamento (id_estorno_pagamento, id_movimento_estornado, "
             "id_movimento_gerado, data) VALUES (1, 2, 3, TRUNC(SYSDATE) - 1)");
        exec("INSERT INTO talvo_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, "
             "data_pagamento, valor_bruto, valor_liquido, moeda_pagamento) VALUES (1, 4, TRUNC(SYSDATE) - 6, 40, 40, 1)");
    }

    void TearDown() override
    {
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        PayablesFixture::TearDown();
    }

    // The y of a named item of a dump ("kind, x,y wxh, name, text" lines).
    static double topo(const QString& dump, const QString& nome)
    {
        for (const QString& linha : dump.split(u'\n'))
            if (linha.contains(QLatin1Char(' ') + nome + QLatin1Char(' ')) || linha.contains(nome + QLatin1Char(',')))
                if (const auto m = QRegularExpression(QStringLiteral("([0-9.]+),([0-9.]+) ")).match(linha); m.hasMatch())
                    return m.captured(2).toDouble();
        return -1;
    }
};

TEST_F(PayableHistory, ThePrintedSummaryHasFourOrFiveLines)
{
    ScriptedAnswerer respostas;
    editaTitulo(4, respostas, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
        for (bool estrangeira : {false, true}) {
            SCOPED_TRACE(estrangeira ? "five lines" : "four lines");
            finance::payables::RelatorioHistoricoPagamento r(e.Q_Baixa, e.MainTable, e.Q_Resumo);
            r.defineResumo(estrangeira, QStringLiteral("Liquidado (R$) "));
            const QString dump = report::Engine(r, QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7))).run().textDump();
            for (const char* texto : {"Histórico Pagamento", "Empresa:", "FRIGORIFICO UM", "N° Título:", "D-400",
                                      "Fornecedor:", "EMBALAGENS SUL", "995,00", "Original", "4.000,00", "Em Aberto",
                                      "TALVO - Sistemas Corporativos (RB)", "Emissão : 04/03/2026 09:05:07"})
                EXPECT_TRUE(dump.contains(QString::fromUtf8(texto))) << texto << "\n" << dump.toStdString();
            const double original = topo(dump, QStringLiteral("ppOriginal"));
            ASSERT_GT(original, 0) << dump.toStdString();
            // 21.960 - 9.260 with four lines, 26.194 - 9.260 with five.
            EXPECT_NEAR(topo(dump, QStringLiteral("ppEmAberto")) - original, estrangeira ? 16.934 : 12.7, 0.05);
            EXPECT_EQ(dump.contains(QStringLiteral("ppLiquidadoE")), estrangeira);
            EXPECT_EQ(dump.contains(QStringLiteral("Liquidado (R$) ")), !estrangeira);
        }
    });
}

TEST_F(PayableHistory, ThePrintNeedsPaymentRowsAndReversalsAreRed)
{
    ScriptedAnswerer respostas;
    editaTitulo(1, respostas, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
        respostas.answerMessage(ui::mrOk);
        e.b_imprimirClick(e.b_imprimir);
        // A title in the national currency: legend and national panels only, 608 wide.
        EXPECT_TRUE(e.pCotacao->isHidden());
        EXPECT_TRUE(e.pMoedaEstrangeira->isHidden());
        EXPECT_EQ(e.pMoedaNacional->width(), 608);
        // The configuration's foreign currency: its "Liquidado" row, "Em Aberto" below it.
        EXPECT_EQ(e.Panel3->height(), 110);
        EXPECT_FALSE(e.LbEstrangeira1->isHidden());
        EXPECT_EQ(e.LbEstrangeira1->text(), QStringLiteral("Liquidado (US$) "));
        EXPECT_TRUE(e.LbEstrangeira2->isHidden());
        EXPECT_EQ(e.Label42->y(), 94);
    });
    EXPECT_EQ(respostas.messages(), (std::vector<ui::Message>{ui::dialogMessage(
                                        QStringLiteral("Não há Dados para Imprimir! "), ui::mtInformation, {ui::mbOK})}));
    ScriptedAnswerer outras;
    editaTitulo(4, outras, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
        QStringList cores;
        for (int linha = 0; linha < e.Q_Baixa->RecordCount(); ++linha) {
            dataaware::TDrawCellInfo info;
            info.Row = linha;
            e.Q_Baixa->First();
            e.Q_Baixa->MoveBy(linha);
            e.DBGrid1->OnDrawColumnCell(info);
            cores << e.Q_Baixa->FieldByName(QStringLiteral("ESTORNO"))->AsString() + QLatin1Char('=')
                    + info.FontColor.name();
            info.Selected = true;
            info.Focused = true;
            e.DBGrid1->OnDrawColumnCell(info);
            EXPECT_EQ(info.FontColor, QColor(Qt::white));
        }
        cores.sort();
        EXPECT_EQ(cores.join(u','), QStringLiteral("0=#000000,0=#000000,0=#000000,1=#ff0000"));
    });
}

TEST_F(PayableHistory, TheApprovalHistoryStartsWithTheCreation)
{
    exec("UPDATE talvo_fin.titulo_pagar SET data_criacao = TO_DATE('02/01/2027','DD/MM/YYYY') WHERE "
         "sequencial_titulo_pagar = 1");
    exec("INSERT INTO talvo_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, "
         "usuario, data) VALUES (7, 1, 'V', 'GERENTE', TO_DATE('03/01/2027','DD/MM/YYYY'))");
    exec("INSERT INTO talvo_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, "
         "usuario, data) VALUES (8, 1, 'A', 'DIRETOR', TO_DATE('04/01/2027','DD/MM/YYYY'))");
    exec("INSERT INTO talvo_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, "
         "usuario, data) VALUES (9, 2, 'A', 'DIRETOR', TO_DATE('04/01/2027','DD/MM/YYYY'))");
    exec("UPDATE talvo_fin.parametros SET qtde_aprovacao_financeira = 2");
    ScriptedAnswerer respostas;
    editaTitulo(1, respostas, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_TRUE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.tbsHistoricoAprovacao)));
        QStringList linhas;
        db::Query* q = e.Q_HistoricoAprovacao;
        for (q->First(); !q->Eof(); q->Next())
            linhas << q->FieldByName(QStringLiteral("TIPO_DESCRICAO"))->AsString() + QLatin1Char('|')
                    + q->FieldByName(QStringLiteral("USUARIO"))->AsString();
        EXPECT_EQ(linhas.join(u';'), QStringLiteral("Criação|VENDAS;Visto|GERENTE;Aprovação|DIRETOR"));
    });
}

} // namespace
} // namespace talvo::test
