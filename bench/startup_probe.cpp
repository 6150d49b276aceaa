// Times a program's start on an X display: from the moment it is started to
// the moment a top-level window with the given title is mapped. Prints the
// milliseconds on standard output, then ends the program (SIGTERM) and waits
// for it. Exit status 1 when no such window shows within 30 s.
//
//   startup_probe TITLE PROGRAM [ARGUMENT...]
//
// The probe connects and listens before it starts the program, so its own
// start is outside the timing. Without a window manager the program's
// windows are children of the root window: their creation, mapping and
// title changes all reach the probe as events.
// Links: xcb.

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kTimeout = std::chrono::seconds(30);

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

class Watcher {
public:
    Watcher(xcb_connection_t* connection, std::string title)
        : connection_(connection),
          title_(std::move(title)),
          netWmName_(Atom(connection, "_NET_WM_NAME")),
          utf8String_(Atom(connection, "UTF8_STRING")) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }

    // True once the titled window is mapped.
    bool Handle(const xcb_generic_event_t& event) {
        switch (event.response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
                const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(connection_, created.window, XCB_CW_EVENT_MASK, &mask);
                xcb_flush(connection_);
                return false;
            }
            case XCB_MAP_NOTIFY: {
                const auto& mapped = reinterpret_cast<const xcb_map_notify_event_t&>(event);
                mapped_.insert(mapped.window);
                return HasTitle(mapped.window);
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto& changed = reinterpret_cast<const xcb_property_notify_event_t&>(event);
                return mapped_.count(changed.window) != 0 && HasTitle(changed.window);
            }
            default:
                return false;
        }
    }

private:
    bool HasTitle(xcb_window_t window) const {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, netWmName_, utf8String_, 0, 256),
            nullptr));
        if (!reply) {
            return false;
        }
        const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
        return std::string(text, static_cast<std::size_t>(
                                     xcb_get_property_value_length(reply.get()))) == title_;
    }

    xcb_connection_t* connection_;
    std::string title_;
    xcb_atom_t netWmName_;
    xcb_atom_t utf8String_;
    std::set<xcb_window_t> mapped_;
};

// Milliseconds from `start` until the titled window maps; negative on timeout.
double WaitForWindow(xcb_connection_t* connection, Watcher& watcher, Clock::time_point start) {
    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() - start < kTimeout) {
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection)}) {
            if (watcher.Handle(*event)) {
                return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            }
        }
        if (xcb_connection_has_error(connection) != 0) {
            return -1;
        }
        poll(&descriptor, 1, 50);
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: startup_probe TITLE PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("startup_probe: no X display\n", stderr);
        return 2;
    }
    Watcher watcher(connection, argv[1]);
    xcb_get_input_focus_reply_t* sync =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    std::free(sync);  // the root's event mask is in place before the start

    pid_t program = 0;
    const Clock::time_point start = Clock::now();
    if (posix_spawn(&program, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::perror("startup_probe: cannot start the program");
        return 2;
    }
    const double milliseconds = WaitForWindow(connection, watcher, start);
    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    xcb_disconnect(connection);
    if (milliseconds < 0) {
        std::fprintf(stderr, "startup_probe: no window titled \"%s\" within %lld s\n", argv[1],
                     static_cast<long long>(kTimeout.count()));
        return 1;
    }
    std::printf("%.1f\n", milliseconds);
    return 0;
}
