/*
 * Runs one blocking computation through std::async and, while it lasts, lets the platform handle
 * pending events.
 */
#include "model/TravailLong.h"

#include "platform/Platform.h"

#include <chrono>
#include <future>

namespace TravailLong {

void Executer(const std::function<void()>& travail)
{
    using std::chrono::milliseconds;
    std::future<void> fin = std::async(std::launch::async, travail);
    // A job that ends within 100 ms never lets events run.
    if (fin.wait_for(milliseconds(100)) != std::future_status::ready)
        while (fin.wait_for(milliseconds(50)) != std::future_status::ready)
            platform::get().doEvents();
    fin.get();
}

} // namespace TravailLong
