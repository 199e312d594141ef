/*
 * Answers requests to load a library from a built-in table of rows. A load adds a copy of the
 * matching row to one shared handle table; looking up an entry and freeing both go by the handle
 * that the load gave, so an entry can be had only between loading and freeing.
 */
#include "platform/api/libraries.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/api/characters.h"
#include "platform/api/contacts.h"
#include "platform/api/phone.h"
#include "platform/kernel/handle_table.h"
#include "platform/services/telephone.h"

namespace {

LONG PhoneMakeCall(PHONEMAKECALLINFO* call) {
    const bool placed = call != nullptr && call->pszDestAddress != nullptr &&
                        platform::place_call(call->pszDestAddress);
    return placed ? 0 : E_FAIL;
}

HRESULT ChooseContact(CHOOSECONTACT* request) { return request == nullptr ? E_INVALIDARG : S_OK; }

/// None of them exports more than one entry.
struct Library {
    std::u16string_view name;
    std::u16string_view entry_name;
    FARPROC entry = nullptr;
};

platform::HandleTable<HINSTANCE, const Library>& loaded_libraries() {
    static platform::HandleTable<HINSTANCE, const Library> table;
    return table;
}

}  // namespace

HINSTANCE LoadLibraryW(std::u16string_view name) {
    const Library built_in[] = {
        {u"phone.dll", u"PhoneMakeCall", reinterpret_cast<FARPROC>(PhoneMakeCall)},
        {u"pimstore.dll", u"ChooseContact", reinterpret_cast<FARPROC>(ChooseContact)},
        {u"tapres.dll"}};
    std::u16string lower_case(name);
    // The names in the table are in lower case and must stay so, or the search would miss them.
    // The whole name counts, so one with a folder before it is not found.
    CharLowerBuffW(lower_case);
    const Library* const found = std::ranges::find(built_in, lower_case, &Library::name);
    // The rows end with this call, so the handle gets a copy of its own.
    return found == std::end(built_in) ? HINSTANCE{}
                                       : loaded_libraries().add(std::make_shared<Library>(*found));
}

HINSTANCE LoadLibraryExW(std::u16string_view name, DWORD /*flags*/) { return LoadLibraryW(name); }

bool FreeLibrary(HINSTANCE library) { return loaded_libraries().remove(library) != nullptr; }

FARPROC GetProcAddressW(HINSTANCE library, std::u16string_view name) {
    const auto found = loaded_libraries().find(library);
    // Unlike library names, entry names must match in case.
    return found && found->entry_name == name ? found->entry : nullptr;
}
