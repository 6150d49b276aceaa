#pragma once

#include "ui/AnnouncementPacer.h"

#include <QColor>
#include <QProgressBar>

#include <chrono>

class QPaintEvent;

// A smooth horizontal bar drawn flat, whatever the style: a one-pixel grey
// border around a dark track, filled in blue from the left in proportion to
// the value. The percentage label that lies over it is white, so both the
// track and the fill stay dark: the fill dark enough that the white text,
// antialiased, keeps a contrast of 4.5:1 over it. The bar paints itself rather than through a
// style sheet, which Qt would parse and apply while the window is made.
//
// It repaints its whole face whenever its value changes. QProgressBar leaves
// out repaints for steps it judges too small to show; with a label lying over
// the bar, the label's own partial repaints then count as the bar having been
// painted, and the fill outside the label stays where it was.
class FlatProgressBar final : public QProgressBar {
    Q_OBJECT
public:
    explicit FlatProgressBar(QWidget* parent = nullptr);

    static constexpr QColor kBorder{0x7a, 0x7a, 0x7a};
    static constexpr QColor kTrack{0x3b, 0x41, 0x50};
    static constexpr QColor kFill{0x2a, 0x62, 0xc0};

    // The filled part of the track, from its left edge.
    QRect FillRect() const;

    void SetPosition(int position);
    // The position the fill shows.
    int Position() const { return position_; }
    // value() follows the position at most once per `interval` (0: at once).
    void PaceAnnouncements(std::chrono::milliseconds interval);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Inside the border.
    QRect Track() const;
    void OnValueChanged(int value);
    void Announce();

    int position_ = 0;
    AnnouncementPacer announcements_;
};
