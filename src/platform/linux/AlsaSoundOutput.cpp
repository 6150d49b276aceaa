#include "platform/linux/AlsaSoundOutput.h"

#include "media/WaveImage.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <utility>

namespace {

constexpr unsigned kLatencyMicroseconds = 200'000;
constexpr int kWaitMilliseconds = 50;
constexpr snd_pcm_uframes_t kFramesPerWrite = 4096;
constexpr std::chrono::milliseconds kDrainPoll{10};

// ALSA prints its own complaints to stderr (for example about a missing
// card). The program logs nothing, and a machine without sound is no fault,
// so they are dropped.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/,
                     const char* /*format*/, ...) {}

void SilenceAlsaErrors() {
    static const bool silenced = [] {
        snd_lib_error_set_handler(&IgnoreAlsaError);
        return true;
    }();
    static_cast<void>(silenced);
}

struct PcmCloser {
    void operator()(snd_pcm_t* pcm) const { snd_pcm_close(pcm); }
};
using PcmHandle = std::unique_ptr<snd_pcm_t, PcmCloser>;

PcmHandle OpenConfigured(const std::string& device, const WaveImage& clip) {
    snd_pcm_t* raw = nullptr;
    // Non-blocking, so a device held by another program fails at once instead
    // of holding this thread (and so the owner's destructor) indefinitely.
    if (snd_pcm_open(&raw, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        return nullptr;
    }
    PcmHandle pcm(raw);
    const snd_pcm_format_t format =
        clip.BitsPerSample() == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    if (snd_pcm_set_params(pcm.get(), format, SND_PCM_ACCESS_RW_INTERLEAVED,
                           static_cast<unsigned>(clip.Channels()),
                           static_cast<unsigned>(clip.SampleRate()), 1, kLatencyMicroseconds) < 0) {
        return nullptr;
    }
    return pcm;
}

// Writes every frame unless a stop is requested; false on a device error.
bool WriteFrames(snd_pcm_t* pcm, const WaveImage& clip, const std::stop_token& stop) {
    const qsizetype total = clip.FrameCount();
    qsizetype written = 0;
    while (written < total && !stop.stop_requested()) {
        const auto count = std::min<snd_pcm_uframes_t>(
            kFramesPerWrite, static_cast<snd_pcm_uframes_t>(total - written));
        const snd_pcm_sframes_t result =
            snd_pcm_writei(pcm, clip.Samples() + written * clip.BytesPerFrame(), count);
        if (result == -EAGAIN) {
            snd_pcm_wait(pcm, kWaitMilliseconds);
        } else if (result < 0) {
            if (snd_pcm_recover(pcm, static_cast<int>(result), 1) < 0) {
                return false;
            }
        } else {
            written += result;
        }
    }
    return true;
}

// Waits until the device has played what it holds, or a stop is requested.
void WaitUntilPlayed(snd_pcm_t* pcm, const std::stop_token& stop) {
    if (snd_pcm_state(pcm) == SND_PCM_STATE_PREPARED) {
        snd_pcm_start(pcm);  // a clip shorter than the start threshold
    }
    while (!stop.stop_requested() && snd_pcm_state(pcm) == SND_PCM_STATE_RUNNING) {
        snd_pcm_sframes_t delay = 0;
        if (snd_pcm_delay(pcm, &delay) < 0 || delay <= 0) {
            return;
        }
        std::this_thread::sleep_for(kDrainPoll);
    }
}

void PlayClip(const std::stop_token& stop, const std::string& device, const WaveImage& clip) {
    const PcmHandle pcm = OpenConfigured(device, clip);
    if (!pcm) {
        return;
    }
    if (WriteFrames(pcm.get(), clip, stop)) {
        WaitUntilPlayed(pcm.get(), stop);
    }
    snd_pcm_drop(pcm.get());
}

}  // namespace

AlsaSoundOutput::AlsaSoundOutput(std::string deviceName) : deviceName_(std::move(deviceName)) {
    SilenceAlsaErrors();
}

AlsaSoundOutput::~AlsaSoundOutput() {
    StopPlayer();
}

void AlsaSoundOutput::Play(const QByteArray& wave) {
    StopPlayer();
    std::optional<WaveImage> clip = WaveImage::Parse(wave);
    if (!clip) {
        return;
    }
    player_ = std::jthread([this, clip = std::move(*clip)](const std::stop_token& stop) {
        PlayClip(stop, deviceName_, clip);
    });
}

void AlsaSoundOutput::StopPlayer() {
    if (player_.joinable()) {
        player_.request_stop();
        player_.join();
    }
}
