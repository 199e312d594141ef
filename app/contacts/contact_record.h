#pragma once

#include <cstdint>
#include <string>

/// One contact as read from the contact store.
struct ContactRecord {
    /// The key by which the store finds the contact again; 0 for one that could not be read.
    std::int32_t oid = 0;
    std::u16string first_name;
    std::u16string last_name;
    std::u16string company;
    /// Digits only.
    std::u16string phone1;
    std::u16string phone2;
    std::u16string phone3;

    /// Whether both names and the company are exactly equal.
    bool same_names(const ContactRecord& other) const {
        return first_name == other.first_name && last_name == other.last_name &&
               company == other.company;
    }
};
