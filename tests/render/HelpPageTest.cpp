// The help page shipped in Data/Help shows only pictures that are shipped
// with it (the effect icons, the "Getting started" screenshots).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

// Counting the pictures stops the test from passing with nothing checked, for example when no tag
// matches the exact pattern below.
TEST(HelpPage, EveryPictureItShowsIsShippedAndReadable) {
    QFile page(QString(QUENDRA_HELP_FOLDER) + "/index.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // Only tags written exactly as <img src="..."> with double quotes match, and each src is taken
    // relative to the help folder.
    const QRegularExpression source("<img src=\"([^\"]+)\"");
    int pictures = 0;
    for (const QRegularExpressionMatch& match : source.globalMatch(html)) {
        const QString path = QString(QUENDRA_HELP_FOLDER) + "/" + match.captured(1);
        // QImage is null both for a missing file and for one it cannot decode, and the message
        // names the src that failed.
        EXPECT_FALSE(QImage(path).isNull()) << qPrintable(match.captured(1));
        ++pictures;
    }
    // Four screenshots plus 21 effect icons.
    EXPECT_GE(pictures, 4 + 21) << "the screenshots and the effect icons";
}

// Every language's page takes its look from the one shipped stylesheet.
TEST(HelpPage, EveryLanguageLinksTheShippedStylesheet) {
    const QString folder(QUENDRA_HELP_FOLDER);
    for (const QString& page :
         {"index.html", "de/index.html", "fr/index.html", "es/index.html", "ru/index.html"}) {
        SCOPED_TRACE(page.toStdString());
        QFile file(folder + "/" + page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        const QRegularExpressionMatch link =
            QRegularExpression("<link rel=\"stylesheet\" href=\"([^\"]+)\">").match(html);
        ASSERT_TRUE(link.hasMatch());
        // The href is resolved against the page's own folder, so a page in "de/" must point up a
        // level. Canonical paths let "../help.css" and "help.css" compare equal when they name the
        // same file.
        const QString sheet = QFileInfo(file).dir().filePath(link.captured(1));
        EXPECT_EQ(QFileInfo(sheet).canonicalFilePath(), QFileInfo(folder + "/help.css").canonicalFilePath());
        EXPECT_FALSE(html.contains("<style>")) << "no page keeps a copy of its own";
    }
}
