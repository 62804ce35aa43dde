// Linked into sanitized programs only. Some libraries that the window loads keep thread-local storage that
// the sanitizer's tracking of such storage misreads, and LeakSanitizer then crashes as it looks for leaks at
// the exit of a program that passed. The storage of the program's own threads is still searched.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
