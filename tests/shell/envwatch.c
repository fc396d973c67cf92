/* Loaded with LD_PRELOAD into a program under test: every change of the
 * process environment (setenv, putenv, unsetenv) passes here on its way to
 * the C library and leaves a line "<call> <name> <threads>" in the file that
 * VELLUMIX_ENVWATCH_LOG named when the program started. The thread count is
 * the process's at the moment of the call: with more than one, a getenv in
 * another thread may read the environment while it is rewritten. At load the
 * library writes "watching <threads>", so that a test can tell that it ran. */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static char g_log[4096];

static int thread_count(void)
{
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks)
        return -1;
    int count = 0;
    for (struct dirent *entry; (entry = readdir(tasks)) != NULL;) {
        if (entry->d_name[0] != '.')
            ++count;
    }
    closedir(tasks);
    return count;
}

/* One write per line, so that lines of several threads never interleave.
 * Only the variable's name is written: for putenv, the text before "=". */
static void note(const char *call, const char *variable)
{
    if (!g_log[0])
        return;
    const int length = (int)strcspn(variable, "=");
    char line[512];
    const int size = length == 0 ? snprintf(line, sizeof line, "%s %d\n", call, thread_count())
                                 : snprintf(line, sizeof line, "%s %.*s %d\n", call, length < 256 ? length : 256,
                                            variable, thread_count());
    const int fd = open(g_log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    if (size > 0)
        (void)!write(fd, line, (size_t)size < sizeof line ? (size_t)size : sizeof line - 1);
    close(fd);
}

__attribute__((constructor)) static void start_watching(void)
{
    const char *log = getenv("VELLUMIX_ENVWATCH_LOG");
    if (log && strlen(log) < sizeof g_log)
        strcpy(g_log, log);
    note("watching", "");
}

int setenv(const char *name, const char *value, int overwrite)
{
    note("setenv", name);
    int (*real)(const char *, const char *, int) = (int (*)(const char *, const char *, int))dlsym(RTLD_NEXT, "setenv");
    return real(name, value, overwrite);
}

int unsetenv(const char *name)
{
    note("unsetenv", name);
    int (*real)(const char *) = (int (*)(const char *))dlsym(RTLD_NEXT, "unsetenv");
    return real(name);
}

int putenv(char *assignment)
{
    note("putenv", assignment);
    int (*real)(char *) = (int (*)(char *))dlsym(RTLD_NEXT, "putenv");
    return real(assignment);
}
