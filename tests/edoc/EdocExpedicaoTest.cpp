// The expedition file of an authorised note: the text kinds, JSON and CSV, the masks the
// database applies, the e-mails queued with the file, and what stops a customer's file.

#include "edoc/U_eDocExpedicao.h"
#include "platform/db/DbError.h"
#include "tests/edoc/EdocDialogFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace talvo;
using namespace talvo::edoc;

namespace {

QByteArray golden(const QString& nome)
{
    QFile f(QString::fromStdString(test::sourceDir()) + QStringLiteral("/tests/edoc/golden/") + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return f.readAll();
}

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll();
}

class Expedicao : public test::EdocDialogFixture {
protected:
    void SetUp() override
    {
        EdocDialogFixture::SetUp();
        ASSERT_TRUE(pasta.isValid());
        // Note 1 (number 123) is the one mailed; note 2 has an item of its own that no file may carry.
        for (const char* s : {
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (500, 'Mercado Ravina', '45678901000175')",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome) VALUES (501, 'Atacado Sem Arquivo')",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome) VALUES (502, 'Emporio Inativo')",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome) VALUES (503, 'Frigorifico Recepcao')",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, enviar_arquivo_expedicao_email, "
                 "id_layout_arquivo_exp_rec) VALUES (1, 500, 'Mercado Ravina', 1, 10)",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, enviar_arquivo_expedicao_email, "
                 "id_layout_arquivo_exp_rec) VALUES (2, 501, 'Atacado Sem Arquivo', 0, 10)",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, enviar_arquivo_expedicao_email, "
                 "id_layout_arquivo_exp_rec) VALUES (3, 502, 'Emporio Inativo', 1, 11)",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, enviar_arquivo_expedicao_email, "
                 "id_layout_arquivo_exp_rec) VALUES (4, 503, 'Frigorifico Recepcao', 1, 12)",
                 "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (1, 500, 'FA', 'compras@ravina.com.br')",
                 "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (2, 500, 'FA', 'cd@ravina.com.br')",
                 "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (3, 500, 'CO', 'financeiro@ravina.com.br')",
                 "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (4, 502, 'FA', 'x@inativo.com.br')",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, numero_pedido) VALUES (77, 1, 1, 5501)",
                 "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, data_emissao, "
                 "id_entidade_dest, situacao) VALUES (1, 1, 123, '1', TO_DATE('05/03/2026', 'DD/MM/YYYY'), 500, 'A')",
                 "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, data_emissao, "
                 "id_entidade_dest, situacao) VALUES (2, 1, 124, '1', TO_DATE('06/03/2026', 'DD/MM/YYYY'), 501, 'A')",
                 "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, data_emissao, "
                 "id_entidade_dest, situacao) VALUES (3, 1, 125, '1', TO_DATE('06/03/2026', 'DD/MM/YYYY'), 502, 'A')",
                 "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, data_emissao, "
                 "id_entidade_dest, situacao) VALUES (4, 1, 126, '1', TO_DATE('06/03/2026', 'DD/MM/YYYY'), 503, 'A')",
                 "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido, "
                 "data_saida) VALUES (10, 1, 1, 77, TO_DATE('05/03/2026 14:30:00', 'DD/MM/YYYY HH24:MI:SS'))",
                 "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal) VALUES (11, 1, 2)",
                 "INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, "
                 "codigo_produto, descricao, quantidade, peso, valor_total) VALUES (100, 10, 1, 'ABC', 'Coxao 1,5', 12.5, NULL, 1234.5)",
                 "INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, "
                 "codigo_produto, descricao, quantidade, peso, valor_total) VALUES (101, 10, 2, 'PICANHA', 'Picanha', 7.25, 30, 99)",
                 "INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, "
                 "codigo_produto, descricao, quantidade, peso, valor_total) VALUES (102, 11, 1, 'OUTRA', 'Outra nota', 1, 1, 1)",
                 "INSERT INTO talvo_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, formato, ativo, tipo) VALUES (10, 'F', 1, 'E')",
                 "INSERT INTO talvo_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, formato, ativo, tipo) VALUES (11, 'F', 0, 'E')",
                 "INSERT INTO talvo_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, formato, ativo, tipo) VALUES (12, 'F', 1, 'R')",
                 "INSERT INTO talvo.processo_notificacao (id_processo_notificacao, descricao, remetente_default) "
                 "VALUES (7, 'Faturamento', 'expedicao@talvo.com.br')",
                 "INSERT INTO talvo.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) "
                 "VALUES (70, 7, 'Expedicao do pedido <numero_pedido>', 'Segue o arquivo do pedido <NUMERO_PEDIDO>.')",
                 "INSERT INTO talvo_ven.parametros (codigo_empresa, id_auto_texto_exped_fat_email) VALUES (1, 70)",
             })
            executa(QString::fromUtf8(s));
        for (const char* c : {"NUMERO_NOTA|Numero Nota", "SERIE|Serie", "DATA_EMISSAO|Data Emissao", "HORA_SAIDA|Hora Saida",
                              "CNPJ_DESTINATARIO|CNPJ Destinatario", "CODIGO_PRODUTO|Codigo Produto",
                              "DESCRICAO_PRODUTO|Descricao Produto", "QUANTIDADE|Quantidade", "PESO|Peso",
                              "TEXTO_FIXO_1|Texto Fixo 1", "ZEROS_1|Zeros 1"}) {
            const QStringList p = QString::fromUtf8(c).split(QLatin1Char('|'));
            executa(QStringLiteral("INSERT INTO talvo_ven.exp_expedicao_campos_disp (campo, descricao) VALUES ('%1', '%2')")
                        .arg(p[0], p[1]));
        }
        // The fields in ORDEM order, stored out of it.
        campos(10, {{"DESCRICAO_PRODUTO", "XXXXXXXXXXXXXXXXXXXX", 80},
                    {"CODIGO_PRODUTO", "XXXXXX", 10},
                    {"TEXTO_FIXO_1", "A;B|C", 20},
                    {"PESO", "999", 30},
                    {"QUANTIDADE", "999,99", 40},
                    {"DATA_EMISSAO", "yyyymmdd", 50},
                    {"HORA_SAIDA", "HH24:MI", 60},
                    {"ZEROS_1", "0000", 70}});
    }

    struct Campo {
        const char* campo;
        const char* formato;
        int ordem;
    };
    void campos(int layout, const std::vector<Campo>& lista)
    {
        executa(QStringLiteral("DELETE FROM talvo_ven.layout_exp_rec_campos WHERE id_layout_arquivo_exp_rec = %1").arg(layout));
        for (const auto& c : lista)
            executa(QStringLiteral("INSERT INTO talvo_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, "
                                   "id_layout_arquivo_exp_rec, campo, formato, ordem) VALUES (%1, %2, '%3', '%4', %5)")
                        .arg(layout * 100 + c.ordem)
                        .arg(layout)
                        .arg(QString::fromUtf8(c.campo), QString::fromUtf8(c.formato))
                        .arg(c.ordem));
    }

    std::unique_ptr<db::Query> listaCampos(int layout)
    {
        auto q = std::make_unique<db::Query>();
        q->SetDatabase(db.get());
        q->SQL().setLines({QStringLiteral("SELECT TABELA.CAMPO, D.DESCRICAO, TABELA.FORMATO"),
                           QStringLiteral("  FROM TALVO_VEN.V_ARQUIVO_EXPEDICAO TABELA, TALVO_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D"),
                           QStringLiteral(" WHERE TABELA.CAMPO = D.CAMPO AND TABELA.ID_LAYOUT_ARQUIVO_EXP_REC = :L"),
                           QStringLiteral(" ORDER BY TABELA.ORDEM")});
        q->ParamByName(QStringLiteral("L"))->SetAsFloat(layout);
        q->Open();
        return q;
    }

    ArquivoExpedicao arquivo()
    {
        return ArquivoExpedicao(*db, [this](const QString& t, const QColor& c) { log.push_back({t, c}); },
                                pasta.path() + QLatin1Char('/'));
    }

    struct Linha {
        QString texto;
        QColor cor;
    };
    QStringList textos() const
    {
        QStringList r;
        for (const auto& l : log)
            r << l.texto;
        return r;
    }

    QTemporaryDir pasta;
    std::vector<Linha> log;
};

} // namespace

TEST_F(Expedicao, MasksAreAppliedByTheDatabase)
{
    struct Caso {
        QString mascara;
        QVariant valor;
        QString esperado;
    };
    const std::vector<Caso> casos{
        {QStringLiteral("999,99"), 12.5, QStringLiteral("12,5")},
        {QStringLiteral("000,00"), 12.5, QStringLiteral("012,50")},
        {QStringLiteral("FM990,00"), 3.0, QStringLiteral("3,00")},
        {QStringLiteral("000000"), 123.0, QStringLiteral("000123")},
        {QStringLiteral("999.99"), 4.5, QStringLiteral("4.5")},
        {QStringLiteral("999"), QVariant(), QString()},
    };
    for (const auto& c : casos)
        EXPECT_EQ(formataNumeroMascara(*db, c.mascara, c.valor), c.esperado) << c.mascara.toStdString();

    EXPECT_EQ(formataDataMascara(*db, QStringLiteral("05/03/2026 14:30:09"), QStringLiteral("HH24:MI")), QStringLiteral("14:30"));
    EXPECT_EQ(formataDataMascara(*db, QStringLiteral("05/03/2026"), QStringLiteral("DD,MM,YYYY")), QStringLiteral("05.03.2026"));

    EXPECT_EQ(completaComBrancos(*db, QStringLiteral("XXXXXX"), QStringLiteral("ABC")), QStringLiteral("ABC   "));
    EXPECT_EQ(completaComBrancos(*db, QStringLiteral("XX"), QStringLiteral("ABC")), QStringLiteral("AB"));
    EXPECT_EQ(completaComBrancos(*db, QStringLiteral("XXX"), QVariant()), QStringLiteral("   "));
    EXPECT_EQ(completaComBrancos(*db, QString(), QStringLiteral("ABC")), QString());
    EXPECT_EQ(completaComBrancos(*db, QStringLiteral("yyyymmdd"), QDateTime(QDate(2026, 3, 5), QTime(0, 0))),
              QStringLiteral("05/03/20"));
}

TEST_F(Expedicao, TextKindsFollowTheirLayout)
{
    struct Caso {
        QString tipo;
        QString arquivo;
    };
    const std::vector<Caso> casos{{QStringLiteral("F"), QStringLiteral("expedicao_F.txt")},
                                  {QStringLiteral("P"), QStringLiteral("expedicao_P.txt")},
                                  {QStringLiteral("T"), QStringLiteral("expedicao_T.txt")},
                                  {QStringLiteral("I"), QStringLiteral("expedicao_I.txt")}};
    auto lista = listaCampos(10);
    db::Query dados;
    dados.SetDatabase(db.get());
    dados.SQL().setLines(sqlDadosExpedicao(*lista).split(QLatin1Char('\n')));
    dados.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsFloat(1);
    dados.Open();
    for (const auto& c : casos) {
        const QString caminho = pasta.path() + QStringLiteral("/saida_") + c.tipo + QStringLiteral(".txt");
        // an old file is emptied first
        QFile velho(caminho);
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        velho.write(QByteArray(500, 'x'));
        velho.close();
        auto a = arquivo();
        a.gerarArquivoLayoutExpedicao(dados, c.tipo, 10, caminho);
        EXPECT_EQ(conteudo(caminho), golden(c.arquivo)) << c.tipo.toStdString();
        EXPECT_EQ(a.campoAtual(), QStringLiteral("8 - Descricao Produto"));
    }
}

TEST_F(Expedicao, DataStatementTakesOnlyPlainFieldNamesAndQuotesLabels)
{
    auto boa = consulta(QStringLiteral("SELECT 'NUMERO_NOTA' CAMPO, 'Nota \"NF\"' DESCRICAO, '000' FORMATO FROM dual "
                                       "UNION ALL SELECT 'SERIE', 'Serie', 'X' FROM dual"));
    EXPECT_EQ(sqlDadosExpedicao(*boa), QStringLiteral("SELECT\n  TMP.NUMERO_NOTA AS \"Nota \"\"NF\"\"\"\n ,TMP.SERIE AS \"Serie\"\n"
                                                      " FROM ( SELECT V.*\n          FROM TALVO_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC V \n"
                                                      "         WHERE V.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n        ) TMP"));
    auto ma = consulta(QStringLiteral("SELECT 'SERIE, (SELECT 1 FROM dual) X' CAMPO, 'a' DESCRICAO, 'X' FORMATO FROM dual"));
    try {
        sqlDadosExpedicao(*ma);
        FAIL() << "a field that is no plain name went into the statement";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Campo inválido no layout: SERIE, (SELECT 1 FROM dual) X"));
    }
}

TEST_F(Expedicao, JsonAndCsvGoToEveryAddressInOneFileThatIsDeleted)
{
    executa(QStringLiteral("UPDATE talvo_ven.layout_arquivo_exp_rec SET formato = 'J' WHERE id_layout_arquivo_exp_rec = 10"));
    auto lista = listaCampos(10);
    auto a = arquivo();
    a.enviarArquivoExpedicao(*lista, QStringLiteral("123"), 1, QStringLiteral("Mercado Ravina"), 10, 1, 500);
    EXPECT_EQ(a.FcontrolaExibicaoMSGExpedicao, 1);
    EXPECT_TRUE(log.empty()) << textos().join(QLatin1Char('\n')).toStdString();

    // the CSV layout: the zero mask keeps its decimals, and the null weight is trimmed away
    executa(QStringLiteral("UPDATE talvo_ven.layout_arquivo_exp_rec SET formato = 'E' WHERE id_layout_arquivo_exp_rec = 10"));
    campos(10, {{"CODIGO_PRODUTO", "XXXXXX", 1},
                {"TEXTO_FIXO_1", "LOJA 7", 2},
                {"PESO", "999", 3},
                {"QUANTIDADE", "000,00", 4},
                {"DATA_EMISSAO", "yyyymmdd", 5},
                {"HORA_SAIDA", "HH24:MI", 6},
                {"DESCRICAO_PRODUTO", "XXXXXXXXXXXXXXXXXXXX", 7}});
    lista = listaCampos(10);
    a.enviarArquivoExpedicao(*lista, QStringLiteral("123"), 1, QStringLiteral("Mercado Ravina"), 10, 1, 500);
    EXPECT_TRUE(log.empty()) << textos().join(QLatin1Char('\n')).toStdString();

    auto n = consulta(QStringLiteral(
        "SELECT n.destinatario, n.remetente, n.assunto, n.mensagem, n.tabela, n.chave, n.codigo_empresa, n.enviado, "
        "n.id_processo_notificacao, n.tipo, a.nome_arquivo, a.anexo FROM talvo.notificacao n, talvo.notificacao_anexo a "
        "WHERE a.id_notificacao = n.id_notificacao ORDER BY n.id_notificacao"));
    struct Esperado {
        QString destinatario;
        QString arquivo;
        QString golden;
    };
    // Q_email groups the addresses; its order is the database's, so compare as a set per file.
    const std::vector<Esperado> esperados{
        {QStringLiteral("cd@ravina.com.br"), QStringLiteral("EXPEDICAO_NF123.json"), QStringLiteral("expedicao_J.json")},
        {QStringLiteral("compras@ravina.com.br"), QStringLiteral("EXPEDICAO_NF123.json"), QStringLiteral("expedicao_J.json")},
        {QStringLiteral("cd@ravina.com.br"), QStringLiteral("EXPEDICAO_NF123.csv"), QStringLiteral("expedicao_E.csv")},
        {QStringLiteral("compras@ravina.com.br"), QStringLiteral("EXPEDICAO_NF123.csv"), QStringLiteral("expedicao_E.csv")}};
    std::vector<Esperado> lidos;
    for (; !n->Eof(); n->Next()) {
        EXPECT_EQ(n->FieldByName(QStringLiteral("REMETENTE"))->AsString(), QStringLiteral("expedicao@talvo.com.br"));
        EXPECT_EQ(n->FieldByName(QStringLiteral("ASSUNTO"))->AsString(), QStringLiteral("Expedicao do pedido 5501"));
        EXPECT_EQ(n->FieldByName(QStringLiteral("MENSAGEM"))->AsString(), QStringLiteral("Segue o arquivo do pedido 5501."));
        EXPECT_EQ(n->FieldByName(QStringLiteral("TABELA"))->AsString(), QStringLiteral("TALVO_NFE.NOTA_FISCAL"));
        EXPECT_EQ(n->FieldByName(QStringLiteral("CHAVE"))->AsString(), QStringLiteral("1"));
        EXPECT_EQ(n->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat(), 1);
        EXPECT_EQ(n->FieldByName(QStringLiteral("ENVIADO"))->AsFloat(), 0);
        EXPECT_EQ(n->FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO"))->AsFloat(), 7);
        EXPECT_EQ(n->FieldByName(QStringLiteral("TIPO"))->AsString(), QStringLiteral("E"));
        const QString nome = n->FieldByName(QStringLiteral("NOME_ARQUIVO"))->AsString();
        const QString g = nome.endsWith(QLatin1String(".json")) ? QStringLiteral("expedicao_J.json") : QStringLiteral("expedicao_E.csv");
        EXPECT_EQ(n->FieldByName(QStringLiteral("ANEXO"))->Value().toByteArray(), golden(g)) << nome.toStdString();
        lidos.push_back({n->FieldByName(QStringLiteral("DESTINATARIO"))->AsString(), nome, g});
    }
    std::sort(lidos.begin(), lidos.end(), [](const Esperado& x, const Esperado& y) {
        return x.golden != y.golden ? x.golden > y.golden : x.destinatario < y.destinatario;
    });
    ASSERT_EQ(lidos.size(), esperados.size());
    for (size_t i = 0; i < lidos.size(); ++i) {
        EXPECT_EQ(lidos[i].destinatario, esperados[i].destinatario);
        EXPECT_EQ(lidos[i].arquivo, esperados[i].arquivo);
    }
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty()) << "the files stay behind";
}

TEST_F(Expedicao, TheRunSkipsCustomersWhoseLayoutCannotServe)
{
    auto selecao = consulta(QStringLiteral(
        "SELECT nf.id_nota_fiscal, nf.id_entidade_dest, nf.numero_documento, nf.codigo_empresa, e.nome nome_dest "
        "FROM talvo_nfe.nota_fiscal nf, talvo_ven.entidade e WHERE e.id_entidade = nf.id_entidade_dest "
        "ORDER BY nf.id_nota_fiscal"));
    auto a = arquivo();
    a.enviarArquivosExpedicao(*selecao);
    EXPECT_EQ(textos(), (QStringList{
                            QStringLiteral("Configurando Layout Da Expedição para envio de email..."),
                            QStringLiteral("Carregando parâmetros..."),
                            QStringLiteral("Arquivo Expedição não enviado porque o Layout 11 parametrizado nas Preferências do "
                                           "Cliente 502 não está Ativo."),
                            QStringLiteral("Arquivo Expedição não enviado porque o Layout 12 parametrizado nas Preferências do "
                                           "Cliente 503 não é do tipo Expedição."),
                        }));
    // the last note decides the closing line: its layout stopped it
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo.notificacao WHERE chave = '1'")).toInt(), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo.notificacao")).toInt(), 2);
    EXPECT_EQ(log[2].cor, QColor(Qt::red));

    log.clear();
    auto so = consulta(QStringLiteral(
        "SELECT nf.id_nota_fiscal, nf.id_entidade_dest, nf.numero_documento, nf.codigo_empresa, 'x' nome_dest "
        "FROM talvo_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = 1"));
    a.enviarArquivosExpedicao(*so);
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Configurando Layout Da Expedição para envio de email..."),
                                     QStringLiteral("Carregando parâmetros..."),
                                     QStringLiteral("Envio de email com o Layout da Expedição finalizado.")}));
}

TEST_F(Expedicao, FailuresQueueNothing)
{
    auto lista = listaCampos(10);
    const QString semFormato = QStringLiteral(
        "Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui o campo ");
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        double nota;
        double entidade;
        QStringList log;
    };
    const std::vector<Caso> casos{
        {"no auto text",
         [&] { executa(QStringLiteral("UPDATE talvo_ven.parametros SET id_auto_texto_exped_fat_email = NULL")); }, 1, 500,
         QStringList(2, QStringLiteral("Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi "
                                       "configurado! Por favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo "
                                       "Expedição!"))},
        {"no data", [] {}, 4, 503,
         {QStringLiteral("Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para "
                         "envio do Arquivo por E-mail!")}},
        {"no address", [] {}, 1, 501,
         {QStringLiteral("Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do "
                         "documento 123!")}},
        {"a text under a numeric mask",
         [&] {
             campos(10, {{"SERIE", "X", 1}, {"CODIGO_PRODUTO", "000000", 2}});
             lista = listaCampos(10);
         },
         1, 500,
         {semFormato + QStringLiteral("2 - Codigo Produto com problema de formato. Por favor, verifique o Cadastro de Layout "
                                      "de Arquivo Expedição/Recepção! 'ABC' is not a valid floating point value")}},
    };
    for (const auto& c : casos) {
        log.clear();
        c.prepara();
        auto a = arquivo();
        a.enviarArquivoExpedicao(*lista, QStringLiteral("123"), 1, QString(), 10, c.nota, c.entidade);
        EXPECT_EQ(textos(), c.log) << c.nome;
        for (const auto& l : log)
            EXPECT_EQ(l.cor, QColor(Qt::red)) << c.nome;
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo.notificacao")).toInt(), 0) << c.nome;
        EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty()) << c.nome;
    }
}

TEST_F(Expedicao, AFailingAttachmentLeavesNoMailBehind)
{
    executa(QStringLiteral("DROP TABLE talvo.notificacao_anexo"));
    auto lista = listaCampos(10);
    auto a = arquivo();
    a.enviarArquivoExpedicao(*lista, QStringLiteral("123"), 1, QString(), 10, 1, 500);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(log[0].texto.startsWith(
        QStringLiteral("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ")))
        << log[0].texto.toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo.notificacao")).toInt(), 0);
    EXPECT_FALSE(db->InTransaction());
}
