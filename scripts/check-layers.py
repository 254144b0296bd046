#!/usr/bin/env python3
"""Checks the program's sources against its layers: every #include "..." must name a header of
a layer the including folder may use, and the portable layers must hold no OS header and no
preprocessor test for an OS. Prints each offence as FILE:LINE: reason; exit status 1 if any.

    check-layers.py [SOURCE_ROOT]

The build enforces the same rule by giving each library an include root with only the headers
of the libraries it links (cmake/ZanodIncludeRoots.cmake); this check also catches an include
that a careless link would let through, and names the rule that was broken."""

import pathlib
import re
import sys

# What each folder may include, its own folder first. A layer sees the headers directly in
# the folders it names (a subfolder is a layer of its own); an entry that is a header names
# that header alone. Downward only: platform/ and texts/ (the CP932 texts) use nothing of ours;
# search/ the platform interfaces and the texts; results/ (what consumes the engines' hits) the
# engines; dialogs/ the engines and the interfaces; frame/ the dialogs and the results; the
# front ends (cli/, app/) everything below them.
PLATFORM = ["platform"]
TEXTS = ["texts"]
ENGINES = ["search"] + PLATFORM + TEXTS
RESULTS = ["results"] + ENGINES
DIALOGS = ["dialogs"] + ENGINES
FRAME = ["frame", "results"] + DIALOGS
APP = ["app", "app/dialogs", "app/find", "app/printing", "res", "platform/wx"] + FRAME
LAYERS = {
    "platform": PLATFORM,
    "platform/posix": ["platform/posix"] + PLATFORM,
    "platform/win32": ["platform/win32"] + PLATFORM,
    "platform/wx": ["platform/wx"] + PLATFORM,
    "texts": TEXTS,
    "search": ENGINES,
    "results": RESULTS,
    "res": ["res"],
    "dialogs": DIALOGS,
    "frame": FRAME,
    "cli": ["cli"] + FRAME,
    "app": APP,
    "app/dialogs": APP,
    "app/find": APP,
    "app/printing": APP,
}

# Layers that build on every platform: no OS header, no test for an OS.
PORTABLE = {"platform", "texts", "search", "results", "res", "dialogs", "frame"}
OS_MACRO = re.compile(r"\b(_WIN32|_WIN64|__linux__|__APPLE__|__MACH__|__unix__|__FreeBSD__|_POSIX_VERSION)\b")
# The compiler's own headers of processor instructions, SIMDe's forms of them and Oniguruma's
# (the regular-expression key's library, the same on every system) are no OS headers.
PORTABLE_HEADER = re.compile(r"(^|/)(\w*intrin|arm_neon)\.h$|^simde/|^oniguruma\.h$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCES = ("*.h", "*.cpp")


def allows(layer, header):
    folder = header.rpartition("/")[0]
    return any(entry == header or entry == folder for entry in LAYERS[layer])


def check_file(root, path, layer):
    offences = []
    relative = path.relative_to(root).as_posix()
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        where = f"{relative}:{number}"
        if line.lstrip().startswith("#") and layer in PORTABLE and OS_MACRO.search(line):
            offences.append(f"{where}: {layer}/ tests for an OS; that belongs in platform/<os>/")
        match = INCLUDE.match(line)
        if not match:
            continue
        quote, header = match.groups()
        if quote == "<":
            # The C++ library's headers have no extension; <x.h> is a C, OS or toolkit header.
            if layer in PORTABLE and header.endswith(".h") and not PORTABLE_HEADER.search(header):
                offences.append(f"{where}: {layer}/ includes <{header}>, a system or toolkit header; "
                                "that belongs in platform/<os>/ or platform/wx/")
            continue
        if "/" not in header:
            if not (path.parent / header).is_file():
                offences.append(f'{where}: "{header}" is no header beside the file')
            continue
        if not (root / header).is_file():
            offences.append(f'{where}: "{header}" names no header of the project')
        elif not allows(layer, header):
            offences.append(f'{where}: {layer}/ may not include "{header}" '
                            f"(it may use: {', '.join(LAYERS[layer])})")
    return offences


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    top_folders = {layer.split("/")[0] for layer in LAYERS}
    offences = []
    for top in sorted(top_folders):
        for pattern in SOURCES:
            for path in sorted((root / top).rglob(pattern)):
                folder = path.parent.relative_to(root).as_posix()
                if folder not in LAYERS:
                    offences.append(f"{path.relative_to(root).as_posix()}: {folder}/ is in no layer; "
                                    "add it to scripts/check-layers.py and the build")
                    continue
                offences += check_file(root, path, folder)
    for offence in offences:
        print(offence)
    if offences:
        print(f"{len(offences)} offence(s) against the layers", file=sys.stderr)
        return 1
    print("every include goes down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
