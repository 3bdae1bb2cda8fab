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
        const std::shared_ptr<Queue> queue = queue_.lock();
        if (!queue)
            return false;
        const std::lock_guard lock(queue->mutex);
        queue->messages.push_back(std::move(message));
        return true;
    }

private:
    friend class Receiver<T>;

    struct Queue {
        std::mutex mutex;
        std::deque<T> messages;
    };

    std::weak_ptr<Queue> queue_;
};

/// The receiving end, which owns the queue. It never waits.
template <class T>
class Receiver {
public:
    Receiver() = default;
    Receiver(Receiver&&) = default;
    Receiver& operator=(Receiver&&) = default;

    Sender<T> sender() const {
        Sender<T> sender;
        sender.queue_ = queue_;
        return sender;
    }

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
