#include "SaveText.h"

#include "generation/ResultStore.h"

QByteArray SaveText(const ResultStore& store, SaveKind kind) {
    const QByteArray suffix = kind == SaveKind::MailboxAddresses
                                  ? '@' + store.Domain().toLatin1() + "\r\n"
                                  : QByteArray("\r\n");
    QByteArray text;
    for (int row = 0; row < store.ResultRowCount(); ++row) {
        text += QByteArray::number(static_cast<qlonglong>(store.AccountAt(row))) + suffix;
    }
    return text;
}
