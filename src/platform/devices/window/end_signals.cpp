/*
 * The blocked set, the signalfd and the re-raised signal all come from the same three signals in
 * EndSignals, so what is blocked is exactly what the descriptor reports.
 */
#include "platform/devices/window/end_signals.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace {

sigset_t EndSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGHUP);
  return signals;
}

}  // namespace

int BlockEndSignals() {
  sigset_t signals = EndSignals();
  if (int error = pthread_sigmask(SIG_BLOCK, &signals, nullptr); error != 0) {
    throw std::system_error(error, std::generic_category(), "pthread_sigmask");
  }
  // Nonblocking, so a read with nothing pending fails and TakeEndSignal returns 0 instead of
  // waiting.
  int descriptor = signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "signalfd");
  return descriptor;
}

int TakeEndSignal(int descriptor) {
  signalfd_siginfo info{};
  if (read(descriptor, &info, sizeof info) != static_cast<ssize_t>(sizeof info)) return 0;
  return static_cast<int>(info.ssi_signo);
}

void RaiseAgain(int signal) {
  ::signal(signal, SIG_DFL);
  // The default action is restored and the signal unblocked in this thread, else raise would only
  // leave it pending.
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
  std::_Exit(128 + signal);  // not reached: the default action of these signals ends the process
}
