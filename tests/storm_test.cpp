#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "fixture.h"
#include "storm/storm.h"

namespace varendil::testing {
namespace {

class StormTest : public ProgramTest, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    void runStorm(bool desktopClose);
};

// Thousands of random events from start-up; the first broken invariant, crash,
// sanitizer report or hang fails with the seed and the events that led there.
TEST_P(StormTest, EveryInvariantHoldsAfterEachRandomEvent)
{
    runStorm(false);
}

// The same with the desktop's close command among the events: closing the main or
// consultation window must ask about unsaved diary text and end the program as the
// exit does, never leave every loaded window hidden.
TEST_P(StormTest, EveryInvariantHoldsWithTheDesktopCloseToo)
{
    runStorm(true);
}

void StormTest::runStorm(bool desktopClose)
{
    QTemporaryDir chosen;
    ASSERT_TRUE(chosen.isValid());
    storm::Storm storm(GetParam(), d, {programFolder(), chosen.path()});
    storm.desktopClose = desktopClose;
    storm::Watchdog watchdog(storm, std::chrono::seconds(60));
    watchdog.reportCrashes();
    storm.start();
    const int events = storm::stormEvents(5000);
    for (int n = 0; n < events; ++n) {
        watchdog.eventStarts();
        const QString broken = storm.step();
        watchdog.eventEnds();
        ASSERT_TRUE(broken.isEmpty()) << broken.toStdString() << "\n" << storm::account(storm).toStdString();
    }
    if (qEnvironmentVariableIsSet("VARENDIL_STORM_TRAIL")) {
        std::fputs(storm::account(storm, 100000).toUtf8().constData(), stdout);
    }
    std::printf(
        "storm seed %llu: %d events, %d restarts (%d with no window shown), %zu messages, %zu file dialogs, "
        "%zu writes\n",
        static_cast<unsigned long long>(GetParam()), storm.events(), storm.restarts(), storm.stranded(),
        storm.messagesSeen(), storm.fileDialogsSeen(), storm.writesSeen());
    RecordProperty("events", storm.events());
    RecordProperty("restarts", storm.restarts());
}

INSTANTIATE_TEST_SUITE_P(Seeds, StormTest, ::testing::ValuesIn(storm::stormSeeds()));

}  // namespace
}  // namespace varendil::testing
