#pragma once
// The divergence list of the last bank-slip homologation check, previewed as
// "Divergências Homologação Boleto". The window itself is never shown: callers
// create it, call Pr_ImprimeDivergenciaHomologacao and free it.

#include "framework/C_Filter.h"
#include "framework/RelatorioDataSet.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

#include <QImage>

#include <functional>
#include <memory>

namespace talvo::finance {

class RelatorioDivergenciaHomologacao : public report::Report {
public:
    explicit RelatorioDivergenciaHomologacao(db::DataSet* divergencias);

    report::ImageComponent* ppImage1;
    report::Label* ppTitulo;
    report::Label* ppUsuario;

private:
    framework::RelatorioDataSet dados_;
};

// The statement over the session's divergence rows, ordered by the changed field.
QStringList TextoDivergenciaHomologacaoBoleto();

class TF_Rel_DivergenciaHomologacao : public framework::TFilter {
    Q_OBJECT
public:
    explicit TF_Rel_DivergenciaHomologacao(QWidget* parent = nullptr);
    ~TF_Rel_DivergenciaHomologacao() override;

    db::Query* Q_DivergenciaHomologacaoBoleto;
    std::unique_ptr<RelatorioDivergenciaHomologacao> ppR_DivergenciaHomologacao;

    void Pr_ImprimeDivergenciaHomologacao();
    // The logo once per window (a failure leaves it empty).
    void ppR_DivergenciaHomologacaoBeforePrint(const std::function<QImage()>& logotipo);

    // How the report reaches the screen; tests put their own in.
    static std::function<void(report::Report&)>& Visualiza();
};

} // namespace talvo::finance
