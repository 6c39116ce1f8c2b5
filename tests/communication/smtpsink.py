#!/usr/bin/python3
"""A local SMTP sink for the mail tests (aiosmtpd).

Prints the port it listens on (127.0.0.1) as its first line, then serves
until killed. Every accepted message is written to OUT/NNN.json with the
envelope and the raw data; every session's events go to OUT/events.log.

Modes: plain (no TLS offered), starttls (STARTTLS offered and required
before MAIL and AUTH), implicit (TLS from the first byte). --auth USER:PASS
requires that login. --drop-after-data closes the connection once the
message data has arrived, before answering it.
"""
import argparse
import asyncio
import base64
import json
import os
import ssl
import sys
import warnings

warnings.simplefilter("ignore")

from aiosmtpd.smtp import SMTP, AuthResult


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--mode", choices=["plain", "starttls", "implicit"], default="plain")
    ap.add_argument("--cert")
    ap.add_argument("--key")
    ap.add_argument("--auth")
    ap.add_argument("--drop-after-data", action="store_true")
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    counter = [0]

    def event(text):
        with open(os.path.join(a.out, "events.log"), "a") as f:
            f.write(text + "\n")

    class Handler:
        async def handle_DATA(self, server, session, envelope):
            if a.drop_after_data:
                event("dropped after data")
                server.transport.abort()
                return "250 OK"
            counter[0] += 1
            with open(os.path.join(a.out, "%03d.json" % counter[0]), "w") as f:
                json.dump({
                    "mail_from": envelope.mail_from,
                    "rcpt_tos": envelope.rcpt_tos,
                    "tls": session.ssl is not None or a.mode == "implicit",
                    "authenticated": bool(session.authenticated),
                    "data": base64.b64encode(envelope.original_content).decode("ascii"),
                }, f)
            event("accepted %d" % counter[0])
            return "250 Message accepted for delivery"

        async def handle_EHLO(self, server, session, envelope, hostname, responses):
            session.host_name = hostname
            event("ehlo tls=%s" % (session.ssl is not None))
            return responses

    ctx = None
    if a.mode != "plain":
        ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        ctx.load_cert_chain(a.cert, a.key)

    def authenticator(server, session, envelope, mechanism, auth_data):
        user = auth_data.login.decode() if isinstance(auth_data.login, bytes) else auth_data.login
        pw = auth_data.password.decode() if isinstance(auth_data.password, bytes) else auth_data.password
        ok = a.auth is not None and "%s:%s" % (user, pw) == a.auth
        event("auth %s %s tls=%s" % (mechanism, "ok" if ok else "failed", session.ssl is not None))
        return AuthResult(success=ok, handled=False)

    def factory():
        kw = dict(hostname="sink.test", ident="TestSink")
        if a.mode == "starttls":
            kw.update(tls_context=ctx, require_starttls=True)
        if a.auth:
            # With implicit TLS aiosmtpd does not see the TLS layer itself.
            kw.update(authenticator=authenticator, auth_required=True,
                      auth_require_tls=(a.mode == "starttls"))
        return SMTP(Handler(), **kw)

    async def run():
        loop = asyncio.get_running_loop()
        srv = await loop.create_server(factory, "127.0.0.1", 0,
                                       ssl=ctx if a.mode == "implicit" else None)
        print(srv.sockets[0].getsockname()[1], flush=True)
        await srv.serve_forever()

    asyncio.run(run())


if __name__ == "__main__":
    main()
