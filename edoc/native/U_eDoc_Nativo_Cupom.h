// The native window's point-of-sale coupons: the shared NFC-e work of NFCeEdoc under the
// native window's names, with what the native window does its own way: the coupon TX2 it
// posts, when a send counts as done, the status parsers, the CDATA wrapper and a discard
// that fails after a resolve.
#pragma once

#include "edoc/U_eDocNFCe.h"
#include "edoc/native/U_eDoc_Nativo_CupomTX2.h"

#include <QDateTime>

#include <functional>

namespace talvo::edoc {

// The manager's status replies as the native window reads them (a missing marker still
// cuts its count of characters off the front).
TStatusNFCe ValidarStatusNFCeNativo(const QString& retorno, const TStatusNFCe& anterior = {});
TStatusNFCe ValidarStatusNFeParametrosNativo(const QString& retorno, const TStatusNFCe& anterior = {});
// The reply without its CDATA wrapper: the opener goes where it stands.
QString removerCDATA(const QString& texto);

class CupomNFCeNativo : public NFCeEdoc {
public:
    explicit CupomNFCeNativo(db::Database* pdv = nullptr);

    // ---- session and log: setarParametrosEDocNFCe, RegistrarLogNFCe (shared)

    // ---- consult reply and coupon status
    void consultarNFCeManager(const QString& chave, TTipoEnvioNFCe TipoEnvio, TRetornoManager& retorno, double idCupom)
    {
        ConsultarRetornoNFCe(chave, TipoEnvio, retorno, idCupom);
    }
    void lerRetornoConsultaManager(const QString& resposta, TRetornoManager& retorno, double idCupom)
    {
        retorno = TRetornoManager{};
        InterpretarConsultaManager(resposta, retorno, idCupom);
    }
    void converterRetornoEnvioCupom(const QString& chave, const QString& resposta, TRetornoManager& retorno,
                                    const QString& descricaoForma, TTipoEnvioNFCe TipoEnvio, double idCupom)
    {
        tratarRetornoContingencia(chave, resposta, idCupom, TipoEnvio == TTipoEnvioNFCe::TeNFE, descricaoForma, retorno);
    }
    QString descricaoSituacaoCupom(const QString& letra);
    void aplicarSituacaoCupom(const TRetornoManager& retorno, FitaNFCe* mmFita, TTipoEnvioNFCe TipoEnvio)
    {
        AtualizarSituacaoNFCe(retorno, mmFita, TipoEnvio);
    }
    void setarCupomAutorizado(const TRetornoManager& retorno) { SetarNFCeAutorizada(retorno); }
    void setarCupomDenegado(double idCupom) { SetarNFCeDenegada(idCupom); }
    void setarCupomDigitacao(double idCupom) { SetarNFCeDigitacao(idCupom); }
    void setarCupomProcessamento(double idCupom) { SetarNFCeProcessamento(idCupom); }
    void setarCupomNaoTransmitido(double idCupom);

    // ---- TX2
    CupomTX2Nativo& tx2() { return tx2_; }
    void montarTX2NFCe(TNFCe& nfce, FitaNFCe* mmFita) { tx2_.montarTX2NFCe(nfce, mmFita); }
    void gravarTX2Cupom(const TNFCe& nfce) { tx2_.gravarTX2Cupom(nfce); }
    double GerarNFCeNumeroLoteNativo(TTipoEnvioNFCe TipoEnvio) { return tx2_.GerarNFCeNumeroLote(TipoEnvio); }

    // ---- send: true only when the coupon reached the manager and ended authorised, denied,
    // or (in a contingency form) accepted or pending there.
    bool EnviarNFCe(double idCupom, FitaNFCe* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                    TTipoEnvioNFCe TipoEnvio) override;
    bool validarSituacaoCupom(const QString& modo, const TFormaEmissao& forma)
    {
        return ValidarSituacaoEnvioNFCe(Q_NFCe(idCupomAtual_), modo, forma);
    }
    void transmitirNFCeManager(FitaNFCe* mmFita, const TFormaEmissao& forma, TRetornoManager& retorno, TTipoEnvioNFCe TipoEnvio,
                               double idCupom)
    {
        EnviarLoteNFCe(mmFita, forma, TipoEnvio, idCupom, retorno);
    }
    void transmitirNFeManager(FitaNFCe* mmFita, const TFormaEmissao& forma, TRetornoManager& retorno, TTipoEnvioNFCe TipoEnvio,
                              double idCupom)
    {
        EnviarNFeCupom(mmFita, forma, retorno, TipoEnvio, idCupom);
    }

    // ---- resend, resolve, discard, consult, cancellation, voiding, outputs, SAT: shared
    bool caixaFechado(double idCupom) { return CaixaFechadoCupom(idCupom); }
    void setarCupomCancelado(const QString& data, const QString& motivo, const QString& usuario, double idCupom)
    {
        setarSituacaoCupomCancelado(data, motivo, usuario, idCupom);
    }
    void gravarProtocoloCancelamentoCupom(const QString&, const QString& protocolo, double idCupom)
    {
        GravarProtocoloCancelamentoNFCe(protocolo, idCupom);
    }

    // ---- manager status and modes, the terminals' emission type
    TStatusNFCe ConsultarStatusNFCe(FitaNFCe* mmFita);
    TStatusNFCe ConsultarStatusNFe(FitaNFCe* mmFita);
    TStatusNFCe ValidarStatusNFCe(const QString& retorno) { return ValidarStatusNFCeNativo(retorno, status_); }
    TStatusNFCe ValidarStatusNFeParametros(const QString& retorno) { return ValidarStatusNFeParametrosNativo(retorno, status_); }
    QString ConsultarStatusNFeParametros();
    QString ConsultaFormaEmissaoNFCE();
    QString ConsultaFormaEmissaoNFE();
    // Neither raises: a failure ends in the error box "Problemas ao alterar Modo!".
    void SetarModoManagerNFCe(const QString& modo);
    void AlterarModoNFeParametros(const QString& modo);
    bool verificarManagerAtivoNFCe();
    // An invalid date clears the terminals' contingency date.
    void AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                  const QString& Motivo_Contingencia, const QDateTime& Data_Contingencia);
    void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa, const QString& Motivo,
                               const QString& Usuario, const QString& ContingenciaForma, TTipoConexao TipoConexao);
    // The window's notice of an expired certificate (the status queries then yield nothing).
    std::function<void(const QString&)> avisoCertificadoVencido;

protected:
    void montarTX2Envio(TNFCe& nfce, FitaNFCe* mmFita) override { tx2_.montarTX2NFCe(nfce, mmFita); }
    QString semCDATA(const QString& xml) override { return removerCDATA(xml); }

private:
    CupomTX2Nativo tx2_;
    TStatusNFCe status_;
    double idCupomAtual_ = 0;
};

} // namespace talvo::edoc
