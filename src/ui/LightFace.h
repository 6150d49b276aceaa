#pragma once

// The program's windows keep a light face, as classic dialogs do under a dark
// desktop theme: where the theme's face colour is dark, a light palette built
// on the classic face colour takes the place of the theme's for every window
// of the program, so that the black and grey texts over the face colour stay
// readable. Under a light theme the theme's palette stays.
//
// A style that draws with colours of its own rather than the palette (a dark
// or high-contrast style, such as adwaita-qt's Adwaita-Dark or
// Adwaita-HighContrast) would draw dark bevels or faint headers under those
// texts; where the palette is replaced or such a style is chosen, Qt's Fusion
// style draws instead, with the light palette, or with the theme's own
// palette where that is light (a light high-contrast choice keeps its
// colours). Call it once the QApplication exists, before any window.
void KeepLightFace();
