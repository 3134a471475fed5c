#include "tests/edoc/AuthorityFixture.h"
#include <gtest/gtest.h>
