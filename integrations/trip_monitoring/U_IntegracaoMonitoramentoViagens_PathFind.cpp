// PathFind: the loaded POIs of the route confirmed, the trip's release asked for and
// followed, and its reversal. Bearer token.

#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

#include "platform/db/Field.h"
#include "platform/json/Json.h"
#include "platform/ui/Guard.h"

namespace talvo::integrations {
namespace {

// A missing column and a NULL both come back as empty text, so a caller cannot tell them apart,
// and a misspelt column name gives an empty value instead of an error.
QString campo(db::Query& q, const char* nome)
{
    db::Field* f = q.FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// The top-level "status" of a reply object; raises when there is none.
QString statusResposta(const QString& resposta)
{
    // Callers run this inside their try, so an unreadable reply, a reply that is not an object or
    // an absent member leads to their failure branch, just as a failed call does.
    const json::Json j = json::parse(resposta);
    if (!json::isValid(j) || !j.is_object() || !j.contains("status"))
        throw std::runtime_error("status");
    return json::text(j["status"]);
}

} // namespace

// Sends one route with its POI codes and, on a 200, moves the load to status_monitoramento 1.
// Across these steps the column goes to 1 on confirmed loading, 2 on a release sent, 3 on a
// release done and back to 0 on a reversal.
bool TF_IntegracaoMonitoramentoViagens::ConfirmarCarregamento(double AIdAPI, const QString& ARecurso)
{
    iniciaPasso(AIdAPI, ARecurso, QStringLiteral("confirmarCarregamento"), QStringLiteral("Enviando Carregamento dos Pedidos"));
    Chamada c;
    c.method = QStringLiteral("POST");
    c.url = recurso();
    json::Json item = json::Json::object();
    // Read before the loop, which leaves the query past its last row. The loop has no First, so
    // the query must stand on the first POI when this is called.
    item["idRoute"] = campo(Q_ValidaRotaMonitoramentoPOI, "rota_monitoramento_id").toStdString();
    json::Json pois = json::Json::array();
    for (; !Q_ValidaRotaMonitoramentoPOI.Eof(); Q_ValidaRotaMonitoramentoPOI.Next())
        pois.push_back(campo(Q_ValidaRotaMonitoramentoPOI, "rota_monitoramento_poi").toStdString());
    item["pois"] = std::move(pois);
    // The body is an array even for this single route: route "R1" with POIs "A" and "B" goes as
    // [{"idRoute":"R1","pois":["A","B"]}].
    c.body = json::toText(json::Json::array({item}));
    try {
        envia(c);
        if (restResponse.status != 200)
            ui::Abort();
        vStatusCode = 200;
        executa(QStringLiteral("UPDATE talvo_ven.romaneio SET status_monitoramento = 1 WHERE sequencial_romaneio = :romaneio"),
                {{QStringLiteral("romaneio"), vSequencialRomaneio}});
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Confirmação de Careregamento Concluído"),
                                 restResponse.text(), c.body, romaneioTexto(), 200, AIdAPI);
        exibirLog(QStringLiteral("Carregamento de Pedidos confirmado"), Qt::darkGreen);
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, QStringLiteral("confirmarCarregamento"), c.body,
              QStringLiteral("Confirmação de Careregamento Pendente"));
        exibirLog(QStringLiteral("Atenção! Falha na Confirmação do Carregamento de Pedidos - ") + restResponse.text()
                      + QStringLiteral(", verique no console de integração"),
                  Qt::red);
        ui::Abort();
    }
}

bool TF_IntegracaoMonitoramentoViagens::LiberarViagem(double AIdAPI, const QString& ARecurso)
{
    iniciaPasso(AIdAPI, ARecurso, QStringLiteral("liberarViagem"), QStringLiteral("Enviando Liberação de Viagem"));
    Q_Romaneio.First();
    Chamada c;
    c.method = QStringLiteral("POST");
    // The route id travels in the address, in place of :idRoute. No body is set for this POST,
    // which is why the log row and the failure record carry the address instead.
    c.url = recurso().replace(QStringLiteral(":idRoute"), campo(Q_Romaneio, "rota_monitoramento_id"));
    try {
        envia(c);
        // 202 is HTTP's Accepted: the request was taken but may not be finished. So the load gets
        // status 2, not 3, and ConsultarLiberacaoViagem asks for the outcome later. A plain 200
        // counts as a failure here.
        if (restResponse.status != 202)
            ui::Abort();
        vStatusCode = 202;
        executa(QStringLiteral("UPDATE talvo_ven.romaneio SET status_monitoramento = 2 WHERE sequencial_romaneio = :romaneio"),
                {{QStringLiteral("romaneio"), vSequencialRomaneio}});
        exibirLog(QStringLiteral("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi "
                                 "Liberada pelo sistema de monitoramento"),
                  corDestaque);
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Liberação de Viagem Concluído"), restResponse.text(), c.url,
                                 romaneioTexto(), 202, AIdAPI);
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, QStringLiteral("liberarViagem"), QStringLiteral("Apenas url: ") + c.url,
              QStringLiteral("Liberação de Viagem Pendente"));
        exibirLog(QStringLiteral("Atenção! Falha na Liberação da Viagem - ") + restResponse.text(), Qt::red);
        ui::Abort();
    }
}

// Gives true both for a finished release and for a pending one; only the finished one writes
// status 3 and a log row. A caller that must tell them apart has to read the load's status.
bool TF_IntegracaoMonitoramentoViagens::ConsultarLiberacaoViagem(double AIdAPI, const QString& ARecurso)
{
    iniciaPasso(AIdAPI, ARecurso, QStringLiteral("ConsultarLiberacaoViagem"), QStringLiteral("Consultando Liberação de Viagem"));
    Q_Romaneio.First();
    Chamada c;
    c.url = recurso().replace(QStringLiteral(":idRoute"), campo(Q_Romaneio, "rota_monitoramento_id"));
    try {
        envia(c);
        // Only an answer with a success code tells the trip's state; an error page saying
        // "DONE" releases nothing.
        if (restResponse.status < 200 || restResponse.status > 299)
            throw std::runtime_error("status");
        const QString resposta = restResponse.text();
        // The comparison is exact and case-sensitive: "DONE" ends the release, while "done" or any
        // other text is reported as pending, changes no row and can be asked again.
        if (statusResposta(resposta) != u"DONE") {
            exibirLog(QStringLiteral("Processo de Liberação Viagem pendente no Pathfind"), corDestaque);
            return true;
        }
        vStatusCode = restResponse.status;
        executa(QStringLiteral("UPDATE talvo_ven.romaneio SET status_monitoramento = 3 WHERE sequencial_romaneio = :romaneio"),
                {{QStringLiteral("romaneio"), vSequencialRomaneio}});
        exibirLog(QStringLiteral("Processo de Liberação de Viagem Concluído"), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Processo de Liberação de Viagem Concluído"), resposta, c.url,
                                 romaneioTexto(), restResponse.status, AIdAPI);
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, QStringLiteral("ConsultarLiberacaoViagem"), QStringLiteral("Apenas url: ") + c.url,
              QStringLiteral("Processo de Liberação de Viagem Pendente"));
        exibirLog(QStringLiteral("Atenção! Falha na Liberação da Viagem - ") + restResponse.text(), Qt::red);
        ui::Abort();
    }
}

// Unlike the other three steps, a failure here comes back as false and does not leave through
// ui::Abort, so the caller has to look at the result.
bool TF_IntegracaoMonitoramentoViagens::ReverterLiberacaoViagem(double AIdAPI, const QString& ARecurso)
{
    iniciaPasso(AIdAPI, ARecurso, QStringLiteral("ReverterLiberacaoViagem"), QStringLiteral("Cancelando Liberação de Viagem"));
    Q_Romaneio.First();
    Chamada c;
    c.method = QStringLiteral("POST");
    c.url = recurso().replace(QStringLiteral(":idRoute"), campo(Q_Romaneio, "rota_monitoramento_id"));
    try {
        envia(c);
        // As for the release's state, only an answer with a success code tells it: an error
        // page saying "REVERTED" reverts nothing.
        if (restResponse.status < 200 || restResponse.status > 299)
            throw std::runtime_error("status");
        // Any other state is a refusal: the release stays granted at the provider, so the
        // failure's row is what a clerk can act on.
        const QString resposta = restResponse.text();
        if (statusResposta(resposta) != u"REVERTED")
            throw std::runtime_error("status");
        vStatusCode = restResponse.status;
        // The load falls to 0 only after REVERTED. On a refusal it keeps the status it had, in
        // line with the release still standing at the provider.
        executa(QStringLiteral("UPDATE talvo_ven.romaneio SET status_monitoramento = 0 WHERE sequencial_romaneio = :romaneio"),
                {{QStringLiteral("romaneio"), vSequencialRomaneio}});
        exibirLog(QStringLiteral("Liberação de Viagem Cancelada"), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0,
                                 QStringLiteral("Processo de Cancelamento da Liberação de Viagem Concluído"), resposta,
                                 c.url, romaneioTexto(), restResponse.status, AIdAPI);
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, QStringLiteral("ReverterLiberacaoViagem"), QStringLiteral("Apenas url: ") + c.url,
              QStringLiteral("Processo de Cancelamento da Liberação de Viagem Pendente"));
        // Taken once, after falha has recorded the failure, so the red line and the log row below
        // give the same reason.
        const QString motivo = motivoFalha();
        exibirLog(QStringLiteral("Atenção! Falha no Cancelamento da Liberação da Viagem - ") + motivo, Qt::red);
        // Nothing is raised, so no handler writes it: the failure's own row awaits resolution,
        // as a failed release's does.
        const int status = vStatusCode >= 200 && vStatusCode <= 299 ? 999 : vStatusCode;
        // A refusal can arrive with a success code, so a 2xx in vStatusCode is written as 999 and
        // the row cannot pass for a success: 200 becomes 999, while 500 stays 500.
        GravaLogIntegracaoViagem(ARecurso, 0, vIdentificador, motivo, vJsonEnvio, romaneioTexto(), status, AIdAPI);
        return false;
    }
}

} // namespace talvo::integrations
