// Correction letters of an authorised NF-e: through the document manager (a letter typed,
// sent, recorded and e-mailed; refusals and duplicates) and through the kit against the
// fake authority (the letter sent validates against the official schema).

#include "tests/invoice_maintenance/NotasFiscaisFixture.h"

#include "invoice_maintenance/correction_letter/RegrasCartaCorrecao.h"
#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronica.h"
#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronicaDetalhe.h"
#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronicaImpressao.h"
#include "invoice_maintenance/ListaNotasFiscais.h"
#include "platform/fiscalkit/PrintSettings.h"
#include "platform/fiscalkit/Signer.h"
#include "platform/report/Document.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"
#include "tests/support/fakesmtp/FakeSmtpServer.h"
#include "tests/support/faketax/FakeTaxAuthority.h"

#include <QDesktopServices>
#include <QSettings>
#include <QUrl>

#include <QFileInfo>

#include <atomic>
#include <memory>

namespace talvo::test {
namespace {

using invoice_maintenance::F_CartaCorrecaoEletronicaDetalhe;
using invoice_maintenance::TF_CartaCorrecaoEletronica;
using invoice_maintenance::TF_CartaCorrecaoEletronicaDetalhe;
using ui::testing::ScriptedAnswerer;

class CartaCorrecao : public NotasFiscaisFixture {
protected:
    void SetUp() override
    {
        NotasFiscaisFixture::SetUp();
        exec(QStringLiteral("UPDATE TALVO_NFE.NOTA_FISCAL SET ID_ENTIDADE_DEST = 1, TIPO_DOCUMENTO = 1 WHERE ID_NOTA_FISCAL = 101"));
        exec(QStringLiteral("UPDATE TALVO_MAT.ESTADO SET CODIGO_ORGAO_SEFAZ = 50, FUSO_HORARIO = '-04:00'"));
        exec(QStringLiteral("INSERT INTO TALVO_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES (1, 1, 'FA', 'compras@cliente.com.br')"));
        exec(QStringLiteral("INSERT INTO TALVO_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES (2, 1, 'CO', 'cobranca@cliente.com.br')"));
        exec(QStringLiteral("INSERT INTO TALVO_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES (3, 1, 'FA', 'fiscal@cliente.com.br')"));
    }
    void parametrosManager(std::uint16_t porta)
    {
        exec(QStringLiteral("INSERT INTO TALVO_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, "
                            "EDOC_USUARIO, EDOC_SENHA, EDOC_DELIMITADOR) VALUES (1, 'M', '127.0.0.1', '%1', 'MATRIZ', "
                            "'fiscal', 'S&nh@1', '|')")
                 .arg(porta));
    }
    // The letter window for invoice 101 in the messenger's mode: a new letter with each text,
    // OK pressed once per text (each answer: the box the send shows, if any).
    qint16 envia(ScriptedAnswerer& dialogs, const QString& mensageiro, const QStringList& textos,
                 const QString& pastaKit = {}, qint32 nota = 101)
    {
        dialogs.driveModal<TF_CartaCorrecaoEletronica>([&](TF_CartaCorrecaoEletronica& w) {
            w.B_Novo->click();
            w.close();
        });
        dialogs.driveModal<TF_CartaCorrecaoEletronicaDetalhe>([&](TF_CartaCorrecaoEletronicaDetalhe& d) {
            for (const QString& t : textos) {
                d.cxMemoTextoCorrecao->SetText(t);
                d.B_Grava->click();
                log << d.logProgresso->toPlainText();
            }
            d.close();
        });
        for (int i = 0; i < textos.size(); ++i)
            dialogs.answerMessage(ui::mrOk);
        const QString anterior = invoice_maintenance::PastaConfiguracaoKit();
        if (!pastaKit.isEmpty())
            invoice_maintenance::PastaConfiguracaoKit() = pastaKit;
        const qint16 n = invoice_maintenance::GerenciaCartasCorrecao(mensageiro, nota);
        invoice_maintenance::PastaConfiguracaoKit() = anterior;
        return n;
    }
    QString cartas()
    {
        return rows(QStringLiteral("SELECT SEQUENCIAL_EVENTO, TEXTO_CORRECAO, NUMERO_PROTOCOLO, USUARIO_ULTIMO_EMAIL "
                                   "FROM TALVO_NFE.NOTA_FISCAL_CCE WHERE ID_NOTA_FISCAL = 101 ORDER BY SEQUENCIAL_EVENTO"));
    }
    QStringList log;
};

TEST_F(CartaCorrecao, ManagerLetterIsSentWholeRecordedAndMailedToEachRecipient)
{
    FakeEdocManager manager;
    manager.definir(QString::fromLatin1(kChave1), DocumentoManager{}); // the note the manager authorised
    manager.setCookieExigido(QStringLiteral("ManagerAPIWeb=cnpj=12345678000195&grupo=MATRIZ&usuario=fiscal&senha=S&nh@1;"));
    parametrosManager(manager.porta());
    ScriptedAnswerer dialogs;
    const QString texto = QStringLiteral("Peso & valor = 10% corrigido; chavenota=X\r\nlinha 2");
    EXPECT_EQ(envia(dialogs, QStringLiteral("M"), {texto}), 3) << log.join(u'\n').toStdString();
    ASSERT_EQ(manager.cartasCCe().size(), 1);
    const auto carta = manager.cartasCCe()[0];
    EXPECT_EQ(carta.value("SeqEvento"), "3") << "after two stored letters";
    EXPECT_EQ(carta.value("chavenota"), QString::fromLatin1(kChave1));
    EXPECT_EQ(carta.value("correcao"), "Peso & valor = 10% corrigido; chavenota=X  linha 2");
    EXPECT_EQ(carta.value("orgao"), "50");
    EXPECT_EQ(carta.value("fuso"), "-04:00");
    EXPECT_TRUE(carta.value("arquivo").contains(QStringLiteral("correcao=Peso & valor = 10% corrigido; chavenota=X  linha 2\r\n")));
    // The event the manager made of it passes the authority's schema.
    ASSERT_EQ(manager.eventos().size(), 1);
    EXPECT_EQ(manager.eventos()[0].falhaEsquema, QString());
    EXPECT_TRUE(manager.eventos()[0].xml.contains(
        QStringLiteral("<xCorrecao>Peso &amp; valor = 10% corrigido; chavenota=X  linha 2</xCorrecao>")));
    // the letter keeps the text the authority registered, not the one typed
    EXPECT_EQ(cartas(), "1|PRIMEIRA|NULL|NULL;2|SEGUNDA|NULL|NULL;3|Peso & valor = 10% corrigido; chavenota=X  linha "
                        "2|350261200003|TALVO");
    int emails = 0;
    for (const FakeRequest& r : manager.servidor().requests())
        if (r.path == "/ManagerAPIWeb/nfe/email")
            ++emails;
    EXPECT_EQ(emails, 2) << "one request per invoicing address";
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Carta de Correção enviada com sucesso! ");
    EXPECT_TRUE(log[0].contains(QStringLiteral("    > XML enviado para fiscal@cliente.com.br")));
    EXPECT_FALSE(log[0].contains(QStringLiteral("S&nh@1"))) << "the password never shows";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A pasted text is cleaned before it is sent: 900 letters among 3,200 tabs go out as
// 900 and are kept as 900. A text that is still too long or too short once cleaned is
// refused before any request, and the letter's number stays free.
TEST_F(CartaCorrecao, TheLengthSentIsCheckedFirstAndTheTextSentIsKept)
{
    FakeEdocManager manager;
    manager.definir(QString::fromLatin1(kChave1), DocumentoManager{});
    manager.setCookieExigido(QStringLiteral("ManagerAPIWeb=cnpj=12345678000195&grupo=MATRIZ&usuario=fiscal&senha=S&nh@1;"));
    parametrosManager(manager.porta());
    QString colado;
    for (int i = 0; i < 900; ++i)
        colado += QLatin1Char(char('a' + i % 26)) + QString(i < 800 ? 4 : 0, u'\t');
    ASSERT_EQ(colado.size(), 4100);
    const QString limpo = QString(colado).remove(u'\t');
    ScriptedAnswerer dialogs;
    const QString longo(1001, u'x');
    const QString curto = QStringLiteral("\t\tcurto demais\t");
    envia(dialogs, QStringLiteral("M"), {longo, curto, colado});
    const QStringList recusas{
        QStringLiteral("O texto da correção deve ter de 15 a 1000 caracteres; o texto a enviar tem 1001."),
        QStringLiteral("O texto da correção deve ter de 15 a 1000 caracteres; o texto a enviar tem 12.")};
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(log.value(i).contains(recusas[i])) << log.value(i).toStdString();
    ASSERT_EQ(manager.cartasCCe().size(), 1) << "only the third reached the manager";
    EXPECT_EQ(manager.cartasCCe()[0].value("correcao"), limpo);
    EXPECT_EQ(manager.cartasCCe()[0].value("SeqEvento"), "3") << "the refusals used no number";
    EXPECT_EQ(cartas(), "1|PRIMEIRA|NULL|NULL;2|SEGUNDA|NULL|NULL;3|" + limpo + "|350261200003|TALVO");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(CartaCorrecao, FirstLetterToARecipientWithoutEmailIsNumberedOneAndWarnsOfTheMail)
{
    FakeEdocManager manager;
    manager.definir(QStringLiteral("50261212345678000195550010000010021000010020"), DocumentoManager{});
    parametrosManager(manager.porta());
    exec(QStringLiteral("UPDATE TALVO_NFE.NOTA_FISCAL SET ID_ENTIDADE_DEST = 2, TIPO_DOCUMENTO = 1 WHERE ID_NOTA_FISCAL = 102"));
    ScriptedAnswerer dialogs;
    const QString texto = QStringLiteral("Placa do veiculo correta: QAB1C23");
    EXPECT_EQ(envia(dialogs, QStringLiteral("M"), {texto}, {}, 102), 1) << log.join(u'\n').toStdString();
    ASSERT_EQ(manager.cartasCCe().size(), 1);
    EXPECT_EQ(manager.cartasCCe()[0].value("SeqEvento"), "1");
    EXPECT_EQ(rows("SELECT SEQUENCIAL_EVENTO, TEXTO_CORRECAO, NUMERO_PROTOCOLO, USUARIO_ULTIMO_EMAIL FROM TALVO_NFE.NOTA_FISCAL_CCE "
                   "WHERE ID_NOTA_FISCAL = 102"),
              "1|" + texto + "|350261200001|NULL");
    for (const FakeRequest& r : manager.servidor().requests())
        EXPECT_NE(r.path, "/ManagerAPIWeb/nfe/email");
    EXPECT_TRUE(log[0].contains(QStringLiteral("Não Existe Emails Cadastrados para o Destinatário."))) << log[0].toStdString();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("Carta de Correção enviada com sucesso! \rATENÇÃO: Ocorreu um erro de envio de "
                                          "e-mail do xml ao destinatário. Por favor execute o reenvio de e-mail manualmente "
                                          "na tela anterior."));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(CartaCorrecao, ManagerResendMailsTheLetterAsASendDoes)
{
    FakeEdocManager manager;
    manager.definir(QString::fromLatin1(kChave1), DocumentoManager{});
    parametrosManager(manager.porta());
    ScriptedAnswerer dialogs;
    dialogs.driveModal<TF_CartaCorrecaoEletronica>([&](TF_CartaCorrecaoEletronica& w) {
        // Before any send, on the first letter; then a new letter; then with no address left.
        w.B_ReenviarEmail->click();
        w.B_Novo->click();
        exec(QStringLiteral("DELETE FROM TALVO_VEN.ENTIDADE_EMAIL"));
        w.B_ReenviarEmail->click();
        w.close();
    });
    dialogs.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
    dialogs.driveModal<TF_CartaCorrecaoEletronicaDetalhe>([&](TF_CartaCorrecaoEletronicaDetalhe& d) {
        d.cxMemoTextoCorrecao->SetText(QStringLiteral("Corrigir o peso liquido para 1.250 kg"));
        d.B_Grava->click();
    });
    dialogs.answerMessage(ui::mrOk);
    dialogs.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
    invoice_maintenance::GerenciaCartasCorrecao(QStringLiteral("M"), 101);

    std::vector<std::string> corpos;
    for (const FakeRequest& r : manager.servidor().requests())
        if (r.path == "/ManagerAPIWeb/nfe/email")
            corpos.push_back(r.body);
    ASSERT_EQ(corpos.size(), 4u);
    EXPECT_EQ(corpos[0], corpos[2]) << "the same body before and after a send";
    EXPECT_EQ(corpos[1], corpos[3]);
    ASSERT_EQ(dialogs.messages().size(), 5u);
    EXPECT_EQ(dialogs.messages()[0].text, "Deseja reenviar XML da Carta de Correção Eletrônica ?");
    EXPECT_EQ(dialogs.messages()[1].text,
              QStringLiteral("XML da Carta de Correção Eletrônica enviado com sucesso para o Destinatário da NFe!\r"
                             "Enviada para: fiscal@cliente.com.br"));
    EXPECT_EQ(dialogs.messages()[4].text,
              QStringLiteral("Problemas ao reenviar e-mail!\nNão Existe Emails Cadastrados para o Destinatário."));
    EXPECT_EQ(cartas(), "1|PRIMEIRA|NULL|TALVO;2|SEGUNDA|NULL|NULL;3|Corrigir o peso liquido para 1.250 kg|350261200003|TALVO");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(CartaCorrecao, ManagerDuplicateRaisesTheNumberForTheRetryAndRefusalsRecordNothing)
{
    FakeEdocManager manager;
    manager.definir(QString::fromLatin1(kChave1), DocumentoManager{});
    parametrosManager(manager.porta());
    manager.respostasCCe({QStringLiteral("REJEITADA|1|573|Rejeicao: Duplicidade de evento"),
                          QStringLiteral("EXCEPTION|EspdManCCeException|Texto da correção inválido")});
    ScriptedAnswerer dialogs;
    const QString texto = QStringLiteral("Corrigir o peso liquido para 1.250 kg");
    EXPECT_EQ(envia(dialogs, QStringLiteral("M"), {texto, texto, texto}), 3);
    ASSERT_EQ(manager.cartasCCe().size(), 3);
    EXPECT_EQ(manager.cartasCCe()[0].value("SeqEvento"), "3");
    EXPECT_EQ(manager.cartasCCe()[1].value("SeqEvento"), "4") << "the duplicate's number is not sent again";
    EXPECT_EQ(manager.cartasCCe()[2].value("SeqEvento"), "4");
    EXPECT_EQ(cartas(), "1|PRIMEIRA|NULL|NULL;2|SEGUNDA|NULL|NULL;4|" + texto + "|350261200004|TALVO");
    ASSERT_EQ(dialogs.messages().size(), 3u);
    EXPECT_EQ(dialogs.messages()[0].text, "Ocorreu um erro durante a transmissão da CCe.\rVerifique a mensagem destacada "
                                          "em vermelho no campo \"Progresso da Operação\" !");
    EXPECT_TRUE(log[0].contains(QStringLiteral("    > 573\n    > ")));
    EXPECT_EQ(dialogs.messages()[1].text, "Problemas ao enviar CCe!\nTexto da correção inválido");
    EXPECT_EQ(dialogs.messages()[2].text, "Carta de Correção enviada com sucesso! ");
}

// Collects what the windows hand to the desktop instead of opening it.
class Desktop : public QObject {
    Q_OBJECT
public:
    Desktop() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "abre"); }
    ~Desktop() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList abertos;
public slots:
    void abre(const QUrl& url) { abertos << url.toLocalFile(); }
};

TEST_F(CartaCorrecao, ManagerPreviewOpensOnlyAPdfOfTheManagersHost)
{
    FakeEdocManager manager;
    parametrosManager(manager.porta());
    // The letter's PDF, then a page that is not one.
    auto pedidos = std::make_shared<std::atomic<int>>(0);
    manager.servidor().on("GET", "/arquivos/" + std::string(kChave1) + ".pdf", FakeHandler([pedidos](const FakeRequest&) {
                              return ++*pedidos == 1 ? FakeReply::text(200, "%PDF-1.4\n%carta\n", "application/pdf")
                                                     : FakeReply::text(200, "<html>login</html>", "text/html");
                          }));
    Desktop desktop;
    ScriptedAnswerer dialogs;
    dialogs.driveModal<TF_CartaCorrecaoEletronica>([&](TF_CartaCorrecaoEletronica& w) {
        EXPECT_TRUE(w.B_Preview->isEnabled()) << "on the first of the two letters";
        w.B_Preview->click();
        w.B_Preview->click();
        // An address elsewhere is refused.
        exec(QStringLiteral("UPDATE TALVO_NFE.PARAMETROS SET EDOC_HOST = 'localhost'"));
        w.B_Preview->click();
        w.close();
    });
    invoice_maintenance::GerenciaCartasCorrecao(QStringLiteral("M"), 101);
    ASSERT_EQ(desktop.abertos.size(), 1);
    EXPECT_TRUE(desktop.abertos[0].endsWith(QString::fromLatin1(kChave1) + ".pdf"));
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[0], "O Gerenciador e-Doc não devolveu um PDF.");
    EXPECT_TRUE(errors[1].startsWith(QStringLiteral("Endereço do PDF fora do Gerenciador e-Doc: http://127.0.0.1:")))
        << errors[1].toStdString();
}

TEST_F(CartaCorrecao, PrintGoesToTheUsersManagerPrinter)
{
    FakeEdocManager manager;
    parametrosManager(manager.porta());
    exec(QStringLiteral("UPDATE TALVO_NFE.PARAMETROS SET IMPRESSORAS_EDOC = 'Expedicao; Faturamento Matriz ;;Etiquetas'"));
    exec(QStringLiteral("INSERT INTO TALVO_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE) VALUES (1, 'OPERADOR', ' talvo ', 9)"));
    exec(QStringLiteral("INSERT INTO TALVO.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, ID_ENTIDADE, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA) "
                        "VALUES (1, 9, 1, 'Faturamento Matriz')"));
    ScriptedAnswerer dialogs;
    QStringList impressoras;
    QStringList escolhidas;
    dialogs.driveModal<TF_CartaCorrecaoEletronica>([&](TF_CartaCorrecaoEletronica& w) {
        w.B_Print->click();
        w.close();
    });
    dialogs.driveModal<invoice_maintenance::TF_CartaCorrecaoEletronicaImpressao>(
        [&](invoice_maintenance::TF_CartaCorrecaoEletronicaImpressao& d) {
            EXPECT_TRUE(d.CheckUtilizaImpressaoEdoc->isChecked());
            for (int i = 0; i < d.ComboBoxImpressoras->count(); ++i)
                impressoras << d.ComboBoxImpressoras->itemText(i);
            escolhidas << d.ImpressoraSelecionada();
            d.B_Print->click();
            // The first printer means the manager's own default.
            d.ComboBoxImpressoras->setCurrentIndex(0);
            escolhidas << d.ImpressoraSelecionada();
            d.CheckUtilizaImpressaoEdoc->setChecked(false);
            EXPECT_FALSE(d.ComboBoxImpressoras->isVisibleTo(&d));
            EXPECT_EQ(d.ComboBoxImpressoras->count(), 0);
            d.close();
        });
    dialogs.answerMessage(ui::mrOk);
    invoice_maintenance::GerenciaCartasCorrecao(QStringLiteral("M"), 101);
    EXPECT_EQ(impressoras, QStringList({"Expedicao", "Faturamento Matriz", "Etiquetas"}));
    EXPECT_EQ(escolhidas, QStringList({"Faturamento Matriz", ""}));
    std::string pedido;
    for (const FakeRequest& r : manager.servidor().requests())
        if (r.path == "/ManagerAPIWeb/nfe/imprime")
            pedido = r.query;
    EXPECT_EQ(pedido, "DOCUMENTO=CCE&ChaveNota=" + std::string(kChave1)
                          + "&Impressora=Faturamento+Matriz&ModoImpressao=Impressora&quantidade=1&Url=0");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Documento impresso na impressora padrão!");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(CartaCorrecao, AnInvoiceWithoutLettersOffersOnlyANewOne)
{
    exec(QStringLiteral("UPDATE TALVO_NFE.NOTA_FISCAL SET VALOR_TOTAL = 54442 WHERE ID_NOTA_FISCAL = 102"));
    ScriptedAnswerer dialogs;
    dialogs.driveModal<TF_CartaCorrecaoEletronica>([&](TF_CartaCorrecaoEletronica& w) {
        EXPECT_EQ(w.MainTable->RecordCount(), 1);
        EXPECT_TRUE(w.MainTable->FieldByName(QStringLiteral("ID_NOTA_FISCAL_CCE"))->IsNull());
        for (auto* b : {w.B_Preview, w.B_ReenviarEmail, w.B_Print})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(w.B_Novo->isEnabled());
        // The header gives the invoice's total as an amount.
        EXPECT_TRUE(w.lblCodigo->text().endsWith(QStringLiteral("   Valor: 54.442,00"))) << w.lblCodigo->text().toStdString();
        w.close();
    });
    EXPECT_EQ(invoice_maintenance::GerenciaCartasCorrecao(QStringLiteral("N"), 102), 0);
}

TEST_F(CartaCorrecao, AnInvoiceTheManagerDoesNotHoldAuthorisedFailsWithItsReason)
{
    FakeEdocManager manager;
    parametrosManager(manager.porta());
    DocumentoManager cancelada;
    cancelada.situacao = QStringLiteral("CANCELADA");
    cancelada.motivo = QStringLiteral("Cancelamento de NF-e homologado");
    manager.definir(QString::fromLatin1(kChave1), cancelada);
    ScriptedAnswerer dialogs;
    envia(dialogs, QStringLiteral("M"), {QStringLiteral("Corrigir o peso liquido para 1.250 kg")});
    EXPECT_TRUE(manager.cartasCCe().isEmpty()) << "nothing is transmitted";
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("Cancelamento de NF-e homologado\nCancelamento de NF-e homologado")))
        << log[0].toStdString();
    EXPECT_EQ(rows("SELECT COUNT(1) FROM TALVO_NFE.NOTA_FISCAL_CCE"), "2");
}

TEST_F(CartaCorrecao, KitLetterRecordedWithoutItsXmlIsNeitherMailedNorPrinted)
{
    ScriptedAnswerer dialogs;
    dialogs.driveModal<TF_CartaCorrecaoEletronica>([&](TF_CartaCorrecaoEletronica& w) {
        ASSERT_TRUE(w.B_Preview->isEnabled());
        w.B_Preview->click();
        w.B_Print->click();
        w.close();
    });
    invoice_maintenance::GerenciaCartasCorrecao(QStringLiteral("N"), 101);
    EXPECT_EQ(errors, QStringList(2, QStringLiteral("A CCe foi registrada sem o seu XML; não há o que enviar ou imprimir.")));
}

TEST_F(CartaCorrecao, OnlyAnAuthorisedInvoiceOpens)
{
    ScriptedAnswerer dialogs;
    dialogs.answerMessage(ui::mrOk);
    qint16 n = -1;
    EXPECT_THROW(n = invoice_maintenance::GerenciaCartasCorrecao(QStringLiteral("M"), 103), ui::SilentAbort);
    EXPECT_EQ(n, -1);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Somente é possível gerar carta de correção eletrônica para NFe Autorizada!");
    EXPECT_EQ(dialogs.messages()[0].caption, "Atenção");
}

TEST_F(CartaCorrecao, KitLetterValidatesAndIsRecordedWithItsXml)
{
    const std::string dir = tempDir() + "/kit_cce";
    FakeTaxAuthority autoridade(dir);
    const TaxInstall instalacao = autoridade.writeInstall(dir);
    exec(QStringLiteral("UPDATE TALVO_FIS.EMPRESA SET UF = 'SP' WHERE CODIGO_EMPRESA = 1"));
    exec(QStringLiteral("UPDATE TALVO_MAT.ESTADO SET UF = 'SP', CODIGO_ORGAO_SEFAZ = 35, FUSO_HORARIO = '-03:00'"));
    FakeSmtpOptions opcoes;
    opcoes.users = {{"nfe@frigorifico.example", "Smtp#Senha-9"}};
    opcoes.requireAuth = true;
    opcoes.certFile = autoridade.certificates().serverCert;
    opcoes.keyFile = autoridade.certificates().serverKey;
    FakeSmtpServer smtp(opcoes);
    QSettings().setValue(QStringLiteral("mail/caFile"), QString::fromStdString(autoridade.certificates().caCert));
    exec(QStringLiteral("INSERT INTO TALVO_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO, CAMINHO_CERTIFICADO, SENHA_CERTIFICADO, "
                        "SERVIDOR_SMTP, PORTA_SMTP, EMAIL_REMETENTE, USUARIO_AUT_SMTP, SENHA_EMAIL) "
                        "VALUES (1, 'N', '%1', '%2', '127.0.0.1', %3, 'nfe@frigorifico.example', 'nfe@frigorifico.example', "
                        "'Smtp#Senha-9')")
             .arg(QString::fromStdString(instalacao.a1), QString::fromStdString(instalacao.a1Password))
             .arg(smtp.port()));
    exec(QStringLiteral("DELETE FROM TALVO_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE_EMAIL = 3"));
    autoridade.authorise(kChave1, "nfe");
    autoridade.answer("NFeRecepcaoEvento4", TaxAnswer::EventRejected);
    ScriptedAnswerer dialogs;
    const QString texto = QStringLiteral("Corrigir o peso liquido para 1.250 kg");
    EXPECT_EQ(envia(dialogs, QStringLiteral("N"), {texto, texto}, QString::fromStdString(dir)), 3);
    EXPECT_EQ(rows("SELECT SEQUENCIAL_EVENTO, NUMERO_PROTOCOLO IS NOT NULL FROM TALVO_NFE.NOTA_FISCAL_CCE "
                   "WHERE SEQUENCIAL_EVENTO > 2"),
              "4|1");
    EXPECT_TRUE(rows("SELECT XML FROM TALVO_NFE.NOTA_FISCAL_CCE WHERE SEQUENCIAL_EVENTO = 4")
                    .contains(QStringLiteral("<procEventoNFe")));
    // The letters the authority received follow the official schema.
    const QString xsd = QStringLiteral(TALVO_XSD_DIR) + QStringLiteral("/nfe/envCCe_v1.00.xsd");
    int enviadas = 0;
    for (const TaxRequest& r : autoridade.requests())
        if (r.service == "NFeRecepcaoEvento4") {
            ++enviadas;
            EXPECT_TRUE(r.signaturesValid) << r.signatureError;
            if (QFileInfo::exists(xsd))
                EXPECT_NO_THROW(fiscalkit::validateXml(r.document, xsd.toStdString()));
        }
    EXPECT_EQ(enviadas, 2);
    // The duplicate: nothing recorded, the code in the failure; then one mail with the letter's PDF and XML.
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_TRUE(log[0].contains(QStringLiteral("    > 573\n"))) << log[0].toStdString();
    EXPECT_EQ(dialogs.messages()[1].text, "Carta de Correção enviada com sucesso! ");
    const auto mails = smtp.mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].recipients, std::vector<std::string>{"compras@cliente.com.br"});
    EXPECT_TRUE(mails[0].tls);
    const QString mensagem = QString::fromStdString(mails[0].data);
    EXPECT_TRUE(mensagem.contains(QString::fromLatin1(kChave1) + ".pdf") && mensagem.contains(QString::fromLatin1(kChave1) + ".xml"));
    EXPECT_FALSE(log[1].contains(QStringLiteral("Smtp#Senha-9")));
    EXPECT_EQ(rows("SELECT USUARIO_ULTIMO_EMAIL FROM TALVO_NFE.NOTA_FISCAL_CCE WHERE SEQUENCIAL_EVENTO = 4"), "TALVO");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Takes the kit's print jobs instead of a printer.
class Impressoras : public fiscalkit::KitPrinters {
public:
    explicit Impressoras(QStringList* trabalhos) : trabalhos_(trabalhos) {}
    QStringList names() const override { return {QStringLiteral("Balcao")}; }
    QString defaultName() const override { return QStringLiteral("Balcao"); }
    void print(const report::Document& documento, const QString& impressora, int copias) override
    {
        *trabalhos_ << QStringLiteral("%1|%2|%3").arg(impressora).arg(copias).arg(documento.pageCount());
    }

private:
    QStringList* trabalhos_;
};

TEST_F(CartaCorrecao, KitPreviewPrintsTheLetterOnTheDefaultPrinterAndOpensItsPdfWhenThere)
{
    // A letter registered at the fake authority, its XML recorded on the first row.
    const std::string dir = tempDir() + "/kit_cce_impressao";
    FakeTaxAuthority autoridade(dir);
    const TaxInstall instalacao = autoridade.writeInstall(dir);
    exec(QStringLiteral("UPDATE TALVO_FIS.EMPRESA SET UF = 'SP' WHERE CODIGO_EMPRESA = 1"));
    exec(QStringLiteral("INSERT INTO TALVO_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO, CAMINHO_CERTIFICADO, SENHA_CERTIFICADO) "
                        "VALUES (1, 'N', '%1', '%2')")
             .arg(QString::fromStdString(instalacao.a1), QString::fromStdString(instalacao.a1Password)));
    autoridade.authorise(kChave1, "nfe");
    const QString pastaKit = QString::fromStdString(dir);
    auto kit = edoc::CriarComponenteNFe(1, pastaKit);
    kit->EnviarCCe(QString::fromLatin1(kChave1), QStringLiteral("Peso liquido correto"),
                   QStringLiteral("2026-12-10T09:15:00-03:00"), QStringLiteral("35"), QStringLiteral("0"), 1,
                   QStringLiteral("-03:00"));
    QFile carta(kit->DiretorioXmlDestinatario() + QString::fromLatin1(kChave1) + QStringLiteral("-cce.xml"));
    ASSERT_TRUE(carta.open(QIODevice::ReadOnly));
    db::Query grava;
    grava.SetDatabase(&frame::Data_Base());
    grava.SQL().Add(QStringLiteral("UPDATE TALVO_NFE.NOTA_FISCAL_CCE SET XML = :XML WHERE ID_NOTA_FISCAL_CCE = 1"));
    grava.ParamByName(QStringLiteral("XML"))->SetAsMemo(QString::fromUtf8(carta.readAll()));
    grava.ExecSQL();

    QStringList trabalhos;
    auto anteriores = fiscalkit::setKitPrinters(std::make_unique<Impressoras>(&trabalhos));
    Desktop desktop;
    const QString pdf = invoice_maintenance::PastaTemporaria() + u'/' + QLatin1String(kChave1) + ".pdf";
    QFile::remove(pdf);
    ScriptedAnswerer dialogs;
    dialogs.driveModal<TF_CartaCorrecaoEletronica>([&](TF_CartaCorrecaoEletronica& w) {
        w.B_Preview->click();
        QFile feito(pdf);
        feito.open(QIODevice::WriteOnly);
        feito.write("%PDF-1.4\n");
        feito.close();
        w.B_Print->click();
        w.close();
    });
    const QString anterior = invoice_maintenance::PastaConfiguracaoKit();
    invoice_maintenance::PastaConfiguracaoKit() = pastaKit;
    invoice_maintenance::GerenciaCartasCorrecao(QStringLiteral("N"), 101);
    invoice_maintenance::PastaConfiguracaoKit() = anterior;
    fiscalkit::setKitPrinters(std::move(anteriores));
    QFile::remove(pdf);
    ASSERT_EQ(trabalhos.size(), 2);
    EXPECT_TRUE(trabalhos[0].startsWith(QStringLiteral("Balcao|1|"))) << trabalhos[0].toStdString();
    EXPECT_EQ(desktop.abertos, QStringList{pdf}) << "only once the PDF is there";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST(RegrasCartaCorrecao, CleaningAndManagerReplies)
{
    EXPECT_EQ(invoice_maintenance::removeCaracteresEnter(QStringLiteral("Açúcar 'cristal'\r\n\tmoído: 10% <ok>")),
              "Acúcar cristal  moído: 10% <ok>");
    const struct {
        const char* resposta;
        const char* tipo;
        const char* status;
        const char* motivo;
        const char* protocolo;
        const char* restante;
    } casos[] = {
        {"135026|5026|Autorizado o uso|AUTORIZADA|N|", "C", "AUTORIZADA", "Autorizado o uso", "", ""},
        {"Nenhum registro encontrado", "C", "", "Nenhum registro encontrado.", "", ""},
        {"AUTORIZADA|3502612|Evento registrado|resto da linha", "T", "AUTORIZADA", "", "3502612", "resto da linha"},
        {"REJEITADA|1|573|Rejeicao: Duplicidade de evento", "T", "573", "", "", "Rejeicao: Duplicidade de evento"},
    };
    for (const auto& c : casos) {
        const auto r = invoice_maintenance::validaRetorno(QString::fromUtf8(c.resposta), QLatin1String(c.tipo),
                                                          QStringLiteral("|"));
        EXPECT_EQ(QStringList({r.status, r.motivo, r.protocolo, r.restante}),
                  QStringList({c.status, c.motivo, c.protocolo, c.restante}))
            << c.resposta;
    }
    try {
        invoice_maintenance::validaException(QStringLiteral("EXCEPTION|EspdMan|Falhou | de novo"), QStringLiteral("|"));
        FAIL();
    } catch (const invoice_maintenance::ErroManagerCCe& e) {
        EXPECT_STREQ(e.what(), "Falhou | de novo");
    }
    EXPECT_NO_THROW(invoice_maintenance::validaException(QStringLiteral("AUTORIZADA|1"), QStringLiteral("|")));
    const struct {
        const char* texto;
        QStringList impressoras;
    } listas[] = {
        {"Expedicao; Faturamento Matriz ;;Etiquetas", {"Expedicao", "Faturamento Matriz", "Etiquetas"}},
        {" ; ;", {}},
        {"Unica", {"Unica"}},
    };
    for (const auto& l : listas)
        EXPECT_EQ(invoice_maintenance::ListaImpressoras(QString::fromUtf8(l.texto)), l.impressoras) << l.texto;
}

} // namespace
} // namespace talvo::test

#include "CartaCorrecaoTest.moc"
