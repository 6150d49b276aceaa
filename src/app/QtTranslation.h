#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

// Qt's own texts (dialog buttons, the save dialog, context menus, standard
// questions) in Simplified Chinese, like every other text of the program.
// While an instance lives, Qt's Simplified Chinese catalogue is installed and
// the default locale is Simplified Chinese (China), whatever the user's
// locale. Where the catalogue is missing, Qt's English texts stay. A
// QCoreApplication must exist.
class QtTranslation {
public:
    // `folder` holds the catalogue; by default the one embedded in the
    // program, else Qt's own translations folder.
    explicit QtTranslation(const QString& folder = QtTranslationsFolder());
    ~QtTranslation();
    QtTranslation(const QtTranslation&) = delete;
    QtTranslation& operator=(const QtTranslation&) = delete;

    static QString QtTranslationsFolder();

private:
    QLocale previousLocale_;
    QTranslator translator_;
    bool installed_ = false;
};
