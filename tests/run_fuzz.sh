#!/usr/bin/env bash
# Runs a libFuzzer program for a few seconds from checked-in seed folders.
# usage: run_fuzz.sh <fuzzer> <seconds> <seed folder>...
set -euo pipefail
fuzzer=$1; seconds=$2; shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 "$work" "$@"
