#pragma once
// A print that reaches the component's real back ends, as on a desktop: no print sink,
// and the application's printer and print file as the test sets them; all three are put
// back when the object goes.

#include "platform/textprint/Sink.h"
#include "platform/ui/Dialogs.h"

#include <QString>

namespace talvo::test {

class DestinoImpressao {
public:
    DestinoImpressao()
        : sink_(textprint::installPrintSink(nullptr))
        , impressora_(ui::currentPrinterName())
        , arquivo_(ui::currentPrintFile())
    {
    }
    ~DestinoImpressao()
    {
        textprint::installPrintSink(sink_);
        ui::setCurrentPrinterName(impressora_);
        ui::setCurrentPrintFile(arquivo_);
    }
    DestinoImpressao(const DestinoImpressao&) = delete;
    DestinoImpressao& operator=(const DestinoImpressao&) = delete;

    // A desktop with no printer at all.
    void semImpressora()
    {
        ui::setCurrentPrinterName(QString());
        ui::setCurrentPrintFile(QString());
    }
    // "Imprimir para arquivo (PDF)" chosen in the last print dialog.
    void arquivo(const QString& caminho)
    {
        ui::setCurrentPrinterName(QString());
        ui::setCurrentPrintFile(caminho);
    }

private:
    textprint::PrintSink* sink_;
    QString impressora_;
    QString arquivo_;
};

} // namespace talvo::test
