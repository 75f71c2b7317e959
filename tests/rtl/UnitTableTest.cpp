/*
 * Registers small units whose callbacks append to a log and compares the order of the entries. The
 * log sits at namespace scope because the callbacks capture nothing. A table is filled first, then
 * initialized once, then finalized.
 */
#include "rtl/UnitTable.h"
#include "rtl/Exception.h"

#include <gtest/gtest.h>

namespace {
std::vector<std::string> Log;
}

TEST(UnitTable, RunsInDependencyOrderAndFinalizesInReverse) {
    Log.clear();
    TUnitTable T;
    // Registered out of order: Unit1 uses Scalvane, which uses Vcl.
    T.Register(
        {"Unit1", {"Scalvane"}, [] { Log.push_back("+Unit1"); }, [] { Log.push_back("-Unit1"); }});
    T.Register({"Scalvane",
                {"Vcl"},
                [] { Log.push_back("+Scalvane"); },
                [] { Log.push_back("-Scalvane"); }});
    // Vcl gives no finalizer, which is why the expected log ends at -Scalvane.
    T.Register({"Vcl", {}, [] { Log.push_back("+Vcl"); }, nullptr});
    EXPECT_TRUE(Log.empty()) << "registration must do no work";
    T.Initialize();
    T.Finalize();
    EXPECT_EQ(Log,
              (std::vector<std::string>{"+Vcl", "+Scalvane", "+Unit1", "-Unit1", "-Scalvane"}));
}

TEST(UnitTable, RefusesCyclesAndSecondStart) {
    TUnitTable T;
    T.Register({"A", {"B"}, nullptr, nullptr});
    T.Register({"B", {"A"}, nullptr, nullptr});
    EXPECT_THROW(T.Initialize(), Exception);
    TUnitTable U;
    U.Register({"A", {"Missing"}, nullptr, nullptr});
    U.Initialize(); // a used unit outside the table belongs to another module
    // The first Initialize succeeded, so it is the repeated call alone that raises here.
    EXPECT_THROW(U.Initialize(), Exception);
}
