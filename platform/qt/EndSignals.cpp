/*
 * Turns SIGTERM and SIGINT into a plain call of onEnd from the Qt event loop. The handler writes a
 * byte to a pipe, and a notifier on the read end wakes the loop. The pipe is made before the
 * handlers are installed, so pipeWrite is valid when they run.
 */
#include "platform/qt/EndSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace iv {

namespace {

int pipeWrite = -1;

void OnSignal(int) {
  // Only what is safe in a signal handler: one byte into the pipe.
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(pipeWrite, &byte, 1);
  // The interrupted code may be about to read errno, which write can change.
  errno = saved;
}

}  // namespace

void EndOnSignals(std::function<void()> onEnd) {
  int fds[2];
  // Non-blocking, so a full pipe cannot stall the handler and the read loop below stops when the
  // pipe is empty.
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  pipeWrite = fds[1];
  auto* notifier = new QSocketNotifier(fds[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [fd = fds[0], onEnd = std::move(onEnd)] {
    char bytes[16];
    // Emptied first, or the notifier would fire again; signals that arrived together give one
    // onEnd.
    while (::read(fd, bytes, sizeof bytes) > 0) {
    }
    onEnd();
  });
  struct sigaction sa {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &sa, nullptr);
  ::sigaction(SIGINT, &sa, nullptr);
}

}  // namespace iv
