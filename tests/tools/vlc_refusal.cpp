// Preloaded into a test's child process: the video library refuses to make
// an instance, as it does when its plug-ins are missing or broken.
extern "C" void *libvlc_new(int, const char *const *)
{
    return nullptr;
}
