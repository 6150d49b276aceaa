#pragma once

// Qt's widgets keep state between runs in a settings file of Qt's own: the
// file dialog writes its folder history, last folder, shortcuts and column
// widths there whenever one closes. The program keeps nothing between runs
// but the files that the user saves, so Qt's settings files, for reading and
// for writing, are sent where no file can be made. Call it before any window
// exists.
void KeepNoQtSettingsFiles();
