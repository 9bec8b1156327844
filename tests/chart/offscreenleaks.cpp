// Qt 5.15's offscreen platform plugin never frees the screen and cursor it
// creates, so every widget test would fail the leak check on them. Those
// allocations are passed over here; the check stays on for everything else.
// Full stacks are needed, since the short ones do not reach the plugin.

extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
