#include <gtest/gtest.h>

int quorvel_main(int argc, char *argv[]);

TEST(Smoke, NoArgumentsIsUsageError)
{
   char  prog[] = "quorvel";
   char *argv[] = { prog, nullptr };

   EXPECT_EQ(64, quorvel_main(1, argv));
}
