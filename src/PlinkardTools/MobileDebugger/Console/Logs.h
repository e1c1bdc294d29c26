#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/System/DateTime.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"

namespace PlinkardTools::MobileDebugger {

/// The inspector's log console. It keeps the engine's messages, shows them with the newest on top, and counts them on
/// buttons that hide or show each type. A long log is drawn at a line a frame, so that opening it stalls nothing.
class Logs final : public Component {
public:
    struct Log {
        std::string_view GetTypeString() const;
        std::string GetDateString() const;
        /// As it stands in the report mail.
        std::string Build() const;

        DateTime date;
        std::string message;
        std::string trace;
        LogType type = LogType::Log;
        /// Whether a line shows it.
        bool drawn = false;
    };

    /// The button of one type of message.
    struct Filter {
        static void Describe(TypeBuilder<Filter>& type);

        void Activate() { SetActive(true); }
        void Toggle() { SetActive(!active); }
        void Add() { SetCount(count + 1); }
        void Clear() { SetCount(0); }

        LogType type = LogType::Log;
        Ref<Text> text;
        Ref<UIImage> image;
        int count = 0;
        bool active = true;
        Event<bool> Toggled;

    private:
        void SetActive(bool isActive);
        void SetCount(int value);
    };

    static void Describe(TypeBuilder<Logs>& type);

    /// Call it once. It receives no message before.
    void Initialize();
    void HandleLog(const LogEntry& entry);

    /// Oldest first.
    const std::vector<Log>& Items() const { return _items; }
    /// Forgets the messages and their counts; the lines stay until they are next cleared.
    void ClearItems();

    void Open();
    void Close() { ClearTexts(); }
    void Refresh();
    /// Only while it is active.
    void DrawTexts();
    void ClearTexts();
    void Resize(float size);

    /// These two return whether anything changed.
    bool AddFilter(LogType type);
    bool RemoveFilter(LogType type);
    /// Returns whether the type is now shown.
    bool ToggleFilter(LogType type);
    /// Presses that filter's button, if there is one.
    void ToggleFilter(int index);
    Filter* TryGetFilter(LogType type);

    /// The rich text of a message's line.
    std::string Build(const Log& log) const;

    /// A pass of `DrawTexts` has finished.
    Event<> Drawn;

private:
    void OnEnable() override { Refresh(); }

    bool IsShown(LogType type) const { return std::ranges::find(_types, type) != _types.end(); }
    void OnFilterToggled(const Filter& filter);
    void TryDraw(Log& log);
    Ref<Text> Create();
    Routine DrawOneByOne();
    Routine ResizeOneByOne();

    Ref<Text> _lineTemplate;
    Ref<Transform> _holder;
    Ref<Font> _font;
    Color _activeColor;
    Color _inactiveColor;
    float _size = 0;
    /// Types that come after this one in `LogType` are ignored, so only `Exception` lets all through.
    LogType _severity = LogType::Error;
    bool _showsType = true;
    bool _showsDate = true;
    bool _showsTrace = true;
    std::vector<Filter> _filters;

    std::vector<LogType> _types;
    std::vector<Log> _items;
    std::vector<Ref<Text>> _texts;
    RoutineHandle _drawing;
    RoutineHandle _resizing;
};

} // namespace PlinkardTools::MobileDebugger
