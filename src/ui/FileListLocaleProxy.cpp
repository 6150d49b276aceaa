#include "ui/FileListLocaleProxy.h"

#include <QFileSystemModel>
#include <QLocale>

QVariant FileListLocaleProxy::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    const bool written = index.column() == kDateColumn ||
                         (index.column() == kSizeColumn && files != nullptr &&
                          !files->isDir(mapToSource(index)));
    if (role != Qt::DisplayRole || files == nullptr || !written) {
        return QIdentityProxyModel::data(index, role);
    }
    const QModelIndex source = mapToSource(index);
    const QLocale locale;
    if (index.column() == kSizeColumn) {
        return locale.formattedDataSize(files->size(source));
    }
    return locale.toString(files->lastModified(source), QLocale::ShortFormat);
}
