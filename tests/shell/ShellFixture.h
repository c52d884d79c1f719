// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

#pragma once

// A QApplication on the offscreen platform, settings in a scratch folder, the
// dialog hooks on, and pages that record what the shell asks of them.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "database/ModelCode.h"
#include "shell/Application.h"

namespace sonvik::testing {

// A model image built in the test: `satellites` satellites, nothing else.
std::vector<uint8_t> FixtureImage(ModelCode code, int satellites);
QByteArray ReadAll(const QString& path);
bool WriteAll(const QString& path, const QByteArray& bytes);

class ShellTest : public ::testing::Test {
public:
    // What the recording pages were asked: "refresh 0", "reload 1",
    // "command 1 32785", ...
    static std::vector<std::string>& PageLog();

protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a fixture file into the scratch folder and returns its path.
    QString MakeFile(const QString& name, int satellites, ModelCode code = 5);
    QString Path(const QString& name) const { return dir_.filePath(name); }
    // Starts the application with these arguments after the program name.
    bool Start(const QStringList& arguments = {});
    Document& doc() const;
    MainWindow& frame() const;
    QStringList Shown() const;

    QTemporaryDir dir_;
    std::unique_ptr<Application> app_;
};

}  // namespace sonvik::testing
