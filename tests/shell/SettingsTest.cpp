// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <memory>

#include <cstdint>
#include <vector>

#include "shell/SettingsDialog.h"
#include "shell/ShellDialogs.h"

#include "shell/Document.h"
#include "shell/ShellSettings.h"
#include "shell/Document.h"
#include "tests/shell/ShellFixture.h"

namespace sonvik::testing {
namespace {

using SettingsTest = ShellTest;

// 부 in CP949: the code page quotes it as text in a message (a refused name).
const std::vector<uint8_t> kBu = {0xBA, 0xCE};

// Tests ShellSettings defaults, storing and loading, the fallback for a stored code page that is
// unknown, and SettingsDialog's refusal of one. Ports default to /dev/ttyS<i>, and a port set to
// blank text falls back to that default. Port device names are trimmed, for example " /dev/ttyUSB0
// " loads back as "/dev/ttyUSB0". Code page names are matched regardless of case and kept in upper
// case, so "cp936" is stored as CP936, while an unknown name is refused and the earlier choice
// stays. Port index 1 is stored under the key "Platform/COM2". The dialog shows "Unknown code
// page" for a bad name, stays unaccepted and takes none of its fields over, not even a valid port.
// A converter name that is not in the combo box's list, such as EUC-JP, is still accepted.
TEST_F(SettingsTest, DefaultsAndStoredChoicesUnderTheirOwnGroup) {
    ShellSettings defaults;
    defaults.Load();
    for (int i = 0; i < ShellSettings::kPortCount; ++i) {
        EXPECT_EQ(defaults.portDevice(i), QStringLiteral("/dev/ttyS%1").arg(i));
    }
    EXPECT_EQ(defaults.codePageName(), "CP949");
    EXPECT_EQ(defaults.codePage().Read(kBu), "부");

    ShellSettings chosen;
    chosen.setPortDevice(1, " /dev/ttyUSB0 ");
    chosen.setPortDevice(2, "");  // empty falls back to the default
    EXPECT_TRUE(chosen.setCodePageName("cp936"));
    EXPECT_FALSE(chosen.setCodePageName("KLINGON"));
    EXPECT_EQ(chosen.codePage().name(), "CP936");
    chosen.Store();

    ShellSettings loaded;
    loaded.Load();
    EXPECT_EQ(loaded.portDevice(1), "/dev/ttyUSB0");
    EXPECT_EQ(loaded.portDevice(2), "/dev/ttyS2");
    EXPECT_EQ(loaded.codePageName(), "CP936");
    EXPECT_EQ(loaded.codePage().name(), "CP936");

    // Where Linux keeps settings: sonvik2.conf in the folder of its name.
    QSettings raw(Path("config/sonvik2/sonvik2.conf"), QSettings::IniFormat);
    EXPECT_EQ(raw.value("Platform/COM2").toString(), "/dev/ttyUSB0");
    EXPECT_EQ(raw.value("Platform/CodePage").toString(), "CP936");
}

TEST_F(SettingsTest, UnknownStoredCodePageFallsBackAndTheDocumentGetsIt) {
    {
        std::unique_ptr<QSettings> raw(NewAppSettings());
        raw->setValue("Platform/CodePage", "NOPE");
    }
    ASSERT_TRUE(Start());
    EXPECT_EQ(app_->settings().codePageName(), "CP949");
    EXPECT_EQ(doc().core().codePage().name(), "CP949");
    EXPECT_EQ(doc().core().codePage().Read(kBu), "부");
}

TEST_F(SettingsTest, DialogRefusesAnUnknownCodePageAndTakesNothingOver) {
    ShellSettings settings;
    SettingsDialog dialog(settings, nullptr);
    auto* com2 = dialog.findChild<QLineEdit*>("com2");
    auto* codePage = dialog.findChild<QComboBox*>("codePage");
    ASSERT_NE(com2, nullptr);
    ASSERT_NE(codePage, nullptr);
    EXPECT_EQ(com2->text(), "/dev/ttyS1");
    EXPECT_EQ(codePage->currentText(), "CP949");

    com2->setText("/dev/ttyUSB1");
    codePage->setCurrentText("NO-SUCH-PAGE");
    dialog.accept();
    EXPECT_EQ(ShellMessageBox::takeShownTexts(), QStringList{"Unknown code page: NO-SUCH-PAGE."});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.portDevice(1), "/dev/ttyS1");

    // A converter's name outside the offered list is taken.
    codePage->setCurrentText("EUC-JP");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.codePageName(), "EUC-JP");
    EXPECT_EQ(settings.portDevice(1), "/dev/ttyUSB1");
}

}  // namespace
}  // namespace sonvik::testing
