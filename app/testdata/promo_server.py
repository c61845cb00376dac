#!/usr/bin/env python3
"""The project's own promo server for the runner's scripts: the publisher's promo endpoint
("promo/v1") with the promoted apps of a state file, their video creatives, and the impression and
click addresses, on a free port of 127.0.0.1. "{host}" in the state's texts becomes the server's
own address. It writes its port to the port file once it listens and appends one line per request
to the log file: the method, the target and, for a POST, the body.

    promo_server.py STATE PORT_FILE LOG_FILE
"""
import http.server
import json
import os
import sys

state_file, port_file, log_file = sys.argv[1:4]
with open(state_file, encoding="utf-8") as f:
    state = json.load(f)


class Handler(http.server.BaseHTTPRequestHandler):
    def answer(self, status, body, content_type="application/json"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_request_line(self, body=None):
        with open(log_file, "a", encoding="utf-8") as log:
            log.write(f"{self.command} {self.path}" + ("" if body is None else f" body={body}") + "\n")

    def do_POST(self):
        length = int(self.headers.get("Content-Length", 0))
        body = self.rfile.read(length).decode("utf-8")
        self.log_request_line(body)
        if not self.path.startswith("/promo/v1?"):
            self.answer(404, b"")
            return
        host = f"http://127.0.0.1:{self.server.server_address[1]}"
        lines = json.loads(json.dumps(state["lines"]).replace("{host}", host))
        self.answer(200, json.dumps({"lines": lines}).encode())

    def do_GET(self):
        self.log_request_line()
        path = self.path.split("?")[0]
        if path.startswith("/creatives/") and path[len("/creatives/"):] in state["creatives"]:
            self.answer(200, state["creatives"][path[len("/creatives/"):]].encode(), "video/mp4")
        elif path.startswith("/impression/") or path.startswith("/click/"):
            self.answer(200, b"ok", "text/plain")
        else:
            self.answer(404, b"")

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
with open(port_file + ".new", "w") as f:
    f.write(str(server.server_address[1]))
os.rename(port_file + ".new", port_file)
server.serve_forever()
