#include <gtest/gtest.h>

#include "forms/settings.h"

using forms::IniSettings;

TEST(IniSettings, ReadsSectionsGeneralKeysAndQuotedValues) {
    auto s = IniSettings::parse(
        "; comment\n"
        "top=1\n"
        "[General]\n"
        "plain = two words \r\n"
        "[machine]\n"
        "password=\"a;b \\\"c\\\"\"\n"
        "noequals\n");
    EXPECT_EQ(s.value("top"), "1");
    EXPECT_EQ(s.value("plain"), "two words");
    EXPECT_EQ(s.value("machine/password"), "a;b \"c\"");
    EXPECT_FALSE(s.value("noequals"));
    EXPECT_FALSE(s.value("password"));
}

TEST(IniSettings, AMissingFileHasNoValues) {
    auto s = IniSettings::readFile("/nonexistent/settings.ini");
    EXPECT_FALSE(s.value("anything"));
}
