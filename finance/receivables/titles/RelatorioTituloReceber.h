#pragma once
// The record report of one receivable title, "Título a Receber Manual"
// (ppReport_Ocorrencia over Q_RelatorioTituloReceber), and GeraRelatorio, which the
// title editor asks of the titles window: previewed on screen, or written as a PDF
// and stored as the title's approval attachment (talvo_fin.titulo_receber_anexo, one
// row per title).

#include "framework/RelatorioDataSet.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QImage>

#include <functional>
#include <memory>

namespace talvo::finance {

class RelatorioTituloReceber : public report::Report {
public:
    explicit RelatorioTituloReceber(db::DataSet* titulo);

    report::ImageComponent* ppImage1;
    report::Label* ppUsuario;

    // The user label every time; the logo once (a failure leaves it empty).
    void ppReport_OcorrenciaBeforePrint(const QString& usuario, const std::function<QImage()>& logotipo);

private:
    framework::RelatorioDataSet dados_;
};

// The statement of the report, parameters CHAVE and HOJE.
QStringList TextoRelatorioTituloReceber();

// GeraArquivo 0: preview (or "Não Existe dados para ser impresso." without a row);
// 1: the PDF, in the temporary folder, stored as the title's attachment and removed.
// The attachment is written in the caller's transaction when one is open, else in
// one of its own, committed.
void GeraRelatorio(int GeraArquivo, const QDate& Data, double Chave);

} // namespace talvo::finance
