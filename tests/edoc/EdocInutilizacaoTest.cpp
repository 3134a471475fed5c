// Number-range voiding: the reply rules, the entry check, the fields as the document
// manager receives them (and the voiding it builds and validates from them), the native
// path, and the rows written only for accepted voidings.

#include "edoc/U_Inutilizacao.h"
#include "edoc/U_Inutilizacao_CTe.h"
#include "edoc/U_Inutilizacao_eDoc.h"
#include "platform/dataaware/StdCtrls.h"

#include <QLabel>

#include "tests/edoc/EdocDialogFixture.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <QDate>

using namespace talvo;
using namespace talvo::edoc;

namespace {

// Separates the heading from the cause in the error messages: a lone carriage return, without a
// line feed.
const QString kCR = QStringLiteral("\r");
const QString kMotivo = QStringLiteral("Numeracao pulada"); // 16 characters

// A reply passes if it carries the accepted code 102 and no sign of refusal. Any form of
// "rejeição" refuses it, with or without accents and in either case, even next to 102.
TEST(InutilizacaoRetorno, AcceptanceRule)
{
    struct Caso {
        QString retorno;
        bool aceito;
        QString erro;
    };
    // The error keeps what follows the second comma, or the first if there is just one, or the
    // whole text if there is none. So "OK,241,Um número da faixa já foi utilizado,de novo" loses
    // "OK" and "241" but keeps its last comma, and replies divided by bars come through whole.
    const std::vector<Caso> casos = {
        {QStringLiteral("135260000000001|102|Inutilização de número homologado"), true, {}},
        {QStringLiteral("135|102|ok"), true, {}},
        {QStringLiteral("135|102|Rejeição: faixa já inutilizada"), false, QStringLiteral("135|102|Rejeição: faixa já inutilizada")},
        {QStringLiteral("135|102|REJEIÇÃO em maiúsculas"), false, QStringLiteral("135|102|REJEIÇÃO em maiúsculas")},
        {QStringLiteral("x|102|rejeicao sem acento"), false, QStringLiteral("x|102|rejeicao sem acento")},
        {QStringLiteral("EXCEPTION,EspdManInutException,Série inválida"), false, QStringLiteral("Série inválida")},
        {QStringLiteral("OK,241,Um número da faixa já foi utilizado,de novo"), false,
         QStringLiteral("Um número da faixa já foi utilizado,de novo")},
        {QStringLiteral("OK,563 sem o código aceito"), false, QStringLiteral("563 sem o código aceito")},
        {QStringLiteral("sem código nem vírgula"), false, QStringLiteral("sem código nem vírgula")},
        // exact case: a lower-case "exception" alone does not refuse
        {QStringLiteral("135|102|exception tratada"), true, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.retorno.toStdString());
        // Both outcomes are asserted, so an unexpected acceptance fails inside the try and an
        // unexpected refusal fails in the catch.
        try {
            validaExceptionInutilizacao(c.retorno);
            EXPECT_TRUE(c.aceito);
        } catch (const ErroManager& e) {
            EXPECT_FALSE(c.aceito);
            EXPECT_EQ(e.texto(), c.erro);
        }
    }
}

// The same reply is read in two ways. The outer blanks go and the protocol is the part before the
// first bar in both. The NF-e window then shows "102 Inutilização de número homologado", while the
// CT-e window leaves the code out.
TEST(InutilizacaoRetorno, ProtocolAndMessageOfEachWindow)
{
    const QString r = QStringLiteral("  135260000000007|102|Inutilização de número homologado ");
    const RetornoInutilizacao nfe = lerRetornoInutilizacao(r, TipoInutilizacao::NFe);
    EXPECT_EQ(nfe.protocolo, QStringLiteral("135260000000007"));
    EXPECT_EQ(nfe.mensagem, QStringLiteral("102 Inutilização de número homologado"));
    const RetornoInutilizacao cte = lerRetornoInutilizacao(r, TipoInutilizacao::CTe);
    EXPECT_EQ(cte.protocolo, QStringLiteral("135260000000007"));
    EXPECT_EQ(cte.mensagem, QStringLiteral("Inutilização de número homologado"));
    // The NF-e window drops up to the first comma.
    EXPECT_EQ(lerRetornoInutilizacao(QStringLiteral("99|102;Inutilizado, faixa 10 a 12"), TipoInutilizacao::NFe).mensagem,
              QStringLiteral(" faixa 10 a 12"));
}

// Each of the first cases fills one field more than the one before, so the text that comes back
// shows which check runs first: start, end, series, issuer, order of the range, reason.
TEST(InutilizacaoEntrada, ChecksInOrder)
{
    const auto e = [](QVariant ini, QVariant fin, QVariant serie, QString motivo, QVariant emitente = 5) {
        EntradaInutilizacao r;
        r.numeroInicial = ini;
        r.numeroFinal = fin;
        r.serie = serie;
        r.motivo = motivo;
        r.idEntidadeEmit = emitente;
        return r;
    };
    // The two sides of the length limit: 15 characters are accepted and 14 are refused.
    const QString m15 = QStringLiteral("123456789012345"), m14 = QStringLiteral("12345678901234");
    struct Caso {
        EntradaInutilizacao entrada;
        TipoInutilizacao tipo;
        QString texto; // empty: accepted
        bool aviso;
    };
    // A missing issuer matters for the CT-e alone; the same entry passes as NF-e. A range of a
    // single number, 10 to 10, is allowed. Only the reversed range is flagged as a warning, which
    // decides the icon of the message.
    const std::vector<Caso> casos = {
        {e({}, {}, {}, {}), TipoInutilizacao::NFe, QStringLiteral("O Campo faixa inicial deve ser preenchido!"), false},
        {e(10, {}, {}, {}), TipoInutilizacao::NFe, QStringLiteral("O Campo faixa final deve ser preenchido!"), false},
        {e(10, 10, {}, {}), TipoInutilizacao::NFe, QStringLiteral("O Campo Série deve ser preenchido!"), false},
        {e(10, 10, 1, m15, {}), TipoInutilizacao::CTe, QStringLiteral("O Emitente deve ser preenchido!"), false},
        {e(10, 10, 1, m15, {}), TipoInutilizacao::NFe, {}, false},
        {e(11, 10, 1, m15), TipoInutilizacao::NFe,
         QStringLiteral("O campo faixa inicial não pode ser maior que o campo faixa final!"), true},
        {e(10, 10, 1, m14), TipoInutilizacao::NFSe,
         QStringLiteral("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"), false},
        {e(10, 10, 1, m15), TipoInutilizacao::CTe, {}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        const auto f = verificaEntrada(c.entrada, c.tipo);
        if (c.texto.isEmpty()) {
            EXPECT_FALSE(f.has_value());
        } else {
            ASSERT_TRUE(f.has_value());
            EXPECT_EQ(f->texto, c.texto);
            EXPECT_EQ(f->aviso, c.aviso);
        }
    }
}

// A native window that records its calls and answers what the test set.
class NativoGravado : public IInutilizarNFe {
public:
    // Joins the arguments in the order of the signature, so one string per call shows year, CNPJ,
    // model, series, both numbers and the reason.
    ResultadoInutilizacao InutilizarNFe(int aAno, const QString& aCNPJCPF, const QString& aModelo, const QString& aSerie,
                                        const QString& aNFIni, const QString& aNFFin, const QString& aJustificativa) override
    {
        chamadas << QStringList{QString::number(aAno), aCNPJCPF, aModelo, aSerie, aNFIni, aNFFin, aJustificativa}.join(u'|');
        return resultado;
    }
    QStringList chamadas;
    // Returned as it stands on each call. A test may change it between two calls to have a refusal
    // followed by an acceptance.
    ResultadoInutilizacao resultado;
};

// Company 1 voids through the fake document manager ("M") and company 2 through the native window
// ("N"). Both are stored with a punctuated CNPJ, so the expected fields also show that the
// punctuation is removed.
class Inutilizacoes : public test::EdocDialogFixture {
protected:
    void SetUp() override
    {
        // Has to run first, because the inserts below go into the database it prepares.
        EdocDialogFixture::SetUp();
        executa(QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (1, 'FRIGORIFICO UM', '12.345.678/0001-95')"));
        executa(QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (2, 'FRIGORIFICO DOIS', '98.765.432/0001-98')"));
        parametros(1, QStringLiteral("M"));
        parametros(2, QStringLiteral("N"));
        // The service-note series of company 1. The window test types this same 7 and expects to
        // find its voiding in the history.
        executa(QStringLiteral("INSERT INTO talvo_ven.parametros (codigo_empresa, serie_nfse) VALUES (1, '7')"));
        // The default carrier. Its id, 50, goes into the entry and the table, while its code, 500,
        // is what a user types in the CT-e window.
        executa(QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) VALUES (50, 500, 'TRANSPORTES UM', '11.222.333/0001-81')"));
        registrarInutilizarNFe(nullptr);
    }
    // Tests register a recorder that is local to them, so the global pointer must not be left for
    // the next test.
    void TearDown() override { registrarInutilizarNFe(nullptr); }

    void parametros(int empresa, const QString& mensageiro)
    {
        executa(QStringLiteral("INSERT INTO talvo_nfe.parametros (codigo_empresa, mensageiro, edoc_usuario, edoc_host, edoc_porta,"
                               " edoc_grupo, edoc_senha, edoc_delimitador) VALUES (%1, '%2', 'admin', '127.0.0.1', '%3',"
                               " 'FRIGO', 's3nh@', '|')")
                    .arg(empresa)
                    .arg(mensageiro)
                    .arg(fake.porta()));
    }

    // Builds a complete entry that passes the entry check unless the arguments break it. The
    // object is new, so no state is carried from an earlier voiding.
    std::unique_ptr<Inutilizacao> nova(TipoInutilizacao tipo, int empresa, QVariant ini, QVariant fin, QVariant serie,
                                       QString motivo = kMotivo)
    {
        auto i = std::make_unique<Inutilizacao>(db.get(), tipo);
        i->codigoEmpresa = empresa;
        i->entrada.numeroInicial = ini;
        i->entrada.numeroFinal = fin;
        i->entrada.serie = serie;
        i->entrada.motivo = motivo;
        // The other kinds leave the issuer null, as the check does not ask them for one.
        if (tipo == TipoInutilizacao::CTe)
            i->entrada.idEntidadeEmit = 50;
        return i;
    }

    // Each row becomes one string with its columns in the order of the SELECT, so an empty column
    // shows as two bars in a row. The rows hold NF-e and service-note voidings alike.
    QStringList linhasNFe()
    {
        QStringList r;
        auto q = consulta(QStringLiteral("SELECT id_inutilizacao_nfe, serie, numero_inicial, numero_final, motivo, codigo_empresa,"
                                         " numero_protocolo, indicador_operacao, xml, usuario_criacao FROM talvo_mat.inutilizacao_nfe"
                                         " ORDER BY id_inutilizacao_nfe"));
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList l;
            // The bound must follow the number of columns selected above.
            for (int c = 0; c < 10; ++c)
                l << q->Fields()[c]->AsString();
            r << l.join(u'|');
        }
        return r;
    }

    // CT-e voidings have a table of their own, which stores the issuer and is read here without
    // XML or user.
    QStringList linhasCTe()
    {
        QStringList r;
        auto q = consulta(QStringLiteral("SELECT id_cte_inutilizacao, serie, numero_inicial, numero_final, motivo, codigo_empresa,"
                                         " numero_protocolo, id_entidade_emit FROM talvo_fis.cte_inutilizacao ORDER BY 1"));
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList l;
            for (int c = 0; c < 8; ++c)
                l << q->Fields()[c]->AsString();
            r << l.join(u'|');
        }
        return r;
    }

    QStringList textos() const
    {
        QStringList r;
        for (const auto& m : respostas.messages())
            r << m.text;
        return r;
    }

    // Queues the answers beforehand, one per message the test expects. The answerer lives as long
    // as the test, so textos() also gathers the messages of all its steps.
    void oks(int n)
    {
        for (int k = 0; k < n; ++k)
            respostas.answerMessage(ui::mrOk);
    }

    // The authority's field holds the last two digits of the year. It is computed, so the tests do
    // not age.
    static QString ano() { return QString::number(QDate::currentDate().year() % 100); }

    test::FakeEdocManager fake;
    ui::testing::ScriptedAnswerer respostas;
};

// Follows an accepted voiding from end to end: entry, fields received, XML the manager builds,
// message, stored row and the emptied entry.
TEST_F(Inutilizacoes, NFeThroughTheManagerIsBuiltValidatedAndSaved)
{
    oks(1);
    // The reason holds "&" and "=", the characters that divide fields in a form. Unencoded they
    // would cut the reason short or add a field.
    auto i = nova(TipoInutilizacao::NFe, 1, 10, 10, 1, QStringLiteral("Numeracao pulada & perdida = sim"));
    i->entrada.indicadorOperacao = 0;
    ASSERT_TRUE(i->inutiliza());
    ASSERT_EQ(fake.inutilizacoes().size(), 1);
    const test::InutilizacaoManager m = fake.inutilizacoes()[0];
    EXPECT_EQ(m.caminho, QStringLiteral("/ManagerAPIWeb/nfe/inutiliza"));
    EXPECT_EQ(m.campos.value("Grupo"), QStringLiteral("FRIGO"));
    EXPECT_EQ(m.campos.value("CNPJ"), QStringLiteral("12345678000195"));
    EXPECT_EQ(m.campos.value("Ano"), ano());
    EXPECT_EQ(m.campos.value("Serie"), QStringLiteral("1"));
    EXPECT_EQ(m.campos.value("NFIni"), QStringLiteral("10"));
    EXPECT_EQ(m.campos.value("NFFin"), QStringLiteral("10"));
    // every field is encoded, so the reason's "&" and "=" stay text
    EXPECT_EQ(m.campos.value("Justificativa"), QStringLiteral("Numeracao pulada & perdida = sim"));
    // An empty string means that the XML built from the fields passed the schema.
    EXPECT_EQ(m.falhaEsquema, QString());
    EXPECT_TRUE(m.xml.contains(QStringLiteral("<nNFIni>10</nNFIni><nNFFin>10</nNFFin>")));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("102 Inutilização de número homologado")});
    EXPECT_EQ(i->protocolo(), QStringLiteral("135260000000001"));
    // Read as id 1, series 1, range 10 to 10, reason, company 1, protocol, operation 0, no XML and
    // user TALVO. The XML stays empty on this path, whereas the native one stores it.
    EXPECT_EQ(linhasNFe(), QStringList{QStringLiteral("1|1|10|10|Numeracao pulada & perdida = sim|1|135260000000001|0||TALVO")});
    // the entry is a new empty row
    EXPECT_TRUE(i->entrada.numeroInicial.isNull());
    EXPECT_TRUE(i->entrada.motivo.isEmpty());
}

// Past the schema the manager refuses an issuer whose CNPJ digits are wrong, as the authority does.
TEST_F(Inutilizacoes, AnIssuerWhoseCnpjDigitsAreWrongIsRefused)
{
    // Changes the check digits from 95 to 90 and keeps the length, so the number is well formed
    // and wrong only in its digits.
    executa(QStringLiteral("UPDATE talvo_fis.empresa SET cgc = '12.345.678/0001-90' WHERE codigo_empresa = 1"));
    oks(1);
    auto i = nova(TipoInutilizacao::NFe, 1, 10, 10, 1);
    EXPECT_FALSE(i->inutiliza());
    ASSERT_EQ(fake.inutilizacoes().size(), 1);
    EXPECT_EQ(fake.inutilizacoes()[0].campos.value("CNPJ"), QStringLiteral("12345678000190"));
    // The schema found nothing to object to, so the refusal comes from the check of the digits
    // that follows it.
    EXPECT_EQ(fake.inutilizacoes()[0].falhaEsquema, QString());
    EXPECT_EQ(textos().last(), QStringLiteral("Problemas ao inutilizar faixa de numeração!") + kCR
                                   + QStringLiteral("REJEICAO|207|Rejeição: CNPJ do emitente inválido"));
    EXPECT_EQ(linhasNFe(), QStringList());
}

// The manager passes on the authority's refusals of a range: a number of it already used (an
// authorised note; a rejected one used none), a range voided before, whole or in part, and a
// carrier whose CNPJ digits are wrong. Another series or another model is another range.
TEST_F(Inutilizacoes, TheManagerRefusesARangeTheAuthorityRefuses)
{
    executa(QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) VALUES (51, 510, 'TRANSPORTES ERRADOS', '11.222.333/0001-80')"));
    // note 20 of series 1 authorised, note 30 rejected
    fake.definir(QStringLiteral("35261212345678000195550010000000201000000200"), test::DocumentoManager{});
    test::DocumentoManager rejeitada;
    rejeitada.situacao = QStringLiteral("REJEITADA");
    fake.definir(QStringLiteral("35261212345678000195550010000000301000000304"), rejeitada);
    // Heading that the window puts in front of a refusal. Accepted ranges are shown without it.
    const QString problema = QStringLiteral("Problemas ao inutilizar faixa de numeração!") + kCR;
    struct Caso {
        const char* nome;
        TipoInutilizacao tipo;
        int ini, fim, serie;
        int emitente; // the CT-e's carrier
        QString texto; // empty: voided
    };
    const QString aceita;
    // The order matters, because the cases share one fake that remembers accepted ranges. 12 to 15
    // is refused since it shares number 12 with the accepted 10 to 12, and CT-e 11 falls within
    // the CT-e range 10 to 12 voided two steps before.
    const std::vector<Caso> casos{
        {"a range over an authorised note", TipoInutilizacao::NFe, 18, 22, 1, 0,
         problema + QStringLiteral("REJEICAO|241|Rejeição: Um número da faixa já foi utilizado")},
        {"a sound range", TipoInutilizacao::NFe, 10, 12, 1, 0, aceita},
        {"the same range again", TipoInutilizacao::NFe, 10, 12, 1, 0,
         problema + QStringLiteral("REJEICAO|256|Rejeição: Uma NF-e da faixa já está inutilizada na Base de dados da SEFAZ")},
        {"a range that overlaps it", TipoInutilizacao::NFe, 12, 15, 1, 0,
         problema + QStringLiteral("REJEICAO|256|Rejeição: Uma NF-e da faixa já está inutilizada na Base de dados da SEFAZ")},
        {"a rejected note's number", TipoInutilizacao::NFe, 30, 30, 1, 0, aceita},
        {"the same numbers of another series", TipoInutilizacao::NFe, 10, 12, 2, 0, aceita},
        {"the same numbers as CT-e", TipoInutilizacao::CTe, 10, 12, 1, 50, aceita},
        {"the CT-e range again", TipoInutilizacao::CTe, 11, 11, 1, 50,
         problema + QStringLiteral("REJEICAO|256|Rejeição: Uma NF-e da faixa já está inutilizada na Base de dados da SEFAZ")},
        {"a carrier whose CNPJ digits are wrong", TipoInutilizacao::CTe, 40, 41, 1, 51,
         problema + QStringLiteral("REJEICAO|207|Rejeição: CNPJ do emitente inválido")},
    };
    int aceitas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        respostas.answerMessage(ui::mrOk);
        auto i = nova(c.tipo, 1, c.ini, c.fim, c.serie);
        // Zero keeps what nova() chose. Only the CT-e cases name a carrier, and the last one takes
        // 51, whose digits are wrong.
        if (c.emitente)
            i->entrada.idEntidadeEmit = c.emitente;
        const bool feita = i->inutiliza();
        EXPECT_EQ(feita, c.texto.isEmpty());
        // each window words its acceptance its own way
        const QString esperado = !c.texto.isEmpty() ? c.texto
            : c.tipo == TipoInutilizacao::CTe     ? QStringLiteral("Inutilização de número homologado")
                                                  : QStringLiteral("102 Inutilização de número homologado");
        EXPECT_EQ(textos().last().toStdString(), esperado.toStdString());
        aceitas += feita;
        // Rows of both tables are added up, since notes and CT-e are stored apart. The sum must
        // grow by one with each acceptance and stand still with each refusal.
        EXPECT_EQ(linhasNFe().size() + linhasCTe().size(), aceitas) << "a refused range is not saved";
    }
}

TEST_F(Inutilizacoes, RefusedEntryOrReplySavesNothing)
{
    // Four attempts, each refused at a different point and each showing one message.
    oks(4);
    // Start above end stops at the entry check, so nothing is sent and the first request the fake
    // sees is that of the next attempt.
    auto i = nova(TipoInutilizacao::NFe, 1, 11, 10, 1);
    EXPECT_FALSE(i->inutiliza());
    // series 1000 fails the authority's schema: the manager's rejection is shown
    auto j = nova(TipoInutilizacao::NFe, 1, 10, 12, 1000);
    EXPECT_FALSE(j->inutiliza());
    // The scripted reply has a protocol and code 102, yet the word "Rejeição" in it is enough to
    // refuse.
    fake.respostasInutilizacao(QStringLiteral("/ManagerAPIWeb/nfe/inutiliza"),
                               {QStringLiteral("135|102|Rejeição: Um número da faixa já foi utilizado")});
    auto k = nova(TipoInutilizacao::NFe, 1, 10, 12, 1);
    EXPECT_FALSE(k->inutiliza());
    fake.excecao(QStringLiteral("/ManagerAPIWeb/nfe/inutiliza"), QStringLiteral("EspdManInutException"), QStringLiteral("Falhou"));
    // The same object is used again: a refusal leaves the entry filled in, so the range can be
    // sent again without typing it.
    EXPECT_FALSE(k->inutiliza());
    ASSERT_EQ(textos().size(), 4);
    EXPECT_EQ(textos()[0], QStringLiteral("O campo faixa inicial não pode ser maior que o campo faixa final!"));
    EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Warning);
    EXPECT_EQ(textos()[1], QStringLiteral("Problemas ao inutilizar faixa de numeração!") + kCR
                               + QStringLiteral("REJEICAO|225|Rejeição: Falha no Schema XML da inutilização"));
    // Index 0 is the attempt with series 1000, as the reversed range before it did not reach the
    // manager.
    EXPECT_FALSE(fake.inutilizacoes()[0].falhaEsquema.isEmpty());
    EXPECT_EQ(textos()[2], QStringLiteral("Problemas ao inutilizar faixa de numeração!") + kCR
                               + QStringLiteral("135|102|Rejeição: Um número da faixa já foi utilizado"));
    EXPECT_EQ(textos()[3], QStringLiteral("Problemas ao inutilizar faixa de numeração!") + kCR
                               + QStringLiteral("EXCEPTION|EspdManInutException|Falhou"));
    EXPECT_EQ(linhasNFe(), QStringList());
    // the manager's exception comes before it reads the fields
    EXPECT_EQ(fake.inutilizacoes().size(), 2);
}

TEST_F(Inutilizacoes, ServiceNotesAlwaysGoToTheManager)
{
    oks(1);
    // company 2 is in native mode; a registered native window must not be called
    NativoGravado nativo;
    registrarInutilizarNFe(&nativo);
    // The kind of document takes precedence over the company's mode: company 2 is native, but a
    // service note takes the manager's route.
    auto i = nova(TipoInutilizacao::NFSe, 2, 5, 6, 7);
    ASSERT_TRUE(i->inutiliza());
    ASSERT_EQ(fake.inutilizacoes().size(), 1);
    EXPECT_EQ(fake.inutilizacoes()[0].caminho, QStringLiteral("/ManagerAPIWeb/nfse/inutiliza"));
    EXPECT_EQ(fake.inutilizacoes()[0].campos.value("CNPJ"), QStringLiteral("98765432000198"));
    EXPECT_EQ(nativo.chamadas, QStringList());
    // Service-note voidings are stored in the same table as those of NF-e.
    EXPECT_EQ(linhasNFe().size(), 1);
}

TEST_F(Inutilizacoes, NativeCompanyGoesThroughTheNativeWindow)
{
    oks(2);
    NativoGravado nativo;
    registrarInutilizarNFe(&nativo);
    // The values are status, message, protocol and XML. A status other than 102 has to refuse even
    // though the call itself went through.
    nativo.resultado = {QStringLiteral("241"), QStringLiteral("Rejeição: Um número da faixa já foi utilizado"), {}, {}};
    auto i = nova(TipoInutilizacao::NFe, 2, 20, 25, 3);
    EXPECT_FALSE(i->inutiliza());
    EXPECT_EQ(linhasNFe(), QStringList());
    nativo.resultado = {QStringLiteral("102"), QStringLiteral("Inutilização de número homologado"),
                        QStringLiteral("135260000000099"), QStringLiteral("<retInutNFe/>")};
    // Succeeds with the entry that was refused a moment ago, which shows that only an accepted
    // voiding empties it. The second recorded call is therefore equal to the first.
    EXPECT_TRUE(i->inutiliza());
    EXPECT_EQ(nativo.chamadas, (QStringList{ano() + QStringLiteral("|98765432000198|55|3|20|25|") + kMotivo,
                                            ano() + QStringLiteral("|98765432000198|55|3|20|25|") + kMotivo}));
    // The native path joins code and message with " - ", unlike the manager's wording, and shows a
    // refusal without the "Problemas" heading.
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("241 - Rejeição: Um número da faixa já foi utilizado"),
                                     QStringLiteral("102 - Inutilização de número homologado")}));
    // The row takes protocol and XML from the native result. The operation indicator is 1 here
    // because the test did not set it.
    EXPECT_EQ(linhasNFe(), QStringList{QStringLiteral("1|3|20|25|") + kMotivo
                                       + QStringLiteral("|2|135260000000099|1|<retInutNFe/>|TALVO")});
    // The two paths exclude each other: a native company sends nothing to the manager.
    EXPECT_EQ(fake.inutilizacoes().size(), 0);
}

TEST_F(Inutilizacoes, CTeFieldsTravelTwiceEncoded)
{
    oks(1);
    // Colon, plus sign and ampersand each mean something in an encoded text, so the reason shows
    // whether both layers were applied and removed.
    auto i = nova(TipoInutilizacao::CTe, 1, 100, 110, 2, QStringLiteral("Faixa perdida: 100+110 & fim"));
    ASSERT_TRUE(i->inutiliza());
    ASSERT_EQ(fake.inutilizacoes().size(), 1);
    const test::InutilizacaoManager m = fake.inutilizacoes()[0];
    EXPECT_EQ(m.caminho, QStringLiteral("/ManagerAPIWeb/cte/inutiliza"));
    // The CT-e data travels as lines of name and value in one field, each ending in CR LF, the
    // last one included.
    const QString linhas = QStringLiteral("Ano=") + ano() + QStringLiteral("\r\ncnpj=11222333000181\r\nSerie=2\r\nCTIni=100\r\n"
                                                                          "CTFin=110\r\nJustificativa=Faixa perdida: 100+110 & fim\r\n");
    // once decoded by the form, "arquivo" is still encoded; decoded again it is the lines
    EXPECT_NE(m.campos.value("arquivo"), linhas);
    QByteArray duas = m.campos.value("arquivo").toUtf8();
    // Has to come before the percent decoding. At this point "+" still stands for a blank, while
    // the real plus of "100+110" is encoded as %2B; in the other order that plus would be lost
    // too.
    duas.replace('+', ' ');
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromPercentEncoding(duas)), linhas);
    // The CNPJ is also sent as a field of its own. It is that of carrier 50, not that of company
    // 1.
    EXPECT_EQ(m.campos.value("cnpj"), QStringLiteral("11222333000181"));
    EXPECT_EQ(m.falhaEsquema, QString());
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Inutilização de número homologado")});
    EXPECT_EQ(linhasCTe(), QStringList{QStringLiteral("1|2|100|110|Faixa perdida: 100+110 & fim|1|135260000000001|50")});
    // A CT-e voiding empties the issuer along with the rest of the entry.
    EXPECT_TRUE(i->entrada.idEntidadeEmit.isNull());
}

TEST_F(Inutilizacoes, CTeStopsAndCompanyWithoutCarrier)
{
    // Five messages: a notice and a closing "Operation aborted" for company 2, the same pair for
    // company 3, and one acceptance for company 1.
    oks(5);
    // company 2 is not in manager mode
    auto i = nova(TipoInutilizacao::CTe, 2, 1, 2, 1);
    EXPECT_FALSE(i->inutiliza());
    // company 3 has no parameters
    auto j = nova(TipoInutilizacao::CTe, 3, 1, 2, 1);
    EXPECT_FALSE(j->inutiliza());
    EXPECT_EQ(textos(), (QStringList{
                            QStringLiteral("A partir de 24/04/2023 para ambientes de homologação e 26/06/2023 para ambientes de "
                                           "produção o serviço de Inutilização de CT-e será desativado pela SEFAZ conforme "
                                           "Norma Técnica 2023.001"),
                            QStringLiteral("Problemas ao inutilizar faixa de numeração!") + kCR + QStringLiteral("Operation aborted"),
                            QStringLiteral("Parâmetros não cadastrados para empresa 3! Por Favor verifique!"),
                            QStringLiteral("Problemas ao inutilizar faixa de numeração!") + kCR + QStringLiteral("Operation aborted"),
                        }));
    auto k = nova(TipoInutilizacao::CTe, 1, 1, 2, 1);
    // The voiding still uses the settings of company 1; only the stored row is left without a
    // company, shown as two bars in a row before the protocol.
    k->semEmpresa = true;
    EXPECT_TRUE(k->inutiliza());
    EXPECT_EQ(linhasCTe(), QStringList{QStringLiteral("1|1|1|2|") + kMotivo + QStringLiteral("||135260000000001|50")});
    // The two stopped attempts did not reach the manager.
    EXPECT_EQ(fake.inutilizacoes().size(), 1);
}

TEST_F(Inutilizacoes, CredentialThatBreaksTheCookieIsRefused)
{
    oks(1);
    // The credentials travel in a cookie whose parts are divided by ";" and "&". This password
    // would end its own part and add another.
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_senha = 'a;usuario=root' WHERE codigo_empresa = 1"));
    auto i = nova(TipoInutilizacao::NFe, 1, 1, 2, 1);
    EXPECT_FALSE(i->inutiliza());
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Problemas ao inutilizar faixa de numeração!") + kCR
                                    + QStringLiteral("Atenção! O parâmetro Senha do Gerenciador e-Doc contém caracteres "
                                                     "não permitidos (; & = ou quebra de linha)!")});
    // The message names the parameter at fault but must not repeat any of its value.
    EXPECT_FALSE(textos()[0].contains(QStringLiteral("root")));
    // The check comes before the request, so the manager sees nothing.
    EXPECT_EQ(fake.inutilizacoes().size(), 0);
}

TEST_F(Inutilizacoes, HangingManagerIsGivenUpAndNothingSaved)
{
    oks(1);
    // The reply comes after 3000 ms while the client gives up after 400, so the test ends well
    // before the fake answers.
    fake.atraso(QStringLiteral("/ManagerAPIWeb/nfe/inutiliza"), 3000);
    auto i = nova(TipoInutilizacao::NFe, 1, 1, 2, 1);
    i->cliente().tempoTotalMs = 400;
    EXPECT_FALSE(i->inutiliza());
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos()[0].startsWith(QStringLiteral("Problemas ao inutilizar faixa de numeração!") + kCR)) << textos()[0].toStdString();
    // The limit is shown in whole seconds, rounded up: 400 ms is given as 1 and not as 0. Only the
    // start and the end are compared, which leaves the text between them open.
    EXPECT_TRUE(textos()[0].endsWith(QStringLiteral("\rO Gerenciador e-Doc não respondeu em 1 segundos. Verifique o serviço e tente novamente.")))
        << textos()[0].toStdString();
    EXPECT_EQ(linhasNFe(), QStringList());
}

TEST_F(Inutilizacoes, NFeWindowAsksFirstAndVoidsTheKindItWasTold)
{
    db->Execute(QStringLiteral("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(1); END;"));
    // The kind is static and has to be set before the window is opened; 1 stands for the service
    // note, as the path asserted below shows.
    TF_Inutilizacao_eDoc::setarTipoInutilizacao(1);
    TF_Inutilizacao_eDoc janela;
    // Called directly, because the window is not really shown and would not receive the event.
    janela.FormShow(nullptr);
    EXPECT_EQ(janela.B_Grava->text(), QStringLiteral("&Inutilizar"));
    janela.DBEdit1->setText(QStringLiteral("7"));
    janela.DBEdit2->setText(QStringLiteral("30"));
    janela.DBEdit3->setText(QStringLiteral("31"));
    janela.DBEdit4->setText(kMotivo);
    // Answering No must send nothing and leave the fields as typed: the second click sends the
    // same range without typing it again.
    respostas.answerMessage(ui::mrNo);
    janela.B_GravaClick(nullptr);
    EXPECT_EQ(fake.inutilizacoes().size(), 0);
    // Answers are used up in order, so Yes to the question comes ahead of the OK for the result.
    respostas.answerMessage(ui::mrYes);
    oks(1);
    janela.B_GravaClick(nullptr);
    ASSERT_EQ(fake.inutilizacoes().size(), 1);
    EXPECT_EQ(fake.inutilizacoes()[0].caminho, QStringLiteral("/ManagerAPIWeb/nfse/inutiliza"));
    EXPECT_EQ(textos()[0], QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"));
    // the history lists the service-note voiding of the company's NFS-e series, the entry is empty again
    EXPECT_EQ(janela.Q_Inutilizacoes->RecordCount(), 1);
    EXPECT_EQ(janela.DBEdit2->text(), QString());
    // The protocol is static too, so the caller can still read it once the window is gone.
    EXPECT_EQ(TF_Inutilizacao_eDoc::protocolo(), QStringLiteral("135260000000001"));
    // The kind outlives the window, so it is put back to 0 or a later test would open as service
    // notes.
    TF_Inutilizacao_eDoc::setarTipoInutilizacao(0);
}

TEST_F(Inutilizacoes, CTeWindowTakesTheCompanysOwnCarrier)
{
    // company 1's own CNPJ is carrier 60's; company 2 has none
    executa(QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) VALUES (60, 600, 'FRIGO UM TRANSPORTES', '12345678000195')"));
    // An entity counts as a carrier through its row here. Entity 60 shares the CNPJ of company 1
    // and so becomes its default issuer; entity 50 matches no company.
    executa(QStringLiteral("INSERT INTO talvo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, gerar_conhecimento_transporte) VALUES (1, 'FRIGO UM TRANSPORTES', 60, 1)"));
    executa(QStringLiteral("INSERT INTO talvo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, gerar_conhecimento_transporte) VALUES (2, 'TRANSPORTES UM', 50, 1)"));
    parametros(3, QStringLiteral("M"));
    executa(QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (3, 'FRIGORIFICO TRES', '33.333.333/0001-33')"));
    db->Execute(QStringLiteral("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(1); END;"));
    TF_Inutilizacao_CTe janela;
    janela.FormShow(nullptr);
    EXPECT_EQ(janela.empresaEscolhida().toInt(), 1);
    // The field shows the code, 600, while the entry keeps the id, 60. Both are checked, since
    // confusing them would store the wrong issuer.
    EXPECT_EQ(janela.edtEmitente->text(), QStringLiteral("600"));
    EXPECT_EQ(janela.lblEmitente->text(), QStringLiteral("FRIGO UM TRANSPORTES"));
    EXPECT_EQ(janela.inutilizacao().entrada.idEntidadeEmit.toInt(), 60);

    // company 3 has no carrier of its own: its voidings are stored without a company
    janela.escolheEmpresa(3);
    janela.setarEmitenteDefault();
    janela.edtEmitente->setText(QStringLiteral("500"));
    // Leaving the field is what looks up the code. Setting the text alone would leave name and
    // issuer as they were.
    janela.edtEmitenteExit();
    EXPECT_EQ(janela.lblEmitente->text(), QStringLiteral("TRANSPORTES UM"));
    janela.DBEdit1->setText(QStringLiteral("1"));
    janela.DBEdit2->setText(QStringLiteral("8"));
    janela.DBEdit3->setText(QStringLiteral("9"));
    janela.DBEdit4->setText(kMotivo);
    oks(1);
    janela.inutiliza();
    // No company between reason and protocol, although company 3 was chosen. The issuer is carrier
    // 50, found through the typed code 500.
    EXPECT_EQ(linhasCTe(), QStringList{QStringLiteral("1|1|8|9|") + kMotivo + QStringLiteral("||135260000000001|50")});
    EXPECT_EQ(fake.inutilizacoes()[0].campos.value("cnpj"), QStringLiteral("11222333000181"));
    // the issuer is gone until its field is left again
    EXPECT_TRUE(janela.inutilizacao().entrada.idEntidadeEmit.isNull());
    // The code is still in the field, so leaving it again finds the issuer, and the history then
    // lists the voiding just made.
    janela.edtEmitenteExit();
    EXPECT_EQ(janela.Q_Inutilizacoes->RecordCount(), 1);
}

// A company of an alphanumeric CNPJ: the manager's cookie and fields, the native call and
// the CT-e window's own carrier keep the letters, never the digits alone (another number).
// The official schemas at hand take digits only, so the manager's voiding fails them.
TEST_F(Inutilizacoes, LetteredCompanyKeepsItsWholeCnpj)
{
    // The form expected everywhere: 14 characters, upper case and no punctuation. The company row
    // below holds it with dots and partly in lower case, so both are normalised on the way.
    const QString cnpj = QStringLiteral("12ABC34501DE35");
    executa(QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (4, 'FRIGORIFICO ALFA', '12.abc.345/01DE-35')"));
    parametros(4, QStringLiteral("M"));
    // carrier 71 has the company's digits without its letters, 70 is the company itself
    executa(QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) VALUES (71, 710, 'DIGITOS TRANSPORTES', '1234-50135')"));
    executa(QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) VALUES (70, 700, 'FRIGO ALFA TRANSPORTES', '12.ABC.345/01DE-35')"));
    // The misleading carrier is registered first. Without its letters the company's CNPJ is
    // 123450135, the same digits as "1234-50135", so a comparison by digits alone could settle on
    // entity 71.
    executa(QStringLiteral("INSERT INTO talvo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, gerar_conhecimento_transporte) VALUES (1, 'DIGITOS TRANSPORTES', 71, 1)"));
    executa(QStringLiteral("INSERT INTO talvo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, gerar_conhecimento_transporte) VALUES (2, 'FRIGO ALFA TRANSPORTES', 70, 1)"));
    // The fake now insists on this exact cookie, so a request that gets through proves that the
    // letters were kept in the credentials as well.
    fake.setCookieExigido(QStringLiteral("ManagerAPIWeb=cnpj=") + cnpj + QStringLiteral("&grupo=FRIGO&usuario=admin&senha=s3nh@;"));
    const QString falhaEsquema = QStringLiteral("Problemas ao inutilizar faixa de numeração!") + kCR
        + QStringLiteral("REJEICAO|225|Rejeição: Falha no Schema XML da inutilização");

    oks(2);
    EXPECT_FALSE(nova(TipoInutilizacao::NFe, 4, 10, 12, 1)->inutiliza());
    auto cte = nova(TipoInutilizacao::CTe, 4, 100, 110, 2);
    // Replaces the default carrier 50, so that the CT-e field must carry letters too.
    cte->entrada.idEntidadeEmit = 70;
    EXPECT_FALSE(cte->inutiliza());
    // the cookie was the company's: the manager read both
    ASSERT_EQ(fake.inutilizacoes().size(), 2);
    EXPECT_EQ(fake.inutilizacoes()[0].campos.value("CNPJ"), cnpj);
    EXPECT_EQ(fake.inutilizacoes()[1].campos.value("cnpj"), cnpj);
    EXPECT_EQ(textos(), (QStringList{falhaEsquema, falhaEsquema}));

    oks(1);
    // The first half needed the manager. The same company now goes native, to check the third
    // place where the CNPJ is passed on.
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET mensageiro = 'N' WHERE codigo_empresa = 4"));
    NativoGravado nativo;
    registrarInutilizarNFe(&nativo);
    // A refusal is enough here, as only the arguments of the call matter and no row has to be
    // written.
    nativo.resultado = {QStringLiteral("241"), QStringLiteral("Rejeição: Um número da faixa já foi utilizado"), {}, {}};
    EXPECT_FALSE(nova(TipoInutilizacao::NFe, 4, 20, 25, 3)->inutiliza());
    EXPECT_EQ(nativo.chamadas, QStringList{ano() + QStringLiteral("|") + cnpj + QStringLiteral("|55|3|20|25|") + kMotivo});

    db->Execute(QStringLiteral("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(4); END;"));
    TF_Inutilizacao_CTe janela;
    janela.FormShow(nullptr);
    // Code 700 means the full CNPJ was compared. With digits alone 710 could have come up.
    EXPECT_EQ(janela.edtEmitente->text(), QStringLiteral("700"));
    EXPECT_EQ(janela.inutilizacao().entrada.idEntidadeEmit.toInt(), 70);
}

} // namespace
