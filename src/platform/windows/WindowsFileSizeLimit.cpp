#include "export/FileSizeLimit.h"

void FileSizeLimit::FailWritesInsteadOfEnding() {
    // Windows ends no process for a file's size: a write past a limit fails.
}
