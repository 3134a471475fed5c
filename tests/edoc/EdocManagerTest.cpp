// The document manager's protocol: connection from the parameters, the error rule,
// the consult, status and mode readers, and each operation's request as the fake
// manager receives it.

#include "edoc/U_eDocManager.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"
#include "tests/support/TestPaths.h"

#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;
using talvo::test::DocumentoManager;
using talvo::test::FakeEdocManager;

namespace {

// Exercises ManagerEdoc, the client of the document manager, and the free functions that read its
// replies. The tests of settings and of the error rule need no server. The others start a
// FakeEdocManager, put its port into the parameters and call configurar before any request,
// because address, cookie and delimiter come from there. Each request then goes over a real socket
// and is compared as received, or its reply is compared as text or passed to a reader. The fake
// keeps its documents between calls, so the rows of an operation or event table build on the rows
// before them.
ParametrosManager parametros()
{
    ParametrosManager p;
    p.edoc_usuario = QStringLiteral("admin");
    p.edoc_host = QStringLiteral("127.0.0.1");
    p.edoc_porta = QStringLiteral("8080");
    p.edoc_grupo = QStringLiteral("GRUPO1");
    p.edoc_senha = QStringLiteral("s3nha");
    p.edoc_delimitador = QStringLiteral("|");
    // Punctuated here, while the cookie is expected with the fourteen digits 12345678000190, so
    // configurar has to strip the dots, the slash and the hyphen.
    p.cnpj = QStringLiteral("12.345.678/0001-90");
    return p;
}

// Runs f and turns an ErroManager into its text, so that a table can compare messages. An
// exception of another type is not caught here and fails the test by itself.
QString erro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ErroManager& e) {
        return e.texto();
    }
    // A marker that matches none of the expected messages: a row that should have raised fails
    // visibly, and the same helper can also assert that nothing was raised.
    return QStringLiteral("<sem erro>");
}

// 44 digits. Counting from 1, positions 21-22 hold 55, position 35 holds 1 and the last digit is
// 6. The consult reader cuts these parts out of the key and the tests below compare them.
const QString kChave = QStringLiteral("50261212345678000190550010000001231000001236");

} // namespace

// Configures the same object twice, so the second call also shows that a new configuration
// replaces the cookie of the one before.
TEST(ManagerConfiguracao, CookieAddressAndDelimiterFromTheParameters)
{
    ManagerEdoc m;
    m.configurar(parametros());
    EXPECT_EQ(m.ServerURL, QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_EQ(m.delimitador, QStringLiteral("|"));
    // The line carries the header's name, the fields in a fixed order and a closing semicolon. The
    // requests below are compared with the same text without the leading "Cookie: ".
    EXPECT_EQ(m.linhaCookie(),
              QStringLiteral("Cookie: ManagerAPIWeb=cnpj=12345678000190&grupo=GRUPO1&usuario=admin&senha=s3nha;"));
    // A CNPJ given as second argument takes the place of the one in the parameters; the other
    // settings still come from them.
    m.configurar(parametros(), QStringLiteral("99888777000100"));
    EXPECT_TRUE(m.linhaCookie().startsWith(QStringLiteral("Cookie: ManagerAPIWeb=cnpj=99888777000100&")));
}

// Each row spoils one setting of a complete set, so the message can come only from that setting.
TEST(ManagerConfiguracao, FirstMissingParameterAndCookieBreakingCredentialsAreRefused)
{
    struct Caso {
        // A pointer to member lets one loop blank or replace a different field in each row.
        QVariant ParametrosManager::*campo;
        QVariant valor;
        QString mensagem;
    };
    // Starts with a blank because the name of the refused setting is put in front of it.
    const QString proibido = QStringLiteral(" do Gerenciador e-Doc contém caracteres não permitidos (; & = ou quebra de linha)!");
    // A null QVariant stands for a setting never filled in. The last four rows hold characters
    // that structure the cookie: a password "a&senha=x" would read as a second senha field, and a
    // line break in the user's name would begin another header line.
    const std::vector<Caso> casos{
        {&ParametrosManager::edoc_host, QVariant(), QStringLiteral("Atenção! Host não configurado!")},
        {&ParametrosManager::edoc_porta, QVariant(), QStringLiteral("Atenção! Porta não configurada!")},
        {&ParametrosManager::edoc_grupo, QVariant(), QStringLiteral("Atenção! Grupo não configurado!")},
        {&ParametrosManager::edoc_usuario, QVariant(), QStringLiteral("Atenção! Usuario não configurado!")},
        {&ParametrosManager::edoc_senha, QVariant(), QStringLiteral("Atenção! Senha não configurada!")},
        {&ParametrosManager::edoc_delimitador, QVariant(), QStringLiteral("Atenção! Delimitador não configurado!")},
        {&ParametrosManager::edoc_senha, QStringLiteral("a;b"), QStringLiteral("Atenção! O parâmetro Senha") + proibido},
        {&ParametrosManager::edoc_senha, QStringLiteral("a&senha=x"), QStringLiteral("Atenção! O parâmetro Senha") + proibido},
        {&ParametrosManager::edoc_usuario, QStringLiteral("adm\r\nX-Evil: 1"), QStringLiteral("Atenção! O parâmetro Usuario") + proibido},
        {&ParametrosManager::edoc_grupo, QStringLiteral("g=1"), QStringLiteral("Atenção! O parâmetro Grupo") + proibido},
    };
    for (const auto& c : casos) {
        // A new manager for each row: with one shared object, the address and the cookie could be
        // left over from an earlier row and the two emptiness checks would mean nothing.
        ManagerEdoc m;
        auto p = parametros();
        p.*c.campo = c.valor;
        EXPECT_EQ(erro([&] { m.configurar(p); }), c.mensagem);
        // A refused configuration leaves the object as it was built. Address and cookie stay
        // empty, so the checks have to come before the assignments.
        EXPECT_TRUE(m.ServerURL.isEmpty()) << c.mensagem.toStdString();
        EXPECT_TRUE(m.linhaCookie().isEmpty());
    }
}

// The raising form and the quiet form have to agree on what an exception reply is, so both are run
// on the same texts.
TEST(ManagerRegraErro, ExceptionRepliesRaiseClassAndText)
{
    ManagerEdoc m;
    m.configurar(parametros());
    // The word is found in any letter case and not just at the start. Class and text are then
    // joined by one blank. When fewer than two parts follow the word, the class stays empty and
    // its blank remains, hence the leading blank in the last two messages.
    const std::vector<std::pair<QString, QString>> casos{
        {QStringLiteral("EXCEPTION|EspdManNFeHandleNotFoundException|Nota não encontrada"),
         QStringLiteral("EspdManNFeHandleNotFoundException Nota não encontrada")},
        {QStringLiteral("Erro: exception|Classe|texto"), QStringLiteral("Classe texto")},
        {QStringLiteral("EXCEPTION sem delimitador"), QStringLiteral(" EXCEPTION sem delimitador")},
        {QStringLiteral("EXCEPTION|so uma parte"), QStringLiteral(" so uma parte")},
    };
    for (const auto& [resposta, mensagem] : casos) {
        EXPECT_EQ(erro([&] { m.validaException(resposta); }), mensagem);
        // The static form takes no delimiter and no object, which is why it can also judge a reply
        // that has no delimiter in it.
        EXPECT_TRUE(ManagerEdoc::validaExceptionSemRetornarExcecao(resposta));
    }
    // A reply without the word passes through both forms; without this pair, a rule that raised on
    // everything would pass the table above.
    EXPECT_EQ(erro([&] { m.validaException(QStringLiteral("OK|123")); }), QStringLiteral("<sem erro>"));
    EXPECT_FALSE(ManagerEdoc::validaExceptionSemRetornarExcecao(QStringLiteral("OK|123")));
}

// Runs the reader over a table for the status letter and the EPEC flag, then over one complete
// line for the single fields, then over a line with another delimiter and document kind.
TEST(ManagerConsulta, LineFieldsKeyPartsAndStatusLetters)
{
    // key digits 21-22 model, 35 emission form
    const QString chaveEpec = QStringLiteral("50261212345678000190550010000001234000001230");
    // The same emission form 4 as the key above but with model 65. A rejected line with it gives D
    // and no EPEC flag, where the model 55 key gives P and the flag.
    const QString chave65 = QStringLiteral("50261212345678000190650010000001234000001233");
    struct Caso {
        QString linha;
        AbaEdoc aba;
        QString situacao;
        bool epec;
    };
    // Builds eleven filled or empty fields and ends in a delimiter, which opens an empty twelfth.
    // Appending one more delimiter and a text, as done further down, therefore fills the
    // thirteenth.
    const auto linha = [](const QString& chave, const QString& cstat, const QString& motivo, const QString& palavra) {
        return QStringLiteral("135|") + chave + u'|' + cstat + u'|' + motivo + u'|' + palavra
            + QStringLiteral("|S|a@b.com|||123|1|");
    };
    // The status word gives A, C, G, E or D unless the reason text says that the outcome is still
    // open: "Duplicidade" turns AUTORIZADA into P. A word without a letter of its own is returned
    // unchanged, such as RECEBIDA or X. The document kind matters too: the same "Data posterior"
    // line gives P for an MDF-e and X for an NF-e.
    const std::vector<Caso> casos{
        {linha(kChave, "100", "Autorizado o uso da NF-e", "AUTORIZADA"), AbaEdoc::NFe, "A", false},
        {linha(kChave, "100", "Autorizado", "autorizada"), AbaEdoc::NFe, "A", false},
        {linha(kChave, "101", "Cancelamento homologado", "CANCELADA"), AbaEdoc::NFe, "C", false},
        {linha(kChave, "110", "Uso Denegado", "DENEGADA"), AbaEdoc::NFe, "G", false},
        {linha(kChave, "132", "Encerramento", "ENCERRADA"), AbaEdoc::MDFe, "E", false},
        {linha(kChave, "225", "Falha no schema", "REJEITADA"), AbaEdoc::NFe, "D", false},
        {linha(kChave, "206", "Inutilizada", "INUTILIZADA"), AbaEdoc::NFe, "D", false},
        {linha(kChave, "204", "Rejeicao: Duplicidade de NF-e", "AUTORIZADA"), AbaEdoc::NFe, "P", false},
        {linha(kChave, "539", "Uso indevido", "REJEITADA"), AbaEdoc::NFe, "P", false},
        {linha(kChave, "105", "Lote em processamento", "RECEBIDA"), AbaEdoc::NFe, "P", false},
        {linha(kChave, "999", "Aguardando", "RECEBIDA"), AbaEdoc::NFe, "RECEBIDA", false},
        {linha(kChave, "100", "Autorizado o uso", "RECEBIDA"), AbaEdoc::NFe, "P", false},
        {linha(chaveEpec, "124", "EPEC recebido", "RECEBIDA"), AbaEdoc::NFe, "P", true},
        {linha(chaveEpec, "225", "Rejeitada", "REJEITADA"), AbaEdoc::NFe, "P", true},
        {linha(chave65, "225", "Rejeitada", "REJEITADA"), AbaEdoc::NFe, "D", false},
        {QStringLiteral("1|") + kChave + QStringLiteral("|124|DPEC EPEC recebido|REGISTRADA"), AbaEdoc::NFe, "REGISTRADA", true},
        {linha(kChave, "999", "Data posterior a data/hora", "X"), AbaEdoc::MDFe, "P", false},
        {linha(kChave, "999", "Data posterior a data/hora", "X"), AbaEdoc::NFe, "X", false},
    };
    for (const auto& c : casos) {
        TRetornoManager r;
        // Set beforehand to show that the reader fills the caller's object and leaves the receipt
        // alone. The document id, in contrast, is written from the argument 77, as the reply does
        // not carry it.
        r.recibo = QStringLiteral("kept");
        // The description comes from a function that the caller passes in, so the reader needs no
        // database.
        lerRetornoConsulta(c.linha, r, 77, QStringLiteral("|"), c.aba, [](const QString& s) { return QStringLiteral("desc ") + s; });
        EXPECT_EQ(r.situacao, c.situacao) << c.linha.toStdString();
        EXPECT_EQ(r.EPEC, c.epec) << c.linha.toStdString();
        EXPECT_EQ(r.id_documento, 77);
        EXPECT_EQ(r.recibo, QStringLiteral("kept"));
    }

    TRetornoManager r;
    // The appended field is the thirteenth, the XML. Its CDATA wrapper has to be gone from the
    // result.
    lerRetornoConsulta(linha(kChave, "100", "Autorizado o uso da NF-e", "AUTORIZADA")
                           + QStringLiteral("|<![CDATA[<nfeProc><NFe/></nfeProc>]]>"),
                       r, 5, QStringLiteral("|"), AbaEdoc::NFe, [](const QString& s) { return QStringLiteral("Autorizada ") + s; });
    EXPECT_EQ(r.protocolo, QStringLiteral("135"));
    EXPECT_EQ(r.chaveAcesso, kChave);
    // These three values are not fields of the reply. They are cut from the key: last digit 6,
    // position 35 for the form, positions 21-22 for the model.
    EXPECT_EQ(r.digitoChaveAcesso, QStringLiteral("6"));
    EXPECT_EQ(r.formaEmissao, QStringLiteral("1"));
    EXPECT_EQ(r.modeloDocumento, QStringLiteral("55"));
    EXPECT_EQ(r.codigoRetorno, QStringLiteral("100"));
    EXPECT_EQ(r.eMailEnviado, QStringLiteral("S"));
    EXPECT_EQ(r.destinatariosEmail, QStringLiteral("a@b.com"));
    EXPECT_EQ(r.numero_documento, QStringLiteral("123"));
    EXPECT_EQ(r.serie_documento, QStringLiteral("1"));
    // The look-up receives the letter A, not the word AUTORIZADA of the reply.
    EXPECT_EQ(r.descricaoSituacao, QStringLiteral("Autorizada A"));
    EXPECT_EQ(r.xmlDestinatario, QStringLiteral("<nfeProc><NFe/></nfeProc>"));

    // Another delimiter; NFS-e keeps the word as description; MDF-e reads the closing fields.
    TRetornoManager s;
    // With AbaEdoc::MDFe the thirteenth and fourteenth fields are the closing date and the closing
    // protocol. No description function is given here, and the reader has to work without one.
    lerRetornoConsulta(QStringLiteral("9;") + kChave + QStringLiteral(";100;ok;AUTORIZADA;N;;;;12;2;;01/01/2026;777"), s, 1,
                       QStringLiteral(";"), AbaEdoc::MDFe, {});
    EXPECT_EQ(s.situacao, QStringLiteral("A"));
    EXPECT_EQ(s.dataEncerramento, QStringLiteral("01/01/2026"));
    EXPECT_EQ(s.protocoloEncerramento, QStringLiteral("777"));
    // The thirteenth field was taken as the closing date, so it must not be stored as XML as well.
    EXPECT_TRUE(s.xmlDestinatario.isEmpty());
}

TEST(ManagerStatus, StatusReplyAndModeReply)
{
    // The delimiter or semicolon that ends a value is dropped, and of "107|Serviço em Operação"
    // the text after the code is kept. The statistics section at the end must not run into the
    // NORMAL value before it.
    const StatusServico st = lerStatusServico(
        QStringLiteral("AMBIENTE=2 - Homologação|\r\nMODOATUAL=FSDA;\r\nSCAN=107|Serviço em Operação\r\n"
                       "NORMAL=108|Serviço Paralisado\r\n[Estatística]\r\nTempoMedio=1"));
    EXPECT_EQ(st.ambiente, QStringLiteral("2 - Homologação"));
    EXPECT_EQ(st.modo, QStringLiteral("FSDA"));
    // itemModo is the mode as a number: FS and FSDA share 1, SVCAN and SVCRS share 2, and an
    // unknown name gives -1 instead of falling back to Normal.
    EXPECT_EQ(st.itemModo, 1);
    EXPECT_EQ(st.scan, QStringLiteral("Serviço em Operação"));
    EXPECT_EQ(st.sefaz, QStringLiteral("Serviço Paralisado"));
    for (const auto& [modo, item] : std::vector<std::pair<QString, int>>{
             {"Normal", 0}, {"FS", 1}, {"SVCAN", 2}, {"SVCRS", 2}, {"EPEC", 3}, {"OUTRO", -1}})
        EXPECT_EQ(lerStatusServico(QStringLiteral("AMBIENTE=1\r\nMODOATUAL=") + modo + QStringLiteral("\r\nSCAN=107x")).itemModo, item);
    // Keeps what follows the delimiter and trims the blanks on both sides.
    EXPECT_EQ(textoRetornoModo(QStringLiteral("OK|  Modo alterado para EPEC "), QStringLiteral("|")),
              QStringLiteral("Modo alterado para EPEC"));
    // Takes the hyphens out, which yields the spellings that lerStatusServico recognises in a
    // reply. A name without hyphens stays as it is.
    EXPECT_EQ(textoModoManager(QStringLiteral("FS-DA")), QStringLiteral("FSDA"));
    EXPECT_EQ(textoModoManager(QStringLiteral("SVC-RS")), QStringLiteral("SVCRS"));
    EXPECT_EQ(textoModoManager(QStringLiteral("SVC-AN")), QStringLiteral("SVCAN"));
    EXPECT_EQ(textoModoManager(QStringLiteral("EPEC")), QStringLiteral("EPEC"));
}

// Calls each operation once and compares method, target, body and cookie with what arrived on the
// socket. Afterwards it reads back the state that those same calls left in the fake.
TEST(ManagerOperacoes, EachOperationReachesTheFakeManagerAsTheProtocolSays)
{
    FakeEdocManager fake;
    ManagerEdoc m;
    auto p = parametros();
    // The fake picks its own port, so the fixed one from parametros() has to be replaced before
    // configurar builds the address.
    p.edoc_porta = QString::number(fake.porta());
    m.configurar(p);
    const std::string cookie = "ManagerAPIWeb=cnpj=12345678000190&grupo=GRUPO1&usuario=admin&senha=s3nha;";
    struct Caso {
        std::function<QString()> chamada;
        std::string metodo;
        std::string alvo;
        std::string corpo;
    };
    const std::string k = kChave.toStdString();
    fake.definir(kChave, DocumentoManager{}); // a note the manager holds, authorised
    // The order counts: the cancellation and the change of mode in this table are what the parsers
    // find after the loop. Escaping differs by operation and is part of the protocol: the NF-e
    // justification is form-encoded with plus signs, the NFS-e city keeps its blank, and the
    // e-mail body escapes equals signs and line breaks but not the at sign.
    const std::vector<Caso> casos{
        {[&] { return m.nfeEnvia(QStringLiteral("NumLote=7\r\nFormato=tx2\r\n")); }, "POST", "/ManagerAPIWeb/nfe/envia",
         "arquivo=NumLote%3D7%0D%0AFormato%3Dtx2%0D%0A"},
        {[&] { return m.nfeConsultaLote(QStringLiteral("7")); }, "GET",
         "/ManagerAPIWeb/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
         "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote=7",
         ""},
        {[&] { return m.nfeConsultaChave(kChave); }, "GET",
         "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,"
         "dtCancelamento,dtAutorizacao,numero,serie,nprotcanc&Filtro=chave=" + k,
         ""},
        {[&] { return m.nfeConsultaXmlCancelamento(kChave); }, "GET",
         "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=" + k, ""},
        {[&] { return m.nfeXml(kChave); }, "GET", "/ManagerAPIWeb/nfe/xml?ChaveNota=" + k, ""},
        {[&] { return m.nfeResolve(kChave); }, "POST", "/ManagerAPIWeb/nfe/resolve", "chaveNota=" + k},
        {[&] { return m.nfeDescarta(kChave); }, "POST", "/ManagerAPIWeb/nfe/descarta", "chaveNota=" + k},
        {[&] { return m.nfeCancela(kChave, QStringLiteral("Erro de digitação & valor=0"), QStringLiteral("123"), QStringLiteral("G1")); },
         "POST", "/ManagerAPIWeb/nfe/cancela",
         "ChaveNota=" + k + "&Justificativa=Erro+de+digita%C3%A7%C3%A3o+%26+valor%3D0&CNPJ=123&Grupo=G1"},
        {[&] { return m.nfseCancela(QStringLiteral("Campo Grande"), QStringLiteral("S1"), QStringLiteral("10"), QStringLiteral("55"),
                                    QStringLiteral("123"), QStringLiteral("G1")); },
         "POST", "/ManagerAPIWeb/nfse/cancela", "NomeCidade=Campo Grande&SerieRPS=S1&NumRPS=10&IDIntegracao=55&CNPJ=123&Grupo=G1"},
        {[&] { return m.cteCancela(kChave, QStringLiteral("a&b"), QStringLiteral("-04:00"), QStringLiteral("123"), QStringLiteral("G1")); },
         "POST", "/ManagerAPIWeb/cte/cancela", "ChaveNota=" + k + "&Justificativa=a%26b&fuso=-04:00&CNPJ=123&Grupo=G1"},
        {[&] { return m.nfeEmail(QStringLiteral("a@b.com"), kChave, {}, {}, QStringLiteral("Nota"), QStringLiteral("Segue"),
                                 QStringLiteral("1")); },
         "POST", "/ManagerAPIWeb/nfe/email",
         "EmailDestinatario%3Da@b.com%0D%0AChaveNota%3D" + k
             + "%0D%0AEmailCCo%3D%0D%0AEmailCC%3D%0D%0AAssunto%3DNota%0D%0ATexto%3DSegue%0D%0AAnexaPDF%3D1%0D%0A"},
        {[&] { return m.nfeStatus(); }, "GET", "/ManagerAPIWeb/nfe/status", ""},
        {[&] { return m.nfeModo(QStringLiteral("FSDA")); }, "GET", "/ManagerAPIWeb/nfe/modo?Modo=FSDA", ""},
        {[&] { return m.nfseExportaXml(QStringLiteral("01/12/2026"), QStringLiteral("18/12/2026"), QStringLiteral("1"),
                                       QStringLiteral("9"), QStringLiteral("1"), QStringLiteral("Dourados"), QStringLiteral("u"),
                                       QStringLiteral("123")); },
         "POST", "/ManagerAPIWeb/nfse/exportaxml",
         "DtInicial%3D01%2F12%2F2026%0D%0ADtFinal%3D18%2F12%2F2026%0D%0ANInicial%3D1%0D%0ANFinal%3D9%0D%0ATipo%3D1%0D%0A"
         "NomeCidade%3DDourados%0D%0AURL%3Du%0D%0ACNPJ%3D123%0D%0A"},
    };
    for (const auto& c : casos) {
        // Emptied before each call, so that the count and the last request belong to this row
        // alone.
        fake.servidor().clearRequests();
        const QString resposta = c.chamada();
        // Exactly one request per operation, with no login or retry around it. The assertion stops
        // the test here because the lines below read that request.
        ASSERT_EQ(fake.servidor().requestCount(), 1u) << c.alvo;
        const auto r = fake.servidor().lastRequest();
        EXPECT_EQ(r.method, c.metodo);
        // The target is compared with its query exactly as sent, so a change in the order of the
        // fields or in the escaping shows.
        EXPECT_EQ(r.target, c.alvo);
        EXPECT_EQ(r.body, c.corpo) << c.alvo;
        EXPECT_EQ(r.header("Cookie"), cookie);
        // A second Cookie header would go unnoticed if only the value were compared.
        EXPECT_EQ(r.headerCount("Cookie"), 1);
        // A batch without notes is the one request the manager refuses.
        if (c.alvo == "/ManagerAPIWeb/nfe/envia")
            EXPECT_EQ(resposta, QStringLiteral("EXCEPTION|EspdManTx2Exception|TX2 sem nenhuma nota (falta INCLUIR)."));
        else
            EXPECT_FALSE(ManagerEdoc::validaExceptionSemRetornarExcecao(resposta)) << resposta.toStdString();
    }
    // The replies read back through the parsers: the note is cancelled now.
    TRetornoManager r;
    // The delimiter comes from the manager object, as configurar stored it. Reading the reply with
    // another one would leave the line in one piece.
    lerRetornoConsulta(m.nfeConsultaChave(kChave), r, 1, m.delimitador, AbaEdoc::NFe, {});
    EXPECT_EQ(r.situacao, QStringLiteral("C"));
    EXPECT_EQ(r.chaveAcesso, kChave);
    EXPECT_EQ(lerStatusServico(m.nfeStatus()).modo, QStringLiteral("FSDA"));
    // The answer is the text "0" or "1", not a boolean. It is asked through the mode address with
    // GetConfig=1, and the NFE argument decides the nfe part of the path.
    EXPECT_EQ(m.numeracaoAutomatica(QStringLiteral("NFE")), QStringLiteral("0"));
    fake.setNumeracaoAutomatica(true);
    EXPECT_EQ(m.numeracaoAutomatica(QStringLiteral("NFE")), QStringLiteral("1"));
    EXPECT_EQ(fake.servidor().lastRequest().target, "/ManagerAPIWeb/nfe/modo?GetConfig=1");
}

// The manager passes the authority's refusals of events on: a key whose digit is wrong, a
// document it never received or of another kind, one cancelled, a letter's sequence already
// registered, a protocol other than the document's, a range whose start is past its end. The
// sound events are registered, and an event refused leaves every document as it was.
TEST(ManagerEventos, EventsTheAuthorityRefusesAreRefusedWithItsCode)
{
    FakeEdocManager fake;
    ManagerEdoc m;
    auto p = parametros();
    p.edoc_porta = QString::number(fake.porta());
    m.configurar(p);
    // Well formed and of the right model but never registered with the fake, so the answer is 217,
    // not the 236 of a wrong digit.
    const QString nunca = QStringLiteral("50261212345678000190550010000001241000001241");
    const QString cancelada = QStringLiteral("50261212345678000190550010000001251000001257");
    const QString cte = QStringLiteral("50261212345678000195570010000004561000004565");
    const QString mdfe = QStringLiteral("35261212345678000195580010000000711000000715");
    // kChave ends in 6; changing just that digit to 7 makes the check digit the one thing wrong.
    const QString digitoErrado = kChave.left(43) + QStringLiteral("7");
    fake.definir(kChave, DocumentoManager{});
    DocumentoManager c;
    c.situacao = QStringLiteral("CANCELADA");
    fake.definir(cancelada, c);
    fake.definir(cte, DocumentoManager{});
    DocumentoManager manifesto;
    // The manifest gets a protocol of its own, so that an event quoting another number can be told
    // from one quoting the right number.
    manifesto.protocolo = QStringLiteral("935260000000071");
    fake.definir(mdfe, manifesto);
    // A correction letter goes through the sending address of the NF-e as a form with
    // DOCUMENTO=CCE. Only the key and the sequence vary between the rows.
    const auto carta = [&](const QString& chave, const QString& seq) {
        return m.postForm(QStringLiteral("/ManagerAPIWeb/nfe/envia"),
                          {{"DOCUMENTO", "CCE"}, {"chavenota", chave}, {"dhEvento", ""}, {"orgao", "50"}, {"SeqEvento", seq},
                           {"correcao", "Corrigir o peso liquido para 1.250 kg"}, {"lote", "1"}, {"fuso", "-04:00"}});
    };
    const auto cancelaCTe = [&](const QString& chave) {
        return m.cteCancela(chave, QStringLiteral("Frete lancado em duplicidade"), QStringLiteral("-04:00"), QStringLiteral("123"),
                            QStringLiteral("G1"));
    };
    const auto condutor = [&](const QString& chave, const QString& protocolo) {
        return m.postForm(QStringLiteral("/ManagerAPIWeb/mdfe/inccond"),
                          {{"ChaveNota", chave}, {"NumProtocolo", protocolo}, {"NomeCondutor", "JOSE DA SILVA"},
                           {"CPFCondutor", "52998224725"}, {"DHEvento", "2026-12-18T10:15:00-03:00"}});
    };
    // The key is fixed to the manifest; the protocol is the one thing that the closing rows vary.
    const auto encerra = [&](const QString& protocolo) {
        return m.postForm(QStringLiteral("/ManagerAPIWeb/mdfe/encerra"),
                          {{"ChaveNota", mdfe}, {"NumProtocolo", protocolo}, {"DataEncerramento", "2026-12-18"},
                           {"CodUfEncerramento", "35"}, {"CodMunicipioEncerramento", "3550308"},
                           {"DHEvento", "2026-12-18T10:15:00-03:00"}});
    };
    const QString naoConstaMDFe = QStringLiteral("EXCEPTION|EspdManMDFeException|Rejeição: MDF-e não consta na base de dados da SEFAZ");
    const QString outroProtocolo = QStringLiteral("Rejeição: Protocolo de Autorização de Uso difere do cadastrado");
    // The rows depend on their order. Letter 1 is refused the second time because the first row
    // registered it, and the refusal uses up no number: the next letter gets 350261200002. The
    // CT-e is cancelled once and then refused as cancelled. The manifest is closed last, since the
    // driver rows need it open. Its closing protocol is 8 followed by 14 characters of the key,
    // here 800000007110000.
    const std::vector<std::pair<std::function<QString()>, QString>> casos{
        {[&] { return carta(kChave, "1"); }, "AUTORIZADA|350261200001|Evento registrado e vinculado a NF-e|Carta de Correcao 1"},
        {[&] { return carta(kChave, "1"); }, "REJEITADA|1|573|Rejeição: Duplicidade de Evento"},
        {[&] { return carta(kChave, "2"); }, "AUTORIZADA|350261200002|Evento registrado e vinculado a NF-e|Carta de Correcao 2"},
        {[&] { return carta(nunca, "1"); }, "REJEITADA|1|217|Rejeição: NF-e não consta na base de dados da SEFAZ"},
        {[&] { return carta(digitoErrado, "1"); }, "REJEITADA|1|236|Rejeição: Chave de Acesso com dígito verificador inválido"},
        {[&] { return carta(cancelada, "1"); }, "REJEITADA|1|218|Rejeição: NF-e já está cancelada na base de dados da SEFAZ"},
        {[&] { return carta(cte, "1"); }, "REJEITADA|1|217|Rejeição: NF-e não consta na base de dados da SEFAZ"},
        {[&] { return cancelaCTe(kChave); }, "OK|217|Rejeição: CT-e não consta na base de dados da SEFAZ"},
        {[&] { return cancelaCTe(QStringLiteral("50261212345678000190570010000001241000001249")); },
         "OK|217|Rejeição: CT-e não consta na base de dados da SEFAZ"},
        {[&] { return cancelaCTe(cte); }, "OK|135|Evento registrado e vinculado a NF-e"},
        {[&] { return cancelaCTe(cte); }, "OK|218|Rejeição: CT-e já está cancelado na base de dados da SEFAZ"},
        {[&] { return condutor(nunca, "135260000000001"); }, naoConstaMDFe},
        {[&] { return condutor(mdfe, "135260000000001"); }, "EXCEPTION|EspdManMDFeException|" + outroProtocolo},
        {[&] { return condutor(mdfe, "935260000000071"); }, "OK|135|Evento registrado e vinculado a MDF-e"},
        {[&] { return encerra("135260000000001"); }, "|222|" + outroProtocolo},
        {[&] { return encerra("935260000000071"); }, "8" + mdfe.mid(25, 14) + "|135|Evento registrado e vinculado a MDF-e"},
        {[&] {
             return m.postForm(QStringLiteral("/ManagerAPIWeb/nfe/inutiliza"),
                               {{"Grupo", "G1"}, {"CNPJ", "12345678000195"}, {"Ano", "26"}, {"Serie", "1"}, {"NFIni", "12"},
                                {"NFFin", "10"}, {"Justificativa", "Numeracao pulada"}});
         },
         "REJEICAO|224|Rejeição: A faixa inicial é maior que a faixa final"},
    };
    for (std::size_t i = 0; i < casos.size(); ++i) {
        // Names the row by its index, as the same call appears in several rows with different
        // answers.
        SCOPED_TRACE(i);
        // The request is made here, when the stored function runs, not while the table is built.
        // That is what lets earlier rows prepare the later ones.
        EXPECT_EQ(casos[i].first(), casos[i].second);
    }
    // Refused letters and a CT-e cancellation that quoted this key have left the note authorised.
    EXPECT_EQ(fake.documento(kChave).situacao, QStringLiteral("AUTORIZADA")) << "a CT-e event names no NF-e";
    EXPECT_EQ(fake.documento(cte).situacao, QStringLiteral("CANCELADA"));
    EXPECT_EQ(fake.documento(mdfe).situacao, QStringLiteral("ENCERRADA"));
}

// Covers the two ways of getting no reply: a manager that accepts the request and stays silent,
// and a port where nothing listens.
TEST(ManagerOperacoes, HangingManagerAndRefusedConnectionBecomeClearErrors)
{
    FakeEdocManager fake;
    fake.atraso(QStringLiteral("/ManagerAPIWeb/nfe/status"), 3000);
    ManagerEdoc m;
    auto p = parametros();
    p.edoc_porta = QString::number(fake.porta());
    m.configurar(p);
    // Far below the 3000 ms delay of the fake, so the client's own limit ends the call. It is set
    // on the object after configurar.
    m.tempoTotalMs = 400;
    const QString tempo = erro([&] { m.nfeStatus(); });
    // The 400 ms limit is reported as 1 second, so a limit below one second does not read as 0.
    // The transport's own words stand before the line break and are checked next.
    EXPECT_TRUE(tempo.endsWith(QStringLiteral("\rO Gerenciador e-Doc não respondeu em 1 segundos. Verifique o serviço e tente novamente.")))
        << tempo.toStdString();
    EXPECT_TRUE(tempo.contains(QStringLiteral("timed out"))) << tempo.toStdString();

    // A loopback port without a listener refuses at once, so the short limit still set on the
    // object plays no part here.
    p.edoc_porta = QString::number(talvo::test::unusedLoopbackPort());
    m.configurar(p);
    EXPECT_TRUE(erro([&] { m.nfeStatus(); }).startsWith(QStringLiteral("Socket Error # 10061")));
}

namespace {

QString kitNote()
{
    QFile f(QString::fromStdString(talvo::test::sourceDir()) + QStringLiteral("/tests/platform/fiscalkit/fixtures/nfe.tx2"));
    // The function returns a value, so a fatal assertion cannot be used. If the file does not
    // open, the failure is recorded and an empty note is returned.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

// The lines of the TX2 that start with each name, replaced by the given line.
QString withLines(QString tx2, const QStringList& lines)
{
    // The note's lines are separated by CR LF and are joined the same way at the end. Text with
    // bare line feeds would stay one single element here.
    QStringList all = tx2.split(QStringLiteral("\r\n"));
    for (const QString& line : lines) {
        // The equals sign belongs to the name searched for, so "vNF_W16=" cannot match a longer
        // name that starts alike.
        const QString name = line.section(u'=', 0, 0) + u'=';
        const auto it = std::find_if(all.begin(), all.end(), [&](const QString& l) { return l.startsWith(name); });
        // Without this check a mistyped name would leave the note unchanged, and the row would
        // test the sound note instead. Only the first line with the name is replaced.
        EXPECT_NE(it, all.end()) << name.toStdString();
        if (it != all.end())
            *it = line;
    }
    return all.join(QStringLiteral("\r\n"));
}

// The note's key with another issuer, its digit counted again.
QString keyOfIssuer(const QString& key, const QString& cnpj)
{
    // 6 digits, a 14-digit CNPJ and the 23 digits after the old one make 43: the whole key without
    // its check digit. The CNPJ must therefore come without punctuation.
    const QString k = key.left(6) + cnpj + key.mid(20, 23);
    int soma = 0;
    // Modulo 11 from the right with weights 2 to 9 repeating. For issuer 12345678000190 in the key
    // used below, the sum is 700; 700 leaves 7, and 11 - 7 gives the digit 4.
    for (int i = k.size() - 1, peso = 2; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1)
        soma += (k.at(i).unicode() - u'0') * peso;
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
    return k + QString::number(resto < 2 ? 0 : 11 - resto);
}

} // namespace

// Past the kit's conversion and the schema, the manager's note is refused as the authority
// refuses it: parties' CNPJ digits, totals against the items, the CFOP against the destination.
TEST(ManagerRecepcao, NotesTheAuthorityRefusesAreRejectedWithItsCode)
{
    const QString key = QStringLiteral("35240512345678000195550010000012341876543213");
    const QString otherIssuer = keyOfIssuer(key, QStringLiteral("12345678000190"));
    // Where one change would upset a second rule, the row changes both places. The issuer row also
    // rewrites the note's id and the digit line, so the key still agrees with the CNPJ. The
    // products row lowers the note's total too; otherwise the total rule (610) could answer
    // instead of 564.
    struct Case {
        const char* name;
        QStringList lines;
        QString key;
        QString cstat;
        QString motivo;
    } cases[] = {
        {"the sound note", {}, key, "100", "Autorizado o uso da NF-e"},
        {"the recipient's CNPJ digits wrong", {"CNPJ_E02=98765432000110"}, key, "208", "Rejeição: CNPJ do destinatario invalido"},
        {"the issuer's CNPJ digits wrong",
         {"ID_A03=NFe" + otherIssuer, "cDV_B23=" + otherIssuer.right(1), "CNPJ_C02=12345678000190"}, otherIssuer, "207",
         "Rejeição: CNPJ do emitente invalido"},
        {"a total that does not add up", {"vNF_W16=1500.01"}, key, "610",
         "Rejeição: Total da NF difere do somatorio dos Valores compoe o valor Total da NF."},
        {"a discount not taken off the total", {"vDesc_W10=10.00"}, key, "610",
         "Rejeição: Total da NF difere do somatorio dos Valores compoe o valor Total da NF."},
        {"an ICMS base other than the items'", {"VBC_W03=999.00"}, key, "531", "Rejeição: Total da BC ICMS difere do somatorio dos itens"},
        {"an ICMS other than the items'", {"vICMS_W04=119.00"}, key, "532", "Rejeição: Total do ICMS difere do somatorio dos itens"},
        {"a products' total other than the items'", {"vProd_W07=1499.00", "vNF_W16=1499.00"}, key, "564",
         "Rejeição: Total do Produto / Servico difere do somatorio dos itens"},
        {"an in-state CFOP going interstate", {"CFOP_I08=5101"}, key, "733",
         "Rejeição: CFOP de operacao interna e idDest diferente de 1"},
        {"an interstate CFOP going in-state", {"idDest_B11a=1"}, key, "732",
         "Rejeição: CFOP de operacao interestadual e idDest diferente de 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager for each case, because most cases use the same key and would otherwise
        // find the note of the case before.
        FakeEdocManager fake;
        // The batch is accepted with its number even when the note in it is refused. The refusal
        // shows only in the document filed under the key.
        EXPECT_EQ(fake.enviar(withLines(kitNote(), c.lines)), QStringLiteral("OK|77"));
        const DocumentoManager d = fake.documento(c.key);
        // An empty schema failure proves that the note got past the schema, so the code below
        // comes from the rules applied after it.
        EXPECT_EQ(d.falhaEsquema, QString());
        EXPECT_EQ(d.cstat, c.cstat);
        EXPECT_EQ(d.motivo, c.motivo);
        EXPECT_EQ(d.situacao, c.cstat == QLatin1String("100") ? QStringLiteral("AUTORIZADA") : QStringLiteral("REJEITADA"));
    }
}
