#pragma once

// The program's windows keep a light face, as classic dialogs do under a dark
// desktop theme: where the theme's face colour is dark, a light palette built
// on the classic face colour takes the place of the theme's for every window
// of the program, so that the black and grey texts over the face colour stay
// readable. Under a light theme the theme's palette stays. Call it once the
// QApplication exists, before any window.
void KeepLightFace();
