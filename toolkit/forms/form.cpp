#include "toolkit/forms/form.h"

#include "foundation/kerno/text.h"
#include "foundation/os/fatal_error.h"
#include "foundation/os/log.h"
#include "platform/api/shell.h"
#include "toolkit/forms/form_impl.h"
#include "toolkit/skin/properties.h"

namespace vestor {

using kerno::Point;

namespace {

constexpr double milliseconds_per_second = 1000.0;

std::vector<Form*> forms;
int next_timer_id = 1;

HWND window_of(const Form* form) { return form != nullptr ? form->get_window() : HWND{}; }

std::u16string describe(const Picture& picture) {
    if (picture.get_rep() == nullptr) {
        return {};
    }
    const PictureKey& key = picture.get_rep()->get_key();
    return kerno::concat("name=", key.name, "\nscale=", key.scale, "\nbase_path=", key.source_path);
}

void remove_size_boxes(HWND window) {
    const LPARAM style = GetWindowLongW(window, GWL_STYLE);
    const LPARAM plain = style & ~LPARAM{WS_MAXIMIZEBOX | WS_MINIMIZEBOX};
    if (plain != style) {
        os::log() << "Changing window style for the window hwnd=" << window << "\n";
        SetWindowLongW(window, GWL_STYLE, plain);
        SetWindowPos(window, 0, 0, 0, 0,
                     SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    }
}

}  // namespace

Form::Form(Form* owner, Properties& properties, std::u16string_view skin_form, Listener* listener)
    : FormImplHolder(window_of(owner)),
      Container(*this, properties, skin_form, CreationMode::FromForm, listener),
      menu_manager_(*this),
      owner_(owner) {
    forms.push_back(this);
    get_form_impl().set_form(this);
    load_properties();
    create_controls();
}

Form::~Form() {
    std::erase(forms, this);
    get_form_impl().set_form(nullptr);
    // Buttons take their items out of the menu manager, which goes before the container does.
    destroy_created_controls();
}

const std::vector<Form*>& Form::live_forms() { return forms; }

WorkArea Form::get_workarea(bool honour_input_panel) {
    return vestor::get_workarea(honour_input_panel);
}

void Form::message_box(const Form* form, std::u16string_view caption, std::u16string_view text) {
    MessageBoxW(window_of(form), text, caption, MB_OK);
}

HWND Form::get_window() const { return get_form_impl().get_window(); }

void Form::load_properties() {
    background_ = get_form_picture(u"Background");
    start_position_ = get_form_int(u"StartPosition", start_position_);
    start_position_x_ = StartPosition{get_form_int(u"StartPositionX", start_position_)};
    start_position_y_ = StartPosition{get_form_int(u"StartPositionY", start_position_)};
    place();
    invalidate_all();
    menus_changed();
}

void Form::refresh_skin() {
    Container::refresh_skin();
    load_properties();
    relayout();
}

void Form::close() {
    os::log() << "Form WM_CLOSE sent\n";
    SendMessageW(get_window(), WM_CLOSE, 0, 0);
}

void Form::on_instance_message(std::u16string_view /*text*/) {
    get_form_impl().bring_to_foreground();
}

void Form::on_picture_failed_to_load(const Picture& picture) {
    if (owner_ == nullptr) {
        message_box(this,
                    get_properties().translate(u"on_picture_failed_to_load", u"Out of memory"),
                    describe(picture));
    }
    if (modal_) {
        close();
    }
    if (owner_ != nullptr) {
        owner_->on_picture_failed_to_load(picture);
    }
}

void Form::place() {
    if (start_position_x_ == StartPosition::Unplaced ||
        start_position_y_ == StartPosition::Unplaced || get_size() == Point{}) {
        return;
    }
    const Point designed_position = get_form_point(u"Position");
    const Point required = get_min_size();
    const Point position = get_window_position();
    const WorkArea area = get_workarea(true);
    const Point owner_position = owner_ != nullptr ? owner_->get_window_position() : area.origin;
    const Point owner_size = owner_ != nullptr ? owner_->get_size() : area.size;

    const auto place_axis = [&](StartPosition start, int Point::*axis) {
        return place_on_axis(start, {.designed = {designed_position.*axis, required.*axis},
                                     .current = {position.*axis, get_size().*axis},
                                     .work_area = {area.origin.*axis, area.size.*axis},
                                     .owner = {owner_position.*axis, owner_size.*axis}});
    };
    const Extent x = place_axis(start_position_x_, &Point::x);
    const Extent y = place_axis(start_position_y_, &Point::y);
    move_window({x.position, y.position}, {x.size, y.size});
}

void Form::move_window(Point position, Point size) {
    remove_size_boxes(get_window());
    MoveWindow(get_window(), position.x, position.y, size.x, size.y, true);
}

Point Form::get_window_position() const {
    RECT rectangle;
    GetWindowRect(get_window(), rectangle);
    return {rectangle.left, rectangle.top};
}

void Form::invalidate(Point position, Point size) {
    get_form_impl().get_painter().invalidate(position, size);
}

void Form::invalidate_all() { get_form_impl().get_painter().invalidate_all(); }

int Form::start_timer(double seconds) {
    const int timer_id = next_timer_id++;
    SetTimer(get_window(), timer_id, static_cast<UINT>(seconds * milliseconds_per_second));
    return timer_id;
}

void Form::stop_timer(int timer_id) {
    if (timer_id != 0) {
        KillTimer(get_window(), timer_id);
    }
}

void Form::set_input_panel(bool up) {
    if (!is_smartphone()) {
        SHSipPreference(get_window(), up ? SIP_UP : SIP_DOWN);
    }
}

void Form::register_menu_main(ControlMenuMain& control) {
    if (has_menu_main()) {
        os::fatal_error(u"Form::register_menu_main", u"Menu main is already exists");
    }
    menu_main_ = &control;
    menus_changed();
}

void Form::unregister_menu_main(ControlMenuMain& control) {
    if (menu_main_ != &control) {
        os::fatal_error(u"Form::unregister_menu_main", u"Menus do not match");
    }
    menu_main_ = nullptr;
}

void Form::menus_changed() {
    if (has_menu_main()) {
        get_form_impl().menus_changed();
    }
}

}  // namespace vestor
