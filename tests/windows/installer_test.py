#!/usr/bin/env python3
"""The Windows installer under Wine and Xvfb, as CI runs it: installs silently (/S /ASSOCIATE)
into Program Files, with its Start-menu entries, its entry among the system's programs and the
association of .db; starts the installed program for the window smoke test (window_smoke_test.py,
its screenshot in the artifacts folder); then uninstalls silently and checks that nothing is left
of it in the prefix but the user's profile, which stays as it was.

    xvfb-run -a python3 installer_test.py --setup build-windows/zanod-setup-1.0.0.exe --version 1.0.0
                                          --data data --prefix WINEPREFIX [--artifacts DIR]"""

import argparse
import os
import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import window_smoke_test  # noqa: E402
from window_smoke_test import WINE_RUN, wait_for  # noqa: E402

UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\zanod"
DB_KEY = r"HKLM\Software\Classes\.db"
UNINSTALLER = r"C:\Program Files\zanod\uninstall.exe"
# What Wine itself changes while programs run, which no installer leaves.
WINE_OWN = ("windows", "users/Public/Temp")
PROFILE_TEXT = b"[Zanod]\r\nSearchString=\x8a\x77\r\n"


class Prefix:
    def __init__(self, path):
        self.path = pathlib.Path(path).resolve()
        self.env = dict(os.environ, LANG="ja_JP.UTF-8", LC_ALL="ja_JP.UTF-8")

    def run(self, *command, check=True):
        return subprocess.run([str(WINE_RUN), str(self.path), *command], env=self.env, capture_output=True,
                              check=check)

    def registry_value(self, key, name=None):
        """The value's text, or None when there is no such key or value."""
        done = self.run("reg", "query", key, *(("/v", name) if name else ("/ve",)), check=False)
        lines = [line.split(None, 2) for line in done.stdout.decode("utf-8", "replace").splitlines()]
        found = [parts[2] for parts in lines if len(parts) == 3 and parts[1].startswith("REG_")]
        return found[0].strip() if done.returncode == 0 and found else None

    def files(self):
        """Every file and folder of drive C: but Wine's own and the users' temporary folders."""
        drive = self.path / "drive_c"
        found = set()
        for path in drive.rglob("*"):
            relative = path.relative_to(drive).as_posix()
            if relative.startswith(WINE_OWN) or "/Temp" in relative or "/AppData/Local/Temp" in relative:
                continue
            found.add(relative)
        return found

    def roaming(self):
        users = [u for u in (self.path / "drive_c" / "users").iterdir() if u.name != "Public"]
        return users[0] / "AppData" / "Roaming"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--setup", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--prefix", required=True)
    parser.add_argument("--artifacts")
    args = parser.parse_args()
    prefix = Prefix(args.prefix)
    prefix.run("cmd", "/c", "exit")
    assert prefix.registry_value(UNINSTALL_KEY, "DisplayName") is None, "zanod is installed already"
    before = prefix.files()

    prefix.run(str(pathlib.Path(args.setup).resolve()), "/S", "/ASSOCIATE")
    folder = prefix.path / "drive_c" / "Program Files" / "zanod"
    for name in ("zanod.exe", "zanod-cli.exe", "README.txt", "sample.db", "itaiji.txt", "zanod.ini",
                 "uninstall.exe"):
        assert (folder / name).is_file(), f"not installed: {name}"
    if (pathlib.Path(args.data) / "variants").is_dir():
        assert (folder / "variants").is_dir(), "the variant tables are not installed beside the programs"
    readme = (folder / "README.txt").read_bytes()
    assert readme.startswith(b"\xef\xbb\xbf") and "検索KWIC".encode() in readme and b"\r\n" in readme, readme[:80]
    menu = prefix.path / "drive_c" / "ProgramData" / "Microsoft" / "Windows" / "Start Menu" / "Programs" / "zanod"
    assert (menu / "zanod.lnk").is_file(), sorted(p.name for p in menu.parent.iterdir())
    assert prefix.registry_value(UNINSTALL_KEY, "DisplayVersion") == args.version
    assert prefix.registry_value(UNINSTALL_KEY, "UninstallString") == f'"{UNINSTALLER}"'
    assert prefix.registry_value(DB_KEY) == "zanod.Database", prefix.registry_value(DB_KEY)

    smoke = window_smoke_test.Run(argparse.Namespace(program=str(folder / "zanod.exe"), data=args.data,
                                                     prefix=str(prefix.path), artifacts=args.artifacts))
    smoke.main()

    # The user's profile, as the program leaves it at exit; the uninstaller keeps it.
    profile = prefix.roaming() / "zanod" / "zanod.ini"
    profile.parent.mkdir(parents=True, exist_ok=True)
    profile.write_bytes(PROFILE_TEXT)
    kept = {profile.parent.relative_to(prefix.path / "drive_c").as_posix(),
            profile.relative_to(prefix.path / "drive_c").as_posix()}

    # The uninstaller runs on as a copy of itself in the temporary folder, and ends by removing
    # its entry among the system's programs.
    prefix.run(UNINSTALLER, "/S")
    wait_for(lambda: prefix.registry_value(UNINSTALL_KEY, "DisplayName") is None, "the uninstall")
    wait_for(lambda: not folder.exists(), "the program's folder to go")
    left = prefix.files() - before - kept
    assert not left, f"left after the uninstall: {sorted(left)}"
    assert profile.read_bytes() == PROFILE_TEXT, "the user's profile changed"
    assert prefix.registry_value(DB_KEY) is None, "the association of .db is left"
    # The prefix as it was, for the next run.
    profile.unlink()
    profile.parent.rmdir()
    subprocess.run(["wineserver", "-k"], env=dict(prefix.env, WINEPREFIX=str(prefix.path)), check=False)
    print("installer test: passed")


if __name__ == "__main__":
    main()
