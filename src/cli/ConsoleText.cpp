/*
 * Writes whole messages to the standard streams, repeating partial writes until nothing is left.
 */
#include "cli/ConsoleText.h"

#include "cli/StandardStreams.h"

bool WriteAll(int stream, QByteArrayView bytes) {
    const char* data = bytes.data();
    auto left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const StreamWrite step = WriteToStream(stream, data, left);
        // Nothing was taken, so the same bytes are tried again; unlike StreamOutput, this loop
        // reads no cancel flag.
        if (step.status == StreamWrite::Status::Interrupted) {
            continue;
        }
        if (step.status != StreamWrite::Status::Written) {
            return false;
        }
        data += step.bytes;
        left -= step.bytes;
    }
    return true;
}

void PrintLine(int stream, const QString& text) {
    WriteAll(stream, StreamText(stream, text + u'\n'));
}
