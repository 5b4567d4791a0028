#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <chrono>
#include <optional>

// Watches the X display from a connection of its own, as a person looking at
// the screen would: for one process, the moment its first top-level window
// becomes viewable (mapped) and the moment something is first drawn into that
// window (the DAMAGE extension's first report). Both are the steady clock at
// the moment the event arrives here. It looks for the process's windows among
// the root window's children, where they are without a window manager (as
// under xvfb-run); a window manager would put them into frames of its own.
class WindowWatch {
public:
    using Clock = std::chrono::steady_clock;

    // Connects to $DISPLAY; check connected() before use.
    WindowWatch();
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    bool connected() const { return connection_ != nullptr; }
    // Readable when events wait; then call readEvents().
    int fileDescriptor() const;

    // Forgets what was seen and watches for the windows of `pid` from now on.
    void follow(pid_t pid);
    void readEvents();

    std::optional<Clock::time_point> viewable() const { return viewable_; }
    std::optional<Clock::time_point> drawn() const { return drawn_; }

private:
    pid_t pidOf(xcb_window_t window);
    void windowCreated(xcb_window_t window);
    void windowMapped(xcb_window_t window);
    void windowDamaged(xcb_window_t window, Clock::time_point now);

    xcb_connection_t* connection_ = nullptr;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
    std::uint8_t damageEvent_ = 0;
    pid_t pid_ = 0;
    std::optional<xcb_window_t> window_;
    std::optional<Clock::time_point> viewable_;
    std::optional<Clock::time_point> drawn_;
};
