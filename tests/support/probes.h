#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/kerno/text.h"
#include "toolkit/controls/control.h"

namespace test {

using Lines = std::vector<std::u16string>;

/// Notes what happens, a line for each event.
class Journal {
public:
    void note(const auto&... words) { lines_.push_back(kerno::concat(words...)); }
    /// The lines since the last call.
    Lines take() { return std::exchange(lines_, {}); }

private:
    Lines lines_;
};

/// A form's listener: notes "click id" and "command name", and then reacts as the test says.
class ListenerProbe : public vestor::Listener, public Journal {
public:
    void on_click(vestor::Control& sender, const vestor::ClickEvent& event) override {
        last_click = event;
        note("click ", sender.get_id());
        react();
    }
    void on_command(std::u16string_view command) override {
        react();
        note("command ", command);
    }
    void on_fill_menu(vestor::MenuEntry& entry) override { fill_menu(entry); }

    vestor::ClickEvent last_click;
    std::function<void()> react = [] {};
    std::function<void(vestor::MenuEntry&)> fill_menu = [](vestor::MenuEntry& /*entry*/) {};
};

/// A control that notes the input it gets.
class ControlProbe : public vestor::Control, public Journal {
public:
    using Control::Control;

    void on_pointer_down(kerno::Point point, bool double_click) override {
        note(double_click ? "second down " : "down ", point);
    }
    void on_pointer_up(kerno::Point point, bool /*double_click*/) override { note("up ", point); }
    void on_context_down(kerno::Point /*point*/, bool /*flag*/) override { note("context down"); }
    void on_context_up(kerno::Point /*point*/, bool /*flag*/) override { note("context up"); }
    void on_timer() override { note("timer"); }

    bool on_text(std::u16string_view text) override {
        note("text ", text);
        return takes_input;
    }
    bool on_key_down(vestor::Key key) override {
        note("down ", key_name(key));
        return takes_input;
    }
    bool on_key_up(vestor::Key key) override {
        note("up ", key_name(key));
        return takes_input;
    }

    bool takes_input = false;
};

}  // namespace test
