// Leaks inside third-party libraries that the leak checker of the sanitizer
// build would otherwise report: ImageMagick keeps two option strings for the
// life of the process and libemf2svg does not free a few bytes per call.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:AcquireString\nleak:libemf2svg.so\n";
}
