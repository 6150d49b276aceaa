/*
 * Empties the native caption only; winId() creates the native window if needed.
 */
#include "ui/WindowCaption.h"

#include <QWidget>

#include <windows.h>

void ClearNativeCaption(const QWidget& window) {
    SetWindowTextW(reinterpret_cast<HWND>(window.winId()), L"");
}
