// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Decoding and encoding a record by walking its field table. The table, the
// format and each field are template arguments, so every field becomes its
// own inlined step and a record converts as fast as code written out by hand.
// Private to the codecs (RecordCodecs.cpp).
#include <cstdint>
#include <cstring>
#include <utility>

#include "database/ByteOrder.h"
#include "database/CodePage.h"
#include "database/fields/FieldTable.h"
#include "database/layouts/NameRules.h"

namespace sonvik::codecs {

// What a record's conversion needs besides its bytes.
struct Context {
    const CodePage* codePage = nullptr;  // names with the degree-sign rule
    uint32_t* trailer = nullptr;         // the settings: the image's trailer word
};

namespace detail {

using fields::Place;
using fields::Rule;

inline uint32_t Merge(uint32_t keep, uint32_t take, uint32_t takenBits) {
    return (keep & ~takenBits) | (take & takenBits);
}

template <uint32_t Size>
uint32_t ReadLE(const uint8_t* p) {
    static_assert(Size == 1 || Size == 2 || Size == 4);
    if constexpr (Size == 1) {
        return p[0];
    } else if constexpr (Size == 2) {
        return GetLE16(p);
    } else {
        return GetLE32(p);
    }
}

template <uint32_t Size>
void WriteLE(uint8_t* p, uint32_t v) {
    static_assert(Size == 1 || Size == 2 || Size == 4);
    if constexpr (Size == 1) {
        p[0] = static_cast<uint8_t>(v);
    } else if constexpr (Size == 2) {
        PutLE16(p, static_cast<uint16_t>(v));
    } else {
        PutLE32(p, v);
    }
}

// The first field of format F with a bit place in the word at `at` moves the
// whole word, taking the bits of every field that has one there.
template <const auto& Table, size_t F>
constexpr bool FirstInWord(size_t index) {
    const uint32_t at = Table[index].places[F].at;
    for (size_t i = 0; i < index; ++i) {
        const Place& p = Table[i].places[F];
        if (p.rule == Rule::kBits && p.at == at) return false;
    }
    return true;
}

template <const auto& Table, size_t F>
constexpr uint32_t WordMask(uint32_t at) {
    uint32_t mask = 0;
    for (const auto& field : Table) {
        const Place& p = field.places[F];
        if (p.rule == Rule::kBits && p.at == at) {
            mask |= fields::detail::LowBits(field.access.bits) << field.access.shift;
        }
    }
    return mask;
}

template <const auto& Table, size_t F, size_t I>
constexpr uint32_t ValueSize() {
    constexpr Place p = Table[I].places[F];
    return p.size ? p.size : Table[I].access.bits / 8u;
}

template <const auto& Table, size_t F, size_t I, typename R>
inline void DecodeField(const uint8_t* record, R& r, const Context& cx) {
    constexpr auto a = Table[I].access;
    constexpr Place p = Table[I].places[F];
    const uint8_t* in = record + p.at;
    if constexpr (p.rule == Rule::kValue) {
        constexpr uint32_t size = ValueSize<Table, F, I>();
        if constexpr (p.mask == 0xFFFFFFFFu) {
            a.set(r, ReadLE<size>(in));
        } else {
            a.set(r, Merge(static_cast<uint32_t>(a.get(r)), ReadLE<size>(in), p.mask));
        }
    } else if constexpr (p.rule == Rule::kBits) {
        if constexpr (FirstInWord<Table, F>(I)) {
            constexpr uint32_t mask = WordMask<Table, F>(p.at);
            a.setWord(r, mask == 0xFFFFFFFFu ? GetLE32(in) : Merge(a.word(r), GetLE32(in), mask));
        }
    } else if constexpr (p.rule == Rule::kBitsAt) {
        a.set(r, (GetLE32(in) >> p.shift) & fields::detail::LowBits(static_cast<int>(p.size)));
    } else if constexpr (p.rule == Rule::kBytes) {
        std::memcpy(a.edit(r).data(), in, a.items);
    } else if constexpr (p.rule == Rule::kName || p.rule == Rule::kDegreeName) {
        uint8_t* out = a.edit(r).data();
        if constexpr (p.rule == Rule::kName) {
            MoveName(out, p.size, in, p.size);
        } else {
            MoveNameFromReceiver(out, p.size, in, p.size, *cx.codePage);
        }
        // A shorter format's name must not show the tail of a longer one loaded before.
        if constexpr (p.size < a.items) std::memset(out + p.size, 0, a.items - p.size);
    } else if constexpr (p.rule == Rule::kLabel) {
        MoveLabel(a.edit(r).data(), in, a.items);
    } else if constexpr (p.rule == Rule::kRun) {
        GetLERun(in, a.edit(r).data(), p.size, a.itemSize);
    } else if constexpr (p.rule == Rule::kEntries) {
        const size_t n = std::min<size_t>(fields::EntriesInUse(a, r), p.size);
        GetLERun(in, a.edit(r).data(), n, a.itemSize);
    } else if constexpr (p.rule == Rule::kTrailer) {
        a.set(r, *cx.trailer);
    }
}

template <const auto& Table, size_t F, size_t I, typename R>
inline void EncodeField(const R& r, uint8_t* record, const Context& cx) {
    constexpr auto a = Table[I].access;
    constexpr Place p = Table[I].places[F];
    uint8_t* out = record + p.at;
    if constexpr (p.rule == Rule::kValue) {
        constexpr uint32_t size = ValueSize<Table, F, I>();
        const auto v = static_cast<uint32_t>(a.get(r));
        if constexpr (p.mask == 0xFFFFFFFFu) {
            WriteLE<size>(out, v);
        } else {
            WriteLE<size>(out, Merge(ReadLE<size>(out), v, p.mask));
        }
    } else if constexpr (p.rule == Rule::kBits) {
        if constexpr (FirstInWord<Table, F>(I)) {
            constexpr uint32_t mask = WordMask<Table, F>(p.at);
            PutLE32(out, mask == 0xFFFFFFFFu ? a.word(r) : Merge(GetLE32(out), a.word(r), mask));
        }
    } else if constexpr (p.rule == Rule::kBitsAt) {
        constexpr uint32_t bits = fields::detail::LowBits(static_cast<int>(p.size)) << p.shift;
        const auto v = static_cast<uint32_t>(a.get(r)) << p.shift;
        PutLE32(out, Merge(GetLE32(out), v, bits));
    } else if constexpr (p.rule == Rule::kBytes) {
        std::memcpy(out, a.view(r).data(), a.items);
    } else if constexpr (p.rule == Rule::kName) {
        MoveName(out, p.size, a.view(r).data(), a.items);
    } else if constexpr (p.rule == Rule::kDegreeName) {
        MoveNameToReceiver(out, p.size, a.view(r).data(), a.items, *cx.codePage);
    } else if constexpr (p.rule == Rule::kLabel) {
        MoveLabel(out, a.view(r).data(), a.items);
    } else if constexpr (p.rule == Rule::kRun) {
        PutLERun(out, a.view(r).data(), p.size, a.itemSize);
    } else if constexpr (p.rule == Rule::kEntries) {
        const size_t n = std::min<size_t>(fields::EntriesInUse(a, r), p.size);
        PutLERun(out, a.view(r).data(), n, a.itemSize);
    } else if constexpr (p.rule == Rule::kTrailer) {
        *cx.trailer = static_cast<uint32_t>(a.get(r));
    }
}

}  // namespace detail

// One record of format F into the common model. Fields the format does not
// store, and bits of a word it does not carry, keep their values.
template <const auto& Table, size_t F, typename R>
inline void DecodeRecord(const uint8_t* record, R& r, const Context& cx) {
    [&]<size_t... I>(std::index_sequence<I...>) {
        (detail::DecodeField<Table, F, I>(record, r, cx), ...);
    }
    (std::make_index_sequence<Table.size()>());
}

// One record into format F. Bytes and bits the format does not carry keep
// what the image holds.
template <const auto& Table, size_t F, typename R>
inline void EncodeRecord(const R& r, uint8_t* record, const Context& cx) {
    [&]<size_t... I>(std::index_sequence<I...>) {
        (detail::EncodeField<Table, F, I>(r, record, cx), ...);
    }
    (std::make_index_sequence<Table.size()>());
}

// The first `n` records of an image table into the common model's table, with
// the format chosen at run time and each format's loop compiled on its own.
template <const auto& Table, const auto& Sizes, typename R>
void DecodeRecords(size_t format, const uint8_t* table, R* records, size_t n, const Context& cx) {
    [&]<size_t... F>(std::index_sequence<F...>) {
        auto one = [&]<size_t Format>() {
            for (size_t i = 0; i < n; ++i) {
                DecodeRecord<Table, Format>(table + i * Sizes[Format], records[i], cx);
            }
        };
        ((format == F ? one.template operator()<F>() : void()), ...);
    }
    (std::make_index_sequence<Sizes.size()>());
}

template <const auto& Table, const auto& Sizes, typename R>
void EncodeRecords(size_t format, const R* records, uint8_t* table, size_t n, const Context& cx) {
    [&]<size_t... F>(std::index_sequence<F...>) {
        auto one = [&]<size_t Format>() {
            for (size_t i = 0; i < n; ++i) {
                EncodeRecord<Table, Format>(records[i], table + i * Sizes[Format], cx);
            }
        };
        ((format == F ? one.template operator()<F>() : void()), ...);
    }
    (std::make_index_sequence<Sizes.size()>());
}

}  // namespace sonvik::codecs
