#!/usr/bin/env bash
# desktop.sh BUILD_FOLDER CASE: runs the real binaries under an X server of their own.
set -euo pipefail

script=$(realpath "$0")
build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cd "$work"

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy
# The system's GL and X libraries do not free all that they take.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAILED: $*"
    tail -n 30 ./*.log
    exit 1
}

eventually() {
    for _ in {1..600}; do
        "$@" && return
        sleep 0.1
    done
    fail "never true: $*"
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset 3>display 2>/dev/null &
    server=$!
    eventually test -s display
    export DISPLAY=:$(<display)
}

find_window() { window=$(xdotool search --onlyvisible --name '^Zelkor$' 2>/dev/null); }

# SDL names its dialog in UTF-8, which xdotool's search cannot read but its getwindowname can. Nor has it a class.
find_dialog() {
    local each
    for each in $(xdotool search --onlyvisible --maxdepth 1 --classname '^$' 2>/dev/null); do
        [[ $(xdotool getwindowname "$each") == Zelkor ]] && dialog=$each && return
    done
    return 1
}

# start COMMAND...: sets $game and $window.
start() {
    "$@" >game.log 2>&1 &
    game=$!
    eventually find_window
}

end_with() {
    kill "-$1" "$game"
    wait "$game" || fail "exit status $? on SIG$1"
}

says() { eventually grep -qxF "$1" game.log; }

is_white() { [[ $(xwd -silent -id "$window" | tail -c 4 | od -An -N3 -tx1) == " ff ff ff" ]]; }

# is_green X Y, in a window of 360 by 640.
is_green() {
    local blue green red
    read -r blue green red < <(xwd -silent -id "$window" | tail -c $((((640 - $2) * 360 - $1) * 4)) | od -An -N3 -tu1)
    ((green > 150 && green > red + 50 && green > blue + 50))
}

# Drags the tray's piece into the gap of the tutorial's first board. True once the second, green one has come.
pass_first_lesson() {
    is_green 160 140 && return
    xdotool mousemove --window "$window" 180 500 mousedown 1 sleep 0.1 \
        mousemove --window "$window" 180 421 sleep 0.1 mouseup 1
    return 1
}

# is_refused WORDS COMMAND...
is_refused() {
    local words=$1 status=0
    shift
    "$@" >refused.log 2>&1 || status=$?
    ((status == 1 && $(wc -l <refused.log) == 1)) || fail "$*: exit status $status, or not one line"
    grep -q "$words" refused.log || fail "$*: nothing about '$words'"
}

# as_nobody: sets $player to run a command as an account that owns no file here, for a root that reads any file.
# Where the build counts coverage, that account writes its counts to a folder of its own, which is not kept.
as_nobody() {
    chmod 755 "$work"
    mkdir -p -m 777 "$work/counts"
    player=(setpriv --reuid=nobody --regid=nogroup --clear-groups env GCOV_PREFIX="$work/counts")
}

# saved MODULE NUMBER [FILE]
saved() { grep -oPm1 "^ *\"$1\":.*\\\\\"$2\\\\\":\K\d+" "${3:-saves/prefs.json}"; }

is_saved_session() { [[ $(saved stats sessionId) == "$1" ]]; }

# The game is small, since drawing it takes most of the time.
start_small() { start "$build/zelkor" --size 180x320 --data-dir saves; }

# The pause flushes.
pause_and_resume() { xdotool windowunmap --sync "$window" windowmap --sync "$window" windowfocus "$window"; }

# From the main menu: opens the classic game, and drops pieces at random with a flush after each.
play_on() {
    while xdotool mousemove --window "$window" 90 270 click 1 \
        mousemove --window "$window" $((35 + RANDOM % 3 * 55)) 250 mousedown 1 sleep 0.05 \
        mousemove --window "$window" $((30 + RANDOM % 120)) $((120 + RANDOM % 110)) sleep 0.05 mouseup 1 sleep 0.1; do
        pause_and_resume
    done 2>/dev/null
}

# Returns at a random moment or, as often, in the middle of a flush, which chance alone would hardly ever hit.
await_random_moment() {
    local drafts=(saves/prefs.json.tmp saves/prefs.json.bak.tmp) deadline=$((SECONDS + 5))
    local draft=${drafts[RANDOM % 2]}
    # Long enough, as often as not, for the menu to come and a few pieces to be dropped.
    sleep "$((RANDOM % 5)).$((RANDOM % 10))$((RANDOM % 10))"
    cp saves/prefs.json flushed.json
    ((RANDOM % 2)) || return 0
    until [[ $draft -nt flushed.json ]] || ((SECONDS > deadline)); do :; done
}

# play_without_room FILL: the command takes the running game's room away, and the game is played until a flush fails.
play_without_room() {
    echo '{"tutorial": "{\"completed\": true}"}' >saves/prefs.json
    start_display
    # Through a pipe, which a limit on the size of files does not stop.
    mkfifo output
    cat output >game.log &
    # A build that counts coverage writes this game's counts apart, since the limit cuts them short and would spoil the
    # counts that the other runs add to.
    GCOV_PREFIX=$work/counts "$build/zelkor" --size 180x320 --data-dir saves >output 2>&1 &
    game=$!
    eventually find_window
    eventually is_saved_session 1

    eval "$1"
    cp saves/prefs.json flushed.json
    play_on &
    eventually grep -q "The game was not saved" game.log
    kill $!
    cmp saves/prefs.json flushed.json || fail "the save has changed"
}

# keeps_the_save_without_room FILL FREE: the two commands take the running game's room away and give it back.
keeps_the_save_without_room() {
    play_without_room "$1"
    eval "$2"
    end_with TERM
    (($(saved classic triesCount) == 1)) || fail "what was played without room is not saved once there is some"
}

# The installed desktop entry starts the game: its Exec line quotes as a shell does, and the prefix holds a space.
AnInstalledGameKeepsTheTutorialsProgressOnSigterm() {
    local entry="$work/any prefix/share/applications/zelkor.desktop" command
    cmake --install "$build" --prefix "$work/any prefix" >install.log
    command=$(sed -n 's/^Exec=//p' "$entry" | sed 's/\\\\/\\/g')
    eval "command=($command)"
    [[ ${command[0]} == "$work/any prefix/bin/zelkor" ]] || fail "the desktop entry starts ${command[0]}"
    [[ -s $(sed -n 's/^Icon=//p' "$entry") ]] || fail "the desktop entry has no icon"
    start_display
    SDL_AUDIODRIVER=absent start "${command[@]}" --size 360x640
    [[ $(xdotool getwindowgeometry "$window") == *360x640* ]] || fail "the window has another size"
    eventually pass_first_lesson
    end_with TERM
    [[ $(<game.log) == "warning: There is no audio device"*silent ]] || fail "more or less than the one warning"
    grep -qE 'step\\": ?3' data/zelkor/prefs.json || fail "the tutorial's progress is not in XDG_DATA_HOME"
}

# Nothing outside tells when the menu is up or the curtain over, so a slow machine gets further tries with more patience.
ADraggedPieceIsInTheSaveAfterSigterm() {
    start_display
    for patience in 3 10 40; do
        rm -rf saves && mkdir saves
        echo '{"tutorial": "{\"completed\": true}"}' >saves/prefs.json
        start "$build/zelkor" --size 360x640 --data-dir saves
        xdotool sleep "$patience" mousemove --window "$window" 180 540 click 1
        xdotool sleep "$patience" mousemove --window "$window" 180 500 mousedown 1 sleep 0.2 \
            mousemove --window "$window" 180 370 sleep 0.2 mouseup 1 sleep "$((patience / 3))"
        end_with TERM
        ! grep -E '^(error|exception)' game.log || fail "an error in the log"
        grep -qE 'movesCount\\": ?1,' saves/prefs.json && return
    done
    fail "the move is not in prefs.json"
}

InputAndPausesReachTheSceneAndASignalFlushes() {
    start_display
    start "$build/zelkor-probe" saves
    says started
    eventually is_white
    xdotool windowfocus --sync "$window" mousemove --window "$window" 35 40 click 1
    says "click -398 798"
    xdotool click 4
    says "wheel 1"
    xdotool type z
    says "text z"
    xdotool key ctrl+v Escape
    says paste
    says back
    ! grep -q resumed game.log || fail "a resume at the start"

    xdotool windowunmap "$window"
    says paused
    xdotool windowmap --sync "$window" windowfocus "$window"
    says resumed
    xdotool windowsize "$window" 480 480
    says "width 1920"

    end_with INT
    grep -q '"last": "paused"' saves/prefs.json || fail "the last pause was not flushed"
}

LosingTheDisplayStillFlushes() {
    start_display
    start "$build/zelkor-probe" saves
    says started
    kill "$server"
    wait "$game" || true
    grep -q '"last"' saves/prefs.json || fail "nothing was flushed"
}

# The player's way to a link: the settings, then the privacy page that the installed game keeps beside itself.
ALinkOpensAsOneArgumentWithNoShell() {
    local prefix="$work/any prefix" patience page
    cmake --install "$build" --prefix "$prefix" >install.log
    page="file://${work// /%20}/any%20prefix/share/zelkor/privacy.html"
    mkdir bin
    printf '#!/bin/sh\nprintf "%%s\\n" "$#" "$@" >"%s/opened"\n' "$work" >bin/xdg-open
    chmod +x bin/xdg-open
    start_display
    for patience in 3 10 40; do
        rm -rf saves && mkdir saves
        echo '{"tutorial": "{\"completed\": true}"}' >saves/prefs.json
        PATH=$work/bin:$PATH start "$prefix/bin/zelkor" --size 360x640 --data-dir saves
        xdotool sleep "$patience" mousemove --window "$window" 327 32 click 1 \
            sleep "$((patience / 3 + 1))" mousemove --window "$window" 180 390 click 1 sleep 1
        end_with TERM
        [[ -f opened ]] || continue
        [[ $(<opened) == "1"$'\n'"$page" ]] || fail "opened: $(<opened)"
        return
    done
    fail "the privacy page did not open"
}

ASecondInstanceIsRefusedUntilTheFirstIsKilled() {
    start_display
    start "$build/zelkor"
    is_refused "already running" "$build/zelkor"
    kill -KILL "$game"
    wait "$game" || true
    eventually eval '! find_window'
    start "$build/zelkor"
    end_with TERM
}

# For a long run, set ZELKOR_KILLS.
AKilledGameStartsAgainWithItsLastFlush() {
    local kills=${ZELKOR_KILLS:-4} in_flush=0 session=1 number
    mkdir saves
    echo '{"tutorial": "{\"completed\": true}"}' >saves/prefs.json
    start_display
    start_small
    eventually is_saved_session "$session"
    while ((session <= kills)); do
        play_on &
        await_random_moment
        kill -KILL "$game"
        kill $! || true
        wait "$game" $! 2>/dev/null || true
        moment="at a random moment"
        ! compgen -G 'saves/prefs.*tmp' >/dev/null || { ((++in_flush)) && moment="within a flush"; }
        cp saves/prefs.json killed.json

        xdotool mouseup 1
        eventually eval '! find_window'
        start_small
        eventually is_saved_session $((++session))
        ! grep -E '^(error|exception)|set aside' game.log || fail "the start after a kill complains"
        diff <(grep -v '"stats"' killed.json) <(grep -v '"stats"' saves/prefs.json) || fail "the profile has changed"
        for number in maxScore triesCount; do
            (($(saved classic $number) >= $(saved classic $number flushed.json))) || fail "$number has gone back"
        done
        cmp -s killed.json flushed.json || moment+=", after a flush since the copy"
        echo "kill $((session - 1)) $moment: the start found the last flush whole," \
            "$(saved classic triesCount) games, $(saved classic movesCount || echo 0) moves, record $(saved classic maxScore)"
    done
    echo "$kills kills, $in_flush within a flush; $(saved classic triesCount) games, record $(saved classic maxScore)"
}

AFullDiskLosesNothingAndIsSavedToOnceThereIsRoom() {
    mkdir saves
    unshare -rm mount -t tmpfs tmpfs saves 2>/dev/null || exit 77
    unshare -rm "$script" "$build" on_small_disk
}

on_small_disk() {
    mkdir saves
    mount -t tmpfs -o size=256k tmpfs saves
    (
        trap 'kill $(jobs -p) 2>/dev/null || true; wait; umount -l saves' EXIT
        keeps_the_save_without_room '! cat /dev/zero >saves/ballast 2>/dev/null' 'rm saves/ballast'
    )
}

ALimitOnFileSizeLosesNothingEither() {
    mkdir saves
    keeps_the_save_without_room 'prlimit --pid $game --fsize=100:' 'prlimit --pid $game --fsize=unlimited:'
}

AClosingThatCannotSaveSaysSoAndFails() {
    mkdir saves
    play_without_room 'prlimit --pid $game --fsize=100:'
    kill -TERM "$game"
    local status=0
    wait "$game" || status=$?
    ((status == 1)) || fail "exit status $status on SIGTERM with a flush that fails"
    eventually grep -q "^zelkor: The game closed without saving .*File too large" game.log
}

LosingTheDisplayWithoutRoomSaysSoAndFails() {
    mkdir saves
    play_without_room 'prlimit --pid $game --fsize=100:'
    kill "$server"
    local status=0
    wait "$game" || status=$?
    ((status != 0)) || fail "exit status 0 with the display gone and a flush that fails"
    eventually grep -q "^zelkor: The game closed without saving .*File too large" game.log
}

# A start with sudo leaves saves that only root may read. As root, the game runs as nobody, who cannot read them either.
ASaveThatIsNotOursToReadStopsTheStartAndIsLeftAlone() {
    local player=() file before
    mkdir saves
    for file in saves/prefs.json saves/prefs.json.bak; do
        echo '{"tutorial": "{\"completed\": true}"}' >"$file"
        chmod 600 "$file"
    done
    if ((EUID == 0)); then
        as_nobody
        chown nobody saves
        "${player[@]}" test -x "$build/zelkor" || exit 77
    else
        chmod 000 saves/prefs.json saves/prefs.json.bak
    fi
    before=$(stat -c '%n %i %s %Y %a' saves/prefs*)
    is_refused "prefs.json: Permission denied" "${player[@]}" "$build/zelkor" --data-dir saves
    [[ $(stat -c '%n %i %s %Y %a' saves/prefs*) == "$before" ]] || fail "the saves have changed"

    # The backup alone is no different.
    chmod 644 saves/prefs.json
    is_refused "prefs.json.bak: Permission denied" "${player[@]}" "$build/zelkor" --data-dir saves
    [[ $(stat -c '%n %i %s %Y' saves/prefs*) == "$(cut -d' ' -f1-4 <<<"$before")" ]] || fail "the saves have changed"
}

WhatKeepsTheGameFromStartingIsSaidInOneLine() {
    is_refused "no display" "$build/zelkor"
    is_refused "no display" env DISPLAY=:4093 "$build/zelkor"
    is_refused "Cannot write to the data folder" "$build/zelkor" --data-dir /proc
    is_refused "Cannot write to the data folder" "$build/zelkor" --data-dir /dev/null/saves
    is_refused "absent.json: No such file or directory" "$build/zelkor" --deployment absent.json
    # Root reads any file, so the one that is not ours to read is tried as another account where there is one.
    echo '{}' >secret.json
    chmod 000 secret.json
    local player=()
    if ((EUID == 0)); then as_nobody; fi
    if "${player[@]}" test -x "$build/zelkor"; then
        is_refused "secret.json: Permission denied" "${player[@]}" "$build/zelkor" --deployment secret.json
    fi
    echo '{"apiSever": ""}' >misspelt.json
    is_refused "apiSever" "$build/zelkor" --deployment misspelt.json
    # Asked for a dialog that cannot be shown, as with no display, it says so rather than keeping quiet.
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$build/zelkor" --data-dir /dev/null/saves --error-dialog >refused.log 2>&1 || status=$?
    ((status == 1)) || fail "exit status $status with --error-dialog"
    grep -q "Cannot write to the data folder" refused.log || fail "nothing about the data folder"
    grep -q "the dialog cannot be shown either" refused.log || fail "nothing about the dialog"
}

# As the desktop entry starts it, on a display with nothing but an X server: the reason is in a dialog until it is closed.
WhatKeepsTheGameFromStartingIsSaidInADialogToo() {
    start_display
    "$build/zelkor" --data-dir /dev/null/saves --error-dialog >game.log 2>&1 &
    game=$!
    eventually eval 'find_dialog || ! kill -0 $game 2>/dev/null'
    find_dialog || fail "no dialog"
    says "zelkor: Cannot write to the data folder /dev/null/saves: Not a directory"
    kill -0 "$game" || fail "the game ended with its dialog open"
    xdotool windowfocus --sync "$dialog" key Return 2>/dev/null
    local status=0
    wait "$game" || status=$?
    ((status == 1)) || fail "exit status $status once the dialog is closed"
    [[ $(wc -l <game.log) == 1 ]] || fail "more than the reason in the log"
}

"$2"
