// The CT-e road of the manager-mode window against the fake document manager: the two
// send layouts, the results written to the CT-e, resolve and discard, the checks, and the
// readers of the status, result and cancellation replies.

#include "edoc/U_eDocCTe.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"
#include "tests/support/faketax/AuthorityRules.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;
using talvo::test::DocumentoManager;
using talvo::test::FakeEdocManager;

namespace {

// Builds a 44-digit key: a fixed start of 25 digits that contains the CNPJ set in Cenario, n in
// nine digits, a 1, n again in eight digits, and the check digit over those 43. Equal n gives an
// equal key, so tests can rebuild a key instead of passing it around. Keep n within eight digits,
// or the key grows longer.
QString chaveCTe(int n)
{
    const QString k = QStringLiteral("3526121234567800019057001") + QStringLiteral("%1").arg(n, 9, 10, QChar(u'0'))
        + QStringLiteral("1") + QStringLiteral("%1").arg(n, 8, 10, QChar(u'0'));
    return k + QString::number(talvo::test::keyDigit(k.toStdString()));
}

// The CT-e steps written down in order, one text each.
struct BancoGravado : BancoCTe {
    // Tests compare this list whole, so both order and spacing count. Lookups add nothing to it,
    // and neither does cancelarCTeBanco, so a call to that one cannot be noticed here.
    QStringList passos;
    // Returned by ctesForaDaSituacao whatever status is asked for; a test fills it to make the
    // selection check fail.
    QStringList fora;
    bool faturadoComCTe = false;
    // Note status and number by CT-e id. An id that is not in the map yields two empty texts,
    // which the checks test uses for CT-e 63.
    QMap<double, QPair<QString, QString>> notas;
    // Fixed notation without decimals keeps ids readable; the default format would turn 1000000
    // into 1e+06.
    QString id(double v) const { return QString::number(v, 'f', 0); }

    void setarSituacaoCTeProcessamento(double i) override { passos << "P " + id(i); }
    // An empty reason still leaves the blank before it, hence expected texts such as "forma 12 1 "
    // with a blank at the end.
    void setarFormaEmissaoCTe(double i, int forma, const QString& j) override
    {
        passos << QStringLiteral("forma %1 %2 %3").arg(id(i)).arg(forma).arg(j);
    }
    // The brackets make a text of blanks visible: two blanks are recorded as "[  ]".
    void gravarXmlCTe(double i, const QString& xml) override { passos << "xml " + id(i) + " [" + xml + "]"; }
    void setarSituacaoCTeAutorizada(const TRetornoManager& r) override
    {
        passos << "A " + id(r.id_documento) + " " + r.protocolo + " " + r.dataAutorizacao;
    }
    void setarSituacaoCTeDenegado(double i) override { passos << "G " + id(i); }
    void setarSituacaoCTeDigitacao(double i) override { passos << "D " + id(i); }
    // The flag shows up as the closing word cancelar_cte, so a test can tell whether the package
    // was asked for.
    void setarSituacaoCTeCancelado(double i, const QString& xml, const QString& data, bool pacote) override
    {
        passos << "C " + id(i) + " " + data + " " + xml + (pacote ? " cancelar_cte" : "");
    }
    void registrarCancelamentoCTe(double i, const QString& p, const QString& j) override
    {
        passos << "cancelamento " + id(i) + " " + p + " " + j;
    }
    void cancelarCTeBanco(double, const QString&) override {}
    QString justificativaCancelamentoCTe(double) override { return {}; }
    bool cteComTituloRecebido(double) override { return false; }
    // A fixed number, so that the batch header can be compared literally as idLote=77.
    qint64 proximoLote() override { return 77; }
    QString descricaoSituacao(const QString& s) override { return "desc " + s; }
    QStringList ctesForaDaSituacao(const QString&) override { return fora; }
    bool romaneioFaturadoComCTe() override { return faturadoComCTe; }
    QPair<QString, QString> notaDoCTe(double i) override { return notas.value(i); }
};

// Joins the flow under test to a fake manager reached over the local address and to the recording
// database. fluxo holds on to manager and banco, so it has to be declared after them. The
// callbacks capture this object's address, so a Cenario must stay where it was built and not be
// copied or moved.
struct Cenario {
    FakeEdocManager fake;
    ManagerEdoc manager;
    BancoGravado banco;
    FluxoCTe fluxo{manager, banco};
    QStringList log;
    QStringList avisos;
    QStringList reprovados; // numbers that fail the data checks

    Cenario()
    {
        ParametrosManager p;
        p.edoc_usuario = QStringLiteral("u");
        p.edoc_host = QStringLiteral("127.0.0.1");
        // The port is asked of the fake, which is already constructed when this body runs, so each
        // scenario talks to its own server.
        p.edoc_porta = QString::number(fake.porta());
        p.edoc_grupo = QStringLiteral("g");
        p.edoc_senha = QStringLiteral("s");
        // The canned replies in the tests are separated by this same character.
        p.edoc_delimitador = QStringLiteral("|");
        p.cnpj = QStringLiteral("12345678000190");
        manager.configurar(p);
        // The colour is turned into a prefix: [R] for error, [G] for success and nothing for other
        // colours. Tests can then check text and colour in one comparison.
        fluxo.exibirLog = [this](const QString& t, const QColor& c) {
            log << (c == kCorErro ? QStringLiteral("[R] ") : c == kCorSucesso ? QStringLiteral("[G] ") : QString()) + t;
        };
        fluxo.avisar = [this](const Aviso& a) { avisos << a.texto; };
        // Defaults for the tests: form 0 is the normal mode, and layout 4.00 sends one request per
        // CT-e. Tests of contingency or of the batch layout override these after construction.
        fluxo.forma = formaEmissaoCTe(0);
        fluxo.versaoLayout = QStringLiteral("4.00");
        // Looks at the number only, so a test makes a CT-e fail its checks by adding that number
        // to reprovados.
        fluxo.validarTagsCTe = [this](const QString& n, double) { return !reprovados.contains(n); };
        fluxo.gerarTX2CTe = [](double id) {
            return QStringList{QStringLiteral("INCLUIR"), QStringLiteral("nCT_8=%1").arg(id), QStringLiteral("SALVAR")};
        };
    }
    // Id, number and key all come from the same integer, so a step, a log line and a key can be
    // traced to one CT-e. The status defaults to typing, and the resolve tests pass P.
    std::vector<CTeSelecionado> selecao(std::initializer_list<int> ids, const QString& situacao = QStringLiteral("D"))
    {
        std::vector<CTeSelecionado> s;
        for (int i : ids)
            s.push_back({double(i), QString::number(i), QStringLiteral("1"), situacao, chaveCTe(i)});
        return s;
    }
};

// Code 100 goes with AUTORIZADA alone; any other status, cancelled included, carries 999, which
// then appears in the result line.
DocumentoManager doc(const QString& situacao, const QString& motivo = QStringLiteral("Autorizado o uso do CT-e"))
{
    DocumentoManager d;
    d.situacao = situacao;
    d.motivo = motivo;
    d.cstat = situacao == QLatin1String("AUTORIZADA") ? QStringLiteral("100") : QStringLiteral("999");
    return d;
}

} // namespace

// CT-e 11 passes and is authorised, 12 passes and is rejected, 13 fails its checks although the
// manager holds it as authorised. Together they show which steps depend on the checks and which on
// the manager's answer.
TEST(CTeEnvio, Layout400SendsOneRequestPerCTeInGridOrderAndAppliesOnlyAuthorised)
{
    Cenario c;
    c.fake.definir(chaveCTe(11), doc(QStringLiteral("AUTORIZADA")));
    c.fake.definir(chaveCTe(12), doc(QStringLiteral("REJEITADA"), QStringLiteral("Rejeicao: IE do tomador invalida")));
    c.fake.definir(chaveCTe(13), doc(QStringLiteral("AUTORIZADA")));
    c.reprovados << QStringLiteral("13");
    // The grid order wins over the selection order 11, 12, 13. The 99 is in the grid but not
    // selected and must be skipped.
    c.fluxo.numerosNaOrdemDaGrade = [] { return QStringList{"13", "12", "99", "11"}; };
    c.fluxo.transmitirCTe(c.selecao({11, 12, 13}));

    // the CT-e failing its checks still goes out, as the bare format line
    EXPECT_EQ(c.fake.enviosCTe(), (QStringList{QStringLiteral("Formato=tx2"),
                                               QStringLiteral("Formato=tx2\r\nINCLUIR\r\nnCT_8=12\r\nSALVAR"),
                                               QStringLiteral("Formato=tx2\r\nINCLUIR\r\nnCT_8=11\r\nSALVAR")}));
    // The protocol expected for a key is a 1 followed by its 14 digits from position 25. For CT-e
    // 11 these are 00000001110000, giving 100000001110000. CT-e 13 has its XML and authorisation
    // written but no form or processing step; 12 stops at P, with no XML; 11 goes through all four
    // steps before the run ends.
    const QString k13 = chaveCTe(13), k11 = chaveCTe(11);
    EXPECT_EQ(c.banco.passos,
              (QStringList{QStringLiteral("xml 13 [<cteProc><chCTe>") + k13 + QStringLiteral("</chCTe></cteProc>]"),
                           QStringLiteral("A 13 1") + k13.mid(25, 14) + QStringLiteral(" 18/12/2026 10:15:00"),
                           QStringLiteral("forma 12 1 "), QStringLiteral("P 12"), QStringLiteral("forma 11 1 "),
                           QStringLiteral("P 11"),
                           QStringLiteral("xml 11 [<cteProc><chCTe>") + k11 + QStringLiteral("</chCTe></cteProc>]"),
                           QStringLiteral("A 11 1") + k11.mid(25, 14) + QStringLiteral(" 18/12/2026 10:15:00")}));
    EXPECT_TRUE(c.log.contains(QStringLiteral("CTe 12 enviado a SEFAZ.")));
    EXPECT_TRUE(c.log.contains(QStringLiteral("CTe 12 aguardando retorno da SEFAZ")));
    // The request for 13 did go out, yet the log must not report it as sent, because its checks
    // failed.
    EXPECT_FALSE(c.log.contains(QStringLiteral("CTe 13 enviado a SEFAZ.")));
    EXPECT_TRUE(c.log.contains(QStringLiteral("[G] CTe: 11 : Resultado: 100  Autorizado o uso do CT-e")));
}

TEST(CTeEnvio, BatchLayoutPostsItsHeaderEvenWithNoCTePassing)
{
    Cenario c;
    // This version switches the flow from one request per CT-e to a single batch with a header.
    c.fluxo.versaoLayout = QStringLiteral("3.00");
    c.reprovados << QStringLiteral("21") << QStringLiteral("22");
    c.fluxo.transmitirCTe(c.selecao({21, 22}));
    EXPECT_EQ(c.fake.enviosCTe(),
              QStringList{QStringLiteral("incluirenviCTe\r\nidLote=77\r\nversao=3.00\r\nsalvarenviCTe\r\nFormato=tx2")});
    // With both CT-es failing, the header is posted alone, and no CT-e may be moved to processing
    // or logged as part of a batch sent.
    EXPECT_TRUE(c.banco.passos.isEmpty());
    EXPECT_TRUE(c.log.contains(QStringLiteral("Montando lote de envio CTe...")));
    EXPECT_FALSE(c.log.contains(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ")));
}

// One reply carries the results of the whole batch, and each record finds its CT-e by key. The
// record for key 99 belongs to no selected CT-e and must leave no trace.
TEST(CTeEnvio, BatchResultsAppliedByKeyWithACancellationRunningThePackage)
{
    Cenario c;
    c.fluxo.versaoLayout = QStringLiteral("3.00");
    const QString k31 = chaveCTe(31), k32 = chaveCTe(32), k33 = chaveCTe(33);
    // Only 32 is known to the fake. The XML of 31 can therefore come only from its own record,
    // that of 32 has to be fetched because its record carries none, and the fetch for 33 finds
    // nothing.
    c.fake.definir(k32, doc(QStringLiteral("CANCELADA"), QStringLiteral("Cancelamento homologado")));
    c.fake.respostaLote({QStringLiteral("131|") + k31 + QStringLiteral("|100|Autorizado o uso do CT-e|AUTORIZADA|S||||31|1||"
                                                                       "<![CDATA[<cteProc>31</cteProc>]]>"),
                         QStringLiteral("132|") + k32 + QStringLiteral("|101|Cancelamento homologado|CANCELADA|N||18/12/2026 11:00:00||32|1|932|"),
                         QStringLiteral("0|") + k33 + QStringLiteral("|539|Rejeicao: duplicidade|REJEITADA|N||||33|1||"),
                         QStringLiteral("0|") + chaveCTe(99) + QStringLiteral("|100|Autorizado|AUTORIZADA|N||||99|1||")});
    c.fluxo.transmitirCTe(c.selecao({31, 32, 33}));
    EXPECT_EQ(c.fake.enviosCTe().value(0),
              QStringLiteral("incluirenviCTe\r\nidLote=77\r\nversao=3.00\r\nsalvarenviCTe\r\nFormato=tx2\r\n"
                             "INCLUIR\r\nnCT_8=31\r\nSALVAR\r\nINCLUIR\r\nnCT_8=32\r\nSALVAR\r\nINCLUIR\r\nnCT_8=33\r\nSALVAR"));
    // Skips what was written before the reply: a form step and a processing step for each of the
    // three CT-es, 3 x 2 = 6. The authorisation of 31 ends in a blank because its record has no
    // date.
    const QStringList depois = c.banco.passos.mid(6);
    EXPECT_EQ(depois,
              (QStringList{QStringLiteral("xml 31 [<cteProc>31</cteProc>]"), QStringLiteral("A 31 131 "),
                           QStringLiteral("xml 32 [<cteProc><chCTe>") + k32 + QStringLiteral("</chCTe></cteProc>]"),
                           QStringLiteral("C 32 18/12/2026 11:00:00 <procEventoCTe><chCTe>") + k32
                               + QStringLiteral("</chCTe></procEventoCTe> cancelar_cte"),
                           // a duplicate stays in processing; the manager's not-found text is no XML
                           QStringLiteral("xml 33 [  ]"),
                           QStringLiteral("P 33")}))
        << c.banco.passos.join(u'\n').toStdString();
    // A cancelled result is shown without its code, while the rejected one below keeps 539 in
    // front of the text.
    EXPECT_TRUE(c.log.contains(QStringLiteral("[G] CTe: 32 : Resultado: Cancelamento homologado")));
    EXPECT_TRUE(c.log.contains(QStringLiteral("[R] CTe: 33 : Resultado: 539  Rejeicao: duplicidade")));
}

TEST(CTeEnvio, ManagerErrorTextInPlaceOfTheXmlIsStoredAsTwoBlanks)
{
    Cenario c;
    c.fake.definir(chaveCTe(41), doc(QStringLiteral("AUTORIZADA")));
    // The document is authorised and the exception is set for the XML address, so what is stored
    // shows how the flow treats an error text received where XML was due.
    c.fake.excecao(QStringLiteral("/ManagerAPIWeb/cte/xml"), QStringLiteral("EspdManXmlException"),
                   QStringLiteral("falha ao ler o documento"));
    c.fluxo.transmitirCTe(c.selecao({41}));
    EXPECT_TRUE(c.banco.passos.contains(QStringLiteral("xml 41 [  ]"))) << c.banco.passos.join(u'\n').toStdString();
}

TEST(CTeEnvio, AutomaticNumberingAtTheManagerRefusesTheSend)
{
    Cenario c;
    c.fake.setNumeracaoAutomatica(true);
    int remarcadas = 0;
    // Adds up how many CT-es are handed back to be marked again; a refused send must return the
    // whole selection, here one.
    c.fluxo.remarcarSelecao = [&](const std::vector<CTeSelecionado>& s) { remarcadas += int(s.size()); };
    c.fluxo.transmitirCTe(c.selecao({51}));
    EXPECT_TRUE(c.fake.enviosCTe().isEmpty());
    // On an empty log the index is -1, for which value() gives an empty text, so the test fails
    // with a message instead of crashing.
    EXPECT_EQ(c.log.value(c.log.size() - 1),
              QStringLiteral("[R] Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r"
                             "      automática ativa no ManagerEdoc."));
    EXPECT_EQ(remarcadas, 1);
}

// Each row sets up one situation and lists the warnings it must raise. An empty list means that
// the operation is allowed, so the return value needs no column of its own.
TEST(CTeEnvio, ChecksOfTheOperation)
{
    struct Caso {
        const char* nome;
        QString operacao;
        bool vazia;
        QStringList fora;
        int forma;
        QString motivo;
        bool faturado;
        QStringList avisos;
    };
    const QString foraE = QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão "
                                         "resolver caso tenha CTe em Processamento.");
    const QString foraR = QStringLiteral("Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão "
                                         "enviar caso tenha CTe em Digitação.");
    // The note of CT-e 61 is authorised and is left out. That of 62 is in status P and is listed
    // with its number. For 63 no note is found, so the empty status counts as not authorised and
    // the number stays blank.
    const QString pendente = QStringLiteral("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\r"
                                            "Verifique: \rCTe 62 - NFe 9001,CTe 63 - NFe ");
    // The row with a reason of two blanks shows that blanks do not count as a reason. The last row
    // shows that pending notes hold back a send but not a resolve.
    const std::vector<Caso> casos{
        {"sound send", "E", false, {}, 0, {}, false, {}},
        {"nothing marked", "E", true, {}, 0, {}, false, {QStringLiteral("Atenção! Selecione um CTe para prosseguir! ")}},
        {"not in typing", "E", false, {"61"}, 0, {}, false, {foraE}},
        {"not in processing", "R", false, {"61"}, 0, {}, false, {foraR}},
        {"FS-DA without reason", "E", false, {}, 1, QStringLiteral("  "), false,
         {QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ")}},
        {"FS-DA with reason", "E", false, {}, 1, QStringLiteral("Falha na SEFAZ"), false, {}},
        {"trip notes not authorised", "E", false, {}, 0, {}, true, {pendente}},
        {"trip notes on resolve", "R", false, {}, 0, {}, true, {}},
    };
    for (const Caso& k : casos) {
        // A new scenario per row keeps warnings and settings of one case out of the next.
        Cenario c;
        c.banco.fora = k.fora;
        c.banco.faturadoComCTe = k.faturado;
        // These notes are present in every row but matter only where faturado is set: the plain
        // send passes although the note of 62 is pending.
        c.banco.notas[61] = {QStringLiteral("A"), QStringLiteral("9000")};
        c.banco.notas[62] = {QStringLiteral("P"), QStringLiteral("9001")};
        c.fluxo.forma = formaEmissaoCTe(k.forma);
        c.fluxo.motivoContingencia = k.motivo;
        const bool ok = c.fluxo.validarOperacaoCTe(k.vazia ? std::vector<CTeSelecionado>{} : c.selecao({61, 62, 63}),
                                                   k.operacao);
        EXPECT_EQ(ok, k.avisos.isEmpty()) << k.nome;
        EXPECT_EQ(c.avisos, k.avisos) << k.nome;
    }
}

// Four CT-es in processing, one for each kind of answer: a key the manager does not know, a
// rejected document, one sent but without a result, and an authorised one.
TEST(CTeEnvio, ResolveByWhatTheManagerKnows)
{
    Cenario c;
    const QString desconhecida = chaveCTe(71), rejeitada = chaveCTe(72), enviada = chaveCTe(73), autorizada = chaveCTe(74);
    c.fake.definir(rejeitada, doc(QStringLiteral("REJEITADA"), QStringLiteral("Rejeicao: CFOP invalido")));
    c.fake.definir(enviada, doc(QStringLiteral("ENVIADA"), QStringLiteral("Lote recebido")));
    c.fake.definir(autorizada, doc(QStringLiteral("AUTORIZADA")));
    c.fluxo.resolverCTeSelecionados(c.selecao({71, 72, 73, 74}, QStringLiteral("P")));

    // an unknown key goes back to typing without a discard; a rejected one is discarded
    EXPECT_EQ(c.fake.descartadas(), QStringList{rejeitada});
    // Only the document still without a result is asked for again; those already rejected or
    // authorised are not.
    EXPECT_EQ(c.fake.resolvidas(), QStringList{enviada});
    // 71 returns to typing with no XML, as there is no document to store. 72 has its XML kept
    // before it returns to typing. 73 has only its XML stored and keeps its status, and 74 ends as
    // an authorised send does.
    EXPECT_EQ(c.banco.passos,
              (QStringList{QStringLiteral("D 71"),
                           QStringLiteral("xml 72 [<cteProc><chCTe>") + rejeitada + QStringLiteral("</chCTe></cteProc>]"),
                           QStringLiteral("D 72"),
                           QStringLiteral("xml 73 [<cteProc><chCTe>") + enviada + QStringLiteral("</chCTe></cteProc>]"),
                           QStringLiteral("xml 74 [<cteProc><chCTe>") + autorizada + QStringLiteral("</chCTe></cteProc>]"),
                           QStringLiteral("A 74 1") + autorizada.mid(25, 14) + QStringLiteral(" 18/12/2026 10:15:00")}))
        << c.banco.passos.join(u'\n').toStdString();
    // An unknown key is not passed over in silence: the manager's exception name and the key are
    // logged as an error.
    EXPECT_TRUE(c.log.contains(QStringLiteral("[R] EspdManCTeHandleNotFoundException Nenhum documento encontrado para a chave ")
                               + desconhecida))
        << c.log.join(u'\n').toStdString();
    EXPECT_TRUE(c.log.contains(QStringLiteral("[R] CTe: 72 : Resultado: 999  Rejeicao: CFOP invalido")));
}

TEST(CTeEnvio, ResolveOutsideNormalModeSendsNothing)
{
    Cenario c;
    // A document in this status would be resolved in normal mode, so the empty list further down
    // is due to the mode alone.
    c.fake.definir(chaveCTe(81), doc(QStringLiteral("ENVIADA")));
    c.fluxo.forma = formaEmissaoCTe(1);
    c.fluxo.resolverCTeSelecionados(c.selecao({81}, QStringLiteral("P")));
    EXPECT_EQ(c.avisos, QStringList{QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!")});
    EXPECT_TRUE(c.fake.resolvidas().isEmpty());
    EXPECT_TRUE(c.banco.passos.isEmpty());
}

// A reply is protocol, code and text. Codes 135 and 101 are recorded and returned; the 220 must
// raise ErroManager and leave the database alone.
TEST(CTeEnvio, CancellationReplyRecordedOnlyFor101And135)
{
    for (const auto& [retorno, registra] : std::vector<std::pair<QString, bool>>{
             {QStringLiteral("135260000012|135|Evento registrado e vinculado a CT-e"), true},
             {QStringLiteral("135260000013|101|Cancelamento de CT-e homologado"), true},
             {QStringLiteral("0|220|Rejeicao: prazo de cancelamento superior|ao previsto"), false}}) {
        Cenario c;
        // Declared outside the try because the text must be filled in on both paths, also when the
        // call ends in an exception.
        QString mensagem;
        try {
            EXPECT_EQ(c.fluxo.validaRetornoCancelamentoCTe(retorno, 91, QStringLiteral("Frete em duplicidade"), mensagem),
                      retorno.section(u'|', 1, 1));
            // Reaching this line means that nothing was thrown, so a row marked false fails here;
            // the catch has the opposite check for rows marked true.
            EXPECT_TRUE(registra) << retorno.toStdString();
            EXPECT_EQ(c.banco.passos, QStringList{QStringLiteral("cancelamento 91 ") + retorno.section(u'|', 0, 0)
                                                  + QStringLiteral(" Frete em duplicidade")});
            EXPECT_EQ(c.log.value(1), QStringLiteral("[G] ") + retorno.section(u'|', 2));
        } catch (const ErroManager& e) {
            EXPECT_FALSE(registra) << retorno.toStdString();
            EXPECT_EQ(e.texto(), QStringLiteral("Rejeicao: prazo de cancelamento superior|ao previsto"));
            EXPECT_TRUE(c.banco.passos.isEmpty());
        }
        // The text is everything from the third field on. The refused reply has a bar inside its
        // text, and "|ao previsto" must not be cut off.
        EXPECT_EQ(mensagem, retorno.section(u'|', 2));
    }
}

TEST(CTeEnvio, StatusReplyModeWordComparedExactly)
{
    // The rest of the reply has a NORMAL line of its own, which gives the SEFAZ status and must
    // not be mistaken for the mode. The closing heading has no equals sign and has to be
    // tolerated.
    const QString resto = QStringLiteral("\r\nSCAN=107|Serviço em Operação\r\nNORMAL=107|Serviço em Operação\r\n[Estatística]");
    struct Caso {
        QString modo;
        int item;
    };
    // Only the exact spelling counts: "Normal" is item 0, "NORMAL" is -1, the same as EPEC, which
    // has no item.
    for (const Caso& k : std::vector<Caso>{{"Normal", 0}, {"NORMAL", -1}, {"FSDA", 1}, {"SVCRS", 2}, {"SVCSP", 3}, {"EPEC", -1}}) {
        const StatusServico st = lerStatusServicoCTe(QStringLiteral("AMBIENTE=2 - Homologação\r\nMODOATUAL=") + k.modo + resto);
        EXPECT_EQ(st.itemModo, k.item) << k.modo.toStdString();
        EXPECT_EQ(st.ambiente, QStringLiteral("2 - Homologação"));
        EXPECT_EQ(st.scan, QStringLiteral("Serviço em Operação"));
        EXPECT_EQ(st.sefaz, QStringLiteral("Serviço em Operação"));
    }
    // The same reading once more through the manager, to cover the request as well as the parsing.
    Cenario c;
    c.fake.setModo(QStringLiteral("Normal"));
    EXPECT_EQ(c.fluxo.statusServicoCTe().itemModo, 0);
}

TEST(CTeEnvio, ResultLineColours)
{
    struct Caso {
        QString situacao;
        QString modo;
        QString linha;
        QColor cor;
    };
    // Status P is judged by the emission mode: a success without code under FS-DA, an error with
    // code under Normal. Cancelled lines also drop the code.
    const std::vector<Caso> casos{
        {"A", "", "CTe: 7 : Resultado: 100  Texto", kCorSucesso},
        {"C", "", "CTe: 7 : Resultado: Texto", kCorSucesso},
        {"P", "FS-DA", "CTe: 7 : Resultado: Texto", kCorSucesso},
        {"P", "Normal", "CTe: 7 : Resultado: 100  Texto", kCorErro},
        {"D", "", "CTe: 7 : Resultado: 100  Texto", kCorErro},
        {"G", "", "CTe: 7 : Resultado: 100  Texto", kCorErro},
        {"ENVIADA", "", "CTe: 7 : Resultado: 100  Texto", kCorProgresso},
    };
    for (const Caso& k : casos) {
        TRetornoManager r;
        r.numero_documento = QStringLiteral("7");
        // The blanks around the code are deliberate; the expected lines show it trimmed.
        r.codigoRetorno = QStringLiteral(" 100 ");
        r.descricaoRetorno = QStringLiteral("Texto");
        r.situacao = k.situacao;
        r.descricaoFormaEmissao = k.modo;
        const auto l = linhaRetornoCTe(r);
        EXPECT_EQ(l.first, k.linha) << k.situacao.toStdString();
        EXPECT_EQ(l.second, k.cor) << k.situacao.toStdString();
    }
}

TEST(CTeEnvio, ModeChangeAsksTheManagerWithoutDashes)
{
    Cenario c;
    // The user's message keeps the dash, while the manager must receive FSDA. FS-DA also brings
    // the request for a reason, which SVC-RS does not.
    EXPECT_EQ(c.fluxo.alterarModoCTe(QStringLiteral("FS-DA")),
              QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da Contingência."));
    EXPECT_EQ(c.fake.modo(), QStringLiteral("FSDA"));
    EXPECT_EQ(c.fluxo.alterarModoCTe(QStringLiteral("SVC-RS")), QStringLiteral("Modo de Emissão alterado com sucesso para SVC-RS"));
    EXPECT_EQ(c.fake.modo(), QStringLiteral("SVCRS"));
}
