// AddressSanitizer holds back 256 MB of freed blocks from reuse by default,
// so a target that frees a few strings and an exception per input keeps
// touching fresh memory: page faults and cache misses, more than half of
// some targets' time. One megabyte still holds back everything that an
// input frees (the most, a batch's four output buffers of 64 KB), so a use
// after free within an input is caught as before, and it stays in the
// processor's cache: a third to nearly half less time per input than with
// 16 MB.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options()
{
    return "quarantine_size_mb=1";
}
