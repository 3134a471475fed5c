#pragma once
// The library's single instances of the look-up windows and of the report preview
// hook: made by the start-up block, freed by LibExit (all but the report search
// window, which the library's application object frees at unload).

#include <functional>

namespace talvo::framework {

// Creates F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5 and
// F_PesquisaGlobal5Report, in that order, when they do not exist yet, and makes the
// report preview window the screen of every report sent to "Screen".
void CriaPesquisasGlobais();
// LibExit's part: F_PesquisaGlobal, F_PesquisaGlobal2 and F_PesquisaGlobal5, each
// taken out of its global before it is freed. F_PesquisaGlobal5Report stays.
void LiberaPesquisasGlobais();
// The unload's part: frees F_PesquisaGlobal5Report.
void LiberaPesquisaGlobal5Report();

// A library with a fourth search window of its own instead of the report search window:
// `cria` runs where F_PesquisaGlobal5Report would be made, `libera` in LibExit right after
// F_PesquisaGlobal5. When the windows already exist, the report search window gives way now.
void UsaPesquisaPropria(std::function<void()> cria, std::function<void()> libera);

} // namespace talvo::framework
