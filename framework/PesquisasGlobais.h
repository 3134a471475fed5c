#pragma once
// The library's single instances of the look-up windows and of the report preview
// hook: made by the start-up block, freed by LibExit (all but the report search
// window, which the library's application object frees at unload).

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

} // namespace talvo::framework
