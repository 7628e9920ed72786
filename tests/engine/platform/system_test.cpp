/*
 * Checks which language name the engine derives from the LANGUAGE, LC_ALL, LC_MESSAGES and LANG
 * variables and, on Linux, the platform name. A table row holds the four values and the expected
 * name; the loop puts them in the environment, asks for the language, then asks again with an
 * override in place. The override is static state shared by all rows, so a pass must not leave it
 * behind.
 */
#include "engine/platform/system.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/engine/platform/platform_test_support.h"

using eng::System;
using eng::testing_support::ScopedEnv;

TEST(System, PlatformIsKnownAtCompileTime) {
#if defined(__linux__)
    EXPECT_EQ(System::Platform(), "Linux");
#endif
}

TEST(System, LanguageFromLocaleEnvironment) {
    using Var = std::optional<std::string>;
    // Absent and empty are separate cases: nullopt stands for a variable that is not set, "" for
    // one set to nothing. In both cases the next variable in the order decides.
    const Var unset;
    struct Case {
        Var language, lcAll, lcMessages, lang;
        std::string expected;
    };
    const Case cases[] = {
        // Mapping, through LANG alone.
        {unset, unset, unset, "en_US.UTF-8", "English"},
        {unset, unset, unset, "C", "English"},
        {unset, unset, unset, "C.UTF-8", "English"},
        {unset, unset, unset, "POSIX", "English"},
        {unset, unset, unset, "fr_CA.UTF-8", "French"},
        {unset, unset, unset, "es_MX", "Spanish"},
        {unset, unset, unset, "de_DE.UTF-8@euro", "German"},
        {unset, unset, unset, "ja_JP.eucJP", "Japanese"},
        {unset, unset, unset, "ko_KR.UTF-8", "Korean"},
        {unset, unset, unset, "zh", "Chinese"},
        {unset, unset, unset, "zh_CN.UTF-8", "ChineseSimplified"},
        {unset, unset, unset, "zh_SG", "ChineseSimplified"},
        {unset, unset, unset, "zh_Hans", "ChineseSimplified"},
        {unset, unset, unset, "zh-Hans-HK", "ChineseSimplified"},  // script beats region
        {unset, unset, unset, "zh_TW.Big5", "ChineseTraditional"},
        {unset, unset, unset, "zh_HK", "ChineseTraditional"},
        {unset, unset, unset, "zh_Hant", "ChineseTraditional"},
        {unset, unset, unset, "pt_BR.UTF-8", "Unknown"},
        {unset, unset, unset, "eo", "Unknown"},
        // Precedence: the first non-empty variable decides.
        {"ja:en", "fr_FR", "de_DE", "es_ES", "Japanese"},
        {"pt_BR:fr:en", unset, unset, "pt_BR.UTF-8", "French"},  // the first fallback we know
        {"pt_BR:eo", unset, unset, unset, "Unknown"},
        {"", "fr_FR", "de_DE", "es_ES", "French"},
        {unset, "", "de_DE", "es_ES", "German"},
        {unset, unset, "", "es_ES", "Spanish"},
        {"C", "fr_FR", unset, unset, "English"},
        {unset, unset, unset, unset, "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.value_or("-") + " " + c.lcAll.value_or("-") + " " + c.lcMessages.value_or("-") + " " +
                     c.lang.value_or("-"));
        ScopedEnv language("LANGUAGE", c.language), lcAll("LC_ALL", c.lcAll), lcMessages("LC_MESSAGES", c.lcMessages),
            lang("LANG", c.lang);
        EXPECT_EQ(System::Language(), c.expected);

        // Set after the environment check, since it would hide the row's own result. The last call
        // in the loop body resets it; left at Korean, the next row would fail its first check.
        System::SetLanguageOverride("Korean");
        EXPECT_EQ(System::Language(), "Korean") << "override beats the environment";
        System::SetLanguageOverride("");
    }
}
