#pragma once

#include "ui/AnnouncementPacer.h"
#include "ui/TextDisplay.h"

#include <QString>
#include <QWidget>

#include <chrono>

// The number that the twelve digit cells show, as text for assistive
// technology. It lies beneath the cells, paints nothing and takes no mouse or
// keyboard input: a screen reader finds one node with the whole number
// ("当前号码 000000012360") instead of twelve pictures, which are hidden from it.
class DigitRowReadout final : public QWidget, public TextDisplay {
    Q_OBJECT
public:
    explicit DigitRowReadout(QWidget* parent = nullptr);

    void SetNumberText(const QString& text);
    QString ShownText() const override { return text_; }

    // Changes are told to assistive technology at most once per `interval`
    // (0: each at once); see AnnouncementPacer.
    void PaceAnnouncements(std::chrono::milliseconds interval);

private:
    void Announce();

    QString text_;
    AnnouncementPacer announcements_;
};
