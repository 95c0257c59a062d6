#include "ui/theme/Textures.h"

#include "support/TestSupport.h"

TEST(Textures, APictureReadAheadIsTheOneThatWouldBeReadNow)
{
    const QImage plain = Textures::image("splash");
    ASSERT_FALSE(plain.isNull());

    Textures::readAhead("splash");
    EXPECT_EQ(Textures::image("splash"), plain);
    // Only the next read is served ahead; the ones after read again.
    EXPECT_EQ(Textures::image("splash"), plain);

    // The cuts of the atlas are read as they are wanted.
    const QImage cut = Textures::image("circle");
    ASSERT_FALSE(cut.isNull());
    Textures::readAhead("circle");
    EXPECT_EQ(Textures::image("circle"), cut);
}
