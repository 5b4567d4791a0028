#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives, no file of this process grows beyond `bytes`: a write
// past the limit fails with EFBIG, as on a full disk, instead of ending the
// process with SIGXFSZ. Linux and other POSIX systems only.
class Dateigrenze {
public:
    explicit Dateigrenze(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &vorher_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit grenze = vorher_;
        grenze.rlim_cur = bytes;
        gesetzt_ = setrlimit(RLIMIT_FSIZE, &grenze) == 0;
    }
    ~Dateigrenze() {
        setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, signal_);
    }
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;

    [[nodiscard]] bool gesetzt() const { return gesetzt_; }

private:
    rlimit vorher_{};
    void (*signal_)(int) = nullptr;
    bool gesetzt_ = false;
};
