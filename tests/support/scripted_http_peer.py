"""A scripted HTTP/1.1 peer on a free loopback port, for replies a real server never gives.

It prints "port N" when it listens. Commands come on standard input, one a line:
  reply STATUS [REASON]   begins the next scripted reply ("reply 099" has no reason phrase)
  header NAME: VALUE      a header of that reply (Content-Length is added unless given)
  body HEX                its body, hex-encoded
  short                   it promises twice its body's length, sends the body and closes
  stall                   it promises its body, sends half of it and then nothing
  trickle                 it promises its body and sends one byte of it every 50 ms
  go                      the replies given since the last "go" replace the script and the
                          request log; answered "ready"
  log                     answered by every request since the last "go", then "end":
                          "request METHOD TARGET", "header NAME: VALUE" lines, "body HEX"
Requests take the scripted replies in order (a 500 once they are used up); every connection
closes after its reply. The peer ends when its standard input closes.
"""

import socket
import sys
import threading

lock = threading.Lock()
script = []
requests = []
stopping = threading.Event()


def read_request(connection):
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = connection.recv(65536)
        if not chunk:
            return None
        data += chunk
    head, _, rest = data.partition(b"\r\n\r\n")
    lines = head.decode("latin-1").split("\r\n")
    method, target = lines[0].split(" ")[:2]
    headers = []
    for line in lines[1:]:
        name, _, value = line.partition(":")
        headers.append((name.strip(), value.strip()))
    length = next((int(v) for n, v in headers if n.lower() == "content-length"), 0)
    while len(rest) < length:
        chunk = connection.recv(65536)
        if not chunk:
            break
        rest += chunk
    return {"method": method, "target": target, "headers": headers, "body": rest[:length]}


def answer(connection, reply):
    body = reply["body"]
    promised = len(body) * 2 if reply["fault"] == "short" else len(body)
    status = reply["status"] + (" " + reply["reason"] if reply["reason"] else "")
    head = "HTTP/1.1 " + status + "\r\n"
    for name, value in reply["headers"]:
        head += name + ": " + value + "\r\n"
    if not any(name.lower() == "content-length" for name, _ in reply["headers"]):
        head += "Content-Length: %d\r\n" % promised
    head += "Connection: close\r\n\r\n"
    if reply["fault"] == "stall":
        connection.sendall(head.encode("latin-1") + body[: len(body) // 2])
        # Nothing more until the client gives up or the peer ends.
        connection.settimeout(0.05)
        while not stopping.is_set():
            try:
                if not connection.recv(1):
                    return
            except socket.timeout:
                continue
            except OSError:
                return
        return
    if reply["fault"] == "trickle":
        connection.sendall(head.encode("latin-1"))
        for byte in body:
            if stopping.wait(0.05):
                return
            connection.sendall(bytes([byte]))
        return
    connection.sendall(head.encode("latin-1") + body)


def serve(connection):
    with connection:
        request = read_request(connection)
        if request is None:
            return
        with lock:
            requests.append(request)
            reply = script.pop(0) if script else None
        if reply is None:
            reply = {"status": "500", "reason": "No scripted reply", "headers": [], "body": b"", "fault": ""}
        try:
            answer(connection, reply)
        except OSError:
            pass


def listen(server):
    while not stopping.is_set():
        try:
            connection, _ = server.accept()
        except OSError:
            return
        threading.Thread(target=serve, args=(connection,), daemon=True).start()


def main():
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.bind(("127.0.0.1", 0))
    server.listen(16)
    threading.Thread(target=listen, args=(server,), daemon=True).start()
    print("port %d" % server.getsockname()[1], flush=True)
    pending = []
    for line in sys.stdin:
        command, _, argument = line.rstrip("\n").partition(" ")
        if command == "reply":
            status, _, reason = argument.partition(" ")
            pending.append({"status": status, "reason": reason, "headers": [], "body": b"", "fault": ""})
        elif command == "header":
            name, _, value = argument.partition(": ")
            pending[-1]["headers"].append((name, value))
        elif command == "body":
            pending[-1]["body"] = bytes.fromhex(argument)
        elif command in ("short", "stall", "trickle"):
            pending[-1]["fault"] = command
        elif command == "go":
            with lock:
                script[:] = pending
                requests.clear()
            pending = []
            print("ready", flush=True)
        elif command == "log":
            with lock:
                taken = list(requests)
            out = []
            for request in taken:
                out.append("request %s %s" % (request["method"], request["target"]))
                out.extend("header %s: %s" % header for header in request["headers"])
                out.append("body " + request["body"].hex())
            out.append("end")
            print("\n".join(out), flush=True)
    stopping.set()
    server.close()


if __name__ == "__main__":
    main()
