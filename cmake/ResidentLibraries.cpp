// Linked into sanitized programs only. The graphics driver keeps its caches in globals, which LeakSanitizer
// takes for leaks once the driver has been unloaded. So nothing is unloaded, and no leak needs to be
// suppressed.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
