#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace stillreel {

template <class T>
class Receiver;

/// The sending end of an unbounded queue between threads. Copy it freely; any thread may send.
template <class T>
class Sender {
public:
    /// False when the receiver is gone; the message is dropped then.
    bool send(T message) const {
        if (!queue_)
            return false;
        const std::lock_guard lock(queue_->mutex);
        if (queue_->open)
            queue_->messages.push_back(std::move(message));
        return queue_->open;
    }

private:
    friend class Receiver<T>;

    struct Queue {
        std::mutex mutex;
        std::deque<T> messages;
        bool open = true;
    };

    // Not a weak_ptr: the thread sanitizer cannot see that count inside libc++, and reports races that are none.
    std::shared_ptr<Queue> queue_;
};

/// The receiving end, which owns the queue. It never waits.
template <class T>
class Receiver {
public:
    Receiver() = default;
    Receiver(Receiver&&) = default;
    Receiver& operator=(Receiver other) {
        std::swap(queue_, other.queue_);
        return *this;
    }

    ~Receiver() {
        if (!queue_)
            return;
        std::deque<T> unread; // Destroyed after the lock is released.
        const std::lock_guard lock(queue_->mutex);
        queue_->open = false;
        unread.swap(queue_->messages);
    }

    Sender<T> sender() const {
        Sender<T> sender;
        sender.queue_ = queue_;
        return sender;
    }

    bool has_senders() const { return queue_.use_count() > 1; }

    std::optional<T> try_receive() {
        const std::lock_guard lock(queue_->mutex);
        if (queue_->messages.empty())
            return std::nullopt;
        std::optional<T> message = std::move(queue_->messages.front());
        queue_->messages.pop_front();
        return message;
    }

private:
    using Queue = Sender<T>::Queue;
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

} // namespace stillreel
