#!/usr/bin/env python3
"""Writes the forms of the eating-behaviour and perfectionism questionnaires.

Both forms hold thirteen item rows of five answer boxes that differ only in
names and a few sizes, so they are generated here rather than drawn by hand.
The written files are ordinary Designer forms and are committed; run this
again after changing it:

    tools/questionnaires/multiscaleforms.py [output folder]
"""

from designerform import (MAX, header_html, hspacer, item, layout, margins, prop, run,
                          size_range, ui_file, widget)

ROW_CODES = "123456789ABCD"  # answer boxes of rows 10 to 13 carry letters


def label(name, text, props):
    return widget("QLabel", name, list(props) + [prop("text", "string", text)])


def box_grid_name(row):
    return {1: "gridLayout1", 10: "gridLayout_A", 11: "gridLayout_B",
            12: "gridLayout_B_2", 13: "gridLayout_B_3"}.get(row, "gridLayout_%d" % row)


def number_label(row):
    return label("ql%d" % (row - 1), str(row), size_range((26, 24), (31, 24)) + [
        prop("frameShape", "enum", "QFrame::NoFrame"),
        prop("alignment", "set", "Qt::AlignCenter")])


def column_label_props(minimum, maximum):
    return size_range(minimum, maximum) + [prop("font", "font", 11),
                                           prop("frameShape", "enum", "QFrame::StyledPanel")]


def answer_boxes(row, props_for):
    """The five boxes of one row, options 1 to 5 in columns 0 to 4."""
    return [item(widget("QCheckBox", "checkBox_%s%d" % (ROW_CODES[row - 1], option),
                        props_for(option)), 0, option - 1)
            for option in range(1, 6)]


# ---- eating-behaviour questionnaire ----------------------------------------

def dialog_row(row):
    first = row == 1
    tail = {1: [prop("spacing", "number", 0)] + margins(right=4),
            2: [prop("spacing", "number", 0)] + margins(left=0)}.get(
                row, [prop("spacing", "number", 2)])

    def box_props(option):
        props = size_range((73, 0), (73, MAX)) + [prop("text", "string")]
        if option == 1:
            props.append(prop("checked", "bool", "false"))
        return props + [prop("autoExclusive", "bool", "true")]

    number = number_label(row)
    question_props = size_range((400, 42), (400, 42))
    if first:
        question_props.append(prop("font", "font", 12))
    question_props.append(prop("frameShape", "enum", "QFrame::NoFrame"))
    if first:
        question_props.append(prop("scaledContents", "bool", "false"))
    question_props.append(prop("wordWrap", "bool", "true"))
    question = label("q%d" % (row - 1), "Question %d" % row, question_props)
    answers = layout("QGridLayout", box_grid_name(row), tail, answer_boxes(row, box_props))

    if first:
        row_layout = layout("QGridLayout", "gridLayout_31",
                            # A plain "spacing" next to these would win in Designer but
                            # lose in uic; the two alone give 7 across and 0 down in both.
                            [prop("horizontalSpacing", "number", 7),
                             prop("verticalSpacing", "number", 0)] + margins(0, 0, 0, 0),
                            [item(number, 0, 0), item(question, 0, 1), item(answers, 0, 2)])
    else:
        row_layout = layout("QHBoxLayout", "horizontalLayout_%d" % row,
                            [prop("spacing", "number", 2)] + margins(0, 0, 0, 0),
                            [item(number), item(question), item(answers)])
    minimum = (0 if row >= 11 else 920, 46 if first else 48)
    return item(widget("QGroupBox", "groupBox_%d" % (row + 1),
                       [prop("minimumSize", "size", minimum), prop("title", "string")],
                       [row_layout]))


def dialog_form():
    heads = [("label", "№", (26, 24), (31, 24), False),
             ("label_3", "Questions", (400, 24), (400, 24), False),
             ("label_2", "Never", (80, 24), (80, 24), True),
             ("label_5", "Seldom", (80, 24), (80, 24), True),
             ("label_7", "Sometimes", (80, 24), (80, 24), True),
             ("label_6", "Often", (80, 24), (80, 24), True),
             ("label_4", "Very often", (80, 24), (80, 24), True)]
    head_items = []
    for name, text, minimum, maximum, option in heads:
        props = column_label_props(minimum, maximum)
        if option:
            props.append(prop("frameShadow", "enum", "QFrame::Plain"))
        props.append(prop("alignment", "set", "Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter"))
        head_items.append(item(label(name, text, props)))
    header_row = widget("QGroupBox", "groupBox_15",
                        size_range((920, 32), (MAX, 32)) + [prop("title", "string")],
                        [layout("QHBoxLayout", "horizontalLayout",
                                [prop("spacing", "number", 2)] + margins(None, 0, 25, 0),
                                head_items)])

    html = header_html(12, "The Dutch Eating Behaviour Questionnaire (DEBQ)",
                       '<span style=" font-size:14pt; font-weight:600; color:#00557f;">'
                       'Instructions</span><span style=" font-size:14pt; color:#00557f;">: '
                       'for every question, tick the one answer that fits your own view best.'
                       '</span>')
    text_edit = widget("QTextEdit", "textEdit",
                       size_range((0, 60), (MAX, 60)) + [prop("html", "string", html)])
    contents = widget("QWidget", "scrollAreaWidgetContents",
                      [prop("geometry", "rect", (0, 0, 938, 750)),
                       prop("minimumSize", "size", (0, 700))],
                      [layout("QVBoxLayout", "verticalLayout_2",
                              [prop("spacing", "number", 2)] + margins(2, 2, 2, 2),
                              [item(header_row)] + [dialog_row(r) for r in range(1, 14)])])
    scroll = widget("QScrollArea", "scrollArea",
                    [prop("minimumSize", "size", (0, 0)), prop("baseSize", "size", (0, 0)),
                     prop("widgetResizable", "bool", "true")], [contents])
    buttons = widget("QDialogButtonBox", "buttonBox",
                     [prop("enabled", "bool", "true")] + size_range((0, 48), (167, MAX))
                     + [prop("font", "font", 10),
                        prop("orientation", "enum", "Qt::Horizontal"),
                        prop("standardButtons", "set",
                             "QDialogButtonBox::Cancel|QDialogButtonBox::Ok")])
    button_row = layout("QGridLayout", "gridLayout_23", [prop("spacing", "number", 0)],
                        [item(hspacer("horizontalSpacer", 859, 20), 0, 0), item(buttons, 0, 1)])
    top = layout("QVBoxLayout", "verticalLayout",
                 [prop("spacing", "number", 2)] + margins(2, 2, 2, 2),
                 [item(text_edit), item(scroll), item(button_row)])
    return ui_file(__file__, "Dialog", widget("QDialog", "Dialog", [
        prop("geometry", "rect", (0, 0, 953, 639)),
        prop("minimumSize", "size", (920, 600)),
        prop("font", "font", 12),
        prop("windowTitle", "string", "Dialog")], [top]))


# ---- perfectionism questionnaire -------------------------------------------

MPS_ROWS = {  # row: (row layout, row grid)
    1: ("verticalLayout_2", "gridLayout_12"), 2: ("verticalLayout", "gridLayout_13"),
    3: ("verticalLayout_3", "gridLayout_14"), 4: ("gridLayout_25", "gridLayout_15"),
    5: ("verticalLayout_4", "gridLayout_91"), 6: ("verticalLayout_5", "gridLayout_11"),
    7: ("verticalLayout_6", "gridLayout_16"), 8: ("verticalLayout_7", "gridLayout_17"),
    9: ("verticalLayout_9", "gridLayout_18"), 10: ("verticalLayout_10", "gridLayout_20"),
    11: ("verticalLayout_11", "gridLayout_22"), 12: ("verticalLayout_12", "gridLayout_26"),
    13: ("verticalLayout_13", "gridLayout_27"),
}


def mps_row(row):
    row_layout_name, row_grid_name = MPS_ROWS[row]
    spacing = {1: [prop("horizontalSpacing", "number", 6)],
               2: [prop("verticalSpacing", "number", 6)]}.get(row, [])

    def box_props(option):
        return size_range((80, 0), (90, MAX)) + [prop("text", "string"),
                                                 prop("autoExclusive", "bool", "true")]

    number = number_label(row)
    question = label("q%d" % (row - 1), str(row), size_range((400, 36), (MAX, MAX)) + [
        prop("frameShape", "enum", "QFrame::NoFrame"), prop("wordWrap", "bool", "true")])
    boxes = layout("QGridLayout", box_grid_name(row), spacing, answer_boxes(row, box_props))
    row_grid = layout("QGridLayout", row_grid_name, [],
                      [item(number, 0, 0), item(question, 0, 1), item(boxes, 0, 2)])
    if row == 4:
        outer = layout("QGridLayout", row_layout_name, margins(2, 2, 2, 2),
                       [item(row_grid, 0, 0)])
    else:
        outer = layout("QVBoxLayout", row_layout_name,
                       margins(2, 0, 2, 0) if row == 9 else margins(2, 2, 2, 2),
                       [item(row_grid)])
    return item(widget("QGroupBox", "groupBox_%d" % (row + 1), [prop("title", "string")], [outer]))


def mps_form():
    heads = [("label", "№", (36, 37), (31, 24), None),
             ("label_3", "Questions", (82, 37), (MAX, 24), None),
             ("label_2", "Strongly disagree", (82, 37), (90, 24), True),
             ("label_5", "Disagree", (82, 37), (90, 24), False),
             ("label_7", "Neutral", (82, 37), (90, 24), False),
             ("label_6", "Agree", (82, 37), (90, 24), False),
             ("label_4", "Strongly agree", (82, 37), (90, 24), True)]
    head_items = []
    for column, (name, text, minimum, maximum, wrap) in enumerate(heads):
        props = column_label_props(minimum, maximum)
        if wrap is not None:
            props.append(prop("alignment", "set", "Qt::AlignCenter"))
        if wrap:
            props.append(prop("wordWrap", "bool", "true"))
        head_items.append(item(label(name, text, props), 0, column))
    header_grid = layout("QGridLayout", "gridLayout_24",
                         [prop("horizontalSpacing", "number", 7),
                          prop("verticalSpacing", "number", 2)] + margins(None, 0, None, 9),
                         head_items)

    html = header_html(11, "Multidimensional Perfectionism Scale (MPS-FROST)",
                       '<span style=" font-size:14pt; color:#00557f;">Instructions: for each'
                       ' statement, mark the one answer that comes closest to what you think. '
                       '</span>')
    text_edit = widget("QTextEdit", "textEdit",
                       size_range((0, 73), (MAX, 60)) + [prop("html", "string", html)])
    contents = widget("QWidget", "scrollAreaWidgetContents",
                      [prop("geometry", "rect", (0, -114, 975, 711))],
                      [layout("QVBoxLayout", "verticalLayout_14", [],
                              [item(header_grid)] + [mps_row(r) for r in range(1, 14)])])
    scroll = widget("QScrollArea", "scrollArea",
                    [prop("minimumSize", "size", (0, 500)), prop("baseSize", "size", (0, 400)),
                     prop("verticalScrollBarPolicy", "enum", "Qt::ScrollBarAsNeeded"),
                     prop("widgetResizable", "bool", "true")], [contents])
    buttons = widget("QDialogButtonBox", "buttonBox",
                     [prop("orientation", "enum", "Qt::Horizontal"),
                      prop("standardButtons", "set",
                           "QDialogButtonBox::Cancel|QDialogButtonBox::Ok")])
    # The button box comes first so that the spacer is the form's last object.
    form_row = layout("QFormLayout", "formLayout", [],
                      [item(buttons, 0, 1), item(hspacer("horizontalSpacer", 448, 22), 0, 0)])
    top = layout("QVBoxLayout", "verticalLayout_8",
                 [prop("spacing", "number", 0)] + margins(0, 0, 0, 0),
                 [item(text_edit), item(scroll), item(form_row)])
    return ui_file(__file__, "Dialog_mps", widget("QDialog", "Dialog_mps", [
        prop("geometry", "rect", (0, 0, 994, 700)),
        prop("font", "font", 11),
        prop("windowTitle", "string", "Dialog")], [top]))


if __name__ == "__main__":
    run(lambda: [("dialog.ui", dialog_form()), ("dialog_mps.ui", mps_form())])
