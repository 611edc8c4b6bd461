#pragma once
// Ending the run on SIGTERM, SIGINT and SIGHUP (a desktop logout, Ctrl+C in a terminal, a closed
// terminal): every window closes without its questions (each write is committed when it is
// made), the event loops end, and main returns, so the session detaches from the database.

namespace app {

// Call first in main, before the application object and before any thread exists: the three
// signals are blocked in this thread, and so in every thread started after it (the database
// client's handlers never see them), and read through a descriptor the event loop watches.
// Child processes start with the signals unblocked again.
void close_on_stop_signals();

// True once a stop signal has been taken. Long work asks it where it asks its "Отмена"
// (app::Progress does): it stops between rows, hands nothing over, and returns to the event
// loop, which then ends the run.
bool stop_signal_received();

}  // namespace app
