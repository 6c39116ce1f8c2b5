#!/usr/bin/env python3
"""Reads an exported grid file with a reader of its own and prints what it
holds as JSON: readexport.py xlsx|html|xml FILE."""
import datetime
import json
import sys
import xml.etree.ElementTree as ET


def cell_value(v):
    if v is None:
        return {"t": "none", "v": None}
    if isinstance(v, bool):
        return {"t": "bool", "v": v}
    if isinstance(v, int):
        return {"t": "int", "v": v}
    if isinstance(v, float):
        return {"t": "float", "v": v}
    if isinstance(v, datetime.datetime):
        return {"t": "datetime", "v": v.isoformat()}
    if isinstance(v, datetime.time):
        return {"t": "time", "v": v.isoformat()}
    return {"t": "str", "v": str(v)}


def read_xlsx(path):
    import openpyxl
    wb = openpyxl.load_workbook(path)
    ws = wb.active
    rows = []
    for r in ws.iter_rows(min_row=1, max_row=ws.max_row, max_col=ws.max_column):
        cells = []
        for c in r:
            d = cell_value(c.value)
            d["fmt"] = c.number_format
            d["bold"] = bool(c.font and c.font.b)
            cells.append(d)
        rows.append({"level": ws.row_dimensions[r[0].row].outline_level, "cells": cells})
    return {"title": wb.properties.title, "sheet": ws.title, "freeze": ws.freeze_panes, "sheets": len(wb.worksheets),
            "rows": rows}


def text_with_breaks(el):
    parts = [el.text or ""]
    for child in el:
        parts.append("\n" if child.tag == "br" else "".join(child.itertext()))
        parts.append(child.tail or "")
    return "".join(parts)


def read_html(path):
    root = ET.parse(path).getroot()
    table = root.find("body/table")
    head = [text_with_breaks(th) for th in table.findall("thead/tr/th")]
    rows = []
    for tr in table.findall("tbody/tr"):
        rows.append({"class": tr.get("class", ""),
                     "cells": [{"text": text_with_breaks(td), "align": td.get("align", ""),
                                "colspan": td.get("colspan", "")} for td in tr.findall("td")]})
    h1 = root.find("body/h1")
    return {"lang": root.get("lang"), "title": root.findtext("head/title"),
            "charset": root.find("head/meta").get("charset"),
            "h1": h1.text if h1 is not None else None, "head": head, "rows": rows}


def read_xml(path):
    root = ET.parse(path).getroot()
    columns = [[c.get("Name"), c.get("Caption")] for c in root.findall("Columns/Column")]
    rows = []
    for r in root.find("Rows"):
        rows.append({"tag": r.tag, "level": r.get("Level"), "text": r.get("Text"),
                     "fields": [[f.get("Name"), f.get("Value"), f.text or ""] for f in r.findall("Field")]})
    return {"root": root.tag, "title": root.get("Title"), "columns": columns, "rows": rows}


if __name__ == "__main__":
    kind, path = sys.argv[1], sys.argv[2]
    reader = {"xlsx": read_xlsx, "html": read_html, "xml": read_xml}[kind]
    json.dump(reader(path), sys.stdout, ensure_ascii=False)
