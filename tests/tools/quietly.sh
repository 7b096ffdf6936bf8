#!/usr/bin/env bash
# quietly.sh: what tools/quietly shows of a build that passes and of one that fails, on a terminal and off one.
set -euo pipefail
quietly=$(dirname "$(realpath "$0")")/../../tools/quietly
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAILED: $*"
    exit 1
}

# As ninja prints to a file: a line for each step, and after it what the step printed.
cat >build <<'EOF'
#!/bin/sh
printf '%s\n' "[1/3] Building a" "[2/3] Building b" "b.cpp:1: warning: b" "[3/3] Linking c"
exit "$1"
EOF
chmod +x build

"$quietly" logs/passes.log ./build 0 2>shown || fail "a build that passes fails"
[[ $(<shown) == "./build 0 >logs/passes.log" ]] || fail "shown where it passes: $(<shown)"
[[ $(<logs/passes.log) == "$(./build 0)" ]] || fail "the log is not whole"

status=0
"$quietly" logs/fails.log ./build 3 2>shown || status=$?
((status == 3)) || fail "exit status $status for a build that fails with 3"
[[ $(<shown) == "./build 3 >logs/fails.log"$'\n'"b.cpp:1: warning: b"$'\n'"Failed with status 3: ./build 3; the whole log is in logs/fails.log" ]] ||
    fail "shown where it fails: $(<shown)"

# On a terminal every line takes the place of the one before, and the last is wiped for what comes next.
script -qec "'$quietly' logs/terminal.log ./build 0" /dev/null >terminal
[[ $(<terminal) == $'\r\e[K[1/3] Building a\r\e[K[2/3] Building b\r\e[Kb.cpp:1: warning: b\r\e[K[3/3] Linking c\r\e[K' ]] ||
    fail "shown on a terminal: $(od -c terminal)"
