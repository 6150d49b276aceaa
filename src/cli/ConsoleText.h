#pragma once

#include <QByteArrayView>
#include <QString>

// Writes all of `bytes` to a file descriptor, going on after interruptions;
// false when the write fails.
bool WriteAll(int fileHandle, QByteArrayView bytes);
// Writes the text in UTF-8 and a line feed.
void PrintLine(int fileHandle, const QString& text);
