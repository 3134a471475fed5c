// The document window's bank-slip steps over the demo database: the route of the default
// account, registration of a load list's or a note's titles at the service (bank numbers,
// key table, consult and PDF), and the local slips after a send.

#include "edoc/U_eDocPlugBoleto.h"
#include "frame/U_RotinasBanco.h"
#include "tests/edoc/EdocDialogFixture.h"

using namespace talvo;
using namespace talvo::edoc;

namespace {

// Fixture that wires a BoletosPlugBoleto to callbacks which touch no service, printer or window:
// each one writes what it was given as a line of text into a list. A test arranges rows in the
// demo database, runs one step and compares those lists, and the rows left in talvo.clausula_in,
// with what it expects.
class Boletos : public test::EdocDialogFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the next line already uses db. The demo rows supply
        // the ids written out in the tests, such as titles 4-6 of note 5.
        EdocDialogFixture::SetUp();
        database::applyDemoData(db->connection());
    }

    // The steps as the window sets them, the services recorded.
    std::unique_ptr<BoletosPlugBoleto> passos(AbaBoleto aba, std::vector<double> romaneios = {}, double nota = 0)
    {
        // The object works on the fixture's db pointer and its callbacks capture this, so it must
        // not outlive the test. Several objects may be made in one test; they all append to the
        // same lists.
        auto b = std::make_unique<BoletosPlugBoleto>(db.get());
        // The tab, the load lists and the note are captured by value, since the parameters are
        // gone by the time a step calls back.
        b->abaAtiva = [aba] { return aba; };
        b->romaneiosLista = [romaneios] { return romaneios; };
        b->notaAtual = [nota] { return nota; };
        b->exibirLog = [this](const QString& t, const QColor&) { log << t; };
        // Each title becomes "title number observation", for example "4 NN4 text". Tests cut it at
        // spaces, so the first two fields must stay free of them, while the observation may hold
        // some because it comes last.
        b->enviarBoletos = [this](db::DataSet& titulos, db::Query& observacao, finance::MemoPlugBoleto* memo) {
            for (titulos.First(); !titulos.Eof(); titulos.Next()) {
                // Closed and reopened on each row so that the observation is fetched again after
                // titulos has moved; an open result would still show the text of an earlier title.
                observacao.Close();
                observacao.Open();
                enviados << titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsString() + QStringLiteral(" ")
                                + titulos.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO"))->AsString() + QStringLiteral(" ")
                                + observacao.Fields()[0]->AsString();
            }
            // What is written to the memo comes out through exibirLog, which is how this word ends
            // up in log after the progress line.
            memo->EscreveMensagem(QStringLiteral("registrados"), Qt::darkGreen);
        };
        // One entry per call, not per title: the ids are joined by commas, so a single consult for
        // four titles reads "2,4,5,6 GESTAO_VENDAS E-DOC []". The brackets keep an empty
        // justification visible.
        b->consultarBoleto = [this](db::DataSet& titulos, const QString& origem, const QString& modo, const QString& just) {
            QStringList ids;
            for (titulos.First(); !titulos.Eof(); titulos.Next())
                ids << titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsString();
            consultas << ids.join(QLatin1Char(',')) + QStringLiteral(" ") + origem + QStringLiteral(" ") + modo
                             + QStringLiteral(" [") + just + QStringLiteral("]");
        };
        b->imprimeBoletoGerado = [this](double titulo, bool ver) {
            pdfs << QString::number(titulo) + (ver ? QStringLiteral(" ver") : QStringLiteral(" imprime"));
        };
        // Key 9 has to be read here, during the call, because gerenciarBoletosAposEnvio leaves it
        // empty when it returns. The sort makes the list in brackets comparable, as in "1 op2 DE
        // [1,5]".
        b->gerarBoletosLocais = [this](double empresa, int operacao, bool devolucao) {
            QStringList notas;
            auto q = consulta(QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = 9 ORDER BY numero"));
            for (; !q->Eof(); q->Next())
                notas << q->Fields()[0]->AsString();
            locais << QStringLiteral("%1 op%2 %3 [%4]").arg(empresa).arg(operacao).arg(devolucao ? "DE" : "-").arg(notas.join(
                                                                                                          QLatin1Char(',')));
            return true;
        };
        // Approval is granted throughout, so a refusal seen in these tests comes from the steps
        // themselves and not from this callback.
        b->homologacaoBoletos = [] { return true; };
        return b;
    }

    // Counts the rows a step has left under one key of the shared id table. Zero after a run shows
    // that the step cleared its key, so no ids leak into the next run.
    int linhasChave(int chave)
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM talvo.clausula_in WHERE chave = %1").arg(chave)).toInt();
    }

    // GoogleTest builds a new fixture for each test, so these start empty; within a test they keep
    // growing, and a test with several runs clears the ones it compares.
    QStringList log, enviados, consultas, pdfs, locais;
};

} // namespace

TEST_F(Boletos, TheDefaultAccountChoosesTheRoute)
{
    // Note 5's titles 4-6 are on account 1.
    const double nota = valor(QStringLiteral("SELECT id_nota_fiscal FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 5")).toDouble();
    // Stops here if the note is not found: the cases would otherwise run on a note without titles,
    // which answers SM whatever the account holds.
    ASSERT_GT(nota, 0);
    // id and tipo are SQL literals with their own quotes, so that NULL can be stored as a real
    // null and not as text.
    struct Caso {
        const char* id;
        const char* tipo;
        const char* esperado;
    };
    // The service id outranks the type: '77aa' with 'SM' gives PG. Without an id the type is
    // returned as stored, even the unknown 'XX', and with both null the answer falls back to SM.
    for (const Caso& c : {Caso{"NULL", "NULL", "SM"}, Caso{"'77aa'", "'SM'", "PG"}, Caso{"NULL", "'PM'", "PM"},
                          Caso{"NULL", "'PA'", "PA"}, Caso{"NULL", "'XX'", "XX"}}) {
        executa(QStringLiteral("UPDATE talvo_fin.conta_corrente SET id_conta_plugboleto = %1, tipo_remessa = %2 "
                               "WHERE sequencial_conta_corrente = 1")
                    .arg(QString::fromLatin1(c.id), QString::fromLatin1(c.tipo)));
        EXPECT_EQ(passos(AbaBoleto::NFe, {}, nota)->tipoRemessaContaPadrao(), QString::fromLatin1(c.esperado)) << c.tipo;
    }
    // a note without titles has no account
    EXPECT_EQ(passos(AbaBoleto::NFe, {}, 999999)->tipoRemessaContaPadrao(), QStringLiteral("SM"));
}

TEST_F(Boletos, OpeningTheParametersAgainKeepsOneOrderingLine)
{
    auto b = passos(AbaBoleto::Romaneio, {1});
    // Both calls must be on the same object, because the query and its SQL text live in it. If the
    // second call added the ordering line again, the count below would be 2.
    b->tipoRemessaContaPadrao();
    b->tipoRemessaContaPadrao();
    EXPECT_EQ(b->Q_ParametrosPlugBoleto->SQL().Text().count(QStringLiteral("ORDER BY T.NOTA_SAIDA")), 1);
    // and the load list's notes went under key 9 only
    EXPECT_EQ(linhasChave(10), 0);
    // This step leaves its notes under key 9, unlike incluirBoletosPlugBoleto, which has emptied
    // the key when it returns.
    EXPECT_GT(linhasChave(9), 0);
}

TEST_F(Boletos, TheLoadListsTitlesAreNumberedRegisteredAndTheFirstShown)
{
    // Load list 1 holds notes 1-5; the statement gives titles 2, 4, 5 and 6, all without a
    // bank number.
    executa(QStringLiteral("UPDATE talvo_fin.banco SET observacao_boleto = 'Obs do banco.' WHERE codigo_banco = 237"));
    auto b = passos(AbaBoleto::Romaneio, {1});
    b->incluirBoletosPlugBoleto();
    // Fatal, because the checks below call first(), which needs a non-empty list; the log is
    // printed to show why nothing was sent.
    ASSERT_FALSE(enviados.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
    for (const QString& e : enviados) {
        const QStringList partes = e.split(QLatin1Char(' '));
        // A lone dot is the mark of a title without a bank number. value(1) also gives an empty
        // string when the field is absent, so the next check covers that case.
        EXPECT_NE(partes.value(1), QStringLiteral(".")) << e.toStdString();
        EXPECT_FALSE(partes.value(1).isEmpty()) << e.toStdString();
    }
    ASSERT_EQ(enviados.size(), 4) << enviados.join(QLatin1Char('|')).toStdString();
    // the observation of title 2's bank (its account does not use its own)
    EXPECT_TRUE(enviados.first().startsWith(QStringLiteral("2 "))) << enviados.first().toStdString();
    EXPECT_TRUE(enviados.first().endsWith(QStringLiteral(" Obs do banco."))) << enviados.first().toStdString();
    EXPECT_EQ(log.value(0), QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."));
    EXPECT_EQ(log.value(1), QStringLiteral("registrados"));
    ASSERT_EQ(consultas.size(), 1);
    EXPECT_TRUE(consultas.first().endsWith(QStringLiteral(" GESTAO_VENDAS E-DOC []"))) << consultas.first().toStdString();
    EXPECT_EQ(consultas.first(), QStringLiteral("2,4,5,6 GESTAO_VENDAS E-DOC []"));
    // Four titles are registered and consulted, but only the first one's PDF is opened, and for
    // viewing rather than printing.
    EXPECT_EQ(pdfs, QStringList{QStringLiteral("2 ver")});
    // Keys left filled would add this run's ids to the next one that uses them.
    for (int chave : {9, 10, 12, 13})
        EXPECT_EQ(linhasChave(chave), 0) << chave;
    EXPECT_FALSE(b->Q_ParametrosPlugBoleto->Active());
}

TEST_F(Boletos, OnlyTheFirstTitlesNumberDecidesTheNumbering)
{
    const double nota = valor(QStringLiteral("SELECT id_nota_fiscal FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 5")).toDouble();
    // Title 4 comes first and has a number, so the numbering is skipped for the whole set: 5 and 6
    // are sent with their dot.
    executa(QStringLiteral("UPDATE talvo_fin.titulo_receber SET numero_titulo_banco = 'NN4' WHERE sequencial_titulo_receber = 4"));
    passos(AbaBoleto::NFe, {}, nota)->incluirBoletosPlugBoleto();
    // Cuts the observation off in place, leaving "4 NN4", so the comparison does not depend on the
    // banks' texts.
    for (QString& e : enviados)
        e = e.section(QLatin1Char(' '), 0, 1);
    EXPECT_EQ(enviados, (QStringList{QStringLiteral("4 NN4"), QStringLiteral("5 ."), QStringLiteral("6 .")}));
    EXPECT_EQ(pdfs, QStringList{QStringLiteral("4 ver")});

    // the other way round every title gets its number
    enviados.clear();
    // Now the first title carries the dot, which starts the numbering. Title 5 must still go out
    // as NN5: a number already present is not replaced.
    executa(QStringLiteral("UPDATE talvo_fin.titulo_receber SET numero_titulo_banco = '.' WHERE sequencial_titulo_receber = 4"));
    executa(QStringLiteral("UPDATE talvo_fin.titulo_receber SET numero_titulo_banco = 'NN5' WHERE sequencial_titulo_receber = 5"));
    passos(AbaBoleto::NFe, {}, nota)->incluirBoletosPlugBoleto();
    ASSERT_EQ(enviados.size(), 3);
    // The space after the dot matters: it matches a number field that is exactly a dot, not a
    // number that merely begins with one.
    EXPECT_FALSE(enviados[0].startsWith(QStringLiteral("4 . "))) << enviados[0].toStdString();
    EXPECT_TRUE(enviados[1].startsWith(QStringLiteral("5 NN5 "))) << enviados[1].toStdString();
}

TEST_F(Boletos, NoTitlesMeansNoConsultAndNoPdf)
{
    passos(AbaBoleto::NFe, {}, 999999)->incluirBoletosPlugBoleto();
    EXPECT_TRUE(enviados.isEmpty());
    EXPECT_TRUE(consultas.isEmpty());
    EXPECT_TRUE(pdfs.isEmpty());
}

TEST_F(Boletos, SlipsAfterASendTakeAuthorisedNotesAndReturnsOnlyByTheParameter)
{
    // Notes of outgoing notes 1 (A), 2 (P) and 5 (a return of entry, A).
    auto id = [this](int ns) {
        // Translates an outgoing note number into the id of its fiscal note. Key 1 takes these
        // ids, whereas key 9 and the lists in locais hold outgoing note numbers.
        return valor(QStringLiteral("SELECT id_nota_fiscal FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = %1").arg(ns)).toInt();
    };
    const int n1 = id(1), n2 = id(2), n5 = id(5);
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A', origem = 'F' WHERE id_nota_fiscal = %1").arg(n1));
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P', origem = 'F' WHERE id_nota_fiscal = %1").arg(n2));
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A', origem = 'DE' WHERE id_nota_fiscal = %1").arg(n5));
    // Key 1 plays the window's selection. The steps leave it alone, so one filling serves every
    // case below.
    frame::LimpaClausulaIn(1);
    for (int n : {n1, n2, n5})
        frame::InsereClausulaIn(1, n);
    // Opened anew for each run, so that it shows the current situacao and starts at its first row.
    auto selecao = [this] {
        return consulta(QStringLiteral("SELECT id_nota_fiscal, situacao, origem, codigo_empresa, '' linha_digitavel "
                                       "FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal IN "
                                       "(SELECT numero FROM talvo.clausula_in WHERE chave = 1) ORDER BY id_nota_fiscal"));
    };
    struct Caso {
        const char* parametro; // materials parameter row of company 1
        const char* esperado;
    };
    // Note 2 is in state P and drops out each time. With no parameter row or with 0, the return 5
    // drops out too, leaving [1] with op0. With 1 it stays, and the one call for both notes
    // carries op2 and the return flag.
    for (const Caso& c : {Caso{nullptr, "1 op0 - [1]"}, Caso{"0", "1 op0 - [1]"}, Caso{"1", "1 op2 DE [1,5]"}}) {
        executa(QStringLiteral("DELETE FROM talvo_mat.parametro_materiais"));
        // A null parametro means no row at all, which must behave like a stored 0.
        if (c.parametro)
            executa(QStringLiteral("INSERT INTO talvo_mat.parametro_materiais (codigo_empresa, devolucao_entrada_boleto) "
                                   "VALUES (1, %1)").arg(QString::fromLatin1(c.parametro)));
        locais.clear();
        log.clear();
        auto s = selecao();
        passos(AbaBoleto::Romaneio, {1})->gerenciarBoletosAposEnvio(*s);
        EXPECT_EQ(locais, QStringList{QString::fromLatin1(c.esperado)}) << (c.parametro ? c.parametro : "none");
        EXPECT_EQ(log, (QStringList{QString(), QStringLiteral("Iniciando geração e envio dos Boletos..."),
                                    QStringLiteral("Geração dos Boletos Concluída...")}));
        EXPECT_EQ(linhasChave(7), 0);
        EXPECT_EQ(linhasChave(9), 0);
    }

    // all in processing: nothing generated
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal IN (%1, %2)").arg(n1).arg(n5));
    // Note 2 was in state P already. The parameter is still 1 from the last case, so returns are
    // allowed and the empty result is due to the state alone.
    locais.clear();
    auto s = selecao();
    passos(AbaBoleto::Romaneio, {1})->gerenciarBoletosAposEnvio(*s);
    EXPECT_TRUE(locais.isEmpty());
}

TEST_F(Boletos, ARegisteredAccountTakesTheServiceRouteAfterASend)
{
    // Titles 4-6 of note 5 are on account 1. An id there makes the route PG, so the titles must
    // show up in enviados and none in locais.
    executa(QStringLiteral("UPDATE talvo_fin.conta_corrente SET id_conta_plugboleto = 'c1' WHERE sequencial_conta_corrente = 1"));
    const double nota = valor(QStringLiteral("SELECT id_nota_fiscal FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 5")).toDouble();
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = %1").arg(nota));
    frame::LimpaClausulaIn(1);
    frame::InsereClausulaIn(1, nota);
    auto s = consulta(QStringLiteral("SELECT id_nota_fiscal, situacao, origem, codigo_empresa FROM talvo_nfe.nota_fiscal "
                                     "WHERE id_nota_fiscal IN (SELECT numero FROM talvo.clausula_in WHERE chave = 1)"));
    passos(AbaBoleto::NFe, {}, nota)->gerenciarBoletosAposEnvio(*s);
    EXPECT_TRUE(locais.isEmpty());
    EXPECT_EQ(enviados.size(), 3);
    EXPECT_EQ(pdfs, QStringList{QStringLiteral("4 ver")});
}

TEST_F(Boletos, SettledTitlesAndReturnsOfEntry)
{
    auto b = passos(AbaBoleto::Outra);
    frame::LimpaClausulaIn(9);
    // With key 9 empty there is no open title to find, so the answer is true; a caller cannot take
    // true as proof that titles exist.
    EXPECT_TRUE(b->titulosBaixados()); // no notes, no titles
    // titulosBaixados reads its notes from key 9 and does not fill it, so the test has to. The
    // value is the outgoing note number, not the fiscal note id.
    frame::InsereClausulaIn(9, 5);
    EXPECT_FALSE(b->titulosBaixados());
    // These are all of note 5's titles, so none is left open and the answer turns.
    executa(QStringLiteral("UPDATE talvo_fin.titulo_receber SET data_baixa = SYSDATE WHERE sequencial_titulo_receber IN (4, 5, 6)"));
    EXPECT_TRUE(b->titulosBaixados());

    EXPECT_FALSE(b->devolucaoEntradaBoleto(1));
    executa(QStringLiteral("INSERT INTO talvo_mat.parametro_materiais (codigo_empresa, devolucao_entrada_boleto) VALUES (1, 1)"));
    EXPECT_TRUE(b->devolucaoEntradaBoleto(1));
    // The row was added for company 1 only; a company without a row counts as not allowing
    // returns.
    EXPECT_FALSE(b->devolucaoEntradaBoleto(2));
}

// The native window numbers every title lacking a bank number, and says which one failed.
TEST_F(Boletos, EveryTitleWithoutABankNumberGetsOneInTheNativeWindow)
{
    const double nota = valor(QStringLiteral("SELECT id_nota_fiscal FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 5")).toDouble();
    struct Caso {
        const char* t4;
        const char* t5;
        const char* t6;
    };
    // The first two cases start with a numbered title, where the default rule would leave the dots
    // behind. Here 5 gets a number in both, 6 only in the first, and NN4 and NN6 go out unchanged.
    for (const Caso& c : {Caso{"NN4", ".", "."}, Caso{"NN4", ".", "NN6"}, Caso{".", ".", "."}}) {
        // All three titles are written on each pass, so numbers from the pass before cannot carry
        // over.
        for (const auto& [titulo, numero] : {std::pair{4, c.t4}, std::pair{5, c.t5}, std::pair{6, c.t6}})
            executa(QStringLiteral("UPDATE talvo_fin.titulo_receber SET numero_titulo_banco = '%1' WHERE sequencial_titulo_receber = %2")
                        .arg(QString::fromLatin1(numero))
                        .arg(titulo));
        enviados.clear();
        auto b = passos(AbaBoleto::NFe, {}, nota);
        // Replaces the rule that looks at the first title only; it must be set before the titles
        // are included.
        b->numeraCadaTituloSemNumero = true;
        b->incluirBoletosPlugBoleto();
        ASSERT_EQ(enviados.size(), 3) << c.t4 << c.t5 << c.t6;
        for (int i = 0; i < 3; ++i) {
            const QString dado = QString::fromLatin1(i == 0 ? c.t4 : i == 1 ? c.t5 : c.t6);
            const QString enviado = enviados[i].section(QLatin1Char(' '), 1, 1);
            if (dado == QLatin1String("."))
                EXPECT_TRUE(enviado != QLatin1String(".") && !enviado.isEmpty()) << enviados[i].toStdString();
            else
                EXPECT_EQ(enviado, dado);
        }
    }

    // A title the package cannot number keeps its mark, and its line says why.
    executa(QStringLiteral("UPDATE talvo_fin.titulo_receber SET numero_titulo_banco = '.' WHERE sequencial_titulo_receber IN (4, 5, 6)"));
    // Its bank numbers by account and neither the title nor the bank has one.
    executa(QStringLiteral("UPDATE talvo_fin.banco SET tipo_numeracao_boleto = 'C', sequencial_conta_corrente = NULL "
                           "WHERE codigo_banco = (SELECT codigo_banco FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 5)"));
    // Both account columns are cleared, since the numbering by account could otherwise find one to
    // use.
    executa(QStringLiteral("UPDATE talvo_fin.titulo_receber SET sequencial_conta_corrente = NULL, seq_conta_correspondente = NULL "
                           "WHERE sequencial_titulo_receber = 5"));
    enviados.clear();
    log.clear();
    auto b = passos(AbaBoleto::NFe, {}, nota);
    b->numeraCadaTituloSemNumero = true;
    b->incluirBoletosPlugBoleto();
    // Position 0 is where an undisturbed run has its progress line, so the numbering, with its
    // failures, is reported before that line.
    EXPECT_EQ(log.value(0), QStringLiteral("Falha ao gerar o nosso número do título 5: Banco numera por conta corrente e o título não tem conta."))
        << log.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Boletos, TheNativeWindowHasNoReturnRuleAndNothingToRefuseWithoutTitles)
{
    auto b = passos(AbaBoleto::Romaneio, {1});
    // Decides the answer when the notes under key 7 have no titles. The approval callback says yes
    // in both calls, yet the second returns false, so this flag alone makes the difference.
    b->homologadoSemTitulos = true;
    frame::LimpaClausulaIn(7);
    frame::InsereClausulaIn(7, 999999);
    EXPECT_TRUE(b->verificarHomologacaoBoletos());
    b->homologadoSemTitulos = false;
    EXPECT_FALSE(b->verificarHomologacaoBoletos());

    // A return of entry gets its slips like any note, whatever the materials parameter.
    auto id = [this](int ns) {
        return valor(QStringLiteral("SELECT id_nota_fiscal FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = %1").arg(ns)).toInt();
    };
    const int n1 = id(1), n5 = id(5);
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A', origem = 'F' WHERE id_nota_fiscal = %1").arg(n1));
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A', origem = 'DE' WHERE id_nota_fiscal = %1").arg(n5));
    frame::LimpaClausulaIn(1);
    for (int n : {n1, n5})
        frame::InsereClausulaIn(1, n);
    auto s = consulta(QStringLiteral("SELECT id_nota_fiscal, situacao, origem, codigo_empresa, '' linha_digitavel "
                                     "FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal IN "
                                     "(SELECT numero FROM talvo.clausula_in WHERE chave = 1) ORDER BY id_nota_fiscal"));
    b->regraDevolucaoEntrada = false;
    b->gerenciarBoletosAposEnvio(*s);
    // Without the return rule, note 5 is neither dropped nor marked although its origin is DE:
    // both notes go in one plain op0 call, where the rule would give [1] or op2 with the flag.
    EXPECT_EQ(locais, QStringList{QStringLiteral("1 op0 - [1,5]")});

    // Notes whose every title is a trade bill get no slip window.
    executa(QStringLiteral("UPDATE talvo_fin.especie_cobranca SET tipo = 'CA'"));
    // The update has no condition, so every kind of charge is now CA and no title of notes 1 and 5
    // can count as a slip, whichever kind it refers to.
    locais.clear();
    s = consulta(QStringLiteral("SELECT id_nota_fiscal, situacao, origem, codigo_empresa, '' linha_digitavel "
                                "FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal IN "
                                "(SELECT numero FROM talvo.clausula_in WHERE chave = 1) ORDER BY id_nota_fiscal"));
    b->gerenciarBoletosAposEnvio(*s);
    EXPECT_TRUE(locais.isEmpty());
}
