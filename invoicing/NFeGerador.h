#pragma once
// What the invoiced-notes window uses of the electronic-note window `TF_NFe` (built by
// the electronic documents area): it creates one owned by itself, shows it without
// waiting, calls gerarNFe and releases it. The area registers its factory here; until
// it does, the electronic branch reports that the generator is missing.

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace talvo::invoicing {

class NFeGerador {
public:
    virtual ~NFeGerador() = default;
    virtual void show() = 0;
    // `nronf`: 200 keys of TALVO_MAT.NOTA_SAIDA, the first `count` used; `nfini` the
    // first form number, -1.0 when form numbers are not controlled.
    virtual void gerarNFe(int (&nronf)[200], int count, const QString& tpnf, double nfini, int funcaoEmissor) = 0;
};

using FabricaNFe = std::function<std::unique_ptr<NFeGerador>(QWidget* owner)>;
FabricaNFe& fabricaNFe();

} // namespace talvo::invoicing
