#pragma once
// TF_eDocNFeCancelamento: the cancellation dialog as the native window opens it, on the
// queries and load-list flag it is given; its answer goes to the caller's procedure.

#include "edoc/U_eDocCancelamento.h"

namespace talvo::edoc {

class TF_eDocNFeCancelamento : public TF_eDocCancelamentoBase {
    Q_OBJECT
public:
    using TProcedimento = std::function<void(QWidget* sender)>;

    TF_eDocNFeCancelamento(QWidget* AOwner, db::Query* Q_NFeSelecionada, db::Query* Q_ParametrosVendas,
                           bool pTabRomaneioVisible, TProcedimento pProcedure);
    static TF_eDocNFeCancelamento* create(QWidget* AOwner, db::Query* Q_NFeSelecionada,
                                          db::Query* Q_ParametrosVendas, bool pTabRomaneioVisible,
                                          TProcedimento pProcedure)
    {
        return new TF_eDocNFeCancelamento(AOwner, Q_NFeSelecionada, Q_ParametrosVendas, pTabRomaneioVisible,
                                          std::move(pProcedure));
    }
    ~TF_eDocNFeCancelamento() override;

    db::Query* vQ_NFeSelecionada;
    db::Query* vQ_ParametrosVendas;
    bool vTabRomaneioVisible;
    int vReimprime = 0;
    bool vCancelar = false;

    void informacoesCancelamento(QObject*) {}
    db::Query* selecionadas() const override { return vQ_NFeSelecionada; }

protected:
    db::Query* parametrosVendas() const override { return vQ_ParametrosVendas; }
    bool abaRomaneioVisivel() const override { return vTabRomaneioVisible; }
    void responderConfirmado() override;

private:
    TProcedimento pProcedure_;
};

} // namespace talvo::edoc
