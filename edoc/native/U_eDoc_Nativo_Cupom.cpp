/*
 * Sends coupons through the base class and decides whether the send counts, turns the manager's
 * status text into a TStatusNFCe, and gives the window its coupon object. Status text is consumed
 * from left to right, marker by marker, starting from the status held in status_, so a mode that
 * is not recognised keeps its earlier value. The mode and emission-type operations hand over to
 * free functions of the edoc namespace, adding this object's manager or connection. The window
 * gets the object from cupons(), which builds it on first use and keeps it until setarConexaoPDV
 * drops it.
 */
#include "edoc/native/U_eDoc_Nativo_Cupom.h"

#include "edoc/U_eDocServicos.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "frame/U_ConexaoPDV.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

#include <QLabel>
#include <QTextEdit>

namespace talvo::edoc {

namespace {

// An ErroManager carries its own text, which is preferred over what() so that wrapping an error
// again keeps the message.
QString msg(const std::exception& e)
{
    if (auto* m = dynamic_cast<const ErroManager*>(&e))
        return m->texto();
    return QString::fromUtf8(e.what());
}

// Deletes the first p + k characters, p being the marker's 1-based position (0 when it is
// missing, so a missing marker still costs k characters).
QString cortarAte(const QString& s, const QString& marcador, int k)
{
    // With k one less than the marker's length the cut ends right behind the marker: "AMBIENTE="
    // has 9 characters, so at index 0 p is 1 and mid(1 + 8) starts at the value. A larger k also
    // drops the characters that follow.
    const int p = s.indexOf(marcador) + 1;
    return s.mid(p + k);
}

// A missing marker yields an empty string here, whereas cortarAte still cuts.
QString ate(const QString& s, const QString& marcador)
{
    const int p = s.indexOf(marcador);
    return p < 0 ? QString() : s.left(p);
}

// Turns "Normal;" into "Normal", which the exact comparisons of the mode depend on. Separators
// inside the text remain as spaces.
QString limpo(QString s)
{
    s.replace(u'|', u' ');
    s.replace(u';', u' ');
    return s.trimmed();
}

// Steps shared by both parsers; `scan` and `normal` are the counts after those markers.
TStatusNFCe lerStatus(const QString& retorno, TStatusNFCe st, bool nfe)
{
    // The pair is replaced before the single characters so that it becomes one space, not two.
    // Each later cut works on what the previous one left, so the steps must follow the order of
    // the markers in the reply.
    QString s = retorno;
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    s = s.trimmed();
    s = cortarAte(s, QStringLiteral("AMBIENTE="), 8);
    // From "X;MODOATUAL=Normal" this keeps "X". The field is overwritten even when nothing is
    // found.
    st.Ambiente = limpo(ate(s, QStringLiteral("MODOATUAL")));
    s = cortarAte(s, QStringLiteral("MODOATUAL="), 9);
    // If the closing marker is missing modo is empty, no branch below matches, and st.Modo keeps
    // the value of the previous status.
    QString modo = ate(s, nfe ? QStringLiteral("SCAN=") : QStringLiteral("NORMAL="));
    // The reply puts the scan's field before the normal one: the mode ends there.
    if (!nfe && modo.contains(QStringLiteral("SCAN=")))
        modo = modo.left(modo.indexOf(QStringLiteral("SCAN=")));
    modo = limpo(modo);
    if (modo == QLatin1String("Normal"))
        st.Modo = 0;
    else if (modo == QLatin1String("FSDA") || modo == QLatin1String("FS"))
        st.Modo = 1;
    else if (modo == QLatin1String("DPEC"))
        st.Modo = 2;
    else if (modo == QLatin1String("SCAN"))
        st.Modo = 3;
    else if (nfe && (modo == QLatin1String("SVCAN") || modo == QLatin1String("EPEC")))
        st.Modo = 4;
    else if (nfe && modo == QLatin1String("SVCRS"))
        st.Modo = 5;
    // "SCAN=" has 5 characters, so 4 would stop right behind it: 17 drops 13 more characters and 8
    // drops 4 more. The cut at "NORMAL=", where 6 would be enough, drops the same 13 and 4.
    s = cortarAte(s, QStringLiteral("SCAN="), nfe ? 17 : 8);
    st.SitScan = limpo(ate(s, QStringLiteral("NORMAL=")));
    s = cortarAte(s, QStringLiteral("NORMAL="), nfe ? 19 : 10);
    st.SitSefaz = limpo(ate(s, QStringLiteral("[Estatística]")));
    return st;
}

} // namespace

TStatusNFCe ValidarStatusNFCeNativo(const QString& retorno, const TStatusNFCe& anterior)
{
    return lerStatus(retorno, anterior, false);
}

TStatusNFCe ValidarStatusNFeParametrosNativo(const QString& retorno, const TStatusNFCe& anterior)
{
    return lerStatus(retorno, anterior, true);
}

QString removerCDATA(const QString& texto)
{
    QString r = texto;
    // The pattern is 10 characters long but 9 are removed, so the "<" that opens the XML stays:
    // "<![CDATA[<a/>]]>" ends as "<a/>".
    const int abre = r.indexOf(QStringLiteral("<![CDATA[<"), 0, Qt::CaseInsensitive);
    if (abre >= 0)
        r.remove(abre, 9);
    // The longer closing goes first; removing the bare "]]>" before it would break this match and
    // leave the delimiter word in the text.
    int p = r.indexOf(QStringLiteral("\\\\linedelimiter]]>"));
    if (p >= 0)
        r.remove(p, 18);
    p = r.indexOf(QStringLiteral("]]>"));
    if (p >= 0)
        r.remove(p, 3);
    return r;
}

// tx2_ receives this object while it is still being built: the base is complete, but status_ and
// idCupomAtual_ are declared after tx2_ and not yet initialised.
CupomNFCeNativo::CupomNFCeNativo(db::Database* pdv) : NFCeEdoc(pdv), tx2_(*this)
{
    falhaDescarteSobe = true;
}

QString CupomNFCeNativo::descricaoSituacaoCupom(const QString& letra)
{
    QString d;
    descricaoSituacaoPDV(letra, d, tipoConexao(), conexaoInformada());
    return d;
}

void CupomNFCeNativo::setarCupomNaoTransmitido(double idCupom)
{
    try {
        marcaCupomNaoTransmitido(idCupom, tipoConexao(), conexaoInformada());
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Problemas ao setar a situação da NFCe para Não Transmitido\r") + msg(e));
    }
}

bool CupomNFCeNativo::EnviarNFCe(double idCupom, FitaNFCe* mmFita, const TFormaEmissao& forma, TTipoEnvioNFCe TipoEnvio)
{
    // Set before the base send because validarSituacaoCupom looks the coupon up by this id.
    idCupomAtual_ = idCupom;
    if (!NFCeEdoc::EnviarNFCe(idCupom, mmFita, forma, TipoEnvio))
        return false;
    // Under form 1 the base result is final; the other forms must also pass the checks below.
    if (forma.codigo == 1)
        return true;
    // A contingency form counts only when the manager took the coupon: a refused numbering
    // or a kind that sends nothing leaves the coupon unsent.
    db::Query s;
    s.SetDatabase(&banco());
    s.SQL().setLines({QStringLiteral("SELECT SITUACAO FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM")});
    s.ParamByName(QStringLiteral("P_ID_CUPOM"))->SetAsFloat(idCupom);
    s.Open();
    // A coupon that is not found gives an empty situation, and the manager's reply alone then
    // decides.
    const QString situacao = s.IsEmpty() ? QString() : s.FieldByName(QStringLiteral("SITUACAO"))->AsString();
    if (situacao == QLatin1String("A") || situacao == QLatin1String("G"))
        return true;
    static const QStringList aceitas{QStringLiteral("R"), QStringLiteral("P"), QStringLiteral("ENVIADA"), QStringLiteral("RECEBIDA"),
                                     QStringLiteral("REGISTRADA")};
    return aceitas.contains(retornoEnvio.situacao);
}

TStatusNFCe CupomNFCeNativo::ConsultarStatusNFCe(FitaNFCe* mmFita)
{
    try {
        RegistrarLogNFCe(QStringLiteral("Consultando Status do Serviço..."), mmFita, 0);
        const QString retorno = manager().get(QStringLiteral("/ManagerAPIWeb/nfce/status"));
        // The previous status_ goes into the parse, so the result is stored back as the starting
        // point of the next query.
        status_ = ValidarStatusNFCe(retorno);
        RegistrarLogNFCe(QStringLiteral("   ") + retorno, mmFita, 0);
        return status_;
    } catch (const std::exception& e) {
        throw ErroManager(msg(e));
    }
}

TStatusNFCe CupomNFCeNativo::ConsultarStatusNFe(FitaNFCe* mmFita)
{
    try {
        const QString retorno = manager().get(QStringLiteral("/ManagerAPIWeb/nfe/status"));
        TStatusNFCe st;
        const QString vencido = textoCertificadoVencido(retorno);
        // With an expired certificate the reply is not parsed: status_ stays as it was and a
        // default status is returned. The reply is logged in both cases.
        if (vencido.isEmpty()) {
            manager().validaException(retorno);
            st = status_ = ValidarStatusNFeParametros(retorno);
        } else if (avisoCertificadoVencido) {
            avisoCertificadoVencido(vencido);
        }
        RegistrarLogNFCe(QStringLiteral("   ") + retorno, mmFita, 0);
        return st;
    } catch (const std::exception& e) {
        throw ErroManager(msg(e));
    }
}

QString CupomNFCeNativo::ConsultarStatusNFeParametros()
{
    try {
        // The qualifier is needed: the member of the same name hides the free function. The other
        // forwarding methods below rely on it too.
        return edoc::ConsultarStatusNFeParametros(manager(), avisoCertificadoVencido);
    } catch (const std::exception& e) {
        throw ErroManager(msg(e));
    }
}

QString CupomNFCeNativo::ConsultaFormaEmissaoNFCE()
{
    return edoc::ConsultaFormaEmissaoNFCE(manager());
}

QString CupomNFCeNativo::ConsultaFormaEmissaoNFE()
{
    return edoc::ConsultaFormaEmissaoNFE(manager());
}

void CupomNFCeNativo::SetarModoManagerNFCe(const QString& modo)
{
    const ResultadoModo r = edoc::SetarModoManagerNFCe(manager(), modo);
    if (!r.ok)
        ui::MessageDlg(r.mensagem, ui::mtError, {ui::mbOK});
}

void CupomNFCeNativo::AlterarModoNFeParametros(const QString& modo)
{
    const ResultadoModo r = edoc::AlterarModoNFeParametros(manager(), modo);
    if (!r.ok)
        ui::MessageDlg(r.mensagem, ui::mtError, {ui::mbOK});
    else if (!r.mensagem.isEmpty())
        ui::MessageDlg(r.mensagem, ui::mtInformation, {ui::mbOK});
}

bool CupomNFCeNativo::verificarManagerAtivoNFCe()
{
    return edoc::verificarManagerAtivoNFCe(manager());
}

void CupomNFCeNativo::AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                               const QString& Motivo_Contingencia, const QDateTime& Data_Contingencia)
{
    edoc::AtualizarTipoEmissaoPDVs(TipoEmissao, TipoConexao, Codigo_Empresa, Motivo_Contingencia, Data_Contingencia,
                                   conexaoInformada());
}

void CupomNFCeNativo::InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                                            const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                                            TTipoConexao TipoConexao)
{
    edoc::InserirLogTipoEmissao(SequencialPDV, TipoEmissao, IdUsuario, CodigoEmpresa, Motivo, Usuario, ContingenciaForma, TipoConexao,
                                conexaoInformada());
}

// ---- the window's coupon operations ----

void TF_eDoc_Nativo::setarConexaoPDV(db::Database* pdv)
{
    // Dropping the coupon object makes the next cupons() call build one on the new connection.
    // References obtained earlier are no longer valid, and a null pdv goes back to the holder's
    // connection.
    conexaoPDV_ = pdv;
    cupons_.reset();
}

CupomNFCeNativo& TF_eDoc_Nativo::cupons()
{
    if (!cupons_) {
        // The holder's connection unless the caller handed one over.
        cupons_ = std::make_unique<CupomNFCeNativo>(conexaoPDV_ ? conexaoPDV_ : frame::ConexaoPDV().Conexao);
        // Both callbacks capture the window, so the coupon object must not outlive it.
        cupons_->limparProgresso = [this] { RichProgresso->clear(); };
        cupons_->avisoCertificadoVencido = [this](const QString& texto) { exibirFalhaComunicacao(true, texto); };
    }
    // The environment letter comes from the window's caption once the status has set it.
    if (!lblAmbiente->text().isEmpty())
        cupons_->lblAmbiente = lblAmbiente->text();
    return *cupons_;
}

} // namespace talvo::edoc
