/*
 * Asks a question on a full-screen overlay with a sheet at its lower edge, and reports whether the
 * first answer was chosen. The constructor wraps both texts, picks the starting selection and lays
 * the sheet out. Keys and taps that answer meet in `on_tap`, which records the index and closes
 * the window. That lets `run` return, and `ask` compares the recorded index with 0.
 */
#include "platform/shell/screens/message_box.h"

#include <algorithm>

#include "platform/api/input.h"
#include "platform/graphics/rect.h"
#include "platform/shell/drawing/painter.h"
#include "platform/shell/widgets/modal_window.h"
#include "platform/shell/widgets/scroller.h"

namespace platform {
namespace {

// The body has no such limit, because it can scroll and the caption cannot.
constexpr int max_caption_lines = 2;

int margin() { return dp(14); }
int gap() { return dp(8); }
int text_width() { return screen_profile().width - 2 * margin(); }

class MessageSheet : public ModalWindow {
public:
    // The sheet keeps a reference, so the message has to outlive it. The initializer of
    // `selected_` reads `message_` through `last_answer`, so `message_` must stay declared before
    // it.
    explicit MessageSheet(const Message& message)
        : ModalWindow(Kind::Overlay),
          message_(message),
          caption_(
              TextLayout::wrapped(message.caption, fonts::title, text_width(), max_caption_lines)),
          text_(TextLayout::wrapped(message.text, fonts::body, text_width())),
          selected_(message.destructive ? last_answer() : 0) {
        lay_out();
    }

    bool ask() {
        run();
        return answer_ == 0U;
    }

    // The overlay starts at the screen's (0, 0), so button areas within the window serve as screen
    // areas without conversion.
    void describe(ShellContents& contents) const override {
        contents.message = message_.text;
        contents.menu.clear();
        contents.buttons.clear();
        for (std::size_t index = 0; index < message_.answers.size(); ++index) {
            contents.buttons.push_back(
                {message_.answers[index], button_area(index), index == selected_});
        }
    }

private:
    /// From the bottom up.
    void lay_out() {
        const RECT screen = client_area();
        const int buttons_bottom = screen.bottom - dp(10);
        buttons_ = {margin(), buttons_bottom - dp(30), screen.right - margin(), buttons_bottom};

        // Without a caption its gap goes too, so the text can start higher.
        const int caption_height = message_.caption.empty() ? 0 : caption_.height() + gap();
        const int text_bottom = buttons_.top - margin();
        const int highest_text = screen_profile().bar_height() + margin() + caption_height;
        // Short text sits right above the buttons; long text stops below the bar and caption and
        // scrolls. With `highest_text` 50 and `text_bottom` 200, a text 60 high starts at 140 and
        // fits, while one 300 high starts at 50 and leaves 150 to scroll.
        const int text_top = std::max(highest_text, text_bottom - text_.height());
        scroller_ = Scroller({0, text_top, screen.right, text_bottom}, text_.height());
        caption_top_ = text_top - caption_height;
    }

    RECT button_area(std::size_t index) const {
        // One gap is added before dividing because the last button has none after it. For a row
        // 208 wide, a gap of 8 and two answers, the pitch is 108: the buttons are 100 wide, start
        // at 0 and 108, and end exactly at 208.
        const int pitch = (width_of(buttons_) + gap()) / static_cast<int>(message_.answers.size());
        return rect_at({buttons_.left + pitch * static_cast<int>(index), buttons_.top},
                       pitch - gap(), height_of(buttons_));
    }

    // Needs at least one answer. With a single one this is 0, so both soft keys, Esc and Enter all
    // give the same answer.
    std::size_t last_answer() const { return message_.answers.size() - 1; }

    void paint(Painter& painter) override {
        const RECT screen = client_area();
        const int radius = dp(14);
        painter.fill(screen, colors::scrim);
        // Reaches one radius past the screen's bottom, so that only the upper corners look round.
        painter.fill({0, caption_top_ - margin(), screen.right, screen.bottom + radius},
                     colors::surface, radius);
        painter.text(caption_, rect_at({margin(), caption_top_}, text_width(), caption_.height()),
                     colors::text);
        for (std::size_t index = 0; index < message_.answers.size(); ++index) {
            paint_button(painter, index);
        }

        // Set only after the caption and the buttons are painted, as it would cut them off. It
        // keeps scrolled text from running over them.
        const Painter::Clip clip(painter, scroller_.viewport());
        painter.text(text_, scroller_.place(rect_at({margin(), 0}, text_width(), text_.height())),
                     message_.caption.empty() ? colors::text : colors::secondary_text);
        scroller_.paint_thumb(painter);
    }

    void paint_button(Painter& painter, std::size_t index) const {
        const RECT area = button_area(index);
        const Pixel color = message_.destructive && index == 0 ? colors::danger : colors::accent;
        const bool lit = index == selected_ || is_pressed(index);
        painter.fill(area, lit ? color : colors::sunken, large_radius());
        painter.text(message_.answers[index], fonts::label, area, lit ? colors::surface : color,
                     Align::Center);
    }

    void on_key(WPARAM key) override {
        const int line = dp(18);
        // One line step less than the viewport, so that some of the text stays in sight from page
        // to page.
        const int page = height_of(scroller_.viewport()) - line;
        switch (key) {
        case VK_RETURN: on_tap(selected_); break;
        case VK_TSOFT1: on_tap(0); break;
        case VK_TSOFT2:
        case VK_ESCAPE: on_tap(last_answer()); break;
        case VK_LEFT: selected_ = 0; break;
        case VK_RIGHT: selected_ = last_answer(); break;
        // Swaps the two ends: with two answers 1 - 0 gives 1 and 1 - 1 gives 0, and with one
        // answer it stays 0.
        case VK_TAB: selected_ = last_answer() - selected_; break;
        case VK_UP: scroller_.scroll_to(scroller_.offset() - line); break;
        case VK_DOWN: scroller_.scroll_to(scroller_.offset() + line); break;
        case VK_PRIOR: scroller_.scroll_to(scroller_.offset() - page); break;
        case VK_NEXT: scroller_.scroll_to(scroller_.offset() + page); break;
        // Keys without a meaning here change nothing, so they skip the repaint.
        default: return;
        }
        invalidate();
    }

    Target target_at(POINT point) const override {
        return find_target(message_.answers.size(), point,
                           [this](std::size_t index) { return button_area(index); });
    }

    void on_press(POINT point, bool second_of_double_tap) override {
        // The first tap of the two may be the one that raised the question.
        if (!second_of_double_tap) {
            ModalWindow::on_press(point, false);
        }
    }

    void on_tap(std::size_t target) override {
        answer_ = target;
        close();
    }

    Scroller* scroller() override { return &scroller_; }

    void on_close_request() override {
        // Closes without recording an answer. Otherwise the request is dropped and the question
        // stays open.
        if (message_.yields_to_close_request) {
            close();
        }
    }

    const Message& message_;
    TextLayout caption_;
    TextLayout text_;
    int caption_top_ = 0;
    Scroller scroller_;
    RECT buttons_;
    std::size_t selected_;
    Target answer_;
};

}  // namespace

bool show_message(const Message& message) { return MessageSheet(message).ask(); }

}  // namespace platform
