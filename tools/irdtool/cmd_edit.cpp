// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// irdtool edit: batch edits on a file with the editor's own operations, then
// a save as the editor's Save does.
#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "database/EditOps.h"
#include "database/ModelImage.h"
#include "database/ReferenceOrder.h"
#include "export/CsvImport.h"
#include "text/NameKeys.h"
#include "text/NameReplace.h"
#include "tools/irdtool/EditFields.h"
#include "tools/irdtool/IrdTool.h"

namespace irdtool {
namespace {

using sonvik::ChannelDatabase;
using sonvik::Status;
using sonvik::StatusCode;

// One value per form in kOperationForms; Run switches on it to pick the editor's operation.
enum class Op {
    kDeleteSatellite,
    kDeleteTransponder,
    kDeleteProgram,
    kAddSatellite,
    kAddTransponder,
    kUpdateTransponder,
    kAddGroup,
    kDeleteGroup,
    kRemoveFromGroup,
    kAddProgram,
    kSetSatellite,
    kSetProgram,
    kRenameGroup,
    kCopyToGroup,
    kMoveInGroup,
    kSortGroup,
    kDeleteDuplicates,
    kApplyOrder,
    kDeletePrograms,
    kRemoveProgramsFromGroup,
    kCopyProgramsToGroup,
    kMoveEntries,
    kMoveEntriesBy,
    kSetPrograms,
    kReplaceInNames,
    kFromCsv,
};

// How an operation is written: its option and the words that follow it.
struct OperationForm {
    // The operation that Run carries out for this form.
    Op op;
    // The word on the command line, such as "--add-group".
    std::string_view option;
    // What follows the option (empty words unused); each stands for a number
    // except the words IsText names.
    std::array<std::string_view, 4> operands;
};

// These words are compared by value in IsText, so the forms must use these exact spellings.
constexpr std::string_view kName = "NAME";
constexpr std::string_view kField = "FIELD";
constexpr std::string_view kValue = "VALUE";
constexpr std::string_view kKey = "KEY";
constexpr std::string_view kReference = "REF";
constexpr std::string_view kScope = "SCOPE";
constexpr std::string_view kFind = "FIND";
constexpr std::string_view kReplace = "REPLACE";
constexpr std::string_view kCsv = "CSV";
// A programs table is a few hundred kilobytes; anything far larger is no export.
constexpr size_t kCsvLimit = 64 << 20;
// Lists of numbers separated by commas: "3,0,7".
constexpr std::string_view kPrograms = "PROGRAMS";
// A ROWS list names entry positions in a list, while PROGRAMS names program indices; both parse
// the same way.
constexpr std::string_view kRows = "ROWS";
// Program indices and ranges of them: "0-10,15,20-22".
constexpr std::string_view kRanges = "LIST";

// Any operand word that is not text, a list or LIST is parsed as a whole number and range-checked
// by CheckRange.
bool IsText(std::string_view operand) {
    return operand == kName || operand == kField || operand == kValue || operand == kKey ||
           operand == kReference || operand == kScope || operand == kFind || operand == kReplace ||
           operand == kCsv;
}

// LIST (kRanges) is not included, because ParseEditArgs handles it before this test.
bool IsList(std::string_view operand) {
    return operand == kPrograms || operand == kRows;
}

// The keys of --sort-group, as the popup item "Sort" offers them.
struct SortKey {
    std::string_view word;
    sonvik::SortBy by;
};
// Keys are matched exactly and case-sensitively.
constexpr SortKey kSortKeys[] = {{"name", sonvik::SortBy::kName},
                                 {"frequency", sonvik::SortBy::kSatelliteAndFrequency},
                                 {"serviceId", sonvik::SortBy::kServiceId}};

// ParseArgs reports each use by its position in this table, so OperationOptions must list the
// forms in the same order. No form has more than four operands.
const OperationForm kOperationForms[] = {
    {Op::kDeleteSatellite, "--delete-satellite", {"I"}},
    {Op::kDeleteTransponder, "--delete-transponder", {"I"}},
    {Op::kDeleteProgram, "--delete-program", {"I"}},
    {Op::kAddSatellite, "--add-satellite", {kName}},
    {Op::kAddTransponder, "--add-transponder", {"SAT", "FREQ", "SYMBOLRATE", "POL"}},
    {Op::kUpdateTransponder, "--update-transponder", {"I", "FREQ", "SYMBOLRATE", "POL"}},
    {Op::kAddGroup, "--add-group", {kName}},
    {Op::kDeleteGroup, "--delete-group", {"SLOT"}},
    {Op::kRemoveFromGroup, "--remove-from-group", {"SLOT", "PROGRAM"}},
    {Op::kAddProgram, "--add-program", {"TRANSPONDER", kName, "TYPE"}},
    {Op::kSetSatellite, "--set-satellite", {"I", kField, kValue}},
    {Op::kSetProgram, "--set-program", {"I", kField, kValue}},
    {Op::kRenameGroup, "--rename-group", {"SLOT", kName}},
    {Op::kCopyToGroup, "--copy-to-group", {"SLOT", "PROGRAM"}},
    {Op::kMoveInGroup, "--move-in-group", {"SLOT", "FROM", "TO"}},
    {Op::kSortGroup, "--sort-group", {"SLOT", kKey}},
    {Op::kDeleteDuplicates, "--delete-duplicates", {}},
    {Op::kApplyOrder, "--apply-order", {kReference}},
    {Op::kDeletePrograms, "--delete-programs", {kPrograms}},
    {Op::kRemoveProgramsFromGroup, "--remove-programs-from-group", {"SLOT", kPrograms}},
    {Op::kCopyProgramsToGroup, "--copy-programs-to-group", {"SLOT", kPrograms}},
    {Op::kMoveEntries, "--move-entries", {"SLOT", kRows, "POSITION"}},
    {Op::kMoveEntriesBy, "--move-entries-by", {"SLOT", kRows, "DELTA"}},
    {Op::kSetPrograms, "--set-programs", {kRanges, kField, kValue}},
    {Op::kReplaceInNames, "--replace-in-names", {kScope, kFind, kReplace}},
    {Op::kFromCsv, "--from-csv", {kCsv}},
};

// SCOPE of --replace-in-names: which names, as the dialog's check boxes say it.
struct NameScope {
    std::string_view word;
    // Which kinds of names the replacement touches, handed to NameReplacer::Plan.
    bool programs, satellites, groups;
};
constexpr NameScope kNameScopes[] = {{"programs", true, false, false},
                                     {"satellites", false, true, false},
                                     {"groups", false, false, true},
                                     {"all", true, true, true}};

// Returns null for an unknown word; CheckField refuses such a SCOPE before Run, which dereferences
// the result without a check.
const NameScope* FindNameScope(std::string_view word) {
    for (const NameScope& scope : kNameScopes) {
        if (scope.word == word) return &scope;
    }
    return nullptr;
}

// The fields --set-programs stores, those of "Edit Programs...".
constexpr std::string_view kSetProgramsFields[] = {"cas", "lock", "ageLimit"};

// Built at run time, because the field lists come from SatelliteFieldNames and ProgramFieldNames.
std::string OperationsHelp() {
    return "Operations, applied in the order given, each as the editor does it; indices are\n"
           "0-based table indices as they stand when the operation runs; names are UTF-8 text,\n"
           "stored in --encoding (default: the code page) and cut at a character boundary of\n"
           "--codepage:\n"
           "  --delete-satellite I       with its transponders and their programs\n"
           "  --delete-transponder I     with its programs\n"
           "  --delete-program I         and every group entry naming it\n"
           "  --delete-programs PROGRAMS\n"
           "                             as Delete Program on several rows: the programs as\n"
           "                             numbered before it, each with its group entries\n"
           "  --add-satellite NAME       cut to the model's satellite name field; refused on\n"
           "                             0x300005, 0x209 and 0x8209 for a character that\n"
           "                             begins with 0xBA, which they read as a degree sign\n"
           "  --add-transponder SAT FREQ SYMBOLRATE POL\n"
           "  --update-transponder I FREQ SYMBOLRATE POL\n"
           "                             FREQ and SYMBOLRATE 0 to 65535, POL 0 to 2\n"
           "  --add-program TRANSPONDER NAME TYPE\n"
           "                             as Add Program with the dialog's defaults; TYPE 0\n"
           "                             UNKNOWN, 1 TV, 2 RADIO; NAME at most 16 bytes\n"
           "  --set-satellite I FIELD VALUE\n"
           "                             FIELD one of: " +
           SatelliteFieldNames() +
           "\n"
           "  --set-program I FIELD VALUE\n"
           "                             FIELD one of: " +
           ProgramFieldNames() +
           "\n"
           "                             VALUE as the page's control holds it: a check box 0\n"
           "                             or 1, a drop-down the index of an item, a number 0 to\n"
           "                             65535, a name its text; stored as Update/UPDATE does\n"
           "  --set-programs LIST FIELD VALUE\n"
           "                             as Edit Programs...: one field of every program of\n"
           "                             LIST, e.g. 0-10,15,20-22 (N or N-M with N <= M, each\n"
           "                             program at most once); FIELD cas, lock or ageLimit,\n"
           "                             VALUE as for --set-program\n"
           "  --add-group NAME           at most 10 bytes of name\n"
           "  --delete-group SLOT\n"
           "  --rename-group SLOT NAME   a favourite group; a name another group has is refused\n"
           "  --remove-from-group SLOT PROGRAM\n"
           "                             the first entry naming PROGRAM; none is no error\n"
           "  --remove-programs-from-group SLOT PROGRAMS\n"
           "                             as Delete Program on several rows of a favourite\n"
           "                             list: for each program its first entry\n"
           "  --copy-to-group SLOT PROGRAM\n"
           "                             as \"- >\": a program already listed is no error\n"
           "  --copy-programs-to-group SLOT PROGRAMS\n"
           "                             as \"- >\" on several rows: all that the group lacks,\n"
           "                             or none when they do not all fit\n"
           "  --move-in-group SLOT FROM TO\n"
           "                             any list: entry FROM lands before entry TO; TO equal\n"
           "                             to the count moves it to the end\n"
           "  --move-entries SLOT ROWS POSITION\n"
           "                             any list: the entries at ROWS, together and in that\n"
           "                             order, so that the first lands at POSITION (clamped),\n"
           "                             as Move To Top, Bottom, Position and a drag of rows do\n"
           "  --move-entries-by SLOT ROWS DELTA\n"
           "                             any list: each entry at ROWS one place up (DELTA -1)\n"
           "                             or down (1), as Move Up and Move Down do\n"
           "  --sort-group SLOT KEY      any list, stable; KEY name (case-folded text, as\n"
           "                             --codepage reads it), frequency (satellite,\n"
           "                             frequency, polarization) or\n"
           "                             serviceId; entries without a program or transponder\n"
           "                             in use go last\n"
           "  --replace-in-names SCOPE FIND REPLACE\n"
           "                             as Replace in Names... with Match case: every\n"
           "                             occurrence of FIND, left to right, in the names of\n"
           "                             SCOPE (programs, satellites, groups: the favourite\n"
           "                             groups, or all), read in --codepage; refused, with the\n"
           "                             first ten names, when a new name would not encode,\n"
           "                             not fit its field, hold a control character or take\n"
           "                             another group's name, and when FIND is empty\n"
           "  --from-csv CSV             as Import CSV...: the programs table as export writes\n"
           "                             it, edited (UTF-8, CRLF or LF, RFC 4180 quoting); the\n"
           "                             header names the columns, index among them; each row\n"
           "                             sets its program's name, PIDs, service ID, cas and\n"
           "                             lock, its place in the TV and Radio lists and its\n"
           "                             favourite groups; a cell as export writes it changes\n"
           "                             nothing; refused, with the first ten problems and\n"
           "                             their lines, when a row does not read right\n"
           "  --delete-duplicates        every duplicate program but the lowest of its set\n"
           "                             (see irdtool duplicates)\n"
           "  --apply-order REF          orders the TV and Radio lists and each favourite\n"
           "                             group after the same lists of database file REF\n"
           "                             (any model); prints \"N of M programs placed by the\n"
           "                             reference list\" on stderr\n"
           "PROGRAMS and ROWS are indices separated by commas, e.g. 4,0,7.\n";
}

// One operation as given: its numbers in operand order, and its texts.
struct Edit {
    // Points into kOperationForms, which lives for the whole program.
    const OperationForm* form;
    // Numeric operands only, so indices shift past text operands: for --add-program, n[0] is
    // TRANSPONDER and n[1] is TYPE.
    std::vector<int> numbers;
    std::vector<std::string> texts;  // NAME, FIELD, VALUE, KEY and REF in order
    // Kept in the order given, duplicates included.
    std::vector<int> list;           // PROGRAMS or ROWS
    // The option followed by each operand, separated by a blank, such as "--move-in-group 2 0 5".
    std::string text;                // the operation as written, for messages
    // LIST: the first and last index of each item.
    std::vector<std::pair<int, int>> ranges;
};

// The operations as options the parser takes, in the order of kOperationForms.
std::vector<RepeatedOption> OperationOptions() {
    std::vector<RepeatedOption> options;
    for (const OperationForm& form : kOperationForms) {
        // The operands end at the first empty word: --delete-duplicates gets none, while
        // --add-transponder uses all four.
        const auto used = std::find(form.operands.begin(), form.operands.end(), std::string_view());
        options.push_back({form.option, std::span(form.operands.begin(), used)});
    }
    return options;
}

// The whole word must be the number: a leading minus is accepted ("-1" is needed for DELTA), but a
// plus sign, blanks, trailing characters or a value out of int range are refused.
std::optional<int> ParseInt(std::string_view word) {
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// "4,0,7": whole numbers separated by commas.
std::optional<std::vector<int>> ParseList(std::string_view word) {
    // "4,0,7" gives [4, 0, 7]. An empty item, as in "4,,7" or "4,", fails ParseInt and refuses the
    // whole list. Negative numbers pass here and are left to the operation.
    std::vector<int> list;
    while (true) {
        const size_t comma = word.find(',');
        const std::optional<int> number = ParseInt(word.substr(0, comma));
        if (!number) return std::nullopt;
        list.push_back(*number);
        if (comma == std::string_view::npos) return list;
        word.remove_prefix(comma + 1);
    }
}

// "0-10,15,20-22": items N or N-M with N <= M in ASCII digits, separated by
// commas, no blanks, no index twice. The refusal says what is wrong.
std::optional<std::string> ParseRanges(std::string_view word,
                                       std::vector<std::pair<int, int>>& ranges) {
    // Only ASCII digits, so "-3" and "+3" are refused here even though ParseInt would accept "-3";
    // overflow is still refused by ParseInt.
    auto number = [](std::string_view digits) -> std::optional<int> {
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
            return std::nullopt;
        }
        return ParseInt(digits);
    };
    // Built before the loop so that the message quotes the whole argument, not just the bad item.
    const std::string bad =
        "LIST must be indices N or ranges N-M separated by commas, such as "
        "0-10,15,20-22, not '" +
        std::string(word) + "'";
    ranges.clear();
    while (true) {
        const size_t comma = word.find(',');
        const std::string_view item = word.substr(0, comma);
        // Only the first dash splits an item, so "3-5-7" leaves "5-7" as its end, which is not a
        // number and is refused.
        const size_t dash = item.find('-');
        const std::optional<int> first = number(item.substr(0, dash));
        const std::optional<int> last =
            dash == std::string_view::npos ? first : number(item.substr(dash + 1));
        if (!first || !last) return bad;
        if (*first > *last) {
            return "LIST: the range " + std::string(item) + " ends before it begins";
        }
        ranges.emplace_back(*first, *last);
        if (comma == std::string_view::npos) break;
        word.remove_prefix(comma + 1);
    }
    // Overlaps are checked on a sorted copy, so `ranges` keeps the order given. "0-10,5" sorts to
    // (0,10),(5,5) and names program 5 twice, while "0-4,5-6" passes because 5 > 4.
    std::vector<std::pair<int, int>> sorted = ranges;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 1; i < sorted.size(); ++i) {
        if (sorted[i].first <= sorted[i - 1].second) {
            return "LIST names program " + std::to_string(sorted[i].first) + " twice";
        }
    }
    return std::nullopt;
}

// FREQ and SYMBOLRATE fill 16 bits, POL two of which 3 is not a polarization.
std::optional<std::string> CheckRange(std::string_view operand, int value) {
    // Only these operand words have a fixed range; I, SLOT and the other indices are checked by
    // the operations against the database as it stands.
    if ((operand == "FREQ" || operand == "SYMBOLRATE") && (value < 0 || value > 0xFFFF)) {
        return std::string(operand) + " must be 0 to 65535";
    }
    // Two bits give 0 to 3, and 3 is not a polarization.
    if (operand == "POL" && (value < 0 || value > 2)) return std::string("POL must be 0, 1 or 2");
    if (operand == "TYPE" && (value < 0 || value > 2)) {
        return std::string("TYPE must be 0 (UNKNOWN), 1 (TV) or 2 (RADIO)");
    }
    // Move Up and Move Down step by exactly one place.
    if (operand == "DELTA" && value != -1 && value != 1)
        return std::string("DELTA must be -1 or 1");
    return std::nullopt;
}

const SortKey* FindSortKey(std::string_view word) {
    for (const SortKey& key : kSortKeys) {
        if (key.word == word) return &key;
    }
    return nullptr;
}

// FIELD and VALUE of --set-satellite and --set-program, KEY of --sort-group.
std::optional<std::string> CheckField(const Edit& edit) {
    switch (edit.form->op) {
        case Op::kSortGroup:
            // Checked up front, so that Run can dereference FindSortKey's result.
            if (FindSortKey(edit.texts[0]) != nullptr) return std::nullopt;
            return "KEY must be name, frequency or serviceId, not '" + edit.texts[0] + "'";
        case Op::kSetSatellite:
            return CheckSatelliteField(edit.texts[0], edit.texts[1]);
        case Op::kSetProgram:
            return CheckProgramField(edit.texts[0], edit.texts[1]);
        case Op::kReplaceInNames:
            if (FindNameScope(edit.texts[0]) == nullptr) {
                return "SCOPE must be programs, satellites, groups or all, not '" + edit.texts[0] +
                       "'";
            }
            // An empty FIND would match everywhere, so it is refused.
            if (edit.texts[1].empty()) return std::string("FIND must not be empty");
            return std::nullopt;
        case Op::kSetPrograms:
            // Only the fields of "Edit Programs..." are allowed; the VALUE is then checked the
            // same way as for --set-program.
            if (std::find(std::begin(kSetProgramsFields), std::end(kSetProgramsFields),
                          edit.texts[0]) == std::end(kSetProgramsFields)) {
                return "FIELD must be cas, lock or ageLimit, not '" + edit.texts[0] + "'";
            }
            return CheckProgramField(edit.texts[0], edit.texts[1]);
        // Other operations have no text operands to check before run time.
        default:
            return std::nullopt;
    }
}

// IN, OUT, the text options and the operations in the order given, each
// with its operands checked.
std::optional<int> ParseEditArgs(const Command& self, std::span<const std::string> argv, Args& args,
                                 std::vector<Edit>& edits) {
    // Built in the order of kOperationForms, so a use's option number indexes that table.
    const std::vector<RepeatedOption> operations = OperationOptions();
    if (std::optional<int> stop = ParseArgs(
            self, argv, {{kCodePageOption, kEncodingOption}, {}, operations, OperationsHelp()}, 2,
            2, args)) {
        return stop;
    }
    // The uses come in command-line order, which is the order the edits run in.
    for (const OptionUse& use : args.uses) {
        const OperationForm& form = kOperationForms[use.option];
        const std::string word(form.option);
        Edit edit{&form, {}, {}, {}, word, {}};
        // Each operand is routed by its word in the form: text, LIST ranges, a comma list, or a
        // whole number.
        for (size_t i = 0; i < use.operands.size(); ++i) {
            const std::string_view operand = form.operands[i];
            const std::string& value = use.operands[i];
            edit.text += ' ' + value;
            if (IsText(operand)) {
                edit.texts.push_back(value);
                continue;
            }
            // LIST is checked before IsList, because it has its own syntax and fills `ranges`, not
            // `list`.
            if (operand == kRanges) {
                if (auto error = ParseRanges(value, edit.ranges)) {
                    return UsageError(self, word + ": " + *error);
                }
                continue;
            }
            if (IsList(operand)) {
                std::optional<std::vector<int>> list = ParseList(value);
                if (!list) {
                    return UsageError(self, word + ": " + std::string(operand) +
                                                " must be whole numbers separated by commas, "
                                                "not '" +
                                                value + "'");
                }
                edit.list = std::move(*list);
                continue;
            }
            const std::optional<int> number = ParseInt(value);
            if (!number) {
                return UsageError(self, word + ": " + std::string(operand) +
                                            " must be a whole number, not '" + value + "'");
            }
            if (auto error = CheckRange(operand, *number)) {
                // For example "--add-transponder: POL must be 0, 1 or 2, not 3".
                return UsageError(self, word + ": " + *error + ", not " + value);
            }
            edit.numbers.push_back(*number);
        }
        // Checked once all operands are in, because the check needs FIELD and VALUE, or SCOPE and
        // FIND, together.
        if (auto error = CheckField(edit)) return UsageError(self, word + ": " + *error);
        edits.push_back(std::move(edit));
    }
    // A run with no operation would only copy IN to OUT, so it is refused.
    if (edits.empty()) return UsageError(self, "no operation given");
    // Standard input can be read once: as IN or as one REF.
    size_t fromInput = args.positional[0] == kStandardStream ? 1 : 0;
    for (const Edit& edit : edits) {
        const bool reads = edit.form->op == Op::kApplyOrder || edit.form->op == Op::kFromCsv;
        if (reads && edit.texts[0] == kStandardStream) ++fromInput;
    }
    if (fromInput > 1) {
        return UsageError(self, "standard input (-) can be only one of IN, REF and CSV");
    }
    return std::nullopt;
}

// A favourite group slot: from the first favourite group to the last group.
Status CheckFavoriteSlot(const ChannelDatabase& db, int slot) {
    // Example with first 3 and 5 groups: slot 4 passes, slot 1 is "not a favourite group", and
    // slot 7 or -1 gets CheckInUse's refusal.
    const int first = sonvik::FirstFavoriteSlot(db);
    const int groups = db.groupCount;
    if (slot >= first && slot < groups) return Status::Ok();
    // The minimum covers a database with fewer groups than the first favourite slot.
    if (slot >= 0 && slot < std::min(first, groups)) {
        return Status::Error(StatusCode::kInvalidArgument,
                             "slot " + std::to_string(slot) +
                                 " is not a favourite group (those are slots " +
                                 std::to_string(first) + " and up)");
    }
    // What remains is out of range; CheckInUse supplies the message for it.
    return sonvik::CheckInUse(db, sonvik::Table::kGroups, slot);
}

// Every program of a list in use; the refusal names each one that is not.
Status CheckProgramsInUse(const ChannelDatabase& db, const std::vector<int>& programs) {
    // Checks every program rather than stopping at the first, and joins the refusals with "; ".
    std::string why;
    for (int program : programs) {
        const Status status = sonvik::CheckInUse(db, sonvik::Table::kPrograms, program);
        if (status.ok()) continue;
        if (!why.empty()) why += "; ";
        why += status.message();
    }
    if (why.empty()) return Status::Ok();
    return Status::Error(StatusCode::kInvalidArgument, std::move(why));
}

// The programs of LIST, all in use; the refusal names the first index past
// the table in each item.
Status ExpandRanges(const ChannelDatabase& db, const std::vector<std::pair<int, int>>& ranges,
                    std::vector<int>& programs) {
    // Clamped to 0..kMaxPrograms, so a stored count out of range cannot widen what passes.
    const int count = std::clamp<int>(db.programCount, 0, sonvik::kMaxPrograms);
    std::string why;
    for (const auto& [first, last] : ranges) {
        // A range wholly below the count is in use; ParseRanges already ruled out negative
        // indices.
        if (last < count) continue;
        if (!why.empty()) why += "; ";
        // The first index that is not in use: with 100 programs, 95-120 is refused at 100 and
        // 150-160 at 150.
        why += sonvik::CheckInUse(db, sonvik::Table::kPrograms, std::max(first, count)).message();
    }
    if (!why.empty()) return Status::Error(StatusCode::kInvalidArgument, std::move(why));
    // Expanded in LIST order, so "20-22,15" gives 20, 21, 22, 15.
    programs.clear();
    for (const auto& [first, last] : ranges) {
        for (int program = first; program <= last; ++program) programs.push_back(program);
    }
    return Status::Ok();
}

// Runs one edit as the editor's operation does; the status says why it was
// refused. What it has to report goes to `notes`.
Status Run(ChannelDatabase& db, const Edit& edit, const TextOptions& text,
           std::vector<std::string>& notes) {
    const std::vector<int>& n = edit.numbers;
    // Encodes a UTF-8 operand into `field` bytes with the text options; a refusal stops the edit.
    auto encode = [&](const std::string& name, size_t field, std::vector<uint8_t>& bytes) {
        return Utf8ToField(name, field, text, bytes);
    };
    switch (edit.form->op) {
        case Op::kDeleteSatellite:
            return sonvik::DeleteSatellite(db, n[0]);
        case Op::kDeleteTransponder:
            return sonvik::DeleteTransponder(db, n[0]);
        case Op::kDeleteProgram:
            return sonvik::DeleteProgram(db, n[0]);
        case Op::kDeletePrograms:
            if (Status status = CheckProgramsInUse(db, edit.list); !status.ok()) return status;
            return sonvik::DeletePrograms(db, edit.list);
        case Op::kDeleteGroup:
            return sonvik::DeleteGroup(db, n[0]);
        case Op::kRemoveFromGroup:
            return sonvik::RemoveProgramFromGroup(db, n[0], n[1], false);
        case Op::kRemoveProgramsFromGroup:
            return sonvik::RemoveProgramsFromGroup(db, n[0], edit.list);
        case Op::kAddSatellite:
        case Op::kAddGroup: {
            const bool satellite = edit.form->op == Op::kAddSatellite;
            std::vector<uint8_t> name;
            // The model's own name length, so the save never cuts a character in two.
            const size_t field = satellite ? std::min<size_t>(sonvik::kSatelliteNameLength,
                                                              db.capacity.satelliteNameLength)
                                           : sonvik::kGroupNameLength;
            if (Status status = encode(edit.texts[0], field, name); !status.ok()) return status;
            return satellite ? sonvik::AddSatellite(db, name, text.codePage)
                             : sonvik::AddGroup(db, name);
        }
        case Op::kAddTransponder:
            return sonvik::StoreTransponder(db, n[1], n[2], n[3], n[0], -1);
        case Op::kUpdateTransponder:
            return sonvik::StoreTransponder(db, n[1], n[2], n[3], 0, n[0]);
        case Op::kAddProgram: {
            sonvik::NewProgram program;  // the dialog's defaults
            program.transponder = n[0];
            program.serviceType = n[1];
            if (Status status = encode(edit.texts[0], sonvik::kProgramNameLength, program.name);
                !status.ok()) {
                return status;
            }
            return sonvik::AddProgram(db, program);
        }
        case Op::kSetSatellite: {
            // The index is checked before SatelliteField builds the change.
            if (Status status = sonvik::CheckInUse(db, sonvik::Table::kSatellites, n[0]);
                !status.ok()) {
                return status;
            }
            sonvik::SatelliteInfo info;
            if (Status status = SatelliteField(db, edit.texts[0], edit.texts[1], text, info);
                !status.ok()) {
                return status;
            }
            return sonvik::ApplySatelliteInfo(db, n[0], info, text.codePage);
        }
        case Op::kSetProgram: {
            if (Status status = sonvik::CheckInUse(db, sonvik::Table::kPrograms, n[0]);
                !status.ok()) {
                return status;
            }
            sonvik::ProgramInfo info;
            if (Status status = ProgramField(edit.texts[0], edit.texts[1], text, info);
                !status.ok()) {
                return status;
            }
            return sonvik::ApplyProgramInfo(db, n[0], info);
        }
        case Op::kReplaceInNames: {
            // Safe to dereference, because CheckField refused any unknown SCOPE.
            const NameScope& scope = *FindNameScope(edit.texts[0]);
            // What a name means is the code page's reading of it, as in the editor.
            sonvik::text::NameReplacer replacer;
            if (Status status = replacer.Load(db, text.codePage); !status.ok()) return status;
            std::vector<sonvik::NameChange> changes;
            // FIND, REPLACE, match case on, and the scope's three flags; Plan gathers the changes
            // and refuses before anything is stored.
            if (Status status = replacer.Plan({edit.texts[1], edit.texts[2], true, scope.programs,
                                               scope.satellites, scope.groups},
                                              changes);
                !status.ok()) {
                return status;
            }
            return sonvik::StoreNames(db, changes, text.codePage);
        }
        case Op::kFromCsv: {
            // Read when the operation runs, as the editor's Import CSV reads it.
            std::string csv;
            // Capped at kCsvLimit (64 << 20 bytes, 64 MiB).
            if (Status status = ReadTextFile(edit.texts[0], kCsvLimit, csv); !status.ok()) {
                return status;
            }
            sonvik::ProgramTableEdit table;
            // The CSV is read against the database as earlier operations have left it.
            if (Status status = sonvik::csv::ReadProgramsCsv(db, text.encoding, csv, table);
                !status.ok()) {
                return status;
            }
            return sonvik::ApplyProgramTable(db, table);
        }
        case Op::kSetPrograms: {
            std::vector<int> programs;
            // Checked against the program count at this step, which earlier operations may have
            // changed.
            if (Status status = ExpandRanges(db, edit.ranges, programs); !status.ok()) {
                return status;
            }
            sonvik::ProgramInfo info;
            if (Status status = ProgramField(edit.texts[0], edit.texts[1], text, info);
                !status.ok()) {
                return status;
            }
            return sonvik::ApplyProgramsInfo(db, programs, info);
        }
        case Op::kRenameGroup: {
            // Renaming, like both copies below, applies only to a favourite group; moves and sorts
            // take any list.
            if (Status status = CheckFavoriteSlot(db, n[0]); !status.ok()) return status;
            std::vector<uint8_t> name;
            if (Status status = encode(edit.texts[0], sonvik::kGroupNameLength, name);
                !status.ok()) {
                return status;
            }
            return sonvik::RenameGroup(db, n[0], name);
        }
        case Op::kCopyToGroup:
            if (Status status = CheckFavoriteSlot(db, n[0]); !status.ok()) return status;
            return sonvik::CopyToGroup(db, n[0], n[1]);
        case Op::kCopyProgramsToGroup:
            if (Status status = CheckFavoriteSlot(db, n[0]); !status.ok()) return status;
            if (Status status = CheckProgramsInUse(db, edit.list); !status.ok()) return status;
            return sonvik::CopyProgramsToGroup(db, n[0], edit.list);
        case Op::kMoveInGroup:
            return sonvik::MoveGroupEntry(db, n[0], n[1], n[2]);
        case Op::kMoveEntries:
            // ROWS goes to `list`, so n[1] is POSITION here and DELTA for --move-entries-by.
            return sonvik::MoveEntriesTo(db, n[0], edit.list, n[1]);
        case Op::kMoveEntriesBy:
            return sonvik::MoveEntriesBy(db, n[0], edit.list, n[1]);
        case Op::kSortGroup: {
            const sonvik::SortBy by = FindSortKey(edit.texts[0])->by;
            // Empty unless sorting by name, in which case it holds one key per program.
            std::vector<std::u32string> names;
            // What a name means is the code page's reading of it, as in the
            // editor; --encoding only says how arguments map to bytes.
            if (by == sonvik::SortBy::kName) {
                if (Status status = sonvik::text::ProgramNameKeys(db, text.codePage.name(), names);
                    !status.ok()) {
                    return status;
                }
            }
            return sonvik::SortGroup(db, n[0], by, names);
        }
        case Op::kDeleteDuplicates:
            // Every duplicate of each set is deleted except the lowest.
            return sonvik::DeletePrograms(db,
                                          sonvik::DuplicatesToDelete(sonvik::FindDuplicates(db)));
        case Op::kApplyOrder: {
            // Read when the operation runs, as the editor's Open reads a file,
            // its names in the same code page.
            sonvik::DocumentCore reference;
            // The reference is read with the same code page as IN.
            reference.setCodePage(text.codePage);
            if (Status status = LoadFile(edit.texts[0], reference); !status.ok()) return status;
            const sonvik::OrderResult result =
                sonvik::ApplyReferenceOrder(db, reference.database());
            // Collected here and printed only after OUT has been written.
            notes.push_back(sonvik::OrderResultText(result));
            return Status::Ok();
        }
    }
    // Reached only for an Op value without a case above.
    return Status::Error(StatusCode::kInvalidArgument, "unknown operation");
}

// Steps in order: parse, resolve the text options, load IN, apply each edit, build the image,
// write OUT, then print the notes.
int RunEdit(const Command& self, std::span<const std::string> argv) {
    Args args;
    std::vector<Edit> edits;
    if (std::optional<int> stop = ParseEditArgs(self, argv, args, edits)) return *stop;
    TextOptions text;
    if (Status status = ResolveTextOptions(args, text); !status.ok()) {
        return UsageError(self, status.message());
    }

    sonvik::DocumentCore document;
    // Set before LoadFile so that the names are read in that code page.
    document.setCodePage(text.codePage);
    if (Status status = LoadFile(args.positional[0], document); !status.ok()) {
        return Fail(status.message());
    }
    std::vector<std::string> notes;
    for (const Edit& edit : edits) {
        // Each edit is a separate Apply, labelled with its written form.
        const Status status = document.Apply(
            edit.text, [&](ChannelDatabase& db) { return Run(db, edit, text, notes); });
        if (!status.ok()) {
            std::string why = status.message();
            // A trailing period is dropped so the suffix reads on: "No such program." becomes "No
            // such program; nothing was written".
            if (!why.empty() && why.back() == '.') why.pop_back();
            // Returns at the first refusal, before the image is built, so OUT is never written.
            return Fail(edit.text + ": " + why + "; nothing was written");
        }
    }
    std::vector<uint8_t> image;
    if (Status status = document.BuildFileImage(image); !status.ok()) {
        return Fail(status.message());
    }
    if (Status status = WriteOutputFile(args.positional[1], image); !status.ok()) {
        return Fail(status.message());
    }
    // Notes go to stderr only after the write has succeeded.
    for (const std::string& note : notes) std::cerr << note << '\n';
    return kExitOk;
}

}  // namespace

// The command's name, usage line, help text and runner.
extern const Command kEditCommand = {
    "edit", "[--codepage NAME] [--encoding NAME] IN OUT OPERATION...",
    "Opens IN, applies the operations with the editor's cascades and saves OUT as its Save does "
    "(OUT may be IN); a refused operation writes nothing.",
    RunEdit};

}  // namespace irdtool
