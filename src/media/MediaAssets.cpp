#include "media/MediaAssets.h"

#include <QResource>
#include <QSize>
#include <QString>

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

QByteArray MediaAssets::LoadingPicture() {
    return EmbeddedBytes(QStringLiteral("loading.gif"));
}

QByteArray MediaAssets::ProgramIconPng() {
    return EmbeddedBytes(QStringLiteral("penguin.png"));
}

QIcon MediaAssets::ProgramIcon() {
    RegisterMediaResources();
    // Every size of the icon theme, so that a desktop showing the window's
    // icon at 16 or at 256 pixels scales nothing. The files are named with
    // their sizes and read only when a size is asked for.
    QIcon icon;
    for (const int size : kProgramIconSizes) {
        const QString name = size == kProgramIconSize
                                 ? QStringLiteral(":/media/penguin.png")
                                 : QStringLiteral(":/media/icons/%1x%1.png").arg(size);
        icon.addFile(name, QSize(size, size));
    }
    return icon;
}

QIcon MediaAssets::ProgramIconAtOwnSize() {
    RegisterMediaResources();
    QIcon icon;
    icon.addFile(QStringLiteral(":/media/penguin.png"), QSize(kProgramIconSize, kProgramIconSize));
    return icon;
}

QByteArray MediaAssets::VoicePrompt1() {
    return EmbeddedBytes(QStringLiteral("voice1.wav"));
}

QByteArray MediaAssets::VoicePrompt2() {
    return EmbeddedBytes(QStringLiteral("voice2.wav"));
}
