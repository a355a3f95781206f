// The queue routine of the messenger: one pass every 0.1 s, 3 s before a resend or while paused.

#include "core/server_messenger.h"

namespace core::net {

bool ServerMessenger::highPriorityIdle() const {
    bool laneFree = !_activeRequestHighPriority ||
                    _activeRequestHighPriority->state == ServerRequest::STATE_FINISHED;
    return laneFree && _requestQueueHighPriority.empty();
}

// The first rule that fits: paused; the high lane; the high-priority queue; the normal lane.
// The normal lane is not looked at while anything of high priority is under way or waiting.
ServerMessenger::Pass ServerMessenger::pass() {
    if (isPaused) return {WAIT_BEFORE_RETRY_SECS, nullptr};
    if (_activeRequestHighPriority) {
        const std::string& state = _activeRequestHighPriority->state;
        if (state == ServerRequest::STATE_NEEDS_RETRY)
            return {WAIT_BEFORE_RETRY_SECS, _activeRequestHighPriority};
        if (state != ServerRequest::STATE_FINISHED) return {};
        _activeRequestHighPriority.reset();
    }
    if (!_requestQueueHighPriority.empty()) {
        _activeRequestHighPriority = _requestQueueHighPriority.front();
        _requestQueueHighPriority.pop_front();
        send(_activeRequestHighPriority);
        return {};
    }
    if (_activeRequest) {
        const std::string& state = _activeRequest->state;
        if (state == ServerRequest::STATE_NEEDS_RETRY)
            return {WAIT_BEFORE_RETRY_SECS, _activeRequest};
        if (state != ServerRequest::STATE_FINISHED) return {};
        _activeRequest.reset();
    }
    if (!_requestQueue.empty()) {
        _activeRequest = _requestQueue.front();
        _requestQueue.pop_front();
        send(_activeRequest);
    }
    return {};
}

engine::Routine ServerMessenger::queueRoutine(engine::Handle<ServerMessenger> self) {
    for (;;) {
        ServerMessenger* m = self.get();
        if (m == nullptr) co_return;
        Pass p = m->pass();
        co_await engine::wait(p.wait);
        if (!p.resend) continue;
        m = self.get();
        if (m == nullptr) co_return;
        // Sent again only if it still waits in its lane and nothing came first in the meantime
        // (a pause, or a sign-in ahead of a normal request).
        bool high = p.resend == m->_activeRequestHighPriority;
        bool inLane = high || p.resend == m->_activeRequest;
        if (inLane && !m->isPaused && p.resend->state == ServerRequest::STATE_NEEDS_RETRY &&
            (high || m->highPriorityIdle())) {
            m->send(p.resend);
            co_await engine::wait(WAIT_PROCESSING_QUEUE_SECS);
        }
    }
}

}  // namespace core::net
