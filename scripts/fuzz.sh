#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build/fuzz and runs each for SECONDS
# (default 60), printing its executions and findings; with --corpus, runs each once over its
# seed corpus instead (./test.sh does that). Without clang and its fuzzer runtime
# (scripts/install-deps.sh --fuzz installs them) it says so and does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
corpus_only=false
case "${1:-}" in
    --corpus) corpus_only=true ;;
    "") ;;
    *) seconds=$1 ;;
esac

probe_dir=$(mktemp -d)
trap 'rm -rf "$probe_dir"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' \
    >"$probe_dir/probe.cpp"
if ! command -v clang++ >/dev/null ||
    ! clang++ -fsanitize=fuzzer,address,undefined "$probe_dir/probe.cpp" -o "$probe_dir/probe" 2>/dev/null; then
    # 77: skipped, for a caller that tells skipped from passed.
    echo "SKIPPED: clang++ with libFuzzer is not installed; to run it:" \
        "scripts/install-deps.sh --fuzz && scripts/fuzz.sh --corpus"
    exit 77
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
cmake --build build/fuzz

if $corpus_only; then
    ctest --test-dir build/fuzz --output-on-failure
    exit 0
fi

total_runs=0
total_findings=0
for source in fuzz/*_fuzzer.cpp; do
    target=$(basename "$source" .cpp)
    work=build/fuzz/work/$target
    findings=build/fuzz/findings/$target
    log=build/fuzz/logs/$target.log
    rm -rf "$findings"
    mkdir -p "$work" "$findings" "$(dirname "$log")"
    # New inputs go to the working corpus; the seeds in the tree stay as they are.
    "build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$findings/" "$work" "fuzz/corpus/$target" >"$log" 2>&1 || true
    runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
    found=$(find "$findings" -type f \( -name "crash-*" -o -name "leak-*" -o -name "timeout-*" -o -name "oom-*" \) | wc -l)
    printf '%-24s %12s executions  %s findings\n' "$target" "${runs:-0}" "$found"
    [ "$found" -eq 0 ] || ls "$findings"/* | sed 's/^/    /'
    total_runs=$((total_runs + ${runs:-0}))
    total_findings=$((total_findings + found))
done
printf '%-24s %12s executions  %s findings (logs in build/fuzz/logs)\n' total "$total_runs" \
    "$total_findings"
[ "$total_findings" -eq 0 ]
