#include "ui/FileListLocaleProxy.h"

#include <QFileSystemModel>
#include <QLocale>

QVariant FileListLocaleProxy::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr) {
        return QIdentityProxyModel::data(index, role);
    }
    const QModelIndex source = mapToSource(index);
    const QLocale locale;
    if (index.column() == kSizeColumn && !files->isDir(source)) {
        return locale.formattedDataSize(files->size(source));
    }
    if (index.column() == kDateColumn) {
        return locale.toString(files->lastModified(source), QLocale::ShortFormat);
    }
    return QIdentityProxyModel::data(index, role);
}
