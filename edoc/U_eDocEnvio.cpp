/*
 * Sends NF-e notes to the Manager eDoc in batches, reads back what became of each one and writes
 * that outcome to TALVO_NFE.NOTA_FISCAL. BancoNFeOracle holds the database steps, and FluxoNFe
 * decides their order and talks to the manager. A send validates the selection, marks each note
 * 'P', builds its TX2 text, submits the lot and then consults that lot; interpretarRetornoEnvio
 * turns a reply line into a TRetornoManager, which aplicarRetornoNFe stores and
 * exibirRetornoDocumento logs. Resolving takes notes left in 'P' through the same last steps. Most
 * status changes commit on their own, so a later failure does not undo them and the order of calls
 * matters.
 */
#include "edoc/U_eDocEnvio.h"

#include "frame/U_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace talvo::edoc {

namespace {

const QString kCR = QStringLiteral("\r");

// An ErroManager hands over its own QString; any other exception's what() is read as UTF-8.
// Callers put step prefixes in front of this text, so nested failures read as a chain of messages.
QString textoErro(const std::exception& e)
{
    if (const auto* m = dynamic_cast<const ErroManager*>(&e))
        return m->texto();
    return QString::fromUtf8(e.what());
}

} // namespace

// ---------------------------------------------------------------- database steps

BancoNFeOracle::BancoNFeOracle(db::Database* banco)
    : banco_(banco)
{
}

namespace {

// Keeps the query alive together with its SQL text. The pointers p() hands out belong to q, so use
// them only while the Comando exists.
struct Comando {
    db::Query q;
    Comando(db::Database* banco, const QStringList& sql)
    {
        // A null banco means the application's shared connection, looked up at each command rather
        // than stored at construction.
        q.SetDatabase(banco ? banco : &frame::Data_Base());
        q.SQL().setLines(sql);
    }
    db::Param* p(const char* nome) { return q.ParamByName(QString::fromLatin1(nome)); }
};

// One anonymous block with its own commit; a failure carries the step's prefix.
template <typename F>
void bloco(db::Database* banco, const QStringList& sql, const QString& prefixo, F&& vincular)
{
    // Preparing the command and binding its values sit inside the try as well, so a bad parameter
    // name or a connection failure gets the same prefix as a failed execution.
    try {
        Comando c(banco, sql);
        vincular(c);
        c.q.ExecSQL();
    } catch (const std::exception& e) {
        throw ErroManager(prefixo + textoErro(e));
    }
}

} // namespace

// Besides the status, this records the database user who transmits. The block commits, so the note
// stays 'P' even if building or sending the lot fails afterwards; resolverSelecao is the way back
// from there.
void BancoNFeOracle::setarSituacaoNFeProcessamento(int idNota)
{
    bloco(banco_,
          {QStringLiteral("BEGIN"),
           QStringLiteral("  UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(USER)"),
           QStringLiteral("   WHERE ID_NOTA_FISCAL = :ID_NOTA;"), QStringLiteral("  COMMIT;"), QStringLiteral("END;")},
          QStringLiteral("Problemas ao setar a NFe em processamento") + kCR,
          [&](Comando& c) { c.p("ID_NOTA")->SetAsInteger(idNota); });
}

// Takes the whole result because the protocol and the authorisation date are stored in the same
// UPDATE as the status.
void BancoNFeOracle::setarSituacaoNFeAutorizada(const TRetornoManager& r)
{
    // Any status other than 'A' leaves the row untouched, so a result that is not an authorisation
    // cannot overwrite the protocol or the date.
    if (r.situacao != QLatin1String("A"))
        return;
    bloco(banco_,
          {QStringLiteral("BEGIN"), QStringLiteral("  UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'A',"),
           QStringLiteral("         DATA_AUTORIZACAO = TO_DATE(:DATA_AUTORIZACAO,'dd/MM/YYYY HH24:MI:ss'),"),
           QStringLiteral("         NUMERO_PROTOCOLO = :NUMERO_PROTOCOLO"),
           QStringLiteral("   WHERE ID_NOTA_FISCAL = :ID_NOTA;"), QStringLiteral("  COMMIT;"), QStringLiteral("END;")},
          QStringLiteral("Problemas ao setar a NFe para Autorizada") + kCR, [&](Comando& c) {
              // The date is bound as text and converted by TO_DATE, so it must arrive as
              // day/month/year with a 24-hour time; another layout makes the block fail with the
              // prefix above.
              c.p("DATA_AUTORIZACAO")->SetAsString(r.dataAutorizacao);
              c.p("NUMERO_PROTOCOLO")->SetAsString(r.protocolo);
              c.p("ID_NOTA")->SetAsInteger(static_cast<int>(r.id_documento));
          });
}

void BancoNFeOracle::setarSituacaoNFeDigitacao(int idNota)
{
    bloco(banco_,
          {QStringLiteral("BEGIN"), QStringLiteral("  UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D'"),
           QStringLiteral("   WHERE ID_NOTA_FISCAL = :ID_NOTA;"), QStringLiteral("  COMMIT;"), QStringLiteral("END;")},
          QStringLiteral("Problemas ao setar a NFe em digitação") + kCR,
          [&](Comando& c) { c.p("ID_NOTA")->SetAsInteger(idNota); });
}

// The change goes through the package procedure instead of a direct UPDATE as for the other
// statuses, so whatever denial involves is decided in the database.
void BancoNFeOracle::setarSituacaoNFeDenegada(int idNota)
{
    bloco(banco_,
          {QStringLiteral("BEGIN"), QStringLiteral("  talvo_nfe.pkg_nota_fiscal.denegar_nfe_facade(:id_nota);"),
           QStringLiteral("  COMMIT;"), QStringLiteral("END;")},
          QStringLiteral("Problemas ao setar a situação da NFe para Denegada!") + kCR,
          [&](Comando& c) { c.p("id_nota")->SetAsInteger(idNota); });
}

// The UPDATE has to stay between the two pkg_rpl calls, which switch replication mode on before it
// and off after it. The access key is accepted for the interface but not used; the row is found by
// its id alone.
void BancoNFeOracle::setarSituacaoNFeCancelada(int idNota, const QString&, const QString& protocolo, const QString& data)
{
    bloco(banco_,
          {QStringLiteral("BEGIN"), QStringLiteral("  talvo.pkg_rpl.enable_replication_mode;"),
           QStringLiteral("  UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'C',"),
           QStringLiteral("         NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO,"),
           QStringLiteral("         DATA_CANCELAMENTO = TO_DATE(:DATA_CANCELAMENTO,'dd/MM/YYYY HH24:MI:ss')"),
           QStringLiteral("   WHERE ID_NOTA_FISCAL = :ID_NOTA;"), QStringLiteral("  talvo.pkg_rpl.disable_replication_mode;"),
           QStringLiteral("  COMMIT;"), QStringLiteral("END;")},
          QStringLiteral("Problemas ao setar a NFe para Cancelada") + kCR, [&](Comando& c) {
              c.p("PROTOCOLO")->SetAsString(protocolo);
              c.p("DATA_CANCELAMENTO")->SetAsString(data);
              c.p("ID_NOTA")->SetAsInteger(idNota);
          });
}

// The form code and its reason travel together: sending passes the chosen form with the
// contingency reason, while putting a note back to typing passes 1, the normal form.
void BancoNFeOracle::setarFormaEmissao(int idNota, int forma, const QString& motivo)
{
    bloco(banco_,
          {QStringLiteral("BEGIN"),
           QStringLiteral("  talvo_nfe.pkg_nota_fiscal.setarformaemissao(:p_id_nota, :p_forma_emissao, :p_justificativa);"),
           QStringLiteral("  COMMIT;"), QStringLiteral("END;")},
          QStringLiteral("Problemas ao setar a forma de Emissão para Contingência! "), [&](Comando& c) {
              c.p("p_id_nota")->SetAsInteger(idNota);
              c.p("p_forma_emissao")->SetAsInteger(forma);
              c.p("p_justificativa")->SetAsString(motivo);
          });
}

// The check lives in the database: a broken rule comes back as an exception raised by the
// procedure, which bloco prefixes and throws. This block has no COMMIT, unlike the status changes.
void BancoNFeOracle::validaRegraTransportadora(int idNota)
{
    bloco(banco_,
          {QStringLiteral("BEGIN"), QStringLiteral("  talvo_nfe.pkg_nota_fiscal.validaregratransportadora(:id_nota);"),
           QStringLiteral("END;")},
          QStringLiteral("Problemas na Validação") + kCR, [&](Comando& c) { c.p("id_nota")->SetAsInteger(idNota); });
}

// A plain UPDATE outside bloco: it has no COMMIT in its text, and an error reaches the caller
// without a step prefix. The XML is bound as a memo rather than as an ordinary string.
void BancoNFeOracle::gravarXmlNFe(int idNota, const QString& xml)
{
    Comando c(banco_, {QStringLiteral("UPDATE TALVO_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :XML"),
                       QStringLiteral(" WHERE ID_NOTA_FISCAL = :ID_NOTA")});
    c.p("XML")->SetAsMemo(xml);
    c.p("ID_NOTA")->SetAsInteger(idNota);
    c.q.ExecSQL();
}

// Refreshes the caller's copy of the note from its row. The key read here is what enviarLoteNFe
// later compares with the reply lines, so it must run before the lot is sent.
void BancoNFeOracle::atualizarNumeracaoNota(NotaSelecionada& nota)
{
    Comando c(banco_, {QStringLiteral("SELECT NUMERO_DOCUMENTO, SERIE, CHAVE_ACESSO FROM TALVO_NFE.NOTA_FISCAL"),
                       QStringLiteral(" WHERE ID_NOTA_FISCAL = :ID_NOTA")});
    c.p("ID_NOTA")->SetAsInteger(nota.id_nota_fiscal);
    c.q.Open();
    // With no row for the id, the note keeps its old values and numeracaoAtualizada is not called.
    if (c.q.Eof())
        return;
    nota.numero_documento = c.q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString();
    nota.serie = c.q.FieldByName(QStringLiteral("SERIE"))->AsString();
    nota.chave_acesso = c.q.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString();
    if (numeracaoAtualizada)
        numeracaoAtualizada(nota);
}

// NEXTVAL uses up a number at each call, and a rollback does not give it back, so gaps between lot
// numbers are normal.
qint64 BancoNFeOracle::proximoLote()
{
    Comando c(banco_, {QStringLiteral("SELECT talvo_nfe.sq_numero_lote.NEXTVAL VALOR FROM DUAL")});
    c.q.Open();
    return c.q.FieldByName(QStringLiteral("VALOR"))->AsLargeInt();
}

// Serves as the callback through which lerRetornoConsulta obtains the text for a status letter.
// The substr caps the result at 100 characters.
QString BancoNFeOracle::descricaoSituacao(const QString& situacao)
{
    Comando c(banco_, {QStringLiteral("select substr(talvo_nfe.descricao_situacao(:situacao, 'NF'), 1, 100) descricao_situacao"),
                       QStringLiteral("  from dual")});
    c.p("situacao")->SetAsString(situacao);
    c.q.Open();
    return c.q.FieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->AsString();
}

// Returns the numbers of the notes whose status does not suit the operation: 'E' expects 'D', 'R'
// expects 'P', and another letter matches nothing. The vector is ignored; the ids come from
// talvo.clausula_in under key 1, so that table must already hold the current selection.
QStringList BancoNFeOracle::notasForaDaSituacao(const std::vector<NotaSelecionada>&, const QString& operacao)
{
    Comando c(banco_, {QStringLiteral("select n.numero_documento"), QStringLiteral("  from TALVO_NFE.NOTA_FISCAL n"),
                       QStringLiteral(" where n.id_nota_fiscal in (SELECT numero FROM talvo.clausula_in WHERE chave = 1)"),
                       QStringLiteral("   and ((:operacao = 'E' and n.situacao <> 'D') or (:operacao = 'R' and n.situacao <> 'P'))")});
    c.p("operacao")->SetAsString(operacao);
    c.q.Open();
    QStringList numeros;
    for (; !c.q.Eof(); c.q.Next())
        numeros << c.q.Fields()[0]->AsString();
    return numeros;
}

// ---------------------------------------------------------------- the workflow

FluxoNFe::FluxoNFe(ManagerEdoc& manager, BancoNFe& banco, FonteTX2NFe& fonte)
    : manager_(manager)
    , banco_(banco)
    , fonte_(fonte)
{
    // Code 1 is the form that needs no contingency reason in validarOperacaoNFe, so a new workflow
    // can send without further setup.
    forma.codigo = 1;
    forma.descricao = QStringLiteral("Normal");
}

// Without an exibirLog callback the text is dropped, so the workflow also runs with no window
// attached; aviso behaves the same way.
void FluxoNFe::log(const QString& texto, const QColor& cor)
{
    if (exibirLog)
        exibirLog(texto, cor);
}

void FluxoNFe::aviso(const QString& texto)
{
    if (avisar)
        avisar(Aviso{texto});
}

// Checks the selection before anything is changed, with 'E' for sending and 'R' for resolving.
// Most failed checks only clear ok and go on, so the user may get several warnings in one pass.
bool FluxoNFe::validarOperacaoNFe(const std::vector<NotaSelecionada>& selecao, const QString& operacao)
{
    bool ok = true;
    if (selecao.empty()) {
        aviso(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
        ok = false;
    }
    // 50 notes pass and 51 are refused. This check returns at once, so an oversized selection does
    // not reach the database query below. Resolving has no such limit.
    if (operacao == QLatin1String("E") && selecao.size() > 50) {
        aviso(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s"));
        return false;
    }
    if (!banco_.notasForaDaSituacao(selecao, operacao).isEmpty()) {
        aviso(operacao == QLatin1String("E")
                  ? QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!") + kCR
                        + QStringLiteral("Utilize o botão resolver caso tenha NFe em Processamento.")
                  : QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!") + kCR
                        + QStringLiteral("Utilize o botão enviar caso tenha NFe em Digitação."));
        ok = false;
    }
    // The reason is demanded only when sending in a form other than 1, and blanks alone do not
    // count as one.
    if (operacao == QLatin1String("E") && forma.codigo != 1 && motivoContingencia.trimmed().isEmpty()) {
        aviso(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
        ok = false;
    }
    return ok;
}

// Returns the result of the last reply line that matched a note, or an empty result when none did;
// the outcome of the others is found only in the log and the database. The selection is changed
// along the way: status, number, series and key.
TRetornoManager FluxoNFe::enviarLoteNFe(std::vector<NotaSelecionada>& selecao)
{
    TRetornoManager resultado;
    // The note numbers and keys come from the database here, so the send is refused while the
    // manager is set to number NF-e by itself.
    if (manager_.numeracaoAutomatica(QStringLiteral("NFE")) == QLatin1String("1"))
        throw ErroManager(QStringLiteral("Atenção! Operação não permitida!") + kCR
                          + QStringLiteral("    O ducumento NF-e está com numeração") + kCR
                          + QStringLiteral("      automática ativa no ManagerEdoc."));
    if (abaOrdemCompra()) {
        // Type 1 counts as an exit and any other value as an entry. Two exits and one entry, for
        // example, give 2 and 1, and the method leaves before any note is marked or a lot number
        // is drawn.
        int entradas = 0;
        int saidas = 0;
        for (const auto& n : selecao)
            (n.tipo_documento == 1 ? saidas : entradas) += 1;
        if (saidas > 0 && entradas > 0) {
            if (avisar)
                avisar(Aviso{QStringLiteral("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!")});
            return resultado;
        }
    }
    log(QStringLiteral("Montando lote de envio NFe..."));
    QStringList lote;
    // The consultation after the send must use the number returned here, since it is what ties the
    // reply to this lot.
    const qint64 numeroLote = incluirNumeroLote(lote, banco_.proximoLote());
    lote << QStringLiteral("Formato=tx2");
    for (auto& nota : selecao) {
        // Only notes still in form 1 take the form chosen in the window; one already carrying
        // another form keeps it.
        if (nota.forma_emissao == QLatin1String("1"))
            banco_.setarFormaEmissao(nota.id_nota_fiscal, forma.codigo, motivoContingencia);
        banco_.setarSituacaoNFeProcessamento(nota.id_nota_fiscal);
        nota.situacao = QStringLiteral("P");
        // A carrier rule that fails here stops the whole lot before it is sent, with this note and
        // the earlier ones already committed as 'P'.
        banco_.validaRegraTransportadora(nota.id_nota_fiscal);
        banco_.atualizarNumeracaoNota(nota);
        TNFe nfe;
        nfe.id_nota = nota.id_nota_fiscal;
        gerarTX2NFe(fonte_, nfe, [this](const QString& t) { log(t); });
        lote << nfe.NFe;
        log(QStringLiteral("NFe ") + nota.numero_documento + QStringLiteral(" adicionado ao lote."));
    }
    log(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"));
    manager_.validaException(manager_.nfeEnvia(textoTX2(lote)));
    log(QStringLiteral("Processando retorno..."));
    const QString retorno = manager_.nfeConsultaLote(QString::number(numeroLote));
    const QString& d = manager_.delimitador;
    for (const QString& linha : retorno.split(QStringLiteral("\r\n"))) {
        if (linha.trimmed().isEmpty())
            continue;
        // The key is the second field, cut at the configured delimiter.
        const int p = linha.indexOf(d);
        // With ';' as delimiter, "12;ABC;100" gives p = 2, the rest "ABC;100", then q = 3 and the
        // key "ABC". Adding d.size() allows a delimiter longer than one character. A line without
        // a delimiter gives an empty key.
        QString chave = p < 0 ? QString() : linha.mid(p + d.size());
        const int q = chave.indexOf(d);
        if (q >= 0)
            chave = chave.left(q);
        for (const auto& nota : selecao) {
            // Notes without a key are passed over; otherwise an empty key cut from a malformed
            // line would match them. A line whose key fits no selected note is ignored.
            if (nota.chave_acesso.isEmpty() || nota.chave_acesso != chave)
                continue;
            resultado = interpretarRetornoEnvio(nota.id_nota_fiscal, chave, false, forma.descricao, linha);
            // The true allows one automatic resend when the note comes back in process under EPEC.
            aplicarRetornoNFe(resultado, true);
            exibirRetornoDocumento(resultado, QStringLiteral("NFe"));
            break;
        }
    }
    return resultado;
}

// Sends one note as a lot of its own, used by aplicarRetornoNFe after it has discarded an EPEC
// note. The form of emission and the numbering are left as they are, because the note has already
// been through enviarLoteNFe or resolverNFe.
TRetornoManager FluxoNFe::enviarNFeIgnorandoModo(int idNota, const QString& chave)
{
    log(QStringLiteral("Envio NFe..."));
    QStringList lote;
    const qint64 numeroLote = incluirNumeroLote(lote, banco_.proximoLote());
    lote << QStringLiteral("Formato=tx2");
    banco_.setarSituacaoNFeProcessamento(idNota);
    TNFe nfe;
    nfe.id_nota = idNota;
    gerarTX2NFe(fonte_, nfe, [this](const QString& t) { log(t); });
    // This line goes after the note's own text and is the only addition to the lot compared with
    // an ordinary send.
    lote << nfe.NFe << QStringLiteral("ignorarmodo=true");
    log(QStringLiteral("Enviando NFe...aguardando retorno da SEFAZ"));
    manager_.validaException(manager_.nfeEnvia(textoTX2(lote)));
    log(QStringLiteral("Processando retorno..."));
    const QString retorno = manager_.nfeConsultaLote(QString::number(numeroLote));
    // The lot holds a single note, so only the first line of the reply is read and no key matching
    // is needed.
    const QString primeira = retorno.section(QStringLiteral("\r\n"), 0, 0);
    TRetornoManager r = interpretarRetornoEnvio(idNota, chave, false, forma.descricao, primeira);
    // Passing false ends the chain: another EPEC reply in process is stored but does not start a
    // further resend.
    aplicarRetornoNFe(r, false);
    exibirRetornoDocumento(r, QStringLiteral("NFe"));
    return r;
}

// Asks the manager by access key and only reads the answer; storing it is left to the caller.
TRetornoManager FluxoNFe::consultarNFe(const QString& chave, int idNota)
{
    TRetornoManager r;
    lerRetornoConsulta(manager_.nfeConsultaChave(chave), r, idNota, manager_.delimitador, aba,
                       [this](const QString& s) { return banco_.descricaoSituacao(s); });
    return r;
}

// Returns the message part of a cancellation reply, while the status in r comes from a fresh
// consultation by key, not from the reply itself.
QString FluxoNFe::validaRetornoCancelamento(const QString& retorno, const QString& chave, TRetornoManager& r, double id)
{
    const QString& d = manager_.delimitador;
    QString mensagem = retorno;
    // Each pass drops one leading field: with ';', "A;B;done;ok" becomes "B;done;ok" and then
    // "done;ok". Delimiters inside the message survive, and a reply with fewer than two delimiters
    // gives an empty text.
    for (int i = 0; i < 2; ++i) {
        const int p = mensagem.indexOf(d);
        mensagem = p < 0 ? QString() : mensagem.mid(p + d.size());
    }
    r = consultarNFe(chave, static_cast<int>(id));
    return mensagem;
}

// Builds the result from the reply line itself or, when resolver is true, from a new consultation
// by key. It changes nothing in the database, and any failure is rethrown under one common
// message.
TRetornoManager FluxoNFe::interpretarRetornoEnvio(int idNota, const QString& chave, bool resolver, const QString& modo,
                                                  const QString& retorno)
{
    try {
        const QString r = retorno.toUpper();
        // Tells whether a contingency emission was accepted. The reply is compared in upper case,
        // but modo must match exactly. With modo "EPEC", "Epec 124 enviada" qualifies because
        // "ENVIAD" covers both endings; without the 124 it does not. An empty modo, as resolverNFe
        // passes, makes this false.
        const bool registrada =
            (modo == QLatin1String("FS-DA") && r.contains(QStringLiteral("REGISTRADA")) && r.contains(QStringLiteral("999")))
            || (modo == QLatin1String("CONTINGENCIA") && r.contains(QStringLiteral("REGISTRADA")))
            || (modo == QLatin1String("DPEC") && r.contains(QStringLiteral("DPEC")) && r.contains(QStringLiteral("124"))
                && r.contains(QStringLiteral("RECEBIDO")))
            || (modo == QLatin1String("EPEC") && r.contains(QStringLiteral("EPEC")) && r.contains(QStringLiteral("124"))
                && (r.contains(QStringLiteral("RECEBIDO")) || r.contains(QStringLiteral("ENVIAD"))));
        TRetornoManager consulta;
        if (resolver)
            consulta = consultarNFe(chave, idNota);
        else
            lerRetornoConsulta(retorno, consulta, idNota, manager_.delimitador, aba,
                               [this](const QString& s) { return banco_.descricaoSituacao(s); });
        TRetornoManager resultado;
        resultado.protocolo = consulta.protocolo;
        resultado.chaveAcesso = consulta.chaveAcesso;
        resultado.digitoChaveAcesso = consulta.digitoChaveAcesso;
        resultado.codigoRetorno = consulta.codigoRetorno;
        resultado.descricaoRetorno = consulta.descricaoRetorno;
        resultado.situacao = consulta.situacao;
        resultado.descricaoSituacao = consulta.descricaoSituacao;
        resultado.eMailEnviado = consulta.eMailEnviado;
        resultado.destinatariosEmail = consulta.destinatariosEmail;
        resultado.descricaoFormaEmissao = consulta.descricaoFormaEmissao;
        resultado.dataCancelamento = consulta.dataCancelamento;
        resultado.dataAutorizacao = consulta.dataAutorizacao;
        resultado.serie_documento = consulta.serie_documento;
        resultado.numero_documento = consulta.numero_documento;
        resultado.xmlDestinatario = consulta.xmlDestinatario;
        resultado.protocoloCancelamento = consulta.protocoloCancelamento;
        resultado.EPEC = consulta.EPEC;
        // The id comes from the caller rather than from the reply, because aplicarRetornoNFe uses
        // it to choose the row to update.
        resultado.id_documento = idNota;
        // The advice is added before the contingency override below, which replaces the
        // description, so it shows only when the emission was not taken as registered.
        if (resultado.EPEC && resultado.codigoRetorno == QLatin1String("468"))
            resultado.descricaoRetorno += kCR + QStringLiteral("Por Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz "
                                                               "Nacional e Realize a Trasmissão da NFe Novamente.");
        // A registered contingency overrides what the reply said: the note stays in process, with
        // 999 for FS-DA and CONTINGENCIA and 124 for DPEC and EPEC. The mode becomes the form
        // description, which exibirRetornoDocumento uses to pick the colour.
        if (registrada) {
            const bool fsda = modo == QLatin1String("FS-DA") || modo == QLatin1String("CONTINGENCIA");
            resultado.codigoRetorno = fsda ? QStringLiteral("999") : QStringLiteral("124");
            resultado.situacao = QStringLiteral("P");
            resultado.descricaoSituacao = QStringLiteral("Processamento");
            resultado.descricaoRetorno = modo == QLatin1String("CONTINGENCIA")
                ? QStringLiteral("MDFe emitido em Contingência")
                : QStringLiteral("NFe emitida em Contingência ") + modo;
            resultado.descricaoFormaEmissao = modo;
        }
        return resultado;
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! ") + kCR
                          + textoErro(e));
    }
}

// Failures are thrown, so steps placed after a discard run only once the manager has accepted it.
void FluxoNFe::descartarNFe(const QString& chave)
{
    try {
        manager_.validaException(manager_.nfeDescarta(chave));
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Problemas ao descartar NFe do Manager e-Doc!") + textoErro(e));
    }
}

// Prefers the XML that came with the result and asks the manager by key only when there is none.
void FluxoNFe::gravarXmlNFe(const TRetornoManager& r)
{
    QString xml = r.xmlDestinatario;
    if (xml.isEmpty()) {
        xml = manager_.nfeXml(r.chaveAcesso);
        // An error reply must not be stored as if it were the note's XML, so two blanks go in its
        // place and the authorisation carries on.
        if (ManagerEdoc::validaExceptionSemRetornarExcecao(xml))
            xml = QStringLiteral("  ");
    }
    banco_.gravarXmlNFe(static_cast<int>(r.id_documento), xml);
}

// Turns the status letter into database steps; an empty or unknown status changes nothing. The
// reenviar flag limits the EPEC resend to one round, since the resend calls back here with false.
void FluxoNFe::aplicarRetornoNFe(const TRetornoManager& r, bool reenviar)
{
    const int id = static_cast<int>(r.id_documento);
    if (r.situacao == QLatin1String("A")) {
        // The authorisation is committed before the XML is fetched, so trouble getting the XML
        // does not undo it.
        banco_.setarSituacaoNFeAutorizada(r);
        gravarXmlNFe(r);
    } else if (r.situacao == QLatin1String("G")) {
        banco_.setarSituacaoNFeDenegada(id);
    } else if (r.situacao == QLatin1String("C")) {
        banco_.setarSituacaoNFeCancelada(id, r.chaveAcesso, r.protocoloCancelamento, r.dataCancelamento);
    } else if (r.situacao == QLatin1String("P")) {
        banco_.setarSituacaoNFeProcessamento(id);
        banco_.validaRegraTransportadora(id);
        if (r.EPEC && reenviar) {
            // The earlier entry is discarded at the manager first, and the same key is then sent
            // again; if the discard fails, the resend does not happen.
            descartarNFe(r.chaveAcesso);
            enviarNFeIgnorandoModo(id, r.chaveAcesso);
        }
    } else if (r.situacao == QLatin1String("D")) {
        // The discard comes first, so if the manager refuses it the row keeps its status and form.
        // Afterwards the note is back in typing with form 1, ready for a new send.
        descartarNFe(r.chaveAcesso);
        banco_.setarSituacaoNFeDigitacao(id);
        banco_.setarFormaEmissao(id, 1, motivoContingencia);
    }
}

// Contingency notes in process count as success and are shown without the code, whereas an
// ordinary 'P' is shown as an error. With code 100, the long form reads "NFe: 123 : Código 100  "
// followed by the description.
void FluxoNFe::exibirRetornoDocumento(const TRetornoManager& r, const QString& tipo)
{
    const QString f = r.descricaoFormaEmissao;
    const bool contingencia = f == QLatin1String("FS-DA") || f == QLatin1String("DPEC") || f == QLatin1String("SCAN")
        || f == QLatin1String("EPEC");
    const QString base = tipo + QStringLiteral(": ") + r.numero_documento + QStringLiteral(" : ");
    const QString comCodigo = base + QStringLiteral("Código ") + r.codigoRetorno.trimmed() + QStringLiteral("  ") + r.descricaoRetorno;
    if ((r.situacao == QLatin1String("P") && contingencia) || r.situacao == QLatin1String("C"))
        log(base + r.descricaoRetorno, kCorSucesso);
    else if (r.situacao == QLatin1String("P") || r.situacao == QLatin1String("D") || r.situacao == QLatin1String("G"))
        log(comCodigo, kCorErro);
    else if (r.situacao == QLatin1String("A"))
        log(base + r.descricaoRetorno, kCorSucesso);
    else
        log(comCodigo, kCorProgresso);
}

// Settles a note left in process: it consults first and asks the manager to resolve only if the
// status is still open. A final status found by the consultation goes straight to being stored and
// logged.
TRetornoManager FluxoNFe::resolverNFe(int idNota, const QString& chave)
{
    log(QStringLiteral("Consultando NFe ..."));
    TRetornoManager r = consultarNFe(chave, idNota);
    const QString s = r.situacao;
    // An empty status counts as open too, so a note the consultation cannot place is also
    // resolved.
    if (s == QLatin1String("P") || s.isEmpty() || s == QLatin1String("REGISTRADA") || s == QLatin1String("ENVIADA")
        || s == QLatin1String("RECEBIDA")) {
        log(QStringLiteral("Setando parâmetros ..."));
        log(QStringLiteral("Resolvendo NFe..."));
        QString retorno;
        try {
            retorno = manager_.nfeResolve(chave);
            manager_.validaException(retorno);
        } catch (const std::exception& e) {
            const QString texto = textoErro(e);
            // For a handle not found or an expired certificate, the manager's entry and the form
            // of emission are left alone. Any other failure discards the note and returns it to
            // form 1.
            if (!texto.contains(QStringLiteral("EspdManNFeHandleNotFoundException"))
                && !texto.toUpper().contains(QStringLiteral("CERTIFICADO VENCIDO"))) {
                descartarNFe(chave);
                banco_.setarFormaEmissao(idNota, 1, motivoContingencia);
            }
            // In both cases the note goes back to typing so it can be sent again, and the original
            // error is then rethrown for resolverSelecao to log.
            banco_.setarSituacaoNFeDigitacao(idNota);
            throw;
        }
        // With resolver true the result comes from a second consultation, so it shows the status
        // after the resolution and not the one read above.
        r = interpretarRetornoEnvio(idNota, chave, true, QString(), retorno);
    }
    log(QStringLiteral("Processando retorno..."));
    aplicarRetornoNFe(r, true);
    exibirRetornoDocumento(r, QStringLiteral("NFe"));
    return r;
}

// Each note has its own try, so one failure is logged in the error colour and the remaining notes
// are still handled.
void FluxoNFe::resolverSelecao(const std::vector<NotaSelecionada>& selecao)
{
    for (const auto& nota : selecao) {
        try {
            // Without an access key there is nothing to consult at the manager, so the note simply
            // returns to typing.
            if (!nota.chave_acesso.isEmpty()) {
                resolverNFe(nota.id_nota_fiscal, nota.chave_acesso);
            } else {
                log(QStringLiteral("Resolvendo NFe..."));
                banco_.setarSituacaoNFeDigitacao(nota.id_nota_fiscal);
                log(QStringLiteral("NFe Resolvida!!"));
            }
        } catch (const std::exception& e) {
            log(textoErro(e), kCorErro);
        }
        log(QString());
    }
}

// True means that validation passed and no error was thrown, not that the notes were authorised; a
// rejected note still ends in true, with its outcome in the log. The previous log is cleared only
// after validation, so a refused selection leaves it on screen.
bool FluxoNFe::transmitirNFe(std::vector<NotaSelecionada>& selecao)
{
    if (!validarOperacaoNFe(selecao, QStringLiteral("E")))
        return false;
    if (limparLog)
        limparLog();
    try {
        enviarLoteNFe(selecao);
        log(QString());
    } catch (const std::exception& e) {
        log(QString(), kCorErro);
        log(textoErro(e), kCorErro);
        return false;
    }
    return true;
}

} // namespace talvo::edoc
