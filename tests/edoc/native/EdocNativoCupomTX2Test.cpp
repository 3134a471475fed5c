// The native window's coupon body: the shared point-of-sale body with the change line ruled
// by the terminal's NF-e layout, and the kit's XML of it through the manager's schema.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/native/U_eDoc_Nativo_CupomTX2.h"
#include "platform/db/Database.h"
#include "platform/plugin/ExportTable.h"
#include "platform/plsql/Block.h"
#include "tests/support/FixtureSql.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;

namespace {

// Gives each test a new terminal database with the coupon fixtures and an NFCeEdoc core on it.
// CupomTX2Nativo works over that core, so the layouts set in the database reach the body through
// it.
class CupomTX2NativoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        static int n = 0;
        const QString pasta = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_nativo_cupom_%1").arg(++n);
        // The folder is emptied first, so that Open does not find a database from an earlier run,
        // with its sequences already advanced.
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        banco.SetDatabaseName(QStringLiteral("PDV_Nativo"));
        banco.Params() << QStringLiteral("SERVER NAME=") + pasta + QStringLiteral("/pdv.db") << QStringLiteral("USER NAME=CAIXA");
        banco.Open();
        // The schema goes before the fixture, whose rows need the tables.
        database::applySchema(banco.connection());
        test::runFixtureFile(banco, QStringLiteral("edoc/fixtures/cupons_nfce.sql"));
        nucleo = std::make_unique<NFCeEdoc>(&banco);
        nucleo->sessaoCompartilhada = &banco;
        nucleo->lblAmbiente = QStringLiteral("Homologação");
    }

    // Builds the body of one coupon under the given pair of layouts. The versions are written to
    // the parameters first and the core is set up again afterwards, so that one test can go
    // through several pairs. montarTX2NFCe leaves its lines in the NFCe list of the structure
    // passed to it.
    QStringList corpo(double id, const QString& versaoNFCe, const QString& versaoNFe,
                      TTipoEnvioNFCe tipo = TTipoEnvioNFCe::teNFCE)
    {
        banco.Execute(QStringLiteral("UPDATE talvo_pdv.parametros SET versao_xml_nfce = '%1', versao_xml = '%2'").arg(versaoNFCe, versaoNFe));
        nucleo->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oePDV);
        CupomTX2Nativo nativo(*nucleo);
        TNFCe t;
        t.id_NFCe = id;
        t.TipoEnvio = tipo;
        FitaDocumento fita;
        nativo.montarTX2NFCe(t, &fita);
        return t.NFCe;
    }

    static QStringList golden(const QString& nome)
    {
        QFile f(QString::fromStdString(test::sourceDir()) + QStringLiteral("/tests/edoc/golden/") + nome);
        // A golden that cannot be opened gives one line with its name, so the comparison fails and
        // says which file it was.
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("missing golden ") + nome};
        QStringList r = QString::fromUtf8(f.readAll()).split(u'\n');
        // A file that ends in a line break splits into a last empty entry, which the body does not
        // have. Empty lines at the end of a golden therefore do not count.
        while (!r.isEmpty() && r.last().isEmpty())
            r.removeLast();
        return r;
    }

    // Declared before the core, which keeps its address: members are destroyed in reverse order,
    // so the core goes first.
    db::Database banco;
    std::unique_ptr<NFCeEdoc> nucleo;
};

} // namespace

TEST_F(CupomTX2NativoTest, TheChangeLineFollowsTheNFeLayout)
{
    struct Caso {
        double cupom;
        QString versaoNFCe, versaoNFe;
        QString golden;
        TTipoEnvioNFCe tipo = TTipoEnvioNFCe::teNFCE;
    };
    // The first three cases keep the coupon and change one layout at a time from 4.00 and 4.00, so
    // a difference in the body can be traced to one of the two.
    const std::vector<Caso> casos{
        // Coupon 101 has a change of 2.60.
        {101, QStringLiteral("4.00"), QStringLiteral("4.00"), QStringLiteral("nfce_400_dinheiro.tx2")},
        {101, QStringLiteral("4.00"), QStringLiteral("3.10"), QStringLiteral("nativo_cupom_nfe310.tx2")},
        {101, QStringLiteral("3.10"), QStringLiteral("4.00"), QStringLiteral("nativo_cupom_nfce310.tx2")},
        // The SAT's coupon: the NF-e of the coupon without its payments.
        {104, QStringLiteral("4.00"), QStringLiteral("4.00"), QStringLiteral("nativo_cupom_cfe.tx2"), TTipoEnvioNFCe::TeCFE},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(corpo(c.cupom, c.versaoNFCe, c.versaoNFe, c.tipo).join(u'\n').toStdString(), golden(c.golden).join(u'\n').toStdString())
            << c.golden.toStdString();
}

TEST_F(CupomTX2NativoTest, TheKitsXmlPassesTheNFCeSchema)
{
    test::FakeEdocManager fake;
    for (double id : {101, 102, 103}) {
        // The coupon id doubles as the lot number, which is why the reply is "OK|101" for coupon
        // 101 and the lot is looked up by the same number below.
        QStringList lote{QStringLiteral("Formato=tx2"), QStringLiteral("NumLote=%1").arg(id)};
        lote << corpo(id, QStringLiteral("4.00"), QStringLiteral("4.00"));
        EXPECT_EQ(fake.enviar(lote.join(QStringLiteral("\r\n"))), QStringLiteral("OK|%1").arg(id));
        const QStringList chaves = fake.lotes().value(QString::number(id));
        // The key is read by index below, so the test stops here when the lot does not hold
        // exactly one document.
        ASSERT_EQ(chaves.size(), 1) << id;
        // An empty text means the schema found nothing wrong.
        EXPECT_EQ(fake.documento(chaves[0]).falhaEsquema, QString()) << id;
        EXPECT_TRUE(fake.documento(chaves[0]).xml.contains(QStringLiteral("<mod>65</mod>"))) << id;
    }
}

TEST_F(CupomTX2NativoTest, EverySendButTheNFCeNumbersFromTheNFeSequence)
{
    nucleo->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oePDV);
    CupomTX2Nativo nativo(*nucleo);
    // The NFC-e number is only compared with itself, so its starting value does not matter. The
    // other two kinds share one sequence, giving 1 and then 2, and the last line shows that those
    // two calls did not advance the NFC-e one.
    const double nfce = nativo.GerarNFCeNumeroLote(TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(nativo.GerarNFCeNumeroLote(TTipoEnvioNFCe::TeCFE), 1);
    EXPECT_EQ(nativo.GerarNFCeNumeroLote(TTipoEnvioNFCe::TeNFE), 2);
    EXPECT_EQ(nativo.GerarNFCeNumeroLote(TTipoEnvioNFCe::teNFCE), nfce + 1);
}

// The coupon body prints nothing: the library's export table is empty.
namespace talvo::plugin {

const ExportTable& ownExports()
{
    // A static, because the caller gets a reference that must outlive the call.
    static const ExportTable nenhuma({});
    return nenhuma;
}

} // namespace talvo::plugin
