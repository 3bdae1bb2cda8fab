#include "kit/net/transfer.h"

#include "kit/base/http_status.h"
#include "kit/net/certificate.h"
#include "kit/net/client_error.h"

#include <algorithm>
#include <utility>

namespace stillreel {
namespace {

using enum NetError::Kind;

/// How long a wait goes without a look at the cancel flag and the time limits.
constexpr int POLL_MILLISECONDS = 50;

Transfer& owner(void* transfer) {
    return *static_cast<Transfer*>(transfer);
}

} // namespace

Transfer::Transfer(std::shared_ptr<Agent> agent, UrlParts origin, const TransferLimits& limits)
    : agent_(std::move(agent)), origin_(std::move(origin)), limits_(limits), pool_(agent_->borrow_pool()) {}

Transfer::~Transfer() {
    if (!pool_)
        return;
    if (easy_)
        curl_multi_remove_handle(pool_.get(), easy_->get());
    easy_.reset();
    agent_->return_pool(std::move(pool_));
}

NetResult<> Transfer::send(const OutgoingRequest& request, const std::string& user_agent) {
    if (!pool_)
        return net_failure(Io, curl_easy_strerror(CURLE_FAILED_INIT));
    easy_.emplace(request, user_agent, agent_->proxy());
    set_callbacks();
    if (easy_->setup_result() != CURLE_OK)
        return net_failure(Io, curl_easy_strerror(easy_->setup_result()));
    if (const CURLMcode code = curl_multi_add_handle(pool_.get(), easy_->get()); code != CURLM_OK)
        return net_failure(Io, curl_multi_strerror(code));
    enter(Stage::Resolving, limits_.phase);
    RETURN_IF_ERROR(run_until([&] { return stage_ == Stage::Receiving; }));
    if (stage_ != Stage::Receiving)
        return net_failure(Io, "the response ended inside its head");
    return {};
}

NetResult<std::size_t> Transfer::read(std::span<char> buffer) {
    read_deadline_ = monotonic_now() + limits_.per_read;
    RETURN_IF_ERROR(run_until([&] { return !unread_.empty(); }));
    const std::size_t count = unread_.copy(buffer.data(), buffer.size());
    unread_.erase(0, count);
    return count;
}

void Transfer::enter(Stage stage, Seconds limit) {
    stage_ = stage;
    stage_deadline_ = monotonic_now() + limit;
}

void Transfer::set_callbacks() {
    const curl_sockopt_callback socket = [](void* self, curl_socket_t, curlsocktype) {
        owner(self).on_socket();
        return CURL_SOCKOPT_OK;
    };
    const curl_prereq_callback connected = [](void* self, char*, char*, int, int) {
        return owner(self).on_connected() ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
    };
    const curl_write_callback header = [](char* bytes, std::size_t, std::size_t count, void* self) {
        owner(self).on_header_line({bytes, count});
        return count;
    };
    const curl_write_callback body = [](char* bytes, std::size_t, std::size_t count, void* self) {
        return owner(self).on_body({bytes, count}) ? count : CURL_WRITEFUNC_PAUSE;
    };
    easy_->set(CURLOPT_SOCKOPTFUNCTION, socket);
    easy_->set(CURLOPT_PREREQFUNCTION, connected);
    easy_->set(CURLOPT_HEADERFUNCTION, header);
    easy_->set(CURLOPT_WRITEFUNCTION, body);
    for (const CURLoption option : {CURLOPT_SOCKOPTDATA, CURLOPT_PREREQDATA, CURLOPT_HEADERDATA, CURLOPT_WRITEDATA})
        easy_->set(option, this);
    easy_->set(CURLOPT_ERRORBUFFER, message_);
}

// The first socket shows that the name has been resolved. Further ones try the host's other addresses.
void Transfer::on_socket() {
    if (stage_ != Stage::Connecting)
        enter(Stage::Connecting, limits_.phase);
}

// Runs before any byte of the request is sent, also on a connection that is used again. The library relies on
// Schannel to refuse a bad certificate; what comes from here may be run, so the chain is checked once more.
bool Transfer::on_connected() {
    if (origin_.scheme == "https") {
        const auto* tls = easy_->info<curl_tlssessioninfo*>(CURLINFO_TLS_SSL_PTR);
        if (Result<> trusted = verify_server_certificate(tls ? tls->internals : nullptr, origin_.host); !trusted) {
            outcome_ = net_failure(Tls, std::move(trusted.error()));
            return false;
        }
    }
    stale_system_code_ = easy_->info<long>(CURLINFO_OS_ERRNO);
    enter(Stage::AwaitingHead, limits_.response_head);
    read_deadline_ = monotonic_now() + limits_.per_read;
    return true;
}

void Transfer::on_header_line(std::string_view line) {
    if (stage_ != Stage::AwaitingHead)
        return;
    read_deadline_ = monotonic_now() + limits_.per_read;
    const bool ends_head = line == "\r\n" || line == "\n";
    const bool interim = easy_->info<long>(CURLINFO_RESPONSE_CODE) < HTTP_OK;
    if (ends_head && !interim)
        enter(Stage::Receiving, NO_TIME_LIMIT);
}

// Refusing bytes pauses the library, which would otherwise unpack a small compressed piece into any amount of memory.
bool Transfer::on_body(std::string_view bytes) {
    if (unread_.size() >= BODY_CHUNK_SIZE) {
        paused_ = true;
        return false;
    }
    unread_ += bytes;
    return true;
}

/// Also succeeds when the exchange ends well without meeting the condition.
template <class Condition>
NetResult<> Transfer::run_until(Condition met) {
    for (bool first = true; !met(); first = false) {
        if (outcome_)
            return *outcome_;
        if (!first)
            curl_multi_poll(pool_.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
        if (limits_.cancel_flag && *limits_.cancel_flag)
            return net_failure(Cancelled);
        if (monotonic_now() >= std::min({limits_.deadline, stage_deadline_, read_deadline_}))
            return net_failure(Timeout);
        perform();
    }
    return {};
}

void Transfer::perform() {
    if (std::exchange(paused_, false))
        if (const CURLcode code = curl_easy_pause(easy_->get(), CURLPAUSE_CONT); code != CURLE_OK)
            return finish(code);
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(pool_.get(), &count); code != CURLM_OK)
        outcome_ = net_failure(Io, curl_multi_strerror(code));
    else if (const CURLMsg* done = curl_multi_info_read(pool_.get(), &count))
        finish(done->data.result);
}

void Transfer::finish(CURLcode code) {
    if (outcome_)
        return;
    if (code == CURLE_OK) {
        outcome_.emplace();
        return;
    }
    const long system_code = easy_->info<long>(CURLINFO_OS_ERRNO);
    const ClientFailure failure{
        .code = code,
        .system_code = static_cast<std::uint32_t>(system_code == stale_system_code_ ? 0 : system_code),
        .message = message_[0] ? message_ : curl_easy_strerror(code),
        .awaiting_proxy = agent_->proxy() && stage_ < Stage::AwaitingHead,
    };
    outcome_ = std::unexpected(net_error_from_client(failure, origin_.host));
}

} // namespace stillreel
