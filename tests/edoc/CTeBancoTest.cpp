// The CT-e steps of the manager-mode window on the database: each status the manager's
// answer leads to, the emission form, the cancellation records, and the selection checks.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_eDocCTe.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "tests/support/TestPaths.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

using namespace talvo;
using namespace talvo::edoc;

namespace {

// Each test runs on its own freshly built and seeded database: SetUp creates it, a test calls the
// steps through a BancoCTeOracle on that connection, and the helpers read the rows back as plain
// text to compare.
class CTeBanco : public ::testing::Test {
protected:
    // The rows form small chains that the tests follow by key. CT-e 6 points to trip order 60,
    // which points to outgoing note 611 and so to fiscal note 811, still in status P. Trip order
    // 61 leads to note 612 and no CT-e refers to it. Changing one id breaks the link for the rows
    // behind it.
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        // The counter is static because GoogleTest builds a new fixture object for every test; a
        // plain member would restart at 1 and two tests would open the same file. The first test
        // gets cte_banco_1.db, the next cte_banco_2.db.
        static int n = 0;
        const QString pasta = QString::fromStdString(test::tempDir()) + QStringLiteral("/cte_banco_%1").arg(++n);
        QDir().mkpath(pasta);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        // The user name given here is the one the tests expect back in usuario_transmissao and
        // usuario_cancelamento, so the three have to change together.
        db->Params() << QStringLiteral("SERVER NAME=") + pasta + QStringLiteral(".db") << QStringLiteral("USER NAME=VENDAS");
        db->Open();
        // The tables must exist before the inserts below run.
        database::applySchema(db->connection());
        // 1 closed in typing, 2 open in typing, 3 closed in processing, 4 authorised with a
        // received title, 5 with an open title; 6 of the trip whose note is in processing
        for (const QString& sql : {
                 // Details the tests lean on: CT-e 1 has no cancellation reason, which brings out
                 // the default text; CT-e 3 starts in emission form 5, so that its return to form
                 // 1 can be seen; title 41 has 120 received of 300.
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, numero_documento, situacao, fechado, forma_emissao, justificativa_cancelamento) VALUES (1, 101, 'D', 1, 1, NULL)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, numero_documento, situacao, fechado, forma_emissao) VALUES (2, 102, 'D', 0, 1)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, numero_documento, situacao, fechado, forma_emissao) VALUES (3, 103, 'P', 1, 5)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, numero_documento, situacao, fechado, justificativa_cancelamento) VALUES (4, 104, 'A', 1, 'FRETE LANCADO EM DUPLICIDADE')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, numero_documento, situacao, fechado) VALUES (5, 105, 'A', 1)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, numero_documento, situacao, fechado, id_cte_viagem_pedido) VALUES (6, 106, 'D', 1, 60)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, sequencial_nota_saida, id_cte_viagem_pedido) VALUES (9, 1, 611, 60)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, sequencial_nota_saida, id_cte_viagem_pedido) VALUES (9, 2, 612, 61)"),
                 QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, id_nota_fiscal, sequencial_romaneio) VALUES (611, 7611, 1, '1', 811, 44)"),
                 QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, id_nota_fiscal, sequencial_romaneio) VALUES (612, 7612, 1, '1', 812, 45)"),
                 QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, situacao) VALUES (811, 1, 7611, 'P')"),
                 QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, situacao) VALUES (812, 1, 7612, 'A')"),
                 QStringLiteral("INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor) VALUES (41, 1, 300)"),
                 QStringLiteral("INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor) VALUES (51, 1, 300)"),
                 QStringLiteral("INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor) VALUES (1, 41, TRUNC(SYSDATE), 120)"),
                 QStringLiteral("INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor, cancelado) VALUES (2, 51, TRUNC(SYSDATE), 90, 1)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_titulo_receber (id_cte_titulo_receber, sequencial_titulo_receber, id_cte) VALUES (1, 41, 4)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_titulo_receber (id_cte_titulo_receber, sequencial_titulo_receber, id_cte) VALUES (2, 51, 5)")})
            db->Execute(sql);
    }

    // Reads only the row the query opens on and joins its fields with a bar, so one string
    // comparison covers several columns, as in "P|VENDAS".
    QString linha(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.Open();
        QStringList campos;
        for (int i = 0; i < q.FieldCount(); ++i)
            campos << q.Fields()[i]->AsString();
        return campos.join(u'|');
    }
    // The column list goes into the SELECT as it stands, so callers can pass expressions such as
    // NVL or CASE to make a null show up as a visible mark.
    QString cte(double id, const QString& colunas)
    {
        return linha(QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM talvo_fis.cte WHERE id_cte = ")
                     + QString::number(id));
    }
    void selecionar(std::initializer_list<int> ids)
    {
        // The old selection under key 1 is removed first, so a second call replaces the first
        // instead of adding to it.
        db->Execute(QStringLiteral("DELETE FROM talvo.clausula_in WHERE chave = 1"));
        for (int id : ids)
            db->Execute(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (1, %1)").arg(id));
    }

    // The steps object takes this as a raw pointer. It is a local of the test body and therefore
    // goes away before the fixture releases the connection.
    std::unique_ptr<db::Database> db;
};

} // namespace

// The calls on CT-e 1 build on one another, from typing to processing to authorised, so their
// order matters.
TEST_F(CTeBanco, StatusStepsWriteTheCTe)
{
    BancoCTeOracle b(db.get());
    b.setarSituacaoCTeProcessamento(1);
    EXPECT_EQ(cte(1, "situacao, usuario_transmissao"), QStringLiteral("P|VENDAS"));

    // Form 5 stores the reason and a contingency date. No date is passed in, so the check only
    // asks whether one is present.
    b.setarFormaEmissaoCTe(1, 5, QStringLiteral("SEFAZ FORA DO AR"));
    EXPECT_EQ(cte(1, "forma_emissao, contingencia_justificativa, CASE WHEN contingencia_data IS NULL THEN 'sem' ELSE 'com' END"),
              QStringLiteral("5|SEFAZ FORA DO AR|com"));
    // The same reason is passed again on purpose: with form 1 it must be ignored, and the reason
    // and date left by form 5 must be emptied.
    b.setarFormaEmissaoCTe(1, 1, QStringLiteral("SEFAZ FORA DO AR"));
    EXPECT_EQ(cte(1, "forma_emissao, NVL(contingencia_justificativa, '-'), NVL(TO_CHAR(contingencia_data), '-')"),
              QStringLiteral("1|-|-"));

    TRetornoManager r;
    r.id_documento = 1;
    r.protocolo = QStringLiteral("135260000000101");
    r.dataAutorizacao = QStringLiteral("18/12/2026 10:15:00");
    // The XML is written before the authorisation, and the read below takes both, which shows that
    // authorising keeps the stored document.
    b.gravarXmlCTe(1, QStringLiteral("<cteProc/>"));
    b.setarSituacaoCTeAutorizada(r);
    EXPECT_EQ(cte(1, "situacao, numero_protocolo, TO_CHAR(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS'), arquivo_cte"),
              QStringLiteral("A|135260000000101|18/12/2026 10:15:00|<cteProc/>"));

    // CT-e 3 was seeded as P with form 5; going back to typing has to reset both columns.
    b.setarSituacaoCTeDigitacao(3);
    EXPECT_EQ(cte(3, "situacao, forma_emissao"), QStringLiteral("D|1"));

    b.setarSituacaoCTeDenegado(2);
    EXPECT_EQ(cte(2, "situacao"), QStringLiteral("G"));
    // the others stay as they were
    EXPECT_EQ(cte(6, "situacao, forma_emissao, NVL(usuario_transmissao, '-')"), QStringLiteral("D|1|-"));
}

TEST_F(CTeBanco, CancellationRecords)
{
    BancoCTeOracle b(db.get());
    // CT-e 4 is the one with a received title and a stored reason; the status, event XML and date
    // must be written for it with the last flag on.
    b.setarSituacaoCTeCancelado(4, QStringLiteral("<procEventoCTe/>"), QStringLiteral("18/12/2026 11:00:00"), true);
    EXPECT_EQ(cte(4, "situacao, xml_cancelamento, TO_CHAR(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')"),
              QStringLiteral("C|<procEventoCTe/>|18/12/2026 11:00:00"));

    // This step takes protocol and reason but no date. The date comes with the next call, which
    // must leave the status at C.
    b.registrarCancelamentoCTe(5, QStringLiteral("135260000000105"), QStringLiteral("VALOR ERRADO"));
    EXPECT_EQ(cte(5, "situacao, numero_protocolo_cancelamento, justificativa_cancelamento, usuario_cancelamento"),
              QStringLiteral("C|135260000000105|VALOR ERRADO|VENDAS"));
    b.cancelarCTeBanco(5, QStringLiteral("19/12/2026 08:00:00"));
    EXPECT_EQ(cte(5, "situacao, TO_CHAR(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')"), QStringLiteral("C|19/12/2026 08:00:00"));

    // A stored reason comes back unchanged, while the null one of CT-e 1 is replaced by the
    // default sentence.
    EXPECT_EQ(b.justificativaCancelamentoCTe(4), QStringLiteral("FRETE LANCADO EM DUPLICIDADE"));
    EXPECT_EQ(b.justificativaCancelamentoCTe(1), QStringLiteral("Erro na Digitação da Nota Fiscal"));
    // a title whose only receipt was reversed counts as not received
    EXPECT_TRUE(b.cteComTituloRecebido(4));
    EXPECT_FALSE(b.cteComTituloRecebido(5));
    // No title is linked to CT-e 1 at all, which also counts as not received.
    EXPECT_FALSE(b.cteComTituloRecebido(1));
}

TEST_F(CTeBanco, SelectionChecksAndTripNotes)
{
    BancoCTeOracle b(db.get());
    selecionar({1, 2, 3});
    // The answer holds document numbers, not ids. CT-e 1 is closed and in typing and passes; 103
    // is in processing and 102 is still open.
    EXPECT_EQ(b.ctesForaDaSituacao(QStringLiteral("E")), (QStringList{"103", "102"}));
    // 102 comes twice, being both outside processing and open, so the length of this list is not
    // the number of CT-es refused.
    EXPECT_EQ(b.ctesForaDaSituacao(QStringLiteral("R")), (QStringList{"101", "102", "102"}));
    selecionar({1});
    EXPECT_TRUE(b.ctesForaDaSituacao(QStringLiteral("E")).isEmpty());

    // No sequencialRomaneio has been set yet, and the answer must be no.
    EXPECT_FALSE(b.romaneioFaturadoComCTe());
    b.sequencialRomaneio = 45; // its note's trip order has no CT-e
    EXPECT_FALSE(b.romaneioFaturadoComCTe());
    b.sequencialRomaneio = 44;
    EXPECT_TRUE(b.romaneioFaturadoComCTe());
    // The pair is the note's status, then its number. CT-e 6 reaches them through 60, 611 and 811;
    // CT-e 1 has no trip order and gives two empty texts.
    EXPECT_EQ(b.notaDoCTe(6), (QPair<QString, QString>{"P", "7611"}));
    EXPECT_EQ(b.notaDoCTe(1), (QPair<QString, QString>{}));

    EXPECT_EQ(b.descricaoSituacao(QStringLiteral("P")), QStringLiteral("Processamento"));
    // Asking for a batch number uses it up. Only the step of one is checked, so the starting value
    // is free.
    const qint64 lote = b.proximoLote();
    EXPECT_EQ(b.proximoLote(), lote + 1);
}
