// A probe of the allocator loaded into a program under measurement (LD_PRELOAD): a thread of its
// own waits on the named pipe ORIVO_HEAP_PROBE ".ask" and, for each byte written there, writes the
// allocator's figures (mallinfo2) to the pipe ORIVO_HEAP_PROBE ".tell" as one line: the bytes in
// use in the arenas, the bytes in blocks mapped on their own, and the free bytes the arenas keep
// for reuse. The thread allocates nothing, so it has no arena of its own to count. Written in C,
// so that loading it brings no C++ runtime into the program.
#define _GNU_SOURCE
#include <malloc.h>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char g_ask[512];
static char g_tell[512];

static void* Serve(void* unused)
{
    (void)unused;
    for (;;) {
        const int ask = open(g_ask, O_RDONLY);
        if (ask < 0) {
            return NULL;
        }
        char byte = 0;
        const ssize_t asked = read(ask, &byte, 1);
        close(ask);
        if (asked != 1) {
            continue;
        }
        const struct mallinfo2 heap = mallinfo2();
        char line[128];
        const int length =
            snprintf(line, sizeof line, "%zu %zu %zu\n", heap.uordblks, heap.hblkhd, heap.fordblks);
        const int tell = open(g_tell, O_WRONLY);
        if (tell >= 0) {
            const ssize_t written = write(tell, line, (size_t)length);
            (void)written;
            close(tell);
        }
    }
}

__attribute__((constructor)) static void StartProbe(void)
{
    const char* base = getenv("ORIVO_HEAP_PROBE");
    if (base == NULL || strlen(base) + 8 > sizeof g_ask) {
        return;
    }
    snprintf(g_ask, sizeof g_ask, "%s.ask", base);
    snprintf(g_tell, sizeof g_tell, "%s.tell", base);
    pthread_t thread;
    if (pthread_create(&thread, NULL, Serve, NULL) == 0) {
        pthread_detach(thread);
    }
}
