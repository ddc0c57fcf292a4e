// AddressSanitizer holds back 256 MB of freed blocks from reuse by default,
// so a target that frees a few strings and an exception per input keeps
// touching fresh pages, and a page fault costs microseconds: a third of
// fuzz_guete's time. 16 MB still hold back every block of thousands of
// inputs, so a use after free within an input is caught as before.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options()
{
    return "quarantine_size_mb=16";
}
