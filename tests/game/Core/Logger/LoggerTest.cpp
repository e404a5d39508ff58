/*
 * Checks that the debug logger writes one engine log line per call with the text unaltered, and
 * that the factory returns the same logger each time.
 */
#include <gmock/gmock.h>

#include "engine/Core/Log.h"
#include "game/Core/Logger/DebugLogger.h"
#include "game/Core/Logger/LogFactory.h"

namespace {
using namespace Core::Logger;

TEST(LoggerTest, DebugLoggerWritesEachTypeToItsLevelUnchanged) {
    struct Case {
        LogType type;
        Engine::LogLevel level;
    };
    // The value 7 matches none of the three named types and falls back to the Info level.
    const Case cases[] = {{LogType::Info, Engine::LogLevel::Info},
                          {LogType::Warning, Engine::LogLevel::Warning},
                          {LogType::Error, Engine::LogLevel::Error},
                          {static_cast<LogType>(7), Engine::LogLevel::Info}};
    for (const Case& c : cases) {
        Engine::LogCapture log;
        // Markup and a brace placeholder are in the text to show that neither is stripped nor
        // filled in.
        DebugLogger().Log("Rock <b>42</b> {0}", c.type);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, c.level) << static_cast<int>(c.type);
        EXPECT_TRUE(log.Contains("Rock <b>42</b> {0}"));
    }
}

TEST(LoggerTest, FactoryKeepsOneDebugLogger) {
    ILogger& first = LogFactory::GetDefault();
    EXPECT_NE(dynamic_cast<DebugLogger*>(&first), nullptr);
    EXPECT_EQ(&LogFactory::GetDefault(), &first);
}
}  // namespace
