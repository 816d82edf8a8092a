#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
"""An RFC 3161 time-stamp server for the signing test: openssl ts answers each query posted
to it. It listens on a free port of 127.0.0.1 and prints the port's number first.
Usage: timestamp_server.py OPENSSL_TS_CONFIG WORK_FOLDER"""
import http.server
import subprocess
import sys
from pathlib import Path

config, work = sys.argv[1], Path(sys.argv[2])


class TimeStamps(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        query, reply = work / "query.tsq", work / "reply.tsr"
        query.write_bytes(self.rfile.read(int(self.headers["Content-Length"])))
        made = subprocess.run(["openssl", "ts", "-reply", "-config", config,
                               "-queryfile", str(query), "-out", str(reply)],
                              stdout=subprocess.DEVNULL, stderr=sys.stderr)
        if made.returncode != 0:
            self.send_error(500, "openssl ts made no reply")
            return
        data = reply.read_bytes()
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)


server = http.server.HTTPServer(("127.0.0.1", 0), TimeStamps)
print(server.server_port, flush=True)
server.serve_forever()
