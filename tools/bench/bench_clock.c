/* Times a command from the moment it is started, as an outside observer sees it:
 *   bench_clock mapped WIDTH HEIGHT COMMAND...  ms until the X server gets a top-level window of
 *       that size (created) and until it is mapped; then ends the command. Prints "CREATED MAPPED".
 *   bench_clock gone PATH COMMAND...   ms until PATH has been created and removed again (the
 *       command may go on running). Prints "MS".
 *   bench_clock run COMMAND...         ms until the command has ended. Prints "MS".
 * Exit code 0 when the event came within the time limit (60 s), 1 otherwise. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <errno.h>
#include <libgen.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { time_limit_ms = 60000 };

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static pid_t start(char** command) {
  pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    execvp(command[0], command);
    _exit(127);
  }
  return pid;
}

static void end(pid_t pid) {
  kill(-pid, SIGTERM);
  waitpid(pid, NULL, 0);
}

static int mapped(int width, int height, char** command) {
  /* A busy X server may refuse a connection for a moment. */
  Display* display = NULL;
  for (int attempt = 0; attempt < 50 && !(display = XOpenDisplay(NULL)); ++attempt) usleep(100000);
  if (!display) {
    fprintf(stderr, "bench_clock: no X display\n");
    return 1;
  }
  Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  double t0 = now_ms();
  pid_t pid = start(command);
  double created = -1, shown = -1;
  struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
  while (shown < 0 && now_ms() - t0 < time_limit_ms) {
    if (!XPending(display)) {
      poll(&fd, 1, 100);
      continue;
    }
    XEvent e;
    XNextEvent(display, &e);
    if (e.type == CreateNotify && e.xcreatewindow.width == width && e.xcreatewindow.height == height) {
      if (created < 0) created = now_ms() - t0;
    } else if (e.type == MapNotify) {
      XWindowAttributes a;
      if (XGetWindowAttributes(display, e.xmap.window, &a) && a.width == width && a.height == height) {
        shown = now_ms() - t0;
        if (created < 0) created = shown;
      }
    }
  }
  end(pid);
  XCloseDisplay(display);
  if (shown < 0) return 1;
  printf("%.1f %.1f\n", created, shown);
  return 0;
}

static int gone(const char* path, char** command) {
  char* copy = strdup(path);
  const char* folder = dirname(copy);
  int in = inotify_init1(IN_CLOEXEC);
  if (in < 0 || inotify_add_watch(in, folder, IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO) < 0) {
    fprintf(stderr, "bench_clock: cannot watch %s: %s\n", folder, strerror(errno));
    return 1;
  }
  double t0 = now_ms();
  pid_t pid = start(command);
  struct stat st;
  int seen = stat(path, &st) == 0;
  double done = -1;
  struct pollfd fd = {in, POLLIN, 0};
  while (done < 0 && now_ms() - t0 < time_limit_ms) {
    if (poll(&fd, 1, 100) <= 0) continue;
    char events[8192];
    if (read(in, events, sizeof events) < 0 && errno != EINTR) break;
    /* Whatever happened in the folder, the file's presence tells. */
    int present = stat(path, &st) == 0;
    if (present) seen = 1;
    else if (seen) done = now_ms() - t0;
  }
  waitpid(pid, NULL, 0);
  free(copy);
  if (done < 0) return 1;
  printf("%.1f\n", done);
  return 0;
}

static int run(char** command) {
  double t0 = now_ms();
  pid_t pid = start(command);
  int status = 0;
  waitpid(pid, &status, 0);
  printf("%.1f\n", now_ms() - t0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
  if (argc >= 5 && strcmp(argv[1], "mapped") == 0) return mapped(atoi(argv[2]), atoi(argv[3]), argv + 4);
  if (argc >= 4 && strcmp(argv[1], "gone") == 0) return gone(argv[2], argv + 3);
  if (argc >= 3 && strcmp(argv[1], "run") == 0) return run(argv + 2);
  fprintf(stderr, "usage: bench_clock mapped W H COMMAND... | gone PATH COMMAND... | run COMMAND...\n");
  return 2;
}
