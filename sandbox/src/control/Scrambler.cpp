#include "control/Scrambler.h"

#include <vector>

namespace {

// With more damage than this, the app seldom gets far enough to show any of it.
constexpr std::size_t kMembersPerReplacement = 20;

/// Children come before their parent, so replacing them in this order leaves no pointer dangling.
void collectMembers(Json &value, std::vector<Json *> &members)
{
    if (!value.is_structured())
        return;
    for (Json &member : value) {
        collectMembers(member, members);
        members.push_back(&member);
    }
}

std::string repeated(const std::string &text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

} // namespace

Json Scrambler::scrambled(Json data)
{
    std::vector<Json *> members;
    collectMembers(data, members);
    for (Json *member : members) {
        // A branch takes much with it, so it is replaced less often.
        if (below(kMembersPerReplacement * (member->is_structured() ? 3 : 1)) == 0)
            *member = replacementFor(*member);
    }
    return data;
}

Json Scrambler::scrambledAccountData(Json data)
{
    Json &sections = data["menu"]["sections"];
    for (Json &section : sections) {
        if (below(4) == 0)
            section["sectionsAsArray"].push_back(section["id"]);
        if (below(4) == 0)
            section["sectionsAsArray"].push_back((*std::next(sections.begin(), below(sections.size())))["id"]);
    }
    return scrambled(std::move(data));
}

Json Scrambler::replacementFor(const Json &member)
{
    static const Json shapes = Json::parse(R"([null, null, true, false, "", [], {}, [null], [[]], {"id": {}}])");
    static const Json numbers = Json::parse(R"([0, -1, -12.5, 1e-300, 100000, 2147483647, -2147483648, 4294967296,
        9223372036854775807, 1e308, -1e308, "1e999", "NaN", "2147483647"])");
    static const Json texts{"<b>Bold</b><img src='http://images.example/a.png'><script>alert(1)</script>",
                            "%1 %n [%VALUE%] %id% \\1 (",
                            "file:///etc/hostname",
                            "9999-99-99 99:99:99",
                            "\u202E\U0001F355\t\u0301",
                            repeated("A very long text. ", 600),
                            repeated("W", 3000),
                            repeated("\n", 300)};

    // Half of the time it keeps its type, and so gets past the readers.
    const Json *const kinds[]{&shapes, &numbers, &texts};
    const Json &own = member.is_number() ? numbers : member.is_string() ? texts : shapes;
    const Json &kind = below(2) == 0 ? own : *kinds[below(std::size(kinds))];
    return kind[below(kind.size())];
}
