/*
 * Asks Windows whether the peer of a TLS connection may speak for a host. The certificate is taken
 * from the security context, a chain is built from it, the chain's trust errors are read, and the
 * SSL policy then judges it for the host name. The first step that fails ends the check with its
 * error. Smart pointers release certificate and chain through the matching Windows calls.
 */
#include "kit/net/certificate.h"

#include "kit/base/text.h"
#include "kit/base/win32.h"
#include "kit/net/host.h"

#include <format>

#define SECURITY_WIN32
#include <schannel.h>
#include <security.h>
#include <wincrypt.h>

namespace stillreel {
namespace {

using Certificate = std::unique_ptr<const CERT_CONTEXT, decltype(&CertFreeCertificateContext)>;
using Chain = std::unique_ptr<const CERT_CHAIN_CONTEXT, decltype(&CertFreeCertificateChain)>;

// The query hands over a certificate context that the caller must free, so it goes straight into
// its owner.
Result<Certificate> remote_certificate(CtxtHandle* context) {
    const CERT_CONTEXT* certificate = nullptr;
    RETURN_IF_ERROR(check("QueryContextAttributesW",
                          QueryContextAttributesW(context, SECPKG_ATTR_REMOTE_CERT_CONTEXT, &certificate)));
    if (!certificate)
        return fail("the server showed no certificate");
    return Certificate(certificate, CertFreeCertificateContext);
}

/// The certificate's own store holds the intermediate ones that the server sent with it.
Result<Chain> build_chain(const CERT_CONTEXT& certificate) {
    // The usage list takes pointers to writable characters, hence a local array and not the
    // literal itself.
    char server_use[] = szOID_PKIX_KP_SERVER_AUTH;
    char* uses[] = {server_use};
    CERT_CHAIN_PARA wanted{.cbSize = sizeof wanted, .RequestedUsage = {USAGE_MATCH_TYPE_AND, {std::size(uses), uses}}};
    const CERT_CHAIN_CONTEXT* chain = nullptr;
    // Success means only that a chain was built. Its faults are in `TrustStatus`, which
    // `verify_server_certificate` must still read.
    if (!CertGetCertificateChain(nullptr, &certificate, nullptr, certificate.hCertStore, &wanted, 0, nullptr, &chain))
        return fail(last_error("CertGetCertificateChain"));
    return Chain(chain, CertFreeCertificateChain);
}

Result<> check_server_policy(const CERT_CHAIN_CONTEXT& chain, std::string_view host) {
    // A certificate never names the dot that ends a fully qualified name.
    std::wstring name = to_utf16(trim_end_matches(bare_host(host), "."));
    SSL_EXTRA_CERT_CHAIN_POLICY_PARA server{};
    server.cbSize = sizeof server;
    server.dwAuthType = AUTHTYPE_SERVER;
    // The structure only points to the name, so `name` must live until the policy call has
    // returned.
    server.pwszServerName = name.data();
    CERT_CHAIN_POLICY_PARA policy{.cbSize = sizeof policy, .pvExtraPolicyPara = &server};
    CERT_CHAIN_POLICY_STATUS status{.cbSize = sizeof status};
    if (!CertVerifyCertificateChainPolicy(CERT_CHAIN_POLICY_SSL, &chain, &policy, &status))
        return fail(last_error("CertVerifyCertificateChainPolicy"));
    // The call succeeds whenever the check could be carried out; the verdict itself is in
    // `dwError`.
    if (status.dwError != ERROR_SUCCESS)
        return fail(hresult_error("the server's certificate", status.dwError));
    return {};
}

} // namespace

Result<> verify_server_certificate(void* security_context, std::string_view host) {
    if (!security_context)
        return fail("the connection has no TLS");
    const Result<Certificate> certificate = remote_certificate(static_cast<CtxtHandle*>(security_context));
    RETURN_IF_ERROR(certificate);
    const Result<Chain> chain = build_chain(**certificate);
    RETURN_IF_ERROR(chain);
    // Any fault bit refuses the chain, before the host name is looked at.
    if (const DWORD faults = (*chain)->TrustStatus.dwErrorStatus; faults != CERT_TRUST_NO_ERROR)
        return fail(std::format("the server's certificate is not trusted (status {:#x})", faults));
    return check_server_policy(**chain, host);
}

} // namespace stillreel
