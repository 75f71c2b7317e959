/*
 * Compares the form resource embedded in this program with what the converter makes of the same
 * source file in a fresh run, and checks that lookup ignores case and gives null for an absent
 * name.
 */
#include "FormFiles.h"

#include "vcl/classes/ObjectConvert.h"

#include "rtl/ResourceTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

// The build compiled data/AllValues.dfm into this program as RCDATA "TALLVALUES".
TEST(FormResource, EmbedsFormconvsOutputUnderItsName) {
    const TResourceInfo* R = TResourceTable::Module().Find("RCDATA", "TALLVALUES");
    ASSERT_NE(R, nullptr);
    EXPECT_EQ(R, TResourceTable::Module().Find("rcdata", "TAllValues"));
    std::string Out = testing::TempDir() + "resource_" + std::to_string(getpid()) + ".bin";
    // --raw leaves out the resource header, so the output can equal the embedded bytes.
    ASSERT_EQ(std::system((std::string(FORMCONV) + " --to-binary --raw " +
                           TestData("AllValues.dfm") + " " + Out)
                              .c_str()),
              0);
    EXPECT_EQ(R->Data, ReadFileBytes(Out));
    EXPECT_TRUE(IsBinaryForm(R->Data));
    EXPECT_EQ(TResourceTable::Module().Find("RCDATA", "TMISSING"), nullptr);
}
