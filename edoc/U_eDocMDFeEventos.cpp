/*
 * Sends cancellation, closing, driver-inclusion and e-mail requests for chosen MDF-e manifests to
 * the document manager, records what the replies allow in the database, and saves manifest XML to
 * disk. A selection query becomes a list of manifests, a loop handles them one at a time, and each
 * event opens its own row query, builds an encoded form, posts it and has the reply checked before
 * anything is confirmed. The justification typed once is shared by the whole cancellation run. The
 * callbacks handed in by the window are tested before use, so most may be left unset. Event
 * routines work inside the transaction wrapper inherited from the base class.
 */
#include "edoc/U_eDocMDFeEventos.h"

#include "frame/U_DataModule_Library.h"
#include "framework/CodificaURL.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Guard.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace talvo::edoc {

namespace {

const QColor kPreto(0, 0, 0);
const QColor kVerde(0, 128, 0);
const QColor kVermelho(255, 0, 0);
const QString kCR = QStringLiteral("\r");

// An ErroManager gives its own QString text, while other exceptions have what() read as UTF-8 so
// accented messages survive. The test is on the dynamic type, which is why callers can pass a
// plain std::exception reference.
QString textoErro(const std::exception& e)
{
    if (const auto* m = dynamic_cast<const ErroManager*>(&e))
        return m->texto();
    return QString::fromUtf8(e.what());
}

// A column that is absent and a column that is NULL both come back as an empty string. The request
// bodies are filled through this, so a value missing from the row travels as an empty field and
// raises no error here.
QString campo(const db::Query* q, const char* nome)
{
    db::Field* f = q->FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// One manifest's row, opened by the constructor and closed with the object. The lambdas below read
// its fields by reference, so it has to be declared outside them or, as in the driver inclusion,
// at the top of the same lambda that reads it.
struct Consulta {
    db::Query q;
    Consulta(db::Database* banco, const QStringList& sql, double idMdfe)
    {
        // The statement is set before its parameter is looked up by name, and it must contain
        // :ID_MDFE. The id is bound as a float, the type the manifests' ids have throughout the
        // event methods.
        q.SetDatabase(banco);
        q.SQL().setLines(sql);
        q.ParamByName(QStringLiteral("ID_MDFE"))->SetAsFloat(idMdfe);
        q.Open();
    }
};

QString c(const QString& v)
{
    return framework::CodificaURL(v);
}

} // namespace

// Without a database both the base class and the status writers fall back to the application's
// own, so they work on the same connection. Inside the initialisers "banco" is the pointer
// parameter, which hides the member of the same name.
MDFeEventosManager::MDFeEventosManager(ManagerEdoc& manager, db::Database* banco)
    : EventosMDFe(banco ? banco : &frame::Data_Base())
    , banco(banco ? banco : &frame::Data_Base())
    , manager_(manager)
{
}

// Copies the selection into a vector before any work starts, so the loops over it do not depend on
// the query's cursor while other statements and requests run.
std::vector<nativo::MDFeSelecionado> MDFeEventosManager::chosen(db::Query* selecao) const
{
    return nativo::mdfesDaSelecao(selecao);
}


// ---------------------------------------------------------------- request bodies

// The typed justification, names and keys are encoded: an "&" or "=" in them must not add
// or override a field of the event.
CamposForm MDFeEventosManager::corpoCancelamento(const QString& chave, const QString& justificativa, const QString& dhEvento)
{
    return {{QStringLiteral("ChaveNota"), c(chave)}, {QStringLiteral("Justificativa"), c(justificativa)},
            {QStringLiteral("DHEvento"), c(dhEvento)}};
}

// The event sequence is fixed at "1", so this body describes a first closing event. Values that
// come from the row or the user pass through c(), the constants do not need it.
CamposForm MDFeEventosManager::corpoEncerramento(const QString& chave, const QString& dhEvento, const QString& protocolo,
                                                 const QString& dataEncerramento, const QString& uf, const QString& municipio)
{
    return {{QStringLiteral("ChaveNota"), c(chave)},
            {QStringLiteral("DHEvento"), c(dhEvento)},
            {QStringLiteral("NumProtocolo"), c(protocolo)},
            {QStringLiteral("SequenciaEvento"), QStringLiteral("1")},
            {QStringLiteral("DataEncerramento"), c(dataEncerramento)},
            {QStringLiteral("CodUfEncerramento"), c(uf)},
            {QStringLiteral("CodMunicipioEncerramento"), c(municipio)}};
}

CamposForm MDFeEventosManager::corpoInclusaoCondutor(const QString& chave, const QString& dhEvento, const QString& protocolo,
                                                     const QString& nome, const QString& cpf)
{
    return {{QStringLiteral("ChaveNota"), c(chave)},
            {QStringLiteral("DHEvento"), c(dhEvento)},
            {QStringLiteral("NumProtocolo"), c(protocolo)},
            {QStringLiteral("SequenciaEvento"), QStringLiteral("1")},
            {QStringLiteral("Documento"), QStringLiteral("ICO")},
            {QStringLiteral("NomeCondutor"), c(nome)},
            {QStringLiteral("CPFCondutor"), c(cpf)}};
}

// No copy nor blind copy: their pairs are left out because they are empty.
QStringList MDFeEventosManager::corpoEmail(const QString& endereco, const QString& chave)
{
    // Unlike the form bodies, the values stay as they are here, because the post encodes these
    // lines as one text; encoding them here too would do it twice.
    return {QStringLiteral("EmailDestinatario=") + endereco, QStringLiteral("ChaveNota=") + chave,
            QStringLiteral("Assunto=Envio de Manifesto Eletrônico de Documentos Fiscais"),
            QStringLiteral("Texto=Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais"),
            QStringLiteral("AnexaPDF=1")};
}

// ---------------------------------------------------------------- cancellation

bool MDFeEventosManager::verificaSelecaoCancelamentoMDFe(db::Query* selecao)
{
    return passaVerificacao(nativo::recusaCancelamentoMDFe(chosen(selecao)));
}

// The justification is asked for once and then used for each manifest in the list. The service
// status is also consulted once, ahead of the loop. The ticks are restored at the end, a step that
// an exception leaving the loop would skip.
void MDFeEventosManager::gerenciaCancelamentoMDFe(db::Query* selecao)
{
    justificativa.clear();
    // An unset dialog counts as a refusal, so no manifest can be cancelled without a confirmed
    // justification.
    if (!dialogoCancelamento || !dialogoCancelamento(justificativa))
        return;
    if (statusServico)
        statusServico();
    for (const nativo::MDFeSelecionado& m : chosen(selecao))
        cancelarMDFe(m.id_mdfe);
    if (reselecionar)
        reselecionar(selecao);
}

// Cancels one manifest in a fixed order: check that its status allows it, mark it as in
// processing, post the event, check the reply, write the cancelled row, confirm the transaction.
void MDFeEventosManager::cancelarMDFe(double idMdfe)
{
    Consulta q(db_, nativo::sqlCancelamentoMDFe(false), idMdfe);
    if (!autorizadaPara(q.q, QStringLiteral("cancelar")))
        return;
    // In processing before the request, committed at once: a lost reply is resolved later.
    banco.setarMDFeProcessamento(idMdfe);
    // Emptied for each manifest, so a request that fails before a reply arrives does not leave the
    // message of the manifest before it.
    mensagemCancelamento.clear();
    emTransacao(QStringLiteral("Configurando Cancelamento..."), QString(), [&] {
        const CamposForm corpo =
            corpoCancelamento(campo(&q.q, "CHAVE_ACESSO"), justificativa, campo(&q.q, "DATA_HORA_EVENTO"));
        log(QStringLiteral("Carregando dados Cancelamento..."));
        log(QStringLiteral("Recebendo Retorno..."));
        // Each step can leave by exception. validaException examines the reply as a whole, then
        // the reply reader demands code 135 and writes the row, and only after both is the
        // transaction confirmed, so a refused event never reaches that confirmation.
        const QString resposta = manager_.postForm(QStringLiteral("/ManagerAPIWeb/mdfe/cancela"), corpo);
        manager_.validaException(resposta);
        validaRetornoCancelamentoMDFe(resposta, idMdfe);
        confirmarTransacao();
    });
}

// Splits the reply into protocol, status code and message. With "|" as delimiter,
// "941|135|Evento|ok" gives protocol "941", code "135" and message "Evento|ok": the last section
// has no end index, so delimiters inside the message are kept.
QString MDFeEventosManager::validaRetornoCancelamentoMDFe(const QString& retorno, double idMdfe)
{
    const QString d = manager_.delimitador;
    const QString protocolo = retorno.section(d, 0, 0);
    const QString codigo = retorno.section(d, 1, 1);
    const QString mensagem = retorno.section(d, 2);
    // Stored before the code is tested, so the server's text is available after a refusal as well.
    mensagemCancelamento = mensagem;
    if (codigo != QLatin1String("135"))
        throw ErroManager(mensagem);
    // No commit of its own: the cancellation's transaction takes it.
    db::Query u;
    u.SetDatabase(db_);
    // Protocol, justification, user and status change in a single update, so a row in status 'C'
    // set here carries its protocol. TRIM(USER) is the user of the database session, not a name
    // passed by the window.
    u.SQL().setLines({QStringLiteral("BEGIN"),
                      QStringLiteral("  UPDATE TALVO_FIS.MDFE"),
                      QStringLiteral("     SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO,"),
                      QStringLiteral("         JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA,"),
                      QStringLiteral("         USUARIO_CANCELAMENTO = TRIM(USER),"),
                      QStringLiteral("         SITUACAO_MDFE = 'C'"),
                      QStringLiteral("   WHERE ID_MDFE = :ID_MDFE;"),
                      QStringLiteral("END;")});
    u.ParamByName(QStringLiteral("PROTOCOLO"))->SetAsString(protocolo);
    // The text as typed goes to the row; the encoded form exists only in the request body.
    u.ParamByName(QStringLiteral("JUSTIFICATIVA"))->SetAsString(justificativa);
    u.ParamByName(QStringLiteral("ID_MDFE"))->SetAsFloat(idMdfe);
    u.ExecSQL();
    log(QString(), kVerde);
    log(mensagem, kVerde);
    return codigo;
}

// ---------------------------------------------------------------- closing

void MDFeEventosManager::encerrarFacade()
{
    // Both steps are lambdas, so the selection is asked for when each one runs and reflects the
    // ticks of that moment. Without selecionarMDFe they receive a null query.
    encerrarSelecao(
        false, [this] { gerenciaEncerramentoMDFe(selecionarMDFe ? selecionarMDFe() : nullptr); },
        [this] {
            if (reselecionar)
                reselecionar(selecionarMDFe ? selecionarMDFe() : nullptr);
        });
}

// The status is consulted once for the run, then the manifests are closed one after another, each
// in a transaction of its own, and the ticks are restored last.
void MDFeEventosManager::gerenciaEncerramentoMDFe(db::Query* selecao)
{
    if (statusServico)
        statusServico();
    for (const nativo::MDFeSelecionado& m : chosen(selecao))
        encerrarMDFe(m.id_mdfe);
    if (reselecionar)
        reselecionar(selecao);
}

// Closes one manifest with the event, then consults it to learn its new status. A manifest whose
// status does not allow closing is left before any request is made.
void MDFeEventosManager::encerrarMDFe(double idMdfe)
{
    Consulta q(db_, nativo::sqlEncerramentoMDFe(false), idMdfe);
    if (!autorizadaPara(q.q, QStringLiteral("encerrar")))
        return;
    emTransacao(QStringLiteral("Configurando Encerramento..."), QStringLiteral("Ocorreu um erro durante o Encerramento da MDFe."), [&] {
        const QString chave = campo(&q.q, "CHAVE_ACESSO");
        // The place of closing is the emitter's own state and city, taken from the same row as the
        // key and the authorisation protocol.
        const CamposForm corpo = corpoEncerramento(chave, campo(&q.q, "DATA_HORA_EVENTO"), campo(&q.q, "NUMERO_PROTOCOLO"),
                                                   campo(&q.q, "DATA_ENCERRAMENTO_MDFE"), campo(&q.q, "EMITENTE_UF_CODIGO_IBGE"),
                                                   campo(&q.q, "EMITENTE_MUNICIPIO_CODIGO"));
        log(QStringLiteral("Carregando dados Encerramento..."));
        log(QStringLiteral("Recebendo Retorno..."));
        const QString resposta = manager_.postForm(QStringLiteral("/ManagerAPIWeb/mdfe/encerra"), corpo);
        manager_.validaException(resposta);
        log(resposta, kVermelho);
        log(QStringLiteral("Processando retorno..."));
        // Confirmed before the consult, so an error in the consult or in the status writing comes
        // after the event's transaction has already been confirmed.
        confirmarTransacao();
        // The row follows the consult after the event, not the event's own reply.
        if (!consultar)
            throw ErroManager(QStringLiteral("Consulta do MDFe não disponível"));
        // The consult receives both key and row id, while the status writer below gets only the
        // result, so everything it needs must come in what the consult returns.
        const TRetornoManager resultado = consultar(chave, idMdfe);
        banco.setarMDFeEncerrada(resultado);
        if (exibirResultado)
            exibirResultado(resultado);
    });
}

// ---------------------------------------------------------------- driver and observations

QString MDFeEventosManager::sqlPesquisaCondutor()
{
    return nativo::MDFeNativo::sqlPesquisaCondutor();
}

// Stores the driver with the manifest from the current row of the query. A null, closed or empty
// query writes nothing and raises nothing.
void MDFeEventosManager::gravarCondutorMDFe(db::Query* condutor, double idMdfe)
{
    if (!condutor || !condutor->Active() || condutor->IsEmpty())
        return;
    banco.gravarCondutorMDFe(idMdfe, condutor->FieldByName(QStringLiteral("ID_ENTIDADE"))->AsFloat(), campo(condutor, "NOME"),
                             campo(condutor, "CPF_CNPJ"));
}

// Searches for one driver, reads that driver's data once, and sends an inclusion event for each
// chosen manifest.
void MDFeEventosManager::inserirCondutorMDFe()
{
    const QVariant codigo = pesquisarCondutor ? pesquisarCondutor(sqlPesquisaCondutor()) : QVariant();
    // A cancelled search gives a null value, and an unset search callback gives an invalid one;
    // both end here without a log line.
    if (codigo.isNull() || !codigo.isValid())
        return;
    // Q_DadosCondutorMDFe
    db::Query dados;
    dados.SetDatabase(db_);
    dados.SQL().setLines(nativo::sqlDadosCondutorMDFe());
    dados.ParamByName(QStringLiteral("CODIGO"))->SetAsFloat(codigo.toDouble());
    dados.Open();
    log(QStringLiteral("Configurando a Inserção do Condutor..."));
    if (dados.IsEmpty()) {
        log(QStringLiteral("Condutor ") + codigo.toString() + QStringLiteral("não localizado..."), kVermelho);
        return;
    }
    for (const nativo::MDFeSelecionado& m : chosen(selecionarMDFe ? selecionarMDFe() : nullptr)) {
        // A manifest that does not permit the inclusion ends the whole run, not just its own turn.
        // With three chosen and the second refused, the first has already been sent and the third
        // is not tried.
        if (!condutorPermitido(m))
            return;
        incluirCondutor([&] {
            // The event is stamped now, with the zone the schema needs; the protocol is the authorisation's.
            Consulta q(db_, nativo::sqlEncerramentoMDFe(false), m.id_mdfe);
            const CamposForm corpo = corpoInclusaoCondutor(campo(&q.q, "CHAVE_ACESSO"), campo(&q.q, "DATA_HORA_EVENTO"),
                                                           campo(&q.q, "NUMERO_PROTOCOLO"), campo(&dados, "NOME"),
                                                           campo(&dados, "CPF_CNPJ"));
            log(QStringLiteral("Carregando dados Condutor..."));
            log(QStringLiteral("Recebendo Retorno..."));
            // The driver is recorded only after the reply has passed validaException and before
            // the transaction is confirmed, so a rejected event leaves no driver row behind it.
            const QString resposta = manager_.postForm(QStringLiteral("/ManagerAPIWeb/mdfe/inccond"), corpo);
            manager_.validaException(resposta);
            gravarCondutorMDFe(&dados, m.id_mdfe);
            confirmarTransacao();
        });
    }
}

bool MDFeEventosManager::verificaSelecaoObservacaoMDFe(db::Query* selecao)
{
    return passaVerificacao(nativo::recusaObservacaoMDFe(chosen(selecao)));
}

// ---------------------------------------------------------------- e-mail and export

bool MDFeEventosManager::verificaSelecaoReenviarEmailMDFe(db::Query* selecao)
{
    const auto s = chosen(selecao);
    const QString fora = nativo::numerosForaMDFe(s, [](const nativo::MDFeSelecionado& m) {
        return m.situacao_mdfe != QLatin1String("A") && m.situacao_mdfe != QLatin1String("C");
    });
    if (!fora.isEmpty()) {
        if (aviso)
            aviso(QStringLiteral("Para a(s) mdfe(s) ") + fora
                  + QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes "
                                   "Autorizadas ou Canceladas! "));
        return false;
    }
    if (s.empty()) {
        if (aviso)
            aviso(QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! "));
        return false;
    }
    return true;
}

void MDFeEventosManager::gerenciaReenvioEmailsMDFe(db::Query* selecao)
{
    for (const nativo::MDFeSelecionado& m : chosen(selecao))
        reenviarEmailMDFe(m.chave_acesso, m.id_mdfe, m.numero_mdfe);
}

// Sends one manifest's e-mail to each billing address found. Errors are logged here and not passed
// on, so the caller's loop goes on to the next manifest.
void MDFeEventosManager::reenviarEmailMDFe(const QString& chave, int idMdfe, const QString& numero)
{
    try {
        log(QStringLiteral("Configurando envio de email..."));
        log(QStringLiteral("Carregando parâmetros..."));
        // Q_MDFeEmail: the billing addresses of the CT-e's and notes' recipients, of the
        // documents with neither, and of the emitter.
        db::Query q;
        q.SetDatabase(db_);
        // An address reached by several routes, say as recipient of two notes and as emitter,
        // appears once and gets one message. The same :ID_MDFE is used in all four branches and is
        // bound once by name.
        q.SQL().setLines({
            QStringLiteral("SELECT DISTINCT EM.EMAIL FROM TALVO_VEN.ENTIDADE_EMAIL EM"),
            QStringLiteral(" WHERE EM.TIPO_MAIL = 'FA'"),
            QStringLiteral("   AND EM.ID_ENTIDADE IN ("),
            QStringLiteral("       SELECT C.DESTINATARIO_ID_ENTIDADE FROM TALVO_FIS.MDFE_DOCUMENTO D, TALVO_FIS.CTE C"),
            QStringLiteral("        WHERE C.ID_CTE = D.ID_CTE AND D.ID_MDFE = :ID_MDFE"),
            QStringLiteral("       UNION"),
            QStringLiteral("       SELECT N.ID_ENTIDADE_DEST FROM TALVO_FIS.MDFE_DOCUMENTO D, TALVO_NFE.NOTA_FISCAL N"),
            QStringLiteral("        WHERE N.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL AND D.ID_MDFE = :ID_MDFE"),
            QStringLiteral("       UNION"),
            QStringLiteral("       SELECT D.DESTINATARIO_ID_ENTIDADE FROM TALVO_FIS.MDFE_DOCUMENTO D"),
            QStringLiteral("        WHERE D.ID_CTE IS NULL AND D.ID_NOTA_FISCAL IS NULL AND D.ID_MDFE = :ID_MDFE"),
            QStringLiteral("       UNION"),
            QStringLiteral("       SELECT M.EMITENTE_ID_ENTIDADE FROM TALVO_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE)"),
            QStringLiteral(" ORDER BY EM.EMAIL"),
        });
        q.ParamByName(QStringLiteral("ID_MDFE"))->SetAsInteger(idMdfe);
        q.Open();
        // No address found means no request and no error. A failure at the third address leaves
        // the first two sent and skips the rest of this manifest.
        for (q.First(); !q.Eof(); q.Next()) {
            const QString endereco = campo(&q, "EMAIL");
            log(QStringLiteral("Enviando email..."));
            const QString resposta = manager_.postBlob(QStringLiteral("/ManagerAPIWeb/mdfe/email"), corpoEmail(endereco, chave));
            log(QStringLiteral("Recuperando retorno..."));
            manager_.validaException(resposta);
            log(resposta + QStringLiteral("! MDFe: ") + numero + QStringLiteral(" ! Destinatário :") + endereco, kVerde);
        }
    } catch (const ui::SilentAbort&) {
        // Caught ahead of the general handler so that a silent abort reaches the caller without
        // being logged as an error.
        throw;
    } catch (const std::exception& e) {
        if (habilitarBotoes)
            habilitarBotoes(true);
        log(textoErro(e), kVermelho);
    }
}

bool MDFeEventosManager::verificaSelecaoExportaXMLMDFe(db::Query* selecao)
{
    return passaVerificacao(nativo::recusaExportaXMLMDFe(chosen(selecao)));
}

// Fetches one manifest's XML and writes it as the access key plus ".xml" in the given folder.
// Unlike the e-mail, a failure is shown and then raised again, so the caller can stop.
void MDFeEventosManager::exportarXMLMDFe(const QString& chave, const QString& pasta)
{
    try {
        log(QStringLiteral("Recuperando XML"));
        const QString resposta = manager_.get(QStringLiteral("/ManagerAPIWeb/mdfe/xml?ChaveNota=") + c(chave));
        // Line ends are made uniform. "\r\n" comes first in the pattern so that a pair counts as
        // one break: "a\nb\n" splits into "a", "b" and an empty tail, the tail is dropped, and the
        // file ends up as "a\r\nb\r\n".
        QStringList linhas = resposta.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        if (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast();
        const QString xml = linhas.join(QStringLiteral("\r\n"));
        // Checked before the file is opened, because opening truncates: an error reply must not
        // wipe an XML exported earlier under the same key.
        manager_.validaException(xml);
        QFile f(QDir(pasta).filePath(chave + QStringLiteral(".xml")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ErroManager(QStringLiteral("Não foi possível gravar o arquivo ") + f.fileName());
        f.write(xml.toUtf8());
        f.write("\r\n");
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("Problemas ao exportar XML!") + kCR + textoErro(e);
        if (erro)
            erro(texto);
        if (habilitarBotoes)
            habilitarBotoes(true);
        // The wrapped text is thrown as a new ErroManager, so the caller sees the same message the
        // error box showed.
        throw ErroManager(texto);
    }
}

} // namespace talvo::edoc
