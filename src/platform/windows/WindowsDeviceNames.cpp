/*
 * Tells whether a path names a Windows device rather than a file. A device namespace prefix
 * settles it at once; otherwise the last part of the path is cut down to its stem, which is
 * compared with the reserved names without regard to case. For example, "C:\logs\com1 .txt" gives
 * "com1 .txt", then "com1", and counts as a device.
 */
#include "platform/windows/WindowsDeviceNames.h"

#include <QStringList>
#include <QStringView>

#include <algorithm>

namespace {

bool InDeviceNamespace(const QString& path) {
    return path.startsWith(u"\\\\.\\") || path.startsWith(u"//./") || path.startsWith(u"\\\\./") ||
           path.startsWith(u"//.\\");
}

// The result is a view into `path`, so the string must outlive it.
QStringView LastPart(const QString& path) {
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    // Without a slash the index is -1, and mid(0) keeps the whole path.
    QStringView name = QStringView(path).mid(slash + 1);
    // A drive letter with a name straight after it: "C:nul".
    if (slash < 0 && name.size() >= 2 && name[1] == u':') {
        name = name.mid(2);
    }
    return name;
}

// The part before the first dot, without the spaces that may end it.
QStringView Stem(QStringView name) {
    const qsizetype dot = name.indexOf(u'.');
    QStringView stem = dot < 0 ? name : name.left(dot);
    while (!stem.isEmpty() && stem.back() == u' ') {
        stem.chop(1);
    }
    return stem;
}

bool IsNumberedDevice(QStringView stem) {
    // Just one digit may follow the prefix: "COM10" has five characters and is an ordinary name.
    if (stem.size() != 4) {
        return false;
    }
    const QStringView prefix = stem.left(3);
    if (prefix.compare(u"COM", Qt::CaseInsensitive) != 0 &&
        prefix.compare(u"LPT", Qt::CaseInsensitive) != 0) {
        return false;
    }
    // 1 to 9, and the superscript digits that Windows also takes for 1 to 3.
    const char16_t digit = stem[3].unicode();
    return (digit >= u'1' && digit <= u'9') || digit == u'\u00b9' || digit == u'\u00b2' ||
           digit == u'\u00b3';
}

bool IsNamedDevice(QStringView stem) {
    static const QStringList kNames = {QStringLiteral("CON"),    QStringLiteral("PRN"),
                                       QStringLiteral("AUX"),    QStringLiteral("NUL"),
                                       QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    for (const QString& device : kNames) {
        if (stem.compare(device, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool IsWindowsDeviceName(const QString& path) {
    if (InDeviceNamespace(path)) {
        return true;
    }
    const QStringView stem = Stem(LastPart(path));
    return IsNamedDevice(stem) || IsNumberedDevice(stem);
}
