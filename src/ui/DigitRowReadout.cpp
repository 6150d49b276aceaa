#include "ui/DigitRowReadout.h"

#include "ui/TextDisplayAccessible.h"

DigitRowReadout::DigitRowReadout(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void DigitRowReadout::SetNumberText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    TextDisplayAccessible::NotifyTextChanged(*this);
}
