#include "finance/receivables/slips/RegistroBoletos.h"

#include "finance/receivables/slips/DialogoBoletos.h"
#include "finance/receivables/slips/U_Nota_Faturada_Detalhe_Impressao.h"

#include <QApplication>

#include <memory>

namespace talvo::finance {

namespace {

// The window as the invoiced-notes window drives it, for one load.
class DialogoBoletosNotas : public DialogoBoletos {
public:
    DialogoBoletosNotas() : janela_(std::make_unique<TF_Nota_Faturada_Detalhe_Impressao>()) {}
    void setEmpresa(double empresa) override { janela_->Empresa = empresa; }
    void usaNotasMarchant() override
    {
        janela_->Q_Nota->Close();
        janela_->Q_Nota->SQL().Assign(janela_->Q_NotaMarchant->SQL());
    }
    bool abreNotas(double romaneio) override { return janela_->AbreNotas(romaneio, QStringLiteral("F"), 0); }
    // The stand-alone form prints through its own statement, chosen when the window is
    // built: a fresh window in that form, with the company already set.
    bool abreNotaAvulsa(double sequencialNotaSaida) override
    {
        const double empresa = janela_->Empresa;
        janela_ = std::make_unique<TF_Nota_Faturada_Detalhe_Impressao>(nullptr, true);
        janela_->Empresa = empresa;
        janela_->Q_Nota->Close();
        janela_->Q_Nota->SQL().Assign(janela_->Q_Nota_Avulsa->SQL());
        return janela_->AbreNotas(0, QStringLiteral("A"), sequencialNotaSaida);
    }
    void habilitaData(bool habilita, const QDate& data) override { janela_->HabilitaData(habilita, data); }
    void showModal() override { janela_->ShowModal(); }

private:
    std::unique_ptr<TF_Nota_Faturada_Detalhe_Impressao> janela_;
};

} // namespace

void RegistraJanelaBoletos()
{
    fabricaBoletos() = [] { return std::make_unique<DialogoBoletosNotas>(); };
}

} // namespace talvo::finance
