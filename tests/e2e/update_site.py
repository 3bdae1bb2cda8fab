"""A product site on loopback, which answers as well or as badly as a test asks.

An answer is a function of the request's handler. `Site.publish` sets up those of a release; any other goes into
`Site.answers` under its path.
"""

import gzip
import hashlib
import json
import select
import threading
import time
from collections import namedtuple
from contextlib import suppress
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

MANIFEST_PATH = "/downloads/latest-windows.json"
RELEASES_PATH = "/api/releases"
INSTALLER_NAME = "Stillreel-Setup.exe"
INSTALLER_PATH = f"/downloads/{INSTALLER_NAME}"

Request = namedtuple("Request", "method target headers body peer")


def reply(body=b"", status=200, headers=()):
    def answer(handler):
        handler.send_head(status, [*headers, ("Content-Length", len(body))])
        handler.wfile.write(body)

    return answer


def redirect(location, status=302):
    return reply(b"moved", status, [("Location", location)])


def gzipped(body):
    return reply(gzip.compress(body, compresslevel=1), headers=[("Content-Encoding", "gzip")])


def in_two_parts(body, between):
    """Announces the whole body and sends half. The rest follows when `between(handler)` returns true."""

    def answer(handler):
        handler.send_head(200, [("Content-Length", len(body))])
        handler.wfile.write(body[: len(body) // 2])
        if between(handler):
            handler.wfile.write(body[len(body) // 2 :])
        else:
            handler.close_connection = True

    return answer


def cut(body):
    return in_two_parts(body, lambda handler: False)


def held(body, release=None):
    """Stalls half way, until the event `release` is set."""
    return in_two_parts(body, lambda handler: handler.wait(release))


def silent(handler):
    handler.wait(None)


def trickle(pieces, pause=0, headers=()):
    """A body of no announced length. `pieces` may be endless."""

    def answer(handler):
        handler.send_head(200, [*headers, ("Transfer-Encoding", "chunked")])
        for piece in pieces:
            handler.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
            time.sleep(pause)
        handler.wfile.write(b"0\r\n\r\n")

    return answer


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True

    def answer(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        self.server.requests.append(Request(self.command, self.path, self.headers, body, self.client_address))
        self.server.answers.get(self.path.partition("?")[0], reply(b"no such page", 404))(self)

    do_GET = do_POST = do_PUT = do_PATCH = do_DELETE = answer

    def send_head(self, status, headers):
        self.send_response_only(status)
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()

    def wait(self, event):
        """True once the event is set; false when the client hangs up first."""
        while not (event and event.is_set()):
            if select.select([self.connection], [], [], 0.01)[0]:
                return False
        return True

    def log_message(self, *arguments):
        pass


class Site(ThreadingHTTPServer):
    """Serves until the end of its `with` block; by HTTPS when it is given a TLS context."""

    def __init__(self, tls=None):
        super().__init__(("127.0.0.1", 0), Handler)
        self.tls = tls
        self.answers = {}
        self.requests = []
        self.finished_connections = []
        threading.Thread(target=self.serve_forever, args=[0.01], daemon=True).start()

    def url(self, path="", host="localhost"):
        return f"{'https' if self.tls else 'http'}://{host}:{self.server_port}{path}"

    def publish(self, installer, releases=(), **members):
        """Offers the bytes of `installer` as a version far ahead. `members` replace those of the manifest."""
        manifest = {
            "schema": 1,
            "platform": "windows",
            "target": "prod",
            "version": "9.0.0",
            "file": INSTALLER_NAME,
            "size": len(installer),
            "sha256": hashlib.sha256(installer).hexdigest(),
        }
        self.answers[MANIFEST_PATH] = reply(json.dumps(manifest | members).encode())
        self.answers[RELEASES_PATH] = reply(json.dumps(releases).encode())
        self.answers[INSTALLER_PATH] = reply(installer)

    def finish_request(self, connection, peer):
        # Clients hang up at any moment: that is what many of the tests are about.
        with suppress(OSError):
            stream = self.tls.wrap_socket(connection, server_side=True) if self.tls else connection
            with stream:
                super().finish_request(stream, peer)
        self.finished_connections.append(peer)

    def __exit__(self, *failure):
        self.shutdown()
        self.server_close()
