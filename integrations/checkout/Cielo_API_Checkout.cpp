#include "integrations/checkout/Cielo_API_Checkout.h"

#include "integrations/checkout/MervaneCheckout_API_Conn.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/json/Json.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace talvo::integrations {

enum class TCieloCheckout::Operacao {
    CriarLink,
    AtualizarLink,
    ConsultarLink,
    ExcluirLink,
    PagamentoIdLink,
    PagamentoOrderNumber,
    Capturar,
    Cancelar,
};

namespace {

using Op = TCieloCheckout::Operacao;

struct Falha : std::runtime_error {
    explicit Falha(const QString& texto)
        : std::runtime_error(texto.toStdString())
    {
    }
};

const QString kVazio = QStringLiteral("Retorno da API vazio. Por favor verifique.");

// Amounts travel as digits in cents, the weight in thousandths of a kilogram.
const char* const kPedido = R"(SELECT P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.ID_LINK, P.ORDER_NUMBER_LINK, P.SITUACAO,
       P.CARTAO_SITUACAO, EC.TIPO_INTEGRACAO_API, EC.ID_INTEGRACAO_API, EC.ID_AUTO_TEXTO_INTEGRACAO,
       EC.PREC_ACRESC_PRE_AUTORIZADO,
       REPLACE(REPLACE(TO_CHAR(NVL(TALVO_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO(:SEQUENCIAL_PEDIDO), 0),
               'fm999G999G999D00'), '.', ''), ',', '') VALOR_TOTAL,
       REPLACE(REPLACE(TO_CHAR(V.VALOR_ENVIADO, 'fm999G999G999D00'), '.', ''), ',', '') VALOR_ENVIADO,
       REPLACE(REPLACE(TO_CHAR(NVL(V.VALOR_NOTA, V.VALOR_ENVIADO), 'fm999G999G999D00'), '.', ''), ',', '') VALOR_TOTAL_NOTA,
       REPLACE(REPLACE(TO_CHAR(NVL(I.PESO, 0), 'fm999G999G999D000'), '.', ''), ',', '') PESO,
       CP.NUMERO_PARCELAS PARCELAS,
       I.DESCRICAO_PRODUTOS, I.DESCRICAO_SOMENTE_PRODUTO
  FROM TALVO_VEN.PEDIDO P, TALVO_FIN.ESPECIE_COBRANCA EC, TALVO_VEN.CONDICAO_PAGAMENTO CP,
       (SELECT NVL((SELECT H.VALOR FROM TALVO_VEN.HISTORICO_TRANSACAO_CARTAO H
                     WHERE H.ID_HISTORICO_TRANSACAO_CARTAO =
                           (SELECT MAX(H2.ID_HISTORICO_TRANSACAO_CARTAO) FROM TALVO_VEN.HISTORICO_TRANSACAO_CARTAO H2
                             WHERE H2.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)), 0) VALOR_ENVIADO,
               (SELECT SUM(T.VALOR) FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_FIN.TITULO_RECEBER T
                 WHERE R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER) VALOR_NOTA
          FROM DUAL) V,
       (SELECT SUM(PESO) PESO,
               SUBSTR(LISTAGG(RPAD(SUBSTR(DESCRICAO, 1, 20), 20) || ' - ' || TO_CHAR(PESO_DESCRICAO, '9G999D000')
                      || '(KG) - ' || TO_CHAR(VALOR_DESCRICAO, 'L999G999D00') || '|', '')
                      WITHIN GROUP (ORDER BY SEQUENCIAL_ITEM_PEDIDO), 1, 512) DESCRICAO_PRODUTOS,
               SUBSTR(LISTAGG(RPAD(SUBSTR(DESCRICAO, 1, 20), 20) || '|', '')
                      WITHIN GROUP (ORDER BY SEQUENCIAL_ITEM_PEDIDO), 1, 512) DESCRICAO_SOMENTE_PRODUTO
          FROM (SELECT IP.SEQUENCIAL_ITEM_PEDIDO, PR.DESCRICAO,
                       CASE WHEN IP.EXPEDIDO = 1 THEN DECODE(NVL(IP.QUANTIDADE_PESO, 0), 0, IP.QUANTIDADE, IP.QUANTIDADE_PESO)
                            WHEN IP.TIPO_UNIDADE_MEDIDA = 'U'
                              THEN IP.QUANTIDADE * NVL(IP.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))
                            ELSE IP.QUANTIDADE END PESO,
                       CASE WHEN IP.EXPEDIDO = 1 AND PR.EMBALAGEM = 'L'
                              THEN DECODE(NVL(IP.QUANTIDADE_PESO, 0), 0, IP.QUANTIDADE, IP.QUANTIDADE_PESO)
                            WHEN IP.TIPO_UNIDADE_MEDIDA = 'U'
                              THEN IP.QUANTIDADE * NVL(IP.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))
                            ELSE IP.QUANTIDADE END PESO_DESCRICAO,
                       ROUND(CASE
                         WHEN IP.EXPEDIDO = 1 AND IP.TIPO_UNIDADE_MEDIDA = 'U'
                              AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                           THEN DECODE(NVL(IP.QUANTIDADE_PESO, 0), 0,
                                       IP.QUANTIDADE * NVL(IP.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)),
                                       IP.QUANTIDADE_PESO) * IP.VALOR_UNITARIO
                         WHEN IP.EXPEDIDO = 1 AND IP.TIPO_UNIDADE_MEDIDA = 'U'
                           THEN NVL(IP.QUANTIDADE_EXPEDIDO, IP.QUANTIDADE) * IP.VALOR_UNITARIO
                         WHEN IP.EXPEDIDO = 1
                           THEN DECODE(NVL(IP.QUANTIDADE_PESO, 0), 0, IP.QUANTIDADE, IP.QUANTIDADE_PESO) * IP.VALOR_UNITARIO
                         WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                           THEN IP.QUANTIDADE * NVL(IP.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)) * IP.VALOR_UNITARIO
                         ELSE IP.QUANTIDADE * IP.VALOR_UNITARIO END, 2) VALOR_DESCRICAO
                  FROM TALVO_VEN.ITEM_PEDIDO IP, TALVO_VEN.PRODUTO PR
                 WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO)) I
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND EC.ID_ESPECIE_COBRANCA (+) = P.ID_ESPECIE_COBRANCA
   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = P.SEQUENCIAL_CONDICAO_PAGAMENTO)";

std::unique_ptr<db::Query> consulta(db::Database& banco, const QString& sql)
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabase(&banco);
    q->SQL().SetText(sql);
    return q;
}

QString texto(const json::Json& objeto, const char* chave)
{
    return objeto.is_object() && objeto.contains(chave) ? json::text(objeto[chave]) : QString();
}

// The service writes its dates in ISO 8601 as UTC; they are kept in local time.
QVariant dataIso(const QString& valor)
{
    QDateTime d = QDateTime::fromString(valor, Qt::ISODateWithMs);
    if (!d.isValid())
        d = QDateTime::fromString(valor, Qt::ISODate);
    if (!d.isValid())
        return {};
    if (d.timeSpec() == Qt::LocalTime)
        d.setTimeSpec(Qt::UTC);
    return d.toLocalTime();
}

double centavos(const QString& valor)
{
    return valor.trimmed().toDouble() / 100.0;
}

json::Json objetoDaResposta(const QString& resposta)
{
    const json::Json objeto = json::parse(resposta);
    if (!json::isValid(objeto) || !objeto.is_object())
        throw Falha(QStringLiteral("Retorno da API inválido: ") + resposta);
    return objeto;
}

// One card-history row and the order's update, in one block on the checkout session.
struct Registro {
    QString operacao;
    QVariant dataEvento, vigencia, valor, status, bandeira, codigoAutorizacao, link;
};

void insereHistorico(db::Database& banco, qlonglong pedido, const Registro& r)
{
    auto q = consulta(banco, QStringLiteral(
        "INSERT INTO TALVO_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, "
        "DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS, BANDEIRA, CODIGO_AUTORIZACAO, LINK_PREAUTORIZACAO) "
        "VALUES (TALVO_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :SEQUENCIAL_PEDIDO, :OPERACAO, SYSDATE, :DATA_EVENTO, "
        ":VIGENCIA_AUTORIZACAO, :VALOR, :STATUS, :BANDEIRA, :CODIGO_AUTORIZACAO, :LINK_PREAUTORIZACAO)"));
    q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(pedido);
    q->ParamByName("OPERACAO")->SetAsString(r.operacao);
    const QDateTime agora = QDateTime::currentDateTime();
    auto data = [&](const char* nome, const QVariant& v) {
        q->ParamByName(nome)->SetDataType(db::ftDateTime);
        if (v.isNull())
            q->ParamByName(nome)->Clear();
        else
            q->ParamByName(nome)->SetAsDateTime(v.toDateTime());
    };
    data("DATA_EVENTO", r.dataEvento.isValid() ? r.dataEvento : QVariant(agora));
    data("VIGENCIA_AUTORIZACAO", r.vigencia);
    for (const auto& [nome, valor] : {std::pair{"VALOR", r.valor}, std::pair{"STATUS", r.status}}) {
        q->ParamByName(nome)->SetDataType(db::ftFloat);
        if (valor.isNull())
            q->ParamByName(nome)->Clear();
        else
            q->ParamByName(nome)->SetAsFloat(valor.toDouble());
    }
    q->ParamByName("BANDEIRA")->SetAsString(r.bandeira.toString());
    q->ParamByName("CODIGO_AUTORIZACAO")->SetAsString(r.codigoAutorizacao.toString());
    q->ParamByName("LINK_PREAUTORIZACAO")->SetAsString(r.link.toString());
    q->ExecSQL();
}

void executaBloco(db::Database& banco, const QString& sql, qlonglong pedido)
{
    auto q = consulta(banco, sql);
    q->ParamByName("p_sequencial_pedido")->SetAsInteger(pedido);
    q->ExecSQL();
}

QString RegistraLinkPagamento(TMervaneCheckoutConn& conexao, qlonglong pedido, const QString& resposta,
                              const QString& letra)
{
    const bool remove = letra.startsWith(u'D');
    QString idLink, url;
    Registro r;
    if (!remove) {
        if (resposta.trimmed().isEmpty())
            throw Falha(kVazio);
        const json::Json objeto = objetoDaResposta(resposta);
        idLink = texto(objeto, "id");
        url = texto(objeto, "shortUrl");
        const QString expira = texto(objeto, "expirationDate");
        r = {QStringLiteral("A"), {}, expira.isEmpty() ? QVariant(QDateTime::currentDateTime().addSecs(360 * 3600)) : dataIso(expira),
             centavos(texto(objeto, "price")), 1, {}, {}, url};
    } else {
        r = {QStringLiteral("C"), {}, {}, {}, 5, {}, {}, {}};
    }
    conexao.grava([=](db::Database& banco) {
        auto q = consulta(banco, QStringLiteral(
            "UPDATE TALVO_VEN.PEDIDO SET ID_LINK = :ID_LINK, URL_LINK = :URL_LINK, SITUACAO = NVL(:SITUACAO, SITUACAO), "
            "CARTAO_SITUACAO = :CARTAO_SITUACAO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
        q->ParamByName("ID_LINK")->SetAsString(idLink);
        q->ParamByName("URL_LINK")->SetAsString(url);
        q->ParamByName("SITUACAO")->SetAsString(remove ? QString() : QStringLiteral("E"));
        q->ParamByName("CARTAO_SITUACAO")->SetAsString(remove ? QStringLiteral("C") : QStringLiteral("P"));
        q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(pedido);
        q->ExecSQL();
        insereHistorico(banco, pedido, r);
        if (!remove)
            executaBloco(banco, QStringLiteral("BEGIN TALVO_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO(:p_sequencial_pedido); END;"),
                         pedido);
    });
    return QStringLiteral("OK");
}

bool codigoRegistrado(int codigo)
{
    return codigo == 2 || codigo == 3 || codigo == 4 || codigo == 5 || codigo == 7 || codigo == 8;
}

QString RegistraConsultaPagamentoLink(TMervaneCheckoutConn& conexao, qlonglong pedido, const QString& resposta)
{
    if (resposta.trimmed().isEmpty())
        throw Falha(kVazio);
    const json::Json raiz = objetoDaResposta(resposta);
    if (!raiz.contains("orders") || !raiz["orders"].is_array() || raiz["orders"].empty())
        return QStringLiteral("OK");
    const json::Json& ordem = raiz["orders"][0];
    const json::Json pagamento = ordem.is_object() && ordem.contains("payment") ? ordem["payment"] : json::Json::object();
    const int codigo = CodigoStatusPagamento(texto(pagamento, "status"));
    if (!codigoRegistrado(codigo))
        return QStringLiteral("OK");
    const QString orderNumber = texto(ordem, "orderNumber");
    const bool aceito = codigo == 2 || codigo == 7;
    const QString situacao = aceito ? QStringLiteral("A") : QStringLiteral("C");
    const QString cartao = aceito ? QStringLiteral("A") : codigo == 3 ? QStringLiteral("R") : QStringLiteral("C");
    const Registro r{aceito ? QStringLiteral("P") : QStringLiteral("C"), dataIso(texto(pagamento, "createdDate")),
                     QDateTime::currentDateTime().addSecs(360 * 3600), centavos(texto(pagamento, "price")), codigo,
                     {}, {}, {}};
    conexao.grava([=](db::Database& banco) {
        banco.Execute(QStringLiteral("BEGIN talvo.pkg_rpl.enable_replication_mode; END;"));
        auto q = consulta(banco, QStringLiteral(
            "UPDATE TALVO_VEN.PEDIDO SET ORDER_NUMBER_LINK = NVL(:ORDER_NUMBER_LINK, ORDER_NUMBER_LINK), "
            "SITUACAO = :SITUACAO, CARTAO_SITUACAO = :CARTAO_SITUACAO, DATA_ALTERACAO = SYSDATE "
            "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
        q->ParamByName("ORDER_NUMBER_LINK")->SetAsString(orderNumber);
        q->ParamByName("SITUACAO")->SetAsString(situacao);
        q->ParamByName("CARTAO_SITUACAO")->SetAsString(cartao);
        q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(pedido);
        q->ExecSQL();
        insereHistorico(banco, pedido, r);
        banco.Execute(QStringLiteral("BEGIN talvo.pkg_rpl.disable_replication_mode; END;"));
    });
    return QStringLiteral("OK");
}

QString RegistraConsultaPedido(TMervaneCheckoutConn& conexao, qlonglong pedido, const QString& resposta)
{
    if (resposta.trimmed().isEmpty())
        throw Falha(kVazio);
    const json::Json raiz = objetoDaResposta(resposta);
    QString precoUnitario = QStringLiteral("0");
    if (raiz.contains("cart") && raiz["cart"].is_object() && raiz["cart"].contains("items")
        && raiz["cart"]["items"].is_array() && !raiz["cart"]["items"].empty()) {
        const QString preco = texto(raiz["cart"]["items"][0], "unitPrice");
        if (!preco.isEmpty())
            precoUnitario = preco;
    }
    const json::Json pagamento = raiz.contains("payment") ? raiz["payment"] : json::Json::object();
    const int codigo = CodigoStatusPagamento(texto(pagamento, "status"));
    if (!codigoRegistrado(codigo))
        return QStringLiteral("OK");
    const bool aceito = codigo == 2 || codigo == 7;
    const QString cartao = aceito ? QStringLiteral("A") : codigo == 3 ? QStringLiteral("R") : QStringLiteral("C");
    const QVariant fim = dataIso(texto(pagamento, "finishedDate"));
    const Registro r{aceito ? QStringLiteral("F") : QStringLiteral("C"), dataIso(texto(pagamento, "createdDate")),
                     fim.isNull() ? QVariant() : QVariant(fim.toDateTime().addSecs(360 * 3600)), centavos(precoUnitario),
                     codigo, texto(pagamento, "brand"), texto(pagamento, "authorizationCode"), {}};
    conexao.grava([=](db::Database& banco) {
        auto q = consulta(banco, QStringLiteral(
            "UPDATE TALVO_VEN.PEDIDO SET CARTAO_SITUACAO = :CARTAO_SITUACAO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "
            "AND NVL(CARTAO_SITUACAO, '-') <> :CARTAO_SITUACAO"));
        q->ParamByName("CARTAO_SITUACAO")->SetAsString(cartao);
        q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(pedido);
        q->ExecSQL();
        insereHistorico(banco, pedido, r);
    });
    return QStringLiteral("OK");
}

QString RegistraTransacaoCartao(TMervaneCheckoutConn& conexao, qlonglong pedido, const QString& resposta,
                                const QString& valorCentavos, bool captura)
{
    if (resposta.trimmed().isEmpty())
        throw Falha(kVazio);
    const json::Json raiz = objetoDaResposta(resposta);
    const int codigo = texto(raiz, "status").trimmed().toInt();
    if (captura && (codigo == 1 || codigo == 6 || codigo == 3 || codigo == 4 || codigo == 5 || codigo == 8))
        throw Falha("Erro ao capturar a transação: " + MensagemStatusPagamento(codigo));
    if (codigo < 1 || codigo > 8)
        return QStringLiteral("OK");
    const Registro r{captura ? QStringLiteral("V") : QStringLiteral("C"), {}, {}, centavos(valorCentavos), codigo, {}, {}, {}};
    conexao.grava([=](db::Database& banco) {
        auto q = consulta(banco, QStringLiteral(
            "UPDATE TALVO_VEN.PEDIDO SET CARTAO_SITUACAO = :CARTAO_SITUACAO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
        q->ParamByName("CARTAO_SITUACAO")->SetAsString(captura ? QStringLiteral("A") : QStringLiteral("C"));
        q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(pedido);
        q->ExecSQL();
        insereHistorico(banco, pedido, r);
    });
    return QStringLiteral("OK");
}

} // namespace

int CodigoStatusPagamento(const QString& status)
{
    const QString s = status.trimmed().toUpper();
    if (s == u"PENDENTE" || s == u"PENDING")
        return 1;
    if (s == u"PAGO" || s == u"PAID")
        return 2;
    if (s == u"NEGADO" || s == u"DENIED")
        return 3;
    if (s == u"EXPIRADO" || s == u"EXPIRED")
        return 4;
    if (s == u"CANCELADO" || s == u"CANCELED" || s == u"ANULADO" || s == u"VOIDED")
        return 5;
    if (s == QStringLiteral("NÃO FINALIZADO") || s == u"NOT FINISHED")
        return 6;
    if (s == u"AUTORIZADO" || s == u"AUTHORIZED")
        return 7;
    if (s == u"CHARGEBACK")
        return 8;
    return 0;
}

QString MensagemStatusPagamento(int codigo)
{
    switch (codigo) {
    case 1:
    case 6: return QStringLiteral("Transação em processamento");
    case 3: return QStringLiteral("Transação não autorizada");
    case 4: return QStringLiteral("Transação expirada");
    case 5: return QStringLiteral("Transação cancelada pelo logista");
    case 8: return QStringLiteral("Transação cancelada pelo cliente");
    default: return {};
    }
}

QString getCamposJsonString(const QString& json, const QString& value)
{
    return json::findFieldText(json, value);
}

QString TCieloCheckout::CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return executa(Op::CriarLink, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return executa(Op::AtualizarLink, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return executa(Op::ConsultarLink, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return executa(Op::ExcluirLink, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno)
{
    return executa(Op::PagamentoIdLink, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno)
{
    return executa(Op::PagamentoOrderNumber, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno)
{
    return executa(Op::Capturar, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno)
{
    return executa(Op::Cancelar, AIdPedido, AJsonRetorno);
}

bool TCieloCheckout::VigenciaAutorizacaoValida(TMervaneCheckoutConn& conexao, const QString& AIdPedido)
{
    auto q = consulta(conexao.FDConnection(), QStringLiteral(
        "SELECT CASE WHEN TRUNC(NVL((SELECT MAX(H.VIGENCIA_AUTORIZACAO) FROM TALVO_VEN.HISTORICO_TRANSACAO_CARTAO H "
        "WHERE H.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND H.OPERACAO = 'A'), P.DATA_ENTREGA)) >= TRUNC(SYSDATE) "
        "THEN 1 ELSE 0 END VALIDA FROM TALVO_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
    q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(AIdPedido.trimmed().toDouble());
    q->Open();
    return !q->IsEmpty() && q->FieldByName("VALIDA")->AsInteger() == 1;
}

QString TCieloCheckout::ValidaToken(const QString& AIdAPI)
{
    const qlonglong id = AIdAPI.trimmed().toLongLong();
    tokenGerado_.clear();
    TMervaneCheckoutConn conexao;
    auto api = consulta(conexao.FDConnection(), QStringLiteral(
        "SELECT API.ID_INTEGRACAO_API, API.NOME, TRIM(API.USUARIO) USUARIO, TRIM(API.SENHA) SENHA, "
        "TRIM(API.TOKEN) TOKEN, API.VALIDADE_TOKEN FROM TALVO_MAT.INTEGRACAO_API API "
        "WHERE API.ID_INTEGRACAO_API = :ID_INTEGRACAO_API"));
    api->ParamByName("ID_INTEGRACAO_API")->SetAsInteger(id);
    api->Open();
    if (!api->IsEmpty() && !api->FieldByName("VALIDADE_TOKEN")->IsNull()
        && QDateTime::currentDateTime() < api->FieldByName("VALIDADE_TOKEN")->AsDateTime())
        return QStringLiteral("OK");
    api->Close();

    // GeraToken: a second connection asks the service for a new token.
    try {
        TMervaneCheckoutConn token;
        token.tempoLimiteMs = tempoLimiteMs;
        if (!token.RecursoHabilitado(AIdAPI, QStringLiteral("Token")))
            throw Falha(QStringLiteral("Falha ao gerar o Token de Autenticação."));
        int status = 0;
        QString resposta;
        const QString resultado = token.RequestJson(AIdAPI, QStringLiteral("I"),
                                                    token.RetornaNomeServico(AIdAPI, QStringLiteral("Token")), QString(),
                                                    QString(), json::Json::object(), QString(), status, resposta,
                                                    QStringLiteral("I"), TAutenticacao::BASIC, false, true);
        if (resultado != QLatin1String("OK") || status < 200 || status > 299)
            throw Falha(QStringLiteral("Falha ao gerar o Token de Autenticação."));
        const json::Json objeto = objetoDaResposta(resposta);
        const QString novo = texto(objeto, "access_token");
        const QDateTime validade = QDateTime::currentDateTime().addSecs(texto(objeto, "expires_in").toLongLong());
        if (novo.isEmpty())
            throw Falha(QStringLiteral("Falha ao gerar o Token de Autenticação."));
        token.grava([=](db::Database& banco) {
            auto q = consulta(banco, QStringLiteral("UPDATE TALVO_MAT.INTEGRACAO_API SET TOKEN = :TOKEN, "
                                                    "VALIDADE_TOKEN = :VALIDADE WHERE ID_INTEGRACAO_API = :ID"));
            q->ParamByName("TOKEN")->SetAsString(novo);
            q->ParamByName("VALIDADE")->SetAsDateTime(validade);
            q->ParamByName("ID")->SetAsInteger(id);
            q->ExecSQL();
        });
        tokenGerado_ = novo;
    } catch (const std::exception&) {
        return QStringLiteral("Falha ao gerar novo token.");
    }
    return QStringLiteral("OK");
}

QString TCieloCheckout::executa(Operacao operacao, const QString& AIdPedido, QString& AJsonRetorno)
{
    try {
        TMervaneCheckoutConn conexao;
        conexao.tempoLimiteMs = tempoLimiteMs;
        bool numero = false;
        const qlonglong pedido = AIdPedido.trimmed().toLongLong(&numero);
        if (operacao == Op::CriarLink && !AIdPedido.trimmed().isEmpty() && AIdPedido.trimmed() != u"0")
            conexao.grava([=](db::Database& banco) {
                executaBloco(banco,
                             QStringLiteral("begin talvo_ven.pkg_pedido.atualiza_perc_pre_autorizacao(:p_sequencial_pedido); "
                                            "commit; end;"),
                             numero ? pedido : 0);
            });

        auto tPedido = consulta(conexao.FDConnection(), QString::fromUtf8(kPedido));
        tPedido->ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(numero ? pedido : 0);
        tPedido->Open();
        if (tPedido->IsEmpty())
            return QStringLiteral("Pedido não foi encontrado, Verifique.");
        if (tPedido->FieldByName("TIPO_INTEGRACAO_API")->AsInteger() != 1)
            return QStringLiteral("Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");

        const QString idLink = tPedido->FieldByName("ID_LINK")->AsString();
        const QString orderNumber = tPedido->FieldByName("ORDER_NUMBER_LINK")->AsString();
        const QString valorEnviado = tPedido->FieldByName("VALOR_ENVIADO")->AsString();
        const QString valorNota = tPedido->FieldByName("VALOR_TOTAL_NOTA")->AsString();
        const bool porLink = operacao == Op::AtualizarLink || operacao == Op::ConsultarLink
            || operacao == Op::ExcluirLink || operacao == Op::PagamentoIdLink;
        if (porLink && idLink.trimmed().isEmpty())
            return QStringLiteral("ID Link Checkout Cielo não localizado, Verifique.");
        if (operacao == Op::PagamentoOrderNumber && orderNumber.isEmpty())
            return QStringLiteral("Order Number Link não gerado para o pedido, Verifique.");
        if (operacao == Op::Cancelar && tPedido->FieldByName("CARTAO_SITUACAO")->AsString() == u"C")
            return QStringLiteral("A Transação já está cancelado no sistema Cielo, Verifique.");
        const bool transacao = operacao == Op::Capturar || operacao == Op::Cancelar;
        if (transacao && valorEnviado.toLongLong() < valorNota.toLongLong())
            return QStringLiteral(
                "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.");

        struct Chamada {
            QString recurso, letra, parametro;
        } chamada;
        const QString acao = operacao == Op::Capturar ? QStringLiteral("/capture") : QStringLiteral("/void");
        switch (operacao) {
        case Op::CriarLink: chamada = {"CriarLinkPagamento", "I", {}}; break;
        case Op::AtualizarLink: chamada = {"AtualizarLinkPagamento", "U", idLink}; break;
        case Op::ConsultarLink: chamada = {"ConsultarLinkPagamento", "G", idLink}; break;
        case Op::ExcluirLink: chamada = {"ExcluirLinkPagamento", "D", idLink}; break;
        case Op::PagamentoIdLink: chamada = {"ConsultarPagamentoIDLink", "G", idLink + "/payments"}; break;
        case Op::PagamentoOrderNumber: chamada = {"ConsultarPagamentoCheckoutOrderNumber", "G", orderNumber}; break;
        case Op::Capturar:
        case Op::Cancelar:
            chamada = {operacao == Op::Capturar ? "CapturarTransacao" : "CancelarTransacao", "U",
                       orderNumber + acao + (valorEnviado == valorNota ? QString() : "?amount=" + valorNota)};
            break;
        }

        const QString idApi = tPedido->FieldByName("ID_INTEGRACAO_API")->AsString();
        if (!conexao.RecursoHabilitado(idApi, chamada.recurso))
            return QStringLiteral("OK");

        json::Json corpo = json::Json::object();
        if (operacao == Op::CriarLink || operacao == Op::AtualizarLink) {
            const QString numeroPedido = tPedido->FieldByName("NUMERO_PEDIDO")->AsString();
            corpo["Type"] = "Asset";
            corpo["name"] = ("Pedido (" + numeroPedido + ")").toStdString();
            corpo["description"] = tPedido->FieldByName("DESCRICAO_PRODUTOS")->AsString().toStdString();
            if (operacao == Op::CriarLink)
                corpo["showDescription"] = "true";
            corpo["price"] = tPedido->FieldByName("VALOR_TOTAL")->AsString().toStdString();
            corpo["weight"] = tPedido->FieldByName("PESO")->AsString().toStdString();
            corpo["shipping"] = json::Json::object({{"type", "Free"}});
            corpo["SoftDescriptor"] = ("Pedido" + numeroPedido).toStdString();
        }
        tPedido->Close();

        const QString token = ValidaToken(idApi);
        if (token != QLatin1String("OK"))
            return token;
        if (!tokenGerado_.isEmpty())
            conexao.UsaToken(tokenGerado_);
        int status = 0;
        const bool vigencia = operacao == Op::PagamentoIdLink;
        const bool vigente = vigencia ? VigenciaAutorizacaoValida(conexao, AIdPedido) : true;
        QString resultado = conexao.RequestJson(idApi, chamada.letra, conexao.RetornaNomeServico(idApi, chamada.recurso),
                                                chamada.recurso, AIdPedido, corpo, chamada.parametro, status,
                                                AJsonRetorno, chamada.letra, TAutenticacao::OAUTH2, vigencia, vigente);
        if (resultado != QLatin1String("OK"))
            return resultado;
        switch (operacao) {
        case Op::CriarLink:
        case Op::AtualizarLink:
        case Op::ConsultarLink:
        case Op::ExcluirLink: return RegistraLinkPagamento(conexao, pedido, AJsonRetorno, chamada.letra);
        case Op::PagamentoIdLink: return RegistraConsultaPagamentoLink(conexao, pedido, AJsonRetorno);
        case Op::PagamentoOrderNumber: return RegistraConsultaPedido(conexao, pedido, AJsonRetorno);
        case Op::Capturar: return RegistraTransacaoCartao(conexao, pedido, AJsonRetorno, valorNota, true);
        case Op::Cancelar: return RegistraTransacaoCartao(conexao, pedido, AJsonRetorno, valorNota, false);
        }
        return resultado;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

} // namespace talvo::integrations
