// The document windows as the host reaches them: ex_nota_avulsa's list, its eDoc button on
// an authorised NF-e, the manager or the native window by the company's messenger. Every
// hook the window calls is filled by the library itself, and Certificados opens the
// certificate window of the selected note.

#include "host/Host.h"
#include "platform/oracle/Engine.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"
#include "tests/support/faketrip/FakeTripMonitoring.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QMetaObject>
#include <QTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace talvo;

namespace {

host::HostOptions options()
{
    static int n = 0;
    host::HostOptions o;
    o.pluginDir = QString::fromStdString(test::buildDir() + "/plugins");
    o.dataDir = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_export_%1").arg(++n);
    return o;
}

// Moves the list to the row showing this text in some column.
bool vaiParaLinha(QWidget& janela, const QString& grade, const QString& texto)
{
    auto* g = janela.findChild<QAbstractItemView*>(grade);
    if (!g)
        return false;
    QAbstractItemModel* m = g->model();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->index(r, c).data().toString() == texto) {
                g->setCurrentIndex(m->index(r, c));
                return true;
            }
    return false;
}

bool clica(QWidget& janela, const QString& botao)
{
    auto* b = janela.findChild<QAbstractButton*>(botao);
    if (!b)
        return false;
    b->click();
    return true;
}

QStringList ganchosVazios(QWidget& janela)
{
    QStringList vazios;
    if (!QMetaObject::invokeMethod(&janela, "ganchosVazios", Q_RETURN_ARG(QStringList, vazios)))
        return {QStringLiteral("(a janela não responde ganchosVazios)")};
    return vazios;
}

struct Caso {
    const char* biblioteca;
    const char* mensageiro;
    const char* janela;
    // the native window says so when the company has no certificate file
    bool semCertificado;
};

class EdocExport : public ::testing::TestWithParam<Caso> {};

} // namespace

TEST_P(EdocExport, EveryHookIsFilledAndCertificadosOpensTheNotesCertificateWindow)
{
    const Caso c = GetParam();
    test::FakeEdocManager manager;
    host::Host h(options());
    // Note 1103 of the demo's stand-alone list, its NF-e 101 authorised.
    h.connection()->executeScript(QStringLiteral("UPDATE talvo_mat.nota_saida SET especie = 'NFe' WHERE sequencial_nota_saida = 103;"
                                                 "UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 101;"
                                                 "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
                                                 "VALUES (90, 1, 'FA', 'faturamento@bompreco.com.br');"
                                                 "UPDATE talvo_nfe.parametros SET mensageiro = '%1', edoc_porta = '%2' "
                                                 "WHERE codigo_empresa = 1;")
                                      .arg(QString::fromLatin1(c.mensageiro))
                                      .arg(manager.porta())
                                      .toStdString());
    auto& lib = h.load(QString::fromLatin1(c.biblioteca));
    ui::testing::ScriptedAnswerer respostas;
    QStringList vazios{QStringLiteral("(janela não aberta)")};
    QString janelaEdoc;
    QString certificado;
    respostas.driveModal([&](QWidget& lista) {
        EXPECT_TRUE(vaiParaLinha(lista, QStringLiteral("DBGrid1"), QStringLiteral("1103")));
        EXPECT_TRUE(clica(lista, QStringLiteral("b_eDoc")));
        lista.close();
    });
    if (c.semCertificado)
        respostas.answerMessage(ui::mrOk);
    const bool gerenciador = c.janela == std::string("F_eDoc");
    QString reenvio;
    respostas.driveModal([&](QWidget& edoc) {
        janelaEdoc = edoc.objectName();
        vazios = ganchosVazios(edoc);
        // offered for the stand-alone note's NF-e, kept under the outgoing origin
        auto* certificados = edoc.findChild<QAbstractButton*>(QStringLiteral("BtnCertificados"));
        EXPECT_TRUE(certificados && certificados->isVisibleTo(&edoc));
        EXPECT_TRUE(clica(edoc, QStringLiteral("BtnCertificados")));
        if (gerenciador) {
            // Reenvia Email: the note's mail goes again through the manager
            respostas.answerMessage(ui::mrYes).answerMessage(ui::mrNo);
            EXPECT_TRUE(clica(edoc, QStringLiteral("btnReenvia")));
            if (auto* log = edoc.findChild<QTextEdit*>(QStringLiteral("RichProgresso")))
                reenvio = log->toPlainText().trimmed();
            if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT"))
                edoc.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/reenvia_email.png"));
        }
        edoc.close();
    });
    respostas.driveModal([&](QWidget& janela) {
        certificado = janela.objectName() + QLatin1Char(' ') + janela.windowTitle();
        if (!c.semCertificado && qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT"))
            janela.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/certificados.png"));
        janela.close();
    });
    lib.openWindow("ex_nota_avulsa", true);
    EXPECT_EQ(janelaEdoc.toStdString(), c.janela);
    if (c.semCertificado)
        EXPECT_EQ(respostas.messages().at(0).text.toStdString(),
                  "Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do "
                  "certificado\"!\nCaminho do certificado digital não informado.");
    EXPECT_EQ(vazios.join(QStringLiteral(", ")).toStdString(), "");
    EXPECT_EQ(certificado.toStdString(), "F_Rel_Nota_Avulsa_Certificado_Inspecao Parâmetros de Impressão do Certificado / Guia");
    if (gerenciador) {
        EXPECT_EQ(reenvio.section(u'\n', -1).toStdString(), "E-mail enviado com sucesso! Nota: 1103 ! Destinatário :SUPERMERCADO BOM PRECO LTDA");
        std::vector<std::string> correio;
        for (const auto& r : manager.servidor().requests())
            if (r.path == "/ManagerAPIWeb/nfe/email")
                correio.push_back(r.method + " " + r.body);
        ASSERT_EQ(correio.size(), 1u);
        EXPECT_NE(correio[0].find("EmailDestinatario%3Dfaturamento@bompreco.com.br"), std::string::npos) << correio[0];
    }
    h.unloadAll();
}

INSTANTIATE_TEST_SUITE_P(Janelas, EdocExport,
                         ::testing::Values(Caso{"patchmod_2", "M", "F_eDoc", false},
                                           Caso{"patchmod_2", "N", "F_eDoc_Nativo", true}));

// The other library carries the document windows too: its invoice maintenance list opens the
// manager window of the chosen note with every hook filled by the library itself.
TEST(EdocExportPatchmod, TheMaintenanceListsEdocButtonOpensTheManagerWithEveryHookFilled)
{
    test::FakeEdocManager manager;
    host::Host h(options());
    // note 1104 of the demo, its NF-e authorised
    h.connection()->executeScript(QStringLiteral("UPDATE talvo_nfe.parametros SET mensageiro = 'M', edoc_porta = '%1' "
                                                 "WHERE codigo_empresa = 1;")
                                      .arg(manager.porta())
                                      .toStdString());
    auto& lib = h.load(QStringLiteral("patchmod"));
    ui::testing::ScriptedAnswerer respostas;
    QStringList vazios{QStringLiteral("(janela não aberta)")};
    QString janelaEdoc;
    respostas.driveModal([&](QWidget& lista) {
        for (const char* c : {"CkbEmEmissao", "CkbEmitidas", "CkbCanceladas", "CkbDenegadas"})
            if (auto* caixa = lista.findChild<QCheckBox*>(QString::fromLatin1(c)))
                caixa->setChecked(true);
        if (auto* de = lista.findChild<QDateEdit*>(QStringLiteral("VuvoduDateTimeEdit1")))
            de->setDate(QDate::currentDate().addDays(-30));
        EXPECT_TRUE(clica(lista, QStringLiteral("B_Localiza")));
        EXPECT_TRUE(vaiParaLinha(lista, QStringLiteral("cxDBTNotas"), QStringLiteral("1104")));
        EXPECT_TRUE(clica(lista, QStringLiteral("Btn_Edoc")));
        lista.close();
    });
    respostas.driveModal([&](QWidget& edoc) {
        janelaEdoc = edoc.objectName();
        vazios = ganchosVazios(edoc);
        edoc.close();
    });
    lib.openWindow("Ex_F_NotasFiscais", true);
    EXPECT_EQ(janelaEdoc.toStdString(), "F_eDoc");
    EXPECT_EQ(vazios.join(QStringLiteral(", ")).toStdString(), "");
    h.unloadAll();
}

namespace {

QString valor(host::Host& h, const std::string& sql)
{
    auto st = h.connection()->prepare(sql);
    return st->step() ? st->value(0).toString() : QString();
}

// How each library's list reaches the document window of note 3001.
struct CasoViagem {
    const char* biblioteca;
    const char* exportacao;
    std::function<void(QWidget& lista)> escolheNota;
};

class EdocViagem : public ::testing::TestWithParam<CasoViagem> {};

} // namespace

// A note of load 1 (company 1, its trips monitored by Trafegus, layout "T") sent from the
// manager window the library's own list opens: once the note is authorised the load's trip
// goes to the provider through the trip window the library registered itself. The load is
// handed over under key 14, as the load's invoicing leaves it.
TEST_P(EdocViagem, ASentNoteOfALoadReportsTheLoadsTripToTheProvider)
{
    const CasoViagem& c = GetParam();
    test::FakeEdocManager manager;
    test::FakeTripMonitoring provedor("demo", "demo", "321");
    setenv("TALVO_TRAFEGUS_APP", "321", 1);
    host::Host h(options());
    h.connection()->executeScript(
        QStringLiteral(
            "UPDATE talvo_nfe.parametros SET mensageiro = 'M', edoc_porta = '%1' WHERE codigo_empresa = 1;"
            "UPDATE talvo_ven.parametros SET utiliza_monitoramento_viagem = 1 WHERE codigo_empresa = 1;"
            "UPDATE talvo_mat.integracao_api SET url = '%2/trafegus/' WHERE id_integracao_api = 20;"
            // the load's other notes are issued; NF-e 3001, in typing, is the last one
            "UPDATE talvo_mat.nota_saida SET situacao = 'I' WHERE sequencial_romaneio = 1 AND situacao = 'G';"
            "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, "
            "serie, data_emissao, data_saida, total_produtos, valor_total, situacao, origem, sequencial_romaneio, "
            "codigo_indice, id_nota_fiscal) VALUES (13001, 3001, 1, 1, 'NFe', '1', TRUNC(SYSDATE), TRUNC(SYSDATE), 12845, "
            "12845, 'I', 'M', 1, 1, 3001);"
            "INSERT INTO talvo_ven.vale_pallet (id_vale_pallet, sequencial_nota_saida, quantidade_pallet) "
            "VALUES (13001, 13001, 12);"
            "DELETE FROM talvo.clausula_in WHERE chave = 14;"
            "INSERT INTO talvo.clausula_in (chave, numero) VALUES (14, 1);")
            .arg(manager.porta())
            .arg(QString::fromStdString(provedor.baseUrl()))
            .toStdString());
    auto& lib = h.load(QString::fromLatin1(c.biblioteca));
    ui::testing::ScriptedAnswerer respostas;
    QString progresso;
    respostas.driveModal([&](QWidget& lista) {
        c.escolheNota(lista);
        lista.close();
    });
    respostas.driveModal([&](QWidget& edoc) {
        EXPECT_TRUE(clica(edoc, QStringLiteral("btnEnvia")));
        if (auto* log = edoc.findChild<QTextEdit*>(QStringLiteral("RichProgresso")))
            progresso = log->toPlainText();
        edoc.close();
    });
    // the note's pallet voucher, previewed once the note is authorised
    QString previa;
    respostas.driveModal([&](QWidget& janela) {
        previa = janela.objectName();
        if (c.biblioteca == std::string("patchmod_2") && qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT"))
            janela.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/vale_pallet_envio.png"));
        janela.close();
    });
    lib.openWindow(c.exportacao, true);
    EXPECT_EQ(previa.toStdString(), "F_Preview");
    EXPECT_EQ(valor(h, "SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3001").toStdString(), "A");
    EXPECT_EQ(provedor.requestsTo("/trafegus/viagem").size(), 2u) << progresso.toStdString();
    EXPECT_EQ(valor(h, "SELECT status_monitoramento || '|' || id_viagem_trafegus FROM talvo_ven.romaneio "
                       "WHERE sequencial_romaneio = 1")
                  .toStdString(),
              "2|987");
    EXPECT_TRUE(progresso.contains(QStringLiteral("Iniciando Integração\n")) && progresso.contains(QStringLiteral("Envio da Integração Concluída!")))
        << progresso.toStdString();
    h.unloadAll();
}

INSTANTIATE_TEST_SUITE_P(
    Bibliotecas, EdocViagem,
    ::testing::Values(CasoViagem{"patchmod_2", "ex_nota_avulsa",
                                 [](QWidget& lista) {
                                     if (auto* caixa = lista.findChild<QCheckBox*>(QStringLiteral("CkbEmitidas")))
                                         caixa->setChecked(true);
                                     EXPECT_TRUE(clica(lista, QStringLiteral("B_Localiza")));
                                     EXPECT_TRUE(vaiParaLinha(lista, QStringLiteral("DBGrid1"), QStringLiteral("3001")));
                                     EXPECT_TRUE(clica(lista, QStringLiteral("b_eDoc")));
                                 }},
                      CasoViagem{"patchmod", "Ex_F_NotasFiscais", [](QWidget& lista) {
                                     for (const char* c : {"CkbEmEmissao", "CkbEmitidas", "CkbCanceladas", "CkbDenegadas"})
                                         if (auto* caixa = lista.findChild<QCheckBox*>(QString::fromLatin1(c)))
                                             caixa->setChecked(true);
                                     if (auto* de = lista.findChild<QDateEdit*>(QStringLiteral("VuvoduDateTimeEdit1")))
                                         de->setDate(QDate(2026, 12, 1));
                                     EXPECT_TRUE(clica(lista, QStringLiteral("B_Localiza")));
                                     EXPECT_TRUE(vaiParaLinha(lista, QStringLiteral("cxDBTNotas"), QStringLiteral("3001")));
                                     EXPECT_TRUE(clica(lista, QStringLiteral("Btn_Edoc")));
                                 }}),
    [](const ::testing::TestParamInfo<CasoViagem>& i) { return std::string(i.param.biblioteca); });

// Reenvia Email of the manager window the stand-alone list opens, with the company's slips
// e-mailed (ENVIAR_EMAIL_BOLETO = 1) and Yes to the slips' question: the note's open title
// gets its slip, and the slip goes to the customer's finance addresses with the slip's PDF
// attached, queued for the database side's sender. The customer's open titles of other notes
// (2, of note 1001) are left out.
TEST(EdocExportBoletos, ReenviaEmailQueuesTheNotesSlipWithItsPdfForTheCustomersFinanceAddresses)
{
    // the run prints its merged slips through lp: to a printer no machine has
    setenv("LPDEST", "talvo-teste-sem-impressora", 1);
    setenv("PRINTER", "talvo-teste-sem-impressora", 1);
    test::FakeEdocManager manager;
    host::Host h(options());
    h.connection()->executeScript(
        QStringLiteral(
            "UPDATE talvo_mat.nota_saida SET especie = 'NFe' WHERE sequencial_nota_saida = 103;"
            "UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 101;"
            "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
            "VALUES (90, 1, 'FA', 'faturamento@bompreco.com.br');"
            "INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
            "numero_titulo, numero_titulo_banco, descricao_titulo, codigo_cliente, sequencial_nota_saida, id_especie_cobranca, "
            "codigo_banco, sequencial_conta_corrente, codigo_indice, origem, manual, data_emissao, data_vencimento, "
            "data_vencimento_original, valor, desconto, abatimento, multa, mora_diaria, valor_fechamento_cambio, situacao, "
            "situacao_aprovacao, usuario_criacao, data_criacao) VALUES (1103, 1, 1, '110301', '.', "
            "'SUPERMERCADO BOM PRECO LTDA', 1, 103, 1, 237, 2, 1, 'F', 0, TRUNC(SYSDATE) - 4, TRUNC(SYSDATE) + 26, "
            "TRUNC(SYSDATE) + 26, 2400.00, 0, 0, 2, 0.0333, 0, 'I', 'A', 'TALVO', TRUNC(SYSDATE) - 4);"
            "INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, "
            "sequencial_nota_saida) VALUES (1103, 1103, 103);"
            // the slips of Bradesco's account 2 are homologated in the demo
            "UPDATE talvo_fin.homologacao_boleto SET versao_patch = '2025.03' WHERE id_especie_cobranca = 1 "
            "AND sequencial_conta_corrente = 2;"
            "UPDATE talvo_nfe.parametros SET mensageiro = 'M', edoc_porta = '%1' WHERE codigo_empresa = 1;")
            .arg(manager.porta())
            .toStdString());
    auto& lib = h.load(QStringLiteral("patchmod_2"));
    ui::testing::ScriptedAnswerer respostas;
    QStringList log;
    respostas.driveModal([&](QWidget& lista) {
        EXPECT_TRUE(vaiParaLinha(lista, QStringLiteral("DBGrid1"), QStringLiteral("1103")));
        EXPECT_TRUE(clica(lista, QStringLiteral("b_eDoc")));
        lista.close();
    });
    respostas.driveModal([&](QWidget& edoc) {
        respostas.answerMessage(ui::mrYes).answerMessage(ui::mrYes);
        EXPECT_TRUE(clica(edoc, QStringLiteral("btnReenvia")));
        if (auto* t = edoc.findChild<QTextEdit*>(QStringLiteral("RichProgresso")))
            log = t->toPlainText().split(u'\n', Qt::SkipEmptyParts);
        if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT"))
            edoc.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/reenvia_boletos.png"));
        edoc.close();
    });
    lib.openWindow("ex_nota_avulsa", true);
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[1].text.toStdString(), "Deseja reenviar o email dos boletos das nota Fiscal eletrônica?");
    EXPECT_EQ(log.join(u'\n').toStdString(), "Iniciando geração e envio dos Boletos...\nGeração dos Boletos Concluída...");
    EXPECT_EQ(valor(h, "SELECT LISTAGG(N.CHAVE || '|' || N.TABELA || '|' || N.DESTINATARIO, ';') "
                       "WITHIN GROUP (ORDER BY N.ID_NOTIFICACAO) FROM TALVO.NOTIFICACAO N")
                  .toStdString(),
              "1103|TALVO_FIN.TITULO_RECEBER|financeiro@bompreco.com.br;contas.receber@bompreco.com.br");
    auto anexo = h.connection()->prepare(
        "SELECT A.ANEXO, B.BOLETO_IMPRESSO, A.NOME_ARQUIVO, B.NOME_ARQUIVO FROM TALVO.NOTIFICACAO_ANEXO A, "
        "TALVO_FIN.TITULO_RECEBER_BOLETO B WHERE B.SEQUENCIAL_TITULO_RECEBER = 1103");
    ASSERT_TRUE(anexo->step());
    EXPECT_TRUE(anexo->value(0).toByteArray().startsWith("%PDF-"));
    EXPECT_EQ(anexo->value(0).toByteArray(), anexo->value(1).toByteArray());
    EXPECT_EQ(anexo->value(2).toString().toStdString(), anexo->value(3).toString().toStdString());
    EXPECT_FALSE(anexo->step());
    h.unloadAll();
}
