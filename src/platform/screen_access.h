#pragma once
// How an operation changes the shared screen model: under the runtime's mutex, then the
// window is told that there is something new to show.
#include <mutex>

#include "platform/runtime.h"

template <typename Change>
void ChangeScreen(Change change) {
  Runtime& runtime = Runtime::Current();
  {
    std::lock_guard lock(runtime.Mutex());
    change(runtime.Screen());
  }
  runtime.ScreenChanged();
}
