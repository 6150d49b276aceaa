#pragma once

#include <QString>
#include <QStringView>

#include <chrono>
#include <cstdint>

// The text of the progress line: share done, rows, rate and time left, e.g.
// "42%  420,000 / 1,000,000 <rows>  3,500,000 <rows per second>  <left> 0:12",
// the words from CliTexts.h. Fields are dropped from the end until the line
// takes at most `columns` columns of a terminal; empty when not even the share
// fits.
QString ProgressLine(std::int64_t rowsDone, std::int64_t rowsTotal,
                     std::chrono::milliseconds elapsed, int columns);

// The columns that `text` takes on a terminal: two for each wide or full-width
// East Asian character, one for every other.
int DisplayColumns(QStringView text);
