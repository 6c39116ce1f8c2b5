#!/usr/bin/env python3
"""The run script's cluster, its settings and tvx-publish's default connection.

    test_run_cluster.py ROOT

Makes a lasting cluster with scripts/lib/pgcluster.sh in a scratch tree laid
out as a checkout (scripts/tvx-publish, var/pg), publishes into it without
--dsn, runs both kinds of cluster from a checkout in a folder only its owner
may enter, and checks the tests' own cluster (from the PG* environment, when
set) runs with the same TLS minimum and pg_hba.conf.
"""
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(sys.argv[1])
PGCLUSTER = os.path.join(ROOT, "scripts", "lib", "pgcluster.sh")
HBA = open(os.path.join(ROOT, "schema", "update", "pg_hba.conf"), encoding="utf-8").read()
failures = []


def check(ok, what, detail=""):
    print(("ok: " if ok else "FAIL: ") + what)
    if not ok:
        failures.append(what + ("\n" + detail if detail else ""))


def run(args, env=None, **kw):
    return subprocess.run(args, capture_output=True, text=True, env=env, **kw)


def bare_env():
    """The environment without the libpq settings of the tests' cluster."""
    return {k: v for k, v in os.environ.items() if not k.startswith("PG")}


def psql(host, port, db, sql):
    r = run(["psql", "-X", "-qAt", "-v", "ON_ERROR_STOP=1", "-h", host, "-p", port, "-U", "postgres",
             "-d", db, "-c", sql], env=bare_env())
    return r.stdout.strip() if r.returncode == 0 else "ERROR: " + r.stderr


def test_help():
    r = run([os.path.join(ROOT, "scripts", "tvx-publish"), "--help"])
    check(r.returncode == 0 and "Example" in r.stdout and "--dsn DSN" in r.stdout
          and "var/pg" in r.stdout and len(r.stdout.splitlines()) > 20,
          "tvx-publish --help prints the whole help on stdout and exits 0", r.stdout + r.stderr)
    r = run([os.path.join(ROOT, "scripts", "tvx-publish"), "--bogus"])
    check(r.returncode != 0 and r.stdout == "", "an unknown option fails", r.stdout)


def test_settings(scratch):
    ini = os.path.join(scratch, "tervixtelepito.ini")

    def settings(port, moved=""):
        return run(["bash", "-c", 'source "$0"; tervix_run_settings "$@"',
                    os.path.join(ROOT, "scripts", "lib", "runsettings.sh"), ini, port, "tervixpro",
                    "su_tervixpro_updater", moved])

    settings("55432")
    text = open(ini, encoding="utf-8").read()
    check(text.startswith("[frissites]\n") and "\nPort=55432\n" in text and "\nAdatbazis=tervixpro\n" in text,
          "missing settings are written", text)
    with open(ini, "w", encoding="utf-8") as f:
        f.write(text.replace("Nyomdakod=0", "Nyomdakod=42"))
    settings("55999")
    text = open(ini, encoding="utf-8").read()
    check("Nyomdakod=42" in text and "Port=55432" in text, "existing settings are left as they are", text)
    settings("55999", "moved")
    text = open(ini, encoding="utf-8").read()
    check("Nyomdakod=42" in text and "\nPort=55999\n" in text, "a moved cluster moves only the port", text)


def test_run_cluster(scratch):
    tree = os.path.join(scratch, "checkout")
    os.makedirs(os.path.join(tree, "scripts"))
    shutil.copy(os.path.join(ROOT, "scripts", "tvx-publish"), os.path.join(tree, "scripts"))
    publish = os.path.join(tree, "scripts", "tvx-publish")
    keys = os.path.join(scratch, "keys")
    build = os.path.join(scratch, "TervixVendor.zip")
    with open(build, "wb") as f:
        f.write(b"PK demo build")
    check(run([publish, "--genkey", keys]).returncode == 0, "a signing key is made")
    args = [publish, "--key", os.path.join(keys, "ed25519-private.pem"), "--module", "suVendor",
            "--version", "4.0.0.9501", build]

    r = run(args, env=bare_env())
    check(r.returncode == 1 and "no cluster of scripts/run.sh" in r.stderr and "socket" not in r.stderr,
          "without --dsn and without a cluster it says what is missing", r.stderr)

    var = os.path.join(tree, "var")
    os.makedirs(var)
    pg = os.path.join(var, "pg")
    r = run([PGCLUSTER, "up", pg])
    check(r.returncode == 0 and r.stdout.strip() == "started", "up creates and starts the cluster", r.stdout + r.stderr)
    try:
        r = run([PGCLUSTER, "up", pg])
        check(r.returncode == 0 and r.stdout.strip() == "", "up leaves a running cluster alone", r.stdout + r.stderr)
        port = open(os.path.join(pg, "port")).read().strip()
        sock = os.path.join(pg, "sock")
        check(psql(sock, port, "postgres", "SHOW ssl_min_protocol_version") == "TLSv1.2", "TLS 1.2 at least")
        check(psql(sock, port, "postgres", "SELECT pg_read_file(current_setting('hba_file'))") == HBA.strip(),
              "the update database's pg_hba.conf")
        r = run(["psql", "-X", f"host=127.0.0.1 port={port} user=postgres dbname=postgres sslmode=disable",
                 "-c", "SELECT 1"], env=bare_env())
        check(r.returncode != 0 and "pg_hba.conf" in r.stderr, "plain TCP is refused", r.stderr)

        psql(sock, port, "postgres", "CREATE DATABASE tervixpro")
        for name in sorted(os.listdir(os.path.join(ROOT, "schema", "update"))):
            if name.endswith(".sql"):
                run(["psql", "-X", "-q", "-v", "ON_ERROR_STOP=1", "-h", sock, "-p", port, "-U", "postgres",
                     "-d", "tervixpro", "-f", os.path.join(ROOT, "schema", "update", name)], env=bare_env())
        r = run(args, env=bare_env())
        kod = r.stdout.strip()
        check(r.returncode == 0 and kod.isdigit()
              and psql(sock, port, "tervixpro", f"SELECT modul || ' ' || svnverzio FROM frissites WHERE kod = {kod}")
              == "suVendor 4.0.0.9501",
              "without --dsn it publishes into the cluster under var/pg", r.stdout + r.stderr)
    finally:
        run([PGCLUSTER, "down", pg])
    r = run(args, env=bare_env())
    check(r.returncode == 1 and "is not running" in r.stderr, "a stopped cluster is named as such", r.stderr)


def private_checkout(scratch):
    """A copy of the scripts and the update schema in a 0700 folder."""
    private = tempfile.mkdtemp(dir=scratch)
    os.chmod(private, 0o700)
    tree = os.path.join(private, "checkout")
    shutil.copytree(os.path.join(ROOT, "scripts"), os.path.join(tree, "scripts"))
    shutil.copytree(os.path.join(ROOT, "schema", "update"), os.path.join(tree, "schema", "update"))
    return tree


def test_private_checkout(scratch):
    tree = private_checkout(scratch)
    script = os.path.join(tree, "scripts", "lib", "pgcluster.sh")
    # Both kinds of cluster outside the checkout, started from inside it.
    for kind, dir_name, begin, end in (("throwaway", "private-start", "start", "stop"),
                                       ("lasting", "private-up", "up", "down")):
        pg = os.path.join(scratch, dir_name)
        r = run([script, begin, pg], cwd=tree)
        check(r.returncode == 0, f"a {kind} cluster starts from a private checkout", r.stdout + r.stderr)
        try:
            if r.returncode == 0:
                port = open(os.path.join(pg, "port")).read().strip()
                check(psql(os.path.join(pg, "sock"), port, "postgres",
                           "SELECT pg_read_file(current_setting('hba_file'))") == HBA.strip(),
                      f"the {kind} cluster from a private checkout has the update database's pg_hba.conf")
        finally:
            run([script, end, pg], cwd=tree)
    check(not os.path.exists(os.path.join(scratch, "private-start")), "stop removes the throwaway cluster")

    if os.geteuid() != 0:
        print("not root: the server runs as this user, the run script's refusal is not checked")
        return
    build = os.path.join(scratch, "private-build")
    env = dict(bare_env(), TERVIX_BUILD_DIR=build)
    r = run([os.path.join(tree, "scripts", "run.sh")], env=env, cwd=tree)
    check(r.returncode == 1 and "cannot reach" in r.stderr and "== build" not in r.stdout
          and not os.path.exists(build),
          "the run script refuses a private checkout before it builds", r.stdout + r.stderr)


def test_tests_cluster():
    if not os.environ.get("TERVIX_TEST_PGDIR"):
        print("the tests' cluster is not set: its settings are not checked")
        return
    env = dict(os.environ)
    r = run(["psql", "-X", "-qAt", "-c", "SHOW ssl_min_protocol_version",
             "-c", "SELECT pg_read_file(current_setting('hba_file'))"], env=env)
    check(r.returncode == 0 and r.stdout.strip() == "TLSv1.2\n" + HBA.strip(),
          "the tests' cluster has the TLS minimum and pg_hba.conf of the update database", r.stdout + r.stderr)


def main():
    with tempfile.TemporaryDirectory() as scratch:
        os.chmod(scratch, 0o755)  # the server runs as postgres when we are root
        test_help()
        test_settings(scratch)
        test_run_cluster(scratch)
        test_private_checkout(scratch)
    test_tests_cluster()
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
