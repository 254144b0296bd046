#!/usr/bin/env python3
"""Writes a profile for the bundled sample: data/zanod.ini with the shipped narrow variant table
(data/variants/narrow.txt, by its full path) as its variant file, as a first start of the
program writes it, and the search bar set on data/sample.db, so the program opens ready for a
KWIC search.

    python3 scripts/sample_profile.py [--data DIR [--variants DIR]] OUT.ini [KEY]

--data names the folder the sample is in (or will be, once installed), in place of data/;
--variants the folder of the shipped variant tables, in place of the sample folder's variants/."""

import pathlib
import sys

DATA = pathlib.Path(__file__).resolve().parent.parent / "data"


def sample_profile(key=None, data=DATA, at=None, variants=None):
    """The profile's bytes (CP932); key replaces the sample's search key when given; at names the
    folder the profile's paths name, by default data's, and variants the folder of the shipped
    tables, by default at's variants/."""
    text = (data / "zanod.ini").read_bytes()
    at = at or data
    variants = variants or at / "variants"
    text = text.replace(b"ItaijiPath=data/itaiji.txt", b"ItaijiPath=" + str(variants / "narrow.txt").encode())
    lines = [line for line in text.split(b"\r\n") if line]
    if key is not None:
        lines = [line for line in lines if not line.startswith(b"SearchString=")]
        lines.append(b"SearchString=" + key.encode("cp932"))
    lines += [b"SearchPath=" + str(at).encode(), b"FilePattern=sample.db"]
    return b"\r\n".join(lines) + b"\r\n"


if __name__ == "__main__":
    arguments = sys.argv[1:]
    at = variants = None
    if arguments[:1] == ["--data"]:
        at, arguments = pathlib.PurePosixPath(arguments[1]), arguments[2:]
    if arguments[:1] == ["--variants"]:
        variants, arguments = pathlib.PurePosixPath(arguments[1]), arguments[2:]
    out = pathlib.Path(arguments[0])
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(sample_profile(arguments[1] if len(arguments) > 1 else None, at=at, variants=variants))
