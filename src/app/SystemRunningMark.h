#pragma once

// The platform's part of RunningMark (RunningMark.h): takes the mark, which
// may be nothing (nullptr), and gives it back.
namespace SystemRunningMark {

void* Hold();
void Release(void* mark);

}  // namespace SystemRunningMark
