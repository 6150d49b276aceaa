#include "media/MediaAssets.h"

#include "media/StoredPixels.h"

#include <QPixmap>
#include <QResource>
#include <QSize>
#include <QString>

#include <array>
#include <span>

// Q_INIT_RESOURCE has to be used outside any namespace. The resources live in
// a static library, so they are registered explicitly on first use; otherwise
// a program linking the library might not carry them.
static void RegisterMediaResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(media);
        return true;
    }();
    static_cast<void>(registered);
}

namespace {

QByteArray EmbeddedBytes(const QString& name) {
    RegisterMediaResources();
    const QResource resource(QStringLiteral(":/media/") + name);
    return resource.isValid() ? resource.uncompressedData() : QByteArray();
}

// The program icon at the given sizes. The files are named with their sizes
// and read only when a size is asked for; the icon's own size is read from its
// stored pixels.
QIcon ProgramIconAt(std::span<const int> sizes) {
    RegisterMediaResources();
    QIcon icon;
    for (const int size : sizes) {
        if (size == MediaAssets::kProgramIconSize) {
            icon.addPixmap(QPixmap::fromImage(MediaAssets::ProgramIconImage()));
        } else {
            icon.addFile(QStringLiteral(":/media/icons/%1x%1.png").arg(size), QSize(size, size));
        }
    }
    return icon;
}

}  // namespace

QByteArray MediaAssets::DigitPicture(int digit) {
    if (digit < 0 || digit >= kDigitCount) {
        return {};
    }
    return EmbeddedBytes(QStringLiteral("digit%1.gif").arg(digit));
}

QByteArray MediaAssets::BannerPicture() {
    return EmbeddedBytes(QStringLiteral("banner.gif"));
}

QImage MediaAssets::BannerImage() {
    return StoredPixels::Read(EmbeddedBytes(QStringLiteral("banner.pixels")));
}

QImage MediaAssets::ProgramIconImage() {
    return StoredPixels::Read(EmbeddedBytes(QStringLiteral("penguin.pixels")));
}

QByteArray MediaAssets::LoadingPicture() {
    return EmbeddedBytes(QStringLiteral("loading.gif"));
}

QByteArray MediaAssets::ProgramIconPng() {
    return EmbeddedBytes(QStringLiteral("penguin.png"));
}

QIcon MediaAssets::ProgramIcon() {
    // Every size of the icon theme, so that a desktop showing the window's
    // icon at 16 or at 256 pixels scales nothing.
    return ProgramIconAt(kProgramIconSizes);
}

QIcon MediaAssets::ProgramIconAtOwnSize() {
    return ProgramIconAt(std::array{kProgramIconSize});
}

QByteArray MediaAssets::VoicePrompt1() {
    return EmbeddedBytes(QStringLiteral("voice1.wav"));
}

QByteArray MediaAssets::VoicePrompt2() {
    return EmbeddedBytes(QStringLiteral("voice2.wav"));
}
