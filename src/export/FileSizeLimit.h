#pragma once

// A process may be held to a largest file size (ulimit -f). Where the system
// ends a process whose file grows past it (SIGXFSZ on POSIX systems), both
// programs ask at start-up for the write to fail instead, so that a save says
// why it stopped, leaves the earlier file as it was, and the program goes on.
namespace FileSizeLimit {

void FailWritesInsteadOfEnding();

}  // namespace FileSizeLimit
