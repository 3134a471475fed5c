// Coupon cancellation and voiding of unused numbers at the document manager.
#include "edoc/U_eDocNFCe.h"

#include "framework/CodificaURL.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

namespace talvo::edoc {

namespace {

const QString Traco = QStringLiteral("----------------------------------------");

// An ErroManager hands over its text as a QString and is used as it is. what() of other exceptions
// is read as UTF-8, which keeps accents intact in the dialogs and the log.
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

} // namespace

// Gives an empty string when the parameter query is absent, closed or without a row, so the posts
// below then send an empty CNPJ or Grupo instead of failing here.
QString NFCeEdoc::parametroManager(const char* campo)
{
    if (!parametros_ || !parametros_->Active() || parametros_->IsEmpty())
        return QString();
    return parametros_->FieldByName(QString::fromLatin1(campo))->AsString().trimmed();
}

// Counts the closings of the coupon's own PDV dated at or after the coupon's creation: a coupon
// created at 10:00 with a closing at 22:00 gives 1, hence true. COUNT returns a row even when
// nothing matches, so the field is read without an empty check.
bool NFCeEdoc::CaixaFechadoCupom(double idCupom)
{
    db::Query q;
    q.SetDatabase(&banco());
    q.SQL().setLines({QStringLiteral("SELECT COUNT(1) FECHAMENTO"), QStringLiteral("  FROM TALVO_PDV.FECHAMENTO F, TALVO_PDV.CUPOM C"),
                      QStringLiteral(" WHERE DATA_FECHAMENTO >= C.CRIACAO_DATA"),
                      QStringLiteral("   AND F.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV"), QStringLiteral("   AND C.ID_CUPOM = :ID_CUPOM")});
    q.ParamByName(QStringLiteral("ID_CUPOM"))->SetAsFloat(idCupom);
    q.Open();
    return q.FieldByName(QStringLiteral("FECHAMENTO"))->AsInteger() > 0;
}

void NFCeEdoc::PostarCancelamentoNFCe(const QString& Justificativa, TRetornoManager& r, TTipoEnvioNFCe TipoEnvio,
                                      const QString& chaveBanco)
{
    // Each value is encoded: the typed justification must not add or change fields.
    const QString retorno = manager_.postForm(
        QStringLiteral("/ManagerAPIWeb/") + tipoCaminho(TipoEnvio) + QStringLiteral("/cancela"),
        {{QStringLiteral("ChaveNota"), framework::CodificaURL(chaveBanco)},
         {QStringLiteral("Justificativa"), framework::CodificaURL(Justificativa)},
         {QStringLiteral("CNPJ"), framework::CodificaURL(parametroManager("CNPJ"))},
         {QStringLiteral("Grupo"), framework::CodificaURL(parametroManager("EDOC_GRUPO"))}});
    // Runs before the reading, so when it throws on an error reply r keeps what it held.
    manager_.validaException(retorno);
    r = lerRetornoCancelamentoNFCe(retorno, manager_.delimitador);
}

// Marks the coupon cancelled inside a transaction, posts the request and commits when the state
// comes back as C. Any other state rolls back, logs the answer in red and returns normally, so the
// caller learns of a refusal from the log and not from an exception.
void NFCeEdoc::CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, FitaNFCe* mmFita,
                            const QString& UserName, TTipoEnvioNFCe TipoEnvio)
{
    const QString tipo = tipoTexto(TipoEnvio);
    // Closes the log block on each way out: the refusal by state, the error and the normal end.
    auto fim = [&] {
        if (mmFita)
            mmFita->estilo(ui::clBlack, false);
        RegistrarLogNFCe(Traco, mmFita, id_Cupom);
    };
    RegistrarLogNFCe(Traco, mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Cancelando ") + tipo + QStringLiteral("..."), mmFita, id_Cupom);

    db::Query Q_Cancelamento_NFCe;
    Q_Cancelamento_NFCe.setObjectName(QStringLiteral("Q_Cancelamento_NFCe"));
    Q_Cancelamento_NFCe.SetDatabase(&banco());
    Q_Cancelamento_NFCe.SQL().setLines(
        {QStringLiteral("SELECT CANCELAMENTO_DATA, SITUACAO, CANCELAMENTO_MOTIVO, NUMERO_CUPOM, DATA_EMISSAO, CHAVE_ACESSO, ID_CUPOM"),
         QStringLiteral("  FROM TALVO_PDV.CUPOM"), QStringLiteral(" WHERE ID_CUPOM = :P_ID_CUPOM")});
    Q_Cancelamento_NFCe.ParamByName(QStringLiteral("P_ID_CUPOM"))->SetAsFloat(id_Cupom);
    Q_Cancelamento_NFCe.Open();
    if (Q_Cancelamento_NFCe.FieldByName(QStringLiteral("SITUACAO"))->AsString() != QLatin1String("A")) {
        ui::MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação "
                                      "\"Autorizada\"!"),
                       ui::mtWarning, {ui::mbOK});
        fim();
        return;
    }
    const QString chaveBanco = Q_Cancelamento_NFCe.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString();

    // A transaction the caller already opened is joined; the Commit or Rollback below then ends it
    // together with whatever the caller had pending.
    db::Database& b = banco();
    if (!b.InTransaction())
        b.StartTransaction();
    try {
        if (CaixaFechadoCupom(id_Cupom))
            throw ErroManager(QStringLiteral("Fechamento de caixa já realizado."));
        // Written before the post, so a database failure stops the cancellation before the manager
        // hears of it. The date text must keep this pattern because the SQL reads it with TO_DATE,
        // as in 05/03/2024 14:07:09.
        setarSituacaoCupomCancelado(fDataServidor().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), Justificativa, UserName,
                                    id_Cupom);
        TRetornoManager R;
        PostarCancelamentoNFCe(Justificativa, R, TipoEnvio, chaveBanco);
        // Kept apart because ConsultarRetornoNFCe empties R and refills it; the red line below
        // shows the answer to the cancellation itself.
        const QString M = R.descricaoRetorno;
        if (TipoEnvio != TTipoEnvioNFCe::TeCFE)
            ConsultarRetornoNFCe(chave_Acesso, TipoEnvio, R, id_Cupom);
        // The cancellation reply carries protocol, code and text but no state, so the state is
        // read from the consult. The protocol is written before the commit that makes the
        // cancellation final.
        if (R.situacao == QLatin1String("C")) {
            GravarProtocoloCancelamentoNFCe(R.protocoloCancelamento, id_Cupom);
            linha(mmFita, QStringLiteral("   Evento Registrado e Vinculado a ") + tipo + QStringLiteral("!"), id_Cupom, ui::clGreen, true);
            if (b.InTransaction())
                b.Commit();
        } else {
            linha(mmFita, QStringLiteral("   ") + M, id_Cupom, ui::clRed, true);
            if (b.InTransaction())
                b.Rollback();
        }
    } catch (const std::exception& e) {
        const QString m = msg(e);
        ui::MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! ") + m, ui::mtError, {ui::mbOK});
        if (b.InTransaction())
            b.Rollback();
        linha(mmFita, QStringLiteral("   ") + m, id_Cupom, ui::clRed, true);
        fim();
        // The dialog and the log have already told the user, so SilentAbort stops the caller
        // without carrying a second message.
        throw ui::SilentAbort();
    }
    fim();
}

// The year goes out as the last two digits of the server's date, 24 for 2024, so a wrong clock on
// the local machine does not change it.
QString NFCeEdoc::PostarInutilizacaoNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                         const QString& Justificativa, TTipoEnvioNFCe TipoEnvio)
{
    return manager_.postForm(QStringLiteral("/ManagerAPIWeb/") + tipoCaminho(TipoEnvio) + QStringLiteral("/inutiliza"),
                             {{QStringLiteral("Ano"), ServerDate().toString(QStringLiteral("yy"))},
                              {QStringLiteral("Serie"), framework::CodificaURL(Serie)},
                              {QStringLiteral("NFIni"), framework::CodificaURL(NotaIni)},
                              {QStringLiteral("NFFin"), framework::CodificaURL(NotaFin)},
                              {QStringLiteral("CNPJ"), framework::CodificaURL(parametroManager("CNPJ"))},
                              {QStringLiteral("Justificativa"), framework::CodificaURL(Justificativa)}});
}

TRetornoManager NFCeEdoc::InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin, const QString& motivo,
                                         bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio)
{
    // With MostrarExcecao false a refusal comes back in r and the caller must look at its code and
    // text. With it true, validaRejeicaoNFCe may throw, and r is then lost to the caller.
    TRetornoManager r;
    const QString retorno = PostarInutilizacaoNFCe(Serie, NotaIni, NotaFin, motivo, TipoEnvio);
    lerRetornoInutilizacaoNFCe(retorno, r, manager_.delimitador);
    r.retorno_completo = retorno;
    if (MostrarExcecao)
        validaRejeicaoNFCe(retorno, manager_.delimitador);
    return r;
}

} // namespace talvo::edoc
