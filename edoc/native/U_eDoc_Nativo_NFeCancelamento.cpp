// The cancellation of the native window's NF-e: the checks of the selection, the event at
// the authority inside the database transaction of the reversal, and the voiding.

#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "edoc/native/U_eDoc_Nativo_NFeEnvio.h"
#include "frame/U_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"

#include <QFile>

namespace talvo::edoc::nativo {

namespace {

// Green marks the log lines of a cancellation that ended in status "C", red those of one that was
// rolled back.
const QColor kVerde(0, 128, 0);
const QColor kVermelho(255, 0, 0);

} // namespace

// Looks for a return occurrence through the order, not the note: the join is on sequencial_pedido,
// so one occurrence item blocks each note that shares that order. Only the existence of a row
// counts. verificaSelecaoCancelamento uses it to leave notes out of the count.
bool EnvioNFeNativo::VerificaBO(int idNota)
{
    db::Query q;
    q.SetDatabase(banco_ ? banco_ : &frame::Data_Base());
    q.SQL().setLines({QStringLiteral(" SELECT 1"), QStringLiteral("    FROM talvo_mat.nota_saida n"),
                      QStringLiteral("        ,talvo_ven.boletim_ocorrencia_dev_item b"),
                      QStringLiteral("   WHERE n.sequencial_pedido = b.sequencial_pedido"),
                      QStringLiteral("     AND n.id_nota_fiscal = :ID_NFe")});
    q.ParamByName(QStringLiteral("ID_NFe"))->SetAsInteger(idNota);
    q.Open();
    return !q.IsEmpty();
}

// Tells whether a CT-e or an NF-e hangs on a manifest that still blocks its cancellation. The
// caller passes one id and 0 for the other, because the zero picks the branch of the WHERE: (0,
// 77) searches id_nota_fiscal = 77, while (77, 0) searches id_cte = 77. With both ids nonzero
// neither branch matches and the answer is false.
bool EnvioNFeNativo::verificarVinculoMDFe(int idCte, int idNota, QString& descricao)
{
    db::Query q;
    q.SetDatabase(banco_ ? banco_ : &frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT m.id_mdfe, m.situacao_mdfe SITUACAO_MDFE,"),
                      QStringLiteral("       TALVO_FIS.PKG_MDFE.DESCRICAO_SITUACAO(m.situacao_mdfe) DESCRICAO_SITUACAO"),
                      QStringLiteral("  FROM talvo_fis.mdfe_documento d, talvo_fis.mdfe m"),
                      QStringLiteral(" WHERE m.id_mdfe = d.id_mdfe"),
                      QStringLiteral("   AND ((:ID_CTE = 0 AND d.id_nota_fiscal = :ID_NOTA_FISCAL)"),
                      QStringLiteral("     OR (:ID_NOTA_FISCAL = 0 AND d.id_cte = :ID_CTE))")});
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsInteger(idNota);
    q.ParamByName(QStringLiteral("ID_CTE"))->SetAsInteger(idCte);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const QString s = q.FieldByName(QStringLiteral("SITUACAO_MDFE"))->AsString();
        // Manifests in "D" or "C" do not block. The first row with another status ends the search,
        // and descricao is written only then, so the caller may read it only after true.
        if (s != QLatin1String("D") && s != QLatin1String("C")) {
            descricao = q.FieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->AsString();
            return true;
        }
    }
    return false;
}

// Runs the checks from the note's own state to the outer conditions and stops at the first that
// fails, so the user gets one warning at a time. The facts in c are worked out by the caller;
// apart from VerificaBO nothing is queried here. notaSaida comes back as "1" when at least one
// counted note has tipo_documento 1, otherwise "0".
bool EnvioNFeNativo::verificaSelecaoCancelamento(const std::vector<NotaSelecionada>& notas, const ChecagemCancelamento& c,
                                                 QString& notaSaida)
{
    // Returns false so that each check can warn and leave in one statement; without a mensagem
    // callback the selection is still refused.
    auto aviso = [this](const QString& t) {
        if (mensagem)
            mensagem(t, true);
        return false;
    };
    notaSaida = QStringLiteral("0");
    QStringList fora;
    int contadas = 0;
    bool scan = false;
    for (const NotaSelecionada& n : notas) {
        // A note with an occurrence is skipped before the other checks, so its status, kind and
        // emission form have no influence on the result. The number is padded to eight digits, 123
        // showing as 00000123.
        if (VerificaBO(n.id_nota_fiscal)) {
            // information box; the note is left out
            ui::MessageDlg(QStringLiteral("Nota fiscal [") + QStringLiteral("%1").arg(n.numero_documento.toLongLong(), 8, 10, QLatin1Char('0'))
                               + QStringLiteral("] ") + kCR + QStringLiteral("contem Ocorrencia de Devolução não podendo ser cancelada!"),
                           ui::mtInformation, {ui::mbOK});
            continue;
        }
        // Refused numbers are gathered instead of stopping at the first, so that a single warning
        // can name them all.
        if (n.situacao != QLatin1String("A"))
            fora << n.numero_documento;
        if (n.tipo_documento == 1)
            notaSaida = QStringLiteral("1");
        if (n.forma_emissao == QLatin1String("3"))
            scan = true;
        ++contadas;
    }
    if (!fora.isEmpty())
        return aviso(QStringLiteral("Não é permitido o cancelamento da(s) nota(s) ") + fora.join(QLatin1Char(','))
                     + QStringLiteral(" pois somente é permitido o cancelamento de notas fiscais Autorizadas! "));
    // Catches an empty selection and also one whose notes were all left out for an occurrence.
    if (contadas == 0)
        return aviso(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    // One note with emission form "3" is enough to demand that the current mode be 3 as well, even
    // if the other notes were sent in another form.
    if (scan && c.codigoModo != 3)
        return aviso(QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada "
                                    "transmitida em Contigência SCAN "));
    if (c.apuracaoAbateFechada)
        return aviso(QStringLiteral("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate "
                                    "SIGSIF. Caso seja necessário reabra a apuração.!"));
    if (c.existeGuiaRecolhimento)
        return aviso(QStringLiteral("Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) "
                                    "Guia(s) de Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento "
                                    "ICMS Antes de prosseguir com o cancelamento."));
    return true;
}

// Cancels one note at the authority together with its reversal in the database. The reversal is
// made first inside a transaction, the event is sent next, and a query of the note then decides
// between commit and rollback. Refusals before the transaction only warn and return; an exception
// after it opens is shown, rolled back and thrown on as ErroManager. The user's answer and
// justification must already be in retorno_.resposta.
void EnvioNFeNativo::cancelarNFe(int idNota, bool utilizaNFe)
{
    db::Database* banco = banco_ ? banco_ : &frame::Data_Base();
    retorno_.abrirCancelamento(idNota);
    // This is a reference to the query owned by retorno_, not a copy, so the fields needed later
    // are taken into locals before the reversal starts.
    db::Query& q = retorno_.Q_cancelamento;
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("situacao"))->AsString() != QLatin1String("A")) {
        if (mensagem)
            mensagem(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!"), true);
        return;
    }
    QString situacaoMDFe;
    // The 0 in the CT-e position makes the search go by the note's id.
    if (verificarVinculoMDFe(0, idNota, situacaoMDFe)) {
        if (mensagem)
            mensagem(QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a "
                                    "situação ")
                         + QLatin1Char('"') + situacaoMDFe + QLatin1Char('"') + QStringLiteral("!"),
                     true);
        return;
    }
    retorno_.setarNFeProcessamento(idNota);
    if (!retorno_.resposta.cancelamento_nota)
        return;
    const QString chave = q.FieldByName(QStringLiteral("chave_acesso"))->AsString();
    const QString protocoloAutorizacao = q.FieldByName(QStringLiteral("numero_protocolo"))->AsString();
    const QString fuso = q.FieldByName(QStringLiteral("fuso_horario"))->AsString();
    const QDateTime dataCancelamento = q.FieldByName(QStringLiteral("data_cancelamento_nfe"))->AsDateTime();
    try {
        log(QStringLiteral("Configurando Cancelamento..."));
        // A transaction that is already open is joined rather than nested; the commit or rollback
        // below then ends that one, including whatever the caller had pending in it.
        if (!banco->InTransaction())
            banco->StartTransaction();
        log(QStringLiteral("Carregando dados Cancelamento..."));
        log(QStringLiteral("Recebendo Retorno..."));
        // The reversal precedes the event so that a database error jumps to the catch before
        // anything is sent to the authority.
        retorno_.cancelarNFeBanco(idNota, dataCancelamento);
        // The event time comes from the agora callback when set, otherwise from the workstation
        // clock, and is adjusted to the time zone stored with the note.
        const QDateTime quando = agora ? agora() : QDateTime::currentDateTime();
        const QString respostaEvento =
            kit_.CancelarNFeEvento(chave, protocoloAutorizacao, retorno_.resposta.justificativa,
                                   FormataDataHoraSefaz(NoFusoHorario(quando, fuso), QString()), 1, fuso, QStringLiteral("1"));
        // The event's own reading serves only for the refusal text in the log; whether the note
        // counts as cancelled is decided by the query that follows. An exception here goes
        // straight to the outer catch.
        const TRetornoManager evento = LerRetornoEvento(respostaEvento);

        // Holds the newest non-empty reply for the fallback: the event's reply if the query fails
        // or returns nothing, the query's reply if that arrived but could not be read.
        QString ultima = respostaEvento;
        TRetornoManager consultado;
        try {
            const QString respostaConsulta = kit_.ConsultarNF(chave);
            if (!respostaConsulta.isEmpty())
                ultima = respostaConsulta;
            consultado = retorno_.converterProtocoloNFe(LerRetornoConsultaDocumento(respostaConsulta), idNota);
        } catch (...) {
            // The fallback is taken only when the reply text contains 135; any other failure is
            // rethrown to the outer catch and rolls the reversal back.
            if (!ultima.contains(QLatin1String("135")))
                throw;
            // Narrowing to the infEvento block keeps the searches below away from tags of the same
            // name elsewhere in the reply. Without such a block the whole reply is searched.
            const QString inf = ExtrairEntreTags(ultima, QStringLiteral("<infEvento>"), QStringLiteral("</infEvento>"));
            const QString trecho = inf.isEmpty() ? ultima : inf;
            consultado = TRetornoManager{};
            consultado.id_documento = idNota;
            consultado.protocoloCancelamento = ExtrairEntreTags(trecho, QStringLiteral("<nProt"), QStringLiteral("</nProt"));
            consultado.situacao =
                RetornaSituacaoCStat(ExtrairEntreTags(trecho, QStringLiteral("<cStat"), QStringLiteral("</cStat")).toInt());
            consultado.descricaoRetorno = ExtrairEntreTags(trecho, QStringLiteral("<xMotivo"), QStringLiteral("</xMotivo"));
            // the event gives the time as ISO 8601; the writer takes dd/mm/yyyy hh:nn:ss
            const QString registro = ExtrairEntreTags(trecho, QStringLiteral("<dhRegEvento"), QStringLiteral("</dhRegEvento"));
            // Nineteen characters cover date and time and cut off the zone offset, so
            // 14:22:10-03:00 stays 14:22:10 with no conversion to local time. Text that does not
            // parse is passed on as received.
            const QDateTime quando = QDateTime::fromString(registro.left(19), Qt::ISODate);
            consultado.dataCancelamento =
                quando.isValid() ? quando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : registro;
        }
        QString xmlEvento;
        // The kit's event file is looked up by access key. If it cannot be opened xmlEvento stays
        // empty and the cancellation carries on.
        QFile f(kit_.DiretorioXmlDestinatario() + chave + QStringLiteral("-caneve.xml"));
        if (f.open(QIODevice::ReadOnly))
            xmlEvento = QString::fromUtf8(f.readAll());
        if (consultado.situacao == QLatin1String("C")) {
            // From this commit on the reversal stands: an exception in the status update or in
            // aposCancelamento still reaches the catch, but there is no longer a reversal to roll
            // back.
            banco->Commit();
            retorno_.setarSituacaoNFeCancelada(consultado.protocoloCancelamento, consultado.dataCancelamento, xmlEvento, idNota);
            if (aposCancelamento)
                aposCancelamento(idNota);
            log(QString(), kVerde);
            log(consultado.descricaoRetorno, kVerde);
        } else {
            // Any status other than "C" undoes the reversal and returns normally, so the caller
            // learns of the refusal only through the red log line.
            banco->Rollback();
            log(QString(), kVermelho);
            log(evento.descricaoRetorno.isEmpty() ? evento.descricaoSituacao : evento.descricaoRetorno, kVermelho);
        }
    } catch (const std::exception& e) {
        const QString texto = textoErro(e);
        if (mensagem) {
            if (utilizaNFe)
                mensagem(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.") + kCR
                             + QStringLiteral("Verifique a mensagem destacada em vermelho no campo \"Progresso\" !"),
                         false);
            else
                mensagem(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.") + kCR
                             + QStringLiteral("Segue abaixo o erro retornado.") + kCR + texto,
                         false);
        }
        // The check is needed because the exception may come after the commit or before the
        // transaction was opened.
        if (banco->InTransaction())
            banco->Rollback();
        throw ErroManager(texto);
    }
}

// Does the reversal in the database alone, with no call to the kit, and commits it at once. If the
// user did not confirm in retorno_.resposta, it returns without a message.
void EnvioNFeNativo::cancelarNotaSemNFe(int idNota)
{
    db::Database* banco = banco_ ? banco_ : &frame::Data_Base();
    retorno_.abrirCancelamento(idNota);
    db::Query& q = retorno_.Q_cancelamento;
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("situacao"))->AsString() != QLatin1String("A")) {
        if (mensagem)
            mensagem(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!"), true);
        return;
    }
    try {
        if (retorno_.resposta.cancelamento_nota) {
            if (!banco->InTransaction())
                banco->StartTransaction();
            retorno_.cancelarNFeBanco(idNota, q.FieldByName(QStringLiteral("data_cancelamento_nfe"))->AsDateTime());
            banco->Commit();
        }
    } catch (const std::exception& e) {
        // When pais5860() is true only the message box is dropped; the rollback and the
        // ErroManager still follow.
        if (!pais5860() && mensagem)
            mensagem(QStringLiteral("Ocorreu um erro durante o cancelamento da Nota.") + kCR
                         + QStringLiteral("Verifique a mensagem destacada em vermelho no campo \"\"Progresso\"\" !"),
                     false);
        if (banco->InTransaction())
            banco->Rollback();
        throw ErroManager(textoErro(e));
    }
}

// Sends the range to the kit and hands the parsed reply back. Nothing is stored or logged here, so
// the caller must act on the result.
TRetornoManager EnvioNFeNativo::InutilizarNFe(int aAno, const QString& aCNPJCPF, const QString& aModelo, const QString& aSerie,
                                              const QString& aNFIni, const QString& aNFFin, const QString& aJustificativa)
{
    return LerRetornoInutilizacao(kit_.InutilizarNF(QString(), aAno, aCNPJCPF, aModelo, aSerie, aNFIni, aNFFin, aJustificativa));
}

} // namespace talvo::edoc::nativo
