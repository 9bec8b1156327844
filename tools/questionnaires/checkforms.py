#!/usr/bin/env python3
"""Checks that the committed questionnaire forms are what the generators
write: runs both into a temporary folder and compares each form byte for byte
with its committed copy. Run by CTest; prints what differs and exits 1 when a
form was edited by hand or a generator was changed without running it.
"""

import difflib
import subprocess
import sys
import tempfile
from pathlib import Path

from designerform import FORMS

GENERATORS = {
    "multiscaleforms.py": ["dialog.ui", "dialog_mps.ui"],
    "singlescaleforms.py": ["dialog_bod.ui", "dialog_kelu.ui"],
}


def main():
    here = Path(__file__).resolve().parent
    stale = []
    with tempfile.TemporaryDirectory() as out:
        for generator, forms in GENERATORS.items():
            subprocess.run([sys.executable, "-B", str(here / generator), out], check=True)
            for form in forms:
                written = (Path(out) / form).read_bytes()
                committed = (FORMS / form).read_bytes()
                if written != committed:
                    stale.append(form)
                    sys.stdout.writelines(difflib.unified_diff(
                        committed.decode("utf-8").splitlines(True),
                        written.decode("utf-8").splitlines(True),
                        "committed/" + form, generator + "/" + form))
    if stale:
        sys.exit("not what the generators write: %s" % ", ".join(stale))
    print("the four forms are what the generators write")


if __name__ == "__main__":
    main()
