#!/usr/bin/env python3
"""Fails when a game folder writes a record another folder owns, or includes a
header of a library above its own.

A record is a global declared `extern Type name;` inside `namespace <folder>`
in a header under src/; the namespace names the folder that owns it. A write
is an assignment, ++ or -- through `<ns>::<record>` or through a non-const
reference bound to it in the same file, or the record's address taken.
Reads (and const views) are free. Lines listed in
scripts/ownership-allowed.txt as "path: record.field" are known hand-overs
still waiting for their owner's routine; the check tells when one is gone.

Usage: check-ownership.py [source root]   (default: the checkout's src/)
"""
import os
import re
import sys

# Lowest first; kit and platform sit under the game folders.
STACK = ["kit", "platform", "core", "history", "question_bank", "avatar", "quiz", "media",
         "slot", "options", "shell"]
RANK = {name: i for i, name in enumerate(STACK)}
# kit and platform are siblings at the bottom only in the sense that
# platform may include the kit, never the other way round.

ASSIGN = r"(?:\+\+|--|(?:<<|>>|[-+*/%|&^])?=(?!=))"
SOURCE_EXT = (".cpp", ".h")


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    return re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)


def sources(root):
    for folder in STACK:
        base = os.path.join(root, folder)
        for dirpath, _, names in os.walk(base):
            for name in sorted(names):
                if name.endswith(SOURCE_EXT):
                    yield folder, os.path.join(dirpath, name)


def find_records(root):
    """{(namespace, name)} of every extern global in a header of a folder."""
    records = set()
    for folder, path in sources(root):
        if not path.endswith(".h"):
            continue
        text = strip_comments(open(path, encoding="utf-8").read())
        for ns_match in re.finditer(r"namespace\s+(\w+)\s*\{", text):
            ns = ns_match.group(1)
            if ns not in RANK:
                continue
            body = text[ns_match.end():]
            depth, end = 1, 0
            for end, ch in enumerate(body):
                depth += ch == "{"
                depth -= ch == "}"
                if depth == 0:
                    break
            for m in re.finditer(r"^\s*extern\s+(?!\"C\")[\w:<>, ]+?[\s&*]+(\w+)\s*(?:\[[^\]]*\])?\s*;",
                                 body[:end], flags=re.M):
                records.add((ns, m.group(1)))
    return records


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def check_writes(root, records, allowed, found_allowed):
    problems = []
    names = "|".join(sorted({f"{ns}::{name}" for ns, name in records}, key=len, reverse=True))
    if not names:
        return problems
    rec = re.compile(r"(?<![\w:])(" + names + r")\b((?:\s*(?:\.|->)\s*\w+|\s*\[[^\]]*\])*)")
    for folder, path in sources(root):
        text = strip_comments(open(path, encoding="utf-8").read())
        rel = os.path.relpath(path, os.path.dirname(root))
        hits = []  # (pos, "ns::record", chain)

        def owner(qualified):
            return qualified.split("::")[0]

        for m in rec.finditer(text):
            qualified, chain = m.group(1), m.group(2)
            after = text[m.end():m.end() + 4]
            before = text[max(0, m.start() - 3):m.start()]
            if re.match(r"\s*" + ASSIGN, after) or re.search(r"(\+\+|--)\s*$", before) or \
                    re.search(r"&\s*$", before) and not re.search(r"&&\s*$", before):
                hits.append((m.start(), qualified, chain))
            # A non-const reference bound to the record: its writes count.
            decl = re.search(r"(?:(?<!const )(?<!const)\b[\w:<>]+|auto)\s*&\s*(\w+)\s*=\s*$",
                             text[max(0, m.start() - 120):m.start()])
            if decl and not re.search(r"\bconst\s+[\w:<>]+\s*&\s*\w+\s*=\s*$",
                                      text[max(0, m.start() - 120):m.start()]):
                alias = decl.group(1)
                for w in re.finditer(r"(?<![\w.>])(\+\+|--)?\s*\b" + alias +
                                     r"\b((?:\s*(?:\.|->)\s*\w+|\s*\[[^\]]*\])+)\s*(" + ASSIGN + ")?",
                                     text[m.end():]):
                    if w.group(1) or w.group(3):
                        hits.append((m.end() + w.start(), qualified, chain + w.group(2)))
        for pos, qualified, chain in hits:
            ns = owner(qualified)
            if ns == folder:
                continue
            field = re.findall(r"\w+", chain)
            key = f"{rel}: {qualified.split('::')[1]}" + (f".{field[0]}" if field else "")
            if key in allowed:
                found_allowed.add(key)
                continue
            problems.append(f"{rel}:{line_of(text, pos)}: writes {qualified}{chain.strip()}, "
                            f"a record of src/{ns}; call a routine of its owner")
    return problems


def check_includes(root):
    problems = []
    for folder, path in sources(root):
        text = open(path, encoding="utf-8").read()
        rel = os.path.relpath(path, os.path.dirname(root))
        for n, line in enumerate(text.splitlines(), 1):
            m = re.match(r'\s*#\s*include\s+"(\w+)/', line)
            if m and m.group(1) in RANK and RANK[m.group(1)] > RANK[folder]:
                problems.append(f"{rel}:{n}: includes {m.group(1)}/, a library above src/{folder}")
    return problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.join(here, "..", "src")
    allowed = set()
    allowed_path = os.path.join(here, "ownership-allowed.txt")
    if os.path.exists(allowed_path):
        for line in open(allowed_path, encoding="utf-8"):
            line = line.split("#")[0].strip()
            if line:
                allowed.add(line)
    found_allowed = set()
    problems = check_includes(root) + check_writes(root, find_records(root), allowed, found_allowed)
    if len(sys.argv) == 1:
        for gone in sorted(allowed - found_allowed):
            problems.append(f"scripts/ownership-allowed.txt: '{gone}' no longer happens; remove the line")
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print(f"ownership check: {len(problems)} problem(s)", file=sys.stderr)
        return 1
    print("ownership check: every record is written by its own folder; no include points up")
    return 0


if __name__ == "__main__":
    sys.exit(main())
