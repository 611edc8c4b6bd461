// Run-time options built into every program of the sanitizer build (ASAN_OPTIONS still
// overrides them).
//
// intercept_tls_get_addr=0: the sanitizer runtime of GCC 12 (and of LLVM before 17) watches
// __tls_get_addr to learn where each thread's dynamic TLS blocks lie (the thread-local variables
// of libraries loaded with dlopen: the Firebird engine, Qt's plugins). It guesses the block's
// bounds from a header that glibc stopped writing in 2.25: a block that happens to start 16
// bytes into a page is taken to have one, and the two words before it are read as its address
// and size. The leak check at exit then scans that made-up range and its tracer crashes
// ("DTLS 11 at 0x3cb-0x28000014cd", "Tracer caught signal 11"), failing a test that passed.
// Where a block lands depends on the heap's history (environment size, thread timing), so it
// came and went with ctest and a busy machine. On this glibc the guess is the interceptor's
// only effect: a block it does not recognise is left out of the scan, and every block is an
// ordinary heap allocation reached through the thread's DTV, so leaks are found exactly as
// before, none hidden and none invented.
#include "lsan_suppressions.h"

extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// The allocations the Firebird client and the GUI libraries keep for the life of the process
// (tests/lsan.supp); LSAN_OPTIONS' own suppressions file is read beside these.
extern "C" const char* __lsan_default_suppressions() { return kLsanSuppressions; }
