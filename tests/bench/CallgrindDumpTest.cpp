#include <gmock/gmock.h>

#include "bench/CallgrindDump.h"

namespace {

using bench::callgrindInstructions;

// One dump part as callgrind writes it, cut short: its summary still holds what another thread
// ran before the costs were zeroed, its totals only what it lists.
constexpr const char* part = R"(# callgrind format
version: 1
creator: callgrind-3.19.0
pid: 4591
cmd:  ./mathladder-bench --count-into counting menu
part: 3

desc: Trigger: Client Request: bench
positions: line
events: Ir
summary: 18605280
totals: 600020

ob=(8) mathladder-bench
fn=(1198) work(long)
0 600004
)";

TEST(CallgrindDump, GivesTheInstructionsOfTheTotals) {
  EXPECT_EQ(callgrindInstructions(part), 600020);
  const struct {
    std::string dump;
    long long instructions;
  } cases[] = {
      {"events: Ir\nsummary: 1200018\n", 1200018},
      {"events: Ir Dr Dw\ntotals: 91 17 5\n", 91},
      {"events: Dr Ir\r\ntotals: 17 91\r\n", 91},
      // Trailing costs that are zero are left out.
      {"events: Dr Ir\ntotals: 17\n", 0},
  };
  for (const auto& [dump, instructions] : cases) {
    EXPECT_EQ(callgrindInstructions(dump), instructions) << dump;
  }
}

TEST(CallgrindDump, RefusesADumpWithoutInstructions) {
  for (const char* dump : {"", "events: Ir\n", "summary: 12\n", "events: Dr Dw\ntotals: 1 2\n",
                           "events: Ir\ntotals: 12x\n", "events: Ir\ntotals: -\n"}) {
    EXPECT_THROW(callgrindInstructions(dump), std::runtime_error) << dump;
  }
}

}  // namespace
