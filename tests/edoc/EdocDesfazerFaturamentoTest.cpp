// Undoing a load list's invoicing: the checks of the selection, one transaction per row,
// the reclassification notice before the package, and the retained-ICMS reversal.

#include "edoc/U_eDocRomaneio.h"
#include "edoc/native/U_eDoc_Nativo_Desfazer.h"
#include "platform/ui/Guard.h"
#include "integrations/webhook/IReclassificacao.h"
#include "tests/edoc/EdocDialogFixture.h"

using namespace talvo;
using namespace talvo::edoc;

namespace {

// Writes each notice as one string, "id/op/tipo/json", into a list borrowed from the fixture. The
// reply is its own copy. "OK" lets the undo continue, and another text makes it fail.
struct WebhookGravado : integrations::IReclassificacao {
    QStringList* chamadas;
    QString resposta;
    WebhookGravado(QStringList* c, QString r) : chamadas(c), resposta(std::move(r)) {}
    QString Post_Reclassificacao(const QString& id, const QString& op, const QString& tipo, const QString& json) override
    {
        *chamadas << id + QLatin1Char('/') + op + QLatin1Char('/') + tipo + QLatin1Char('/') + json;
        return resposta;
    }
};

// Two load lists with three orders give one row that can be undone, one that the package refuses
// and one in another list, so a test can see where a run stopped.
class Desfazer : public test::EdocDialogFixture {
protected:
    void SetUp() override
    {
        EdocDialogFixture::SetUp();
        // Load list 700: order 71 invoiced by note 7101 (with retained-ICMS rows), order 72 by
        // note 7201, printed, which the package refuses. Load list 701 keeps its own order 73.
        for (const char* s : {
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_romaneio) VALUES (71, 1, 1, 'F', 700)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_romaneio) VALUES (72, 1, 1, 'F', 700)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_romaneio) VALUES (73, 1, 1, 'F', 701)",
                 "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido, sequencial_romaneio, situacao) VALUES (7101, 1, 7101, 71, 700, 'G')",
                 "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido, sequencial_romaneio, situacao) VALUES (7201, 1, 7201, 72, 700, 'I')",
                 "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido, sequencial_romaneio, situacao) VALUES (7301, 1, 7301, 73, 701, 'G')",
                 // the incoming note's row gets the 4 units back; another material's row stays
                 "INSERT INTO talvo_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_entrada, codigo_material, sequencial_nota_saida, unidades_utilizadas, unidades_disponiveis) VALUES (1, 50, 9, NULL, 0, 6)",
                 "INSERT INTO talvo_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_entrada, codigo_material, sequencial_nota_saida, unidades_utilizadas, unidades_disponiveis) VALUES (2, 50, 8, NULL, 0, 6)",
                 "INSERT INTO talvo_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_entrada, codigo_material, sequencial_nota_saida, unidades_utilizadas, unidades_disponiveis) VALUES (3, 50, 9, 7101, 4, 0)",
                 "INSERT INTO talvo_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_entrada, codigo_material, sequencial_nota_saida, unidades_utilizadas, unidades_disponiveis) VALUES (4, 50, 8, 7301, 2, 0)",
             })
            executa(QString::fromUtf8(s));
    }

    // Builds a selected row in typing. The same number serves as note id and as outgoing note,
    // which matches the rows inserted above, where both are 7101, for instance.
    static LinhaFaturamento linha(double nota, double romaneio, double pedido, bool reentrega = false)
    {
        LinhaFaturamento l;
        l.idNotaFiscal = nota;
        l.sequencialNotaSaida = nota;
        l.sequencialRomaneio = romaneio;
        l.sequencialPedido = pedido;
        l.situacao = QStringLiteral("D");
        l.reentrega = reentrega;
        return l;
    }

    // The defaults describe a registered service that accepts the notice. The factories keep
    // pointers into the fixture, so the returned object must not outlive the test.
    DesfazerFaturamento desfazer(QString resposta = QStringLiteral("OK"), bool registrado = true)
    {
        DesfazerFaturamento d;
        d.recursoReclassificacao = [registrado] { return registrado; };
        // The reply is captured by value because the factory is called after this method has
        // returned.
        d.criarReclassificacao = [this, resposta] { return std::make_unique<WebhookGravado>(&chamadas, resposta); };
        return d;
    }

    // Makes load list 700 one whose undo is told to the webhook service.
    void comReclassificacao()
    {
        // The rows form one chain: item type '04', material 9, product 90, account entry 900, item
        // 711 of order 71 and its lot. Order 71 belongs to load list 700, so 701 stays without
        // reclassification.
        for (const char* s : {
                 "INSERT INTO talvo_fis.tipo_item_efd (id_tipo_item_efd, codigo, descricao) VALUES (1, '04', 'Produto Acabado')",
                 "INSERT INTO talvo_mat.material (codigo_material, id_tipo_item_efd) VALUES (9, 1)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material) VALUES (90, 'P90', 9)",
                 "INSERT INTO talvo_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto) VALUES (900, 90)",
                 "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, seq_conta_corrente_entrada) VALUES (711, 71, 90, 900)",
                 "INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_pedido, lote) VALUES (1, 711, 71, 'L1')",
             })
            executa(QString::fromUtf8(s));
    }

    // Zero means that the order's invoicing was undone, since the package removes the outgoing
    // note.
    int notas(int pedido) { return valor(QStringLiteral("SELECT COUNT(*) FROM talvo_mat.nota_saida WHERE sequencial_pedido = %1").arg(pedido)).toInt(); }
    // 'F' while the order is invoiced, 'A' once the undo has gone through.
    QString situacaoPedido(int pedido)
    {
        return valor(QStringLiteral("SELECT situacao FROM talvo_ven.pedido WHERE sequencial_pedido = %1").arg(pedido)).toString();
    }

    QStringList chamadas;
};

} // namespace

TEST_F(Desfazer, SelectionChecksByTab)
{
    // Despite its name it builds rows of whatever situation is given, 'D' included. The two flags
    // stand for the exceptions that let a row pass outside typing.
    auto naoDigitacao = [](QString situacao, bool reentrega = false, bool importado = false) {
        LinhaFaturamento l;
        l.situacao = std::move(situacao);
        l.reentrega = reentrega;
        l.cteImportadoTerceiro = importado;
        return l;
    };
    // These three take the place of the database reading. Zero means no invoiced order, a non-zero
    // number such as 12 means there is one, and the last one fails.
    const auto semFaturamento = [](const LinhaFaturamento&) { return 0.0; };
    const auto faturado = [](const LinhaFaturamento&) { return 12.0; };
    const auto falha = [](const LinhaFaturamento&) -> double { throw std::runtime_error("ORA-00942"); };
    struct Caso {
        const char* nome;
        std::vector<LinhaFaturamento> selecao;
        AbaFaturamento aba;
        std::function<double(const LinhaFaturamento&)> pedido;
        // Empty when the selection may be undone, otherwise the message to show.
        QString esperado;
    };
    const std::vector<Caso> casos{
        {"empty, NF-e", {}, AbaFaturamento::NFe, semFaturamento, QStringLiteral("Selecione uma nota para prosseguir!")},
        {"empty, CT-e", {}, AbaFaturamento::CTe, semFaturamento, QStringLiteral("Selecione um CTe para prosseguir!")},
        {"empty, MDF-e", {}, AbaFaturamento::MDFe, semFaturamento, QStringLiteral("Selecione um MDFe para processeguir!")},
        {"typing only", {naoDigitacao("D"), naoDigitacao("D")}, AbaFaturamento::NFe, semFaturamento, QString()},
        {"one authorised", {naoDigitacao("D"), naoDigitacao("A")}, AbaFaturamento::NFe, semFaturamento,
         QStringLiteral("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!")},
        {"authorised, CT-e tab", {naoDigitacao("A")}, AbaFaturamento::CTe, semFaturamento,
         QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!")},
        {"authorised, MDF-e tab", {naoDigitacao("A")}, AbaFaturamento::MDFe, semFaturamento,
         QStringLiteral("Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!")},
        {"authorised but its order invoiced", {naoDigitacao("A")}, AbaFaturamento::NFe, faturado, QString()},
        {"processing re-delivery", {naoDigitacao("P", true)}, AbaFaturamento::NFe, semFaturamento, QString()},
        {"imported CT-e", {naoDigitacao("A", false, true)}, AbaFaturamento::CTe, semFaturamento, QString()},
        {"a failing read counts as not invoiced", {naoDigitacao("A")}, AbaFaturamento::NFe, falha,
         QStringLiteral("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!")},
    };
    // One row that is neither in typing nor covered by an exception is enough to refuse the whole
    // selection. The tab changes the wording; the case name identifies a failure.
    for (const auto& c : casos)
        EXPECT_EQ(verificaSelecaoFaturamento(c.selecao, c.aba, c.pedido), c.esperado) << c.nome;

    // From here on the real reading is tested. 7101 now names order 71 as invoiced, while 7301 has
    // no value in that column and must give 0.
    executa(QStringLiteral("UPDATE talvo_mat.nota_saida SET sequencial_pedido_faturado = 71 WHERE sequencial_nota_saida = 7101"));
    EXPECT_EQ(pedidoFaturadoNota(linha(7101, 700, 71)), 71);
    EXPECT_EQ(pedidoFaturadoNota(linha(7301, 701, 73)), 0);
}

TEST_F(Desfazer, EachRowInItsOwnTransaction)
{
    auto d = desfazer();
    try {
        // The package refuses the middle row because its note is printed. The exception ends the
        // run, so the third row is not tried.
        d.executar({linha(7101, 700, 71), linha(7201, 700, 72), linha(7301, 701, 73)});
        FAIL() << "the printed note was undone";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("o pedido possui nota impressa"), std::string::npos) << e.what();
    }
    // the first row stays undone, with its retained-ICMS units given back; the second and
    // the third are untouched
    EXPECT_EQ(notas(71), 0);
    EXPECT_EQ(situacaoPedido(71), QStringLiteral("A"));
    EXPECT_EQ(notas(72), 1);
    EXPECT_EQ(situacaoPedido(72), QStringLiteral("F"));
    EXPECT_EQ(notas(73), 1);
    auto c = consulta(QStringLiteral("SELECT id_controle_icmsst_retido, unidades_disponiveis FROM talvo_ven.controle_icmsst_retido "
                                     "ORDER BY id_controle_icmsst_retido"));
    std::vector<std::pair<int, double>> linhas;
    for (; !c->Eof(); c->Next())
        linhas.emplace_back(c->Fields()[0]->AsInteger(), c->Fields()[1]->AsFloat());
    // Row 1 goes from 6 to 10 with the 4 units that note 7101 had used, and row 3, which recorded
    // that use, is gone. Row 2 is for another material, and row 4 belongs to the untouched 7301.
    EXPECT_EQ(linhas, (std::vector<std::pair<int, double>>{{1, 10}, {2, 6}, {4, 0}}));
    // The refused row's transaction must be closed too, or the next statement on this connection
    // would join it.
    EXPECT_FALSE(db->InTransaction());
    // no row of the list has reclassified items: the service is never called
    EXPECT_TRUE(chamadas.isEmpty());
}

TEST_F(Desfazer, ReDeliveryKeepsItsRetainedIcms)
{
    auto d = desfazer();
    // The last argument marks the row as a re-delivery. The outgoing note still goes, but its
    // control row 4 has to stay.
    d.executar({linha(7301, 701, 73, true)});
    EXPECT_EQ(notas(73), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo_ven.controle_icmsst_retido WHERE sequencial_nota_saida = 7301")).toInt(), 1);
}

TEST_F(Desfazer, ReclassificationNoticeComesFirst)
{
    comReclassificacao();
    // The answer depends on the data of the load list alone; no service is involved yet.
    EXPECT_TRUE(RomaneioPossuiReclassificacao(700));
    EXPECT_FALSE(RomaneioPossuiReclassificacao(701));

    {
        auto d = desfazer(QStringLiteral("OK"), false);
        d.executar({linha(7301, 701, 73)});
        EXPECT_TRUE(chamadas.isEmpty()) << "not registered";
    }
    {
        // A reply other than "OK" becomes an exception that carries the service's text after a
        // fixed introduction.
        auto d = desfazer(QStringLiteral("Servico fora do ar"));
        try {
            d.executar({linha(7101, 700, 71)});
            FAIL() << "a refused notice let the undo go on";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Erro ao comunicar com o WebHooks \rServico fora do ar"));
        }
        // The note is still there, which proves the order: the service is told first, and the
        // package runs only if it agrees. Reversed, a refused notice would leave an undone note
        // the service knows nothing about.
        EXPECT_EQ(notas(71), 1);
        // Load list 700, operation D, type FAT and N as the content.
        EXPECT_EQ(chamadas, (QStringList{QStringLiteral("700/D/FAT/N")}));
    }
    // Drops the refused attempt's entry, so that the next check counts only the second notice.
    chamadas.clear();
    auto d = desfazer();
    d.executar({linha(7101, 700, 71)});
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("700/D/FAT/N")}));
    EXPECT_EQ(notas(71), 0);
}

TEST_F(Desfazer, MdfeCompanyAndModel)
{
    // No model stored: the reading has to supply 58. The second row has 59 and must keep it.
    executa(QStringLiteral("INSERT INTO talvo_fis.mdfe (id_mdfe, codigo_empresa, modelo_codigo_documento) VALUES (1, 2, NULL)"));
    executa(QStringLiteral("INSERT INTO talvo_fis.mdfe (id_mdfe, codigo_empresa, modelo_codigo_documento) VALUES (2, 1, '59')"));
    struct Caso {
        double id;
        bool existe;
        double empresa;
        QString modelo;
    };
    for (const Caso& c : {Caso{1, true, 2, QStringLiteral("58")}, Caso{2, true, 1, QStringLiteral("59")}, Caso{3, false, 0, QString()}}) {
        // Starting values that no case expects. They show that both outputs are written even for
        // id 3, which does not exist and must give 0 and an empty model.
        double empresa = -1;
        QString modelo = QStringLiteral("x");
        EXPECT_EQ(DadosMDFe(c.id, empresa, modelo), c.existe);
        EXPECT_EQ(empresa, c.empresa);
        EXPECT_EQ(modelo, c.modelo);
    }
}

// The native window's undo: each note gives back what its own control rows used, measured
// against the other outgoing notes of the same incoming note, in the note's transaction.
TEST_F(Desfazer, TheNativeUndoGivesBackPerNoteAndStopsAtAClosedRemittance)
{
    // Incoming note 50 brought in 10 units each of materials 9 and 8. The native undo starts from
    // these quantities, while the other one adds the used units back to the free row.
    for (const char* sql : {
             "INSERT INTO talvo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade) VALUES (1, 50, 9, 10)",
             "INSERT INTO talvo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade) VALUES (2, 50, 8, 10)",
             // another outgoing note used 3 units of material 9
             "INSERT INTO talvo_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_entrada, codigo_material, sequencial_nota_saida, unidades_utilizadas, unidades_disponiveis) VALUES (5, 50, 9, 7102, 3, 0)",
             // order 74 of load list 701, invoiced by note 7401 without control rows
             "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_romaneio) VALUES (74, 1, 1, 'F', 701)",
             "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido, sequencial_romaneio, situacao) VALUES (7401, 1, 7401, 74, 701, 'G')",
         })
        executa(QString::fromUtf8(sql));
    // Builds a row with the remittance fields left at their defaults, so only a test that sets
    // them runs into the closed-remittance check.
    auto linhaNativa = [](double romaneio, double pedido, double nota) {
        nativo::LinhaDesfazer l;
        l.sequencialRomaneio = romaneio;
        l.sequencialPedido = pedido;
        l.sequencialNotaSaida = nota;
        return l;
    };
    // Id and available units of the control rows still present, in id order, so a deleted row
    // shows up as a gap.
    auto controles = [this] {
        auto c = consulta(QStringLiteral("SELECT id_controle_icmsst_retido, unidades_disponiveis FROM talvo_ven.controle_icmsst_retido "
                                         "ORDER BY id_controle_icmsst_retido"));
        std::vector<std::pair<int, double>> r;
        for (; !c->Eof(); c->Next())
            r.emplace_back(c->Fields()[0]->AsInteger(), c->Fields()[1]->AsFloat());
        return r;
    };
    QStringList avisos;
    // Works on the fixture's connection without owning it, which lets the test look at the
    // transaction state afterwards.
    nativo::DesfazerFaturamentoNativo d(db.get());
    d.avisar = [&avisos](const QString& t) { avisos << t; };
    d.enviarReclassificacao = [this](const QString& romaneio, const QString& op) { chamadas << romaneio + QLatin1Char('/') + op; };

    // A closed remittance on account and order: nothing is undone.
    nativo::LinhaDesfazer fechada = linhaNativa(700, 71, 7101);
    // These three values together make up the closed remittance that blocks the undo.
    fechada.exigirChaveAdquirente = 1;
    fechada.remessaFechada = true;
    fechada.notaRemessaReferenciada = 1;
    // The reason is given through avisar before the abort, and the exception itself carries no
    // message for the user. The checks below show that it comes before the notice, the package and
    // the transaction.
    EXPECT_THROW(d.executar({fechada}), ui::SilentAbort);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Atenção! Este Romaneio possui Remessa por Conta e Ordem fechada.\r"
                                                 "É necessário \"desfazer o fechamento\" da Remessa por Conta e Ordem desse romaneio "
                                                 "para cancelar o faturamento.")});
    EXPECT_EQ(notas(71), 1);
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_FALSE(db->InTransaction());

    // The second of three fails: the first stays undone with its rows; the third is untouched.
    try {
        // The same object goes on after the abort; the refused run left nothing behind that blocks
        // this one.
        d.executar({linhaNativa(700, 71, 7101), linhaNativa(700, 72, 7201), linhaNativa(701, 73, 7301)});
        FAIL() << "the printed note was undone";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("o pedido possui nota impressa"), std::string::npos) << e.what();
    }
    EXPECT_EQ(notas(71), 0);
    EXPECT_EQ(notas(72), 1);
    EXPECT_EQ(notas(73), 1);
    // row 5 (the other note's) gets the incoming 10 less its own 3; rows 1 and 2 of no note stay
    EXPECT_EQ(controles(), (std::vector<std::pair<int, double>>{{1, 6}, {2, 6}, {4, 0}, {5, 7}}));
    // One notice per note tried, sent before the package runs. The second is for 7201, which was
    // then refused, and the third row sent none.
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("700/D"), QStringLiteral("700/D")}));
    EXPECT_FALSE(db->InTransaction());

    // The later note's own control rows go with it, though the first note of the run had none.
    d.executar({linhaNativa(701, 74, 7401), linhaNativa(701, 73, 7301)});
    EXPECT_EQ(notas(74), 0);
    EXPECT_EQ(notas(73), 0);
    // Only row 4 is missing now. Material 8 has no other outgoing note to recalculate, so row 2
    // keeps its 6.
    EXPECT_EQ(controles(), (std::vector<std::pair<int, double>>{{1, 6}, {2, 6}, {5, 7}}));
}
