// The title editor's pages over the fixture's titles: the exit checks of the header,
// the account validation, the approval with its attachment, the instalments, the
// title refresh after an instruction and the title report.

#include "finance/receivables/titles/RelatorioTituloReceber.h"
#include "finance/receivables/titles/U_GerarParcelasContasReceber.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/titles/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "framework/C_PesquisaGlobal.h"
#include "frame/U_RotinasBanco.h"
#include "platform/report/Engine.h"
#include "tests/finance/ReceivablesFixture.h"

#include <QTextCursor>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace talvo::test {
namespace {

using namespace finance;
using ui::testing::ScriptedAnswerer;

class PaginasTitulo : public ReceivablesFixture {
protected:
    void SetUp() override
    {
        ReceivablesFixture::SetUp();
        for (const char* sql : {
                 "INSERT INTO talvo_fin.banco (codigo_banco, nome, banco_correspondente) VALUES (1, 'BANCO UM', 0)",
                 "INSERT INTO talvo_fin.banco (codigo_banco, nome, banco_correspondente) VALUES (2, 'BANCO DOIS', 1)",
                 "INSERT INTO talvo_fin.agencia (sequencial_agencia, codigo_banco, nome) VALUES (1, 1, 'CENTRO')",
                 "INSERT INTO talvo_fin.agencia (sequencial_agencia, codigo_banco, nome) VALUES (2, 2, 'PRACA')",
                 "INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_banco, "
                 "numero_conta, nome, codigo_empresa) VALUES (10, 1, 1, '111', 'MOVIMENTO', 1)",
                 "INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_banco, "
                 "numero_conta, nome, codigo_empresa) VALUES (11, 1, 1, '222', 'FAZENDA', 2)",
                 "INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_banco, "
                 "numero_conta, nome, codigo_empresa, seq_conta_correspondente) VALUES (20, 2, 2, '333', 'COBRANCA', 1, 10)",
                 "INSERT INTO talvo_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho, tipo_empenho_financeiro) "
                 "VALUES (3102, 'VENDAS A PRAZO', 1, 0)",
                 "INSERT INTO talvo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (2, 'DESOSSA', 0)",
             })
            exec(sql);
    }

    // Opens the editor on a title of the list and runs the step in it.
    void editaTitulo(int chave, const std::function<void(TF_Titulo_Receber_Novo_Detalhe&)>& passo)
    {
        TF_Titulo_Receber_Novo lista;
        lista.CheckBox2->setChecked(true);
        lista.CheckBox3->setChecked(true);
        lista.show();
        lista.B_PesquisaClick(lista.B_Pesquisa);
        ASSERT_TRUE(lista.Q_Titulo_Receber->Locate("CHAVE", chave));
        respostas.driveModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& e) {
            passo(e);
            fecha(e);
        });
        lista.B_Altera->click();
    }

    // Closes an editor, declining to save what was left typed.
    void fecha(framework::DetailGridBase& e)
    {
        if (e.MainTable->UpdatesPending() || frame::RegistroAlterado(e.MainTable))
            respostas.answerMessage(ui::mrNo);
        e.B_Sair->click();
    }

    QStringList textos(std::size_t desde = 0) const
    {
        QStringList t;
        for (std::size_t i = desde; i < respostas.messages().size(); ++i)
            t << respostas.messages()[i].text;
        return t;
    }

    ScriptedAnswerer respostas;
};

TEST_F(PaginasTitulo, TheHeaderChecksRefuseInactiveAndUnsuitableRecords)
{
    const struct {
        const char* caso;
        const char* coluna;
        QVariant valor;
        void (TF_Titulo_Receber_Novo_Detalhe::*saida)(QObject*);
        const char* mensagem; // empty: accepted
        ui::MessageIcon icone;
    } casos[] = {
        {"inactive customer", "CODIGO_CLIENTE", 3, &TF_Titulo_Receber_Novo_Detalhe::DBEdit2Exit,
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", ui::MessageIcon::Error},
        {"customer without entity", "CODIGO_CLIENTE", 4, &TF_Titulo_Receber_Novo_Detalhe::DBEdit2Exit,
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", ui::MessageIcon::Error},
        {"active customer", "CODIGO_CLIENTE", 2, &TF_Titulo_Receber_Novo_Detalhe::DBEdit2Exit, "", ui::MessageIcon::None},
        {"inactive agent", "CODIGO_REPRESENTANTE", 2, &TF_Titulo_Receber_Novo_Detalhe::DBEdit16Exit,
         "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", ui::MessageIcon::Error},
        {"inactive issuer", "CODIGO_CLIENTE_EMITENTE", 3, &TF_Titulo_Receber_Novo_Detalhe::DBEdit14Exit,
         "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", ui::MessageIcon::Error},
        {"unknown account item", "CODIGO_EMPENHO", 9999, &TF_Titulo_Receber_Novo_Detalhe::DBEdit3Exit,
         "Empenho Desativado!!", ui::MessageIcon::Warning},
        {"item not for finance", "CODIGO_EMPENHO", 3102, &TF_Titulo_Receber_Novo_Detalhe::DBEdit3Exit,
         "Empenho não ativado para Financeiro!!", ui::MessageIcon::Warning},
        {"inactive cost object", "CODIGO_OBJETO_CUSTO", 2, &TF_Titulo_Receber_Novo_Detalhe::DBEdit15Exit,
         "Objeto de Custo Desativado!!", ui::MessageIcon::Warning},
        {"active cost object", "CODIGO_OBJETO_CUSTO", 1, &TF_Titulo_Receber_Novo_Detalhe::DBEdit15Exit, "",
         ui::MessageIcon::None},
    };
    editaTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        for (const auto& c : casos) {
            const std::size_t antes = respostas.messages().size();
            e.Titulos()->Q_Titulo_Receber->FieldByName(QString::fromLatin1(c.coluna))->SetValue(c.valor);
            const bool mensagem = *c.mensagem != 0;
            if (mensagem)
                respostas.answerMessage(ui::mrOk);
            ui::guarded([&] { (e.*c.saida)(&e); });
            ASSERT_EQ(respostas.messages().size(), antes + (mensagem ? 1 : 0)) << c.caso;
            if (mensagem) {
                EXPECT_EQ(respostas.messages().back().text, QString::fromUtf8(c.mensagem)) << c.caso;
                EXPECT_EQ(respostas.messages().back().icon, c.icone) << c.caso;
            }
        }
        // The customer left names the title, and an empty assignor takes him.
        db::Query& t = *e.Titulos()->Q_Titulo_Receber;
        t.FieldByName("CODIGO_CEDENTE")->Clear();
        t.FieldByName("CODIGO_CLIENTE")->SetValue(2);
        e.DBEdit2Exit(&e);
        EXPECT_EQ(t.FieldByName("RAZAO_SOCIAL_CLIENTE")->AsString(), "BETA, FILIAL SUL");
        EXPECT_EQ(t.FieldByName("CODIGO_CEDENTE")->AsInteger(), 2);
        EXPECT_EQ(t.FieldByName("RAZAO_SOCIAL_CEDENTE")->AsString(), "BETA, FILIAL SUL");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PaginasTitulo, TheAccountIsValidatedAgainstTheBankAndTheLocalCompany)
{
    exec("UPDATE talvo.config_talvo SET utiliza_empresa_local = 1, conta_corrente_titulo_receber = 1");
    const struct {
        const char* caso;
        int chave;
        int banco, conta;
        const char* numero;
        bool tocado;
        const char* mensagem;
        const char* depois; // CODIGO_BANCO|SEQUENCIAL_CONTA_CORRENTE|NUMERO_CONTA|BANCO_CORRESPONDENTE|SEQ_CONTA_CORRESPONDENTE|NUMERO_CONTA_CORRES
    } casos[] = {
        {"unknown account", 1, 1, 99, "999", true, "Conta corrente inválida ou não pertence ao banco informado!",
         "1|NULL|999|NULL|NULL|NULL"},
        {"account of another company", 1, 1, 11, "222", true,
         "A Conta Corrente informada pertence a outra empresa. Por favor verifique!", "1|NULL|222|NULL|NULL|NULL"},
        {"plain account", 1, 1, 10, "111", true, "", "1|10|111|NULL|NULL|NULL"},
        {"correspondent swap", 1, 2, 20, "333", true, "", "1|10|111|2|20|333"},
        {"settled title not re-read", 3, 1, 99, "999", true, "", "1|99|999|NULL|NULL|NULL"},
        {"untouched title not re-read", 1, 1, 99, "999", false, "", "1|99|999|NULL|NULL|NULL"},
    };
    for (const auto& c : casos) {
        editaTitulo(c.chave, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
            db::Query& t = *e.Titulos()->Q_Titulo_Receber;
            t.FieldByName("CODIGO_BANCO")->SetAsInteger(c.banco);
            t.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsInteger(c.conta);
            t.FieldByName("NUMERO_CONTA")->SetAsString(QString::fromLatin1(c.numero));
            e.old_banco = c.tocado ? 0 : c.banco;
            e.old_conta = c.tocado ? 0 : c.conta;
            const std::size_t antes = respostas.messages().size();
            const bool mensagem = *c.mensagem != 0;
            if (mensagem)
                respostas.answerMessage(ui::mrOk);
            const bool passou = ui::guarded([&] { e.ValidaContaCorrente(); });
            EXPECT_EQ(passou, !mensagem) << c.caso;
            EXPECT_EQ(textos(antes), mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{}) << c.caso;
            QStringList v;
            for (const char* col : {"CODIGO_BANCO", "SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "BANCO_CORRESPONDENTE",
                                    "SEQ_CONTA_CORRESPONDENTE", "NUMERO_CONTA_CORRES"})
                v << (t.FieldByName(col)->IsNull() ? QStringLiteral("NULL") : t.FieldByName(col)->AsString());
            EXPECT_EQ(v.join('|'), QString::fromLatin1(c.depois)) << c.caso;
            EXPECT_EQ(e.old_conta, t.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat()) << c.caso;
        });
    }
}

// An account without number whose id changed on a title with a correspondent bank:
// only its active flag is read, and an inactive account is refused.
TEST_F(PaginasTitulo, AnInactiveAccountIsRefusedWhenOnlyItsIdChanged)
{
    const struct {
        const char* ativa;
        bool recusa;
        const char* depois; // SEQUENCIAL_CONTA_CORRENTE|BANCO_CORRESPONDENTE
    } casos[] = {
        {"0", true, "NULL|2"},
        {"1", false, "NULL|NULL"},
        {"NULL", false, "NULL|NULL"},
    };
    for (const auto& c : casos) {
        exec(QStringLiteral("UPDATE talvo_fin.conta_corrente SET ativa = %1 WHERE sequencial_conta_corrente = 10")
                 .arg(QString::fromLatin1(c.ativa)));
        editaTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
            db::Query& t = *e.Titulos()->Q_Titulo_Receber;
            t.FieldByName("CODIGO_BANCO")->SetAsInteger(1);
            t.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsInteger(10);
            t.FieldByName("NUMERO_CONTA")->Clear();
            t.FieldByName("BANCO_CORRESPONDENTE")->SetAsInteger(2);
            e.old_banco = 1;
            e.old_conta = 0;
            e.PesquisarConta = false;
            const std::size_t antes = respostas.messages().size();
            if (c.recusa)
                respostas.answerMessage(ui::mrOk);
            EXPECT_EQ(ui::guarded([&] { e.ValidaContaCorrente(); }), !c.recusa) << c.ativa;
            EXPECT_EQ(textos(antes), c.recusa ? QStringList{"Número da conta inválido! Verifique!"} : QStringList{})
                << c.ativa;
            EXPECT_EQ(e.PesquisarConta, c.recusa) << c.ativa;
            QStringList v;
            for (const char* col : {"SEQUENCIAL_CONTA_CORRENTE", "BANCO_CORRESPONDENTE"})
                v << (t.FieldByName(col)->IsNull() ? QStringLiteral("NULL") : t.FieldByName(col)->AsString());
            EXPECT_EQ(v.join('|'), QString::fromLatin1(c.depois)) << c.ativa;
        });
    }
}

TEST_F(PaginasTitulo, SendingForApprovalStoresTheStateAndTheReportTogether)
{
    exec("UPDATE talvo_fin.parametros SET obrig_aprov_receber_manuais = 1 WHERE codigo_empresa = 1");
    exec("UPDATE talvo_fin.titulo_receber SET situacao_aprovacao = 'P' WHERE sequencial_titulo_receber = 1");
    const QByteArray tmp = qgetenv("TMPDIR");
    editaTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        EXPECT_TRUE(e.B_EnviarAprovacao->isVisible());
        EXPECT_EQ(e.B_EnviarAprovacao->text(), "Enviar Aprovação");
        // A report that cannot be written (the temporary folder is a file) leaves the
        // title pending and without attachment.
        QTemporaryFile arquivo;
        ASSERT_TRUE(arquivo.open());
        qputenv("TMPDIR", arquivo.fileName().toLocal8Bit());
        respostas.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
        ui::guarded([&] { e.B_EnviarAprovacaoClick(&e); });
        qputenv("TMPDIR", tmp);
        ASSERT_EQ(respostas.messages().size(), 2u) << textos().join(QStringLiteral("\n")).toStdString() << errors.join(QStringLiteral("\n")).toStdString();
        EXPECT_EQ(respostas.messages()[0].text, "Deseja Enviar para Aprovação o Título à Receber?");
        EXPECT_TRUE(respostas.messages()[1].text.startsWith("Falha ao enviar o Título à Receber para Aprovação. Erro: "))
            << respostas.messages()[1].text.toStdString();
        EXPECT_EQ(rows("SELECT situacao_aprovacao FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 1"), "P");
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber_anexo"), "0");
        EXPECT_EQ(e.B_EnviarAprovacao->text(), "Enviar Aprovação");

        respostas.answerMessage(ui::mrYes);
        ui::guarded([&] { e.B_EnviarAprovacaoClick(&e); });
        EXPECT_EQ(rows("SELECT situacao_aprovacao, usuario_aprova FROM talvo_fin.titulo_receber "
                       "WHERE sequencial_titulo_receber = 1"),
                  "N|NULL");
        EXPECT_EQ(e.B_EnviarAprovacao->text(), "Retornar Edição");
        EXPECT_EQ(e.MainTable->FieldByName("DESCRICAO_SITUACAO_APROVACAO")->AsString(), "Aguardando Aprovação");
        // Waiting for approval: neither sent again nor returned.
        respostas.answerMessage(ui::mrOk);
        ui::guarded([&] { e.B_EnviarAprovacaoClick(&e); });
        EXPECT_EQ(respostas.messages().back().text,
                  "Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de "
                  "Aprovação para Reabrir e realizar novas alterações!.");
    });
    EXPECT_EQ(rows("SELECT COUNT(*), SUBSTR(MAX(nome_relatorio), 1, 4) FROM talvo_fin.titulo_receber_anexo "
                   "WHERE sequencial_titulo_receber = 1"),
              "1|TR1_");
    GeraRelatorio(1, hoje, 1);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber_anexo"), "1");
    db::Query anexo;
    anexo.SetDatabase(db.get());
    anexo.SQL().Add("SELECT relatorio_aprovacao FROM talvo_fin.titulo_receber_anexo");
    anexo.Open();
    EXPECT_TRUE(anexo.Fields()[0]->AsBytes().startsWith("%PDF"));
    // No row: nothing written and nothing shown.
    GeraRelatorio(1, hoje, 404);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber_anexo"), "1");
}

class Parcelas : public PaginasTitulo {
protected:
    // Generates `quantidade` instalments of title 1 and answers the questions.
    QStringList gera(const char* numero, int quantidade, int modo, const std::vector<int>& respostasMensagens)
    {
        exec(QStringLiteral("UPDATE talvo_fin.titulo_receber SET numero_titulo = '%1', "
                            "data_vencimento_original = TO_DATE('10/01/2023', 'DD/MM/YYYY') "
                            "WHERE sequencial_titulo_receber = 1")
                 .arg(QString::fromLatin1(numero)));
        TF_Titulo_Receber_Novo lista;
        lista.show();
        lista.Q_Titulo_Receber->Close();
        lista.Q_Titulo_Receber->ParamByName("CHAVE")->SetAsInteger(1);
        lista.Q_Titulo_Receber->Open();
        TF_GerarParcelasContasReceber d(lista.F_Detalhe);
        d.PreparaNormal(QDate(2023, 1, 10), 100);
        d.Edit1->setText(QString::number(quantidade));
        d.VuvoduRadioGroup1->SetItemIndex(modo);
        for (int r : respostasMensagens)
            respostas.answerMessage(r);
        ui::guarded([&] { d.B_OKClick(&d); });
        return textos();
    }

    QString novos()
    {
        return rows("SELECT numero_titulo, TO_CHAR(data_vencimento_original, 'DD/MM/YYYY'), "
                    "TO_CHAR(data_vencimento, 'DD/MM/YYYY'), valor, codigo_cliente FROM talvo_fin.titulo_receber "
                    "WHERE sequencial_titulo_receber > 6 ORDER BY 1");
    }
};

TEST_F(Parcelas, ProjectedInstalmentsFollowTheTitleNumberedWithTheCompanysSeparator)
{
    exec("UPDATE talvo_fin.parametros SET separador_sufixo_parcela = '-' WHERE codigo_empresa = 1");
    EXPECT_EQ(gera("1234-1", 3, 1, {ui::mrYes, ui::mrOk}),
              (QStringList{"Confirma a criação das parcelas?", "Parcelas geradas com sucesso !"}));
    EXPECT_EQ(novos(), "1234-2|09/02/2023|09/02/2023|100|1;1234-3|11/03/2023|11/03/2023|100|1;"
                       "1234-4|10/04/2023|10/04/2023|100|1");
    EXPECT_EQ(rows("SELECT numero FROM talvo.clausula_in WHERE chave = 33 ORDER BY 1"), "7;8;9");
    EXPECT_EQ(rows("SELECT valor, numero_titulo FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 1"),
              "100|1234-1");
}

TEST_F(Parcelas, FixedInstalmentsKeepTheDueDateAndTheFormatPadsThem)
{
    exec("UPDATE talvo_fin.parametros SET separador_sufixo_parcela = '/', formato_sufixo_parcela = '00' "
         "WHERE codigo_empresa = 1");
    gera("55/01", 2, 0, {ui::mrYes, ui::mrOk});
    EXPECT_EQ(novos(), "55/02|10/01/2023|10/01/2023|100|1;55/03|10/01/2023|10/01/2023|100|1");
}

TEST_F(Parcelas, ANumberWithoutSeparatorStartsAtTheFirstInstalment)
{
    exec("UPDATE talvo_fin.parametros SET separador_sufixo_parcela = '-' WHERE codigo_empresa = 1");
    gera("ABC", 2, 1, {ui::mrYes, ui::mrOk});
    EXPECT_EQ(novos(), "-1|09/02/2023|09/02/2023|100|1;-2|11/03/2023|11/03/2023|100|1");
}

TEST_F(Parcelas, ADuplicateNumberStopsAndKeepsTheInstalmentsWritten)
{
    exec("UPDATE talvo_fin.parametros SET separador_sufixo_parcela = '-' WHERE codigo_empresa = 1");
    titulo(50, 1, 1, "1234-3", 10, 10.00, {}, "TALVO");
    EXPECT_EQ(gera("1234-1", 3, 1, {ui::mrYes, ui::mrOk}),
              (QStringList{"Confirma a criação das parcelas?",
                           "Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data "
                           "emissão, espécie e empresa!"}));
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 7 AND 49"),
              "1234-2");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo.clausula_in WHERE chave = 33"), "1");
}

TEST_F(Parcelas, InContractModeTheTitleIsTheFirstInstalmentOfTheContractsValue)
{
    exec("UPDATE talvo_fin.parametros SET separador_sufixo_parcela = '-' WHERE codigo_empresa = 1");
    exec("UPDATE talvo_fin.titulo_receber SET numero_titulo = '900-1', "
         "data_vencimento_original = TO_DATE('10/01/2023', 'DD/MM/YYYY') WHERE sequencial_titulo_receber = 1");
    const struct {
        int parcelas;
        const char* valor;
        double contrato;
        QStringList mensagens;
        const char* escritos;
    } casos[] = {
        {1, "100", 100, {"Confirma a criação das parcelas?", "Parcelas geradas com sucesso !"}, ""},
        {2, "100", 250, {"Confirma a criação das parcelas?", "Valor total parcelas diferente do valor do contrato !"}, ""},
        {3, "100", 300, {"Confirma a criação das parcelas?", "Parcelas geradas com sucesso !"},
         "900-2|10/01/2023;900-3|10/01/2023"},
        // Three times 100.10 is the contract's 300.30 to the cent.
        {3, "100.10", 300.30, {"Confirma a criação das parcelas?", "Parcelas geradas com sucesso !"},
         "900-2|10/01/2023;900-3|10/01/2023"},
        {3, "100.10", 300.31,
         {"Confirma a criação das parcelas?", "Valor total parcelas diferente do valor do contrato !"}, ""},
    };
    for (const auto& c : casos) {
        exec("DELETE FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber > 6");
        exec(QStringLiteral("UPDATE talvo_fin.titulo_receber SET valor = %1 WHERE sequencial_titulo_receber = 1")
                 .arg(QString::fromLatin1(c.valor)));
        ScriptedAnswerer r;
        TF_GerarParcelasContasReceber* d = ParcelasContrato(1, c.contrato);
        EXPECT_EQ(d->VuvoduRadioGroup1->ItemIndex(), 0);
        EXPECT_TRUE(d->Label6->isVisibleTo(d));
        d->Edit1->setText(QString::number(c.parcelas));
        r.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
        ui::guarded([&] { d->B_OKClick(d); });
        QStringList m;
        for (const auto& x : r.messages())
            m << x.text;
        EXPECT_EQ(m, c.mensagens) << c.parcelas;
        EXPECT_EQ(rows("SELECT numero_titulo, TO_CHAR(data_vencimento, 'DD/MM/YYYY') FROM talvo_fin.titulo_receber "
                       "WHERE sequencial_titulo_receber > 6 ORDER BY 1"),
                  QString::fromLatin1(c.escritos))
            << c.parcelas;
        delete d;
    }
}

TEST_F(Parcelas, DecliningWritesNothing)
{
    EXPECT_EQ(gera("1234-1", 3, 1, {ui::mrNo}), QStringList{"Confirma a criação das parcelas?"});
    EXPECT_EQ(novos(), "");
}

TEST_F(PaginasTitulo, AfterAnInstructionTheListShowsTheStoredTitleAndWritesNothing)
{
    exec("INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, tipo_complemento, "
         "campo_modificacao, atualiza_titulo) VALUES (40, 'CONCEDER ABATIMENTO', 1, 'C', 'A', 1)");
    const QString antes = rows("SELECT * FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 2");
    editaTitulo(2, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        EXPECT_EQ(e.MainTable->FieldByName("VALOR_ATUALIZADO")->AsFloat(), 200.0);
        respostas.driveModal<TF_Titulo_Receber_Novo_Detalhe_Instrucao>([&](TF_Titulo_Receber_Novo_Detalhe_Instrucao& i) {
            i.MainTable->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->SetAsInteger(40);
            i.DBEdit1Exit(&i);
            EXPECT_EQ(i.MainTable->FieldByName("DESCRICAO")->AsString(), "CONCEDER ABATIMENTO");
            EXPECT_TRUE(i.DBEdit2->isEnabled());
            i.MainTable->FieldByName("COMPLEMENTO")->SetAsString("50");
            // What the server does with an abatement instruction.
            exec("UPDATE talvo_fin.titulo_receber SET abatimento = 50 WHERE sequencial_titulo_receber = 2");
            i.B_Grava->click();
        });
        e.b_add_instrucaoClick(&e);
        EXPECT_EQ(e.MainTable->FieldByName("VALOR_ATUALIZADO")->AsFloat(), 150.0);
        EXPECT_EQ(e.MainTable->FieldByName("ABATIMENTO")->AsFloat(), 50.0);
        EXPECT_EQ(e.MainTable->State(), db::dsEdit);
        EXPECT_EQ(e.Q_Instrucao->RecordCount(), 1);
    });
    EXPECT_EQ(rows("SELECT codigo_instrucao_cobranca, complemento, usuario_criacao, origem FROM talvo_fin.instrucao_titulo"),
              "40|50|TALVO|M");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo.clausula_in"), "0");
    exec("UPDATE talvo_fin.titulo_receber SET abatimento = NULL WHERE sequencial_titulo_receber = 2");
    EXPECT_EQ(rows("SELECT * FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 2"), antes);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PaginasTitulo, TheTitleReportShowsTheTitlesFields)
{
    exec("UPDATE talvo_fin.titulo_receber SET multa = 2, mora_diaria = 0.5, desconto = 3, abatimento = 10, "
         "data_desconto = TO_DATE('05/03/2026', 'DD/MM/YYYY'), observacao = 'COBRAR NO BALCAO', "
         "data_emissao = TO_DATE('01/02/2026', 'DD/MM/YYYY'), data_vencimento = TO_DATE('15/03/2026', 'DD/MM/YYYY'), "
         "data_vencimento_original = TO_DATE('10/03/2026', 'DD/MM/YYYY'), valor = 1234.5, codigo_banco = 1, "
         "sequencial_conta_corrente = 10, data_criacao = TO_DATE('01/02/2026 08:30:00', 'DD/MM/YYYY HH24:MI:SS') "
         "WHERE sequencial_titulo_receber = 1");
    db::Query q;
    q.SetDatabase(db.get());
    q.SQL().setLines(TextoRelatorioTituloReceber());
    q.ParamByName("CHAVE")->SetAsInteger(1);
    q.ParamByName("HOJE")->SetAsDateTime(QDateTime(QDate(2026, 3, 1), QTime()));
    q.Open();
    RelatorioTituloReceber r(&q);
    r.ppReport_OcorrenciaBeforePrint("VENDAS", [] { return QImage(); });
    const QString pagina = report::Engine(r, QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7))).run().textDump();
    QStringList lidos;
    static const QRegularExpression texto(QStringLiteral("^text .* \"(.*)\"$"), QRegularExpression::MultilineOption);
    for (auto it = texto.globalMatch(pagina); it.hasNext();) {
        const QString t = it.next().captured(1);
        if (!t.isEmpty())
            lidos << t;
    }
    EXPECT_EQ(lidos, (QStringList{"Título a Receber Manual",
                                  "Local", "(01) FRIGORIFICO UM LTDA",
                                  "Chave", "1",
                                  "Número", "1001",
                                  "Empresa", "(01) FRIGORIFICO UM LTDA",
                                  "Espécie", "DUP - DUPLICATA",
                                  "Cliente", "1 - ALFA LTDA",
                                  "Emitente", " - ",
                                  "Agente", " - ",
                                  "Conta Contábil", "3101 - VENDAS",
                                  "Banco", "1 - BANCO UM",
                                  "Conta Corrente", "111 - MOVIMENTO",
                                  "Movimento", "01/02/2026",
                                  "Vencimento Original", "10/03/2026",
                                  "Vencimento", "15/03/2026",
                                  "Moeda", "REAL",
                                  "Valor", "1.234,50",
                                  "Multa", "2,00",
                                  "Mora Diária", "0,50",
                                  "Desconto", "3,00",
                                  "Abatimento", "10,00",
                                  "Valor Atualizado", "1.224,50",
                                  "Criação", "TALVO 01/02/2026 08:30:00",
                                  "%        Até", "05/03/2026",
                                  "Observação", "COBRAR NO BALCAO",
                                  "MERVANE Software", "Emissão: 04/03/2026 09:05", "Página: 1", "Usuário: VENDAS"}))
        << pagina.toStdString();
}

TEST_F(PaginasTitulo, TheInstructionEditorOpensTheComplementItsInstructionTakes)
{
    for (const char* sql : {
             "INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento) "
             "VALUES (60, 'SUSTAR PROTESTO', 0)",
             "INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, tipo_complemento) "
             "VALUES (61, 'PRORROGAR VENCIMENTO', 1, 'D')",
             "INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, tipo_complemento) "
             "VALUES (62, 'PROTESTAR', 1, 'V')",
             "INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento) "
             "VALUES (63, 'RESTRITA', 0)",
             "INSERT INTO talvo_fin.instrucao_cobranca_usuario (codigo_instrucao_cobranca, usuario) VALUES (63, 'OUTRO')",
             "INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, "
             "visivel_titulo_receber) VALUES (64, 'SO PAGAR', 0, 0)",
         })
        exec(sql);
    editaTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        respostas.driveModal<TF_Titulo_Receber_Novo_Detalhe_Instrucao>([&](TF_Titulo_Receber_Novo_Detalhe_Instrucao& i) {
            EXPECT_FALSE(i.VuvoduDBDateTimeEdit1->isEnabled()); // the title is being edited
            EXPECT_TRUE(i.DBEdit1->isEnabled());
            db::Field* codigo = i.MainTable->FieldByName("CODIGO_INSTRUCAO_COBRANCA");
            db::Field* complemento = i.MainTable->FieldByName("COMPLEMENTO");
            codigo->SetAsInteger(60);
            i.DBEdit1Exit(&i);
            EXPECT_EQ(complemento->AsString(), ".");
            EXPECT_FALSE(i.DBEdit2->isEnabled());
            codigo->SetAsInteger(61);
            i.DBEdit1Exit(&i);
            EXPECT_TRUE(i.DBEdit2->isEnabled());
            EXPECT_FALSE(i.DBEdit2->ReadOnly());
            EXPECT_EQ(i.DBEdit2->EditMask(), "99/99/0000");
            codigo->SetAsInteger(62);
            i.DBEdit1Exit(&i);
            EXPECT_EQ(complemento->AsString(), ".");
            EXPECT_TRUE(i.DBEdit2->ReadOnly());
            EXPECT_EQ(i.DBEdit2->EditMask(), "");
            const std::size_t antes = respostas.messages().size();
            respostas.answerMessage(ui::mrOk).answerMessage(ui::mrOk);
            codigo->SetAsInteger(64);
            EXPECT_TRUE(ui::guarded([&] { i.DBEdit1Exit(&i); })); // an unknown code only warns
            codigo->SetAsInteger(63);
            EXPECT_FALSE(ui::guarded([&] { i.DBEdit1Exit(&i); }));
            EXPECT_EQ(textos(antes), (QStringList{"A instrução de cobrança informada não é válida.",
                                                  "Operação não permitida! Usuário: \"TALVO\", não tem permissão na "
                                                  "instrução de cobrança: \"RESTRITA\".  Por favor, verifique"}));
            // The observation stops at the column's 1024 characters, what was pasted
            // past them dropped.
            i.DBMemo1->setPlainText(QString(1000, QLatin1Char('a')));
            i.DBMemo1->moveCursor(QTextCursor::Start);
            i.DBMemo1->insertPlainText(QString(30, QLatin1Char('b')));
            EXPECT_EQ(i.DBMemo1->toPlainText(), QString(24, QLatin1Char('b')) + QString(1000, QLatin1Char('a')));
            // A complement the instruction takes must be typed.
            codigo->SetAsInteger(61);
            i.DBEdit1Exit(&i);
            complemento->Clear();
            respostas.answerMessage(ui::mrOk);
            i.B_Grava->click();
            EXPECT_EQ(respostas.messages().back().text,
                      "É necessário preencher o complemento para esta instrução! Por Favor verifique! .");
            // A code of no instruction type is not stored: the code's check warns
            // and the post refuses it.
            codigo->SetAsInteger(99);
            complemento->SetAsString(".");
            const std::size_t antesDoGrava = respostas.messages().size();
            respostas.answerMessage(ui::mrOk).answerMessage(ui::mrOk);
            i.B_Grava->click();
            EXPECT_EQ(textos(antesDoGrava),
                      (QStringList{"A instrução de cobrança informada não é válida.",
                                   "Operação não permitida! Usuário: \"TALVO\", não tem permissão na instrução de "
                                   "cobrança: \"\".  Por favor, verifique"}));
            EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.instrucao_titulo WHERE codigo_instrucao_cobranca = 99"), "0");
            fecha(i);
        });
        e.b_add_instrucaoClick(&e);
    });
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.instrucao_titulo"), "0");
}

TEST_F(PaginasTitulo, TheInstructionsPageLocksWhatItsInstructionsChange)
{
    for (const char* sql : {
             "INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, campo_modificacao) "
             "VALUES (70, 'CONCEDER DESCONTO', 0, 'T')",
             "INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento) "
             "VALUES (71, 'PROTESTAR', 0)",
             "INSERT INTO talvo_fin.remessa (sequencial_remessa, numero_remessa, data_remessa) VALUES (1, 15, SYSDATE)",
             "INSERT INTO talvo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
             "codigo_instrucao_cobranca, data_criacao, sequencial_remessa, observacao) "
             "VALUES (1, 1, 71, SYSDATE - 1, 1, 'ENVIADA NA REMESSA 15')",
             "INSERT INTO talvo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
             "codigo_instrucao_cobranca, data_criacao) VALUES (2, 1, 70, SYSDATE)",
         })
        exec(sql);
    editaTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        EXPECT_FALSE(e.DBEdit7->isEnabled());
        EXPECT_FALSE(e.DBDateEdit4->isEnabled());
        EXPECT_TRUE(e.DBEdit11->isEnabled());
        e.Q_Instrucao->First();
        EXPECT_FALSE(e.b_del_instrucao->isEnabled()); // sent in a shipment
        EXPECT_TRUE(e.b_mod_Instrucao->isEnabled());
        // Its observation opens in the viewer.
        respostas.driveModal<TF_Titulo_Receber_Novo_Observacao_Instrucao>(
            [&](TF_Titulo_Receber_Novo_Observacao_Instrucao& o) {
                EXPECT_EQ(o.DBMemo1->Text(), "ENVIADA NA REMESSA 15");
                EXPECT_TRUE(o.DBMemo1->ReadOnly());
                EXPECT_FALSE(o.B_Cancela->isVisible());
                o.B_OK->click();
            });
        e.DBGrid2DblClick(&e);
        e.Q_Instrucao->Next();
        EXPECT_TRUE(e.b_del_instrucao->isEnabled());
        respostas.answerMessage(ui::mrYes);
        e.b_del_instrucaoClick(&e);
        EXPECT_TRUE(e.DBEdit7->isEnabled()); // the last discount instruction is gone
        EXPECT_EQ(e.MainTable->State(), db::dsEdit);
    });
    EXPECT_EQ(rows("SELECT sequencial_instrucao_receber FROM talvo_fin.instrucao_titulo"), "1");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PaginasTitulo, ALongObservationScrollsAndAFollowUpDateIsSwitchedOn)
{
    for (int n : {500, 501}) {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().Add(QStringLiteral("SELECT RPAD('X', %1, 'X') OBSERVACAO FROM DUAL").arg(n));
        q.Open();
        dataaware::DataSource fonte;
        fonte.SetDataSet(&q);
        TF_Titulo_Receber_Novo_Observacao_Instrucao o(nullptr, &fonte);
        o.FormShow(&o);
        EXPECT_EQ(o.DBMemo1->verticalScrollBarPolicy(), n > 500 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff) << n;
    }
    exec("INSERT INTO talvo_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, "
         "comentario, usuario, data_prox_ocorrencia) VALUES (1, 1, 'LIGAR DE NOVO', 'TALVO', NULL)");
    exec("INSERT INTO talvo_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, "
         "comentario, usuario, data_prox_ocorrencia) VALUES (2, 1, 'PROMETEU PAGAR', 'TALVO', TRUNC(SYSDATE) + 3)");
    db::Query q;
    q.SetDatabase(db.get());
    q.SQL().Add("SELECT * FROM talvo_fin.comentario_titulo_receber ORDER BY 1");
    q.Open();
    dataaware::DataSource fonte;
    fonte.SetDataSet(&q);
    TF_Acompanhamento_Titulo_Receber a(nullptr, &fonte);
    a.MainTable = &q;
    a.FormShow(&a);
    EXPECT_FALSE(a.cbProxAcompanhamento->isChecked());
    EXPECT_FALSE(a.DBEDATA_PROX_OCORRENCIA->isEnabled());
    q.Next();
    a.FormShow(&a);
    EXPECT_TRUE(a.cbProxAcompanhamento->isChecked());
    EXPECT_TRUE(a.DBEDATA_PROX_OCORRENCIA->isEnabled());
    a.cbProxAcompanhamento->click();
    EXPECT_FALSE(a.DBEDATA_PROX_OCORRENCIA->isEnabled());
    EXPECT_FALSE(q.FieldByName("DATA_PROX_OCORRENCIA")->IsNull()); // unticking keeps the date
}

TEST_F(PaginasTitulo, CommentsOfOthersAreNeitherChangedNorDeletedWithoutTheSalesParameters)
{
    exec("INSERT INTO talvo_ven.parametros (codigo_empresa, bo_permite_usuario_excluir, bo_permite_outros_excluir) "
         "VALUES (1, 1, 0)");
    exec("INSERT INTO talvo_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, "
         "data_ocorrencia, comentario, usuario) VALUES (10, 1, SYSDATE - 1, 'DO OUTRO', 'OUTRO')");
    exec("INSERT INTO talvo_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, "
         "data_ocorrencia, comentario, usuario) VALUES (11, 1, SYSDATE - 2, 'MEU', 'TALVO')");
    editaTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        e.PageControl1->setCurrentWidget(e.TabSheet6);
        ASSERT_EQ(e.Q_Comentario->FieldByName("USUARIO")->AsString(), "OUTRO"); // newest first
        respostas.answerMessage(ui::mrOk).answerMessage(ui::mrOk);
        e.b_mod_comentarioClick(&e);
        e.b_del_comentarioClick(&e);
        ASSERT_EQ(respostas.messages().size(), 2u);
        EXPECT_EQ(respostas.messages()[0].caption, "Mensagem do Sistema");
        EXPECT_EQ(textos(), (QStringList{"Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!",
                                         "Não foi possível excluir o comentário. Por favor, verifique os parametros de "
                                         "\"Crédito e Cobrança\" nos Parâmetros de Vendas!"}));
        // His own comment goes, after the question.
        e.Q_Comentario->Next();
        respostas.answerMessage(ui::mrYes);
        e.b_del_comentarioClick(&e);
        // A new comment is stamped with its author and title.
        respostas.driveModal<TF_Acompanhamento_Titulo_Receber>([&](TF_Acompanhamento_Titulo_Receber& a) {
            a.MainTable->FieldByName("COMENTARIO")->SetAsString("RETORNAR NA SEGUNDA");
            a.B_Grava->click();
        });
        e.b_add_comentarioClick(&e);
    });
    EXPECT_EQ(rows("SELECT id_comentario_titulo_receber, usuario, comentario, sequencial_titulo_receber "
                   "FROM talvo_fin.comentario_titulo_receber ORDER BY 1"),
              "1|TALVO|RETORNAR NA SEGUNDA|1;10|OUTRO|DO OUTRO|1");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PaginasTitulo, ACollectionSpeciesOfOneBankLocksTheBankAndSetsTheCharges)
{
    exec("UPDATE talvo.config_talvo SET calculo_mora = 'METODO_C', calculo_multa = 'METODO_A'");
    exec("UPDATE talvo_fin.especie_cobranca SET codigo_banco = 1, percentual_mora_diaria = 0.5, multa = 2 "
         "WHERE id_especie_cobranca = 1");
    exec("INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (2, 'CARTEIRA', 'CA')");
    editaTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        db::Query& t = *e.Titulos()->Q_Titulo_Receber;
        t.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsInteger(10);
        t.FieldByName("NUMERO_CONTA")->SetAsString("111");
        e.DBEdit8Exit(&e);
        EXPECT_EQ(t.FieldByName("CODIGO_BANCO")->AsInteger(), 1);
        EXPECT_EQ(t.FieldByName("NOME_BANCO")->AsString(), "BANCO UM");
        EXPECT_TRUE(t.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->IsNull());
        EXPECT_FALSE(e.Editavel("DBEdit27"));
        t.FieldByName("VALOR")->SetAsFloat(300);
        e.DBEdit4Exit(&e);
        EXPECT_EQ(t.FieldByName("MORA_DIARIA")->AsFloat(), 0.5); // method C: the rate as an amount
        EXPECT_EQ(t.FieldByName("MULTA")->AsFloat(), 2.0);       // other method: the rate as an amount
        EXPECT_FALSE(e.DBEdit6->isEnabled());
        EXPECT_FALSE(e.pCotacao->isVisibleTo(&e));               // a title in the national currency
        EXPECT_FALSE(e.DBTextMoeda1->isVisibleTo(&e));
        t.FieldByName("ID_ESPECIE_COBRANCA")->SetAsInteger(2);
        e.DBEdit8Exit(&e);
        EXPECT_TRUE(e.Editavel("DBEdit27"));
        EXPECT_EQ(e.mora, 0.0);
        EXPECT_EQ(e.multa, 0.0);
        // A discount of 0 clears its date.
        t.FieldByName("DATA_DESCONTO")->SetAsDateTime(QDateTime(hoje, QTime()));
        t.FieldByName("DESCONTO")->Clear();
        e.DBEdit7Exit(&e);
        EXPECT_EQ(t.FieldByName("DESCONTO")->AsFloat(), 0.0);
        EXPECT_TRUE(t.FieldByName("DATA_DESCONTO")->IsNull());
    });
}

TEST_F(PaginasTitulo, TheHeaderFollowsTheCompanyTheChartAndTheAgentFilter)
{
    exec("UPDATE talvo.config_talvo SET plano_contas_unificado = 1, filtra_agente_titulo_receber = 1");
    exec("INSERT INTO talvo_fis.conta_contabil (conta, codigo_empresa, descricao) VALUES (3101, 1, 'VENDAS')");
    exec("INSERT INTO talvo_fis.conta_contabil (conta, codigo_empresa, descricao) VALUES (3901, 1, 'ALUGUEIS')");
    exec("INSERT INTO talvo_fis.conta_contabil (conta, codigo_empresa, descricao, conta_pai) "
         "VALUES (390101, 1, 'ALUGUEL DE PASTO', 3901)");
    editaTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        db::Query& t = *e.Titulos()->Q_Titulo_Receber;
        EXPECT_FALSE(e.lblObjetoCusto->isVisibleTo(&e));
        t.FieldByName("CODIGO_EMPRESA")->SetAsInteger(2); // cost objects mandatory
        e.DBEdit30Exit(&e);
        EXPECT_TRUE(e.lblObjetoCusto->isVisibleTo(&e));
        t.FieldByName("CODIGO_EMPRESA")->SetAsInteger(1);
        e.DBEdit30Exit(&e);
        EXPECT_TRUE(e.lblObjetoCusto->isVisibleTo(&e));
        respostas.answerMessage(ui::mrOk);
        t.FieldByName("CODIGO_EMPENHO")->SetAsInteger(3901);
        EXPECT_FALSE(ui::guarded([&] { e.DBEdit3Exit(&e); }));
        EXPECT_EQ(respostas.messages().back().text, "Não pode haver lançamentos para conta 3901 porque ela não é do Ultimo Nível");
        // Without a customer the agent search lists nobody.
        t.FieldByName("CODIGO_CLIENTE")->Clear();
        respostas.driveModal<framework::TF_PesquisaGlobal>([&](framework::TF_PesquisaGlobal& p) {
            EXPECT_TRUE(p.Query->IsEmpty());
            p.B_Cancela->click();
        });
        e.b_representanteClick(&e);
    });
}

// The collection species' search button: the species whose description holds the word
// typed, the one chosen written into the title with its description.
TEST_F(PaginasTitulo, TheCollectionSpeciesSearchWritesTheChosenSpecies)
{
    exec("INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (2, 'CARTEIRA', 'CA')");
    exec("INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (3, 'CARTAO', 'CA')");
    editaTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        db::Query& t = *e.Titulos()->Q_Titulo_Receber;
        QStringList oferecidas;
        respostas.driveModal<framework::TF_PesquisaGlobal>([&](framework::TF_PesquisaGlobal& p) {
            p.Word_Search->setText(QStringLiteral("cart"));
            p.B_Pesquisa->click();
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
                oferecidas << p.Query->Fields()[0]->AsString() + u' ' + p.Query->Fields()[1]->AsString();
            ASSERT_TRUE(p.Query->Locate(p.Query->Fields()[0]->FieldName(), 2));
            p.B_OK->click();
        });
        e.b_Especie_Cobranca->click();
        oferecidas.sort();
        EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("2 CARTEIRA"), QStringLiteral("3 CARTAO")}));
        EXPECT_EQ(t.FieldByName("ID_ESPECIE_COBRANCA")->AsInteger(), 2);
        EXPECT_EQ(t.FieldByName("DESCRICAO_ESPECIE_COBRANCA")->AsString(), "CARTEIRA");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PaginasTitulo, ApprovalIsShownForManualTitlesAndAnApprovedOneReturnsToEdition)
{
    exec("UPDATE talvo_fin.parametros SET obrig_aprov_receber_manuais = 1 WHERE codigo_empresa = 1");
    exec("UPDATE talvo_fin.titulo_receber SET origem = 'F' WHERE sequencial_titulo_receber = 2");
    const struct {
        int chave;
        bool mostra;
        const char* botao;
    } casos[] = {{6, true, "Retornar Edição"}, {2, false, ""}, {4, false, ""}};
    for (const auto& c : casos)
        editaTitulo(c.chave, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
            EXPECT_EQ(e.B_EnviarAprovacao->isVisible(), c.mostra) << c.chave;
            EXPECT_EQ(e.pnlSituacaoAprovacao->isVisible(), c.mostra) << c.chave;
            if (c.mostra)
                EXPECT_EQ(e.B_EnviarAprovacao->text(), QString::fromUtf8(c.botao));
        });
    editaTitulo(6, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        EXPECT_FALSE(e.Editavel("DBEdit4")); // approved: the restricted set
        respostas.answerMessage(ui::mrYes);
        e.B_EnviarAprovacaoClick(&e);
        EXPECT_EQ(respostas.messages().back().text, "Título a Receber já Aprovado! Deseja Deseja remover a aprovação?");
        EXPECT_EQ(e.B_EnviarAprovacao->text(), "Enviar Aprovação");
        EXPECT_EQ(e.MainTable->FieldByName("DESCRICAO_SITUACAO_APROVACAO")->AsString(), "Pendente");
        EXPECT_TRUE(e.Editavel("DBEdit4"));
    });
    EXPECT_EQ(rows("SELECT situacao_aprovacao FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 6"), "P");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber_anexo"), "0");
    // A settled title never changes state.
    exec("UPDATE talvo_fin.titulo_receber SET manual = 1, situacao_aprovacao = 'A' WHERE sequencial_titulo_receber = 3");
    editaTitulo(3, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        respostas.answerMessage(ui::mrOk);
        EXPECT_FALSE(ui::guarded([&] { e.B_EnviarAprovacaoClick(&e); }));
        EXPECT_EQ(respostas.messages().back().text, "Operação não permitida! O Título já foi baixado.");
    });
}

TEST_F(PaginasTitulo, AnObservationRowWithoutDayOrValueIsDropped)
{
    editaTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        e.PageControl1->setCurrentWidget(e.TabSheet3);
        e.b_add_observacaoClick(&e);
        e.Q_Observacao->FieldByName("DIA")->SetAsString("12");
        e.Q_Observacao->Post();
        EXPECT_EQ(e.Q_Observacao->RecordCount(), 0);
        e.b_add_observacaoClick(&e);
        e.Q_Observacao->FieldByName("DIA")->SetAsString("12");
        e.Q_Observacao->FieldByName("VALOR")->SetAsString("150,00");
        e.Q_Observacao->Post();
        EXPECT_EQ(e.Q_Observacao->RecordCount(), 1);
        EXPECT_EQ(e.Q_Observacao->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsInteger(), 1);
        e.B_GravaClick(&e);
    });
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber, observacao1, observacao4 FROM talvo_fin.titulo_receber_observacao"),
              "1|12|150,00");
}

TEST_F(PaginasTitulo, ARefreshOfATitleDeletedMeanwhileCopiesNothingAndKeepsEditing)
{
    editaTitulo(2, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        exec("DELETE FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 2");
        e.MainTable->Cancel();
        e.AtualizaTituloAposInstrucao(0);
        EXPECT_EQ(e.MainTable->State(), db::dsEdit);
        EXPECT_EQ(e.MainTable->FieldByName("VALOR")->AsFloat(), 200.0);
        EXPECT_TRUE(e.MainTable->UpdateObject()->ModifySQL().Text().contains("UPDATE"));
    });
}

TEST_F(PaginasTitulo, TheReceiptSummaryShowsTheForeignRowsOfWhatWasReceived)
{
    for (const char* sql : {
             "INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor, "
             "codigo_tipo_baixa, moeda_recebimento) VALUES (1, 5, SYSDATE, 300, 1, 1)",
             "INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor, "
             "codigo_tipo_baixa, moeda_recebimento) VALUES (2, 5, SYSDATE, 50, 1, 2)",
             "INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor, "
             "codigo_tipo_baixa, moeda_recebimento, cancelado) VALUES (3, 5, SYSDATE, 999, 1, 1, 1)",
             "INSERT INTO talvo_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber, "
             "valor_liquido) VALUES (1, 5, 20)",
             "INSERT INTO talvo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, "
             "valor_recebido, valor_cambio) VALUES (1, 5, 10, 5)",
             "INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor, "
             "codigo_tipo_baixa, moeda_recebimento) VALUES (4, 3, SYSDATE, 300, 1, 1)",
         })
        exec(sql);
    editaTitulo(5, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        QStringList v;
        for (const char* c : {"VALOR_LIQUIDO_N", "VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_E2", "VALOR_LIQUIDO_DOLAR"})
            v << e.Q_Resumo->FieldByName(c)->AsString();
        EXPECT_EQ(v.join('|'), "330|50|0|2");
        EXPECT_EQ(e.lbMoedaNacional->text(), "Moeda Nacional (R$) ");
        EXPECT_TRUE(e.LbEstrangeira1->isVisibleTo(&e));
        EXPECT_EQ(e.LbEstrangeira1->text(), "Liquidado (US$) ");
        EXPECT_FALSE(e.LbEstrangeira2->isVisibleTo(&e));
    });
    exec("UPDATE talvo.config_talvo SET moeda_estrangeira1 = NULL");
    editaTitulo(3, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        EXPECT_EQ(e.Q_Resumo->FieldByName("VALOR_LIQUIDO_N")->AsString(), "300");
        EXPECT_FALSE(e.LbEstrangeira1->isVisibleTo(&e));
        EXPECT_FALSE(e.LbEstrangeira2->isVisibleTo(&e));
    });
}

TEST_F(PaginasTitulo, ANewForeignTitleIsConvertedAtTodaysRate)
{
    // The rate function reads COTACAO_INDICE, the list VALOR_INDICE: both hold the rates.
    for (const char* tabela : {"valor_indice", "cotacao_indice"}) {
        exec(QStringLiteral("INSERT INTO talvo_fin.%1 (codigo_indice, data, valor) VALUES (2, TRUNC(SYSDATE) - 40, 4)")
                 .arg(QString::fromLatin1(tabela)));
        exec(QStringLiteral("INSERT INTO talvo_fin.%1 (codigo_indice, data, valor) VALUES (2, TRUNC(SYSDATE), 5)")
                 .arg(QString::fromLatin1(tabela)));
    }
    TF_Titulo_Receber_Novo lista;
    lista.show();
    respostas.driveModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& e) {
        db::Query& t = *e.Titulos()->Q_Titulo_Receber;
        ASSERT_EQ(t.State(), db::dsInsert);
        t.FieldByName("DATA_EMISSAO")->SetAsDateTime(QDateTime(hoje.addDays(-30), QTime()));
        t.FieldByName("CODIGO_INDICE")->SetAsInteger(2);
        t.FieldByName("VALOR")->SetAsFloat(100);
        e.DBEdit4Exit(&e);
        QStringList v;
        for (const char* c : {"VALOR_ABERTO", "VALOR_TOTAL_CONVERTIDO", "VALOR_CONVERTIDO", "VALOR_ATUALIZADO", "VALOR_CAMBIO",
                              "COTACAO_HOJE"})
            v << t.FieldByName(c)->AsString();
        EXPECT_EQ(v.join('|'), "500|100|500|500|4|4"); // the rate of the issue day, today's for the amounts
        EXPECT_TRUE(e.pCotacao->isVisibleTo(&e));
        EXPECT_TRUE(e.pMoedaEstrangeira->isVisibleTo(&e));
        EXPECT_EQ(e.lbMoedaEstrangeira->text(), "US$");
        e.DBEdit13Exit(&e);
        EXPECT_TRUE(e.DBTextMoeda1->isVisibleTo(&e));
        EXPECT_TRUE(t.FieldByName("COTACAO_DIA")->AsString().endsWith(" - R$ 5,00000"))
            << t.FieldByName("COTACAO_DIA")->AsString().toStdString();
        fecha(e);
    });
    lista.B_Novo->click();
}

} // namespace
} // namespace talvo::test
