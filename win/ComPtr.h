#pragma once
// Ownership of COM references and of the thread's COM initialisation, so that
// every early return gives back what it took.
#include <objbase.h>

#include "ComLibrary.h"

#include <utility>

// One reference to a COM interface, released when the owner goes away.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() { Reset(); }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    ComPtr& operator=(ComPtr&& other) noexcept
    {
        if (this != &other) {
            Reset();
            p_ = std::exchange(other.p_, nullptr);
        }
        return *this;
    }

    T* Get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

    // For functions that hand out a new reference: whatever was held before
    // is released first, so nothing leaks when the pointer is reused.
    T** Put()
    {
        Reset();
        return &p_;
    }

    void Reset()
    {
        if (T* p = std::exchange(p_, nullptr))
            p->Release();
    }

    // Another interface of the same object, owned by out.
    template <class U>
    HRESULT QueryInterface(REFIID iid, ComPtr<U>& out) const
    {
        return p_->QueryInterface(iid, reinterpret_cast<void**>(out.Put()));
    }

private:
    T* p_ = nullptr;
};

// CoInitialize for the owner's lifetime. Only a call that succeeded (S_OK, or
// S_FALSE when COM was already up on this thread) is balanced: after
// RPC_E_CHANGED_MODE nothing was counted, and uninitialising anyway would
// take COM away from whoever set the other apartment up.
class ComInit {
public:
    ComInit() : result_(ComInitialize()) {}
    ~ComInit()
    {
        if (SUCCEEDED(result_))
            ComUninitialize();
    }
    ComInit(const ComInit&) = delete;
    ComInit& operator=(const ComInit&) = delete;

    HRESULT Result() const { return result_; }

private:
    HRESULT result_;
};
