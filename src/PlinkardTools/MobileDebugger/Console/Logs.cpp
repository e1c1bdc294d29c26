#include "PlinkardTools/MobileDebugger/Console/Logs.h"

#include "Engine/Engine.h"
#include "Engine/Services/Mail.h"
#include "PlinkardTools/MobileDebugger/Overlay/Settings.h"
#include "PlinkardTools/MobileDebugger/Widgets/Discard.h"

namespace PlinkardTools::MobileDebugger {

REGISTER_TYPE(Logs);

std::string_view Logs::Log::GetTypeString() const
{
    switch (type) {
    case LogType::Error:
    case LogType::Exception: return "<sprite name=error>";
    case LogType::Warning: return "<sprite name=warning>";
    case LogType::Log: return "<sprite name=log>";
    case LogType::Assert: break;
    }
    return {};
}

std::string Logs::Log::GetDateString() const
{
    return fmt::format("[{}:{}:{}]", date.Hour(), date.Minute(), date.Second());
}

std::string Logs::Log::Build() const
{
    return fmt::format("{} {} {}<br/>{}", GetTypeString(), GetDateString(), Mail::EscapeHtml(message),
                       Mail::EscapeHtml(trace));
}

void Logs::Filter::Describe(TypeBuilder<Filter>& type)
{
    type.Field("Type", &Filter::type);
    type.Field("Text", &Filter::text).With(Required{});
    type.Field("Image", &Filter::image).With(Required{});
}

void Logs::Filter::SetActive(bool isActive)
{
    active = isActive;
    Toggled.Raise(active);
}

void Logs::Filter::SetCount(int value)
{
    count = value;
    text->SetText(std::to_string(count));
}

void Logs::Describe(TypeBuilder<Logs>& type)
{
    type.Field("LineTemplate", &Logs::_lineTemplate).With(Required{});
    type.Field("Holder", &Logs::_holder).With(Required{});
    // With none, the lines keep the default font.
    type.Field("Font", &Logs::_font).With(Optional{});
    type.Field("ActiveColor", &Logs::_activeColor);
    type.Field("InactiveColor", &Logs::_inactiveColor);
    type.Field("Size", &Logs::_size).With(Settings::FontSizes);
    type.Field("Severity", &Logs::_severity);
    type.Field("Type", &Logs::_showsType);
    type.Field("Date", &Logs::_showsDate);
    type.Field("Trace", &Logs::_showsTrace);
    // Only the kinds of line that a filter has switched on are shown.
    type.Field("Filters", &Logs::_filters).With(Required{});
    type.Method("ToggleFilter", static_cast<void (Logs::*)(int)>(&Logs::ToggleFilter)).Parameter("index");
    type.Method("ClearItems", &Logs::ClearItems);
    type.Method("Refresh", &Logs::Refresh);
}

void Logs::Initialize()
{
    ::Log::Received.Add(this, &Logs::HandleLog);
    for (std::size_t index = 0; index < _filters.size(); ++index) {
        _filters[index].Toggled.Add(this, [this, index] { OnFilterToggled(_filters[index]); });
        _filters[index].Activate();
    }
}

void Logs::HandleLog(const LogEntry& entry)
{
    if (entry.type > _severity)
        return;
    TryDraw(_items.emplace_back(Log{DateTime::Now(), entry.message, entry.trace, entry.type}));
    if (Filter* filter = TryGetFilter(entry.type))
        filter->Add();
}

void Logs::ClearItems()
{
    _items.clear();
    for (Filter& filter : _filters)
        filter.Clear();
}

void Logs::Open()
{
    DrawTexts();
    Resize(_size);
}

void Logs::Refresh()
{
    ClearTexts();
    DrawTexts();
}

void Logs::DrawTexts()
{
    if (!GetSceneObject().IsActiveInHierarchy())
        return;
    // A pass that was further on would put its lines among this one's, out of order.
    _drawing.Stop();
    _drawing = StartRoutine(DrawOneByOne());
}

void Logs::ClearTexts()
{
    for (const Ref<Text>& line : std::exchange(_texts, {}))
        Discard(*line);
    for (Log& log : _items)
        log.drawn = false;
}

void Logs::Resize(float size)
{
    _size = size;
    if (!GetSceneObject().IsActiveInHierarchy())
        return;
    _resizing.Stop();
    _resizing = StartRoutine(ResizeOneByOne());
}

bool Logs::AddFilter(LogType type)
{
    if (IsShown(type))
        return false;
    _types.push_back(type);
    Refresh();
    return true;
}

bool Logs::RemoveFilter(LogType type)
{
    if (std::erase(_types, type) == 0)
        return false;
    Refresh();
    return true;
}

bool Logs::ToggleFilter(LogType type)
{
    return !RemoveFilter(type) && AddFilter(type);
}

void Logs::ToggleFilter(int index)
{
    if (index >= 0 && index < std::ssize(_filters))
        _filters[index].Toggle();
}

Logs::Filter* Logs::TryGetFilter(LogType type)
{
    const auto found = std::ranges::find(_filters, type, &Filter::type);
    return found != _filters.end() ? &*found : nullptr;
}

std::string Logs::Build(const Log& log) const
{
    std::string line = "<b>";
    if (_showsType)
        line += fmt::format("{} ", log.GetTypeString());
    if (_showsDate)
        line += log.GetDateString() + ' ';
    line += log.message + "</b>";
    if (_showsTrace)
        line += '\n' + log.trace;
    return line;
}

void Logs::OnFilterToggled(const Filter& filter)
{
    filter.image->SetColor(filter.active ? _activeColor : _inactiveColor);
    if (filter.active)
        AddFilter(filter.type);
    else
        RemoveFilter(filter.type);
}

void Logs::TryDraw(Log& log)
{
    if (log.drawn || !IsShown(log.type))
        return;
    log.drawn = true;
    const std::string text = Build(log);
    Create()->SetText(text);
}

Ref<Text> Logs::Create()
{
    const Ref<Text> line = Instantiate(_lineTemplate, _holder);
    line->GetTransform().SetAsFirstSibling();
    line->GetSceneObject().SetActive(true);
    line->SetFont(_font);
    line->SetFontSize(_size);
    return _texts.emplace_back(line);
}

Routine Logs::DrawOneByOne()
{
    for (std::size_t index = 0; index < _items.size(); ++index) {
        co_await NextFrame{};
        // The messages may have been cleared during the wait.
        if (index < _items.size())
            TryDraw(_items[index]);
    }
    Drawn.Raise();
}

Routine Logs::ResizeOneByOne()
{
    for (std::vector<Ref<Text>> lines = _texts; !lines.empty(); lines.pop_back()) {
        co_await NextFrame{};
        if (lines.back())
            lines.back()->SetFontSize(_size);
    }
}

} // namespace PlinkardTools::MobileDebugger
