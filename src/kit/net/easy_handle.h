#pragma once

#include "kit/net/agent.h"
#include "kit/net/message.h"

#include <curl/curl.h>

#include <memory>

namespace stillreel {

/// The library's description of one request. It follows no redirect and reads no proxy variable.
class EasyHandle {
public:
    EasyHandle(const OutgoingRequest& request, const std::string& user_agent,
               const std::optional<ProxyEndpoint>& proxy);

    CURL* get() const { return handle_.get(); }

    template <class Value>
    void set(CURLoption option, Value value) {
        if (setup_result_ == CURLE_OK)
            setup_result_ = curl_easy_setopt(get(), option, value);
    }

    /// The first refusal of an option. A request that lacks one must not be sent.
    CURLcode setup_result() const { return setup_result_; }

    template <class Value>
    Value info(CURLINFO which) const {
        Value value{};
        curl_easy_getinfo(get(), which, &value);
        return value;
    }

    /// Once the head of the response has come.
    ResponseHead response_head() const;

private:
    void set_protocol();
    void set_proxy(const std::optional<ProxyEndpoint>& proxy);
    void set_method_and_body(const OutgoingRequest& request);
    void set_headers(const Headers& headers);
    void add_header_line(const std::string& line);

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> header_lines_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
    CURLcode setup_result_ = handle_ ? CURLE_OK : CURLE_FAILED_INIT;
};

} // namespace stillreel
