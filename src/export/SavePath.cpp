/*
 * Builds a path as a pair of native bytes and text, where each factory derives one from the other
 * through Qt's file name coding.
 */
#include "export/SavePath.h"

#include "export/SystemPaths.h"

#include <QDir>
#include <QFile>

#include <utility>

SavePath::SavePath(QByteArray native, QString text)
    : native_(std::move(native)), text_(std::move(text)) {}

SavePath SavePath::FromNative(QByteArray native) {
    QString text = QFile::decodeName(native);
    return {std::move(native), std::move(text)};
}

SavePath SavePath::FromSystemText(QString text) {
    QByteArray native = QFile::encodeName(text);
    return {std::move(native), std::move(text)};
}

std::optional<SavePath> SavePath::FromText(const QString& text) {
    // A replacement character may stand for bytes that could not be decoded, and encoding it would
    // then give another name.
    if (text.contains(QChar::ReplacementCharacter) &&
        MayNameUndecodableFile(QDir::cleanPath(QDir::current().absoluteFilePath(text)))) {
        return std::nullopt;
    }
    return FromSystemText(text);
}
