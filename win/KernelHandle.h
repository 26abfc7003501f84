#pragma once
#include <windows.h>

#include <utility>

// A kernel object's handle (a file, a token, a process, a job), closed at
// the end of its scope. Functions give null or INVALID_HANDLE_VALUE for
// none, and both are held as null.
class KernelHandle {
public:
    KernelHandle() = default;
    explicit KernelHandle(HANDLE handle) : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
    ~KernelHandle() { Reset(); }
    KernelHandle(const KernelHandle&) = delete;
    KernelHandle& operator=(const KernelHandle&) = delete;

    HANDLE Get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    // For functions that hand out a new handle.
    HANDLE* Put()
    {
        Reset();
        return &handle_;
    }
    void Reset()
    {
        if (HANDLE h = std::exchange(handle_, nullptr))
            CloseHandle(h);
    }

private:
    HANDLE handle_ = nullptr;
};
