// The settings file: plain values read within their bounds, serialized objects never decoded, and
// what is written read back the same.

#include "io/settings_text.h"

#include <gtest/gtest.h>

namespace {

// As the desktop's settings library wrote the file before Kelvaro wrote its own.
constexpr const char* LibraryWritten = R"([General]
recentFiles="/home/a b/x,y.futo", /tmp/q\"uote.txt, /tmp/ünïc.futo, " lead", back\\slash, @@at, tab\there

[teacher]
checkAsYouGo=true

[zoom]
mainWindow=1.5
printWindow=@Variant(\0\0\0\x7f\0\0\0\x18QVariant\0\xff\xff\xff\xff)
)";

TEST(SettingsText, ReadsTheValuesThatTheDesktopsLibraryWrote)
{
    const SettingsText settings(LibraryWritten);
    // The two numbers bound the count of entries and the length of one. Quotes keep the comma in
    // "x,y.futo" and the blank before "lead"; a doubled @ stands for a single one, so "@@at" reads
    // as "@at".
    EXPECT_EQ(settings.texts("recentFiles", 10, 4096),
              (std::vector<std::string> {"/home/a b/x,y.futo", "/tmp/q\"uote.txt",
                                         "/tmp/\u00fcn\u00efc.futo", " lead", "back\\slash",
                                         "@at", "tab\there"}));
    EXPECT_EQ(settings.flag("teacher/checkAsYouGo"), true);
    EXPECT_EQ(settings.number("zoom/mainWindow", 0.1, 8), 1.5);
    EXPECT_EQ(settings.number("zoom/printWindow", 0.1, 8), std::nullopt)
            << "a serialized object reads as unset";
    EXPECT_EQ(settings.text("zoom/missing"), std::nullopt);
}

TEST(SettingsText, ValuesOutOfTheirBoundsReadAsUnset)
{
    const SettingsText settings("[zoom]\nbig=80\nnan=nan\nword=large\nlist=1, 2\n"
                                "[General]\nrecentFiles=a, , " + std::string(5000, 'x') + ", b\n"
                                "flag=yes\n[bad group\nlost=1\n");
    EXPECT_EQ(settings.number("zoom/big", 0.1, 8), std::nullopt);
    // NaN is neither below 0.1 nor above 8, so a plain test for being outside the range would let
    // it through.
    EXPECT_EQ(settings.number("zoom/nan", 0.1, 8), std::nullopt);
    EXPECT_EQ(settings.number("zoom/word", 0.1, 8), std::nullopt);
    EXPECT_EQ(settings.number("zoom/list", 0.1, 8), std::nullopt);
    EXPECT_EQ(settings.texts("recentFiles", 1, 4096), std::vector<std::string> {"a"});
    // The blank entry and the one of 5000 characters are skipped, and b after them still counts.
    EXPECT_EQ(settings.texts("recentFiles", 10, 4096), (std::vector<std::string> {"a", "b"}));
    EXPECT_EQ(settings.flag("flag"), std::nullopt);
    // The header without its closing bracket opens no group, and the line below it must not fall
    // to [General], the group before it.
    EXPECT_EQ(settings.values().count("lost"), 0u);
    EXPECT_EQ(settings.values().count("bad group/lost"), 0u);
}

TEST(SettingsText, WhatIsWrittenReadsBackTheSame)
{
    SettingsText settings(LibraryWritten);
    // Separators, quotes, a leading @ and blanks at the ends must all survive. Each control
    // character is followed by a hex digit, so an escape written for \x01 must not swallow the c
    // of "cafe" when it is read back.
    const std::vector<std::string> files = {"/a,b;c=d#e", "\"quoted\"", "@at", " x ",
                                            "ctl\x01" "cafe\x1b" "9", "\xe6\x97\xa5.futo"};
    settings.setTexts("recentFiles", files);
    // Six significant digits would turn this into 0.7. It also takes the place of the serialized
    // object.
    settings.setNumber("zoom/printWindow", 0.7000000001);
    settings.setFlag("teacher/checkAsYouGo", false);
    // Looks like a serialized value, yet as a text it has to come back unchanged.
    settings.setText("single", "@Invalid()");
    settings.setTexts("none", {});

    const SettingsText read(settings.write());
    EXPECT_EQ(read.values(), settings.values());
    EXPECT_EQ(read.write(), settings.write());
    EXPECT_EQ(read.texts("recentFiles", 10, 4096), files);
    EXPECT_EQ(read.number("zoom/printWindow", 0.1, 8), 0.7000000001);
    EXPECT_EQ(read.number("zoom/mainWindow", 0.1, 8), 1.5) << "the other values stay";
    EXPECT_EQ(read.flag("teacher/checkAsYouGo"), false);
    EXPECT_EQ(read.text("single"), "@Invalid()");
    EXPECT_TRUE(read.texts("none", 10, 10).empty());
}

} // namespace
