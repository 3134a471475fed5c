#pragma once
// Moved above the framework, whose base windows it uses.
#include "frame_windows/U_ProcessarContabilizacaoInconsistencia.h"
