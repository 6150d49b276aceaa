#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A file's bytes as they are on the disk (empty where it cannot be read).
QByteArray ReadFile(const QString& path);

// Makes or replaces the file at `path` with `bytes`; false where it cannot.
bool WriteFile(const QString& path, const QByteArray& bytes);

// Every entry of `folder`, hidden ones too, sorted by name.
QStringList Entries(const QString& folder);
