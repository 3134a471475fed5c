/*
 * Links the native window to the outside services around a transmission: trip monitoring,
 * SafeTrace, SupplierPay and card sales. registrarServicosNativos puts the steps into the table of
 * passosNativos, which the window calls before and after its operations. Each step builds its
 * service objects for that one call, with their log and status callbacks tied to the window.
 * MonitoramentoNativo is the form-based way of monitoring: it reads the loads listed under key 14
 * and sends them one at a time.
 */
#include "edoc/native/U_eDoc_Nativo_Servicos.h"

#include "edoc/U_eDocCartao.h"
#include "edoc/U_eDocServicosExternos.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "edoc/native/U_eDoc_Nativo_NFeRetorno.h"
#include "frame/U_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QPushButton>
#include <QTabWidget>

namespace talvo::edoc::nativo {

namespace {

// Black is for progress, green for a finished integration and red for a failure.
const QColor kPreto(0, 0, 0);
const QColor kVerde(0, 128, 0);
const QColor kVermelho(255, 0, 0);

} // namespace

// Without a database given, the application's shared one is used. The pointer is kept, so a
// database passed in must live as long as this object.
MonitoramentoNativo::MonitoramentoNativo(db::Database* banco)
    : banco_(banco ? banco : &frame::Data_Base())
{
}

// True when the company's sales parameters have monitoring at 1 and the layout T or A. A company
// without a row gives false. codigoEmpresa must be set before the call.
bool MonitoramentoNativo::monitoramentoPorFormulario()
{
    db::Query q;
    q.SetDatabase(banco_);
    q.SQL().setLines({QStringLiteral("SELECT NVL(P.UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM, P.LAYOUT_INTEGRACAO"),
                      QStringLiteral("  FROM TALVO_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(codigoEmpresa);
    q.Open();
    if (q.IsEmpty() || q.Fields()[0]->AsInteger() != 1)
        return false;
    const QString layout = q.Fields()[1]->AsString();
    return layout == QLatin1String("T") || layout == QLatin1String("A");
}

// The loads come from the list under key 14, which has to be filled beforehand; an empty list logs
// nothing and sends nothing.
void MonitoramentoNativo::integrarMonitoramentoViagem()
{
    // exibirLog may be unset, and calling an empty std::function would throw.
    auto log = [this](const QString& t, const QColor& c) {
        if (exibirLog)
            exibirLog(t, c);
    };
    db::Query q;
    q.SetDatabase(banco_);
    // A transshipment load is sent under its master's number: load 20 with TRANSBORDO_CARGA 1 and
    // master 10 comes out as 10. Its pending notes are still counted on load 20. A null monitoring
    // status reads as P.
    q.SQL().setLines({
        QStringLiteral("SELECT NVL(P.UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM,"),
        QStringLiteral("       DECODE(NVL(R.TRANSBORDO_CARGA, 0), 1, R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) SEQUENCIAL_ROMANEIO,"),
        QStringLiteral("       (SELECT COUNT(1) FROM TALVO_VEN.ROMANEIO RT"),
        QStringLiteral("         WHERE RT.SEQUENCIAL_ROMANEIO_MESTRE = R.SEQUENCIAL_ROMANEIO) POSSUI_ROMANEIO_TRANSBORDO,"),
        QStringLiteral("       (SELECT COUNT(1) FROM TALVO_MAT.NOTA_SAIDA N2 WHERE N2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("           AND (N2.SITUACAO = 'G' OR N2.SITUACAO IS NULL)) POSSUI_NOTA_PENDENTES,"),
        QStringLiteral("       (SELECT COUNT(1) FROM TALVO_MAT.NOTA_SAIDA N3 WHERE N3.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("           AND N3.SITUACAO = 'I') POSSUI_NOTA_APROVADAS,"),
        QStringLiteral("       NVL(R.STATUS_MONITORAMENTO, 'P') STATUS_MONITORAMENTO"),
        QStringLiteral("  FROM TALVO_VEN.ROMANEIO R, TALVO_VEN.PARAMETROS P"),
        QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 14)"),
        QStringLiteral("   AND P.CODIGO_EMPRESA = R.CODIGO_EMPRESA"),
        QStringLiteral("   AND P.UTILIZA_MONITORAMENTO_VIAGEM = 1"),
        QStringLiteral("   AND P.LAYOUT_INTEGRACAO IN ('T', 'A')"),
        QStringLiteral(" ORDER BY R.SEQUENCIAL_ROMANEIO"),
    });
    q.Open();
    if (!q.IsEmpty())
        log(QStringLiteral("Iniciando Integração"), kPreto);
    for (q.First(); !q.Eof(); q.Next()) {
        const QString status = q.FieldByName(QStringLiteral("STATUS_MONITORAMENTO"))->AsString();
        // A load waits while any of its notes is still in situation G or without one, and is
        // skipped when its status is neither P nor 0.
        if (q.FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM"))->AsInteger() != 1
            || q.FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES"))->AsInteger() > 0
            || (status != QLatin1String("P") && status != QLatin1String("0")))
            continue;
        const QString romaneio = q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString();
        // The try is inside the loop, so a load that fails is logged with its number and the next
        // ones are still sent.
        try {
            log(QStringLiteral(" "), kPreto);
            // The object's own factory goes before the shared one. With neither set, the exception
            // is caught below and logged for this load.
            const auto& criar = criarJanela ? criarJanela : criarMonitoramentoViagem;
            if (!criar)
                throw std::runtime_error("Integração de monitoramento de viagens não disponível.");
            std::unique_ptr<MonitoramentoViagem> f = criar();
            // The load must be defined before FormShow, and the send comes last. viagemFaturada
            // then tells success from failure, with the text of the answer logged in both cases.
            f->definirRomaneio(codigoEmpresa, q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat());
            f->FormShow();
            f->btn_EnviaClick();
            if (f->viagemFaturada()) {
                log(QStringLiteral("Envio da Integração Concluída!"), kVerde);
                log(f->textoRetorno(), kVerde);
            } else {
                log(QStringLiteral("Erro: ") + f->textoRetorno(), kVermelho);
            }
        } catch (const std::exception& e) {
            log(QStringLiteral("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: ") + romaneio
                    + QStringLiteral(". Erro: ") + textoErro(e),
                kVermelho);
        }
    }
}

namespace {

// The company of the active query's current row, or the one the window was called with when there
// is no row or no such column. A call value that is not a number gives 0.
double empresaAtiva(TF_eDoc_Nativo& j)
{
    db::Query* q = j.queryAtiva();
    db::Field* f = temLinhas(q) ? q->FindField(QStringLiteral("CODIGO_EMPRESA")) : nullptr;
    return f ? f->AsFloat() : j.empresaDaChamada().toDouble();
}

// The callbacks hold references to the window and to retorno, so the returned object must not
// outlive either. The callers below keep retorno as a local declared first.
ServicosExternosEDoc servicos(TF_eDoc_Nativo& j, RetornoNFeNativo& retorno)
{
    ServicosExternosEDoc s;
    s.registrarFalhaSafeTrace = true;
    s.exibirLog = [&j](const QString& t, const QColor& c) { j.exibirLog(t, c); };
    s.empresaAtual = [&j] { return empresaAtiva(j); };
    s.setarNFeProcessamento = [&retorno](int id) { retorno.setarNFeProcessamento(id); };
    // Fails with a readable message when no SOAP factory is registered, before an empty function
    // is called.
    s.criarMonitoramento = [] {
        if (!criarViagemMonitoramentoSoap)
            throw std::runtime_error("Integração de monitoramento de viagens não disponível.");
        return criarViagemMonitoramentoSoap();
    };
    return s;
}

// Bound to retorno by reference like servicos, with the billing history switched on.
VendasCartao cartao(TF_eDoc_Nativo& j, RetornoNFeNativo& retorno)
{
    VendasCartao v([&j](const QString& t, const QColor& c) { j.exibirLog(t, c); },
                   [&retorno](int id) { retorno.setarNFeProcessamento(id); });
    v.historicoFaturamento = true;
    return v;
}

void enviarXMLMonitoramento(TF_eDoc_Nativo& j)
{
    RetornoNFeNativo retorno;
    servicos(j, retorno).enviarXMLViagemMonitoramento();
}

} // namespace

// Until this has run, the window finds these steps empty and passes over them. Running it again
// just assigns the same steps.
void registrarServicosNativos()
{
    auto& p = edoc::passosNativos();
    // Runs before the load's transmission: the pre-authorizations are validated first, and an
    // exception there keeps the card query from running.
    p.antesTransmissaoRomaneio = [](TF_eDoc_Nativo& j) {
        RetornoNFeNativo retorno;
        servicos(j, retorno).supplierPayValidarPreAutorizacoes();
        cartao(j, retorno).consultarVendasCartao();
    };
    // The billing is sent before its boletos are requested, and the card sales are captured last.
    p.aposTransmissaoRomaneio = [](TF_eDoc_Nativo& j) {
        RetornoNFeNativo retorno;
        ServicosExternosEDoc s = servicos(j, retorno);
        s.supplierPayEnviarFaturamento();
        s.supplierPaySolicitarBoletos();
        cartao(j, retorno).capturarVendasCartao();
    };
    // Two window flags and the company's parameters decide separately, so one sending may go
    // through several services. An exception in one ends the step and leaves the later ones out.
    p.aposEnvioMonitoramento = [](TF_eDoc_Nativo& j) {
        RetornoNFeNativo retorno;
        if (j.utilizaSistemaMonitoramento)
            servicos(j, retorno).enviarXMLViagemMonitoramento();
        if (j.utilizaIntegracaoSafeTrace)
            servicos(j, retorno).enviarXMLSafeTrace();
        MonitoramentoNativo m;
        m.codigoEmpresa = empresaAtiva(j);
        m.exibirLog = [&j](const QString& t, const QColor& c) { j.exibirLog(t, c); };
        if (m.monitoramentoPorFormulario())
            m.integrarMonitoramentoViagem();
    };
    // Does not look at utilizaSistemaMonitoramento; cancelarFacade tests it before calling.
    p.cancelarIntegracaoMonitoramento = [](TF_eDoc_Nativo& j) {
        RetornoNFeNativo retorno;
        servicos(j, retorno).cancelarViagemMonitoramento();
    };
    p.supplierPayCancelarFaturamento = [](TF_eDoc_Nativo& j, int idNota) {
        RetornoNFeNativo retorno;
        servicos(j, retorno).supplierPayCancelarFaturamento(idNota);
    };
    p.BtnMonitoramentoClick = [](TF_eDoc_Nativo& j) {
        // The button's state is tested again because the step can be called without a click, and a
        // disabled button then means no question and no sending.
        if (j.BtnMonitoramento->isEnabled() && confirmar(QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?")))
            enviarXMLMonitoramento(j);
    };
}

} // namespace talvo::edoc::nativo
