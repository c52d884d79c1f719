// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonvik2 developers

// The MIME package as a desktop sees it once installed: in a scratch data
// folder, compiled by update-mime-database where it is there, looked up by
// file name and by content.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const QString kType = QStringLiteral("application/x-ird");

class MimeTypeTest : public ::testing::Test {
protected:
    // QMimeDatabase reads its folders once per process, so they are laid out
    // before the first look-up and kept for every test.
    static void SetUpTestSuite() {
        static QTemporaryDir data;
        ASSERT_TRUE(data.isValid());
        const QString mime = data.filePath(QStringLiteral("mime"));
        ASSERT_TRUE(QDir().mkpath(mime + QStringLiteral("/packages")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(SONVIK_MIME_PACKAGE),
                                mime + QStringLiteral("/packages/sonvik2.xml")));
        const QString update =
            QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        if (!update.isEmpty()) {
            QProcess process;
            process.setProcessChannelMode(QProcess::MergedChannels);
            process.start(update, {mime});
            ASSERT_TRUE(process.waitForFinished(30000));
            ASSERT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
            ASSERT_TRUE(QFile::exists(mime + QStringLiteral("/mime.cache")));
        }
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());
    }
};

// A 64-byte header that starts with these bytes.
QByteArray Header(std::initializer_list<uint8_t> start) {
    QByteArray header(64, '\0');
    int i = 0;
    for (uint8_t byte : start) header[i++] = static_cast<char>(byte);
    return header;
}

struct Case {
    const char* name;
    QByteArray data;
    bool ird;
};

TEST_F(MimeTypeTest, KnownByExtensionAndByTheHeadersMagicNumber) {
    const QByteArray littleEndian = Header({0x00, 0x25, 0x21, 0x04});
    const Case cases[] = {
        {"channels.ird", {}, true},
        {"CHANNELS.IRD", {}, true},  // globs ignore case unless told otherwise
        {"received", littleEndian, true},
        {"received", Header({0x04, 0x21, 0x25, 0x00}), false},  // the magic big-endian
        {"received", Header({0x00, 0x25, 0x21, 0x05}), false},
        {"channels.ird.bak", {}, false},
    };
    QMimeDatabase db;
    for (const Case& c : cases) {
        const QMimeType type = db.mimeTypeForFileNameAndData(QString::fromLatin1(c.name), c.data);
        EXPECT_EQ(type.name() == kType, c.ird)
            << c.name << " with " << c.data.left(4).toHex().toStdString() << " is "
            << type.name().toStdString();
    }
    const QMimeType ird = db.mimeTypeForName(kType);
    ASSERT_TRUE(ird.isValid());
    EXPECT_EQ(ird.iconName(), SONVIK_APP_ID);
}

// A desktop shows the comment in its own language; one it has no text for gets English.
TEST_F(MimeTypeTest, CommentInTheDesktopsLanguage) {
    const struct {
        const char* locale;
        QString comment;
    } cases[] = {
        {"en_US", QStringLiteral("Sonvik Document")},
        {"de_DE", QStringLiteral("Sonvik-Dokument")},
        {"ko_KR", QStringLiteral("Sonvik 문서")},
        {"fr_FR", QStringLiteral("Sonvik Document")},
    };
    const QLocale before;
    QMimeDatabase db;
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(db.mimeTypeForName(kType).comment(), c.comment) << c.locale;
    }
    QLocale::setDefault(before);
}

}  // namespace
