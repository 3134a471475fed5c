// The modality look-ups without the window: the GPS code and Citibank branch lists,
// the default bar-code type of a bank and when the title-bank check settles it again.

#include "finance/payables/ModalidadeBuscas.h"
#include "tests/finance/payables/PayablesFixture.h"

namespace talvo::test {
namespace {

using namespace finance::payables;

// The class adds nothing of its own; it gives these tests their suite name, while the database
// handle and exec come from outside it.
class ListasModalidade : public PayablesFixture {};

TEST_F(ListasModalidade, TheGpsListHoldsEachCodeWithItsIdentifierOrderedByIt)
{
    db::Query q;
    q.SetDatabase(db.get());
    q.SQL().Add(SQL_TipoDocUnb());
    q.Open();
    ASSERT_EQ(q.FieldCount(), 3);
    EXPECT_EQ(q.Fields()[0]->FieldName(), QString::fromUtf8("Código"));
    EXPECT_EQ(q.Fields()[1]->FieldName(), QString::fromUtf8("Descrição"));
    EXPECT_EQ(q.Fields()[2]->FieldName(), QStringLiteral("Tipo documento"));
    QMap<QString, int> porTipo;
    QMap<int, QString> descricao, tipo;
    QString anterior;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString t = q.Fields()[2]->AsString();
        // The order is checked as text between neighbours. The null string it starts from sorts
        // after nothing, so the first row passes, and equal neighbours pass because many codes
        // share one identifier.
        EXPECT_LE(anterior, t);
        anterior = t;
        ++porTipo[t];
        descricao[q.Fields()[0]->AsInteger()] = q.Fields()[1]->AsString();
        tipo[q.Fields()[0]->AsInteger()] = t;
    }
    // This map counts distinct codes while porTipo counts rows. The expected rows add up to 4 + 13
    // + 30 + 11 + 12 + 3 + 2 = 75 as well, so a code listed twice would break one of the two
    // checks.
    EXPECT_EQ(descricao.size(), 75);
    const QMap<QString, int> esperado{{"1", 4}, {"2", 13}, {"3", 30}, {"6", 11}, {"7", 12}, {"8", 3}, {"9", 2}};
    EXPECT_EQ(porTipo, esperado);
    const struct {
        int codigo;
        const char* tipo;
        const char* descricao;
    } citados[] = {{1007, "7", "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP"},
                   {2100, "3", "Empresas em Geral CNPJ"},
                   {2208, "6", "Empresas em Geral CEI"},
                   {1201, "1", "GRC Contribuinte Individual - DEBCAD (Preenchimento exclusivo pelo INSS)"}};
    for (const auto& c : citados) {
        EXPECT_EQ(tipo.value(c.codigo), QString::fromLatin1(c.tipo)) << c.codigo;
        EXPECT_EQ(descricao.value(c.codigo), QString::fromUtf8(c.descricao)) << c.codigo;
    }
    // Each description names the identifier of its kind.
    const QMap<QString, QString> identificador{{"1", "DEBCAD"},  {"2", "Referência"}, {"3", "CNPJ"},
                                              {"6", "CEI"},     {"7", "NIT/PIS/PASEP"},
                                              {"8", "NB"},      {"9", "Número do Título de Cobrança"}};
    // An identifier absent from the map would yield an empty string, which any text contains. The
    // exact comparison of porTipo above is what exposes an unexpected identifier.
    for (auto it = descricao.begin(); it != descricao.end(); ++it)
        EXPECT_TRUE(it.value().contains(identificador.value(tipo.value(it.key())))) << it.key();
}

TEST_F(ListasModalidade, TheCitibankBranchesComeInTheirOrderWithTheirCodesAsText)
{
    db::Query q;
    q.SetDatabase(db.get());
    q.SQL().Add(SQL_FilialCitiBank());
    q.Open();
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next())
        linhas << q.Fields()[0]->AsString() + u'=' + q.Fields()[1]->AsString();
    // Joining the rows checks order, count and leading zeros in one comparison: a code read as a
    // number would give 1 instead of 001.
    EXPECT_EQ(linhas.join(u';'),
              QString::fromUtf8("001=SÃO PAULO;003=RIO DE JANEIRO;004=CAMPINAS;006=RECIFE;007=SALVADOR;008=BRASILIA;"
                                "009=BELO HORIZONTE;010=CURITUBA;011=PORTO ALEGRE;016=RIBEIRÃO PRETO;021=CAMPO GRANDE"));
}

TEST_F(ListasModalidade, TheDefaultTypeOfABankAndWhenTheCheckSettlesItAgain)
{
    exec("INSERT INTO talvo_fin.tipo_codbar VALUES (1, 237, 'BRADESCO A', 0)");
    exec("INSERT INTO talvo_fin.tipo_codbar VALUES (2, 237, 'BRADESCO B', 1)");
    exec("INSERT INTO talvo_fin.tipo_codbar VALUES (3, 341, 'ITAU', 0)");
    // Bank 237 answers with row 2, the one whose last column is 1. Bank 341 has a row but none so
    // marked, and gets 0 just like a bank with no rows.
    EXPECT_EQ(BuscaTipoCodBarPadrao(237), 2);
    EXPECT_EQ(BuscaTipoCodBarPadrao(341), 0);
    EXPECT_EQ(BuscaTipoCodBarPadrao(0), 0);
    // With a type already set, the check settles it again when the bank changed, as from 237 to
    // 341, but an empty text leaves it alone although 0 differs from 237. A null type is settled
    // even when the bank is unchanged or the text empty.
    const struct {
        const char* texto;
        double banco, ultimo;
        QVariant tipo;
        bool define;
    } casos[] = {{"341", 341, 237, 2, true},  {"237", 237, 237, 2, false}, {"", 0, 237, 2, false},
                 {"237", 237, 237, QVariant(), true}, {"", 0, 0, QVariant(), true}};
    for (const auto& c : casos)
        EXPECT_EQ(DefineTipoPadrao(QString::fromLatin1(c.texto), c.banco, c.ultimo, c.tipo), c.define) << c.texto;
    EXPECT_EQ(LinhasBusca(VarianteBusca::TipoCodBar, QStringLiteral("237"))[2], " WHERE Codigo_Banco = 237");
    EXPECT_TRUE(LinhasBusca(VarianteBusca::BancoPagador)[2].contains("REMESSA_PAGAMENTO_ELETRONICO is not null"));
    EXPECT_EQ(ColunaResultadoBusca(VarianteBusca::CodigoPagamento), 1);
    EXPECT_EQ(ColunaResultadoBusca(VarianteBusca::Banco3), 2);
}

} // namespace
} // namespace talvo::test
