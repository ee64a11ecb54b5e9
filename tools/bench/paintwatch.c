/* paintwatch: the start-up benchmark's X client; starts a program and measures how long it
 * takes to show its first complete frame, and how much memory it has used by then.
 *
 * usage: paintwatch TIMEOUT_MS SETTLE_MS PROGRAM [ARGS...]
 *
 * It waits until the program maps a top-level window, then reads the window's pixels every
 * ~2 ms until they have not changed for SETTLE_MS. It prints one line "MS KB": milliseconds
 * from exec to the last change, and the program's peak resident set in kB. Then it kills the
 * program. Exit status 1 when the program ends, shows nothing or keeps changing within
 * TIMEOUT_MS; 2 on wrong use.
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static pid_t program;

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* A window read while it is being resized or destroyed raises an error; for us that only
   means "no picture this time", so errors are not fatal. */
static int ignore_error(Display *display, XErrorEvent *error)
{
    (void)display;
    (void)error;
    return 0;
}

/* FNV-1a over the window's size and pixels; 0 when the window cannot be read. */
static uint64_t hash_window(Display *display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return 0;
    XImage *image = XGetImage(display, window, 0, 0, attributes.width, attributes.height,
                              AllPlanes, ZPixmap);
    if (!image)
        return 0;

    uint64_t hash = 1469598103934665603ULL;
    hash ^= (uint64_t)attributes.width << 32 | (uint32_t)attributes.height;
    size_t size = (size_t)image->bytes_per_line * image->height;
    for (size_t i = 0; i + 4 <= size; i += 4) {
        uint32_t word;
        memcpy(&word, image->data + i, sizeof word);
        hash = (hash ^ word) * 1099511628211ULL;
    }
    XDestroyImage(image);
    return hash ? hash : 1;
}

/* The peak resident set (VmHWM) of a living process in kB, or -1. */
static long peak_rss_kb(pid_t pid)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *status = fopen(path, "r");
    if (!status)
        return -1;
    long kb = -1;
    while (fgets(line, sizeof line, status))
        if (sscanf(line, "VmHWM: %ld kB", &kb) == 1)
            break;
    fclose(status);
    return kb;
}

static int fail(const char *what)
{
    fprintf(stderr, "paintwatch: %s\n", what);
    if (program > 0) {
        kill(program, SIGKILL);
        waitpid(program, NULL, 0);
    }
    return 1;
}

static int program_ended(void)
{
    if (waitpid(program, NULL, WNOHANG) != program)
        return 0;
    program = 0;
    return 1;
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: paintwatch TIMEOUT_MS SETTLE_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const double timeout_ms = atof(argv[1]);
    const double settle_ms = atof(argv[2]);

    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "paintwatch: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignore_error);
    /* Listen before the program starts, so that its map cannot be missed. */
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = now_ms();
    program = fork();
    if (program < 0)
        return fail("cannot fork");
    if (program == 0) {
        /* It dies with us, so an interrupted benchmark leaves no program behind. */
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        /* Its output must not mix with our result line. */
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(ConnectionNumber(display));
        execvp(argv[3], argv + 3);
        perror(argv[3]);
        _exit(127);
    }

    /* The first top-level window mapped: under a window manager that is the frame around
       the program's window, as the user sees it. Menus and tooltips are override-redirect
       and are not the start-up window. */
    Window window = None;
    while (window == None) {
        if (program_ended())
            return fail("the program ended before showing a window");
        if (now_ms() - start > timeout_ms)
            return fail("no window within the time-out");
        while (window == None && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                window = event.xmap.window;
        }
        if (window == None) {
            struct pollfd connection = { ConnectionNumber(display), POLLIN, 0 };
            poll(&connection, 1, 2);
        }
    }

    uint64_t last_hash = 0;
    double last_change = now_ms();
    for (;;) {
        /* A full window takes several ms to transfer; the pixels are those of the moment
           the request was made, so that is the time a change is counted at. */
        const double taken = now_ms();
        if (taken - last_change >= settle_ms)
            break;
        if (taken - start > timeout_ms)
            return fail("the window did not settle within the time-out");
        if (program_ended())
            return fail("the program ended while painting");
        const uint64_t hash = hash_window(display, window);
        if (hash != last_hash) {
            last_hash = hash;
            last_change = taken;
        }
        usleep(2000);
    }

    const long peak_kb = peak_rss_kb(program);
    kill(program, SIGKILL);
    waitpid(program, NULL, 0);
    printf("%.1f %ld\n", last_change - start, peak_kb);
    XCloseDisplay(display);
    return 0;
}
