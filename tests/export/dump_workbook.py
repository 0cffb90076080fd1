"""Prints an .xlsx workbook as JSON, read with openpyxl: every sheet in order, each worksheet's
cells (value and type), links, fonts and column widths, each chart sheet's chart with its series
and axes. The tests compare it with the plots they exported."""

import json
import sys

import openpyxl
from openpyxl.chart import marker as chart_marker
from openpyxl.descriptors.nested import NestedString

# openpyxl reads a series' marker symbol "none" as no symbol at all, like a series that leaves its
# markers automatic; keep the symbol as the text it is.
chart_marker.Marker.symbol = NestedString(name="symbol", allow_none=True)


def title_text(title):
    if title is None or title.tx is None or title.tx.rich is None:
        return None
    return "".join(run.t for paragraph in title.tx.rich.p for run in (paragraph.r or []))


def axis(chart_axis):
    return {
        "title": title_text(chart_axis.title),
        "reversed": chart_axis.scaling.orientation == "maxMin",
        "gridlines": chart_axis.majorGridlines is not None,
        "crosses": chart_axis.crosses,
    }


def marker(one):
    if one.marker is None or one.marker.symbol is None:
        return "automatic"
    return one.marker.symbol


def series(one):
    if one.tx.strRef is not None:
        name = {"ref": one.tx.strRef.f}
    else:
        name = {"text": one.tx.v}
    return {
        "name": name,
        "x": one.xVal.numRef.f,
        "y": one.yVal.numRef.f,
        "marker": marker(one),
    }


def chart(sheet):
    charts = sheet._charts
    if len(charts) != 1:
        return {"count": len(charts)}
    found = charts[0]
    return {
        "count": 1,
        "type": found.tagname,
        "style": found.scatterStyle,
        "title": title_text(found.title),
        "series": [series(one) for one in found.series],
        "x_axis": axis(found.x_axis),
        "y_axis": axis(found.y_axis),
        "legend": found.legend is not None,
    }


def worksheet(sheet):
    cells = {}
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None:
                continue
            entry = {"t": cell.data_type, "v": cell.value}
            if cell.font is not None and cell.font.b:
                entry["bold"] = True
            if cell.alignment is not None and cell.alignment.vertical:
                entry["vertical"] = cell.alignment.vertical
            if cell.hyperlink is not None:
                entry["link"] = cell.hyperlink.location
            cells[cell.coordinate] = entry
    widths = {letter: dim.width for letter, dim in sheet.column_dimensions.items() if dim.customWidth}
    return {"cells": cells, "widths": widths}


def main(path):
    workbook = openpyxl.load_workbook(path)
    sheets = []
    for sheet in workbook._sheets:
        if isinstance(sheet, openpyxl.chartsheet.Chartsheet):
            sheets.append({"name": sheet.title, "kind": "chartsheet", "chart": chart(sheet)})
        else:
            entry = {"name": sheet.title, "kind": "worksheet"}
            entry.update(worksheet(sheet))
            sheets.append(entry)
    json.dump({"sheets": sheets, "active": workbook.active.title}, sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1])
