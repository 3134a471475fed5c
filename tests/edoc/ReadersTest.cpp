// The readers of the tax authority's replies and the small helpers beside them.
#include "tests/edoc/AuthorityFixture.h"
#include <gtest/gtest.h>
namespace talvo::edoc::test {
namespace {
TEST(Readers, Placeholder) {}
}
}
