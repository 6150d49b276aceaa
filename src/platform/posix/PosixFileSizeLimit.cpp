#include "export/FileSizeLimit.h"

#include <csignal>

void FileSizeLimit::FailWritesInsteadOfEnding() {
    // Ignored, the signal leaves the write to fail with EFBIG.
    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
}
