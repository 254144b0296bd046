#!/usr/bin/env bash
# Installs the Debian packages that building, testing and the benchmark need, those that are
# missing only, and makes the Japanese locale the window tests run in (ja_JP.UTF-8) when the
# system lacks it. Runs apt-get and locale-gen directly as root, through sudo otherwise.
#
#     install-deps.sh             # what the Linux build needs
#     install-deps.sh --windows   # and what the Windows build needs (scripts/build-windows.sh)
#     install-deps.sh --deb       # and what the Debian package needs (scripts/build-deb.sh)
set -euo pipefail

# Everything the project needs from Debian, in one place.
PACKAGES=(
    build-essential  # g++, make
    cmake
    pkg-config
    libgtest-dev
    libsimde-dev     # SIMDe: the search routines' vector instructions, one source for SSE2, NEON and plain C
    libonig-dev      # Oniguruma: the regular-expression key, matched on CP932 (its Shift_JIS encoding)
    python3          # test drivers, sample data, benchmark, the encodings' tables at build time
    ripgrep          # the benchmark's yardstick
    git
    time             # the benchmark's peak memory
    libwxgtk3.2-dev  # the desktop program (wxWidgets with its styled-text control)
    wx3.2-i18n       # wxWidgets' own dialogs in Japanese
    gettext          # msgfmt: the program's own catalog (res/po/)
    librsvg2-bin     # rsvg-convert: the icon's sizes (desktop, Windows) from res/zanod.svg
    locales          # locale-gen, for ja_JP.UTF-8
    libgtk-3-dev     # the menu bar's command entries and the directory list use GTK itself
    fonts-ipafont-gothic  # IPAGothic and IPAPGothic, the Japanese faces the program shows
    adwaita-icon-theme    # the toolbar's stock icons
    librsvg2-common       # GTK's SVG image loader: the menus' check marks and radio marks
    xvfb             # the window tests' X server (xvfb-run)
    xauth            # xvfb-run's display authority
    xdotool          # the window tests' keyboard and mouse
    x11-xserver-utils  # xmodmap: keys of their own for the Japanese characters the window tests type
    x11-utils        # xprop: the window tests tell menus from dialogs by their window type
    imagemagick      # screenshots of the window (import)
    dbus-daemon      # dbus-run-session: the session bus of the layout test's accessibility layer
    at-spi2-core     # the accessibility bus and registry the layout test reads the window through
    gir1.2-atspi-2.0  # and its GObject bindings,
    python3-gi       # for Debian's own Python
    poppler-utils    # the text of a printed PDF (pdftotext)
    util-linux       # setpriv: a test run as root tries a locked directory as an ordinary user
)

# The Windows build: the cross compilers, the toolkit's source (apt-get source, dpkg-source),
# Wine for its tests, zip for its package.
WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix  # the -posix compilers, whose C++ library has std::thread
    libz-mingw-w64-dev          # zlib for the toolkit
    mingw-w64-tools
    dpkg-dev                    # dpkg-source unpacks Debian's source package of wxWidgets
    xz-utils
    wine
    wine64
    zip
    nsis                        # makensis: the installer
    icoutils                    # icotool: the programs' .ico; wrestool: their resources read back in the tests
)
# The Debian package (scripts/build-deb.sh): its tools, lintian, and debootstrap for the test
# that installs it in a fresh Debian.
DEB_PACKAGES=(
    dpkg-dev         # dpkg-shlibdeps: the package's dependencies from what the programs link
    lintian
    appstream        # appstreamcli: the AppStream metadata checked
    desktop-file-utils  # desktop-file-validate: the desktop entry checked
    debootstrap
)
case "${1:-}" in
    --windows) PACKAGES+=("${WINDOWS_PACKAGES[@]}") ;;
    --deb) PACKAGES+=("${DEB_PACKAGES[@]}") ;;
esac

installed() {
    [[ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true)" == "install ok installed" ]]
}

# The window tests run in ja_JP.UTF-8, the locale of the program's users.
TEST_LOCALE="ja_JP.UTF-8"

has_test_locale() {
    locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8'
}

missing=()
for package in "${PACKAGES[@]}"; do
    installed "$package" || missing+=("$package")
done
if ((${#missing[@]} == 0)) && has_test_locale; then
    echo "install-deps: all packages and the $TEST_LOCALE locale present"
    exit 0
fi

if ((EUID == 0)); then
    as_root=(env)
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo env)
else
    echo "install-deps: missing ${missing[*]:-} ${TEST_LOCALE}; run as root or install sudo" >&2
    exit 1
fi

if ((${#missing[@]} > 0)); then
    echo "install-deps: installing ${missing[*]}"
    "${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get update
    "${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

if ! has_test_locale; then
    echo "install-deps: generating the $TEST_LOCALE locale"
    # Enabled in /etc/locale.gen so that a later locale-gen keeps it; the locales already made
    # stay as they are (--keep-existing).
    if grep -qE "^[[:space:]]*#?[[:space:]]*$TEST_LOCALE[[:space:]]+UTF-8" /etc/locale.gen 2>/dev/null; then
        "${as_root[@]}" sed -i -E "s/^[[:space:]]*#?[[:space:]]*($TEST_LOCALE[[:space:]]+UTF-8)/\1/" /etc/locale.gen
    else
        echo "$TEST_LOCALE UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    fi
    "${as_root[@]}" locale-gen --keep-existing
fi
