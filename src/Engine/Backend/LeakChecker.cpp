// Keeps what the system's libraries hold for good out of the leak checker's report.
#ifdef __SANITIZE_ADDRESS__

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
