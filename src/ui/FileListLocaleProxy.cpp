/*
 * Answers the view's requests for size, date and first header picture itself and leaves the rest
 * to QIdentityProxyModel. The file details come from the QFileSystemModel behind it; with another
 * source model, data() passes Qt's answer through.
 */
#include "ui/FileListLocaleProxy.h"

#include <QImage>
#include <QPixmap>

#include <QFileSystemModel>
#include <QLocale>

QVariant FileListLocaleProxy::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr) {
        return QIdentityProxyModel::data(index, role);
    }
    const QModelIndex source = mapToSource(index);
    const QLocale locale;
    // A folder's size cell falls through to the base class, so it keeps the source model's text
    // rather than a byte count.
    if (index.column() == kSizeColumn && !files->isDir(source)) {
        return locale.formattedDataSize(files->size(source));
    }
    if (index.column() == kDateColumn) {
        return locale.toString(files->lastModified(source), QLocale::ShortFormat);
    }
    return QIdentityProxyModel::data(index, role);
}

QVariant FileListLocaleProxy::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section != 0 || orientation != Qt::Horizontal || role != Qt::DecorationRole) {
        return QIdentityProxyModel::headerData(section, orientation, role);
    }
    // An invalid answer is not kept as final: the next call asks the model again.
    if (!nameHeaderDecoration_.isValid()) {
        const QVariant made = QIdentityProxyModel::headerData(section, orientation, role);
        // As a pixmap, which keeps one cache key however often it is drawn.
        nameHeaderDecoration_ =
            made.canConvert<QImage>() ? QVariant(QPixmap::fromImage(made.value<QImage>())) : made;
    }
    return nameHeaderDecoration_;
}
