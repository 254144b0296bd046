#!/usr/bin/env python3
"""The resources of the Windows programs, read back from the built .exe files with icoutils'
wrestool: the version information carries the project's version, the manifest asks for the common
controls 6, per-monitor DPI awareness and long paths, the icon has every size Windows asks for at
96 to 192 DPI, and zanod.exe carries the toolkit's Japanese catalog and its own.

    resources_test.py --version 1.0.0 build-windows/zanod.exe build-windows/zanod-cli.exe"""

import argparse
import pathlib
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

ARGS = None
ICON_SIZES = {16, 20, 24, 32, 40, 48, 64, 256}
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
ASSEMBLY = "{urn:schemas-microsoft-com:asm.v1}"


def resource(program, *selection):
    return subprocess.run(["wrestool", "-x", "--raw", *selection, program], capture_output=True, check=True).stdout


def version_strings(block, start=0, end=None, found=None):
    """The text values (wType 1) of a VS_VERSIONINFO tree, by key: each node is its length, its
    value's length, its type, its key in UTF-16 ended by a zero, then its value and its children,
    each at a 4-byte boundary."""
    found = {} if found is None else found
    end = len(block) if end is None else end
    while start + 6 <= end:
        length, value_length, kind = struct.unpack_from("<HHH", block, start)
        key_end = block.index(b"\0\0", start + 6)
        key_end += (key_end - start) % 2  # the zero is a whole UTF-16 code
        key = block[start + 6:key_end].decode("utf-16-le")
        value = (key_end + 2 + 3) & ~3
        if kind == 1 and value_length:
            found[key] = block[value:value + 2 * value_length].decode("utf-16-le").rstrip("\0")
            children = value + 2 * value_length
        else:
            children = value + value_length
        version_strings(block, (children + 3) & ~3, start + length, found)
        start = (start + length + 3) & ~3
    return found


class ResourcesTest(unittest.TestCase):
    def test_the_version_information_is_the_project_version(self):
        for program in ARGS.programs:
            strings = version_strings(resource(program, "--type=16"))
            self.assertEqual(strings.get("FileVersion"), ARGS.version, program)
            self.assertEqual(strings.get("ProductVersion"), ARGS.version, program)
            self.assertEqual(strings.get("OriginalFilename"), pathlib.Path(program).name)
            self.assertTrue(strings.get("FileDescription", "").startswith("zanod"), strings)

    def test_the_manifest_asks_for_the_common_controls_dpi_awareness_and_long_paths(self):
        for program in ARGS.programs:
            manifest = ElementTree.fromstring(resource(program, "--type=24"))
            settings = {element.tag: element.text for element in manifest.iter()}
            self.assertEqual(settings[SETTINGS_2016 + "dpiAwareness"].split(",")[0], "PerMonitorV2")
            self.assertEqual(settings[SETTINGS_2005 + "dpiAware"], "true/pm")
            self.assertEqual(settings[SETTINGS_2016 + "longPathAware"], "true")
            controls = [element.attrib for element in manifest.iter(ASSEMBLY + "assemblyIdentity")
                        if element.attrib.get("name") == "Microsoft.Windows.Common-Controls"]
            self.assertEqual([c["version"] for c in controls], ["6.0.0.0"])

    def test_the_program_icon_comes_first_and_has_every_size(self):
        for program in ARGS.programs:
            listing = subprocess.run(["wrestool", "-l", "--type=14", program], capture_output=True, text=True,
                                     check=True).stdout.splitlines()
            self.assertIn("--name='APPLICATION_ICON'", listing[0])
            with tempfile.TemporaryDirectory() as folder:
                icon = pathlib.Path(folder) / "zanod.ico"
                icon.write_bytes(subprocess.run(["wrestool", "-x", "--type=14", "--name=APPLICATION_ICON", program],
                                                capture_output=True, check=True).stdout)
                sizes = subprocess.run(["icotool", "-l", str(icon)], capture_output=True, text=True,
                                       check=True).stdout
            widths = {int(word.split("=")[1]) for word in sizes.split() if word.startswith("--width=")}
            self.assertEqual(widths, ICON_SIZES)

    def test_the_desktop_program_carries_the_japanese_catalogs(self):
        desktop = next(p for p in ARGS.programs if pathlib.Path(p).name == "zanod.exe")
        for name, message, japanese in (("WXSTD-3.2_JA", "Close", "閉じる"), ("ZANOD_JA", "Untitled", "無題")):
            with tempfile.TemporaryDirectory() as folder:
                catalog = pathlib.Path(folder) / "catalog.mo"
                catalog.write_bytes(resource(desktop, "--type=MOFILE", "--name=" + name))
                text = subprocess.run(["msgunfmt", str(catalog)], capture_output=True, text=True, check=True).stdout
            self.assertIn(f'msgid "{message}"\nmsgstr "{japanese}"', text)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--version", required=True)
    parser.add_argument("programs", nargs="+")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest])
