/*
 * Keeps a chosen index within the options and shows its text in the caption. Opening builds a
 * temporary popup on the outermost canvas: a clear backdrop that closes it, and over that a copy
 * of the list with one button per option. Choosing an item closes the popup before the value
 * changes. Whether the list is open is read from the popup reference alone.
 */
#include "Engine/UI/Controls/Dropdown.h"

#include "Engine/Scene/Instantiate.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/Layout/LayoutElement.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"

#include <algorithm>

REGISTER_TYPE(Dropdown);

namespace {

// Anchored to its parent's corners without offsets, it keeps covering the parent when that changes
// size.
RectTransform& CreateCover(std::string name, Transform& parent)
{
    RectTransform& cover =
        RectTransform::Of(SceneObject::Create<RectTransform>(std::move(name), parent)->GetTransform());
    cover.SetAnchors(Vec2(0), Vec2(1));
    cover.SetOffsets(Vec2(0), Vec2(0));
    return cover;
}

/// Slides it back inside its parent; when it is too large for that, its top left corner shows.
void KeepInside(RectTransform& rect, const RectTransform& parent)
{
    const Vec2 position = rect.LocalPosition();
    const Vec2 scale = rect.LocalScale();
    // These are the positions at which the edges meet. With a parent from 0 to 100 and a rectangle
    // from -30 to 30 at scale 1, they are 30 and 70, so a position of 90 becomes 70.
    const Vec2 least = parent.GetRect().Min() - rect.GetRect().Min() * scale;
    const Vec2 most = parent.GetRect().Max() - rect.GetRect().Max() * scale;
    // The outer clamp wins when the rectangle is too large and the limits cross, so x ends with
    // the left edge and y with the top one.
    rect.SetLocalPosition(
        {std::max(std::min(position.x, most.x), least.x), std::min(std::max(position.y, least.y), most.y), 0});
}

} // namespace

void Dropdown::Describe(TypeBuilder<Dropdown>& type)
{
    type.Base<Control>();
    // Code usually fills them in; with none, the caption is empty.
    type.Field("options", &Dropdown::_options).With(Optional{});
    type.Field("value", &Dropdown::_value).With(Range::AtLeast(0));
    type.Field("caption", &Dropdown::_caption).With(Optional{});
    type.Field("list", &Dropdown::_list).With(Required{});
    type.Field("chosenColor", &Dropdown::_chosenColor);
    type.Check(&Dropdown::Check);
}

void Dropdown::Check() const
{
    // The search includes inactive objects because the list itself is one. `AddList` and `AddItem`
    // use the button and its text without testing for them.
    const Ref<Button> item = _list ? _list->GetComponentInChildren<Button>(Inactive::Include) : Ref<Button>();
    if (!item || !item->GetComponentInChildren<Text>(Inactive::Include))
        throw std::invalid_argument("\"list\" must hold a button with a text");
}

void Dropdown::SetOptions(std::vector<std::string> options)
{
    // The items of an open list hold indices into the old options.
    Close();
    _options = std::move(options);
    SetValueSilently(0);
}

void Dropdown::SetValue(int index)
{
    const int before = _value;
    SetValueSilently(index);
    if (_value != before)
        ValueChanged.Raise(_value);
}

void Dropdown::SetValueSilently(int index)
{
    // Of three options, index 7 becomes 2. Without options the upper limit is -1, and the outer
    // maximum still gives 0. The cast comes before the subtraction, as an unsigned size of 0 would
    // wrap around.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    if (_caption)
        _caption->SetText(_options.empty() ? std::string_view() : _options[_value]);
}

void Dropdown::Open()
{
    Canvas* canvas = Canvas::RootOf(GetTransform());
    if (IsOpen() || _options.empty() || !canvas || !AcceptsInput())
        return;
    // Last on the canvas, where nothing covers it and no mask cuts it.
    _popup = CreateCover("DropdownPopup", canvas->GetTransform());
    _popup->AddComponent<LayoutElement>()->ignoreLayout = true;
    // The backdrop goes in first so that the list lies over it and gets the touches on its items.
    AddBackdrop();
    AddList();
}

void Dropdown::Close()
{
    // The reference is emptied first, so a call that comes back here during the teardown finds
    // nothing to close.
    if (const Ref<RectTransform> popup = std::exchange(_popup, {})) {
        popup->GetSceneObject().SetActive(false);
        Destroy(popup->GetSceneObject());
    }
}

void Dropdown::OnDisable()
{
    Control::OnDisable();
    Close();
}

void Dropdown::OnPointerClick(const PointerEvent& event)
{
    if (IsOperatedBy(event))
        Open();
}

void Dropdown::AddBackdrop()
{
    RectTransform& backdrop = CreateCover("Backdrop", *_popup);
    // Invisible, but there for touches outside the list to land on.
    backdrop.AddComponent<UIImage>()->SetColor(Color::Clear);
    backdrop.AddComponent<Button>()->Clicked.Add(this, &Dropdown::Close);
}

void Dropdown::AddList()
{
    const Ref<RectTransform> list = Instantiate(_list, _popup);
    list->GetSceneObject().SetName(_list->Name());
    list->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    list->SetSize(_list->Size());
    list->SetPosition(_list->Position());
    // The copy has another parent than the original, so its scale is converted: a world scale of
    // 1.5 under a popup of 3 becomes 0.5.
    list->SetLocalScale(_list->WorldScale() / _popup->WorldScale());

    const Ref<Button> pattern = list->GetComponentInChildren<Button>(Inactive::Include);
    // The pattern stays in the list as the source of the items, and would show as an extra one if
    // it were active.
    pattern->GetSceneObject().SetActive(false);
    for (int index = 0; index < std::ssize(_options); ++index)
        AddItem(pattern, index);

    list->GetSceneObject().SetActive(true);
    // Laid out at once, because `KeepInside` needs the final rectangle.
    Layout::Rebuild(*list);
    KeepInside(*list, *_popup);
}

void Dropdown::AddItem(Ref<Button> pattern, int index)
{
    const Ref<Button> item = Instantiate(pattern, pattern->GetTransform().Parent());
    item->GetSceneObject().SetName(_options[index]);
    item->GetSceneObject().SetActive(true);
    // Closed first, so that a `ValueChanged` handler may open the list again or replace the
    // options.
    item->Clicked.Add(this, [this, index] {
        Close();
        SetValue(index);
    });

    const Ref<Text> label = item->GetComponentInChildren<Text>(Inactive::Include);
    label->SetText(_options[index]);
    if (index == _value)
        label->SetColor(_chosenColor);
}
