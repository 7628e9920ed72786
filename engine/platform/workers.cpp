/*
 * Starts a thread only where Available() allows it; the caller owns the result and must join or
 * detach it.
 */
#include "engine/platform/workers.h"

#include <system_error>

namespace eng {

std::thread Workers::Start(std::function<void()> work) {
    if (!Available())
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                "no worker threads on this platform");
    return std::thread(std::move(work));
}

}  // namespace eng
