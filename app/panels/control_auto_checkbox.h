#pragma once

#include <string>
#include <string_view>

#include "toolkit/controls/control_check_box.h"

class PanelFilterButtonsBase;

/// A keypad key. It only reports the pointer to its panel, which decides when it is checked and
/// clicked.
class ControlAutoCheckbox final : public vestor::ControlCheckBox {
public:
    ControlAutoCheckbox(PanelFilterButtonsBase& panel, vestor::Container& container,
                        std::u16string_view id, vestor::CreationMode mode);

    /// The label. What follows its first ";" is a second line, drawn above the first.
    void set_lines(std::u16string_view text);

    void paint(vestor::Canvas& canvas, kerno::Point dirty_position,
               kerno::Point dirty_size) override;
    void on_pointer_down(kerno::Point point, bool double_click) override;
    void on_pointer_up(kerno::Point point, bool double_click) override;

private:
    PanelFilterButtonsBase& panel_;
    std::u16string bottom_line_;
    std::u16string top_line_;
};
