#!/usr/bin/env bash
# Resident memory and live heap across 200 save dialogs and messages (see save_dialog_bench.cpp).
set -euo pipefail
# The offscreen platform warns once per dialog that it has no size hints.
QT_QPA_PLATFORM=offscreen "$1/bench/save_dialog_bench" 2> >(grep -v propagateSizeHints >&2)
