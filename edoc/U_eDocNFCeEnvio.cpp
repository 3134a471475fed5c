// Sending a coupon to the document manager, reading its answers, printing, e-mail and the
// coupon's records.

#include "edoc/U_eDocNFCe.h"

#include "edoc/U_SAT.h"
#include "edoc/U_eDocTX2.h"
#include "frame/U_Desktop.h"
#include "framework/CodificaURL.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/format/Windows1252.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace talvo::edoc {

namespace {

const QString Traco = QStringLiteral("----------------------------------------");
// The order of these names is the order in which InterpretarConsultaManager takes the reply apart.
// Adding, removing or moving one here shifts the later values into the wrong members unless the
// reader changes too. The key is second, which both send methods rely on when they pick it out of
// the reply themselves.
const QString CamposConsulta = QStringLiteral(
    "Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario");

QString msg(const std::exception& e)
{
    if (auto* m = dynamic_cast<const ErroManager*>(&e))
        return m->texto();
    return QString::fromUtf8(e.what());
}

QString tipoCaminho(TTipoEnvioNFCe tipo)
{
    return tipo == TTipoEnvioNFCe::teNFCE ? QStringLiteral("nfce") : QStringLiteral("nfe");
}

QString tipoTexto(TTipoEnvioNFCe tipo)
{
    return tipo == TTipoEnvioNFCe::teNFCE ? QStringLiteral("NFCe") : QStringLiteral("NFe");
}

// The text up to the next delimiter, cut off the front with it; empty when there is none.
QString campo(QString& resto, const QString& d)
{
    const int p = resto.indexOf(d);
    // resto stays untouched here, so further calls with the same delimiter also return empty and
    // the unread text remains. With | as the delimiter, a|b gives a and leaves b; the next call
    // returns empty and b is still there.
    if (p < 0)
        return {};
    const QString v = resto.left(p);
    resto.remove(0, p + d.size());
    return v;
}

// The same, or the whole rest when no delimiter follows.
QString campoFinal(QString& resto, const QString& d)
{
    const int p = resto.indexOf(d);
    // Suits a value that may end the reply: with b left and no delimiter it returns b and empties
    // resto, where campo would return nothing.
    if (p < 0) {
        const QString v = resto;
        resto.clear();
        return v;
    }
    return campo(resto, d);
}

// The round trip leaves only characters that Windows-1252 can carry, so the memo columns written
// by GravarXMLRetornoSefaz receive no others.
QString ansi(const QString& s)
{
    return format::fromWindows1252(format::toWindows1252(s));
}

} // namespace

// ---- readers ----

void InterpretarConsultaManager(const QString& retorno, TRetornoManager& r, double idCupom, const QString& d,
                                const DescricaoSituacaoPDV& descricao)
{
    // The fields are told apart by position alone. With | as the delimiter, P1|K1|100|Uso
    // autorizado|AUTORIZADA|||||12|1 gives key K1, code 100, number 12 and series 1; the e-mail
    // and date members between them are empty.
    QString resto = retorno;
    r.id_documento = idCupom;
    r.protocolo = campo(resto, d);
    r.chaveAcesso = campo(resto, d);
    r.digitoChaveAcesso = r.chaveAcesso.right(1);
    r.codigoRetorno = campo(resto, d);
    r.descricaoRetorno = campo(resto, d);
    r.situacao = campo(resto, d);
    r.eMailEnviado = campo(resto, d);
    r.destinatariosEmail = campo(resto, d);
    r.dataCancelamento = campo(resto, d);
    r.dataAutorizacao = campo(resto, d);
    r.numero_documento = campo(resto, d);
    // A short reply may end at the series or at the cancellation protocol, so these two take the
    // whole rest when no delimiter follows.
    r.serie_documento = campoFinal(resto, d);
    r.protocoloCancelamento = campoFinal(resto, d);
    // What is left is kept in one piece, so an XML that happens to contain the delimiter is not
    // split. A blank rest does not clear xmlDestinatario, so the caller should pass an r without
    // older values.
    if (!resto.trimmed().isEmpty())
        r.xmlDestinatario = resto;

    // The words become the one-letter states the coupon table uses, with REJEITADA and INUTILIZADA
    // both giving D. Words not listed, such as REGISTRADA, ENVIADA or RECEBIDA, pass unchanged,
    // and later code compares against them in full.
    const QString palavra = r.situacao.toUpper();
    if (palavra == QLatin1String("AUTORIZADA"))
        r.situacao = QStringLiteral("A");
    else if (palavra == QLatin1String("CANCELADA"))
        r.situacao = QStringLiteral("C");
    else if (palavra == QLatin1String("DENEGADA"))
        r.situacao = QStringLiteral("G");
    else if (palavra == QLatin1String("REJEITADA") || palavra == QLatin1String("INUTILIZADA"))
        r.situacao = QStringLiteral("D");

    // The reason text outranks the state word: AUTORIZADA with a reason containing DUPLICIDADE
    // ends as P, not A. P keeps the coupon from being sent again, since EnviarNFCe accepts only D.
    // NAO and NÃO are both listed because upper-casing keeps the accent.
    const QString motivo = r.descricaoRetorno.toUpper();
    static const QStringList processando{QStringLiteral("INDEVIDO"), QStringLiteral("EXISTE NFE JA AUTORIZADO"),
                                         QStringLiteral("LOTE EM PROCESSAMENTO"), QStringLiteral("DUPLICIDADE"),
                                         QStringLiteral("INVALIDCONTENTTYPE"), QStringLiteral("OPERATION TIMED OUT"),
                                         QStringLiteral("NAO CONSTA NA BASE DE DADOS DA SEFAZ"),
                                         QStringLiteral("NÃO CONSTA NA BASE DE DADOS DA SEFAZ"), QStringLiteral("ENVIADA"),
                                         QStringLiteral("ENVIADO")};
    bool achou = false;
    for (const QString& t : processando)
        if (motivo.contains(t)) {
            r.situacao = QStringLiteral("P");
            achou = true;
            break;
        }
    // NULL in the reason leaves a settled A, C or G alone; a D, an empty state or an unmapped word
    // becomes P.
    if (!achou && motivo.contains(QStringLiteral("NULL")) && r.situacao != QLatin1String("A") && r.situacao != QLatin1String("C")
        && r.situacao != QLatin1String("G"))
        r.situacao = QStringLiteral("P");
    if (!r.situacao.isEmpty() && descricao)
        r.descricaoSituacao = descricao(r.situacao);
}

void tratarRetornoContingencia(const QString&, const QString& retorno, double idCupom, bool nfe, const QString& forma,
                               TRetornoManager& r, const QString& delimitador, const DescricaoSituacaoPDV& descricao)
{
    // The reply is read into lido and copied afterwards, so r never shows a half-read reply. When
    // the reading fails, r is emptied except for the coupon id, and a standard exception goes on
    // as an ErroManager.
    TRetornoManager lido;
    try {
        const QString texto = retorno.toUpper();
        bool aceita = false;
        // FS-DA, DPEC and OFFLINE need their own marks in the reply, while FSDA and Contingencia
        // Offline are accepted without looking at it. The names are compared exactly, so FS-DA and
        // FSDA take different ways. Another form leaves aceita false, and the reading stands as it
        // came.
        if (forma == QLatin1String("FS-DA"))
            aceita = texto.contains(QStringLiteral("REGISTRADA")) && texto.contains(QStringLiteral("999"));
        else if (forma == QLatin1String("DPEC"))
            aceita = texto.contains(QStringLiteral("DPEC")) && texto.contains(QStringLiteral("124")) && texto.contains(QStringLiteral("RECEBIDO"));
        else if (forma == QLatin1String("OFFLINE"))
            aceita = texto.contains(QStringLiteral("REGISTRADA"));
        else if (forma == QLatin1String("FSDA") || forma == QLatin1String("Contingencia Offline"))
            aceita = true;
        try {
            InterpretarConsultaManager(retorno, lido, idCupom, delimitador, descricao);
        } catch (...) {
            r = TRetornoManager{};
            r.id_documento = idCupom;
            throw;
        }
        r = TRetornoManager{};
        r.id_documento = idCupom;
        r.protocolo = lido.protocolo;
        r.chaveAcesso = lido.chaveAcesso;
        r.digitoChaveAcesso = lido.digitoChaveAcesso;
        r.codigoRetorno = lido.codigoRetorno;
        r.descricaoRetorno = lido.descricaoRetorno;
        r.situacao = lido.situacao;
        r.descricaoSituacao = lido.descricaoSituacao;
        r.eMailEnviado = lido.eMailEnviado;
        r.destinatariosEmail = lido.destinatariosEmail;
        r.descricaoFormaEmissao = lido.descricaoFormaEmissao;
        r.dataCancelamento = lido.dataCancelamento;
        r.dataAutorizacao = lido.dataAutorizacao;
        r.serie_documento = lido.serie_documento;
        r.numero_documento = lido.numero_documento;
        r.xmlDestinatario = lido.xmlDestinatario;
        if (aceita) {
            if (forma == QLatin1String("FS-DA")) {
                r.codigoRetorno = QStringLiteral("999");
            } else if (forma == QLatin1String("DPEC")) {
                r.codigoRetorno = QStringLiteral("124");
            } else if (forma == QLatin1String("OFFLINE")) {
                // The send methods count R as an accepted contingency, and AtualizarSituacaoNFCe
                // puts a coupon in R back in digitação, from where EnviarNFCe can send it later.
                r.situacao = QStringLiteral("R");
                r.descricaoSituacao = QStringLiteral("Em Digitação");
            } else if (r.situacao != QLatin1String("REGISTRADA")) {
                // Reached by FSDA and Contingencia Offline. A state of REGISTRADA is left as it
                // is, because the send methods already take that word as an accepted contingency.
                r.situacao = QStringLiteral("P");
                r.descricaoSituacao = QStringLiteral("Processamento");
            }
            // Replaces the manager's own reason; for an NFC-e and the form OFFLINE the text
            // becomes NFCe emitida em Contingência OFFLINE.
            r.descricaoRetorno = (nfe ? QStringLiteral("NFe emitida em Contingência ") : QStringLiteral("NFCe emitida em Contingência ")) + forma;
            r.descricaoFormaEmissao = forma;
        }
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \r") + msg(e));
    }
}

QString LimparCDATA(const QString& retorno)
{
    // Nine characters are the length of the CDATA opening mark, so the bracket that opens the XML
    // stays. The cut is taken from the front and relies on the mark standing there. The closing
    // mark with linedelimiter, 18 characters with its two backslashes, must go before the bare
    // one, or its word would remain in the XML.
    QString r = retorno;
    if (r.toUpper().contains(QStringLiteral("<![CDATA[<")))
        r.remove(0, 9);
    int p = r.indexOf(QStringLiteral("\\\\linedelimiter]]>"));
    if (p >= 0)
        r.remove(p, 18);
    p = r.indexOf(QStringLiteral("]]>"));
    if (p >= 0)
        r.remove(p, 3);
    return r;
}

void validaRejeicaoNFCe(const QString& retorno, const QString& d)
{
    // Returns quietly unless the reply carries one of the marks tested here. Otherwise the first
    // two fields are cut and the rest is thrown: with | as the delimiter, 0|999|Rejeicao: X throws
    // Rejeicao: X. A reply without a delimiter is thrown whole.
    const QString alto = retorno.toUpper();
    if (!(retorno.contains(QStringLiteral("EXCEPTION")) || alto.contains(QStringLiteral("REJEICAO"))
          || retorno.contains(QStringLiteral("Rejeição"), Qt::CaseInsensitive) || alto.contains(QStringLiteral("|102|"))))
        return;
    QString resto = retorno;
    int p = resto.indexOf(d);
    if (p >= 0)
        resto.remove(0, p + d.size());
    p = resto.indexOf(d);
    if (p >= 0)
        resto.remove(0, p + d.size());
    throw ErroManager(resto);
}

TRetornoManager lerRetornoCancelamentoNFCe(const QString& retorno, const QString& d)
{
    // The text comes last and takes the whole rest, so it may contain the delimiter. A reply
    // without any delimiter leaves protocol and code empty and lands whole in descricaoRetorno.
    // situacao is not set here.
    TRetornoManager r;
    QString resto = retorno;
    r.protocoloCancelamento = campo(resto, d);
    r.codigoRetorno = campo(resto, d);
    r.descricaoRetorno = resto;
    return r;
}

void lerRetornoInutilizacaoNFCe(const QString& retorno, TRetornoManager& r, const QString& d)
{
    // The same three parts as a cancellation reply, but the number goes to protocolo, and members
    // of r that are not named here keep their values.
    QString resto = retorno;
    r.protocolo = campo(resto, d);
    r.codigoRetorno = campo(resto, d);
    r.descricaoRetorno = resto;
}

// Checks the form alone: 44 characters from 0 to 9, without testing the check digit. The plain
// range also refuses digits of other scripts, which QChar::isDigit accepts. Keys that pass are put
// into file names and URLs as they are, so a slash, a dot or an ampersand must not get through.
bool chaveAcessoValida(const QString& chave)
{
    if (chave.size() != 44)
        return false;
    for (QChar c : chave)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// ---- the coupon ----

QString NFCeEdoc::descricaoSituacao(const QString& situacao)
{
    QString d;
    descricaoSituacaoPDV(situacao, d, FtipoConexao, pdv_);
    return d;
}

// Puts mmFita back to black after the line, so the plain lines that follow are not coloured.
// Without mmFita the text still goes to RegistrarLogNFCe. If the logging throws, the colour stays,
// which is why the send methods reset it at their end.
void NFCeEdoc::linha(FitaNFCe* mmFita, const QString& texto, double idCupom, ui::TColor cor, bool negrito)
{
    if (mmFita)
        mmFita->estilo(cor, negrito);
    RegistrarLogNFCe(texto, mmFita, idCupom);
    if (mmFita)
        mmFita->estilo(ui::clBlack, false);
}

// One query object is built on first use and reopened on each call, so the row is fresh but the
// reference is shared: the next call, for whatever coupon, replaces what an earlier caller was
// looking at. Copy the values you need before calling a method that may come here.
db::Query& NFCeEdoc::Q_NFCe(double idCupom)
{
    if (!cupom_) {
        cupom_ = std::make_unique<db::Query>();
        cupom_->setObjectName(QStringLiteral("Q_NFCe"));
        cupom_->SQL().setLines({QStringLiteral("SELECT SITUACAO, CHAVE_ACESSO, NUMERO_CUPOM, CRIACAO_USER, TIPO_EMISSAO_NFCE,"),
                                QStringLiteral("       SITUACAO_CUPOM_IGNORADO"),
                                QStringLiteral("  FROM TALVO_PDV.CUPOM"),
                                QStringLiteral(" WHERE ID_CUPOM = :P_ID_CUPOM")});
    }
    cupom_->Close();
    cupom_->SetDatabase(&banco());
    cupom_->ParamByName(QStringLiteral("P_ID_CUPOM"))->SetAsFloat(idCupom);
    cupom_->Open();
    return *cupom_;
}

// Operation E asks for state D and R for state P; other operations pass the state check. Sending
// with a codigo other than 1 also needs a contingency motive. That test stands apart from the
// first, so one call can show both warnings.
bool NFCeEdoc::ValidarSituacaoEnvioNFCe(db::Query& q, const QString& operacao, const TFormaEmissao& forma)
{
    const QString situacao = q.FieldByName(QStringLiteral("SITUACAO"))->AsString();
    bool ok = true;
    if (operacao == QLatin1String("E") && situacao != QLatin1String("D")) {
        ui::MessageDlg(QStringLiteral("Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso tenha NFCe em Processamento."),
                       ui::mtWarning, {ui::mbOK});
        ok = false;
    } else if (operacao == QLatin1String("R") && situacao != QLatin1String("P")) {
        ui::MessageDlg(QStringLiteral("Atenção! Somente é permitido resolver NFCe em Processamento!\rUtilize o botão enviar caso tenha NFCe em Digitação."),
                       ui::mtWarning, {ui::mbOK});
        ok = false;
    }
    if (operacao == QLatin1String("E") && forma.codigo != 1 && forma.MotivoContingencia.trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), ui::mtWarning, {ui::mbOK});
        ok = false;
    }
    return ok;
}

// NEXTVAL uses up a number on each call, so a send that fails afterwards leaves a gap. Callers
// turn the double into qint64 before printing it, because QString::number keeps six significant
// digits of a double: 1234567 would come out as 1.23457e+06.
double NFCeEdoc::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio)
{
    // The NF-e of a coupon numbers its batches from its own sequence.
    db::Query q;
    q.SetDatabase(&banco());
    q.SQL().setLines({TipoEnvio == TTipoEnvioNFCe::TeNFE ? QStringLiteral("SELECT TALVO_PDV.SQ_NUMERO_LOTE_NFE.NEXTVAL")
                                                         : QStringLiteral("SELECT TALVO_PDV.SQ_NUMERO_LOTE_NFCE.NEXTVAL"),
                      QStringLiteral("  FROM DUAL ")});
    q.Open();
    return q.Fields()[0]->AsFloat();
}

// Aligns the emission type and the issue date, checks the state and hands the coupon to one of the
// two send methods. Those catch the errors of the send themselves, so success is judged by the
// text they leave in r and by reading the coupon's state again.
bool NFCeEdoc::EnviarNFCe(double idCupom, FitaNFCe* mmFita, const TFormaEmissao& forma, TTipoEnvioNFCe TipoEnvio)
{
    db::Query& q = Q_NFCe(idCupom);
    // IsNull is asked as well so that an empty column is filled whatever number AsInteger gives
    // for it. The update passes over a coupon whose ID_TRANSMITIDO is set to something other than
    // 0.
    if (q.FieldByName(QStringLiteral("TIPO_EMISSAO_NFCE"))->AsInteger() != forma.codigo
        || q.FieldByName(QStringLiteral("TIPO_EMISSAO_NFCE"))->IsNull()) {
        db::Query u;
        u.SetDatabase(&banco());
        u.SQL().setLines({QStringLiteral("UPDATE TALVO_PDV.CUPOM    SET TIPO_EMISSAO_NFCE  = :P_ID_EMISSAO_CUPOM WHERE ID_CUPOM = :P_ID_CUPOM   AND NVL(ID_TRANSMITIDO,0) = 0")});
        u.ParamByName(QStringLiteral("P_ID_EMISSAO_CUPOM"))->SetAsInteger(forma.codigo);
        u.ParamByName(QStringLiteral("P_ID_CUPOM"))->SetAsFloat(idCupom);
        // Within an open transaction the update is just executed, because starting or ending one
        // here would interfere with the caller's. Otherwise it gets its own and is rolled back
        // before the error goes on.
        if (banco().InTransaction()) {
            u.ExecSQL();
        } else {
            banco().StartTransaction();
            try {
                u.ExecSQL();
                banco().Commit();
            } catch (...) {
                banco().Rollback();
                throw;
            }
        }
    }
    atualizarDataEmissaoCupom(idCupom);
    // Reopened because cupom_ still holds the row read before the two updates, and the check below
    // must see the present state.
    Q_NFCe(idCupom);
    if (!ValidarSituacaoEnvioNFCe(*cupom_, QStringLiteral("E"), forma))
        return false;
    TRetornoManager r;
    retornoEnvio = TRetornoManager{};
    if (TipoEnvio == TTipoEnvioNFCe::teNFCE)
        EnviarLoteNFCe(mmFita, forma, TipoEnvio, idCupom, r);
    else if (TipoEnvio == TTipoEnvioNFCe::TeNFE)
        EnviarNFeCupom(mmFita, forma, r, TipoEnvio, idCupom);
    // Ends here only if the text contains Exception in this exact case. After other errors the
    // stored state below decides.
    if (r.descricaoRetorno.contains(QStringLiteral("Exception")))
        return false;
    db::Query s;
    s.SetDatabase(&banco());
    s.SQL().setLines({QStringLiteral("SELECT SITUACAO   FROM TALVO_PDV.CUPOM   WHERE ID_CUPOM = :P_ID_CUPOM")});
    s.ParamByName(QStringLiteral("P_ID_CUPOM"))->SetAsFloat(idCupom);
    s.Open();
    const QString situacao = s.IsEmpty() ? QString() : s.FieldByName(QStringLiteral("SITUACAO"))->AsString();
    // Contingency counts as sent whatever the stored state: an accepted OFFLINE coupon is back in
    // D and still gives true.
    return situacao == QLatin1String("A") || situacao == QLatin1String("G") || forma.codigo != 1;
}

// The order matters: state P, TX2 text, post, consult by key, saving the reply, storing the new
// state, and printing last. Standard exceptions from these steps do not leave the method; they
// come back as text in R.descricaoRetorno.
void NFCeEdoc::EnviarLoteNFCe(FitaNFCe* mmFita, const TFormaEmissao& forma, TTipoEnvioNFCe TipoEnvio, double idCupom,
                              TRetornoManager& R)
{
    R = TRetornoManager{};
    retornoEnvio = TRetornoManager{};
    auto log = [&](const QString& t) { RegistrarLogNFCe(t, mmFita, idCupom); };
    try {
        // Asked before a batch number is drawn and before the coupon goes to P, so this refusal
        // uses up no number and leaves the state as it was.
        if (consultaNumeroAutomatico(manager_, QStringLiteral("NFCE")) == QLatin1String("1"))
            throw ErroManager(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento NFC-e está com numeração\r      automática ativa no ManagerEdoc."));
        TNFCe nfce;
        nfce.id_NFCe = idCupom;
        nfce.TipoEnvio = TipoEnvio;
        QStringList lote{QStringLiteral("Formato=tx2"),
                         QStringLiteral("NumLote=") + QString::number(static_cast<qint64>(GerarNFCeNumeroLote(TTipoEnvioNFCe::teNFCE)))};
        log(QString());
        log(Traco);
        log(QStringLiteral("Início do Envio da NFCe a SEFAZ"));
        log(QStringLiteral(" "));
        // Set before the post on purpose: if the reply is lost, the coupon waits in P, which
        // EnviarNFCe refuses and ResolverNFCe takes up, so a document the manager may already have
        // is not simply sent again.
        SetarNFCeProcessamento(idCupom);
        montarTX2Envio(nfce, mmFita);
        lote << nfce.NFCe;
        const QString chave = Q_NFCe(idCupom).FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString();
        // In the access key layout the 35th digit, index 34, is the emission type. A key made with
        // 9 while the present form has another code adds ignorarmodo=true to the batch. A key
        // under 35 characters counts as 0, which also keeps at(34) within range.
        const QString emissao = chave.size() >= 35 ? QString(chave.at(34)) : QStringLiteral("0");
        if (!chave.isEmpty() && emissao == QLatin1String("9") && QString::number(forma.codigo) != QLatin1String("9"))
            lote << QStringLiteral("ignorarmodo=true");
        // Takes the header lines in as well, so GravarTX2NFCe receives the same batch that is
        // posted.
        nfce.NFCe = lote;
        GravarTX2NFCe(nfce);
        log(QStringLiteral("   Enviando arquivo..."));
        log(QStringLiteral("   Aguardando retorno da SEFAZ..."));
        const QString envio = manager_.postForm(QStringLiteral("/ManagerAPIWeb/nfce/envia"),
                                                {{QStringLiteral("arquivo"), framework::CodificaURL(textoTX2(lote))}});
        // The outcome is taken from this consult by key; the reply to the post is looked at only
        // after the new state is stored.
        const QString consulta = manager_.get(QStringLiteral("/ManagerAPIWeb/nfce/consulta?&") + CamposConsulta
                                              + QStringLiteral("&Visao=TspdNFCe&Filtro=chave=") + framework::CodificaURL(chave)
                                              + QStringLiteral("&Ordem=handle desc"));
        // Picks out the second field, the key: with | as the delimiter, P1|K1|100 drops P1 and
        // gives K1. Without a delimiter the key is empty, and the print call then returns without
        // doing anything.
        QString resto = consulta;
        const int p = resto.indexOf(manager_.delimitador);
        resto = p < 0 ? QString() : resto.mid(p + manager_.delimitador.size());
        const int q = resto.indexOf(manager_.delimitador);
        nfce.chave_acesso = q < 0 ? resto : resto.left(q);
        log(QStringLiteral("   Processando retorno da SEFAZ..."));
        tratarRetornoContingencia(nfce.chave_acesso, consulta, idCupom, TipoEnvio == TTipoEnvioNFCe::TeNFE, forma.descricao, R);
        retornoEnvio = R;
        // The reply and the state are stored before the post's own reply is checked, so an
        // exception from that check does not lose what the consult brought.
        GravarXMLRetornoSefaz(R.xmlDestinatario, consulta, idCupom);
        AtualizarSituacaoNFCe(R, mmFita, TipoEnvio);
        // validaException is kept for coupons that are not A, so an error text in the post's reply
        // does not send an authorised coupon into the catch before it is printed.
        if (R.situacao == QLatin1String("A"))
            ManagerEdoc::validaExceptionSemRetornarExcecao(envio);
        else
            manager_.validaException(envio);
        const bool contingenciaAceita = R.situacao == QLatin1String("R") || R.situacao == QLatin1String("ENVIADA")
                                     || R.situacao == QLatin1String("REGISTRADA");
        if (R.situacao == QLatin1String("A")) {
            linha(mmFita, QStringLiteral("   Autorizado o uso da NFCe"), idCupom, ui::clGreen, true);
            // A printing error also ends in the catch below, but by then the state is stored, so
            // EnviarNFCe still finds A unless the error text contains Exception.
            ImprimirNFe_NFCeManagerEdoc(QString::number(static_cast<qint64>(idCupom)), nfce.chave_acesso, TTipoEnvioNFCe::teNFCE,
                                        QStringLiteral("I"));
        } else if (forma.codigo == 1) {
            linha(mmFita, QStringLiteral("   ") + R.descricaoRetorno, idCupom, ui::clRed, true);
        } else if (contingenciaAceita) {
            linha(mmFita, QStringLiteral("   ") + R.descricaoRetorno, idCupom, ui::clGreen, true);
            ImprimirNFe_NFCeManagerEdoc(QString::number(static_cast<qint64>(idCupom)), nfce.chave_acesso, TTipoEnvioNFCe::teNFCE,
                                        QStringLiteral("I"));
        } else {
            linha(mmFita, QStringLiteral("   ") + R.descricaoRetorno, idCupom, ui::clRed, true);
        }
    } catch (const ui::SilentAbort& e) {
        // The body already said why in the log.
        R.descricaoRetorno = QString::fromUtf8(e.what());
        exceptionStandBy = false;
    } catch (const std::exception& e) {
        const QString m = msg(e);
        // The logging itself may be what failed, so a second failure is swallowed:
        // exceptionStandBy and R must still be set for the caller.
        try {
            linha(mmFita, QStringLiteral("   ") + m, idCupom, ui::clRed, true);
        } catch (const std::exception&) {
        }
        exceptionStandBy = m.toUpper().contains(QStringLiteral("ESPDMANNFCESTANDBYEXCEPTION"));
        R.descricaoRetorno = m;
    }
    if (mmFita)
        mmFita->estilo(ui::clBlack, false);
    // The closing lines are a courtesy; failing to write them must not replace the result already
    // in R.
    try {
        log(QStringLiteral(" "));
        log(QStringLiteral("Término do Envio da NFCe a SEFAZ"));
        log(Traco);
    } catch (const std::exception&) {
    }
}

// Gives the free function the manager's delimiter and a lookup bound to this object. The edoc::
// prefix is needed because inside the class the bare name finds this member. The lambda is used
// only during the call, so holding this is enough.
void NFCeEdoc::InterpretarConsultaManager(const QString& retorno, TRetornoManager& r, double idCupom)
{
    edoc::InterpretarConsultaManager(retorno, r, idCupom, manager_.delimitador,
                                     [this](const QString& s) { return descricaoSituacao(s); });
}

void NFCeEdoc::tratarRetornoContingencia(const QString& chave, const QString& retorno, double idCupom, bool nfe,
                                         const QString& formaEmissao, TRetornoManager& r)
{
    edoc::tratarRetornoContingencia(chave, retorno, idCupom, nfe, formaEmissao, r, manager_.delimitador,
                                    [this](const QString& s) { return descricaoSituacao(s); });
}

// Asks for one record by key and replaces r completely, so values from an earlier reply must be
// copied before the call. The reply is not passed to validaException here: an error text is read
// like any other answer, and the caller judges by state and text.
void NFCeEdoc::ConsultarRetornoNFCe(const QString& chave, TTipoEnvioNFCe TipoEnvio, TRetornoManager& r, double idCupom)
{
    const bool nfce = TipoEnvio == TTipoEnvioNFCe::teNFCE;
    const QString retorno = manager_.get(QStringLiteral("/ManagerAPIWeb/") + tipoCaminho(TipoEnvio) + QStringLiteral("/consulta?limite=1&")
                                         + CamposConsulta + (nfce ? QStringLiteral("&Visao=TspdNFCe") : QStringLiteral("&Visao=TspdNFe"))
                                         + QStringLiteral("&Filtro=chave=") + framework::CodificaURL(chave));
    r = TRetornoManager{};
    InterpretarConsultaManager(retorno, r, idCupom);
    // Comes after the reading, so it changes the text shown and not the state. Codes 100 and 150
    // both mean authorised; the NFC-e text tells 150 apart as authorised out of time, while the
    // NF-e has one text for both.
    if (r.descricaoRetorno == QLatin1String("100") || r.codigoRetorno == QLatin1String("100") || r.codigoRetorno == QLatin1String("150")) {
        if (!nfce)
            r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFe");
        else if (r.codigoRetorno == QLatin1String("150"))
            r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe, Autorização Fora Do Prazo");
        else
            r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe");
    }
}

// Logs the answer and returns it without storing the state in the coupon; a caller that wants that
// passes the result to AtualizarSituacaoNFCe.
TRetornoManager NFCeEdoc::ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, FitaNFCe* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    RegistrarLogNFCe(Traco, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Consultando NFCe..."), mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("   Aguardando retorno da SEFAZ..."), mmFita, 0);
    TRetornoManager r;
    ConsultarRetornoNFCe(chave_Acesso, TipoEnvio, r, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("   ") + r.descricaoRetorno, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Término da Consulta."), mmFita, 0);
    RegistrarLogNFCe(Traco, mmFita, 0);
    return r;
}

// Turns the manager's state into the coupon's. For G the authorisation is set first and the denial
// last, so the denial has the final word. An empty state returns the coupon to digitação, while C
// has no branch and leaves the coupon as it is.
void NFCeEdoc::AtualizarSituacaoNFCe(const TRetornoManager& r, FitaNFCe* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    const double id = r.id_documento;
    const QString s = r.situacao;
    if (s == QLatin1String("A")) {
        SetarNFCeAutorizada(r);
    } else if (s == QLatin1String("G")) {
        SetarNFCeAutorizada(r);
        SetarNFCeDenegada(id);
    } else if (s == QLatin1String("P")) {
        SetarNFCeProcessamento(id);
    } else if (s == QLatin1String("D")) {
        // The discard comes first and throws when it fails; the coupon then does not reach the
        // step that returns it to D, where it could be sent again.
        DescartarNFCe(id, r.chaveAcesso, mmFita, TipoEnvio);
        SetarNFCeDigitacao(id);
    } else if (s.isEmpty() || s == QLatin1String("R") || s == QLatin1String("ENVIADA") || s == QLatin1String("RECEBIDA")
               || s == QLatin1String("REGISTRADA")) {
        SetarNFCeDigitacao(id);
    }
}

// Takes the same steps as EnviarLoteNFCe on the NF-e paths. The reading stays in the local r and
// is handed out through retornoEnvio; R receives only the text of a caught error, which is what
// EnviarNFCe tests.
void NFCeEdoc::EnviarNFeCupom(FitaNFCe* mmFita, TFormaEmissao forma, TRetornoManager& R, TTipoEnvioNFCe TipoEnvio, double idCupom)
{
    retornoEnvio = TRetornoManager{};
    auto log = [&](const QString& t) { RegistrarLogNFCe(t, mmFita, idCupom); };
    try {
        if (limparProgresso)
            limparProgresso();
        if (consultaNumeroAutomatico(manager_, QStringLiteral("NFE")) == QLatin1String("1"))
            throw ErroManager(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      automática ativa no ManagerEdoc."));
        TNFCe nfce;
        nfce.id_NFCe = idCupom;
        nfce.TipoEnvio = TipoEnvio;
        QStringList lote{QStringLiteral("Formato=tx2"),
                         QStringLiteral("NumLote=") + QString::number(static_cast<qint64>(GerarNFCeNumeroLote(TTipoEnvioNFCe::TeNFE)))};
        log(Traco);
        log(QStringLiteral("Início do Envio da NFe a SEFAZ"));
        log(QStringLiteral(" "));
        // Wrapped so the log names the change of state as the step that failed; nothing has been
        // posted at this point.
        try {
            SetarNFCeProcessamento(idCupom);
        } catch (const std::exception& e) {
            throw ErroManager(QStringLiteral("Problemas ao setar a situação da NFCe para Em Processamento!\r") + msg(e));
        }
        montarTX2Envio(nfce, mmFita);
        lote << nfce.NFCe;
        nfce.NFCe = lote;
        GravarTX2NFCe(nfce);
        log(QStringLiteral("   Enviando arquivo..."));
        log(QStringLiteral("   Aguardando retorno da SEFAZ..."));
        const QString envio = manager_.postForm(QStringLiteral("/ManagerAPIWeb/nfe/envia"),
                                                {{QStringLiteral("arquivo"), framework::CodificaURL(textoTX2(lote))}});
        // The same fields as the coupon's NFC-e consult: the shared reader takes the
        // reply's fields by position and needs the return code in its place.
        const QString chave = Q_NFCe(idCupom).FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString();
        const QString consulta = manager_.get(QStringLiteral("/ManagerAPIWeb/nfe/consulta?&") + CamposConsulta
                                              + QStringLiteral("&Visao=TspdNFe&Filtro=chave=") + framework::CodificaURL(chave)
                                              + QStringLiteral("&Ordem=handle desc"));
        QString resto = consulta;
        const int p = resto.indexOf(manager_.delimitador);
        resto = p < 0 ? QString() : resto.mid(p + manager_.delimitador.size());
        const int q = resto.indexOf(manager_.delimitador);
        nfce.chave_acesso = q < 0 ? resto : resto.left(q);
        log(QStringLiteral("   Processando retorno da SEFAZ..."));
        TRetornoManager r;
        tratarRetornoContingencia(nfce.chave_acesso, consulta, idCupom, true, forma.descricao, r);
        retornoEnvio = r;
        GravarXMLRetornoSefaz(r.xmlDestinatario, consulta, idCupom);
        AtualizarSituacaoNFCe(r, mmFita, TipoEnvio);
        // The reason from the consult and the reply to the post are checked as one text, so an
        // error in either is noticed.
        if (r.situacao != QLatin1String("A"))
            manager_.validaException(r.descricaoRetorno + envio);
        if (r.eMailEnviado.trimmed() == QLatin1String("Sim"))
            RegistrarLogNFCe(QStringLiteral("   E-mail enviado para: ") + r.destinatariosEmail, nullptr, 0);
        const bool contingenciaAceita = r.situacao == QLatin1String("R") || r.situacao == QLatin1String("ENVIADA")
                                     || r.situacao == QLatin1String("REGISTRADA");
        const QString id = QString::number(static_cast<qint64>(idCupom));
        if (r.situacao == QLatin1String("A")) {
            linha(mmFita, QStringLiteral("   Autorizado o uso da NFe"), idCupom, ui::clGreen, true);
            ImprimirNFe_NFCeManagerEdoc(id, nfce.chave_acesso, TTipoEnvioNFCe::TeNFE, QStringLiteral("I"));
        } else if (forma.codigo != 1 && contingenciaAceita) {
            // Needs a form other than normal emission: with codigo 1, a state such as R or
            // REGISTRADA goes to the red line below and is not printed.
            linha(mmFita, QStringLiteral("   ") + r.descricaoRetorno, idCupom, ui::clGreen, true);
            ImprimirNFe_NFCeManagerEdoc(id, nfce.chave_acesso, TTipoEnvioNFCe::TeNFE, QStringLiteral("I"));
        } else {
            linha(mmFita, QStringLiteral("   ") + r.descricaoRetorno, idCupom, ui::clRed, true);
        }
    } catch (const std::exception& e) {
        const QString m = msg(e);
        try {
            linha(mmFita, QStringLiteral("   ") + m, idCupom, ui::clRed, true);
        } catch (const std::exception&) {
        }
        R.descricaoRetorno = m;
    }
    if (mmFita)
        mmFita->estilo(ui::clBlack, false);
    try {
        log(QStringLiteral(" "));
        log(QStringLiteral("Término do Envio da NFe a SEFAZ"));
        log(Traco);
    } catch (const std::exception&) {
    }
}

QString NFCeEdoc::PostarResolveNFCe(const QString& chave, TTipoEnvioNFCe TipoEnvio)
{
    return manager_.postForm(QStringLiteral("/ManagerAPIWeb/") + tipoCaminho(TipoEnvio) + QStringLiteral("/resolve"),
                             {{QStringLiteral("chaveNota"), framework::CodificaURL(chave)}});
}

// Consults first and goes on only for a state that is still open, then posts the resolve and
// consults again to store the outcome. Returns the manager's answer with its characters replaced,
// or an empty text when the state does not qualify or no answer came.
QString NFCeEdoc::ResolverNFCe(double id_cupom, const QString& chave, FitaNFCe* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    QString resultado;
    RegistrarLogNFCe(Traco, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Consultando a ") + tipoTexto(TipoEnvio) + QStringLiteral("..."), mmFita, 0);
    TRetornoManager R;
    ConsultarRetornoNFCe(chave, TipoEnvio, R, id_cupom);
    static const QStringList resolviveis{QStringLiteral("P"), QStringLiteral("REGISTRADA"), QStringLiteral("ENVIADA"),
                                         QStringLiteral("RECEBIDA"), QStringLiteral("REJEITADA")};
    if (!resolviveis.contains(R.situacao)) {
        RegistrarLogNFCe(QStringLiteral("Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido podem ser resolvidos!"),
                         mmFita, 0);
        RegistrarLogNFCe(Traco, mmFita, 0);
        return resultado;
    }
    // Tells a failure before the answer from one after it. Before, the outcome at the manager is
    // unknown and the coupon stays in P; after, the manager has spoken and the coupon can go back
    // to D.
    bool respondeu = false;
    try {
        RegistrarLogNFCe(QStringLiteral("Resolvendo..."), mmFita, 0);
        // Lets the window repaint before the post holds the thread.
        QCoreApplication::processEvents();
        const QString resposta = PostarResolveNFCe(chave, TipoEnvio);
        respondeu = true;
        QCoreApplication::processEvents();
        // Filled before the check, so an error answer still reaches the caller: ReenviarNFCe
        // passes it to TratarRejeicaoManagerNFCe, which searches its text.
        resultado = TF_SAT::ReplaceCaracteres(resposta);
        manager_.validaException(resposta);
        ConsultarRetornoNFCe(chave, TipoEnvio, R, id_cupom);
        AtualizarSituacaoNFCe(R, mmFita, TipoEnvio);
        RegistrarLogNFCe(R.descricaoRetorno, mmFita, 0);
    } catch (const std::exception& e) {
        const QString m = msg(e);
        exceptionStandBy = m.toUpper().contains(QStringLiteral("ESPDMANNFCESTANDBYEXCEPTION"));
        try {
            if (!respondeu) {
                // No answer at all: the manager may have authorised it; the coupon waits in P.
                linha(mmFita, QStringLiteral("   ") + m, 0, ui::clRed, true);
            } else {
                RegistrarLogNFCe(QStringLiteral("   ") + m, mmFita, 0);
                // These three errors skip the discard at the manager, yet the coupon still goes
                // back to D. The texts are matched in their exact case.
                if (!m.contains(QStringLiteral("EspdManNFCeHandleNotFoundException"))
                    && !m.contains(QStringLiteral("O ManagerEdoc está em modo de contingência"))
                    && !m.contains(QStringLiteral("EspdManNFCeStandByException")))
                    DescartarNFCe(id_cupom, chave, mmFita, TipoEnvio);
                SetarNFCeDigitacao(id_cupom);
            }
        } catch (const std::exception& e2) {
            // An error while handling the first one, such as a failed discard. With
            // falhaDescarteSobe set it goes up to the caller once the log block is closed, and the
            // coupon is not moved to D. Otherwise it is logged and the coupon goes back to D
            // without a completed discard.
            if (falhaDescarteSobe) {
                RegistrarLogNFCe(Traco, mmFita, 0);
                throw;
            }
            RegistrarLogNFCe(QStringLiteral("   ") + msg(e2), mmFita, 0);
            SetarNFCeDigitacao(id_cupom);
        }
    }
    RegistrarLogNFCe(Traco, mmFita, 0);
    return resultado;
}

QString NFCeEdoc::PostarDescarteNFCe(const QString& chave, TTipoEnvioNFCe TipoEnvio)
{
    // A transport failure and an error in the reply both leave with the same prefix, so the log
    // shows the discard as the step that failed.
    try {
        const QString r = manager_.postForm(QStringLiteral("/ManagerAPIWeb/") + tipoCaminho(TipoEnvio) + QStringLiteral("/descarta"),
                                            {{QStringLiteral("chaveNota"), framework::CodificaURL(chave)}});
        manager_.validaException(r);
        return r;
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Problemas ao descartar no Manager e-Doc! ") + msg(e));
    }
}

// Speaks to the manager without setting the coupon's state; callers do that afterwards.
void NFCeEdoc::DescartarNFCe(double id_cupom, const QString& chave, FitaNFCe* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    RegistrarLogNFCe(Traco, mmFita, id_cupom);
    RegistrarLogNFCe(QStringLiteral("   Descartando ") + tipoTexto(TipoEnvio) + QStringLiteral("..."), mmFita, id_cupom);
    const QString r = PostarDescarteNFCe(chave, TipoEnvio);
    RegistrarLogNFCe(QStringLiteral("   ") + r, mmFita, id_cupom);
    manager_.validaException(r);
    RegistrarLogNFCe(Traco, mmFita, id_cupom);
}

// ---- print, preview, e-mail, XML ----

QString NFCeEdoc::pasta()
{
    // Adds the slash when it is missing, so callers can append a file name directly.
    const QString p = pastaTemporaria.isEmpty() ? GetNomeDiretorioTemp() : pastaTemporaria;
    return p.endsWith(u'/') ? p : p + u'/';
}

// The key becomes the file name, so callers must have checked it with chaveAcessoValida first, as
// ImprimirNFe_NFCeManagerEdoc does.
QString NFCeEdoc::baixarPdf(const QString& endereco, const QString& chave)
{
    // Only the manager's own host serves the document, and only a PDF reaches the desktop.
    const QUrl url(endereco.trimmed());
    const QUrl servidor(manager_.ServerURL);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        || url.host().compare(servidor.host(), Qt::CaseInsensitive) != 0)
        throw ErroManager(QStringLiteral("Endereço do PDF recusado: ") + endereco.trimmed());
    const QString arquivo = pasta() + chave + QStringLiteral(".pdf");
    // An older file of the same key goes first, so a failed download cannot leave it behind to be
    // opened as the new one.
    QFile::remove(arquivo);
    net::HttpSettings ajustes;
    net::HttpClient http(ajustes);
    const net::HttpResponse resposta = http.download(url.toString(), arquivo);
    if (!resposta.ok()) {
        QFile::remove(arquivo);
        throw ErroManager(QStringLiteral("Não foi possível baixar o PDF: ") + resposta.error.message);
    }
    QFile f(arquivo);
    // A PDF begins with these five bytes. A successful download may still bring an error page, so
    // the content is tested as well as the status. The file is closed before it is removed because
    // Windows refuses to delete one that is open.
    if (!f.open(QIODevice::ReadOnly) || !f.read(5).startsWith("%PDF-")) {
        f.close();
        QFile::remove(arquivo);
        throw ErroManager(QStringLiteral("O arquivo recebido não é um PDF: ") + endereco.trimmed());
    }
    return arquivo;
}

// An empty key returns quietly, a malformed one throws. Types other than teNFCE are opened as PDF.
// For teNFCE, FORMA_IMPRESSAO and TipoImpressao decide: E with R prints at the manager, L prints a
// downloaded PDF for either kind, P with R goes to printmanager. Other pairs do nothing and return
// empty.
QString NFCeEdoc::ImprimirNFe_NFCeManagerEdoc(const QString&, const QString& chave, TTipoEnvioNFCe TipoEnvio, const QString& TipoImpressao)
{
    if (chave.trimmed().isEmpty())
        return {};
    try {
        if (!chaveAcessoValida(chave.trimmed()))
            throw ErroManager(QStringLiteral("Chave de acesso inválida: ") + chave.trimmed());
        const QString k = chave.trimmed();
        // A handler set on the object takes the place of the desktop function, for opening and
        // printing alike.
        auto abrir = abrirArquivo ? abrirArquivo : std::function<bool(const QString&)>(frame::AbreArquivo);
        auto imprimir = imprimirArquivo ? imprimirArquivo : std::function<bool(const QString&)>(frame::ImprimeArquivo);
        if (TipoEnvio != TTipoEnvioNFCe::teNFCE) {
            const QString endereco = manager_.get(QStringLiteral("/ManagerAPIWeb/nfe/imprime?chavenota=") + k
                                                  + QStringLiteral("&url=1&ModoImpressao=PDF"));
            abrir(baixarPdf(endereco, k));
            return {};
        }
        db::Query& p = *parametros_;
        const bool temParametros = p.Active() && !p.IsEmpty();
        const QString forma = temParametros ? p.FieldByName(QStringLiteral("FORMA_IMPRESSAO"))->AsString() : QString();
        if (forma == QLatin1String("E") && TipoImpressao == QLatin1String("R")) {
            // An empty printer name leaves the parameter out of the request instead of sending it
            // blank.
            const QString impressora = p.FieldByName(QStringLiteral("NFCE_IMPRESSORA"))->AsString();
            return manager_.get(QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + k + QStringLiteral("&Url=0")
                                + QStringLiteral("&ModoImpressao=impressora")
                                + (impressora.isEmpty() ? QString() : QStringLiteral("&Impressora=") + framework::CodificaURL(impressora))
                                + QStringLiteral("&quantidade=1&TextoLivre=SEGUNDA%20VIA"));
        }
        if (forma == QLatin1String("L")) {
            // A reprint, R, adds the SEGUNDA VIA text; the first printing asks for the same PDF
            // without it.
            const QString endereco = manager_.get(QStringLiteral("/ManagerAPIWeb/nfce/imprime?chavenota=") + k
                                                  + (TipoImpressao == QLatin1String("R") ? QStringLiteral("&url=1&TextoLivre=SEGUNDA%20VIA")
                                                                                         : QStringLiteral("&url=1")));
            imprimir(baixarPdf(endereco, k));
            return {};
        }
        if (forma == QLatin1String("P") && TipoImpressao == QLatin1String("R"))
            return manager_.postBlob(QStringLiteral("/ManagerAPIWeb/printmanager"),
                                     {QStringLiteral("chave=") + k, QStringLiteral("Visao=TspdNFCe"), QStringLiteral("sincronizadopm=0"),
                                      QStringLiteral("cnpj=") + p.FieldByName(QStringLiteral("CNPJ"))->AsString(),
                                      QStringLiteral("grupo=") + p.FieldByName(QStringLiteral("EDOC_GRUPO"))->AsString()});
        return {};
    } catch (const std::exception& e) {
        // Standard exceptions leave as ErroManager with their text already decoded, so callers
        // meet one type.
        throw ErroManager(msg(e));
    }
}

// R marks a reprint. With it the forms E and P reach the manager, which they do not on the
// automatic printing after a send.
void NFCeEdoc::ImprimirNFCe(const QString& chave, FitaNFCe*)
{
    ImprimirNFe_NFCeManagerEdoc(QString(), chave, TTipoEnvioNFCe::teNFCE, QStringLiteral("R"));
}

void NFCeEdoc::PreviewNFCe(const QString& chave, FitaNFCe* mmFita)
{
    RegistrarLogNFCe(Traco, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("  Gerando PDF..."), mmFita, 0);
    // The NF-e path downloads the PDF and opens it.
    ImprimirNFe_NFCeManagerEdoc(QString(), chave, TTipoEnvioNFCe::TeNFE, QStringLiteral("I"));
    RegistrarLogNFCe(Traco, mmFita, 0);
}

QString NFCeEdoc::PostarEmailNFCe(const QString& emails, const QString& chave, TTipoEnvioNFCe TipoEnvio)
{
    return manager_.postBlob(QStringLiteral("/ManagerAPIWeb/") + tipoCaminho(TipoEnvio) + QStringLiteral("/email"),
                             {QStringLiteral("EmailDestinatario=") + emails, QStringLiteral("ChaveNota=") + chave});
}

void NFCeEdoc::EnviarEmailNFCe(double, const QString& Emails, const QString& chave, FitaNFCe* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    if (Emails.isEmpty())
        return;
    RegistrarLogNFCe(Traco, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Enviando e-mail..."), mmFita, 0);
    QString resposta;
    // The failure is held until the log block is closed and then rethrown, so the caller still
    // gets the original exception.
    std::exception_ptr falha;
    try {
        resposta = PostarEmailNFCe(Emails, chave, TipoEnvio);
        manager_.validaException(resposta);
    } catch (...) {
        falha = std::current_exception();
    }
    RegistrarLogNFCe(QStringLiteral("   ") + resposta, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("   E-mail enviado para: ") + Emails, mmFita, 0);
    RegistrarLogNFCe(Traco, mmFita, 0);
    if (falha)
        std::rethrow_exception(falha);
}

QString NFCeEdoc::ConsultarXMLNFCe(const QString& chave, TTipoEnvioNFCe TipoEnvio)
{
    // Asks only for authorised documents, through the situacao filter appended below. The reply is
    // checked for errors while still raw, and the CDATA marks are taken off afterwards.
    const QString caminho = TipoEnvio == TTipoEnvioNFCe::teNFCE
        ? QStringLiteral("/ManagerAPIWeb/nfce/consulta?&Campos=xmldestinatario&Visao=TspdNFCe&Filtro=chave=")
        : QStringLiteral("/ManagerAPIWeb/nfe/consulta?&Campos=xmldestinatario&Visao=TspdNFe&Filtro=chave=");
    const QString r = manager_.get(caminho + framework::CodificaURL(chave)
                                   + QStringLiteral("+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle desc"));
    manager_.validaException(r);
    return semCDATA(r);
}

void NFCeEdoc::RecuperarXMLNFCe(const QString& chave_acesso, FitaNFCe* mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio)
{
    const QString chave = chave_acesso.trimmed();
    if (chave.isEmpty())
        return;
    RegistrarLogNFCe(Traco, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Recuperando o xml..."), mmFita, 0);
    // The key names the file: only a 44-digit key does.
    if (!chaveAcessoValida(chave)) {
        RegistrarLogNFCe(QStringLiteral("  Não foi possível recuperar o xml."), mmFita, 0);
        RegistrarLogNFCe(Traco, mmFita, 0);
        return;
    }
    const QString xml = ConsultarXMLNFCe(chave, TipoEnvio);
    if (!xml.trimmed().isEmpty()) {
        const QString arquivo = pasta() + chave + QStringLiteral(".xml");
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ErroManager(QStringLiteral("Não foi possível gravar ") + arquivo);
        // Written as Windows-1252 bytes. The file was opened with Truncate, so an earlier one for
        // the same key is replaced in full.
        f.write(format::toWindows1252(xml));
        f.close();
        RegistrarLogNFCe(QStringLiteral("   Arquivo xml gerado em: ") + arquivo, mmFita, 0);
        if (ui::MessageDlg(QStringLiteral("Deseja visualizar o arquivo XML referente ao cupom nº ") + QString::number(static_cast<qint64>(id_Cupom))
                               + QStringLiteral("?"),
                           ui::mtConfirmation, {ui::mbYes, ui::mbNo})
            == ui::mrYes)
            (abrirArquivo ? abrirArquivo : std::function<bool(const QString&)>(frame::AbreArquivo))(arquivo);
    } else {
        RegistrarLogNFCe(QStringLiteral("  Não foi possível recuperar o xml."), mmFita, 0);
    }
    RegistrarLogNFCe(Traco, mmFita, 0);
}

// ---- coupon records ----

bool NFCeEdoc::ReenviarNFCe(double idCupom, FitaNFCe* mmFita, const TFormaEmissao& forma, const QString& UserName,
                            TTipoEnvioNFCe TipoEnvio, int docPendente)
{
    // Compares the stored coupon with the manager's answer and sends only when the manager reports
    // no state for the key. The values are copied at once because q is the shared query that
    // EnviarNFCe reopens. Without a key there is nothing to ask about, so the result is false.
    db::Query& q = Q_NFCe(idCupom);
    const QString chave = q.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString();
    if (chave.isEmpty())
        return false;
    const QString situacao = q.FieldByName(QStringLiteral("SITUACAO"))->AsString();
    const QString ignorado = q.FieldByName(QStringLiteral("SITUACAO_CUPOM_IGNORADO"))->AsString();
    TRetornoManager R;
    ConsultarRetornoNFCe(chave, TipoEnvio, R, idCupom);
    auto log = [&](const QString& t) { RegistrarLogNFCe(t, mmFita, idCupom); };
    // Already authorised at the manager: the stored state is corrected if it differs, nothing is
    // sent, and the result is true.
    if (R.situacao == QLatin1String("A")) {
        if (situacao != QLatin1String("A")) {
            log(QStringLiteral("O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema."));
            SetarNFCeAutorizada(R);
            log(QStringLiteral("Atualização realizada!"));
            log(R.descricaoRetorno);
        }
        return true;
    }
    if (R.situacao == QLatin1String("C")) {
        log(QStringLiteral("O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema."));
        if (situacao != QLatin1String("C")) {
            // The date is the manager's own and must be in the DD/MM/YYYY HH24:MI:ss form that the
            // SQL reads. A cancelled coupon gives false and is not sent.
            setarSituacaoCupomCancelado(R.dataCancelamento, QStringLiteral("Cancelamento da NFCe"), UserName, idCupom);
            log(QStringLiteral("Atualização realizada!"));
            log(R.descricaoRetorno);
        }
        return false;
    }
    if (R.situacao == QLatin1String("RECEBIDA") || R.situacao == QLatin1String("ENVIADA") || R.situacao == QLatin1String("REGISTRADA")
        || R.situacao == QLatin1String("P")) {
        // The manager has the document without a final state. ResolverNFCe keeps its reading to
        // itself, so R is filled by a new consult before the state is stored and judged.
        const QString resposta = ResolverNFCe(idCupom, chave, mmFita, TipoEnvio);
        if (docPendente == 1)
            TratarRejeicaoManagerNFCe(resposta, idCupom);
        ConsultarRetornoNFCe(chave, TipoEnvio, R, idCupom);
        AtualizarSituacaoNFCe(R, mmFita, TipoEnvio);
        return R.situacao == QLatin1String("A");
    }
    // Another state, such as D or G, is neither sent nor stored here. The result depends only on
    // whether the newly read text contains EXCEPTION in upper or lower case.
    if (!R.situacao.isEmpty()) {
        ConsultarRetornoNFCe(chave, TipoEnvio, R, idCupom);
        log(R.descricaoRetorno);
        return !R.descricaoRetorno.toUpper().contains(QStringLiteral("EXCEPTION"));
    }
    // From here on the manager has no state for the key. EnviarNFCe accepts only D, so a coupon
    // waiting in P must go back to D first.
    if (situacao == QLatin1String("P"))
        SetarNFCeDigitacao(idCupom);
    if (ignorado == QLatin1String("N") && situacao == QLatin1String("I")) {
        marcaCupomNaoTransmitido(idCupom, FtipoConexao, pdv_);
        log(QStringLiteral("Documento Não encontrado. Cupom foi ANULADA"));
        return false;
    }
    return EnviarNFCe(idCupom, mmFita, forma, TipoEnvio);
}

void NFCeEdoc::TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom)
{
    // Only these two texts clear the flag, so the empty text ResolverNFCe returns when no answer
    // came changes nothing. The WHERE asks for a flag of 1, so a repeated call updates no row.
    const QString alto = retorno.toUpper();
    if (!alto.contains(QStringLiteral("DATA-HORA DE EMISSAO ATRASADA")) && !alto.contains(QStringLiteral("ESPDMANNFCESTANDBYEXCEPTION")))
        return;
    db::Query q;
    q.SetDatabase(&banco());
    q.SQL().setLines({QStringLiteral("BEGIN"),
                      QStringLiteral("  UPDATE TALVO_PDV.CUPOM SET RESOLVER_CONTINGENCIA_OFFLINE = 0"),
                      QStringLiteral("   WHERE ID_CUPOM = :P_ID_CUPOM AND RESOLVER_CONTINGENCIA_OFFLINE = 1;"),
                      QStringLiteral("  COMMIT;"),
                      QStringLiteral("END;")});
    q.ParamByName(QStringLiteral("P_ID_CUPOM"))->SetAsFloat(idCupom);
    q.ExecSQL();
}

// Both updates run in one block that has no COMMIT; CancelarNFCe depends on this to undo the
// cancellation when the manager refuses it. The receipts are marked as unsent only if an active
// payment form with code 05 exists. P_ID_CUPOM appears twice in the text and is set once by name.
void NFCeEdoc::setarSituacaoCupomCancelado(const QString& dataCancelamento, const QString& motivo, const QString& userName, double idCupom)
{
    try {
        db::Query q;
        q.SetDatabase(&banco());
        q.SQL().setLines({QStringLiteral("BEGIN"),
                          QStringLiteral("  UPDATE TALVO_PDV.CUPOM"),
                          QStringLiteral("     SET SITUACAO = 'C',"),
                          QStringLiteral("         CANCELAMENTO_DATA = TO_DATE(:P_DATA, 'DD/MM/YYYY HH24:MI:ss'),"),
                          QStringLiteral("         CANCELAMENTO_MOTIVO = :P_MOTIVO,"),
                          QStringLiteral("         CANCELAMENTO_USER = :P_USUARIO,"),
                          QStringLiteral("         SITUACAO_WS_OFFLINE = 'P'"),
                          QStringLiteral("   WHERE ID_CUPOM = :P_ID_CUPOM;"),
                          QStringLiteral("  UPDATE TALVO_PDV.CUPOM_RECEBIMENTO"),
                          QStringLiteral("     SET RECEBIMENTO_ENVIADO = 0"),
                          QStringLiteral("   WHERE ID_CUPOM = :P_ID_CUPOM"),
                          QStringLiteral("     AND EXISTS (SELECT 1 FROM TALVO_PDV.FORMA_PAGAMENTO F"),
                          QStringLiteral("                  WHERE F.ATIVO = 1 AND F.CODIGO_FORMA_PGTO_SEFAZ = '05');"),
                          QStringLiteral("END;")});
        q.ParamByName(QStringLiteral("P_DATA"))->SetAsString(dataCancelamento);
        q.ParamByName(QStringLiteral("P_MOTIVO"))->SetAsString(motivo);
        q.ParamByName(QStringLiteral("P_USUARIO"))->SetAsString(userName);
        q.ParamByName(QStringLiteral("P_ID_CUPOM"))->SetAsFloat(idCupom);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw ErroManager(msg(e));
    }
}

// Moves the issue date to now only within the same month and before authorisation. A coupon issued
// on 31/01 and sent on 01/02 keeps its date; this matters because the access key carries the issue
// year and month. An empty DATA_EMISSAO matches no month and stays empty.
void NFCeEdoc::atualizarDataEmissaoCupom(double idCupom)
{
    db::Query q;
    q.SetDatabase(&banco());
    // The COMMIT inside the block also commits what the same database session had pending, so do
    // not call this in the middle of work that may need a rollback.
    q.SQL().setLines({QStringLiteral("BEGIN"),
                      QStringLiteral("  UPDATE TALVO_PDV.CUPOM"),
                      QStringLiteral("     SET DATA_EMISSAO = SYSDATE"),
                      QStringLiteral("   WHERE ID_CUPOM = :P_ID_CUPOM"),
                      QStringLiteral("     AND DATA_AUTORIZACAO IS NULL"),
                      QStringLiteral("     AND TO_CHAR(DATA_EMISSAO, 'MM/YYYY') = TO_CHAR(SYSDATE, 'MM/YYYY');"),
                      QStringLiteral("  COMMIT;"),
                      QStringLiteral("END;")});
    q.ParamByName(QStringLiteral("P_ID_CUPOM"))->SetAsFloat(idCupom);
    q.ExecSQL();
}

void NFCeEdoc::GravarXMLRetornoSefaz(const QString& xml, const QString& retorno, double id_cupom)
{
    try {
        db::Database& b = banco();
        db::Query q;
        q.SetDatabase(&b);
        q.SQL().setLines({QStringLiteral("UPDATE TALVO_PDV.CUPOM"),
                          QStringLiteral("   SET XML_SEFAZ = :P_XML_SEFAZ,"),
                          QStringLiteral("       RETORNO_SEFAZ = :P_RETORNO_SEFAZ"),
                          QStringLiteral(" WHERE ID_CUPOM = :P_ID_CUPOM")});
        // The XML loses its CDATA marks before it is stored; the reply beside it is kept with
        // them.
        q.ParamByName(QStringLiteral("P_XML_SEFAZ"))->SetAsMemo(ansi(semCDATA(xml)));
        q.ParamByName(QStringLiteral("P_RETORNO_SEFAZ"))->SetAsMemo(ansi(retorno));
        q.ParamByName(QStringLiteral("P_ID_CUPOM"))->SetAsFloat(id_cupom);
        // Joins an open transaction and leaves its end to whoever opened it. Otherwise it commits
        // at once, or rolls back before the error is wrapped and passed on.
        if (b.InTransaction()) {
            q.ExecSQL();
        } else {
            b.StartTransaction();
            try {
                q.ExecSQL();
                b.Commit();
            } catch (...) {
                b.Rollback();
                throw;
            }
        }
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Ocorreu o seguinte erro ao gravar o XML de retorno: ") + msg(e));
    }
}

} // namespace talvo::edoc
