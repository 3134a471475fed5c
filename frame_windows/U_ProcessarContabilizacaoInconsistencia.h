#pragma once
// "Inconsistências Contábeis": the accounting inconsistencies recorded when the
// online accounting step failed, listed for the user and printable. Made and freed
// for one error, when the error window asks (MostraInconsistenciasContabeis).

#include "framework/C_Form5.h"

#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

#include <QString>

#include <memory>

namespace talvo::frame {

class TF_ProcessarContabilizacaoInconsistencia : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* owner = nullptr);

    db::Query Q_Inconsistencia;
    dataaware::DataSource DS_Inconsistencia;
    dataaware::TSpeedButton* B_Imprime;
    dataaware::TcxGrid* cxGrid1;

    // Company name and period printed in the report header.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // The printed list: header with company and period, one band per row with the
    // full error text, footer with the print time and page.
    report::Report Relatorio;
    report::Label* pplbEmpresa = nullptr;
    report::Label* pplbPeriodo = nullptr;

    void FormCreate(QObject* Sender);
    void B_ImprimeClick(QObject* Sender);
    void RelatorioBeforePrint(report::Report& Sender);

    // The grid's columns, in order: field and caption.
    static const QList<QPair<QString, QString>>& Colunas();

private:
    void MontaRelatorio();

    std::unique_ptr<report::DataSource> Q_Relatorio;
};

// The window over the recorded inconsistencies, shown when there are any and freed
// again (the error window's list, see ListaInconsistenciasContabeis).
void MostraInconsistenciasContabeis();

} // namespace talvo::frame
