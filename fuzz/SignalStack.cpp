// AddressSanitizer asks the kernel for the thread's alternate signal stack
// before every throw, twice (the compiler's call before a function that does
// not return, and its own hook in __cxa_throw), to know which stack to clear
// of its marks. On this virtual machine each such system call costs a few
// microseconds: two fifths of a batch's time where its lines end in a
// conversion error. The sanitizer's own sigaltstack is a weak symbol, so
// this one takes its place: it asks the kernel once per thread and after
// every change, and answers the questions in between from what it learned,
// with "on the alternate stack" exactly when the caller's frame lies in it,
// as the kernel decides.
#include <csignal>
#include <cstdint>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

thread_local bool known = false;
thread_local stack_t current;

bool onAlternateStack(const void* frame)
{
    const auto at = reinterpret_cast<std::uintptr_t>(frame);
    const auto bottom = reinterpret_cast<std::uintptr_t>(current.ss_sp);
    return (current.ss_flags & SS_DISABLE) == 0 && at >= bottom && at - bottom < current.ss_size;
}

} // namespace

// The parameters have the C library's names, which a definition must repeat.
extern "C" __attribute__((visibility("default"))) int
sigaltstack(const stack_t* __restrict __ss,     // NOLINT(bugprone-reserved-identifier)
            stack_t* __restrict __oss) noexcept // NOLINT(bugprone-reserved-identifier)
{
    const int here = 0;
    if (__ss == nullptr && __oss != nullptr && known) {
        *__oss = current;
        if (onAlternateStack(&here))
            __oss->ss_flags |= SS_ONSTACK;
        return 0;
    }
    if (syscall(SYS_sigaltstack, __ss, __oss) != 0)
        return -1;
    // Only a state learned off the alternate stack is kept: there the
    // kernel's answer is the stack as set, with no flag of the moment in it.
    known =
        syscall(SYS_sigaltstack, nullptr, &current) == 0 && (current.ss_flags & SS_ONSTACK) == 0;
    return 0;
}
