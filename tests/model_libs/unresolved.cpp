// Nothing defines this symbol, so loading the library with immediate binding fails.
extern "C" int binder_probe_defined_nowhere();

extern "C" int binder_probe_value()
{
    return binder_probe_defined_nowhere();
}
