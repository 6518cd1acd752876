// What corvane.rc compiles to, byte for byte, and how the platform bears damage to it.
#include "core/dialog_template.h"
#include "core/resource_constants.h"
#include "support/resources.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

// Builds the expected bytes piece by piece. Each method adds to the end and returns the object
// itself, so calls can be chained in the order in which the fields are stored.
struct Data {
    std::vector<std::uint8_t> bytes;

    // The low byte comes first, and anything above 16 bits is dropped: 0x0403 is stored as 03 04.
    // The wide parameter type lets sizes be passed in braces without a cast.
    Data& words(std::initializer_list<std::size_t> values)
    {
        for (const std::size_t value : values)
            bytes.insert(bytes.end(), {std::uint8_t(value), std::uint8_t(value >> 8)});
        return *this;
    }

    // The low word goes first, so 0x90C800C0 becomes C0 00 C8 90. words() cuts the upper half off
    // the first value.
    Data& dwords(std::initializer_list<std::size_t> values)
    {
        for (const std::size_t value : values)
            words({value, value >> 16});
        return *this;
    }

    // The closing zero is always added, so an empty text still takes up one word.
    Data& text(std::u16string_view text)
    {
        for (const char16_t unit : text)
            words({unit});
        return words({0});
    }

    // Pads with zeros to the next multiple of four before adding: 38 bytes become 40, and 40 stay
    // 40. With an empty argument it only pads.
    Data& aligned(const Data& more)
    {
        bytes.resize((bytes.size() + 3) / 4 * 4);
        bytes.insert(bytes.end(), more.bytes.begin(), more.bytes.end());
        return *this;
    }
};

// Looks for the resource's header and data, without the help of the platform's own reader.
void expectStored(UINT type, UINT id, UINT language, const Data& expected)
{
    const core::Bytes file = executableResources();
    // The header starts with the size of the data and its own size of 32, followed by type and
    // number, each marked by 0xFFFF. As the data size is part of what is searched for, a resource
    // of another length is not found at all.
    const Data start = Data().dwords({expected.bytes.size(), 32}).words({0xFFFF, type, 0xFFFF, id});
    const auto found =
        std::search(file.begin(), file.end(), start.bytes.begin(), start.bytes.end());
    const core::Bytes entry(found, file.end());
    // If the search fails, the entry is empty, and the function must stop before it reads byte 22.
    ASSERT_FALSE(entry.empty()) << "no resource of that type, number and size";
    EXPECT_EQ(entry[22] | entry[23] << 8, language);
    EXPECT_THAT(expected.bytes, testing::ElementsAreArray(&entry[32], expected.bytes.size()));
}

// A node is its length, the length of its value, a text flag, the key, and then the contents, each
// part starting on a multiple of four. The value's length counts characters for text and bytes
// otherwise.
Data versionNode(std::u16string_view key, UINT valueLength, bool isText,
                 const std::vector<Data>& contents)
{
    Data node = Data().words({0, valueLength, isText}).text(key).aligned({});
    for (const Data& part : contents)
        node.aligned(part);
    // The length is known only now, so it replaces the zero put first. For CompanyName it is 36: 6
    // bytes of header and 24 of key, padded to 32, then 4 of text. Padding after the node is not
    // counted.
    std::ranges::copy(Data().words({node.bytes.size()}).bytes, node.bytes.begin());
    return node;
}

} // namespace

TEST(Resources, DialogTemplate)
{
    Data dialog;
    // The 10 is the number of controls and must match the calls of control() below.
    dialog.dwords({0x90C800C0, 0x80040000}).words({10, 0, 0, 157, 117, 0, 0}).text(u"corvane");
    dialog.words({8}).text(u"System");
    const auto control = [&](DWORD style, std::initializer_list<std::size_t> boundsAndId,
                             WORD classCode, std::u16string_view text) {
        // Every control starts on a multiple of four. Its class is a number marked by 0xFFFF
        // instead of a name, and the zero word after its text says that no further data follow.
        dialog.aligned({}).dwords({style, 0}).words(boundsAndId).words({0xFFFF, classCode});
        dialog.text(text).words({0});
    };
    control(0x50020000, {7, 14, 13, 8, 0xFFFF}, 0x82, u"Slot");
    control(0x50210102, {82, 10, 64, 85, 1000}, 0x85, u"");
    control(0x50020000, {7, 34, 74, 8, 0xFFFF}, 0x82, u"WDT Time Out ( 0 .1s )");
    control(0x50810080, {82, 30, 64, 14, 1001}, 0x81, u"");
    control(0x50010000, {7, 51, 64, 14, 1002}, 0x80, u"Config WDT");
    control(0x50010000, {7, 71, 64, 14, 1003}, 0x80, u"Reset WDT");
    control(0x50010000, {82, 51, 64, 14, 1004}, 0x80, u"Get WDT Config");
    control(0x50010000, {82, 71, 64, 14, 1005}, 0x80, u"Refresh WDT");
    control(0x50010000, {7, 91, 64, 14, 1006}, 0x80, u"Get WDT Status");
    control(0x50810080, {82, 91, 64, 14, 1007}, 0x81, u"");
    expectStored(5, 102, 0x0407, dialog);
}

TEST(Resources, SlotList)
{
    Data slots;
    // Each entry names the control 1000, a message and a length of 4 bytes, which are the digit
    // and its closing zero. A single zero word ends the list.
    for (char16_t digit = u'0'; digit <= u'7'; ++digit)
        slots.words({1000, 0x0403}).dwords({4}).words({digit, 0});
    expectStored(240, 102, 0x0407, slots.words({0}));
}

TEST(Resources, IconGroup)
{
    Data group = Data().words({0, 1, 2});
    // 0x2020 is stored as the two bytes 32 and 32, width and height. The 744 bytes are 40 of
    // header, 64 of colours, 512 of pixels at four bits each and 128 of mask. The small image
    // comes to 40 + 64 + 128 + 64 = 296.
    group.words({0x2020, 16, 1, 4}).dwords({744}).words({1});
    group.words({0x1010, 16, 1, 4}).dwords({296}).words({2});
    expectStored(14, 128, 0x0404, group);
}

TEST(Resources, Version)
{
    // The length counts characters including the closing zero, so the single blank of CompanyName
    // has length 2.
    const auto value = [](std::u16string_view key, std::u16string_view text) {
        return versionNode(key, text.size() + 1, true, {Data().text(text)});
    };
    // These 13 values make up the 52 bytes that the outermost node states as the length of its
    // value.
    const Data fixed =
        Data().dwords({0xFEEF04BD, 0x10000, 0x10000, 1, 0x10000, 1, 0x3F, 1, 4, 1, 0, 0, 0});
    const Data strings =
        versionNode(u"040704B0", 0, true,
                    {
                        value(u"CompanyName", u" "),
                        value(u"FileDescription", u"WCE MFC-Anwendung corvane"),
                        value(u"FileVersion", u"1, 0, 0, 1"),
                        value(u"InternalName", u"corvane"),
                        value(u"LegalCopyright", u"Copyright (C) 2026 the corvane authors"),
                        versionNode(u"LegalTrademarks", 0, true, {}),
                        value(u"OriginalFilename", u"corvane.exe"),
                        value(u"ProductName", u"Anwendung corvane"),
                        value(u"ProductVersion", u"1, 0, 0, 1"),
                    });
    // Language 0x407 and code page 0x4B0 must agree with the key "040704B0" above, as that is how
    // a reader finds the strings.
    const Data translation = versionNode(u"Translation", 4, false, {Data().words({0x407, 0x4B0})});
    expectStored(16, 1, 0x0407,
                 versionNode(u"VS_VERSION_INFO", 52, false,
                             {fixed, versionNode(u"StringFileInfo", 0, true, {strings}),
                              versionNode(u"VarFileInfo", 0, true, {translation})}));
}

TEST(Resources, IconImageIsUprightWithItsColoursAndMask)
{
    const display::Image image = core::decodeIconImage(storedResource(RT_ICON, 2)).value();
    // Four bytes for each pixel, 16 pixels to a row, the top row first. They are copied to int so
    // that a failure prints numbers and not characters.
    const auto pixel = [&](std::size_t x, std::size_t y) {
        const core::Bytes rgba = core::Bytes(image.rgba).subspan((y * 16 + x) * 4, 4);
        return std::vector<int>(rgba.begin(), rgba.end());
    };
    EXPECT_EQ(pixel(4, 0)[3], 0);
    EXPECT_EQ(pixel(5, 0)[3], 255);
    EXPECT_THAT(pixel(7, 6), testing::ElementsAre(0, 0, 0, 255));   // the hand
    EXPECT_THAT(pixel(8, 6), testing::ElementsAre(255, 0, 0, 255)); // the time that has run
}

TEST(Resources, IconGroupIsRefusedIfEitherImageIsDamaged)
{
    const core::Bytes whole = executableResources();
    // The undamaged file has to load first, or the refusals below would prove nothing.
    EXPECT_NE(core::Module(whole).loadIcon(128), nullptr);
    for (const UINT image : {1, 2}) {
        std::vector<std::uint8_t> file(whole.begin(), whole.end());
        // The distance between the two pointers is the image's place in the file, which requires
        // that both calls give views of the same memory. Each round damages a fresh copy, so only
        // one image is bad at a time.
        file.at(storedResource(RT_ICON, image).data() - whole.data() + 14) = 3; // bits per pixel
        EXPECT_EQ(core::Module(file).loadIcon(128), nullptr) << image;
    }
}

// Each cut is a heap block of its own, so that AddressSanitizer sees any read past it.
TEST(Resources, AreRefusedWhereverTheyAreCutOff)
{
    const auto expectOnlyWhole = [](core::Bytes whole, const auto& parse) {
        // Every length from nothing to the whole is tried, and only the whole may be accepted.
        for (std::size_t size = 0; size <= whole.size(); ++size) {
            const std::vector<std::uint8_t> cut(whole.data(), whole.data() + size);
            ASSERT_EQ(parse(cut).has_value(), size == whole.size()) << size << " bytes";
        }
    };
    expectOnlyWhole(storedResource(RT_DIALOG, 102), core::readDialogTemplate);
    expectOnlyWhole(storedResource(RT_ICON, 1), core::decodeIconImage);
    // The version is the last resource in the file, so any cut takes away at least a part of it.
    expectOnlyWhole(executableResources(),
                    [](core::Bytes file) { return core::Module(file).find(16, 1); }); // the last
}
