// Start-up of the game against a bare Qt program showing one window of the same size: time from
// process start to its first window being mapped, and peak memory. Run under a real X server
// (tools/with-xvfb); the programs are started and killed here. The game and its two floors run in
// rounds, one of each per round in an order that turns from round to round, so that a machine
// that is busier at one moment weighs on all three alike; a ratio is the median of the rounds'
// own ratios.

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
            auto geometry = xcb_get_geometry_reply(
                connection, xcb_get_geometry(connection, map->window), nullptr);
            // Qt maps a small helper window of its own; the program's window has a real size.
            if (geometry && geometry->width > 50) {
                result.ms =
                    std::chrono::duration<double, std::milli>(Clock::now() - started).count();
                result.width = geometry->width;
                result.height = geometry->height;
            }
            free(geometry);
        }
        free(event);
        if (result.ms >= 0)
            break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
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
    // Enough rounds that two runs on a machine busy with other work agree on a ratio within 0.1.
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 101;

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
    const Start size = measure(connection, {dir + "korvello"});
    const std::string w = std::to_string(size.width), h = std::to_string(size.height);
    const std::vector<std::vector<std::string>> programs{
        {dir + "korvello"},
        {dir + "startup_bare_window", w, h},
        {dir + "startup_bare_window", w, h, "プレーヤーの名前を入力して下さい。"}};
    enum { Game, Bare, Text };
    std::vector<double> ms[3], kb[3], msRatio[2], kbRatio[2];
    for (int round = 0; round < rounds; ++round) {
        Start results[3];
        for (int k = 0; k < 3; ++k) {
            const int which = (round + k) % 3;
            results[which] = measure(connection, programs[which]);
        }
        for (int which : {Game, Bare, Text}) {
            ms[which].push_back(results[which].ms);
            kb[which].push_back(static_cast<double>(results[which].peakKb));
        }
        for (int floor : {Bare, Text}) {
            msRatio[floor - 1].push_back(results[Game].ms / results[floor].ms);
            kbRatio[floor - 1].push_back(static_cast<double>(results[Game].peakKb) /
                                         static_cast<double>(results[floor].peakKb));
        }
    }

    const auto row = [](const char* figure, double game, double floor, double ratio,
                        const char* goal) {
        std::printf("%-44s %10.1f %10.1f %8.2f %8s\n", figure, game, floor, ratio, goal);
    };
    std::printf("%d rounds of the game and its two floors\n", rounds);
    std::printf("%-44s %10s %10s %8s %8s\n", "figure (median)", "korvello", "floor", "ratio",
                "goal");
    row("first window, ms, against a bare window", median(ms[Game]), median(ms[Bare]),
        median(msRatio[0]), "");
    row("first window, ms, against one with a label", median(ms[Game]), median(ms[Text]),
        median(msRatio[1]), "<= 1.3");
    row("peak RSS, MB, against a bare window", median(kb[Game]) / 1024, median(kb[Bare]) / 1024,
        median(kbRatio[0]), "");
    row("peak RSS, MB, against one with a label", median(kb[Game]) / 1024, median(kb[Text]) / 1024,
        median(kbRatio[1]), "<= 1.3");
    xcb_disconnect(connection);
    return 0;
}
