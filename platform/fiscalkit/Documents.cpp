#include "platform/fiscalkit/Components.h"
