#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/contacts/contact_list.h"
#include "app/model/hint.h"
#include "app/model/keyboard.h"
#include "app/model/settings.h"
#include "foundation/kerno/document.h"

/// The application's model: the settings, all contacts and the keyboard layouts.
class Document : public kerno::Document<Document, Hint> {
public:
    Document();

    /// These three search anew on every call.
    static std::vector<std::u16string> installed_skins();
    static std::vector<std::u16string> installed_languages();
    static std::vector<Keyboard> list_keyboards();

    /// The first of `keyboards` with that default or smartphone name, or null.
    const Keyboard* find_keyboard(std::u16string_view name, bool by_default) const;

    Settings settings{*this};
    ContactList contacts;
    /// Read once, so pointers into it stay valid.
    std::vector<Keyboard> keyboards;
};

/// For the views, which live only while there is a document.
inline Document& document() { return *Document::instance(); }
