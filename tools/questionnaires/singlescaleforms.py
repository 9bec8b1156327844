#!/usr/bin/env python3
"""Writes the Designer forms of voran's body-image and alexithymia questionnaires.

The two forms are long lists of near-identical rows with a few irregular
object names, so they are generated from the tables below. The .ui files
that this writes are committed and are what uic compiles; run this again
after changing a table:

    python3 tools/questionnaires/singlescaleforms.py
"""

import os
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "voran", "questionnaires")

MAX = 16777215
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


# --- small DOM helpers -------------------------------------------------------


def prop(el, name, kind, value=None, stdset=True):
    p = ET.SubElement(el, "property", name=name)
    if not stdset:
        p.set("stdset", "0")
    v = ET.SubElement(p, kind)
    if value is not None:
        v.text = str(value)
    return v


def size_prop(el, name, w, h, stdset=True):
    s = prop(el, name, "size", stdset=stdset)
    ET.SubElement(s, "width").text = str(w)
    ET.SubElement(s, "height").text = str(h)


def limits(el, minimum, maximum):
    # minimum first: uic sets them in file order, and where the minimum is
    # larger it has to win
    if minimum:
        size_prop(el, "minimumSize", *minimum)
    if maximum:
        size_prop(el, "maximumSize", *maximum)


def rect_prop(el, x, y, w, h):
    r = prop(el, "geometry", "rect")
    for tag, v in (("x", x), ("y", y), ("width", w), ("height", h)):
        ET.SubElement(r, tag).text = str(v)


def font_prop(el, points):
    f = prop(el, "font", "font")
    ET.SubElement(f, "pointsize").text = str(points)


def palette_prop(el, roles):
    pal = prop(el, "palette", "palette")
    for group in ("active", "inactive", "disabled"):
        g = ET.SubElement(pal, group)
        for role, normal, disabled in roles:
            c = ET.SubElement(g, "colorrole", role=role)
            b = ET.SubElement(c, "brush", brushstyle="SolidPattern")
            col = ET.SubElement(b, "color", alpha="255")
            for tag, v in zip(("red", "green", "blue"), disabled if group == "disabled" else normal):
                ET.SubElement(col, tag).text = str(v)


def size_policy(el, h, v):
    p = prop(el, "sizePolicy", "sizepolicy")
    p.set("hsizetype", h)
    p.set("vsizetype", v)
    ET.SubElement(p, "horstretch").text = "0"
    ET.SubElement(p, "verstretch").text = "0"


def item(layout, row=None, column=None):
    it = ET.SubElement(layout, "item")
    if row is not None:
        it.set("row", str(row))
        it.set("column", str(column))
    return it


def widget(parent, cls, name):
    return ET.SubElement(parent, "widget", {"class": cls, "name": name})


def layout(parent, cls, name, spacing=None, margins=None, **grid):
    lay = ET.SubElement(parent, "layout", {"class": cls, "name": name})
    for key, value in grid.items():
        if key == "sizeConstraint":
            prop(lay, key, "enum", "QLayout::" + value)
        else:
            prop(lay, key, "number", value)
    if spacing is not None:
        prop(lay, "spacing", "number", spacing)
    if margins is not None:
        for side, m in zip(("left", "top", "right", "bottom"), margins):
            if m is not None:
                prop(lay, side + "Margin", "number", m)
    return lay


class Spacers:
    """Hands out the spacer names Designer would give."""

    def __init__(self):
        self.count = 0

    def add(self, lay, w, h, row=None, column=None):
        self.count += 1
        name = "horizontalSpacer" + ("" if self.count == 1 else "_%d" % self.count)
        sp = ET.SubElement(item(lay, row, column), "spacer", name=name)
        prop(sp, "orientation", "enum", "Qt::Horizontal")
        prop(sp, "sizeType", "enum", "QSizePolicy::Expanding")
        size_prop(sp, "sizeHint", w, h, stdset=False)


def label(lay, name, text, points, minimum, maximum, frame=None, shadow=None,
          scaled=None, centred=False, wrap=False):
    lab = widget(item(lay), "QLabel", name)
    limits(lab, minimum, maximum)
    font_prop(lab, points)
    if frame:
        prop(lab, "frameShape", "enum", "QFrame::" + frame)
    if shadow:
        prop(lab, "frameShadow", "enum", "QFrame::" + shadow)
    prop(lab, "text", "string", text)
    if scaled is not None:
        prop(lab, "scaledContents", "bool", "true" if scaled else "false")
    if centred:
        prop(lab, "alignment", "set", "Qt::AlignCenter")
    if wrap:
        prop(lab, "wordWrap", "bool", "true")
    return lab


def header_html(title, instruction, instruction_pt):
    par = ('<p align="center" style=" margin-top:0px; margin-bottom:0px; margin-left:0px;'
           ' margin-right:0px; -qt-block-indent:0; text-indent:0px;">')
    return (
        '<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" '
        '"http://www.w3.org/TR/REC-html40/strict.dtd">\n'
        '<html><head><meta name="qrichtext" content="1" /><style type="text/css">\n'
        'p, li { white-space: pre-wrap; }\n'
        "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt;"
        ' font-weight:400; font-style:normal;">\n'
        + par + '<span style=" font-size:18pt; font-weight:600; color:#00557f;">'
        + title + "</span></p>\n"
        + par + '<span style=" font-size:%dpt; font-weight:600; color:#00557f;">'
        "Instructions:</span>" % instruction_pt
        + '<span style=" font-size:%dpt; color:#00557f;">' % instruction_pt
        + instruction + "</span></p></body></html>"
    )


def dialog(name, width, height):
    ui = ET.Element("ui", version="4.0")
    ET.SubElement(ui, "class").text = name
    top = widget(ui, "QDialog", name)
    rect_prop(top, 0, 0, width, height)
    prop(top, "windowTitle", "string", "model VORAN")
    return ui, top


def finish(ui, name, path):
    ET.SubElement(ui, "resources")
    conns = ET.SubElement(ui, "connections")
    for signal, slot in (("accepted()", "accept()"), ("rejected()", "reject()")):
        c = ET.SubElement(conns, "connection")
        ET.SubElement(c, "sender").text = "buttonBox"
        ET.SubElement(c, "signal").text = signal
        ET.SubElement(c, "receiver").text = name
        ET.SubElement(c, "slot").text = slot
    ET.indent(ui, space=" ")
    with open(path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="UTF-8"?>\n')
        f.write(ET.tostring(ui, encoding="utf-8", xml_declaration=False))
        f.write(b"\n")


def item_frame(parent_item, points, rows_name, rows_margins):
    """The frame inside the scroll area and the layout that stacks its rows."""
    frame = widget(parent_item, "QFrame", "frame")
    size_policy(frame, "Expanding", "Expanding")
    if points:
        font_prop(frame, points)
    prop(frame, "frameShape", "enum", "QFrame::StyledPanel")
    prop(frame, "frameShadow", "enum", "QFrame::Raised")
    return layout(frame, "QVBoxLayout", rows_name, spacing=0, margins=rows_margins)


def column_headers(rows, min_height, layout_name, gap):
    """The light-blue row above the items; returns the layout for its labels."""
    head = widget(item(rows), "QGroupBox", "groupBox")
    size_prop(head, "minimumSize", 0, min_height)
    palette_prop(head, HEADER_PALETTE)
    prop(head, "autoFillBackground", "bool", "true")
    prop(head, "title", "string")
    return layout(head, "QHBoxLayout", layout_name, spacing=gap, margins=(gap,) * 4)


def button_row(parent_layout, spacers, spacing=None, centre=None):
    grid = layout(item(parent_layout), "QGridLayout", "gridLayout_21", spacing=spacing)
    spacers.add(grid, 648, 20, 0, 0)
    box = widget(item(grid, 0, 1), "QDialogButtonBox", "buttonBox")
    prop(box, "orientation", "enum", "Qt::Horizontal")
    prop(box, "standardButtons", "set", "QDialogButtonBox::Cancel|QDialogButtonBox::Ok")
    if centre is not None:
        prop(box, "centerButtons", "bool", "false")


def answer_row(frame_layout, row, options, names, gb_extra, grid_props, palette,
               number, question, spacer_hints, spacers, spacing, margins):
    layout_name, number_name, grid_name = names
    gb = widget(item(frame_layout), "QGroupBox", "groupBox_%d" % row)
    if gb_extra:
        size_prop(gb, "minimumSize", *gb_extra)
    if palette:
        palette_prop(gb, palette)
        prop(gb, "autoFillBackground", "bool", "true")
    prop(gb, "title", "string")
    row_layout = layout(gb, "QHBoxLayout", layout_name, spacing=spacing, margins=margins)
    label(row_layout, number_name, str(row), number[0], number[1], number[2], centred=True)
    label(row_layout, number_name.replace("l", "", 1), question[0], number[0], question[1],
          question[2], scaled=question[3], wrap=True)
    spacers.add(row_layout, *spacer_hints[0])
    grid = layout(item(row_layout), "QGridLayout", grid_name, **grid_props)
    for option in range(1, options + 1):
        box = widget(item(grid, 0, option - 1), "QCheckBox", "checkBox_%d%d" % (row, option))
        prop(box, "text", "string")
        prop(box, "autoExclusive", "bool", "true")
    spacers.add(row_layout, *spacer_hints[1])


# --- the body-image questionnaire -------------------------------------------

BOD_ITEMS = [
    "At social gatherings where I know few people",
    "When I try on clothes in a shop changing room",
    "When somebody points a camera at me",
    "When I pass a mirror in a public place",
    "While undressing in a shared changing room",
    "When I step onto the bathroom scales",
    "When a friend remarks on what I am eating",
    "On a crowded beach in summer",
    "When I stand next to someone slimmer than me",
    "When my trousers feel tight around the waist",
    "While dancing where other people can see me",
    "When I meet a new colleague for the first time",
    "During a medical check-up",
    "When I leaf through a fashion magazine",
    "When my partner sees me without clothes",
    "While working out in a busy gym",
    "When I eat a large meal in front of others",
    "When someone puts an arm around my waist",
    "When I look through old photographs of myself",
    "When I dress up for a special occasion",
]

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


def write_bod():
    ui, top = dialog("Dialog_bod", 851, 600)
    spacers = Spacers()
    vbox = layout(top, "QVBoxLayout", "verticalLayout")

    text = widget(item(vbox), "QTextEdit", "textEdit")
    limits(text, (0, 73), (MAX, 60))
    prop(text, "html", "string", header_html(
        "How good is your body image?",
        " For each item, please select the option that best reflects your opinion.", 14))

    scroll = widget(item(vbox), "QScrollArea", "scrollArea")
    prop(scroll, "widgetResizable", "bool", "true")
    contents = widget(scroll, "QWidget", "scrollAreaWidgetContents")
    rect_prop(contents, 0, 0, 814, 619)
    grid = layout(contents, "QGridLayout", "gridLayout")
    rows = item_frame(item(grid, 0, 0), None, "verticalLayout_9", (0, 0, 0, 0))
    head_layout = column_headers(rows, 39, "horizontalLayout_18", 0)
    label(head_layout, "label", "\u2116", 11, (26, 24), (26, 24), frame="StyledPanel")
    label(head_layout, "label_3", "Questions", 11, (426, 24), (MAX, 24), frame="StyledPanel")
    for name, text_, low in (("label_2", "Never", 71), ("label_5", "Occasionally", 86),
                             ("label_7", "Often", 86), ("label_6", "Always", 78)):
        label(head_layout, name, text_, 11, (low, 24), (86, 24), frame="StyledPanel",
              shadow="Plain", scaled=False, centred=True)

    for row in range(1, 21):
        layout_name, number_name = BOD_NAMES[row]
        hints = ((33, 20), (32, 20)) if row == 1 else ((20, 20), (25, 20))
        answer_row(rows, row, 4, (layout_name, number_name, "gridLayout_%d" % row), None,
                   {"sizeConstraint": "SetFixedSize", "leftMargin": 0,
                    "horizontalSpacing": 73, "verticalSpacing": 18},
                   row_palette(row), (12, (26, 26), (31, 26)),
                   (BOD_ITEMS[row - 1], (477, 26), (MAX, 26), False), hints, spacers,
                   0, (0, 0, 0, 0))

    button_row(vbox, spacers)
    finish(ui, "Dialog_bod", os.path.join(OUT, "dialog_bod.ui"))


# --- the alexithymia questionnaire ------------------------------------------

KELU_ITEMS = [
    "When I cry I always know why",
    "A mood can stay with me all day before I realise what it is",
    "I stumble over my words whenever I try to say how I feel",
    "I tend to mistake nervousness for hunger or tiredness",
    "I can tell a friend plainly what I am feeling at the moment",
    "I notice straight away when my mood shifts",
    "A racing heart leaves me guessing which emotion set it off",
    "Talk about emotions makes me want to change the subject",
    "After a quarrel I can say exactly what upset me",
    "Friends must guess my feelings because I show so little",
    "I know which events lift my spirits and which bring me down",
    "I have a wide range of words for my emotions",
    "I treat my emotions as a useful source of information",
    "Strong emotions feel to me like one big blur",
    "I can explain to myself why I reacted to someone as I did",
    "If someone asks what is bothering me, I cannot put it into words",
    "Tension shows in my body before I feel it as an emotion",
    "Many of my emotions seem to come from nowhere",
    "Writing down how I feel would be a real struggle for me",
    "I would rather keep busy than look at what I am feeling",
    "I can tell the difference between being tired and being sad",
    "Other people often spot my mood before I do",
    "Asked how I feel, all I can ever say is that I am fine",
    "Putting my emotions into words comes naturally to me",
    "I rarely stop to ask myself how I feel",
    "My own reactions often surprise and confuse me",
]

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


def write_kelu():
    ui, top = dialog("Dialog_kelu", 994, 679)
    spacers = Spacers()
    vbox = layout(top, "QVBoxLayout", "verticalLayout", spacing=0, margins=(9, 0, 9, 0))

    text = widget(item(vbox), "QTextEdit", "textEdit")
    size_policy(text, "Expanding", "Fixed")
    limits(text, (0, 93), (MAX, 93))
    prop(text, "html", "string", header_html(
        "Toronto Alexithymia Scale (TAS-26)",
        " Using the five columns on the right, show how far you agree or disagree with each"
        " statement below. Mark a single answer for every statement. ", 12))

    scroll = widget(item(vbox), "QScrollArea", "scrollArea")
    size_prop(scroll, "minimumSize", 976, 550)
    prop(scroll, "verticalScrollBarPolicy", "enum", "Qt::ScrollBarAlwaysOn")
    prop(scroll, "horizontalScrollBarPolicy", "enum", "Qt::ScrollBarAsNeeded")
    prop(scroll, "widgetResizable", "bool", "true")
    contents = widget(scroll, "QWidget", "scrollAreaWidgetContents")
    column = layout(contents, "QVBoxLayout", "verticalLayout_3", spacing=2, margins=(2, 2, 2, 2))
    rows = item_frame(item(column), 10, "verticalLayout_2", (0, 2, 0, 2))
    head_layout = column_headers(rows, 52, "horizontalLayout_2", 2)
    label(head_layout, "label", "\u2116", 10, (26, 38), (26, 58), frame="StyledPanel",
          shadow="Plain")
    label(head_layout, "label_3", "Questions", 10, (420, 38), (MAX, 58), frame="StyledPanel",
          shadow="Plain")
    for name, text_ in (("label_2", "Strongly disagree"), ("label_5", "Moderately disagree"),
                        ("label_7", "Neither disagree or agree"),
                        ("label_6", "Moderately agree"), ("label_8", "Strongly agree")):
        label(head_layout, name, text_, 10, (92, 38), (92, 58), frame="StyledPanel",
              shadow="Plain", centred=True, wrap=True)

    for row in range(1, 27):
        layout_name, suffix, grid_name = KELU_NAMES[row - 1]
        qmin, qmax = KELU_QUESTION.get(row, ((477, 26), (MAX, 26)))
        answer_row(rows, row, 5, (layout_name, "ql0" + suffix, grid_name),
                   KELU_GROUP_MIN.get(row), {"horizontalSpacing": 79, "verticalSpacing": 2},
                   row_palette(row), (11, (26, 26), (31, 26)),
                   (KELU_ITEMS[row - 1], qmin, qmax, None), kelu_spacer_hints(row), spacers,
                   2, (2, 2, 2, 2))

    button_row(vbox, spacers, spacing=0, centre=False)
    finish(ui, "Dialog_kelu", os.path.join(OUT, "dialog_kelu.ui"))


if __name__ == "__main__":
    write_bod()
    write_kelu()
