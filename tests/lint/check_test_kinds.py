#!/usr/bin/env python3
"""Checks that every registered test has exactly one kind among its labels
and a time limit of its own.

Usage: check_test_kinds.py KINDS (--build FOLDER | --json FILE)
KINDS is the kinds separated by semicolons; FOLDER a build folder, whose
tests ctest lists; FILE such a list (ctest --show-only=json-v1) already made.
"""
import argparse
import json
import subprocess
import sys


def test_list(args):
    if args.json:
        with open(args.json, encoding="utf-8") as f:
            return json.load(f)["tests"]
    listing = subprocess.run([args.ctest, "--show-only=json-v1"], cwd=args.build,
                             check=True, capture_output=True, text=True).stdout
    return json.loads(listing)["tests"]


def faults(tests, kinds):
    """One line for each test without exactly one kind or without a limit."""
    found = []
    for test in tests:
        name = test["name"]
        # A Google Test program not built yet stands in for its cases: it
        # fails by itself, and has no cases to check.
        if name.endswith("_NOT_BUILT"):
            continue
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        own = [label for label in properties.get("LABELS", []) if label in kinds]
        if len(own) != 1:
            found.append(f"{name}: kinds {own or 'none'}, not one of {' '.join(kinds)}")
        if not properties.get("TIMEOUT", 0) > 0:
            found.append(f"{name}: no time limit (TIMEOUT)")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("kinds")
    parser.add_argument("--build")
    parser.add_argument("--json")
    parser.add_argument("--ctest", default="ctest")
    args = parser.parse_args()
    kinds = args.kinds.split(";")
    tests = test_list(args)
    if not tests:
        print("FAIL: no tests registered")
        return 1
    found = faults(tests, kinds)
    for line in found:
        print("FAIL:", line)
    print(f"{len(tests)} tests, {len(found)} faults")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
