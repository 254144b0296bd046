#!/usr/bin/env python3
"""Runs the shared expected-output cases of the given kinds through zanod-cli.

usage: run_cases.py --shared DIR --cli PATH --kinds KWIC[,GREP,...] [--windows]

Copies the cases of those kinds into a temporary folder and runs the shared check.py on it.
A case whose input folder is empty arrives without it (version control keeps no empty
folders), so an empty one is made for it. Symbolic links are copied as links (a dangling one
included); where they arrived as small files holding their targets, the ones listed in
SYMBOLIC_LINKS are made links again. With --windows the cases are given as a Windows user gives
them (tests/windows/windows_cases.py).
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

SYMBOLIC_LINKS = {
    "grep-command-19-symbolic-links": ["l.txt", "m.txt", "n.txt"],
}


def restore_links(folder, names):
    for name in names:
        link = os.path.join(folder, "in", name)
        if os.path.islink(link):
            continue
        with open(link, encoding="utf-8") as f:
            target = f.read()
        os.remove(link)
        os.symlink(target, link)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--shared", required=True)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--kinds", required=True)
    parser.add_argument("--windows", action="store_true")
    args = parser.parse_args()
    if args.windows:
        sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "windows"))
        from windows_cases import adapt_case
    kinds = set(args.kinds.split(","))
    cases = os.path.join(args.shared, "cases")
    with tempfile.TemporaryDirectory() as tmp:
        for name in sorted(os.listdir(cases)):
            case_file = os.path.join(cases, name, "case.json")
            if not os.path.isfile(case_file):
                continue
            with open(case_file, encoding="utf-8") as f:
                if json.load(f)["kind"] not in kinds:
                    continue
            target = os.path.join(tmp, name)
            shutil.copytree(os.path.join(cases, name), target, symlinks=True)
            # The shared copies are read-only; the runner's own folders must not be.
            os.chmod(target, 0o755)
            for root, dirs, files in os.walk(target):
                for entry in dirs:
                    os.chmod(os.path.join(root, entry), 0o755)
                for entry in files:
                    path = os.path.join(root, entry)
                    # A link's mode is its target's: the shared file, or nothing at all.
                    if not os.path.islink(path):
                        os.chmod(path, 0o644)
            os.makedirs(os.path.join(target, "in"), exist_ok=True)
            restore_links(target, SYMBOLIC_LINKS.get(name, []))
            if args.windows and not adapt_case(target):
                shutil.rmtree(target)
        check = os.path.join(cases, "check.py")
        return subprocess.call([sys.executable, check, "--cli", args.cli, "--cases", tmp])


if __name__ == "__main__":
    sys.exit(main())
