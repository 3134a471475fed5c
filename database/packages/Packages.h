#pragma once
// The packages and functions of the product's schemas on the emulated server.

namespace talvo::database {

// Registers every routine with oracle::Registry; calling it again is harmless.
void registerPackages();

} // namespace talvo::database
