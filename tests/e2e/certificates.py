"""Certificate authorities that exist for one run of the tests."""

import ssl
import struct
import tempfile
from datetime import datetime, timedelta, timezone

from cryptography import x509
from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.asymmetric import rsa
from cryptography.hazmat.primitives.serialization import Encoding, NoEncryption, PrivateFormat
from cryptography.x509.oid import ExtendedKeyUsageOID, NameOID

from wine import registry_value

ROOT_STORE = r"HKLM\Software\Microsoft\SystemCertificates\Root\Certificates"
HASH_PROPERTY = 3
CERTIFICATE_PROPERTY = 32


class Identity:
    """A key and its certificate, signed by `issuer` or by itself."""

    def __init__(self, name, issuer, extensions, days_left=1):
        self.key = rsa.generate_private_key(public_exponent=65537, key_size=2048)
        self.name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, name)])
        issuer = issuer or self
        now = datetime.now(timezone.utc)
        builder = x509.CertificateBuilder(
            issuer_name=issuer.name,
            subject_name=self.name,
            public_key=self.key.public_key(),
            serial_number=x509.random_serial_number(),
        )
        builder = builder.not_valid_before(now - timedelta(days=10)).not_valid_after(now + timedelta(days=days_left))
        for extension in extensions:
            builder = builder.add_extension(extension, critical=False)
        self.certificate = builder.sign(issuer.key, hashes.SHA256())


class Authority:
    """Signs through an intermediate certificate that only the server knows, as public authorities do."""

    def __init__(self, name):
        may_sign = [x509.BasicConstraints(ca=True, path_length=None)]
        self._root = Identity(f"{name} root", None, may_sign)
        self._intermediate = Identity(f"{name} intermediate", self._root, may_sign)

    def server_context(self, *hosts, expired=False):
        extensions = [
            x509.SubjectAlternativeName([x509.DNSName(host) for host in hosts]),
            x509.ExtendedKeyUsage([ExtendedKeyUsageOID.SERVER_AUTH]),
        ]
        server = Identity(hosts[0], self._intermediate, extensions, days_left=-1 if expired else 1)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        with tempfile.NamedTemporaryFile() as chain:
            chain.write(server.key.private_bytes(Encoding.PEM, PrivateFormat.PKCS8, NoEncryption()))
            for identity in (server, self._intermediate):
                chain.write(identity.certificate.public_bytes(Encoding.PEM))
            chain.flush()
            context.load_cert_chain(chain.name)
        return context

    def trusted(self):
        """A context in which the root is in the prefix's store, for programs that start meanwhile."""
        certificate = self._root.certificate
        thumbprint = certificate.fingerprint(hashes.SHA1())
        properties = {HASH_PROPERTY: thumbprint, CERTIFICATE_PROPERTY: certificate.public_bytes(Encoding.DER)}
        blob = b"".join(struct.pack("<III", kind, 1, len(value)) + value for kind, value in properties.items())
        return registry_value(rf"{ROOT_STORE}\{thumbprint.hex().upper()}", "Blob", "REG_BINARY", blob.hex())
