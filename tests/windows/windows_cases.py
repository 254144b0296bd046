"""The shared cases as a Windows user gives them (run_cases.py --windows).

On Windows "\\" is the separator of paths (the byte 0x5C), which the program writes between the
search directory and a file's name; the cases, written on POSIX, separate with "/". Each case's
paths are given with "\\" in place of "/": in its arguments and in the file headers of its
expected result ("[File# ./a.txt]" is "[File# .\\a.txt]"). A "/" (0x2F) is never the second byte
of a CP932 character, so every one of them is a separator.

Some cases show what only POSIX can be given, and are left out, each with its reason
(WINDOWS_ONLY_POSIX).
"""

import json
import os

# Case name: why it does not apply on Windows. A Windows command line is characters: an argument
# of bytes that are no CP932 characters cannot be given on it.
NOT_CHARACTERS = "its key is bytes that are no CP932 characters"
WINDOWS_ONLY_POSIX = {
    "key-23-lone-first-byte-at-end": NOT_CHARACTERS,
    "variants-15-slash-as-second-byte": NOT_CHARACTERS,
    "variants-16-boundary-search": NOT_CHARACTERS,
}

SEPARATOR, WINDOWS_SEPARATOR = b"/", b"\\"


def to_json(data):
    try:
        text = data.decode("ascii")
        if not text.startswith("hex:"):
            return text
    except UnicodeDecodeError:
        pass
    return "hex:" + data.hex()


def from_json(text):
    return bytes.fromhex(text[4:]) if text.startswith("hex:") else text.encode("ascii")


def adapt_case(folder):
    """Rewrites the copy of a case in folder for Windows; False when it is left out."""
    name = os.path.basename(folder)
    if name in WINDOWS_ONLY_POSIX:
        return False
    case_file = os.path.join(folder, "case.json")
    with open(case_file, encoding="utf-8") as f:
        case = json.load(f)
    case["args"] = [to_json(from_json(a).replace(SEPARATOR, WINDOWS_SEPARATOR)) for a in case["args"]]
    with open(case_file, "w", encoding="utf-8") as f:
        json.dump(case, f)
    expected = os.path.join(folder, "expected.stdout")
    with open(expected, "rb") as f:
        lines = f.read().split(b"\n")
    lines = [line.replace(SEPARATOR, WINDOWS_SEPARATOR) if line.startswith(b"[File# ") else line for line in lines]
    with open(expected, "wb") as f:
        f.write(b"\n".join(lines))
    return True
