#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

#include <array>

// The pictures and sounds carried inside the executable. Every accessor of
// bytes returns a read-only view of the embedded bytes, valid for the whole
// life of the process; nothing is read from disk.
class MediaAssets {
public:
    MediaAssets() = delete;

    static constexpr int kDigitCount = 10;
    // The program icon's own size, and every size it is carried at.
    static constexpr int kProgramIconSize = 48;
    static constexpr std::array kProgramIconSizes = {16, 32, 48, 64, 128, 256};

    // 15 x 20 GIF87a seven-segment picture of `digit` (0 … 9); an empty array
    // for any other value.
    static QByteArray DigitPicture(int digit);
    // 444 x 60 GIF89a banner with the slogan.
    static QByteArray BannerPicture();
    // The banner's pixels, as BannerPicture decodes, read without a decoder.
    static QImage BannerImage();
    // 355 x 127 animated GIF89a of the loading splash (17 frames, looping).
    static QByteArray LoadingPicture();
    // The 48 x 48 program icon with alpha, as PNG bytes.
    static QByteArray ProgramIconPng();
    // The icon's pixels, as ProgramIconPng decodes, read without a decoder.
    static QImage ProgramIconImage();
    // The program icon ready for a window, at every size of
    // kProgramIconSizes (needs a QGuiApplication).
    static QIcon ProgramIcon();
    // The program icon at kProgramIconSize only: quick to hand to a window
    // that is about to show.
    static QIcon ProgramIconAtOwnSize();
    // RIFF WAVE welcome prompt (5.2 s) and run-finished prompt (4.1 s).
    static QByteArray VoicePrompt1();
    static QByteArray VoicePrompt2();
};
