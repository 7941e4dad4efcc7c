// Every widget state that lasts from frame to frame lives in a record of this
// map under the widget's ID. Records are made on first use, never move and
// live until exit.
#pragma once

#include <memory>
#include <unordered_map>

#include "imgui.h"

struct WidgetAnimMap {
    struct Slot {
        std::unique_ptr<void, void (*)(void*)> Record;
        const void* Kind;  // which record type lives here
    };
    std::unordered_map<ImGuiID, Slot> Records;
};

extern WidgetAnimMap* gWidgetAnimMap;

void InitWidgetAnimMap();

template <class T>
const void* AnimRecordKind()
{
    static const char kind = 0;
    return &kind;
}

// The record of type T under id, made by make() on first use only: a frame
// that finds the record builds nothing (records that keep drawn shapes are
// large).
template <class T, class Make>
T& FindAnimRecordMade(ImGuiID id, Make&& make)
{
    auto [it, created] = gWidgetAnimMap->Records.try_emplace(
        id, WidgetAnimMap::Slot{std::unique_ptr<void, void (*)(void*)>(nullptr, [](void*) {}), AnimRecordKind<T>()});
    if (created)
        it->second.Record =
            std::unique_ptr<void, void (*)(void*)>(new T(make()), [](void* p) { delete static_cast<T*>(p); });
    // Two widgets of different kinds must never share an ID.
    IM_ASSERT(it->second.Kind == AnimRecordKind<T>() && "widget record of another kind under this ID");
    return *static_cast<T*>(it->second.Record.get());
}

// The record of type T under id, created from `initial` on first use.
template <class T>
T& FindAnimRecord(ImGuiID id, const T& initial)
{
    return FindAnimRecordMade<T>(id, [&] { return initial; });
}

// The record of type T under id, value-initialised on first use.
template <class T>
T& FindAnimRecord(ImGuiID id)
{
    return FindAnimRecordMade<T>(id, [] { return T{}; });
}
