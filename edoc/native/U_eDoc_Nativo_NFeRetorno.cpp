/*
 * Turns an authority protocol into a result record, writes the status it implies and logs a
 * coloured line for it. The usual path is a converter first, then aplicarSituacaoNFe, then
 * registrarRetornoNFe, with the one-letter situacao steering both later steps. Most status writes
 * are handed to escritor_, while cancellation runs its own SQL here. Cancellation also depends on
 * two pieces of shared state, the dialog answer in resposta and the open query Q_cancelamento.
 * Conversion and cancellation failures are rethrown as ErroManager, so callers have a single error
 * type to expect from them.
 */
#include "edoc/native/U_eDoc_Nativo_NFeRetorno.h"

#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"

namespace talvo::edoc::nativo {

namespace {

const QColor kPreto(0, 0, 0);
const QColor kVerde(0, 128, 0);
const QColor kVermelho(255, 0, 0);

// A null connection means the application's shared database. It is looked up at each use, so the
// constructor can run without touching that database.
db::Database* base(db::Database* b)
{
    return b ? b : &frame::Data_Base();
}

} // namespace

RetornoNFeNativo::RetornoNFeNativo(db::Database* banco)
    : banco_(banco)
    , escritor_(banco)
{
}

void RetornoNFeNativo::log(const QString& texto, const QColor& cor)
{
    if (exibirLog)
        exibirLog(texto, cor);
}

QString RetornoNFeNativo::descricaoSituacaoNFe(const QString& letra)
{
    return escritor_.descricaoSituacao(letra);
}

// Builds the record from the protocol and from the access key, whose digits already carry model,
// series, number and emission form. A status that is not a number makes the whole conversion fail
// with ErroManager.
TRetornoManager RetornoNFeNativo::converterProtocoloNFe(const TRetornoManager& protocolo, double idNota)
{
    TRetornoManager r;
    try {
        r.id_documento = idNota;
        const QString chave = protocolo.chaveAcesso;
        r.chaveAcesso = chave;
        r.digitoChaveAcesso = chave.right(1);
        // Offsets are zero-based in the 44-digit key. With "55" at 20, "001" at 22, "000001234" at
        // 25 and "4" at 34, the record gets model 55, series 001, number 000001234 with its
        // leading zeros, and form 4. A short or empty key gives empty strings here, not an error.
        r.modeloDocumento = chave.mid(20, 2);
        r.serie_documento = chave.mid(22, 3);
        r.numero_documento = chave.mid(25, 9);
        r.formaEmissao = chave.mid(34, 1);
        // Only model 55 can be EPEC. Either sign is enough: emission form 4 in the key, or the
        // word in the authority's text with a space on both sides, so a text that starts or ends
        // with EPEC does not count.
        r.EPEC = r.modeloDocumento == QLatin1String("55")
                 && (protocolo.descricaoSituacao.contains(QLatin1String(" EPEC ")) || r.formaEmissao == QLatin1String("4"));
        r.codigoRetorno = protocolo.situacao;
        r.descricaoRetorno = protocolo.descricaoSituacao;
        bool ok = false;
        // Surrounding blanks are tolerated, so " 100 " reads as 100, while an empty or non-numeric
        // status leaves ok false and is thrown just below. codigoRetorno keeps the untrimmed text.
        const int cStat = protocolo.situacao.trimmed().toInt(&ok);
        if (!ok)
            throw std::runtime_error(QStringLiteral("'%1' is not a valid integer value").arg(protocolo.situacao).toStdString());
        // The general mapping has to come before the denial range, which overwrites its letter:
        // 302 ends as "G" whatever the mapping returned.
        r.situacao = RetornaSituacaoCStat(cStat);
        // The NF-e's denial protocol carries the reason's code (301 to 303), not 110: the
        // number is spent, so the note must not go back to typing.
        if (cStat >= 301 && cStat <= 303)
            r.situacao = QStringLiteral("G");
        r.protocolo = protocolo.protocolo;
        r.dataAutorizacao = protocolo.dataAutorizacao;
        r.dataCancelamento = protocolo.dataCancelamento;
        r.dataEncerramento = protocolo.dataEncerramento;
        r.protocoloCancelamento = protocolo.protocoloCancelamento;
        r.protocoloEncerramento = protocolo.protocoloEncerramento;
        // The lines are joined into one text. For a cancelled note, aplicarSituacaoNFe passes this
        // same text on to be stored as the cancellation XML.
        r.xmlDestinatario = protocolo.XML.join(QLatin1Char('\n'));
        if (!r.situacao.isEmpty())
            r.descricaoSituacao = descricaoSituacaoNFe(r.situacao);
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! ") + kCR
                          + textoErro(e));
    }
    return r;
}

// Converts like converterProtocoloNFe and then, if the authority's text shows that a contingency
// emission was registered, replaces code, status and description with the contingency's own. A
// modo other than the four tested leaves the plain conversion.
TRetornoManager RetornoNFeNativo::converterRetornoNFe(double idNota, const TRetornoManager& protocolo, const QString& modo)
{
    TRetornoManager r;
    try {
        // The search below is case-sensitive and its words are in capitals, so the text is raised
        // to capitals first.
        const QString motivo = protocolo.descricaoSituacao.toUpper();
        auto tem = [&](const char* s) { return motivo.contains(QLatin1String(s)); };
        // Every listed word must be present, in any order. With modo "EPEC", a text such as "124
        // Epec enviada" counts, because "ENVIAD" covers both ENVIADO and ENVIADA; the same text
        // without 124 does not.
        bool registrada = false;
        if (modo == QLatin1String("FS-DA"))
            registrada = tem("REGISTRADA") && tem("999");
        else if (modo == QLatin1String("CONTINGENCIA"))
            registrada = tem("REGISTRADA");
        else if (modo == QLatin1String("DPEC"))
            registrada = tem("DPEC") && tem("124") && tem("RECEBIDO");
        else if (modo == QLatin1String("EPEC"))
            registrada = tem("EPEC") && tem("124") && (tem("RECEBIDO") || tem("ENVIAD"));

        // Runs before the contingency override, so the protocol needs a numeric status even when
        // its text alone would prove the registration.
        const TRetornoManager p = converterProtocoloNFe(protocolo, idNota);
        // Fields pass one by one, so a field added to the record must also be added here to reach
        // the caller. The model, the emission form, the closing data and the cancellation protocol
        // are not among them and keep their defaults.
        r.protocolo = p.protocolo;
        r.chaveAcesso = p.chaveAcesso;
        r.digitoChaveAcesso = p.digitoChaveAcesso;
        r.codigoRetorno = p.codigoRetorno;
        r.descricaoRetorno = p.descricaoRetorno;
        r.situacao = p.situacao;
        r.descricaoSituacao = p.descricaoSituacao;
        r.eMailEnviado = p.eMailEnviado;
        r.destinatariosEmail = p.destinatariosEmail;
        r.descricaoFormaEmissao = p.descricaoFormaEmissao;
        r.dataCancelamento = p.dataCancelamento;
        r.dataAutorizacao = p.dataAutorizacao;
        r.serie_documento = p.serie_documento;
        r.numero_documento = p.numero_documento;
        r.xmlDestinatario = p.xmlDestinatario;
        r.EPEC = p.EPEC;
        r.id_documento = idNota;

        if (r.EPEC && r.codigoRetorno == QLatin1String("468"))
            r.descricaoRetorno += kCR
                                  + QStringLiteral("Por Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e "
                                                   "Realize a Trasmissão da NFe Novamente.");
        // Must follow the copy, since it overwrites what the copy set, including the 468 advice.
        // The note is held in "P". Storing modo as the emission form lets registrarRetornoNFe show
        // FS-DA, DPEC and EPEC as green lines instead of red ones.
        if (registrada) {
            const bool fsda = modo == QLatin1String("FS-DA") || modo == QLatin1String("CONTINGENCIA");
            // FS-DA and CONTINGENCIA are reported as 999; the other two modes that can get here,
            // DPEC and EPEC, as 124.
            r.codigoRetorno = fsda ? QStringLiteral("999") : QStringLiteral("124");
            r.situacao = QStringLiteral("P");
            r.descricaoSituacao = QStringLiteral("Processamento");
            r.descricaoRetorno = modo == QLatin1String("CONTINGENCIA") ? QStringLiteral("MDFe emitido em Contingência")
                                                                       : QStringLiteral("NFe emitida em Contingência ") + modo;
            r.descricaoFormaEmissao = modo;
        }
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! ") + kCR
                          + textoErro(e));
    }
    return r;
}

// Writes the status for the letter the converter chose. A letter outside A, G, C, P and D, or an
// empty one, writes nothing, so the note keeps its present status.
void RetornoNFeNativo::aplicarSituacaoNFe(const TRetornoManager& r, bool permiteReenvio)
{
    const int id = static_cast<int>(r.id_documento);
    const QString& s = r.situacao;
    if (s == QLatin1String("A")) {
        setarNFeAutorizada(r.protocolo, r.dataAutorizacao, QStringLiteral("A"), id);
    } else if (s == QLatin1String("G")) {
        setarNFeDenegada(id);
    } else if (s == QLatin1String("C")) {
        setarSituacaoNFeCancelada(r.protocoloCancelamento, r.dataCancelamento, r.xmlDestinatario, id);
    } else if (s == QLatin1String("P")) {
        // The note is marked as in processing before the carrier rule and the possible re-send.
        // The re-send needs an EPEC note, the caller's permission and a callback; its returned
        // record is not used here.
        setarNFeProcessamento(id);
        validarRegraTransportadora(id);
        if (r.EPEC && permiteReenvio && transmitirNFeUnica)
            transmitirNFeUnica(id);
    } else if (s == QLatin1String("D")) {
        setarNFeDigitacao(id);
        // Going back to typing also resets the emission form to 1, so a note rejected in
        // contingency does not keep that form. Without a reason callback the justification is
        // empty.
        setarFormaEmissao(id, 1, motivoContingencia ? motivoContingencia() : QString());
    }
}

// For tipo "NFe", number 000001234 and code 302 the long form reads "NFe: 000001234 : Código 302
// " followed by the description. The short form leaves the code out and is used for the green
// lines.
void RetornoNFeNativo::registrarRetornoNFe(const TRetornoManager& r, const QString& tipo)
{
    const QString inicio = tipo + QStringLiteral(": ") + r.numero_documento + QStringLiteral(" : ");
    const QString codigo = inicio + QStringLiteral("Código ") + r.codigoRetorno.trimmed() + QStringLiteral("  ")
                           + r.descricaoRetorno;
    const QString& s = r.situacao;
    static const QStringList contingencias{QStringLiteral("FS-DA"), QStringLiteral("DPEC"), QStringLiteral("SCAN"),
                                           QStringLiteral("EPEC")};
    // The contingency case of "P" must be tested before the general "P" below, which would
    // otherwise log it in red.
    if (s == QLatin1String("C") || (s == QLatin1String("P") && contingencias.contains(r.descricaoFormaEmissao)))
        log(inicio + r.descricaoRetorno, kVerde);
    else if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G"))
        log(codigo, kVermelho);
    else if (s == QLatin1String("A"))
        log(inicio + r.descricaoRetorno, kVerde);
    else
        log(codigo, kPreto);
}

void RetornoNFeNativo::setarNFeProcessamento(int idNota)
{
    escritor_.setarSituacaoNFeProcessamento(idNota);
}

void RetornoNFeNativo::setarNFeAutorizada(const QString& protocolo, const QString& dataAutorizacao,
                                         const QString& situacao, int idNota)
{
    // Only these four fields are filled; the rest of the record reaches the writer with its
    // default values.
    TRetornoManager r;
    r.protocolo = protocolo;
    r.dataAutorizacao = dataAutorizacao;
    r.situacao = situacao;
    r.id_documento = idNota;
    escritor_.setarSituacaoNFeAutorizada(r);
}

void RetornoNFeNativo::setarNFeDigitacao(int idNota)
{
    escritor_.setarSituacaoNFeDigitacao(idNota);
}

void RetornoNFeNativo::setarNFeDenegada(int idNota)
{
    escritor_.setarSituacaoNFeDenegada(idNota);
}

void RetornoNFeNativo::setarFormaEmissao(int idNota, int forma, const QString& justificativa)
{
    escritor_.setarFormaEmissao(idNota, forma, justificativa);
}

void RetornoNFeNativo::validarRegraTransportadora(int idNota)
{
    escritor_.validaRegraTransportadora(idNota);
}

// Leaves Q_cancelamento open on the note, because cancelarNFeBanco reads the stored justification
// from it and setarSituacaoNFeCancelada the date. The Close comes first since the same query
// object is used again for each note.
void RetornoNFeNativo::abrirCancelamento(int idNota)
{
    Q_cancelamento.Close();
    Q_cancelamento.SetDatabase(base(banco_));
    // The (+) outer joins keep the note's row even when company, state or outgoing note is
    // missing; their columns are then null. A note without a cancellation date gets the server's
    // current time.
    Q_cancelamento.SQL().setLines(
        {QStringLiteral("SELECT nf.chave_acesso, nf.id_nota_fiscal, nf.numero_documento, nf.serie, nf.situacao,"),
         QStringLiteral("       nf.justificativa_cancelamento, nf.data_emissao,"),
         QStringLiteral("       NVL(nf.data_cancelamento, SYSDATE) data_cancelamento_nfe, nf.numero_protocolo,"),
         QStringLiteral("       es.fuso_horario, nf.especie, ns.id_cupom"),
         QStringLiteral("  FROM talvo_nfe.nota_fiscal nf, talvo_fis.empresa em, talvo_mat.estado es, talvo_mat.nota_saida ns"),
         QStringLiteral(" WHERE nf.id_nota_fiscal = :id_nota_fiscal"),
         QStringLiteral("   AND em.codigo_empresa(+) = nf.codigo_empresa"),
         QStringLiteral("   AND es.uf(+) = em.uf"),
         QStringLiteral("   AND ns.id_nota_fiscal(+) = nf.id_nota_fiscal")});
    Q_cancelamento.ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsInteger(idNota);
    Q_cancelamento.Open();
}

// Binds the dialog's answer and runs the package procedure. It works without the dialog too, since
// the justification and the two ids have fallbacks.
void RetornoNFeNativo::cancelarNFeBanco(int idNota, const QDateTime& dataCancelamento)
{
    QString justificativa = resposta.justificativa;
    if (justificativa.isEmpty()) {
        // The dialog's text wins, then the one stored on the note, then the fixed sentence. The
        // stored one is read from the current row of Q_cancelamento, so that query must be on the
        // same note as idNota.
        db::Field* f = Q_cancelamento.Active() ? Q_cancelamento.FindField(QStringLiteral("justificativa_cancelamento")) : nullptr;
        justificativa = f && !f->IsNull() ? f->AsString() : QStringLiteral("Erro na Digitação da Nota Fiscal");
    }
    auto daSelecao = [&](const char* campo) { return valorSelecao ? valorSelecao(QString::fromLatin1(campo)) : 0; };
    // Either id set: the dialog's reader takes the selected note's, otherwise the window's.
    auto escolher = [&](int daJanela, const char* campo, db::Param* p) {
        // With the window's id 5, none selected and the reader flag off, 5 is bound; with no
        // window id, 7 selected and the flag on, 7 is bound. When both are below 1 the parameter
        // goes as null.
        const int selecao = daSelecao(campo);
        if (daJanela < 1 && selecao < 1) {
            // A cleared parameter has no value to show its type, so the type is set explicitly
            // before the null is bound.
            p->SetDataType(db::ftString);
            p->Clear();
        } else {
            p->SetAsInteger(resposta.vVariosDocumentosComLeitor ? selecao : daJanela);
        }
    };
    try {
        db::Query q;
        q.SetDatabase(base(banco_));
        // The user is set in the same block as the procedure call, so both run in one session and
        // one round trip.
        q.SQL().setLines({QStringLiteral("BEGIN"), QStringLiteral("  TALVO.PKG_TALVO.SET_USUARIO(USER);"),
                          QStringLiteral("  talvo_nfe.pkg_nota_fiscal.cancelar_nfe(:id_nota_fiscal, :reimprime_nota, "
                                         ":justificativa, :data_cancelamento, :motivo_cancelamento, :id_recepcao_fisica, "
                                         ":sequencia_pedido_destino);"),
                          QStringLiteral("END;")});
        q.ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsInteger(idNota);
        q.ParamByName(QStringLiteral("reimprime_nota"))->SetAsInteger(resposta.reimprime);
        q.ParamByName(QStringLiteral("justificativa"))->SetAsString(justificativa);
        q.ParamByName(QStringLiteral("data_cancelamento"))->SetAsDateTime(dataCancelamento);
        q.ParamByName(QStringLiteral("motivo_cancelamento"))->SetAsString(resposta.motivo);
        escolher(resposta.id_recepcao_produto, "id_recepcao_produto", q.ParamByName(QStringLiteral("id_recepcao_fisica")));
        escolher(resposta.sequencial_pedido_destino, "sequencial_pedido_destino",
                 q.ParamByName(QStringLiteral("sequencia_pedido_destino")));
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw ErroManager(frame::TraduzMensagem(textoErro(e)));
    }
}

// Runs the package reversal first and then stores the authority's protocol, XML and date. The
// order matters because the COMMIT stands at the end of the second block: if the reversal throws,
// the note is not marked "C".
void RetornoNFeNativo::setarSituacaoNFeCancelada(const QString& protocoloCancelamento, const QString& dataCancelamento,
                                                 const QString& xmlDestinatario, int idNota)
{
    try {
        // The query is opened only when it is closed or empty, so one that was opened beforehand
        // for the cancellation is reused.
        if (!Q_cancelamento.Active() || Q_cancelamento.IsEmpty())
            abrirCancelamento(idNota);
        cancelarNFeBanco(idNota, Q_cancelamento.FieldByName(QStringLiteral("data_cancelamento_nfe"))->AsDateTime());
        db::Query q;
        q.SetDatabase(base(banco_));
        // Replication mode has to be switched off on both paths. On an error the inner handler
        // does it and raises again, which skips the COMMIT; on success it is done just before the
        // COMMIT.
        q.SQL().setLines({QStringLiteral("BEGIN"), QStringLiteral("  talvo.pkg_rpl.enable_replication_mode;"),
                          QStringLiteral("  BEGIN"),
                          QStringLiteral("    UPDATE talvo_nfe.nota_fiscal SET xml_cancelamento = :xmlCancelamento,"),
                          QStringLiteral("           numero_protocolo_cancelamento = :protocolo, situacao = 'C',"),
                          QStringLiteral("           data_cancelamento = TO_DATE(:data_cancelamento, 'dd/MM/YYYY HH24:MI:ss')"),
                          QStringLiteral("     WHERE id_nota_fiscal = :id_nota;"),
                          QStringLiteral("  EXCEPTION WHEN OTHERS THEN"),
                          QStringLiteral("    talvo.pkg_rpl.disable_replication_mode;"), QStringLiteral("    RAISE;"),
                          QStringLiteral("  END;"), QStringLiteral("  talvo.pkg_rpl.disable_replication_mode;"),
                          QStringLiteral("  COMMIT;"), QStringLiteral("END;")});
        q.ParamByName(QStringLiteral("xmlCancelamento"))->SetAsMemo(xmlDestinatario);
        q.ParamByName(QStringLiteral("protocolo"))->SetAsString(protocoloCancelamento);
        // Passed as text and parsed by TO_DATE, so it must be day/month/year with a 24-hour time,
        // as in the mask above.
        q.ParamByName(QStringLiteral("data_cancelamento"))->SetAsString(dataCancelamento);
        q.ParamByName(QStringLiteral("id_nota"))->SetAsInteger(idNota);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw ErroManager(textoErro(e));
    }
}

} // namespace talvo::edoc::nativo
