// The EPEC list: which notes it lists and marks, the marks on a filtered grid, what a
// run hands the resolving window, the counter, and the regeneration block with the
// replication mode switched off again whatever happens.

#include "edoc/U_eDocContingenciaEPEC.h"
#include "tests/edoc/EdocDialogFixture.h"

#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/Controls.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/oracle/Engine.h"
#include "platform/oracle/Registry.h"

#include <QLabel>
#include <QTextEdit>

using namespace talvo;
using namespace talvo::edoc;

namespace {

// The resolving window: what it was given and its own log.
class ResolvedorGravado : public IResolvedorNFe {
public:
    // Lists the notes under key 1. This class never opens or refreshes it, so what it finds here
    // depends on what the window did with the query obtained from selecaoNFe().
    std::unique_ptr<db::Query> selecao;
    QTextEdit log;
    std::vector<int> percorridas;
    std::vector<int> selecionadas;
    QStringList contadores;
    // Borrowed label of the window, set once the window exists. It must be set before a list with
    // rows is resolved, since each row reads its text.
    QLabel* contador = nullptr;
    int chamadas = 0;

    // Walks the two inputs differently: the selection is rewound first, while the list is read
    // from wherever its cursor stands. The window therefore has to hand the list over on its first
    // row, or the expected ids would lack the leading notes.
    void resolverNFeFacade(db::Query* lista) override
    {
        ++chamadas;
        for (selecao->First(); !selecao->Eof(); selecao->Next())
            selecionadas.push_back(selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger());
        while (!lista->Eof()) {
            percorridas.push_back(lista->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger());
            // Read before moving on, so the text belongs to the current row. Nothing here writes
            // to the label; the window has to keep it in step with the cursor.
            contadores << contador->text();
            lista->Next();
        }
        // Left in this object's own log, so that a test can see whether the window carries the
        // text over to its progress box.
        log.setPlainText(QStringLiteral("NFe: 702 : Autorizado o uso da NF-e"));
    }
    db::Query* selecaoNFe() override { return selecao.get(); }
    QTextEdit* progressoNFe() override { return &log; }
};

// Adds an SQL function that returns 1 while the calling session is in replication mode and 0
// otherwise. The tests can then ask for the mode through an ordinary SELECT on their connection.
void registrarFuncaoDeTeste()
{
    oracle::Registry::instance().addFunction(
        "TALVO.TESTE_MODO_REPLICACAO",
        [](oracle::CallContext& c, const QVariantList&) -> QVariant { return c.session.replicationMode ? 1 : 0; });
}

// Builds six notes that differ in situation, emission form and origin, then opens the window on
// them. The window is real; the resolver behind it is the recording one.
class ContingenciaEpec : public test::EdocDialogFixture {
protected:
    void SetUp() override
    {
        EdocDialogFixture::SetUp();
        registrarFuncaoDeTeste();
        // Only note 702 points to this model, and its row must show code 65. The others have no
        // model, which the list shows as 55 for note 701.
        executa(QStringLiteral("INSERT INTO talvo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (7, '65')"));
        executa(QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (50, 500, 'Frigorífico Destino')"));
        // id, number, situation, emission form, model, origin, source note
        const struct {
            int id, numero;
            const char* situacao;
            int forma;
            // Goes into the INSERT without quotes, so "NULL" becomes a real null and "7" a number.
            // The situation, form and origin are quoted there.
            const char* modelo;
            const char* origem;
            // The source note's number. Which table it refers to depends on the origin, so the
            // same number can exist on both the outgoing and the incoming side.
            int sequencial;
        } notas[] = {
            {701, 30, "R", 4, "NULL", "F", 901},  // rejected: listed, marked
            {702, 10, "P", 4, "7", "ES", 902},    // processing: listed, marked
            {703, 20, "A", 4, "NULL", "F", 903},  // authorised: only after a run
            {704, 40, "D", 4, "NULL", "F", 904},  // typing: not listed
            {705, 50, "R", 1, "NULL", "F", 905},  // rejected, normal form: not listed
            {706, 60, "P", 4, "NULL", "DE", 906}, // processing: listed
        };
        // arg() fills the lowest remaining marker, so the chain follows the numbering and not the
        // order in the text: the origin is %6 although it stands third. %1 occurs twice, which
        // gives note 701 the access key 3526701.
        for (const auto& n : notas)
            executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota,"
                                   " tipo_documento, especie, serie, numero_documento, situacao, forma_emissao,"
                                   " id_modelo_documento_efd, id_entidade_dest, nome_dest, valor_total, chave_acesso)"
                                   " VALUES (%1, 1, '%6', %7, 1, 'NFE', '1', %2, '%3', '%4', %5, 50, 'Frigorífico Destino',"
                                   " 100, '3526' || '%1')")
                        .arg(n.id)
                        .arg(n.numero)
                        .arg(QString::fromLatin1(n.situacao))
                        .arg(n.forma)
                        .arg(QString::fromLatin1(n.modelo))
                        .arg(QString::fromLatin1(n.origem))
                        .arg(n.sequencial));
        executa(QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Matriz')"));
        // The value 'N' is what the window must pass on when it asks for a resolver.
        executa(QStringLiteral("INSERT INTO talvo_nfe.parametros (codigo_empresa, mensageiro) VALUES (1, 'N')"));
        // The sources: 901 has two outgoing items, 902 one incoming item; an item of
        // another note stays out.
        executa(QStringLiteral("INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento) VALUES (1, '12', 'PICANHA')"));
        executa(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, valor_total) VALUES (901, 1, 100)"));
        executa(QStringLiteral("INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, valor_total) VALUES (902, 1, 100)"));
        executa(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, valor_total) VALUES (906, 1, 100)"));
        executa(QStringLiteral("INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto) VALUES (91, 901, 1)"));
        executa(QStringLiteral("INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto) VALUES (92, 901, 1)"));
        // Outgoing side of number 902, while note 702 comes from the incoming side with one item.
        // Adding up both sides would give it two lines instead of one.
        executa(QStringLiteral("INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto) VALUES (93, 902, 1)"));
        executa(QStringLiteral("INSERT INTO talvo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada) VALUES (81, 902)"));
        // Note 706 gets its line by way of a return: outgoing note 906 leads to return 61, that
        // one to incoming note 62, and both to item 71.
        executa(QStringLiteral("INSERT INTO talvo_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida) VALUES (61, 906)"));
        executa(QStringLiteral("INSERT INTO talvo_mat.entrada_nota_devolucao (sequencial_nota_devolucao, sequencial_nota_entrada) VALUES (61, 62)"));
        executa(QStringLiteral("INSERT INTO talvo_pec.item_nota_devolucao (id_item, sequencial_nota_devolucao, sequencial_nota_entrada)"
                               " VALUES (71, 61, 62)"));

        resolvedor.selecao = consulta(QStringLiteral("SELECT id_nota_fiscal FROM talvo_nfe.nota_fiscal"
                                                     " WHERE id_nota_fiscal IN (SELECT numero FROM talvo.clausula_in WHERE chave = 1)"
                                                     " ORDER BY id_nota_fiscal"));
        janela = std::make_unique<TF_eDocContingenciaEPEC>();
        // Hands out the address of a fixture member, so the window must not delete it. Each
        // request is noted with the value it came with.
        janela->resolvedor = [this](const QString& mensageiro) {
            mensageiros << mensageiro;
            return &resolvedor;
        };
        resolvedor.contador = janela->lblTransmQTD;
        // Runs last because the list is read here; rows inserted later would need another reading.
        janela->reabrir();
    }

    // id -> sel of the list's rows, in its order.
    std::vector<std::pair<int, int>> linhas()
    {
        std::vector<std::pair<int, int>> r;
        db::Query* q = janela->Q_Nota;
        for (q->First(); !q->Eof(); q->Next())
            r.emplace_back(q->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger(),
                           q->FieldByName(QStringLiteral("SEL"))->AsInteger());
        return r;
    }

    // Reads the clause table with a query of its own, so the window's cursor stays put. Key 1
    // holds the notes handed to the resolver, key 2 those already handled by this list.
    std::vector<int> chave(int k)
    {
        std::vector<int> r;
        auto q = consulta(QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = %1 ORDER BY numero").arg(k));
        for (; !q->Eof(); q->Next())
            r.push_back(q->Fields()[0]->AsInteger());
        return r;
    }

    ResolvedorGravado resolvedor;
    QStringList mensageiros;
    // Declared after the resolver, so it is destroyed before the object it points to.
    std::unique_ptr<TF_eDocContingenciaEPEC> janela;
};

using Linhas = std::vector<std::pair<int, int>>;

TEST_F(ContingenciaEpec, ListaAsNotasEpecEmProcessamentoOuRejeitadasMarcadas)
{
    // The order follows the document number and not the id: 10 for 702, 30 for 701 and 60 for 706.
    EXPECT_EQ(linhas(), (Linhas{{702, 1}, {701, 1}, {706, 1}}));
    db::Query* q = janela->Q_Nota;
    q->First();
    EXPECT_EQ(q->FieldByName(QStringLiteral("MODELO"))->AsString(), QStringLiteral("65"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("CODIGO_ENTIDADE_DEST"))->AsInteger(), 500);
    EXPECT_EQ(q->FieldByName(QStringLiteral("SITUACAO_NOTA"))->AsString(), QStringLiteral("Processamento"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("MODO"))->AsString(), QStringLiteral("EPEC"));
    q->Next();
    EXPECT_EQ(q->FieldByName(QStringLiteral("MODELO"))->AsString(), QStringLiteral("55"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("SITUACAO_NOTA"))->AsString(), QStringLiteral("Rejeitada"));
    EXPECT_EQ(janela->lblTransmQTD->text(), QStringLiteral("0 / 3"));
    EXPECT_EQ(janela->lblAutorizadosQTD->text(), QStringLiteral("0"));
    // Counts what is listed and not authorised, notes still in processing included: two in
    // processing and one rejected make 3.
    EXPECT_EQ(janela->lblErrosQTD->text(), QStringLiteral("3"));
    EXPECT_FALSE(janela->B_Novo->Visible());
    EXPECT_FALSE(janela->B_Sair->Visible());
    EXPECT_EQ(janela->B_Grava->Caption(), QStringLiteral("&Transmitir"));
}

TEST_F(ContingenciaEpec, MarcasDaGradeFiltradaSoMudamAsLinhasVisiveis)
{
    // The argument picks the action: 0 unmarks, 1 marks and 2 inverts each row.
    janela->marcaNotas(0);
    EXPECT_EQ(linhas(), (Linhas{{702, 0}, {701, 0}, {706, 0}}));
    janela->marcaNotas(1);
    EXPECT_EQ(linhas(), (Linhas{{702, 1}, {701, 1}, {706, 1}}));

    janela->Q_Nota->SetFilter(QStringLiteral("SITUACAO = 'P'"));
    janela->Q_Nota->SetFiltered(true);
    EXPECT_EQ(janela->cxGridNFeTB->RowCount(), 2);
    // Inverts under the filter, which shows 702 and 706. Both go from 1 to 0, while the hidden 701
    // must keep its 1.
    janela->marcaNotas(2);
    janela->Q_Nota->SetFiltered(false);
    EXPECT_EQ(linhas(), (Linhas{{702, 0}, {701, 1}, {706, 0}}));
    janela->marcaNotas(2);
    EXPECT_EQ(linhas(), (Linhas{{702, 1}, {701, 0}, {706, 1}}));
}

TEST_F(ContingenciaEpec, TransmitirEntregaAListaInteiraEASelecaoDasMarcadas)
{
    // All rows start marked, so inverting clears them. The steps below then mark the second row,
    // which is 701 in number order.
    janela->marcaNotas(2);
    janela->Q_Nota->First();
    janela->Q_Nota->Next();
    janela->Q_Nota->Edit();
    janela->Q_Nota->FieldByName(QStringLiteral("SEL"))->SetAsInteger(1); // 701 only
    janela->Q_Nota->Post();
    executa(QStringLiteral("BEGIN talvo.pkg_rpl.enable_replication_mode; END;"));
    executa(QStringLiteral("BEGIN talvo.pkg_rpl.disable_replication_mode; END;"));

    janela->B_Grava->Click();

    EXPECT_EQ(mensageiros, QStringList{QStringLiteral("N")});
    EXPECT_EQ(resolvedor.chamadas, 1);
    // The resolver gets two different sets: the marked notes through key 1 and, as the next check
    // shows, the complete list.
    EXPECT_EQ(resolvedor.selecionadas, (std::vector<int>{701}));
    // The unmarked notes are resolved too.
    EXPECT_EQ(resolvedor.percorridas, (std::vector<int>{702, 701, 706}));
    EXPECT_EQ(resolvedor.contadores, (QStringList{QStringLiteral("1 / 3"), QStringLiteral("2 / 3"), QStringLiteral("3 / 3")}));
    EXPECT_EQ(janela->lblTransmQTD->text(), QStringLiteral("3 / 3"));
    EXPECT_EQ(chave(1), (std::vector<int>{701}));
    EXPECT_EQ(chave(2), (std::vector<int>{701}));
    // This button sends without regenerating, so no item lines are written.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo_nfe.item_nota")).toInt(), 0);
    // The resolver's log is taken over and the closing line is added after it.
    EXPECT_EQ(janela->RichProgresso->toPlainText(),
              QStringLiteral("NFe: 702 : Autorizado o uso da NF-e\nProcesso Concluído"));
    EXPECT_FALSE(janela->vEnviandoSefaz);
    EXPECT_TRUE(janela->B_Grava->Enabled());
    EXPECT_TRUE(janela->b_Resolver->Enabled());

    // Authorised meanwhile: still listed through key 2, unmarked; the note that was not
    // marked and left processing is gone.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (701, 702)"));
    janela->b_localiza->Click();
    // 701 is authorised but was handled, so key 2 keeps it. 702 is authorised as well, but was not
    // marked and has no entry there. 706 is still in processing and comes back marked.
    EXPECT_EQ(linhas(), (Linhas{{701, 0}, {706, 1}}));
    // Three were sent, but the list now holds two.
    EXPECT_EQ(janela->lblTransmQTD->text(), QStringLiteral("2 / 2"));
    EXPECT_EQ(janela->lblAutorizadosQTD->text(), QStringLiteral("1"));
    EXPECT_EQ(janela->lblErrosQTD->text(), QStringLiteral("1"));

    // A new list starts with key 2 empty.
    TF_eDocContingenciaEPEC outra;
    outra.reabrir();
    // Just 706 is left: once key 2 is empty, the authorised 701 no longer qualifies either.
    EXPECT_EQ(outra.Q_Nota->RecordCount(), 1);
}

TEST_F(ContingenciaEpec, TransmitirSemMarcadasAindaChamaOResolve)
{
    // Leftovers under keys 1 and 10. The run has to clear both, or 705 would reach the resolver as
    // a selected note.
    frame::InsereClausulaIn(1, 705);
    frame::InsereClausulaIn(10, 705);
    janela->marcaNotas(0);
    janela->SpeedButton1->Click(); // "&Grava" runs the same
    EXPECT_TRUE(chave(1).empty());
    EXPECT_TRUE(chave(10).empty());
    // An empty selection does not end the run early: the resolver is called and walks the whole
    // list.
    EXPECT_EQ(resolvedor.chamadas, 1);
    EXPECT_TRUE(resolvedor.selecionadas.empty());
    EXPECT_EQ(resolvedor.percorridas, (std::vector<int>{702, 701, 706}));
}

TEST_F(ContingenciaEpec, ResolverRegeneraAsMarcadasPorOrigemEDesligaAReplicacao)
{
    // Regenerates the marked notes and then resolves, where the transmit button only resolves.
    janela->b_Resolver->Click();
    // Each marked note has its lines again, from the items of its own origin.
    auto q = consulta(QStringLiteral("SELECT id_nota_fiscal, COUNT(*) FROM talvo_nfe.item_nota GROUP BY id_nota_fiscal ORDER BY 1"));
    QStringList porNota;
    for (; !q->Eof(); q->Next())
        porNota << q->Fields()[0]->AsString() + u':' + q->Fields()[1]->AsString();
    // 701 takes outgoing items 91 and 92, 702 takes incoming item 81, and 706 takes the returned
    // item 71.
    EXPECT_EQ(porNota, (QStringList{QStringLiteral("701:2"), QStringLiteral("702:1"), QStringLiteral("706:1")}));
    EXPECT_EQ(valor(QStringLiteral("SELECT talvo.teste_modo_replicacao FROM dual")).toInt(), 0);
    EXPECT_EQ(resolvedor.chamadas, 1);
    EXPECT_EQ(chave(2), (std::vector<int>{701, 702, 706}));
}

TEST_F(ContingenciaEpec, FalhaDaRegeneracaoParaNaNotaComAReplicacaoDesligada)
{
    // Takes away the source of 701. In list order 702 comes first, so one note is finished before
    // the failure and 706 is never reached.
    executa(QStringLiteral("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 901"));
    try {
        janela->processaNotas(true);
        // FAIL() returns from the test without throwing, so the catch below cannot swallow it.
        FAIL() << "the run went on";
    } catch (const std::exception& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("Nota de origem 901 (origem F) não encontrada.")), -1) << e.what();
    }
    // The exception left the regeneration midway, yet the mode has to be off: the session lives on
    // and later statements would otherwise run in replication mode.
    EXPECT_EQ(valor(QStringLiteral("SELECT talvo.teste_modo_replicacao FROM dual")).toInt(), 0);
    EXPECT_EQ(resolvedor.chamadas, 0);
    // The note handled before the failing one stays under both keys.
    EXPECT_EQ(chave(1), (std::vector<int>{702}));
    EXPECT_EQ(chave(2), (std::vector<int>{702}));
    // The sending flag and the buttons are restored on the error path too; otherwise the window
    // could not start another run.
    EXPECT_FALSE(janela->vEnviandoSefaz);
    EXPECT_TRUE(janela->B_Grava->Enabled());
    EXPECT_TRUE(janela->b_Resolver->Enabled());
}

TEST_F(ContingenciaEpec, SemJanelaQueResolvaNadaComeca)
{
    janela->resolvedor = [](const QString&) -> IResolvedorNFe* { return nullptr; };
    // A marker: a run that starts clears key 1, so finding 705 afterwards proves that the missing
    // resolver was noticed before anything was touched.
    frame::InsereClausulaIn(1, 705);
    try {
        janela->processaNotas(false);
        FAIL() << "the run started";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("A janela de documentos eletrônicos que resolve as NF-e não está aberta."));
    }
    EXPECT_EQ(chave(1), (std::vector<int>{705}));
}

} // namespace
