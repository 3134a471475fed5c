#pragma once
// The payment-history tab of the payable title editor: how the summary below the
// history is laid out for the currencies the title was paid in, and the printed
// payment history.

#include "framework/RelatorioDataSet.h"
#include "platform/report/Report.h"

#include <QString>
#include <QVariant>

namespace talvo::finance::payables {

// The currencies the summary shows: the configuration's foreign currency, whether it
// keeps accounts in an international currency, and the first two foreign currencies
// the title was paid in (empty when none).
struct MoedasResumo {
    QString cifra_estrangeira1;
    int conta_moeda_internacional = 0;
    QString cifra_internacional1;
    QString cifra_internacional2;
};

// Where the summary's rows go: A no foreign currency, B the configuration's foreign
// currency only, C the currencies the title was paid in.
struct LayoutResumo {
    char caso = 'A';
    bool estrangeira1 = false; // the first foreign "Liquidado" row
    bool estrangeira2 = false;
    QString sufixoEstrangeira1; // appended to the row captions
    QString sufixoEstrangeira2;
    QString sufixoMoedaEstrangeira; // appended to the foreign panel's caption
    int topoEmAberto = 68;
    int alturaPanel3 = 83;
};

// Without a configuration row the layout is case A.
LayoutResumo LayoutResumoMoeda(const MoedasResumo* moedas);

// The current row of a dataset as a report's data: the title and the totals print from
// the row the editor shows, not from the start of their queries.
class LinhaAtualDataSet : public report::DataSource {
public:
    explicit LinhaAtualDataSet(db::DataSet* dataSet) : dataSet_(dataSet) {}
    void first() override {}
    void next() override { fim_ = true; }
    bool eof() const override { return fim_ || !dataSet_ || !dataSet_->Active() || dataSet_->IsEmpty(); }
    bool hasField(const QString& name) const override { return dataSet_ && dataSet_->FindField(name); }
    QVariant value(const QString& name) const override;

private:
    db::DataSet* dataSet_;
    bool fim_ = false;
};

// "Histórico Pagamento" (RB_Relatorio): the payment rows of a title, its header from the
// title and the summary from the totals. With four summary lines the first foreign
// "Liquidado" line is left out and "Em Aberto" takes its place.
class RelatorioHistoricoPagamento : public report::Report {
public:
    RelatorioHistoricoPagamento(db::DataSet* baixas, db::DataSet* titulo, db::DataSet* resumo);

    report::ImageComponent* ppImage1;
    report::Label* ppLblLiquidadoN;  // the national "Liquidado"
    report::Label* ppLblLiquidadoE;  // the first foreign "Liquidado"
    report::DBText* ppLiquidadoE;
    report::Label* ppLblEmAberto;
    report::DBText* ppEmAberto;

    // Five lines at their design places, or four when the window hides the first
    // foreign row; `captionNacional` is the window's national "Liquidado" caption.
    void defineResumo(bool estrangeira1, const QString& captionNacional);
    void RB_RelatorioBeforePrint(const std::function<QImage()>& logotipo);

private:
    framework::RelatorioDataSet baixas_;
    LinhaAtualDataSet titulo_;
    LinhaAtualDataSet resumo_;
    LinhaAtualDataSet baixaAtual_;
};

} // namespace talvo::finance::payables
