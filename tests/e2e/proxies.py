"""Real proxies on loopback, and the proxy settings of the Wine prefix."""

import socket
import struct
import subprocess
import tempfile
from collections import namedtuple
from contextlib import contextmanager

from wine import eventually, registry_value

# 127.0.0.1 in a short form that the client does not take for a loopback address, so that proxies apply to it.
REMOTE_HOST = "127.1"

# `source` is the address that the proxy's own connections come from: a site can tell by it who called.
Proxy = namedtuple("Proxy", "address source")

USER, PASSWORD = "user", "secret"

CONNECTIONS_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Internet Settings\Connections"
SETTINGS_VERSION = 0x46
DIRECT, USE_PROXY, USE_SCRIPT = 1, 2, 4


def free_port():
    with socket.create_server(("127.0.0.1", 0)) as probe:
        return probe.getsockname()[1]


def accepts(port):
    with socket.socket() as probe:
        return probe.connect_ex(("127.0.0.1", port)) == 0


@contextmanager
def running(command, port, source):
    with subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as process:
        try:
            eventually(lambda: accepts(port))
            yield Proxy(f"127.0.0.1:{port}", source)
        finally:
            process.kill()


@contextmanager
def http_proxy(password=False):
    port, source = free_port(), "127.0.0.2"
    with tempfile.NamedTemporaryFile("w") as config:
        config.write(f"Port {port}\nListen 127.0.0.1\nBind {source}\nTimeout 60\nMaxClients 20\n")
        config.write(f"BasicAuth {USER} {PASSWORD}\n" if password else "")
        config.flush()
        with running(["tinyproxy", "-d", "-c", config.name], port, source) as proxy:
            yield proxy


def socks_proxy():
    port, source = free_port(), "127.0.0.3"
    return running(["microsocks", "-i", "127.0.0.1", "-p", str(port), "-b", source], port, source)


def windows_proxy_settings(proxies="", bypass="", script=""):
    """A context in which the prefix's user has these settings, stored as the control panel stores them."""
    flags = DIRECT | (USE_PROXY if proxies else 0) | (USE_SCRIPT if script else 0)
    texts = b"".join(struct.pack("<I", len(text)) + text.encode() for text in (proxies, bypass, script))
    blob = struct.pack("<III", SETTINGS_VERSION, 0, flags) + texts + bytes(32)
    return registry_value(CONNECTIONS_KEY, "DefaultConnectionSettings", "REG_BINARY", blob.hex())
