#!/usr/bin/env python3
"""zanod-cli.exe under Wine, taking its arguments as the shared cases give them: CP932 bytes.

    ZANOD_WINDOWS_CLI=build-windows/zanod-cli.exe ZANOD_WINE_PREFIX=... zanod_cli_wine.py ARGS...

Windows hands a program its arguments as characters, and Wine makes them from the bytes of the
Unix arguments by the Unix locale's character set. Each argument is given in UTF-8 under a UTF-8
locale, so that the program (with --encoding cp932) gets back the very CP932 bytes. An argument
that is not CP932 has no characters to give, and is refused here (exit status 2)."""

import os
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent


def main():
    arguments = []
    for argument in sys.argv[1:]:
        raw = os.fsencode(argument)
        try:
            arguments.append(raw.decode("cp932"))
        except UnicodeDecodeError:
            sys.stderr.write("zanod_cli_wine: an argument that is not CP932 cannot be given to Windows: %r\n" % raw)
            return 2
    # Wine takes the Unix names of files and arguments in the locale's character set: UTF-8.
    env = dict(os.environ, LANG="ja_JP.UTF-8", LC_ALL="ja_JP.UTF-8")
    program = [str(ROOT / "scripts" / "wine-run.sh"), os.environ["ZANOD_WINE_PREFIX"], os.environ["ZANOD_WINDOWS_CLI"]]
    os.execve(program[0], program + arguments, env)


if __name__ == "__main__":
    sys.exit(main())
