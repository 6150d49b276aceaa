#pragma once

#include "media/SoundOutput.h"

#include <QByteArray>
#include <QList>

// A sound output for tests: plays nothing and remembers every clip handed to
// it, in order.
class RecordingSoundOutput final : public SoundOutput {
public:
    void Play(const QByteArray& wave) override { played_.append(wave); }

    const QList<QByteArray>& PlayedClips() const { return played_; }
    qsizetype PlayCount() const { return played_.size(); }
    void Forget() { played_.clear(); }

private:
    QList<QByteArray> played_;
};
