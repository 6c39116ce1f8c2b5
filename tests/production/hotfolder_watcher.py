#!/usr/bin/env python3
"""A stand-in for the press workflow's hot-folder watcher.

Polls FOLDER every INTERVAL milliseconds. Each "*.jdf" file (names starting
with a dot are passed by) is read once and handled by MODE:
  auto    well-formed JDF goes to ok/, anything else to error/
  error   every ticket goes to error/
  vanish  every ticket is deleted
  none    tickets are left where they are
One line per ticket goes to FOLDER/watcher.log: "<name> ok|error|vanish".
Stops when FOLDER/stop exists.
"""
import os
import sys
import time
import xml.etree.ElementTree as ET

folder, interval, mode = sys.argv[1], int(sys.argv[2]), sys.argv[3]
for sub in ("ok", "error"):
    os.makedirs(os.path.join(folder, sub), exist_ok=True)
log = open(os.path.join(folder, "watcher.log"), "a", buffering=1)
open(os.path.join(folder, "ready"), "w").close()
while not os.path.exists(os.path.join(folder, "stop")):
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name.startswith(".") or not name.lower().endswith(".jdf") or not os.path.isfile(path):
            continue
        if mode == "none":
            continue
        if mode == "vanish":
            os.remove(path)
            log.write(name + " vanish\n")
            continue
        verdict = "error"
        if mode == "auto":
            try:
                root = ET.parse(path).getroot()
                if root.tag.endswith("}JDF") and root.find("{*}ResourcePool") is not None:
                    verdict = "ok"
            except (ET.ParseError, OSError):
                verdict = "error"
        os.rename(path, os.path.join(folder, verdict, name))
        log.write(name + " " + verdict + "\n")
    time.sleep(interval / 1000.0)
