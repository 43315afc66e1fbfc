#include <gtest/gtest.h>

int quorvel_main(int argc, char *argv[]);

// With no argument at all the program prints its usage text and succeeds.
TEST(Smoke, NoArgumentsPrintsUsageAndSucceeds)
{
   char  prog[] = "quorvel";
   char *argv[] = { prog, nullptr };

   testing::internal::CaptureStdout();
   const int rc  = quorvel_main(1, argv);
   const auto out = testing::internal::GetCapturedStdout();

   EXPECT_EQ(0, rc);
   EXPECT_EQ(0u, out.rfind("Usage:\n", 0)) << out;
}
