#include "WriteCounter.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

namespace {
std::atomic<std::uint64_t> Calls{0};
std::atomic<std::uint64_t> Bytes{0};
}  // namespace

// Straight to the kernel, so that what is counted is exactly one system call per call.
extern "C" ssize_t write(int Fd, const void *Buffer, size_t Length)
{
    Calls.fetch_add(1, std::memory_order_relaxed);
    Bytes.fetch_add(Length, std::memory_order_relaxed);
    return static_cast<ssize_t>(syscall(SYS_write, Fd, Buffer, Length));
}

WriteCountStruct WriteCount()
{
    return {Calls.load(std::memory_order_relaxed), Bytes.load(std::memory_order_relaxed)};
}
