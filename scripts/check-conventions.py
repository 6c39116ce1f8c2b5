#!/usr/bin/env python3
"""Checks the code's conventions for errors, data sets and SQL.

Every C++ source of the tree outside tests/, bench/ and the build folders
is read; each finding is printed as FILE:LINE: REASON. It fails on

  - an empty catch (...) without a comment that says why;
  - a catch (...) that restores and rethrows: a guard does that
    (TRestoreGuard in platform/core/restoreguard.h, TDisableControls in
    platform/db/disablecontrols.h, TWaitCursor in platform/gui/guitools.h);
  - DisableControls() called by hand instead of through TDisableControls;
  - BEGIN, COMMIT, ROLLBACK or SAVEPOINT sent as SQL text outside
    platform/db: the transaction object (TPgTransaction, TPgSavepoint) does
    that;
  - a value .arg()ed into SQL text: values are bound as parameters.
    Literals, TPgConnection::QuoteIdent(...) and arguments marked with a
    comment "// sql-from-code: WHERE FROM" on the line of the .arg() (names
    from code or from a checked list) may be formatted; the reason names
    QuoteIdent or a constant of the same file;
  - an insert whose column or value list is a joined list formatted in
    (even under sql-from-code): PgInsertRow(s) in platform/db/pginsert.h
    builds it;
  - SQL text joined with + to text that is not a literal;
  - TPgTransactionMode::SavepointIfOpen or JoinOrStart outside platform/db:
    a routine takes the caller's TPgTransaction&, or is a one-shot that
    starts its own (TPgTransactionMode::New);
  - extern std::function in a header outside hooks/: a call upward goes
    through its subsystem's hook struct, a call inside a library is a plain
    call;
  - an empty typed catch (const X&) {} without a comment that says why
    (EAbort, the silent cancel, excepted).

Findings that the tree still holds are allowed by file (or file and name:
the variable of an extern, the enclosing function of a transaction mode,
qualified as written, e.g. TFoo::Bar) in
scripts/check-conventions-allowed.txt, each with its reason; a line
there that no longer matches a finding is itself a finding, and so is a
transaction mode allowed by whole file instead of by its routine.

    scripts/check-conventions.py [--no-allowed] [ROOT | FILE...]

Exits with 1 when there is a finding.
"""
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
SKIPPED_TOP = {".git", "var", "tests", "bench"}

# The guards themselves, and the layer that owns transactions.
GUARD_FILES = {"platform/core/restoreguard.h", "platform/db/disablecontrols.h"}
TRANSACTION_OWNER = "platform/db/"

TOKEN_RE = re.compile(
    r"""(?P<comment>//[^\n]*|/\*.*?\*/)
      | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^(\s]{0,16})\((?P<rawbody>.*?)\)(?P=delim)")
      | (?P<string>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
      | (?P<char>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*')
      | (?P<pp>^[ \t]*\#[^\n]*(?:\\\n[^\n]*)*)
      | (?P<ident>[A-Za-z_]\w*)
      | (?P<number>\.?\d[\w.']*)
      | (?P<ellipsis>\.\.\.)
      | (?P<arrow>->|::)
      | (?P<punct>[^\s\w])
    """,
    re.S | re.X | re.M,
)


class Tok:
    __slots__ = ("kind", "text", "line", "value")

    def __init__(self, kind, text, line, value=None):
        self.kind, self.text, self.line, self.value = kind, text, line, value


def unescape(body):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t", "r": "\r"}.get(m.group(1), m.group(1)), body)


def tokenize(text):
    toks = []
    line = 1
    pos = 0
    for m in TOKEN_RE.finditer(text):
        line += text.count("\n", pos, m.start())
        pos = m.start()
        kind = m.lastgroup
        s = m.group(0)
        if m.group("raw") is not None:
            toks.append(Tok("string", s, line, m.group("rawbody")))
        elif m.group("string") is not None:
            toks.append(Tok("string", s, line, unescape(s[s.index('"') + 1 : -1])))
        elif m.group("pp") is None:
            toks.append(Tok(kind, s, line))
    return toks


def code_only(toks):
    return [t for t in toks if t.kind != "comment"]


def matching(toks, i, open_, close):
    """The index of the token that closes toks[i] (an opening bracket)."""
    depth = 0
    for j in range(i, len(toks)):
        if toks[j].text == open_:
            depth += 1
        elif toks[j].text == close:
            depth -= 1
            if depth == 0:
                return j
    return len(toks) - 1


# ---------------------------------------------------------------- catch (...)

def check_catches(toks, report):
    for i, t in enumerate(toks):
        if not (t.text == "catch" and i + 4 < len(toks)):
            continue
        if toks[i + 1].text == "(" and toks[i + 2].text != "...":
            check_typed_catch(toks, i, report)
            continue
        if [x.text for x in toks[i + 1 : i + 4]] != ["(", "...", ")"]:
            continue
        j = i + 4
        while j < len(toks) and toks[j].kind == "comment":
            j += 1
        if j >= len(toks) or toks[j].text != "{":
            continue
        end = matching(toks, j, "{", "}")
        body = toks[i + 4 : end]
        code = [x for x in body if x.kind != "comment" and x.text != "{"]
        if not code:
            if not any(x.kind == "comment" for x in body):
                report(t.line, "empty catch (...) without a comment saying why it swallows the error")
            continue
        texts = [x.text for x in code]
        if texts[-2:] == ["throw", ";"] and len(texts) > 2:
            uses_error = any(x in ("current_exception", "return", "throw") for x in texts[:-2])
            if not uses_error:
                report(t.line, "catch (...) that restores and rethrows: use a guard (TRestoreGuard and friends)")


def check_typed_catch(toks, i, report):
    close = matching(toks, i + 1, "(", ")")
    if any(x.text == "EAbort" for x in toks[i + 2 : close]):
        return  # the silent abort: a cancel that carries no error
    j = close + 1
    while j < len(toks) and toks[j].kind == "comment":
        j += 1
    if j >= len(toks) or toks[j].text != "{":
        return
    end = matching(toks, j, "{", "}")
    body = toks[close + 1 : end]
    if any(x.kind != "comment" and x.text != "{" for x in body):
        return
    if not any(x.kind == "comment" for x in body):
        report(toks[i].line, "empty catch (const X&) without a comment saying why it swallows the error", "typed-catch")


# ------------------------------------------------------------ DisableControls

def check_disable_controls(path, toks, report):
    if path in GUARD_FILES:
        return
    for i, t in enumerate(toks):
        if t.text != "DisableControls" or i + 1 >= len(toks) or toks[i + 1].text != "(":
            continue
        before = toks[i - 1].text if i else ""
        if before == "void" or (before == "::" and i >= 2 and toks[i - 2].text == "TDataSet"):
            continue  # its declaration or definition
        report(t.line, "DisableControls() by hand: use TDisableControls (platform/db/disablecontrols.h)")


# --------------------------------------------------------------- SQL strings

def literal_runs(toks):
    """(first token index, last token index, text) of each run of adjacent string literals."""
    runs = []
    i = 0
    while i < len(toks):
        if toks[i].kind != "string":
            i += 1
            continue
        j = i
        parts = [toks[i].value]
        while j + 1 < len(toks) and toks[j + 1].kind in ("string", "comment"):
            j += 1
            if toks[j].kind == "string":
                parts.append(toks[j].value)
        while toks[j].kind == "comment":
            j -= 1
        runs.append((i, j, "".join(parts)))
        i = j + 1
    return runs


TRANSACTION_RE = re.compile(
    r"(?:^|;)\s*(?:"
    r"BEGIN(?=\s*(?:;|$|TRANSACTION\b|WORK\b|ISOLATION\b|READ\b))"
    r"|START\s+TRANSACTION\b"
    r"|(?:COMMIT|ROLLBACK)(?=\s*(?:;|$|TRANSACTION\b|WORK\b|AND\b|TO\b|PREPARED\b))"
    r"|(?:RELEASE\s+)?SAVEPOINT\b"
    r")",
    re.I,
)

SQL_MARKS = [re.compile(r, re.I) for r in (
    r"\bselect\b", r"\bfrom\b", r"\bwhere\b", r"\binsert\s+into\b", r"\bupdate\s+\S+\s+set\b",
    r"\bdelete\s+from\b", r"\bvalues\s*\(\s*[$:%'\w]", r"\border\s+by\b", r"\bgroup\s+by\b", r"\bjoin\b",
    r"\breturning\b", r"\bcoalesce\s*\(", r"\bcreate\s+(?:temp\w*\s+)?(?:table|index|view)\b",
    r"\bdrop\s+table\b", r"\balter\s+table\b", r"\blimit\s+[\d$:%]")]


def looks_like_sql(text):
    """Two different SQL words make a text SQL; one alone is as likely a sentence."""
    return sum(1 for r in SQL_MARKS if r.search(text)) >= 2


PLACEHOLDER_RE = re.compile(r"%\d")
STRING_WRAPPERS = {"QStringLiteral", "QString", "QLatin1String", "QLatin1StringView", "L", "QByteArrayLiteral",
                   "QByteArray", "tr", "QStringView", "u"}
ALLOW_IDENT = re.compile(r"//\s*sql-from-code:\s*\S")


def check_transaction_text(path, toks, report):
    if path.startswith(TRANSACTION_OWNER):
        return
    for i, _, text in literal_runs(toks):
        m = TRANSACTION_RE.search(text)
        if m:
            word = m.group(0).strip(" ;\t\n").split()[0].upper()
            report(toks[i].line, f"{word} sent as SQL text: use the transaction object (TPgTransaction, TPgSavepoint)")


def template_text(toks, k, variables):
    """The literal text of the expression that ends at toks[k] (before .arg), or None."""
    t = toks[k]
    if t.kind == "string":
        j = k
        while j > 0 and toks[j - 1].kind == "string":
            j -= 1
        return "".join(x.value for x in toks[j : k + 1])
    if t.text == ")":
        depth = 0
        j = k
        while j >= 0:
            if toks[j].text == ")":
                depth += 1
            elif toks[j].text == "(":
                depth -= 1
                if depth == 0:
                    break
            j -= 1
        inner = toks[j + 1 : k]
        if j > 0 and toks[j - 1].text in STRING_WRAPPERS and inner and all(x.kind == "string" for x in inner):
            return "".join(x.value for x in inner)
        if j > 0 and toks[j - 1].text == "arg":
            return None  # handled by the .arg at the start of the chain
        # (a + b).arg(...) and the like
        texts = [x.value for x in inner if x.kind == "string"]
        return "".join(texts) if texts else None
    if t.kind == "ident":
        return variables.get(t.text)
    return None


def string_variables(toks):
    """Names assigned a literal SQL template in this file: name = QStringLiteral("...")."""
    found = {}
    for i, t in enumerate(toks):
        if t.kind != "ident" or i + 2 >= len(toks) or toks[i + 1].text not in ("=", "(", "{"):
            continue
        j = i + 2
        if toks[j].text in STRING_WRAPPERS and j + 1 < len(toks) and toks[j + 1].text == "(":
            j += 2
        k = j
        parts = []
        while k < len(toks) and toks[k].kind == "string":
            parts.append(toks[k].value)
            k += 1
        if parts and PLACEHOLDER_RE.search("".join(parts)):
            found[t.text] = "".join(parts)
    return found


def split_args(toks, open_index):
    """The argument token lists of the call whose '(' is toks[open_index], and its ')' index."""
    close = matching(toks, open_index, "(", ")")
    args, cur, depth = [], [], 0
    for x in toks[open_index + 1 : close]:
        if x.text in "([{":
            depth += 1
        elif x.text in ")]}":
            depth -= 1
        if x.text == "," and depth == 0:
            args.append(cur)
            cur = []
        else:
            cur.append(x)
    if cur:
        args.append(cur)
    return args, close


def allowed_arg(arg):
    code = [x for x in arg if x.kind != "comment"]
    if not code:
        return True
    if all(x.kind in ("string", "number") or x.text in ("QStringLiteral", "(", ")", "-") for x in code):
        return True  # a literal
    texts = [x.text for x in code]
    if "QuoteIdent" in texts and texts[-1] == ")":
        # the whole argument is one QuoteIdent(...) call
        qi = texts.index("QuoteIdent")
        if qi + 1 < len(texts) and texts[qi + 1] == "(" and all(x in ("TPgConnection", "::") for x in texts[:qi]):
            return True
    return False


INSERT_RE = re.compile(r"\binsert\s+into\b", re.I)


def joined_names(toks):
    """Names assigned an expression that calls .join( in this file."""
    found = set()
    for i, t in enumerate(toks):
        if t.kind != "ident" or i + 1 >= len(toks) or toks[i + 1].text not in ("=", "{", "("):
            continue
        if i and toks[i - 1].text in (".", "->", "::"):
            continue
        j = i + 2
        depth = 0
        while j < len(toks) and not (depth == 0 and toks[j].text in (";", ",")) and j < i + 80:
            if toks[j].text in "([{":
                depth += 1
            elif toks[j].text in ")]}":
                depth -= 1
                if depth < 0:
                    break
            if toks[j].text == "join" and toks[j - 1].text == ".":
                found.add(t.text)
                break
            j += 1
    return found


def joined_arg(arg, joined):
    texts = [x.text for x in arg if x.kind != "comment"]
    return any(texts[k] == "join" and k and texts[k - 1] == "." for k in range(len(texts))) \
        or any(x.kind == "ident" and x.text in joined for x in arg)


def check_sql_arg(path, toks, lines, report):
    variables = {k: v for k, v in string_variables(toks).items() if looks_like_sql(v)}
    joined = joined_names(toks)
    for i, t in enumerate(toks):
        if not (t.text == "arg" and i >= 2 and toks[i - 1].text == "." and i + 1 < len(toks) and toks[i + 1].text == "("):
            continue
        template = template_text(toks, i - 2, variables)
        if template is None or not PLACEHOLDER_RE.search(template) or not looks_like_sql(template):
            continue
        # every .arg() of the chain formats into the same text
        calls = []
        k = i
        while True:
            args, close = split_args(toks, k + 1)
            calls.append((k, args))
            if close + 3 < len(toks) and toks[close + 1].text == "." and toks[close + 2].text == "arg" \
                    and toks[close + 3].text == "(":
                k = close + 2
            else:
                break
        if INSERT_RE.search(template) and any(joined_arg(a, joined) for _, args in calls for a in args):
            report(toks[i].line, "an insert built from a joined field list: use PgInsertRow(s)"
                                 " (platform/db/pginsert.h)", "insert-join")
            continue
        marked = range(toks[i].line - 1, toks[close].line + 1)
        if any(ALLOW_IDENT.search(lines[n - 1]) for n in marked if 0 < n <= len(lines)):
            continue
        for k, args in calls:
            if not all(allowed_arg(a) for a in args):
                report(toks[k].line, "a value .arg()ed into SQL text: bind it as a parameter"
                                     " (names: QuoteIdent or a '// sql-from-code:' comment)")


# ------------------------------------------------------ the sql-from-code reason

REASON_RE = re.compile(r"//\s*sql-from-code:\s*(.*)")


def file_constants(toks):
    """Names declared const or constexpr in this file (and enumerators)."""
    found = set()
    for i, t in enumerate(toks):
        if t.text not in ("const", "constexpr"):
            continue
        j = i + 1
        while j < len(toks) and j < i + 30 and toks[j].text not in (";", "=", "{", "(", ")"):
            j += 1
        if j < len(toks) and toks[j].text in ("=", "{") and toks[j - 1].kind == "ident":
            found.add(toks[j - 1].text)
        elif j < len(toks) and toks[j].text == "(" and toks[j - 1].kind == "ident":
            found.add(toks[j - 1].text)  # a const function of the file: its text is fixed
        if j + 1 < len(toks) and toks[j - 1].text == "]" :
            k = j - 1
            while k > i and toks[k].text != "[":
                k -= 1
            if toks[k - 1].kind == "ident":
                found.add(toks[k - 1].text)
    return found


def check_sql_reasons(toks, lines, report):
    constants = None
    for n, line in enumerate(lines, 1):
        m = REASON_RE.search(line)
        if not m:
            continue
        words = set(re.findall(r"[A-Za-z_]\w*", m.group(1)))
        if "QuoteIdent" in words:
            continue
        if constants is None:
            constants = file_constants(toks)
        if not words & constants:
            report(n, "a sql-from-code: reason that names neither QuoteIdent nor a constant of this file",
                   "sql-reason")


# ------------------------------------------------------------ SQL joined with +

def check_sql_plus(toks, report):
    for i, j, text in literal_runs(toks):
        if not looks_like_sql(text):
            continue
        k = i - 1
        while k >= 0 and toks[k].text in ("(",) and k > 0 and toks[k - 1].text in STRING_WRAPPERS:
            k -= 2
        before = toks[k] if k >= 0 else None
        e = j + 1
        if e < len(toks) and toks[e].text == ")" and i > 1 and toks[i - 1].text == "(" \
                and toks[i - 2].text in STRING_WRAPPERS:
            e += 1
        after = toks[e] if e < len(toks) else None
        plus = (before is not None and before.text == "+") or (after is not None and after.text in ("+", "+="))
        if before is not None and before.text == "=" and k > 0 and toks[k - 1].text == "+":
            plus = True  # s += "..."
        if plus:
            report(toks[i].line, "SQL text joined with +: one literal, values bound, names through"
                                 " .arg(QuoteIdent(...))", "sql-plus")


# ----------------------------------------------------- transaction modes, extern

def declared_name(toks, start, end):
    """The (qualified) name a declaration toks[start:end] gives its body: the
    first name followed by '(' outside brackets (a function), else the name
    before '=' (a variable holding a lambda); '' when there is none."""
    depth = 0
    before_assign = ""
    for k in range(start, end):
        t = toks[k].text
        if t in ("(", "<", "["):
            if t == "(" and depth == 0 and toks[k - 1].kind == "ident" and k - 1 >= start:
                j = k - 1
                name = toks[j].text
                while j - 2 >= start and toks[j - 1].text == "::" and toks[j - 2].kind == "ident":
                    name = toks[j - 2].text + "::" + name
                    j -= 2
                if j - 1 >= start and toks[j - 1].text == "~":
                    name = "~" + name
                    if j - 3 >= start and toks[j - 2].text == "::" and toks[j - 3].kind == "ident":
                        name = toks[j - 3].text + "::" + name
                return name
            depth += 1
        elif t in (")", ">", "]"):
            depth = max(0, depth - 1)
        elif t == "=" and depth == 0 and not before_assign and toks[k - 1].kind == "ident":
            before_assign = toks[k - 1].text
    return before_assign


# What may stand between a function's parameter list and its body.
BODY_AFTER = {"const", "override", "final", "noexcept", "mutable", "try"}


def enclosing_functions(toks):
    """For each token the name of the function whose body holds it ('' outside
    any); a lambda belongs to the function it is written in."""
    names = [""] * len(toks)
    stack = []  # (kind, name) per open brace: "scope", "func" or "block"
    parens = 0
    start = 0  # where the declaration before the next brace begins
    for i, t in enumerate(toks):
        current = next((n for kind, n in reversed(stack) if kind == "func"), "")
        names[i] = current
        if t.text in ("(", "["):
            parens += 1
        elif t.text in (")", "]"):
            parens = max(0, parens - 1)
        elif t.text == "{":
            if current or parens:
                stack.append(("block", ""))
            else:
                words = set()
                depth = 0
                for x in toks[start:i]:  # template <class T> does not open a class
                    depth += (x.text in ("<", "(")) - (x.text in (">", ")"))
                    if depth == 0:
                        words.add(x.text)
                prev = toks[i - 1] if i else None
                if words & {"namespace", "class", "struct", "union", "enum", "extern"}:
                    stack.append(("scope", ""))
                elif prev is not None and "->" not in words and (
                        prev.text in ("=", ",", "{", "return")
                        or prev.kind == "ident" and prev.text not in BODY_AFTER):
                    stack.append(("init", ""))  # a braced initializer, e.g. of a member
                    continue
                else:
                    name = declared_name(toks, start, i)
                    stack.append(("func", name) if name else ("block", ""))
            start = i + 1
        elif t.text == "}":
            if stack and stack.pop()[0] == "init":
                continue
            start = i + 1
        elif t.text == ";" and not parens:
            start = i + 1
    return names


def check_transaction_modes(path, toks, report):
    if path.startswith(TRANSACTION_OWNER):
        return
    names = None
    for i, t in enumerate(toks):
        if t.text in ("SavepointIfOpen", "JoinOrStart") and i >= 2 and toks[i - 1].text == "::" \
                and toks[i - 2].text == "TPgTransactionMode":
            if names is None:
                names = enclosing_functions(toks)
            where = f" (in {names[i]})" if names[i] else ""
            report(t.line, f"TPgTransactionMode::{t.text} looks for an open transaction: take the caller's"
                           f" TPgTransaction& or start a one-shot of its own{where}", "transaction-mode", names[i])


def check_extern_functions(path, toks, report):
    if not path.endswith((".h", ".hpp")) or path.startswith("hooks/"):
        return
    for i, t in enumerate(toks):
        if t.text == "extern" and i + 3 < len(toks) and toks[i + 1].text == "std" and toks[i + 2].text == "::" \
                and toks[i + 3].text == "function":
            close = i + 4
            depth = 0
            while close < len(toks):
                if toks[close].text == "<":
                    depth += 1
                elif toks[close].text == ">":
                    depth -= 1
                    if depth == 0:
                        break
                close += 1
            name = toks[close + 1].text if close + 1 < len(toks) else "?"
            report(t.line, f"extern std::function {name} outside hooks/: a call upward goes through its"
                           " subsystem's hook struct, one inside the library is a plain call",
                   "extern-function", name)


# ----------------------------------------------------------------- allowed list

ALLOWED_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-conventions-allowed.txt")


def read_allowed(path):
    """{(rule, file, name or ''): reason} from lines 'rule file[:name] reason'."""
    allowed = {}
    if not os.path.exists(path):
        return allowed
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = line.split(None, 2)
            if len(parts) < 3:
                raise SystemExit(f"{path}:{number}: 'rule file[:name] reason' expected")
            rule, where, reason = parts
            file, _, name = where.partition(":")
            allowed[(rule, file, name)] = reason
    return allowed


# ----------------------------------------------------------------------- main

def check_file(root, path, allowed=None, used=None):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        text = f.read()
    toks = tokenize(text)
    lines = text.split("\n")
    findings = []
    allowed = allowed or {}

    def report(line, why, rule="", name=""):
        for key in ((rule, path, name), (rule, path, "")):
            if rule and key in allowed:
                if used is not None:
                    used.add(key)
                return
        findings.append(f"{path}:{line}: {why}")

    check_catches(toks, report)
    code = code_only(toks)
    check_disable_controls(path, code, report)
    check_transaction_text(path, toks, report)
    check_sql_arg(path, code, lines, report)
    check_sql_reasons(code, lines, report)
    check_sql_plus(code, report)
    check_transaction_modes(path, code, report)
    check_extern_functions(path, code, report)
    return sorted(set(findings), key=lambda s: (s.split(":")[0], int(s.split(":")[1])))


def sources(root):
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel == ".":
            dirs[:] = [d for d in dirs if d not in SKIPPED_TOP and not d.startswith("build")]
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.normpath(os.path.join(rel, name)).replace(os.sep, "/")


def main(argv):
    args = argv[1:]
    use_allowed = "--no-allowed" not in args  # every finding, for a review of the allowed list
    args = [a for a in args if a != "--no-allowed"] or [os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")]
    findings = []
    for a in args:
        if os.path.isdir(a):
            root = os.path.abspath(a)
            # A tree has its allowed list beside its check; the tree's own is the default.
            own = os.path.join(root, "scripts", "check-conventions-allowed.txt")
            allowed = read_allowed(own if os.path.exists(own) else ALLOWED_FILE) if use_allowed else {}
            used = set()
            for path in sources(root):
                findings += check_file(root, path, allowed, used)
            for key in sorted(set(allowed) - used):
                rule, file, name = key
                findings.append(f"scripts/check-conventions-allowed.txt: {rule} {file}{':' + name if name else ''}"
                                " is allowed but no longer found: remove the line")
            for rule, file, name in sorted(allowed):
                if rule == "transaction-mode" and not name:
                    findings.append(f"scripts/check-conventions-allowed.txt: transaction-mode {file} is allowed by"
                                    " whole file: name the routine (file:Function) with its reason")
        else:
            findings += check_file(os.path.dirname(os.path.abspath(a)), os.path.basename(a),
                                   read_allowed(ALLOWED_FILE))
    for f in findings:
        print(f)
    if findings:
        return 1
    print("check-conventions: nothing found")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
