#pragma once

// Value formats of the whole system: numbers, dates, rounding, edit masks and
// the Windows-1252 code page, fixed to the Brazilian settings the original
// installations ran with.
#include "platform/format/ConvertError.h"
#include "platform/format/DateTime.h"
#include "platform/format/EditMask.h"
#include "platform/format/Numbers.h"
#include "platform/format/Rounding.h"
#include "platform/format/Windows1252.h"
