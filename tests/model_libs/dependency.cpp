// Exports a C-linkage function that returns 7, for a library that links against it.
extern "C" int binder_probe_dependency_value()
{
    return 7;
}
