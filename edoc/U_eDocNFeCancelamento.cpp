#include "edoc/U_eDocNFeCancelamento.h"

#include "platform/db/Query.h"

namespace talvo::edoc {

TF_eDocNFeCancelamento::TF_eDocNFeCancelamento(QWidget* AOwner, db::Query* Q_NFeSelecionada,
                                               db::Query* Q_ParametrosVendas, bool pTabRomaneioVisible,
                                               TProcedimento pProcedure)
    : TF_eDocCancelamentoBase(AOwner),
      vQ_NFeSelecionada(Q_NFeSelecionada),
      vQ_ParametrosVendas(Q_ParametrosVendas),
      vTabRomaneioVisible(pTabRomaneioVisible),
      pProcedure_(std::move(pProcedure))
{
}

TF_eDocNFeCancelamento::~TF_eDocNFeCancelamento()
{
    removerFiltro();
    // A confirmed answer was delivered already; the caller reads it after releasing the
    // dialog, so only an unconfirmed close reports here.
    if (vConfirma)
        return;
    carregaDadosCancelamento();
    vReimprime = 0;
    vCancelar = false;
    if (pProcedure_)
        pProcedure_(this);
}

void TF_eDocNFeCancelamento::responderConfirmado()
{
    vReimprime = imprime;
    vCancelar = true;
    if (pProcedure_)
        pProcedure_(this);
}

} // namespace talvo::edoc
