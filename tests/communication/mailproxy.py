#!/usr/bin/python3
"""A SOCKS5 or HTTP CONNECT proxy on 127.0.0.1 for the mail tests.

Prints its port as the first line, then relays until killed. Each tunnel
is recorded in LOG as "socks5 USER HOST:PORT" or "connect USER HOST:PORT"
(USER "-" without credentials). --auth USER:PASS requires that login.
"""
import argparse
import asyncio
import base64
import struct


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--kind", choices=["socks5", "http"], required=True)
    ap.add_argument("--log", required=True)
    ap.add_argument("--auth")
    a = ap.parse_args()

    def record(text):
        with open(a.log, "a") as f:
            f.write(text + "\n")

    async def pipe(r, w):
        try:
            while True:
                data = await r.read(65536)
                if not data:
                    break
                w.write(data)
                await w.drain()
        except Exception:
            pass
        finally:
            try:
                w.close()
            except Exception:
                pass


    async def socks5(cr, cw):
        ver, n = await cr.readexactly(2)
        methods = await cr.readexactly(n)
        user = "-"
        if a.auth:
            if 2 not in methods:
                cw.write(b"\x05\xff")
                return
            cw.write(b"\x05\x02")
            await cr.readexactly(1)
            ulen = (await cr.readexactly(1))[0]
            u = (await cr.readexactly(ulen)).decode()
            plen = (await cr.readexactly(1))[0]
            p = (await cr.readexactly(plen)).decode()
            if "%s:%s" % (u, p) != a.auth:
                cw.write(b"\x01\x01")
                record("socks5 refused %s" % u)
                return
            cw.write(b"\x01\x00")
            user = u
        else:
            cw.write(b"\x05\x00")
        ver, cmd, _, atyp = await cr.readexactly(4)
        if atyp == 1:
            host = ".".join(str(b) for b in await cr.readexactly(4))
        elif atyp == 3:
            host = (await cr.readexactly((await cr.readexactly(1))[0])).decode()
        else:
            raw = await cr.readexactly(16)
            host = ":".join("%x" % x for x in struct.unpack(">8H", raw))
        port = struct.unpack(">H", await cr.readexactly(2))[0]
        record("socks5 %s %s:%d" % (user, host, port))
        sr, sw = await asyncio.open_connection(host, port)
        cw.write(b"\x05\x00\x00\x01\x00\x00\x00\x00\x00\x00")
        await cw.drain()
        await asyncio.gather(pipe(cr, sw), pipe(sr, cw))

    async def http(cr, cw):
        head = await cr.readuntil(b"\r\n\r\n")
        lines = head.decode("latin-1").split("\r\n")
        method, target, _ = lines[0].split(" ", 2)
        user = "-"
        auth = None
        for l in lines[1:]:
            if l.lower().startswith("proxy-authorization:"):
                auth = l.split(":", 1)[1].strip()
        if a.auth:
            want = "Basic " + base64.b64encode(a.auth.encode()).decode()
            if auth != want:
                cw.write(b"HTTP/1.1 407 Proxy Authentication Required\r\n"
                         b"Proxy-Authenticate: Basic realm=\"t\"\r\nContent-Length: 0\r\n\r\n")
                await cw.drain()
                record("connect refused")
                return
            user = a.auth.split(":", 1)[0]
        if method != "CONNECT":
            cw.write(b"HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n")
            return
        host, port = target.rsplit(":", 1)
        record("connect %s %s:%s" % (user, host, port))
        sr, sw = await asyncio.open_connection(host, int(port))
        cw.write(b"HTTP/1.1 200 Connection established\r\n\r\n")
        await cw.drain()
        await asyncio.gather(pipe(cr, sw), pipe(sr, cw))

    async def serve(cr, cw):
        try:
            await (socks5 if a.kind == "socks5" else http)(cr, cw)
        except Exception as e:
            record("error %r" % e)
        finally:
            try:
                cw.close()
            except Exception:
                pass

    async def run():
        srv = await asyncio.start_server(serve, "127.0.0.1", 0)
        print(srv.sockets[0].getsockname()[1], flush=True)
        await srv.serve_forever()

    asyncio.run(run())


if __name__ == "__main__":
    main()
