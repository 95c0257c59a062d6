#include "support/Sandbox.h"
#include "support/TestSupport.h"

TEST(SandboxServing, Starts)
{
    Sandbox sandbox;
    EXPECT_EQ(sandbox.fetch(sandbox.origin() + "/archives/2001.zip").status, 200);
}
