// The load tab's mails of the native window over the demo database: the customers'
// expedition files queued to their addresses, and the carrier's notice with the XML and
// DANFE of the chosen authorised notes.

#include "tests/edoc/native/EdocNativoFixture.h"

#include "edoc/native/U_eDoc_Nativo_Expedicao.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "tests/edoc/AuthorityFixture.h"

#include <QFileInfo>
#include <QTextFragment>

using namespace talvo;
using namespace talvo::edoc;
using talvo::test::JanelaEdocNativo;
namespace kit = talvo::edoc::test;

namespace {

QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll();
}

QByteArray golden(const QString& nome)
{
    return lerArquivo(QString::fromStdString(talvo::test::sourceDir()) + QStringLiteral("/tests/edoc/golden/") + nome);
}

// Each log line with its colour: "text [name]".
QStringList linhasComCor(const TF_eDoc_Nativo& w)
{
    QStringList r;
    for (QTextBlock b = w.RichProgresso->document()->begin(); b.isValid(); b = b.next()) {
        if (b.text().isEmpty())
            continue;
        const QColor cor = b.begin().fragment().charFormat().foreground().color();
        const QString nome = cor == QColor(Qt::red)     ? QStringLiteral("vermelho")
                             : cor == QColor(Qt::black) ? QStringLiteral("preto")
                                                        : cor.name();
        r << b.text() + QStringLiteral(" [") + nome + QLatin1Char(']');
    }
    return r;
}

const QString kConfigurando = QStringLiteral("Configurando Layout Da Expedição para envio de email... [preto]");
const QString kCarregando = QStringLiteral("Carregando parâmetros... [preto]");
const QString kFinalizado = QStringLiteral("Envio de email com o Layout da Expedição finalizado. [preto]");
const QString kInativo = QStringLiteral("Arquivo Expedição não enviado porque o Layout 8951 parametrizado nas Preferências do "
                                        "Cliente 8951 não está Ativo. [vermelho]");

// The native company (2) of the demo, with the demo's available fields and notification process 7: a customer asking for the file in layout 8950 (";"),
// with two FA addresses and one of another kind; a customer with an inactive layout that asks
// for nothing. Note 8950 is the latter's, 8951 and 8952 the former's, under orders 4401 and
// 4402; the load list's current row is none of them.
class ExpedicaoNativa : public JanelaEdocNativo {
protected:
    void SetUp() override
    {
        JanelaEdocNativo::SetUp();
        for (const char* s : {
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (8950, 'Mercado Ravina', '45678901000175')",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome) VALUES (8951, 'Emporio Inativo')",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, enviar_arquivo_expedicao_email, "
                 "id_layout_arquivo_exp_rec) VALUES (8950, 8950, 'Mercado Ravina', 1, 8950)",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, enviar_arquivo_expedicao_email, "
                 "id_layout_arquivo_exp_rec) VALUES (8951, 8951, 'Emporio Inativo', 0, 8951)",
                 "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (8950, 8950, 'FA', 'compras@ravina.com.br')",
                 "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (8951, 8950, 'FA', 'cd@ravina.com.br')",
                 "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (8952, 8950, 'CO', 'financeiro@ravina.com.br')",
                 "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (8953, 8951, 'FA', 'x@inativo.com.br')",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, numero_pedido) VALUES (8951, 2, 8950, 4401)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, numero_pedido) VALUES (8952, 2, 8950, 4402)",
                 "INSERT INTO talvo_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, formato, ativo, tipo) VALUES (8950, 'P', 1, 'E')",
                 "INSERT INTO talvo_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, formato, ativo, tipo) VALUES (8951, 'P', 0, 'E')",
                 // stored out of ORDEM order
                 "INSERT INTO talvo_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, campo, formato, ordem) VALUES (8953, 8950, 'DATA_EMISSAO', 'yyyymmdd', 40)",
                 "INSERT INTO talvo_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, campo, formato, ordem) VALUES (8950, 8950, 'CODIGO_PRODUTO', 'XXXXXX', 10)",
                 "INSERT INTO talvo_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, campo, formato, ordem) VALUES (8952, 8950, 'QUANTIDADE', '999990,00', 30)",
                 "INSERT INTO talvo_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, campo, formato, ordem) VALUES (8951, 8950, 'TEXTO_FIXO_1', 'A;B', 20)",
                 "INSERT INTO talvo_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, campo, formato, ordem) VALUES (8954, 8951, 'CODIGO_PRODUTO', 'XXXXXX', 10)",
                 "INSERT INTO talvo.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) "
                 "VALUES (8950, 7, 'Expedicao do pedido <numero_pedido>', 'Segue o arquivo do pedido <NUMERO_PEDIDO>.')",
                 "UPDATE talvo_ven.parametros SET id_auto_texto_exped_fat_email = 8950 WHERE codigo_empresa = 2",
             })
            executa(QString::fromUtf8(s));
        nota(8950, 8951, 0);
        nota(8951, 8950, 8951);
        nota(8952, 8950, 8952);
        item(8950, 8950, "ABC", 1, 1);
        item(8951, 8951, "ABC", 1234.5, 1);
        item(8952, 8951, "PICANHA", 7.25, 2);
        item(8953, 8952, "COXAO", 0.5, 1);
        nativo::registrarExpedicaoNativa();
    }

    void nota(int id, int entidade, int pedido)
    {
        executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, tipo_documento, especie, "
                               "serie, numero_documento, data_emissao, data_criacao, id_entidade_dest, nome_dest, situacao) VALUES "
                               "(%1, 2, 'A', 1, 'NF', '1', %1, TO_DATE('%2/03/2024', 'DD/MM/YYYY'), TO_DATE('05/03/2024', "
                               "'DD/MM/YYYY'), %3, 'Destino', 'A')")
                    .arg(id)
                    .arg(id == 8952 ? 6 : 5, 2, 10, QLatin1Char('0'))
                    .arg(entidade));
        executa(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, "
                               "sequencial_pedido) VALUES (%1, 2, %1, %2)")
                    .arg(id)
                    .arg(pedido == 0 ? QStringLiteral("NULL") : QString::number(pedido)));
    }

    void item(int id, int nota, const char* produto, double quantidade, int contador)
    {
        executa(QStringLiteral("INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
                               "contador, codigo_produto, descricao, quantidade, valor_total) VALUES (%1, %2, %3, '%4', '%4', %5, 10)")
                    .arg(id)
                    .arg(nota)
                    .arg(contador)
                    .arg(QString::fromLatin1(produto))
                    .arg(quantidade));
    }

    // The window's own selection query over the given notes.
    db::Query* selecionar(TF_eDoc_Nativo& w, std::initializer_list<int> ids)
    {
        frame::LimpaClausulaIn(1);
        for (int id : ids)
            frame::InsereClausulaIn(1, id);
        w.Q_NFeSelecionada->Close();
        w.Q_NFeSelecionada->Open();
        return w.Q_NFeSelecionada;
    }

    struct Notificacao {
        QString destinatario;
        QString assunto;
        QString mensagem;
        QString chave;
        QString arquivo;
        QByteArray anexo;
    };
    std::vector<Notificacao> notificacoes()
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({QStringLiteral(
            "SELECT n.id_notificacao, n.id_processo_notificacao, n.tipo, n.remetente, n.destinatario, n.assunto, n.mensagem, "
            "n.enviado, n.tabela, n.chave, n.codigo_empresa, a.nome_arquivo, a.anexo, "
            "(SELECT COUNT(*) FROM talvo.notificacao_anexo x WHERE x.id_notificacao = n.id_notificacao) anexos "
            "FROM talvo.notificacao n, talvo.notificacao_anexo a WHERE a.id_notificacao(+) = n.id_notificacao "
            "ORDER BY n.chave, n.destinatario")});
        q.Open();
        std::vector<Notificacao> r;
        for (; !q.Eof(); q.Next()) {
            auto c = [&](const char* n) { return q.FieldByName(QString::fromLatin1(n)); };
            EXPECT_EQ(c("ID_PROCESSO_NOTIFICACAO")->AsFloat(), 7);
            EXPECT_EQ(c("TIPO")->AsString(), QStringLiteral("E"));
            EXPECT_EQ(c("REMETENTE")->AsString(), QStringLiteral("expedicao@frigoserra.com.br"));
            EXPECT_EQ(c("ENVIADO")->AsFloat(), 0);
            EXPECT_EQ(c("TABELA")->AsString(), QStringLiteral("TALVO_NFE.NOTA_FISCAL"));
            EXPECT_EQ(c("CODIGO_EMPRESA")->AsFloat(), 2);
            EXPECT_EQ(c("ANEXOS")->AsFloat(), 1);
            r.push_back({c("DESTINATARIO")->AsString(), c("ASSUNTO")->AsString(), c("MENSAGEM")->AsString(), c("CHAVE")->AsString(),
                         c("NOME_ARQUIVO")->AsString(), c("ANEXO")->AsBytes()});
        }
        return r;
    }
};

TEST_F(ExpedicaoNativa, EachNoteOfTheCustomerGoesToEveryAddressUnderItsOwnOrder)
{
    TF_eDoc_Nativo& w = janela();
    passosNativos().enviarArquivoExpedicao(w, selecionar(w, {8950, 8951, 8952}));
    EXPECT_EQ(linhasComCor(w), (QStringList{kInativo, kConfigurando, kCarregando, kFinalizado}));

    const QByteArray primeiro = golden(QStringLiteral("nativo_expedicao_NF8951.txt"));
    const QByteArray segundo = golden(QStringLiteral("nativo_expedicao_NF8952.txt"));
    const auto n = notificacoes();
    ASSERT_EQ(n.size(), 4u);
    const std::vector<std::pair<QString, QString>> esperado{{QStringLiteral("cd@ravina.com.br"), QStringLiteral("8951")},
                                                            {QStringLiteral("compras@ravina.com.br"), QStringLiteral("8951")},
                                                            {QStringLiteral("cd@ravina.com.br"), QStringLiteral("8952")},
                                                            {QStringLiteral("compras@ravina.com.br"), QStringLiteral("8952")}};
    for (size_t i = 0; i < n.size(); ++i) {
        const bool um = esperado[i].second == QLatin1String("8951");
        const QString pedido = um ? QStringLiteral("4401") : QStringLiteral("4402");
        EXPECT_EQ(n[i].destinatario, esperado[i].first);
        EXPECT_EQ(n[i].chave, esperado[i].second);
        EXPECT_EQ(n[i].assunto, QStringLiteral("Expedicao do pedido ") + pedido);
        EXPECT_EQ(n[i].mensagem, QStringLiteral("Segue o arquivo do pedido ") + pedido + QLatin1Char('.'));
        EXPECT_EQ(n[i].arquivo, QStringLiteral("EXPEDICAO_NF") + esperado[i].second + QStringLiteral(".txt"));
        EXPECT_EQ(n[i].anexo, um ? primeiro : segundo) << i;
    }
    EXPECT_FALSE(QFile::exists(w.pastaArquivosTemporarios() + QStringLiteral("EXPEDICAO_NF8951.txt")));
    EXPECT_FALSE(QFile::exists(w.pastaArquivosTemporarios() + QStringLiteral("EXPEDICAO_NF8952.txt")));
    EXPECT_EQ(w.FcontrolaExibicaoMSGExpedicao, 1);
    EXPECT_TRUE(w.vExisteAutoTexto);
}

TEST_F(ExpedicaoNativa, WhatStopsTheMailIsALineAndNothingQueued)
{
    const QString semEmail = QStringLiteral("Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento "
                                            "do documento %1! [vermelho]");
    const QString semTexto = QStringLiteral("Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi "
                                            "configurado! Por favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo "
                                            "Expedição! [vermelho]");
    const QString semDados = QStringLiteral("Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por "
                                            "Leitora para envio do Arquivo por E-mail! [vermelho]");
    struct Caso {
        const char* nome;
        QStringList preparo;
        QStringList log;
        int notificacoes;
    };
    const std::vector<Caso> casos{
        // addresses come with the company's NF-e parameters
        {"company without NF-e parameters",
         {QStringLiteral("DELETE FROM talvo_nfe.parametros WHERE codigo_empresa = 2")},
         {kConfigurando, kCarregando, semEmail.arg(8951), semEmail.arg(8952)},
         0},
        {"text not of process 7",
         {QStringLiteral("UPDATE talvo.auto_texto SET id_processo_notificacao = 3 WHERE id_auto_texto = 8950")},
         {kConfigurando, kCarregando, semTexto, semTexto, semTexto, semTexto},
         0},
        // the first note was queued, the last has no data: no closing line
        {"last note without data",
         {QStringLiteral("DELETE FROM talvo_mat.item_nota_servico WHERE sequencial_nota_saida = 8952")},
         {kConfigurando, kCarregando, semDados},
         2},
        {"layout without fields",
         {QStringLiteral("DELETE FROM talvo_ven.layout_exp_rec_campos WHERE id_layout_arquivo_exp_rec = 8950")},
         {kConfigurando, kCarregando},
         0},
        {"a kind no file is written in",
         {QStringLiteral("UPDATE talvo_ven.layout_arquivo_exp_rec SET formato = 'X' WHERE id_layout_arquivo_exp_rec = 8950")},
         {kConfigurando, kCarregando},
         0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        for (const QString& s : c.preparo)
            executa(s);
        TF_eDoc_Nativo& w = janela();
        passosNativos().enviarArquivoExpedicao(w, selecionar(w, {8951, 8952}));
        EXPECT_EQ(linhasComCor(w), c.log);
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo.notificacao")).toInt(), c.notificacoes);
        EXPECT_FALSE(QFile::exists(w.pastaArquivosTemporarios() + QStringLiteral("EXPEDICAO_NF8951.txt")));
    }
}

TEST_F(ExpedicaoNativa, AFailingAttachmentLeavesNoNotification)
{
    executa(QStringLiteral("DROP TABLE talvo.notificacao_anexo"));
    TF_eDoc_Nativo& w = janela();
    passosNativos().enviarArquivoExpedicao(w, selecionar(w, {8951}));
    const QStringList linhas = linhasComCor(w);
    ASSERT_EQ(linhas.size(), 5) << linhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(linhas.mid(0, 2), (QStringList{kConfigurando, kCarregando}));
    for (const QString& l : linhas.mid(2, 2))
        EXPECT_TRUE(l.startsWith(QStringLiteral("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição "
                                                "Verifique: ")) && l.endsWith(QStringLiteral(" [vermelho]")))
            << l.toStdString();
    // the text lookup answered and the note had data, so the closing line still shows
    EXPECT_EQ(linhas[4], kFinalizado);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo.notificacao")).toInt(), 0);
}

// Load list 8950 of carrier 8950 with three notes: 8961 authorised and chosen, 8962 authorised
// but not chosen, 8963 chosen but in processing. The carrier has two addresses.
class TransportadoraNativa : public JanelaEdocNativo {
protected:
    void SetUp() override
    {
        JanelaEdocNativo::SetUp();
        kit::freshStart();
        const QString xml = QString::fromUtf8(lerArquivo(QString::fromStdString(talvo::test::sourceDir())
                                       + QStringLiteral("/tests/platform/fiscalkit/fixtures/nfe-golden.xml")));
        const int de = xml.indexOf(QStringLiteral("<NFe "));
        const int ate = xml.indexOf(QStringLiteral("</NFe>")) + 6;
        chave = xml.mid(xml.indexOf(QStringLiteral("Id=\"NFe")) + 7, 44);
        nfeProc = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                                 "versao=\"4.00\">")
                  + xml.mid(de, ate - de)
                  + QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
                                   "<chNFe>%1</chNFe><dhRecbto>2024-05-10T08:31:02-03:00</dhRecbto><nProt>135240000012345</nProt>"
                                   "<digVal>abc=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt>"
                                   "</protNFe></nfeProc>")
                        .arg(chave);
        for (const char* s : {
                 "UPDATE talvo_fis.empresa SET mail_faturamento_saida = 'fat@nativa.com.br' WHERE codigo_empresa = 2",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome) VALUES (8960, 'Rapido Sul')",
                 "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (8960, 8960, 'FA', 'a@rapidosul.com.br')",
                 "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (8961, 8960, 'CO', 'b@rapidosul.com.br')",
                 "INSERT INTO talvo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, "
                 "enviar_email_transportadora, id_auto_texto) VALUES (8960, 8960, 'Rapido Sul', 1, 8960)",
                 "INSERT INTO talvo.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES (8960, 3, "
                 "'Carga <SEQUENCIAL_ROMANEIO>', 'Placa <PLACA_VEICULO>' || CHR(13) || CHR(10) || '<lista_dados_notas>')",
                 "INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, placa_veiculo) "
                 "VALUES (8960, 2, 8960, 'ABC1D23')",
             })
            executa(QString::fromUtf8(s));
        const QStringList chaves{chave, QString(44, QLatin1Char('1')), QString(44, QLatin1Char('2'))};
        for (int i = 0; i < 3; ++i) {
            const int id = 8961 + i;
            db::Query q;
            q.SetDatabase(db.get());
            q.SQL().setLines({QStringLiteral(
                "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, tipo_documento, especie, serie, "
                "numero_documento, data_emissao, data_criacao, chave_acesso, valor_total, situacao, arquivo_nfe) VALUES "
                "(:ID, 2, 'A', 1, 'NF', '1', :ID, TO_DATE('05/03/2024', 'DD/MM/YYYY'), TO_DATE('05/03/2024', 'DD/MM/YYYY'), "
                ":CHAVE, 10.5, :SITUACAO, :XML)")});
            q.ParamByName(QStringLiteral("ID"))->SetAsFloat(id);
            q.ParamByName(QStringLiteral("CHAVE"))->SetAsString(chaves[i]);
            q.ParamByName(QStringLiteral("SITUACAO"))->SetAsString(i == 2 ? QStringLiteral("P") : QStringLiteral("A"));
            q.ParamByName(QStringLiteral("XML"))->SetAsMemo(i == 0 ? nfeProc : QStringLiteral("<nada/>"));
            q.ExecSQL();
            executa(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, "
                                   "nota_saida, sequencial_pedido, peso_bruto, sequencial_romaneio) VALUES (%1, 2, %1, %1, %2, 20, 8960)")
                        .arg(id)
                        .arg(7000 + i));
        }
        nativo::registrarExpedicaoNativa();
    }

    QString chave;
    QString nfeProc;
};

TEST_F(TransportadoraNativa, OnlyTheChosenAuthorisedNotesGoAttached)
{
    TF_eDoc_Nativo& w = janela();
    kit::configure(w.spdNFe, kit::install().nfeConfig);
    w.Caminho_RTM = QStringLiteral("Danfe/retrato.rtm");
    frame::LimpaClausulaIn(1);
    frame::InsereClausulaIn(1, 8961);
    frame::InsereClausulaIn(1, 8963);
    w.Q_NFeSelecionada->Close();
    w.Q_NFeSelecionada->Open();
    passosNativos().enviarEmailTransportadora(w, w.Q_NFeSelecionada);
    EXPECT_EQ(linhasComCor(w), (QStringList{QStringLiteral("Enviando e-mail para Transportadora ... [preto]"),
                                            QStringLiteral("E-mail do Romaneio (8960) enviado para Transportadora (8960). [preto]"),
                                            QStringLiteral("Envio de email para Transportadora finalizado. [preto]")}));

    QString lista;
    for (int i = 0; i < 3; ++i)
        lista += QStringLiteral("     Pedido: %1\r\n     Nota: %2\r\n     Data: 05/03/2024\r\n     Chave de Acesso: %3\r\n"
                                "     Peso Bruto: 20 Kg \r\n     Valor Total: R$ 10,5\r\n\r\n")
                     .arg(7000 + i)
                     .arg(8961 + i)
                     .arg(i == 0 ? chave : QString(44, i == 1 ? QLatin1Char('1') : QLatin1Char('2')));
    db::Query n;
    n.SetDatabase(db.get());
    n.SQL().setLines({QStringLiteral("SELECT id_notificacao, destinatario, assunto, mensagem, chave, codigo_empresa, remetente "
                                     "FROM talvo.notificacao ORDER BY destinatario")});
    n.Open();
    QStringList destinos;
    for (; !n.Eof(); n.Next()) {
        destinos << n.FieldByName(QStringLiteral("DESTINATARIO"))->AsString();
        EXPECT_EQ(n.FieldByName(QStringLiteral("ASSUNTO"))->AsString(), QStringLiteral("Carga 8960"));
        EXPECT_EQ(n.FieldByName(QStringLiteral("MENSAGEM"))->AsString(), QStringLiteral("Placa ABC1D23\r\n") + lista);
        EXPECT_EQ(n.FieldByName(QStringLiteral("CHAVE"))->AsString(), QStringLiteral("8961"));
        EXPECT_EQ(n.FieldByName(QStringLiteral("REMETENTE"))->AsString(), QStringLiteral("fat@nativa.com.br"));
        db::Query a;
        a.SetDatabase(db.get());
        a.SQL().setLines({QStringLiteral("SELECT nome_arquivo, anexo FROM talvo.notificacao_anexo WHERE id_notificacao = :ID "
                                         "ORDER BY nome_arquivo")});
        a.ParamByName(QStringLiteral("ID"))->SetAsFloat(n.FieldByName(QStringLiteral("ID_NOTIFICACAO"))->AsFloat());
        a.Open();
        QStringList nomes;
        for (; !a.Eof(); a.Next()) {
            const QString nome = a.FieldByName(QStringLiteral("NOME_ARQUIVO"))->AsString();
            nomes << nome;
            const QByteArray conteudo = a.FieldByName(QStringLiteral("ANEXO"))->AsBytes();
            if (nome.endsWith(QLatin1String(".xml")))
                EXPECT_EQ(conteudo, nfeProc.toUtf8());
            else
                EXPECT_TRUE(conteudo.startsWith("%PDF")) << nome.toStdString();
        }
        EXPECT_EQ(nomes, (QStringList{chave + QStringLiteral(".pdf"), chave + QStringLiteral(".xml")}));
    }
    EXPECT_EQ(destinos, (QStringList{QStringLiteral("a@rapidosul.com.br"), QStringLiteral("b@rapidosul.com.br")}));
}

} // namespace
