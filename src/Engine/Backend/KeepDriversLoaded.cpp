// The graphics driver keeps a few allocations in its globals for good. Once it had been unloaded, the leak checker
// would report those, from a module that it can no longer name, so a sanitized program never unloads a library.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*)
{
    return 0;
}
#endif
