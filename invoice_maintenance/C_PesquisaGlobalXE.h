#pragma once
// TF_PesquisaGlobalXE: the invoice maintenance library's own generation of the global
// look-up window. It answers the generation-5 call in the same way (markers, operators,
// case options, the ROWID column carried but never shown, a single row accepted at
// once), on the library's own database session, in a smaller window.

#include "framework/C_PesquisaGlobal5.h"

namespace talvo::invoice_maintenance {

class TF_PesquisaGlobalXE : public framework::TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobalXE(QWidget* parent = nullptr);
    ~TF_PesquisaGlobalXE() override;
};

extern TF_PesquisaGlobalXE* F_PesquisaGlobalXE;

// Makes the start-up block create F_PesquisaGlobalXE where the other library creates its
// report search window, and LibExit free it after F_PesquisaGlobal5.
void UsaPesquisaGlobalXE();

} // namespace talvo::invoice_maintenance
