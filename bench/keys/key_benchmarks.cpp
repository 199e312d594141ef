// How long the whole program takes from a key to its frame in the real window, at 480x640.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <string>

#include <benchmark/benchmark.h>

#include "app/model/document.h"
#include "bench/keys/scripted_display.h"
#include "platform/api/system.h"
#include "platform/api/windows.h"
#include "platform/host/character_keys.h"
#include "platform/host/device.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using benchmark::State;
using platform::KeyEvent;

constexpr int small_book = 100;
constexpr int large_book = 100'000;

/// Holds the address books, in folders named for their sizes, and gets a home.
fs::path workplace;

/// Starts the program on the book that is the benchmark's argument, and calls `use` once it shows.
void run_program(const State& state, std::string_view panel, auto use) {
    const fs::path home = workplace / "keys-home";
    fs::create_directories(home / "program");
    std::ofstream(home / "program/settings.ini") << "<DATA panel='" << panel << "'/>";

    ScriptedDisplay display([&] {
        use(display);
        display.close();
    });
    // It stands still, so that no key is ever held for long.
    const platform::ManualClock clock;
    const platform::Device device({.home = home,
                                   .shipped = DEXARO_SHIPPED_DIR,
                                   .contacts = workplace / std::to_string(state.range())},
                                  clock, display);
    WinMain(platform::program_instance, {}, u"", SW_SHOWNORMAL);
}

KeyEvent key_of(char16_t character) {
    return {platform::key_for_character(character), true, character};
}

/// The seconds from the first key's going down until the last one's release has been answered.
double press(State& state, ScriptedDisplay& display, std::initializer_list<KeyEvent> keys) {
    std::deque<platform::InputEvent> script;
    for (const KeyEvent& key : keys) {
        script.insert(script.end(), {key, KeyEvent{key.key, false}});
    }
    const int frames = display.frame_count();
    const auto started = std::chrono::steady_clock::now();
    display.play(std::move(script));
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    if (display.frame_count() - frames < std::ssize(keys)) {
        state.SkipWithError("a key changed nothing on the screen");
    }
    return elapsed.count();
}

/// The first letters of another contact each time, so that the rows to show are new ones.
std::u16string next_word(int& position) {
    constexpr int stride = 7919;
    constexpr std::size_t length = 3;
    const auto is_letter = [](char16_t unit) { return unit >= u'A' && unit <= u'Z'; };
    const ContactList& contacts = document().contacts;
    for (;;) {
        position = (position + stride) % contacts.size();
        std::u16string word = contacts[position].search_name.substr(0, length);
        if (word.size() == length && std::ranges::all_of(word, is_letter)) {
            return word;
        }
    }
}

char16_t as_letter(char16_t letter) { return letter; }
char16_t as_digit(char16_t letter) { return u"22233344455566677778889999"[letter - u'A']; }

/// Types a word and erases it again. Only the slowest of those keys counts.
void key(State& state, std::string_view panel, char16_t (*spell)(char16_t)) {
    run_program(state, panel, [&](ScriptedDisplay& display) {
        int position = 0;
        while (state.KeepRunning()) {
            const std::u16string word = next_word(position);
            double slowest = 0;
            for (const char16_t letter : word) {
                slowest = std::max(slowest, press(state, display, {key_of(spell(letter))}));
            }
            for (std::size_t left = word.size(); left > 0; --left) {
                slowest = std::max(slowest, press(state, display, {{VK_BACK}}));
            }
            state.SetIterationTime(slowest);
        }
    });
}

void scroll(State& state) {
    constexpr int more_than_a_page = 15;
    run_program(state, "None", [&](ScriptedDisplay& display) {
        press(state, display, {{VK_RIGHT}});
        for (int row = 0; row < more_than_a_page; ++row) {
            press(state, display, {{VK_DOWN}});
        }
        while (state.KeepRunning()) {
            state.SetIterationTime(press(state, display, {{VK_DOWN}}));
        }
    });
}

void open_contact(State& state) {
    run_program(state, "None", [&](ScriptedDisplay& display) {
        press(state, display, {{VK_RIGHT}});
        while (state.KeepRunning()) {
            press(state, display, {{VK_DOWN}});
            state.SetIterationTime(press(state, display, {{VK_RETURN}, {VK_ESCAPE}}));
        }
    });
}

void on_large_book(benchmark::internal::Benchmark* benchmark) {
    constexpr int iterations = 40;  // Scrolling must not reach the end of the small book.
    benchmark->Arg(large_book)->Iterations(iterations);
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(key, text, "None", as_letter)->Apply(on_large_book);
BENCHMARK_CAPTURE(key, boxes, "Boxes", as_letter)->Apply(on_large_book);
BENCHMARK_CAPTURE(key, keypad, "Smartphone", as_digit)->Apply(on_large_book);
BENCHMARK_CAPTURE(key, cross, "T", as_digit)->Apply(on_large_book);
BENCHMARK(scroll)->Apply(on_large_book)->Arg(small_book);
BENCHMARK(open_contact)->Apply(on_large_book);

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::cerr << "usage: key_benchmarks [--benchmark_...] FOLDER\n"
                     "FOLDER holds the address books 100/ and 100000/.\n";
        return EXIT_FAILURE;
    }
    bench::workplace = argv[1];
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
