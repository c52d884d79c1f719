#pragma once

#include "ui/widgets/TextCodec.h"
#include "ui/widgets/Widgets.h"

namespace sonvik {

// What both pages use besides their own controls.
struct PageServices {
    IPageHost* host = nullptr;
    IMessageService* messages = nullptr;
    IDialogService* dialogs = nullptr;
    const TextCodec* codec = nullptr;
};

}  // namespace sonvik
