#!/usr/bin/env python3
"""Writes a profile for the bundled sample: data/zanod.ini with the shipped narrow variant table
(data/variants/narrow.txt, by its full path) as its variant file, as a first start of the
program writes it, and the search bar set on data/sample.db, so the program opens ready for a
KWIC search.

    python3 scripts/sample_profile.py OUT.ini [KEY]"""

import pathlib
import sys

DATA = pathlib.Path(__file__).resolve().parent.parent / "data"


def sample_profile(key=None, data=DATA):
    """The profile's bytes (CP932); key replaces the sample's search key when given."""
    text = (data / "zanod.ini").read_bytes()
    text = text.replace(b"ItaijiPath=data/itaiji.txt", b"ItaijiPath=" + str(data / "variants" / "narrow.txt").encode())
    lines = [line for line in text.split(b"\r\n") if line]
    if key is not None:
        lines = [line for line in lines if not line.startswith(b"SearchString=")]
        lines.append(b"SearchString=" + key.encode("cp932"))
    lines += [b"SearchPath=" + str(data).encode(), b"FilePattern=sample.db"]
    return b"\r\n".join(lines) + b"\r\n"


if __name__ == "__main__":
    out = pathlib.Path(sys.argv[1])
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(sample_profile(sys.argv[2] if len(sys.argv) > 2 else None))
