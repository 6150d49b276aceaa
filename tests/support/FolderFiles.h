#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A file's bytes as they are on the disk (empty where it cannot be read).
QByteArray ReadFile(const QString& path);

// Every entry of `folder`, hidden ones too, sorted by name.
QStringList Entries(const QString& folder);
