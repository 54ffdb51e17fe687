#pragma once
// A loaded and shown board window with scripted dice and recorded sounds, for the tests that
// drive it by real clicks.

#include "forms/MainForm.h"
#include "platform/program/Random.h"
#include "platform/sound/Sound.h"

#include <deque>
#include <functional>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

class BoardFixture {
public:
    struct SoundCall {
        std::string name;
        unsigned flags;
    };

    BoardFixture()
    {
        platform::setSoundSink([this](std::string_view name, unsigned flags) {
            sounds.push_back({std::string(name), flags});
            if (onSound)
                onSound(sounds.back());
        });
        platform::setRandomSource([this] { return nextDraw(); });
        form.Load();
        form.Show();
    }
    ~BoardFixture()
    {
        platform::setSoundSink({});
        platform::setRandomSource({});
    }

    platform::CommandButton& button(int i) const
    {
        return form.controls().get<platform::CommandButton>("StartStopButton", i);
    }
    platform::Label& label(const char* name, int index = platform::NoIndex) const
    {
        return form.controls().get<platform::Label>(name, index);
    }
    QString caption(const char* name, int index = platform::NoIndex) const
    {
        return label(name, index).Caption();
    }
    platform::Line& line(const char* name, int index) const
    {
        return form.controls().line(name, index);
    }
    const Board& board() const { return form.boardState(); }

    // The faces of die `die`'s row whose highlight shows (all four edges).
    std::vector<int> highlighted(int die) const
    {
        std::vector<int> faces;
        for (int v = 0; v < 6; ++v) {
            const int i = die * 6 + v;
            if (line("Line1", i).Visible() && line("Line2", i).Visible() &&
                line("Line3", i).Visible() && line("Line4", i).Visible())
                faces.push_back(v);
        }
        return faces;
    }
    int visibleHighlightLines() const
    {
        int n = 0;
        for (const char* name : {"Line1", "Line2", "Line3", "Line4"})
            for (int i = 0; i < 12; ++i)
                n += line(name, i).Visible();
        return n;
    }

    // Rolls with a real click on button `start`: the die shows `faces` one per pass, and after the
    // last one a real click on `stop` arrives through the roll's event pumping. `duringRoll` runs
    // inside the roll, just before the Stop click.
    void roll(int start, std::vector<int> faces, int stop = -1,
              std::function<void()> duringRoll = {})
    {
        script.assign(faces.begin(), faces.end());
        stopButton = stop < 0 ? start : stop;
        whileRolling = std::move(duringRoll);
        QTest::mouseClick(&button(start), Qt::LeftButton);
    }
    // One turn of the current player: die 0 shows `first`, die 1 shows `second`.
    void turn(int first, int second)
    {
        const int p = board().currentPlayer();
        roll(p, {first});
        roll(2 + p, {second});
    }

    mutable MainForm form;
    std::vector<SoundCall> sounds;
    std::function<void(const SoundCall&)> onSound;
    int draws = 0;

private:
    float nextDraw()
    {
        ++draws;
        if (script.empty()) {
            if (++unscripted > 100000)
                qFatal("a roll was never stopped");
            return 0.5f;
        }
        unscripted = 0;
        const int face = script.front();
        script.pop_front();
        if (script.empty()) // the Stop click comes with the pump that follows this pass
            QTimer::singleShot(0, [this] {
                if (whileRolling)
                    whileRolling();
                QTest::mouseClick(&button(stopButton), Qt::LeftButton);
            });
        return (static_cast<float>(face) + 0.5f) / 6.0f;
    }

    std::deque<int> script;
    int unscripted = 0;
    int stopButton = 0;
    std::function<void()> whileRolling;
};
