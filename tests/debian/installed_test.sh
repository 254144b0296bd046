#!/usr/bin/env bash
# Run by install_test.sh inside a fresh minimal Debian 12: installs the package with apt (its
# dependencies and recommendations from Debian's archive, as a user's apt would), then tries what
# it installed: zanod-cli's KWIC and GREP searches of the installed sample with its profile, the
# manual pages and the bash completion, and the window under Xvfb, which starts on the sample,
# runs the KWIC search (Alt+S), opens the installed user's guide (F1) and closes on SIGTERM as at
# File > Exit, saving its profile.
#
#     installed_test.sh PACKAGE.deb ARTIFACTS_DIR
set -euo pipefail
deb=$1
artifacts=$2
sample=/usr/share/zanod/sample
fail() { echo "installed_test: $*" >&2; exit 1; }

# The window, under Xvfb (this script again, with --window): its profile a copy of the sample's,
# its message boxes logged.
window_test() {
    cp "$sample/zanod.ini" /tmp/profile.ini
    export ZANOD_PROFILE=/tmp/profile.ini ZANOD_MESSAGE_LOG=/tmp/messages.log
    zanod --embedding >/tmp/zanod.log 2>&1 &
    local program=$!
    wait_for "the main window" xdotool search --onlyvisible --name ' - zanod$'
    local main
    main=$(xdotool search --onlyvisible --name ' - zanod$' | head -n1)
    xdotool windowfocus --sync "$main"
    xdotool key --clearmodifiers alt+s
    wait_for "the search's message box" grep -q '検索を終了しました' /tmp/messages.log
    wait_for "the message box shown" xdotool search --onlyvisible --name '^zanod$'
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^zanod$' | head -n1)"
    xdotool key --clearmodifiers Return
    wait_for "the message box to close" not xdotool search --onlyvisible --name '^zanod$'
    xwd -root -silent >"$artifacts/window.xwd"
    xdotool windowfocus --sync "$main"
    xdotool key --clearmodifiers F1
    wait_for "the user's guide" xdotool search --onlyvisible --name '^zanod 使い方$'
    ! grep -q '使い方のファイル' /tmp/messages.log || fail "no user's guide: $(cat /tmp/messages.log)"
    kill -TERM "$program"
    wait "$program" || fail "the window ended with status $?: $(cat /tmp/zanod.log)"
    grep -q '^Key1=' /tmp/profile.ini || fail "the profile was not saved at the window's close"
}
not() { ! "$@"; }
wait_for() {  # wait_for WHAT COMMAND...: until the command succeeds, at most 120 s
    local what=$1 deadline=$((SECONDS + 120))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "timed out waiting for $what"
        sleep 0.3
    done
}
if [[ ${3:-} == --window ]]; then
    window_test
    exit 0
fi

apt-get -q update >/dev/null
# Then the tests' tools only (the window's, bash's completion); the package brings the rest.
apt-get -q install -y "$deb" >/tmp/apt.log 2>&1 || { tail -n 30 /tmp/apt.log >&2; exit 1; }
apt-get -q install -y --no-install-recommends xvfb xauth xdotool x11-apps bash-completion >>/tmp/apt.log 2>&1 ||
    { tail -n 30 /tmp/apt.log >&2; exit 1; }

# The command line on the sample, from anywhere: its profile names the installed files.
cd /tmp
zanod-cli kwic --profile "$sample/zanod.ini" --encoding utf-8 "$sample/sample.db" >kwic.txt
grep -q '^【' kwic.txt || fail "no KWIC lines: $(head -c 300 kwic.txt)"
[[ $(grep -c $'\r$' kwic.txt) -gt 3 ]] || fail "the KWIC result has too few lines"
counts=$(zanod-cli grep --profile "$sample/zanod.ini" --count '*.db')
[[ $counts == *"files searched: 1"* ]] || fail "GREP of the sample folder: $counts"
for page in zanod zanod-cli; do
    zcat "/usr/share/man/man1/$page.1.gz" | grep -q "^\.TH ${page^^} 1" || fail "no manual page $page(1)"
done
# The completion as bash-completion loads it: the commands, an option, an option's values.
completes() {  # completes EXPECTED WORDS...: the words typed, the last being completed
    local expected=$1
    shift
    local got
    got=$(bash -c 'source /usr/share/bash-completion/bash_completion
        COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
        _completion_loader zanod-cli; $(complete -p zanod-cli | sed "s/.*-F \([^ ]*\) .*/\1/") zanod-cli
        echo "${COMPREPLY[*]}"' completes "$@")
    [[ $got == "$expected" ]] || fail "completing '$*' gave '$got', not '$expected'"
}
completes "kwic" zanod-cli kw
completes "--format" zanod-cli kwic --fo
completes "right left location" zanod-cli kwic --sort ""
[[ -f /usr/share/icons/hicolor/48x48/apps/zanod.png && -f /usr/share/applications/org.zanod.Zanod.desktop ]] ||
    fail "no desktop entry or icon"

xvfb-run -a -s "-screen 0 1000x700x24" bash "$0" "$deb" "$artifacts" --window
echo "installed_test: passed"
