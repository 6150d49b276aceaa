/*
 * Holds the digit row's number as text and passes a change to the pacer, which calls back Announce
 * to notify assistive technology.
 */
#include "ui/DigitRowReadout.h"

#include "ui/TextDisplayAccessible.h"

DigitRowReadout::DigitRowReadout(QWidget* parent)
    : QWidget(parent), announcements_([this] { Announce(); }) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void DigitRowReadout::SetNumberText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    // Follows the assignment, because with interval 0 the announcement reads the text at once.
    announcements_.Changed();
}

void DigitRowReadout::PaceAnnouncements(std::chrono::milliseconds interval) {
    announcements_.SetInterval(interval);
}

void DigitRowReadout::Announce() {
    TextDisplayAccessible::NotifyTextChanged(*this);
}
