/*
 * Parses a WAVE image on the caller's thread, then hands it to a player thread that opens the PCM
 * device, writes the frames, waits until they are heard and closes the device. That one thread is
 * the shared state: it is stopped and joined before another starts and before the object goes, so
 * it reads the device name without a lock. Stop requests are noticed between writes and between
 * polls.
 */
#include "platform/linux/AlsaSoundOutput.h"

#include "media/WaveImage.h"
#include "platform/linux/AlsaLibrary.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <utility>

namespace {

constexpr unsigned kLatencyMicroseconds = 200'000;
constexpr int kWaitMilliseconds = 50;
// The most handed over between two looks at the stop token: about 93 ms of sound at 44,100 frames
// a second.
constexpr snd_pcm_uframes_t kFramesPerWrite = 4096;
constexpr std::chrono::milliseconds kDrainPoll{10};

struct PcmCloser {
    const AlsaLibrary* alsa;
    void operator()(snd_pcm_t* pcm) const { alsa->close(pcm); }
};
using PcmHandle = std::unique_ptr<snd_pcm_t, PcmCloser>;

PcmHandle OpenConfigured(const AlsaLibrary& alsa, const std::string& device,
                         const WaveImage& clip) {
    snd_pcm_t* raw = nullptr;
    // Non-blocking, so a device held by another program fails at once instead
    // of holding this thread (and so the owner's destructor) indefinitely.
    if (alsa.open(&raw, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        return PcmHandle(nullptr, PcmCloser{&alsa});
    }
    PcmHandle pcm(raw, PcmCloser{&alsa});
    // WAVE keeps 8-bit samples unsigned and 16-bit ones signed. Every size but 8 is played as
    // 16-bit, so this relies on the clip having one of the two.
    const snd_pcm_format_t format =
        clip.BitsPerSample() == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    // The 1 lets ALSA resample where the device lacks the clip's rate.
    if (alsa.setParams(pcm.get(), format, SND_PCM_ACCESS_RW_INTERLEAVED,
                       static_cast<unsigned>(clip.Channels()),
                       static_cast<unsigned>(clip.SampleRate()), 1, kLatencyMicroseconds) < 0) {
        return PcmHandle(nullptr, PcmCloser{&alsa});
    }
    return pcm;
}

// Writes every frame unless a stop is requested; false on a device error.
bool WriteFrames(const AlsaLibrary& alsa, snd_pcm_t* pcm, const WaveImage& clip,
                 const std::stop_token& stop) {
    const qsizetype total = clip.FrameCount();
    qsizetype written = 0;
    while (written < total && !stop.stop_requested()) {
        // If each write is taken whole, 10,000 frames go out as 4096, 4096 and 1808; after a short
        // write the next one starts where it ended.
        const auto count = std::min<snd_pcm_uframes_t>(
            kFramesPerWrite, static_cast<snd_pcm_uframes_t>(total - written));
        const snd_pcm_sframes_t result =
            alsa.writeInterleaved(pcm, clip.Samples() + written * clip.BytesPerFrame(), count);
        // The device's buffer is full. The wait is bounded so that a stop is still noticed.
        if (result == -EAGAIN) {
            alsa.wait(pcm, kWaitMilliseconds);
        } else if (result < 0) {
            // After an underrun or a suspend the device is made ready again, and the same frames
            // are retried because `written` has not moved.
            if (alsa.recover(pcm, static_cast<int>(result), 1) < 0) {
                return false;
            }
        } else {
            written += result;
        }
    }
    return true;
}

// Waits until the device has played what it holds, or a stop is requested.
void WaitUntilPlayed(const AlsaLibrary& alsa, snd_pcm_t* pcm, const std::stop_token& stop) {
    if (alsa.state(pcm) == SND_PCM_STATE_PREPARED) {
        alsa.start(pcm);  // a clip shorter than the start threshold
    }
    // An underrun after the last frame also leaves the running state, which ends the wait.
    while (!stop.stop_requested() && alsa.state(pcm) == SND_PCM_STATE_RUNNING) {
        snd_pcm_sframes_t delay = 0;
        if (alsa.delay(pcm, &delay) < 0 || delay <= 0) {
            return;
        }
        std::this_thread::sleep_for(kDrainPoll);
    }
}

void PlayClip(const std::stop_token& stop, const std::string& device, const WaveImage& clip) {
    const AlsaLibrary* alsa = AlsaLibrary::Get();
    if (alsa == nullptr) {
        return;
    }
    const PcmHandle pcm = OpenConfigured(*alsa, device, clip);
    if (!pcm) {
        return;
    }
    if (WriteFrames(*alsa, pcm.get(), clip, stop)) {
        WaitUntilPlayed(*alsa, pcm.get(), stop);
    }
    // Discards whatever is still queued, so a stopped clip falls silent at once; the handle then
    // closes the device.
    alsa->drop(pcm.get());
}

}  // namespace

AlsaSoundOutput::AlsaSoundOutput(std::string deviceName) : deviceName_(std::move(deviceName)) {}

AlsaSoundOutput::~AlsaSoundOutput() {
    StopPlayer();
}

void AlsaSoundOutput::Play(const QByteArray& wave) {
    // Done before parsing, so even an unplayable image silences the earlier clip.
    StopPlayer();
    std::optional<WaveImage> clip = WaveImage::Parse(wave);
    if (!clip) {
        return;
    }
    // The thread uses `this` for the device name, so it must be joined before the object is gone.
    player_ = std::jthread([this, clip = std::move(*clip)](const std::stop_token& stop) {
        PlayClip(stop, deviceName_, clip);
    });
}

void AlsaSoundOutput::StopPlayer() {
    // False before the first clip and after a join. Once the join returns, the old clip's device
    // is closed and the next thread can open it.
    if (player_.joinable()) {
        player_.request_stop();
        player_.join();
    }
}
