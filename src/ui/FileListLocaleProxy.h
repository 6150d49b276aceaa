#pragma once

#include <QIdentityProxyModel>

// The save dialog's file list as the rest of the dialog reads. Qt writes two
// of its columns, each entry's size and date, in the system's locale whatever
// the language of its catalogue ("182 bytes", "16 Dec 2026"); here they are
// written in the program's own locale, the default QLocale, like the type
// column that Qt already takes from it.
//
// The first column's header keeps the blank space that Qt's model gives it
// to line its caption up with the file icons, but as one picture for the
// life of the list: Qt's model makes a new one each time the header is
// drawn, and Qt's pixmap cache keeps a key for each of them for good.
class FileListLocaleProxy final : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // QFileSystemModel's columns.
    static constexpr int kSizeColumn = 1;
    static constexpr int kDateColumn = 3;

private:
    mutable QVariant nameHeaderDecoration_;
};
