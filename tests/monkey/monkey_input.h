// The monkey's input: every frame, a seeded mix of aimed sequences (clicks
// on what the last frame drew, searches, drags, key chords) and arbitrary
// events, queued through io.Add*Event as the Win32 back end queues them.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "imgui.h"
#include "monkey_random.h"

// One step of an aimed sequence, resolved against the windows as they are
// when the step runs.
struct MonkeyStep {
    enum Kind { MoveTo, Press, Release, Wait, Type, Chord, Wheel, Drag, Char16, HomeDrag, MoveToSwatch };
    MonkeyStep(Kind what, const char* window = nullptr, int button = 0, int count = 0, int mods = 0)
        : What(what), Window(window), Button(button), Count(count), Mods(mods)
    {
    }
    Kind What;
    const char* Window = nullptr;  // MoveTo/Drag: a part of the window's name; null for any window
    int Button = 0;  // Drag: -1 moves by exactly Amount, once
    int Count = 0;  // Wait: frames; Drag: moves; Chord: the key; Char16: the UTF-16 unit
    int Mods = 0;   // Chord: ImGuiMod_ flags
    ImVec2 Amount{0, 0};
    std::string Text;
};

struct MonkeyInputFigures {
    uint64_t Events = 0;
    uint64_t Sequences = 0;
    uint64_t AimedMoves = 0;    // moves onto something a window drew
    uint64_t MissedAims = 0;    // no window of the wanted name was shown
    uint64_t BusyFrames = 0;    // frames given at least one event
    uint64_t SequencesByKind[16] = {};
};

struct MonkeyInput {
    explicit MonkeyInput(uint64_t seed);

    // Queues this frame's input and sets its delta time and display size.
    void Feed(int frame);

    // The last `count` events, oldest first, one a line.
    void PrintRecent(FILE* out, int count) const;

    MonkeyRandom Rng;
    MonkeyInputFigures Figures;
    std::string Clipboard;
    std::vector<std::string> Names;       // the registry's names, for search queries
    std::vector<std::string> OtherNames;  // those of them that are not switches
    bool Trace = false;              // print every event as it is queued

private:
    struct LogEntry {
        int Frame;
        char Text[112];
    };

    // An input event, counted; a note on what the next events aim at.
    void Log(const char* fmt, ...) IM_FMTARGS(2);
    void Note(const char* fmt, ...) IM_FMTARGS(2);
    void Record(const char* fmt, va_list args);
    void FeedEvents(int frame);
    float FrameTime();
    void StartSequence();
    void RunSequenceStep();
    void Arbitrary();
    void QueueMouse(ImVec2 pos);
    void QueueButton(int button, bool down);
    void QueueKey(ImGuiKey key, bool down);
    void QueueMods(int mods);
    void QueueChar(unsigned int c);
    void QueueChar16(unsigned short unit);
    void QueueWheel(float x, float y);
    ImVec2 ArbitraryPoint();
    bool AimedPoint(const char* window_part, ImVec2* out);
    bool EmptyContentPoint(ImVec2* out);
    std::string SearchText();
    std::string ArbitraryBytes(int length);
    void AddSearchSequence();
    void AddSettingSequence();
    void AddColorSequence();
    std::string HexText();
    bool SwatchPoint(ImVec2* out);
    void AddDrag(const char* window_part);
    void AddClick(const char* window_part, int button);

    int Frame = 0;
    ImVec2 Mouse{-FLT_MAX, -FLT_MAX};
    bool Buttons[3] = {};
    int HeldMods = 0;
    std::vector<ImGuiKey> HeldKeys;
    ImVec2 Display{1280, 800};
    int DisplayFramesLeft = 0;  // frames until an odd display size reverts
    int Pace = 0;               // the kind of frame times of the current spell
    int PaceFramesLeft = 0;
    bool Focused = true;
    std::deque<MonkeyStep> Sequence;
    int WaitFrames = 0;
    LogEntry Recent[64] = {};
    uint64_t LogCount = 0;
};
