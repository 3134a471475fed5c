// The export run on the database: the company's parameters, the kinds' note lists,
// key 2 while the run lasts and the text archive of outgoing and incoming notes.

#include "NFeLayoutFixture.h"
#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_NFe_Banco.h"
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

// Each test gets its own folder and database file, opened under the name Data_Base with company 1
// current. Tests build FonteNFeBanco without handing it db; they arrange rows through db and check
// what comes back through fonte or linhas.
class NFeBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The seed below ends with a PL/SQL block that calls a package procedure, so both
        // registrations come before any statement runs. They are repeated for every test and must
        // stand being called again.
        database::registerPackages();
        plsql::install();
        // gtest makes a new fixture object for each test, so the counter has to be static to keep
        // counting. The first test uses folder nfe_banco_1 and the database nfe_banco_1.db beside
        // it, the second nfe_banco_2.
        static int n = 0;
        pasta = QString::fromStdString(test::tempDir()) + QStringLiteral("/nfe_banco_%1").arg(++n);
        QDir().mkpath(pasta);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        // The user name matters to a check: the archive test expects VENDAS back in
        // usuario_criacao.
        db->Params() << QStringLiteral("SERVER NAME=") + pasta + QStringLiteral(".db") << QStringLiteral("USER NAME=VENDAS");
        db->Open();
        database::applySchema(db->connection());
        // Entity 7 stands behind both client 1 and supplier 3. Outgoing note 11 has the client and
        // 12 the supplier; incoming note 21 has the supplier and 22 has neither, so each kind
        // meets notes it must find and notes it must not. The last statement makes company 1
        // current.
        for (const QString& sql : {
                 // The spaces around the address and the port are deliberate, since the parameters
                 // must come back trimmed. The folder is pasted between quotes, so its path must
                 // hold no apostrophe.
                 QStringLiteral("INSERT INTO talvo_ven.parametros (codigo_empresa, identificacao_ambiente_nfe, tipo_emissor, "
                                "pasta_destino_nfe, ip_nfe, porta_nfe, imprime_danfe_conferencia) VALUES (1, 2, 2, '%1', ' 10.0.0.5 ', ' 8080', 1)").arg(pasta),
                 QStringLiteral("INSERT INTO talvo_ven.parametros (codigo_empresa, identificacao_ambiente_nfe, tipo_emissor) VALUES (2, 1, 1)"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, ativa) VALUES (7, 'PECUARISTA SETE', 1)"),
                 QStringLiteral("INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) VALUES (1, 7, 'CLIENTE UM', 'MS')"),
                 QStringLiteral("INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (3, 'FORNECEDOR TRES', 7)"),
                 QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, serie) VALUES (11, 1211, 1, 1, '1')"),
                 QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_fornecedor, serie) VALUES (12, 1212, 1, 3, '2')"),
                 QStringLiteral("INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor, serie) VALUES (21, 501, 1, 3, '1')"),
                 QStringLiteral("INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, serie) VALUES (22, 502, 1, '1')"),
                 QStringLiteral("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(1); END;")})
            db->Execute(sql);
    }

    // Gives one string per row, in the query's order, with the columns joined by a bar. Bars
    // inside a value are not escaped, so an archived text shows its own bars among the separators.
    // Queries that care about nulls turn them into visible text with NVL or DECODE.
    QStringList linhas(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i)
                campos << q.Fields()[i]->AsString();
            r << campos.join(u'|');
        }
        return r;
    }

    QString pasta;
    // Created in SetUp, after the registrations, and released with the fixture. A fonte local to a
    // test body is therefore gone before the database is.
    std::unique_ptr<db::Database> db;
};

TEST_F(NFeBanco, ParametersOfTheCurrentCompany)
{
    FonteNFeBanco fonte;
    const ParametrosNFe p = fonte.parametros();
    EXPECT_EQ(p.pastaDestino, pasta);
    // Company 2 has 1 both here and in tipo_emissor, so reading the wrong company's row would fail
    // on either value.
    EXPECT_EQ(p.ambiente, 2);
    EXPECT_EQ(p.ip, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(p.porta, QStringLiteral("8080"));
    EXPECT_EQ(p.tipoEmissor, 2);
    EXPECT_EQ(p.imprimeDanfe, 1);
}

TEST_F(NFeBanco, NoteListsOfEachKind)
{
    struct Caso {
        const char* tpnf;
        qint64 seq;
        const char* esperado;  // number|series|recipient, empty when not found
    };
    FonteNFeBanco fonte;
    // Number and series are padded: 1211 becomes 000001211 and '1' becomes 001. "A" does not find
    // note 12, which has a supplier and no client, and "DE" does not find note 11 for the opposite
    // reason. "FE" names entity 7 of the supplier, not supplier 3. "ES" still finds note 22
    // without a supplier and leaves just the dash, while "DS" passes over note 21 although it
    // exists.
    for (const Caso& c : {Caso{"F", 11, "000001211|001|1 - CLIENTE UM"}, Caso{"A", 12, ""},
                          Caso{"DE", 12, "000001212|002|3 - FORNECEDOR TRES"}, Caso{"DE", 11, ""},
                          Caso{"FE", 21, "000000501|001|7 - PECUARISTA SETE"},
                          Caso{"ES", 22, "000000502|001| - "}, Caso{"DS", 21, ""}, Caso{"EC", 99, ""}}) {
        const auto nota = fonte.notaRequisitada(QLatin1String(c.tpnf), c.seq);
        // A found note has its two bars even when its fields are empty, so an empty string can
        // stand for "not found" without confusion.
        const QString obtido = nota ? nota->nota + u'|' + nota->serie + u'|' + nota->destinatario : QString();
        EXPECT_EQ(obtido, QLatin1String(c.esperado)) << c.tpnf << " " << c.seq;
    }
    // Note 11 exists, so the exception comes from the kind: an unknown one is an error and not an
    // empty result.
    EXPECT_THROW(fonte.notaRequisitada(QStringLiteral("X"), 11), std::runtime_error);
}

// The archive keeps one row per note: a second run updates it.
TEST_F(NFeBanco, ArchiveRowIsInsertedOnceThenUpdatedInTheKindsTable)
{
    FonteNFeBanco fonte;
    // The two texts for note 11 differ only in the A record, 1 and then 2, so the row that remains
    // shows which call wrote last.
    fonte.arquivaTexto(QStringLiteral("F"), QStringLiteral("11"), QStringLiteral("NOTA FISCAL|1|\rA|1|\r"));
    fonte.arquivaTexto(QStringLiteral("F"), QStringLiteral("11"), QStringLiteral("NOTA FISCAL|1|\rA|2|\r"));
    fonte.arquivaTexto(QStringLiteral("FE"), QStringLiteral("21"), QStringLiteral("NOTA FISCAL|1|\rA|3|\r"));
    // The query has no WHERE on purpose. One row proves both that the second run added none and
    // that the "FE" text did not land in the outgoing table.
    EXPECT_EQ(linhas(QStringLiteral("SELECT sequencial_nota_saida, nfe, usuario_criacao, "
                                    "DECODE(data_criacao, NULL, 'SEM DATA', 'COM DATA') FROM talvo_mat.arquivo_texto_nfe")),
              QStringList{QStringLiteral("11|NOTA FISCAL|1|\rA|2|\r|VENDAS|COM DATA")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT sequencial_nota_entrada, nfe FROM talvo_mat.arquivo_texto_nfe_entrada")),
              QStringList{QStringLiteral("21|NOTA FISCAL|1|\rA|3|\r")});
}

// A kind without a header statement fails at its first query; a registered one
// reads the notes under key 1.
TEST_F(NFeBanco, KindStatementsReadTheNotesUnderKeyOne)
{
    // The registration goes through a free function and not through fonte. The same fonte fails
    // now and succeeds after the second registration below, so the statements are looked up at
    // each call and not when the source is built.
    RegistraConsultasNFe(QStringLiteral("TESTE_F"), {});
    FonteNFeBanco fonte;
    EXPECT_THROW(fonte.cabecalhos(QStringLiteral("TESTE_F")), std::runtime_error);

    // Makes the NF-e id differ from the note's sequence, 11 giving 911 and 12 giving 912, so a
    // mix-up of the two shows in the checks.
    db->Execute(QStringLiteral("UPDATE talvo_mat.nota_saida SET id_nota_fiscal = sequencial_nota_saida + 900"));
    // The header statement selects whatever stands under key 1, so a number left there would bring
    // in extra notes.
    fonte.limpaChave(1);
    fonte.insereChave(1, 11);
    ConsultasNFe c;
    c.cabecalho = {QStringLiteral("SELECT N.ID_NOTA_FISCAL, N.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA, N.NOTA_SAIDA \"nNF\""),
                   QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N"),
                   QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1)")};
    RegistraConsultasNFe(QStringLiteral("TESTE_F"), c);
    const auto cab = fonte.cabecalhos(QStringLiteral("TESTE_F"));
    ASSERT_EQ(cab.size(), 1);
    // The statement spells the columns ID_NOTA_FISCAL and "nNF"; the record must give them for
    // lower-case names too.
    EXPECT_EQ(cab[0][QStringLiteral("id_nota_fiscal")], QStringLiteral("911"));
    EXPECT_EQ(cab[0][QStringLiteral("nnf")], QStringLiteral("1211"));

    // A web-emitter run (company 2) leaves the NF-e ids as numbers under key 2.
    db->Execute(QStringLiteral("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(2); END;"));
    RegistraConsultasNFe(QStringLiteral("F"), c);
    // Company 2 was seeded with tipo_emissor 1 and without a folder. The outcome is read from
    // idsNotaFiscal and the key table, not from a file.
    const auto r = ExportaNFe(fonte, {11, 12}, QStringLiteral("F"), -1);
    // The test's statement is replaced by an empty set as soon as the run is over, ahead of the
    // checks, because the registration does not end with fonte.
    RegistraConsultasNFe(QStringLiteral("F"), {});
    EXPECT_EQ(r.idsNotaFiscal, QStringList({"911", "912"}));
    // Key 1 already held 11 from the manual insert above, yet 11 appears once, so the run does not
    // pile its sequences on top of older ones. Key 2 holds the ids 911 and 912, and caracter stays
    // null in all four rows.
    EXPECT_EQ(linhas(QStringLiteral("SELECT chave, numero, NVL(caracter, '-') FROM talvo.clausula_in ORDER BY chave, numero")),
              QStringList({"1|11|-", "1|12|-", "2|911|-", "2|912|-"}));
}

} // namespace

namespace {

// Titles of the note's order or of the note: two with 5 % discount each give 10 %
// of the total; titles of another note and of a representative of composition 'R'
// are left out.
TEST_F(NFeBanco, InstalmentsOfTheNoteWithTheirSummedDiscount)
{
    // Title 1 is tied to note 11 through order 40 and title 2 through the note itself. Title 3 is
    // tied to the note but belongs to the 'R' representative. Title 4 names order 40 together with
    // note 12, so the order alone must not pull it in. Representative 3 has no commission type and
    // title 2 no charge kind; neither lack may drop the title.
    for (const char* sql : {
             "UPDATE talvo_mat.nota_saida SET sequencial_pedido = 40 WHERE sequencial_nota_saida = 11",
             "INSERT INTO talvo_fin.tipo_comissao (codigo_tipo_comissao, descricao, composicao) VALUES (1, 'NORMAL', 'V')",
             "INSERT INTO talvo_fin.tipo_comissao (codigo_tipo_comissao, descricao, composicao) VALUES (2, 'REPASSE', 'R')",
             "INSERT INTO talvo_fin.representante (codigo_representante, razao_social) VALUES (1, 'REP NORMAL')",
             "INSERT INTO talvo_fin.representante (codigo_representante, razao_social) VALUES (2, 'REP REPASSE')",
             "INSERT INTO talvo_fin.representante_comissao (codigo_representante, codigo_tipo_comissao) VALUES (1, 1)",
             "INSERT INTO talvo_fin.representante_comissao (codigo_representante, codigo_tipo_comissao) VALUES (2, 2)",
             "INSERT INTO talvo_fin.representante (codigo_representante, razao_social) VALUES (3, 'REP SEM TIPO')",
             "INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, impressao_vencimento_fat) VALUES (1, 'ORIGINAL', 'O')",
             "INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_representante, id_especie_cobranca, "
             "data_emissao, data_vencimento, data_vencimento_original, valor, desconto) VALUES (1, 1, '1211-1', 1, 1, DATE '2026-12-16', DATE '2027-01-20', DATE '2027-01-15', 100, 5)",
             "INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_representante, "
             "data_emissao, data_vencimento, data_vencimento_original, valor, desconto) VALUES (2, 1, '1211-2', 3, DATE '2026-12-16', DATE '2027-02-20', DATE '2027-02-15', 200, 5)",
             "INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_representante, "
             "data_emissao, data_vencimento, valor) VALUES (3, 1, 'REPASSE', 2, DATE '2026-12-16', DATE '2027-03-20', 50)",
             "INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_representante, "
             "data_emissao, data_vencimento, valor) VALUES (4, 1, 'OUTRA NOTA', 1, DATE '2026-12-16', DATE '2027-03-20', 70)",
             "INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_pedido) VALUES (1, 1, 40)",
             "INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_nota_saida) VALUES (2, 2, 11)",
             "INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_nota_saida) VALUES (3, 3, 11)",
             "INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_pedido, sequencial_nota_saida) VALUES (4, 4, 40, 12)"})
        db->Execute(QString::fromUtf8(sql));
    FonteNFeBanco fonte;
    // A header made by hand with just the sequence is enough for the instalments.
    edoc::RegistroNFe cab{{"SEQUENCIAL_NOTA", "11"}};
    // The 500 passed here comes back as NFAT, the first column of both rows.
    const auto dados = fonte.dadosNota(QStringLiteral("F"), cab, 500);
    QStringList obtido;
    for (const auto& t : dados.titulos)
        obtido << QStringList{t["NFAT"], t["VORIG"], t["VDESC"], t["VLIQ"], t["NDUP"], t["DVENC"], t["VDUP"]}.join(u'|');
    // The total is 100 + 200 = 300.00, the discount 5 + 5 = 10 % of it, 30.00, and the net 270.00.
    // Taking 5 % of each title would give 15.00 instead. The first four columns repeat on each
    // row; the due dates are the original ones, 2027-01-15 and not 2027-01-20.
    EXPECT_EQ(obtido, QStringList({"500|300.00|30.00|270.00|1211-1|2027-01-15|100.00",
                                   "500|300.00|30.00|270.00|1211-2|2027-02-20|200.00"}));
}

} // namespace
