// A long computation that is one call (a library's factorisation) runs on a
// worker thread while the calling thread lets pending events run, so the
// windows keep repainting during it. The user's input is held during a solve
// and nothing else touches the computation's data meanwhile.
#pragma once

#include <functional>

namespace TravailLong {

// Runs travail on a worker thread and waits for it; once it has lasted
// 100 ms, lets events run (platform doEvents) every 50 ms until it ends. An
// exception of travail is thrown again here.
void Executer(const std::function<void()>& travail);

} // namespace TravailLong
