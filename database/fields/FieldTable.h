// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// A record kind's fields as one table. Each field says its name (as `irdtool
// dump` and the table exports print it), how the common model holds it (a
// member, found by member pointers, so the compiler checks it), where each
// record format of the layouts keeps it, and how a page control shows it.
// The codecs, the conversion, dump, the exports, `irdtool edit` and the pages
// all walk these tables; the tables themselves are in the *Fields.h headers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

namespace sonvik::fields {

// ---- how the common model holds a field ------------------------------------

enum class Form : uint8_t {
    kNumber,   // an unsigned number: a whole member, or bits of a 32-bit word
    kText,     // a fixed-length text, up to its first NUL
    kHex,      // bytes kept as they are
    kNumbers,  // an array of unsigned numbers
    kCodes,    // an array of byte groups of equal length (language codes)
};

template <typename R>
struct Access {
    Form form = Form::kNumber;
    uint8_t bits = 0;       // numbers: the value's width in bits
    uint8_t shift = 0;      // bit fields: the value's lowest bit in its word
    bool inWord = false;    // a bit field of a 32-bit word
    bool counted = false;   // an array of which `used` says how many entries are in use
    uint16_t itemSize = 0;  // arrays: bytes per entry
    uint32_t items = 0;     // arrays: entries; byte fields: bytes
    uint64_t (*get)(const R&) = nullptr;  // numbers
    void (*set)(R&, uint64_t) = nullptr;
    uint32_t (*word)(const R&) = nullptr;  // bit fields: their whole word
    void (*setWord)(R&, uint32_t) = nullptr;
    std::span<const uint8_t> (*view)(const R&) = nullptr;  // byte fields and arrays
    std::span<uint8_t> (*edit)(R&) = nullptr;
    // Arrays whose entries in use another field counts (a group's indices).
    uint64_t (*used)(const R&) = nullptr;
};

namespace detail {

template <auto Member>
struct MemberOf;
template <typename C, typename T, T C::*Member>
struct MemberOf<Member> {
    using Class = C;
    using Type = T;
};

// The member at the end of a path of member pointers, e.g. the settings'
// optionWordA reached from the database's records.
template <auto First, auto... Rest, typename R>
constexpr auto& Reach(R& record) {
    if constexpr (sizeof...(Rest) == 0) {
        return record.*First;
    } else {
        return Reach<Rest...>(record.*First);
    }
}

template <auto... Path>
struct PathOf;
template <auto First, auto... Rest>
struct PathOf<First, Rest...> {
    using Record = typename MemberOf<First>::Class;
    using Type = std::remove_cvref_t<decltype(Reach<First, Rest...>(std::declval<Record&>()))>;
};
template <auto... Path>
using RecordOf = typename PathOf<Path...>::Record;
template <auto... Path>
using TypeAt = typename PathOf<Path...>::Type;

template <typename T>
std::span<const uint8_t> BytesOf(const T& member) {
    return {reinterpret_cast<const uint8_t*>(&member), sizeof member};
}
template <typename T>
std::span<uint8_t> BytesOf(T& member) {
    return {reinterpret_cast<uint8_t*>(&member), sizeof member};
}

constexpr uint32_t LowBits(int bits) {
    return bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1u;
}

}  // namespace detail

// A whole integral member.
template <auto... Path>
constexpr auto Number() {
    using R = detail::RecordOf<Path...>;
    using T = detail::TypeAt<Path...>;
    static_assert(std::is_integral_v<T>);
    Access<R> a;
    a.form = Form::kNumber;
    a.bits = static_cast<uint8_t>(8 * sizeof(T));
    a.get = [](const R& r) { return static_cast<uint64_t>(detail::Reach<Path...>(r)); };
    a.set = [](R& r, uint64_t v) { detail::Reach<Path...>(r) = static_cast<T>(v); };
    return a;
}

// Bits `shift` to `shift + bits - 1` of a 32-bit word member.
template <auto Word, int Shift, int Bits>
constexpr auto BitField() {
    using R = detail::RecordOf<Word>;
    static_assert(std::is_same_v<detail::TypeAt<Word>, uint32_t>);
    static_assert(Shift >= 0 && Bits > 0 && Shift + Bits <= 32);
    constexpr uint32_t kMask = detail::LowBits(Bits) << Shift;
    Access<R> a;
    a.form = Form::kNumber;
    a.bits = Bits;
    a.shift = Shift;
    a.inWord = true;
    a.get = [](const R& r) -> uint64_t { return (r.*Word & kMask) >> Shift; };
    a.set = [](R& r, uint64_t v) {
        r.*Word = (r.*Word & ~kMask) | ((static_cast<uint32_t>(v) << Shift) & kMask);
    };
    a.word = [](const R& r) { return r.*Word; };
    a.setWord = [](R& r, uint32_t v) { r.*Word = v; };
    return a;
}

namespace detail {
template <Form F, auto... Path>
constexpr auto ByteField() {
    using R = RecordOf<Path...>;
    using T = TypeAt<Path...>;
    Access<R> a;
    a.form = F;
    a.items = sizeof(T);
    a.view = [](const R& r) { return BytesOf(Reach<Path...>(r)); };
    a.edit = [](R& r) { return BytesOf(Reach<Path...>(r)); };
    return a;
}
}  // namespace detail

// A byte array holding a text, NUL-terminated when shorter than the field.
template <auto... Path>
constexpr auto Text() {
    static_assert(std::is_same_v<std::remove_extent_t<detail::TypeAt<Path...>>, uint8_t>);
    return detail::ByteField<Form::kText, Path...>();
}

// A byte array kept as it is.
template <auto... Path>
constexpr auto Bytes() {
    static_assert(std::is_same_v<std::remove_extent_t<detail::TypeAt<Path...>>, uint8_t>);
    return detail::ByteField<Form::kHex, Path...>();
}

// An array of unsigned numbers.
template <auto... Path>
constexpr auto Numbers() {
    using T = detail::TypeAt<Path...>;
    using Item = std::remove_extent_t<T>;
    static_assert(std::rank_v<T> == 1 && std::is_unsigned_v<Item>);
    static_assert(sizeof(Item) == 2 || sizeof(Item) == 4);
    auto a = detail::ByteField<Form::kNumbers, Path...>();
    a.itemSize = sizeof(Item);
    a.items = std::extent_v<T>;
    return a;
}

// An array of numbers of which the record's `Count` member says how many are in use.
template <auto Array, auto Count>
constexpr auto CountedNumbers() {
    using R = detail::RecordOf<Array>;
    static_assert(std::is_same_v<R, detail::RecordOf<Count>>);
    auto a = Numbers<Array>();
    a.counted = true;
    a.used = [](const R& r) { return static_cast<uint64_t>(r.*Count); };
    return a;
}

// An array of byte groups (each entry a few bytes, no terminator).
template <auto... Path>
constexpr auto Codes() {
    using T = detail::TypeAt<Path...>;
    static_assert(std::rank_v<T> == 2 && std::is_same_v<std::remove_all_extents_t<T>, uint8_t>);
    auto a = detail::ByteField<Form::kCodes, Path...>();
    a.itemSize = std::extent_v<T, 1>;
    a.items = std::extent_v<T, 0>;
    return a;
}

// ---- where a record format keeps a field ------------------------------------

enum class Rule : uint8_t {
    kNotStored,   // the format has no place for it; the common value stays as it is
    kValue,       // little-endian at `at`: `size` bytes (0: the member's width)
    kBits,        // a bit field at its own bit positions in the 32-bit word at `at`
    kBitsAt,      // the value's low `size` bits at bit `shift` of the word at `at`
    kBytes,       // the member's bytes as they are
    kName,        // the name rule: the text up to its NUL, `size` bytes, NUL-filled
    kDegreeName,  // the name rule with the receiver's one-byte degree sign
    kLabel,       // the text up to and including its NUL; what follows stays
    kRun,         // the array's first `size` entries
    kEntries,     // the array's entries in use, at most `size`
    kTrailer,     // the image's trailer section rather than the settings block
};

struct Place {
    Rule rule = Rule::kNotStored;
    uint32_t at = 0;
    uint32_t size = 0;
    uint32_t mask = 0xFFFFFFFFu;  // kValue: the bits the format carries
    uint8_t shift = 0;            // kBitsAt
};

constexpr Place NotStored() {
    return {};
}
constexpr Place At(uint32_t at, uint32_t size = 0) {
    return {.rule = Rule::kValue, .at = at, .size = size};
}
constexpr Place MaskedAt(uint32_t at, uint32_t carried) {
    return {.rule = Rule::kValue, .at = at, .mask = carried};
}
constexpr Place InWord(uint32_t at) {
    return {.rule = Rule::kBits, .at = at};
}
constexpr Place BitsOfWord(uint32_t at, uint8_t shift, uint32_t bits) {
    return {.rule = Rule::kBitsAt, .at = at, .size = bits, .shift = shift};
}
constexpr Place BytesAt(uint32_t at) {
    return {.rule = Rule::kBytes, .at = at};
}
constexpr Place NameAt(uint32_t at, uint32_t length) {
    return {.rule = Rule::kName, .at = at, .size = length};
}
constexpr Place DegreeNameAt(uint32_t at, uint32_t length) {
    return {.rule = Rule::kDegreeName, .at = at, .size = length};
}
constexpr Place LabelAt(uint32_t at) {
    return {.rule = Rule::kLabel, .at = at};
}
constexpr Place RunAt(uint32_t at, uint32_t entries) {
    return {.rule = Rule::kRun, .at = at, .size = entries};
}
constexpr Place EntriesAt(uint32_t at, uint32_t most) {
    return {.rule = Rule::kEntries, .at = at, .size = most};
}
constexpr Place InTrailer() {
    return {.rule = Rule::kTrailer};
}

// The same place in every format.
template <size_t Formats>
constexpr std::array<Place, Formats> Everywhere(Place place) {
    std::array<Place, Formats> places;
    places.fill(place);
    return places;
}

// ---- how a page control shows a field ---------------------------------------

enum class Shows : uint8_t { kNothing, kCheckBox, kDropDown, kNumber, kName };

struct Control {
    Shows shows = Shows::kNothing;
    uint8_t items = 0;                   // drop-down: its items, 0 to items - 1
    uint8_t checked = 1, unchecked = 0;  // check box: the values it stores
    bool checkedOnlyAtValue = false;     // shown checked at `checked` only, not at any value but 0
    bool readOnly = false;               // shown, never stored
    uint8_t takeOver = 0;  // the place in the order the page reads its controls, from 1
    uint8_t listed = 0;    // the place in irdtool edit's list of fields, from 1; 0: not offered
    const char* name = nullptr;  // the control's own name when it shows entry 0 of an array
};

constexpr Control CheckBox(uint8_t takeOver, uint8_t listed) {
    return {.shows = Shows::kCheckBox, .takeOver = takeOver, .listed = listed};
}
// A check box storing `checked` and `unchecked`, and shown checked only at `checked`.
constexpr Control ValueCheckBox(uint8_t checked, uint8_t unchecked, uint8_t takeOver,
                                uint8_t listed) {
    return {.shows = Shows::kCheckBox,
            .checked = checked,
            .unchecked = unchecked,
            .checkedOnlyAtValue = true,
            .takeOver = takeOver,
            .listed = listed};
}
// No item selected (-1) stores all ones into the field.
constexpr Control DropDown(uint8_t items, uint8_t takeOver, uint8_t listed) {
    return {.shows = Shows::kDropDown, .items = items, .takeOver = takeOver, .listed = listed};
}
constexpr Control ShownDropDown(uint8_t items, uint8_t takeOver) {
    return {.shows = Shows::kDropDown, .items = items, .readOnly = true, .takeOver = takeOver};
}
constexpr Control NumberBox(uint8_t takeOver, uint8_t listed, const char* name = nullptr) {
    return {.shows = Shows::kNumber, .takeOver = takeOver, .listed = listed, .name = name};
}
constexpr Control NameBox(uint8_t takeOver, uint8_t listed) {
    return {.shows = Shows::kName, .takeOver = takeOver, .listed = listed};
}

// ---- a field ----------------------------------------------------------------

template <typename R, size_t Formats>
struct Field {
    using Record = R;
    const char* name = nullptr;
    Access<R> access;
    std::array<Place, Formats> places{};
    Control control{};

    // The name of the control that shows it (irdtool edit's FIELD).
    constexpr std::string_view controlName() const { return control.name ? control.name : name; }
};

namespace detail {

// Bytes a place takes in its record; 0 for none.
template <typename R>
constexpr uint32_t Length(const Place& p, const Access<R>& a) {
    switch (p.rule) {
        case Rule::kValue:
            return p.size ? p.size : a.bits / 8u;
        case Rule::kBits:
        case Rule::kBitsAt:
            return 4;
        case Rule::kBytes:
        case Rule::kLabel:
            return a.items;
        case Rule::kName:
        case Rule::kDegreeName:
            return p.size;
        case Rule::kRun:
        case Rule::kEntries:
            return p.size * a.itemSize;
        case Rule::kNotStored:
        case Rule::kTrailer:
            break;
    }
    return 0;
}

// Bits of its word a bit place takes.
template <typename R>
constexpr uint32_t WordBits(const Place& p, const Access<R>& a) {
    return p.rule == Rule::kBits ? LowBits(a.bits) << a.shift : LowBits(int(p.size)) << p.shift;
}

// The place suits the field's form and stays inside the member.
template <typename R>
constexpr bool Suits(const Place& p, const Access<R>& a) {
    const bool number = a.form == Form::kNumber;
    const bool bytes = a.form == Form::kText || a.form == Form::kHex;
    const bool array = a.form == Form::kNumbers || a.form == Form::kCodes;
    switch (p.rule) {
        case Rule::kValue:
            return number && !a.inWord &&
                   (p.size == 0 || p.size == 1 || p.size == 2 || p.size == 4);
        case Rule::kBits:
            return number && a.inWord;
        case Rule::kBitsAt:
            return number && !a.inWord && p.size > 0 && p.size <= a.bits && p.shift + p.size <= 32;
        case Rule::kBytes:
            return bytes;
        case Rule::kLabel:
            return a.form == Form::kText;
        case Rule::kName:
        case Rule::kDegreeName:
            return a.form == Form::kText && p.size > 0 && p.size <= a.items;
        case Rule::kRun:
            return array && p.size > 0 && p.size <= a.items;
        case Rule::kEntries:
            return array && a.counted && p.size <= a.items;
        case Rule::kTrailer:
            return number;
        case Rule::kNotStored:
            return true;
    }
    return false;
}

}  // namespace detail

// True when every place of format `format` suits its field and lies inside a
// record of `size` bytes, and no two fields share a byte (bit fields share
// their word, but not a bit).
template <typename Table>
constexpr bool PlacesFit(const Table& table, size_t format, uint32_t size) {
    for (size_t i = 0; i < table.size(); ++i) {
        const Place& p = table[i].places[format];
        const auto& a = table[i].access;
        if (!detail::Suits(p, a)) return false;
        const uint32_t length = detail::Length(p, a);
        if (length > 0 && p.at + length > size) return false;
        for (size_t j = 0; j < i; ++j) {
            const Place& q = table[j].places[format];
            const auto& b = table[j].access;
            const uint32_t other = detail::Length(q, b);
            if (length == 0 || other == 0) continue;
            const bool bitsOfOneWord = (p.rule == Rule::kBits || p.rule == Rule::kBitsAt) &&
                                       (q.rule == Rule::kBits || q.rule == Rule::kBitsAt) &&
                                       p.at == q.at;
            if (bitsOfOneWord) {
                if ((detail::WordBits(p, a) & detail::WordBits(q, b)) != 0) return false;
            } else if (p.at < q.at + other && q.at < p.at + length) {
                return false;
            }
        }
    }
    return true;
}

// Every format of a table fits its record size.
template <typename Table, typename Sizes>
constexpr bool AllPlacesFit(const Table& table, const Sizes& sizes) {
    for (size_t f = 0; f < sizes.size(); ++f) {
        if (!PlacesFit(table, f, sizes[f])) return false;
    }
    return true;
}

// The entries of an array field, read in native order.
class NumberList {
public:
    NumberList(std::span<const uint8_t> bytes, size_t itemSize, size_t count)
        : bytes_(bytes), itemSize_(itemSize), count_(count) {}
    size_t size() const { return count_; }
    uint64_t operator[](size_t i) const {
        const uint8_t* p = bytes_.data() + i * itemSize_;
        if (itemSize_ == 2) {
            uint16_t v;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
        uint32_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }

private:
    std::span<const uint8_t> bytes_;
    size_t itemSize_;
    size_t count_;
};

// The entries in use of an array field: all of them, or as many as its count
// field says, never past the array.
template <typename R>
size_t EntriesInUse(const Access<R>& a, const R& record) {
    if (!a.counted) return a.items;
    const uint64_t used = a.used(record);
    return used < a.items ? static_cast<size_t>(used) : a.items;
}

// Hands every field of `record` to `visitor`, in table order, through one of:
//   Number(name, uint64_t)                        a number as stored
//   Text(name, std::span<const uint8_t> field)    a text field, the whole field
//   Hex(name, std::span<const uint8_t> bytes)     bytes kept as they are
//   Numbers(name, const NumberList&)              an array of numbers
//   Codes(name, std::span<const uint8_t>, size_t itemSize)   byte groups
template <typename Table, typename Visitor>
void VisitFields(const Table& table, const typename Table::value_type::Record& record,
                 Visitor& visitor) {
    for (const auto& field : table) {
        const auto& a = field.access;
        switch (a.form) {
            case Form::kNumber:
                visitor.Number(field.name, a.get(record));
                break;
            case Form::kText:
                visitor.Text(field.name, a.view(record));
                break;
            case Form::kHex:
                visitor.Hex(field.name, a.view(record));
                break;
            case Form::kNumbers:
                visitor.Numbers(field.name,
                                NumberList(a.view(record), a.itemSize, EntriesInUse(a, record)));
                break;
            case Form::kCodes:
                visitor.Codes(field.name, a.view(record), a.itemSize);
                break;
        }
    }
}

// The index of the field named `name` in `table` (its dump name), or -1.
template <typename Table>
constexpr int IndexOf(const Table& table, std::string_view name) {
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The field named `name`; a name the table lacks does not compile.
template <const auto& Table>
consteval const auto& FieldNamed(std::string_view name) {
    for (const auto& field : Table) {
        if (field.name == name) return field;
    }
    throw "no such field";
}

}  // namespace sonvik::fields
