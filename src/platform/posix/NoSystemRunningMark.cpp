#include "app/SystemRunningMark.h"

// A Debian package is replaced by dpkg, which a running program does not
// hinder: nothing to hold.
namespace SystemRunningMark {

void* Hold() {
    return nullptr;
}

void Release(void* /*mark*/) {}

}  // namespace SystemRunningMark
