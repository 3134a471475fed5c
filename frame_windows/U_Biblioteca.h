#pragma once
// The plug-in's life cycle, as the host drives it: load (IniciaBiblioteca), DBSync,
// any number of entry-point calls, LibExit, unload. Both plug-ins run the same frame.

#include "platform/ui/Form.h"

#include <QDateTime>

#include <functional>

namespace talvo::frame {

// The start-up block: creates the global windows and the data module, once. Without
// a running Qt application it waits for the first DBSync.
void IniciaBiblioteca();
// DBSync's nine steps with the host's open database handle.
void DBSync(void* hostDatabaseHandle);
// Frees the global windows and the data module; the host's connection stays open.
void LibExit();
// Frees what the library's application object still owns (non-modal windows);
// runs when the library is unloaded.
void FinalizaBiblioteca();

// Windows owned by the library's application object: freed at unload.
void PertenceAplicacao(QWidget* janela);

// The local clock the server's clock is compared with; tests replace it.
std::function<QDateTime()>& RelogioLocal();

// Shows the stand-alone invoice window after the server-clock check. Modal: when the
// clocks differ by more than 0.125 day (strictly) the warning is shown instead of the
// window; either way the window is then freed and `janela` cleared. Not modal: the
// window is shown without any check of the difference and stays alive, owned by the
// library (closing it only hides it).
void AbreNotaAvulsa(ui::Form*& janela, bool Modal);

// The same on the window's own global (F_Nota_Avulsa).
template <class Janela>
void AbreNotaAvulsa(Janela*& janela, bool Modal)
{
    ui::Form* forma = janela;
    try {
        AbreNotaAvulsa(forma, Modal);
    } catch (...) {
        janela = static_cast<Janela*>(forma);
        throw;
    }
    janela = static_cast<Janela*>(forma);
}

} // namespace talvo::frame
