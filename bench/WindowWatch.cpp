#include "bench/WindowWatch.h"

#include <xcb/damage.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> owned(Reply* reply) {
    return ReplyPointer<Reply>(reply, &std::free);
}

}  // namespace

WindowWatch::WindowWatch() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (damage == nullptr || !damage->present) {
        xcb_disconnect(connection);
        return;
    }
    damageEvent_ = damage->first_event;
    // The extension answers only a client that has asked for its version.
    std::free(xcb_damage_query_version_reply(
        connection,
        xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));

    constexpr char name[] = "_NET_WM_PID";
    const auto atom = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
    if (atom) pidAtom_ = atom->atom;

    // Top-level windows are the root window's children: their creation and
    // mapping are reported to whoever watches the root's substructure.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    connection_ = connection;
}

WindowWatch::~WindowWatch() {
    if (connection_ != nullptr) xcb_disconnect(connection_);
}

int WindowWatch::fileDescriptor() const { return xcb_get_file_descriptor(connection_); }

void WindowWatch::follow(pid_t pid) {
    pid_ = pid;
    window_.reset();
    viewable_.reset();
    drawn_.reset();
}

void WindowWatch::readEvents() {
    while (xcb_generic_event_t* raw = xcb_poll_for_event(connection_)) {
        const auto event = owned(raw);
        const auto now = Clock::now();
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            windowCreated(reinterpret_cast<xcb_create_notify_event_t*>(raw)->window);
        } else if (type == XCB_MAP_NOTIFY) {
            if (!viewable_) {
                windowMapped(reinterpret_cast<xcb_map_notify_event_t*>(raw)->window);
                if (window_) viewable_ = now;
            }
        } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
            windowDamaged(reinterpret_cast<xcb_damage_notify_event_t*>(raw)->drawable, now);
        }
        // Errors (a window already gone when its damage was asked for) are
        // of no interest.
    }
}

pid_t WindowWatch::pidOf(xcb_window_t window) {
    const auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) return 0;
    return static_cast<pid_t>(*static_cast<std::uint32_t*>(xcb_get_property_value(reply.get())));
}

// Watched for drawing from its creation on, before its owner can map it and
// draw into it; which process owns it is known only later, by its property.
void WindowWatch::windowCreated(xcb_window_t window) {
    xcb_damage_create(connection_, xcb_generate_id(connection_), window,
                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(connection_);
}

void WindowWatch::windowMapped(xcb_window_t window) {
    if (pidOf(window) == pid_) window_ = window;
}

void WindowWatch::windowDamaged(xcb_window_t window, Clock::time_point now) {
    if (window_ == window && !drawn_) drawn_ = now;
}
