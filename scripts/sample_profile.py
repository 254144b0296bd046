#!/usr/bin/env python3
"""Writes a profile for the bundled sample: data/zanod.ini with its variant file made absolute,
and the search bar set on data/sample.db, so the program opens ready for a KWIC search.

    python3 scripts/sample_profile.py [--data DIR] OUT.ini [KEY]

--data names the folder the sample is in (or will be, once installed), in place of data/."""

import pathlib
import sys

DATA = pathlib.Path(__file__).resolve().parent.parent / "data"


def sample_profile(key=None, data=DATA, at=None):
    """The profile's bytes (CP932); key replaces the sample's search key when given; at names the
    folder the profile's paths name, by default data's."""
    text = (data / "zanod.ini").read_bytes()
    at = at or data
    text = text.replace(b"ItaijiPath=data/itaiji.txt", b"ItaijiPath=" + str(at / "itaiji.txt").encode())
    lines = [line for line in text.split(b"\r\n") if line]
    if key is not None:
        lines = [line for line in lines if not line.startswith(b"SearchString=")]
        lines.append(b"SearchString=" + key.encode("cp932"))
    lines += [b"SearchPath=" + str(at).encode(), b"FilePattern=sample.db"]
    return b"\r\n".join(lines) + b"\r\n"


if __name__ == "__main__":
    arguments = sys.argv[1:]
    at = None
    if arguments[:1] == ["--data"]:
        at, arguments = pathlib.PurePosixPath(arguments[1]), arguments[2:]
    out = pathlib.Path(arguments[0])
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(sample_profile(arguments[1] if len(arguments) > 1 else None, at=at))
