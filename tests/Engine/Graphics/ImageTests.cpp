/*
 * Sends images through encoding and decoding, and cuts sprites out of atlases by name. The sprite
 * tests write their content as files and then ask Resources for it, so import and lookup are
 * tested together. A damaged file has to log its own name and leave Load with an empty result.
 */
#include "Engine/Graphics/Images/Sprite.h"
#include "support/Test.h"

TEST(Image, ComesBackFromEachFormatTheRightWayUp)
{
    const Color top{1, 0.5f, 0.2f};
    const Color bottom{0.1f, 0.3f, 0.9f, 0.5f};
    Image image(16, 32, bottom);
    // Rows are stored from the bottom up, so the last 16 rows of 16 pixels are the upper half, y
    // 16 to 31.
    std::ranges::fill(image.Pixels().last(16 * 16), top);

    for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Tga, ImageFormat::Exr, ImageFormat::Jpg}) {
        SCOPED_TRACE(static_cast<int>(format));
        const std::string bytes = image.Encode(format);
        const Image read = Image::Decode(bytes, format);
        const bool isLossy = format == ImageFormat::Jpg;
        ASSERT_EQ(read.Size(), image.Size());
        EXPECT_THAT(read.Pixel(3, 30), IsNear(top, isLossy ? 0.03f : 0.005f));
        // Jpg stores no alpha, so the 0.5 of the lower half comes back as 1.
        EXPECT_THAT(read.Pixel(3, 1), IsNear(isLossy ? bottom.WithAlpha(1) : bottom, isLossy ? 0.03f : 0.005f));
        EXPECT_THROW(Image::Decode(bytes.substr(0, 12), format), ImageError);
    }
}

TEST(Sprite, IsANamedPartOfItsAtlas)
{
    WriteContent("Sheet.png", Image(8, 4).Encode(ImageFormat::Png));
    WriteContent("Sheet.atlas.json", R"({"sprites": [{"name": "Right", "rect": [4, 0, 4, 2], "border": 1}]})");

    const auto sprite = Resources::Require<Sprite>("Sheet#Right");
    // The sheet is 8 by 4 pixels: 4/8, 0/4, 4/8 and 2/4.
    EXPECT_EQ(sprite->UvRect(), (Rect{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(sprite->texture, Resources::Require<Texture>("Sheet"));
    EXPECT_EQ(Resources::Require<SpriteAtlas>("Sheet")->Find("Right"), sprite);
    EXPECT_EQ(Resources::Require<Sprite>("Sheet")->UvRect(), (Rect{0, 0, 1, 1}));
}

TEST(Sprite, ADamagedImageOrAtlasIsAnErrorThatNamesTheFile)
{
    // A PNG's signature and header chunk take 33 bytes and the next chunk's length and type 8
    // more, so this cut falls four bytes into that chunk's data.
    WriteContent("Torn.png", Image(8, 4).Encode(ImageFormat::Png).substr(0, 45));
    ExpectLog("Torn.png: the file is cut short");
    EXPECT_FALSE(Resources::Load<Texture>("Torn"));

    // Damage in the middle is found when the file is imported, by a run that never draws as by one that does.
    WriteContent("Holed.png", Image(8, 4, Color::White).Encode(ImageFormat::Png).replace(41, 4, "????"));
    ExpectLog("Holed.png: the image is damaged");
    EXPECT_FALSE(Resources::Load<Texture>("Holed"));

    WriteContent("Sheet.png", Image(8, 4).Encode(ImageFormat::Png));
    // From x 4, a width of 5 reaches 9, one pixel past the 8 of the image.
    WriteContent("Sheet.atlas.json", R"({"sprites": [{"name": "Wide", "rect": [4, 0, 5, 2]}]})");
    ExpectLog("Sheet.atlas.json: sprites[Wide].rect: it lies outside the image");
    EXPECT_FALSE(Resources::Load<Sprite>("Sheet#Wide"));
}
