#!/usr/bin/env python3
"""Loopback HTTPS stand-in of the company-information SOAP service for tests.

Checks every envelope it receives (SOAPAction, content type, envelope and
body namespaces, the operation element and its parameter elements in order,
the account) and answers from the fixture files beside it. Prints
"PORT <n>" once it listens.

Environment: BISNODE_TEST_USER, BISNODE_TEST_PASSWORD (the accepted account).
Arguments: certificate file, key file.
"""
import http.server
import os
import socketserver
import ssl
import sys
import time
import xml.etree.ElementTree as ET

ENV = "http://schemas.xmlsoap.org/soap/envelope/"
SERVICE = "http://tempuri.org/"
BASE = "http://schemas.datacontract.org/2004/07/BisnodeServiceApp"
XSI = "http://www.w3.org/2001/XMLSchema-instance"
PATH = "/webservice/bs/BisnodeService.svc"
HERE = os.path.dirname(os.path.abspath(__file__))

OPERATIONS = {
    "GetBisnodeResponse": ["username", "password", "taxnbr", "serviceCd", "additionalInformation"],
    "GetBisnodeSearchResult": ["username", "password", "companyname"],
    "GetCredit": ["username", "password"],
}


class EnvelopeError(Exception):
    pass


def envelope(inner):
    return ('<s:Envelope xmlns:s="%s"><s:Body>%s</s:Body></s:Envelope>' % (ENV, inner)).encode("utf-8")


def fault(code, text):
    return envelope('<s:Fault><faultcode>%s</faultcode><faultstring xml:lang="hu-HU">%s</faultstring></s:Fault>'
                    % (code, text))


def check(action, content_type, body):
    if not content_type.startswith("text/xml") or "charset=utf-8" not in content_type.lower():
        raise EnvelopeError("content type %r" % content_type)
    root = ET.fromstring(body)
    if root.tag != "{%s}Envelope" % ENV:
        raise EnvelopeError("root %s" % root.tag)
    parts = list(root)
    if [p.tag for p in parts] not in (["{%s}Body" % ENV], ["{%s}Header" % ENV, "{%s}Body" % ENV]):
        raise EnvelopeError("envelope children %s" % [p.tag for p in parts])
    ops = list(parts[-1])
    if len(ops) != 1 or not ops[0].tag.startswith("{%s}" % SERVICE):
        raise EnvelopeError("body children %s" % [o.tag for o in ops])
    name = ops[0].tag[len(SERVICE) + 2:]
    if name not in OPERATIONS:
        raise EnvelopeError("operation %s" % name)
    if action != '"%sIBisnodeService/%s"' % (SERVICE, name):
        raise EnvelopeError("SOAPAction %s for %s" % (action, name))
    params = list(ops[0])
    want = ["{%s}%s" % (SERVICE, p) for p in OPERATIONS[name]]
    if [p.tag for p in params] != want:
        raise EnvelopeError("parameters %s" % [p.tag for p in params])
    values = {p.tag[len(SERVICE) + 2:]: (p.text or "") for p in params}
    if "serviceCd" in values and not values["serviceCd"].lstrip("-").isdigit():
        raise EnvelopeError("serviceCd %r" % values["serviceCd"])
    return name, values


def fixture(name):
    path = os.path.join(HERE, name)
    if not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8") as f:
        return f.read()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def reply(self, status, body, content_type="text/xml; charset=utf-8"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        if self.path != PATH:
            self.reply(404, b"not found", "text/plain")
            return
        try:
            name, values = check(self.headers.get("SOAPAction", ""), self.headers.get("Content-Type", ""), body)
        except (EnvelopeError, ET.ParseError) as e:
            self.reply(500, fault("s:Client", "Envelope check: %s" % e))
            return
        if values["username"] != os.environ["BISNODE_TEST_USER"] \
                or values["password"] != os.environ["BISNODE_TEST_PASSWORD"]:
            self.reply(500, fault("s:Client", "Invalid login"))
            return
        key = values.get("taxnbr", values.get("companyname", "credit"))
        if key == "fault":
            self.reply(500, fault("s:Server", "Belső hiba a szolgáltatásban"))
            return
        if key == "http503":
            self.reply(503, b"<html>Service Unavailable</html>", "text/html")
            return
        if key == "slow":
            time.sleep(30)
        text = fixture("%s_%s.xml" % (name, key))
        if text is None:
            self.reply(500, fault("s:Client", "No fixture for %s %s" % (name, key)))
            return
        self.reply(200, envelope('<%sResponse xmlns="%s"><%sResult xmlns:a="%s" xmlns:i="%s">%s</%sResult></%sResponse>'
                                 % (name, SERVICE, name, BASE, XSI, text.strip(), name, name)))


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


def main():
    server = Server(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[1], sys.argv[2])
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
