#pragma once

#include <QIdentityProxyModel>

// The save dialog's file list as the rest of the dialog reads. Qt writes two
// of its columns, each entry's size and date, in the system's locale whatever
// the language of its catalogue ("182 bytes", "16 Dec 2026"); here they are
// written in the program's own locale, the default QLocale, like the type
// column that Qt already takes from it.
class FileListLocaleProxy final : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;

    // QFileSystemModel's columns.
    static constexpr int kSizeColumn = 1;
    static constexpr int kDateColumn = 3;
};
