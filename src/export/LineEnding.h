#pragma once

// What ends each line of a save: CR LF as in the window's files, or a bare LF.
enum class LineEnding { CrLf, Lf };
