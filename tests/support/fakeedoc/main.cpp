// The fake document manager, by hand: listens on 127.0.0.1 until interrupted. Given the
// host's database file (talvo-fake-edoc-manager <data folder>/talvo.db), it points the
// companies' manager parameters at itself, so the host's document window sends, consults and
// cancels against it; otherwise it says which port to put there. Given a folder as well (the
// host program's), it runs the fake tax authority too and writes there the kit installation
// that talks to it, so the native-mode window sends, consults and cancels against the fake
// authority; the installation goes when the program ends.

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"
#include "tests/support/fakeplugboleto/FakePlugBoleto.h"
#include "tests/support/fakesat/FakeSatManager.h"
#include "tests/support/faketax/FakeTaxAuthority.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QString>

#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <unistd.h>

namespace {
volatile std::sig_atomic_t parar = 0;
void aoSinal(int)
{
    parar = 1;
}

void apontarBanco(const QString& arquivo, unsigned porta)
{
    talvo::db::Database banco;
    banco.SetDatabaseName(QStringLiteral("Data_Base"));
    banco.Params() << QStringLiteral("SERVER NAME=") + arquivo << QStringLiteral("USER NAME=TALVO");
    banco.Open();
    talvo::db::Query q;
    q.SetDatabase(&banco);
    q.SQL().setLines({QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = :porta"),
                      QStringLiteral(" WHERE mensageiro = 'M'")});
    q.ParamByName(QStringLiteral("porta"))->SetAsString(QString::number(porta));
    q.ExecSQL();
    // The point of sale's coupons go to the same manager.
    talvo::db::Query pdv;
    pdv.SetDatabase(&banco);
    pdv.SQL().setLines({QStringLiteral("UPDATE talvo_pdv.parametros SET edoc_host = '127.0.0.1', edoc_porta = :porta")});
    pdv.ParamByName(QStringLiteral("porta"))->SetAsString(QString::number(porta));
    pdv.ExecSQL();
    banco.Commit();
}

// The tills with a SAT answer through the SAT's fake service. The coupons they already hold
// a key for are on the device: those authorised as sales, those still in processing as sales
// the SAT has cancelled since (the till never heard the answer).
void apontarSAT(const QString& arquivo, talvo::test::FakeSatManager& sat)
{
    talvo::db::Database banco;
    banco.SetDatabaseName(QStringLiteral("Data_Base"));
    banco.Params() << QStringLiteral("SERVER NAME=") + arquivo << QStringLiteral("USER NAME=TALVO");
    banco.Open();
    talvo::db::Query q;
    q.SetDatabase(&banco);
    q.SQL().setLines({QStringLiteral("UPDATE talvo_pdv.pdv SET sat_ip = '127.0.0.1', sat_porta = :porta WHERE sat_ip IS NOT NULL")});
    q.ParamByName(QStringLiteral("porta"))->SetAsString(QString::number(sat.porta()));
    q.ExecSQL();
    banco.Commit();
    talvo::db::Query c;
    c.SetDatabase(&banco);
    c.SQL().setLines({QStringLiteral("SELECT C.ID_CUPOM, C.CHAVE_ACESSO, C.SITUACAO, C.NUMERO_DOCUMENTO, C.NUMERO_CUPOM, C.DATA_EMISSAO"),
                      QStringLiteral("  FROM TALVO_PDV.CUPOM C, TALVO_PDV.PDV P"),
                      QStringLiteral(" WHERE P.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV AND P.SAT_IP IS NOT NULL"),
                      QStringLiteral("   AND C.CHAVE_ACESSO IS NOT NULL AND C.SITUACAO IN ('A', 'P')")});
    for (c.Open(); !c.Eof(); c.Next()) {
        talvo::sat::VendaSat v;
        v.idIntegracao = c.FieldByName(QStringLiteral("ID_CUPOM"))->AsString();
        v.chave = c.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString();
        const bool cancelada = c.FieldByName(QStringLiteral("SITUACAO"))->AsString() == QLatin1String("P");
        v.codigo = cancelada ? QStringLiteral("07000") : QStringLiteral("06000");
        v.mensagem = cancelada ? QStringLiteral("Cupom cancelado com sucesso") : QStringLiteral("Emitido com sucesso");
        v.cancelada = cancelada;
        v.numero = v.chave.mid(31, 6);
        const QDateTime d = c.FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime();
        v.data = d.date();
        v.hora = d.time();
        sat.dispositivo().registrar(v);
    }
}
QString xmlTexto(const QString& s)
{
    return s.toHtmlEscaped();
}

// The signed NFe a stored authorised note holds (ARQUIVO_NFE); empty when it holds none.
QString nfeGuardada(const QString& arquivo)
{
    const int de = arquivo.indexOf(QStringLiteral("<NFe"));
    const int ate = arquivo.indexOf(QStringLiteral("</NFe>"));
    if (de < 0 || ate < de || !arquivo.mid(de, ate - de).contains(QStringLiteral("<ide>")))
        return {};
    return arquivo.mid(de, ate + 6 - de);
}

// The note as far as the database tells it, for a note whose XML the database did not keep:
// what the key holds (state, issuer, model, series, number, emission form, code), the issue
// date, the recipient and the total, in homologation.
QString nfeDoBanco(const QString& chave, const QDateTime& emissao, const QString& emitente, const QString& destinatario,
                   const QString& documentoDestinatario, const QString& total)
{
    const QString doc = documentoDestinatario.size() == 11 ? QStringLiteral("CPF") : QStringLiteral("CNPJ");
    return QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" Id=\"NFe%1\"><ide>"
                          "<cUF>%2</cUF><cNF>%3</cNF><natOp>VENDA</natOp><mod>%4</mod><serie>%5</serie><nNF>%6</nNF>"
                          "<dhEmi>%7</dhEmi><tpNF>1</tpNF><tpImp>1</tpImp><tpEmis>%8</tpEmis><cDV>%9</cDV><tpAmb>2</tpAmb>"
                          "</ide><emit><CNPJ>%10</CNPJ><xNome>%11</xNome></emit><dest><%12>%13</%12><xNome>%14</xNome></dest>"
                          "<total><ICMSTot><vNF>%15</vNF></ICMSTot></total></infNFe></NFe>")
        .arg(chave, chave.left(2), chave.mid(35, 8), chave.mid(20, 2), QString::number(chave.mid(22, 3).toInt()),
             QString::number(chave.mid(25, 9).toLongLong()), emissao.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss-03:00")),
             chave.mid(34, 1), chave.right(1))
        .arg(chave.mid(6, 14), xmlTexto(emitente), doc, documentoDestinatario, xmlTexto(destinatario), total);
}

// The NF-e the authority authorised or cancelled for the companies that send through the
// manager: the manager sent them, so it knows them, with the XML the database kept or, where
// it kept none, the note the database tells.
int carregarNotas(const QString& arquivo, talvo::test::FakeEdocManager& manager)
{
    talvo::db::Database banco;
    banco.SetDatabaseName(QStringLiteral("Data_Base"));
    banco.Params() << QStringLiteral("SERVER NAME=") + arquivo << QStringLiteral("USER NAME=TALVO");
    banco.Open();
    talvo::db::Query q;
    q.SetDatabase(&banco);
    q.SQL().setLines({QStringLiteral("SELECT NF.CHAVE_ACESSO, NF.SITUACAO, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.NUMERO_PROTOCOLO,"),
                      QStringLiteral("       NF.DATA_AUTORIZACAO, NF.DATA_EMISSAO, NF.VALOR_TOTAL, NF.ARQUIVO_NFE,"),
                      QStringLiteral("       E.RAZAO_SOCIAL EMITENTE, D.NOME DESTINATARIO, D.CPF_CNPJ"),
                      QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL NF, TALVO_NFE.PARAMETROS P, TALVO_FIS.EMPRESA E, TALVO_VEN.ENTIDADE D"),
                      QStringLiteral(" WHERE P.CODIGO_EMPRESA = NF.CODIGO_EMPRESA AND P.MENSAGEIRO = 'M'"),
                      QStringLiteral("   AND E.CODIGO_EMPRESA (+) = NF.CODIGO_EMPRESA AND D.ID_ENTIDADE (+) = NF.ID_ENTIDADE_DEST"),
                      QStringLiteral("   AND NF.SITUACAO IN ('A', 'C') AND LENGTH(NF.CHAVE_ACESSO) = 44"),
                      QStringLiteral("   AND SUBSTR(NF.CHAVE_ACESSO, 21, 2) = '55'")});
    int notas = 0;
    for (q.Open(); !q.Eof(); q.Next()) {
        const auto campo = [&](const char* nome) { return q.FieldByName(QString::fromLatin1(nome)); };
        const QString chave = campo("CHAVE_ACESSO")->AsString();
        talvo::test::DocumentoManager d;
        if (campo("SITUACAO")->AsString() == QLatin1String("C")) {
            d.situacao = QStringLiteral("CANCELADA");
            d.cstat = QStringLiteral("101");
            d.motivo = QStringLiteral("Cancelamento de NF-e homologado");
        }
        d.protocolo = campo("NUMERO_PROTOCOLO")->AsString();
        if (!campo("DATA_AUTORIZACAO")->IsNull())
            d.dataAutorizacao = campo("DATA_AUTORIZACAO")->AsDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        d.numero = campo("NUMERO_DOCUMENTO")->AsString();
        d.serie = campo("SERIE")->AsString();
        d.xml = nfeGuardada(campo("ARQUIVO_NFE")->AsString());
        if (d.xml.isEmpty())
            d.xml = nfeDoBanco(chave, campo("DATA_EMISSAO")->AsDateTime(), campo("EMITENTE")->AsString(),
                               campo("DESTINATARIO")->AsString(), campo("CPF_CNPJ")->AsString().remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]"))),
                               QString::number(campo("VALOR_TOTAL")->AsFloat(), 'f', 2));
        manager.definir(chave, d);
        ++notas;
    }
    return notas;
}
// The kit installation beside the host program: the servers files name the authorizer of
// Mato Grosso do Sul (the demo companies' state) at the fake as well.
void instalarKit(const talvo::test::TaxInstall& kit)
{
    for (const char* servidores : {"/servidores/homologacao.ini", "/servidores/producao.ini"}) {
        QFile f(QString::fromStdString(kit.dir) + QLatin1String(servidores));
        if (!f.open(QIODevice::ReadWrite | QIODevice::Text))
            throw std::runtime_error("servidores");
        QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
        for (int i = linhas.size() - 1; i >= 0; --i)
            if (linhas[i].startsWith(QLatin1String("SP.NFe")) || linhas[i].startsWith(QLatin1String("SP.CTe"))
                || linhas[i].startsWith(QLatin1String("SP.MDFe")))
                linhas.insert(i + 1, QString(linhas[i]).replace(QLatin1String("SP."), QLatin1String("MS.")).replace(QLatin1String("/SP/"), QLatin1String("/MS/")));
        f.resize(0);
        f.write(linhas.join(u'\n').toUtf8());
    }
}

// The companies that send natively sign with the fake's A1; the notes the authority
// authorised for them are known to it, so their queries and events answer.
int apontarNativo(const QString& arquivo, const talvo::test::TaxInstall& kit, talvo::test::FakeTaxAuthority& sefaz)
{
    talvo::db::Database banco;
    banco.SetDatabaseName(QStringLiteral("Data_Base"));
    banco.Params() << QStringLiteral("SERVER NAME=") + arquivo << QStringLiteral("USER NAME=TALVO");
    banco.Open();
    talvo::db::Query u;
    u.SetDatabase(&banco);
    u.SQL().setLines({QStringLiteral("UPDATE talvo_nfe.parametros SET caminho_certificado = :caminho, senha_certificado = :senha"),
                      QStringLiteral(" WHERE mensageiro = 'N'")});
    u.ParamByName(QStringLiteral("caminho"))->SetAsString(QString::fromStdString(kit.a1));
    u.ParamByName(QStringLiteral("senha"))->SetAsString(QString::fromStdString(kit.a1Password));
    u.ExecSQL();
    banco.Commit();
    talvo::db::Query q;
    q.SetDatabase(&banco);
    q.SQL().setLines({QStringLiteral("SELECT NF.CHAVE_ACESSO, NF.NUMERO_PROTOCOLO FROM TALVO_NFE.NOTA_FISCAL NF, TALVO_NFE.PARAMETROS P"),
                      QStringLiteral(" WHERE P.CODIGO_EMPRESA = NF.CODIGO_EMPRESA AND P.MENSAGEIRO = 'N'"),
                      QStringLiteral("   AND NF.SITUACAO = 'A' AND LENGTH(NF.CHAVE_ACESSO) = 44")});
    int notas = 0;
    for (q.Open(); !q.Eof(); q.Next(), ++notas)
        sefaz.authorise(q.Fields()[0]->AsString().toStdString(), "nfe", q.Fields()[1]->AsString().toStdString());
    return notas;
}

// The database's accounts as registered with the slip service, so their slips print with
// the bank's layout. The service keeps the wallet of each account's agreement; the demo
// names none, so every account is registered on the wallet most banks collect on.
int cadastrarContas(const QString& arquivo, talvo::test::FakePlugBoleto& servico)
{
    talvo::db::Database banco;
    banco.SetDatabaseName(QStringLiteral("Data_Base"));
    banco.Params() << QStringLiteral("SERVER NAME=") + arquivo << QStringLiteral("USER NAME=TALVO");
    banco.Open();
    talvo::db::Query q;
    q.SetDatabase(&banco);
    // the payee as the slip names it: the account's name, else its company's
    q.SQL().setLines({QStringLiteral("SELECT C.CODIGO_BANCO, C.AGENCIA, C.NUMERO_CONTA, NVL(C.NOME, E.RAZAO_SOCIAL)"),
                      QStringLiteral("  FROM TALVO_FIN.CONTA_CORRENTE C, TALVO_FIS.EMPRESA E"),
                      QStringLiteral(" WHERE E.CODIGO_EMPRESA(+) = C.CODIGO_EMPRESA"),
                      QStringLiteral("   AND C.NUMERO_CONTA IS NOT NULL AND C.AGENCIA IS NOT NULL")});
    int contas = 0;
    for (q.Open(); !q.Eof(); q.Next(), ++contas) {
        const QString agencia = q.Fields()[1]->AsString();
        servico.cadastraConta(q.Fields()[0]->AsString().toStdString(), q.Fields()[2]->AsString().toStdString(),
                              {agencia.section(u'-', 0, 0).trimmed().toStdString(),
                               agencia.section(u'-', 1, 1).trimmed().toStdString(), "09",
                               q.Fields()[3]->AsString().toStdString()});
    }
    return contas;
}

void removerKit(const talvo::test::TaxInstall& kit)
{
    const QDir pasta(QString::fromStdString(kit.dir));
    for (const char* arquivo : {"nfeConfig.ini", "nfceConfig.ini", "cteConfig.ini", "mdfeConfig.ini", "a1.pfx"})
        QFile::remove(pasta.filePath(QString::fromLatin1(arquivo)));
    for (const char* sub : {"servidores", "certs"})
        QDir(pasta.filePath(QString::fromLatin1(sub))).removeRecursively();
}
} // namespace

int main(int argc, char** argv)
{
    // The DANFEs are drawn with Qt's fonts; nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    std::signal(SIGINT, aoSinal);
    std::signal(SIGTERM, aoSinal);
    talvo::test::FakeEdocManager manager;
    talvo::test::FakeSatManager sat;
    // A certificate that is valid for the next year, so the window warns of nothing.
    manager.setVencimentoCertificado(QDate::currentDate().addYears(1).toString(QStringLiteral("dd/MM/yyyy"))
                                     + QStringLiteral(" 23:59:59"));
    std::unique_ptr<talvo::test::FakeTaxAuthority> sefaz;
    std::unique_ptr<talvo::test::TestCertificates> certificados;
    std::unique_ptr<talvo::test::FakePlugBoleto> plugBoleto;
    talvo::test::TaxInstall kit;
    QString pastaSefaz;
    const unsigned porta = manager.porta();
    std::printf("Gerenciador e-Doc de teste em http://127.0.0.1:%u/ManagerAPIWeb/\n", porta);
    std::printf("SAT de teste em http://127.0.0.1:%u/ManagerAPIWeb/\n", static_cast<unsigned>(sat.porta()));
    if (argc > 1) {
        const QString arquivo = QString::fromLocal8Bit(argv[1]);
        if (!QFileInfo(arquivo).isFile()) {
            std::fprintf(stderr, "Banco %s não encontrado.\n", argv[1]);
            return 2;
        }
        try {
            apontarBanco(arquivo, porta);
            apontarSAT(arquivo, sat);
            std::printf("%d NF-e do banco conhecidas.\n", carregarNotas(arquivo, manager));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Não foi possível gravar a porta em %s: %s\n", argv[1], e.what());
            return 2;
        }
        if (argc > 2) {
            try {
                const std::string pasta = QDir(QString::fromLocal8Bit(argv[2])).absolutePath().toStdString();
                pastaSefaz = QDir::tempPath() + QStringLiteral("/talvo-sefaz-demo-%1").arg(::getpid());
                sefaz = std::make_unique<talvo::test::FakeTaxAuthority>(pastaSefaz.toStdString());
                kit = sefaz->writeInstall(pasta, 60000);
                instalarKit(kit);
                const int notas = apontarNativo(arquivo, kit, *sefaz);
                std::printf("SEFAZ de teste em %s, kit instalado em %s (%d NF-e autorizadas conhecidas).\n",
                            sefaz->baseUrl().c_str(), pasta.c_str(), notas);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "Não foi possível instalar o kit em %s: %s\n", argv[2], e.what());
                return 2;
            }
        }
        // The bank-slip registration service on its own certificate, which the host trusts
        // for that service alone.
        try {
            const QString pastaCertificados = QDir::tempPath() + QStringLiteral("/talvo-plugboleto-demo-%1").arg(::getpid());
            QDir().mkpath(pastaCertificados);
            certificados = std::make_unique<talvo::test::TestCertificates>(
                talvo::test::TestCertificates::generate(pastaCertificados.toStdString()));
            plugBoleto = std::make_unique<talvo::test::FakePlugBoleto>(*certificados);
            std::printf("Registro de boletos de teste em %s (CA %s)\n", plugBoleto->base().c_str(),
                        certificados->caCert.c_str());
            std::printf("%d contas do banco cadastradas no registro de boletos.\n", cadastrarContas(arquivo, *plugBoleto));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Registro de boletos de teste não iniciado: %s\n", e.what());
        }
        std::printf("Parâmetros do e-Doc de %s apontados para esta porta.\n", argv[1]);
    } else {
        std::printf("UPDATE talvo_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = '%u';\n", porta);
    }
    std::fflush(stdout);
    while (!parar)
        ::pause();
    plugBoleto.reset();
    if (certificados)
        QDir(QString::fromStdString(certificados->dir)).removeRecursively();
    if (sefaz) {
        removerKit(kit);
        sefaz.reset();
        QDir(pastaSefaz).removeRecursively();
    }
    return 0;
}
