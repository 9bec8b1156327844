#!/usr/bin/env python3
"""Writes the seed inputs of fuzz_chartscale, each named for what it holds.

    fuzz/chartscale_corpus.py [folder]    (fuzz/corpus/fuzz_chartscale by default)

The target reads its input through LLVM's FuzzedDataProvider: the doubles
eight bytes at a time from the front, every whole number from the back, its
most significant byte last. An input is written in the order the target reads
it: the model's size and tick counts, its cells row by row, then the two
further axes.
"""

import os
import struct
import sys

LARGEST = sys.float_info.max
STEPS = [1.0, 0.1, 0.3, 0.05, 0.7, 0.25, 10.0]
SPECIAL = ["nan", "inf", "-inf", "largest", "-largest", "least", "1e12", "2^53+1", "zero"]


class Input:
    def __init__(self):
        self.front = bytearray()
        self.back = bytearray()  # in the order read, from the end backwards

    def double(self, value):
        self.front += struct.pack("<d", value)

    def whole(self, value, low, size):
        """A whole number the target reads as `size` bytes from `low` up."""
        offset = value - low
        for shift in reversed(range(size)):
            self.back.append((offset >> (8 * shift)) & 0xFF)

    def bytes(self):
        return bytes(self.front) + bytes(reversed(self.back))


def cell(data, kind, value=None):
    kinds = ["double", "special", "int", "date", "time", "datetime", "eighths", "invalid"]
    data.whole(kinds.index(kind), 0, 1)
    if kind == "double":
        data.double(value)
    elif kind == "special":
        data.whole(SPECIAL.index(value), 0, 1)
    elif kind in ("int", "datetime"):
        data.whole(value, -(2**31), 4)
    elif kind == "date":
        data.whole(value, -(2**15), 2)
    elif kind == "time":
        data.whole(value, 0, 4)
    elif kind == "eighths":
        data.whole(value, -128, 1)


def write(ticks, rows, axis=(1.0, 0, 0.0, 0.0), any_axis=(0.0, 0, 0.0, 0.0)):
    """ticks: the model's X and Y tick counts; rows: its cells, each a tuple of
    (kind, value); axis: (step, ticks, min, max) with the step from the
    target's table or any double; any_axis: the same with any count."""
    data = Input()
    data.whole(len(rows), 1, 1)
    data.whole(len(rows[0]), 1, 1)
    data.whole(ticks[0], 2, 1)
    data.whole(ticks[1], 2, 1)
    for row in rows:
        for kind_value in row:
            cell(data, *kind_value)
    step, count, low, high = axis
    if step in STEPS:
        data.whole(STEPS.index(step), 0, 1)
    else:
        data.whole(len(STEPS), 0, 1)
        data.double(step)
    data.whole(count, 0, 1)
    data.double(low)
    data.double(high)
    step, count, low, high = any_axis
    data.double(step)
    data.whole(count, 0, 4)
    data.double(low)
    data.double(high)
    return data.bytes()


def doubles(*columns):
    return [tuple(("double", value) for value in row) for row in zip(*columns)]


NONE = [(("invalid",),)]

INPUTS = {
    "result_dialog": write(
        (4, 8),
        [(("int", month), ("double", value)) for month, value in
         zip(range(1, 7), [33.293, 31.669, 30.125, 28.656, 27.258, 25.929])]),
    "dates": write((4, 4), [(("date", 15340), ("time", 3723004)),
                            (("date", 15492), ("time", 7723004))]),
    "datetimes": write((5, 5), [(("datetime", 1340366400), ("invalid",)),
                                (("datetime", -1000), ("eighths", 8))]),
    "large": write((2, 2), doubles([1e12, 1e12 + 1], [1e12, 1e12 + 1])),
    "negative": write((4, 4), doubles([-6.0, -1.0], [-6.5, -1.0])),
    "special": write((3, 3), [(("special", "nan"), ("special", "inf")),
                              (("special", "-inf"), ("special", "largest")),
                              (("special", "least"), ("special", "2^53+1"))]),
    "level_passes_below_zero": write(
        (2, 2), NONE, (0.001, 1, -1822.7359234637904, -1726.203085972667)),
    "level_passes_from_zero": write((2, 2), NONE, (0.001, 6, 0.0, 32673.568)),
    "step_0.05_long_widening": write((2, 2), NONE, (0.05, 9, -35443.87, 1355034.56)),
    "step_0.3": write((2, 2), NONE, (0.3, 4, 11763.0, 102353.6)),
    "tiny_step": write((2, 2), NONE, (1e-07, 37, 126047087166799.58, 126047087172131.84)),
    "multiple_on_min": write((2, 2), NONE, (0.1, 20, 4882.5568, 4882.557)),
    "one_interval_fine_step": write((2, 2), NONE, (1e-07, 1, 311934.9772, 311935.1485)),
    "next_to_largest": write(
        (2, 2), NONE, (1.0, 3, 1.013363511011672e308, LARGEST),
        (1.0, 17, 1.6664668854117525e308, LARGEST)),
    "billions_of_intervals": write((2, 2), NONE, any_axis=(1.0, 4000000000, 0.0, 10.0)),
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "corpus", "fuzz_chartscale")
    os.makedirs(folder, exist_ok=True)
    for name, data in INPUTS.items():
        with open(os.path.join(folder, name), "wb") as file:
            file.write(data)


if __name__ == "__main__":
    main()
