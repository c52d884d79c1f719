// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// Everything the Qt pages need besides the document, for a host that can
// show a status-bar text.
#include <functional>
#include <string>

#include "ui/qt/EntryDialogs.h"
#include "ui/logic/PageServices.h"
#include "text/CodePageTextCodec.h"
#include "ui/qt/QtControls.h"

namespace sonvik {

class CallbackPageHost : public IPageHost {
public:
    explicit CallbackPageHost(std::function<void(const std::string&)> setStatusText)
        : setStatusText_(std::move(setStatusText)) {}
    void SetStatusText(const std::string& text) override {
        if (setStatusText_) setStatusText_(text);
    }

private:
    std::function<void(const std::string&)> setStatusText_;
};

class QtPageServices {
public:
    // `codePage` is followed, not copied: a change reaches the pages at once.
    QtPageServices(QWidget* dialogParent, IPageHost& host, const CodePage& codePage)
        : messages_(dialogParent),
          dialogs_(dialogParent, messages_),
          codec_(&codePage),
          host_(host) {}
    QtPageServices(const QtPageServices&) = delete;
    QtPageServices& operator=(const QtPageServices&) = delete;

    PageServices services() { return {&host_, &messages_, &dialogs_, &codec_}; }

private:
    QtMessageService messages_;
    QtDialogService dialogs_;
    CodePageTextCodec codec_;
    IPageHost& host_;
};

}  // namespace sonvik
