#!/usr/bin/env python3
"""Sources of one library that must not share a unity batch.

  scripts/unity-skips.py SOURCE...

Reads the given C++ sources (the .cpp files of one library) and prints,
one per line, those that declare a file-local name (anonymous namespace,
`static`, namespace-scope `const`/`constexpr`, an unnamed enum's constants,
a macro) that an earlier source of the list declares too. In one batch
such names would clash, or worse, overload each other silently; the build
compiles the printed sources on their own.
"""

import re
import sys

WORD = re.compile(r"[A-Za-z_]\w*")
TYPE_DECL = re.compile(r"\b(?:class|struct|union|enum(?:\s+class|\s+struct)?)\s+([A-Za-z_]\w*)")
MACRO = re.compile(r"^\s*#\s*define\s+([A-Za-z_]\w*)", re.M)
KEYWORDS = {"operator", "return", "if", "while", "for", "switch", "sizeof", "decltype",
            "alignas", "noexcept", "static_assert", "Q_DECLARE_METATYPE", "Q_LOGGING_CATEGORY"}


def strip(text):
    """Removes comments, string and character literals, and preprocessor lines."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
            out.append(" ")
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if m:
                end = text.find(")" + m.group(1) + '"', i)
                i = n if end < 0 else end + len(m.group(1)) + 2
                out.append('""')
            else:
                out.append(c)
                i += 1
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    lines = []
    for line in "".join(out).split("\n"):
        lines.append("" if line.lstrip().startswith("#") else line)
    return "\n".join(lines)


def declared_name(stmt):
    """The name a namespace-scope declaration introduces, or None."""
    stmt = re.sub(r"\btemplate\s*<[^{;]*?>", " ", stmt).strip()
    if not stmt or stmt.startswith(("using namespace", "extern ", "friend ")):
        return None
    m = re.match(r"using\s+([A-Za-z_]\w*)\s*=", stmt)
    if m:
        return m.group(1)
    paren = stmt.find("(")
    m = TYPE_DECL.search(stmt)
    if m and (paren < 0 or m.start() < paren) and "=" not in stmt[: m.start()]:
        return m.group(1)
    eq = stmt.find("=")
    if paren >= 0 and (eq < 0 or paren < eq):
        before = stmt[:paren].rstrip()
        words = WORD.findall(before)
        if not words or words[-1] in KEYWORDS or before[: -len(words[-1])].rstrip().endswith("::"):
            return None
        return words[-1]
    head = re.split(r"[=\[{]", stmt, 1)[0]
    words = WORD.findall(head)
    return words[-1] if words else None


def file_local_names(path):
    text = strip(open(path, encoding="utf-8", errors="replace").read())
    names = set(MACRO.findall(open(path, encoding="utf-8", errors="replace").read()))
    # Scope stack entries: "anon", "ns" (named namespace), "block".
    stack = []
    stmt = ""
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        in_ns_scope = all(s in ("anon", "ns") for s in stack)
        if c == "{":
            s = stmt.strip()
            if in_ns_scope and re.fullmatch(r"(inline\s+)?namespace", s):
                stack.append("anon")
            elif in_ns_scope and re.fullmatch(r"(inline\s+)?namespace\s+[\w:]+", s):
                stack.append("ns")
            elif in_ns_scope and re.fullmatch(r'extern\s+""', s):
                stack.append("ns")
            else:
                if in_ns_scope:
                    local = "anon" in stack or re.match(r"(static|const|constexpr)\b", s)
                    name = declared_name(s)
                    if local and name:
                        names.add(name)
                    if re.search(r"\benum\b", s) and "(" not in s:
                        # The constants of an enum at namespace scope.
                        end = text.find("}", i)
                        body = text[i + 1: end if end > 0 else n]
                        unnamed = TYPE_DECL.search(s) is None or re.search(r"\benum\s*(:.*)?$", s)
                        if unnamed or "anon" in stack:
                            for item in body.split(","):
                                w = WORD.findall(item.split("=")[0])
                                if w:
                                    names.add(w[0])
                depth = 1
                j = i + 1
                while j < n and depth:
                    if text[j] == "{":
                        depth += 1
                    elif text[j] == "}":
                        depth -= 1
                    j += 1
                i = j
                stmt = ""
                continue
            stmt = ""
        elif c == "}":
            if stack:
                stack.pop()
            stmt = ""
        elif c == ";":
            s = stmt.strip()
            if in_ns_scope and s:
                local = "anon" in stack or re.match(r"(static|const|constexpr)\b", s) \
                    or (re.match(r"(inline\s+)?(constexpr|const)\b", s) and "extern" not in s)
                name = declared_name(s)
                if local and name:
                    names.add(name)
            stmt = ""
        else:
            stmt += c
        i += 1
    return names


def main(paths):
    seen = {}
    for path in paths:
        if not path.endswith((".cpp", ".cc", ".cxx")):
            continue
        names = file_local_names(path)
        if names & seen.keys():
            print(path)
        else:
            for name in names:
                seen.setdefault(name, path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
