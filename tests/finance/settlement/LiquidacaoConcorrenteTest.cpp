// Two desktops settling one open title at once, on the shared server (two sessions) and
// on the embedded file (two connections): each reads the open title and prepares its
// work row before either posts, by the bank, directly or by cheque. The first posting is
// written; the second, after the first committed or while the first still holds the
// title, is refused and writes nothing, and the title stands as after one settlement.

#include "database/packages/Packages.h"
#include "finance/receivables/settlement/ConsultaLiquidacao.h"
#include "finance/receivables/settlement/RegrasLiquidacao.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "tests/database/DemoOnTargets.h"
#include "tests/support/PgTestServer.h"

#include <gtest/gtest.h>

#include <QDate>

#include <libpq-fe.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <thread>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using talvo::oracle::Target;
namespace liq = talvo::finance::liquidacao;

enum class Via { Banco, Direta, Cheque };

// Demo settlement types of each way: bank, cash, post-dated cheque.
int tipoDa(Via v)
{
    return v == Via::Banco ? 1 : v == Via::Direta ? 2 : 4;
}

class LiquidacaoConcorrente : public ::testing::TestWithParam<std::tuple<Target, Via>> {
protected:
    void SetUp() override
    {
        alvo_ = std::get<0>(GetParam());
        via_ = std::get<1>(GetParam());
        if (alvo_ == Target::Postgres)
            TALVO_REQUIRE_PG_TEST();
        talvo::database::registerPackages();
        talvo::plsql::install();
        const auto& demo = talvo::test::demoOn(alvo_, "liquidacao_concorrente.db");
        ASSERT_EQ(demo.error, "");
        demo_ = &demo;
        a_ = sessao("A", 2000);
        novoTitulo(0);
    }

    // A fresh open title of 27,221.00, not due yet, without charges or discount, with
    // its rebate.
    void novoTitulo(double abatimento)
    {
        abatimento_ = abatimento;
        titulo_ = valor(*a_, "SELECT TALVO_FIN.SQ_TITULO_RECEBER.NEXTVAL FROM DUAL").toLongLong();
        numero_ = QStringLiteral("C%1").arg(titulo_);
        a_->Execute(QStringLiteral(
                        "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, "
                        "CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, NUMERO_TITULO_BANCO, CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO, "
                        "ID_ESPECIE_COBRANCA, CODIGO_INDICE, CODIGO_EMPENHO, ORIGEM, MANUAL, DATA_EMISSAO, DATA_VENCIMENTO, "
                        "DATA_VENCIMENTO_ORIGINAL, VALOR, DESCONTO, ABATIMENTO, MULTA, MORA_DIARIA, SITUACAO_APROVACAO, "
                        "USUARIO_CRIACAO, DATA_CRIACAO) VALUES (%1, 1, 1, '%2', '.', 2, 1, 1, 1, 3202, 'D', 1, "
                        "TRUNC(SYSDATE), TRUNC(SYSDATE) + 15, TRUNC(SYSDATE) + 15, 27221, 0, %3, 2, 0.0333, 'A', 'TALVO', "
                        "SYSDATE)")
                        .arg(titulo_)
                        .arg(numero_)
                        .arg(abatimento));
    }

    std::unique_ptr<talvo::db::Database> sessao(const char* nome, int esperaMs)
    {
        auto db = std::make_unique<talvo::db::Database>();
        db->SetDatabaseName(QString::fromLatin1(nome));
        if (alvo_ == Target::Postgres)
            db->Params() << QStringLiteral("TARGET=POSTGRES")
                         << QStringLiteral("CONNECTION=") + QString::fromStdString(demo_->options.connection);
        else
            db->Params() << QStringLiteral("SERVER NAME=") + QString::fromStdString(demo_->options.path);
        db->Params() << QStringLiteral("USER NAME=TALVO") << QStringLiteral("BUSY TIMEOUT=%1").arg(esperaMs);
        db->Open();
        return db;
    }

    static QVariant valor(talvo::db::Database& db, const QString& sql)
    {
        talvo::db::Query q;
        q.SetDatabase(&db);
        q.SQL().Add(sql);
        q.Open();
        return q.Fields()[0]->Value();
    }

    // The clerk opens the title in the settlement: its work row as the list shows it, for
    // a settlement `dias` days from today.
    void prepara(talvo::db::Database& db, int dias = 0)
    {
        const auto p = liq::LeParametros(db, 1);
        ASSERT_TRUE(p);
        const QDate data = QDate::currentDate().addDays(dias);
        const liq::TituloAberto t = liq::LeTituloAberto(db, titulo_, data);
        ASSERT_DOUBLE_EQ(t.valorAberto, 27221.00 - abatimento_);
        liq::EsvaziaTrabalho(db);
        liq::GravaLinhaTrabalho(db, liq::MontaLinhaTrabalho(t, *p, data, tipoDa(via_), false), 1);
    }

    // The clerk's OK: what the posting answered ("" when it was written).
    QString posta(talvo::db::Database& db, int dias = 0)
    {
        try {
            switch (via_) {
            case Via::Banco: {
                liq::Movimento m;
                m.empresa = 1;
                m.contaCorrente = 5;
                m.data = QDate::currentDate().addDays(dias);
                m.historico = 1;
                m.especie = QStringLiteral("DEP");
                m.documento = numero_;
                liq::GravaMovimento(db, m);
                break;
            }
            case Via::Direta:
                liq::LancaRecebimentoFatura(db, titulo_);
                break;
            case Via::Cheque:
                liq::GravaRecebimentoCheques(
                    db, {valor(db, QStringLiteral("SELECT TALVO_FIN.SQ_CHEQUE_PRE.NEXTVAL FROM DUAL")).toLongLong()});
                break;
            }
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

    // The title as a third desktop sees it: its receipts, the posting's other rows (the
    // movements of its document, the cheque links), the received value and what is open.
    QString estado()
    {
        auto c = sessao("Leitor", 2000);
        const QString t = QString::number(titulo_);
        return valor(*c, QStringLiteral(
                             "SELECT ((SELECT COUNT(*) FROM TALVO_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = %1)"
                             " + (SELECT COUNT(*) FROM TALVO_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = %1)"
                             " + (SELECT COUNT(*) FROM TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE SEQUENCIAL_TITULO_RECEBER = %1))"
                             " || '|' || ((SELECT COUNT(*) FROM TALVO_FIN.MOVIMENTO_BANCARIO WHERE DOCUMENTO = '%2')"
                             " + (SELECT COUNT(*) FROM TALVO_FIN.LINK_RECEBIMENTO_CHEQUE L, TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE R"
                             " WHERE R.ID_RECEBIMENTO_TITULO_CHEQUE = L.ID_RECEBIMENTO_TITULO_CHEQUE"
                             " AND R.SEQUENCIAL_TITULO_RECEBER = %1))"
                             " || '|' || NVL(T.VALOR_RECEBIDO, 0) || '|'"
                             " || TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER,"
                             " TO_DATE('31/12/9999', 'DD/MM/YYYY'))"
                             " FROM TALVO_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = %1")
                             .arg(t, numero_))
            .toString();
    }

    // What one settlement leaves: a receipt, its movement or cheque link, the title's
    // received value where the posting writes it, nothing open.
    QString umaLiquidacao() const
    {
        return via_ == Via::Direta ? QStringLiteral("1|0|0|0") : QStringLiteral("1|1|27221|0");
    }

    QString recusa() const
    {
        return QStringLiteral("ATENÇÃO: O valor bruto da baixa (27.221,00) é maior que o valor em aberto do título %1 (0,00) !")
            .arg(numero_);
    }

    // Waits until a session of the server waits for a lock (at most ten seconds).
    void esperaBloqueio()
    {
        if (alvo_ != Target::Postgres) {
            // the file's lock cannot be watched from outside: give the clerk time to reach it
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return;
        }
        std::unique_ptr<PGconn, decltype(&PQfinish)> pg(PQconnectdb(demo_->options.connection.c_str()), &PQfinish);
        for (int i = 0; i < 1000; ++i) {
            std::unique_ptr<PGresult, decltype(&PQclear)> r(
                PQexec(pg.get(), "SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock'"), &PQclear);
            if (PQresultStatus(r.get()) == PGRES_TUPLES_OK && std::string(PQgetvalue(r.get(), 0, 0)) != "0")
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ADD_FAILURE() << "no session waited for the title";
    }

    // The second desktop prepares a settlement of the title: stopped, naming it, with no
    // work row; a whole return by a direct type goes on.
    void preparaQuitado(talvo::db::Database& db)
    {
        liq::PedidoBaixa p;
        p.tipoBaixa = tipoDa(via_);
        p.atual = titulo_;
        p.empresa = 1;
        p.dataBase = QDate::currentDate();
        const liq::ResultadoBaixa r = liq::PreparaBaixa(db, p);
        EXPECT_EQ(r.passo, liq::ResultadoBaixa::Passo::Parado);
        EXPECT_EQ(r.aviso, liq::ResultadoBaixa::Aviso::Informacao);
        EXPECT_EQ(r.mensagem, QStringLiteral("Não há valor em aberto para baixa no(s) título(s): %1!").arg(numero_));
        EXPECT_EQ(valor(db, QStringLiteral("SELECT COUNT(*) FROM WORK_RECEBIMENTO")).toInt(), 0);
        if (via_ == Via::Direta) {
            p.integral = true;
            EXPECT_EQ(liq::PreparaBaixa(db, p).passo, liq::ResultadoBaixa::Passo::Direto);
            liq::EsvaziaTrabalho(db);
        }
    }

    Target alvo_ = Target::Embedded;
    Via via_ = Via::Banco;
    const talvo::test::DemoOnTarget* demo_ = nullptr;
    std::unique_ptr<talvo::db::Database> a_;
    qlonglong titulo_ = 0;
    QString numero_;
    double abatimento_ = 0;
};

TEST_P(LiquidacaoConcorrente, TheSecondPostingAfterTheFirstCommittedIsRefusedAndWritesNothing)
{
    const QString parametros = valor(*a_, QStringLiteral("SELECT NVL(REC_DESCONTO1_ABATIMENTO, 0) || ',' || "
                                                         "NVL(REC_DESCONTO2_ABATIMENTO, 0) FROM TALVO_FIN.PARAMETROS "
                                                         "WHERE CODIGO_EMPRESA = 1"))
                                   .toString();
    const auto comutadores = [&](const QString& d1d2) {
        const QStringList v = d1d2.split(u',');
        a_->Execute(QStringLiteral("UPDATE TALVO_FIN.PARAMETROS SET REC_DESCONTO1_ABATIMENTO = %1, "
                                   "REC_DESCONTO2_ABATIMENTO = %2 WHERE CODIGO_EMPRESA = 1")
                        .arg(v.value(0), v.value(1)));
    };
    struct Caso {
        const char* nome;
        int diasPrimeiro;  // the first desktop's settlement, days from today
        double abatimento; // booked to the second discount, so back in the gross
    };
    for (const Caso& c : {Caso{"both today", 0, 0},
                          // its receipt counts for the second whatever its date
                          Caso{"the first dated ahead", 10, 0},
                          // the gross holds the rebate: the first is written, not refused
                          Caso{"a rebate booked to the second discount", 0, 21}}) {
        SCOPED_TRACE(c.nome);
        if (c.abatimento != 0) {
            comutadores(QStringLiteral("0,1"));
            novoTitulo(c.abatimento);
        }
        auto b = sessao("B", 2000);
        ASSERT_NO_FATAL_FAILURE(prepara(*a_, c.diasPrimeiro));
        ASSERT_NO_FATAL_FAILURE(prepara(*b));
        EXPECT_EQ(posta(*a_, c.diasPrimeiro), "");
        EXPECT_EQ(posta(*b), recusa());
        EXPECT_FALSE(b->InTransaction());
        EXPECT_EQ(estado(), umaLiquidacao());
        preparaQuitado(*b);
        EXPECT_EQ(estado(), umaLiquidacao());
        comutadores(parametros);
        novoTitulo(0);
    }
}

TEST_P(LiquidacaoConcorrente, APostingWhileTheFirstHoldsTheTitleWaitsForItThenIsRefused)
{
    const QString ocupado = QStringLiteral("ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired");
    auto b = sessao("B", 300);    // gives up soon
    auto c = sessao("C", 20000);  // waits
    ASSERT_NO_FATAL_FAILURE(prepara(*a_));
    ASSERT_NO_FATAL_FAILURE(prepara(*b));
    ASSERT_NO_FATAL_FAILURE(prepara(*c));
    // the first desktop's posting is written but not yet committed
    a_->StartTransaction();
    EXPECT_EQ(posta(*a_), "");
    EXPECT_EQ(posta(*b), ocupado);
    EXPECT_FALSE(b->InTransaction());
    EXPECT_EQ(estado(), "0|0|0|27221");
    QString esperou;
    std::thread outro([&] { esperou = posta(*c); });
    esperaBloqueio();
    a_->Commit();
    outro.join();
    if (alvo_ == Target::Postgres)
        EXPECT_EQ(esperou, recusa());
    else  // one writer on the file: a transaction that has read meanwhile is told at once
        EXPECT_TRUE(esperou == recusa() || esperou == ocupado) << esperou.toStdString();
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(posta(*c), recusa());
    EXPECT_EQ(posta(*b), recusa());
    EXPECT_EQ(estado(), umaLiquidacao());
}

INSTANTIATE_TEST_SUITE_P(
    Alvos, LiquidacaoConcorrente,
    ::testing::Combine(::testing::Values(Target::Embedded, Target::Postgres),
                       ::testing::Values(Via::Banco, Via::Direta, Via::Cheque)),
    [](const auto& i) {
        const Via v = std::get<1>(i.param);
        return std::string(std::get<0>(i.param) == Target::Embedded ? "Embutido" : "Postgres")
            + (v == Via::Banco ? "Banco" : v == Via::Direta ? "Direta" : "Cheque");
    });

} // namespace
