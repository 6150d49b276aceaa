/*
 * Reads the icon afresh on each call, from a path compiled in.
 */
#include "ProgramIconFile.h"

#include <QFile>

QByteArray ProgramIconFile() {
    QFile file(QStringLiteral(VELQUIN_PROGRAM_ICON_FILE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
