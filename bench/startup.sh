#!/usr/bin/env bash
# Start-up cost of the editor: time from process start to the defaults capture (no
# splash) and the resident memory then, over several runs on the offscreen platform.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KQ7_BUILD_DIR:-$root/build}
runs=${1:-5}
for _ in $(seq "$runs"); do
  QT_QPA_PLATFORM=offscreen "$build/src/app/kq7-editor" --startup-report 2>/dev/null
done
