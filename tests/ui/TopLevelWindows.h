#pragma once

#include <QApplication>
#include <QWidget>

// The first of the program's top-level windows of type W, shown or not, found
// the way tools find it; nullptr when there is none.
template <typename W>
W* FindTopLevel() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<W*>(widget)) {
            return window;
        }
    }
    return nullptr;
}
