#pragma once
// Lifetimes. A parent owns its children; everything else holds a Handle, which reads as empty
// once its object is destroyed (checked in release builds too).

#include <memory>

namespace engine {

// Base of everything that a Handle can point at. Destroying an object expires its token at once,
// even while its memory lives on until the end of the frame.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool alive() const { return token_ != nullptr; }
    std::weak_ptr<void> token() const { return token_; }

protected:
    void expire() { token_.reset(); }

private:
    std::shared_ptr<void> token_ = std::make_shared<char>(0);
};

// A weak reference to an Object. get() yields nullptr once the object is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : ptr_(object) {  // NOLINT(google-explicit-constructor)
        if (object != nullptr) token_ = static_cast<const Object*>(object)->token();
    }
    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<void> token_;
};

}  // namespace engine
