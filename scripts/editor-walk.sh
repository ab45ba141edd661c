#!/usr/bin/env bash
# Walks the editor with random seeds until at least STEPS steps (default 100000) passed, in walks of
# LENGTH steps (default 2000), in an optimized build for speed (./test.sh walks its fixed seeds
# with the sanitizers). A failing walk prints its seed and steps; rerun it with
#   EDITOR_WALK_SEEDS=<seed> EDITOR_WALK_STEPS=<length> build/release/tests/editor/editor_walk_tests
set -euo pipefail
cd "$(dirname "$0")/.."
steps=${1:-100000}
length=${2:-2000}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build build/release --target editor_walk_tests
export QT_QPA_PLATFORM=offscreen
walked=0
start=$SECONDS
while ((walked < steps)); do
    seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
    EDITOR_WALK_SEEDS=$seed EDITOR_WALK_STEPS=$length build/release/tests/editor/editor_walk_tests \
        --gtest_brief=1
    walked=$((walked + length))
    echo "seed $seed: $length steps passed ($walked in $((SECONDS - start)) s)"
done
