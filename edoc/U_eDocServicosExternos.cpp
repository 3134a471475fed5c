/*
 * Tells three outside services about the notes of a load list: trip monitoring, the traceability
 * export and Supplier Pay. Apart from the cancelling of one note's billing, which gets its note as
 * an argument, each step reads the notes of TALVO.CLAUSULA_IN key 1, so those rows must be visible
 * to the connection beforehand. These steps build a query through abre, walk its rows and make one
 * service call for each row that qualifies, reporting through the log callback. The monitoring,
 * traceability, billing and boleto steps keep a failed call to its own row; pre-authorisation and
 * billing cancellation raise to the caller.
 */
#include "edoc/U_eDocServicosExternos.h"
#include "edoc/GanchoBiblioteca.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "integrations/traceability/ISafeTrace.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <stdexcept>

namespace talvo::edoc {

std::function<std::unique_ptr<IViagemMonitoramentoSoap>()> criarViagemMonitoramentoSoap TALVO_GANCHO;

namespace {

const QColor preto(Qt::black);
const QColor verde(Qt::darkGreen);
const QColor vermelho(Qt::red);

// Reads what() as UTF-8, so a message has to be thrown in UTF-8 for its accents to survive in the
// log.
QString textoDe(const std::exception& e) { return QString::fromUtf8(e.what()); }

// A whole subselect, parentheses included, spliced into the SQL text right after IN. It is not a
// bound value, so no parameter has to be set for it.
const char* const kNotasChave1 = "(SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1)";

// One row per load, however many of its notes are in the list, since the notes only feed the IN
// subselect. A transshipment load is replaced by its master: load 20 with TRANSBORDO_CARGA 1 and
// master 10 gives the row of load 10, and the counts are then those of load 10's notes. A null
// note status counts as pending 'G' and a null monitoring status as 'P'. The outer join keeps a
// load without a carrier, whose monitoring flag then reads 0.
QStringList textoRomaneiosMonitoramento()
{
    const QString chave = QString::fromLatin1(kNotasChave1);
    return {QStringLiteral("SELECT NVL(T.UTILIZA_SISTEMA_MONITORAMENTO, 0) UTILIZA_SISTEMA_MONITORAMENTO, R.SEQUENCIAL_ROMANEIO,"),
            QStringLiteral("       (SELECT COUNT(1) FROM TALVO_VEN.ROMANEIO RT"),
            QStringLiteral("         WHERE RT.SEQUENCIAL_ROMANEIO_MESTRE = R.SEQUENCIAL_ROMANEIO) POSSUI_ROMANEIO_TRANSBORDO,"),
            QStringLiteral("       (SELECT COUNT(1) FROM TALVO_MAT.NOTA_SAIDA N2"),
            QStringLiteral("         WHERE N2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
            QStringLiteral("           AND NVL(N2.SITUACAO, 'G') = 'G') POSSUI_NOTA_PENDENTES,"),
            QStringLiteral("       (SELECT COUNT(1) FROM TALVO_MAT.NOTA_SAIDA N3"),
            QStringLiteral("         WHERE N3.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
            QStringLiteral("           AND N3.SITUACAO = 'I') POSSUI_NOTA_APROVADAS,"),
            QStringLiteral("       NVL(R.STATUS_MONITORAMENTO, 'P') STATUS_MONITORAMENTO, R.PROTOCOLO_ENVIO_MONI"),
            QStringLiteral("  FROM TALVO_VEN.ROMANEIO R, TALVO_VEN.TRANSPORTADORA T"),
            QStringLiteral(" WHERE T.SEQUENCIAL_TRANSPORTADORA(+) = R.SEQUENCIAL_TRANSPORTADORA"),
            QStringLiteral("   AND R.SEQUENCIAL_ROMANEIO IN"),
            QStringLiteral("       (SELECT DECODE(NVL(R2.TRANSBORDO_CARGA, 0), 1, R2.SEQUENCIAL_ROMANEIO_MESTRE, R2.SEQUENCIAL_ROMANEIO)"),
            QStringLiteral("          FROM TALVO_VEN.ROMANEIO R2, TALVO_MAT.NOTA_SAIDA NS"),
            QStringLiteral("         WHERE NS.SEQUENCIAL_ROMANEIO = R2.SEQUENCIAL_ROMANEIO"),
            QStringLiteral("           AND NS.ID_NOTA_FISCAL IN ") + chave + QStringLiteral(")"),
            QStringLiteral(" ORDER BY R.SEQUENCIAL_ROMANEIO")};
}

// Shared by the three Supplier Pay loops; FILTRAR_AUTORIZADA must be set before Open. With 0 the
// whole bracket is true and a note's status doesn't matter. With 1 a note needs SITUACAO 'A',
// except that emission form '5' also passes with 'P' when the client's credit analysis type has
// SUPPLIER_ENVIO_NFE_FSDA = 1. So a form '5' note in 'P' is taken with that flag at 1 and left out
// with 0, or with no analysis type at all, because the outer join then yields null and NVL makes
// it 0.
QStringList textoSupplierPayClientes()
{
    const QString chave = QString::fromLatin1(kNotasChave1);
    return {QStringLiteral("SELECT NF.ID_NOTA_FISCAL, NF.ESPECIE || ' ' || NF.NUMERO_DOCUMENTO DOCUMENTO"),
            QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL NF, TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.PEDIDO P,"),
            QStringLiteral("       TALVO_FIN.CLIENTE C, TALVO_FIN.TIPO_ANALISE_CREDITO TAC"),
            QStringLiteral(" WHERE NF.ID_NOTA_FISCAL IN ") + chave,
            QStringLiteral("   AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"),
            QStringLiteral("   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
            QStringLiteral("   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"),
            QStringLiteral("   AND NVL(C.FORMA_ANALISE_CREDITO, 0) = 2"),
            QStringLiteral("   AND TAC.ID_TIPO_ANALISE_CREDITO(+) = C.ID_TIPO_ANALISE_CREDITO"),
            QStringLiteral("   AND (:FILTRAR_AUTORIZADA = 0"),
            QStringLiteral("        OR (NF.SITUACAO = 'A' AND NVL(NF.FORMA_EMISSAO, '1') <> '5')"),
            QStringLiteral("        OR (NVL(NF.FORMA_EMISSAO, '1') = '5' AND NVL(TAC.SUPPLIER_ENVIO_NFE_FSDA, 0) = 0 AND NF.SITUACAO = 'A')"),
            QStringLiteral("        OR (NVL(NF.FORMA_EMISSAO, '1') = '5' AND NVL(TAC.SUPPLIER_ENVIO_NFE_FSDA, 0) = 1"),
            QStringLiteral("            AND NF.SITUACAO IN ('P', 'A')))"),
            QStringLiteral(" ORDER BY NF.ID_NOTA_FISCAL")};
}

} // namespace

// Installs the default client factories, which a caller may replace afterwards. A null banco is
// kept as null and resolved to the application's database at each use.
ServicosExternosEDoc::ServicosExternosEDoc(db::Database* banco)
    : criarMonitoramento([] {
          // Tested when a client is asked for, not at construction, so the hook may be set later.
          // The loops call the factory inside their try, which turns a missing hook into a red
          // line for each load.
          if (!criarViagemMonitoramentoSoap)
              throw std::runtime_error("Monitoramento de viagem não disponível.");
          return criarViagemMonitoramentoSoap();
      })
    , criarSafeTrace([] { return std::unique_ptr<integrations::ISafeTrace>(std::make_unique<integrations::TSafeTrace>()); })
    , banco_(banco)
{
}

namespace {

// Only prepares the query: the caller still binds its parameters and then calls Open or ExecSQL.
// The caller also owns the result, which must outlive the loop over its rows.
std::unique_ptr<db::Query> abre(db::Database* banco, const QStringList& linhas)
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabase(banco ? banco : &frame::Data_Base());
    q->SQL().setLines(linhas);
    return q;
}

} // namespace

// Sends the trip of each load whose carrier uses monitoring, which has no pending note and which
// still stands at 'P'. Loads left out by these tests are passed over without a log line.
void ServicosExternosEDoc::enviarXMLViagemMonitoramento()
{
    auto q = abre(banco_, textoRomaneiosMonitoramento());
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        if (q->FieldByName(QStringLiteral("UTILIZA_SISTEMA_MONITORAMENTO"))->AsInteger() != 1
            || q->FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES"))->AsInteger() > 0
            || q->FieldByName(QStringLiteral("STATUS_MONITORAMENTO"))->AsString() != QLatin1String("P"))
            continue;
        const QString romaneio = q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString();
        try {
            log(QString(), preto);
            log(QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: ") + romaneio, preto);
            QString envio, retorno, mensagem;
            // Starts as a failure: only a code above 0 counts as sent, so a call that leaves it
            // untouched is logged in red with whatever message came back.
            int codigo = -1;
            criarMonitoramento()->EnviarViagemMonitoramento(q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat(),
                                                            empresa(), true, envio, retorno, codigo, mensagem);
            if (codigo > 0) {
                log(QStringLiteral("Envio do XML Concluído!"), verde);
                log(mensagem, verde);
            } else {
                log(QStringLiteral("Erro: ") + mensagem, vermelho);
            }
        } catch (const std::exception& e) {
            log(QStringLiteral("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: ") + romaneio
                    + QStringLiteral(". Erro: ") + textoDe(e),
                vermelho);
        }
    }
}

// Cancels trips already at status 'A' or 'M', and only when the load has neither pending nor
// approved notes. With two notes, one cancelled and one still 'I', POSSUI_NOTA_APROVADAS is 1 and
// the trip is kept.
void ServicosExternosEDoc::cancelarViagemMonitoramento()
{
    auto q = abre(banco_, textoRomaneiosMonitoramento());
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        const QString status = q->FieldByName(QStringLiteral("STATUS_MONITORAMENTO"))->AsString();
        if (q->FieldByName(QStringLiteral("UTILIZA_SISTEMA_MONITORAMENTO"))->AsInteger() != 1
            || q->FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES"))->AsInteger() > 0
            || (status != QLatin1String("A") && status != QLatin1String("M"))
            || q->FieldByName(QStringLiteral("POSSUI_NOTA_APROVADAS"))->AsInteger() > 0)
            continue;
        const QString romaneio = q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString();
        try {
            log(QString(), preto);
            log(QStringLiteral("Iniciando o cancelamento da Integração da Viagem..."), preto);
            QString retorno, mensagem;
            int codigo = -1;
            // The trip is identified by the protocol stored on the load, with the load number
            // passed along as text. As in the sending, a result code above 0 means success.
            criarMonitoramento()->CancelarViagemMonitoramento(q->FieldByName(QStringLiteral("PROTOCOLO_ENVIO_MONI"))->AsInteger(),
                                                              romaneio, QString(), empresa(), true, retorno, codigo,
                                                              mensagem);
            if (codigo > 0) {
                log(QStringLiteral("Integração Viagem Cancelada! ") + mensagem, verde);
                log(mensagem, verde);
            } else {
                log(QStringLiteral("Erro: ") + mensagem, vermelho);
            }
        } catch (const std::exception& e) {
            log(QStringLiteral("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: ") + romaneio
                    + QStringLiteral(". Erro: ") + textoDe(e),
                vermelho);
        }
    }
}

// Exports each load that has at least one approved note ('I') of a client with ATIVO_SAFE_TRACE =
// 1. DISTINCT matters here: three such notes on one load would otherwise export it three times.
void ServicosExternosEDoc::enviarXMLSafeTrace()
{
    auto q = abre(banco_, {QStringLiteral("SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO"),
                           QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.PEDIDO P, TALVO_FIN.CLIENTE C"),
                           QStringLiteral(" WHERE NS.ID_NOTA_FISCAL IN ") + QString::fromLatin1(kNotasChave1),
                           QStringLiteral("   AND NS.SITUACAO = 'I'"),
                           QStringLiteral("   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
                           QStringLiteral("   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"),
                           QStringLiteral("   AND NVL(C.ATIVO_SAFE_TRACE, 0) = 1"),
                           QStringLiteral(" ORDER BY NS.SEQUENCIAL_ROMANEIO")});
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        const QString romaneio = q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString();
        try {
            log(QString(), preto);
            log(QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: ") + romaneio, preto);
            // The call's result isn't looked at, so returning without an exception is what counts
            // as success.
            criarSafeTrace()->EnviarIntegracaoSafeTrace(true, empresa(),
                                                        q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat());
            log(QStringLiteral("Envio do XML Concluído!"), verde);
        } catch (const std::exception& e) {
            // the export marks the load pending and mails the contact itself
            if (registrarFalhaSafeTrace)
                log(QStringLiteral("Falha ao enviar o XML da Safe Trace do Romaneio: ") + romaneio + QStringLiteral(". Erro: ")
                        + textoDe(e),
                    vermelho);
        }
    }
}

namespace {

// Runs one procedure of the package for one note and lets a database error through to the caller.
// The routine name becomes part of the SQL text and must therefore be a fixed literal, as it is in
// the callers; the note id is bound. It neither starts nor commits a transaction itself.
void blocoSupplierPay(db::Database* banco, const char* rotina, double idNota)
{
    auto q = abre(banco, {QStringLiteral("BEGIN"),
                          QStringLiteral("  talvo_ven.pkg_supplier_pay.") + QString::fromLatin1(rotina)
                              + QStringLiteral("(p_id_nota_fiscal => :p_id_nota_fiscal);"),
                          QStringLiteral("END;")});
    q->ParamByName(QStringLiteral("p_id_nota_fiscal"))->SetAsFloat(idNota);
    q->ExecSQL();
}

} // namespace

// Checks the listed notes before they are authorised, hence the filter value 0. The first failure
// ends the loop, so the notes after it are not validated.
void ServicosExternosEDoc::supplierPayValidarPreAutorizacoes()
{
    auto q = abre(banco_, textoSupplierPayClientes());
    q->ParamByName(QStringLiteral("FILTRAR_AUTORIZADA"))->SetAsInteger(0);
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        try {
            log(QStringLiteral("Supplier Pay - Validando Pré-Autorizações...") + q->FieldByName(QStringLiteral("DOCUMENTO"))->AsString(),
                preto);
            blocoSupplierPay(banco_, "revalidarpreautorizacao", q->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat());
            log(QString(), preto);
            log(QStringLiteral("Supplier Pay - Pré-Autorizações - Ok"), verde);
        } catch (const std::exception& e) {
            throw std::runtime_error(frame::TraduzMensagem(textoDe(e)).toStdString());
        }
    }
}

// Bills the authorised notes one at a time. The id is read as an integer because
// setarNFeProcessamento takes an int.
void ServicosExternosEDoc::supplierPayEnviarFaturamento()
{
    auto q = abre(banco_, textoSupplierPayClientes());
    q->ParamByName(QStringLiteral("FILTRAR_AUTORIZADA"))->SetAsInteger(1);
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        const int id = q->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger();
        try {
            log(QStringLiteral("Supplier Pay - Enviando Faturamento ...") + q->FieldByName(QStringLiteral("DOCUMENTO"))->AsString(),
                preto);
            blocoSupplierPay(banco_, "enviarfaturamento", id);
            log(QStringLiteral("Supplier Pay - Faturamento OK"), verde);
        } catch (const std::exception& e) {
            const QString texto = frame::TraduzMensagem(textoDe(e));
            // A try of its own, so that a failure while putting the note back is logged and
            // neither hides the billing error nor stops the remaining notes. Its line comes out
            // before the billing error's.
            try {
                if (setarNFeProcessamento)
                    setarNFeProcessamento(id);
            } catch (const std::exception& e2) {
                log(textoDe(e2), vermelho);
            }
            log(texto, vermelho);
        }
    }
}

// Requests the boletos for the same selection as the billing. A failure is only logged: the note
// is not put back to processing and the next one follows.
void ServicosExternosEDoc::supplierPaySolicitarBoletos()
{
    auto q = abre(banco_, textoSupplierPayClientes());
    q->ParamByName(QStringLiteral("FILTRAR_AUTORIZADA"))->SetAsInteger(1);
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        try {
            log(QStringLiteral("Supplier Pay - Solicitando Boletos ...") + q->FieldByName(QStringLiteral("DOCUMENTO"))->AsString(),
                preto);
            blocoSupplierPay(banco_, "solicitarboletos", q->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat());
            log(QStringLiteral("Supplier Pay - Boletos Ok"), verde);
        } catch (const std::exception& e) {
            log(frame::TraduzMensagem(textoDe(e)), vermelho);
        }
    }
}

// Acts only on a note that is cancelled, whose order has a Supplier Pay transaction code and whose
// SUPPLIER_PAY_DATA_CANCELADA is still null. Any other note returns quietly, so callers needn't
// test these conditions first.
void ServicosExternosEDoc::supplierPayCancelarFaturamento(double idNota)
{
    auto q = abre(banco_, {QStringLiteral("SELECT NF.ID_NOTA_FISCAL"),
                           QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL NF, TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.PEDIDO P,"),
                           QStringLiteral("       TALVO_FIN.CLIENTE C"),
                           QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
                           QStringLiteral("   AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"),
                           QStringLiteral("   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
                           QStringLiteral("   AND P.SUPPLIER_CODIGO_TRANSACAO IS NOT NULL"),
                           QStringLiteral("   AND NF.DATA_CANCELAMENTO IS NOT NULL"),
                           QStringLiteral("   AND NF.SUPPLIER_PAY_DATA_CANCELADA IS NULL"),
                           QStringLiteral("   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"),
                           QStringLiteral("   AND NVL(C.FORMA_ANALISE_CREDITO, 0) = 2")});
    q->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsFloat(idNota);
    q->Open();
    if (q->IsEmpty())
        return;
    // Resolved once so that the transaction, the package call and the rollback all run on the same
    // connection.
    db::Database* banco = banco_ ? banco_ : &frame::Data_Base();
    try {
        log(QStringLiteral("Supplier Pay - Solicitando Cancelamento ..."), preto);
        // A transaction that is already open is joined and then committed or rolled back here, so
        // the caller's earlier uncommitted work shares the outcome.
        if (!banco->InTransaction())
            banco->StartTransaction();
        blocoSupplierPay(banco, "cancelarfaturamento", idNota);
        banco->Commit();
        log(QStringLiteral("Supplier Pay - Cancelamento Ok"), verde);
    } catch (const std::exception& e) {
        // The rollback has to come before setarNFeProcessamento, which commits: the other way
        // round, that commit would also keep what the failed cancellation had written.
        if (banco->InTransaction())
            banco->Rollback();
        const QString texto = frame::TraduzMensagem(textoDe(e));
        if (setarNFeProcessamento)
            setarNFeProcessamento(static_cast<int>(idNota));
        throw std::runtime_error(texto.toStdString());
    }
}

} // namespace talvo::edoc
