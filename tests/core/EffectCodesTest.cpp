/*
 * Checks the random effect codes and the reading of effect text: a new photo draws 9 to 20 and any
 * photo 1 to 20, RandomizeAll gives a 200-photo album codes reaching both 1 and 20 while keeping
 * its paths, and FromText accepts only plain decimal 0 to 20 with optional blanks. Fixed seeds
 * make every run draw the same sequence.
 */
#include "core/EffectCodes.h"
#include "core/TSlideLists.h"
#include <gtest/gtest.h>
#include <set>

// Every draw lands in its range, and the whole range is drawn: no code is
// left out at either end.
TEST(EffectCodes, DrawsCoverExactlyTheirRanges) {
    struct Case {
        const char* draw;
        int (*function)(QRandomGenerator&);
        int first;
        int last;
    };
    const Case cases[] = {
        {"new photo", EffectCodes::DrawForNewPhoto, 9, 20},
        {"random all photos", EffectCodes::DrawForAnyPhoto, 1, 20},
    };
    for (const Case& c : cases) {
        QRandomGenerator generator(7);
        std::set<int> drawn;
        // 2000 draws from seed 7 cover each of the 12 or 20 codes, so a missing end value fails
        // deterministically.
        for (int i = 0; i < 2000; ++i)
            drawn.insert(c.function(generator));
        EXPECT_EQ(*drawn.begin(), c.first) << c.draw;
        EXPECT_EQ(*drawn.rbegin(), c.last) << c.draw;
        EXPECT_EQ(drawn.size(), size_t(c.last - c.first + 1)) << c.draw;
    }
}

TEST(EffectCodes, RandomizeAllDrawsEveryPhotoItsOwnCodeAndNeverNone) {
    TSlideLists album;
    for (int i = 0; i < 200; ++i)
        album.AddPhoto(QString("photo%1.jpg").arg(i), 0);
    QRandomGenerator generator(11);
    EffectCodes::RandomizeAll(album, generator);
    ASSERT_EQ(album.PhotoCount(), 200) << "the photos stay";
    std::set<int> codes;
    for (const TSlide& slide : album.Slides())
        codes.insert(slide.Effect);
    EXPECT_EQ(*codes.begin(), 1);
    EXPECT_EQ(*codes.rbegin(), 20);
    EXPECT_EQ(album.Slide(7).Path, "photo7.jpg");
}

// Anything outside 0 to 20, negative numbers, hex notation and empty text all give 0.
TEST(EffectCodes, TextOfAProjectFileGivesACodeAndAnythingElseIsNone) {
    const struct {
        const char* text;
        int code;
    } cases[] = {{"0", 0},  {"7", 7},   {" 7 ", 7}, {"20", 20}, {"21", 0},
                 {"-1", 0}, {"abc", 0}, {"", 0},    {"0x5", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(EffectCodes::FromText(c.text), c.code) << c.text;
}
