// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The fields of every record of the common model, named as `irdtool dump`
// and the table exports name them, in that order. A visitor receives each
// field through one of these calls (names are string literals):
//   Number(name, uint64_t)                              a number as stored
//   Text(name, const uint8_t* field, size_t length)     a text field
//   Hex(name, const uint8_t* bytes, size_t length)      bytes kept as they are
//   Numbers(name, std::span<const T>)                   an array of numbers
//   HexList(name, const uint8_t* items, size_t count, size_t itemSize)
#include <algorithm>
#include <cstdint>
#include <span>

#include "database/ChannelDatabase.h"
#include "database/ModelCode.h"

namespace sonvik {

// Wraps a fixed-size member array as a span of all N entries, so the visitor sees every slot, used
// or not; N comes from the array type, so only a real array, not a pointer, can be passed.
template <typename T, size_t N>
std::span<const T> Values(const T (&values)[N]) {
    return std::span<const T>(values, N);
}

// All of the capacity descriptor's values go out as stored; modelFlags is one array field, not one
// field per entry.
template <typename Visitor>
void ForEachField(const CapacityDescriptor& c, Visitor& v) {
    v.Numbers("modelFlags", Values(c.modelFlags));
    v.Number("fieldLimit", c.fieldLimit);
    v.Number("satelliteLimit", c.satelliteLimit);
    v.Number("audioPidsPerProgram", c.audioPidsPerProgram);
    v.Number("programLimit", c.programLimit);
    v.Number("modelConstant", c.modelConstant);
    v.Number("satelliteNameLength", c.satelliteNameLength);
    v.Number("maxPrograms", c.maxPrograms);
    v.Number("maxTransponders", c.maxTransponders);
    v.Number("maxSatellites", c.maxSatellites);
    v.Number("maxGroups", c.maxGroups);
}

// Labels are passed at their full fixed width (sizeof), and the visitor decides where the text
// ends; the opaque byte blocks go whole through Hex. The counts, such as satelliteCount, are
// handed on as stored, with no check against the tables.
template <typename Visitor>
void ForEachField(const ReceiverSettings& s, Visitor& v) {
    v.Numbers("settingsWords", Values(s.settingsWords));
    v.Text("labelA", s.labelA, sizeof s.labelA);
    v.Text("labelB", s.labelB, sizeof s.labelB);
    v.Number("optionWordA", s.optionWordA);
    v.Number("optionWordB", s.optionWordB);
    v.Hex("optionBytesA", s.optionBytesA, sizeof s.optionBytesA);
    v.Number("groupCount", s.groupCount);
    v.Number("currentGroup", s.currentGroup);
    v.Hex("optionBytesB", s.optionBytesB, sizeof s.optionBytesB);
    v.Number("satelliteCount", s.satelliteCount);
    v.Number("transponderCount", s.transponderCount);
    v.Number("programCount", s.programCount);
    v.Number("currentSatellite", s.currentSatellite);
    v.Number("currentTransponder", s.currentTransponder);
    v.Number("currentProgram", s.currentProgram);
    v.Numbers("optionShorts", Values(s.optionShorts));
    v.Hex("optionBytesC", s.optionBytesC, sizeof s.optionBytesC);
    v.Number("optionWordC", s.optionWordC);
    v.Numbers("extraShorts", Values(s.extraShorts));
    v.Numbers("groupWords", Values(s.groupWords));
    v.Numbers("groupLongs", Values(s.groupLongs));
    v.Hex("extendedBlock", s.extendedBlock, sizeof s.extendedBlock);
    v.Number("trailerWord", s.trailerWord);
}

// Some satellite values are read through accessor calls and others are plain members, but all of
// them reach the visitor through Number, so it cannot tell the two kinds apart.
template <typename Visitor>
void ForEachField(const SatelliteRecord& r, Visitor& v) {
    v.Text("name", r.name, sizeof r.name);
    v.Number("modeBits", r.modeBits());
    v.Number("inUse", r.inUse());
    v.Number("selected", r.selected());
    v.Number("satExtra1", r.satExtra1());
    v.Number("satExtra2", r.satExtra2());
    v.Number("satExtra3", r.satExtra3);
    v.Number("satExtra4", r.satExtra4);
    v.Number("satExtra5", r.satExtra5());
    v.Number("lnbType", r.lnbType());
    v.Number("diseqcPort", r.diseqcPort());
    v.Number("tone22k", r.tone22k());
    v.Number("lnbPower", r.lnbPower());
    v.Number("motor", r.motor());
    v.Number("satExtra6", r.satExtra6());
    v.Number("satExtra7", r.satExtra7);
    v.Number("lnbFreqHigh", r.lnbFreqHigh);
    v.Number("lnbFreqLow", r.lnbFreqLow);
}

template <typename Visitor>
void ForEachField(const TransponderRecord& r, Visitor& v) {
    v.Number("tpExtra1", r.tpExtra1());
    // The satellite is passed as its stored index, so a visitor that wants the satellite itself
    // must look it up in the satellite table.
    v.Number("satelliteIndex", r.satelliteIndex());
    v.Number("polarization", r.polarization());
    v.Number("tpExtra2", r.tpExtra2());
    v.Number("tpExtra3", r.tpExtra3());
    v.Number("frequencyMhz", r.frequencyMhz);
    v.Number("symbolRate", r.symbolRate);
    v.Number("tpExtra4", r.tpExtra4);
    v.Number("tpExtra5", r.tpExtra5);
    v.Number("tpExtra6", r.tpExtra6);
    v.Hex("tpTag", r.tpTag, sizeof r.tpTag);
}

// The order of these calls fixes the column order in every visitor's output, so moving a call
// moves that column in the dump and in each table export alike.
template <typename Visitor>
void ForEachField(const ProgramRecord& r, Visitor& v) {
    v.Text("name", r.name, sizeof r.name);
    v.Number("transponderIndex", r.transponderIndex());
    v.Number("serviceType", r.serviceType());
    v.Number("cas", r.cas());
    v.Number("lock", r.lock());
    v.Number("progExtra1", r.progExtra1());
    v.Number("ageLimit", r.ageLimit());
    v.Number("audioPidCount", r.audioPidCount());
    v.Number("progExtra2", r.progExtra2());
    v.Number("pmtPid", r.pmtPid);
    v.Number("videoPid", r.videoPid);
    v.Number("pcrPid", r.pcrPid);
    v.Number("teletextPid", r.teletextPid);
    // Every audio PID slot is visited, not just the first audioPidCount of them.
    v.Numbers("audioPids", Values(r.audioPids));
    // The language codes go out as kAudioPids items of sizeof r.audioLang[0] bytes each, starting
    // at the first byte of the first row, so the visitor can split them per PID.
    v.HexList("audioLang", &r.audioLang[0][0], kAudioPids, sizeof r.audioLang[0]);
    v.Number("auxPid", r.auxPid);
    v.Hex("auxLang", r.auxLang, sizeof r.auxLang);
    v.Number("serviceId", r.serviceId);
    v.Number("progExtra3", r.progExtra3);
    v.Hex("progExtra4", r.progExtra4, sizeof r.progExtra4);
    v.Number("progExtra5", r.progExtra5);
    v.Number("progExtra6", r.progExtra6);
}

template <typename Visitor>
void ForEachField(const FavoriteGroup& g, Visitor& v) {
    v.Text("name", g.name, sizeof g.name);
    // The count is reported as stored, even when it is larger than the array can hold.
    v.Number("count", g.count);
    // Only the entries the group holds are visited, and never more than the array's capacity: if
    // count exceeds kMaxGroupEntries, the count field still shows the stored value, but only
    // kMaxGroupEntries indices are read, so no read goes past programIndices.
    const size_t count = std::min<size_t>(g.count, kMaxGroupEntries);
    v.Numbers("programIndices", std::span<const uint16_t>(g.programIndices, count));
}

}  // namespace sonvik
