// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

#include "text/TextCodec.h"
#include "ui/logic/Controls.h"

namespace sonvik {

// What both pages use besides their own controls.
struct PageServices {
    IPageHost* host = nullptr;
    IMessageService* messages = nullptr;
    IDialogService* dialogs = nullptr;
    const TextCodec* codec = nullptr;
};

}  // namespace sonvik
