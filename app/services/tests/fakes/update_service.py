#!/usr/bin/env python3
"""A fake of the update web service over HTTPS on a free loopback port.

Every POST is recorded as one line: path, Content-Type, SOAPAction and body, separated by
tabs (line ends and tabs in them become blanks). It is answered with the reply file
read at that moment and the given status; with --stall it is never answered. The port is written
to --port-file once the server listens.
"""
import argparse
import http.server
import os
import ssl
import threading


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--reply", required=True)
    parser.add_argument("--record", required=True)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--status", type=int, default=200)
    parser.add_argument("--stall", action="store_true")
    options = parser.parse_args()
    never = threading.Event()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def do_POST(self):
            body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
            fields = [self.path, self.headers.get("Content-Type", ""), self.headers.get("SOAPAction", ""),
                      body.decode("utf-8", "replace")]
            with open(options.record, "a", encoding="utf-8") as record:
                record.write("\t".join(f.replace("\t", " ").replace("\n", " ") for f in fields) + "\n")
            if options.stall:
                never.wait()
            with open(options.reply, "rb") as reply:
                data = reply.read()
            self.send_response(options.status)
            self.send_header("Content-Type", "text/xml; charset=utf-8")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

        def log_message(self, *arguments):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(options.cert, options.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    temporary = options.port_file + ".tmp"
    with open(temporary, "w", encoding="utf-8") as port:
        port.write(str(server.server_address[1]))
    os.rename(temporary, options.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
