#!/usr/bin/env python3
"""Loopback HTTPS stand-in of the paper merchant's SOAP service (version 4).

Checks every request: the path /soap/, HTTP Basic authorization of the
account (else 401), the content type, the SOAPAction of the interaction,
the envelope (Header with requestIdentification: MessageId and Timestamp,
Body with exactly the request element), and the request element against
the message types: element names, namespaces, order, occurrence and the
simple values. A bad envelope gets a Client fault naming what is wrong.

Answers from the fixture files beside it, <interaction>_<key>.xml, where the
key is the first article number (queries, "empty" without lines) or the
order id; the fixture holds the children of the answer element, prefixes
r (responder) and p (placement). Keys "fault", "fault401" and "slow" answer
a fault, a fault of code 401 and after 5 seconds.

Orders placed without an OrderId (or an empty one) and without a fixture are
taken as a merchant would: the order gets an id "PAP-<n>", its reference is
echoed, every line is confirmed for its requested day, a line whose article
number starts with "REJ" is rejected, and an order holding an article that
starts with "SLOW" is kept but answered only after 5 seconds (a time-out
after acceptance). An order holding an article that starts with "BADSTAT"
is kept and answered with an order status the messages do not know, one
with "BADDATE" with a confirmed delivery date that is no date. GetOrder
answers such an order by its id or by its
reference, and a Client fault "Unknown order" for one it never took.
Queries of articles without a fixture answer the article available today.

Each request appends "<interaction>\t<lines>" to the journal file, orders
and GetOrder also "\t<reference or order id>", orders then
"\t<delivery address id>".
Prints "PORT <n>" once it listens.

Environment: PAPYRUS_TEST_USER, PAPYRUS_TEST_PASSWORD.
Arguments: certificate file, key file, journal file.
"""
import base64
import http.server
import os
import re
import socketserver
import ssl
import sys
import threading
import time
import xml.etree.ElementTree as ET

ENV = "http://schemas.xmlsoap.org/soap/envelope/"
H = "urn:papyrus:s2s:message:headers:4"
P = "urn:papyrus:s2s:order:placement:4"
HERE = os.path.dirname(os.path.abspath(__file__))
LOCK = threading.Lock()
ORDERS = {}


def R(x):
    return "urn:papyrus:s2s:order:placement:%sResponder:4" % x


class EnvelopeError(Exception):
    pass


DATETIME = re.compile(r"^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d+)?(Z|[+-]\d{2}:\d{2})$")
DATE = re.compile(r"^\d{4}-\d{2}-\d{2}$")
SIMPLE = {
    "str": lambda v: True,
    "int": lambda v: re.match(r"^-?\d+$", v) is not None,
    "bool": lambda v: v in ("true", "false"),
    "dateTime": lambda v: DATETIME.match(v) is not None,
    "date": lambda v: DATE.match(v) is not None,
    "decimal": lambda v: re.match(r"^-?\d+(\.\d+)?$", v) is not None,
    "packaging": lambda v: v in ("UNREAMED", "REAMED_IN_PAPER", "REAMED_IN_FOIL", "BOXED"),
    "status": lambda v: v in ("Received", "Rejected", "Confirmed", "LockedForChanges", "Delivered"),
}


def types(x):
    r = R(x)
    price = [("Price", P, "req", "decimal"), ("Currency", P, "req", "str")]
    pallet = [("Customer", P, "req", "str"), ("MachineNumber", P, "opt", "str"),
              ("Object", P, "opt", "str"), ("Reference", P, "opt", "str")]
    query = [("DeliveryAddressId", r, "req", "str"),
             ("QueryLine", r, "list", [("ArticleNumber", r, "req", "str"), ("Quantity", r, "req", "int")])]
    fee = [("Id", P, "req", "str"), ("Price", P, "req", price), ("Description", P, "opt", "str")]
    order_line = [("ArticleNumber", P, "req", "str"), ("Quantity", P, "req", "int"),
                  ("Price", P, "opt", price), ("RequestedDeliveryDate", P, "opt", "dateTime"),
                  ("ConfirmedDeliveryDate", P, "opt", "date"), ("OrderStatus", P, "req", "status"),
                  ("RejectReason", P, "opt", "str"),
                  ("RejectDetails", P, "list", [("Key", P, "req", "str"), ("Value", P, "req", "str")]),
                  ("Fee", P, "list", fee),
                  ("Cutting", P, "opt", [("NumberOfCuts", P, "req", "int"), ("NumberOfDaughters", P, "req", "int")])]
    return {
        "StockQuery": ("StockQuery", query, "StockQueryResult"),
        "StockPriceQuery": ("StockPriceQuery", query, "StockPriceQueryResult"),
        "PriceQuery": ("PriceQuery", query, "PriceQueryResult"),
        "AtpQuery": ("AtpQuery", query, "AtpQueryResult"),
        "GetOrder": ("GetOrder", [("OrderId", r, "req", "str")], "GetOrderResult"),
        "PlaceOrder": ("PlaceOrder", [
            ("DeliveryAddressId", r, "req", "str"), ("LastUpdated", r, "req", "dateTime"),
            ("OrderId", r, "opt", "str"), ("OrderReferenceId", r, "opt", "str"),
            ("ProductionPlanning", r, "opt", "bool"), ("DeliveryNote", r, "opt", "str"),
            ("InvoiceNote", r, "opt", "str"),
            ("OrderLine", r, "list", [
                ("ArticleNumber", r, "req", "str"), ("Quantity", r, "req", "int"),
                ("RequestedDeliveryDate", r, "req", "dateTime"), ("OrderLineNote", r, "opt", "str"),
                ("PrintStart", r, "opt", "dateTime"), ("PalletFlags", r, "opt", pallet),
                ("CuttingInstructions", r, "opt", [
                    ("Length", r, "req", "int"), ("Width", r, "req", "int"), ("DustFree", r, "req", "bool"),
                    ("InAngle", r, "req", "bool"), ("Packaging", r, "opt", "packaging")])])], "Order"),
        "DeleteOrder": ("DeleteOrder", [("OrderId", r, "req", "str"), ("OrderReferenceId", r, "opt", "str")],
                        "DeleteOrderResult"),
        "StatusNotification": ("StatusNotification", [
            ("OrderId", P, "opt", "str"), ("OrderReferenceId", P, "opt", "str"),
            ("LastUpdated", P, "req", "dateTime"), ("Price", P, "opt", price),
            ("ShippingTour", P, "opt", "int"), ("OrderLine", P, "list", order_line)],
            "StatusNotificationAcknowledgement"),
    }[x]


def check_type(elem, spec, path):
    children = list(elem)
    if (elem.text or "").strip():
        raise EnvelopeError("%s: text in a complex element" % path)
    i = 0
    for name, ns, occurs, kind in spec:
        tag = "{%s}%s" % (ns, name)
        n = 0
        while i < len(children) and children[i].tag == tag:
            check_value(children[i], kind, "%s/%s" % (path, name))
            i += 1
            n += 1
        if occurs == "req" and n != 1:
            raise EnvelopeError("%s/%s: %d occurrences, one required" % (path, name, n))
        if occurs == "opt" and n > 1:
            raise EnvelopeError("%s/%s: %d occurrences of an optional element" % (path, name, n))
    if i < len(children):
        raise EnvelopeError("%s: unexpected element %s" % (path, children[i].tag))


def check_value(elem, kind, path):
    if isinstance(kind, list):
        check_type(elem, kind, path)
        return
    if len(elem):
        raise EnvelopeError("%s: elements in a simple value" % path)
    value = elem.text or ""
    if not SIMPLE[kind](value):
        raise EnvelopeError("%s: %r is no %s" % (path, value, kind))


def check(action, content_type, body):
    if not content_type.startswith("text/xml") or "charset=utf-8" not in content_type.lower():
        raise EnvelopeError("content type %r" % content_type)
    root = ET.fromstring(body)
    if root.tag != "{%s}Envelope" % ENV:
        raise EnvelopeError("root %s" % root.tag)
    parts = list(root)
    if [p.tag for p in parts] != ["{%s}Header" % ENV, "{%s}Body" % ENV]:
        raise EnvelopeError("envelope children %s" % [p.tag for p in parts])
    headers = list(parts[0])
    if [h.tag for h in headers] != ["{%s}requestIdentification" % H]:
        raise EnvelopeError("header children %s" % [h.tag for h in headers])
    check_type(headers[0], [("MessageId", H, "req", "str"), ("Timestamp", H, "req", "dateTime")],
               "requestIdentification")
    message_id = headers[0].find("{%s}MessageId" % H).text or ""
    if not re.match(r"^TERVIXPRO_ID_\d+_\d{8}_\d{6}_\d{3}$", message_id):
        raise EnvelopeError("MessageId %r" % message_id)
    ops = list(parts[1])
    if len(ops) != 1:
        raise EnvelopeError("body children %s" % [o.tag for o in ops])
    m = re.match(r"^\{urn:papyrus:s2s:order:placement:(\w+)Responder:4\}(\w+)$", ops[0].tag)
    if not m:
        raise EnvelopeError("request element %s" % ops[0].tag)
    x = m.group(1)
    element, spec, answer = types(x)
    if m.group(2) != element:
        raise EnvelopeError("request element %s for %s" % (m.group(2), x))
    if action != '"%s:%s"' % (R(x), x):
        raise EnvelopeError("SOAPAction %s for %s" % (action, x))
    check_type(ops[0], spec, element)
    return x, ops[0], answer


def key_of(x, request):
    r = R(x)
    if x in ("StockQuery", "StockPriceQuery", "PriceQuery", "AtpQuery"):
        lines = request.findall("{%s}QueryLine" % r)
        return (lines[0].find("{%s}ArticleNumber" % r).text or "") if lines else "empty", len(lines)
    ns = P if x == "StatusNotification" else r
    lines = request.findall("{%s}OrderLine" % ns)
    order_id = request.find("{%s}OrderId" % ns)
    return (order_id.text or "") if order_id is not None else "none", len(lines)


def envelope(header, inner):
    return ('<?xml version="1.0" encoding="utf-8"?><s:Envelope xmlns:s="%s"><s:Header>%s</s:Header>'
            '<s:Body>%s</s:Body></s:Envelope>' % (ENV, header, inner)).encode("utf-8")


def fault(code, text, detail=""):
    return envelope("", '<s:Fault><faultcode>%s</faultcode><faultstring>%s</faultstring>%s</s:Fault>'
                    % (code, text, detail))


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
        if self.path != "/soap/":
            self.reply(404, b"not found", "text/plain")
            return
        account = "%s:%s" % (os.environ["PAPYRUS_TEST_USER"], os.environ["PAPYRUS_TEST_PASSWORD"])
        wanted = "Basic " + base64.b64encode(account.encode("utf-8")).decode("ascii")
        if self.headers.get("Authorization", "") != wanted:
            self.journal("unauthorized", 0)
            self.reply(401, b"<html><body>401 Unauthorized</body></html>", "text/html")
            return
        try:
            x, request, answer = check(self.headers.get("SOAPAction", ""), self.headers.get("Content-Type", ""),
                                       body)
        except (EnvelopeError, ET.ParseError) as e:
            self.journal("bad", 0)
            self.reply(500, fault("s:Client", "Envelope check: %s" % e))
            return
        key, lines = key_of(x, request)
        if x == "PlaceOrder":
            ref = request.find("{%s}OrderReferenceId" % R(x))
            cim = request.find("{%s}DeliveryAddressId" % R(x))
            self.journal(x, lines, (ref.text or "" if ref is not None else "") + "\t"
                         + (cim.text or "" if cim is not None else ""))
        elif x == "GetOrder":
            self.journal(x, lines, key)
        else:
            self.journal(x, lines)
        if key == "fault":
            self.reply(500, fault("s:Server", "Belső hiba a szolgáltatásban",
                                  "<detail><Error>A cikk nem kérdezhető le.</Error></detail>"))
            return
        if key == "fault401":
            self.reply(500, fault("401", "Unauthorized", "<detail>Rossz fiók</detail>"))
            return
        if key == "slow":
            time.sleep(5)
        path = os.path.join(HERE, "%s_%s.xml" % (x, key))
        if os.path.isfile(path):
            with open(path, encoding="utf-8") as f:
                inner = f.read().strip()
        else:
            inner = taken(x, request, key)
            if inner is None:
                self.reply(500, fault("s:Client", "No fixture for %s %s" % (x, key)))
                return
            if isinstance(inner, tuple):
                if inner[0] == "unknown":
                    self.reply(500, fault("s:Client", "Unknown order %s" % key))
                    return
                time.sleep(5)
                inner = inner[1]
        header = ('<h:responseIdentification xmlns:h="%s"><h:MessageId>PAPYRUS_1</h:MessageId>'
                  '<h:Timestamp>2026-12-17T10:00:00+01:00</h:Timestamp></h:responseIdentification>' % H)
        self.reply(200, envelope(header, '<r:%s xmlns:r="%s" xmlns:p="%s">%s</r:%s>' % (answer, R(x), P, inner, answer)))

    def journal(self, name, lines, key=None):
        with LOCK:
            with open(sys.argv[3], "a", encoding="utf-8") as f:
                f.write("%s\t%d%s\n" % (name, lines, "" if key is None else "\t" + key))


def esc(v):
    return v.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def taken(x, request, key):
    """The answer of an order or query the merchant takes without a fixture:
    the inner XML, ("slow", inner) to answer late, ("unknown",) or None."""
    r = R(x)
    if x in ("StockQuery", "StockPriceQuery", "PriceQuery", "AtpQuery") and key != "empty":
        today = time.strftime("%Y-%m-%d")
        lines = ""
        for q in request.findall("{%s}QueryLine" % r):
            lines += ("<r:AtpPriceLine><r:ArticleNumber>%s</r:ArticleNumber><r:Quantity>%s</r:Quantity>"
                      "<r:AvailableDeliveryDate>%s</r:AvailableDeliveryDate></r:AtpPriceLine>"
                      % (esc(q.find("{%s}ArticleNumber" % r).text or ""), q.find("{%s}Quantity" % r).text, today))
        return '<r:LastUpdated>%sT09:00:00+01:00</r:LastUpdated>%s' % (today, lines) if x == "AtpQuery" else None
    if x == "PlaceOrder" and key in ("none", ""):
        ref = request.find("{%s}OrderReferenceId" % r)
        ref = ref.text or "" if ref is not None else ""
        lines = []
        slow = False
        for l in request.findall("{%s}OrderLine" % r):
            art = l.find("{%s}ArticleNumber" % r).text or ""
            slow = slow or art.startswith("SLOW")
            lines.append((art, l.find("{%s}Quantity" % r).text, l.find("{%s}RequestedDeliveryDate" % r).text,
                          art.startswith("REJ")))
        with LOCK:
            order_id = "PAP-%d" % (len(ORDERS) + 1)
            ORDERS[order_id] = (ref, lines)
        out = ('<p:OrderId>%s</p:OrderId><p:OrderReferenceId>%s</p:OrderReferenceId>'
               '<p:LastUpdated>2026-12-17T11:00:00+01:00</p:LastUpdated>'
               '<p:Price><p:Price>100</p:Price><p:Currency>HUF</p:Currency></p:Price>'
               '<p:ShippingTour>3</p:ShippingTour>' % (order_id, esc(ref)))
        for art, qty, day, rej in lines:
            if rej:
                out += ('<p:OrderLine><p:ArticleNumber>%s</p:ArticleNumber><p:Quantity>%s</p:Quantity>'
                        '<p:OrderStatus>Rejected</p:OrderStatus><p:RejectReason>Nincs készleten</p:RejectReason>'
                        '</p:OrderLine>' % (esc(art), qty))
            else:
                confirmed = "2026-02-31x" if art.startswith("BADDATE") else day[:10]
                status = "Shipped" if art.startswith("BADSTAT") else "Confirmed"
                out += ('<p:OrderLine><p:ArticleNumber>%s</p:ArticleNumber><p:Quantity>%s</p:Quantity>'
                        '<p:Price><p:Price>10</p:Price><p:Currency>HUF</p:Currency></p:Price>'
                        '<p:RequestedDeliveryDate>%s</p:RequestedDeliveryDate>'
                        '<p:ConfirmedDeliveryDate>%s</p:ConfirmedDeliveryDate>'
                        '<p:OrderStatus>%s</p:OrderStatus></p:OrderLine>' % (esc(art), qty, day, confirmed, status))
        return ("slow", out) if slow else out
    if x == "GetOrder":
        with LOCK:
            found = [(i, o) for i, o in ORDERS.items() if key in (i, o[0])]
        if not found:
            return ("unknown",)
        order_id, (ref, lines) = found[-1]
        out = ('<r:OrderId>%s</r:OrderId><r:OrderReferenceId>%s</r:OrderReferenceId>'
               '<r:DeliveryAddressId>10</r:DeliveryAddressId><r:LastUpdated>2026-12-17T11:00:00+01:00</r:LastUpdated>'
               '<r:OrderStatus>Confirmed</r:OrderStatus>' % (order_id, esc(ref)))
        for art, qty, day, rej in lines:
            out += ('<r:OrderLine><r:ArticleNumber>%s</r:ArticleNumber><r:Quantity>%s</r:Quantity>'
                    '<r:RequestedDeliveryDate>%s</r:RequestedDeliveryDate><r:OrderStatus>%s</r:OrderStatus>'
                    '</r:OrderLine>' % (esc(art), qty, day, "Rejected" if rej else "Confirmed"))
        return out
    return None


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
