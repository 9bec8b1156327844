#!/usr/bin/env python3
"""Writes the Designer forms of voran's body-image and alexithymia questionnaires.

The two forms are long lists of near-identical rows with a few irregular
object names, so they are generated from the tables below and the item texts
that voran/questionnaires/questionitems.h keeps for all four questionnaires.
The .ui files that this writes are committed and are what uic compiles; run
this again after changing a table or one of those texts:

    tools/questionnaires/singlescaleforms.py [output folder]
"""

import re
import xml.etree.ElementTree as ET

from designerform import (FORMS, MAX, header_html, hspacer, item, layout, margins, prop, run,
                          size_policy, size_range, ui_file, value_prop, widget)

# A string literal, or the comma that ends an item.
TOKEN = re.compile(r'"((?:[^"\\]|\\.)*)"|,')


def question_items(name):
    """The texts of the list QuestionItems::name in questionitems.h: each item
    is one or more adjacent string literals, ended by a comma."""
    header = (FORMS / "questionitems.h").read_text(encoding="utf-8")
    body = re.search(r"\b%s\[\] = \{(.*?)\};" % name, header, re.S).group(1)
    items, text = [], None
    for token in TOKEN.finditer(body):
        if token.group(0) == ",":
            items.append(text)
            text = None
        else:
            text = (text or "") + re.sub(r"\\(.)", r"\1", token.group(1))
    return items


BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GREY = (127, 127, 127)
MID = (170, 170, 170)
TIP = (255, 255, 220)
LIGHT_BLUE = (129, 228, 255)

# role, Active and Inactive colour, Disabled colour
HEADER_PALETTE = [("Base", WHITE, LIGHT_BLUE), ("Window", LIGHT_BLUE, LIGHT_BLUE)]
WHITE_TWO_ROLES = [("Base", WHITE, WHITE), ("Window", WHITE, WHITE)]
WHITE_FULL = [
    ("WindowText", BLACK, GREY),
    ("Button", WHITE, WHITE),
    ("Light", WHITE, WHITE),
    ("Midlight", WHITE, WHITE),
    ("Dark", GREY, GREY),
    ("Mid", MID, MID),
    ("Text", BLACK, GREY),
    ("BrightText", WHITE, WHITE),
    ("ButtonText", BLACK, GREY),
    ("Base", WHITE, WHITE),
    ("Window", WHITE, WHITE),
    ("Shadow", BLACK, BLACK),
    ("AlternateBase", WHITE, WHITE),
    ("ToolTipBase", TIP, TIP),
    ("ToolTipText", BLACK, BLACK),
]


def row_palette(row):
    if row % 2:
        return None
    return WHITE_TWO_ROLES if row <= 4 else WHITE_FULL


# --- what both forms are made of --------------------------------------------


def palette(roles):
    pal = ET.Element("palette")
    for group in ("active", "inactive", "disabled"):
        g = ET.SubElement(pal, group)
        for role, normal, disabled in roles:
            c = ET.SubElement(g, "colorrole", role=role)
            b = ET.SubElement(c, "brush", brushstyle="SolidPattern")
            col = ET.SubElement(b, "color", alpha="255")
            for tag, v in zip(("red", "green", "blue"), disabled if group == "disabled" else normal):
                ET.SubElement(col, tag).text = str(v)
    return [value_prop("palette", pal), prop("autoFillBackground", "bool", "true")]


def spacing(gap):
    return [] if gap is None else [prop("spacing", "number", gap)]


class Spacers:
    """Hands out the spacer names Designer would give, in the form's order."""

    def __init__(self):
        self.count = 0

    def add(self, width, height, row=None, column=None):
        self.count += 1
        name = "horizontalSpacer" + ("" if self.count == 1 else "_%d" % self.count)
        return item(hspacer(name, width, height, "Expanding"), row, column)


def label(name, text, points, minimum, maximum, frame=None, shadow=None,
          scaled=None, centred=False, wrap=False):
    props = size_range(minimum, maximum) + [prop("font", "font", points)]
    if frame:
        props.append(prop("frameShape", "enum", "QFrame::" + frame))
    if shadow:
        props.append(prop("frameShadow", "enum", "QFrame::" + shadow))
    props.append(prop("text", "string", text))
    if scaled is not None:
        props.append(prop("scaledContents", "bool", "true" if scaled else "false"))
    if centred:
        props.append(prop("alignment", "set", "Qt::AlignCenter"))
    if wrap:
        props.append(prop("wordWrap", "bool", "true"))
    return item(widget("QLabel", name, props))


def header(title, instruction, instruction_pt):
    spans = ('<span style=" font-size:%dpt; font-weight:600; color:#00557f;">Instructions:</span>'
             '<span style=" font-size:%dpt; color:#00557f;">%s</span>'
             % (instruction_pt, instruction_pt, instruction))
    return prop("html", "string", header_html("8.25", title, spans))


def dialog(name, width, height, top):
    return ui_file(__file__, name, widget("QDialog", name, [
        prop("geometry", "rect", (0, 0, width, height)),
        prop("windowTitle", "string", "model VORAN")], [top]))


def item_frame(points, rows_name, rows_margins, rows):
    """The frame inside the scroll area, stacking the rows."""
    props = [size_policy("Expanding", "Expanding")]
    if points:
        props.append(prop("font", "font", points))
    props += [prop("frameShape", "enum", "QFrame::StyledPanel"),
              prop("frameShadow", "enum", "QFrame::Raised")]
    return widget("QFrame", "frame", props, [
        layout("QVBoxLayout", rows_name, spacing(0) + margins(*rows_margins), rows)])


def column_headers(min_height, layout_name, gap, labels):
    """The light-blue row above the items."""
    return item(widget("QGroupBox", "groupBox",
                       [prop("minimumSize", "size", (0, min_height))] + palette(HEADER_PALETTE)
                       + [prop("title", "string")],
                       [layout("QHBoxLayout", layout_name, spacing(gap) + margins(*(gap,) * 4),
                               labels)]))


def button_row(spacers, gap=None, centre=None):
    props = [prop("orientation", "enum", "Qt::Horizontal"),
             prop("standardButtons", "set", "QDialogButtonBox::Cancel|QDialogButtonBox::Ok")]
    if centre is not None:
        props.append(prop("centerButtons", "bool", "false"))
    return item(layout("QGridLayout", "gridLayout_21", spacing(gap),
                       [spacers.add(648, 20, 0, 0),
                        item(widget("QDialogButtonBox", "buttonBox", props), 0, 1)]))


def answer_row(row, options, names, group_minimum, grid_props, number, question,
               spacer_hints, spacers, gap, row_margins):
    layout_name, number_name, grid_name = names
    group_props = []
    if group_minimum:
        group_props.append(prop("minimumSize", "size", group_minimum))
    if row_palette(row):
        group_props += palette(row_palette(row))
    group_props.append(prop("title", "string"))
    boxes = [item(widget("QCheckBox", "checkBox_%d%d" % (row, option),
                         [prop("text", "string"), prop("autoExclusive", "bool", "true")]),
                  0, option - 1)
             for option in range(1, options + 1)]
    parts = [label(number_name, str(row), number[0], number[1], number[2], centred=True),
             label(number_name.replace("l", "", 1), question[0], number[0], question[1],
                   question[2], scaled=question[3], wrap=True),
             spacers.add(*spacer_hints[0]),
             item(layout("QGridLayout", grid_name, grid_props, boxes)),
             spacers.add(*spacer_hints[1])]
    return item(widget("QGroupBox", "groupBox_%d" % row, group_props, [
        layout("QHBoxLayout", layout_name, spacing(gap) + margins(*row_margins), parts)]))


# --- the body-image questionnaire -------------------------------------------

# row layout, number label, irregular in rows 6 to 20
BOD_NAMES = {1: ("horizontalLayout", "ql0"), 6: ("horizontalLayout_7", "ql0_7"),
             7: ("horizontalLayout_12", "ql0_12"), 8: ("horizontalLayout_9", "ql0_9"),
             9: ("horizontalLayout_11", "ql0_11"), 10: ("horizontalLayout_10", "ql0_10"),
             11: ("horizontalLayout_8", "ql0_8"), 12: ("horizontalLayout_17", "ql0_17"),
             13: ("horizontalLayout_14", "ql0_14"), 14: ("horizontalLayout_16", "ql0_16"),
             15: ("horizontalLayout_15", "ql0_15"), 16: ("horizontalLayout_13", "ql0_13"),
             17: ("horizontalLayout_22", "ql0_22"), 18: ("horizontalLayout_19", "ql0_19"),
             19: ("horizontalLayout_21", "ql0_21"), 20: ("horizontalLayout_20", "ql0_20")}
for _r in range(2, 6):
    BOD_NAMES[_r] = ("horizontalLayout_%d" % _r, "ql0_%d" % _r)


def bod_form():
    bod_items = question_items("bodyImage")
    spacers = Spacers()
    heads = [label("label", "\u2116", 11, (26, 24), (26, 24), frame="StyledPanel"),
             label("label_3", "Questions", 11, (426, 24), (MAX, 24), frame="StyledPanel")]
    for name, text, low in (("label_2", "Never", 71), ("label_5", "Occasionally", 86),
                            ("label_7", "Often", 86), ("label_6", "Always", 78)):
        heads.append(label(name, text, 11, (low, 24), (86, 24), frame="StyledPanel",
                           shadow="Plain", scaled=False, centred=True))
    rows = [column_headers(39, "horizontalLayout_18", 0, heads)]
    for row in range(1, 21):
        layout_name, number_name = BOD_NAMES[row]
        hints = ((33, 20), (32, 20)) if row == 1 else ((20, 20), (25, 20))
        rows.append(answer_row(
            row, 4, (layout_name, number_name, "gridLayout_%d" % row), None,
            [prop("sizeConstraint", "enum", "QLayout::SetFixedSize"),
             prop("leftMargin", "number", 0), prop("horizontalSpacing", "number", 73),
             prop("verticalSpacing", "number", 18)],
            (12, (26, 26), (31, 26)),
            (bod_items[row - 1], (477, 26), (MAX, 26), False), hints, spacers,
            0, (0, 0, 0, 0)))

    text = widget("QTextEdit", "textEdit", size_range((0, 73), (MAX, 60)) + [header(
        "How good is your body image?",
        " For each item, please select the option that best reflects your opinion.", 14)])
    contents = widget("QWidget", "scrollAreaWidgetContents",
                      [prop("geometry", "rect", (0, 0, 814, 619))],
                      [layout("QGridLayout", "gridLayout", [], [
                          item(item_frame(None, "verticalLayout_9", (0, 0, 0, 0), rows), 0, 0)])])
    scroll = widget("QScrollArea", "scrollArea", [prop("widgetResizable", "bool", "true")],
                    [contents])
    top = layout("QVBoxLayout", "verticalLayout", [],
                 [item(text), item(scroll), button_row(spacers)])
    return dialog("Dialog_bod", 851, 600, top)


# --- the alexithymia questionnaire ------------------------------------------

# row layout, number label suffix, answer grid
KELU_NAMES = [
    ("horizontalLayout_3", "", "gridLayout_31"), ("horizontalLayout", "_2", "gridLayout_32"),
    ("horizontalLayout_4", "_3", "gridLayout_26"), ("horizontalLayout_5", "_4", "gridLayout"),
    ("horizontalLayout_6", "_5", "gridLayout_2"), ("horizontalLayout_7", "_7", "gridLayout_3"),
    ("horizontalLayout_8", "_12", "gridLayout_5"), ("horizontalLayout_9", "_9", "gridLayout_6"),
    ("horizontalLayout_10", "_11", "gridLayout_7"), ("horizontalLayout_11", "_10", "gridLayout_8"),
    ("horizontalLayout_12", "_8", "gridLayout_9"), ("horizontalLayout_13", "_17", "gridLayout_10"),
    ("horizontalLayout_14", "_14", "gridLayout_11"), ("horizontalLayout_15", "_16", "gridLayout_12"),
    ("horizontalLayout_16", "_15", "gridLayout_13"), ("horizontalLayout_17", "_13", "gridLayout_4"),
    ("horizontalLayout_18", "_22", "gridLayout_15"), ("horizontalLayout_19", "_19", "gridLayout_16"),
    ("horizontalLayout_20", "_21", "gridLayout_17"), ("horizontalLayout_21", "_20", "gridLayout_18"),
    ("horizontalLayout_22", "_23", "gridLayout_19"), ("horizontalLayout_23", "_24", "gridLayout_20"),
    ("horizontalLayout_24", "_25", "gridLayout_22"), ("horizontalLayout_25", "_26", "gridLayout_23"),
    ("horizontalLayout_26", "_27", "gridLayout_24"), ("horizontalLayout_27", "_28", "gridLayout_25"),
]

# group box minimum size and question label limits where a row differs
KELU_GROUP_MIN = {1: (477, 36), 7: (0, 44), 11: (0, 46), 16: (0, 38), 19: (0, 36)}
KELU_QUESTION = {6: ((477, 0), (MAX, MAX)), 7: ((477, 0), (MAX, MAX)),
                 11: ((477, 26), (MAX, 36)), 16: ((477, 0), (MAX, MAX)),
                 19: ((477, 26), (MAX, 36))}


def kelu_spacer_hints(row):
    if row <= 2:
        return (23, 13), (31, 13)
    if row <= 4:
        return (23, 20), (31, 20)
    if row <= 6:
        return (23, 20), (31, 17)
    if row == 7:
        return (20, 20), (31, 35)
    if row == 26:
        return (20, 20), (31, 20)
    return (20, 20), (31, 17)


def kelu_form():
    kelu_items = question_items("alexithymia")
    spacers = Spacers()
    heads = [label("label", "\u2116", 10, (26, 38), (26, 58), frame="StyledPanel",
                   shadow="Plain"),
             label("label_3", "Questions", 10, (420, 38), (MAX, 58), frame="StyledPanel",
                   shadow="Plain")]
    for name, text in (("label_2", "Strongly disagree"), ("label_5", "Moderately disagree"),
                       ("label_7", "Neither disagree or agree"),
                       ("label_6", "Moderately agree"), ("label_8", "Strongly agree")):
        heads.append(label(name, text, 10, (92, 38), (92, 58), frame="StyledPanel",
                           shadow="Plain", centred=True, wrap=True))
    rows = [column_headers(52, "horizontalLayout_2", 2, heads)]
    for row in range(1, 27):
        layout_name, suffix, grid_name = KELU_NAMES[row - 1]
        qmin, qmax = KELU_QUESTION.get(row, ((477, 26), (MAX, 26)))
        rows.append(answer_row(
            row, 5, (layout_name, "ql0" + suffix, grid_name), KELU_GROUP_MIN.get(row),
            [prop("horizontalSpacing", "number", 79), prop("verticalSpacing", "number", 2)],
            (11, (26, 26), (31, 26)),
            (kelu_items[row - 1], qmin, qmax, None), kelu_spacer_hints(row),
            spacers, 2, (2, 2, 2, 2)))

    text = widget("QTextEdit", "textEdit", [size_policy("Expanding", "Fixed")]
                  + size_range((0, 93), (MAX, 93)) + [header(
                      "Toronto Alexithymia Scale (TAS-26)",
                      " Using the five columns on the right, show how far you agree or disagree"
                      " with each statement below. Mark a single answer for every statement. ",
                      12)])
    contents = widget("QWidget", "scrollAreaWidgetContents", [], [
        layout("QVBoxLayout", "verticalLayout_3", spacing(2) + margins(2, 2, 2, 2),
               [item(item_frame(10, "verticalLayout_2", (0, 2, 0, 2), rows))])])
    scroll = widget("QScrollArea", "scrollArea", [
        prop("minimumSize", "size", (976, 550)),
        prop("verticalScrollBarPolicy", "enum", "Qt::ScrollBarAlwaysOn"),
        prop("horizontalScrollBarPolicy", "enum", "Qt::ScrollBarAsNeeded"),
        prop("widgetResizable", "bool", "true")], [contents])
    top = layout("QVBoxLayout", "verticalLayout", spacing(0) + margins(9, 0, 9, 0),
                 [item(text), item(scroll), button_row(spacers, gap=0, centre=False)])
    return dialog("Dialog_kelu", 994, 679, top)


if __name__ == "__main__":
    run(lambda: [("dialog_bod.ui", bod_form()), ("dialog_kelu.ui", kelu_form())])
