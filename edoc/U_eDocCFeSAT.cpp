// Coupons documented as CF-e SAT: send, reconcile-and-resend, and cancel, each through a
// TSAT at the terminal's own SAT.

#include "edoc/U_SAT.h"
#include "edoc/U_eDocNFCe.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

namespace talvo::edoc {

namespace {

const QString Traco = QStringLiteral("----------------------------------------");

// ErroManager carries its message as a QString in texto(); for other exceptions the bytes of
// what() are read as UTF-8.
QString msg(const std::exception& e)
{
    if (auto* m = dynamic_cast<const ErroManager*>(&e))
        return m->texto();
    return QString::fromUtf8(e.what());
}

} // namespace

// Sends one coupon and reports through the returned value: a failure in the look-up or in the SAT
// call ends up in descricaoRetorno and in the log, not as an exception. Callers therefore have to
// test situacao, as ReenviarCFe does with "A".
TRetornoManager NFCeEdoc::EnviarCFeSAT(double id_Cupom, FitaNFCe* mmFita, const TFormaEmissao& forma, TTipoEnvioNFCe TipoEnvio)
{
    TRetornoManager R;
    auto sat = std::make_unique<TSAT>(id_Cupom, FtipoConexao, &banco());
    sat->imprimirArquivo = imprimirArquivo;
    sat->pastaTemporaria = pastaTemporaria;
    auto log = [&](const QString& t) { RegistrarLogNFCe(t, mmFita, id_Cupom); };
    try {
        log(QString());
        log(Traco);
        log(QStringLiteral("Início do Envio da CFe ao SAT"));
        log(QStringLiteral(" "));
        SetarNFCeProcessamento(id_Cupom);
        db::Query Q_existeCST900_NFCe;
        Q_existeCST900_NFCe.setObjectName(QStringLiteral("Q_existeCST900_NFCe"));
        Q_existeCST900_NFCe.SetDatabase(&banco());
        Q_existeCST900_NFCe.SQL().setLines({QStringLiteral("SELECT MAX(ID_CUPOM) EXISTE"),
                                            QStringLiteral("  FROM TALVO_PDV.CUPOM_ITEM"),
                                            QStringLiteral(" WHERE ID_CUPOM = :P_ID_CUPOM"),
                                            QStringLiteral("   AND ICMS_CST = '900'")});
        Q_existeCST900_NFCe.ParamByName(QStringLiteral("P_ID_CUPOM"))->SetAsFloat(id_Cupom);
        Q_existeCST900_NFCe.Open();
        // MAX without GROUP BY gives one row even when no item matches, so it is the null test
        // that tells whether the coupon has an item with CST 900.
        const bool existeCST900 = !Q_existeCST900_NFCe.IsEmpty() && !Q_existeCST900_NFCe.FieldByName(QStringLiteral("EXISTE"))->IsNull();
        // Separate from the outer try so that an error of the SAT call is logged as the result of
        // the send, after the "Enviando arquivo" line.
        try {
            log(QStringLiteral("   Enviando arquivo..."));
            TNFCe documento;
            documento.id_NFCe = id_Cupom;
            documento.TipoEnvio = TipoEnvio;
            R = sat->enviarCFESat(existeCST900 ? 1 : 0, documento, Q_Parametros_NFCe_DBE(), mmFita);
            log(QStringLiteral("   Aguardando retorno do SAT..."));
            log(QStringLiteral("   Processando retorno do SAT..."));
            // "A" is green. Another result is red when forma.codigo is 1, and also when it is
            // neither "R" nor "C". So codigo 9 with "R" is green, codigo 9 with "P" is red, and
            // codigo 1 with "R" is red.
            if (R.situacao == QLatin1String("A"))
                linha(mmFita, QStringLiteral("   Autorizado o uso da CFe"), id_Cupom, ui::clGreen, true);
            else if (forma.codigo == 1 || (R.situacao != QLatin1String("R") && R.situacao != QLatin1String("C")))
                linha(mmFita, QStringLiteral("   ") + R.descricaoRetorno, id_Cupom, ui::clRed, true);
            else
                linha(mmFita, QStringLiteral("   ") + R.descricaoRetorno, id_Cupom, ui::clGreen, true);
        } catch (const std::exception& e) {
            const QString m = msg(e);
            R.descricaoRetorno = m;
            linha(mmFita, QStringLiteral("   ") + m, id_Cupom, ui::clRed, true);
        }
    } catch (const std::exception& e) {
        // Steps before the SAT call (the processing state, the CST 900 look-up): the send
        // stops there, and its log still closes.
        R.descricaoRetorno = msg(e);
        // The logging itself may be what failed, so a second failure is swallowed here and the
        // closing lines below are still attempted.
        try {
            linha(mmFita, QStringLiteral("   ") + R.descricaoRetorno, id_Cupom, ui::clRed, true);
        } catch (const std::exception&) {
        }
    }
    // The result line left its colour and bold on the tape; this puts plain black back before the
    // closing lines.
    if (mmFita)
        mmFita->estilo(ui::clBlack, false);
    try {
        log(QStringLiteral(" "));
        log(QStringLiteral("Término do Envio da CFe ao SAT"));
        log(Traco);
    } catch (const std::exception&) {
    }
    return R;
}

// Asks the SAT first and sends only if it does not already report the coupon as "A" or "C".
// Returns true for both of those, so true means settled, not necessarily authorized; after a send,
// only "A" gives true.
bool NFCeEdoc::ReenviarCFe(double idCupom, FitaNFCe* mmFita, const TFormaEmissao& forma, const QString&, TTipoEnvioNFCe)
{
    // Read before the consultation so that it can be compared afterwards with what the SAT
    // answered.
    const QString situacao = Q_NFCe(idCupom).FieldByName(QStringLiteral("SITUACAO"))->AsString();
    TRetornoManager R;
    {
        // The block ends this TSAT before EnviarCFeSAT creates its own for the same coupon.
        TSAT sat(idCupom, FtipoConexao, &banco());
        try {
            R = sat.ConsultarCFeSAT();
        } catch (const TRegistroNaoEncontrado&) {
            // Unknown to the SAT: sent below.
        } catch (const std::exception& e) {
            // Any other failure leaves the coupon's state at the SAT unknown, so the method stops
            // here instead of sending it again.
            throw ErroManager(msg(e));
        }
    }
    if (R.situacao == QLatin1String("A") || R.situacao == QLatin1String("C")) {
        RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
        RegistrarLogNFCe(R.descricaoRetorno, mmFita, idCupom);
        if (situacao != R.situacao)
            Q_NFCe(idCupom);
        return true;
    }
    // EnviarCFeSAT marks the coupon as in processing itself, so one still in "P" from an earlier
    // attempt is first taken back to typing.
    if (situacao == QLatin1String("P"))
        SetarNFCeDigitacao(idCupom);
    R = EnviarCFeSAT(idCupom, mmFita, forma, TTipoEnvioNFCe::TeCFE);
    return R.situacao == QLatin1String("A");
}

// Cancels in the database and at the SAT as one unit: the local change is made first inside a
// transaction and is committed only if the SAT answers "C". A refusal rolls back and returns
// normally, while an exception rolls back and leaves as SilentAbort.
void NFCeEdoc::CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, FitaNFCe* mmFita,
                           const QString& UserName, TTipoEnvioNFCe)
{
    TSAT sat(id_Cupom, FtipoConexao, &banco());
    const QString documento = QStringLiteral("CFe");
    // Shared ending of the three ways out, so that the tape returns to plain black and the log
    // block gets its closing rule.
    auto fim = [&] {
        if (mmFita)
            mmFita->estilo(ui::clBlack, false);
        RegistrarLogNFCe(Traco, mmFita, id_Cupom);
    };
    RegistrarLogNFCe(Traco, mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Cancelando ") + documento + QStringLiteral("..."), mmFita, id_Cupom);

    db::Query Q_Cancelamento_NFCe;
    Q_Cancelamento_NFCe.setObjectName(QStringLiteral("Q_Cancelamento_NFCe"));
    Q_Cancelamento_NFCe.SetDatabase(&banco());
    Q_Cancelamento_NFCe.SQL().setLines(
        {QStringLiteral("SELECT CANCELAMENTO_DATA, SITUACAO, CANCELAMENTO_MOTIVO, NUMERO_CUPOM, DATA_EMISSAO, CHAVE_ACESSO, ID_CUPOM"),
         QStringLiteral("  FROM TALVO_PDV.CUPOM"), QStringLiteral(" WHERE ID_CUPOM = :P_ID_CUPOM")});
    Q_Cancelamento_NFCe.ParamByName(QStringLiteral("P_ID_CUPOM"))->SetAsFloat(id_Cupom);
    Q_Cancelamento_NFCe.Open();
    // The state is read from the database at this moment, not taken from the caller. Anything but
    // "A" gives the warning and returns before a transaction is opened.
    if (Q_Cancelamento_NFCe.FieldByName(QStringLiteral("SITUACAO"))->AsString() != QLatin1String("A")) {
        ui::MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!"), ui::mtWarning,
                       {ui::mbOK});
        fim();
        return;
    }

    db::Database& b = banco();
    // Joins a transaction that is already open. The Commit or Rollback below then also ends the
    // caller's work in it.
    if (!b.InTransaction())
        b.StartTransaction();
    try {
        // Checked before any change; the throw goes through the catch below, which shows the
        // message and rolls back.
        if (CaixaFechadoCupom(id_Cupom))
            throw ErroManager(QStringLiteral("Fechamento de caixa já realizado."));
        setarSituacaoCupomCancelado(fDataServidor().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), Justificativa, UserName,
                                    id_Cupom);
        // The SAT receives this fixed text; the user's Justificativa is stored only by the
        // database step above.
        const TRetornoManager R = sat.CancelarCFESAT(chave_Acesso, QStringLiteral("Cancelamento da CFe."));
        if (R.situacao == QLatin1String("C")) {
            linha(mmFita, QStringLiteral("   Evento Registrado e Vinculado a ") + documento + QStringLiteral("!"), id_Cupom, ui::clGreen,
                  true);
            if (b.InTransaction())
                b.Commit();
        } else {
            linha(mmFita, QStringLiteral("   ") + R.descricaoRetorno, id_Cupom, ui::clRed, true);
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
        // The message has already been shown and logged, so the caller gets SilentAbort in place
        // of the original exception.
        throw ui::SilentAbort();
    }
    fim();
}

} // namespace talvo::edoc
