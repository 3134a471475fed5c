// The decisions of the invoiced-notes window over a small load: the current-row
// rules, the note numbering of two sessions, the delete of a meat-plant note with its
// titles, the release for a new print, the electronic id lists and the print cells.

#include "invoicing/NotaFaturadaRegras.h"
#include "tests/framework_lists/ListsFixture.h"

#include <stdexcept>

namespace talvo::test {
namespace {

using namespace invoicing;

class NotasDoRomaneio : public ListsFixture {
protected:
    void SetUp() override
    {
        ListsFixture::SetUp();
        for (const QString& st : statements(QStringLiteral("talvo_mat.sql"),
                                            {QStringLiteral("TABLE talvo_mat.nota_saida ("),
                                             QStringLiteral("SEQUENCE talvo_mat.sq_nota_saida ")}))
            db->Execute(st);
        for (const QString& st : statements(QStringLiteral("talvo_fin.sql"),
                                            {QStringLiteral("TABLE talvo_fin.titulo_receber ("),
                                             QStringLiteral("TABLE talvo_fin.relacionamento_titulo_receber (")}))
            db->Execute(st);
        for (const QString& st : statements(QStringLiteral("talvo_ven.sql"),
                                            {QStringLiteral("TABLE talvo_ven.item_romaneio ("),
                                             QStringLiteral("TABLE talvo_ven.item_pedido_lote ("),
                                             QStringLiteral("TABLE talvo_ven.item_saida_produto ("),
                                             QStringLiteral("TABLE talvo_ven.pedido (")}))
            db->Execute(st);
        for (const QString& st :
             statements(QStringLiteral("talvo.sql"), {QStringLiteral("TABLE talvo.clausula_in (")}))
            db->Execute(st);
        // Load 7 of company 1, series "1"; note 3 of another company and series.
        nota(1, 123, 1, "1", "I");
        nota(2, 124, 1, "1", "G");
        nota(3, 1123, 2, "2", "I");
        titulo(10, 2, 500);
        titulo(11, 2, 250);
        titulo(12, 1, 900);
        exec("INSERT INTO talvo_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_nota_saida) "
             "VALUES (1, 7, 2)");
        exec("INSERT INTO talvo_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_nota_saida) "
             "VALUES (2, 7, 1)");
        exec("INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
             "sequencial_produto) VALUES (40, 2, 5)");
        exec("INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
             "sequencial_produto) VALUES (41, 1, 5)");
        exec("INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, distribuido, id_item_saida_produto) "
             "VALUES (1, 1, 40)");
        exec("INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, distribuido, id_item_saida_produto) "
             "VALUES (2, 1, 41)");
        exec("INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao) VALUES (50, 1, 1, 'F')");
        exec("INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao) VALUES (51, 1, 1, 'F')");
        exec("UPDATE talvo_mat.nota_saida SET sequencial_pedido = DECODE(sequencial_nota_saida, 3, 51, 50)");
    }

    static QStringList statements(const QString& file, const QStringList& fragments)
    {
        QFile f(QString::fromStdString(sourceDir()) + QStringLiteral("/database/schema/") + file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        QString text = QString::fromUtf8(f.readAll());
        text.remove(QRegularExpression(QStringLiteral("--[^\n]*")));
        QStringList out;
        for (const QString& st : text.split(u';'))
            for (const QString& frag : fragments)
                if (st.contains(frag)) {
                    out << st.trimmed();
                    break;
                }
        return out;
    }

    void exec(const char* sql) { ListsFixture::exec(QString::fromUtf8(sql)); }

    void nota(int seq, int numero, int empresa, const char* serie, const char* situacao)
    {
        ListsFixture::exec(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, "
                                          "codigo_empresa, serie, situacao, sequencial_romaneio) "
                                          "VALUES (%1, %2, %3, '%4', '%5', 7)")
                               .arg(seq)
                               .arg(numero)
                               .arg(empresa)
                               .arg(QLatin1String(serie), QLatin1String(situacao)));
    }

    void titulo(int seq, int nota, double valor)
    {
        ListsFixture::exec(QStringLiteral("INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, "
                                          "codigo_empresa, sequencial_nota_saida, valor) VALUES (%1, 1, %2, %3)")
                               .arg(seq)
                               .arg(nota)
                               .arg(valor));
        ListsFixture::exec(QStringLiteral("INSERT INTO talvo_fin.relacionamento_titulo_receber "
                                          "(id_relacionamento_titulo_receb, sequencial_titulo_receber, "
                                          "sequencial_nota_saida) VALUES (%1, %1, %2)")
                               .arg(seq)
                               .arg(nota));
    }

    void selecionadas(std::initializer_list<int> keys)
    {
        exec("DELETE FROM talvo.clausula_in WHERE chave = 0");
        for (int k : keys)
            ListsFixture::exec(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (0, %1)").arg(k));
    }

    QString estado()
    {
        return rows(QStringLiteral("SELECT 'N', sequencial_nota_saida, nota_saida, situacao FROM talvo_mat.nota_saida "
                                   "UNION ALL SELECT 'T', sequencial_titulo_receber, sequencial_nota_saida, NULL "
                                   "FROM talvo_fin.titulo_receber "
                                   "UNION ALL SELECT 'R', id_relacionamento_titulo_receb, sequencial_nota_saida, NULL "
                                   "FROM talvo_fin.relacionamento_titulo_receber "
                                   "UNION ALL SELECT 'I', id_item_romaneio, sequencial_nota_saida, NULL "
                                   "FROM talvo_ven.item_romaneio "
                                   "UNION ALL SELECT 'L', id_item_pedido_lote, distribuido, "
                                   "TO_CHAR(id_item_saida_produto) FROM talvo_ven.item_pedido_lote ORDER BY 1, 2"));
    }
};

TEST_F(NotasDoRomaneio, DeletingAMeatPlantNoteTakesItsTitlesItemsAndBatchesInOneTransaction)
{
    excluiNotaComTitulos(*db, 7, 2, true, [this] {
        exec("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 2");
    });
    EXPECT_EQ(estado(), "I|2|1|NULL;L|1|0|NULL;L|2|1|41;N|1|123|I;N|3|1123|I;R|12|1|NULL;T|12|1|NULL");
}

TEST_F(NotasDoRomaneio, AFailedNoteDeleteLeavesTitlesItemsAndBatchesAsTheyWere)
{
    const QString antes = estado();
    for (bool marchant : {false, true}) {
        EXPECT_THROW(excluiNotaComTitulos(*db, 7, 2, marchant, [] { throw std::runtime_error("ORA-02292"); }),
                     std::runtime_error);
        EXPECT_FALSE(db->InTransaction());
        EXPECT_EQ(estado(), antes);
    }
}

TEST_F(NotasDoRomaneio, ReleaseForReprintAddsAThousandAndMakesTheNotePrintable)
{
    selecionadas({1});
    EXPECT_EQ(liberaNotasReimpressao(*db), std::nullopt);
    EXPECT_EQ(rows("SELECT nota_saida, situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"),
              "1123|G");
}

TEST_F(NotasDoRomaneio, ReleaseForReprintIsRefusedWhenTheNewNumberIsTaken)
{
    nota(4, 1124, 1, "1", "I"); // company 1, series 1: 124 + 1000 is taken
    selecionadas({1, 2});
    const QString antes = estado();
    EXPECT_EQ(liberaNotasReimpressao(*db),
              QStringLiteral("A Nota de Saída 124 não pode ser liberada: o número 1124 já pertence a outra nota!"));
    EXPECT_EQ(estado(), antes);
    EXPECT_FALSE(db->InTransaction());
    // Moving both a number and the note that holds its successor is no conflict.
    selecionadas({2, 4});
    EXPECT_EQ(liberaNotasReimpressao(*db), std::nullopt);
    EXPECT_EQ(rows("SELECT nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (2, 4) ORDER BY 1"),
              "1124;2124");
}

TEST_F(NotasDoRomaneio, TwoSessionsAddingAMeatPlantNoteAtOnceGetDifferentNumbers)
{
    db::Database outra;
    outra.SetDatabaseName(QStringLiteral("Outra_Sessao"));
    outra.Params() = db->Params();
    outra.Open();
    // Both adds start before either saves, and both are offered 125.
    const double propostoA = proximoNumeroNota(*db, QStringLiteral("1"));
    const double propostoB = proximoNumeroNota(outra, QStringLiteral("1"));
    EXPECT_EQ(propostoA, 125);
    EXPECT_EQ(propostoB, 125);
    auto grava = [](db::Database& base, double seq, double proposto) {
        db::Transaction t(base);
        const double numero = numeroNotaNaGravacao(base, QStringLiteral("1"), proposto, seq);
        base.Execute(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, "
                                    "codigo_empresa, serie, situacao) VALUES (%1, %2, 1, '1', 'G')")
                         .arg(seq)
                         .arg(numero));
        t.commit();
    };
    grava(outra, 20, propostoB);
    grava(*db, 21, propostoA);
    EXPECT_EQ(rows("SELECT sequencial_nota_saida, nota_saida FROM talvo_mat.nota_saida "
                   "WHERE sequencial_nota_saida IN (20, 21) ORDER BY 1"),
              "20|125;21|126");
    // A series without notes starts at 1, and a free proposal is kept.
    EXPECT_EQ(proximoNumeroNota(*db, QStringLiteral("9")), 1);
    db::Transaction t(*db);
    EXPECT_EQ(numeroNotaNaGravacao(*db, QStringLiteral("9"), 1, 30), 1);
    t.commit();
    outra.Close();
}

struct CasoCancelamento {
    const char* nome;
    Cancelamento c;
    const char* esperado; // note, order, titles and batches afterwards
};

class CancelamentoDeNota : public NotasDoRomaneio, public ::testing::WithParamInterface<CasoCancelamento> {};

TEST_P(CancelamentoDeNota, ChangesTheNoteOrderTitlesAndBatches)
{
    const CasoCancelamento& caso = GetParam();
    cancelaNota(*db, caso.c);
    EXPECT_FALSE(db->InTransaction());
    const QString nota = rows(QStringLiteral("SELECT sequencial_nota_saida, situacao, observacoes_livros_fiscais "
                                             "FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = %1")
                                  .arg(caso.c.sequencialNota));
    const QString pedido = rows(QStringLiteral("SELECT sequencial_pedido, situacao, NVL(reimprimir_nota, 0) "
                                               "FROM talvo_ven.pedido WHERE sequencial_pedido = %1")
                                    .arg(caso.c.sequencialPedido));
    const QString titulos =
        rows(QStringLiteral("SELECT sequencial_titulo_receber FROM talvo_fin.titulo_receber ORDER BY 1"))
            .replace(u';', u',');
    const QString lotes = rows(QStringLiteral("SELECT 'L:' || id_item_pedido_lote, distribuido, "
                                              "TO_CHAR(id_item_saida_produto) FROM talvo_ven.item_pedido_lote "
                                              "ORDER BY 1"));
    EXPECT_EQ(nota + u';' + pedido + QStringLiteral(";T:") + titulos + u';' + lotes, QLatin1String(caso.esperado));
}

INSTANTIATE_TEST_SUITE_P(
    PorRamoERomaneio, CancelamentoDeNota,
    ::testing::Values(
        CasoCancelamento{"meat plant, the order keeps a valid note", {2, 50, "AVARIA", false, "FRIG", "METODO_C", true},
                         "2|C|AVARIA;50|F|0;T:12;L:1|0|NULL;L:2|1|41"},
        CasoCancelamento{"meat plant, new note for reprint keeps the titles", {1, 50, "ERRO", true, "SOAP", "METODO_C", true},
                         "1|C|ERRO;50|F|0;T:10,11,12;L:1|1|40;L:2|1|41"},
        CasoCancelamento{"agribusiness, the order's only note", {3, 51, "X", false, "AGRI", "METODO_C", false},
                         "3|C|X;51|C|0;T:10,11,12;L:1|1|40;L:2|1|41"},
        CasoCancelamento{"other branch, plain load: the order at once", {2, 50, "Y", true, "OUTR", "METODO_C", false},
                         "2|G|Y;50|C|1;T:10,11,12;L:1|1|40;L:2|1|41"}),
    [](const ::testing::TestParamInfo<CasoCancelamento>& i) { return std::to_string(i.index); });

TEST_F(NotasDoRomaneio, AFailedCancellationChangesNothing)
{
    const QString antes = estado();
    exec("DROP TABLE talvo_ven.pedido");
    EXPECT_ANY_THROW(cancelaNota(*db, {3, 51, "MOTIVO", false, "FRIG", "METODO_C", true}));
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(rows("SELECT observacoes_livros_fiscais FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 3"),
              "NULL");
}

TEST(NotaFaturadaRegras, CurrentRowRulesPerBranchAndState)
{
    struct Caso {
        const char* nome;
        LinhaNota linha;
        ContextoRegras ctx;
        // observacao desfazer adiciona liberar cancelar modifica exclui imprimeNota duplicata receituario
        const char* esperado;
    };
    const LinhaNota gerada{"G", "Gerada", 124, 124, 1, "Sim", "V", false};
    const LinhaNota impressa{"I", "Impressa", 123, 124, 1, "Sim", "V", false};
    const LinhaNota cancelada{"C", "Cancelada", 124, 124, 1, "Sim", "V", false};
    ContextoRegras frig;
    frig.ramo = "FRIG";
    frig.permiteCancelar = true;
    ContextoRegras frigBloqueado = frig;
    frigBloqueado.adicionarBloqueado = true;
    ContextoRegras frigControla = frig;
    frigControla.controlaFormulario = 1;
    ContextoRegras agri;
    agri.ramo = "AGRI";
    ContextoRegras outr;
    outr.ramo = "OUTR";
    ContextoRegras marchant = frig;
    marchant.marchantOuDistribuicao = true;
    marchant.distribuido = 0;
    LinhaNota semDireito = gerada;
    semDireito.alterarNotaSaida = 0;
    LinhaNota pedidoComCancelada = gerada;
    pedidoComCancelada.pedidoTemNotaCancelada = true;
    LinhaNota revenda = impressa;
    revenda.operacaoPedido = "R";
    const Caso casos[] = {
        {"FRIG generated, highest", gerada, frig, "1 1 1 0 0 1 1 1 0 0"},
        {"FRIG printed", impressa, frig, "0 0 1 1 1 0 0 1 0 0"},
        {"FRIG printed, form numbers controlled", impressa, frigControla, "0 0 1 1 1 0 0 0 0 0"},
        {"FRIG adding blocked", gerada, frigBloqueado, "1 1 0 0 0 1 1 1 0 0"},
        {"FRIG cancelled", cancelada, frig, "0 1 1 0 0 0 0 0 0 0"},
        {"FRIG without the right to change", semDireito, frig, "1 1 0 0 0 0 0 1 0 0"},
        {"order with a cancelled note", pedidoComCancelada, frig, "1 1 1 0 0 1 0 1 0 0"},
        {"dealer load not distributed", semDireito, marchant, "1 1 0 0 0 0 0 1 0 0"},
        {"AGRI printed", impressa, agri, "0 0 1 0 0 0 0 1 1 1"},
        {"AGRI printed, resale order", revenda, agri, "0 0 1 0 0 0 0 1 1 0"},
        {"AGRI cancelled", cancelada, agri, "0 1 1 0 0 0 0 0 1 0"},
        {"OUTR generated", gerada, outr, "1 1 1 0 0 1 1 1 1 0"},
    };
    for (const Caso& c : casos) {
        const EstadoComandos e = regrasLinhaAtual(c.linha, c.ctx, {});
        const QString obtido = QStringList{QString::number(e.observacao), QString::number(e.desfazer),
                                           QString::number(e.adiciona), QString::number(e.liberar),
                                           QString::number(e.cancelar), QString::number(e.modifica),
                                           QString::number(e.exclui), QString::number(e.imprimeNota),
                                           QString::number(e.imprimeDuplicata), QString::number(e.receituario)}
                                   .join(u' ');
        EXPECT_EQ(obtido, QLatin1String(c.esperado)) << c.nome;
    }
    // The freight button follows the state; the legend says whether bills are missing.
    ContextoRegras frete = frig;
    frete.freteVisivel = true;
    frete.freteSemCtrc = true;
    EXPECT_EQ(regrasLinhaAtual(gerada, frete, {}).legendaFrete, "Gerar CTRC");
    EXPECT_TRUE(regrasLinhaAtual(gerada, frete, {}).frete);
    EXPECT_FALSE(regrasLinhaAtual(cancelada, frete, {}).frete);
    // An empty list prints nothing.
    ContextoRegras vazia = frig;
    vazia.listaVazia = true;
    EXPECT_FALSE(regrasLinhaAtual(gerada, vazia, {}).imprimeNota);
}

TEST(NotaFaturadaRegras, ElectronicRunsTakeAtMostTwoHundredKeys)
{
    QList<int> ids;
    for (int i = 1; i <= 450; ++i)
        ids << i;
    const QList<LoteNFe> lotes = lotesNFe(ids, 1001);
    ASSERT_EQ(lotes.size(), 3);
    EXPECT_EQ(lotes[0].ids.size(), 200);
    EXPECT_EQ(lotes[1].ids.first(), 201);
    EXPECT_EQ(lotes[2].ids.size(), 50);
    EXPECT_EQ(lotes[2].ids.last(), 450);
    EXPECT_EQ(lotes[0].nfini, 1001);
    EXPECT_EQ(lotes[1].nfini, 1201);
    EXPECT_EQ(lotes[2].nfini, 1401);
    EXPECT_EQ(lotesNFe(ids.mid(0, 200), -1.0).size(), 1);
    EXPECT_EQ(lotesNFe(ids, -1.0)[1].nfini, -1.0);
    EXPECT_TRUE(lotesNFe({}, -1.0).isEmpty());
}

TEST(NotaFaturadaRegras, FixedWidthCells)
{
    EXPECT_EQ(RetRec("123", 6), "   123");
    EXPECT_EQ(RetRec("1234567", 6), "1234567");
    EXPECT_EQ(RetZero("45", 5), "00045");
    EXPECT_EQ(RetZero("456789", 5), "456789");
    EXPECT_EQ(RetSpace("ABCDEFG", 3), "ABC");
    EXPECT_EQ(RetSpace("AB", 4), "AB  ");
    EXPECT_EQ(RetSpace("AB", 0), "");
    EXPECT_EQ(RetRec("ção", 5), "  ção");
}

} // namespace
} // namespace talvo::test
