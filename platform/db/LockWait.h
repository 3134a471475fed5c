#pragma once
// While a statement waits for a table another session holds (LOCK TABLE ... IN
// EXCLUSIVE MODE waits, as on Oracle), a small window tells the user and offers
// "Cancelar"; cancelling ends the wait with ORA-01013 and leaves the session as it was.

namespace talvo::db {

// Installs the window for the process; calling it again is harmless. Without a
// graphical application (headless runs) the wait runs to its time-out.
void installLockWaitDialog();

} // namespace talvo::db
