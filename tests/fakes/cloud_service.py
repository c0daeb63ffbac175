#!/usr/bin/env python3
"""A fake of the cloud web service for the cloud plug-in's tests (standard library only).

Listeners on 127.0.0.1, each on a free port:
  api      the REST service over plain http
  tls      the same service over https, on a certificate signed by a test authority made at start
  storage  the storage endpoint that uploads go to (its address holds nothing of the service's)

Every reply follows the service's rules: a JSON object whose first byte is "{", "status" as a
string. Unless a test scripts another reply, each request gets the service's accepting reply.

Control, one JSON object per line on stdin, each answered by one line on stdout:
  {"cmd": "reply", "method": "POST", "path": "/v1/login", "status": 401, "body": {...} | "raw",
   "headers": [["Set-Cookie", "..."]], "reason": "...", "stall": true, "listener": "storage"}
      replaces the reply to that method and path ("/v1/account/" matches every account);
      with "stall" the request is read and never answered
  {"cmd": "requests"}   the requests received since the last such command, then forgets them
  {"cmd": "reset"}      the accepting replies again, no requests
  {"cmd": "quit"}
The first line on stdout names the ports and the authority's certificate:
  {"api": port, "tls": port, "storage": port, "ca": "/path/ca.pem"}
"""

import argparse
import http.server
import json
import os
import ssl
import struct
import subprocess
import sys
import threading
import zlib

STOP = threading.Event()
LOCK = threading.Lock()
REQUESTS = []
REPLIES = {}


def tiny_png():
    """A 4 x 4 red picture."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    rows = b"".join(b"\x00" + b"\xff\x00\x00" * 4 for _ in range(4))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 4, 4, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def accepting_replies(api_port, storage_port):
    user = {"firstName": "Ada", "lastName": "Lovelace", "verified": True}
    return {
        ("api", "POST", "/v1/users"): {"body": {"status": "200", "summary": "ACCOUNT_CREATED"}},
        ("api", "POST", "/v1/login"): {
            "headers": [["Set-Cookie", 'rememberme="TOKEN-1"; Path=/']],
            "body": {"status": "200", "summary": "AUTHORIZED", "firstName": "Ada", "lastName": "Lovelace",
                     "verified": True, "accountType": "PREMIUM",
                     "avatar": "http://127.0.0.1:%d/avatar.png" % api_port}},
        ("api", "GET", "/v1/validate"): {"body": {"status": "200", "summary": "AUTHORIZED", "userInfo": user}},
        ("api", "GET", "/v1/account/"): {"body": {"status": "200", "userInfo": user}},
        ("api", "POST", "/v1/user/status"): {"body": {
            "status": "200", "docsRemaining": 3, "accountType": "BASIC", "userInfo": user,
            "s3uploadInfo": {"accessKey": "k", "guid": "g", "policy": "p", "signature": "s",
                             "uploadUrl": "http://127.0.0.1:%d/upload" % storage_port}}},
        ("api", "POST", "/v1/file/convert"): {"body": {
            "docId": 42, "docVersionId": 7, "actorSecret": "x", "conversion_type": "docx", "locale": "en"}},
        ("api", "GET", "/app/resend_confirmation"): {"body": {
            "status": "200", "summary": "USER_VERIFICATION_RESENT", "detail": "mail sent"}},
        ("api", "GET", "/avatar.png"): {"headers": [["Content-Type", "image/png"]], "body": tiny_png()},
        ("storage", "POST", "/upload"): {"status": 204, "body": b""},
    }


def find_reply(listener, method, path):
    with LOCK:
        for (where, verb, key), reply in REPLIES.items():
            if where == listener and verb == method and (path == key or (key.endswith("/") and path.startswith(key))):
                return reply
    return {"status": 404, "body": {"status": "404", "summary": "NOT_FOUND", "detail": "no such resource"}}


def body_bytes(body):
    if isinstance(body, bytes):
        return body
    if isinstance(body, str):
        return body.encode("utf-8")
    return json.dumps(body, separators=(",", ":")).encode("utf-8")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    listener = "api"

    def log_message(self, *args):
        pass

    def handle_request(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        path = self.path.split("?", 1)[0]
        with LOCK:
            REQUESTS.append({"listener": self.listener, "method": self.command, "target": self.path,
                             "headers": [[k, v] for k, v in self.headers.items()],
                             "body": body.decode("latin-1")})
        reply = find_reply(self.listener, self.command, path)
        if reply.get("stall"):
            STOP.wait()
            self.close_connection = True
            return
        data = body_bytes(reply.get("body", b""))
        self.send_response(reply.get("status", 200), reply.get("reason"))
        for name, value in reply.get("headers", []):
            self.send_header(name, value)
        if not any(name.lower() == "content-type" for name, _ in reply.get("headers", [])) and data:
            self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def __getattr__(self, name):
        if name.startswith("do_"):
            return self.handle_request
        raise AttributeError(name)


def serve(listener, context=None):
    handler = type("Handler_" + listener, (Handler,), {"listener": listener})
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    if context:
        server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def make_certificates(folder):
    """A test authority and a server certificate for 127.0.0.1 signed by it."""
    def run(*args):
        subprocess.run(["openssl", *args], cwd=folder, check=True, capture_output=True)
    curve = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    run("req", "-x509", *curve, "-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj", "/CN=Velox Test CA",
        "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    run("req", *curve, "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1")
    with open(os.path.join(folder, "server.ext"), "w") as ext:
        ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n")
    run("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-set_serial", "1",
        "-days", "2", "-extfile", "server.ext", "-out", "server.pem")
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(folder, "server.pem"), os.path.join(folder, "server.key"))
    return os.path.join(folder, "ca.pem"), context


def answer(line, defaults):
    command = json.loads(line)
    kind = command.get("cmd")
    if kind == "reply":
        key = (command.get("listener", "api"), command["method"], command["path"])
        with LOCK:
            REPLIES[key] = command
        return {"ok": True}
    if kind == "requests":
        with LOCK:
            taken = list(REQUESTS)
            REQUESTS.clear()
        return {"requests": taken}
    if kind == "reset":
        with LOCK:
            REPLIES.clear()
            REPLIES.update(defaults)
            REQUESTS.clear()
        return {"ok": True}
    return {"error": "unknown command"}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", required=True, help="a private folder for the certificates")
    args = parser.parse_args()
    ca, context = make_certificates(args.folder)
    api = serve("api")
    tls = serve("api", context)
    storage = serve("storage")
    defaults = accepting_replies(api.server_address[1], storage.server_address[1])
    REPLIES.update(defaults)
    print(json.dumps({"api": api.server_address[1], "tls": tls.server_address[1],
                      "storage": storage.server_address[1], "ca": ca}), flush=True)
    for line in sys.stdin:
        if not line.strip():
            continue
        if json.loads(line).get("cmd") == "quit":
            break
        print(json.dumps(answer(line, defaults)), flush=True)
    STOP.set()


if __name__ == "__main__":
    main()
