#pragma once

class PictureBox;
class QTimer;

// Every control of the loading splash, typed, filled once when the splash
// builds its layout.
struct LoadingSplashControls {
    PictureBox* picture = nullptr;
    QTimer* timer = nullptr;
};
