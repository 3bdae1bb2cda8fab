"""The HTTP client against real servers and proxies."""

import itertools
import socket
import time

import pytest

import proxies
from certificates import Authority
from proxies import REMOTE_HOST, free_port, windows_proxy_settings
from update_driver import UpdateDriver
from update_site import Site, cut, gzipped, held, redirect, reply, silent, trickle
from wine import eventually

# The driver's own limits.
BODY_LIMIT = 1024 * 1024
MAX_REDIRECTS = 5

DIRECT_SOURCE = "127.0.0.1"


@pytest.fixture(scope="module")
def client(authority):
    with UpdateDriver() as driver:
        yield driver


@pytest.fixture(scope="module")
def http_proxy():
    with proxies.http_proxy() as proxy:
        yield proxy


@pytest.fixture(scope="module")
def socks_proxy():
    with proxies.socks_proxy() as proxy:
        yield proxy


def source_of_request(client, site, **options):
    """Fetches a page from the site as from a remote one, and gives the address that the site saw."""
    site.answers["/"] = reply(b"hello")
    answer = client.fetch(site.url("/", REMOTE_HOST), **options)
    assert answer.get("body") == "hello", answer
    return site.requests[-1].peer[0]


def test_https_with_a_trusted_certificate_passes_and_keeps_its_connection(client, secure_site):
    secure_site.answers["/page"] = reply(b"teapot", 418, [("X-Kind", "a"), ("X-Other", "é"), ("x-kind", "b")])
    for _ in range(2):
        assert client.fetch(secure_site.url("/page?secret"), allow_http=False) == {
            "status": 418,
            "url": secure_site.url("/page"),
            "headers": [["x-kind", "a"], ["x-kind", "b"], ["x-other", ""], ["content-length", "6"]],
            "body": "teapot",
        }
    first, second = secure_site.requests
    assert first.peer == second.peer


BAD_CERTIFICATES = {
    "unknown root": lambda authority: Authority("Unknown").server_context("localhost"),
    "wrong host": lambda authority: authority.server_context("other.example"),
    "expired": lambda authority: authority.server_context("localhost", expired=True),
}


@pytest.mark.parametrize("fault", BAD_CERTIFICATES)
def test_a_bad_certificate_fails_before_any_request_is_sent(authority, http_proxy, fault):
    with Site(BAD_CERTIFICATES[fault](authority)) as site:
        with UpdateDriver() as client:
            # Twice, because a refused connection must not pass as a kept one.
            for route in [{}, {}, {"proxy": http_proxy.address}]:
                assert client.fetch(site.url("/"), **route).get("error") == "Tls"
        eventually(lambda: {peer[0] for peer in site.finished_connections} == {DIRECT_SOURCE, http_proxy.source})
        assert site.requests == []


def test_redirects_are_followed_up_to_the_limit(client, site):
    for step, status in enumerate([301, 302, 303, 307, 308, 302]):
        site.answers[f"/hop/{step}"] = redirect(str(step + 1), status)
    site.answers["/hop/6"] = reply(b"arrived")
    site.answers["/loop"] = redirect(site.url("/loop"))

    answer = client.fetch(site.url("/hop/1"))
    assert (answer["body"], answer["url"]) == ("arrived", site.url("/hop/6"))
    for start in ["/hop/0", "/loop"]:
        site.requests.clear()
        assert client.fetch(site.url(start))["error"] == "TooManyRedirects"
        assert len(site.requests) == 1 + MAX_REDIRECTS


def test_a_redirect_from_https_to_http_is_refused_unless_http_is_allowed(client, secure_site, site):
    secure_site.answers["/"] = redirect(site.url("/plain"))
    assert client.fetch(secure_site.url("/"), allow_http=False) == {"error": "InsecureUrl", "text": "http"}
    assert site.requests == []
    assert client.fetch(secure_site.url("/"), allow_http=True)["url"] == site.url("/plain")


def test_method_headers_and_body_arrive_as_given(client, site):
    site.answers["/a/../kept"] = redirect("/changed", 307)
    site.answers["/changed"] = redirect("/end", 303)
    client.fetch(site.url("/a/../kept"), method="PUT", headers=[["X-Empty", ""], ["X-Full", "1"]], body="a\0b")
    client.fetch(site.url("/end"), method="POST")

    sent = [(request.method, request.headers["Content-Length"], request.body) for request in site.requests]
    assert sent == [("PUT", "3", b"a\0b"), ("PUT", "3", b"a\0b"), ("GET", None, b""), ("POST", "0", b"")]
    headers = site.requests[0].headers
    assert [headers[name] for name in ["X-Empty", "X-Full", "Content-Type", "User-Agent"]] == ["", "1", None, None]


def test_unusable_requests_are_never_sent(client, site):
    assert client.fetch(site.url("/"), enabled=False)["error"] == "Disabled"
    assert client.fetch("FILE:///C:/windows/win.ini") == {"error": "InsecureUrl", "text": "file"}
    assert client.fetch(site.url("/"), headers=[["X", "1\r\nHost: other"]])["error"] == "BadUrl"
    assert client.fetch(site.url("/"), proxy="http://proxy:port") == {"error": "Proxy", "text": "not a proxy address"}
    assert site.requests == []


def with_early_hints(handler):
    handler.send_head(103, [("Location", "/wrong")])
    time.sleep(0.1)
    reply(b"late")(handler)


def slow_redirect(handler):
    time.sleep(0.4)
    redirect("/")(handler)


ANSWERS = {
    "gzip at the limit": (gzipped(b"x" * BODY_LIMIT), {}, {"body": "x" * BODY_LIMIT}),
    "gzip over the limit": (gzipped(b"x" * (BODY_LIMIT + 1)), {}, {"error": "TooLarge"}),
    "broken gzip": (reply(b"not gzip at all", headers=[("Content-Encoding", "gzip")]), {}, {"error": "Io"}),
    "endless body": (trickle(itertools.repeat(b"x" * 4096)), {}, {"error": "TooLarge"}),
    "cut body": (cut(b"x" * 2000), {}, {"error": "Io"}),
    "interim head": (with_early_hints, {}, {"status": 200, "body": "late"}),
    "blank location": (redirect("  "), {}, {"error": "BadUrl"}),
    "unreadable location": (redirect("/é", 301), {}, {"status": 301}),
    "no head": (silent, {"timeout": 0.5}, {"error": "Timeout"}),
    "stalled body": (held(b"x" * 2000), {"timeout": 0.5}, {"error": "Timeout"}),
    "dripping body": (trickle(itertools.repeat(b"x"), pause=0.02), {"timeout": 0.5}, {"error": "Timeout"}),
    "slow hops share one deadline": (slow_redirect, {"timeout": 1}, {"error": "Timeout"}),
}


@pytest.mark.parametrize("case", ANSWERS)
def test_each_answer_ends_in_its_own_way(client, site, case):
    site.answers["/"], options, expected = ANSWERS[case]
    answer = client.fetch(site.url("/"), **options)
    assert {key: answer.get(key) for key in expected} == expected, answer.get("text")


def test_a_failed_connection_is_told_from_a_failed_proxy(client, site):
    closed = f"127.0.0.1:{free_port()}"
    assert client.fetch(f"http://{closed}/")["error"] == "Connect"
    assert client.fetch(site.url("/"), proxy=f"http://{closed}")["error"] == "Proxy"
    assert client.fetch(site.url("/").replace("http:", "https:"))["error"] == "Tls"
    with socket.create_server(("127.0.0.1", 0)) as mute:
        url = f"https://127.0.0.1:{mute.getsockname()[1]}/"
        assert client.fetch(url, phase_timeout=0.3, timeout=3600)["error"] == "Timeout"


def test_proxies_come_from_the_environment(site, secure_site, http_proxy, socks_proxy):
    with UpdateDriver(HTTPS_PROXY=http_proxy.address, all_proxy=f"socks5://{socks_proxy.address}") as client:
        assert source_of_request(client, secure_site) == http_proxy.source
        assert source_of_request(client, site) == socks_proxy.source
        # The library would use the variables for this machine too, if it read them.
        client.fetch(secure_site.url("/"))
        assert secure_site.requests[-1].peer[0] == DIRECT_SOURCE
    with UpdateDriver(ALL_PROXY=http_proxy.address, NO_PROXY=f"{REMOTE_HOST}:{secure_site.server_port}") as client:
        assert source_of_request(client, secure_site) == DIRECT_SOURCE
        assert source_of_request(client, site) == http_proxy.source


def test_a_proxy_gets_its_password_and_the_site_does_not(client, secure_site):
    with proxies.http_proxy(password=True) as proxy:
        assert client.fetch(secure_site.url("/"), proxy=proxy.address)["error"] == "Proxy"
        with_password = f"http://{proxies.USER}:{proxies.PASSWORD}@{proxy.address}"
        assert source_of_request(client, secure_site, proxy=with_password) == proxy.source
    assert "Proxy-Authorization" not in secure_site.requests[-1].headers


def test_proxies_come_from_the_windows_settings(site, secure_site, http_proxy, socks_proxy):
    # NO_PROXY plays no part while no variable names a proxy.
    with UpdateDriver(NO_PROXY="*") as client:
        with windows_proxy_settings(f"http={http_proxy.address};socks={socks_proxy.address}"):
            assert source_of_request(client, site) == http_proxy.source
            assert source_of_request(client, secure_site) == socks_proxy.source
        with windows_proxy_settings(http_proxy.address, bypass=f"<local>;{REMOTE_HOST}"):
            assert source_of_request(client, secure_site) == DIRECT_SOURCE


def test_a_proxy_script_decides_and_the_manual_proxy_stands_in_for_it(client, site):
    def proxy_for(host):
        return client.call("system_proxy", url=f"https://{host}/")

    site.answers["/proxy.pac"] = reply(
        b'function FindProxyForURL(url, host) { return host == "direct.example" ? "DIRECT" : "PROXY scripted:1"; }',
        headers=[("Content-Type", "application/x-ns-proxy-autoconfig")],
    )
    with windows_proxy_settings("manual:2", bypass="near.example", script=site.url("/proxy.pac", "127.0.0.1")):
        assert proxy_for("far.example") == "http://scripted:1"
        assert proxy_for("direct.example") is None
        assert proxy_for("near.example") is None
    with windows_proxy_settings("manual:2", script=site.url("/missing.pac", "127.0.0.1")):
        assert proxy_for("far.example") == "http://manual:2"
