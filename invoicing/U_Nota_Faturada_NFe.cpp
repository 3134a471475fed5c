/*
 * Passes requests on to a separate TF_NFe window that the generator creates and deletes, copying
 * the note array on the way.
 */
#include "invoicing/U_Nota_Faturada_NFe.h"

#include "edoc/U_NFe.h"

#include <algorithm>

namespace talvo::invoicing {

GeradorTF_NFe::GeradorTF_NFe(QWidget* owner)
    : janela_(new edoc::TF_NFe(owner))
{
    // Without this flag Qt shows a parented widget inside its parent.
    janela_->setWindowFlag(Qt::Window);
}

GeradorTF_NFe::~GeradorTF_NFe()
{
    delete janela_;
}

void GeradorTF_NFe::show()
{
    janela_->show();
}

void GeradorTF_NFe::gerarNFe(int (&nronf)[200], int count, const QString& tpnf, double nfini, int funcaoEmissor)
{
    edoc::TNronf ids{};
    std::copy(std::begin(nronf), std::end(nronf), ids.begin());
    janela_->gerarNFe(ids, count, tpnf, nfini, funcaoEmissor);
}

} // namespace talvo::invoicing
