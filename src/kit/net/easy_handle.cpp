/*
 * Translates one outgoing request into the options of a libcurl easy handle. The constructor
 * applies address, protocol, proxy, method, body and headers in turn; the first option refused is
 * remembered and stops the later ones. `setup_result` must therefore be read before sending. Once
 * a response has come, `response_head` reads its status and headers from the same handle.
 */
#include "kit/net/easy_handle.h"

#include "kit/base/text.h"

#include <format>
#include <utility>

namespace stillreel {
namespace {

/// An unreachable revocation list, as behind many firewalls, does not refuse a certificate.
constexpr long TLS_OPTIONS = CURLSSLOPT_REVOKE_BEST_EFFORT;
// This is a minimum: newer TLS versions can still be negotiated.
constexpr long OLDEST_TLS = CURL_SSLVERSION_TLSv1_2;

const char* method_name(NetMethod method) {
    switch (method) {
    case NetMethod::Get: return "GET";
    case NetMethod::Post: return "POST";
    case NetMethod::Put: return "PUT";
    case NetMethod::Patch: return "PATCH";
    case NetMethod::Delete: return "DELETE";
    }
    std::unreachable();
}

} // namespace

// libcurl copies the strings set here, so the arguments need not outlive the constructor. It does
// not copy the header list, which therefore stays in a member that is destroyed after the handle.
EasyHandle::EasyHandle(const OutgoingRequest& request, const std::string& user_agent,
                       const std::optional<ProxyEndpoint>& proxy) {
    set(CURLOPT_URL, request.target_url.c_str());
    if (!user_agent.empty())
        set(CURLOPT_USERAGENT, user_agent.c_str());
    set_protocol();
    set_proxy(proxy);
    set_method_and_body(request);
    set_headers(request.headers);
}

ResponseHead EasyHandle::response_head() const {
    constexpr int LAST_REQUEST = -1;
    ResponseHead head{.status = static_cast<std::uint16_t>(info<long>(CURLINFO_RESPONSE_CODE))};
    // Each call takes the previous header and gives the next, or null at the end. The library owns
    // the header, so its texts are copied.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(get(), CURLH_HEADER, LAST_REQUEST, header));)
        head.headers.push_back({header->name, std::string(trim_matches(header->value, " \t\r\n"))});
    return head;
}

// `CURLOPT_PATH_AS_IS` keeps "/../" in a path, which libcurl would otherwise resolve. Naming gzip
// makes it both ask for that encoding and unpack the body.
void EasyHandle::set_protocol() {
    set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    set(CURLOPT_PATH_AS_IS, 1L);
    set(CURLOPT_ACCEPT_ENCODING, "gzip");
    set(CURLOPT_SSLVERSION, OLDEST_TLS);
    set(CURLOPT_SSL_OPTIONS, TLS_OPTIONS);
}

void EasyHandle::set_proxy(const std::optional<ProxyEndpoint>& proxy) {
    // Empty texts, unlike none, keep the library from looking at the environment.
    set(CURLOPT_PROXY, proxy ? proxy->url.c_str() : "");
    set(CURLOPT_NOPROXY, "");
    if (!proxy)
        return;
    set(CURLOPT_PROXYPORT, long{proxy->default_port});
    if (!proxy->credentials.empty())
        set(CURLOPT_PROXYUSERPWD, proxy->credentials.c_str());
    set(CURLOPT_PROXY_SSLVERSION, OLDEST_TLS);
    set(CURLOPT_PROXY_SSL_OPTIONS, TLS_OPTIONS);
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
}

// The custom request changes only the method's word; the field options add the body. The size must
// be set before the copy, or libcurl would measure the body as a C string and cut it at a zero
// byte.
void EasyHandle::set_method_and_body(const OutgoingRequest& request) {
    set(CURLOPT_CUSTOMREQUEST, method_name(request.method));
    // Other methods go on without a body too, and so announce a length of 0.
    if (!request.body && (request.method == NetMethod::Get || request.method == NetMethod::Delete))
        return;
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body ? request.body->size() : 0));
    set(CURLOPT_COPYPOSTFIELDS, request.body ? request.body->data() : "");
}

// The library reads "Name;" as a header with an empty value, and "Name:" as "leave out your own".
void EasyHandle::set_headers(const Headers& headers) {
    for (const auto& [name, value] : headers)
        add_header_line(trim_matches(value, " \t").empty() ? name + ';' : std::format("{}: {}", name, value));
    // libcurl adds these two itself to some requests with a body. They are suppressed unless the
    // caller supplied them.
    for (const std::string_view made_up : {"Content-Type", "Expect"})
        if (!find_header(headers, made_up))
            add_header_line(std::format("{}:", made_up));
    set(CURLOPT_HTTPHEADER, header_lines_.get());
}

// Appending returns the head of the list, which stays the same after the first line. It is taken
// over only once, because resetting the owner to the same pointer would free the list. On failure
// the old list stays owned.
void EasyHandle::add_header_line(const std::string& line) {
    curl_slist* const list = curl_slist_append(header_lines_.get(), line.c_str());
    if (!list)
        setup_result_ = CURLE_OUT_OF_MEMORY;
    else if (!header_lines_)
        header_lines_.reset(list);
}

} // namespace stillreel
