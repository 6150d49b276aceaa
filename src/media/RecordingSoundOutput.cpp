/*
 * Appends each wave to played_ in call order, playing nothing.
 */
#include "media/RecordingSoundOutput.h"

void RecordingSoundOutput::Play(const QByteArray& wave) {
    played_.append(wave);
}
