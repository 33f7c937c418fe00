// Linked into sanitized programs only. Graphics drivers keep tables in their own globals; once a
// driver is unloaded, the leak check takes those for leaks and cannot even name their source.
extern "C" int dlclose(void* /*library*/) { return 0; }
