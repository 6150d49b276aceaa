#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The name of a file as the system knows it, with its text. On POSIX systems
// a name is a string of bytes that need not be UTF-8: the command line hands
// its bytes on as they are, while a name that the window shows as text is
// turned back into bytes only where that gives the very name that was shown.
// Windows names are text.
class SavePath {
public:
    // The bytes of a name as the system gave them (a command-line argument).
    static SavePath FromNative(QByteArray native);
    // A name the system gave as text (Windows's wide command line).
    static SavePath FromSystemText(QString text);
    // A name typed or chosen in the window. Empty where the text cannot stand
    // for one name of the system: a name whose bytes are not UTF-8 is shown
    // with U+FFFD in their place, and its text would name another file.
    static std::optional<SavePath> FromText(const QString& text);

    // The bytes given to the system's calls (POSIX).
    const QByteArray& Native() const { return native_; }
    // The name as text, for Qt's file classes and for messages.
    const QString& Text() const { return text_; }

private:
    SavePath(QByteArray native, QString text);

    QByteArray native_;
    QString text_;
};
