#pragma once
// The conference DANFE (A4): the NF-e of the notes under key 2 as the web emitter
// will read them, one group per NF-e with its recipient, taxes, carrier, instalments,
// items and additional data. Built without widgets from three row sets, so the
// layout is tested and rendered to PDF without a window.

#include "platform/report/DataSource.h"
#include "platform/report/Report.h"

#include <QImage>

#include <memory>

namespace talvo::edoc {

struct DadosDanfeNFe {
    report::MemoryDataSource notas;    // Q_Relatorio
    report::MemoryDataSource itens;    // Q_RelatorioItens, with ID_NOTA_FISCAL
    report::MemoryDataSource faturas;  // Q_RelatorioFatura, with ID_NOTA_FISCAL
    bool vazio() const { return notas.rowCount() == 0; }
};

// Q_Relatorio, Q_RelatorioItens and Q_RelatorioFatura over the notes under key 2.
QStringList ConsultaDanfeNotas();
QStringList ConsultaDanfeItens();
QStringList ConsultaDanfeFaturas();

// The report over the rows; the logo is shown when it is not empty. The rows must
// outlive the report.
std::unique_ptr<report::Report> RelatorioDanfeConferencia(DadosDanfeNFe& dados, const QImage& logo = {});

} // namespace talvo::edoc
