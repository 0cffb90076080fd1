// Exports binder_probe_value, which returns the dependency's value plus one: 8 when that value is
// 7.
extern "C" int binder_probe_dependency_value();

extern "C" int binder_probe_value()
{
    return binder_probe_dependency_value() + 1;
}
