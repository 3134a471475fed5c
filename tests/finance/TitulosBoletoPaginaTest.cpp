// The title editor's slip page over the receivables fixture: which buttons it
// offers, the refusals of each action, the complementary and substitute titles
// made and undone through the database, and the titles window's slip run over the
// ticked titles with the inconsistencies it records. The generation engine is
// recorded; the slip dialog runs for real.

#include "finance/receivables/slips/U_EdocImpressaoBoleto.h"
#include "finance/receivables/slips/U_Rel_DivergenciaHomologacao.h"
#include "finance/receivables/titles/RegrasBoletoTitulo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Inconsistencias.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "frame/U_RotinasBanco.h"
#include "tests/finance/ReceivablesFixture.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace talvo::test {
namespace {

using namespace finance;
using ui::testing::ScriptedAnswerer;

TEST(RegrasBoletoTitulo, ButtonsOfferedByRule)
{
    struct Caso {
        SituacaoBotoesBoleto s;
        bool esperado;
    };
    const std::vector<Caso> casos = {
        {{true, false, "METODO_A", "DE", "D"}, true},  // species, no note, method A
        {{true, true, "METODO_A", "DE", "D"}, false},  // ... but from a note
        {{true, false, "METODO_B", "DE", "D"}, false}, // ... another method
        {{false, false, "METODO_A", "", "D"}, false},  // no species
        {{true, true, "METODO_C", "CO", "D"}, true},   // collection species
        {{false, true, "METODO_C", "", "F"}, true},    // invoiced
    };
    for (const Caso& c : casos)
        EXPECT_EQ(BotoesBoletoHabilitados(c.s), c.esperado) << c.s.calculoFaturamento.toStdString() << " "
                                                          << c.s.tipoEspecieCobranca.toStdString() << " "
                                                          << c.s.origem.toStdString();
}

TEST(RegrasBoletoTitulo, TitleNumberSplitLikeInstalments)
{
    struct Caso {
        const char* numero;
        const char* separador;
        const char* prefixo;
        int parcela;
        const char* sufixo;
    };
    const std::vector<Caso> casos = {
        {"NF100/2/A", "/", "NF100", 2, "A"},
        {"NF100-02-X1", "/", "NF100", 2, "X1"},
        {"500-3", "-", "500", 3, ""},
        {"777", "/", "", 777, ""},
        {"AB/", "/", "AB", 1, ""},
    };
    for (const Caso& c : casos) {
        const NumeroTituloPartes p = SeparaNumeroTitulo(QString::fromLatin1(c.numero), QString::fromLatin1(c.separador));
        EXPECT_EQ(p.prefixo, QString::fromLatin1(c.prefixo)) << c.numero;
        EXPECT_EQ(p.parcela, c.parcela) << c.numero;
        EXPECT_EQ(p.sufixo, QString::fromLatin1(c.sufixo)) << c.numero;
    }
}

TEST(RegrasBoletoTitulo, TextsAndTemporaryNames)
{
    EXPECT_EQ(ConfirmacaoGeracaoBoletos(1), QStringLiteral("Confirma a geração do boleto do Título selecionado?"));
    EXPECT_EQ(ConfirmacaoGeracaoBoletos(2), QStringLiteral("Confirma a geração dos boletos dos Títulos selecionados?"));
    EXPECT_EQ(NomeArquivoBoletoTemporario(QStringLiteral("../../etc/boleto.pdf"), 7), QStringLiteral("boleto.pdf"));
    EXPECT_EQ(NomeArquivoBoletoTemporario(QStringLiteral(" Tit:1?.pdf "), 7), QStringLiteral("Tit-1-.pdf"));
    EXPECT_EQ(NomeArquivoBoletoTemporario(QStringLiteral(".."), 7), QStringLiteral("Boleto7.pdf"));
    EXPECT_EQ(NomeArquivoBoletoTemporario(QString(), 8), QStringLiteral("Boleto8.pdf"));
    EXPECT_EQ(RecusaSituacaoNota(false, QStringLiteral("D"), QStringLiteral("55")),
              QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal 55 estiver Autorizada!"));
    EXPECT_TRUE(RecusaSituacaoNota(false, QStringLiteral("A"), QStringLiteral("55")).isEmpty());
    EXPECT_TRUE(RecusaSituacaoNota(true, QString(), QString()).isEmpty());
    EXPECT_EQ(MensagemHomologacaoLote(QStringLiteral("33333"), 1),
              QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta \" 33333 \", espécie de cobrança "
                             "00001 e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!"));
}

class PaginaBoleto : public ReceivablesFixture {
protected:
    void SetUp() override
    {
        ReceivablesFixture::SetUp();
        for (const char* sql : {
                 "INSERT INTO talvo_fin.banco (codigo_banco, nome, sequencial_conta_corrente) VALUES (1, 'BANCO UM', 7)",
                 "INSERT INTO talvo_fin.agencia (sequencial_agencia, codigo_banco, nome) VALUES (1, 1, 'CENTRO')",
                 "INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_banco, "
                 "codigo_empresa, numero_conta, nome, tipo_remessa) VALUES (7, 1, 1, 1, '33333', 'COBRANCA', 'CN')",
                 "INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_banco, "
                 "codigo_empresa, numero_conta, nome, tipo_remessa) VALUES (8, 1, 1, 1, '44444', 'SEM HOMOLOGACAO', 'CN')",
                 "INSERT INTO talvo_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, "
                 "sequencial_conta_corrente, homologado) VALUES (1, 1, 7, 1)",
                 "INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (3, 'DEPOSITO', 'DE')",
                 "INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, "
                 "id_convenio_plugboleto) VALUES (2, 'REGISTRADO', 'CO', 1, 'CONV-9')",
                 "INSERT INTO talvo_ven.parametros (codigo_empresa, desconto_abatimento_boleto, codigo_instrucao_cancelamento) "
                 "VALUES (1, 0, 9)",
                 "INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES (9, 'BAIXAR')",
                 "INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, "
                 "tipo_complemento, atualiza_titulo) VALUES (10, 'NOVO VALOR', 'V', 'N', 1)",
                 "UPDATE talvo_fin.titulo_receber SET codigo_banco = 1, sequencial_conta_corrente = 7",
                 "UPDATE talvo_fin.parametros SET separador_sufixo_parcela = '/'",
             })
            exec(sql);
        AcoesBoletoTitulo& a = AcoesBoleto();
        a.gerarBoleto = [this](TF_eDocImpressaoBoleto&, const QString& op, int, const QDate&, const QString& just) {
            chamadas << QStringLiteral("gera %1 %2").arg(op, just);
            return true;
        };
        a.imprimeBoletoGerado = [this](TF_eDocImpressaoBoleto&, double t, bool v) {
            chamadas << QStringLiteral("mostra %1 %2").arg(t).arg(v ? "V" : "I");
            return true;
        };
        a.recarregaBoletosDetalhe = [] {};
    }

    void TearDown() override
    {
        AcoesBoletoPadrao();
        ReceivablesFixture::TearDown();
    }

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
            if (e.MainTable->UpdatesPending() || frame::RegistroAlterado(e.MainTable))
                respostas.answerMessage(ui::mrNo);
            e.B_Sair->click();
        });
        lista.B_Altera->click();
    }

    QStringList textos(std::size_t desde = 0) const
    {
        QStringList t;
        // The editor's own question on leaving is not the page's.
        for (std::size_t i = desde; i < respostas.messages().size(); ++i)
            if (respostas.messages()[i].text != QStringLiteral("Dados alterados. Deseja gravar o registro?"))
                t << respostas.messages()[i].text;
        return t;
    }

    QString inconsistencias()
    {
        return rows("SELECT sequencial_titulo_receber, descricao FROM talvo_fin.titulo_receb_inconsistencia "
                    "ORDER BY sequencial_titulo_receber, id_titulo_receb_inconsistencia");
    }

    ScriptedAnswerer respostas;
    QStringList chamadas;
};

TEST_F(PaginaBoleto, ButtonsFollowTheSpeciesAndTheSupplierAuthorisation)
{
    exec("UPDATE talvo_fin.titulo_receber SET id_especie_cobranca = 3 WHERE sequencial_titulo_receber = 2");
    exec("UPDATE talvo_fin.titulo_receber SET supplier_codigo_autorizacao = 'AUT-1' WHERE sequencial_titulo_receber = 6");
    exec("UPDATE talvo.config_talvo SET calculo_faturamento = 'METODO_B'");
    struct Caso {
        int titulo;
        QList<bool> esperado; // Visualiza, Envia, Atualizar, Complementar, Substituir
    };
    const std::vector<Caso> casos = {
        {1, {true, true, true, true, true}},
        {2, {false, false, false, false, false}},
        {6, {true, true, false, false, false}},
    };
    for (const Caso& c : casos) {
        editaTitulo(c.titulo, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
            e.PageControl1->setCurrentWidget(e.TabBoleto);
            const QList<bool> estado = {e.btnVisualizaBoleto->isEnabled(), e.btnEnvia->isEnabled(), e.btnNovoBoleto->isEnabled(),
                                        e.btnComplementar->isEnabled(), e.btnSubstituirBoleto->isEnabled()};
            EXPECT_EQ(estado, c.esperado) << "title " << c.titulo;
        });
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PaginaBoleto, RefusalsOfEachAction)
{
    // 1: a slip, of the registration agreement; 2: a slip and a changed value;
    // 6: no slip; 3 (settled) receipts; 5: a slip, came from a slip conversion.
    exec("UPDATE talvo_fin.titulo_receber SET id_especie_cobranca = 2 WHERE sequencial_titulo_receber = 1");
    exec("INSERT INTO talvo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
         "codigo_instrucao_cobranca) VALUES (1, 2, 10)");
    exec("INSERT INTO talvo_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, data_criacao) "
         "VALUES (3, 3, SYSDATE)");
    exec("INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor, "
         "codigo_tipo_baixa) VALUES (1, 3, TRUNC(SYSDATE) - 1, 300, 1)");
    exec("INSERT INTO talvo_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, data_criacao) "
         "VALUES (5, 5, SYSDATE)");
    exec("INSERT INTO talvo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
         "sequencial_titulo_origem, sequencial_titulo_destino, origem) VALUES (1, 1, 4, 5, 'B')");
    struct Caso {
        int titulo;
        dataaware::TSpeedButton* TF_Titulo_Receber_Novo_Detalhe::*botao;
        QString texto;
    };
    const QString semBoleto = QStringLiteral("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!");
    const std::vector<Caso> casos = {
        {1, &TF_Titulo_Receber_Novo_Detalhe::btnNovoBoleto,
         "Atenção! Não é permitido atualizar boletos para Espécie de Cobrança que utiliza PlugBoleto! Utilize as opções "
         "substituir ou complementar"},
        {2, &TF_Titulo_Receber_Novo_Detalhe::btnNovoBoleto, QString::fromUtf8(kRecusaValorModificado)},
        {3, &TF_Titulo_Receber_Novo_Detalhe::btnNovoBoleto, QString::fromUtf8(kRecusaRecebimento)},
        {3, &TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoleto, QString::fromUtf8(kRecusaRecebimento)},
        {2, &TF_Titulo_Receber_Novo_Detalhe::btnComplementar,
         "Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção Substituir!"},
        {3, &TF_Titulo_Receber_Novo_Detalhe::btnComplementar,
         "Operação não permitida! O título não possui a instrução (9) de retirada do banco, ou já está baixado. Por favor "
         "verifique!"},
        {2, &TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoleto,
         "Operação não permitida! O título não possui a instrução (9) de retirada do banco. Por favor verifique!"},
        {6, &TF_Titulo_Receber_Novo_Detalhe::btnComplementar, semBoleto},
        {6, &TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoleto, semBoleto},
        {5, &TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoleto,
         "Não é permitido gerar um Boleto Substituto de um Título que foi originado de um Boleto Substituto ou Complementar! "},
        {5, &TF_Titulo_Receber_Novo_Detalhe::btnComplementar,
         "Não é permitido gerar um Boleto Complementar de um Título que foi originado de um Boleto Substituto ou Complementar! "},
    };
    for (const Caso& c : casos) {
        const std::size_t antes = respostas.messages().size();
        editaTitulo(c.titulo, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
            e.PageControl1->setCurrentWidget(e.TabBoleto);
            respostas.answerMessage(ui::mrOk);
            ui::guarded([&] { (e.*c.botao)->click(); });
        });
        EXPECT_EQ(textos(antes), QStringList{c.texto}) << "title " << c.titulo;
    }
    // "Visualiza" without a slip offers to make one; No leaves it.
    const std::size_t antes = respostas.messages().size();
    editaTitulo(6, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        respostas.answerMessage(ui::mrNo);
        e.btnVisualizaBoleto->click();
    });
    EXPECT_EQ(textos(antes), QStringList{"ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"});
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PaginaBoleto, InvoiceNotAuthorisedStopsTheSlip)
{
    exec("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal) VALUES (50, 55, 1, 70)");
    exec("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, situacao) VALUES (70, 1, 55, 'D')");
    exec("INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, "
         "sequencial_nota_saida) VALUES (1, 1, 50)");
    editaTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        respostas.answerMessage(ui::mrOk);
        e.btnVisualizaBoleto->click();
        // In a run the same refusal is raised for the row's inconsistency.
        e.ImpressaoBoletoPelaTelaTituloReceber = true;
        try {
            e.VerificaSituacaoNota(1);
            ADD_FAILURE() << "no refusal raised";
        } catch (const std::exception& x) {
            EXPECT_STREQ(x.what(), "Só é possível visualizar o boleto se a Nota Fiscal 55 estiver Autorizada!");
        }
        e.ImpressaoBoletoPelaTelaTituloReceber = false;
    });
    EXPECT_EQ(textos(), QStringList{"Só é possível visualizar o boleto se a Nota Fiscal 55 estiver Autorizada! Por favor, verifique!"});
    EXPECT_TRUE(chamadas.isEmpty());
}

TEST_F(PaginaBoleto, SubstituteTitleMadeAndUndone)
{
    // Title 1 has a slip, no receipts and the withdrawal instruction: it may be substituted.
    exec("INSERT INTO talvo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
         "codigo_instrucao_cobranca) VALUES (1, 1, 9)");
    exec("UPDATE talvo_fin.titulo_receber SET numero_titulo = 'NF10/1/A' WHERE sequencial_titulo_receber = 1");
    // Instalment 2 is taken for the same customer, company and species: 3 is proposed.
    exec("UPDATE talvo_fin.titulo_receber SET numero_titulo = 'NF10/2/A', codigo_cliente = 1 WHERE sequencial_titulo_receber = 6");
    editaTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        respostas.driveModal<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(
            [&](TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar& c) {
                EXPECT_EQ(c.windowTitle(), QStringLiteral("Título a Receber Detalhe - Boleto Substituto"));
                EXPECT_EQ(c.edtTitulo->text(), QStringLiteral("NF10/3/A"));
                EXPECT_EQ(c.edtContaCorrente->text(), QStringLiteral("33333"));
                EXPECT_FALSE(c.b_imprime->isEnabled());
                respostas.answerMessage(ui::mrOk);
                c.B_GravarClick(&c);
                EXPECT_EQ(c.B_Gravar->Caption(), QStringLiteral("&Desfazer"));
                EXPECT_TRUE(c.b_imprime->isEnabled());
                EXPECT_EQ(rows("SELECT t.numero_titulo, t.valor, t.origem, i.origem, i.origem_processo "
                               "FROM talvo_fin.titulo_receber t, talvo_fin.item_conversao_receber i "
                               "WHERE i.sequencial_titulo_destino = t.sequencial_titulo_receber AND i.sequencial_titulo_origem = 1"),
                          c.edtTitulo->text() + QStringLiteral("|100|O|B|S"));
                // A printed slip of the new title keeps the conversion.
                const QString novo = rows("SELECT sequencial_titulo_destino FROM talvo_fin.item_conversao_receber");
                exec(QStringLiteral("INSERT INTO talvo_fin.titulo_receber_boleto (id_titulo_receber_boleto, "
                                    "sequencial_titulo_receber, data_criacao) VALUES (9, %1, SYSDATE)")
                         .arg(novo));
                respostas.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
                c.B_GravarClick(&c);
                exec("DELETE FROM talvo_fin.titulo_receber_boleto WHERE id_titulo_receber_boleto = 9");
                respostas.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
                c.B_GravarClick(&c);
                EXPECT_EQ(c.B_Gravar->Caption(), QStringLiteral("&Gravar"));
                c.B_Sair->click();
            });
        e.PageControl1->setCurrentWidget(e.TabBoleto);
        e.btnSubstituirBoleto->click();
    });
    const QStringList t = textos().mid(0, 5);
    EXPECT_EQ(t, QStringList({"Conversão realizada com sucesso! Gerado a Chave 7",
                              "Deseja realmente desfazer a Conversão do Título?",
                              "Operação não permitida o boleto já foi impresso!",
                              "Deseja realmente desfazer a Conversão do Título?", "Conversão desfeita com sucesso!"}));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.item_conversao_receber"), "0");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber"), "6");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PaginaBoleto, RunOverTickedTitlesRecordsInconsistenciesAndReplaysTheFirstChoice)
{
    exec("DELETE FROM talvo_fin.titulo_receb_inconsistencia");
    // 3: settled; 5: settled, not a collection species; 4: no account;
    // 2: an account without homologation; 6 and a new 9: slips made; 1: has a slip, printed.
    exec("UPDATE talvo_fin.titulo_receber SET id_especie_cobranca = 3 WHERE sequencial_titulo_receber = 5");
    exec("UPDATE talvo_fin.titulo_receber SET sequencial_conta_corrente = NULL WHERE sequencial_titulo_receber = 4");
    exec("DELETE FROM talvo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 2");
    exec("UPDATE talvo_fin.titulo_receber SET sequencial_conta_corrente = 8 WHERE sequencial_titulo_receber = 2");
    titulo(9, 1, 1, "1009", 15, 90.00, {}, "TALVO");
    exec("UPDATE talvo_fin.titulo_receber SET codigo_banco = 1, sequencial_conta_corrente = 7 WHERE sequencial_titulo_receber = 9");
    TF_Titulo_Receber_Novo lista;
    lista.CheckBox2->setChecked(true);
    lista.CheckBox3->setChecked(true);
    lista.show();
    lista.B_PesquisaClick(lista.B_Pesquisa);
    db::Query& q = *lista.Q_Titulo_Receber;
    for (int chave : {1, 2, 3, 4, 5, 6, 9}) {
        ASSERT_TRUE(q.Locate("CHAVE", chave));
        q.Edit();
        q.FieldByName("check")->SetAsInteger(1);
        q.Post();
    }
    respostas.answerMessage(ui::mrYes);
    respostas.driveModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>([&](TF_Titulo_Receber_Novo_Detalhe_Boleto& j) {
        j.mmJustificativa->setPlainText(QStringLiteral("Lote de boletos do mes"));
        j.B_Imprime->click();
    });
    // the run met an account not homologated: its divergence list is printed at the end
    const auto visualiza = TF_Rel_DivergenciaHomologacao::Visualiza();
    TF_Rel_DivergenciaHomologacao::Visualiza() = [&](report::Report&) { chamadas << QStringLiteral("divergencias"); };
    lista.b_Boleto->click();
    TF_Rel_DivergenciaHomologacao::Visualiza() = visualiza;
    EXPECT_EQ(textos(), QStringList{"Confirma a geração dos boletos dos Títulos selecionados?"});
    EXPECT_EQ(respostas.modalWindows().size(), 1u);
    EXPECT_EQ(chamadas, QStringList({"gera I Lote de boletos do mes", "gera I Lote de boletos do mes", "mostra 1 I",
                                     "divergencias"}));
    EXPECT_EQ(inconsistencias(),
              QStringLiteral("2|ATENÇÃO: Não está homologada a impressão de boleto para a conta \" 44444 \", espécie de "
                             "cobrança 00001 e não será possível a emissão do boleto, por favor, contacte o administrador do "
                             "sistema!;"
                             "3|Não é permitido gerar boleto de títulos liquidados!;"
                             "4|Não foi informado a Conta Corrente no Título a Receber!;"
                             "5|Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!"));
    EXPECT_FALSE(lista.F_Detalhe->ImpressaoBoletoPelaTelaTituloReceber);
    EXPECT_TRUE(lista.F_Detalhe->vErroHomologacao);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// "Atualizar" on a title without its own account (the editor hides the field): the bank's
// default account, on which the slip is made, is the one whose homologation is checked.
TEST_F(PaginaBoleto, ATitleWithoutAnAccountIsCheckedOnItsBanksDefaultAccount)
{
    exec("UPDATE talvo_fin.titulo_receber SET sequencial_conta_corrente = NULL WHERE sequencial_titulo_receber = 6");
    int janelas = 0;
    editaTitulo(6, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        e.PageControl1->setCurrentWidget(e.TabBoleto);
        respostas.driveModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>([&](TF_Titulo_Receber_Novo_Detalhe_Boleto& j) {
            ++janelas;
            j.close();
        });
        ui::guarded([&] { e.btnNovoBoleto->click(); });
    });
    EXPECT_EQ(textos(), QStringList());
    EXPECT_EQ(janelas, 1);
    // the default account not homologated: the warning names it
    exec("UPDATE talvo_fin.banco SET sequencial_conta_corrente = 8 WHERE codigo_banco = 1");
    editaTitulo(6, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        e.PageControl1->setCurrentWidget(e.TabBoleto);
        respostas.answerMessage(ui::mrOk);
        ui::guarded([&] { e.btnNovoBoleto->click(); });
    });
    EXPECT_EQ(textos(), QStringList{"ATENÇÃO: Não está homologada a impressão de boleto para a conta 44444, espécie de cobrança "
                                    "00001  e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!"});
    EXPECT_EQ(janelas, 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PaginaBoleto, RunWithoutTickedTitlesOnlyWarns)
{
    TF_Titulo_Receber_Novo lista;
    lista.show();
    lista.B_PesquisaClick(lista.B_Pesquisa);
    respostas.answerMessage(ui::mrOk);
    lista.b_Boleto->click();
    EXPECT_EQ(textos(), QStringList{"Nenhum título foi selecionado."});
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_EQ(inconsistencias(), QStringLiteral("2|SEM CONVENIO"));
}

TEST_F(PaginaBoleto, InconsistencyListOfATitle)
{
    exec("INSERT INTO talvo_fin.titulo_receb_inconsistencia (id_titulo_receb_inconsistencia, sequencial_titulo_receber, "
         "descricao) VALUES (2, 2, 'SEGUNDA')");
    exec("INSERT INTO talvo_fin.titulo_receb_inconsistencia (id_titulo_receb_inconsistencia, sequencial_titulo_receber, "
         "descricao) VALUES (3, 1, 'DE OUTRO')");
    TF_Titulo_Receber_Inconsistencias janela(nullptr, 2);
    janela.FormShow(&janela);
    EXPECT_EQ(chaves(*janela.Q_Inconsistencias, "ID_TITULO_RECEB_INCONSISTENCIA"), QStringLiteral("1,2"));
    EXPECT_FALSE(janela.B_Novo->isVisibleTo(&janela));
    EXPECT_FALSE(janela.B_Grava->isVisibleTo(&janela));
}

} // namespace
} // namespace talvo::test

namespace talvo::test {
namespace {

using namespace finance;
using ui::testing::ScriptedAnswerer;

class PaginasHistorico : public PaginaBoleto {
protected:
    QString linhas(db::DataSet& q, const QStringList& colunas)
    {
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList c;
            for (const QString& n : colunas)
                c << q.FieldByName(n)->DisplayText();
            out << c.join(u'|');
        }
        return out.join(u';');
    }
};

TEST_F(PaginasHistorico, ReceiptHistoryOfEverySource)
{
    exec("INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor, "
         "codigo_tipo_baixa) VALUES (1, 1, TRUNC(SYSDATE) - 3, 40, 1)");
    exec("INSERT INTO talvo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, data, valor_bruto, "
         "valor_liquido, codigo_tipo_baixa, codigo_transacao, origem_lancamento) VALUES (1, 1, TRUNC(SYSDATE) - 2, 20, 20, 1, 777, 'LTP')");
    exec("INSERT INTO talvo_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, data, valor_bruto, "
         "valor_liquido, codigo_tipo_baixa, situacao) VALUES (1, 1, TRUNC(SYSDATE) - 1, 10, 10, 1, 'P')");
    exec("INSERT INTO talvo_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, data, valor_bruto, "
         "valor_liquido, codigo_tipo_baixa, situacao) VALUES (2, 1, TRUNC(SYSDATE) - 1, 99, 99, 1, 'A')");
    exec("UPDATE talvo_fin.titulo_receber SET valor_recebido = 300, codigo_tipo_baixa = 1 WHERE sequencial_titulo_receber = 3");
    const QStringList colunas = {"ESPECIE", "VALOR", "VALOR_LIQUIDO", "ID_TRANSACAO_LIQUIDACAO", "SITUACAO",
                                 "DESCRICAO_ORIGEM_LANCAMENTO"};
    editaTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        EXPECT_EQ(linhas(*e.Q_Baixa, colunas),
                  QStringLiteral("|40,00|40,00|777|Aprovação|Receber;FAT|20,00|20,00|777|Aprovação|Pagar;"
                                 "FAT|10,00|10,00|777|Aguardando Aprovação|Receber"));
    });
    // Settled directly, with no receipt rows: one "BAI" line.
    editaTitulo(3, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        EXPECT_EQ(linhas(*e.Q_Baixa, colunas), QStringLiteral("BAI|300,00|300,00||Aprovação|Receber"));
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PaginasHistorico, NegotiationPageOnlyForATitleInABordero)
{
    exec("UPDATE talvo_fin.especie_cobranca SET codigo_banco = 1, codigo_carteira = '17' WHERE id_especie_cobranca = 1");
    exec("INSERT INTO talvo_fin.carteira (codigo_banco, codigo_carteira, descricao) VALUES (1, '17', 'SIMPLES')");
    exec("INSERT INTO talvo_fin.factoring (codigo_factoring, nome) VALUES (4, 'FOMENTO SUL')");
    exec("INSERT INTO talvo_fin.bordero (sequencial_bordero, codigo_factoring, taxa, valor_bruto, valor_liquido) "
         "VALUES (30, 4, 2.5, 1000, 975)");
    exec("UPDATE talvo_fin.titulo_receber SET sequencial_bordero = 30, retornado_carteira_cobranca = 1 "
         "WHERE sequencial_titulo_receber IN (1, 6)");
    editaTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        EXPECT_TRUE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TabSheet4)));
        EXPECT_EQ(linhas(*e.Q_Bordero, {"CARTEIRA", "FACTORING", "QTD_TITULOS", "TAXA", "VALOR_LIQUIDO", "VALOR_JUROS"}),
                  QStringLiteral("17 SIMPLES|4 FOMENTO SUL|2|2,50|975,00|0,00"));
        EXPECT_TRUE(e.rbFactoring->isChecked());
        EXPECT_FALSE(e.rbBanco->isChecked());
        e.PageControl1->setCurrentWidget(e.TabSheet4);
        EXPECT_TRUE(e.cbRetornadoCarteira->isChecked());
    });
    editaTitulo(2, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        EXPECT_FALSE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TabSheet4)));
    });
}

TEST_F(PaginasHistorico, ConversionsOfOriginAndDestination)
{
    // Title 1 was converted into 6 (conversion 1), and came itself from 2 and 4 (conversion 2).
    for (const char* sql : {
             "INSERT INTO talvo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
             "sequencial_titulo_origem, sequencial_titulo_destino) VALUES (1, 1, 1, NULL)",
             "INSERT INTO talvo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
             "sequencial_titulo_origem, sequencial_titulo_destino) VALUES (2, 1, NULL, 6)",
             "INSERT INTO talvo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
             "sequencial_titulo_origem, sequencial_titulo_destino) VALUES (3, 2, 2, NULL)",
             "INSERT INTO talvo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
             "sequencial_titulo_origem, sequencial_titulo_destino) VALUES (4, 2, 4, NULL)",
             "INSERT INTO talvo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
             "sequencial_titulo_origem, sequencial_titulo_destino) VALUES (5, 2, NULL, 1)",
             "INSERT INTO talvo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
             "sequencial_titulo_origem, sequencial_titulo_destino) VALUES (6, 3, 5, NULL)",
         })
        exec(sql);
    editaTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        e.PageControl1->setCurrentWidget(e.TabConversao);
        EXPECT_EQ(chaves(*e.Q_Origem, "SEQUENCIAL_TITULO_ORIGEM"), QStringLiteral("1,2,4"));
        // The destinations of the last conversion only.
        EXPECT_EQ(chaves(*e.Q_Destino, "SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("1"));
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PaginasHistorico, PefinSlipOfAClosedBatchLeavesNoTitleEvenWhenTheSlipFails)
{
    for (const char* sql : {
             "INSERT INTO talvo_fin.serasa_pefin (id_serasa_pefin, numero_remessa, data_fechamento, usuario_fechamento) "
             "VALUES (1, 501, TRUNC(SYSDATE) - 1, 'TALVO')",
             "INSERT INTO talvo_fin.serasa_pefin (id_serasa_pefin, numero_remessa) VALUES (2, 502)",
             "INSERT INTO talvo_fin.serasa_pefin_item (id_serasa_pefin_item, id_serasa_pefin, indicador_tipo_comunicado, "
             "codigo_empresa, numero_titulo, valor_boleto, data_vencimento, data_base, id_especie_cobranca) "
             "VALUES (11, 1, 'B', 1, 'PEFIN-11', 250, TRUNC(SYSDATE) + 5, TRUNC(SYSDATE), 1)",
             "INSERT INTO talvo_fin.serasa_pefin_item (id_serasa_pefin_item, id_serasa_pefin, indicador_tipo_comunicado, "
             "codigo_empresa, numero_titulo, valor_boleto) VALUES (12, 2, 'B', 1, 'PEFIN-12', 80)",
             "INSERT INTO talvo_fin.serasa_pefin_item_documento (id_serasa_pefin_item, sequencial_titulo_receber) VALUES (11, 2)",
             "INSERT INTO talvo_fin.serasa_pefin_item_documento (id_serasa_pefin_item, sequencial_titulo_receber) VALUES (11, 4)",
             "INSERT INTO talvo_fin.serasa_pefin_item_documento (id_serasa_pefin_item, sequencial_titulo_receber) VALUES (12, 6)",
         })
        exec(sql);
    bool falha = true;
    QStringList gerados;
    BoletoPefin() = [&](TF_eDocImpressaoBoleto& e, const QDate& base) {
        gerados << rows("SELECT numero_titulo || '|' || valor FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber IN "
                        "(SELECT numero FROM talvo.clausula_in WHERE chave = 10)")
                       + QStringLiteral("|%1|%2").arg(e.ID_SERASA_PEFIN_ITEM).arg(hoje.daysTo(base));
        if (falha)
            throw std::runtime_error("Conta corrente sem convênio.");
        exec("UPDATE talvo_fin.serasa_pefin_item SET nome_arquivo = 'pefin11.pdf' WHERE id_serasa_pefin_item = 11");
    };
    editaTitulo(2, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        e.PageControl1->setCurrentWidget(e.TabSerasa);
        EXPECT_EQ(chaves(*e.Q_OrigemSerasa, "SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("2,4"));
        ASSERT_TRUE(e.btnVisualizaBoletoSerasa->isEnabled());
        e.btnVisualizaBoletoSerasa->click();
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber"), "6");
        EXPECT_EQ(rows("SELECT NVL(sequencial_titulo_gerado, 0) FROM talvo_fin.serasa_pefin_item WHERE id_serasa_pefin_item = 11"), "0");
        falha = false;
        e.btnVisualizaBoletoSerasa->click();
    });
    EXPECT_EQ(gerados, QStringList({"PEFIN-11|250|11|0", "PEFIN-11|250|11|0"}));
    EXPECT_EQ(errors, QStringList{"Conta corrente sem convênio."});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber"), "6");
    EXPECT_EQ(rows("SELECT nome_arquivo, NVL(sequencial_titulo_gerado, 0) FROM talvo_fin.serasa_pefin_item "
                   "WHERE id_serasa_pefin_item = 11"),
              "pefin11.pdf|0");
    // An open batch cannot give its slip.
    editaTitulo(6, [&](TF_Titulo_Receber_Novo_Detalhe& e) {
        e.PageControl1->setCurrentWidget(e.TabSerasa);
        respostas.answerMessage(ui::mrOk);
        e.btnVisualizaBoletoSerasa->click();
    });
    EXPECT_EQ(textos().last(), QStringLiteral("Atenção! Não é possivel visualizar o boleto pois a remessa 502 ainda não foi "
                                              "fechada. Por favor, verifique!"));
    EXPECT_EQ(gerados.size(), 2);
    BoletoPefin() = [](TF_eDocImpressaoBoleto& e, const QDate& base) {
        e.GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), 0, base, QString(), true, true, false);
    };
}

} // namespace
} // namespace talvo::test
