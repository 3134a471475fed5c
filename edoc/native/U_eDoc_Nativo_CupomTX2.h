// The native window's coupon TX2: the point-of-sale body of NFCeEdoc, with the native
// window's own rules for what follows "SALVAR", the payments and the e-mail lines.
#pragma once

#include "edoc/U_eDocNFCe.h"

namespace talvo::edoc {

class CupomTX2Nativo {
public:
    explicit CupomTX2Nativo(NFCeEdoc& nucleo) : nucleo_(nucleo) {}

    // The body of coupon nfce.id_NFCe into nfce.NFCe (the terminal's parameters row open).
    void montarTX2NFCe(TNFCe& nfce, FitaNFCe* mmFita);
    // A failure leaves the stored text as it was.
    void gravarTX2Cupom(const TNFCe& nfce) { nucleo_.GravarTX2NFCe(nfce); }
    double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio);

    QString modeloDocumentoCupom(double idCupom) { return nucleo_.modeloDocumentoCupom(idCupom); }
    double categoriaCupom(double idCupom) { return nucleo_.retornaCategoriaCupom(idCupom); }
    QString cnpjIntermediadorCategoria(double categoria) { return nucleo_.retornaCNPJIntermediadorCupom(categoria); }
    QString perfilIntermediadorCategoria(double categoria) { return nucleo_.retornaPerfilCupom(categoria); }

private:
    QString parametro(const char* campo);
    static void semPagamentos(QStringList& lista);
    void totalDesoneracao(QStringList& lista, double idCupom);
    NFCeEdoc& nucleo_;
};

} // namespace talvo::edoc
