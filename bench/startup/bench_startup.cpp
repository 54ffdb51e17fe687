// Start-up of the game against a bare Qt program showing one window of the same size: time from
// process start to its first window being mapped, and peak memory. Run under a real X server
// (tools/with-xvfb); the programs are started and killed here.

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

struct Start {
    double ms;
    long peakKb;
    int width, height;
};

long peakRssKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// Starts `argv`, waits for its first top-level window to be mapped, lets it settle, reads its
// peak memory and kills it.
Start measure(xcb_connection_t* connection, std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const Clock::time_point started = Clock::now();
    pid_t pid;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    Start result{-1, -1, 0, 0};
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        if (mapped) {
            auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            auto geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, map->window), nullptr);
            // Qt maps a small helper window of its own; the program's window has a real size.
            if (geometry && geometry->width > 50) {
                result.ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
                result.width = geometry->width;
                result.height = geometry->height;
            }
            free(geometry);
        }
        free(event);
        if (result.ms >= 0)
            break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    result.peakKb = peakRssKb(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return result;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    const std::string dir = [&] {
        std::string self = argv[0];
        return self.substr(0, self.rfind('/') + 1);
    }();
    const int runs = argc > 1 ? std::atoi(argv[1]) : 9;

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "bench_startup: needs an X server\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    measure(connection, {dir + "korvello"}); // warm the caches
    std::vector<double> gameMs, gameKb, bareMs, bareKb, textMs, textKb;
    for (int i = 0; i < runs; ++i) {
        const Start game = measure(connection, {dir + "korvello"});
        const std::string w = std::to_string(game.width), h = std::to_string(game.height);
        const Start bare = measure(connection, {dir + "startup_bare_window", w, h});
        const Start text = measure(connection, {dir + "startup_bare_window", w, h, "プレーヤーの名前を入力して下さい。"});
        gameMs.push_back(game.ms);
        gameKb.push_back(static_cast<double>(game.peakKb));
        bareMs.push_back(bare.ms);
        bareKb.push_back(static_cast<double>(bare.peakKb));
        textMs.push_back(text.ms);
        textKb.push_back(static_cast<double>(text.peakKb));
    }

    const auto row = [](const char* figure, double game, double floor, const char* goal) {
        std::printf("%-44s %10.1f %10.1f %8.2f %8s\n", figure, game, floor, game / floor, goal);
    };
    std::printf("%-44s %10s %10s %8s %8s\n", "figure (median)", "korvello", "floor", "ratio", "goal");
    row("first window, ms, against a bare window", median(gameMs), median(bareMs), "");
    row("first window, ms, against one with a label", median(gameMs), median(textMs), "<= 1.3");
    row("peak RSS, MB, against a bare window", median(gameKb) / 1024, median(bareKb) / 1024, "");
    row("peak RSS, MB, against one with a label", median(gameKb) / 1024, median(textKb) / 1024, "<= 1.3");
    xcb_disconnect(connection);
    return 0;
}
