/*
 * Sends MDF-e manifests to the manager service over HTTP, reads its delimited replies and carries
 * the resulting situation into the database. Free functions at the top turn reply text into
 * values, and FluxoMDFe drives the two workflows, sending a batch and resolving single manifests.
 * Both end in aplicarRetornoMDFe, which stores the XML and then the situation, and in
 * exibirResultadoMDFe, which logs a coloured line. The window is reached only through optional
 * callbacks such as exibirLog and reselecionar, while gerarTX2MDFe must be set before a batch is
 * built. The chosen emission form in forma steers validation, the generated text and the reading
 * of replies.
 */
#include "edoc/U_eDocMDFe.h"

#include "edoc/U_eDocServicos.h"
#include "frame/U_DataModule_Library.h"
#include "framework/CodificaURL.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Guard.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace talvo::edoc {

namespace {

const QString kCR = QStringLiteral("\r");
const QColor kPreto(0, 0, 0);
const QColor kVerde(0, 128, 0);
const QColor kVermelho(255, 0, 0);

// ErroManager keeps its message as a QString, so that is taken directly; other exceptions only
// offer bytes, which are read as UTF-8.
QString textoErro(const std::exception& e)
{
    if (const auto* m = dynamic_cast<const ErroManager*>(&e))
        return m->texto();
    return QString::fromUtf8(e.what());
}

// A null database means the application's shared connection, so FluxoMDFe can be constructed
// without one and its statements still run.
db::Database* base(db::Database* b)
{
    return b ? b : &frame::Data_Base();
}

// One statement with its connection and text already set. Callers bind parameters through p and
// then open or execute q; the query lives only as long as this object, so results must be copied
// out before it goes.
struct Comando {
    db::Query q;
    Comando(db::Database* banco, const QStringList& sql)
    {
        q.SetDatabase(base(banco));
        q.SQL().setLines(sql);
    }
    db::Param* p(const char* nome) { return q.ParamByName(QString::fromLatin1(nome)); }
};

// At most 1800 characters of a reply go into an audit row.
QString paraAuditoria(const QString& texto)
{
    return texto.left(1800).trimmed();
}

} // namespace

// ---------------------------------------------------------------- readers

TFormaEmissao formaEmissaoMDFe(int item)
{
    // Item 1 is contingency and any other index, including -1 for no choice, falls back to normal
    // emission.
    if (item == 1)
        return {2, QStringLiteral("CONTINGENCIA"), {}};
    return {1, QStringLiteral("NORMAL"), {}};
}

// Each step cuts the reply after a marker and goes on with the rest, so the markers must be looked
// up in the order AMBIENTE, MODOATUAL, NORMAL.
StatusServicoMDFe lerStatusServicoMDFe(const QString& retorno)
{
    StatusServicoMDFe st;
    QString s = textoDepois(retorno, QStringLiteral("AMBIENTE="));
    st.ambiente = textoLimpo(textoAte(s, QStringLiteral("MODOATUAL")));
    s = textoDepois(s, QStringLiteral("MODOATUAL="));
    // The mode is cut by length: 6 characters for Normal, 12 for CONTINGENCIA. A rest starting
    // with "Normal" gives item 0, while "NORMAL" passes this test but gives item 1, because the
    // comparison below respects case.
    st.modo = (s.left(10).toUpper().contains(QStringLiteral("NORMAL")) ? s.left(6) : s.left(12)).trimmed();
    // only the manager's own spelling counts as normal
    st.itemModo = st.modo == QLatin1String("Normal") ? 0 : 1;
    s = textoDepois(s, QStringLiteral("NORMAL="), 4);
    st.sefaz = textoLimpo(textoAte(s, QStringLiteral("[Estatística]")));
    return st;
}

// Chooses the text and colour of a result line. The long form adds the return code before the
// description.
QPair<QString, QColor> linhaResultadoMDFe(const TRetornoManager& r)
{
    const QString curta = QStringLiteral("MDFe: ") + r.numero_documento + QStringLiteral(" : Resultado: ") + r.descricaoRetorno;
    const QString longa = QStringLiteral("MDFe: ") + r.numero_documento + QStringLiteral(" : Resultado: ")
        + r.codigoRetorno.trimmed() + QStringLiteral("  ") + r.descricaoRetorno;
    const QString& s = r.situacao;
    // This test must come before the next one, which also accepts P. A manifest in contingency is
    // P yet counts as a success: with number 12 it gives "MDFe: 12 : Resultado: MDFe emitido em
    // Contingência" in green, where a plain P gives the long line in red.
    if ((s == QLatin1String("P") && r.descricaoFormaEmissao == QLatin1String("CONTINGENCIA")) || s == QLatin1String("C"))
        return {curta, kVerde};
    if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G"))
        return {longa, kVermelho};
    if (s == QLatin1String("A") || s == QLatin1String("E"))
        return {longa, kVerde};
    return {longa, kPreto};
}

// Takes the access key from one line of the send reply. In an ordinary line the key is the second
// field: with ";" as delimiter, "77;ABC;ok" first becomes "ABC;ok" and then "ABC".
QString chaveLinhaEnvioMDFe(const QString& linha, const QString& delimitador)
{
    QString resto = linha;
    if (!resto.contains(QStringLiteral("999")) && !resto.toUpper().contains(QStringLiteral("CONTINGÊNCIA"))) {
        const int p = resto.indexOf(delimitador);
        // A line with no delimiter at all yields an empty key, and montarEnviarLoteMDFe skips it
        // without a consult.
        resto = p < 0 ? QString() : resto.mid(p + delimitador.size());
    }
    const int p = resto.indexOf(delimitador);
    return p < 0 ? resto : resto.left(p);
}

// Brings a line of the send's consult into the column order of caminhoConsultaMDFe, so that one
// reader serves both. For example "1;K;m;A" becomes "1;K;;m;A".
QString linhaEnvioComoConsulta(const QString& linha, const QString& delimitador)
{
    // nprotenvio, chave, motivo, situacao, envemail, email, dtCancelamento, dtAutorizacao,
    // nmdf, serie, nprotcanc, dtEncerramento, nprotenc, nlote: an empty cstat goes third
    QStringList campos = linha.split(delimitador);
    // The bound keeps the insert inside the list when a line has fewer than two fields.
    campos.insert(std::min<qsizetype>(2, campos.size()), QString());
    // The send's consult asks for 14 fields, so the inserted one makes 15. Cutting back to 14
    // drops nlote, which the other consult does not have.
    if (campos.size() > 14)
        campos = campos.mid(0, 14);
    return campos.join(delimitador);
}

QString extrairXmlCancelamentoMDFe(const QString& retorno)
{
    const QString texto = retorno.mid(9);
    // The text is cut right after the first closing tag found, so anything the manager appends
    // behind the document is left out. With neither tag present the result is empty.
    for (const QString& fecho : {QStringLiteral("</procCancMDFe>"), QStringLiteral("</procEventoMDFe>")}) {
        const int p = texto.indexOf(fecho);
        if (p >= 0)
            return texto.left(p + fecho.size());
    }
    return {};
}

QString caminhoConsultaMDFe(const QString& chave)
{
    return QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,"
                          "dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,dtencerramento,nprotenc&Filtro=chave=")
        + framework::CodificaURL(chave);
}

// The field list and its order are a contract with linhaEnvioComoConsulta, which works by
// position. Adding, removing or moving a field here means changing that function too.
QString caminhoConsultaEnvioMDFe(const QString& chave)
{
    return QStringLiteral("/ManagerAPIWeb/mdfe/consulta?Campos=nprotenvio,chave,motivo,situacao,envemail,email,dtCancelamento,"
                          "dtAutorizacao,nmdf,serie,nprotcanc,dtEncerramento,nprotenc,nlote&Filtro=chave=")
        + framework::CodificaURL(chave);
}

// ---------------------------------------------------------------- workflow

FluxoMDFe::FluxoMDFe(ManagerEdoc& manager, db::Database* banco)
    : banco(banco)
    , manager_(manager)
    , db_(banco)
{
}

void FluxoMDFe::log(const QString& texto, const QColor& cor)
{
    if (exibirLog)
        exibirLog(texto, cor);
}

void FluxoMDFe::aviso(const QString& texto)
{
    if (avisar)
        avisar(texto);
}

// Asks the database for the readable name of a situation code and returns the code itself when no
// row comes back. The reply reader receives this as a callback, so reading a reply can cost a
// query.
QString FluxoMDFe::descricaoSituacao(const QString& situacao)
{
    Comando c(db_, {QStringLiteral("SELECT SUBSTR(TALVO_NFE.DESCRICAO_SITUACAO(:S, 'NF'), 1, 100) DESCRICAO FROM DUAL")});
    c.p("S")->SetAsString(situacao);
    c.q.Open();
    return c.q.Eof() ? situacao : c.q.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
}

// Runs the same check as enviarMDFe but drops its message and returns just the number the check
// fills in; it stays empty when the check sets none.
QString FluxoMDFe::mdfeComNotasPendentes(const std::vector<MDFeSelecionado>& selecao)
{
    QString numero;
    nativo::recusaNotasPendentesMDFe(db_, selecao, &numero);
    return numero;
}

void FluxoMDFe::enviarMDFe(const std::vector<MDFeSelecionado>& selecao)
{
    const QString recusa = nativo::recusaNotasPendentesMDFe(db_, selecao);
    if (!recusa.isEmpty()) {
        aviso(recusa);
        // The abort is raised before the try block, so it goes straight to the caller with no
        // reselection and no log line, the user having already seen the refusal.
        ui::Abort();
    }
    try {
        if (!validarSelecaoMDFe(selecao, QStringLiteral("E")))
            return;
        if (!selecao.empty() && consultarStatusServico)
            consultarStatusServico();
        if (limparLog)
            limparLog();
        montarEnviarLoteMDFe(selecao);
        log(QString());
        if (reselecionar)
            reselecionar(selecao);
    } catch (const ui::SilentAbort&) {
        // Must stay ahead of the general handler so that a silent abort raised inside the send
        // reaches the caller and is not logged in red as an error.
        throw;
    } catch (const std::exception& e) {
        // The failed send may already have changed rows, as manifests are marked as processing
        // before the post, so the selection is reloaded here as well. The error ends in the log: a
        // caller cannot tell failure from success by this method returning.
        if (reselecionar)
            reselecionar(selecao);
        log(textoErro(e), kVermelho);
    }
}

bool FluxoMDFe::validarSelecaoMDFe(const std::vector<MDFeSelecionado>& selecao, const QString& operacao)
{
    // The last argument is true only for form 2 with a blank motive, so contingency without a
    // reason is reported along with the other refusals. All of them are shown, not just the first.
    const QStringList recusas = nativo::recusasSelecaoMDFe(db_, selecao.empty(), operacao,
                                                           forma.codigo == 2 && motivoContingencia.trimmed().isEmpty());
    for (const QString& r : recusas)
        aviso(r);
    return recusas.isEmpty();
}

double FluxoMDFe::gerarMDFeNumeroLote()
{
    return banco.proximoLoteMDFe();
}

void FluxoMDFe::setarFormaEmissaoMDFe(TMDFe& mdfe, qint16 codigo, const QString& motivo)
{
    // The native writer keeps the date and motive of form 2, the page's contingency.
    banco.setarFormaEmissaoMDFe(mdfe, codigo, motivo);
    // The description follows the form chosen in the workflow, not the codigo argument.
    mdfe.descricaoFormaEmissao = forma.descricao;
}

// Marks and writes each manifest, posts them all as one lot, then consults each returned key and
// applies what it finds. The result is the last reply read, or a default one if none matched, so
// it does not stand for the whole batch.
TRetornoManager FluxoMDFe::montarEnviarLoteMDFe(const std::vector<MDFeSelecionado>& selecao)
{
    // Checked before a lot number is taken or a row is touched, so this refusal leaves the
    // database as it was.
    if (consultaNumeroAutomatico(manager_, QStringLiteral("MDFE")) == QLatin1String("1"))
        throw ErroManager(QStringLiteral("Atenção! Operação não permitida!") + kCR
                          + QStringLiteral("    O ducumento MDF-e está com numeração") + kCR
                          + QStringLiteral("      automática ativa no ManagerEdoc."));
    if (!gerarTX2MDFe)
        throw ErroManager(QStringLiteral("O texto TX2 do MDFe não pôde ser gerado."));
    log(QStringLiteral("Montando lote de envio MDFe..."));
    const double lote = gerarMDFeNumeroLote();
    QStringList texto{QStringLiteral("Formato=tx2")};
    // the key of each manifest as its text names it (the row's when the text has none)
    QMap<QString, const MDFeSelecionado*> porChave;
    TMDFe mdfe;
    for (const MDFeSelecionado& m : selecao) {
        mdfe = TMDFe();
        mdfe.id_mdfe = m.id_mdfe;
        setarFormaEmissaoMDFe(mdfe, forma.codigo, motivoContingencia);
        setarSituacaoMDFeProcessamento(m.id_mdfe);
        gerarTX2MDFe(mdfe, lote);
        texto << mdfe.MDFe;
        // The map stores pointers into selecao, which is valid because the caller's vector is
        // neither changed nor released while this method runs.
        porChave.insert(mdfe.chave_acesso.isEmpty() ? m.chave_acesso : mdfe.chave_acesso, &m);
        log(QStringLiteral("MDFe ") + QString::number(m.numero_mdfe.toLongLong()) + QStringLiteral(" adicionado ao lote."));
    }
    const QString ultimo = selecao.empty() ? QString() : selecao.back().numero_mdfe;
    log(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"));
    const QString retorno = manager_.postForm(QStringLiteral("/ManagerAPIWeb/mdfe/envia"),
                                              {{QStringLiteral("arquivo"), framework::CodificaURL(texto.join(QStringLiteral("\r\n")))}});
    // The reply is audited before it is validated, so a refusal that makes validaException throw
    // still leaves its row.
    Registra_Log_Retorno(QStringLiteral("F_eDoc"), QStringLiteral("insert"),
                         QStringLiteral("Retorno MDFE - ") + ultimo + QStringLiteral(" - ") + paraAuditoria(retorno), db_);
    manager_.validaException(retorno);
    QStringList consultas;
    for (const QString& linha : retorno.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        const QString chave = chaveLinhaEnvioMDFe(linha, manager_.delimitador);
        if (chave.trimmed().isEmpty())
            continue;
        consultas << manager_.get(caminhoConsultaEnvioMDFe(chave.trimmed()))
                         .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
        Registra_Log_Retorno(QStringLiteral("F_eDoc"), QStringLiteral("insert"),
                             QStringLiteral("Consulta MDFE - ") + ultimo + QStringLiteral(" - ")
                                 + paraAuditoria(consultas.join(QStringLiteral("\r\n"))),
                             db_);
    }
    TRetornoManager r;
    for (const QString& linha : consultas) {
        const MDFeSelecionado* m = nullptr;
        try {
            const QString chave = linha.section(manager_.delimitador, 1, 1);
            m = porChave.value(chave);
            // A consulted line whose key belongs to no manifest of this batch is ignored.
            if (!m)
                continue;
            // the send's consult names its fields without cstat: read them where they stand
            r = lerRetornoDocumento(m->id_mdfe, chave, linhaEnvioComoConsulta(linha, manager_.delimitador),
                                    forma.descricao, false);
            // With false, situation D stores the XML but neither reopens the manifest for typing
            // nor discards it in the manager; only the resolve path does that.
            aplicarRetornoMDFe(r, false);
            exibirResultadoMDFe(r);
        } catch (const std::exception& e) {
            // A failure concerns one manifest: its emission form is put back to 1 and the loop
            // goes on. The inner handler swallows a failure of that reset so the original error is
            // still the one logged.
            try {
                TMDFe normal;
                normal.id_mdfe = m->id_mdfe;
                setarFormaEmissaoMDFe(normal, 1, QString());
            } catch (const std::exception&) {
            }
            log(textoErro(e), kVermelho);
        }
    }
    return r;
}

// With reconsultar the data comes from a fresh consult and linha only feeds the contingency test
// below; otherwise linha itself is parsed.
TRetornoManager FluxoMDFe::lerRetornoDocumento(double id, const QString& chave, const QString& linha,
                                               const QString& formaDescricao, bool reconsultar)
{
    TRetornoManager r;
    try {
        if (reconsultar)
            r = consultarMDFe(chave, id);
        else
            lerRetornoConsulta(linha, r, id, manager_.delimitador, AbaEdoc::MDFe,
                               [this](const QString& s) { return descricaoSituacao(s); });
        r.id_documento = id;
        // A contingency manifest that the manager has merely registered is rewritten as code 999,
        // situation P. aplicarRetornoMDFe then keeps it in processing and linhaResultadoMDFe shows
        // it in green. The resolve path passes an empty description and so never enters here.
        if (formaDescricao == QLatin1String("CONTINGENCIA") && linha.toUpper().contains(QStringLiteral("REGISTRADA"))) {
            r.codigoRetorno = QStringLiteral("999");
            r.situacao = QStringLiteral("P");
            r.descricaoSituacao = QStringLiteral("Processamento");
            r.descricaoFormaEmissao = formaDescricao;
            r.descricaoRetorno = QStringLiteral("MDFe emitido em Contingência");
        }
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! ") + kCR
                          + textoErro(e));
    }
    return r;
}

void FluxoMDFe::resolverMDFe(const std::vector<MDFeSelecionado>& selecao)
{
    if (limparLog)
        limparLog();
    if (forma.codigo != 1) {
        aviso(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
        return;
    }
    try {
        if (!validarSelecaoMDFe(selecao, QStringLiteral("R")))
            return;
        if (!selecao.empty() && consultarStatusServico)
            consultarStatusServico();
        for (const MDFeSelecionado& m : selecao) {
            // Errors of one manifest are caught and logged inside this call, so the remaining ones
            // are still resolved.
            resolverMDFeDocumento(m.id_mdfe, m.chave_acesso);
            log(QString());
        }
        if (reselecionar)
            reselecionar(selecao);
    } catch (const std::exception& e) {
        if (reselecionar)
            reselecionar(selecao);
        log(textoErro(e), kVermelho);
    }
}

TRetornoManager FluxoMDFe::resolverMDFeDocumento(int idMdfe, const QString& chave)
{
    TRetornoManager r;
    try {
        log(QStringLiteral("Consultando MDFe ..."));
        r = consultarMDFe(chave, idMdfe);
        // The list mixes the one-letter code with the manager's own words, and the empty entry
        // covers a consult that brought no situation. Anything else, such as A or C, needs no
        // resolve and is applied as read.
        static const QStringList pendentes{QStringLiteral("P"), QString(), QStringLiteral("REGISTRADA"),
                                           QStringLiteral("ENVIADA"), QStringLiteral("REJEITADA")};
        if (pendentes.contains(r.situacao)) {
            log(QStringLiteral("Setando parâmetros ..."));
            const CamposForm campos{{QStringLiteral("chaveNota"), framework::CodificaURL(chave)}};
            log(QStringLiteral("Resolvendo MDFe..."));
            QString retorno;
            try {
                retorno = manager_.postForm(QStringLiteral("/ManagerAPIWeb/mdfe/resolve"), campos);
                Registra_Log_Retorno(QStringLiteral("F_eDoc"), QStringLiteral("insert"),
                                     QStringLiteral("Resolve MDFE - ") + (numeroMDFeAtual ? numeroMDFeAtual() : QString())
                                         + QStringLiteral(" - ") + paraAuditoria(retorno),
                                     db_);
                manager_.validaException(retorno);
            } catch (const std::exception& e) {
                // A refused resolve returns the manifest to typing and, unless the manager reports
                // that it has no such document, discards it there. If the discard throws, the
                // outer handler logs that error and neither the new consult nor the apply step
                // runs.
                setarSituacaoMDFeDigitacao(idMdfe);
                if (!textoErro(e).contains(QStringLiteral("EspdManCTeHandleNotFoundException")))
                    descartarMDFe(chave);
                // the refusal is shown, and what the manager holds now is read and applied
                log(textoErro(e), kVermelho);
            }
            r = lerRetornoDocumento(idMdfe, chave, retorno, QString(), true);
        } else if (r.descricaoRetorno.isEmpty()) {
            r.descricaoRetorno = QStringLiteral("MDFe Resolvido, faça as correções e transmita novamente");
        }
        log(QStringLiteral("Processando retorno..."));
        aplicarRetornoMDFe(r, true);
        exibirResultadoMDFe(r);
    } catch (const std::exception& e) {
        log(textoErro(e), kVermelho);
    }
    return r;
}

// ---------------------------------------------------------------- status application

void FluxoMDFe::aplicarRetornoMDFe(TRetornoManager r, bool descartar)
{
    // The XML goes first. If its update throws, the situation is not changed, so a manifest does
    // not move on after a failed XML write.
    setarXMLMDFe(r);
    const QString& s = r.situacao;
    if (s == QLatin1String("E"))
        setarSituacaoMDFeEncerrado(r);
    else if (s == QLatin1String("A"))
        setarSituacaoMDFeAutorizado(r);
    else if (s == QLatin1String("G"))
        setarSituacaoMDFeDenegado(r.id_documento);
    else if (s == QLatin1String("C"))
        setarSituacaoMDFeCancelado(r.id_documento, r.chaveAcesso);
    else if (s == QLatin1String("P"))
        setarSituacaoMDFeProcessamento(r.id_documento);
    else if (s == QLatin1String("D") && descartar) {
        setarSituacaoMDFeDigitacao(r.id_documento);
        descartarMDFe(r.chaveAcesso);
    }
}

void FluxoMDFe::setarXMLMDFe(const TRetornoManager& r)
{
    QString xml;
    try {
        xml = r.xmlDestinatario;
        // The reply's own XML is preferred and the manager is asked only when it is missing. A
        // request that throws leaves xml empty, and the method then returns without touching the
        // stored column.
        if (xml.isEmpty())
            xml = manager_.get(QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xml&Visao=TspdMDFe&Filtro=chave=")
                               + framework::CodificaURL(r.chaveAcesso));
        if (ManagerEdoc::validaExceptionSemRetornarExcecao(xml))
            xml = QStringLiteral("  ");
    } catch (const std::exception&) {
        xml.clear();
    }
    if (xml.isEmpty())
        return;
    try {
        // The block commits by itself, so the write is permanent at once and cannot be undone if a
        // later step fails. Other pending work in the same session is committed with it.
        Comando c(db_, {QStringLiteral(" BEGIN "), QStringLiteral("   UPDATE TALVO_FIS.MDFE SET ARQUIVO_MDFE = :ARQUIVO_MDFE "),
                        QStringLiteral("    WHERE ID_MDFE = :ID_MDFE; "), QStringLiteral("   COMMIT; "), QStringLiteral(" END; ")});
        c.p("ARQUIVO_MDFE")->SetAsMemo(xml);
        c.p("ID_MDFE")->SetAsFloat(r.id_documento);
        c.q.ExecSQL();
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Problemas ao setar o XML no MDFe!") + kCR + textoErro(e));
    }
}

void FluxoMDFe::exibirResultadoMDFe(const TRetornoManager& r)
{
    const auto linha = linhaResultadoMDFe(r);
    log(linha.first, linha.second);
}

void FluxoMDFe::setarSituacaoMDFeProcessamento(double idMdfe)
{
    banco.setarMDFeProcessamento(idMdfe);
}

void FluxoMDFe::setarSituacaoMDFeAutorizado(const TRetornoManager& r)
{
    banco.setarMDFeAutorizada(r);
}

void FluxoMDFe::setarSituacaoMDFeDenegado(double idMdfe)
{
    banco.setarSituacaoMDFeDenegado(idMdfe);
}

void FluxoMDFe::setarSituacaoMDFeDigitacao(double idMdfe)
{
    banco.setarSituacaoMDFeDigitacao(idMdfe);
}

void FluxoMDFe::setarSituacaoMDFeEncerrado(const TRetornoManager& r)
{
    banco.setarMDFeEncerrada(r);
}

void FluxoMDFe::setarSituacaoMDFeCancelado(double idMdfe, const QString& chave)
{
    // The cancellation date is not passed in by the caller, so the manager is consulted again.
    // This runs outside the try block, and a failed consult therefore leaves the row unchanged
    // with its own error message.
    const TRetornoManager consulta = consultarMDFe(chave, idMdfe);
    const QString xml = recuperarXMLCancelamentoMDFe(chave);
    try {
        // Replication mode is switched off on both the normal and the exception path, since
        // otherwise the session would keep it after an error. RAISE then passes the error on to be
        // wrapped below.
        Comando c(db_, {QStringLiteral(" BEGIN "), QStringLiteral("   BEGIN "),
                        QStringLiteral("     TALVO.PKG_RPL.ENABLE_REPLICATION_MODE; "),
                        QStringLiteral("     UPDATE TALVO_FIS.MDFE SET SITUACAO_MDFE = 'C', USUARIO_CANCELAMENTO = USER, "),
                        QStringLiteral("            XML_CANCELAMENTO = :XML_CANCELAMENTO, "),
                        QStringLiteral("            DATA_CANCELAMENTO = TO_DATE(:DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS') "),
                        QStringLiteral("      WHERE ID_MDFE = :ID_MDFE; "), QStringLiteral("     COMMIT; "),
                        QStringLiteral("     TALVO.PKG_RPL.DISABLE_REPLICATION_MODE; "), QStringLiteral("   EXCEPTION "),
                        QStringLiteral("     WHEN OTHERS THEN "), QStringLiteral("       TALVO.PKG_RPL.DISABLE_REPLICATION_MODE; "),
                        QStringLiteral("       RAISE; "), QStringLiteral("   END; "), QStringLiteral(" END; ")});
        c.p("XML_CANCELAMENTO")->SetAsMemo(xml);
        // The text has to match DD/MM/YYYY HH24:MI:SS, or TO_DATE raises and the cancellation is
        // not recorded. An empty date is stored as null.
        c.p("DATA_CANCELAMENTO")->SetAsString(consulta.dataCancelamento);
        c.p("ID_MDFE")->SetAsFloat(idMdfe);
        c.q.ExecSQL();
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Problemas ao setar a MDFe Cancelado") + kCR + textoErro(e));
    }
}

TRetornoManager FluxoMDFe::consultarMDFe(const QString& chave, double idMdfe)
{
    // Runs before each consult, so changes to the manager's settings are in place when the request
    // goes out.
    if (reconfigurarManager)
        reconfigurarManager();
    const QString retorno = manager_.get(caminhoConsultaMDFe(chave));
    TRetornoManager r;
    // Only the first line of the reply is parsed, in keeping with limite=1 in the request.
    lerRetornoConsulta(retorno.section(QRegularExpression(QStringLiteral("[\r\n]+")), 0, 0), r, idMdfe, manager_.delimitador,
                       AbaEdoc::MDFe, [this](const QString& s) { return descricaoSituacao(s); });
    return r;
}

QString FluxoMDFe::recuperarXMLCancelamentoMDFe(const QString& chave)
{
    try {
        const QString retorno = manager_.get(
            QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdMDFe&Filtro=chave=")
            + framework::CodificaURL(chave));
        manager_.validaException(retorno);
        return extrairXmlCancelamentoMDFe(retorno);
    } catch (const std::exception&) {
        // A cancellation XML that cannot be fetched is not an error: the empty text lets
        // setarSituacaoMDFeCancelado record the cancellation anyway.
        return {};
    }
}

// Unlike the XML lookup above, a refusal here is rethrown with context, so aplicarRetornoMDFe and
// the resolve path stop at a failed discard. The row has already been set back to typing by then.
void FluxoMDFe::descartarMDFe(const QString& chave)
{
    try {
        const QString retorno = manager_.postForm(QStringLiteral("/ManagerAPIWeb/mdfe/descarta"),
                                                  {{QStringLiteral("chaveNota"), framework::CodificaURL(chave)}});
        manager_.validaException(retorno);
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Problemas ao descartar MDFe do Manager e-Doc!") + textoErro(e));
    }
}

} // namespace talvo::edoc
