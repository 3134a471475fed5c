// The NF-e text of the native window over the demo database: the hand-written texts of the
// demo notes, the header switches (carrier, environment, ICMS totals, printer, technical
// responsible), the two checks, each referenced key once, the payment codes not valid yet,
// the load's remittance on account and order, and the batch of demo notes through the fake
// authority (which refuses what fails the NF-e schema).

#include "tests/edoc/native/EdocNativoFixture.h"

#include "edoc/U_eDocTX2Grupos.h"
#include "edoc/native/U_eDoc_Nativo_NFeEnvio.h"
#include "edoc/native/U_eDoc_Nativo_NFeTX2.h"
#include "platform/ui/Guard.h"
#include "tests/edoc/AuthorityFixture.h"

using namespace talvo;
using namespace talvo::edoc;
using namespace talvo::edoc::nativo;
using talvo::test::JanelaEdocNativo;
namespace kit = talvo::edoc::test;

namespace {

// Reads an expected text as a list of lines. The newline that ends the file would give one empty
// last entry, which is removed; further blank lines at the end stay and would count. A file that
// cannot be opened fails the expectation and yields an empty list.
QStringList golden(const QString& nome)
{
    QFile f(QString::fromStdString(talvo::test::sourceDir()) + QStringLiteral("/tests/edoc/golden/") + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    QStringList r = QString::fromUtf8(f.readAll()).split(u'\n');
    if (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r;
}

// Runs the text builder on one note of the demo database and keeps its log lines. The helpers
// return the whole text, the error message or chosen fields, so that the tests can state their
// cases as tables.
class TextoNFeNativo : public JanelaEdocNativo {
protected:
    // The text as the window builds it: the sales parameters of the note's company read.
    QStringList texto(int id, ParametrosTX2NFe p = {})
    {
        // The company's sales parameters are added to what the caller passed. As p is a copy,
        // nothing read here flows back into a table of cases.
        lerParametrosVendasTX2NFe(p, id, db.get());
        FonteTX2NFeNativa fonte(p, db.get());
        fonte.exibirLog = [this](const QString& t, const QColor& c) { log << t + u' ' + c.name(); };
        // nfe carries the note's id in and the lines and access key out.
        TNFe nfe;
        nfe.id_nota = id;
        montarTX2NFe(fonte, nfe);
        chave = nfe.chave_acesso;
        return nfe.NFe;
    }
    // Gives the message of an ErroManager, or "(sem erro)" when the text is built. Other
    // exceptions are not caught here and fail the test.
    QString erro(int id, ParametrosTX2NFe p = {})
    {
        try {
            texto(id, p);
        } catch (const ErroManager& e) {
            return e.texto();
        }
        return QStringLiteral("(sem erro)");
    }
    // Picks the lines that set one of the named fields. The outer loop runs over the text, so the
    // result has the order of the text and not that of nomes. The '=' in the comparison keeps a
    // name from matching a longer one that starts with it.
    static QStringList campos(const QStringList& linhas, const QStringList& nomes)
    {
        QStringList r;
        for (const QString& l : linhas)
            for (const QString& n : nomes)
                if (l.startsWith(n + u'='))
                    r << l;
        return r;
    }
    // The keys stored under 33 in talvo.clausula_in, sorted so that the order of insertion has no
    // influence on a comparison.
    QStringList linhasClausula()
    {
        QStringList r;
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({QStringLiteral("SELECT caracter FROM talvo.clausula_in WHERE chave = 33 ORDER BY caracter")});
        for (q.Open(); !q.Eof(); q.Next())
            r << q.Fields()[0]->AsString();
        return r;
    }
    // The demo's two notes with partners abroad (export 3008, import 3009), and the native
    // company's return 8501 numbered.
    void notasExterior()
    {
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET chave_acesso = '50261212345678000276550010000085011000850112' "
                               "WHERE id_nota_fiscal = 8501"));
        QFile f(QString::fromStdString(talvo::test::sourceDir()) + QStringLiteral("/tests/edoc/fixtures/notas_exterior.sql"));
        // ASSERT_TRUE needs a function returning void, and it leaves just this helper: the calling
        // test goes on without the inserted notes.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Runs just the lines that start with INSERT and cuts off their last character, the
        // statement's terminator. Each statement in the script must therefore stand on a single
        // line with nothing after the terminator.
        for (const QString& linha : QString::fromUtf8(f.readAll()).split(u'\n'))
            if (linha.startsWith(QStringLiteral("INSERT")))
                executa(linha.chopped(1));
    }
    // Each entry is the message, a space and the colour name, for example "... #ff0000" for a red
    // line.
    QStringList log;
    QString chave;
};

// The demo notes give the texts written by hand from their rows (8501 the native company's
// return: two returned notes, one of them also among its documents); 3001 of a company that
// leaves the carrier out of its intermunicipal operations gives its own.
TEST_F(TextoNFeNativo, DemoNotesGiveTheirHandWrittenTexts)
{
    // Must come before the texts are built: it inserts the partners' notes and gives 8501 its
    // access key.
    notasExterior();
    for (const int id : {3001, 3006, 3007, 3008, 3009}) {
        SCOPED_TRACE(id);
        // Whole lists are compared, so a missing, extra or moved line fails as well as a wrong
        // value.
        EXPECT_EQ(texto(id), golden(QStringLiteral("tx2_nfe_demo_%1.txt").arg(id)));
    }
    EXPECT_EQ(texto(8501), golden(QStringLiteral("tx2_nfe_nativo_8501.txt")));
    // Building the text also stores it on the note. The column ends each line with CR LF, the last
    // one included, hence the extra pair after the join.
    EXPECT_EQ(valor(QStringLiteral("SELECT arquivo_tx2 FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3009")).toString(),
              golden(QStringLiteral("tx2_nfe_demo_3009.txt")).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    executa(QStringLiteral("UPDATE talvo_ven.parametros SET nao_enviar_transp_op_intermun = 1 WHERE codigo_empresa = 1"));
    // 3001 has two expected texts, with and without the carrier. The switch is set after the loop
    // because it would change the first one.
    EXPECT_EQ(texto(3001), golden(QStringLiteral("tx2_nfe_nativo_3001_sem_transportadora.txt")));
}

// Header cases: the carrier switch, the homologation name, the ICMS totals of a Simples
// Nacional issuer by its items' CSTs, the printer and the technical responsible's hash.
TEST_F(TextoNFeNativo, HeaderSwitches)
{
    // The lists name the fields a case looks at. Their order is free, since campos answers in the
    // order of the text; that is why modFrete_X02 comes last here but first in the expected
    // values.
    const QStringList transportadora{"CNPJ_X04", "xNome_X06", "placa_X19", "RNTC_X21", "modFrete_X02"};
    const QStringList totais{"vBC_W03", "vICMS_W04"};
    const QStringList responsavel{"impressora", "idCSRT_ZD08", "hashCSRT_ZD09"};
    // Each case states the whole setting: carrier switch, environment, tax regime, CST of the
    // second item, hash asked, and the start of note 2020.005 in days from today (none: absent).
    const struct {
        const char* caso;
        int semTransp, ambiente, regime, cst, hash;
        // An optional and not a plain number, because 0 would be a valid start, today. Empty means
        // that the technical note has no row at all.
        std::optional<int> vigencia;
        ParametrosTX2NFe p;
        QStringList nomes;
        // The complete list of matches, so an empty list demands that none of the named fields is
        // written.
        QStringList esperado;
    } casos[] = {
        {"carrier sent", 0, 2, 3, 0, 0, {}, {}, transportadora,
         {"modFrete_X02=0", "CNPJ_X04=65498732000107", "xNome_X06=TRANSPORTES RODOBOI LTDA", "placa_X19=RBO1A23", "RNTC_X21=45871236"}},
        {"carrier left out", 1, 2, 3, 0, 0, {}, {}, transportadora, {"modFrete_X02=0"}},
        {"production name", 0, 1, 3, 0, 0, {}, {}, {"tpAmb_B24", "xNome_E04"}, {"tpAmb_B24=1", "xNome_E04=SUPERMERCADO BOM PRECO LTDA"}},
        {"homologation name", 0, 2, 3, 0, 0, {}, {}, {"tpAmb_B24", "xNome_E04"},
         {"tpAmb_B24=2", "xNome_E04=NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"}},
        {"normal regime", 0, 2, 3, 0, 0, {}, {}, totais, {"vBC_W03=12845.00", "vICMS_W04=1541.40"}},
        {"simples nacional without CST 900", 0, 2, 1, 0, 0, {}, {}, totais, {"vBC_W03=0", "vICMS_W04=0"}},
        {"simples nacional with CST 900", 0, 2, 1, 900, 0, {}, {}, totais, {"vBC_W03=12845.00", "vICMS_W04=1541.40"}},
        {"single-phase CST", 0, 2, 3, 15, 0, {}, {}, totais, {"vBC_W03=0", "vICMS_W04=0"}},
        {"printer, hash not asked", 0, 2, 3, 0, 0, -30, {QStringLiteral("H"), QStringLiteral("ELGIN EXPEDICAO")}, responsavel,
         {"impressora=ELGIN EXPEDICAO"}},
        {"hash asked, note not registered", 0, 2, 3, 0, 1, {}, {}, responsavel, {}},
        {"hash asked, note not in force yet", 0, 2, 3, 0, 1, 30, {}, responsavel, {}},
        // printf 'G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO50261212345678000195550010000030011000030015' | sha1sum | xxd -r -p | base64
        {"hash in force", 0, 2, 3, 0, 1, -30, {}, responsavel, {"idCSRT_ZD08=01", "hashCSRT_ZD09=GbiVsQTfc0+mPRUT0ADIJvOdU80="}},
    };
    // Id and code are present in all the cases, so they alone do not produce the two fields: these
    // appear just when the hash is asked for and the technical note is in force.
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET id_csrt_resp_tecnico = '01', "
                           "codigo_csrt_resp_tecnico = 'G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO' WHERE codigo_empresa = 1"));
    // The rows persist from one case to the next, so each pass writes all the settings again, also
    // those the case does not care about.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executa(QStringLiteral("UPDATE talvo_ven.parametros SET nao_enviar_transp_op_intermun = %1 WHERE codigo_empresa = 1").arg(c.semTransp));
        executa(QStringLiteral("UPDATE talvo_nfe.parametros SET identificacao_ambiente_nfe = %1, regime_tributario = %2, "
                               "envia_hash_resp_tecnico = %3 WHERE codigo_empresa = 1")
                    .arg(c.ambiente)
                    .arg(c.regime)
                    .arg(c.hash));
        // This one item turns the totals of the note. Under regime 1, CST 0 gives 0 and 0, while
        // CST 900 gives 12845.00 and 1541.40. Under regime 3, CST 0 gives the full totals and CST
        // 15 brings them back to zero.
        executa(QStringLiteral("UPDATE talvo_nfe.item_nota SET cst_icms = %1 WHERE id_item_nota = 3002").arg(c.cst));
        // Clears the row of the previous case; without this the "not registered" case could find
        // an old date.
        executa(QStringLiteral("DELETE FROM talvo_pdv.nota_tecnica_vigencia WHERE codigo_nota_tecnica = '2020.005'"));
        // Tests for the presence of a value. The offset counts from midnight of the server's
        // current day, so -30 is in force and 30 is still to come whenever the test runs.
        if (c.vigencia)
            executa(QStringLiteral("INSERT INTO talvo_pdv.nota_tecnica_vigencia (codigo_nota_tecnica, versao, modelo_documento, ambiente, "
                                   "codigo_empresa, data_vigencia) VALUES ('2020.005', 1.20, '55', 'P', 1, TRUNC(SYSDATE) + %1)")
                        .arg(*c.vigencia));
        EXPECT_EQ(campos(texto(3001, c.p), c.nomes), c.esperado);
    }
}

// The small readers of the window: the environment letter and the printer rule.
TEST(ParametrosTextoNFeNativo, EnvironmentLetterAndPrinter)
{
    EXPECT_EQ(letraAmbiente(QStringLiteral("Produção")), QStringLiteral("P"));
    EXPECT_EQ(letraAmbiente(QStringLiteral("homologação")), QStringLiteral("H"));
    // A null text counts as production, the same letter as "Produção".
    EXPECT_EQ(letraAmbiente(QString()), QStringLiteral("P"));
    // The name is returned just when a configuration exists and utiliza is 2; the other three rows
    // each miss one of the two and give an empty text.
    const struct {
        bool existe;
        int utiliza;
        const char* esperado;
    } casos[] = {{false, 2, ""}, {true, 0, ""}, {true, 1, ""}, {true, 2, "ZEBRA"}};
    for (const auto& c : casos)
        EXPECT_EQ(impressoraEdoc(c.existe, c.utiliza, QStringLiteral("ZEBRA")), QLatin1String(c.esperado)) << c.utiliza;
}

// An incoming note whose category moves no stock needs a reversal kind; a natural-person
// issuer only the series 920 to 969. Nothing is written for the note refused.
TEST_F(TextoNFeNativo, CategoryAndNaturalPersonSeriesChecks)
{
    // Category 77 is the one to be refused: it moves no stock and has no reversal kind. Categories
    // 78 and 79 each change one of these two, which shows that both are needed for the refusal.
    executa(QStringLiteral("INSERT INTO talvo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, "
                           "atualiza_estoque_entrada, tipo_movimentacao_cancelamento) VALUES (77, 'DEVOLUCAO SEM ESTOQUE', 'N', NULL)"));
    executa(QStringLiteral("INSERT INTO talvo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, "
                           "atualiza_estoque_entrada, tipo_movimentacao_cancelamento) VALUES (78, 'ENTRADA COM ESTORNO', 'N', 5)"));
    executa(QStringLiteral("INSERT INTO talvo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, "
                           "atualiza_estoque_entrada, tipo_movimentacao_cancelamento) VALUES (79, 'ENTRADA COM ESTOQUE', 'S', NULL)"));
    // Note 3090 is an incoming one (tipo_documento 0) with origin 'ES'. The cases then change its
    // category and, in the last one, its origin.
    executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, tipo_documento, serie, "
                           "numero_documento, categoria, data_emissao, data_saida_entrada, id_entidade_dest, situacao, forma_emissao, "
                           "chave_acesso) VALUES (3090, 1, 'ES', 0, '1', 3090, 77, TO_DATE('15/12/2026', 'DD/MM/YYYY'), "
                           "TO_DATE('15/12/2026', 'DD/MM/YYYY'), 1, 'D', '1', '50261212345678000195550010000030901000030902')"));
    const QString semEstorno = QStringLiteral(
        "Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) na Categoria da "
        "Nota!\rCategoria de Entrada: 77-DEVOLUCAO SEM ESTOQUE");
    const struct {
        const char* sql;
        // A null pointer stands for the refusal message, which is built apart because it names the
        // category.
        const char* esperado;
    } categorias[] = {
        {"UPDATE talvo_nfe.nota_fiscal SET categoria = 77 WHERE id_nota_fiscal = 3090", nullptr},
        {"UPDATE talvo_nfe.nota_fiscal SET categoria = 78 WHERE id_nota_fiscal = 3090", "(sem erro)"},
        {"UPDATE talvo_nfe.nota_fiscal SET categoria = 79 WHERE id_nota_fiscal = 3090", "(sem erro)"},
        // Only the notes of a stock entry are checked.
        {"UPDATE talvo_nfe.nota_fiscal SET categoria = 77, origem = 'NE' WHERE id_nota_fiscal = 3090", "(sem erro)"},
    };
    for (const auto& c : categorias) {
        SCOPED_TRACE(c.sql);
        executa(QLatin1String(c.sql));
        // The checks below read the lines by position, so lines of the previous case must not
        // remain.
        log.clear();
        EXPECT_EQ(erro(3090), c.esperado ? QString::fromUtf8(c.esperado) : semEstorno);
        // The opening line is expected in all four cases, also for origin 'NE', where the category
        // is not held against the note.
        EXPECT_EQ(log.value(0), QStringLiteral("Validando Categoria da Nota de Entrada #000000"));
        // After a refusal there is no second line. value(1) then gives an empty string instead of
        // reading past the end of the list.
        EXPECT_EQ(log.value(1), c.esperado ? QStringLiteral("Categoria da Nota de Entrada Validada!! #000000") : QString());
    }

    // Both ends of the range and their outer neighbours: 920 and 969 pass, 919 and 970 are
    // refused. The same 919 passes for a legal person (J).
    const struct {
        const char* pessoa;
        const char* serie;
        bool recusada;
    } series[] = {{"F", "919", true}, {"F", "920", false}, {"F", "969", false}, {"F", "970", true}, {"J", "919", false}};
    for (const auto& s : series) {
        SCOPED_TRACE(std::string(s.pessoa) + s.serie);
        executa(QStringLiteral("UPDATE talvo_fis.empresa SET tipo_pessoa = '%1' WHERE codigo_empresa = 1").arg(QLatin1String(s.pessoa)));
        // The stored text is emptied before each case, so a value found afterwards was written by
        // this build.
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET serie = '%1', arquivo_tx2 = NULL WHERE id_nota_fiscal = 3007")
                    .arg(QLatin1String(s.serie)));
        EXPECT_EQ(erro(3007), s.recusada ? QStringLiteral("Atenção! Série %1 não permitida para emitente Pessoa Física. Para este "
                                                          "tipo de emitente utilize série entre 920 e 969")
                                                   .arg(QLatin1String(s.serie))
                                         : QStringLiteral("(sem erro)"));
        // A refused note must still have no text, and an accepted one must have it.
        EXPECT_EQ(valor(QStringLiteral("SELECT arquivo_tx2 FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3007")).isNull(),
                  s.recusada);
    }
}

// A key referenced by the return and again among the note's documents goes out once; the
// coupon of a fiscal printer and another key each once; key 33 holds the keys written.
TEST_F(TextoNFeNativo, ReferencedKeyOfTwoQueriesWrittenOnce)
{
    // Note 3007 already references this key through its return; the 'DS' row inserted below offers
    // it a second time.
    const QString devolvida = QStringLiteral("50261178912345000109550010000004561000004565");
    const QString outra = QStringLiteral("50261178912345000109550010000004571000004570");
    // Four rows follow: the returned key again, another key, a fiscal printer coupon without a
    // key, and the other key once more under 'CU'. They should give three parts in the text, not
    // five.
    executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal_referenciada (id_nota_fiscal_referenciada, id_nota_fiscal, "
                           "tipo_referencia, chave_acesso) VALUES (8511, 3007, 'DS', '%1')").arg(devolvida));
    executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal_referenciada (id_nota_fiscal_referenciada, id_nota_fiscal, "
                           "tipo_referencia, chave_acesso) VALUES (8512, 3007, 'DS', '%1')").arg(outra));
    executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal_referenciada (id_nota_fiscal_referenciada, id_nota_fiscal, "
                           "tipo_referencia, modelo, numero_ecf, numero_coo) VALUES (8513, 3007, 'EC', '2D', 1, 4521)"));
    executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal_referenciada (id_nota_fiscal_referenciada, id_nota_fiscal, "
                           "tipo_referencia, chave_acesso) VALUES (8514, 3007, 'CU', '%1')").arg(outra));
    // A row left under key 33 before the build. It must not make this key count as already
    // written: the key is still expected in the text, and once in the table.
    executa(QStringLiteral("INSERT INTO talvo.clausula_in (chave, caracter) VALUES (33, '%1')").arg(outra));
    const QStringList t = texto(3007);
    // The slice runs from the first opening to the last closing line of the Nref parts, both
    // included. Anything written between two parts would show up in the comparison.
    const int de = t.indexOf(QStringLiteral("INCLUIRPARTE=Nref"));
    const int ate = t.lastIndexOf(QStringLiteral("SALVARPARTE=Nref"));
    // indexOf gives -1 when there is no such part; stopping here avoids a confusing comparison of
    // a wrong slice.
    ASSERT_GT(de, 0);
    EXPECT_EQ(t.mid(de, ate - de + 1),
              QStringList({"INCLUIRPARTE=Nref", "refNFe_BA02=" + devolvida, "SALVARPARTE=Nref", "INCLUIRPARTE=Nref",
                           "refNFe_BA02=" + outra, "SALVARPARTE=Nref", "INCLUIRPARTE=Nref", "mod_BA21=2D", "nECF_BA22=1",
                           "nCOO_BA23=4521", "SALVARPARTE=Nref"}));
    // Just the two access keys are kept, as the coupon has none. Sorted, the note ending in 456
    // comes before 457.
    EXPECT_EQ(linhasClausula(), QStringList({devolvida, outra}));
}

// A payment code of technical note 2020.006 before its date: the red line, the note back to
// typing, a silent abort and no payment written; from its date on, the payment part.
TEST_F(TextoNFeNativo, PaymentCodesBeforeTheirDate)
{
    // Replaces the payment step by one fixed payment and leaves the rest of the text to the
    // database. The start date can then be set per case without preparing payment rows.
    class ComPix : public FonteTX2NFeNativa {
    public:
        using FonteTX2NFeNativa::FonteTX2NFeNativa;
        QDate vigencia;

    protected:
        QString escreverPagamento(QStringList& alvo, int) override
        {
            ContextoPagamentoNFe c;
            c.vigencia = vigencia;
            // Both the local and the server date are fixed, so the result does not depend on the
            // day the test runs.
            c.hoje = c.dataServidor = QDate(2026, 12, 18);
            c.ambiente = QStringLiteral("H");
            // One payment of 900.00 with code 17, which is among the codes 16 to 19 bound to the
            // start date.
            return gerarTagsPagamentoNFe(
                alvo, false, {LinhaTX2{{"TPAG_YA02", "VPAG_YA03", "id_nota"}, {QStringLiteral("17"), QStringLiteral("900.00"), 3007}}},
                std::nullopt, c);
        }
    };
    // The date is compared with the fixed 18/12/2026: a start on the 19th aborts, a start on the
    // 18th itself is already valid.
    const struct {
        QDate vigencia;
        bool aborta;
    } casos[] = {{QDate(2026, 12, 19), true}, {QDate(2026, 12, 18), false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.vigencia.toString().toStdString());
        // The note starts in processing, so D afterwards shows that the abort put it back and P
        // that it was left alone.
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 3007"));
        RetornoNFeNativo retorno(db.get());
        ParametrosTX2NFe p;
        p.ambiente = QStringLiteral("H");
        ComPix fonte(p, db.get());
        fonte.vigencia = c.vigencia;
        log.clear();
        fonte.exibirLog = [this](const QString& t, const QColor& cor) { log << t + u' ' + cor.name(); };
        // The text builder does not write the status itself here; it asks through this callback,
        // which hands the id to the result handler.
        fonte.setarDigitacao = [&retorno](int id) { retorno.setarNFeDigitacao(id); };
        TNFe nfe;
        nfe.id_nota = 3007;
        bool abortou = false;
        // Just SilentAbort is expected. An ErroManager would leave the test as a failure, since
        // the user is informed by the log line and not by a message.
        try {
            montarTX2NFe(fonte, nfe);
        } catch (const ui::SilentAbort&) {
            abortou = true;
        }
        EXPECT_EQ(abortou, c.aborta);
        EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3007")).toString(),
                  c.aborta ? QStringLiteral("D") : QStringLiteral("P"));
        if (c.aborta) {
            EXPECT_EQ(log.last(), QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a "
                                                 "partir do dia 19/12/2026 para o ambiente de H. #ff0000"));
            // No line may contain YA, neither the markers of the payment part nor its fields.
            EXPECT_TRUE(nfe.NFe.filter(QStringLiteral("YA")).isEmpty());
        } else {
            const int de = nfe.NFe.indexOf(QStringLiteral("INCLUIRPARTE=YA"));
            ASSERT_GT(de, 0);
            // Four lines make up the part: opening, payment code, amount and closing.
            EXPECT_EQ(nfe.NFe.mid(de, 4), QStringList({"INCLUIRPARTE=YA", "TPAG_YA02=17", "VPAG_YA03=900.00", "SALVARPARTE=YA"}));
        }
    }
}

// The load's remittance on account and order: pending while an order of a category that
// demands the buyer's key has a buyer's note row without it, or the remittance is not closed.
TEST_F(TextoNFeNativo, RemittanceOnAccountAndOrder)
{
    // Category 8501 demands the buyer's key and 8502 does not; one case later moves the order from
    // the first to the second.
    executa(QStringLiteral("INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, exigir_chave_adiquirente_roman) "
                           "VALUES (8501, 'REMESSA CONTA E ORDEM', 1)"));
    executa(QStringLiteral("INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, exigir_chave_adiquirente_roman) "
                           "VALUES (8502, 'VENDA', 0)"));
    executa(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (8501, 1)"));
    executa(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (8502, 1)"));
    executa(QStringLiteral("INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_romaneio, "
                           "sequencial_categoria_pedido) VALUES (8501, 1, 1, 'F', 8501, 8501)"));
    // The second load has an order of the same demanding category but never gets a buyer's note
    // row. It serves as a control: changes to load 8501 must not make it pending.
    executa(QStringLiteral("INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_romaneio, "
                           "sequencial_categoria_pedido) VALUES (8502, 1, 1, 'F', 8502, 8501)"));
    // The cases are cumulative: each runs its statements on the state left by the one before, so
    // they cannot be reordered or run alone. The last one, for instance, is pending because the
    // key was emptied three cases earlier and the category set back two cases earlier.
    const struct {
        const char* caso;
        QStringList sql;
        bool pendente;
    } casos[] = {
        {"order without a buyer's note row", {}, false},
        {"buyer's key missing",
         {"INSERT INTO talvo_ven.nota_venda_adquirente (id_nota_venda_adquirente, sequencial_romaneio, sequencial_pedido) VALUES (8501, 8501, 8501)"},
         true},
        {"key given, remittance open",
         {"UPDATE talvo_ven.nota_venda_adquirente SET chave_acesso_nota_venda = '50261245678912000155550010000001231000001235' "
          "WHERE id_nota_venda_adquirente = 8501"},
         true},
        {"key given, remittance closed", {"UPDATE talvo_ven.romaneio SET data_fechamento_remessa = SYSDATE WHERE sequencial_romaneio = 8501"},
         false},
        {"key missing again, category no longer demands it",
         {"UPDATE talvo_ven.nota_venda_adquirente SET chave_acesso_nota_venda = NULL WHERE id_nota_venda_adquirente = 8501",
          "UPDATE talvo_ven.pedido SET sequencial_categoria_pedido = 8502 WHERE sequencial_pedido = 8501"},
         false},
        {"cancelled order",
         {"UPDATE talvo_ven.pedido SET sequencial_categoria_pedido = 8501, situacao = 'C' WHERE sequencial_pedido = 8501"}, false},
        {"returned order", {"UPDATE talvo_ven.pedido SET situacao = 'R' WHERE sequencial_pedido = 8501"}, false},
        {"open order again", {"UPDATE talvo_ven.pedido SET situacao = NULL WHERE sequencial_pedido = 8501"}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        for (const QString& s : c.sql)
            executa(s);
        // Asked after the statements of the case, about load 8501.
        EXPECT_EQ(verificarRemessaContaOrdem(8501, db.get()), c.pendente);
        // The other load's order has no buyer's note row.
        EXPECT_FALSE(verificarRemessaContaOrdem(8502, db.get()));
    }
    // A database error: the red line, and no stop.
    executa(QStringLiteral("DROP TABLE talvo_ven.nota_venda_adquirente"));
    QStringList linhas;
    // The load was pending in the last case, so false here is the answer to the error and not to
    // the data. The error goes to the optional third argument as one line.
    EXPECT_FALSE(verificarRemessaContaOrdem(8501, db.get(), [&](const QString& t, const QColor& c) { linhas << c.name() + u' ' + t; }));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("#ff0000 "))) << linhas[0].toStdString();
}

// The demo notes through the native send: the builder's text, converted and signed by the
// kit, passes the authority's schema and is authorised; 605, the native company's invoiced
// note, with the key the demo's numbering gave it.
TEST_F(TextoNFeNativo, DemoNotesSentByTheNativeRoadPassTheSchema)
{
    // Resets the test kit before the NF-e component is configured and the send is built on it.
    kit::freshStart();
    fiscalkit::KitNFe nfe;
    kit::configure(nfe, kit::install().nfeConfig);
    RetornoNFeNativo retorno(db.get());
    EnvioNFeNativo envio(nfe, retorno, db.get());
    QStringList linhas;
    // One recorder serves both the send and the result handler, so a failure at the end prints
    // their lines in the order they happened.
    auto registra = [&](const QString& t, const QColor& c) { linhas << t + u' ' + c.name(); };
    retorno.exibirLog = registra;
    envio.exibirLog = registra;
    // The send asks for the current mode through this callback; "Normal" keeps the notes out of
    // the contingency paths.
    envio.modoAtual = [] {
        TFormaEmissao m;
        m.descricao = QStringLiteral("Normal");
        return m;
    };
    // The wait does nothing, so the batch runs without pauses.
    envio.esperar = [](int) {};
    notasExterior();
    // The same steps as texto, but in environment H and with the lines joined by CR LF, since the
    // send takes one string. It runs once per note, when the send asks for its text.
    envio.montarTX2NFe = [this, registra](int id) {
        ParametrosTX2NFe p;
        p.ambiente = QStringLiteral("H");
        lerParametrosVendasTX2NFe(p, id, db.get());
        FonteTX2NFeNativa fonte(p, db.get());
        fonte.exibirLog = registra;
        TNFe t;
        t.id_nota = id;
        montarTX2NFe(fonte, t);
        return t.NFe.join(QStringLiteral("\r\n"));
    };
    std::vector<NotaSelecionada> selecao;
    for (const int id : {605, 3001, 3006, 3007, 3008, 3009, 8501}) {
        // The row and the selection entry below must agree: both say typing and normal emission,
        // whatever status the demo data gave the note.
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'D', forma_emissao = '1' WHERE id_nota_fiscal = %1").arg(id));
        NotaSelecionada s;
        s.id_nota_fiscal = id;
        s.situacao = QStringLiteral("D");
        s.forma_emissao = QStringLiteral("1");
        selecao.push_back(s);
    }
    envio.transmitirLoteNFe(selecao);
    // Each id is followed by its status letter, so one comparison covers the batch, and a note
    // that was not authorised is recognised by its letter.
    EXPECT_EQ(valor(QStringLiteral("SELECT LISTAGG(id_nota_fiscal || situacao, ',') WITHIN GROUP (ORDER BY id_nota_fiscal) "
                                   "FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal IN (605, 3001, 3006, 3007, 3008, 3009, 8501)"))
                  .toString(),
              QStringLiteral("605A,3001A,3006A,3007A,3008A,3009A,8501A"))
        << linhas.join(u'\n').toStdString();
}

} // namespace

namespace {

// Outcomes of the authority on kit-built notes of company 2: a denial keeps the note denied;
// a single-note send the authority does not take as a batch logs the reply's code and reason.
class DesfechoNFe : public JanelaEdocNativo {
protected:
    void SetUp() override
    {
        JanelaEdocNativo::SetUp();
        // The order of the steps matters: the kit is reset, nfe is configured, and then the result
        // handler and the send are built on it.
        kit::freshStart();
        kit::configure(nfe, kit::install().nfeConfig);
        retorno = std::make_unique<RetornoNFeNativo>(db.get());
        // The send works with the handler by reference, so retorno must exist before it and
        // outlive it.
        envio = std::make_unique<EnvioNFeNativo>(nfe, *retorno, db.get());
        auto registra = [this](const QString& t, const QColor& c) { log << t + u' ' + c.name(); };
        retorno->exibirLog = registra;
        envio->exibirLog = registra;
        envio->modoAtual = [] {
            TFormaEmissao m;
            m.descricao = QStringLiteral("Normal");
            return m;
        };
        envio->esperar = [](int) {};
        // The text comes from the kit and not from the database, so the notes of these tests need
        // just the few columns that nota inserts.
        envio->montarTX2NFe = [](int id) { return kit::nfeTx2(id); };
    }
    // Inserts a note in typing with n as both id and number and the kit's key for n, and returns
    // it as a batch of one. A test that sends by id can ignore the return value.
    std::vector<NotaSelecionada> nota(int n)
    {
        executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, especie, serie, "
                               "numero_documento, situacao, forma_emissao, chave_acesso) VALUES (%1, 2, 1, 'NFE', '1', %1, 'D', '1', '%2')")
                    .arg(n)
                    .arg(kit::nfeKey(n)));
        NotaSelecionada s;
        s.id_nota_fiscal = n;
        s.situacao = QStringLiteral("D");
        s.forma_emissao = QStringLiteral("1");
        return {s};
    }
    QString situacao(int n)
    {
        return valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(n)).toString();
    }
    // Members are destroyed in reverse order: envio goes first, then retorno, then nfe, so the
    // send does not outlive what it was built on.
    fiscalkit::KitNFe nfe;
    std::unique_ptr<RetornoNFeNativo> retorno;
    std::unique_ptr<EnvioNFeNativo> envio;
    QStringList log;
};

TEST_F(DesfechoNFe, DenialAndASingleSendNotTakenAsABatch)
{
    // Sets what the fake authority replies to the authorisation service from here on; the second
    // half of the test replaces it.
    kit::fake().answer("NFeAutorizacao4", kit::TaxAnswer::Denied);
    auto negada = nota(1420);
    envio->transmitirLoteNFe(negada);
    // A denial has its own letter G; a rejection would have sent the note back to typing with D.
    EXPECT_EQ(situacao(1420), QStringLiteral("G")) << log.join(u'\n').toStdString();

    kit::fake().answer("NFeAutorizacao4", kit::TaxAnswer::Duplicate);
    // Just the inserted row is needed, as the single send takes the id.
    nota(1421);
    // Removes the lines of the denied note, so the last line checked below belongs to this send.
    log.clear();
    envio->transmitirNFeUnica(1421);
    // The number is padded to nine digits. The line is red and shows the code because the result
    // is P without a contingency form, the same rule as in the log tests of the result handler.
    EXPECT_EQ(log.last(), QStringLiteral("NFe: 000001421 : Código 204  Rejeicao: Duplicidade de NF-e #ff0000"));
    // left in processing for the resolve
    EXPECT_EQ(situacao(1421), QStringLiteral("P"));
}

} // namespace
