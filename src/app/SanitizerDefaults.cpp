// Settings that only a sanitized build reads; other builds never call these.

// ThreadSanitizer sees none of the code of the libraries below, so it cannot follow how they sync their own threads:
// the software OpenGL driver would be reported every frame, for races and for locks misused, and the sound server's
// client once as the sound device opens. Only reports with one of them in a stack are dropped.
extern "C" const char* __tsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "race:swrast_dri.so\n"
           "mutex:swrast_dri.so\n"
           "race:libpulsecommon\n";
}
