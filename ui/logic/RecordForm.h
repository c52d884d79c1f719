// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// The controls of a page that show one record, each bound to the field of the
// record's table it shows. The form keeps the page's editable copy of the
// values: it shows a record, takes the controls over in the table's order
// (the first rejected field and the ones after it keep their values), and
// hands the values to the core to store.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "database/fields/FieldControls.h"
#include "ui/logic/Controls.h"
#include "ui/logic/FieldExchange.h"

namespace sonvik {

// One control and the field it shows, by the field's control name.
struct FormControl {
    FormControl(std::string_view f, ICheckBox* box) : field(f), check(box) {}
    FormControl(std::string_view f, IComboBox* box) : field(f), combo(box) {}
    FormControl(std::string_view f, IEditField* box) : field(f), edit(box) {}
    std::string_view field;
    ICheckBox* check = nullptr;
    IComboBox* combo = nullptr;
    IEditField* edit = nullptr;
};

template <const auto& Table>
class RecordForm {
public:
    using Record = typename std::remove_cvref_t<decltype(Table)>::value_type::Record;

    // REQUIRES: every field of the table with a control is bound, to a
    // control of its kind; anything else stops the program at once.
    explicit RecordForm(std::initializer_list<FormControl> controls) {
        for (const FormControl& control : controls) Bind(control);
        for (size_t i : kOrder) {
            if (!controls_[i].check && !controls_[i].combo && !controls_[i].edit) {
                Fail("no control for", Table[i].controlName());
            }
        }
        Reset();
    }

    // The values a form starts with: unchecked, no item, 0, no name.
    void Reset() {
        for (size_t i : kOrder) {
            values_[i] = Table[i].control.shows == fields::Shows::kDropDown ? -1 : 0;
        }
        name_.clear();
    }

    // The values of `record`; its name as the page shows it.
    void Read(const Record& record, std::string name) {
        for (size_t i : kOrder) {
            if (Table[i].control.shows != fields::Shows::kName) {
                values_[i] = fields::ShownValue(Table[i], record);
            }
        }
        name_ = std::move(name);
    }

    // Puts the values into the controls.
    void Show() const {
        for (size_t i : kOrder) {
            const Bound& c = controls_[i];
            if (c.check) c.check->SetChecked(values_[i] != 0);
            if (c.combo) c.combo->SetCurrentIndex(static_cast<int>(values_[i]));
            if (c.edit) {
                c.edit->SetText(Table[i].control.shows == fields::Shows::kName
                                    ? name_
                                    : std::to_string(values_[i]));
            }
        }
    }

    // Reads the controls in the table's take-over order; a number that is
    // not one, or is out of its range, is rejected.
    void TakeOver(FieldExchange& exchange) {
        for (size_t i : kOrder) {
            const Bound& c = controls_[i];
            if (c.check) {
                bool checked = values_[i] != 0;
                exchange.Check(*c.check, checked);
                values_[i] = checked ? 1 : 0;
            } else if (c.combo) {
                int item = static_cast<int>(values_[i]);
                exchange.Combo(*c.combo, item);
                values_[i] = item;
            } else if (Table[i].control.shows == fields::Shows::kName) {
                exchange.Text(*c.edit, name_);
            } else {
                auto number = static_cast<uint16_t>(values_[i]);
                exchange.Unsigned16(*c.edit, number);
                values_[i] = number;
            }
        }
    }

    // The values the core stores, every control's; the name is the caller's
    // to convert into code-page bytes.
    fields::ControlValues<Table> Values() const {
        fields::ControlValues<Table> values;
        for (size_t i : kOrder) {
            const fields::Control& c = Table[i].control;
            if (c.shows != fields::Shows::kName && !c.readOnly) values.values[i] = values_[i];
        }
        return values;
    }

    // The name as shown and taken over.
    const std::string& name() const { return name_; }

private:
    static constexpr auto kOrder = fields::TakeOverOrder<Table>();
    static_assert([] {
        // The page's number fields take 0 to 65535.
        for (size_t i : kOrder) {
            if (Table[i].control.shows == fields::Shows::kNumber &&
                fields::LargestShown(Table[i]) != 0xFFFF)
                return false;
        }
        return true;
    }());

    struct Bound {
        ICheckBox* check = nullptr;
        IComboBox* combo = nullptr;
        IEditField* edit = nullptr;
    };

    [[noreturn]] static void Fail(const char* what, std::string_view field) {
        std::fprintf(stderr, "RecordForm: %s '%.*s'\n", what, static_cast<int>(field.size()),
                     field.data());
        std::abort();
    }

    void Bind(const FormControl& control) {
        for (size_t i : kOrder) {
            if (Table[i].controlName() != control.field) continue;
            const fields::Shows shows = Table[i].control.shows;
            const bool fits = shows == fields::Shows::kCheckBox   ? control.check != nullptr
                              : shows == fields::Shows::kDropDown ? control.combo != nullptr
                                                                  : control.edit != nullptr;
            if (!fits) Fail("a control of another kind for", control.field);
            controls_[i] = {control.check, control.combo, control.edit};
            return;
        }
        Fail("no field shown as", control.field);
    }

    std::array<Bound, Table.size()> controls_{};
    std::array<int64_t, Table.size()> values_{};
    std::string name_;
};

}  // namespace sonvik
