#!/usr/bin/env python3
"""The convention check: one bad sample of each kind is found, at its line
and for its reason; the good samples beside them give no finding.

    test_check_conventions.py ROOT

Writes the samples into a scratch tree laid out as a checkout (platform/db
may send transaction text, tests/ is never read) and runs
scripts/check-conventions.py on it.
"""
import os
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(sys.argv[1])
CHECK = os.path.join(ROOT, "scripts", "check-conventions.py")

# file: text. Lines holding an expected finding are named in BAD below.
SAMPLES = {
    "quotes/bad_catch.cpp": r'''
void Load();
void Empty()
{
    try {
        Load();
    } /* EMPTY */ catch (...) {
    }
    try { Load(); } catch (...) {}    // EMPTY-ONE-LINE
}
void Restore(TGrid* g)
{
    g->BeginUpdate();
    try {
        Load();
    } catch (...) {    // RESTORE
        g->EndUpdate();
        throw;
    }
    g->EndUpdate();
}
''',
    "quotes/bad_disable.cpp": r'''
void Scan(TDataSet* ds, TDataSet& other)
{
    ds->DisableControls();    // ARROW
    other.DisableControls();    // DOT
    ds->EnableControls();
}
void TMyData::Reload()
{
    DisableControls();    // MEMBER
}
''',
    "stock/bad_transaction.cpp": r'''
void Save(TPgConnection* c, const QString& sp)
{
    c->ExecSQL(QStringLiteral("BEGIN"));    // BEGIN
    c->ExecSQL(QStringLiteral("savepoint ") + sp);    // SAVEPOINT
    c->ExecSQL(QStringLiteral("ROLLBACK TO SAVEPOINT ") + sp);    // ROLLBACK
    c->ExecSQL("update cikk set raktar = 0; "    // COMMIT-SPLIT
               "commit");
    c->ExecSQL(u"COMMIT"_s);    // COMMIT
}
''',
    "partners/bad_sqlarg.cpp": r'''
void Find(TPgConnection* c, int kod, const QString& nev)
{
    c->ExecSQL(QStringLiteral("delete from cikk where kod = %1").arg(kod));    // ARG
    c->QueryValue(QStringLiteral("select kod from partner where nev = '%1' and ceg = %2")
                      .arg(QStringLiteral("x"))
                      .arg(nev));    // ARG-CHAIN
    const QString sql = QStringLiteral("select * from taska where szam = %1 order by szam");
    c->QueryValue(sql.arg(nev));    // ARG-VARIABLE
    // sql-from-code: a marker two lines away covers nothing
    const int x = 0;
    c->ExecSQL(L("update nev set x = 1 where kod = %1").arg(kod));    // ARG-FAR-MARKER
}
''',
    "invoicing/bad_shape.cpp": r'''
void Save(TPgConnection* c, const QStringList& mezok, const QStringList& ertekek, const QString& tabla)
{
    TPgTransaction tr(c, TPgTransactionMode::SavepointIfOpen);    // SAVEPOINT-IF-OPEN
    TPgTransaction t2(c, TPgTransactionMode::JoinOrStart);    // JOIN-OR-START
    c->ExecSQL(QStringLiteral("insert into %1 (%2) values (%3)")
                   .arg(TPgConnection::QuoteIdent(tabla), mezok.join(u','), ertekek.join(u',')));    // INSERT-JOIN
    const QString lista = mezok.join(QStringLiteral(", "));
    c->ExecSQL(QStringLiteral("insert into szamla (%1) values (1)").arg(lista));  // sql-from-code: QuoteIdent INSERT-JOIN-MARKED
    c->ExecSQL(QStringLiteral("select * from %1 where kod = $1").arg(tabla), {1});  // sql-from-code: REASON-VAGUE
    c->ExecSQL(QStringLiteral("select kod from cikk where ") + tabla + QStringLiteral(" order by kod"));    // PLUS
    QString sql = L("select nev from partner");
    sql += L(" where aktiv order by nev");    // PLUS-ASSIGN
    try {
        Load();
    } /* TYPED-CATCH */ catch (const Exception&) {
    }
}
template <class F>
void TQueue::Run(TPgConnection* c, F&& f)
{
    auto job = [&] { TPgTransaction tr(c, TPgTransactionMode::JoinOrStart); };
}
TQueue::TQueue(TPgConnection* c) : FConn(c), FList{1, 2}
{
    TPgTransaction tr(c, TPgTransactionMode::SavepointIfOpen);    // OTHER-FUNCTION
}
''',
    "invoicing/bad_extern.h": r'''
#include <functional>
namespace Szamla {
extern std::function<void(int Kod)> NyomtatasProc;    // EXTERN
extern std::function<QDate()> MaiNap;
}
''',
    "scripts/check-conventions-allowed.txt": r'''
# rule file[:name] reason
extern-function invoicing/bad_extern.h:MaiNap a seam with its default, replaced by tests only
transaction-mode invoicing/good_shape.cpp:Good the invoice posting's queue job: no transaction is handed
transaction-mode invoicing/bad_shape.cpp:TQueue::Run the queue's job, a lambda of Run: allowed in Run alone
transaction-mode invoicing/bad_shape.cpp:Gone a function that is gone    // STALE-NAME
typed-catch invoicing/gone.cpp a finding that is gone    // STALE
transaction-mode invoicing/whole_file.cpp a whole file allowed    // WHOLE-FILE
''',
    "invoicing/whole_file.cpp": r'''
void Kuld(TPgConnection* c)
{
    TPgTransaction tr(c, TPgTransactionMode::JoinOrStart);
}
''',
    "invoicing/good_shape.cpp": r'''
const QString Tabla = QStringLiteral("szamla_utomunka");
void Good(TPgConnection* c, TPgTransaction& aTr, const QString& tabla)
{
    TPgTransaction tr(aTr, TPgNesting::Join);
    TPgTransaction own(c, TPgTransactionMode::New);
    TPgTransaction queue(c, TPgTransactionMode::SavepointIfOpen);
    c->ExecSQL(QStringLiteral("delete from %1 where kod = $1").arg(Tabla), {1});  // sql-from-code: Tabla
    c->ExecSQL(QStringLiteral("delete from %1 where kod = $1").arg(tabla), {1});  // sql-from-code: QuoteIdent by the caller
    c->ExecSQL(QStringLiteral("select kod from cikk"
                              " where nev = $1 order by kod"), {tabla});
    Log(QStringLiteral("A partner: ") + tabla + QStringLiteral(" nem található"));
    const QString mezok = QStringList{QStringLiteral("a"), QStringLiteral("b")}.join(u',');
    Log(QStringLiteral("Mezők: %1").arg(mezok));
    try {
        Load();
    } catch (const Exception&) {
        // The preview is optional.
    }
    try {
        Load();
    } catch (const EAbort&) {
    }
}
''',
    "hooks/good_hooks.h": r'''
extern std::function<void(int)> NotAHookStructButInHooks;
''',
    # The good samples: none of these is a finding.
    "quotes/good_catch.cpp": r'''
void Good()
{
    try {
        Load();
    } catch (...) {
        // The status line is cosmetic.
    }
    try { Load(); } catch (...) { /* best effort */ }
    try {
        Load();
    } catch (...) {
        Pending = std::current_exception();
    }
    try {
        Load();
    } catch (...) {
        return false;
    }
    try {
        Load();
    } catch (const Exception& e) {
        Log(e);
        throw;
    }
    try {
        Load();
    } catch (...) {
        throw Exception(QStringLiteral("Load failed"));
    }
    TRestoreGuard restore([&] { g->EndUpdate(); });
    const char* text = "catch (...) { }";
}
''',
    "quotes/good_disable.cpp": r'''
class TDataSet {
public:
    void DisableControls();
};
void TDataSet::DisableControls() { ++FDisabled; }
void Scan(TDataSet* ds)
{
    const TDisableControls disabled(ds);
    // ds->DisableControls(); in a comment
    Log("DisableControls() in a text");
}
''',
    "platform/core/restoreguard.h": r'''
template <class F> struct TRestoreGuard {
    ~TRestoreGuard() { try { FRestore(); } catch (...) { /* dropped */ } }
};
''',
    "platform/db/disablecontrols.h": r'''
class TDisableControls {
    static TEnableControls Disable(TDataSet* d) { d->DisableControls(); return {d}; }
};
''',
    "platform/db/pgtransaction.cpp": r'''
void TPgSavepoint::Open() { FConnection->ExecSQL(QStringLiteral("SAVEPOINT ") + FName); }
void TPgConnection::Begin() { ExecSQL(QStringLiteral("BEGIN")); }
''',
    "communication/good_text.cpp": r'''
void Texts(QStringList& l, TDataSet* d)
{
    l << QStringLiteral("BEGIN:VCALENDAR") << QStringLiteral("END:VCALENDAR");
    Log(QStringLiteral("Commit."));
    d->FieldByName(QStringLiteral("end"))->Clear();
    Log(QStringLiteral("A mentés visszavonása (rollback) sikertelen"));
    c->ExecSQL(QStringLiteral("do $$ begin perform 1; end $$"));
    c->ExecSQL(QStringLiteral("create function f() returns void as $$ declare x int; begin x := 1; end $$"));
}
''',
    "partners/good_sqlarg.cpp": r'''
const QStringList Tablak = {QStringLiteral("cikk"), QStringLiteral("partner")};
const QString KodTabla = QStringLiteral("kodok");
void Fine(TPgConnection* c, const QString& tabla, int kod)
{
    c->ExecSQL(QStringLiteral("delete from %1 where kod = $1").arg(TPgConnection::QuoteIdent(tabla)), {kod});
    c->ExecSQL(QStringLiteral("select * from cikk where tipus = %1 order by kod").arg(3));
    c->ExecSQL(QStringLiteral("select %1 from cikk where kod = $1").arg(QStringLiteral("nev")), {kod});
    c->ExecSQL(QStringLiteral("update %1 set aktiv = false where kod = $1")
                   // sql-from-code: the register tables of Tablak
                   .arg(tabla),
               {kod});
    c->ExecSQL(QStringLiteral("select * from %1 where kod = $1").arg(tabla), {kod});  // sql-from-code: a code table, KodTabla
    throw Exception(QStringLiteral("The number of values (%1) does not match the fields (%2)").arg(kod).arg(tabla));
    Log(QStringLiteral("A(z) %1 cikk nem található").arg(kod));
}
''',
    # tests/ is never read
    "tests/quotes/test_anything.cpp": r'''
void T() { try { f(); } catch (...) {} ds->DisableControls(); c->ExecSQL(QStringLiteral("BEGIN")); }
''',
}

# (file, marker on the line, words of the reason)
BAD = [
    ("quotes/bad_catch.cpp", "/* EMPTY */", "empty catch (...)"),
    ("quotes/bad_catch.cpp", "// EMPTY-ONE-LINE", "empty catch (...)"),
    ("quotes/bad_catch.cpp", "// RESTORE", "restores and rethrows"),
    ("quotes/bad_disable.cpp", "// ARROW", "DisableControls() by hand"),
    ("quotes/bad_disable.cpp", "// DOT", "DisableControls() by hand"),
    ("quotes/bad_disable.cpp", "// MEMBER", "DisableControls() by hand"),
    ("stock/bad_transaction.cpp", "// BEGIN", "BEGIN sent as SQL text"),
    ("stock/bad_transaction.cpp", "// SAVEPOINT", "SAVEPOINT sent as SQL text"),
    ("stock/bad_transaction.cpp", "// ROLLBACK", "ROLLBACK sent as SQL text"),
    ("stock/bad_transaction.cpp", "// COMMIT-SPLIT", "COMMIT sent as SQL text"),
    ("stock/bad_transaction.cpp", "// COMMIT\n", "COMMIT sent as SQL text"),
    ("partners/bad_sqlarg.cpp", "// ARG\n", "a value .arg()ed into SQL text"),
    ("partners/bad_sqlarg.cpp", "// ARG-CHAIN", "a value .arg()ed into SQL text"),
    ("partners/bad_sqlarg.cpp", "// ARG-VARIABLE", "a value .arg()ed into SQL text"),
    ("partners/bad_sqlarg.cpp", "// ARG-FAR-MARKER", "a value .arg()ed into SQL text"),
    ("partners/bad_sqlarg.cpp", "// sql-from-code: a marker two lines", "reason that names neither QuoteIdent"),
    ("invoicing/bad_shape.cpp", "// SAVEPOINT-IF-OPEN", "TPgTransactionMode::SavepointIfOpen looks for an open"),
    ("invoicing/bad_shape.cpp", "// JOIN-OR-START", "TPgTransactionMode::JoinOrStart looks for an open"),
    ("invoicing/bad_shape.cpp", "// OTHER-FUNCTION", "looks for an open transaction: take the caller's"
                                                    " TPgTransaction& or start a one-shot of its own (in TQueue::TQueue)"),
    ("invoicing/bad_shape.cpp", "// INSERT-JOIN\n", "an insert built from a joined field list"),
    ("invoicing/bad_shape.cpp", "INSERT-JOIN-MARKED", "an insert built from a joined field list"),
    ("invoicing/bad_shape.cpp", "REASON-VAGUE", "reason that names neither QuoteIdent nor a constant"),
    ("invoicing/bad_shape.cpp", "// PLUS\n", "SQL text joined with +"),
    ("invoicing/bad_shape.cpp", "// PLUS-ASSIGN", "SQL text joined with +"),
    ("invoicing/bad_shape.cpp", "/* TYPED-CATCH */", "empty catch (const X&)"),
    ("invoicing/bad_extern.h", "// EXTERN", "extern std::function NyomtatasProc outside hooks/"),
]

# Findings of the allowed list itself: (text in the finding).
BAD_ALLOWED = ["typed-catch invoicing/gone.cpp is allowed but no longer found",
               "transaction-mode invoicing/bad_shape.cpp:Gone is allowed but no longer found",
               "transaction-mode invoicing/whole_file.cpp is allowed by whole file"]


def line_of(text, marker):
    at = text.index(marker)
    return text.count("\n", 0, at) + 1


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tree:
        for path, text in SAMPLES.items():
            os.makedirs(os.path.dirname(os.path.join(tree, path)), exist_ok=True)
            with open(os.path.join(tree, path), "w", encoding="utf-8") as f:
                f.write(text)
        r = subprocess.run([sys.executable, CHECK, tree], capture_output=True, text=True)
        found = [l for l in r.stdout.splitlines() if l and not l.startswith("check-conventions:")]
        expected = set()
        for path, marker, why in BAD:
            where = f"{path}:{line_of(SAMPLES[path], marker)}: "
            hits = [l for l in found if l.startswith(where) and why in l]
            expected.update(hits)
            if len(hits) != 1:
                failures.append(f"{where}{why}: found {len(hits)} times")
        for text in BAD_ALLOWED:
            hits = [l for l in found if l.startswith("scripts/check-conventions-allowed.txt: ") and text in l]
            expected.update(hits)
            if len(hits) != 1:
                failures.append(f"the allowed list: {text}: found {len(hits)} times")
        for extra in sorted(set(found) - expected):
            failures.append("a finding no sample expects (a false positive or a double): " + extra)
        if r.returncode != 1:
            failures.append(f"exit code {r.returncode} with findings, expected 1")

        # A tree with nothing to find passes and says so.
        clean = os.path.join(tree, "clean")
        os.makedirs(clean)
        for path in [p for p in SAMPLES if "good" in p or p.startswith("platform/")]:
            os.makedirs(os.path.dirname(os.path.join(clean, path)), exist_ok=True)
            with open(os.path.join(clean, path), "w", encoding="utf-8") as f:
                f.write(SAMPLES[path])
        # Its allowed list: the lines of the good samples alone.
        os.makedirs(os.path.join(clean, "scripts"))
        with open(os.path.join(clean, "scripts", "check-conventions-allowed.txt"), "w", encoding="utf-8") as f:
            f.write("".join(l + "\n" for l in SAMPLES["scripts/check-conventions-allowed.txt"].splitlines()
                            if "good_" in l))
        r = subprocess.run([sys.executable, CHECK, clean], capture_output=True, text=True)
        if r.returncode != 0 or "nothing found" not in r.stdout:
            failures.append("the good samples alone: exit %d\n%s" % (r.returncode, r.stdout))

    for f in failures:
        print("FAIL: " + f)
    print(f"{len(BAD) + len(BAD_ALLOWED)} bad samples, {len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
