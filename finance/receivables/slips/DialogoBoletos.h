#pragma once
// The bank-slip print options window as the invoiced-notes and stand-alone invoice windows
// drive it. This area registers its factory (RegistraJanelaBoletos); unset, those windows
// report that the dialog is missing.

#include <QDate>

#include <functional>
#include <memory>

namespace talvo::finance {

class DialogoBoletos {
public:
    virtual ~DialogoBoletos() = default;
    virtual void setEmpresa(double empresa) = 0;
    // Q_Nota's SQL replaced by Q_NotaMarchant's (dealer or distribution load).
    virtual void usaNotasMarchant() = 0;
    // Q_Nota for the load, then Q_Indice; true when Q_Indice has a row.
    virtual bool abreNotas(double romaneio) = 0;
    // The stand-alone form: Q_Nota from Q_Nota_Avulsa for one invoice, then Q_Indice
    // with no load and kind 'A'; true when Q_Indice has a row.
    virtual bool abreNotaAvulsa(double sequencialNotaSaida) = 0;
    // The date edit enabled with the server date, or disabled.
    virtual void habilitaData(bool habilita, const QDate& data) = 0;
    virtual void showModal() = 0;
};
using FabricaBoletos = std::function<std::unique_ptr<DialogoBoletos>()>;
FabricaBoletos& fabricaBoletos();

} // namespace talvo::finance
