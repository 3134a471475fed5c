// Ravex: the provider's ids of an order's state and city, stored on the delivery place when
// the order has one with a state of its own, else on the customer.

#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

#include "platform/db/Field.h"

namespace talvo::integrations {
namespace {

QString campo(db::Query& q, const char* nome)
{
    db::Field* f = q.FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsString() : QString();
}

} // namespace

// The table and key the provider's ids of the order's address go to.
void TF_IntegracaoMonitoramentoViagens::gravaIdRavex(const char* coluna, const QString& id)
{
    const bool local = campo(Q_Pedido, "identificaUF") == u"localEntrega"
        && !campo(Q_Pedido, "sequencial_local_entrega").isEmpty();
    const QString sql = local
        ? QStringLiteral("UPDATE talvo_fin.local_entrega SET %1 = :id WHERE sequencial_local_entrega = :chave")
        : QStringLiteral("UPDATE talvo_fin.cliente SET %1 = :id WHERE codigo_cliente = :chave");
    executa(sql.arg(QString::fromLatin1(coluna)),
            {{QStringLiteral("id"), id},
             {QStringLiteral("chave"), campo(Q_Pedido, local ? "sequencial_local_entrega" : "codigo_cliente")}});
}

bool TF_IntegracaoMonitoramentoViagens::ObterEstado(double AIdAPI, const QString& ARecurso)
{
    exibirLog(QStringLiteral("Buscando Estado..."), Qt::black);
    bool resultado = true;
    if (!verificaRecurso(AIdAPI, ARecurso, QStringLiteral("ObterEstado"))) {
        resultado = false;
        vErro = true;
    }
    if (vErro)
        return resultado;
    Chamada c;
    c.url = recurso().replace(QStringLiteral(":sigla"), campo(Q_Pedido, "UF")).replace(QStringLiteral(":pais"),
                                                                                       QStringLiteral("Brasil"));
    try {
        envia(c);
        const QString resposta = restResponse.text();
        if (restResponse.status == 200 && getCamposJsonString(resposta, QStringLiteral("success")) == u"true") {
            vStatusCode = 200;
            gravaIdRavex("id_uf_ravex", getCamposJsonString(resposta, QStringLiteral("id")));
            exibirLog(QStringLiteral("Estado encontrado com sucesso..."), Qt::darkGreen);
            GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("ObterEstado"), resposta, c.body,
                                     campo(Q_Pedido, "sequencial_pedido"), 200, AIdAPI);
        } else {
            exibirLog(QStringLiteral("Estado não encontrada"), corDestaque);
        }
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, QStringLiteral("ObterEstado"), c.body, QStringLiteral("Localiza ObterEstado Pendente"));
        exibirLog(QStringLiteral("Atenção! Falha no ObterEstado - ") + restResponse.text()
                      + QStringLiteral(", verifique no console de integração"),
                  Qt::red);
        vErro = true;
        return false;
    }
}

bool TF_IntegracaoMonitoramentoViagens::ObterCidade(double AIdAPI, const QString& ARecurso)
{
    bool resultado = true;
    if (!verificaRecurso(AIdAPI, ARecurso, QStringLiteral("obterCidade"))) {
        resultado = false;
        vErro = true;
    }
    if (vErro)
        return resultado;
    exibirLog(QStringLiteral("Buscando Cidade..."), Qt::black);
    Chamada c;
    c.url = recurso()
                .replace(QStringLiteral(":estadoId"), campo(Q_Pedido, "id_uf_ravex"))
                .replace(QStringLiteral(":nome"), campo(Q_Pedido, "cidade"));
    try {
        envia(c);
        const QString resposta = restResponse.text();
        if (restResponse.status == 200 && getCamposJsonString(resposta, QStringLiteral("success")) == u"true") {
            vStatusCode = 200;
            gravaIdRavex("id_cidade_ravex", getCamposJsonString(resposta, QStringLiteral("id")));
            exibirLog(QStringLiteral("Cidade encontrado com sucesso..."), Qt::darkGreen);
            GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("ObterCidade"), resposta, c.body,
                                     campo(Q_Pedido, "sequencial_pedido"), 200, AIdAPI);
        } else {
            exibirLog(QStringLiteral("Cidade não encontrada"), corDestaque);
        }
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, QStringLiteral("BuscarEstado"), c.body, QStringLiteral("Localiza Entrega Pendente"));
        exibirLog(QStringLiteral("Atenção! Falha no Localiza Entrega - ") + restResponse.text()
                      + QStringLiteral(", verifique no console de integração"),
                  Qt::red);
        vErro = true;
        return false;
    }
}

bool TF_IntegracaoMonitoramentoViagens::ObtemEstadoCidadePedido(double AIdAPI)
{
    openQuerys(QStringLiteral("EnviaPedidoRavex"));
    if (!campo(Q_Pedido, "id_cidade_Ravex").isEmpty()) {
        exibirLog(QStringLiteral("Cidade e Estado já parametrizados..."), Qt::black);
        return true;
    }
    if (campo(Q_Pedido, "id_uf_ravex").isEmpty()) {
        if (!ObterEstado(AIdAPI, QStringLiteral("obterEstado")))
            return false;
        // The city look-up needs the state id just stored.
        openQuerys(QStringLiteral("EnviaPedidoRavex"));
    }
    if (campo(Q_Pedido, "id_cidade_Ravex").isEmpty())
        return ObterCidade(AIdAPI, QStringLiteral("obterCidade"));
    return true;
}

} // namespace talvo::integrations
