#!/usr/bin/env bash
# Memory and time of the report list at 10^8 and 2,147,483,647 rows.
set -euo pipefail
QT_QPA_PLATFORM=offscreen "$1/bench/list_view_bench"
