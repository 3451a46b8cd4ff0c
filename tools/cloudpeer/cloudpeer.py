#!/usr/bin/env python3
"""Local stand-in of the cloud web service, for tests only.

Serves HTTPS (the service endpoint and the products list) and a plain-HTTP probe page, on the
address given with --bind, and a mute port that takes connections and never sends or reads a
byte, not even a TLS hand-shake: a client pointed at it waits for its time-out, whatever its
length. Prints "READY https=PORT http=PORT mute=PORT" once all three listen, then one
"REQUEST {json}" line per request with the parts of its form as parsed here and the port it came
in on.

Control lines on standard input, each answered with "OK" (or "ERR text"):
  script OPERATION [status=N] [body=BASE64] [delay=MS] [action=answer|silent|close]
         [size=BYTES] [framing=length|close]
      OPERATION is login, upload, delete_device, get_site_info, products or probe; the script
      holds for every later request of that operation until "clear". "close" ends the connection
      after reading the request, without an answer. size= repeats the body (or "x") to that many
      bytes, streamed; framing=close sends it without Content-Length, ended by closing.
  clear [OPERATION]          back to the default answers
  user NAME PASSWORD         an account the login and the site query accept
  site ID NAME DESCRIPTION COUNTRY CITY ZIP STREET   (each text in base64)
  fill NAME=VALUE ...        values the upload answer puts in place of the placeholder
  listen                     serves on three new ports, answered with a READY line; the earlier
                             ones stop listening, and a request they still take keeps its port
  quit
"""
import argparse
import base64
import email.parser
import email.policy
import http.server
import json
import re
import socketserver
import ssl
import sys
import threading
import time
from xml.sax.saxutils import escape

SERVICE_PATH = "/sites/all/modules/quelt/lib/service_installer.php"
PRODUCTS_PATH = "/cordane-installer-products"
PLACEHOLDER = "**GIVE_ME_PARAMETER_VALUE**"

lock = threading.Lock()
scripts = {}
users = {}
sites = {}
fills = {}
products_body = (b'<?xml version="1.0"?><Products><Product><Model>Quelt Cordane</Model>'
                 b'<Version>2.5.1</Version></Product></Products>')


def emit(line):
    with lock:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


def parse_form(content_type, body):
    message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
        b"Content-Type: " + content_type.encode("latin-1") + b"\r\n\r\n" + body)
    parts = []
    if not message.is_multipart():
        return parts
    for part in message.iter_parts():
        parts.append({
            "disposition": str(part.get("Content-Disposition", "")),
            "name": part.get_param("name", header="content-disposition") or "",
            "filename": part.get_filename() or "",
            "contentType": str(part.get("Content-Type", "")),
            "body": base64.b64encode(part.get_payload(decode=True) or b"").decode("ascii"),
        })
    return parts


def field(parts, name):
    for part in parts:
        if part["name"] == name:
            return base64.b64decode(part["body"]).decode("latin-1")
    return None


def site_document(site_id):
    record = sites[site_id]
    inner = "".join("<%s>%s</%s>" % (tag, escape(value), tag) for tag, value in
                    zip(("Name", "Description", "Country", "City", "ZipCode", "Street"), record))
    return ("<?xml version=\"1.0\"?><SiteReport><GeneralInfo><Site><Id>%s</Id>%s</Site>"
            "</GeneralInfo></SiteReport>" % (site_id, inner)).encode("utf-8")


def filled_report(report):
    text = report.decode("utf-8", "replace")

    def value(match):
        return "<%s>%s</%s>" % (match.group(1), fills.get(match.group(1), "1"), match.group(1))
    return re.sub(r"<(\w+)>" + re.escape(PLACEHOLDER) + r"</\1>", value, text).encode("utf-8")


def default_answer(operation, parts):
    if operation == "login":
        ok = users.get(field(parts, "username")) == field(parts, "password")
        return 200, b"ok" if ok else b"ko\nERROR WRONG USERNAME OR PASSWORD"
    if operation == "delete_device":
        if users.get(field(parts, "username")) != field(parts, "password"):
            return 200, b"ko\nERROR WRONG USERNAME OR PASSWORD"
        return 200, b"ok"
    if operation == "get_site_info":
        if users.get(field(parts, "username")) != field(parts, "password"):
            return 200, b"ko\nERROR WRONG USERNAME OR PASSWORD"
        site_id = field(parts, "id_installation")
        if site_id not in sites:
            return 200, b"ko\nERROR WRONG ID INSTALLATION"
        return 200, site_document(site_id)
    if operation == "upload":
        for part in parts:
            if part["name"] == "fileToUpload":
                return 200, filled_report(base64.b64decode(part["body"]))
        return 400, b"ko"
    if operation == "products":
        return 200, products_body
    if operation == "probe":
        return 200, b"<html><body>reachable</body></html>"
    return 404, b"not found"


def repeated(body, size, chunk_size=65536):
    """The body repeated to size bytes, in chunks."""
    unit = body * max(1, chunk_size // len(body))
    sent = 0
    while sent < size:
        chunk = unit[:size - sent]
        sent += len(chunk)
        yield chunk


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, operation, parts):
        emit("REQUEST " + json.dumps({"operation": operation, "path": self.path, "method": self.command,
                                      "parts": parts, "port": self.server.server_address[1]}))
        with lock:
            script = dict(scripts.get(operation, {}))
        status, body = default_answer(operation, parts)
        status = int(script.get("status", status))
        if "body" in script:
            body = base64.b64decode(script["body"])
        time.sleep(int(script.get("delay", 0)) / 1000.0)
        action = script.get("action", "answer")
        if action == "silent":
            time.sleep(600)
            return
        if action == "close":
            self.close_connection = True
            self.connection.close()
            return
        size = int(script.get("size", len(body)))
        self.close_connection = True
        try:
            self.send_response(status)
            self.send_header("Content-Type", "text/html")
            if script.get("framing", "length") == "length":
                self.send_header("Content-Length", str(size))
            self.send_header("Connection", "close")
            self.end_headers()
            for chunk in repeated(body or b"x", size):
                self.wfile.write(chunk)
        except (ConnectionError, ssl.SSLError):
            pass  # the client gave up, as it may on a reply too large

    def do_GET(self):
        if self.server.plain:
            self.answer("probe", [])
        elif self.path == PRODUCTS_PATH:
            self.answer("products", [])
        else:
            self.answer("unknown", [])

    def do_POST(self):
        length = int(self.headers.get("Content-Length", 0))
        body = self.rfile.read(length)
        if self.server.plain or self.path != SERVICE_PATH:
            self.answer("unknown", [])
            return
        parts = parse_form(self.headers.get("Content-Type", ""), body)
        self.answer(field(parts, "operation") or "unknown", parts)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


class MuteHandler(socketserver.BaseRequestHandler):
    """Holds the connection without a byte either way until the server closes."""

    def handle(self):
        self.server.closed.wait()


class MuteServer(socketserver.ThreadingMixIn, socketserver.TCPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, address):
        super().__init__(address, MuteHandler)
        self.closed = threading.Event()

    def server_close(self):
        self.closed.set()
        super().server_close()


def control(words):
    command = words[0]
    if command == "script":
        scripts[words[1]] = dict(word.split("=", 1) for word in words[2:])
    elif command == "clear":
        if len(words) > 1:
            scripts.pop(words[1], None)
        else:
            scripts.clear()
    elif command == "user":
        users[words[1]] = words[2]
    elif command == "site":
        sites[words[1]] = [base64.b64decode(w).decode("utf-8") for w in words[2:8]]
    elif command == "fill":
        fills.update(word.split("=", 1) for word in words[1:])
    else:
        raise ValueError("unknown command " + command)


def open_servers(args):
    """The HTTPS server, the plain-HTTP probe server and the mute server, all serving."""
    secure = Server((args.bind, 0), Handler)
    secure.plain = False
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    secure.socket = context.wrap_socket(secure.socket, server_side=True)
    plain = Server((args.bind, 0), Handler)
    plain.plain = True
    mute = MuteServer((args.bind, 0))
    for server in (secure, plain, mute):
        threading.Thread(target=server.serve_forever, daemon=True).start()
    emit("READY https=%d http=%d mute=%d" % (secure.server_address[1], plain.server_address[1],
                                             mute.server_address[1]))
    return secure, plain, mute


def close_servers(servers):
    for server in servers:
        server.shutdown()
        server.server_close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    args = parser.parse_args()

    servers = open_servers(args)
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        if words[0] == "quit":
            break
        if words[0] == "listen":
            threading.Thread(target=close_servers, args=(servers,), daemon=True).start()
            servers = open_servers(args)
            continue
        try:
            with lock:
                control(words)
            emit("OK")
        except (ValueError, IndexError) as error:
            emit("ERR %s" % error)


if __name__ == "__main__":
    main()
