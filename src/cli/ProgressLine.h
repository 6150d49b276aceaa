#pragma once

#include <QString>

#include <chrono>
#include <cstdint>

// The text of the progress line: share done, rows, rate and time left, e.g.
// "42%  420,000 / 1,000,000 <rows>  3,500,000 <rows per second>  <left> 0:12",
// the words from CliTexts.h.
QString ProgressLine(std::int64_t rowsDone, std::int64_t rowsTotal,
                     std::chrono::milliseconds elapsed);
