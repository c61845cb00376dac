#!/usr/bin/env python3
"""Tests of scripts/check-layers on small checkouts of their own."""

import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent / "check-layers"

TABLE = """# Architecture

## Layers

| folder | CMake target | holds |
|---|---|---|
| `base` | `base` | the bottom |
| `src/left`, `src/right` | | side by side |
| `src/top` | `top` | the top |

## Main flows
"""


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        (self.root / "scripts").mkdir()
        shutil.copy(SCRIPT, self.root / "scripts" / "check-layers")
        self.write("docs/ARCHITECTURE.md", TABLE)
        subprocess.run(["git", "init", "-q"], cwd=self.root, check=True)

    def write(self, path, text):
        file = self.root / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text, encoding="utf-8")

    def check(self, files):
        for path, text in files.items():
            self.write(path, text)
        subprocess.run(["git", "add", "-A"], cwd=self.root, check=True)
        run = subprocess.run([str(self.root / "scripts" / "check-layers")], cwd=self.root,
                             capture_output=True, text=True)
        return run.returncode, run.stdout

    def test_includes_of_the_layers_below_and_of_the_own_folder_pass(self):
        code, out = self.check({
            "base/a.h": "#pragma once\n",
            "src/left/inner/b.h": '#include "base/a.h"\n',
            "src/left/c.cc": '#include "left/inner/b.h"\n#include <vector>\n',
            "src/top/d_test.cc": '#include "left/c.h"\n#include "right/e.h"\n#include "top/f.h"\n',
            "src/right/e.h": '#include "base/a.h"\n',
            "src/top/f.h": "",
        })
        self.assertEqual((code, out), (0, ""))

    def test_each_include_that_breaks_the_layers_is_named_with_its_line(self):
        cases = [
            ("base/a.cc", '\n#include "top/f.h"\n', "base/a.cc:2:", "above base"),
            ("src/left/b.cc", '#include "right/e.h"\n', "src/left/b.cc:1:", "beside src/left"),
            ("src/right/c_test.cc", '#  include "top/f.h"\n', "src/right/c_test.cc:1:", "above"),
            ("other/g.cc", "", "other/g.cc: its folder is not in the layer table", ""),
        ]
        for path, text, where, what in cases:
            with self.subTest(path=path):
                code, out = self.check({"src/top/f.h": "", "src/right/e.h": "", path: text})
                self.assertEqual(code, 1)
                self.assertIn(where, out)
                self.assertIn(what, out)
                (self.root / path).unlink()

    def test_a_table_without_a_folder_column_is_an_error(self):
        self.write("docs/ARCHITECTURE.md", "## Layers\n\n| layer | holds |\n|---|---|\n")
        code, _ = self.check({"base/a.h": ""})
        self.assertNotEqual(code, 0)


if __name__ == "__main__":
    unittest.main()
