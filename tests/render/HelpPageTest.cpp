// The help page shipped in Data/Help shows only pictures that are shipped
// with it (the effect icons, the "Getting started" screenshots).
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(HelpPage, EveryPictureItShowsIsShippedAndReadable) {
    QFile page(QString(QUENDRA_HELP_FOLDER) + "/index.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    const QRegularExpression source("<img src=\"([^\"]+)\"");
    int pictures = 0;
    for (const QRegularExpressionMatch& match : source.globalMatch(html)) {
        const QString path = QString(QUENDRA_HELP_FOLDER) + "/" + match.captured(1);
        EXPECT_FALSE(QImage(path).isNull()) << qPrintable(match.captured(1));
        ++pictures;
    }
    EXPECT_GE(pictures, 4 + 21) << "the screenshots and the effect icons";
}
