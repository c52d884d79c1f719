// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include "export/CsvImport.h"

#include <csv.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "database/fields/FieldControls.h"
#include "export/ProgramColumns.h"
#include "text/Encoding.h"
#include "text/NameReplace.h"

namespace sonvik::csv {
namespace {

// A refusal message lists at most this many problems and then counts the rest.
constexpr size_t kShownProblems = 10;
// Marks in `columnAt_` a column the header does not name.
constexpr int kAbsent = -1;

// One row of the file: its cells and the physical line it begins on.
struct Row {
    // The 1-based physical line the row's first cell is on; a blank line before it does not count
    // as its start.
    int line = 0;
    std::vector<std::string> cells;
};

// libcsv fed one physical line at a time, so each row knows where it began.
class RowReader {
public:
    // CSV_STRICT makes csv_parse stop at malformed quoting, and CSV_STRICT_FINI makes csv_fini
    // fail on a quote left open at the end.
    RowReader() {
        csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
        // Cells are compared exactly: no blank is trimmed.
        csv_set_space_func(&parser_, [](unsigned char) { return 0; });
    }
    ~RowReader() { csv_free(&parser_); }
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // False at broken quoting; `problems` then says where.
    bool Read(std::string_view text, std::vector<Row>& rows, std::vector<RowProblem>& problems) {
        // The static callbacks reach this reader through the `this` handed to csv_parse; `rows_`
        // is where they append.
        rows_ = &rows;
        int line = 1;
        while (!text.empty()) {
            // Each chunk is one physical line with its '\n', except a last line that has none.
            // libcsv keeps its quote state between calls, so a quoted cell may run over several
            // chunks.
            const size_t end = text.find('\n');
            const std::string_view chunk =
                text.substr(0, end == std::string_view::npos ? end : end + 1);
            // Begin uses `line_` to date a row that starts inside this chunk after a lone carriage
            // return.
            line_ = line;
            // A line holding only its end is skipped, as libcsv skips it.
            if (pending_ && chunk.find_first_not_of("\r\n") != std::string_view::npos) {
                start_ = line;
                pending_ = false;
            }
            // csv_parse returns how many bytes it took; fewer than the chunk means strict mode
            // stopped at bad quoting.
            if (csv_parse(&parser_, chunk.data(), chunk.size(), Field, EndRow, this) !=
                chunk.size()) {
                // If no row has started yet, the fault is on this line; otherwise it belongs to
                // the row that began on `start_`.
                problems.push_back({pending_ ? line : start_, Translate(kBrokenQuoting)});
                Drop();
                return false;
            }
            text.remove_prefix(chunk.size());
            ++line;
        }
        // csv_fini flushes a last row that has no line end; non-zero means a quote was never
        // closed.
        if (csv_fini(&parser_, Field, EndRow, this) != 0) {
            problems.push_back(
                {start_, Translate(QT_TRANSLATE_NOOP("sonvik", "a quoted cell is never closed"))});
            Drop();
            return false;
        }
        return true;
    }

private:
    static constexpr char kBrokenQuoting[] = QT_TRANSLATE_NOOP(
        "sonvik",
        "the quoting is broken: a cell holding a quote must be quoted as a whole, its quotes "
        "doubled");

    // The row the broken quoting is in says nothing more.
    void Drop() {
        // Only the row still taking cells is removed. Rows that ended before the fault stay in
        // `rows_` for the caller.
        if (open_) rows_->pop_back();
        open_ = false;
    }
    // Called for every cell and every row end. It opens a new row in `rows_` only when none is
    // open.
    void Begin() {
        // A second row on one line (a lone carriage return ended the first).
        if (pending_) {
            start_ = line_;
            pending_ = false;
        }
        if (!open_) {
            // The row is dated by `start_`, which Read or the check above set.
            rows_->push_back({start_, {}});
            open_ = true;
        }
    }
    static void Field(void* data, size_t length, void* self) {
        auto* reader = static_cast<RowReader*>(self);
        reader->Begin();
        // The cell's bytes are copied, because libcsv reuses its buffer.
        reader->rows_->back().cells.emplace_back(static_cast<const char*>(data), length);
    }
    static void EndRow(int, void* self) {
        auto* reader = static_cast<RowReader*>(self);
        // Begin first, so a row end that follows no cell still yields a row.
        reader->Begin();
        reader->open_ = false;
        // The next cell opens a new row, dated by Read or by Begin.
        reader->pending_ = true;
    }

    csv_parser parser_{};
    std::vector<Row>* rows_ = nullptr;
    int line_ = 1;
    int start_ = 1;
    bool pending_ = true;  // the next cell begins a row
    // True while the last row in `rows_` still takes cells.
    bool open_ = false;
};

// ASCII digits only, at most `largest`.
std::optional<int> Number(std::string_view cell, int largest) {
    // At most nine digits, so the value fits in an int without an overflow check. "0012" gives 12,
    // "65536" with `largest` 0xFFFF gives nothing, and signs or blanks are refused.
    if (cell.empty() || cell.size() > 9 ||
        cell.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int value = 0;
    // After the digit check from_chars cannot fail, so its result is not read.
    std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (value > largest) return std::nullopt;
    return value;
}

// A cell as a refusal quotes it: control characters written out, so the
// refusal keeps one problem to a line.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The reading of the rows against the database, problem by problem.
class Importer {
public:
    Importer(const ChannelDatabase& db, text::Decoder& decoder, text::Encoder& encoder)
        : db_(db), cells_(db, decoder), encoder_(encoder) {
        // Maps each favourite group's decoded name to its slot, from FirstFavoriteSlot up to the
        // groups in use, for the favorites column.
        for (int slot = FirstFavoriteSlot(db); slot < InUse(db.groupCount, db.groups); ++slot) {
            std::string name;
            (void)decoder.Decode(
                FieldText(db.groups[static_cast<size_t>(slot)].name, kGroupNameLength), name);
            favoriteSlots_.emplace(name, slot);  // the first of a name stays
        }
    }

    // Which column each header cell is; false when the header is refused.
    bool Header(const Row& header, std::vector<RowProblem>& problems) {
        // Reset for each header, so every column starts absent.
        columnAt_.fill(kAbsent);
        // Unknown and repeated names are recorded and the loop goes on, so one refusal lists every
        // header problem.
        for (size_t i = 0; i < header.cells.size(); ++i) {
            const std::string& name = header.cells[i];
            const auto found = std::find(kProgramColumns.begin(), kProgramColumns.end(), name);
            if (found == kProgramColumns.end()) {
                std::string known;
                for (std::string_view column : kProgramColumns) {
                    known += (known.empty() ? "" : ", ") + std::string(column);
                }
                problems.push_back(
                    {header.line,
                     TranslateFormat(QT_TRANSLATE_NOOP("sonvik",
                                                       "unknown column %1 (the columns "
                                                       "are %2)"),
                                     {Quoted(name), known})});
                continue;
            }
            // `columnAt_` is indexed by column and holds the cell position that column has in each
            // row.
            int& at = columnAt_[static_cast<size_t>(found - kProgramColumns.begin())];
            if (at != kAbsent) {
                problems.push_back(
                    {header.line,
                     TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "the column %1 is named twice"),
                                     {Quoted(name)})});
                continue;
            }
            at = static_cast<int>(i);
            // Rows runs only after an accepted header, where every cell is a known column named
            // once, so `order_[i]` is the column of cell i.
            order_.push_back(static_cast<ProgramColumn>(found - kProgramColumns.begin()));
        }
        if (At(ProgramColumn::kIndex) == kAbsent) {
            problems.push_back({header.line, Translate(QT_TRANSLATE_NOOP(
                                                 "sonvik", "the column \"index\" is missing"))});
        }
        // Every data row must have exactly this many cells.
        columns_ = header.cells.size();
        // `problems` may already hold a reading problem. The header is then refused even if it is
        // sound, and the import stops here.
        return problems.empty();
    }

    void Rows(const std::vector<Row>& rows, ProgramTableEdit& edit,
              std::vector<RowProblem>& problems) {
        // Each flag stays true only while every row's position cell equals the exported text; a
        // list is marked changed only when some cell differs.
        bool tvSame = true;
        bool radioSame = true;
        // The line of the row already seen for each program, so a repeat is caught; 0 means none,
        // since lines start at 1.
        std::vector<int> lineOf(static_cast<size_t>(cells_.programCount()), 0);
        // From 1: row 0 is the header.
        for (size_t r = 1; r < rows.size(); ++r) {
            const Row& row = rows[r];
            problems_ = &problems;
            line_ = row.line;
            // A row of the wrong width gets this one problem and no cell checks.
            if (row.cells.size() != columns_) {
                Problem(TranslateFormat(
                    QT_TRANSLATE_NOOP("sonvik", "the row has %1 cells; the header has %2"),
                    {std::to_string(row.cells.size()), std::to_string(columns_)}));
                continue;
            }
            ProgramRowEdit change;
            change.line = row.line;
            const std::string& indexCell =
                row.cells[static_cast<size_t>(At(ProgramColumn::kIndex))];
            const std::optional<int> index = Number(indexCell, 0xFFFF);
            if (!index) {
                Problem(TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "the index %1 is not a number"),
                                        {Quoted(indexCell)}));
                continue;
            }
            // Only after CheckInUse accepts the index is `lineOf` indexed with it.
            if (Status inUse = CheckInUse(db_, Table::kPrograms, *index); !inUse.ok()) {
                Problem(inUse.message());
                continue;
            }
            int& seen = lineOf[static_cast<size_t>(*index)];
            if (seen != 0) {
                Problem(TranslateFormat(
                    QT_TRANSLATE_NOOP("sonvik", "program %1 has a row on line %2 already"),
                    {std::to_string(*index), std::to_string(seen)}));
                continue;
            }
            seen = row.line;
            change.program = *index;
            // Left to right, as the file has them.
            for (size_t i = 0; i < columns_; ++i) {
                const ProgramColumn column = order_[i];
                if (column == ProgramColumn::kIndex) continue;
                const std::string& cell = row.cells[i];
                // `same` compares the cell with what the export writes for this program; most
                // takers then leave the field alone.
                const bool same = cell == cells_.Cell(change.program, column);
                // The position flags are fed here, because Position does not look at `same`.
                if (column == ProgramColumn::kTvPosition) tvSame &= same;
                if (column == ProgramColumn::kRadioPosition) radioSame &= same;
                Take(column, cell, same, change);
            }
            edit.rows.push_back(std::move(change));
        }
        // Each list is marked for change only when its column is in the header and some row
        // differs from the export.
        edit.tvList = At(ProgramColumn::kTvPosition) != kAbsent && !tvSame;
        edit.radioList = At(ProgramColumn::kRadioPosition) != kAbsent && !radioSame;
    }

private:
    int At(ProgramColumn column) const { return columnAt_[static_cast<size_t>(column)]; }
    void Problem(std::string message) { problems_->push_back({line_, std::move(message)}); }

    void NumberProblem(ProgramColumn column, const std::string& cell, int low, int high) {
        Problem(TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "%1 %2 must be a number from %3 to %4"),
                                {std::string(kProgramColumns[static_cast<size_t>(column)]),
                                 Quoted(cell), std::to_string(low), std::to_string(high)}));
    }

    // A number cell: empty or as exported keeps the field.
    template <typename T>
    void Take(ProgramColumn column, const std::string& cell, bool same, int high,
              std::optional<T>& field) {
        // An empty or unchanged cell leaves the optional unset, so the stored value stays.
        // Otherwise the bound is the field's largest stored value.
        if (cell.empty() || same) return;
        if (const std::optional<int> value = Number(cell, high)) {
            field = static_cast<T>(*value);
        } else {
            NumberProblem(column, cell, 0, high);
        }
    }

    // Applies every row's cell, same or not.
    void Position(ProgramColumn column, const std::string& cell, int& position) {
        // The position stays as ProgramRowEdit has it.
        if (cell.empty()) return;  // not in the list
        const std::optional<int> value = Number(cell, 0xFFFF);
        // Positions are 1-based, so 0 is refused along with non-numbers.
        if (!value || *value == 0) {
            Problem(TranslateFormat(
                QT_TRANSLATE_NOOP("sonvik", "%1 %2 must be empty or a number from 1 to 65535"),
                {std::string(kProgramColumns[static_cast<size_t>(column)]), Quoted(cell)}));
            return;
        }
        position = *value;
    }

    void Name(const std::string& cell, bool same, ProgramRowEdit& change) {
        if (cell.empty() || same) return;
        // Control characters are checked before encoding, so such a name gets this message and not
        // an encoding one.
        if (text::HasControlCharacter(text::CodePoints(cell))) {
            Problem(TranslateFormat(
                QT_TRANSLATE_NOOP("sonvik", "the name %1 holds a control character"),
                {Quoted(cell)}));
            return;
        }
        std::vector<uint8_t> bytes;
        if (!encoder_.Encode(cell, bytes).ok()) {
            Problem(TranslateFormat(
                QT_TRANSLATE_NOOP("sonvik", "the name %1 cannot be written in the code page"),
                {Quoted(cell)}));
            return;
        }
        // The limit counts encoded bytes, not characters, so a name of few characters can still be
        // too long in a code page that uses several bytes per character.
        if (bytes.size() > kProgramNameLength) {
            Problem(TranslateFormat(
                QT_TRANSLATE_NOOP("sonvik",
                                  "the name %1 takes %2 bytes; a program name "
                                  "holds at most %3"),
                {Quoted(cell), std::to_string(bytes.size()), std::to_string(kProgramNameLength)}));
            return;
        }
        change.name = std::move(bytes);
    }

    void Favorites(const std::string& cell, bool same, ProgramRowEdit& change) {
        // An empty cell that differs from the export does not return here: the loop below is
        // skipped and the program gets an empty list of groups.
        if (same) return;
        std::vector<int> slots;
        size_t from = 0;
        while (!cell.empty()) {
            const size_t end = cell.find(';', from);
            // For the last name `end` is npos, so the length wraps past the end and substr takes
            // the rest of the cell.
            const std::string name = cell.substr(from, end - from);
            const auto found = favoriteSlots_.find(name);
            // Names are matched exactly. The first unknown name stops the cell, and
            // `change.favorites` stays unset.
            if (found == favoriteSlots_.end()) {
                Problem(TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "%1 is no favourite group"),
                                        {Quoted(name)}));
                return;
            }
            // A group named twice, as in "News;News", gives one slot.
            if (std::find(slots.begin(), slots.end(), found->second) == slots.end()) {
                slots.push_back(found->second);
            }
            if (end == std::string::npos) break;
            from = end + 1;
        }
        change.favorites = std::move(slots);
    }

    void Take(ProgramColumn column, const std::string& cell, bool same, ProgramRowEdit& change) {
        switch (column) {
            case ProgramColumn::kName:
                return Name(cell, same, change);
            case ProgramColumn::kType:
            case ProgramColumn::kSatellite:
            case ProgramColumn::kFrequency:
            case ProgramColumn::kPolarization:
            case ProgramColumn::kSymbolRate:
                // The type and transponder columns can only be left empty or as exported; any
                // other value is a problem.
                if (!cell.empty() && !same) {
                    Problem(TranslateFormat(
                        QT_TRANSLATE_NOOP("sonvik", "%1 cannot be changed by a CSV import"),
                        {std::string(kProgramColumns[static_cast<size_t>(column)])}));
                }
                return;
            case ProgramColumn::kServiceId:
            case ProgramColumn::kVideoPid:
            case ProgramColumn::kAudioPid:
            case ProgramColumn::kPcrPid:
            case ProgramColumn::kPmtPid:
            case ProgramColumn::kTeletextPid:
            case ProgramColumn::kCas:
            case ProgramColumn::kLock: {
                // StoredFieldIndex picks this column's entry in kProgramFields. LargestStored
                // gives the most that field can hold, so each column's bound follows its field.
                const auto f = static_cast<size_t>(StoredFieldIndex(column));
                const auto high =
                    static_cast<int>(fields::LargestStored(fields::kProgramFields[f]));
                return Take(column, cell, same, high, change.numbers[f]);
            }
            case ProgramColumn::kTvPosition:
                return Position(column, cell, change.tvPosition);
            case ProgramColumn::kRadioPosition:
                return Position(column, cell, change.radioPosition);
            case ProgramColumn::kFavorites:
                return Favorites(cell, same, change);
            case ProgramColumn::kIndex:
                // The index column was read in Rows.
                return;
        }
    }

    const ChannelDatabase& db_;
    // The export's texts for every program, which the cells are compared with.
    const ProgramCells cells_;
    text::Encoder& encoder_;
    std::map<std::string, int> favoriteSlots_;
    std::array<int, kProgramColumns.size()> columnAt_{};
    std::vector<ProgramColumn> order_;  // the header's columns, left to right
    size_t columns_ = 0;
    std::vector<RowProblem>* problems_ = nullptr;
    int line_ = 0;
};

Status Refusal(std::vector<RowProblem> problems) {
    // A stable sort, so problems on one line keep the order they were found in.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const RowProblem& a, const RowProblem& b) { return a.line < b.line; });
    std::string message = TranslatePlural(
        QT_TRANSLATE_N_NOOP("sonvik",
                            "Import CSV refused: nothing was changed. The file has these problems "
                            "(%n):"),
        static_cast<int>(problems.size()));
    // With 14 problems the first ten are listed, then "and 4 more."
    for (size_t i = 0; i < problems.size() && i < kShownProblems; ++i) {
        message += '\n';
        message += TranslateFormat(QT_TRANSLATE_NOOP("sonvik", "line %1: %2"),
                                   {std::to_string(problems[i].line), problems[i].message});
    }
    if (problems.size() > kShownProblems) {
        message += '\n';
        message += TranslatePlural(QT_TRANSLATE_N_NOOP("sonvik", "and %n more."),
                                   static_cast<int>(problems.size() - kShownProblems));
    }
    return Status::Error(StatusCode::kRefused, std::move(message));
}

}  // namespace

Status ReadProgramsCsv(const ChannelDatabase& db, std::string_view encoding, std::string_view csv,
                       ProgramTableEdit& edit) {
    // Reset, so `edit` is empty on every return except success.
    edit = {};
    text::Decoder decoder(encoding);
    text::Encoder encoder(encoding);
    // Both directions are needed: decoding for group names and export texts, encoding for new
    // names.
    if (!decoder.ok() || !encoder.ok()) return text::CheckEncoding(encoding);
    // A UTF-8 byte-order mark, which is skipped.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (csv.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        csv.remove_prefix(kByteOrderMark.size());
    }

    std::vector<Row> rows;
    std::vector<RowProblem> problems;
    RowReader reader;
    // A failed read still leaves its complete rows. Header then returns false, so the refusal
    // holds the reading problem and any header problems.
    const bool read = reader.Read(csv, rows, problems);
    // An empty file, a file of blank lines, or bad quoting in the first row leaves no rows.
    if (rows.empty()) {
        if (problems.empty()) {
            problems.push_back(
                {1, Translate(QT_TRANSLATE_NOOP("sonvik", "the file has no header row"))});
        }
        return Refusal(std::move(problems));
    }
    Importer importer(db, decoder, encoder);
    if (!importer.Header(rows.front(), problems)) return Refusal(std::move(problems));
    importer.Rows(rows, edit, problems);
    // What the database refuses (a list or a group full) once the rows read right.
    if (read && problems.empty()) problems = CheckProgramTable(db, edit);
    if (!problems.empty()) {
        // Rows may already have filled `edit`, so it is cleared again before the refusal.
        edit = {};
        return Refusal(std::move(problems));
    }
    return Status::Ok();
}

}  // namespace sonvik::csv
