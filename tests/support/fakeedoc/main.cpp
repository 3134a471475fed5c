// The fake document manager, by hand: listens on 127.0.0.1 until interrupted. Given the
// host's database file (talvo-fake-edoc-manager <data folder>/talvo.db), it points the
// companies' manager parameters at itself, so the host's document window sends, consults and
// cancels against it; otherwise it says which port to put there.

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"
#include "tests/support/fakesat/FakeSatManager.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QString>

#include <csignal>
#include <cstdio>
#include <exception>
#include <unistd.h>

namespace {
volatile std::sig_atomic_t parar = 0;
void aoSinal(int)
{
    parar = 1;
}

void apontarBanco(const QString& arquivo, unsigned porta)
{
    talvo::db::Database banco;
    banco.SetDatabaseName(QStringLiteral("Data_Base"));
    banco.Params() << QStringLiteral("SERVER NAME=") + arquivo << QStringLiteral("USER NAME=TALVO");
    banco.Open();
    talvo::db::Query q;
    q.SetDatabase(&banco);
    q.SQL().setLines({QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = :porta"),
                      QStringLiteral(" WHERE mensageiro = 'M'")});
    q.ParamByName(QStringLiteral("porta"))->SetAsString(QString::number(porta));
    q.ExecSQL();
    // The point of sale's coupons go to the same manager.
    talvo::db::Query pdv;
    pdv.SetDatabase(&banco);
    pdv.SQL().setLines({QStringLiteral("UPDATE talvo_pdv.parametros SET edoc_host = '127.0.0.1', edoc_porta = :porta")});
    pdv.ParamByName(QStringLiteral("porta"))->SetAsString(QString::number(porta));
    pdv.ExecSQL();
    banco.Commit();
}

// The tills with a SAT answer through the SAT's fake service. The coupons they already hold
// a key for are on the device: those authorised as sales, those still in processing as sales
// the SAT has cancelled since (the till never heard the answer).
void apontarSAT(const QString& arquivo, talvo::test::FakeSatManager& sat)
{
    talvo::db::Database banco;
    banco.SetDatabaseName(QStringLiteral("Data_Base"));
    banco.Params() << QStringLiteral("SERVER NAME=") + arquivo << QStringLiteral("USER NAME=TALVO");
    banco.Open();
    talvo::db::Query q;
    q.SetDatabase(&banco);
    q.SQL().setLines({QStringLiteral("UPDATE talvo_pdv.pdv SET sat_ip = '127.0.0.1', sat_porta = :porta WHERE sat_ip IS NOT NULL")});
    q.ParamByName(QStringLiteral("porta"))->SetAsString(QString::number(sat.porta()));
    q.ExecSQL();
    banco.Commit();
    talvo::db::Query c;
    c.SetDatabase(&banco);
    c.SQL().setLines({QStringLiteral("SELECT C.ID_CUPOM, C.CHAVE_ACESSO, C.SITUACAO, C.NUMERO_DOCUMENTO, C.NUMERO_CUPOM, C.DATA_EMISSAO"),
                      QStringLiteral("  FROM TALVO_PDV.CUPOM C, TALVO_PDV.PDV P"),
                      QStringLiteral(" WHERE P.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV AND P.SAT_IP IS NOT NULL"),
                      QStringLiteral("   AND C.CHAVE_ACESSO IS NOT NULL AND C.SITUACAO IN ('A', 'P')")});
    for (c.Open(); !c.Eof(); c.Next()) {
        talvo::sat::VendaSat v;
        v.idIntegracao = c.FieldByName(QStringLiteral("ID_CUPOM"))->AsString();
        v.chave = c.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString();
        const bool cancelada = c.FieldByName(QStringLiteral("SITUACAO"))->AsString() == QLatin1String("P");
        v.codigo = cancelada ? QStringLiteral("07000") : QStringLiteral("06000");
        v.mensagem = cancelada ? QStringLiteral("Cupom cancelado com sucesso") : QStringLiteral("Emitido com sucesso");
        v.cancelada = cancelada;
        v.numero = v.chave.mid(31, 6);
        const QDateTime d = c.FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime();
        v.data = d.date();
        v.hora = d.time();
        sat.dispositivo().registrar(v);
    }
}
} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGINT, aoSinal);
    std::signal(SIGTERM, aoSinal);
    talvo::test::FakeEdocManager manager;
    talvo::test::FakeSatManager sat;
    // A certificate that is valid for the next year, so the window warns of nothing.
    manager.setVencimentoCertificado(QDate::currentDate().addYears(1).toString(QStringLiteral("dd/MM/yyyy"))
                                     + QStringLiteral(" 23:59:59"));
    const unsigned porta = manager.porta();
    std::printf("Gerenciador e-Doc de teste em http://127.0.0.1:%u/ManagerAPIWeb/\n", porta);
    std::printf("SAT de teste em http://127.0.0.1:%u/ManagerAPIWeb/\n", static_cast<unsigned>(sat.porta()));
    if (argc > 1) {
        const QString arquivo = QString::fromLocal8Bit(argv[1]);
        if (!QFileInfo(arquivo).isFile()) {
            std::fprintf(stderr, "Banco %s não encontrado.\n", argv[1]);
            return 2;
        }
        try {
            apontarBanco(arquivo, porta);
            apontarSAT(arquivo, sat);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Não foi possível gravar a porta em %s: %s\n", argv[1], e.what());
            return 2;
        }
        std::printf("Parâmetros do e-Doc de %s apontados para esta porta.\n", argv[1]);
    } else {
        std::printf("UPDATE talvo_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = '%u';\n", porta);
    }
    std::fflush(stdout);
    while (!parar)
        ::pause();
    return 0;
}
