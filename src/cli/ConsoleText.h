#pragma once

#include <QByteArrayView>
#include <QString>

// Writes all of `bytes` (UTF-8 text) to a standard stream, going on after
// interruptions; false when the write fails.
bool WriteAll(int stream, QByteArrayView bytes);
// Writes the text and a line feed, in the stream's character set (StreamText).
void PrintLine(int stream, const QString& text);
