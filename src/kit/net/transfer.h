#pragma once

#include "kit/base/time.h"
#include "kit/net/body.h"
#include "kit/net/easy_handle.h"
#include "kit/net/url.h"

#include <atomic>
#include <limits>

namespace stillreel {

inline constexpr Seconds NO_TIME_LIMIT{std::numeric_limits<double>::infinity()};

struct TransferLimits {
    Instant deadline;
    Seconds phase;
    Seconds response_head;
    Seconds per_read;
    const std::atomic<bool>* cancel_flag = nullptr;
};

/// One request and its response. The library works only inside `send` and `read`, on the calling thread, so a body
/// comes no faster than it is read.
class Transfer final : public BodyStream {
public:
    Transfer(std::shared_ptr<Agent> agent, UrlParts origin, const TransferLimits& limits);
    ~Transfer() override;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Called once. Returns when the head of the response has come.
    NetResult<> send(const OutgoingRequest& request, const std::string& user_agent);
    ResponseHead head() const { return easy_->response_head(); }
    NetResult<std::size_t> read(std::span<char> buffer) override;

private:
    enum class Stage { Resolving, Connecting, AwaitingHead, Receiving };

    void enter(Stage stage, Seconds limit);
    void set_callbacks();
    void on_socket();
    bool on_connected();
    void on_header_line(std::string_view line);
    bool on_body(std::string_view bytes);

    template <class Condition>
    NetResult<> run_until(Condition met);
    void perform();
    void finish(CURLcode code);

    std::shared_ptr<Agent> agent_;
    UrlParts origin_;
    TransferLimits limits_;
    Agent::ConnectionPool pool_;
    char message_[CURL_ERROR_SIZE] = {};
    std::optional<EasyHandle> easy_;

    Stage stage_ = Stage::Resolving;
    Instant stage_deadline_;
    Instant read_deadline_{NO_TIME_LIMIT};
    /// The library remembers why an address that it tried first was unreachable, even after another has answered.
    long stale_system_code_ = 0;

    std::string unread_;
    bool paused_ = false;
    /// How the exchange ended; none while it goes on.
    std::optional<NetResult<>> outcome_;
};

} // namespace stillreel
