#pragma once

#include "Engine/UI/Controls/Control.h"

class Button;
class Text;

/// A choice of one among several texts. Its "caption" shows the choice, and a click opens a list of them all.
///
/// Its "list" is an inactive object that stands where the open list should, and holds one button with a text, under
/// a layout group. Opening copies the list over everything else on the canvas, and the button once for each option.
class Dropdown final : public Control {
public:
    static void Describe(TypeBuilder<Dropdown>& type);

    const std::vector<std::string>& Options() const { return _options; }
    /// Closes the list and goes back to the first option, silently.
    void SetOptions(std::vector<std::string> options);

    /// The index of the chosen option.
    int GetValue() const { return _value; }
    /// Held within the options.
    void SetValue(int index);
    /// The same without `ValueChanged`.
    void SetValueSilently(int index);

    bool IsOpen() const { return static_cast<bool>(_popup); }
    void Open();
    void Close();

    void OnFieldsChanged() override { SetValueSilently(_value); }

    Event<int> ValueChanged;

private:
    void OnCreate() override { SetValueSilently(_value); }
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;
    void Check() const;

    void AddBackdrop();
    void AddList();
    void AddItem(Ref<Button> pattern, int index);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _caption;
    Ref<RectTransform> _list;
    /// Of the chosen option's text in the list.
    Color _chosenColor{1, 0.78f, 0.24f};
    /// Covers the canvas while the list is open.
    Ref<RectTransform> _popup;
};
