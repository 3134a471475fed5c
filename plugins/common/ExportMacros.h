#pragma once
// The export-table helpers live in the platform's plug-in layer.
#include "platform/plugin/ExportMacros.h"
