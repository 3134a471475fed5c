#pragma once
// The electronic-note generator the invoiced-notes window uses by default: the
// electronic documents area's window TF_NFe, created owned by the notes window.

#include "invoicing/NFeGerador.h"

namespace talvo::edoc {
class TF_NFe;
}

namespace talvo::invoicing {

class GeradorTF_NFe : public NFeGerador {
public:
    explicit GeradorTF_NFe(QWidget* owner);
    ~GeradorTF_NFe() override;

    // The window itself, for a caller that sets its data source or desktop opener.
    edoc::TF_NFe& janela() { return *janela_; }

    void show() override;
    void gerarNFe(int (&nronf)[200], int count, const QString& tpnf, double nfini, int funcaoEmissor) override;

private:
    edoc::TF_NFe* janela_;
};

} // namespace talvo::invoicing
