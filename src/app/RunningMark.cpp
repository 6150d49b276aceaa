/*
 * Ties the platform's mark to this object's lifetime, from constructor to destructor.
 */
#include "app/RunningMark.h"

#include "app/SystemRunningMark.h"

RunningMark::RunningMark() : handle_(SystemRunningMark::Hold()) {}

RunningMark::~RunningMark() {
    SystemRunningMark::Release(handle_);
}
