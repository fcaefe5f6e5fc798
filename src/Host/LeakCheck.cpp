// Keeps the leak checker to our own leaks.
#if __has_feature(address_sanitizer)

/// A graphics driver keeps memory for the whole process, which looks lost once the driver has been unloaded.
extern "C" int dlclose(void*)
{
    return 0;
}

/// SDL never frees its failed try at the desktop's message bus.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so";
}

#endif
