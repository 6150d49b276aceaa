#pragma once

#include "ui/UserPrompts.h"

#include <QObject>

// The main window's non-visual file-dialog component: it only holds the
// settings that the save handlers fill in before they ask for a path.
class SaveDialogComponent final : public QObject {
    Q_OBJECT
public:
    explicit SaveDialogComponent(QObject* parent = nullptr);

    const UserPrompts::SaveDialogSettings& Settings() const { return settings_; }
    void SetSettings(const UserPrompts::SaveDialogSettings& settings) { settings_ = settings; }

private:
    UserPrompts::SaveDialogSettings settings_;
};
