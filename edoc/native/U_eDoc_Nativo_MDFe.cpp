/*
 * Sends MDF-e manifests, settles their status and handles closing, cancellation, drivers, preview,
 * mail and the export check. MDFeNativo checks the selected rows, calls the kit or the manager
 * service, converts the reply and has BancoMDFeNativo write the status letter; EventosMDFe
 * supplies logging, refusals and transactions. Writers built on bloco commit by themselves, while
 * registrarCancelamentoMDFe and gravarCondutorMDFe leave the commit to the caller's transaction. A
 * manifest is marked 'P' before it is sent or cancelled, so that resolverMDFe can take it up after
 * a failure. The host's screen is reached through callbacks.
 */
#include "edoc/native/U_eDoc_Nativo_MDFe.h"

#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/CodificaURL.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QDir>
#include <QFile>

namespace talvo::edoc::nativo {

namespace {

const QColor kPreto(0, 0, 0);
const QColor kVerde(0, 128, 0);
const QColor kVermelho(255, 0, 0);

// A null database means the application's shared one. EventosMDFe::sessao uses the same rule,
// which keeps statements and transactions on one session.
db::Database* base(db::Database* b)
{
    return b ? b : &frame::Data_Base();
}

// A column that is absent and one that is null both read as an empty string, so numeric callers
// that apply toInt get 0 instead of an error.
QString campo(const db::Query* q, const char* nome)
{
    db::Field* f = q->FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// Ties a query to its database and text before anything is bound. The parameter pointers from p
// belong to the query and last no longer than it does.
struct Comando {
    db::Query q;
    Comando(db::Database* banco, const QStringList& sql)
    {
        q.SetDatabase(base(banco));
        q.SQL().setLines(sql);
    }
    db::Param* p(const char* nome) { return q.ParamByName(QString::fromLatin1(nome)); }
};

// Runs one statement after vincular has bound its parameters, and turns a failure into an
// ErroManager whose text starts with the given prefix. Binding happens inside the try, so a wrong
// parameter name is reported the same way.
template <typename F>
void bloco(db::Database* banco, const QStringList& sql, const QString& prefixo, F&& vincular)
{
    try {
        Comando c(banco, sql);
        vincular(c);
        c.q.ExecSQL();
    } catch (const std::exception& e) {
        throw ErroManager(prefixo + textoErro(e));
    }
}

// The statement between the replication mode's switches, switched off again before the error.
QStringList emReplicacao(const QString& comando)
{
    // Opens two blocks and closes only the inner one, so the caller must append the outer END. The
    // handler raises the error again after switching the mode off, which lets bloco see the
    // failure.
    return {QStringLiteral(" BEGIN "),
            QStringLiteral("   BEGIN "),
            QStringLiteral("     TALVO.PKG_RPL.ENABLE_REPLICATION_MODE; "),
            comando,
            QStringLiteral("     COMMIT; "),
            QStringLiteral("     TALVO.PKG_RPL.DISABLE_REPLICATION_MODE; "),
            QStringLiteral("   EXCEPTION "),
            QStringLiteral("     WHEN OTHERS THEN "),
            QStringLiteral("       talvo.pkg_rpl.disable_replication_mode; "),
            QStringLiteral("       RAISE; "),
            QStringLiteral("   END; ")};
}

} // namespace

// Copies the rows into plain records, so later steps can close and reopen the query without losing
// the selection. The cursor is moved through the whole query and left on its first row.
std::vector<MDFeSelecionado> mdfesDaSelecao(db::Query* selecao)
{
    std::vector<MDFeSelecionado> r;
    if (!temLinhas(selecao))
        return r;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        MDFeSelecionado m;
        m.id_mdfe = campo(selecao, "ID_MDFE").toInt();
        m.numero_mdfe = campo(selecao, "NUMERO_MDFE");
        m.sequencial_romaneio = campo(selecao, "SEQUENCIAL_ROMANEIO").toInt();
        m.chave_acesso = campo(selecao, "CHAVE_ACESSO");
        m.situacao_mdfe = campo(selecao, "SITUACAO_MDFE");
        // Some lists carry the status as SITUACAO, others as SITUACAO_MDFE; the second name is
        // read only when the first gave nothing.
        if (m.situacao_mdfe.isEmpty())
            m.situacao_mdfe = campo(selecao, "SITUACAO");
        // An empty form counts as 1, normal emission. A plain toInt would give 0, and previewMDFe
        // would then print the manifest as if it were not in normal emission.
        m.forma_emissao = campo(selecao, "FORMA_EMISSAO").isEmpty() ? 1 : campo(selecao, "FORMA_EMISSAO").toInt();
        m.codigo_empresa = campo(selecao, "CODIGO_EMPRESA").toInt();
        m.arquivo_mdfe = campo(selecao, "ARQUIVO_MDFE");
        r.push_back(m);
    }
    selecao->First();
    return r;
}

// Position 1 of the mode list gives form code 2; any other position, including -1 for no choice,
// gives code 1.
TFormaEmissao modoAtualMDFe(int posicaoLista)
{
    if (posicaoLista == 1)
        return {2, QStringLiteral("CONTINGENCIA"), {}};
    return {1, QStringLiteral("NORMAL"), {}};
}

QString modoConversaoMDFe(int posicaoLista)
{
    // The manifest's own contingency word: its registration in the emitter is a result in
    // processing, logged as contingency (the NF-e's "FS-DA" would never match it).
    return posicaoLista == 1 ? QStringLiteral("CONTINGENCIA") : QStringLiteral("Normal");
}

// ---------------------------------------------------------------- status writers

BancoMDFeNativo::BancoMDFeNativo(db::Database* banco)
    : banco_(banco)
{
}

// Commits at once, so the 'P' is already stored when the request goes out and survives a later
// rollback.
void BancoMDFeNativo::setarMDFeProcessamento(double idMdfe)
{
    bloco(banco_,
          {QStringLiteral(" BEGIN "), QStringLiteral("   UPDATE TALVO_FIS.MDFE "),
           QStringLiteral("      SET SITUACAO_MDFE = 'P', USUARIO_TRANSMISSAO = TRIM(USER) "),
           QStringLiteral("    WHERE ID_MDFE = :ID_MDFE; "), QStringLiteral("   COMMIT; "), QStringLiteral(" END; ")},
          QStringLiteral("Problemas ao setar a MDFe em processamento") + kCR,
          [&](Comando& c) { c.p("ID_MDFE")->SetAsFloat(idMdfe); });
}

// Form 2 stores the current server date and the reason, while any other form clears both. With
// forma 1, a reason passed by the caller is therefore dropped.
void BancoMDFeNativo::setarFormaEmissaoMDFe(TMDFe& mdfe, int forma, const QString& justificativa)
{
    // The MDF-e's contingency is form 2: its date and reason belong to the manifest.
    bloco(banco_,
          {QStringLiteral(" BEGIN "), QStringLiteral("   UPDATE TALVO_FIS.MDFE M "),
           QStringLiteral("      SET M.CONTINGENCIA_DATA = CASE WHEN :P_FORMA_EMISSAO <> 2 THEN NULL ELSE SYSDATE END "),
           QStringLiteral("         ,M.CONTINGENCIA_JUSTIFICATIVA = CASE WHEN :P_FORMA_EMISSAO <> 2 THEN NULL ELSE :P_JUSTIFICATIVA END "),
           QStringLiteral("         ,M.FORMA_EMISSAO = :P_FORMA_EMISSAO "), QStringLiteral("    WHERE M.ID_MDFE = :P_ID_MDFE; "),
           QStringLiteral("   COMMIT; "), QStringLiteral(" END; ")},
          QStringLiteral("Problemas ao setar a forma de Emissão do MDFe! "), [&](Comando& c) {
              c.p("P_FORMA_EMISSAO")->SetAsInteger(forma);
              c.p("P_JUSTIFICATIVA")->SetAsString(justificativa);
              c.p("P_ID_MDFE")->SetAsFloat(mdfe.id_mdfe);
          });
    // modoAtualMDFe expects a list position, not a form code, so 2 is turned back into position 1
    // and anything else into 0.
    mdfe.descricaoFormaEmissao = modoAtualMDFe(forma == 2 ? 1 : 0).descricao;
}

// Results other than 'A' are ignored without an error. The authorisation date arrives as text and
// must follow the day/month/year pattern of the statement, or TO_DATE fails and bloco reports it.
void BancoMDFeNativo::setarMDFeAutorizada(const TRetornoManager& r)
{
    if (r.situacao != QLatin1String("A"))
        return;
    bloco(banco_,
          {QStringLiteral(" BEGIN "), QStringLiteral("   UPDATE TALVO_FIS.MDFE "), QStringLiteral("      SET SITUACAO_MDFE = 'A' "),
           QStringLiteral("         ,DATA_AUTORIZACAO = TO_DATE(:DATA_AUTORIZACAO,'dd/MM/YYYY HH24:MI:ss') "),
           QStringLiteral("         ,NUMERO_PROTOCOLO = :NUMERO_PROTOCOLO "), QStringLiteral("    WHERE ID_MDFE = :ID_MDFE; "),
           QStringLiteral("   COMMIT; "), QStringLiteral(" END; ")},
          QStringLiteral("Problemas ao setar a MDFe para Autorizada") + kCR, [&](Comando& c) {
              c.p("DATA_AUTORIZACAO")->SetAsString(r.dataAutorizacao);
              c.p("NUMERO_PROTOCOLO")->SetAsString(r.protocolo);
              c.p("ID_MDFE")->SetAsFloat(r.id_documento);
          });
}

void BancoMDFeNativo::setarSituacaoMDFeDenegado(double idMdfe)
{
    QStringList sql = emReplicacao(QStringLiteral("     UPDATE TALVO_FIS.MDFE SET SITUACAO_MDFE = 'G' WHERE ID_MDFE = :ID_MDFE; "));
    // Completes the text from emReplicacao: the second COMMIT runs once replication mode is off
    // again, and the END closes the outer block.
    sql << QStringLiteral("   COMMIT; ") << QStringLiteral(" END; ");
    bloco(banco_, sql, QStringLiteral("Problemas ao setar a MDFe Denegada") + kCR,
          [&](Comando& c) { c.p("ID_MDFE")->SetAsFloat(idMdfe); });
}

// Records a cancellation reported by a status reply. It differs from registrarCancelamentoMDFe,
// which stores protocol and reason after a cancellation event and does not commit.
void BancoMDFeNativo::setarSituacaoMDFeCancelado(double idMdfe, const QString&, const QStringList& xmlCancelamento,
                                                 const QString& dataCancelamento)
{
    QStringList sql = emReplicacao(
        QStringLiteral("     UPDATE TALVO_FIS.MDFE SET SITUACAO_MDFE = 'C', USUARIO_CANCELAMENTO = USER, "
                       "XML_CANCELAMENTO = NVL(:XML_CANCELAMENTO, XML_CANCELAMENTO), "
                       "DATA_CANCELAMENTO = TO_DATE(:DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS') WHERE ID_MDFE = :ID_MDFE; "));
    sql << QStringLiteral(" END; ");
    const QString xml = xmlCancelamento.join(QStringLiteral("\r\n"));
    bloco(banco_, sql, QStringLiteral("Problemas ao setar a MDFe Cancelado") + kCR, [&](Comando& c) {
        // A null lets the NVL in the statement keep the XML already stored, so a reply without XML
        // does not erase it.
        if (xml.isEmpty())
            c.p("XML_CANCELAMENTO")->Clear();
        else
            c.p("XML_CANCELAMENTO")->SetAsMemo(xml);
        c.p("DATA_CANCELAMENTO")->SetAsString(dataCancelamento);
        c.p("ID_MDFE")->SetAsFloat(idMdfe);
    });
}

// Returns the manifest to 'D' and to normal emission, so a contingency form chosen for the earlier
// attempt does not stay on the row.
void BancoMDFeNativo::setarSituacaoMDFeDigitacao(double idMdfe)
{
    bloco(banco_,
          {QStringLiteral(" BEGIN "), QStringLiteral("   UPDATE TALVO_FIS.MDFE SET SITUACAO_MDFE = 'D', FORMA_EMISSAO = 1 "),
           QStringLiteral("    WHERE ID_MDFE = :ID_MDFE; "), QStringLiteral("   COMMIT; "), QStringLiteral(" END; ")},
          QStringLiteral("Problemas ao setar a MDFe em digitação") + kCR,
          [&](Comando& c) { c.p("ID_MDFE")->SetAsFloat(idMdfe); });
}

// An empty text leaves the stored XML as it is. Lines are joined with CR LF, so they must come in
// without their own line ends.
void BancoMDFeNativo::gravarXmlMDFe(int idMdfe, const QStringList& lista)
{
    const QString texto = lista.join(QStringLiteral("\r\n"));
    if (texto.isEmpty())
        return;
    bloco(banco_,
          {QStringLiteral(" BEGIN "), QStringLiteral("   UPDATE TALVO_FIS.MDFE SET ARQUIVO_MDFE = :ARQUIVO_MDFE "),
           QStringLiteral("    WHERE ID_MDFE = :ID_MDFE; "), QStringLiteral("   COMMIT; "), QStringLiteral(" END; ")},
          QStringLiteral("Problemas ao setar o XML no MDFe!") + kCR, [&](Comando& c) {
              c.p("ARQUIVO_MDFE")->SetAsMemo(texto);
              c.p("ID_MDFE")->SetAsInteger(idMdfe);
          });
}

// enviarEncerramentoMDFe passes the result of its status query straight in, whatever it says. This
// test is what keeps a manifest from being marked closed before the authority reports 'E'.
void BancoMDFeNativo::setarMDFeEncerrada(const TRetornoManager& r)
{
    if (r.situacao != QLatin1String("E"))
        return;
    bloco(banco_,
          {QStringLiteral("BEGIN UPDATE TALVO_FIS.MDFE SET SITUACAO_MDFE = 'E', "
                          "DATA_ENCERRAMENTO = TO_DATE(:DATA_ENCERRAMENTO,'dd/MM/YYYY HH24:MI:ss'), "
                          "NUMERO_PROTOCOLO_ENCERRAMENTO = :NUMERO_PROTOCOLO, USUARIO_ENCERRAMENTO = USER "
                          "WHERE ID_MDFE = :ID_MDFE; COMMIT; END;")},
          QStringLiteral("Problemas ao setar a MDFe para Encerrada") + kCR, [&](Comando& c) {
              c.p("DATA_ENCERRAMENTO")->SetAsString(r.dataEncerramento);
              c.p("NUMERO_PROTOCOLO")->SetAsString(r.protocoloEncerramento);
              c.p("ID_MDFE")->SetAsFloat(r.id_documento);
          });
}

// Has no COMMIT: it runs inside the transaction opened by emTransacao, and enviarCancelamentoMDFe
// commits afterwards. Errors leave without a prefix of their own.
void BancoMDFeNativo::registrarCancelamentoMDFe(double idMdfe, const QString& protocolo, const QString& justificativa,
                                                const QString& dataCancelamento)
{
    Comando c(banco_, {QStringLiteral("BEGIN UPDATE TALVO_FIS.MDFE SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO, "
                                      "JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA, USUARIO_CANCELAMENTO = TRIM(USER), "
                                      "DATA_CANCELAMENTO = TO_DATE(:DATA_CANCELAMENTO,'DD/MM/YYYY HH24:MI:SS'), "
                                      "SITUACAO_MDFE = 'C' WHERE ID_MDFE = :ID_MDFE; END;")});
    c.p("PROTOCOLO")->SetAsString(protocolo);
    c.p("JUSTIFICATIVA")->SetAsString(justificativa);
    c.p("DATA_CANCELAMENTO")->SetAsString(dataCancelamento);
    c.p("ID_MDFE")->SetAsFloat(idMdfe);
    c.q.ExecSQL();
}

// Like registrarCancelamentoMDFe, relies on the caller's commit. The key comes from the sequence,
// so calling it twice for one driver is not stopped here.
void BancoMDFeNativo::gravarCondutorMDFe(double idMdfe, double idEntidade, const QString& nome, const QString& cpf)
{
    Comando c(banco_, {QStringLiteral("INSERT INTO TALVO_FIS.MDFE_MOTORISTA (ID_MDFE_MOTORISTA, ID_MDFE, ID_ENTIDADE, NOME, CPF) "
                                      "VALUES (TALVO_FIS.SQ_MDFE_MOTORISTA.NEXTVAL, :ID_MDFE, :ID_ENTIDADE, :NOME, :CPF)")});
    c.p("ID_MDFE")->SetAsFloat(idMdfe);
    c.p("ID_ENTIDADE")->SetAsFloat(idEntidade);
    c.p("NOME")->SetAsString(nome);
    c.p("CPF")->SetAsString(cpf);
    c.q.ExecSQL();
}

// Each call uses up a sequence number, even if the send that asked for it fails, so gaps between
// lots are normal.
double BancoMDFeNativo::proximoLoteMDFe()
{
    Comando c(banco_, {QStringLiteral("SELECT talvo_fis.sq_mdfe_numero_lote.NEXTVAL SEQUENCIAL FROM DUAL")});
    try {
        c.q.Open();
    } catch (const std::exception&) {
        throw ErroManager(QStringLiteral("Sequence talvo_fis.sq_mdfe_numero_lote não existe!"));
    }
    return c.q.FieldByName(QStringLiteral("SEQUENCIAL"))->AsFloat();
}

// ---------------------------------------------------------------- send and resolve

MDFeNativo::MDFeNativo(fiscalkit::KitMDFe& kit, db::Database* banco)
    : EventosMDFe(banco)
    , banco(banco)
    , conversor(banco)
    , kit_(kit)
{
}

// Looks for an invoice of the manifest's load that is not settled. 'A', 'T' and 'C' pass, and so
// does 'D' with form 2; 'P', or 'D' with form 1, stops the send. An empty return means that
// nothing was found, and numero is written only on a refusal.
QString recusaNotasPendentesMDFe(db::Database* banco, const std::vector<MDFeSelecionado>& selecao, QString* numero)
{
    Comando c(banco, {QStringLiteral("SELECT M.ID_MDFE, M.NUMERO_MDFE, F.NUMERO_DOCUMENTO, F.SITUACAO"),
                      QStringLiteral("  FROM TALVO_FIS.MDFE M, TALVO_MAT.NOTA_SAIDA N, TALVO_NFE.NOTA_FISCAL F"),
                      QStringLiteral(" WHERE M.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO"),
                      QStringLiteral("   AND N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL"),
                      QStringLiteral("   AND (((F.SITUACAO NOT IN ('A','T','C')) AND (NOT(F.SITUACAO = 'D' AND F.FORMA_EMISSAO = 2))))"),
                      QStringLiteral("   AND M.ID_MDFE = :ID_MDFE"),
                      QStringLiteral("   AND M.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
                      QStringLiteral("   AND ROWNUM = 1"),
                      QStringLiteral(" ORDER BY M.NUMERO_MDFE, F.NUMERO_DOCUMENTO")});
    // Every selected manifest, not only the current row: one unsettled load stops the send.
    for (const MDFeSelecionado& m : selecao) {
        // The same query serves each manifest, so it must be closed before new values are bound
        // and it is opened again.
        c.q.Close();
        c.p("ID_MDFE")->SetAsInteger(m.id_mdfe);
        c.p("SEQUENCIAL_ROMANEIO")->SetAsInteger(m.sequencial_romaneio);
        c.q.Open();
        // No row means that the load has no invoices or that they are all settled; either way the
        // next manifest is tried.
        if (c.q.IsEmpty())
            continue;
        const QString pendente = c.q.FieldByName(QStringLiteral("NUMERO_MDFE"))->AsString();
        if (numero)
            *numero = pendente;
        return QStringLiteral("Atenção! Não foi possível transmitir MDFe: Documento ") + pendente + kCR
               + QStringLiteral("Possui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência.");
    }
    return {};
}

// Collects the refusals instead of stopping at the first, so one call can return several.
// Operation 'E' (send) accepts only 'D', and 'R' (resolve) accepts only 'P'.
QStringList recusasSelecaoMDFe(db::Database* banco, bool vazia, const QString& operacao, bool contingenciaSemMotivo)
{
    QStringList r;
    if (vazia)
        r << QStringLiteral("Atenção! Selecione um MDFe para prosseguir! ");
    // The ids come from TALVO.CLAUSULA_IN under CHAVE 1, not from the caller's list, so that table
    // must hold the current selection before this runs.
    Comando c(banco, {QStringLiteral(" SELECT N.NUMERO_MDFE, N.ID_MDFE FROM TALVO_FIS.MDFE N"),
                      QStringLiteral(" WHERE N.ID_MDFE IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1)"),
                      QStringLiteral(" AND (((:OPERACAO = 'E') AND (N.SITUACAO_MDFE <> 'D')) OR ((:OPERACAO = 'R') AND (N.SITUACAO_MDFE <> 'P')))")});
    c.p("OPERACAO")->SetAsString(operacao);
    c.q.Open();
    if (!c.q.IsEmpty())
        r << (operacao == QLatin1String("E")
                  ? QStringLiteral("Atenção! Somente é permitido enviar MDFe em Digitação!") + kCR
                        + QStringLiteral("Utilize o botão resolver caso tenha MDFe em Processamento.")
                  : QStringLiteral("Atenção! Somente é permitido resolver MDFe em Processamento!") + kCR
                        + QStringLiteral("Utilize o botão enviar caso tenha MDFe em Digitação."));
    if (operacao == QLatin1String("E") && contingenciaSemMotivo)
        r << QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ");
    return r;
}

// Runs the same check as the send but keeps only the manifest's number; an empty string means that
// none is held back.
QString MDFeNativo::manifestoComNotasPendentes(const std::vector<MDFeSelecionado>& selecao)
{
    QString numero;
    recusaNotasPendentesMDFe(db_, selecao, &numero);
    return numero;
}

// The invoice check comes first and ends in Abort, so a refused selection leaves the log as it
// was. Only an accepted selection clears the log, is sent and is then read again from the
// database.
void MDFeNativo::enviarMDFeFacade(const std::vector<MDFeSelecionado>& selecao)
{
    const QString recusa = recusaNotasPendentesMDFe(db_, selecao);
    if (!recusa.isEmpty()) {
        if (aviso)
            aviso(recusa);
        ui::Abort();
    }
    try {
        if (!validarSelecaoMDFe(selecao, QStringLiteral("E")))
            return;
        if (limparLog)
            limparLog();
        transmitirMDFe(selecao);
        log(QString());
        atualizarSelecaoMDFe(selecao);
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Manifests handled before the failure already have their new status committed, so the
        // list is refreshed here as well. The error is logged after that, which keeps it as the
        // last line.
        atualizarSelecaoMDFe(selecao);
        log(textoErro(e), kVermelho);
    }
}

// The reason is required only for a send in form 2, and one made of spaces counts as missing. The
// result does not depend on the aviso callback: without it the refusals still return false, but
// silently.
bool MDFeNativo::validarSelecaoMDFe(const std::vector<MDFeSelecionado>& selecao, const QString& operacao)
{
    const bool semMotivo = operacao == QLatin1String("E") && modoAtualMDFe(posicaoModo ? posicaoModo() : 0).codigo == 2
                           && (motivoContingencia ? motivoContingencia() : QString()).trimmed().isEmpty();
    const QStringList recusas = recusasSelecaoMDFe(db_, selecao.empty(), operacao, semMotivo);
    if (aviso)
        for (const QString& r : recusas)
            aviso(r);
    return recusas.isEmpty();
}

// Follows the order of the grid, not of the selection: a selected manifest whose number is not in
// ordemGrade is skipped, and without that callback nothing is sent. The return value is the result
// of the last manifest handled.
TRetornoManager MDFeNativo::transmitirMDFe(const std::vector<MDFeSelecionado>& selecao)
{
    TRetornoManager resultado;
    log(QStringLiteral("Montando lote de envio MDFe..."));
    const double lote = banco.proximoLoteMDFe();
    const QStringList ordem = ordemGrade ? ordemGrade() : QStringList();
    try {
        for (const QString& numero : ordem) {
            auto it = std::find_if(selecao.begin(), selecao.end(), [&](const MDFeSelecionado& m) { return m.numero_mdfe == numero; });
            if (it == selecao.end())
                continue;
            const MDFeSelecionado& m = *it;
            const int posicao = posicaoModo ? posicaoModo() : 0;
            // The text starts afresh for each manifest, so each goes out in a request of its own
            // although they share one lot number.
            QStringList texto{QStringLiteral("Formato=tx2")};
            TMDFe mdfe;
            mdfe.id_mdfe = m.id_mdfe;
            // Form and 'P' status are both committed before the request. If the send then fails,
            // the manifest stays in 'P', the one status that resolverMDFe accepts.
            banco.setarFormaEmissaoMDFe(mdfe, modoAtualMDFe(posicao).codigo, motivoContingencia ? motivoContingencia() : QString());
            banco.setarMDFeProcessamento(m.id_mdfe);
            if (montarTX2MDFe)
                montarTX2MDFe(mdfe, lote);
            texto << mdfe.MDFe;
            log(QStringLiteral("MDFe ") + m.numero_mdfe + QStringLiteral(" adicionado ao lote."));
            log(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"));
            // From the inside out: the tx2 text becomes XML, the XML is signed, and the signed XML
            // is sent. Signing must come after the conversion because the signature covers the
            // XML.
            const QString resposta = kit_.EnviarMDFeSincrono(kit_.AssinarMDFe(kit_.ConverterTx2ParaXml(texto.join(QStringLiteral("\r\n")))));
            if (validaException)
                validaException(resposta);
            // A reply without an access key takes the one from the selected row, so the result can
            // still be tied to its manifest.
            TRetornoManager protocolo = LerRetornoEnvioLote(resposta);
            if (protocolo.chaveAcesso.isEmpty())
                protocolo.chaveAcesso = m.chave_acesso;
            const QString arquivo = QDir(kit_.DiretorioXmlDestinatario()).filePath(m.chave_acesso + QStringLiteral("-mdfe.xml"));
            protocolo.XML.clear();
            // Without a key the name would be just "-mdfe.xml". When the file is absent or cannot
            // be opened, the stored XML stays unchanged and the result carries none.
            if (!m.chave_acesso.isEmpty() && QFile::exists(arquivo)) {
                QFile f(arquivo);
                if (f.open(QIODevice::ReadOnly)) {
                    QStringList lista = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
                    // Removes the CR that splitting on LF leaves behind; otherwise the CR LF join
                    // in gravarXmlMDFe would double it.
                    for (QString& l : lista)
                        if (l.endsWith(QLatin1Char('\r')))
                            l.chop(1);
                    banco.gravarXmlMDFe(m.id_mdfe, lista);
                    protocolo.XML = lista;
                }
            }
            resultado = conversor.converterRetornoNFe(m.id_mdfe, protocolo, modoConversaoMDFe(posicao));
            // With false, a 'D' result is not written and the manifest remains in 'P'.
            // resolverMDFe passes true and can bring it back to typing.
            aplicarSituacaoMDFe(resultado, false);
            registrarRetornoMDFe(resultado);
        }
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        // A failure ends the whole run: manifests later in the grid are not sent, while those
        // already handled keep what was committed.
        throw ErroManager(textoErro(e));
    }
    if (selecionarMDFe) {
        // The selection is read again because the rows passed in still hold the statuses from
        // before the send. The mail step then picks out the ones now in 'A'.
        const std::vector<MDFeSelecionado> novas = selecionarMDFe();
        if (verificaSelecaoReenviarEmailMDFe(novas, true))
            gerenciaReenvioEmailsMDFe(novas, true);
    }
    return resultado;
}

// Sends the status letter to its writer. A letter without a branch here, or an empty one, changes
// nothing in the database.
void MDFeNativo::aplicarSituacaoMDFe(const TRetornoManager& r, bool permiteDigitacao)
{
    const QString& s = r.situacao;
    if (s == QLatin1String("E"))
        banco.setarMDFeEncerrada(r);
    else if (s == QLatin1String("A"))
        banco.setarMDFeAutorizada(r);
    else if (s == QLatin1String("G"))
        banco.setarSituacaoMDFeDenegado(r.id_documento);
    else if (s == QLatin1String("C"))
        banco.setarSituacaoMDFeCancelado(r.id_documento, r.chaveAcesso, r.XML, r.dataCancelamento);
    else if (s == QLatin1String("P"))
        banco.setarMDFeProcessamento(r.id_documento);
    else if (s == QLatin1String("D") && permiteDigitacao)
        banco.setarSituacaoMDFeDigitacao(r.id_documento);
}

// Logs one line per result. Green stands for 'A', 'E' and 'C', and for 'P' in contingency; other
// 'P' results, 'D' and 'G' are red, and the rest stay black. The green 'P' and 'C' lines leave out
// the return code.
void MDFeNativo::registrarRetornoMDFe(const TRetornoManager& r)
{
    const QString numero = r.numero_documento;
    const QString& s = r.situacao;
    if ((s == QLatin1String("P") && r.descricaoFormaEmissao == QLatin1String("CONTINGENCIA")) || s == QLatin1String("C")) {
        log(QStringLiteral("MDFe: ") + numero + QStringLiteral(" : Resultado: ") + r.descricaoRetorno, kVerde);
        return;
    }
    QColor cor = kPreto;
    if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G"))
        cor = kVermelho;
    else if (s == QLatin1String("A") || s == QLatin1String("E"))
        cor = kVerde;
    log(QStringLiteral("MDFe: ") + numero + QStringLiteral(" : Resultado: ") + r.codigoRetorno.trimmed() + QStringLiteral("  ")
            + r.descricaoRetorno,
        cor);
}

// Reads the reply in two stages: the normal reader first and, if it throws or finds no status, the
// bare tags. Both ways end in the same converter, so callers get one kind of result.
TRetornoManager MDFeNativo::consultarSituacaoMDFe(const QString& chave, double idMdfe)
{
    const QString resposta = kit_.ConsultarMDFe(chave);
    TRetornoManager protocolo;
    bool lido = false;
    try {
        protocolo = LerRetornoConsultaDocumento(resposta);
        // A reader that returns without a status counts as having failed, just like one that
        // throws.
        lido = !protocolo.situacao.isEmpty();
    } catch (const std::exception&) {
        lido = false;
    }
    if (!lido) {
        // What the reader could not read: the authority's own code, protocol and reason.
        protocolo = TRetornoManager();
        protocolo.situacao = ExtrairEntreTags(resposta, QStringLiteral("<cStat"), QStringLiteral("</cStat"));
        protocolo.protocolo = ExtrairEntreTags(resposta, QStringLiteral("<nProt"), QStringLiteral("</nProt"));
        protocolo.descricaoSituacao = ExtrairEntreTags(resposta, QStringLiteral("<xMotivo"), QStringLiteral("</xMotivo"));
    }
    if (protocolo.chaveAcesso.isEmpty())
        protocolo.chaveAcesso = chave;
    return conversor.converterProtocoloNFe(protocolo, idMdfe);
}

// Allowed only in normal mode: with list position 1 the form code is 2 and the method stops with a
// warning. The log has already been cleared by then.
void MDFeNativo::resolverMDFe(const std::vector<MDFeSelecionado>& selecao)
{
    if (limparLog)
        limparLog();
    try {
        if (modoAtualMDFe(posicaoModo ? posicaoModo() : 0).codigo != 1) {
            if (aviso)
                aviso(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
            return;
        }
        if (!validarSelecaoMDFe(selecao, QStringLiteral("R")))
            return;
        for (const MDFeSelecionado& m : selecao) {
            // resolverDocumentoMDFe logs its ordinary errors itself, so one failing manifest does
            // not keep the next from being queried.
            resolverDocumentoMDFe(m.id_mdfe, m.chave_acesso);
            log(QString());
        }
        atualizarSelecaoMDFe(selecao);
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        atualizarSelecaoMDFe(selecao);
        log(textoErro(e), kVermelho);
    }
}

// After an ordinary failure the caller receives an empty result and the error is found only in the
// log; a silent abort is passed on.
TRetornoManager MDFeNativo::resolverDocumentoMDFe(int idMdfe, const QString& chave)
{
    TRetornoManager resultado;
    try {
        log(QStringLiteral("Consultando MDFe ..."));
        resultado = consultarSituacaoMDFe(chave, idMdfe);
        // The upper-case copy serves only the test below, which adds progress lines. Storing and
        // logging use the status as it was converted.
        const QString s = resultado.situacao.toUpper();
        if (s == QLatin1String("P") || s.isEmpty() || s == QLatin1String("REGISTRADA") || s == QLatin1String("ENVIADA")
            || s == QLatin1String("REJEITADA")) {
            log(QStringLiteral("Setando parâmetros ..."));
            log(QStringLiteral("Resolvendo MDFe..."));
            // The answer is already converted: a manifest still in processing stays so.
        }
        log(QStringLiteral("Processando retorno..."));
        // True allows 'D' to be written, which also resets the emission form to 1 and makes the
        // manifest ready for sending again.
        aplicarSituacaoMDFe(resultado, true);
        registrarRetornoMDFe(resultado);
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        log(textoErro(e), kVermelho);
    }
    return resultado;
}

// Reopens the active list and sets SEL back to "1" on the rows that were selected, since reopening
// drops the marks. Ordinary errors are logged and not thrown, so the catch blocks of other methods
// can call it.
void MDFeNativo::atualizarSelecaoMDFe(const std::vector<MDFeSelecionado>& selecao)
{
    try {
        db::Query* lista = listaAtiva ? listaAtiva() : nullptr;
        if (!lista)
            return;
        lista->Close();
        lista->Open();
        // Only a transaction of this operation is undone; the host's session is its own.
        desfazerTransacao();
        try {
            for (const MDFeSelecionado& m : selecao) {
                // A manifest may no longer be in the reopened list, for instance when its new
                // status falls outside the list's filter; it is then skipped.
                if (!lista->Locate(QStringLiteral("ID_MDFE"), m.id_mdfe))
                    continue;
                lista->Edit();
                lista->FieldByName(QStringLiteral("SEL"))->SetAsString(QStringLiteral("1"));
                lista->Post();
            }
        } catch (const std::exception&) {
            // the marks stop here; the list itself is fresh
        }
    } catch (const std::exception& e) {
        log(textoErro(e), kPreto);
    }
}

// A disabled button makes the call return at once, so a second query does not start while one is
// running or before the button comes back.
void MDFeNativo::atualizarStatusMDFe()
{
    if (botaoStatusHabilitado && !botaoStatusHabilitado())
        return;
    try {
        if (habilitarBotaoStatus)
            habilitarBotaoStatus(false);
        log(QStringLiteral("Consultando Status do Serviço..."));
        if (statusServicoMDFe)
            statusServicoMDFe();
        // Without the server date callback the expiry is judged by the workstation's clock.
        const QDateTime agora = dataServidor ? dataServidor() : QDateTime::currentDateTime();
        // The timer starts only while the certificate is valid, and the exact moment of expiry
        // still counts as valid. After that moment the button stays disabled as far as this method
        // goes.
        if (!(agora > kit_.GetVencimentoCertificado()) && iniciarTimerStatus)
            iniciarTimerStatus();
    } catch (const std::exception& e) {
        throw ErroManager(textoErro(e));
    }
}

// Joins the numbers of the manifests for which fora is true, such as "12,15". An empty string,
// which an empty selection also gives, means that none is outside the rule, so callers must test
// for an empty selection separately.
QString numerosForaMDFe(const std::vector<MDFeSelecionado>& selecao, const std::function<bool(const MDFeSelecionado&)>& fora)
{
    QStringList r;
    for (const MDFeSelecionado& m : selecao)
        if (fora(m))
            r << m.numero_mdfe;
    return r.join(QLatin1Char(','));
}

namespace {

// A key names temporary files only when it is the 44 digits of an access key.
bool chaveValida(const QString& chave)
{
    if (chave.size() != 44)
        return false;
    // Compares with '0' to '9' directly because QChar::isDigit would also accept digits of other
    // scripts. Separators and dots are thus kept out of the file names built from the key.
    return std::all_of(chave.begin(), chave.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace

// ---------------------------------------------------------------- closing, cancellation, driver

db::Database* EventosMDFe::sessao() const
{
    return base(db_);
}

void EventosMDFe::log(const QString& texto, const QColor& cor)
{
    if (exibirLog)
        exibirLog(texto, cor);
}

// Refusals are texts and an empty one means accepted. The text is shown if there is a callback,
// but the answer is the same without it.
bool EventosMDFe::passaVerificacao(const QString& recusa)
{
    if (recusa.isEmpty())
        return true;
    if (aviso)
        aviso(recusa);
    return false;
}

// Joins a transaction the host already has open and leaves the flag unset in that case. Only one
// started here is later committed or rolled back by the two methods below.
void EventosMDFe::iniciarTransacao()
{
    db::Database* d = sessao();
    if (!d->InTransaction()) {
        d->StartTransaction();
        transacaoPropria_ = true;
    }
}

// In a joined transaction nothing is committed; that stays with the host. Clearing the flag also
// turns a later desfazerTransacao into a no-op.
void EventosMDFe::confirmarTransacao()
{
    db::Database* d = sessao();
    if (transacaoPropria_ && d->InTransaction())
        d->Commit();
    transacaoPropria_ = false;
}

void EventosMDFe::desfazerTransacao()
{
    db::Database* d = sessao();
    if (transacaoPropria_ && d->InTransaction())
        d->Rollback();
    transacaoPropria_ = false;
}

// Wraps a closing run: confirmation, buttons off, gerenciar, buttons on. Without a confirmar
// callback it goes ahead without asking, and reabilitaAoRecusar matters only when the user says
// no.
void EventosMDFe::encerrarSelecao(bool reabilitaAoRecusar, const std::function<void()>& gerenciar,
                                  const std::function<void()>& reselecionar)
{
    const auto reabilitar = [this] {
        if (habilitarBotoes)
            habilitarBotoes(true);
    };
    if (confirmar && !confirmar(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"))) {
        if (reabilitaAoRecusar)
            reabilitar();
        return;
    }
    // The destructor turns the buttons on again however the method is left, including when a
    // silent abort passes through.
    struct Fim {
        const std::function<void()> f;
        ~Fim() { f(); }
    } fim{reabilitar};
    if (limparLog)
        limparLog();
    if (habilitarBotoes)
        habilitarBotoes(false);
    try {
        gerenciar();
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The list is refreshed before the error is logged, so messages from the refresh do not
        // follow it.
        reselecionar();
        log(QString(), kVermelho);
        log(textoErro(e), kVermelho);
    }
}

// A query without rows counts as not authorised, so a manifest that cannot be found is refused
// with the same warning.
bool EventosMDFe::autorizadaPara(const db::Query& q, const QString& acao)
{
    if (!q.IsEmpty() && campo(&q, "SITUACAO_MDFE") == QLatin1String("A"))
        return true;
    if (aviso)
        aviso(QStringLiteral("Atenção! Somente é permitido ") + acao + QStringLiteral(" uma MDFe na situação \"Autorizada\"!"));
    return false;
}

// Runs corpo in a transaction and rolls it back on a failure. It does not commit: corpo must call
// confirmarTransacao itself at the point from which its work has to stay.
void EventosMDFe::emTransacao(const QString& configurando, const QString& falha, const std::function<void()>& corpo)
{
    try {
        log(configurando);
        iniciarTransacao();
        corpo();
    } catch (const std::exception& e) {
        // An empty falha suppresses the dialog, as the cancellation does; the error still reaches
        // the caller.
        if (!falha.isEmpty() && erro)
            erro(falha + kCR + QStringLiteral("Verifique a mensagem destacada em vermelho no campo \"Progresso\" !"));
        desfazerTransacao();
        throw ErroManager(textoErro(e));
    }
}

// Only status 'A' may receive a driver. A refusal also clears the log, which removes the progress
// lines of manifests handled before it.
bool EventosMDFe::condutorPermitido(const MDFeSelecionado& m)
{
    if (m.situacao_mdfe == QLatin1String("A"))
        return true;
    if (aviso)
        aviso(QStringLiteral("Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!"));
    if (limparLog)
        limparLog();
    return false;
}

void EventosMDFe::incluirCondutor(const std::function<void()>& corpo)
{
    emTransacao(QStringLiteral("Configurando a Inserção do Condutor..."),
                QStringLiteral("Ocorreu um erro durante a Inserção do Condutor da MDFe."), corpo);
}

// Both tables must match, so an employee without an entity row gives no result and
// inserirCondutorMDFe reports the driver as not found.
QStringList sqlDadosCondutorMDFe()
{
    return {QStringLiteral("SELECT E.ID_ENTIDADE, E.CPF_CNPJ, F.NOME FROM TALVO_RH.FUNCIONARIO F, TALVO_VEN.ENTIDADE E"),
            QStringLiteral(" WHERE F.ID_ENTIDADE = E.ID_ENTIDADE AND F.CODIGO_FUNCIONARIO = :CODIGO")};
}

// The event time is put together as date, 'T', time and session offset, for example a time part of
// 14:30:00-03:00. DATA_ENCERRAMENTO_MDFE takes the stored closing date, or today when there is
// none.
QStringList sqlEncerramentoMDFe(bool comFuso)
{
    QStringList sql{QStringLiteral("SELECT M.ID_MDFE, M.DATA_ENCERRAMENTO, M.SITUACAO_MDFE, M.CHAVE_ACESSO, M.EMITENTE_CNPJ CNPJ,"),
                    QStringLiteral("       TO_CHAR(SYSDATE, 'YYYY-MM-DD') || 'T' || TO_CHAR(SYSDATE, 'HH24:MI:SS') || SESSIONTIMEZONE DATA_HORA_EVENTO,"),
                    QStringLiteral("       TO_CHAR(NVL(M.DATA_ENCERRAMENTO, SYSDATE), 'YYYY-MM-DD') DATA_ENCERRAMENTO_MDFE,")};
    if (!comFuso)
        return sql << QStringLiteral("       M.NUMERO_PROTOCOLO, M.EMITENTE_UF_CODIGO_IBGE, M.EMITENTE_MUNICIPIO_CODIGO")
                   << QStringLiteral("  FROM TALVO_FIS.MDFE M") << QStringLiteral(" WHERE M.ID_MDFE = :ID_MDFE");
    // These are inner joins: a manifest whose company or state row is missing gives no row at all,
    // and autorizadaPara then refuses it.
    return sql << QStringLiteral("       M.NUMERO_PROTOCOLO, M.EMITENTE_UF_CODIGO_IBGE, M.EMITENTE_MUNICIPIO_CODIGO, ES.FUSO_HORARIO")
               << QStringLiteral("  FROM TALVO_FIS.MDFE M, TALVO_FIS.EMPRESA E, TALVO_MAT.ESTADO ES")
               << QStringLiteral(" WHERE E.CODIGO_EMPRESA = M.CODIGO_EMPRESA") << QStringLiteral("   AND ES.UF = E.UF")
               << QStringLiteral("   AND M.ID_MDFE = :ID_MDFE");
}

// The variant with time zone also brings the protocol, which the cancellation request needs; the
// short one does not select it.
QStringList sqlCancelamentoMDFe(bool comFuso)
{
    QStringList sql{QStringLiteral("SELECT M.ID_MDFE, M.JUSTIFICATIVA_CANCELAMENTO, M.DATA_CANCELAMENTO, M.SITUACAO_MDFE, M.CHAVE_ACESSO,"),
                    QStringLiteral("       M.EMITENTE_CNPJ CNPJ, NVL(M.DATA_CANCELAMENTO, SYSDATE) DATA_CANCELAMENTO_MDFE,")};
    if (!comFuso)
        return sql << QStringLiteral("       TO_CHAR(SYSDATE, 'YYYY-MM-DD') || 'T' || TO_CHAR(SYSDATE, 'HH24:MI:SS') || SESSIONTIMEZONE DATA_HORA_EVENTO")
                   << QStringLiteral("  FROM TALVO_FIS.MDFE M") << QStringLiteral(" WHERE M.ID_MDFE = :ID_MDFE");
    // The state is outer joined here, unlike in the closing query, so a company without a matching
    // state still gives a row, with FUSO empty.
    return sql << QStringLiteral("       TO_CHAR(SYSDATE, 'YYYY-MM-DD') || 'T' || TO_CHAR(SYSDATE, 'HH24:MI:SS') || SESSIONTIMEZONE DATA_HORA_EVENTO,")
               << QStringLiteral("       ES.FUSO_HORARIO FUSO, M.NUMERO_PROTOCOLO PROTOCOLO")
               << QStringLiteral("  FROM TALVO_FIS.MDFE M, TALVO_FIS.EMPRESA E, TALVO_MAT.ESTADO ES")
               << QStringLiteral(" WHERE E.CODIGO_EMPRESA = M.CODIGO_EMPRESA") << QStringLiteral("   AND ES.UF(+) = E.UF")
               << QStringLiteral("   AND M.ID_MDFE = :ID_MDFE");
}

namespace {

// Q_EncerramentoMDFe of one manifest, open.
void abrirEncerramento(db::Query& q, double idMdfe)
{
    // Sets only the text and the parameter, so the query must already have its database. Callers
    // pass the one inside a Comando built with no lines.
    q.SQL().setLines(sqlEncerramentoMDFe(true));
    q.ParamByName(QStringLiteral("ID_MDFE"))->SetAsFloat(idMdfe);
    q.Open();
}

} // namespace

// Both steps ask for the selection when they run, not when they are created, so it is read after
// the user's confirmation and again after a failure.
void MDFeNativo::encerrarFacade()
{
    encerrarSelecao(
        true, [this] { gerenciaEncerramentoMDFe(selecionarMDFe ? selecionarMDFe() : std::vector<MDFeSelecionado>()); },
        [this] { atualizarSelecaoMDFe(selecionarMDFe ? selecionarMDFe() : std::vector<MDFeSelecionado>()); });
}

// A manifest refused for its status is passed over and the loop goes on, but an exception ends it.
// The refresh then comes from the second function given to encerrarSelecao.
void MDFeNativo::gerenciaEncerramentoMDFe(const std::vector<MDFeSelecionado>& selecao)
{
    for (const MDFeSelecionado& m : selecao)
        enviarEncerramentoMDFe(m.id_mdfe);
    atualizarSelecaoMDFe(selecao);
}

// Sends the closing event and then asks the authority for the status that results. The status is
// checked on a fresh row, not on the selection, which may be older.
void MDFeNativo::enviarEncerramentoMDFe(double idMdfe)
{
    Comando q(db_, {});
    abrirEncerramento(q.q, idMdfe);
    if (!autorizadaPara(q.q, QStringLiteral("encerrar")))
        return;
    emTransacao(QStringLiteral("Configurando Encerramento..."), QStringLiteral("Ocorreu um erro durante o Encerramento da MDFe."), [&] {
        log(QStringLiteral("Carregando dados Encerramento..."));
        log(QStringLiteral("Recebendo Retorno..."));
        const QString chave = campo(&q.q, "CHAVE_ACESSO");
        const QString resposta = kit_.EncerrarMDFe(chave, campo(&q.q, "NUMERO_PROTOCOLO"), campo(&q.q, "DATA_HORA_EVENTO"),
                                                   QStringLiteral("1"), campo(&q.q, "DATA_ENCERRAMENTO_MDFE"),
                                                   campo(&q.q, "EMITENTE_UF_CODIGO_IBGE"), campo(&q.q, "EMITENTE_MUNICIPIO_CODIGO"),
                                                   campo(&q.q, "FUSO_HORARIO"), QString());
        if (validaException)
            validaException(resposta);
        log(QStringLiteral("Processando retorno..."));
        // From here on the transaction is finished, so a failure in the status query below has
        // nothing of its own to roll back. The manifest then keeps its earlier status until it is
        // queried again.
        confirmarTransacao();
        // The status comes from the query after the event, not from the event's answer.
        const TRetornoManager resultado = consultarSituacaoMDFe(chave, idMdfe);
        banco.setarMDFeEncerrada(resultado);
        registrarRetornoMDFe(resultado);
    });
}

// The out-of-status test comes first but finds nothing in an empty selection, which is how the
// second message is reached. A manifest with no status at all counts as outside.
QString recusaCancelamentoMDFe(const std::vector<MDFeSelecionado>& selecao)
{
    const QString fora = numerosForaMDFe(selecao, [](const MDFeSelecionado& m) {
        return !m.situacao_mdfe.startsWith(QLatin1Char('A')) && !m.situacao_mdfe.startsWith(QLatin1Char('E'));
    });
    if (!fora.isEmpty())
        return QStringLiteral("Não é permitido o cancelamento da(s) MDFe(s) ") + fora
               + QStringLiteral(" pois somente é permitido o cancelamento de MDFe Autorizadas! ");
    if (selecao.empty())
        return QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! ");
    return QString();
}

bool MDFeNativo::verificaSelecaoCancelamentoMDFe(const std::vector<MDFeSelecionado>& selecao)
{
    return passaVerificacao(recusaCancelamentoMDFe(selecao));
}

// One reason, given once in the dialog, serves the whole selection. Without a dialog callback, or
// when the dialog returns false, nothing is cancelled.
void MDFeNativo::gerenciaCancelamentoMDFe(const std::vector<MDFeSelecionado>& selecao)
{
    QString justificativa;
    if (!dialogoCancelamento || !dialogoCancelamento(justificativa))
        return;
    for (const MDFeSelecionado& m : selecao)
        enviarCancelamentoMDFe(m.id_mdfe, justificativa);
    atualizarSelecaoMDFe(selecao);
}

void MDFeNativo::enviarCancelamentoMDFe(double idMdfe, const QString& justificativa)
{
    Comando q(db_, sqlCancelamentoMDFe(true));
    q.p("ID_MDFE")->SetAsFloat(idMdfe);
    q.q.Open();
    if (!autorizadaPara(q.q, QStringLiteral("cancelar")))
        return;
    // Must come after autorizadaPara, which needs to find 'A', and before the transaction, because
    // it commits by itself. If the cancellation fails, the rollback does not restore 'A': the
    // manifest stays in 'P' and can be resolved.
    banco.setarMDFeProcessamento(idMdfe);
    emTransacao(QStringLiteral("Configurando Cancelamento..."), QString(), [&] {
        log(QStringLiteral("Carregando dados Cancelamento..."));
        log(QStringLiteral("Recebendo Retorno..."));
        const QString resposta = kit_.CancelarMDFe(campo(&q.q, "CHAVE_ACESSO"), campo(&q.q, "PROTOCOLO"), justificativa,
                                                   campo(&q.q, "DATA_HORA_EVENTO"), QStringLiteral("1"), campo(&q.q, "FUSO"));
        const TRetornoManager evento = LerRetornoEvento(resposta);
        // The reader gives an MDF-e event's cStat and xMotivo as the status fields.
        const QString codigo = evento.codigoRetorno.isEmpty() ? evento.situacao : evento.codigoRetorno;
        const QString motivo = evento.descricaoRetorno.isEmpty() ? evento.descricaoSituacao : evento.descricaoRetorno;
        // Throws unless the event was accepted, so the commit below is reached only with the
        // cancellation written.
        validaRetornoCancelamentoMDFe(evento.protocoloCancelamento, codigo, motivo, justificativa, idMdfe, evento.dataCancelamento);
        confirmarTransacao();
    });
}

// Only code "135" counts as success. Any other code throws the authority's own message, which
// makes emTransacao roll back and the remaining manifests stay untouched.
QString MDFeNativo::validaRetornoCancelamentoMDFe(const QString& protocolo, const QString& codigo, const QString& mensagem,
                                                  const QString& justificativa, double id, const QString& data)
{
    if (codigo != QLatin1String("135"))
        throw ErroManager(mensagem);
    banco.registrarCancelamentoMDFe(id, protocolo, justificativa, data);
    log(QString(), kVerde);
    log(mensagem, kVerde);
    return codigo;
}

// Limits the search to employees with the driver function set in CONFIG_TALVO. That subquery must
// give a single row, since Oracle raises an error for more than one.
QString MDFeNativo::sqlPesquisaCondutor()
{
    return QStringLiteral("SELECT F.CODIGO_FUNCIONARIO \"Código\", E.CPF_CNPJ \"CPF\", F.NOME \"Nome\""
                          "  FROM TALVO_RH.FUNCIONARIO F, TALVO_VEN.ENTIDADE E"
                          " WHERE F.ID_ENTIDADE = E.ID_ENTIDADE"
                          "   AND F.CODIGO_FUNCAO = (SELECT C.CODIGO_FUNCAO_MOTORISTA FROM TALVO.CONFIG_TALVO C)"
                          " ORDER BY F.CODIGO_FUNCIONARIO");
}

// The driver is chosen and read once, then added to each selected manifest in a transaction of its
// own. Manifests done before a failure therefore keep their driver.
void MDFeNativo::inserirCondutorMDFe()
{
    const QVariant codigo = pesquisarCondutor ? pesquisarCondutor(sqlPesquisaCondutor()) : QVariant();
    // A null or invalid value means that no driver was chosen, or that there is no search
    // callback.
    if (codigo.isNull() || !codigo.isValid())
        return;
    Comando dados(db_, sqlDadosCondutorMDFe());
    dados.p("CODIGO")->SetAsFloat(codigo.toDouble());
    dados.q.Open();
    log(QStringLiteral("Configurando a Inserção do Condutor..."));
    if (dados.q.IsEmpty()) {
        log(QStringLiteral("Condutor ") + QString::number(codigo.toDouble(), 'g', 15) + QStringLiteral("não localizado..."), kVermelho);
        return;
    }
    for (const MDFeSelecionado& m : selecionarMDFe ? selecionarMDFe() : std::vector<MDFeSelecionado>()) {
        // The first manifest that is not in 'A' ends the whole run, not just its own turn.
        if (!condutorPermitido(m))
            return;
        incluirCondutor([&] {
            Comando q(db_, {});
            // The closing query is used again because it already brings the key, protocol and
            // event time that this request needs.
            abrirEncerramento(q.q, m.id_mdfe);
            // Each value encoded: a name with "&" or "=" must not add or override a field.
            auto c = [](const QString& v) { return framework::CodificaURL(v); };
            const CamposForm campos{{QStringLiteral("ChaveNota"), c(campo(&q.q, "CHAVE_ACESSO"))},
                                    {QStringLiteral("DHEvento"), c(campo(&q.q, "DATA_HORA_EVENTO"))},
                                    {QStringLiteral("NumProtocolo"), c(campo(&q.q, "NUMERO_PROTOCOLO"))},
                                    {QStringLiteral("SequenciaEvento"), QStringLiteral("1")},
                                    {QStringLiteral("Documento"), QStringLiteral("ICO")},
                                    {QStringLiteral("NomeCondutor"), c(campo(&dados.q, "NOME"))},
                                    {QStringLiteral("CPFCondutor"), c(campo(&dados.q, "CPF_CNPJ"))}};
            log(QStringLiteral("Carregando dados Condutor..."));
            log(QStringLiteral("Recebendo Retorno..."));
            // Thrown inside the transaction, so emTransacao shows the failure dialog and rolls
            // back.
            if (!manager)
                throw ErroManager(QStringLiteral("Manager eDoc não configurado"));
            const QString resposta = manager().postForm(QStringLiteral("/ManagerAPIWeb/mdfe/inccond"), campos);
            if (validaException)
                validaException(resposta);
            // The driver row is written only after the service's answer has passed
            // validaException, so a rejected request leaves no row behind.
            banco.gravarCondutorMDFe(m.id_mdfe, dados.q.FieldByName(QStringLiteral("ID_ENTIDADE"))->AsFloat(),
                                     campo(&dados.q, "NOME"), campo(&dados.q, "CPF_CNPJ"));
            confirmarTransacao();
        });
    }
}

// One manifest outside 'D' refuses the whole selection. Here an empty selection is tested first,
// since the loop would let it through.
QString recusaObservacaoMDFe(const std::vector<MDFeSelecionado>& selecao)
{
    if (selecao.empty())
        return QStringLiteral("Selecione um mdfe para prosseguir!");
    for (const MDFeSelecionado& m : selecao)
        if (m.situacao_mdfe != QLatin1String("D"))
            return QStringLiteral("Somente é permitido alterar observações de MDFe em digitaçao!");
    return QString();
}

bool MDFeNativo::verificaSelecaoObservacaoMDFe(const std::vector<MDFeSelecionado>& selecao)
{
    return passaVerificacao(recusaObservacaoMDFe(selecao));
}

// ---------------------------------------------------------------- mail and export


QString nomeArquivoMescladoMDFe(const QDateTime& quando)
{
    // The time is in 24-hour form down to the second, so two merges within the same second get the
    // same name.
    return QStringLiteral("MDFe") + quando.toString(QStringLiteral("ddMMyyyyhhmmss")) + QStringLiteral(".pdf");
}

// Exports one PDF per printable manifest, merges them and opens the result. Skipped manifests are
// reported, but they do not stop the others.
void MDFeNativo::previewMDFe()
{
    if (habilitarBotoes)
        habilitarBotoes(false);
    // Turns the buttons on again when the method ends, including through the Abort for an empty
    // selection or an error in the export.
    struct Fim {
        MDFeNativo& m;
        ~Fim()
        {
            if (m.habilitarBotoes)
                m.habilitarBotoes(true);
        }
    } fim{*this};
    const std::vector<MDFeSelecionado> selecao = selecionarMDFe ? selecionarMDFe() : std::vector<MDFeSelecionado>();
    if (selecao.empty()) {
        if (aviso)
            aviso(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
        ui::Abort();
    }
    // File names are appended directly to the folder, so the callback must return it with its
    // final separator, as the fallback does.
    const QString pasta = pastaTemporaria ? pastaTemporaria() : QDir::tempPath() + QLatin1Char('/');
    QStringList pulados, arquivos;
    for (const MDFeSelecionado& m : selecao) {
        const QString& s = m.situacao_mdfe;
        // Outside normal emission a manifest is printed in any status: 'D' with form 2 is shown,
        // 'D' with form 1 is skipped.
        const bool mostra = s == QLatin1String("E") || s == QLatin1String("A") || s == QLatin1String("C") || m.forma_emissao != 1;
        if (!mostra) {
            pulados << m.numero_mdfe;
            continue;
        }
        // An invalid key stops the whole preview, since it would otherwise become part of a file
        // name.
        if (!chaveValida(m.chave_acesso))
            throw ErroManager(QStringLiteral("Chave de acesso inválida para o MDFe ") + m.numero_mdfe + QStringLiteral(": ")
                              + m.chave_acesso);
        const QString pdf = pasta + m.chave_acesso + QStringLiteral(".pdf");
        kit_.ExportarMDFe(m.arquivo_mdfe, QString(), 1, pdf);
        arquivos << pdf;
    }
    const QString recusa = QStringLiteral("Os Documentos ") + pulados.join(QStringLiteral(", "))
        + QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
    if (arquivos.isEmpty()) {
        if (aviso)
            aviso(recusa);
        return;
    }
    if (!pulados.isEmpty() && aviso)
        aviso(recusa + kCR + QStringLiteral("OS outros Documentos Selecionados foram impressos!"));
    const QString nome = nomeArquivoMescladoMDFe(agora ? agora() : QDateTime::currentDateTime());
    // An empty name means that there was no merge callback or that it produced nothing; in both
    // cases no file is opened.
    const QString mesclado = mesclarPDF ? mesclarPDF(arquivos, nome) : QString();
    if (abrirArquivo && !mesclado.isEmpty())
        abrirArquivo(mesclado);
}

// Right after a send it accepts anything, because gerenciaReenvioEmailsMDFe then filters by status
// without a warning. On request, a single manifest outside 'A' refuses the selection.
bool MDFeNativo::verificaSelecaoReenviarEmailMDFe(const std::vector<MDFeSelecionado>& selecao, bool pEnviandoAposAutorizacao)
{
    if (pEnviandoAposAutorizacao)
        return true;
    const QString fora = numerosForaMDFe(selecao, [](const MDFeSelecionado& m) { return m.situacao_mdfe != QLatin1String("A"); });
    if (!fora.isEmpty()) {
        if (aviso)
            aviso(QStringLiteral("Para a(s) mdfe(s) ") + fora
                  + QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes Autorizadas! "));
        return false;
    }
    if (selecao.empty()) {
        if (aviso)
            aviso(QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! "));
        return false;
    }
    return true;
}

void MDFeNativo::gerenciaReenvioEmailsMDFe(const std::vector<MDFeSelecionado>& selecao, bool pEnviandoAposAutorizacao)
{
    for (const MDFeSelecionado& m : selecao) {
        if (pEnviandoAposAutorizacao && m.situacao_mdfe != QLatin1String("A"))
            continue;
        QStringList xml = m.arquivo_mdfe.split(QLatin1Char('\n'));
        // Takes off the CR left by the split, because enviarEmailMDFe joins the lines with CR LF
        // again.
        for (QString& l : xml)
            if (l.endsWith(QLatin1Char('\r')))
                l.chop(1);
        try {
            // The third argument is the reverse of the flag: mail sent on request is logged, mail
            // sent after an authorisation is not.
            enviarEmailMDFe(m.chave_acesso, m.id_mdfe, !pEnviandoAposAutorizacao, xml, m.codigo_empresa, m.numero_mdfe);
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (const std::exception& e) {
            // The files of one manifest could not be made: after an authorisation nothing shows.
            if (pEnviandoAposAutorizacao)
                continue;
            throw;
        }
    }
}

// Errors fall into two groups. A bad key or a file that cannot be made is thrown to the caller,
// while a failure in the recipient query or in sending is caught here and, with registrar set,
// logged.
void MDFeNativo::enviarEmailMDFe(const QString& chave, int idMdfe, bool registrar, const QStringList& xml, int codigoEmpresa,
                                 const QString& numero)
{
    if (!chaveValida(chave))
        throw ErroManager(QStringLiteral("Chave de acesso inválida para o MDFe ") + numero + QStringLiteral(": ") + chave);
    const QString pasta = pastaTemporaria ? pastaTemporaria() : QDir::tempPath() + QLatin1Char('/');
    const QString arquivoXml = pasta + chave + QStringLiteral(".xml");
    const QString arquivoPdf = pasta + chave + QStringLiteral(".pdf");
    {
        QFile f(arquivoXml);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ErroManager(QStringLiteral("Não foi possível gravar o arquivo ") + arquivoXml);
        f.write(xml.join(QStringLiteral("\r\n")).toUtf8());
    }
    kit_.ExportarMDFe(xml.join(QStringLiteral("\r\n")), QString(), 1, arquivoPdf);
    try {
        const QString assunto = QStringLiteral("Envio de Manifesto Eletrônico de Documentos Fiscais");
        const QString mensagem = QStringLiteral("Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais");
        if (registrar) {
            log(QStringLiteral("Configurando envio de email..."));
            log(QStringLiteral("Carregando parâmetros..."));
        }
        // The recipients are the consignees of the CT-e and invoices on the manifest, those named
        // directly on documents that have neither, and the manifest's issuer. UNION removes
        // repeated entities. With no address of type 'FA' the loop does not run and nothing is
        // sent.
        Comando q(db_, {
            QStringLiteral("SELECT DISTINCT E.*, P.SERVIDOR_SMTP, P.EMAIL_REMETENTE, P.PORTA_SMTP, P.USUARIO_AUT_SMTP, P.SENHA_EMAIL"),
            QStringLiteral("  FROM TALVO_VEN.ENTIDADE_EMAIL E, TALVO_NFE.PARAMETROS P"),
            QStringLiteral(" WHERE E.TIPO_MAIL = 'FA'"),
            QStringLiteral("   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            QStringLiteral("   AND E.ID_ENTIDADE IN (SELECT C.DESTINATARIO_ID_ENTIDADE FROM TALVO_FIS.MDFE_DOCUMENTO D, TALVO_FIS.CTE C"),
            QStringLiteral("                          WHERE D.ID_CTE = C.ID_CTE AND D.ID_MDFE = :ID_MDFE"),
            QStringLiteral("                         UNION"),
            QStringLiteral("                         SELECT F.ID_ENTIDADE_DEST FROM TALVO_FIS.MDFE_DOCUMENTO D, TALVO_NFE.NOTA_FISCAL F"),
            QStringLiteral("                          WHERE D.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND D.ID_MDFE = :ID_MDFE"),
            QStringLiteral("                         UNION"),
            QStringLiteral("                         SELECT D.DESTINATARIO_ID_ENTIDADE FROM TALVO_FIS.MDFE_DOCUMENTO D"),
            QStringLiteral("                          WHERE D.ID_CTE IS NULL AND D.ID_NOTA_FISCAL IS NULL AND D.ID_MDFE = :ID_MDFE"),
            QStringLiteral("                         UNION"),
            QStringLiteral("                         SELECT M.EMITENTE_ID_ENTIDADE FROM TALVO_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE)"),
            QStringLiteral(" ORDER BY E.EMAIL")});
        q.p("CODIGO_EMPRESA")->SetAsInteger(codigoEmpresa);
        q.p("ID_MDFE")->SetAsInteger(idMdfe);
        q.q.Open();
        for (; !q.q.Eof(); q.q.Next()) {
            const QString email = campo(&q.q, "EMAIL");
            if (registrar)
                log(QStringLiteral("Enviando email..."));
            // These settings belong to the kit and outlive the call, so the fields used here are
            // written again for each recipient and the copy lists are emptied to keep earlier
            // addresses out.
            mail::EmailSettings& s = kit_.EmailSettings;
            s.ServidorSmtp = campo(&q.q, "SERVIDOR_SMTP");
            s.Porta = campo(&q.q, "PORTA_SMTP").toInt();
            s.EmailRemetente = campo(&q.q, "EMAIL_REMETENTE");
            s.Usuario = campo(&q.q, "USUARIO_AUT_SMTP");
            s.Senha = campo(&q.q, "SENHA_EMAIL");
            s.EmailDestinatario = email;
            s.CC.clear();
            s.CCo.clear();
            s.Assunto = assunto;
            s.Mensagem = mensagem;
            kit_.EnviaEmailXMLMDFe(arquivoXml, arquivoPdf, email);
            if (registrar) {
                log(QStringLiteral("Recuperando retorno..."));
                log(QStringLiteral("! MDFe: ") + numero + QStringLiteral(" ! Destinatário :") + email, kVerde);
            }
        }
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Reached at the first address that fails; the remaining ones are not tried.
        if (habilitaBotoes)
            habilitaBotoes();
        if (registrar)
            log(textoErro(e), kVermelho);
    }
}

// Accepts statuses beginning with 'A' or 'C'. As in the cancellation check, an empty selection
// passes the first test and is refused by the second.
QString recusaExportaXMLMDFe(const std::vector<MDFeSelecionado>& selecao)
{
    const QString fora = numerosForaMDFe(selecao, [](const MDFeSelecionado& m) {
        return !m.situacao_mdfe.startsWith(QLatin1Char('A')) && !m.situacao_mdfe.startsWith(QLatin1Char('C'));
    });
    if (!fora.isEmpty())
        return QStringLiteral("O(s) MDFe(s) ") + fora
               + QStringLiteral(" selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes Autorizados ou Cancelados! ");
    if (selecao.empty())
        return QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! ");
    return QString();
}

bool MDFeNativo::verificaSelecaoExportaXMLMDFe(const std::vector<MDFeSelecionado>& selecao)
{
    return passaVerificacao(recusaExportaXMLMDFe(selecao));
}

} // namespace talvo::edoc::nativo
