#!/usr/bin/env python3
"""Serves the login road on loopback with one bad reply, to play against by hand.

    tests/app/bad-replies.py KIND FOLDER

writes FOLDER/ClientConfig.json, which points at this server, and answers until it is stopped. Start the game with
`--streaming-dir FOLDER` and a data folder of its own. KIND is one of the names of REPLIES below: every other reply is
a good one, and the game server answers the login alone.
"""

import json
import sys
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

PASS = {"Result": "pass"}
AUTH = {"Result": "success", "Token": "token-1"}
LONG = "长" * 1_000_000

REPLIES = {
    "version-unknown": {"/CheckVersion": {"Result": "later"}},
    "version-number": {"/CheckVersion": {"Result": 5}},
    "auth-unknown": {"/AuthUser": {"Result": "maybe"}},
    "empty-list": {"/GetServerList": {"ServerList": [], "LastServer": 0}},
    "long-version-text": {"/CheckVersion": {"Result": "error", "ErrorMsg": LONG}},
    "long-login-text": {"/Login": LONG},
    "unreadable-action": {"/Action": 'x;[{"GetAvatarResult":5}]'},
    "unknown-call": {"/Action": '1;[{"Shout":[]}]'},
    "trickle-version": {"/CheckVersion": "trickle"},
}


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in REPLIES:
        sys.exit(f"Usage: {sys.argv[0]} KIND FOLDER\nKIND is one of: {', '.join(REPLIES)}")
    kind, folder = sys.argv[1], Path(sys.argv[2])
    bad = REPLIES[kind]

    class Handler(BaseHTTPRequestHandler):
        def do_POST(self):
            self.rfile.read(int(self.headers.get("Content-Length", 0)))
            sys.stderr.write(f"{time.strftime('%H:%M:%S')} {self.path} asked\n")
            good = {
                "/CheckVersion": PASS,
                "/AuthUser": AUTH,
                "/GetServerList": {
                    "ServerList": [{"ServerIndex": 0, "ServerUrl": url, "ServerName": "龙泉", "ServerLoad": 1}],
                    "LastServer": 0,
                },
                "/Login": "OK;session-1",
                "/Action": "1;[]",
            }
            reply = bad.get(self.path, good.get(self.path))
            if reply is None:
                self.send_response(404)
                self.end_headers()
                return
            if reply == "trickle":
                # A kilobyte every ten milliseconds, for as long as the game listens.
                self.send_response(200)
                self.send_header("Content-Length", str(1 << 30))
                self.end_headers()
                try:
                    while True:
                        self.wfile.write(b" " * 1024)
                        time.sleep(0.01)
                except OSError:
                    return
            body = (reply if isinstance(reply, str) else json.dumps(reply, ensure_ascii=False)).encode()
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, format, *args):
            sys.stderr.write(f"{time.strftime('%H:%M:%S')} {self.path} {args[1] if len(args) > 1 else ''}\n")

    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    url = f"http://127.0.0.1:{server.server_address[1]}"
    folder.mkdir(parents=True, exist_ok=True)
    config = {"Version": "1.0.0", "OnlineMode": True, "Url": url + "/CheckVersion"}
    (folder / "ClientConfig.json").write_text(json.dumps(config))
    print(url, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
