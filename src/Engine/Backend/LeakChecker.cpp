// What a sanitized program of the engine is given from inside, so that it runs the same from ctest, a script or a
// shell, at whatever path, with no options in its environment. An option set there still wins.
#ifdef __SANITIZE_ADDRESS__

// The leak checker finds the thread-local blocks of libraries loaded at run time through its hook on
// __tls_get_addr, and on Debian 12 it misreads glibc's table of them: depending on where the process's memory happens
// to lie, it then scans a range of garbage and its tracer crashes at exit. Without the hook those blocks are still
// found, as the heap allocations that they are. Leak checking stays on.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// The graphics driver keeps a few allocations in its globals. Once it had been unloaded they would be reported, from
// a module that can no longer be named, so a sanitized program never unloads a library.
extern "C" int dlclose(void*)
{
    return 0;
}

// SDL talks to the desktop through this library, which we never call ourselves.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

#endif
