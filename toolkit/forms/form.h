#pragma once

#include <string_view>
#include <vector>

#include "platform/api/types.h"
#include "toolkit/controls/container.h"
#include "toolkit/forms/form_impl_holder.h"
#include "toolkit/forms/platform_facts.h"
#include "toolkit/forms/start_position.h"
#include "toolkit/menus/menu_manager.h"

namespace vestor {

class ControlMenuMain;

/// A top-level window filled from one form of the skin. It shows from its construction on; closing
/// hides it and ends `do_modal`. Its own event handlers may close it, but must not destroy it.
class Form : FormImplHolder, public Container {
public:
    /// `owner`, `properties` and `listener` must outlive the form.
    Form(Form* owner, Properties& properties, std::u16string_view skin_form,
         Listener* listener = nullptr);
    ~Form() override;

    /// In the order of their construction.
    static const std::vector<Form*>& live_forms();
    /// The form whose `do_modal` runs innermost, or null.
    static Form* current();
    static WorkArea get_workarea(bool honour_input_panel);
    static void message_box(const Form* form, std::u16string_view caption,
                            std::u16string_view text);

    Form* get_owner() const { return owner_; }
    HWND get_window() const;
    const Picture& get_background() const { return background_; }

    /// Runs the message loop until this form or one of its owners is closed, or the program quits.
    /// Under an owned form, all other forms are disabled meanwhile.
    void do_modal();
    void close();
    virtual bool can_close() { return true; }

    /// Another instance handed over its command line. The default comes to the foreground.
    virtual void on_instance_message(std::u16string_view text);
    /// Closes the modal forms from this one up; the topmost says why.
    virtual void on_picture_failed_to_load(const Picture& picture);
    void refresh_skin() override;

    /// Sizes and positions the window as the skin's "StartPosition" says.
    void place();
    void move_window(kerno::Point position, kerno::Point size);
    kerno::Point get_window_position() const;

    void invalidate(kerno::Point position, kerno::Point size);
    void invalidate_all();
    /// Those that reach into the rectangle, without the background.
    void paint_controls(Canvas& canvas, kerno::Point position, kerno::Point size) {
        paint(canvas, position, size);
    }

    /// Returns the id that `on_timer` gets until the timer is stopped; never 0, which is no timer.
    int start_timer(double seconds);
    void stop_timer(int timer_id);

    /// Raises or lowers a Pocket PC's input panel.
    void set_input_panel(bool up);

    /// The form has menus only while it has a main-menu control; a second one is fatal.
    void register_menu_main(ControlMenuMain& control);
    void unregister_menu_main(ControlMenuMain& control);
    bool has_menu_main() const { return menu_main_ != nullptr; }
    MenuManager& get_menu_manager() { return menu_manager_; }
    /// Has the menu bar rebuilt after the current window message.
    void menus_changed();

private:
    friend class ModalDisabler;

    void load_properties();
    /// A `nested` loop leaves the quit message for the loop around it.
    void run_modal_loop(bool nested);
    /// Whether this form or a modal owner of it was closed.
    bool is_modal_run_over() const;

    MenuManager menu_manager_;
    Form* owner_;
    ControlMenuMain* menu_main_ = nullptr;
    Picture background_;
    int start_position_ = 0;
    StartPosition start_position_x_{};
    StartPosition start_position_y_{};
    bool modal_ = false;
};

}  // namespace vestor
