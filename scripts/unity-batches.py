#!/usr/bin/env python3
"""Batches of one target's sources for a unity build.

  scripts/unity-batches.py BATCH SOURCE...

Reads the given C++ sources (the .cpp files of one target) and prints one
line per source, "<batch> <source>": the batch it compiles in. Sources that
declare the same file-local name (anonymous namespace, `static`,
namespace-scope `const`/`constexpr`, an unnamed enum's constants, a macro)
in the same namespace (or one at file scope and one in a named namespace)
never share a batch, nor do a source declaring a name
and one bringing the same name to that namespace by a using-declaration (or
two bringing different entities of one name, or a source bringing a name
to file scope and one opening a namespace whose headers declare that name:
argument-dependent lookup would find both): such names would clash or,
worse, overload each other silently; a batch holds at most BATCH sources, in
their given order. A using-directive reaches the later sources of a batch in
the namespace it stands in: one at file scope closes its batch, one in a
named namespace keeps the sources that open that namespace out of the batch
after it; and a source never joins a batch in which an earlier source
declares a file-local name, visible where the source's directive stands,
that the directive's namespace declares as well (read from the tree's
headers), which would hide it.
"""

import json
import os
import re
import sys

WORD = re.compile(r"[A-Za-z_]\w*")
TYPE_DECL = re.compile(r"\b(?:class|struct|union|enum(?:\s+class|\s+struct)?)\s+([A-Za-z_]\w*)")
# Leading attributes ([[maybe_unused]] and the like) of a declaration.
ATTRIBUTES = re.compile(r"^(\[\[[^\]]*\]\]\s*)+")
MACRO = re.compile(r"^\s*#\s*define\s+([A-Za-z_]\w*)", re.M)
# GoogleTest's test macros declare a class named after the suite and test.
TEST_MACRO = re.compile(r"\b(?:TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)")
KEYWORDS = {"TEST", "TEST_F", "TEST_P", "TYPED_TEST", "TYPED_TEST_P", "operator", "return", "if", "while", "for", "switch", "sizeof", "decltype",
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
    stmt = ATTRIBUTES.sub("", stmt)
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
    """The file-local names of a source (qualified by the named namespaces
    they stand in), the names its using-declarations bring in (qualified
    name: entity), the named namespaces it opens, and its using-directives
    of namespaces outside std and Qt: {namespace they stand in ("" for file
    scope or an anonymous namespace there): namespaces they bring}."""
    text = strip(open(path, encoding="utf-8", errors="replace").read())
    names = set(MACRO.findall(open(path, encoding="utf-8", errors="replace").read()))
    names |= {f"{suite}_{test}_Test" for suite, test in TEST_MACRO.findall(text)}
    # Scope stack entries: "anon", "ns:<name>" (named namespace), "ext" (extern "C").
    stack = []
    directives = {}
    imports = {}
    opened = set()
    stmt = ""

    def scope():
        return "::".join(x[3:] for x in stack if x.startswith("ns:"))

    def key(name):
        return f"{scope()}::{name}" if scope() else name

    i, n = 0, len(text)
    while i < n:
        c = text[i]
        in_ns_scope = all(s == "anon" or s == "ext" or s.startswith("ns:") for s in stack)
        if c == "{":
            s = ATTRIBUTES.sub("", stmt.strip())
            m = re.fullmatch(r"(?:inline\s+)?namespace\s+([\w:]+)", s)
            if in_ns_scope and re.fullmatch(r"(inline\s+)?namespace", s):
                stack.append("anon")
            elif in_ns_scope and m:
                stack.append("ns:" + m.group(1).lstrip(":"))
                opened.add(scope())
            elif in_ns_scope and re.fullmatch(r'extern\s+""', s):
                stack.append("ext")
            else:
                if in_ns_scope:
                    local = "anon" in stack or re.match(r"(static|const|constexpr)\b", s)
                    name = declared_name(s)
                    if local and name:
                        names.add(key(name))
                    if re.search(r"\benum\b", s) and "(" not in s:
                        # The constants of an enum at namespace scope.
                        end = text.find("}", i)
                        body = text[i + 1: end if end > 0 else n]
                        unnamed = TYPE_DECL.search(s) is None or re.search(r"\benum\s*(:.*)?$", s)
                        if unnamed or "anon" in stack:
                            for item in body.split(","):
                                w = WORD.findall(item.split("=")[0])
                                if w:
                                    names.add(key(w[0]))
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
            s = ATTRIBUTES.sub("", stmt.strip())
            if in_ns_scope:
                m = re.match(r"using\s+namespace\s+([\w:]+)$", s)
                if m and not re.match(r"(::)?(std|Qt)\b", m.group(1)):
                    directives.setdefault(scope(), set()).add(m.group(1).lstrip(":"))
                m = re.match(r"using\s+((?:::)?[\w:]*::(\w+))$", s)
                if m:
                    imports[key(m.group(2))] = m.group(1).lstrip(":")
                    stmt = ""
                    i += 1
                    continue
            if in_ns_scope and s:
                local = "anon" in stack or re.match(r"(static|const|constexpr)\b", s) \
                    or (re.match(r"(inline\s+)?(constexpr|const)\b", s) and "extern" not in s)
                name = declared_name(s)
                if local and name:
                    names.add(key(name))
            stmt = ""
        else:
            stmt += c
        i += 1
    return names, imports, opened, directives


def namespace_names(root):
    """The names the tree's headers declare in each named namespace (by its
    last component), read once: a source's using-directive brings them to
    the file scope of its batch, where an earlier source's file-local name
    of the same spelling would hide them."""
    found = {}
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = [d for d in dirnames if not d.startswith((".", "build"))]
        for f in filenames:
            if not f.endswith(".h"):
                continue
            text = strip(open(os.path.join(dirpath, f), encoding="utf-8", errors="replace").read())
            stack, stmt, i, n = [], "", 0, len(text)
            while i < n:
                c = text[i]
                named = [x for x in stack if x]
                in_ns = all(x is not None for x in stack)
                if c == "{":
                    st = ATTRIBUTES.sub("", stmt.strip())
                    m = re.fullmatch(r"(?:inline\s+)?namespace\s+([\w:]+)", st)
                    if in_ns and m:
                        stack.append(m.group(1).split("::")[-1])
                    elif in_ns and re.fullmatch(r"(inline\s+)?namespace|extern\s+\"\"", st):
                        stack.append("")
                    else:
                        if in_ns and named:
                            name = declared_name(st)
                            if name:
                                found.setdefault(named[-1], set()).add(name)
                        depth, j = 1, i + 1
                        while j < n and depth:
                            depth += {"{": 1, "}": -1}.get(text[j], 0)
                            j += 1
                        i, stmt = j, ""
                        continue
                    stmt = ""
                elif c == "}":
                    if stack:
                        stack.pop()
                    stmt = ""
                elif c == ";":
                    if in_ns and named:
                        name = declared_name(ATTRIBUTES.sub("", stmt.strip()))
                        if name:
                            found.setdefault(named[-1], set()).add(name)
                    stmt = ""
                else:
                    stmt += c
                i += 1
    return found


def cached_namespace_names():
    """namespace_names of the tree, kept in the file TERVIX_UNITY_CACHE names
    (the build folder's, removed at each configure) once it is read."""
    cache = os.environ.get("TERVIX_UNITY_CACHE")
    if cache and os.path.exists(cache):
        with open(cache, encoding="utf-8") as f:
            return {k: set(v) for k, v in json.load(f).items()}
    found = namespace_names(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    if cache:
        tmp = f"{cache}.{os.getpid()}"
        with open(tmp, "w", encoding="utf-8") as f:
            json.dump({k: sorted(v) for k, v in found.items()}, f)
        os.replace(tmp, cache)
    return found


def bare(names):
    """The names declared at file scope."""
    return {n for n in names if "::" not in n}


def unqualified(names):
    """The last part of the names declared inside a named namespace."""
    return {n.rsplit("::", 1)[-1] for n in names if "::" in n}


def main(args):
    if not args or not args[0].isdigit() or int(args[0]) < 1:
        print("usage: unity-batches.py BATCH SOURCE...", file=sys.stderr)
        return 2
    size = int(args[0])
    # Each batch: its names, imports, opened namespaces, namespaces its
    # directives reach, source count, and whether it is still open.
    batches = []

    spaces = None

    def imports_meet(imports, opened):
        nonlocal spaces
        file_scope = {k: q for k, q in imports.items() if "::" not in k}
        if not file_scope or not opened:
            return False
        if spaces is None:
            spaces = cached_namespace_names()
        for name, qualified in file_scope.items():
            origin = qualified.rsplit("::", 1)[0].split("::")[-1] if "::" in qualified else ""
            for space in opened:
                last = space.split("::")[-1]
                if last != origin and name in spaces.get(last, ()):
                    return True
        return False

    def fits(batch, names, imports, opened, directives):
        nonlocal spaces
        if not batch["open"] or batch["count"] >= size:
            return False
        if opened & batch["polluted"]:
            return False
        for where, brought_from in directives.items():
            if spaces is None:
                spaces = cached_namespace_names()
            brought = set().union(*(spaces.get(u.split("::")[-1], set()) for u in brought_from))
            visible = {k.rsplit("::", 1)[-1] for k in batch["names"]
                       if "::" not in k or (where and k.rsplit("::", 1)[0] == where)}
            if brought & visible:
                return False
        if names & batch["names"] or names & batch["imports"].keys() or imports.keys() & batch["names"]:
            return False
        # A function brought to file scope by a using-declaration is found by
        # argument-dependent lookup from every namespace of the batch (for
        # arguments of global types) beside a function of that name there.
        if imports_meet(imports, batch["opened"]) or imports_meet(batch["imports"], opened):
            return False
        # A file-local name at file scope and one of that name in a named
        # namespace meet as well: argument-dependent lookup from inside the
        # namespace finds both and calls them ambiguous.
        if unqualified(names) & batch["bare"] or bare(names) & batch["unqualified"]:
            return False
        return all(batch["imports"].get(name, qualified) == qualified for name, qualified in imports.items())

    for path in args[1:]:
        if not path.endswith((".cpp", ".cc", ".cxx")):
            continue
        names, imports, opened, directives = file_local_names(path)
        for index, batch in enumerate(batches):
            if fits(batch, names, imports, opened, directives):
                break
        else:
            index = len(batches)
            batches.append({"names": set(), "imports": {}, "polluted": set(), "count": 0, "open": True,
                            "bare": set(), "unqualified": set(), "opened": set()})
        batch = batches[index]
        batch["names"] |= names
        batch["bare"] |= bare(names)
        batch["unqualified"] |= unqualified(names)
        batch["imports"].update(imports)
        batch["opened"] |= opened
        batch["count"] += 1
        # A directive reaches every later source of the batch in its namespace.
        batch["polluted"] |= {where for where in directives if where}
        if "" in directives:
            batch["open"] = False
        print(index, path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
