#pragma once
// "Opções" of a load's freight: edit the load's existing freight bills, or generate
// new ones. The invoiced-notes window opens it with its load and selected notes; it
// also opens on a load alone.

#include "framework/C_Filter.h"
#include "invoicing/U_GerarFrete.h"
#include "platform/dataaware/DBControls.h"
#include "platform/db/Query.h"

namespace talvo::invoicing {

class TF_Nota_Faturada_CTRC : public framework::TFilter {
    Q_OBJECT
public:
    explicit TF_Nota_Faturada_CTRC(QWidget* parent = nullptr);

    // Set by the opener before showing.
    QVariant sequencial_romaneio;
    QString frete_romaneio;
    QList<NotaSelecionada> Notas;

    dataaware::TDBRadioGroup* cxRadioGroup1;
    db::Query* Q_FreteCTRC;

    void B_OKClick(QObject* Sender) override;
};

} // namespace talvo::invoicing
