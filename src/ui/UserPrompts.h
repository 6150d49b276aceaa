#pragma once

#include <QString>

class QWidget;

// The modal questions and messages the program puts to the user. Widgets are
// given an instance; tests hand in one that answers without showing anything.
class UserPrompts {
public:
    struct SaveDialogSettings {
        QString typeDescription;  // shown for the single file type
        QString typePattern;      // e.g. "*.txt"
        QString defaultSuffix;    // appended to a name typed without an extension
        QString folder;           // folder the dialog opens in; empty: the system default
    };

    virtual ~UserPrompts() = default;

    // A modal message box over `parent`, titled WindowTexts::kMessageTitle.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    // The modal save-file dialog; returns the chosen full path, or an empty text on cancel.
    virtual QString AskSavePath(QWidget* parent, const SaveDialogSettings& settings) = 0;
};
